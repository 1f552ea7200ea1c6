#pragma once

#include "scripts/sports/animations/sport_sim_core.h"

// Soccer, basketball and hockey: two teams pass, dribble and shoot at the target across the field, and after every
// shot the other team has the ball. One flow; each sport keeps its own tuning under its own names.
namespace TOVRENNA_FILES::Scripts::SportGamesSimulation::SportSims {

// What the three sports differ in, read by the shared plays.
struct PossessionRules {
    engine::Vec2 leftTarget;
    engine::Vec2 rightTarget;
    float targetRadius;
    float passSpeed;
    float shotSpeed;
    float passArc;
    float shotArc;
    float dribbleStep;
    float dribbleSpeed;
    float pShot;
    float pDribble;
    float pTurnover;
    float pause;
    // Soccer passes mostly to the mate nearest the goal; the others pass to any mate.
    bool prefersBestMate;
    // How far towards the drawn opponent an intercepted pass lands.
    float interceptAt;
    engine::Ease passEase;
    engine::Ease shotEase;
    float dribbleArcScale;
    // The aim of a shot lies within this share of the target's radius.
    float aimSpread;
    float punch;
};

class PossessionSim : public SportSimCore::BaseSportSim {
public:
    void Init(engine::Object* fieldRoot, SportSimCore::SportSimBallMover* ball,
              SportSimCore::SportSimPlayerAgent* playerTemplate, std::shared_ptr<engine::Random> rng) override;
    void StartSim() override;
    std::vector<std::string> GroupNames() const override { return {"A", "B"}; }

    const std::vector<SportSimCore::SportSimPlayerAgent*>& TeamA() const { return A; }
    const std::vector<SportSimCore::SportSimPlayerAgent*>& TeamB() const { return B; }
    int TeamInPoss() const { return teamInPoss; }
    SportSimCore::SportSimPlayerAgent* Holder() const { return poss; }

    // The plays, one at a time, for the loop and for tests.
    engine::Routine Pass();
    engine::Routine Dribble();
    engine::Routine Shoot();

protected:
    virtual PossessionRules Rules() const = 0;
    // Both teams in their lines, then the first holder.
    virtual void SpawnTeams() = 0;
    virtual void PlaceKickoff();

    std::vector<SportSimCore::SportSimPlayerAgent*> A;
    std::vector<SportSimCore::SportSimPlayerAgent*> B;
    int teamInPoss = 0;
    SportSimCore::SportSimPlayerAgent* poss = nullptr;

    void GiveBall(int team, SportSimCore::SportSimPlayerAgent* holder);

private:
    engine::Routine Loop();
    const std::vector<SportSimCore::SportSimPlayerAgent*>& Own() const { return teamInPoss == 0 ? A : B; }
    const std::vector<SportSimCore::SportSimPlayerAgent*>& Opponents() const { return teamInPoss == 0 ? B : A; }
    engine::Vec2 Attacked() const;
};

class SoccerSim : public PossessionSim {
public:
    engine::Vec2 fieldSize{100, 64};
    engine::Vec2 leftGoal{-48, 0};
    engine::Vec2 rightGoal{48, 0};
    float goalRadius = 2.5f;
    int playersPerSide = 7;
    float laneJitter = 1.2f;
    float passSpeed = 30;
    float shotSpeed = 34;
    float passArc = 1;
    float shotArc = 1.6f;
    float dribbleStep = 4;
    float dribbleSpeed = 6;
    float pShot = 0.12f;
    float pDribble = 0.3f;
    float pTurnoverOnPass = 0.06f;
    float pause = 0.25f;

protected:
    PossessionRules Rules() const override;
    void SpawnTeams() override;
    void PlaceKickoff() override;

private:
    std::vector<SportSimCore::SportSimPlayerAgent*> SpawnLine(const std::string& name, float x, engine::Color color,
                                                              int team);
};

class BasketballSim : public PossessionSim {
public:
    engine::Vec2 leftHoop{-13, 0};
    engine::Vec2 rightHoop{13, 0};
    float hoopRadius = 1.2f;
    int playersPerSide = 5;
    float jitter = 0.8f;
    float passSpeed = 28;
    float shotSpeed = 26;
    float shotArc = 2.8f;
    float dribbleStep = 2.2f;
    float dribbleSpeed = 7.5f;
    float pShot = 0.22f;
    float pDribble = 0.45f;
    float pTurnover = 0.07f;
    float pause = 0.22f;

protected:
    PossessionRules Rules() const override;
    void SpawnTeams() override;

private:
    std::vector<SportSimCore::SportSimPlayerAgent*> SpawnRow(const std::string& name, float x, engine::Color color);
};

class HockeySim : public PossessionSim {
public:
    engine::Vec2 rinkSize{60, 26};
    engine::Vec2 leftNet{-28, 0};
    engine::Vec2 rightNet{28, 0};
    float netRadius = 1.6f;
    int playersPerSide = 6;
    float jitter = 0.7f;
    float passSpeed = 40;
    float shotSpeed = 44;
    float passArc = 0.3f;
    float shotArc = 0.6f;
    float pShot = 0.18f;
    float pTurnover = 0.09f;
    float pause = 0.18f;

protected:
    PossessionRules Rules() const override;
    void SpawnTeams() override;

private:
    std::vector<SportSimCore::SportSimPlayerAgent*> Spawn(const std::string& name, float x, engine::Color color);
};

} // namespace TOVRENNA_FILES::Scripts::SportGamesSimulation::SportSims
