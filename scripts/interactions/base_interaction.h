#pragma once

#include "scripts/foundation/records/relationship_type.h"
#include "scripts/interactions/interaction_steps.h"
#include "scripts/popups/choice/main_choice_popup.h"
#include "scripts/stage/action_studio_animated.h"

#include <utility>

namespace TOVRENNA_FILES::Scripts {

// An interaction that waits for the option popup. It goes on from the id of the chosen option, its position in the
// offered list written as decimal text.
class IActionContinuable {
public:
    virtual void ContinueInteraction(const std::string& id) = 0;

    // The same option, which a child's parents have agreed to pay for. An action that takes no money goes on as ever.
    virtual void ContinueInteractionParentsAllowed(const std::string& id) { ContinueInteraction(id); }

    // What the option popup does when its button is pressed: the popup draws some of its lists afresh, so it hands
    // over the chosen row itself, with its name and price, before it continues with the row's id, on the parents'
    // road when they pay.
    void ContinueWith(const ChosenOption& option);

protected:
    ~IActionContinuable() = default;

    // The row that the id names, or nothing when the id is not a whole number or names a row that was not handed
    // over: such a call is ignored.
    std::optional<ChosenOption> OptionOf(const std::string& id) const;

    const ChosenOption& Handed() const { return handed; }

private:
    ChosenOption handed;
    bool isHanded = false;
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
    // Whether the cutscene asks the player to choose with its two buttons, rather than ending by itself.
    bool isTwoButtonPopup = false;
};

// The root under which popups hold the action in progress, whatever it acts on; it has nothing of its own. An action
// is made with New and never reused. It lives as long as a popup or a callback holds it, so a callback captures
// `self = Ref(this)` and never a bare `this`. The engine layer: records are shared by reference and live while anything
// holds them, so the dispatcher keeps no copy of the last action it started (_baseInteractionWithCharacter,
// _baseInteractionWithPet), which nothing reads; the popups and callbacks that hold it keep it.
class BaseInteraction : public engine::Counted {
public:
    // Abstract: only the bases of what acts on a person or on a pet are ever made.
    ~BaseInteraction() override = 0;
};

inline BaseInteraction::~BaseInteraction() = default;

// The gestures that an action's cutscene names for its figures, set as the cutscene is made. Every action keeps them;
// only an action that implements the stage's interfaces below is asked for them.
class CutsceneGestures {
public:
    Gesture PlayerGesture() const { return playerGesture; }
    Gesture NpcGesture() const { return npcGesture; }

protected:
    ~CutsceneGestures() = default;

    // For a stage that shows the interaction without its cutscene.
    void Pose(Gesture player) { playerGesture = player; }
    void PoseNPC(Gesture npc) { npcGesture = npc; }

    // The popup of a cutscene, not yet shown, held by the action it plays.
    Ref<CutscenePopup> MakeCutsceneOf(const Ref<BaseInteraction>& action, const Cutscene& cutscene, Action result);

    // What the cutscene popup shows; the gestures it names are the ones the stage will ask for.
    PopupContent CutsceneContent(const Cutscene& cutscene);

private:
    Gesture playerGesture;
    Gesture npcGesture;
};

// An action that the stage asks for the player's figure: it plays the player's gesture of its cutscene.
class PlayerFigureGestures : public IActionStudioAnimatedMainCharacter, public virtual CutsceneGestures {
public:
    void ProcessActionStudioAnimationMainPlayerCharacter(PlayerCharacter& player) override;

protected:
    ~PlayerFigureGestures() = default;
};

// The other figure's side of an action that the stage asks for it.
class NPCFigureGestures : public IActionStudioAnimatedNPC, public virtual CutsceneGestures {
public:
    void ProcessActionStudioAnimationNPC(NPCCharacter& npc) override;

protected:
    ~NPCFigureGestures() = default;
};

// An action that the stage asks for both figures, the player's and the other's.
class InteractionGestures : public PlayerFigureGestures, public NPCFigureGestures {
protected:
    ~InteractionGestures() = default;
};

// An action on another person, or on the player's own life. Which of the stage's interfaces it implements is its own
// to say, by deriving from PlayerFigureGestures or InteractionGestures beside this.
class BaseInteractionWithCharacter : public BaseInteraction, public InteractionSteps, public virtual CutsceneGestures {
public:
    // The character is the other person, or else the player. No transform of the asking screen comes with it: the
    // confirm dialog makes its own template, stacks it over every open view and removes it with the answer, which is
    // what our engine's view stacking does in place of a popup object placed under that screen and kept by the action
    // (popupMain2Btn, popupSupport1Btn and their kin) until it destroys it; and the stage sets its figures itself.
    virtual void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) = 0;

    // Applies the outcome. An action that ends in a dialog or a form of its own has nothing to do here, and says so
    // with an empty one, or, where nothing may ask it for one, with HasNoOutcome.
    virtual void CompleteAndResultInteraction() = 0;

    // Turns the word "relationship" into "mother, Mary", by the relation given, which callers take from the character.
    // A stranger, a teacher or a professor goes by the bare name, without "my".
    static std::string ProcessReadyTextWithRelationshipTypeAndName(RelationshipType kind,
                                                                   const Ref<TovrennaCharacter>& character,
                                                                   std::string_view text);

protected:
    // For an action whose outcome is all in its own dialogs: asking it for one is the caller's mistake, not a no-op.
    [[noreturn]] static void HasNoOutcome(std::string_view action);

    // The result runs as the cutscene hides, and the popup that it queues is shown next.
    void PlayCutscene(const Cutscene& cutscene, Action result);

    // With CompleteAndResultInteraction as its result.
    void PlayCutscene(const Cutscene& cutscene);

    // The same popup, not yet shown, for a cutscene that needs answers.
    Ref<CutscenePopup> MakeCutscene(const Cutscene& cutscene, Action result)
    {
        return MakeCutsceneOf(this, cutscene, std::move(result));
    }
};

// An action that opens the option popup, and goes on in ContinueInteraction unless the player leaves it. Which of the
// stage's figures it poses is said by the action.
class OptionsInteraction : public BaseInteractionWithCharacter, public IActionContinuable {
protected:
    void OfferOptions(InteractionType type, const Ref<TovrennaCharacter>& person = {});
    // The same with a table of its own in place of the type's.
    void OfferOptions(InteractionType type, OptionTable options, const Ref<TovrennaCharacter>& person = {});

    const ChosenOption& Chosen() const { return Handed(); }

    // Pay, unless the parents do.
    bool PayForOption() const { return Handed().paidByParents || Pay(Handed().price); }
};

// An action on one of the player's pets, which finishes in its own code.
class BaseInteractionWithPet : public BaseInteraction, public InteractionSteps, public virtual CutsceneGestures {
public:
    // Without a transform of the asking screen, as an action on a person is (engine layer).
    virtual void ExecuteInteractionWith(const Ref<PetCharacter>& pet) = 0;

protected:
    // A pet's cutscene shows the pet beside the player, for the usual three seconds.
    void PlayCutscene(const Cutscene& cutscene, Action result);
};

} // namespace TOVRENNA_FILES::Scripts
