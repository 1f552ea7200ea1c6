/*
 * Assembles a private military company from records with fixed figures and attaches it to the main
 * character, who must already exist. ArrangeCompany comes first, since the other functions take
 * the company they add to and return the new record for further changes. An offer also needs a
 * client, passed in by the caller. Records are appended straight to the company's lists, and
 * nothing here charges its account for them.
 */
#pragma once

#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/character_stats_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/occupation/records/unique_profession.h"
#include "scripts/warlord/records/private_military_company.h"

#include <initializer_list>
#include <optional>

// A military company that the player runs without having founded it on screen, for pilot scripts and tests alike.
namespace TOVRENNA_FILES::Scripts {

// The enum's name serves three times: split into words for the description, and unchanged for the
// icon path and the name that follows it. Renaming an enum value therefore changes which icon is
// asked for.
inline Ref<PMCFacility> ArrangeFacility(PrivateMilitaryCompany& company, FacilityType type, int condition = 100)
{
    const auto facility = New<PMCFacility>(
        type, "A " + TovrennaUtilities::SplitCamelCase(engine::NameOf(type)) + " that serves the whole base.",
        "Built to last.", 10, "Icons/UniqueProfession/Warlord/Facilities/" + std::string(engine::NameOf(type)),
        std::string(engine::NameOf(type)), 250'000);
    // Condition is not among the constructor's arguments, so it is set afterwards.
    facility->SetCondition(condition);
    company.Base()->Facilities().push_back(facility);
    return facility;
}

// An adult member of the role, with a name of their own.
inline Ref<PMCPersonnel> ArrangeMember(PrivateMilitaryCompany& company, PersonnelType role, std::string firstName,
                                       int morale = 60, int skill = 50, GenderType gender = GenderType::Male)
{
    // A recruit's drawn stats give way to the arranged ones.
    const auto member = New<PMCPersonnel>(role, WayJoinedType::Hired);
    // Skill is reached by lowering and raising, not by setting. Taking off 100 is meant to bring
    // any drawn value to zero, so that adding 50 ends at 50; this relies on the decrease stopping
    // at zero.
    member->DecreaseSkill(100);
    member->IncreaseSkill(skill);
    member->SetMorale(morale);
    member->SetSalary(40'000);
    member->SetBackground("Served abroad.");
    auto person = New<TovrennaCharacter>();
    person->CharacterPersonalData()->SetAge(30);
    person->CharacterPersonalData()->SetGender(gender);
    person->CharacterStatsData()->SetHealth(100);
    person->CharacterStatsData()->SetLoyalty(100);
    person->CharacterRelationshipsData()->SetRelationType(RelationshipType::WarlordPersonnel);
    person->CharacterPersonalData()->SetFirstName(std::move(firstName));
    person->CharacterPersonalData()->SetLastName("Brandt");
    // Members live where the base is: in the warlord's city.
    const auto& home = *CharacterService::GET_MainCharacterData()->CharacterCountryData();
    // Copied from the main character at the time of the call, so a later move of the player does
    // not carry over to members already arranged.
    person->CharacterCountryData()->SetCountry(home.Country());
    person->CharacterCountryData()->SetCity(home.City());
    member->SetCharacter(person);
    company.Personnel().push_back(member);
    return member;
}

// The type selects only the icon, the prefab-style name and the type field. Category, machinery
// type and market are the same for whatever type is passed, so a test that depends on those has to
// change them on the returned item.
inline Ref<PMCEquipment> ArrangeEquipment(PrivateMilitaryCompany& company, EquipmentType type, std::string name,
                                          int condition = 100, int fuel = 100)
{
    const auto item = New<PMCEquipment>(std::move(name), "Ready for the field.",
                                        "Icons/UniqueProfession/Warlord/Equipment/" + std::string(engine::NameOf(type)),
                                        std::string(engine::NameOf(type)), type, EquipmentCategoryType::Machinery,
                                        MachineryType::Vehicle, MarketType::Government, 90'000,
                                        WayObtainedType::Purchased, condition, fuel);
    company.Equipments().push_back(item);
    return item;
}

// The faction's name completes the icon path. Arranging a client creates no offer; pass the
// returned Ref to ArrangeOffer for that.
inline Ref<PMCClient> ArrangeClient(PrivateMilitaryCompany& company, std::string name, FactionType faction)
{
    const auto client = New<PMCClient>(
        std::move(name), "A steady client with work in hard places.",
        "Icons/UniqueProfession/Warlord/Clients/Icon_Client_" + std::string(engine::NameOf(faction)), faction);
    company.Clients().push_back(client);
    return client;
}

// An offer on the board, of its kind's list and of the list of all offers.
inline Ref<PMCMissionOrContract> ArrangeOffer(PrivateMilitaryCompany& company, PMCContractViewType kind,
                                              std::string name, const Ref<PMCClient>& client, float risk,
                                              PersonnelCounts personnel = {}, int years = 0,
                                              EquipmentCounts equipment = {},
                                              std::optional<PMCActiveMissionType> mission = {})
{
    // The kind decides which of the three type fields is filled, and the others stay None: a
    // PassiveContract gets Escort, a LeaseContract gets Security, an ActiveMission gets
    // HostageRescue. A mission passed in takes precedence whatever the kind, so pass one only with
    // ActiveMission. Both contract records are created for each kind, so neither is null.
    const auto offer = New<PMCMissionOrContract>(
        std::move(name),
        mission                                      ? *mission
        : kind == PMCContractViewType::ActiveMission ? PMCActiveMissionType::HostageRescue
                                                     : PMCActiveMissionType::None,
        kind == PMCContractViewType::PassiveContract ? PMCPassiveContractType::Escort : PMCPassiveContractType::None,
        kind == PMCContractViewType::LeaseContract ? PMCLeaseContractType::Security : PMCLeaseContractType::None, kind,
        "Icons/Interactions/icon_interaction_warlord_missions_and_contracts",
        "Keep the convoy moving through the pass and bring everyone home.", 120'000, 5, risk, client,
        std::move(personnel), std::move(equipment), New<PMCPassiveContract>(), New<PMCLeaseContract>(), years);
    // The same offer goes into two lists, so a change made through one is seen through the other,
    // and removing it means removing it from both. A kind that is neither ActiveMission nor
    // PassiveContract ends up among the leases.
    company.AllAvailableMissionsAndContracts().push_back(offer);
    (kind == PMCContractViewType::ActiveMission     ? company.ActiveMissionsAvailable()
     : kind == PMCContractViewType::PassiveContract ? company.PassiveContractsAvailable()
                                                    : company.LeaseContractsAvailable())
        .push_back(offer);
    return offer;
}

inline Ref<PMCRivalCompany> ArrangeRival(PrivateMilitaryCompany& company, std::string name, int reputation,
                                         int strength)
{
    const auto rival = New<PMCRivalCompany>(std::move(name), "Nobody outlasts us",
                                            "Icons/UniqueProfession/Warlord/PMCLogos/"
                                            "pmc_logo_Chevron_04_Silver_tovrenna",
                                            false);
    // These raise the values the rival starts with and do not replace them, so the arguments are
    // the final figures only if both start at zero.
    rival->Reputation()->IncreaseReputationValue(reputation);
    rival->Reputation()->IncreaseStrengthValue(strength);
    company.RivalCompanies().push_back(rival);
    return rival;
}

// The player's company, with the facilities named, and the player its warlord.
inline Ref<PrivateMilitaryCompany> ArrangeCompany(std::initializer_list<FacilityType> facilities = {},
                                                  int64_t account = 1'000'000, std::string name = "Iron Wolves")
{
    // The player is fetched once and used for both links below: the company data and the
    // occupation.
    const auto player = CharacterService::GET_MainCharacterData();
    const auto company = New<PrivateMilitaryCompany>(std::move(name), "Steady hands, sharp eyes",
                                                     "Icons/UniqueProfession/Warlord/PMCLogos/"
                                                     "pmc_logo_Chevron_04_Silver_tovrenna",
                                                     account, 100'000);
    // Facilities are added in the order given, each in the default condition of 100. A type named
    // twice gives two facilities, and an empty list adds none.
    for (const FacilityType type : facilities)
        ArrangeFacility(*company, type);
    // The company is complete with its facilities before the player gets it, and the player holds
    // it before the profession is added.
    player->SetUniqueProfessionWarlordData(company);
    // The profession takes the name from the company, because the parameter was moved into the
    // company above and can no longer be relied on.
    OccupationDataService().AddUniqueProfessionToOccupationData(
        player,
        New<UniqueProfessionWarlord>("Warlord", 100'000, "Icons/OccupationIcons/occupationIcon_army_soldier", "",
                                     company->Name()),
        ProfessionType::Warlord);
    return company;
}

} // namespace TOVRENNA_FILES::Scripts
