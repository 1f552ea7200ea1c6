// Watching a video on a channel: a random title and view count, a channel picker, a short play of pictures and
// colours, and an activity list that likes, dislikes, comments and subscriptions fill. It lives only in its screen:
// nothing reaches the life, and nothing is saved.
#pragma once

#include "scripts/foundation/views/ui_view.h"

#include <array>
#include <string>
#include <vector>

namespace TOVRENNA_FILES::Scripts {

// A plain component of the screen that holds it, neither one of the game's screens nor a popup (BaseView,
// BasePopupView): UIView is only how a component reaches its object's canvas and widgets in our engine, and how the
// pilot's shortcut spawns the screen from its template.
class YouTubeMiniGameView : public UIView {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIMiniGamesPrefabs/VideoChannelMiniGame";
    static constexpr int FrameCount = 39;
    static const std::array<const char*, 6> Channels;
    static const std::array<const char*, 3> RandomVideoTitles;
    static const std::array<const char*, 3> CommentLines;

    static Handle<YouTubeMiniGameView> Open();

    // The picture and the colour of frame `index` of the play.
    static std::string FramePicture(int index);
    static engine::Color FrameColor(int index);

    void LikeBtnClicked();
    void UnlikeBtnClicked();
    void CommentBtnClicked();
    void SubscribetnClicked();
    void PickChannelBtnClicked();
    void ClosePopupBtnClicked();
    void PlayBtnClicked();
    void ContinueBtnClicked();
    void ChannelSelected(int channel);

    const std::vector<std::string>& Lines() const { return lines; }
    const std::string& SelectedChannel() const { return _selectedChannel; }

private:
    void Start() override;

    void SetupView();
    void InitData();
    void DrawVideo();
    void UnSelectAllChannels();
    void AddTextToStoryline(std::string text);
    Routine PlayAnimation();

    std::string Title() const { return Find("VideoTitleText").Text(); }

    // The titles a video is drawn from, in their order.
    std::vector<std::string> _randomVideoTitles{RandomVideoTitles.begin(), RandomVideoTitles.end()};
    // The activity list's lines, in the order they came: the model of the kit's list in TableView.
    std::vector<std::string> lines;
    bool _textAdded = false;
    std::string _selectedChannel;
    int shownMark = -1;
};

} // namespace TOVRENNA_FILES::Scripts
