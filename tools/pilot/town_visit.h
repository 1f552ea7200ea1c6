#pragma once

namespace pilot {

// A walk about the town lasts a number of turns with the town in sight, then the player heads home. The screens that
// its people and buildings open over it take turns of their own and leave the walk where it was: only leaving the
// town ends it, so that a town full of people to talk to is still left in the end.
class TownVisit {
public:
    explicit TownVisit(int mostTurns) : mostTurns(mostTurns) {}

    // A turn away from the town, on the main screen or in another scene.
    void Away() { turns = 0; }
    // A turn with the town in sight: whether the player walks on, or it is time to go home.
    bool WalksOn() { return ++turns <= mostTurns; }

private:
    int mostTurns;
    int turns = 0;
};

} // namespace pilot
