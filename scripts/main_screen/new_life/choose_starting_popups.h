#pragma once

#include "scripts/foundation/records/person_types.h"
#include "scripts/popups/view/base_popup_view.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// Asks for the first life's gender, and has three people of it made while a bar fills.
class ChooseStartingGenderPopupController {
public:
    void SetupControllerAndSpawnView() const;
};

class ChooseStartingGenderPopupView : public BasePopupView {
private:
    void Awake() override;
    void Choose(GenderType gender);
    Routine LoadCandidates(GenderType gender);
};

// Starts the first life with the name, country and look of one of those three.
class ChooseStartingCharacterPopupController {
public:
    void SetupControllerAndSpawnView(std::vector<Ref<TovrennaCharacter>> candidates) const;
};

class ChooseStartingCharacterPopupView : public BasePopupView {
public:
    explicit ChooseStartingCharacterPopupView(std::vector<Ref<TovrennaCharacter>> candidates)
        : candidates(std::move(candidates))
    {}

private:
    void Awake() override;
    void BindCandidate(Widget row, int index);
    static void SetupAvatar(const Ref<TovrennaCharacter>& character, Widget image);
    void ChooseAndToggleOverlay(int index);
    void StartLifeBtnClicked();

    std::vector<Ref<TovrennaCharacter>> candidates;
    int chosen = 0;
};

} // namespace TOVRENNA_FILES::Scripts
