/*
 * Turns the role word of a question into a person of the player's life. FindPersonFor walks the
 * Roles table from the top, and the first row with a matching word runs its finder. The finders
 * start from the lists of the player's occupation, relationships, business, film project or band
 * and narrow them by relation, gender or age. They choose at random or by list order, and check
 * that the choice is alive, active and, except for employees, in the player's location. Apart from
 * the random draws, only Employee changes shared state: it uses up the business UID kept in
 * Globals.
 */
#include "scripts/popups/questions/question_cast.h"

#include "engine/core/text.h"
#include "scripts/acting/records/actor_profession.h"
#include "scripts/business/records/business_data.h"
#include "scripts/character/age_rules.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/music/records/musician_profession.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using Person = Ref<TovrennaCharacter>;
using RelationTest = bool (*)(RelationshipType);

Ref<MainCharacter> Player()
{
    return CharacterService::GET_MainCharacterData();
}

bool Names(std::string_view role, std::initializer_list<std::string_view> words)
{
    return std::ranges::any_of(words, [&](std::string_view word) { return engine::Contains(role, word); });
}

// The empty reference is ruled out first, so finders may pass on a failed pick without testing it
// themselves.
bool IsAround(const Person& person)
{
    return person && person->IsAliveAndActive() &&
           NationalityDataService().CheckIfCharacterIsInSameLocationAsMainCharacter(person);
}

// Checks a person who is already chosen and makes no second choice: if the draw fell on someone
// who is away, the result is nobody, even when others on the list are around.
Person IfAround(const Person& person)
{
    return IsAround(person) ? person : nullptr;
}

CharacterList Having(const CharacterList& people, RelationTest relation)
{
    return engine::Where(people, [&](const Person& person) { return relation(person->RelationType()); });
}

// Takes a member function of Relations, so that its tests can be named directly in the Roles
// table; one Relations object serves the whole pass.
CharacterList Having(const CharacterList& people, RelationshipTypeTest relation)
{
    Relations relations;
    return engine::Where(people, [&](const Person& person) { return (relations.*relation)(person->RelationType()); });
}

CharacterList Having(const CharacterList& people, GenderType gender)
{
    return engine::Where(people, [&](const Person& person) { return person->Gender() == gender; });
}

Person AnyOf(const CharacterList& people)
{
    return people.empty() ? nullptr : SharedRandom().Pick(people);
}

// Filters before it draws, so the result is empty only when nobody on the list is around.
Person AnyAround(const CharacterList& people)
{
    return AnyOf(engine::Where(people, IsAround));
}

// Goes by list order and makes no random draw, so an unchanged situation gives the same person
// again.
Person FirstAround(const CharacterList& people)
{
    return engine::FindFirst(people, IsAround);
}

const CharacterList& Faculty()
{
    return Player()->CharacterOccupationData()->FacultyOrManagementCharacters();
}

const CharacterList& Peers()
{
    return Player()->CharacterOccupationData()->ClassmateOrCoworkerCharacters();
}

CharacterList Relatives(RelationTest relation)
{
    return Having(Player()->RelationshipsList(), relation);
}

CharacterList Relatives(RelationshipTypeTest relation)
{
    return Having(Player()->RelationshipsList(), relation);
}

// Counts only those whose relation is exactly Teacher, while the plain "teacher" row draws from
// the whole faculty list.
Person AnyTeacher(GenderType gender)
{
    return AnyAround(
        Having(Having(Faculty(), [](RelationshipType type) { return type == RelationshipType::Teacher; }), gender));
}

Person AnyPeer(GenderType gender)
{
    return AnyAround(Having(Having(Peers(), &Relations::IsCharacter_MyClassmateOrCoworker), gender));
}

// Only the first boss on the list counts; if that one is away, no other boss stands in.
Person Boss()
{
    const CharacterList bosses = Having(Faculty(), &Relations::IsCharacter_Boss);
    return bosses.empty() ? nullptr : IfAround(bosses.front());
}

// The ages 4 to 9 match the limits in RandomizeQuestionData_MyKids and should change together with
// them. This finder also asks for the same location, so a child of 6 who lives elsewhere passes
// there and is not found here.
Person YoungChild()
{
    const auto isYoung = [](const Person& child) { return child->Age() >= 4 && child->Age() <= 9; };
    return AnyAround(engine::Where(Relatives(&Relations::IsCharacter_MyChild), isYoung));
}

// Only a partner whom the player may date by age takes part: a question about a partner is a romance.
Person Partner()
{
    const auto mayDate = [](const Person& partner) { return AgeRules::CanDate(Player(), partner); };
    return AnyAround(engine::Where(Relatives(&Relations::IsCharacter_MyPartner), mayDate));
}

// Employees may live anywhere. The business that is being asked about yields one question only.
Person Employee()
{
    const auto& businesses = Player()->MainCharacterBusinessData();
    if (!businesses)
        return {};
    // A reference, not a copy: clearing it below clears the global itself.
    std::string& wanted = Globals().SHOWING_QUESTION_POPUP_BUSINESS_UID;
    const auto business = engine::FindFirst(businesses->CurrentBusinesses(),
                                            [&](const auto& owned) { return owned->BusinessUID() == wanted; });
    const Person employee = business ? AnyOf(business->HiredEmployees()) : nullptr;
    // A failed draw leaves before the UID is cleared, so a later lookup can still find the
    // business.
    if (!employee || !employee->IsAliveAndActive())
        return {};
    wanted.clear();
    return employee;
}

Person CoStar()
{
    const auto& actor = Player()->UniqueProfessionActorData();
    // The project is tested last because the team is read through it; an active actor between
    // projects has no co-star.
    const bool isFilming = actor && actor->IsActive() && actor->CurrentActingProject();
    return isFilming ? FirstAround(actor->CurrentActingProject()->ProductionTeamCharacters()) : nullptr;
}

Person BandMember()
{
    const auto& musician = Player()->UniqueProfessionMusicianData();
    const bool isInBand = musician && musician->IsActive() && musician->Band();
    return isInBand ? FirstAround(musician->Band()->BandCharacters()) : nullptr;
}

// Those at the top of a company have neither superiors nor peers, and nobody is drawn for them.
bool IsExecutive()
{
    return Names(Player()->CharacterOccupationData()->OccupationTitle(), {"CEO", "VP"});
}

struct Role {
    std::vector<std::string_view> words;
    // A plain function pointer, so the lambdas in the table cannot capture anything and must fetch
    // the player themselves.
    Person (*find)();
};

// The first row whose word the role contains decides, so "teachermale" stands before "teacher".
const Role Roles[] = {
    {{"teacherfemale"}, [] { return AnyTeacher(GenderType::Female); }},
    {{"teachermale"}, [] { return AnyTeacher(GenderType::Male); }},
    {{"headteacher"}, [] { return FirstAround(Having(Faculty(), &Relations::IsCharacter_Headteacher)); }},
    {{"professor", "teacher", "manager"}, [] { return IsExecutive() ? nullptr : IfAround(AnyOf(Faculty())); }},
    {{"boss"}, [] { return IsExecutive() ? nullptr : Boss(); }},
    {{"classmatefemale", "coworkerfemale"}, [] { return IsExecutive() ? nullptr : AnyPeer(GenderType::Female); }},
    {{"classmatemale", "coworkermale"}, [] { return IsExecutive() ? nullptr : AnyPeer(GenderType::Male); }},
    {{"classmate", "coworker"}, [] { return IsExecutive() ? nullptr : IfAround(AnyOf(Peers())); }},
    {{"employee"}, Employee},
    {{"friend"},
     [] { return AnyAround(Relatives([](RelationshipType type) { return type == RelationshipType::Friend; })); }},
    {{"mychild"}, YoungChild},
    {{"sibling"}, [] { return AnyAround(Relatives(&Relations::IsCharacter_MySibling)); }},
    {{"myparents"}, [] { return AnyAround(Relatives(&Relations::IsCharacter_MyParent)); }},
    {{"mypartner"}, Partner},
    {{"mother"}, [] { return FirstAround(Relatives(&Relations::IsCharacter_MyMother)); }},
    {{"father"}, [] { return FirstAround(Relatives(&Relations::IsCharacter_MyFather)); }},
    {{"principal"}, [] { return FirstAround(Having(Faculty(), &Relations::IsCharacter_Principal)); }},
    {{"costar"}, CoStar},
    {{"bandmember"}, BandMember},
};

} // namespace

Ref<TovrennaCharacter> QuestionCast::FindPersonFor(std::string_view role)
{
    // The match is by substring: "headteacher" also contains "teacher", and gets the head teacher
    // only because its own row comes earlier. A matching row ends the search even when it finds
    // nobody, so "mychild" with a single child of 12 gives an empty result. Several finders draw
    // at random, so a second call for the same role may name someone else.
    for (const Role& row : Roles)
        for (const std::string_view word : row.words)
            if (engine::Contains(role, word))
                return row.find();
    return {};
}

bool QuestionCast::IsAuthority(std::string_view role)
{
    // Substrings count here too, so "teacherfemale" and "headteacher" are covered by "teacher".
    return Names(role, {"professor", "teacher", "boss", "manager"});
}

} // namespace TOVRENNA_FILES::Scripts
