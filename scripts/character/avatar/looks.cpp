#include "scripts/character/avatar/looks.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/figure/figure.h"
#include "scripts/character/avatar/character_aging_logic.h"
#include "scripts/character/avatar/photo_booth.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/foundation/content/save_load_character_json.h"
#include "scripts/foundation/image_service.h"
#include "scripts/warlord/records/warlord_types.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using Generator = CharacterGeneratorTovrenna;

// The main avatar's age-up, in its order: the band's change, the line that says so, the first clothes, and then the
// caller saves the look. The player's first clothes are theirs to keep. They are drawn the first time the player is
// aged, which for a life born in the game is at four; a life taken up older (a child continued, a life switched to)
// would otherwise wear clothes of which the wardrobe shows none as owned.
// The engine layer: the main screen's figure is built from the look file, not a rig that keeps its set-up, so the
// first read of a look that is due (by the screen as the stats event of a Live tap redraws it, or by the age-up that
// follows) is where the band is taken, once; the line is written there, so it tells of every band the player takes.
void AgeUp(Look& look, const Ref<TovrennaCharacter>& person)
{
    const bool isPlayer = person == CharacterService::GET_MainCharacterData();
    const bool isFirstDressing = isPlayer && !CharacterAgingLogic::HasEverAged(*person);
    CharacterAgingLogic::Instance().SetCharacterVisualsPerAge(look, person);
    if (isPlayer)
        engine::Log("Aging up avatar visual MAIN CHARACTER");
    if (isFirstDressing) {
        Generator().GenerateClothesForCharacterNEW(look, person->Gender());
        Generator().KeepChildInFlatShoes(look, person->Gender(), person->Age());
        Generator().AddItemsToInventoryFromCharacterVisualSetup(look);
    }
}

} // namespace

Look Looks::Of(const Ref<TovrennaCharacter>& person)
{
    auto look = SaveLoadCharacterJSON::Instance().LoadSetup(person->IdentityString());
    if (!look) {
        // Someone without a look yet is given one of their own, not whoever's a figure showed last, and once seen a
        // face must survive the person's turn in the portrait queue.
        person->CharacterVisualAvatarData()->SetIsVisualNeedsToBeAgedUp(true);
        return Renew(person);
    }
    if (CharacterAgingLogic::IsDue(*person)) {
        AgeUp(*look, person);
        Save(person, *look);
    }
    return *look;
}

void Looks::PutOn(engine::Figure& figure, const Ref<TovrennaCharacter>& person)
{
    figure.Apply(Of(person));
    figure.SetAge(person->Age());
}

Look Looks::Renew(const Ref<TovrennaCharacter>& person)
{
    const Look look = Draw(person, person->CharacterCountryData()->CountryCode());
    Save(person, look);
    return look;
}

Look Looks::Draw(const Ref<TovrennaCharacter>& person, CountryCodeType raceCountry)
{
    NationalityDataService nationalities;
    const auto races = nationalities.GetRacesPerCountryCode(raceCountry);
    Look look = Look::Default(BodyOf(person->Gender()));
    Generator().GenerateRandomCharacterBody(look, person->Gender(),
                                            nationalities.AssignRandomRaceTypeFromRacesTypes(races));
    if (person->RelationType() == RelationshipType::WarlordPersonnel)
        CharacterAvatarGeneratorPhotoBoothService::Instance().CreatePrivateMilitaryCompanyCharacter(look, *person);
    else
        Generator().GenerateClothesForCharacterNEW(look, person->Gender());
    Generator().KeepChildInFlatShoes(look, person->Gender(), person->Age());
    if (person->Age() >= CharacterAgingLogic::FirstAvatarAge)
        AgeUp(look, person);
    return look;
}

void Looks::Save(const Ref<TovrennaCharacter>& person, const Look& look)
{
    SaveLoadCharacterJSON::Instance().SaveSetup(look, person->IdentityString());
    std::error_code mayBeMissing;
    std::filesystem::remove(ImageService::PortraitPath(person->IdentityString()), mayBeMissing);
    OnSaved.Raise(person, look);
}

void Looks::Forget(const Ref<TovrennaCharacter>& person)
{
    SaveLoadCharacterJSON::Instance().ForgetSetup(person->IdentityString());
    ImageService::ForgetPortrait(person->IdentityString());
}

void Looks::Change(const Ref<TovrennaCharacter>& person, const std::function<void(Look&)>& change)
{
    Look look = Of(person);
    change(look);
    Save(person, look);
}

} // namespace TOVRENNA_FILES::Scripts
