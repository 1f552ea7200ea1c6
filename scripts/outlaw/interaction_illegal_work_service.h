#pragma once

namespace TOVRENNA_FILES::Scripts {

// The illegal work of stealing cars in the city.
class InteractionIllegalWorkService {
public:
    void ExecuteInteraction_CarTheft();
};

} // namespace TOVRENNA_FILES::Scripts
