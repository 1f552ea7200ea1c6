#include "scripts/minigames/intimacy/sex_mini_game.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/tween.h"
#include "scripts/character/age_rules.h"
#include "scripts/character/avatar/face_booth.h"
#include "scripts/character/avatar/looks.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/services/character_love_data_service.h"
#include "scripts/city_scene/characters/character_emotion_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/interactions/catalogue/people_entries.h"
#include "scripts/interactions/people/intimacy.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/supporting_main_popup.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using CharacterType = SexMiniGameView::CharacterType;

constexpr float LeastGain = 0.03f;
constexpr float MostGain = 0.15f;
constexpr int Hearts = 6;
constexpr float HeartSeconds = 1.4f;
constexpr float HeartInterval = 0.3f;

struct Side {
    const char* face;
    const char* bar;
    const char* value;
    const char* icon;
    const char* name;
};
constexpr Side Left{"LeftFace", "LeftBar", "LeftValue", "LeftIcon", "LeftName"};
constexpr Side Right{"RightFace", "RightBar", "RightValue", "RightIcon", "RightName"};

struct Band {
    int from;
    const char* icon;
};
constexpr Band Bands[] = {{100, "Icons/QuestionIcons/032-bored"},
                          {90, "Icons/QuestionIcons/083-sweat"},
                          {70, "Icons/QuestionIcons/104-in-love-8"},
                          {50, "Icons/QuestionIcons/019-tongue-4"},
                          {30, "Icons/StatsIcons/happiness1"},
                          {10, "Icons/StatsIcons/happiness2"},
                          {std::numeric_limits<int>::min(), "Icons/StatsIcons/happiness3"}};

Ref<MainCharacter> Player()
{
    return CharacterService::GET_MainCharacterData();
}

// A live close-up, of which the view has two: the player on the left and the partner on the right. The engine layer:
// our renderer draws a figure of the popup's own into each side, in place of the main screen's rig and the photo
// booth's, so the view looks up neither the character visual manager nor the booth and keeps no
// `_characterVisualManager` or `_characterAvatarGeneratorPhotoBoothService` (and has no booth's holder to hide as it
// closes); the figure goes with the popup.
CenterCameraAtCharFace& FaceOf(engine::Object& owner, const char* name, const Ref<TovrennaCharacter>& person)
{
    auto& booth = engine::Object::Create(name, &owner).Add<CenterCameraAtCharFace>();
    booth.Show(*person, Looks::Of(person));
    return booth;
}

} // namespace

Handle<SexMiniGameView> SexMiniGameController::SetupControllerAndSpawnView() const
{
    if (!AgeRules::AreBothAdults(CharacterService::GET_MainCharacterData(), Model.SexWithCharacter)) {
        engine::Log("The intimacy game is only for two adults.");
        return nullptr;
    }
    return UIViewService::SpawnUIView<SexMiniGameView>(Model.ViewPrefabPath, true, *this);
}

std::string_view SexMiniGameView::PleasureIconOf(int value)
{
    return std::ranges::find_if(Bands, [value](const Band& band) { return value >= band.from; })->icon;
}

void SexMiniGameView::Awake()
{
    _mainScreenView = MainScreenView::Instance();
    _characterInUse = controller.Model.SexWithCharacter;
}

void SexMiniGameView::Start()
{
    tapToActionBtn = Find("Tap");
    particleSystem = Find("Hearts");
    fullNameCharacterLeftTxt = Find(Left.name);
    fullNameCharacterRightTxt = Find(Right.name);
    characterLeftProgressBarInnerImg = Find(Left.bar);
    characterRightProgressBarInnerImg = Find(Right.bar);
    pleasureIconLeftImg = Find(Left.icon);
    pleasureIconRightImg = Find(Right.icon);
    pleasureValueLeftTxt = Find(Left.value);
    pleasureValueRightTxt = Find(Right.value);
    presentationTxt = Find("Instruction");
    dripIconsObj = Find("Finish");
    // The age rule: whoever opened it, the game asks for itself.
    if (!AgeRules::AreBothAdults(Player(), _characterInUse)) {
        engine::Log("The intimacy game is only for two adults.");
        CloseEverything();
        return;
    }
    characterLeftProgressBarInnerImg.SetValue(0);
    characterRightProgressBarInnerImg.SetValue(0);
    _pleasureValueLeft = _pleasureValueRight = 0;
    BaseInitialize(0.15f);
    // The popup's title would be its object's name, a template name no player should read; it shows the name of
    // the interaction that opened it instead, a slip in a shown text put right.
    Root().Set("title", InteractionsConstantDataOtherCharacter::InteractionHaveSex.Title);
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    tapToActionBtn.OnTap([this] { TapToAction(); });
    particleSystem.SetVisible(false);
    dripIconsObj.SetVisible(false);

    playerFace = &FaceOf(Owner(), Left.face, Player());
    partnerFace = &FaceOf(Owner(), Right.face, _characterInUse);
    playerFace->GetCamera().ShowIn(Find(Left.face));
    partnerFace->GetCamera().ShowIn(Find(Right.face));
    fullNameCharacterLeftTxt.SetText(Player()->FirstName() + " " + Player()->LastName());
    fullNameCharacterRightTxt.SetText(_characterInUse->FirstName() + " " + _characterInUse->LastName());

    engine::Figure& mine = *playerFace->Sitter();
    engine::Figure& theirs = *partnerFace->Sitter();
    CharacterEmotionService emotions;
    emotions.MakeAnEmotionForSex(Player(), mine, mine);
    emotions.MakeAnEmotionForSex(_characterInUse, theirs, theirs);
}

void SexMiniGameView::TapToAction()
{
    if (isFinishing)
        return;
    VibrationService::Instance().VibrateHaptic();
    if (!hearts.IsRunning()) {
        StartPlayingAnimation();
        _isSexInAction = true;
        presentationTxt.SetVisible(false);
    }
    const float mine = TovrennaUtilities::NextFloat(LeastGain, MostGain);
    AddToProgressBar(CharacterType::Main, mine);
    const float theirs = TovrennaUtilities::NextFloat(LeastGain, MostGain);
    AddToProgressBar(CharacterType::Other, theirs);
    engine::Log("TAPPED");
}

void SexMiniGameView::AddToProgressBar(CharacterType side, float amount)
{
    const bool isMain = side == CharacterType::Main;
    const Widget bar = isMain ? characterLeftProgressBarInnerImg : characterRightProgressBarInnerImg;
    const float fill = std::clamp(static_cast<float>(bar.Value()) + amount, 0.f, 1.f);
    const int percent = static_cast<int>(fill * 100);
    bar.SetValue(fill);
    (isMain ? pleasureValueLeftTxt : pleasureValueRightTxt).SetText(std::to_string(percent) + "%");
    (isMain ? _pleasureValueLeft : _pleasureValueRight) = std::min(percent, 100);
    SetPleasureIcons();
}

void SexMiniGameView::SetPleasureIcons() const
{
    pleasureIconLeftImg.SetImage(PleasureIconOf(_pleasureValueLeft));
    pleasureIconRightImg.SetImage(PleasureIconOf(_pleasureValueRight));
}

int SexMiniGameView::PleasureValue(CharacterType side) const
{
    return side == CharacterType::Main ? _pleasureValueLeft : _pleasureValueRight;
}

// The man's bar decides; a woman's partner is taken to be one.
bool SexMiniGameView::CheckIfItsTimeToFinish() const
{
    return (Player()->IsMale() ? _pleasureValueLeft : _pleasureValueRight) == 100;
}

void SexMiniGameView::LateUpdate()
{
    if (_isSexInAction && CheckIfItsTimeToFinish())
        StartRoutine(FinishingSequence());
}

Routine SexMiniGameView::FinishingSequence()
{
    _isSexInAction = false;
    isFinishing = true;
    StopPlayingAnimation();
    particleSystem.SetVisible(false);
    tapToActionBtn.SetEnabled(false);
    co_await engine::Seconds(1);

    // The engine layer: our sounds are synthesised and played by the sound service, where a template would carry an
    // audio source of its own (cheersSound); so the cheer is always there to play once.
    SoundService::PlaySound(Sounds::Cheer);
    dripIconsObj.SetVisible(true);
    co_await engine::Seconds(2);

    const Ref<TovrennaCharacter> partner = _characterInUse;
    InteractionHaveSex().ExecuteInteraction_HaveSex(partner, controller.Model.IsSafeSexEnabled);
    SupportingMainPopupController().SetupControllerAndSpawnView();
    engine::Figure& mine = *playerFace->Sitter();
    engine::Figure& theirs = *partnerFace->Sitter();
    CharacterEmotionService emotions;
    emotions.StopEmotions(Player(), mine, mine);
    emotions.StopEmotions(partner, theirs, theirs);
    CharacterLoveDataService().ShowPartnerBreakUpPopupIfCharacterCheatsWith(partner);
    CloseEverything();
}

void SexMiniGameView::StartPlayingAnimation()
{
    particleSystem.SetVisible(true);
    if (!hearts.IsRunning())
        hearts = StartRoutine(RiseHearts());
}

void SexMiniGameView::StopPlayingAnimation()
{
    hearts.Stop();
}

// Each heart floats up from the blanket and fades, one after another. Their drift is the look of the effect and
// draws on the engine's own source, so that the bars' draws on the game's source stay as they would be without it.
Routine SexMiniGameView::RiseHearts()
{
    for (int next = 0;; next = (next + 1) % Hearts) {
        const Widget heart = Find("Heart" + std::to_string(next));
        const float drift = engine::EngineRandom().Range(-60, 60);
        StartRoutine(engine::Tween(0, 1, HeartSeconds, engine::Ease::OutQuad, [heart, drift](float done) {
            heart.SetOffset({drift * done, -110 * done}).SetOpacity(1 - done).SetScale(0.7f + 0.6f * done);
        }));
        co_await engine::Seconds(HeartInterval);
    }
}

void SexMiniGameView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    // The close sound belongs to the main screen: without one in the scene the button closes silently.
    if (_mainScreenView)
        MainScreenView::CloseButtonSoundPlay();
    StopPlayingAnimation();
    CloseEverything();
}

void SexMiniGameView::CloseEverything()
{
    if (Owner().IsDoomed())
        return;
    UIViewService::DecreaseViewSortOrderIndex();
    Owner().Destroy();
}

void SexMiniGameView::ChanceBabyBorn()
{
    MainPopupController().SetupControllerAndSpawnView();
}

} // namespace TOVRENNA_FILES::Scripts
