// The popups that list people to act against: the player's relations of an age, then a few strangers met for the
// occasion. Every target's chances are drawn anew at each opening.
#pragma once

#include "scripts/outlaw/outlaw_targets.h"
#include "scripts/outlaw/popups/crime_popup_view.h"

#include <functional>
#include <optional>

namespace TOVRENNA_FILES::Scripts {

class InventoryData;
class SkillsData;

// Relations who are alive, not hidden and old enough, then three to six strangers. The word says who each one is.
struct PersonToTarget {
    Ref<TovrennaCharacter> person;
    std::string word;
    bool isStranger = false;
};
// Each one is handed to the visitor as it is listed, so that the relations' draws come before the strangers are made.
// With portraits, each stranger is sent to the photo booth once listed.
std::vector<PersonToTarget> PeopleToTarget(int minimumAge,
                                           const std::function<void(const PersonToTarget&)>& listed = {},
                                           bool withPortraits = false);

bool HasPistol(const Ref<InventoryData>& inventory);
bool HasSmartphone(const Ref<InventoryData>& inventory);

// A popup whose rows are people to act against, each row's target drawn for this opening at the same index.
template <class Target>
class CrimeTargetPopupView : public CrimePopupView {
public:
    std::vector<Target>& Targets() { return targets; }

protected:
    // The ticked row's target, copied, since acting on it closes the popup; without a ticked row the player is asked
    // to choose, in the words given.
    std::optional<Target> TickedTarget(const char* askToChoose)
    {
        if (!Ticked()) {
            Refuse("Choose Target", askToChoose);
            return std::nullopt;
        }
        return targets.at(*Ticked());
    }

    // Who the ticked row is, for the log.
    const std::string& TickedWord() const { return words.at(*Ticked()); }

    std::vector<Target> targets;
    std::vector<std::string> words; // who each target is to the player, by row
};

class MurderChooseTargetPopupView : public CrimeTargetPopupView<MurderTarget> {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIOutlawPopupsPrefabs/MurderChooseTargetPopup";

private:
    void Start() override;
    void CellSelected(int index) override;
    void MainBtnClicked() override;

    Ref<InventoryData> inventoryData;
};

class PickpocketPopupView : public CrimeTargetPopupView<PickpocketTarget> {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIOutlawPopupsPrefabs/PickpocketPopup";

private:
    void Start() override;
    void CellSelected(int index) override;
    void MainBtnClicked() override { PickpocketBtnClicked(); }
    void PickpocketBtnClicked();
};

class RobberyChooseTargetPopupView : public CrimeTargetPopupView<RobberyTarget> {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIOutlawPopupsPrefabs/RobberyChooseTargetPopup";

private:
    void Start() override;
    void CellSelected(int index) override;
    void MainBtnClicked() override;

    Ref<InventoryData> inventoryData;
};

class ScamPopupView : public CrimeTargetPopupView<ScamTarget> {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIOutlawPopupsPrefabs/ScamPopup";

private:
    void Start() override;
    void CellSelected(int index) override;
    void MainBtnClicked() override;
};

// People with a phone or a computer worth breaking into. The player needs the programming skill each one asks.
class HackingChooseTargetPopupView : public CrimeTargetPopupView<HackingTarget> {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIOutlawPopupsPrefabs/HackingChooseTargetPopup";

private:
    void Start() override;
    void CellSelected(int index) override;
    void MainBtnClicked() override;

    double programming = 0;
};

using MurderChooseTargetPopupController = CrimePopupController<MurderChooseTargetPopupView>;
using PickpocketPopupController = CrimePopupController<PickpocketPopupView>;
using RobberyChooseTargetPopupController = CrimePopupController<RobberyChooseTargetPopupView>;
using ScamPopupController = CrimePopupController<ScamPopupView>;
using HackingChooseTargetPopupController = CrimePopupController<HackingChooseTargetPopupView>;

} // namespace TOVRENNA_FILES::Scripts
