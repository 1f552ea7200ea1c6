#pragma once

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

    // Two adults of 25 to 34 of the player's city, working for the company.
    static std::array<Ref<TovrennaCharacter>, 2> GenerateHiringCharacters(PersonnelType role);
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

    PersonnelType Role() const { return role; }
    int Chosen() const { return chosen; }

private:
    void Awake() override;
    void Start() override;
    Routine StartLoading();
    void SetupView();
    void BindCandidate(Widget row, int index);
    void ChooseAndToggleOverlay(int index);
    void HireBtnClicked();
    void PayAndHire(int index);
    void HirePersonnel(int index);
    void CloseBtnClicked();
    // The close button shows once the tutorial is over, and whenever the account can pay neither candidate.
    void ToggleClose();

    ChooseHiringCharacterPopupModel model;
    PersonnelType role = PersonnelType::Soldier;
    std::array<Ref<PMCPersonnel>, 2> members;
    std::array<Ref<TovrennaCharacter>, 2> people;
    int chosen = 0;
    bool isLoaded = false;
    engine::Task loading;
};

} // namespace TOVRENNA_FILES::Scripts
