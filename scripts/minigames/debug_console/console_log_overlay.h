// A developer's look at one person's record beside a free log text: portrait, name, age, gender, relation, money
// goals and every stat as a whole percentage. It is a snapshot, filled once as it opens, and changes nothing.
#pragma once

#include "scripts/foundation/views/ui_view.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

class ConsoleLogOverlay : public UIView {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/ConsoleLogOverlay";

    // Stores the two and fills every part of the overlay from them.
    void SetupConsoleLog(Ref<TovrennaCharacter> character, std::string log);
    void CloseBtnClicked();

    // A stat as the overlay writes it: its whole part and a percent sign.
    static std::string Percent(double value);
    // The names of the money goals of the person's money wants, run together.
    static std::string MoneyGoalsOf(const TovrennaCharacter& character);

private:
    void Awake() override;
    void SetupView();
    void ShowAvatar(const TovrennaCharacter& character);

    Ref<TovrennaCharacter> _tovrennaCharacterToUse;
    std::string _log;
};

// Opens one overlay for a person. Several may be open at once; each closes by its own button. Each fills its own copy
// of the template, never the template itself, so one opened later leaves those already open as they were.
class ConsoleLogTovrenna {
public:
    // Opens nothing, with a log line, for a missing person or one without a part the overlay shows; and nothing,
    // without a word, when the template is not packaged.
    void SpawnConsoleLog(const Ref<TovrennaCharacter>& character, std::string log) const;
};

} // namespace TOVRENNA_FILES::Scripts
