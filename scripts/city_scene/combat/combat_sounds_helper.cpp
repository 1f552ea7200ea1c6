/*
 * Defines the groans of a brawl as synthesised clips, and a template that sets up one sound object
 * per noise together with the helper that plays them. The helper finds those objects by name when
 * it wakes and keeps handles to them, so the names in the template and in Awake must stay the
 * same.
 */
#include "scripts/city_scene/combat/combat_sounds_helper.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "scripts/foundation/sound_service.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

// A voice that drops from its pitch, with a little breath.
std::vector<engine::Tone> Groan(float hertz, float seconds)
{
    using enum engine::Tone::Wave;
    // The reed tone slides down to 0.6 of its pitch and the noise covers the first half: 170 hertz
    // over 0.22 seconds ends at 102, with 0.11 seconds of breath.
    return {{Reed, 0, seconds, hertz, hertz * 0.6f, 0.2f, 0.02f}, {Noise, 0, seconds / 2, 1800, 600, 0.08f}};
}

const engine::AudioClip Clips[] = {{"Audio/sound_hurt_man", Groan(170, 0.22f)},
                                   {"Audio/sound_hurt_woman", Groan(340, 0.22f)},
                                   {"Audio/sound_death_man", Groan(150, 0.8f)},
                                   {"Audio/sound_death_woman", Groan(310, 0.8f)}};

const engine::Prefab Template(CombatSoundsHelper::TemplatePath, [](engine::Object& root) {
    constexpr std::pair<const char*, const char*> Sources[] = {{"PunchSound", Sounds::Punch},
                                                               {"HurtSoundMan", "sound_hurt_man"},
                                                               {"HurtSoundWoman", "sound_hurt_woman"},
                                                               {"DeathSoundMan", "sound_death_man"},
                                                               {"DeathSoundWoman", "sound_death_woman"}};
    for (const auto& [name, sound] : Sources)
        engine::Object::Create(name, &root).Add<engine::AudioSource>(SoundService::FindClip(sound));
    // Added last, so that the sound objects already exist for its Awake to find.
    root.Add<CombatSoundsHelper>();
});

} // namespace

void CombatSoundsHelper::Awake()
{
    _punchSound = engine::World::FindByName("PunchSound");
    _hurtSoundMan = engine::World::FindByName("HurtSoundMan");
    _hurtSoundWoman = engine::World::FindByName("HurtSoundWoman");
    _deathSoundMan = engine::World::FindByName("DeathSoundMan");
    _deathSoundWoman = engine::World::FindByName("DeathSoundWoman");
}

void CombatSoundsHelper::Play(const Handle<engine::Object>& sound)
{
    if (sound)
        SoundService::Instance().PlaySoundFromGameObjectAudioSource(*sound);
}

} // namespace TOVRENNA_FILES::Scripts
