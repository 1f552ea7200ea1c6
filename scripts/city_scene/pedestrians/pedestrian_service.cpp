#include "scripts/city_scene/pedestrians/pedestrian_service.h"

#include "engine/core/clock.h"
#include "engine/core/run_wide.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "scripts/character/character_service.h"
#include "scripts/character/life/life_data_service.h"
#include "scripts/character/person.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/combat_agent.h"
#include "scripts/city_scene/combat/ragdoll.h"
#include "scripts/city_scene/shell/city_minimap.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/probability_and_randomizer_service.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

// The crowd draws from a source of its own, so that however many strangers come and go, the rest of the game
// draws what it would have drawn without them.
engine::Random& Dice()
{
    static engine::Random* dice = nullptr;
    if (!dice) {
        dice = new engine::Random();
        engine::OnRunEnd([] {
            delete dice;
            dice = nullptr;
        });
    }
    return *dice;
}

// Makes something with the crowd's source standing in for the shared one.
template <class Make>
decltype(auto) WithTheCrowdsDice(Make make)
{
    std::swap(Dice(), ProbabilityAndRandomizerService::RandomizerRandom());
    struct Back {
        ~Back() { std::swap(Dice(), ProbabilityAndRandomizerService::RandomizerRandom()); }
    } back;
    return make();
}

// What the crowd keeps close to: the minimap's target, which is the player or the car being driven.
std::optional<engine::Vec3> Focus()
{
    if (CityMinimap* minimap = CityMinimap::Instance())
        if (engine::Object* target = minimap->Target())
            return target->Position();
    return std::nullopt;
}

bool IsInView(engine::Vec3 point)
{
    const engine::Object* lens = engine::World::FindByTag("MainCamera");
    const auto* camera = lens ? lens->Get<engine::Camera>() : nullptr;
    if (!camera)
        return false;
    const auto picture = camera->WorldToPicture(point + engine::Vec3(0, 1, 0), 390.f / 844);
    return picture && picture->x > -0.15f && picture->x < 1.15f && picture->y > -0.15f && picture->y < 1.15f;
}

} // namespace

void PedestrianScript::Start()
{
    character = Owner().Get<NPCCharacter>();
    StartRoutine(Stroll());
    RagdollOnOff::OnPedestriansFlee.Subscribe(*this, [this](engine::Object& victim) { FleeFromPlayer(victim); });
}

// Those near someone the player has hurt run from the player for a while, and then stroll on.
void PedestrianScript::FleeFromPlayer(const engine::Object& victim)
{
    auto* agent = Owner().Get<CombatAgent>();
    const auto* player = engine::World::Find<PlayerCharacter>();
    if (&victim == &Owner() || !agent || agent->isDead || !player ||
        glm::distance(victim.Position(), Owner().Position()) > 20)
        return;
    agent->FleeFrom(player->GetPlayerObject());
    After(6, [agent = Handle(agent)] {
        if (agent && agent->behaviour == CombatBehaviour::Fleeing)
            agent->SetPassive();
    });
}

// A short walk to a spot of the walkways not far off, a pause, and the next.
Routine PedestrianScript::Stroll()
{
    co_await engine::Seconds(Dice().Next(0, 20) / 10.f);
    for (;;) {
        if (!character)
            co_return;
        if (!isStopped && !character->GetCurrentState_Walking()) {
            const engine::Vec3 here = Owner().Position();
            std::vector<engine::Vec3> near;
            // Along the same walkway, so that a stroll keeps off the road.
            for (const engine::Vec3& spot : walkways)
                if (const float distance = glm::distance(spot, here);
                    distance > 6 && distance < 24 && (std::abs(spot.x - here.x) < 1 || std::abs(spot.z - here.z) < 1))
                    near.push_back(spot);
            if (!near.empty())
                character->WalkGoTo(near[Dice().Next(0, static_cast<int>(near.size()))]);
        }
        co_await engine::Seconds(1.5f + Dice().Next(0, 30) / 10.f);
    }
}

void PedestrianScript::StopPedestrianWalking()
{
    isStopped = true;
    if (character)
        character->MakeIdle();
}

void PedestrianScript::ContinuePedestrianWalking()
{
    isStopped = false;
}

PedestrianService* PedestrianService::Instance()
{
    return engine::World::Find<PedestrianService>();
}

int PedestrianService::Count() const
{
    return static_cast<int>(Owner().GetAllInChildren<PedestrianScript>().size());
}

void PedestrianService::Start()
{
    StartRoutine(KeepTheCrowd());
}

void PedestrianService::HideAllPedestrians(bool isHidden)
{
    isAllHidden = isHidden;
    for (engine::Object* child : Owner().Children())
        child->SetActive(!isHidden);
}

// Four times a second: the far ones go, and one new one comes while there are too few. At the start, while the scene
// is still covered, the crowd is filled at once.
Routine PedestrianService::KeepTheCrowd()
{
    co_await engine::Seconds(0.1f);
    for (int first = 0; first < MostPedestrians / 2 + 1; ++first)
        SpawnOneOutOfSight(true);
    for (;;) {
        co_await engine::Seconds(0.25f);
        const auto focus = Focus();
        if (isAllHidden || !focus)
            continue;
        for (PedestrianScript* pedestrian : Owner().GetAllInChildren<PedestrianScript>()) {
            const engine::Vec3 at = pedestrian->Owner().Position();
            const bool isTalking = pedestrian->IsStopped() || Globals().IS_INTERACTING_WITH_OTHER_CHARACTER;
            if (!isTalking && glm::distance(at, *focus) > RetireBeyond && !IsInView(at))
                pedestrian->Owner().Destroy();
        }
        if (Count() < MostPedestrians)
            SpawnOneOutOfSight(false);
    }
}

bool PedestrianService::SpawnOneOutOfSight(bool mayBeSeen)
{
    const auto focus = Focus();
    if (!focus || walkways.empty())
        return false;
    std::vector<engine::Vec3> spots;
    for (const engine::Vec3& spot : walkways) {
        const float distance = glm::distance(spot, *focus);
        if (distance >= (mayBeSeen ? 5 : SpawnFrom) && distance <= (mayBeSeen ? SpawnFrom : SpawnTo) &&
            (mayBeSeen || !IsInView(spot)))
            spots.push_back(spot);
    }
    if (spots.empty())
        return false;
    const engine::Vec3 spot = spots[Dice().Next(0, static_cast<int>(spots.size()))];

    // A stranger of the player's own town, from 16 to 69.
    const auto player = CharacterService::GET_MainCharacterData();
    const int age = Dice().Next(16, 70);
    const GenderType gender = Dice().Next(0, 2) == 0 ? GenderType::Male : GenderType::Female;
    const auto person = WithTheCrowdsDice([&] {
        return LifeDataService::CreateRandomTovrennaCharacter(
            age, gender, player->CharacterCountryData()->CountryCode(), player->CharacterCountryData()->City());
    });
    person->CharacterRelationshipsData()->SetRelationType(RelationshipType::Stranger);

    NPCCharacter& npc = WithTheCrowdsDice([&]() -> NPCCharacter& { return NPCCharacter::Spawn(person, &Owner()); });
    npc.Owner().SetName(fmt::format("Pedestrian_{}", ++spawned));
    npc.Owner().SetTag("Pedestrian");
    SceneCharacter::SpawnCharacterAtPosition(spot, npc.Owner());
    npc.Owner().Add<PedestrianScript>(walkways);
    RagdollOnOff::Equip(npc.Owner());
    npc.Owner().Add<CombatAgent>().confidence = CombatConfidence::Coward;
    return true;
}

} // namespace TOVRENNA_FILES::Scripts
