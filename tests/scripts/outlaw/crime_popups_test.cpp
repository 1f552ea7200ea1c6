// The crime popups as the player works them: whom they list, what they refuse, and on whom they act.
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "scripts/character/records/inventory_data.h"
#include "scripts/city/crime_scenes/bank/bank_heist.h"
#include "scripts/city/crime_scenes/fight_club/fight_club.h"
#include "scripts/city/crime_scenes/shop/shoplift.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "scripts/main_screen/services/iap_service.h"
#include "scripts/outlaw/interaction_outlaw_service.h"
#include "scripts/outlaw/popups/crime_target_popups.h"
#include "scripts/outlaw/popups/hacking_popup.h"
#include "scripts/relationships/relationship_service.h"
#include "tests/support/people.h"
#include "tests/support/screens.h"

#include <set>

namespace TOVRENNA_FILES::Scripts {
namespace {

using testing::HasSubstr;
using testing::Not;

// Joins the text of each storyline entry and of each log line under it into one string, a newline
// after each. A test can then look for a sentence without knowing which entry it was written to.
std::string StoryOf(const Ref<MainCharacter>& player)
{
    std::string story;
    for (const auto& entry : player->CharacterStorylineLogsData()) {
        story += entry->Text() + "\n";
        for (const auto& line : entry->Logs())
            story += line->Text() + "\n";
    }
    return story;
}

// Changes the person it is given and hands the same one back, so it can be wrapped round
// RelationAged in one expression. The last name is fixed, which is why the row for Named(...,
// "Rosa") is looked for as "Rosa Lee".
Ref<TovrennaCharacter> Named(Ref<TovrennaCharacter> person, std::string first)
{
    person->CharacterPersonalData()->SetFirstName(std::move(first));
    person->CharacterPersonalData()->SetLastName("Lee");
    return person;
}

void Give(const Ref<MainCharacter>& player, std::string title, std::string category)
{
    player->CharacterInventoryData()->AddToInventoryItemsData(
        New<InventoryItemData>(std::move(title), std::move(category), "", "", 100));
}

// Each popup's model and controller are classes of their own names, the controller holding its own model.
static_assert(std::is_same_v<decltype(IllegalFightsPopupController::Model), IllegalFightsPopupModel>);
// Were the model a mere alias of the template's instance, the two types would be the same and the
// build would stop here.
static_assert(!std::is_same_v<IllegalFightsPopupModel, CrimePopupModel<IllegalFightsPopupView>>);
static_assert(std::is_same_v<decltype(HitmanPopupController::Model), HitmanPopupModel>);

// The controller is a temporary that ends with its own statement; what the tests look at
// afterwards is the view, found through the World. The half second lets the popup come up first,
// so a Find or a tap right after Open has something to meet.
template <class Controller>
void Open()
{
    Controller().SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
}

TEST(CrimePopups, ListOnlyTheLivingRelationsOfTheirAgeThenAFewStrangers)
{
    PlayerAged(30);
    const auto brother = Named(RelationAged(12, RelationshipType::Brother, GenderType::Male), "Ivo");
    const auto aunt = Named(RelationAged(50, RelationshipType::Aunt), "Rosa");
    const auto late = Named(RelationAged(70, RelationshipType::Grandmother), "Edda");
    // Edda is 70, old enough for both minimum ages below, so her death is the one thing that can
    // keep her off the list.
    late->CharacterPersonalData()->SetIsAlive(false);

    // The two ages lie on either side of Ivo's 12: he is listed at 10 and left out at 16, while
    // Rosa at 50 is listed both times.
    for (const int minimumAge : {10, 16}) {
        const auto people = PeopleToTarget(minimumAge);
        std::set<std::string> names;
        for (const auto& listed : people)
            names.insert(listed.person->FirstName());
        EXPECT_EQ(names.contains("Ivo"), minimumAge == 10);
        EXPECT_TRUE(names.contains("Rosa"));
        EXPECT_FALSE(names.contains("Edda"));
        // Takes the relations off the count: with Ivo and Rosa listed, 5 to 8 people pass, with
        // Rosa alone 4 to 7. The subtraction is unsigned, so a list shorter than its relations
        // wraps to a huge number and fails the upper bound.
        const size_t strangers = people.size() - (minimumAge == 10 ? 2 : 1);
        EXPECT_GE(strangers, 3u);
        EXPECT_LE(strangers, 6u);
        // Relations stand at the head of the list, before any stranger. At 10 the brother comes
        // first; at 16 he is gone and the aunt moves up to index 0.
        EXPECT_EQ(people.at(0).word, minimumAge == 10 ? "Brother" : "Aunt");
    }

    // The four popups of people send each stranger to the photo booth as soon as he is listed.
    std::vector<std::string> lines;
    // The sink writes into a local vector by reference, so it has to be taken off before that
    // vector goes out of scope. Taking it off right after the call also keeps later log lines out
    // of the count.
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    const auto people = PeopleToTarget(16, {}, true);
    engine::SetLogSink(nullptr);
    std::vector<std::string> portraits;
    for (const auto& line : lines)
        if (line.find(" visual avatar: ") != std::string::npos)
            portraits.push_back(line);
    // At 16 Rosa is the one relation and takes index 0, so there is one portrait fewer than there
    // are people. This has to be an ASSERT, because the loop below indexes portraits by the same
    // count.
    ASSERT_EQ(portraits.size(), people.size() - 1);
    // Checks the order as well as the number: the stranger at index 1 must be in the first
    // portrait line, the one at index 2 in the second, and so on.
    for (size_t index = 1; index < people.size(); ++index)
        EXPECT_THAT(portraits[index - 1], HasSubstr(people[index].person->FirstName()));
}

// The relations are drawn for first, awareness, skill and chance in turn, and only then are the strangers made. The
// lines under the list follow a tap at the end of its frame.
TEST(CrimePopups, ARelationIsDrawnForBeforeTheStrangersAreMade)
{
    PlayerAged(30);
    Named(RelationAged(50, RelationshipType::Aunt), "Rosa");
    // The same seed is set twice. After the first, the test makes the draws itself; after the
    // second, the popup makes them. They agree only if the popup draws nothing before Rosa's
    // awareness, so making the strangers first would shift her values.
    engine::SeedAllRandomSources(5);
    const AwarenessLevelType awareness = InteractionOutlawService().GenerateAwarenessLevelType();
    // The result is dropped, but the call must stay: it takes its turn at the random source
    // between awareness and chance, and without it the chance computed next would not be the one
    // the popup shows.
    PickpocketDataService().GeneratePickpocketSkillLevelRequired(awareness);
    const int chance = PickpocketDataService().GetCalculateSuccessChance(1, awareness);
    engine::SeedAllRandomSources(5);
    Open<PickpocketPopupController>();
    ASSERT_TRUE(test::TapText("Rosa Lee"));
    EXPECT_FALSE(test::Shows(std::to_string(chance) + "%")) << "the lines follow the tick at the frame's end";
    test::StepFrames(1);
    EXPECT_TRUE(test::Shows("Rosa Lee (Aunt). Notoriety EXP: 10-20"));
    EXPECT_TRUE(test::Shows(std::to_string(chance) + "%")) << chance;
    EXPECT_TRUE(test::Shows(engine::NameOf(awareness)));
}

// Opens the popup and hands over the targets it listed.
template <class View>
auto& TargetsOf()
{
    Open<CrimePopupController<View>>();
    // The reference points into the open view, so it is good for as long as that popup stands. The
    // loops below read it in place and close nothing while they do.
    return engine::World::Find<View>()->Targets();
}

// Each act's targets carry the skill that act asks for, which the robbery's are the robbers', and every robbery target
// is a person carrying money.
TEST(CrimePopups, EachActsTargetsCarryItsSkill)
{
    PlayerAged(30);
    Named(RelationAged(40, RelationshipType::Aunt), "Rosa");
    for (const RobberyTarget& target : TargetsOf<RobberyChooseTargetPopupView>()) {
        EXPECT_EQ(target.SkillTypeRequired, SkillType::Robbery) << target.Name;
        EXPECT_TRUE(target.IsPerson);
        EXPECT_EQ(target.RobberyEntity, RobberyTarget::RobberyEntityType::Person);
        EXPECT_EQ(target.GainsType, RobberyTarget::RobberyGainsType::Money);
    }
    for (const PickpocketTarget& target : TargetsOf<PickpocketPopupView>())
        EXPECT_EQ(target.SkillTypeRequired, SkillType::Pickpocket) << target.Name;
    for (const ScamTarget& target : TargetsOf<ScamPopupView>()) {
        // Pickpocket is right for the scam too: it shares that skill, so the skill type alone does
        // not tell a scam target from a pickpocket one.
        EXPECT_EQ(target.SkillTypeRequired, SkillType::Pickpocket) << target.Name;
        const int chance = target.SuccessChance;
        // The more aware the target, the lower the chance. The bands share their edges: 40 passes
        // for High and for Medium, 70 for Medium and for Low, while 55 passes for Medium alone.
        switch (target.AwarenessLevel) {
        case AwarenessLevelType::High: EXPECT_LE(chance, 40); break;
        case AwarenessLevelType::Medium: EXPECT_TRUE(chance >= 40 && chance <= 70) << chance; break;
        case AwarenessLevelType::Low: EXPECT_GE(chance, 70); break;
        }
    }
}

// A relation's device, gains and guard are drawn before the strangers are made, and the row says it in one line.
TEST(CrimePopups, AHackTargetIsDrawnForAsItIsListed)
{
    PlayerAged(30);
    Named(RelationAged(30, RelationshipType::Sister, GenderType::Female), "Anna");
    // Replacing the shared generator fixes the draws that follow. The four calls must keep this
    // order, security, device, gains, skill: each moves the generator on, and the skill also takes
    // the security just drawn.
    SharedRandom() = engine::Random(7);
    const SecurityLevelType security = HackingDataService().GenerateHackingSecurityLevelType(true);
    const HackingDeviceType device = HackingDataService().GenerateHackingDeviceType(true);
    const HackingGainsType gains = HackingDataService().GenerateHackingGainsType(true);
    const int skill = HackingDataService().GenerateHackingSkillValueRequired(true, security);
    // Winds the generator back to the same start, so that the popup's first draws, those for Anna,
    // repeat the four above. Left out, the popup would go on from where they ended.
    SharedRandom() = engine::Random(7);
    Open<HackingChooseTargetPopupController>();
    // The device's name is split into words and put in lower case to read as part of the sentence.
    // The "her" depends on Anna having been created as female above.
    const std::string label = "Anna Lee (Sister) - hack her " +
                              engine::ToLower(TovrennaUtilities::SplitCamelCase(engine::NameOf(device))) +
                              ". Notoriety EXP: 10-20";
    ASSERT_TRUE(test::TapText(label)) << label;
    test::StepFrames(1);
    EXPECT_TRUE(test::Shows(engine::NameOf(security)));
    EXPECT_TRUE(test::Shows(engine::NameOf(gains)));
    EXPECT_TRUE(test::Shows(fmt::format("Programming {}%", skill)));
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    // The sink comes off straight after the tap, so the line has to be logged during the click
    // itself and not a frame later. Contains also wants a whole logged line equal to the text, not
    // one that merely includes it.
    EXPECT_TRUE(test::Tap("Confirm"));
    engine::SetLogSink(nullptr);
    EXPECT_THAT(lines, testing::Contains("Hacking Anna Lee (Sister)"));
}

// A stranger picked on is of the player's gender, and is never said to be a nun when he is a man.
TEST(CrimePopups, StrangersAreTitledAsWhatTheyAre)
{
    // The blanks at the end of some words narrow the match: "man " is not found in "manager", nor
    // in a title that ends in "woman". Words without a blank are matched anywhere in the title.
    const std::vector<std::string> manly = {"his ", "guy", "man ", "husband", "father", "monk", "pope"};
    const std::vector<std::string> womanly = {"her ", "nun", "granny", "distressed mother", "sister", "daughter"};
    for (const GenderType gender : {GenderType::Male, GenderType::Female}) {
        PlayerAged(30, gender);
        const bool female = gender == GenderType::Female;
        std::set<std::string> titles;
        // Titles go into a set, so repeats count once. The crowd has to be large, since at least
        // thirty different titles are asked for below and one particular title, the nun or the
        // monk, must be among them.
        for (const auto& person : RelationshipService().CreateOutlawTargetCharacters(400, 401)) {
            EXPECT_EQ(person->Gender(), gender);
            titles.insert(person->CharacterOccupationData()->OccupationTitle());
        }
        EXPECT_GE(titles.size(), 30u);
        for (const std::string& title : titles)
            for (const std::string& word : female ? manly : womanly)
                EXPECT_THAT(title, Not(HasSubstr(word))) << title;
        EXPECT_TRUE(titles.contains(female ? "random nun" : "random monk"));
    }
}

// The row that is ticked is the person acted on, whatever the names hold.
TEST(CrimePopups, TheActTakesThePersonOfTheTickedRow)
{
    const auto player = PlayerAged(30);
    Named(RelationAged(30, RelationshipType::Friend), "Mira");
    // This name holds "IDENTITY:" itself, so finding the person by cutting the row's text at that
    // word would go astray. Mira is there as the other friend who could then be acted on by
    // mistake.
    Named(RelationAged(30, RelationshipType::Friend), "Ana IDENTITY:x");
    Open<PickpocketPopupController>();
    ASSERT_TRUE(test::TapText("Ana IDENTITY:x Lee"));
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    ASSERT_TRUE(test::Tap("Confirm"));
    engine::SetLogSink(nullptr);
    EXPECT_THAT(lines, testing::Contains("Ana IDENTITY:x Lee (Friend)"));
    // The log line comes with the click, but the story is read two frames later, when the outcome
    // has been written. The story uses the first name, where the log has the full name and the
    // relation.
    test::StepFrames(2);
    EXPECT_THAT(StoryOf(player), HasSubstr("Ana IDENTITY:x and "));
    EXPECT_THAT(StoryOf(player), testing::Not(HasSubstr("Mira")));
}

// Each step meets one condition and leaves the next unmet, so the message shows which check comes
// first. The scam asks for the phone before it asks for a choice; the murder asks for a choice
// before it asks for a weapon.
TEST(CrimePopups, RefuseInTheirOrderAndStayOpen)
{
    const auto player = PlayerAged(30);
    Named(RelationAged(30, RelationshipType::Friend), "Mira");
    // Confirms, checks the message and closes it, so the next call starts from the crime popup
    // again. An empty title means the title is not checked. The message may have either button:
    // "Close" is tried when there is no "Ok" to tap.
    const auto refuses = [](std::string_view text, std::string_view title = "") {
        EXPECT_TRUE(test::Tap("Confirm"));
        test::StepSeconds(0.3f);
        EXPECT_TRUE(test::Shows(text)) << text;
        EXPECT_TRUE(title.empty() || test::Shows(title)) << title;
        EXPECT_TRUE(test::Tap("Ok") || test::Tap("Close"));
        test::StepSeconds(0.3f);
    };

    Open<ScamPopupController>();
    refuses("Smartphone Required");
    // The phone is handed over while the popup is already open, so the inventory has to be looked
    // at on each Confirm and not once at opening.
    Give(player, "Smartphone", "Phones");
    refuses("Choose who you will rob.");
    EXPECT_TRUE(test::Shows("Mira Lee"));

    Open<MurderChooseTargetPopupController>();
    refuses("Choose who you will murder.");
    ASSERT_TRUE(test::TapText("Mira Lee"));
    refuses("You need to purchase a pistol for this crime.", "You need weapon");
    // A refused murder must leave no trace in the law's books: the refusal comes before any charge
    // is recorded.
    EXPECT_TRUE(player->CharacterCrimeData()->ChargesForCourtCrimes().empty());
}

// A murder that cannot succeed ends in the target's flight, unless the alibi is on: then it always reaches the plea.
TEST(CrimePopups, TheAlibiTurnsAHopelessMurderIntoThePlea)
{
    for (const bool alibi : {false, true}) {
        const auto player = PlayerAged(30);
        // Without the pistol Confirm would stop at the weapon refusal and neither ending would be
        // reached.
        Give(player, "Pistol", "Pistol");
        Named(RelationAged(30, RelationshipType::Friend), "Mira");
        IAPService::ToggleSetIAPUsingKey(IAPType::MurderAlibi, alibi);
        Open<MurderChooseTargetPopupController>();
        // The targets are changed in the popup's own list, through references; a copy would leave
        // the drawn chances in force. With the chance at 0 the attempt is bound to fail, so the
        // alibi alone decides between the two endings.
        auto& popup = *engine::World::Find<MurderChooseTargetPopupView>();
        for (auto& target : popup.Targets())
            target.SuccessChance = 0;
        ASSERT_TRUE(test::TapText("Mira Lee"));
        std::vector<std::string> lines;
        engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
        ASSERT_TRUE(test::Tap("Confirm"));
        engine::SetLogSink(nullptr);
        test::StepSeconds(0.5f);
        EXPECT_THAT(lines, testing::Contains("Mira Lee (Friend)"));
        // Expected in both passes: the alibi does not change the roll, which is still a failure,
        // but what follows from it.
        EXPECT_THAT(lines, testing::Contains("successChance: 0, isSuccess: False"));
        EXPECT_EQ(test::Shows("Mira is begging you to not do it."), alibi) << alibi;
        // With the alibi the popup stops at the plea and nothing is charged yet; without it the
        // failed attempt has already brought a charge.
        EXPECT_EQ(player->CharacterCrimeData()->ChargesForCourtCrimes().empty(), alibi) << alibi;
        // The alibi switch is not part of the player, so a new player does not clear it; it is put
        // back here to keep it out of later tests.
        IAPService::ToggleSetIAPUsingKey(IAPType::MurderAlibi, false);
        // Clears every popup this pass left, the outcome's included, so that Find and Shows in the
        // next pass cannot meet an old one.
        for (auto* open : engine::World::FindAll<BasePopupView>())
            open->Owner().Destroy();
        test::StepFrames(2);
    }
}

TEST(CrimePopups, TheFightsOfferFiveToNineOpponentsAndTheEmptyOnesAlwaysRefuse)
{
    PlayerAged(30);
    Open<IllegalFightsPopupController>();
    EXPECT_TRUE(test::Tap("Confirm"));
    test::StepFrames(2);
    EXPECT_TRUE(test::Shows("Choose who you will fight with."));
    // Closes the message and the fights popup behind it, so that the Find below can meet no popup
    // but the newly opened one.
    for (auto* popup : engine::World::FindAll<BasePopupView>())
        popup->Owner().Destroy();
    test::StepFrames(2);
    Open<IllegalFightsPopupController>();
    const auto* fights = engine::World::Find<IllegalFightsPopupView>();
    ASSERT_TRUE(fights);
    // An ASSERT, since the fourth opponent is read by index below.
    ASSERT_GE(fights->Opponents().size(), 5u);
    EXPECT_LE(fights->Opponents().size(), 9u);
    // One line a row, the title and the notoriety; the second ticked and then the fourth is the one who fights.
    const auto label = [&](int index) {
        return TovrennaUtilities::CapitalizeFirstLetter(
                   fights->Opponents().at(index)->CharacterOccupationData()->OccupationTitle()) +
               ". Notoriety EXP: 10-20";
    };
    EXPECT_TRUE(test::Shows(label(0)));
    EXPECT_FALSE(test::Shows("IDENTITY:"));
    EXPECT_FALSE(test::Shows(fights->Opponents().at(0)->IdentityString()));
    // A title two opponents share ticks the first of them.
    int shown = 0;
    // Finds the first row with the fourth row's label. Were the titles A, B, C, A, this stops at 0
    // and the first opponent is the one expected to fight; with four different titles it stops at
    // 3. It cannot run past 3, where the label equals itself.
    while (label(shown) != label(3))
        ++shown;
    // Holds the opponent by a reference of its own, because the popup that lists him is gone by
    // the time he is last compared.
    const auto fourth = fights->Opponents().at(shown);
    // Ticks two rows in turn to show that the later tick replaces the earlier one.
    ASSERT_TRUE(test::TapText(label(1)));
    ASSERT_TRUE(test::TapText(label(3)));
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_TRUE(test::Tap("Confirm"));
    engine::SetLogSink(nullptr);
    EXPECT_EQ(FightClubManager::opponentCharacter(), fourth);
    EXPECT_THAT(lines, testing::Contains(fourth->CharacterOccupationData()->OccupationTitle()));
    test::StepFrames(2);
    EXPECT_FALSE(engine::World::Find<IllegalFightsPopupView>());
    // The chosen opponent is kept in FightClubManager and outlives the popup, so he is cleared
    // before another test can find him.
    FightClubManager::opponentCharacter() = nullptr;

    // Takes a callable because the popups are not all opened alike: four through their
    // controllers, the heists through UIViewService. No row is ticked, so the refusal has to come
    // from the empty list itself.
    const auto refuses = [](auto open, std::string_view text) {
        open();
        test::StepSeconds(0.3f);
        EXPECT_TRUE(test::Shows("---"));
        EXPECT_TRUE(test::Tap("Confirm"));
        test::StepFrames(2);
        EXPECT_TRUE(test::Shows(text)) << text;
    };
    refuses([] { KidnapChooseTargetPopupController().SetupControllerAndSpawnView(); }, "No Target");
    refuses([] { DrugDealChooseTargetPopupController().SetupControllerAndSpawnView(); }, "No Buyers");
    refuses([] { HitmanPopupController().SetupControllerAndSpawnView(); }, "No Contracts");
    refuses([] { StealCarChooseTargetPopupController().SetupControllerAndSpawnView(); }, "No Cars");
    refuses([] { UIViewService::InstantiatePopup_GangHeists(); }, "No Heists");
}

// A popup whose list puts up a row that stands for nobody, beside one that names someone.
class NobodyListedPopupView : public CrimePopupView {
public:
    // Borrows the fights popup's template, so this test class needs no prefab of its own.
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIOutlawPopupsPrefabs/IllegalFightsPopup";
    // Counts how often Confirm got through to the popup's own action, which is how the test tells
    // a refusal from an act.
    int acted = 0;

private:
    void Start() override
    {
        // Apart from their text the two rows are alike, with an empty second member and a null
        // third. The refusal can therefore not rest on the null: it is the NoPeopleAvailable text
        // that marks the row of nobody.
        Open({.title = "Lineup", .icon = "emoji:🥊", .button = "Go"},
             {{NoPeopleAvailable, "", nullptr}, {"Somebody", "", nullptr}});
    }
    void MainBtnClicked() override { ++acted; }
};

TEST(CrimePopups, ARowOfNobodyIsRefusedBeforeThePopupActs)
{
    PlayerAged(30);
    Open<CrimePopupController<NobodyListedPopupView>>();
    const auto* popup = engine::World::Find<NobodyListedPopupView>();
    ASSERT_TRUE(popup);
    // The row that names someone goes first, to prove that Confirm does reach the action. Only
    // then does a count that stays at 1 after the second Confirm mean that the popup refused.
    ASSERT_TRUE(test::TapText("Somebody"));
    EXPECT_TRUE(test::Tap("Confirm"));
    EXPECT_EQ(popup->acted, 1);
    ASSERT_TRUE(test::TapText("No People Available"));
    EXPECT_TRUE(test::Tap("Confirm"));
    test::StepFrames(2);
    EXPECT_EQ(popup->acted, 1);
    EXPECT_TRUE(test::Shows("There are no one available at this moment."));
    EXPECT_TRUE(engine::World::Find<NobodyListedPopupView>()) << "the refusal leaves the popup open";
}

// Until a row is ticked the lines a popup tells of read "---"; a line it never fills keeps what its template holds.
TEST(CrimePopups, OnlyTheLinesAPopupFillsReadDashesAtFirst)
{
    PlayerAged(30);
    // Reads the three lines, then closes the popup, so the pointer passed in must not be used
    // again. The flags stand in line order: {true, true, false} means that Detail1 and Detail2
    // read "---" and Detail3 holds something else.
    const auto dashed = [](auto* popup) {
        std::vector<bool> lines;
        for (int line = 1; line <= 3; ++line)
            lines.push_back(popup->Find("Detail" + std::to_string(line)).Text() == "---");
        popup->Owner().Destroy();
        test::StepFrames(1);
        return lines;
    };
    Open<MurderChooseTargetPopupController>();
    EXPECT_EQ(dashed(engine::World::Find<MurderChooseTargetPopupView>()), (std::vector{true, true, false}));
    Open<PickpocketPopupController>();
    EXPECT_EQ(dashed(engine::World::Find<PickpocketPopupView>()), (std::vector{true, true, false}));
    Open<ScamPopupController>();
    EXPECT_EQ(dashed(engine::World::Find<ScamPopupView>()), (std::vector{true, true, false}));
    Open<RobberyChooseTargetPopupController>();
    // Robbery and hacking tell of three things about a target, so their third line is dashed too,
    // unlike in the three popups above.
    EXPECT_EQ(dashed(engine::World::Find<RobberyChooseTargetPopupView>()), (std::vector{true, true, true}));
    Open<HackingChooseTargetPopupController>();
    EXPECT_EQ(dashed(engine::World::Find<HackingChooseTargetPopupView>()), (std::vector{true, true, true}));
}

// The frame takes the lines its template has: the hitman's fourth is filled as the others are, and a popup without a
// fourth leaves a fourth line alone.
TEST(CrimePopups, TheFrameFillsOnlyTheDetailLinesItsTemplateHas)
{
    PlayerAged(30);
    Open<HitmanPopupController>();
    auto* hitman = engine::World::Find<HitmanPopupView>();
    ASSERT_TRUE(hitman);
    EXPECT_EQ(hitman->Find("Detail4").Text(), "---");
    hitman->SetDetailLine(4, "Knife");
    EXPECT_EQ(hitman->Find("Detail4").Text(), "Knife");
    hitman->Owner().Destroy();
    test::StepFrames(1);
    Open<IllegalFightsPopupController>();
    auto* fights = engine::World::Find<IllegalFightsPopupView>();
    ASSERT_TRUE(fights);
    // Setting a line the template lacks must do nothing: it neither throws nor, as the next check
    // shows, adds the line.
    EXPECT_NO_THROW(fights->SetDetailLine(4, "Knife"));
    EXPECT_FALSE(fights->Root().Has("Detail4"));
}

// Two passes over the same target: with the player's skill as it starts, Confirm is refused and no
// game opens; with programming at 100, the same steps open the game.
TEST(CrimePopups, AHackAsksForTheTargetsProgrammingSkill)
{
    const auto player = PlayerAged(30);
    Named(RelationAged(30, RelationshipType::Sister), "Anna");
    Open<HackingChooseTargetPopupController>();
    EXPECT_TRUE(test::Shows("---"));
    ASSERT_TRUE(test::TapText("Anna Lee"));
    test::StepFrames(1);
    EXPECT_FALSE(test::Shows("---")) << "the ticked target's details replace the dashes";
    ASSERT_TRUE(test::Tap("Confirm"));
    test::StepFrames(2);
    EXPECT_TRUE(test::Shows("You need to have a programming skill."));
    EXPECT_FALSE(engine::World::Find<HackingPopupView>());

    player->CharacterSkillsData()->SetProgramming(100);
    Open<HackingChooseTargetPopupController>();
    ASSERT_TRUE(test::TapText("Anna Lee"));
    ASSERT_TRUE(test::Tap("Confirm"));
    test::StepFrames(2);
    EXPECT_TRUE(engine::World::Find<HackingPopupView>());
}

// Each plan's cell shows its label and no line under it, whether or not the player has a gun.
TEST(CrimePopups, TheHeistPlansShowTheirLabelsOnly)
{
    const auto player = PlayerAged(30);
    for (const bool armed : {false, true}) {
        if (armed)
            Give(player, "Pocket Pistol", "Pistols");
        // Opened anew in each pass, after the gun is given, so the cells are built with the
        // inventory being tested.
        Open<BankRobberyPopupController>();
        for (const std::string& plan : BankRobberyPopupView::HeistPlans()) {
            const auto cell = engine::Inspector::FindByText(plan);
            ASSERT_TRUE(cell) << plan;
            EXPECT_EQ(cell->widget.GetText("subtitle"), "") << plan << (armed ? ", armed" : "");
        }
        // Closing it keeps the second pass from finding the first pass's cells by the same labels.
        engine::World::Find<BankRobberyPopupView>()->Owner().Destroy();
        test::StepFrames(1);
    }
}

// Opens the popup, shares from it and tells whether the picture taken shows in it.
template <class View>
bool ShowsThePictureItShares()
{
    CrimePopupController<View>().SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    View* popup = engine::World::Find<View>();
    // The picture's place must exist and be empty before sharing; otherwise a picture that was
    // already there could pass for the new one.
    if (!popup || !popup->Root().Has("SharePicture") || popup->Find("SharePicture").GetText("icon") != "")
        return false;
    if (!test::Tap("Share"))
        return false;
    // The picture is not there at once: a few frames pass before its path is compared with the one
    // ScreenshotManager gives.
    test::StepFrames(3);
    const bool shown =
        popup->Find("SharePicture").GetText("icon") == ScreenshotManager::Instance().GetFullPath().string();
    popup->Owner().Destroy();
    test::StepFrames(1);
    return shown;
}

// Every crime popup shows the picture shared from it, the bank's plans and the shop's job as much as a list of people.
TEST(CrimePopups, ShowThePictureTheyShared)
{
    PlayerAged(30);
    EXPECT_TRUE(ShowsThePictureItShares<PickpocketPopupView>());
    EXPECT_TRUE(ShowsThePictureItShares<IllegalFightsPopupView>());
    EXPECT_TRUE(ShowsThePictureItShares<HitmanPopupView>());
    EXPECT_TRUE(ShowsThePictureItShares<BankRobberyPopupView>());
    EXPECT_TRUE(ShowsThePictureItShares<ShopliftPopupView>());
}

TEST(HackingGame, EveryCommandCanBeTypedOnItsKeyboard)
{
    // Gathers what the keys type into one string and looks up each letter of each command in it.
    // For a command "CD" both C and D must be found; one missing letter would make that command
    // impossible to win with.
    std::string typeable;
    for (const auto& key : HackingPopupView::Keys())
        typeable += key.text;
    for (const std::string command : HackingPopupView::AllCommands)
        for (const char letter : command)
            EXPECT_NE(typeable.find(letter), std::string::npos) << command << " needs " << letter;
}

// Turns a letter into the name of the key to tap. The key's text must be exactly that one
// character, so a key with a longer text is not taken for a letter. An unknown letter gives an
// empty name, and the callers assert the tap.
const char* KeyFor(char letter)
{
    for (const auto& key : HackingPopupView::Keys())
        if (key.text == std::string(1, letter))
            return key.name;
    return "";
}

// Goes straight to the game, past the list of targets and its skill check, so these tests need no
// programming skill. The reference is to the live view and must not be used once the game has
// closed itself.
HackingPopupView& OpenGame(const Ref<TovrennaCharacter>& person)
{
    HackingPopupController(HackingDataService().TargetOf(person)).SetupControllerAndSpawnView();
    test::StepSeconds(0.3f);
    return *engine::World::Find<HackingPopupView>();
}

TEST(HackingGame, TheCommandTypedInTimeWinsAndAWrongOneCostsOnlyTime)
{
    const auto player = PlayerAged(30);
    const auto sister = Named(RelationAged(30, RelationshipType::Sister), "Anna");
    // The command is held with the prompt in front, as the terminal shows it: from ">CD" this
    // keeps "CD", the part to type. It is copied out because winning closes the view.
    const std::string command = OpenGame(sister).CommandToCheck().substr(1);
    test::StepSeconds(1.5f);
    EXPECT_TRUE(test::Shows(command));

    // Backspace on the bare prompt must leave it whole, so the terminal reads ">Q" when the wrong
    // answer is entered.
    ASSERT_TRUE(test::Tap("Main_Backspace_Btn"));
    ASSERT_TRUE(test::Tap("Letter_Q_Btn"));
    ASSERT_TRUE(test::Tap("Main_ENTER_Btn"));
    test::StepFrames(1);
    EXPECT_TRUE(test::Shows(": FAIL"));
    // Clears away the wrong Q, if it is still there; on a bare prompt Backspace does nothing, so
    // either way the command is typed right after ">".
    ASSERT_TRUE(test::Tap("Main_Backspace_Btn"));
    for (const char letter : command)
        ASSERT_TRUE(test::Tap(KeyFor(letter))) << letter;
    ASSERT_TRUE(test::Tap("Main_ENTER_Btn"));
    test::StepFrames(3);

    EXPECT_FALSE(engine::World::Find<HackingPopupView>());
    EXPECT_TRUE(test::Shows("Hacking Success!"));
    EXPECT_GE(player->CharacterFinancesData()->BankBalance(), 500);
    EXPECT_THAT(StoryOf(player), HasSubstr("I have successfully hacked Anna and stole "));
}

TEST(HackingGame, TheClockEndsAGameThatIsNotWon)
{
    const auto player = PlayerAged(30);
    OpenGame(Named(RelationAged(30, RelationshipType::Sister), "Anna"));
    // With the 0.3 seconds spent in OpenGame this makes 15.55 seconds since opening. Counting the
    // clock from the command's showing at about 1.25, some 14.3 have run, less than the fifteen
    // promised. The 11 seconds below bring it to about 25.3, by which time the game must have
    // ended.
    test::StepSeconds(1.25f + 14);
    EXPECT_TRUE(engine::World::Find<HackingPopupView>()) << "at least fifteen seconds are given";
    test::StepSeconds(11);
    EXPECT_FALSE(engine::World::Find<HackingPopupView>());
    EXPECT_TRUE(test::Shows("Hacking Fail"));
    EXPECT_THAT(StoryOf(player), HasSubstr("I have failed to hack Anna."));
}

// Shared from the keyboard, the picture taken shows in the game as in every crime popup.
TEST(HackingGame, ShowsThePictureItShared)
{
    PlayerAged(30);
    HackingPopupView& game = OpenGame(Named(RelationAged(30, RelationshipType::Sister), "Anna"));
    ASSERT_TRUE(game.Root().Has("SharePicture"));
    EXPECT_EQ(game.Find("SharePicture").GetText("icon"), "");
    ASSERT_TRUE(test::Tap("Share"));
    test::StepFrames(3);
    EXPECT_EQ(game.Find("SharePicture").GetText("icon"), ScreenshotManager::Instance().GetFullPath().string());
}

// A command dealt without the clock waits for the player however long they take; dealt again, it replaces the first.
TEST(HackingGame, ACommandDealtWithoutTheClockWaitsForThePlayer)
{
    PlayerAged(30);
    HackingPopupView& game = OpenGame(Named(RelationAged(30, RelationshipType::Sister), "Anna"));
    // OpenGame has already dealt a command with the clock on, so dealing again has to stop that
    // clock as well, or the sixty seconds below would end the game. The command is read after this
    // call because the earlier one no longer counts.
    game.SetupView(false);
    const std::string command = game.CommandToCheck().substr(1);
    test::StepSeconds(1);
    EXPECT_FALSE(test::Shows(command)) << "the command shows a moment after it is dealt";
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows(command));
    test::StepSeconds(60);
    ASSERT_TRUE(engine::World::Find<HackingPopupView>()) << "no clock ends the game";
    EXPECT_FALSE(test::Shows("Hacking Fail"));
    for (const char letter : command)
        ASSERT_TRUE(test::Tap(KeyFor(letter))) << letter;
    ASSERT_TRUE(test::Tap("Main_ENTER_Btn"));
    test::StepFrames(3);
    EXPECT_TRUE(test::Shows("Hacking Success!"));
}

// Each key answers through its own handler; Ctrl and Shift only click, and Backspace never takes the prompt. The game's
// end reads its target from the controller that opened it.
TEST(HackingGame, EachKeyHasItsOwnHandlerAndTheOpenerHoldsTheTarget)
{
    PlayerAged(30);
    const auto sister = Named(RelationAged(30, RelationshipType::Sister), "Anna");
    HackingPopupView& game = OpenGame(sister);
    ASSERT_TRUE(HackingPopupView::ViewController());
    // Asks the static controller, not the view, for the target: it must still be reachable after
    // the call that opened the game has returned.
    EXPECT_EQ(HackingPopupView::ViewController()->Model.Target.Name, HackingDataService().TargetOf(sister).Name);
    EXPECT_EQ(HackingPopupView::Keys().size(), 54u);
    game.Main_Backspace_BtnClicked();
    EXPECT_TRUE(test::Shows(">"));
    // The handlers are called directly, without a tap. Shift and Ctrl come between the two
    // letters, so anything they typed would show up inside ">CD".
    game.Letter_C_BtnClicked();
    game.Sign_Shift_BtnClicked();
    game.Sign_Ctrl_BtnClicked();
    game.Letter_D_BtnClicked();
    EXPECT_EQ(game.Find("terminalTxt").Text(), ">CD");
    // Three steps back for two letters: ">CD", ">C", ">", and the third leaves ">" as it is.
    game.Main_Backspace_BtnClicked();
    game.Main_Backspace_BtnClicked();
    game.Main_Backspace_BtnClicked();
    EXPECT_EQ(game.Find("terminalTxt").Text(), ">");
    // The loop runs over the new string that substr makes, which lives until the loop ends, so the
    // view's own command is not read while the keys are pressed.
    for (const char letter : game.CommandToCheck().substr(1)) {
        // Finds the key by its text and then calls the handler stored with it on this game, which
        // ties each letter to the handler that must type it.
        const auto key =
            std::ranges::find(HackingPopupView::Keys(), std::string(1, letter), &HackingPopupView::Key::text);
        ASSERT_NE(key, HackingPopupView::Keys().end()) << letter;
        (game.*(key->handler))();
    }
    game.Main_ENTER_BtnClicked();
    test::StepFrames(3);
    EXPECT_FALSE(engine::World::Find<HackingPopupView>());
    EXPECT_TRUE(test::Shows("Hacking Success!"));
}

// The start button hands on the plan of the clicked label, found among the plans by its label, or None.
TEST(CrimePopups, TheHeistStartsWithThePlanOfTheClickedLabel)
{
    PlayerAged(30);
    // The empty label stands for ticking no plan at all. Unlike the popups that list people, this
    // one does not refuse then: the heist starts with the plan None.
    for (const auto& [label, plan] : std::vector<std::pair<std::string, BankHeistPlanType>>{
             {"", BankHeistPlanType::None},
             {"Shoot Out", BankHeistPlanType::ShootOut},
             {"Hack Cash Machine To Distract Security", BankHeistPlanType::HackCashMachineToDistractSecurity}}) {
        // The heist is kept in the manager between passes, so it is cleared first; otherwise the
        // one from the previous pass would satisfy the check that a heist has started.
        BankRobberyManager::currentBankHeist().reset();
        Open<BankRobberyPopupController>();
        if (!label.empty()) {
            ASSERT_TRUE(test::TapText(label)) << label;
        }
        ASSERT_TRUE(test::Tap("Confirm"));
        ASSERT_TRUE(BankRobberyManager::currentBankHeist()) << label;
        EXPECT_EQ(BankRobberyManager::currentBankHeist()->BankHeistPlan(), plan) << label;
        test::StepFrames(1);
    }
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
