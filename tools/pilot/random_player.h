#pragma once

#include "engine/core/random.h"
#include "tools/pilot/cockpit.h"

#include <map>

namespace pilot {

// Plays as a curious stranger would, by nothing but what is on screen. It favours what it has seldom tried in this
// stage of life, and what led last time to a screen of untried things; after a few taps it finds its way back to the
// Live button.
class RandomPlayer {
public:
    RandomPlayer(Cockpit& cockpit, uint64_t seed) : cockpit(cockpit), random(seed) {}

    // Each is false when the player got stuck for good.
    bool LiveLives(int count);
    bool LiveUntilAge(int age);

    int Lives() const { return static_cast<int>(livesEnded.size()); }
    int Years() const { return years; }

    // How many lives came to each: "married", "parent", "working", "owner", "prisoner", "travelled back", "heir".
    const std::map<std::string, int>& Milestones() const { return milestones; }

private:
    bool PlayUntil(const std::function<bool()>& isDone);
    bool TakeTurn();
    const engine::Control& Choose(const std::vector<engine::Control>& controls);
    double Appeal(const engine::Control& control) const;
    void Use(const engine::Control& control);
    void NoteLife();
    void Reach(const std::string& milestone);
    std::string KindOf(const engine::Control& control) const;
    std::string VariantOf(const engine::Control& control) const;

    Cockpit& cockpit;
    engine::Random random;
    std::map<std::string, int> timesUsed;

    // For each kind of control, how many untried ones the screen after it held when it was last used.
    std::map<std::string, int> promise;
    std::string lastKind;
    bool isScreenStale = false;

    std::set<std::string> livesEnded;
    std::string life;
    int lastAge = 0;
    std::set<std::string> children;
    std::set<std::string> reachedInThisLife;
    std::map<std::string, int> milestones;

    int stage = 0;
    double health = 100;
    int years = 0;
    int turnsThisYear = 0;
    int turnsWanted = 0;
};

} // namespace pilot
