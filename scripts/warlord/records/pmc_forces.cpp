/*
 * Makes and changes the records of an armed company: its members, machines, mission units,
 * buildings and bases. A recruit gets its starting figures from the personnel system and then a
 * weapon that follows from its role, while equipment draws its power from a table of ranges. A
 * unit copies its figures from a member or an item when it is built, and later changes to the
 * source do not reach those copies. A recruit is built before its person is attached, so healing
 * it, boosting its morale or making a unit of it must wait until then.
 */
#include "scripts/warlord/records/pmc_forces.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city_scene/combat/weapon_config.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/warlord/company/pmc_personnel_system.h"
#include "scripts/warlord/records/private_military_company.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {

namespace {

// A soldier has an even chance of either rifle; the other roles use up no random draw. The views
// point at string literals, so they outlive the call.
std::string_view DrawWeaponOf(PersonnelType role)
{
    switch (role) {
    case PersonnelType::Soldier:
        return SharedRandom().Next(0, 2) == 0 ? "Weapon_AssaultRifle_AK47" : "Weapon_AssaultRifle_M4";
    case PersonnelType::Sniper: return "Weapon_AssaultRifle_Sniper";
    case PersonnelType::HeavyGunner: return "Weapon_AssaultRifle_Heavy";
    case PersonnelType::Scout:
    case PersonnelType::Infiltrator: return "Weapon_Pistol_Glock17";
    // An empty name means an unarmed role, and SetWeaponConfigInUse then stops before it builds a
    // path.
    default: return {};
    }
}

struct PowerRange {
    EquipmentType type;
    int lowest;
    int highest;
};

// Rows are found by type, so their order is free. A type without a row still gets a power, from
// the fallback range in GeneratePower.
constexpr PowerRange PowerRanges[] = {
    {EquipmentType::SUV, 5, 10},
    {EquipmentType::TruckPickupWithGun, 10, 15},
    {EquipmentType::LightArmoredHammerSUV, 15, 25},
    {EquipmentType::APCHeavy, 15, 30},
    {EquipmentType::TankRussian, 30, 50},
    {EquipmentType::TankUSA, 40, 60},
    {EquipmentType::HelicopterTransport, 15, 25},
    {EquipmentType::HelicopterAttackSmall, 20, 40},
    {EquipmentType::HeavyDrone, 25, 35},
    {EquipmentType::NukeBomb, 99, 1000},
};

} // namespace

DEFINE_RECORD(CaptureMark, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Warlord.CaptureMark");
DEFINE_RECORD(PMCPersonnel, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Warlord.PMCPersonnel");
DEFINE_RECORD(PMCEquipment, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Warlord.PMCEquipment");
DEFINE_RECORD(PMCUnit, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Warlord.PMCUnit");
DEFINE_RECORD(PMCFacility, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Warlord.PMCFacility");
DEFINE_RECORD(PMCBase, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Warlord.PMCBase");

CaptureMark::CaptureMark(bool item1, std::string item2) : Item1_(item1), Item2_(std::move(item2)) {}

PMCPersonnel::PMCPersonnel(PersonnelType role, WayJoinedType joined) : RoleType_(role), JoinedType_(joined)
{
    // A recruit may be drawn while no life is current; the personnel system then gets a null
    // company.
    const auto& life = CharacterService::GET_MainCharacterData();
    const PMCPersonnelSystem staff(life ? life->UniqueProfessionWarlordData() : Ref<PrivateMilitaryCompany>());
    PersonnelStats stats = staff.GeneratePersonnelStats(role);
    Skill_ = stats.Skill;
    Morale_ = stats.Morale;
    Salary_ = stats.Salary;
    Background_ = std::move(stats.Background);
    // The story is read from the member's own field, because the text in stats has just been moved
    // away.
    engine::Log(fmt::format("Generated {} - Skill: {}, Morale: {}, Salary: ${}, Story: {}", engine::NameOf(role),
                            Skill_, Morale_, Salary_, Background_));
    SetWeaponConfigInUse(role);
    // Only the part after the last slash is logged:
    // "ScriptableObjects/Weapons/Weapon_Pistol_Glock17" gives "Weapon_Pistol_Glock17". Without a
    // slash, rfind returns npos, npos + 1 wraps to 0, and the whole text is logged.
    if (!WeaponConfigInUse_.empty())
        engine::Log("Spawned weapon config: " + WeaponConfigInUse_.substr(WeaponConfigInUse_.rfind('/') + 1));
}

// The member keeps the settings by their path, which is all that a loaded life needs back of them; settings that do
// not load leave the weapon as it was.
void PMCPersonnel::SetWeaponConfigInUse(PersonnelType role)
{
    const std::string_view weapon = DrawWeaponOf(role);
    if (weapon.empty())
        return;
    const std::string path = "ScriptableObjects/Weapons/" + std::string(weapon);
    if (WeaponConfig::Load(path))
        WeaponConfigInUse_ = path;
}

bool PMCPersonnel::IsWounded() const
{
    return Character_->CharacterStatsData()->Health() < MaxHealth_;
}

// This can be const because health belongs to the attached person's stats; nothing in this record
// changes.
void PMCPersonnel::Heal() const
{
    Character_->CharacterStatsData()->SetHealth(MaxHealth_);
    engine::Log(Character_->FirstName() + " has been fully healed.");
}

void PMCPersonnel::BoostMorale()
{
    // SetMorale clamps to 100, so a larger MaxMorale still ends at 100.
    SetMorale(MaxMorale_);
    engine::Log(Character_->FirstName() + " has been fully morale restored.");
}

PMCEquipment::PMCEquipment(std::string name, EquipmentType type)
    : Name_(std::move(name)), Type_(type), Power_(GeneratePower(type))
{}

// Power is drawn here and not passed in, so two items built from the same arguments can differ in
// strength. Condition and fuel are stored as given, without the limits that the Increase and
// Decrease methods apply.
PMCEquipment::PMCEquipment(std::string name, std::string description, std::string iconPath, std::string prefabName,
                           EquipmentType type, EquipmentCategoryType category, MachineryType machinery,
                           MarketType market, int64_t value, WayObtainedType obtained, int condition, int fuel)
    : Name_(std::move(name)), Description_(std::move(description)), IconPath_(std::move(iconPath)),
      PrefabName_(std::move(prefabName)), Type_(type), CategoryType_(category), MachineType_(machinery),
      SellsOnMarketType_(market), Condition_(condition), Power_(GeneratePower(type)), Fuel_(fuel), Value_(value),
      ObtainedType_(obtained)
{}

void PMCEquipment::Repair()
{
    Condition_ = MaxCondition_;
    engine::Log(Name_ + " has been fully repaired.");
}

void PMCEquipment::Refuel()
{
    Fuel_ = MaxFuel_;
    engine::Log(Name_ + " has been fully refueled.");
}

// The + 1 lets the highest value itself come up: TankUSA asks for Next(40, 61) and gets 40 to 60.
// A type that the table lacks gets 10 to 25.
int PMCEquipment::GeneratePower(EquipmentType type)
{
    for (const PowerRange& range : PowerRanges)
        if (range.type == type)
            return SharedRandom().Next(range.lowest, range.highest + 1);
    return SharedRandom().Next(10, 26);
}

// The identity text of the person becomes the UID, so two units made from the same member compare
// equal and hash alike, even if their health was copied at different times.
PMCUnit::PMCUnit(const Ref<PMCPersonnel>& member) : Type_(PMCUnitType::Human), Personnel_(member)
{
    const TovrennaCharacter& character = *member->Character();
    const auto& person = *character.CharacterPersonalData();
    UID_ = person.IdentityString();
    Name_ = person.FirstName() + " " + person.LastName();
    ImagePath_ = UID_;
    // Health is turned into a whole number because a unit's condition is an int, shared in meaning
    // with an item's condition.
    Condition_ = engine::ToInt(character.CharacterStatsData()->Health());
}

PMCUnit::PMCUnit(const Ref<PMCEquipment>& item)
    : UID_(item->UID()), Name_(item->Name()), ImagePath_(item->IconPath()), Condition_(item->Condition()),
      Type_(PMCUnitType::Equipment), Equipment_(item)
{}

// The name is derived from the enumerator's own name, so renaming an enumerator also changes the
// name of facilities built afterwards.
PMCFacility::PMCFacility(FacilityType type, std::string description, std::string specifications, int capacity,
                         std::string imagePath, std::string prefabName, int64_t value)
    : Name_(TovrennaUtilities::SplitCamelCase(engine::NameOf(type))), Type_(type), Description_(std::move(description)),
      Specifications_(std::move(specifications)), Capacity_(capacity), ImagePath_(std::move(imagePath)),
      PrefabName_(std::move(prefabName)), Value_(value)
{}

void PMCFacility::Repair()
{
    Condition_ = MaxCondition_;
    engine::Log(Name_ + " has been fully repaired.");
}

// Adds to those already there and does not compare against Capacity; a caller that must respect it
// has to check first.
void PMCFacility::AddToPersonnel(std::vector<Ref<PMCPersonnel>> people)
{
    Personnel_.insert(Personnel_.end(), people.begin(), people.end());
}

Ref<PMCBase> PMCBase::InPlayersCity()
{
    // Unlike the recruit's constructor, this needs a current life with its country data, since
    // both are used without a test.
    const auto home = CharacterService::GET_MainCharacterData()->CharacterCountryData();
    auto base = New<PMCBase>();
    base->SetLocation(home->CityAndCountry());
    return base;
}

// The sum is a double, so the mean keeps its fraction: conditions 100 and 45 give 72.5. The empty
// case is settled before the division.
double PMCBase::OverallBaseCondition() const
{
    double total = 0;
    for (const auto& facility : Facilities_)
        total += facility->Condition();
    return Facilities_.empty() ? 0 : total / static_cast<double>(Facilities_.size());
}

} // namespace TOVRENNA_FILES::Scripts
