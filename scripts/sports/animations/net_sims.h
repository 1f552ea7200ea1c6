#pragma once

#include "scripts/sports/animations/sport_sim_core.h"

// Tennis and volleyball: the ball goes back and forth over the net line while the players hold their places. Both
// draw only from the engine's random source.
namespace TOVRENNA_FILES::Scripts::SportGamesSimulation::SportSims {

// A rectangle of the court from its low corner, by width and height.
struct CourtRect {
    float xMin;
    float yMin;
    float width;
    float height;
};

// One player a side: a serve, then a rally of up to fifty shots, landing by landing.
class TennisSim : public SportSimCore::BaseSportSim {
public:
    engine::Vec2 courtSize{23.77f, 10.97f};
    float netX = 0;
    CourtRect leftBounds{-10.5f, -4.1f, 10.5f, 8.2f};
    CourtRect rightBounds{0, -4.1f, 10.5f, 8.2f};
    float serveArc = 3;
    float rallyArc = 2.1f;
    float ballSpeed = 26;
    float baseY = 3;

    void Init(engine::Object* fieldRoot, SportSimCore::SportSimBallMover* ball,
              SportSimCore::SportSimPlayerAgent* playerTemplate, std::shared_ptr<engine::Random> rng) override;
    void StartSim() override;
    std::vector<std::string> GroupNames() const override { return {"P1", "P2"}; }

    SportSimCore::SportSimPlayerAgent* Left() const;
    SportSimCore::SportSimPlayerAgent* Right() const;
    // The shots of the rally under way, and the serves made since the start: shown to nobody, read by tests.
    int Shots() const { return shots; }
    int Serves() const { return serves; }
    bool LeftServes() const { return leftServes; }

    static engine::Vec2 RandomPointIn(const CourtRect& rect);
    static bool InBounds(engine::Vec2 point, const CourtRect& rect);

private:
    engine::Routine RallyLoop();

    Handle<engine::Object> L;
    Handle<engine::Object> R;
    int shots = 0;
    int serves = 0;
    bool leftServes = true;
};

// Six a side: a serve, one to three touches by the receiving side, then an attack over the net; the side on which
// the attack did not come down serves next.
class VolleyballSim : public SportSimCore::BaseSportSim {
public:
    engine::Vec2 courtSize{18, 9};
    float netX = 0;
    int playersPerSide = 6;
    float jitter = 0.6f;
    float lobSpeed = 22;
    float lobArc = 3.2f;
    float receiveArc = 1.2f;
    float pauseBetweenTouches = 0.15f;

    void Init(engine::Object* fieldRoot, SportSimCore::SportSimBallMover* ball,
              SportSimCore::SportSimPlayerAgent* playerTemplate, std::shared_ptr<engine::Random> rng) override;
    void StartSim() override;
    std::vector<std::string> GroupNames() const override { return {"Left", "Right"}; }

    const std::vector<SportSimCore::SportSimPlayerAgent*>& LeftSide() const { return L; }
    const std::vector<SportSimCore::SportSimPlayerAgent*>& RightSide() const { return R; }
    // 0 while the left side serves.
    int SideServing() const { return sideServing; }
    // The touches of the rally under way and who made the last one: shown to nobody, read by tests.
    int Touches() const { return touches; }
    SportSimCore::SportSimPlayerAgent* LastReceiver() const { return lastReceiver; }
    int Rallies() const { return rallies; }

    // The first of the players nearest the point, and none farther than 999 units.
    static SportSimCore::SportSimPlayerAgent* Nearest(engine::Vec2 point,
                                                      const std::vector<SportSimCore::SportSimPlayerAgent*>& players);

private:
    std::vector<SportSimCore::SportSimPlayerAgent*> Spawn(const std::string& name, float x, engine::Color color);
    engine::Routine RallyLoop();
    engine::Routine Fly(engine::Vec2 from, engine::Vec2 to, float arc, engine::Ease ease);

    std::vector<SportSimCore::SportSimPlayerAgent*> L;
    std::vector<SportSimCore::SportSimPlayerAgent*> R;
    int sideServing = 0;
    int touches = 0;
    int rallies = 0;
    SportSimCore::SportSimPlayerAgent* lastReceiver = nullptr;
};

} // namespace TOVRENNA_FILES::Scripts::SportGamesSimulation::SportSims
