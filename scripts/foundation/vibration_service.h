#pragma once

namespace TOVRENNA_FILES::Scripts {

// The hook that a tap handler calls first. A desktop has nothing to shake, whatever the haptics setting says.
class VibrationService {
public:
    static void VibrateHaptic() {}
};

} // namespace TOVRENNA_FILES::Scripts
