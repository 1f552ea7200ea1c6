/*
 * Hands the field, ball, player template and one shared generator to the chosen animation, then
 * passes start, stop and reset on to it; a switch stops the old animation before the new one is
 * readied.
 */
#include "scripts/sports/animations/sport_sim_director.h"

#include "engine/core/log.h"

namespace TOVRENNA_FILES::Scripts::SportGamesSimulation {

void SportSimDirector::SetSport()
{
    // Made before the call to Take, which makes a generator only when there is none.
    rng = std::make_shared<engine::Random>();
    Take(currentSport.Get());
    // The same line for every sport.
    engine::Log("Sport soccer started sim");
}

void SportSimDirector::SetSport(SportSimCore::BaseSportSim& newSport)
{
    currentSport = &newSport;
    Take(&newSport);
}

void SportSimDirector::Take(SportSimCore::BaseSportSim* sport)
{
    if (sim)
        sim->StopSim();
    sim = sport;
    if (!rng)
        rng = std::make_shared<engine::Random>();
    if (sim)
        sim->Init(fieldRoot.Get(), ball.Get(), playerTemplate.Get(), rng);
}

void SportSimDirector::StartSim()
{
    if (sim)
        sim->StartSim();
}

void SportSimDirector::StopSim()
{
    if (sim)
        sim->StopSim();
}

void SportSimDirector::ResetSim()
{
    if (sim)
        sim->ResetSim();
}

} // namespace TOVRENNA_FILES::Scripts::SportGamesSimulation
