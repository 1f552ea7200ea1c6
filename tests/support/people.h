#pragma once

#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"

namespace TOVRENNA_FILES::Scripts {

// A bare person of that age, known to nobody.
inline Ref<TovrennaCharacter> PersonAged(int age, GenderType gender = GenderType::Female)
{
    auto person = New<TovrennaCharacter>();
    person->CharacterPersonalData()->SetAge(age);
    person->CharacterPersonalData()->SetGender(gender);
    return person;
}

// Makes a bare life of that age the current one.
inline Ref<MainCharacter> PlayerAged(int age, GenderType gender = GenderType::Male)
{
    auto player = New<MainCharacter>();
    player->CharacterPersonalData()->SetAge(age);
    player->CharacterPersonalData()->SetGender(gender);
    player->CharacterPersonalData()->SetFirstName("Tom");
    player->CharacterPersonalData()->SetLastName("Hale");
    CharacterService().SET_MainCharacterData(player);
    return player;
}

// A bare person in the player's list.
inline Ref<TovrennaCharacter> RelationAged(int age, RelationshipType relation, GenderType gender = GenderType::Female)
{
    auto person = PersonAged(age, gender);
    person->CharacterRelationshipsData()->SetRelationType(relation);
    CharacterService::GET_MainCharacterData()->CharacterRelationshipsData()->AddToRelationshipsList(person);
    return person;
}

} // namespace TOVRENNA_FILES::Scripts
