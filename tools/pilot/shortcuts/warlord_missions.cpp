/*
 * Adds two shortcuts for a warlord's missions. The first arranges a company, builds an offer by
 * hand and passes it to the contract processor. The second needs a mission already in play: it
 * finds the guards and soldiers through the same processor and sends a guard towards the company.
 * A script therefore opens a mission first and uses the guard shortcut afterwards.
 */
#include "engine/core/named_enum.h"
#include "scripts/character/records/character_finances.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/state_machine/npc_character_state_machine.h"
#include "scripts/city_scene/state_machine/patrol_path.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/occupation/records/current_occupation_data.h"
#include "scripts/warlord/contracts/unique_profession_warlord_processor_manager.h"
#include "scripts/warlord/missions/warlord_interactive_scenario.h"
#include "tools/pilot/arranged_company.h"
#include "tools/pilot/shortcut.h"
#include "tools/pilot/shortcuts/save_and_show.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using pilot::Shortcut;
using pilot::Words;

// A company ready for any mission: five soldiers, a sniper, three tanks and a transport helicopter.
Ref<PrivateMilitaryCompany> ReadyCompany()
{
    using enum FacilityType;
    CharacterService::GET_MainCharacterData()->CharacterFinancesData()->SetBankBalance(2'000'000);
    const auto company = ArrangeCompany({CommandCenter, Barracks, Armory, Helipad, RepairBay}, 1'200'000);
    // The offers below draw on these members: the default case wants all five soldiers,
    // Assassination the one sniper. With one fewer, the company could not man such an offer.
    const std::pair<PersonnelType, const char*> members[] = {
        {PersonnelType::Soldier, "Ana"}, {PersonnelType::Soldier, "Ben"},  {PersonnelType::Soldier, "Cara"},
        {PersonnelType::Soldier, "Dev"}, {PersonnelType::Soldier, "Elin"}, {PersonnelType::Sniper, "Finn"}};
    int index = 0;
    for (const auto& [role, name] : members) {
        const auto member =
            ArrangeMember(*company, role, name, 100, 75, index++ % 2 ? GenderType::Female : GenderType::Male);
        member->Character()->CharacterOccupationData()->SetOccupationTitle(std::string(engine::NameOf(role)));
    }
    // TankBattle asks for two of type TankUSA, so both of these are needed; the Russian tank is a
    // type of its own and does not count towards them.
    ArrangeEquipment(*company, EquipmentType::TankUSA, "Old Bull");
    ArrangeEquipment(*company, EquipmentType::TankUSA, "Red Mare");
    ArrangeEquipment(*company, EquipmentType::TankRussian, "Iron Goat");
    ArrangeEquipment(*company, EquipmentType::HelicopterTransport, "Kestrel");
    return company;
}

// open mission KIND [RISK]: the start popup of an active mission of that kind, offered by a client, as Execute opens
// it; a RivalBattleAttack comes from a rival instead.
const Shortcut Mission("mission", [](Words words) {
    // The kind is read before anything is arranged, so a mistyped one throws while the player's
    // balance and company are still untouched.
    const auto type = engine::ParseEnum<PMCActiveMissionType>(words.Text(0));
    if (!type)
        throw std::runtime_error("no mission kind " + words.Text(0));
    // RISK may be left out: "TankBattle" alone gives 20, "TankBattle 80" gives 80.
    const float risk = words.Count() > 1 ? static_cast<float>(words.Number(1)) : 20.f;
    const auto company = ReadyCompany();
    const auto client = ArrangeClient(*company, "Ministry of Coastal Affairs", FactionType::Government);
    PersonnelCounts personnel;
    EquipmentCounts equipment;
    using enum PMCActiveMissionType;
    switch (*type) {
    case HostageRescue: personnel[PersonnelType::Soldier] = 2; break;
    case Assassination: personnel[PersonnelType::Sniper] = 1; break;
    case HelicopterEscape: equipment[EquipmentType::HelicopterTransport] = 1; break;
    case TankBattle: equipment[EquipmentType::TankUSA] = 2; break;
    default: personnel[PersonnelType::Soldier] = 5; break;
    }
    const auto offer = New<PMCMissionOrContract>(*type == RivalBattleAttack ? "Battle Attack" : "Quiet Harbour", *type,
                                                 PMCPassiveContractType::None, PMCLeaseContractType::None,
                                                 PMCContractViewType::ActiveMission,
                                                 "Icons/Interactions/icon_interaction_warlord_missions_and_contracts",
                                                 "Get in, do the job and bring everyone home before dawn.", 150'000, 8,
                                                 risk, client, personnel, equipment, nullptr, nullptr, 0);
    SaveAndShow();
    auto* processor = UniqueProfessionWarlordProcessorManager::Instance();
    if (!processor)
        throw std::runtime_error("the main scene has no contract processor");
    // A rival's mission is handed over as an object and does not enter the company's lists of
    // offers.
    if (*type == RivalBattleAttack) {
        processor->InitiateRivalInteractionMission(offer, nullptr);
        return;
    }
    // InitiateContract gets only the UID, so the offer has to be in the company's lists before the
    // call.
    company->AllAvailableMissionsAndContracts().push_back(offer);
    company->ActiveMissionsAvailable().push_back(offer);
    processor->InitiateContract(offer->UID());
});

// open guard-walks-to-lead: the first guard of the mission in play leaves his beat, comes round to the company's line
// eight metres to the side of the lead soldier and walks along it at him; what he sees is up to his own eyes.
const Shortcut GuardWalksToLead("guard-walks-to-lead", [](Words) {
    // Without a processor the mission is null too, and the cast gives null for flow data of
    // another type, so the one test below covers both.
    auto* processor = UniqueProfessionWarlordProcessorManager::Instance();
    auto* mission = processor
                        ? dynamic_cast<WarlordInteractiveScenario*>(processor->PopupInteractiveScenarioFlowData().Get())
                        : nullptr;
    if (!mission || mission->NpcEnemiesObjects().empty() || mission->NpcAlliesObjects().empty())
        throw std::runtime_error("no mission with guards and soldiers is in play");
    // A list that is not empty can still give a null object, so both pointers are tested before
    // use.
    engine::Object* guard = mission->NpcEnemiesObjects().front().Get();
    engine::Object* lead = mission->NpcAlliesObjects().front().Get();
    auto* npc = guard ? guard->Get<NPCCharacter>() : nullptr;
    if (!npc || !lead)
        throw std::runtime_error("the guard or the lead soldier is gone");
    // The beat hangs under the guard's parent and not under the guard, or its points would move
    // along with him.
    engine::Object& beat = engine::Object::Create("GuardBeatToLead", guard->Parent());
    auto& path = beat.Add<PatrolPath>();
    // The points are fixed now, in walking order: with the lead at (2, 0, 5) the guard goes from
    // where he stands to (10, 0, 5) and then to (2, 0, 5). They do not follow a lead who moves
    // later.
    for (const engine::Vec3 point : {guard->Position(), lead->Position() + engine::Vec3(8, 0, 0), lead->Position()})
        engine::Object::Create("Point", &beat).SetPosition(point);
    npc->Machine().SetWaypointsToPatrolAndStartPatrolling(&path);
});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
