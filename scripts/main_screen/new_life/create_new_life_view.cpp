#include "scripts/main_screen/new_life/create_new_life_view.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/run_wide.h"
#include "engine/core/tween.h"
#include "engine/storage/save_store.h"
#include "engine/ui/canvas.h"
#include "scripts/character/life/life_data_service.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/widgets/text_writer.h"
#include "scripts/main_screen/death/death_view.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/new_life/choose_starting_popups.h"
#include "scripts/main_screen/new_life/new_life_menu.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Tone;
using enum engine::Tone::Wave;

// A music box over a soft organ, C, A minor, F and G, a bar of two seconds each. Every note ends by the end of the
// eighth second, so the tune comes round without a seam.
std::vector<Tone> WelcomeTune()
{
    constexpr float Beat = 0.5f;
    constexpr float Bar[4][4] = {{523.3f, 659.3f, 784, 659.3f},
                                 {440, 523.3f, 659.3f, 523.3f},
                                 {349.2f, 440, 523.3f, 698.5f},
                                 {392, 493.9f, 587.3f, 784}};
    constexpr float Roots[4] = {130.8f, 110, 174.6f, 196};
    std::vector<Tone> tones;
    for (int bar = 0; bar < 4; ++bar) {
        const float start = bar * 4 * Beat;
        tones.push_back({Reed, start, 4 * Beat, Roots[bar], Roots[bar], 0.05f, 0.3f, true});
        for (int beat = 0; beat < 4; ++beat) {
            const bool last = bar == 3 && beat == 3;
            tones.push_back({Bell, start + beat * Beat, last ? Beat : 0.9f, Bar[bar][beat], Bar[bar][beat],
                             beat == 0 ? 0.14f : 0.1f});
        }
    }
    return tones;
}

const engine::AudioClip WelcomeMusic("Audio/NewLife/start_game_music", WelcomeTune());

// The hand-over of a life to create. Its names start as a single at sign, which every writer replaces.
struct NewLifeHandOver {
    std::string firstName = "@";
    std::string lastName = "@";
    GenderType genderType = GenderType::Male;
    bool isCustomLife = false;
    Ref<ChooseNation> chooseNation;
    bool DoesStartRich = false;
};

NewLifeHandOver& HandOver()
{
    return engine::RunWide<NewLifeHandOver>();
}

} // namespace

std::string& CreateNewLifeView::firstName()
{
    return HandOver().firstName;
}

std::string& CreateNewLifeView::lastName()
{
    return HandOver().lastName;
}

GenderType& CreateNewLifeView::genderType()
{
    return HandOver().genderType;
}

bool& CreateNewLifeView::isCustomLife()
{
    return HandOver().isCustomLife;
}

Ref<ChooseNation>& CreateNewLifeView::chooseNation()
{
    return HandOver().chooseNation;
}

bool& CreateNewLifeView::DoesStartRich()
{
    return HandOver().DoesStartRich;
}

// The controller follows the screen pattern, but the game builds the scene itself, with the view in it.
void CreateNewLifeController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<CreateNewLifeView>(Model.ViewPrefabPath, false);
}

// The custom-life form shares from here, where there is no main screen to show the picture: each capture is handed to
// ScreenshotCaptured, while the view lasts.
void CreateNewLifeView::Awake()
{
    const engine::Canvas& canvas = *Handle<engine::Canvas>(Owner().GetInParents<engine::Canvas>());
    startLifeBtn = canvas.Find("StartLife");
    startCustomLifeBtn = canvas.Find("CustomLife");
    MessageText = canvas.Find("Message");
    sharePictureHolder = canvas.Find("SharePicture");
    SharingService::SetMainPictureReceiver([view = Handle<CreateNewLifeView>(this)](const std::string& picture) {
        if (CreateNewLifeView* shown = view.Get())
            shown->ScreenshotCaptured(picture);
    });

    // The welcome plays until the scene is left, and the scene's end takes the sound objects with it.
    engine::Object& music = engine::Object::Create("StartGameSound", &Owner());
    music.Add<engine::AudioSource>(&WelcomeMusic, true).SetVolume(0.4f);
    startGameSoundObj = music;
    engine::Object& newLife = engine::Object::Create("StartNewLifeSound", &Owner());
    newLife.Add<engine::AudioSource>(SoundService::FindClip(Sounds::Button));
    startNewLifeSoundObj = newLife;
    engine::Object& button = engine::Object::Create("ButtonNewLifeSound", &Owner());
    button.Add<engine::AudioSource>(SoundService::FindClip(Sounds::Button));
    buttonNewLifeSoundObj = button;
}

void CreateNewLifeView::Start()
{
    SetupView();
    StartRoutine(StartGameSound());
    if (Globals().IS_COMING_BACK_FROM_CUSTOM_CHARACTER_TO_CUSTOM_NEW_LIFE) {
        DeathController::ShowIfLifeHasEnded();
        ReopenNewLifeMenuAfterLookEditor();
    }
}

Routine CreateNewLifeView::StartGameSound()
{
    co_await engine::Seconds(0.3f);
    SoundService::Instance().PlaySoundFromGameObjectAudioSource_Loop(startGameSoundObj.Get());
}

// The start button waits for the welcome to be written; the custom-life button is the scene's own, there from the
// start and answering in every case, also while a life asked for from a menu is being made.
void CreateNewLifeView::SetupView()
{
    startLifeBtn.SetVisible(false);
    startCustomLifeBtn.OnTap(StartNewCustomLifeBtnClicked);
    if (Globals().IS_COMING_FROM_GAME_START_NEW_LIFE) {
        StartLife();
        return;
    }
    startLifeBtn.OnTap([this] { StartNewLifeBtnClicked(); });
    TextWriter::AddWriter_Static(MessageText, "Welcome.\n Live any life you want!", 0.05f, true, true,
                                 [this] { ShowStartLifeBtn(); });
}

// The engine layer: our engine has no animation states, so the start button's fade in is a tween of its opacity
// ("StartNewLifeBtnAlphaAnimation").
void CreateNewLifeView::ShowStartLifeBtn()
{
    const Widget button = startLifeBtn.SetOpacity(0).SetVisible(true);
    StartRoutine(engine::Tween(0, 1, 0.4f, engine::Ease::OutQuad, [button](float alpha) { button.SetOpacity(alpha); }));
}

void CreateNewLifeView::StartNewLifeBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    if (engine::Object* sound = buttonNewLifeSoundObj.Get())
        SoundService::Instance().PlaySoundFromGameObjectAudioSourceOnce(*sound);
    ChooseStartingGenderPopupController().SetupControllerAndSpawnView();
}

void CreateNewLifeView::StartNewCustomLifeBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    engine::Log("StartNewCustomLifeBtnClicked");
    ShowNewLifeView();
}

void CreateNewLifeView::StartLife()
{
    // One life per visit, an obvious fault mended: a second call would file the life just made away among the lives
    // in progress and make another. And a reveal still running is stopped, so that no welcome is written over the
    // line below.
    if (std::exchange(isCreating, true))
        return;
    // The hand-over's flag is cleared here, before the life is made, on every way in, a mend of an obvious fault: the
    // starting-character popup starts a life with it raised, and left so, the next visit of this scene, from a death
    // screen's custom life say, would make a life at once from the names of the last instead of showing the form.
    Globals().IS_COMING_FROM_GAME_START_NEW_LIFE = false;
    TextWriter::RemoveWriter_Static(MessageText);
    MessageText.SetText("Creating new life...");
    // The engine layer: the kit's button answers the press itself ("ButtonClicked"); it goes at once, so that it cannot
    // be pressed twice.
    startLifeBtn.SetVisible(false);

    LifeDataService::Instance().StartNewLife(firstName(), lastName(), genderType(), chooseNation(), isCustomLife(),
                                             DoesStartRich());
    MarkFirstLaunchDone();
    StartRoutine(CloseViewAndLoadMainSceneView());
}

void CreateNewLifeView::ScreenshotCaptured(const std::string& picture)
{
    if (!picture.empty() && sharePictureHolder)
        sharePictureHolder.SetImage(picture);
}

// The new life's first lines are seen for two seconds before the main screen takes over.
Routine CreateNewLifeView::CloseViewAndLoadMainSceneView()
{
    co_await engine::Seconds(2);
    StartRoutine(LoadScene(SharedConstants::SceneNames::ViewMainScene));
}

// The engine layer: our engine has no animation states, and the cover ("LevelLoader") is the one every scene change
// draws, on a canvas of its own over every screen rather than under the view's parent, fading in by a tween in the
// place of "SceneTransition_Start"; the scene is loaded 1 s after it starts.
Routine CreateNewLifeView::LoadScene(std::string sceneName)
{
    MainSceneTransitionManager::LoadScene(std::move(sceneName), 1);
    co_return;
}

// The view is part of the scene: its canvas is the scene's first object, beneath every screen opened over it.
void BuildCreateNewLifeScene()
{
    engine::Canvas::Spawn(CreateNewLifeModel::ViewPrefabPath).Owner().Add<CreateNewLifeView>();
}

void ShowNewLifeView()
{
    NewLifeMenuController().SetupControllerAndSpawnView();
}

void ReopenNewLifeMenuAfterLookEditor()
{
    GlobalState& globals = Globals();
    if (!globals.IS_COMING_BACK_FROM_CUSTOM_CHARACTER_TO_CUSTOM_NEW_LIFE)
        return;
    NewLifeMenuController(globals.CUSTOMLIFE_FIRSTNAME, globals.CUSTOMLIFE_LASTNAME, globals.CUSTOMLIFE_GENDERTYPE,
                          true)
        .SetupControllerAndSpawnView();
    globals.IS_COMING_BACK_FROM_CUSTOM_CHARACTER_TO_CUSTOM_NEW_LIFE = false;
}

// The first life is made on the newest version, so the notice of what an update brought has nothing to tell it.
// The update key goes with the first life as well, a mend of an obvious fault: without it, the next start would find a
// life but no key and tell every new player that their save is of an older version, and send them to start again.
void MarkFirstLaunchDone()
{
    using namespace SharedConstants::SavedKeyString;
    Globals().HAS_SEEN_NEW_UPDATE_MESSAGE_TO_RESTART = true;
    engine::SaveStore::Save(HasSeenNewUpdateMessageToRestart, true);
    engine::SaveStore::Save(IsFirstLaunch, false);
}

} // namespace TOVRENNA_FILES::Scripts
