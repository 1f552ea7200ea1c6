#pragma once

#include "engine/scene/object.h"
#include "scripts/outlaw/popups/crime_popup_view.h"

namespace TOVRENNA_FILES::Scripts {

// The burglary offer: no house is on the list yet, so the button only asks for one to be chosen.
class BurglaryPopupView : public CrimePopupView {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIOutlawPopupsPrefabs/BurglaryPopup";

private:
    void Start() override;
    void MainBtnClicked() override;
    void CellSelected(int index) override;

    // The line of the clicked label, set by a click; the labels, of which there are none yet, are the frame's.
    int _cellLineNumSelected = 0;
};

// A house made ready for a burglary: its usual things stop answering taps, the things to steal appear, and one taken
// within two metres of the player shows "+50K" and goes.
class BurglaryLogic : public engine::Component {
public:
    static BurglaryLogic* Instance();
    static bool& isBurglaryActiveNow();

    std::vector<Handle<engine::Object>> houseItemsToDisable;
    std::vector<Handle<engine::Object>> houseItemsToSteal;
    Handle<engine::Object> playerMaleObj, playerFemaleObj;

    // Does nothing unless the house was made ready.
    void TakeItem(engine::Object& item);
    bool IsPrepared() const { return static_cast<bool>(_playerObj); }

private:
    void Start() override;

    Handle<engine::Object> _playerObj;
};

} // namespace TOVRENNA_FILES::Scripts
