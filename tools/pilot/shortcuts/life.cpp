#include "scripts/character/character_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/main_screen/death/before_death_chance.h"
#include "scripts/main_screen/death/death_view.h"
#include "scripts/main_screen/menu/lives_in_progress.h"
#include "scripts/relationships/death/death_service.h"
#include "tools/pilot/arranged_life.h"
#include "tools/pilot/shortcut.h"
#include "tools/pilot/shortcuts/save_and_show.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using pilot::Shortcut;
using pilot::Words;

// given life [AGE] [male|female]
const Shortcut Life("life", [](Words words) {
    int age = 0;
    GenderType gender = GenderType::Male;
    for (size_t index = 0; index < words.Count(); ++index)
        if (words.Text(index).ends_with("male"))
            gender = TovrennaUtilities::ParseEnum<GenderType>(words.Text(index));
        else
            age = static_cast<int>(words.Number(index));
    ArrangeLife(age, gender);
});

// given draws SEED: the game's shared draws go on from that seed, so that a script comes to the outcome of a draw
// it means to see, such as a label agreeing to a better royalty, whatever was drawn before it.
const Shortcut Draws("draws",
                     [](Words words) { SharedRandom() = engine::Random(static_cast<uint64_t>(words.Number(0))); });

// given lives-at-most COUNT: the oldest lives in progress other than the current one deleted, as from the lives
// screen, until no more than that many are listed. A `given life` starts a life beside those listed whatever their
// number, where a player is refused at five; a long play that starts life after life stays within what a player keeps.
const Shortcut LivesAtMost("lives-at-most", [](Words words) {
    const auto most = static_cast<size_t>(std::max<int64_t>(words.Number(0), 0));
    const auto lives = LivesInProgressController::FetchWithCurrentLife();
    const auto current = CharacterService::GET_MainCharacterData();
    for (size_t index = 0; lives->MainCharacters().size() > most && index < lives->MainCharacters().size();)
        if (const auto life = lives->MainCharacters()[index]; life->IdentityString() == current->IdentityString())
            ++index;
        else
            lives->RemoveFromMainCharacters(life);
    CharacterService().SaveAllMainCharactersInProgress(lives);
});

// given money AMOUNT
const Shortcut Balance("money", [](Words words) {
    CharacterService::GET_MainCharacterData()->CharacterFinancesData()->SetBankBalance(words.Number(0));
    SaveAndShow();
});

// given stat NAME VALUE
const Shortcut Stat("stat", [](Words words) {
    const auto stat = TovrennaUtilities::ParseEnum<CharacterStatsDataType>(words.Text(0));
    CharacterService::GET_MainCharacterData()->CharacterStatsData()->Set(stat, static_cast<double>(words.Number(1)));
    SaveAndShow();
});

// given heir NAME AGE: a daughter.
const Shortcut Heir("heir", [](Words words) {
    const auto life = CharacterService::GET_MainCharacterData();
    const int age = static_cast<int>(words.Number(1));
    const auto child =
        LifeDataService().CreateRandomTovrennaCharacter(age, GenderType::Female, CountryCodeType::None, "");
    child->CharacterPersonalData()->SetFirstName(words.Text(0));
    child->CharacterPersonalData()->SetLastName(life->LastName());
    child->CharacterRelationshipsData()->SetRelationType(RelationshipType::Daughter);
    child->CharacterRelationshipsData()->SetRelationshipSectionType(RelationshipSectionType::Children);
    if (life->IsMale())
        child->CharacterParentsData()->SetFatherCharacter(life);
    else
        child->CharacterParentsData()->SetMotherCharacter(life);
    life->CharacterRelationshipsData()->AddToRelationshipsList(child);
    SaveAndShow();
});

// given death REASON
const Shortcut Death("death", [](Words words) {
    DeathService().MakeMainCharacterDead(CharacterService::GET_MainCharacterData(), words.Text(0));
});

const Shortcut SurvivalChance("survival-chance",
                              [](Words) { BeforeDeathChanceController().SetupControllerAndSpawnView(); });

} // namespace
} // namespace TOVRENNA_FILES::Scripts
