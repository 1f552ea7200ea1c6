/*
 * Fills the table of jobs in the constructor, through a local helper that appends one row per
 * call. A row ties a job to the equipment it needs, its efficiency and salary ranges and the kinds
 * of software work it covers. The order of the calls is the order of the rows, so a row put in the
 * middle shifts the index of those after it.
 */
#include "scripts/business/records/business_employee_job_titles_data.h"

namespace TOVRENNA_FILES::Scripts {

BusinessEmployeeJobTitlesData::BusinessEmployeeJobTitlesData()
{
    using Job = BusinessEmployeeType;
    using Item = BusinessItemType;
    using enum BusinessSoftwareComponentType;
    // The lists are taken by value so that each braced list in a call becomes the helper's own and
    // can be moved into the row.
    const auto add = [this](std::string title, Job type, Item item, std::vector<int> efficiency,
                            std::vector<int> salary, std::vector<BusinessSoftwareComponentType> skills) {
        // The reference holds only until the next row is added, because growth of the vector may
        // move the rows. Each call therefore fills its row completely before it returns.
        EmployeeJob& job = businessEmployeesJobsData.emplace_back();
        job.Title = std::move(title);
        job.EmployeeType = type;
        job.RequiredBusinessItemType = item;
        job.EfficiencyRange = std::move(efficiency);
        job.SalaryRange = std::move(salary);
        // The row's own initialiser has already made the list object, so only its contents are
        // replaced here.
        job.SkillComponentTypes->Items() = std::move(skills);
    };
    // The upper bounds are left out: {15, 60} means an efficiency from 15 to 59, and {25'000,
    // 35'000} a salary from 25,000 to 34,999.
    add("Graphic Designer", Job::GraphicDesigner, Item::Other, {15, 60}, {25'000, 35'000}, {UIUXDesign});
    add("Computer Scientist", Job::ComputerScientist, Item::Other, {50, 100}, {60'000, 150'000},
        {Algorithms, Database, Backend, AI, Memory});
    add("IT Professional", Job::ITProfessional, Item::Other, {60, 100}, {70'000, 130'000},
        {Algorithms, Network, Cloud, Database});
    add("UX Designer & UI Developer", Job::UXDesignerUIDeveloper, Item::Other, {30, 80}, {40'000, 60'000},
        {UIUXDesign});
    add("SQL Developer", Job::SQLDeveloper, Item::Other, {40, 90}, {50'000, 80'000}, {Database, Algorithms});
    add("Web Designer", Job::WebDesigner, Item::Other, {20, 60}, {30'000, 50'000}, {Algorithms, UIUXDesign, Database});
    add("Web Developer", Job::WebDeveloper, Item::Other, {25, 80}, {35'000, 60'000}, {Algorithms, Backend, Database});
    add("Software Engineer", Job::SoftwareEngineer, Item::Other, {35, 80}, {40'000, 90'000},
        {Algorithms, Database, AI, Backend, Memory});
    add("Data Scientist", Job::DataScientist, Item::Other, {70, 100}, {80'000, 130'000},
        {Network, Database, Cloud, Memory, Algorithms});
    add("DevOps Engineer", Job::DevOpsEngineer, Item::Other, {70, 100}, {90'000, 150'000},
        {Database, Memory, AI, Cloud, Network});
    // This is the only software or design row that asks for a particular item; the others give
    // Other.
    add("Computer Programmer", Job::ComputerProgrammer, Item::ComputerWorkstation, {60, 90}, {50'000, 100'000},
        {Backend, Network, Database, Memory, AI});
    add("Network Developer", Job::NetworkDeveloper, Item::Other, {15, 50}, {20'000, 30'000},
        {Backend, Network, Cloud, Algorithms, Memory});
    add("Artificial Intelligence Engineer", Job::ArtificialIntelligenceEngineer, Item::Other, {90, 100},
        {100'000, 200'000}, {Algorithms, AI, Backend, Network, Memory});
    add("Cloud Architect", Job::CloudArchitect, Item::Other, {90, 100}, {100'000, 130'000},
        {Cloud, Backend, Memory, Network, Algorithms});
    add("Junior Programmer", Job::JuniorProgrammer, Item::Other, {15, 40}, {20'000, 30'000}, {Algorithms, Backend});
    add("Senior Programmer", Job::SeniorProgrammer, Item::Other, {50, 70}, {50'000, 70'000},
        {Algorithms, Backend, Database, Memory});
    add("Junior Designer", Job::JuniorDesigner, Item::Other, {15, 40}, {20'000, 30'000}, {UIUXDesign});
    add("Senior Designer", Job::SeniorDesigner, Item::Other, {50, 70}, {50'000, 70'000}, {UIUXDesign});
    // The shop and kitchen rows start here. Their skills list is not empty but holds the single
    // entry None, so HasSkill on a record given this list is false for Backend, say, and true for
    // None.
    add("Cashier", Job::Cashier, Item::CashRegister, {15, 75}, {12'000, 30'000}, {None});
    add("Kitchen Cook", Job::KitchenCook, Item::KitchenGrill, {15, 75}, {20'000, 45'000}, {None});
    add("Pizza Chef", Job::PizzaChef, Item::KitchenPizzaOven, {15, 75}, {20'000, 45'000}, {None});
    add("Barista", Job::Barista, Item::CoffeeMachine, {40, 75}, {12'000, 25'000}, {None});
    add("Baker", Job::Baker, Item::BakingOven, {40, 75}, {12'000, 25'000}, {None});
}

} // namespace TOVRENNA_FILES::Scripts
