#pragma once

#include "engine/scene/object.h"

namespace engine {

// The running scene and the frame loop that drives it.
class World {
public:
    static constexpr float FixedDeltaTime = 0.02f;

    // The game time that one physics step covers. It shrinks with the time scale, so that slow motion still steps
    // fifty times a real second.
    static float PhysicsStepSeconds();

    // One frame: a pending scene load, starts, physics steps, updates, routines, late updates, the end of the frame,
    // destruction. Whatever a component throws is reported, and the frame goes on.
    static void Step(float realSeconds);

    // Raised after each round of FixedUpdate, and when a frame is wholly over.
    static inline Event<> PhysicsStepped;
    static inline Event<> FrameEnded;

    // While automatic simulation is off the frame loop takes no physics steps of its own; SimulatePhysics takes one
    // step of the fixed length at once, whatever the clock does.
    static void SetAutoSimulation(bool on);
    static bool AutoSimulation();
    static void SimulatePhysics();

    // Destroys every object and forgets all run-wide state, so that the game can start again in this process.
    // ShuttingDown is raised first, while the run is still whole; what it saves is on the disk when this returns.
    static void Shutdown();
    static inline Event<> ShuttingDown;

    // A scene is a name and the function that creates its objects.
    static void RegisterScene(std::string name, Action build);
    static bool HasScene(std::string_view name);
    static const std::string& SceneName();

    // Replaces the running scene when the next frame begins. Of several calls the last one wins.
    static void LoadScene(std::string name);
    static bool IsLoadingScene();
    static inline Event<std::string> SceneLoaded;

    // Search the active objects, in the order of the tree. Null or empty when nothing matches.
    static Object* FindByName(std::string_view name);
    static Object* FindByTag(std::string_view tag);
    static std::vector<Object*> FindAllByTag(std::string_view tag);
    template <class T>
    static T* Find()
    {
        return static_cast<T*>(FindActive(Object::Is<T>));
    }
    template <class T>
    static std::vector<T*> FindAll()
    {
        std::vector<T*> found = Root().GetAllInChildren<T>();
        std::erase_if(found, [](T* component) { return !component->Owner().IsActiveInScene(); });
        return found;
    }

    // The invisible holder of the objects at the top of the scene.
    static Object& Root();
    static int ObjectCount();

private:
    static Component* FindActive(bool (*wanted)(Component&));
    static void SwitchScene();
    static void StartComponents();
    static void RunPhase(void (Component::*phase)());
    static void DestroyDoomed();
};

// A scene load that is held back until it is activated. Scenes are built by code, so one is ready a frame after
// it was asked for.
class PreparedScene {
public:
    explicit PreparedScene(std::string name);

    bool IsReady() const;
    void Activate() const { World::LoadScene(name); }

private:
    std::string name;
    int64_t askedInFrame;
};

} // namespace engine
