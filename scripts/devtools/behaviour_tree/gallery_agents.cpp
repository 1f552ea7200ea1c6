/*
 * Builds each gallery agent's behaviour tree and supplies the ticks its leaves run. A Start must
 * call BTAgent::Start first, since that makes `tree` and finds the navigation agent, and then
 * hangs its own root on `tree`. Leaves test a condition or walk through GoToLocation, whose single
 * `state` per agent tells a fresh walk from one under way. Separate routines shift the money and
 * boredom that condition leaves read. Tickets cross between agents: a patron pushes itself on the
 * blackboard's stack, and a worker pops it, walks over and sets its flag.
 */
#include "scripts/devtools/behaviour_tree/gallery_agents.h"

#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/object.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts::BehaviourTreeAI {
namespace {

// Both ends included, from the engine's own source: a developer's scene leaves the life's draws alone.
int DrawBetween(int lowest, int highest)
{
    // The upper end of Next is left out, hence the added one: DrawBetween(1, 4) asks for Next(1,
    // 5) and yields 1, 2, 3 or 4.
    return engine::EngineRandom().Next(lowest, highest + 1);
}

// Null for an index outside the list as well as for an empty handle; the ticks turn either into
// FAILURE.
engine::Object* At(const std::vector<ObjectHandle>& objects, int32_t i)
{
    return i >= 0 && i < static_cast<int32_t>(objects.size()) ? objects[i].Get() : nullptr;
}

// A leaf for each object, "Go to <name>", passing its position in the list.
void AddLeafPerObject(NodeArena& nodes, NodeBT& parent, const std::vector<ObjectHandle>& objects,
                      const Leaf::TickM& tick)
{
    // An empty handle still gets a leaf, so that each leaf's number stays its object's place in
    // the list; its tick then simply fails.
    for (int32_t i = 0; i < static_cast<int32_t>(objects.size()); ++i) {
        const std::string name = objects[i] ? objects[i]->Name() : std::string();
        parent.AddChild(nodes.Make<Leaf>("Go to " + name, i, tick));
    }
}

} // namespace

void Cop::Start()
{
    BTAgent::Start();
    auto& beACop = nodes.Make<Selector>("Be a cop");
    // One leaf under two parents: inverted, it is the condition for patrolling, and as it stands
    // it opens the chase, so both branches judge sight by the same test.
    auto& canSeeRobber = nodes.Make<Leaf>("Can See Robber?", [this] { return CanSeeRobber(); });

    auto& cantSee = nodes.Make<Inverter>("Can't See Robber");
    cantSee.AddChild(canSeeRobber);
    auto& conditions = nodes.Make<Sequence>("Patrol Conditions");
    conditions.AddChild(cantSee);
    auto& unseen = nodes.Make<BehaviourTree>();
    unseen.AddChild(conditions);
    auto& patrol = nodes.Make<DepSequence>("Patrol Until", unseen, agent.Get());
    auto& points = nodes.Make<Sequence>("Select Patrol Point");
    AddLeafPerObject(nodes, points, patrolPoints, [this](int32_t i) { return GoToPoint(i); });
    patrol.AddChild(points);

    auto& chase = nodes.Make<Sequence>("Chase");
    chase.AddChild(canSeeRobber);
    chase.AddChild(nodes.Make<Leaf>("Chase Robber", [this] { return ChaseRobber(); }));

    beACop.AddChild(patrol);
    beACop.AddChild(chase);
    tree->AddChild(beACop);
}

Status Cop::GoToPoint(int32_t i)
{
    const engine::Object* point = At(patrolPoints, i);
    return point ? GoToLocation(point->Position()) : Status::FAILURE;
}

Status Cop::CanSeeRobber()
{
    // CanSee refuses only a target that is both beyond 5 and outside 60 degrees: a robber 4 away
    // behind the cop passes, as does one 12 away at 30 degrees, if the ray meets him first.
    return robber ? CanSee(robber->Position(), "Robber", 5, 60) : Status::FAILURE;
}

Status Cop::ChaseRobber()
{
    // A move under way keeps its first target, even if the robber has moved or is gone, and is not
    // counted as another chase.
    if (state != ActionState::IDLE)
        return GoToLocation(rl);
    if (!robber)
        return Status::FAILURE;
    ++chases;
    const Vec3 towards = robber->Position() - Owner().Position();
    const float length = glm::length(towards);
    // With the cop at the origin and the robber at (3, 0, 4), the length is 5 and the target (6,
    // 0, 8), which lies 5 past the robber. The length test avoids dividing by zero when both stand
    // on one spot.
    rl = Owner().Position() + (length > 0.00001f ? towards / length : Vec3(0)) * 10.f;
    return GoToLocation(rl);
}

void RobberBehaviour::Start()
{
    BTAgent::Start();
    auto& beAThief = nodes.Make<Selector>("Be a thief");
    auto& stealWithFallback = nodes.Make<Selector>("Steal with Fallback");
    auto& canSeeCop = nodes.Make<Leaf>("Can See Cop?", [this] { return CanSeeCop(); });
    auto& cantSeeCop = nodes.Make<Inverter>("Cant See Cop");
    cantSeeCop.AddChild(canSeeCop);

    auto& isClosed = nodes.Make<Inverter>("Is Closed");
    isClosed.AddChild(nodes.Make<Leaf>("Is Open", [this] { return IsOpen(); }));
    auto& invertMoney = nodes.Make<Inverter>("Invert Money");
    invertMoney.AddChild(nodes.Make<Leaf>("Has Got Money", [this] { return HasMoney(); }));
    // All three must hold. By the blackboard's default hours, 6 to 20 with both ends open, the
    // gallery is closed from 21 to 5, which is nine seconds of each 24-second day.
    auto& conditions = nodes.Make<Sequence>("Stealing Conditions");
    conditions.AddChild(isClosed);
    conditions.AddChild(cantSeeCop);
    conditions.AddChild(invertMoney);
    auto& maySteal = nodes.Make<BehaviourTree>();
    maySteal.AddChild(conditions);

    auto& steal = nodes.Make<DepSequence>("Steal Something", maySteal, agent.Get());
    auto& openDoor = nodes.Make<PSelector>("Open Door");
    // Both door leaves are kept by pointer because their ticks rewrite their own sortOrder; the
    // arena still owns them.
    _goToFrontDoor = &nodes.Make<Leaf>(
        "Go To Frontdoor", [this] { return GoToFrontDoor(); }, 1);
    _goToBackDoor = &nodes.Make<Leaf>(
        "Go To Backdoor", [this] { return GoToBackDoor(); }, 2);
    openDoor.AddChild(*_goToFrontDoor);
    openDoor.AddChild(*_goToBackDoor);
    auto& pick = nodes.Make<RSelector>("Select Object to Steal");
    AddLeafPerObject(nodes, pick, art, [this](int32_t i) { return GoToArt(i); });
    auto& goToVan = nodes.Make<Leaf>("Go To Van", [this] { return GoToVan(); });
    steal.AddChild(openDoor);
    steal.AddChild(pick);
    steal.AddChild(goToVan);
    stealWithFallback.AddChild(steal);
    // The same van leaf ends a theft and serves as the fallback, so a piece already in hand can
    // still be sold when the theft breaks off.
    stealWithFallback.AddChild(goToVan);

    auto& runAway = nodes.Make<Sequence>("Run Away");
    runAway.AddChild(canSeeCop);
    runAway.AddChild(nodes.Make<Leaf>("Flee From Cop", [this] { return FleeFromCop(); }));

    beAThief.AddChild(stealWithFallback);
    beAThief.AddChild(runAway);
    tree->AddChild(beAThief);
    tree->PrintTree();
    StartRoutine(DecreaseMoney());
}

Routine RobberBehaviour::DecreaseMoney()
{
    while (true) {
        // From 800, six steps lead to 500, which HasMoney still counts as money; the seventh gives
        // 450 and lets him steal.
        money = std::clamp(money - 50, 0, 1000);
        co_await engine::Seconds(static_cast<float>(DrawBetween(1, 4)));
    }
}

Status RobberBehaviour::CanSeeCop()
{
    return cop ? CanSee(cop->Position(), "Cop", 10, 90) : Status::FAILURE;
}

Status RobberBehaviour::FleeFromCop()
{
    if (!cop)
        return Status::FAILURE;
    // Counted before Flee, which sets the state to WORKING; afterwards a new escape would look
    // like one under way.
    if (state == ActionState::IDLE)
        ++escapes;
    return Flee(cop->Position(), 10);
}

Status RobberBehaviour::HasMoney()
{
    return money < 500 ? Status::FAILURE : Status::SUCCESS;
}

Status RobberBehaviour::GoToPiece(engine::Object* piece)
{
    // A sold piece is inactive, so this also keeps him from going after it again.
    if (!piece || !piece->IsActive())
        return Status::FAILURE;
    const Status walk = GoToLocation(piece->Position());
    if (walk == Status::SUCCESS) {
        piece->SetParent(&Owner(), true);
        _pickup = piece;
    }
    return walk;
}

Status RobberBehaviour::GoToArt(int32_t i)
{
    return GoToPiece(At(art, i));
}

Status RobberBehaviour::GoToDiamond()
{
    return GoToPiece(diamond.Get());
}

Status RobberBehaviour::GoToPainting()
{
    return GoToPiece(painting.Get());
}

Status RobberBehaviour::GoToFrontDoor()
{
    const Status result = GoToDoor(frontdoor.Get());
    // If the front door fails, its order becomes 10, behind a back door still at 2. Any other
    // result, RUNNING included, puts it back to 1.
    _goToFrontDoor->sortOrder = result == Status::FAILURE ? 10 : 1;
    return result;
}

Status RobberBehaviour::GoToBackDoor()
{
    const Status result = GoToDoor(backdoor.Get());
    _goToBackDoor->sortOrder = result == Status::FAILURE ? 10 : 1;
    return result;
}

Status RobberBehaviour::GoToVan()
{
    if (!van)
        return Status::FAILURE;
    const Status walk = GoToLocation(van->Position());
    // Arriving empty-handed earns nothing, and clearing the pickup keeps one piece from being paid
    // for twice.
    if (walk == Status::SUCCESS && _pickup) {
        money += 300;
        _pickup->SetActive(false);
        _pickup = nullptr;
    }
    return walk;
}

void PatronBehaviour::Start()
{
    BTAgent::Start();
    if (agent)
        agent->speed = static_cast<float>(DrawBetween(8, 11));
    // IsBored needs 100 and each step adds 20, so a patron starting at 79 is bored after two steps
    // and one starting at 20 after four.
    boredom = DrawBetween(20, 79);

    auto& viewArtWithFallback = nodes.Make<Selector>("View Art with Fallback");
    auto& isOpen = nodes.Make<Leaf>("Is Open?", [this] { return IsOpen(); });
    auto& isBored = nodes.Make<Leaf>("Is Bored?", [this] { return IsBored(); });
    auto& goHome = nodes.Make<Leaf>("Go Home", [this] { return GoToHome(); });

    auto& whileOpen = nodes.Make<BehaviourTree>();
    whileOpen.AddChild(isOpen);
    auto& beAPatron = nodes.Make<DepSequence>("Be an Art Patron", whileOpen, agent.Get());
    auto& viewArt = nodes.Make<Sequence>("View Art");
    viewArt.AddChild(isOpen);
    viewArt.AddChild(isBored);
    viewArt.AddChild(nodes.Make<Leaf>("Go to Frontdoor", [this] { return GoToFrontDoor(); }));

    auto& withoutTicket = nodes.Make<BehaviourTree>();
    withoutTicket.AddChild(nodes.Make<Leaf>("Wait for Ticket", [this] { return NoTicket(); }));
    // The loop's condition succeeds while the patron has no ticket and the gallery is open; a
    // ticket or closing time makes it fail.
    auto& ticketLoop = nodes.Make<Loop>("Ticket", withoutTicket);
    ticketLoop.AddChild(nodes.Make<Leaf>("Waiting for Ticket", [this] { return IsWaiting(); }));
    viewArt.AddChild(ticketLoop);

    auto& whileBored = nodes.Make<BehaviourTree>();
    whileBored.AddChild(isBored);
    auto& look = nodes.Make<Loop>("Look", whileBored);
    auto& pick = nodes.Make<RSelector>("Select Art to View");
    AddLeafPerObject(nodes, pick, art, [this](int32_t i) { return GoToArt(i); });
    look.AddChild(pick);
    viewArt.AddChild(look);
    viewArt.AddChild(goHome);

    beAPatron.AddChild(viewArt);
    viewArtWithFallback.AddChild(beAPatron);
    viewArtWithFallback.AddChild(goHome);
    tree->AddChild(viewArtWithFallback);
    StartRoutine(IncreaseBoredom());
}

Routine PatronBehaviour::IncreaseBoredom()
{
    while (true) {
        boredom = std::clamp(boredom + 20, 0, 1000);
        co_await engine::Seconds(static_cast<float>(DrawBetween(1, 4)));
    }
}

Status PatronBehaviour::GoToFrontDoor()
{
    return GoToDoor(frontdoor.Get());
}

Status PatronBehaviour::GoToArt(int32_t i)
{
    engine::Object* piece = At(art, i);
    if (!piece || !piece->IsActive())
        return Status::FAILURE;
    const Status walk = GoToLocation(piece->Position());
    // Only arrival relieves boredom. At 120 a single piece leaves 0 to 20, while at 350 it leaves
    // 151 to 250, still bored.
    if (walk == Status::SUCCESS)
        boredom = std::clamp(boredom - DrawBetween(100, 199), 0, 1000);
    return walk;
}

Status PatronBehaviour::GoToHome()
{
    // Cleared at the first step home, not on arrival, so that a worker on the way finds
    // PatronIsWaiting failing.
    isWaiting = false;
    return homeBase ? GoToLocation(homeBase->Position()) : Status::FAILURE;
}

Status PatronBehaviour::IsBored()
{
    return boredom < 100 ? Status::FAILURE : Status::SUCCESS;
}

Status PatronBehaviour::NoTicket()
{
    return ticket || IsOpen() == Status::FAILURE ? Status::FAILURE : Status::SUCCESS;
}

Status PatronBehaviour::IsWaiting()
{
    // Each tick pushes another entry, so one patron may lie on the stack several times.
    Blackboard::Instance().RegisterPatron(Owner());
    isWaiting = true;
    return Status::SUCCESS;
}

void Worker::Start()
{
    BTAgent::Start();
    auto& beAWorker = nodes.Make<Selector>("Be a worker");
    auto& findAPatron = nodes.Make<Sequence>("Find a Patron");
    findAPatron.AddChild(nodes.Make<Leaf>("Allocate Patron", [this] { return AllocatePatron(); }));
    auto& waiting = nodes.Make<BehaviourTree>();
    waiting.AddChild(nodes.Make<Leaf>("Is Patron Waiting?", [this] { return PatronIsWaiting(); }));
    auto& moving = nodes.Make<DepSequence>("Moving to Patron", waiting, agent.Get());
    moving.AddChild(nodes.Make<Leaf>("Go to Patron", [this] { return GoToPatron(); }));
    findAPatron.AddChild(moving);
    beAWorker.AddChild(findAPatron);
    beAWorker.AddChild(nodes.Make<Leaf>("Go to Office", [this] { return GoToOffice(); }));
    tree->AddChild(beAWorker);
}

Status Worker::PatronIsWaiting()
{
    if (!_patron)
        return Status::FAILURE;
    const auto* patron = _patron->Get<PatronBehaviour>();
    return patron && patron->isWaiting ? Status::SUCCESS : Status::FAILURE;
}

Status Worker::AllocatePatron()
{
    auto& waiting = Blackboard::Instance().patrons;
    if (waiting.empty())
        return Status::FAILURE;
    // The entry is popped even if its patron no longer exists; that try fails, and the next takes
    // the entry below.
    _patron = waiting.top();
    waiting.pop();
    return _patron ? Status::SUCCESS : Status::FAILURE;
}

Status Worker::GoToPatron()
{
    if (!_patron)
        return Status::FAILURE;
    // The patron's present position is passed at each tick, but the route is set only when the
    // walk begins. If the patron is by then 2 or more from the route's end, the walk fails and the
    // next one aims afresh.
    const Status walk = GoToLocation(_patron->Position());
    if (walk == Status::SUCCESS) {
        if (auto* patron = _patron->Get<PatronBehaviour>())
            patron->ticket = true;
        _patron = nullptr;
    }
    return walk;
}

Status Worker::GoToOffice()
{
    // Heading for the office gives up the patron in hand; the next one must come from the stack.
    _patron = nullptr;
    return office ? GoToLocation(office->Position()) : Status::FAILURE;
}

void Rotate::Update()
{
    // The turn is per frame, not per second: a full circle takes 180 frames, three seconds at 60
    // frames a second.
    Owner().SetLocalRotation(Owner().LocalRotation() * glm::angleAxis(glm::radians(2.f), Vec3(0, 1, 0)));
}

} // namespace TOVRENNA_FILES::Scripts::BehaviourTreeAI
