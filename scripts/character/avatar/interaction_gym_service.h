#pragma once

namespace TOVRENNA_FILES::Scripts {

// What exercise and fast food do to the player's figure. Each change stays below the bound that is given.
class InteractionGymService {
public:
    static void ReduceFatAndIncreaseMuscles(int fatValueMax, int musclesValueMax);
    static void ReduceFatAndIncreaseMusclesLittle() { ReduceFatAndIncreaseMuscles(5, 5); }
    static void IncreaseFat();
};

} // namespace TOVRENNA_FILES::Scripts
