#pragma once

#include "engine/core/ref.h"

namespace engine {

class AudioClip;
struct Voice;

// The speaker. Until a device is opened, or when there is none, everything plays silently and nothing is rendered.
class Audio {
public:
    // Call it once the window is open. The device is found, opened and fed on a thread of its own, as each waits for
    // the sound server; a machine without output plays silently.
    static void OpenDevice();

    // Whether the sound thread was left, as the window closed, waiting inside the sound library for a server that does
    // not answer. The library's own teardown as the process ends would wait for it too, so the program ends at once.
    static bool IsThreadLeft();

    // From 0 to 1.
    static float MasterVolume();
    static void SetMasterVolume(float volume);

    // Plays a clip to its end, whatever becomes of the scene.
    static void PlayOneShot(const AudioClip& clip, float volume = 1);
    static void Play(Ref<Voice> voice);
};

} // namespace engine
