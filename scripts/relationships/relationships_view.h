#pragma once

#include "scripts/character/records/tovrenna_character.h"
#include "scripts/main_screen/base_view.h"

namespace TOVRENNA_FILES::Scripts {

class GameManager;
class MainScreenView;
class PetCharacter;
class PetData;

// Everyone in the player's life and their pets, or the people of one place.
NAMED_ENUM(RelationshipsViewType, Relationships, Coworkers, Management, Classmates, Teachers, Professors, Cellmates,
           PrisonGuards, ActorProductionTeam, MusicianMusicBandMembers);

struct RelationshipsModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/RelationshipsView";

    RelationshipsViewType ViewType;

    // The part-time job whose staff is listed; none for the main occupation.
    std::optional<std::string> PartTimeJobTitle;

    // Set when the colleagues or the management were asked for by a kind of work that has none of either.
    bool ListsNobody = false;
};

class RelationshipsController {
public:
    // Coworkers and managers are those of the job that the last work action was about.
    explicit RelationshipsController(RelationshipsViewType viewType);

    void SetupControllerAndSpawnView() const;

    // A person, and the heading over them when they open a section.
    struct Entry {
        Ref<TovrennaCharacter> person;
        std::string heading;
    };
    std::vector<Entry> People() const;
    const char* Title() const;

    // The living come first, each group in the record's order.
    static std::vector<Ref<PetCharacter>> Pets();
    static std::vector<Ref<PetCharacter>> Pets(const Ref<PetData>& record);

    RelationshipsModel Model;
};

// The list of people and pets. A tap on a living one opens their details over it.
class RelationshipsView : public BaseView {
public:
    explicit RelationshipsView(RelationshipsController controller) : controller(std::move(controller)) {}
    // The slot is let go with the screen, so that it holds no records of a life that has ended.
    ~RelationshipsView() override { _viewController.reset(); }

    // The controller of the screen being opened. The screen is made with that controller and keeps its own copy:
    // read from the slot at each use, the first of two lists open at once would act on the second one's people.
    static void SetViewController(const RelationshipsController& viewController) { _viewController = viewController; }

    // Shows or hides a cell's mood picture and, shown, puts in the mood of that relationship value. The engine layer:
    // a widget of our kit knows no parent, so the picture is shown and hidden itself where the holder around it was.
    // No list build uses it.
    static void SetupEmotionIcon(double relationShip, Widget picture, bool shown);

private:
    void Awake() override;
    void Start() override;
    void SetupTopSwitch(bool showsPeople) const;
    void PeopleSortClicked() const;
    void PetSortClicked();
    void ShowShare() const;
    void CloseBtnClicked();
    void CloseAndDestroy();
    void CloseAndDestroyWithDelay();

    static inline std::optional<RelationshipsController> _viewController;

    RelationshipsController controller;
    // Set when the screen lists the people of one place: the cells are then built as one group without headings.
    bool showOccupationsData = false;
    // Cleared as the screen is made; nothing else reads them.
    bool showManagement = false;
    bool isPartTimeJob = false;
    bool showFaculty = false;
    bool showJobData = false;
    // The title bar, the screen's root and the two tabs, taken as the screen is made; the canvas is the base view's.
    // The engine layer: the kit's list
    // is at once a side's scroll view and the holder of its rows, so each side is one widget (peopleScrollViewObj
    // with peopleScrollViewPanel, petsScrollViewObj with petsScrollViewPanel), and the kit's tab and row draw their
    // normal, grey and light-grey colours from the theme by being selected or muted (buttonNormalColors,
    // buttonGreyColors, colorsGrayForCellBtn), as the design has no template or view colour its own widgets.
    Widget navTitle;
    Widget peopleScrollViewObj;
    Widget petsScrollViewObj;
    Widget mainPrefabContainer;
    Widget switchPeopleBtn;
    Widget switchPetsBtn;
    // The holder of the people and pets tabs, shown only on the relationships list.
    Widget _topButtonsSwitchHolderObj;
    // The main character's pets, as the screen found them.
    Ref<PetData> _petData;
    bool isPetListSorted = false;
    // Taken as the screen is made; either may be missing.
    Handle<MainScreenView> _mainScreenView;
    Handle<GameManager> _gameManager;
};

} // namespace TOVRENNA_FILES::Scripts
