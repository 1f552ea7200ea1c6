#pragma once

#include "scripts/interactions/base_interaction.h"

namespace TOVRENNA_FILES::Scripts {

// A small treat at a drawn price. It has no options, no yearly limit and no cutscene.
struct StatBoost {
    // The message has "{}" for the price.
    struct {
        const char* title;
        const char* message;
        const char* icon;
    } offer;
    int leastPrice;
    int mostPrice;

    // The first two have a bar.
    std::vector<StatDraw> gains;

    // Either icon is the offer's unless it is given.
    struct {
        const char* title;
        const char* text;
        const char* icon = nullptr;
    } result;
    struct {
        const char* line;
        const char* icon = nullptr;
    } story;

    bool buildsMuscle = false;
    bool checksAchievements = false;

    // The life is saved as soon as the stats have risen, before the result is shown.
    bool savesOnGain = false;

    // What the player does on a stage that shows the boost.
    Gesture gesture;
};

extern const StatBoost InteractionDoctorIncreaseHealth, InteractionDrinkBeer, InteractionDrinkTequila,
    InteractionEatPizza, InteractionVisitLibrary, InteractionGymLiftWeights, InteractionGymRunTreadmill,
    InteractionTravelHoliday;

// Offers a boost in a yes-or-no dialog. The character who is given pays, and gains.
class InteractionStatBoost : public BaseInteractionWithCharacter {
public:
    explicit InteractionStatBoost(const StatBoost& boost) : boost(boost) { Pose(boost.gesture); }

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;

private:
    void Accept(const Ref<TovrennaCharacter>& character, int price, const std::vector<StatDraw>& gains);

    const StatBoost& boost;

public:
    void CompleteAndResultInteraction() override {}
};

} // namespace TOVRENNA_FILES::Scripts
