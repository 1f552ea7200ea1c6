// The parts of the UI kit that are written in C++. Templates get them with `import Kit.Native`.
#pragma once

#include "engine/ui/qt/icon_table.h"

#include <QAbstractListModel>
#include <QColor>
#include <QQuickPaintedItem>

namespace engine {

// `Ui` in the kit: the theme's sources, and the way by which a part tells the game what the player did.
class KitBridge : public QObject {
    Q_OBJECT
    Q_PROPERTY(QColor mainColor MEMBER mainColor NOTIFY themeChanged)
    Q_PROPERTY(QColor labelColor MEMBER labelColor NOTIFY themeChanged)
    Q_PROPERTY(bool dark MEMBER dark NOTIFY themeChanged)
    Q_PROPERTY(bool animated MEMBER animated NOTIFY themeChanged)

public:
    QColor mainColor;
    QColor labelColor;
    bool dark = false;
    bool animated = false;

    Q_INVOKABLE void tapped(QQuickItem* item);
    Q_INVOKABLE void changed(QQuickItem* item);
    Q_INVOKABLE void dragged(QQuickItem* item, int phase, qreal x, qreal y);
    Q_INVOKABLE void touched(QQuickItem* item, int phase, qreal x, qreal y, qreal amount);
    Q_INVOKABLE void rowCreated(QQuickItem* list, QQuickItem* row, int index);

    // Sets a Label's `fitted` size and `breaksWords` once the window lays out, before it draws: its widest word fits
    // its line at the largest size up to its `size`, or breaks only where even its `smallest` is too wide. Fitting
    // waits for the layout so that a width which follows the text is never changed while it is being worked out.
    Q_INVOKABLE void fitWords(QQuickItem* label);
    // The same at once for a label that has its width, for a new text.
    Q_INVOKABLE void fitWordsNow(QQuickItem* label);

Q_SIGNALS:
    void themeChanged();
};

// The model of a List: only a number of rows, since the game binds each row itself. `reset` gives fresh rows;
// `extend` adds rows at the end and leaves those made already as they are.
class RowsModel : public QAbstractListModel {
    Q_OBJECT

public:
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : count; }
    QVariant data(const QModelIndex&, int) const override { return {}; }

    Q_INVOKABLE void reset(int rows);
    Q_INVOKABLE void extend(int rows);

private:
    int count = 0;
};

// The pixel size, at most `size`, at which the widest word of a text fits a line `width` wide in the kit's font of
// that weight; the negated `smallest` when even that is too wide. Tags of styled text are not words.
int FittedSize(const QString& text, int weight, int size, int smallest, qreal width);

// Fits at once the Labels in the item whose fitting waits for the window's layout; true when one changed its size.
bool FitWordsWithin(const QQuickItem& item);

// The width of a text's longest line, unwrapped, in the kit's font of that weight and size.
qreal WholeWidth(const QString& text, int weight, int size);

// The bytes of the emoji pictures kept for those shown again.
qsizetype EmojiPictureBytes();

// Draws an icon of the table or a PNG file. Painting it ourselves gives round corners without a shader.
class PictureItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QString icon MEMBER path WRITE SetPath NOTIFY iconChanged)
    Q_PROPERTY(QColor tint MEMBER tint NOTIFY changed)
    Q_PROPERTY(QColor ink MEMBER ink NOTIFY changed)
    Q_PROPERTY(qreal radius MEMBER radius NOTIFY changed)
    Q_PROPERTY(qreal glyphScale MEMBER glyphScale NOTIFY changed)
    // How bright the picture is drawn: 1 as it is, 0.5 with every colour at half (a grey tint), its shape and its
    // transparency kept.
    Q_PROPERTY(qreal shade MEMBER shade NOTIFY changed)

public:
    PictureItem();
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void iconChanged();
    void changed();

private:
    void SetPath(const QString& value);
    void PaintFile(QPainter& painter) const;

    QString path;
    Icon icon;
    QColor tint;
    QColor ink = Qt::black;
    qreal radius = 0;
    qreal glyphScale = 1;
    qreal shade = 1;
};

// A circular track, filled clockwise from the top.
class ArcItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(qreal value MEMBER value NOTIFY changed)
    Q_PROPERTY(qreal thickness MEMBER thickness NOTIFY changed)
    Q_PROPERTY(QColor tint MEMBER tint NOTIFY changed)
    Q_PROPERTY(QColor track MEMBER track NOTIFY changed)

public:
    ArcItem();
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    qreal value = 0;
    qreal thickness = 6;
    QColor tint;
    QColor track;
};

} // namespace engine
