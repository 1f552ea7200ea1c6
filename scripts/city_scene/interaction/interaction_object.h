#pragma once

#include "scripts/city_scene/characters/interacter.h"
#include "scripts/city_scene/combat/character_labels.h"

namespace engine {
class Collider;
}

namespace TOVRENNA_FILES::Scripts {

class WorkoutManager;

// A thing the player can walk up to and use with the HUD's interaction button: a sofa, a fridge, a cash machine, a
// parcel to pick up. Its trigger collider tells the player's Interacter when they come and go; while it is the
// chosen one, its aura shows and the HUD's button lights.
class InteractionObject : public engine::Component {
public:
    // The object used, the aura shown while chosen and where the player stands: all may be absent, and the object
    // is then this one.
    struct Setup {
        Handle<engine::Object> objectToInteractWith;
        Handle<engine::Object> targetAura;
        Handle<engine::Object> interactionAnchor;
        ObjectInteractionType interactionType = ObjectInteractionType::PickUpItem;
    };
    explicit InteractionObject(Setup setup) : setup(std::move(setup)) {}

    // Asks the HUD to show or hide its button: shown with the kind and the object, hidden with None and nothing.
    static inline Event<bool, ObjectInteractionType, Handle<engine::Object>> OnToggleShowButtonActivateInteraction;

    void SetInteractingIsActive(bool isActive) { isActive_ = isActive; }
    bool IsInteractingActive() const { return isActive_; }
    engine::Object* GetObjectToInteractWith() const;
    ObjectInteractionType InteractionType() const { return setup.interactionType; }
    void ChangeColorOfAuraToRed();
    bool HasEntered() const { return hasEntered; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Entered(const Handle<engine::Collider>& other);
    void Left(const Handle<engine::Collider>& other);
    void ShowAura(bool isShown) const;
    bool IsChosen() const;
    void OfferSelf();

    Setup setup;
    bool hasEntered = false;
    bool isActive_ = true;
    bool isUnderConsideration = false;
    Handle<Interacter> interacter;
    Handle<engine::Object> objectToInteractFinal;
};

// The bar over a character that fills while they use something for a few seconds. Full, it opens the next queued
// result and the player claps; walking away empties it without a word.
class InteractionProgressBar : public OverheadLabel {
public:
    InteractionProgressBar();

    void ActivateProgressBar(float seconds);
    void DeactivateProgressBar();
    void SetProgressBarValue(float seconds);
    void SetIcon(std::string iconPath);

    bool IsActivated() const { return isActivated; }
    float Fill() const { return fill; }

private:
    void Start() override;
    // After the frame's updates, so that a walk away in the frame it would fill empties it first.
    void LateUpdate() override;
    void Fill(engine::Widget widget) const override;
    void Reset();

    float fill = 0;
    float speed = 1;
    bool isActivated = false;
    std::string icon;
    Handle<WorkoutManager> workoutManager;
};

// The marker over a quest giver or a mission's target. The quest package's indicator, of which the fifth element, the
// talk mark, was switched on, is here our label template "Prefabs/UI/UIOther/QuestIndicator", a mark alone, made at
// the first activation: so questIndicatorUI holds nothing until then, where it held the package's template (the
// engine layer). Its mark shows "!" or, over an errand's target, the picture of what the errand is about.
class IndicatorManager : public engine::Component {
public:
    // The marker over its object, its talk element showing the picture set last, if any.
    void ActivateIndicator();
    // The picture of what the errand is about, on the talk element of the marker made next.
    void SetTalkIcon(std::string iconPath) { talkIcon = std::move(iconPath); }
    engine::Object* Indicator() const { return questIndicatorUI.Get(); }

private:
    Handle<engine::Object> questIndicatorUI;
    std::string talkIcon;
    std::string shownTalkIcon;
};

} // namespace TOVRENNA_FILES::Scripts
