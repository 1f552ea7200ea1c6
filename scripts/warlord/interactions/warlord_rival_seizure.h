#pragma once

#include "scripts/interactions/model/interaction_type.h"
#include "scripts/warlord/records/private_military_company.h"

#include <map>

namespace TOVRENNA_FILES::Scripts {

// Taking a rival's equipment or its people once an operation against it has succeeded. What is taken is drawn by
// rarity, and a team of greater total skill makes the rarer prizes likelier.
struct RivalSeizure {
    InteractionType type = InteractionType::None;
    const char* logLine = "";
    FacilityType facility = FacilityType::Armory;
    const char* emptyTitle = "";
    const char* emptyText = "";

    static RivalSeizure Of(InteractionType type);

    bool HasAnythingToTake(const PMCRivalCompany& rival) const;

    // Takes at most that many from the first rival whose UID holds the given one; what was taken, as units.
    std::vector<Ref<PMCUnit>> Attempt(const std::string& uid, const std::vector<Ref<PMCUnit>>& deployed,
                                      int maximum) const;
    static std::vector<Ref<PMCUnit>>
    AttemptStealEquipment(const std::string& uid, const std::vector<Ref<PMCUnit>>& deployedUnits, int maxItemsToSteal);
    static std::vector<Ref<PMCUnit>>
    AttemptCapturePersonnel(const std::string& uid, const std::vector<Ref<PMCUnit>>& deployedUnits, int maxCaptives);

    // Only members count towards a team's skill, not the vehicles deployed with them.
    static bool IsPersonnel(const PMCUnit& unit);

    // The weights of the rarity table with the additions of the skill's bracket.
    static std::map<EquipmentType, int> AdjustWeightsBySkill(const std::map<EquipmentType, int>& table, int skill);
    static std::map<PersonnelType, int> AdjustWeightsBySkill(const std::map<PersonnelType, int>& table, int skill);
    static const std::map<EquipmentType, int> EquipmentRarityWeights;
    static const std::map<PersonnelType, int> PersonnelRarityWeights;

    static std::vector<Ref<PMCEquipment>> WeightedEquipmentSelection(const std::vector<Ref<PMCEquipment>>& available,
                                                                     int totalSkillLevel, int maxItems);
    static std::vector<Ref<PMCPersonnel>> WeightedPersonnelSelection(const std::vector<Ref<PMCPersonnel>>& available,
                                                                     int totalSkillLevel, int maxCaptives);
};

} // namespace TOVRENNA_FILES::Scripts
