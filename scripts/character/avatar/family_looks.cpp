#include "scripts/character/avatar/family_looks.h"

#include "engine/core/run_wide.h"
#include "engine/scene/object.h"
#include "scripts/character/avatar/character_aging_logic.h"
#include "scripts/character/avatar/character_visual_manager.h"
#include "scripts/character/avatar/looks.h"
#include "scripts/character/avatar/photo_booth.h"
#include "scripts/character/person.h"
#include "scripts/foundation/content/save_load_character_json.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/relationships/relationship_service.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using Generator = CharacterGeneratorTovrenna;
using Person = Ref<TovrennaCharacter>;

Look DressAgeAndSave(const Person& person, Look look)
{
    Generator().GenerateClothesForCharacterNEW(look, person->Gender());
    Generator().KeepChildInFlatShoes(look, person->Gender(), person->Age());
    CharacterAgingLogic::Instance().SetCharacterVisualsPerAge(look, person);
    Looks::Save(person, look);
    CharacterAvatarGeneratorPhotoBoothService::Instance().TakePortraitSoon(person);
    return look;
}

// The parents' first hair colours are kept in the new child's own record. An obvious fault mended: the family is made
// before the new life becomes the current one, so the current life's record would be the old life's, whose parents'
// colours they would overwrite while the new child's stayed empty.
Look FinishParent(const Person& parent, const Look& look, const Person& child)
{
    if (parent->IsMale())
        child->CharacterParentsData()->SetOriginalHairColor_Father(look.hairColor.r, look.hairColor.g, look.hairColor.b,
                                                                   look.hairColor.a);
    else
        child->CharacterParentsData()->SetOriginalHairColor_Mother(look.hairColor.r, look.hairColor.g, look.hairColor.b,
                                                                   look.hairColor.a);
    return DressAgeAndSave(parent, look);
}

Look MakeRandomParent(const Person& parent, const Person& child)
{
    Look look;
    Generator().GenerateRandomCharacterBody(look, parent->Gender(), parent->CharacterCountryData()->Race());
    return FinishParent(parent, look, child);
}

} // namespace

CreateCharacterDataVisualService& CreateCharacterDataVisualService::Instance()
{
    if (const auto service = engine::RunWide<Handle<CreateCharacterDataVisualService>>())
        return *service;
    return engine::Object::Create("CreateCharacterDataVisualService").Add<CreateCharacterDataVisualService>();
}

// The service made last wins.
void CreateCharacterDataVisualService::Awake()
{
    engine::RunWide<Handle<CreateCharacterDataVisualService>>() = this;
}

void CreateCharacterDataVisualService::GenerateFamilyCharactersVisuals(const Person& father, const Person& mother,
                                                                       const Person& child)
{
    StartRoutine(GenerateParentsAndMainCharacterVisuals(father, mother, child));
}

void CreateCharacterDataVisualService::ReverseGenerateFamilyCharactersVisuals(const Person& child, const Person& father,
                                                                              const Person& mother)
{
    StartRoutine(ReverseGenerateParentsAndMainCharacterVisuals(child, father, mother));
}

void CreateCharacterDataVisualService::GenerateSiblingsCharactersVisuals(const Person& character)
{
    StartRoutine(GenerateFamilyVisuals(character));
}

Routine CreateCharacterDataVisualService::GenerateParentsAndMainCharacterVisuals(Person father, Person mother,
                                                                                 Person child)
{
    const Look his = MakeRandomParent(father, child);
    const Look hers = MakeRandomParent(mother, child);
    Looks::Save(child, CharacterAgingLogic::Instance().CreateNewCharacterVisualFromParentsDNA(
                           child->Gender(), his, hers, *child->CharacterParentsData()));
    co_return;
}

Routine CreateCharacterDataVisualService::ReverseGenerateParentsAndMainCharacterVisuals(Person child, Person father,
                                                                                        Person mother)
{
    // The engine layer: without the chosen look (its file missing or unreadable) there is no earlier look on a rig to
    // fall back on, as our looks are data and no rig holds the last one made, and a blank one would give the child and
    // the parents no face: the family is made as if nothing had been chosen.
    const auto chosen = SaveLoadCharacterJSON::Instance().LoadSetup(Looks::NextLife);
    if (!chosen) {
        GenerateFamilyCharactersVisuals(father, mother, child);
        co_return;
    }

    Looks::Save(child, *chosen);
    for (const Person& parent : {father, mother}) {
        const Look look = CharacterAgingLogic::Instance().ReverseCreateNewCharacterVisualAndThenParentsDNA(
            *chosen, child->Gender(), parent->Gender());
        FinishParent(parent, look, child);
    }
}

Routine CreateCharacterDataVisualService::GenerateFamilyVisuals(Person character)
{
    const CharacterParentsData& family = *character->CharacterParentsData();
    const Look father = Looks::Of(family.FatherCharacter());
    const Look mother = Looks::Of(family.MotherCharacter());
    for (const RelationshipType kind : {RelationshipType::Brother, RelationshipType::Sister})
        for (const Person& sibling : character->RelationshipsList())
            if (sibling->RelationType() == kind)
                DressAgeAndSave(sibling, CharacterAgingLogic::Instance().CreateNewCharacterVisualFromParentsDNA(
                                             sibling->Gender(), father, mother, family));
    co_return;
}

CreateStartingCharactersToChoose::CreateStartingCharactersToChoose()
    : CharacterOne(New<TovrennaCharacter>()), CharacterTwo(New<TovrennaCharacter>()),
      CharacterThree(New<TovrennaCharacter>())
{}

void CreateStartingCharactersToChoose::GenerateStartingCharacters(GenderType genderType)
{
    RelationshipService relationships;
    CharacterOne = relationships.CreateSimpleStranger(genderType, CountryCodeType::US, 21);
    CharacterTwo = relationships.CreateSimpleStranger(genderType, CountryCodeType::GB, 21);
    CharacterThree = relationships.CreateSimpleStranger(genderType, CountryCodeType::JP, 21);
    for (const Person& stranger : {CharacterOne, CharacterTwo, CharacterThree})
        QueuesDispatcher::EnqueueCharactersVisualQueue(stranger);
    CharacterVisualManager::Instance().ExecuteCharacterVisualGenerator();
}

} // namespace TOVRENNA_FILES::Scripts
