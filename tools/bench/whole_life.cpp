/*
 * Adds a coffee company, an acting career and fame to the warlord's life, then checks the result
 * and saves it. The additions go into shared records, namely the current character's and the
 * social media manager's, so BeginWarlordLife has to run first to make that life current. It also
 * saves the life, but before these additions exist, which is why a second save follows at the end.
 */
#include "tools/bench/whole_life.h"

#include "scripts/acting/career/actor_system.h"
#include "scripts/character/character_service.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/fame/records/social_media_data.h"
#include "scripts/fame/social/social_media_manager.h"
#include "scripts/popups/queues_dispatcher.h"
#include "tools/bench/warlord_life.h"
#include "tools/pilot/arranged_business.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace TOVRENNA_FILES::Scripts {
namespace {

void OpenCoffeeCompany()
{
    const auto business = ArrangeBusiness("Bean There", BusinessType::CoffeeShop, 5'000'000);
    // BeginWholeLife insists on two offices, so this one has to come on top of one that the new
    // business already has.
    ArrangeOffice(*business);
    ArrangeSellingProduct(*business);
    constexpr std::array staff{"Ada", "Bram", "Cleo", "Dario", "Esme", "Femi"};
    for (const char* name : staff)
        ArrangeEmployee(*business, name, 30'000);
}

// The accounts go into the social media manager's record, while the fame itself is kept on the
// life.
void BecomeFamous(MainCharacter& life)
{
    constexpr std::array<std::string_view, 4> captions{
        "Backstage before the season finale, with coffee from my own shop.",
        "Fifty years of the brigade today. Thank you to everyone who served.",
        "Our second branch is open: come by, the first cup is on me.",
        "Rehearsing the big scene. It took nine takes and one broken chair.",
    };
    for (const SocialMediaType platform :
         {SocialMediaType::Instagram, SocialMediaType::Facebook, SocialMediaType::TwitterX, SocialMediaType::TikTok,
          SocialMediaType::YouTube}) {
        const auto account = New<SocialMediaPlatform>(platform, std::string(engine::NameOf(platform)), "", "");
        account->Activate();
        account->SetFollowersCount(2'000'000);
        // The captions repeat every four posts: post 5 takes captions[1] and the number 40,005, so
        // posts with the same caption still differ.
        for (int post = 0; post < 1'000; ++post)
            account->Posts().push_back(New<SMPost>(std::string(captions[post % captions.size()]), "Photo",
                                                   std::string(engine::NameOf(platform)), 40'000 + post, 1'200, "+"));
        SocialMediaManager::Record().SocialMediaPlatforms().push_back(account);
    }
    // Puts a fresh fame record in place before its values are set, replacing whatever the life
    // held.
    life.SetCharacterFameData(New<CharacterFame>());
    life.CharacterFameData()->SetIsFamous(true);
    life.CharacterFameData()->SetPopularity(70);
}

} // namespace

// Finished films and the running show are kept apart: the sixty go to the completed projects, and
// the show becomes the current one.
void ActInAShow()
{
    // A reference, so the changes land in the career itself and not in a copy.
    ActorProfession& actor = ActorSystem().Career();
    for (int index = 0; index < 60; ++index)
        actor.AddToCompletedActingProjects(New<ActingProject>(
            "Project " + std::to_string(index), "Role", "A story.", 40, GenderType::Female, ActorRoleType::Supporting,
            "A part.", ProductionGenreType::Drama, 2'000'000, 90'000, 50, 70, ActorProductionPlatformType::Movie,
            "Icons/UniqueProfession/Actor/Castings/poster_drama_1"));
    const auto show =
        New<ActingProject>("The Harbor", "Lead", "A story.", 40, GenderType::Female, ActorRoleType::Lead, "A part.",
                           ProductionGenreType::Drama, 5'000'000, 30'000, 80, 80, ActorProductionPlatformType::TV,
                           "Icons/UniqueProfession/Actor/Castings/poster_drama_2");
    show->SetEpisodesCount(12);
    actor.SetCurrentActingProject(show);
    actor.SetIsActive(true);
}

Ref<MainCharacter> BeginWholeLife()
{
    // The returned company is not needed here; the life that owns it is taken from the service.
    BeginWarlordLife();
    const auto life = CharacterService::GET_MainCharacterData();
    OpenCoffeeCompany();
    ActInAShow();
    BecomeFamous(*life);
    QueuesDispatcher::ClearMainPopupQueue();
    // Stops before the save if a part is missing or doubled, so that no benchmark measures a
    // smaller or larger life than it claims. The counts must match exactly: a second business or a
    // sixth account fails as well.
    const auto companies = BusinessDataService().PlayerBusinesses();
    if (companies.size() != 1 || companies.front()->Offices().size() != 2 ||
        SocialMediaManager::Record().SocialMediaPlatforms().size() != 5 || !life->UniqueProfessionWarlordData())
        throw std::runtime_error("the whole life is not whole");
    CharacterService().SaveMainCharacterDataToFileFirstTime();
    return life;
}

} // namespace TOVRENNA_FILES::Scripts
