/*
 * Opens each list screen through its controller with nothing to list and compares all the visible
 * text with the captions of its frame. A table row holds a name for failure messages, a function
 * that opens the screen and the texts expected. The loop calls GivenLife before each opener, so
 * whatever a row needs to empty must be emptied inside its opener.
 */
#include "engine/ui/inspector.h"
#include "scripts/business/screens/business_shop_list.h"
#include "scripts/fame/celebrity/fame_celebs_list.h"
#include "scripts/fame/screens/social_media_posts_feed.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/main_screen/death/continue_life_as_character_list.h"
#include "scripts/property/shop/shop_list.h"
#include "scripts/relationships/relationships_view.h"
#include "scripts/sports/ui/sportsperson_leagues_views.h"
#include "tests/support/life.h"
#include "tests/support/screens.h"

#include <functional>
#include <tuple>

namespace TOVRENNA_FILES::Scripts {
namespace {

// A list with nothing in it shows its frame alone: its rows go and no line says that it is empty.
TEST(EmptyLists, ShowTheirFrameAndNoWordOfBeingEmpty)
{
    using Texts = std::vector<std::string>;
    const std::tuple<const char*, std::function<void()>, Texts> lists[] = {
        {"people",
         [] {
             // Clearing happens here and not before the table, because the loop's GivenLife(30)
             // runs just ahead of this function and sets up the life whose list is to be empty.
             CharacterService::GET_MainCharacterData()->RelationshipsList().clear();
             RelationshipsController(RelationshipsViewType::Relationships).SetupControllerAndSpawnView();
         },
         {"Relationships", "People", "Pets"}},
        {"heirs",
         [] { ContinueLifeAsCharacterListController().SetupControllerAndSpawnView(); },
         {"Continue Life", "Choose who carries on the family story"}},
        {"celebrities",
         [] { FameCelebsListController().SetupControllerAndSpawnView(); },
         {"Personnel", "Recruitment", "Group Healing", "Group Morale Boost", "Group Training"}},
        {"posts", [] { SocialMediaPostsFeedListController("nobody").SetupControllerAndSpawnView(); }, {"Feed"}},
        {"league table",
         [] {
             SportspersonLeaguesDetailsListController("Golf Championship", SportspersonSportType::Golf,
                                                      SportspersonSportLeagueType::GolfChampionship)
                 .SetupControllerAndSpawnView();
         },
         {"Golf Championship"}},
        {"shop",
         [] { ShopListController(ShopType::Salon).SetupControllerAndSpawnView(); },
         {"Shop", "Bank Account", "$0"}},
        {"business shop",
         [] { BusinessShopListController(InteractionType::None).SetupControllerAndSpawnView(); },
         {"Shop"}},
    };
    for (const auto& [name, open, frame] : lists) {
        SCOPED_TRACE(name);
        GivenLife(30);
        open();
        test::StepSeconds(0.5f);
        Texts shown;
        for (const auto& text : engine::Inspector::Texts())
            if (!text.text.empty())
                shown.push_back(text.text);
        // The vectors are compared whole and in order, so an extra line, a missing caption or a
        // changed sequence each fails. Texts that are empty strings were skipped above and do not
        // count as shown.
        EXPECT_EQ(shown, frame);
    }
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
