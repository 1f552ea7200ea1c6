#pragma once

#include "engine/ui/widget.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class MainPopup;
class TovrennaCharacter;

// The field in which a newborn is named, with a die that suggests another name. Most popups have none.
class NameEntryPanel {
public:
    NameEntryPanel() = default;
    NameEntryPanel(engine::Widget panel, const MainPopup& popup);

    std::string Name() const;

    // False when the field was left blank, spaces alone included: the player is told so, and gets a new suggestion. A
    // child without a name could not be told apart in the story: a lost name, mended here. Any other name is taken as
    // typed, figures included, as the new-life form takes one.
    bool ConfirmName() const;

    void GenerateRandomBtnClicked() const;

private:
    engine::Widget field;
    Ref<TovrennaCharacter> person;
};

} // namespace TOVRENNA_FILES::Scripts
