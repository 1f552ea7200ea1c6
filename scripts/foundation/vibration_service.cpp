/*
 * Each call reads the haptics setting through a temporary SettingsDataService and goes no further
 * with the answer.
 */
#include "scripts/foundation/vibration_service.h"

#include "scripts/foundation/settings_data_service.h"

namespace TOVRENNA_FILES::Scripts {

VibrationService VibrationService::_instance;

void VibrationService::VibrateHaptic()
{
    [[maybe_unused]] const bool isOn = SettingsDataService().GetStatus_Haptics();
}

} // namespace TOVRENNA_FILES::Scripts
