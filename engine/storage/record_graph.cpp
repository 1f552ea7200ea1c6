#include "engine/storage/record_graph.h"

#include <algorithm>

namespace engine {
namespace {

using Visitor = std::function<void(AnyRef&)>;

// Like the records themselves, this belongs to the process rather than to one run of the game.
size_t fewestSinceCollection = 0;

// Recurses only as deep as the type of one property nests.
void VisitValue(const ValueType& type, void* value, const Visitor& visit)
{
    if (!type.holdsReferences)
        return;
    if (type.kind == ValueKind::Reference) {
        auto& reference = *static_cast<AnyRef*>(value);
        if (reference.Target() && (*type.record || dynamic_cast<Record*>(reference.Target())))
            visit(reference);
        return;
    }
    const ContainerAccess& access = *type.container;
    for (size_t index = 0, count = access.size(value); index < count; ++index) {
        void* item = access.item(value, index);
        if (type.kind == ValueKind::Map)
            VisitValue(*type.key, access.key(item), visit);
        VisitValue(*type.element, type.kind == ValueKind::Map ? access.value(item) : item, visit);
    }
}

bool HoldsEmptyItem(const ValueType& type, void* value, bool isInList)
{
    if (!type.holdsReferences)
        return false;
    if (type.kind == ValueKind::Reference)
        return isInList && !static_cast<AnyRef*>(value)->Target();
    const ContainerAccess& access = *type.container;
    const bool isList = isInList || type.kind != ValueKind::Optional;
    for (size_t index = 0, count = access.size(value); index < count; ++index) {
        void* item = access.item(value, index);
        if (type.kind == ValueKind::Map && HoldsEmptyItem(*type.key, access.key(item), isList))
            return true;
        if (HoldsEmptyItem(*type.element, type.kind == ValueKind::Map ? access.value(item) : item, isList))
            return true;
    }
    return false;
}

uint32_t PlaceOf(const AnyRef& reference)
{
    return static_cast<Record*>(reference.Target())->PlaceAmongRecords();
}

// A record with more references than records account for is held from outside. So is one with none at all,
// which lives on the stack or inside another object.
std::vector<uint32_t> HeldFromOutside(const std::vector<Record*>& records)
{
    std::vector<int> fromRecords(records.size());
    const Visitor count = [&](AnyRef& reference) { ++fromRecords[PlaceOf(reference)]; };
    for (Record* record : records)
        ForEachReference(*record, count);

    std::vector<uint32_t> held;
    for (uint32_t place = 0; place < records.size(); ++place)
        if (const int references = records[place]->ReferenceCount(); references == 0 || references > fromRecords[place])
            held.push_back(place);
    return held;
}

// The living records that are, or are not, reached from those at the given places.
std::vector<Record*> RecordsByReach(std::vector<uint32_t> pending, bool wanted)
{
    const std::vector<Record*>& records = Record::AllRecords();
    std::vector<bool> reached(records.size());
    const Visitor follow = [&](AnyRef& reference) { pending.push_back(PlaceOf(reference)); };
    while (!pending.empty()) {
        const uint32_t place = pending.back();
        pending.pop_back();
        if (!reached[place]) {
            reached[place] = true;
            ForEachReference(*records[place], follow);
        }
    }

    std::vector<Record*> found;
    for (size_t place = 0; place < records.size(); ++place)
        if (reached[place] == wanted)
            found.push_back(records[place]);
    return found;
}

} // namespace

void ForEachReference(Record& record, const Visitor& visit)
{
    for (const RecordType::Property& property : record.DynamicRecordType().traced)
        VisitValue(*property.type, property.In(record), visit);
}

bool HoldsEmptyReferenceInList(Record& record)
{
    return std::ranges::any_of(record.DynamicRecordType().traced, [&](const RecordType::Property& property) {
        return HoldsEmptyItem(*property.type, property.In(record), false);
    });
}

std::vector<Record*> RecordsReachedFrom(Record& root)
{
    return RecordsByReach({root.PlaceAmongRecords()}, true);
}

size_t CycleCollector::Collect()
{
    const std::vector<Record*> unreached = RecordsByReach(HeldFromOutside(Record::AllRecords()), false);

    // Holding them all while their links are cut lets each be freed by itself.
    std::vector<Ref<Record>> garbage(unreached.begin(), unreached.end());
    const Visitor cut = [](AnyRef& reference) { reference = AnyRef(); };
    for (const Ref<Record>& record : garbage)
        ForEachReference(*record, cut);

    const size_t freed = garbage.size();
    garbage.clear();
    fewestSinceCollection = Record::AllRecords().size();
    return freed;
}

void CycleCollector::CollectIfDue()
{
    constexpr size_t NotWorthAPass = 2'000;
    const size_t living = Record::AllRecords().size();
    fewestSinceCollection = std::min(fewestSinceCollection, living);
    if (living > 2 * fewestSinceCollection + NotWorthAPass)
        Collect();
}

} // namespace engine
