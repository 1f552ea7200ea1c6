#include "scripts/acting/records/actor_profession.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/music/records/musician_profession.h"
#include "scripts/relationships/relationships_view.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using Entries = std::vector<RelationshipsController::Entry>;
using Kind = RelationshipsViewType;

// The closest come first, and the dead last; prison guards are nobody's relations. A mend of an obvious fault: the
// section Pets is listed once, not a second time after All, so that nobody of it stands in two groups and is counted
// under two headings.
Entries InSections(const CharacterList& people)
{
    using enum RelationshipSectionType;
    Entries entries;
    for (const RelationshipSectionType section :
         {Love,      Children,         IntimatePartners,  GrandChildren, Parents,
          Siblings,  Relatives,        SiblingsInLaw,     NiecesNephews, Friends,
          Pets,      GrandParents,     GreatGrandParents, Cousins,       Acquaintances,
          Exes,      Coworkers,        Management,        Teachers,      Professors,
          Employees, Classmates,       Cellmates,         Other,         CloseFamily,
          All,       LateRelationships}) {
        const CharacterList members = engine::Where(people, [&](const Ref<TovrennaCharacter>& person) {
            return person->CharacterRelationshipsData()->RelationshipSectionType() == section &&
                   !person->CharacterPersonalData()->IsHiddenCharacter();
        });
        std::string heading =
            fmt::format("{} ({})", TovrennaUtilities::SplitCamelCase(engine::NameOf(section)), members.size());
        for (const auto& member : members)
            entries.push_back({member, std::exchange(heading, {})});
    }
    return entries;
}

CharacterList StaffOf(const CurrentOccupationData& occupation, const RelationshipsModel& model)
{
    const bool isInCharge = engine::IsOneOf(model.ViewType, {Kind::Management, Kind::Teachers});
    if (!model.PartTimeJobTitle)
        return isInCharge ? occupation.FacultyOrManagementCharacters() : occupation.ClassmateOrCoworkerCharacters();

    CharacterList staff;
    for (const auto& job : occupation.PartTimeJobs())
        if (job->OccupationPartTimeTitle() == *model.PartTimeJobTitle)
            staff = isInCharge ? job->ManagementCharacters() : job->CoworkerCharacters();
    return staff;
}

CharacterList PeopleOfPlace(const MainCharacter& player, const RelationshipsModel& model)
{
    switch (model.ViewType) {
    case Kind::Coworkers:
    case Kind::Management:
    case Kind::Classmates:
    case Kind::Teachers: return StaffOf(*player.CharacterOccupationData(), model);
    case Kind::Cellmates: return player.CharacterCrimeData()->PrisonCellmates();
    case Kind::PrisonGuards: return player.CharacterCrimeData()->PrisonGuards();
    case Kind::ActorProductionTeam:
        if (const auto& actor = player.UniqueProfessionActorData(); actor && actor->CurrentActingProject())
            return actor->CurrentActingProject()->ProductionTeamCharacters();
        return {};
    case Kind::MusicianMusicBandMembers:
        if (const auto& musician = player.UniqueProfessionMusicianData(); musician && musician->Band())
            return musician->Band()->BandCharacters();
        return {};
    default: return {};
    }
}

} // namespace

RelationshipsController::RelationshipsController(RelationshipsViewType viewType) : Model{viewType}
{
    if (!engine::IsOneOf(viewType, {Kind::Coworkers, Kind::Management}))
        return;
    // The work actions name the kind of work; a part-time job's details name the job, which hands the choice back to
    // the main occupation once it is found. A mend of an obvious fault: the job is chosen as the controller is made,
    // not as the list is first filled, so that the controller carries it and the Return button reopens the same
    // job's staff; chosen again on reopening, the handed-back value would list the main occupation's instead.
    WorkType& work = Globals().TRANSIT_JOB_WORKTYPE;
    if (work == WorkType::PartTimeJob) {
        Model.PartTimeJobTitle = Globals().TRANSIT_JOB_TITLE;
        const auto& jobs = CharacterService::GET_MainCharacterData()->CharacterOccupationData()->PartTimeJobs();
        if (std::ranges::any_of(
                jobs, [&](const auto& job) { return job->OccupationPartTimeTitle() == *Model.PartTimeJobTitle; }))
            work = WorkType::FullTimeJob;
    } else if (work != WorkType::FullTimeJob) {
        Model.ListsNobody = true;
    }
}

void RelationshipsController::SetupControllerAndSpawnView() const
{
    RelationshipsView::SetViewController(*this);
    UIViewService::SpawnUIView<RelationshipsView>(Model.ViewPrefabPath, true, *this);
}

Entries RelationshipsController::People() const
{
    const Ref<MainCharacter> player = CharacterService::GET_MainCharacterData();
    if (Model.ViewType == Kind::Relationships)
        return InSections(player->RelationshipsList());

    Entries entries;
    if (Model.ListsNobody)
        return entries;
    for (const auto& person : PeopleOfPlace(*player, Model))
        entries.push_back({person});
    return entries;
}

const char* RelationshipsController::Title() const
{
    static constexpr std::array Titles = {"Relationships", "Colleagues", "Management", "Classmates",      "Teachers",
                                          "Professors",    "Cellmates",  "Guards",     "Production Team", "Music Band"};
    return Titles.at(static_cast<size_t>(Model.ViewType));
}

std::vector<Ref<PetCharacter>> RelationshipsController::Pets()
{
    return Pets(CharacterService::GET_MainCharacterData()->CharacterPetData());
}

std::vector<Ref<PetCharacter>> RelationshipsController::Pets(const Ref<PetData>& record)
{
    if (!record)
        return {};
    auto pets = record->PetCharacters();
    std::ranges::stable_partition(pets, [](const Ref<PetCharacter>& pet) { return pet->IsAlive(); });
    return pets;
}

} // namespace TOVRENNA_FILES::Scripts
