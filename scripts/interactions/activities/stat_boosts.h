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

// Offers a boost in a yes-or-no dialog. The character who is given pays, and gains. Only the holiday, which has a
// cutscene, poses a figure on the stage.
class StatBoostOffer : public BaseInteractionWithCharacter {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;

    // Everything is done by the dialog's answers.
    void CompleteAndResultInteraction() override {}

protected:
    explicit StatBoostOffer(const StatBoost& boost) : boost(boost) { Pose(boost.gesture); }

private:
    struct Run;

    void Yes(const Run& run) const;
    static void No(const Run& run);

    const StatBoost& boost;
};

// The doctor's boost, a pint, tequila shots, a slice of pizza and a book at the library, which nothing offers; the two
// gym offers, which nothing offers either; and the holiday.
class InteractionDoctorIncreaseHealth final : public StatBoostOffer {
public:
    InteractionDoctorIncreaseHealth();
};

class InteractionDrinkBeer final : public StatBoostOffer {
public:
    InteractionDrinkBeer();
};

class InteractionDrinkTequila final : public StatBoostOffer {
public:
    InteractionDrinkTequila();
};

class InteractionEatPizza final : public StatBoostOffer {
public:
    InteractionEatPizza();
};

class InteractionVisitLibrary final : public StatBoostOffer {
public:
    InteractionVisitLibrary();
};

class InteractionGymLiftWeights final : public StatBoostOffer {
public:
    InteractionGymLiftWeights();
};

class InteractionGymRunTreadmill final : public StatBoostOffer {
public:
    InteractionGymRunTreadmill();
};

// A trip of the player's alone: its stage poses the player's figure and asks nobody else.
class InteractionTravelHoliday final : public StatBoostOffer, public PlayerFigureGestures {
public:
    InteractionTravelHoliday();
};

} // namespace TOVRENNA_FILES::Scripts
