#include "scripts/interactions/activities/paid_activity.h"

#include "engine/core/text.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/probability_and_randomizer_service.h"

namespace TOVRENNA_FILES::Scripts {

PaidActivity::PaidActivity(const Staging& staging) : staging(staging)
{
    Pose(staging.playerGesture);
}

void PaidActivity::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    OfferOptions(staging.entry.Type);
}

void PaidActivity::ContinueInteraction(const ChosenOption&)
{
    if (DoneTooOften(staging.entry.Type) || !PayForOption())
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
    RecordAction(staging.entry.Type);
    InteractionResult result = Outcome();
    result.icon = staging.entry.IconImg;
    Finish(result);
}

std::string PaidActivity::PriceText() const
{
    return engine::FormatMoney(Player()->Currency(), Chosen().price);
}

InteractionResult PaidActivity::Receipt() const
{
    return {.title = Chosen().name, .text = fmt::format("$_You_I've done {} for {}!", Chosen().name, PriceText())};
}

InteractionResult PaidActivity::Tale(std::string_view opening, const engine::TextTable& titles,
                                     const engine::TextTable& texts) const
{
    return {.title = SharedRandom().Pick(titles),
            .text = engine::Replace(opening, "{}", engine::ToLower(Chosen().name)) + " " + SharedRandom().Pick(texts)};
}

} // namespace TOVRENNA_FILES::Scripts
