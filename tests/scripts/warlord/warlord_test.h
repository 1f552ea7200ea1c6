#pragma once

#include "engine/scene/world.h"
#include "scripts/character/records/character_finances.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "tests/support/life.h"
#include "tests/support/screens.h"
#include "tools/pilot/arranged_company.h"

namespace TOVRENNA_FILES::Scripts {

// A warlord of 30 with money of their own, on the main screen, and a company to arrange.
class WarlordTest : public testing::Test {
protected:
    void SetUp() override
    {
        player = GivenLife(30);
        player->CharacterFinancesData()->SetBankBalance(2'000'000);
    }

    static void Wait(float seconds = 0.75f)
    {
        for (float passed = 0; passed < seconds; passed += 0.25f)
            engine::World::Step(0.25f);
    }

    // Taps a control by its name or its text, once it has faded in, and lets what follows settle.
    static bool Press(std::string_view text)
    {
        Wait(0.5f);
        const bool tapped = test::Tap(text) || test::TapText(text);
        Wait();
        return tapped;
    }

    // Every line of the story, nested ones included, in the order written.
    std::vector<std::string> Story() const
    {
        std::vector<std::string> lines;
        const auto walk = [&](const auto& self, const std::vector<Ref<StorylineLogsData>>& logs) -> void {
            for (const auto& line : logs) {
                lines.push_back(line->Text());
                self(self, line->Logs());
            }
        };
        walk(walk, player->CharacterStorylineLogsData());
        return lines;
    }

    int64_t OwnMoney() const { return player->CharacterFinancesData()->BankBalance(); }

    Ref<MainCharacter> player;
};

} // namespace TOVRENNA_FILES::Scripts
