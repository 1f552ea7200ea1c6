#include "scripts/warlord/screens/warlord_personnel_list.h"

#include "engine/core/log.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/character_relationships_data.h"
#include "scripts/character/records/character_stats_data.h"
#include "scripts/character/records/tovrenna_character.h"
#include "scripts/details_actions/details/dynamic_details_actions.h"
#include "scripts/foundation/pronoun_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/interactions/menus/interactions_structure_data_service.h"
#include "scripts/warlord/interactions/warlord_steps.h"

#include <algorithm>
#include <utility>

namespace TOVRENNA_FILES::Scripts {

namespace {

constexpr const char* CoffinIcon = "Icons/QuestionIcons/036-coffin";

std::string NameOf(const Ref<TovrennaCharacter>& person)
{
    const auto& personal = *person->CharacterPersonalData();
    return PronounService().AssignTitleSuffixToName(person) + personal.FirstName() + " " + personal.LastName();
}

WarlordRow RowOf(const Ref<PMCPersonnel>& member, Roster roster)
{
    const Ref<TovrennaCharacter> person = member->Character();
    WarlordRow row{.title = NameOf(person), .round = true};
    // The dead show their end and no health: a dead cell made as a copy of a living first one would keep that
    // person's health ring and read as a second, living one (an obvious fault mended).
    if (!person->CharacterPersonalData()->IsAlive()) {
        row.icon = CoffinIcon;
        row.subtitle = SpacedName(member->PreviousRoleType());
        row.facts = "Died at age: " + TovrennaUtilities::Instance.GetAgeString(person->Age()) +
                    "\nDeath reason: " + member->DeathReason();
        row.muted = true;
        return row;
    }
    row.portraitOf = person;
    row.subtitle = SpacedName(member->RoleType());
    row.facts = "Morale: " + std::to_string(member->Morale()) + "%   Skill: " + std::to_string(member->Skill()) + "%";
    // Away or not, the living show their health as a figure; only those at hand answer a tap. The green, orange or red
    // of the health bar is for those at hand: for one who is away the bar gives way to the "Not Available" marker, and
    // the ring, greyed like the rest of the cell, keeps only the figure.
    row.ring = person->CharacterStatsData()->Health();
    row.ringCaption = "Health";
    // The jail's roster knows no one away: every living captive opens, whatever the flag carried from their company.
    if (roster != Roster::Hostages && !member->IsAvailable()) {
        engine::Log("Not available " + person->CharacterPersonalData()->FirstName() + " " +
                    person->CharacterPersonalData()->LastName());
        row.muted = true;
        row.marker = "Not Available";
        row.ringTint = SharedConstants::Colors::AppColorLightgray;
        return row;
    }
    row.onTap = [person] {
        DynamicDetailsActionsController(DetailsViewType::NPC, person).SetupControllerAndSpawnView();
    };
    return row;
}

} // namespace

std::vector<std::string> PersonnelSectionNames()
{
    std::vector<std::string> names;
    for (const PersonnelType section : engine::EnumValues<PersonnelType>())
        names.emplace_back(engine::NameOf(section));
    return names;
}

std::vector<WarlordRow> RowsOfPeople(const std::vector<Ref<PMCPersonnel>>& people, Roster roster)
{
    return RowsOfPeople(PersonnelSectionNames(), people, roster);
}

std::vector<WarlordRow> RowsOfPeople(const std::vector<std::string>& sections,
                                     const std::vector<Ref<PMCPersonnel>>& people, Roster roster)
{
    std::vector<WarlordRow> rows;
    // Nobody to list: no heading, no cell and no word of the sections in the log.
    if (people.empty())
        return rows;
    const auto isIn = [](const std::string& section) {
        return [&section](const Ref<PMCPersonnel>& member) { return engine::NameOf(member->RoleType()) == section; };
    };
    for (const std::string& section : sections) {
        if (roster != Roster::Plain)
            engine::Log("===relationSection: " + section);
        const auto count = std::ranges::count_if(people, isIn(section));
        bool isFirst = true;
        for (const auto& member : people) {
            if (!isIn(section)(member))
                continue;
            if (roster != Roster::Plain)
                engine::Log("===chara.RoleType: " + std::string(engine::NameOf(member->RoleType())));
            if (roster == Roster::Personnel)
                engine::Log(std::string("===chara.IsAvailable: ") + (member->IsAvailable() ? "True" : "False"));
            WarlordRow row = RowOf(member, roster);
            if (std::exchange(isFirst, false))
                row.heading = TovrennaUtilities::SplitCamelCase(section) + " (" + std::to_string(count) + ")";
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

void WarlordPersonnelListController::SetupControllerAndSpawnView() const
{
    WarlordPersonnelListView::SetViewController(*this);
    UIViewService::SpawnUIView<WarlordPersonnelListView>(Model.ViewPrefabPath, true);
}

void WarlordPersonnelListView::Start()
{
    InitData();
    SetupCells();
    SetupActionsCells();
    RecordForReturn();
}

void WarlordPersonnelListView::InitData()
{
    const auto company = Company();
    if (!company)
        return;
    _generalCharacters = company->Personnel();
    _actionsInteractionsStructureData = InteractionsStructureDataService().GetInteractions_Warlord_Personnel();
    _pmcFacilitySystem.emplace(company->Base());
}

void WarlordPersonnelListView::SetupCells()
{
    ShowRows(RowsOfPeople(_generalCharacters, Roster::Personnel));
}

// Each group treatment needs its working facility; none has anyone to treat in an empty company.
void WarlordPersonnelListView::SetupActionsCells()
{
    if (!_pmcFacilitySystem)
        return;
    ShowActions({.entries = _actionsInteractionsStructureData,
                 .hasItems = !_generalCharacters.empty(),
                 .emptyTitle = "No Personnel",
                 .emptyText = "You have no personnel.",
                 .isGrey = GreyWithoutFacilities(
                     *_pmcFacilitySystem, _generalCharacters.empty(),
                     {FacilityType::Infirmary, FacilityType::RecreationCenter, FacilityType::TrainingGrounds}),
                 .dispatch = [](InteractionType type) {
                     InteractionsService::Instance().ExecuteInteractionActivity_Warlord_Personnel(type);
                 }});
}

void WarlordBaseCaptiveJailHostagesListController::SetupControllerAndSpawnView() const
{
    WarlordBaseCaptiveJailHostagesListView::SetViewController(*this);
    UIViewService::SpawnUIView<WarlordBaseCaptiveJailHostagesListView>(Model.ViewPrefabPath, true);
}

void WarlordBaseCaptiveJailHostagesListView::Start()
{
    InitData();
    SetupCells(_sections, *_generalCharacters);
    RecordForReturn();
}

void WarlordBaseCaptiveJailHostagesListView::InitData()
{
    _sections = PersonnelSectionNames();
    if (const auto company = Company())
        if (const auto jail = WarlordSteps::FacilityOf(company->Base(), FacilityType::CaptiveJail))
            _generalCharacters = &jail->Personnel();
}

void WarlordBaseCaptiveJailHostagesListView::SetupCells()
{
    SetupCells(_sections, *_generalCharacters);
}

void WarlordBaseCaptiveJailHostagesListView::SetupCells(const std::vector<std::string>& sections,
                                                        const std::vector<Ref<PMCPersonnel>>& hostages)
{
    ShowRows(RowsOfPeople(sections, hostages, Roster::Hostages));
}

} // namespace TOVRENNA_FILES::Scripts
