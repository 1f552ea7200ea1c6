#pragma once

#include "engine/scene/component.h"
#include "scripts/business/records/business_employee_data.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class BusinessManager;
class EmployeeAtWorkStation;
class TovrennaCharacter;

// The software company's employee at a workstation works through their queue of components, one at a time, and
// says a line when the queue runs dry. It stays idle until the development screen first opens for that employee.
class BusinessSoftwareComponentProcessing : public engine::Component {
public:
    static constexpr float SecondsPerComponent = 300;

    Ref<TovrennaCharacter> employeeCharacter;
    int workStationNumberSittingAt = -1;
    bool isCurrentlyBusyWorking = false;
    bool isFinishWorkingToBeShown = false;

    void PassCharacterDetails(engine::Object& figure, const Ref<TovrennaCharacter>& character, int workStationNum);
    void ProcessSoftwareComponent(const Ref<TovrennaCharacter>& character, int workStationNum);
    void StartEmployeeWorking(const Ref<EmployeeAtWorkStation>& employeeAtWorkStation, int workStationNumber,
                              const Ref<SoftwareComponent>& softwareComponent, float speed);

    // The seconds a component takes: 300 over the efficiency, which counts as at least 1.
    static float SecondsFor(const BusinessEmployeeData& employee);

private:
    void Start() override;
    void LateUpdate() override;
    engine::Object* StationScreenHolder(int number) const;

    Handle<BusinessManager> _businessManager;
    Handle<engine::Object> figure;
};

namespace Business {
using Scripts::BusinessSoftwareComponentProcessing;
} // namespace Business

} // namespace TOVRENNA_FILES::Scripts
