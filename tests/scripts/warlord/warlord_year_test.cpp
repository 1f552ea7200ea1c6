/*
 * Puts the warlord's trade through its own systems and checks what each act leaves in the
 * company's records, the player's own money, the popup queue and the screen. Where a test arranges
 * its own company, the figures are picked so that the expected sum can be worked out by hand from
 * the arranged parts. Popups are read in two ways: straight from the dispatcher's queue, cleared
 * beforehand so that only new ones count, or from the view on screen after a wait. Generated
 * content is checked by bounds and rules, except for the strike targets, whose random draws are
 * replayed.
 */
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/records/character_stats_data.h"
#include "scripts/foundation/content/texts_data_file.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/occupation/records/current_occupation_data.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/warlord/company/pmc_rival_company_system.h"
#include "scripts/warlord/company/warlord_system.h"
#include "scripts/warlord/content/warlord_content_data.h"
#include "tests/scripts/warlord/warlord_test.h"

#include <set>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Warlord = WarlordTest;

// Founding moves the deposit from the player's own money into the company's account, and the
// board, the market and the rivals are filled in the same call, before a single frame is stepped.
TEST_F(Warlord, FoundingACompanyTakesTheDepositAndTellsDepositAndSalary)
{
    const int64_t before = OwnMoney();
    WarlordSystem().StartNewPrivateMilitaryCompany("Grey Wolf Brigade", "Hold The Line, Always",
                                                   WarlordContentData::WarlordIconsData.back(), 500'000, 50'000);
    const auto company = player->UniqueProfessionWarlordData();
    ASSERT_TRUE(company);
    EXPECT_EQ(company->Finances()->BankAccountBusiness(), 500'000);
    EXPECT_EQ(company->Finances()->InvestmentTotal(), 500'000);
    // Only the deposit leaves the player's pocket. The salary of 50,000 is agreed here but not
    // paid yet, so the fall is 500,000 and not 450,000.
    EXPECT_EQ(OwnMoney(), before - 500'000);
    EXPECT_EQ(player->CharacterOccupationData()->OccupationTitle(), "Warlord");
    EXPECT_FALSE(company->AllAvailableMissionsAndContracts().empty());
    EXPECT_FALSE(company->EquipmentsForSaleOnMarket().empty());
    EXPECT_FALSE(company->RivalCompanies().empty());
    EXPECT_LE(company->RivalCompanies().size(), 3u);
    const std::string told = "I deposited $500,000 into PMC account. My salary is $50,000.";
    EXPECT_NE(Story().back().find(told), std::string::npos);
    // The story entry above is there as soon as the call returns, while the notice with the name
    // and motto is looked for only after a second and a half of stepped frames.
    Wait(1.5f);
    EXPECT_TRUE(test::Shows("named Grey Wolf Brigade with motto 'Hold The Line, Always'"));
}

TEST_F(Warlord, AfterFoundingTheMainScreenShowsTheNewJobAndWhatTheDepositLeft)
{
    // The welcome notice closes without a refresh; the occupation screen, once it opens, has brought the main screen up
    // to date.
    const auto main = [](std::string_view name) { return MainScreenView::Instance()->Find(name).Text(); };
    // Brings the label up to date before its text is noted. A stale text here would differ from
    // the later one for the wrong reason, and the check that the balance changed would prove
    // nothing.
    MainScreenView::Instance()->UpdateUI();
    const std::string before = main("BankAccount");
    WarlordSystem().StartNewPrivateMilitaryCompany("Grey Wolf Brigade", "Hold The Line, Always",
                                                   WarlordContentData::WarlordIconsData.back(), 500'000, 50'000);
    Wait(1.5f);
    EXPECT_TRUE(test::Shows("Welcome, Commander!"));
    EXPECT_NE(main("BankAccount"), before);
    // That the text changed is not enough: it must be the player's money after the deposit, in the
    // player's own currency format.
    EXPECT_EQ(main("BankAccount"), engine::FormatMoney(player->Currency(), OwnMoney()));
    EXPECT_EQ(main("OccupationTitle"), "Warlord");
}

// The dead member and the broken item count nothing; an account below nought is worth what it holds.
TEST_F(Warlord, ANetWorthSumsFacilitiesLivingSalariesWorkingEquipmentAndTheAccount)
{
    const auto company = ArrangeCompany({}, 100);
    ArrangeFacility(*company, FacilityType::RepairBay)->SetValue(300);
    ArrangeFacility(*company, FacilityType::CommandCenter)->SetValue(200);
    ArrangeMember(*company, PersonnelType::Soldier, "Ana")->SetSalary(50);
    ArrangeMember(*company, PersonnelType::Soldier, "Ben")->SetSalary(50);
    const auto dead = ArrangeMember(*company, PersonnelType::Soldier, "Cal");
    dead->Character()->CharacterPersonalData()->SetIsAlive(false);
    ArrangeEquipment(*company, EquipmentType::SUV, "Runner")->SetValue(900);
    ArrangeEquipment(*company, EquipmentType::SUV, "Wreck")->SetIsBroken(true);
    // Account 100, facilities 300 + 200, living members 50 + 50 and the sound vehicle 900 make
    // 1,600. Cal and the wreck keep whatever amounts they were arranged with, so counting either
    // would show up in the sum.
    EXPECT_EQ(company->Finances()->GetNetWorth(company), 1600);

    const auto bare = ArrangeCompany({}, -250, "Empty Hands");
    EXPECT_EQ(bare->Finances()->GetNetWorth(bare), -250);
}

// Covers both halves of a sale: the stored net worth of each company on offer must equal a fresh
// calculation, and a purchase must hand over that very company object for the price given.
TEST_F(Warlord, ACompanyForSaleIsPricedAtItsNetWorthAndBuyingItTakesThePrice)
{
    WarlordSystem warlord;
    const auto companies = warlord.GeneratePrivateMilitaryCompaniesForSale();
    ASSERT_EQ(companies.size(), 10u);
    for (const auto& company : companies) {
        // The stored figure is compared with one worked out now, so anything added to a company
        // after its net worth was stored would break this.
        EXPECT_EQ(company->Finances()->NetWorth(), company->Finances()->GetNetWorth(company));
        EXPECT_GE(company->Personnel().size(), 3u);
        EXPECT_FALSE(company->Misc().empty());
        for (const auto& member : company->Personnel())
            EXPECT_GE(member->Character()->CharacterPersonalData()->Age(), 18);
    }
    const int64_t before = OwnMoney();
    const auto bought = companies.front();
    // The price is the caller's to name: 400,000 is taken whatever the company's stored net worth
    // is.
    warlord.ProcessPurchaseTransactionOfPMC(bought, 400'000);
    EXPECT_EQ(player->UniqueProfessionWarlordData(), bought);
    EXPECT_EQ(OwnMoney(), before - 400'000);
    // A bought company gets its rivals with the purchase, as a founded one does.
    EXPECT_FALSE(bought->RivalCompanies().empty());
}

// Runs one whole yearly pass and checks its effects together, since they share the one company:
// the account, the years counted, the member, the facility, the vehicle, the board and the
// finances popup.
TEST_F(Warlord, TheYearPaysSalariesAgesMembersWearsEquipmentAndRenewsTheBoard)
{
    const auto company = ArrangeCompany({FacilityType::CommandCenter}, 300'000);
    company->Finances()->SetPlayerYearlySalary(100'000);
    const auto member = ArrangeMember(*company, PersonnelType::Soldier, "Ann");
    member->SetSalary(60'000);
    const auto truck = ArrangeEquipment(*company, EquipmentType::SUV, "Dust Runner", 2);
    // Emptied so that a popup found below can only come from the yearly pass.
    QueuesDispatcher::ClearMainPopupQueue();
    WarlordSystem().ProcessYearlyAlgorithms_UniqueProfessionWarlord();
    // 300,000 less the owner's 100,000 and Ann's 60,000. The account covers both, so neither
    // payment is skipped.
    EXPECT_EQ(company->Finances()->BankAccountBusiness(), 140'000);
    EXPECT_EQ(company->YearsActive(), 1);
    EXPECT_EQ(member->YearsServed(), 1);
    EXPECT_EQ(member->Character()->CharacterPersonalData()->Age(), 31);
    // Wear is checked by a bound rather than an exact figure, so the amount lost in a year may
    // vary without breaking the test.
    EXPECT_LT(company->Base()->Facilities().front()->Condition(), 100);
    EXPECT_LE(truck->Condition(), 1);
    EXPECT_FALSE(company->ActiveMissionsAvailable().empty());
    EXPECT_FALSE(company->RivalCompanies().empty()) << "a company without an active rival gets new ones";
    bool financesQueued = false;
    // The finances popup carries the company's name as its title, which is how it is picked out
    // among the year's other popups.
    for (const auto& popup : QueuesDispatcher::GetMainPopupQueue())
        financesQueued |= popup->MainTitle() == company->Name();
    EXPECT_TRUE(financesQueued);
}

// A company of the highest standing makes its owner a star, told once in the log, and a star waiting stops the next.
TEST_F(Warlord, AFullReputationMakesTheOwnerAStarOnce)
{
    WarlordSystem warlord;
    const auto company = ArrangeCompany({FacilityType::CommandCenter}, 300'000);
    company->Reputation()->SetReputationValue(100);
    QueuesDispatcher::ClearMainPopupQueue();
    std::vector<std::string> lines;
    // The sink holds a reference to the local list of lines, so it has to be taken off again
    // before the test returns.
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    warlord.ProcessYearlyAlgorithms_UniqueProfessionWarlord();
    // The second year runs with the first star popup still queued. Both counts below must stay at
    // 1, so the repeat may neither log the line nor queue a popup again.
    warlord.ProcessYearlyAlgorithms_UniqueProfessionWarlord();
    engine::SetLogSink(nullptr);
    EXPECT_EQ(std::ranges::count(lines, std::string("became famous popup")), 1);
    EXPECT_EQ(std::ranges::count_if(QueuesDispatcher::GetMainPopupQueue(),
                                    [](const auto& popup) { return engine::Contains(popup->MainTitle(), "New Star"); }),
              1);
    EXPECT_TRUE(player->CharacterFameData());
}

// Checks both sides of the boundary: a salary one above the balance moves nothing at all, not even
// a part of it, and a salary equal to the balance is paid in full and leaves the account at 0.
TEST_F(Warlord, TheOwnersSalaryIsPaidOnlyWhenTheAccountHoldsIt)
{
    const auto company = ArrangeCompany({}, 100'000);
    company->Finances()->SetPlayerYearlySalary(100'001);
    const int64_t before = OwnMoney();
    company->ProcessPaymentOfSalaryForPlayer();
    EXPECT_EQ(OwnMoney(), before);
    EXPECT_EQ(company->Finances()->BankAccountBusiness(), 100'000);
    company->Finances()->SetPlayerYearlySalary(100'000);
    company->ProcessPaymentOfSalaryForPlayer();
    EXPECT_EQ(company->Finances()->BankAccountBusiness(), 0);
    EXPECT_EQ(OwnMoney(), before + 100'000);
}

// Checks that generated rival names keep clear of the player's own company name, and that this
// rule gives way when it would rule out too much.
TEST_F(Warlord, RivalsAvoidThePlayersNameUnlessNothingWouldBeLeft)
{
    const auto company = ArrangeCompany({}, 0, "Iron");
    const PMCRivalCompanySystem rivals(company);
    // Names are drawn at random, so one round could miss the word by luck. Twenty rounds make a
    // broken rule far more likely to show.
    for (int round = 0; round < 20; ++round)
        rivals.GenerateRivalCompanies();
    for (const auto& rival : company->RivalCompanies())
        EXPECT_EQ(rival->Name().find("Iron"), std::string::npos) << rival->Name();

    // A lone space is part of any name or motto made of several words, so avoiding it strictly
    // would strike out nearly the whole choice. The generator must still come up with a name and a
    // motto.
    company->SetName(" ");
    company->SetMottoSlogan(" ");
    // Without this the front entry could be a rival from the earlier rounds, and the checks would
    // not touch the new one.
    company->RivalCompanies().clear();
    rivals.GenerateRivalCompanies();
    ASSERT_FALSE(company->RivalCompanies().empty());
    EXPECT_FALSE(company->RivalCompanies().front()->Name().empty());
    EXPECT_FALSE(company->RivalCompanies().front()->MottoSlogan().empty());
}

// A rival whose tank was seized reacts at once, and its Ok brings the offer to buy the tank back: both urgent, the
// price within its band, and a deal that moves the money in and the tank out.
TEST_F(Warlord, ARivalWhoseTankWasSeizedReactsAndOffersToBuyItBack)
{
    const auto company = ArrangeCompany({}, 0);
    const auto rival = ArrangeRival(*company, "Granite Lance", 40, 40);
    const auto tank = ArrangeEquipment(*company, EquipmentType::TankUSA, "Old Thunder");
    const PMCRivalCompanySystem rivals(company);
    rivals.ShowPopupRivalReactionToAcquiredAssets(rival->UID(), {New<PMCUnit>(tank)});
    Wait();
    const auto* shown = engine::World::Find<MainPopupView>();
    ASSERT_NE(shown, nullptr);
    // Held by its own reference, so that it can still be compared with the next popup once the
    // view has moved on.
    const Ref<MainPopup> reaction = shown->GetMainPopupData();
    EXPECT_EQ(reaction->PriorityLevelType(), PopupPriorityLevelType::High);
    // A search from the end that may only match at position 0 asks whether the text starts with
    // these words.
    EXPECT_EQ(reaction->MainText().rfind("Your rival, Granite Lance ", 0), 0u);
    EXPECT_EQ(reaction->Answer(0).stats, std::vector<int>(5, 0));

    Press("Ok");
    // The view is looked up afresh, as the one found before the press may be gone by now.
    shown = engine::World::Find<MainPopupView>();
    ASSERT_NE(shown, nullptr);
    const Ref<MainPopup> offer = shown->GetMainPopupData();
    ASSERT_NE(offer, reaction);
    EXPECT_EQ(offer->PriorityLevelType(), PopupPriorityLevelType::High);
    EXPECT_EQ(offer->Answer(0).stats, std::vector<int>(5, 0)) << "Deal";
    EXPECT_EQ(offer->Answer(1).stats, std::vector<int>(5, 0)) << "Pass";
    const std::string& text = offer->MainText();
    const size_t at = text.find("Rival is offering $");
    ASSERT_NE(at, std::string::npos) << text;
    const size_t digits = at + std::string("Rival is offering $").size();
    // The figure runs from just after the dollar sign to the next space: from "$8,000,000 to
    // return" it takes "8,000,000", and with the commas erased below that reads as 8000000.
    std::string figure = text.substr(digits, text.find(' ', digits) - digits);
    EXPECT_TRUE(text.ends_with(" to return their Old Thunder (Tank USA).")) << text;
    std::erase(figure, ',');
    const int price = std::stoi(figure);
    EXPECT_GE(price, 7'200'000);
    // The lower end of the band is allowed and the upper one is not.
    EXPECT_LT(price, 9'600'000);

    Press("Deal");
    // The account was arranged at 0, so after the deal it holds the price and nothing else.
    EXPECT_EQ(company->Finances()->BankAccountBusiness(), price);
    EXPECT_FALSE(engine::Has(company->Equipments(), tank));
    // The very same tank object changes hands; it is not replaced by a new one of its kind.
    EXPECT_TRUE(engine::Has(rival->Equipments(), tank));
}

// A captured member's ransom names the member's role as the player reads it, in words.
TEST_F(Warlord, ARivalsRansomOfferNamesTheRoleInWords)
{
    const auto company = ArrangeCompany({}, 0);
    const auto rival = ArrangeRival(*company, "Granite Lance", 40, 40);
    const auto gunner = ArrangeMember(*company, PersonnelType::HeavyGunner, "Ann");
    PMCRivalCompanySystem(company).RivalOffersToBuyBackHostage(rival, {New<PMCUnit>(gunner)});
    Wait();
    const auto* shown = engine::World::Find<MainPopupView>();
    ASSERT_NE(shown, nullptr);
    const std::string& text = shown->GetMainPopupData()->MainText();
    EXPECT_TRUE(text.ends_with(" (Heavy Gunner).")) << text;
}

// An action is open only while its facility is there and in working order. Here the infirmary
// stands first and serves until it is worn down, and the other greyed actions have no facility to
// serve them at all.
TEST_F(Warlord, ActionsGreyOutWithoutTheirWorkingFacility)
{
    const auto company = ArrangeCompany({FacilityType::Infirmary, FacilityType::Armory});
    const WarlordSystem warlord(company);
    EXPECT_FALSE(warlord.CheckIfNeedToGrayOutPersonnelHeal());
    // The infirmary stays in the base at condition 10, yet healing greys out, so being there is
    // not enough.
    company->Base()->Facilities().front()->SetCondition(10);
    EXPECT_TRUE(warlord.CheckIfNeedToGrayOutPersonnelHeal());
    EXPECT_TRUE(warlord.CheckIfNeedToGrayOutEquipmentRepair());
    EXPECT_TRUE(warlord.CheckIfNeedToGrayOutRivalSabotage());
    EXPECT_TRUE(warlord.CheckIfNeedToGrayOutClients());

    company->GenerateEquipmentForSaleForYear(company);
    for (const auto& offer : company->EquipmentsForSaleOnMarket()) {
        // With this base only the two kinds of helicopter are barred from purchase, and every
        // other offer must stay open.
        const bool flies = offer->Type() == EquipmentType::HelicopterTransport ||
                           offer->Type() == EquipmentType::HelicopterAttackSmall;
        EXPECT_EQ(warlord.CheckIfNeedToGrayOutMarketPurchase(offer->UID()), flies) << offer->Name();
    }
}

// Predicts the target list by making the same random draws as the generator, then strikes a rival
// and, if one heads the list, a country.
TEST_F(Warlord, ANuclearStrikeOnARivalEliminatesItAndLeavesItListed)
{
    const auto company = ArrangeCompany();
    PMCRivalCompanySystem(company).GenerateRivalCompanies();
    WarlordSystem warlord(company);
    // The other countries go by a random key each, the five lowest keys targeted.
    engine::Random keys = SharedRandom();
    std::vector<std::pair<int, std::string>> keyed;
    for (const std::string& country : TextsDataFile::Data::GlobalCountries)
        if (country != player->CharacterCountryData()->Country())
            keyed.emplace_back(keys.Next(), country);
    // The sort is stable, so two countries that draw equal keys keep the order of the country
    // list.
    std::ranges::stable_sort(keyed, {}, &std::pair<int, std::string>::first);
    std::set<std::string> lowest;
    for (size_t index = 0; index < 5; ++index)
        lowest.insert(keyed[index].second);
    // Then the five countries and the standing rivals, in that order, go by a fresh key each.
    std::vector<std::pair<int, std::string>> offered;
    for (size_t index = 0; index < 5; ++index)
        offered.emplace_back(keys.Next(), keyed[index].second);
    for (const auto& rival : company->RivalCompanies())
        offered.emplace_back(keys.Next(), rival->Name());
    std::ranges::stable_sort(offered, {}, &std::pair<int, std::string>::first);

    const auto targets = warlord.GenerateNukeTargets();
    std::set<std::string> countries;
    for (const auto& target : targets) {
        // A country's target reads as its name, then " (Country) IDENTITY:" and its identity, so
        // the part before the mark is the name. Rivals lack the mark and are passed over.
        if (const size_t at = target.find(" (Country) IDENTITY:"); at != std::string::npos)
            countries.insert(target.substr(0, at));
        EXPECT_NE(target.rfind(player->CharacterCountryData()->Country() + " (Country)", 0), 0u);
    }
    EXPECT_EQ(countries, lowest);
    ASSERT_EQ(targets.size(), offered.size());
    // Compares the order as well as the content: the name before the first bracket must match the
    // replayed list place by place.
    for (size_t index = 0; index < targets.size(); ++index)
        EXPECT_EQ(targets[index].substr(0, targets[index].find(" (")), offered[index].second) << index;
    EXPECT_EQ(targets.size(), 5 + company->RivalCompanies().size());

    const auto rival = company->RivalCompanies().front();
    warlord.ProcessNukeTarget(rival->UID());
    EXPECT_EQ(rival->Status(), RivalStatus::Eliminated);
    EXPECT_EQ(rival->EliminationReason(), "Nuked");
    // The record of the last strike is static and shared, so it is read here, before the next
    // strike overwrites it.
    EXPECT_EQ(WarlordSystem::NukedTargetType, "rival");

    const std::string country = targets.front().substr(0, targets.front().find(" ("));
    // Skips the nine characters of "IDENTITY:" to leave the bare identity, which is what the
    // strike takes.
    const std::string identity = targets.front().substr(targets.front().find("IDENTITY:") + 9);
    // Which kind of target comes first depends on the draws, so the country strike is made only if
    // a country does.
    if (targets.front().find("(Country)") != std::string::npos) {
        warlord.ProcessNukeTarget(identity);
        EXPECT_EQ(WarlordSystem::NukedTargetName, country);
        EXPECT_EQ(WarlordSystem::NukedTargetType, "country");
    }
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
