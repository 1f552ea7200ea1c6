/*
 * Reads what the window shows and plays input into it, so that a program can find, tap, drag and
 * type as a player would. A Survey walks the canvases from the top one down and notes texts,
 * controls and where a finger could meet each of them. Look-ups take fresh surveys and may page
 * through lists; a gesture on a Control finds it again by its widget first, as the screen may have
 * changed since. Events go to the window itself: finger 0 is the left mouse button, other fingers
 * share one touch screen that remembers who is down between calls.
 */
#include "engine/ui/inspector.h"

#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/qt/host.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/window.h"

#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextLayout>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QtGui/qtestsupport_gui.h>
#include <cctype>
#include <map>
#include <unordered_set>

namespace engine {
namespace {

using Kind = Control::Kind;
using Reach = Control::Reach;

// What the survey makes of an item. A Plain one yields nothing itself, but its children are still
// walked and its clip still cuts them.
enum class Role { Plain, Text, Input, TouchArea, Scroller };

// QML types derive from Qt's own, which are private and known only by name.
Role RoleOf(const QQuickItem& item)
{
    constexpr std::pair<std::string_view, Role> Roles[] = {{"QQuickText", Role::Text},
                                                           {"QQuickTextInput", Role::Input},
                                                           {"QQuickMouseArea", Role::TouchArea},
                                                           {"QQuickMultiPointTouchArea", Role::TouchArea},
                                                           {"QQuickFlickable", Role::Scroller}};
    // Goes from the most derived type down to QQuickItem, which ends the loop for each item. A
    // list view, for one, passes QQuickListView and QQuickItemView before QQuickFlickable makes it
    // a Scroller.
    for (const QMetaObject* type = item.metaObject(); type != &QQuickItem::staticMetaObject; type = type->superClass())
        for (const auto& [name, role] : Roles)
            if (name == type->className())
                return role;
    return Role::Plain;
}

// No kind means no control. The order decides for an area with several marks: one both draggable
// and tappable is a Drag. A property the item lacks reads as false.
std::optional<Kind> KindOf(const QQuickItem& item, Role role)
{
    if (role == Role::Scroller)
        return item.property("scrollable").toBool() ? std::optional(Kind::Scroll) : std::nullopt;
    if (role != Role::TouchArea)
        return std::nullopt;
    if (item.property("maxLength").isValid())
        return Kind::Type;
    if (item.property("draggable").toBool())
        return Kind::Drag;
    return item.property("tappable").toBool() ? std::optional(Kind::Tap) : std::nullopt;
}

bool IsEnabled(const QQuickItem& item)
{
    // A mouse area has an `enabled` property of its own that hides the item's. The call takes in
    // disabled ancestors, the property the area's own switch, so both must hold.
    return item.isEnabled() && item.property("enabled").toBool();
}

ScreenRect ToScreenRect(const QRectF& rect)
{
    return {float(rect.x()), float(rect.y()), float(rect.width()), float(rect.height())};
}

QRectF SceneRect(const QQuickItem& item)
{
    // For a scaled or rotated item this is the upright rectangle around it.
    return item.mapRectToScene({{}, item.size()});
}

// Whether a word of a text is too wide for its line, and so is broken in two or runs past the line's end. A text that
// wraps only between words shows the latter in its content's width; one that may break anywhere is laid out again here.
bool SplitsAWord(const QQuickItem& item, std::string_view words)
{
    // The numbers of QML's Text.wrapMode, which reads as a plain int here.
    enum QmlWrap { NoWrap = 0, WordWrap = 1, WrapAnywhere = 3, Wrap = 4 };
    const int wrap = item.property("wrapMode").toInt();
    const qreal width = item.width();
    if (wrap == NoWrap || width <= 0)
        return false;
    // A word that cannot be broken widens the content: at a width of 100, a content width of 130
    // is a split, while 100.6 passes as rounding.
    if (wrap == WordWrap)
        return item.property("contentWidth").toReal() > width + 1;
    // A size fitted to the room is not the font's own; such texts are left to the first test.
    if (item.property("fontSizeMode").toInt() != 0)
        return false;
    // QTextLayout starts a new line at a line separator, not at a newline. One character replaces
    // one, so positions stay the same.
    const QString text =
        QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size())).replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(text, item.property("font").value<QFont>());
    QTextOption option;
    option.setWrapMode(wrap == Wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WrapAnywhere);
    layout.setTextOption(option);
    const auto isSpace = [](QChar character) { return character.isSpace() || character == u'-'; };
    bool split = false;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid() && !split; line = layout.createLine()) {
        line.setLineWidth(width);
        const int end = line.textStart() + line.textLength();
        // A line that ends inside a word has a letter on both sides of its end. "sword" cut after
        // "swo" has end 3, between 'o' and 'r', and is split; "big sword" cut after "big " has a
        // space before end 4 and is not. The last line ends at the text's size, where there is no
        // next character to read.
        split = end > 0 && end < text.size() && !isSpace(text[end - 1]) && !isSpace(text[end]);
    }
    layout.endLayout();
    return split;
}

// Without an event loop, dropped rows would never be deleted and a display would never be drawn.
void CatchUp()
{
    if (Window::IsOffscreen())
        QCoreApplication::sendPostedEvents();
    else
        QCoreApplication::processEvents();
    // Qt holds deferred deletions back from the calls above when no event loop regains control, so
    // they are asked for by type. Otherwise rows already dropped would still be walked as
    // children.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Window::Settle();
}

// One look at the window: every text and control, and what lies over what.
class Survey {
public:
    // A control with its item, which is a bare pointer: use it before anything can delete the
    // item. The touch point has a meaning only while the reach is Reachable.
    struct Found {
        Control control;
        QQuickItem* item;
        std::vector<std::string> texts;
        QPointF touchPoint;
    };

    explicit Survey(Inspector::Scope scope) : everything(scope == Inspector::Scope::Everything)
    {
        // Must come before the walk, as it may delete items and move others.
        CatchUp();
        for (const Canvas* shown : Canvas::Shown()) {
            LookAt(*shown);
            // A lifting cover lets a finger through to the scene it uncovers, but what lies under it is still
            // arriving: read as covered, the pilot waits for the picture to settle before it acts or reads.
            covered |= shown->IsModal() || shown->IsCover();
            // A survey of the front ends with the first canvas that covers the rest, so whatever
            // it holds was looked at while `covered` was still false.
            if (covered && !everything)
                break;
        }
    }

    const Found* Find(const Widget& widget) const
    {
        // The result points into this survey and dies with it.
        const auto found = std::ranges::find(controls, widget, [](const Found& each) { return each.control.widget; });
        return found == controls.end() ? nullptr : &*found;
    }

    std::vector<ShownText> texts;
    std::vector<Found> controls;

private:
    // The part in sight of something that takes touches.
    struct Area {
        // Already cut to the clip around the item. The control is an index, since `controls` may
        // move its elements as it grows; -1 marks an area that takes touches without being a
        // control, which can still be in the way.
        QRectF rect;
        QQuickItem* item;
        int control;
    };

    struct Surroundings {
        // Handed down by value, so a change made for an item holds for its children and not for
        // its siblings. `control` is the nearest control around, whose texts are being gathered.
        QRectF clip;
        int control = -1;
        bool scrolls = false;
    };

    void LookAt(const Canvas& canvas)
    {
        canvasName = canvas.Owner().Name();
        root = ItemOf(canvas.Root());
        // A screen that should have a title but has none is noted as an empty title, so that the
        // lack shows among the texts.
        if (root->property("titled").toBool() && root->property("title").toString().isEmpty())
            texts.push_back({"", canvasName, {}, true, covered});

        areas.clear();
        Walk(*root, {SceneRect(*QuickWindow().contentItem())});
        // Areas were gathered in the order of drawing, so going backwards meets the topmost first.
        // As each is examined, `areasAbove` holds what lies over it, from this canvas and the ones
        // above; it joins them only afterwards, or it would be in its own way.
        for (const Area& area : areas | std::views::reverse) {
            if (area.control >= 0)
                FindTouchPoint(area, controls[area.control]);
            // A disabled or empty area stops no finger.
            if (IsEnabled(*area.item) && !area.rect.isEmpty())
                areasAbove.push_back(area);
        }
    }

    // In the order of drawing.
    void Walk(QQuickItem& item, Surroundings around)
    {
        // The root counts even at opacity 0, as a canvas at the start of its fade may have it.
        const bool visible = item.isVisible() && (item.opacity() > 0 || &item == root);
        // A transparent item is left out with all it holds in either scope. One that is not
        // visible is still walked for Everything, so that its controls are reported as Hidden,
        // though its texts are not.
        if (!visible && (item.isVisible() || !everything))
            return;

        const Role role = RoleOf(item);
        if (visible && (role == Role::Text || role == Role::Input))
            AddText(item, role, around);
        if (role == Role::TouchArea || role == Role::Scroller)
            AddArea(item, role, around);
        // After the item's own area is noted, as a clip cuts the children and not the item. A list
        // from 0 to 200 leaves 20 in sight of a row from 180 to 260.
        if (item.clip())
            around.clip &= SceneRect(item);

        QList<QQuickItem*> children = item.childItems();
        // Qt draws siblings by z and equals in their given order, which a stable sort keeps.
        if (!std::ranges::is_sorted(std::as_const(children), {}, &QQuickItem::z))
            std::ranges::stable_sort(children, {}, &QQuickItem::z);
        for (QQuickItem* child : std::as_const(children))
            Walk(*child, around);
    }

    void AddText(const QQuickItem& item, Role role, const Surroundings& around)
    {
        const std::string shown = item.property("text").toString().toStdString();
        if (shown.empty())
            return;
        const std::string words =
            role == Role::Input ? Neutralized(shown, Utf8Length(shown)) : WordsOfLabelMarkup(shown);
        // A pixel of slack, as text is laid out on fractions of one.
        const QRectF rect = SceneRect(item);
        const bool whole = around.clip.adjusted(-1, -1, 1, 1).contains(rect);
        texts.push_back({words, canvasName, ToScreenRect(rect), item.property("isTitle").toBool(), covered,
                         item.property("truncated").toBool(), whole, role == Role::Text && SplitsAWord(item, words)});
        if (around.control >= 0) {
            Found& owner = controls[around.control];
            // The first text drawn in a control becomes its label. All of them are kept without
            // joiners, for comparison with a sought text.
            if (owner.texts.empty())
                owner.control.label = words;
            owner.texts.push_back(WithoutJoiners(words));
        }
    }

    void AddArea(QQuickItem& item, Role role, Surroundings& around)
    {
        const std::optional<Kind> kind = KindOf(item, role);
        // A list with nothing to scroll, or an area that accepts no button, is neither a control
        // nor an obstacle.
        if (!kind && (role == Role::Scroller || item.acceptedMouseButtons() == Qt::NoButton))
            return;
        const QRectF rect = SceneRect(item);
        const QRectF inSight = rect & around.clip;
        // The place the control will take when it is pushed below; nothing may be added to
        // `controls` in between.
        const int index = kind ? static_cast<int>(controls.size()) : -1;
        if (item.isVisible())
            areas.push_back({inSight, &item, index});
        if (!kind)
            return;

        constexpr qreal LeastTarget = 8;
        const bool tooSmall = inSight.width() < LeastTarget || inSight.height() < LeastTarget;
        // The first reason that applies wins. A sliver inside a list can be scrolled to, so a row
        // with 5 of its 40 units showing is OutOfSight; with 12 showing it is Reachable, until
        // FindTouchPoint finds all its spots taken. The same sliver outside a list is Hidden.
        const Reach reach = !item.isVisible() || rect.isEmpty() ? Reach::Hidden
                            : covered                           ? Reach::Covered
                            : !IsEnabled(item)                  ? Reach::Disabled
                            : !tooSmall                         ? Reach::Reachable
                            : around.scrolls                    ? Reach::OutOfSight
                                                                : Reach::Hidden;
        const Control control{*kind,         reach, item.objectName().toStdString(), "", canvasName, ToScreenRect(rect),
                              WidgetOf(item)};
        controls.push_back({control, &item});
        // A list does not own the texts of its rows; any other control owns those within it, up to
        // the next control inside.
        if (kind == Kind::Scroll)
            around.scrolls = true;
        else
            around.control = index;
    }

    void FindTouchPoint(const Area& area, Found& found) const
    {
        if (found.control.reach != Reach::Reachable)
            return;
        // The centre first, then near the middle of each side. In an area 200 by 40 at (100, 300)
        // these are (200, 320), (120, 320), (280, 320), (200, 304) and (200, 336).
        constexpr QPointF Spots[] = {{0.5, 0.5}, {0.1, 0.5}, {0.9, 0.5}, {0.5, 0.1}, {0.5, 0.9}};
        for (const QPointF spot : Spots) {
            const QPointF point =
                area.rect.topLeft() + QPointF(spot.x() * area.rect.width(), spot.y() * area.rect.height());
            // What a list holds lies over it, yet a drag begun there still scrolls the list, so it
            // does not count as in its way.
            const auto isInTheWay = [&](const Area& above) {
                return above.rect.contains(point) &&
                       !(found.control.kind == Kind::Scroll && area.item->isAncestorOf(above.item));
            };
            if (std::ranges::none_of(areasAbove, isInTheWay)) {
                found.touchPoint = point;
                return;
            }
        }
        found.control.reach = Reach::Covered;
    }

    bool everything;
    bool covered = false;
    std::string canvasName;
    QQuickItem* root = nullptr;
    std::vector<Area> areas;
    std::vector<Area> areasAbove;
};

void SendMouse(QEvent::Type type, QPointF point)
{
    // Far enough apart that no drag ends in a flick, which would run on Qt's clock.
    static ulong milliseconds = 0;
    // As Qt reports it, a move names no button but the left one as held, and a release names the
    // left one but none as held.
    QMouseEvent event(type, point, point, QuickWindow().mapToGlobal(point),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    event.setTimestamp(milliseconds += 1000);
    QCoreApplication::sendEvent(&QuickWindow(), &event);
}

// A touch screen's fingers, by number, at where each last was; every event names all that are down, as a screen
// reports them, and goes the way a real screen's events go.
class TouchScreen : public QTest::QTouchEventSequence {
public:
    // Without automatic commits, so that Send's own commit delivers the fingers together, once.
    TouchScreen() : QTouchEventSequence(&QuickWindow(), Device(), false) {}

    static void Send(int finger, QEventPoint::State state, QPointF point)
    {
        static std::map<int, QPoint> down;
        const QPoint at = point.toPoint();
        // A second press of a finger that is down, and a move or release of one that is not, are
        // dropped.
        if (state == QEventPoint::State::Pressed ? down.contains(finger) : !down.contains(finger))
            return;
        TouchScreen screen;
        // With finger 1 resting at (50, 60), a press of finger 2 also carries finger 1 as a move
        // to (50, 60).
        for (const auto& [other, was] : down)
            if (other != finger)
                screen.move(other, was, &QuickWindow());
        if (state == QEventPoint::State::Pressed)
            screen.press(finger, at, &QuickWindow());
        else if (state == QEventPoint::State::Released)
            screen.release(finger, at, &QuickWindow());
        else
            screen.move(finger, at, &QuickWindow());
        if (state == QEventPoint::State::Released)
            down.erase(finger);
        else
            down[finger] = at;
        screen.commit(false);
    }

private:
    static QPointingDevice* Device()
    {
        // One device for the whole run, so that a finger's press, moves and release come from the
        // same screen.
        static QPointingDevice* const device = QTest::createTouchDevice();
        return device;
    }
};

void SendTouch(int finger, QEventPoint::State state, QPointF point)
{
    TouchScreen::Send(finger, state, point);
}

void Reveal(QQuickItem& item)
{
    // Asks each scrolling holder from the inside out, so that a list within a list is brought into
    // sight as well.
    for (QQuickItem* holder = item.parentItem(); holder; holder = holder->parentItem())
        if (holder->property("scrollable").toBool())
            QMetaObject::invokeMethod(holder, "reveal", Q_ARG(QVariant, QVariant::fromValue(&item)));
}

// Scrolls to the control if need be, and gives the point at which a finger meets it.
std::optional<QPointF> Approach(const Control& control)
{
    // The second look checks what revealing achieved. A control still not reachable then gives no
    // point.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Survey survey(Inspector::Scope::Front);
        const Survey::Found* found = survey.Find(control.widget);
        if (!found || !found->control.IsUsable())
            break;
        if (found->control.reach == Reach::Reachable)
            return found->touchPoint;
        Reveal(*found->item);
    }
    return std::nullopt;
}

// Looks as things stand, then at each page of each list in front. A list in which nothing is found is put back.
bool SearchPages(const std::function<bool(const Survey&)>& look)
{
    const Survey first(Inspector::Scope::Front);
    if (look(first))
        return true;
    for (const Survey::Found& found : first.controls) {
        const Widget list = found.control.widget;
        // A list view makes rows only around the part in sight, so the others exist only once it
        // is turned to them. Other scrollers hold all their items already, and the first survey
        // has seen those.
        if (found.control.kind != Kind::Scroll || !found.control.IsUsable() || !list ||
            !found.item->inherits("QQuickListView"))
            continue;
        const float before = list.ScrollFraction();
        list.ScrollTo(0);
        // Starts as true so that the top page is looked at before any turn. Only a match or a
        // false answer from turnPage ends the loop, so turnPage must answer false at the last
        // page.
        for (QVariant turned = true; turned.toBool();) {
            // On a match the list stays at this page, which keeps the found control in place for
            // the caller.
            if (look(Survey(Inspector::Scope::Front)))
                return true;
            QMetaObject::invokeMethod(found.item, "turnPage", Q_RETURN_ARG(QVariant, turned));
        }
        list.ScrollTo(before);
    }
    return false;
}

using Match = std::function<bool(const Survey::Found&)>;

// The matches are tried in order of preference.
std::optional<Control> FindControl(std::initializer_list<Match> matches)
{
    std::optional<Control> result;
    // Each match goes through all pages before the next is tried, so a whole text on a far page is
    // preferred to a partial one in front.
    for (const Match& matching : matches)
        if (SearchPages([&](const Survey& survey) {
                for (const Survey::Found& found : survey.controls)
                    if (!result && found.control.IsUsable() && matching(found))
                        result = found.control;
                return result.has_value();
            }))
            return result;

    // Nothing usable was found. A control that is covered, disabled or hidden is still returned,
    // so that the caller can tell why from its reach.
    const Survey survey(Inspector::Scope::Everything);
    for (const Match& matching : matches)
        if (const auto found = std::ranges::find_if(survey.controls, matching); found != survey.controls.end())
            return found->control;
    return std::nullopt;
}

} // namespace

std::string_view Describe(Control::Reach reach)
{
    // In the order of the enumerators, whose values are the indices; a new one needs its word at
    // the same place.
    constexpr std::string_view Words[] = {"reachable", "out of sight", "disabled", "covered", "hidden"};
    return Words[static_cast<int>(reach)];
}

std::vector<ShownText> Inspector::Texts(Scope scope)
{
    return Survey(scope).texts;
}

std::vector<Control> Inspector::Controls(Scope scope)
{
    std::vector<Control> controls;
    for (Survey survey(scope); Survey::Found & found : survey.controls)
        if (scope == Scope::Everything || found.control.reach != Reach::Hidden)
            controls.push_back(std::move(found.control));
    return controls;
}

std::optional<Control> Inspector::FindByName(std::string_view name)
{
    return FindControl({[&](const Survey::Found& found) { return found.control.name == name; }});
}

std::optional<Control> Inspector::FindByText(std::string_view text)
{
    // With "Play" sought, a control reading just "Play" comes before one reading "Play again",
    // wherever each stands.
    const auto whole = [&](const Survey::Found& found) { return std::ranges::count(found.texts, text) > 0; };
    const auto part = [&](const Survey::Found& found) {
        return std::ranges::any_of(found.texts, [&](const std::string& each) { return Contains(each, text); });
    };
    return FindControl({whole, part});
}

// May turn the pages of lists, and leaves a list at the page where the text was found.
bool Inspector::Shows(std::string_view text)
{
    return SearchPages([&](const Survey& survey) {
        return std::ranges::any_of(survey.texts,
                                   [&](const ShownText& shown) { return Contains(WithoutJoiners(shown.text), text); });
    });
}

bool Inspector::Tap(const Control& control)
{
    const std::optional<QPointF> point = Approach(control);
    if (point)
        TapAt({point->x(), point->y()});
    // True says that the tap was sent to a free spot, not that the control acted on it.
    return point.has_value();
}

bool Inspector::Type(const Control& control, std::string_view text)
{
    // The kind is checked first, so that a wrong control causes no scrolling. The text is handed
    // to the item's own `type` function whole, not key by key.
    return control.kind == Kind::Type && Approach(control) &&
           QMetaObject::invokeMethod(ItemOf(control.widget), "type", Q_ARG(QVariant, ToQt(text)));
}

bool Inspector::DragAcross(const Control& control, Vec2 from, Vec2 to)
{
    if (!Approach(control))
        return false;
    // Approach accepts a control with only a part in sight, while the drag spans its whole
    // rectangle, which is therefore read after this.
    Reveal(*ItemOf(control.widget));
    const ScreenRect rect = control.widget.Rect();
    // The ends are fractions of the control, and a unit is taken off each side so that 0 and 1
    // still fall inside: with x 100 and width 202 they give 101 and 301.
    const Vec2 corner(rect.x + 1, rect.y + 1);
    const Vec2 size(rect.width - 2, rect.height - 2);
    DragBetween(corner + from * size, corner + to * size);
    return true;
}

void Inspector::TapAt(Vec2 point)
{
    Window::Settle();
    SendMouse(QEvent::MouseButtonPress, {point.x, point.y});
    SendMouse(QEvent::MouseButtonRelease, {point.x, point.y});
}

void Inspector::DragBetween(Vec2 from, Vec2 to)
{
    constexpr int Steps = 24;
    Window::Settle();
    SendMouse(QEvent::MouseButtonPress, {from.x, from.y});
    for (int step = 1; step <= Steps; ++step) {
        // Counting from 1 makes the last move land on `to`, where the release follows. From 0 to
        // 240 the moves go to 10, 20 and so on up to 240.
        const Vec2 point = glm::mix(from, to, static_cast<float>(step) / Steps);
        SendMouse(QEvent::MouseMove, {point.x, point.y});
    }
    SendMouse(QEvent::MouseButtonRelease, {to.x, to.y});
}

void Inspector::PressAt(Vec2 point, int finger)
{
    Window::Settle();
    // A gesture must keep its finger number from press to release, as the number chooses between
    // mouse and touch screen.
    if (finger == 0)
        SendMouse(QEvent::MouseButtonPress, {point.x, point.y});
    else
        SendTouch(finger, QEventPoint::State::Pressed, {point.x, point.y});
}

void Inspector::MoveTo(Vec2 point, int finger)
{
    // The mouse's move reports the left button as held whether or not a press came before; a touch
    // finger that is not down is ignored.
    if (finger == 0)
        SendMouse(QEvent::MouseMove, {point.x, point.y});
    else
        SendTouch(finger, QEventPoint::State::Updated, {point.x, point.y});
}

void Inspector::ReleaseAt(Vec2 point, int finger)
{
    if (finger == 0)
        SendMouse(QEvent::MouseButtonRelease, {point.x, point.y});
    else
        SendTouch(finger, QEventPoint::State::Released, {point.x, point.y});
}

void Inspector::Wheel(Vec2 point, int eighths)
{
    Window::Settle();
    const QPointF at(point.x, point.y);
    // The turn is in eighths of a degree, as Qt counts it: a usual notch of 15 degrees is 120.
    QWheelEvent event(at, QuickWindow().mapToGlobal(at), {}, {0, eighths}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Apart, as a hand turns a wheel notch by notch, so that each is read as a turn of its own.
    static ulong milliseconds = 0;
    event.setTimestamp(milliseconds += 1000);
    QCoreApplication::sendEvent(&QuickWindow(), &event);
}

void Inspector::RightDrag(Vec2 from, Vec2 to)
{
    constexpr int Steps = 12;
    Window::Settle();
    // SendMouse knows only the left button, so this drag has a sender of its own.
    const auto send = [](QEvent::Type type, Vec2 point, Qt::MouseButton button, Qt::MouseButtons held) {
        const QPointF at(point.x, point.y);
        QMouseEvent event(type, at, at, QuickWindow().mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&QuickWindow(), &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::RightButton, Qt::RightButton);
    for (int step = 1; step <= Steps; ++step)
        send(QEvent::MouseMove, glm::mix(from, to, static_cast<float>(step) / Steps), Qt::NoButton, Qt::RightButton);
    send(QEvent::MouseButtonRelease, to, Qt::RightButton, Qt::NoButton);
}

bool Inspector::PressEscape()
{
    return Canvas::PressEscape();
}

bool Inspector::PressKey(std::string_view name, bool isDown)
{
    static const std::map<std::string_view, int> Arrows = {
        {"Left", Qt::Key_Left}, {"Right", Qt::Key_Right}, {"Up", Qt::Key_Up}, {"Down", Qt::Key_Down}};
    // The shifts as the system reports them, told apart by their symbols.
    static const std::map<std::string_view, quint32> Shifts = {{"LeftShift", 0xffe1}, {"RightShift", 0xffe2}};
    int key = 0;
    quint32 symbol = 0;
    QString text;
    if (const auto arrow = Arrows.find(name); arrow != Arrows.end()) {
        key = arrow->second;
    } else if (const auto shift = Shifts.find(name); shift != Shifts.end()) {
        key = Qt::Key_Shift;
        // Qt has one key for both shifts; the symbol travels as the native virtual key and tells
        // them apart.
        symbol = shift->second;
    } else if (name == "Space") {
        key = Qt::Key_Space;
        text = " ";
    } else if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        // Qt's digit and letter keys are numbered in a row: "7" gives Key_0 + 7, and "c" gives
        // Key_A + 2 with the text "c".
        key =
            std::isdigit(static_cast<unsigned char>(letter)) ? Qt::Key_0 + (letter - '0') : Qt::Key_A + (letter - 'A');
        text = QString(QChar(letter).toLower());
    } else {
        // An unknown name sends nothing.
        return false;
    }
    QKeyEvent event(isDown ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier, 0, symbol, 0, text);
    QCoreApplication::sendEvent(&QuickWindow(), &event);
    return true;
}

void Inspector::Resize(int width, int height)
{
    Window::Resize(width, height);
}

bool Inspector::Screenshot(const std::filesystem::path& file)
{
    return Window::Capture(file);
}

bool Inspector::IsSettled()
{
    return !World::IsLoadingScene() && Canvas::AreShownAtRest();
}

std::optional<int> Inspector::ColoursIn(std::string_view name)
{
    const auto canvases = Canvas::Shown();
    // Canvases come from the top one down, so the topmost that has the name is taken.
    const auto holder =
        std::ranges::find_if(canvases, [name](const Canvas* canvas) { return canvas->Root().Has(name); });
    if (holder == canvases.end())
        return std::nullopt;
    const ScreenRect area = (*holder)->Find(name).Rect();
    const QImage picture = GrabWindow();
    const qreal scale = picture.devicePixelRatio();
    // From window units to the picture's pixels, rounded outwards: at a scale of 1.5, x 10.3 and
    // width 20 run from 15.45 to 45.45 and take pixels 15 to 45. The cut to the picture keeps each
    // read below within it.
    const QRect pixels = QRectF(area.x * scale, area.y * scale, area.width * scale, area.height * scale)
                             .toAlignedRect()
                             .intersected(picture.rect());
    std::unordered_set<QRgb> colours;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            colours.insert(picture.pixel(x, y));
    // Exact values are counted, so a flat area gives 1, while smoothed edges and whatever is drawn
    // over the widget add their own.
    return static_cast<int>(colours.size());
}

} // namespace engine
