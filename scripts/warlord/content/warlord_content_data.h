// The warlord career's own texts: names, mottos and logos of companies, the clients of each faction, the stories and
// results of members, and the messages of the company's events. Every table is complete and never changes.
#pragma once

#include "engine/core/ordered_map.h"
#include "scripts/warlord/records/pmc_contracts.h"
#include "scripts/warlord/records/warlord_types.h"

#include <string>
#include <vector>

namespace TOVRENNA_FILES::Scripts {

// The tables are static constants, which the language builds as the program loads, one file after another, rather
// than all together at the first read in the order declared here. Nothing reads a table before the first frame and no
// table is made from another, so neither the moment nor the order of the files can show.
struct WarlordContentData {
    using Texts = std::vector<std::string>;

    // Companies: the player's choices, those for sale and the rivals.
    static const Texts NamesOfPMC;
    static const Texts MottosOfPMC;
    static const Texts PersonnelTypes;
    static const Texts WarlordIconsData;

    // Clients, one table per faction.
    static const Texts NamesOfClientGovernment;
    static const Texts NamesOfClientCorporation;
    static const Texts NamesOfClientRebelGroup;
    static const Texts NamesOfClientPrivateIndividual;
    static const Texts NamesOfClientNGO;

    static const Texts RivalSnatchMissionOrContractTitles;
    static const Texts RivalSnatchMissionOrContractMessages;
    static const Texts PrivateMilitaryCompanySaleReasons;
    static const Texts PMCYearlyUpdates;
    static const Texts ContractLeaseStatusReports;

    // Ten texts for each working role, and for each kind of equipment.
    static const engine::OrderedMap<PersonnelType, Texts> PersonnelBackgroundStories;
    static const engine::OrderedMap<EquipmentType, Texts> EquipmentSaleMessages;
    static const engine::OrderedMap<PersonnelType, Texts> PersonnelTrainingTexts;
    static const engine::OrderedMap<PersonnelType, Texts> MoraleBoostTexts;

    // The names of missions and contracts by kind.
    static const engine::OrderedMap<PMCActiveMissionType, Texts> ActiveMissionNames;
    static const engine::OrderedMap<PMCActiveMissionType, Texts> ActiveMissionDescriptions;
    static const engine::OrderedMap<PMCPassiveContractType, Texts> PassiveContractNames;
    static const engine::OrderedMap<PMCLeaseContractType, Texts> LeaseContractNames;

    // Events and outcomes. A heading and its text are drawn apart.
    static const Texts ClientResponseToFailedMissionOrContractMessages;
    static const Texts ClientResponseToSuccessfulMissionOrContractMessages;
    static const Texts PersonnelDeclinesToFollowOrdersTitles;
    static const Texts PersonnelDeclinesToFollowOrdersTexts;
    static const Texts PersonnelResignedForNoSalaryPaymentTitles;
    static const Texts PersonnelResignedForNoSalaryPaymentTexts;
    static const Texts PersonnelQuitBecauseNotLoyalTitles;
    static const Texts PersonnelQuitBecauseNotLoyalTexts;
    static const Texts RivalReactionToAcquiredAssetsTitles;
    static const Texts RivalReactionToAcquiredAssetsTexts;
    static const Texts RivalReactionToCapturedPersonnelTitles;
    static const Texts RivalReactionToCapturedPersonnelTexts;
    static const Texts RivalOffersToBuyBackAcquiredAssetTitles;
    static const Texts RivalOffersToBuyBackAcquiredAssetTexts;
    static const Texts RivalOffersToBuyBackCapturedPersonnelTitles;
    static const Texts RivalOffersToBuyBackCapturedPersonnelTexts;
    static const Texts CapturedHostageInteractionKillTitles;
    static const Texts CapturedHostageInteractionKillTexts;
    static const Texts CapturedHostageInteractionRansomSuccessTitles;
    static const Texts CapturedHostageInteractionRansomSuccessTexts;
    static const Texts CapturedHostageInteractionRansomFailTitles;
    static const Texts CapturedHostageInteractionRansomFailTexts;
    static const Texts CapturedHostageInteractionReleaseTitles;
    static const Texts CapturedHostageInteractionReleaseTexts;
    static const Texts CapturedHostageInteractionRecruitSuccessTitles;
    static const Texts CapturedHostageInteractionRecruitSuccessTexts;
    static const Texts CapturedHostageInteractionRecruitFailTitles;
    static const Texts CapturedHostageInteractionRecruitFailTexts;
    static const Texts InteractionUseNukeOnCountryResultTitles;
    static const Texts InteractionUseNukeOnCountryResultTexts;
    static const Texts InteractionUseNukeOnRivalPMCBaseResultTitles;
    static const Texts InteractionUseNukeOnRivalPMCBaseResultTexts;
    static const Texts InteractionUseNukeBlowUpInPlaceResultTitles;
    static const Texts InteractionUseNukeBlowUpInPlaceResultTexts;
    static const Texts InteractionUseNukeDoesntWorkResultTitles;
    static const Texts InteractionUseNukeDoesntWorkResultTexts;
    static const Texts NukeAftermathOfferToStopFromCountryTitles;
    static const Texts NukeAftermathOfferToStopFromCountryTexts;
    static const Texts NukeAftermathOfferToStopFromRivalTitles;
    static const Texts NukeAftermathOfferToStopFromRivalTexts;
    static const Texts HostageRescueSuccessTexts;
    static const Texts HostageRescueFailTexts;
    static const Texts AssassinationSuccessTexts;
    static const Texts AssassinationFailTexts;
    static const Texts HelicopterEscapeSuccessTexts;
    static const Texts HelicopterEscapeFailTexts;
    static const Texts TankBattleSuccessTexts;
    static const Texts TankBattleFailTexts;
};

// One text of a table, or of a key's texts, drawn from the shared random source; empty when there is none. Kept
// beside the tables, not in them: the holder offers nothing but its tables.
std::string DrawWarlordText(const WarlordContentData::Texts& texts);
template <class Key>
std::string DrawWarlordText(const engine::OrderedMap<Key, WarlordContentData::Texts>& table, Key key)
{
    const WarlordContentData::Texts* texts = table.Find(key);
    return texts ? DrawWarlordText(*texts) : std::string();
}

} // namespace TOVRENNA_FILES::Scripts
