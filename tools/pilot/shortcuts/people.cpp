/*
 * Arranges the people around the player and sets off life events on command, each shortcut pairing
 * a command word with a lambda that receives the words after it. People are created through Add
 * and looked up again through Known; both work on the player's relationships list, so a person
 * must be in that list before another shortcut can name them. Shortcuts that add people or a pet
 * finish with SaveAndShow, directly or through Grant, while those that only adjust a value change
 * the life in memory and do not call it. Life events go through Happens, which runs the event and
 * then asks the popup queue to show.
 */
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/life/life_event_service.h"
#include "scripts/character/person.h"
#include "scripts/character/pets/pet_data_service.h"
#include "scripts/character/services/character_love_data_service.h"
#include "scripts/character/services/character_precondition_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/popups/life_events/baby_born_popup_data_service.h"
#include "scripts/popups/life_events/fight_scenario.h"
#include "scripts/popups/life_events/health_popup_data_service.h"
#include "scripts/popups/life_events/life_event_kit.h"
#include "scripts/popups/life_events/love_popup_data_service.h"
#include "scripts/popups/life_events/new_relationship_popup_data_service.h"
#include "scripts/popups/life_events/police_and_law_popup_data_service.h"
#include "scripts/popups/life_events/relationship_over_popup_data_service.h"
#include "scripts/popups/questions/popup_question_service.h"
#include "scripts/relationships/relationship_service.h"
#include "tools/pilot/shortcut.h"
#include "tools/pilot/shortcuts/save_and_show.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using namespace LifeEventKit;
using pilot::Shortcut;
using pilot::Words;

// Someone in the player's list, by first name or by relation: "Mia", "Father".
Person Known(const std::string& word)
{
    // The first match in list order wins, whether by first name or relation, so with two friends
    // in the list the word "Friend" gives the earlier one. The comparison is exact, including
    // case.
    const Person person = engine::FindFirst(Player()->RelationshipsList(), [&](const Person& known) {
        return known->FirstName() == word || engine::NameOf(known->RelationType()) == word;
    });
    // Callers dereference the result at once, so an unmatched word has to stop here.
    if (!person)
        throw std::invalid_argument("the player knows no " + word);
    return person;
}

// The words are NAME [AGE].
Person Add(Words words, RelationshipType relation, GenderType gender, int usualAge)
{
    // The age word is optional: "friend Mia 30" gives 30, while "friend Mia" falls back to the age
    // the caller passes.
    const int age = words.Count() > 1 ? static_cast<int>(words.Number(1)) : usualAge;
    const auto place = Player()->CharacterCountryData();
    // The newcomer is generated for the player's own country and city; the name, surname and
    // closeness are then overwritten below.
    const Person person = RelationshipService().GetCharacterFromAgeAndRelationship(age, gender, relation,
                                                                                   place->CountryCode(), place->City());
    person->CharacterPersonalData()->SetFirstName(words.Text(0));
    const bool isFamily =
        engine::IsOneOf(relation, {RelationshipType::Son, RelationshipType::Father, RelationshipType::Mother});
    // The player's surname goes only to the son, father and mother relations; a friend, and so a
    // partner or spouse who starts as one, is a Reed.
    person->CharacterPersonalData()->SetLastName(isFamily ? Player()->LastName() : "Reed");
    person->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(100);
    // From here on Known can find the person. Nothing is saved yet; that is left to the shortcut,
    // which may still have changes to make.
    Player()->CharacterRelationshipsData()->AddToRelationshipsList(person);
    return person;
}

// The person enters as a friend of the other gender and the player's age unless an age is given,
// and dating starts from there. A refusal ends the shortcut before its save.
Person AddPartner(Words words)
{
    const Person partner = Add(words, RelationshipType::Friend, OtherGender(Player()->Gender()), Player()->Age());
    if (!CharacterLoveDataService().Character_StartDating(Player(), partner, false))
        throw std::invalid_argument("these two may not date");
    return partner;
}

// The condition is added before the save, so the saved file includes it along with whatever the
// calling shortcut has just set up.
void Grant(PreconditionRequiredType condition)
{
    CharacterPreconditionService().AddPreconditionOfCharacter(Player(), condition, false);
    SaveAndShow();
}

// given friend|partner|spouse|child NAME [AGE]: a Reed or a son, who adores the player.
const Shortcut Friend("friend", [](Words words) {
    Add(words, RelationshipType::Friend, OtherGender(Player()->Gender()), Player()->Age());
    Grant(PreconditionRequiredType::Cond_haveFriend);
});

const Shortcut Partner("partner", [](Words words) {
    AddPartner(words);
    SaveAndShow();
});

const Shortcut Spouse("spouse", [](Words words) {
    const Person spouse = AddPartner(words);
    // The relation is set after dating has started, replacing the one the person had as a partner.
    spouse->CharacterRelationshipsData()->SetRelationType(spouse->IsMale() ? RelationshipType::Husband
                                                                           : RelationshipType::Wife);
    // Marriage is recorded on both sides. The player is converted to Person so that both entries
    // of the braced list have one type.
    for (const Person& person : {spouse, Person(Player())})
        person->CharacterLoveData()->SetMaritalStatus(MaritalStatusType::Married);
    Grant(PreconditionRequiredType::Cond_beMarried);
});

const Shortcut Child("child", [](Words words) {
    // A child with no age word is a newborn, age 0. Only the player's own side of the parentage is
    // filled in here, chosen by the player's gender.
    const auto parents = Add(words, RelationshipType::Son, GenderType::Male, 0)->CharacterParentsData();
    if (Player()->IsMale())
        parents->SetFatherCharacter(Player());
    else
        parents->SetMotherCharacter(Player());
    Grant(PreconditionRequiredType::Cond_haveKid);
});

// given parents MONEY: a living father Frank and mother Grace of the player's name, each with that much, in place of
// the drawn family.
const Shortcut BothParents("parents", [](Words words) {
    // The old parents and siblings go first: done after the adds, this would remove Frank and
    // Grace too, and if it were left out, Known("Father") could still find the earlier father.
    std::erase_if(Player()->RelationshipsList(), [](const Person& person) {
        return engine::IsOneOf(person->CharacterRelationshipsData()->RelationshipSectionType(),
                               {RelationshipSectionType::Parents, RelationshipSectionType::Siblings});
    });
    const auto add = [&](const std::string& name, RelationshipType relation, GenderType gender) {
        // The inner Words holds just the name, so Add takes the fallback age: a player of 20 gets
        // parents of 45. The money still comes from the outer words.
        const Person parent = Add(Words({&name, 1}), relation, gender, Player()->Age() + 25);
        parent->CharacterFinancesData()->SetBankBalance(words.Number(0));
        return parent;
    };
    Player()->CharacterParentsData()->SetFatherCharacter(add("Frank", RelationshipType::Father, GenderType::Male));
    Player()->CharacterParentsData()->SetMotherCharacter(add("Grace", RelationshipType::Mother, GenderType::Female));
    SaveAndShow();
});

// given pet NAME: a dog or a cat. given no-pets
const Shortcut Pet("pet", [](Words words) {
    PetDataService().CreateAndAddRandomPetToCharacter(Player());
    // The name goes to the last pet in the list, which relies on the new pet being appended at the
    // end.
    Player()->CharacterPetData()->PetCharacters().back()->SetName(words.Text(0));
    SaveAndShow();
});

const Shortcut NoPets("no-pets", [](Words) { Player()->SetCharacterPetData(nullptr); });

// given closeness WHO VALUE
const Shortcut Closeness("closeness", [](Words words) {
    Known(words.Text(0))->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(double(words.Number(1)));
});

// given trait WHO STAT VALUE
const Shortcut Trait("trait", [](Words words) {
    const auto stat = TovrennaUtilities::ParseEnum<CharacterStatsDataType>(words.Text(1));
    Known(words.Text(0))->CharacterStatsData()->Set(stat, double(words.Number(2)));
});

// given years-together WHO YEARS
const Shortcut YearsTogether("years-together", [](Words words) {
    Known(words.Text(0))->CharacterLoveData()->SetYearsTogether(static_cast<int>(words.Number(1)));
});

// given single WHO
const Shortcut Single("single", [](Words words) {
    // Only the named person's status changes; the player's own is left as it was.
    Known(words.Text(0))->CharacterLoveData()->SetMaritalStatus(MaritalStatusType::Single);
});

// given chats WHO COUNT: that many more this year.
const Shortcut Chats("chats", [](Words words) {
    // A count of 3 records three separate successful chats. With a count of 0 the loop never runs,
    // so WHO is not looked up and an unknown name raises no error.
    for (int chat = 0; chat < words.Number(1); ++chat)
        Player()->CharacterActionsDoneData()->SaveCharacterActionDone(
            InteractionType::NPC_Chat, InteractWithType::OtherCharacter, InteractionOutcomeType::Success,
            Known(words.Text(0))->IdentityString(), false);
});

// given moved-out: from the parents' house, with the net worth brought up to date.
const Shortcut MovedOut("moved-out", [](Words) {
    Player()->CharacterParentsData()->SetIsMovedOutFromParentsHouse(true);
    FinancesDataService().UpdateNetWorthOfCharacter(Player(), true);
});

// A life event, which opens at once.
Shortcut Happens(std::string name, void (*event)(Words))
{
    // The function pointer is captured by value, so it stays valid after this call returns; events
    // must therefore be lambdas without captures. If the event throws, as Known does for an
    // unknown name, the queue is not asked to show anything.
    return Shortcut(std::move(name), [event](Words words) {
        event(words);
        PopupQuestionService().ShowPopupFromQueue();
    });
}

// open friend-offer|date-offer|fight-challenge|adoption|arrest
const Shortcut FriendOffer =
    Happens("friend-offer", [](Words) { NewRelationshipPopupDataService::Instance().LoadPopupData_NewFriend(); });
const Shortcut DateOffer = Happens("date-offer", [](Words) { LovePopupDataService().LoadPopupData_NewDating(); });
const Shortcut FightChallenge = Happens("fight-challenge", [](Words) { FightScenario().ShowPopupDataFight(); });
const Shortcut Adoption = Happens("adoption", [](Words) { BabyBornPopupDataService().EnqueuePopupData_AdoptChild(); });
const Shortcut Arrest = Happens("arrest", [](Words) {
    PoliceAndLawPopupDataService().EnqueuePopupDataAndShow_PoliceArrest("Bank Robbery (Theft)",
                                                                        {CrimeType::Theft, CrimeType::Robbery});
});

// open illness TYPE
const Shortcut Illness = Happens("illness", [](Words words) {
    HealthPopupDataService().EnqueuePopupData_NewIllnessOrInjury(
        TovrennaUtilities::ParseEnum<CharacterIllnessType>(words.Text(0)), CharacterIllnessSubType::Illness);
});

// open break-up|pregnancy|funeral WHO
const Shortcut BreakUp = Happens("break-up", [](Words words) {
    RelationshipOverPopupDataService().LoadPopupData_BreakUpPartner(Known(words.Text(0)));
});

const Shortcut Pregnancy = Happens("pregnancy", [](Words words) {
    // The player's gender decides who is pregnant: a female player carries the child with WHO as
    // the other parent, otherwise WHO carries it.
    if (Player()->IsFemale())
        HealthPopupDataService().EnqueuePopupData_PregnantMainCharacter(Known(words.Text(0)));
    else
        HealthPopupDataService().EnqueuePopupData_PregnantOtherCharacter(Known(words.Text(0)));
});

const Shortcut Funeral = Happens(
    "funeral", [](Words words) { LifeEventService().MakeCharacterDead(Known(words.Text(0)), "Health Issues"); });

} // namespace
} // namespace TOVRENNA_FILES::Scripts
