#include "scripts/city_scene/home/interaction_house_service.h"

#include "engine/audio/audio_source.h"
#include "engine/core/tween.h"
#include "engine/scene/world.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/city_scene/characters/character_animation_manager.h"
#include "scripts/city_scene/interaction/interaction_object.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/city_scene/state_machine/player_character_state_machine.h"
#include "scripts/foundation/content/texts_data_file.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/progression/skill_service.h"
#include "scripts/progression/skills_data.h"
#include "scripts/property/house/house_data_service.h"
#include "scripts/property/house/manage_garage_house_asset_popup.h"
#include "scripts/property/records/property_data.h"

#include <fmt/core.h>
#include <functional>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using Stat = CharacterStatsDataType;

struct Refusal {
    int age;
    const char* title;
    const char* text;
};

// Too young: a notice, and nothing else happens.
bool IsOldEnough(const Refusal& refusal)
{
    if (CharacterService::GET_MainCharacterData()->Age() >= refusal.age)
        return true;
    SupportPopup().LoadAndShowSupportPopupInfo(refusal.title, refusal.text, "");
    return false;
}

void Ask(std::string title, std::string message, std::string icon, Action onYes)
{
    ConfirmDialogUI::AskWithHaptic({.Title = std::move(title),
                                    .Message = std::move(message),
                                    .icon = std::move(icon),
                                    .PositiveButtonClickAction = std::move(onYes)});
}

int Draw(int lowest, int highest)
{
    return ProbabilityAndRandomizerService::RandomizerRandom().Next(lowest, highest + 1);
}

// The bar over the player, whose filling shows the result queued before it. Our player's figure carries the bar on a
// child of its own ("ProgressBar"), not on the first child of its first child, which holds the figure's body here, so
// the bar is looked for among the player's children.
void StartProgressBar(Object& player, float seconds)
{
    if (auto* bar = player.GetInChildren<InteractionProgressBar>())
        bar->ActivateProgressBar(seconds);
}

// A thing's result: the stat it raises by its own writer (IncreaseHealth, IncreaseHappiness, IncreaseIntellect) and,
// for the piano, the guitar and the computer, the skill it trains by its own (IncreasePiano, IncreaseGuitar,
// IncreaseProgramming).
struct Outcome {
    Stat stat;
    void (CharacterStatsData::*raiseStat)(double);
    int lowest, highest;
    std::optional<SkillType> skill;
    void (SkillsData::*raiseSkill)(double);
    const char* title;
    const char* text;
    const char* story;
    const char* icon;
    float seconds;
};

// The stat first, then the skill; then the result, the story line and the bar.
// A text of its own (the television's) is made after the raise is drawn, as its draws come after the raise's.
void Reward(InteractionHouseService& service, const Outcome& outcome, Object& player, Object& touched,
            const std::function<std::string()>& makeText = {})
{
    const auto life = CharacterService::GET_MainCharacterData();
    const auto stats = life->CharacterStatsData();
    const int raise = Draw(outcome.lowest, outcome.highest);
    ((*stats).*outcome.raiseStat)(raise);
    const std::string text = makeText ? makeText() : std::string();
    std::string popupText = text.empty() ? outcome.text : text;
    std::string storyText = text.empty() && outcome.story ? outcome.story : text;
    if (outcome.skill) {
        const int skillRaise = Draw(3, 6);
        ((*life->CharacterSkillsData()).*outcome.raiseSkill)(skillRaise);
        const std::string_view name = engine::NameOf(*outcome.skill);
        popupText = fmt::format(fmt::runtime(popupText), name, skillRaise);
        storyText = fmt::format(fmt::runtime(storyText), name, skillRaise);
    }
    const std::string statName(engine::NameOf(outcome.stat));
    QueuesDispatcher::EnqueueSupportPopupQueue(SupportPopup::Create(
        {.type = PopupType::ItemInteractionHouse, .title = outcome.title, .text = popupText, .icon = outcome.icon},
        {{.title = statName, .value = stats->Get(outcome.stat), .change = static_cast<double>(raise)}}));
    if (!storyText.empty()) {
        MainStoryDataService().AddTextToStoryline(storyText, outcome.icon, true);
        TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
    } else {
        // The fridge writes no story line, whose save would have kept the raise, so a game closed before the next save
        // lost the meal: a lost raise is mended by saving it here, as it happens.
        CharacterService().SaveMainCharacterDataToFile();
    }
    // Health from the fridge too: the HUD's health bar went on showing the value from before the meal, a plainly wrong
    // figure on screen until the next refresh, so every raise of health sets the bar, not only the bath's and the
    // toilet's.
    if (outcome.stat == Stat::Health && SceneHelperService().IfSceneIsHouseOrCity())
        if (HUDScript* hud = HUDScript::Instance())
            hud->SetHealthBarValue(static_cast<float>(stats->Health() / 100));
    service.AnimateTouchFeedback(touched);
    StartProgressBar(player, outcome.seconds);
}

void Play(CharacterAnimationManager* animation, Object& obj, CharacterAnimationType type)
{
    if (animation && obj.IsActiveInScene())
        animation->StartAnimationSeq(obj, type);
}

} // namespace

std::string InteractionHouseService::TelevisionText(int age)
{
    using Texts = TextsDataFile::Data;
    const engine::TextTable& shows = age <= 3    ? Texts::WatchTV_babyShows
                                     : age <= 17 ? Texts::WatchTV_kidShows
                                     : age <= 59 ? Texts::WatchTV_adultShows
                                                 : Texts::WatchTV_oldShows;
    auto& random = ProbabilityAndRandomizerService::RandomizerRandom();
    const std::string prefix(random.Pick(Texts::WatchTV_preffix));
    const std::string show(random.Pick(shows));
    const std::string suffix(random.Pick(Texts::WatchTV_suffix));
    return prefix + show + suffix;
}

void InteractionHouseService::InteractWith_ExitToCityWithCar(Object&, Object* carIgnitionSoundObj,
                                                             std::string carPrefabName)
{
    if (!IsOldEnough({15, "Age 15 Required", "Too young to drive. Please age up."}))
        return;
    const Handle<Object> ignition = carIgnitionSoundObj;
    Ask("Drive To City", "Do you want to drive to the city?", "Icons/QuestionIcons/001-route",
        [ignition, car = std::move(carPrefabName)] {
            if (ignition)
                if (auto* sound = ignition->Get<engine::AudioSource>())
                    SoundService::Instance().PlaySoundFromAudioSource_OneShot(*sound);
            Globals().HOUSE_CAR_PREFAB_NAME = car;
            Globals().IS_DRIVING_CAR_FROM_HOUSE = true;
            if (HUDScript* hud = HUDScript::Instance())
                hud->ShowCity();
        });
}

void InteractionHouseService::InteractWith_ExitToCity(Object&)
{
    if (!IsOldEnough({5, "Age 5 Required", "Too young. Please age up."}))
        return;
    Ask("City", "Do you want to go to the city?", "Icons/QuestionIcons/001-route", [] {
        if (HUDScript* hud = HUDScript::Instance())
            hud->ShowCity();
    });
}

namespace {

// The house handed over for a visit, or else the life's house of the number on show, the home among them. The house
// view lets go of the hand-over once it has started, so a garage that asked only the hand-over would never open from
// inside the house, an obvious fault mended by finding the house on show by its number.
Ref<HouseData> HouseOnShow()
{
    if (const Ref<HouseData>& viewed = Globals().CURRENT_VIEWED_HOUSE_DATA)
        return viewed;
    const std::optional<int> shown = HouseDataService::ShownHouseNumber();
    const auto life = CharacterService::GET_MainCharacterData();
    const auto property = life ? life->CharacterPropertyData() : nullptr;
    if (!shown || !property)
        return nullptr;
    for (const Ref<HouseData>& house : property->HousesDataList())
        if (house && house->HouseNumber() == *shown)
            return house;
    return nullptr;
}

} // namespace

void InteractionHouseService::InteractWith_ExitToGarage(Object&)
{
    if (!IsOldEnough({16, "Age 16 Required", "Too young. Please age up."}))
        return;
    if (const Ref<HouseData> house = HouseOnShow())
        Property::House::ManageGarageHouseAssetPopupController(house, true).SetupControllerAndSpawnView();
}

void InteractionHouseService::InteractWith_Fridge(Object& transform, Object& objectToInteractWith)
{
    const Handle<Object> player = transform, fridge = objectToInteractWith;
    // The service lives as long as its dialog\'s callbacks.
    const auto service = std::make_shared<InteractionHouseService>();
    Ask("Fridge", "Do you want to eat some food from the fridge? \n (+ Health)", "Icons/QuestionIcons/1065-fast-food",
        [player, fridge, service] {
            if (player && fridge)
                Reward(*service,
                       {Stat::Health,
                        &CharacterStatsData::IncreaseHealth,
                        1,
                        2,
                        {},
                        nullptr,
                        "Yummy",
                        "I ate some food from the fridge.",
                        nullptr,
                        "Icons/QuestionIcons/1065-fast-food",
                        1},
                       *player, *fridge);
        });
}

void InteractionHouseService::InteractWith_Bath(Object& obj, CharacterAnimationManager* characterAnimationManager,
                                                Object& transform)
{
    const Handle<Object> player = transform, bath = obj;
    // The service lives as long as its dialog\'s callbacks.
    const auto service = std::make_shared<InteractionHouseService>();
    const Handle<CharacterAnimationManager> animation = characterAnimationManager;
    Ask("Bath", "Do you want to take a bath? \n (+ Health)", "Icons/QuestionIcons/1085-soap",
        [player, bath, animation, service] {
            if (!player || !bath)
                return;
            Play(animation.Get(), *bath, CharacterAnimationType::SittingOnToilet);
            Reward(*service,
                   {Stat::Health,
                    &CharacterStatsData::IncreaseHealth,
                    1,
                    2,
                    {},
                    nullptr,
                    "Clean",
                    "You took a bath and feel fresh now.",
                    "I took a bath and I feel fresh now.",
                    "Icons/QuestionIcons/1085-soap",
                    1},
                   *player, *bath);
        });
}

void InteractionHouseService::InteractWith_Toilet(Object& obj, CharacterAnimationManager* characterAnimationManager,
                                                  Object& transform)
{
    const Handle<Object> player = transform, toilet = obj;
    // The service lives as long as its dialog\'s callbacks.
    const auto service = std::make_shared<InteractionHouseService>();
    const Handle<CharacterAnimationManager> animation = characterAnimationManager;
    Ask("Toilet", "Do you want to use toilet? \n (+ Health)", "Icons/QuestionIcons/019-toilet 2",
        [player, toilet, animation, service] {
            if (!player || !toilet)
                return;
            Play(animation.Get(), *toilet, CharacterAnimationType::SittingOnToilet);
            Reward(*service,
                   {Stat::Health,
                    &CharacterStatsData::IncreaseHealth,
                    1,
                    2,
                    {},
                    nullptr,
                    "Feel Relieved",
                    "You used a toilet and feel relieved now.",
                    "I used a toilet and feel relieved now.",
                    "Icons/QuestionIcons/019-toilet 2",
                    3},
                   *player, *toilet);
        });
}

void InteractionHouseService::InteractWith_TV(Object& transform, Object& objToInteractWith)
{
    if (!IsOldEnough({7, "Age 7 Required", "Too young. Please age up."}))
        return;
    const Handle<Object> player = transform, tv = objToInteractWith;
    // The service lives as long as its dialog\'s callbacks.
    const auto service = std::make_shared<InteractionHouseService>();
    Ask("TV", "Do you want to watch TV?", "Icons/QuestionIcons/132-television", [player, tv, service] {
        if (!player || !tv)
            return;
        Reward(*service,
               {Stat::Happiness,
                &CharacterStatsData::IncreaseHappiness,
                1,
                4,
                {},
                nullptr,
                "TV & Chill",
                "",
                "",
                "Icons/QuestionIcons/132-television",
                1},
               *player, *tv, [] { return TelevisionText(CharacterService::GET_MainCharacterData()->Age()); });
    });
}

void InteractionHouseService::InteractWith_Piano(Object& obj, Object& playerObj, Object& transform)
{
    if (!IsOldEnough({7, "Age 7 Required", "Too young to play. Please age up."}))
        return;
    const Handle<Object> player = transform, piano = obj, body = playerObj;
    // The service lives as long as its dialog\'s callbacks.
    const auto service = std::make_shared<InteractionHouseService>();
    Ask("Piano", "Do you want to play on this piano?", "Icons/QuestionIcons/123-musical-note-1",
        [player, piano, body, service] {
            if (!player || !piano)
                return;
            if (body)
                Play(body->Get<CharacterAnimationManager>(), *piano, CharacterAnimationType::PlayingPiano);
            Reward(*service,
                   {Stat::Happiness, &CharacterStatsData::IncreaseHappiness, 5, 9, SkillType::Piano,
                    &SkillsData::IncreasePiano, "La La La", "You have practiced playing a piano. \n \n Skill: {} +{}%",
                    "I have practiced playing a piano. Skill: {} +{}%", "Icons/QuestionIcons/123-musical-note-1", 3},
                   *player, *piano);
        });
}

void InteractionHouseService::InteractWith_Guitar(Object& transform, Object& objToInteractWith)
{
    if (!IsOldEnough({7, "Age 7 Required", "Too young to play. Please age up."}))
        return;
    const Handle<Object> player = transform, guitar = objToInteractWith;
    // The service lives as long as its dialog\'s callbacks.
    const auto service = std::make_shared<InteractionHouseService>();
    Ask("Guitar", "Do you want to play on this guitar?", "Icons/QuestionIcons/018-guitar", [player, guitar, service] {
        if (player && guitar)
            Reward(*service,
                   {Stat::Happiness, &CharacterStatsData::IncreaseHappiness, 10, 14, SkillType::Guitar,
                    &SkillsData::IncreaseGuitar, "Do Re Mi Fa Sol...",
                    "You have practiced playing a guitar. \n \n Skill: {} +{}%",
                    "I have practiced playing a guitar. Skill: {} +{}%", "Icons/QuestionIcons/018-guitar", 2},
                   *player, *guitar);
    });
}

void InteractionHouseService::InteractWith_Computer(Object& obj, CharacterAnimationManager* characterAnimationManager,
                                                    Object& transform)
{
    if (!IsOldEnough({7, "Age 7 Required", "Too young. Please age up."}))
        return;
    const Handle<Object> player = transform, desk = obj;
    // The service lives as long as its dialog\'s callbacks.
    const auto service = std::make_shared<InteractionHouseService>();
    const Handle<CharacterAnimationManager> animation = characterAnimationManager;
    Ask("Computer", "Do you want to use a computer? \n(+ Intellect)", "Icons/JobIcons/job_18_computer",
        [player, desk, animation, service] {
            if (!player || !desk)
                return;
            Play(animation.Get(), *desk, CharacterAnimationType::SittingProgramming);
            Reward(*service,
                   {Stat::Intellect, &CharacterStatsData::IncreaseIntellect, 5, 9, SkillType::Programming,
                    &SkillsData::IncreaseProgramming, "Smart",
                    "You learned to program a computer. \n \n Skill: {} +{}%",
                    "I learned to program a computer. \n \n Skill: {} +{}%", "Icons/JobIcons/job_18_computer", 3},
                   *player, *desk);
        });
}

void InteractionHouseService::InteractWith_Bookshelf(Object& transform, Object& objToInteractWith)
{
    if (!IsOldEnough({7, "Age 7 Required", "Too young. Please age up."}))
        return;
    const Handle<Object> player = transform, shelf = objToInteractWith;
    // The service lives as long as its dialog\'s callbacks.
    const auto service = std::make_shared<InteractionHouseService>();
    if (!engine::World::FindByTag(SkillService::ObjectName)) {
        engine::Object& reading = engine::Object::Create(SkillService::ObjectName);
        reading.SetTag(SkillService::ObjectName);
        reading.Add<SkillService>();
    }
    // The dialog's hiding hands the ticked book to the reading's service, by the list's kind and whether it was used.
    ConfirmDialogUI::AskWithHaptic({.Title = "Books",
                                    .Message = "Do you want to read a book? \n(+ Intellect)",
                                    .icon = "Icons/QuestionIcons/018-bookcase",
                                    .PositiveButtonClickAction =
                                        [player, shelf, service] {
                                            Globals().CHOSEN_SCROLLVIEW_TYPE = ChosenScrollViewType::Skill;
                                            if (const Handle<ConfirmDialogUI> box = ConfirmDialogUI::Instance())
                                                box->isScrollViewBeingUsed = true;
                                            if (shelf)
                                                service->AnimateTouchFeedback(*shelf);
                                            if (player)
                                                StartProgressBar(*player, 2.5f);
                                        },
                                    .NegativeButtonClickAction =
                                        [] {
                                            if (const Handle<ConfirmDialogUI> box = ConfirmDialogUI::Instance())
                                                box->isScrollViewBeingUsed = false;
                                        },
                                    .ScrollViewCellStrings = SkillDataStruct::BookshelfSkillsOptions()});
}

void InteractionHouseService::InteractWith_ArmChair(PlayerCharacterStateMachine& machine, Object& objToInteractWith)
{
    machine.SwitchTo(PlayerStateType::BodyGesturing);
    if (machine.CharacterAnimation && machine.Interacter && machine.Interacter->GetInteractingObject())
        Play(machine.CharacterAnimation.Get(), *machine.Interacter->GetInteractingObject(),
             CharacterAnimationType::Sitting);
    AnimateTouchFeedback(objToInteractWith);
}

void InteractionHouseService::InteractWith_Sofa(PlayerCharacterStateMachine& machine, Object& objToInteractWith)
{
    if (machine.CharacterAnimation && machine.Interacter && machine.Interacter->GetInteractingObject())
        Play(machine.CharacterAnimation.Get(), *machine.Interacter->GetInteractingObject(),
             CharacterAnimationType::Sitting);
    machine.IsTimedGesture = true;
    machine.BodyGestureInUse = BodyGestureType::SittingIdle;
    machine.SwitchTo(PlayerStateType::BodyGesturing);
    AnimateTouchFeedback(objToInteractWith);
}

void InteractionHouseService::InteractWith_Bed(PlayerCharacterStateMachine& machine, Object& objToInteractWith)
{
    machine.SwitchTo(PlayerStateType::BodyGesturing);
    if (machine.CharacterAnimation && machine.Interacter && machine.Interacter->GetInteractingObject())
        Play(machine.CharacterAnimation.Get(), *machine.Interacter->GetInteractingObject(),
             CharacterAnimationType::Laying);
    AnimateTouchFeedback(objToInteractWith);
}

namespace {

// The pulse of a touched thing: it swells, then settles back while it shakes. Both halves are routines on the
// touched thing's own timeline, so that they end with it.
Routine Pulse(Handle<Object> object, engine::Vec3 scale)
{
    const auto size = [object, scale](float factor) {
        if (object)
            object->SetLocalScale(scale * factor);
    };
    co_await engine::Tween(1, 1.1f, 0.3f, engine::Ease::OutQuad, size);
    co_await engine::Tween(1.1f, 1, 0.4f, engine::Ease::OutBack, size);
}

Routine ShakeAfterTheSwell(Handle<Object> object, engine::Vec3 place)
{
    co_await engine::Seconds(0.3f);
    const auto shake = [object, place](float x, float y) {
        if (object)
            object->SetLocalPosition(place + engine::Vec3(x, y, 0));
    };
    // Eight swings, each turned up to 90 degrees off the way back.
    co_await engine::Shake(0.05f, 0.6f, 8, 90, shake);
}

} // namespace

// A pulse cut short by the next puts its thing back as it found it, an obvious fault mended: the next pulse would
// store the swollen or shaken-aside scale and place as the thing's own, so a thing touched quickly again grew and
// drifted with each touch and kept it. Now the next pulse swells from the thing's own size.
void InteractionHouseService::AnimateTouchFeedback(Object& interactionObject)
{
    if (currentTween.IsRunning() || currentShake.IsRunning()) {
        currentTween.Stop();
        currentShake.Stop();
        if (Object* earlier = pulsedObject.Get()) {
            earlier->SetLocalScale(interactionObjectOriginalScale);
            earlier->SetLocalPosition(pulsedObjectOriginalPosition);
        }
    }
    interactionObjectOriginalScale = interactionObject.LocalScale();
    pulsedObject = interactionObject;
    pulsedObjectOriginalPosition = interactionObject.LocalPosition();
    currentTween = engine::StartRoutine(interactionObject, Pulse(interactionObject, interactionObjectOriginalScale));
    currentShake =
        engine::StartRoutine(interactionObject, ShakeAfterTheSwell(interactionObject, pulsedObjectOriginalPosition));
}

} // namespace TOVRENNA_FILES::Scripts
