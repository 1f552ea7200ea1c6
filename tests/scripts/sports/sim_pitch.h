#pragma once

#include "engine/render/mesh_renderer.h"
#include "scripts/sports/animations/sport_sim_director.h"
#include "tests/support/engine_test.h"

#include <algorithm>
#include <string>

namespace TOVRENNA_FILES::Scripts::SportGamesSimulation {

// For the tests of the match animations. What every one of them plays on: the field's root, the ball and the template
// its players are copied from.
struct SimPitch {
    engine::Object& root = engine::Object::Create("Field");
    SportSimCore::SportSimBallMover& ball = engine::Object::Create("Ball").Add<SportSimCore::SportSimBallMover>();
    SportSimCore::SportSimPlayerAgent& token =
        engine::Object::Create("Template").Add<SportSimCore::SportSimPlayerAgent>();

    SimPitch() { token.Owner().Add<engine::MeshRenderer>(); }

    engine::Vec2 BallAt() const { return {ball.Owner().Position().x, ball.Owner().Position().y}; }

    // The players of a group still on the field; with a name, only those of that name.
    size_t PlayersIn(const std::string& group, const std::string& name = {}) const
    {
        for (engine::Object* child : root.Children())
            if (child->Name() == group)
                return std::ranges::count_if(child->Children(), [&](engine::Object* player) {
                    return !player->IsDoomed() && (name.empty() || player->Name() == name);
                });
        return 0;
    }
};

// A pitch with a director that picks and runs the sport's animation.
struct DirectedPitch : SimPitch {
    SportSimDirector& director = engine::Object::Create("Director").Add<SportSimDirector>();

    DirectedPitch()
    {
        director.fieldRoot = &root;
        director.ball = &ball;
        director.playerTemplate = &token;
    }
};

} // namespace TOVRENNA_FILES::Scripts::SportGamesSimulation
