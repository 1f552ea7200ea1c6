#include "scripts/main_screen/new_life/new_life_menu.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "engine/ui/rich_text.h"
#include "scripts/character/avatar/editor/character_visual_customizer_view.h"
#include "scripts/character/character_service.h"
#include "scripts/character/life/life_data_service.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/foundation/choose_nation.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/records/country_code_type.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/menu/lives_in_progress.h"
#include "scripts/main_screen/new_life/create_new_life_view.h"
#include "scripts/main_screen/power_mode/power_mode_controller.h"
#include "scripts/popups/choice/choose_scroll_popup.h"
#include "scripts/popups/model/popups.h"

namespace TOVRENNA_FILES::Scripts {

void NewLifeMenuController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<NewLifeMenuView>(NewLifeMenuModel::ViewPrefabPath, true, Model);
}

// The engine layer: the form's widgets are found by their names as it wakes, in the place of the template's set
// references (firstNameField, genderText, backView and the rest); the rich start is one kit control, "RichStart", whose
// selection is its tick (_richStartTickImgObj) and which draws its own holder, label and place of the tick
// (_richStartTickHolder, _richStartText, _richStartTickPlaceImgObj), which no step changes; the background's colour for
// a man is the template's own under its "female" flag (_backColor), and the view is made with its model rather than
// handed its controller at a class-wide slot (_viewController).
void NewLifeMenuView::Awake()
{
    Owner().Add<CreateNewCustomLifeView>();
    _mainScreenView = MainScreenView::Instance();
    _createNewLifeView = engine::World::Find<CreateNewLifeView>();
    // The views opened over the menu (the country and city pickers) stack from its own drawing order.
    Globals().INDEX_SORT_ORDER_CANVAS_VIEW = GetCanvas().SortOrder();
    // Only start, the rich start and close answer with the haptic tap.
    const auto wire = [this](const char* name, Action clicked) {
        Find(name).OnTap([clicked] {
            VibrationService::Instance().VibrateHaptic();
            clicked();
        });
    };
    Find("Random").OnTap([this] { GenerateRandomBtnClicked(); });
    Find("Gender").OnTap([this] { ToggleGender(); });
    Find("Country").OnTap([this] { ChooseCountryBtnClicked(); });
    Find("BirthCity").OnTap([this] { ChooseCityBtnClicked(); });
    Find("CustomLook").OnTap([this] { CustomizeCharacterVisualBtnClicked(); });
    Find("CustomStats").OnTap([this] { CustomizeCharacterStatsBtnClicked(); });
    wire("RichStart", [this] { RichStartButtonClicked(); });
    wire("StartLife", [this] { StartNewLifeBtnClicked(); });
    wire("Close", [this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });

    if (model.IsComingFromCustomCharacterVisual)
        RestoreForm();
    else
        GenerateRandomBtnClicked();
}

// Back from the look editor the form shows the names typed before, the birthplace kept in the hand-over, and the look
// just made with its tick. Without a hand-over there is no birthplace to show, and start does nothing.
void NewLifeMenuView::RestoreForm()
{
    SetGender(model.Gender);
    if (const Ref<ChooseNation> place = Globals().NATIONALITYDATA_TO_PASS)
        SetBirthplace(place);
    Find("FirstName").SetText(model.FirstNamePassed);
    Find("LastName").SetText(model.LastNamePassed);
    RefreshTicks();
}

// A look that was made for the life before this one may not fit it, and goes with its tick.
void NewLifeMenuView::GenerateRandomBtnClicked()
{
    NationalityDataService nationalities;
    const auto drawn = nationalities.GenerateRandomCountryData(false);
    const auto place = New<ChooseNation>();
    place->SetCountry(drawn->Country());
    place->SetCity(drawn->City());
    place->SetNationalityData(nationalities.NationFrom(*drawn));
    SetBirthplace(place);
    SetGender(ProbabilityAndRandomizerService().GetRandom5050Chance() ? GenderType::Male : GenderType::Female);
    DrawNames();
    Globals().IS_CUSTOM_CHARACTER_SELECTED = false;
    RefreshTicks();
}

CountryCodeType NewLifeMenuView::DrawNames()
{
    NationalityDataService nationalities;
    const CountryCodeType country =
        engine::ParseEnum<CountryCodeType>(birthplace->NationalityData()->countryCode).value_or(CountryCodeType::US);
    Find("FirstName").SetText(nationalities.GenerateFirstName(model.Gender, country));
    Find("LastName").SetText(nationalities.GenerateLastName(country));
    return country;
}

void NewLifeMenuView::SetGender(GenderType gender)
{
    model.Gender = gender;
    const bool isFemale = gender == GenderType::Female;
    Root().Set("female", isFemale);
    Find("Gender")
        .Set("detail", engine::NameOf(gender))
        .SetImage(isFemale ? "Icons/GenderIcons/icon_gender_female" : "Icons/GenderIcons/icon_gender_male");
}

// The names stay as they are.
void NewLifeMenuView::ToggleGender()
{
    SetGender(model.Gender == GenderType::Male ? GenderType::Female : GenderType::Male);
}

// A country just chosen shows its only city, or one drawn from several. The city shown goes into the hand-over at
// once, not only when start is pressed: the form is built anew after the look editor, and a city copied from the
// label at start would then be the label's blank, a life born nowhere. That loss is mended here.
void NewLifeMenuView::SetBirthplace(const Ref<ChooseNation>& place)
{
    const JsonModel::NationalityData& nation = *place->NationalityData();
    const auto& cities = nation.defaultCities;
    if (place->City().empty() && !cities.empty())
        place->SetCity(cities.size() == 1 ? cities.front() : SharedRandom().Pick(cities));
    Globals().NATIONALITYDATA_TO_PASS = birthplace = place;
    Find("Country").Set("detail", place->Country()).SetImage("Icons/FlagIcons/" + nation.flagIcon);
    Find("BirthCity").Set("detail", place->City());
}

// The list chooser's place is heard while the menu is open.
void NewLifeMenuView::OnEnable()
{
    ChooseScrollPopupView::OnRefreshUI.Subscribe(WhileEnabled(),
                                                 [this](bool isFromCountry) { RefreshUI(isFromCountry); });
}

// The names of a new country are drawn before its city. After a city the country's label and flag are drawn again
// too: a mend of an obvious fault, as a city that several countries list hands over the first of them, and the form
// would otherwise show one country while the life is born in another.
void NewLifeMenuView::RefreshUI(bool isFromCountry)
{
    const Ref<ChooseNation> place = Globals().NATIONALITYDATA_TO_PASS;
    if (!place)
        return;
    if (isFromCountry) {
        birthplace = place;
        engine::Log(fmt::format("countryCodeTypeToUse: {}", engine::NameOf(DrawNames())));
    }
    SetBirthplace(place);
}

void NewLifeMenuView::ChooseCountryBtnClicked()
{
    ChooseScrollPopupController(ChooseScrollPopupModel::ChoosingType::Country, GetCanvas().SortOrder())
        .SetupControllerAndSpawnView();
}

void NewLifeMenuView::ChooseCityBtnClicked()
{
    ChooseScrollPopupController(ChooseScrollPopupModel::ChoosingType::City, GetCanvas().SortOrder(),
                                Find("Country").GetText("detail"))
        .SetupControllerAndSpawnView();
}

void NewLifeMenuView::CustomizeCharacterVisualBtnClicked()
{
    GlobalState& globals = Globals();
    globals.CUSTOMLIFE_FIRSTNAME = Find("FirstName").TypedText();
    globals.CUSTOMLIFE_LASTNAME = Find("LastName").TypedText();
    globals.CUSTOMLIFE_GENDERTYPE = model.Gender;
    globals.IS_COMING_BACK_FROM_CUSTOM_CHARACTER_TO_CUSTOM_NEW_LIFE = true;
    CharacterVisualCustomizerView::HandOver(CharacterService::GET_MainCharacterData(),
                                            CharacterVisualCustomizerType::Full);
    LoadScene(SharedConstants::SceneNames::ViewCharacterVisualCustomizerScene);
}

// The transition's cover, its start and a second's wait before the scene loads are the scene manager's, as for every
// change of scene from a menu.
void NewLifeMenuView::LoadScene(std::string sceneName)
{
    MainSceneTransitionManager::LoadScene(std::move(sceneName), 1);
}

void NewLifeMenuView::CustomizeCharacterStatsBtnClicked()
{
    PowerModeController(CharacterService::GET_MainCharacterData()).SetupControllerAndSpawnView(true, true, false);
}

void NewLifeMenuView::RichStartButtonClicked()
{
    isRichStartTicked = !isRichStartTicked;
    RefreshTicks();
}

void NewLifeMenuView::RefreshTicks()
{
    Find("CustomLook").SetSelected(Globals().IS_CUSTOM_CHARACTER_SELECTED);
    Find("RichStart").SetSelected(isRichStartTicked);
}

// A picture is taken and shared where there is a screen to show it, the main screen's or the new-life scene's, and
// nowhere else.
void NewLifeMenuView::ShowShare()
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView || _createNewLifeView)
        SharingService::SharePicture();
}

void NewLifeMenuView::CloseBtnClicked()
{
    Owner().Destroy();
}

// The engine layer: the saved-lives screen opened after a refusal (ShowLivesInProgress) is stacked over this form by
// the views' drawing counter, in the place of a fixed canvas order of 1100 under the parent of the form's parent.
void NewLifeMenuView::StartNewLifeBtnClicked()
{
    if (!LivesInProgressController::HasRoomForAnotherLife(ShowLivesInProgress) || !birthplace)
        return;
    // A life without a first name counts as no life and would never be saved, so a blank one is refused: that loss is
    // mended here. Any other name goes on as typed, figures and spaces included.
    const std::string firstName = Find("FirstName").TypedText();
    if (engine::IsBlank(firstName))
        return SupportPopup().LoadAndShowSupportPopupInfo("Name Needed", "Please enter a first name.");
    const std::string lastName = Find("LastName").TypedText();
    LifeDataService().ShowAndCreateNewLifeView(firstName, lastName, model.Gender, birthplace, true, isRichStartTicked);
}

} // namespace TOVRENNA_FILES::Scripts
