/*
 * Opens the facility details screen in a running world and checks how the tutorial marks its build
 * button: a pointing hand on the cell, a raised sorting order and the TutorialOverlay veil. The
 * finished flag in Globals decides whether the screen adds that highlight itself, so the tests set
 * it before OpenFirstFacility. Controls are then looked up by name and read for pointer, order and
 * reach, and WarlordFTUE is also called directly to add and clean up single highlights.
 */
#include "engine/ui/inspector.h"
#include "scripts/details_actions/details/dynamic_details_actions_view.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/tutorial_highlight.h"
#include "scripts/warlord/company/warlord_ftue.h"
#include "scripts/warlord/company/warlord_system.h"
#include "tests/scripts/warlord/warlord_test.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Control;
using engine::Inspector;
using engine::Widget;
using Tutorial = WarlordTest;

constexpr const char* BuildFacility = "UniqueProfession_Warlord_Market_BuildFacility";

// Walks through the two screens in order, stepping the world half a second after each. The
// returned pointer is looked up in the world, not owned by the caller, and it is null when no
// details view is found, hence the ASSERT after each call.
DynamicDetailsActionsView* OpenFirstFacility()
{
    WarlordSystem warlord;
    const auto company = ArrangeCompany();
    company->GenerateFacilitiesToBuildForYear(company);
    warlord.ShowBuildFacilityView();
    engine::World::Step(0.5f);
    warlord.ShowBuildFacilityDetailsView();
    engine::World::Step(0.5f);
    return engine::World::Find<DynamicDetailsActionsView>();
}

Widget Cell(std::string_view name)
{
    const auto control = Inspector::FindByName(name);
    return control ? control->widget : Widget();
}

bool HasPointer(Widget control)
{
    return control.Has(TutorialHighlight::PointerHandName);
}

// An absent control reads as Hidden, so a wrong name fails a check for Reachable or Covered.
Control::Reach ReachOf(std::string_view name)
{
    const auto control = Inspector::FindByName(name);
    return control ? control->reach : Control::Reach::Hidden;
}

TEST_F(Tutorial, ANewWarlordIsPointedAtBuildingUntilTheTapAndThenNeverAgain)
{
    Globals().HAS_FINISHED_WARLORD_TUTORIAL = false;
    ASSERT_TRUE(WarlordFTUE::Instance());
    auto* view = OpenFirstFacility();
    ASSERT_TRUE(view);
    Wait();
    ASSERT_TRUE(HasPointer(Cell(BuildFacility)));
    // The cell is lifted one step over the screen's own sorting order.
    EXPECT_EQ(Cell(BuildFacility).GetNumber("z"), view->GetCanvas().SortOrder() + 1);
    EXPECT_TRUE(view->Find("TutorialOverlay").IsVisible());
    // Only the lifted cell is in reach under the veil, and the way out: the player is never held on the screen.
    EXPECT_EQ(ReachOf(BuildFacility), Control::Reach::Reachable);
    EXPECT_EQ(ReachOf("Close"), Control::Reach::Reachable);
    EXPECT_EQ(ReachOf("Share"), Control::Reach::Covered);

    ASSERT_TRUE(Press(BuildFacility));
    EXPECT_TRUE(test::Shows("Build Success"));

    Globals().HAS_FINISHED_WARLORD_TUTORIAL = true;
    view = OpenFirstFacility();
    ASSERT_TRUE(view);
    Wait();
    EXPECT_FALSE(HasPointer(Cell(BuildFacility)));
    EXPECT_FALSE(view->Find("TutorialOverlay").IsVisible());
    EXPECT_EQ(ReachOf("Close"), Control::Reach::Reachable);
}

TEST_F(Tutorial, EachHighlightKeepsItsOwnPointerAndACleanUpTouchesOnlyItsCell)
{
    // With the tutorial finished the screen adds no highlight of its own, so the two calls below
    // are what the checks measure.
    Globals().HAS_FINISHED_WARLORD_TUTORIAL = true;
    auto* view = OpenFirstFacility();
    ASSERT_TRUE(view);
    Wait();
    const Widget overlay = view->Find("TutorialOverlay");
    const Widget build = Cell(BuildFacility);
    const Widget close = Cell("Close");
    WarlordFTUE& tutorial = *WarlordFTUE::Instance();

    // Order 3 goes in and the cell ends one above it, at 4. Both cells share one overlay.
    tutorial.AddTutorialModeHighlight(build, overlay, 3);
    tutorial.AddTutorialModeHighlight(close, overlay, 3);
    EXPECT_TRUE(HasPointer(build) && HasPointer(close));
    EXPECT_EQ(build.GetNumber("z"), 4);

    // False keeps the shared overlay up, since the build cell is still highlighted.
    tutorial.CleanupTutorialModeHighlight(close, overlay, false);
    engine::World::Step(0.1f);
    EXPECT_FALSE(HasPointer(close));
    EXPECT_FALSE(close.GetFlag("lifted"));
    EXPECT_TRUE(HasPointer(build) && build.GetFlag("lifted"));
    EXPECT_TRUE(overlay.IsVisible());

    // A missing control leaves even the overlay as it is; a bare one only hides it.
    tutorial.CleanupTutorialModeHighlight(Widget(), overlay, true);
    EXPECT_TRUE(overlay.IsVisible());
    tutorial.CleanupTutorialModeHighlight(close, overlay, true);
    EXPECT_FALSE(overlay.IsVisible());
    EXPECT_TRUE(HasPointer(build));
}

// The placing message is for no step of the guided start; it waits two seconds and goes with its one button.
TEST_F(Tutorial, ThePlacingMessageComesAfterTwoSecondsAndOkDismissesIt)
{
    WarlordFTUE::Instance()->ShowTutorialMessage();
    // 1.5 seconds falls short of the two; a further 1.0 passes them.
    engine::World::Step(1.5f);
    EXPECT_FALSE(test::Shows("Now choose the item to place."));
    Wait(1.0f);
    EXPECT_TRUE(test::Shows("Tutorial"));
    EXPECT_TRUE(test::Shows("press INTERACT button on the right side"));
    ASSERT_TRUE(Press("Ok"));
    EXPECT_FALSE(test::Shows("Now choose the item to place."));
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
