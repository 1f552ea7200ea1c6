#pragma once

#include <memory>
#include <string>

namespace TOVRENNA_FILES::Scripts {

// Says its text in the log as soon as it is made.
class Greeter {
public:
    explicit Greeter(std::string text);
    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

// A sample of binding a text and a greeter that is made at once with it. Nothing in the game installs it, and the
// game wires no other class this way.
class SampleInstaller {
public:
    void InstallBindings();

    const std::string& BoundText() const { return _boundText; }
    const Greeter* BoundGreeter() const { return _greeter.get(); }

private:
    std::string _boundText;
    std::unique_ptr<Greeter> _greeter;
};

} // namespace TOVRENNA_FILES::Scripts
