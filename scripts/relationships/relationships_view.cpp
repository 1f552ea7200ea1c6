#include "scripts/relationships/relationships_view.h"
#include "engine/core/log.h"

#include "scripts/character/age_rules.h"
#include "scripts/character/avatar/character_aging_logic.h"
#include "scripts/character/avatar/photo_booth.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/services/emotion_service.h"
#include "scripts/details_actions/actions_list/actions_list.h"
#include "scripts/details_actions/details/dynamic_details_actions.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/pronoun_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/lists_over_main_screen.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/popups/main_popup/header_panel.h"
#include "scripts/popups/main_popup/main_popup_controller.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

// What a cell says of a person or a pet. A cell is the kit's list row, whose name, kind, age, caption, note and bar say
// what the separate labels, icons and images of a hand-made cell would.
struct Cell {
    std::string heading;
    std::string name;
    std::string kind;
    int age;
    // "Age: " before a living pet's age.
    std::string ageCaption;
    std::string caption;
    std::string note;
    bool isAlive;
    double closeness;
    Action open;
};

// A value outside 0 to 100 leaves the bar as it was.
std::optional<engine::Color> ColorOfCloseness(double closeness)
{
    using namespace SharedConstants::Colors;
    if (closeness < 0 || closeness > 100)
        return std::nullopt;
    return closeness >= 40 ? AppColorGreen : closeness >= 20 ? AppColorOrange : AppColorRed;
}

// Returns the row, which still needs the picture of someone who is alive. The engine layer: the kit's list row is one
// widget whose properties are the parts of a hand-made cell, so one filler does what the cell's setters would: the bar
// of a person or a pet (SetupProgressBar, SetupProgressBarPet), the coffin of the dead (SetupIconDead) and the
// occupation line (SetupOccupation); a pet's picture is PictureOf's (SetupIconPet). No list build shows a mood
// (SetupEmotionIcon, which stands on its own).
Widget Fill(Widget item, const Cell& cell)
{
    item.Find("Heading").SetText(cell.heading).SetVisible(!cell.heading.empty());
    const Widget row = item.Find("Cell");
    const std::string age =
        (cell.isAlive ? cell.ageCaption : "Died at age: ") + TovrennaUtilities::Instance.GetAgeString(cell.age);
    row.SetText(cell.name).Set("subtitle", cell.kind + " · " + age).Set("muted", !cell.isAlive);
    row.Find("Caption").SetText(cell.caption).SetVisible(!cell.caption.empty());
    row.Find("Note").SetText(cell.note).SetVisible(!cell.note.empty());
    const Widget bar = row.Find("Closeness").SetVisible(cell.isAlive).SetValue(cell.closeness / 100);
    if (const auto color = ColorOfCloseness(cell.closeness))
        bar.SetColor(*color);
    if (!cell.isAlive)
        return row.SetImage("Icons/QuestionIcons/036-coffin");
    return row.OnTap([open = cell.open] {
        VibrationService::Instance().VibrateHaptic();
        SoundService::PlaySound(Sounds::Button);
        open();
    });
}

// People from school and work are remembered by what they did, everyone else by how they died.
std::string OccupationLine(const TovrennaCharacter& person)
{
    using enum RelationshipType;
    if (person.IsAlive() ||
        engine::IsOneOf(person.RelationType(), {Coworker, Boss, Manager, Classmate, Teacher, Professor}))
        return person.CharacterOccupationData()->OccupationTitle();
    return "Death reason: " + person.CharacterPersonalData()->DeathReason();
}

void CellClicked(const Ref<TovrennaCharacter>& person)
{
    DynamicDetailsActionsController(DetailsViewType::NPC, person).SetupControllerAndSpawnView();
}

void CellClickedPet(const Ref<PetCharacter>& pet)
{
    DynamicDetailsActionsController(DetailsViewType::PetNPC, pet).SetupControllerAndSpawnView();
}

// Flat, the people of one place stand as one group without a heading.
void SetupCells(Widget list, const std::vector<RelationshipsController::Entry>& people, bool isFlat)
{
    list.SetRows(engine::Count(people), [people, isFlat](Widget item, int index) {
        const Ref<TovrennaCharacter>& person = people.at(index).person;
        const Widget row = Fill(
            item, {.heading = isFlat ? "" : people.at(index).heading,
                   .name = PronounService().AssignTitleSuffixToName(person) + person->FullName(),
                   .kind = TovrennaUtilities::Instance.GetShowCorrectRelationshipTypeString(person->RelationType()),
                   .age = person->Age(),
                   .caption = person->IsAlive() ? "" : "Death reason:",
                   .note = OccupationLine(*person),
                   .isAlive = person->IsAlive(),
                   .closeness = person->CharacterRelationshipsData()->RelationshipWithMainCharacterStat(),
                   .open = [person] { CellClicked(person); }});
        if (person->IsAlive() && person->Age() <= 3)
            engine::Log(fmt::format("Loading baby avatar for: {} at: {}", person->FirstName(),
                                    CharacterAgingLogic::BabyIconOf(*person)));
        if (person->IsAlive())
            ShowPortrait(person, row);
    });
}

// Cats, dogs and farm animals have pictures of their own; a rabbit, or a kind with no pictures, shows an emoji rather
// than a missing picture.
std::string PictureOf(const PetCharacter& pet)
{
    switch (pet.PetType()) {
    case PetType::Cat: return "Icons/Pets/Cats/" + pet.ImageIcon();
    case PetType::Dog: return "Icons/Pets/Dogs/" + pet.ImageIcon();
    case PetType::FarmAnimal: return "Icons/Pets/FarmAnimals/" + pet.ImageIcon();
    default: return pet.PetType() == PetType::Rabbit ? "emoji:🐇" : "emoji:🐾";
    }
}

void SetupCellsPets(Widget list, const std::vector<Ref<PetCharacter>>& pets)
{
    list.SetRows(engine::Count(pets), [pets](Widget item, int index) {
        const Ref<PetCharacter>& pet = pets.at(index);
        const std::string type = TovrennaUtilities::SplitCamelCase(engine::NameOf(pet->PetType()));
        const Widget row = Fill(item, {.heading = index == 0 ? fmt::format("Pets ({})", pets.size()) : "",
                                       .name = pet->Name(),
                                       .kind = pet->Breed(),
                                       .age = pet->Age(),
                                       .ageCaption = pet->IsAlive() ? "Age: " : "",
                                       .caption = pet->IsAlive() ? "Type:" : "",
                                       .note = pet->IsAlive() ? type : "Death reason: Old Age",
                                       .isAlive = pet->IsAlive(),
                                       .closeness = pet->RelationshipWithMainCharacterStat(),
                                       .open = [pet] { CellClickedPet(pet); }});
        if (pet->IsAlive())
            row.SetImage(PictureOf(*pet));
    });
}

void OpenPetShops()
{
    ActionsListController(ActionsViewType::PetsMenu).SetupControllerAndSpawnView();
}

} // namespace

void RelationshipsView::SetupEmotionIcon(double relationShip, Widget picture, bool shown)
{
    picture.SetVisible(shown);
    if (shown)
        EmotionService().SetupEmotionWithCharacter(relationShip, picture);
}

void RelationshipsView::Awake()
{
    BaseInitialize();
    _gameManager = GameManager::Instance();
    _mainScreenView = MainScreenView::Instance();
    GetCanvas().SetSortOrder(Globals().INDEX_SORT_ORDER_CANVAS_VIEW);
    navTitle = Root();
    mainPrefabContainer = Root();
    peopleScrollViewObj = Find("People");
    petsScrollViewObj = Find("Pets");
    switchPeopleBtn = Find("PeopleTab");
    switchPetsBtn = Find("PetsTab");
    _petData = CharacterService::GET_MainCharacterData()->CharacterPetData();
    // The Return button knows the list and its kind by the ending of its name.
    Owner().SetName(fmt::format("{}_{}", Owner().Name(), engine::NameOf(controller.Model.ViewType)));
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });

    _topButtonsSwitchHolderObj = Find("Tabs");
    _topButtonsSwitchHolderObj.SetVisible(controller.Model.ViewType == RelationshipsViewType::Relationships);
    switchPeopleBtn.OnTap([this] { PeopleSortClicked(); });
    switchPetsBtn.OnTap([this] { PetSortClicked(); });
    SetupTopSwitch(true);
    showOccupationsData = showManagement = isPartTimeJob = showFaculty = showJobData = false;
}

// Filled on the first frame: the title and the people, the Return entry, then the cells.
void RelationshipsView::Start()
{
    navTitle.Set("title", controller.Title());
    showOccupationsData = !engine::IsOneOf(controller.Model.ViewType,
                                           {RelationshipsViewType::Relationships, RelationshipsViewType::Professors});
    const auto people = controller.People();
    // Colleagues and managers are those of the job that the last work action was about, which the list learns as it
    // is first opened and which its name cannot tell. A mend of an obvious fault: made anew from the name, a part-time
    // job's staff would come back as the main occupation's, so they come back through the controller that listed them.
    ReturnBtnModel entry(Owner().Name());
    if (engine::IsOneOf(controller.Model.ViewType,
                        {RelationshipsViewType::Coworkers, RelationshipsViewType::Management}))
        entry.Reopen = [again = controller] { again.SetupControllerAndSpawnView(); };
    GameManager::AddToUIViewsToShowFromReturnBtn(std::move(entry));
    SetupCells(peopleScrollViewObj, people, showOccupationsData);
}

void RelationshipsView::SetupTopSwitch(bool showsPeople) const
{
    switchPeopleBtn.SetSelected(showsPeople);
    switchPetsBtn.SetSelected(!showsPeople);
    peopleScrollViewObj.SetVisible(showsPeople);
    petsScrollViewObj.SetVisible(!showsPeople);
}

void RelationshipsView::PeopleSortClicked() const
{
    VibrationService::Instance().VibrateHaptic();
    SetupTopSwitch(true);
}

void RelationshipsView::PetSortClicked()
{
    VibrationService::Instance().VibrateHaptic();
    if (const auto pets = RelationshipsController::Pets(_petData); !pets.empty()) {
        // Built once a screen: the list is what the pets were when it was first shown.
        if (!std::exchange(isPetListSorted, true))
            SetupCellsPets(petsScrollViewObj, pets);
        SetupTopSwitch(false);
    } else if (AgeRules::IsAdult(CharacterService::GET_MainCharacterData())) {
        // The dialog with an icon, whose icon is left empty.
        ConfirmDialogUI::AskWithHaptic({.Title = "No Pets",
                                        .Message = "You have no pets. Do you want to purchase one?",
                                        .PositiveButtonClickAction = OpenPetShops,
                                        .templatePath = SharedConstants::PopupNamePath::SupportPopupButtons2WithIcon});
    } else {
        SupportPopup().LoadAndShowSupportPopupInfo("No Pets", "You have no pets.");
    }
}

// The picture goes to the main screen's holder, so the share waits for a main screen behind the list.
void RelationshipsView::ShowShare() const
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        SharingService::SharePicture();
}

// The close sound is the main screen's, and the Return history the game manager's: each only where it is.
void RelationshipsView::CloseBtnClicked()
{
    ListsOverMainScreen::Close(*this, static_cast<bool>(_mainScreenView), static_cast<bool>(_gameManager));
}

// The engine layer: the screen's root container is the root of its object's canvas, and goes with the object.
void RelationshipsView::CloseAndDestroy()
{
    Owner().Destroy();
}

void RelationshipsView::CloseAndDestroyWithDelay()
{
    CloseAndDestroyViewWithDelay();
}

} // namespace TOVRENNA_FILES::Scripts
