/*
 * Announces births and adoptions in popups and, once a popup is answered, brings the child into
 * the family. An announcement finds or makes the baby, words the news as a BirthNews and passes it
 * to AnnounceBaby, while the joining of the family waits in the callbacks attached to the popup.
 * The player's own newborns go through the queue of conceived babies: BabyDue peeks at its head or
 * puts a new baby in, and Deliver takes it out for WelcomeChild. An adopted child skips the queue
 * and is held in _characterInUse. ExecuteActionHappened has to run before ExecuteActionNext, which
 * relies on the name noted and the child added there.
 */
#include "scripts/popups/life_events/baby_born_popup_data_service.h"

#include "scripts/character/age_rules.h"
#include "scripts/character/avatar/character_aging_logic.h"
#include "scripts/character/avatar/photo_booth.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/services/character_precondition_service.h"
#include "scripts/character/services/health_data_service.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"
#include "scripts/foundation/pronoun_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/popups/life_events/life_event_kit.h"
#include "scripts/progression/achievements_service.h"
#include "scripts/relationships/relationship_service.h"

namespace TOVRENNA_FILES::Scripts {

using namespace LifeEventKit;

namespace {

constexpr const char* BabyIcon = "001-baby-2";

// The popup's theme, its text, and the story line left by the answer. It is filled by position and
// all three are strings, so a changed order of fields would still compile and show the wrong text.
struct BirthNews {
    std::string theme;
    std::string text;
    std::string story;
};

// Does not look at the person's sex: the caller must already know who the mother is. TireFromBirth
// is the form for a parent who may be either.
void LowerFertility(const Person& mother)
{
    mother->CharacterStatsData()->DecreaseFertility(SharedRandom().Next(1, 4));
}

// A woman who gives birth, or is born, loses a little fertility.
void TireFromBirth(const Person& parent)
{
    if (parent->IsFemale())
        LowerFertility(parent);
}

// The player's own child is told of by its relation: a son is a "boy" and the player's "Son", a daughter a "girl" and
// the player's "Daughter"; a child of any other relation has no such word.
std::string ChildWord(const Person& child)
{
    switch (child->RelationType()) {
    case RelationshipType::Son: return "boy";
    case RelationshipType::Daughter: return "girl";
    default: return "";
    }
}

std::string TitleWord(const Person& child)
{
    switch (child->RelationType()) {
    case RelationshipType::Son: return "Son";
    case RelationshipType::Daughter: return "Daughter";
    default: return "";
    }
}

// The avatar is assigned with the player's race whoever the parents are, for a grandchild too. The
// parents go in as father, then mother; both have the same type, so a swap would not be noticed by
// the compiler.
void GiveLooks(const Person& baby, const Person& father, const Person& mother)
{
    CharacterAgingLogic::Instance().AssignBabyAvatarToCharacter(baby, Player()->CharacterCountryData()->Race());
    // The engine layer: the scene's booth is made on its first use, so it is found through its Instance, which holds
    // the booth of the running scene, rather than looked for among the scene's objects, where it may not be yet.
    CharacterAvatarGeneratorPhotoBoothService::Instance().CreateNewBornBabyVisual(baby, father, mother);
}

PopupLine GenderLine(const Person& person)
{
    return {"Gender:", std::string(engine::NameOf(person->Gender()))};
}

// The sibling's popup leaves the record's person blank: the baby is told in its lines, and the stage's newborn keeps
// its own looks.
Ref<MainPopup> AnnounceBaby(const Person& baby, bool isPlayers, const BirthNews& news, const char* answer, int joy,
                            bool isAboutTheBaby = true, Action onAnswer = {})
{
    // One flag picks both the popup type and the scene, which have to stay a pair. The joy fills
    // the first of the answer's five stat effects and the others stay at zero.
    const Ref<MainPopup> popup = Announce(
        {.type = isPlayers ? PopupType::NewMyBabyBorn : PopupType::NewBabyBorn,
         .scene = isPlayers ? ActivityInteractionSceneType::NewMyBabyBorn : ActivityInteractionSceneType::NewBabyBorn,
         .theme = news.theme,
         .title = "New Baby",
         .text = news.text,
         .icon = BabyIcon,
         .scenario = StageScenarios::InteractionNewBabyBorn,
         .character = isAboutTheBaby ? std::optional<Person>(baby) : std::nullopt},
        {{.label = answer, .consequence = news.story, .stats = {joy, 0, 0, 0, 0}, .run = std::move(onAnswer)}});
    // The generated first name is handed over for every baby, since the lines of the player's own
    // child show only the gender.
    popup->SetNameGeneratedForQuestion(baby->FirstName());
    if (isPlayers)
        popup->SetTextLines({GenderLine(baby)});
    else
        popup->SetTextLines({{"Name:", baby->FullName()}, GenderLine(baby)});
    const CharacterStatsData& stats = *baby->CharacterStatsData();
    popup->SetProgressBars({{"Looks", stats.Looks()}, {"Happiness", stats.Happiness()}});
    // Returned so that the caller can still attach the step that adds the baby to the family;
    // without such a step the birth is only told.
    return popup;
}

// The child moves in, and costs a little every month. A baby of the player's own ends its pregnancy as it joins the
// family; an adopted one leaves every pregnancy as it is.
void WelcomeChild(const Person& child, bool isOwnNewborn)
{
    const Person player = Player();
    child->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(
        ProbabilityAndRandomizerService().GetRandomizedStat(false));

    const CharacterPersonalData& home = *player->CharacterPersonalData();
    CharacterPersonalData& personal = *child->CharacterPersonalData();
    personal.SetCurrentlyLivesAtHouseNumber(home.CurrentlyLivesAtHouseNumber());
    personal.SetCurrentlyLivesAtHouseTypeSceneName(home.CurrentlyLivesAtHouseTypeSceneName());
    personal.SetSocietyClass(home.SocietyClass());

    // The same sum is recorded under the child's identity and booked as a monthly outflow, so the
    // record tells how much of the outflow belongs to this child. Welcoming a child twice would
    // book the cost twice but keep a single record, so it is done once per child.
    const int upkeep = SharedRandom().Next(100, 301);
    player->CharacterFinancesData()->OtherCharacterRelatedExpenses()[child->IdentityString()] = upkeep;
    FinancesDataService().AddMonthlyOutflowToCharacter(player, upkeep, false);

    const CharacterParentsData& parents = *child->CharacterParentsData();
    // The player stands as the parent of their own sex, and the other parent is read from the
    // child's record.
    if (player->IsFemale()) {
        if (isOwnNewborn)
            player->CharacterPersonalData()->SetIsPregnant(false);
        player->CharacterRelationshipsData()->AddToRelationshipsList(child);
        GiveLooks(child, parents.FatherCharacter(), player);
    } else {
        const Person mother = parents.MotherCharacter();
        // The record may name no mother, so she is tested before her pregnancy is ended. For a
        // baby that BabyDue has just made, EndPregnancy has already done this; for one queued
        // earlier it happens here.
        if (isOwnNewborn && mother)
            mother->CharacterPersonalData()->SetIsPregnant(false);
        player->CharacterRelationshipsData()->AddToRelationshipsList(child);
        if (isOwnNewborn && mother)
            player->CharacterLoveData()->RemoveFromImpregnatedWomen(mother);
        GiveLooks(child, player, mother);
    }
    CharacterPreconditionService().AddPreconditionOfCharacter(player, PreconditionRequiredType::Cond_haveKid, false);
    AchievementsService().CheckIfCompletedAnyAchievements();
}

// The mark on the mother and her place in the player's list go together: BabyDue takes the next
// mother from that list, so a woman left in it would come due again.
void EndPregnancy(const Person& mother)
{
    mother->CharacterPersonalData()->SetIsPregnant(false);
    Player()->CharacterLoveData()->RemoveFromImpregnatedWomen(mother);
}

// A partner of any kind, living or not, who may be the other parent of a baby that is due.
Person FirstPartner()
{
    Relations relations;
    return engine::FindFirst(Player()->RelationshipsList(), [&](const Person& person) {
        return relations.IsCharacter_MyPartner(person->RelationType()) ||
               relations.IsCharacter_MyIntimatePartner(person->RelationType());
    });
}

// The baby at the head of the queue is the one the popup shows. Should the queue have emptied since the popup was
// built, the first partner is the other parent of a baby made now; without one, no child is born.
void Deliver()
{
    const Person player = Player();
    CharacterLoveData& love = *player->CharacterLoveData();
    // Each answer uses up one baby. With two in the queue, the first answer takes the first and
    // leaves the second at the head for the next call of BabyDue.
    Person baby = love.DequeueFromConceivedBabiesQueue();
    if (!baby) {
        const Person partner = FirstPartner();
        baby = partner ? HealthDataService().CreateAndGetNewBabyBorn(partner) : Person();
    }
    if (baby)
        WelcomeChild(baby, true);
}

// Unlike FirstPartner, this passes over partners who have died, so a widowed player may get
// nobody.
Person FindLover()
{
    Relations relations;
    return engine::FindFirst(Player()->RelationshipsList(), [&](const Person& person) {
        return person->IsAlive() && (relations.IsCharacter_MyPartner(person->RelationType()) ||
                                     relations.IsCharacter_MyIntimatePartner(person->RelationType()));
    });
}

// The answer to a question can begin a pregnancy without making its baby, who is then made when it is due.
Person BabyDue()
{
    const Person player = Player();
    CharacterLoveData& love = *player->CharacterLoveData();
    // The baby is only looked at and stays at the head until the popup is answered, when Deliver
    // takes it out.
    if (const Person baby = love.PeekFromConceivedBabiesQueue())
        return baby;
    // With an empty queue, a male player needs a woman who carries his child. A female player is
    // taken as the mother without a test of her pregnancy, so the caller decides when she is due.
    if (player->IsMale() && love.ImpregnatedWomen().empty())
        return {};

    // Held by value, since EndPregnancy is about to take her off the list and a reference to its
    // front would no longer be valid.
    const Person mother = player->IsMale() ? love.ImpregnatedWomen().front() : player;
    const Person otherParent = player->IsMale() ? mother : FindLover();
    // The pregnancy ends even if no baby can be made: a female player without a living partner
    // gets an empty result, and no popup follows.
    EndPregnancy(mother);
    const Person baby = otherParent ? HealthDataService().CreateAndGetNewBabyBorn(otherParent) : Person();
    // The queue was empty, so this baby becomes its head, and the one shown in the popup is the
    // one Deliver hands over.
    if (baby)
        love.EnqueueToConceivedBabiesQueue(baby);
    return baby;
}

std::string ThemeOf(const Person& baby)
{
    // A son gives "My Son". Any other relation than son or daughter would leave "My " with nothing
    // after it.
    return "My " + TitleWord(baby);
}

// Twins and triplets are told as a set, without a sex: only one baby is at hand here, and its word
// need not fit the others.
BirthNews NewsForMother(const Person& baby)
{
    if (baby->CharacterPersonalData()->IsTriplet())
        return {"My Triplets", "Your new baby triplets are born.", "WOW! I just gave birth to triplets."};
    if (baby->CharacterPersonalData()->IsTwin())
        return {"My Twins", "Your new baby twins are born.", "I just gave birth to twins."};
    return {ThemeOf(baby), "Your new baby is born and it's a " + ChildWord(baby) + "!",
            "I just had my new baby born! It's a " + ChildWord(baby) + "!"};
}

BirthNews NewsForFather(const Person& baby)
{
    // Left without an ending, because the popup text and the story line each finish the sentence
    // in their own way.
    const std::string birth =
        About(baby->CharacterParentsData()->MotherCharacter(), "Your {relation}, {name} just gave birth");
    if (baby->CharacterPersonalData()->IsTwin())
        return {"My Twins", birth + " twins.", birth + " to twins."};
    if (baby->CharacterPersonalData()->IsTriplet())
        return {"My Triplets", birth + " triplets.", birth + " to triplets."};
    return {ThemeOf(baby), birth + " to a new baby and it's a " + ChildWord(baby) + "!",
            birth + " to a new baby. It's a " + ChildWord(baby) + "!"};
}

// The mother gives only the place, her country code and city. An adoption therefore passes the
// player here, man or woman.
Person CreateNewborn(GenderType gender, RelationshipType relation, const Person& mother)
{
    const CharacterCountryData& place = *mother->CharacterCountryData();
    return RelationshipService().GetCharacterFromAgeAndRelationship(0, gender, relation, place.CountryCode(),
                                                                    place.City());
}

std::string NameAndOccupation(const Person& person)
{
    return fmt::format("{} ({})", person->FirstName(), person->CharacterOccupationData()->OccupationTitle());
}

} // namespace

// Starts with a blank record, which marks the service as one for an own newborn. An adoption
// replaces it and nothing here puts the blank back, so a birth needs a service object that has not
// announced an adoption.
BabyBornPopupDataService::BabyBornPopupDataService() : _characterInUse(New<TovrennaCharacter>()) {}

void BabyBornPopupDataService::EnqueuePopupData_NewMyBabyBorn()
{
    const Person baby = BabyDue();
    if (!baby)
        return;
    // Comes after the test for a baby, so a call with nothing due costs no fertility.
    TireFromBirth(Player());
    // Both callbacks hold copies of the service, so they do not depend on this object still
    // existing when the player answers.
    AnnounceBaby(baby, true, Player()->IsFemale() ? NewsForMother(baby) : NewsForFather(baby), "Yay!", 20, true,
                 [service = *this] { service.ExecuteActionNext(); })
        ->SetExecutableActionHappened([service = *this] { service.ExecuteActionHappened(); });
}

void BabyBornPopupDataService::EnqueuePopupData_AdoptChild()
{
    // Must be set before the callbacks copy the service: a copy made earlier would hold the blank
    // record and deliver a birth instead of welcoming this child.
    _characterInUse = SharedRandom().Next(2) == 1
                          ? CreateNewborn(GenderType::Female, RelationshipType::Daughter, Player())
                          : CreateNewborn(GenderType::Male, RelationshipType::Son, Player());
    const Person& child = _characterInUse;
    const BirthNews news{"Adoption", "Do you want to adopt a baby, it's a " + ChildWord(child) + "?",
                         "I was planning to adopt a new baby born! It's a " + ChildWord(child) + "!"};
    AnnounceBaby(child, true, news, "Yay!", 20, true, [service = *this] {
        service.ExecuteActionNext();
    })->SetExecutableActionHappened([service = *this] { service.ExecuteActionHappened(); });
}

// The service of an adoption holds the adopted child; that of an own newborn, its blank record, which has no name.
void BabyBornPopupDataService::ExecuteActionHappened() const
{
    *_nameChosenBefore = Globals().CHOSEN_NAME_FOR_CHILD;
    if (_characterInUse->FirstName().empty())
        Deliver();
    else
        WelcomeChild(_characterInUse, false);
}

void BabyBornPopupDataService::ExecuteActionNext() const
{
    // The chosen name is a global that outlives one popup, so a name equal to the one noted by
    // ExecuteActionHappened counts as no choice. If "Emma" was left from before and is still
    // there, the child keeps its generated name. The note is written through a pointer that the
    // copies of the service share, which lets one callback read what the other wrote.
    const std::string& name = Globals().CHOSEN_NAME_FOR_CHILD;
    if (name.empty() || name == *_nameChosenBefore)
        return;
    // Looks for the very child held by the service, which is in the list only after WelcomeChild
    // has added it.
    const Person child = engine::FindFirst(Player()->RelationshipsList(), [this](const Person& person) {
        return engine::IsOneOf(person->RelationType(), {RelationshipType::Son, RelationshipType::Daughter}) &&
               person->IsAlive() && person == _characterInUse;
    });
    if (!child)
        return;
    child->CharacterPersonalData()->SetFirstName(name);
    CharacterService().SaveMainCharacterDataToFile();
}

void BabyBornPopupDataService::EnqueuePopupData_PlayerBabyBorn()
{
    const Person player = Player();
    // Done as the popup is built, not when it is answered, so a second call would lower a girl's
    // fertility again.
    TireFromBirth(player);
    const Ref<MainPopup> popup = Announce({.scene = ActivityInteractionSceneType::PlayerBorn,
                                           .theme = "New Life",
                                           .title = player->FullName(),
                                           .text = "Happy Birthday!",
                                           .icon = BabyIcon,
                                           .scenario = StageScenarios::InteractionNewBabyBorn,
                                           .character = player},
                                          {{.label = "Yay!", .stats = {5, 0, 0, 0, 0}}});
    popup->SetNameGeneratedForQuestion(player->FirstName());

    const CharacterPersonalData& personal = *player->CharacterPersonalData();
    popup->SetTextLines(
        {{"Name:", player->FullName()},
         GenderLine(player),
         {"Birthday:", personal.BirthDate()},
         {"Location:",
          fmt::format("{} ({})", player->CharacterCountryData()->CityAndCountry(), personal.HomeAddress())},
         {"Bank:", engine::FormatMoney(player->Currency(), player->CharacterFinancesData()->BankBalance())}});
}

Person BabyBornPopupDataService::GetBabyBornFromTwoCharacters(const Person& motherCharacter,
                                                              const Person& fatherCharacter)
{
    // A couple that the age rules refuse yields an empty result, with no fertility lost.
    if (!AgeRules::CanHaveBaby(motherCharacter, fatherCharacter))
        return {};

    const auto [father, mother] = PlayersParents();
    const bool isBoy = ProbabilityAndRandomizerService().GetRandom5050Chance();
    // One shared parent is enough: a baby of the player's mother and a new partner is still a
    // Brother or Sister. A baby of two other people becomes Other.
    const bool isSibling = motherCharacter == mother || fatherCharacter == father;
    const RelationshipType sibling = isBoy ? RelationshipType::Brother : RelationshipType::Sister;
    const Person baby = CreateNewborn(isBoy ? GenderType::Male : GenderType::Female,
                                      isSibling ? sibling : RelationshipType::Other, motherCharacter);
    LowerFertility(motherCharacter);
    GiveLooks(baby, fatherCharacter, motherCharacter);
    // The baby is in no relations list yet; for a sibling, the popup of
    // LoadPopupData_NewSiblingBabyBorn adds it when answered.
    return baby;
}

void BabyBornPopupDataService::LoadPopupData_NewSiblingBabyBorn(const Person& characterChild)
{
    // Worded without an owner, so that "Your " can open the popup text and "My " the story line.
    const std::string birth =
        TovrennaUtilities::Instance.ReturnCharParentsString(CharacterService::GET_MainCharacterData()) +
        " just had a new baby";
    const BirthNews news{engine::ToUpper(PronounService().GetString_BrotherOrSister(characterChild->RelationType())),
                         "Your " + birth + About(characterChild, " {boy}, {name}."), "My " + birth + "!"};
    const Ref<MainPopup> popup = AnnounceBaby(characterChild, false, news, "Ok", 5, false);
    popup->SetSupportPopupData(false, {"", "", ""}, {"", "", ""}, {"", "", ""});
    popup->SetExecutableActionHappened([baby = characterChild] {
        // Compared by identity string rather than by object, so a sibling already known through
        // another object is not added twice.
        const auto isBaby = [&](const Person& known) { return known->IdentityString() == baby->IdentityString(); };
        if (std::ranges::none_of(Player()->RelationshipsList(), isBaby)) {
            Player()->CharacterRelationshipsData()->AddToRelationshipsList(baby);
            CharacterService().SaveMainCharacterDataToFile();
        }
        // Stands outside the test, so the precondition is added even when the sibling was already
        // in the list.
        CharacterPreconditionService().AddPreconditionOfCharacter(Player(), PreconditionRequiredType::Cond_haveSibling,
                                                                  false);
    });
}

void BabyBornPopupDataService::EnqueuePopupData_NewGrandchildBabyBorn(const Person& character)
{
    const Person partner = character->CharacterLoveData()->PartnerCharacter();
    const Person father = character->IsMale() ? character : partner;
    const Person mother = character->IsMale() ? partner : character;
    // Asked before anything changes, so a refused couple loses no fertility and no baby is made.
    if (!AgeRules::CanHaveBaby(father, mother))
        return;

    LowerFertility(mother);
    const Person baby = HealthDataService().CreateNewBabyBorn_Grandchild(father, mother);
    GiveLooks(baby, father, mother);
    const BirthNews news{
        "My Grandchild",
        About(baby, "Your new grandchild is born and it's a {boy}!") +
            fmt::format(" \n \nFather: {}\nMother: {}\n", NameAndOccupation(father), NameAndOccupation(mother)),
        About(baby, "I just had my new grandchild baby born! It's a {boy} named {name}!")};
    // The callback keeps its own hold on the baby, which joins the relations only on the answer. A
    // grandchild does not pass through WelcomeChild, so it neither moves in nor costs the player
    // upkeep.
    AnnounceBaby(baby, false, news, "Ok!", 20)->SetExecutableActionHappened([baby] {
        if (!engine::IsOneOf(baby->RelationType(), {RelationshipType::Grandson, RelationshipType::Granddaughter}))
            return;
        Player()->CharacterRelationshipsData()->AddToRelationshipsList(baby);
        CharacterService().SaveMainCharacterDataToFile();
    });
}

} // namespace TOVRENNA_FILES::Scripts
