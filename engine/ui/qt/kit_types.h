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
