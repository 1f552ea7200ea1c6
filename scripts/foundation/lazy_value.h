#pragma once

#include <functional>

namespace TOVRENNA_FILES::Scripts {

// A value that is computed when it is first read, unless it has been written by then.
template <class T>
class LazyValue {
public:
    using InitializerDelegate = std::function<T()>;

    explicit LazyValue(InitializerDelegate initializer) : _initializer(std::move(initializer)) {}

    const T& Value()
    {
        ForceInit();
        return _value;
    }
    void SetValue(T newValue)
    {
        _value = std::move(newValue);
        _initialized = true;
    }

    void ForceInit()
    {
        if (_initialized)
            return;
        _value = _initializer();
        _initialized = true;
    }

private:
    T _value{};
    bool _initialized = false;
    InitializerDelegate _initializer;
};

} // namespace TOVRENNA_FILES::Scripts
