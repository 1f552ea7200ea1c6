// The musician's stages: the recording studio with two of the band, and the emptied stage of a sports match.
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/city_scene/state_machine/npc_character_state_machine.h"
#include "scripts/music/career/musician_system.h"
#include "scripts/music/records/musician_profession.h"
#include "scripts/occupation/records/current_occupation_data.h"
#include "scripts/relationships/relationship_service.h"
#include "scripts/stage/action_studio.h"

#include "engine/core/text.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

// The first of the band whose title names the instrument, in any letter case.
Ref<TovrennaCharacter> BandMemberTitled(const std::vector<Ref<TovrennaCharacter>>& band, std::string_view title)
{
    // The title is lowered here once and each member's title in the loop, so "Guitarist" is found
    // in "LEAD GUITARIST" and equally in "Bass Guitarist". Null members are passed over, and the
    // band's own order decides between two that match.
    const std::string wanted = engine::ToLower(title);
    for (const auto& member : band)
        if (member && engine::Contains(engine::ToLower(member->CharacterOccupationData()->OccupationTitle()), wanted))
            return member;
    // An empty reference tells the caller that nobody plays this part.
    return {};
}

} // namespace

// Without a band, or with one that has no members, this returns before anyone is placed and before
// the turn routine starts.
void ActionStudio::InitializeAndSetupInteractiveMusicianRecordingStudioActionScenario()
{
    RelationshipService relationships;
    const auto& career = CharacterService::GET_MainCharacterData()->UniqueProfessionMusicianData();
    const Ref<MusicBand> band = career ? career->Band() : Ref<MusicBand>();
    if (!band || band->BandCharacters().empty())
        return;
    Ref<TovrennaCharacter> guitarist = BandMemberTitled(band->BandCharacters(), "Guitarist");
    Ref<TovrennaCharacter> singer = BandMemberTitled(band->BandCharacters(), "Singer");
    // A stranger fills just the part that is missing, so a band with a singer and no guitarist
    // keeps its own singer.
    if (!guitarist)
        guitarist = relationships.CreateStranger(GenderType::Male);
    if (!singer)
        singer = relationships.CreateStranger(GenderType::Female);
    if (NPCCharacter* seated = PlacePairOnSet({guitarist, "the guitarist"}, {singer, "the singer"}, "La La La La"))
        MusicianSystem().AnimateBandCharacter(*seated, MusicianSystem::DirectorReactionType::Sitting);
    // The routine starts even when PlacePairOnSet gave back null and no sitting pose was set.
    engine::StartRoutine(whileScene, DelayTurnPlayer());
}

// Nobody is placed and no routine is started here: the player's object is switched off and the
// moving floor with it.
void ActionStudio::InitializeAndSetupInteractiveSportspersonGameSimulationScenario()
{
    _playerObj->SetActive(false);
    ToggleMoveFloor(false);
}

} // namespace TOVRENNA_FILES::Scripts
