#pragma once

#include <string>

namespace TOVRENNA_FILES::Scripts {

// What the 3D scene is showing. It keeps its value after that scene is left, until the main screen resets it.
enum class SceneMode { Main, City, Business, House, DrivingTest, BankHeist, Shop, FightClub };
SceneMode& ActiveSceneMode();

// Tells shared code where the player is.
class SceneHelperService {
public:
    // By the name of the running scene.
    static const std::string& GetSceneName();
    static bool IfSceneIsCity() { return NameContains("City"); }
    static bool IfSceneIsHouseOrCity() { return IfSceneIsCity() || NameContains("House"); }
    static bool IfSceneIsMain() { return NameContains("Main"); }
    static bool IfSceneIsNOTMain() { return !IfSceneIsMain(); }
    static bool IfSceneCharacterInventory() { return NameContains("View_CharacterAndInventory"); }
    static bool IfScene_Prison() { return NameContains("Prison_1"); }

    // By the mode alone.
    static bool IfSceneIsHouse() { return ActiveSceneMode() == SceneMode::House; }
    static bool IfScene_BankHeist() { return ActiveSceneMode() == SceneMode::BankHeist; }
    static bool IfScene_Shoplifting() { return ActiveSceneMode() == SceneMode::Shop; }
    static bool IfSceneFightClub() { return ActiveSceneMode() == SceneMode::FightClub; }

private:
    static bool NameContains(std::string_view part);
};

} // namespace TOVRENNA_FILES::Scripts
