/*
 * Drives the warlord's actions the way a player meets them and checks what they leave behind. A
 * test arranges a company and whatever stands around it, dispatches an interaction type through
 * the InteractionsService, waits for the popup, reads the text on screen, presses its buttons and
 * then looks at money, personnel, equipment and story. A popup has to be answered before the next
 * step of the same test counts on a new one, so the order of dispatch, wait, check and press
 * matters. Outcomes that hang on chance are checked as ranges, retried, or made predictable by
 * copying or setting the shared random source. The last test needs no company and calls the
 * seizure's weight tables and selections directly.
 */
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/character_stats_data.h"
#include "scripts/details_actions/details/dynamic_details_actions_view.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/occupation/records/current_occupation_data.h"
#include "scripts/occupation/texts/business_interaction_texts.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/popups/supporting_main_popup.h"
#include "scripts/warlord/interactions/warlord_rival_seizure.h"
#include "scripts/warlord/interactions/warlord_steps.h"
#include "scripts/warlord/screens/warlord_company_founding.h"
#include "scripts/warlord/screens/warlord_company_lists.h"
#include "tests/scripts/warlord/warlord_test.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum InteractionType;
using Actions = WarlordTest;
using test::Shows;

// Makes a hostage by arranging an ordinary member and moving it from the company to the jail. The
// base must already have a captive jail, because the result of the lookup is used unchecked. The
// returned member is the same object that lies in the jail, so a test can watch it change.
Ref<PMCPersonnel> Hold(PrivateMilitaryCompany& company, PersonnelType role, const std::string& name)
{
    const auto jail = WarlordSteps::FacilityOf(company.Base(), FacilityType::CaptiveJail);
    const auto hostage = ArrangeMember(company, role, name);
    // This takes away the member just arranged, which stands last in the list. Without it the
    // hostage would be in the company and in the jail at once, and checks on the company's own
    // personnel would count it.
    company.Personnel().pop_back();
    jail->Personnel().push_back(hostage);
    return hostage;
}

// The hostages are those of the base's first jail, as the person's screen lays them out; a member who stands in a
// later jail is offered a soldier's actions, not a captive's.
TEST_F(Actions, OnlyTheFirstJailsHostagesAreOfferedTheCaptiveActions)
{
    // Two jails of the same type are needed to tell "in the first jail" from "in some jail". Hold
    // fills the first; the second is reached below as the last of the facilities.
    const auto company = ArrangeCompany({FacilityType::CaptiveJail, FacilityType::CaptiveJail});
    const auto held = Hold(*company, PersonnelType::Sniper, "Ivo");
    const auto elsewhere = ArrangeMember(*company, PersonnelType::Scout, "Lena");
    company->Personnel().pop_back();
    company->Base()->Facilities().back()->Personnel().push_back(elsewhere);

    // Collects the titles a member's screen would offer, so that both members can be compared by
    // the words the player reads.
    const auto titles = [](const Ref<PMCPersonnel>& member) {
        std::vector<std::string> shown;
        for (const auto& entry : DynamicDetailsActionsView::ActionsOf(member->Character()))
            shown.push_back(entry.Title());
        return shown;
    };
    EXPECT_TRUE(engine::Has(titles(held), std::string("Recruit")));
    EXPECT_FALSE(engine::Has(titles(elsewhere), std::string("Recruit")));
    EXPECT_TRUE(engine::Has(titles(elsewhere), std::string("Boost Morale")));
}

// Follows one hostage from captive to corpse. The same destroy action is tried before and after
// the killing: first it is refused with a notice, then it asks for a Yes and removes the jail.
TEST_F(Actions, AKilledHostageStaysDeadInTheJailWhichCanThenBeDestroyed)
{
    const auto company = ArrangeCompany({FacilityType::CaptiveJail});
    const auto hostage = Hold(*company, PersonnelType::HeavyGunner, "Ivo");
    const auto jail = company->Base()->Facilities().front();
    InteractionsService::Instance().ExecuteInteractionActivity_Warlord_Facility(
        UniqueProfession_Warlord_Base_Facility_Destroy, jail->UID());
    Wait();
    EXPECT_TRUE(Shows("You need to decide a fate of your captured hostages before you can destroy this building."));
    ASSERT_TRUE(Press("Ok"));

    InteractionsService::Instance().ExecuteInteractionActivity_WithNPC(UniqueProfession_Warlord_CapturedHostageNPC_Kill,
                                                                       hostage->Character());
    Wait();
    EXPECT_TRUE(Shows("Do you want to kill captured hostage Ivo Brandt (HeavyGunner)?"));
    ASSERT_TRUE(Press("Yes"));
    EXPECT_FALSE(hostage->Character()->CharacterPersonalData()->IsAlive());
    EXPECT_EQ(hostage->RoleType(), PersonnelType::Dead);
    // The role is overwritten by Dead, so the former role has to be kept apart or it would be
    // lost.
    EXPECT_EQ(hostage->PreviousRoleType(), PersonnelType::HeavyGunner);
    // The body still counts among the jail's personnel. Whatever guards the destruction therefore
    // can't go by an empty list; it has to tell the dead from the living.
    EXPECT_EQ(jail->Personnel().size(), 1u);
    EXPECT_TRUE(Story().back().starts_with("I have killed a captive hostage Ivo Brandt. "));
    ASSERT_TRUE(Press("Ok"));

    // Read after the killing, so that the difference below is the price of the destruction alone.
    const int64_t before = OwnMoney();
    InteractionsService::Instance().ExecuteInteractionActivity_Warlord_Facility(
        UniqueProfession_Warlord_Base_Facility_Destroy, jail->UID());
    Wait();
    ASSERT_TRUE(Press("Yes"));
    EXPECT_TRUE(company->Base()->Facilities().empty());
    // Tearing down costs the full value of the facility and is paid from the player's own money,
    // not from the company's account. The jail has left the base by now, but the reference held
    // here keeps it readable.
    EXPECT_EQ(OwnMoney(), before - jail->Value());
}

// Covers the two ways a hostage is turned to profit. The company starts with an empty account, so
// the balance after the ransom is the ransom itself and no earlier figure has to be subtracted.
TEST_F(Actions, ARansomGoesToTheCompanyAndARecruitJoinsIt)
{
    const auto company = ArrangeCompany({FacilityType::CaptiveJail}, 0);
    const auto skilled = Hold(*company, PersonnelType::Sniper, "Ivo");
    skilled->IncreaseSkill(100);
    const int64_t own = OwnMoney();
    InteractionsService::Instance().ExecuteInteractionActivity_WithNPC(
        UniqueProfession_Warlord_CapturedHostageNPC_Ransom, skilled->Character());
    Wait();
    ASSERT_TRUE(Press("Yes"));
    const int64_t ransom = company->Finances()->BankAccountBusiness();
    // The sum is partly drawn, so only its bounds can be checked; the exact amount is then
    // compared with the text of the popup.
    EXPECT_GE(ransom, 30'000);
    EXPECT_LE(ransom, 100'000);
    EXPECT_EQ(company->Finances()->TotalIncome().ToInt64(), 0) << "a ransom lands in the account alone";
    EXPECT_EQ(OwnMoney(), own);
    EXPECT_TRUE(Shows("Ransom: +" + engine::FormatMoney("$", ransom)));
    ASSERT_TRUE(Press("Ok"));

    const auto recruit = Hold(*company, PersonnelType::Infiltrator, "Uma");
    recruit->Character()->CharacterStatsData()->SetLoyalty(0);
    // Ana is there to show what a recruitment does to those already serving. Hostages stay out of
    // the company's list, so she is its first member, and the recruit is appended behind her.
    ArrangeMember(*company, PersonnelType::Soldier, "Ana", 50);
    company->Reputation()->IncreaseStrengthValue(98);
    // Loyalty 0 joins unless the draw is 0; try until it does.
    for (int tries = 0; tries < 5 && recruit->JoinedType() != WayJoinedType::Joined; ++tries) {
        InteractionsService::Instance().ExecuteInteractionActivity_WithNPC(
            UniqueProfession_Warlord_CapturedHostageNPC_Recruit, recruit->Character());
        Wait();
        ASSERT_TRUE(Press("Yes"));
        if (recruit->JoinedType() == WayJoinedType::Joined) {
            EXPECT_TRUE(Shows("You have recruited an Infiltrator named Uma Brandt")) << "an, before a vowel";
        }
        ASSERT_TRUE(Press("Ok"));
    }
    // Ends the test here if all five tries were refused, since the checks below describe a company
    // that has its recruit.
    ASSERT_EQ(recruit->JoinedType(), WayJoinedType::Joined);
    EXPECT_EQ(company->Personnel().back(), recruit);
    EXPECT_EQ(company->Reputation()->StrengthValue(), 100);
    // Ana was arranged with 50 and ends at 53. For this to hold after any number of tries, a
    // refusal must leave her morale as it was.
    EXPECT_EQ(company->Personnel().front()->Morale(), 53);
}

// One offer serves for three cases by changing its type in place: a helicopter fails for want of a
// helipad, a nuclear bomb fails on reputation, and an SUV can be bought with the armory that
// stands.
TEST_F(Actions, APurchaseIsACopyOfTheOfferBehindTheRightFacilityAndReputation)
{
    const auto company = ArrangeCompany({FacilityType::Armory});
    const auto offer = ArrangeEquipment(*company, EquipmentType::HelicopterTransport, "Sky Mule");
    // Arranging the piece also gave it to the company. The list is emptied so that the piece
    // exists on the market only and what is counted later was really bought.
    company->Equipments().clear();
    company->EquipmentsForSaleOnMarket().push_back(offer);
    InteractionsService::Instance().ExecuteInteractionActivity_Warlord_Market(UniqueProfession_Warlord_Market_Purchase,
                                                                              offer->UID());
    Wait();
    EXPECT_TRUE(Shows("Helipad facility is required to be built at the base."));
    ASSERT_TRUE(Press("Ok"));

    offer->SetType(EquipmentType::NukeBomb);
    InteractionsService::Instance().ExecuteInteractionActivity_Warlord_Market(UniqueProfession_Warlord_Market_Purchase,
                                                                              offer->UID());
    Wait();
    EXPECT_TRUE(Shows("Seller Declined"));
    EXPECT_TRUE(Shows("Reputation Required: 70%"));
    ASSERT_TRUE(Press("Ok"));

    offer->SetType(EquipmentType::SUV);
    company->Reputation()->IncreaseStrengthValue(98);
    // Buying the same offer twice is what tells a copy from a move: a moved offer would be gone
    // from the market at the second round, and a shared one would give both purchases the same
    // UID.
    for (int time = 0; time < 2; ++time) {
        InteractionsService::Instance().ExecuteInteractionActivity_Warlord_Market(
            UniqueProfession_Warlord_Market_Purchase, offer->UID());
        Wait();
        ASSERT_TRUE(Press("Yes"));
        ASSERT_TRUE(Press("Ok"));
    }
    ASSERT_EQ(company->Equipments().size(), 2u);
    EXPECT_NE(company->Equipments()[0]->UID(), company->Equipments()[1]->UID());
    EXPECT_NE(company->Equipments()[0]->UID(), offer->UID());
    EXPECT_EQ(company->EquipmentsForSaleOnMarket().size(), 1u);
    EXPECT_EQ(company->Reputation()->StrengthValue(), 100);
    // Two purchases at the full value, taken from the 1'000'000 the company is arranged with. The
    // two refusals before them must have cost nothing for this sum to come out.
    EXPECT_EQ(company->Finances()->BankAccountBusiness(), 1'000'000 - 2 * offer->Value());
}

// The refusal has to come before the payment, so the balance and the number of facilities are
// checked together with the notice.
TEST_F(Actions, BuildingAKindThatStandsIsRefusedBeforeAnythingIsPaid)
{
    Globals().HAS_FINISHED_WARLORD_TUTORIAL = true;
    const auto company = ArrangeCompany({FacilityType::Barracks});
    // The offer has a name of its own but the type of the barracks that stands, so the refusal
    // goes by the type and not by the name.
    const auto offer = New<PMCFacility>(FacilityType::Barracks, "Bunks", "Forty beds", 40, "", "", 300'000);
    company->Base()->FacilitiesToBuild().push_back(offer);
    InteractionsService::Instance().ExecuteInteractionActivity_Warlord_MarketBuildFacility(
        UniqueProfession_Warlord_Market_BuildFacility, offer->UID());
    Wait();
    EXPECT_TRUE(Shows("Barracks already stands at your base."));
    EXPECT_EQ(company->Finances()->BankAccountBusiness(), 1'000'000);
    EXPECT_EQ(company->Base()->Facilities().size(), 1u);
}

// The launch is reached in two ways: from the operations menu, which gives no UID and has to find
// a bomb by itself, and from a piece of equipment, which names the bomb. Asking the question alone
// uses nothing up.
TEST_F(Actions, ANukeFromTheOperationsMenuNeedsABombAndSpendsNothingElse)
{
    const auto company = ArrangeCompany();
    // The truck is in a worse state than the bomb below, 5 against 9. If the menu took any worn
    // piece for a bomb, the warning would show here already.
    const auto truck = ArrangeEquipment(*company, EquipmentType::SUV, "Dust Runner", 5);
    InteractionsService::Instance().ExecuteInteractionActivity_Warlord_WarlordOperations(
        UniqueProfession_Warlord_Equipment_UseNuke);
    Wait();
    EXPECT_FALSE(Shows("Nuclear Bomb"));
    EXPECT_FALSE(Shows("DANGER"));

    const auto bomb = ArrangeEquipment(*company, EquipmentType::NukeBomb, "Sunset", 9);
    InteractionsService::Instance().ExecuteInteractionActivity_Warlord_WarlordOperations(
        UniqueProfession_Warlord_Equipment_UseNuke);
    Wait();
    EXPECT_TRUE(Shows("DANGER: The condition of this Nuke is below 10%."));
    ASSERT_TRUE(Press("Abort"));
    // Ten is the edge of the warning. At 9 the condition is below 10% and the danger popup comes;
    // at 10 it isn't, and the plain launch question comes instead.
    bomb->SetCondition(10);
    InteractionsService::Instance().ExecuteInteractionActivity_Warlord_Equipment(
        UniqueProfession_Warlord_Equipment_UseNuke, bomb->UID());
    Wait();
    EXPECT_TRUE(Shows("Do you want to launch a Nuclear Bomb?"));
    EXPECT_EQ(company->Equipments().size(), 2u);
    const MainPopupView* launch = engine::World::Find<MainPopupView>();
    ASSERT_TRUE(launch);
    // Neither answer may carry a change of the player's stats, so all five values are zero for
    // both.
    for (const int answer : {0, 1})
        EXPECT_EQ(launch->GetMainPopupData()->Answer(answer).stats, (std::vector<int>{0, 0, 0, 0, 0})) << answer;
}

// The placeholders of the base, the equipment and the clients only write their own line to the log.
TEST_F(Actions, ThePlaceholderActionsOnlyNameThemselvesInTheLog)
{
    const auto company = ArrangeCompany();
    using Dispatch = void (InteractionsService::*)(InteractionType, const std::string&);
    // Pairs each type with the dispatcher it belongs to, as pointers to member functions, so that
    // one loop can send them all. They share one signature, a type and a UID, and the placeholders
    // get an empty UID because there is nothing for them to look up.
    const std::vector<std::pair<Dispatch, InteractionType>> placeholders = {
        {&InteractionsService::ExecuteInteractionActivity_Warlord_Base, UniqueProfession_Warlord_Base_VisitBase},
        {&InteractionsService::ExecuteInteractionActivity_Warlord_Base, UniqueProfession_Warlord_Base_UpgradeFacility},
        {&InteractionsService::ExecuteInteractionActivity_Warlord_Base, UniqueProfession_Warlord_Base_Maintenance},
        {&InteractionsService::ExecuteInteractionActivity_Warlord_Base,
         UniqueProfession_Warlord_Base_DefenseManagement},
        {&InteractionsService::ExecuteInteractionActivity_Warlord_Equipment, UniqueProfession_Warlord_Equipment_Use},
        {&InteractionsService::ExecuteInteractionActivity_Warlord_Equipment, UniqueProfession_Warlord_Equipment_Assign},
        {&InteractionsService::ExecuteInteractionActivity_Warlord_Client,
         UniqueProfession_Warlord_Client_NegotiateTerms},
        {&InteractionsService::ExecuteInteractionActivity_Warlord_Client, UniqueProfession_Warlord_Client_BuildTrust},
        {&InteractionsService::ExecuteInteractionActivity_Warlord_Client, UniqueProfession_Warlord_Client_Bribe},
    };
    for (const auto& [dispatch, type] : placeholders) {
        std::vector<std::string> lines;
        engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
        (InteractionsService::Instance().*dispatch)(type, "");
        // The sink holds a reference to the lines of this round, so it has to be taken down before
        // they go out of scope; a later log line would otherwise write into a dead vector.
        engine::SetLogSink(nullptr);
        EXPECT_THAT(lines, testing::Contains(std::string(engine::NameOf(type))));
    }
    // The contract's two are never dispatched: reaching their types does nothing, and made on their own they say
    // their names.
    for (const InteractionRow& placeholder : WarlordContractPlaceholders()) {
        std::vector<std::string> lines;
        engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
        InteractionsService::Instance().ExecuteInteractionActivity_Warlord_Contract(placeholder.type, company->UID());
        // This check must stand before the direct run below. Both write into the same lines, and
        // once the placeholder has run its name is there by right.
        EXPECT_THAT(lines, testing::Not(testing::Contains(std::string(engine::NameOf(placeholder.type)))));
        EXPECT_EQ(engine::FaultCount(engine::Fault::Error), 0) << "a type without a row does nothing";
        // Runs the row's own function without the service, which shows that the placeholder works
        // and that only its dispatch is missing.
        placeholder.run({});
        engine::SetLogSink(nullptr);
        EXPECT_THAT(lines, testing::Contains(std::string(engine::NameOf(placeholder.type))));
    }
}

// The clients, a client's delivered contracts and the rivals open their lists without a line in the log.
TEST_F(Actions, TheClientAndRivalListsOpenWithoutALine)
{
    const auto company = ArrangeCompany();
    const auto client = ArrangeClient(*company, "Ministry", FactionType::Government);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    InteractionsService::Instance().ExecuteInteractionActivity_FullTimeWork(UniqueProfession_Warlord_Clients,
                                                                            WorkType::FullTimeJob);
    InteractionsService::Instance().ExecuteInteractionActivity_FullTimeWork(UniqueProfession_Warlord_RivalPMCs,
                                                                            WorkType::FullTimeJob);
    InteractionsService::Instance().ExecuteInteractionActivity_Warlord_Client(UniqueProfession_Warlord_Client_Contracts,
                                                                              client->UID());
    // Taken down before the wait, so only lines written while the three actions are dispatched are
    // judged.
    engine::SetLogSink(nullptr);
    Wait();
    EXPECT_TRUE(engine::World::Find<WarlordClientsListView>());
    EXPECT_TRUE(engine::World::Find<WarlordRivalPMCsListView>());
    EXPECT_TRUE(engine::World::Find<WarlordFinishedClientsContractsListView>());
    // Other lines are allowed; the test fails only on one that starts with "Interaction", and then
    // prints all that were caught.
    EXPECT_FALSE(std::ranges::any_of(lines, [](const std::string& line) { return line.starts_with("Interaction"); }))
        << testing::PrintToString(lines);
}

// Goes through the three ways out of the question of selling: putting it away, looking at the
// offers and declining them, and at last closing the company down. The player must remain a
// warlord through the first two.
TEST_F(Actions, AnEmptyCompanySellsForOneAndClosingDownReturnsNothing)
{
    const auto company = ArrangeCompany({}, 0);
    // No puts the question away and nothing else: the action is not closed.
    int closes = 0;
    engine::Lifetime listening;
    // The handler counts by reference. The counter is declared before the lifetime of the
    // subscription, so it is destroyed after it and outlives the handler's registration.
    TovrennaEventsDispatcher::InteractionsService_OnClose.Subscribe(listening, [&] { ++closes; });
    InteractionsService::Instance().ExecuteInteractionActivity_Warlord_ManageCompany(
        UniqueProfession_Warlord_ManageCompany_SellCompany);
    Wait();
    ASSERT_TRUE(Press("No"));
    Wait();
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(Shows("Sell PMC Business"));
    EXPECT_TRUE(player->UniqueProfessionWarlordData());

    InteractionsService::Instance().ExecuteInteractionActivity_Warlord_ManageCompany(
        UniqueProfession_Warlord_ManageCompany_SellCompany);
    Wait();
    // The offers' one title is drawn before their one remark.
    engine::Random next = SharedRandom();
    const auto& titles = BusinessInteractionTexts::SellBusinessTitles;
    const auto& remarks = BusinessInteractionTexts::SellBusinessTexts;
    // The draws come from a copy, so the shared source stays where it was and the popup opened by
    // Yes draws the same two numbers. The copy must be made before that press, and the title drawn
    // before the remark; the other way round, each would be picked with the other's number.
    const std::string title = titles.at(next.Next(engine::Count(titles)));
    const std::string remark = remarks.at(next.Next(engine::Count(remarks)));
    ASSERT_TRUE(Press("Yes"));
    const auto* offers = engine::World::Find<MainPopupView>();
    ASSERT_TRUE(offers);
    const auto& data = *offers->GetMainPopupData();
    EXPECT_EQ(data.SupportPopupMainTitles().front(), title);
    EXPECT_TRUE(data.SupportPopupMainTexts().front().ends_with(". " + remark));
    EXPECT_TRUE(Shows("Here are some offers to acquire your private military business:"));
    // Each of the three buyers offers exactly one dollar.
    EXPECT_EQ(std::ranges::count(engine::Inspector::Texts(), std::string("$1"), &engine::ShownText::text), 3);
    // Every answer carries the five stat values of a popup: a sale or a refusal is a little happiness.
    for (int buyer = 0; buyer < 3; ++buyer)
        EXPECT_THAT(data.Answer(buyer).stats, testing::ElementsAre(30, 0, 0, 0, 0)) << buyer;
    // The first three answers belong to the buyers, so the refusal is answer 3. It lifts the first
    // stat by 10 where a sale lifts it by 30.
    EXPECT_THAT(data.Answer(3).stats, testing::ElementsAre(10, 0, 0, 0, 0));
    ASSERT_TRUE(Press("Don't Sell"));
    test::StepSeconds(2);
    EXPECT_TRUE(player->UniqueProfessionWarlordData());

    // The account is filled so that closing down has something to lose. With the empty account
    // from above, the player's unchanged money would prove nothing.
    company->Finances()->SetBankAccountBusiness(400'000);
    const int64_t own = OwnMoney();
    InteractionsService::Instance().ExecuteInteractionActivity_Warlord_ManageCompany(
        UniqueProfession_Warlord_ManageCompany_CloseDown);
    Wait();
    ASSERT_TRUE(Press("Yes"));
    // The warlord's data has to go together with the occupation, since the checks above take its
    // presence as the sign of a warlord.
    EXPECT_FALSE(player->UniqueProfessionWarlordData());
    EXPECT_NE(player->CharacterOccupationData()->OccupationTitle(), "Warlord");
    EXPECT_EQ(OwnMoney(), own);
    EXPECT_EQ(Story().back(), "I have closed down my private military company.");
}

// The attempts run against one open form, and each has a single entry that is refused, so the
// popup shows which check stopped it. Only the last press founds the company, and its cost is the
// deposit alone.
TEST_F(Actions, FoundingChecksEachEntryInTurnAndAWarlordIsDenied)
{
    player->CharacterFinancesData()->SetBankBalance(2'000'000);
    StartPrivateMilitaryCompanyPopupController().SetupControllerAndSpawnView();
    Wait();
    // Fills in all four fields each time, so an attempt never depends on what the one before left
    // behind. An assertion that fails in here leaves only this lambda; the attempts after it still
    // run.
    const auto attempt = [&](std::string name, std::string deposit, std::string salary, std::string_view expected) {
        ASSERT_TRUE(test::Type("PMCName", name));
        ASSERT_TRUE(test::Type("PMCMotto", "Hold the line"));
        ASSERT_TRUE(test::Type("Deposit", deposit));
        ASSERT_TRUE(test::Type("Salary", salary));
        ASSERT_TRUE(Press("StartPMC"));
        EXPECT_TRUE(Shows(expected)) << expected;
        ASSERT_TRUE(Press("Ok"));
    };
    // Thirty-six letters are one too many. The next name has exactly 35 and gets as far as the
    // deposit, so 35 itself is allowed.
    attempt(std::string(36, 'a'), "600000", "1000", "Choose your new PMC name less than 35 characters long.");
    // The marks the field makes harmless are not the player's letters: 35 typed letters with a "<" and a "$_" pass.
    attempt("Wolves <of> the $_North and {South}", "499999", "1000", "Deposit More Money");
    // Length is counted in characters and not in bytes. This name has 29 characters, but the four
    // accented letters take two bytes each and the wolf four, which makes 36 bytes. Counted that
    // way it would be refused like the 36 letters above.
    attempt("Ünïcödé Wolves 🐺 \"$_NAME\" {0}", "499999", "1000", "Deposit More Money");
    // A deposit that isn't a number is treated like one that is too small and gets the same
    // answer.
    attempt("Iron Wolves", "abc", "1000", "Deposit More Money");
    attempt("Iron Wolves", "600000", "0", "Please choose your yearly salary.");
    // Only the name and the salary are typed anew. The motto and the deposit of 600000 are still
    // in their fields from the last attempt, and the balance below counts on that.
    ASSERT_TRUE(test::Type("PMCName", "Ünïcödé Wolves 🐺 \"$_NAME\" {0}"));
    ASSERT_TRUE(test::Type("Salary", "80000"));
    ASSERT_TRUE(Press("StartPMC"));
    ASSERT_TRUE(player->UniqueProfessionWarlordData());
    // Typed text keeps its placeholders from being read as such, and shows as it was typed.
    EXPECT_EQ(engine::Replace(player->UniqueProfessionWarlordData()->Name(), "\u2060", ""),
              "Ünïcödé Wolves 🐺 \"$_NAME\" {0}");
    EXPECT_EQ(OwnMoney(), 2'000'000 - 600'000);
    test::StepSeconds(2);
    // Once founded, the company closes this way in: the same player asking again is turned away
    // with a notice.
    InteractionsService::Instance().ExecuteInteractionActivity_Warlord(
        UniqueProfession_Warlord_PurchasePrivateMilitaryCompany);
    Wait();
    EXPECT_TRUE(Shows("You are the Warlord already."));
}

// Sabotage wants a living infiltrator, and wrecks every facility of the rival's base at no cost; nothing in the
// rival's menu offers it, so it is reached here by its type alone.
TEST_F(Actions, SabotageNeedsALivingInfiltratorAndWrecksEveryFacilityOfTheRival)
{
    const auto company = ArrangeCompany({}, 500'000);
    const auto rival = ArrangeRival(*company, "Granite Lance", 40, 40);
    for (const FacilityType type : {FacilityType::Barracks, FacilityType::Armory}) {
        const auto facility = New<PMCFacility>(type, "Theirs", "", 10, "", "", 100'000);
        // Starting at 80 tells the two outcomes apart: a refused mission leaves 80, a carried out
        // one leaves 0.
        facility->SetCondition(80);
        rival->Base()->Facilities().push_back(facility);
    }
    const auto sabotage = [&](const Ref<PMCRivalCompany>& target) {
        InteractionsService::Instance().ExecuteInteractionActivity_Warlord_Rival(
            UniqueProfession_Warlord_Rival_Sabotage, target->UID());
        Wait();
    };
    const auto fallen = ArrangeMember(*company, PersonnelType::Infiltrator, "Vera");
    // She keeps the role of infiltrator and only stops being alive, so a check by role alone would
    // let the mission through.
    fallen->Character()->CharacterPersonalData()->SetIsAlive(false);
    sabotage(rival);
    EXPECT_TRUE(Shows("Infiltrator operative required to execute this mission."));
    EXPECT_EQ(rival->Base()->Facilities().front()->Condition(), 80);
    ASSERT_TRUE(Press("Ok"));

    const auto infiltrator = ArrangeMember(*company, PersonnelType::Infiltrator, "Ivo");
    sabotage(rival);
    EXPECT_TRUE(Shows("Successfully sabotaged rival's base facilities (2)"));
    for (const auto& facility : rival->Base()->Facilities())
        EXPECT_EQ(facility->Condition(), 0);
    EXPECT_EQ(company->Finances()->BankAccountBusiness(), 500'000);
    EXPECT_TRUE(infiltrator->Character()->CharacterPersonalData()->IsAlive());
    ASSERT_TRUE(Press("Ok"));

    // A rival without facilities is no failure: the mission succeeds and reports that it wrecked
    // none.
    sabotage(ArrangeRival(*company, "Empty Field", 10, 10));
    EXPECT_TRUE(Shows("Successfully sabotaged rival's base facilities (0)"));
}

// Paid intelligence shows its result, then closes the rival's screen and the action, in that order.
TEST_F(Actions, BoughtIntelligenceClosesTheRivalsScreenOnceItsResultShows)
{
    const auto company = ArrangeCompany({FacilityType::IntelCenter}, 500'000);
    const auto rival = ArrangeRival(*company, "Granite Lance", 40, 40);
    std::vector<std::string> seen;
    engine::Lifetime listening;
    TovrennaEventsDispatcher::BusinessDetailsActionsView_OnClose.Subscribe(listening, [&] {
        // Looks for the popup at the very moment the screen's closing is announced. Looking after
        // the press would show only that both things happened, not which came first.
        seen.push_back(engine::World::Find<SupportingMainPopupView>() ? "screen closed after the popup"
                                                                      : "screen closed first");
    });
    TovrennaEventsDispatcher::InteractionsService_OnClose.Subscribe(listening,
                                                                    [&] { seen.push_back("action closed"); });
    InteractionsService::Instance().ExecuteInteractionActivity_Warlord_Rival(
        UniqueProfession_Warlord_Rival_CollectIntelligence, rival->UID());
    Wait();
    ASSERT_TRUE(Press("Yes"));
    EXPECT_TRUE(rival->HasIntelBeenRevealed());
    // Comparing the whole list also proves that each of the two events came once; a second closing
    // would add an entry.
    EXPECT_EQ(seen, (std::vector<std::string>{"screen closed after the popup", "action closed"}));
    EXPECT_TRUE(Story().back().starts_with("I have successfully revealed new intel about rival Granite Lance for $"));
}

// One execution in twenty lets a rival try to take the job first. A rival well ahead in reputation takes it seven
// times in ten: the offer goes from the board, everyone's morale falls by the loss shown on the bar, and the
// screens close. The shared source is set to a line whose first draw is the one in twenty.
TEST_F(Actions, ARivalAheadSnatchesAnOfferAtTheOneInTwentyAndEveryoneLosesMorale)
{
    const auto company = ArrangeCompany({FacilityType::CommandCenter});
    const auto rival = ArrangeRival(*company, "Granite Lance", 60, 10);
    const auto member = ArrangeMember(*company, PersonnelType::Soldier, "Rune", 50);
    const auto client = ArrangeClient(*company, "Ministry", FactionType::Government);
    bool snatched = false;
    for (uint64_t seed = 1; seed < 5000 && !snatched; ++seed) {
        // Tries the seed on a throwaway source first. About one seed in twenty passes, so the
        // arranging and waiting below is done only where the rival will make an attempt.
        if (engine::Random(seed).Next(0, 20) != 1)
            continue;
        // Asks for a hacker the company doesn't have. When the rival fails, the contract therefore
        // stops at the missing units and isn't carried out, which leaves the next try the same
        // starting point.
        const auto offer = ArrangeOffer(*company, PMCContractViewType::PassiveContract, "Night Convoy", client, 20,
                                        {{PersonnelType::Hacker, 1}});
        const int morale = member->Morale();
        // A fresh source is set, so the draw made in the test above has not been used up. It is
        // set directly before the action, because any draw in between would take the number meant
        // for the rival.
        SharedRandom() = engine::Random(seed);
        InteractionsService::Instance().ExecuteInteractionActivity_Warlord_Contract(
            UniqueProfession_Warlord_Contract_Execute, offer->UID());
        Wait();
        snatched = !engine::Has(company->PassiveContractsAvailable(), offer);
        if (!snatched) {
            EXPECT_TRUE(Shows("Units Required")) << "no snatch: the contract is started, and wants its hacker";
            Press("Ok");
            continue;
        }
        EXPECT_FALSE(engine::Has(company->AllAvailableMissionsAndContracts(), offer));
        EXPECT_TRUE(Shows("This mission was snatched by your rival."));
        EXPECT_TRUE(Shows("Granite Lance"));
        EXPECT_TRUE(Shows("60%"));
        EXPECT_TRUE(Shows("Personnel Morale"));
        EXPECT_GE(morale - member->Morale(), 1);
        EXPECT_LE(morale - member->Morale(), 4);
    }
    // Passing seeds still fail three times in ten, so the loop goes on to the next; three failures
    // in a row happen in about 3 cases of 100. Only running out of seeds without a theft ends up
    // here as false.
    EXPECT_TRUE(snatched);
    EXPECT_FALSE(rival->Status() == RivalStatus::Eliminated);
}

// A stolen piece moves to the company as it is, marked as acquired; a rival's member goes to the jail, and without a
// jail nobody is taken. Only members add to the team's skill.
TEST_F(Actions, ASeizureMovesWhatItTakesFromTheRival)
{
    const auto company = ArrangeCompany({FacilityType::Armory});
    const auto rival = ArrangeRival(*company, "Granite Lance", 40, 40);
    // The bomb must be the only thing to take. With a single candidate the weighted draw has one
    // possible result, and the test needs no particular seed.
    rival->Equipments().clear();
    const auto bomb = New<PMCEquipment>("Sunset", EquipmentType::NukeBomb);
    rival->Equipments().push_back(bomb);
    const int strength = rival->Reputation()->StrengthValue();
    const auto vehicle = New<PMCUnit>(New<PMCEquipment>("Mule", EquipmentType::SUV));
    EXPECT_FALSE(InteractionWarlordRivalAssetAcquisition::IsPersonnel(*vehicle));

    const auto taken = InteractionWarlordRivalAssetAcquisition::AttemptStealEquipment(rival->UID(), {vehicle}, 1);
    ASSERT_EQ(taken.size(), 1u);
    // The very same object changes hands, unlike a purchase on the market, which makes a copy with
    // a UID of its own.
    EXPECT_EQ(taken.front()->Equipment(), bomb);
    EXPECT_EQ(bomb->ObtainedType(), WayObtainedType::AssetAcquired);
    EXPECT_THAT(company->Equipments(), testing::Contains(bomb));
    EXPECT_TRUE(rival->Equipments().empty());
    EXPECT_GE(strength - rival->Reputation()->StrengthValue(), 1);
    EXPECT_LE(strength - rival->Reputation()->StrengthValue(), 5);

    EXPECT_TRUE(InteractionWarlordRivalCaptureAndDetain::AttemptCapturePersonnel(rival->UID(), {}, 1).empty());
    Wait();
    EXPECT_TRUE(Shows("You need a Captive Jail facility to detain hostages!"));
}

TEST(RivalSeizure, RarerPrizesGrowLikelierWithSkillAndTheDeadAreNeverTaken)
{
    // At 320 the top bracket applies. It adds 15 to the tank and 5 to the bomb, which start from
    // 10 and 2, and nothing to the SUV, which stays at its 50.
    const auto weights = InteractionWarlordRivalAssetAcquisition::AdjustWeightsBySkill(320);
    EXPECT_EQ(weights.at(EquipmentType::SUV), 50);
    EXPECT_EQ(weights.at(EquipmentType::TankUSA), 25);
    EXPECT_EQ(weights.at(EquipmentType::NukeBomb), 7);
    // Each bracket adds to its own kinds only, and its edges belong to the bracket above.
    using enum EquipmentType;
    using enum PersonnelType;
    // The expected additions for one skill value. Kinds that aren't listed are expected to keep
    // their base weight.
    struct Bracket {
        int skill;
        std::map<EquipmentType, int> equipment;
        std::map<PersonnelType, int> personnel;
    };
    // The values stand on both sides of each edge: 99 and 100, 199 and 200, 299 and 300. Brackets
    // replace one another and don't add up: APCHeavy gets 5 at 199 and 10 at 200, not 15, and the
    // SUV's 20 are gone from 100 on.
    const Bracket brackets[] = {
        {99, {{SUV, 20}, {TruckPickupWithGun, 15}}, {{Soldier, 20}, {HeavyGunner, 15}}},
        {100, {{LightArmoredHammerSUV, 10}, {APCHeavy, 5}}, {{Scout, 10}, {Engineer, 5}}},
        {199, {{LightArmoredHammerSUV, 10}, {APCHeavy, 5}}, {{Scout, 10}, {Engineer, 5}}},
        {200, {{APCHeavy, 10}, {HeavyDrone, 15}, {TankRussian, 10}}, {{Engineer, 10}, {Negotiator, 10}, {Sniper, 5}}},
        {299, {{APCHeavy, 10}, {HeavyDrone, 15}, {TankRussian, 10}}, {{Engineer, 10}, {Negotiator, 10}, {Sniper, 5}}},
        {300,
         {{TankRussian, 15}, {TankUSA, 15}, {HelicopterAttackSmall, 20}, {NukeBomb, 5}},
         {{Sniper, 15}, {Pilot, 15}, {Hacker, 20}, {Infiltrator, 10}}},
    };
    for (const Bracket& bracket : brackets) {
        SCOPED_TRACE(bracket.skill);
        const auto equipment = InteractionWarlordRivalAssetAcquisition::AdjustWeightsBySkill(bracket.skill);
        // The loop below walks the base table and would miss a kind that the adjustment added, so
        // the sizes are compared first.
        ASSERT_EQ(equipment.size(), InteractionWarlordRivalAssetAcquisition::EquipmentRarityWeights.size());
        for (const auto& [type, weight] : InteractionWarlordRivalAssetAcquisition::EquipmentRarityWeights)
            EXPECT_EQ(equipment.at(type), weight + (bracket.equipment.contains(type) ? bracket.equipment.at(type) : 0))
                << engine::NameOf(type);
        const auto personnel = InteractionWarlordRivalCaptureAndDetain::AdjustWeightsBySkill(bracket.skill);
        ASSERT_EQ(personnel.size(), InteractionWarlordRivalCaptureAndDetain::PersonnelRarityWeights.size());
        for (const auto& [role, weight] : InteractionWarlordRivalCaptureAndDetain::PersonnelRarityWeights)
            EXPECT_EQ(personnel.at(role), weight + (bracket.personnel.contains(role) ? bracket.personnel.at(role) : 0))
                << engine::NameOf(role);
    }
    EXPECT_FALSE(InteractionWarlordRivalCaptureAndDetain::PersonnelRarityWeights.contains(Dead));

    const auto bomb = New<PMCEquipment>("Sunset", EquipmentType::NukeBomb);
    // Even without any skill the rarest prize can be taken when nothing else is on offer: weights
    // only decide between candidates.
    EXPECT_EQ(InteractionWarlordRivalAssetAcquisition::WeightedEquipmentSelection({bomb}, 0, 1),
              (std::vector<Ref<PMCEquipment>>{bomb}));
    const auto dead = New<PMCPersonnel>(PersonnelType::Dead, WayJoinedType::Hired);
    // Dead has no entry in the weights, so a dead candidate can't be drawn. One prize is asked for
    // and none comes back; the selection doesn't fall back on whoever is left.
    EXPECT_TRUE(InteractionWarlordRivalCaptureAndDetain::WeightedPersonnelSelection({dead}, 0, 1).empty());
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
