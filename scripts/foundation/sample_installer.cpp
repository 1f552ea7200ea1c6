/*
 * Stores a text, then makes a greeter from it, which logs it at once.
 */
#include "scripts/foundation/sample_installer.h"

#include "engine/core/log.h"

namespace TOVRENNA_FILES::Scripts {

Greeter::Greeter(std::string text) : _text(std::move(text))
{
    // Logs the member, since the parameter has already been moved from.
    engine::Log(_text);
}

void SampleInstaller::InstallBindings()
{
    _boundText = "Hello World!";
    _greeter = std::make_unique<Greeter>(_boundText);
}

} // namespace TOVRENNA_FILES::Scripts
