#pragma once

#include "scripts/interactions/base_interaction.h"

namespace TOVRENNA_FILES::Scripts {

// The army's actions, reserved for a career that has no play yet: each only tells the log, and asks the stage for the
// player's figure to meditate, untimed.
class InteractionArmyDesertPost : public BaseInteractionWithCharacter, public PlayerFigureGestures {
public:
    InteractionArmyDesertPost();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

class InteractionArmyDischarge : public BaseInteractionWithCharacter, public PlayerFigureGestures {
public:
    InteractionArmyDischarge();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

class InteractionArmyReportMisconduct : public BaseInteractionWithCharacter, public PlayerFigureGestures {
public:
    InteractionArmyReportMisconduct();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

class InteractionArmyRetire : public BaseInteractionWithCharacter, public PlayerFigureGestures {
public:
    InteractionArmyRetire();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

class InteractionArmyWorkHarder : public BaseInteractionWithCharacter, public PlayerFigureGestures {
public:
    InteractionArmyWorkHarder();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

// A passive mission's offer, which accepting or denying leaves without a trace. The army's own rules for the offer
// name no set for the stage, so its popup shows none: the stage's battlefield (InteractionWarlordBattle_1), which the
// list of sets keeps for the army's mission, stands behind no popup.
class InteractionArmyMission : public BaseInteractionWithCharacter {
public:
    explicit InteractionArmyMission(std::string uid) : _uid(std::move(uid)) {}
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}

private:
    // Given by whoever makes the offer; the offer itself does not read it.
    std::string _uid;
};

// Names reserved for the politician's and the mafia's careers, which nothing offers. The engine layer: our C++ has no
// root object type for every class to derive from, so they derive from nothing.
// clang-format off
class InteractionPoliticianSchoolBoardDirector {};
class InteractionPoliticianMayorOfCity {};
class InteractionPoliticianGovernorOfState {};
class InteractionPoliticianPresidentOfCountry {};
class InteractionPoliticianAgenda {};
class InteractionPoliticianApprovalRatings {};
class InteractionPoliticianHeadlines {};
class InteractionPoliticianLawReview {};
class InteractionPoliticianRally {};
class InteractionPoliticianResign {};
class InteractionPoliticianSpeech {};
class InteractionMafiaJoinMafiaType {};
class InteractionMafiaFamily {};
class InteractionMafiaCrime {};
class InteractionMafiaInformant {};
class InteractionMafiaLeave {};
class InteractionMafiaPromotion {};
class InteractionMafiaWorkHarder {};
// clang-format on

} // namespace TOVRENNA_FILES::Scripts
