#pragma once

#include "scripts/foundation/common.h"

#include <memory>

namespace TOVRENNA_FILES::Scripts {

class MainPopup;
class MainPopupView;
class PMCEquipment;
class PMCMissionOrContract;
class PMCUnit;
class TovrennaCharacter;

// One step of an active mission: the button at place k runs action k and leads to successor k. What the step says
// and offers is read by all and set only as the step is made; its successors are added by the mission that builds it.
class WarlordScenarioNode {
public:
    WarlordScenarioNode(std::string description, std::string supportingQuestion, std::vector<std::string> choices,
                        std::vector<Action> actions)
        : _description(std::move(description)), _supportingQuestion(std::move(supportingQuestion)),
          _choices(std::move(choices)), _actions(std::move(actions))
    {}

    const std::string& Description() const { return _description; }
    const std::string& SupportingQuestion() const { return _supportingQuestion; }
    const std::vector<std::string>& Choices() const { return _choices; }
    const std::vector<Action>& Actions() const { return _actions; }
    std::vector<std::shared_ptr<WarlordScenarioNode>>& NextNodes() { return _nextNodes; }
    const std::vector<std::shared_ptr<WarlordScenarioNode>>& NextNodes() const { return _nextNodes; }

private:
    std::string _description;
    std::string _supportingQuestion;
    std::vector<std::string> _choices;
    std::vector<Action> _actions;
    std::vector<std::shared_ptr<WarlordScenarioNode>> _nextNodes;
};

// One decision pause of a passive contract; whatever is chosen, the chain goes on with the first successor.
struct WarlordScenarioNodePassiveContract {
    WarlordScenarioNodePassiveContract(std::string description, std::vector<std::string> choices,
                                       std::vector<Action> actions, std::vector<std::string> progressUpdates)
        : Description(std::move(description)), Choices(std::move(choices)), Actions(std::move(actions)),
          ProgressUpdates(std::move(progressUpdates))
    {}

    std::string Description;
    std::vector<std::string> Choices;
    std::vector<Action> Actions;
    std::vector<std::shared_ptr<WarlordScenarioNodePassiveContract>> NextNodes;
    std::vector<std::string> ProgressUpdates;
};

// A scenario played step by step inside the main popup. The missions and contracts derive from it: they build the
// tree and its consequences, and step it when a button of the popup is pressed.
class PopupInteractiveScenarioFlow : public engine::Counted {
public:
    using Node = std::shared_ptr<WarlordScenarioNode>;
    using ContractNode = std::shared_ptr<WarlordScenarioNodePassiveContract>;

    // Raised with the pressed button's number, from 1 to 4.
    static inline Event<int> InteractiveScenarioButtonClicked;

    void SetCurrentNode(Node node) { currentNode = std::move(node); }
    void SetCurrentNodePassiveContract(ContractNode node) { currentNodePassiveContract = std::move(node); }
    const Node& CurrentNode() const { return currentNode; }
    const ContractNode& CurrentNodePassiveContract() const { return currentNodePassiveContract; }

    // Write the node in play into the popup's record: its texts, and all four buttons wired to this scenario.
    void LoadDataIntoPopup(MainPopup& popup);
    void LoadDataIntoPopupPassiveContract(MainPopup& popup);
    // A text for the time between two decisions of a contract.
    void LoadDataIntoPopupProgressUpdates(MainPopup& popup);

    void ExecuteInteraction_1() { RaiseButton(1); }
    void ExecuteInteraction_2() { RaiseButton(2); }
    void ExecuteInteraction_3() { RaiseButton(3); }
    void ExecuteInteraction_4() { RaiseButton(4); }

    // Runs the pressed choice's consequence, then steps: a mission to the successor of that button, a contract to
    // its next pause. A node without successors stays in play.
    void ProgressScenario(int buttonNumber);
    void ProgressScenarioPassiveContract(int buttonNumber);

    // Shows the node in play in the open main popup.
    void TriggerPopupToLoadNewData();

    // Waits that much game time, then runs the action; the routine lives on whatever component starts it.
    static Routine DelayAction(Action action, float seconds);

    int StepProgress() const { return stepProgress; }
    int StepProgressButtonClicked() const { return stepProgressButtonClicked; }
    void IncrementStepProgress() { ++stepProgress; }
    void ResetStepProgress();
    void CleanScenario() { ResetStepProgress(); }
    void CloseFinishPopupAndClean();

    // Lets go of what the scenario holds in the scene and its subscriptions.
    virtual void Dispose();

private:
    void RaiseButton(int number);
    void WireButtons(MainPopup& popup);

    int stepProgress = 0;
    int stepProgressButtonClicked = 0;

protected:
    Node rootNode;

private:
    Node currentNode;

protected:
    ContractNode rootNodePassiveContract;

private:
    ContractNode currentNodePassiveContract;
    engine::Handle<MainPopupView> _mainPopupViewInUse;

public:
    std::vector<Ref<PMCUnit>> DeployedUnits;
    std::vector<Ref<TovrennaCharacter>> AllyDeployedCharacters;
    std::vector<Ref<PMCEquipment>> AllyDeployedEquipmentUnits;
};

} // namespace TOVRENNA_FILES::Scripts
