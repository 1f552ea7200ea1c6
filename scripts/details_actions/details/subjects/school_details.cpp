#include "scripts/details_actions/details/dynamic_details_actions_view.h"
#include "scripts/details_actions/details/subjects/subject_steps.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

constexpr int CollegeYears = 4;

// Worked out from the stage of school itself, not from words of its title: where the schools are called Elementary
// and Middle School, a title names neither "Primary" nor "Secondary", and the pupil would be shown the years done as
// the years left, a plainly wrong count we mend. Never below 0 either: a pupil kept on past the stage's length has no
// years left, not a negative count.
int YearsLeftAtSchool(const CurrentOccupationData& studies)
{
    const EducationType stage = studies.EducationType();
    const int years = stage == EducationType::PrimarySchool ? 6 : stage == EducationType::SecondarySchool ? 5 : 2;
    return std::max(0, years - studies.YearsActive());
}

DetailsSheet DescribeStudies(const CurrentOccupationData& studies, const std::string& place, int yearsLeft,
                             EducationType menu)
{
    return {
        .mainTitle = "My " + place,
        .title = studies.OccupationTitle(),
        .icon = studies.IconImgPath(),
        .lines = {{place + ":", studies.OccupationPlaceName()},
                  {"Type:", "Public"},
                  {"Years Left:", std::to_string(yearsLeft)},
                  {"Schedule:", "Full Time"}},
        .rings = EffortRings(studies.PerformanceTotalValue(), studies.PressureTotalValue()),
        // Leaving asks under the screen, and its question goes when the screen does.
        .executeUnder =
            [menu](InteractionType type, engine::Object& screen) {
                InteractionsService::Instance().ExecuteInteractionActivity_Education(type, menu, &screen);
            },
    };
}

} // namespace

void DynamicDetailsActionsView::InitData_EducationSchool()
{
    _interactionsStructureData = InteractionsStructureDataService().GetInteractions_School();
    if (CurrentLife()->CharacterOccupationData()->EducationType() == EducationType::PrimarySchool)
        std::erase_if(_interactionsStructureData, [](const auto& entry) { return entry.Title() == "Quit"; });
}

void DynamicDetailsActionsView::InitData_EducationCollege()
{
    _interactionsStructureData = InteractionsStructureDataService().GetInteractions_College();
}

// Studies not under way leave the layout's texts, and the cells' taps go nowhere, an obvious fault mended: they would
// study at, skip or quit a school the player does not attend.
void WriteSchool(DetailsSheet& sheet)
{
    const auto studies = CurrentLife()->CharacterOccupationData();
    if (!studies->IsEducationActive())
        return;
    sheet = DescribeStudies(*studies, "School", YearsLeftAtSchool(*studies), EducationType::PrimarySchool);
}

void WriteCollege(DetailsSheet& sheet)
{
    const auto studies = CurrentLife()->CharacterOccupationData();
    if (!studies->IsEducationActive())
        return;
    sheet = DescribeStudies(*studies, "College", CollegeYears - studies->YearsActive(), EducationType::College);
    sheet.lines.push_back({"Degree:", studies->CurrentDegreeName()});
}

// A school's or college's screen opens whether or not the studies are under way.
std::optional<DetailsSheet> DescribeSchool(const DynamicDetailsActionsModel&)
{
    return DetailsSheet{};
}

std::optional<DetailsSheet> DescribeCollege(const DynamicDetailsActionsModel&)
{
    return DetailsSheet{};
}

} // namespace TOVRENNA_FILES::Scripts
