#pragma once

#include "scripts/interactions/base_interaction.h"
#include "scripts/sports/records/sport_types.h"

#include <optional>

namespace TOVRENNA_FILES::Scripts {

// Drills one skill of the career's sport: the body, the skill and mastery rise, and closing the result may hurt.
class InteractionSportspersonDrillAndImprove : public InteractionWithOptions {
public:
    InteractionSportspersonDrillAndImprove();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void ContinueInteraction(const std::string& id) override;
    void CompleteAndResultInteraction() override;

private:
    int indexOfContent = 0;
    std::string skillName;
};

// A game of the season, refused while injured or played too often.
class InteractionSportspersonGameSimulation : public BaseInteractionWithCharacter {
public:
    InteractionSportspersonGameSimulation();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

// The skill levels of a sport, the career's own unless another is named.
class InteractionSportspersonSkills : public BaseInteractionWithCharacter {
public:
    explicit InteractionSportspersonSkills(std::optional<SportspersonSportType> sport);
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;

private:
    SportspersonSportType sport;

public:
    void CompleteAndResultInteraction() override {}
};

// The table of the career's league.
class InteractionSportspersonChampionship : public BaseInteractionWithCharacter {
public:
    InteractionSportspersonChampionship();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

// Rest or an operation: either heals every injury at once, after a question.
class InteractionSportspersonHeal : public BaseInteractionWithCharacter {
public:
    explicit InteractionSportspersonHeal(bool isOperation);
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;

private:
    bool isOperation;

public:
    void CompleteAndResultInteraction() override {}
};

// Leaves the career, and whatever full-time job there is, after a question.
class InteractionSportspersonRetire : public BaseInteractionWithCharacter {
public:
    InteractionSportspersonRetire();
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

// The leagues of one sport.
class InteractionSportspersonLeague : public BaseInteractionWithCharacter {
public:
    explicit InteractionSportspersonLeague(SportspersonSportType sport);
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;

private:
    SportspersonSportType sport;

public:
    void CompleteAndResultInteraction() override {}
};

// The transfer, the booster, the metrics and the training, which only tell the log. The fitness development, which
// no menu or type makes, is one of these made with the type None and its own name.
class InteractionSportspersonLogOnly : public BaseInteractionWithCharacter {
public:
    InteractionSportspersonLogOnly(InteractionType type, const char* className);
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;

private:
    InteractionType type;
    const char* className;

public:
    void CompleteAndResultInteraction() override {}
};

} // namespace TOVRENNA_FILES::Scripts
