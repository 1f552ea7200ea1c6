#pragma once

#include <functional>
#include <optional>

namespace TOVRENNA_FILES::Scripts {

// A value that is computed when it is first read, unless it has been written by then.
template <class T>
class LazyValue {
public:
    using InitializerDelegate = std::function<T()>;

    explicit LazyValue(InitializerDelegate initializer) : initializer(std::move(initializer)) {}

    const T& Value()
    {
        ForceInit();
        return *value;
    }
    void SetValue(T newValue) { value = std::move(newValue); }

    void ForceInit()
    {
        if (!value)
            value = initializer();
    }

private:
    InitializerDelegate initializer;
    std::optional<T> value;
};

} // namespace TOVRENNA_FILES::Scripts
