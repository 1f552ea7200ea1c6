#pragma once

#include "scripts/character/records/tovrenna_character.h"
#include "scripts/main_screen/base_view.h"

namespace TOVRENNA_FILES::Scripts {

class PetCharacter;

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

    // The living come first.
    static std::vector<Ref<PetCharacter>> Pets();

    RelationshipsModel Model;
};

// The list of people and pets. A tap on a living one opens their details over it.
class RelationshipsView : public BaseView {
public:
    explicit RelationshipsView(RelationshipsController controller) : controller(std::move(controller)) {}

private:
    void Awake() override;
    void Start() override;
    void SetupTopSwitch(bool showsPeople) const;
    void PeopleSortClicked() const;
    void PetSortClicked();
    void CloseBtnClicked();

    RelationshipsController controller;
    bool isPetListSorted = false;
};

} // namespace TOVRENNA_FILES::Scripts
