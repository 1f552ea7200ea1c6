#include "scripts/occupation/jobs/job_list.h"

#include "engine/core/log.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/occupation/jobs/job_application.h"
#include "scripts/occupation/jobs_data.h"
#include "scripts/occupation/occupation_steps.h"

namespace TOVRENNA_FILES::Scripts {

using namespace OccupationSteps;

namespace {

using Vacancies = std::vector<Ref<JobPosition>>;

// Each career is given a random key when the walk begins, and they are taken by ascending key; a tie keeps the
// table's order. A driving job is offered only to a player who holds a licence, and so never to a minor: the list would
// otherwise offer a post that the player cannot lawfully hold, which the application does not check.
JobTable InRandomOrder(const JobTable& table)
{
    JobTable ordered = OrderedByRandomKeys(JobsOpenAt(Player()->Age(), table));
    if (!Player()->CharacterPersonalData()->HasDrivingLicense())
        std::erase_if(ordered, [](const auto& career) { return career->NeedsDrivingLicense(); });
    return ordered;
}

Vacancies GraduateVacancies(int quota)
{
    Vacancies vacancies;
    if (Player()->CharacterOccupationData()->EducationsHistory().empty())
        return vacancies;
    for (const auto& career : InRandomOrder(JobsData::FullTimeJobsData()))
        for (const auto& rung : career->Promotions())
            if (engine::Count(vacancies) < quota && JobApplication::HoldsDegree(rung->DegreeRequired()))
                vacancies.insert(vacancies.begin(), rung->OfferedBy(career->CompanyName(), career->IconImg()));
    return vacancies;
}

// Each career gives its lowest rung that is not listed yet.
void FillUp(Vacancies& vacancies, int count, const JobTable& table)
{
    const auto isUnlisted = [&](const Ref<JobPosition>& rung) {
        return std::ranges::none_of(vacancies, [&](const auto& listed) { return listed->Title() == rung->Title(); });
    };
    for (const auto& career : InRandomOrder(table)) {
        if (engine::Count(vacancies) >= count)
            return;
        if (const auto rung = engine::FindFirst(career->Promotions(), isUnlisted))
            vacancies.push_back(rung->OfferedBy(career->CompanyName(), career->IconImg()));
    }
}

Vacancies GetFullTimeJobs()
{
    const int count = SharedRandom().Next(15, 21);
    Vacancies vacancies = GraduateVacancies(SharedRandom().Next(4, 12));
    FillUp(vacancies, count, JobsData::FullTimeJobsData());
    return vacancies;
}

Vacancies GetPartTimeJobs()
{
    Vacancies vacancies;
    FillUp(vacancies, SharedRandom().Next(15, 21), PartTimeJobsData::PartTimeJobs());
    for (const auto& vacancy : vacancies)
        vacancy->SetPartTimeHours(SharedRandom().Next(10, 31));
    return vacancies;
}

const char* TitleOf(WorkType type)
{
    if (type == WorkType::FullTimeJob)
        return "Full Time Jobs Vacancies";
    return type == WorkType::PartTimeJob ? "Part Time Jobs Vacancies" : "Outlaw Work Vacancies";
}

} // namespace

void JobListController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<JobListView>(Model.ViewPrefabPath, true, *this);
}

Vacancies JobListController::DrawVacancies() const
{
    if (Model.Type == WorkType::FullTimeJob)
        return GetFullTimeJobs();
    return Model.Type == WorkType::PartTimeJob ? GetPartTimeJobs() : Vacancies();
}

void JobListView::Awake()
{
    BaseInitialize();
    vacancies = controller.DrawVacancies();
    Root().Set("title", TitleOf(controller.Model.Type));
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap(ShowShare);
    Find("Vacancies").SetRows(engine::Count(vacancies), [this](Widget cell, int index) { FillCell(cell, index); });
}

void JobListView::FillCell(Widget cell, int index)
{
    const JobPosition& vacancy = *vacancies.at(index);
    std::string salary = "Salary: " + JobApplication::PayOf(vacancy);
    if (controller.Model.Type == WorkType::PartTimeJob)
        salary += fmt::format(" hr ({} hr week)", vacancy.PartTimeHours());

    cell.Find("Icon").SetImage(vacancy.IconImg());
    cell.Find("Title").SetText(vacancy.Title());
    cell.Find("Salary").SetText(salary);
    cell.Find("Apply").OnTap([this, index] { ApplyBtnClicked(index); });
}

void JobListView::ApplyBtnClicked(int index) const
{
    VibrationService::VibrateHaptic();
    SoundService::PlaySound(Sounds::Button);
    engine::Log(fmt::format("Apply index: {}", index));
    JobApplication(vacancies.at(index), controller.Model.Type).Begin();
}

void JobListView::ShowShare()
{
    VibrationService::VibrateHaptic();
    if (MainScreenView::Instance())
        SharingService::SharePicture();
}

void JobListView::CloseBtnClicked()
{
    CloseAtOnce();
}

} // namespace TOVRENNA_FILES::Scripts
