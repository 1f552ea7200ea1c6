// Plays the real game through its real screens, from a script or at random.
#include "app/game.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/window.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/property/house/house_data_service.h"
#include "tools/pilot/random_player.h"
#include "tools/pilot/script_player.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <fstream>
#include <iostream>
#include <limits>
#include <regex>
#include <set>
#include <sys/resource.h>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#endif

namespace pilot {
namespace {

// Goes to standard error after a refused command line and to standard output for --help.
// ParseOptions does not read this text, so an option added there has to be written in here by
// hand.
constexpr const char* Usage = R"(usage: tovrenna-pilot --data-dir DIR --seed N [--size WxH] [--log] [--draw] SCRIPT
       tovrenna-pilot --data-dir DIR --seed N [--size WxH] [--log] [--draw] [--wants WHAT]...
                      (--lives N [--memory-every N] | --until-age A)
SCRIPT may be - for standard input. --log prints the game's log and every tap.
--wants gives every life at random that plan besides its own: "drive", "happenings", "shop", "military company",
or the career of "music", "acting" or "sport".
--draw draws the window after every pause between taps, as a display does; without it only expect-frames draws.
--memory-every N prints the memory held after every N lives.
It plays without a display unless QT_QPA_PLATFORM names one, as in: xvfb-run -a env QT_QPA_PLATFORM=xcb tovrenna-pilot
)";

// The optionals tell an option left out from one given as 0: --lives 0 still says what to play,
// and ends at once. An empty script means that none was named, and a memoryEvery of 0 means that
// nothing is measured on the way.
struct Options {
    std::string dataFolder;
    std::string script;
    uint64_t seed = 1;
    engine::WindowOptions window{.title = "Tovrenna pilot"};
    std::optional<int> lives;
    std::optional<int> untilAge;
    std::vector<std::string> wants;
    int memoryEvery = 0;
    bool log = false;
    bool draw = false;
    bool help = false;
};

// Throws on anything that it cannot read, saying which word it refused and why.
Options ParseOptions(const std::vector<std::string>& words)
{
    // Each refusal is thrown as std::invalid_argument, the one type that main catches to print the
    // usage and exit with 2.
    const auto refuse = [](std::string_view why) { throw std::invalid_argument(std::string(why)); };
    size_t at = 0;
    // Moves the index that the loop below shares, so that the loop steps over the value too. With
    // "--seed 7 a.txt" the loop stands at 0, this moves it to 1 and returns "7", and the loop goes
    // on at 2 with the script. The next word is taken whatever it looks like, even if it starts
    // with dashes.
    const auto valueOf = [&](std::string_view option) -> const std::string& {
        if (++at == words.size())
            refuse(fmt::format("{} needs a value after it", option));
        return words[at];
    };
    const auto numberOf = [&](std::string_view option) {
        const std::string& word = valueOf(option);
        const std::optional<int64_t> number = engine::ParseInteger(word);
        // The upper bound keeps the cast below from losing anything: 2147483647 passes and
        // 2147483648 is refused. 0 passes too.
        if (!number || *number < 0 || *number > std::numeric_limits<int>::max())
            refuse(fmt::format("{} takes a whole number, not \"{}\"", option, word));
        return static_cast<int>(*number);
    };
    Options options;
    for (; at < words.size(); ++at) {
        const std::string& word = words[at];
        if (word == "--help" || word == "-h") {
            options.help = true;
            // Leaves before the checks at the end, so --help needs neither a folder nor anything
            // to play. A word refused before it still throws first.
            return options;
        }
        if (word == "--data-dir") {
            options.dataFolder = valueOf(word);
        } else if (word == "--seed") {
            const std::string& seed = valueOf(word);
            const std::optional<int64_t> number = engine::ParseInteger(seed);
            // The seed is read as a signed number of 64 bits, so it may go far beyond what
            // numberOf takes, but the upper half of uint64_t cannot be given.
            if (!number || *number < 0)
                refuse(fmt::format("--seed takes a whole number, not \"{}\"", seed));
            options.seed = static_cast<uint64_t>(*number);
        } else if (word == "--size") {
            const std::string& size = valueOf(word);
            const auto sides = engine::Split(size, "x");
            // "360x640" splits into two sides. "360" gives one and "1x2x3" three, and then no
            // number is read at all, so both end in the same refusal as a side that is not a
            // number or lies outside 1 to 16384.
            const auto side = [&](size_t index) {
                const std::optional<int64_t> number =
                    sides.size() == 2 ? engine::ParseInteger(sides[index]) : std::nullopt;
                if (!number || *number < 1 || *number > 16384)
                    refuse(fmt::format("--size takes a width and a height such as 360x640, not \"{}\"", size));
                return static_cast<int>(*number);
            };
            options.window.width = side(0);
            options.window.height = side(1);
        } else if (word == "--lives") {
            options.lives = numberOf(word);
        } else if (word == "--until-age") {
            options.untilAge = numberOf(word);
        } else if (word == "--wants") {
            const std::string& plan = valueOf(word);
            // Checked here because RandomPlayer::Want throws on an unknown plan too, but is called
            // from PlayAtRandom, outside the try block in main, where nothing would catch it.
            if (!RandomPlayer::IsPlan(plan))
                refuse(fmt::format("--wants knows no plan \"{}\"; it takes one of \"{}\"", plan,
                                   fmt::join(RandomPlayer::Plans(), "\", \"")));
            // The option may be repeated, and the plans add up. Careers exclude one another,
            // though: DrawPlans looks for music first, then acting, then sport, so "sport" with
            // "music" gives a life of music.
            options.wants.push_back(plan);
        } else if (word == "--memory-every") {
            options.memoryEvery = numberOf(word);
        } else if (word == "--log") {
            options.log = true;
        } else if (word == "--draw") {
            options.draw = true;
        } else if (word.starts_with("--")) {
            // Only two dashes make an option. A lone "-" falls through to the script, where
            // PlayScript takes it for standard input.
            refuse(fmt::format("there is no option {}", word));
        } else if (!options.script.empty()) {
            refuse(fmt::format("\"{}\" is a second script after \"{}\"; a run plays one", word, options.script));
        } else {
            options.script = word;
        }
    }
    if (options.dataFolder.empty())
        refuse("--data-dir names no folder");
    // Each term is a bool that counts as 0 or 1, and the double negation asks whether a value is
    // there, not whether it is zero. "--lives 3 --until-age 40" gives 0 + 1 + 1 = 2 and is
    // refused. PlayAtRandom relies on exactly one being left.
    const int ways = !options.script.empty() + !!options.lives + !!options.untilAge;
    if (ways == 0)
        refuse("nothing to play: give a script, --lives or --until-age");
    if (ways > 1)
        refuse("a script, --lives and --until-age each say what to play; give one of them");

    const char* platform = std::getenv("QT_QPA_PLATFORM");
    // With the variable unset there is no window on a display. "offscreen" with settings after it
    // counts as offscreen as well, while "xcb" opens a real window.
    options.window.offscreen = !platform || std::string_view(platform).starts_with("offscreen");
    // The pilot steps the frames: a thumb on the stick steers in the step it moved in, however busy the machine is.
    options.window.movesAtOnce = true;
    return options;
}

bool PlayScript(Cockpit& cockpit, const std::filesystem::path& script)
{
    if (script == "-")
        return ScriptPlayer(cockpit, ".").Play(std::cin, "input");
    std::ifstream file(script);
    // The window is open by now, so this is no refusal with the usage: the false makes the run
    // fail with 1, and main still closes the window.
    if (!file) {
        fmt::print(stderr, "{} cannot be read\n", script.string());
        return false;
    }
    return ScriptPlayer(cockpit, script.parent_path()).Play(file, script.filename().string());
}

// The first two figures cover every regular file; the others are parts of them. The report gets
// its rest_bytes by taking the three parts from the whole, in unsigned numbers, so a file must not
// count towards two parts.
struct FolderHeld {
    size_t files = 0;
    uintmax_t bytes = 0;
    // The lives in progress: the one played, its copy of last year, the heirs' list of lives, and the files of the
    // people and the flags that they name. Their size is that of the lives being played, whatever came before them.
    size_t lifeFiles = 0;
    uintmax_t lifeBytes = 0;
    uintmax_t pictureBytes = 0; // the last picture shared, as large as the screen that it shows
    // The furniture of each house lived in, kept under its house number for whichever life lives there later: at most
    // one for each house of the town, however many lives have passed.
    size_t houseFiles = 0;
    uintmax_t houseBytes = 0;
};

// The identities, as NewGuid writes them, in a text.
std::set<std::string> IdentitiesIn(const std::string& text)
{
    // Static, so that the expression is compiled once and not for each file name. It is not
    // anchored, so it finds an identity in the middle of a name, and it matches small letters
    // only.
    static const std::regex identity("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    std::set<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), identity); match != std::sregex_iterator();
         ++match)
        found.insert(match->str());
    return found;
}

// What the game keeps in its data folder, once what it handed to the writer is written.
FolderHeld MeasureFolder(const std::filesystem::path& folder)
{
    engine::DataFolder::Flush();
    static const std::string housePrefix = [] {
        // House 0 has a key that ends in the single digit 0. Cutting off that last character
        // leaves what the keys of all houses begin with, provided that the number stays at the end
        // of the key.
        std::string key = TOVRENNA_FILES::Scripts::HouseDataService::KeyOf(0);
        key.pop_back();
        return key;
    }();
    namespace Keys = TOVRENNA_FILES::Scripts::SharedConstants::SavedKeyString;
    const auto isOfLives = [](const std::string& name) {
        return name.starts_with(Keys::MainCharacterKey) || name.starts_with(Keys::FetchAllMainCharacters);
    };
    // Two passes are needed: the folder is listed in no set order, so a person's file may come
    // before the life that names it. The first pass gathers the names, and the second sorts the
    // files by them.
    std::vector<std::filesystem::directory_entry> entries;
    std::set<std::string> namedByLives;
    std::error_code missing;
    // With the error code, a folder that cannot be opened yields no entries and every figure stays
    // 0, where the plain constructor would throw.
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing))
        if (entry.is_regular_file()) {
            entries.push_back(entry);
            if (isOfLives(entry.path().filename().string())) {
                std::ifstream stream(entry.path(), std::ios::binary);
                namedByLives.merge(IdentitiesIn({std::istreambuf_iterator<char>(stream), {}}));
            }
        }

    FolderHeld held;
    for (const auto& entry : entries) {
        ++held.files;
        held.bytes += entry.file_size();
        const std::string name = entry.path().filename().string();
        const std::set<std::string> owners = IdentitiesIn(name);
        // A file belongs to the lives by its own name, or because an identity in its name stands
        // in the text of a life's file. This goes one step only: identities named inside a
        // person's file are not followed.
        if (isOfLives(name) || std::ranges::any_of(owners, [&](const auto& id) { return namedByLives.contains(id); })) {
            ++held.lifeFiles;
            held.lifeBytes += entry.file_size();
        }
        if (entry.path().filename() == TOVRENNA_FILES::Scripts::ScreenshotManager::Instance().GetFullPath().filename())
            held.pictureBytes += entry.file_size();
        if (name.starts_with(housePrefix)) {
            ++held.houseFiles;
            held.houseBytes += entry.file_size();
        }
    }
    return held;
}

bool PlayAtRandom(Cockpit& cockpit, const Options& options)
{
    RandomPlayer player(cockpit, options.seed);
    for (const std::string& plan : options.wants)
        player.Want(plan);
    bool finished = true;
    if (options.lives) {
        // Measured between lives, when one life's screens are gone and the next has just begun.
        for (int lives = options.memoryEvery; finished && options.memoryEvery > 0 && lives <= *options.lives;
             lives += options.memoryEvery) {
            // LiveLives takes the total since the start, not a number to add. With --lives 10
            // --memory-every 4 this measures after 4 and 8, and the call after the loop plays on
            // to 10. When the player gives up, the figures are still printed once before the loop
            // ends.
            finished = player.LiveLives(lives) && player.ReachMainScreen();
            const MemoryHeld held = MeasureMemory();
            const FolderHeld folder = MeasureFolder(options.dataFolder);
            fmt::print(
                "memory after {} lives: rss_mb {} heap_mb {} records {} objects {} mesh_kb {} scene {} "
                "files {} folder_kb {} life_files {} life_kb {} picture_kb {} house_files {} house_kb {} rest_bytes {}\n",
                lives, held.residentMegabytes, held.heapMegabytes, held.records, held.objects, held.meshKilobytes,
                engine::World::SceneName(), folder.files, folder.bytes / 1024, folder.lifeFiles,
                folder.lifeBytes / 1024, folder.pictureBytes / 1024, folder.houseFiles, folder.houseBytes / 1024,
                folder.bytes - folder.lifeBytes - folder.pictureBytes - folder.houseBytes);
            std::fflush(stdout);
        }
        finished = finished && player.LiveLives(*options.lives);
    } else {
        // Read without a check, since ParseOptions lets a run without a script through only with
        // one of the two numbers.
        finished = player.LiveUntilAge(*options.untilAge);
    }

    cockpit.CheckSavedFiles();
    // The round brackets matter: with braces this would be a vector of two iterators instead of
    // the names between them.
    const std::vector actions(cockpit.ActionNames().begin(), cockpit.ActionNames().end());
    fmt::print("actions: {}\n", engine::Join(actions, " "));
    std::vector<std::string> milestones;
    for (const auto& [milestone, lives] : player.Milestones())
        milestones.push_back(fmt::format("{} {}", milestone, lives));
    fmt::print("lives that came to each: {}\n", engine::Join(milestones, ", "));
    std::vector<std::string> places;
    for (const auto& [place, taps] : player.TapsIn())
        places.push_back(fmt::format("{} {}", place, taps.size()));
    fmt::print("distinct controls used in each: {}\n", engine::Join(places, ", "));
    const MemoryHeld held = MeasureMemory();
    rusage usage{};
    // Linux gives ru_maxrss in kilobytes, so the report divides it by 1024: 512000 becomes 500
    // megabytes. It is the highest point of the whole run, while rss_mb is what is held now.
    getrusage(RUSAGE_SELF, &usage);
    const Findings& found = cockpit.Found();
    // One line of JSON. Doubled braces print as single ones, and the line break is a string of its
    // own because a raw string would print it as a backslash and a letter. The values fill the
    // places by order alone, so a new field needs its argument at the same position.
    fmt::print(
        R"({{"lives":{},"years":{},"taps":{},"errors":{},"stuck":{},"missing_resources":{},"bad_texts":{},)"
        R"("age_rule_breaches":{},"developer_screens":{},"not_json":{},"actions_run":{},"peak_rss_mb":{},"rss_mb":{},)"
        R"("records":{}}})"
        "\n",
        player.Lives(), player.Years(), cockpit.Taps(), engine::FaultCount(engine::Fault::Error), found.stuck,
        engine::FaultCount(engine::Fault::MissingResource), found.badTexts, found.ageRuleBreaches,
        found.developerScreens.size(), found.notJson, cockpit.ActionsRun(), usage.ru_maxrss / 1024,
        held.residentMegabytes, held.records);
    // A leak found at exit ends a sanitized run without flushing what is still buffered: the counts go out first.
    std::fflush(stdout);
    // Sent to standard error, so that the JSON stays the last line on standard output.
    if (!found.developerScreens.empty())
        fmt::print(stderr, "DEVELOPER SCREENS open in play: {}\n",
                   engine::Join(std::vector(found.developerScreens.begin(), found.developerScreens.end()), ", "));
    return finished;
}

} // namespace
} // namespace pilot

// Exits with 0 for a run that passed or for --help, 1 for a folder that could not be held or a run
// that failed, and 2 for a refused command line.
int main(int argc, char** argv)
{
    pilot::Options options;
    try {
        options = pilot::ParseOptions({argv + 1, argv + argc});
    } catch (const std::invalid_argument& refused) {
        fmt::print(stderr, "tovrenna-pilot: {}\n\n{}", refused.what(), pilot::Usage);
        return 2;
    }
    if (options.help) {
        std::fputs(pilot::Usage, stdout);
        return 0;
    }
    // An empty sink swallows the log. It is set before the folder and the window are opened, so
    // that what they log is silenced too.
    if (!options.log)
        engine::SetLogSink([](std::string_view) {});
#if defined(__SANITIZE_ADDRESS__)
    // Mesa's software driver is unloaded with the window, before the leak checker looks; held to the end, what it
    // leaves is named, and tests/sanitizers/lsan.supp can list it as the system's own.
    if (!options.window.offscreen)
        dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
#endif
    // Two pilots on one folder would play over each other's lives, as two copies of the game would.
    engine::DataFolder::SetPath(std::filesystem::absolute(options.dataFolder));
    // Held before the window opens, so a refusal here has nothing to close, and before the cockpit
    // exists, so nothing is played in a folder that another run holds.
    if (!engine::DataFolder::Hold(engine::DataFolder::EndingCopyPatience)) {
        std::fputs(TOVRENNA_FILES::FolderNotPlayedWords().c_str(), stderr);
        return 1;
    }
    engine::Window::Open(options.window);

    // Declared outside the block so that the result outlives the cockpit, whose destructor has to
    // run while the window is still open.
    bool passed = false;
    {
        pilot::Cockpit cockpit(std::filesystem::absolute(options.dataFolder), options.seed);
        cockpit.DrawPauses(options.draw);
        const bool held =
            options.script.empty() ? pilot::PlayAtRandom(cockpit, options) : pilot::PlayScript(cockpit, options.script);
        // Playing to the end is not enough: a run that finished but left the cockpit with findings
        // exits with 1 as well.
        passed = held && cockpit.IsClean();
    }
    engine::Window::Close();
    return passed ? 0 : 1;
}
