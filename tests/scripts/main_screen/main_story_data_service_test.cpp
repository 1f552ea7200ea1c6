/*
 * Adds three story lines to a fresh life, then restarts and reloads the life from its file to
 * check which lines were kept, how they are grouped and what age each carries.
 */
#include "scripts/main_screen/story/main_story_data_service.h"

#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "tests/support/engine_test.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

TEST(StoryLog, LinesHangUnderOneEntryAndAreSavedOnlyWhenAsked)
{
    MainStoryDataService story;
    const auto person = CharacterService::GET_MainCharacterData()->CharacterPersonalData();
    person->SetFirstName("Ana");
    person->SetAge(7);
    CharacterService().SaveMainCharacterDataToFileFirstTime();

    std::vector<std::string> shown;
    MainStoryDataService::OnLineAdded.Subscribe(engine::WholeRun(),
                                                [&](const auto& line) { shown.push_back(line->Text()); });
    // This line asks for no save of its own, yet it is in the file after the restart because the
    // next call's save writes it too.
    story.AddTextToStoryWhenSwitchLife(3, "I fell.", "clear", false);
    story.AddTextToStoryline("I got up.", "clear", true);
    // The requested save must run before the third line is added, or that line could be saved with
    // it.
    test::StepFrames(CharacterService::FramesBeforeSave);
    story.AddTextToStoryline("I forgot.", "clear", false);
    EXPECT_THAT(shown, testing::ElementsAre("I fell.", "I got up.", "I forgot."));

    test::Restart();
    ASSERT_TRUE(CharacterService().LoadMainCharacterDataFromFile(true));
    const auto& log = CharacterService::GET_MainCharacterData()->CharacterStorylineLogsData();
    ASSERT_EQ(log.size(), 1u);
    ASSERT_EQ(log[0]->Logs().size(), 2u);
    // The first line keeps the 3 passed with it, while the second takes the person's age, 7.
    EXPECT_EQ(log[0]->Logs()[0]->Age(), 3);
    EXPECT_EQ(log[0]->Logs()[1]->Age(), 7);
}

} // namespace

} // namespace TOVRENNA_FILES::Scripts
