#pragma once

#include <QColor>
#include <QString>
#include <optional>

namespace engine {

// An emoji, or a symbol of the icon font with the colour that the table gives it.
struct Icon {
    QString glyph;
    bool isSymbol = false;
    QColor tint;
};

// Looks a resource path up in resources/icons/*.tsv, whose lines are `path<TAB>emoji[<TAB>#tint]` or
// `path<TAB>mdi:name[<TAB>#tint]`; a tinted emoji takes the tint's hue. The first line for a path wins; failing one,
// the longest that ends in "*" and begins like it. "mdi:name" and "emoji:🎈" stand for themselves.
std::optional<Icon> FindIcon(const QString& path);

} // namespace engine
