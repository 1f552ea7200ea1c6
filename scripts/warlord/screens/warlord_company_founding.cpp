/*
 * Lets the player found a private military company or buy an existing one, through a popup for the
 * first and a list for the second. Each controller leaves a copy of itself in its view's static
 * slot and then spawns the view from the model's prefab path. The founding popup reads its named
 * fields when the start button is tapped, checks them one after another and hands them to
 * WarlordSystem. The purchase list draws its offers once as it starts, sorts and shows them, and
 * asks for confirmation on a tap; just the Buy answer reaches the purchase.
 */
#include "scripts/warlord/screens/warlord_company_founding.h"

#include "scripts/main_screen/main_scene_transition_manager.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/ui/rich_text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/records/character_finances.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/popups/choice/choose_icon_popup.h"
#include "scripts/popups/model/popups.h"
#include "scripts/progression/achievements_service.h"
#include "scripts/warlord/company/warlord_system.h"
#include "scripts/warlord/content/warlord_content_data.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using Events = TovrennaEventsDispatcher;

std::string Cash(int64_t amount)
{
    // The currency is read from the main character at every call, so a text built here shows the
    // currency of that moment and a main character has to be present.
    return engine::FormatMoney(CharacterService::GET_MainCharacterData()->Currency(), amount);
}

void Refuse(std::string title, std::string text)
{
    SupportPopup().LoadAndShowSupportPopupInfo(std::move(title), std::move(text));
}

// "Soldier (2), Sniper (1)": the groups in the order they first appear, by the enumeration's own names.
template <class Item, class Key>
std::string Grouped(const std::vector<Ref<Item>>& items, Key (Item::*keyOf)() const)
{
    // The counts build up in the map and the texts follow its order of first appearance: Sniper,
    // Soldier, Sniper gives "Sniper (2), Soldier (1)". An empty list gives no groups, so the
    // caption before it stands alone. keyOf has to be a const getter whose result NameOf can name.
    engine::OrderedMap<Key, int> counts;
    for (const auto& item : items)
        ++counts[((*item).*keyOf)()];
    std::vector<std::string> groups;
    for (const auto& [key, count] : counts)
        groups.push_back(std::string(engine::NameOf(key)) + " (" + std::to_string(count) + ")");
    return engine::Join(groups, ", ");
}

} // namespace

void StartPrivateMilitaryCompanyPopupController::SetupControllerAndSpawnView() const
{
    // The controller is stored before the spawn, since SpawnUIView is given only the path and the
    // flag. The slot is static and shared by the class, so a second call replaces the controller
    // of the first.
    StartPrivateMilitaryCompanyPopupView::SetViewController(*this);
    UIViewService::SpawnUIView<StartPrivateMilitaryCompanyPopupView>(Model.ViewPrefabPath, true);
}

void StartPrivateMilitaryCompanyPopupView::Start()
{
    BaseInitialize(0.1f);
    Find("PMCName").SetText(SharedRandom().Pick(WarlordContentData::NamesOfPMC));
    Find("PMCMotto").SetText(SharedRandom().Pick(WarlordContentData::MottosOfPMC));
    // The argument is a copy of the member, so moving it back into the same member is harmless.
    // Going through UpdateIconLogo keeps the picture shown and the path handed over at founding
    // the same from the start.
    UpdateIconLogo(_logoIconPathChosen);
    Find("Close").OnTap([this] {
        VibrationService::Instance().VibrateHaptic();
        Owner().Destroy();
    });
    Find("Share").OnTap([this] { ShowShare(); });
    // Overwrites whatever stands in the field, typed or drawn before. The field itself is the only
    // place the name is kept, and the founding reads it from there.
    Find("RandomName").OnTap([this] {
        VibrationService::Instance().VibrateHaptic();
        Find("PMCName").SetText(SharedRandom().Pick(WarlordContentData::NamesOfPMC));
    });
    Find("RandomMotto").OnTap([this] {
        VibrationService::Instance().VibrateHaptic();
        Find("PMCMotto").SetText(SharedRandom().Pick(WarlordContentData::MottosOfPMC));
    });
    // The icon chooser finds this popup and hands it the logo picked (UpdateIconLogo).
    Find("ChooseLogo").OnTap([] {
        ChooseIconPopupController(ChooseIconPopupController::IconType::WarlordLogo).SetupControllerAndSpawnView();
    });
    Find("StartPMC").OnTap([this] { StartPMCBtnClicked(); });
}

// The scene name is taken by value because the coroutine is suspended for half a second: its frame
// owns the copy, where a reference could outlive the caller's string.
Routine StartPrivateMilitaryCompanyPopupView::LoadScene(std::string scene)
{
    co_await engine::Seconds(0.5f);
    MainSceneTransitionManager::LoadScene(std::move(scene), 1);
}

void StartPrivateMilitaryCompanyPopupView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    // The picture arrives through a callback, by which time the popup may have been closed. The
    // callback therefore holds a Handle and tests it before the call instead of capturing a bare
    // this.
    SharingService::SharePicture(
        [popup = Handle<StartPrivateMilitaryCompanyPopupView>(this)](const std::string& picture) {
            if (popup)
                popup->ScreenshotCaptured(picture);
        });
}

void StartPrivateMilitaryCompanyPopupView::ScreenshotCaptured(const std::string& picture)
{
    if (!picture.empty())
        Find("SharePicture").SetImage(picture);
}

void StartPrivateMilitaryCompanyPopupView::UpdateIconLogo(std::string iconPath)
{
    // The path is stored first and the picture is then set from the member, because iconPath has
    // been moved from and no longer holds it.
    _logoIconPathChosen = std::move(iconPath);
    Find("ChooseLogo").SetImage(_logoIconPathChosen);
}

int64_t StartPrivateMilitaryCompanyPopupView::TypedAmount(std::string_view field) const
{
    // Text that does not parse as a whole number counts as 0. No separate message is needed for
    // it: a deposit of 0 falls below the minimum and a salary of 0 is refused as not chosen.
    return engine::ParseInteger(Find(field).TypedText()).value_or(0);
}

void StartPrivateMilitaryCompanyPopupView::StartPMCBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    const std::string name = Find("PMCName").TypedText();
    const std::string motto = Find("PMCMotto").TypedText();
    const int64_t deposit = TypedAmount("Deposit");
    const int64_t salary = TypedAmount("Salary");
    // The balance is read once, so the checks below and the figure in the refusal text agree
    // within one tap.
    const int64_t balance = CharacterService::GET_MainCharacterData()->CharacterFinancesData()->BankBalance();
    const std::string minimum = "Minimum " + Cash(MinimumDeposit) +
                                " to start new Private Military Company. \n\nYour bank balance: " + Cash(balance);
    // Lengths are counted in letters as typed, so that an accent or an emoji is one. A name or motto of nothing
    // but spaces or invisible marks would found a company whose name shows blank, so it counts as empty (an obvious
    // fault mended).
    if (!engine::ShowsALetter(name))
        return Refuse("Choose Name", "Choose your new PMC name.");
    if (engine::TypedLength(name) > LongestName)
        return Refuse("Choose Name", "Choose your new PMC name less than 35 characters long.");
    if (!engine::ShowsALetter(motto))
        return Refuse("Choose Motto", "Choose your new PMC motto.");
    if (engine::TypedLength(motto) > LongestName)
        return Refuse("Choose Motto", "Choose your new PMC motto less than 35 characters long.");
    // The three money checks run from the player's means to the entry. With a balance of 300,000,
    // a deposit of 400,000 stops here and a deposit of 0 stops at the next check; with a balance
    // of 2,000,000, a deposit of 100,000 stops at the third. Past them the deposit is at least
    // MinimumDeposit and at most the balance.
    if (deposit > 0 && deposit > balance)
        return FinancesDataService().ShowNoMoneyPopupMain();
    if (balance < MinimumDeposit)
        return FinancesDataService().ShowNoMoneyPopupMain(minimum + "\n");
    if (deposit < MinimumDeposit)
        return Refuse("Deposit More Money", minimum);
    if (salary <= 0)
        return Refuse("Choose Salary", "Please choose your yearly salary.");
    // Reached only when every check above has passed, as each refusal returns first. The popup is
    // destroyed last, since the logo path passed here is its own member.
    WarlordSystem().StartNewPrivateMilitaryCompany(name, motto, _logoIconPathChosen, deposit, salary);
    Owner().Destroy();
}

void PurchasePrivateMilitaryCompanyController::SetupControllerAndSpawnView() const
{
    PurchasePrivateMilitaryCompanyView::SetViewController(*this);
    UIViewService::SpawnUIView<PurchasePrivateMilitaryCompanyView>(Model.ViewPrefabPath, true);
}

void PurchasePrivateMilitaryCompanyView::Start()
{
    // The order matters: SetupCells reads the list that InitData has drawn and sorted.
    InitData();
    SetupCells();
    RecordForReturn();
}

void PurchasePrivateMilitaryCompanyView::InitData()
{
    _privateMilitaryCompaniesForSale = WarlordSystem().GeneratePrivateMilitaryCompaniesForSale();
    // The sort is by net worth, which is also the price asked later. Being stable, it leaves
    // companies of equal worth in the order they were generated.
    std::ranges::stable_sort(_privateMilitaryCompaniesForSale, {}, [](const Ref<PrivateMilitaryCompany>& company) {
        return company->Finances()->NetWorth();
    });
}

void PurchasePrivateMilitaryCompanyView::SetupCells()
{
    std::vector<WarlordRow> rows;
    for (int index = 0; index < engine::Count(_privateMilitaryCompaniesForSale); ++index) {
        const auto& company = _privateMilitaryCompaniesForSale[index];
        const PMCReputation& reputation = *company->Reputation();
        // The tap handler keeps its own copy of the UID, because it runs long after this loop has
        // ended. The cast on ring is explicit since braced initialisation refuses an implicit
        // conversion from an integer to a double.
        rows.push_back({.title = company->Name(),
                        .subtitle = Cash(company->Finances()->NetWorth()),
                        .icon = company->LogoImagePath(),
                        .facts = "Years Active: " + std::to_string(company->YearsActive()) +
                                 "\nStrength: " + std::to_string(reputation.StrengthValue()) +
                                 "%\nPersonnel: " + std::to_string(company->Personnel().size()) +
                                 "\nEquipment: " + std::to_string(company->Equipments().size()),
                        .ring = static_cast<double>(reputation.ReputationValue()),
                        .ringCaption = "Reputation",
                        .onTap = [this, index, uid = company->UID()] { CellClicked(index, uid); }});
    }
    ShowRows(std::move(rows));
}

// The list has given the tap.
void PurchasePrivateMilitaryCompanyView::CellClicked(int index, const std::string& uid)
{
    engine::Log("Index clicked: " + std::to_string(index));
    // The company is looked up by its UID; the index serves the log line alone. If nothing
    // matches, no question is asked.
    const auto company =
        engine::FindFirst(_privateMilitaryCompaniesForSale,
                          [&](const Ref<PrivateMilitaryCompany>& one) { return engine::Contains(one->UID(), uid); });
    if (!company)
        return;
    // The price is fixed here and captured by the Buy action, so the sum shown in the question is
    // the sum charged even if the company's net worth changes before the answer.
    const int64_t price = company->Finances()->NetWorth();
    const PMCReputation& reputation = *company->Reputation();
    const std::string message = "PMC: " + company->Name() + "\nPrice: " + Cash(price) + "\n\n" +
                                "Years Active: " + std::to_string(company->YearsActive()) + "\n" +
                                "Reputation: " + std::to_string(reputation.ReputationValue()) + "%\n" +
                                "Strength: " + std::to_string(reputation.StrengthValue()) + "%\n" +
                                "Base facilities: " + std::to_string(company->Base()->Facilities().size()) + "\n" +
                                "Personnel: " + Grouped(company->Personnel(), &PMCPersonnel::RoleType) +
                                "\nEquipments: " + Grouped(company->Equipments(), &PMCEquipment::Type) +
                                "\n\nSale Reason: \n" + company->Misc();
    // Like every dialog of ours the question stands over the window, not under the parent of the screen's root
    // (engine layer); it goes as soon as it is answered.
    ConfirmDialogUI::Ask({.Title = "Purchase PMC",
                          .Message = message,
                          .icon = company->LogoImagePath(),
                          .PositiveButtonText = "Buy",
                          .NegativeButtonText = "No",
                          .PositiveButtonClickAction =
                              [company, price] {
                                  // The action captures the company and the price but not this, so
                                  // it does not depend on the list view still being there when the
                                  // player answers.
                                  VibrationService::Instance().VibrateHaptic();
                                  const auto player = CharacterService::GET_MainCharacterData();
                                  // The balance is read at the answer, not when the question was
                                  // put, so money spent meanwhile counts. A balance exactly equal
                                  // to the price is enough: 800,000 buys a company priced at
                                  // 800,000.
                                  if (price > player->CharacterFinancesData()->BankBalance()) {
                                      FinancesDataService().ShowNoMoneyPopupMain();
                                      return Events::InteractionsService_OnClose.Raise();
                                  }
                                  // The purchase comes before the events and the achievement
                                  // check, so that the refreshed main view and the achievements
                                  // work from the state after the sale.
                                  WarlordSystem().ProcessPurchaseTransactionOfPMC(company, price);
                                  Events::CloseAllOpenViews.Raise();
                                  Events::InteractionsService_OnClose.Raise();
                                  Events::MainView_OnUpdateUI.Raise();
                                  AchievementsService().CheckIfCompletedAnyAchievements();
                              },
                          .NegativeButtonClickAction =
                              [] {
                                  VibrationService::Instance().VibrateHaptic();
                                  Events::InteractionsService_OnClose.Raise();
                              }});
}

} // namespace TOVRENNA_FILES::Scripts
