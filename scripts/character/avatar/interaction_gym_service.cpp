/*
 * Shifts the fat and muscles of the player's saved look by random amounts, inside the load and
 * save of Looks::Change.
 */
#include "scripts/character/avatar/interaction_gym_service.h"

#include "scripts/character/avatar/looks.h"
#include "scripts/character/character_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

// The change can fall below lower: a share of 0.1 and a drawn 4 give 0.4.
float DrawChange(int lower, int upper)
{
    // Drawn in its own statement, since C++ leaves a product's operand order open.
    const double share = SharedRandom().NextDouble();
    return static_cast<float>(share * SharedRandom().Next(lower, upper));
}

} // namespace

void InteractionGymService::ReduceFatAndIncreaseMuscles(int fatValueMax, int musclesValueMax)
{
    Looks::Change(CharacterService::GET_MainCharacterData(), [=](Look& look) {
        // Fat of 2.5 less 3 stops at 1.
        look.fat = std::max(look.fat - DrawChange(1, fatValueMax), 1.f);
        look.muscles = std::min(look.muscles + DrawChange(1, musclesValueMax), 100.f);
    });
}

void InteractionGymService::IncreaseFat()
{
    Looks::Change(CharacterService::GET_MainCharacterData(),
                  [](Look& look) { look.fat = std::min(look.fat + DrawChange(2, 6), 100.f); });
}

} // namespace TOVRENNA_FILES::Scripts
