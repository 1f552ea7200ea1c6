#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/services/adverts.h"
#include "engine/services/links.h"
#include "engine/services/local_notifications.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "engine/ui/canvas.h"
#include "scripts/foundation/dark_mode_service.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/image_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/settings_data_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/main_screen/services/ads_service.h"
#include "scripts/main_screen/services/iap_service.h"
#include "scripts/main_screen/services/notifications_manager.h"
#include "scripts/main_screen/services/review_helper.h"
#include "scripts/main_screen/theme/color_theme_switch_view.h"
#include "tests/support/engine_test.h"
#include "tests/support/life.h"

#include <algorithm>
#include <fstream>
#include <limits>

namespace TOVRENNA_FILES::Scripts {

namespace {

using engine::LocalNotifications;
using engine::Object;
using engine::SaveStore;

// The flags depend on whether a save exists under the key, not on the value in it, and they are
// settled once per launch.
TEST(Globals, FirstRunFlagsFollowTheFilesThatExistedAtLaunch)
{
    EXPECT_TRUE(Globals().IS_FIRST_TIME_LAUNCH);
    SaveStore::Save("isFirstLaunch", true);
    // The stored value is false on purpose: after the restart the flag still reads true, because
    // the save exists.
    SaveStore::Save("IS_FIRST_TIME_INTRO_SEEN", false);
    // Saving in the middle of a run leaves the flag as it was at launch, so code that runs later
    // in the first session still sees a first launch.
    EXPECT_TRUE(Globals().IS_FIRST_TIME_LAUNCH);

    test::Restart();
    EXPECT_FALSE(Globals().IS_FIRST_TIME_LAUNCH);
    EXPECT_TRUE(Globals().IS_FIRST_TIME_INTRO_SEEN);
    // Nothing was saved for the house, so this flag shows that a missing save reads as not seen.
    EXPECT_FALSE(Globals().IS_FIRST_TIME_HOUSE_SEEN);
}

TEST(Settings, TakeEffectAtOnceAndSurviveARestart)
{
    // With nothing stored, sounds default to on and haptics to off.
    EXPECT_TRUE(SettingsDataService().GetStatus_Sounds());
    EXPECT_FALSE(SettingsDataService().GetStatus_Haptics());
    // Despite the method's name, the argument is the new state of the sounds and not of the mute:
    // false silences the game, and the master volume is 0 before any restart.
    SettingsDataService().ToggleMuteSounds(false);
    IAPService::ToggleSetIAPUsingKey(IAPType::JobMaster, true);
    EXPECT_EQ(engine::Audio::MasterVolume(), 0);

    test::Restart();
    EXPECT_FALSE(SettingsDataService().GetStatus_Sounds());
    EXPECT_TRUE(IAPService::CheckIfUsingIAP(IAPType::JobMaster));
    // This kind was never switched, so the stored JobMaster switch must not make another one read
    // as on.
    EXPECT_FALSE(IAPService::CheckIfUsingIAP(IAPType::Superstar));
}

// A switch reads as on for the stored 1 alone, and a kind that is none of the five reads as off without a look at the
// preferences or a line in the log.
TEST(Settings, AFeatureSwitchIsOnForOneAloneAndNoOtherKindIsEverOn)
{
    // The value 2 is neither off nor on; a test for "not zero" would wrongly accept it.
    engine::Preferences::SetInt("IAP_LoveMagnet_USING", 2);
    // This is the key that an empty kind name would give between "IAP_" and "_USING". With a 1
    // stored there, a reader that looked up an unnamed kind would report it as on.
    engine::Preferences::SetInt("IAP__USING", 1);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    const bool isLoveMagnetOn = IAPService::CheckIfUsingIAP(IAPType::LoveMagnet);
    const bool isUnknownOn = IAPService::CheckIfUsingIAP(static_cast<IAPType>(99));
    // The sink holds a reference to the local list, so it is replaced before the list is
    // destroyed, and before the checks, so that nothing they log is caught.
    engine::SetLogSink([](std::string_view) {});
    EXPECT_FALSE(isLoveMagnetOn);
    EXPECT_FALSE(isUnknownOn);
    // The whole list is compared: the known kind logs one line, and the unknown kind adds none.
    EXPECT_EQ(lines, std::vector<std::string>{"LoveMagnet NOT USING"});
}

// Each switch's own writer stores 1 or 0 under that switch's key alone, and its own reader reads that key.
TEST(Settings, EachFeatureSwitchHasAWriterAndAReaderOfItsOwnKey)
{
    // One row per switch: its preference key, and the writer and reader that must both work on
    // that key.
    struct Switch {
        const char* key;
        void (*store)(bool);
        bool (*isOn)();
    };
    const Switch switches[] = {
        {"IAP_MurderAlibi_USING", IAPService::ToggleSetIAPUsingKeyMurderAlibi,
         IAPService::GetUsingStatusIAP_MurderAlibi},
        {"IAP_JobMaster_USING", IAPService::ToggleSetIAPUsingKeyJobMaster, IAPService::GetUsingStatusIAP_JobMaster},
        {"IAP_LoveMagnet_USING", IAPService::ToggleSetIAPUsingKeyLoveMagnet, IAPService::GetUsingStatusIAP_LoveMagnet},
        {"IAP_TopFighter_USING", IAPService::ToggleSetIAPUsingKeyTopFighter, IAPService::GetUsingStatusIAP_TopFighter},
        {"IAP_Superstar_USING", IAPService::ToggleSetIAPUsingKeySuperstar, IAPService::GetUsingStatusIAP_Superstar},
    };
    GivenLife(30);
    // Five switches checked against five keys give 25 pairs, so a writer or reader wired to a
    // neighbour's key fails with both keys named in the message.
    for (const Switch& tried : switches) {
        tried.store(true);
        for (const Switch& other : switches) {
            // Comparing addresses gives true only for the row being tried, which as a number is
            // the 1 expected in its key; the other rows must read 0.
            EXPECT_EQ(engine::Preferences::GetInt(other.key, 0), &other == &tried) << tried.key << " " << other.key;
            EXPECT_EQ(other.isOn(), &other == &tried) << tried.key << " " << other.key;
        }
        // Switched off again before the next round, otherwise this key would still hold 1 when the
        // next switch expects to be the only one on.
        tried.store(false);
        // The default of -1 tells a stored 0 from a key that was removed or never written.
        EXPECT_EQ(engine::Preferences::GetInt(tried.key, -1), 0) << tried.key;
    }
}

// No screen offers the switch, yet the setting it keeps and the colours it gives the story's panels hold.
TEST(Settings, DarkModeIsKeptAndColoursTheStorysPanelsOfEitherMode)
{
    const engine::Widget text = engine::Canvas::Spawn("Kit/Samples/Score").Find("Score");
    // This widget is never handed to the dark mode service. It is the witness that switching the
    // mode does not repaint other text.
    const engine::Widget name = engine::Canvas::Spawn("Kit/Samples/Parts").Find("Name");
    const std::string lightText = name.GetText("color");
    DarkModeService().SetupColorMainScene_ScrollViewText(text);
    EXPECT_EQ(text.GetText("color"), "#333333");
    DarkModeService().EnableDarkMode();
    EXPECT_TRUE(SettingsDataService().GetStatus_DarkMode());
    // The colour is applied when asked for, so the text has to be passed in again after the mode
    // changes.
    DarkModeService().SetupColorMainScene_ScrollViewText(text);
    EXPECT_EQ(text.GetText("color"), "#ffffff");
    // The setting recolours only what asks for its colours: the rest of the game keeps its look.
    ColorThemes::ApplyStored();
    EXPECT_EQ(name.GetText("color"), lightText);

    test::Restart();
    EXPECT_TRUE(SettingsDataService().GetStatus_DarkMode());
    // The mode is switched back through the service itself, and the stored setting must follow.
    DarkModeService().DisableDarkMode();
    EXPECT_FALSE(SettingsDataService().GetStatus_DarkMode());
}

// The panel and the list behind it take the one background colour of the mode, and the title its own.
TEST(Settings, TheStorysBackgroundsAndTitleFollowTheMode)
{
    // Three separate spawns of the same sample give three independent widgets, so a colour set on
    // one cannot pass for a colour set on another.
    const engine::Widget panel = engine::Canvas::Spawn("Kit/Samples/Score").Find("Score");
    const engine::Widget list = engine::Canvas::Spawn("Kit/Samples/Score").Find("Score");
    const engine::Widget title = engine::Canvas::Spawn("Kit/Samples/Score").Find("Score");
    for (const bool dark : {false, true}) {
        // The mode is changed through the settings here, which shows that the colours come from
        // the stored setting and not from a state kept by EnableDarkMode.
        SettingsDataService().ToggleDarkMode(dark);
        DarkModeService().SetupColorsMainScene_ScrollViewBackground(panel, list);
        DarkModeService().SetupColorMainScene_ScrollViewTitle(title);
        EXPECT_EQ(panel.GetText("color"), dark ? "#1f1f1f" : "#ffffff");
        EXPECT_EQ(list.GetText("color"), panel.GetText("color"));
        EXPECT_EQ(title.GetText("color"), dark ? "#5796db" : "#17385e");
    }
}

// A scene object's sound: once only when silent, started and stopped as a loop, and nothing for no object.
TEST(Sounds, AnObjectsSourceStartsOnceLoopsAndStops)
{
    engine::Object& radio = engine::Object::Create("Radio");
    engine::AudioSource& source = radio.Add<engine::AudioSource>(SoundService::FindClip(Sounds::Popup));
    // Both loop calls accept a null object and do nothing, so the source made above must still be
    // silent.
    SoundService::Instance().PlaySoundFromGameObjectAudioSource_Loop(nullptr);
    SoundService::Instance().StopSoundFromGameObjectAudioSource_Loop(nullptr);
    EXPECT_FALSE(source.IsPlaying());

    SoundService::Instance().PlaySoundFromGameObjectAudioSourceOnce(radio);
    EXPECT_TRUE(source.IsPlaying());
    // One second outlasts the popup clip, so a source that does not loop has fallen silent by
    // itself.
    test::StepSeconds(1);
    EXPECT_FALSE(source.IsPlaying());

    // With looping set, the same one-second wait no longer ends the sound; only the stop call
    // does.
    source.SetLoop(true);
    SoundService::Instance().PlaySoundFromGameObjectAudioSource_Loop(&radio);
    test::StepSeconds(1);
    EXPECT_TRUE(source.IsPlaying());
    SoundService::Instance().StopSoundFromGameObjectAudioSource_Loop(&radio);
    EXPECT_FALSE(source.IsPlaying());
}

// A name that is no packaged clip is written to the log, counts as a missing resource and sounds nothing.
TEST(Sounds, AnUnknownClipIsLoggedAndPlaysNothing)
{
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    SoundService::PlaySound("sound_of_nothing");
    engine::SetLogSink([](std::string_view) {});
    EXPECT_THAT(lines, testing::Contains("Audio file sound_of_nothing not found in Resources/Audio/"));
    EXPECT_EQ(engine::FaultCount(engine::Fault::MissingResource), 1);
    // The fault was provoked on purpose, so it is taken off the count once it has been checked.
    engine::ClearFaults();
    // A clip that cannot be found must not leave an object behind in the world.
    EXPECT_EQ(engine::World::ObjectCount(), 0);
}

// An advert provider that always has something loaded; the constructor argument decides whether
// showing it succeeds. This separates "loaded" from "really shown".
struct StockedAdverts : engine::Adverts {
    explicit StockedAdverts(bool showing) : showing(showing) {}
    bool LoadInterstitial(std::string_view) override { return true; }
    bool ShowInterstitial(std::string_view) override { return showing; }
    bool showing;
};

// Makes 2000 taps at the High chance and counts those for which CallToShowAd returned true, that
// is, the taps an advert used up.
int TapsSpentOnAdverts()
{
    int spent = 0;
    for (int tap = 0; tap < 2000; ++tap) {
        // Adverts are enabled again before each tap, so that the outcome of one tap cannot switch
        // off the ones after it.
        AdsService::EnableAds();
        spent += AdsService::CallToShowAd(AdsService::ChanceAdShown::High);
    }
    return spent;
}

// Four situations follow one another: no provider installed, an advert that loads but fails to
// show, one that shows, and one that would show but is held back because this is a first launch.
TEST(Adverts, ATapIsSpentOnlyOnAnAdvertThatIsReallyShown)
{
    Object::Create("Ads").Add<AdsInterstitial>();
    Globals().IS_FIRST_TIME_LAUNCH = false;
    EXPECT_EQ(TapsSpentOnAdverts(), 0);
    engine::Adverts::Install(std::make_unique<StockedAdverts>(false));
    EXPECT_EQ(TapsSpentOnAdverts(), 0);
    engine::Adverts::Install(std::make_unique<StockedAdverts>(true));
    // The expected rate is one tap in twenty: 2000 / 20 = 100. The margin accepts 65 to 135, more
    // than three standard deviations (about 10 each), so chance alone rarely fails it.
    EXPECT_NEAR(TapsSpentOnAdverts(), 100, 35);
    // The working provider stays installed, so only the first-launch flag can bring the count back
    // to 0.
    Globals().IS_FIRST_TIME_LAUNCH = true;
    EXPECT_EQ(TapsSpentOnAdverts(), 0);
}

TEST(Adverts, TheLogClaimsAShownAdvertOnlyWhenOneWasShown)
{
    Object::Create("Ads").Add<AdsInterstitial>();
    Globals().IS_FIRST_TIME_LAUNCH = false;
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    // The Now chance is asked for without any stock: the request is logged, yet the call returns
    // false because nothing was shown.
    EXPECT_FALSE(AdsService::CallToShowAd(AdsService::ChanceAdShown::Now));
    const int spentWithoutStock = TapsSpentOnAdverts();
    // Counted before the stocked provider goes in, because the list keeps growing and the second
    // batch adds its own lines.
    const auto shownWithoutStock = std::ranges::count(lines, "SHOWN AD!!!");
    engine::Adverts::Install(std::make_unique<StockedAdverts>(true));
    const int spent = TapsSpentOnAdverts();
    engine::SetLogSink([](std::string_view) {});

    // Neither number can be negative, so a sum of 0 means that both are 0.
    EXPECT_EQ(spentWithoutStock + shownWithoutStock, 0);
    // The count runs over the whole list, which is fair because the first batch added no such
    // line: each shown advert has exactly one line.
    EXPECT_EQ(std::ranges::count(lines, "SHOWN AD!!!"), spent);
    EXPECT_THAT(lines, testing::Contains("called to show NOW ad"));
    EXPECT_THAT(lines, testing::Contains("Error loading Ad Unit: Interstitial - NoFill - no advert is offered"));
}

// Off an iPhone, the ad unit named for the other phone system is the one loaded and shown.
TEST(Adverts, TheInterstitialUsesTheAdUnitOfThePhoneSystem)
{
    // Records the unit name of each load and each show in one list, in the order of the calls, and
    // reports success. The comma expression stores the name first and then returns true.
    struct NamedAdverts : engine::Adverts {
        bool LoadInterstitial(std::string_view unit) override { return asked.emplace_back(unit), true; }
        bool ShowInterstitial(std::string_view unit) override { return asked.emplace_back(unit), true; }
        std::vector<std::string> asked;
    };
    auto named = std::make_unique<NamedAdverts>();
    // Moving the unique_ptr hands over ownership but leaves the object where it is, so this
    // reference still reaches the recorded names after the install.
    const NamedAdverts& service = *named;
    engine::Adverts::Install(std::move(named));
    // The first name is for the other phone system and the second for the iPhone; swapping them
    // would fail the checks below.
    AdsInterstitial& interstitial = Object::Create("Ads").Add<AdsInterstitial>("UnitAndroid", "UnitIPhone");
    interstitial.LoadAd();
    EXPECT_TRUE(interstitial.ShowAd());
    EXPECT_EQ(interstitial.AdUnitId(), "UnitAndroid");
    // One entry comes from LoadAd and one from ShowAd, so both must use the same unit.
    EXPECT_EQ(service.asked, (std::vector<std::string>{"UnitAndroid", "UnitAndroid"}));
}

TEST(Adverts, TheRewardComesOnceAfterFiveSeconds)
{
    int rewards = 0;
    engine::Adverts::Get().ShowRewarded(engine::WholeRun(), [&] { ++rewards; });
    test::StepSeconds(4.5f);
    EXPECT_EQ(rewards, 0);
    // After 4.5 of the 5 seconds half a second is left, and the countdown rounds it up to 1.
    EXPECT_EQ(engine::Canvas::Shown().at(0)->Find("Seconds").Text(), "1");
    // This takes the time to 6.5 seconds, well past the end, so a reward given again on later
    // frames would show up in the count.
    test::StepSeconds(2);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(engine::Canvas::Shown().empty());
}

TEST(Review, IsMarkedOnlyAfterAHouseWasEntered)
{
    auto& helper = Object::Create("Review").Add<ReviewHelper>();
    // The order matters: the unseen pass must come first, because the mark set by the second pass
    // stays.
    for (const bool seen : {false, true}) {
        Globals().IS_FIRST_TIME_HOUSE_SEEN = seen;
        helper.MainView_OnRequestForReviewShow();
        // The request acts after a delay, so time is stepped before the mark is read; in the first
        // pass this also proves that nothing was merely late.
        test::StepSeconds(2.1f);
        EXPECT_EQ(ReviewHelper::GetIsAskForReviewShown(), seen);
        EXPECT_EQ(engine::SaveStore::Exists(SharedConstants::SavedKeyString::IsAskForReviewShown), seen);
    }
}

// The mark is read from the store when the helper is made, and a stored false counts as a request already made.
TEST(Review, AStoredMarkOfAnyValueMeansTheRequestWasMade)
{
    engine::SaveStore::Save(SharedConstants::SavedKeyString::IsAskForReviewShown, false);
    // The save already exists, but the mark stays false until a helper is created and reads it.
    EXPECT_FALSE(ReviewHelper::GetIsAskForReviewShown());
    auto& helper = Object::Create("Review").Add<ReviewHelper>();
    EXPECT_TRUE(ReviewHelper::GetIsAskForReviewShown());
    // The house counts as entered, so the stored mark is the only thing left that can hold the
    // request back.
    Globals().IS_FIRST_TIME_HOUSE_SEEN = true;
    helper.MainView_OnRequestForReviewShow();
    test::StepSeconds(2.1f);
    // The stored value is still the original false, so the second request wrote nothing.
    EXPECT_FALSE(engine::SaveStore::Load<bool>(SharedConstants::SavedKeyString::IsAskForReviewShown));
}

// Plays the opening of the main screen as far as notifications go: makes the manager, sends it the
// request event, and steps 2.1 seconds so that its delayed work is done.
void StartMainScreen()
{
    Object::Create("Notifications").Add<NotificationsManager>().MainView_OnPushNotificationsRequestShown();
    test::StepSeconds(2.1f);
}

TEST(Notifications, ThreeAreScheduledOnceAndLeaveTheScheduleWhenDue)
{
    StartMainScreen();
    const auto first = LocalNotifications::Scheduled();
    ASSERT_EQ(first.size(), 3u);
    // The third is due after three days, 72 * 3600 = 259200 seconds. The one-second margin is less
    // than the 2.1 seconds just stepped, so the time is counted from the moment of scheduling and
    // not from the event.
    EXPECT_NEAR(first[2]->FireTime().SecondsSince(engine::Clock::Now()), 72 * 3600, 1);
    EXPECT_NE(first[0]->Body(), first[1]->Body());
    EXPECT_NE(first[0]->Channel(), first[1]->Channel());

    test::Restart();
    // The clock is set to 4 seconds before the second is due, by which time the first has passed.
    // StartMainScreen uses 2.1 of them, leaving 1.9, so two are still scheduled; a second round of
    // scheduling would make it more.
    engine::Clock::SetDate(first[1]->FireTime().AddSeconds(-4));
    StartMainScreen();
    EXPECT_EQ(LocalNotifications::Scheduled().size(), 2u);
    // 2.5 seconds is more than the 1.9 left, so the second falls due and only the third remains.
    test::StepSeconds(2.5f);
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u);
    EXPECT_EQ(LocalNotifications::Scheduled()[0]->Channel(), first[2]->Channel());
}

TEST(Notifications, TheMessagesAreOrderedByAKeyDrawnForEach)
{
    // A copy of the shared generator, taken before the manager is made, gives the same numbers
    // again without disturbing the original.
    engine::Random replay = SharedRandom();
    std::vector<std::pair<int, std::string>> keys;
    auto& manager = Object::Create("Notifications").Add<NotificationsManager>();
    for (const auto& [body, title] : manager.GetDeviceNotificationTexts())
        keys.emplace_back(replay.Next(0, std::numeric_limits<int>::max()), body);
    // A stable sort keeps messages with equal keys in their listed order, so the expected order is
    // settled even on a tie.
    std::ranges::stable_sort(keys, {}, [](const auto& key) { return key.first; });

    manager.SetDailyNotifications();
    const auto scheduled = LocalNotifications::Scheduled();
    ASSERT_EQ(scheduled.size(), 3u);
    for (size_t day = 0; day < 3; ++day)
        EXPECT_EQ(scheduled[day]->Body(), keys[day].second) << day;
    // Both generators must give the same next bits, which shows that scheduling drew one key per
    // message and nothing else.
    EXPECT_EQ(SharedRandom().NextBits(), replay.NextBits());
}

TEST(Sharing, SendsTheNewCaptureAndNeverAnOldOne)
{
    // An old picture is put in place first. If it were the one shared, the characters read below
    // would be "tal" from "stale" instead of "PNG".
    engine::DataFolder::Write("Screenshot.png", "stale", engine::DataFolder::Check::None);
    std::vector<std::string> shared;
    // The file is read at the very moment the share is logged, so the test sees what a receiver
    // would get. Characters 1 to 3 of a PNG file, after its first byte, are the letters PNG.
    engine::SetLogSink([&](std::string_view line) {
        if (line.ends_with("sharedApp_clipboard"))
            shared.push_back(engine::DataFolder::Read("Screenshot.png")->substr(1, 3));
    });
    SharingService::SharePicture();
    test::StepFrames();

    // With a folder in the picture's place the capture fails, and nothing more is shared.
    std::filesystem::remove(ScreenshotManager::Instance().GetFullPath());
    std::filesystem::create_directory(ScreenshotManager::Instance().GetFullPath());
    SharingService::SharePicture();
    test::StepFrames();
    engine::SetLogSink([](std::string_view) {});
    // Exactly one entry: the first call shared a fresh PNG, and the failed capture reached no
    // share at all.
    EXPECT_THAT(shared, testing::ElementsAre("PNG"));
}

// A link in the picture's place never leads the capture out of the data folder.
TEST(Sharing, NeverWritesThePictureThroughALink)
{
    // A sibling of the data folder, holding a file that the capture could overwrite if it followed
    // the link.
    const auto outside = test::DataFolder().string() + "-outside";
    std::filesystem::create_directories(outside);
    std::ofstream(outside + "/kept") << "kept";
    std::filesystem::create_symlink(outside + "/kept", ScreenshotManager::Instance().GetFullPath());
    SharingService::SharePicture();
    test::StepFrames();
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(std::ifstream(outside + "/kept").rdbuf()), {}), "kept");
    // symlink_status looks at the entry itself and does not follow it, so this proves that the
    // link was replaced by a real file.
    EXPECT_TRUE(
        std::filesystem::is_regular_file(std::filesystem::symlink_status(ScreenshotManager::Instance().GetFullPath())));
    EXPECT_EQ(engine::DataFolder::Read("Screenshot.png")->substr(1, 3), "PNG");
    // This folder lies beside the data folder, so the test removes it itself.
    std::filesystem::remove_all(outside);
}

TEST(Sharing, ShowsTheCaptureInTheMainScreensPictureUnlessAScreenHasItsOwn)
{
    const engine::Widget root = engine::Canvas::Spawn("Kit/Samples/SharedPictures").Root();
    const engine::Widget main = root.Find("Main"), own = root.Find("Own");
    const std::string file = ScreenshotManager::Instance().GetFullPath().string();
    SharingService::SharePicture();
    test::StepFrames();
    // No holder has been set yet, so the capture is shared without appearing in either widget.
    EXPECT_EQ(main.GetText("icon"), "");

    SharingService::SetMainPictureHolder(main);
    SharingService::SharePicture();
    test::StepFrames();
    EXPECT_EQ(main.GetText("icon"), file);
    EXPECT_EQ(own.GetText("icon"), "");
    EXPECT_TRUE(main.IsVisible());
    EXPECT_FALSE(own.IsVisible());

    // A screen that passes its own widget gets the picture there, even though a main holder is
    // set.
    SharingService::SharePictureShownIn(own);
    test::StepFrames();
    EXPECT_EQ(own.GetText("icon"), file);

    // A failed capture leaves the picture as it was.
    main.SetImage("");
    std::filesystem::remove(ScreenshotManager::Instance().GetFullPath());
    std::filesystem::create_directory(ScreenshotManager::Instance().GetFullPath());
    SharingService::SharePicture();
    test::StepFrames();
    EXPECT_EQ(main.GetText("icon"), "");
}

// Identities that look like paths must still end up as plain files directly inside the data
// folder.
TEST(Portraits, StayInTheDataFolderAndADamagedOneIsNotShown)
{
    // Any value other than -1 would do; it only has to differ from the -1 expected at the end.
    Globals().CREATELIFE_CAMERA_POSITION_OBJECT_NUM = 2;
    for (const char* identity : {"/../../escape", "/etc/passwd"}) {
        // The bytes begin like a PNG but have no ending. Saving accepts them as they are; the
        // damage is noticed when the portrait is loaded.
        EXPECT_TRUE(ImageService::SavePNG(identity, "\x89PNG\r\n\x1a\n cut off"));
        // canonical resolves links and ".." steps and needs the file to exist, so this checks
        // where the file really is, not how its path is spelt.
        EXPECT_EQ(std::filesystem::canonical(ImageService::PortraitPath(identity)).parent_path(), test::DataFolder());
        EXPECT_FALSE(ImageService::LoadAvatarImage(identity, {}));
    }
    EXPECT_EQ(Globals().CREATELIFE_CAMERA_POSITION_OBJECT_NUM, -1);
}

// A saved portrait is shown from its file; an identity without one leaves the picture as it was, shown or hidden; a
// data folder that is gone is made again.
TEST(Portraits, ASavedOneIsShownAndAMissingFolderIsMadeAgain)
{
    const engine::Widget root = engine::Canvas::Spawn("Kit/Samples/SharedPictures").Root();
    const engine::Widget shown = root.Find("Main"), hidden = root.Find("Own");
    // The body is no real image data, yet the portrait is accepted because it has both the PNG
    // start and the IEND ending, unlike the cut-off bytes in the test above.
    const std::string png = "\x89PNG\r\n\x1a\n body IEND\xae\x42\x60\x82";
    ASSERT_TRUE(ImageService::SavePNG("ada", png));
    // Hidden first, to show that a successful load also makes the widget visible.
    hidden.SetVisible(false);
    EXPECT_TRUE(ImageService::LoadAvatarImage("ada", hidden));
    EXPECT_TRUE(hidden.IsVisible());
    EXPECT_EQ(hidden.GetText("icon"), ImageService::PortraitPath("ada").string());

    shown.SetVisible(true);
    // Hidden again and cleared, so that a load without a portrait can be seen to change neither
    // its visibility nor its image.
    hidden.SetVisible(false).SetImage("");
    EXPECT_FALSE(ImageService::LoadAvatarImage("nobody", shown));
    EXPECT_FALSE(ImageService::LoadAvatarImage("nobody", hidden));
    EXPECT_TRUE(shown.IsVisible());
    EXPECT_FALSE(hidden.IsVisible());
    EXPECT_EQ(hidden.GetText("icon"), "");

    // Waiting writes are finished first, so that none of them can land after the folder has been
    // removed.
    engine::DataFolder::Flush();
    std::filesystem::remove_all(test::DataFolder());
    // The portrait went with the folder, so the load fails, but the call itself puts the empty
    // folder back.
    EXPECT_FALSE(ImageService::LoadAvatarImage("ada", hidden));
    EXPECT_TRUE(std::filesystem::is_directory(test::DataFolder()));
}

TEST(Portraits, AClothingIconIsLookedUpInTheFolderOfItsGenderAndSlot)
{
    using enum ClothesOutfitType;
    // A number outside the two genders, as a damaged save could hold.
    const auto unnamed = static_cast<GenderType>(7);
    // The folder is not simply the slot's name: Hat becomes Hats and Shirt becomes Shirts, while
    // Accessory and Shoes stay as they are. Hand-held things share one folder for both genders,
    // yet still need a valid gender.
    const struct {
        ClothesOutfitType type;
        GenderType gender;
        const char* path;
    } cases[] = {
        {Accessory, GenderType::Male, "Icons/CharacterVisualIcons/Male/Accessory/cap"},
        {Hat, GenderType::Female, "Icons/CharacterVisualIcons/Female/Hats/cap"},
        {Shirt, GenderType::Male, "Icons/CharacterVisualIcons/Male/Shirts/cap"},
        {Shoes, GenderType::Female, "Icons/CharacterVisualIcons/Female/Shoes/cap"},
        {HandHeld, GenderType::Female, "Icons/WeaponIcons/cap"},
        {HandHeld, GenderType::Male, "Icons/WeaponIcons/cap"},
        // A gender that a damaged save may hold has no wardrobe, and no icon.
        {Pants, unnamed, ""},
        {HandHeld, unnamed, ""},
    };
    for (const auto& each : cases)
        EXPECT_EQ(ImageService::LoadClothesImageSprite("cap", each.type, each.gender), each.path)
            << engine::NameOf(each.type);
}

// The correctly spelt name is opened first and raises no fault, so the single fault counted
// afterwards can only come from the misspelt one.
TEST(Links, AMisspeltNameIsAFault)
{
    engine::Links::Open("Privacy");
    EXPECT_EQ(engine::FaultCount(engine::Fault::MissingResource), 0);
    engine::Links::Open("Privcy");
    EXPECT_EQ(engine::FaultCount(engine::Fault::MissingResource), 1);
    engine::ClearFaults();
}

} // namespace

} // namespace TOVRENNA_FILES::Scripts
