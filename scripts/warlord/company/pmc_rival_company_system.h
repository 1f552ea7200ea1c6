#pragma once

#include "engine/core/ordered_map.h"
#include "scripts/warlord/records/private_military_company.h"

#include <tuple>

namespace TOVRENNA_FILES::Scripts {

// The companies that compete with the player's: made, aged, eliminated, and their answers to the player's raids.
class PMCRivalCompanySystem {
public:
    explicit PMCRivalCompanySystem(Ref<PrivateMilitaryCompany> company) : _pmc(std::move(company)) {}

    // One to three new rivals, added to those there are. Saves the life.
    void GenerateRivalCompanies() const;
    void GenerateInitialStatsRivalCompany(const Ref<PMCRivalCompany>& rival) const;
    void GenerateNewRivalCompaniesIfNeeded() const;
    void GenerateYearChangeRivalCompany(const Ref<PMCRivalCompany>& rival) const;
    void EliminateRivalCompany(const Ref<PMCRivalCompany>& rival, std::string reason) const;

    // A title, a message and the rival that takes the job away; three empties when none does.
    std::tuple<std::string, std::string, Ref<PMCRivalCompany>> ShouldRivalSnatchMission() const;

    // The rival whose members or items were taken answers, and may offer to buy the first of them back.
    void ShowPopupRivalReactionToCapturedHostages(const std::string& rivalUID, std::vector<Ref<PMCUnit>> units) const;
    void ShowPopupRivalReactionToAcquiredAssets(const std::string& rivalUID, std::vector<Ref<PMCUnit>> units) const;
    void RivalOffersToBuyBackAsset(const Ref<PMCRivalCompany>& rival, const std::vector<Ref<PMCUnit>>& units) const;
    void RivalOffersToBuyBackHostage(const Ref<PMCRivalCompany>& rival, const std::vector<Ref<PMCUnit>>& units) const;
    int GetBuybackPriceForEquipment(const Ref<PMCEquipment>& item) const;
    int GetRansomPriceForPersonnel(const Ref<PMCPersonnel>& member) const;

    // What a rival pays, before haggling, to get back an item of each type or a member of each role.
    static const engine::OrderedMap<EquipmentType, int> EquipmentBaseValues;
    static const engine::OrderedMap<PersonnelType, int> PersonnelBaseRansom;

    Ref<PMCRivalCompany> FindRival(const std::string& uid) const;

private:
    // The rival's answer in a popup of a title and a text drawn from those tables; its Ok hands the rival on.
    void ShowPopupRivalReaction(const std::string& rivalUID, const std::vector<std::string>& titles,
                                const std::vector<std::string>& texts,
                                std::function<void(const Ref<PMCRivalCompany>&)> onOk) const;

    Ref<PrivateMilitaryCompany> _pmc;
};

} // namespace TOVRENNA_FILES::Scripts
