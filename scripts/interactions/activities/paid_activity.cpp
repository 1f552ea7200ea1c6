#include "scripts/interactions/activities/paid_activity.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/life/lines_of_life.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/probability_and_randomizer_service.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum InteractionType;

// Where the log does not follow the rule: the activity goes unnamed when it opens, or by another label once chosen.
struct LogQuirk {
    InteractionType type;
    const char* label = nullptr;
    bool isNamedInFull = false;
    bool isSilentAtStart = false;
};

constexpr LogQuirk LogQuirks[] = {
    {.type = Leisure_Nightclub, .label = "NightClub", .isSilentAtStart = true},
    {.type = SelfDevelopment_Meditate, .isSilentAtStart = true},
    {.type = Healthcare_CureAddiction, .isNamedInFull = true},
    {.type = SelfDevelopment_ActingLessons, .isNamedInFull = true},
    {.type = SelfDevelopment_MusicLessons, .isNamedInFull = true},
    {.type = SportClub_Soccer, .isNamedInFull = true},
    {.type = SportClub_AmericanFootball, .isNamedInFull = true},
    {.type = SportClub_Basketball, .isNamedInFull = true},
    {.type = SportClub_Baseball, .isNamedInFull = true},
    {.type = SportClub_Hockey, .isNamedInFull = true},
};

const LogQuirk* QuirkOf(InteractionType type)
{
    const auto* quirk = std::ranges::find(LogQuirks, type, &LogQuirk::type);
    return quirk == std::end(LogQuirks) ? nullptr : quirk;
}

constexpr std::string_view ClassPrefix = "Interaction";

} // namespace

PaidActivity::PaidActivity(const Staging& staging) : staging(staging)
{
    Pose(staging.playerGesture);
}

std::string PaidActivity::ClassName() const
{
    const std::string_view type = engine::NameOf(staging.entry.Type);
    return std::string(ClassPrefix) + std::string(type.substr(type.find('_') + 1));
}

std::string PaidActivity::Label() const
{
    const LogQuirk* quirk = QuirkOf(staging.entry.Type);
    if (quirk && quirk->label)
        return quirk->label;
    const std::string name = ClassName();
    return quirk && quirk->isNamedInFull ? name : name.substr(ClassPrefix.size());
}

void PaidActivity::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    if (const LogQuirk* quirk = QuirkOf(staging.entry.Type); !quirk || !quirk->isSilentAtStart)
        engine::Log(ClassName());
    OfferOptions(staging.entry.Type);
}

// Both roads log the id as it came, before it is read: an id that names no option is logged and goes no further.
void PaidActivity::ContinueInteraction(const std::string& id)
{
    engine::Log("ContinueInteraction " + Label());
    engine::Log("id: " + id);
    GoOn(id, true);
}

void PaidActivity::ContinueInteractionParentsAllowed(const std::string& id)
{
    engine::Log("ContinueInteractionParentsAllowed " + ClassName());
    engine::Log("id: " + id);
    GoOn(id, false);
}

void PaidActivity::GoOn(const std::string& id, bool isPaid)
{
    const std::optional<ChosenOption> option = OptionOf(id);
    if (!option)
        return;
    _idOfContent = id;
    _indexOfContent = option->index;
    if (DoneTooOften(staging.entry.Type) || (isPaid && !PayForOption()))
        return;
    PlayCutscene({.type = staging.entry.Type,
                  .title = staging.entry.Title,
                  .icon = staging.entry.IconImg,
                  .scenario = staging.scenario,
                  .playerGesture = staging.playerGesture,
                  .npcGesture = staging.npcGesture});
}

void PaidActivity::CompleteAndResultInteraction()
{
    const bool isRecordedAfter = IsRecordedAfterOutcome();
    if (!isRecordedAfter)
        RecordAction(staging.entry.Type);
    InteractionResult result = Outcome();
    if (isRecordedAfter)
        RecordAction(staging.entry.Type);
    result.icon = staging.entry.IconImg;
    Finish(result);
}

std::string PaidActivity::PriceText() const
{
    return engine::FormatMoney(Player()->Currency(), Chosen().price);
}

InteractionResult PaidActivity::Receipt() const
{
    // Written out for the popup and for the story, with no placeholder to turn.
    return {.title = Chosen().name,
            .text = fmt::format("You've done {} for {}!", Chosen().name, PriceText()),
            .story = fmt::format("I've done {} for {}!", Chosen().name, PriceText())};
}

InteractionResult PaidActivity::Tale(std::string_view opening, const engine::TextTable& titles,
                                     const engine::TextTable& texts) const
{
    // The option is told in lower case, and "a" before it becomes "an" before a vowel: an action movie. The openings
    // of a countable thing (a coffee, a movie, a play, a massage, a song, a dance, a book, an exercise, a meditation)
    // carry that article, a slip in a shown text put right: the bare "I watched action movie at the cinema.",
    // "I sang pop song.", "I did salsa dance.", "I read novel book.", "I did jog exercise." and "I did quick
    // meditation." lack it.
    const std::string name = engine::ToLower(Chosen().name);
    std::string told(opening);
    if (!name.empty() && std::string_view("aeiou").find(name.front()) != std::string_view::npos)
        told = engine::Replace(told, " a {}", " an {}");
    return {.title = LinesOfLife::Draw(titles),
            .text = engine::Replace(told, "{}", name) + " " + LinesOfLife::Draw(texts)};
}

} // namespace TOVRENNA_FILES::Scripts
