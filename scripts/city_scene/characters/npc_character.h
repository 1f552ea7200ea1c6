#pragma once

#include "engine/figure/figure_setup.h"
#include "scripts/city_scene/characters/scene_character.h"

namespace TOVRENNA_FILES::Scripts {

class NpcCharacterStateMachine;
class TovrennaCharacter;

NAMED_ENUM(NPCType, Common, Police, Swat, Doctor, Firefighter, ManSuit, PersonnelSoldier);

// Anyone but the player. An outline can mark them as an enemy, an ally or a bystander. The engine layer: the figure
// draws its own outline, so there is no outline component on the model to find, keep as OutlineShader, or look up with
// InitOutlineShader when the character is made; the toggle and the colours go to the figure.
class NPCPlainCharacter : public SceneCharacter {
public:
    void ToggleOutlineShader(bool isEnabled);
    void SetOutlineShaderColorToRed();
    void SetOutlineShaderColorToGreen();
    void SetOutlineShaderColorToYellow();

    // Sets off towards a noise, outlined in red and with an exclamation mark overhead. The routine ends a frame later,
    // while the character is still on the way.
    Routine ComeWithAlertToCoords(engine::Vec3 coords, bool hasGap);

    // A guard's sight, and the mark of one whom guards look for; each is added once.
    void AttachGuardFieldOfView();
    void AttachGuardDetectorBeacon();

    // The last step of spawning: animation, then the state machine, which takes the animation when it is made. The
    // state machine reads the record and the role of the character the object carries, so a character without one
    // gets animation alone; everyone spawned has one.
    void Initialize();

    void MakeIdle() { OnStateChangedToIdle.Raise(); }

protected:
    // Each says in the log when the character is made and when it first runs.
    void Awake() override;
    void Start() override;
};

// One of the people of a life, or an extra with a record of their own.
class NPCCharacter : public NPCPlainCharacter {
public:
    static constexpr const char* TemplatePath = "Prefabs/CharacterPrefabs/NPCCharacter";

    // A finished character with the person's look and age, made from the walking character's template or another
    // built on it. For a uniform, dress `Customization->Edit()` afterwards.
    static NPCCharacter& Spawn(const Ref<TovrennaCharacter>& person, engine::Object* parent,
                               NPCType type = NPCType::Common, std::string_view templatePath = TemplatePath);
    // The same in the look given, which is kept nowhere.
    static NPCCharacter& Spawn(const Ref<TovrennaCharacter>& person, engine::Object* parent, NPCType type,
                               const engine::FigureSetup& look);
    // A figure of the plain default look, for a scene that dresses its extras itself: nothing is drawn or saved.
    static NPCCharacter& SpawnUndressed(const Ref<TovrennaCharacter>& person, engine::Object* parent,
                                        std::string_view templatePath = TemplatePath);
    static void BuildTemplate(engine::Object& root);

    NpcCharacterStateMachine& Machine() const;

    // The person shown and the role, which the state machine reads.
    void SetCharacterData(const Ref<TovrennaCharacter>& person) { CharacterData = person; }
    void SetNpcType(NPCType type) { NpcType = type; }

    Ref<TovrennaCharacter> CharacterData;
    NPCType NpcType = NPCType::Common;

protected:
    void Awake() override;
    void Start() override;
};

} // namespace TOVRENNA_FILES::Scripts
