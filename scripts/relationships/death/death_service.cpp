#include "scripts/relationships/death/death_service.h"

#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/services/character_precondition_service.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/main_screen/death/death_view.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/relationships/kin.h"

#include <algorithm>
#include <array>

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum PreconditionRequiredType;

constexpr int OldestAge = 120;

// For the well, the ailing, the gravely ill and those with no health left: the chance is one in a bound less one.
using Bounds = std::array<int, 4>;
constexpr int Never = 0;

constexpr std::pair<int, Bounds> BoundsUpToAge[] = {
    {9, {Never, 900, 500, 5}}, {29, {Never, 800, 400, 5}}, {49, {Never, 700, 300, 5}},     {69, {Never, 600, 300, 5}},
    {89, {600, 500, 300, 5}},  {100, {500, 400, 200, 5}},  {OldestAge, {300, 200, 100, 5}}};
constexpr Bounds UnhappyCentenarian = {100, 100, 100, 5};
constexpr Bounds Relative = {200, 150, 100, 25};

// One draw below the bound, which kills when it is the fatal number.
bool Succumbs(const TovrennaCharacter& person, const Bounds& bounds, int fatal = 4)
{
    const double health = person.CharacterStatsData()->Health();
    // A health outside 0 to 100, which the clamped stats never hold, is in no column of the table: never.
    if (health < 0 || health > 100)
        return false;
    const int bound = bounds[health >= 40 ? 0 : health >= 20 ? 1 : health > 0 ? 2 : 3];
    return bound != Never && SharedRandom().Next(1, bound) == fatal;
}

void Lose(PreconditionRequiredType condition)
{
    CharacterPreconditionService().RemovePreconditionOfCharacter(CharacterService::GET_MainCharacterData(), condition,
                                                                 false);
}

void LoseParent(PreconditionRequiredType condition, Kin::KindTest isOtherParent)
{
    Lose(condition);
    if (const auto survivor = Kin::FirstPresent(isOtherParent))
        survivor->CharacterLoveData()->SetMaritalStatus(MaritalStatusType::Widowed);
    else
        Lose(Cond_haveParents);
}

void LosePartner(MaritalStatusType status)
{
    CharacterService::GET_MainCharacterData()->CharacterLoveData()->SetMaritalStatus(status);
    Lose(Cond_havePartner);
}

void Bereave(RelationshipType kind)
{
    Relations relations;
    const auto wasLast = [=, &relations](Kin::KindTest isOfKind) {
        return (relations.*isOfKind)(kind) && !Kin::FirstPresent(isOfKind);
    };
    if (relations.IsCharacter_MyMother(kind))
        LoseParent(Cond_haveMother, &Relations::IsCharacter_MyFather);
    else if (relations.IsCharacter_MyFather(kind))
        LoseParent(Cond_haveFather, &Relations::IsCharacter_MyMother);
    else if (wasLast(&Relations::IsCharacter_MyFriend))
        Lose(Cond_haveFriend);
    else if (wasLast(&Relations::IsCharacter_MyChild))
        Lose(Cond_haveKid);
    else if (relations.IsCharacter_MyPartnerHusbandWife(kind))
        LosePartner(MaritalStatusType::Widowed);
    // Mended: a fiance or fiancee who dies ends the engagement as a girlfriend's or boyfriend's death ends the
    // courtship. Left engaged, the player kept the partner condition, and with it the partner's questions and
    // ultimatums, from someone who is dead.
    else if (relations.IsCharacter_MyPartner(kind))
        LosePartner(MaritalStatusType::Single);
}

// The first listed life with the dead life's identity goes, and the list is saved whether or not one went; an empty
// list is left as it is. The identity is matched whole, a mend of an obvious fault: identities are GUIDs of one length,
// so a match within one is the same life, but an empty identity (a blank record) is held within every other, and the
// first life in progress, someone else's, would be lost with it.
void Delist(const MainCharacter& life)
{
    const auto lives = CharacterService().FetchUsers();
    const std::vector<Ref<MainCharacter>> listed = lives->MainCharacters();
    if (listed.empty())
        return;
    const auto entry = std::ranges::find_if(listed, [&](const Ref<MainCharacter>& listedLife) {
        return listedLife->IdentityString() == life.IdentityString();
    });
    if (entry != listed.end())
        lives->RemoveFromMainCharacters(*entry);
    CharacterService().SaveAllMainCharactersInProgress(lives);
}

} // namespace

bool DeathService::CheckIfCharacterShouldDie(const Ref<TovrennaCharacter>& character)
{
    const int age = character->Age();
    if (age < 0 || age > OldestAge)
        return true;
    if (age > 100 && character->CharacterStatsData()->Happiness() < 20)
        return Succumbs(*character, UnhappyCentenarian);
    return Succumbs(*character,
                    std::ranges::find_if(BoundsUpToAge, [=](auto& band) { return age <= band.first; })->second);
}

bool DeathService::CheckIfMainCharacterIsDeadAndNeedToShowDeathView(const Ref<MainCharacter>& player)
{
    const bool dies = CheckIfCharacterShouldDie(player);
    if (dies)
        ShowDeathDelayScreen("Died");
    return dies;
}

void DeathService::ShowDeathDelayScreen(const std::string& reason)
{
    const auto player = CharacterService::GET_MainCharacterData();
    MakeMainCharacterDead(player, player->Age() >= OldestAge ? "Died" : reason);
}

void DeathService::MakeMainCharacterDead(const Ref<MainCharacter>& player, const std::string& reason)
{
    player->CharacterPersonalData()->SetIsAlive(false);
    player->CharacterPersonalData()->SetDeathReason(reason);
    Delist(*player);
    QueuesDispatcher::ClearMainPopupQueue();
    UIViewService::ResetViewSortOrderIndex();
    CharacterService().SaveMainCharacterDataToFile();
    DeathController(reason).SetupControllerAndSpawnView();
}

void DeathService::MakeCharacterDead(const Ref<TovrennaCharacter>& person, const std::string& reason, bool isSaved)
{
    person->CharacterPersonalData()->SetIsAlive(false);
    person->CharacterPersonalData()->SetDeathReason(reason);
    person->CharacterRelationshipsData()->SetRelationshipSectionType(RelationshipSectionType::LateRelationships);
    Bereave(person->RelationType());
    if (isSaved)
        CharacterService().SaveMainCharacterDataToFile();
}

void DeathService::MakePetCharacterDead(const Ref<PetCharacter>& pet, const std::string&, bool isSaved)
{
    pet->SetIsAlive(false);
    if (isSaved)
        CharacterService().SaveMainCharacterDataToFile();
}

PreconditionRequiredType DeathService::MakeRelationshipDead(int age, const Ref<TovrennaCharacter>& character)
{
    return character->IsAlive() && (age == 101 || Succumbs(*character, Relative, 20)) ? Cond_dead : Cond_default;
}

void DeathService::ProcessActionStudioAnimationMainPlayerCharacter(PlayerCharacter& player)
{
    player.MakeBodyGesture(BodyGestureType::Crying, false);
}

} // namespace TOVRENNA_FILES::Scripts
