#pragma once

#include "engine/scene/component.h"

#include <string_view>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace TOVRENNA_FILES::Scripts {

// The names of the game's sounds, under "Audio/".
namespace Sounds {
inline constexpr const char* Button = "sound_button";
inline constexpr const char* Close = "sound_close";
inline constexpr const char* Live = "sound_live";
inline constexpr const char* Popup = "sound_popup";
inline constexpr const char* Success = "sound_success";
inline constexpr const char* Failure = "sound_failure";
inline constexpr const char* Cheer = "sound_cheer";
inline constexpr const char* Coins = "sound_coins";
inline constexpr const char* Pickup = "sound_pickup";
inline constexpr const char* Typing = "sound_typing";
inline constexpr const char* Punch = "sound_punch";
inline constexpr const char* Kick = "sound_kick";
inline constexpr const char* Swing = "sound_swing";
inline constexpr const char* Gunshot = "sound_gunshot";
inline constexpr const char* Alarm = "sound_alarm";
inline constexpr const char* Siren = "sound_siren";
} // namespace Sounds

// Plays sounds by name, or from the audio sources of scene objects. A component, though it sits on no object of a
// scene: its one instance is a plain object that plays through the callers' sources, or by itself.
class SoundService : public engine::Component {
public:
    // The one object, made by the static initialiser; it keeps nothing, and plays through the callers' sources:
    // `SoundService::Instance().PlaySoundFromGameObjectAudioSource(button)`.
    static SoundService& Instance() { return _instance; }

    // Plays to its end, even if the screen that asked closes: `SoundService::PlaySound(Sounds::Close)`.
    static void PlaySound(std::string_view fileName);

    // Null, and reported, for an unknown name.
    static const engine::AudioClip* FindClip(std::string_view fileName);

    // Cuts off what the source is playing.
    static void PlaySound(const engine::AudioClip* clip, engine::AudioSource& source);

    // The source's own clip: on top of whatever is playing, or only if nothing is.
    void PlaySoundFromAudioSource_OneShot(engine::AudioSource& source);
    void PlaySoundFromGameObjectAudioSource(engine::Object& object);
    void PlaySoundFromGameObjectAudioSourceOnce(engine::Object& object);

    // Starts or stops the source of an object, if there is an object.
    void PlaySoundFromGameObjectAudioSource_Loop(engine::Object* object);
    void StopSoundFromGameObjectAudioSource_Loop(engine::Object* object);

private:
    static SoundService _instance;
};

} // namespace TOVRENNA_FILES::Scripts
