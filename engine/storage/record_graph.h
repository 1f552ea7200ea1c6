#pragma once

#include "engine/storage/record.h"

#include <functional>

namespace engine {

// Calls back with every Ref in a record's properties that leads to a record.
void ForEachReference(Record& record, const std::function<void(AnyRef&)>& visit);

// Whether a list or map among a record's properties holds an empty Ref: no graph that the game builds does, but a
// damaged file can.
bool HoldsEmptyReferenceInList(Record& record);

// A record and all that it leads to, each once.
std::vector<Record*> RecordsReachedFrom(Record& root);

// Frees the records that only hold one another. Any Ref that is not in a record's property keeps all that it reaches,
// but a plain pointer or C++ reference keeps nothing: so collect only between frames.
class CycleCollector {
public:
    // The number of records freed.
    static size_t Collect();

    // Collects once the records have doubled in number, which makes the cost for each record constant.
    static void CollectIfDue();
};

} // namespace engine
