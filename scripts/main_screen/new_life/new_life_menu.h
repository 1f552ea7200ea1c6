#pragma once

#include "scripts/foundation/records/country_code_type.h"
#include "scripts/foundation/records/person_types.h"
#include "scripts/foundation/views/ui_view.h"

namespace TOVRENNA_FILES::Scripts {

class ChooseNation;
class CreateNewLifeView;
class MainScreenView;

struct NewLifeMenuModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIMenuViewPrefabs/CreateCustomLifeMenuView";

    // Back from the look editor the form is filled with these; otherwise it starts with a random life.
    std::string FirstNamePassed;
    std::string LastNamePassed;
    GenderType Gender = GenderType::Male;
    bool IsComingFromCustomCharacterVisual = false;
};

class NewLifeMenuController {
public:
    explicit NewLifeMenuController(NewLifeMenuModel model = {}) : Model(std::move(model)) {}
    // The form as it was left for the look editor, or, with isComingFromCustomCharacterVisual false, a random life.
    NewLifeMenuController(std::string firstName, std::string lastName, GenderType gender,
                          bool isComingFromCustomCharacterVisual)
        : Model{std::move(firstName), std::move(lastName), gender, isComingFromCustomCharacterVisual}
    {}
    void SetupControllerAndSpawnView() const;

    NewLifeMenuModel Model;
};

// The characters that a name may be made of, carried by the form. The name fields take any text all the same.
class CreateNewCustomLifeView : public engine::Component {
public:
    std::string allowedCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_- ";
};

// The form in which the player composes a life: names, gender, birthplace, and perhaps a look, stats and a fortune.
class NewLifeMenuView : public UIView {
public:
    explicit NewLifeMenuView(NewLifeMenuModel model) : model(std::move(model)) {}

private:
    void Awake() override;
    void OnEnable() override;
    void RestoreForm();
    void GenerateRandomBtnClicked();
    // Draws both names for the country of the birthplace, which it gives back.
    CountryCodeType DrawNames();
    void SetGender(GenderType gender);
    void ToggleGender();
    void SetBirthplace(const Ref<ChooseNation>& place);
    void RefreshUI(bool isFromCountry);
    void ChooseCountryBtnClicked();
    void ChooseCityBtnClicked();
    void CustomizeCharacterVisualBtnClicked();
    void LoadScene(std::string sceneName);
    void CustomizeCharacterStatsBtnClicked();
    void RichStartButtonClicked();
    void StartNewLifeBtnClicked();
    void ShowShare();
    void CloseBtnClicked();
    void RefreshTicks();

    NewLifeMenuModel model;
    Ref<ChooseNation> birthplace;
    bool isRichStartTicked = false;
    // At most one of them is in the scene; the share button takes its picture for that one.
    Handle<MainScreenView> _mainScreenView;
    Handle<CreateNewLifeView> _createNewLifeView;
};

} // namespace TOVRENNA_FILES::Scripts
