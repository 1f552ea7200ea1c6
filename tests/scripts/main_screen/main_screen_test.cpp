/*
 * Plays the game through its own start, scenes and buttons and reads the outcome from widgets,
 * save files, the log and the current life. A test either takes a ready life from GivenLife or
 * goes through Restart and StartGame, then moves the game on with StepSeconds and StepFrames,
 * since routines and scene loads advance only as frames are stepped. Files that a start should
 * find are changed between Restart and StartGame. Globals, the popup queues, the log sink and the
 * window size are shared by the whole process, so tests set them first or put them back.
 */
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/save_store.h"
#include "engine/ui/inspector.h"
#include "scripts/acting/ui/actor_list_views.h"
#include "scripts/character/avatar/family_looks.h"
#include "scripts/character/avatar/photo_booth.h"
#include "scripts/character/character_service.h"
#include "scripts/character/life/life_data_service.h"
#include "scripts/character/records/pet_data.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/details_actions/actions_list/custom_actions_list.h"
#include "scripts/fame/celebrity/fame_celebs_list.h"
#include "scripts/foundation/choose_nation.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/image_service.h"
#include "scripts/foundation/settings_data_service.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/main_screen/death/before_death_chance.h"
#include "scripts/main_screen/death/continue_life_as_character_list.h"
#include "scripts/main_screen/death/death_view.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/main_screen/main_screen_controller.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/new_life/choose_starting_popups.h"
#include "scripts/main_screen/new_life/create_new_life_view.h"
#include "scripts/main_screen/new_life/new_life_menu.h"
#include "scripts/main_screen/panels/main_bottom_panel_ui.h"
#include "scripts/main_screen/panels/main_screen_alerts.h"
#include "scripts/main_screen/panels/main_stats_panel_ui.h"
#include "scripts/main_screen/panels/main_top_panel_ui.h"
#include "scripts/main_screen/quick_actions/favourites.h"
#include "scripts/main_screen/quick_actions/main_custom_actions_panel_ui.h"
#include "scripts/main_screen/records/custom_action_data.h"
#include "scripts/main_screen/records/main_screen_alerts_model.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/main_screen/theme/color_theme_switch_view.h"
#include "scripts/main_screen/travel_back_in_time_controller.h"
#include "scripts/main_screen/tutorial/tours.h"
#include "scripts/music/ui/musician_list_views.h"
#include "scripts/outlaw/prison_logic_service.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/popups/model/action_studio_model.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/model/question_data_model.h"
#include "scripts/popups/questions/json_questions_service.h"
#include "scripts/sports/match/unique_profession_sportsperson_processor_manager.h"
#include "scripts/sports/records/sport_team.h"
#include "scripts/stage/action_studio.h"
#include "tests/support/life.h"
#include "tests/support/people.h"
#include "tests/support/screens.h"

#include <chrono>
#include <cmath>
#include <fmt/format.h>
#include <functional>
#include <gmock/gmock.h>
#include <tuple>

namespace TOVRENNA_FILES::Scripts {
namespace {

using namespace test;
using namespace SharedConstants::SavedKeyString;
using engine::World;

// Asks the service anew at each call. A relaunch, a trip back in time or a new life can put
// another object in place of the current one, so a Ref taken before such a step may describe a
// life that is no longer played.
Ref<MainCharacter> Life()
{
    return CharacterService::GET_MainCharacterData();
}

// Instance() is used without a check, so the main screen must exist when this is called. A Widget
// kept from here belongs to the screen of that moment; after a scene load the tests look it up
// again.
Widget OnMainScreen(std::string_view name)
{
    return MainScreenView::Instance()->Find(name);
}

// Ends the run and starts the game again on the files it left, which is how the tests tell what
// was saved from what was merely in memory. The 4.2 seconds carry the start through to the main
// screen. Changes to a life that must survive this call need to have been saved before it.
void Relaunch()
{
    Restart();
    StartGame();
    StepSeconds(4.2f);
}

// A year whose popups are swept away unanswered.
void LiveQuietly()
{
    // The queue is emptied before the open popups are closed, because closing one asks for the
    // next in the queue and would bring it up. The second that follows lets the year's routines
    // finish, so a caller can press Live again straight away.
    MainScreenView::Instance()->LiveButtonClicked();
    QueuesDispatcher::ClearMainPopupQueue();
    GameManager::CloseAllPopups();
    StepSeconds(1);
}

// The broken text is written after Restart and before StartGame, so it is what the start finds in
// place of the life saved by GivenLife. The start then behaves as if there were no life and goes
// to the welcome scene, while the unreadable file is kept under its old name with .corrupt added,
// and the player sees a message with the word damaged.
TEST(MainScene, ADamagedSaveIsKeptAsideAndThePlayerIsToldAndWelcomed)
{
    GivenLife(20);
    Restart();
    engine::DataFolder::Write(MainCharacterKey, "{ not a life");
    StartGame();
    StepSeconds(0.5f);
    EXPECT_EQ(World::SceneName(), "View_CreateNewLife");
    EXPECT_TRUE(engine::DataFolder::Exists(std::string(MainCharacterKey) + ".corrupt"));
    EXPECT_TRUE(Shows("damaged"));
}

// However long a name in play, the main screen lays it out in time that grows no faster than the name: a name of
// 100,000 letters shows as quickly as ten of them would, give or take the letters themselves.
TEST(MainScene, ANameOfAnyLengthIsLaidOutAtOnce)
{
    GivenLife(20);
    CharacterService::GET_MainCharacterData()->CharacterPersonalData()->SetFirstName(std::string(100'000, 'm'));
    // Real time is measured here with a clock that cannot jump, not the simulated time of the
    // steps. UpdateUI puts the name on the screen and the two frames lay it out, so both belong
    // inside the measured span. The limit of one second is generous for work that grows with the
    // length of the name, and far too short for work that grows with its square at 100,000
    // letters.
    const auto began = std::chrono::steady_clock::now();
    MainScreenView::Instance()->UpdateUI();
    StepFrames(2);
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(1));
}

// A chosen theme colours the main screen's bars and labels at once; every other screen keeps the game's blue.
TEST(MainScene, AThemeColoursTheMainScreenAndLeavesTheOtherScreensBlue)
{
    GivenLife(20);
    ColorThemes::Choose(ColorType::Yellow);
    StepFrames(2);
    EXPECT_EQ(OnMainScreen("TabBar").GetText("color"), "#fffc00");
    // The panel between the middle and the bar takes the theme's colour as it stands, like the bar below it.
    EXPECT_EQ(OnMainScreen("Shelf").GetText("color"), "#fffc00");
    // A sample canvas stands in for every other screen: it is spawned while yellow is chosen, so
    // its blue button shows that the theme did not reach it.
    engine::Canvas& other = engine::Canvas::Spawn("Kit/Samples/Parts");
    StepFrames(2);
    EXPECT_EQ(other.Find("Buy").GetText("tint"), "#5179f3");
    // The default goes back so that yellow is not left chosen for whatever runs next. The checks
    // above are EXPECTs, which do not leave the function, so this line is reached even when one of
    // them fails.
    ColorThemes::Choose(ColorType::DefaultBlue);
}

TEST(MainScene, AFirstLaunchOffersACustomLifeAndLogsTheChoice)
{
    Restart();
    StartGame();
    StepSeconds(3);
    ASSERT_EQ(World::SceneName(), "View_CreateNewLife");
    bool isLogged = false;
    // The whole line must match, not a part of it, and |= keeps the hit when other lines are
    // logged after it.
    engine::SetLogSink([&](std::string_view line) { isLogged |= line == "StartNewCustomLifeBtnClicked"; });
    ASSERT_TRUE(Tap("CustomLife"));
    engine::SetLogSink([](std::string_view) {});
    EXPECT_TRUE(isLogged);
}

// Only the start button waits for the welcome to be written; a custom life can be chosen from the first moment.
TEST(MainScene, TheWelcomeHoldsBackTheStartButtonAlone)
{
    Restart();
    StartGame();
    StepSeconds(0.5f);
    ASSERT_EQ(World::SceneName(), "View_CreateNewLife");
    const auto* welcome = World::Find<CreateNewLifeView>();
    ASSERT_TRUE(welcome);
    // Half a second in, the two buttons must differ; at 3.5 seconds in all they must both show.
    // Checking the custom button at both moments rules out that the whole row merely appears late.
    EXPECT_FALSE(welcome->startLifeBtn.IsVisible());
    EXPECT_TRUE(welcome->startCustomLifeBtn.IsVisible());
    StepSeconds(3);
    EXPECT_TRUE(welcome->startLifeBtn.IsVisible());
    EXPECT_TRUE(welcome->startCustomLifeBtn.IsVisible());
}

// Back from the look editor on the first launch there is no life yet: the form reopens over the welcome, with what
// was typed before, and no death screen.
TEST(MainScene, ComingBackFromTheLookEditorBeforeAnyLifeReopensTheForm)
{
    Restart();
    StartGame();
    StepSeconds(0.5f);
    ASSERT_EQ(World::SceneName(), "View_CreateNewLife");
    // These globals are what the look editor's way back leaves behind: the flag says where to
    // return to and the CUSTOMLIFE values carry what had been typed. They are set by hand because
    // the editor itself is not opened here. The scene is then loaded again, since it is on
    // entering that the flag is read, and it must be down afterwards or the next entry would open
    // the form once more.
    Globals().IS_COMING_BACK_FROM_CUSTOM_CHARACTER_TO_CUSTOM_NEW_LIFE = true;
    Globals().CUSTOMLIFE_FIRSTNAME = "Wren";
    Globals().CUSTOMLIFE_LASTNAME = "Halloway";
    Globals().CUSTOMLIFE_GENDERTYPE = GenderType::Female;
    World::LoadScene("View_CreateNewLife");
    StepFrames(3);
    EXPECT_TRUE(World::FindAll<DeathView>().empty());
    ASSERT_TRUE(World::Find<NewLifeMenuView>());
    EXPECT_EQ(World::Find<NewLifeMenuView>()->Find("FirstName").TypedText(), "Wren");
    EXPECT_FALSE(Globals().IS_COMING_BACK_FROM_CUSTOM_CHARACTER_TO_CUSTOM_NEW_LIFE);
}

// A life asked for from a menu waits in the new-life scene's hand-over, which outlives the scene load, and starts at
// once with exactly what was chosen. Before anyone writes it, its names are a single at sign.
TEST(MainScene, TheLifeAskedForIsHandedOverToTheNewLifeScene)
{
    NationalityDataService nationalities;
    Restart();
    // The hand-over is static, so these checks have to come after Restart and before any life is
    // asked for. Once ShowAndCreateNewLifeView has run, the same functions return the chosen
    // values.
    EXPECT_EQ(CreateNewLifeView::firstName(), "@");
    EXPECT_EQ(CreateNewLifeView::lastName(), "@");
    EXPECT_EQ(CreateNewLifeView::genderType(), GenderType::Male);
    EXPECT_FALSE(CreateNewLifeView::isCustomLife());
    EXPECT_FALSE(CreateNewLifeView::chooseNation());
    EXPECT_FALSE(CreateNewLifeView::DoesStartRich());

    GivenLife(30);
    const Ref<ChooseNation> birthplace = nationalities.ChoiceOf(nationalities.GetCountryData(CountryCodeType::JP));
    LifeDataService().ShowAndCreateNewLifeView("Ilse", "Marrowby", GenderType::Female, birthplace, true, true);
    StepFrames(3);
    ASSERT_EQ(World::SceneName(), "View_CreateNewLife");
    // Three frames are enough to load the scene and make the life, but the scene stays up with its
    // message and without the start button. The checks of the life below therefore run while the
    // welcome scene is still shown, and the main scene is expected only after another 3.5 seconds.
    EXPECT_EQ(World::Find<CreateNewLifeView>()->MessageText.Text(), "Creating new life...");
    EXPECT_FALSE(World::Find<CreateNewLifeView>()->startLifeBtn.IsVisible());
    EXPECT_EQ(CreateNewLifeView::firstName(), "Ilse");
    EXPECT_EQ(CreateNewLifeView::chooseNation(), birthplace);

    const Ref<MainCharacter> life = CharacterService::GET_MainCharacterData();
    EXPECT_EQ(life->FirstName(), "Ilse");
    EXPECT_EQ(life->LastName(), "Marrowby");
    EXPECT_EQ(life->Gender(), GenderType::Female);
    EXPECT_EQ(life->CharacterCountryData()->CountryCode(), CountryCodeType::JP);
    // A rich start is recognised by its size: the balance must reach at least RichStartGift, since
    // a life may also have money of its own. The test of the three candidates uses the same
    // constant the other way round and expects less.
    EXPECT_GE(life->CharacterFinancesData()->BankBalance(), LifeDataService::RichStartGift);
    StepSeconds(3.5f);
    EXPECT_EQ(World::SceneName(), "View_Main");
}

// A first life taken from one of the three candidates is that candidate: names, sex, country and city, not rich, and a
// nation's entry of its own made from the candidate's country record rather than the shared table's.
TEST(MainScene, AFirstLifeChosenOutOfThreeIsTheCandidateTicked)
{
    Restart();
    StartGame();
    StepSeconds(3);
    ASSERT_EQ(World::SceneName(), "View_CreateNewLife");
    CreateStartingCharactersToChoose starting;
    starting.GenerateStartingCharacters(GenderType::Female);
    // The second candidate is the one tapped below as Candidate2, and the checks expect GB as the
    // country. Holding the Ref keeps the candidate alive after the popup has gone, so the new life
    // can be compared with it field by field.
    const Ref<TovrennaCharacter> briton = starting.CharacterTwo;
    ChooseStartingCharacterPopupController(GenderType::Female).SetupControllerAndSpawnView(starting);
    StepSeconds(0.5f);
    ASSERT_TRUE(Tap("Candidate2"));
    ASSERT_TRUE(Tap("StartLife"));

    const Ref<ChooseNation> nation = CreateNewLifeView::chooseNation();
    ASSERT_TRUE(nation && nation->NationalityData());
    const CharacterCountryData& place = *briton->CharacterCountryData();
    EXPECT_EQ(nation->Country(), place.Country());
    EXPECT_EQ(nation->City(), place.City());
    EXPECT_EQ(nation->FlagIconImg(), "");
    const JsonModel::NationalityData& handed = *nation->NationalityData();
    // Two Refs are compared here, so the question is whether they are the same object, not whether
    // their contents differ. The entry handed over must be one of its own; the lines after this
    // show that its values still come from the candidate's country record.
    EXPECT_NE(nation->NationalityData(), NationalityDataService().NationOf(CountryCodeType::GB));
    EXPECT_EQ(handed.countryCode, "GB");
    EXPECT_EQ(handed.currencySymbol, place.Currency());
    EXPECT_EQ(handed.flagIcon, place.Flag());
    EXPECT_EQ(handed.incomeTax, place.IncomeTax());
    EXPECT_EQ(handed.minLegalDrivingAge, place.MinimumLegalDrivingAge());
    EXPECT_EQ(handed.isFreeHealthcare, place.IsFreeHealthcareString());
    EXPECT_FALSE(CreateNewLifeView::DoesStartRich());

    const Ref<MainCharacter> life = CharacterService::GET_MainCharacterData();
    EXPECT_EQ(life->FirstName(), briton->FirstName());
    EXPECT_EQ(life->LastName(), briton->LastName());
    EXPECT_EQ(life->Gender(), GenderType::Female);
    EXPECT_EQ(life->CharacterCountryData()->CountryCode(), CountryCodeType::GB);
    EXPECT_EQ(life->CharacterCountryData()->City(), place.City());
    EXPECT_LT(life->CharacterFinancesData()->BankBalance(), LifeDataService::RichStartGift);
}

// A candidate whose portrait has not been taken yet keeps the picture the popup was drawn with: no stand-in is put in
// its place, and none comes later.
TEST(MainScene, ACandidateWithoutAPortraitKeepsThePopupsOwnPicture)
{
    Restart();
    StartGame();
    StepSeconds(3);
    CreateStartingCharactersToChoose starting;
    starting.GenerateStartingCharacters(GenderType::Male);
    ChooseStartingCharacterPopupController(GenderType::Male).SetupControllerAndSpawnView(starting);
    StepSeconds(0.5f);
    test::Shot("starting_characters");
    const auto row = engine::Inspector::FindByName("Candidate1");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->widget.Find("Portrait").GetText("icon"), "emoji:👤");

    // The ticked candidate alone is green and shows its tick; a tap moves both to another.
    const auto looks = [] {
        // Gives one string for each row, its tint followed by the word ticked if the mark is
        // visible, so that one comparison covers colour and tick together. A row that cannot be
        // found yields the word missing and fails the comparison instead of crashing on an empty
        // result. The controls are looked up anew at each call, which is why the same lambda
        // serves before and after the tap.
        std::vector<std::string> seen;
        for (const char* name : {"Candidate1", "Candidate2", "Candidate3"}) {
            const auto candidate = engine::Inspector::FindByName(name);
            seen.push_back(candidate ? candidate->widget.GetText("tint") +
                                           (candidate->widget.Find("Tick").IsVisible() ? " ticked" : "")
                                     : "missing");
        }
        return seen;
    };
    EXPECT_THAT(looks(), testing::ElementsAre("#189e58 ticked", "#b0b0b5", "#b0b0b5"));
    ASSERT_TRUE(Tap("Candidate3"));
    EXPECT_THAT(looks(), testing::ElementsAre("#b0b0b5", "#b0b0b5", "#189e58 ticked"));
}

// The custom-life button is the scene's own and answers a tap whichever way the scene was entered, also while a life
// asked for from a menu is being made.
TEST(MainScene, TheCustomLifeButtonAnswersWhileALifeIsBeingMade)
{
    NationalityDataService nationalities;
    Restart();
    GivenLife(30);
    const Ref<ChooseNation> birthplace = nationalities.ChoiceOf(nationalities.GetCountryData(CountryCodeType::JP));
    // The last argument, the rich start, is false here, unlike in the hand-over test above; the
    // custom-life button must answer regardless. Three frames later the making of the life is
    // still announced on the screen, and that is the moment the tap has to fall into.
    LifeDataService().ShowAndCreateNewLifeView("Ilse", "Marrowby", GenderType::Female, birthplace, true, false);
    StepFrames(3);
    ASSERT_EQ(World::SceneName(), "View_CreateNewLife");
    ASSERT_EQ(World::Find<CreateNewLifeView>()->MessageText.Text(), "Creating new life...");
    bool isLogged = false;
    engine::SetLogSink([&](std::string_view line) { isLogged |= line == "StartNewCustomLifeBtnClicked"; });
    ASSERT_TRUE(Tap("CustomLife"));
    engine::SetLogSink([](std::string_view) {});
    EXPECT_TRUE(isLogged);
}

TEST(MainScene, ThePictureSharedFromTheCustomLifeFormShowsOnTheWelcomeScreen)
{
    Restart();
    StartGame();
    StepSeconds(3);
    ASSERT_EQ(World::SceneName(), "View_CreateNewLife");
    const auto* welcome = World::Find<CreateNewLifeView>();
    ASSERT_TRUE(welcome);
    // An empty icon first shows that the picture found later came from this share and was not
    // there from the start. The welcome view is held by pointer throughout, as the form opens over
    // it and the scene does not change.
    EXPECT_EQ(welcome->sharePictureHolder.GetText("icon"), "");
    ASSERT_TRUE(Tap("CustomLife"));
    StepFrames(2);
    ASSERT_TRUE(Tap("Share"));
    StepFrames(3);
    EXPECT_EQ(welcome->sharePictureHolder.GetText("icon"), ScreenshotManager::Instance().GetFullPath().string());
    ASSERT_TRUE(Tap("Close"));
    StepSeconds(1);
    Shot("welcome-shared-picture");
}

TEST(MainScene, TheWelcomeMusicStartsAMomentInAndPlaysUntilTheSceneIsLeft)
{
    Restart();
    StartGame();
    // Creeps up on the scene in steps of 0.05 seconds, for at most 100 of them or 5 seconds, so
    // that the test stands within one step of the scene's first moment. A single long step could
    // overshoot the short silence before the music, and the check that it is not yet playing would
    // fail.
    for (int frame = 0; frame < 100 && World::SceneName() != "View_CreateNewLife"; ++frame)
        StepSeconds(0.05f);
    ASSERT_EQ(World::SceneName(), "View_CreateNewLife");
    // Searches by name at each call and gives null when the object is absent, so no pointer is
    // kept across the steps.
    const auto music = [] {
        engine::Object* holder = World::FindByName("StartGameSound");
        return holder ? holder->Get<engine::AudioSource>() : nullptr;
    };
    ASSERT_TRUE(music());
    EXPECT_FALSE(music()->IsPlaying());
    StepSeconds(0.35f);
    EXPECT_TRUE(music()->IsPlaying());
    StepSeconds(20);
    EXPECT_TRUE(music()->IsPlaying());

    // A Handle turns false once its object is destroyed, whereas a plain pointer could not be
    // asked. It is taken before the scene is left, and its being false afterwards shows that the
    // holder of the sound went with the scene.
    const engine::Handle<engine::Object> holder(music()->Owner());
    World::LoadScene(SharedConstants::SceneNames::ViewMainScene);
    StepFrames(2);
    EXPECT_FALSE(holder);
}

TEST(MainScene, OnlyAPlayerOfAnOlderVersionIsAskedToStartAgain)
{
    GivenLife(20);
    Relaunch();
    EXPECT_FALSE(Shows("Update v3.0"));

    // The marker file is the whole difference between the two halves: with it a relaunch says
    // nothing, without it the player is taken for one of an older version. It must be removed
    // while the life remains, because it is a saved life without the marker that brings the
    // message. After Ok the marker exists again, so the question is not repeated.
    std::filesystem::remove(engine::DataFolder::PathOf(HasSeenNewUpdateMessageToRestart));
    Relaunch();
    ASSERT_TRUE(Shows("Update v3.0"));
    ASSERT_TRUE(TapText("Ok"));
    StepFrames(2);
    EXPECT_EQ(World::SceneName(), "View_CreateNewLife");
    EXPECT_TRUE(engine::SaveStore::Exists(HasSeenNewUpdateMessageToRestart));
}

// The fiction notice shows whole for 3 s of real time, then the whole overlay fades out over a second, its ground
// with its words, and is gone; it comes once a run.
TEST(MainScene, TheDisclaimerFadesAsAWholeOncePerRun)
{
    GivenLife(20);
    // The flag means that this run has already shown the notice, so it is lowered before the scene
    // is loaded. Loading the scene a second time at the end without lowering it shows that once is
    // enough.
    Globals().HAS_HIDDEN_DISCLAIMER = false;
    World::LoadScene("View_Main");
    StepFrames(2);
    const Widget story = OnMainScreen("Story");
    ASSERT_TRUE(story.Has("Disclaimer"));
    EXPECT_FLOAT_EQ(story.Find("Disclaimer").GetNumber("opacity"), 1);
    // The fade runs from 3 to 4 seconds. At about 3.5 it should stand near one half, and the
    // tolerance of 0.1 allows for the frames already stepped; the further 0.7 seconds lead to
    // about 4.2, past the end, where the widget itself must be gone and not just transparent.
    StepSeconds(3.5f);
    ASSERT_TRUE(story.Has("Disclaimer"));
    EXPECT_NEAR(story.Find("Disclaimer").GetNumber("opacity"), 0.5, 0.1);
    StepSeconds(0.7f);
    EXPECT_FALSE(story.Has("Disclaimer"));

    World::LoadScene("View_Main");
    StepFrames(2);
    EXPECT_FALSE(OnMainScreen("Story").Has("Disclaimer"));
}

TEST(MainScene, ComingBackFromTheLookEditorOpensOneDeathScreen)
{
    // Two reasons to act meet in one scene load: the life has ended, and the flag says that the
    // player is coming back from the look editor. Each could open a death screen, so the count
    // must be exactly one. The death is saved first so that the file agrees with the life in
    // memory.
    GivenLife(70)->CharacterPersonalData()->SetIsAlive(false);
    CharacterService().SaveMainCharacterDataToFile();
    Globals().IS_COMING_BACK_FROM_CUSTOM_CHARACTER_TO_CUSTOM_NEW_LIFE = true;
    World::LoadScene("View_Main");
    StepFrames(3);
    EXPECT_EQ(World::FindAll<DeathView>().size(), 1u);
    EXPECT_FALSE(Globals().IS_COMING_BACK_FROM_CUSTOM_CHARACTER_TO_CUSTOM_NEW_LIFE);
}

TEST(MainScene, TheStoredShadowsSettingIsAppliedAtStart)
{
    GivenLife(20);
    // Both values are tried, because one of them is the default and would pass even if the stored
    // setting were not read at start.
    for (const bool on : {true, false}) {
        SettingsDataService().ToggleShadowsInWholeProject(on);
        Relaunch();
        EXPECT_EQ(engine::Light::ShadowsEnabled(), on);
    }
}

// Settings whose file is lost or set aside as damaged are a first launch's again at the next start, under a saved life
// as without one: the popups' scenes stand on the stage, with sound and haptics on.
TEST(MainScene, LostOrDamagedSettingsStartAgainAsOnTheFirstLaunch)
{
    // Each entry is a way to lose the settings, run between Restart and StartGame. A file that is
    // gone and a file that cannot be read must lead to the same defaults; they differ only in the
    // copy set aside.
    const std::pair<const char*, std::function<void()>> losses[] = {
        {"deleted", [] { std::filesystem::remove(engine::DataFolder::PathOf("preferences")); }},
        {"damaged", [] { engine::DataFolder::Write("preferences", "{ not settings"); }},
    };
    for (const auto& [loss, lose] : losses) {
        GivenLife(20);
        // Every setting is first turned to the opposite of what a first launch has, shadows on and
        // the others off. Without that, the checks after the start could not tell restored
        // defaults from values that had simply survived.
        SettingsDataService().ToggleHaptics(false);
        SettingsDataService().ToggleMuteSounds(false);
        SettingsDataService().ToggleCutsceneAnimations(false);
        SettingsDataService().ToggleCustomActionsPanel(false);
        SettingsDataService().ToggleShadowsInWholeProject(true);
        Restart();
        lose();
        StartGame();
        StepSeconds(4.2f);
        ASSERT_EQ(World::SceneName(), "View_Main") << loss;
        EXPECT_TRUE(SettingsDataService().GetStatus_Haptics()) << loss;
        EXPECT_TRUE(SettingsDataService().GetStatus_Sounds()) << loss;
        EXPECT_EQ(engine::Audio::MasterVolume(), 1) << loss;
        EXPECT_TRUE(SettingsDataService().GetStatus_CutsceneAnimations()) << loss;
        EXPECT_TRUE(SettingsDataService().GetStatus_CustomActionsPanel()) << loss;
        EXPECT_FALSE(SettingsDataService().GetStatus_Shadows()) << loss;
        // A copy is kept only where there was something to keep: the damaged file leaves one and
        // the deleted file does not. The comparison covers both cases in one line.
        EXPECT_EQ(engine::DataFolder::Exists("preferences.corrupt"), std::string_view(loss) == "damaged");

        // The start may have put popups of its own on the screen or in the queue. They are cleared
        // so that the one made below is the one that takes the stage.
        GameManager::CloseAllPopups();
        QueuesDispatcher::ClearMainPopupQueue();
        PopupContent content{
            .scene = ActivityInteractionSceneType::PoliceArrest, .title = "Scene", .text = "Hands up."};
        content.scenario = StageScenarios::InteractionPoliceArrest;
        MainPopup::Create(content, {{"Go on"}})->Show();
        StepSeconds(0.5f);
        ASSERT_TRUE(ActionStudio::Instance()) << loss;
        EXPECT_TRUE(ActionStudio::Instance()->IsShowingScene()) << loss;
        // A setting changed after the start holds for the rest of the run.
        SettingsDataService().ToggleHaptics(false);
        // This call must find nothing lost now, since the start has already restored the settings.
        // If it put the defaults in again, haptics would be back on and the change made by the
        // player during the run would be undone.
        SettingsDataService().RestoreFirstLaunchDefaultsIfLost();
        EXPECT_FALSE(SettingsDataService().GetStatus_Haptics()) << loss;
    }
}

TEST(MainScene, WaitingPopupsOfEitherKindFollowOneAnother)
{
    GivenLife(20);
    QueuesDispatcher::EnqueueSupportPopupQueue(SupportPopup::Create({.title = "First", .text = "A notice."}));
    QueuesDispatcher::EnqueueMainPopupQueue(
        MainPopup::Create({.title = "Second", .text = "Well?"}, {{.label = "Fine"}}));
    QueuesDispatcher::EnqueueMainPopupQueue(MainPopup::Create({.title = "Third", .text = "And?"}, {{.label = "Done"}}));
    World::LoadScene("View_Main");
    // Each round waits 1.2 seconds for the next popup, checks that it stands alone and answers it,
    // which is what lets the following one come. The first is a support popup, closed by Ok, and
    // the other two are main popups, closed by their first answer. After the third, Live must be
    // enabled again, so the queue has given the screen back.
    for (const auto& [title, button] : {std::pair{"First", "Ok"}, {"Second", "Answer0"}, {"Third", "Answer0"}}) {
        StepSeconds(1.2f);
        ASSERT_TRUE(Shows(title));
        EXPECT_EQ(GameManager::GetActivePopupsDisplayed().size(), 1u);
        ASSERT_TRUE(Tap(button));
    }
    StepSeconds(1.2f);
    EXPECT_FALSE(GameManager::HasActivePopupsDisplayed());
    EXPECT_TRUE(OnMainScreen("Live").IsEnabled());
}

// A popup closing on the main screen and the screen itself may both ask for the next one in the same moment, as at
// a season's end; the waiting popups still come one at a time and in their order.
TEST(MainScene, TwoAsksForTheNextPopupShowOnlyTheFirstOfTheQueue)
{
    GivenLife(20);
    World::LoadScene("View_Main");
    StepSeconds(1.2f);
    for (const char* title : {"Results", "Renewal", "Star"})
        QueuesDispatcher::EnqueueMainPopupQueue(MainPopup::Create({.title = title, .text = "."}, {{.label = "Ok"}}));
    // The calls come with no frame between them, so the second is made before anything of the
    // first can have been stepped. If each took a popup off the queue, two would stand on the
    // screen at once and the count of one below would fail. Going through all three titles also
    // shows that the second call lost none of them.
    MainScreenView::CheckIfNeedToShowAnotherPopup(true);
    MainScreenView::CheckIfNeedToShowAnotherPopup(true);
    for (const char* title : {"Results", "Renewal", "Star"}) {
        StepSeconds(1.2f);
        ASSERT_TRUE(Shows(title));
        EXPECT_EQ(GameManager::GetActivePopupsDisplayed().size(), 1u) << title;
        ASSERT_TRUE(Tap("Answer0"));
    }
}

// A man of 20 on the main screen, who has just pressed Start Game on a hockey match's popup: its live score is on.
void StartALiveScore()
{
    GivenLife(20);
    World::LoadScene("View_Main");
    StepSeconds(1.2f);
    // The manager is added to an object of the world, so it outlives this function. The action
    // below holds a reference to it and runs when the button is tapped, which is also why that
    // reference is not to a local.
    auto& manager = engine::Object::Create("Sports").Add<UniqueProfessionSportspersonProcessorManager>();
    const auto team = [](std::string name) {
        auto row = New<SportSeasonRow>(name, 70, 0.1f, "Boston", "United States of America",
                                       "Icons/Interactions/icon_interaction_sportsperson_soccer", "#1f6fb2", "#ffffff");
        return New<SportTeam>(name, SportspersonSportType::Hockey, SportspersonSportLeagueType::ProAmericanHockeyLeague,
                              "Boston", "United States of America",
                              "Icons/Interactions/icon_interaction_sportsperson_soccer", 1, row);
    };
    manager.LoadSportTeams(team("Harbor Gulls"), team("Mill Town Rovers"), false);
    // Runs when Start Game is tapped, at which time the popup is on the screen and can be found.
    // It hands the routine of the match to the popup, which hosts the score from then on.
    const Action host = [&manager] {
        World::Find<MainPopupView>()->HostSportsMatch(manager.SimulateMatch(SportspersonSportType::Hockey));
    };
    MainPopup::Create(
        {.scene = ActivityInteractionSceneType::InteractiveScenarioSportspersonGameSimulation, .title = "Hockey Game"},
        {{.label = "Start Game", .run = host}})
        ->Show();
    StepSeconds(0.5f);
    ASSERT_TRUE(Tap("Answer0"));
}

// A match played as a live score holds back a popup that waits, such as an inheritance of the same year, until
// the match is over.
TEST(MainScene, AWaitingPopupNeverOpensOverTheLiveScore)
{
    StartALiveScore();
    QueuesDispatcher::EnqueueSupportPopupQueue(SupportPopup::Create({.title = "Inheritance", .text = "."}));
    MainScreenView::CheckIfNeedToShowAnotherPopup(true);
    // Four seconds in, the match must still be hosted and the notice hidden, although it was asked
    // for directly. The next 14 seconds bring the total to 18, by which time the match has ended
    // and the waiting notice has come without a further request.
    StepSeconds(4);
    ASSERT_TRUE(World::Find<MainPopupView>());
    EXPECT_TRUE(World::Find<MainPopupView>()->IsHostingSportsMatch());
    EXPECT_FALSE(Shows("Inheritance"));
    StepSeconds(14);
    EXPECT_TRUE(Shows("Inheritance"));
}

// A portrait takes a frame of its own, so one asked for during the live score is taken after the match, never during
// it.
TEST(MainSceneOnDisplay, APortraitWaitsForTheLiveScoreToEnd)
{
    if (!engine::Camera::CanDraw())
        GTEST_SKIP() << "needs a display";
    StartALiveScore();
    const auto friendOf = RelationAged(30, RelationshipType::Friend);
    const auto portrait = ImageService::PortraitPath(friendOf->IdentityString());
    // Any picture left from before is removed, so that the file's existence can mean only one
    // thing: a portrait taken after the request below.
    std::filesystem::remove(portrait);
    CharacterAvatarGeneratorPhotoBoothService::Instance().TakePortraitSoon(friendOf);
    StepSeconds(4);
    // File writes may still be pending, so they are flushed before the disk is looked at. Here
    // that makes the absence of the file count: the portrait has not been taken, as opposed to
    // taken and not yet written.
    engine::DataFolder::Flush();
    ASSERT_TRUE(World::Find<MainPopupView>()->IsHostingSportsMatch());
    EXPECT_FALSE(std::filesystem::exists(portrait));
    StepSeconds(14);
    engine::DataFolder::Flush();
    EXPECT_TRUE(std::filesystem::exists(portrait));
}

// An answer that asks a question of its own, such as which school a child goes to, holds the next popup back.
TEST(MainScene, TheNextPopupWaitsForTheQuestionThatAnAnswerAsked)
{
    GivenLife(40);
    // The question is asked from within the answer's action, so it is on the screen by the time
    // the first popup closes. That closing is what would normally bring the offer; two seconds
    // later only the question may be seen, and the offer comes once the question has been
    // answered.
    const Action ask = [] { ConfirmDialogUI::Ask({.Title = "Which School", .Message = "Pick one."}); };
    QueuesDispatcher::EnqueueMainPopupQueue(
        MainPopup::Create({.title = "School", .text = "Zoe starts school."}, {{.label = "Choose", .run = ask}}));
    QueuesDispatcher::EnqueueMainPopupQueue(MainPopup::Create({.title = "Offer", .text = "A job?"}, {{.label = "No"}}));
    World::LoadScene("View_Main");
    StepSeconds(1.2f);
    ASSERT_TRUE(Tap("Answer0"));
    StepSeconds(2);
    EXPECT_TRUE(Shows("Which School"));
    EXPECT_FALSE(Shows("Offer"));
    ASSERT_TRUE(Tap("Positive"));
    StepSeconds(1.2f);
    EXPECT_FALSE(Shows("Which School"));
    EXPECT_TRUE(Shows("Offer"));
}

// Every control of the main screen, the wardrobe's hanger and the top bar's buttons among them, takes a finger of
// 44 points, at the smallest window too.
TEST(MainScene, EveryControlIsAFingerWide)
{
    GivenLife(30);
    for (const auto& [width, height] : {std::pair(390, 844), std::pair(360, 640)}) {
        engine::Inspector::Resize(width, height);
        test::StepFrames(2);
        for (const engine::Control& control : engine::Inspector::Controls())
            if (control.kind == engine::Control::Kind::Tap && control.IsUsable()) {
                EXPECT_GE(control.rect.width, 44) << control.name << " at " << width;
                EXPECT_GE(control.rect.height, 44) << control.name << " at " << width;
            }
    }
    // The window size belongs to the whole process, so the usual 390 by 844 is put back for the
    // tests that follow.
    engine::Inspector::Resize(390, 844);
}

// The age on the portrait's frame stays clear of the hanger's disc, 30 points in the middle of its finger-wide target.
TEST(MainScene, TheHangerCoversNoPartOfTheAge)
{
    // Ages of two and three digits are tried because the badge grows with its text, and 100 is the
    // wider of the two.
    for (const int age : {22, 100}) {
        GivenLife(age);
        for (const auto& [width, height] : {std::pair(390, 844), std::pair(360, 640)}) {
            engine::Inspector::Resize(width, height);
            test::StepFrames(2);
            const engine::ScreenRect badge = OnMainScreen("AgeBadge").Rect();
            const engine::ScreenRect hanger = OnMainScreen("Wardrobe").Rect();
            ASSERT_GT(badge.width, 0);
            // The disc is centred in its target, so the free margin on each side is half the
            // difference of the widths. For a target 44 wide that is (44 - 30) / 2 = 7, and the
            // badge may reach up to 7 points into the target without touching the disc.
            EXPECT_LE(badge.x + badge.width, hanger.x + (hanger.width - 30) / 2) << "age " << age << " at " << width;
        }
    }
    engine::Inspector::Resize(390, 844);
}

// The two entries that only a developer would call: the life's counts in the log, and a chosen question on screen.
TEST(MainScene, TheDebugEntriesLogTheLifeAndShowTheChosenQuestion)
{
    GivenLife(25);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    MainScreenController::ShowDataForDebugging();
    // The sink refers to the local vector, so it is replaced by an empty one before the vector
    // goes out of scope and before the checks read it.
    engine::SetLogSink([](std::string_view) {});
    EXPECT_THAT(lines, testing::Contains(testing::StartsWith("Actions done: ")));
    EXPECT_THAT(lines, testing::Contains(testing::StartsWith("Health: ")));
    EXPECT_THAT(lines, testing::Contains(testing::StartsWith("Ambition: ")));

    using enum QuestionsServiceType;
    const auto questions = JsonQuestionsService().LoadQuestionsDataFromJSON(AP_7_EarlyAdulthoodQuestionsData,
                                                                            QuestionsJSONType::AgePeriods);
    // Picks a question that needs neither a particular person nor a precondition, so a bare life
    // of 25 can be asked it. One with such a need might not appear, and the test would then fail
    // for a reason that has nothing to do with the debug entry. The distance from the start of the
    // list gives its place: the first question is at distance 0 and is asked for as number 1.
    const auto plain = std::ranges::find_if(questions, [](const Ref<QuestionDataModel>& question) {
        return question->interactionCharacterTypeNeeded().empty() && question->preconditionsRequired().empty();
    });
    ASSERT_NE(plain, questions.end());
    QueuesDispatcher::ClearMainPopupQueue();
    // Questions are numbered from one.
    MainScreenView::LoadAndShowSpecificQuestionPopupDebug(static_cast<int>(plain - questions.begin()) + 1,
                                                          AP_7_EarlyAdulthoodQuestionsData,
                                                          QuestionsJSONType::AgePeriods);
    StepSeconds(0.5f);
    EXPECT_TRUE(Shows((*plain)->title()));
}

TEST(YearLoop, AYearIsSavedAndTheOneBeforeKept)
{
    GivenLife(18);
    ASSERT_TRUE(Tap("Live"));
    EXPECT_FALSE(OnMainScreen("Live").IsEnabled());
    EXPECT_EQ(OnMainScreen("Age").Text(), "19");
    EXPECT_TRUE(CharacterPreconditionService().CheckIfHasPrecondition(Life(), PreconditionRequiredType::Cond_beAdult));
    // The save is put off by a number of frames after the tap, so the files are read only once
    // those have been stepped. Before that, the age of 19 is to be found on the screen and in
    // memory. The second file then holds the life as it was at 18, which is what a trip back in
    // time starts from.
    StepFrames(CharacterService::FramesBeforeSave);
    EXPECT_EQ(engine::SaveStore::Load<Ref<MainCharacter>>(MainCharacterKey)->Age(), 19);
    EXPECT_EQ(engine::SaveStore::Load<Ref<MainCharacter>>(MainCharacterPreviousYearKey)->Age(), 18);
}

TEST(YearLoop, ADeathEndsTheYearWithoutAQuestionAndCanBeUndone)
{
    // The age is raised to 150 directly, which makes the next year end in death; the file is
    // written as well so that it agrees with the life in memory.
    GivenLife(60)->CharacterPersonalData()->SetAge(150);
    CharacterService().SaveMainCharacterDataToFile();
    ASSERT_TRUE(Tap("Live"));
    StepSeconds(2);
    EXPECT_FALSE(Life()->IsAlive());
    EXPECT_FALSE(GameManager::HasActivePopupsDisplayed());
    // The fame record is still null after the tap. The year's hooks would have made one, so its
    // absence shows that the year stopped at the death and did not run on to its end.
    EXPECT_FALSE(Life()->CharacterFameData()) << "the year's hooks ran";

    // Reads the lives in progress afresh from the service and compares identities, since the life
    // read from the list and the current one may be separate objects. It is asked once after the
    // death and once after the undoing.
    const auto isListed = [] {
        const auto lives = CharacterService().FetchUsers()->MainCharacters();
        return std::ranges::any_of(lives,
                                   [](const auto& life) { return life->IdentityString() == Life()->IdentityString(); });
    };
    StepFrames();
    EXPECT_FALSE(isListed()) << "a death takes the life from the lives in progress";

    ASSERT_TRUE(Tap("UndoDeath"));
    StepSeconds(5);
    EXPECT_TRUE(Life()->IsAlive());
    EXPECT_EQ(OnMainScreen("Age").Text(), "150");
    EXPECT_FALSE(World::Find<DeathView>());
    EXPECT_TRUE(isListed()) << "and undoing it brings the life back among them";
}

TEST(YearLoop, OnlyTheFourthAndFifthBirthdaysAreLogged)
{
    GivenLife(3);
    std::vector<std::string> checks;
    // Keeps only three kinds of line: the age checks, the birthdays and the setups of a view. The
    // year logs much else, which would make the exact comparison below impossible.
    engine::SetLogSink([&](std::string_view line) {
        if (line.find("Checked if character is") != line.npos || line.find("AGED") != line.npos ||
            (line.starts_with("Setup") && line.ends_with("View")))
            checks.emplace_back(line);
    });
    for (int year = 0; year < 3; ++year)
        LiveQuietly();
    engine::SetLogSink([](std::string_view) {});
    // Three years from the age of 3 pass through 4, 5 and 6, and the third leaves no line. The set
    // is compared without regard to order, because the lines of one year may come in any sequence;
    // the check after it pins the one order that counts, the check for 4 before the check for 5.
    EXPECT_THAT(checks, testing::UnorderedElementsAre("AGE_4_TUTORIAL: Checked if character is 4",
                                                      "AGE_4_TUTORIAL: Character AGED 4 YEARS", "SetupFourYearOldView",
                                                      "Checked if character is 5", "Character AGED 5 YEARS",
                                                      "SetupNormalView"));
    EXPECT_LT(std::ranges::find(checks, "AGE_4_TUTORIAL: Checked if character is 4"),
              std::ranges::find(checks, "Checked if character is 5"));
}

TEST(YearLoop, SportClubsEndAfterTwentyOne)
{
    // Two years are lived from 20. At 21 the club membership must still stand and at 22 it must be
    // gone, so the limit is tested from both sides.
    GivenLife(20)->SetHasSignedUpToSportClubHockey(true);
    LiveQuietly();
    EXPECT_TRUE(Life()->HasSignedUpToSportClubHockey());
    LiveQuietly();
    EXPECT_FALSE(Life()->HasSignedUpToSportClubHockey());
}

// A second freeze started while one runs does not hold the buttons past the end of the first.
TEST(YearLoop, TheFirstFreezeToEndGivesTheButtonsBack)
{
    GivenLife(18);
    ASSERT_TRUE(Tap("Live"));
    StepSeconds(0.3f);
    // The second freeze starts 0.3 seconds after the first. Half a second later, 0.8 seconds after
    // the tap, the first has run out while the second has been going for only 0.5, and the buttons
    // must already answer.
    MainScreenView::Instance()->StartRoutine(MainBottomPanelUI::Instance()->CoroutineFreezeForQuickSomeButtons());
    EXPECT_FALSE(OnMainScreen("Live").IsEnabled());
    StepSeconds(0.5f);
    EXPECT_TRUE(OnMainScreen("Live").IsEnabled());
    EXPECT_TRUE(OnMainScreen("Relationships").IsEnabled());
}

TEST(YearLoop, APrisonerServesTheTermOnTheMainScreen)
{
    // The first year is spent inside and shows what the main screen takes away: relationships are
    // closed, the quick action is hidden and the occupation tab reads Prison. The second year ends
    // the term, and the same widgets are asked again to show that each of them came back.
    PrisonLogicService().PutCharacterInPrison(GivenLife(30), {New<Crime>(CrimeType(), 1, false)}, true);
    LiveQuietly();
    Shot("main_prison");
    EXPECT_EQ(OnMainScreen("Occupation").Text(), "Prison");
    EXPECT_FALSE(OnMainScreen("Relationships").IsEnabled());
    EXPECT_FALSE(OnMainScreen("QuickActionOne").IsVisible());
    // The closed tabs take the cell's grey, label and all.
    for (const char* tab : {"Actions", "Character", "Relationships"})
        EXPECT_EQ(OnMainScreen(tab).Find("TabText").GetText("color"), "#3c3c3c") << tab;
    LiveQuietly();
    EXPECT_EQ(OnMainScreen("Occupation").Text(), "Occupation");
    EXPECT_TRUE(OnMainScreen("Actions").IsEnabled() && OnMainScreen("Relationships").IsEnabled());
    EXPECT_TRUE(OnMainScreen("QuickActionOne").IsVisible());
}

TEST(TravelBack, UndoesOneYearAndDropsItsPopups)
{
    GivenLife(40);
    LiveQuietly();
    GameManager::CloseAllPopups();
    StepFrames(2);
    ASSERT_EQ(Life()->Age(), 41);
    // Queued after the year was lived and before the trip back, so it belongs to the year that is
    // undone. It must not appear afterwards, even with the five seconds given below for the
    // return.
    QueuesDispatcher::EnqueueMainPopupQueue(MainPopup::Create({.title = "Left Behind", .text = "Of the undone year."}));
    ASSERT_TRUE(OnMainScreen("TravelBack").IsVisible());

    bool isLogged = false;
    engine::SetLogSink([&](std::string_view line) { isLogged |= line == "TravelBackInTimeBtnClicked"; });
    ASSERT_TRUE(Tap("TravelBack"));
    engine::SetLogSink([](std::string_view) {});
    EXPECT_TRUE(isLogged);
    StepSeconds(0.3f);
    EXPECT_TRUE(Shows("travel back 1 year, to when you were 40?"));
    ASSERT_TRUE(TapText("Yes"));
    // The trip back puts another life object in place, so the age is read through Life() and from
    // a freshly found widget. The button is gone afterwards, since there is no second year to go
    // back to.
    StepSeconds(5);
    EXPECT_EQ(Life()->Age(), 40);
    EXPECT_EQ(OnMainScreen("Age").Text(), "40");
    EXPECT_FALSE(OnMainScreen("TravelBack").IsVisible());
    EXPECT_FALSE(Shows("Left Behind"));
}

TEST(TravelBack, NeverBringsBackAnotherLife)
{
    GivenLife(30);
    LiveQuietly();
    // A new life takes over while the file of the year before still belongs to the man of 30. The
    // trip must refuse that file and say so, and neither the life in memory nor the saved one may
    // change; the name Ada tells the new life from the old.
    ArrangeLife(8, GenderType::Female);
    StepFrames(2);
    TravelBackInTimeController::TimeTravelBackOneYear();
    StepSeconds(5);
    EXPECT_TRUE(Shows("no year to undo"));
    EXPECT_EQ(Life()->FirstName(), "Ada");
    EXPECT_EQ(engine::SaveStore::Load<Ref<MainCharacter>>(MainCharacterKey)->FirstName(), "Ada");
}

TEST(BottomBar, TabsUnlockAtFourAndFiveAndTheBadgeStaysUntilItsTabIsOpened)
{
    GivenLife(3);
    EXPECT_FALSE(OnMainScreen("Actions").IsEnabled() || OnMainScreen("QuickActionOne").IsEnabled());
    // A tab still closed to the character is painted the closed grey; an open one keeps the theme's label colour.
    const std::string closedGrey = "#3c3c3c";
    // At 3 these tabs are closed and Relationships is open. After one year, at 4, Actions and
    // Character are open while Occupation still waits for 5, and its badge appears with the year
    // that opens it.
    for (const char* tab : {"Occupation", "Actions", "Character"})
        EXPECT_EQ(OnMainScreen(tab).GetText("ink"), closedGrey) << tab;
    EXPECT_NE(OnMainScreen("Relationships").GetText("ink"), closedGrey);
    LiveQuietly();
    EXPECT_TRUE(OnMainScreen("Actions").IsEnabled() && OnMainScreen("QuickActionOne").IsEnabled());
    EXPECT_EQ(OnMainScreen("Occupation").GetText("ink"), closedGrey);
    EXPECT_NE(OnMainScreen("Character").GetText("ink"), closedGrey);
    EXPECT_FALSE(OnMainScreen("Occupation").GetFlag("locked")) << "no padlock on a tab that age will open";
    LiveQuietly();
    EXPECT_NE(OnMainScreen("Occupation").GetText("ink"), closedGrey);

    // The first relaunch shows that the badge is stored with the life and drawn again from the
    // file. The badge's widget is named after its key in the dictionary, so the key is read back
    // to find it. The second relaunch, after the tab was opened, shows that the removal was stored
    // too and not just the widget taken away.
    Relaunch();
    ASSERT_EQ(Life()->MainScreenAlerts()->ActiveAlertsDictionary().size(), 1u);
    const std::string badge = "ALERT: " + Life()->MainScreenAlerts()->ActiveAlertsDictionary().begin()->first;
    EXPECT_TRUE(OnMainScreen("Occupation").Has(badge));
    ASSERT_TRUE(Tap("Occupation"));
    StepFrames(2);
    EXPECT_FALSE(OnMainScreen("Occupation").Has(badge));
    Relaunch();
    EXPECT_TRUE(Life()->MainScreenAlerts()->ActiveAlertsDictionary().empty());
}

// Opening a tab with two badges takes away its first badge and the newest of its entries.
TEST(BottomBar, ATabWithTwoBadgesLosesItsFirstBadgeAndItsNewestEntry)
{
    GivenLife(8);
    StepFrames(2);
    auto* alerts = engine::World::Find<MainScreenAlertsView>();
    ASSERT_NE(alerts, nullptr);
    alerts->SpawnAlert(MainScreenAlertType::Skills);
    alerts->SpawnAlert(MainScreenAlertType::Skills);
    // A reference to the life's own dictionary and not a copy, so the lambda below sees each
    // change. The keys are copied into a vector before the tap, because they are needed for
    // comparison after one of them has gone.
    const auto& active = Life()->MainScreenAlerts()->ActiveAlertsDictionary();
    const auto keysOfSkills = [&] {
        std::vector<std::string> keys;
        for (const auto& [key, type] : active)
            if (type == MainScreenAlertType::Skills)
                keys.push_back(key);
        return keys;
    };
    const std::vector<std::string> keys = keysOfSkills();
    ASSERT_EQ(keys.size(), 2u);
    ASSERT_TRUE(Tap("Skills"));
    StepFrames(2);
    EXPECT_EQ(keysOfSkills(), std::vector<std::string>{keys[0]});
    EXPECT_FALSE(OnMainScreen("Skills").Has("ALERT: " + keys[0]));
    EXPECT_TRUE(OnMainScreen("Skills").Has("ALERT: " + keys[1]));
}

// A badge whose template is missing is still saved; a tab type the bar does not have is refused by name.
TEST(BottomBar, AMissingBadgeTemplateStillSavesAndAnUnknownTabIsRefused)
{
    GivenLife(8);
    StepFrames(2);
    const auto model = Life()->MainScreenAlerts();
    // No template has this path, so no widget can be made from it. The entry in the model must
    // come into being all the same, and the tab must not carry a widget of that name.
    model->SetTabAlert("Prefabs/UI/UIMainScreen/No_Such_Alert");
    MainScreenAlertsController alerts(model, {});
    alerts.SpawnAlert(MainScreenAlertType::City);
    ASSERT_EQ(model->ActiveAlertsDictionary().size(), 1u);
    EXPECT_FALSE(OnMainScreen("City").Has("ALERT: " + model->ActiveAlertsDictionary().begin()->first));

    // The value 8 is cast because no tab goes by it. Reaching the line after the call is itself a
    // failure, so a silent return is caught as surely as a wrong message; another type of
    // exception would pass this handler and fail the test on its own.
    try {
        alerts.GetSpawnParent(static_cast<MainScreenAlertType>(8));
        ADD_FAILURE() << "an unknown tab type was given a place";
    } catch (const std::out_of_range& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("MainScreenAlertType is not found"));
    }
}

// The controller's model is set on the current life before the life is saved, so a badge made through a model
// the life does not hold yet is stored with it all the same.
TEST(BottomBar, ABadgeSetsItsModelOnTheLifeItSaves)
{
    GivenLife(8);
    StepFrames(2);
    const auto model = New<MainScreenAlertsModel>();
    model->SetTabAlert("Prefabs/UI/UIMainScreen/No_Such_Alert");
    MainScreenAlertsController alerts(model, {});
    alerts.SpawnAlert(MainScreenAlertType::Assets);
    // This compares the two Refs, so the life must hold the very model that the controller was
    // given and not one with the same contents. The relaunch after it shows that the entry also
    // reached the file.
    EXPECT_EQ(Life()->MainScreenAlerts(), model);
    Relaunch();
    EXPECT_EQ(Life()->MainScreenAlerts()->ActiveAlertsDictionary().size(), 1u);
}

TEST(BottomBar, HomeSaysWhyItCannotBeVisited)
{
    const auto person = GivenLife(10)->CharacterPersonalData();
    // Each answer closes its popups before it returns, so that the text of one case cannot be
    // found while the next is checked. The result is taken before the closing, when the popup is
    // still there.
    const auto answerOfHome = [](std::string_view text) {
        Tap("Home");
        StepSeconds(0.5f);
        const bool shown = Shows(text);
        GameManager::CloseAllPopups();
        StepFrames(2);
        return shown;
    };
    const auto house = New<HouseData>();
    house->SetDoesCharacterLiveInThisProperty(true);
    house->SetLocation("Lyon, France");
    Life()->CharacterPropertyData()->HousesDataList().push_back(house);

    // The house number doubles as a code here: -1 brings the answer for the homeless and -100 the
    // one for the orphanage, even though a house stands in the list.
    person->SetCurrentlyLivesAtHouseNumber(-1);
    EXPECT_TRUE(answerOfHome("You're Homeless"));
    person->SetCurrentlyLivesAtHouseNumber(-100);
    EXPECT_TRUE(answerOfHome("You Live In Orphanage"));
    EXPECT_TRUE(answerOfHome("Not In The Same Location"));
}

TEST(BottomBar, ReturnReopensEachRecordedScreenOnceAndInOrder)
{
    GivenLife(20);
    std::vector<int> reopened;
    // A std::function is needed because the recorded action calls record again, and a lambda held
    // by auto cannot name itself. The screen number is captured by value, since the parameter is
    // gone by the time the action runs; the rest is captured by reference and lives as long as the
    // test.
    std::function<void(int)> record = [&](int screen) {
        ReturnBtnModel entry("Screen");
        entry.Reopen = [&, screen] { reopened.push_back(screen), record(screen); };
        GameManager::AddToUIViewsToShowFromReturnBtn(std::move(entry));
    };
    record(1);
    GameManager::AddToUIViewsToShowFromReturnBtn(ReturnBtnModel("Unrepeatable"));
    record(2);
    // One tap goes through the whole history: 1, then the entry without an action, then 2. Both
    // actions put themselves back into the history while it is being gone through, yet each runs
    // once, so Return must work on the entries that were there at the tap. Those put back are why
    // the button still shows, until living a year clears them.
    ASSERT_TRUE(Tap("Return"));
    EXPECT_THAT(reopened, testing::ElementsAre(1, 2));
    EXPECT_TRUE(OnMainScreen("Return").IsVisible());
    LiveQuietly();
    EXPECT_FALSE(OnMainScreen("Return").IsVisible());
}

// An entry without an action of its own names its screen: the name it was recorded under and the kind it carries.
// Return opens that screen anew; an entry that names none is dropped.
TEST(BottomBar, ReturnReopensTheScreenThatAnEntryNames)
{
    GivenLife(20);
    const auto returnTo = [](ReturnBtnModel entry) {
        GameManager::AddToUIViewsToShowFromReturnBtn(std::move(entry));
        EXPECT_TRUE(Tap("Return"));
        StepSeconds(0.5f);
    };
    const auto closeAll = [] {
        GameManager::CloseAllViews();
        GameManager::ClearUIViewsToShowFromReturnBtn();
        StepSeconds(0.5f);
    };
    // The names are gathered before everything is closed, because the views are gone afterwards.
    // Both the views and the history are then emptied; a screen that was reopened may have
    // recorded itself again, and the next entry would otherwise be reopened together with it.
    const auto reopened = [&](ReturnBtnModel entry) {
        returnTo(std::move(entry));
        std::vector<std::string> names;
        for (const auto& view : GameManager::GetActiveViewsDisplayed())
            names.push_back(view->GameObj->Name());
        closeAll();
        return names;
    };
    using testing::ElementsAre;
    for (const char* name :
         {"AssetsOrOccupationView_FinancesView", "AssetsOrOccupationView_AssetsView", "RelationshipsView_Classmates",
          "RelationshipsView_PrisonGuards", "WarlordMarketListView_Facility", "WarlordClientsListView"})
        EXPECT_THAT(reopened(ReturnBtnModel(name)), ElementsAre(name));
    // These names are not enough by themselves: a details screen needs a person or a thing to
    // show, and the entry carries none. Nothing may open for them, just as for a name that no
    // screen has.
    for (const char* name : {"DynamicDetailsActionsView_NPC", "DynamicDetailsActionsView_AssetsBoat",
                             "SportspersonLeaguesListView", "AnUnknownView"})
        EXPECT_THAT(reopened(ReturnBtnModel(name)), testing::IsEmpty()) << name;

    // The kind an entry carries: an actions list of its own kind, a details screen on its own person or pet.
    returnTo(ReturnBtnModel("ActionsView", ActionsViewType::LeisureMenu));
    EXPECT_TRUE(Shows("Nightclub"));
    closeAll();
    const auto ann = RelationAged(20, RelationshipType::Friend);
    ann->CharacterPersonalData()->SetFirstName("Annika");
    returnTo(ReturnBtnModel("DynamicDetailsActionsView_NPC", ann));
    EXPECT_TRUE(Shows("Annika"));
    closeAll();
    // The same entry that opened a moment ago now opens nothing, because the person is looked at
    // when Return is tapped and not when the entry was made.
    ann->CharacterPersonalData()->SetIsAlive(false);
    EXPECT_THAT(reopened(ReturnBtnModel("DynamicDetailsActionsView_NPC", ann)), testing::IsEmpty());

    const auto cat = New<PetCharacter>(true, "Whiskers", "Tabby", "cat_tabby", "", GenderType::Female, 3, PetType::Cat);
    // The entry is the same before and after the cat joins the player's pets, so the difference
    // lies in the life alone. That also shows that ownership is checked at the moment of return.
    EXPECT_THAT(reopened(ReturnBtnModel("DynamicDetailsActionsView_PetNPC", cat)), testing::IsEmpty())
        << "a pet that is not the player's";
    const auto pets = New<PetData>();
    pets->AddToPetCharacters(cat);
    Life()->SetCharacterPetData(pets);
    EXPECT_THAT(reopened(ReturnBtnModel("DynamicDetailsActionsView_PetNPC", cat)),
                ElementsAre("DynamicDetailsActionsView_PetNPC"));
}

// The careers' lists and the famous people are in the history, so the button shows, but Return brings none back.
TEST(BottomBar, ReturnBringsBackNoCareerList)
{
    GivenLife(20);
    for (const auto& open : std::initializer_list<std::function<void()>>{
             [] { MusicianMusicCatalogListController().SetupControllerAndSpawnView(); },
             [] { ActorActingAwardsListController().SetupControllerAndSpawnView(); },
             [] { FameCelebsListController().SetupControllerAndSpawnView(); }}) {
        open();
        StepSeconds(0.5f);
        GameManager::CloseAllViews();
        StepSeconds(0.5f);
        // The button must show first, or the test would prove nothing: a list that never entered
        // the history could not be brought back either. The tap then uses up the entry without
        // opening a view, and the button goes.
        ASSERT_TRUE(OnMainScreen("Return").IsVisible());
        ASSERT_TRUE(Tap("Return"));
        StepSeconds(0.5f);
        EXPECT_TRUE(GameManager::GetActiveViewsDisplayed().empty());
        EXPECT_FALSE(OnMainScreen("Return").IsVisible());
    }
}

// The city hides the Return button from wherever it is opened, the quests list too. A tab shut for the character's
// age is painted grey by its own operation and answers still; Actions alone is switched off.
TEST(BottomBar, TheCityHidesReturnFromAnywhereAndEachTabIsShutByItsOwnOperation)
{
    GivenLife(30);
    const auto bar = MainBottomPanelUI::Instance();
    // The button is switched on directly, with no history behind it, so its disappearance can come
    // only from opening the city.
    bar->ToggleReturnButtonVisible(true);
    bar->ShowCity();
    EXPECT_FALSE(OnMainScreen("Return").IsVisible());
    GameManager::CloseAllViews();
    StepFrames(2);

    const std::string closedGrey = "#3c3c3c";
    EXPECT_EQ(bar->GetRelationshipsBtnText().Text(), "Relationships");
    bar->ToggleButton_Character(false);
    bar->ToggleButton_Actions(false);
    EXPECT_EQ(bar->GetCharacterBtn().GetText("ink"), closedGrey);
    EXPECT_EQ(bar->GetCharacterBtnIconImg().GetText("tint"), closedGrey);
    // The grey on Character is paint alone: the button still takes a tap, so that it can tell the
    // player why it is closed. Actions was given the same false and is really disabled.
    EXPECT_TRUE(bar->GetCharacterBtn().IsEnabled());
    EXPECT_FALSE(bar->GetActionsBtn().IsEnabled());
    bar->SetupNormalView();
    for (const Widget& tab : {bar->GetOccupationBtn(), bar->GetActionsBtn(), bar->GetCharacterBtn()})
        EXPECT_NE(tab.GetText("ink"), closedGrey) << tab.Name();
    EXPECT_TRUE(bar->GetActionsBtn().IsEnabled());
    EXPECT_EQ(bar->GetLiveBtn(), OnMainScreen("Live"));
}

TEST(QuickActions, ASlotIsEmptiedWhenItsTargetDiesOrLeaves)
{
    const auto slots = GivenLife(20)->CustomActionData();
    const auto ann = RelationAged(20, RelationshipType::Friend);
    const auto bea = RelationAged(20, RelationshipType::Friend);
    ann->CharacterPersonalData()->SetFirstName("Ann");
    slots->SetCustomActionOne(New<CustomAction>("Chat", "emoji:💬", InteractionType::NPC_Chat, ann, nullptr));
    slots->SetCustomActionTwo(New<CustomAction>("Hug", "emoji:🤗", InteractionType::NPC_Hug, bea, nullptr));
    // Filling a slot through the record changes the data alone; this event is what makes the panel
    // draw its buttons again.
    CustomActionsListView::OnCustomActionUpdated.Raise();
    EXPECT_EQ(OnMainScreen("QuickActionOne").Text(), "Chat (Ann)");

    // The two targets are lost in different ways. Ann dies and the next refresh of the screen
    // empties her slot; Bea is taken off the list of relationships with no refresh, so her slot is
    // still filled until it is tapped. The tap must then find her missing, empty the slot and
    // start nothing, and it is logged like any other.
    ann->CharacterPersonalData()->SetIsAlive(false);
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
    EXPECT_EQ(OnMainScreen("QuickActionOne").Text(), "Action");
    EXPECT_TRUE(slots->CustomActionTwo());
    Life()->CharacterRelationshipsData()->RemoveFromRelationshipsList(bea);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    ASSERT_TRUE(Tap("QuickActionTwo"));
    engine::SetLogSink([](std::string_view) {});
    EXPECT_FALSE(slots->CustomActionTwo());
    EXPECT_THAT(lines, testing::Contains("Custom Btn Two clicked"));
}

TEST(QuickActions, AnEmptySlotLooksShutAndTheSwitchHidesBothButtons)
{
    // The first slot is emptied while the second keeps the Home action that a new life comes with,
    // so the shut look and the open one can be compared side by side. The widgets are kept across
    // the switch of the panel, which hides and shows the same buttons; the filled one must answer
    // again when it returns.
    GivenLife(20)->CustomActionData()->SetCustomActionOne(nullptr);
    CustomActionsListView::OnCustomActionUpdated.Raise();
    const Widget one = OnMainScreen("QuickActionOne"), two = OnMainScreen("QuickActionTwo");
    EXPECT_EQ(one.Text(), "Action");
    EXPECT_TRUE(one.GetFlag("shut") && !one.IsEnabled());
    EXPECT_EQ(two.Text(), "Home");
    EXPECT_TRUE(!two.GetFlag("shut") && two.IsEnabled());

    SettingsDataService().ToggleCustomActionsPanel(false);
    EXPECT_FALSE(one.IsVisible() || two.IsVisible());
    SettingsDataService().ToggleCustomActionsPanel(true);
    EXPECT_TRUE(one.IsVisible() && two.IsVisible());
    EXPECT_TRUE(two.IsEnabled());
}

// A filled slot shows its icon whatever the length of its label: a long one wraps beside it.
TEST(QuickActions, ALongLabelKeepsItsIcon)
{
    const auto slots = GivenLife(20)->CustomActionData();
    const auto friendly = RelationAged(20, RelationshipType::Friend);
    friendly->CharacterPersonalData()->SetFirstName("Margarethe");
    slots->SetCustomActionOne(
        New<CustomAction>("Spend Time", "emoji:⏳", InteractionType::NPC_SpendTime, friendly, nullptr));
    CustomActionsListView::OnCustomActionUpdated.Raise();
    StepFrames(1);
    const Widget one = OnMainScreen("QuickActionOne");
    EXPECT_EQ(one.Text(), "Spend Time (Margarethe)");
    EXPECT_TRUE(one.Find("Icon").IsVisible());
    EXPECT_TRUE(OnMainScreen("QuickActionTwo").Find("Icon").IsVisible());
    Shot("quick-button-long-label");
}

TEST(QuickActions, ASlotStartsNothingThatEitherPersonIsTooYoungFor)
{
    int started = 0;
    InteractionsService::OnInteractionStarted.Subscribe(engine::WholeRun(), [&](auto...) { ++started; });
    const auto life = GivenLife(20);
    // In each pair at least one of the two is under 18: the player at 12, the other person at 17,
    // then both at 17. The slot must refuse every one of them with the notice of the required age,
    // and the counter of started interactions must still be 0 at the end.
    for (const auto& [ownAge, otherAge] : {std::pair{12, 30}, {30, 17}, {17, 17}}) {
        life->CharacterPersonalData()->SetAge(ownAge);
        const auto other = RelationAged(otherAge, RelationshipType::Girlfriend);
        World::Find<MainCustomActionsPanelUI>()->ProcessCustomAction(
            New<CustomAction>("", "", InteractionType::NPC_HaveSex, other, nullptr));
        StepSeconds(0.5f);
        EXPECT_TRUE(Shows("Age 18 Required"));
        GameManager::CloseAllPopups();
        StepFrames(2);
    }
    EXPECT_EQ(started, 0);
}

// A call from a quick button does nothing but make the dispatcher's object ready, as every slot's tap does.
TEST(QuickActions, ACallMakesTheDispatchersObjectAndNothingMore)
{
    GivenLife(20);
    const auto ann = RelationAged(20, RelationshipType::Friend);
    // The object must be absent before the call, otherwise finding it afterwards would not show
    // that the call made it. Its tag and its name are the same word, and both are checked.
    ASSERT_FALSE(World::FindByTag("InteractionServiceObj"));
    World::Find<MainCustomActionsPanelUI>()->ProcessCustomAction(
        New<CustomAction>("Call", "", InteractionType::NPC_Call, ann, nullptr));
    StepSeconds(0.5f);
    const engine::Object* host = World::FindByTag("InteractionServiceObj");
    ASSERT_TRUE(host);
    EXPECT_EQ(host->Name(), "InteractionServiceObj");
    EXPECT_TRUE(GameManager::GetActivePopupsDisplayed().empty() && GameManager::GetActiveViewsDisplayed().empty());
}

// A slot is forgotten by its target's identity, a person's or a pet's, and only that slot.
TEST(QuickActions, ForgettingATargetEmptiesOnlyItsSlot)
{
    const auto slots = GivenLife(20)->CustomActionData();
    const auto ann = RelationAged(20, RelationshipType::Friend);
    const auto cat = New<PetCharacter>();
    slots->SetCustomActionOne(New<CustomAction>("Chat", "emoji:💬", InteractionType::NPC_Chat, ann, nullptr));
    slots->SetCustomActionTwo(New<CustomAction>("Play", "emoji:🐈", InteractionType::Pet_Play, nullptr, cat));
    MainCustomActionsPanelUI* const panel = World::Find<MainCustomActionsPanelUI>();
    ASSERT_TRUE(panel);
    // Neither call has a target in the slots: one passes no person at all and the other a pet that
    // no slot holds. Both slots must stay as they are, so a null is not taken to match the empty
    // person in the pet's slot.
    panel->RemoveCustomActionNotUsedCharacter(nullptr);
    panel->RemoveCustomActionNotUsedPetCharacter(New<PetCharacter>());
    EXPECT_TRUE(slots->CustomActionOne() && slots->CustomActionTwo());

    // A copy is a different object with the same identity. The slot must be emptied for it all the
    // same, as a person read back from a file is such a copy too.
    const auto sameAnn = New<TovrennaCharacter>(*ann);
    panel->RemoveCustomActionNotUsedCharacter(sameAnn);
    EXPECT_FALSE(slots->CustomActionOne());
    EXPECT_TRUE(slots->CustomActionTwo());
    panel->RemoveCustomActionNotUsedPetCharacter(cat);
    EXPECT_FALSE(slots->CustomActionTwo());
}

TEST(QuickActions, AFavouriteListIsRefilledFromTheGivenActions)
{
    const auto data = GivenLife(20)->CustomActionData();
    const auto chat = New<CustomActions>();
    chat->SetName("Chat");
    CustomActionService::Instance().AddCustomAction(chat, "Family");
    const auto hug = New<CustomMainActions>();
    hug->SetName("Hug");
    hug->SetImgName("emoji:🤗");
    hug->SetRelationTypeString("Mother");
    // Updating replaces the list's entries and does not add to them: Chat was there before, and
    // afterwards Hug is alone. The name, picture and relation are compared because the entry is
    // built anew from the action that was given.
    CustomActionService::Instance().UpdateCustomActions({hug}, "Family");
    const auto& actions = data->actionLists()->at(0)->actions()->Items();
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0]->name(), "Hug");
    EXPECT_EQ(actions[0]->imgName(), "emoji:🤗");
    EXPECT_EQ(actions[0]->relationTypeString(), "Mother");
}

// The record is saved as declared, the favourites before the two slots, and lists not yet started stay null rather
// than empty; a file that holds them empty reads back as it was.
TEST(QuickActions, TheRecordSavesItsMembersInOrderWithItsFavouritesAbsentUntilStarted)
{
    const auto data = New<CustomActionData>();
    data->SetCustomActionTwo(
        New<CustomAction>("Home", "home", InteractionType::InteractiveScene_OpenHome, nullptr, nullptr));
    ASSERT_TRUE(engine::SaveStore::Save("quick actions", data));
    const std::string file = engine::DataFolder::Read("quick actions").value();
    // The file begins with the three bytes of the UTF-8 byte order mark, EF BB BF. The comparison
    // is on the raw text because the order of the members and the difference between null and an
    // empty list would be lost once it is read back into a record.
    EXPECT_TRUE(file.starts_with("\xEF\xBB\xBF{\"selectedList\":\"\",\"actionLists\":null,\"CustomActionOne\":null,"
                                 "\"CustomActionTwo\":{"))
        << file;

    const auto family = New<CustomActionLists>();
    family->SetListName("Family");
    // Asking for the lists to edit is what brings them into being, so they go from null to a list
    // with one entry. The actions inside the new list have not been asked for in this way and are
    // still saved as null.
    data->ActionListsToEdit().push_back(family);
    ASSERT_TRUE(engine::SaveStore::Save("quick actions", data));
    EXPECT_TRUE(engine::Contains(engine::DataFolder::Read("quick actions").value(),
                                 "\"actionLists\":[{\"listName\":\"Family\",\"actions\":null}],"));

    ASSERT_TRUE(engine::DataFolder::Write("quick actions",
                                          R"({"selectedList":"","actionLists":[],"CustomActionOne":null,)"
                                          R"("CustomActionTwo":null})"));
    const auto loaded = engine::SaveStore::Load<Ref<CustomActionData>>("quick actions");
    ASSERT_TRUE(loaded && loaded->actionLists());
    EXPECT_TRUE(loaded->actionLists()->empty());
}

TEST(QuickActions, FavouritesAreEditedWithoutLosingTheSlots)
{
    const auto data = GivenLife(20)->CustomActionData();
    const auto chat = New<CustomActions>();
    chat->SetName("Chat");
    CustomActionService::Instance().AddCustomAction(chat, "Family");
    CustomActionService::Instance().AddCustomAction(chat, "Work");
    // Taking the last action out of Work leaves the list itself in place, empty, and Family stays
    // the selected one. Removing Family as a list then leaves one, and the slots, which live in
    // the same record, are untouched.
    CustomActionService::Instance().RemoveCustomAction(chat, "Work");
    EXPECT_EQ(data->selectedList(), "Family");
    EXPECT_TRUE(data->actionLists()->at(1)->actions()->empty());
    CustomActionService::Instance().RemoveActionList("Family");
    EXPECT_EQ(data->actionLists()->size(), 1u);
    EXPECT_TRUE(Life()->CustomActionData()->CustomActionOne());

    UIViewService::SpawnUIView<CustomMainActionsMenuView>(FavouritesMenuView::ViewPrefabPath, true);
    StepFrames();
    ASSERT_TRUE(Tap("Add"));
    StepSeconds(0.5f);
    // The dialog's field is found by its kind, being one to type in, and so the test does not
    // depend on its name.
    for (const auto& control : engine::Inspector::Controls())
        if (control.kind == engine::Control::Kind::Type)
            engine::Inspector::Type(control, "Weekend");
    ASSERT_TRUE(TapText("Create"));
    StepSeconds(0.5f);
    EXPECT_TRUE(Shows("Weekend"));
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    ASSERT_TRUE(TapText("Weekend") && Tap("Heart"));
    StepFrames();
    ASSERT_TRUE(Tap("Delete"));
    StepFrames();
    EXPECT_FALSE(Shows("Weekend"));
    ASSERT_TRUE(Tap("Add"));
    StepSeconds(0.5f);
    ASSERT_TRUE(TapText("No"));
    engine::SetLogSink([](std::string_view) {});
    // The four lines are looked for among all that were logged, in any order: choosing the cell,
    // its heart, its delete button and the No in the add dialog. The cancelled dialog must not
    // leave a new list behind in the count of hearts below.
    EXPECT_THAT(lines, testing::IsSupersetOf({"cell clicked", "heart clicked", "delete clicked", "cancelled"}));
    EXPECT_THAT(lines, testing::Not(testing::Contains("NOT ACTIVE"))) << "only the add menu's check mark says so";

    // Each cell has a heart of its own, even beside another list of the same name, and a delete takes its own cell.
    for (int list = 0; list < 3; ++list) {
        ASSERT_TRUE(Tap("Add"));
        StepSeconds(0.5f);
        for (const auto& control : engine::Inspector::Controls())
            if (control.kind == engine::Control::Kind::Type)
                engine::Inspector::Type(control, list < 2 ? "Holiday" : "Errands");
        ASSERT_TRUE(TapText("Create"));
        StepSeconds(0.5f);
    }
    const auto named = [](std::string_view name) {
        std::vector<engine::Control> found;
        for (const auto& control : engine::Inspector::Controls())
            if (control.name == name)
                found.push_back(control);
        return found;
    };
    const auto hearts = [&] {
        std::vector<std::string> icons;
        for (const auto& control : named("Heart"))
            icons.push_back(control.widget.GetText("icon"));
        return icons;
    };
    ASSERT_EQ(hearts().size(), 3u);
    ASSERT_TRUE(Tap("Heart"));
    StepFrames();
    EXPECT_EQ(hearts(), (std::vector<std::string>{"mdi:heart", "mdi:heart-outline", "mdi:heart-outline"}));
    // The second of the three cells goes, the twin of the one whose heart was filled. What remains
    // is the filled heart followed by one outline; had the first Holiday been taken instead, two
    // outlines would be left.
    ASSERT_TRUE(engine::Inspector::Tap(named("Delete").at(1)));
    StepFrames();
    EXPECT_EQ(hearts(), (std::vector<std::string>{"mdi:heart", "mdi:heart-outline"}));
}

// The other favourite menus are opened by nothing: one marks the actions to add, one lists those an action is done
// with, one deletes the actions of a list.
TEST(QuickActions, TheFavouriteMenusMarkListAndDeleteTheirEntries)
{
    GivenLife(20);
    // Matches the label and not the name, since the rows are told apart by what they say. The
    // widget is taken from the controls of the moment, so the lambda is called anew after each
    // tap; without a match it returns an empty widget.
    const auto rowOf = [](std::string_view label) {
        for (const auto& control : engine::Inspector::Controls())
            if (control.label == label)
                return control.widget;
        return engine::Widget();
    };
    const Handle<CustomActionAddMenuView> add =
        UIViewService::SpawnUIView<CustomActionAddMenuView>(FavouritesMenuView::ViewPrefabPath, true);
    StepFrames();
    ASSERT_TRUE(Shows("Spend Time with Mother"));
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    // A first tap marks the row and a second takes the mark away again. The heading above the rows
    // is checked as well, so that a menu which marked everything would fail.
    ASSERT_TRUE(TapText("Chat with Mother"));
    StepFrames();
    EXPECT_TRUE(rowOf("Chat with Mother").GetFlag("selected"));
    EXPECT_FALSE(rowOf("Actions").GetFlag("selected"));
    ASSERT_TRUE(TapText("Chat with Mother"));
    StepFrames();
    EXPECT_FALSE(rowOf("Chat with Mother").GetFlag("selected"));
    // The menu is destroyed by hand before the next one is spawned, so that the texts and taps
    // below meet a single menu on the screen.
    add->Owner().Destroy();
    StepFrames();

    UIViewService::SpawnUIView<CustomActionsWithMenuView>(FavouritesMenuView::ViewPrefabPath, true,
                                                          std::vector<std::string>{"Mother", "Father"});
    StepFrames();
    EXPECT_TRUE(Shows("Mother") && Shows("Father"));
    ASSERT_TRUE(TapText("Father"));
    engine::SetLogSink([](std::string_view) {});
    const std::string cell = "clicked_ShowLifeMenu()---------------";
    // The log runs across two menus. The first tap on Chat gives the cell's line and NOT ACTIVE,
    // the second tap on it the cell's line alone, and the tap on Father in the next menu the last
    // one. The exact list shows that no other line was written in between.
    EXPECT_EQ(lines, (std::vector<std::string>{cell, "NOT ACTIVE", cell, cell}));
    engine::World::Find<CustomActionsWithMenuView>()->Owner().Destroy();
    StepFrames();

    UIViewService::SpawnUIView<CustomMainActionsActionsMenuView>(FavouritesMenuView::ViewPrefabPath, true,
                                                                 std::vector<std::string>{"Hug", "Gift"});
    StepFrames();
    ASSERT_TRUE(Tap("Delete"));
    StepFrames();
    EXPECT_FALSE(Shows("Hug"));
    EXPECT_TRUE(Shows("Gift"));
    engine::World::Find<CustomMainActionsActionsMenuView>()->Owner().Destroy();
    StepFrames();

    // A menu with no entry shows its frame alone.
    UIViewService::SpawnUIView<CustomMainActionsActionsMenuView>(FavouritesMenuView::ViewPrefabPath, true,
                                                                 std::vector<std::string>{});
    StepFrames();
    std::vector<std::string> shown;
    for (const auto& text : engine::Inspector::Texts())
        if (!text.text.empty())
            shown.push_back(text.text);
    EXPECT_EQ(shown, (std::vector<std::string>{"Favourites", "Add"}));
}

// A player who has not seen the tour yet, on the main screen as it starts.
void StartTheTour()
{
    GivenLife(0);
    // Whether the tour was seen is held twice, in the globals for this run and in the saved file,
    // and both are lowered. The event then asks for the tour, as the main screen itself would.
    Globals().IS_FIRST_TIME_INTRO_SEEN = false;
    engine::SaveStore::Save(IsFirstTimeIntroSeen, false);
    MainScreenView::OnMainTutorialShown.Raise();
}

constexpr const char* TourStory = "This is your story.";
constexpr const char* TourStats = "These rings show how you are doing.";
constexpr const char* TourLive = "Tap Live to grow a year older.";

// Compares the beginning of each text, so a step counts as shown when more words follow on the
// same note.
bool TourShows(const char* step)
{
    for (const auto& shown : engine::Inspector::Texts())
        if (shown.text.starts_with(step))
            return true;
    return false;
}

// Untouched, the story lights at 1 second, the stats at 8, Live at 15, and the tour ends for good at 22.
TEST(FirstRunTour, ItsThreeStepsComeInTurnAndItEndsForGood)
{
    StartTheTour();
    StepSeconds(0.9f);
    EXPECT_FALSE(TourShows(TourStory));
    // The clock stands at 0.9 before the loop and at 1.1, 8.1 and 15.1 seconds inside it, each
    // just past the moment a step is due. The further 6.8 lead to 21.9, when the last step must
    // still be there and nothing may be saved yet, and 0.4 more to 22.3, when the tour is over.
    for (const auto& [seconds, step] : {std::pair{0.2f, TourStory}, {7.0f, TourStats}, {7.0f, TourLive}}) {
        StepSeconds(seconds);
        EXPECT_TRUE(TourShows(step)) << step;
    }
    StepSeconds(6.8f);
    EXPECT_TRUE(TourShows(TourLive));
    EXPECT_FALSE(engine::SaveStore::Load<bool>(IsFirstTimeIntroSeen));
    StepSeconds(0.4f);
    EXPECT_FALSE(TourShows(TourLive));
    EXPECT_TRUE(Globals().IS_FIRST_TIME_INTRO_SEEN);
    EXPECT_TRUE(engine::SaveStore::Load<bool>(IsFirstTimeIntroSeen));

    // The event is raised again although the tour has been seen. The wait of 1.5 seconds is longer
    // than the one second after which the first step would light up.
    MainScreenView::OnMainTutorialShown.Raise();
    StepSeconds(1.5f);
    EXPECT_FALSE(TourShows(TourStory));
}

// A tap anywhere moves on: the next step comes about 0.2 seconds later, and its own wait runs in full; a tap on the
// last step ends the tour. A tap right after a step came is answered too. The note holds its text alone.
TEST(FirstRunTour, ATapBringsTheNextStepAndATapOnTheLastEndsIt)
{
    StartTheTour();
    StepSeconds(1.5f);
    EXPECT_FALSE(Shows("Next"));
    EXPECT_FALSE(Shows("1 of 3"));
    ASSERT_TRUE(Tap("Cover"));
    StepFrames(1);
    EXPECT_TRUE(TourShows(TourStory)) << "the restarted tour passes the step shown with a short wait";
    StepSeconds(0.3f);
    EXPECT_TRUE(TourShows(TourStats));
    // Counted from the tap, the second step comes at about 0.2 seconds and then has its own 7, so
    // it ends near 7.2. At 0.3 + 6.5 = 6.8 it must still be there, and at 7.5 the last step must
    // have come. A step that ran on with the old clock would change too early.
    StepSeconds(6.5f);
    EXPECT_TRUE(TourShows(TourStats));
    StepSeconds(0.7f);
    EXPECT_TRUE(TourShows(TourLive));
    StepSeconds(0.2f);
    ASSERT_TRUE(Tap("Cover"));
    StepFrames(1);
    EXPECT_TRUE(TourShows(TourLive));
    StepSeconds(0.4f);
    EXPECT_FALSE(TourShows(TourLive));
    EXPECT_TRUE(engine::SaveStore::Load<bool>(IsFirstTimeIntroSeen));
}

// A finger held down moves the tour on again as soon as each new step has come.
TEST(FirstRunTour, AFingerHeldDownRunsThroughTheSteps)
{
    StartTheTour();
    StepSeconds(1.5f);
    ASSERT_TRUE(TourShows(TourStory));
    const auto cover = engine::Inspector::FindByName("Cover");
    ASSERT_TRUE(cover);
    const engine::ScreenRect rect = cover->widget.Rect();
    const engine::Vec2 middle(rect.x + rect.width / 2, rect.y + rect.height / 2);
    // The finger goes down once in the middle of the cover and is not lifted. With about 0.2
    // seconds to each step, the tour is partway through after half a second, which is why either
    // of the later steps will do, and finished after a whole one.
    engine::Inspector::PressAt(middle);
    StepSeconds(0.5f);
    EXPECT_TRUE(TourShows(TourStats) || TourShows(TourLive));
    StepSeconds(0.5f);
    EXPECT_FALSE(TourShows(TourLive));
    EXPECT_TRUE(engine::SaveStore::Load<bool>(IsFirstTimeIntroSeen));
    // The finger is lifted at the end, so the press does not carry over into what is run next.
    engine::Inspector::ReleaseAt(middle);
}

// Writes a colour as the widgets report their tints, in lower-case hexadecimal with a leading #.
// Each channel from 0 to 1 is scaled to 255 and rounded, not cut off: 0.5 gives 127.5, which
// becomes 128 or 80 in hexadecimal. The alpha value is left out.
std::string Hex(engine::Color colour)
{
    const auto byte = [](float channel) { return static_cast<int>(std::lround(channel * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(colour.r), byte(colour.g), byte(colour.b));
}

// The intro's rings take their stat's band colour and face; luck stands beside them empty until a value is given.
TEST(IntroPopup, EachRingShowsItsStatsBandAndLuckHasNone)
{
    using namespace SharedConstants::Colors;
    const auto stats = GivenLife(0)->CharacterStatsData();
    // One value is chosen for each band: health at 20 is orange, happiness at 100 green, and looks
    // at 9.99 is still just below 10 and red. They are set before the view is opened, as it reads
    // them on opening.
    stats->SetHealth(20);
    stats->SetHappiness(100);
    stats->SetLooks(9.99);
    IntroTutorialController().SetupControllerAndSpawnView();
    StepSeconds(1);
    const auto* view = World::Find<IntroTutorialView>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Globals().IS_FIRST_TIME_INTRO_SEEN);
    for (const auto& [ring, colour, icon] : {std::tuple{"Health", AppColorOrange, "Icons/StatsIcons/health2"},
                                             {"Happiness", AppColorGreen, "Icons/StatsIcons/happiness1"},
                                             {"Looks", AppColorRed, "Icons/StatsIcons/looks6"}}) {
        EXPECT_EQ(view->Find(ring).GetText("tint"), Hex(colour)) << ring;
        EXPECT_EQ(view->Find(ring).GetText("icon"), icon) << ring;
    }
    const Widget luck = view->Find("Luck");
    ASSERT_TRUE(luck);
    EXPECT_EQ(luck.GetText("icon"), "Icons/StatsIcons/luck2") << "the template's own face";
    EXPECT_EQ(luck.GetNumber("value"), 0);

    // The values sit on both sides of each edge: 70 is green and 69.9 orange, 20 is orange and
    // 19.9 red. At 150 the value lies outside every band and falls to red with the third face,
    // although the ring itself is full, since min(150 / 100, 1) is 1.
    for (const auto& [value, colour, icon] : {std::tuple{100.0, AppColorGreen, "Icons/StatsIcons/luck1"},
                                              {70.0, AppColorGreen, "Icons/StatsIcons/luck1"},
                                              {69.9, AppColorOrange, "Icons/StatsIcons/luck2"},
                                              {20.0, AppColorOrange, "Icons/StatsIcons/luck2"},
                                              {19.9, AppColorRed, "Icons/StatsIcons/luck3"},
                                              {0.0, AppColorRed, "Icons/StatsIcons/luck3"},
                                              {150.0, AppColorRed, "Icons/StatsIcons/luck3"}}) {
        view->SetLuckRingAndImage(luck, value);
        StepSeconds(1);
        EXPECT_EQ(luck.GetText("tint"), Hex(colour)) << value;
        EXPECT_EQ(luck.GetText("icon"), icon) << value;
        EXPECT_NEAR(luck.GetNumber("value"), std::min(value / 100, 1.0), 0.01) << value;
    }
}

TEST(StatRings, OnlyALowStatIsOfferedABoost)
{
    const auto stats = GivenLife(10)->CharacterStatsData();
    stats->SetHealth(20);
    stats->SetLooks(21);
    // The checks look at what the last of 300 refreshes has left. A health of 20 must be offered
    // its boost by then, while looks at 21, one point higher, must show none.
    for (int draws = 0; draws < 300; ++draws)
        MainScreenView::RefreshProgressBarStats();
    EXPECT_TRUE(OnMainScreen("Health").Find("Boost").IsVisible());
    EXPECT_FALSE(OnMainScreen("Looks").Find("Boost").IsVisible());

    MainStatsPanelUI::BoostExecute(CharacterStatsDataType::Health);
    StepSeconds(0.5f);
    ASSERT_TRUE(TapText("Yes"));
    StepSeconds(2.5f);
    // Health stood at 20, so the range from 40 to 49 means a gain of 20 to 29 points. The amount
    // is not fixed, and the test therefore accepts the range and not one number.
    EXPECT_THAT(stats->Health(), testing::AllOf(testing::Ge(40), testing::Le(49)));
    EXPECT_TRUE(Shows("boosted my Health!"));
}

// A ring takes the colour and icon of its band at its edges; a value off the scale moves the ring alone.
TEST(StatRings, EachBandHasItsColourAndIconAndAValueOffTheScaleKeepsThem)
{
    GivenLife(20);
    auto* panel = World::Find<MainStatsPanelUI>();
    ASSERT_TRUE(panel);
    const Widget health = OnMainScreen("Health"), happiness = OnMainScreen("Happiness");
    // The cases below keep plain pointers into these strings, so the strings are named locals that
    // live as long as the table does.
    const std::string green = "#008f00", orange = "#945200";
    struct Case {
        double value;
        Widget ring;
        const char* color;
        const char* icon;
    };
    const Case cases[] = {{40, health, green.c_str(), "Icons/StatsIcons/health1"},
                          {39.9, health, orange.c_str(), "Icons/StatsIcons/health2"},
                          {20, health, orange.c_str(), "Icons/StatsIcons/health2"},
                          {90, happiness, green.c_str(), "Icons/StatsIcons/happiness1"},
                          {10, happiness, orange.c_str(), "Icons/StatsIcons/happiness5"},
                          {9, happiness, "#941100", "Icons/StatsIcons/happiness6"}};
    for (const Case& c : cases) {
        if (c.ring == health)
            panel->SetHealthRingAndImage(c.value);
        else
            panel->SetHappinessRingAndImage(c.value);
        EXPECT_EQ(c.ring.GetText("tint"), c.color) << c.value;
        EXPECT_EQ(c.ring.GetText("icon"), c.icon) << c.value;
    }
    // Health was last set to 20, which is orange with the second face; the cases after that moved
    // only the happiness ring. At 130 no band applies and both must stay as they were, so the
    // order of the cases decides what is expected here.
    panel->SetHealthRingAndImage(130);
    EXPECT_EQ(health.GetText("tint"), orange);
    EXPECT_EQ(health.GetText("icon"), "Icons/StatsIcons/health2");
}

TEST(TopBar, TheBonusGrowsWithTheBalance)
{
    // The pairs sit at the edges of the bands. The bonus has a floor of 100, which also covers a
    // negative balance, and it drops on crossing into a new band: 10,000 gives 1,000, while 10,001
    // gives 333. Within a band it rises again with the balance.
    for (const auto& [balance, bonus] :
         {std::pair{-5, 100}, {1000, 100}, {10000, 1000}, {10001, 333}, {1000000, 20000}, {9500000, 100000}})
        EXPECT_EQ(AdBonusManager::BonusFor(balance), bonus) << balance;
}

// The main scene's bonus keeper works the amount out from the balance as the main screen starts, and keeps it until
// the next start; below the age of 6 there is no button and the amount stays as it was.
TEST(TopBar, TheBonusIsFixedAsTheMainScreenStarts)
{
    GivenLife(5);
    EXPECT_FALSE(OnMainScreen("WatchAd").IsVisible());
    EXPECT_EQ(AdBonusManager::Instance()->GetWatchAdsBonusMoneyValue(), 100);

    GivenLife(30);
    // Raises the balance by what is missing, so it ends at exactly 2,000,000 whatever the life
    // began with. It is saved before the relaunch, because the bonus is worked out from the loaded
    // life as the main screen starts. The 21,052 expected is 2,000,000 / 95 cut to a whole number,
    // the same share that turns 9,500,000 into 100,000 in the test above.
    Life()->CharacterFinancesData()->IncreaseBankBalance(2'000'000 - Life()->CharacterFinancesData()->BankBalance());
    CharacterService().SaveMainCharacterDataToFile();
    Relaunch();
    const std::string offered = "+" + engine::FormatMoney(Life()->Currency(), 21'052);
    EXPECT_TRUE(OnMainScreen("WatchAd").IsVisible());
    EXPECT_EQ(OnMainScreen("WatchAd").Text(), offered);
    EXPECT_EQ(AdBonusManager::Instance()->GetWatchAdsBonusMoneyValue(), 21'052);
    // Three million more would give a different amount if it were worked out again. A year is
    // lived as well, which refreshes the screen, and the button must still offer the old sum.
    Life()->CharacterFinancesData()->IncreaseBankBalance(3'000'000);
    LiveQuietly();
    EXPECT_EQ(OnMainScreen("WatchAd").Text(), offered);
}

TEST(TopBar, TheVersionStaysBesideTheBonus)
{
    GivenLife(20);
    ASSERT_TRUE(OnMainScreen("WatchAd").IsVisible());
    EXPECT_TRUE(Shows("v1.0-a"));
}

TEST(StoryPanel, ALongLogEndsInSightOfItsNewestLine)
{
    MainStoryDataService story;
    GivenLife(60);
    // Writes 600 lines, ten for each age from 0 to 59, since line / 10 is a whole-number division.
    // The text is line % 7 * 20 letters long, so it runs from nothing to 120 letters and the lines
    // take up different heights. A list that took all rows to be equally high would miss its end.
    for (int line = 0; line < 600; ++line)
        story.AddTextToStoryWhenSwitchLife(line / 10, std::string(line % 7 * 20, 'a') + " day.", "clear", false);
    CharacterService().SaveMainCharacterDataToFile();
    Relaunch();
    for (const char* text : {"The last but one.", "The very last."}) {
        story.AddTextToStoryline(text, "", false);
        StepSeconds(0.3f);
    }
    std::vector<std::string> inSight;
    for (const auto& shown : engine::Inspector::Texts())
        inSight.push_back(shown.text);
    EXPECT_THAT(inSight, testing::Contains("The very last."));
    EXPECT_EQ(std::ranges::count(inSight, "60 Years"), 1);
    // The log holds more than 600 lines, but fewer than 60 texts may be reported for the whole
    // screen. That bound shows that the far part of the story is not laid out.
    EXPECT_LT(inSight.size(), 60u);
}

// "1 Year", as the story is written and as it is read back, where every other age reads "N Years".
TEST(StoryPanel, AYearsHeadingCountsInTheSingularForOne)
{
    GivenLife(1);
    MainStoryDataService().AddTextToStoryline("A first step.", "", false);
    StepSeconds(0.3f);
    EXPECT_TRUE(Shows("1 Year"));
    EXPECT_FALSE(Shows("1 Years"));
    // The heading is made in two places, when a line is added and when the saved story is read
    // back, so the same two checks are run again after a relaunch.
    CharacterService().SaveMainCharacterDataToFile();
    Relaunch();
    StepSeconds(0.3f);
    EXPECT_TRUE(Shows("1 Year"));
    EXPECT_FALSE(Shows("1 Years"));
}

// The frame that answers a tap lays out its popup; the year's lines join the story in the one after, all at once.
TEST(StoryPanel, TheYearsLinesJoinInTheFrameAfterTheOneThatAnswersTheTap)
{
    MainStoryDataService story;
    GivenLife(30);
    Relaunch();
    const auto shows = [](std::string_view text) {
        return std::ranges::count(engine::Inspector::Texts(), text, &engine::ShownText::text) > 0;
    };
    story.AddTextToStoryline("Fen called.", "", false);
    story.AddTextToStoryline("Gil wrote.", "", false);
    // Single steps of a sixtieth of a second are needed here, as the test tells one frame from the
    // next. After the first the line must be absent and after the second present; a longer step
    // would pass over the difference.
    engine::World::Step(1.f / 60);
    EXPECT_FALSE(shows("Fen called."));
    engine::World::Step(1.f / 60);
    EXPECT_TRUE(shows("Fen called."));
    StepSeconds(1);
    EXPECT_TRUE(shows("Gil wrote."));
}

// A pickpocket's line says whether he was noticed, and is written before the scene of the theft plays: it joins the
// story once the scene is over, not under it.
TEST(StoryPanel, ALineWrittenBeforeACutsceneJoinsWhenTheSceneEnds)
{
    GivenLife(30);
    Relaunch();
    // Looks through everything and not just what is in sight. A line that had joined the story
    // under the cutscene would be covered by it, and a search of the visible texts would miss it.
    const auto told = [](std::string_view text) {
        return std::ranges::count(engine::Inspector::Texts(engine::Inspector::Scope::Everything), text,
                                  &engine::ShownText::text) > 0;
    };
    MainStoryDataService().AddTextToStoryline("I lifted a wallet and nobody saw.", "", true);
    CutscenePopup().LoadAndShowCutscenePopup({.title = "Pickpocket"}, {}, {}, 3);
    // The scene lasts 3 seconds. At 2 the line must be nowhere on the screen and at 4 it must be
    // there. It is kept in the life's log as the last entry either way; what waits is the showing
    // of it.
    StepSeconds(2);
    EXPECT_FALSE(told("I lifted a wallet and nobody saw."));
    StepSeconds(2);
    EXPECT_TRUE(told("I lifted a wallet and nobody saw."));
    EXPECT_EQ(Life()->CharacterStorylineLogsData().back()->Logs().back()->Text(), "I lifted a wallet and nobody saw.");
}

TEST(StoryPanel, AnUntoldLineTakesNoRoom)
{
    GivenLife(30);
    Relaunch();
    // Adds the lines and measures how far the last one stands below the first. Both are looked up
    // after the story has come to rest, three seconds later. Different names are used in the two
    // calls, so that the search by text cannot find a line of the earlier one.
    const auto gapBetween = [](std::vector<std::string> lines) {
        for (const std::string& line : lines)
            MainStoryDataService().AddTextToStoryline(line, "", false);
        StepSeconds(3);
        const auto top = [](std::string_view text) {
            const auto texts = engine::Inspector::Texts();
            const auto found = std::ranges::find(texts, text, &engine::ShownText::text);
            return found == texts.end() ? -1.f : found->rect.y;
        };
        return top(lines.back()) - top(lines.front());
    };
    const float told = gapBetween({"Ann called.", "Bo wrote.", "Cy came."});
    const float untold = gapBetween({"Di called.", "", "Ed came."});
    EXPECT_GT(told, 0);
    // Three told lines put two rows between first and last, while an empty one in the middle
    // should leave about one, near half the distance. The limit of 0.6 leaves a little room but
    // not enough for an empty row.
    EXPECT_LT(untold, told * 0.6f);
}

TEST(DeathScreen, ASixthLifeIsRefused)
{
    GivenLife(80)->CharacterPersonalData()->SetIsAlive(false);
    const auto lives = New<AllMainCharacters>();
    // The life is saved once and loaded five times, which gives five separate objects; adding the
    // same Ref five times would put one object in the list again and again. Each is then given an
    // identity of its own, so the list counts them as five lives.
    engine::SaveStore::Save("a life", Life());
    for (int life = 0; life < 5; ++life) {
        lives->AddToMainCharacters(engine::SaveStore::Load<Ref<MainCharacter>>("a life"));
        lives->MainCharacters().back()->CharacterPersonalData()->TakeNewIdentity();
    }
    CharacterService().SaveAllMainCharactersInProgress(lives);
    DeathController::ShowIfLifeHasEnded();
    StepFrames();
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    ASSERT_TRUE(Tap("TryAgain"));
    StepSeconds(0.5f);
    EXPECT_TRUE(Shows("This feature is coming soon."));
    ASSERT_TRUE(TapText("OK"));
    StepSeconds(0.5f);
    // Each of the three ways to a new life must refuse and say so, and each notice is closed
    // before the next button is tapped. Try Again stands apart above, as it answers with a message
    // of its own.
    for (const char* button : {"NewRandomLife", "ContinueAsChild", "CustomLife"}) {
        ASSERT_TRUE(Tap(button));
        StepSeconds(0.5f);
        EXPECT_TRUE(Shows("Max number of lives reached!")) << button;
        ASSERT_TRUE(TapText("Ok"));
        StepSeconds(0.5f);
    }
    engine::SetLogSink([](std::string_view) {});
    EXPECT_THAT(lines, testing::IsSupersetOf({"TryAgainBtnClicked", "StartNewRandomLifeBtnClicked",
                                              "ContinueLifeOfMyChildBtnClicked", "CustomBtnClicked"}));
}

// The 3D scene has no main screen behind the end-of-life screen, and so nothing to share from it.
TEST(DeathScreen, SharesOnlyOverTheMainScreen)
{
    for (const bool isOverMainScreen : {true, false}) {
        GivenLife(80)->CharacterPersonalData()->SetIsAlive(false);
        if (!isOverMainScreen) {
            // Removing the main screen from the world leaves the end-of-life screen with nothing
            // behind it. The frame after it lets the removal take effect before the death screen
            // is opened.
            MainScreenView::Instance()->Owner().Destroy();
            StepFrames();
        }
        DeathController::ShowIfLifeHasEnded();
        StepFrames();
        int shares = 0;
        // Adds 1 for each line that contains the marker of a share, so a share sent twice would be
        // seen as 2.
        engine::SetLogSink([&](std::string_view line) { shares += line.find("sharedApp_") != line.npos; });
        ASSERT_TRUE(Tap("Share"));
        StepFrames(3);
        engine::SetLogSink([](std::string_view) {});
        EXPECT_EQ(shares, isOverMainScreen ? 1 : 0) << isOverMainScreen;
    }
}

TEST(DeathScreen, HeirsAreTheLivingDescendants)
{
    PlayerAged(80);
    const auto son = RelationAged(50, RelationshipType::Son);
    RelationAged(48, RelationshipType::Daughter)->CharacterPersonalData()->SetIsAlive(false);
    RelationAged(79, RelationshipType::Wife);
    RelationAged(9, RelationshipType::Grandson)->CharacterPersonalData()->SetIsHiddenCharacter(true);
    const auto granddaughter = RelationAged(3, RelationshipType::Granddaughter);
    // Four reasons are tried at once: the daughter is dead, the wife is no descendant, the
    // grandson is hidden, and the granddaughter counts at the age of 3, so age is no bar. The
    // lists are compared whole, which also fixes the order, son before granddaughter.
    EXPECT_TRUE(ContinueLifeAsCharacterListController::Heirs() == (CharacterList{son, granddaughter}));
}

// The list's share sends the screen as it is, and keeps no picture of it on the main screen.
TEST(DeathScreen, TheHeirsListSharesWithoutKeepingThePicture)
{
    GivenLife(80);
    RelationAged(50, RelationshipType::Son);
    ContinueLifeAsCharacterListController().SetupControllerAndSpawnView();
    StepFrames(2);
    int shares = 0;
    engine::SetLogSink([&](std::string_view line) { shares += line.find("sharedApp_") != line.npos; });
    ASSERT_TRUE(Tap("Share"));
    StepFrames(3);
    engine::SetLogSink([](std::string_view) {});
    EXPECT_EQ(shares, 1);
    // The share itself must go out, as the count shows, yet the main screen's holder for a shared
    // picture must stay empty.
    EXPECT_EQ(OnMainScreen("SharePicture").GetText("icon"), "");
}

// The ways on look as the screen draws them, whoever is left to carry the life on: the screen fills only its labels.
TEST(DeathScreen, TheWaysOnLookTheSameWithOrWithoutAnHeir)
{
    for (const bool hasHeir : {false, true}) {
        GivenLife(80)->CharacterPersonalData()->SetIsAlive(false);
        if (hasHeir)
            RelationAged(50, RelationshipType::Son);
        DeathController::ShowIfLifeHasEnded();
        StepFrames();
        const DeathView* death = World::Find<DeathView>();
        ASSERT_TRUE(death);
        // The button must look the same with and without an heir, so the quiet flag has to be down
        // in both rounds. The first round has no heir and is the one that could tempt the screen
        // to dim it.
        EXPECT_FALSE(death->Find("ContinueAsChild").GetFlag("quiet")) << hasHeir;
    }
}

// The odds shown are a whole number of the band of the number needed, both ends included.
TEST(SurvivalChance, TheShownOddsFollowTheNumberNeeded)
{
    PlayerAged(80);
    bool showsAHundred = false;
    // The number needed is drawn by chance, so many controllers are made to meet each band. Each
    // check reads as a condition: a number of 2 or less must show at least 90, one of 17 or more
    // at most 10, and exactly 10 between 30 and 50. The last line asks that 100 itself comes up,
    // so the upper end belongs to its band.
    for (int throws = 0; throws < 600; ++throws) {
        BeforeDeathChanceController chance;
        chance.Initialize("A fall");
        const auto& model = chance.Model;
        EXPECT_TRUE(model.NeededVal > 2 || model.SurvivalChance >= 90);
        EXPECT_TRUE(model.NeededVal < 17 || model.SurvivalChance <= 10);
        EXPECT_TRUE(model.NeededVal != 10 || (model.SurvivalChance >= 30 && model.SurvivalChance <= 50));
        EXPECT_EQ(model.SurvivalChance, std::floor(model.SurvivalChance)) << model.SurvivalChance;
        showsAHundred |= model.SurvivalChance == 100;
    }
    EXPECT_TRUE(showsAHundred);
}

// Saving shows the roll in four steps of two seconds and closes; a roll that fails, or giving up, ends the life.
TEST(SurvivalChance, ASavedLifeOrAGivenUpOneIsLogged)
{
    for (const bool givesUp : {false, true}) {
        GivenLife(80);
        std::vector<std::string> lines;
        engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
        BeforeDeathChanceController().SetupControllerAndSpawnView();
        test::StepSeconds(1.6f);
        ASSERT_TRUE(test::Tap(givesUp ? "GiveUp" : "SaveLife"));
        // Four steps of two seconds make 8. At 7.5 the life must not yet be reported as saved, and
        // one second later, at 8.5, the outcome must be in the log.
        test::StepSeconds(7.5f);
        EXPECT_EQ(engine::Has(lines, "SAVED LIFE"), false) << "before the fourth step";
        test::StepSeconds(1);
        engine::SetLogSink([](std::string_view) {});
        // The roll is left to chance, so the test does not know its result beforehand. It reads
        // from the life whether it was saved and then asks that the log tell the same story, with
        // one line or the other. Giving up has no such doubt and must end in death.
        const bool saved = !givesUp && CharacterService::GET_MainCharacterData()->IsAlive();
        EXPECT_EQ(engine::Has(lines, "SAVED LIFE"), saved);
        EXPECT_EQ(engine::Has(lines, "DEAD"), !CharacterService::GET_MainCharacterData()->IsAlive());
        EXPECT_TRUE(!givesUp || engine::Has(lines, "DEAD"));
        // Given up, the popup stays under the end-of-life screen; a roll closes it.
        EXPECT_EQ(World::Find<BeforeDeathChanceView>() != nullptr, givesUp) << givesUp;
        EXPECT_TRUE(!givesUp || World::Find<DeathView>());
    }
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
