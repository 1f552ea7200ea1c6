#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class CharacterStatsData;

// The stats with which a person comes into the game: drawn, or inherited one by one.
class DNAGeneticsService {
public:
    Ref<CharacterStatsData> CreateNewCharacterCharacteristicsDNAGenetics();
    Ref<CharacterStatsData>
    CreateNewCharacterCharacteristicsFromParentsDNAGenetics(const Ref<CharacterStatsData>& fatherCharCharacteristics,
                                                            const Ref<CharacterStatsData>& motherCharCharacteristics);
};

} // namespace TOVRENNA_FILES::Scripts
