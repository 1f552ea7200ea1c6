// All that the pilot knows of the game beyond its screens. It only looks, and never changes anything.
#pragma once

#include "engine/scene/object.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace pilot {

struct LifeInHand {
    std::string identity;
    int age;
    bool isAlive;
    std::string deathReason;
    double health;
    bool isIll;
    int64_t money;

    // What the life has come to so far, as its record tells.
    bool isMarried;
    bool isParent;
    bool isWorking;
    // What the careers of one's own wait for a life to leave first: a full-time job or college, part-time work.
    enum class Daytime { Free, FullTimeJob, College, PartTimeJob } daytime;
    bool ownsSomething;
    bool isInPrison;

    // The one the player loves, as the people screen names them, and what they are to each other.
    std::string partner;
    enum class Bond { None, Dating, Engaged, Married } bond;
    int yearsTogether;
    int partnerAge;

    // The living children, the youngest of them by name, and by identity those whom the death screen offers to carry
    // the life on.
    int children;
    std::string youngestChild;
    std::set<std::string> heirs;

    // Online: whether there is a phone to post from, the accounts open and closed, the most followers on one, and fame.
    bool hasSmartphone;
    int accounts;
    int activeAccounts;
    int64_t mostFollowers;
    bool isFamous;

    // The careers of their own: a club the child trains at and its sport as the clubs' rows name it, the careers
    // under way, and a team of the life's own city that would take them on, with the sport and league that list it,
    // as their rows read, and where it plays. The team sports take men only.
    bool isInSportClub;
    std::string clubSport;
    bool isFemale;
    std::string city;
    std::string country;
    bool isSportsperson;
    bool isMusician;
    bool isActor;
    struct Team {
        std::string sport;
        std::string league;
        std::string name;
        std::string city;
        std::string country;
    };
    std::optional<Team> homeTeam;

    // A car of its own to drive; companies of its own: a business, and a military company with its living members, the
    // offers on its boards whose needs it meets, by the tab that lists them and the name on their rows, and whether it
    // has taken on any work and played a mission.
    bool hasCar;
    bool hasBusiness;
    bool hasMilitaryCompany;
    int members;
    struct Offer {
        std::string tab;
        std::string name;
    };
    std::vector<Offer> offersMet;
    bool hasTakenWork;
    bool hasPlayedMission;
};

std::optional<LifeInHand> CurrentLife();

// A team of the sport, as the clubs' rows name it, to play for: of that city if it has one, else of that country, else
// of any.
std::optional<LifeInHand::Team> TeamOfSport(std::string_view sport, std::string_view city, std::string_view country);
bool IsPopup(const engine::Object& screen);

// The name of a mini-game or developer's tool that is open now, or empty. The game itself never opens one.
std::string DeveloperScreenShown();

// Tells, for the rest of this run, of each action that starts and of whatever happens to people too young for it.
// The ages are judged here, not by the game's own rules.
struct WatchReports {
    std::function<void(const std::string& what)> breach;
    std::function<void(const std::string& name)> action;
};
void WatchGame(WatchReports reports);

} // namespace pilot
