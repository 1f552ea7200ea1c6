#include "scripts/city_scene/happenings/city_happening.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/figure/figure.h"
#include "engine/scene/prefab.h"
#include "scripts/character/avatar/looks.h"
#include "scripts/character/avatar/photo_booth.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/city_scene/components/scene_helpers.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/city_scene/state_machine/npc_character_state_machine.h"
#include "scripts/city_scene/state_machine/player_character_state_machine.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/outlaw/area_scene_transition.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/questions/popup_question_service.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/relationships/relationship_service.h"

#include <algorithm>
#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;

constexpr const char* SuccessIcon = "Icons/QuestionIcons/iconQuestions_secondary_05";

Object* ChildAt(const Object* parent, size_t index)
{
    if (!parent)
        return nullptr;
    const std::vector<Object*> children = parent->Children();
    return index < children.size() ? children[index] : nullptr;
}

GridTopCameraManager* TopCamera()
{
    return engine::World::Find<GridTopCameraManager>();
}

// After the delay, a character still there walks or runs to the point; only others than the player keep a gap.
Routine MoveCharacterLater(Vec3 point, Handle<SceneCharacter> character, float delay, bool hasGap,
                           Routine (*move)(SceneCharacter&, Vec3, bool))
{
    co_await engine::Seconds(delay);
    if (!character)
        co_return;
    const bool gap = hasGap && !dynamic_cast<PlayerCharacter*>(character.Get());
    co_await move(*character, point, gap);
}

} // namespace

// The engine layer: our packaged resources are templates named by their paths, so a happening's data is the template
// of its location at the data's own path, and the fields that nothing reads stay empty.
std::optional<CityHappeningScenarioSO> CityHappeningScenarioSO::Load(std::string_view name)
{
    std::string path = std::string(Folder) + std::string(name);
    if (!engine::Prefab::Exists(path))
        return std::nullopt;
    return CityHappeningScenarioSO{.MainLocationHolder = std::move(path)};
}

void CityHappening::CopySceneParts(
    engine::Component* routineHost, Ref<Happening> cityHappeningInUse, Handle<Object> transformParent,
    std::optional<CityHappeningScenarioSO> cityHappeningScenarioSo, Handle<PlayerCharacter> playerChar,
    std::string npcCharacterObj, Handle<HUDScript> hudScript, engine::Widget joystickHolderObj,
    Handle<DisplayOtherCharacterToInteractWith> displayOtherCharacterToInteractWithAvatar)
{
    RoutineHost = routineHost;
    CityHappeningInUse = std::move(cityHappeningInUse);
    PlayerChar = std::move(playerChar);
    NPCCharacterObj = std::move(npcCharacterObj);
    CityHappeningScenarioSo = std::move(cityHappeningScenarioSo);
    TransformParent = std::move(transformParent);
    HudScript = std::move(hudScript);
    JoystickHolderObj = joystickHolderObj;
    DisplayOtherCharacterToInteractWithAvatar = std::move(displayOtherCharacterToInteractWithAvatar);
}

// A mend of an obvious fault: the answers of the happening's popups act on the happening and on the scene that hosts
// it, which end together, so a popup still on screen after them answers with nothing rather than into a happening that
// no longer exists.
CityHappening::~CityHappening()
{
    for (const Ref<MainPopup>& popup : answeredByThis)
        for (int answer = 0; answer < MainPopup::MaxAnswers; ++answer)
            popup->SetExecutableActionButton(answer, {});
}

bool CityHappening::CheckIfHasFinishedHappeningBefore(HappeningType type)
{
    const auto player = CharacterService::GET_MainCharacterData();
    if (!player)
        return false;
    return std::ranges::any_of(player->EventHappenings(), [type](const Ref<Happening>& happening) {
        return happening && happening->Type() == type && happening->IsFinished();
    });
}

bool CityHappening::CheckIfThereAreAnyAvailableHappeningsToShow()
{
    using enum HappeningType;
    for (const HappeningType type : {WalkElderlyAcrossTheRoad, LostPetSearch, CityParkCleanUp, CitywideScavengerHunt,
                                     StreetPerformanceChallenge, RunAwayFromBullies})
        if (!CheckIfHasFinishedHappeningBefore(type))
            return true;
    return false;
}

std::string CityHappening::Money(int64_t amount)
{
    const auto player = CharacterService::GET_MainCharacterData();
    return engine::FormatMoney(player ? player->Currency() : "$", amount);
}

std::string CityHappening::FirstNameOf(const NPCCharacter& npc)
{
    return npc.CharacterData ? npc.CharacterData->FirstName() : std::string();
}

bool CityHappening::EndOnce()
{
    return !std::exchange(hasEnded, true);
}

void CityHappening::StartOnHost(Routine routine)
{
    if (RoutineHost)
        RoutineHost->StartRoutine(std::move(routine));
}

void CityHappening::Own(const Ref<MainPopup>& popup)
{
    answeredByThis.push_back(popup);
    ownPopups.push_back(popup);
}

void CityHappening::ShowOwned(const Ref<MainPopup>& popup)
{
    Own(popup);
    popup->Show();
}

void CityHappening::QueueOwned(const Ref<MainPopup>& popup)
{
    Own(popup);
    QueuesDispatcher::EnqueueMainPopupQueue(popup);
    PopupQuestionService().ShowPopupFromQueue();
}

void CityHappening::ShowOwned(const Ref<SupportPopup>& popup)
{
    ownPopups.push_back(popup);
    popup->Show();
}

void CityHappening::ForgetPopups()
{
    auto& queue = QueuesDispatcher::GetMainPopupQueue();
    std::erase_if(queue, [this](const Ref<BasePopup>& queued) { return std::ranges::count(ownPopups, queued) > 0; });
    ownPopups.clear();
}

void CityHappening::Delay(float seconds, Action action)
{
    StartOnHost(SetDelayWithAction(std::move(action), seconds));
}

void CityHappening::PrepareLocationSceneAndSpawns()
{
    if (!CityHappeningScenarioSo || !RoutineHost)
        return;
    // Under the host, at its place and unturned as it stands, the engine layer: our engine draws only what hangs under
    // the town's world object, so the location is not made at the root of the scene, where the original engine made
    // it at the host's position with no rotation.
    Object* root = engine::Prefab::Spawn(CityHappeningScenarioSo->GetMainLocationHolder(), &RoutineHost->Owner());
    if (!root)
        return;
    rootObjectOfLocation = *root;
    Object* layouts = ChildAt(root, 0);
    const int count = layouts ? static_cast<int>(layouts->Children().size()) : 0;
    chosenSpawnerNum = count > 0 ? ProbabilityAndRandomizerService::RandomizerRandom().Next(0, count) : 0;
    if (Object* layout = ChildAt(layouts, static_cast<size_t>(ChosenSpawnerNum)))
        spawnerHolderInUse = *layout;
    if (Object* exit = ChildAt(root, 1))
        exitPos = *exit;
    if (Object* start = ChildAt(SpawnerHolderInUse.Get(), 0); start && PlayerChar)
        PlayerChar->MoveCharacterToTransformCoords(*start);
}

NPCCharacter* CityHappening::CreateNPCAtCoords(int index, std::string_view npcTemplate, Object* parent, Object* spawner)
{
    Object* point = ChildAt(ChildAt(spawner, 1), static_cast<size_t>(index));
    if (!point)
        return nullptr;
    const Ref<TovrennaCharacter> person = RelationshipService().CreateStranger(GenderType::Male);
    Object* spawned = engine::Prefab::Spawn(npcTemplate, parent);
    NPCCharacter* made = spawned ? spawned->Get<NPCCharacter>() : nullptr;
    if (!made)
        return nullptr;
    NPCCharacter& npc = *made;
    npc.SpawnCharacter(GenderType::Male);
    npc.MoveCharacterToTransformCoords(*point);
    npc.CharacterObject->SetName(
        fmt::format("{}_{}", TovrennaUtilities::Instance.GetShowCorrectRelationshipTypeString(person->RelationType()),
                    person->FirstName()));
    // A passer-by of a happening is dressed in a look of a race of the life's own country, which no file keeps: they
    // are met once and never again.
    if (person->Age() > 3) {
        const auto player = CharacterService::GET_MainCharacterData();
        const CountryCodeType country =
            player ? player->CharacterCountryData()->CountryCode() : person->CharacterCountryData()->CountryCode();
        npc.Customization->Apply(Looks::Draw(person, country));
    }
    // The look of the age is given to every passer-by, the undressed small child too: the age rule, under which a
    // figure told it is a minor is drawn in its top and bottom whatever its set-up says.
    npc.Customization->SetAge(person->Age());
    npc.SetCharacterData(person);
    npc.SetNpcType(NPCType::Common);
    npc.Initialize();
    npc.Owner().SetTag("CharacterNPC");
    NPCCharacters.emplace_back(npc);
    return &npc;
}

Routine CityHappening::LoadAndShowPopup_Intro()
{
    co_await engine::Seconds(2);
    const Happening& happening = *CityHappeningInUse;
    const auto popup = MainPopup::Create({.type = PopupType::SimplePopup,
                                          .theme = "Happening",
                                          .title = happening.Title(),
                                          .text = happening.Description(),
                                          .question = "Good luck!",
                                          .icon = happening.IconPath()},
                                         {{.label = "Ok", .run = [this] { ExecuteMainScenario(); }}});
    if (!CheckIfHasFinishedHappeningBefore(happening.Type()))
        popup->SetTextLines({{"Reward:", Money(happening.RewardMoney())}, {"", ""}});
    Own(popup);
    QueuesDispatcher::EnqueueMainPopupQueue(popup);
    ShowMainPopupWithText();
    co_await engine::NextFrame();
}

void CityHappening::ExecuteMainScenario()
{
    if (GridTopCameraManager* camera = TopCamera())
        camera->UpdateCamera(false);
    StartOnHost(MainScenarioHappening());
}

void CityHappening::ExecuteNextActionInQueue()
{
    if (ActionsQueue.empty())
        return;
    const Action next = std::move(ActionsQueue.front());
    ActionsQueue.pop_front();
    if (next)
        next();
}

void CityHappening::ShowSupportPopup(std::string title, std::string text, std::string iconPath)
{
    ShowOwned(SupportPopup::Create(PopupType::CityHappeningDialoguePopup, std::move(iconPath), std::move(title),
                                   std::move(text)));
}

void CityHappening::ShowMainPopupWithText()
{
    PopupQuestionService().ShowPopupFromQueue();
}

Routine CityHappening::SetDelayWithAction(Action action, float seconds)
{
    co_await engine::Seconds(seconds);
    if (action)
        action();
}

Routine CityHappening::MoveWalkCharacterTo(Vec3 point, Handle<SceneCharacter> character, float delay, bool hasGap)
{
    return MoveCharacterLater(
        point, std::move(character), delay, hasGap,
        [](SceneCharacter& walker, Vec3 to, bool gap) { return walker.MoveWalkToPos(1, to, gap); });
}

Routine CityHappening::MoveRunCharacterTo(Vec3 point, Handle<SceneCharacter> character, bool hasGap, float delay)
{
    return MoveCharacterLater(point, std::move(character), delay, hasGap,
                              [](SceneCharacter& runner, Vec3 to, bool gap) { return runner.MoveRunToPos(to, gap); });
}

void CityHappening::MoveRunCharacterInstantlyTo(Vec3 point, SceneCharacter& character, bool hasGap)
{
    StartOnHost(character.MoveRunToPos(point, hasGap && !dynamic_cast<PlayerCharacter*>(&character)));
}

void CityHappening::ChaseMainPlayerByNPC(SceneCharacter& character)
{
    character.NPCChaseMainPlayer();
}

// The outline made with a happening's passers-by is yellow. The engine layer: our figure's outline has no colour of
// its own but white, where the original's outline component carried its yellow, so the yellow is given here as it is
// switched on.
void CityHappening::OutlineNPCColorYellow(NPCCharacter& npc)
{
    npc.ToggleOutlineShader(true);
    npc.SetOutlineShaderColorToYellow();
}

void CityHappening::ToggleJoystickActive(bool isActive)
{
    JoystickHolderObj.SetVisible(isActive);
}

Routine CityHappening::RestrictMovement()
{
    co_await engine::Seconds(0.1f);
    ToggleJoystickActive(false);
    engine::Log("Restricting player's movement");
}

void CityHappening::StartChatBubbles(std::vector<std::string> texts)
{
    StartOnHost(ChatBubbles(std::move(texts)));
}

Routine CityHappening::ChatBubbles(std::vector<std::string> texts)
{
    // The switch is read once, as the talk begins: clearing it later silences only the next round of talk. With no
    // texts the pick would read past the end of the array, an obvious fault mended: nobody speaks.
    if (!HasToShowNPCsChatting || texts.empty())
        co_return;
    const std::vector<Handle<NPCCharacter>> speakers = NPCCharacters;
    for (const Handle<NPCCharacter>& npc : speakers) {
        const int wait = ProbabilityAndRandomizerService::RandomizerRandom().Next(0, 10);
        co_await engine::Seconds(static_cast<float>(wait) + 0.2f);
        if (!npc)
            continue;
        engine::Log("Showing chat bubble");
        const int pick = ProbabilityAndRandomizerService::RandomizerRandom().Next(0, static_cast<int>(texts.size()));
        npc->SpeechBubble().ActivateSpeechBubbleAndHide(texts[static_cast<size_t>(pick)]);
    }
}

Routine CityHappening::DieNPC(Handle<NPCCharacter> npc)
{
    if (npc)
        npc->MakeDead();
    co_await engine::NextFrame();
}

void CityHappening::RefreshSubEvents(NPCCharacter& npc)
{
    if (!PlayerChar || !PlayerChar->CharacterStateMachine || !npc.CharacterStateMachine)
        return;
    auto* player = dynamic_cast<PlayerCharacterStateMachine*>(PlayerChar->CharacterStateMachine.Get());
    auto* other = dynamic_cast<NpcCharacterStateMachine*>(npc.CharacterStateMachine.Get());
    if (player && npc.OpponentsAnimationEventReceiver)
        player->RefreshSubEvents(*npc.OpponentsAnimationEventReceiver);
    if (other && PlayerChar->OpponentsAnimationEventReceiver)
        other->RefreshSubEvents(*PlayerChar->OpponentsAnimationEventReceiver);
}

void CityHappening::GenerateCharactersVisualsAvatarsForEmployeesCandidates(int minimum, int maximum,
                                                                           BusinessEmployeeType employeeType)
{
    for (const auto& person : RelationshipService().CreateBusinessEmployeeCharacters(minimum, maximum, employeeType))
        QueuesDispatcher::EnqueueCharactersVisualQueue(person);
    if (auto& queue = QueuesDispatcher::GetCharactersVisualQueue(); !queue.empty())
        CharacterAvatarGeneratorPhotoBoothService::Instance()
            .CreateOrAgeUpCharacterAvatarVisualRelationshipsOfMainCharacter(queue);
    CharacterService().SaveMainCharacterDataToFile();
}

Object* CityHappening::FindNextInInteractableItems() const
{
    Object* items = ChildAt(RootObjectOfLocation.Get(), 2);
    if (!items)
        return nullptr;
    const Vec3 heading = PlayerChar && PlayerChar->CharacterStateMachine
                             ? PlayerChar->CharacterStateMachine->CoordsToGoTo
                             : Vec3(std::numeric_limits<float>::max());
    for (Object* item : items->Children()) {
        if (!item || !item->IsActiveInScene())
            continue;
        const Vec3 apart = item->Position() - heading;
        if (glm::dot(apart, apart) >= 1e-10f)
            return item;
    }
    return nullptr;
}

void CityHappening::SubscribeProgression()
{
    TovrennaEventsDispatcher::CityHappening_OnContinueProgression.Subscribe(subscriptions,
                                                                            [this] { ExecuteNextActionInQueue(); });
}

void CityHappening::BeginAfterSetUp(Action onExit, const Action& subscribeOwn, bool ownBeforeExit)
{
    SubscribeProgression();
    if (subscribeOwn && ownBeforeExit)
        subscribeOwn();
    Outlaw::AreaSceneTransition::OnExitTriggered.Subscribe(subscriptions, std::move(onExit));
    if (subscribeOwn && !ownBeforeExit)
        subscribeOwn();
    if (CityHappeningInUse->IsComingFromPopup())
        Delay(2, [this] { ExecuteMainScenario(); });
    else
        StartOnHost(LoadAndShowPopup_Intro());
}

void CityHappening::StandardStart(std::span<const int> npcPoints, bool movesPlayerAgain, bool restrictsMovement,
                                  bool raisesTopCamera)
{
    // A mend of an obvious fault: the map's bird's-eye view pauses the game, and would hold the happening's popups
    // where nothing can answer them, so its button goes for the happening.
    if (HudScript)
        HudScript->ToggleShowMinimapButton(false);
    if (restrictsMovement) {
        if (HudScript) {
            HudScript->ToggleShowInteractionButton(false);
            HudScript->ToggleShowHappeningInfoHolderObj(true);
        }
        StartOnHost(RestrictMovement());
    }
    PrepareLocationSceneAndSpawns();
    if (movesPlayerAgain && PlayerChar)
        if (Object* start = ChildAt(SpawnerHolderInUse.Get(), 0))
            PlayerChar->MoveCharacterToTransformCoords(*start);
    // The engine layer: the original engine's follow camera, switched off under the overhead view and on again, starts
    // at its target; ours eases towards it, so it is cut to the player's new place here in its stead.
    if (PlayerChar)
        StartOnHost(PlayerChar->SnapCamera());
    Object* parent = TransformParent ? TransformParent.Get() : RootObjectOfLocation.Get();
    for (const int point : npcPoints)
        CreateNPCAtCoords(point, NPCCharacterObj, parent, SpawnerHolderInUse.Get());
    if (raisesTopCamera)
        RaiseTopCamera();
}

void CityHappening::RaiseTopCamera()
{
    if (GridTopCameraManager* camera = TopCamera())
        camera->UpdateCamera(true);
}

void CityHappening::StandardFinish(bool isWin)
{
    const auto player = CharacterService::GET_MainCharacterData();
    if (isWin && player && !CheckIfHasFinishedHappeningBefore(CityHappeningInUse->Type())) {
        CityHappeningInUse->SetIsFinished(true);
        player->EventHappenings().push_back(CityHappeningInUse);
        FinancesDataService().AddMoneyToCharacter(player, CityHappeningInUse->RewardMoney(), true);
        CharacterService().SaveMainCharacterDataToFile();
    }
    // The HUD's LoadMainScene draws the cover of the scene transition as it begins: the engine layer, whose cover is a
    // canvas faded in, not an animator state "SceneTransition_Start" played apart.
    if (HudScript && RoutineHost)
        RoutineHost->StartRoutine(HudScript->LoadMainScene(1));
}

void CityHappening::ShowSuccessPopup(const SuccessPopup& success)
{
    const auto popup =
        MainPopup::Create({.type = PopupType::SimplePopup,
                           .theme = "Happening",
                           .title = "Success",
                           .text = success.text,
                           .icon = SuccessIcon},
                          {{.label = "Ok", .consequence = success.consequence, .stats = {5, 0, 0, 0, 0}, .run = [this] {
                                FinishHappening(true);
                            }}});
    popup->SetPriorityLevelType(PopupPriorityLevelType::High);
    if (!CheckIfHasFinishedHappeningBefore(CityHappeningInUse->Type())) {
        std::vector<PopupLine> lines{{"Reward:", Money(success.reward)}};
        if (success.detailLines > 1)
            lines.push_back({"", ""});
        popup->SetTextLines(std::move(lines));
    }
    ShowOwned(popup);
    MainStoryDataService().AddTextToStoryline(success.storyLine, CityHappeningInUse->IconPath(), true);
}

} // namespace TOVRENNA_FILES::Scripts
