#pragma once

#include "scripts/sports/animations/sport_sim_core.h"

// Baseball: at-bat after at-bat, a pitch from the mound and an out or a fair hit; on a hit the nearest fielder runs
// to the ball, the runners move up and each run shakes the camera. Three outs change the sides.
namespace TOVRENNA_FILES::Scripts::SportGamesSimulation::SportSims {

class BaseballSim : public SportSimCore::BaseSportSim {
public:
    engine::Vec2 homePlate{0, -8};
    engine::Vec2 firstBase{8, 0};
    engine::Vec2 secondBase{0, 8};
    engine::Vec2 thirdBase{-8, 0};
    engine::Vec2 mound{0, -2};
    engine::Vec2 outfieldCenter{0, 16};
    float foulLineX = 10;
    float pitchSpeed = 22;
    float hitSpeed = 28;
    float fieldRunSpeed = 6;
    float runnerSpeed = 5;
    float ballArcPitch = 0.8f;
    float ballArcHit = 2.5f;
    float pContact = 0.35f;
    float pInPlayGivenContact = 0.75f;
    float pGroundBall = 0.55f;
    float pSingle = 0.7f;
    float pDouble = 0.2f;
    float pTriple = 0.07f;

    void Init(engine::Object* fieldRoot, SportSimCore::SportSimBallMover* ball,
              SportSimCore::SportSimPlayerAgent* playerTemplate, std::shared_ptr<engine::Random> rng) override;
    void StartSim() override;
    // Stops, then stands both sides up afresh with an empty scoreboard.
    void ResetSim() override;
    std::vector<std::string> GroupNames() const override { return {"Defense", "Offense"}; }

    const std::vector<SportSimCore::SportSimPlayerAgent*>& Defense() const { return defense; }
    const std::vector<SportSimCore::SportSimPlayerAgent*>& Offense() const { return offense; }
    bool On1() const { return on1; }
    bool On2() const { return on2; }
    bool On3() const { return on3; }
    int Outs() const { return outs; }
    int BatterIndex() const { return batterIndex; }
    int RunsA() const { return runsA; }
    int RunsB() const { return runsB; }
    int BattingTeam() const { return battingTeam; }
    // Puts runners on the bases, for tests and for a scene that wants a loaded inning.
    void SetBases(bool first, bool second, bool third);

    // One at-bat, and the runners' move on a hit worth that many bases: for the loop and for tests.
    engine::Routine AtBatRoutine();
    engine::Routine AdvanceRunners(int bases);
    // How many bases a fair hit is worth, from 1 to 4.
    int SampleBasesTaken();
    // The way a runner takes between two bases: round the diamond's corners between neighbours, else straight.
    std::vector<engine::Vec2> BasePath(engine::Vec2 from, engine::Vec2 to) const;

private:
    engine::Object& MakeGroup(const std::string& name);
    void SpawnDefense();
    void SpawnOffense();
    void PlaceBallAtMound();
    engine::Routine GameLoop();
    engine::Routine StrikeOutFX(SportSimCore::SportSimPlayerAgent* batter);
    // A runner marker on its way; it removes itself on arrival, also when the animation is stopped.
    engine::Task RunBase(engine::Vec2 from, engine::Vec2 to);
    void Score();

    Handle<engine::Object> defParent;
    Handle<engine::Object> offParent;
    std::vector<SportSimCore::SportSimPlayerAgent*> defense;
    std::vector<SportSimCore::SportSimPlayerAgent*> offense;
    bool on1 = false;
    bool on2 = false;
    bool on3 = false;
    int outs = 0;
    int batterIndex = 0;
    int runsA = 0;
    int runsB = 0;
    int battingTeam = 0;
    // A shake still under way when the next run scores is cut short and the camera put back first.
    engine::Task shake;
    engine::Vec3 cameraRest{0};
};

} // namespace TOVRENNA_FILES::Scripts::SportGamesSimulation::SportSims
