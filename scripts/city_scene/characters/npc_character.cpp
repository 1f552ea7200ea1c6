/*
 * Makes the people other than the player, gives them a body, a look, a record and a state machine,
 * and outlines them in colour. The spawners share one order: the prefab brings the component,
 * SpawnCharacter makes the figure, the look and the record are set, and Initialize comes last. The
 * state machine is added in that last step, so Machine may be called only after it. The outline
 * calls go to Customization and so need the figure to have been made.
 */
#include "scripts/city_scene/characters/npc_character.h"

#include "engine/core/log.h"
#include "engine/figure/figure.h"
#include "engine/physics/collider.h"
#include "engine/scene/prefab.h"
#include "scripts/character/avatar/looks.h"
#include "scripts/character/person.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/city_scene/combat/guard_field_of_view.h"
#include "scripts/city_scene/interaction/interaction_object.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/state_machine/npc_character_state_machine.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/foundation/tovrenna_utilities.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

// Constructed at program start, which ties the path to BuildTemplate; the spawners then name only
// the path.
const engine::Prefab Template(NPCCharacter::TemplatePath, NPCCharacter::BuildTemplate);

} // namespace

void NPCPlainCharacter::Awake()
{
    engine::Log("NPCPlainCharacter AWAKE");
}

void NPCPlainCharacter::Start()
{
    engine::Log("NPCPlainCharacter START");
}

void NPCCharacter::Awake()
{
    NPCPlainCharacter::Awake();
    engine::Log("NPCCharacter AWAKE");
}

void NPCCharacter::Start()
{
    NPCPlainCharacter::Start();
    engine::Log("NPCCharacter START");
}

void NPCPlainCharacter::ToggleOutlineShader(bool isEnabled)
{
    Customization->SetOutlined(isEnabled);
}

void NPCPlainCharacter::SetOutlineShaderColorToRed()
{
    Customization->SetOutlineColor({1, 0, 0});
}

void NPCPlainCharacter::SetOutlineShaderColorToGreen()
{
    Customization->SetOutlineColor({0, 1, 0});
}

void NPCPlainCharacter::SetOutlineShaderColorToYellow()
{
    // The components are bytes divided by 255: 235 / 255 = 0.92156863 and 4 / 255 = 0.015686275.
    Customization->SetOutlineColor({1, 0.92156863f, 0.015686275f});
}

Routine NPCPlainCharacter::ComeWithAlertToCoords(engine::Vec3 coords, bool hasGap)
{
    SpeechBubble().SetAndShowOnlyIcon("Icons/QuestionIcons/207-exclamation", false);
    WalkGoTo(coords, hasGap);
    ToggleOutlineShader(true);
    SetOutlineShaderColorToRed();
    // Without a co_await the body would not be a coroutine and would have no Routine to give back.
    co_await engine::NextFrame();
}

void NPCPlainCharacter::AttachGuardFieldOfView()
{
    if (!Owner().Get<GuardFieldOfView>())
        Owner().Add<GuardFieldOfView>();
}

void NPCPlainCharacter::AttachGuardDetectorBeacon()
{
    if (!Owner().Get<GuardDetectorBeacon>())
        Owner().Add<GuardDetectorBeacon>();
}

void NPCCharacter::BuildTemplate(engine::Object& root)
{
    root.SetTag("CharacterNPC");
    AddBodyParts(root);
    root.Add<NPCCharacter>();
    // In the free town someone within reach lights the HUD's button for a confrontation; at home, in the office and
    // on the stage people are there to be lived with, and offer nothing.
    engine::Object& reach = engine::Object::Create("InteractionObject", &root);
    // With radius 1.4 and its centre one unit up, the sphere cuts the root's ground level in a
    // circle of radius sqrt(1.96 - 1), about 0.98.
    reach.Add<engine::Collider>(engine::ColliderShape::Sphere(1.4f, {0, 1, 0}), true);
    reach
        .Add<InteractionObject>(
            InteractionObject::Setup{.objectToInteractWith = root, .interactionType = ObjectInteractionType::Dialogue})
        .SetInteractingIsActive(SceneHelperService().IfSceneIsCity() &&
                                CityGeneralSceneManager::ActiveScene() == CityActiveSceneMode::City);
}

// SpawnCharacter has to come straight after the prefab, because the naming and the look go through
// the CharacterObject and Customization it sets. The path must name a template whose root carries
// an NPCCharacter, as the result of Get is dereferenced at once.
NPCCharacter& NPCCharacter::Spawn(const Ref<TovrennaCharacter>& person, engine::Object* parent, NPCType type,
                                  std::string_view templatePath)
{
    NPCCharacter& npc = *engine::Prefab::Spawn(templatePath, parent)->Get<NPCCharacter>();
    npc.SpawnCharacter(person->Gender());
    // Two people with the same relation and first name get the same object name, so it cannot
    // serve as a unique key.
    npc.CharacterObject->SetName(
        TovrennaUtilities::Instance.GetShowCorrectRelationshipTypeString(person->RelationType()) + "_" +
        person->FirstName());
    Looks::PutOn(*npc.Customization, person);
    npc.SetCharacterData(person);
    npc.SetNpcType(type);
    npc.Initialize();
    return npc;
}

NPCCharacter& NPCCharacter::Spawn(const Ref<TovrennaCharacter>& person, engine::Object* parent, NPCType type,
                                  const engine::FigureSetup& look)
{
    NPCCharacter& npc = *engine::Prefab::Spawn(TemplatePath, parent)->Get<NPCCharacter>();
    npc.SpawnCharacter(person->Gender());
    npc.CharacterObject->SetName(
        TovrennaUtilities::Instance.GetShowCorrectRelationshipTypeString(person->RelationType()) + "_" +
        person->FirstName());
    npc.Customization->Apply(look);
    // Set after Apply, so that the person's own age has the last word over the look given.
    npc.Customization->SetAge(person->Age());
    npc.SetCharacterData(person);
    npc.SetNpcType(type);
    npc.Initialize();
    return npc;
}

// No role is passed or set, so NpcType keeps the value the template's component has, which is
// Common by default.
NPCCharacter& NPCCharacter::SpawnUndressed(const Ref<TovrennaCharacter>& person, engine::Object* parent,
                                           std::string_view templatePath)
{
    NPCCharacter& npc = *engine::Prefab::Spawn(templatePath, parent)->Get<NPCCharacter>();
    npc.SpawnCharacter(person->Gender());
    npc.CharacterObject->SetName(
        TovrennaUtilities::Instance.GetShowCorrectRelationshipTypeString(person->RelationType()) + "_" +
        person->FirstName());
    npc.Customization->SetAge(person->Age());
    npc.SetCharacterData(person);
    npc.Initialize();
    return npc;
}

void NPCPlainCharacter::Initialize()
{
    AddAnimation();
    // The state machine is constructed from an NPCCharacter, so the object is asked for one. Call
    // this once for each character: a second call would add another machine and point the handle
    // at it.
    if (auto* npc = Owner().Get<NPCCharacter>())
        CharacterStateMachine = &Owner().Add<NpcCharacterStateMachine>(*npc);
}

NpcCharacterStateMachine& NPCCharacter::Machine() const
{
    // The cast holds because Initialize stores an NpcCharacterStateMachine in this handle. The
    // handle must already be set.
    return static_cast<NpcCharacterStateMachine&>(*CharacterStateMachine);
}

} // namespace TOVRENNA_FILES::Scripts
