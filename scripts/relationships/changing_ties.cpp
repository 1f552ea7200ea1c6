// The part of RelationshipService that ends and deepens ties, and gives the family its say.
#include "engine/core/text.h"
#include "scripts/character/age_rules.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/services/character_precondition_service.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/relationships/kin.h"
#include "scripts/relationships/relationship_service.h"

#include <algorithm>
#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Person = Ref<TovrennaCharacter>;
using enum PreconditionRequiredType;
using enum RelationshipType;

// Takes any stat as the odds. The callers pass one person's stat or, for child lessons, two added
// together, so the value can go past 100.
constexpr auto HighRoll = [](double statValue) {
    return ProbabilityAndRandomizerService().GetRandomChanceBoolOutOf100TargetHigh(statValue);
};

// The filter is a plain function pointer, so a lambda handed to it can capture nothing and must
// fetch whatever it needs itself.
void MakeAdoring(const CharacterList& people, bool (*counts)(const Person&))
{
    for (const Person& person : engine::Where(people, counts))
        person->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(100);
}

// One row of the reaction table. The two phrases hold the same deed for two readers: toldToPlayer
// goes into the popup, toldByPlayer into the storyline. Both stop before the new name, gender,
// sexuality or job, which is added after a space.
struct Offence {
    InteractionType action;
    const char* title;
    const char* toldToPlayer;
    const char* toldByPlayer;
};

// An action without a row here provokes nobody: the lookup by action finds nothing and the check
// ends there.
constexpr Offence Offences[] = {
    {InteractionType::LegalAndGovernment_ChangeName, "What Was Your Name Again?", "you changed your name to",
     "I changed my name to"},
    {InteractionType::LegalAndGovernment_ChangeGender, "Who Are You Now?", "you changed your gender to",
     "I changed my gender to"},
    {InteractionType::LegalAndGovernment_ChangeSexuality, "That's Awkward", "you changed your sexuality to",
     "I changed my sexuality to"},
    {InteractionType::Occupation_GetJob, "Outrageous", "you got a job as", "I got a job as"},
};

// Lower case first, so capitals in the job title do not matter. The words are matched anywhere
// within it: "Lead Dancer" becomes "lead dancer" and counts.
bool IsScandalous(const std::string& jobTitle)
{
    const std::string title = engine::ToLower(jobTitle);
    return engine::Contains(title, "porn") || engine::Contains(title, "dancer");
}

// A partner minds every change of identity, and a scandalous job out of principle: the partner's principle is
// weighed for any job, before its title. Parents mind either out of piety, weighed only for a scandalous job.
bool Objects(const TovrennaCharacter& person, bool isJob, bool isScandalous)
{
    Relations relations;
    if (!person.IsAliveAndActive())
        return false;
    // A change of identity returns true without a roll. For a job the roll stands before the
    // title, so it is drawn even for an ordinary job; swapping the two would skip that draw. A
    // partner never falls through to the parents' rule.
    if (relations.IsCharacter_MyPartner(person.RelationType()))
        return !isJob || (HighRoll(person.CharacterStatsData()->Integrity()) && isScandalous);
    // The roll comes last here, so an ordinary job costs a parent no draw, while a change of name
    // or a scandalous job is decided by piety alone.
    return relations.IsCharacter_MyParent(person.RelationType()) && (!isJob || isScandalous) &&
           HighRoll(person.CharacterStatsData()->Religiousness());
}

} // namespace

// Marriage is tested first, so a spouse is divorced and the wider partner test is left with the
// unmarried. For anyone who is no partner, nothing changes and nothing is saved.
void RelationshipService::Character_LoveRelationshipOverWith(const Person& partner, bool isSaved)
{
    if (_parseCharacterRelationshipTypeService.IsCharacter_MyPartnerHusbandWife(partner->RelationType()))
        ProcessLoveRelationshipOverWith(partner, RelationshipUpdateType::Divorce, isSaved);
    else if (_parseCharacterRelationshipTypeService.IsCharacter_MyPartner(partner->RelationType()))
        ProcessLoveRelationshipOverWith(partner, RelationshipUpdateType::BreakUp, isSaved);
}

void RelationshipService::ProcessLoveRelationshipOverWith(const Person& partner, RelationshipUpdateType ending,
                                                          bool isSaved)
{
    const auto player = CharacterService::GET_MainCharacterData();
    CharacterRelationshipsData& relation = *partner->CharacterRelationshipsData();
    // The sex is the partner's, not the player's: it picks both the kind of ex they become and the
    // condition the player loses.
    const bool isMan = partner->IsMale();
    const auto becomeEx = [&](RelationshipType kind, PreconditionRequiredType lost) {
        relation.SetRelationType(kind);
        CharacterPreconditionService().RemovePreconditionOfCharacter(player, lost, false);
    };
    const auto leaveBoth = [&](MaritalStatusType status) {
        partner->CharacterLoveData()->SetMaritalStatus(status);
        player->CharacterLoveData()->SetMaritalStatus(status);
    };

    if (ending == RelationshipUpdateType::Divorce) {
        becomeEx(isMan ? ExHusband : ExWife, Cond_beMarried);
        leaveBoth(MaritalStatusType::Divorced);
    } else if (ending == RelationshipUpdateType::BreakUp) {
        // A boyfriend becomes ExBoyfriend and the player loses Cond_haveBoyfriend; a male fiance
        // becomes ExFiance and Cond_haveFiance goes. The first change rewrites the relation type,
        // but the fiance test is an else branch and so never sees the new one.
        if (_parseCharacterRelationshipTypeService.IsCharacter_MyPartnerBoyfriendGirlfriend(relation.RelationType()))
            becomeEx(isMan ? ExBoyfriend : ExGirlfriend, isMan ? Cond_haveBoyfriend : Cond_haveGirlfriend);
        else if (_parseCharacterRelationshipTypeService.IsCharacter_MyPartnerFiance(relation.RelationType()))
            becomeEx(isMan ? ExFiance : ExFiancee, Cond_haveFiance);
        // Stands outside the tests of kind, so both are single again even when neither matched and
        // the relation type stayed as it was.
        leaveBoth(MaritalStatusType::Single);
    }

    relation.SetRelationshipSectionType(RelationshipSectionType::Exes);
    CharacterPreconditionService().RemovePreconditionOfCharacter(player, Cond_havePartner, false);
    // A player who has bought no house counts as living at the parents' again once the tie is
    // over.
    if (!player->CharacterPropertyData()->HasPurchasedAnyHouse())
        player->CharacterParentsData()->SetIsMovedOutFromParentsHouse(false);
    // With isSaved false the changes stay in memory, and saving is left to the caller.
    if (isSaved)
        CharacterService().SaveMainCharacterDataToFile();
}

void RelationshipService::Character_GetEngaged()
{
    const auto player = CharacterService::GET_MainCharacterData();
    // The first girlfriend alive and still in the life, not a late one listed earlier; and only one whom the player
    // may date by age.
    const Person girlfriend = Kin::FirstPresent([](RelationshipType kind) { return kind == Girlfriend; });
    if (!AgeRules::CanDate(player, girlfriend))
        return;
    // Kind, section and both marital statuses change together, after the age check, so a refusal
    // leaves the courtship untouched and saves nothing.
    Kin::Relate(girlfriend, Fiancee, RelationshipSectionType::Love);
    girlfriend->CharacterLoveData()->SetMaritalStatus(MaritalStatusType::Engaged);
    player->CharacterLoveData()->SetMaritalStatus(MaritalStatusType::Engaged);
    CharacterService().SaveMainCharacterDataToFile();
}

void RelationshipService::Character_Unfriend(const Person& character)
{
    CharacterRelationshipsData& circle = *CharacterService::GET_MainCharacterData()->CharacterRelationshipsData();
    // The identity is matched whole: one identity can hold another's digits, and a search within it would unfriend
    // the wrong person.
    const Person listed = engine::FindFirst(circle.RelationshipsList(), [&](const Person& person) {
        return person->IdentityString() == character->IdentityString();
    });
    // Someone who is not in the player's list is left as they are, and nothing is written.
    if (!listed)
        return;
    // The former kind is read from the listed person before Relate overwrites it, so a friend goes
    // back to what they were before.
    Kin::Relate(listed, listed->CharacterRelationshipsData()->PreviousRelationType(), RelationshipSectionType::Other);
    circle.RemoveFromRelationshipsList(listed);
    CharacterService().SaveMainCharacterDataToFile();
}

void RelationshipService::MakeEveryoneLoveMainCharacter()
{
    const auto player = CharacterService::GET_MainCharacterData();
    const CurrentOccupationData& occupation = *player->CharacterOccupationData();
    const auto isAlive = [](const Person& person) { return person->IsAlive(); };
    // School and full-time work share the same two lists of people, so one test serves both.
    if (occupation.IsEducationActive() || occupation.IsFullTimeJobActive()) {
        MakeAdoring(occupation.ClassmateOrCoworkerCharacters(), isAlive);
        MakeAdoring(occupation.FacultyOrManagementCharacters(), isAlive);
    }
    for (const auto& job : occupation.PartTimeJobs()) {
        // Both the player's part-time flag and the job's own must hold; people from a job that has
        // ended keep their feelings.
        if (occupation.IsPartTimeJobActive() && job->IsActive()) {
            MakeAdoring(job->CoworkerCharacters(), isAlive);
            MakeAdoring(job->ManagementCharacters(), isAlive);
        }
    }

    MakeAdoring(player->RelationshipsList(), [](const Person& person) { return person->IsAliveAndActive(); });
    // The people of a child's own circle whom the player's list does not hold, dead or alive; the player, when
    // listed there, is one of them.
    const auto isUnlisted = [](const Person& person) {
        return !engine::Has(CharacterService::GET_MainCharacterData()->RelationshipsList(), person);
    };
    // Only the circles of descendants are searched. Someone on the player's own list whom the pass
    // above left out as dead or inactive is not brought in here either, since the filter drops
    // everyone on that list.
    for (const Person& relative : player->RelationshipsList())
        if (Kin::IsDescendant(relative->RelationType()))
            MakeAdoring(relative->RelationshipsList(), isUnlisted);

    // The pet data may be null. A pet carries its fondness itself, not in relationship data.
    if (const auto pets = player->CharacterPetData())
        for (const auto& pet : pets->PetCharacters())
            if (pet->IsAlive())
                pet->SetRelationshipWithMainCharacterStat(100);
    CharacterService().SaveMainCharacterDataToFile();
}

void RelationshipService::CheckReactionOfRelationshipToCertainAction(InteractionType action, const std::string& text)
{
    const auto* offence = std::ranges::find(Offences, action, &Offence::action);
    const bool isJob = action == InteractionType::Occupation_GetJob;
    if (offence == std::end(Offences))
        return;
    // Only a job's text is judged: a player who takes the name "Dancer" has not taken a scandalous
    // job.
    const bool isScandalous = isJob && IsScandalous(text);

    // Gathered first, so that several objectors share one popup and one storyline entry.
    std::vector<std::string> objectors;
    for (const Person& person : CharacterService::GET_MainCharacterData()->RelationshipsList()) {
        if (Objects(*person, isJob, isScandalous)) {
            person->CharacterRelationshipsData()->DecreaseRelationshipWithMainCharacter(40);
            // "mother Ada": the kind's own name in lower case, then the first name.
            objectors.push_back(engine::ToLower(engine::NameOf(person->RelationType())) + " " + person->FirstName());
        }
    }
    if (objectors.empty())
        return;

    constexpr const char* Icon = "Icons/QuestionIcons/007-angry-2";
    const auto tell = [&](std::string_view whose, std::string_view deed) {
        return fmt::format("{} {} {} not happy that {} {}.", whose, engine::Join(objectors, ", "),
                           objectors.size() == 1 ? "is" : "are", deed, text);
    };
    QueuesDispatcher::EnqueueSupportPopupQueue(
        SupportPopup::Create(PopupType::SimplePopup, Icon, offence->title, tell("Your", offence->toldToPlayer)));
    MainStoryDataService().AddTextToStoryline(tell("My", offence->toldByPlayer), Icon, true);
}

// The parents' fondness adds up, so two who are lukewarm agree more often than one.
RelationshipService::Approval RelationshipService::CheckIfParentApprovesOfChildLessons()
{
    const Person father = Kin::FirstPresent(&Relations::IsCharacter_MyFather);
    const Person mother = Kin::FirstPresent(&Relations::IsCharacter_MyMother);
    if (!father && !mother)
        return {false, ""};
    // A missing parent counts as 0, so the sum below works with one parent or two.
    const auto fondness = [](const Person& parent) {
        return parent ? parent->CharacterRelationshipsData()->RelationshipWithMainCharacterStat() : 0;
    };
    // One roll on the sum: 30 and 40 are weighed as 70, a lone father's 30 as 30. The word names
    // who answered, whichever way the roll went.
    return {HighRoll(fondness(father) + fondness(mother)), !mother ? "father" : !father ? "mother" : "parents"};
}

} // namespace TOVRENNA_FILES::Scripts
