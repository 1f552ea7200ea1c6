#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class NPCCharacter;
class PlayerCharacter;
class TovrennaCharacter;

// Plays out the fist fight of a fight popup on the stage: starts the player's attack, notices who went down, and
// writes the result into the life. Its object is active only while a fight popup is open.
class FightManager : public engine::Component {
public:
    // The fight scene is over, whether one side went down or the player ran away.
    static inline Event<> FightFinished;

    // The fight manager of the running scene, if one is switched on.
    static FightManager* Active();

    // Takes the opponent's record, and the stage's player and first person, the opponent.
    void ShowFightScene(const Ref<TovrennaCharacter>& opponent);

    // Sends the player at the opponent; a top fighter is never knocked out. Nothing happens without an opponent in
    // the player's reach, or when the opponent is already down.
    void AttackNPC(bool isTopFighter);

    // Ends the scene at once, as running away does.
    void ExecuteFightFinished();

    // From the start of the attack until the scene is over; a fight that is won or lost is finished first.
    bool IsFighting() const { return isFighting; }
    bool IsFightFinished() const { return _isFightFinished; }

private:
    void OnEnable() override;

    // A stage cleared in the middle of a fight leaves no fight behind.
    void OnDisable() override { isFighting = _isFightFinished = false; }

    void PlayerHasWon();
    void PlayerHasLost();
    void FightFinishedWithDelay(bool isWin);
    void ShowResultPopup(bool isWin) const;
    void ReportTheFight() const;

    PlayerCharacter* Player() const;
    PlayerCharacter* FindPlayer() const;
    NPCCharacter* FindOpponent() const;

    Handle<engine::Object> _playerObj;
    Handle<NPCCharacter> _npcToInteractWith;
    Ref<TovrennaCharacter> _characterInUse;
    bool _isFightFinished = false;
    // From the start of the attack until the scene is over, for the popup that must not close under a fight.
    bool isFighting = false;
};

// The strength of a fight club's opponent, by a level from 1 to 10. Attack speeds are the seconds between blows, and
// the walk distance the range within which the opponent walks instead of running. Each call is a fresh draw.
class FightClubOpponentsLevelHelper {
public:
    int GetMinMeleeAttackSpeed(int level) const;
    int GetMaxMeleeAttackSpeed(int level) const;
    int GetMinMeleeDamage(int level) const;
    int GetMaxMeleeDamage(int level) const;
    float GetForceWalkDistance(int level) const;
};

} // namespace TOVRENNA_FILES::Scripts
