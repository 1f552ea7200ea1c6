#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "scripts/character/inventory/character_inventory_controller.h"
#include "scripts/character/inventory/character_inventory_view.h"
#include "scripts/character/records/character_finances.h"
#include "scripts/character/wants/wants_and_fears_list.h"
#include "tests/support/life.h"
#include "tests/support/screens.h"

#include <gmock/gmock.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

// The header tells who and where the player is, with no picture of them, and writes the balance as the symbol and the
// grouped whole amount: white at nothing, red in debt, green in credit.
TEST(CharacterScreen, TheHeaderWritesTheBalanceInTheColourOfItsSign)
{
    struct Case {
        int64_t balance;
        const char* text;
        const char* color;
    };
    const Case cases[] = {{0, "$0", "#ffffff"},
                          {-1, "$-1", "#941100"},
                          {1, "$1", "#00e000"},
                          {-2'500'000, "$-2,500,000", "#941100"},
                          {1'234'567, "$1,234,567", "#00e000"}};
    for (const Case& given : cases) {
        const auto life = GivenLife(30);
        life->CharacterFinancesData()->SetBankBalance(given.balance);
        CharacterInventoryController().SetupControllerAndSpawnView();
        test::StepFrames(2);
        const auto* screen = engine::World::Find<CharacterInventoryView>();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->Find("BankAccount").Text(), given.text);
        EXPECT_EQ(screen->Find("BankAccount").GetText("color"), given.color) << given.balance;
        EXPECT_EQ(screen->Find("Name").Text(), life->FirstName() + " " + life->LastName());
        EXPECT_FALSE(screen->Root().Has("Portrait"));
        screen->Owner().Destroy();
        test::StepFrames();
    }
}

// The list of wants and fears is an empty frame; a cell, were there one, would only be told to the log.
TEST(WantsAndFears, ACellTapIsOnlyLogged)
{
    GivenLife(30);
    CharacterInventoryController().ExecuteInteraction(InteractionType::CharacterAndInventory_WantsAndFears);
    test::StepFrames(2);
    const auto* list = engine::World::Find<WantsAndFearsListView>();
    ASSERT_TRUE(list);
    EXPECT_FALSE(test::Shows("Nothing is on your mind right now."));

    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    list->CellClicked(3, WantsAndFearsListView::SectionType::Unassigned);
    list->CellClicked(0, WantsAndFearsListView::SectionType::Assigned);
    engine::SetLogSink([](std::string_view) {});
    EXPECT_EQ(lines, (std::vector<std::string>{"Index clicked: 3", "Section Type clicked: Unassigned",
                                               "Index clicked: 0", "Section Type clicked: Assigned"}));
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
