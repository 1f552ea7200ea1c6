#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// Plays the sounds of a brawl from the scene's five sound objects, which it looks up once. A missing one is silent.
class CombatSoundsHelper : public engine::Component {
public:
    // The helper together with its sound objects.
    static constexpr const char* TemplatePath = "Prefabs/Combat/CombatSounds";

    void PlayPunchSound() const { Play(punch); }
    void PlayManHurtSound() const { Play(hurtMan); }
    void PlayWomanHurtSound() const { Play(hurtWoman); }
    void PlayManDeathSound() const { Play(deathMan); }
    void PlayWomanDeathSound() const { Play(deathWoman); }

private:
    void Awake() override;
    static void Play(const Handle<engine::Object>& sound);

    Handle<engine::Object> punch, hurtMan, hurtWoman, deathMan, deathWoman;
};

} // namespace TOVRENNA_FILES::Scripts
