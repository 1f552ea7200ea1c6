/*
 * Plans drives over the streets as points to steer through, both to a given place and away from
 * chasers. Each search reads the roads afresh from the city minimap and keeps nothing between
 * calls, so without a minimap it falls back to the target or to the point it was given. A drive to
 * a place links crossings into a graph, takes the shortest way and shifts its corners onto the
 * right-hand lane. In a flight the crossing found ahead can be handed to the choice of the next
 * one, and both then go into the route that turns there. Streets are treated as flat, at height 0.
 */
#include "tools/pilot/road_route.h"

#include "scripts/city/vehicles/vehicle_collision_helper.h"
#include "scripts/city_scene/shell/city_minimap.h"

#include <algorithm>
#include <limits>
#include <queue>

namespace pilot {
namespace {

using engine::Vec3;

// Cars keep to the right, this far from the middle of the road.
constexpr float LaneOffset = 2.4f;
// Further than this from the middle of every road is off the streets.
constexpr float OffTheRoad = 12;

// A road as the line along its middle: x runs along it, or z.
struct Road {
    bool alongX;
    float line, from, to;

    Vec3 At(float along) const { return alongX ? Vec3(along, 0, line) : Vec3(line, 0, along); }
    // The clamp keeps the place on the road, so a point past an end is measured from that end and
    // not from the line drawn on beyond it.
    float AlongOf(Vec3 point) const { return std::clamp(alongX ? point.x : point.z, from, to); }
};

std::vector<Road> Roads()
{
    std::vector<Road> roads;
    const auto* minimap = TOVRENNA_FILES::Scripts::CityMinimap::Instance();
    if (!minimap)
        return roads;
    // Each road is a flat rectangle whose y is the world's z. Its longer side gives the direction
    // and the middle of the shorter one the line: x 0 to 100 with y 20 to 30 becomes a road along
    // x at z 25. A square counts as running along z.
    for (const auto& [low, high] : minimap->Roads()) {
        const bool alongX = high.x - low.x > high.y - low.y;
        roads.push_back(alongX ? Road{true, (low.y + high.y) / 2, low.x, high.x}
                               : Road{false, (low.x + high.x) / 2, low.y, high.y});
    }
    return roads;
}

// Needs at least one road: for an empty list it returns 0, which is no valid index. Height is left
// out, and of equally near roads the first wins.
size_t NearestRoad(const std::vector<Road>& roads, Vec3 point)
{
    const Vec3 flat(point.x, 0, point.z);
    return static_cast<size_t>(
        std::ranges::min_element(roads, {},
                                 [&](const Road& road) { return glm::distance(road.At(road.AlongOf(flat)), flat); }) -
        roads.begin());
}

// Where a road along x meets one along z.
std::vector<Vec3> Crossings(const std::vector<Road>& roads)
{
    std::vector<Vec3> crossings;
    for (const Road& across : roads)
        for (const Road& down : roads)
            if (across.alongX && !down.alongX && down.line >= across.from && down.line <= across.to &&
                across.line >= down.from && across.line <= down.to)
                crossings.emplace_back(down.line, 0, across.line);
    return crossings;
}

// A unit vector to the right of the way from one point to the other: heading for +z it is +x,
// heading for +x it is -z. The two points must lie apart, or there is no direction to take.
Vec3 RightOf(Vec3 from, Vec3 to)
{
    return glm::cross(engine::Axis::Up, engine::Normalized(to - from));
}

} // namespace

engine::Object* DrivenCar()
{
    return TOVRENNA_FILES::Scripts::PlayerVehicle::Current();
}

std::vector<Vec3> RoadRoute(Vec3 from, Vec3 to)
{
    const std::vector<Road> roads = Roads();
    if (roads.empty())
        return {to};

    // The crossings of the roads, and where the two ends meet their nearest roads, each with its place along every
    // road it lies on.
    std::vector<Vec3> points;
    std::vector<std::vector<std::pair<float, size_t>>> onRoad(roads.size());
    // The index is noted on the roads before the point is pushed, while the size of the list is
    // still the index that the point will get.
    const auto add = [&](Vec3 point, std::initializer_list<size_t> on) {
        for (const size_t road : on)
            onRoad[road].emplace_back(roads[road].alongX ? point.x : point.z, points.size());
        points.push_back(point);
        return points.size() - 1;
    };
    // The crossings are found here again rather than taken from Crossings(), because the graph
    // needs to know which two roads each one joins.
    for (size_t a = 0; a < roads.size(); ++a)
        for (size_t b = 0; b < roads.size(); ++b) {
            const Road &across = roads[a], &down = roads[b];
            if (!across.alongX || down.alongX)
                continue;
            if (down.line >= across.from && down.line <= across.to && across.line >= down.from &&
                across.line <= down.to)
                add({down.line, 0, across.line}, {a, b});
        }
    const size_t startRoad = NearestRoad(roads, from), endRoad = NearestRoad(roads, to);
    // Off the streets of the map, as on a course of its own, the way is straight there.
    const auto offRoad = [&](const Road& road, Vec3 point) {
        const Vec3 flat(point.x, 0, point.z);
        return glm::distance(road.At(road.AlongOf(flat)), flat) > OffTheRoad;
    };
    if (offRoad(roads[startRoad], from) || offRoad(roads[endRoad], to))
        return {to};
    // The ends join the graph as points on their roads, so two ends on one road with no crossing
    // between them are linked directly.
    const size_t start = add(roads[startRoad].At(roads[startRoad].AlongOf(from)), {startRoad});
    const size_t end = add(roads[endRoad].At(roads[endRoad].AlongOf(to)), {endRoad});

    std::vector<std::vector<std::pair<size_t, float>>> links(points.size());
    for (auto& along : onRoad) {
        // Sorted by place along the road, neighbours in the list are neighbours on the street, and
        // only these are linked. Longer stretches come from chaining the links.
        std::ranges::sort(along);
        for (size_t index = 1; index < along.size(); ++index) {
            const size_t a = along[index - 1].second, b = along[index].second;
            const float length = glm::distance(points[a], points[b]);
            links[a].emplace_back(b, length);
            links[b].emplace_back(a, length);
        }
    }
    std::vector<float> distance(points.size(), std::numeric_limits<float>::infinity());
    // The number of points, which is no valid index, means that nothing comes before; the start
    // keeps it, and that ends the walk back below.
    std::vector<size_t> previous(points.size(), points.size());
    using Entry = std::pair<float, size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    distance[start] = 0;
    open.emplace(0.f, start);
    while (!open.empty()) {
        const auto [so, at] = open.top();
        open.pop();
        // A point is queued again whenever a shorter way to it turns up, so an older, longer entry
        // is passed over here.
        if (so > distance[at])
            continue;
        for (const auto& [next, length] : links[at])
            if (so + length < distance[next]) {
                distance[next] = so + length;
                previous[next] = at;
                open.emplace(distance[next], next);
            }
    }
    // Roads that no crossing connects leave the end unreached, and the way is then straight.
    if (!std::isfinite(distance[end]))
        return {to};

    std::vector<Vec3> path;
    for (size_t at = end; at != points.size(); at = previous[at])
        path.push_back(points[at]);
    std::ranges::reverse(path);
    // Only the turns matter: a crossing driven straight over is no corner.
    std::vector<Vec3> corners;
    for (size_t index = 0; index < path.size(); ++index) {
        const bool inner = index > 0 && index + 1 < path.size();
        if (inner && glm::distance(path[index - 1], path[index]) > 0.1f &&
            glm::distance(path[index], path[index + 1]) > 0.1f &&
            glm::dot(engine::Normalized(path[index] - path[index - 1]),
                     engine::Normalized(path[index + 1] - path[index])) > 0.99f)
            continue;
        // An end that lies on a crossing gives two points in one place, and a leg of no length
        // would have no right-hand side.
        if (!corners.empty() && glm::distance(corners.back(), path[index]) < 0.1f)
            continue;
        corners.push_back(path[index]);
    }
    // A car at the kerb first pulls out onto its lane some way ahead.
    std::vector<Vec3> route;
    for (size_t index = 0; index + 1 < corners.size(); ++index) {
        Vec3 offset = RightOf(corners[index], corners[index + 1]);
        Vec3 point = corners[index];
        // Adding both sides puts the point where the two lanes meet: from +x into +z the offsets
        // are (0, -1) and (1, 0) in x and z, so the corner moves by 2.4 and -2.4. On a straight
        // way the same sum would double the offset, which is why such points were dropped above.
        if (index > 0)
            offset += RightOf(corners[index - 1], corners[index]);
        else
            point +=
                engine::Normalized(corners[1] - corners[0]) * std::min(8.f, glm::distance(corners[0], corners[1]) / 2);
        route.push_back(point + offset * LaneOffset);
    }
    // The last point is the target itself, off the lane and at its own height.
    route.push_back(to);
    return route;
}

// Gives the corner at the crossing only when the way bends there, then the next crossing, both on
// the lane. When turning back the two sides cancel out, and the corner is the middle of the
// crossing.
std::vector<Vec3> FleeingRoute(Vec3 cameFrom, Vec3 crossing, Vec3 next)
{
    const Vec3 from(cameFrom.x, 0, cameFrom.z), at(crossing.x, 0, crossing.z), to(next.x, 0, next.z);
    std::vector<Vec3> route;
    if (glm::distance(from, at) > 0.1f && glm::distance(at, to) > 0.1f &&
        glm::dot(engine::Normalized(at - from), engine::Normalized(to - at)) < 0.99f)
        route.push_back(at + (RightOf(from, at) + RightOf(at, to)) * LaneOffset);
    route.push_back(glm::distance(at, to) > 0.1f ? to + RightOf(at, to) * LaneOffset : to);
    return route;
}

Vec3 CrossingAhead(Vec3 from, Vec3 facing)
{
    const Vec3 flat(from.x, 0, from.z);
    const std::vector<Vec3> crossings = Crossings(Roads());
    std::optional<Vec3> ahead, nearest;
    const auto nearer = [&](const std::optional<Vec3>& best, Vec3 crossing) {
        return !best || glm::distance(crossing, flat) < glm::distance(*best, flat);
    };
    for (const Vec3 crossing : crossings) {
        if (nearer(nearest, crossing))
            nearest = crossing;
        // More than 2 ahead, so that the crossing the car is already on is not picked again.
        // Anything in front counts, even well to the side; with nothing in front the nearest
        // crossing serves, and with no crossings the car's own place.
        if (glm::dot(crossing - flat, facing) > 2 && nearer(ahead, crossing))
            ahead = crossing;
    }
    return ahead ? *ahead : nearest ? *nearest : flat;
}

Vec3 FleeingTurn(Vec3 crossing, Vec3 cameFrom, const std::vector<Vec3>& chasers)
{
    const std::vector<Road> roads = Roads();
    const std::vector<Vec3> crossings = Crossings(roads);
    const Vec3 at(crossing.x, 0, crossing.z);
    const Vec3 onWay = engine::Normalized(at - Vec3(cameFrom.x, 0, cameFrom.z));
    // The next crossing along each road through this one, either way.
    std::vector<Vec3> next;
    for (const Road& road : roads) {
        // Only roads whose middle line runs through this crossing, give or take 0.5, lead on from
        // it.
        if (std::abs(road.line - (road.alongX ? at.z : at.x)) > 0.5f)
            continue;
        for (const float way : {-1.f, 1.f}) {
            std::optional<Vec3> found;
            for (const Vec3 other : crossings) {
                const float along = road.alongX ? other.x - at.x : other.z - at.z;
                const float aside = road.alongX ? other.z - at.z : other.x - at.x;
                if (std::abs(aside) < 0.5f && along * way > 0.5f &&
                    (!found || glm::distance(other, at) < glm::distance(*found, at)))
                    found = other;
            }
            if (found)
                next.push_back(*found);
        }
    }
    std::optional<Vec3> best;
    float bestScore = -std::numeric_limits<float>::infinity();
    for (const Vec3 option : next) {
        const Vec3 way = engine::Normalized(option - at);
        const bool isBack = glm::dot(way, onWay) < -0.7f;
        // Each corner costs the time it takes to slow for it, so a way straight on counts for more.
        float nearest = chasers.empty() ? 0 : std::numeric_limits<float>::infinity();
        for (const Vec3 chaser : chasers)
            nearest = std::min(nearest, glm::distance(option, Vec3(chaser.x, 0, chaser.z)));
        // Straight on is worth 15 more than a side turn: with the nearest chaser 40 from the
        // crossing ahead and 50 from the one aside, 55 beats 50.
        float score = nearest + 15 * glm::dot(way, onWay);
        // Large enough to leave turning back for a dead end, unless the distances themselves come
        // near a thousand.
        if (isBack)
            score -= 1000;
        if (score > bestScore)
            bestScore = score, best = option;
    }
    // With no crossing to go on to, the answer is this one, which FleeingRoute() takes as a way of
    // no length.
    return best ? *best : at;
}

} // namespace pilot
