// Looking after a pet, renaming it and letting it go. Each takes effect at once, as its cutscene begins to play.
#include "engine/core/lists.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/records/pet_data.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/catalogue/asset_entries.h"
#include "scripts/interactions/people/people_kit.h"
#include "scripts/interactions/pets/interaction_pet_rename.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/popups/input/main_one_input_popup.h"
#include "scripts/popups/queues_dispatcher.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using namespace PeopleKit;
using Pet = Ref<PetCharacter>;
using PetEntries = InteractionsConstantDataPet;

class PetInteraction : public BaseInteractionWithPet {
protected:
    // "You've just fed your pet Rex." in the popup, "I've just fed my pet Rex." in the story; so also "played with",
    // "walked with", "cuddled", "cleaned", "let" (the pet run away) and "changed a name for".
    // What is to happen between the story line and the two events runs there.
    static void Report(const CatalogueEntry& entry, std::string title, std::string_view deed, std::string_view rest,
                       const Action& beforeClosing = {})
    {
        QueueResult({.title = std::move(title),
                     .text = fmt::format("You've just {} your pet {}.", deed, rest),
                     .story = fmt::format("I've just {} my pet {}.", deed, rest),
                     .icon = entry.IconImg});
        if (beforeClosing)
            beforeClosing();
        Close();
        RefreshScreen();
    }
};

// A pet action with a scene: the stage asks it for the player's gesture, the petting of the pet.
class PetScene : public PetInteraction, public PlayerFigureGestures {
protected:
    void PlayScene(const CatalogueEntry& entry, const Pet& pet)
    {
        PlayCutscene({.type = entry.Type,
                      .title = entry.Title,
                      .icon = entry.IconImg,
                      .scenario = StageScenarios::InteractionPet,
                      .pet = pet,
                      .playerGesture = Timed(BodyGestureType::PettingPet)},
                     {});
    }
};

struct Care {
    const CatalogueEntry& entry;
    const char* title;
    const char* deed;
    bool isHealthy = false;

    // A chore has no scene, does not cheer the pet up and pleases the player less.
    bool isChore = false;
};

// A chore, with no scene, answers no gesture to the stage.
template <const Care& care>
class PetCare : public std::conditional_t<care.isChore, PetInteraction, PetScene> {
    using PetInteraction::Draw;
    using PetInteraction::Player;
    using PetInteraction::ShowQueuedPopup;

    void ExecuteInteractionWith(const Pet& pet) override
    {
        if constexpr (!care.isChore)
            this->PlayScene(care.entry, pet);
        ProcessInteraction(pet);
        if (care.isChore)
            ShowQueuedPopup();
    }

    static void ProcessInteraction(const Pet& pet)
    {
        Player()->CharacterStatsData()->IncreaseHappiness(care.isChore ? Draw(4, 9) : Draw(10, 24));
        if (!care.isChore)
            pet->IncreaseHappiness(Draw(10, 24));
        if (care.isHealthy)
            pet->IncreaseHealth(Draw(10, 24));
        pet->IncreaseRelationshipWithMainCharacterStat(Draw(10, 24));
        PetInteraction::Report(care.entry, care.title, care.deed, pet->Name());
    }
};

constexpr Care Play{PetEntries::InteractionPetPlay, "Play time", "played with"};
constexpr Care Walk{PetEntries::InteractionPetWalk, "Walk", "walked with"};
constexpr Care Cuddle{PetEntries::InteractionPetCuddle, "Awww", "cuddled"};
constexpr Care Feed{.entry = PetEntries::InteractionPetFeed, .title = "Yum Yum", .deed = "fed", .isHealthy = true};
constexpr Care Clean{
    .entry = PetEntries::InteractionPetClean, .title = "Fresh", .deed = "cleaned", .isHealthy = true, .isChore = true};

using InteractionPetPlay = PetCare<Play>;
using InteractionPetWalk = PetCare<Walk>;
using InteractionPetCuddle = PetCare<Cuddle>;
using InteractionPetFeed = PetCare<Feed>;
using InteractionPetClean = PetCare<Clean>;

class InteractionPetLetGo : public PetScene {
    static constexpr const CatalogueEntry& Entry = PetEntries::InteractionPetLetGo;

    void ExecuteInteractionWith(const Pet& pet) override
    {
        const auto letGo = [self = Ref(this), pet] {
            self->PlayScene(Entry, pet);
            ProcessInteraction(pet);
        };
        // "let release your Dog, Rex into" read as a slip; the question names the kind as a plain word.
        Ask(Entry.Title,
            fmt::format("Do you want to release your {}, {}, into the world?",
                        engine::ToLower(TovrennaUtilities::SplitCamelCase(engine::NameOf(pet->PetType()))),
                        pet->Name()),
            letGo, Entry.IconImg);
    }

    static void ProcessInteraction(const Pet& pet)
    {
        const Ref<PetData> pets = Player()->CharacterPetData();
        if (pets && engine::Has(pets->PetCharacters(), pet)) {
            pets->RemoveFromPetCharacters(pet);
            // A pet that is gone costs nothing more each month, a mend of an obvious fault: its expense would be
            // taken from the player every month for a pet no longer theirs.
            FinancesDataService().RemovePetCharacterRelatedExpensesFromMainCharacter(pet);
        }
        ChangeStats(Player(), {{Happiness, -10, -24}});
        Report(Entry, "Bye bye", "let", pet->Name() + ", run away", GameManager::ClearUIViewsToShowFromReturnBtn);
        UpsetHousehold(pet);
    }

    static bool WillMissThePet(const Person& person)
    {
        const auto homeOf = [](const Person& one) {
            return one->CharacterPersonalData()->CurrentlyLivesAtHouseNumber();
        };
        const RelationshipType kind = person->RelationType();
        return (Relations().IsCharacter_MyChild(kind) || Relations().IsCharacter_MyPartner(kind)) &&
               person->IsAliveAndActive() && homeOf(person) == homeOf(Player()) &&
               (Shows(person, Loyalty) || Shows(person, Responsibility) || Shows(person, Kindness));
    }

    static void UpsetHousehold(const Pet& pet)
    {
        std::vector<std::string> upset;
        for (const Person& person : engine::Where(Player()->RelationshipsList(), WillMissThePet)) {
            ChangeRelationship(person, -40);
            // Named as the story names anyone, "mother Ada": the kind's display word in lower case, then the name. The
            // bare kind read "daughterinlaw" and "soninlaw", run together, to the player: a slip in a shown text put
            // right as "daughter-in-law".
            upset.push_back(engine::ToLower(TovrennaUtilities::Instance.GetShowCorrectRelationshipTypeString(
                                person->RelationType())) +
                            " " + person->FirstName());
        }
        if (upset.empty())
            return;

        const std::string who = engine::Join(upset, ", ") + (upset.size() == 1 ? " is" : " are");
        QueuesDispatcher::EnqueueSupportPopupQueue(SupportPopup::Create(
            PopupType::SimplePopup, "Icons/QuestionIcons/007-angry-2", "Why did you do that?",
            fmt::format("Your {} not happy that you let your pet {} run away.", who, pet->Name())));
        // The story speaks in the first person throughout: "My wife Anna is not happy that I let my pet ...". The
        // line began "Your wife Anna" and went on "that I let my pet", two voices in one line, a slip in a shown
        // text put right.
        Write(fmt::format("My {} not happy that I let my pet {} run away.", who, pet->Name()),
              "Icons/QuestionIcons/030-crying-8");
    }
};

// What the rename has of the other pet actions: their report.
struct PetReport : PetInteraction {
    using PetInteraction::Report;
};

using enum InteractionType;

const InteractionRows rows(InteractionMenu::Pet, {{Pet_Play, Start<InteractionPetPlay>},
                                                  {Pet_Walk, Start<InteractionPetWalk>},
                                                  {Pet_Cuddle, Start<InteractionPetCuddle>},
                                                  {Pet_Feed, Start<InteractionPetFeed>},
                                                  {Pet_Clean, Start<InteractionPetClean>},
                                                  {Pet_LetGo, Start<InteractionPetLetGo>},
                                                  {Pet_Rename, Start<InteractionPetRename>}});

} // namespace

void InteractionPetRename::ExecuteInteractionWith(const Pet& pet)
{
    MainOneInputPopupController(pet).SetupControllerAndSpawnView();
}

void InteractionPetRename::ProcessInteraction(const Pet& petCharacter, const std::string& newName) const
{
    const std::string change = fmt::format("{}. New name: {}", petCharacter->Name(), newName);
    petCharacter->SetName(newName);
    PetReport::Report(PetEntries::InteractionPetRename, "New Name", "changed a name for", change);
    ShowQueuedPopup();
}

} // namespace TOVRENNA_FILES::Scripts
