#include "engine/scene/world.h"
#include "engine/ui/inspector.h"
#include "scripts/acting/ui/actor_list_views.h"
#include "scripts/foundation/globals.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/music/career/musician_system.h"
#include "scripts/music/records/musician_profession.h"
#include "scripts/music/ui/musician_list_views.h"
#include "tests/support/life.h"
#include "tests/support/screens.h"

#include <functional>
#include <tuple>

namespace TOVRENNA_FILES::Scripts {
namespace {

// A career's list closes by fading out: it goes a moment later, gives up its place in the stack and leaves the Return
// button nothing to reopen.
TEST(CareerLists, AClosedListFadesOutLowersTheStackAndEmptiesTheReturnHistory)
{
    const std::pair<const char*, std::function<void()>> lists[] = {
        {"music catalog", [] { MusicianMusicCatalogListController().SetupControllerAndSpawnView(); }},
        {"acting awards", [] { ActorActingAwardsListController().SetupControllerAndSpawnView(); }},
    };
    for (const auto& [name, open] : lists) {
        SCOPED_TRACE(name);
        GivenLife(20);
        open();
        test::StepSeconds(0.5f);
        const auto views = [] {
            return engine::World::FindAll<MusicianMusicCatalogListView>().size() +
                   engine::World::FindAll<ActorActingAwardsListView>().size();
        };
        ASSERT_EQ(views(), 1u);
        EXPECT_TRUE(MainScreenView::Instance()->Find("Return").IsVisible());
        const int stacked = Globals().INDEX_SORT_ORDER_CANVAS_VIEW;
        ASSERT_TRUE(test::Tap("Close"));
        test::StepFrames(1);
        EXPECT_EQ(views(), 1u) << "still fading";
        test::StepSeconds(0.5f);
        EXPECT_EQ(views(), 0u);
        EXPECT_EQ(Globals().INDEX_SORT_ORDER_CANVAS_VIEW, stacked - 1);
        EXPECT_FALSE(MainScreenView::Instance()->Find("Return").IsVisible());
    }
}

// A career list with nothing in it shows its frame alone: the cell template goes and no line says that it is empty.
TEST(CareerLists, AnEmptyListShowsNoCellAndNoWordOfBeingEmpty)
{
    const std::tuple<const char*, std::function<void()>, const char*> lists[] = {
        {"music catalog", [] { MusicianMusicCatalogListController().SetupControllerAndSpawnView(); }, "Music Catalog"},
        {"music awards", [] { MusicianMusicAwardsListController().SetupControllerAndSpawnView(); }, "Music Awards"},
        {"charts", [] { MusicianChartsListController().SetupControllerAndSpawnView(); }, "Charts"},
        {"acting awards", [] { ActorActingAwardsListController().SetupControllerAndSpawnView(); }, "Awards"},
        {"acting portfolio", [] { ActorActingPortfolioListController().SetupControllerAndSpawnView(); },
         "Acting Portfolio"},
    };
    for (const auto& [name, open, title] : lists) {
        SCOPED_TRACE(name);
        GivenLife(20);
        open();
        test::StepSeconds(0.5f);
        std::vector<std::string> shown;
        for (const auto& text : engine::Inspector::Texts())
            if (!text.text.empty())
                shown.push_back(text.text);
        EXPECT_EQ(shown, std::vector<std::string>{title});
    }
}

// The castings open on the movie tab. Each tab shows its own list alone and marks its own button; the theater tab's
// button only says that its roles are coming and leaves the tab as it was.
TEST(CareerLists, EachCastingsTabShowsItsOwnListAlone)
{
    GivenLife(20);
    ActorCastingsListController().SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    auto* view = engine::World::Find<ActorCastingsListView>();
    ASSERT_TRUE(view);
    using Tab = ActorCastingsListView::TopSwitchType;
    const std::tuple<Tab, const char*, const char*> tabs[] = {
        {Tab::MovieRoles, "MovieTab", "MovieRoles"},
        {Tab::TVRoles, "TVTab", "TVRoles"},
        {Tab::TheaterRoles, "TheaterTab", "TheaterRoles"},
    };
    const auto expectChosen = [&](Tab chosen) {
        for (const auto& [tab, button, list] : tabs) {
            SCOPED_TRACE(list);
            EXPECT_EQ(view->Find(list).IsVisible(), tab == chosen);
            EXPECT_EQ(view->Find(button).GetFlag("selected"), tab == chosen);
        }
    };
    expectChosen(Tab::MovieRoles);
    for (const auto& [tab, button, list] : tabs) {
        view->SetupTopSwitch(tab);
        expectChosen(tab);
    }
    view->SetupTopSwitch(Tab::TVRoles);
    ASSERT_TRUE(test::Tap("TheaterTab"));
    test::StepSeconds(0.5f);
    EXPECT_TRUE(engine::Inspector::Shows("Theater casting roles will be available soon."));
    expectChosen(Tab::TVRoles);
}

// A title is shown whole however long the player typed it: the row grows to hold it.
TEST(CareerLists, TheCatalogAndTheAwardsShowATitleWhole)
{
    MusicianSystem musician;
    GivenLife(20);
    const std::string album(120, 'a');
    const std::string track = "The Longest Night";
    const auto recording = New<MusicRecording>(
        album, track, MusicRecordingType::Album, MusicGenreType::Pop, "Disco",
        "Icons/UniqueProfession/Musician/RecordingCovers/icon_musician_recording_cover_07", 9, 10, 10);
    musician.Career().AddToReleasedMusicRecordings(recording);
    musician.Career().AddToAwards(
        New<MusicAward>(MusicAwardType::GoldenLyre, recording,
                        "Icons/UniqueProfession/Musician/Awards/icon_musician_award_golden_lyre"));
    const auto shows = [](const std::string& wanted) {
        return std::ranges::any_of(engine::Inspector::Texts(), [&](const auto& shown) { return shown.text == wanted; });
    };
    MusicianMusicCatalogListController().SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    EXPECT_TRUE(shows(album + " (" + track + ")"));
    ASSERT_TRUE(test::Tap("Close"));
    test::StepSeconds(0.5f);
    MusicianMusicAwardsListController().SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    EXPECT_TRUE(shows(album));
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
