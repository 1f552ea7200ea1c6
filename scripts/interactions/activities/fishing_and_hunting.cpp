#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/interactions/catalogue/activity_entries.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/popups/queues_dispatcher.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum CharacterStatsDataType;

// The quarry and the chance are for show: each trip has one ending.
struct Trip {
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

const Trip Fishing{
    .entry = InteractionsConstantDataTravel::InteractionFishing,
    .scenario = StageScenarios::InteractionFishing,
    .prospect = "You have a chance to catch a big fish.",
    .button = "Start Fishing",
    .quarry = {"Catch:", "Cod, Salmon, Other"},
    .chance = 65,
    .draws = {{Happiness, -1, -2}, {Willpower, 0, 1}, {Craziness, 0, 1}},
    .endingTitle = "No Catch",
    .endingText = "You you couldn't catch anything!",
};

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

class InteractionTrip : public BaseInteractionWithCharacter, public PlayerFigureGestures {
protected:
    explicit InteractionTrip(const Trip& trip) : trip(trip) {}

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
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

private:
    void ExecuteButtonOne()
    {
        PlayCutscene({.type = trip.entry.Type,
                      .title = trip.entry.Title,
                      .icon = trip.entry.IconImg,
                      .scenario = trip.scenario,
                      .with = Player(),
                      .playerGesture = {BodyGestureType::Fishing},
                      .isTwoButtonPopup = trip.entry.Type == InteractionType::Travel_Hunting},
                     [self = Ref(this)] { self->ExecuteActionResult(); });
    }

    // The trip's one ending, which reads nothing of the object.
    virtual void ExecuteActionResult() const = 0;

protected:
    static void EndTrip(const Trip& trip)
    {
        ChangeStats(Player(), trip.draws);
        QueuesDispatcher::EnqueueSupportPopupQueue(
            SupportPopup::Create(PopupType::InfoPopup, trip.entry.IconImg, trip.endingTitle, trip.endingText));
    }

private:
    const Trip& trip;
};

class InteractionFishing : public InteractionTrip {
public:
    InteractionFishing() : InteractionTrip(Fishing) {}

private:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& player) override
    {
        engine::Log("InteractionFishing");
        const Ref<InventoryData> inventory = Player()->CharacterInventoryData();
        bool hasRod = false;
        for (const auto& item : inventory ? inventory->InventoryItemsData() : std::vector<Ref<InventoryItemData>>{}) {
            engine::Log("item: " + item->Title());
            hasRod |= engine::Contains(item->Title(), "Fishing Rod");
        }
        if (!hasRod)
            return Refuse("Fishing Rod Required", "You need to purchase a fishing rod for this.");
        InteractionTrip::ExecuteInteractionWith(player);
    }

    void ExecuteActionResult() const override { EndTrip(Fishing); }

public:
    void CompleteAndResultInteraction() override {}
};

class InteractionHunting : public InteractionTrip {
public:
    InteractionHunting() : InteractionTrip(Hunting) {}
    void CompleteAndResultInteraction() override {}

private:
    void ExecuteActionResult() const override { EndTrip(Hunting); }
};

const InteractionRows rows(InteractionMenu::Travel, {{InteractionType::Travel_Fishing, Start<InteractionFishing>},
                                                     {InteractionType::Travel_Hunting, Start<InteractionHunting>}});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
