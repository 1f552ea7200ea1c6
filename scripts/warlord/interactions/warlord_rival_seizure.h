#pragma once

#include "scripts/interactions/base_interaction.h"
#include "scripts/warlord/records/private_military_company.h"

#include <map>

namespace TOVRENNA_FILES::Scripts {

// Two operations against a rival, each launched as a passive contract that the contract processor plays and, on
// success only, completes through CompleteAndResultInteraction: the prize is then drawn by rarity, and a team of
// greater total skill makes the rarer prizes likelier.

// Takes one piece of the rival's equipment into the company's own.
class InteractionWarlordRivalAssetAcquisition : public BaseInteractionWithCharacter {
public:
    explicit InteractionWarlordRivalAssetAcquisition(std::string uid) : _uid(std::move(uid)) {}

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override;

    // Takes at most that many from the first rival whose UID holds the given one; what was taken, as units.
    static std::vector<Ref<PMCUnit>>
    AttemptStealEquipment(const std::string& uid, const std::vector<Ref<PMCUnit>>& deployedUnits, int maxItemsToSteal);
    static std::vector<Ref<PMCEquipment>> WeightedEquipmentSelection(const std::vector<Ref<PMCEquipment>>& available,
                                                                     int totalSkillLevel, int maxItems);
    // The rarity table with the additions of the skill's bracket.
    static std::map<EquipmentType, int> AdjustWeightsBySkill(int totalSkillLevel);
    // Only members count towards a team's skill, not the vehicles deployed with them.
    static bool IsPersonnel(const PMCUnit& unit);

    static const std::map<EquipmentType, int> EquipmentRarityWeights;

    Ref<PMCMissionOrContract> MissionOrContract;

private:
    std::string _uid;
};

// Seizes one of the rival's living members and locks them in the company's Captive Jail.
class InteractionWarlordRivalCaptureAndDetain : public BaseInteractionWithCharacter {
public:
    explicit InteractionWarlordRivalCaptureAndDetain(std::string uid) : _uid(std::move(uid)) {}

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override;

    static std::vector<Ref<PMCUnit>>
    AttemptCapturePersonnel(const std::string& uid, const std::vector<Ref<PMCUnit>>& deployedUnits, int maxCaptives);
    static std::vector<Ref<PMCPersonnel>> WeightedPersonnelSelection(const std::vector<Ref<PMCPersonnel>>& available,
                                                                     int totalSkillLevel, int maxCaptives);
    static std::map<PersonnelType, int> AdjustWeightsBySkill(int totalSkillLevel);

    static const std::map<PersonnelType, int> PersonnelRarityWeights;

    Ref<PMCMissionOrContract> MissionOrContract;

private:
    std::string _uid;
};

} // namespace TOVRENNA_FILES::Scripts
