#pragma once

#include <initializer_list>
#include <iterator>
#include <stdexcept>

// The few list operations that game rules keep asking for.
namespace engine {

template <class List>
int Count(const List& list)
{
    return static_cast<int>(std::size(list));
}

// The position of the first equal element, or -1.
template <class List, class Value>
int IndexOf(const List& list, const Value& value)
{
    int index = 0;
    for (const auto& element : list) {
        if (element == value)
            return index;
        ++index;
    }
    return -1;
}

template <class List, class Value>
bool Has(const List& list, const Value& value)
{
    return IndexOf(list, value) >= 0;
}

template <class Value>
bool IsOneOf(Value value, std::initializer_list<Value> candidates)
{
    return Has(candidates, value);
}

// Removes the first equal element; false when there is none.
template <class List, class Value>
bool RemoveFirst(List& list, const Value& value)
{
    const int index = IndexOf(list, value);
    if (index >= 0)
        list.erase(list.begin() + index);
    return index >= 0;
}

// Removes the element at a position; one outside the list throws.
template <class List>
void RemoveAt(List& list, int index)
{
    if (index < 0 || index >= Count(list))
        throw std::out_of_range("no such position in the list");
    list.erase(list.begin() + index);
}

// The first element that passes the test, or an empty one.
template <class List, class Test>
typename List::value_type FindFirst(const List& list, Test test)
{
    for (const auto& element : list)
        if (test(element))
            return element;
    return {};
}

template <class List, class Test>
List Where(const List& list, Test test)
{
    List passed;
    for (const auto& element : list)
        if (test(element))
            passed.push_back(element);
    return passed;
}

} // namespace engine
