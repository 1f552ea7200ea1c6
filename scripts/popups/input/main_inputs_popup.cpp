#include "scripts/popups/input/main_inputs_popup.h"

#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/interactions/activities/legal_changes.h"
#include "scripts/interactions/activities/relocation.h"
#include "scripts/popups/choice/choose_scroll_popup.h"
#include "scripts/popups/input/main_inputs_popup_view.h"

namespace TOVRENNA_FILES::Scripts {

Widget MainInputsPopupView::Part(std::string_view name, int row) const
{
    return Find(fmt::format("{}{}", name, row));
}

void MainInputsPopupView::ShowField(int row, std::string_view title, std::string_view placeholder)
{
    Part("Title", row).SetText(title);
    Part("Input", row).Set("placeholder", placeholder).SetVisible(true);
}

void MainInputsPopupView::ShowPicker(int row, std::string_view title, Action pick)
{
    Part("Title", row).SetText(title);
    Picker(row).SetVisible(true).OnTap(std::move(pick));
}

void MainInputsPopupView::UpdateArtCoverIcon(std::string iconPath)
{
    _artCoverIconPathChosen = std::move(iconPath);
    Find("CoverArt").SetImage(_artCoverIconPathChosen);
}

std::string MainInputsPopupView::Typed(int row) const
{
    return Part("Input", row).TypedText();
}

namespace {

constexpr int FirstNameRow = 1, LastNameRow = 2;
constexpr int CountryRow = 1, CityRow = 2;

// The canvas order the popup hands its choosers.
constexpr int32_t ChooserOrder = 120;

} // namespace

void MainInputsPopupView::Awake()
{
    using enum MainInputsPopupType;
    Find("TravelVisa").SetSelected(false);
    if (!_viewController)
        return;
    switch (_viewController->Model.InputsPopupType()) {
    case NameChange: SetupNameChange(false); break;
    case NameChangeOtherCharacter: SetupNameChange(true); break;
    case Emigrate: SetupTravel(true); break;
    case MoveToNewCity: SetupTravel(false); break;
    default: SetupMusicianKind(InputsKind()); break;
    }
}

void MainInputsPopupView::SetupNameChange(bool isOtherCharacter)
{
    constexpr const char* Icon = "Icons/Actions/icon_change_name";
    if (isOtherCharacter) {
        const bool isFemale = _viewController->Model.CharacterToInteractWith()->Gender() == GenderType::Female;
        Present({"Change Name", isFemale ? "Change her official name." : "Change his official name.", Icon, "Save"});
        // Another's new name is free: the detail line stands with an empty title and value.
        ShowDetail("", "");
    } else {
        Present({"Change Name", "Send an application to officially change your name.", Icon, "Send an application"});
        ShowDetail("Cost:",
                   engine::FormatMoney(CharacterService::GET_MainCharacterData()->Currency(), _costOfTransaction));
    }
    AllowSharing();
    ShowField(FirstNameRow, "First Name:", "Enter a first name");
    ShowField(LastNameRow, "Last Name:", "Enter a last name");
}

void MainInputsPopupView::SetupTravel(bool isAbroad)
{
    const Ref<CharacterCountryData> home = CharacterService::GET_MainCharacterData()->CharacterCountryData();
    if (isAbroad) {
        Present({"Emigrate", "Relocate to another country and city.", "Icons/Actions/icon_Travel_Emigrate",
                 "Apply for visa"});
        ShowPicker(CountryRow, "Country:", [this] { OneInputBtnClicked(); });
        Find("TravelVisa").SetVisible(true).OnTap([this] { TravelVisaTickClicked(); });
    } else {
        Present({"Move To New City", "Relocate to another city within your current country.",
                 "Icons/Interactions/icon_interaction_moving", "Prepare to move"});
    }
    AllowSharing();
    ShowDetail("Your Location:", home->City() + ", " + home->Country());
    ShowPicker(CityRow, "City:", [this] { TwoInputBtnClicked(); });
    if (isAbroad) {
        PickRandomDestination();
    } else {
        // No _nationDataToUse until a city is picked.
        Picker(CountryRow).SetText(home->Country());
        Picker(CityRow).SetText(home->City());
    }
}

// A country other than the player's, most likely, with its city, carried as a nation record of its own.
void MainInputsPopupView::PickRandomDestination()
{
    const auto country = NationalityDataService().GenerateRandomCountryData(false);
    Picker(CountryRow).SetText(country->Country()).SetImage("Icons/FlagIcons/" + country->Flag());
    Picker(CityRow).SetText(country->City());
    _nationDataToUse = New<ChooseNation>();
    _nationDataToUse->SetCountry(country->Country());
    _nationDataToUse->SetCity(country->City());
    _nationDataToUse->SetNationalityData(NationalityDataService().NationFrom(*country));
}

void MainInputsPopupView::OneInputBtnClicked() const
{
    ChooseScrollPopupController(ChooseScrollPopupModel::ChoosingType::Country, ChooserOrder)
        .SetupControllerAndSpawnView();
}

// The cities listed are those of the country that the first row shows, hidden when the move stays at home.
void MainInputsPopupView::TwoInputBtnClicked() const
{
    ChooseScrollPopupController(ChooseScrollPopupModel::ChoosingType::City, ChooserOrder,
                                Picker(CountryRow).GetText("text"))
        .SetupControllerAndSpawnView();
}

// The chooser's answers, a place or a musician's choice, are heard while the popup is open.
void MainInputsPopupView::OnEnable()
{
    ChooseScrollPopupView::OnNationDataChosen.Subscribe(
        WhileEnabled(),
        [this](bool isFromCountry, const Ref<ChooseNation>& place) { RefreshUI(isFromCountry, place); });
    ListenToMusicianChoices();
}

// A country chosen comes with one of its cities: its only one, one drawn of several, or none.
void MainInputsPopupView::RefreshUI(bool isFromCountry, const Ref<ChooseNation>& chooseNationData)
{
    using enum MainInputsPopupType;
    if (!_viewController || !engine::IsOneOf(_viewController->Model.InputsPopupType(), {Emigrate, MoveToNewCity}))
        return;
    const auto nation = chooseNationData->NationalityData();
    if (isFromCountry) {
        Picker(CountryRow).SetText(chooseNationData->Country()).SetImage("Icons/FlagIcons/" + nation->flagIcon);
        chooseNationData->SetCity(NationalityDataService().AssignRandomCityFromDefaultCities(nation->defaultCities));
    }
    Picker(CityRow).SetText(chooseNationData->City());
    _nationDataToUse = chooseNationData;
}

void MainInputsPopupView::TravelVisaTickClicked()
{
    VibrationService::Instance().VibrateHaptic();
    _travelVisaTicked = !_travelVisaTicked;
    Find("TravelVisa").SetSelected(_travelVisaTicked);
}

void MainInputsPopupView::MainBtnClicked()
{
    using enum MainInputsPopupType;
    if (!_viewController)
        return;
    const MainInputsPopupModel& model = _viewController->Model;
    const Ref<CharacterCountryData> home = CharacterService::GET_MainCharacterData()->CharacterCountryData();
    switch (const MainInputsPopupType kind = model.InputsPopupType()) {
    case NameChange:
    case NameChangeOtherCharacter: {
        // Only an empty name is refused, but for the player's own first name: a life whose first name is blank is
        // never saved and is set aside when it loads, so a blank one is refused too, an obvious fault mended (the life
        // would be lost).
        const std::string first = Typed(FirstNameRow);
        if (kind == NameChangeOtherCharacter ? first.empty() : engine::IsBlank(first))
            return Refuse("Choose a first name", "Please choose a first name.");
        const std::string last = Typed(LastNameRow);
        if (last.empty())
            return Refuse("Choose a last name", "Please choose a last name.");
        // The popup's root is the view's own object, so it is also where the view stands.
        engine::Object& root = Owner();
        if (kind == NameChange)
            New<InteractionPersonalChangeName>()->ProcessChangeName(model.CharacterToInteractWith(), _costOfTransaction,
                                                                    first, last, root, &root);
        else
            InteractionPersonalChangeName::ProcessChangeNameOtherCharacter(model.CharacterToInteractWith(), first, last,
                                                                           root);
        return;
    }
    // An obvious fault mended: only the same country or city is refused; a test of whether the chosen name holds the
    // current one also refused a different place whose name contains it ("Taiwan, Republic of China" for a player
    // living in "China", "New York" for one living in "York").
    case Emigrate:
        if (Picker(CountryRow).GetText("text") == home->Country())
            return Refuse("Try Again", "Please choose a country that is different from your current country.");
        // A mend of an obvious fault: an application with no destination would read through an empty place.
        if (!_nationDataToUse)
            return;
        New<InteractionTravelEmigrate>()->VisaApplicationResult(_travelVisaTicked, _nationDataToUse);
        return CloseAfterConfirm();
    case MoveToNewCity:
        if (Picker(CityRow).GetText("text") == home->City())
            return Refuse("Try Again", "Please choose a city that is different from your current city.");
        // A city other than the current one comes only with the place chosen, so this stays a guard.
        if (!_nationDataToUse)
            return;
        New<InteractionMoveToNewCity>()->ProcessMoveToNewCity(_nationDataToUse);
        return CloseAfterConfirm();
    default: return ConfirmMusicianKind(kind);
    }
}

void MainInputsPopupView::CloseAfterConfirm()
{
    TovrennaEventsDispatcher::CloseAllOpenViews.Raise();
    Owner().Destroy();
}

void MainInputsPopupController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<MainInputsPopupView>(Model.ViewPrefabPath, true, *this);
}

} // namespace TOVRENNA_FILES::Scripts
