#include "scripts/city_scene/shell/city_general_scene_manager.h"

#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "scripts/business/office/cube_placer.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city/crime_scenes/prison/prison_manager.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/shell/city_scene_manager.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/outlaw/crime_data.h"

#include <fmt/core.h>
#include <map>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Mode = CityGeneralSceneManager::ActiveSceneMode;

std::map<Mode, CityGeneralSceneManager::LocationBuilder>& Locations()
{
    static std::map<Mode, CityGeneralSceneManager::LocationBuilder> builders;
    return builders;
}

void Show(const Handle<engine::Object>& object, bool isShown)
{
    if (object)
        object->SetActive(isShown);
}

} // namespace

CityGeneralSceneManager::ActiveSceneMode& CityGeneralSceneManager::ActiveScene()
{
    return engine::RunWide<ActiveSceneMode>();
}

CityGeneralSceneManager::Registration::Registration(ActiveSceneMode mode, LocationBuilder build)
{
    Locations()[mode] = std::move(build);
}

bool CityGeneralSceneManager::CanShowMode(ActiveSceneMode mode)
{
    switch (mode) {
    case Mode::City:
    case Mode::CityHappening: return true;
    case Mode::House: return true;
    case Mode::Main:
    case Mode::RunAwayFromBullies:
    case Mode::UniqueProfession: return false;
    default: return Locations().contains(mode);
    }
}

CityGeneralSceneManager* CityGeneralSceneManager::Instance()
{
    return engine::World::Find<CityGeneralSceneManager>();
}

void CityGeneralSceneManager::Update()
{
    if (std::exchange(isLoaded, true))
        return;
    FindHudParts();
    LoadActiveScene();
}

bool CityGeneralSceneManager::FindHudParts()
{
    if (_hudScript)
        return true;
    HUDScript* hud = engine::World::Find<HUDScript>();
    if (!hud)
        return false;
    _hudScript = hud;
    _menuBtnObj = hud->Find("MenuBtn");
    _designBtnObj = hud->Find("DesignBtn");
    _returnBtn = hud->Find("ReturnBtn");
    _gamePausedTxt = hud->Find("PausedLabel");
    _joystickHolderObj = hud->Find("JoystickHolder");
    return true;
}

void CityGeneralSceneManager::LoadActiveScene()
{
    const Mode mode = ActiveScene();
    engine::Log(fmt::format("ActiveScene: {}", engine::NameOf(mode)));
    const auto buttons = [this](bool menu, bool design) {
        if (!FindHudParts())
            return;
        _menuBtnObj.SetVisible(menu);
        _designBtnObj.SetVisible(design);
    };
    switch (mode) {
    case Mode::City:
        buttons(false, false);
        ToggleSunLight(true);
        return;
    case Mode::House:
        Show(parts._houseScripts, true);
        buttons(false, false);
        if (PlayerCharacter* player = engine::World::Find<PlayerCharacter>())
            player->SpawnPlayerInHouse();
        ToggleSunLight(ProbabilityAndRandomizerService::RandomizerRandom().Next(0, 2) == 1);
        return;
    case Mode::Business:
        // The office registers its location: its spawn routine, ActivateBusiness and the business HUD.
        EnableBusinessScripts();
        ToggleShowBusinessPanels(true);
        buttons(true, true);
        if (!PrepareLocation(mode))
            return RefuseMode();
        FinishBusinessMode();
        return ToggleSunLight(true);
    case Mode::DrivingTest:
        Show(parts._cityHappeningsScripts, true);
        buttons(false, false);
        engine::Log("Enabled mode: Driving Test");
        SpawnDrivingTest();
        return;
    case Mode::BankHeist:
        SpawnBankHeist();
        if (!isRefused)
            ToggleSunLight(true);
        return;
    case Mode::Shop:
        SpawnShop();
        if (!isRefused)
            ToggleSunLight(true);
        return;
    case Mode::FightClub: SpawnFightClub(); return;
    case Mode::Prison:
        buttons(true, false);
        SpawnPrison();
        if (isRefused)
            return;
        ActivatePrison();
        return ToggleSunLight(true);
    case Mode::CityHappening:
        Show(parts._cityHappeningsScripts, true);
        buttons(false, false);
        // The happening manager under the holder starts what the screens chose.
        ToggleSunLight(true);
        return;
    case Mode::UniqueProfession:
        // Nothing is created here: the holder's scripts prepare the warlord's mission. Our scene is built in code, so
        // those scripts are made by the profession's registration as the holder is switched on.
        Show(parts._uniqueProfessionsScripts, true);
        buttons(false, false);
        PrepareLocation(mode);
        return ToggleSunLight(true);
    case Mode::Main:
    case Mode::RunAwayFromBullies: break;
    }
    RefuseMode();
}

// A mode that this scene cannot show sends the player straight back.
void CityGeneralSceneManager::RefuseMode()
{
    isRefused = true;
    engine::Log("ERROR: something went wrong go back to MAIN scene");
    if (HUDScript* hud = _hudScript.Get())
        StartRoutine(hud->LoadMainScene(1));
}

bool CityGeneralSceneManager::PrepareLocation(ActiveSceneMode mode)
{
    const auto found = Locations().find(mode);
    if (found == Locations().end() || !found->second)
        return false;
    found->second(*this, SpawnPointOf(mode));
    return true;
}

void CityGeneralSceneManager::SpawnOrRefuse(ActiveSceneMode mode)
{
    if (!PrepareLocation(mode))
        RefuseMode();
}

void CityGeneralSceneManager::SpawnDrivingTest()
{
    SpawnOrRefuse(Mode::DrivingTest);
}

void CityGeneralSceneManager::SpawnBankHeist()
{
    SpawnOrRefuse(Mode::BankHeist);
}

void CityGeneralSceneManager::SpawnShop()
{
    SpawnOrRefuse(Mode::Shop);
}

void CityGeneralSceneManager::SpawnFightClub()
{
    SpawnOrRefuse(Mode::FightClub);
}

void CityGeneralSceneManager::SpawnPrison()
{
    SpawnOrRefuse(Mode::Prison);
}

void CityGeneralSceneManager::ActivatePrison()
{
    PrisonManager* prison = engine::World::Find<PrisonManager>();
    PlayerCharacter* player = engine::World::Find<PlayerCharacter>();
    const auto life = CharacterService::GET_MainCharacterData();
    if (!prison || !player || !life)
        return;
    prison->SpawnMainCharacterInPrisonCell(life->CharacterCrimeData()->PrisonCellNum(), player->Owner());
}

void CityGeneralSceneManager::EnableBusinessScripts()
{
    if (ActiveScene() == Mode::Business)
        Show(parts._businessScripts, true);
}

void CityGeneralSceneManager::FinishBusinessMode()
{
    HUDScript* hud = _hudScript.Get();
    if (hud)
        hud->SetMenuButtonText("Business MENU");
    engine::Log("Enabled mode: Business");
    // The Return button's action is set, not added to those it has, an obvious fault mended: each office entered
    // inside the running scene would add it once more, and one tap would close the editor as many times.
    if (hud)
        hud->SetReturnButtonAction(ReturnBtnClicked_EditOffice);
}

// The second runs on real time: the editor holds the game's time still while a piece is chosen or in hand, and on game
// time the way out would never come, an obvious fault mended.
Routine CityGeneralSceneManager::DelayShowingReturnBtn()
{
    co_await engine::RealSeconds(1);
    if (FindHudParts())
        _returnBtn.SetVisible(true);
}

void CityGeneralSceneManager::ReturnBtnClicked_EditOffice()
{
    if (CubePlacer* editor = CubePlacer::Instance())
        editor->CloseEditModeBtnClicked();
}

engine::Object& CityGeneralSceneManager::SpawnPointOf(ActiveSceneMode mode)
{
    engine::Object& holder = parts.locations ? *parts.locations : Owner();
    const std::string name = fmt::format("Spawn_{}", engine::NameOf(mode));
    if (engine::Object* existing = holder.FindDescendant(name))
        return *existing;
    engine::Object& point = engine::Object::Create(name, &holder);
    // The locations stand apart from the town, beyond its southern edge.
    point.SetLocalPosition({static_cast<float>(static_cast<int>(mode)) * 60 - 300, 0, -220});
    return point;
}

void CityGeneralSceneManager::ToggleSunLight(bool isEnabled)
{
    Show(parts._sunLightObj, isEnabled);
    Show(parts._avaLightObj, true);
    if (!isEnabled || !parts._sunLightObj)
        return;
    if (auto* sun = parts._sunLightObj->Get<engine::Light>())
        sun->brightness = 0.6f;
    parts._sunLightObj->SetRotation(engine::Euler(100, -30, 0));
}

// Switching offices inside the running scene; every other mode is only stored. The office's spawn routine always
// snaps the camera, whatever the caller asks. That is our engine layer's stand-in for an office built in the town's
// own streets: our locations stand apart from the town, beyond its southern edge, and a camera left to glide would
// sweep across the whole town to the office.
void CityGeneralSceneManager::EnableMode(ActiveSceneMode activeScene, bool)
{
    engine::Log("============ Here 1");
    ActiveScene() = activeScene;
    if (activeScene != Mode::Business)
        return;
    EnableBusinessScripts();
    // The town hid the menu and design buttons; the office has both, its menu being the business's.
    if (FindHudParts()) {
        _menuBtnObj.SetVisible(true);
        _designBtnObj.SetVisible(true);
    }
    ToggleShowBusinessPanels(true);
    if (!PrepareLocation(activeScene))
        return RefuseMode();
    FinishBusinessMode();
}

void CityGeneralSceneManager::ToggleEnableJoystick(bool isShown)
{
    if (FindHudParts())
        _joystickHolderObj.SetVisible(isShown);
}

} // namespace TOVRENNA_FILES::Scripts
