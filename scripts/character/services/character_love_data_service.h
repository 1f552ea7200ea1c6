#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// The rules of love that the player and the relatives share.
class CharacterLoveDataService {
public:
    // Makes two people a couple, leaving any earlier partner as they are. False, with nothing changed, when their ages
    // forbid it.
    bool Character_StartDating(Ref<TovrennaCharacter> originator, Ref<TovrennaCharacter> other, bool isSaved);

    // Both become single. What they are to the player from now on is left to the caller.
    void MakeCharacter_BreakUp(Ref<TovrennaCharacter> person, Ref<TovrennaCharacter> other, bool isSaved);

    // The first person of a partner kind in a person's list, living or not; empty when there is none.
    Ref<TovrennaCharacter> FirstPartnerListed(const Ref<TovrennaCharacter>& person);

    // The first living, present partner in a person's list; empty when there is none.
    Ref<TovrennaCharacter> FindPartner(const Ref<TovrennaCharacter>& person);

    // A partner who learns of the player's new love leaves. Only the first partner listed is looked at: one who died,
    // or the new love listed first, lets a later partner go on unknowing.
    bool CheckIfCharacterCheatsOnPartner(const Ref<TovrennaCharacter>& person);
    void ShowPartnerBreakUpPopupIfCharacterCheatsWith(const Ref<TovrennaCharacter>& newPartner);

    // Whether the partner wants it, and that partner; (false, none) unless both are adults and the mood strikes.
    struct PartnersWish {
        bool wants = false;
        Ref<TovrennaCharacter> partner;
    };
    PartnersWish CheckIfPartnerWantsToHaveSexWithYou();

    bool CheckIfCharacterHasAffectionToPlayer(const Ref<TovrennaCharacter>& person);
};

} // namespace TOVRENNA_FILES::Scripts
