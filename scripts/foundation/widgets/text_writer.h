#pragma once

#include "engine/scene/component.h"
#include "engine/ui/widget.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// One message on its way into a label.
class TextWriterSingle : public engine::Counted {
public:
    TextWriterSingle(engine::Widget label, std::string message, float timePerCharacter, bool invisibleCharacters,
                     Action onComplete);

    bool IsActive() const { return characterIndex < length; }
    void WriteAllAndDestroy();

private:
    friend class TextWriter;
    void Advance(float seconds);
    void ShowUpTo(int count);

    engine::Widget label;
    std::string message;
    int length;
    int characterIndex = 0;
    float timePerCharacter;
    float timer = 0;
    bool invisibleCharacters;
    Action onComplete;
};

// Reveals messages letter by letter, like a typewriter. The scene gets one when it is first needed.
class TextWriter : public engine::Component {
public:
    // With invisible characters the rest of the message is laid out already, so no word jumps as the label fills.
    static Ref<TextWriterSingle> AddWriter_Static(engine::Widget label, std::string message, float timePerCharacter,
                                                  bool invisibleCharacters, bool removeWriterBeforeAdd,
                                                  Action onComplete = {});

    // The label keeps what it shows at that moment.
    static void RemoveWriter_Static(engine::Widget label);
    void RemoveWriter(engine::Widget label);

private:
    friend class TextWriterSingle;
    static TextWriter& Instance();
    void Awake() override;
    void Update() override;

    // The running component, set as it wakes; empty again once it is gone.
    static inline Handle<TextWriter> instance;
    std::vector<Ref<TextWriterSingle>> writers;
};

} // namespace TOVRENNA_FILES::Scripts
