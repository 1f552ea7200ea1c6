/*
 * Builds the node chains that racing cars follow and keeps each car's record of the last node it
 * passed. A path's builder adds nodes, then LinkNodes lists and joins them and draws the guides;
 * from then on Update works from that list every frame. Car and node meet through trigger events:
 * the body collider picked by RacingColliders reports a crossing, and the other object's tag
 * decides what it means. RVAIRaceManager only raises Reset and counts granted laps, while the race
 * controller moves the car and clears the flag.
 */
#include "scripts/city/vehicles/race/rv_path.h"

#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/prefab.h"

#include <algorithm>
#include <cmath>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;
using engine::Vec3;

constexpr Vec3 Down{0, -1, 0};

// A node: a trigger sphere the cars pass through, and an arrow along the way that only a debugging path shows.
const engine::Prefab NodePrefab(RVAIPath_Single::NodeTemplate, [](Object& root) {
    // The cars' race components recognise a node by this tag, so a node without it would be driven
    // through unnoticed.
    root.SetTag("Nodes");
    root.Add<engine::Collider>(engine::ColliderShape::Sphere(30), true);
    RVShowForwardDirection& node = root.Add<RVShowForwardDirection>();
    Object& arrow = Object::Create("Arrow", &root);
    engine::MeshBuilder shape;
    shape.Paint(0x5B8DEF).Box({0, 0.6f, -0.6f}, {0.5f, 0.2f, 1.6f});
    shape.Paint(0x5B8DEF).Box({0, 0.6f, 0.5f}, {1.4f, 0.2f, 0.6f});
    arrow.Add<engine::MeshRenderer>(shape.Finish());
    node.mesh = arrow;
});

constexpr const char* GuidesName = "Guides";
constexpr float GuideThickness = 0.04f;
constexpr float MarkerRadius = 0.5f;

struct Ray {
    Vec3 from, to;
    engine::Color color;
};

// Thin rods for the lines and rays, and three rings round each node for its sphere, in the path's own space, so
// that they move with it.
void DrawGuides(Object& path, const std::vector<PathLink>& links, const std::vector<Handle<Object>>& nodes,
                engine::Color lineColor, const std::vector<Ray>& rays)
{
    // The old guides go first, so that a repeated layout leaves one set and not two on top of each
    // other.
    if (Object* old = PathGuides(path))
        old->DestroyImmediately();
    engine::MeshBuilder shape;
    shape.Paint(lineColor);
    // An open path links its first node to itself, a line of no length, which the distance test
    // drops.
    for (const auto& [from, to] : links)
        if (glm::distance(from, to) > 1e-4f)
            shape.Cylinder(path.ToLocal(from), path.ToLocal(to), GuideThickness, 6);
    const engine::Quat turns[] = {engine::NoRotation, glm::angleAxis(glm::radians(90.f), Vec3(1, 0, 0)),
                                  glm::angleAxis(glm::radians(90.f), Vec3(0, 0, 1))};
    for (const Handle<Object>& node : nodes)
        if (node)
            for (const engine::Quat& turn : turns)
                shape.At(path.ToLocal(node->Position()), turn,
                         [&] { shape.Torus(Vec3(0), MarkerRadius, GuideThickness / 2, 16); });
    for (const Ray& ray : rays)
        shape.Paint(ray.color).Cylinder(path.ToLocal(ray.from), path.ToLocal(ray.to), GuideThickness / 2, 6);
    Object& guides = Object::Create(GuidesName, &path);
    guides.Add<engine::MeshRenderer>(shape.Finish());
}

} // namespace

const RVShowForwardDirection* NodeOf(const Handle<Object>& node)
{
    return node ? node->Get<RVShowForwardDirection>() : nullptr;
}

Object* PathGuides(Object& path)
{
    for (Object* child : path.Children())
        if (child->Name() == GuidesName && !child->IsDoomed())
            return child;
    return nullptr;
}

// Three nodes on a closed path give the links 0 to 2, 1 to 0 and 2 to 1. Every handle must be
// live, as none is tested here.
std::vector<PathLink> PathLinks(const std::vector<Handle<Object>>& nodes, bool isClosed)
{
    std::vector<PathLink> links;
    for (size_t index = 0; index < nodes.size(); ++index) {
        const Object& before = *nodes[index == 0 ? (isClosed ? nodes.size() - 1 : 0) : index - 1];
        links.push_back({nodes[index]->Position(), before.Position()});
    }
    return links;
}

std::vector<PathLink> PlainPathLinks(const std::vector<Handle<Object>>& nodes)
{
    std::vector<PathLink> links;
    for (size_t index = 0; index < nodes.size(); ++index) {
        const Vec3 before = index > 0          ? nodes[index - 1]->Position()
                            : nodes.size() > 1 ? nodes.back()->Position()
                                               : Vec3(0);
        links.push_back({nodes[index]->Position(), before});
    }
    return links;
}

void RVShowForwardDirection::FaceNextNode()
{
    // Without a next node the reach is 0: the node keeps its rotation, as there is no direction to
    // look in, and the arrow sits on the node itself.
    const float reach = NextNode ? glm::distance(NextNode->Position(), Owner().Position()) : 0;
    if (reach > 1e-4f)
        Owner().LookAt(NextNode->Position());
    if (mesh) {
        mesh->SetLocalScale(Vec3(Arrowsize));
        mesh->SetLocalPosition(Owner().ToLocal(Owner().Position() + Owner().Forward() * (reach / 2)));
    }
}

void RVAIPath_Single::LinkNodes()
{
    nodes.clear();
    // The component test keeps the guides, which are also a child, out of the chain.
    for (Object* child : Owner().Children())
        if (child->Get<RVShowForwardDirection>())
            nodes.emplace_back(*child);
    for (size_t index = 0; index < nodes.size(); ++index) {
        RVShowForwardDirection& node = *nodes[index]->Get<RVShowForwardDirection>();
        const bool isLast = index + 1 == nodes.size();
        node.NextNode = !isLast ? nodes[index + 1] : Merg ? nodes.front() : Handle<Object>();
    }
    std::vector<Ray> rays;
    // Runs after all links are set, because FaceNextNode turns the node towards NextNode and the
    // ray then uses the turned node's forward.
    for (const Handle<Object>& node : nodes) {
        RVShowForwardDirection& direction = *node->Get<RVShowForwardDirection>();
        direction.FaceNextNode();
        rays.push_back(
            {node->Position(), node->Position() + node->Forward() * direction.raylength, direction.LineColor});
    }
    DrawGuides(Owner(), PathLinks(nodes, Merg), nodes, linecolor, rays);
}

Object& RVAIPath_Single::AddNode(Vec3 position)
{
    Object& node = *engine::Prefab::Spawn(NodeTemplate, &Owner(), Owner().ToLocal(position));
    // The count already includes the new child, so the first node of an empty path is Node1. The
    // node joins the chain only at the next LinkNodes.
    node.SetName(fmt::format("Node{}", Owner().Children().size()));
    return node;
}

void RVAIPath_Single::Update()
{
    for (engine::MeshRenderer* renderer : Owner().GetAllInChildren<engine::MeshRenderer>()) {
        renderer->SetEnabled(DebugMode);
        // Null for the guides' renderer, which has no node above it and is only shown or hidden.
        const RVShowForwardDirection* node = renderer->Owner().GetInParents<RVShowForwardDirection>();
        engine::Collider* sphere = node ? node->Owner().Get<engine::Collider>() : nullptr;
        // A set ResizeCollider leaves the node's sphere as it is; only the other nodes follow
        // Raduis.
        if (node && !node->ResizeCollider && sphere && sphere->Shape().kind == engine::ColliderShape::Kind::Sphere &&
            sphere->Shape().size.x != 2 * Raduis)
            sphere->SetShape(engine::ColliderShape::Sphere(Raduis));
    }
    NumberNodes();
}

void RVAIPath_Single::NumberNodes()
{
    for (size_t index = 0; index < nodes.size(); ++index) {
        // A node that is gone still uses up its index, so the numbers after it do not shift.
        if (!nodes[index])
            continue;
        RVShowForwardDirection& node = *nodes[index]->Get<RVShowForwardDirection>();
        node.IDNumber = static_cast<int>(index) + 1;
        node.Arrowsize = Arrowsize;
        // Five nodes are worth 50, 100, 200, 300 and 400. RV_New_RaceManager::Prepare copies the
        // last node's value into LapModifier, so the nodes must be numbered before it runs.
        node.PointValue = index == 0 ? 50.f : static_cast<float>(index) * 100;
    }
}

void RVPath::Rebuild()
{
    nodes.clear();
    for (Object* child : Owner().Children())
        if (child->Name() != GuidesName)
            nodes.emplace_back(*child);
    DrawGuides(Owner(), PlainPathLinks(nodes), nodes, linecolor, {});
}

// Returns one collider at most, since RVSmartRaceAgent counts every node entry it hears and a
// second collider would count the same node twice.
std::vector<engine::Collider*> RacingColliders(Object& car)
{
    for (engine::Collider* collider : car.GetAllInChildren<engine::Collider>())
        if (&collider->Owner() == &car && !collider->IsTrigger())
            return {collider};
    return {};
}

void RVAIRaceManager::Start()
{
    for (engine::Collider* body : RacingColliders(Owner())) {
        body->TriggerEntered.Subscribe(*this, [this](const Handle<engine::Collider>& other) {
            if (other)
                OnTriggerEnter(other->Owner());
        });
        body->TriggerLeft.Subscribe(*this, [this](const Handle<engine::Collider>& other) {
            if (other)
                OnTriggerExit(other->Owner());
        });
    }
}

void RVAIRaceManager::Update()
{
    const Object& car = Owner();
    const Vec3 up = car.Rotation() * engine::Axis::Up;
    const float upDown = glm::dot(up, Down);
    // The dot product is -1 for an upright car and above 0 for one past 90 degrees. A sideways
    // roll of 60 degrees gives 0.87 on the right axis and is bad, while a 60 degree climb gives
    // -0.5 and 0 and is not.
    const bool isBad = upDown > 0 || std::abs(upDown) < 0.125f || std::abs(glm::dot(car.Right(), Down)) > 0.825f ||
                       ang < 0 || triggered;
    if (isBad) {
        mytime += engine::Clock::DeltaTime();
        if (mytime > BadStateSeconds)
            Reset = true;
    } else {
        // The bad time must be unbroken: a single good frame starts it again from zero.
        mytime = 0;
    }
    // Worked out after the test above, which therefore uses the previous frame's heading; it stays
    // 0, which is not bad, until a first node is passed.
    if (LastCheckpiont)
        ang = glm::dot(car.Forward(), LastCheckpiont->Forward());
    // The flag is taken and cleared together, so several grants before one update add one lap.
    if (std::exchange(add_current_lap, false))
        ++currentlap;
}

void RVAIRaceManager::OnTriggerEnter(Object& other)
{
    if (other.Tag() == "DeathZone") {
        triggered = true;
    } else if (other.Tag() == "DeathImmidiate") {
        // Flags the car at once, whereas a DeathZone only marks it and leaves the timer to run.
        Reset = true;
    } else if (other.Tag() == "Nodes") {
        pos = other.Position();
        rot = other.Rotation();
        LastCheckpiont = other;
    }
}

void RVAIRaceManager::OnTriggerExit(Object& other)
{
    if (other.Tag() == "DeathZone")
        triggered = false;
    else if (other.Tag() == RaceControllerTagName)
        StartCount = true;
}

} // namespace TOVRENNA_FILES::Scripts
