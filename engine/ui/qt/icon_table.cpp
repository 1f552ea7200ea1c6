/*
 * Turns a resource path into a glyph with an optional tint. Paths with a prefix go straight to the
 * parser; others are looked up in a table built from the icon files, and the cells found there go
 * through the same parser. Both the table and the font's symbols are read once, on first need, and
 * kept until the program ends.
 */
#include "engine/ui/qt/icon_table.h"

#include "engine/ui/qt/host.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>

namespace engine {
namespace {

QString ReadText(const QString& path)
{
    // A file that cannot be opened reads as empty, so it just adds no entries.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The icon font's style sheet is the only place that names its symbols.
QHash<QString, QString> ReadSymbols()
{
    const QString sheet = ReadText("/usr/share/fonts-materialdesignicons-webfont/css/materialdesignicons.css");
    const QRegularExpression rule(R"(\.mdi-([\w-]+):+before\s*\{\s*content: "\\(\w+))");
    QHash<QString, QString> symbols;
    for (const QRegularExpressionMatch& match : rule.globalMatch(sheet)) {
        // The code is hexadecimal and may lie beyond 16 bits, hence UCS-4: F0004 becomes a
        // surrogate pair in the QString.
        const char32_t code = match.captured(2).toUInt(nullptr, 16);
        symbols.insert(match.captured(1), QString::fromUcs4(&code, 1));
    }
    return symbols;
}

QHash<QString, QStringList> ReadTable()
{
    QHash<QString, QStringList> table;
    // Sorting by name settles which file wins when two list the same path.
    for (const QFileInfo& file : QDir(ResourceFile("icons")).entryInfoList({"*.tsv"}, QDir::Files, QDir::Name))
        for (const QString& line : ReadText(file.filePath()).split('\n')) {
            const QStringList cells = line.split('\t', Qt::SkipEmptyParts);
            if (cells.size() > 1 && !table.contains(cells[0]))
                table.insert(cells[0], cells.mid(1));
        }
    return table;
}

std::optional<Icon> ParseIcon(const QString& glyph, const QString& tint = {})
{
    if (!glyph.startsWith(u"mdi:"))
        return Icon{glyph, false, tint.isEmpty() ? QColor() : QColor(tint)};
    static const QHash<QString, QString> symbols = ReadSymbols();
    const auto symbol = symbols.find(glyph.mid(4));
    if (symbol == symbols.end())
        return std::nullopt;
    return Icon{*symbol, true, tint.isEmpty() ? QColor() : QColor(tint)};
}

} // namespace

std::optional<Icon> FindIcon(const QString& path)
{
    if (path.startsWith(u"mdi:"))
        return ParseIcon(path);
    if (path.startsWith(u"emoji:"))
        return ParseIcon(path.mid(6));

    static const QHash<QString, QStringList> table = ReadTable();
    auto line = table.find(path);
    // For "ui/ab" this tries "ui/ab*", "ui/a*", down to "u*"; a bare "*" is never tried.
    for (qsizetype length = path.size(); line == table.end() && length > 0; --length)
        line = table.find(path.left(length) + '*');
    return line == table.end() ? std::nullopt : ParseIcon(line->value(0), line->value(1));
}

} // namespace engine
