#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/core/tween.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "engine/storage/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspector.h"
#include "engine/ui/keyboard.h"
#include "engine/ui/qt/host.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/window.h"
#include "tests/support/screens.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QQuickWindow>
#include <algorithm>
#include <malloc.h>

namespace engine {
namespace {

using namespace test;

Canvas& SpawnParts()
{
    Canvas& page = Canvas::Spawn("Kit/Samples/Parts");
    page.Find("Tiles").SetRows(3, [](Widget tile, int index) {
        tile.SetText(std::array{"Gift", "Spend Time Together", "Marry"}[index]).Set("muted", index == 2);
    });
    return page;
}

TEST(RichText, TagsAreDrawnAndEverythingElseIsShown)
{
    EXPECT_EQ(ToLabelMarkup("R&D\nplain"), "R&D\nplain");
    const std::string markup = ToLabelMarkup("<b>R&D</b>\n<color=#11223344>1 < 2</color> <img src=x>");
    EXPECT_THAT(markup, testing::HasSubstr("<font color=\"#44112233\">"));
    EXPECT_EQ(WordsOfLabelMarkup(markup), "R&D\n1 < 2 <img src=x>");
}

// A name must show something in the game's own type; what draws as nothing, a box or a stray mark does not count, and
// a limit on a typed text counts the letters typed, not the joiners that keep its marks harmless.
TEST(Widget, ANameNeedsALetterThatShowsAndIsCountedAsTyped)
{
    SpawnParts();
    const struct {
        const char* name;
        bool shows;
    } names[] = {
        {"Ada", true},
        {"Zoë", true},
        {"Αθηνά", true},
        {"Олег", true},
        {"🐺", true},
        {"  \u0301b", true},
        {"", false},
        {"   ", false},
        {"\uFFF9\uFFFA\uFFFB", false},
        {"\u0600", false},
        {"\U00013430", false},
        {"\U0001D159", false},
        {"\u0301\u0302", false},
        {"\u200B\u2060", false},
        {"\uE000", false},
    };
    for (const auto& [name, shows] : names)
        EXPECT_EQ(ShowsALetter(name), shows) << name;
    EXPECT_EQ(TypedLength(Neutralized("<b>{0} $_NAME", 40)), 13);
}

TEST(Widget, TypedTextIsCappedAndShownButNeverObeyed)
{
    Canvas& page = SpawnParts();
    int edits = 0;
    const Widget field = page.Find("Nickname").OnChanged([&] { ++edits; });
    ASSERT_TRUE(Type("Nickname", "<b>{0} $_NAME and much more"));
    EXPECT_GT(edits, 0);

    const std::string typed = field.TypedText();
    for (const char* trap : {"<b>", "{0}", "$_"})
        EXPECT_FALSE(Contains(typed, trap)) << trap;
    field.SetText("");
    page.Find("Name").SetText("Hello " + typed + "!");
    EXPECT_TRUE(Shows("Hello <b>{0} $_NAME an!"));
}

// The arrow keys and W, A, S and D steer the axes that an on-screen stick publishes, and a text field keeps them.
TEST(Keys, TheArrowsAndTheLettersSteerTheAxesUnlessATextFieldHasThem)
{
    SpawnParts();
    Input::SetAxis("Horizontal", 0.3f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.3f);
    ASSERT_TRUE(Inspector::PressKey("Left", true));
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1);
    Inspector::PressKey("D", true);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0) << "both ways at once";
    Inspector::PressKey("Left", false);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1);
    Inspector::PressKey("D", false);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.3f) << "the stick again once the keys are up";
    Inspector::PressKey("W", true);
    EXPECT_EQ(Input::GetAxis("Vertical"), 1);
    EXPECT_TRUE(Input::IsHeld(Input::Direction::Up));
    Inspector::PressKey("W", false);
    Inspector::PressKey("Down", true);
    EXPECT_EQ(Input::GetAxis("Vertical"), -1);
    Inspector::PressKey("Down", false);
    EXPECT_FALSE(Input::IsAnyDirectionHeld());

    ASSERT_TRUE(Tap("Nickname"));
    Inspector::PressKey("A", true);
    EXPECT_FALSE(Input::IsAnyDirectionHeld()) << "typed, not steered";
    Inspector::PressKey("A", false);
    EXPECT_FALSE(Inspector::PressKey("F1", true));
    Input::RemoveAxis("Horizontal");
}

// The drive's other keys reach the game as held and let go, once for each change, the two shifts told apart; a text
// field keeps them, and every key held is let go as the window loses the focus.
TEST(Keys, TheDrivesKeysAreHeldAndLetGoOnceUnlessATextFieldHasThem)
{
    SpawnParts();
    std::vector<std::pair<char, bool>> heard;
    Lifetime listening;
    Keyboard::KeyHeld.Subscribe(listening, [&](char key, bool down) { heard.emplace_back(key, down); });
    for (const char* key : {"N", "7", "Space", "LeftShift", "RightShift"})
        ASSERT_TRUE(Inspector::PressKey(key, true)) << key;
    Inspector::PressKey("N", true);
    Inspector::PressKey("N", false);
    Inspector::PressKey("N", false);
    const std::vector<std::pair<char, bool>> expected = {
        {'N', true}, {'7', true}, {' ', true}, {Keyboard::LeftShift, true}, {Keyboard::RightShift, true}, {'N', false}};
    EXPECT_EQ(heard, expected);

    heard.clear();
    ASSERT_TRUE(Tap("Nickname"));
    Inspector::PressKey("P", true);
    EXPECT_TRUE(heard.empty()) << "typed, not driven";
    Inspector::PressKey("P", false);
    QFocusEvent lost(QEvent::FocusOut);
    QCoreApplication::sendEvent(&QuickWindow(), &lost);
    EXPECT_EQ(heard.size(), 4u) << "the keys still held are let go";
    EXPECT_TRUE(std::all_of(heard.begin(), heard.end(), [](const auto& key) { return !key.second; }));
}

TEST(Widget, ControlsReportThePlayersChanges)
{
    Canvas& page = SpawnParts();
    int changes = 0;
    const Widget toggle = page.Find("Sounds").OnChanged([&] { ++changes; }).SetValue(0);
    ASSERT_TRUE(Tap("Sounds"));
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(changes, 1);

    ASSERT_TRUE(Inspector::DragAcross(Inspector::FindByName("Volume").value(), {0.4f, 0.5f}, {1, 0.5f}));
    EXPECT_EQ(page.Find("Volume").Value(), 100);
    Shot("kit-scrolled");
}

TEST(Widget, MistakesThrowButAClosedScreenIsHarmless)
{
    Canvas& page = SpawnParts();
    const Widget name = page.Find("Name");
    EXPECT_THROW(page.Find("Nowhere"), std::logic_error);
    EXPECT_THROW(name.OnTap([] {}), std::logic_error);
    EXPECT_THROW(Widget().SetText("x"), std::logic_error);

    page.Owner().Destroy();
    StepFrames();
    EXPECT_FALSE(name);
    EXPECT_EQ(name.SetText("late").Text(), "");
}

// A list taken apart with its screen binds no more rows, as the view that bound them has gone first: here the footer
// hides as the screen goes, the list at its end grows and scrolls back, and the rows that come into sight then would
// be made for nobody.
TEST(Widget, AScreenThatGoesBindsNoRowsOnItsWayOut)
{
    Canvas& page = Canvas::Spawn("Kit/Samples/FootedList");
    bool gone = false;
    int boundAfter = 0;
    page.Find("Rows")
        .SetRows(300,
                 [&](Widget row, int index) {
                     boundAfter += gone;
                     row.SetText(fmt::format("Job {}", index));
                 })
        .ScrollToEnd();
    ASSERT_TRUE(Shows("Job 299"));
    page.Owner().Destroy();
    gone = true;
    StepFrames(2);
    EXPECT_EQ(boundAfter, 0);
}

TEST(Widget, ALongListCreatesOnlyWhatIsInSightAndKeepsItsPlace)
{
    const Widget list = Canvas::Spawn("Kit/Samples/LongList").Find("Rows");
    int bound = 0;
    int tapped = -1;
    std::function<void(Widget, int)> bind = [&](Widget row, int index) {
        ++bound;
        row.SetText(fmt::format("Job {}", index)).Set("subtitle", "Full time").Set("detail", "$48,000");
        row.OnTap([&, index] {
            tapped = index;
            list.SetRows(299, bind).ScrollToRow(index);
        });
    };
    list.SetRows(300, bind);
    EXPECT_TRUE(Shows("Job 3"));
    EXPECT_LT(bound, 30);
    Shot("list");

    ASSERT_TRUE(TapText("Job 150"));
    EXPECT_EQ(tapped, 150);
    EXPECT_NEAR(list.ScrollFraction(), 0.5, 0.05);

    list.ScrollToEnd();
    EXPECT_THAT(Inspector::Texts(), testing::Contains(testing::Field(&ShownText::text, "Job 298")));
    list.SetRows(0, bind);
    EXPECT_TRUE(Shows("Nothing here yet."));
}

// A list's own glide after the wheel runs on the window's time, not the game's.
void LetTheWindowRun()
{
    QElapsedTimer running;
    running.start();
    while (running.elapsed() < 600)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// On a desktop the wheel scrolls what a finger would drag: a list down and up, and a strip across, by either wheel.
TEST(Widget, TheWheelScrollsListsAndStrips)
{
    Canvas& page = Canvas::Spawn("Kit/Samples/Strip");
    const Widget rows = page.Find("Rows");
    const Widget tabs = page.Find("Tabs");
    rows.SetRows(300, [](Widget row, int index) { row.SetText(fmt::format("Job {}", index)); });
    tabs.SetRows(40, [](Widget tab, int index) { tab.SetText(fmt::format("Tab {}", index)); });
    const struct {
        Widget list;
        int eighths;
    } cases[] = {{rows, -120}, {tabs, -120}};
    for (const auto& [list, eighths] : cases) {
        ASSERT_EQ(list.ScrollFraction(), 0);
        Inspector::Wheel(list.Rect().Center(), eighths);
        LetTheWindowRun();
        const float moved = list.ScrollFraction();
        EXPECT_GT(moved, 0) << list.Name();
        Inspector::Wheel(list.Rect().Center(), -eighths);
        LetTheWindowRun();
        EXPECT_LT(list.ScrollFraction(), moved) << list.Name();
    }
}

// A list that grows at its end, as the story does, binds only the rows that are new, and stays where it was.
TEST(Widget, RowsAddedToAListLeaveThoseMadeAlready)
{
    const Widget list = Canvas::Spawn("Kit/Samples/LongList").Find("Rows");
    std::vector<int> bound;
    const auto bind = [&](Widget row, int index) {
        bound.push_back(index);
        row.SetText(fmt::format("Job {}", index));
    };
    list.SetRows(40, bind).ScrollTo(0.5f);
    const float place = list.ScrollFraction();
    ASSERT_TRUE(Shows("Job 20"));
    bound.clear();

    list.AddRows(41, bind);
    Window::Settle();
    EXPECT_THAT(bound, testing::IsEmpty());
    EXPECT_EQ(list.RowCount(), 41);
    EXPECT_LT(list.ScrollFraction(), place);
    EXPECT_TRUE(Shows("Job 20"));
    list.AddRows(41, bind).ScrollToEnd();
    EXPECT_THAT(bound, testing::Contains(40));
    EXPECT_THAT(bound, testing::Not(testing::Contains(20)));
    EXPECT_TRUE(Shows("Job 40"));

    list.SetRows(3, bind);
    EXPECT_EQ(list.RowCount(), 3);
    EXPECT_TRUE(Shows("Job 2"));
}

// Headings among cards: rows that settle to very different heights once bound.
TEST(Widget, AListOfUnevenRowsScrollsAnywhereWithoutRefillingForEver)
{
    const Widget list = Canvas::Spawn("Kit/Samples/Sections").Find("Rows");
    list.SetRows(72, [](Widget row, int index) {
        const bool isHeading = index % 9 == 0;
        row.Find("Heading").SetVisible(isHeading).SetText(fmt::format("Group {}", index / 9));
        const Widget card = row.Find("Card").SetVisible(!isHeading);
        card.SetText(fmt::format("Row {}", index))
            .SetImage("emoji:🏆")
            .Set("subtitle", "Two lines of text, more or less.");
        card.Set("hint", "How to get it: a line of its own.");
    });
    const Control finger = *Inspector::FindByName("Rows");
    Random random(11);
    for (int move = 0; move < 200; ++move) {
        const float from = random.Range(0.05f, 0.95f);
        const float to = random.Range(0.05f, 0.95f);
        switch (random.Next(4)) {
        case 0: list.ScrollTo(random.Range(0, 1)); break;
        case 1: Inspector::DragAcross(finger, {0.5f, from}, {0.5f, to}); break;
        case 2: list.ScrollToEnd(); break;
        default: list.ScrollTo(0);
        }
        Window::Settle();
    }
    list.ScrollToEnd();
    EXPECT_TRUE(Shows("Row 71"));
}

TEST(Widget, NestedLayoutsMakeRoomForATextSetJustBeforeTheyAreSized)
{
    const auto fits = [](Widget label) { return label.Rect().width >= label.GetNumber("implicitWidth") - 1; };
    Widget inRow;
    SpawnParts().Find("Scores").SetRows(1, [&](Widget row, int) { inRow = row.Find("Score").SetText("1,000"); });
    EXPECT_TRUE(fits(inRow));

    const Widget score = Canvas::Spawn("Kit/Samples/Score").Find("Score").SetText("1,000");
    Window::Resize(360, 640);
    EXPECT_TRUE(fits(score));
    Window::Resize(390, 844);
}

// A name in a column narrower than its longest word is drawn smaller and wraps between its words; the size comes back
// with a name that fits. Only a word too wide even at the smallest size is broken, and nothing runs past the column.
TEST(Widget, ALabelKeepsEachWordWholeOnItsLine)
{
    Canvas& page = Canvas::Spawn("Kit/Samples/Names");
    const auto shown = [](std::string_view text) {
        Window::Settle();
        for (const ShownText& each : Inspector::Texts())
            if (each.text == text)
                return each;
        ADD_FAILURE() << text << " is not shown";
        return ShownText{};
    };
    const Widget narrow = page.Find("Narrow");
    const auto fitsItsColumn = [&] { return narrow.GetNumber("contentWidth") <= narrow.Rect().width + 1; };

    struct Case {
        std::string_view text;
        bool smaller;
        bool broken;
        bool twoLines;
    };
    for (const Case& name :
         {Case{"Harbourside Pirates", false, false, true}, Case{"Miami Flamingos", false, false, true},
          Case{"Wolfeschlegelsteinhausenberger", true, true, true}, Case{"Ottawa Parliamentarians", true, false, true},
          Case{"Saint-Laurent Voyageurs", false, false, true}, Case{"Bay City", false, false, false}}) {
        narrow.SetText(name.text);
        const ShownText text = shown(name.text);
        EXPECT_EQ(text.splitsAWord, name.broken) << name.text;
        EXPECT_TRUE(fitsItsColumn()) << name.text;
        EXPECT_EQ(std::abs(narrow.GetNumber("fitted")) < narrow.GetNumber("size"), name.smaller) << name.text;
        EXPECT_EQ(text.rect.height > 26, name.twoLines) << name.text << " at " << text.rect.height;
    }
    EXPECT_FALSE(shown("Bay State Shipbuilders").splitsAWord);
    // Drawn smaller, a figure keeps the share of the row that its full size gave it, and never narrows by turns
    // with it down to where a word must break.
    for (const std::string_view figure : {"1,234 (56,789)", "$30,000"})
        EXPECT_FALSE(shown(figure).splitsAWord) << figure << " in " << shown(figure).rect.width;
    const ShownText paragraph = shown("A season of close games, won and lost by a point, ends in the league's final.");
    EXPECT_FALSE(paragraph.splitsAWord);
    EXPECT_EQ(page.Find("Paragraph").GetNumber("fitted"), page.Find("Paragraph").GetNumber("size"))
        << "a paragraph that wraps between words keeps its size";
    // Shrunk again by the kit, a text that fits itself would come out smaller than its own fitting makes it.
    const Widget selfFitted = page.Find("SelfFitted");
    EXPECT_EQ(selfFitted.GetNumber("fitted"), selfFitted.GetNumber("size"));
    // A line's label drawn smaller while its box was narrow comes back to its full size once the box widens.
    const Widget box = page.Find("LineBox");
    const double fullHeight = shown("Loyalty:").rect.height;
    box.Set("width", 40.0);
    shown("Loyalty:");
    box.Set("width", 300.0);
    EXPECT_EQ(shown("Loyalty:").rect.height, fullHeight) << "the label keeps the size it shrank to";
    page.Owner().Destroy();
    StepFrames();
}

// A template made ahead, out of sight, is fresh each time it is spawned, and fits the window as it is by then.
TEST(Canvas, ASpareMadeAheadIsFreshAndFitsTheWindowItIsShownIn)
{
    Canvas::KeepSpare("Kit/Samples/Parts");
    StepFrames(20);
    EXPECT_FALSE(Shows("Mira Solberg 🇳🇴"));
    Window::Resize(360, 640);

    for (int round = 0; round < 3; ++round) {
        Canvas& page = Canvas::Spawn("Kit/Samples/Parts");
        EXPECT_TRUE(Shows("Mira Solberg 🇳🇴"));
        EXPECT_EQ(page.Root().Rect().width, 360);
        int taps = 0;
        page.Find("Buy").OnTap([&] { ++taps; });
        ASSERT_TRUE(Tap("Buy"));
        EXPECT_EQ(taps, 1);
        page.Find("Name").SetText("Changed");
        page.Owner().Destroy();
        StepFrames(round == 0 ? 20 : 1);
    }
    Window::Resize(390, 844);
}

// Work handed over for quiet frames waits for the spares, never shares a frame with a spawn or another piece, and
// keeps its order.
TEST(Canvas, WorkForQuietFramesWaitsForTheSparesAndGoesOnePieceAFrame)
{
    std::vector<std::pair<int, int64_t>> done;
    const auto note = [&](int piece) { return [&done, piece] { done.emplace_back(piece, Clock::FrameCount()); }; };
    Canvas::DoWhenQuiet(note(1));
    Canvas::DoWhenQuiet(note(2));
    Canvas::KeepSpare("Kit/Samples/Parts");
    Canvas& page = Canvas::Spawn("Kit/Samples/Score");
    const int64_t spawned = Clock::FrameCount();
    StepFrames(5);
    EXPECT_TRUE(done.empty());
    StepFrames(20);

    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[0].first, 1);
    EXPECT_EQ(done[1].first, 2);
    // The tenth quiet frame makes the spare, and the pieces follow it one by one.
    EXPECT_GE(done[0].second, spawned + 11);
    EXPECT_EQ(done[1].second, done[0].second + 1);
    page.Owner().Destroy();
}

TEST(Inspector, TellsWhyAControlCannotBeReached)
{
    Canvas& page = SpawnParts();
    int taps = 0;
    const Widget buy = page.Find("Buy").OnTap([&] { ++taps; });
    const auto reach = [] { return Inspector::FindByName("Buy").value().reach; };
    const Vec2 point = buy.Rect().Center();

    buy.SetEnabled(false);
    EXPECT_EQ(reach(), Control::Reach::Disabled);
    buy.SetEnabled(true).SetVisible(false);
    EXPECT_EQ(reach(), Control::Reach::Hidden);
    buy.SetVisible(true);

    Canvas& cover = Canvas::Spawn("Kit/Samples/LongList");
    EXPECT_EQ(reach(), Control::Reach::Covered);
    Inspector::TapAt(point);
    cover.SetInteractable(false);
    Inspector::TapAt(point);
    EXPECT_EQ(taps, 0);

    cover.SetBlocksTouches(false);
    Window::ShowToast("Toasts take no touches");
    EXPECT_TRUE(Tap("Buy"));
    EXPECT_EQ(taps, 1);
}

// A live picture under another full screen needs no frames; one over it, or under a toast, does.
TEST(Canvas, KnowsWhenAModalScreenLiesOverAWidget)
{
    const Widget buy = SpawnParts().Find("Buy");
    EXPECT_FALSE(Canvas::IsCovered(buy));

    Canvas& cover = Canvas::Spawn("Kit/Samples/LongList");
    EXPECT_TRUE(Canvas::IsCovered(buy));
    EXPECT_TRUE(Canvas::IsHeldStill(buy));
    EXPECT_FALSE(Canvas::IsCovered(cover.Find("Rows")));

    // As it fades out it still takes the touches, but what lies below moves again.
    cover.SetClosing(true);
    EXPECT_TRUE(Canvas::IsCovered(buy));
    EXPECT_FALSE(Canvas::IsHeldStill(buy));
    cover.SetClosing(false);

    cover.SetBlocksTouches(false);
    EXPECT_FALSE(Canvas::IsCovered(buy));
    cover.SetBlocksTouches(true);
    cover.Owner().SetActive(false);
    Window::ShowToast("Toasts cover nothing");
    EXPECT_FALSE(Canvas::IsCovered(buy));
}

// A tap goes to the screen on top as the player sees it: one that is closing passes nothing through, nor takes it.
TEST(Canvas, AScreenThatFadesTakesNoTapAndEscapeGoesToTheOneThatStays)
{
    Canvas& page = SpawnParts();
    int taps = 0;
    int pageEscapes = 0;
    int coverEscapes = 0;
    const Widget buy = page.Find("Buy").OnTap([&] { ++taps; });
    page.OnEscape([&] { ++pageEscapes; });
    const Vec2 point = buy.Rect().Center();

    Canvas& cover = Canvas::Spawn("Kit/Samples/LongList");
    cover.OnEscape([&] { ++coverEscapes; });
    cover.SetInteractable(false);
    EXPECT_TRUE(Inspector::PressEscape()) << "a screen fading in is closed by Escape like one shown";
    EXPECT_EQ(coverEscapes, 1);

    cover.SetClosing(true);
    Inspector::TapAt(point);
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(Canvas::TakesTaps(buy));
    EXPECT_FALSE(Canvas::TakesTaps(cover.Find("Rows")));
    EXPECT_TRUE(Inspector::PressEscape());
    EXPECT_EQ(pageEscapes, 1) << "the second Escape closes the screen below the closing one";

    cover.Owner().SetActive(false);
    EXPECT_TRUE(Canvas::TakesTaps(buy));
    Inspector::TapAt(point);
    EXPECT_EQ(taps, 1) << "the tap just after the close reaches the screen below";
}

// A screen fading in answers the player who sees it arriving: it swallows only a press made before it was on show,
// meant for what lay below, and the second half of the double tap that brought it, which lands where the first did.
TEST(Canvas, AScreenArrivingTakesEveryTapButOneBeforeItShowedOrTheSecondHalfOfADoubleTap)
{
    const struct {
        const char* what;
        float alpha;
        float secondsAfterFirst;
        bool onTheSameSpot;
        bool isFadedIn;
        bool isAnswered;
    } cases[] = {
        {"a press before the screen was on show", 0, 1, false, false, false},
        {"the second half of a double tap", 0.3f, 0.1f, true, false, false},
        {"a quick tap elsewhere on the new screen", 0.3f, 0.1f, false, false, true},
        {"a quick tap elsewhere once it has faded in", 1, 0.1f, false, true, true},
        {"a first tap after a pause, where the last one was", 0.3f, 0.6f, true, false, true},
        {"a tap on a screen almost faded in", 0.9f, 0.3f, false, false, true},
    };
    for (const auto& each : cases) {
        Canvas& below = SpawnParts();
        int belowTaps = 0;
        const Vec2 spot = below.Find("Later").OnTap([&] { ++belowTaps; }).Rect().Center();
        Inspector::TapAt(spot);
        ASSERT_EQ(belowTaps, 1) << each.what;

        Canvas& page = SpawnParts();
        int taps = 0;
        const Widget later = page.Find("Later").OnTap([&] { ++taps; });
        const Widget buy = page.Find("Buy").OnTap([&] { ++taps; });
        ASSERT_GT(glm::distance(buy.Rect().Center(), spot), 44.f);
        page.SetArriving();
        page.SetAlpha(each.alpha);
        World::Step(each.secondsAfterFirst);
        if (each.isFadedIn)
            page.SetInteractable(true);
        else
            EXPECT_FALSE(Canvas::TakesTaps(buy)) << "the pilot still waits for the fade";
        Inspector::TapAt(each.onTheSameSpot ? later.Rect().Center() : buy.Rect().Center());
        EXPECT_EQ(taps, each.isAnswered ? 1 : 0) << each.what;
        EXPECT_EQ(belowTaps, 1) << each.what << " reached the screen below";

        page.SetInteractable(true);
        EXPECT_FALSE(page.IsArriving());
        page.Owner().Destroy();
        below.Owner().Destroy();
        World::Step(0.5f);
    }
}

// A screen whose close lost its way on its fade would answer nothing and let nothing through for ever; it goes once
// any fade would have ended, while one hidden after its fade stays open, and a cover on its way is left alone.
TEST(Canvas, AScreenLeftClosingIsTakenAwaySoThatTheOneBelowAnswers)
{
    Canvas& page = SpawnParts();
    int taps = 0;
    const Widget buy = page.Find("Buy").OnTap([&] { ++taps; });
    const Handle<Canvas> stuck = &Canvas::Spawn("Kit/Samples/LongList");
    const Handle<Canvas> hidden = &Canvas::Spawn("Kit/Samples/LongList");
    const Handle<Canvas> cover = &Canvas::Spawn("Kit/Samples/LongList");
    cover->SetCover(true);
    for (const Handle<Canvas>& canvas : {stuck, hidden, cover})
        canvas->SetClosing(true);
    stuck->SetAlpha(0.5f);
    hidden->Owner().SetActive(false);
    for (int frame = 0; frame < 10; ++frame)
        World::Step(0.1f);
    ASSERT_TRUE(stuck) << "a slow fade may still be under way";
    for (int frame = 0; frame < 15; ++frame)
        World::Step(0.1f);
    EXPECT_FALSE(stuck);
    EXPECT_EQ(FaultCount(Fault::Error), 1) << "the lost close is reported";
    ClearFaults();
    EXPECT_TRUE(hidden);
    ASSERT_TRUE(cover);
    cover->Owner().SetActive(false);
    EXPECT_TRUE(Canvas::TakesTaps(buy));
    Inspector::TapAt(buy.Rect().Center());
    EXPECT_EQ(taps, 1);
}

// A picture is taken of one settled screen: not while another fades in over it or out of it, nor under a cover.
TEST(Inspector, IsSettledOnlyOnceNoScreenFadesAndNoCoverIsUp)
{
    SpawnParts();
    EXPECT_TRUE(Inspector::IsSettled());
    Window::ShowToast("A toast fades by itself over a settled screen");
    EXPECT_TRUE(Inspector::IsSettled());

    Canvas& next = Canvas::Spawn("Kit/Samples/LongList");
    next.SetAlpha(0.4f);
    EXPECT_FALSE(Inspector::IsSettled());
    next.SetAlpha(1);
    EXPECT_TRUE(Inspector::IsSettled());
    next.SetClosing(true);
    EXPECT_FALSE(Inspector::IsSettled()) << "a screen on its way out still shows over the one below";
    next.Owner().SetActive(false);
    EXPECT_TRUE(Inspector::IsSettled());

    Canvas& cover = Canvas::Spawn("Kit/Samples/LongList");
    cover.SetSortOrder(Canvas::OverlayOrder);
    cover.SetCover(true);
    EXPECT_FALSE(Inspector::IsSettled()) << "a whole cover hides a change of scene";
    cover.Owner().SetActive(false);
    EXPECT_TRUE(Inspector::IsSettled());
    World::RegisterScene("Elsewhere", [] {});
    World::LoadScene("Elsewhere");
    EXPECT_FALSE(Inspector::IsSettled()) << "a scene on its way";
    World::Step(0.05f);
    EXPECT_TRUE(Inspector::IsSettled());
}

// However long the frame that built a screen took, its fade is still under way after that frame.
TEST(Tween, APacedFadeIsSeenWholeAfterASlowFirstFrame)
{
    float alpha = -1;
    bool isDone = false;
    Object& owner = Object::Create("Fader");
    StartRoutine(owner, PacedTween(
                            0, 1, 0.2f, Ease::Linear, [&](float value) { alpha = value; }, [&] { isDone = true; }));
    World::Step(0.25f);
    EXPECT_FALSE(isDone);
    EXPECT_LT(alpha, 0.5f);
    World::Step(0.25f);
    EXPECT_TRUE(isDone);
    EXPECT_EQ(alpha, 1);
}

// The player's colour theme is the main screen's alone: the kit keeps the game's blue under it, and dark mode reaches
// every part.
TEST(Window, TheKitKeepsItsBlueUnderAThemeAndDarkModeReachesIt)
{
    Canvas& page = SpawnParts();
    page.Find("Close").OnTap([] {});
    page.Find("Share").OnTap([] {});
    Shot("kit");
    Window::SetTheme({{1, 0.9882f, 0}, {0.13f, 0.13f, 0.13f}});
    Shot("kit-yellow");
    EXPECT_EQ(page.Find("Buy").GetText("tint"), "#5179f3");
    Window::SetTheme({{0.822f, 0.3176f, 0.9529f}});
    Window::SetDarkMode(true);
    Window::ShowToast("Picture saved 📸");
    StepSeconds(0.3f);
    Shot("kit-dark");
    EXPECT_EQ(page.Find("Name").GetText("color"), "#f3f5fc");
}

// What the allocator hands out, large blocks included.
int64_t HeapBytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
}

// A run meets hundreds of emoji over its lives. Each is drawn from the colour font as it is shown, and only the last
// few are kept.
TEST(Window, EmojiShownOnceAreNotKeptForTheRestOfTheRun)
{
    const Widget list = Canvas::Spawn("Kit/Samples/LongList").Find("Rows");
    Widget row;
    list.SetRows(1, [&](Widget bound, int) { row = bound.SetText("Pictures"); });
    Window::Settle();
    const auto show = [&](std::u32string_view emoji) {
        row.SetImage("emoji:" + EncodeUtf8(emoji));
        Window::DrawFrame();
    };
    const auto showEach = [&](char32_t first, char32_t last) {
        for (char32_t emoji = first; emoji <= last; ++emoji)
            show(std::u32string(1, emoji));
    };

    // A flag, a family joined into one picture, and a symbol that the emoji font lacks.
    const std::pair<const char*, std::u32string_view> shown[] = {
        {"flag", U"\U0001F1F3\U0001F1F4"}, {"family", U"\U0001F469\u200D\U0001F467"}, {"symbol", U"\u2116"}};
    for (const auto& [name, emoji] : shown) {
        show(emoji);
        Shot(std::string("emoji-") + name);
    }
    showEach(U'\U0001F400', U'\U0001F44F');
    const int64_t before = HeapBytes();
    showEach(U'\U0001F450', U'\U0001F4FD');
    showEach(U'\U0001F600', U'\U0001F64F');
    EXPECT_LT(HeapBytes() - before, 4 << 20);
    // Those kept are kept at the size that a row shows them, not at the font's.
    EXPECT_GT(Window::KeptEmojiBytes(), 0u);
    EXPECT_LT(Window::KeptEmojiBytes(), 1u << 20);
    EXPECT_EQ(FaultCount(Fault::MissingResource), 0);
}

TEST(Window, MissingPicturesAndTemplatesAreFaults)
{
    SpawnParts().Find("Buy").SetImage("Icons/NoSuchIcon");
    Canvas::Spawn("Prefabs/NoSuchTemplate");
    EXPECT_EQ(FaultCount(Fault::MissingResource), 2);
    ClearFaults();
}

TEST(Window, EveryTemplateLoadsWithoutAWarning)
{
    for (const std::string& file : Resources::FilesIn("Prefabs")) {
        if (!file.ends_with(".qml"))
            continue;
        Canvas& canvas = Canvas::Spawn(file.substr(0, file.size() - 4));
        Window::Settle();
        canvas.Owner().Destroy();
        StepFrames();
        EXPECT_EQ(FaultCount(Fault::Error) + FaultCount(Fault::MissingResource), 0) << file;
        ClearFaults();
    }
}

// Qt keeps no compiled copy of a file that declares one, and compiles it again at every start.
TEST(Window, NoTemplateDeclaresAnInlineComponent)
{
    for (const std::string folder : {"Kit", "Prefabs", "Render"}) {
        for (const std::string& file : Resources::FilesIn(folder)) {
            if (!file.ends_with(".qml"))
                continue;
            for (const std::string& line : Split(Resources::ReadText(file).value(), "\n"))
                EXPECT_FALSE(TrimView(line).starts_with("component ")) << file << ": " << line;
        }
    }
}

} // namespace
} // namespace engine
