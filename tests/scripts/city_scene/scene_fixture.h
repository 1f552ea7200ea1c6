/*
 * Sets up a small walkable scene for tests and drives it by stepping frames. OpenScene has to run
 * first, because it creates the yard that markers, blocks, the player and the other people are
 * parented to, and it prepares the player's data. Tests then spawn characters, pair them as
 * opponents or push the stick, and step until a condition holds. The stick is built on first use
 * and kept for later pushes.
 */
#pragma once

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "scripts/character/person.h"
#include "scripts/city_scene/characters/character_animation_manager.h"
#include "scripts/city_scene/characters/interacter.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/fighter.h"
#include "scripts/city_scene/movement/joystick.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/city_scene/state_machine/npc_character_state_machine.h"
#include "scripts/city_scene/state_machine/player_character_state_machine.h"
#include "tests/support/engine_test.h"
#include "tests/support/people.h"

namespace TOVRENNA_FILES::Scripts {

// A floor with the player and the people of a scene on it.
class SceneCharacters : public testing::Test {
protected:
    // A walkable floor. A scene whose name holds "Main" is the stage, and any other the city.
    void OpenScene(const char* name = "MainYard")
    {
        engine::World::RegisterScene(name, [] {});
        engine::World::LoadScene(name);
        test::StepFrames();
        yard = engine::Object::Create("Yard");
        yard->Add<engine::NavSurface>();
        // The box is one unit thick and centred at -0.5, so its top lies at y = 0 and it reaches
        // from -10 to 10 on x and z.
        Block({0, -0.5f, 0}, {20, 1, 20});
        PlayerAged(30)->CharacterStatsData()->SetHealth(100);
    }

    engine::Object& Marker(engine::Vec3 position, engine::Object* parent = nullptr)
    {
        // Without a parent the marker goes under the yard, which must already exist by then.
        engine::Object& marker = engine::Object::Create("Marker", parent ? parent : &*yard);
        marker.SetPosition(position);
        return marker;
    }

    engine::Object& Block(engine::Vec3 centre, engine::Vec3 size)
    {
        return Marker(centre).Add<engine::Collider>(engine::ColliderShape::Box(size)).Owner();
    }
    PlayerCharacter& Player() { return PlayerCharacter::Spawn(&*yard); }

    NPCCharacter& Person(engine::Vec3 position, NPCType type = NPCType::Common)
    {
        const auto person = PersonAged(30);
        person->CharacterPersonalData()->SetFirstName("Ada");
        person->CharacterStatsData()->SetHealth(100);
        NPCCharacter& npc = NPCCharacter::Spawn(person, &*yard, type);
        npc.MoveCharacterToTransformCoords(Marker(position));
        return npc;
    }

    static void MakeOpponents(PlayerCharacter& player, NPCCharacter& npc)
    {
        // Each machine takes the other character's receiver, so both must be spawned before this
        // call. Only the player's interacter is set up, with the NPC as its target.
        player.Machine().RefreshSubEvents(*npc.OpponentsAnimationEventReceiver);
        npc.Machine().RefreshSubEvents(*player.OpponentsAnimationEventReceiver);
        player.Machine().Interacter->Setup(true, nullptr, ObjectInteractionType::Dialogue, &npc.Owner());
    }

    static bool StepUntil(float seconds, const std::function<bool()>& isDone)
    {
        // Counts 60 frames to the second, so 0.5 gives at most 30 steps. The condition is tested
        // before each step and once more on return, so it must bear repeated calls; with zero
        // seconds it is still tested once.
        for (int frame = 0; frame < seconds * 60 && !isDone(); ++frame)
            test::StepFrames();
        return isDone();
    }

    static std::string_view Playing(const SceneCharacter& character)
    {
        return character.CharacterAnimation->GetAnimator()->NextState().name;
    }

    // The town's on-screen stick, dragged that far on each axis, from -1 to 1. Free movement finds it as it is
    // entered.
    void PushStick(engine::Vec2 axes)
    {
        if (!stick) {
            const engine::Canvas& hud = engine::Canvas::Spawn(HUDScript::TemplatePath);
            stickPad = hud.Find("JoystickPad");
            engine::Object& holder = engine::Object::Create("Joystick");
            holder.SetTag("Joystick");
            stick = holder.Add<JoystickTovrenna>(stickPad, hud.Find("JoystickKnob"));
        }
        const auto reach = static_cast<float>(stick->MovementRange);
        // The y axis is negated for the canvas: with a range of 50, (0, 1) drags to 50 below the
        // centre's y value.
        stick->OnDrag(stickPad.Rect().Center() + engine::Vec2(axes.x, -axes.y) * reach);
    }

    static Ref<CharacterStatsData> PlayerStats()
    {
        return CharacterService::GET_MainCharacterData()->CharacterStatsData();
    }

    Handle<engine::Object> yard;
    engine::Widget stickPad;
    Handle<JoystickTovrenna> stick;
};

} // namespace TOVRENNA_FILES::Scripts
