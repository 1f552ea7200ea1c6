// The warlord's actions that open a screen of the company, and those that only say their name in the log.
#include "engine/core/log.h"
#include "scripts/details_actions/details/dynamic_details_actions.h"
#include "scripts/warlord/interactions/warlord_steps.h"
#include "scripts/warlord/screens/warlord_company_lists.h"
#include "scripts/warlord/screens/warlord_equipment_lists.h"
#include "scripts/warlord/screens/warlord_missions_and_contracts_list.h"
#include "scripts/warlord/screens/warlord_personnel_list.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum InteractionType;
using Menu = InteractionMenu;
using MarketView = WarlordMarketListModel::MarketViewType;

// Opens the screen, after the action's line in the log when it has one: the clients and the rivals have none.
template <class Controller, class... Args>
InteractionRow Opens(InteractionType type, const char* logLine, Args... args)
{
    return {type,
            [logLine, args...](const InteractionRequest&) {
                if (logLine)
                    engine::Log(logLine);
                Controller(args...).SetupControllerAndSpawnView();
            },
            InteractionRow::Kind::Passage};
}

void OpenBaseHQ(const InteractionRequest&)
{
    engine::Log("InteractionWarlordBase");
    DynamicDetailsActionsController(DetailsViewType::WarlordBase, "", 0, "").SetupControllerAndSpawnView();
}

void OpenDeliveredContracts(const InteractionRequest& request)
{
    WarlordFinishedClientsContractsListController(request.id).SetupControllerAndSpawnView();
}

// clang-format off
const InteractionRows work(Menu::Work, {
    Opens<WarlordPersonnelListController>(UniqueProfession_Warlord_Personnel, "InteractionWarlordPersonnel"),
    {UniqueProfession_Warlord_BaseHQ, OpenBaseHQ, InteractionRow::Kind::Passage},
    Opens<WarlordMissionsAndContractsListController>(UniqueProfession_Warlord_MissionsAndContracts,
        "InteractionWarlordMissionsAndContracts"),
    Opens<WarlordWeaponsAndEquipmentListController>(UniqueProfession_Warlord_WeaponsAndEquipment,
        "InteractionWarlordWeaponsAndEquipment"),
    Opens<WarlordClientsListController>(UniqueProfession_Warlord_Clients, nullptr),
    Opens<WarlordRivalPMCsListController>(UniqueProfession_Warlord_RivalPMCs, nullptr),
    Opens<WarlordMarketListController>(UniqueProfession_Warlord_Market, "InteractionWarlordMarket", MarketView::Equipment),
});
const InteractionRows equipmentMenu(Menu::WarlordEquipmentMenu, {
    Opens<WarlordMarketListController>(UniqueProfession_Warlord_Market, "InteractionWarlordMarket", MarketView::Equipment),
});
const InteractionRows base(Menu::WarlordBase, {
    Opens<WarlordBaseFacilitiesListController>(UniqueProfession_Warlord_Base_Facilities,
        "InteractionWarlordBaseFacilities"),
    Opens<WarlordMarketListController>(UniqueProfession_Warlord_Base_BuildFacility,
        "UniqueProfession_Warlord_Base_BuildFacility", MarketView::Facility),
    Idle(UniqueProfession_Warlord_Base_VisitBase, "UniqueProfession_Warlord_Base_VisitBase"),
    Idle(UniqueProfession_Warlord_Base_UpgradeFacility, "UniqueProfession_Warlord_Base_UpgradeFacility"),
    Idle(UniqueProfession_Warlord_Base_Maintenance, "UniqueProfession_Warlord_Base_Maintenance"),
    Idle(UniqueProfession_Warlord_Base_DefenseManagement, "UniqueProfession_Warlord_Base_DefenseManagement"),
});
const InteractionRows facility(Menu::WarlordFacility, {
    Opens<WarlordBaseCaptiveJailHostagesListController>(UniqueProfession_Warlord_Base_Facility_CapturedHostages,
        "InteractionWarlordFacilityCapturedHostages"),
});
const InteractionRows client(Menu::WarlordClient, {
    {UniqueProfession_Warlord_Client_Contracts, OpenDeliveredContracts, InteractionRow::Kind::Passage},
    Idle(UniqueProfession_Warlord_Client_NegotiateTerms, "UniqueProfession_Warlord_Client_NegotiateTerms"),
    Idle(UniqueProfession_Warlord_Client_BuildTrust, "UniqueProfession_Warlord_Client_BuildTrust"),
    Idle(UniqueProfession_Warlord_Client_Bribe, "UniqueProfession_Warlord_Client_Bribe"),
});
const InteractionRows equipment(Menu::WarlordEquipment, {
    Idle(UniqueProfession_Warlord_Equipment_Use, "UniqueProfession_Warlord_Equipment_Use"),
    Idle(UniqueProfession_Warlord_Equipment_Assign, "UniqueProfession_Warlord_Equipment_Assign"),
});
const InteractionRows members(Menu::Person, {
    Idle(UniqueProfession_Warlord_Personnel_Equip, "InteractionWarlordEquipNPC"),
    Idle(UniqueProfession_Warlord_Personnel_Promote, "UniqueProfession_Warlord_Personnel_Promote"),
});
const InteractionRows rival(Menu::WarlordRival, {Idle(UniqueProfession_Warlord_Rival_Alliance, "UniqueProfession_Warlord_Rival_Alliance")});
// clang-format on

} // namespace

std::vector<InteractionRow> WarlordContractPlaceholders()
{
    return {
        Idle(UniqueProfession_Warlord_Contract_AssignPersonnel, "UniqueProfession_Warlord_Contract_AssignPersonnel"),
        Idle(UniqueProfession_Warlord_Contract_Briefing, "UniqueProfession_Warlord_Contract_Briefing"),
    };
}
} // namespace TOVRENNA_FILES::Scripts
