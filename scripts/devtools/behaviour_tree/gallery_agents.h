// The people of the gallery demonstration. Each builds its tree when it starts and meets the others only through the
// blackboard, the patrons' flags and the tags "Cop" and "Robber": a cop who patrols and chases the robber he sees, a
// robber who steals art at night while short of money and flees the cop, patrons who come while the gallery is open,
// wait for a ticket and look at art while bored, and a worker who brings the waiting patrons their tickets.
#pragma once

#include "scripts/devtools/behaviour_tree/bt_agent.h"

namespace TOVRENNA_FILES::Scripts::BehaviourTreeAI {

// Whoever drives one leaf at a time, as the tests do, reaches the agents' ticks through this.
struct GalleryLeaves;

using ObjectHandle = Handle<engine::Object>;

class Cop : public BTAgent {
public:
    std::vector<ObjectHandle> patrolPoints;
    ObjectHandle robber;

    Status GoToPoint(int32_t i);
    Status CanSeeRobber();
    // Heads 10 from where the cop stood towards the robber when the move began, not at the robber.
    Status ChaseRobber();

    // How often a chase has begun, for the display.
    int Chases() const { return chases; }

protected:
    void Start() override;

private:
    Vec3 rl{0};
    int chases = 0;
};

class RobberBehaviour : public BTAgent {
public:
    ObjectHandle diamond;
    ObjectHandle painting;
    ObjectHandle van;
    ObjectHandle backdoor;
    ObjectHandle frontdoor;
    ObjectHandle cop;
    std::vector<ObjectHandle> art;
    // Edited from 0 to 1000 in a scene editor: the engine layer, for our scenes are built in code and no editor of
    // ours declares a range for a field; the routines keep it within those bounds as they lower it.
    int32_t money = 800;

    engine::Object* Pickup() const { return _pickup.Get(); }
    // How often he has begun to run from the cop, for the display.
    int Escapes() const { return escapes; }
    const Leaf* FrontDoorLeaf() const { return _goToFrontDoor; }
    const Leaf* BackDoorLeaf() const { return _goToBackDoor; }

protected:
    void Start() override;

private:
    friend struct GalleryLeaves;

    // The leaves' ticks, reached only through the tree.
    Status CanSeeCop();
    Status FleeFromCop();
    Status HasMoney();
    // Picks the piece up on arrival: it hangs from the robber from then on.
    Status GoToArt(int32_t i);
    Status GoToDiamond();
    Status GoToPainting();
    // A door that failed its last try is tried after the other.
    Status GoToFrontDoor();
    Status GoToBackDoor();
    // Sells what is carried, for 300.
    Status GoToVan();

    Status GoToPiece(engine::Object* piece);
    Routine DecreaseMoney();

    ObjectHandle _pickup;
    Leaf* _goToBackDoor = nullptr;
    Leaf* _goToFrontDoor = nullptr;
    int escapes = 0;
};

class PatronBehaviour : public BTAgent {
public:
    std::vector<ObjectHandle> art;
    ObjectHandle frontdoor;
    ObjectHandle homeBase;
    // Edited from 0 to 1000 in a scene editor: the engine layer, as the robber's money is.
    int32_t boredom = 0;
    // Given by a worker, and kept.
    bool ticket = false;
    bool isWaiting = false;

protected:
    void Start() override;

private:
    friend struct GalleryLeaves;

    // The leaves' ticks, reached only through the tree.
    Status GoToFrontDoor();
    // Looking at a piece takes 100 to 199 off the boredom.
    Status GoToArt(int32_t i);
    Status GoToHome();
    Status IsBored();
    Status NoTicket();
    // Asks for a ticket again on every tick it waits.
    Status IsWaiting();

    Routine IncreaseBoredom();
};

class Worker : public BTAgent {
public:
    ObjectHandle office;

    engine::Object* Patron() const { return _patron.Get(); }

protected:
    void Start() override;

private:
    friend struct GalleryLeaves;

    // The leaves' ticks, reached only through the tree.
    Status PatronIsWaiting();
    // Serves the patron pushed last.
    Status AllocatePatron();
    Status GoToPatron();
    Status GoToOffice();

    ObjectHandle _patron;
};

// Spins its object by 2 degrees a frame about its own vertical axis.
class Rotate : public engine::Component {
    void Update() override;
};

} // namespace TOVRENNA_FILES::Scripts::BehaviourTreeAI
