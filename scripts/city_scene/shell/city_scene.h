#pragma once

namespace TOVRENNA_FILES::Scripts {

// Builds the one 3D scene, "City_General_Prototype": the town, its traffic, the player, the cameras, the HUD and the
// two managers that prepare it for the mode that was stored before it was loaded.
void BuildCityScene();

} // namespace TOVRENNA_FILES::Scripts
