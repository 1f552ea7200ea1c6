// How the save store and the cycle collector see a C++ value. Game code never needs the names in here.
#pragma once

#include "engine/core/color.h"
#include "engine/core/date_time.h"
#include "engine/core/decimal.h"
#include "engine/core/geometry.h"
#include "engine/core/named_enum.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"
#include "engine/storage/flag_set.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// Describes C++ types with compile-time constants, so that code holding only a void* can still
// walk and resize the value behind it. TypeOfValue picks the constant for a type, and a
// container's constant points to those of its element and key, so nested types form a chain. A
// walker such as CollectTexts switches on the kind, casts plain values itself and reaches items
// through ContainerAccess. The pointer is cast unchecked, so it must always travel with the
// description of its own type.
struct RecordType;
using RecordTypeGetter = const RecordType& (*)();

// Leads from a class, complete or not, to its description. Empty for a class that is no record.
template <class T>
inline RecordTypeGetter RecordTypeLink = nullptr;

enum class ValueKind : uint8_t {
    Opaque,
    Bool,
    Integer,
    Float,
    Double,
    Decimal,
    String,
    Enum,
    Flags,
    Date,
    Color,
    Vector,
    Rotation,
    Reference,
    Optional,
    Sequence,
    Map
};

// What optionals, sequences and maps have in common. An item of a map is an entry, with a key and a value.
struct ContainerAccess {
    size_t (*size)(void* container);
    // The index must be below size(container). The pointer leads into the container, so a later
    // resize can leave it dangling.
    void* (*item)(void* container, size_t index);
    void (*resize)(void* container, size_t size);
    // Null except for maps; takes an entry that item returned, not the map itself.
    void* (*key)(void* entry) = nullptr;
    void* (*value)(void* entry) = nullptr;
};

struct ValueType {
    ValueKind kind = ValueKind::Opaque;
    // Set for integers only: an int32_t gives 4 with isSigned true, and other kinds leave it 0.
    uint8_t bytes = 0;
    bool isSigned = false;
    // True for a Ref and for a container with one at any depth, so a walker can pass over a value
    // without looking inside.
    bool holdsReferences = false;
    bool canBeSaved = true;
    const EnumInfo& (*names)() = nullptr;
    // The address of the link, not the getter in it: the link is a mutable variable, so a
    // constexpr description can hold only its address. The getter read through it is null when the
    // class is no record.
    const RecordTypeGetter* record = nullptr;
    const ContainerAccess* container = nullptr;
    const ValueType* key = nullptr;
    const ValueType* element = nullptr;
};

// A type with no specialization still compiles, as Opaque, and its canBeSaved of false spreads to
// every container built on it.
template <class T>
inline constexpr ValueType TypeOfValue{.canBeSaved = false};

// clang-format off
template <> inline constexpr ValueType TypeOfValue<bool>{ValueKind::Bool};
template <> inline constexpr ValueType TypeOfValue<float>{ValueKind::Float};
template <> inline constexpr ValueType TypeOfValue<double>{ValueKind::Double};
template <> inline constexpr ValueType TypeOfValue<Decimal>{ValueKind::Decimal};
template <> inline constexpr ValueType TypeOfValue<std::string>{ValueKind::String};
template <> inline constexpr ValueType TypeOfValue<DateTime>{ValueKind::Date};
template <> inline constexpr ValueType TypeOfValue<Color>{ValueKind::Color};
template <> inline constexpr ValueType TypeOfValue<Vec3>{ValueKind::Vector};
template <> inline constexpr ValueType TypeOfValue<Quat>{ValueKind::Rotation};
// clang-format on

template <std::integral T>
inline constexpr ValueType TypeOfValue<T>{ValueKind::Integer, sizeof(T), std::is_signed_v<T>};

template <NamedEnum E>
inline constexpr ValueType TypeOfValue<E>{.kind = ValueKind::Enum, .names = &InfoOf<E>};

template <class E>
inline constexpr ValueType TypeOfValue<FlagSet<E>>{.kind = ValueKind::Flags, .names = &InfoOf<E>};

template <class T>
inline constexpr ValueType TypeOfValue<Ref<T>>{
    .kind = ValueKind::Reference, .holdsReferences = true, .record = &RecordTypeLink<T>};

// Shows an optional as a sequence of zero or one item, so walkers need no separate path for it.
template <class T>
struct OptionalAccess {
    static std::optional<T>& Of(void* optional) { return *static_cast<std::optional<T>*>(optional); }
    static size_t Size(void* optional) { return Of(optional).has_value(); }
    // Ignores the index and needs a held value; dereferencing an empty optional is undefined, so
    // ask Size first.
    static void* Item(void* optional, size_t) { return &*Of(optional); }
    // Any size but 0 puts in a fresh T{}, even over a held value: resizing an optional that holds
    // 5 to 1 leaves 0. A sequence keeps its leading items instead.
    static void Resize(void* optional, size_t size) { Of(optional) = size ? std::optional(T{}) : std::nullopt; }
    static constexpr ContainerAccess Access{Size, Item, Resize};
};

template <class Sequence>
struct SequenceAccess {
    // A std::vector<bool> packs its bits and its operator[] returns a proxy, so Item would have no
    // bool to point to.
    static_assert(!std::is_same_v<Sequence, std::vector<bool>>, "a list of bools must be a std::deque<bool>");
    static Sequence& Of(void* sequence) { return *static_cast<Sequence*>(sequence); }
    static size_t Size(void* sequence) { return Of(sequence).size(); }
    static void* Item(void* sequence, size_t index) { return &Of(sequence)[index]; }
    static void Resize(void* sequence, size_t size) { Of(sequence).resize(size); }
    static constexpr ContainerAccess Access{Size, Item, Resize};
};

template <class K, class V>
struct MapAccess {
    static auto& Of(void* map) { return static_cast<OrderedMap<K, V>*>(map)->Entries(); }
    static size_t Size(void* map) { return Of(map).size(); }
    static void* Item(void* map, size_t index) { return &Of(map)[index]; }
    // Added entries start with default keys, equal to one another until the caller writes through
    // Key.
    static void Resize(void* map, size_t size) { Of(map).resize(size); }
    static void* Key(void* entry) { return &static_cast<std::pair<K, V>*>(entry)->first; }
    static void* Value(void* entry) { return &static_cast<std::pair<K, V>*>(entry)->second; }
    static constexpr ContainerAccess Access{Size, Item, Resize, Key, Value};
};

// Keeps the addresses of its arguments, so both must be static constants, as Access and
// TypeOfValue are.
consteval ValueType ContainerType(ValueKind kind, const ContainerAccess& access, const ValueType& element)
{
    return {.kind = kind,
            .holdsReferences = element.holdsReferences,
            .canBeSaved = element.canBeSaved,
            .container = &access,
            .element = &element};
}

// The value type counts as the element, then the key is folded in: a Ref on either side sets
// holdsReferences, and one unsavable side makes the whole map unsavable.
consteval ValueType MapType(const ContainerAccess& access, const ValueType& key, const ValueType& element)
{
    ValueType type = ContainerType(ValueKind::Map, access, element);
    type.holdsReferences |= key.holdsReferences;
    type.canBeSaved &= key.canBeSaved;
    type.key = &key;
    return type;
}

template <class T>
inline constexpr ValueType TypeOfValue<std::optional<T>> = ContainerType(ValueKind::Optional, OptionalAccess<T>::Access,
                                                                         TypeOfValue<T>);

template <class T>
inline constexpr ValueType TypeOfValue<std::vector<T>> = ContainerType(ValueKind::Sequence,
                                                                       SequenceAccess<std::vector<T>>::Access,
                                                                       TypeOfValue<T>);

template <class T>
inline constexpr ValueType TypeOfValue<std::deque<T>> = ContainerType(ValueKind::Sequence,
                                                                      SequenceAccess<std::deque<T>>::Access,
                                                                      TypeOfValue<T>);

// An OrderedMap<std::string, std::vector<int>> gets a String key and a Sequence element, whose own
// element is an Integer.
template <class K, class V>
inline constexpr ValueType TypeOfValue<OrderedMap<K, V>> = MapType(MapAccess<K, V>::Access, TypeOfValue<K>,
                                                                   TypeOfValue<V>);

} // namespace engine
