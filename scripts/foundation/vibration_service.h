#pragma once

namespace TOVRENNA_FILES::Scripts {

// The hook that a tap handler calls first. It reads the haptics setting, and a desktop has nothing to shake, whatever
// the setting says: nothing else follows and nothing changes.
class VibrationService {
public:
    // The one object, made by the static initialiser: `VibrationService::Instance().VibrateHaptic()`.
    static VibrationService& Instance() { return _instance; }

    void VibrateHaptic();

private:
    static VibrationService _instance;
};

} // namespace TOVRENNA_FILES::Scripts
