/*
 * Builds the details screens of a military company's objects and the page of the company as a job.
 * For each object an InitData step takes the menu and starts a new sheet whose taps carry the
 * screen's UID; a SetupView step then finds the object in the company's lists and writes its
 * titles, lines and rings. InitData has to come first, since its new sheet would wipe what
 * SetupView wrote. When the company or the object is not found, SetupView returns early and leaves
 * sheet and menu as InitData made them.
 */
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/details_actions/details/dynamic_details_actions_view.h"
#include "scripts/details_actions/details/subjects/subject_steps.h"
#include "scripts/popups/model/action_studio_model.h"
#include "scripts/warlord/company/pmc_equipment_system.h"
#include "scripts/warlord/records/private_military_company.h"

#include <cmath>

namespace TOVRENNA_FILES::Scripts {

namespace {

using Menus = InteractionsStructureDataService;
using Service = InteractionsService;
using enum InteractionType;

// Read from the current life at every call and null when there is no such company, so the steps
// below test it before they use it.
Ref<PrivateMilitaryCompany> Company()
{
    return CurrentLife()->UniqueProfessionWarlordData();
}

// The first of the list whose UID the model's holds.
template <class Thing>
Ref<Thing> FindByUID(const std::vector<Ref<Thing>>& list, const DynamicDetailsActionsModel& model)
{
    // The search runs opposite to FindAsset: the thing's UID is looked for inside the model's, so
    // a screen opened with "offer_42" would find the thing "42". When several match, the order of
    // the list decides.
    return engine::FindFirst(list,
                             [&](const Ref<Thing>& thing) { return engine::Contains(model.UIDInUse, thing->UID()); });
}

// The taps of a company object go to its dispatcher with the object's UID.
std::function<void(InteractionType)> WithUID(void (InteractionsService::*dispatch)(InteractionType, const std::string&),
                                             std::string uid)
{
    // The UID is captured by copy, so the handler stays valid after the model that supplied it
    // changes or goes. The service is fetched at the tap, not when the sheet is built.
    return [dispatch, uid](InteractionType type) { (InteractionsService::Instance().*dispatch)(type, uid); };
}

// "Soldier (2), Heavy Gunner (1)", or "None".
template <class Counts>
std::string RequirementText(const Counts& counts)
{
    // For two soldiers and one heavy gunner the loop leaves " Soldier (2), Heavy Gunner (1),":
    // each entry brings its own leading space and closing comma, so no entry needs to know whether
    // it is first or last.
    std::string text;
    for (const auto& [key, count] : counts)
        text += " " + SpacedName(key) + " (" + std::to_string(count) + "),";
    // Trim takes off the leading space and the loop below the last comma. With no requirements the
    // text is empty, and the test for that must come first, as back() on an empty string is
    // undefined.
    text = engine::Trim(text);
    while (!text.empty() && text.back() == ',')
        text.pop_back();
    return text.empty() ? "None" : text;
}

// The view type decides which of the three type fields is read for the "Type:" line; the other two
// are not looked at.
std::string KindOf(const PMCMissionOrContract& contract)
{
    switch (contract.ContractViewType()) {
    case PMCContractViewType::ActiveMission: return SpacedName(contract.ActiveMissionType());
    case PMCContractViewType::PassiveContract: return SpacedName(contract.PassiveContractType());
    case PMCContractViewType::LeaseContract: return SpacedName(contract.LeaseContractType());
    }
    // Reached only by a value outside the three cases, which leaves the line blank. The switch has
    // no default, so a compiler can warn when a new view type lacks its case.
    return {};
}

// Rounds up: 62.1 gives "63" and 62.0 stays "62". The cast to a whole number keeps out the
// decimals that to_string writes for a double, as in "63.000000".
std::string Whole(double value)
{
    return std::to_string(static_cast<int64_t>(std::ceil(value)));
}

// A debt has its minus before the symbol, "-$2,500", as money on these screens is written: a slip in the shown text
// put right, since the symbol followed by a signed amount reads "$-2,500".
std::string Cash(int64_t amount)
{
    // For -2500 the grouped text is "-2,500"; substr(1) drops its minus, and the minus and symbol
    // are put in front. Cutting the text instead of negating the amount also avoids overflow at
    // the smallest int64_t. Zero takes the ordinary path.
    const std::string& symbol = CurrentLife()->Currency();
    return amount < 0 ? "-" + symbol + engine::FormatGrouped(amount).substr(1) : engine::FormatMoney(symbol, amount);
}

} // namespace

// Assigning a whole new sheet clears titles, lines, rings and backdrop left by an object shown
// before. Only the tap handler is set here; the texts wait for SetupView_WarlordBase.
void DynamicDetailsActionsView::InitData_WarlordBase()
{
    _interactionsStructureData = Menus().GetInteractions_Warlord_BaseHQ();
    sheet = DetailsSheet{
        .execute = WithUID(&Service::ExecuteInteractionActivity_Warlord_Base, _viewController->Model.UIDInUse)};
}

void DynamicDetailsActionsView::SetupView_WarlordBase()
{
    const DynamicDetailsActionsModel& model = _viewController->Model;
    engine::Log("UID: " + model.UIDInUse);
    // The base is reached through the company and not searched for by UID; the UID is only logged
    // here and, through the handler, sent along with taps.
    const auto company = Company();
    if (!company)
        return;
    const PMCBase& base = *company->Base();
    sheet.mainTitle = "Base HQ";
    sheet.title = company->Name();
    sheet.icon = "Icons/Interactions/icon_interaction_warlord_base";
    sheet.lines = {{"Location:", base.Location()}, {"Facilities:", std::to_string(base.Facilities().size())}};
    // With no facilities the ring stands at 0 and OverallBaseCondition is not asked.
    sheet.rings = {{"Base Condition", base.Facilities().empty() ? 0 : base.OverallBaseCondition()}};
}

// Opens whatever the model holds, which is why the parameter has no name. The company is looked
// for later, in the setup step.
std::optional<DetailsSheet> DescribeWarlordBase(const DynamicDetailsActionsModel&)
{
    return DetailsSheet{};
}

void DynamicDetailsActionsView::InitData_WarlordMarket()
{
    const DynamicDetailsActionsModel& model = _viewController->Model;
    _interactionsStructureData = Menus().GetInteractions_Warlord_Market();
    // Backdrop and taps get the same UID, so the scene and the actions concern the same offer.
    // Designated initialisers must follow the order in which DetailsSheet declares its members, so
    // backdrop stays ahead of execute.
    sheet = DetailsSheet{
        .backdrop = ActionStudioCutsceneData{ActionStudioCutsceneType::WarlordProfessionMarketEquipment,
                                             StageScenarios::InteractionWarlordEquipmentBG, model.UIDInUse},
        .execute = WithUID(&Service::ExecuteInteractionActivity_Warlord_Market, model.UIDInUse),
    };
}

void DynamicDetailsActionsView::SetupView_WarlordMarket()
{
    const DynamicDetailsActionsModel& model = _viewController->Model;
    engine::Log("UID: " + model.UIDInUse);
    const auto company = Company();
    // A missing company and an offer that is not found both end as null, so the one test below
    // covers both.
    const auto offer = company ? FindByUID(company->EquipmentsForSaleOnMarket(), model) : nullptr;
    if (!offer)
        return;
    sheet.mainTitle = "Equipment For Sale";
    sheet.title = offer->Name();
    sheet.icon = offer->IconPath();
    // "Type:" shows the category, while the required reputation is looked up by the equipment's
    // own Type: the two lines read different fields.
    sheet.lines = {{"Type:", SpacedName(offer->CategoryType())},
                   {"Description:", offer->Description()},
                   {"Power:", std::to_string(offer->Power()) + "%"},
                   {"Reputation Required:",
                    std::to_string(PMCEquipmentSystem(company).GetRequiredReputation(offer->Type())) + "%"},
                   {"Price:", Cash(offer->Value())}};
}

std::optional<DetailsSheet> DescribeWarlordMarket(const DynamicDetailsActionsModel&)
{
    return DetailsSheet{};
}

void DynamicDetailsActionsView::InitData_WarlordMarketBuildFacility()
{
    const DynamicDetailsActionsModel& model = _viewController->Model;
    _interactionsStructureData = Menus().GetInteractions_Warlord_MarketBuildFacility();
    sheet = DetailsSheet{.execute =
                             WithUID(&Service::ExecuteInteractionActivity_Warlord_MarketBuildFacility, model.UIDInUse)};
}

void DynamicDetailsActionsView::SetupView_WarlordMarketBuildFacility()
{
    const DynamicDetailsActionsModel& model = _viewController->Model;
    engine::Log("UID: " + model.UIDInUse);
    const auto company = Company();
    // Searches the facilities on offer for building; those already standing are in Facilities(),
    // which SetupView_WarlordFacility searches.
    const auto offer = company ? FindByUID(company->Base()->FacilitiesToBuild(), model) : nullptr;
    if (!offer)
        return;
    sheet.mainTitle = "Facility To Build";
    sheet.title = offer->Name();
    sheet.icon = offer->ImagePath();
    sheet.lines = {{"Type:", SpacedName(offer->Type())},
                   {"Description:", offer->Description()},
                   {"Specifications:", offer->Specifications()}};
    // The cast comes before brace initialisation, which rejects an implicit narrowing of a
    // whole-number variable to double.
    sheet.rings = {{"Condition", static_cast<double>(offer->Condition())}};
}

std::optional<DetailsSheet> DescribeWarlordMarketBuildFacility(const DynamicDetailsActionsModel&)
{
    return DetailsSheet{};
}

void DynamicDetailsActionsView::InitData_WarlordClient()
{
    const DynamicDetailsActionsModel& model = _viewController->Model;
    _interactionsStructureData = Menus().GetInteractions_Warlord_Client();
    sheet = DetailsSheet{.execute = WithUID(&Service::ExecuteInteractionActivity_Warlord_Client, model.UIDInUse)};
}

void DynamicDetailsActionsView::SetupView_WarlordClient()
{
    const DynamicDetailsActionsModel& model = _viewController->Model;
    engine::Log("UID: " + model.UIDInUse);
    const auto company = Company();
    // Clients are the company's own list; those of a rival are read separately, in
    // SetupView_WarlordRival.
    const auto client = company ? FindByUID(company->Clients(), model) : nullptr;
    if (!client)
        return;
    sheet.mainTitle = "Client";
    sheet.title = client->Name();
    sheet.icon = client->ImagePath();
    sheet.lines = {{"Description:", client->Description()}, {"Faction:", SpacedName(client->Faction())}};
    sheet.rings = {{"Trust", client->TrustLevel()}};
}

std::optional<DetailsSheet> DescribeWarlordClient(const DynamicDetailsActionsModel&)
{
    return DetailsSheet{};
}

void DynamicDetailsActionsView::InitData_WarlordContract()
{
    const DynamicDetailsActionsModel& model = _viewController->Model;
    _interactionsStructureData = Menus().GetInteractions_Warlord_Contract();
    sheet = DetailsSheet{.execute = WithUID(&Service::ExecuteInteractionActivity_Warlord_Contract, model.UIDInUse)};
}

void DynamicDetailsActionsView::SetupView_WarlordContract()
{
    const DynamicDetailsActionsModel& model = _viewController->Model;
    engine::Log("UID: " + model.UIDInUse);
    const auto company = Company();
    if (!company)
        return;
    // A lease in progress is looked for also when nothing else is on offer, an obvious fault mended: stopping at the
    // empty offers list would never find it, so its "Status" and "Cancel & Recall" would not be offered and a lease
    // could not be recalled in a year without offers.
    auto contract = FindByUID(company->AllAvailableMissionsAndContracts(), model);
    // Offers come first, so a UID that matches in both lists shows the offer. Leases in progress
    // are searched only when no offer matched.
    if (!contract)
        contract = FindByUID(company->LeaseContractsInProgress(), model);
    if (!contract)
        return;
    // Being a lease changes the label of the amount and adds a line of years; the menu changes
    // only if the lease is also in progress.
    const bool isLease = contract->ContractViewType() == PMCContractViewType::LeaseContract;
    const auto& client = contract->Client();
    sheet.mainTitle = "Contract";
    sheet.title = contract->Name();
    sheet.icon = contract->ImagePath();
    // A contract without a client keeps its "Client:" line with an empty value, so the lines after
    // it hold their places.
    sheet.lines = {{"Type:", KindOf(*contract)},
                   {"Briefing:", contract->Description()},
                   {"Client:", client ? client->Name() + " (" + SpacedName(client->Faction()) + ")" : ""},
                   {"Status:", SpacedName(contract->Status())},
                   {"Personnel Req:", RequirementText(contract->RequiredPersonnel())},
                   {"Equipment Req:", RequirementText(contract->RequiredEquipment())},
                   {"Risk:", engine::FormatNumber(contract->RiskLevel()) + "%"},
                   {"Reputation:", "+" + std::to_string(contract->ReputationValue()) + "%"},
                   {isLease ? "Yearly Income:" : "Reward:", Cash(contract->RewardValue())}};
    // Ring 1 is off: the risk is the second ring, where less is better.
    sheet.rings = {{"Risk Level", contract->RiskLevel(), true}};
    // Ring places count from 0, so 1 puts the single ring above in the second place.
    sheet.firstRing = 1;
    // Comes after the list is assigned, since the assignment would drop it; a lease thus ends with
    // its years as the tenth line.
    if (isLease)
        sheet.lines.push_back({"Years:", std::to_string(contract->YearsDurationTotal())});
    if (isLease && contract->Status() == PMCContractStatus::InProgress) {
        // The entry is matched by its shown title, so renaming "Execute" in the menu data would
        // leave it standing beside the two entries added below.
        std::erase_if(_interactionsStructureData,
                      [](const InteractionsStructureData& entry) { return entry.Title() == "Execute"; });
        // Both entries go at the end of the menu that InitData_WarlordContract took. Running this
        // step twice without taking the menu anew would list them twice.
        _interactionsStructureData.push_back({"Status", UniqueProfession_Warlord_Contract_Status, 18,
                                              "Icons/Interactions/icon_interaction_warlord_contract_status_report"});
        _interactionsStructureData.push_back({"Cancel & Recall", UniqueProfession_Warlord_Contract_CancelAndRecall, 18,
                                              "Icons/Interactions/icon_interaction_warlord_cancel_lease"});
    }
}

std::optional<DetailsSheet> DescribeWarlordContract(const DynamicDetailsActionsModel&)
{
    return DetailsSheet{};
}

void DynamicDetailsActionsView::InitData_WarlordRival()
{
    const DynamicDetailsActionsModel& model = _viewController->Model;
    _interactionsStructureData = Menus().GetInteractions_Warlord_Rival();
    sheet = DetailsSheet{
        .execute = WithUID(&Service::ExecuteInteractionActivity_Warlord_Rival, model.UIDInUse),
    };
}

void DynamicDetailsActionsView::SetupView_WarlordRival()
{
    const DynamicDetailsActionsModel& model = _viewController->Model;
    engine::Log("UID: " + model.UIDInUse);
    const auto company = Company();
    const auto rival = company ? FindByUID(company->RivalCompanies(), model) : nullptr;
    if (!rival)
        return;
    // Decides whether the lines passed through intel show their value or "Unknown". The motto, the
    // rank, the status and both rings bypass it and are shown either way.
    const bool known = rival->HasIntelBeenRevealed();
    // The argument is worked out before the call, even when the answer is "Unknown". Hiding a
    // value therefore does not spare reading it: the rival's base must exist whether or not its
    // intel is revealed.
    const auto intel = [known](std::string value) { return known ? value : std::string("Unknown"); };
    // This is the whole list of clients; the "Best Client:" line shows its first entry, so the
    // order of the list decides who is named. It is tested for being empty outside intel, because
    // front() would otherwise run on an empty list.
    const auto& best = rival->Clients();
    sheet.mainTitle = "Rival";
    sheet.title = rival->Name();
    sheet.icon = rival->LogoImagePath();
    sheet.lines = {
        {"PMC Motto:", rival->MottoSlogan()},
        {"Base Location:", intel(rival->Base()->Location())},
        {"Base Facilities:", intel(std::to_string(rival->Base()->Facilities().size()))},
        {"Years Active:", intel(std::to_string(rival->YearsActive()))},
        {"Personnel Count:", intel(std::to_string(rival->Personnel().size()))},
        {"Equipment Count:", intel(std::to_string(rival->Equipments().size()))},
        {"Contracts Done:", intel(std::to_string(rival->FinishedContractsNum()))},
        {"Personnel Morale:", rival->Personnel().empty() ? "Unknown" : intel(Whole(rival->OverallMorale()) + "%")},
        {"Best Client:", best.empty() ? "Unknown"
                                      : intel(best.front()->Name() + " (" +
                                              std::string(engine::NameOf(best.front()->Faction())) + ")")},
        {"PMC Rank:", rival->Reputation()->Rank()},
        {"Status:", std::string(engine::NameOf(rival->Status()))}};
    // Whole scores are cast to double for the rings, the same pair that DescribeWarlordProfession
    // shows for the player's own company.
    sheet.rings = {{"Reputation", static_cast<double>(rival->Reputation()->ReputationValue())},
                   {"Strength", static_cast<double>(rival->Reputation()->StrengthValue())}};
}

std::optional<DetailsSheet> DescribeWarlordRival(const DynamicDetailsActionsModel&)
{
    return DetailsSheet{};
}

void DynamicDetailsActionsView::InitData_WarlordFacility()
{
    const DynamicDetailsActionsModel& model = _viewController->Model;
    _interactionsStructureData = Menus().GetInteractions_Warlord_Facility();
    sheet = DetailsSheet{.execute = WithUID(&Service::ExecuteInteractionActivity_Warlord_Facility, model.UIDInUse)};
}

void DynamicDetailsActionsView::SetupView_WarlordFacility()
{
    const DynamicDetailsActionsModel& model = _viewController->Model;
    engine::Log("UID: " + model.UIDInUse);
    const auto company = Company();
    // Only facilities that stand on the base are searched, not those still on offer for building.
    const auto facility = company ? FindByUID(company->Base()->Facilities(), model) : nullptr;
    if (!facility)
        return;
    engine::Log("facilities[i].ImagePath: " + facility->ImagePath());
    sheet.mainTitle = "Facility";
    sheet.title = facility->Name();
    sheet.icon = facility->ImagePath();
    sheet.lines = {{"Type:", SpacedName(facility->Type())},
                   {"Description:", facility->Description()},
                   {"Specifications:", facility->Specifications()}};
    sheet.rings = {{"Condition", static_cast<double>(facility->Condition())}};
    // The captives' entry depends on the facility's type, known only after the lookup, so it is
    // added here and not in InitData_WarlordFacility. That step takes a new menu first, which
    // keeps the entry from piling up.
    if (facility->Type() == FacilityType::CaptiveJail)
        _interactionsStructureData.push_back({"Captured Hostages",
                                              UniqueProfession_Warlord_Base_Facility_CapturedHostages, 18,
                                              "Icons/Interactions/icon_interaction_warlord_rival_capture_and_detain"});
}

std::optional<DetailsSheet> DescribeWarlordFacility(const DynamicDetailsActionsModel&)
{
    return DetailsSheet{};
}

// Broken equipment is listed with the rest but is not operating, so its screen keeps the layout's texts over the
// equipment's actions, with no "Use Nuke".
void DynamicDetailsActionsView::InitData_WarlordEquipment()
{
    const DynamicDetailsActionsModel& model = _viewController->Model;
    const auto company = Company();
    _interactionsStructureData = Menus().GetInteractions_Warlord_Equipment();
    sheet = DetailsSheet{
        .backdrop = ActionStudioCutsceneData{ActionStudioCutsceneType::WarlordProfessionEquipment,
                                             StageScenarios::InteractionWarlordEquipmentBG, model.UIDInUse},
        .execute = WithUID(&Service::ExecuteInteractionActivity_Warlord_Equipment, model.UIDInUse),
    };
    // Operating equipment only: a broken bomb offers no "Use Nuke". The bomb is the first operating nuke whose UID the
    // screen's holds.
    const auto bomb = company ? engine::FindFirst(company->OperatingEquipments(),
                                                  [&](const Ref<PMCEquipment>& item) {
                                                      // The type is tested within the search, not on its
                                                      // result: FindByUID would stop at the first UID that
                                                      // matches, whatever its type, and could miss a nuke
                                                      // further down the list.
                                                      return item->Type() == EquipmentType::NukeBomb &&
                                                             engine::Contains(model.UIDInUse, item->UID());
                                                  })
                              : nullptr;
    // Has to follow the taking of the menu above, which would otherwise overwrite the added entry.
    // Without a company bomb is null and nothing is added.
    if (bomb)
        _interactionsStructureData.push_back({"Use Nuke", UniqueProfession_Warlord_Equipment_UseNuke, 18,
                                              "Icons/Interactions/icon_interaction_warlord_use_nuke"});
}

void DynamicDetailsActionsView::SetupView_WarlordEquipment()
{
    const DynamicDetailsActionsModel& model = _viewController->Model;
    engine::Log("UID: " + model.UIDInUse);
    const auto company = Company();
    // Searches the same operating list as the nuke test in InitData_WarlordEquipment, so the texts
    // and that extra action rest on the same stock.
    const auto item = company ? FindByUID(company->OperatingEquipments(), model) : nullptr;
    if (!item)
        return;
    engine::Log("equipments[i].Condition: " + std::to_string(item->Condition()));
    engine::Log("equipments[i].Fuel: " + std::to_string(item->Fuel()));
    sheet.mainTitle = "Equipment";
    sheet.title = item->Name();
    sheet.icon = item->IconPath();
    sheet.lines = {{"Type:", SpacedName(item->CategoryType())},
                   {"Description:", item->Description()},
                   {"Value:", Cash(item->Value())},
                   {"Way Obtained:", SpacedName(item->ObtainedType())},
                   {"Power:", std::to_string(item->Power()) + "%"}};
    // Condition is the first ring and fuel the second; both values are also logged above.
    sheet.rings = {{"Condition", static_cast<double>(item->Condition())}, {"Fuel", static_cast<double>(item->Fuel())}};
}

std::optional<DetailsSheet> DescribeWarlordEquipment(const DynamicDetailsActionsModel&)
{
    return DetailsSheet{};
}

// The company as the warlord's job: twelve lines of its state, its logo, and its reputation and strength. A company
// from a file saved before there were leases has no lease lists; it is given them here, once its lines are written.
void DescribeWarlordProfession(DetailsSheet& sheet)
{
    // No UID is needed: the page describes the company of the current life. The main title is set
    // before the test, so it stands even without a company.
    const auto company = Company();
    sheet.mainTitle = "Warlord";
    if (!company)
        return;
    // Taken once and used for the headcount, the salaries and the morale test, so these three
    // lines agree on who counts.
    const auto alive = company->AlivePersonnel();
    // Only leases with the status InProgress add their reward. Two such leases of 3,000 and 2,000
    // beside one of 4,000 with another status give 5,000.
    int64_t yearly = 0;
    for (const auto& lease : company->LeaseContractsInProgress())
        if (lease->Status() == PMCContractStatus::InProgress)
            yearly += lease->RewardValue();
    // Sums the living members only, so the dead weigh on neither this line nor the headcount.
    int64_t salaries = 0;
    for (const auto& member : alive)
        salaries += member->Salary();
    const PMCFinances& finances = *company->Finances();
    sheet.title = company->Name() + " (PMC)";
    sheet.icon = company->LogoImagePath();
    // The sheet comes from the caller and may carry a backdrop from before; this page shows none.
    sheet.backdrop.reset();
    // Equipment counts operating pieces only. Total income is rounded to a whole int64_t, the type
    // Cash takes. With nobody alive the morale reads "0%" and OverallMorale is not asked, whereas
    // a rival without personnel reads "Unknown".
    sheet.lines = {{"PMC Motto:", company->MottoSlogan()},
                   {"Base Location:", company->Base()->Location()},
                   {"Years Active:", std::to_string(company->YearsActive())},
                   {"Personnel Count:", std::to_string(alive.size())},
                   {"Equipment Count:", std::to_string(company->OperatingEquipments().size())},
                   {"Contracts Done:", std::to_string(company->FinishedContracts().size())},
                   {"Total Income:", Cash(finances.TotalIncome().ToNearestInt64())},
                   {"Yearly Income:", Cash(yearly)},
                   {"Personnel Salaries:", Cash(salaries)},
                   {"Bank Account:", Cash(finances.BankAccountBusiness())},
                   {"Personnel Morale:", alive.empty() ? "0%" : Whole(company->OverallMorale()) + "%"},
                   {"PMC Rank:", company->Reputation()->Rank()}};
    sheet.rings = {{"Reputation", static_cast<double>(company->Reputation()->ReputationValue())},
                   {"Strength", static_cast<double>(company->Reputation()->StrengthValue())}};
    // A company saved before it had lease lists gets them once the lines are written, so its yearly income reads 0 on
    // this first opening: an empty list of leases in progress, then this year's lease offers, saved with the life at
    // once.
    if (!company->HasLeaseContractsAvailable() || !company->HasLeaseContractsInProgress()) {
        // The list in progress is set before the offers are generated, so both exist by the time
        // the life is saved.
        company->SetLeaseContractsInProgress({});
        company->GenerateLeaseContractsForYear(company);
        // Without this save, a life loaded again from its older file would still lack the lists
        // and have its offers generated anew.
        CharacterService().SaveMainCharacterDataToFile();
    }
}

} // namespace TOVRENNA_FILES::Scripts
