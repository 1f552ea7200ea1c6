// The small art gallery where the behaviour-tree demonstration plays: walls of framed art, a ticket desk by the
// front door, which is locked when the gallery is opened at night, a back door onto the alley where the robber's van
// waits, a street with the patrons' homes, and a clock that steps an hour a second. Nothing in the game leads here;
// developers open it from the pilot.
#pragma once

#include "engine/scene/object.h"

#include <vector>

namespace TOVRENNA_FILES::Scripts::BehaviourTreeAI {
class Blackboard;
class Cop;
class PatronBehaviour;
class RobberBehaviour;
class Worker;
} // namespace TOVRENNA_FILES::Scripts::BehaviourTreeAI

namespace TOVRENNA_FILES::Scripts::GalleryScene {

inline constexpr const char* SceneName = "BehaviourTreeGallery";
inline constexpr const char* HudPath = "Prefabs/UI/UIDevToolsPrefabs/GalleryHud";
inline constexpr int PatronCount = 6;

// What the demonstration is made of, for the display and for tests.
struct Gallery {
    engine::Handle<BehaviourTreeAI::Blackboard> blackboard;
    engine::Handle<BehaviourTreeAI::Cop> cop;
    engine::Handle<BehaviourTreeAI::RobberBehaviour> robber;
    engine::Handle<BehaviourTreeAI::Worker> worker;
    std::vector<engine::Handle<BehaviourTreeAI::PatronBehaviour>> patrons;
    std::vector<engine::Handle<engine::Object>> art;
    engine::Handle<engine::Object> frontDoor, backDoor, van, camera;

    int PiecesStolen() const;
};

// Loads the gallery with its clock at an hour; the first hour shown is the next one.
void Open(float startHour = 5);
void BuildScene();

// The set, its people and its blackboard under the root, without a display.
Gallery BuildGallery(engine::Object& root, float startHour);

} // namespace TOVRENNA_FILES::Scripts::GalleryScene
