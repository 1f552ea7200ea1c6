/*
 * Turns placeholder texts into the voice of the story or of a popup, words relationship types, and
 * offers small helpers for names, dates, random draws and colours. StoryText and PopupText both
 * end in ConvertRawTextForStorylineOrPopup, which fills in the person before it turns the
 * perspective, because the name step writes perspective placeholders of its own. That step asks
 * Instance for the wording of the relation, which falls back on SplitCamelCase for regular kinds.
 * Nothing is kept here between calls but constant tables.
 */
#include "scripts/foundation/tovrenna_utilities.h"

#include "engine/core/clock.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/ui/window.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"
#include "scripts/foundation/pronoun_service.h"

#include <cctype>
#include <charconv>
#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {

TovrennaUtilities TovrennaUtilities::Instance;

namespace {

// Rows are unpacked by position, and all three fields share a type: swapping story and popup would
// still compile and give each text the other voice.
struct Perspective {
    std::string_view placeholder, story, popup;
};

// A possessive subject ("$_You_I’s phone") reads "Your"/"My": the bare pronoun would show "You’s phone" and "I’s
// phone", a slip of the shown texts put right here, so these two are turned before "$_You_I" and "$_you_I".
constexpr Perspective Perspectives[] = {
    {"$_You_I’s", "My", "Your"}, {"$_you_I’s", "my", "your"},
    {"$_You_I", "I", "You"},     {"$_you_I", "I", "you"},
    {"$_Your_My", "My", "Your"}, {"$_your_my", "my", "your"},
    {"$_are_am", "am", "are"},   {"$_yourself_myself", "myself", "yourself"},
    {"$_you_me", "me", "you"},   {"$_you_we", "we", "you"},
    {"$_You_We", "We", "You"},   {"$_were_was", "was", "were"},
};

// A stranger goes by name alone, anybody else as "my sister, Mia".
std::string FillName(std::string_view text, const TextSubject& person)
{
    if (person.relation != RelationshipType::Stranger) {
        // A name that opens the text needs the capital form. The owner goes in as a placeholder
        // because the voice is not known here: "$_NAME called" becomes "$_Your_My sister, Mia
        // called".
        const std::string owner = text.starts_with("$_NAME") ? "$_Your_My " : "$_your_my ";
        const std::string kind =
            engine::ToLower(TovrennaUtilities::Instance.GetShowCorrectRelationshipTypeString(person.relation));
        return engine::Replace(text, "$_NAME", owner + kind + ", " + person.firstName);
    }
    if (engine::Contains(text, "$_NAME"))
        return engine::Replace(text, "$_NAME", person.firstName);
    return engine::Replace(text, "$_FULLNAME", person.firstName + " " + person.lastName);
}

std::string FillPronouns(std::string text, GenderType gender)
{
    PronounService pronouns;
    // "$_him_her_self" is the reflexive: himself, herself.
    text = engine::Replace(text, "$_him_her_self", pronouns.GetPronoun_HimOrHer(gender) + "self");
    // Must come after the reflexive, which begins with the same characters: the other way round,
    // "$_him_her_self" would end as "him_self".
    text = engine::Replace(text, "$_him_her", pronouns.GetPronoun_HimOrHer(gender));
    text = engine::Replace(text, "$_his_her", pronouns.GetPronoun_HisOrHer(gender));
    text = engine::Replace(text, "$_he_she", pronouns.GetPronoun_HeOrShe(gender));
    return engine::Replace(text, "$_He_She",
                           TovrennaUtilities::CapitalizeFirstLetter(pronouns.GetPronoun_HeOrShe(gender)));
}

std::optional<int> HexDigit(char digit)
{
    int value = 0;
    // The range is exactly one character long, so "f" and "F" both give 15, while "g" or a lone
    // minus sign gives nothing.
    return std::from_chars(&digit, &digit + 1, value, 16).ec == std::errc() ? std::optional(value) : std::nullopt;
}

} // namespace

// For the story and a sister Mia, "$_NAME hugged $_you_me" passes through "$_Your_My sister, Mia
// hugged $_you_me" and ends as "My sister, Mia hugged me". With nobody given, name and pronoun
// placeholders stay in the text.
std::string TovrennaUtilities::ConvertRawTextForStorylineOrPopup(bool isForStoryline, std::string_view text,
                                                                 const TextSubject& characterToUse)
{
    std::string result(text);
    if (characterToUse.isSomebody)
        result = FillPronouns(FillName(text, characterToUse), characterToUse.gender);
    // Most lines hold no perspective to turn, and the story's draws look over whole tables of them.
    if (result.find("$_") == std::string::npos)
        return result;
    for (const auto& [placeholder, story, popup] : Perspectives)
        result = engine::Replace(result, placeholder, isForStoryline ? story : popup);
    return result;
}

std::string StoryText(std::string_view text, const TextSubject& about)
{
    return TovrennaUtilities::ConvertRawTextForStorylineOrPopup(true, text, about);
}

std::string PopupText(std::string_view text, const TextSubject& about)
{
    return TovrennaUtilities::ConvertRawTextForStorylineOrPopup(false, text, about);
}

std::string TovrennaUtilities::GetShowCorrectRelationshipTypeString(RelationshipType type)
{
    using enum RelationshipType;
    // Holds the kinds that the splitting below would word differently: HalfSister would come out
    // as "Half Sister", without its hyphen. The map is built on the first call and reused.
    static const engine::OrderedMap<RelationshipType, const char*> irregular = {
        {GreatAunt, "Grandaunt"},
        {GreatUncle, "Granduncle"},
        {HalfSister, "Half-Sister"},
        {HalfBrother, "Half-Brother"},
        {NieceInLaw, "Niece-In-Law"},
        {NephewInLaw, "Nephew-In-Law"},
        {GreatGreatNiece, "Great-Grandniece"},
        {GreatGreatNephew, "Great-Grandnephew"},
        {GreatGranddaughter, "Great-Granddaughter"},
        {GreatGranddaughterInLaw, "Great-Granddaughter-In-Law"},
        {GreatGrandmother, "Great-Grandmother"},
        {GreatGrandfather, "Great-Grandfather"},
        {DaughterInLaw, "Daughter-In-Law"},
        {BrotherInLaw, "Brother-In-Law"},
        {SisterInLaw, "Sister-In-Law"},
        {SonInLaw, "Son-In-Law"},
        {GreatGrandson, "Great-Grandson"},
        {GreatGrandsonInLaw, "Great-Grandson-In-Law"},
        {GirlfriendOfBrother, "Girlfriend of Brother"},
        {BoyfriendOfSister, "Boyfriend of Sister"},
        {ExGirlfriend, "Ex-Girlfriend"},
        {ExBoyfriend, "Ex-Boyfriend"},
        {ExFiance, "Ex-Fiance"},
        {ExFiancee, "Ex-Fiancee"},
        {ExWife, "Ex-Wife"},
        {ExHusband, "Ex-Husband"},
        {ExFriend, "Ex-Friend"},
        {ActorProductionTeam, "Crew Member"},
        {ActorDirector, "Director"},
        {ActorAgentManager, "Acting Agent"},
        {MusicianBandMember, "Band Member"},
    };
    if (const auto* text = irregular.Find(type))
        return *text;
    // A number that names no kind, as a damaged save may hold, shows as that number rather than as nothing.
    const std::string_view name = engine::NameOf(type);
    return name.empty() ? std::to_string(static_cast<int>(type)) : SplitCamelCase(name);
}

std::string TovrennaUtilities::ParentsWord(const std::vector<RelationshipType>& living)
{
    std::vector<RelationshipType> parents;
    Relations relations;
    std::ranges::copy_if(living, std::back_inserter(parents),
                         [&](RelationshipType kind) { return relations.IsCharacter_MyParent(kind); });
    // No living parent reads "parents", just as two do. Otherwise the first parent in the order of
    // the list gives the word, in small letters for use inside a sentence.
    return parents.empty() || parents.size() == 2 ? "parents" : engine::ToLower(engine::NameOf(parents.front()));
}

// A space before every capital A to Z that follows a small a to z, as the pattern "(?<=[a-z])([A-Z])" would put one:
// a walk over the bytes needs no regular expression, and leaves the bytes of other scripts as they are.
std::string TovrennaUtilities::SplitCamelCase(std::string_view input)
{
    std::string words;
    char previous = 0;
    for (const char letter : input) {
        if (previous >= 'a' && previous <= 'z' && letter >= 'A' && letter <= 'Z')
            words += ' ';
        // Keeps the letter for the next comparison, then appends it. A run of capitals stays
        // together, as a capital is no small letter: "GoToABC" gives "Go To ABC".
        words += previous = letter;
    }
    return engine::Trim(words);
}

std::string TovrennaUtilities::CapitalizeFirstLetter(std::string_view input)
{
    // Everything is lowered first, so capitals beyond the first letter of a word are lost: "TV
    // set" gives "Tv Set".
    std::vector<std::string> words = engine::Split(engine::ToLower(input), " ");
    for (std::string& word : words)
        word = engine::Capitalize(word);
    return engine::Join(words, " ");
}

// With placeholder "X", label "my mother" and name "Mary", "Ask X now" matches at 4 and goes on
// from 5; the rest, " now", earns the comma, giving "Ask my mother, Mary, now".
std::string TovrennaUtilities::NameAfterLabel(std::string_view text, std::string_view placeholder,
                                              std::string_view label, std::string_view name)
{
    const std::string named = fmt::format("{}, {}", label, name);
    std::string result;
    for (size_t from = 0;;) {
        // An empty placeholder would match at every position without moving forward, and the loop
        // would never end; it counts as not found, and the text comes back whole.
        const size_t at = placeholder.empty() ? std::string_view::npos : text.find(placeholder, from);
        if (at == std::string_view::npos) {
            result += text.substr(from);
            return result;
        }
        result += text.substr(from, at - from);
        result += named;
        // The search goes on in the original text, so a name that happens to contain the
        // placeholder is not filled in again.
        from = at + placeholder.size();
        // A word after the name goes on with the sentence; a stop, a comma or the end closes it already.
        const std::string_view rest = text.substr(from);
        // The cast is needed because std::isalnum is undefined for negative values, which bytes
        // beyond ASCII can be where char is signed.
        if (rest.size() > 1 && rest[0] == ' ' && std::isalnum(static_cast<unsigned char>(rest[1])))
            result += ',';
    }
}

std::string TovrennaUtilities::RemoveSpacesString(std::string_view input)
{
    return engine::Replace(input, " ", "");
}

bool TovrennaUtilities::StartsWithVowel(std::string_view input)
{
    // Empty text is turned away first, so the lookup gets one character. The letter decides, not
    // the sound: "hour" gives false.
    return !input.empty() && engine::Contains("aeiouAEIOU", input.substr(0, 1));
}

std::string TovrennaUtilities::GetAgeString(int age)
{
    return std::to_string(age) + (age == 1 ? " year" : " years");
}

std::string TovrennaUtilities::GetCurrentDate()
{
    // One reading serves all five fields, so date and time cannot fall on different sides of
    // midnight.
    const engine::DateTime now = engine::Clock::Now();
    return fmt::format("{:02}-{:02}-{:04} {:02}:{:02}", now.Day(), now.Month(), now.Year(), now.Hour(), now.Minute());
}

std::pair<std::string, std::string> TovrennaUtilities::GenerateRandomBirthDateAndZodiacSign()
{
    static constexpr const char* Months[] = {"January", "February", "March",     "April",   "May",      "June",
                                             "July",    "August",   "September", "October", "November", "December"};
    // The upper bound is left out, as with the 13 for twelve months: days run from 1 to 29, with
    // February 29 possible.
    const int day = SharedRandom().Next(1, 30);
    const int month = SharedRandom().Next(1, 13);
    return {fmt::format("{} {}", Months[month - 1], day), GetZodiacSignFromDateString(month, day)};
}

std::string TovrennaUtilities::GetZodiacSignFromDateString(int month, int day)
{
    // The sign that ends in each month, and its last day.
    static constexpr std::pair<const char*, int> Signs[] = {
        {"Capricorn", 20}, {"Aquarius", 19}, {"Pisces", 20}, {"Aries", 20}, {"Taurus", 21},  {"Gemini", 22},
        {"Cancer", 22},    {"Leo", 23},      {"Virgo", 23},  {"Libra", 23}, {"Scorpio", 22}, {"Sagittarius", 21}};
    // Keeps the table index in range. The day is not checked: any day past the month's last one
    // gives the next sign.
    if (month < 1 || month > 12) {
        engine::Log("Your zodiac sign was not found! Please try again!");
        return "Capricorn";
    }
    const auto& [sign, lastDay] = Signs[month - 1];
    // March 20 is still Pisces, March 21 takes the next row, Aries. The remainder wraps December
    // round: 12 % 12 is 0, so December 25 gives Capricorn.
    const std::string found = day <= lastDay ? sign : Signs[month % 12].first;
    engine::Log("Your zodiac sign is " + found);
    return found;
}

float TovrennaUtilities::NextFloat(float min, float max)
{
    return ProbabilityAndRandomizerService().GetRandomizedFloatBetweenTwoFloats(min, max);
}

float TovrennaUtilities::GetRandomNumber_Float(float minimum, float maximum)
{
    // Scales the draw to the range: 0.25 between 2 and 4 gives 2.5.
    return minimum + (maximum - minimum) * static_cast<float>(SharedRandom().NextDouble());
}

int TovrennaUtilities::ValueIgnoringCase(const engine::EnumInfo& info, std::string_view name)
{
    // The exact spelling goes first, so names that differ only in case stay apart; after that the
    // first match in member order wins.
    if (const auto exact = info.ValueOf(name))
        return *exact;
    const std::string wanted = engine::ToLower(name);
    for (const auto& member : info.Members())
        if (engine::ToLower(member.name) == wanted)
            return member.value;
    throw std::invalid_argument(fmt::format("no value is named \"{}\"", name));
}

engine::Color TovrennaUtilities::ColorFromHex(std::string_view hex)
{
    constexpr engine::Color White{1, 1, 1};
    if (hex.starts_with('#'))
        hex.remove_prefix(1);
    // The lengths let through keep both digit reads below inside the text, and the channel index
    // at most 3.
    if (!engine::IsOneOf(engine::Count(hex), {3, 4, 6, 8}))
        return White;

    // Short forms have one digit for each channel, which then serves as both high and low: "F80"
    // reads as "FF8800", since 15 * 16 + 15 is 255.
    const size_t width = hex.size() > 4 ? 2 : 1;
    // Alpha starts at 1 and stays there when the text has no digits for it.
    float channels[] = {1, 1, 1, 1};
    for (size_t at = 0; at < hex.size(); at += width) {
        const auto high = HexDigit(hex[at]);
        const auto low = HexDigit(hex[at + width - 1]);
        if (!high || !low)
            return White;
        channels[at / width] = (*high * 16 + *low) / 255.f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

Routine TovrennaUtilities::DelayActionCoroutine(Action action, float waitTime)
{
    // The action is taken by value, so the coroutine keeps its own copy across the wait, when the
    // caller may have returned. An empty action just waits.
    co_await engine::Seconds(waitTime);
    if (action)
        action();
}

void TovrennaUtilities::RefreshLayoutGroupsImmediateAndRecursive(engine::Object&)
{
    // Settle takes no object, so one call after several changes covers them together.
    engine::Window::Settle();
}

} // namespace TOVRENNA_FILES::Scripts
