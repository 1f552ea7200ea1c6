#pragma once

namespace TOVRENNA_FILES::Scripts {

// What exercise and fast food do to the player's figure. Each change stays below the bound that is given, and no popup
// or text goes with it.
// The engine layer: the main screen holds no male and female rig to find and load the file into. Its booth seats one
// figure built from the player's saved look (the file in the data folder, "characterData_" and the identity), so the
// change is made to that look and saved, and the shown figure takes the new shape at once through Looks::OnSaved. A
// missing or damaged file is a new look of the player's own, as every figure of the player would show it, in place of
// the shape an unloaded rig happened to hold; and no figure need be on show for the file to keep the change.
class InteractionGymService {
public:
    void ReduceFatAndIncreaseMuscles(int fatValueMax, int musclesValueMax);
    void ReduceFatAndIncreaseMusclesLittle() { ReduceFatAndIncreaseMuscles(5, 5); }
    void IncreaseFat();
};

} // namespace TOVRENNA_FILES::Scripts
