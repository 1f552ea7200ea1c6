#pragma once

#include "engine/core/random.h"
#include "tools/pilot/cockpit.h"

#include <map>

namespace pilot {

// Plays as a curious stranger would, by nothing but what is on screen: it favours what it has seldom tried, and after
// a few taps finds its way back to the Live button.
class RandomPlayer {
public:
    RandomPlayer(Cockpit& cockpit, uint64_t seed) : cockpit(cockpit), random(seed) {}

    // Each is false when the player got stuck for good.
    bool LiveLives(int count);
    bool LiveUntilAge(int age);

    int Lives() const { return static_cast<int>(livesEnded.size()); }
    int Years() const { return years; }

private:
    bool PlayUntil(const std::function<bool()>& isDone);
    bool TakeTurn();
    const engine::Control& Choose(const std::vector<engine::Control>& controls);
    double Appeal(const engine::Control& control) const;
    void Use(const engine::Control& control);
    void NoteLife();

    Cockpit& cockpit;
    engine::Random random;
    std::map<std::string, int> timesUsed;
    std::set<std::string> livesEnded;
    int years = 0;
    int turnsThisYear = 0;
    int turnsWanted = 0;
};

} // namespace pilot
