#include "scripts/city/crime_scenes/shop/shoplift.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/core/text.h"
#include "engine/figure/figure.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "scripts/character/avatar/character_generator_tovrenna.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/life/life_data_service.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/components/small_components.h"
#include "scripts/city_scene/interaction/interaction_object.h"
#include "scripts/city_scene/interaction/item_interaction.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/outlaw/crime_service.h"
#include "scripts/outlaw/interaction_outlaw_service.h"
#include "scripts/outlaw/outlaw_targets.h"
#include "scripts/popups/life_events/police_and_law_popup_data_service.h"
#include "scripts/progression/achievements_service.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::MeshBuilder;
using engine::Object;
using engine::Vec3;

constexpr const char* Icon = "Icons/OutlawIcons/iconOutlaw_Shoplift";

auto& Random()
{
    return ProbabilityAndRandomizerService::RandomizerRandom();
}

std::string Money(int64_t amount)
{
    const auto life = CharacterService::GET_MainCharacterData();
    return engine::FormatMoney(life ? life->Currency() : "$", amount);
}

PlayerCharacter* Player()
{
    return engine::World::Find<PlayerCharacter>();
}

bool IsPlayer(const engine::Collider& collider)
{
    return collider.Owner().Tag() == "Player";
}

struct Handover {
    ShopliftingTarget target;
};

struct RunningShop {
    ShopliftManager* instance = nullptr;
};

// A tap on a good of the shop takes it, when it is near enough.
const ItemInteraction::Branch Goods({.order = ItemInteraction::Order::ShopItem,
                                     .tag = "Item",
                                     .nameHas = {"Shop_Item"},
                                     .run = [](ItemInteraction&, Object& item) {
                                         if (ShopliftManager* shop = ShopliftManager::Instance())
                                             shop->StealItem(item);
                                     }});

} // namespace

ShopliftingTarget ShopliftPopupView::DrawTarget()
{
    const SecurityLevelType security = HackingDataService().GenerateHackingSecurityLevelType(false);
    const auto [low, high] = security == SecurityLevelType::High     ? std::pair{25000, 50000}
                             : security == SecurityLevelType::Medium ? std::pair{5000, 25000}
                                                                     : std::pair{1000, 5000};
    const int worth = Random().Next(low, high + 1);
    const ShopBusyLevelType busy = ShopliftManager::GenerateShopBusyLevelType();
    return ShopliftingTarget("asd", "asd", worth, busy, security);
}

ShopBusyLevelType ShopliftManager::GenerateShopBusyLevelType()
{
    return static_cast<ShopBusyLevelType>(Random().Next(0, 4));
}

void ShopliftPopupView::Start()
{
    Open({.title = "Shoplift", .icon = Icon, .button = "Enter Shop"}, {});
    _shopliftingTarget = DrawTarget();
    SetDetailLine(1, engine::NameOf(_shopliftingTarget.SecurityLevel));
    SetDetailLine(2, Money(_shopliftingTarget.ItemsWorth));
    SetDetailLine(3, TovrennaUtilities::SplitCamelCase(engine::NameOf(_shopliftingTarget.ShopBusyLevel)));
    SetDetailLine(4, "15-25 XP");
}

void ShopliftPopupView::MainBtnClicked()
{
    InteractionOutlawService().ExecuteInteractionOutlaw_StartShoplifting(_shopliftingTarget);
    Owner().Destroy();
}

ShopliftingTarget& ShopliftManager::shopliftingTarget()
{
    return engine::RunWide<Handover>().target;
}

ShopliftManager* ShopliftManager::Instance()
{
    return engine::RunWide<RunningShop>().instance;
}

void ShopliftManager::Awake()
{
    engine::RunWide<RunningShop>().instance = this;
}

void ShopliftManager::OnDestroy()
{
    if (auto& running = engine::RunWide<RunningShop>().instance; running == this)
        running = nullptr;
}

void ShopliftManager::Start()
{
    if (PlayerCharacter* player = Player())
        _playerObj = player->GetPlayerObject();
    StartRoutine(Place());
    DressStaff();
}

// The better guarded the shop, the more of its staff are at work, each a man of the country's peoples.
void ShopliftManager::DressStaff()
{
    NationalityDataService nationalities;
    const auto life = CharacterService::GET_MainCharacterData();
    if (!life)
        return;
    const auto races = nationalities.GetRacesPerCountryCode(life->CharacterCountryData()->CountryCode());
    const size_t wanted = shopliftingTarget().SecurityLevel == SecurityLevelType::High     ? crowdCharacterMales.size()
                          : shopliftingTarget().SecurityLevel == SecurityLevelType::Medium ? 5
                                                                                           : 3;
    for (size_t index = 0; index < std::min(wanted, crowdCharacterMales.size()); ++index) {
        engine::Figure* rig = crowdCharacterMales[index].Get();
        if (!rig)
            continue;
        // The rig is shown with the staff figure it is drawn on, which carries the member's watch: the engine layer,
        // whose avatar rig is a part of a figure rather than an object of the shop's template of its own.
        if (auto* clerk = rig->Owner().GetInParents<NPCCharacter>())
            clerk->Owner().SetActive(true);
        const RaceType race = NationalityDataService().AssignRandomRaceTypeFromRacesTypes(races);
        engine::Figure& figure = *rig;
        Look look = figure.Setup();
        CharacterGeneratorTovrenna().GenerateRandomCharacterBody(look, GenderType::Male, race);
        CharacterGeneratorTovrenna().GenerateClothesForCharacterNEW(look, GenderType::Male, false, false);
        figure.Apply(look);
        figure.Bake();
    }
}

Routine ShopliftManager::Place()
{
    co_await engine::Seconds(0.5f);
    if (!_playerObj || !playerPosObj)
        co_return;
    engine::NavAgent* agent = _playerObj->Get<engine::NavAgent>();
    if (agent)
        agent->SetEnabled(false);
    _playerObj->SetPosition(playerPosObj->Position());
    if (agent)
        agent->SetEnabled(true);
}

void ShopliftManager::StealItem(Object& item)
{
    // A mend of an obvious fault: a good already taken is on its way out, and a second tap on it would count it twice;
    // once the visit has ended, a good taken would swell a sum that the ending has already paid or lost.
    if (ended || !_playerObj || item.Tag() != "Item" || glm::distance(item.Position(), _playerObj->Position()) >= 2)
        return;
    if (std::exchange(_isFirstSteal, false))
        for (ChaseAIController* clerk : engine::World::FindAll<ChaseAIController>())
            clerk->doesNeedToStartSearching = true;
    const int value = shopliftingTarget().ItemValue();
    item.SetTag("Untagged");
    PickupItem* pickup = item.Get<PickupItem>();
    if (!pickup)
        pickup = &item.Add<PickupItem>();
    pickup->ShowAnimationAndDestroyItem("+" + Money(value), "");
    AddStolenItemValue(value);
}

// A visit ends once. A mend of an obvious fault: the exit and every employee that notices the player each start an
// ending of their own, so an employee who saw the player walking out with loot would have the visit both paid and
// arrested, and two employees would arrest the player twice, two arrests and two story lines for one theft. The first
// ending to start is the one the visit takes; the later ones start nothing.
void ShopliftManager::ShowSuccessPopup()
{
    if (!std::exchange(ended, true))
        StartRoutine(Succeed());
}

void ShopliftManager::ShowFailPopup()
{
    if (!std::exchange(ended, true))
        StartRoutine(Caught());
}

Routine ShopliftManager::Succeed()
{
    const int points = Random().Next(10, 21);
    const auto life = CharacterService::GET_MainCharacterData();
    const int loot = _itemsStolenValue;
    FinancesDataService().AddMoneyToCharacter(life, loot, false);
    co_await engine::Seconds(1);
    CrimeService().AddExpToCharacterNotoriety(life, points, false);
    MainStoryDataService().AddTextToStoryline(
        fmt::format("I have successfully shoplifted items worth of {}. No one noticed me.", Money(loot)), Icon, true);
    // The message once read "noticed you.!" with stray blanks about its line break; it is written here as meant.
    ConfirmDialogUI::Ask(
        {.Title = "It's Done!",
         .Message = fmt::format(
             // "No one noticed you!", the sentence whole.
             "Congratulations! You have successfully shoplifted items worth of {}. No one noticed you!\n+{} "
             "Notoriety XP",
             Money(loot), points),
         .PositiveButtonText = "Ok",
         .NegativeButtonText = "",
         .PositiveButtonClickAction = [] {
             HUDScript::BackToMainScene();
             AchievementsService().CheckIfCompletedAnyAchievements();
         }});
}

Routine ShopliftManager::Caught()
{
    co_await engine::Seconds(1);
    PoliceAndLawPopupDataService().EnqueuePopupDataAndShow_PoliceArrest("Shoplifting (Theft)", {CrimeType::Theft});
    MainStoryDataService().AddTextToStoryline(
        "I got noticed while shoplifting. One of the shop employees has noticed me "
        "stealing and reported me to the police.",
        Icon, true);
    HUDScript::TellAndGoBack("You Got Noticed!",
                             "One of the shop employees has noticed you stealing and reported you to the police.", "");
}

// Asking ends nothing, and once the visit has ended there is nothing to ask: a mend of an obvious fault, as a second
// walk through the door while the player is already being taken back, or a second "Ok", would start the return twice.
void ShopliftManager::ShowQuitPopup()
{
    if (ended)
        return;
    ConfirmDialogUI::Ask({.Title = "Nothing Stolen",
                          .Message = "Do you want to leave?",
                          .PositiveButtonText = "Ok",
                          .PositiveButtonClickAction = [self = Handle<ShopliftManager>(this)] {
                              if (self && !std::exchange(self->ended, true))
                                  HUDScript::BackToMainScene();
                          }});
}

void ChaseAIController::Start()
{
    if (const PlayerCharacter* found = Player())
        player = found->GetPlayerObject();
}

void ChaseAIController::LateUpdate()
{
    if (!doesNeedToStartSearching)
        return;
    if (lineOfSightAngle)
        lineOfSightAngle->SetActive(true);
    // An obvious fault mended: an employee that started before the player's figure was placed would otherwise never
    // see the player at all, so it looks again on a later frame.
    if (!player)
        Start();
    if (!player)
        return;
    Object& self = Owner();
    Vec3 toward = player->Position() - self.Position();
    const float lengths = glm::length(toward) * glm::length(self.Forward());
    const float angle =
        lengths < 1e-15f ? 0
                         : glm::degrees(std::acos(std::clamp(glm::dot(toward, self.Forward()) / lengths, -1.f, 1.f)));
    const float seconds = engine::Clock::DeltaTime();
    // Always turned about the upright only, also toward a noticed player out of sight: looking along the height between
    // them tilts the employee off its feet toward a player above or below, an obvious fault mended.
    const auto face = [&](Vec3 way) {
        way.y = 0;
        if (glm::length(way) > 1e-4f)
            self.SetRotation(
                glm::slerp(self.Rotation(), engine::LookRotation(way), std::min(1.f, seconds * _rotationSpeed)));
    };
    if (glm::length(toward) < _visDist && angle < _visAngle) {
        face(toward);
        _state = glm::length(Vec3(toward.x, 0, toward.z)) > _shootDist ? "RUNNING" : "SHOOTING";
        toward.y = 0;
    } else {
        _state = "IDLE";
    }

    if (_state == "RUNNING") {
        _hasNoticedPlayer = true;
        _hasShownAlert = true;
    } else if (_state == "IDLE" && _doesShopEmployeeNeedToTurnNow) {
        // Out of sight the scan goes on, also for one who has noticed the player and turns back toward him below.
        TurningStep();
        if (!_isChangeDirectionInProgress)
            StartRoutine(ChangeDirection());
    }
    if (_hasNoticedPlayer)
        face(toward);
    if (!std::exchange(_hasShownAlert, false))
        return;
    if (exclamationAlert)
        exclamationAlert->SetActive(true);
    if (std::exchange(_hasSentMessageToCallPopup, false)) {
        engine::Log("Has noticed player!!!");
        // The caught routine, through the manager's one ending of a visit (see ShowSuccessPopup): a report made after
        // the visit has ended starts nothing, a mend of an obvious fault.
        if (ShopliftManager* shop = ShopliftManager::Instance())
            shop->ShowFailPopup();
    }
}

// The flag is set again after the frame's wait, so an idle watching employee turns in every frame, each time at a
// new speed.
void ChaseAIController::TurningStep()
{
    const float speed = static_cast<float>(Random().Next(30, 121));
    // About the employee's own up axis.
    Owner().SetRotation(Owner().Rotation() *
                        engine::Euler(0, (_turnClockwise ? 1 : -1) * speed * engine::Clock::DeltaTime(), 0));
    _doesShopEmployeeNeedToTurnNow = false;
    After(0, [this] { _doesShopEmployeeNeedToTurnNow = true; });
}

Routine ChaseAIController::ChangeDirection()
{
    _isChangeDirectionInProgress = true;
    co_await engine::Seconds(static_cast<float>(Random().Next(2, 8)));
    _turnClockwise = ProbabilityAndRandomizerService().GetRandom5050Chance();
    _isChangeDirectionInProgress = false;
}

void ExitShoplift::OnEnable()
{
    engine::Collider* trigger = Owner().Get<engine::Collider>();
    if (!trigger)
        return;
    trigger->TriggerEntered.Subscribe(WhileEnabled(), [this](const Handle<engine::Collider>& other) {
        engine::Log("entered");
        if (!other || !_hasEnteredTrigger)
            return;
        if (IsPlayer(*other)) {
            engine::Log("entered player");
            if (ShopliftManager* shop = ShopliftManager::Instance()) {
                if (shop->GetStolenItemsValue() < 1)
                    shop->ShowQuitPopup();
                else
                    shop->ShowSuccessPopup();
            }
        }
        // Whoever comes through, the door rests for two seconds.
        _hasEnteredTrigger = false;
        StartRoutine(Rearm());
    });
    trigger->TriggerLeft.Subscribe(WhileEnabled(), [this](const Handle<engine::Collider>& other) {
        if (other && IsPlayer(*other))
            _hasEnteredTrigger = true;
    });
}

Routine ExitShoplift::Rearm()
{
    co_await engine::Seconds(2);
    _hasEnteredTrigger = true;
}

// A corner shop: aisles of shelves with their goods, a till by the door, a cold cabinet at the back, and staff.
void BuildShop(Object& spawnPoint)
{
    Object& shop = Object::Create("Shop", &spawnPoint);
    shop.Add<engine::NavSurface>();
    ShopliftManager& manager = shop.Add<ShopliftManager>();
    MeshBuilder look;
    constexpr float HalfWidth = 9, Back = 12, Front = -6;
    look.Paint(0xEDE7DD).Box({0, -0.05f, (Back + Front) / 2}, {2 * HalfWidth, 0.1f, Back - Front});
    // Outside the door, the pavement with its kerb and the street beyond it.
    look.Paint(0xD6D1C8).Box({0, -0.06f, Front - 3.5f}, {2 * HalfWidth + 8, 0.1f, 7});
    for (float x = -HalfWidth - 3; x < HalfWidth + 4; x += 1.5f)
        look.Paint(0xC4BEB3).Box({x, -0.005f, Front - 3.5f}, {0.05f, 0.01f, 7});
    look.Paint(0xB9B3A8).Box({0, 0.0f, Front - 7.1f}, {2 * HalfWidth + 8, 0.14f, 0.25f});
    look.Paint(0x5E6370).Box({0, -0.08f, Front - 13}, {2 * HalfWidth + 8, 0.1f, 11.6f});
    for (float x = -HalfWidth; x < HalfWidth + 1; x += 4)
        look.Paint(0xF2F2F2).Box({x, -0.025f, Front - 13}, {2, 0.01f, 0.18f});
    for (int tile = 0; tile < 9; ++tile)
        look.Paint(0xD8CFC0).Box({-HalfWidth + 1 + tile * 2.f, 0.002f, (Back + Front) / 2},
                                 {0.06f, 0.01f, Back - Front});
    Object& floor = Object::Create("Floor", &shop);
    floor.SetTag("Ground");
    floor.SetLocalPosition({0, -0.5f, (Back + Front) / 2});
    floor.Add<engine::Collider>(engine::ColliderShape::Box({2 * HalfWidth, 1, Back - Front}));
    const auto wall = [&](Vec3 centre, Vec3 size, uint32_t colour) {
        look.Paint(colour).Box(centre, size);
        Object& part = Object::Create("Wall", &shop);
        part.SetLocalPosition(centre);
        part.Add<engine::Collider>(engine::ColliderShape::Box(size));
    };
    wall({-HalfWidth, 1.5f, (Back + Front) / 2}, {0.3f, 3, Back - Front}, 0xF6D6A8);
    wall({HalfWidth, 1.5f, (Back + Front) / 2}, {0.3f, 3, Back - Front}, 0xF6D6A8);
    wall({0, 1.5f, Back}, {2 * HalfWidth, 3, 0.3f}, 0xF3C98B);
    wall({-5.5f, 1.5f, Front}, {7, 3, 0.3f}, 0xF6D6A8);
    wall({5.5f, 1.5f, Front}, {7, 3, 0.3f}, 0xF6D6A8);

    // Three aisles of shelves, 17 goods on each: tins, boxes, bottles in bright colours.
    const uint32_t goods[] = {0xE8605A, 0xFFD866, 0x5B8DEF, 0x5DB874, 0xF59AB5, 0x9B7BE0, 0xFF9F5A};
    int item = 0;
    for (int aisle = 0; aisle < 3; ++aisle) {
        const float x = -5.f + aisle * 5;
        wall({x, 0.8f, 4}, {1.2f, 1.6f, 9}, 0xC9925E);
        for (int slot = 0; slot < 17; ++slot, ++item) {
            const float side = slot % 2 ? 0.75f : -0.75f;
            Object& good = Object::Create(fmt::format("Shop_Item{}", item), &shop);
            good.SetTag("Item");
            good.SetLocalPosition({x + side * 1.1f, 0.95f, 0.2f + slot * 0.45f});
            MeshBuilder mesh;
            mesh.Paint(goods[item % 7]).RoundedBox({0, 0.15f, 0}, {0.28f, 0.3f, 0.22f}, 0.04f);
            mesh.Paint(0xFFFFFF).Box({0, 0.17f, 0.112f}, {0.2f, 0.1f, 0.01f});
            good.Add<engine::MeshRenderer>(mesh.Finish(), engine::Material{.gloss = 0.4f});
            good.Add<engine::Collider>(engine::ColliderShape::Box({0.4f, 0.45f, 0.4f}, {0, 0.2f, 0}));
            good.Add<PickupItem>();
            // Near enough to take, the nearest good lights the hand button as well as answering a tap of its own.
            Object& reach = Object::Create("Reach", &good);
            reach.Add<engine::Collider>(engine::ColliderShape::Sphere(1.f), true);
            reach.Add<InteractionObject>(InteractionObject::Setup{.objectToInteractWith = good});
        }
    }
    // The till by the door and a cold cabinet glowing at the back.
    look.Paint(0x8A5A3C).Box({-6, 0.55f, -3}, {2.4f, 1.1f, 0.9f});
    look.Paint(0x3A3B4A).Box({-6.4f, 1.25f, -3}, {0.5f, 0.3f, 0.4f});
    wall({6.5f, 1.1f, 10.5f}, {3.5f, 2.2f, 1.2f}, 0xBFE7F5);

    Object::Create("ShopModel", &shop).Add<engine::MeshRenderer>(look.Finish());
    Object& playerPos = Object::Create("PlayerPos", &shop);
    playerPos.SetLocalPosition({0, 0, -3.5f});
    manager.playerPosObj = playerPos;
    Object& exit = Object::Create("ExitShoplift", &shop);
    exit.SetLocalPosition({0, 1, Front + 0.6f});
    exit.Add<engine::Collider>(engine::ColliderShape::Box({4, 2, 1}), true);
    look.Paint(0x5DB874).Box({0, 0.004f, Front + 0.6f}, {4, 0.01f, 1});
    exit.Add<ExitShoplift>();

    // Seven members of staff about the aisles and the till, off duty until the shop opens and the security level
    // decides how many are at work; their looks are given then.
    const Vec3 posts[] = {{-6, 0, -2},   {-2.5f, 0, 9}, {2.5f, 0, 2}, {7, 0, 6},
                          {-7.5f, 0, 7}, {2.5f, 0, 10}, {7, 0, -1}};
    for (int index = 0; index < 7; ++index) {
        const auto person = New<TovrennaCharacter>();
        person->CharacterPersonalData()->SetAge(30);
        NPCCharacter& clerk = NPCCharacter::SpawnUndressed(person, &shop);
        clerk.Owner().SetName(fmt::format("ShopEmployee{}", index + 1));
        clerk.Owner().SetLocalPosition(posts[index]);
        clerk.Owner().SetLocalRotation(engine::Euler(0, index * 51.f, 0));
        ChaseAIController& watch = clerk.Owner().Add<ChaseAIController>();
        MeshBuilder cone, mark;
        const float reach = watch._visDist, spread = std::tan(glm::radians(watch._visAngle)) * reach;
        cone.Paint(0xFF5A5A).Triangle({0, 0.05f, 0}, {-spread, 0.05f, reach}, {spread, 0.05f, reach});
        Object& sight = Object::Create("LineOfSight", &clerk.Owner());
        sight.Add<engine::MeshRenderer>(
            cone.Finish(),
            engine::Material{.tint = {1, 1, 1, 0.45f}, .glow = 0.6f, .castsShadows = false, .twoSided = true});
        sight.SetActive(false);
        mark.Paint(0xFF3B30).RoundedBox({0, 2.45f, 0}, {0.12f, 0.4f, 0.12f}, 0.04f).Sphere({0, 2.15f, 0}, 0.07f);
        Object& alert = Object::Create("ExclamationAlert", &clerk.Owner());
        alert.Add<engine::MeshRenderer>(mark.Finish(), engine::Material{.glow = 0.8f});
        alert.SetActive(false);
        watch.lineOfSightAngle = sight;
        watch.exclamationAlert = alert;
        clerk.Owner().SetActive(false);
        manager.crowdCharacterMales.push_back(clerk.Customization);
    }
}

namespace {

const CityGeneralSceneManager::Registration
    Shop(CityActiveSceneMode::Shop, [](CityGeneralSceneManager&, Object& spawnPoint) { BuildShop(spawnPoint); });

} // namespace
} // namespace TOVRENNA_FILES::Scripts
