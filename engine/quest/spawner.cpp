/*
 * Spawns a quest's objects and removes them again on messages, and passes on who enters a trigger.
 * A start draws a count, then for each object a template by weight and a place, and keeps a handle
 * to what was made. Those handles serve both the despawning and the list of survivors.
 */
#include "engine/quest/spawner.h"

#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/physics/collider.h"
#include "engine/quest/message_bus.h"
#include "engine/scene/prefab.h"

#include <cmath>
#include <numbers>

namespace engine {

// The generator is made on first use and deleted at the run's end; setting the pointer back to
// null lets the next use make a new one.
Random& Spawner::Dice()
{
    static Random* dice = nullptr;
    if (!dice) {
        dice = new Random();
        OnRunEnd([] {
            delete dice;
            dice = nullptr;
        });
    }
    return *dice;
}

void Spawner::OnEnable()
{
    MessageBus::Listen(WhileEnabled(), "Start Spawner", Owner().Name(),
                       [this](const std::string&, const std::string&) { StartSpawning(); });
    MessageBus::Listen(WhileEnabled(), "Despawn Spawner", Owner().Name(),
                       [this](const std::string&, const std::string&) { DespawnAll(); });
}

const Spawner::Entry* Spawner::DrawEntry() const
{
    float total = 0;
    for (const Entry& entry : templates)
        total += std::max(entry.weight, 0.f);
    if (templates.empty() || total <= 0)
        return nullptr;
    float draw = Dice().Range(0, total);
    for (const Entry& entry : templates) {
        // With weights 1 and 3, a draw of 2.5 leaves 1.5 after the first entry and -1.5 after the
        // second, which is chosen.
        draw -= std::max(entry.weight, 0.f);
        if (draw <= 0)
            return &entry;
    }
    return &templates.back();
}

void Spawner::StartSpawning()
{
    std::vector<Object*> points;
    for (const Handle<Object>& point : spawnPoints)
        if (point)
            points.push_back(point.Get());
    if (positionMode == PositionMode::SpawnPoints && points.empty()) {
        Log("Spawner " + Owner().Name() + ": no spawn point");
        return;
    }
    const int low = std::max(minimumCount, 0);
    const int count = Dice().Next(low, std::max(maximumCount, low) + 1);
    for (int index = 0; index < count; ++index) {
        const Entry* entry = DrawEntry();
        if (!entry)
            return;
        Vec3 at;
        if (positionMode == PositionMode::Radius) {
            const float angle = Dice().Range(0, 2 * std::numbers::pi_v<float>);
            // The square root spreads objects evenly over the disc: a draw of 0.25 lands at half
            // the radius, within which a quarter of the area lies.
            const float distance = radius * std::sqrt(Dice().Range(0, 1));
            at = Owner().Position() + Vec3(std::cos(angle) * distance, 0, std::sin(angle) * distance);
        } else {
            // The list cannot be empty here, thanks to the check above. With three points, the
            // fourth object returns to the first.
            at = points[index % points.size()]->Position();
        }
        Object* made = Prefab::Spawn(entry->prefab, Owner().Parent());
        if (!made)
            continue;
        made->SetPosition(at);
        made->Add<SpawnedMark>().spawner = *this;
        spawned.emplace_back(made);
    }
}

void Spawner::DespawnAll()
{
    for (const Handle<Object>& made : spawned)
        if (made)
            made->Destroy();
    spawned.clear();
}

std::vector<Object*> Spawner::Spawned() const
{
    std::vector<Object*> alive;
    for (const Handle<Object>& made : spawned)
        if (made)
            alive.push_back(made.Get());
    return alive;
}

void TriggerEvent::OnEnable()
{
    Bind();
}

void TriggerEvent::Bind()
{
    Collider* trigger = Owner().Get<Collider>();
    // A repeated call with the same collider must not subscribe twice, or one entry would raise
    // the event twice.
    if (!trigger || bound.Get() == trigger)
        return;
    bound = trigger;
    trigger->TriggerEntered.Subscribe(WhileEnabled(), [this](const Handle<Collider>& other) {
        if (other && (firingTag.empty() || other->Owner().Tag() == firingTag))
            Entered.Raise(Handle<Object>(other->Owner()));
    });
}

} // namespace engine
