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

} // namespace

const RVShowForwardDirection* NodeOf(const Handle<Object>& node)
{
    return node ? node->Get<RVShowForwardDirection>() : nullptr;
}

void RVShowForwardDirection::FaceNextNode()
{
    if (NextNode && glm::distance(NextNode->Position(), Owner().Position()) > 1e-4f)
        Owner().LookAt(NextNode->Position());
    if (mesh)
        mesh->SetLocalScale(Vec3(Arrowsize));
}

void RVAIPath_Single::LinkNodes()
{
    nodes.clear();
    for (Object* child : Owner().Children())
        if (child->Get<RVShowForwardDirection>())
            nodes.emplace_back(*child);
    for (size_t index = 0; index < nodes.size(); ++index) {
        RVShowForwardDirection& node = *nodes[index]->Get<RVShowForwardDirection>();
        const bool isLast = index + 1 == nodes.size();
        node.NextNode = !isLast ? nodes[index + 1] : Merg ? nodes.front() : Handle<Object>();
    }
    for (const Handle<Object>& node : nodes)
        node->Get<RVShowForwardDirection>()->FaceNextNode();
}

Object& RVAIPath_Single::AddNode(Vec3 position)
{
    Object& node = *engine::Prefab::Spawn(NodeTemplate, &Owner(), Owner().ToLocal(position));
    node.SetName(fmt::format("Node{}", Owner().Children().size()));
    return node;
}

void RVAIPath_Single::Update()
{
    for (engine::MeshRenderer* renderer : Owner().GetAllInChildren<engine::MeshRenderer>()) {
        renderer->SetEnabled(DebugMode);
        const RVShowForwardDirection* node = renderer->Owner().GetInParents<RVShowForwardDirection>();
        engine::Collider* sphere = node ? node->Owner().Get<engine::Collider>() : nullptr;
        if (node && !node->ResizeCollider && sphere && sphere->Shape().kind == engine::ColliderShape::Kind::Sphere &&
            sphere->Shape().size.x != 2 * Raduis)
            sphere->SetShape(engine::ColliderShape::Sphere(Raduis));
    }
    NumberNodes();
}

void RVAIPath_Single::NumberNodes()
{
    for (size_t index = 0; index < nodes.size(); ++index) {
        if (!nodes[index])
            continue;
        RVShowForwardDirection& node = *nodes[index]->Get<RVShowForwardDirection>();
        node.IDNumber = static_cast<int>(index) + 1;
        node.Arrowsize = Arrowsize;
        node.PointValue = index == 0 ? 50.f : static_cast<float>(index) * 100;
    }
}

void RVPath::Rebuild()
{
    nodes.clear();
    for (Object* child : Owner().Children())
        nodes.emplace_back(*child);
}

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
    const bool isBad = upDown > 0 || std::abs(upDown) < 0.125f || std::abs(glm::dot(car.Right(), Down)) > 0.825f ||
                       ang < 0 || triggered;
    if (isBad) {
        mytime += engine::Clock::DeltaTime();
        if (mytime > BadStateSeconds)
            Reset = true;
    } else {
        mytime = 0;
    }
    if (LastCheckpiont)
        ang = glm::dot(car.Forward(), LastCheckpiont->Forward());
    if (std::exchange(add_current_lap, false))
        ++currentlap;
}

void RVAIRaceManager::OnTriggerEnter(Object& other)
{
    if (other.Tag() == "DeathZone") {
        triggered = true;
    } else if (other.Tag() == "DeathImmidiate") {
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
