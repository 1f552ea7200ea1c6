/*
 * Runs the player's private military company from founding or purchase through each game year.
 * Both ways in follow one path: old work is left, the company is attached to the player, its
 * yearly offers and rivals are made, the money is taken, and a welcome popup is queued. The yearly
 * pass then ages the company and renews those offers. Besides this, the code repairs loaded saves,
 * moves money into the company, tells the screens which actions to grey out, and resolves nuclear
 * strikes through identities that GenerateNukeTargets hands out and ProcessNukeTarget takes back.
 */
#include "scripts/warlord/company/warlord_system.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_wide.h"
#include "engine/core/text.h"
#include "scripts/character/avatar/character_visual_manager.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/character_finances.h"
#include "scripts/character/records/main_character.h"
#include "scripts/character/services/character_precondition_service.h"
#include "scripts/details_actions/details/dynamic_details_actions.h"
#include "scripts/fame/popups/fame_popup_data_service.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/content/texts_data_file.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/services/iap_service.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/occupation/records/unique_profession.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/popups/supporting_main_popup.h"
#include "scripts/warlord/company/pmc_equipment_system.h"
#include "scripts/warlord/company/pmc_facility_system.h"
#include "scripts/warlord/company/pmc_personnel_system.h"
#include "scripts/warlord/company/pmc_rival_company_system.h"
#include "scripts/warlord/content/warlord_content_data.h"
#include "scripts/warlord/contracts/pmc_mission_or_contract_system.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

Ref<MainCharacter> Player()
{
    return CharacterService::GET_MainCharacterData();
}

// Formats in the player's own currency, so it needs a loaded main character, as does everything
// here that goes through Player().
std::string Cash(int64_t amount)
{
    return engine::FormatMoney(Player()->Currency(), amount);
}

// Both ends are meant to be drawn: the upper bound is passed on as highest + 1, so Draw(3, 5)
// hands Next the bounds 3 and 6 and can give 3, 4 or 5.
int Draw(int lowest, int highest)
{
    return SharedRandom().Next(lowest, highest + 1);
}

// Later, from the main screen's clock; at once when there is no main screen.
void After(float seconds, Action action)
{
    if (const auto screen = MainScreenView::Instance())
        screen->After(seconds, std::move(action));
    else
        action();
}

// The last step that founding and buying share. The salary is the one shown for the occupation:
// the founder's chosen figure, or 0 for a bought company.
void BecomeWarlord(int64_t salary, const std::string& companyName)
{
    const auto player = Player();
    OccupationDataService().AddUniqueProfessionToOccupationData(
        player, New<UniqueProfessionWarlord>("Warlord", salary, WarlordSystem::OccupationIcon, "", companyName),
        ProfessionType::Warlord);
    CharacterPreconditionService().AddPreconditionOfCharacter(player, PreconditionRequiredType::Cond_havePMC, false);
}

// Fills the three lists that last for one year: jobs, equipment on the market and facilities to
// build. The company is passed to its own methods, so the argument must be the same company the
// call is made on. Founding, buying and the yearly pass all come through here.
void GenerateTheYearOf(const Ref<PrivateMilitaryCompany>& company)
{
    company->GenerateMissionsAndContractsForYear(company);
    company->GenerateEquipmentForSaleForYear(company);
    company->GenerateFacilitiesToBuildForYear(company);
}

// Only queues the popup and shows nothing yet; ShowSupportingMainPopup, which the callers
// schedule, brings it up. An empty action is allowed and leaves the popup without a follow-up, as
// a purchase does.
void Welcome(std::string text, Action closed)
{
    auto popup = SupportPopup::Create(PopupType::InfoPopup, WarlordSystem::OccupationIcon, "Warlord", std::move(text));
    if (closed)
        popup->SetExecutableActionConsequence(std::move(closed));
    QueuesDispatcher::EnqueueSupportPopupQueue(popup);
}

} // namespace

// Null when the player has no company, so each caller has to test it before use.
Ref<PrivateMilitaryCompany> WarlordSystem::PlayersCompany() const
{
    return Player()->UniqueProfessionWarlordData();
}

// Clears a loaded company of entries whose other half did not come back with the save, so that
// later code can follow a job to its client and a unit to its person or machine without meeting
// null. Each list is copied, filtered and set back.
void WarlordSystem::DropOrphansOfLoadedCompany(PrivateMilitaryCompany& company)
{
    const auto keepUnits = [](PMCMissionOrContract& job) {
        // Works on a copy, so the job itself stays untouched unless something was dropped. A human
        // unit is kept for its person and a unit of another type for its equipment: of three
        // units, where one is human without personnel, two stay and the log names one.
        auto units = job.DeployedUnits();
        const auto dropped = std::erase_if(units, [](const Ref<PMCUnit>& unit) {
            return !unit || (unit->Type() == PMCUnitType::Human ? !unit->Personnel() : !unit->Equipment());
        });
        if (dropped == 0)
            return;
        engine::Log(fmt::format("The save's contract \"{}\" named {} unit(s) that are gone; they are dropped.",
                                job.Name(), dropped));
        job.SetDeployedUnits(std::move(units));
    };
    const auto keepOffers = [&](std::vector<Ref<PMCMissionOrContract>> offers, std::string_view list) {
        const auto dropped =
            std::erase_if(offers, [](const Ref<PMCMissionOrContract>& offer) { return !offer || !offer->Client(); });
        if (dropped > 0)
            engine::Log(
                fmt::format("The save's {} held {} offer(s) without a client; they are dropped.", list, dropped));
        // Has to come after the filtering above, which takes out the null offers; otherwise the
        // dereference here would fail.
        for (const auto& offer : offers)
            keepUnits(*offer);
        return offers;
    };
    company.SetAllAvailableMissionsAndContracts(keepOffers(company.AllAvailableMissionsAndContracts(), "offer board"));
    company.SetActiveMissionsAvailable(keepOffers(company.ActiveMissionsAvailable(), "active missions"));
    company.SetPassiveContractsAvailable(keepOffers(company.PassiveContractsAvailable(), "passive contracts"));
    // An absent lease list stays absent, for the details screen to give it.
    if (company.HasLeaseContractsAvailable())
        company.SetLeaseContractsAvailable(keepOffers(company.LeaseContractsAvailable(), "lease offers"));
    if (company.HasLeaseContractsInProgress())
        company.SetLeaseContractsInProgress(keepOffers(company.LeaseContractsInProgress(), "leases in progress"));
}

void WarlordSystem::StartNewPrivateMilitaryCompany(std::string name, std::string motto, std::string logo,
                                                   int64_t deposit, int64_t salary)
{
    OccupationDataService occupations;
    const auto player = Player();
    // Before the player is made jobless, full-time work of another kind is left as a job is left, with the end of its
    // own career and its line in the story, rather than wiped without a word and its career's records left behind
    // (the ground is written at LeaveOtherFullTimeWork), an obvious fault mended. Buying does the same.
    occupations.LeaveOtherFullTimeWork(player, ProfessionType::Warlord);
    occupations.MakeCharacterOccupation_Jobless(player, false);
    // The name and motto are copied because the texts below still need them, while the logo is not
    // used again and can be moved. The company is attached only after the player has been made
    // jobless, so clearing the old work cannot touch the new company.
    auto company = New<PrivateMilitaryCompany>(name, motto, std::move(logo), deposit, salary);
    player->SetUniqueProfessionWarlordData(company);
    GenerateTheYearOf(company);
    PMCRivalCompanySystem(company).GenerateRivalCompanies();
    BecomeWarlord(salary, name);
    // The same amount was given to the company as its deposit, so the money moves from the
    // player's account and is not created.
    player->CharacterFinancesData()->DecreaseBankBalance(deposit);

    After(0.3f, [] { WarlordSystem().ShowOccupationView(); });
    // Queued between the two delayed calls on purpose of order: with no main screen both calls run
    // at once, and the popup has to be in the queue before the second one looks for it. Closing
    // the popup starts the guided chain.
    Welcome("Welcome, Commander! \nYou have officially started a new private military company (PMC), named " + name +
                " with motto '" + motto + "'. \n \nYou deposited " + Cash(deposit) +
                " into PMC account. \nYour salary is " + Cash(salary) + ". \n \nLet's continue!",
            [] { WarlordSystem().ShowBuildBasePopup(); });
    After(0.7f, [] { WarlordSystem().ShowSupportingMainPopup(); });
    MainStoryDataService().AddTextToStoryline("I have officially started a new private military company (PMC), named " +
                                                  name + " with motto '" + motto + "'. I deposited " + Cash(deposit) +
                                                  " into PMC account. My salary is " + Cash(salary) + ".",
                                              OccupationIcon, true);
    AnalyticsWrapperService::LogAnalyticsEvent("warlord_start_pmc");
    // The amount becomes part of the event's name, so a deposit of 50000 is logged as
    // warlord_start_pmc_50000.
    AnalyticsWrapperService::LogAnalyticsEvent("warlord_start_pmc_" + std::to_string(deposit));
}

// Makes ten ready companies to choose from. They get no yearly offers and no rivals here; those
// are made in ProcessPurchaseTransactionOfPMC, for the one that is bought.
std::vector<Ref<PrivateMilitaryCompany>> WarlordSystem::GeneratePrivateMilitaryCompaniesForSale()
{
    std::vector<Ref<PrivateMilitaryCompany>> companies;
    for (int index = 0; index < 10; ++index) {
        const std::string name = DrawWarlordText(WarlordContentData::NamesOfPMC);
        const std::string motto = DrawWarlordText(WarlordContentData::MottosOfPMC);
        const std::string logo = DrawWarlordText(WarlordContentData::WarlordIconsData);
        // The deposit and salary start at 0, and the business account is then given a drawn
        // balance of its own between 100000 and 1000000.
        auto company = New<PrivateMilitaryCompany>(name, motto, logo, 0, 0);
        company->SetYearsActive(Draw(1, 24));
        company->Finances()->SetBankAccountBusiness(Draw(100000, 1000000));
        company->Base()->SetFacilities(PMCFacilitySystem(company->Base()).GenerateRandomFacilities(company));
        company->SetPersonnel(PMCPersonnelSystem(company).GenerateRandomPersonnelCharacters(Draw(3, 5), false));
        company->SetEquipments(PMCEquipmentSystem(company).GenerateRandomEquipment(company, Draw(1, 5)));
        std::vector<Ref<PMCClient>> clients;
        for (int client = 0; client < 2; ++client)
            if (auto made = PMCMissionOrContractSystem(company).GenerateRandomClient())
                clients.push_back(made);
        company->SetClients(std::move(clients));
        company->Reputation()->SetReputationValue(Draw(25, 69));
        company->Reputation()->SetStrengthValue(Draw(25, 69));
        company->SetMisc(DrawWarlordText(WarlordContentData::PrivateMilitaryCompanySaleReasons));
        // Worked out from the whole company, so it has to follow the steps that give it money,
        // facilities, personnel and equipment. Set earlier, the stored worth would miss what came
        // after.
        company->Finances()->SetNetWorth(company->Finances()->GetNetWorth(company));
        companies.push_back(company);
    }
    return companies;
}

// Needs a company that is not null, since it is used without a test. It follows the order of
// founding, except that the staff's portraits are queued too and no guided chain follows the
// welcome.
void WarlordSystem::ProcessPurchaseTransactionOfPMC(const Ref<PrivateMilitaryCompany>& company, int64_t price)
{
    OccupationDataService occupations;
    const auto player = Player();
    occupations.LeaveOtherFullTimeWork(player, ProfessionType::Warlord);
    occupations.MakeCharacterOccupation_Jobless(player, false);
    player->SetUniqueProfessionWarlordData(company);
    GenerateTheYearOf(company);
    // The members are queued first and the generator is started once after the loop, so one run
    // takes up the whole staff.
    for (const auto& member : company->Personnel())
        QueuesDispatcher::EnqueueCharactersVisualQueue(member->Character());
    CharacterVisualManager::Instance().ExecuteCharacterVisualGenerator();
    PMCRivalCompanySystem(company).GenerateRivalCompanies();
    BecomeWarlord(0, company->Name());
    // The price leaves the player's account and is not added to the company's, which keeps the
    // balance it was offered with.
    player->CharacterFinancesData()->DecreaseBankBalance(price);

    After(0.3f, [] { WarlordSystem().ShowOccupationView(); });
    Welcome("Welcome, Commander! \nYou have officially purchased a private military company (PMC), named " +
                company->Name() + " with motto '" + company->MottoSlogan() + "' for " + Cash(price) +
                ". \n \nYour salary is " + Cash(0) + ". \n \nLet's continue!",
            {});
    After(0.7f, [] { WarlordSystem().ShowSupportingMainPopup(); });
    MainStoryDataService().AddTextToStoryline("I have officially purchased a private military company (PMC), named " +
                                                  company->Name() + " with motto '" + company->MottoSlogan() +
                                                  "' for " + Cash(price) + ". My salary is " + Cash(0) + ".",
                                              OccupationIcon, true);
    AnalyticsWrapperService::LogAnalyticsEvent("warlord_purchase_pmc");
    AnalyticsWrapperService::LogAnalyticsEvent("warlord_purchase_pmc_" + std::to_string(price));
}

// The yearly step for a player with a company; without one it returns before anything is changed
// or saved. The year's changes to money, people, equipment and buildings are applied first, so the
// new offers are generated for the company as it stands after them.
void WarlordSystem::ProcessYearlyAlgorithms_UniqueProfessionWarlord()
{
    FamePopupDataService famePopups;
    const auto player = Player();
    const auto company = player->UniqueProfessionWarlordData();
    if (!company)
        return;
    company->ProcessYearlyFinances();
    company->IncrementYearsActivePMC();
    company->ProcessPersonnelYearlyChange();
    company->ProcessEquipmentYearlyChange();
    company->DecreaseConditionOfBaseFacilities();
    GenerateTheYearOf(company);
    company->GenerateRivalsActivity();
    company->GenerateNewRivalsIfNeeded();

    // The purchase is tested first, so its owner passes without a draw. Otherwise the company's
    // reputation is the target of a draw out of 100, which ties the chance of fame to how well the
    // company is regarded.
    const bool chance = IAPService::CheckIfUsingIAP(IAPType::Superstar) ||
                        ProbabilityAndRandomizerService().GetRandomChanceBoolOutOf100TargetHigh(
                            company->Reputation()->ReputationValue());
    const auto& fame = player->CharacterFameData();
    // A player with no fame record counts as not famous. The popup is opened only when the queue
    // accepted the new star, since the once-per-year rule can still refuse it.
    if (chance && !(fame && fame->IsFamous()) && !famePopups.IsNewStarWaiting()) {
        if (famePopups.EnqueueNewStarOncePerYear(FameType::Warlord, Draw(10, 25)))
            MainPopupController().SetupControllerAndSpawnView();
    }
    // Saved last, so the file holds the whole year's changes and the fame draw together.
    CharacterService().SaveMainCharacterDataToFile();
}

// Moves the player's own money into the company. The same amount goes to the business account, to
// the running investment total and off the personal balance, so all three have to change together.
// A null company stops it before any money moves.
void WarlordSystem::MakeInvestment(const Ref<PrivateMilitaryCompany>& company, int64_t amount)
{
    if (!company)
        return;
    company->Finances()->IncreaseBankAccountBusiness(amount);
    company->Finances()->IncreaseInvestmentTotal(amount);
    FinancesDataService().RemoveMoneyFromCharacter(Player(), amount, false);
    const char* icon = "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_transferMoney";
    SupportPopup::Create(PopupType::BusinessDefaultPopup, icon, "Money Transferred",
                         "You have successfully transferred " + Cash(amount) +
                             " from personal to business PMC account.")
        ->Show();
    MainStoryDataService().AddTextToStoryline(
        "I have successfully transferred " + Cash(amount) + " from your personal to business PMC account.", icon, true);
    // Raised after the balance has changed, so that the display is told to refresh only when the
    // new figure is in place.
    TovrennaEventsDispatcher::HUDScript_OnUpdatePlayersBankAccountUI.Raise();
}

void WarlordSystem::ShowOccupationView()
{
    DynamicDetailsActionsController(DetailsViewType::FullTimeJob, "Warlord").SetupControllerAndSpawnView();
}

void WarlordSystem::ShowSupportingMainPopup()
{
    SupportingMainPopupController().SetupControllerAndSpawnView();
}

// ---- Grey-out tests

bool WarlordSystem::Lacks(FacilityType type) const
{
    // No company counts as lacking the facility, and one that is owned but not operational is
    // lacking too. Most of the tests below rest on this, with true meaning that the action is
    // greyed out.
    return !_pmc || !PMCFacilitySystem(_pmc->Base()).CheckIfFacilityIsOperational(type);
}

bool WarlordSystem::CheckIfNeedToGrayOutClients() const
{
    return !_pmc || _pmc->Clients().empty();
}

bool WarlordSystem::CheckIfNeedToGrayOutMissionsAndContracts() const
{
    return !_pmc || _pmc->AllAvailableMissionsAndContracts().empty();
}

bool WarlordSystem::CheckIfNeedToGrayOutRivalCollectIntelligence() const
{
    return Lacks(FacilityType::IntelCenter);
}

bool WarlordSystem::CheckIfNeedToGrayOutRivalAssetAcquisition() const
{
    return Lacks(FacilityType::Armory);
}

bool WarlordSystem::CheckIfNeedToGrayOutRivalCaptureAndDetain() const
{
    return Lacks(FacilityType::CaptiveJail);
}

bool WarlordSystem::CheckIfNeedToGrayOutRivalSabotage() const
{
    // This action depends on people and not on a building: one living Infiltrator is enough to
    // allow it, and an empty staff greys it out.
    const auto company = PlayersCompany();
    return !company || std::ranges::none_of(company->AlivePersonnel(), [](const auto& member) {
        return member->RoleType() == PersonnelType::Infiltrator;
    });
}

bool WarlordSystem::CheckIfNeedToGrayOutPersonnelHeal() const
{
    return Lacks(FacilityType::Infirmary);
}

bool WarlordSystem::CheckIfNeedToGrayOutPersonnelBoostMorale() const
{
    return Lacks(FacilityType::RecreationCenter);
}

bool WarlordSystem::CheckIfNeedToGrayOutPersonnelTraining() const
{
    return Lacks(FacilityType::TrainingGrounds);
}

bool WarlordSystem::CheckIfNeedToGrayOutEquipmentRepair() const
{
    return Lacks(FacilityType::RepairBay);
}

bool WarlordSystem::CheckIfNeedToGrayOutEquipmentRefuel() const
{
    return Lacks(FacilityType::FuelDepot);
}

// Greys out a market item whose storage is missing. Unlike the tests above, an absent company or
// an unknown item gives false, so the item is left as it is.
bool WarlordSystem::CheckIfNeedToGrayOutMarketPurchase(const std::string& uid) const
{
    const auto company = PlayersCompany();
    if (!company)
        return false;
    // The given text may be just a part of an offer's UID, and the first offer that contains it
    // decides.
    const auto item = engine::FindFirst(company->EquipmentsForSaleOnMarket(),
                                        [&](const auto& offer) { return offer->UID().find(uid) != std::string::npos; });
    if (!item)
        return false;
    // The two helicopter types need an operational Helipad, and equipment of another type needs
    // the Armory. An attack helicopter is therefore greyed out in a base that has an Armory but no
    // Helipad.
    const bool flies =
        item->Type() == EquipmentType::HelicopterTransport || item->Type() == EquipmentType::HelicopterAttackSmall;
    return !PMCFacilitySystem(company->Base())
                .CheckIfFacilityIsOperational(flies ? FacilityType::Helipad : FacilityType::Armory);
}

// Upkeep of a facility needs an operational Repair Bay, except for the Repair Bay itself: if it
// were not exempt, one that had stopped working could not be brought back by maintaining it.
// Without a working bay, an Armory gives true and the bay false.
bool WarlordSystem::CheckIfNeedToGrayOutFacilityMaintain(const std::string& uid) const
{
    const auto company = PlayersCompany();
    if (!company)
        return false;
    const PMCFacilitySystem base(company->Base());
    for (const auto& facility : company->Base()->Facilities())
        if (facility->UID().find(uid) != std::string::npos && facility->Type() != FacilityType::RepairBay &&
            !base.CheckIfFacilityIsOperational(FacilityType::RepairBay))
            return true;
    return false;
}

// ---- Nuclear strikes

std::vector<std::string> WarlordSystem::GenerateNukeTargets()
{
    const auto player = Player();
    // A copy, so that removing the player's country and shuffling leave the shared table as it
    // was.
    auto countries = TextsDataFile::Data::GlobalCountries;
    std::erase(countries, player->CharacterCountryData()->Country());
    // A table with no country but the player's own would leave the launch popup failing on a tap; it then offers the
    // rivals alone, and nothing when there are none.
    countries = OrderedByRandomKeys(std::move(countries));
    // Cutting the shuffled list makes a random pick of up to five. The smaller of the two sizes is
    // taken because resize would otherwise pad a short table with empty names: three countries
    // stay three.
    countries.resize(std::min<size_t>(5, countries.size()));
    std::vector<std::string> targets;
    for (const auto& country : countries) {
        // Countries have no UID of their own, so each gets a new id here, and the dictionary entry
        // is what leads ProcessNukeTarget from that id back to the name.
        const std::string id = engine::NewGuid();
        _countriesToNukeDic[id] = country;
        engine::Log("ID: " + id + ", Country: " + country);
        targets.push_back(country + " (Country) IDENTITY:" + id);
        engine::Log(targets.back());
    }
    if (const auto company = player->UniqueProfessionWarlordData())
        for (const auto& rival : company->RivalCompanies())
            if (rival->Status() != RivalStatus::Eliminated)
                targets.push_back(rival->Name() + " (Rival) IDENTITY:" + rival->UID());
    // Shuffled once more, since the rivals were added behind the countries and would otherwise
    // stand last.
    return OrderedByRandomKeys(std::move(targets));
}

// Takes the bare id that follows IDENTITY: in a target's text. Rivals are looked up first and
// countries second, where the id must match a dictionary key exactly.
void WarlordSystem::ProcessNukeTarget(const std::string& identity)
{
    NukedTargetUID = identity;
    const auto company = PlayersCompany();
    // An empty identity names no one: every UID contains it, and the first rival would be struck in its place.
    if (company && !identity.empty())
        if (const auto rival = PMCRivalCompanySystem(company).FindRival(identity)) {
            // The rival is still held by the local variable, so its name can be read after it has
            // been eliminated.
            PMCRivalCompanySystem(company).EliminateRivalCompany(rival, "Nuked");
            NukedTargetName = rival->Name();
            NukedTargetType = "rival";
            return;
        }
    engine::Log(fmt::format("_countriesToNukeDic: {}", _countriesToNukeDic.size()));
    if (const std::string* country = _countriesToNukeDic.Find(identity)) {
        NukedTargetName = *country;
        NukedTargetType = "country";
        engine::Log("Country with ID " + identity + ": " + *country);
    }
    CharacterService().SaveMainCharacterDataToFile();
}

} // namespace TOVRENNA_FILES::Scripts
