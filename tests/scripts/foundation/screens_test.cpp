/*
 * Drives the game's screens as a player would, with taps, drags, typing and Escape, and steps the
 * clock by hand between them so that fades, timers and scene loads happen at known moments. Most
 * tests open a canvas or dialog, act on it, step some time and then read what is on show or which
 * callbacks ran. They cover stacked views, the confirm dialog, small widgets, the level loader,
 * scene changes, camera visibility and colour themes. Views share a sort order counter, and the
 * log sink, fault counts and random source are shared as well, so several tests reset or replace
 * these around their own checks.
 */
#include "tests/support/screens.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "scripts/foundation/content/general_texts_data.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/foundation/scenes/scene_transition.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/widgets/screen_widgets.h"
#include "scripts/foundation/widgets/text_writer.h"
#include "scripts/main_screen/base_view.h"
#include "scripts/main_screen/theme/color_theme_switch_view.h"
#include "scripts/outlaw/prison_logic_service.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using namespace test;
using namespace SharedConstants::PopupNamePath;
using engine::Canvas;
using engine::Inspector;

// A minimal view for the stacking tests. It shows the title it was given, and its Close button
// first gives back the step the view took on the sort order counter and then starts the delayed
// close.
class Page : public BaseView {
public:
    explicit Page(std::string title) : title(std::move(title)) {}

private:
    void Awake() override
    {
        BaseInitialize();
        Root().Set("title", title);
        Find("Close").OnTap([this] {
            UIViewService::DecreaseViewSortOrderIndex();
            CloseAndDestroyViewWithDelay();
        });
    }

    std::string title;
};

// Passing true makes the spawn take a step on the sort order counter, which the page's Close
// button later gives back.
Handle<Page> OpenPage(std::string title)
{
    return UIViewService::SpawnUIView<Page>("Kit/Samples/LongList", true, std::move(title));
}

TEST(Views, ThreeStackedViewsUncoverOneAnother)
{
    std::vector<Ref<BaseViewModel>> open;
    BaseView::OnAddToActiveViewsDisplayed.Subscribe(engine::WholeRun(), [&](auto model) { open.push_back(model); });
    engine::Lifetime listening;
    BaseView::OnRemoveFromActiveViewsDisplayed.Subscribe(listening, [&](auto model) { std::erase(open, model); });

    OpenPage("First");
    OpenPage("Second");
    // Each of the three spawns raises the counter by one, so the third page lands on 3.
    EXPECT_EQ(OpenPage("Third")->GetCanvas().SortOrder(), 3);
    // A page just opened does not take the tap yet; after a quarter of a second it does.
    EXPECT_FALSE(Tap("Close"));
    StepSeconds(0.25f);

    for (const char* title : {"Third", "Second", "First"}) {
        EXPECT_EQ(Inspector::Texts().at(0).text, title);
        Shot(std::string("stack-") + title);
        const size_t before = open.size();
        // The middle page, when two are open, is closed with Escape and the other two with their
        // button, so both ways of closing are covered.
        ASSERT_TRUE(open.size() == 2 ? Inspector::PressEscape() : Tap("Close"));
        // The next round reads the topmost text, so the closed page must be gone by then.
        StepSeconds(0.35f);
        EXPECT_EQ(open.size(), before - 1);
    }
    EXPECT_TRUE(Canvas::Shown().empty());
}

// The counter is raised before the template is looked for, so a missing one still takes its step (and makes no view).
TEST(Views, AMissingTemplateMakesNoViewButTakesItsStep)
{
    UIViewService::ResetViewSortOrderIndex();
    EXPECT_FALSE(UIViewService::SpawnUIView<Page>("Kit/Samples/NoSuchPage", true, "Lost"));
    EXPECT_EQ(engine::FaultCount(engine::Fault::MissingResource), 1);
    EXPECT_EQ(Globals().INDEX_SORT_ORDER_CANVAS_VIEW, 1);
    // With false as its second argument the spawn leaves the counter alone, so it stays at 1
    // although this template is missing too.
    EXPECT_FALSE(UIViewService::SpawnUIView<Page>("Kit/Samples/NoSuchPage", false, "Lost"));
    EXPECT_EQ(Globals().INDEX_SORT_ORDER_CANVAS_VIEW, 1);
    // The faults were provoked on purpose and the counter is shared, so both are put back before
    // the test ends.
    engine::ClearFaults();
    UIViewService::ResetViewSortOrderIndex();
}

// A view on an object without a canvas has nothing to fade: it is announced and stays as it is, closed by nobody.
class BareView : public BaseView {
    void Awake() override { BaseInitialize(); }
};

TEST(Views, AViewWithoutACanvasIsAnnouncedAndNeitherFadesNorCloses)
{
    std::vector<std::string> open;
    engine::Lifetime listening;
    BaseView::OnAddToActiveViewsDisplayed.Subscribe(listening, [&](auto model) { open.push_back(model->Title); });
    engine::Object& bare = engine::Object::Create("Bare");
    BareView& view = bare.Add<BareView>();
    // The model announced for the view carries the object's name as its title.
    EXPECT_EQ(open, std::vector<std::string>{"Bare"});

    view.HideView();
    view.CloseAndDestroyViewWithDelay();
    // Half a second is longer than the 0.35 seconds in which the stacked pages close, so a close
    // that had been started would show by now.
    StepSeconds(0.5f);
    EXPECT_TRUE(Handle<engine::Object>(&bare));
    EXPECT_TRUE(bare.IsActive());
    bare.Destroy();
}

TEST(Views, ALaterViewCoversEarlierOnesWhateverTheCounterSays)
{
    // An order of 1100 is far above what the counter has reached, yet the dialog must still come
    // out on top. Resetting the counter afterwards makes the same demand on the last page, so a
    // new view's order cannot rest on the counter alone.
    OpenPage("First")->GetCanvas().SetSortOrder(1100);
    ConfirmDialogUI::Ask({.Title = "Question", .Message = "Well?"});
    EXPECT_TRUE(Shows("Question"));
    UIViewService::ResetViewSortOrderIndex();
    OpenPage("Last");
    EXPECT_TRUE(Shows("Last"));
    EXPECT_FALSE(Shows("Question"));
}

TEST(ConfirmDialog, FadesInThenRunsTheActionAndShowsTheNext)
{
    std::string answers;
    OpenPage("Current Lives");
    StepSeconds(0.3f);
    ConfirmDialogUI& box = ConfirmDialogUI::Create(SupportPopupButtons2WithIcon);
    box.SetTitle("Load Life").SetMessage("Do you want to load and switch your current life to <b>Mira Solberg</b>?");
    box.SetIconImg("emoji:🤹").OnPositiveButtonClicked([&] { answers += "yes"; }).Show();
    // A message of nothing but spaces is not shown: once the first dialog is answered, the one to
    // delete a life follows directly.
    box.SetTitle("Blank").SetMessage("  ").Show();
    // With 301 letters the message is one over the limit. It is cut to 297 letters and three dots,
    // which makes 300 again.
    box.SetTitle("Delete Life").SetMessage(std::string(301, 'x')).SetButtonsColor(DialogButtonColor::Red);
    box.OnNegativeButtonClicked([&] { answers += "no"; }).Show();

    // A press before the dialog is on show was meant for the page, and the second half of that double tap lands on
    // the dialog as it fades in: neither answers it.
    Inspector::TapAt(box.Find("Positive").Rect().Center());
    StepFrames(4);
    Shot("dialog-fading");
    Inspector::TapAt(box.Find("Positive").Rect().Center());
    EXPECT_EQ(answers, "");

    StepSeconds(0.2f);
    Shot("dialog");
    ASSERT_TRUE(TapText("Yes"));
    // The first tap has already answered the dialog, so a second one during the fade out finds
    // nothing to press and cannot add another yes.
    EXPECT_FALSE(TapText("Yes"));
    StepSeconds(0.4f);
    Shot("dialog-second");
    EXPECT_EQ(box.Root().Text(), std::string(297, 'x') + "...");

    // Nothing was set since the last Show, so this one adds no dialog: a single No is enough to
    // leave the box inactive.
    box.Show();
    ASSERT_TRUE(TapText("No"));
    StepSeconds(0.2f);
    EXPECT_EQ(answers, "yesno");
    EXPECT_FALSE(box.IsActive);
    // With the box gone, the page beneath takes taps again.
    EXPECT_TRUE(Tap("Close"));
}

// The limit counts letters, not bytes; a box without fade is on show and answers at once, and is gone as soon as it is
// answered; a third label never set reads "text".
TEST(ConfirmDialog, KeepsAMessageOfThreeHundredLettersAndAnswersAtOnceWithoutFade)
{
    std::string answers;
    std::string whole;
    // Each round adds two letters but three bytes, since é takes two in UTF-8. The whole is 300
    // letters in 450 bytes, so a limit on bytes would have cut it.
    for (int letter = 0; letter < 150; ++letter)
        whole += "éa";
    ConfirmDialogUI& box = ConfirmDialogUI::Create(SupportPopupButtons3WithIconCloseBtn);
    box.SetTitle("Café").SetMessage(whole).SetFadeDuration(0);
    box.OnThirdButtonClicked([&] { answers += "third"; }).Show();
    EXPECT_EQ(box.Root().Text(), whole);
    EXPECT_EQ(box.Find("Third").Text(), "text");
    ASSERT_TRUE(TapText("text"));
    EXPECT_EQ(answers, "third");
    EXPECT_FALSE(box.IsActive);
}

TEST(ConfirmDialog, OneShownDuringAFadeOutComesUpAfterItAndStays)
{
    ConfirmDialogUI& box = ConfirmDialogUI::Create(SupportPopupButtons2);
    box.SetTitle("Adopt").SetMessage("Visit the shelter?").Show();
    StepSeconds(0.2f);
    ASSERT_TRUE(TapText("Yes"));
    StepFrames(3);
    // The first dialog is still fading out here, so its message stays on show until the fade is
    // over and only then gives way to the new one.
    box.SetTitle("Shelter").SetMessage("Take the puppy home?").Show();
    EXPECT_TRUE(Shows("Visit the shelter?"));
    StepSeconds(0.4f);
    EXPECT_TRUE(Shows("Take the puppy home?"));
    // The extra second makes sure that the end of the first dialog's fade does not also close the
    // second.
    StepSeconds(1);
    EXPECT_TRUE(box.IsActive);
    ASSERT_TRUE(TapText("No"));
    StepSeconds(0.2f);
    EXPECT_FALSE(box.IsActive);
    EXPECT_TRUE(Canvas::Shown().empty());
}

TEST(ConfirmDialog, APickListGatesItsButtonAndHandsOverTheRow)
{
    std::vector<std::string> degrees;
    for (int index = 0; index < 20; ++index)
        degrees.push_back(fmt::format("Degree {}", index));
    std::string chosen;
    const auto box = ConfirmDialogUI::Ask(
        {.Title = "College",
         .Message = "What will you study?",
         .icon = "emoji:🎓",
         .PositiveButtonText = "Apply",
         .NegativeButtonText = "Cancel",
         .ScrollViewCellStrings = degrees,
         .onChosen = [&](int index, const std::string& text) { chosen = fmt::format("{} {}", index, text); }});
    StepSeconds(0.2f);
    // No row is picked yet, so the positive button does not take the tap.
    EXPECT_FALSE(Tap("Positive"));
    ASSERT_TRUE(TapText("Degree 1"));
    Shot("dialog-list");
    // Picking again replaces the earlier choice: only row 18 is handed over, with its index
    // counted from 0.
    ASSERT_TRUE(TapText("Degree 18"));
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    ASSERT_TRUE(Tap("Positive"));
    StepFrames();
    // The sink refers to the local list of lines, so an empty one takes its place.
    engine::SetLogSink([](std::string_view) {});
    EXPECT_EQ(chosen, "18 Degree 18");
    EXPECT_THAT(lines, testing::Contains("scrollView was used"));
    EXPECT_FALSE(box);
}

// The pick-list box has two buttons and no close button, so Escape leaves it standing; Cancel declines it.
TEST(ConfirmDialog, APickListHasNoCloseButtonAndCancelDeclinesItWithoutHandingOverTheRow)
{
    std::string answers;
    const auto box = ConfirmDialogUI::Ask({.Title = "Choose School",
                                           .Message = "Pick school for your child Ada to apply.",
                                           .icon = "emoji:🏫",
                                           .PositiveButtonText = "Confirm",
                                           .NegativeButtonText = "Cancel",
                                           .NegativeButtonClickAction = [&] { answers += "cancel"; },
                                           .ScrollViewCellStrings = std::vector<std::string>{"Public", "Private"},
                                           .onChosen = [&](int, const std::string& text) { answers += text; }});
    StepSeconds(0.2f);
    // A row is picked first, so that Cancel has something it could wrongly hand over.
    ASSERT_TRUE(TapText("Private"));
    EXPECT_FALSE(Inspector::PressEscape());
    StepFrames();
    EXPECT_EQ(answers, "");
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->Find("Close").IsVisible());
    ASSERT_TRUE(TapText("Cancel"));
    StepFrames();
    EXPECT_EQ(answers, "cancel");
    EXPECT_FALSE(box);
}

TEST(ConfirmDialog, HandsOverTypedTextEvenWhenTheActionDestroysIt)
{
    std::string typed;
    ConfirmDialogUI& box = ConfirmDialogUI::Create(SupportPopupButtons2WithIconInput);
    // The action destroys the object that carries the box while the answer is still being dealt
    // with. The typed text must reach its callback all the same, so it cannot be read from the box
    // after the action has run.
    box.Show({.Title = "Bank Loan",
              .Message = "How much?",
              .icon = "emoji:🏦",
              .PositiveButtonClickAction = [&] { box.Owner().Destroy(); },
              .onTyped = [&](const std::string& text) { typed = text; }});
    StepSeconds(0.2f);
    ASSERT_TRUE(Type("Input", "-5,000"));
    Shot("dialog-input");
    ASSERT_TRUE(Tap("Positive"));
    StepSeconds(0.2f);
    // The minus sign and the comma do not survive in the field, so what was typed as -5,000
    // arrives as 5000.
    EXPECT_EQ(typed, "5000");
    EXPECT_FALSE(ConfirmDialogUI::Instance());
}

TEST(ConfirmDialog, ClosesEvenWhenItsActionThrows)
{
    const auto box = ConfirmDialogUI::Ask({.Title = "Sell House",
                                           .Message = "How do you want to sell it?",
                                           .PositiveButtonText = "Sell through an agency",
                                           .NegativeButtonText = "Sell it myself",
                                           .ThirdButtonText = "Rent it out",
                                           .CloseButtonClickAction = [] { throw std::runtime_error("broken"); },
                                           .FadeDuration = 0});
    Shot("dialog-three");
    // Escape counts as pressing the close button, so it runs the action that throws. The exception
    // is recorded as one fault, and the box closes regardless.
    ASSERT_TRUE(Inspector::PressEscape());
    StepFrames();
    EXPECT_FALSE(box);
    EXPECT_EQ(engine::FaultCount(engine::Fault::Error), 1);
    engine::ClearFaults();
}

TEST(ConfirmDialog, ShowsTheSkillsOnlyWithAFifthLine)
{
    // Four lines and a skills text are given but no fifth line, so the skills stay hidden until
    // that line is filled in below.
    Dialog dialog{.Title = "Anders Solberg",
                  .Message = "Good to see you!",
                  .icon = "emoji:😊",
                  .LineDetailValueTxt_01 = "Father",
                  .LineDetailValueTxt_02 = "Male",
                  .LineDetailValueTxt_03 = "54",
                  .LineDetailValueTxt_04 = "Senior regional director of operations",
                  .SkillsText = "Sales 3"};
    ConfirmDialogUI::Ask(dialog);
    StepSeconds(0.2f);
    Shot("dialog-face");
    const auto box = ConfirmDialogUI::Instance();
    EXPECT_EQ(box->Find("Negative").Rect().width, box->Find("Positive").Rect().width);
    EXPECT_TRUE(Shows("Father"));
    EXPECT_FALSE(Shows("Sales 3"));
    dialog.LineDetailValueTxt_05 = "Expert";
    ConfirmDialogUI::Ask(dialog);
    StepSeconds(0.2f);
    EXPECT_TRUE(Shows("Sales 3"));
}

// The setters build a dialog piece by piece as the whole one would: a third answer, the lines of a face, a pick list.
TEST(ConfirmDialog, TheSettersBuildWhatTheWholeDialogWould)
{
    std::string answers;
    ConfirmDialogUI& three = ConfirmDialogUI::Create(SupportPopupButtons3WithIconCloseBtn);
    three.SetTitle("Sell House").SetMessage("How do you want to sell it?").SetIconImg("emoji:🏠");
    three.SetThirdButtonText("Rent it out").OnThirdButtonClicked([&] { answers += "rent"; }).Show();
    StepSeconds(0.2f);
    // These two calls come after Show and change the dialog already on display: the icon grows to
    // 50 and keeps its picture, then the picture is cleared.
    three.SetLargeIcon();
    EXPECT_EQ(three.Root().GetNumber("iconSize"), 50);
    EXPECT_EQ(three.Root().GetText("icon"), "emoji:🏠");
    three.HideIcon();
    EXPECT_EQ(three.Root().GetText("icon"), "");
    ASSERT_TRUE(TapText("Rent it out"));
    StepSeconds(0.2f);
    EXPECT_EQ(answers, "rent");

    ConfirmDialogUI& face = ConfirmDialogUI::Create(SupportPopupButtons2WithFace);
    face.SetTitle("Anders Solberg").SetMessage("Good to see you!").SetLineDetailValueTxt_01("Father");
    // Lines two to four are left out here. The skills still appear, so they depend on the fifth
    // line itself and not on how many lines are filled.
    face.SetLineDetailValueTxt_05("Expert").SetSkillsText("Sales 3").Show();
    StepSeconds(0.2f);
    EXPECT_TRUE(Shows("Father"));
    EXPECT_TRUE(Shows("Sales 3"));
    ASSERT_TRUE(TapText("No"));
    StepSeconds(0.2f);

    ConfirmDialogUI& list = ConfirmDialogUI::Create(SupportPopupButtons2WithIconScrollview);
    list.SetTitle("Choose School").SetMessage("Pick a school.").SetScrollViewCellStrings({"Public", "Private"});
    // Here the pick list answers through the plain positive action, which also waits for a row to
    // be tapped.
    list.OnPositiveButtonClicked([&] { answers += " chosen"; }).Show();
    StepSeconds(0.2f);
    ASSERT_TRUE(TapText("Private"));
    ASSERT_TRUE(Tap("Positive"));
    StepFrames();
    EXPECT_EQ(answers, "rent chosen");
}

// A dialog given no colour has its positive button in the default colour, black, as one told so has.
TEST(ConfirmDialog, APositiveButtonWithoutAColourIsBlack)
{
    // Every call makes a new box and sets a colour only when one is given, so the tint read back
    // is either the default or the one asked for. Comparing with purple as well shows that the
    // tint does follow the colour.
    const auto tintOf = [](std::optional<DialogButtonColor> color) {
        ConfirmDialogUI& box = ConfirmDialogUI::Create(SupportPopupButtons2);
        box.SetTitle("Adopt").SetMessage("Visit the shelter?");
        if (color)
            box.SetButtonsColor(*color);
        box.Show();
        return box.Root().GetText("positiveTint");
    };
    const std::string plain = tintOf(std::nullopt);
    EXPECT_EQ(plain, tintOf(DialogButtonColor::Black));
    EXPECT_NE(plain, tintOf(DialogButtonColor::Purple));
}

TEST(ScreenWidgets, ARingShowsItsTargetAtOnceAndFillsATurnASecond)
{
    Canvas& page = Canvas::Spawn("Kit/Samples/Parts");
    const Widget ring = page.Find("Happiness").SetValue(0);
    page.Owner().Add<CircularBar>().SetTarget(ring, 0.57f);
    // The label jumps to the target straight away, while the ring itself still has to fill from 0.
    EXPECT_EQ(ring.Text(), "57%");
    // Fifteen frames at sixty a second are a quarter of a second, so at one turn a second the ring
    // stands near 0.25. The remaining 0.32 is covered well within the next second, and the ring
    // stops exactly on 0.57.
    StepFrames(15);
    EXPECT_NEAR(ring.Value(), 0.25, 0.01);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(ring.Value(), 0.57f);

    // The happiness ring's slow step moves a fifth of a turn a second, past its target if it must.
    auto& bar = *page.Owner().Get<CircularBar>();
    bar.SetTarget(ring, 0.9f);
    StepFrames();
    // The value is read after the frame's ordinary step, so the difference below comes from the
    // slow step alone: at sixty frames a second, one three-hundredth of a turn.
    const double before = ring.Value();
    bar.RefreshHappinessBar();
    EXPECT_NEAR(ring.Value() - before, engine::Clock::DeltaTime() / 5, 1e-6);
}

TEST(ScreenWidgets, ADraggedRowSwapsWithThoseItReaches)
{
    Canvas& page = Canvas::Spawn("Kit/Samples/Parts");
    std::vector<Widget> rows;
    page.Find("Ranking").SetRows(3, [&](Widget row, int) { rows.push_back(row); });
    // The centres read below serve as press positions, so the scrolling has to be done before they
    // are taken.
    page.Find("Body").ScrollToEnd();
    const auto& drag = page.Owner().Add<DragController>(rows);
    const engine::Vec2 top = rows[0].Rect().Center();
    const engine::Vec2 bottom = rows[2].Rect().Center();

    // A drag of 15 units falls short of the next row, so on release the row goes back to its own
    // slot.
    Inspector::DragBetween(top, top + engine::Vec2(0, 15));
    EXPECT_NEAR(rows[0].Rect().Center().y, top.y, 0.01);
    Inspector::DragBetween(top, bottom);
    // On its way down, row 0 passes rows 1 and 2, and each of them moves up one slot.
    EXPECT_THAT(drag.Order(), testing::ElementsAre(1, 2, 0));
    EXPECT_NEAR(rows[0].Rect().Center().y, bottom.y, 0.01);

    // Still held, a row that reaches another takes that row's place at once, and the other takes its slot.
    const engine::Vec2 middle = rows[2].Rect().Center();
    Inspector::PressAt(bottom);
    Inspector::MoveTo(bottom - engine::Vec2(0, 4));
    // The pointer stops 6 units short of the middle, yet the held row lies exactly on that slot:
    // it takes the slot's place instead of staying under the pointer.
    Inspector::MoveTo(middle + engine::Vec2(0, 6));
    EXPECT_NEAR(rows[0].Rect().Center().y, middle.y, 0.01) << "on the place of the row it reached";
    EXPECT_NEAR(rows[2].Rect().Center().y, bottom.y, 0.01);
    Inspector::ReleaseAt(middle + engine::Vec2(0, 6));
    EXPECT_THAT(drag.Order(), testing::ElementsAre(1, 0, 2));
    EXPECT_NEAR(rows[0].Rect().Center().y, middle.y, 0.01);
}

TEST(ScreenWidgets, ASpinnerTurnsClockwiseAtItsOwnSpeedAndComesRound)
{
    Canvas& page = Canvas::Spawn("Kit/Samples/Parts");
    const Widget fast = page.Find("Body").Spawn("Kit/Spinner");
    const Widget slow = page.Find("Body").Spawn("Kit/Spinner");
    page.Owner().Add<LoadingCircle>(fast);
    page.Owner().Add<LoadingCircle>(slow, 90.f);
    StepSeconds(0.5f);
    // Without a speed of its own a spinner turns 400 degrees a second: 200 after half a second,
    // and 400 less a full turn, so 40, after a whole one. The tolerance of 8 leaves room for one
    // frame, which is almost 7 degrees.
    EXPECT_NEAR(fast.GetNumber("rotation"), 200, 8);
    EXPECT_NEAR(slow.GetNumber("rotation"), 45, 2);
    StepSeconds(0.5f);
    EXPECT_NEAR(fast.GetNumber("rotation"), 40, 8);
    EXPECT_NEAR(slow.GetNumber("rotation"), 90, 2);
}

TEST(ScreenWidgets, TheTypewriterRevealsLettersAndFinishesOnce)
{
    const Widget label = Canvas::Spawn("Kit/Samples/Parts").Find("Name");
    int finished = 0;
    TextWriter::AddWriter_Static(label, "replaced", 0.05f, true, true, [&] { finished += 10; });
    // A second writer on the same label takes over from the first, whose callback never runs: the
    // count ends at 1, not 11.
    TextWriter::AddWriter_Static(label, "äbc", 0.05f, true, true, [&] { ++finished; });
    StepFrames();
    // The whole message is in the label from the start, with the letters still to come fully
    // transparent. The ä takes two bytes but is revealed as one letter.
    EXPECT_EQ(label.Text(), "ä<color=#00000000>bc</color>");
    StepSeconds(1);
    EXPECT_EQ(label.Text(), "äbc");
    EXPECT_EQ(finished, 1);

    // Written out at once, the message finishes there and then, and only once.
    const Ref<TextWriterSingle> writer =
        TextWriter::AddWriter_Static(label, "Welcome.", 0.5f, true, true, [&] { finished += 100; });
    writer->WriteAllAndDestroy();
    EXPECT_EQ(label.Text(), "Welcome.");
    EXPECT_FALSE(writer->IsActive());
    StepSeconds(1);
    // The earlier 1 plus 100 makes 101; had the writer finished again during the second just
    // stepped, it would be 201.
    EXPECT_EQ(finished, 101);
}

// The tip is one of the game's shared draws, so the draws after it follow on from it.
TEST(LevelLoader, TheBusinessTipIsDrawnFromTheSharedSource)
{
    engine::Canvas& cover = engine::Canvas::Spawn("Prefabs/UI/UIViewPrefabs/LevelLoader");
    auto& loader = cover.Owner().Add<LevelLoaderScript>();
    // This is a copy of the shared source, so picking from it foretells the tip without moving the
    // source on. It has to be taken before the loader draws.
    engine::Random expected = SharedRandom();
    const std::string tip(expected.Pick(GeneralTextsData::Data::BusinessAdvices));

    loader.SetBusinessText();
    EXPECT_EQ(loader.Find("Tips").Text(), "Business Tip:\n" + tip);
    // The next draws match only if setting the text used up exactly what one pick does.
    EXPECT_EQ(SharedRandom().Next(1000), expected.Next(1000));
}

TEST(SceneTransition, HoldsTheLoadUntilItHasClosedAndOpensOnTheNextScene)
{
    SceneHelperService scenes;
    // Both shares lie exactly halfway between two whole percentages and go to the even one: 12.5
    // becomes 12 and 37.5 becomes 38.
    EXPECT_EQ(SceneTransition::PercentageText(0.125f), "12%");
    EXPECT_EQ(SceneTransition::PercentageText(0.375f), "38%");

    // The new scene makes a transition of its own when it is built, and that one plays the
    // opening.
    engine::World::RegisterScene("City_General_Prototype", [] { SceneTransition::Create(); });
    SceneTransition::SwitchToScene("City_General_Prototype");
    // At 0.4 seconds the cover is still closing and the old scene runs on. By 0.6 the new scene is
    // loaded, and 0.6 seconds later the cover has gone.
    StepSeconds(0.4f);
    EXPECT_FALSE(scenes.IfSceneIsCity());
    StepSeconds(0.2f);
    EXPECT_TRUE(scenes.IfSceneIsCity());
    EXPECT_TRUE(Shows("100%"));
    StepSeconds(0.6f);
    EXPECT_TRUE(Canvas::Shown().empty());
}

// The scene tests go by the running scene's name.
TEST(SceneTransition, TheSceneTestsReadTheRunningScenesName)
{
    SceneHelperService scenes;
    // Each name must pass its own test and fail the other two, so a test that accepts too much is
    // caught as well.
    for (const char* scene : {"View_CharacterAndInventoryOfTests", "Prison_1OfTests", "View_MainOfSceneTests"}) {
        engine::World::RegisterScene(scene, [] {});
        engine::World::LoadScene(scene);
        StepFrames();
        EXPECT_EQ(scenes.IfSceneCharacterInventory(), scene == std::string("View_CharacterAndInventoryOfTests"));
        EXPECT_EQ(scenes.IfScene_Prison(), scene == std::string("Prison_1OfTests"));
        EXPECT_EQ(scenes.IfSceneIsMain(), scene == std::string("View_MainOfSceneTests"));
    }
}

TEST(SceneObjects, OnlyThoseInTheViewOfAShownCameraAreSwitchedOn)
{
    engine::Object& props = engine::Object::Create("Props");
    engine::Object& ahead = engine::Object::Create("Ahead", &props);
    engine::Object& behind = engine::Object::Create("Behind", &props);
    ahead.SetPosition({0, 0, 5});
    behind.SetPosition({0, 0, -5});
    // Both start switched off, so whatever is on later was switched on by the script.
    for (engine::Object* child : {&ahead, &behind})
        child->SetActive(false);
    auto& script = props.Add<SceneObjectsScript>();
    engine::Object& eye = engine::Object::Create("Eye");
    auto& camera = eye.Add<engine::Camera>(props);

    // The object ahead already lies in front of the camera, but the camera is not shown anywhere
    // yet, so nothing is switched on.
    script.MakeVisible();
    EXPECT_FALSE(ahead.IsActive());
    camera.ShowIn(Canvas::Spawn("Kit/Samples/Parts").Root());
    script.MakeVisible();
    EXPECT_TRUE(ahead.IsActive());
    EXPECT_FALSE(behind.IsActive());
}

TEST(ColorThemes, DarkThemesGetWhiteLabelsAndReleaseUndoesThePrisonLook)
{
    Canvas& page = Canvas::Spawn("Kit/Samples/Parts");
    const Widget spare = page.Find("Happiness");
    const Widget name = page.Find("Name");
    const Widget occupation = page.Find("Buy");
    const Widget actions = page.Find("Later");
    // One widget stands in for all the parts this test does not look at. The root serves as a
    // background whose tint can be read, and the last two lists hold the actions to disable and
    // the labels to recolour.
    auto& view = page.Owner().Add<ColorThemeSwitchView>(
        ThemedMainScreen{spare, spare, page.Root(), spare, spare, spare, spare, spare, occupation, {actions}, {name}});

    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) {
        // The calls are compared as an exact list below, so other log lines are kept out.
        if (line.starts_with("I CALLED "))
            lines.emplace_back(line);
    });
    ColorThemes::Choose(ColorType::Yellow);
    EXPECT_EQ(name.GetText("color"), "#212121");
    // Dark labels would vanish on the prison's grey.
    view.SetupPrisonView();
    EXPECT_EQ(name.GetText("color"), "#ffffff");
    // Choosing a colour repaints the view at once and is also stored in the preferences by name.
    ColorThemes::Choose(ColorType::Black);
    EXPECT_EQ(name.GetText("color"), "#ffffff");
    EXPECT_EQ(engine::Preferences::GetString("SETTINGS_COLOR_MAIN_THEME"), "BLACK");

    // Choosing black replaced the prison look, so it is put on once more to give the release
    // something to undo.
    view.SetupPrisonView();
    engine::SetLogSink([](std::string_view) {});
    EXPECT_EQ(lines, (std::vector<std::string>{"I CALLED SetupViewColorMode_Yellow()", "I CALLED SetupPrisonView()",
                                               "I CALLED SetupViewColorMode_Black()", "I CALLED SetupPrisonView()"}));
    EXPECT_EQ(occupation.Text(), "Prison");
    EXPECT_FALSE(actions.IsEnabled());
    PrisonLogicService::OnChangeThemeColorToNormalAfterPrisonRelease.Raise();
    EXPECT_EQ(occupation.Text(), "Occupation");
    EXPECT_TRUE(actions.IsEnabled());
    // Release goes back to the colour chosen last, which is black, and not to the default blue.
    EXPECT_EQ(page.Root().GetText("tint"), "#000000");
}

// The plain blue look and the dark one, which no screen asks for, each repaint the backgrounds and say so.
TEST(ColorThemes, TheDefaultAndTheDarkLookRepaintTheBackgrounds)
{
    Canvas& page = Canvas::Spawn("Kit/Samples/Parts");
    const Widget spare = page.Find("Happiness");
    const Widget occupation = page.Find("Buy");
    const Widget actions = page.Find("Later");
    auto& view = page.Owner().Add<ColorThemeSwitchView>(
        ThemedMainScreen{spare, spare, page.Root(), spare, spare, spare, spare, spare, occupation, {actions}, {}});
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    // The prison look comes first because it renames the occupation and disables the actions, and
    // the default look has to undo both.
    view.SetupPrisonView();
    view.SetupDefaultView();
    EXPECT_EQ(page.Root().GetText("tint"), "#5179f3");
    EXPECT_EQ(occupation.Text(), "Occupation");
    EXPECT_TRUE(actions.IsEnabled());
    view.SetupViewColorMode_DarkMode();
    engine::SetLogSink([](std::string_view) {});
    EXPECT_EQ(page.Root().GetText("tint"), "#082373");
    // This sink keeps every line, the prison call among them, so the two calls are looked for
    // within the list.
    EXPECT_THAT(lines,
                testing::IsSupersetOf({"I CALLED SetupDefaultView()", "I CALLED SetupViewColorMode_DarkMode()"}));
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
