#include "engine/ui/qt/kit_types.h"

#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/ui/canvas.h"
#include "engine/ui/qt/host.h"
#include "engine/ui/qt/widget_node.h"

#include <QFileInfo>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QRawFont>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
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
    // A finger that went down on a control stays the control's until it is lifted.
    using Phase = Touch::Phase;
    const auto kind = static_cast<Phase>(phase);
    if (kind == Phase::Pressed)
        node.isPressOnControl = ControlAbove(*item, point);
    if (node.isPressOnControl && (kind == Phase::Pressed || kind == Phase::Moved || kind == Phase::Released)) {
        if (kind == Phase::Released)
            node.isPressOnControl = false;
        return;
    }
    const float finite = std::isfinite(amount) ? static_cast<float>(amount) : 0.f;
    node.Run(node.onTouch, Touch{static_cast<Touch::Phase>(phase), {point.x(), point.y()}, finite});
}

void KitBridge::rowCreated(QQuickItem* list, QQuickItem* row, int index)
{
    WidgetNode::Of(*list).AddRow(WidgetNode::Of(*row), index);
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
