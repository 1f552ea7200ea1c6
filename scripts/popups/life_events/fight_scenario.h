#pragma once

#include "scripts/foundation/common.h"
#include "scripts/foundation/records/relationship_type.h"

#include <string>
#include <string_view>

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// A challenge to a fist fight, which the stage plays out if the player accepts. Made anew for each challenge; the
// popup's answers hold a copy of it, and with it the opponent.
class FightScenario {
public:
    FightScenario();

    // Without an opponent it is a classmate, or for someone who has no class a stranger.
    void ShowPopupDataFight(const Ref<TovrennaCharacter>& chosenCharacterFromOutside = {});

    // "Fight", "Fight & Win" and "Run away". A top fighter is never knocked out.
    void ExecuteInteractionPositive() const;
    void ExecuteInteractionFightAndWin() const;
    static void ExecuteInteractionRunAway();

    // What a fight costs both of them in fondness and happiness.
    void ReduceRelationship() const;

    // Names the person wherever the text says "relationship", as the school romances do.
    static std::string ProcessReadyTextWithRelationshipTypeAndName(RelationshipType type,
                                                                   const Ref<TovrennaCharacter>& character,
                                                                   std::string_view text);

private:
    void Fight(bool isTopFighter) const;

    Ref<TovrennaCharacter> _characterToUse;
};

// A quarrel with a classmate of the other gender, if there is one.
class ArgumentScenario {
public:
    ArgumentScenario();

    void ShowPopupDataArgument();

    // "Insist" changes nothing beyond the answer's own stats.
    void ExecuteInteractionPositive() const {}

private:
    Ref<TovrennaCharacter> _characterToUse;
};

} // namespace TOVRENNA_FILES::Scripts
