#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace engine {

// The base of everything that is shared through a Ref. It is freed with its last reference.
class Counted {
public:
    Counted() = default;
    Counted(const Counted&) {}
    Counted& operator=(const Counted&) { return *this; }
    virtual ~Counted() = default;

    void Retain() const { ++references; }
    void Release() const
    {
        if (--references == 0)
            Free();
    }
    int ReferenceCount() const { return references; }

private:
    void Free() const;

    mutable int references = 0;
};

[[noreturn]] void ThrowEmptyReference(const std::type_info& pointer);

// What every Ref<T> is, whatever its T: the part that the save store and the collector work on.
class AnyRef {
public:
    AnyRef() = default;
    explicit AnyRef(Counted* target);
    AnyRef(const AnyRef& other);
    AnyRef(AnyRef&& other) noexcept;
    AnyRef& operator=(const AnyRef& other);
    AnyRef& operator=(AnyRef&& other) noexcept;
    ~AnyRef();

    Counted* Target() const { return target; }
    explicit operator bool() const { return target != nullptr; }
    friend bool operator==(const AnyRef& a, const AnyRef& b) { return a.target == b.target; }
    friend bool operator==(const AnyRef& a, std::nullptr_t) { return !a.target; }

protected:
    Counted* target = nullptr;
};

// A shared reference, compared by identity. Reading through an empty one throws. T may be incomplete until then.
template <class T>
class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    // The count lives in the object, so `this` converts to a Ref at any time after New has returned.
    Ref(T* object) : AnyRef(object) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : AnyRef(other)
    {}

    T* Get() const { return static_cast<T*>(target); }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!target)
            ThrowEmptyReference(typeid(T*));
        return static_cast<T*>(target);
    }

    // The same object as a subclass, or empty when it is none.
    template <class Derived>
    Ref<Derived> As() const
    {
        return dynamic_cast<Derived*>(target);
    }
};

template <class T, class... Args>
Ref<T> New(Args&&... args)
{
    return Ref<T>(new T(std::forward<Args>(args)...));
}

} // namespace engine
