#pragma once

#include <string>

namespace TOVRENNA_FILES::Scripts {

// What the 3D scene is showing. It keeps its value after that scene is left, until the main screen resets it.
// The 3D scene's manager knows the kind as `CitySceneManager::ActiveSceneMode` and the field as
// `CitySceneManager::activeSceneMode()`: the kind and the value are declared here, below every area, since the scene
// tests read them and the foundation may include no area above it. The value is run-wide state made on first use
// (engine::RunWide), which a test resets to restart the game, where a static field would last until the process ends.
enum class SceneMode { Main, City, Business, House, DrivingTest, BankHeist, Shop, FightClub };
SceneMode& ActiveSceneMode();

// Tells shared code where the player is. The service keeps nothing and is made where it is used:
// `SceneHelperService().IfSceneIsCity()`.
class SceneHelperService {
public:
    // By the name of the running scene.
    const std::string& GetSceneName();
    bool IfSceneIsCity() { return NameContains("City"); }
    bool IfSceneIsHouseOrCity() { return IfSceneIsCity() || NameContains("House"); }
    bool IfSceneIsMain() { return NameContains("Main"); }
    bool IfSceneIsNOTMain() { return !IfSceneIsMain(); }
    bool IfSceneCharacterInventory() { return NameContains("View_CharacterAndInventory"); }
    bool IfScene_Prison() { return NameContains("Prison_1"); }

    // By the mode alone.
    bool IfSceneIsHouse() { return ActiveSceneMode() == SceneMode::House; }
    bool IfScene_BankHeist() { return ActiveSceneMode() == SceneMode::BankHeist; }
    bool IfScene_Shoplifting() { return ActiveSceneMode() == SceneMode::Shop; }
    bool IfSceneFightClub() { return ActiveSceneMode() == SceneMode::FightClub; }

private:
    static bool NameContains(std::string_view part);
};

} // namespace TOVRENNA_FILES::Scripts
