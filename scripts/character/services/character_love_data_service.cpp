/*
 * Starts and ends love affairs, and answers questions about the player's partner. Both changes
 * work in pairs: one helper runs once for each side, so the two love parts and the partner
 * preconditions move together, and saving comes last if the caller asks for it. The lookups do not
 * read the partner link in the love part; they search a person's relationships list for someone
 * whose relation type marks them as the player's partner, which is the type
 * BecomePlayersSweetheart sets.
 */
#include "scripts/character/services/character_love_data_service.h"

#include "engine/core/lists.h"
#include "scripts/character/age_rules.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/character/services/character_precondition_service.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/popups/life_events/relationship_over_popup_data_service.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using Chance = ProbabilityAndRandomizerService;

int DrawJoyOfNewLove()
{
    return SharedRandom().Next(10, 15);
}

// Changes only the other person's record, since the relation type is kept on the person and says
// what they are to the player.
void BecomePlayersSweetheart(const TovrennaCharacter& person)
{
    auto& relation = *person.CharacterRelationshipsData();
    // The old type must be copied before the next line overwrites it: someone who was Other keeps
    // Other as the previous type and becomes Girlfriend or Boyfriend.
    relation.SetPreviousRelationType(relation.RelationType());
    relation.SetRelationType(person.IsFemale() ? RelationshipType::Girlfriend : RelationshipType::Boyfriend);
    relation.SetRelationshipSectionType(RelationshipSectionType::Love);
    relation.IncreaseRelationshipWithMainCharacter(DrawJoyOfNewLove());
}

// Handles one direction only, so a couple needs two calls with the people swapped. Each call makes
// its own draw, so the two may gain different amounts of happiness.
void FallInLove(const Ref<TovrennaCharacter>& person, const Ref<TovrennaCharacter>& partner)
{
    person->CharacterStatsData()->IncreaseHappiness(DrawJoyOfNewLove());
    auto& love = *person->CharacterLoveData();
    love.SetYearsTogether(0);
    love.SetMaritalStatus(MaritalStatusType::InRelationship);
    love.SetPartnerCharacter(partner);
    person->CharacterRelationshipsData()->AddToRelationshipsList(partner);
}

// Clears one side's partner link, years and status, and the precondition that dating added. The
// relationships list and the relation type are not touched, so FindPartner is unaffected by this
// call alone.
void BecomeSingle(const Ref<TovrennaCharacter>& person)
{
    auto& love = *person->CharacterLoveData();
    love.SetPartnerCharacter(nullptr);
    love.SetYearsTogether(0);
    love.SetMaritalStatus(MaritalStatusType::Single);
    CharacterPreconditionService().RemovePreconditionOfCharacter(person, PreconditionRequiredType::Cond_havePartner,
                                                                 false);
}

} // namespace

// Here and in a break-up the people come by value: callers pass the very links and list entries that change.
bool CharacterLoveDataService::Character_StartDating(Ref<TovrennaCharacter> originator, Ref<TovrennaCharacter> other,
                                                     bool isSaved)
{
    // Stands before every change, so a refusal leaves both people as they were and writes no save.
    if (!AgeRules::CanDate(originator, other))
        return false;
    // Identities are matched whole, here and for the new love below, rather than by one containing the other, an
    // obvious fault mended: every identity contains an empty one, so a player saved without an identity would take
    // every relative's new love for their own, and a new love without one would be kept from the partner.
    if (originator->IdentityString() == CharacterService::GET_MainCharacterData()->IdentityString())
        BecomePlayersSweetheart(*other);
    FallInLove(originator, other);
    FallInLove(other, originator);
    // Mirrors the removal in BecomeSingle; the two must stay matched, or a single person would
    // still count as having a partner.
    for (const auto& person : {originator, other})
        CharacterPreconditionService().AddPreconditionOfCharacter(person, PreconditionRequiredType::Cond_havePartner,
                                                                  false);
    // Runs after both sides are complete, so the file never gets a half-made couple from here.
    // With isSaved false, the changes stay in memory until something else saves.
    if (isSaved)
        CharacterService().SaveMainCharacterDataToFile();
    return true;
}

void CharacterLoveDataService::MakeCharacter_BreakUp(Ref<TovrennaCharacter> person, Ref<TovrennaCharacter> other,
                                                     bool isSaved)
{
    // Suppose the caller passed the person's own partner link as other. This call empties that
    // link, but the copy in the parameter still points to the partner, so the next line reaches
    // them.
    BecomeSingle(person);
    BecomeSingle(other);
    if (isSaved)
        CharacterService().SaveMainCharacterDataToFile();
}

// Takes the first partner by relation type alone, dead or hidden ones included, and callers test
// the result for null.
Ref<TovrennaCharacter> CharacterLoveDataService::FirstPartnerListed(const Ref<TovrennaCharacter>& person)
{
    return engine::FindFirst(person->RelationshipsList(), [](const Ref<TovrennaCharacter>& known) {
        return Relations().IsCharacter_MyPartner(known->RelationType());
    });
}

// Unlike FirstPartnerListed, this skips dead and hidden partners while searching. With a dead
// partner listed before a living one, it finds the living one, while FirstPartnerListed stops at
// the dead one.
Ref<TovrennaCharacter> CharacterLoveDataService::FindPartner(const Ref<TovrennaCharacter>& person)
{
    return engine::FindFirst(person->RelationshipsList(), [](const Ref<TovrennaCharacter>& known) {
        return Relations().IsCharacter_MyPartner(known->RelationType()) && known->IsAliveAndActive();
    });
}

// Looks only at the first listed partner: if that one is dead or hidden, the answer is false,
// whoever comes later in the list.
bool CharacterLoveDataService::CheckIfCharacterCheatsOnPartner(const Ref<TovrennaCharacter>& person)
{
    const auto partner = FirstPartnerListed(person);
    return partner && partner->IsAliveAndActive();
}

void CharacterLoveDataService::ShowPartnerBreakUpPopupIfCharacterCheatsWith(const Ref<TovrennaCharacter>& newPartner)
{
    const auto partner = FirstPartnerListed(CharacterService::GET_MainCharacterData());
    // A null newPartner counts as someone else, so the popup is queued. Passing the current
    // partner queues nothing, because the two identities are equal.
    if (partner && partner->IsAliveAndActive() &&
        (!newPartner || partner->IdentityString() != newPartner->IdentityString()))
        RelationshipOverPopupDataService().EnqueuePopupData_PartnerBreaksUp(partner);
}

// Passes three gates in turn, the age rule, a fertility roll and a final draw, and returns an
// empty wish as soon as the age rule or the draw fails.
CharacterLoveDataService::PartnersWish CharacterLoveDataService::CheckIfPartnerWantsToHaveSexWithYou()
{
    const auto player = CharacterService::GET_MainCharacterData();
    const auto partner = FindPartner(player);
    if (!AgeRules::AreBothAdults(player, partner))
        return {};
    const bool isEager = Chance().GetRandomChanceBoolOutOf100TargetHigh(partner->CharacterStatsData()->Fertility());
    // The fertility roll does not decide the answer, only the limit of this draw: 10 for an eager
    // partner, 30 otherwise. In both cases only a draw of exactly 1 goes on to a yes.
    if (SharedRandom().Next(isEager ? 10 : 30) != 1)
        return {};
    return {true, partner};
}

bool CharacterLoveDataService::CheckIfCharacterHasAffectionToPlayer(const Ref<TovrennaCharacter>& person)
{
    Chance chance;
    const auto player = CharacterService::GET_MainCharacterData();
    const auto& stats = *player->CharacterStatsData();
    const double closeness = person->CharacterRelationshipsData()->RelationshipWithMainCharacterStat();
    // The age rule comes first, so no chance is rolled for a pair that may not date. Closeness,
    // looks and athleticism must then all succeed, and the first failure ends the rolls.
    return AgeRules::CanDate(player, person) && chance.GetRandomChanceBoolOutOf100TargetHigh(closeness) &&
           chance.GetRandomChanceBoolOutOf100TargetHigh(stats.Looks()) &&
           chance.GetRandomChanceBoolOutOf100TargetHigh(stats.Athleticism());
}

} // namespace TOVRENNA_FILES::Scripts
