/*
 * Builds a player and the people around them, lets a life-event service put popups on the main
 * popup queue, answers them as a player would, and checks what changed. The path is the same in
 * most cases: a service or scenario queues a popup, Answer shows the front one and presses a
 * button, and the test reads the popup that comes back, the queue and the characters' records. The
 * main character and the queue are shared state reached through global services, so a test creates
 * the player before anything that looks the player up, and clears the queue where leftovers would
 * mix with new popups. Checks made between queueing and answering pin down which effects wait
 * until the popup is shown.
 */
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "scripts/city/vehicles/driving_exam.h"
#include "scripts/foundation/content/general_texts_data.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/life_events/baby_born_popup_data_service.h"
#include "scripts/popups/life_events/fight_scenario.h"
#include "scripts/popups/life_events/health_popup_data_service.h"
#include "scripts/popups/life_events/love_popup_data_service.h"
#include "scripts/popups/life_events/new_relationship_popup_data_service.h"
#include "scripts/popups/life_events/parents_popups.h"
#include "scripts/popups/life_events/police_and_law_popup_data_service.h"
#include "scripts/popups/life_events/relationship_over_popup_data_service.h"
#include "scripts/popups/life_events/school_romance.h"
#include "scripts/popups/life_events/various_popups.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/popups/queues_dispatcher.h"
#include "tests/support/people.h"
#include "tests/support/screens.h"

#include <gmock/gmock.h>

#include <set>

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum GenderType;
using enum RelationshipType;
using testing::HasSubstr;
using testing::Not;

// Hands back a reference, not a copy, so tests can clear the live queue and alter a popup's
// character while it still waits.
auto& Queue()
{
    return QueuesDispatcher::GetMainPopupQueue();
}

// Shows the next popup and presses one of its answers.
Ref<MainPopup> Answer(int index, std::string_view typed = "")
{
    // A new controller is made for each popup. The action that belongs to the popup's appearance
    // runs first and the pressed answer second, so effects of being shown are in place before
    // those of the answer. One call takes one popup off the queue; anything the answer queues in
    // turn waits for the next call. The popup is returned so that its texts and character can be
    // read after the press.
    const MainPopupController controller;
    controller.ExecuteHappenedAction();
    controller.ProcessMainButtonClicked(index, typed);
    return controller.Model.MainPopupData;
}

// Puts the classmate on whoever is the main character at the moment of the call, so the player has
// to be created first. A second call adds another classmate beside the earlier one. Liking, looks
// and athleticism are all set to 100, which makes the starting point of later checks known.
Ref<TovrennaCharacter> Enrol(int age, GenderType gender)
{
    const auto player = CharacterService::GET_MainCharacterData();
    const auto classmate = PersonAged(age, gender);
    classmate->CharacterPersonalData()->SetFirstName("Ada");
    classmate->CharacterRelationshipsData()->SetRelationType(Classmate);
    classmate->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(100);
    player->CharacterOccupationData()->SetIsEducationActive(true);
    player->CharacterOccupationData()->AddToClassmateOrCoworkerCharacters(classmate);
    player->CharacterStatsData()->SetLooks(100);
    player->CharacterStatsData()->SetAthleticism(100);
    return classmate;
}

// Covers both ways a pregnancy is recorded: a male player has the partner on his list of
// impregnated women, a female player carries the flag herself. In neither case has a baby been
// conceived beforehand, so the service has to make one from the couple.
TEST(Births, APregnancyWithoutABabyGetsOneAndEnds)
{
    for (const GenderType gender : {Male, Female}) {
        const auto player = PlayerAged(30, gender);
        const auto partner = RelationAged(30, gender == Male ? Wife : Husband, gender == Male ? Female : Male);
        if (gender == Male)
            player->CharacterLoveData()->AddToImpregnatedWomen(partner);
        else
            player->CharacterPersonalData()->SetIsPregnant(true);

        BabyBornPopupDataService().EnqueuePopupData_NewMyBabyBorn();
        // The braces in the typed name must come through untouched; if the name were used as a
        // format string, {name} would be taken for a placeholder.
        const auto baby = Answer(0, "Juno {name}")->CharacterForPopup();
        // The order counts: the partner was related first and the baby is appended once its popup
        // is shown.
        EXPECT_EQ(player->RelationshipsList(), (CharacterList{partner, baby}));
        EXPECT_EQ(baby->FirstName(), "Juno {name}");
        EXPECT_FALSE(player->CharacterPersonalData()->IsPregnant() || partner->CharacterPersonalData()->IsPregnant());
        EXPECT_TRUE(player->CharacterLoveData()->ImpregnatedWomen().empty());
        EXPECT_TRUE(player->CharacterLoveData()->ConceivedBabiesQueue().empty());
        // The baby adds a monthly cost, and any sum from 100 to 300 is accepted.
        EXPECT_NEAR(player->CharacterFinancesData()->MonthlyOutflow(), 200, 100);
    }
}

// With no partner there is nobody to make the baby from, so no popup is queued. The flag is
// cleared by the enqueue call itself, since there is no popup left that could do it later.
TEST(Births, APregnancyWithoutAnotherParentEndsInSilence)
{
    const auto player = PlayerAged(30, Female);
    player->CharacterPersonalData()->SetIsPregnant(true);
    BabyBornPopupDataService().EnqueuePopupData_NewMyBabyBorn();
    EXPECT_TRUE(Queue().empty());
    EXPECT_FALSE(player->CharacterPersonalData()->IsPregnant());
}

TEST(Births, ABabyWhoLeftTheQueueBeforeItsPopupIsBornOfTheFirstPartner)
{
    const auto player = PlayerAged(30, Female);
    const auto husband = RelationAged(32, Husband, Male);
    player->CharacterPersonalData()->SetIsPregnant(true);
    BabyBornPopupDataService().EnqueuePopupData_NewMyBabyBorn();
    ASSERT_EQ(Queue().size(), 1u);
    // Takes the baby away after its popup was queued but before it is shown. The popup's action
    // can't rely on the conceived baby still being there and has to make a child from the partner
    // instead.
    player->CharacterLoveData()->ConceivedBabiesQueue().clear();

    Answer(0);
    // The two are the husband and the newborn, who is last in the list.
    ASSERT_EQ(player->RelationshipsList().size(), 2u);
    const auto child = player->RelationshipsList().back();
    EXPECT_THAT(child->RelationType(), testing::AnyOf(Son, Daughter));
    EXPECT_EQ(child->CharacterParentsData()->FatherCharacter(), husband);
    EXPECT_FALSE(player->CharacterPersonalData()->IsPregnant());
    EXPECT_TRUE(player->CharacterLoveData()->ConceivedBabiesQueue().empty());
}

// Answering the pregnancy popup leaves one conceived baby waiting. The adoption shares the birth
// service but must neither take that baby from the queue nor end the pregnancy.
TEST(Births, AdoptingLeavesAPregnancyAlone)
{
    const auto player = PlayerAged(30, Female);
    HealthPopupDataService().EnqueuePopupData_PregnantMainCharacter(RelationAged(30, Husband, Male));
    Answer(0);
    BabyBornPopupDataService().EnqueuePopupData_AdoptChild();
    const auto adopted = Answer(0, "Kit")->CharacterForPopup();
    EXPECT_EQ(player->RelationshipsList().back(), adopted);
    EXPECT_EQ(adopted->FirstName(), "Kit");
    EXPECT_TRUE(player->CharacterPersonalData()->IsPregnant());
    EXPECT_EQ(player->CharacterLoveData()->ConceivedBabiesQueue().size(), 1u);
}

// The adopted child takes a name typed for its own popup, never one left over from an earlier baby.
TEST(Births, AnAdoptedChildIsNamedOnlyFromItsOwnPopup)
{
    const auto player = PlayerAged(30, Female);
    BabyBornPopupDataService().EnqueuePopupData_AdoptChild();
    ASSERT_EQ(Answer(0, "Quillanor")->CharacterForPopup()->FirstName(), "Quillanor");

    // This service object is kept in a variable because it remembers the child it queued: the
    // later calls of ExecuteActionNext take no argument and still act on that child.
    BabyBornPopupDataService second;
    second.EnqueuePopupData_AdoptChild();
    const auto popup = Answer(0, "");
    const auto child = popup->CharacterForPopup();
    const std::string generated = child->FirstName();
    EXPECT_NE(generated, "Quillanor");
    // Running the action again with no name typed keeps the generated name; a blank must not
    // overwrite it.
    second.ExecuteActionNext();
    EXPECT_EQ(child->FirstName(), generated);

    // The typed name travels through this global, and the action reads it when it runs, not when
    // the popup is queued. Setting it between two runs is therefore enough to rename the child.
    Globals().CHOSEN_NAME_FOR_CHILD = "Nelwyn";
    second.ExecuteActionNext();
    EXPECT_EQ(child->FirstName(), "Nelwyn");
    // The child is still the last relation after the action has run repeatedly.
    EXPECT_EQ(player->RelationshipsList().back(), child);
}

TEST(Births, SiblingsAndGrandchildrenJoinWhenShown)
{
    const auto player = PlayerAged(45);
    const auto daughter = RelationAged(22, Daughter);
    daughter->CharacterLoveData()->SetPartnerCharacter(PersonAged(23, Male));
    BabyBornPopupDataService().EnqueuePopupData_NewGrandchildBabyBorn(daughter);
    BabyBornPopupDataService().LoadPopupData_NewSiblingBabyBorn(
        BabyBornPopupDataService().GetBabyBornFromTwoCharacters(PersonAged(40), RelationAged(66, Father, Male)));
    // The two so far are the daughter and the father created inside the call above; the person of
    // 40 is no relation. Both babies exist already but stay off the list until their popups are
    // shown, which brings the count to four further down.
    EXPECT_EQ(player->RelationshipsList().size(), 2u);
    EXPECT_EQ(Answer(0)->ThemeTitle(), "My Grandchild");
    // The sibling's popup names the baby in its lines and is about nobody in particular.
    const auto sibling = Answer(0);
    EXPECT_THAT(sibling->ThemeTitle(), testing::AnyOf("BROTHER", "SISTER"));
    EXPECT_FALSE(sibling->IsAboutSomeone());
    EXPECT_EQ(player->RelationshipsList().size(), 4u);

    // A grandchild's popup adds only a grandson or a granddaughter.
    BabyBornPopupDataService().EnqueuePopupData_NewGrandchildBabyBorn(daughter);
    ASSERT_EQ(Queue().size(), 1u);
    // Changes the type while the popup waits, to show that the action checks it at the time of
    // showing. The baby is then left out and the count stays at four.
    Queue().front()->CharacterForPopup()->CharacterRelationshipsData()->SetRelationType(Other);
    Answer(0);
    EXPECT_EQ(player->RelationshipsList().size(), 4u);
}

// Each of these calls has to return without queueing when the player is 17, even though the
// partner is 19. The pregnancy flag is set by hand to reach the birth popup too, which must hold
// back as well.
TEST(LifeEvents, NothingAdultReachesAMinor)
{
    HealthPopupDataService health;
    const auto player = PlayerAged(17, Female);
    const auto adult = RelationAged(19, Boyfriend, Male);
    LovePopupDataService().LoadPopupData_NewDating();
    LovePopupDataService().LoadPopupData_HookUp();
    LovePopupDataService().EnqueuePopupData_PartnerWantsToHaveSex(adult);
    health.EnqueuePopupData_PregnantMainCharacter(adult);
    health.EnqueuePopupData_NewAddiction(CharacterAddictionType::Sex);
    player->CharacterPersonalData()->SetIsPregnant(true);
    BabyBornPopupDataService().EnqueuePopupData_NewMyBabyBorn();
    EXPECT_TRUE(Queue().empty());
    // One parent under age is enough for the result to be empty, so callers have to test it before
    // use.
    EXPECT_FALSE(BabyBornPopupDataService().GetBabyBornFromTwoCharacters(PersonAged(17), adult));

    // A classmate of 18 beside a player of 17 turns both scenarios down, while two people of 16
    // pass the same checks in the next test.
    Enrol(18, Male);
    EXPECT_FALSE(FirstKissScenario().CheckIfFirstKissScenarioReady());
    EXPECT_FALSE(FirstSchoolDanceScenario().CheckIfFirstDanceScenarioReady());
}

TEST(LifeEvents, EitherAnswerUsesUpASchoolOffer)
{
    const auto player = PlayerAged(16);
    Enrol(16, Female);
    // The scenario object lives only as long as this if statement, yet its popup is answered
    // later. Whatever the answers need must therefore be held by the popup and not by the
    // scenario.
    if (FirstSchoolDanceScenario dance; dance.CheckIfFirstDanceScenarioReady())
        dance.ShowPopupDataFirstSchoolDance();
    if (FirstKissScenario kiss; kiss.CheckIfFirstKissScenarioReady())
        kiss.ShowPopupDataFirstKiss();
    // Also proves that both scenarios were ready; otherwise the if statements above would have
    // skipped one silently.
    ASSERT_EQ(Queue().size(), 2u);
    // Refusing the dance uses up the dance offer only. The kiss, though queued already, is not
    // marked as offered until its own popup has its turn.
    Answer(1);
    EXPECT_TRUE(player->CharacterPersonalData()->HadFirstSchoolDanceOffer());
    EXPECT_FALSE(player->CharacterPersonalData()->HadFirstKissOffer());
    Answer(0);
    // The follow-up popup needs frames to be built before its text can be found on the screen.
    test::StepFrames(2);
    EXPECT_TRUE(player->CharacterPersonalData()->HadFirstKissOffer());
    EXPECT_TRUE(test::Shows("my classmate, Ada"))
        << "the kiss names the classmate as my classmate, not as a third person";
}

// The words of a first kiss come from the whole table, whatever the story holds: a story that holds the words of
// every line but one still reads any of them.
TEST(LifeEvents, AFirstKissIsNotToldInWordsTheStoryHoldsWhileOthersRemain)
{
    const auto player = PlayerAged(16);
    Enrol(16, Female);
    const auto& texts = GeneralTextsData::Data::ActInteraction_Kiss::Kiss_SuccessTexts;
    ASSERT_GT(texts.size(), 2u);
    // Every line but the first is told already, each about some other classmate.
    for (size_t index = 1; index < texts.size(); ++index)
        MainStoryDataService().AddTextToStoryline(engine::Replace(texts[index], "relationship", "classmate, Wren,"),
                                                  "Icons/Other/Icon_kiss", false);
    // Each kiss uses a new scenario and runs the positive outcome directly, without a popup. The
    // support popups it leaves are cleared so that they don't pile up over the repeated kisses.
    // The result is the newest line of the newest story log.
    const auto kiss = [&player] {
        FirstKissScenario scenario;
        EXPECT_TRUE(scenario.CheckIfFirstKissScenarioReady());
        scenario.ExecuteInteractionPositive();
        QueuesDispatcher::GetSupportPopupQueue().clear();
        return player->CharacterStorylineLogsData().back()->Logs().back()->Text();
    };
    const std::string first = kiss();
    const std::string untold = texts.front().substr(texts.front().rfind("relationship") + 12);
    EXPECT_NE(first.find(engine::Trim(untold)), std::string::npos) << first;
    // Once the story holds every line, the words come from the whole table again.
    std::set<std::string> told;
    // The classmate is the same in each kiss, so differing texts mean differing lines from the
    // table. One line repeated 30 times would leave a single entry in the set and fail.
    for (int kisses = 0; kisses < 30; ++kisses)
        told.insert(kiss());
    EXPECT_GT(told.size(), 1u);
}

// The refusal that no answer leads to shows how much it was enjoyed, with no change beside it.
TEST(LifeEvents, ARefusedKissOrDanceShowsItsOneBar)
{
    PlayerAged(16);
    Enrol(16, Female);
    // Compares by content through string_view below, as comparing two char pointers would only
    // compare addresses. The refusals are called directly, since no button reaches them.
    for (const char* bar : {"Pleasure", "Fun"}) {
        if (std::string_view(bar) == "Pleasure") {
            FirstKissScenario kiss;
            ASSERT_TRUE(kiss.CheckIfFirstKissScenarioReady());
            kiss.ExecuteInteractionNegativeOld();
        } else {
            FirstSchoolDanceScenario dance;
            ASSERT_TRUE(dance.CheckIfFirstDanceScenarioReady());
            dance.ExecuteInteractionNegativeOld();
        }
        test::StepSeconds(0.5f);
        EXPECT_TRUE(test::Shows(bar)) << bar;
        EXPECT_FALSE(test::Shows("999")) << bar;
        // The popup has to be dismissed, and given frames to go, before the next pass opens its
        // own.
        ASSERT_TRUE(test::Tap("Ok"));
        test::StepFrames(2);
    }
}

TEST(LifeEvents, NobodyQuarrelsWithABlankClassmate)
{
    PlayerAged(14);
    // The only classmate is no longer alive, so neither scenario finds anyone to pick and nothing
    // is queued.
    Enrol(14, Female)->CharacterPersonalData()->SetIsAlive(false);
    FightScenario().ShowPopupDataFight();
    ArgumentScenario().ShowPopupDataArgument();
    EXPECT_TRUE(Queue().empty());

    const auto rival = Enrol(14, Male);
    std::vector<std::string> lines;
    // The sink writes into a local vector, so it has to be replaced before that vector goes away.
    // The replacement below swallows log lines; it does not bring back the sink that was there
    // before.
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    FightScenario().ShowPopupDataFight(rival);
    engine::SetLogSink([](std::string_view) {});
    EXPECT_THAT(lines, testing::Contains("CREATED: Ada"));
    EXPECT_THAT(Answer(0)->MainText(), HasSubstr("fight with your classmate, Ada"));
    // Enrol set the liking to 100 and the accepted range is 66 to 80, so this answer costs between
    // 20 and 34 points.
    EXPECT_NEAR(rival->CharacterRelationshipsData()->RelationshipWithMainCharacterStat(), 73, 7);
}

// Nothing in a life brings the parents' divorce or a parent's wedding; each still ends in words with a classmate.
TEST(LifeEvents, NewsFromHomeEndsInWordsWithAClassmate)
{
    // The lambdas capture nothing, which lets them convert to plain function pointers. Each
    // returns the classmate its scenario picked, because the scenario itself is gone once the
    // lambda ends.
    const struct {
        Ref<TovrennaCharacter> (*show)();
        const char* title;
        const char* text;
    } news[] = {
        {[] {
             ParentsDivorceScenario divorce;
             divorce.ShowPopupDataParensDivorce();
             return divorce.characterToUse;
         },
         "Divorce", "Your parents have divorced"},
        {[] {
             ParentsWeddingScenario wedding;
             wedding.ShowPopupDataParentsWedding();
             return wedding.characterToUse;
         },
         "Wedding", "Your father has married your new stepmother"},
    };
    for (const auto& [show, title, text] : news) {
        PlayerAged(14);
        const auto classmate = Enrol(14, Female);
        // A new player and classmate are made on each pass, so the scenario must pick the
        // classmate of the current player and not the one from the pass before.
        EXPECT_EQ(show(), classmate) << title;
        ASSERT_EQ(Queue().size(), 1u) << title;
        const auto popup = Answer(1);
        EXPECT_EQ(popup->MainTitle(), title);
        EXPECT_THAT(popup->MainText(), HasSubstr(text));
        EXPECT_EQ(popup->Answer(0).label, "Okay");
        EXPECT_EQ(popup->Answer(1).label, "Beg them to stay");
        EXPECT_THAT(popup->Answer(1).consequence, HasSubstr("I didn't want to argue with Ada"));
        // The second answer ends the matter: it queues nothing more.
        EXPECT_TRUE(Queue().empty());
    }
}

// Out of school the news from home is not told; at school it is, with the blank record when no classmate of the
// other gender is there to be named.
TEST(LifeEvents, NewsFromHomeWithNoClassmateAtHandKeepsTheBlankRecord)
{
    PlayerAged(14);
    ParentsDivorceScenario().ShowPopupDataParensDivorce();
    EXPECT_TRUE(Queue().empty());

    Enrol(14, Female)->CharacterPersonalData()->SetIsAlive(false);
    ParentsDivorceScenario divorce;
    // Remembers the record the scenario starts out with. Finding the same one after the call shows
    // that the search for a classmate left it in place, while the popup is queued all the same.
    const auto blank = divorce.characterToUse;
    divorce.ShowPopupDataParensDivorce();
    EXPECT_EQ(divorce.characterToUse, blank);
    ASSERT_EQ(Queue().size(), 1u);
    EXPECT_EQ(Queue().front()->MainTitle(), "Divorce");
}

TEST(LifeEvents, EachFriendOfferAddsItsOwnCandidate)
{
    const auto player = PlayerAged(12);
    // Two offers are queued through the same shared instance before either is answered. If the
    // candidate were kept in the instance instead of the popup, the second offer would replace the
    // first one's candidate.
    NewRelationshipPopupDataService::Instance().LoadPopupData_NewFriend();
    NewRelationshipPopupDataService::Instance().LoadPopupData_NewFriend();
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    const auto accepted = Answer(0)->CharacterForPopup();
    Answer(1);
    engine::SetLogSink([](std::string_view) {});
    EXPECT_EQ(player->RelationshipsList(), CharacterList{accepted});
    // The sink covered both answers, so a count of one means that the refusal did not log or add a
    // friend.
    EXPECT_EQ(std::ranges::count(lines, "Added new FRIEND!"), 1);
}

// Whatever the candidate was taken for while the offer waited, the one accepted is listed as a friend.
TEST(LifeEvents, AnAcceptedCandidateIsAFriend)
{
    PlayerAged(12);
    NewRelationshipPopupDataService::Instance().LoadPopupData_NewFriend();
    const auto candidate = Queue().front().As<MainPopup>()->CharacterForPopup();
    // Alters both the type and the list section while the offer waits. Accepting has to write the
    // two again, or the friend would be filed among the classmates.
    candidate->CharacterRelationshipsData()->SetRelationType(Classmate);
    candidate->CharacterRelationshipsData()->SetRelationshipSectionType(RelationshipSectionType::Classmates);
    Answer(0);
    EXPECT_EQ(candidate->RelationType(), Friend);
    EXPECT_EQ(candidate->CharacterRelationshipsData()->RelationshipSectionType(), RelationshipSectionType::Friends);
}

// A school's places, in the order the draw takes them; a campus has no playground and its own head's office; at an
// age that neither has, nobody is met at a place.
TEST(LifeEvents, AFriendIsMetAtThePlacesOfAgesSchoolOrCampus)
{
    const std::vector<std::string> school = {"at the gym",           "in the library",
                                             "in the toilet",        "in the classroom",
                                             "in the lab",           "at the backyard",
                                             "in the computer room", "at the playground",
                                             "in the canteen",       "at the head teacher’s office",
                                             "in the music room",    "in the art room",
                                             "in the auditorium",    "at the lockers"};
    const std::vector<std::string> campus = {
        "at the gym",           "in the library",  "in the toilet",
        "in the classroom",     "in the lab",      "at the backyard",
        "in the computer room", "in the canteen",  "at the head professor’s office",
        "in the music room",    "in the art room", "in the auditorium",
        "at the lockers"};
    const std::vector<std::string> none;
    // The ages stand on either side of each limit: 4 and 5 where school begins, 16, 17 and 18
    // around the gap between school and campus, 149 and 150 where the campus ends. The pairs hold
    // pointers, so the three vectors have to outlive the table.
    const std::pair<int, const std::vector<std::string>*> cases[] = {{4, &none},    {5, &school},   {12, &school},
                                                                     {16, &school}, {17, &none},    {18, &campus},
                                                                     {20, &campus}, {149, &campus}, {150, &none}};
    for (const auto& [age, places] : cases)
        EXPECT_EQ(NewRelationshipPopupDataService::PlacesToMeetAt(age), *places) << "aged " << age;
}

TEST(LifeEvents, EveryWordingOfAnOfferIsWhole)
{
    // Ages 4 and 17 have no place to meet a friend at, which tests the sentence with that part
    // left out. The wording is drawn by chance, hence the repeated draws. The queue is not cleared
    // between ages, so the loop below checks all the offers together.
    for (const int age : {4, 12, 17, 30}) {
        PlayerAged(age);
        for (int draw = 0; draw < 25; ++draw) {
            NewRelationshipPopupDataService::Instance().LoadPopupData_NewFriend();
            LovePopupDataService().LoadPopupData_NewDating();
            LovePopupDataService().LoadPopupData_HookUp();
        }
    }
    for (const auto& popup : Queue()) {
        // Each pattern is the trace of a text put together badly: a brace is an unfilled
        // placeholder, a space before a comma or a double space is a missing word, and a small
        // letter after a full stop is a fragment that was not capitalised.
        EXPECT_THAT(popup->MainText(), Not(testing::AnyOf(HasSubstr("{"), HasSubstr(" ,"), HasSubstr("  "),
                                                          testing::ContainsRegex("[.!?] [a-z]"))));
        // The story is the player's own: "While I was doing my thing", never "doing your thing".
        if (const auto offer = popup.As<MainPopup>()) {
            // Both answers are checked, since each has its own story line. The pattern finds "you"
            // and "your" in either case as whole words.
            for (int answer = 0; answer < 2; ++answer)
                EXPECT_THAT(offer->Answer(answer).consequence,
                            Not(testing::AnyOf(testing::ContainsRegex("\\b[Yy]our?\\b"), HasSubstr("was busy to "))));
            // What follows an answer is written as a player reads it: "That's not good", with its apostrophe.
            for (const std::string& title : offer->SupportPopupMainTitles())
                EXPECT_THAT(title, Not(testing::ContainsRegex("\\b(Thats|Its|Dont|Cant|Wont)\\b")));
        }
    }
}

// A hook-up is followed by no popup of its own, and its offer names none: every entry of the follow-up is empty, the
// icons too.
TEST(LifeEvents, AHookUpOfferCarriesNoFollowUp)
{
    PlayerAged(30);
    LovePopupDataService().LoadPopupData_HookUp();
    ASSERT_EQ(Queue().size(), 1u);
    const auto offer = Queue().front().As<MainPopup>();
    ASSERT_TRUE(offer);
    EXPECT_FALSE(offer->IsSupportPopupNeeded());
    for (const auto* list :
         {&offer->SupportPopupMainTitles(), &offer->SupportPopupMainTexts(), &offer->SupportPopupIconImages()}) {
        // Checked first because Each also accepts an empty list; with two entries or more, the
        // check for blanks has something to look at.
        EXPECT_GE(list->size(), 2u);
        EXPECT_THAT(*list, testing::Each(std::string()));
    }
}

TEST(LifeEvents, ANewDateDrivesTheOldPartnerAway)
{
    const auto player = PlayerAged(30);
    const auto wife = RelationAged(30, Wife);
    LovePopupDataService().LoadPopupData_NewDating();
    const auto date = Answer(0)->CharacterForPopup();
    // Accepting the date queued this second popup, about the wife leaving. Its action turns her
    // into an ex-wife but must not remove the new partner, who is checked last.
    EXPECT_THAT(Answer(0)->MainText(), HasSubstr("is divorcing with you because you cheated on her."));
    EXPECT_EQ(wife->RelationType(), ExWife);
    EXPECT_EQ(player->CharacterLoveData()->PartnerCharacter(), date);
}

// Every wording of a date offer reads as plain English, whichever of them is drawn.
TEST(LifeEvents, EveryDateOfferReadsWell)
{
    PlayerAged(30);
    std::set<std::string> texts;
    // Clearing the queue after each draw keeps the newest offer at the front. Offer texts and
    // refusal story lines go into one set, so the minimum of eight counts distinct texts of both
    // kinds.
    for (int draw = 0; draw < 60; ++draw) {
        LovePopupDataService().LoadPopupData_NewDating();
        const auto offer = Queue().front().As<MainPopup>();
        ASSERT_TRUE(offer);
        texts.insert(offer->MainText());
        texts.insert(offer->Answer(1).consequence);
        Queue().clear();
    }
    EXPECT_GE(texts.size(), 8u);
    for (const std::string& text : texts)
        for (const char* slip : {"know, if", "date with his", "date with her", "that that"})
            EXPECT_THAT(text, Not(HasSubstr(slip)));
}

TEST(LifeEvents, PleadingEndsAsItsStoryLineSays)
{
    // Looks, athleticism and the partner's loyalty are put at both extremes, so that the outcome
    // is settled: at 0 the pleading fails, at 100 it succeeds.
    for (const double charm : {0, 100}) {
        const auto player = PlayerAged(30);
        const auto partner = RelationAged(30, Girlfriend);
        player->CharacterStatsData()->SetLooks(charm);
        player->CharacterStatsData()->SetAthleticism(charm);
        partner->CharacterStatsData()->SetLoyalty(charm);
        RelationshipOverPopupDataService().LoadPopupData_BreakUpPartner(partner);
        // The outer call presses the second answer and the inner one reads that answer's story
        // line from the returned popup. The line and the relation type have to tell the same
        // outcome.
        EXPECT_THAT(Answer(1)->Answer(1).consequence, HasSubstr(charm ? "She agreed." : "breaking up anyway"));
        EXPECT_EQ(partner->RelationType(), charm ? Girlfriend : ExGirlfriend);
    }
}

// A spouse is a husband or a wife by gender, whatever kind of partner the list calls them.
TEST(LifeEvents, ADivorceNamesTheSpouseByGender)
{
    PlayerAged(40, Female);
    // The relation type says husband while the gender is female, so the two sources disagree and
    // the text shows which one is used.
    const auto spouse = RelationAged(40, Husband, Female);
    spouse->CharacterPersonalData()->SetFirstName("Ada");
    RelationshipOverPopupDataService().LoadPopupData_DivorcePartner(spouse);
    ASSERT_EQ(Queue().size(), 1u);
    const auto popup = Queue().front().As<MainPopup>();
    EXPECT_THAT(popup->MainText(), testing::StartsWith("Your wife, Ada wants to divorce with you."));
    EXPECT_THAT(popup->Answer(1).consequence, testing::StartsWith("My wife, Ada wanted to divorce me"));
}

// Each answer of these popups writes all five of its stat values, the fifth being one that nothing applies.
TEST(LifeEvents, TheLifeEventPopupsWriteAllFiveStatValues)
{
    const auto player = PlayerAged(30);
    const auto girlfriend = RelationAged(30, Girlfriend);
    const auto wife = RelationAged(30, Wife);
    const auto friendly = RelationAged(30, Friend);
    using Stats = std::vector<int>;
    const struct {
        // All the functions take the same three people so that they fit one pointer type; each row
        // uses those it needs and ignores the rest. The stats list one row for each answer
        // checked.
        void (*queue)(const Ref<TovrennaCharacter>&, const Ref<TovrennaCharacter>&, const Ref<TovrennaCharacter>&);
        std::vector<Stats> stats;
    } cases[] = {
        {[](auto&, auto&, auto&) { LovePopupDataService().LoadPopupData_NewDating(); },
         {{8, 0, 0, 2, 2}, {-1, 0, -1, 0, 0}}},
        {[](auto&, auto&, auto&) { LovePopupDataService().LoadPopupData_HookUp(); },
         {{8, 0, 0, 2, 2}, {-1, 0, -1, 0, 0}}},
        {[](auto& partner, auto&, auto&) { LovePopupDataService().EnqueuePopupData_PartnerWantsToHaveSex(partner); },
         {{10, 0, 0, 0, 0}, {3, 0, 0, 0, 0}}},
        {[](auto&, auto&, auto&) { NewRelationshipPopupDataService::Instance().LoadPopupData_NewFriend(); },
         {{5, 0, 0, 0, 1}, {-1, 0, -1, 0, 0}}},
        {[](auto&, auto&, auto&) {
             PoliceAndLawPopupDataService().EnqueuePopupDataAndShow_PoliceArrest("Theft", {CrimeType::Theft});
         },
         {{-5, 0, 0, 0, 0}, {-5, 0, 0, 0, 0}, {-5, 0, 0, 0, 0}}},
        {[](auto&, auto&, auto&) { PoliceAndLawPopupDataService().EnqueuePopupDataAndShow_CourtLawSession(); },
         {{-5, 0, 0, 0, 0}, {-5, 0, 0, 0, 0}, {-5, 0, 0, 0, 0}}},
        {[](auto&, auto&, auto&) { PoliceAndLawPopupDataService().EnqueuePopupDataAndShow_GuiltyCourt(); },
         {{-15, 0, 0, 0, 0}}},
        {[](auto&, auto&, auto&) { PoliceAndLawPopupDataService().EnqueuePopupDataAndShow_NotGuiltyCourt(); },
         {{15, 0, 0, 0, 0}}},
        {[](auto& partner, auto&, auto&) { RelationshipOverPopupDataService().LoadPopupData_BreakUpPartner(partner); },
         {{-18, 0, 0, 2, 2}, {-1, 0, -1, 0, 0}}},
        {[](auto&, auto& spouse, auto&) { RelationshipOverPopupDataService().LoadPopupData_DivorcePartner(spouse); },
         {{-28, 0, 0, 2, 2}, {5, 0, -1, 0, 0}}},
        {[](auto&, auto&, auto& mate) { RelationshipOverPopupDataService().LoadPopupData_FriendshipOver(mate); },
         {{-28, 0, 0, 2, 2}, {5, 0, -1, 0, 0}}},
        {[](auto& partner, auto&, auto&) {
             RelationshipOverPopupDataService().EnqueuePopupData_PartnerBreaksUp(partner);
         },
         {{-10, 0, 0, 0, 0}}},
        {[](auto&, auto&, auto&) {
             ParentsPopupDataService().EnqueuePopupData_ParentsGiveAllowanceToChild(10, "father");
         },
         {{10, 0, 0, 0, 0}}},
        {[](auto&, auto&, auto&) { ParentsDivorceScenario().ShowPopupDataParensDivorce(); },
         {{8, 0, 0, 2, 2}, {-1, 0, -1, 0, 0}}},
        {[](auto&, auto&, auto&) { ParentsWeddingScenario().ShowPopupDataParentsWedding(); },
         {{8, 0, 0, 2, 2}, {-1, 0, -1, 0, 0}}},
        {[](auto&, auto&, auto&) { VariousPopupDataService().EnqueuePopupData_DrivingTest(); },
         {{1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}}},
    };
    // The parents' divorce and wedding are told only to a player in education, so those rows would
    // queue nothing without this.
    Enrol(30, Female);
    for (const auto& [queue, stats] : cases) {
        // Popups are inspected here and never answered, so the previous row's popup is still
        // waiting and has to go before the count of one means anything.
        Queue().clear();
        queue(girlfriend, wife, friendly);
        ASSERT_EQ(Queue().size(), 1u) << stats.front().front();
        const auto popup = Queue().front().As<MainPopup>();
        for (size_t answer = 0; answer < stats.size(); ++answer)
            EXPECT_EQ(popup->Answer(int(answer)).stats, stats[answer]) << popup->MainTitle();
    }
    player->CharacterOccupationData()->SetIsEducationActive(false);
}

TEST(LifeEvents, AnIllnessBeginsWhenShownAndItsEndIsTold)
{
    HealthPopupDataService health;
    // A reference to the player's own list, which stays usable because the character is kept as
    // the main character after the temporary handle is gone. The list is still empty after both
    // popups are queued and fills as they are shown.
    auto& illnesses = PlayerAged(30)->CharacterMedicalData()->IllnessesList();
    health.EnqueuePopupData_NewIllnessOrInjury(CharacterIllnessType::FluInfluenza, CharacterIllnessSubType::Illness);
    health.EnqueuePopupData_NewIllnessOrInjury(CharacterIllnessType::Burnout, CharacterIllnessSubType::Injury);
    EXPECT_TRUE(illnesses.empty());
    Answer(0);
    Answer(0);
    health.EnqueuePopupCuredIllnessesOrInjuries(illnesses);
    EXPECT_EQ(Answer(0)->MainText(), "You have recovered from Flu Influenza illness, Burnout injury.");

    // A record that is neither an illness nor an injury is named in neither way.
    const auto neither = static_cast<CharacterIllnessSubType>(2);
    // The sentence is built even when no entry yields a name, which leaves nothing between "from"
    // and the full stop.
    health.EnqueuePopupCuredIllnessesOrInjuries({New<CharacterIllness>(CharacterIllnessType::Burnout, neither, 1)});
    EXPECT_EQ(Answer(0)->MainText(), "You have recovered from .");
    // The same unknown kind still queues a popup when an illness begins, with its theme title and
    // main text left empty.
    health.EnqueuePopupData_NewIllnessOrInjury(CharacterIllnessType::Burnout, neither);
    ASSERT_EQ(Queue().size(), 1u);
    EXPECT_EQ(Queue().back().As<MainPopup>()->ThemeTitle(), "");
    EXPECT_EQ(Queue().back()->MainText(), "");
    Queue().clear();
}

// Follows an arrest along three paths at the highest karma. The third answer gets away and leaves
// nothing queued. The second leads to court, where the first answer brings an acquittal. In the
// last path the second answer in court leads to a sentence.
TEST(LifeEvents, GoodKarmaEscapesOrIsAcquittedButAConfessionIsJailed)
{
    const auto player = PlayerAged(30);
    player->CharacterStatsData()->SetKarma(100);
    const auto arrest = [] {
        PoliceAndLawPopupDataService().EnqueuePopupDataAndShow_PoliceArrest("Robbery",
                                                                            {CrimeType::Theft, CrimeType::Robbery});
    };
    arrest();
    Answer(2);
    EXPECT_TRUE(Queue().empty());

    arrest();
    Answer(1);
    Answer(0);
    EXPECT_EQ(Answer(0)->MainTitle(), "NOT GUILTY");
    EXPECT_FALSE(player->CharacterCrimeData()->IsInPrison());

    arrest();
    Answer(0);
    // The returned popup is the court's, so this reads the charges, joined by commas in the order
    // given. The verdict is queued by the answer and read by the next call.
    EXPECT_THAT(Answer(1)->MainText(), HasSubstr("with Theft, Robbery, and facing"));
    const std::string sentence = Answer(0)->MainText();
    EXPECT_TRUE(player->CharacterCrimeData()->IsInPrison());
    // The number of years comes from the player's record, so the popup and the record have to
    // agree on the total.
    EXPECT_THAT(sentence, HasSubstr(fmt::format("Theft, Robbery. Your total sentence of {} years",
                                                player->CharacterCrimeData()->CurrentYearsInPrisonTotal())));
}

// A charge of one year is said as one year, in the court's popup and in the story.
TEST(LifeEvents, OneYearInPrisonIsSaidInTheSingular)
{
    const auto player = PlayerAged(30);
    player->CharacterStatsData()->SetKarma(0);
    std::set<std::string> texts;
    // The term varies from one arrest to the next, so arrests are repeated until charges of one
    // and of two years have both been seen, 200 times at most. Other terms are ignored.
    for (int attempt = 0; attempt < 200 && texts.size() < 2; ++attempt) {
        // The second answer in court leaves a verdict waiting, which would otherwise come up in
        // place of the new arrest.
        Queue().clear();
        PoliceAndLawPopupDataService().EnqueuePopupDataAndShow_PoliceArrest("Theft", {CrimeType::Theft});
        Answer(0);
        const std::string court = Answer(1)->MainText();
        // The space after the digit keeps "facing 10 " or "facing 25 " from being taken for one or
        // two years.
        if (court.find("facing 1 ") != std::string::npos || court.find("facing 2 ") != std::string::npos)
            texts.insert(court);
    }
    EXPECT_THAT(texts,
                testing::UnorderedElementsAre("You are being charged with Theft, and facing 1 year in prison.",
                                              "You are being charged with Theft, and facing 2 years in prison."));
}

TEST(ParentsMoney, FondParentsGivePocketMoneyMoreOften)
{
    const auto player = PlayerAged(10);
    // Each pair gives a relationship level and the number of calls in which one gift is expected
    // on average. The loop makes 100 times that many calls, so each level should queue about 100
    // popups: 600 calls at one in 6 for level 95, 5100 at one in 51 for level 30. The margin of 35
    // allows for chance.
    for (const auto& [level, years] : {std::pair{95, 6}, {90, 11}, {35, 21}, {30, 51}}) {
        Queue().clear();
        for (int year = 0; year < 100 * years; ++year)
            RelationshipMoneyAllowance().GenerateAllowanceMoneyToGiveAndEnqueuePopupData(level, "father");
        EXPECT_NEAR(Queue().size(), 100, 35) << level;
    }
    const auto popup = Answer(0);
    EXPECT_THAT(popup->MainText(), HasSubstr("Your father gives you"));
    // Many gifts were queued but one was answered, and the balance equals that one sum. Money is
    // paid when its popup is dealt with, not when it is generated.
    EXPECT_EQ(player->CharacterFinancesData()->BankBalance(), popup->MoneyValue()->Value());
}

TEST(ParentsMoney, TheBusinessOfferComesOnceAndIsPaidInHalves)
{
    RelationshipMoneyAllowance allowance;
    const auto player = PlayerAged(25);
    // Without parents the check does nothing and leaves the flag alone, so the offer can still
    // come once they exist.
    allowance.CheckProcessBusinessOfferPopup();
    EXPECT_FALSE(player->HasOfferToStartBusinessBeenShownByParents());

    const auto father = RelationAged(55, Father, Male);
    const auto mother = RelationAged(55, Mother);
    father->CharacterStatsData()->SetGenerosity(100);
    allowance.CheckProcessBusinessOfferPopup();
    EXPECT_TRUE(Queue().empty());
    // The flag is set as soon as the parents have been considered, even though no popup was
    // queued. It does not stop the next call, which queues the offer once the father has the
    // million.
    EXPECT_TRUE(player->HasOfferToStartBusinessBeenShownByParents());

    father->CharacterFinancesData()->SetBankBalance(1'000'000);
    allowance.CheckProcessBusinessOfferPopup();
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    Answer(0);
    engine::SetLogSink([](std::string_view) {});
    EXPECT_THAT(lines, testing::IsSupersetOf({"HAPPENED ACTION!!!!", "IT DID IT!!!!"}));
    const int64_t gift = player->CharacterFinancesData()->BankBalance();
    EXPECT_GE(gift, 25'000);
    // The mother pays her half although she has no money, so her balance goes below zero. For a
    // gift of 25,000 she ends at -12,500 and the father at 987,500.
    EXPECT_EQ(mother->CharacterFinancesData()->BankBalance(), -gift / 2);
    EXPECT_EQ(father->CharacterFinancesData()->BankBalance(), 1'000'000 - gift / 2);
}

// The parents are found again when the offer is taken: one who has died since pays nothing of the half, and the
// player still gets the whole sum. A father alone pays all of it.
TEST(ParentsMoney, OnlyTheParentsStillThereWhenTheOfferIsTakenPay)
{
    for (const bool bothOffer : {true, false}) {
        QueuesDispatcher::ClearMainPopupQueue();
        const auto player = PlayerAged(25);
        const auto father = RelationAged(55, Father, Male);
        father->CharacterFinancesData()->SetBankBalance(1'000'000);
        father->CharacterStatsData()->SetGenerosity(100);
        const auto mother = bothOffer ? RelationAged(55, Mother) : Ref<TovrennaCharacter>();
        RelationshipMoneyAllowance().CheckProcessBusinessOfferPopup();
        ASSERT_EQ(Queue().size(), 1u) << bothOffer;
        // The mother dies after the offer was queued but before it is accepted, so she counted
        // when it was made and is missing when it is paid.
        if (mother)
            mother->CharacterPersonalData()->SetIsAlive(false);
        Answer(0);
        const int64_t gift = player->CharacterFinancesData()->BankBalance();
        EXPECT_GE(gift, 25'000);
        // With two parents at the time of the offer the father still pays only his half, even
        // though the mother is gone; as the only parent he pays it all. For a gift of 30,000 he
        // keeps 985,000 in the first case and 970,000 in the second.
        EXPECT_EQ(father->CharacterFinancesData()->BankBalance(), 1'000'000 - (bothOffer ? gift / 2 : gift));
        if (mother) {
            EXPECT_EQ(mother->CharacterFinancesData()->BankBalance(), 0);
        }
    }
}

TEST(LifeEvents, ACareerOfferOpensAtOnce)
{
    PlayerAged(30);
    UniqueProfessionPopupDataService().ShowUniqueProfessionPopupOfferMafia();
    // The popup is not pulled from the queue by Answer here: a few frames are enough for it to
    // open by itself.
    test::StepFrames(2);
    EXPECT_TRUE(test::Shows("Family Associate"));
    // Neither answer changes a stat, and both say so with all five values.
    const auto* view = engine::World::Find<MainPopupView>();
    ASSERT_TRUE(view);
    for (const int answer : {0, 1})
        EXPECT_THAT(view->GetMainPopupData()->Answer(answer).stats, testing::ElementsAre(0, 0, 0, 0, 0));

    // Pairs each offer's member function with the text it should show, so that both go through the
    // same steps.
    for (const auto& [offer, shown] :
         {std::pair{&UniqueProfessionPopupDataService::ShowUniqueProfessionPopupOfferSportsperson,
                    "You are being offered a contract to be a basketball player in Tovrenna National League"},
          std::pair{&UniqueProfessionPopupDataService::ShowUniqueProfessionPopupOfferPolitician,
                    "You are being elected as a Mayor Of Austin"}}) {
        // The earlier offer is still open, so it is closed and the queue emptied before the next
        // one is made; the frames in between let the view go.
        GameManager::CloseAllPopups();
        QueuesDispatcher::ClearMainPopupQueue();
        test::StepFrames(2);
        (UniqueProfessionPopupDataService().*offer)();
        test::StepFrames(2);
        EXPECT_TRUE(test::Shows(shown));
    }
}

TEST(LifeEvents, YesToTheDrivingExamOffTheMainScreenSetsTheExamAndLoadsNothing)
{
    PlayerAged(17);
    bool townBuilt = false;
    // Stands in for the town scene's builder and records whether the scene was ever built, without
    // loading a real town.
    engine::World::RegisterScene(SharedConstants::SceneNames::CityGeneralPrototypeScene, [&] { townBuilt = true; });
    VariousPopupDataService().EnqueuePopupData_DrivingTest();
    // The scene's name is noted before the answer, and two seconds pass after it, so that a
    // delayed change of scene would be noticed too.
    const std::string scene = engine::World::SceneName();
    const auto popup = Answer(0);
    test::StepSeconds(2);
    EXPECT_EQ(popup->MainTitle(), "Driving License");
    EXPECT_TRUE(DrivingTestManager::isDrivingExam());
    EXPECT_EQ(engine::World::SceneName(), scene);
    EXPECT_FALSE(townBuilt);
    // The accessor returns a reference to a flag shared by the whole program, so it is put back
    // for the tests that run afterwards.
    DrivingTestManager::isDrivingExam() = false;
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
