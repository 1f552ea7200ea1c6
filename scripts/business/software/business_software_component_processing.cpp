#include "scripts/business/software/business_software_component_processing.h"

#include "engine/scene/world.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/office/business_manager.h"
#include "scripts/business/office/office_people.h"
#include "scripts/business/records/business_data.h"
#include "scripts/character/person.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/occupation/texts/business_interaction_texts.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {

float BusinessSoftwareComponentProcessing::SecondsFor(const BusinessEmployeeData& employee)
{
    return SecondsPerComponent / static_cast<float>(std::max(employee.Efficiency(), 1));
}

void BusinessSoftwareComponentProcessing::Start()
{
    if (BusinessManager* manager = BusinessManager::Instance())
        _businessManager = *manager;
    figure = Owner();
}

void BusinessSoftwareComponentProcessing::PassCharacterDetails(engine::Object& figureObj,
                                                               const Ref<TovrennaCharacter>& character,
                                                               int workStationNum)
{
    figure = figureObj;
    employeeCharacter = character;
    workStationNumberSittingAt = workStationNum;
}

engine::Object* BusinessSoftwareComponentProcessing::StationScreenHolder(int number) const
{
    if (!_businessManager || number < 0 || number >= static_cast<int>(_businessManager->workStationObjs.size()))
        return nullptr;
    return _businessManager->workStationObjs[number].Get();
}

static EmployeeAtWorkStation* SeatedAt(const BusinessManager* manager, int number)
{
    const auto business = manager && manager->businessData ? manager->businessData
                                                           : BusinessDataService().GetCurrentAccessingBusinessData();
    if (!business)
        return nullptr;
    const Ref<EmployeeAtWorkStation>* seated = business->WorkStationsInUse().Find(number);
    return seated && *seated ? seated->Get() : nullptr;
}

// The figure's progress bar and speech bubble, and a workstation's computer screen, are found under their objects
// rather than at the children 1, 2 and 2: figures and workstations are built in code by the engine, and the order of
// their children is the builder's, not a fixed template's.
void BusinessSoftwareComponentProcessing::LateUpdate()
{
    if (workStationNumberSittingAt < 0 || isCurrentlyBusyWorking || !employeeCharacter)
        return;
    // An employee who was never given any work has no queue at all, and so has nothing to say when a level-up stops
    // every bar; only a queue that has run dry is announced.
    const auto& employee = employeeCharacter->BusinessEmployeeData();
    if (!employee || !employee->WorkInProgressSoftwareComponentQueue())
        return;
    auto* bubble = figure ? figure->GetInChildren<CharacterSpeechBubble>() : nullptr;
    if (!employee->PeekFromWorkInProgressSoftwareComponentQueue()) {
        if (!isFinishWorkingToBeShown)
            return;
        if (bubble)
            bubble->ActivateSpeechBubble(ProbabilityAndRandomizerService::RandomizerRandom().Pick(
                BusinessInteractionTexts::EmployeeFinishWorkOnFeatureTexts));
        if (engine::Object* station = StationScreenHolder(workStationNumberSittingAt))
            if (auto* screen = station->GetInChildren<BusinessComputerManager>())
                screen->DeactivateComputerScreen();
        if (EmployeeAtWorkStation* seated = SeatedAt(_businessManager.Get(), workStationNumberSittingAt))
            if (engine::Object* body = seated->CharacterObj().Get())
                if (auto* animation = body->Get<EmployeeCharacterAnimationManager>())
                    animation->StopEmployeeWorkAnimation();
        isFinishWorkingToBeShown = false;
        return;
    }
    if (bubble)
        bubble->DeactivateSpeechBubble();
    ProcessSoftwareComponent(employeeCharacter, workStationNumberSittingAt);
}

void BusinessSoftwareComponentProcessing::ProcessSoftwareComponent(const Ref<TovrennaCharacter>& character,
                                                                   int workStationNum)
{
    const auto& employee = character ? character->BusinessEmployeeData() : nullptr;
    if (!employee)
        return;
    const auto component = employee->DequeueFromWorkInProgressSoftwareComponentQueue();
    if (!component)
        return;
    const auto business = _businessManager && _businessManager->businessData
                              ? _businessManager->businessData
                              : BusinessDataService().GetCurrentAccessingBusinessData();
    const Ref<EmployeeAtWorkStation>* seated = business ? business->WorkStationsInUse().Find(workStationNum) : nullptr;
    StartEmployeeWorking(seated ? *seated : nullptr, workStationNum, component, SecondsFor(*employee));
}

// A mend of an obvious fault: with nobody listed at the desk in WorkStationsInUse, as while a figure sits down again,
// the seated employee's record and figure would be read through an empty reference, which throws and loses
// the component just taken off the queue. The worker's own employee and figure stand in for them.
void BusinessSoftwareComponentProcessing::StartEmployeeWorking(const Ref<EmployeeAtWorkStation>& employeeAtWorkStation,
                                                               int workStationNumber,
                                                               const Ref<SoftwareComponent>& softwareComponent,
                                                               float speed)
{
    const Ref<TovrennaCharacter> worker = employeeAtWorkStation && employeeAtWorkStation->Character()
                                              ? employeeAtWorkStation->Character()
                                              : employeeCharacter;
    if (auto* bar = figure ? figure->GetInChildren<BusinessEmployeeProgressBar>() : nullptr)
        bar->ActivateEmployeeProgressBar(softwareComponent, worker, speed);
    engine::Object* station = StationScreenHolder(workStationNumber);
    engine::Object* body = employeeAtWorkStation ? employeeAtWorkStation->CharacterObj().Get() : figure.Get();
    if (station && body)
        if (auto* animation = body->Get<EmployeeCharacterAnimationManager>())
            animation->StartEmployeeWorkAnimationSeq(*station);
    if (station)
        if (auto* screen = station->GetInChildren<BusinessComputerManager>())
            screen->ActivateComputerScreen();
}

} // namespace TOVRENNA_FILES::Scripts
