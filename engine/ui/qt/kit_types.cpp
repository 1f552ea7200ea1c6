#include "engine/ui/qt/kit_types.h"

#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/ui/canvas.h"
#include "engine/ui/qt/host.h"
#include "engine/ui/qt/widget_node.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QQuickWindow>
#include <QRawFont>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <limits>
#include <map>
#include <ranges>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

// The emoji font holds bitmaps of one size. They are drawn at that size and scaled smoothly from there.
//
// The font's own pictures are copied out glyph by glyph: painted as text, each emoji would also stay in the font's
// glyph cache until the program ends, a growing picture of every emoji ever shown. A glyph of another font (a symbol
// that the emoji font lacks) is large enough to be drawn as an outline, which nothing keeps.
QImage DrawEmoji(const QString& emoji)
{
    constexpr int FontSize = 109;
    constexpr int Cell = 136;
    QFont font("Noto Color Emoji");
    font.setPixelSize(FontSize);
    QTextLayout layout(emoji, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return {};

    QImage image(std::max(Cell, qCeil(line.naturalTextWidth())), Cell, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF origin((image.width() - line.naturalTextWidth()) / 2, (image.height() - line.height()) / 2);
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype at = 0; at < glyphs.size(); ++at) {
            const QPointF pen = origin + positions[at];
            const QImage picture = raw.alphaMapForGlyph(glyphs[at], QRawFont::PixelAntialiasing);
            if (picture.format() == QImage::Format_ARGB32_Premultiplied) {
                painter.drawImage(raw.boundingRect(glyphs[at]).translated(pen), picture);
            } else {
                painter.fillPath(raw.pathForGlyph(glyphs[at]).translated(pen), Qt::black);
            }
        }
    }
    return image;
}

// The emoji in the tint's hue, with its own shading: a blue dress made red. Grey pixels keep their colour.
QImage InHueOf(QImage image, const QColor& tint)
{
    const int hue = tint.hslHue();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha == 0)
                continue;
            QColor colour = QColor::fromRgba(line[x]);
            const int saturation = colour.hslSaturation();
            if (saturation < 40)
                continue;
            colour.setHsl(hue, saturation, colour.lightness(), alpha);
            line[x] = colour.rgba();
        }
    }
    return image;
}

// The last emoji shown, each at the size it was drawn at, for the pictures that show them again: what has not been
// shown for a while is drawn anew. At the font's own size each would hold 72 kB, where a row draws it in a tenth.
struct EmojiPictures {
    static constexpr qsizetype Kept = 64;

    struct Picture {
        QString key;
        QSize pixels;
        qreal ratio = 1;
        QImage image;
    };

    // The emoji in the room given, at the painter's pixel ratio, as a smooth scaling of the font's own picture.
    const QImage& Get(const QString& emoji, const QColor& tint, QSizeF room, const QPainter& painter)
    {
        const qreal ratio = painter.deviceTransform().m11();
        const QSize pixels = (room * ratio).toSize();
        const QString key = tint.isValid() ? emoji + tint.name() : emoji;
        const auto found = std::ranges::find_if(recent, [&](const Picture& picture) {
            return picture.key == key && picture.pixels == pixels && picture.ratio == ratio;
        });
        if (found != recent.end())
            std::rotate(recent.begin(), found, found + 1);
        else {
            const QImage drawn = tint.isValid() ? InHueOf(DrawEmoji(emoji), tint) : DrawEmoji(emoji);
            QImage scaled = drawn.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            scaled.setDevicePixelRatio(ratio);
            recent.prepend({key, pixels, ratio, std::move(scaled)});
            if (recent.size() > Kept)
                recent.removeLast();
        }
        return recent.front().image;
    }

    QList<Picture> recent;
};

QImage Scaled(const QImage& image, QSizeF size, Qt::AspectRatioMode mode, const QPainter& painter)
{
    const qreal ratio = painter.deviceTransform().m11();
    QImage scaled = image.scaled((size * ratio).toSize(), mode, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

QRectF CenteredIn(const QRectF& frame, QSizeF size)
{
    return {frame.center() - QPointF(size.width(), size.height()) / 2, size};
}

} // namespace

void KitBridge::tapped(QQuickItem* item)
{
    NoteTouch();
    // The finger went down on this screen, but another may have come over it, or it may have begun to close, before
    // the finger was lifted.
    if (!Canvas::TakesTaps(WidgetOf(*item)))
        return;
    WidgetNode& node = WidgetNode::Of(*item);
    node.Run(node.onTap);
}

void KitBridge::changed(QQuickItem* item)
{
    WidgetNode& node = WidgetNode::Of(*item);
    node.Run(node.onChanged);
}

void KitBridge::dragged(QQuickItem* item, int phase, qreal x, qreal y)
{
    NoteTouch();
    WidgetNode& node = WidgetNode::Of(*item);
    const QPointF point = item->mapToScene({x, y});
    node.Run(node.onDrag, Drag{static_cast<Drag::Phase>(phase), {point.x(), point.y()}});
}

namespace {

// The items of a window in the order they are drawn: a child below its parent when its z is negative, above it
// otherwise, and siblings of one z in their order.
void InPaintOrder(QQuickItem& item, std::vector<QQuickItem*>& order)
{
    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children)
        if (child->z() < 0)
            InPaintOrder(*child, order);
    order.push_back(&item);
    for (QQuickItem* child : children)
        if (child->z() >= 0)
            InPaintOrder(*child, order);
}

// A control drawn over the picture at that point, lit or dim: a press there is the control's, never a step of the
// walk, even while the control is off and lets the press fall through to the picture.
bool ControlAbove(QQuickItem& pad, QPointF scenePoint)
{
    QQuickWindow* window = pad.window();
    if (!window)
        return false;
    std::vector<QQuickItem*> order;
    InPaintOrder(*window->contentItem(), order);
    const auto from = std::ranges::find(order, &pad);
    if (from == order.end())
        return false;
    return std::any_of(std::next(from), order.end(), [&](QQuickItem* above) {
        if (!above->isVisible() || above->opacity() <= 0 || !above->property("tappable").toBool() ||
            pad.isAncestorOf(above))
            return false;
        for (const QQuickItem* up = above; up; up = up->parentItem())
            if (up->opacity() <= 0)
                return false;
        return above->contains(above->mapFromScene(scenePoint));
    });
}

} // namespace

void KitBridge::touched(QQuickItem* item, int phase, qreal x, qreal y, qreal amount)
{
    NoteTouch();
    WidgetNode& node = WidgetNode::Of(*item);
    const QPointF point = item->mapToScene({x, y});
    // A finger that went down on a control stays the control's until it is lifted, a dim control's too, which lets
    // the press fall through to the picture: the engine layer, since the controls of our interface take the finger
    // that goes down on them, and a dim one is held to the same, so that a control's own drag over the picture (the
    // office's move handle) is never a walk as well.
    using Phase = Touch::Phase;
    const auto kind = static_cast<Phase>(phase);
    if (kind == Phase::Pressed)
        node.isPressOnControl = ControlAbove(*item, point);
    if (node.isPressOnControl && (kind == Phase::Pressed || kind == Phase::Moved || kind == Phase::Released)) {
        if (kind == Phase::Released)
            node.isPressOnControl = false;
        return;
    }
    // A finger that went down on the picture is asked at each move whether it is now over a control.
    const bool isOverControl = kind == Phase::Moved && ControlAbove(*item, point);
    const float finite = std::isfinite(amount) ? static_cast<float>(amount) : 0.f;
    node.Run(node.onTouch, Touch{kind, {point.x(), point.y()}, finite, isOverControl});
}

void KitBridge::rowCreated(QQuickItem* list, QQuickItem* row, int index)
{
    WidgetNode::Of(*list).AddRow(WidgetNode::Of(*row), index);
}

namespace {

// The words of a text that are too long to be sure of fitting a line, by their count of characters.
std::vector<QStringView> LongWords(QStringView text, qsizetype shortest)
{
    std::vector<QStringView> words;
    qsizetype start = 0;
    bool inTag = false;
    const auto close = [&](qsizetype end) {
        if (end - start >= shortest)
            words.push_back(text.mid(start, end - start));
    };
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text[at];
        if (character == u'<' && text.indexOf(u'>', at) > at) {
            // A tag ends a word only where a line may break, as at <br>.
            if (text.mid(at, 3).compare(u"<br", Qt::CaseInsensitive) == 0) {
                close(at);
                start = at;
            }
            inTag = true;
        }
        if (inTag) {
            if (character == u'>')
                inTag = false;
            continue;
        }
        if (character.isSpace()) {
            close(at);
            start = at + 1;
        } else if (character == u'-' && at > start && at + 1 < text.size() && text[at + 1].isLetter()) {
            // A line may break after the hyphen of a joined name, as in "Saint-Laurent", so each half is a word.
            close(at + 1);
            start = at + 1;
        }
    }
    close(text.size());
    return words;
}

// A word as drawn, without the tags inside it.
QString WithoutTags(QStringView word)
{
    QString plain;
    bool inTag = false;
    for (const QChar character : word) {
        if (character == u'<')
            inTag = true;
        else if (character == u'>')
            inTag = false;
        else if (!inTag)
            plain += character;
    }
    return plain;
}

// The kit's font of that weight and size, and the widths of the long words drawn in it. The same names and labels
// come back with every year and screen, and shaping a word costs far more than looking it up.
struct KitFont {
    QFontMetricsF metrics;
    QHash<QString, qreal> advances;

    qreal Advance(const QString& word)
    {
        if (const auto found = advances.constFind(word); found != advances.cend())
            return *found;
        // Story texts bring words without end; a full table starts again rather than grow.
        if (advances.size() >= 4096)
            advances.clear();
        const qreal advance = metrics.horizontalAdvance(word);
        advances.insert(word, advance);
        return advance;
    }
};

KitFont& KitMetrics(int weight, int size)
{
    static QFont base;
    static std::map<std::pair<int, int>, KitFont> measured;
    if (base != QGuiApplication::font()) {
        base = QGuiApplication::font();
        measured.clear();
    }
    const std::pair key(std::clamp(weight, 1, 1000), std::max(size, 1));
    if (const auto found = measured.find(key); found != measured.end())
        return found->second;
    QFont font = base;
    font.setWeight(static_cast<QFont::Weight>(key.first));
    font.setPixelSize(key.second);
    return measured.emplace(key, KitFont{QFontMetricsF(font), {}}).first->second;
}

} // namespace

int FittedSize(const QString& text, int weight, int size, int smallest, qreal width)
{
    if (text.isEmpty() || width <= 0 || size <= 0)
        return size;
    // No glyph is wider than the font's widest, so only a word of more characters than would fit of those is measured.
    const qreal widestGlyph = KitMetrics(weight, size).metrics.maxWidth();
    const auto shortest = widestGlyph > 0 ? static_cast<qsizetype>(width / widestGlyph) + 1 : 1;
    std::vector<QString> words;
    for (const QStringView word : LongWords(text, shortest))
        words.push_back(WithoutTags(word));
    if (words.empty())
        return size;
    const auto widestAt = [&](int pixels) {
        KitFont& font = KitMetrics(weight, pixels);
        qreal widest = 0;
        for (const QString& word : words)
            widest = std::max(widest, font.Advance(word));
        return widest;
    };
    const qreal widest = widestAt(size);
    if (widest <= width)
        return size;
    // Widths follow the size closely, and hinting a pixel or so either way.
    int fitted = std::min(size - 1, static_cast<int>(size * width / widest) + 1);
    while (fitted >= smallest && widestAt(fitted) > width)
        --fitted;
    return fitted >= smallest ? fitted : -smallest;
}

qreal WholeWidth(const QString& text, int weight, int size)
{
    const QFontMetricsF& metrics = KitMetrics(weight, size).metrics;
    const QString plain =
        WithoutTags(QString(text).replace(QStringLiteral("<br>"), QStringLiteral("\n"), Qt::CaseInsensitive));
    qreal widest = 0;
    for (const QStringView line : QStringView(plain).split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line.toString()));
    return std::ceil(widest);
}

namespace {

// Fits the labels asked of it in the window's polish, after the layouts that it follows in the tree.
class WordFitter : public QQuickItem {
public:
    explicit WordFitter(QQuickItem& parent)
    {
        setParent(&parent);
        setParentItem(&parent);
        setZ(std::numeric_limits<qreal>::max());
    }

    void Ask(QQuickItem& label)
    {
        // A label gone leaves its place to one made where it was.
        asked[&label] = &label;
        polish();
    }

    // A text set on a label that has its width, as on a row being made, is fitted at once, so that the row is measured
    // as it will stay.
    static bool Fit(QQuickItem& label)
    {
        const qreal width = label.width();
        const QString text = label.property("text").toString();
        const int size = label.property("size").toInt();
        const int weight = label.property("weight").toInt();
        // A text that fits itself to its room, as a ring's percentage does, is drawn at the size its own fitting
        // finds; shrunk here first, it would come out smaller still.
        const bool fitsItself = label.property("fontSizeMode").toInt() != 0;
        const int found = width > 0 && !text.isEmpty() && !fitsItself
                              ? FittedSize(text, weight, size, label.property("smallest").toInt(), width)
                              : size;
        // A layout goes on giving a smaller text the room of its full size, so that it never shrinks the room and the
        // text by turns.
        if (found != size)
            label.setProperty("wholeWidth", WholeWidth(text, weight, size));
        const bool breaks = label.property("breaksWords").toBool() != (found < 0);
        if (breaks)
            label.setProperty("breaksWords", found < 0);
        const bool resized = label.property("fitted").toInt() != std::abs(found);
        if (resized)
            label.setProperty("fitted", std::abs(found));
        return breaks || resized;
    }

    // Fits at once the labels asked of it that lie in the item.
    bool FitWithin(const QQuickItem& root)
    {
        std::vector<QPointer<QQuickItem>> due;
        std::erase_if(asked, [&](const auto& each) {
            const bool within = each.second && (each.second == &root || root.isAncestorOf(each.second));
            if (within)
                due.push_back(each.second);
            return within;
        });
        bool changed = false;
        for (const QPointer<QQuickItem>& label : due)
            if (label)
                changed |= Fit(*label);
        return changed;
    }

protected:
    void updatePolish() override
    {
        const auto due = std::exchange(asked, {});
        for (const QPointer<QQuickItem>& label : due | std::views::values)
            if (label)
                Fit(*label);
    }

private:
    std::unordered_map<const QQuickItem*, QPointer<QQuickItem>> asked;
};

QPointer<WordFitter>& Fitter()
{
    static QPointer<WordFitter> fitter;
    return fitter;
}

} // namespace

bool FitWordsWithin(const QQuickItem& item)
{
    return Fitter() && Fitter()->FitWithin(item);
}

void KitBridge::fitWordsNow(QQuickItem* label)
{
    if (label && label->width() > 0)
        WordFitter::Fit(*label);
    else
        fitWords(label);
}

void KitBridge::fitWords(QQuickItem* label)
{
    QPointer<WordFitter>& fitter = Fitter();
    if (!label)
        return;
    QQuickItem* const screen = QuickWindow().contentItem();
    if (!fitter || fitter->parentItem() != screen)
        fitter = new WordFitter(*screen);
    fitter->Ask(*label);
}

void RowsModel::reset(int rows)
{
    beginResetModel();
    count = std::max(rows, 0);
    endResetModel();
}

void RowsModel::extend(int rows)
{
    if (rows <= count)
        return;
    beginInsertRows({}, count, rows - 1);
    count = rows;
    endInsertRows();
}

PictureItem::PictureItem()
{
    setAntialiasing(true);
    connect(this, &PictureItem::changed, this, [this] { update(); });
}

void PictureItem::SetPath(const QString& value)
{
    if (path == value)
        return;
    path = value;
    const bool isFile = path.startsWith('/');
    const std::optional<Icon> found = isFile || path.isEmpty() ? Icon() : FindIcon(path);
    if (!found || (isFile && !QFileInfo::exists(path)))
        ReportFault(Fault::MissingResource, "the picture " + path.toStdString());
    icon = found.value_or(Icon());
    update();
    Q_EMIT iconChanged();
}

void PictureItem::paint(QPainter* painter)
{
    const QSizeF room = size() * glyphScale;
    if (path.startsWith('/'))
        PaintFile(*painter);
    else if (icon.isSymbol) {
        QFont font("Material Design Icons");
        font.setPixelSize(std::max(1, qRound(std::min(room.width(), room.height()))));
        font.setStyleStrategy(QFont::NoSubpixelAntialias);
        painter->setFont(font);
        painter->setPen(tint.isValid() ? tint : icon.tint.isValid() ? icon.tint : ink);
        painter->drawText(boundingRect(), Qt::AlignCenter | Qt::TextDontClip, icon.glyph);
    } else if (!icon.glyph.isEmpty()) {
        const QImage& image = RunWide<EmojiPictures>().Get(icon.glyph, icon.tint, room, *painter);
        painter->drawImage(CenteredIn(boundingRect(), image.deviceIndependentSize()).topLeft(), image);
    }
    // Black laid over what was drawn, and only there, scales every colour by the shade.
    if (shade < 1) {
        painter->setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter->fillRect(boundingRect(), QColor(0, 0, 0, qRound(255 * (1 - std::clamp<qreal>(shade, 0, 1)))));
    }
}

// A photograph fills the frame and is cut to its corners.
void PictureItem::PaintFile(QPainter& painter) const
{
    const QImage file(path);
    if (file.isNull())
        return;
    const QImage image = Scaled(file, size(), Qt::KeepAspectRatioByExpanding, painter);
    painter.setBrushOrigin(CenteredIn(boundingRect(), image.deviceIndependentSize()).topLeft());
    painter.setBrush(image);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(boundingRect(), radius, radius);
}

qsizetype EmojiPictureBytes()
{
    qsizetype bytes = 0;
    for (const auto& picture : RunWide<EmojiPictures>().recent)
        bytes += picture.image.sizeInBytes();
    return bytes;
}

ArcItem::ArcItem()
{
    setAntialiasing(true);
    connect(this, &ArcItem::changed, this, [this] { update(); });
}

void ArcItem::paint(QPainter* painter)
{
    constexpr int FullTurn = 360 * 16;
    const qreal diameter = std::min(width(), height()) - thickness - 1;
    const QRectF circle = CenteredIn(boundingRect(), {diameter, diameter});
    painter->setPen(QPen(track, thickness));
    painter->drawEllipse(circle);
    if (value > 0) {
        painter->setPen(QPen(tint, thickness, Qt::SolidLine, Qt::RoundCap));
        painter->drawArc(circle, FullTurn / 4, -qRound(std::min(value, 1.0) * FullTurn));
    }
}

} // namespace engine
