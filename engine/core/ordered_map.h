#pragma once

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

// A small dictionary that keeps the order in which its keys were added. Look-up is linear.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) : entries(entries) {}

    // The value under a key: nothing, an exception or a new entry when it is missing.
    const Value* Find(const Key& key) const
    {
        for (const auto& entry : entries)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value& at(const Key& key) const
    {
        const Value* value = Find(key);
        return value ? *value : throw std::out_of_range("no such key in the map");
    }
    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    Value& operator[](const Key& key)
    {
        Value* value = Find(key);
        return value ? *value : entries.emplace_back(key, Value()).second;
    }
    bool contains(const Key& key) const { return Find(key) != nullptr; }

    // The entry at a position, in the order of adding.
    const value_type& EntryAt(size_t position) const { return entries.at(position); }

    // The entries themselves, for whoever restores a map whose keys are known to differ.
    std::vector<value_type>& Entries() { return entries; }

    bool erase(const Key& key)
    {
        return std::erase_if(entries, [&](const value_type& entry) { return entry.first == key; }) != 0;
    }
    void clear() { entries.clear(); }

    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<value_type> entries;
};

} // namespace engine
