#pragma once

#include "scripts/character/records/character_medical.h"
#include "scripts/interactions/base_interaction.h"
#include "scripts/interactions/catalogue/option_tables.h"
#include "scripts/sports/records/sport_types.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

// Drills one skill of the career's sport: the body, the skill and mastery rise, and closing the result may hurt.
class InteractionSportspersonDrillAndImprove : public OptionsInteraction, public PlayerFigureGestures {
public:
    InteractionSportspersonDrillAndImprove();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void ContinueInteraction(const std::string& id) override;
    void CompleteAndResultInteraction() override;

private:
    // The chosen row, as the option list handed it over and as a number, and the table of the career's sport that
    // the row is read from.
    std::string _idOfContent;
    int _indexOfContent = 0;
    const OptionTable* _contentDicInUse = nullptr;
};

// A game of the season, refused while injured or played too often.
class InteractionSportspersonGameSimulation : public BaseInteractionWithCharacter, public PlayerFigureGestures {
public:
    InteractionSportspersonGameSimulation();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

// The skill levels of a sport, the career's own unless another is named.
class InteractionSportspersonSkills : public BaseInteractionWithCharacter, public PlayerFigureGestures {
public:
    explicit InteractionSportspersonSkills(std::optional<SportspersonSportType> sport);
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;

private:
    SportspersonSportType _sportspersonSportType;

public:
    void CompleteAndResultInteraction() override {}
};

// The table of the career's league.
class InteractionSportspersonChampionship : public BaseInteractionWithCharacter, public PlayerFigureGestures {
public:
    InteractionSportspersonChampionship();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

// Rest heals every injury at once, after a question.
class InteractionSportspersonRecovery : public BaseInteractionWithCharacter, public PlayerFigureGestures {
public:
    InteractionSportspersonRecovery();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}

private:
    // The injuries found when asked, which the answer reports as healed.
    std::vector<Ref<CharacterIllness>> _injuries;
};

// An operation does what rest does, under other words.
class InteractionSportspersonMedOperation : public BaseInteractionWithCharacter, public PlayerFigureGestures {
public:
    InteractionSportspersonMedOperation();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}

private:
    std::vector<Ref<CharacterIllness>> _injuries;
};

// Leaves the career, and whatever full-time job there is, after a question.
class InteractionSportspersonRetire : public BaseInteractionWithCharacter, public PlayerFigureGestures {
public:
    InteractionSportspersonRetire();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

// The leagues of one sport.
class InteractionSportspersonLeague : public BaseInteractionWithCharacter, public PlayerFigureGestures {
public:
    explicit InteractionSportspersonLeague(SportspersonSportType sport);
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;

private:
    SportspersonSportType _sportspersonSportType;

public:
    void CompleteAndResultInteraction() override {}
};

// Asks for another team of the league, and only tells the log its name.
class InteractionSportspersonTransfer : public BaseInteractionWithCharacter, public PlayerFigureGestures {
public:
    InteractionSportspersonTransfer();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

// The actions kept for later: each only tells the log its name. No menu offers them, and nothing makes the fitness
// development.
class InteractionSportspersonBooster : public BaseInteractionWithCharacter, public PlayerFigureGestures {
public:
    InteractionSportspersonBooster();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

class InteractionSportspersonMetrics : public BaseInteractionWithCharacter, public PlayerFigureGestures {
public:
    InteractionSportspersonMetrics();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

class InteractionSportspersonTrain : public BaseInteractionWithCharacter, public PlayerFigureGestures {
public:
    InteractionSportspersonTrain();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

class InteractionSportspersonFitnessDevelopment : public BaseInteractionWithCharacter, public PlayerFigureGestures {
public:
    InteractionSportspersonFitnessDevelopment();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

} // namespace TOVRENNA_FILES::Scripts
