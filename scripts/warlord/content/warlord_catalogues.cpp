// How the military company's catalogues read their rows; the records themselves are declared with the other catalogues.
#include "engine/storage/json.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/warlord/records/pmc_contracts.h"

namespace TOVRENNA_FILES::Scripts {

using engine::Json;

// Like the other readers here, it copies each key of the row into the field of the same meaning,
// one by one. The keys are the spelling in the data and are case-sensitive, so renaming a field is
// harmless while renaming a key needs the data changed too.
void JsonModel::WarlordEquipment::Read(const Json& json)
{
    json["title"].Into(Title);
    json["description"].Into(Description);
    json["weaponType"].Into(WeaponType);
    json["ammoCalibre"].Into(AmmoCalibre);
    json["clipCapacity"].Into(ClipCapacity);
    json["type"].Into(Type);
    json["categoryType"].Into(CategoryType);
    json["machineryType"].Into(MachineryType);
    json["categoryEquip"].Into(CategoryEquip);
    json["categoryItem"].Into(CategoryItem);
    json["priceRange"].Into(PriceRange);
    json["imageName"].Into(ImageName);
    json["prefabName"].Into(PrefabName);
    json["specialUse"].Into(SpecialUse);
}

// Shares its price, picture and category keys with equipment, but has a capacity and
// specifications in place of the weapon keys.
void JsonModel::WarlordFacility::Read(const Json& json)
{
    json["title"].Into(Title);
    json["description"].Into(Description);
    json["specifications"].Into(Specifications);
    // Inside this method FacilityType means the field, which hides the enum of the same name in
    // the namespace.
    json["facilityType"].Into(FacilityType);
    json["capacity"].Into(Capacity);
    json["type"].Into(Type);
    json["categoryEquip"].Into(CategoryEquip);
    json["categoryItem"].Into(CategoryItem);
    json["priceRange"].Into(PriceRange);
    json["imageName"].Into(ImageName);
    json["prefabName"].Into(PrefabName);
    json["specialUse"].Into(SpecialUse);
}

// An active mission is headed by "title", whereas passive and lease contracts use "contractTitle";
// a row copied between the catalogues needs that key changed.
void JsonModel::WarlordActiveMission::Read(const Json& json)
{
    json["title"].Into(Title);
    json["description"].Into(Description);
    json["contractType"].Into(ContractType);
    json["imageName"].Into(ImageName);
    json["requiredPersonnel"].Into(RequiredPersonnel);
    json["requiredEquipments"].Into(RequiredEquipments);
}

// The richest of the three contract kinds: besides what it requires, it carries the texts for its
// progress, its pauses for a decision and both outcomes.
void JsonModel::WarlordPassiveContract::Read(const Json& json)
{
    json["contractTitle"].Into(ContractTitle);
    json["contractType"].Into(ContractType);
    json["imageName"].Into(ImageName);
    json["descriptionBriefings"].Into(DescriptionBriefings);
    json["requiredPersonnel"].Into(RequiredPersonnel);
    json["requiredEquipments"].Into(RequiredEquipments);
    json["generalProgressUpdates"].Into(GeneralProgressUpdates);
    json["decisionPauses"].Into(DecisionPauses);
    json["finalOutcomeSuccesses"].Into(FinalOutcomeSuccesses);
    // The field's name has an extra "s" that the key lacks; the lease contract does the same.
    json["finalOutcomeFailures"].Into(FinalOutcomesFailures);
}

// A lease row has no required personnel or equipment and no decision pauses, and its progress
// texts are keyed as yearly ones.
void JsonModel::WarlordLeaseContract::Read(const Json& json)
{
    json["contractTitle"].Into(ContractTitle);
    json["contractType"].Into(ContractType);
    json["imageName"].Into(ImageName);
    json["descriptionBriefings"].Into(DescriptionBriefings);
    json["yearlyProgressUpdates"].Into(YearlyProgressUpdates);
    json["finalOutcomeSuccesses"].Into(FinalOutcomeSuccesses);
    json["finalOutcomeFailures"].Into(FinalOutcomesFailures);
}

void JsonModel::WarlordClient::Read(const Json& json)
{
    json["title"].Into(Title);
    json["description"].Into(Description);
    json["clientType"].Into(ClientType);
    json["trustLevel"].Into(TrustLevel);
    // The key does not say so, but the field is named as a range, like the price.
    json["reputationImpact"].Into(ReputationImpactRange);
    json["categoryItem"].Into(CategoryItem);
    json["priceRange"].Into(PriceRange);
    json["imageName"].Into(ImageName);
    json["prefabName"].Into(PrefabName);
    json["specialUse"].Into(SpecialUse);
}

} // namespace TOVRENNA_FILES::Scripts
