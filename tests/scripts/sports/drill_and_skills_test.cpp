/*
 * Drives the sportsperson drill and skills features from their text tables through to the popups a
 * player taps, using the fixture's shared player and the engine's simulated frames. Tests of the
 * texts and colours call the lookup functions directly. Others build a career record, attach it to
 * the player, run an interaction or spawn the choice popup, step time so that it can react, and
 * then read the screen, the popup queues or the record. Order matters there: the career has to be
 * attached before the popup or the drill runs, and time has to pass before the screen is checked.
 */
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/catalogue/career_entries.h"
#include "scripts/popups/choice/main_choice_popup.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/sports/interactions/sportsperson_interactions.h"
#include "scripts/sports/records/sport_players.h"
#include "scripts/sports/records/sportsperson_profession.h"
#include "scripts/sports/skills/sport_skill_lines.h"
#include "scripts/sports/texts/sportsperson_drill_texts.h"
#include "tests/scripts/popups/answered_interaction.h"
#include "tests/scripts/popups/popup_test.h"

#include <filesystem>
#include <regex>
#include <set>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Drills = PopupTest;

// The popup's Share button saves the screen's picture and leaves the popup open.
void ExpectSharing()
{
    // The old picture has to go first, or one left by an earlier run would satisfy the exists
    // check below. Removing a file that is not there only returns false, so a first run passes
    // through here too.
    std::filesystem::remove(ScreenshotManager::Instance().GetFullPath());
    // A failed ASSERT returns from this helper alone, and the calling test goes on with its next
    // line. That early return is also why the helper has to be void.
    ASSERT_TRUE(test::Tap("Share"));
    test::StepFrames(2);
    EXPECT_TRUE(std::filesystem::exists(ScreenshotManager::Instance().GetFullPath()));
    EXPECT_TRUE(engine::Inspector::FindByName("Close").has_value());
}

// Thirty headings, and ten sentences for every skill of the five sports with drills, each with its own words, that
// speak of the player only through the voice placeholders and read whole in both voices.
TEST_F(Drills, EverySkillHasTenSentencesOfItsOwnInBothVoices)
{
    using Drill = InteractionDataTexts::InteractionSportspersonDrillAndImprove;
    EXPECT_EQ(Drill::Titles.size(), 30u);
    // The number beside each sport is how many skills it has, and skills are addressed as 0 up to
    // that number less one. Together they make 9 + 7 + 7 + 7 + 7 = 37 skills, which the total at
    // the end relies on.
    const std::pair<SportspersonSportType, int> sports[] = {{SportspersonSportType::Soccer, 9},
                                                            {SportspersonSportType::Football, 7},
                                                            {SportspersonSportType::Basketball, 7},
                                                            {SportspersonSportType::Baseball, 7},
                                                            {SportspersonSportType::Hockey, 7}};
    // Takes the whole run of letters and underscores after "$_", so "$_You_I $_are_am becoming"
    // gives the two tokens "$_You_I" and "$_are_am". A misspelt or glued token such as "$_you_men"
    // is matched in full and so fails the lookup in the voice set.
    const std::regex token(R"(\$_[A-Za-z_]+)");
    // Matches a straight quote only at the start of a sentence or after white space, where it
    // would open speech. The one in "don't" follows a letter and passes.
    const std::regex straightQuote(R"((^|\s)')");
    const std::set<std::string> voice{"$_You_I",  "$_you_I",  "$_Your_My", "$_your_my",
                                      "$_you_me", "$_are_am", "$_were_was"};
    // Kept outside both loops, so a sentence repeated in another skill or another sport fails at
    // its second insert, not just a repeat within one table.
    std::set<std::string> seen;
    for (const auto& [sport, skills] : sports)
        for (int skill = 0; skill < skills; ++skill) {
            const engine::TextTable& lines = SportspersonDrillTexts::LinesOf(sport, skill);
            EXPECT_EQ(lines.size(), 10u) << engine::NameOf(sport) << " " << skill;
            for (const std::string& line : lines) {
                EXPECT_TRUE(seen.insert(line).second) << line;
                for (std::sregex_iterator it(line.begin(), line.end(), token), end; it != end; ++it)
                    EXPECT_TRUE(voice.contains(it->str())) << line;
                // The coach's words open with a curved single quote and close with one; a straight one is only an
                // apostrophe.
                EXPECT_FALSE(std::regex_search(line, straightQuote)) << line;
                // The search for the closing quote starts at the opening one, so a curved
                // apostrophe earlier in the sentence cannot stand in for it. Sentences without
                // speech skip the check.
                if (const size_t opened = line.find("\u2018"); opened != std::string::npos) {
                    EXPECT_NE(line.find("\u2019", opened), std::string::npos) << line;
                }
                // Both values of the flag are tried because each sentence may be shown either way.
                // Looking for a bare "$_" also catches a marker the token pattern passes over,
                // such as one followed by a digit.
                for (const bool isStory : {false, true})
                    EXPECT_EQ(TovrennaUtilities::ConvertRawTextForStorylineOrPopup(isStory, line).find("$_"),
                              std::string::npos)
                        << line;
            }
        }
    // 37 skills with ten sentences each. A repeated sentence would leave the set short of 370.
    EXPECT_EQ(seen.size(), 370u);
    // Comparing addresses shows that the lookup hands out the table itself and that hockey's index
    // 6 is stamina, the last of its seven skills. Equal text in a copy would not pass.
    EXPECT_EQ(&SportspersonDrillTexts::LinesOf(SportspersonSportType::Hockey, 6),
              &Drill::Hockey::HockeySkillStaminaTexts);
    EXPECT_EQ(SportspersonDrillTexts::LinesOf(SportspersonSportType::Soccer, 5).back(),
              "$_You_I $_are_am becoming the wall the team needs.");
}

// Checks both edges of each band: 40 to 100, 20 to 39 and 0 to 19 have their own colours, and a
// level outside 0 to 100 falls back to black. So 39 gives "#945100" while 40 gives "#008E00". A
// change to a threshold has to move the pair of values on either side of it.
TEST_F(Drills, SkillLevelsTakeTheColourOfTheirBand)
{
    const std::pair<double, const char*> bands[] = {{40, "#008E00"},  {100, "#008E00"}, {39, "#945100"},
                                                    {20, "#945100"},  {19, "#941100"},  {0, "#941100"},
                                                    {101, "#000000"}, {-1, "#000000"}};
    for (const auto& [level, colour] : bands)
        EXPECT_EQ(GetColorOfString(level), colour) << level;
}

// Building the skill lines has a side effect: when the player has no sportsperson career, the call
// creates one along with the record of the sport asked for. The first assertion pins that starting
// point, as the later ones would prove nothing if the fixture already supplied a career.
TEST_F(Drills, ALifeWithoutACareerGetsOneAndTheSportsRecordItsLines)
{
    ASSERT_FALSE(player->UniqueProfessionSportspersonData());
    const auto lines = SetupSkillLinesForSportspersonDrillAndImproveInteraction(SportspersonSportType::Hockey);
    ASSERT_TRUE(player->UniqueProfessionSportspersonData());
    ASSERT_TRUE(player->UniqueProfessionSportspersonData()->SportHockey());
    // One rule above, one line for each of hockey's seven skills, and one rule below, so the
    // skills sit at indices 1 to 7.
    ASSERT_EQ(lines.size(), 2u + 7u);
    EXPECT_EQ(lines.front(), SkillLinesRule);
    EXPECT_EQ(lines.back(), SkillLinesRule);
    // Finding the text at position 0 makes this a test of how the line begins. The colour and the
    // level after it are left open.
    EXPECT_EQ(lines[1].rfind("Stick Handling - <color=", 0), 0u);

    // A sport without skills has only its two rules.
    EXPECT_EQ(SetupSkillLinesForSportspersonDrillAndImproveInteraction(SportspersonSportType::Tennis).size(), 2u);
}

TEST_F(Drills, TheDrillListNamesTheSportAndShowsEverySkillLevel)
{
    // The sport type and the soccer record are set separately, and the record has to be in place
    // before a skill can be raised through it. Only ball handling is raised, so the list must show
    // 55% for it and 0% for an untouched skill.
    auto career = New<SportspersonProfession>();
    career->SetSportType(SportspersonSportType::Soccer);
    career->SetSportSoccer(New<SportSoccer>());
    career->SportSoccer()->IncreaseSkill(SportSoccerSkillType::BallHandling, 55);
    player->SetUniqueProfessionSportspersonData(career);
    std::vector<ChosenOption> drills;
    MainChoicePopupController popup(New<AnsweredInteraction>(drills),
                                    InteractionType::UniqueProfession_Sportsperson_DrillAndImprove);
    popup.SetSportspersonSportType(SportspersonSportType::Soccer);
    popup.SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    test::Shot("drill_and_improve");
    EXPECT_TRUE(test::Shows("Drill and improve your soccer skills."));
    EXPECT_TRUE(test::Shows("Ball Handling - 55%"));
    EXPECT_TRUE(test::Shows("Teamwork - 0%"));
    // Tapping a row only selects it; the answer arrives with "Improve". Sharing in between checks
    // that the picture leaves both the popup and the selection as they were.
    ASSERT_TRUE(test::TapText("Shooting"));
    ExpectSharing();
    ASSERT_TRUE(test::TapText("Improve"));
    ASSERT_EQ(drills.size(), 1u);
    // The index counts rows from zero, so "Shooting" is the second row of the soccer list.
    EXPECT_EQ(drills[0].index, 1);
}

// The drills and their prompt follow the career's own sport, whatever sport the list was last set to.
TEST_F(Drills, TheDrillListFollowsTheCareersSport)
{
    auto career = New<SportspersonProfession>();
    career->SetSportType(SportspersonSportType::Hockey);
    player->SetUniqueProfessionSportspersonData(career);
    std::vector<ChosenOption> drills;
    MainChoicePopupController popup(New<AnsweredInteraction>(drills),
                                    InteractionType::UniqueProfession_Sportsperson_DrillAndImprove);
    // Set against the career on purpose: the popup is told soccer while the career says hockey,
    // and the hockey prompt and rows must win.
    popup.SetSportspersonSportType(SportspersonSportType::Soccer);
    popup.SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("Drill and improve your hockey skills."));
    // Read from the hockey table instead of being written out, so the test still taps the last row
    // when the table's wording changes.
    const std::string last =
        InteractionsConstantDataSportsperson::InteractionDrillAndImprove.ContentDicHockey().back().name;
    ASSERT_TRUE(test::TapText(last));
    ASSERT_TRUE(test::TapText("Improve"));
    ASSERT_EQ(drills.size(), 1u);
    EXPECT_EQ(drills[0].name, last);
}

// The eighth drill of a year is refused with "Not Yet!" and nothing more: no scene, and the action is not closed.
TEST_F(Drills, TheEighthDrillOfAYearIsOnlyRefused)
{
    using enum InteractionType;
    // Seven successful drills are recorded with no year passing between them, so they all count
    // towards the same year and the next one is the eighth.
    for (int time = 0; time < 7; ++time)
        player->CharacterActionsDoneData()->SaveCharacterActionDone(UniqueProfession_Sportsperson_DrillAndImprove,
                                                                    InteractWithType::None,
                                                                    InteractionOutcomeType::Success, "", false);
    int closes = 0;
    // Declared after the counter, so it is destroyed before it. The handler holds the counter by
    // reference and must not outlive it.
    engine::Lifetime listening;
    TovrennaEventsDispatcher::InteractionsService_OnClose.Subscribe(listening, [&] { ++closes; });
    // Continues straight from a chosen row without opening the list, so whatever shows up
    // afterwards comes from the drill itself.
    New<InteractionSportspersonDrillAndImprove>()->ContinueWith({.index = 0, .name = "Shooting"});
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("Not Yet!"));
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(QueuesDispatcher::GetMainPopupQueue().empty());
}

// The view opens without a character being passed and without a choice to make: there is no
// "Improve" button and the options area is hidden. Sharing must leave it open, since the last step
// still has to find "Close".
TEST_F(Drills, TheSkillsViewShowsOnlyTheLevels)
{
    New<InteractionSportspersonSkills>(SportspersonSportType::Football)->ExecuteInteractionWith({});
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("Football Skills"));
    EXPECT_TRUE(test::Shows("Throwing Accuracy - 0%"));
    EXPECT_FALSE(test::Shows("Improve"));
    EXPECT_FALSE(engine::Canvas::Shown().back()->Find("Options").IsVisible()) << "the skills view lists no options";
    ExpectSharing();
    ASSERT_TRUE(test::Tap("Close"));
}

// On a stage a drill has the player lift weights, the skills list poses nobody, and every other action meditates;
// each gesture lasts as long as the scene, the drill's cutscene too.
TEST_F(Drills, EachActionPosesThePlayerOnTheStage)
{
    using enum InteractionType;
    const struct {
        Ref<BaseInteractionWithCharacter> action;
        BodyGestureType gesture;
    } cases[] = {
        {New<InteractionSportspersonDrillAndImprove>(), BodyGestureType::WorkoutBiceps},
        {New<InteractionSportspersonSkills>(SportspersonSportType::Soccer), BodyGestureType::None},
        {New<InteractionSportspersonGameSimulation>(), BodyGestureType::Meditate},
        {New<InteractionSportspersonChampionship>(), BodyGestureType::Meditate},
        {New<InteractionSportspersonRecovery>(), BodyGestureType::Meditate},
        {New<InteractionSportspersonMedOperation>(), BodyGestureType::Meditate},
        {New<InteractionSportspersonRetire>(), BodyGestureType::Meditate},
        {New<InteractionSportspersonLeague>(SportspersonSportType::Hockey), BodyGestureType::Meditate},
        {New<InteractionSportspersonTransfer>(), BodyGestureType::Meditate},
        {New<InteractionSportspersonBooster>(), BodyGestureType::Meditate},
        {New<InteractionSportspersonMetrics>(), BodyGestureType::Meditate},
        {New<InteractionSportspersonTrain>(), BodyGestureType::Meditate},
        {New<InteractionSportspersonFitnessDevelopment>(), BodyGestureType::Meditate},
    };
    // The index is printed on failure because the rows have no names; it counts from zero in the
    // order of the table above.
    for (size_t index = 0; index < std::size(cases); ++index) {
        EXPECT_EQ(cases[index].action->PlayerGesture().type, cases[index].gesture) << index;
        EXPECT_FALSE(cases[index].action->PlayerGesture().isTimed) << index;
    }
}

// The actions kept for later only tell the log their names, each its own class, however it is reached; the transfer
// also picks a team, which it only logs.
TEST_F(Drills, ThePlaceholderActionsOnlyTellTheLog)
{
    const struct {
        Ref<BaseInteractionWithCharacter> action;
        const char* name;
    } cases[] = {
        {New<InteractionSportspersonBooster>(), "InteractionSportspersonBooster"},
        {New<InteractionSportspersonMetrics>(), "InteractionSportspersonMetrics"},
        {New<InteractionSportspersonTrain>(), "InteractionSportspersonTrain"},
        {New<InteractionSportspersonFitnessDevelopment>(), "InteractionSportspersonFitnessDevelopment"},
    };
    for (const auto& [action, name] : cases) {
        std::vector<std::string> lines;
        // The sink writes into a vector that lives for one pass of the loop, so it is replaced by
        // an empty one before that vector goes away. A line logged later would otherwise be
        // written to a destroyed object.
        engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
        action->ExecuteInteractionWith(player);
        engine::SetLogSink([](std::string_view) {});
        // Exactly one line, equal to the class name, is accepted. A second line or a name
        // inherited from another class fails.
        EXPECT_THAT(lines, testing::ElementsAre(name));
        EXPECT_TRUE(QueuesDispatcher::GetSupportPopupQueue().empty()) << name;
    }
}

// The drill works the skill of the chosen row of the career sport's own table, whatever name came with the choice.
TEST_F(Drills, TheDrilledSkillIsTheChosenRowOfTheCareersSport)
{
    auto career = New<SportspersonProfession>();
    career->SetSportType(SportspersonSportType::Hockey);
    career->SetSportHockey(New<SportHockey>());
    player->SetUniqueProfessionSportspersonData(career);
    // The row and the name disagree on purpose: row 6 of hockey is stamina, while the name says
    // passing. Stamina must rise and passing must stay at 0, which shows that the index decides.
    New<InteractionSportspersonDrillAndImprove>()->ContinueWith({.index = 6, .name = "Passing"});
    test::StepSeconds(4);
    const auto skills = career->SportHockey()->GetSkillsDic();
    // A lower bound and not an exact value, so a drill that adds more than 7 still passes.
    EXPECT_GE(skills.at(SportHockeySkillType::Stamina), 7);
    EXPECT_EQ(skills.at(SportHockeySkillType::Passing), 0);
    EXPECT_TRUE(test::Shows("Stamina"));
}

// Rest and an operation are two actions, each asking in its own words, and either heals every injury at once.
TEST_F(Drills, RestAndAnOperationAskInTheirOwnWordsAndHealEveryInjury)
{
    const struct {
        Ref<BaseInteractionWithCharacter> action;
        const char* title;
        const char* question;
    } cases[] = {
        {New<InteractionSportspersonRecovery>(), "Recovery", "Do you want to recover from your injury?"},
        {New<InteractionSportspersonMedOperation>(), "Med Operation",
         "Do you want to undergo medical operation to recover from your injury?"},
    };
    for (const auto& [action, title, question] : cases) {
        // Two injuries are added on every pass, because the pass before has healed the list, and
        // because healing only the first one would go unnoticed with a single injury.
        for (const auto injury : {CharacterIllnessType::SprainedAnkle, CharacterIllnessType::BrokenArm})
            player->CharacterMedicalData()->AddToIllnessesList(
                New<CharacterIllness>(injury, CharacterIllnessSubType::Injury, 1));
        action->ExecuteInteractionWith(player);
        test::StepSeconds(0.75f);
        EXPECT_TRUE(test::Shows(title));
        ASSERT_TRUE(test::Shows(question)) << title;
        ASSERT_TRUE(test::TapText("Yes"));
        test::StepSeconds(0.5f);
        EXPECT_TRUE(player->CharacterMedicalData()->IllnessesList().empty()) << title;
        // Closes whatever follows the answer, one popup at a time, with half a second for the next
        // to appear. The loop ends when there is no "Close" left to tap, so the next case starts
        // on a clear screen.
        while (test::Tap("Close"))
            test::StepSeconds(0.5f);
        test::StepSeconds(0.5f);
    }
    // Relies on the last pass having left the illness list empty: with nothing to heal, the action
    // tells the player so in place of asking its question.
    New<InteractionSportspersonRecovery>()->ExecuteInteractionWith(player);
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("You don't have any injuries."));
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
