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
constexpr engine::Color Ticked = engine::Color::FromHex(0x189e58);
constexpr engine::Color Unticked{0.69f, 0.69f, 0.71f};

struct LoadingStep {
    float wait;
    double fill;
};

// Two seconds in all, in which the portraits are taken.
constexpr LoadingStep LoadingSteps[] = {{0.3f, 0.1}, {0.3f, 0.3}, {0.3f, 0.5}, {0.3f, 0.8}, {0.3f, 0.9}, {0.5f, 1}};

} // namespace

void ChooseStartingGenderPopupController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<ChooseStartingGenderPopupView>("Prefabs/UI/UIPopupPrefabs/ChooseStartingGenderPopup",
                                                              true);
}

// The two buttons share one handler (ChooseGenderMaleBtnClicked, ChooseGenderFemaleBtnClicked); the popups keep their
// template paths in their controllers, with no model (ChooseStartingGenderPopupModel,
// ChooseStartingCharacterPopupModel).
void ChooseStartingGenderPopupView::Awake()
{
    BaseInitialize(FadeSeconds);
    Find("Male").OnTap([this] { Choose(GenderType::Male); });
    Find("Female").OnTap([this] { Choose(GenderType::Female); });
    Find("Close").OnTap([this] { Owner().Destroy(); });
}

void ChooseStartingGenderPopupView::Choose(GenderType gender)
{
    engine::Log(gender == GenderType::Male ? "Choose Male Gender Btn Clicked" : "Choose Female Gender Btn Clicked");
    VibrationService::VibrateHaptic();
    StartRoutine(LoadCandidates(gender));
}

Routine ChooseStartingGenderPopupView::LoadCandidates(GenderType gender)
{
    Find("Choice").SetVisible(false);
    // Close waits out the two-second search: closed half-way, the three strangers queued for their portraits would
    // be rendered after the popup had gone, with nothing left to forget them, and their files would stay behind.
    Find("Close").OnTap({});
    const Widget bar = Find("Loading").SetVisible(true);
    CreateStartingCharactersToChoose starting;
    starting.GenerateStartingCharacters(gender);
    const CharacterList candidates{starting.CharacterOne, starting.CharacterTwo, starting.CharacterThree};
    for (const LoadingStep& step : LoadingSteps) {
        co_await engine::Seconds(step.wait);
        bar.SetValue(step.fill);
    }
    ChooseStartingCharacterPopupController().SetupControllerAndSpawnView(candidates);
    Owner().Destroy();
}

void ChooseStartingCharacterPopupController::SetupControllerAndSpawnView(CharacterList candidates) const
{
    UIViewService::SpawnUIView<ChooseStartingCharacterPopupView>(
        "Prefabs/UI/UIPopupPrefabs/ChooseStartingCharacterPopup", true, std::move(candidates));
}

void ChooseStartingCharacterPopupView::Awake()
{
    BaseInitialize(FadeSeconds);
    if (!candidates.empty())
        engine::Log("Gender chosen: " + std::string(engine::NameOf(candidates.front()->Gender())));
    Find("Candidates").SetRows(static_cast<int>(candidates.size()), [this](Widget row, int index) {
        BindCandidate(row, index);
    });
    Find("StartLife").OnTap([this] { StartLifeBtnClicked(); });
    Find("Close").OnTap([this] { Owner().Destroy(); });
}

// Each candidate is a row whose tap picks it (ChooseCharacterOneBtnClicked, ChooseCharacterTwoBtnClicked,
// ChooseCharacterThreeBtnClicked); the three candidates are handed to the popup as its list, rather than kept in a
// record of their own (CreatedStartingCharacters).
void ChooseStartingCharacterPopupView::BindCandidate(Widget row, int index)
{
    const TovrennaCharacter& person = *candidates.at(index);
    row.SetName(fmt::format("Candidate{}", index + 1))
        .SetText(person.FullName())
        .SetSelected(index == chosen)
        .SetColor(index == chosen ? Ticked : Unticked)
        .OnTap([this, index] { ChooseAndToggleOverlay(index); });
    row.Find("Flag").SetImage("Icons/FlagIcons/" + person.CharacterCountryData()->Flag());
    SetupAvatar(candidates.at(index), row.Find("Portrait"));
}

// A portrait not taken yet leaves the picture as the popup was drawn, with no stand-in in its place: the bar fills
// for as long as the three portraits take.
void ChooseStartingCharacterPopupView::SetupAvatar(const Ref<TovrennaCharacter>& character, Widget image)
{
    ImageService::LoadAvatarImage(character->IdentityString(), image);
}

void ChooseStartingCharacterPopupView::ChooseAndToggleOverlay(int index)
{
    VibrationService::VibrateHaptic();
    chosen = index;
    Find("Candidates").RefreshRows();
}

void ChooseStartingCharacterPopupView::StartLifeBtnClicked()
{
    VibrationService::VibrateHaptic();
    if (engine::World::Find<MainScreenView>())
        MainScreenView::CloseButtonSoundPlay();
    const Ref<TovrennaCharacter> person = candidates.at(chosen);
    CharacterAvatarGeneratorPhotoBoothService::CreateMainCharacterVisualAvatarDataAfterChoosingOutOf3(person);
    // The hand-over names no flag of its own: the country's record, made from the candidate's, carries it.
    const auto& place = *person->CharacterCountryData();
    const auto nation = New<ChooseNation>();
    nation->SetCountry(place.Country());
    nation->SetCity(place.City());
    nation->SetNationalityData(NationalityDataService::NationFrom(place));
    Globals().NATIONALITYDATA_TO_PASS = nation;
    // The start is handed straight to the new-life screen, which is open beneath: nothing else is waiting for it.
    CreateNewLifeView::isCustomLife() = true;
    CreateNewLifeView::firstName() = person->FirstName();
    CreateNewLifeView::lastName() = person->LastName();
    CreateNewLifeView::genderType() = person->Gender();
    CreateNewLifeView::DoesStartRich() = false;
    CreateNewLifeView::chooseNation() = Globals().NATIONALITYDATA_TO_PASS;
    Globals().IS_COMING_FROM_GAME_START_NEW_LIFE = true;
    Handle(engine::World::Find<CreateNewLifeView>())->StartLife();
    engine::Log("Start Life Btn Clicked");
    Owner().Destroy();
}

} // namespace TOVRENNA_FILES::Scripts
