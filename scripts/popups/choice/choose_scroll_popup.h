#pragma once

#include "scripts/foundation/choose_nation.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/main_screen/theme/color_theme_switch_view.h"
#include "scripts/popups/choice/answer_popup_view.h"

#include <cstdint>

namespace TOVRENNA_FILES::Scripts {

// What a list chooser lists, and for whom: the kind decides the title, the rows and where the choice goes.
struct ChooseScrollPopupModel {
    enum class ChoosingType {
        City,
        Country,
        ColorTheme,
        MusicianCareerType,
        MusicianRecordLabel,
        MusicianMusicGenre,
        MusicianMusicSubGenre,
        MusicianAlbumNumberOfTracks,
        MusicianRecordedTracks,
        MusicianMusicVideoType,
        MusicianMusicVideoScenario,
        SportspersonSportRoleTypes,
    };

    ChooseScrollPopupModel(ChoosingType type, std::string chosenCountryName, int32_t canvasSortOrder);

    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIPopupPrefabs/ChooseScrollPopup";
    ChoosingType Type;

    // The country whose cities a city list shows (all the world's when empty), or the sport whose positions a team
    // role list shows; the other kinds leave it empty.
    std::string ChosenCountryName;

    // The order of the screen that opened the list.
    int32_t CanvasSortOrder;
};

// Opens a list chooser. Its answer goes out on the view's events, to the screens that hear them while they are open.
class ChooseScrollPopupController {
public:
    using ChoosingType = ChooseScrollPopupModel::ChoosingType;

    ChooseScrollPopupController(ChoosingType choosingType, int32_t canvasSortOrder, std::string chosenCountry = {});

    void SetupControllerAndSpawnView() const;

    ChooseScrollPopupModel Model;
};

// The list itself: one row may be ticked, and the choose button hands it on by the kind's event. A colour theme is
// applied here, once the player says yes to it.
class ChooseScrollPopupView : public AnswerPopupView {
public:
    using ColorType = Scripts::ColorType;

    // Raising one that nobody hears does nothing.
    static inline Event<bool, Ref<ChooseNation>> OnNationDataChosen;
    static inline Event<bool> OnRefreshUI;
    static inline Event<ColorType> OnChangeThemeColor;
    static inline Event<std::string> MusicianCareerTypeChosen;
    static inline Event<std::string> MusicianRecordLabelChosen;
    static inline Event<std::string> MusicianMusicGenreChosen;
    static inline Event<std::string> MusicianMusicSubGenreChosen;
    static inline Event<std::string> MusicianAlbumNumberOfTracksChosen;
    static inline Event<std::string> MusicianRecordedTrackChosen;
    static inline Event<std::string> MusicianMusicVideoTypeChosen;
    static inline Event<std::string> MusicianMusicVideoScenarioChosen;
    static inline Event<std::string> SportspersonTeamRoleChosen;

    explicit ChooseScrollPopupView(ChooseScrollPopupController controller) : _viewController(std::move(controller)) {}

    // A tap on a row ticks it alone and makes its text the choice.
    void CellClicked(int index, const std::vector<Ref<ChooseNation>>& nations);
    void CellClickedWithString(int index, const std::vector<std::string>& texts);

    void ChooseBtnClicked();
    void ClearData() { _scrollViewText.clear(); }

    const std::string& ChosenText() const { return _scrollViewText; }

    // The recorded tracks that a music video may be made of: those still without one, and for a label's artist only
    // the label's own.
    static std::vector<std::string> TracksWithoutVideo();

private:
    void Start() override;
    void MainBtnClicked() override { ChooseBtnClicked(); }

    void ListNations();
    void ListColorThemes();
    void ListStrings();
    void BuildCells(int count, Widget::RowBinder fill);
    void ChooseNationEntry();
    void AskToChangeThemeColor();
    void ChangeThemeColor();
    void Tick(int index, std::string text);

    ChooseScrollPopupController _viewController;
    std::string _scrollViewText;
    std::vector<Ref<JsonModel::NationalityData>> _nationalityDatas;
    std::vector<JsonModel::ColorModeThemeData> _colorModeDatas;
    std::vector<Ref<ChooseNation>> _chosenNationsDatas;
    std::vector<std::string> _chosenColorModeDatas;
    std::vector<std::string> _stringsForCells;

    // A row of our kit draws its own tick mark from whether it is selected, so the view keeps the ticked row in place
    // of a list of tick images (_ticksImages); the list makes only the rows in sight, and each is bound selected or
    // not.
    std::optional<int> ticked;
    Widget scrollViewPanel;
};

} // namespace TOVRENNA_FILES::Scripts
