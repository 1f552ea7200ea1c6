#pragma once

#include "scripts/popups/choice/answer_popup_view.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// Whom the cash popup is about, and which of its three money actions it carries out.
struct ChooseCashAmountPopupModel {
    enum class ChooseCashAmountPopupType { GiveCash, AskCash, ApplyBankLoan };

    ChooseCashAmountPopupModel(Ref<TovrennaCharacter> character, ChooseCashAmountPopupType kind);

    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIPopupPrefabs/ChooseCashAmountPopup";
    // The other person for giving and asking, the player for a loan.
    Ref<TovrennaCharacter> CharacterToInteractWith;
    ChooseCashAmountPopupType CashAmountPopupType;
};

class ChooseCashAmountPopupController {
public:
    ChooseCashAmountPopupController(Ref<TovrennaCharacter> character,
                                    ChooseCashAmountPopupModel::ChooseCashAmountPopupType kind);

    void SetupControllerAndSpawnView() const;

    ChooseCashAmountPopupModel Model;
};

// Asks for an amount, and once it passes the checks gives it, asks for it or applies to the bank for it, itself. A
// refusal leaves the popup open with what was typed.
class ChooseCashAmountPopupView : public AnswerPopupView {
public:
    explicit ChooseCashAmountPopupView(ChooseCashAmountPopupController controller)
        : _viewController(std::move(controller))
    {}

    // The share button: the sharing service gives it its haptic tap, the capture into the share picture and the share
    // sheet (see AllowSharing).
    void ShowShare() { AllowSharing(); }

private:
    void Start() override;
    void MainBtnClicked() override;
    void GiveOrAsk(int64_t amount);

    ChooseCashAmountPopupController _viewController;
    Widget cashAmountField;
};

} // namespace TOVRENNA_FILES::Scripts
