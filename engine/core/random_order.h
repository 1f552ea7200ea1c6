#pragma once

#include "engine/core/random.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

// Draws a key with Next() for every element, in the list's order, and stands the elements by their keys, smallest
// first; equal keys keep their order.
template <class List>
void OrderByRandomKeys(Random& random, List& list)
{
    std::vector<std::pair<int, size_t>> keys;
    keys.reserve(std::size(list));
    for (size_t index = 0; index < std::size(list); ++index)
        keys.emplace_back(random.Next(), index);
    std::ranges::stable_sort(keys, {}, &std::pair<int, size_t>::first);
    List ordered;
    ordered.reserve(std::size(list));
    for (const auto& key : keys)
        ordered.push_back(std::move(list[key.second]));
    list = std::move(ordered);
}

} // namespace engine
