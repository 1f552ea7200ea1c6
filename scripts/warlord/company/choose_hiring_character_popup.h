#pragma once

#include "engine/core/color.h"
#include "scripts/popups/view/base_popup_view.h"
#include "scripts/warlord/records/pmc_forces.h"

#include <array>

namespace TOVRENNA_FILES::Scripts {

class PrivateMilitaryCompany;

// Makes a person a member of the company.
class PMCRecruitmentSystem {
public:
    explicit PMCRecruitmentSystem(Ref<PrivateMilitaryCompany> company) : company(std::move(company)) {}

    void RecruitSoldier(const Ref<TovrennaCharacter>& person, const Ref<PMCPersonnel>& member) const;

private:
    Ref<PrivateMilitaryCompany> company;
};

struct ChooseHiringCharacterPopupModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIPopupPrefabs/ChooseHiringCharacterPopup";

    // The role's name without its spaces: "Heavy Gunner" is looked for as "HeavyGunner".
    std::string RoleToFind;
    void SetRoleToFind(std::string_view role);

    // The two candidates: none until they are generated.
    Ref<TovrennaCharacter> CharacterOne, CharacterTwo;
    // Two adults of 25 to 34 of the player's city, working for the company, as the two candidates.
    void GenerateHiringCharacters(PersonnelType role);
};

// Two candidates of one role, and the one chosen is hired for a year's salary from the company's account.
class ChooseHiringCharacterPopupController {
public:
    explicit ChooseHiringCharacterPopupController(std::string_view role) { Model.SetRoleToFind(role); }

    void SetupControllerAndSpawnView() const;

    ChooseHiringCharacterPopupModel Model;
};

class ChooseHiringCharacterPopupView : public BasePopupView {
public:
    explicit ChooseHiringCharacterPopupView(ChooseHiringCharacterPopupModel model) : model(std::move(model)) {}

    PersonnelType Role() const { return _personnelTypeInUse; }
    // The chosen card, 1 or 2.
    int Chosen() const { return _characterNumChosen; }

private:
    void Awake() override;
    void Start() override;
    Routine StartLoading();
    Routine LoadProgressBar(Widget bar);
    void SetupView();
    // The two cards: a tap on one gives the haptic tap and chooses it.
    void ChooseCharacterOneBtnClicked();
    void ChooseCharacterTwoBtnClicked();
    void ChooseAndToggleOverlay(int number);
    void SetupCharacterOne(Widget card);
    void SetupCharacterTwo(Widget card);
    void SetupCharacter(Widget card, int number);
    static void SetupAvatar(const Ref<TovrennaCharacter>& person, Widget portrait);
    void HireBtnClicked();
    void PayAndHire(int number);
    void HirePersonnel(int number);
    const Ref<TovrennaCharacter>& PersonOf(int number) const;
    const Ref<PMCPersonnel>& PersonnelOf(int number) const;
    void CloseBtnClicked();
    void CloseAndDestroy();
    // The close button shows once the tutorial is over, and whenever the account can pay neither candidate.
    void ToggleClose();

    // The popup's model comes with the view as the controller spawns it: our view service hands a new view its
    // arguments, so no slot shared by every instance is needed to pass it on. The main screen view, for the close
    // sound, is the one it registers as its Instance, read at the close.
    ChooseHiringCharacterPopupModel model;
    // The chosen card's tint and the other's.
    static constexpr engine::Color _greenColor{24 / 255.f, 158 / 255.f, 88 / 255.f, 1};
    static constexpr engine::Color _lightGrayColor{0.69f, 0.69f, 0.71f, 1};
    PersonnelType _personnelTypeInUse = PersonnelType::Soldier;
    Ref<PMCPersonnel> _personnelOne, _personnelTwo;
    int _characterNumChosen = 1;
    bool isLoaded = false;
    engine::Task loading;
};

} // namespace TOVRENNA_FILES::Scripts
