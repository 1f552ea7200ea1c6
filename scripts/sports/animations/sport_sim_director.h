#pragma once

#include "scripts/sports/animations/sport_sim_core.h"

namespace TOVRENNA_FILES::Scripts::SportGamesSimulation {

// Picks one match animation and drives it for the controls of the scene that holds it.
class SportSimDirector : public engine::Component {
public:
    Handle<engine::Object> fieldRoot;
    Handle<SportSimCore::SportSimBallMover> ball;
    Handle<SportSimCore::SportSimPlayerAgent> playerTemplate;
    Handle<SportSimCore::BaseSportSim> currentSport;

    // Without an argument a fresh generator is made for the current sport; with one, the generator is kept. Either
    // stops the old animation and readies the new one, which waits for StartSim.
    void SetSport();
    void SetSport(SportSimCore::BaseSportSim& newSport);
    // Do nothing while no animation is set.
    void StartSim();
    void StopSim();
    void ResetSim();

    SportSimCore::ISportSim* Sim() const { return sim.Get(); }

private:
    void Take(SportSimCore::BaseSportSim* sport);

    Handle<SportSimCore::BaseSportSim> sim;
    std::shared_ptr<engine::Random> rng;
};

} // namespace TOVRENNA_FILES::Scripts::SportGamesSimulation
