#include "scripts/city_scene/components/small_components.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_label.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/sound_service.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using engine::Tone;

// A bright little chime, up a fifth.
const engine::AudioClip PickupChime("Audio/City/item_pickup", {{Tone::Wave::Bell, 0, 0.18f, 1320, 1320, 0.25f},
                                                               {Tone::Wave::Bell, 0.09f, 0.3f, 1980, 1980, 0.22f}});

} // namespace

void PickupItem::Awake()
{
    if (!parts.sphereObj && Owner().Get<engine::Collider>())
        parts.sphereObj = Owner();
    if (!parts.meshRendererOfItem)
        parts.meshRendererOfItem = Owner().GetInChildren<engine::MeshRenderer>();
    itemPickupSound = Owner().Get<engine::AudioSource>();
    if (!itemPickupSound)
        itemPickupSound = Owner().Add<engine::AudioSource>(&PickupChime);
}

void PickupItem::Start()
{
    animator = Owner().Get<engine::Animator>();
}

void PickupItem::ShowAnimationAndDestroyItem(std::string itemSuccessText, std::string iconPath)
{
    if (std::exchange(isPickedUp, true))
        return;
    if (parts.pointerHolderObj)
        parts.pointerHolderObj->SetActive(false);
    shownText = itemSuccessText;
    // What it gave rises over where it lay, as a badge of its icon over its text. Our engine layer's world labels are
    // made where they are to show, so the display is made at the pick-up where the original kept one hidden on every
    // item until then; the player sees the same.
    engine::Object& holder = engine::Object::Create("RewardHolder", &Owner());
    holder.SetLocalPosition({0, 1.2f, 0});
    holder.Add<engine::WorldLabel>(
        "Prefabs/UI/UIOther/SpeechBubble",
        [text = std::move(itemSuccessText), icon = std::move(iconPath)](engine::Widget label) {
            label.SetText(text).SetImage(icon).Set("badge", true);
        });
    holderObj = holder;
    if (animator)
        animator->SetTrigger("TRIGGER_ANIMATE_ICON");
    if (itemPickupSound)
        SoundService::Instance().PlaySoundFromAudioSource_OneShot(*itemPickupSound);
    StartRoutine(HideAndDestroy());
}

Routine PickupItem::HideAndDestroy()
{
    if (parts.meshRendererOfItem)
        parts.meshRendererOfItem->SetEnabled(false);
    if (parts.sphereObj) {
        if (parts.sphereObj.Get() == &Owner()) {
            if (auto* sphere = Owner().Get<engine::Collider>())
                sphere->SetEnabled(false);
        } else {
            parts.sphereObj->Destroy();
        }
    }
    co_await engine::Seconds(1);
    Owner().Destroy();
}

void ToggleGameObject::Start()
{
    StartRoutine(Blink());
}

Routine ToggleGameObject::Blink()
{
    while (true) {
        const int wait = ProbabilityAndRandomizerService::RandomizerRandom().Next(0, 5);
        co_await engine::Seconds(static_cast<float>(wait));
        if (target) {
            target->SetActive(true);
            co_await engine::Seconds(0.3f);
            if (target)
                target->SetActive(false);
        } else {
            // Nothing to blink: wait a frame, so that an empty draw of 0 never spins.
            co_await engine::NextFrame();
        }
    }
}

void ToggleItemInHand::ShowItemInHand(ItemInHandType type) const
{
    const GenderType gender = CharacterService::GET_MainCharacterData()->Gender();
    if (gender != GenderType::Male && gender != GenderType::Female)
        return;
    const auto show = [](const Handle<engine::Object>& item, bool isShown) {
        if (item)
            item->SetActive(isShown);
    };
    if (type == ItemInHandType::Present) {
        show(itemInHand_Present, true);
        show(itemInHand_Cash, false);
    } else if (type == ItemInHandType::Cash) {
        show(itemInHand_Cash, true);
        show(itemInHand_Present, false);
    }
}

} // namespace TOVRENNA_FILES::Scripts
