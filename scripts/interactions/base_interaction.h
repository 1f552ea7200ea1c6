#pragma once

#include "scripts/interactions/interaction_steps.h"
#include "scripts/popups/choice/main_choice_popup.h"
#include "scripts/stage/action_studio_animated.h"

namespace TOVRENNA_FILES::Scripts {

// An interaction that waits for the option popup.
class IActionContinuable {
public:
    virtual void ContinueInteraction(const ChosenOption& option) = 0;

protected:
    ~IActionContinuable() = default;
};

// What the player watches while an action plays out. Name only the members that matter, in this order.
struct Cutscene {
    InteractionType type = InteractionType::None;
    std::string title;
    std::string text;
    std::string icon;
    std::string scenario;

    // Who stands beside the player.
    Ref<TovrennaCharacter> with;
    Ref<PetCharacter> pet;

    Gesture playerGesture;
    Gesture npcGesture;
    float seconds = 3;
};

// One action in progress, made with New and never reused. It lives as long as a popup or a callback holds it, so a
// callback captures `self = Ref(this)` and never a bare `this`.
class BaseInteraction : public engine::Counted,
                        public InteractionSteps,
                        public IActionStudioAnimatedMainCharacter,
                        public IActionStudioAnimatedNPC {
public:
    // Play the gestures of the cutscene.
    void ProcessActionStudioAnimationMainPlayerCharacter(PlayerCharacter& player) override;
    void ProcessActionStudioAnimationNPC(NPCCharacter& npc) override;

    Gesture PlayerGesture() const { return playerGesture; }
    Gesture NpcGesture() const { return npcGesture; }

protected:
    // For a stage that shows the interaction without its cutscene.
    void Pose(Gesture player) { playerGesture = player; }
    void PoseNPC(Gesture npc) { npcGesture = npc; }

    // The result runs as the cutscene hides, and the popup that it queues is shown next.
    void PlayCutscene(const Cutscene& cutscene, Action result);

    // The same popup, not yet shown, for a cutscene that needs answers.
    Ref<CutscenePopup> MakeCutscene(const Cutscene& cutscene, Action result);

private:
    Gesture playerGesture;
    Gesture npcGesture;
};

// An action on another person, or on the player's own life.
class BaseInteractionWithCharacter : public BaseInteraction {
public:
    // The character is the other person, or else the player.
    virtual void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) = 0;

    // Applies the outcome. An action that ends in a dialog of its own has nothing to do here.
    virtual void CompleteAndResultInteraction() {}

    // Turns the word "relationship" into "mother, Mary". A stranger or a teacher goes by the bare name, without "my".
    static std::string ProcessReadyTextWithRelationshipTypeAndName(const Ref<TovrennaCharacter>& character,
                                                                   std::string_view text);

protected:
    using BaseInteraction::PlayCutscene;

    // With CompleteAndResultInteraction as its result.
    void PlayCutscene(const Cutscene& cutscene);
};

// An action that opens the option popup, and goes on in ContinueInteraction unless the player leaves it.
class InteractionWithOptions : public BaseInteractionWithCharacter, public IActionContinuable {
protected:
    void OfferOptions(InteractionType type, const Ref<TovrennaCharacter>& person = {});

    const ChosenOption& Chosen() const { return chosen; }

    // Pay, unless the parents do.
    bool PayForOption() const { return chosen.paidByParents || Pay(chosen.price); }

private:
    ChosenOption chosen;
};

class BaseInteractionWithPet : public BaseInteraction {
public:
    virtual void ExecuteInteractionWith(const Ref<PetCharacter>& pet) = 0;
};

} // namespace TOVRENNA_FILES::Scripts
