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

// Offers a boost in a yes-or-no dialog. The character who is given pays, and gains. Each boost names which of the
// stage's figures it poses.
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

// A boost whose stage poses both figures, the player's and the other's.
class InteractionStatBoost : public StatBoostOffer, public InteractionGestures {
protected:
    explicit InteractionStatBoost(const StatBoost& boost) : StatBoostOffer(boost) {}
};

// The doctor's boost, a pint, tequila shots, a slice of pizza and a book at the library, which nothing offers; the two
// gym offers, which nothing offers either; and the holiday.
class InteractionDoctorIncreaseHealth final : public InteractionStatBoost {
public:
    InteractionDoctorIncreaseHealth();
};

class InteractionDrinkBeer final : public InteractionStatBoost {
public:
    InteractionDrinkBeer();
};

class InteractionDrinkTequila final : public InteractionStatBoost {
public:
    InteractionDrinkTequila();
};

class InteractionEatPizza final : public InteractionStatBoost {
public:
    InteractionEatPizza();
};

class InteractionVisitLibrary final : public InteractionStatBoost {
public:
    InteractionVisitLibrary();
};

class InteractionGymLiftWeights final : public InteractionStatBoost {
public:
    InteractionGymLiftWeights();
};

class InteractionGymRunTreadmill final : public InteractionStatBoost {
public:
    InteractionGymRunTreadmill();
};

// A trip of the player's alone: its stage poses the player's figure and asks nobody else.
class InteractionTravelHoliday final : public StatBoostOffer, public PlayerFigureGestures {
public:
    InteractionTravelHoliday();
};

} // namespace TOVRENNA_FILES::Scripts
