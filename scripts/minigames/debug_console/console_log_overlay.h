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

    // The template's elements. The engine layer: a template here is a QML file of layout alone and can carry no bound
    // field, so each is bound by its objectName as the copy wakes, before anything fills it.
    Widget fullNameTxt;
    Widget lineDetailValueTxt_01;
    Widget lineDetailValueTxt_02;
    Widget lineDetailValueTxt_03;
    Widget lineDetailValueTxt_04;
    Widget lineDetailValueTxt_05;
    Widget lineDetailValueTxt_06;
    // The engine layer: the container is the canvas's root widget, and the scene object that holds it, and so all
    // the overlay, is this component's own; closing destroys that object.
    Handle<engine::Object> mainPrefabContainerObj;
    Widget avatarImg;
    Widget _healthValue;
    Widget _happinessValue;
    Widget _intellectValue;
    Widget _looksValue;
    Widget _athleticismValue;
    Widget _disciplineValue;
    Widget _fertilityValue;
    Widget _karmaValue;
    Widget _willpowerValue;
    Widget _religiousnessValue;
    Widget _generosityValue;
    Widget _crazinessValue;
    Widget _kindnessValue;
    Widget _professionalismValue;
    // No stat feeds it: it keeps the template's text.
    Widget _honestyValue;
    Widget _courageValue;
    Widget _loyaltyValue;
    Widget _integrityValue;
    Widget _ambitionValue;
    Widget _responsibilityValue;
    Widget _relationshipWithMainCharacterValue;

    // The engine layer: no template object exists to be filled before its copy is made, so the filling is written
    // into the one copy, which therefore holds the person and the log that it shows (and never reads them again).
    Ref<TovrennaCharacter> _tovrennaCharacterToUse;
    std::string _log;
};

// Opens one overlay for a person. Several may be open at once; each closes by its own button. Each fills its own copy
// of the template, never the template itself, so one opened later leaves those already open as they were. The engine
// layer: a QML template holds layout alone and is never filled, so what a filled template would hand its next copy,
// the picture of the last filling, is kept run-wide and shown as the next copy wakes.
class ConsoleLogTovrenna {
public:
    // Opens nothing, with a log line, for a missing person or one without a part the overlay shows; and nothing,
    // without a word, when the template is not packaged.
    void SpawnConsoleLog(const Ref<TovrennaCharacter>& character, std::string log) const;
};

} // namespace TOVRENNA_FILES::Scripts
