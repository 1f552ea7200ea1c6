#include "scripts/foundation/widgets/text_writer.h"

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"

namespace TOVRENNA_FILES::Scripts {

TextWriterSingle::TextWriterSingle(engine::Widget label, std::string message, float timePerCharacter,
                                   bool invisibleCharacters, Action onComplete)
    : label(label), message(std::move(message)), length(engine::Utf8Length(this->message)),
      timePerCharacter(timePerCharacter), invisibleCharacters(invisibleCharacters), onComplete(std::move(onComplete))
{}

void TextWriterSingle::WriteAllAndDestroy()
{
    ShowUpTo(length);
    if (TextWriter::instance)
        std::erase_if(TextWriter::instance->writers, [this](const auto& writer) { return writer.Get() == this; });
}

void TextWriterSingle::Advance(float seconds)
{
    int count = characterIndex;
    for (timer -= seconds; timer <= 0 && count < length; timer += timePerCharacter)
        ++count;
    if (count != characterIndex || length == 0)
        ShowUpTo(count);
}

void TextWriterSingle::ShowUpTo(int count)
{
    characterIndex = count;
    std::string shown = engine::Utf8Left(message, count);
    if (invisibleCharacters && IsActive())
        shown += "<color=#00000000>" + message.substr(shown.size()) + "</color>";
    label.SetText(shown);
    if (!IsActive() && onComplete)
        std::exchange(onComplete, {})();
}

Ref<TextWriterSingle> TextWriter::AddWriter_Static(engine::Widget label, std::string message, float timePerCharacter,
                                                   bool invisibleCharacters, bool removeWriterBeforeAdd,
                                                   Action onComplete)
{
    if (removeWriterBeforeAdd)
        RemoveWriter_Static(label);
    return Instance().writers.emplace_back(
        New<TextWriterSingle>(label, std::move(message), timePerCharacter, invisibleCharacters, std::move(onComplete)));
}

void TextWriter::RemoveWriter_Static(engine::Widget label)
{
    Instance().RemoveWriter(label);
}

void TextWriter::RemoveWriter(engine::Widget label)
{
    std::erase_if(writers, [&](const auto& writer) { return writer->label == label; });
}

// Our scenes are built in code, with no component placed beforehand, so the first writer of a scene puts one in it
// (engine layer); the component names itself the instance as it wakes.
TextWriter& TextWriter::Instance()
{
    return instance ? *instance : engine::Object::Create("TextWriter").Add<TextWriter>();
}

void TextWriter::Awake()
{
    instance = this;
}

// A writer that completes goes at once, and the walk goes on with the next. A writer whose label has gone with its
// screen is dropped unfinished, a mend: its completion would run on into a screen that is no more.
void TextWriter::Update()
{
    for (const Ref<TextWriterSingle>& writer : std::vector(writers)) {
        if (std::ranges::count(writers, writer) == 0)
            continue;
        if (!writer->label) {
            std::erase(writers, writer);
            continue;
        }
        writer->Advance(engine::Clock::DeltaTime());
        if (!writer->IsActive())
            std::erase(writers, writer);
    }
}

} // namespace TOVRENNA_FILES::Scripts
