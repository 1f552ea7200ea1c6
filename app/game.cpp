/*
 * Connects the game to the engine at start and holds the words the player reads when storage goes
 * wrong. StartGame hooks up the listeners, registers the scene builders, applies the stored theme
 * and then loads the first scene. Reports of damaged files and damaged lives become sentences that
 * pass through one run-wide queue, from which a frame listener shows toasts one by one. Trouble
 * with writing skips that queue and drives a notice instead. When the data folder cannot be
 * played, a dialog and a terminal text explain the same three causes in place of StartGame.
 */
#include "app/game.h"

#include "engine/core/clock.h"
#include "engine/core/run_wide.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/record_graph.h"
#include "engine/storage/save_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/window.h"
#include "scripts/character/avatar/editor/character_visual_customizer_view.h"
#include "scripts/character/character_service.h"
#include "scripts/character/inventory/character_and_inventory_view.h"
#include "scripts/city/vehicles/race_track.h"
#include "scripts/city_scene/shell/city_scene.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/new_life/create_new_life_view.h"
#include "scripts/main_screen/theme/color_theme_switch_view.h"
#include "scripts/sports/animations/match_animation_scene.h"
#include "scripts/warlord/base/warlord_base_scene.h"

#include <algorithm>
#include <fmt/core.h>

namespace TOVRENNA_FILES {

// The builders are handed over as functions and not called here. LoadScene asks for a scene by
// name, so a new scene needs its own line here first.
void RegisterScenes()
{
    using namespace Scripts::SharedConstants::SceneNames;
    engine::World::RegisterScene(ViewMainScene, Scripts::BuildMainScene);
    engine::World::RegisterScene(ViewCreateNewLifeScene, Scripts::BuildCreateNewLifeScene);
    engine::World::RegisterScene(ViewCharacterVisualCustomizerScene,
                                 Scripts::CharacterVisualCustomizerView::BuildScene);
    engine::World::RegisterScene(ViewCharacterScene, Scripts::CharacterAndInventoryHUDView::BuildScene);
    engine::World::RegisterScene(Scripts::RaceTrack::SceneName, Scripts::RaceTrack::BuildScene);
    engine::World::RegisterScene(CityGeneralPrototypeScene, Scripts::BuildCityScene);
    engine::World::RegisterScene(Scripts::SportGamesSimulation::MatchAnimationScene::SceneName,
                                 Scripts::SportGamesSimulation::MatchAnimationScene::BuildScene);
    engine::World::RegisterScene(Scripts::WarlordBaseScene::SceneName, Scripts::WarlordBaseScene::BuildScene);
}

namespace {

using namespace Scripts::SharedConstants::SavedKeyString;

// What the player is told while saves fail; the notice stays until one succeeds.
std::string_view TroubleWords(engine::SaveStore::Trouble trouble)
{
    // None gives an empty text, which the listener hands to ShowNotice just like the warnings, so
    // the notice is also updated when saving works again. The return after the switch serves a
    // value outside the enumeration.
    switch (trouble) {
    case engine::SaveStore::Trouble::None: return "";
    case engine::SaveStore::Trouble::NoSpace:
        return "Your device is full, so your life is not being saved. Free some space and saving starts again.";
    case engine::SaveStore::Trouble::ReadOnly:
        return "The game is not allowed to write to its folder, so your life is not being saved.";
    case engine::SaveStore::Trouble::NoFolder:
        return "The game's folder is missing or a file stands in its place, so your life is not being saved.";
    case engine::SaveStore::Trouble::Other: return "Your life could not be saved. The game keeps trying.";
    }
    return "";
}

// Whose look a file of looks holds: the player's, or someone's of the player's life.
std::string LookWords(std::string_view identity)
{
    // The player's own life is compared first, because it is addressed as "Your" and not by a
    // first name.
    const auto& life = Scripts::CharacterService::GET_MainCharacterData();
    if (life->IdentityString() == identity)
        return "Your look could not be read and was made anew.";
    // A file of looks is named by an identity alone, so the person has to be searched for among
    // the records the life reaches. The type test must come before the cast, since static_cast
    // checks nothing. A person without a first name, or an identity that is not found, ends in the
    // "Someone's" sentence.
    for (engine::Record* record : engine::RecordsReachedFrom(*life))
        if (record->DynamicRecordType().IsA(Scripts::TovrennaCharacter::StaticRecordType()))
            if (const auto& person = static_cast<Scripts::TovrennaCharacter&>(*record);
                person.IdentityString() == identity && !person.FirstName().empty())
                return fmt::format("{}'s look could not be read and was made anew.", person.FirstName());
    return "Someone's look could not be read and was made anew.";
}

// What the player is told of a saved file that could not be read; nothing for a life, which is told on its own.
std::string DamageWords(std::string_view name)
{
    // The empty text is a signal: TellOfDamage drops it. Damage to these four is worded by
    // SaveDamageWords, so a sentence here would tell the player twice.
    if (name == MainCharacterKey || name == MainCharacterPreviousYearKey || name == FetchAllMainCharacters ||
        name == FetchAllMainCharactersPrevious)
        return "";
    // The prefix has 14 characters and the ending 5, which makes the 19 taken off the length.
    // "characterData_ab12.json" has 23, so 4 characters from position 14 remain: "ab12". The two
    // cannot overlap, so a name that passes both tests has at least 19 characters and the
    // subtraction never wraps below zero.
    if (name.starts_with("characterData_") && name.ends_with(".json"))
        return LookWords(name.substr(14, name.size() - 19));
    if (name == "preferences")
        return "Your settings could not be read and are back to their defaults.";
    if (name == LastSavedDate)
        return "The day of your last daily reward could not be read, so today's reward is offered again.";
    // Only the beginning is compared, because what follows the underscore varies from file to
    // file.
    if (name.starts_with("GetCurrentHouseData_"))
        return "The furniture of your home could not be read, and the home is as it was when you moved in.";
    if (name == "IsPushNotificationsEnable")
        return "Your reminders could not be read and were set up anew.";
    // Catches every name not handled above, so a new kind of saved file gets this general sentence
    // until it has a branch of its own.
    return "A saved note of your progress could not be read and was started afresh.";
}

using SaveDamage = Scripts::CharacterService::SaveDamage;

// Words the damage to whole lives and to the list of them, for which DamageWords stays silent.
std::string_view SaveDamageWords(SaveDamage damage)
{
    switch (damage) {
    case SaveDamage::LifeSetAside: return "A saved life was damaged and has been set aside.";
    case SaveDamage::WentBackAYear:
        return "Your saved life was damaged and has been set aside. It goes on from a year ago.";
    case SaveDamage::LifeUnchecked:
        return "Your saved life could not be checked for damage, so it was opened just as it was found.";
    case SaveDamage::ListRestored:
        return "Your list of lives in progress was damaged. Its lives are back as they were last saved whole.";
    case SaveDamage::ListUnchecked:
        return "Your list of lives in progress could not be checked for damage, so it was opened just as it was found.";
    case SaveDamage::ListSetAside: return "Your list of lives in progress was damaged and has been set aside.";
    }
    return "";
}

// Notes of damage come one at a time, each long enough to be read; each is told once in a run.
struct DamageNotes {
    std::vector<std::string> waiting;
    // The earliest reading of Clock::RealTime at which another note may appear. Starting from 0
    // lets the first one through without a wait.
    double nextAt = 0;
};

// Runs after every frame as well as from TellOfDamage, so it has to do nothing when no note is
// due. A call shows one note at most: three notes queued at time 10 appear at 10, then at the
// first frames from 13 and from 16 on.
void ShowNextDamageNote()
{
    DamageNotes& notes = engine::RunWide<DamageNotes>();
    if (notes.waiting.empty() || engine::Clock::RealTime() < notes.nextAt)
        return;
    engine::Window::ShowToast(notes.waiting.front());
    notes.waiting.erase(notes.waiting.begin());
    notes.nextAt = engine::Clock::RealTime() + 3;
}

void TellOfDamage(std::string text)
{
    DamageNotes& notes = engine::RunWide<DamageNotes>();
    if (!text.empty() && std::ranges::find(notes.waiting, text) == notes.waiting.end())
        notes.waiting.push_back(std::move(text));
    // Tried at once, so that a first note does not wait for the frame to end. If another was shown
    // less than 3 seconds ago, the call returns and the frame listener takes over.
    ShowNextDamageNote();
}

// The subscriptions belong to the whole run and not to a scene, so they go on working when scenes
// change.
void TellThePlayerOfSaveTrouble()
{
    engine::SaveStore::OnSaveTroubleChanged.Subscribe(engine::WholeRun(), [] {
        // The event brings no value with it, so the listener asks the store for the state that
        // holds now.
        const auto trouble = engine::SaveStore::CurrentTrouble();
        engine::Window::ShowNotice(TroubleWords(trouble));
        if (trouble == engine::SaveStore::Trouble::None)
            engine::Window::ShowToast("Your life is being saved again.");
    });
    engine::SaveStore::OnDamaged.Subscribe(engine::WholeRun(),
                                           [](std::string_view name) { TellOfDamage(DamageWords(name)); });
    // Drives the queue. Without it, a second note would stay there until some further damage was
    // reported.
    engine::World::FrameEnded.Subscribe(engine::WholeRun(), ShowNextDamageNote);
    Scripts::CharacterService::OnSaveDamaged.Subscribe(
        engine::WholeRun(), [](SaveDamage damage) { TellOfDamage(std::string(SaveDamageWords(damage))); });
}

} // namespace

namespace {

struct NotPlayedWords {
    std::string title, text;
};

// Meant for the time after the folder could not be held, and the order of the tests carries the
// meaning. An empty path comes first, as main does not even try to hold such a folder. A
// HoldTrouble means that it could not be found out who plays it. What remains is another copy
// holding it.
NotPlayedWords WhyTheFolderIsNotPlayed()
{
    if (engine::DataFolder::Path().empty())
        return {"Tovrenna has no folder for your lives",
                "Neither XDG_DATA_HOME nor HOME is set, and the system names no home folder for this user, so Tovrenna "
                "does not know where to keep your saved lives. Start it with --data-dir and the folder to keep them "
                "in."};
    if (const auto& trouble = engine::DataFolder::HoldTrouble())
        return {"Tovrenna cannot use this folder",
                fmt::format("Tovrenna could not make sure that no other window plays this folder of saved lives: {}. "
                            "This window changes nothing and closes. Remove that, or start Tovrenna with --data-dir "
                            "and another folder.",
                            *trouble)};
    return {"Tovrenna is already open",
            "Another Tovrenna window is playing from this same folder of saved lives. Go on playing there: this "
            "window changes nothing and closes."};
}

} // namespace

void ShowFolderNotPlayed(std::function<void()> close)
{
    const NotPlayedWords words = WhyTheFolderIsNotPlayed();
    engine::Canvas& dialog = engine::Canvas::Spawn("Prefabs/UI/UIPopupPrefabs/SupportPopup1Buttons");
    dialog.Owner().KeepAcrossScenes();
    dialog.Root().Set("title", words.title).SetText(words.text);
    // Escape gets a copy and the button gets the original. The move has to come second, or the
    // Escape handler would be given a function already emptied.
    dialog.OnEscape(close);
    dialog.Find("Positive").SetText("Close").OnTap(std::move(close));
}

// Goes through the same cases in the same order as WhyTheFolderIsNotPlayed, so a change to one
// usually needs the other. Each text ends in a line break because main prints it with fputs, which
// adds none.
std::string FolderNotPlayedWords()
{
    const std::string folder = engine::DataFolder::Path().string();
    if (folder.empty())
        return "Tovrenna cannot find your home folder: neither XDG_DATA_HOME nor HOME is set, and the system names no "
               "home for this user. Start it with --data-dir DIR to keep your saved lives in DIR.\n";
    if (const auto& trouble = engine::DataFolder::HoldTrouble())
        return fmt::format("Tovrenna cannot make sure that it alone plays the data folder {}: {}. This copy changes "
                           "nothing and ends: remove that, or start it with --data-dir and another folder.\n",
                           folder, *trouble);
    return fmt::format("Tovrenna is already open with the data folder {}: this copy changes nothing and ends.\n",
                       folder);
}

void StartGame()
{
    // The listeners come first, so that damage met by the steps below is heard and told.
    TellThePlayerOfSaveTrouble();
    RegisterScenes();
    Scripts::ColorThemes::ApplyStored();
    // This name is written out, while RegisterScenes uses constants. It has to equal one of the
    // names registered there.
    engine::World::LoadScene("View_Main");
}

} // namespace TOVRENNA_FILES
