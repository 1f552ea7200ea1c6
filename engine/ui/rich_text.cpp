/*
 * Turns the game's tagged text into the markup a label draws and back into bare words, and treats
 * what a player typed so that it holds no tags. The joiner put after each typed "<" becomes part
 * of the tag's name, so the translation knows no such tag and shows the bracket as a letter. Known
 * tags are rewritten and the rest is escaped, which the way back to words undoes. No call leaves
 * state for the next.
 */
#include "engine/ui/rich_text.h"

#include "engine/core/text.h"

#include <QChar>
#include <QFont>
#include <QGuiApplication>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

constexpr char32_t Joiner = U'\u2060';

// A label knows seven sizes, as multiples of its own.
int SizeStep(std::string_view size)
{
    constexpr double Steps[] = {0.7, 0.8, 1, 1.2, 1.5, 2, 2.4};
    constexpr double BodySize = 15;
    const bool percent = size.ends_with('%');
    // A number that cannot be parsed counts as 15, the body size. "30" gives 30 / 15 = 2, the
    // sixth step, and "120%" gives 1.2, the fourth; sizes beyond either end take the first or the
    // last step.
    const double number = ParseDouble(size.substr(0, size.size() - percent)).value_or(BodySize);
    const double scale = number / (percent ? 100 : BodySize);
    const auto nearest = std::ranges::min_element(Steps, {}, [&](double step) { return std::abs(step - scale); });
    return static_cast<int>(nearest - Steps) + 1;
}

// The game writes a colour's opacity last, Qt first.
std::string LabelColor(std::string_view color)
{
    // "#11223380" becomes "#80112233"; names and six-digit colours pass unchanged.
    if (color.size() == 9 && color[0] == '#')
        return "#" + std::string(color.substr(7)) + std::string(color.substr(1, 6));
    return std::string(color);
}

std::optional<std::string> TranslateTag(std::string_view tag)
{
    if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag == "u" || tag == "/u")
        return "<" + std::string(tag) + ">";
    // Colour and size both open a font tag, so both close with the same one.
    if (tag == "/color" || tag == "/size")
        return "</font>";
    if (tag.starts_with("color="))
        return "<font color=\"" + LabelColor(Replace(tag.substr(6), "\"", "")) + "\">";
    if (tag.starts_with("size="))
        return "<font size=\"" + std::to_string(SizeStep(tag.substr(5))) + "\">";
    return std::nullopt;
}

} // namespace

std::string Neutralized(std::string_view typed, int maxLength)
{
    std::u32string safe;
    // Old joiners go before the cut, so they take up none of `maxLength`, and a second pass adds
    // no doubles. The joiners added below come on top: the result can be longer than the limit.
    for (const char32_t letter : DecodeUtf8(Utf8Left(WithoutJoiners(typed), maxLength))) {
        if (letter == '_' && safe.ends_with('$'))
            safe += Joiner;
        safe += letter < ' ' || letter == 0x7f ? U' ' : letter;
        if (letter == '<' || letter == '{')
            safe += Joiner;
    }
    return EncodeUtf8(safe);
}

std::string WithoutJoiners(std::string_view text)
{
    return Replace(text, "\u2060", "");
}

int TypedLength(std::string_view text)
{
    return Utf8Length(WithoutJoiners(text));
}

bool ShowsALetter(std::string_view text)
{
    std::optional<QRawFont> faces[2];
    for (const char32_t letter : DecodeUtf8(text)) {
        switch (QChar::category(letter)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned:
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing: continue;
        default: break;
        }
        if (IsBlank(EncodeUtf8(std::u32string(1, letter))))
            continue;
        // Without the window there is no type to ask; the letter's kind alone then decides.
        if (!QGuiApplication::instance())
            return true;
        // The faces are looked up only for a letter that might show, which most names have at once.
        if (!faces[0]) {
            faces[0] = QRawFont::fromFont(QFont("Inter"));
            faces[1] = QRawFont::fromFont(QFont("Noto Color Emoji"));
        }
        // Asked by whole code point, since most emoji lie beyond what a single QChar holds.
        if (faces[0]->supportsCharacter(static_cast<uint>(letter)) ||
            faces[1]->supportsCharacter(static_cast<uint>(letter)))
            return true;
    }
    return false;
}

std::string ToLabelMarkup(std::string_view text)
{
    // Labels take a text for markup only when it looks like markup, and plain text is quicker to lay out.
    if (!Contains(text, "<") && !Contains(text, "&lt;"))
        return std::string(text);

    std::string markup = "<span>";
    for (size_t at = 0; at < text.size(); ++at) {
        // Only the text up to the next ">" is tried as a tag. In "1 < 2 <b>x</b>" the first try is
        // " 2 <b", which is unknown, so just that "<" is escaped and the scan goes on to find the
        // real tag.
        const size_t end = text[at] == '<' ? text.find('>', at) : text.npos;
        const auto tag = end == text.npos ? std::nullopt : TranslateTag(text.substr(at + 1, end - at - 1));
        if (tag) {
            markup += *tag;
            at = end;
        } else if (text[at] == '<')
            markup += "&lt;";
        else if (text[at] == '&')
            markup += "&amp;";
        else if (text[at] == '\n')
            markup += "<br>";
        else
            markup += text[at];
    }
    return markup;
}

std::string WordsOfLabelMarkup(std::string_view markup)
{
    if (!markup.starts_with('<'))
        return std::string(markup);

    std::string words;
    bool inTag = false;
    for (const char letter : Replace(markup, "<br>", "\n")) {
        // The flag is set before the letter is tested and cleared after it, so both brackets of a
        // tag are dropped, while a ">" outside a tag stays.
        inTag |= letter == '<';
        if (!inTag)
            words += letter;
        inTag &= letter != '>';
    }
    // "&amp;" must come last: "&amp;lt;" stands for the written text "&lt;", and the other order
    // would make it "<".
    return Replace(Replace(words, "&lt;", "<"), "&amp;", "&");
}

} // namespace engine
