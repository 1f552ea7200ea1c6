// The crimes against one chosen person: murder, pickpocketing and scams. Their popups choose the victim.
#pragma once

#include "scripts/city_scene/combat/weapon_config.h"
#include "scripts/interactions/base_interaction.h"

namespace TOVRENNA_FILES::Scripts {

// A murder whose outcome the popup has drawn. A victim who can be killed begs in a cutscene where the player shoots or
// leaves; one who cannot runs off and reports the player.
class InteractionOutlawMurder : public BaseInteractionWithCharacter,
                                public IActionStudioItemsEquippableMainCharacter,
                                public InteractionGestures {
public:
    InteractionOutlawMurder(bool outcomeResult, Ref<TovrennaCharacter> victim);

    // Only settles a failed attempt.
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override;

    void ProceedToMurderPopup();
    void ProceedToMurder();

    // On the stage the player holds a pistol and aims it at the victim, who raises both hands.
    void EquipMainCharacterRightHand(engine::Object& hand) override;
    void ProcessActionStudioAnimationNPC(NPCCharacter& npc) override;
    void ProcessActionStudioAnimationMainPlayerCharacter(PlayerCharacter& player) override;
    const Ref<WeaponConfig>& GetWeaponConfig() const { return WeaponConfigInUse; }
    Ref<WeaponConfig> WeaponConfigInUse;

private:
    void Fail();

    bool _outcomeResult;
    bool _isMurdered;
    bool isShot = false;
    Ref<TovrennaCharacter> _characterVictim;
    Handle<NPCCharacter> _npcVictim;
};

// A theft in the street, and a con over the phone. The outcome is drawn from the chance and shown after the cutscene.
class InteractionOutlawPickpocket : public BaseInteractionWithCharacter, public PlayerFigureGestures {
public:
    explicit InteractionOutlawPickpocket(int successChance);
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& victim) override;
    void CompleteAndResultInteraction() override {}

private:
    int _successChance;
};

class InteractionOutlawScam : public BaseInteractionWithCharacter, public PlayerFigureGestures {
public:
    explicit InteractionOutlawScam(int successChance);
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& victim) override;
    void CompleteAndResultInteraction() override {}

private:
    int _successChance;
};

} // namespace TOVRENNA_FILES::Scripts
