#include "scripts/popups/choice/choose_scroll_popup.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/foundation/content/load_json_service.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/main_screen/theme/color_theme_switch_view.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using ChoosingType = ChooseScrollPopupController::ChoosingType;

using ListTexts = ChooseScrollPopupView::ListTexts;
using Cell = ChooseScrollPopupView::Cell;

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

// Each row carries what its choice does, so the list hands its answer to the opener's receiver: no event is raised for
// every form to hear of a place (OnRefreshUI, OnNationDataChosen), the country of a city list is the opener's argument
// (ChosenCountryName), nothing is kept to clear afterwards (ClearData), and the list covers its opener as every view
// does (CanvasSortOrder). The musician's choices are raised on the view's events as well.
void OpenList(const ListTexts& texts, std::vector<Cell> cells, std::optional<Dialog> question = {})
{
    UIViewService::SpawnUIView<ChooseScrollPopupView>("Prefabs/UI/UIPopupPrefabs/ChooseScrollPopup", true, texts,
                                                      std::move(cells), std::move(question));
}

// The ticked row itself is the place chosen, not the first nation that a search by its name would find: a city's name
// can stand in two countries (a Valencia in Spain and in Venezuela), and a country's name within another's.
Cell PlaceCell(const Ref<JsonModel::NationalityData>& nation, const std::string& city,
               const ChooseScrollPopupController::PlaceReceiver& onChosen)
{
    return {city.empty() ? nation->country : city, "Icons/FlagIcons/" + nation->flagIcon, [=] {
                const auto place = New<ChooseNation>();
                place->SetCountry(nation->country);
                place->SetCity(city);
                place->SetFlagIconImg(nation->flagIcon);
                place->SetNationalityData(nation);
                Globals().NATIONALITYDATA_TO_PASS = place;
                onChosen(place);
            }};
}

// The event that a musician's list raises with its choice; none for the other kinds.
const Event<std::string>* EventOf(ChoosingType kind)
{
    using View = ChooseScrollPopupView;
    switch (kind) {
    case ChoosingType::MusicianCareerType: return &View::MusicianCareerTypeChosen;
    case ChoosingType::MusicianRecordLabel: return &View::MusicianRecordLabelChosen;
    case ChoosingType::MusicianMusicGenre: return &View::MusicianMusicGenreChosen;
    case ChoosingType::MusicianMusicSubGenre: return &View::MusicianMusicSubGenreChosen;
    case ChoosingType::MusicianAlbumNumberOfTracks: return &View::MusicianAlbumNumberOfTracksChosen;
    case ChoosingType::MusicianRecordedTracks: return &View::MusicianRecordedTrackChosen;
    case ChoosingType::MusicianMusicVideoType: return &View::MusicianMusicVideoTypeChosen;
    case ChoosingType::MusicianMusicVideoScenario: return &View::MusicianMusicVideoScenarioChosen;
    default: return nullptr;
    }
}

void ApplyThemeNamed(std::string_view name)
{
    for (const auto& [word, theme] : ColorWords)
        if (engine::Contains(name, word))
            return ColorThemes::Choose(theme);
}

void KeepRandom(std::vector<std::string>& texts, size_t count)
{
    texts = OrderedByRandomKeys(std::move(texts));
    texts.resize(std::min(count, texts.size()));
}

} // namespace

ChooseScrollPopupView::ChooseScrollPopupView(ListTexts texts, std::vector<Cell> cells, std::optional<Dialog> question)
    : texts(texts), cells(std::move(cells)), question(std::move(question))
{}

void ChooseScrollPopupView::Awake()
{
    Present({.title = texts.title, .button = "Choose"});
    SetScrollView(cells.size(),
                  [this](Widget row, int index) { row.SetText(cells.at(index).text).SetImage(cells.at(index).icon); });
}

void ChooseScrollPopupView::MainBtnClicked()
{
    if (!Ticked())
        return Refuse(texts.noticeTitle, texts.noticeText);
    if (!question)
        return Accept();
    question->onPositive = [this] { Accept(); };
    ConfirmDialogUI::AskWithHaptic(*question, &Owner());
}

void ChooseScrollPopupView::Accept()
{
    Owner().Destroy();
    cells.at(*Ticked()).choose();
}

void ChooseScrollPopupController::ChooseCountry(PlaceReceiver onChosen)
{
    std::vector<Cell> cells;
    for (const auto& nation : NationalityDataService::Nations())
        cells.push_back(PlaceCell(nation, "", onChosen));
    OpenList(TextsOf(ChoosingType::Country), std::move(cells));
}

void ChooseScrollPopupController::ChooseCity(std::string_view country, PlaceReceiver onChosen)
{
    // The country is matched whole: "China" is also a part of "Taiwan, Republic of China", whose cities are not
    // China's.
    std::vector<Cell> cells;
    for (const auto& nation : NationalityDataService::Nations())
        if (country.empty() || nation->country == country)
            for (const std::string& city : nation->defaultCities)
                cells.push_back(PlaceCell(nation, city, onChosen));
    OpenList(TextsOf(ChoosingType::City), std::move(cells));
}

void ChooseScrollPopupController::ChooseColorTheme()
{
    std::vector<Cell> cells;
    for (const auto& theme : LoadJsonService::LoadJSON_ColorModeThemesData()) {
        engine::Log("colorName: " + theme.colorName);
        cells.push_back({theme.colorName, theme.colorIcon, [theme] { ApplyThemeNamed(theme.colorName); }});
    }
    OpenList(TextsOf(ChoosingType::ColorTheme), std::move(cells),
             Dialog{.title = "Change Main Theme Color",
                    .message = "Do you want to change your main theme color?",
                    .icon = "Icons/SettingsIcons/settings_themeColour"});
}

void ChooseScrollPopupController::ChooseText(ChoosingType kind, std::vector<std::string> texts, TextReceiver onChosen)
{
    if (kind == ChoosingType::MusicianRecordLabel)
        KeepRandom(texts, 5);
    else if (kind == ChoosingType::MusicianMusicVideoScenario)
        KeepRandom(texts, 10);

    std::vector<Cell> cells;
    for (const std::string& text : texts) {
        const std::string icon = kind == ChoosingType::MusicianMusicGenre
                                     ? "Icons/UniqueProfession/Musician/MusicGenres/icon_musician_genre_" + text
                                     : "";
        cells.push_back({text, icon, [=, chosen = EventOf(kind)] {
                             if (chosen)
                                 chosen->Raise(text);
                             if (onChosen)
                                 onChosen(text);
                         }});
    }
    OpenList(TextsOf(kind), std::move(cells));
}

// The present chooser is the one list popup with swatch rows rather than a view of its own (ChoosePresentPopupView),
// and a ticked row does nothing (CellClickedColorTheme).
void ShowChoosePresentPopup()
{
    std::vector<Cell> cells;
    for (const auto& swatch : LoadJsonService::LoadJSON_ColorModeThemesData()) {
        engine::Log("colorName: " + swatch.colorName);
        cells.push_back({swatch.colorName, swatch.colorIcon, [] {}});
    }
    OpenList({"Choose Present", "Choose Present", "Please choose a present."}, std::move(cells));
}

} // namespace TOVRENNA_FILES::Scripts
