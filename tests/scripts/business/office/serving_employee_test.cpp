#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "scripts/business/office/office_people.h"
#include "scripts/business/records/business_employee_data.h"
#include "scripts/character/records/tovrenna_character.h"
#include "scripts/city_scene/components/scene_helpers.h"
#include "tests/support/engine_test.h"

#include <algorithm>
#include <string>
#include <vector>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Object;

// An employee's object with the person it stands for, and the serving component added last, as the office does.
EmployeeMakeAndServeProduct& ServerWithEfficiency(int efficiency)
{
    Object& employee = Object::Create("Employee");
    const auto person = New<TovrennaCharacter>();
    person->SetBusinessEmployeeData(New<BusinessEmployeeData>());
    person->BusinessEmployeeData()->SetEfficiency(efficiency);
    employee.Add<GetTovrennaCharacterScript>().SetCharacterData(person);
    return employee.Add<EmployeeMakeAndServeProduct>();
}

// The pace is the person's from the moment the employee is enabled, before any frame has passed.
TEST(ServingEmployee, TakesThePersonsEfficiencyAsSoonAsItIsEnabled)
{
    EmployeeMakeAndServeProduct& slow = ServerWithEfficiency(14);
    const float speed = slow.GetWorkingSpeedAccordingToEfficiency();
    EXPECT_GE(speed, 5.0f);
    EXPECT_LE(speed, 7.0f);
}

// The goods handed over, the employee tells the log so in every frame until the customer takes them.
TEST(ServingEmployee, SaysTheCustomerCanGoInEveryFrameUntilTheGoodsAreTaken)
{
    EmployeeMakeAndServeProduct& server = ServerWithEfficiency(90);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    server.hasFinishedServingCustomer = true;
    test::StepFrames(3);
    server.hasFinishedServingCustomer = false;
    test::StepFrames(2);
    engine::SetLogSink(nullptr);
    EXPECT_EQ(std::ranges::count(lines, "Customer can go"), 3);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
