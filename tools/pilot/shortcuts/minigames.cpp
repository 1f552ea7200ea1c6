#include "engine/scene/world.h"
#include "engine/ui/inspector.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/minigames/debug_console/console_log_overlay.h"
#include "scripts/minigames/hacking/hacking_mini_game.h"
#include "scripts/minigames/sandbox/sandbox_scene.h"
#include "scripts/minigames/video_channel/you_tube_mini_game.h"
#include "scripts/outlaw/popups/hacking_popup.h"
#include "tools/pilot/shortcut.h"

#include <algorithm>
#include <stdexcept>

namespace TOVRENNA_FILES::Scripts {
namespace {

using pilot::Shortcut;
using pilot::Words;

// Taps the keys of a line on the terminal keyboard, as a player reads them off the screen.
void TypeOnTerminalKeyboard(const std::string& line)
{
    for (const char letter : line) {
        const auto key =
            std::ranges::find(HackingPopupView::Keys(), std::string(1, letter), &HackingPopupView::Key::text);
        if (key == HackingPopupView::Keys().end())
            throw std::runtime_error(std::string("the keyboard has no key for ") + letter);
        const auto control = engine::Inspector::FindByName(key->name);
        if (!control || !engine::Inspector::Tap(*control))
            throw std::runtime_error(std::string("the key ") + key->name + " cannot be tapped");
    }
}

// open hacking-game [trial]: the terminal typing game, in its trial form with "trial".
const Shortcut HackingGame("hacking-game", [](Words words) {
    const bool isTrial = words.Count() > 0 && words.Text(0) == "trial";
    if (!HackingMiniGameView::Open(isTrial))
        throw std::runtime_error("the terminal game did not open");
});

// given terminal-command: types the command that the terminal game shows.
const Shortcut TerminalCommand("terminal-command", [](Words) {
    const auto* game = engine::World::Find<HackingMiniGameView>();
    if (!game || game->CurrentCommand().empty())
        throw std::runtime_error("no terminal game shows a command");
    TypeOnTerminalKeyboard(game->CurrentCommand());
});

// open video-game: a video to watch on a channel of the player's choice.
const Shortcut VideoGame("video-game", [](Words) {
    if (!YouTubeMiniGameView::Open())
        throw std::runtime_error("the video game did not open");
});

// open console-log [FIRST-NAME]: the debug console for the player, or for the relation of that first name.
const Shortcut ConsoleLog("console-log", [](Words words) {
    const auto life = CharacterService::GET_MainCharacterData();
    Ref<TovrennaCharacter> person = life;
    if (words.Count() > 0) {
        const auto& people = life->RelationshipsList();
        const auto found = std::ranges::find(people, words.Text(0), [](const auto& one) { return one->FirstName(); });
        if (found == people.end())
            throw std::runtime_error("nobody is called " + words.Text(0));
        person = *found;
    }
    ConsoleLogTovrenna().SpawnConsoleLog(person, "Opened by the pilot at age " + std::to_string(life->Age()) + ".");
});

// open sandbox [photos]: the developers' test scene; with photos, the batch writes into the game's data folder.
const Shortcut Sandbox("sandbox",
                       [](Words words) { SandboxScene::Open(words.Count() >= 1 && words.Text(0) == "photos"); });

} // namespace
} // namespace TOVRENNA_FILES::Scripts
