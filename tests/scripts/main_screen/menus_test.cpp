#include "engine/core/clock.h"
#include "engine/core/lifetime.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "engine/storage/save_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspector.h"
#include "scripts/character/avatar/editor/character_visual_customizer_view.h"
#include "scripts/character/character_service.h"
#include "scripts/character/inventory/character_inventory_controller.h"
#include "scripts/character/life/life_data_service.h"
#include "scripts/character/records/character_finances.h"
#include "scripts/character/records/main_character.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/foundation/choose_nation.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/foundation/content/texts_data_file.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/scenes/scene_transition.h"
#include "scripts/foundation/settings_data_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/main_screen/daily_rewards/daily_rewards.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/items/items_list.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/menu/about_us.h"
#include "scripts/main_screen/menu/lives_in_progress.h"
#include "scripts/main_screen/menu/main_menu.h"
#include "scripts/main_screen/new_life/choose_starting_popups.h"
#include "scripts/main_screen/new_life/create_new_life_view.h"
#include "scripts/main_screen/new_life/new_life_menu.h"
#include "scripts/main_screen/power_mode/power_mode_controller.h"
#include "scripts/main_screen/power_mode/power_mode_views.h"
#include "scripts/main_screen/profile/profile.h"
#include "scripts/main_screen/services/iap_service.h"
#include "scripts/main_screen/travel/airplane_take_off.h"
#include "tests/support/life.h"
#include "tests/support/screens.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>
#include <filesystem>
#include <gmock/gmock.h>
#include <set>

namespace TOVRENNA_FILES::Scripts {
namespace {

TEST(Menus, ASwitchStoresItsSettingAtOnce)
{
    GivenLife(20);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    MainMenuController().SetupControllerAndSpawnView();
    test::StepFrames(2);
    ASSERT_TRUE(test::TapText("Custom Actions Panel"));
    engine::SetLogSink([](std::string_view) {});
    EXPECT_THAT(lines, testing::IsSupersetOf({"SettingsDataService.GetStatus_Haptics(): true",
                                              "SettingsDataService.GetStatus_MuteSounds(): true", "toggle.isOn: true",
                                              "SettingsDataService.GetStatus_Shadows(): false", "set to false"}));
    EXPECT_FALSE(SettingsDataService().GetStatus_CustomActionsPanel());
    ASSERT_TRUE(test::TapText("Haptics"));
    EXPECT_FALSE(SettingsDataService().GetStatus_Haptics());
    // No row of the menu leads to the switches.
    EXPECT_FALSE(test::Shows("Feature Switches"));
    FeatureSwitchesView::Open();
    test::StepFrames(2);
    ASSERT_TRUE(test::TapText("Top Fighter"));
    lines.clear();
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_TRUE(IAPService::CheckIfUsingIAP(IAPType::TopFighter));
    EXPECT_FALSE(IAPService::CheckIfUsingIAP(IAPType::Superstar));
    engine::SetLogSink([](std::string_view) {});
    EXPECT_EQ(lines, (std::vector<std::string>{"TopFighter USING", "Superstar NOT USING"}));
}

// A switch's row is matched to its switch by the row's title, to show it and to store it; a row whose title names no
// switch is left alone and stores nothing.
TEST(Menus, AFeatureSwitchRowIsMatchedByItsTitle)
{
    GivenLife(20);
    IAPService::ToggleSetIAPUsingKey(IAPType::JobMaster, true);
    FeatureSwitchesView::Open();
    test::StepFrames(2);
    const auto row = engine::Inspector::FindByText("Job Master");
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->widget.Find("Switch").IsOn());

    row->widget.SetText("Night Owl");
    row->widget.Find("Switch").SetValue(false);
    FeatureSwitchesView::SetupTogglesView(row->widget);
    FeatureSwitchesView::ToggleSwitched(row->widget);
    EXPECT_FALSE(row->widget.Find("Switch").IsOn());
    EXPECT_TRUE(IAPService::CheckIfUsingIAP(IAPType::JobMaster));

    row->widget.SetText("Job Master");
    FeatureSwitchesView::ToggleSwitched(row->widget);
    EXPECT_FALSE(IAPService::CheckIfUsingIAP(IAPType::JobMaster));
    row->widget.Find("Switch").SetValue(false);
    IAPService::ToggleSetIAPUsingKey(IAPType::JobMaster, true);
    FeatureSwitchesView::SetupTogglesView(row->widget);
    EXPECT_TRUE(row->widget.Find("Switch").IsOn());
    IAPService::ToggleSetIAPUsingKey(IAPType::JobMaster, false);
}

// No row leads to the community entry or the custom actions; reached all the same, one says it is to come and the
// other opens nothing.
TEST(Menus, TheEntriesWithoutARowSayComingSoonOrNothing)
{
    GivenLife(20);
    MainMenuView::ShowCommunity();
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("Coming soon"));
    EXPECT_TRUE(test::Shows("This feature is coming soon."));
    ASSERT_TRUE(test::TapText("OK"));
    test::StepSeconds(0.5f);
    ASSERT_FALSE(test::Shows("Coming soon"));
    const size_t open = engine::World::FindAll<engine::Canvas>().size();
    MainMenuView::ShowCustomActions();
    test::StepFrames(2);
    EXPECT_EQ(engine::World::FindAll<engine::Canvas>().size(), open);
}

// A sentence sets the 3D scene to its prison and covers the screen to go there; the main screen behind is not redrawn
// on the way. The driving exam has nothing of its own to load.
TEST(SceneTransitions, APrisonSentenceGoesToThePrisonWithoutRedrawingTheMainScreen)
{
    GivenLife(30);
    int redrawn = 0;
    const engine::Lifetime listening;
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Subscribe(listening, [&] { ++redrawn; });
    CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::City;
    MainSceneTransitionManager::LoadDrivingExamScene();
    test::StepFrames(2);
    EXPECT_FALSE(engine::World::Find<LevelLoaderScript>());
    EXPECT_EQ(CityGeneralSceneManager::ActiveScene(), CityActiveSceneMode::City);

    MainSceneTransitionManager::LoadPrisonSceneWithDelay();
    EXPECT_EQ(CityGeneralSceneManager::ActiveScene(), CityActiveSceneMode::Prison);
    test::StepFrames(2);
    EXPECT_TRUE(engine::World::Find<LevelLoaderScript>());
    EXPECT_EQ(redrawn, 0);
}

TEST(Menus, AnUnlistedLifeIsListedExactlyWhileItIsAlive)
{
    const auto life = GivenLife(20);
    CharacterService().SaveAllMainCharactersInProgress(New<AllMainCharacters>());
    EXPECT_EQ(LivesInProgressController::FetchWithCurrentLife()->MainCharacters().size(), 1u);

    life->SetGenerations(3);
    life->CharacterPersonalData()->SetIsAlive(false);
    EXPECT_TRUE(LivesInProgressController::FetchWithCurrentLife()->MainCharacters().empty());
}

TEST(Menus, ADeletedLifeLeavesTheSavedListAtOnceAndTheCellsAMomentLater)
{
    GivenLife(20);
    const auto lives = New<AllMainCharacters>();
    lives->AddToMainCharacters(CharacterService::GET_MainCharacterData());
    engine::SaveStore::Save("another life", CharacterService::GET_MainCharacterData());
    const auto other = engine::SaveStore::Load<Ref<MainCharacter>>("another life");
    other->CharacterPersonalData()->TakeNewIdentity();
    lives->AddToMainCharacters(other);
    CharacterService().SaveAllMainCharactersInProgress(lives);

    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    ShowLivesInProgress();
    test::StepFrames(2);
    EXPECT_FALSE(test::Tap("Delete1"));
    ASSERT_TRUE(test::Tap("Delete2"));
    test::StepSeconds(0.3f);
    ASSERT_TRUE(test::TapText("Yes"));
    engine::SetLogSink([](std::string_view) {});
    EXPECT_THAT(lines, testing::Contains("character name: " + other->FirstName()));
    EXPECT_EQ(CharacterService().FetchUsers()->MainCharacters().size(), 1u);
    test::StepFrames(1);
    EXPECT_FALSE(test::Tap("Delete2")) << "the deleted life's cell is gone at once";
    test::StepSeconds(0.25f);
    EXPECT_TRUE(test::Shows(CharacterService::GET_MainCharacterData()->FullName()));
    EXPECT_FALSE(test::Tap("Delete2"));
    EXPECT_FALSE(test::Shows("in progress")) << "the screen counts no lives in a caption of its own";
}

TEST(Menus, OnlySavingChangesTheStatsChosenForTheNextLife)
{
    const auto life = GivenLife(20);
    PowerModeController editor(life);
    editor.SetupControllerAndSpawnView(true, true, false);
    std::vector<AttributeStat>& rows = editor.GetListViewContent();
    editor.SetInitialValuesFromCharacterStats();
    rows.at(0).Value = 42.5;
    rows.at(1).Value = 43.5;
    editor.ProcessAndSaveAttributes();

    PowerModeController(life).SetupControllerAndSpawnView(true, true, false);
    ASSERT_TRUE(test::Tap("Close"));
    EXPECT_EQ(Globals().CUSTOM_CHARACTER_STATS_DATA->Health(), 42);
    EXPECT_EQ(Globals().CUSTOM_CHARACTER_STATS_DATA->Happiness(), 44);
    EXPECT_EQ(life->CharacterStatsData()->Health(), 90);
}

// The editor numbers its stats in an order of its own, and each is the record's stat of the same name. A row of a
// kind that is none of them is neither filled nor written.
TEST(Menus, TheEditorsStatsAreTheRecordsStatsOfTheSameName)
{
    using enum CharPersonalityInternalStatsType;
    const std::tuple<CharPersonalityInternalStatsType, int, CharacterStatsDataType> cases[] = {
        {Health, 0, CharacterStatsDataType::Health},
        {Happiness, 1, CharacterStatsDataType::Happiness},
        {Fertility, 6, CharacterStatsDataType::Fertility},
        {Kindness, 12, CharacterStatsDataType::Kindness},
        {Ambition, 17, CharacterStatsDataType::Ambition},
        {Responsibility, 18, CharacterStatsDataType::Responsibility}};
    for (const auto& [type, number, stat] : cases) {
        EXPECT_EQ(static_cast<int>(type), number);
        EXPECT_EQ(StatOf(type), stat);
        EXPECT_EQ(PersonalityStatOf(stat), type);
    }
    EXPECT_EQ(engine::EnumValues<CharPersonalityInternalStatsType>().size(), 19u);
    for (const CharacterStatsDataType stat : engine::EnumValues<CharacterStatsDataType>())
        EXPECT_EQ(StatOf(PersonalityStatOf(stat)), stat);

    const auto life = GivenLife(30);
    PowerModeController editor(life);
    editor.SetupControllerAndSpawnView(true, false, false);
    ASSERT_TRUE(test::Tap("Close"));
    const auto unknown = static_cast<CharPersonalityInternalStatsType>(19);
    std::vector<AttributeStat>& rows = editor.GetListViewContent();
    rows.push_back({"Unknown", "", "", 7, unknown, {}});
    editor.SetInitialValuesFromCharacterStats();
    EXPECT_EQ(rows.back().Value, 7);
    editor.SetValueOfAttribute(100.4, rows.at(3));
    editor.ProcessAndSaveAttributes();
    EXPECT_EQ(life->CharacterStatsData()->Looks(), 100);
    // Each call builds the nineteen rows anew, every one at 0 until filled from the stats.
    EXPECT_EQ(editor.GetListViewContent().size(), 19u);
    EXPECT_EQ(editor.GetListViewContent().at(3).Value, 0);
}

TEST(Menus, TheEditorsSliderResetAndSaveAreLogged)
{
    const auto life = GivenLife(20);
    PowerModeController(life).SetupControllerAndSpawnView(true, false, false);
    test::StepFrames(2);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    ASSERT_TRUE(test::Tap("Reset"));
    ASSERT_TRUE(test::Tap("Save"));
    engine::SetLogSink([](std::string_view) {});
    EXPECT_THAT(lines, testing::IsSupersetOf({"ResetAttributesStatsBtnClicked", "SaveAttributesStatsBtnClicked"}));
    // Every row writes its slider's value as it is filled again.
    EXPECT_THAT(lines, testing::Contains("90"));
}

// Of the Power Mode screen's buttons, the wants and fears and the save only write their line; the stats' save keeps
// the life and closes. A person without money wants still has the wants line, empty.
TEST(Menus, PowerModesWantsAndSaveButtonsOnlyLog)
{
    const auto life = GivenLife(20);
    PowerModeController(life).SetupControllerAndSpawnView(false, false, true);
    test::StepSeconds(0.5f);
    auto* screen = engine::World::Find<PowerModeView>();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->Find("Wants").IsVisible());
    EXPECT_EQ(screen->Find("Wants").GetText("text"), "");
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    ASSERT_TRUE(test::Tap("ChangeWantsFears") && test::Tap("PowerSave"));
    engine::SetLogSink([](std::string_view) {});
    EXPECT_THAT(lines, testing::IsSupersetOf({"ChangeWantsFearsBtnClicked", "SaveBtnClicked"}));
    EXPECT_TRUE(engine::World::Find<PowerModeView>());
    ASSERT_TRUE(test::Tap("SaveAttributesStats"));
    test::StepFrames();
    EXPECT_FALSE(engine::World::Find<PowerModeView>());
}

// The saved lives share a picture of themselves and show it nowhere: the main screen's picture stays as it was.
TEST(Menus, TheSavedLivesShareAPictureThatNothingShows)
{
    GivenLife(20);
    const Widget mainPicture = MainScreenView::Instance()->Find("SharePicture");
    ASSERT_EQ(mainPicture.GetText("icon"), "");
    ShowLivesInProgress();
    test::StepFrames(2);
    ASSERT_TRUE(test::Tap("Share"));
    test::StepFrames(3);
    EXPECT_TRUE(std::filesystem::exists(ScreenshotManager::Instance().GetFullPath()));
    EXPECT_EQ(mainPicture.GetText("icon"), "");
}

// The new-life form shares a picture where a screen can show it, and where there is neither the main screen nor the
// new-life scene it takes none.
TEST(NewLifeMenu, SharesOnlyWhereAScreenCanShowThePicture)
{
    GivenLife(20);
    std::filesystem::remove(ScreenshotManager::Instance().GetFullPath());
    NewLifeMenuController().SetupControllerAndSpawnView();
    test::StepFrames(2);
    ASSERT_TRUE(test::Tap("Share"));
    test::StepFrames(3);
    EXPECT_TRUE(std::filesystem::exists(ScreenshotManager::Instance().GetFullPath()));

    std::filesystem::remove(ScreenshotManager::Instance().GetFullPath());
    MainScreenView::Instance()->Owner().Destroy();
    test::StepFrames(2);
    ASSERT_FALSE(MainScreenView::Instance());
    ASSERT_TRUE(test::Tap("Share"));
    test::StepFrames(3);
    EXPECT_FALSE(std::filesystem::exists(ScreenshotManager::Instance().GetFullPath()));
}

// Power Mode goes to the look editor through the loader's second; a salon sends the player in as long as the cover
// takes.
TEST(Menus, TheLookEditorOpensAfterItsOpenersWait)
{
    const auto life = GivenLife(20);
    PowerModeController(life).SetupControllerAndSpawnView(false, false, true);
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::Tap("ChangeLook"));
    test::StepSeconds(0.8f);
    EXPECT_EQ(engine::World::SceneName(), "View_Main");
    test::StepSeconds(0.4f);
    EXPECT_EQ(engine::World::SceneName(), "View_CharacterVisualCustomizer");

    GivenLife(20);
    CharacterVisualCustomizerView::Open(CharacterService::GET_MainCharacterData(),
                                        CharacterVisualCustomizerType::HairDresser);
    test::StepSeconds(0.5f);
    EXPECT_EQ(engine::World::SceneName(), "View_CharacterVisualCustomizer");
}

TEST(Menus, TheNextLifesStatsAreHeadedByTheLifeInProgress)
{
    const auto life = GivenLife(20);
    PowerModeController(life).SetupControllerAndSpawnView(true, true, false);
    test::StepFrames(2);
    EXPECT_TRUE(test::Shows(life->FullName()));
    ASSERT_TRUE(test::Tap("Close"));
}

TEST(Menus, ThePickOfAStartingGenderIsLogged)
{
    GivenLife(20);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    ChooseStartingGenderPopupController().SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    ASSERT_TRUE(test::Tap("Female"));
    test::StepSeconds(1);
    test::Shot("starting_gender_loading");
    test::StepSeconds(1.2f);
    engine::SetLogSink([](std::string_view) {});
    EXPECT_THAT(lines, testing::IsSupersetOf({"Choose Female Gender Btn Clicked", "Gender chosen: Female"}));
    EXPECT_TRUE(test::Shows("Choose your character"));
}

TEST(Menus, ALevelWordBeginsAtItsFloor)
{
    AttributeStat health = AttributeStatsAt(30).front();
    const std::pair<double, const char*> cases[] = {
        {100, "Peak Health"}, {90, "Peak Health"}, {89.99, "Very Healthy"}, {10, "Below Average Health"},
        {0, "Poor Health"},   {-1, "Normal"},      {101, "Normal"}};
    for (const auto& [value, word] : cases) {
        health.Value = value;
        EXPECT_STREQ(health.LevelWord(), word);
    }
}

TEST(Menus, AMinorIsNotDescribedInAdultTerms)
{
    EXPECT_EQ(AttributeStatsAt(18).size(), 19u);
    for (const AttributeStat& row : AttributeStatsAt(17)) {
        const std::string words =
            fmt::format("{} {} {} {}", row.Title, row.Description, row.LevelWords[1], row.LevelWords[5]);
        EXPECT_EQ(words.find("ttractive"), std::string::npos) << words;
        EXPECT_EQ(words.find("Fertil"), std::string::npos) << words;
    }

    const auto life = GivenLife(17);
    EXPECT_EQ(std::ranges::count(ProfileController::LinesOf(*life), "Sexuality", &ProfileLine::label), 0);
    life->CharacterPersonalData()->SetAge(18);
    EXPECT_EQ(std::ranges::count(ProfileController::LinesOf(*life), "Sexuality", &ProfileLine::label), 1);
}

// The card's last lines: the record, the children, the generation, and the addictions after them.
TEST(Menus, TheProfileEndsWithRecordChildrenGenerationAndAddictions)
{
    std::vector<std::string> labels;
    for (const ProfileLine& line : ProfileController::LinesOf(*GivenLife(30)))
        labels.push_back(line.label);
    ASSERT_GE(labels.size(), 6u);
    EXPECT_THAT(
        std::vector(labels.end() - 6, labels.end()),
        testing::ElementsAre("Licenses", "Illnesses", "Criminal Record", "Children", "Generation", "Addictions"));
}

TEST(Menus, TheProfileShowsAPictureOnlyUpToAgeThree)
{
    struct Case {
        int age;
        const char* path;
        bool pictured;
        const char* icon;
    };
    const std::string baby = "Icons/BabyAvatarIcons/avaImg_female_tan_blackhair1";
    const Case cases[] = {{3, "BabyAvatarIcons/avaImg_female_tan_blackhair1", true, baby.c_str()},
                          {3, baby.c_str(), true, baby.c_str()},
                          {3, "", true, ""},
                          {4, "BabyAvatarIcons/avaImg_female_tan_blackhair1", false, ""},
                          {30, "BabyAvatarIcons/avaImg_female_tan_blackhair1", false, ""}};
    for (const Case& given : cases) {
        GivenLife(given.age)->CharacterVisualAvatarData()->SetBabyAvatarIconPath(given.path);
        ProfileController().SetupControllerAndSpawnView();
        test::StepFrames(2);
        const auto* card = engine::World::Find<ProfileView>();
        ASSERT_TRUE(card);
        EXPECT_EQ(card->Find("Portrait").IsVisible(), given.pictured) << given.age << " " << given.path;
        if (given.pictured) {
            EXPECT_EQ(card->Find("Portrait").GetText("icon"), given.icon) << given.path;
        }
        card->Owner().Destroy();
        test::StepFrames();
    }
}

// Away from the main screen the card's share button taps and shares nothing: there is no main screen to picture.
TEST(Menus, TheProfileSharesOnlyOverTheMainScreen)
{
    GivenLife(30);
    for (MainScreenView* screen : engine::World::FindAll<MainScreenView>())
        screen->Owner().Destroy();
    test::StepFrames(2);
    ASSERT_FALSE(engine::World::Find<MainScreenView>());
    ProfileController().SetupControllerAndSpawnView();
    test::StepFrames(2);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    ASSERT_TRUE(test::Tap("Share"));
    test::StepSeconds(1.5f);
    engine::SetLogSink(nullptr);
    EXPECT_THAT(lines, testing::Not(testing::Contains(testing::HasSubstr("sharedApp_"))));
    EXPECT_THAT(lines, testing::Not(testing::Contains(testing::HasSubstr("screenshot"))));
    ASSERT_TRUE(test::Tap("Close"));
    test::StepFrames(2);
    EXPECT_FALSE(engine::World::Find<ProfileView>());
}

TEST(Menus, TheDailyRewardFollowsTheBalance)
{
    const auto life = GivenLife(20);
    const std::array<int64_t, 3> cases[] = {
        {-5000, 100, 500}, {1000, 100, 500}, {1001, 100, 200}, {50000, 5000, 10000}};
    for (const auto& [balance, least, most] : cases) {
        life->CharacterFinancesData()->SetBankBalance(balance);
        for (int draw = 0; draw < 50; ++draw) {
            const int64_t reward = DailyRewardsController::AmountOf(DailyRewardsController::GetRandomReward());
            EXPECT_TRUE(reward >= least && reward <= most) << balance << " gave " << reward;
        }
    }
}

// A reward is a record of money whose description is the amount with its thousands grouped; an amount that does not
// read as one, grouped another way, pays 1,000.
TEST(Menus, TheDailyRewardIsARecordOfMoneyThatItsDescriptionPays)
{
    const auto life = GivenLife(20);
    life->CharacterFinancesData()->SetBankBalance(2'000'000);
    const JsonModel::Rewards reward = DailyRewardsController::GetRandomReward();
    EXPECT_EQ(reward.Title, "money");
    EXPECT_EQ(reward.Type, "item");
    EXPECT_EQ(reward.ImageName, "Icons/QuestionIcons/027-money");
    EXPECT_EQ(engine::FormatGrouped(DailyRewardsController::AmountOf(reward)), reward.Description);
    for (const auto& [description, amount] : std::initializer_list<std::pair<const char*, int64_t>>{
             {"12,345", 12345}, {"1,234,567", 1234567}, {"450", 450}, {"12.345", 1000}, {"", 1000}}) {
        JsonModel::Rewards given;
        given.Description = description;
        EXPECT_EQ(DailyRewardsController::AmountOf(given), amount) << description;
    }
}

// The window draws the last cell of the light's round first, then the nine amounts in order, then where the light
// stops; the amount claimed is that cell's.
TEST(Menus, TheDailyRewardDrawsItsRoundBeforeItsAmounts)
{
    constexpr int Round[] = {3, 5, 8, 4, 7, 2, 3, 1, 6, 1, 3, 1, 8, 4, 7, 2, 3, 1, 6, 8, 3, 5, 1, 4, 7, 2, 3, 1, 6, 8};
    const auto life = GivenLife(20);
    test::StepSeconds(5);
    for (const uint64_t seed : {11u, 12u, 13u}) {
        life->CharacterFinancesData()->SetBankBalance(50000);
        SharedRandom() = engine::Random(seed);
        SharedRandom().Next(0, 9);
        std::vector<int64_t> amounts;
        for (int cell = 0; cell < 9; ++cell)
            amounts.push_back(DailyRewardsController::AmountOf(DailyRewardsController::GetRandomReward()));
        const int stop = SharedRandom().Next(4, 31);

        SharedRandom() = engine::Random(seed);
        DailyRewardsController().SetupControllerAndSpawnView();
        test::StepSeconds(10);
        ASSERT_TRUE(test::Tap("Claim"));
        EXPECT_EQ(life->CharacterFinancesData()->BankBalance(), 50000 + amounts.at(Round[stop - 1])) << seed;
        test::StepFrames();
    }
}

// Claim answers only once a cell is uncovered; closing the window pays nothing and still puts the next offer a day off.
TEST(Menus, TheDailyRewardClosedUnclaimedPaysNothingAndIsPostponed)
{
    using SharedConstants::SavedKeyString::LastSavedDate;
    const auto life = GivenLife(20);
    test::StepSeconds(5);
    life->CharacterFinancesData()->SetBankBalance(50000);
    const engine::DateTime lastOffer = engine::Clock::UtcNow().AddDays(-2);
    engine::SaveStore::Save(LastSavedDate, lastOffer);
    DailyRewardsController().SetupControllerAndSpawnView();
    test::StepSeconds(1);
    test::Tap("Claim");
    test::StepFrames(2);
    EXPECT_TRUE(engine::World::Find<DailyRewardsView>()) << "Claim before the reveal closes nothing";
    EXPECT_EQ(life->CharacterFinancesData()->BankBalance(), 50000);

    ASSERT_TRUE(test::Tap("Close"));
    test::StepFrames(2);
    EXPECT_FALSE(engine::World::Find<DailyRewardsView>());
    EXPECT_EQ(life->CharacterFinancesData()->BankBalance(), 50000);
    EXPECT_GT(engine::SaveStore::Load<engine::DateTime>(LastSavedDate), lastOffer.AddDays(1));
}

TEST(Menus, ItemsGetTheirPicturesAndAnIdentity)
{
    const auto life = GivenLife(20, GenderType::Female);
    EXPECT_EQ(ItemsListController::GetIconPath("Ammunition"), "Icons/WeaponIcons/");
    EXPECT_EQ(ItemsListController::GetIconPath("Tops"), "Icons/CharacterVisualIcons/Female/Shirts/");

    const auto rifle = New<InventoryItemData>("Old Rifle", "Rifles", "icon_RifleGun_m4_nobg", "", "", 35);
    rifle->SetUID("");
    life->CharacterInventoryData()->InventoryItemsData().push_back(rifle);
    ItemsListController().SetupControllerAndSpawnView();
    // The inventory is read at the list's first update, not as it wakes.
    EXPECT_TRUE(rifle->UID().empty());
    test::StepFrames(40);
    test::Shot("items");
    EXPECT_TRUE(test::Shows("Old Rifle"));
    EXPECT_FALSE(rifle->UID().empty());

    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    ASSERT_TRUE(test::TapText("Old Rifle"));
    engine::SetLogSink([](std::string_view) {});
    const size_t rifleIndex = life->CharacterInventoryData()->InventoryItemsData().size() - 1;
    EXPECT_THAT(lines, testing::Contains(fmt::format("Index clicked: {}", rifleIndex)));
}

// The clothes' folders follow the body's gender, whose clothes they hold, even once a legal change has set the gender
// on the papers apart: the pictures are still found. Away from the main screen, as in the character-and-inventory
// scene, the list offers no share.
TEST(Menus, TheItemsListFindsTheClothesAfterALegalChangeAndSharesOnlyOverTheMainScreen)
{
    const auto life = GivenLife(20, GenderType::Female);
    life->CharacterPersonalData()->SetGenderString("Male");
    EXPECT_EQ(ItemsListController::GetIconPath("Tops"), "Icons/CharacterVisualIcons/Female/Shirts/");

    if (MainScreenView::Instance()) {
        MainScreenView::Instance()->Owner().Destroy();
        test::StepFrames();
    }
    ItemsListController().SetupControllerAndSpawnView();
    test::StepSeconds(1);
    ASSERT_TRUE(engine::World::Find<ItemsListView>());
    EXPECT_FALSE(engine::Inspector::FindByName("Share"));
    EXPECT_TRUE(engine::Inspector::FindByName("Close"));
}

// The list shows the items as they were when it opened: a row bound again later, as a row scrolled back into sight
// is, still shows what the item was then.
TEST(Menus, TheItemsListShowsTheItemsAsTheyWereWhenItOpened)
{
    const auto life = GivenLife(20);
    const auto rifle = New<InventoryItemData>("Hunting Rifle", "Rifles", "icon_RifleGun_m4_nobg", "", "", 80);
    life->CharacterInventoryData()->InventoryItemsData() = {rifle};
    ItemsListController().SetupControllerAndSpawnView();
    test::StepSeconds(1);
    const auto tint = [] {
        const auto row = engine::Inspector::FindByName("Item");
        return row ? row->widget.Find("Condition").GetText("tint") : "";
    };
    const std::string green = tint();
    ASSERT_FALSE(green.empty());

    rifle->SetCondition(5);
    const auto* view = engine::World::Find<ItemsListView>();
    ASSERT_TRUE(view);
    view->Find("Items").RefreshRows();
    test::StepFrames(2);
    EXPECT_TRUE(test::Shows("Hunting Rifle"));
    EXPECT_EQ(tint(), green);
}

// A condition ring is green from 40, orange from 20 and red below; a condition outside 0 to 100, as a damaged file
// may hold, leaves the ring as the row's template draws it.
TEST(Menus, AnItemsRingTakesTheColourOfItsCondition)
{
    const auto life = GivenLife(20);
    const auto tintAt = [&](double condition) {
        const auto item = New<InventoryItemData>("Compass", "Rifles", "icon_RifleGun_m4_nobg", "", 0);
        item->SetCondition(condition);
        life->CharacterInventoryData()->InventoryItemsData() = {item};
        ItemsListController().SetupControllerAndSpawnView();
        test::StepSeconds(1);
        const auto row = engine::Inspector::FindByName("Item");
        const std::string tint = row ? row->widget.Find("Condition").GetText("tint") : "";
        GameManager::CloseAllViews();
        test::StepSeconds(1);
        return tint;
    };
    const std::string green = tintAt(40), orange = tintAt(39.9), red = tintAt(19.9), untouched = tintAt(150);
    EXPECT_EQ(tintAt(100), green);
    EXPECT_EQ(tintAt(20), orange);
    EXPECT_EQ(tintAt(0), red);
    EXPECT_EQ(tintAt(-5), untouched);
    EXPECT_EQ(std::set<std::string>({green, orange, red, untouched}).size(), 4u);
}

TEST(Menus, EachPageOfTheCharacterScreenIsLoggedAsItOpens)
{
    using enum InteractionType;
    GivenLife(30);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) {
        if (line.ends_with(" clicked"))
            lines.emplace_back(line);
    });
    for (const InteractionType page : {CharacterAndInventory_Assets, CharacterAndInventory_Items,
                                       CharacterAndInventory_Skills, CharacterAndInventory_Attributes,
                                       CharacterAndInventory_WantsAndFears, CharacterAndInventory_Finances, None}) {
        CharacterInventoryController().ExecuteInteraction(page);
        test::StepSeconds(1);
        GameManager::CloseAllViews();
    }
    engine::SetLogSink([](std::string_view) {});
    EXPECT_EQ(lines, (std::vector<std::string>{"Assets clicked", "Items clicked", "Skills clicked",
                                               "Attributes clicked", "Wants clicked", "Finances clicked"}));
}

// Each open view is registered in the order it opened, logs its identity as it starts, and leaves the registry alone
// when it closes: touches go at once, the picture in 0.2 s, the view in 0.3 s.
TEST(Menus, OpenViewsAreRegisteredInOrderAndLeaveOneByOne)
{
    GivenLife(20);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    ItemsListController().SetupControllerAndSpawnView();
    AboutUsController().SetupControllerAndSpawnView();
    // While it fades in a view is arriving, not yet interactable, and lets no touch through to the screen below.
    const engine::Canvas& about = engine::World::Find<AboutUsView>()->GetCanvas();
    EXPECT_FALSE(about.IsInteractable());
    EXPECT_TRUE(about.IsArriving());
    EXPECT_TRUE(about.BlocksTouches());
    test::StepFrames(2);
    engine::SetLogSink([](std::string_view) {});
    const auto open = GameManager::GetActiveViewsDisplayed();
    ASSERT_EQ(open.size(), 2u);
    EXPECT_NE(open[0]->UID, open[1]->UID);
    const std::vector<std::string> started{"BaseViewModel UID: " + open[0]->UID, "BASE VIEW START INITIALIZE",
                                           "BaseViewModel UID: " + open[1]->UID, "BASE VIEW START INITIALIZE"};
    std::vector<std::string> seen;
    std::ranges::copy_if(lines, std::back_inserter(seen), [](const std::string& line) {
        return line.starts_with("BaseViewModel UID: ") || line == "BASE VIEW START INITIALIZE";
    });
    EXPECT_EQ(seen, started);

    test::StepSeconds(0.25f);
    EXPECT_TRUE(about.IsInteractable());
    auto* items = engine::World::Find<ItemsListView>();
    ASSERT_TRUE(items);
    items->CloseAndDestroyViewWithDelay();
    EXPECT_FALSE(items->GetCanvas().IsInteractable());
    test::StepSeconds(0.22f);
    EXPECT_FLOAT_EQ(items->GetCanvas().Alpha(), 0);
    EXPECT_EQ(GameManager::GetActiveViewsDisplayed().size(), 2u);
    test::StepSeconds(0.15f);
    const auto left = GameManager::GetActiveViewsDisplayed();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], open[1]);
}

// The form's background is red for a woman and the theme's own for a man; toggling keeps the names.
TEST(NewLifeMenu, AWomansFormIsRed)
{
    GivenLife(20);
    NewLifeMenuController().SetupControllerAndSpawnView();
    test::StepFrames(2);
    const auto* menu = engine::World::Find<NewLifeMenuView>();
    ASSERT_TRUE(menu);
    if (menu->Find("Gender").GetText("detail") == "Female") {
        ASSERT_TRUE(test::Tap("Gender"));
    }
    const std::string manTint = menu->Root().GetText("tint");
    const std::string name = menu->Find("FirstName").TypedText();
    ASSERT_TRUE(test::Tap("Gender"));
    EXPECT_EQ(menu->Find("Gender").GetText("detail"), "Female");
    EXPECT_EQ(menu->Root().GetText("tint"), "#ff0000");
    EXPECT_EQ(menu->Find("FirstName").TypedText(), name);
    ASSERT_TRUE(test::Tap("Gender"));
    EXPECT_EQ(menu->Root().GetText("tint"), manTint);
    EXPECT_NE(manTint, "#ff0000");
}

// A fresh form hands over a birthplace of its own, filled from the country drawn, which leaves the packaged country
// untouched whatever the life does with it; the form carries the characters a name may be made of.
TEST(NewLifeMenu, DrawsABirthplaceOfItsOwn)
{
    GivenLife(20);
    NewLifeMenuController().SetupControllerAndSpawnView();
    test::StepFrames(2);
    const auto* menu = engine::World::Find<NewLifeMenuView>();
    ASSERT_TRUE(menu);
    const auto place = Globals().NATIONALITYDATA_TO_PASS;
    ASSERT_TRUE(place && place->NationalityData());
    const auto& nation = *place->NationalityData();
    const auto code = engine::ParseEnum<CountryCodeType>(nation.countryCode);
    ASSERT_TRUE(code) << nation.countryCode;
    const auto packaged = NationalityDataService().NationOf(*code);
    ASSERT_TRUE(packaged);
    EXPECT_NE(place->NationalityData(), packaged);
    EXPECT_EQ(nation.country, place->Country());
    EXPECT_EQ(nation.country, packaged->country);
    EXPECT_EQ(nation.flagIcon, packaged->flagIcon);
    EXPECT_EQ(nation.defaultCities, packaged->defaultCities);
    EXPECT_EQ(nation.incomeTax, packaged->incomeTax);
    EXPECT_EQ(nation.isDeathPenaltyLegal, packaged->isDeathPenaltyLegal);
    EXPECT_EQ(nation.minLegalDrivingAge, packaged->minLegalDrivingAge);
    EXPECT_EQ(std::ranges::count(nation.defaultCities, place->City()), 1);

    const auto* names = menu->Owner().Get<CreateNewCustomLifeView>();
    ASSERT_TRUE(names);
    EXPECT_EQ(names->allowedCharacters, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_- ");
}

// The new-life form passes the names on as they were typed, figures and spaces included. Only a blank first name is
// refused, as a life without one is never saved.
TEST(NewLifeMenu, PassesTheNamesAsTyped)
{
    GivenLife(20);
    NewLifeMenuController().SetupControllerAndSpawnView();
    test::StepFrames(2);
    ASSERT_TRUE(test::Type("FirstName", "   ") && test::Tap("StartLife"));
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("Please enter a first name."));
    EXPECT_EQ(CreateNewLifeView::firstName(), "@") << "nothing was handed over";
    ASSERT_TRUE(test::Tap("Ok"));
    test::StepSeconds(0.5f);

    ASSERT_TRUE(test::Type("FirstName", "12000 Salem") && test::Type("LastName", " Moss 2nd "));
    ASSERT_TRUE(test::Tap("StartLife"));
    EXPECT_EQ(CreateNewLifeView::firstName(), "12000 Salem");
    EXPECT_EQ(CreateNewLifeView::lastName(), " Moss 2nd ");
    EXPECT_TRUE(CreateNewLifeView::isCustomLife());
}

// Back from the look editor the form shows the names typed before. With no birthplace in hand it draws none, and start
// hands nothing over. Stats chosen for the life mark no row: the look and the rich start are the ticks of the form.
TEST(NewLifeMenu, ComesBackAsLeftAndTicksOnlyTheLookAndTheRichStart)
{
    const auto life = GivenLife(20);
    Globals().NATIONALITYDATA_TO_PASS = nullptr;
    Globals().IS_CUSTOM_CHARACTER_SELECTED = true;
    NewLifeMenuController({.FirstNamePassed = "Ada",
                           .LastNamePassed = "",
                           .Gender = GenderType::Female,
                           .IsComingFromCustomCharacterVisual = true})
        .SetupControllerAndSpawnView();
    test::StepFrames(2);
    const auto* menu = engine::World::Find<NewLifeMenuView>();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->Find("FirstName").TypedText(), "Ada");
    EXPECT_EQ(menu->Find("LastName").TypedText(), "");
    EXPECT_EQ(menu->Find("Gender").GetText("detail"), "Female");
    EXPECT_FALSE(Globals().NATIONALITYDATA_TO_PASS) << "no birthplace was drawn";
    EXPECT_TRUE(menu->Find("CustomLook").GetFlag("selected"));

    PowerModeController editor(life);
    editor.SetupControllerAndSpawnView(true, true, false);
    editor.ProcessAndSaveAttributes();
    ASSERT_TRUE(Globals().IS_CUSTOM_CHARACTER_STATS_SELECTED);
    EXPECT_FALSE(menu->Find("CustomStats").GetFlag("selected"));
    ASSERT_TRUE(test::Tap("Close"));
    test::StepSeconds(0.5f);

    ASSERT_TRUE(test::Tap("RichStart"));
    EXPECT_TRUE(menu->Find("RichStart").GetFlag("selected"));
    ASSERT_TRUE(test::Tap("StartLife"));
    EXPECT_EQ(CreateNewLifeView::firstName(), "@") << "nothing was handed over";
}

// Each button leads to its page; the support button shares a text drawn afresh each time, and the community panel's
// share button opens the community page, not the share sheet.
TEST(AboutAndCommunity, EachButtonLeadsToItsPage)
{
    GivenLife(20);
    std::vector<std::string> opened;
    engine::SetLogSink([&](std::string_view line) {
        if (line.starts_with("Opening the page "))
            opened.emplace_back(line.substr(17));
    });
    AboutUsController().SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    EXPECT_FALSE(test::Shows("Version")) << "the screen has its buttons, not the game's version";
    std::set<std::string> shared;
    const engine::Random chances = SharedRandom();
    for (int tap = 0; tap < 12; ++tap) {
        ASSERT_TRUE(test::Tap("Support")) << tap;
        test::StepFrames();
        shared.insert(QGuiApplication::clipboard()->text().toStdString());
    }
    EXPECT_GT(shared.size(), 1u);
    EXPECT_EQ(engine::Random(chances).Next(), SharedRandom().Next()) << "the game's own chances are not drawn";
    for (const std::string& text : shared)
        EXPECT_TRUE(std::ranges::count(TextsDataFile::Data::ShareTexts, text) == 1) << text;
    ASSERT_TRUE(test::Tap("Terms") && test::Tap("Policy") && test::Tap("Close"));
    test::StepFrames();
    EXPECT_FALSE(test::Shows("Share the Game"));

    engine::Canvas::Spawn(CommunityView::ViewPrefabPath).Owner().Add<CommunityView>();
    test::StepSeconds(0.5f);
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(test::Tap("Instagram") && test::Tap("Twitter") && test::Tap("Reddit") && test::Tap("Share"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
    ASSERT_TRUE(test::Tap("Close"));
    engine::SetLogSink([](std::string_view) {});
    EXPECT_THAT(opened, testing::ElementsAre("Terms", "Privacy", "Instagram", "Twitter", "Reddit", "Reddit"));
}

// Straight up and away at an even pace; a long last frame shows the plane at its destination before it is parked.
TEST(AirplaneTakeOff, ClimbsForThreeSecondsAndIsParkedOutOfSight)
{
    engine::Object& plane = engine::Object::Create("Plane");
    plane.Add<AirplaneTakeOff>();
    test::StepSeconds(1.5f);
    EXPECT_TRUE(AirplaneTakeOff::_isPlaneFlying());
    EXPECT_NEAR(plane.Position().x, 2.5, 1e-4);
    EXPECT_NEAR(plane.Position().y, 0.75, 1e-4);
    EXPECT_NEAR(plane.Position().z, 0, 1e-4);

    test::StepSeconds(1.4f);
    engine::World::Step(0.5f);
    EXPECT_TRUE(plane.IsActive());
    EXPECT_NEAR(plane.Position().x, 5, 1e-4);
    EXPECT_NEAR(plane.Position().y, 1.5, 1e-4);
    EXPECT_TRUE(AirplaneTakeOff::_isPlaneFlying());

    test::StepFrames();
    EXPECT_FALSE(plane.IsActive());
    EXPECT_FALSE(AirplaneTakeOff::_isPlaneFlying());
    EXPECT_FLOAT_EQ(plane.LocalPosition().x, -3.21f);
    EXPECT_FLOAT_EQ(plane.LocalPosition().y, 0.37f);
    EXPECT_FLOAT_EQ(plane.LocalPosition().z, 2.21f);

    // Shown again, it stays where it was parked.
    plane.SetActive(true);
    test::StepSeconds(1);
    EXPECT_FLOAT_EQ(plane.LocalPosition().x, -3.21f);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
