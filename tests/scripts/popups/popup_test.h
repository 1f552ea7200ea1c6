/*
 * Sets up a fresh main scene and a saved player for popup tests, and gives them helpers to name
 * people, tap a control, reach the main popup queue and check that no control is left.
 */
#pragma once

#include "engine/scene/world.h"
#include "scripts/popups/queues_dispatcher.h"
#include "tests/support/people.h"
#include "tests/support/screens.h"

namespace TOVRENNA_FILES::Scripts {

// A saved life of 25 with middling stats, on an empty main scene.
class PopupTest : public testing::Test {
protected:
    void SetUp() override
    {
        engine::World::RegisterScene("View_MainOfPopupTests", [] {});
        engine::World::LoadScene("View_MainOfPopupTests");
        test::StepFrames();
        player = PlayerAged(25);
        // Even fifties let a test read any change straight off the result.
        for (const auto stat : engine::EnumValues<CharacterStatsDataType>())
            player->CharacterStatsData()->Set(stat, 50);
        // Saved after the stats are set, so the saved life starts from the fifties too.
        CharacterService().SaveMainCharacterDataToFileFirstTime();
    }

    static Ref<TovrennaCharacter> Named(Ref<TovrennaCharacter> person, std::string firstName = "Ada")
    {
        person->CharacterPersonalData()->SetFirstName(std::move(firstName));
        person->CharacterPersonalData()->SetLastName("Moss");
        return person;
    }

    // Taps once the popup has faded in, and lets it close.
    static bool Press(std::string_view name)
    {
        test::StepSeconds(0.4f);
        // Kept before the frames run, since the tap may take the control away.
        const bool tapped = test::Tap(name);
        test::StepFrames(2);
        return tapped;
    }

    static auto& Queue() { return QueuesDispatcher::GetMainPopupQueue(); }
    static bool IsScreenClear() { return engine::Inspector::Controls().empty(); }

    Ref<MainCharacter> player;
};

} // namespace TOVRENNA_FILES::Scripts
