#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class PetCharacter;

// What the single-input popup asks a new name for: a pet, or one of the player's social-media accounts by its id.
class MainOneInputPopupModel {
public:
    enum class MainOneInputPopupType { NameChange, SocialMediaUsernameChange };

    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIPopupPrefabs/MainOneInputPopup";

    explicit MainOneInputPopupModel(Ref<PetCharacter> petCharacterToInteractWith)
        : petCharacterToInteractWith(std::move(petCharacterToInteractWith))
    {}
    MainOneInputPopupModel(MainOneInputPopupType inputPopupType, std::string uid)
        : inputPopupType(inputPopupType), uid(std::move(uid))
    {}

    const Ref<PetCharacter>& PetCharacterToInteractWith() const { return petCharacterToInteractWith; }
    MainOneInputPopupType InputPopupType() const { return inputPopupType; }
    const std::string& UID() const { return uid; }

private:
    Ref<PetCharacter> petCharacterToInteractWith;
    MainOneInputPopupType inputPopupType = MainOneInputPopupType::NameChange;
    std::string uid;
};

using MainOneInputPopupType = MainOneInputPopupModel::MainOneInputPopupType;

// Asks for one name, which is never empty and is safe to put into any text, and gives it itself: the pet's through
// its rename, the account's as its user name, reported and written into the story. A pet's name has no blank ends; a
// user name is as typed.
class MainOneInputPopupController {
public:
    explicit MainOneInputPopupController(Ref<PetCharacter> petCharacter) : Model(std::move(petCharacter)) {}
    MainOneInputPopupController(MainOneInputPopupType inputPopupType, std::string uid)
        : Model(inputPopupType, std::move(uid))
    {}

    void SetupControllerAndSpawnView() const;

    MainOneInputPopupModel Model;
};

} // namespace TOVRENNA_FILES::Scripts
