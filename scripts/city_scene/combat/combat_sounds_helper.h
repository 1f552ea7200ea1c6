#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// Plays the sounds of a brawl from the scene's five sound objects, which it looks up once. A missing one is silent.
class CombatSoundsHelper : public engine::Component {
public:
    // The helper together with its sound objects.
    static constexpr const char* TemplatePath = "Prefabs/Combat/CombatSounds";

    void PlayPunchSound() const { Play(_punchSound); }
    void PlayManHurtSound() const { Play(_hurtSoundMan); }
    void PlayWomanHurtSound() const { Play(_hurtSoundWoman); }
    void PlayManDeathSound() const { Play(_deathSoundMan); }
    void PlayWomanDeathSound() const { Play(_deathSoundWoman); }

private:
    void Awake() override;
    static void Play(const Handle<engine::Object>& sound);

    Handle<engine::Object> _punchSound, _hurtSoundWoman, _hurtSoundMan, _deathSoundWoman, _deathSoundMan;
};

} // namespace TOVRENNA_FILES::Scripts
