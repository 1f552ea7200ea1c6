// Putting right what a damaged save leaves in the player's accounts and fame.
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/fame/social/social_media_manager.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace TOVRENNA_FILES::Scripts {

namespace {

// More than every person on earth on every platform: only damage gives such a count.
constexpr int64_t MaxAudience = 1'000'000'000'000;

// Both the giving and the recognising of keys use this one form, so a key given to an account
// without one is found again by PlatformOfKey. Changing the form here would leave the saved keys
// unrecognised.
std::string KeyOf(SocialMediaType platform)
{
    return engine::ToLower(engine::NameOf(platform));
}

// The platform whose name the key begins with, as every key that the game gives does.
std::optional<SocialMediaType> PlatformOfKey(std::string_view uid)
{
    // The match is on the beginning only, so a key with a suffix, such as the one MendAccount adds
    // to a repeated key, still tells its platform.
    for (const SocialMediaType platform : engine::EnumValues<SocialMediaType>())
        if (uid.starts_with(KeyOf(platform)))
            return platform;
    return std::nullopt;
}

// The getter and setter come in as member pointers, so that followers, likes and views share one
// rule. A count of -5 becomes 0, while one of exactly MaxAudience stays.
void MendCount(SocialMediaPlatform& account, int64_t (SocialMediaPlatform::*read)() const,
               void (SocialMediaPlatform::*write)(int64_t), std::string_view what)
{
    const int64_t count = (account.*read)();
    if (count >= 0 && count <= MaxAudience)
        return;
    engine::Log("The " + account.UID() + " account had " + std::to_string(count) + " " + std::string(what) +
                "; it has 0");
    (account.*write)(0);
}

// The order matters: an empty key is filled first, then the key decides the platform, and only
// then is it compared with the keys of the accounts before it. Two keyless accounts of one
// platform thus get the same key for a moment, and the second is told apart by the repeat check.
void MendAccount(SocialMediaPlatform& account, std::set<std::string>& keys)
{
    if (account.UID().empty()) {
        engine::Log("An account of " + std::string(engine::NameOf(account.PlatformType())) + " had no key");
        account.SetUID(KeyOf(account.PlatformType()));
    }
    if (const auto platform = PlatformOfKey(account.UID()); platform && *platform != account.PlatformType()) {
        engine::Log("The " + account.UID() + " account was of " + std::string(engine::NameOf(account.PlatformType())) +
                    "; it is of " + std::string(engine::NameOf(*platform)));
        account.SetPlatformType(*platform);
    }
    if (!keys.insert(account.UID()).second) {
        // The id is added at the end, because the beginning of the key must go on naming the
        // platform.
        const std::string key = account.UID() + "-" + engine::NewGuid();
        engine::Log("Two accounts had the key " + account.UID() + "; one now has " + key);
        account.SetUID(key);
        keys.insert(key);
    }
    MendCount(account, &SocialMediaPlatform::FollowersCount, &SocialMediaPlatform::SetFollowersCount<>, "followers");
    MendCount(account, &SocialMediaPlatform::LikesCount, &SocialMediaPlatform::SetLikesCount<>, "likes");
    MendCount(account, &SocialMediaPlatform::ViewsCount, &SocialMediaPlatform::SetViewsCount<>, "views");
    // A feed may hold thousands of posts, so each is looked at once.
    auto& posts = account.Posts();
    // The feed may have become shorter since the last look, so the mark is held to its size. With
    // a mark of 3 and five posts, only the last two are looked at.
    const size_t mended = std::min(account.MendedPosts(), posts.size());
    const auto kept = std::remove_if(posts.begin() + static_cast<ptrdiff_t>(mended), posts.end(),
                                     [](const Ref<SMPost>& post) { return !post || engine::IsBlank(post->Text()); });
    if (kept != posts.end())
        engine::Log("The " + account.UID() + " account had " + std::to_string(posts.end() - kept) + " empty posts");
    // The empty posts must be gone before the loop below, which reads each post without a null
    // test.
    posts.erase(kept, posts.end());
    const std::string_view platform = engine::NameOf(account.PlatformType());
    for (size_t post = mended; post < posts.size(); ++post)
        if (posts[post]->Platform() != platform)
            posts[post]->SetPlatform(std::string(platform));
    account.SetMendedPosts(posts.size());
}

} // namespace

void SocialMediaManager::MendDamagedRecords()
{
    const auto player = CharacterService::GET_MainCharacterData();
    if (!player)
        return;
    if (const auto data = player->CharacterSocialMediaData()) {
        auto& accounts = data->SocialMediaPlatforms();
        // Missing accounts go first, because MendAccount is handed each one by reference.
        if (const size_t erased = std::erase(accounts, nullptr); erased > 0)
            engine::Log(std::to_string(erased) + " accounts were missing");
        std::set<std::string> keys;
        for (const Ref<SocialMediaPlatform>& account : accounts)
            MendAccount(*account, keys);
    }
    if (const auto fame = player->CharacterFameData()) {
        const float popularity = fame->Popularity();
        // A popularity that is not a number compares false with both bounds, so only the first
        // test catches it.
        if (!std::isfinite(popularity) || popularity < 0 || popularity > 100) {
            engine::Log("The popularity was " + std::to_string(popularity) + "; it is 0");
            fame->SetPopularity(0);
        }
    }
}

} // namespace TOVRENNA_FILES::Scripts
