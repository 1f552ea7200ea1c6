/*
 * Poses the idle figures of a scene by passing a fixed gesture to the player or the NPC. The flag
 * beside the gesture is what Gesture calls isTimed: true for one that ends by itself, false for
 * one that lasts.
 */
#include "scripts/stage/scenario_animators.h"

#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"

namespace TOVRENNA_FILES::Scripts {

// The jump is timed, so it ends by itself, unlike the sitting poses below.
void ScenarioGraduationCollege::ProcessActionStudioAnimationMainPlayerCharacter(PlayerCharacter& player)
{
    player.MakeBodyGesture(BodyGestureType::CheeringJump, true);
}

void ScenarioJobInterview::ProcessActionStudioAnimationMainPlayerCharacter(PlayerCharacter& player)
{
    player.MakeBodyGesture(BodyGestureType::SittingIdle, false);
}

void ScenarioJobInterview::ProcessActionStudioAnimationNPC(NPCCharacter& npc)
{
    npc.MakeBodyGesture(BodyGestureType::SittingIdle, false);
}

void ScenarioJusticeCourt::ProcessActionStudioAnimationMainPlayerCharacter(PlayerCharacter& player)
{
    player.MakeBodyGesture(BodyGestureType::SittingIdle, false);
}

void ScenarioJusticeCourt::ProcessActionStudioAnimationNPC(NPCCharacter& npc)
{
    npc.MakeBodyGesture(BodyGestureType::SittingIdle, false);
}

void WarlordCapturedHostageStanding::ProcessActionStudioAnimationNPC(NPCCharacter& npc)
{
    npc.MakeBodyGesture(BodyGestureType::ScaredHandsUpIdle, false);
}

// A default Gesture has the type None, and then the player is left in the pose they already have.
void StagePose::ProcessActionStudioAnimationMainPlayerCharacter(PlayerCharacter& player)
{
    if (gesture.type != BodyGestureType::None)
        player.MakeBodyGesture(gesture.type, gesture.isTimed);
}

} // namespace TOVRENNA_FILES::Scripts
