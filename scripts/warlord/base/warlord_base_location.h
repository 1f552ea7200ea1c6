#pragma once

namespace TOVRENNA_FILES::Scripts {

// A warlord's compound in the desert, the template at this path: walls with a gate, a headquarters with its mast and
// flag, barracks tents, watchtowers, a helipad and a motor pool. Its first child holds three spawn points' holders (by
// the headquarters, the helipad and the motor pool), each with its marker first. The warlord's set-up asset,
// "ScriptableObjects/UniqueProfessions/WarlordSetupSO", names it as its main template.
inline constexpr const char* WarlordBaseLocationPrefab = "Prefabs/Warlord/Base/WarlordBase";

} // namespace TOVRENNA_FILES::Scripts
