// Records: shared objects that the save store can write and whose cycles the collector can free.
//
//     class Money : public engine::Record {                  // money.h
//         RECORD(Money, engine::Record);
//         PROPERTY(int64_t, Value);
//         PROPERTY(std::string, Symbol, "$");
//
//     public:
//         void Add(int64_t amount) { Value_ += amount; }
//     };
//
//     DEFINE_RECORD(Money, "Game.Model.Money");              // money.cpp
//
// A saved property is a bool, integer, float, double, Decimal, std::string, named enumeration, FlagSet, DateTime,
// Color, Vec3, Quat or Ref, or a std::optional, std::vector, std::deque or OrderedMap of such. The class of a Ref may
// stay incomplete. A property named like its type spells the type `Ref<class Money>` or `enum GenderType`.
// Loading makes a record with its default constructor and then stores the properties directly, past any writer.
#pragma once

#include "engine/storage/value_type.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Opens a record's declaration. This and each macro below leave the class in its private section.
#define RECORD(Self, Base)                                                                                             \
public:                                                                                                                \
    static const ::engine::RecordType& StaticRecordType();                                                             \
    const ::engine::RecordType& DynamicRecordType() const override;                                                    \
                                                                                                                       \
private:                                                                                                               \
    friend ::engine::RecordDefinition;                                                                                 \
    template <class>                                                                                                   \
    static void DescribeProperty(::engine::RecordType&, ::engine::NoSlot)                                              \
    {}                                                                                                                 \
    static constexpr int FirstSlot = __COUNTER__ + 1;                                                                  \
    static const bool IsRecordRegistered;                                                                              \
    using RecordSelf = Self;                                                                                           \
    using RecordBase = Base

// A saved property: the reader Name(), the writer SetName(value) and the private member Name_.
#define PROPERTY(Type, Name, ...)                                                                                      \
    RECORD_WRITER(true, Type, Name)                                                                                    \
    RECORD_MEMBER(true, Type, Name, __VA_ARGS__)

// A saved text that stays absent, and is saved as null, until it is first written: for a record that tells an unset
// text from an empty one. Name() reads an absent text as empty, so a reader need not tell them apart; HasName() does.
#define TEXT_OR_ABSENT_PROPERTY(Name)                                                                                  \
public:                                                                                                                \
    template <class = void>                                                                                            \
    void Set##Name(std::string newValue)                                                                               \
    {                                                                                                                  \
        Name##_ = static_cast<std::string&&>(newValue);                                                                \
        ::engine::NoteChange(this);                                                                                    \
    }                                                                                                                  \
    const std::string& Name() const                                                                                    \
    {                                                                                                                  \
        return Name##_ ? *Name##_ : ::engine::AbsentText;                                                              \
    }                                                                                                                  \
    bool Has##Name() const                                                                                             \
    {                                                                                                                  \
        return Name##_.has_value();                                                                                    \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    template <class Owner>                                                                                             \
    static void DescribeProperty(::engine::RecordType& described, ::engine::Slot<__COUNTER__ - FirstSlot>)             \
    {                                                                                                                  \
        described.Add<true>(#Name, static_cast<decltype(Owner::Name##_) engine::Record::*>(&Owner::Name##_));          \
    }                                                                                                                  \
    mutable std::optional<std::string> Name##_

// A saved list that stays absent, and is saved as null, until it is first given. Name() reads an absent list as empty:
// a scratch list, emptied at each reading, so that what is done to it is kept nowhere; HasName() tells.
#define LIST_OR_ABSENT_PROPERTY(Item, Name)                                                                            \
public:                                                                                                                \
    template <class = void>                                                                                            \
    void Set##Name(std::vector<Item> newValue)                                                                         \
    {                                                                                                                  \
        Name##_ = static_cast<std::vector<Item>&&>(newValue);                                                          \
        ::engine::NoteChange(this);                                                                                    \
    }                                                                                                                  \
    std::vector<Item>& Name() const                                                                                    \
    {                                                                                                                  \
        if (Name##_)                                                                                                   \
            return *Name##_;                                                                                           \
        static thread_local std::vector<Item> absent;                                                                  \
        absent.clear();                                                                                                \
        return absent;                                                                                                 \
    }                                                                                                                  \
    bool Has##Name() const                                                                                             \
    {                                                                                                                  \
        return Name##_.has_value();                                                                                    \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    template <class Owner>                                                                                             \
    static void DescribeProperty(::engine::RecordType& described, ::engine::Slot<__COUNTER__ - FirstSlot>)             \
    {                                                                                                                  \
        described.Add<true>(#Name, static_cast<decltype(Owner::Name##_) engine::Record::*>(&Owner::Name##_));          \
    }                                                                                                                  \
    mutable std::optional<std::vector<Item>> Name##_

// A saved property without SetName, for a record whose own writer clamps or checks.
#define GUARDED_PROPERTY(Type, Name, ...) RECORD_MEMBER(true, Type, Name, __VA_ARGS__)

// A property of any type that is not saved. The collector still follows the Refs in it.
#define UNSAVED_PROPERTY(Type, Name, ...)                                                                              \
    RECORD_WRITER(false, Type, Name)                                                                                   \
    RECORD_MEMBER(false, Type, Name, __VA_ARGS__)

// Completes a record, in one source file. The name is what a saved file calls the class.
#define DEFINE_RECORD(Class, SavedName)                                                                                \
    const ::engine::RecordType& Class::StaticRecordType()                                                              \
    {                                                                                                                  \
        static const ::engine::RecordType& type = ::engine::RecordDefinition::Describe<RecordSelf>(SavedName);         \
        return type;                                                                                                   \
    }                                                                                                                  \
    const ::engine::RecordType& Class::DynamicRecordType() const                                                       \
    {                                                                                                                  \
        return StaticRecordType();                                                                                     \
    }                                                                                                                  \
    const bool Class::IsRecordRegistered = ::engine::RecordDefinition::Register<Class>()

// The writer and the description are templates, so that a file pays to compile them only if it calls them.
#define RECORD_WRITER(IsSaved, Type, Name)                                                                             \
public:                                                                                                                \
    template <class = void>                                                                                            \
    void Set##Name(Type newValue)                                                                                      \
    {                                                                                                                  \
        Name##_ = static_cast<decltype(newValue)&&>(newValue);                                                         \
        if constexpr (IsSaved)                                                                                         \
            ::engine::NoteChange(this);                                                                                \
    }

#define RECORD_MEMBER(IsSaved, Type, Name, ...)                                                                        \
public:                                                                                                                \
    ::engine::PropertyReader<Type>::Result Name() const                                                                \
    {                                                                                                                  \
        return Name##_;                                                                                                \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    template <class Owner>                                                                                             \
    static void DescribeProperty(::engine::RecordType& described, ::engine::Slot<__COUNTER__ - FirstSlot>)             \
    {                                                                                                                  \
        described.Add<IsSaved>(#Name, static_cast<decltype(Owner::Name##_) engine::Record::*>(&Owner::Name##_));       \
    }                                                                                                                  \
    mutable Type Name##_                                                                                               \
    {                                                                                                                  \
        __VA_ARGS__                                                                                                    \
    }

namespace engine {

class Record : public Counted {
public:
    Record();
    Record(const Record&);
    Record& operator=(const Record&) { return *this; }
    ~Record() override;

    static const RecordType& StaticRecordType();
    virtual const RecordType& DynamicRecordType() const;

    // Every record that exists, and this one's place among them. Places change whenever a record is freed.
    static const std::vector<Record*>& AllRecords();
    uint32_t PlaceAmongRecords() const { return placeAmongRecords; }

private:
    uint32_t placeAmongRecords;
};

// A record that seldom changes once made, such as one post of a feed of thousands, keeps the text that the save store
// composed for it, and is composed anew only after a change. Its saved properties are plain values, as a Ref or a
// collection could change past it, and each change goes through a writer, SetName: a method of its own that sets a
// member directly calls Changed() after.
class SteadyRecord : public Record {
public:
    SteadyRecord() = default;
    SteadyRecord(const SteadyRecord&) = default;
    SteadyRecord& operator=(const SteadyRecord& other)
    {
        if (this != &other) {
            Changed();
            composed = other.composed;
        }
        return *this;
    }
    ~SteadyRecord() override { Changed(); }

    static const RecordType& StaticRecordType();
    const RecordType& DynamicRecordType() const override;

    void Changed()
    {
        if (composed)
            RetireComposedText(std::move(composed));
    }

    // What the save store last composed for it as its own class, or nothing since it changed. The text itself never
    // changes, and outlives the record and the change as long as a file that holds it is still being put together on
    // another thread.
    const std::shared_ptr<const std::string>& ComposedText() const { return composed; }
    void KeepComposedText(std::string_view text) const
    {
        const_cast<SteadyRecord*>(this)->Changed();
        composed = std::make_shared<const std::string>(text);
    }

private:
    static void RetireComposedText(std::shared_ptr<const std::string>&& text);

    mutable std::shared_ptr<const std::string> composed;
};

// What every saved property's writer calls; only a steady record hears of it.
inline void NoteChange(Record*) {}
inline void NoteChange(SteadyRecord* record)
{
    record->Changed();
}

// The table of one record class.
struct RecordType {
    struct Property {
        std::string_view name;
        char Record::*member;
        const ValueType* type;

        void* In(const Record& record) const { return const_cast<char*>(&(record.*member)); }
    };

    std::string_view name;
    const RecordType* base = nullptr;
    Record* (*create)() = nullptr;

    // A List is saved as its one property alone; a steady record keeps its composed text.
    bool isList = false;
    bool isSteady = false;

    // The saved properties in their order, a class's own before its base's; and all that can hold a Ref.
    std::vector<Property> saved;
    std::vector<Property> traced;

    bool IsA(const RecordType& other) const;
    static const RecordType* Named(std::string_view name);

    template <bool IsSaved, class T>
    void Add(const char* property, T Record::*member)
    {
        static_assert(!IsSaved || TypeOfValue<T>.canBeSaved, "the save store cannot write a property of this type");
        Add({property, reinterpret_cast<char Record::*>(member), &TypeOfValue<T>}, IsSaved);
    }
    void Add(const Property& property, bool isSaved);
};

// Numbers are read by value, collections in place, and all else through a constant reference.
// clang-format off
// What a text that may be absent reads as when it is.
inline const std::string AbsentText;

template <class T> struct PropertyReader { using Result = std::conditional_t<std::is_scalar_v<T>, T, const T&>; };
template <class T> struct PropertyReader<std::vector<T>> { using Result = std::vector<T>&; };
template <class T> struct PropertyReader<std::deque<T>> { using Result = std::deque<T>&; };
template <class K, class V> struct PropertyReader<OrderedMap<K, V>> { using Result = OrderedMap<K, V>&; };

// The properties of a class are told apart by their number.
inline constexpr int MaxProperties = 128;
struct NoSlot {};
template <int Number> requires(Number < MaxProperties) struct Slot : NoSlot {};
// clang-format on

// What DEFINE_RECORD does.
struct RecordDefinition {
    template <class R>
    static const RecordType& Describe(const char* name)
    {
        RecordType& type = Begin(name);
        if constexpr (requires { new R(); })
            type.create = []() -> Record* { return new R(); };
        DescribeProperties<R>(type, std::make_integer_sequence<int, MaxProperties>());
        return Finish(type, R::RecordBase::StaticRecordType());
    }

    template <class R>
    static bool Register()
    {
        RecordTypeLink<R> = &R::StaticRecordType;
        R::StaticRecordType();
        return true;
    }

    static const RecordType& DescribeList(Record* (*create)(), const RecordType::Property& items);

private:
    template <class R, int... Numbers>
    static void DescribeProperties(RecordType& type, std::integer_sequence<int, Numbers...>)
    {
        (R::template DescribeProperty<R>(type, Slot<Numbers>()), ...);
    }

    static RecordType& Begin(const char* name);
    static const RecordType& Finish(RecordType& type, const RecordType& base);
};

// A list that has an identity: it can be shared, and absent. In all else it is a std::vector.
template <class T>
class List final : public Record {
public:
    using value_type = T;

    List() = default;
    List(std::vector<T> items) : items(std::move(items)) {}

    std::vector<T>& Items() { return items; }
    const std::vector<T>& Items() const { return items; }
    operator const std::vector<T>&() const { return items; }

    size_t size() const { return items.size(); }
    bool empty() const { return items.empty(); }
    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    T& at(size_t index) { return items.at(index); }
    T& front() { return items.at(0); }
    T& back() { return items.at(items.size() - 1); }
    void push_back(T item) { items.push_back(std::move(item)); }
    void clear() { items.clear(); }

    static const RecordType& StaticRecordType()
    {
        const auto member = static_cast<std::vector<T> Record::*>(&List::items);
        static const RecordType& type = RecordDefinition::DescribeList(
            []() -> Record* { return new List(); },
            {"", reinterpret_cast<char Record::*>(member), &TypeOfValue<std::vector<T>>});
        return type;
    }
    const RecordType& DynamicRecordType() const override { return StaticRecordType(); }

private:
    std::vector<T> items;
};

template <class T>
inline RecordTypeGetter RecordTypeLink<List<T>> = &List<T>::StaticRecordType;

template <>
inline RecordTypeGetter RecordTypeLink<Record> = &Record::StaticRecordType;

} // namespace engine
