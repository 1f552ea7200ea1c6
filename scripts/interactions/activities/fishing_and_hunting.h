#pragma once

#include "scripts/interactions/base_interaction.h"

namespace TOVRENNA_FILES::Scripts {

struct FishingOrHuntingTrip;

// A day out with a line or a rifle: an offer with its chance, then the trip's cutscene and its one ending. A fresh
// trip already holds the player's pose, Fishing, untimed, for the stage that shows the offer's scene.
class InteractionTrip : public BaseInteractionWithCharacter, public PlayerFigureGestures {
protected:
    explicit InteractionTrip(const FishingOrHuntingTrip& trip);

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;

    static void EndTrip(const FishingOrHuntingTrip& trip);

private:
    void ExecuteButtonOne();

    // The trip's one ending, which reads nothing of the object.
    virtual void ExecuteActionResult() const = 0;

    const FishingOrHuntingTrip& trip;
};

class InteractionFishing : public InteractionTrip {
public:
    InteractionFishing();
    void CompleteAndResultInteraction() override {}

private:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& player) override;
    void ExecuteActionResult() const override;
};

class InteractionHunting : public InteractionTrip {
public:
    InteractionHunting();
    void CompleteAndResultInteraction() override {}

private:
    void ExecuteActionResult() const override;
};

} // namespace TOVRENNA_FILES::Scripts
