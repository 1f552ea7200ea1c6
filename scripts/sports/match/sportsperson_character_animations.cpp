/*
 * Has the player's figure make the biceps workout gesture when the action studio animates its main
 * character.
 */
#include "scripts/sports/match/sportsperson_character_animations.h"

#include "scripts/city_scene/characters/player_character.h"

namespace TOVRENNA_FILES::Scripts {

void SportspersonCharacterAnimations::ProcessActionStudioAnimationMainPlayerCharacter(PlayerCharacter& player)
{
    player.MakeBodyGesture(BodyGestureType::WorkoutBiceps, false);
}

} // namespace TOVRENNA_FILES::Scripts
