#pragma once

namespace TOVRENNA_FILES::Scripts {

// The illegal work of stealing cars in the city.
class InteractionIllegalWorkService {
public:
    // The engine layer: the question is asked at the top level over every open view, where it went whatever parent
    // the list handed on, so the operation takes no parent transform.
    void ExecuteInteraction_CarTheft();
};

} // namespace TOVRENNA_FILES::Scripts
