#include "scripts/main_screen/story/story.h"

#include "engine/core/clock.h"
#include "engine/core/tween.h"
#include "engine/scene/world.h"
#include "engine/ui/window.h"
#include "scripts/character/character_service.h"
#include "scripts/foundation/image_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/main_screen/main_screen_controller.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/cutscene_popup.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

constexpr float FadeSeconds = 0.5f;
constexpr float ScrolledPerSecond = 0.5f;

bool IsCutsceneOnShow()
{
    return std::ranges::any_of(engine::World::FindAll<CutscenePopupView>(),
                               [](const CutscenePopupView* cutscene) { return !cutscene->Owner().IsDoomed(); });
}

// A year's heading reads the same whether the line was just written or the story was read back: "16 Years", and
// "1 Year" for the first. The headings as first written named a year "16 Years" as it was lived and "16 years" once the
// story was read back, and a first year lived "1 Years": slips of the shown text, put right here.
std::string YearHeading(int age)
{
    return fmt::format("{} Year{}", age, age == 1 ? "" : "s");
}

} // namespace

void Story::OnEnable()
{
    scrollRect = Find("Lines");
    Find("Story").Set("anchoredToBottom", CharacterService::GET_MainCharacterData()->Age() > 4);
    MainScreenController::OnMainCharacterAgedFourYears.Subscribe(
        WhileEnabled(), [this] { Find("Story").Set("anchoredToBottom", true); });
    MainStoryDataService::OnLineAdded.Subscribe(WhileEnabled(), [this](const Ref<StorylineLogsData>& line) {
        AddTextToStory(line->Text(), line->IconImgPath());
    });
}

void Story::Start()
{
    SetupScrollView();
}

void Story::SetupScrollView()
{
    scroll.Stop();
    lines.clear();
    headedAges.clear();
    for (const auto& top : CharacterService::GET_MainCharacterData()->CharacterStorylineLogsData())
        for (const auto& entry : top->Logs()) {
            const int age = entry->Age();
            const bool opensYear = !lines.empty() && age != 0 && headedAges.insert(age).second;
            lines.push_back({opensYear ? YearHeading(age) : "", entry->Text(), entry->IconImgPath(), age});
        }
    ShowLines();
    // The panel opens at its end: the engine layer lays the kit's list out here and jumps to its end in this frame, so
    // that the first frame drawn is already at the newest line, and ScrollToBottom without its wait keeps it there.
    engine::Window::Settle();
    scrollRect.ScrollToEnd();
    scroll = StartRoutine(ScrollToBottom(false));
}

void Story::AddTextToStory(const std::string& text, const std::string& iconPath)
{
    const int age = CharacterService::GET_MainCharacterData()->Age();
    const std::string heading = headedAges.insert(age).second ? YearHeading(age) : "";
    lines.push_back({heading, text, iconPath, age, engine::Clock::Time()});
    scroll.Stop();
    scroll = StartRoutine(ScrollToBottom(true));
}

void Story::ShowLines()
{
    scrollRect.SetRows(static_cast<int>(lines.size()), LineBinder());
}

// The list may ask for a row after the story has gone with its scene: such a row stays empty.
engine::Widget::RowBinder Story::LineBinder()
{
    return [story = Handle<Story>(this)](Widget row, int index) {
        if (story && index >= 0 && static_cast<size_t>(index) < story->lines.size())
            story->BindLine(row, story->lines[static_cast<size_t>(index)]);
    };
}

void Story::BindLine(Widget row, const Line& line) const
{
    row.Set("heading", line.heading).Set("age", line.age).SetText(line.text);
    SetupIcon(row.Find("Icon"), line.iconPath);

    const auto shown = static_cast<float>((engine::Clock::Time() - line.writtenAt) / FadeSeconds);
    if (shown < 1)
        engine::StartRoutine(row.WhileBound(), engine::Tween(shown, 1, (1 - shown) * FadeSeconds, engine::Ease::Linear,
                                                             [row](float alpha) { row.SetOpacity(alpha); }));
}

void Story::SetupIcon(Widget image, std::string_view path)
{
    const bool lacksFolder = path.starts_with("QuestionIcons") || path.starts_with("JobIcons");
    const std::string whole = (lacksFolder ? "Icons/" : "") + std::string(path);
    ImageService::LoadImageRaw(whole == MainStoryDataService::NoIcon || whole == "Icons/QuestionIcons/" ? "" : whole,
                               image);
}

// With its wait, it waits for the frame after the one the lines were written in, where the panel waited only for the
// end of that frame: what the engine layer does in place of one layout rebuild per line, since the kit's list lays out
// the rows it adds in one pass. So a year's lines cost one layout between them and the frame that answers a tap lays
// out only the popup it opens; the player sees the lines one frame later. The rows already made stay as they are, so
// the list keeps its place and lays out only the new lines.
Routine Story::ScrollToBottom(bool wait)
{
    co_await engine::EndOfFrame();
    co_await engine::NextFrame();
    const Widget list = scrollRect;
    // Without the wait the panel has just been built at its end. Coming back from a screen of its own, such as the look
    // editor, the list can stop filling itself above the rows it opened at and show an empty band there until it is
    // scrolled: once the first frame is drawn it is moved a little and back, which makes it fill.
    if (!wait) {
        list.ScrollTo(0.99f);
        list.ScrollToEnd();
        co_return;
    }
    // An act writes its line as it is done, and the line tells how its cutscene ends: it joins once the scene is over,
    // and fades in then. Shown at once, the story would give away the end of the scene still playing above it (the
    // pickpocket's theft was told so), a plainly wrong order that this mends; the log itself has the line at once.
    if (IsCutsceneOnShow()) {
        while (IsCutsceneOnShow())
            co_await engine::NextFrame();
        for (size_t held = static_cast<size_t>(list.RowCount()); held < lines.size(); ++held)
            lines[held].writtenAt = engine::Clock::Time();
    }
    list.AddRows(static_cast<int>(lines.size()), LineBinder());
    // The animated scroll (ScrollToBottomAnimated), at ScrolledPerSecond of the list a second. The kit's list keeps its
    // rows' width and its own place, so nothing is anchored or pivoted by hand (SetAnchorsAndPivotTopStretch,
    // SetAnchorsAndPivotBottomStretch).
    for (float reached = list.ScrollFraction(); reached < 1;) {
        list.ScrollTo(reached);
        co_await engine::NextFrame();
        reached += ScrolledPerSecond * engine::Clock::DeltaTime();
    }
    list.ScrollToEnd();
}

} // namespace TOVRENNA_FILES::Scripts
