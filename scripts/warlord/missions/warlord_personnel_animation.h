#pragma once

#include "scripts/foundation/common.h"
#include "scripts/stage/action_studio_animated.h"
#include "scripts/warlord/records/warlord_types.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;
class WeaponConfig;

// A member of the company as the stage shows them: armed for their role, and standing as their role stands. The
// role is read from the person's job title; an unknown title is logged and counts as a soldier.
class WarlordPersonnelAnimationIdleSpawn : public IActionStudioAnimatedNPC, public IActionStudioItemsEquippableNPC {
public:
    explicit WarlordPersonnelAnimationIdleSpawn(Ref<TovrennaCharacter> character);

    void ProcessActionStudioAnimationNPC(NPCCharacter& npc) override;

    // Puts the role's own weapon in the right hand of a figure; soldiers carry one of two rifles, snipers, heavy
    // gunners, scouts and infiltrators their own, and the other roles none.
    void EquipNPCRightHand(engine::Object& characterRoot) override;

    const Ref<WeaponConfig>& WeaponConfigInUse() const { return weaponConfigInUse; }
    PersonnelType Role() const { return personnelTypeInUse; }

    // The weapon of a role, by resource path; empty for a role that carries none.
    static std::string WeaponOf(PersonnelType role);

private:
    Ref<WeaponConfig> weaponConfigInUse;
    Ref<TovrennaCharacter> characterInUse;
    PersonnelType personnelTypeInUse = PersonnelType::Soldier;
};

} // namespace TOVRENNA_FILES::Scripts
