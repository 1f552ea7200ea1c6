// The popups that list people to act against: the player's relations of an age, then a few strangers met for the
// occasion. Every target's chances are drawn anew at each opening.
#pragma once

#include "scripts/outlaw/outlaw_targets.h"
#include "scripts/outlaw/popups/crime_popup_view.h"

#include <functional>
#include <optional>
#include <string_view>
#include <utility>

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

// A row's label is what it shows, then the marker and the target's identity, which is never shown.
constexpr std::string_view IdentityMarker = "IDENTITY:";
// The identity in a label: what follows its last marker.
std::string IdentityIn(std::string_view label);
// What a label shows: all before its last marker.
std::string ShownPartOf(std::string_view label);

// A popup whose rows are people to act against, each drawn for this opening. A tap keeps the row's label; the lines
// under the list are refreshed at the end of that frame from the target whose identity the label carries, and the
// button acts on that target too.
template <class Target>
class CrimeTargetPopupView : public CrimePopupView {
public:
    std::vector<Target>& Targets() { return targetList; }

protected:
    // The view's own list of targets, in row order.
    explicit CrimeTargetPopupView(std::vector<Target>& list) : targetList(list) {}

    // Fills the lines under the list for a target that the selection names.
    virtual void RefreshDetailLines(const Target& target) = 0;

    // The target the selection names, copied, since acting on it closes the popup, and who they are to the player;
    // without a selection the player is asked to choose, in the words given.
    std::optional<std::pair<Target, std::string>> SelectedTarget(const char* askToChoose)
    {
        if (_scrollViewText.empty()) {
            Refuse("Choose Target", askToChoose);
            return std::nullopt;
        }
        const std::string identity = IdentityIn(_scrollViewText);
        for (size_t index = 0; index < targetList.size(); ++index) {
            const Target& target = targetList[index];
            if (IsPersonTarget(target) && target.Character &&
                target.Character->IdentityString().find(identity) != std::string::npos)
                return std::pair{target, words.at(index)};
        }
        return std::nullopt;
    }

    std::vector<std::string> words; // who each target is to the player, by row

    // A row's portrait is its target's person.
    Ref<TovrennaCharacter> RowPerson(int index) const override
    {
        return index >= 0 && static_cast<size_t>(index) < targetList.size()
                   ? targetList[static_cast<size_t>(index)].Character
                   : Ref<TovrennaCharacter>();
    }

private:
    static bool IsPersonTarget(const Target& target)
    {
        if constexpr (requires { target.IsPerson; })
            return target.IsPerson;
        else
            return true;
    }

    void LateUpdate() override
    {
        if (!std::exchange(_isRefreshDetailLinesNeeded, false))
            return;
        const std::string identity = IdentityIn(_scrollViewText);
        for (const Target& target : targetList)
            if (IsPersonTarget(target) && target.TargetID.find(identity) != std::string::npos)
                RefreshDetailLines(target);
    }

    std::vector<Target>& targetList;
};

class MurderChooseTargetPopupView : public CrimeTargetPopupView<MurderTarget> {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIOutlawPopupsPrefabs/MurderChooseTargetPopup";
    MurderChooseTargetPopupView() : CrimeTargetPopupView(_murderTargets) {}

private:
    void Start() override;
    void RefreshDetailLines(const MurderTarget& target) override;
    void MainBtnClicked() override;

    std::vector<MurderTarget> _murderTargets;
    Ref<InventoryData> _inventoryData;
};

class PickpocketPopupView : public CrimeTargetPopupView<PickpocketTarget> {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIOutlawPopupsPrefabs/PickpocketPopup";
    PickpocketPopupView() : CrimeTargetPopupView(_pickpocketTargets) {}

private:
    void Start() override;
    void RefreshDetailLines(const PickpocketTarget& target) override;
    void MainBtnClicked() override { PickpocketBtnClicked(); }
    void PickpocketBtnClicked();

    std::vector<PickpocketTarget> _pickpocketTargets;

    // The success chance's ring, bound as the popup starts: its fill and its caption. The engine layer: our kit's ring
    // draws the fill and the caption as one widget, so both fields hold that widget, the fill as its value and the
    // caption as its text.
    engine::Widget circleProgressBarImg;
    engine::Widget circleProgressBarTxt;
};

class RobberyChooseTargetPopupView : public CrimeTargetPopupView<RobberyTarget> {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIOutlawPopupsPrefabs/RobberyChooseTargetPopup";
    RobberyChooseTargetPopupView() : CrimeTargetPopupView(_robberyTargets) {}

private:
    void Start() override;
    void RefreshDetailLines(const RobberyTarget& target) override;
    void MainBtnClicked() override;

    std::vector<RobberyTarget> _robberyTargets;
    Ref<InventoryData> _inventoryData;
};

class ScamPopupView : public CrimeTargetPopupView<ScamTarget> {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIOutlawPopupsPrefabs/ScamPopup";
    ScamPopupView() : CrimeTargetPopupView(_scamTargets) {}

private:
    void Start() override;
    void RefreshDetailLines(const ScamTarget& target) override;
    void MainBtnClicked() override;

    std::vector<ScamTarget> _scamTargets;

    // The success chance's ring, bound as the popup starts: its fill and its caption. The engine layer: our kit's ring
    // draws the fill and the caption as one widget, so both fields hold that widget, the fill as its value and the
    // caption as its text.
    engine::Widget circleProgressBarImg;
    engine::Widget circleProgressBarTxt;
};

// People with a phone or a computer worth breaking into. The player needs the programming skill each one asks.
class HackingChooseTargetPopupView : public CrimeTargetPopupView<HackingTarget> {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIOutlawPopupsPrefabs/HackingChooseTargetPopup";
    HackingChooseTargetPopupView() : CrimeTargetPopupView(_hackingTargets) {}

private:
    void Start() override;
    void RefreshDetailLines(const HackingTarget& target) override;
    void MainBtnClicked() override;
    Ref<TovrennaCharacter> RowPerson(int index) const override;

    std::vector<HackingTarget> _hackingTargets;
    Ref<SkillsData> _skillsData;
};

CRIME_POPUP_MODEL_AND_CONTROLLER(MurderChooseTargetPopup)
CRIME_POPUP_MODEL_AND_CONTROLLER(PickpocketPopup)
CRIME_POPUP_MODEL_AND_CONTROLLER(RobberyChooseTargetPopup)
CRIME_POPUP_MODEL_AND_CONTROLLER(ScamPopup)
CRIME_POPUP_MODEL_AND_CONTROLLER(HackingChooseTargetPopup)

} // namespace TOVRENNA_FILES::Scripts
