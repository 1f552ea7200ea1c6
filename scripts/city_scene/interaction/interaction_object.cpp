#include "scripts/city_scene/interaction/interaction_object.h"

#include "scripts/city_scene/shell/city_general_scene_manager.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_label.h"
#include "engine/scene/world.h"
#include "scripts/city/crime_scenes/prison/prison_escape.h"
#include "scripts/city_scene/characters/character_animation_manager.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/popups/supporting_main_popup.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {

using engine::Object;

namespace {

// The quest marker: a gold exclamation mark over whoever has a task for the player.
constexpr const char* IndicatorTemplate = "Prefabs/UI/UIOther/QuestIndicator";

} // namespace

engine::Object* InteractionObject::GetObjectToInteractWith() const
{
    return setup.objectToInteractWith ? setup.objectToInteractWith.Get() : &Owner();
}

void InteractionObject::ChangeColorOfAuraToRed()
{
    if (!setup.targetAura)
        return;
    if (auto* renderer = setup.targetAura->GetInChildren<engine::MeshRenderer>())
        renderer->material.tint = {1, 0, 0, 1};
}

void InteractionObject::OnEnable()
{
    ShowAura(false);
    auto* trigger = Owner().Get<engine::Collider>();
    if (!trigger)
        return engine::Log(fmt::format("ERROR: {} has no trigger to be used through", Owner().Name()));
    trigger->TriggerEntered.Subscribe(WhileEnabled(), [this](Handle<engine::Collider> other) { Entered(other); });
    trigger->TriggerLeft.Subscribe(WhileEnabled(), [this](Handle<engine::Collider> other) { Left(other); });
}

// A thing that goes takes itself off the player's list without a word to the HUD. It also forgets that the player
// stood in it: an obvious fault mended, since a thing switched off and on again with the player inside kept "has
// entered" and ignored the player's next entry, and would never offer itself again.
void InteractionObject::OnDisable()
{
    if (Interacter* player = interacter.Get())
        if (Object* used = GetObjectToInteractWith())
            player->RemoveFromActiveInteractionObjectsInRadius(*used);
    hasEntered = false;
    isUnderConsideration = false;
}

bool InteractionObject::IsChosen() const
{
    return interacter && interacter->GetInteractingObject() == GetObjectToInteractWith();
}

void InteractionObject::OfferSelf()
{
    interacter->Setup(true, setup.interactionAnchor.Get(), setup.interactionType, GetObjectToInteractWith());
}

void InteractionObject::Entered(const Handle<engine::Collider>& other)
{
    if (!isActive_ || hasEntered || !other || other->Owner().Tag() != "Player")
        return;
    engine::Log(fmt::format("ENTER Collision with Player TAG: {}", other->Owner().Tag()));
    hasEntered = true;
    interacter = other->Owner().Get<Interacter>();
    if (!interacter)
        return;
    isUnderConsideration = true;
    OfferSelf();
    interacter->AddToActiveInteractionObjectsInRadius(*GetObjectToInteractWith());
    objectToInteractFinal = interacter->GetInteractingObject();
    if (IsChosen()) {
        ShowAura(true);
        OnToggleShowButtonActivateInteraction.Raise(true, setup.interactionType, GetObjectToInteractWith());
    } else {
        ShowAura(false);
    }
}

void InteractionObject::Left(const Handle<engine::Collider>& other)
{
    if (!isActive_ || !other || other->Owner().Tag() != "Player")
        return;
    engine::Log(fmt::format("EXIT Collision with Player TAG: {}", other->Owner().Tag()));
    hasEntered = false;
    ShowAura(false);
    interacter = other->Owner().Get<Interacter>();
    if (!interacter)
        return;
    isUnderConsideration = false;
    interacter->RemoveFromActiveInteractionObjectsInRadius(*GetObjectToInteractWith());
    if (!interacter->CheckIfThereIsActiveInteractionObjectInRadius()) {
        interacter->ResetSetup();
        OnToggleShowButtonActivateInteraction.Raise(false, ObjectInteractionType::None, nullptr);
    }
}

// While the player is near, the closest of the things around keeps the button.
void InteractionObject::LateUpdate()
{
    if (!isUnderConsideration || !interacter)
        return;
    objectToInteractFinal = interacter->GetInteractingObject();
    if (!IsChosen())
        return ShowAura(false);
    OfferSelf();
    ShowAura(true);
    OnToggleShowButtonActivateInteraction.Raise(true, setup.interactionType, GetObjectToInteractWith());
}

void InteractionObject::ShowAura(bool isShown) const
{
    if (setup.targetAura && setup.targetAura->IsActive() != isShown)
        setup.targetAura->SetActive(isShown);
}

InteractionProgressBar::InteractionProgressBar() : OverheadLabel("Prefabs/UI/UIOther/InteractionProgressBar") {}

// The bar sits on a child of the figure it fills over, so the figure's WorkoutManager is found among its parents; one
// added after the start (the prison's yard) is looked up again when missing.
void InteractionProgressBar::Start()
{
    fill = 0;
    workoutManager = Owner().GetInParents<WorkoutManager>();
}

void InteractionProgressBar::ActivateProgressBar(float seconds)
{
    speed = seconds;
    isActivated = true;
}

void InteractionProgressBar::DeactivateProgressBar()
{
    Reset();
    if (!workoutManager)
        workoutManager = Owner().GetInParents<WorkoutManager>();
    if (workoutManager)
        workoutManager->HideGymEquipment();
}

void InteractionProgressBar::SetIcon(std::string iconPath)
{
    icon = std::move(iconPath);
    Refresh();
}

void InteractionProgressBar::Reset()
{
    fill = 0;
    speed = 1;
    isActivated = false;
    SetShown(false);
}

void InteractionProgressBar::LateUpdate()
{
    if (isActivated) {
        if (!IsShown())
            SetShown(true);
        SetProgressBarValue(speed);
    }
    OverheadLabel::LateUpdate();
}

void InteractionProgressBar::SetProgressBarValue(float seconds)
{
    // A bar of no length is full at once, an obvious fault mended: the division by nought left the fill undefined.
    const float step = seconds > 0 ? engine::Clock::DeltaTime() / seconds : 1;
    fill = std::clamp(fill + step, 0.f, 1.f);
    Refresh();
    if (fill < 1 - 1e-6f)
        return;
    Reset();
    if (!engine::World::FindByTag("Player"))
        return;
    SupportingMainPopupController().SetupControllerAndSpawnView();
    if (auto* player = engine::World::Find<PlayerCharacter>(); player && player->CharacterAnimation)
        player->CharacterAnimation->ExecuteClappingAnimation();
}

void InteractionProgressBar::Fill(engine::Widget widget) const
{
    widget.SetValue(fill).SetImage(icon);
}

void IndicatorManager::ActivateIndicator()
{
    // In the bank the heist is the one errand: the marker of a town's errand would lead the robber out of the
    // building, away from the vault the heist is won in. An obvious fault mended: no marker is set up there.
    if (CityGeneralSceneManager::ActiveScene() == CityActiveSceneMode::BankHeist)
        return;
    // One marker a character: a second call shows the one there again, or, with a new picture set, puts a new one in
    // its place. An obvious fault mended: a fresh copy at every call stacked marker on marker over the same head, and
    // hiding the one held left the others showing after the errand was over.
    if (questIndicatorUI && shownTalkIcon == talkIcon)
        return questIndicatorUI->SetActive(true);
    if (questIndicatorUI)
        questIndicatorUI->Destroy();
    Object& indicator = Object::Create("QuestIndicator", &Owner());
    indicator.SetLocalPosition({0, 2, 1});
    // A mark over the head, in the world: out of the picture it is not seen, as a speaker's bubble held at the edge
    // would be.
    auto& mark = indicator.Add<engine::WorldLabel>(IndicatorTemplate, [icon = talkIcon](engine::Widget label) {
        if (!icon.empty())
            label.SetImage(icon);
    });
    mark.keepsWithinPicture = false;
    questIndicatorUI = indicator;
    shownTalkIcon = talkIcon;
}

} // namespace TOVRENNA_FILES::Scripts
