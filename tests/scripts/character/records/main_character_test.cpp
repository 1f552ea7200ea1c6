/*
 * Builds one player's life with content in each of its areas, saves it, loads it, and saves the
 * loaded copy again to compare the two files byte by byte. The fill helpers each write to the same
 * life through its own setters, and one colleague is handed to two of them so that separate areas
 * point at the same person. Several other objects are also placed in two spots on purpose, or made
 * to point back at each other. After the byte comparison the test reads the loaded life, to see
 * that shared objects are still shared and that computed values come out right.
 */
#include "scripts/character/records/main_character.h"

#include "engine/storage/save_store.h"
#include "scripts/acting/records/actor_profession.h"
#include "scripts/business/records/business_data.h"
#include "scripts/character/person.h"
#include "scripts/city/happenings/happening.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/fame/records/social_media_data.h"
#include "scripts/main_screen/records/custom_action_data.h"
#include "scripts/main_screen/records/main_screen_alerts_model.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "scripts/music/records/musician_profession.h"
#include "scripts/sports/records/sportsperson_profession.h"
#include "scripts/warlord/records/private_military_company.h"
#include "tests/support/engine_test.h"

#include <fstream>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Decimal;
using engine::SaveStore;
using testing::HasSubstr;
using Texts = std::vector<std::string>;

// Saves under the key and returns the raw file content. Binary mode keeps the bytes as written,
// with no line ending translation, so two results can be compared exactly. A failed save is
// reported but does not stop the function, because the fatal assertions cannot be used where a
// value is returned; a file that cannot be opened gives an empty string.
std::string SavedBytes(const std::string& key, const Ref<MainCharacter>& life)
{
    EXPECT_TRUE(SaveStore::Save(key, life));
    std::ifstream file(test::DataFolder() / key, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The companion must be the same object that is later hired in the business part, since the test
// compares the two after loading.
void FillMainScreen(MainCharacter& life, const Ref<TovrennaCharacter>& companion)
{
    const auto story = New<StorylineLogsData>();
    // A log entry has the same type as the log that holds it, so this nests a record in one of its
    // own kind. The accented letter and the emoji take several bytes each in UTF-8, which
    // exercises text outside ASCII.
    story->AddToLogs(New<StorylineLogsData>("I was born in São Paulo. 🎉", "clear"));
    life.AddToCharacterStorylineLogsData(story);
    life.MainScreenAlerts()->AddToDictionaryActiveAlerts("badge", MainScreenAlertType::City);

    const auto favourites = New<CustomActionLists>();
    favourites->ActionsToEdit().push_back(New<CustomActions>());
    life.SetCustomActionData(New<CustomActionData>());
    life.CustomActionData()->ActionListsToEdit().push_back(favourites);
    // This reference to the companion is one of several in the life, and after loading it has to
    // lead to the first hired employee, not to a copy.
    life.CustomActionData()->SetCustomActionOne(
        New<CustomAction>("Chat", "chat", InteractionType::NPC_Chat, companion, nullptr));

    life.EventHappenings().push_back(
        New<Happening>("Lost Pet Search", "Find the dog.", "dog", HappeningType::LostPetSearch, true, false, 1000, 0.0,
                       50.0, std::vector{PreconditionRequiredType::Cond_default}, HappeningCategoryType::Park));
}

// The employee ends up in three places within the company: the hired list, work station 3 and the
// office. The setters that create a part, such as the employee data, come before the lines that
// reach through it.
void FillBusiness(MainCharacter& life, const Ref<TovrennaCharacter>& employee)
{
    employee->SetBusinessEmployeeData(New<BusinessEmployeeData>());
    employee->BusinessEmployeeData()->EnqueueToWorkInProgressSoftwareComponentQueue(New<SoftwareComponent>());

    const auto company = New<BusinessData>();
    company->SetCompanyLogoDesign(
        New<BusinessLogoDesign>("Beans", "cup", engine::Color::FromHex(0x2a5391), engine::Color(), engine::Color()));
    company->BusinessFinances()->IncreaseProductCost(Decimal(1275, 2));
    // Three billion is above 2,147,483,647, the largest signed 32-bit value, so the balance
    // survives only if it is held and saved in a wider type.
    company->BusinessFinances()->SetBankAccountBusiness(3'000'000'000);
    company->PartnersInvestors().push_back(
        New<PartnerInvestor>("Ida", BusinessPartnerType::Company, 50, 2000, 15, "Patient", 99.5f));
    company->AddToBusinessQuestTutorialList(
        New<BusinessQuest>(BusinessType::CoffeeShop, "Open up", "door", "act_open_doors", false));

    const auto desk = New<EmployeeAtWorkStation>();
    desk->SetCharacter(employee);
    company->AddToHiredEmployees(employee);
    company->AddToDictionaryWorkStationsInUse(3, desk);

    const auto beans = New<BusinessProductIngredient>();
    const auto coffee =
        New<BusinessProduct>("Latte", BusinessProductType::Coffee, BusinessProductResourceIngredientType::CoffeeBeans,
                             "cup", 3.99f, 120, 30, 8, std::vector{80}, std::vector{7, 9});
    // The same ingredient goes into the product's stock here and into the office item below, so it
    // is another object reached by two paths.
    coffee->AddToProductIngredientsStock(beans);
    coffee->SetProductMarketResearch(New<BusinessProductMarketResearch>());
    company->AddToBusinessProductsList(coffee);
    company->AddToOfficeItems(New<BusinessItemData>());
    // Index 0 exists only because an item was added on the line before.
    company->OfficeItems()[0]->SetCurrentLoadedProductIngredient(beans);

    company->ProductData()->SetBusinessProductComponentsTree(New<BusinessProductComponentsTree>());
    company->ProductData()->CurrentProductLevelSoftwareComponentsRequirements().push_back(
        New<BusinessProductLevelRequirement>());
    company->ProductData()->ProductReviews().push_back(New<BusinessProductReview>(4, "Handy"));

    const auto table = New<SavedItemModel>();
    table->SetPosition({1.5f, 0, -2.1f});
    table->SetRotation(engine::Euler(0, 90, 0));
    const auto office = New<BuildingOfficeData>();
    office->AddToPlacedItemsInOffice(table);
    office->AddToPlacedEmployeesInOffice(employee);
    office->AddToBusinessUnits(New<BusinessUnit>());
    company->AddToOffices(office);

    life.SetMainCharacterBusinessData(New<CharacterBusinessData>());
    life.MainCharacterBusinessData()->AddToCurrentBusinesses(company);
    life.CachedStateBusinessDemandPercentage()[BusinessType::Bakery] = 64;
    // The office is already among the company's offices, so the file writes it in full there and
    // stores just a reference under key 7. The test looks for that reference in the saved text.
    life.AddToDictionaryCachedActiveBusinessCityBuildings(7, office);
}

void FillFame(MainCharacter& life)
{
    const auto account = New<SocialMediaPlatform>(SocialMediaType::Twitch, "streams", "Go live", "camera");
    // Five billion followers do not fit in 32 bits either.
    account->IncreaseFollowers(5'000'000'000);
    account->Posts().push_back(New<SMPost>("I went live.", "Vlog", "Twitch", 12, -3, "+"));
    account->AddSponsorshipOffer(New<SocialMediaSponsorshipOffer>("Fizz", "#fizz", 100, 19.99f, true));
    life.SetCharacterSocialMediaData(New<SocialMediaData>());
    life.CharacterSocialMediaData()->SocialMediaPlatforms().push_back(account);
    life.SetCharacterFameData(New<CharacterFame>());
    life.CharacterFameData()->IncreasePopularity(33.3f);
}

// Amounts here feed the net worth checked at the end: the company's 1000 and the 500 of income
// make 1500, the facility adds 300 and the sniper's salary 96,000, which gives 97,800. Changing
// one of them means changing that check.
void FillWarlord(MainCharacter& life)
{
    const auto company = New<PrivateMilitaryCompany>("Iron Oath", "We arrive", "skull", 1000, 50);
    company->Finances()->AddIncome(500, "Contract");
    // No argument spells out the name "Repair Bay" that the test expects, so the name has to
    // follow from the facility type.
    company->Base()->Facilities().push_back(
        New<PMCFacility>(FacilityType::RepairBay, "Mends", "Two lifts", 4, "bay", "Bay", 300));

    const auto sniper = New<PMCPersonnel>(PersonnelType::Sniper, WayJoinedType::Hired);
    sniper->DecreaseSkill(100);
    sniper->IncreaseSkill(60);
    sniper->SetSalary(96'000);
    sniper->SetBackground("Quiet");
    sniper->SetCharacter(New<TovrennaCharacter>());
    sniper->SetCapturedData(true, "Red Sand");
    company->Personnel().push_back(sniper);
    company->Equipments().push_back(New<PMCEquipment>("Old Betty", EquipmentType::TankUSA));

    const auto client = New<PMCClient>("Ministry", "Pays late", "flag", FactionType::Government);
    // The drop of 20 with this single rival is what the test later reads back as the status
    // BitterEnemies.
    client->RecordRivalryEvent(New<PMCClient>("rebels"), "Displeased", -20);
    const auto pause = New<PMCDecisionPause>(Texts{"A roadblock."}, std::vector{New<PMCDecisionChoice>()});
    const auto job = New<PMCMissionOrContract>(
        "", PMCActiveMissionType::None, PMCPassiveContractType::None, PMCLeaseContractType::None,
        PMCContractViewType::ActiveMission, "", "", 0, 0, 0.f, client, PersonnelCounts{{PersonnelType::Sniper, 1}},
        EquipmentCounts{},
        New<PMCPassiveContract>(Texts{"Brief"}, Texts{}, std::vector{pause}, Texts{"Won"}, Texts{"Lost"}),
        New<PMCLeaseContract>(), 0);
    // One unit wraps a person and the other a piece of equipment, so the equipment has to be in
    // the company's list before index 0 is read.
    job->SetDeployedUnits({New<PMCUnit>(sniper), New<PMCUnit>(company->Equipments()[0])});
    // This closes a circle: the job was built with the client, and the client now lists the job.
    // Saving has to write one of the two directions as a reference, or it would never end.
    client->AddContract(job);
    company->FinishedContracts().push_back(job);
    company->Clients().push_back(client);
    company->RivalCompanies().push_back(New<PMCRivalCompany>("Red Sand", "No mercy", "dune", true));
    life.SetUniqueProfessionWarlordData(company);
}

void FillSports(MainCharacter& life)
{
    const auto career = New<SportspersonProfession>();
    // The returned skills are dropped, so the calls matter just for running the lookup once for
    // each sport before the career is saved. SportSoccer() is used below without a setter call in
    // this function, so it must already be there by then.
    for (const auto sport : engine::EnumValues<SportspersonSportType>())
        career->GetOverallSkill(sport);
    career->SetSportGolf(New<SportGolf>());
    career->SetSportTennis(New<SportTennis>());
    career->SetSportVolleyball(New<SportVolleyball>());
    career->Awards().push_back(New<SportspersonAward>("Top Scorer", "Soccer", 2024));

    const auto team = New<SportTeam>();
    team->SetCurrentSeason(New<SportSeasonRow>("Otters", 71, 0.35f, "Hull", "England", "otter", "#fff", "#000"));
    career->SportSoccer()->SetAllTeamsProEnglishSoccerLeague(New<SportTeamList>(std::vector{team}));
    // My team is the very object in the league list, and the test checks that they are still one
    // after loading.
    career->SportSoccer()->SetMyTeam(team);
    // Raising the skill by 130 goes past the top of the scale, and the test expects 100.
    career->SportSoccer()->IncreaseSkill(SportSoccerSkillType::Tricks, 130);
    life.SetUniqueProfessionSportspersonData(career);
}

void FillMusicAndActing(MainCharacter& life)
{
    const auto music = New<MusicianProfession>();
    const auto single = New<MusicRecording>("", "Rain", MusicRecordingType::Single, MusicGenreType::Folk, "Fable",
                                            "cloud", 1, 40'000, 61.5);
    // The recording is listed as released and is also named by an award and a chart entry; the
    // film below is shared in the same way by the completed projects and an award.
    music->AddToReleasedMusicRecordings(single);
    music->AddToAwards(New<MusicAward>(MusicAwardType::VideoLight, single, "trophy"));
    music->Charts().push_back(New<MusicChart>(MusicAwardType::ChartTopper, single, "chart"));
    music->SetRecordLabel(New<MusicianRecordLabel>("Attic"));
    music->SetBand(New<MusicBand>());
    music->Band()->AddToBandCharacters(New<TovrennaCharacter>());
    life.SetUniqueProfessionMusicianData(music);

    const auto acting = New<ActorProfession>();
    const auto film = New<ActingProject>();
    film->AddToProductionTeamCharacters(New<TovrennaCharacter>());
    acting->AddToCompletedActingProjects(film);
    acting->AddToAwards(New<ActingAward>(ActingAwardType::Halo, film, "statue"));
    acting->SetActingAgentManager(New<ActingAgent>(New<TovrennaCharacter>(), 10, 4, 80));
    life.SetUniqueProfessionActorData(acting);
}

// Equal bytes show that loading lost or reordered nothing that was saved, but a value missing from
// both files would go unnoticed, so the checks after it look at the text and the loaded objects
// themselves.
TEST(MainCharacter, ALifeWithEveryAreaSurvivesSavingAndLoading)
{
    const auto life = New<MainCharacter>();
    const auto colleague = New<TovrennaCharacter>();
    FillMainScreen(*life, colleague);
    FillBusiness(*life, colleague);
    FillFame(*life);
    FillWarlord(*life);
    FillSports(*life);
    FillMusicAndActing(*life);

    const std::string saved = SavedBytes("life", life);
    const auto loaded = SaveStore::Load<Ref<MainCharacter>>("life");
    // Stops here on a null result, because the lines below dereference it.
    ASSERT_TRUE(loaded);
    EXPECT_EQ(SavedBytes("again", loaded), saved);

    // The file opens with the three-byte UTF-8 byte order mark, followed directly by the first
    // members in their fixed order.
    EXPECT_THAT(saved, testing::StartsWith(
                           "\xEF\xBB\xBF{\"Generations\":0,\"IsLiveInProgress\":false,\"HousesReservedData\":"));
    EXPECT_THAT(saved, HasSubstr(R"("HasSignedUpToSportClubHockey":false,"CharacterCountryData":{)"));
    // A dictionary keyed by an enum is saved as an object with the enum names as keys, while the
    // one keyed by a number, checked next, becomes a list of Key and Value entries.
    EXPECT_THAT(saved, HasSubstr(R"("CachedStateBusinessDemandPercentage":{"Bakery":64})"));
    EXPECT_THAT(saved, HasSubstr(R"("CachedActiveBusinessCityBuildings":[{"Key":7,"Value":{"$ref":)"));
    EXPECT_THAT(saved, HasSubstr(R"("CapturedData":{"Item1":true,"Item2":"Red Sand"})"));

    const auto company = loaded->MainCharacterBusinessData()->CurrentBusinesses().at(0);
    // Both sides come from the loaded life, so this compares which object they point to: a loader
    // that made a copy for each reference would fail here.
    EXPECT_EQ(company->WorkStationsInUse().at(3)->Character(), company->HiredEmployees().at(0));
    EXPECT_EQ(loaded->CustomActionData()->CustomActionOne()->CharacterInUse(), company->HiredEmployees().at(0));
    EXPECT_EQ(company->BusinessFinances()->ProductCost(), Decimal(1275, 2));

    const auto army = loaded->UniqueProfessionWarlordData();
    const auto client = army->Clients().at(0);
    EXPECT_EQ(client->Contracts().at(0)->Client(), client);
    EXPECT_EQ(client->Competitions().at(0)->Status(), RivalryStatus::BitterEnemies);
    EXPECT_EQ(army->Base()->Facilities().at(0)->Name(), "Repair Bay");
    EXPECT_EQ(army->Finances()->GetNetWorth(army), 1500 + 300 + 96'000);

    const auto sports = loaded->UniqueProfessionSportspersonData();
    EXPECT_EQ(sports->SportSoccer()->MyTeam(), sports->SportSoccer()->AllTeamsProEnglishSoccerLeague()->at(0));
    EXPECT_EQ(sports->SportSoccer()->Tricks(), 100);
    EXPECT_EQ(sports->GetOverallSkill(), 11);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
