#include "scripts/popups/input/main_inputs_popup.h"

#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/interactions/activities/legal_changes.h"
#include "scripts/interactions/activities/relocation.h"
#include "scripts/music/ui/musician_input_forms.h"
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

// Both names are as typed, never empty, and safe to put into any text.
// The receiver closes the form.
using NameReceiver =
    std::function<void(const std::string& firstName, const std::string& lastName, engine::Object& form)>;
using MoveReceiver = std::function<void(bool hasTravelVisa, const Ref<ChooseNation>&)>;

constexpr int FirstNameRow = 1, LastNameRow = 2;
constexpr int CountryRow = 1, CityRow = 2;

// The canvas order a form hands its choosers.
constexpr int32_t ChooserOrder = 120;

class NameForm : public MainInputsPopupView {
public:
    // Without a person it is the player's own application, which costs a fee.
    NameForm(Ref<TovrennaCharacter> person, NameReceiver onNamed)
        : person(std::move(person)), onNamed(std::move(onNamed))
    {}

private:
    void Awake() override
    {
        constexpr const char* Icon = "Icons/Actions/icon_change_name";
        Find("TravelVisa").SetSelected(false);
        if (person) {
            const bool isFemale = person->Gender() == GenderType::Female;
            Present(
                {"Change Name", isFemale ? "Change her official name." : "Change his official name.", Icon, "Save"});
            // Another's new name is free: the detail line stands with an empty title and value.
            ShowDetail("", "");
        } else {
            Present(
                {"Change Name", "Send an application to officially change your name.", Icon, "Send an application"});
            ShowDetail("Cost:",
                       engine::FormatMoney(CharacterService::GET_MainCharacterData()->Currency(), _costOfTransaction));
        }
        AllowSharing();
        ShowField(FirstNameRow, "First Name:", "Enter a first name");
        ShowField(LastNameRow, "Last Name:", "Enter a last name");
    }

    void MainBtnClicked() override
    {
        // Only an empty name is refused, but for the player's own first name: a life whose first name is blank is
        // never saved and is set aside when it loads, so a blank one is refused too, an obvious fault mended (the life
        // would be lost).
        const std::string first = Typed(FirstNameRow);
        if (person ? first.empty() : engine::IsBlank(first))
            return Refuse("Choose a first name", "Please choose a first name.");
        if (Typed(LastNameRow).empty())
            return Refuse("Choose a last name", "Please choose a last name.");
        onNamed(Typed(FirstNameRow), Typed(LastNameRow), Owner());
    }

    Ref<TovrennaCharacter> person;
    NameReceiver onNamed;
    // The fee of an official change of one's own name.
    int64_t _costOfTransaction = MainInputsPopupController::NameChangeFee;
};

class MoveForm : public MainInputsPopupView {
public:
    MoveForm(bool isAbroad, MoveReceiver onChosen) : isAbroad(isAbroad), onChosen(std::move(onChosen)) {}

private:
    void Awake() override
    {
        home = CharacterService::GET_MainCharacterData()->CharacterCountryData();
        Find("TravelVisa").SetSelected(false);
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

    void OneInputBtnClicked() const
    {
        ChooseScrollPopupController(ChooseScrollPopupModel::ChoosingType::Country, ChooserOrder)
            .SetupControllerAndSpawnView();
    }

    // The cities listed are those of the country that the first row shows, hidden when the move stays at home.
    void TwoInputBtnClicked() const
    {
        ChooseScrollPopupController(ChooseScrollPopupModel::ChoosingType::City, ChooserOrder, PickedCountry())
            .SetupControllerAndSpawnView();
    }

    // A country other than the player's, most likely, with its city, carried as a nation record of its own.
    void PickRandomDestination()
    {
        const auto country = NationalityDataService().GenerateRandomCountryData(false);
        Picker(CountryRow).SetText(country->Country()).SetImage("Icons/FlagIcons/" + country->Flag());
        Picker(CityRow).SetText(country->City());
        _nationDataToUse = New<ChooseNation>();
        _nationDataToUse->SetCountry(country->Country());
        _nationDataToUse->SetCity(country->City());
        _nationDataToUse->SetNationalityData(NationalityDataService().NationFrom(*country));
    }

    // The chooser's place is heard while the form is open.
    void OnEnable() override
    {
        ChooseScrollPopupView::OnNationDataChosen.Subscribe(
            WhileEnabled(),
            [this](bool isFromCountry, const Ref<ChooseNation>& place) { RefreshUI(isFromCountry, place); });
    }

    // A country chosen comes with one of its cities: its only one, one drawn of several, or none.
    void RefreshUI(bool isFromCountry, const Ref<ChooseNation>& place)
    {
        const auto nation = place->NationalityData();
        if (isFromCountry) {
            Picker(CountryRow).SetText(place->Country()).SetImage("Icons/FlagIcons/" + nation->flagIcon);
            place->SetCity(NationalityDataService().AssignRandomCityFromDefaultCities(nation->defaultCities));
        }
        Picker(CityRow).SetText(place->City());
        _nationDataToUse = place;
    }

    // What the pickers show is what the confirm reads back.
    std::string PickedCountry() const { return Picker(CountryRow).GetText("text"); }
    std::string PickedCity() const { return Picker(CityRow).GetText("text"); }

    void TravelVisaTickClicked()
    {
        VibrationService::Instance().VibrateHaptic();
        _travelVisaTicked = !_travelVisaTicked;
        Find("TravelVisa").SetSelected(_travelVisaTicked);
    }

    void MainBtnClicked() override
    {
        // An obvious fault mended: only the same country or city is refused; a test of whether the chosen name holds
        // the current one also refused a different place whose name contains it ("Taiwan, Republic of China" for a
        // player living in "China", "New York" for one living in "York").
        if (isAbroad && PickedCountry() == home->Country())
            return Refuse("Try Again", "Please choose a country that is different from your current country.");
        if (!isAbroad && PickedCity() == home->City())
            return Refuse("Try Again", "Please choose a city that is different from your current city.");
        // A mend of an obvious fault: a move with no destination would read through an empty place. A city other than
        // the current one comes only with the place chosen, so this stays a guard.
        if (!_nationDataToUse)
            return;
        onChosen(_travelVisaTicked, _nationDataToUse);
        TovrennaEventsDispatcher::CloseAllOpenViews.Raise();
        Owner().Destroy();
    }

    bool isAbroad;
    MoveReceiver onChosen;
    Ref<CharacterCountryData> home;
    Ref<ChooseNation> _nationDataToUse;
    bool _travelVisaTicked = false;
};

template <class Form, class... Args>
void OpenForm(Args&&... args)
{
    UIViewService::SpawnUIView<Form>(Form::ViewPrefabPath, true, std::forward<Args>(args)...);
}

} // namespace

// Each request is a form of its own made from the kind; the musician's kinds are the musician's forms. A form's
// pickers are ShowPicker rows (OneInputBtnClicked, TwoInputBtnClicked, ThreeInputBtnClicked), and a chosen place comes
// back on the chooser's OnNationDataChosen, which the open form hears.
// The engine layer: the spawner hands a view what its controller's model holds (the person, the kind) as the view is
// made, in place of the class-wide _viewController slot (SetViewController) that the original engine left for the view
// to take up; two forms opened in one frame each keep their own.
void MainInputsPopupController::SetupControllerAndSpawnView() const
{
    using enum MainInputsPopupType;
    switch (const MainInputsPopupType kind = Model.InputsPopupType()) {
    case NameChange:
        return OpenForm<NameForm>(
            Ref<TovrennaCharacter>(), [](const std::string& first, const std::string& last, engine::Object& form) {
                // The popup's root is the view's own object, so it is also where the view stands.
                engine::Object& root = form;
                New<InteractionPersonalChangeName>()->ProcessChangeName(CharacterService::GET_MainCharacterData(),
                                                                        NameChangeFee, first, last, root, &form);
            });
    case NameChangeOtherCharacter:
        return OpenForm<NameForm>(Model.CharacterToInteractWith(),
                                  std::bind_front(InteractionPersonalChangeName::ProcessChangeNameOtherCharacter,
                                                  Model.CharacterToInteractWith()));
    case Emigrate:
        return OpenForm<MoveForm>(true, [](bool hasTravelVisa, const Ref<ChooseNation>& destination) {
            New<InteractionTravelEmigrate>()->VisaApplicationResult(hasTravelVisa, destination);
        });
    case MoveToNewCity:
        return OpenForm<MoveForm>(false, [](bool, const Ref<ChooseNation>& destination) {
            New<InteractionMoveToNewCity>()->ProcessMoveToNewCity(destination);
        });
    default: return MusicianInputsPopup::Open(kind, productionPaid);
    }
}

} // namespace TOVRENNA_FILES::Scripts
