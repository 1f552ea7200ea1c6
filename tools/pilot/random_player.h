#pragma once

#include "engine/core/random.h"
#include "tools/pilot/cockpit.h"
#include "tools/pilot/game_watch.h"
#include "tools/pilot/town_visit.h"

#include <map>
#include <span>

namespace pilot {

// A control on the way to something that a life sets out to do: by its name, or the start of it, and by a part of its
// label where rows share a name.
struct Step {
    std::string name;
    std::string label = {};
    bool isPrefix = false;
    std::string_view canvas = {};
    // What is typed, when the step is a field of a form.
    std::string text = {};
    bool Leads(const engine::Control& control) const;
};

// Something that a life wants now: the controls that lead there from the main screen, the one that does it, and the
// answers given to the screens that it brings up. A way in order is a form to fill in: each step is taken in turn, the
// rows of a list looked for as a player scrolls for them, and the first deed ends it.
struct Errand {
    std::string_view what;
    std::vector<Step> way;
    std::vector<Step> deeds;
    std::vector<Step> answers;
    bool isInOrder = false;
};

// Plays as a curious stranger would, by nothing but what is on screen. It favours what it has seldom tried in this
// stage of life, and what led last time to a screen of untried things; after a few taps it finds its way back to the
// Live button. Like a player it has plans for each life, drawn as the life begins: to marry, to have children and raise
// them, to break the law, to buy, to see a doctor when ill, to take back a bad year, to go on as a child after its
// death, to walk the town now and then, to get a phone and post, buying followers when it can, to be a star;
// now and then to train as a child for a career of its own at 18, in sport, music or acting; to take the wheel of a
// car in town, to play the town's happenings, to found a shop and run it through its sales days, and to found a
// military company, take on its contracts and play its missions.
class RandomPlayer {
public:
    RandomPlayer(Cockpit& cockpit, uint64_t seed);

    // Each is false when the player got stuck for good.
    bool LiveLives(int count);
    bool LiveUntilAge(int age);
    // Plays on until a living life shows on the main screen, with no 3D scene of the last one still open and no popup
    // over it: the same moment in every life, at which what one life leaves behind is measured. A popup may hold a
    // picture or a set of its own, whose memory is that of what it shows, not of the lives before.
    bool ReachMainScreen();

    int Lives() const { return static_cast<int>(livesEnded.size()); }
    int Years() const { return years; }

    // How many lives came to each: "married", "parent", "working", "owner", "prisoner", "left prison", "travelled
    // back", "heir", "online", "famous", "sportsperson", "musician", "actor", "walked the town", "drove in the town",
    // "played a happening", "founded a company", "ran a sales day", "founded a military company", "took a contract",
    // "played a mission".
    const std::map<std::string, int>& Milestones() const { return milestones; }
    // The controls used while in each of the places that a life comes to: the town on foot and at the wheel, a
    // happening, the shop's sales day and a mission.
    const std::map<std::string, std::set<std::string>>& TapsIn() const { return tapsIn; }

    // Every life from now on sets out to do this, besides what it draws: "drive", "happenings", "shop",
    // "military company", or the career of "music" or "acting" in place of the one it draws.
    void Want(std::string_view what);
    static bool IsPlan(std::string_view what);
    static std::span<const std::string_view> Plans();
    bool LiveYears(int count);

private:
    bool PlayUntil(const std::function<bool()>& isDone);
    bool TakeTurn();
    const engine::Control& Choose(const std::vector<engine::Control>& controls);
    double Appeal(const engine::Control& control) const;
    // A field is typed into with the text, or with one of a few of every kind when there is none.
    void Use(const engine::Control& control, std::string_view text = {});
    void NoteLife();
    void Reach(const std::string& milestone);
    void DrawPlans();
    std::optional<Errand> ErrandNow() const;
    bool IsOnErrand(const engine::Control& control) const;
    std::string KindOf(const engine::Control& control) const;
    // In the 3D town: follows the errand's arrow, taps what is in the picture or walks where the finger rests.
    bool TakeHomeTurn();
    bool TakeTownTurn(const std::vector<engine::Control>& controls);
    bool SeekCar();
    // At the wheel: along the streets for a while, gas and stick held together, and out again.
    bool TakeDrivingTurn(const std::vector<engine::Control>& controls);
    // In the shop on its sales day: the day is watched to its end before the shop is left.
    void NoteShop();
    bool TakeShopTurn();
    bool IsStayingInShop() const;
    // Where the player is now, of the places that TapsIn() counts.
    std::vector<std::string_view> PlacesNow() const;
    void DrawCompanyPlans();
    // The next step of an errand whose way is in order, when there is one to take.
    bool TakeStepInOrder(const std::vector<engine::Control>& controls);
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
    bool regrets = false;
    double healthAtNewYear = 100;
    std::set<std::string> heirs;
    std::set<std::string> reachedInThisLife;
    std::map<std::string, int> milestones;

    // What this life means to do, drawn as it begins, and the errands done or given up this year.
    struct Plans {
        bool marries = false;
        int children = 0;
        bool offends = false;
        bool buys = false;
        bool takesOver = false;
        bool heedsHealth = false;
        bool undoes = false;
        bool raises = false;
        bool walksTown = false;
        bool goesOnline = false;
        enum class Career { None, Sport, Music, Acting } career = Career::None;
        // The sport of a sports career, as the clubs' rows name it.
        std::string sport;
        bool drives = false;
        bool playsHappenings = false;
        bool runsShop = false;
        bool commands = false;
    } plans;
    std::set<std::string, std::less<>> wanted;
    std::map<std::string, std::set<std::string>> tapsIn;
    // A drive lasts this many turns at the wheel, drawn as the player gets in.
    int drivingTurns = 0;
    int drivingTurnsWanted = 0;
    std::vector<engine::Vec3> drivingRoute;
    // Whether this visit to the shop has seen its day's report.
    bool hasSeenDayEnd = false;
    bool isInShop = false;
    int shopTurns = 0;
    // A visit to the town lasts this many turns in it before the player heads home.
    static constexpr int MostTownTurns = 30;
    TownVisit townVisit{MostTownTurns};
    std::optional<LifeInHand> now;
    // The life and age last told. A life the game makes its own is told at the end of the frame that made it, before
    // the turn that led to it is over: a life loaded from the saved lives is written before the main scene reloads,
    // and a kill in between finds it on disk.
    std::pair<std::string, int> told{{}, -1};
    void Tell(const std::string& identity, int age);
    engine::Lifetime watching;
    std::optional<Errand> errand;
    std::map<std::string_view, int> errandTurns;
    std::vector<Step> answers;
    std::pair<std::string_view, size_t> stepsTaken;
    int answersLeft = 0;
    int answersGiven = 0;
    bool isOffErrand = false;

    int stage = 0;
    int years = 0;
    int turnsThisYear = 0;
    int turnsWanted = 0;
};

} // namespace pilot
