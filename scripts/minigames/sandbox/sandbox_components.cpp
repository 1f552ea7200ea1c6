/*
 * Runs a few separate sandbox tests: shooting on a mouse press, a run of sample dialogs, timed
 * camera changes in the city, and a batch that saves random looks with their portraits. The
 * shooting test carries a press from the mouse event to the next Update through a flag, then sets
 * two animator parameters that its own controller maps to one state. The camera and photo tests
 * are routines, so the order of their waits is part of what they do.
 */
#include "scripts/minigames/sandbox/sandbox_components.h"

#include "engine/animation/animator.h"
#include "engine/animation/human_animation.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/figure/figure.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/save_form.h"
#include "engine/ui/keyboard.h"
#include "scripts/character/avatar/face_booth.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/movement/scroll_zoom.h"
#include "scripts/foundation/animation_constants.h"
#include "scripts/foundation/content/save_load_character_json.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/shared_constants.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {

namespace {

namespace Parameters = AnimationConstants::AnimationParameterHashName;

// Used both to age the figure and to aim the camera at it, so the framing and the face stay
// matched.
constexpr int PhotoAge = 30;

} // namespace

// Built on the first call and kept for the rest of the run, so the returned reference stays valid
// and callers share one controller. It begins as a copy, which leaves the human controller itself
// without the extra state.
const engine::AnimatorController& CharacterShoot::ShootingController()
{
    struct Built {
        engine::AnimatorController controller;
        Built() : controller(engine::HumanController())
        {
            // The new state is a copy of an existing one under another name, and the original
            // keeps its own. If there is none to copy, a state without clips is added, so both
            // parameters below still lead to a state that exists.
            const auto* shooting = controller.Find("Pistol Idle Shooting");
            engine::AnimatorController::State state =
                shooting ? *shooting
                         : engine::AnimatorController::State{.name = "", .tag = "", .parameter = "", .clips = {}};
            state.name = ShootingState;
            controller.states.push_back(std::move(state));
            // The constant named for a trigger is the key of the bool, and the one named for a
            // bool is the key of the trigger. Attack uses them the same way round, so a change
            // here has to be made there too.
            controller.stateOfBool[std::string(Parameters::TriggerShootPistolHash)] = ShootingState;
            controller.stateOfTrigger[std::string(Parameters::BoolShootPistolAgainHash)] = ShootingState;
        }
    };
    static const Built built;
    return built.controller;
}

void CharacterShoot::Awake()
{
    if (Owner().Name() == TestCharacterName) {
        const auto children = Owner().Children();
        // The first child is the model; its rig holds the animator.
        if (!children.empty())
            _anim = children.front()->Get<engine::Animator>() ? children.front()->Get<engine::Animator>()
                                                              : children.front()->GetInChildren<engine::Animator>();
    } else {
        if (auto* own = Owner().Get<engine::Animator>())
            _anim = own;
        // Each animator found replaces the last, even the object's own: if the search gives A and
        // then B, B is kept.
        for (engine::Animator* controller : Owner().GetAllInChildren<engine::Animator>())
            _anim = controller;
    }
    engine::Mouse::ButtonPressed.Subscribe(*this, [this](int button) {
        if (button == engine::Mouse::Secondary)
            isSecondaryPressed = true;
    });
}

void CharacterShoot::Update()
{
    // Reading and clearing the flag in one step makes a press count once. Two presses before the
    // same Update give one attack, and an Update with no new press gives none.
    if (std::exchange(isSecondaryPressed, false))
        Attack(0);
}

// Every press fires the trigger again; the bool is set only when the shot is not already playing.
void CharacterShoot::Attack(int /*damageValue*/)
{
    if (!_anim) {
        engine::Log("the test character has no animator to shoot with");
        return;
    }
    if (_anim->CurrentState().name != ShootingState)
        _anim->SetBool(Parameters::TriggerShootPistolHash, true);
    _anim->SetTrigger(Parameters::BoolShootPistolAgainHash);
}

void Demo::Start()
{
    showMessageButton.OnTap([this] { ShowDialogs(); });
}

void Demo::ShowDialogs() const
{
    // All five messages are set up on this one shared box, one straight after another, without
    // waiting for an answer in between.
    ConfirmDialogUI& box = *ConfirmDialogUI::Instance();
    box.SetTitle("Message 1")
        .SetMessage(longText)
        .SetButtonsColor(DialogButtonColor::Yellow)
        .SetFadeDuration(0.6f)
        .SetButtonsVisibility(true)
        .OnPositiveButtonClicked([] { engine::Log("Message1 closed"); })
        .Show();
    box.SetTitle("Message 2")
        .SetMessage("Hello world")
        .SetButtonsVisibility(false)
        .OnCloseButtonClicked([] { engine::Log("[NO BUTTONS]  Message closed"); })
        .Show();
    // The positive button reads "Cancel" here, so it is Cancel that logs the closing, while "Yes"
    // has no handler of its own.
    box.SetTitle("Message 3")
        .SetMessage("End message")
        .SetButtonsColor(DialogButtonColor::Green)
        .SetFadeDuration(0)
        .SetButtonsVisibility(true)
        .SetPositiveButtonText("Cancel")
        .SetNegativeButtonText("Yes")
        .OnPositiveButtonClicked([] { engine::Log("Message3 closed"); })
        .Show();
    box.SetTitle("Message 4")
        .SetMessage(longText)
        .SetButtonsColor(DialogButtonColor::Blue)
        .SetFadeDuration(0)
        .SetButtonsVisibility(true)
        .Show();
    box.SetTitle("Message 5")
        .SetMessage("Hello this is the last dialog")
        .SetButtonsColor(DialogButtonColor::Magenta)
        .SetFadeDuration(0.6f)
        .SetButtonsVisibility(true)
        .Show();
}

// Going by the waits, the player is hidden after about 2 seconds, the target changes at 4, and the
// camera goes off at 4.2 and on again at 4.4.
Routine NewCityTest::DelaySet()
{
    // Looked up once, before the first wait, so a camera that appears later is not picked up. The
    // player is still hidden when there is none, since the check comes after that step.
    engine::FollowCamera* camera = _scrollZoomCam ? _scrollZoomCam->Owner().Get<engine::FollowCamera>() : nullptr;
    co_await engine::Seconds(2);
    if (auto* player = engine::World::Find<PlayerCharacter>())
        player->GetPlayerObject().SetActive(false);
    co_await engine::Seconds(2);
    // Without a camera the steps below would read through nothing and fault the frame; the test says so and ends.
    if (!camera) {
        engine::Log("the city test has no camera to move");
        co_return;
    }
    camera->target = _playerHeadTransform;
    co_await engine::Seconds(0.2f);
    camera->SetEnabled(false);
    co_await engine::Seconds(0.2f);
    camera->SetEnabled(true);
}

Routine NewCityTest::SetCameraForTutorial()
{
    co_await engine::Seconds(3);
    // Tested after the wait, so what counts is whether there is a camera at that moment.
    if (_scrollZoomCam)
        _scrollZoomCam->SetCameraForCityTutorial();
}

void SaveRenderTextureToPng::Start()
{
    StartRoutine(CreateCharCoroutine());
}

Routine SaveRenderTextureToPng::CreateCharCoroutine()
{
    NationalityDataService nationalities;
    co_await engine::Seconds(0.5f);
    const auto life = CharacterService::GET_MainCharacterData();
    if (!life || !characterForPhoto) {
        engine::Log("the photo batch needs a life and a booth");
        co_return;
    }
    for (int i = 0; i < Looks; ++i) {
        const auto races = nationalities.GetRacesPerCountryCode(life->CharacterCountryData()->CountryCode());
        const RaceType race = nationalities.AssignRandomRaceTypeFromRacesTypes(races);
        engine::Figure& figure = characterForPhoto->Seat(GenderType::Male);
        // The look is a working copy: the random body is written into it and reaches the figure
        // only through Apply.
        Look look = figure.Setup();
        CharacterGeneratorTovrenna().GenerateRandomCharacterBody(look, GenderType::Male, race);
        figure.Apply(look);
        figure.SetAge(PhotoAge);
        characterForPhoto->SetCharacterFacingCameraCenter(PhotoAge);
        const std::string name = fmt::format("test{}", i);
        SaveLoadCharacterJSON::Instance().SaveToFileCharacterVisuals(figure, name);
        ++looksSaved;
        co_await engine::Seconds(0.1f);
        // The same name ties the two results together: pass 0 saves the look as "test0" and its
        // portrait as "avaImg_test0.png".
        SavePNG(name);
    }
    co_await engine::Seconds(0.5f);
    if (photoBoothHolder)
        photoBoothHolder->Destroy();
    engine::Camera::EndPictureSession();
    // Set only when the whole batch has run; the early return above leaves it unset.
    isDone = true;
}

void SaveRenderTextureToPng::SavePNG(std::string_view fileName) const
{
    if (!characterForPhoto)
        return;
    characterForPhoto->Sitter()->Bake();
    const auto picture = characterForPhoto->GetCamera().TakePicture(PortraitPixels, PortraitPixels);
    // A missing picture skips only this portrait. The batch goes on, and the look has already been
    // handed over for saving.
    if (!picture) {
        engine::Log("the photo booth took no picture: there is no display");
        return;
    }
    const std::string file = fmt::format("avaImg_{}.png", fileName);
    const bool isWritten = engine::DataFolder::Write(file, *picture, engine::DataFolder::Check::None);
    // Counts only the writes that succeeded, so it can end lower than looksSaved, which grows on
    // each pass.
    portraitsSaved += isWritten ? 1 : 0;
}

} // namespace TOVRENNA_FILES::Scripts
