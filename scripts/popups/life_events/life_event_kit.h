#pragma once

#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/popups/model/popups.h"

namespace TOVRENNA_FILES::Scripts {

// What the popups of life events are built from.
namespace LifeEventKit {

using Person = Ref<TovrennaCharacter>;

inline constexpr const char* WhatDoYouDo = "What do you do?";
inline constexpr const char* WhatAreYouGoingToDo = "What are you going to do?";

Ref<MainCharacter> Player();
GenderType OtherGender(GenderType gender);

// The first living, present father and mother in the player's list, step-parents included. Either may be empty.
struct Parents {
    Person father;
    Person mother;
};
Parents PlayersParents();

// Puts a popup at the end of the queue, and returns it for its lines, bars and callbacks. Compose builds it alone.
Ref<MainPopup> Announce(PopupContent content, std::vector<PopupAnswer> answers);
Ref<MainPopup> Compose(PopupContent content, std::vector<PopupAnswer> answers);

// Queues the funeral of someone close. The news follows "Your " in the popup; the story line, which begins "My ",
// ends with what the player chose: to pay respects or to skip it.
struct FuneralNotice {
    std::string news;
    std::string story;
    int happiness = -10;
    std::vector<ActionType> actions;
    Person dead;
};
void HoldFuneral(FuneralNotice notice);
// The funeral's popup built and not yet queued, for a death that has accounts to settle between the two.
Ref<MainPopup> PrepareFuneral(FuneralNotice notice);

// Fills in {name}, {fullName}, {relation}, {noun} ("young woman"), {boy}, {he}, {him} and {his}, and {He} and {His}
// to begin a sentence.
std::string About(const Person& person, std::string_view pattern);

// The player's living classmates of that gender. There is no class without education, or before anyone is in it.
bool HasClass();
CharacterList Classmates(GenderType gender);

// One of them; empty when there is none.
Person AnyOf(const CharacterList& people);

std::vector<PopupAnswer> ArgueOrNot(const Person& person, std::string argue, std::string giveWay);
std::vector<PopupBar> LooksAndIntellect(const Person& person);

// Logs a use of one of the player's own actions, and saves the life.
void RecordSuccess(InteractionType action);

// The wording of a stranger's offer, as patterns for About. A reply without a title has no follow-up popup.
struct Proposal {
    struct Reply {
        std::string_view label;
        std::string_view story;
        std::string_view followUpTitle;
        std::string_view followUpText;
    };
    std::string_view question;
    Reply yes;
    Reply no;
};

struct ProposalTerms {
    PopupContent content;
    std::string workplaceLabel;
    std::vector<int> acceptedStats;
    std::string acceptedIcon;
    // The first answer's callback, bound by the producer to what it acts on.
    Action accept;

    // For {scene}: what the player was doing when they met, and where.
    std::string scene;
};

// Queues the offer with the stranger's particulars, and orders their portrait.
void Propose(const Person& stranger, const Proposal& wording, ProposalTerms terms);

} // namespace LifeEventKit

} // namespace TOVRENNA_FILES::Scripts
