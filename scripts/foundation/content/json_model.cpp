/*
 * Turns JSON objects from the packaged content into the data types of JsonModel. Each type has a
 * Read that takes one object and fills its own fields from the object's keys, one line for a
 * field; the three kinds of animal share a helper for this. The key strings are the contract with
 * the content and have to match it to the letter, while field names may differ from them. No state
 * is shared, and no line of a Read uses what an earlier one read, so their order carries no
 * meaning. A field without a line here keeps the value it had before Read.
 */
#include "scripts/foundation/content/json_model.h"

#include "engine/storage/json.h"

namespace TOVRENNA_FILES::Scripts {

using engine::Json;

// Clothes have no "prefabName" and no "type" key, unlike weapons and items, but bring
// "internalName", "internalItemIndex" and "stats" of their own.
void JsonModel::ClothesOutfit::Read(const Json& json)
{
    json["title"].Into(Title);
    json["description"].Into(Description);
    json["internalName"].Into(InternalName);
    json["internalItemIndex"].Into(InternalItemIndex);
    json["imageName"].Into(ImageName);
    json["specialUse"].Into(SpecialUse);
    json["durationYear"].Into(DurationYear);
    json["categoryEquip"].Into(CategoryEquip);
    json["categoryItem"].Into(CategoryItem);
    json["priceRange"].Into(PriceRange);
    json["stats"].Into(Stats);
}

// "weaponType" and "type" are two separate keys with a field each, so neither line can stand in
// for the other.
void JsonModel::NewWeapon::Read(const Json& json)
{
    json["title"].Into(Title);
    json["description"].Into(Description);
    json["weaponType"].Into(WeaponType);
    json["ammoCalibre"].Into(AmmoCalibre);
    json["clipCapacity"].Into(ClipCapacity);
    json["type"].Into(Type);
    json["categoryEquip"].Into(CategoryEquip);
    json["categoryItem"].Into(CategoryItem);
    json["priceRange"].Into(PriceRange);
    json["imageName"].Into(ImageName);
    json["prefabName"].Into(PrefabName);
    json["specialUse"].Into(SpecialUse);
}

// Reads the keys of NewWeapon without "weaponType", "ammoCalibre" and "clipCapacity", and adds
// "durationYear", which clothes have as well.
void JsonModel::Item::Read(const Json& json)
{
    json["title"].Into(Title);
    json["description"].Into(Description);
    json["type"].Into(Type);
    json["categoryEquip"].Into(CategoryEquip);
    json["categoryItem"].Into(CategoryItem);
    json["priceRange"].Into(PriceRange);
    json["imageName"].Into(ImageName);
    json["prefabName"].Into(PrefabName);
    json["specialUse"].Into(SpecialUse);
    json["durationYear"].Into(DurationYear);
}

// A car has one picture for the front and one for the rear in place of a single "imageName", and
// no description is read for it.
void JsonModel::NewCar::Read(const Json& json)
{
    json["title"].Into(Title);
    json["specialUse"].Into(SpecialUse);
    json["categoryItem"].Into(CategoryItem);
    json["type"].Into(Type);
    json["topSpeed"].Into(TopSpeed);
    json["maintenanceRange"].Into(MaintenanceRange);
    json["priceRange"].Into(PriceRange);
    json["imageNameFront"].Into(ImageNameFront);
    json["imageNameRear"].Into(ImageNameRear);
    json["prefabName"].Into(PrefabName);
}

// The units are part of the keys: "maxSpeedKnots": 30 in the content fills MaxSpeedKnots, so
// speeds have to be written in knots and lengths in feet. Cars and aircraft use a "topSpeed" that
// names no unit. The picture comes from "iconName" here and not from "imageName".
void JsonModel::Boat::Read(const Json& json)
{
    json["title"].Into(Title);
    json["description"].Into(Description);
    json["make"].Into(Make);
    json["model"].Into(Model);
    json["categoryItem"].Into(CategoryItem);
    json["type"].Into(Type);
    json["maxSpeedKnots"].Into(MaxSpeedKnots);
    json["lengthFeet"].Into(LengthFeet);
    json["passengerCapacity"].Into(PassengerCapacity);
    json["maintenanceRange"].Into(MaintenanceRange);
    json["priceRange"].Into(PriceRange);
    json["iconName"].Into(IconName);
    json["prefabName"].Into(PrefabName);
    json["specialUse"].Into(SpecialUse);
}

void JsonModel::Aircraft::Read(const Json& json)
{
    json["title"].Into(Title);
    json["description"].Into(Description);
    json["make"].Into(Make);
    json["model"].Into(Model);
    json["categoryItem"].Into(CategoryItem);
    json["type"].Into(Type);
    json["topSpeed"].Into(TopSpeed);
    json["maxAltitude"].Into(MaxAltitude);
    // A field of its own, not a short form of "maintenanceRange" or "priceRange", which are read
    // separately below.
    json["range"].Into(Range);
    json["passengerCapacity"].Into(PassengerCapacity);
    json["maintenanceRange"].Into(MaintenanceRange);
    json["priceRange"].Into(PriceRange);
    json["iconName"].Into(IconName);
    json["prefabName"].Into(PrefabName);
    json["specialUse"].Into(SpecialUse);
}

namespace {

// Works for whatever type has these five fields, so the animals need no common base class. In
// breed.Breed the second word is the field, because a name after the dot is looked up in the
// object's class; it does not mean the template parameter.
template <class Breed>
void ReadBreed(Breed& breed, const Json& json)
{
    json["breed"].Into(breed.Breed);
    json["priceRange"].Into(breed.PriceRange);
    json["monthlyExpenseRange"].Into(breed.MonthlyExpenseRange);
    json["imageIcon"].Into(breed.ImageIcon);
    json["prefabName"].Into(breed.PrefabName);
}

} // namespace

// The template parameter is deduced from *this as NewCat, so the helper fills this object's fields
// directly; dogs and farm animals go the same way. A key that only one kind has belongs in that
// kind's own Read, next to this call, because ReadBreed has to compile for all three.
void JsonModel::NewCat::Read(const Json& json)
{
    ReadBreed(*this, json);
}

void JsonModel::NewDog::Read(const Json& json)
{
    ReadBreed(*this, json);
}

void JsonModel::FarmAnimal::Read(const Json& json)
{
    ReadBreed(*this, json);
}

void JsonModel::NewHouse::Read(const Json& json)
{
    json["title"].Into(Title);
    json["description"].Into(Description);
    json["sceneName"].Into(SceneName);
    json["imageName1"].Into(ImageName1);
    json["imageName2"].Into(ImageName2);
    json["priceRange"].Into(PriceRange);
    // The key keeps its small letters though the field is in capitals, as in
    // BusinessOfficeShopPlace.
    json["uid"].Into(UID);
    json["houseNumber"].Into(HouseNumber);
    json["specialUse"].Into(SpecialUse);
}

// Here the fields are spelled exactly like their keys. "lastNamesFile" and "firstNamesFile" only
// say which lists belong to the country; the names themselves are read by FirstNamesData and
// LastNamesData. A new law or age limit needs both a field and a line here, or the field would
// keep its initial value for every country.
void JsonModel::NationalityData::Read(const Json& json)
{
    json["country"].Into(country);
    json["defaultCities"].Into(defaultCities);
    json["flagIcon"].Into(flagIcon);
    json["countryCode"].Into(countryCode);
    json["sceneName"].Into(sceneName);
    json["races"].Into(races);
    json["incomeTax"].Into(incomeTax);
    json["businessTax"].Into(businessTax);
    json["currencySymbol"].Into(currencySymbol);
    json["landscapeType"].Into(landscapeType);
    json["lastNamesFile"].Into(lastNamesFile);
    json["firstNamesFile"].Into(firstNamesFile);
    json["isFreeUniversity"].Into(isFreeUniversity);
    json["isSameSexDatingLegal"].Into(isSameSexDatingLegal);
    json["isSameSexMarriageLegal"].Into(isSameSexMarriageLegal);
    json["isCommercialSurrogacyLegal"].Into(isCommercialSurrogacyLegal);
    json["isChangingLastNameAfterMarriagePermitted"].Into(isChangingLastNameAfterMarriagePermitted);
    json["isFreeHealthcare"].Into(isFreeHealthcare);
    json["isGamblingLegal"].Into(isGamblingLegal);
    json["isConjugalVisitsPermitted"].Into(isConjugalVisitsPermitted);
    json["isDeathPenaltyLegal"].Into(isDeathPenaltyLegal);
    json["graduationAge"].Into(graduationAge);
    json["minLegalDrivingAge"].Into(minLegalDrivingAge);
    json["minAgeToDropOutOfSchool"].Into(minAgeToDropOutOfSchool);
    json["specialUse"].Into(specialUse);
}

void JsonModel::LocationAddress::Read(const Json& json)
{
    json["country"].Into(country);
    json["addresses"].Into(addresses);
}

// The "country" of a name list is the name that CityAndCountriesData ties to a code, so a list for
// VN has to say "Viet Nam" as that table does. The same holds for LastNamesData.
void JsonModel::FirstNamesData::Read(const Json& json)
{
    json["country"].Into(country);
    json["firstNames"].Into(firstNames);
}

void JsonModel::LastNamesData::Read(const Json& json)
{
    json["country"].Into(country);
    json["lastNames"].Into(lastNames);
}

void JsonModel::ColorModeThemeData::Read(const Json& json)
{
    json["colorName"].Into(colorName);
    json["colorIcon"].Into(colorIcon);
}

// These three keys start with a capital, unlike those of the question list below, and have to stay
// that way to match the content.
void JsonModel::JobInterviewQuestion::Read(const Json& json)
{
    json["Text"].Into(Text);
    json["Answers"].Into(Answers);
    json["Correct"].Into(Correct);
}

void JsonModel::JobInterviewQuestionModel::Read(const Json& json)
{
    json["jobInterviewQuestions"].Into(JobInterviewQuestions);
}

void JsonModel::Achievement::Read(const Json& json)
{
    json["achievement"].Into(achievement);
    json["description"].Into(description);
    // The key has a small "t" in "howto"; spelled "howToAchieve" it would be a different key.
    json["howtoAchieve"].Into(howtoAchieve);
    json["chanceBased"].Into(chanceBased);
    json["difficulty"].Into(difficulty);
    json["icons"].Into(icons);
    json["achievementType"].Into(achievementType);
}

// The categories are fixed: eight capitalized keys, each with its own field. A ninth category in
// the content would go unread until it has a field and a line here.
void JsonModel::AchievementsList::Read(const Json& json)
{
    json["Longevity"].Into(Longevity);
    json["Wealth"].Into(Wealth);
    json["Career"].Into(Career);
    json["Crime"].Into(Crime);
    json["Actions"].Into(Actions);
    json["Family"].Into(Family);
    json["Vehicles"].Into(Vehicles);
    json["School"].Into(School);
}

void JsonModel::Rewards::Read(const Json& json)
{
    json["title"].Into(Title);
    json["description"].Into(Description);
    json["imageName"].Into(ImageName);
    json["type"].Into(Type);
    json["isSurprise"].Into(IsSurprise);
    json["day"].Into(Day);
}

void JsonModel::RewardsModel::Read(const Json& json)
{
    // Rewards is the field here and not the type of the same name, since inside RewardsModel the
    // member hides JsonModel::Rewards. The key has a small first letter.
    json["rewards"].Into(Rewards);
}

void JsonModel::BusinessTypeData::Read(const Json& json)
{
    json["typeName"].Into(typeName);
    json["description"].Into(description);
    json["icon"].Into(icon);
    json["businessType"].Into(businessType);
    json["buildingType"].Into(buildingType);
    json["minMoneyRequired"].Into(minMoneyRequired);
}

// All keys are asked for whatever "businessItemType" says, so the stock and output keys are looked
// up even for an item that has no use for them.
void JsonModel::BusinessItemJson::Read(const Json& json)
{
    json["title"].Into(title);
    json["uid"].Into(uid);
    json["description"].Into(description);
    json["businessItemType"].Into(businessItemType);
    json["businessItemCategoryType"].Into(businessItemCategoryType);
    json["itemPlaceYPosType"].Into(itemPlaceYPosType);
    json["canSomethingBePlacedOnTopOfIt"].Into(canSomethingBePlacedOnTopOfIt);
    json["itemEmployeePosType"].Into(itemEmployeePosType);
    json["prefabName"].Into(prefabName);
    json["imageName"].Into(imageName);
    json["permittedLoadIngredientTypes"].Into(permittedLoadIngredientTypes);
    json["loadMaxStockNum"].Into(loadMaxStockNum);
    json["productOutputTypes"].Into(productOutputTypes);
    json["priceRange"].Into(priceRange);
}

// "isForSale" and "isAvailableForRent" are two independent flags, so a place can have both, either
// or neither. The price and rent figures are read whatever the flags say; code that uses them has
// to look at the flags itself.
void JsonModel::BusinessOfficeShopPlace::Read(const Json& json)
{
    json["title"].Into(Title);
    json["type"].Into(Type);
    json["age"].Into(Age);
    json["description"].Into(Description);
    json["prefabName"].Into(PrefabName);
    json["imageName1"].Into(ImageName1);
    json["imageName2"].Into(ImageName2);
    json["uid"].Into(UID);
    json["buildingNumber"].Into(BuildingNumber);
    json["condition"].Into(Condition);
    json["customerTrafficIndex"].Into(CustomerTrafficIndex);
    json["customerCapacity"].Into(CustomerCapacity);
    json["marketValue"].Into(MarketValue);
    json["area"].Into(Area);
    json["isForSale"].Into(IsForSale);
    json["isAvailableForRent"].Into(IsAvailableForRent);
    json["rentPerMonthValue"].Into(RentPerMonthValue);
    json["rentDepositValue"].Into(RentDepositValue);
    json["rentElectricalAppliances"].Into(RentElectricalAppliances);
    json["rentBusinessRates"].Into(RentBusinessRates);
    json["priceRange"].Into(PriceRange);
    json["specialUse"].Into(SpecialUse);
}

// Describes a production with one role laid flat into it, hence the "role" at the front of keys
// such as "roleAgeRange". ActorRoleJsonNew below takes its roles from a "roles" key instead.
void JsonModel::ActorRoleJson::Read(const Json& json)
{
    json["uid"].Into(uid);
    json["platformType"].Into(platformType);
    json["type"].Into(type);
    json["genre"].Into(genre);
    json["actorRoleType"].Into(actorRoleType);
    json["imageName"].Into(imageName);
    json["roleDescription"].Into(roleDescription);
    json["roleNames"].Into(roleNames);
    json["rolePreconditions"].Into(rolePreconditions);
    json["roleAgeRange"].Into(roleAgeRange);
    json["compensationRange"].Into(compensationRange);
    json["titles"].Into(titles);
    json["scenarios"].Into(scenarios);
}

// A role by itself: the age range is plain "ageRange" here and not "roleAgeRange" as in
// ActorRoleJson, and the gender has a key of its own.
void JsonModel::ActorRole::Read(const Json& json)
{
    json["type"].Into(type);
    json["roleDescription"].Into(roleDescription);
    json["gender"].Into(gender);
    json["ageRange"].Into(ageRange);
    json["roleNames"].Into(roleNames);
}

// Differs from ActorRoleJson in more than "roles": the picture is under "icon" instead of
// "imageName", and there are no "rolePreconditions" or "compensationRange" at this level.
void JsonModel::ActorRoleJsonNew::Read(const Json& json)
{
    json["uid"].Into(uid);
    json["platformType"].Into(platformType);
    json["genre"].Into(genre);
    json["icon"].Into(icon);
    json["titles"].Into(titles);
    json["scenarios"].Into(scenarios);
    json["roles"].Into(roles);
}

void JsonModel::ActorOnSetChoiceOption::Read(const Json& json)
{
    json["text"].Into(text);
    json["weight"].Into(weight);
}

// The three on-set tasks, this one and the two below, have the same form, a prompt and its
// "choices". Only the prompt's key differs: "lineToRemember", "directorAsks" or "npcSays".
void JsonModel::ActorOnSetRememberLines::Read(const Json& json)
{
    json["lineToRemember"].Into(lineToRemember);
    json["choices"].Into(choices);
}

void JsonModel::ActorOnSetEmotionResponse::Read(const Json& json)
{
    json["directorAsks"].Into(directorAsks);
    json["choices"].Into(choices);
}

void JsonModel::ActorOnSetImprovisedReaction::Read(const Json& json)
{
    json["npcSays"].Into(npcSays);
    json["choices"].Into(choices);
}

void JsonModel::SportspersonTeam::Read(const Json& json)
{
    json["teamName"].Into(TeamName);
    json["city"].Into(City);
    json["country"].Into(Country);
    json["iconPath"].Into(IconPath);
    // The two color keys lack the "team" that their fields carry, so searching the content for the
    // field name finds nothing.
    json["primaryColor"].Into(TeamPrimaryColor);
    json["secondaryColor"].Into(TeamSecondaryColor);
    json["power"].Into(Power);
    json["volatility"].Into(Volatility);
}

} // namespace TOVRENNA_FILES::Scripts
