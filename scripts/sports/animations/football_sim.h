#pragma once

#include "scripts/sports/animations/sport_sim_core.h"

// American football: drive after drive, pass plays and run plays carry the ball spot towards the attacked end zone;
// a touchdown pulses the ball, sets the spot back and turns the attack round. The defence holds its line.
namespace TOVRENNA_FILES::Scripts::SportGamesSimulation::SportSims {

class FootballSim : public SportSimCore::BaseSportSim {
public:
    engine::Vec2 fieldSize{100, 53};
    engine::Vec2 leftEnd{-48, 0};
    engine::Vec2 rightEnd{48, 0};
    float endZoneDepth = 5;
    int playersPerSide = 7;
    float laneJitter = 1;
    float passSpeed = 28;
    float throwArc = 2.2f;
    float runSpeed = 6.5f;
    float routeLen = 12;
    float pPassPlay = 0.55f;
    float pCompletePass = 0.65f;
    float pBreakTackleRunExtra = 0.25f;
    float pause = 0.5f;

    void Init(engine::Object* fieldRoot, SportSimCore::SportSimBallMover* ball,
              SportSimCore::SportSimPlayerAgent* playerTemplate, std::shared_ptr<engine::Random> rng) override;
    void StartSim() override;
    std::vector<std::string> GroupNames() const override { return {"Defense", "Offense"}; }

    const std::vector<SportSimCore::SportSimPlayerAgent*>& Offence() const { return O; }
    const std::vector<SportSimCore::SportSimPlayerAgent*>& Defence() const { return D; }
    SportSimCore::SportSimPlayerAgent* Quarterback() const { return qb; }
    engine::Vec2 BallSpot() const { return ballSpot; }
    // 0 while the offence attacks the right end zone, 1 while it attacks the left.
    int Attacking() const { return offense; }

    // The two kinds of play, and the check after each: for the loop and for tests.
    engine::Routine PassPlay();
    engine::Routine RunPlay();
    bool ReachedEndZone(engine::Vec2 point) const;
    // Turns the attack round after a touchdown and sets the spot of the next drive.
    void Touchdown();
    engine::Vec2 ClampToField(engine::Vec2 point) const;

private:
    void SpawnTeams();
    std::vector<SportSimCore::SportSimPlayerAgent*> SpawnGroup(const std::string& name, float x, engine::Color color,
                                                               int count);
    engine::Routine DriveLoop();
    engine::Routine RunAfterCatch(SportSimCore::SportSimPlayerAgent* target);
    // The carrier runs to the end in that time with the ball along; done once both have arrived.
    engine::Routine RunWithBall(SportSimCore::SportSimPlayerAgent* carrier, engine::Vec2 end, float seconds);
    // The ball carried along with a runner, moved directly rather than flown.
    engine::Routine CarryBall(engine::Vec2 to, float seconds);
    engine::Vec2 Direction() const { return offense == 0 ? engine::Vec2(1, 0) : engine::Vec2(-1, 0); }

    std::vector<SportSimCore::SportSimPlayerAgent*> O;
    std::vector<SportSimCore::SportSimPlayerAgent*> D;
    int offense = 0;
    engine::Vec2 ballSpot{-30, 0};
    SportSimCore::SportSimPlayerAgent* qb = nullptr;
};

} // namespace TOVRENNA_FILES::Scripts::SportGamesSimulation::SportSims
