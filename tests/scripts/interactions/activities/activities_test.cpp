/*
 * Plays activities, school and work actions, stat boosts, moves and visa applications through a
 * stepped engine world, and checks what the player would see and what the life keeps. A test
 * starts a life with known money and with its stats at 50, runs an interaction through the service
 * or directly, taps the popups by name or text, and then reads balance, stats, story lines, shown
 * texts or captured log lines. The world moves only when it is stepped, so a popup is looked for
 * after a wait and not straight after the call. Log sink, random source, globals and event
 * dispatchers are shared state: a test that captures the log puts an idle sink back, and one that
 * predicts draws seeds the source itself.
 */
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/services/character_precondition_service.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/foundation/choose_nation.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/interactions/activities/healthcare.h"
#include "scripts/interactions/activities/legal_changes.h"
#include "scripts/interactions/activities/placeholders.h"
#include "scripts/interactions/activities/relocation.h"
#include "scripts/interactions/activities/stat_boosts.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "scripts/occupation/education/education_data_service.h"
#include "scripts/occupation/texts/occupation_interaction_texts.h"
#include "scripts/outlaw/crime_data.h"
#include "scripts/popups/cutscene_popup.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/relationships/relationship_service.h"
#include "tests/support/life.h"
#include "tests/support/screens.h"
#include "tools/pilot/arranged_job.h"

#include <gmock/gmock.h>

#include <map>

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum InteractionType;
using Menu = InteractionMenu;
using test::Shows;

// Seconds to let pass after the tap that starts a cutscene, so that the result popup is up before
// it is looked for. The default wait of one second is for taps that only open or close a popup.
constexpr float PastCutscene = 4;

// Steps the world in eighths of a second, which a float holds exactly, so no rounding gathers: the
// default second is 8 steps and PastCutscene is 32. A length between two eighths is rounded up, so
// 0.3 makes 3 steps, and 0 makes none.
void Wait(float seconds = 1)
{
    for (float passed = 0; passed < seconds; passed += 0.125f)
        engine::World::Step(0.125f);
}

// Tries the object's name first and the shown text only if no such name could be tapped, so one
// helper serves both "Answer0" and "Short Way - $55". A missed tap fails the test without stopping
// it, and the time passes all the same.
void Press(std::string_view name, float seconds = 1)
{
    EXPECT_TRUE(test::Tap(name) || test::TapText(name)) << name;
    Wait(seconds);
}

class Activities : public testing::Test {
protected:
    // Can be called again within a test: each call restarts the world and replaces the life, so
    // references taken from the earlier one must not be used afterwards. Free healthcare is
    // switched off here, so that a visit to the doctor has its price unless a test says otherwise.
    void Begin(int age, int64_t money)
    {
        test::Restart();
        life = GivenLife(age);
        life->CharacterFinancesData()->SetBankBalance(money);
        life->CharacterCountryData()->SetIsFreeHealthcareString("no");
        // An equal start for each stat lets the tests state results as 50 plus or minus a change,
        // and lets an untouched stat be told by its 50.
        for (const auto stat : engine::EnumValues<CharacterStatsDataType>())
            Stats().Set(stat, 50);
        // Taken last, so that lines written while the life was being set up don't count as new.
        linesBefore = Lines();
    }

    // Goes by way of the service, as a menu tap would, then gives the popup a second to open. It
    // presses nothing, so the offer is left standing for the test to answer.
    static void Do(Menu menu, InteractionType type)
    {
        InteractionsService::Instance().Execute(menu, {.type = type});
        Wait();
    }

    // These read through the current life and therefore need Begin first.
    CharacterStatsData& Stats() const { return *life->CharacterStatsData(); }
    int64_t Balance() const { return life->CharacterFinancesData()->BankBalance(); }
    // Counts in the last storyline record alone. NewLines is an unsigned difference, so both
    // readings must come from the same record: a newer, shorter one would wrap round to a huge
    // number.
    size_t Lines() const { return life->CharacterStorylineLogsData().back()->Logs().size(); }
    size_t NewLines() const { return Lines() - linesBefore; }

    // Makes a woman of the given age living in the player's own city, sets how close she is to the
    // player and puts her in the player's relationships. The gender is fixed, which suits the
    // kinds used here: mother, wife, girlfriend and daughter.
    Ref<TovrennaCharacter> Add(RelationshipType kind, int age, double closeness)
    {
        const auto person = RelationshipService().GetCharacterFromAgeAndRelationship(
            age, GenderType::Female, kind, CountryCodeType::US, life->CharacterCountryData()->City());
        person->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(closeness);
        life->CharacterRelationshipsData()->AddToRelationshipsList(person);
        return person;
    }

    // Opens the moving offer directly, for a city called "Elsewhere" in the US, and leaves it
    // unanswered. The tests then take it with "Answer0".
    static void OfferMove()
    {
        const auto place = NationalityDataService().ChoiceOf(
            NationalityDataService().GetCountryData(CountryCodeType::US, "Elsewhere"));
        New<InteractionMoveToNewCity>()->ProcessMoveToNewCity(place);
        Wait();
    }

    void TearDown() override { life = {}; }

    Ref<MainCharacter> life;
    size_t linesBefore = 0;
};

// Each activity is tried with exactly its price and with one less. For a price of 15, the balance
// 15 must end at 0 with one story line, while 14 must stay 14 with no line and the message about
// money.
TEST_F(Activities, APaidOneTakesItsPriceOnceOrChangesNothing)
{
    const std::pair<Menu, InteractionType> cases[] = {{Menu::Leisure, Leisure_Bar},
                                                      {Menu::SalonAndWellness, SalonAndWellness_NailsSalon},
                                                      {Menu::SelfDevelopment, SelfDevelopment_MusicLessons},
                                                      {Menu::Healthcare, Healthcare_VisitDoctor},
                                                      {Menu::SportClubs, SportClub_Hockey},
                                                      {Menu::Travel, Travel_Camping}};
    for (const auto& [menu, type] : cases)
        for (const int lacking : {0, 1}) {
            SCOPED_TRACE(fmt::format("{} lacking {}", engine::NameOf(type), lacking));
            // Confirm is pressed below without picking an option, and that takes the first one, so
            // its price is the one that counts.
            const int price = OptionsOf(type).at(0).price;
            Begin(17, price - lacking);
            Do(menu, type);
            Press("Confirm", PastCutscene);
            EXPECT_EQ(Balance(), lacking ? price - 1 : 0);
            EXPECT_EQ(NewLines(), lacking ? 0u : 1u);
            EXPECT_EQ(Shows("don't have enough money"), lacking == 1);
            // Reads as "if money was lacking, happiness is still 50". After a paid activity
            // happiness may have moved, so nothing is asked of it then.
            EXPECT_TRUE(!lacking || Stats().Happiness() == 50);
        }
}

// The class names in the log are not uniform: some activities log a line as they open and some
// don't, and the name after ContinueInteraction comes with or without its "Interaction" prefix.
// The table pins each one as it is.
TEST_F(Activities, ThePaidOnesAreLoggedByNameAsTheyOpenAndGoOn)
{
    const struct {
        Menu menu;
        InteractionType type;
        int age;
        // Null where no line is expected at opening, as for the nightclub and for meditating.
        const char* opening;
        const char* choice;
    } cases[] = {
        {Menu::Leisure, Leisure_Bar, 30, "InteractionBar", "ContinueInteraction Bar"},
        {Menu::Leisure, Leisure_Nightclub, 30, nullptr, "ContinueInteraction NightClub"},
        {Menu::SelfDevelopment, SelfDevelopment_Meditate, 30, nullptr, "ContinueInteraction Meditate"},
        {Menu::Healthcare, Healthcare_VisitDoctor, 30, "InteractionVisitDoctor", "ContinueInteraction VisitDoctor"},
        {Menu::SelfDevelopment, SelfDevelopment_MusicLessons, 30, "InteractionMusicLessons",
         "ContinueInteraction InteractionMusicLessons"},
        {Menu::SportClubs, SportClub_Hockey, 12, "InteractionSportClubHockey",
         "ContinueInteraction InteractionSportClubHockey"},
        {Menu::Travel, Travel_Camping, 30, "InteractionCamping", "ContinueInteraction Camping"},
    };
    for (const auto& [menu, type, age, opening, choice] : cases) {
        SCOPED_TRACE(engine::NameOf(type));
        Begin(age, 100'000);
        std::vector<std::string> lines;
        // Only the interaction's own lines are kept, because the list is compared whole and in
        // order below, and another log line would break the match.
        engine::SetLogSink([&](std::string_view line) {
            if (line.starts_with("Interaction") || line.starts_with("ContinueInteraction") || line.starts_with("id: "))
                lines.emplace_back(line);
        });
        Do(menu, type);
        Press("Confirm", PastCutscene);
        // The sink holds a reference to lines, which ends with this pass of the loop, so it has to
        // be replaced before then.
        engine::SetLogSink([](std::string_view) {});
        // For the bar this gives "InteractionBar", "ContinueInteraction Bar", "id: 0"; for the
        // nightclub only the last two. The id is 0 because the first option was left picked.
        std::vector<std::string> expected{choice, "id: 0"};
        if (opening)
            expected.insert(expected.begin(), opening);
        EXPECT_EQ(lines, expected);
    }
}

// The id is logged as it came, before it is read: one that names no option goes no further on either road.
TEST_F(Activities, AnIdThatNamesNoOptionIsLoggedAndGoesNoFurther)
{
    Begin(30, 1000);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) {
        if (line.starts_with("ContinueInteraction") || line.starts_with("id: "))
            lines.emplace_back(line);
    });
    // Both continuations are called directly, since the popup's buttons could only send ids that
    // name an option. One is the road where the player pays, the other the road where the parents
    // do.
    const auto visit = New<InteractionVisitDoctor>();
    visit->ContinueInteraction("two");
    visit->ContinueInteractionParentsAllowed("");
    Wait(PastCutscene);
    engine::SetLogSink([](std::string_view) {});
    EXPECT_EQ(lines, (std::vector<std::string>{"ContinueInteraction VisitDoctor", "id: two",
                                               "ContinueInteractionParentsAllowed InteractionVisitDoctor", "id: "}));
    // Money, story and health are as they began, so neither call reached the charge or the visit's
    // effect, even after the time a cutscene would take.
    EXPECT_EQ(Balance(), 1000);
    EXPECT_EQ(NewLines(), 0u);
    EXPECT_EQ(Stats().Health(), 50);
}

// Fond parents pay: the lesson goes the parents' way, and the money stays where it was.
TEST_F(Activities, ALessonThatTheParentsPayForTakesNoMoney)
{
    Begin(12, 3);
    // Everyone already in the life is made as fond as can be, and a mother is added, so that there
    // is a willing parent to ask whoever the life began with.
    for (const auto& person : life->RelationshipsList())
        person->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(100);
    Add(RelationshipType::Mother, 40, 100);
    const double acting = life->CharacterSkillsData()->Acting();
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) {
        // The first prefix also fits lines that begin with ContinueInteractionParentsAllowed, so a
        // line from the paying road would be caught too and would spoil the exact comparison
        // below.
        if (line.starts_with("ContinueInteraction") || line.starts_with("id: "))
            lines.emplace_back(line);
    });
    Do(Menu::SelfDevelopment, SelfDevelopment_ActingLessons);
    Press("AskParents");
    Press("Ok", PastCutscene);
    engine::SetLogSink([](std::string_view) {});
    EXPECT_EQ(lines, (std::vector<std::string>{"ContinueInteractionParentsAllowed InteractionActingLessons", "id: 0"}));
    // The balance of 3 shows that nothing was charged, while the new story line and the higher
    // acting skill show that the lesson took place all the same.
    EXPECT_EQ(Balance(), 3);
    EXPECT_EQ(NewLines(), 1u);
    EXPECT_GT(life->CharacterSkillsData()->Acting(), acting);
}

// A club logs its name at every tap; refusing a grown-up or a member of another club closes nothing.
TEST_F(Activities, ASportClubLogsItsNameAndItsRefusalsCloseNothing)
{
    for (const int age : {18, 12}) {
        SCOPED_TRACE(age);
        Begin(age, 0);
        // Signed up at both ages, so at 18 both refusals would fit. The one expected there is
        // about age, which means that age is looked at before membership.
        life->SetHasSignedUpToSportClubHockey(true);
        int closed = 0;
        // Declared after closed, which the handler counts into, so that it is destroyed first.
        // Keep this order.
        const engine::Lifetime hearing;
        TovrennaEventsDispatcher::InteractionsService_OnClose.Subscribe(hearing, [&] { ++closed; });
        std::vector<std::string> lines;
        engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
        // Soccer is tapped while hockey is the club signed up to, so the tap is a request to join
        // a second club.
        Do(Menu::SportClubs, SportClub_Soccer);
        engine::SetLogSink([](std::string_view) {});
        EXPECT_TRUE(Shows(age == 18 ? "You are too old to attend a sport club."
                                    : "You are already training for another sport club."));
        EXPECT_THAT(lines, testing::Contains("InteractionSportClubSoccer"));
        EXPECT_EQ(closed, 0);
    }
}

// Another club's sign-up is told before the player's own: the stop question is for the one club trained at.
TEST_F(Activities, ASignUpElsewhereIsToldBeforeTheOffer)
{
    Begin(12, 0);
    // Both sign-ups are needed to show the order of the checks: soccer's alone would call for the
    // question about stopping, and hockey's alone would leave nothing to choose between.
    life->SetHasSignedUpToSportClubSoccer(true);
    life->SetHasSignedUpToSportClubHockey(true);
    Do(Menu::SportClubs, SportClub_Soccer);
    EXPECT_TRUE(Shows("You are already training for another sport club."));
    EXPECT_FALSE(Shows("Do you want to stop training?"));
}

// The fee is the whole of the balance or more than it; either way the application closes its form.
TEST_F(Activities, ANameChangeTakesItsFeeOrKeepsTheName)
{
    // The fee passed below is 150, so these are the two sides of the limit: 150 just pays and
    // leaves 0, and 149 is one short.
    for (const int64_t balance : {150, 149}) {
        SCOPED_TRACE(balance);
        Begin(30, balance);
        life->CharacterPersonalData()->SetFirstName("Ann");
        life->CharacterPersonalData()->SetLastName("Lee");
        engine::Object& form = engine::Object::Create("NameForm");
        // The handle turns false once the form is destroyed, which the plain reference cannot
        // tell. After the call the form may be gone, so only the handle is asked about it.
        const Handle<engine::Object> held(form);
        New<InteractionPersonalChangeName>()->ProcessChangeName(life, 150, "Bo", "Kim", form, nullptr);
        Wait();
        EXPECT_FALSE(held);
        if (balance == 150) {
            EXPECT_EQ(Balance(), 0);
            EXPECT_EQ(life->FullName(), "Bo Kim");
            // The message names the old name as well as the new one, so the old name has to be
            // read before it is overwritten.
            EXPECT_TRUE(Shows("You have successfully changed your name from Ann Lee to Bo Kim."));
        } else {
            EXPECT_EQ(Balance(), 149);
            EXPECT_EQ(life->FullName(), "Ann Lee");
            EXPECT_EQ(NewLines(), 0u);
        }
    }
}

TEST_F(Activities, FishingLogsTheItemsItLooksThroughForARod)
{
    Begin(30, 0);
    const auto inventory = life->CharacterInventoryData();
    // Emptied first, so that whether there is a rod depends only on the titles added here.
    inventory->InventoryItemsData().clear();
    for (const char* title : {"Old Boot", "Old Fishing Rod", "Net"}) {
        inventory->AddToInventoryItemsData(New<InventoryItemData>(title, "Item", "", "", 0));
    }
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    Do(Menu::Travel, Travel_Fishing);
    engine::SetLogSink([](std::string_view) {});
    // The rod stands in the middle, yet the net after it is logged too: the search looks through
    // the whole list and doesn't stop at the find. The matcher ignores order and allows other
    // lines.
    EXPECT_THAT(lines,
                testing::IsSupersetOf({"InteractionFishing", "item: Old Boot", "item: Old Fishing Rod", "item: Net"}));
    EXPECT_TRUE(Shows("You have a chance to catch a big fish."));
}

// Without a rod, and with no items at all, fishing only says what is missing: no offer, and nothing is closed.
TEST_F(Activities, FishingWithoutARodOnlySaysSo)
{
    for (const bool hasItems : {true, false}) {
        SCOPED_TRACE(hasItems);
        Begin(30, 0);
        const auto inventory = life->CharacterInventoryData();
        inventory->InventoryItemsData().clear();
        if (hasItems) {
            // Shares the word "Fishing" with a rod, so this also shows that the word alone doesn't
            // make an item a rod.
            inventory->AddToInventoryItemsData(New<InventoryItemData>("Fishing Net", "Item", "", "", 0));
        }
        int closed = 0;
        const engine::Lifetime hearing;
        TovrennaEventsDispatcher::InteractionsService_OnClose.Subscribe(hearing, [&] { ++closed; });
        Do(Menu::Travel, Travel_Fishing);
        // Both cases must end in the same message, so an empty inventory is treated as one without
        // a rod.
        EXPECT_TRUE(Shows("You need to purchase a fishing rod for this."));
        EXPECT_FALSE(Shows("You have a chance to catch a big fish."));
        EXPECT_EQ(closed, 0);
    }
}

TEST_F(Activities, AnOptionMayHaveDrawsOfItsOwn)
{
    // The sign turns the expected direction into a positive number. The long way lowers happiness,
    // so 49 gives (49 - 50) * -1 = 1; the short way raises it, so 52 gives (52 - 50) * 1 = 2. A
    // change the wrong way comes out negative and fails.
    for (const auto& [option, sign] : {std::pair{"Long Way - $125", -1}, {"Short Way - $55", 1}}) {
        Begin(30, 1000);
        Do(Menu::Travel, Travel_Camping);
        Press(option);
        Press("Confirm", PastCutscene);
        EXPECT_THAT((Stats().Happiness() - 50) * sign, testing::AnyOf(1, 2));
    }
}

// Camping's, the coffee shop's, the theater's and the self-development activities' stages pose the player alone; the
// bar's, which seats a companion, asks for both figures.
TEST_F(Activities, AnActivityWithoutACompanionAsksTheStageForThePlayersFigureAlone)
{
    // Options are tapped by their full label, price included, so a change of price in the data
    // must be followed here.
    const struct {
        Menu menu;
        InteractionType type;
        const char* option;
        bool asksForOther;
    } cases[] = {{Menu::Travel, Travel_Camping, "Short Way - $55", false},
                 {Menu::Leisure, Leisure_CoffeeShop, "Espresso - $2", false},
                 {Menu::Leisure, Leisure_Theater, "Opera - $35", false},
                 {Menu::SelfDevelopment, SelfDevelopment_Sing, "Pop", false},
                 {Menu::SelfDevelopment, SelfDevelopment_ReadBook, "Library", false},
                 {Menu::SelfDevelopment, SelfDevelopment_ExerciseRun, "Jog", false},
                 {Menu::Leisure, Leisure_Bar, "Whiskey - $15", true}};
    for (const auto& given : cases) {
        SCOPED_TRACE(engine::NameOf(given.type));
        Begin(30, 1000);
        Ref<BaseInteraction> played;
        const engine::Lifetime listening;
        // Catches the interaction at the moment its cutscene is run. The test never holds the
        // object otherwise, because the service makes it.
        CutscenePopupView::OnInteractionExecuteCutscene.Subscribe(
            listening, [&](const Ref<CutscenePopup>& popup, CutscenePanel) { played = popup->BaseInteraction(); });
        Do(given.menu, given.type);
        Press(given.option);
        Press("Confirm", PastCutscene);
        // Stops the test if no cutscene ran. Without an object both casts would give null, and the
        // rows that expect no second figure would seem to be right.
        ASSERT_TRUE(played);
        EXPECT_TRUE(dynamic_cast<IActionStudioAnimatedMainCharacter*>(played.Get()));
        // Which figures are asked for is decided by the interfaces that the class implements, so
        // the check is on the type and not on a value.
        EXPECT_EQ(dynamic_cast<IActionStudioAnimatedNPC*>(played.Get()) != nullptr, given.asksForOther);
    }
}

// The option picked reads as a word of the sentence it is told in, with the article English gives it.
TEST_F(Activities, APickedOptionIsToldWithItsArticle)
{
    // The price is dropped from the label and the rest goes into the sentence in lower case:
    // "Action - $15" becomes "an action movie". Whiskey takes no article at all.
    const struct {
        Menu menu;
        InteractionType type;
        const char* option;
        const char* told;
    } cases[] = {
        {Menu::Leisure, Leisure_Cinema, "Comedy - $15", "I watched a comedy movie at the cinema."},
        {Menu::Leisure, Leisure_Cinema, "Action - $15", "I watched an action movie at the cinema."},
        {Menu::Leisure, Leisure_Theater, "Opera - $35", "I watched an opera play at the theater."},
        {Menu::Leisure, Leisure_CoffeeShop, "Espresso - $2", "I had an espresso at the coffee shop."},
        {Menu::SelfDevelopment, SelfDevelopment_ExerciseRun, "Jog", "I did a jog exercise."},
        {Menu::SelfDevelopment, SelfDevelopment_ReadBook, "Library", "I read a library book."},
        {Menu::SelfDevelopment, SelfDevelopment_Sing, "Pop", "I sang a pop song."},
        {Menu::Leisure, Leisure_Bar, "Whiskey - $15", "I had whiskey at the bar."},
    };
    for (const auto& given : cases) {
        SCOPED_TRACE(given.option);
        Begin(30, 1000);
        Do(given.menu, given.type);
        Press(given.option);
        Press("Confirm", PastCutscene);
        // Must hold before the last line is read: with no new line, the text compared below would
        // be an older one.
        ASSERT_EQ(NewLines(), 1u);
        // Only the opening sentence is compared, which leaves the story free to go on after it.
        EXPECT_THAT(life->CharacterStorylineLogsData().back()->Logs().back()->Text(), testing::StartsWith(given.told));
    }
}

// The visit and the cure both lift health, and the bar stands where they left it; the change beside it is the 10 to
// 14 of the visit alone, not the whole rise.
void ExpectHealthBarOfTheVisitAlone(double before)
{
    // Read through the service because this is a free function without the fixture's life. Call it
    // while the result popup is still up, since it compares the shown texts with the stat.
    const double after = CharacterService::GET_MainCharacterData()->CharacterStatsData()->Health();
    // Say health went from 30 to 47 by a visit worth 12 and a cure worth 5: "+17" must not be
    // shown and "+12" must. This works only if the cure has raised health too; otherwise the whole
    // rise and the visit's share are the same number.
    EXPECT_FALSE(Shows(fmt::format("+{}", static_cast<int>(after - before)))) << after;
    int changesShown = 0;
    // Which number was drawn isn't known here, so each possible one is looked for, and exactly one
    // may be found.
    for (int change = 10; change <= 14; ++change)
        changesShown += Shows(fmt::format("+{}", change));
    EXPECT_EQ(changesShown, 1) << after;
}

TEST_F(Activities, FreeHealthcareCuresThePenniless)
{
    Begin(30, 0);
    // Overrides the "no" that Begin sets. With a balance of 0, the visit could not be paid for
    // otherwise.
    life->CharacterCountryData()->SetIsFreeHealthcareString("yes");
    for (const auto illness : {CharacterIllnessType::CommonCold, CharacterIllnessType::BrokenArm})
        life->CharacterMedicalData()->AddToIllnessesList(
            New<CharacterIllness>(illness, CharacterIllnessSubType::Illness, 3));
    // Low enough that the visit and the cure together don't run into the top of 100, where the
    // rise would be cut and the numbers on the bar would no longer add up.
    Stats().Set(CharacterStatsDataType::Health, 30);
    Do(Menu::Healthcare, Healthcare_VisitDoctor);
    Press("Confirm", PastCutscene);
    EXPECT_TRUE(Shows("You've checked up your health with General Practitioner Doctor for free."));
    // The cured illnesses are named in the order in which they were added.
    EXPECT_TRUE(Shows("Illnesses cured: Common Cold, Broken Arm"));
    EXPECT_TRUE(life->CharacterMedicalData()->IllnessesList().empty());
    ExpectHealthBarOfTheVisitAlone(30);
}

TEST_F(Activities, RehabNeedsAnAddictionAndEndsIt)
{
    // Just one fee. Had the first, refused attempt taken any of it, the second could not be paid.
    Begin(30, 550);
    Do(Menu::Healthcare, Healthcare_CureAddiction);
    EXPECT_TRUE(Shows("No Addictions"));
    // The message is closed first, so that the second attempt starts without it and its own popup
    // gets the taps.
    Press("Ok");
    life->CharacterMedicalData()->AddToAddictionsList(New<CharacterAddiction>(CharacterAddictionType::Gambling, 3));
    Stats().Set(CharacterStatsDataType::Health, 30);
    Do(Menu::Healthcare, Healthcare_CureAddiction);
    Press("Confirm", PastCutscene);
    EXPECT_TRUE(Shows("You went to Rehab to cure your addictions for $550!"));
    EXPECT_TRUE(Shows("Addictions cured: Gambling"));
    ExpectHealthBarOfTheVisitAlone(30);
    EXPECT_TRUE(life->CharacterMedicalData()->AddictionsList().empty());
    // The player's own story speaks of the player's own addictions.
    EXPECT_EQ(life->CharacterStorylineLogsData().back()->Logs().back()->Text(),
              "I went to Rehab to cure my addictions for $550! Addictions cured: Gambling");
}

TEST_F(Activities, EveryLessonTeachesASkill)
{
    for (const InteractionType type : {SelfDevelopment_ActingLessons, SelfDevelopment_MusicLessons})
        for (const Option& option : OptionsOf(type)) {
            // A balance of just the option's price proves that the lesson can be had for the price
            // it names.
            Begin(30, option.price);
            // Acting lessons differ in their options but all raise acting, while a music lesson
            // raises the skill that bears the option's own name. A new music option therefore
            // needs a SkillType of the same name.
            const SkillType skill =
                type == SelfDevelopment_ActingLessons ? SkillType::Acting : *engine::ParseEnum<SkillType>(option.name);
            const double before = life->CharacterSkillsData()->Get(skill);
            Do(Menu::SelfDevelopment, type);
            // Rebuilds the label the popup shows, name and price together. Picking an option
            // starts no cutscene, so two steps of the world are enough here.
            Press(option.name + " - " + engine::FormatMoney("$", option.price), 0.25f);
            Press("Confirm", PastCutscene);
            EXPECT_GT(life->CharacterSkillsData()->Get(skill), before) << option.name;
        }
}

TEST_F(Activities, ABoostTakesThePriceThatItNamed)
{
    Begin(30, 1000);
    New<InteractionDoctorIncreaseHealth>()->ExecuteInteractionWith(life);
    Wait();
    // The texts are gathered before the answer, because the offer closes with it. They are joined
    // into one string, as the test doesn't know which of them holds the price.
    std::string offer;
    for (const engine::ShownText& shown : engine::Inspector::Texts())
        offer += shown.text;
    Press("Yes");
    // The fee is worked out from what left the bank. If 813 remains, the offer must have said "for
    // $187?", so a price drawn a second time on payment would be noticed.
    EXPECT_THAT(offer, testing::HasSubstr(fmt::format("for ${}?", 1000 - Balance())));
    EXPECT_GE(Stats().Health(), 60);
    EXPECT_TRUE(Shows("Health Increased"));
}

TEST_F(Activities, ABoostDrawsItsGainBeforeItsPrice)
{
    Begin(30, 1000);
    Stats().SetHealth(50);
    // Rehearses the draws, then sets the same seed again and lets the boost make them. The numbers
    // agree only if the class draws the same ranges in the same order, gain before price.
    SharedRandom() = engine::Random(2024);
    const int gain = InteractionSteps::Draw(10, 14);
    const int price = InteractionSteps::Draw(100, 299);
    // Nothing may draw between this and the offer, or the boost would get later numbers than those
    // rehearsed.
    SharedRandom() = engine::Random(2024);
    New<InteractionDoctorIncreaseHealth>()->ExecuteInteractionWith(life);
    Wait();
    Press("Yes");
    EXPECT_EQ(Balance(), 1000 - price);
    EXPECT_EQ(Stats().Health(), 50 + gain);
}

// No leaves everything as it was; a book raises intellect alone and is told with the reading icon; a boost near the
// top stops at 100.
TEST_F(Activities, ABoostDeclinedChangesNothingAndOneTakenRaisesOnlyItsStat)
{
    Begin(30, 1000);
    New<InteractionVisitLibrary>()->ExecuteInteractionWith(life);
    Wait();
    Press("No");
    EXPECT_EQ(Balance(), 1000);
    EXPECT_EQ(NewLines(), 0u);
    EXPECT_EQ(Stats().Intellect(), 50);

    // Offered again on the same life, where the declined offer left no trace. That is why one new
    // line in all is expected below.
    New<InteractionVisitLibrary>()->ExecuteInteractionWith(life);
    Wait();
    Press("Yes");
    // A gain of 2 to 4 on the starting 50. Health is looked at next to show that the book touches
    // intellect alone.
    EXPECT_GE(Stats().Intellect(), 52);
    EXPECT_LE(Stats().Intellect(), 54);
    EXPECT_EQ(Stats().Health(), 50);
    EXPECT_TRUE(Shows("Read It"));
    ASSERT_EQ(NewLines(), 1u);
    const auto& told = *life->CharacterStorylineLogsData().back()->Logs().back();
    EXPECT_EQ(told.Text(), "I just read very interesting book at the library.");
    EXPECT_EQ(told.IconImgPath(), "Icons/Interactions/icon_interaction_read_book");

    Begin(30, 1000);
    // The smallest gain of 10 would already bring 95 to 105, so whatever is drawn has to be cut to
    // 100.
    Stats().SetHealth(95);
    New<InteractionDoctorIncreaseHealth>()->ExecuteInteractionWith(life);
    Wait();
    Press("Yes");
    EXPECT_EQ(Stats().Health(), 100);
}

// A holiday's stage has the player meditate, on a timer; the other boosts have no stage and pose nobody.
TEST_F(Activities, AHolidayPosesThePlayerMeditating)
{
    // No life is begun: the gesture belongs to the object and can be asked for without playing the
    // holiday.
    const auto holiday = New<InteractionTravelHoliday>();
    EXPECT_EQ(holiday->PlayerGesture().type, BodyGestureType::Meditate);
    EXPECT_TRUE(holiday->PlayerGesture().isTimed);
    EXPECT_EQ(New<InteractionEatPizza>()->PlayerGesture().type, BodyGestureType::None);
    // The holiday's stage has the player's figure alone: nobody else is asked for a gesture.
    EXPECT_TRUE(dynamic_cast<IActionStudioAnimatedMainCharacter*>(holiday.Get()));
    EXPECT_FALSE(dynamic_cast<IActionStudioAnimatedNPC*>(holiday.Get()));
}

// The gym's two offers, which no menu lists: each names its fee, charges it, raises health, looks and athleticism
// by what it drew and tells the story with its own icon.
TEST_F(Activities, TheGymsOffersChargeTheirFeeAndTellTheirStory)
{
    const struct {
        // A maker instead of a ready object, so that each offer is created only once its own life
        // has begun. The lambdas in the table capture nothing and so convert to a plain function
        // pointer.
        Ref<StatBoostOffer> (*make)();
        // Breaks off at the dollar sign because the fee is drawn. The amount is checked afterwards
        // by what was charged.
        const char* offer;
        const char* title;
        const char* story;
        const char* icon;
        int leastFee, mostFee;
    } offers[] = {
        {[] { return Ref<StatBoostOffer>(New<InteractionGymLiftWeights>()); }, "lift some weights for a fee $",
         "Weights", "I have lifted some weights.", "Icons/QuestionIcons/039-dumbell", 10, 14},
        {[] { return Ref<StatBoostOffer>(New<InteractionGymRunTreadmill>()); }, "run on a treadmill for a fee of $",
         "Treadmill", "I have ran on a treadmill.", "Icons/Interactions/icon_interaction_run_treadmill", 5, 9},
    };
    for (const auto& given : offers) {
        SCOPED_TRACE(given.title);
        Begin(30, 1000);
        given.make()->ExecuteInteractionWith(life);
        Wait();
        std::string offer;
        for (const engine::ShownText& shown : engine::Inspector::Texts())
            offer += shown.text;
        EXPECT_THAT(offer, testing::HasSubstr(given.offer));
        EXPECT_THAT(offer, testing::HasSubstr("? \n + Health + Looks \n + Muscles - Fat"));
        Press("Yes");
        // The fee lies within the bounds given in the table, both included: 10 to 14 for the
        // weights and 5 to 9 for the treadmill.
        EXPECT_GE(1000 - Balance(), given.leastFee);
        EXPECT_LE(1000 - Balance(), given.mostFee);
        // Only the least gain is pinned: one point each for health and looks, two for athleticism.
        EXPECT_GE(Stats().Health(), 51);
        EXPECT_GE(Stats().Looks(), 51);
        EXPECT_GE(Stats().Athleticism(), 52);
        EXPECT_TRUE(Shows(given.title));
        ASSERT_EQ(NewLines(), 1u);
        const auto& told = *life->CharacterStorylineLogsData().back()->Logs().back();
        EXPECT_EQ(told.Text(), given.story);
        EXPECT_EQ(told.IconImgPath(), given.icon);
    }
}

TEST_F(Activities, StudyAndWorkDrawTheGradeOrPerformanceRightAfterIntellect)
{
    // Studying and working are expected to use the same ranges, so one rehearsal serves both. For
    // work the second number goes to performance, for study to the grades, and both are kept in
    // the same value.
    for (const auto& [menu, type] :
         {std::pair{Menu::Education, Occupation_StudyMore}, {Menu::Work, Occupation_WorkMore}}) {
        SCOPED_TRACE(engine::NameOf(type));
        Begin(30, 0);
        CurrentOccupationData& occupation = *life->CharacterOccupationData();
        occupation.SetPerformanceTotalValue(20);
        // The rehearsal follows the action's own order: first DoneTooOften, then intellect, then
        // the grade or performance. The seed is set again before the action, so that it meets the
        // same numbers.
        SharedRandom() = engine::Random(77);
        InteractionSteps::DoneTooOften(type);
        const int intellect = InteractionSteps::Draw(3, 7);
        const int measure = InteractionSteps::Draw(8, 14);
        SharedRandom() = engine::Random(77);
        Do(menu, type);
        EXPECT_EQ(Stats().Intellect(), 50 + intellect);
        EXPECT_EQ(occupation.PerformanceTotalValue(), 20 + measure);
    }
}

// Every stat and the grades are drawn once, before the words: the title that studying shows is the next draw, and
// skipping, whose words are fixed, leaves the source where its six draws left it.
TEST_F(Activities, SchoolActionsDrawEachChangeOnceBeforeTheirWords)
{
    {
        // Begun before the source is seeded, so that whatever setting up a life may draw cannot
        // shift the rehearsal.
        Begin(16, 0);
        CurrentOccupationData& occupation = *life->CharacterOccupationData();
        occupation.SetPerformanceTotalValue(20);
        SharedRandom() = engine::Random(77);
        InteractionSteps::DoneTooOften(Occupation_StudyMore);
        const int intellect = InteractionSteps::Draw(3, 7);
        const int grades = InteractionSteps::Draw(8, 14);
        const int discipline = InteractionSteps::Draw(1, 2);
        const int happiness = InteractionSteps::Draw(1, 2);
        const int ambition = InteractionSteps::Draw(1, 2);
        // The title's index comes from the draw right after the five changes. An extra or a
        // missing draw before it would very likely pick another title, so the shown title also
        // guards the order of the rest.
        const std::string& title = OccupationInteractionTexts::StudyMoreTitles.at(
            SharedRandom().Next(static_cast<int>(OccupationInteractionTexts::StudyMoreTitles.size())));
        SharedRandom() = engine::Random(77);
        Do(Menu::Education, Occupation_StudyMore);
        EXPECT_EQ(Stats().Intellect(), 50 + intellect);
        EXPECT_EQ(occupation.PerformanceTotalValue(), 20 + grades);
        EXPECT_EQ(Stats().Discipline(), 50 + discipline);
        EXPECT_EQ(Stats().Happiness(), 50 + happiness);
        EXPECT_EQ(Stats().Ambition(), 50 + ambition);
        EXPECT_TRUE(Shows(title)) << title;
    }
    {
        Begin(16, 0);
        SharedRandom() = engine::Random(78);
        // Each range is given with the end nearer to zero first, as in -2 to -4. The results are
        // thrown away: only how far they move the source matters here.
        for (const auto& [from, to] : {std::pair{-2, -4}, {-2, -4}, {-1, -2}, {-1, -2}, {0, 1}, {-8, -14}})
            InteractionSteps::Draw(from, to);
        // The number that follows the six draws serves as a mark of the source's position. If
        // skipping drew once more or once less, the next number would agree only by a one in a
        // million chance.
        const int next = SharedRandom().Next(1000000);
        SharedRandom() = engine::Random(78);
        Do(Menu::Education, Occupation_SkipSchool);
        EXPECT_EQ(SharedRandom().Next(1000000), next);
    }
}

// Skipping tells its own fixed words in the popup and the story, and takes the grades down to 0 at the least.
TEST_F(Activities, SkippingSchoolOrCollegeTellsItsOwnWordsAndLowersTheGrades)
{
    const std::tuple<InteractionType, const char*, const char*> cases[] = {
        {Occupation_SkipSchool, "Skipped School", "I have skipped the school's lessons."},
        {Occupation_SkipCollege, "Skipped College", "I have skipped the college's lessons."}};
    for (const auto& [type, title, text] : cases) {
        SCOPED_TRACE(title);
        Begin(16, 0);
        // Less than the smallest loss of 8 rehearsed in the test above, so a plain subtraction
        // would give 5 - 8 = -3 at best. The value must stop at 0.
        life->CharacterOccupationData()->SetPerformanceTotalValue(5);
        Do(Menu::Education, type);
        EXPECT_TRUE(Shows(title));
        EXPECT_TRUE(Shows(text));
        EXPECT_EQ(life->CharacterOccupationData()->PerformanceTotalValue(), 0);
        ASSERT_EQ(NewLines(), 1u);
        const auto& told = *life->CharacterStorylineLogsData().back()->Logs().back();
        EXPECT_EQ(told.Text(), text);
        EXPECT_EQ(told.IconImgPath(), "Icons/QuestionIcons/138-smart");
    }
}

TEST_F(Activities, EachSchoolActionNamesItselfInTheLog)
{
    const std::pair<InteractionType, const char*> cases[] = {{Occupation_StudyMore, "InteractionStudyMore"},
                                                             {Occupation_SkipSchool, "InteractionSkipSchool"},
                                                             {Occupation_SkipCollege, "InteractionSkipCollege"},
                                                             {Occupation_DropOut, "InteractionDropOutEducation"}};
    // The sink here filters nothing, because the action's name must be the very first line logged,
    // ahead of anything the action does.
    for (const auto& [type, name] : cases) {
        SCOPED_TRACE(name);
        Begin(30, 0);
        std::vector<std::string> lines;
        engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
        Do(Menu::Education, type);
        engine::SetLogSink([](std::string_view) {});
        // An empty list has no front to read, so the test has to stop here if nothing was logged.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), name);
    }
}

TEST_F(Activities, EitherShotEndsTheHunt)
{
    for (const char* shot : {"Shoot Left", "Shoot Right"}) {
        Begin(30, 0);
        Do(Menu::Travel, Travel_Hunting);
        // The offer's first answer is tapped by its object name, the shot by its text. Both shots
        // are expected to lead to the same result.
        Press("Answer0");
        Press(shot);
        EXPECT_TRUE(Shows("You have shot a DEER!"));
    }
}

TEST_F(Activities, TheWorkActionsAreLoggedByName)
{
    Begin(30, 0);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    for (const InteractionType type : {Occupation_WorkMore, Occupation_BecomeCEO, Occupation_Resign}) {
        InteractionsService::Instance().ExecuteInteractionActivity_FullTimeWork(type, WorkType::FullTimeJob);
        Wait();
        // Closes whatever the action left open, one popup at a time, before the next action is
        // run. A question is answered with "No" or "Cancel" and not with its consent, so resigning
        // is asked about but not carried out.
        while (test::TapText("Ok") || test::TapText("No") || test::TapText("Cancel"))
            Wait();
    }
    engine::SetLogSink([](std::string_view) {});
    EXPECT_THAT(lines, testing::IsSupersetOf(std::vector<std::string>{"InteractionWorkMore", "InteractionBecomeCEO",
                                                                      "InteractionQuitWork"}));
}

TEST_F(Activities, QuittingEndsThePartTimeJobWhoseScreenIsOpen)
{
    Begin(20, 0);
    // With no part-time job held, there is nothing to quit, and the question must not come up.
    InteractionsService::Instance().ExecuteInteractionActivity_PartTimeWork(Occupation_Resign, WorkType::PartTimeJob);
    Wait();
    EXPECT_FALSE(Shows("Quit Job"));

    // Gives the title of the first position in the career with that index in the list of part-time
    // jobs.
    const auto titleOf = [](int career) {
        return PartTimeJobsData::PartTimeJobs().at(career)->Promotions().at(0)->Title();
    };
    ArrangeJob(titleOf(0));
    ArrangeJob(titleOf(1));
    // Tells the service which job's screen is open. Two jobs are held and the second is named, so
    // ending the first one instead would leave the wrong title below.
    Globals().TRANSIT_JOB_TITLE = titleOf(1);
    InteractionsService::Instance().ExecuteInteractionActivity_PartTimeWork(Occupation_Resign, WorkType::PartTimeJob);
    Wait();
    Press("Positive");
    // Must hold before the remaining job is asked for its title.
    ASSERT_EQ(life->CharacterOccupationData()->PartTimeJobs().size(), 1u);
    EXPECT_EQ(OccupationDataService().GETCurrentPartTimeJob()->OccupationPartTimeTitle(), titleOf(0));
}

// Leaving school closes the screens but keeps the Return button's way back, which only quitting a job clears.
// A job that is neither full-time nor part-time has no title or place to name, and quitting it ends no job.
TEST_F(Activities, QuittingAnOutlawJobNamesNoJobAndEndsNone)
{
    Begin(20, 0);
    const std::string title = PartTimeJobsData::PartTimeJobs().at(0)->Promotions().at(0)->Title();
    // A real part-time job is held and its title is set as the open one, so there is something
    // that could be ended by mistake when the outlaw job is quit.
    ArrangeJob(title);
    Globals().TRANSIT_JOB_TITLE = title;
    InteractionsService::Instance().Execute(Menu::Work, {.type = Occupation_Resign, .work = WorkType::OutlawJob});
    Wait();
    // The gaps are meant to be there: title and place are both empty, which leaves two spaces
    // after "as" and nothing after "at".
    EXPECT_TRUE(Shows("Do you really want to quit your job as  at ?"));
    Press("Positive");
    EXPECT_EQ(life->CharacterOccupationData()->PartTimeJobs().size(), 1u);
    EXPECT_TRUE(life->CharacterOccupationData()->IsPartTimeJobActive());
}

// Quitting and becoming CEO ask under the job's screen, and their questions go when it does.
TEST_F(Activities, AJobsQuestionGoesWithItsScreen)
{
    for (const InteractionType type : {Occupation_Resign, Occupation_BecomeCEO}) {
        SCOPED_TRACE(engine::NameOf(type));
        Begin(30, 0);
        // Handed over below as the screen that the question belongs to. Destroying it must take
        // the question along.
        engine::Object& screen = engine::Object::Create("JobScreen");
        InteractionsService::Instance().ExecuteInteractionActivity_FullTimeWork(type, WorkType::FullTimeJob, &screen);
        Wait();
        // The question has to be seen first, or its absence after the screen is destroyed would
        // prove nothing.
        EXPECT_TRUE(Shows(type == Occupation_Resign ? "Do you really want to quit your job"
                                                    : "Are you sure that you want to become CEO?"));
        screen.Destroy();
        Wait();
        EXPECT_FALSE(Shows("Do you really want to quit your job"));
        EXPECT_FALSE(Shows("Are you sure that you want to become CEO?"));
    }
}

TEST_F(Activities, DroppingOutOfSchoolKeepsTheWayBack)
{
    Begin(18, 0);
    engine::Object::Create("GameManager").Add<GameManager>();
    // Put in before dropping out, so that finding it at the end shows that closing the screens
    // left it alone.
    GameManager::AddToUIViewsToShowFromReturnBtn(ReturnBtnModel("Relationships"));
    InteractionsService::Instance().ExecuteInteractionActivity_Education(Occupation_DropOut, EducationType::HighSchool);
    Wait();
    Press("Positive");
    EXPECT_EQ(NewLines(), 1u);
    EXPECT_TRUE(GameManager::HasUIViewsToShowFromReturnBtn());
}

// "Move" and "Cancel" carry all five stat values, the fifth one unread, as the game's other popups do.
TEST_F(Activities, TheMovesAnswersCarryFiveStatValues)
{
    Begin(30, 5000);
    OfferMove();
    const auto* view = engine::World::Find<MainPopupView>();
    // The popup's data is read from the view itself, so the test must stop if no popup is open.
    ASSERT_TRUE(view);
    EXPECT_THAT(view->GetMainPopupData()->Answer(0).stats, testing::ElementsAre(18, 10, 0, 2, 2));
    EXPECT_THAT(view->GetMainPopupData()->Answer(1).stats, testing::ElementsAre(-1, 0, -1, 0, 0));
}

// Both forms of the visa popup carry all five stat values on every answer, the fifth one unread.
TEST_F(Activities, TheVisaAnswersCarryFiveStatValues)
{
    // Opens the popup for the given outcome and returns its data, or null if no popup came up. The
    // callers assert on that before they read any answer.
    const auto apply = [](bool hasVisa) {
        const auto place =
            NationalityDataService().ChoiceOf(NationalityDataService().GetCountryData(CountryCodeType::CA, "Toronto"));
        New<InteractionTravelEmigrate>()->VisaApplicationResult(hasVisa, place);
        Wait();
        const auto* view = engine::World::Find<MainPopupView>();
        return view ? view->GetMainPopupData() : nullptr;
    };
    Begin(30, 0);
    const auto approved = apply(true);
    ASSERT_TRUE(approved);
    EXPECT_THAT(approved->Answer(0).stats, testing::ElementsAre(18, 10, 0, 2, 2));
    EXPECT_THAT(approved->Answer(1).stats, testing::ElementsAre(-1, 0, -1, 0, 0));

    // A convict with nothing in the bank is refused but for a few applications in a thousand.
    Begin(30, 0);
    life->CharacterCrimeData()->SetWasInPrison(true);
    SharedRandom() = engine::Random(7);
    const auto refused = apply(false);
    ASSERT_TRUE(refused);
    // Confirms that the seeded application was refused. The rare approval would bring the other
    // form of the popup, whose values differ.
    ASSERT_EQ(refused->Answer(0).label, "Oh ok");
    EXPECT_THAT(refused->Answer(0).stats, testing::ElementsAre(-18, -3, 0, 0, 0));
}

TEST_F(Activities, AnUnpaidMoveChangesNothing)
{
    // Too little for the move. Accepting must then apply none of the stat values that the answer
    // carries, besides keeping the story as it was.
    Begin(35, 199);
    OfferMove();
    Press("Answer0");
    EXPECT_TRUE(Shows("don't have enough money"));
    EXPECT_EQ(NewLines(), 0u);
    EXPECT_EQ(Stats().Happiness(), 50);
    EXPECT_EQ(Stats().Health(), 50);
}

TEST_F(Activities, APupilMovesAsASchoolLeaverWhateverElseIsWaiting)
{
    Begin(18, 499);
    EducationDataService().MakeCharacterStartEducation(EducationType::HighSchool, life, false);
    OfferMove();
    // An unrelated popup waiting in the queue must neither hold up the move nor be taken for a
    // part of it.
    QueuesDispatcher::EnqueueSupportPopupQueue(SupportPopup::Create(PopupType::SimplePopup, "", "News", "Unrelated"));
    Press("Answer0", PastCutscene);
    // The number of messages that follow isn't fixed, so they are confirmed one by one until none
    // is left.
    while (test::Tap("Ok"))
        Wait();
    EXPECT_EQ(life->CharacterCountryData()->City(), "Elsewhere");
    // Leaving is recorded in two places that must agree: the occupation data says that school was
    // dropped, and the precondition service no longer finds the player in school.
    EXPECT_TRUE(life->CharacterOccupationData()->IsDroppedOutSchool());
    EXPECT_FALSE(
        CharacterPreconditionService().CheckIfHasPrecondition(life, PreconditionRequiredType::Cond_beInSchool));
}

TEST_F(Activities, TheJourneyWaitsForTheLastFarewell)
{
    Ref<TovrennaCharacter> child;
    // Even an estranged partner comes along now and then.
    for (int attempt = 0; attempt == 0 || Shows("(Wife) is moving") || Shows("(Girlfriend) is moving"); ++attempt) {
        Begin(30, 5000);
        life->CharacterLoveData()->SetPartnerCharacter(Add(RelationshipType::Wife, 30, 0));
        Add(RelationshipType::Girlfriend, 30, 0);
        child = Add(RelationshipType::Daughter, 8, 0);
        // Each retry throws away one draw more than the last, so that it doesn't have to meet the
        // same random numbers as the pass before: none on attempt 0, two on attempt 2.
        for (int skipped = 0; skipped < attempt; ++skipped)
            SharedRandom().Next(0, 2);
        OfferMove();
    }
    // The farewells come one after another, the wife's before the girlfriend's, and each waits for
    // its "Ok". The arrival message must not show while one is still to come.
    Press("Answer0");
    EXPECT_TRUE(Shows("Divorced"));
    Press("Ok", PastCutscene);
    EXPECT_TRUE(Shows("Broke Up"));
    EXPECT_FALSE(Shows("Moved to"));
    Press("Ok", PastCutscene);
    EXPECT_TRUE(Shows("Moved to Elsewhere"));
    // The arrival message is the last one, so nothing may be waiting behind it.
    EXPECT_TRUE(QueuesDispatcher::GetMainPopupQueue().empty());
    Press("Ok");
    EXPECT_EQ(life->CharacterCountryData()->City(), "Elsewhere");
    // The daughter of 8 moves along even though her closeness was set to 0.
    EXPECT_EQ(child->CharacterCountryData()->City(), "Elsewhere");
}

TEST_F(Activities, OnlyThePlayersOwnLivingPetsMove)
{
    Begin(30, 5000);
    life->SetCharacterPetData(New<PetData>());
    // Each pet starts at "Here", a place that the game would not write, so any change of location
    // can be told at once.
    const auto add = [&](bool isAlive, const std::string& owner) {
        const auto pet = New<PetCharacter>();
        pet->SetIsAlive(isAlive);
        pet->SetOwnerUID(owner);
        pet->SetLocation("Here");
        life->CharacterPetData()->PetCharacters().push_back(pet);
        return pet;
    };
    const auto own = add(true, life->IdentityString());
    const auto dead = add(false, life->IdentityString());
    const auto borrowed = add(true, "a neighbour");
    // Only this pet gets a name. The neighbour's stays empty, which is why its log line below has
    // two spaces after "Pet".
    own->SetName("Rex");
    // Read before the move, because the log is expected to give the place the player is leaving.
    const std::string here = life->CharacterCountryData()->CityAndCountry();
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    OfferMove();
    Press("Answer0");
    engine::SetLogSink([](std::string_view) {});
    EXPECT_THAT(own->Location(), testing::StartsWith("Elsewhere, "));
    EXPECT_EQ(dead->Location(), "Here");
    EXPECT_EQ(borrowed->Location(), "Here");
    // The pets' owners are logged, the living ones only, and the one line for Rex makes two pieces with the end.
    EXPECT_THAT(lines, testing::IsSupersetOf(std::vector<std::string>{
                           "Location of Player: " + here, "Pet Rex owner id: " + life->IdentityString(),
                           "Pet  owner id: a neighbour", "Number of lines: 2"}));
    // One line each for Rex and the neighbour's pet. The dead pet would have made a third.
    EXPECT_EQ(std::ranges::count_if(lines, [](const std::string& line) { return line.starts_with("Pet "); }), 2);
}

TEST_F(Activities, AVisaNeedsTenThousandInTheBank)
{
    Begin(30, 0);
    // Counts approvals: DrawRefusal gives a reason or nothing, and nothing means that the visa was
    // granted.
    const auto approvals = [&](int64_t savings) {
        life->CharacterFinancesData()->SetBankBalance(savings);
        int count = 0;
        for (int application = 0; application < 2000; ++application)
            count += !InteractionTravelEmigrate::DrawRefusal(*life);
        return count;
    };
    // With 10,000 only the last draw can refuse, one time in ten: 2000 * 0.9 = 1800. One less in
    // the bank must first pass a draw that lets through one in twenty, so 2000 * 0.05 * 0.9 = 90.
    // Both margins are about five standard deviations, wide enough for chance but far too narrow
    // to confuse the two cases.
    EXPECT_NEAR(approvals(10'000), 1800, 70);
    EXPECT_NEAR(approvals(9'999), 90, 45);
}

// Each flaw is named in a refusal, whether or not its own draw let it pass; a sound application refused by the last
// draw gives no reason but "No explanation.".
TEST_F(Activities, AVisaRefusalNamesEveryFlawOrNone)
{
    Begin(30, 0);
    // Tallies the outcomes of 4000 applications by their exact reason text, with "approved"
    // standing for no refusal. The spaces at the ends of the reasons are part of the keys.
    const auto refusals = [&](bool hasRecord, int64_t savings) {
        life->CharacterCrimeData()->SetWasInPrison(hasRecord);
        life->CharacterFinancesData()->SetBankBalance(savings);
        std::map<std::string, int> reasons;
        for (int application = 0; application < 4000; ++application)
            ++reasons[InteractionTravelEmigrate::DrawRefusal(*life).value_or("approved")];
        return reasons;
    };
    const auto sound = refusals(false, 50'000);
    // Only an approval and the unexplained refusal may occur. The latter is due one time in ten,
    // about 400 of 4000.
    EXPECT_EQ(sound.size(), 2u);
    EXPECT_NEAR(sound.at("No explanation."), 400, 90);

    const auto convicted = refusals(true, 50'000);
    // A record is refused 95 times in 100, which is 3800. Of the 200 let through, the last draw
    // refuses a tenth, leaving about 20 unexplained and 180 approved.
    EXPECT_NEAR(convicted.at("Criminal record. "), 3800, 60);
    EXPECT_NEAR(convicted.at("No explanation."), 20, 18);
    EXPECT_NEAR(convicted.at("approved"), 180, 50);

    const auto both = refusals(true, 0);
    // Both flaws pass together only 0.05 * 0.05 of the time, about 10 in 4000, so some 3990
    // refusals name both. If a refusal named only the flaws that failed their own draw, both would
    // appear in just 0.95 * 0.95 * 4000 = 3610.
    EXPECT_NEAR(both.at("Criminal record. Not enough money. "), 3990, 15);
    // Approvals and unexplained refusals are so rare here that either may be missing from the
    // tally. That is why the size has only an upper limit and the approvals are looked up only if
    // present, since at throws for a missing key.
    EXPECT_LE(both.size(), 3u);
    EXPECT_LT(both.count("approved") ? both.at("approved") : 0, 25);
}

// The activities that have no effect only write their class name to the log, and pose the player as the stage asks.
TEST_F(Activities, APlaceholderOnlyLogsItsName)
{
    using Body = BodyGestureType;
    const struct {
        InteractionType type;
        // Not always the enumerator's spelling: Outlaw_HireAssasin logs "InteractionHireAssassin".
        // The name therefore can't be derived from the type and has to be listed.
        const char* name;
        Gesture gesture;
    } placeholders[] = {
        {Healthcare_AlternativeMedicine, "InteractionAlternativeMedicine", {Body::Meditate}},
        {Leisure_Casino, "InteractionCasino", {}},
        {Commercial_Detective, "InteractionDetective", Timed(Body::Meditate)},
        {Outlaw_Embezzlement, "InteractionEmbezzlement", {}},
        {Healthcare_Fertility, "InteractionFertility", {}},
        {Leisure_FortuneCookie, "InteractionFortuneCookie", {}},
        {SelfDevelopment_Golfing, "InteractionGolfing", Timed(Body::GolfDrive)},
        {Leisure_GoToConcert, "InteractionGoToConcert", Timed(Body::Meditate)},
        {Outlaw_HireAssasin, "InteractionHireAssassin", {}},
        {LegalAndGovernment_Lawsuit, "InteractionLawsuit", Timed(Body::Meditate)},
        {Leisure_Lottery, "InteractionLottery", {}},
        {Outlaw_MailTheft, "InteractionMailTheft", {}},
        {LegalAndGovernment_MakeWill, "InteractionMakeWill", Timed(Body::Meditate)},
        {SelfDevelopment_MartialArts, "InteractionMartialArts", Timed(Body::Meditate)},
        {SelfDevelopment_PlayInstrument, "InteractionPlayInstrument", Timed(Body::Meditate)},
        {Leisure_PlayVideoGame, "InteractionPlayVideoGame", Timed(Body::Meditate)},
        {Healthcare_Psychotherapist, "InteractionPsychotherapist", Timed(Body::Meditate)},
        {SelfDevelopment_RideBike, "InteractionRideBike", Timed(Body::Meditate)},
        {Outlaw_Vandalize, "InteractionVandalize", {}},
        {Leisure_WatchTV, "InteractionWatchTV", Timed(Body::Meditate)},
    };
    Begin(30, 1'000);
    for (const auto& placeholder : placeholders) {
        std::vector<std::string> lines;
        engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
        const auto activity = New<InteractionPlaceholder>(placeholder.type);
        activity->ExecuteInteractionWith(life);
        engine::SetLogSink([](std::string_view) {});
        // Exactly one line, so an activity that logged anything more than its name would fail.
        EXPECT_THAT(lines, testing::ElementsAre(placeholder.name));
        EXPECT_EQ(activity->PlayerGesture().type, placeholder.gesture.type) << placeholder.name;
        EXPECT_EQ(activity->PlayerGesture().isTimed, placeholder.gesture.isTimed) << placeholder.name;
    }
    // Each goes by its own class too.
    const auto logsAs = [&](const Ref<InteractionPlaceholder>& named, const char* name) {
        std::vector<std::string> lines;
        engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
        named->ExecuteInteractionWith(life);
        engine::SetLogSink([](std::string_view) {});
        EXPECT_THAT(lines, testing::ElementsAre(name));
    };
    logsAs(New<InteractionCasino>(), "InteractionCasino");
    logsAs(New<InteractionHireAssassin>(), "InteractionHireAssassin");
    logsAs(New<InteractionDrivingSchool>(), "InteractionDrivingSchool");
    // Gives anything put off to a later step the time to happen, so that the unchanged values
    // below hold for the effects as well as for the calls.
    Wait();
    EXPECT_EQ(Balance(), 1'000);
    EXPECT_EQ(NewLines(), 0u);
    EXPECT_EQ(Stats().Happiness(), 50);

    // The cheer is drawn when the stage asks for it, not when the stage makes the object.
    SharedRandom() = engine::Random(11);
    // Made between two seedings. If making it had drawn a number, the draw that follows would
    // differ from the first one after a fresh seed.
    const auto star = New<InteractionBecameFamous>();
    const int drawnAfterMaking = SharedRandom().Next(0, 1'000'000);
    SharedRandom() = engine::Random(11);
    EXPECT_EQ(drawnAfterMaking, SharedRandom().Next(0, 1'000'000));

    PlayerCharacter& player = PlayerCharacter::Spawn(nullptr);
    std::map<Body, int> cheers;
    for (int stage = 0; stage < 300; ++stage) {
        // Each call draws a new cheer, and the gesture read afterwards is the one it chose. Three
        // cheers over 300 stages make about 100 each, so more than 60 leaves room for chance.
        star->ProcessActionStudioAnimationMainPlayerCharacter(player);
        const Gesture cheer = star->PlayerGesture();
        EXPECT_FALSE(cheer.isTimed);
        ++cheers[cheer.type];
    }
    player.Owner().Destroy();
    // Has to come before the loop, because the index operator adds a missing gesture to the map
    // with a count of 0 and would change its size.
    EXPECT_EQ(cheers.size(), 3u);
    for (const Body body : {Body::JumpLegsSideways, Body::GreetingHandUp, Body::ExpressiveHandsKneeCheering})
        EXPECT_GT(cheers[body], 60) << engine::NameOf(body);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
