#include "scripts/main_screen/new_life/choose_starting_popups.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "scripts/character/avatar/family_looks.h"
#include "scripts/character/avatar/photo_booth.h"
#include "scripts/character/life/life_data_service.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/tovrenna_character.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/foundation/choose_nation.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/image_service.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/new_life/create_new_life_view.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

constexpr float FadeSeconds = 0.3f;

struct LoadingStep {
    double fill;
    float wait;
};

// A first wait of 0.3 s, then these: two seconds in all, in which the portraits are taken.
constexpr LoadingStep LoadingSteps[] = {{0.1, 0.3f}, {0.3, 0.3f}, {0.5, 0.3f}, {0.8, 0.3f}, {0.9, 0.5f}};

} // namespace

// The views are handed their controllers as they are made, as every screen of ours is, in place of a class-wide slot
// that each view reads when it starts (_viewListController).
void ChooseStartingGenderPopupController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<ChooseStartingGenderPopupView>(Model.ViewPrefabPath, true, *this);
}

void ChooseStartingGenderPopupView::Awake()
{
    BaseInitialize(FadeSeconds);
    _mainScreenView = engine::World::Find<MainScreenView>();
    _innerPopupHolderObj = Find("InnerPopup");
    _loadingBarHolderObj = _innerPopupHolderObj.Find("Loading");
    Find("Male").OnTap([this] { ChooseGenderMaleBtnClicked(); });
    Find("Female").OnTap([this] { ChooseGenderFemaleBtnClicked(); });
    Find("Close").OnTap([this] { CloseAndDestroy(); });
}

void ChooseStartingGenderPopupView::ChooseGenderMaleBtnClicked()
{
    engine::Log("Choose Male Gender Btn Clicked");
    Choose(GenderType::Male);
}

void ChooseStartingGenderPopupView::ChooseGenderFemaleBtnClicked()
{
    engine::Log("Choose Female Gender Btn Clicked");
    Choose(GenderType::Female);
}

void ChooseStartingGenderPopupView::Choose(GenderType gender)
{
    VibrationService::Instance().VibrateHaptic();
    StartRoutine(LoadCandidates(gender));
}

Routine ChooseStartingGenderPopupView::LoadCandidates(GenderType gender)
{
    _innerPopupHolderObj.Find("Choice").SetVisible(false);
    // Close waits out the two-second search: closed half-way, the three strangers queued for their portraits would
    // be rendered after the popup had gone, with nothing left to forget them, and their files would stay behind.
    Find("Close").OnTap({});
    _loadingBarHolderObj.SetVisible(true);
    CreateStartingCharactersToChoose starting;
    starting.GenerateStartingCharacters(gender);
    co_await ShowProgress();
    ChooseStartingCharacterPopupController(gender).SetupControllerAndSpawnView(starting);
    CloseAndDestroy();
}

Routine ChooseStartingGenderPopupView::ShowProgress()
{
    co_await engine::Seconds(0.3f);
    for (const LoadingStep& step : LoadingSteps) {
        _loadingBarHolderObj.SetValue(step.fill);
        co_await engine::Seconds(step.wait);
    }
    _loadingBarHolderObj.SetValue(1.0);
}

void ChooseStartingCharacterPopupController::SetupControllerAndSpawnView(CreateStartingCharactersToChoose candidates)
{
    Model.CreatedStartingCharacters = std::move(candidates);
    UIViewService::SpawnUIView<ChooseStartingCharacterPopupView>(Model.ViewPrefabPath, true, *this);
}

void ChooseStartingCharacterPopupView::Awake()
{
    BaseInitialize(FadeSeconds);
    _mainScreenView = engine::World::Find<MainScreenView>();
    _btnOneObj = Find("Candidate1");
    _btnTwoObj = Find("Candidate2");
    _btnThreeObj = Find("Candidate3");
    _startLifeBtnObj = Find("StartLife");
    _btnOneObj.OnTap([this] { ChooseCharacterOneBtnClicked(); });
    _btnTwoObj.OnTap([this] { ChooseCharacterTwoBtnClicked(); });
    _btnThreeObj.OnTap([this] { ChooseCharacterThreeBtnClicked(); });
    _startLifeBtnObj.OnTap([this] { StartLifeBtnClicked(); });
    Find("Close").OnTap([this] { CloseAndDestroy(); });
}

Ref<TovrennaCharacter> ChooseStartingCharacterPopupView::Candidate(int characterNum) const
{
    const CreateStartingCharactersToChoose& created = _viewListController.Model.CreatedStartingCharacters;
    return characterNum == 1 ? created.CharacterOne : characterNum == 2 ? created.CharacterTwo : created.CharacterThree;
}

Widget ChooseStartingCharacterPopupView::Button(int characterNum) const
{
    return characterNum == 1 ? _btnOneObj : characterNum == 2 ? _btnTwoObj : _btnThreeObj;
}

void ChooseStartingCharacterPopupView::SetupView()
{
    engine::Log("Gender chosen: " + std::string(engine::NameOf(_viewListController.Model.Gender)));
    ChooseAndToggleOverlay(1);
    for (int characterNum = 1; characterNum <= 3; ++characterNum) {
        const Ref<TovrennaCharacter> person = Candidate(characterNum);
        const Widget button = Button(characterNum);
        if (!person)
            continue;
        SetupAvatar(person, button.Find("Portrait"));
        button.SetText(person->FirstName() + " " + person->LastName());
        button.Find("Flag").SetImage("Icons/FlagIcons/" + person->CharacterCountryData()->Flag());
    }
}

// A portrait not taken yet leaves the picture as the popup was drawn, with no stand-in in its place: the bar fills
// for as long as the three portraits take.
void ChooseStartingCharacterPopupView::SetupAvatar(const Ref<TovrennaCharacter>& character, Widget image)
{
    ImageService::LoadAvatarImage(character->IdentityString(), image);
}

void ChooseStartingCharacterPopupView::ChooseCharacterOneBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    ChooseAndToggleOverlay(1);
}

void ChooseStartingCharacterPopupView::ChooseCharacterTwoBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    ChooseAndToggleOverlay(2);
}

void ChooseStartingCharacterPopupView::ChooseCharacterThreeBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    ChooseAndToggleOverlay(3);
}

void ChooseStartingCharacterPopupView::ChooseAndToggleOverlay(int characterNum)
{
    _characterNumChosen = characterNum;
    for (int other = 1; other <= 3; ++other) {
        const bool isChosen = other == characterNum;
        Button(other).SetColor(isChosen ? _greenColor : _lightGrayColor).Find("Tick").SetVisible(isChosen);
    }
}

void ChooseStartingCharacterPopupView::StartLifeBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        MainScreenView::CloseButtonSoundPlay();
    const Ref<TovrennaCharacter> person = Candidate(_characterNumChosen);
    CharacterAvatarGeneratorPhotoBoothService::Instance().CreateMainCharacterVisualAvatarDataAfterChoosingOutOf3(
        person);
    // The hand-over names no flag of its own: the country's record, made from the candidate's, carries it.
    const auto& place = *person->CharacterCountryData();
    const auto nation = New<ChooseNation>();
    nation->SetCountry(place.Country());
    nation->SetCity(place.City());
    nation->SetNationalityData(NationalityDataService().NationFrom(place));
    Globals().NATIONALITYDATA_TO_PASS = nation;
    CreateNewLifeView::isCustomLife() = true;
    CreateNewLifeView::firstName() = person->FirstName();
    CreateNewLifeView::lastName() = person->LastName();
    CreateNewLifeView::chooseNation() = Globals().NATIONALITYDATA_TO_PASS;
    CreateNewLifeView::genderType() = person->Gender();
    CreateNewLifeView::DoesStartRich() = false;
    Globals().IS_COMING_FROM_GAME_START_NEW_LIFE = true;
    // The new-life screen's own start takes no arguments, as that screen is written: it always starts from the
    // hand-over values, as a start asked for without a random country and names (false) does, and the gender it would
    // be given goes unread either way.
    Handle(engine::World::Find<CreateNewLifeView>())->StartLife();
    engine::Log("Start Life Btn Clicked");
    CloseAndDestroy();
}

} // namespace TOVRENNA_FILES::Scripts
