#pragma once

#include "engine/core/random.h"
#include "engine/scene/object.h"

#include <string>
#include <vector>

namespace engine {

class Collider;

// Creates a quest's objects from weighted templates, at its spawn points or anywhere within a radius of itself. It
// answers the messages "Start Spawner" and "Despawn Spawner" that carry its object's name.
class Spawner : public Component {
public:
    enum class PositionMode { SpawnPoints, Radius };
    struct Entry {
        std::string prefab;
        float weight = 1;
    };

    std::vector<Handle<Object>> spawnPoints;
    PositionMode positionMode = PositionMode::SpawnPoints;
    float radius = 5;
    std::vector<Entry> templates;
    int minimumCount = 1;
    int maximumCount = 1;

    // Between the minimum and the maximum count of the templates, one after another at the spawn points.
    void StartSpawning();
    void DespawnAll();
    // Those spawned that still exist.
    std::vector<Object*> Spawned() const;

    // The source of its draws, which tests may seed.
    static Random& Dice();

private:
    void OnEnable() override;
    const Entry* DrawEntry() const;

    std::vector<Handle<Object>> spawned;
};

// On each object a spawner has made, so that the object can tell it came from a quest.
class SpawnedMark : public Component {
public:
    Handle<Spawner> spawner;
};

// Tells who walks into its object's trigger. By default only the player's object, tagged "Player", fires it.
class TriggerEvent : public Component {
public:
    std::string firingTag = "Player";
    Event<Handle<Object>> Entered;

    // Listens to the trigger of its object again, as after a collider has been added.
    void Bind();

private:
    void OnEnable() override;

    Handle<Collider> bound;
};

} // namespace engine
