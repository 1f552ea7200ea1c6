/*
 * Reads the sources and screens of fame as plain text and fails when a quoted text that a player
 * could read holds the name of a real platform. FameSources gathers the files, Quoted cuts the
 * texts out of a line, IsKey sets paths and ids aside, and WithoutPlaceholders drops names that
 * are filled in later. What is left is compared in lower case with RealNames. A second test asks
 * the same of ShownName, and that no two platforms share a shown name.
 */
#include "engine/core/named_enum.h"
#include "engine/core/text.h"
#include "engine/storage/resources.h"
#include "scripts/fame/records/social_media_data.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace TOVRENNA_FILES::Scripts {
namespace {

namespace fs = std::filesystem;

// The names of real platforms and their verbs, in lower case.
constexpr const char* RealNames[] = {"facebook",  "instagram", "youtube",  "you tube", "twitter",
                                     "tweet",     "tiktok",    "tik tok",  "twitch",   "onlyfans",
                                     "only fans", "snapchat",  "whatsapp", "reddit"};

// The code and screens of fame and social media, from the checkout the packaged resources link to.
std::vector<fs::path> FameSources()
{
    // The link has to be resolved before the parent is taken; otherwise the parent would be the
    // folder that holds the link, not the checkout.
    const fs::path root = fs::canonical(engine::Resources::Folder()).parent_path();
    std::vector<fs::path> files;
    const auto addTree = [&](const fs::path& folder) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    };
    addTree("scripts/fame");
    addTree("scripts/minigames/video_channel");
    addTree("resources/Prefabs/UI/UISocialMediaPopupsPrefabs");
    for (const auto& entry : fs::directory_iterator(root / "scripts/content")) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("social_media_texts") || name.starts_with("fame_texts") ||
            name.starts_with("interaction_data_texts"))
            files.push_back(entry.path());
    }
    // A file of this list that is moved or renamed fails the test when it cannot be opened, so the
    // list has to follow such a change.
    for (const char* file :
         {"scripts/interactions/catalogue/fame_entries.h", "scripts/interactions/menus/fame_menus.cpp",
          "scripts/interactions/catalogue/option_tables.cpp", "scripts/popups/choice/option_list_texts.cpp",
          "scripts/details_actions/details/subjects/social_media_details.cpp",
          "scripts/popups/input/main_one_input_popup.cpp", "resources/Prefabs/UI/UIViewPrefabs/SocialMediaListView.qml",
          "resources/Prefabs/UI/UIMiniGamesPrefabs/VideoChannelMiniGame.qml"})
        files.push_back(root / file);
    return files;
}

// The quoted texts of a source line, outside a comment.
std::vector<std::string> Quoted(const std::string& line)
{
    std::vector<std::string> texts;
    std::string current;
    bool isInside = false;
    for (size_t at = 0; at < line.size(); ++at) {
        const char c = line[at];
        // Slashes start a comment only outside quotes, so a text that holds a web address is read
        // to its end.
        if (!isInside && c == '/' && at + 1 < line.size() && line[at + 1] == '/')
            break;
        // The character after a backslash is taken as it stands, so an escaped quote does not end
        // the text.
        if (isInside && c == '\\' && at + 1 < line.size()) {
            current += line[++at];
        } else if (c == '"') {
            if (isInside)
                texts.push_back(std::move(current));
            // Clearing also brings the moved-from string back to a known empty state before the
            // next text.
            current.clear();
            isInside = !isInside;
        } else if (isInside) {
            current += c;
        }
    }
    return texts;
}

// Paths, keys and account ids are one word with a separator or in lower case; a player reads everything else.
bool IsKey(const std::string& text)
{
    // A space settles it first: "tik tok" is read by a player, "tiktok" is a key, and "TikTok" is
    // read because of its capitals. An empty text counts as a key.
    if (text.find(' ') != std::string::npos)
        return false;
    return text.find_first_of("_/.") != std::string::npos || engine::ToLower(text) == text;
}

// Without placeholders such as "$_YOUTUBER", which name a creator and never reach the screen as they stand.
std::string WithoutPlaceholders(std::string text)
{
    // The search goes on from the same place, since the erased part has closed up: "$_YOUTUBER's
    // video" becomes "'s video".
    for (size_t at = text.find("$_"); at != std::string::npos; at = text.find("$_", at)) {
        size_t end = at + 2;
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
            ++end;
        text.erase(at, end - at);
    }
    return text;
}

TEST(PlatformNames, NoShownTextOfFameNamesARealPlatform)
{
    const std::vector<fs::path> files = FameSources();
    // Guards against a pass that looked at too little; the count of texts at the end does the same
    // for Quoted and IsKey.
    ASSERT_GT(files.size(), 40u);
    int texts = 0;
    for (const fs::path& file : files) {
        // The growth table is keyed on the saved platform names.
        if (file.filename() == "social_media_formulas.cpp")
            continue;
        std::ifstream in(file);
        ASSERT_TRUE(in) << file;
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            if (line.starts_with("#include"))
                continue;
            for (const std::string& quoted : Quoted(line)) {
                if (IsKey(quoted))
                    continue;
                ++texts;
                const std::string text = engine::ToLower(WithoutPlaceholders(quoted));
                for (const char* name : RealNames)
                    EXPECT_EQ(text.find(name), std::string::npos) << file.filename() << ":" << number << ": " << quoted;
            }
        }
    }
    EXPECT_GT(texts, 10000);
}

TEST(PlatformNames, EachPlatformIsShownByANameOfItsOwn)
{
    std::set<std::string> shown;
    for (const SocialMediaType platform : engine::EnumValues<SocialMediaType>()) {
        const std::string name = ShownName(platform);
        EXPECT_FALSE(name.empty());
        for (const char* real : RealNames)
            EXPECT_EQ(engine::ToLower(name).find(real), std::string::npos) << name;
        shown.insert(name);
    }
    // The set drops duplicates, so two platforms with the same shown name would make it smaller
    // than the enum.
    EXPECT_EQ(shown.size(), engine::EnumValues<SocialMediaType>().size());
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
