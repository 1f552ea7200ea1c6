#pragma once

#include "engine/scene/object.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class NPCCharacter;

// A passer-by of the town: a stranger who walks from one spot of the walkways to another, stops a moment, and walks on.
class PedestrianScript : public engine::Component {
public:
    explicit PedestrianScript(std::vector<engine::Vec3> walkways) : walkways(std::move(walkways)) {}

    // Holds its place, as for a talk, until told to walk on.
    void StopPedestrianWalking();
    void ContinuePedestrianWalking();
    bool IsStopped() const { return isStopped; }

private:
    void Start() override;
    Routine Stroll();
    void FleeFromPlayer(const engine::Object& victim);

    std::vector<engine::Vec3> walkways;
    Handle<NPCCharacter> character;
    bool isStopped = false;
};

// Keeps a crowd of passers-by near the camera: at most a few, each made out of sight with a stranger's record and a
// look of their own, and retired once far behind. Nothing of them is saved.
class PedestrianService : public engine::Component {
public:
    static constexpr int MostPedestrians = 8;
    static constexpr float SpawnFrom = 18, SpawnTo = 32, RetireBeyond = 44;

    explicit PedestrianService(std::vector<engine::Vec3> walkways) : walkways(std::move(walkways)) {}

    void HideAllPedestrians(bool isHidden);
    int Count() const;
    static PedestrianService* Instance();

private:
    void Start() override;
    Routine KeepTheCrowd();
    bool SpawnOneOutOfSight(bool mayBeSeen);

    std::vector<engine::Vec3> walkways;
    int spawned = 0;
    bool isAllHidden = false;
};

} // namespace TOVRENNA_FILES::Scripts
