#include "engine/scene/world.h"
#include "scripts/character/records/fears_and_wants_data.h"
#include "scripts/minigames/debug_console/console_log_overlay.h"
#include "tests/scripts/popups/popup_test.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using WantsAndFearsData::Wants::WantGoalMoney;
using WantsAndFearsData::Wants::WantType;

class DebugConsole : public PopupTest {
protected:
    static Ref<WantsData> Want(WantType type, std::vector<std::string> goals)
    {
        const auto want = New<WantsData>();
        want->SetType(type);
        for (std::string& goal : goals)
            want->WantGoalMonies().push_back(New<WantGoalMoney>(std::move(goal), 1000, 5));
        return want;
    }

    static std::vector<ConsoleLogOverlay*> Open() { return engine::World::FindAll<ConsoleLogOverlay>(); }
};

// A person's record as the overlay writes it: stats cut to whole percentages, the relation's bare name, the money
// goals run together while other wants add nothing, and honesty left as the template has it.
TEST_F(DebugConsole, ShowsTheRecordAsItIsWhenItOpens)
{
    const auto aunt = Named(RelationAged(40, RelationshipType::GreatAunt));
    aunt->CharacterStatsData()->Set(CharacterStatsDataType::Health, 99.9);
    aunt->CharacterStatsData()->Set(CharacterStatsDataType::Looks, 0);
    aunt->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(57.9);
    aunt->CharacterFearsAndWantsData()->Wants() = {Want(WantType::Money, {"Boat", "Villa"}), Want(WantType::Money, {}),
                                                   Want(WantType::Car, {"Van"})};

    ConsoleLogTovrenna().SpawnConsoleLog(aunt, "checked at dinner");
    test::StepFrames();
    ASSERT_EQ(Open().size(), 1u);
    const ConsoleLogOverlay& overlay = *Open().front();
    EXPECT_EQ(overlay.Find("fullNameTxt").Text(), "Ada Moss");
    EXPECT_EQ(overlay.Find("lineDetailValueTxt_01").GetText("text"), "40");
    EXPECT_EQ(overlay.Find("lineDetailValueTxt_02").GetText("text"), "Female");
    EXPECT_EQ(overlay.Find("lineDetailValueTxt_03").GetText("text"), "GreatAunt");
    EXPECT_EQ(overlay.Find("lineDetailValueTxt_04").Text(), "checked at dinner");
    EXPECT_EQ(overlay.Find("lineDetailValueTxt_05").GetText("text"), "BoatVilla");
    EXPECT_EQ(overlay.Find("_healthValue").GetText("text"), "99%");
    EXPECT_EQ(overlay.Find("_looksValue").GetText("text"), "0%");
    EXPECT_EQ(overlay.Find("_relationshipWithMainCharacterValue").GetText("text"), "57%");
    EXPECT_EQ(overlay.Find("_honestyValue").GetText("text"), "n/a");

    aunt->CharacterStatsData()->Set(CharacterStatsDataType::Health, 10);
    test::StepFrames();
    EXPECT_EQ(overlay.Find("_healthValue").GetText("text"), "99%");
}

// A baby shows its packaged icon, with the folder put in front where it lacks it; a later baby without an icon keeps
// the picture that the last opening showed. Each opening is its own copy and closes alone.
TEST_F(DebugConsole, BabiesShowTheirIconAndCopiesCloseApart)
{
    const auto baby = RelationAged(3, RelationshipType::Brother);
    baby->CharacterVisualAvatarData()->SetBabyAvatarIconPath("BabyAvatarIcons/avaImg_male_dark");
    ConsoleLogTovrenna().SpawnConsoleLog(baby, "");
    const auto other = RelationAged(2, RelationshipType::Sister);
    other->CharacterVisualAvatarData()->SetBabyAvatarIconPath("");
    ConsoleLogTovrenna().SpawnConsoleLog(other, "");
    test::StepFrames();
    const auto overlays = Open();
    ASSERT_EQ(overlays.size(), 2u);
    for (const ConsoleLogOverlay* overlay : overlays)
        EXPECT_EQ(overlay->Find("avatarImg").GetText("icon"), "Icons/BabyAvatarIcons/avaImg_male_dark");

    overlays.front()->CloseBtnClicked();
    test::StepFrames();
    ASSERT_EQ(Open().size(), 1u);
    Open().front()->CloseBtnClicked();

    baby->CharacterVisualAvatarData()->SetBabyAvatarIconPath("Icons/BabyAvatarIcons/avaImg_male_white");
    ConsoleLogTovrenna().SpawnConsoleLog(baby, "");
    test::StepFrames();
    ASSERT_EQ(Open().size(), 1u);
    EXPECT_EQ(Open().front()->Find("avatarImg").GetText("icon"), "Icons/BabyAvatarIcons/avaImg_male_white");
}

// Without a person, or without a part it shows, nothing opens.
TEST_F(DebugConsole, OpensNothingForAMissingPersonOrPart)
{
    ConsoleLogTovrenna().SpawnConsoleLog(nullptr, "nobody");
    const auto stranger = PersonAged(30);
    stranger->SetCharacterFearsAndWantsData(nullptr);
    ConsoleLogTovrenna().SpawnConsoleLog(stranger, "half a person");
    test::StepFrames();
    EXPECT_TRUE(Open().empty());
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
