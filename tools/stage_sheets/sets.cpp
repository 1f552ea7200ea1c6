#include "engine/animation/human_animation.h"
#include "engine/figure/figure.h"
#include "engine/scene/world.h"
#include "scripts/stage/action_studio_scenario_so.h"
#include "tools/stage_sheets/sheets.h"

using namespace engine;
using TOVRENNA_FILES::Scripts::ActionStudioScenarioSO;
using TOVRENNA_FILES::Scripts::StageMood;

namespace {

Figure& StandIn(Object& point, BodyType body)
{
    Figure& figure = Object::Create("Stand-in", &point).Add<Figure>(body);
    figure.SetAge(30);
    AnimatorOf(figure).Play(point.Tag() == "Seat" ? "Sitting Drinking" : "Talk Regular 1");
    return figure;
}

} // namespace

// Each set with a stand-in on every point.
void PrintSets(Page& page)
{
    constexpr int Width = 320, Height = 200;
    for (const ActionStudioScenarioSO* scenario : ActionStudioScenarioSO::All()) {
        Object& set = *Prefab::Spawn(scenario->GetMainPrefabHolder());
        const std::vector<Object*> points = set.Children().front()->Children();
        Object& player = StandIn(*points[1], BodyType::Male).Owner();
        scenario->GetItemInRightHandPrefabWithCoords().SpawnIn(*player.FindDescendant("RightHandHolder"));
        for (Object* point : points[2]->Children())
            StandIn(*point, BodyType::Female);

        Camera& camera = points[0]->Add<Camera>(set);
        set.Get<StageMood>()->ApplyTo(camera, static_cast<float>(Width) / Height);
        World::Step(0.3f);
        World::Step(0.3f);
        page.Add(camera, scenario->Name().substr(std::string_view("AS_SO_Interaction").size()), Width, Height);
        set.Destroy();
    }
}
