#pragma once

namespace TOVRENNA_FILES::Scripts {

// What exercise and fast food do to the player's figure. Each change stays below the bound that is given. The change
// is made to the player's saved look (its file in the data folder, "characterData_" and the identity), from which
// every figure of the player is built, so no avatar on the main screen is looked up and none need be on show.
class InteractionGymService {
public:
    static void ReduceFatAndIncreaseMuscles(int fatValueMax, int musclesValueMax);
    static void ReduceFatAndIncreaseMusclesLittle() { ReduceFatAndIncreaseMuscles(5, 5); }
    static void IncreaseFat();
};

} // namespace TOVRENNA_FILES::Scripts
