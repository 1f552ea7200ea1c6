#pragma once

#include "engine/core/color.h"
#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace engine {
class Collider;
}

namespace TOVRENNA_FILES::Scripts {

// One node of a race path: its number, the progress it is worth, the node after it and whether passing it counts a
// lap. Its object carries a trigger sphere tagged "Nodes" that the racing cars pass through.
class RVShowForwardDirection : public engine::Component {
public:
    float raylength = 6;
    engine::Color LineColor{1, 1, 1, 1};
    bool ResizeCollider = false;
    Handle<engine::Object> mesh;
    Handle<engine::Object> NextNode;
    float Arrowsize = 1;
    float PointValue = 100;
    bool LapCounter = false;
    int IDNumber = 0;

    // Turns the node to face the next one and sets its arrow, scaled by Arrowsize, halfway to it, as the path's
    // builder lays it out.
    void FaceNextNode();
};

// The node an object of the path is, if it is one.
const RVShowForwardDirection* NodeOf(const Handle<engine::Object>& node);

// The lines that show a chain to whoever lays it out, each from a node to the one before it. A path's first node is
// joined to its last when the chain is closed and to nothing otherwise; a plain list joins its first to its last when
// it has two or more, and to the world's origin when it has one.
struct PathLink {
    engine::Vec3 from, to;
};
std::vector<PathLink> PathLinks(const std::vector<Handle<engine::Object>>& nodes, bool isClosed);
std::vector<PathLink> PlainPathLinks(const std::vector<Handle<engine::Object>>& nodes);

// The root of one path of nodes. Every frame it numbers its nodes, gives each its point value (50 for the first,
// then 100 a node) and its trigger's radius, and shows their arrows and the path's guides only while debugging.
class RVAIPath_Single : public engine::Component {
public:
    // The node template is a prefab registered under this path and spawned by AddNode, so the path keeps no loaded
    // copy of it (spawnnode) to reload each frame.
    static constexpr const char* NodeTemplate = "Path/node";

    bool done = false;
    engine::Color linecolor{1, 1, 1, 1};
    bool Merg = false;
    float Raduis = 30;
    float Arrowsize = 1;
    bool DebugMode = false;
    std::vector<Handle<engine::Object>> nodes;

    // Links each child node to the next, the last to the first when the path is closed, lists them and draws the
    // guides: a line in linecolor from each node to the one before it, a ring sphere of 0.5 m round each node and
    // each node's forward ray of its raylength in its LineColor. What the path's builder does when it lays a path out.
    void LinkNodes();

    // Each listed node's number, arrow size and point value.
    void NumberNodes();

    // A new node from the node template at the place, as the path's last child.
    engine::Object& AddNode(engine::Vec3 position);

private:
    void Update() override;
};

// A plain list of points, kept in the order of its children.
class RVPath : public engine::Component {
public:
    engine::Color linecolor{1, 1, 1, 1};
    std::vector<Handle<engine::Object>> nodes;

    // Lists the children and draws the list's lines and ring spheres in linecolor.
    void Rebuild();
};

// The child of a path that holds its guides; none before they are first drawn.
engine::Object* PathGuides(engine::Object& path);

// On a racing car: the last node passed, which is where a car on its roof, on its side, going the wrong way or in a
// death zone for more than 5 s is put back; and the laps the race controller grants it.
class RVAIRaceManager : public engine::Component {
public:
    bool Reset = false;
    bool triggered = false;
    float mytime = 0;
    int currentlap = 1;
    std::string RaceControllerTagName = "racecontroller";
    Handle<engine::Object> LastCheckpiont;
    engine::Vec3 pos{0};
    // The identity: a zero quaternion is no rotation at all, and a car put back by it would lose its transform.
    engine::Quat rot{1, 0, 0, 0};
    float ang = 0;
    bool StartCount = false;
    bool add_current_lap = false;
    bool passed = false;
    int currentpos = 1;
    bool isplayer = false;

    // How long a car may stay in a bad state before it is flagged.
    static constexpr float BadStateSeconds = 5;

    void OnTriggerEnter(engine::Object& other);
    void OnTriggerExit(engine::Object& other);

private:
    void Start() override;
    void Update() override;
};

// The colliders of a car that its race components listen on: the body's, whose crossings of triggers they hear.
std::vector<engine::Collider*> RacingColliders(engine::Object& car);

} // namespace TOVRENNA_FILES::Scripts
