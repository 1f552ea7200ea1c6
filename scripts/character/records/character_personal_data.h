#pragma once

#include "engine/storage/record.h"
#include "scripts/foundation/common.h"
#include "scripts/foundation/records/country_code_type.h"
#include "scripts/foundation/records/person_types.h"
#include "scripts/popups/model/precondition_required_type.h"

#include <limits>

namespace TOVRENNA_FILES::Scripts {

// Who a person is, and the flags of their life. The names, the birth date and the home address are absent until they
// are given, and are saved as null until then; read, an absent one is empty.
class CharacterPersonalData : public engine::Record {
    RECORD(CharacterPersonalData, engine::Record);
    GUARDED_PROPERTY(std::string, IdentityString);
    PROPERTY(bool, IsAlive, true);
    PROPERTY(int, Age);
    TEXT_OR_ABSENT_PROPERTY(FirstName);
    TEXT_OR_ABSENT_PROPERTY(LastName);
    TEXT_OR_ABSENT_PROPERTY(BirthDate);
    PROPERTY(GenderType, Gender, GenderType::Male);
    PROPERTY(std::string, GenderString, "Male");
    PROPERTY(SocietyClassType, SocietyClass, SocietyClassType::None);
    PROPERTY(int, CurrentlyLivesAtHouseNumber); // 0 for none
    TEXT_OR_ABSENT_PROPERTY(HomeAddress);
    PROPERTY(std::string, CurrentlyLivesAtHouseTypeSceneName);
    PROPERTY(std::string, Sexuality); // the name of a SexualityType
    PROPERTY(std::string, ZodiacSign);
    PROPERTY(std::string, DeathReason);
    PROPERTY(bool, IsVirgin, true);
    PROPERTY(bool, HadFirstKissOffer);
    PROPERTY(bool, HadFirstSchoolDanceOffer);
    PROPERTY(bool, IsPregnant);
    PROPERTY(bool, IsOnBirthControl);
    PROPERTY(bool, IsTwin);
    PROPERTY(bool, IsTriplet);
    PROPERTY(bool, IsHiddenCharacter); // family, but absent from the player's life
    PROPERTY(bool, IsEnemyOfMainCharacter);
    PROPERTY(bool, IsOrphanagePopupShown);
    PROPERTY(bool, HasDrivingLicense);
    PROPERTY(std::vector<PreconditionRequiredType>, MyPreconditionsTypeList);

public:
    CharacterPersonalData();

    // A saved age can be anything; a birthday never wraps it round.
    void IncrementAge() { Age_ += Age_ < std::numeric_limits<int>::max(); }
    // A fresh identity; or the one given, that of the person's own entry, where a copy of the person took another's.
    // The identity otherwise has no writer. These two exist only for the mending of the lives list, where a damaged
    // save left two lives with one identity, an obvious fault mended: both lives would share one look and one
    // portrait, and deleting one would sweep away the other's files.
    void TakeNewIdentity();
    void TakeIdentity(std::string identity);

    // Features give and take conditions through CharacterPreconditionService, which keeps out duplicates.
    void AddToMyPreconditionsTypeList(PreconditionRequiredType condition);
    void RemoveAtMyPreconditionsTypeList(int index);
};

// Where a person lives, and that country's laws. A law holds when its text contains "yes".
class CharacterCountryData : public engine::Record {
    RECORD(CharacterCountryData, engine::Record);
    PROPERTY(std::string, Country);
    PROPERTY(std::string, City);
    PROPERTY(std::string, Flag);
    PROPERTY(std::string, Currency, "$");
    PROPERTY(RaceType, Race, RaceType::Other);
    PROPERTY(std::vector<std::string>, DefaultCities);
    PROPERTY(CountryCodeType, CountryCode, CountryCodeType::US);
    PROPERTY(std::string, SceneName);
    PROPERTY(std::vector<std::string>, Races);
    PROPERTY(int, IncomeTax);
    PROPERTY(int, BusinessTax);
    PROPERTY(std::string, LandscapeType);
    PROPERTY(std::string, LastNamesFilePath);
    PROPERTY(std::string, FirstNamesFilePath);
    PROPERTY(std::string, IsFreeUniversityString);
    PROPERTY(std::string, IsSameSexDatingLegalString);
    PROPERTY(std::string, IsSameSexMarriageLegalString);
    PROPERTY(std::string, IsCommercialSurrogacyLegalString);
    PROPERTY(std::string, IsChangingLastNameAfterMarriagePermittedString);
    PROPERTY(std::string, IsFreeHealthcareString);
    PROPERTY(std::string, IsGamblingLegalString);
    PROPERTY(std::string, IsConjugalVisitsPermittedString);
    PROPERTY(std::string, IsDeathPenaltyLegalString);
    PROPERTY(int, GraduationAge);
    PROPERTY(int, MinimumLegalDrivingAge);
    PROPERTY(int, MinimumAgeToDropOutOfSchool);
    PROPERTY(std::string, SpecialUse);
    PROPERTY(std::string, CountryOfOrigin);
    PROPERTY(std::string, PreviousLocation);

public:
    // "Lyon, France".
    std::string CityAndCountry() const { return City_ + ", " + Country_; }
};

// The age bands for which a person's avatar has been reshaped. Up to the age of 3 an icon stands in for it.
class CharacterVisualAvatarData : public engine::Record {
    RECORD(CharacterVisualAvatarData, engine::Record);
    PROPERTY(bool, IsVisualNeedsToBeAgedUp);
    PROPERTY(bool, HasCharacterAlreadyChangedVisualForAge_4);
    PROPERTY(bool, HasCharacterAlreadyChangedVisualForAge_5);
    PROPERTY(bool, HasCharacterAlreadyChangedVisualForAge_6_8);
    PROPERTY(bool, HasCharacterAlreadyChangedVisualForAge_9_11);
    PROPERTY(bool, HasCharacterAlreadyChangedVisualForAge_12_14);
    PROPERTY(bool, HasCharacterAlreadyChangedVisualForAge_15);
    PROPERTY(bool, HasCharacterAlreadyChangedVisualForAge_16);
    PROPERTY(bool, HasCharacterAlreadyChangedVisualForAge_17);
    PROPERTY(bool, HasCharacterAlreadyChangedVisualForAge_18);
    PROPERTY(bool, HasCharacterAlreadyChangedVisualForAge_19_35);
    PROPERTY(bool, HasCharacterAlreadyChangedVisualForAge_36_50);
    PROPERTY(bool, HasCharacterAlreadyChangedVisualForAge_51_59);
    PROPERTY(bool, HasCharacterAlreadyChangedVisualForAge_60);
    PROPERTY(std::string, BabyAvatarIconPath);
};

// A person's last place in the city.
class CharacterLocation : public engine::Record {
    RECORD(CharacterLocation, engine::Record);
    GUARDED_PROPERTY(std::string, LastCityPosition);
    GUARDED_PROPERTY(double, PosX);
    GUARDED_PROPERTY(double, PosY);
    GUARDED_PROPERTY(double, PosZ);
};

} // namespace TOVRENNA_FILES::Scripts
