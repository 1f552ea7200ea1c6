#include "scripts/popups/choice/choose_scroll_popup.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/foundation/content/load_json_service.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/music/career/musician_system.h"
#include "scripts/music/records/musician_profession.h"
#include "scripts/music/texts/musician_data_texts.h"
#include "scripts/sports/career/sportsperson_system.h"

#include <array>

namespace TOVRENNA_FILES::Scripts {
namespace {

using ChoosingType = ChooseScrollPopupModel::ChoosingType;
using ColorType = ChooseScrollPopupView::ColorType;

struct ListTexts {
    const char* title;
    const char* noticeTitle;
    const char* noticeText;
};

// In the order of ChoosingType.
constexpr std::array<ListTexts, 12> TextsByKind = {{
    {"Choose City", "City Not Chosen", "Choose a city"},
    {"Choose Country", "Country Not Chosen", "Choose a country."},
    {"Choose Color", "Choose Color", "Please choose a color for your main theme."},
    {"Career Types", "Choose Career Type", "Please choose your musician career type."},
    {"Record Labels", "Choose Record Label", "Please choose a record label for your musician career."},
    {"Music Genres", "Choose Music Genre", "Please choose a genre for your musician career."},
    {"Sub Genres", "Choose Sub Genre", "Please choose a sub genre for your main music genre."},
    {"Number of Tracks", "Choose Number of Tracks", "Please choose a number of tracks for your album."},
    {"Recorded Tracks", "Choose a Track", "Please choose a track for the music video."},
    {"Video Types", "Choose a Type", "Please choose a type for the music video."},
    {"Video Scenarios", "Choose a Scenario", "Please choose a scenario for the music video."},
    {"Team Role", "Choose Option", "Please choose an option to proceed."},
}};

constexpr std::pair<std::string_view, ColorType> ColorWords[] = {
    {"Blue", ColorType::DefaultBlue}, {"Yellow", ColorType::Yellow}, {"Green", ColorType::Green},
    {"Purple", ColorType::Purple},    {"Pink", ColorType::Pink},     {"Black", ColorType::Black},
};

const ListTexts& TextsOf(ChoosingType kind)
{
    return TextsByKind.at(static_cast<size_t>(kind));
}

bool IsNationKind(ChoosingType kind)
{
    return kind == ChoosingType::City || kind == ChoosingType::Country;
}

// The event that a list of strings raises with its choice.
Event<std::string>& EventOf(ChoosingType kind)
{
    using View = ChooseScrollPopupView;
    switch (kind) {
    case ChoosingType::MusicianCareerType: return View::MusicianCareerTypeChosen;
    case ChoosingType::MusicianRecordLabel: return View::MusicianRecordLabelChosen;
    case ChoosingType::MusicianMusicGenre: return View::MusicianMusicGenreChosen;
    case ChoosingType::MusicianMusicSubGenre: return View::MusicianMusicSubGenreChosen;
    case ChoosingType::MusicianAlbumNumberOfTracks: return View::MusicianAlbumNumberOfTracksChosen;
    case ChoosingType::MusicianRecordedTracks: return View::MusicianRecordedTrackChosen;
    case ChoosingType::MusicianMusicVideoType: return View::MusicianMusicVideoTypeChosen;
    case ChoosingType::MusicianMusicVideoScenario: return View::MusicianMusicVideoScenarioChosen;
    default: return View::SportspersonTeamRoleChosen;
    }
}

std::vector<std::string> FirstOfShuffled(std::vector<std::string> texts, size_t count)
{
    texts = OrderedByRandomKeys(std::move(texts));
    texts.resize(std::min(count, texts.size()));
    return texts;
}

// The context names the sport; soccer's positions stand for a sport without positions of its own and for a text that
// names no sport.
std::vector<std::string> PositionsOf(std::string_view sportName)
{
    SportspersonSystem sports;
    const auto sport = engine::ParseEnum<SportspersonSportType>(sportName).value_or(SportspersonSportType::Soccer);
    std::vector<std::string> positions = sports.Positions(sport);
    return positions.empty() ? sports.Positions(SportspersonSportType::Soccer) : positions;
}

std::vector<std::string> StringsOf(const ChooseScrollPopupModel& model)
{
    const ProfessionMusicianDataTexts& texts = MusicianTexts();
    switch (model.Type) {
    case ChoosingType::MusicianCareerType: return texts.MusicianCareerTypes;
    case ChoosingType::MusicianRecordLabel: return FirstOfShuffled(texts.RecordLabelNames, 5);
    case ChoosingType::MusicianMusicGenre: return texts.MusicGenresTypes;
    case ChoosingType::MusicianMusicSubGenre: {
        MusicianSystem musician;
        return musician.GetSubGenreBasedOnMusicGenre(musician.Career().GenreType());
    }
    case ChoosingType::MusicianAlbumNumberOfTracks: return texts.StudioAlbumNumberOfTracks;
    case ChoosingType::MusicianRecordedTracks: return ChooseScrollPopupView::TracksWithoutVideo();
    case ChoosingType::MusicianMusicVideoType: return texts.MusicVideoTypes;
    case ChoosingType::MusicianMusicVideoScenario: return FirstOfShuffled(texts.MusicVideoScenarios, 10);
    case ChoosingType::SportspersonSportRoleTypes: return PositionsOf(model.ChosenCountryName);
    default: return {};
    }
}

} // namespace

std::vector<std::string> ChooseScrollPopupView::TracksWithoutVideo()
{
    const MusicianProfession& career = MusicianSystem().Career();
    const auto& label = career.RecordLabel();
    std::vector<std::string> tracks;
    for (const auto& recording : career.ReleasedMusicRecordings())
        if (recording && !recording->HasMusicVideo() &&
            (!label || engine::Contains(recording->AssosiatedRecordLabelUID(), label->UID())))
            tracks.push_back(recording->LeadTrackTitle());
    return tracks;
}

ChooseScrollPopupModel::ChooseScrollPopupModel(ChoosingType type, std::string chosenCountryName,
                                               int32_t canvasSortOrder)
    : Type(type), ChosenCountryName(std::move(chosenCountryName)), CanvasSortOrder(canvasSortOrder)
{}

ChooseScrollPopupController::ChooseScrollPopupController(ChoosingType choosingType, int32_t canvasSortOrder,
                                                         std::string chosenCountry)
    : Model(choosingType, std::move(chosenCountry), canvasSortOrder)
{}

// The view is handed its controller as it is made, as every screen of ours is, in place of a class-wide slot that the
// view reads when it starts.
void ChooseScrollPopupController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<ChooseScrollPopupView>(Model.ViewPrefabPath, true, *this);
}

// The chooser takes the next order of the views' stack, which is above whatever opened it, and not the opener's order
// plus one: in our engine the notices and the theme's question that the chooser opens over itself take the stack's
// next order too, and under a chooser lifted to its opener's order (2000 above the stack from the settings) they
// would stand hidden beneath it.
//
// The title label and the choose button (titleTxt, mainBtn) are the template's parts found by their object names, as
// the engine layer binds widgets, and filled there; the list panel is kept, as the cells are built and ticked on it.
void ChooseScrollPopupView::Start()
{
    const ChooseScrollPopupModel& model = _viewController.Model;
    Present({.title = TextsOf(model.Type).title, .button = "Choose"});
    scrollViewPanel = Find("Options");
    if (IsNationKind(model.Type))
        ListNations();
    else if (model.Type == ChoosingType::ColorTheme)
        ListColorThemes();
    else
        ListStrings();
}

// The country of a city list is matched whole: "China" is also a part of "Taiwan, Republic of China", whose cities
// are not China's.
void ChooseScrollPopupView::ListNations()
{
    const ChooseScrollPopupModel& model = _viewController.Model;
    const bool isCity = model.Type == ChoosingType::City;
    _nationalityDatas = NationalityDataService().Nations();
    const auto entry = [](const Ref<JsonModel::NationalityData>& nation, const std::string& city) {
        const auto place = New<ChooseNation>();
        place->SetCountry(nation->country);
        place->SetCity(city);
        place->SetFlagIconImg(nation->flagIcon);
        place->SetNationalityData(nation);
        return place;
    };
    for (const auto& nation : _nationalityDatas) {
        if (!isCity)
            _chosenNationsDatas.push_back(entry(nation, ""));
        else if (model.ChosenCountryName.empty() || nation->country == model.ChosenCountryName)
            for (const std::string& city : nation->defaultCities)
                _chosenNationsDatas.push_back(entry(nation, city));
    }
    BuildCells(engine::Count(_chosenNationsDatas), [this, isCity](Widget row, int index) {
        const Ref<ChooseNation>& place = _chosenNationsDatas.at(index);
        row.SetText(isCity ? place->City() : place->Country()).SetImage("Icons/FlagIcons/" + place->FlagIconImg());
        row.Find("SecondIcon").SetVisible(false);
        row.SetSelected(ticked == index).OnTap([this, index] { CellClicked(index, _chosenNationsDatas); });
    });
}

// The themes are read at every opening.
void ChooseScrollPopupView::ListColorThemes()
{
    _colorModeDatas = LoadJsonService().LoadJSON_ColorModeThemesData();
    for (const auto& theme : _colorModeDatas) {
        engine::Log("colorName: " + theme.colorName);
        _chosenColorModeDatas.push_back(theme.colorName);
    }
    BuildCells(engine::Count(_colorModeDatas), [this](Widget row, int index) {
        row.SetText(_colorModeDatas.at(index).colorName).SetImage(_colorModeDatas.at(index).colorIcon);
        row.Find("SecondIcon").SetVisible(false);
        row.SetSelected(ticked == index).OnTap([this, index] { CellClickedWithString(index, _chosenColorModeDatas); });
    });
}

void ChooseScrollPopupView::ListStrings()
{
    const ChoosingType kind = _viewController.Model.Type;
    _stringsForCells = StringsOf(_viewController.Model);
    BuildCells(engine::Count(_stringsForCells), [this, kind](Widget row, int index) {
        const std::string& text = _stringsForCells.at(index);
        const bool isGenre = kind == ChoosingType::MusicianMusicGenre;
        row.SetText(text).SetImage("");
        row.Find("SecondIcon")
            .SetVisible(isGenre)
            .SetImage(isGenre ? "Icons/UniqueProfession/Musician/MusicGenres/icon_musician_genre_" + text : "");
        row.SetSelected(ticked == index).OnTap([this, index] { CellClickedWithString(index, _stringsForCells); });
    });
}

// The template's one cell is the first of the list. With nothing to list it stays as the template has it, and
// answers no tap.
void ChooseScrollPopupView::BuildCells(int count, Widget::RowBinder fill)
{
    if (count == 0)
        scrollViewPanel.SetRows(1, [](Widget, int) {});
    else
        scrollViewPanel.SetRows(count, std::move(fill));
}

void ChooseScrollPopupView::CellClicked(int index, const std::vector<Ref<ChooseNation>>& nations)
{
    const Ref<ChooseNation>& place = nations.at(index);
    Tick(index, _viewController.Model.Type == ChoosingType::City ? place->City() : place->Country());
}

void ChooseScrollPopupView::CellClickedWithString(int index, const std::vector<std::string>& texts)
{
    Tick(index, texts.at(index));
}

void ChooseScrollPopupView::Tick(int index, std::string text)
{
    ticked = index;
    _scrollViewText = std::move(text);
    scrollViewPanel.RefreshRows();
}

void ChooseScrollPopupView::ChooseBtnClicked()
{
    const ChoosingType kind = _viewController.Model.Type;
    if (_scrollViewText.empty())
        return Refuse(TextsOf(kind).noticeTitle, TextsOf(kind).noticeText);
    if (IsNationKind(kind))
        return ChooseNationEntry();
    if (kind == ChoosingType::ColorTheme)
        return AskToChangeThemeColor();
    EventOf(kind).Raise(_scrollViewText);
    ClearData();
    Owner().Destroy();
}

// The ticked row itself is the place chosen, not the first nation that a search by its name would find: a city's name
// can stand in two countries (a Valencia in Spain and in Venezuela), and a country's name within another's.
void ChooseScrollPopupView::ChooseNationEntry()
{
    const bool isFromCountry = _viewController.Model.Type == ChoosingType::Country;
    const Ref<ChooseNation>& place = _chosenNationsDatas.at(*ticked);
    place->SetCountry(place->NationalityData()->country);
    if (!isFromCountry)
        place->SetCity(_scrollViewText);
    Globals().NATIONALITYDATA_TO_PASS = place;
    OnNationDataChosen.Raise(isFromCountry, place);
    OnRefreshUI.Raise(isFromCountry);
    Owner().Destroy();
}

void ChooseScrollPopupView::AskToChangeThemeColor()
{
    ConfirmDialogUI::AskWithHaptic({.Title = "Change Main Theme Color",
                                    .Message = "Do you want to change your main theme color?",
                                    .icon = "Icons/SettingsIcons/settings_themeColour",
                                    .PositiveButtonClickAction = [this] { ChangeThemeColor(); }});
}

// A name that holds none of the colour words changes nothing.
void ChooseScrollPopupView::ChangeThemeColor()
{
    for (const auto& [word, theme] : ColorWords)
        if (engine::Contains(_scrollViewText, word)) {
            ColorThemes::Choose(theme);
            break;
        }
    Owner().Destroy();
}

} // namespace TOVRENNA_FILES::Scripts
