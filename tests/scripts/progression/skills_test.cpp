/*
 * Checks the skill levels, the skills screen and what reading a book does. The screen's tests
 * arrange a life, open the view through SkillsController, step time until it stands and then look
 * up its rows by name. ReadABookOn puts a choice into the shared dialog and has SkillService carry
 * it out. The outcome is spread over the life's skills and stats, the popup queue and the
 * service's own object, which goes away later, so the order of the time steps matters.
 */
#include "engine/scene/world.h"
#include "scripts/character/person.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/progression/skill_service.h"
#include "scripts/progression/skills_data.h"
#include "scripts/progression/skills_view.h"
#include "scripts/sports/records/sportsperson_profession.h"
#include "tests/support/engine_test.h"
#include "tests/support/life.h"
#include "tests/support/screens.h"

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using testing::HasSubstr;

TEST(Skills, StayBetween0And100)
{
    SkillsData skills;
    EXPECT_EQ(skills.Fitness(), 0);
    skills.SetFitness(150);
    EXPECT_EQ(skills.Fitness(), 100);
    skills.SetFitness(-5);
    EXPECT_EQ(skills.Fitness(), 0);
    skills.SetFitness(97);
    // Both ends are cut off rather than refused: 97 + 5 = 102 is kept as 100, and 3 - 5 = -2 as 0.
    skills.IncreaseFitness(5);
    EXPECT_EQ(skills.Fitness(), 100);
    skills.SetFitness(3);
    skills.DecreaseFitness(5);
    EXPECT_EQ(skills.Fitness(), 0);

    skills.Increase(SkillType::DJing, 120);
    EXPECT_EQ(skills.DJing(), 100);
    // Pickpocket is a type without a level of its own: raising it changes nothing and reading it
    // gives 0.
    skills.Increase(SkillType::Pickpocket, 10);
    EXPECT_EQ(skills.Get(SkillType::Pickpocket), 0);
}

TEST(Skills, ARowIsMadeFromItsTitleDescriptionIconValuePlaceBenefitAndType)
{
    const Skill row("Cooking", "Cook well.", "Icons/Skills/icon_skill_chef", 42.5, "Books", "Get cooking jobs.",
                    SkillType::Cooking);
    EXPECT_EQ(row.Title, "Cooking");
    EXPECT_EQ(row.Description, "Cook well.");
    EXPECT_EQ(row.IconPath, "Icons/Skills/icon_skill_chef");
    EXPECT_EQ(row.Value, 42.5);
    EXPECT_EQ(row.WhereCanBeLearned, "Books");
    EXPECT_EQ(row.Benefit, "Get cooking jobs.");
    EXPECT_EQ(row.SkillType, SkillType::Cooking);
    EXPECT_EQ(Skill().SkillType, SkillType::None);
}

TEST(Skills, ASportsOverallSkillIsTheMeanRoundedDown)
{
    SportspersonProfession career;
    // Asking about tennis gives 0 and makes no record; the soccer record is there after its own
    // question, and the loop below relies on it.
    EXPECT_EQ(career.GetOverallSkill(SportspersonSportType::Tennis), 0);
    EXPECT_FALSE(career.SportTennis());
    EXPECT_EQ(career.GetOverallSkill(SportspersonSportType::Soccer), 0);
    ASSERT_TRUE(career.SportSoccer());

    int value = 60;
    for (const auto skill : engine::EnumValues<SportSoccerSkillType>()) {
        career.SportSoccer()->IncreaseSkill(skill, value);
        value -= 5;
    }
    // With nine skills the values run from 60 down to 20, a sum of 360 and a mean of 40. Two more
    // points give 362 / 9 = 40.2, which still reads 40.
    EXPECT_EQ(career.GetOverallSkill(SportspersonSportType::Soccer), 40);
    career.SportSoccer()->IncreaseSkill(SportSoccerSkillType::Teamwork, 2);
    EXPECT_EQ(career.GetOverallSkill(SportspersonSportType::Soccer), 40);
}

TEST(Skills, TheScreenShowsEverySkillAndTellsWhereItIsLearned)
{
    const auto life = GivenLife(30);
    life->CharacterSkillsData()->SetCooking(42.6);
    ASSERT_FALSE(life->UniqueProfessionSportspersonData());

    SkillsController controller;
    controller.SetupControllerAndSpawnView();
    test::StepSeconds(3);
    // Opening the screen gives the life the sportsperson record it lacked a moment ago, so looking
    // at the skills also changes the life.
    ASSERT_TRUE(life->UniqueProfessionSportspersonData());
    for (const char* row :
         {"Programming", "Acting", "Vocal", "DJing", "Guitar", "Drums", "Piano", "Cello", "Saxophone", "Writing",
          "Cooking", "Fitness", "SoccerSkills", "FootballSkills", "BasketballSkills", "BaseballSkills", "HockeySkills"})
        EXPECT_TRUE(engine::Inspector::FindByName(row)) << row;
    // 42.6 is shown as 42%: the fraction is cut off, not rounded.
    EXPECT_TRUE(test::Shows("42%"));

    ASSERT_TRUE(test::Tap("Cooking"));
    test::StepFrames(30);
    EXPECT_TRUE(test::Shows("Cooking Skill"));
    EXPECT_TRUE(test::Shows("Learn: Kitchen Fridge, Books"));
    EXPECT_TRUE(test::Shows("Benefits: Get cooking related jobs."));
}

// A sports row opens that sport's levels at any age: the skills screen is no menu of career actions with an age.
TEST(Skills, ASportsRowOpensItsSportsLevelsEvenForAChild)
{
    GivenLife(12);
    SkillsController().SetupControllerAndSpawnView();
    test::StepSeconds(3);
    ASSERT_TRUE(test::Tap("HockeySkills"));
    test::StepSeconds(1);
    EXPECT_FALSE(test::Shows("Age 18 required"));
    EXPECT_TRUE(test::Shows("Hockey Skills"));
    // The info popup adds "Skill" to the title of its row, as in "Cooking Skill", so this odd text
    // is what it would show for hockey.
    EXPECT_FALSE(test::Shows("Hockey Skills Skill")) << "a sports row shows no info popup";
}

// The share button shares through the main screen's screenshot manager, so without a main screen it shares nothing.
TEST(Skills, WithoutTheMainScreenSharingDoesNothing)
{
    GivenLife(30);
    if (const auto main = MainScreenView::Instance())
        main->Owner().Destroy();
    test::StepFrames(1);
    ASSERT_FALSE(MainScreenView::Instance());
    SkillsController().SetupControllerAndSpawnView();
    test::StepSeconds(3);
    // A picture left by an earlier share would fail the check below, so it is removed first;
    // removing a file that does not exist is no error.
    std::filesystem::remove(ScreenshotManager::Instance().GetFullPath());
    ASSERT_TRUE(test::Tap("Share"));
    test::StepFrames(3);
    EXPECT_FALSE(std::filesystem::exists(ScreenshotManager::Instance().GetFullPath()));
    ASSERT_TRUE(test::Tap("Close"));
}

// The level shows in its colour around the whole ring, so that a skill at 0 is seen red although its arc is empty.
TEST(Skills, EachRowShowsItsLevelInTheColourOfItsBand)
{
    using namespace SharedConstants::Colors;
    const auto life = GivenLife(30);
    SkillsData& skills = *life->CharacterSkillsData();
    // The levels sit at the edges of the bands: 19.99 is still red, 39.9 orange and 40 green. The
    // level is therefore compared unrounded, as rounding would lift 39.9 to 40 and turn it green.
    skills.SetCooking(39.9);
    skills.SetFitness(40);
    skills.SetWriting(19.99);
    skills.SetActing(100);
    const auto name = [](engine::Color color) {
        const auto channel = [](float value) { return static_cast<int>(std::lround(value * 255)); };
        return fmt::format("#{:02x}{:02x}{:02x}", channel(color.r), channel(color.g), channel(color.b));
    };
    SkillsController().SetupControllerAndSpawnView();
    test::StepSeconds(3);
    for (const auto& [row, color] : std::vector<std::pair<const char*, engine::Color>>{{"Cooking", AppColorOrange},
                                                                                       {"Fitness", AppColorGreen},
                                                                                       {"Writing", AppColorRed},
                                                                                       {"Acting", AppColorGreen},
                                                                                       {"Programming", AppColorRed}}) {
        const auto control = engine::Inspector::FindByName(row);
        ASSERT_TRUE(control) << row;
        EXPECT_EQ(control->widget.Find("Level").GetText("trackTint"), name(color)) << row;
        EXPECT_EQ(control->widget.Find("LevelImage").GetText("tint"), name(color)) << row;
    }
}

// Reads a book on the row ticked in a books dialog, as the dialog's hiding has the reading's service do.
SkillService& ReadABookOn(const std::string& row)
{
    // The service takes the choice from the dialog's instance, so one must exist although nobody
    // taps it. The row's text and the flag are set by hand, and ProcessChosenSkill has to lower
    // the flag again.
    if (!ConfirmDialogUI::Instance())
        ConfirmDialogUI::Create(SharedConstants::PopupNamePath::SupportPopupButtons2WithIcon);
    ConfirmDialogUI::Instance()->scrollViewText = row;
    ConfirmDialogUI::Instance()->isScrollViewBeingUsed = true;
    // A second book within a second finds the first one's object still standing and uses it again,
    // as Poetry does after Pickpocket below. The returned reference is good only until that object
    // is removed.
    engine::Object* held = engine::World::FindByTag(SkillService::ObjectName);
    if (!held) {
        held = &engine::Object::Create(SkillService::ObjectName);
        held->SetTag(SkillService::ObjectName);
        held->Add<SkillService>();
    }
    SkillService& service = *held->Get<SkillService>();
    service.ProcessChosenSkill();
    EXPECT_FALSE(ConfirmDialogUI::Instance()->isScrollViewBeingUsed);
    return service;
}

TEST(Skills, ABookTeachesWhatWasChosenAndAlwaysSharpensTheMind)
{
    const auto life = GivenLife(30);
    auto& stats = *life->CharacterStatsData();
    stats.Set(CharacterStatsDataType::Intellect, 50);
    // From 98 a gain of 3 to 6 would reach 101 to 104, so the level stops at 100 whatever is
    // drawn, while the popup still names the drawn gain. Intellect starts at 50 and must gain 5 to
    // 9.
    life->CharacterSkillsData()->SetWriting(98);
    auto& queue = QueuesDispatcher::GetMainPopupQueue();
    queue.clear();

    // The reading's object stands until a second after the result is queued.
    const SkillService& reading = ReadABookOn("Writing");
    ASSERT_TRUE(engine::World::FindByTag("SkillServiceObj"));
    EXPECT_EQ(&reading, engine::World::FindByTag("SkillServiceObj")->Get<SkillService>());
    test::StepFrames(1);
    EXPECT_EQ(life->CharacterSkillsData()->Writing(), 100);
    EXPECT_TRUE(engine::World::FindByTag("SkillServiceObj"));
    test::StepSeconds(1.1f);
    EXPECT_FALSE(engine::World::FindByTag("SkillServiceObj"));
    EXPECT_THAT(stats.Get(CharacterStatsDataType::Intellect), testing::AllOf(testing::Ge(55), testing::Le(59)));
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_THAT(queue.front()->MainText(), testing::MatchesRegex(".*Skill: Writing \\+[3-6]%"));

    // Pickpocket has no level to raise, yet reading about it still sharpens the intellect and
    // reports a gain under the chosen name. The queue is emptied each round so that its one popup
    // belongs to that round.
    for (const char* chosen : {"Pickpocket", "Poetry"}) {
        queue.clear();
        const double intellect = stats.Get(CharacterStatsDataType::Intellect);
        ReadABookOn(chosen);
        test::StepFrames(1);
        EXPECT_GT(stats.Get(CharacterStatsDataType::Intellect), intellect);
        ASSERT_EQ(queue.size(), 1u);
        EXPECT_THAT(queue.front()->MainText(), HasSubstr(std::string("Skill: ") + chosen + " +"));
    }
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
