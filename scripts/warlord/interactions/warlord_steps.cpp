/*
 * Carries the common path of the warlord's actions, from checks to question, payment and result.
 * An action first finds the company and may test a facility, and a failed test shows a notice and
 * returns false. It then asks, and the Yes handler pays and applies the change before it calls
 * Result, which queues and shows the popup, writes the story and closes the action. No state is
 * kept between calls: the company is read afresh from the main character's data each time, and the
 * facility and contract systems are built for a single call.
 */
#include "scripts/warlord/interactions/warlord_steps.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/interaction_steps.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/warlord/company/pmc_facility_system.h"
#include "scripts/warlord/contracts/pmc_mission_or_contract_system.h"

namespace TOVRENNA_FILES::Scripts {

// Null both when no life is loaded and when the life has no warlord data, so one check by the
// caller covers both.
Ref<PrivateMilitaryCompany> WarlordSteps::Company()
{
    const auto life = CharacterService::GET_MainCharacterData();
    return life ? life->UniqueProfessionWarlordData() : nullptr;
}

// Needs a loaded life: the currency is read from it without a check.
std::string WarlordSteps::Money(int64_t amount)
{
    return engine::FormatMoney(CharacterService::GET_MainCharacterData()->Currency(), amount);
}

Ref<PMCFacility> WarlordSteps::FacilityOf(const Ref<PMCBase>& base, FacilityType type)
{
    return PMCFacilitySystem(base).FindFacility(type);
}

bool WarlordSteps::FacilityExists(const Ref<PMCBase>& base, FacilityType type)
{
    return PMCFacilitySystem(base).CheckIfFacilityExists(type);
}

bool WarlordSteps::FacilityIsOperational(const Ref<PMCBase>& base, FacilityType type)
{
    return PMCFacilitySystem(base).CheckIfFacilityIsOperational(type);
}

// The requirements are worked out from the job first and then compared with what the company has.
// Only the verdict, the first part of the answer, is returned.
bool WarlordSteps::HasRequiredUnits(const Ref<PrivateMilitaryCompany>& company, const PMCMissionOrContract& job)
{
    const PMCMissionOrContractSystem jobs(company);
    const auto [personnel, equipment] = jobs.GetRequirementsTypesAndNumbersForMission(job);
    return jobs.CheckIfPlayerHasRequiredPersonnelAndEquipment(personnel, equipment).first;
}

// Without a company the answer is false and no notice is shown.
bool WarlordSteps::PassesFacilityGate(FacilityType type)
{
    const auto company = Company();
    if (!company)
        return false;
    // Turns the enum's name into words for the notices: FuelDepot becomes "Fuel Depot".
    const std::string name = TovrennaUtilities::SplitCamelCase(engine::NameOf(type));
    // Existence is tested before condition, so a facility that was never built is reported as
    // missing and not as worn out.
    if (!FacilityExists(company->Base(), type)) {
        Notice("Facility Required", name + " facility is required to be built at the base.");
        return false;
    }
    if (!FacilityIsOperational(company->Base(), type)) {
        Notice("Facility Is Not Operational", "Please make sure the condition of " + name + " is above 10%");
        return false;
    }
    return true;
}

void WarlordSteps::Notice(std::string title, std::string text)
{
    SupportPopup().LoadAndShowSupportPopupInfo(std::move(title), std::move(text));
}

void WarlordSteps::Ask(std::string title, std::string message, std::string icon, Action onYes, std::string positive)
{
    ConfirmDialogUI::AskWithHaptic({.Title = std::move(title),
                                    .Message = std::move(message),
                                    .icon = std::move(icon),
                                    .PositiveButtonText = std::move(positive),
                                    .PositiveButtonClickAction = std::move(onYes),
                                    .NegativeButtonClickAction = InteractionSteps::Close});
}

// A missing company is treated like a failed payment. Both close the action here, so the caller
// should only return.
bool WarlordSteps::PayFromCompany(int64_t amount)
{
    const auto company = Company();
    if (company && FinancesDataService().TakeMoneyFromPMC(company->Finances(), amount, false))
        return true;
    InteractionSteps::Close();
    return false;
}

// The icon is used for the popup and again for the story, so it is copied in both places. Moving
// it in one could empty it for the other, as the order in which arguments are evaluated is not
// fixed.
void WarlordSteps::Result(std::string icon, std::string title, std::string text, std::string story, StoryOrder order,
                          const Action& onShown)
{
    // Names typed by the player or drawn from content are shown as they are, never read as placeholders.
    Result(SupportPopup::Create(PopupType::SimplePopup, icon, std::move(title), std::move(text)), std::move(story),
           icon, order, onShown);
}

void WarlordSteps::Result(const Ref<SupportPopup>& popup, std::string story, std::string icon, StoryOrder order,
                          const Action& onShown)
{
    // The popup has to be in the queue before ShowQueuedPopup is called below.
    QueuesDispatcher::EnqueueSupportPopupQueue(popup);
    if (order == StoryOrder::BeforePopup)
        MainStoryDataService().AddTextToStoryline(story, icon, true);
    InteractionSteps::ShowQueuedPopup();
    if (order == StoryOrder::AfterPopup)
        MainStoryDataService().AddTextToStoryline(std::move(story), std::move(icon), true);
    // The default is an empty action, which must not be called.
    if (onShown)
        onShown();
    // The main screen catches up when the player closes the result popup.
    InteractionSteps::Close();
}

void LogOnly(const char* line)
{
    engine::Log(line);
}

} // namespace TOVRENNA_FILES::Scripts
