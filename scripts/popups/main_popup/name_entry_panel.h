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

    // False when the field was left blank, spaces alone included, or holds a figure among its words: the player is told
    // so, and gets a new suggestion. A person without a name could not be told apart in the story, and a life without
    // one is never saved.
    bool ConfirmName() const;

    void GenerateRandomBtnClicked() const;

private:
    engine::Widget field;
    Ref<TovrennaCharacter> person;
};

} // namespace TOVRENNA_FILES::Scripts
