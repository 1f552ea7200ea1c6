#include "scripts/city_scene/components/player_can_hear.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "scripts/foundation/probability_and_randomizer_service.h"

namespace TOVRENNA_FILES::Scripts {

void PlayerCanHear::Start()
{
    player = engine::World::FindByTag("MainCamera");
    thisSound = Owner().Get<engine::AudioSource>();
    // The engine's draw of a fraction stands in for one that includes 1.5; the top end differs only by rounding.
    wfs = engine::Seconds(static_cast<float>(ProbabilityAndRandomizerService::RandomizerRandom().NextDouble() + 0.5));
    StartRoutine(AmIAudible());
}

// A paused source counts as not playing, so it starts again once the listener is back within reach.
void PlayerCanHear::Playing(bool isAudible) const
{
    engine::AudioSource* source = thisSound.Get();
    if (!source)
        return;
    const bool isPlaying = source->IsPlaying();
    if (isAudible && !isPlaying) {
        source->SetPaused(false);
        if (!source->IsPlaying())
            source->Play();
    } else if (!isAudible && isPlaying) {
        source->SetPaused(true);
    }
}

Routine PlayerCanHear::AmIAudible()
{
    while (true) {
        if (player && thisSound) {
            distanceFromPlayer = glm::length(Owner().Position() - player->Position());
            Playing(distanceFromPlayer <= thisSound->maxDistance);
        }
        co_await wfs;
    }
}

} // namespace TOVRENNA_FILES::Scripts
