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
// table's order. A driving job is offered only to a player who holds a licence, and so never to a minor: an obvious
// fault mended, as the list would otherwise offer a post that the player cannot lawfully hold, which the application
// does not check. The careers for adults alone are left out for a minor by the age rule (JobsOpenAt).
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

const char* TitleOf(WorkType type)
{
    if (type == WorkType::FullTimeJob)
        return "Full Time Jobs Vacancies";
    return type == WorkType::PartTimeJob ? "Part Time Jobs Vacancies" : "Outlaw Work Vacancies";
}

} // namespace

void JobListController::SetupControllerAndSpawnView() const
{
    JobListView::_viewController = *this;
    UIViewService::SpawnUIView<JobListView>(Model.ViewPrefabPath, true);
}

Vacancies JobListView::GetFullTimeJobs()
{
    const int count = SharedRandom().Next(15, 21);
    Vacancies vacancies = GraduateVacancies(SharedRandom().Next(4, 12));
    FillUp(vacancies, count, JobsData::FullTimeJobsData());
    return vacancies;
}

Vacancies JobListView::GetPartTimeJobs()
{
    Vacancies vacancies;
    FillUp(vacancies, SharedRandom().Next(15, 21), PartTimeJobsData::PartTimeJobs());
    for (const auto& vacancy : vacancies)
        vacancy->SetPartTimeHours(SharedRandom().Next(10, 31));
    return vacancies;
}

// The screen's canvas takes its place in the stack when it is spawned, as every view's does.
void JobListView::Awake()
{
    BaseInitialize();
    _mainScreenView = MainScreenView::Instance();
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
}

// The vacancies are drawn once, when the screen starts. The kit's two-column list stands in the engine layer's place
// of the row copies whose left and right halves are found by child position: a cell is bound by the names of its parts,
// and an odd last vacancy leaves the other half of its row empty, with nothing in it to hide or switch off.
void JobListView::Start()
{
    if (!_viewController)
        return;
    const WorkType type = _viewController->Model.Type;
    if (type == WorkType::PartTimeJob)
        _jobPositionsData = GetPartTimeJobs();
    else if (type == WorkType::FullTimeJob)
        _jobPositionsData = GetFullTimeJobs();
    Root().Set("title", TitleOf(type));
    Find("Vacancies").SetRows(engine::Count(_jobPositionsData), [this](Widget cell, int index) {
        FillCell(cell, index);
    });
}

void JobListView::FillCell(Widget cell, int index)
{
    const JobPosition& vacancy = *_jobPositionsData.at(index);
    std::string salary = "Salary: " + JobApplication::PayOf(vacancy);
    if (_viewController->Model.Type == WorkType::PartTimeJob)
        salary += fmt::format(" hr ({} hr week)", vacancy.PartTimeHours());

    cell.Find("Icon").SetImage(vacancy.IconImg());
    cell.Find("Title").SetText(vacancy.Title());
    cell.Find("Salary").SetText(salary);
    cell.Find("Apply").OnTap([this, index] { ApplyBtnClicked(_jobPositionsData, index); });
}

// The Apply sound is the button sound of SoundService, which stands in the engine layer's place of the audio source
// on the screen's root object.
void JobListView::ApplyBtnClicked(const std::vector<Ref<JobPosition>>& jobPositionsData, int index) const
{
    VibrationService::Instance().VibrateHaptic();
    SoundService::PlaySound(Sounds::Button);
    engine::Log(fmt::format("Apply index: {}", index));
    JobApplication(jobPositionsData.at(index), _viewController->Model.Type).Begin();
}

// The picture goes to the main screen's screenshot manager and is then shared, both through SharingService.
void JobListView::ShowShare() const
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        SharingService::SharePicture();
}

void JobListView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        MainScreenView::CloseButtonSoundPlay();
    UIViewService::DecreaseViewSortOrderIndex();
    Owner().Destroy();
}

} // namespace TOVRENNA_FILES::Scripts
