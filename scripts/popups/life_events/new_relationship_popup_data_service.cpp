#include "scripts/popups/life_events/new_relationship_popup_data_service.h"

#include "engine/core/log.h"
#include "engine/core/run_wide.h"

#include "scripts/character/services/character_precondition_service.h"
#include "scripts/foundation/content/texts_data_file.h"
#include "scripts/popups/life_events/life_event_kit.h"
#include "scripts/relationships/relationship_service.h"

namespace TOVRENNA_FILES::Scripts {

using namespace LifeEventKit;

namespace {

// The wording as first written had slips of the shown text, put right here: a pronoun that opens a sentence stayed in
// lower case ("he waves at you", "his name is"), and is {He} or {His}; "Thats not good" lacked its apostrophe; and
// the player "was busy to entertain that request", which reads "was too busy to".
constexpr Proposal Proposals[] = {
    {"A {noun} named {name} wants to become your friend.",
     {"Become friends", "Yay! {name} is my new friend.", "Friends till the end",
      "Even in the afterlife, we will still be friends."},
     {"Deny {him}", "I didn't want to be friends with {name}, so {he} is upset now.", "Oh no",
      "Why did you do this to me?"}},
    {"You encounter a {noun} named {name}, {he} says that it would be great to be friends with you.",
     {"Start friendship", "I have started a new friendship with {name}.", "Kicking it together",
      "I'm a social creature! Yes!"},
     {"No! Tell {him} to get lost", "{name} wanted to be my friend, but I told {him} to get lost.", "Not this time",
      "Perhaps some other time."}},
    {"You see a {noun} named {name}. {He} waves at you with a friendly smile. 'Let's be friends' {he} says.",
     {"Yes, my friend", "We are friends with {name} now. Let's see where it gets us.", "More fun together",
      "Me, you and good times we will have."},
     {"Nope", "{name} asked me to be {his} friend, but I said 'No'.", "Try again",
      "Hmm, I'm not really into friendships."}},
    {"While on a walk, you meet a {noun}. {His} name is {name}. {He} would like to be friends with you.",
     {"Agree", "While I was on a walk I met a new friend named {name}.", "New friend!",
      "Thanks! Because I hate to be alone."},
     {"Not interested", "Some {noun} named {name} wanted to be my friend, but I was not interested.", "Oh wow...",
      "I thought we could be friends."}},
    {"While {scene}, a {noun} asks you to be {his} friend. {His} name is {name}.",
     {"Sure why not",
      "While I was {scene}, a {noun} asked me to be {his} friend. I agreed so we are friends now with {name}.",
      "My friend", "I will have your back!"},
     {"Not this time",
      "While I was {scene}, a {noun} asked me to be {his} friend. I was too busy to entertain that request.",
      // With its apostrophe, put right from "Thats not good".
      "That's not good", "Well, anyway..."}},
};

struct Place {
    std::string where;
    std::vector<std::string> activities;
};

std::vector<Place> CampusPlaces(bool isSchool)
{
    const auto book = [](const char* verb) {
        return fmt::format("{} {} book", verb, SharedRandom().Pick(TextsDataFile::Data::TypesOfBooks));
    };
    std::vector<Place> places = {
        {"at the gym",
         {"working out", "slacking", "doing yoga", "talking with others", "drinking water", "chilling",
          "lifting weights"}},
        {"in the library", {book("reading"), book("borrowing")}},
        {"in the toilet", {"doing your thing", "smoking", "washing hands"}},
        {"in the classroom", {"studying", "learning", "reading", "having regular lessons"}},
        {"in the lab", {"studying", "learning", "reading", "using tools to do scientific experiments"}},
        {"at the backyard", {"digging", "talking to classmates", "chilling", "skipping classes"}},
        {"in the computer room", {"coding", "programming", "reading computer manuals"}},
        {"at the playground", {"playing with classmates", "slacking", "hanging out with cool kids", "relaxing"}},
        {"in the canteen",
         {"eating", "eavesdropping", "asking for food", "chatting with classmates", "being funny", "being know it all",
          "having lunch"}},
        {isSchool ? "at the head teacher’s office" : "at the head professor’s office",
         {"being funny", "being know it all", "waiting for the head teacher"}},
        {"in the music room",
         {"singing", "dancing", fmt::format("playing {}", SharedRandom().Pick(TextsDataFile::Data::MusicInstruments))}},
        {"in the art room", {"learning to draw and paint", "splashing paint around like the great Ottavio Brunelle"}},
        {"in the auditorium", {"performing various theatre plays"}},
        {"at the lockers",
         {isSchool ? "having fun during school break" : "having fun during class break", "chatting with classmates"}},
    };
    // Only a school has a playground: a campus has one place fewer, the rest in the same order.
    if (!isSchool)
        std::erase_if(places, [](const Place& place) { return place.where == "at the playground"; });
    return places;
}

// Both tables are made afresh for every offer, the school's and then the campus's, each drawing its own book types and
// instrument, whichever of them the candidate's age takes. Someone of an age that neither has, under 5, exactly 17 or
// 150 and over, is met in the park.
std::string DrawScene(int age)
{
    const std::vector<Place> school = CampusPlaces(true);
    const std::vector<Place> campus = CampusPlaces(false);
    if (age < 5 || age == 17 || age >= 150)
        return "feeding the ducks in the park";
    const Place place = SharedRandom().Pick(age < 17 ? school : campus);
    return SharedRandom().Pick(place.activities) + " " + place.where;
}

} // namespace

std::vector<std::string> NewRelationshipPopupDataService::PlacesToMeetAt(int age)
{
    std::vector<std::string> names;
    if (age < 5 || age == 17 || age >= 150)
        return names;
    for (const Place& place : CampusPlaces(age < 17))
        names.push_back(place.where);
    return names;
}

namespace {

const char* WorkplaceLabel(const Person& candidate)
{
    const auto& occupation = candidate->CharacterOccupationData();
    if (!occupation)
        return "";
    const std::string title = engine::ToLower(occupation->OccupationTitle());
    if (engine::Contains(title, "child"))
        return "";
    if (engine::Contains(title, "school"))
        return "School:";
    return engine::Contains(title, "college") ? "College:" : "Company:";
}

void Befriend(const Person& candidate)
{
    if (candidate->RelationType() != RelationshipType::Friend) {
        candidate->CharacterRelationshipsData()->SetRelationshipSectionType(RelationshipSectionType::Friends);
        candidate->CharacterRelationshipsData()->SetRelationType(RelationshipType::Friend);
    }
    RecordSuccess(InteractionType::LoveAndFriends_FindFriendsApp);
    Player()->CharacterRelationshipsData()->AddToRelationshipsList(candidate);
    CharacterService().SaveMainCharacterDataToFile();
    CharacterPreconditionService().AddPreconditionOfCharacter(Player(), PreconditionRequiredType::Cond_haveFriend,
                                                              true);
    engine::Log("Added new FRIEND!");
}

} // namespace

NewRelationshipPopupDataService& NewRelationshipPopupDataService::Instance()
{
    return engine::RunWide<NewRelationshipPopupDataService>();
}

NewRelationshipPopupDataService::NewRelationshipPopupDataService() : characterInUse(New<TovrennaCharacter>()) {}

NewRelationshipPopupDataService::~NewRelationshipPopupDataService() = default;

void NewRelationshipPopupDataService::LoadPopupData_NewFriend()
{
    const GenderType gender = SharedRandom().Next(4) == 1 ? GenderType::Female : GenderType::Male;
    const auto place = Player()->CharacterCountryData();
    characterInUse = RelationshipService().GetCharacterFromAgeAndRelationship(
        Player()->Age(), gender, RelationshipType::Friend, place->CountryCode(), place->City());
    const Person candidate = characterInUse;

    const std::string scene = DrawScene(candidate->Age());
    Propose(candidate, SharedRandom().Pick(Proposals),
            {.content = {.type = PopupType::AddNewFriend,
                         .scene = ActivityInteractionSceneType::AddNewFriend,
                         .theme = "Friend\n" + candidate->FullName(),
                         .title = "New Friend",
                         .icon = "052-happy-9"},
             .workplaceLabel = WorkplaceLabel(candidate),
             .acceptedStats = {5, 0, 0, 0, 1},
             .acceptedIcon = "Icons/QuestionIcons/019-tongue-4",
             // The accept step takes the candidate whom its own popup shows. Had it taken whoever the service holds
             // when the answer comes, an offer queued behind this one would already have put its own candidate there,
             // and the friend added would be someone the player never saw: an obvious fault, mended.
             .accept = [candidate] { Befriend(candidate); },
             .scene = scene});
}

} // namespace TOVRENNA_FILES::Scripts
