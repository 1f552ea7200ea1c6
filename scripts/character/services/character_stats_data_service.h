#pragma once

#include "engine/ui/widget.h"
#include "scripts/foundation/common.h"
#include "scripts/foundation/records/person_types.h"

namespace TOVRENNA_FILES::Scripts {

class PetCharacter;
class TovrennaCharacter;

// The rules about stats that several features share.
class CharacterStatsDataService {
public:
    // Signed changes to the four stats of the main screen. They do not travel in a stats record, which would clamp a
    // loss to nothing.
    struct Changes {
        double happiness = 0;
        double health = 0;
        double intellect = 0;
        double looks = 0;
    };
    void UpdateStatsData(const Ref<TovrennaCharacter>& character, const Changes& changes);
    void CheckIfStatsWithinRange(const Ref<TovrennaCharacter>& character);

    // The small drift of every year. A relation fades faster with someone who lives elsewhere.
    void RandomizeCharacterStatsLittleChange(const Ref<TovrennaCharacter>& character);
    void RandomizeCharacterRelationshipWithMainCharacterStatLittleChange(const Ref<TovrennaCharacter>& character);
    void RandomizePetCharacterStatsLittleChange(const Ref<PetCharacter>& pet);
    void RandomizeChangePetCharacterRelationshipStat(const Ref<PetCharacter>& pet);

    // A mean act tends to please the unkind and sadden the kind; true when it pleased. Only happiness is affected.
    bool ChangeStatAccordingToCharacterOtherStatsAndSeeIfItWasPositive(const Ref<TovrennaCharacter>& character,
                                                                       CharacterStatsDataType stat, double change);

    bool CheckIfShouldGetJobEasily(const Ref<TovrennaCharacter>& character);
    int CheckHowHardShouldHitInFight(const Ref<TovrennaCharacter>& character);

    // The icon of the stat that a bar's label names, or none for a value off the scale. A path of the caller's own
    // wins over it, and "clear" hides the image.
    std::string StatIconPath(double value, std::string_view label);
    void SetAndShowStatIcon(engine::Widget image, double value, std::string_view label, std::string_view iconPath = {});

private:
    // An empty path or "clear" hides the image; any other shows that picture.
    void SetupIcon(engine::Widget image, std::string_view iconPath);
};

} // namespace TOVRENNA_FILES::Scripts
