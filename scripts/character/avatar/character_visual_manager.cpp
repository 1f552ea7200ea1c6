#include "scripts/character/avatar/character_visual_manager.h"

#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/scene/world.h"
#include "scripts/acting/records/actor_profession.h"
#include "scripts/character/avatar/character_aging_logic.h"
#include "scripts/character/avatar/face_booth.h"
#include "scripts/character/avatar/looks.h"
#include "scripts/character/avatar/photo_booth.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/inventory_data.h"
#include "scripts/city_scene/characters/character_emotion_service.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/main_screen/main_screen_controller.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/music/records/musician_profession.h"
#include "scripts/popups/queues_dispatcher.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

constexpr float MoodSeconds = 15;

Ref<MainCharacter> Player()
{
    return CharacterService::GET_MainCharacterData();
}

bool IsPlayerBaby()
{
    return Player()->Age() < CharacterAgingLogic::FirstAvatarAge;
}

void EnqueueLiving(const CharacterList& people)
{
    for (const auto& person : people)
        if (person->IsAlive())
            QueuesDispatcher::EnqueueCharactersVisualQueue(person);
}

} // namespace

CharacterVisualManager& CharacterVisualManager::Instance()
{
    const Handle<CharacterVisualManager> live = engine::RunWide<Handle<CharacterVisualManager>>();
    return live ? *live : engine::RunWide<CharacterVisualManager>();
}

void CharacterVisualManager::Awake()
{
    engine::RunWide<Handle<CharacterVisualManager>>() = this;
    babyAvatarImg = Find("BabyAvatar");
    booth = engine::Object::Create("MainAvatar", &Owner()).Add<CenterCameraAtCharFace>();
    booth->headsPerPicture = 2.3f;
    booth->GetCamera().ShowIn(Find("Avatar"));
    Find("Wardrobe").OnTap(MainSceneTransitionManager::LoadCharacterScene);
    // The avatar, a baby's icon or the figure, follows the stats event, which every change of the player raises. The
    // engine layer: our figure is built from the player's look file, not a rig that holds the look itself, so it is
    // shown anew when the player or the look changes, where a rig changed in place would show the change by itself.
    MainScreenController::OnStatsUpdate.Subscribe(*this, [this] { FollowPlayer(); });
    Looks::OnSaved.Subscribe(*this, [this](const Ref<TovrennaCharacter>& person, const Look& look) {
        const auto shown = booth->Sitter();
        if (person != Player() || !shown)
            return;
        if (shown->Age() != person->Age())
            ShowInNextFrame();
        else
            booth->Show(*person, look);
    });
}

// A blink draws frames, which nobody needs under another screen.
void CharacterVisualManager::Update()
{
    if (engine::Camera::CanDraw() && booth->Sitter())
        booth->Sitter()->SetBlinking(!IsCovered());
}

bool CharacterVisualManager::IsCovered() const
{
    for (const engine::Canvas* canvas : engine::Canvas::Shown()) {
        if (canvas == &GetCanvas())
            return false;
        if (canvas->IsModal())
            return true;
    }
    return true;
}

// The mood's face is put on as the screen is set up, for fifteen seconds; the changes of a year show in the look
// and leave the face alone.
void CharacterVisualManager::SetupCharacterMainAvatar()
{
    booth->Dismiss();
    FollowPlayer();
    if (!IsPlayerBaby())
        babyAvatarImg.SetVisible(false);
    if (const auto figure = booth->Sitter())
        CharacterEmotionService().MakeCharacterEmotion(*figure, MoodOf(Player()->CharacterStatsData()->Happiness()),
                                                       MoodSeconds, 1.0f);
}

void CharacterVisualManager::FollowPlayer()
{
    const auto player = Player();
    Find("Avatar").SetVisible(!IsPlayerBaby());
    Find("Wardrobe").SetVisible(!IsPlayerBaby());
    if (IsPlayerBaby()) {
        babyAvatarImg.SetVisible(true);
        babyAvatarImg.SetImage(CharacterAgingLogic::BabyIconOf(*player));
        return booth->Dismiss();
    }
    // The Live tap that makes the player four leaves the baby icon up for its own frame; it goes in the next one.
    if (!_isCharacterAge4VisualChanged && player->Age() == CharacterAgingLogic::FirstAvatarAge) {
        if (!babyIcon.IsRunning())
            babyIcon = StartRoutine(HideBabyIconInNextFrame());
    } else {
        babyAvatarImg.SetVisible(false);
    }

    const auto shown = booth->Sitter();
    if (shown && shown->Body() != BodyOf(player->Gender()))
        Looks::Change(player, [](Look&) {}); // A new gender needs a new portrait.
    // A look of a new age is put on as soon as it is due, and read and shown in the frame after the tap. Within a
    // year that is all, and the screen follows when the year is over.
    const bool isOlder = shown && shown->Age() != player->Age();
    if (MainScreenView::IsLivingYear()) {
        if (!shown || (isOlder && CharacterAgingLogic::IsDue(*player)))
            Looks::Of(player);
        return;
    }
    if (!shown)
        booth->Show(*player, Looks::Of(player));
    else if (isOlder) {
        if (CharacterAgingLogic::IsDue(*player))
            Looks::Of(player);
        ShowInNextFrame();
    }
}

// A year's tap has its popup and its save to finish in the frame that answers it, so the avatar of another age is
// baked in the frame after that one, which nobody can tell apart, with the look as it stands then: however often the
// tap asks, the player's look is read and shown once. What changes the look at the same age shows at once.
void CharacterVisualManager::ShowInNextFrame()
{
    if (!nextLook.IsRunning())
        nextLook = StartRoutine(ShowLookInNextFrame());
}

Routine CharacterVisualManager::ShowLookInNextFrame()
{
    co_await engine::EndOfFrame();
    co_await engine::NextFrame();
    if (const auto player = Player(); player && booth->Sitter() && !IsPlayerBaby())
        booth->Show(*player, Looks::Of(player));
}

Routine CharacterVisualManager::HideBabyIconInNextFrame()
{
    co_await engine::EndOfFrame();
    co_await engine::NextFrame();
    if (const auto player = Player(); player && player->Age() == CharacterAgingLogic::FirstAvatarAge) {
        babyAvatarImg.SetVisible(false);
        _isCharacterAge4VisualChanged = true;
    }
}

engine::Emotion CharacterVisualManager::MoodOf(double happiness)
{
    using enum engine::Emotion;
    return happiness > 30 ? Smile : happiness > 15 ? Thoughtful : Angry;
}

Handle<engine::Figure> CharacterVisualManager::MainAvatar()
{
    const Handle<CharacterVisualManager> live = engine::RunWide<Handle<CharacterVisualManager>>();
    return live && live->booth ? live->booth->Sitter() : nullptr;
}

bool CharacterVisualManager::CheckIfCharacterShouldGoForVisualAgeUp(const Ref<TovrennaCharacter>& character)
{
    return CharacterAgingLogic::IsDue(*character);
}

void CharacterVisualManager::AgeUpCharacterVisualMainAvatar()
{
    // Reading a look that is due takes its band, writes the age-up's line and saves it (Looks).
    if (CheckIfCharacterShouldGoForVisualAgeUp(Player()))
        Looks::Of(Player());
}

void CharacterVisualManager::AgeUpRelationshipCharactersVisualAvatars()
{
    for (const auto& person : Player()->RelationshipsList())
        if (person->IsAliveAndActive() && person->RelationType() != RelationshipType::Other &&
            CheckIfCharacterShouldGoForVisualAgeUp(person)) {
            person->CharacterVisualAvatarData()->SetIsVisualNeedsToBeAgedUp(true);
            QueuesDispatcher::EnqueueCharactersVisualQueue(person);
        }
    ExecuteCharacterVisualGenerator();
}

Routine CharacterVisualManager::CoroutineDelayAgeUpRelationshipCharactersVisualAvatars()
{
    co_await engine::Seconds(2);
    AgeUpRelationshipCharactersVisualAvatars();
}

void CharacterVisualManager::ExecuteCharacterVisualGenerator(bool shouldExecuteGenerator, bool hasDelay)
{
    if (!shouldExecuteGenerator)
        return;
    if (hasDelay)
        // A mend of an obvious fault: held by the run, not by this view. A routine dies with its owner, and a queue
        // filled just before the main screen is left would otherwise never get its looks, the people in it kept
        // waiting with none.
        engine::StartRoutine(engine::WholeRun(), AddDelayCreateVisuals());
    else if (!QueuesDispatcher::GetCharactersVisualQueue().empty())
        // An empty queue does not start the booth.
        CharacterAvatarGeneratorPhotoBoothService::Instance()
            .CreateOrAgeUpCharacterAvatarVisualRelationshipsOfMainCharacter(
                QueuesDispatcher::GetCharactersVisualQueue());
}

Routine CharacterVisualManager::AddDelayCreateVisuals()
{
    co_await engine::Seconds(5);
    // The screen that asked may have gone in the meantime.
    Instance().ExecuteCharacterVisualGenerator();
}

void CharacterVisualManager::GenerateOccupationCharactersVisualsAvatars(OccupationType occupationType,
                                                                        bool shouldExecuteGenerator,
                                                                        std::string_view occupationTitle)
{
    const auto occupation = Player()->CharacterOccupationData();
    switch (occupationType) {
    case OccupationType::Education:
    case OccupationType::FullTimeJob:
        EnqueueLiving(occupation->ClassmateOrCoworkerCharacters());
        EnqueueLiving(occupation->FacultyOrManagementCharacters());
        break;
    case OccupationType::PartTimeJob:
        for (const auto& job : occupation->PartTimeJobs())
            if (job->OccupationPartTimeTitle() == occupationTitle) {
                EnqueueLiving(job->CoworkerCharacters());
                EnqueueLiving(job->ManagementCharacters());
            }
        break;
    default: return;
    }
    ExecuteCharacterVisualGenerator(shouldExecuteGenerator);
}

void CharacterVisualManager::GenerateActorCharactersVisualsAvatars(bool shouldExecuteGenerator)
{
    if (const auto project = Player()->UniqueProfessionActorData()->CurrentActingProject())
        EnqueueLiving(project->ProductionTeamCharacters());
    ExecuteCharacterVisualGenerator(shouldExecuteGenerator);
}

void CharacterVisualManager::GenerateMusicianMusicBandCharactersVisualsAvatars(bool shouldExecuteGenerator)
{
    if (const auto band = Player()->UniqueProfessionMusicianData()->Band())
        EnqueueLiving(band->BandCharacters());
    ExecuteCharacterVisualGenerator(shouldExecuteGenerator);
}

void CharacterVisualManager::DressMainCharacterInEverydayClothes()
{
    const GenderType gender = Player()->Gender();
    const int age = Player()->Age();
    Looks::Change(Player(), [=](Look& look) {
        CharacterGeneratorTovrenna().GenerateClothesForCharacterNEW(look, gender);
        CharacterGeneratorTovrenna().KeepChildInFlatShoes(look, gender, age);
    });
    OwnWhatIsWorn(Player());
}

// A child not yet dressed gets them on the day of first dressing, and a piece already owned is not owned twice.
void CharacterVisualManager::OwnWhatIsWorn(const Ref<MainCharacter>& life)
{
    if (life->Age() < CharacterAgingLogic::FirstAvatarAge)
        return;
    const Look look = Looks::Of(life);
    const auto inventory = life->CharacterInventoryData();
    const size_t owned = inventory ? inventory->InventoryItemsData().size() : 0;
    CharacterGeneratorTovrenna().AddItemsToInventoryFromCharacterVisualSetup(look);
    if (!life->CharacterInventoryData())
        return;

    auto& items = life->CharacterInventoryData()->InventoryItemsData();
    const auto isOwned = [&](const Ref<InventoryItemData>& item) {
        return std::any_of(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(owned), [&](const auto& mine) {
            return mine->InternalItemIndex() == item->InternalItemIndex() &&
                   mine->CategoryItem() == item->CategoryItem();
        });
    };
    items.erase(std::remove_if(items.begin() + static_cast<std::ptrdiff_t>(owned), items.end(), isOwned), items.end());
}

void CharacterVisualManager::DressMainCharacterAs(CharacterOutfitType characterOutfitType)
{
    const GenderType gender = Player()->Gender();
    if (characterOutfitType == CharacterOutfitType::PrisonOutfit)
        Looks::Change(Player(),
                      [=](Look& look) { CharacterGeneratorTovrenna().CreateOutfit_PrisonOutfit(look, gender); });
    else if (characterOutfitType == CharacterOutfitType::Police)
        Looks::Change(Player(), [=](Look& look) { CharacterGeneratorTovrenna().CreateOutfit_Police(look, gender); });
}

} // namespace TOVRENNA_FILES::Scripts
