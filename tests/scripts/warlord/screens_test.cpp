#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspector.h"
#include "engine/ui/qt/host.h"
#include "engine/ui/window.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/details_actions/details/dynamic_details_actions.h"
#include "scripts/details_actions/details/dynamic_details_actions_view.h"
#include "scripts/details_actions/details/subjects/subjects.h"
#include "scripts/fame/celebrity/fame_celebs_list.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tutorial_highlight.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/warlord/company/warlord_ftue.h"
#include "scripts/warlord/screens/warlord_company_founding.h"
#include "scripts/warlord/screens/warlord_company_lists.h"
#include "scripts/warlord/screens/warlord_equipment_lists.h"
#include "scripts/warlord/screens/warlord_missions_and_contracts_list.h"
#include "scripts/warlord/screens/warlord_personnel_list.h"
#include "tests/scripts/warlord/warlord_test.h"

#include <QPointer>
#include <QQuickItem>

namespace TOVRENNA_FILES::Scripts {
namespace {

// What the full-time job's details screen would show, filled by the screen's own steps without its being shown.
std::optional<DetailsSheet> FullTimeJobSheet()
{
    DynamicDetailsActionsView view(DynamicDetailsActionsController(DetailsViewType::FullTimeJob), {});
    view.InitDataAndSetupView();
    return view.Sheet();
}

using enum InteractionType;
using Screens = WarlordTest;
using ScreensOnDisplay = WarlordTest;
using Kind = PMCContractViewType;
using test::Shows;

std::vector<std::string> Headings(const std::vector<WarlordRow>& rows)
{
    std::vector<std::string> headings;
    for (const auto& row : rows)
        if (!row.heading.empty())
            headings.push_back(row.heading + ": " + row.title);
    return headings;
}

TEST_F(Screens, PeopleAreListedByRoleInTheOrderOfRolesWithTheDeadLast)
{
    const auto company = ArrangeCompany();
    const auto fallen = ArrangeMember(*company, PersonnelType::Pilot, "Eli");
    fallen->Character()->CharacterPersonalData()->SetIsAlive(false);
    fallen->SetPreviousRoleType(PersonnelType::Pilot);
    fallen->SetRoleType(PersonnelType::Dead);
    fallen->SetDeathReason("Shot down");
    ArrangeMember(*company, PersonnelType::Sniper, "Ana");
    ArrangeMember(*company, PersonnelType::Soldier, "Ben");
    ArrangeMember(*company, PersonnelType::Sniper, "Cal")->SetIsAvailable(false);

    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    const auto rows = RowsOfPeople(company->Personnel(), Roster::Personnel);
    engine::SetLogSink([](std::string_view) {});
    // Each of the ten sections is named in the log; each person with their role, and whether they are available.
    EXPECT_EQ(
        std::ranges::count_if(lines, [](const std::string& line) { return line.starts_with("===relationSection: "); }),
        10);
    const std::vector<std::string> sniper = {"===relationSection: Sniper",  "===chara.RoleType: Sniper",
                                             "===chara.IsAvailable: True",  "===chara.RoleType: Sniper",
                                             "===chara.IsAvailable: False", "Not available Cal Brandt"};
    const auto from = std::ranges::find(lines, sniper.front());
    ASSERT_NE(from, lines.end());
    ASSERT_GE(std::distance(from, lines.end()), std::ssize(sniper));
    EXPECT_TRUE(std::equal(sniper.begin(), sniper.end(), from)) << testing::PrintToString(lines);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(Headings(rows),
              (std::vector<std::string>{"Soldier (1): Ben Brandt", "Sniper (2): Ana Brandt", "Dead (1): Eli Brandt"}));
    EXPECT_EQ(rows[2].title, "Cal Brandt");
    EXPECT_TRUE(rows[2].muted && !rows[2].onTap && rows[2].marker == "Not Available");
    // Away, a member still shows their health on the ring, but grey, without the health bar's colour; the dead show
    // none.
    EXPECT_TRUE(rows[1].ring && rows[2].ring);
    EXPECT_FALSE(rows[1].ringTint);
    EXPECT_EQ(rows[2].ringTint, SharedConstants::Colors::AppColorLightgray);
    EXPECT_FALSE(rows[3].ring);
    EXPECT_TRUE(rows[1].onTap);
    EXPECT_EQ(rows[3].subtitle, "Pilot");
    EXPECT_EQ(rows[3].facts, "Died at age: 30 years\nDeath reason: Shot down");
    EXPECT_TRUE(rows[3].muted && !rows[3].onTap);
}

// The jail knows nothing of being away: every living hostage opens with the health in its colours, whatever the
// captive's flag says.
TEST_F(Screens, EveryLivingHostageOpensWhateverItsAvailability)
{
    const auto company = ArrangeCompany({FacilityType::CaptiveJail});
    const auto held = ArrangeMember(*company, PersonnelType::Scout, "Ivo");
    held->SetIsAvailable(false);
    const auto rows = RowsOfPeople({held}, Roster::Hostages);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].onTap);
    EXPECT_FALSE(rows[0].muted);
    EXPECT_EQ(rows[0].marker, "");
    EXPECT_FALSE(rows[0].ringTint);
}

// The jail's sections are the role names it is given, in that order, the ten roles with the dead last by default.
TEST_F(Screens, HostagesFallInTheSectionsNamedForTheirRoles)
{
    EXPECT_EQ(PersonnelSectionNames(),
              (std::vector<std::string>{"Soldier", "Sniper", "HeavyGunner", "Engineer", "Scout", "Pilot", "Infiltrator",
                                        "Negotiator", "Hacker", "Dead"}));
    const auto company = ArrangeCompany({FacilityType::CaptiveJail});
    const auto gunner = ArrangeMember(*company, PersonnelType::HeavyGunner, "Ivo");
    const auto soldier = ArrangeMember(*company, PersonnelType::Soldier, "Una");
    const auto rows = RowsOfPeople({"HeavyGunner", "Soldier"}, {soldier, gunner}, Roster::Hostages);
    EXPECT_EQ(Headings(rows), (std::vector<std::string>{"Heavy Gunner (1): Ivo Brandt", "Soldier (1): Una Brandt"}));
    EXPECT_TRUE(RowsOfPeople({"Pilot"}, {soldier, gunner}, Roster::Hostages).empty());
}

// An item away shows its condition as a figure on a grey ring, as a member away does; one at hand keeps the colours.
TEST_F(Screens, AnItemAwayShowsItsConditionGrey)
{
    const auto company = ArrangeCompany();
    ArrangeEquipment(*company, EquipmentType::SUV, "Dust Runner", 80);
    ArrangeEquipment(*company, EquipmentType::SUV, "Far Runner", 80)->SetIsAvailable(false);
    const auto rows = RowsOfEquipment(company->Equipments());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(rows[0].ringTint);
    EXPECT_TRUE(rows[1].ring && rows[1].muted && rows[1].marker == "Not Available");
    EXPECT_EQ(rows[1].ringTint, SharedConstants::Colors::AppColorLightgray);
}

// A company list keeps its place in the Return button's history only over a game manager found when it opened.
TEST_F(Screens, AListKeepsAReturnEntryOnlyOverTheGameManagerItFound)
{
    const auto company = ArrangeCompany();
    ArrangeClient(*company, "Ministry", FactionType::Government);
    GameManager::ClearUIViewsToShowFromReturnBtn();
    if (const auto manager = GameManager::Instance())
        manager->Owner().Destroy();
    test::StepFrames(1);
    ASSERT_FALSE(GameManager::Instance());
    int redrawn = 0;
    const engine::Lifetime listening;
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Subscribe(listening, [&] { ++redrawn; });
    WarlordClientsListController().SetupControllerAndSpawnView();
    Wait();
    EXPECT_TRUE(Shows("Ministry"));
    EXPECT_EQ(redrawn, 0) << "an entry kept for no manager redraws the main screen's Return button";
}

// A tap on a cell sounds from the screen's own root, the container whose audio source carries the button's clip.
TEST_F(Screens, ACellsTapSoundsFromTheScreensOwnRoot)
{
    const auto company = ArrangeCompany();
    ArrangeClient(*company, "Ministry", FactionType::Government);
    WarlordClientsListController().SetupControllerAndSpawnView();
    Wait();
    auto* view = engine::World::Find<WarlordClientsListView>();
    ASSERT_TRUE(view);
    auto* source = view->Owner().Get<engine::AudioSource>();
    ASSERT_TRUE(source);
    EXPECT_EQ(source->Clip(), SoundService::FindClip(Sounds::Button));
    EXPECT_FALSE(source->IsPlaying());
    Wait(0.5f);
    ASSERT_TRUE(test::TapText("Ministry"));
    EXPECT_TRUE(source->IsPlaying());
}

// With nobody to list, neither the personnel nor the jail's roster names a section in the log.
TEST_F(Screens, AnEmptyRosterWritesNoSections)
{
    for (const Roster roster : {Roster::Personnel, Roster::Hostages}) {
        std::vector<std::string> lines;
        engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
        const auto rows = RowsOfPeople({}, roster);
        engine::SetLogSink([](std::string_view) {});
        EXPECT_TRUE(rows.empty());
        EXPECT_EQ(std::ranges::count_if(lines, [](const std::string& line) { return line.starts_with("==="); }), 0)
            << testing::PrintToString(lines);
    }
}

// The celebrities' screen lists the company too: a member who is away shows no health ring, and the log names every
// section once, each member with their role and whether they are available.
TEST_F(Screens, TheCelebritiesScreenHidesTheHealthOfThoseAway)
{
    const auto company = ArrangeCompany();
    ArrangeMember(*company, PersonnelType::Sniper, "Ana");
    ArrangeMember(*company, PersonnelType::Sniper, "Cal")->SetIsAvailable(false);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    FameCelebsListController().SetupControllerAndSpawnView();
    Wait();
    engine::SetLogSink([](std::string_view) {});
    EXPECT_EQ(std::ranges::count_if(engine::Inspector::Texts(),
                                    [](const engine::ShownText& text) { return text.text == "Health"; }),
              1);
    EXPECT_TRUE(Shows("Not Available"));
    EXPECT_EQ(
        std::ranges::count_if(lines, [](const std::string& line) { return line.starts_with("===relationSection: "); }),
        10);
    EXPECT_THAT(lines, testing::Contains("===chara.IsAvailable: False"));
}

// A company without members lists nothing, and the log tells of no section either.
TEST_F(Screens, TheCelebritiesScreenOfACompanyWithoutMembersWritesNoSections)
{
    ArrangeCompany();
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    FameCelebsListController().SetupControllerAndSpawnView();
    Wait();
    engine::SetLogSink([](std::string_view) {});
    const auto* view = engine::World::Find<FameCelebsListView>();
    ASSERT_TRUE(view);
    EXPECT_EQ(std::ranges::count_if(lines, [](const std::string& line) { return line.starts_with("==="); }), 0);
    EXPECT_FALSE(Shows("Health"));
}

// Ten companies are for sale, cheapest first; a tap writes its one line to the log and asks to buy that company.
TEST_F(Screens, CompaniesForSaleAreListedCheapestFirstAndATapAsksOnce)
{
    PurchasePrivateMilitaryCompanyController().SetupControllerAndSpawnView();
    Wait();
    const auto* view = engine::World::Find<PurchasePrivateMilitaryCompanyView>();
    ASSERT_TRUE(view);
    const auto& forSale = view->ForSale();
    ASSERT_EQ(forSale.size(), 10u);
    for (size_t index = 1; index < forSale.size(); ++index)
        EXPECT_LE(forSale[index - 1]->Finances()->NetWorth(), forSale[index]->Finances()->NetWorth());

    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    const bool tapped = Press("Cell");
    engine::SetLogSink([](std::string_view) {});
    ASSERT_TRUE(tapped);
    EXPECT_EQ(std::ranges::count(lines, std::string("Index clicked: 0")), 1);
    EXPECT_TRUE(Shows("PMC: " + forSale.front()->Name()));
}

// The picture shared from the founding popup is shown in the popup itself.
TEST_F(Screens, TheFoundingPopupShowsThePictureItShared)
{
    StartPrivateMilitaryCompanyPopupController().SetupControllerAndSpawnView();
    Wait();
    const auto* popup = engine::World::Find<StartPrivateMilitaryCompanyPopupView>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Find("SharePicture").GetText("icon"), "");
    ASSERT_TRUE(test::Tap("Share"));
    test::StepFrames(3);
    EXPECT_EQ(popup->Find("SharePicture").GetText("icon"), ScreenshotManager::Instance().GetFullPath().string());
}

// The founding popup's scene change waits half a second, covers the screen and leaves for the scene a second later.
TEST_F(Screens, TheFoundingPopupLeavesForASceneBehindTheCover)
{
    StartPrivateMilitaryCompanyPopupController().SetupControllerAndSpawnView();
    Wait();
    auto* popup = engine::World::Find<StartPrivateMilitaryCompanyPopupView>();
    ASSERT_TRUE(popup);
    popup->StartRoutine(popup->LoadScene(SharedConstants::SceneNames::ViewCharacterScene));
    Wait(1);
    EXPECT_EQ(engine::World::SceneName(), SharedConstants::SceneNames::ViewMainScene);
    Wait(2);
    EXPECT_EQ(engine::World::SceneName(), SharedConstants::SceneNames::ViewCharacterScene);
}

TEST_F(Screens, TheBoardOpensOnTheFirstTabWithOffersSortedByRiskWithinEachFaction)
{
    const auto company = ArrangeCompany({FacilityType::CommandCenter});
    ArrangeMember(*company, PersonnelType::Soldier, "Ana");
    const auto ministry = ArrangeClient(*company, "Ministry", FactionType::Government);
    const auto mine = ArrangeClient(*company, "Mine", FactionType::Corporation);
    ArrangeOffer(*company, Kind::PassiveContract, "Late Convoy", mine, 70, {{PersonnelType::Soldier, 1}});
    ArrangeOffer(*company, Kind::PassiveContract, "Early Convoy", mine, 20, {{PersonnelType::Soldier, 2}});
    ArrangeOffer(*company, Kind::PassiveContract, "Coast Watch", ministry, 50);
    WarlordMissionsAndContractsListController().SetupControllerAndSpawnView();
    Wait();
    EXPECT_TRUE(Shows("Automated with key decision points."));
    EXPECT_FALSE(test::Tap("ActiveMissions"));
    const auto& offers = company->PassiveContractsAvailable();
    EXPECT_EQ(offers[0]->Status(), PMCContractStatus::Active);
    EXPECT_EQ(offers[1]->Status(), PMCContractStatus::RequirementsNotMet);

    // Government first, then the corporation's two, the safer one first. The board's tap writes no line of its own.
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    ASSERT_TRUE(Press("Early Convoy"));
    engine::SetLogSink([](std::string_view) {});
    EXPECT_FALSE(std::ranges::any_of(lines, [](const std::string& line) { return line.starts_with("Index clicked"); }))
        << testing::PrintToString(lines);
    EXPECT_TRUE(Shows("Personnel Req:"));
    EXPECT_TRUE(Shows("Soldier (2)"));
}

// A long company's board, scrolled anywhere and closed with Escape, goes and leaves the game answering. Once faded, a
// closing screen is hidden for a moment before it goes, and its list, given less room then, makes rows that it cannot
// see; on a display those were left without a height, and the list made them again and again without end, the game
// frozen with the board half faded.
TEST_F(ScreensOnDisplay, ABoardClosedWhereverItIsScrolledGoesAndMakesItsRowsOnce)
{
    if (!engine::Camera::CanDraw())
        GTEST_SKIP() << "needs a display";
    const auto company = ArrangeCompany();
    const std::pair<const char*, FactionType> clients[] = {
        {"Stratavolt Corporation", FactionType::Corporation},
        {"Rookwell Forge Industries", FactionType::Corporation},
        {"Celestine Vey, Heiress of Vey Shipping", FactionType::PrivateIndividual},
        {"Baron Aurelio Vance", FactionType::PrivateIndividual},
        {"Desmond Achterberg, Investor", FactionType::PrivateIndividual},
        {"People's Dawn Movement", FactionType::RebelGroup},
        {"Kerevan Armed Forces Command", FactionType::Government},
        {"Salt Coast Relief", FactionType::NGO}};
    int offers = 0;
    for (const auto& [name, faction] : clients) {
        const auto client = ArrangeClient(*company, name, faction);
        for (int each = 0; each < 2; ++each, ++offers)
            ArrangeOffer(*company, Kind::ActiveMission, fmt::format("Offer {}", offers), client, 10 + 3 * offers);
    }
    for (int step = 0; step <= 14; ++step) {
        WarlordMissionsAndContractsListController().SetupControllerAndSpawnView();
        Wait();
        engine::Canvas& board = *engine::Canvas::Shown().front();
        const engine::Widget items = board.Find("Items");
        ASSERT_EQ(items.RowCount(), offers);
        // Rows made while the board is out of sight are counted; a list that would make them for ever is shown again,
        // which ends it, so that the test fails rather than hangs.
        const QPointer<QQuickItem> list = engine::ItemOf(items);
        const QPointer<QQuickItem> rows = list->property("contentItem").value<QQuickItem*>();
        const Handle<engine::Object> owner = board.Owner();
        const auto made = std::make_shared<int>(0);
        const auto had = std::make_shared<qsizetype>(rows->childItems().size());
        const auto counting = QObject::connect(rows, &QQuickItem::childrenChanged, rows, [=] {
            const qsizetype now = rows->childItems().size();
            if (std::exchange(*had, now) < now && list && !list->isVisible() && ++*made == 4 * offers && owner)
                owner->SetActive(true);
        });
        items.ScrollTo(step * 0.07f);
        engine::Window::Settle();
        engine::Window::DrawIfChanged();
        EXPECT_TRUE(engine::Canvas::PressEscape());
        for (int frame = 0; frame < 25; ++frame) {
            engine::World::Step(1 / 60.f);
            engine::Window::DrawIfChanged();
        }
        QObject::disconnect(counting);
        EXPECT_LE(*made, offers) << "scrolled to " << step * 0.07f;
        EXPECT_FALSE(engine::World::Find<WarlordMissionsAndContractsListView>()) << "scrolled to " << step * 0.07f;
    }
}

// On the smallest phone a mission's kind and client read a few words to a line beside its risk, with its reward
// under them, where the reward and the ring at the row's end left the words a column a few letters wide.
TEST_F(Screens, AMissionsWordsKeepTheirRoomBesideItsRisk)
{
    const auto company = ArrangeCompany();
    const auto council = ArrangeClient(*company, "Tamberlish National Security Council", FactionType::Government);
    ArrangeOffer(*company, Kind::ActiveMission, "Rotor Run", council, 10)->SetRewardValue(14'836'240);
    engine::Inspector::Resize(360, 640);
    WarlordMissionsAndContractsListController().SetupControllerAndSpawnView();
    Wait();
    EXPECT_TRUE(Shows("$14,836,240"));
    bool found = false;
    for (const engine::ShownText& shown : engine::Inspector::Texts())
        if (shown.text.find("Tamberlish National Security Council") != std::string::npos) {
            found = true;
            EXPECT_GE(shown.rect.width, 150) << shown.text;
        }
    EXPECT_TRUE(found);
    engine::Inspector::Resize(390, 844);
}

TEST_F(Screens, AnOfferOpensOnlyWhileTheCommandCenterWorks)
{
    const auto company = ArrangeCompany();
    const auto ministry = ArrangeClient(*company, "Ministry", FactionType::Government);
    ArrangeOffer(*company, Kind::ActiveMission, "Harbour Hostages", ministry, 50);
    WarlordMissionsAndContractsListController().SetupControllerAndSpawnView();
    Wait();
    ASSERT_TRUE(Press("Harbour Hostages"));
    EXPECT_TRUE(Shows("Command Center facility is required to be built at the base."));
    EXPECT_FALSE(Shows("Briefing:"));
}

// The tapped offer's own kind decides whether the tutorial lets go of its cell, whichever tab lists it.
TEST_F(Screens, ATappedHostageRescueEndsTheTutorialsPointerWhicheverTabListsIt)
{
    ASSERT_TRUE(WarlordFTUE::Instance());
    const auto company = ArrangeCompany({FacilityType::CommandCenter});
    const auto ministry = ArrangeClient(*company, "Ministry", FactionType::Government);
    ArrangeOffer(*company, Kind::PassiveContract, "Embassy Watch", ministry, 40, {}, 0, {},
                 PMCActiveMissionType::HostageRescue);
    WarlordMissionsAndContractsListController().SetupControllerAndSpawnView();
    Wait();
    engine::Widget cell;
    for (const engine::Control& control : engine::Inspector::Controls())
        if (control.label == "Embassy Watch")
            cell = control.widget;
    ASSERT_TRUE(cell);
    WarlordFTUE::Instance()->AddTutorialModeHighlight(cell, engine::Widget(), 3);
    ASSERT_TRUE(cell.Has(TutorialHighlight::PointerHandName));
    ASSERT_TRUE(Press("Embassy Watch"));
    EXPECT_FALSE(cell.Has(TutorialHighlight::PointerHandName));
}

TEST_F(Screens, ARunningLeaseIsFoundWithNothingOnOfferAndCanOnlyBeLookedAtOrRecalled)
{
    const auto company = ArrangeCompany({FacilityType::CommandCenter});
    const auto ministry = ArrangeClient(*company, "Ministry", FactionType::Government);
    const auto lease = ArrangeOffer(*company, Kind::LeaseContract, "Port Security", ministry, 25, {}, 3);
    company->AllAvailableMissionsAndContracts().clear();
    company->LeaseContractsAvailable().clear();
    lease->SetStatus(PMCContractStatus::InProgress);
    lease->IncreaseCurrentYearDuration();
    company->LeaseContractsInProgress().push_back(lease);

    WarlordMissionsAndContractsListController().SetupControllerAndSpawnView();
    Wait();
    EXPECT_TRUE(Shows("In Progress"));
    EXPECT_TRUE(Shows("Years 1/3"));
    // With leases alone no tab is chosen: the lease tab stands, the other two are hidden.
    const auto* board = engine::World::Find<WarlordMissionsAndContractsListView>();
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->Find("LeaseContracts").IsVisible());
    EXPECT_FALSE(board->Find("LeaseContracts").GetFlag("selected"));
    EXPECT_FALSE(board->Find("ActiveMissions").IsVisible() || board->Find("PassiveContracts").IsVisible());
    EXPECT_TRUE(Shows("Automated with yearly updates and income."));
    // The running lease reads as a greyed cell on yellow.
    engine::Widget cell;
    for (const engine::Control& control : engine::Inspector::Controls())
        if (control.label == "Port Security")
            cell = control.widget;
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell.GetFlag("muted"));
    EXPECT_EQ(cell.GetText("tint"), "#fefe03");
    ASSERT_TRUE(Press("Port Security"));
    EXPECT_TRUE(Shows("Yearly Income:"));
    EXPECT_TRUE(Shows("Cancel & Recall"));
    EXPECT_TRUE(Shows("Status"));
    EXPECT_FALSE(Shows("Execute"));
}

TEST_F(Screens, TheWarlordsJobIsTheCompanysSummary)
{
    const auto company = ArrangeCompany();
    ArrangeMember(*company, PersonnelType::Soldier, "Ana", 70);
    ArrangeMember(*company, PersonnelType::Sniper, "Ben", 75);
    const auto ministry = ArrangeClient(*company, "Ministry", FactionType::Government);
    for (const int64_t income : {50'000, 75'000, 999}) {
        const auto lease = ArrangeOffer(*company, Kind::LeaseContract, "Lease", ministry, 10, {}, 3);
        lease->SetRewardValue(income);
        lease->SetStatus(income == 999 ? PMCContractStatus::Completed : PMCContractStatus::InProgress);
        company->LeaseContractsInProgress().push_back(lease);
    }
    company->Finances()->SetBankAccountBusiness(-2'500);
    const auto sheet = FullTimeJobSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->title, "Iron Wolves (PMC)");
    // A debt has its minus before the currency symbol.
    EXPECT_EQ(sheet->lines[9].value, "-$2,500");
    ASSERT_EQ(sheet->lines.size(), 12u);
    EXPECT_EQ(sheet->lines[7].value, "$125,000");
    EXPECT_EQ(sheet->lines[8].value, "$80,000");
    EXPECT_EQ(sheet->lines[10].value, "73%");
}

// Where each of the texts stands among those on screen, from the top; -1 when it is not shown.
std::vector<int> PlacesOf(const std::vector<std::string>& texts)
{
    std::vector<std::string> shown;
    for (const auto& text : engine::Inspector::Texts())
        shown.push_back(text.text);
    std::vector<int> places;
    for (const auto& text : texts) {
        const auto found = std::ranges::find(shown, text);
        places.push_back(found == shown.end() ? -1 : static_cast<int>(found - shown.begin()));
    }
    return places;
}

Ref<PMCEquipment> Offered(PrivateMilitaryCompany& company, std::string name, MarketType market)
{
    const auto offer =
        New<PMCEquipment>(std::move(name), "Built for rough roads.", "Icons/UniqueProfession/Warlord/Equipment/SUV",
                          "SUV", EquipmentType::SUV, EquipmentCategoryType::Machinery, MachineryType::Vehicle, market,
                          85'000, WayObtainedType::Purchased, 100, 100);
    company.EquipmentsForSaleOnMarket().push_back(offer);
    return offer;
}

// The market's three sections stand in their order whatever they offer: an empty one is its heading alone, and a
// cell opens its own offer.
TEST_F(Screens, TheMarketShowsItsThreeSectionsAndOnlyTheCorporateOffers)
{
    const auto company = ArrangeCompany({}, 0);
    Offered(*company, "Dune Hopper", MarketType::Corporate);
    const auto second = Offered(*company, "Ridge Crawler", MarketType::Corporate);
    WarlordMarketListController(WarlordMarketListModel::MarketViewType::Equipment).SetupControllerAndSpawnView();
    Wait();
    EXPECT_TRUE(Shows("Market"));
    const auto places = PlacesOf({"Government", "Corporate", "Dune Hopper", "Ridge Crawler", "Black Market"});
    for (const int place : places)
        ASSERT_GE(place, 0);
    EXPECT_EQ(places[1], places[0] + 1) << "nothing stands under an empty heading";
    EXPECT_TRUE(std::ranges::is_sorted(places));
    EXPECT_TRUE(Shows("Machinery"));
    EXPECT_TRUE(Shows("$85,000"));
    EXPECT_TRUE(Shows("Built for rough roads."));
    // An account of nothing reads grey on the light card, where white would not be seen at all.
    const auto* market = engine::World::Find<WarlordMarketListView>();
    ASSERT_TRUE(market);
    const std::string tint = market->Find("BankBalance").GetText("color");
    ASSERT_GE(tint.size(), 7u);
    EXPECT_NE(tint.substr(tint.size() - 6), "ffffff") << tint;
    EXPECT_TRUE(Shows("$0"));
    EXPECT_FALSE(Shows("Business Account:")) << "the account stands alone at the top, without a caption";

    // The line names the offer's place in its own market, not the row's place on the screen.
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    const bool tapped = Press("Ridge Crawler");
    engine::SetLogSink([](std::string_view) {});
    ASSERT_TRUE(tapped);
    EXPECT_THAT(lines, testing::Contains("Index clicked: 1"));
    ASSERT_TRUE(engine::World::Find<DynamicDetailsActionsView>());
    EXPECT_TRUE(Shows("Purchase"));
    EXPECT_TRUE(Shows(second->Name()));
    EXPECT_FALSE(Shows("Dune Hopper")) << "the details are the tapped offer's, over the list";
}

// A kind the base has is "BUILT" on a grey cell that does nothing; the others show their price and open.
TEST_F(Screens, TheBuilderMarksTheKindsThatStandAndOpensTheOthers)
{
    const auto company = ArrangeCompany({FacilityType::CommandCenter});
    // With nothing to build the builder still names its one section.
    company->Base()->FacilitiesToBuild().clear();
    WarlordMarketListController(WarlordMarketListModel::MarketViewType::Facility).SetupControllerAndSpawnView();
    Wait();
    EXPECT_TRUE(Shows("Facilities"));
    engine::World::Find<WarlordMarketListView>()->Owner().Destroy();
    Wait();

    const auto stands = New<PMCFacility>(FacilityType::CommandCenter, "Heart of the base", "Maps and radios", 10,
                                         "Icons/UniqueProfession/Warlord/Facilities/CommandCenter", "", 391'119);
    const auto barracks = New<PMCFacility>(FacilityType::Barracks, "Bunks", "Forty beds", 40,
                                           "Icons/UniqueProfession/Warlord/Facilities/Barracks", "", 300'000);
    company->Base()->FacilitiesToBuild() = {stands, barracks};
    WarlordMarketListController(WarlordMarketListModel::MarketViewType::Facility).SetupControllerAndSpawnView();
    Wait();
    EXPECT_TRUE(Shows("Build"));
    EXPECT_TRUE(Shows("Facilities"));
    EXPECT_TRUE(Shows("BUILT"));
    EXPECT_FALSE(Shows("$391,119"));
    EXPECT_TRUE(Shows("$300,000"));
    EXPECT_TRUE(Shows("Spec: Maps and radios"));
    const auto* builder = engine::World::Find<WarlordMarketListView>();
    ASSERT_TRUE(builder);
    EXPECT_EQ(&builder->GetFacilitiesToBuild(), &company->Base()->FacilitiesToBuild())
        << "the builder reads the base's own list of offers";

    Press("Heart of the base");
    EXPECT_FALSE(engine::World::Find<DynamicDetailsActionsView>()) << "a built kind opens nothing";
    ASSERT_TRUE(Press("Bunks"));
    ASSERT_TRUE(engine::World::Find<DynamicDetailsActionsView>());
    EXPECT_TRUE(Shows(barracks->Name()));
    EXPECT_FALSE(Shows("Heart of the base")) << "the details are the tapped offer's, over the list";
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts

namespace TOVRENNA_FILES::Scripts {

// A list with nothing in it shows its frame and headings alone: no cell, and no line to say that it is empty.
TEST_F(Screens, AnEmptyListShowsItsFrameAndHeadingsAndNoWordOfBeingEmpty)
{
    ArrangeCompany({}, 0);
    using Texts = std::vector<std::string>;
    const std::tuple<const char*, std::function<void()>, Texts> screens[] = {
        {"hostages",
         [] { WarlordBaseCaptiveJailHostagesListController().SetupControllerAndSpawnView(); },
         {"Captured Hostages"}},
        {"facilities",
         [] { WarlordBaseFacilitiesListController().SetupControllerAndSpawnView(); },
         {"Facilities", "Group Maintenance"}},
        {"clients", [] { WarlordClientsListController().SetupControllerAndSpawnView(); }, {"Clients"}},
        {"delivered",
         [] { WarlordFinishedClientsContractsListController("nobody").SetupControllerAndSpawnView(); },
         {"Contracts Delivered"}},
        {"board",
         [] { WarlordMissionsAndContractsListController().SetupControllerAndSpawnView(); },
         {"Missions & Contracts"}},
        {"personnel",
         [] { WarlordPersonnelListController().SetupControllerAndSpawnView(); },
         {"Personnel", "Recruitment", "Group Healing", "Group Morale Boost", "Group Training"}},
        {"rivals", [] { WarlordRivalPMCsListController().SetupControllerAndSpawnView(); }, {"Rival PMCs"}},
        {"equipment",
         [] { WarlordWeaponsAndEquipmentListController().SetupControllerAndSpawnView(); },
         {"Weapons & Equipment", "Market", "Group Repair", "Group Refuel"}},
    };
    for (const auto& [screen, open, frame] : screens) {
        open();
        Wait();
        Texts shown;
        for (const auto& text : engine::Inspector::Texts())
            if (!text.text.empty())
                shown.push_back(text.text);
        EXPECT_EQ(shown, frame) << screen;
        TovrennaEventsDispatcher::CloseAllOpenViews.Raise();
        Wait();
    }
}

} // namespace TOVRENNA_FILES::Scripts
