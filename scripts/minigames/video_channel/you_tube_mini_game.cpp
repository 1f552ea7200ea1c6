#include "scripts/minigames/video_channel/you_tube_mini_game.h"

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "scripts/fame/records/social_media_data.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/vibration_service.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {

// Creators of our own invention, as every famous person of the game is. The fourth and the sixth are streaming now.
const std::array<const char*, 6> YouTubeMiniGameView::Channels = {
    "Pixel Pantry",        "Tilly Makes Things", "Odd Orbit Science",
    "Brakke Plays (LIVE)", "Juniper Runs",       "Sofa Squad (LIVE)",
};

const std::array<const char*, 3> YouTubeMiniGameView::RandomVideoTitles = {
    "Random video title",
    "Test Title",
    "What I do during corona virus!",
};

const std::array<const char*, 3> YouTubeMiniGameView::CommentLines = {
    "Hmm I might subscribe to this Channel",
    "Hahaha funny content as always.",
    "Interesting Video",
};

namespace {

constexpr float FrameSeconds = 0.15f;
constexpr const char* PictureFolder = "Icons/MiniGames/VideoChannel/";
constexpr std::array<const char*, 8> FramePictures = {
    "presents", "tick", "Handle", "play-button", "013-kiss", "076-happy-5", "face_tan_1_new", "eyes_male_light_1_blue",
};

constexpr engine::Color Blue{0, 0, 1, 1};
constexpr engine::Color Cyan{0, 1, 1, 1};
constexpr engine::Color Red{1, 0, 0, 1};
constexpr engine::Color Yellow{1, 235 / 255.f, 4 / 255.f, 1};
constexpr engine::Color Green{0, 1, 0, 1};
constexpr std::array<engine::Color, 5> FrameColors = {Blue, Cyan, Red, Yellow, Green};
// The last four frames run from red, not from blue.
constexpr std::array<engine::Color, 4> LastFrameColors = {Red, Yellow, Green, Blue};
constexpr int FirstOfLastFrames = 35;

} // namespace

Handle<YouTubeMiniGameView> YouTubeMiniGameView::Open()
{
    return UIViewService::SpawnUIView<YouTubeMiniGameView>(ViewPrefabPath, true);
}

std::string YouTubeMiniGameView::FramePicture(int index)
{
    return PictureFolder + std::string(FramePictures[static_cast<size_t>(index) % FramePictures.size()]);
}

engine::Color YouTubeMiniGameView::FrameColor(int index)
{
    if (index >= FirstOfLastFrames)
        return LastFrameColors[static_cast<size_t>(index - FirstOfLastFrames) % LastFrameColors.size()];
    return FrameColors[static_cast<size_t>(index) % FrameColors.size()];
}

void YouTubeMiniGameView::Start()
{
    Find("Close").OnTap([this] { CloseAtOnce(); });
    // Escape puts the channel picker away before it leaves the screen.
    GetCanvas().OnEscape([this] {
        if (Find("Popup").IsVisible())
            ClosePopupBtnClicked();
        else
            CloseAtOnce();
    });
    SetupView();
}

void YouTubeMiniGameView::SetupView()
{
    Find("likeBtn").OnTap([this] { LikeBtnClicked(); });
    Find("unlikeBtn").OnTap([this] { UnlikeBtnClicked(); });
    Find("commentBtn").OnTap([this] { CommentBtnClicked(); });
    Find("subscribeBtn").OnTap([this] { SubscribetnClicked(); });
    Find("pickChannelBtn").OnTap([this] { PickChannelBtnClicked(); });
    Find("closePopupBtn").OnTap([this] { ClosePopupBtnClicked(); });
    Find("playBtn").OnTap([this] { PlayBtnClicked(); });
    Find("continuePopupBtn").OnTap([this] { ContinueBtnClicked(); });
    InitData();
}

void YouTubeMiniGameView::InitData()
{
    DrawVideo();
    // The channel buttons are rows of the kit's list, which makes its rows from the first as the pattern: a row's
    // text is the label, its check is the chosen mark, and its label greys as a muted row and reads in ink when
    // chosen, the theme's grey and black on every screen.
    Find("ChannelTableView").SetRows(static_cast<int>(Channels.size()), [this](Widget row, int index) {
        // Choosing greys every channel and marks the chosen one alone; until then none is greyed.
        row.SetText(Channels[static_cast<size_t>(index)]).SetSelected(index == shownMark);
        row.Set("muted", shownMark >= 0 && index != shownMark);
        row.OnTap([this, index] { ChannelSelected(index); });
    });
}

void YouTubeMiniGameView::DrawVideo()
{
    const std::string title = SharedRandom().Pick(_randomVideoTitles);
    const int views = SharedRandom().Next(1'000'000, 99'000'000);
    Find("VideoTitleText").SetText(title);
    Find("VideoViewsText").SetText(engine::FormatGrouped(views) + " views");
}

void YouTubeMiniGameView::ChannelSelected(int channel)
{
    UnSelectAllChannels();
    _selectedChannel = Channels[static_cast<size_t>(channel)];
    shownMark = channel;
    Find("ChannelTableView").RefreshRows();
    Find("continuePopupBtn").SetEnabled(true);
}

void YouTubeMiniGameView::UnSelectAllChannels()
{
    shownMark = -1;
    Find("ChannelTableView").RefreshRows();
}

void YouTubeMiniGameView::PickChannelBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    Find("Popup").SetVisible(true);
}

void YouTubeMiniGameView::ClosePopupBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    Find("Popup").SetVisible(false);
}

void YouTubeMiniGameView::ContinueBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    DrawVideo();
    Find("pickChannelBtn").Set("text", "Channel:\n " + _selectedChannel);
    Find("Popup").SetVisible(false);
    Find("continuePopupBtn").SetEnabled(false);
}

// The lines name the platform as the game shows it everywhere ("on Vidora"), not by a real firm's name: the game
// names no real firm, so the shown text is put right here as it is on every other screen of the platforms.
void YouTubeMiniGameView::LikeBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    AddTextToStoryline("You liked " + Title() + " on " + std::string(ShownName(SocialMediaType::YouTube)));
}

void YouTubeMiniGameView::UnlikeBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    AddTextToStoryline("You disliked " + Title() + " on " + std::string(ShownName(SocialMediaType::YouTube)));
}

void YouTubeMiniGameView::CommentBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    AddTextToStoryline("You commented on " + Title() + " on " + std::string(ShownName(SocialMediaType::YouTube)));
}

void YouTubeMiniGameView::SubscribetnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    const Widget button = Find("subscribeBtn");
    const bool isSubscribing = button.GetText("text") == "Subscribe";
    button.Set("text", isSubscribing ? "Unsubscribe" : "Subscribe");
    const std::string name = _selectedChannel.empty() ? Title() : _selectedChannel;
    AddTextToStoryline("You " + std::string(isSubscribing ? "subscribed" : "unsubscribed") + " to " + name + " on " +
                       std::string(ShownName(SocialMediaType::YouTube)));
}

void YouTubeMiniGameView::PlayBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    StartRoutine(PlayAnimation());
}

// Every line but a subscription's is shown once only. The kit's list makes its rows from its first as the pattern, so
// the lines are its model and a line already shown is one already among them; the first fills the first row.
void YouTubeMiniGameView::AddTextToStoryline(std::string text)
{
    if (!engine::Contains(text, "subscribed") && std::ranges::find(lines, text) != lines.end())
        return;
    lines.push_back(std::move(text));
    Find("TableView").SetRows(static_cast<int>(lines.size()), [this](Widget row, int index) {
        row.SetText(lines[static_cast<size_t>(index)]);
    });
    _textAdded = true;
}

Routine YouTubeMiniGameView::PlayAnimation()
{
    Find("playBtn").SetVisible(false);
    const Widget picture = Find("VideoImage").SetVisible(true);
    for (int frame = 0; frame < FrameCount; ++frame) {
        picture.SetImage(FramePicture(frame));
        Find("VideoView").SetColor(FrameColor(frame));
        co_await engine::Seconds(FrameSeconds);
        if (SharedRandom().Next(1, 5) == 3)
            AddTextToStoryline(SharedRandom().Pick(CommentLines));
    }
}

} // namespace TOVRENNA_FILES::Scripts
