/*
 * Runs the fishing and hunting trips from two constant descriptions. The rows at the end tie each
 * menu type to its class; the trip then shows an offer, whose first button plays the cutscene,
 * whose callback calls the class's ExecuteActionResult. That ends in EndTrip, which changes the
 * player's stats and queues an info popup. Fishing puts one test before the offer: the player must
 * own a rod.
 */
#include "scripts/interactions/activities/fishing_and_hunting.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/interactions/catalogue/activity_entries.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/popups/queues_dispatcher.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {

// The quarry and the chance are for show: each trip has one ending.
struct FishingOrHuntingTrip {
    // A reference, as is the Trip that InteractionTrip keeps, so both the entry and the
    // description must outlive every trip made from them. The two descriptions below are namespace
    // constants for that reason.
    const CatalogueEntry& entry;
    const char* scenario;
    const char* prospect;
    const char* button;
    PopupLine quarry;
    double chance;
    std::vector<StatDraw> draws;
    const char* endingTitle;
    const char* endingText;
};

namespace {

using enum CharacterStatsDataType;
using Trip = FishingOrHuntingTrip;

const Trip Fishing{
    .entry = InteractionsConstantDataTravel::InteractionFishing,
    .scenario = StageScenarios::InteractionFishing,
    .prospect = "You have a chance to catch a big fish.",
    .button = "Start Fishing",
    .quarry = {"Catch:", "Cod, Salmon, Other"},
    .chance = 65,
    .draws = {{Happiness, -1, -2}, {Willpower, 0, 1}, {Craziness, 0, 1}},
    .endingTitle = "No Catch",
    // A slip in a shown text put right: the line came to us with its first word doubled ("You you").
    .endingText = "You couldn't catch anything!",
};

// With no draws named, the list is empty, and EndTrip asks ChangeStats for no change.
const Trip Hunting{
    .entry = InteractionsConstantDataTravel::InteractionHunting,
    .scenario = StageScenarios::InteractionHunting,
    .prospect = "You have a chance to shoot a deer.",
    .button = "Hunt",
    .quarry = {"Animals:", "Deer, Boar, Other"},
    .chance = 35,
    .endingTitle = "DEER",
    .endingText = "You have shot a DEER!",
};

} // namespace

InteractionTrip::InteractionTrip(const Trip& trip) : trip(trip)
{
    Pose({BodyGestureType::Fishing, false});
}

void InteractionTrip::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    // The button's action holds a Ref to this trip, which keeps it alive while the popup waits for
    // the player's answer. Cancel is given no action, so it starts neither the cutscene nor the
    // ending.
    const auto offer = MainPopup::Create(
        {.scene = ActivityInteractionSceneType::Fishing,
         .theme = "Travel",
         .title = trip.entry.Title,
         .text = trip.prospect,
         .icon = trip.entry.IconImg,
         .scenario = trip.scenario},
        {{.label = trip.button, .run = [self = Ref(this)] { self->ExecuteButtonOne(); }}, {.label = "Cancel"}});
    offer->SetPriorityLevelType(PopupPriorityLevelType::High);
    offer->SetTextLines({trip.quarry});
    offer->SetProgressBars({{.title = "Chance", .value = trip.chance}});
    offer->Show();
}

void InteractionTrip::ExecuteButtonOne()
{
    // One call serves both trips: the entry's type alone decides the two-button form, which is
    // true for hunting and false for fishing. The callback again holds a Ref, so the trip lasts
    // until its ending has run.
    PlayCutscene({.type = trip.entry.Type,
                  .title = trip.entry.Title,
                  .icon = trip.entry.IconImg,
                  .scenario = trip.scenario,
                  .with = Player(),
                  .playerGesture = {BodyGestureType::Fishing},
                  .isTwoButtonPopup = trip.entry.Type == InteractionType::Travel_Hunting},
                 [self = Ref(this)] { self->ExecuteActionResult(); });
}

void InteractionTrip::EndTrip(const Trip& trip)
{
    ChangeStats(Player(), trip.draws);
    QueuesDispatcher::EnqueueSupportPopupQueue(
        SupportPopup::Create(PopupType::InfoPopup, trip.entry.IconImg, trip.endingTitle, trip.endingText));
}

InteractionFishing::InteractionFishing() : InteractionTrip(Fishing) {}

void InteractionFishing::ExecuteInteractionWith(const Ref<TovrennaCharacter>& player)
{
    engine::Log("InteractionFishing");
    const Ref<InventoryData> inventory = Player()->CharacterInventoryData();
    bool hasRod = false;
    // A missing inventory is walked as an empty list, so it leads to the refusal below instead of
    // a null access.
    for (const auto& item : inventory ? inventory->InventoryItemsData() : std::vector<Ref<InventoryItemData>>{}) {
        engine::Log("item: " + item->Title());
        // Matches part of a title, so "Old Fishing Rod" would count too. The |= keeps an earlier
        // match when later items fail the test, and the loop runs on so that each title is logged.
        hasRod |= engine::Contains(item->Title(), "Fishing Rod");
    }
    if (!hasRod)
        return Refuse("Fishing Rod Required", "You need to purchase a fishing rod for this.");
    InteractionTrip::ExecuteInteractionWith(player);
}

void InteractionFishing::ExecuteActionResult() const
{
    EndTrip(Fishing);
}

InteractionHunting::InteractionHunting() : InteractionTrip(Hunting) {}

void InteractionHunting::ExecuteActionResult() const
{
    EndTrip(Hunting);
}

namespace {

// Nothing here calls on this object; constructing it is what hands over the two types with their
// Start functions.
const InteractionRows rows(InteractionMenu::Travel, {{InteractionType::Travel_Fishing, Start<InteractionFishing>},
                                                     {InteractionType::Travel_Hunting, Start<InteractionHunting>}});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
