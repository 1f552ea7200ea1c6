// The popups that list people to act against: the player's relations of an age, then a few strangers met for the
// occasion. Every target's chances are drawn anew at each opening.
#pragma once

#include "scripts/outlaw/outlaw_targets.h"
#include "scripts/outlaw/popups/crime_popup_view.h"

namespace TOVRENNA_FILES::Scripts {

class InventoryData;
class SkillsData;

// Relations who are alive, not hidden and old enough, then three to six strangers. The word says who each one is.
struct PersonToTarget {
    Ref<TovrennaCharacter> person;
    std::string word;
};
std::vector<PersonToTarget> PeopleToTarget(int minimumAge);

bool HasPistol(const Ref<InventoryData>& inventory);
bool HasSmartphone(const Ref<InventoryData>& inventory);

class MurderChooseTargetPopupView : public CrimePopupView {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIOutlawPopupsPrefabs/MurderChooseTargetPopup";
    std::vector<MurderTarget>& Targets() { return murderTargets; }

private:
    void Start() override;
    void CellSelected(int index) override;
    void MainBtnClicked() override;

    std::vector<MurderTarget> murderTargets;
    Ref<InventoryData> inventoryData;
};

class PickpocketPopupView : public CrimePopupView {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIOutlawPopupsPrefabs/PickpocketPopup";
    std::vector<PickpocketTarget>& Targets() { return pickpocketTargets; }

private:
    void Start() override;
    void CellSelected(int index) override;
    void MainBtnClicked() override { PickpocketBtnClicked(); }
    void PickpocketBtnClicked();

    std::vector<PickpocketTarget> pickpocketTargets;
};

class RobberyChooseTargetPopupView : public CrimePopupView {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIOutlawPopupsPrefabs/RobberyChooseTargetPopup";
    std::vector<RobberyTarget>& Targets() { return robberyTargets; }

private:
    void Start() override;
    void CellSelected(int index) override;
    void MainBtnClicked() override;

    std::vector<RobberyTarget> robberyTargets;
    Ref<InventoryData> inventoryData;
};

class ScamPopupView : public CrimePopupView {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIOutlawPopupsPrefabs/ScamPopup";
    std::vector<ScamTarget>& Targets() { return scamTargets; }

private:
    void Start() override;
    void CellSelected(int index) override;
    void MainBtnClicked() override;

    std::vector<ScamTarget> scamTargets;
};

// People with a phone or a computer worth breaking into. The player needs the programming skill each one asks.
class HackingChooseTargetPopupView : public CrimePopupView {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIOutlawPopupsPrefabs/HackingChooseTargetPopup";
    std::vector<HackingTarget>& Targets() { return hackingTargets; }

private:
    void Start() override;
    void CellSelected(int index) override;
    void MainBtnClicked() override;

    std::vector<HackingTarget> hackingTargets;
    double programming = 0;
};

using MurderChooseTargetPopupController = CrimePopupController<MurderChooseTargetPopupView>;
using PickpocketPopupController = CrimePopupController<PickpocketPopupView>;
using RobberyChooseTargetPopupController = CrimePopupController<RobberyChooseTargetPopupView>;
using ScamPopupController = CrimePopupController<ScamPopupView>;
using HackingChooseTargetPopupController = CrimePopupController<HackingChooseTargetPopupView>;

} // namespace TOVRENNA_FILES::Scripts
