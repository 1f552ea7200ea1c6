/*
 * Fills the sheet of a person who belongs to the player's military company, either as one of its
 * personnel or as a captive held in its jail. One step picks the backdrop, the other writes the
 * title, lines and rings, and both find the person by identity in the company's own lists. Each
 * looks the company and the jail up anew, so neither depends on the other having run. Without a
 * company both leave the sheet as it was.
 */
#include "scripts/city_scene/combat/weapon_config.h"
#include "scripts/details_actions/details/subjects/subject_steps.h"
#include "scripts/popups/model/action_studio_model.h"
#include "scripts/warlord/company/warlord_system.h"
#include "scripts/warlord/records/pmc_forces.h"
#include "scripts/warlord/records/private_military_company.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

// A member is the one whose identity is the person's own: a test of one identity holding the other, as the lists were
// once searched, takes an identity left empty for everyone's.
Ref<PMCPersonnel> FindAmong(const std::vector<Ref<PMCPersonnel>>& personnel, const TovrennaCharacter& person)
{
    // The first match wins, and no match gives a null reference, which the callers test for. Each
    // entry in the list must hold a character, since its identity is read unchecked.
    return engine::FindFirst(personnel, [&](const Ref<PMCPersonnel>& member) {
        return member->Character()->IdentityString() == person.IdentityString();
    });
}

// Searches the personnel of the first CaptiveJail among the base's facilities. Null means that the
// base has no jail or that the person is not in it; callers treat the two alike.
Ref<PMCPersonnel> FindCaptive(const PrivateMilitaryCompany& company, const TovrennaCharacter& person)
{
    const auto jail = engine::FindFirst(company.Base()->Facilities(), [](const Ref<PMCFacility>& facility) {
        return facility->Type() == FacilityType::CaptiveJail;
    });
    return jail ? FindAmong(jail->Personnel(), person) : nullptr;
}

// Three cases read "None": no weapon path, a path that loads no config, and a config without a
// title. The empty path is answered first, so nothing is loaded for it.
std::string WeaponOf(const PMCPersonnel& member)
{
    const std::string& path = member.WeaponConfigInUse();
    if (path.empty())
        return "None";
    const Ref<WeaponConfig> weapon = WeaponConfig::Load(path);
    return weapon && !weapon->GetTitle().empty() ? weapon->GetTitle() : "None";
}

// The part shared by personnel and captives. The caller's own lines go between the personal ones
// and Morale and Skill, so personnel show 4 + 4 + 2 = 10 lines and a captive 4 + 1 + 2 = 7.
void Describe(DetailsSheet& sheet, const PMCPersonnel& member, const std::vector<DetailsLine>& standing)
{
    const TovrennaCharacter& person = *member.Character();
    sheet.lines = {
        {"Role:", SpacedName(member.RoleType())},
        {"Age:", std::to_string(person.Age())},
        {"Gender:", SpacedName(person.Gender())},
        {"Marital Status:", SpacedName(person.CharacterLoveData()->MaritalStatus())},
    };
    sheet.lines.insert(sheet.lines.end(), standing.begin(), standing.end());
    sheet.lines.push_back({"Morale:", PercentText(member.Morale())});
    sheet.lines.push_back({"Skill:", PercentText(member.Skill())});

    const CharacterStatsData& stats = *person.CharacterStatsData();
    // A ring's place is its position in this list, so reordering the entries moves them on the
    // screen.
    sheet.rings = {
        {"Relationship", person.CharacterRelationshipsData()->RelationshipWithMainCharacterStat()},
        {"Health", stats.Health()},
        {"Intellect", stats.Intellect()},
        {"Loyalty", stats.Loyalty()},
    };
}

} // namespace

void ListCompanyMemberActions(DetailsSheet& sheet, const Ref<TovrennaCharacter>& person)
{
    using enum ActionStudioCutsceneType;
    const Ref<PrivateMilitaryCompany> company = CurrentLife()->UniqueProfessionWarlordData();
    if (!company)
        return;

    const Ref<PMCPersonnel> captive = FindCaptive(*company, *person);
    // The jail alone decides here: a person found in neither list still gets the personnel
    // backdrop. The scenario is the same for both; the cutscene type tells them apart.
    sheet.backdrop = {captive ? WarlordProfessionCapturedHostageNPC : WarlordProfessionPersonnelNPC,
                      StageScenarios::InteractionWarlordNPCWarlordPersonnelBG, person};
}

void DescribeCompanyMember(DetailsSheet& sheet, const Ref<TovrennaCharacter>& person)
{
    const Ref<PrivateMilitaryCompany> company = CurrentLife()->UniqueProfessionWarlordData();
    if (!company)
        return;

    const Ref<PMCPersonnel> captive = FindCaptive(*company, *person);
    // Personnel are tested before captives, so someone in both lists is described by role and
    // salary. Someone in neither leaves the sheet unchanged.
    if (const Ref<PMCPersonnel> member = FindAmong(company->AlivePersonnel(), *person)) {
        sheet.mainTitle = SpacedName(member->RoleType());
        Describe(sheet, *member,
                 {{"Years Served:", std::to_string(member->YearsServed())},
                  {"Salary:", MoneyText(member->Salary()) + " p/y"},
                  {"Way Joined:", SpacedName(member->JoinedType())},
                  {"Item Equipped:", WeaponOf(*member)}});
    } else if (captive) {
        sheet.mainTitle = "Captured Hostage";
        Describe(sheet, *captive, {{"Detained From:", captive->CapturedData()->CapturedFrom() + " (PMC)"}});
    }
}

} // namespace TOVRENNA_FILES::Scripts
