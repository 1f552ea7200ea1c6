#include "scripts/warlord/interactions/warlord_steps.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/queues_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/interaction_steps.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/model/popups.h"

namespace TOVRENNA_FILES::Scripts {

Ref<PrivateMilitaryCompany> WarlordSteps::Company()
{
    const auto life = CharacterService::GET_MainCharacterData();
    return life ? life->UniqueProfessionWarlordData() : nullptr;
}

std::string WarlordSteps::Money(int64_t amount)
{
    return engine::FormatMoney(CharacterService::GET_MainCharacterData()->Currency(), amount);
}

Ref<PMCFacility> WarlordSteps::FacilityOf(const PMCBase& base, FacilityType type)
{
    return engine::FindFirst(base.Facilities(),
                             [type](const Ref<PMCFacility>& built) { return built->Type() == type; });
}

bool WarlordSteps::FacilityExists(const PMCBase& base, FacilityType type)
{
    return static_cast<bool>(FacilityOf(base, type));
}

bool WarlordSteps::FacilityIsOperational(const PMCBase& base, FacilityType type)
{
    const auto facility = FacilityOf(base, type);
    return facility && facility->IsOperational();
}

bool WarlordSteps::HasRequiredUnits(const PrivateMilitaryCompany& company, const PMCMissionOrContract& job)
{
    const auto members = company.AlivePersonnel();
    for (const auto& [role, needed] : job.RequiredPersonnel()) {
        const auto ready = std::ranges::count_if(members, [role](const Ref<PMCPersonnel>& member) {
            return member->RoleType() == role && member->IsAvailable();
        });
        if (ready < needed)
            return false;
    }
    const auto items = company.OperatingEquipments();
    for (const auto& [type, needed] : job.RequiredEquipment()) {
        const auto ready = std::ranges::count_if(
            items, [type](const Ref<PMCEquipment>& item) { return item->Type() == type && item->IsAvailable(); });
        if (ready < needed)
            return false;
    }
    return true;
}

bool WarlordSteps::PassesFacilityGate(FacilityType type)
{
    const auto company = Company();
    if (!company)
        return false;
    const std::string name = TovrennaUtilities::SplitCamelCase(engine::NameOf(type));
    if (!FacilityExists(*company->Base(), type)) {
        Notice("Facility Required", name + " facility is required to be built at the base.");
        return false;
    }
    if (!FacilityIsOperational(*company->Base(), type)) {
        Notice("Facility Is Not Operational", "Please make sure the condition of " + name + " is above 10%");
        return false;
    }
    return true;
}

std::vector<std::string> WarlordSteps::PersonnelTypes()
{
    std::vector<std::string> roles;
    for (const PersonnelType role : engine::EnumValues<PersonnelType>())
        if (role != PersonnelType::Dead)
            roles.push_back(TovrennaUtilities::SplitCamelCase(engine::NameOf(role)));
    return roles;
}

void WarlordSteps::Notice(std::string title, std::string text)
{
    SupportPopup::LoadAndShowSupportPopupInfo(std::move(title), std::move(text));
}

void WarlordSteps::Ask(std::string title, std::string message, std::string icon, Action onYes, std::string positive)
{
    ConfirmDialogUI::Ask({.title = std::move(title),
                          .message = std::move(message),
                          .icon = std::move(icon),
                          .positive = std::move(positive),
                          .onPositive = std::move(onYes),
                          .onNegative = InteractionSteps::Close});
}

bool WarlordSteps::PayFromCompany(int64_t amount)
{
    const auto company = Company();
    if (company && FinancesDataService::TakeMoneyFromPMC(company->Finances(), amount, false))
        return true;
    InteractionSteps::Close();
    return false;
}

void WarlordSteps::Result(std::string icon, std::string title, std::string text, std::string story)
{
    // Names typed by the player or drawn from content are shown as they are, never read as placeholders.
    QueuesDispatcher::EnqueueSupportPopupQueue(
        SupportPopup::Create(PopupType::SimplePopup, icon, std::move(title), std::move(text)));
    MainStoryDataService::AddTextToStoryline(std::move(story), std::move(icon), true);
    InteractionSteps::ShowQueuedPopup();
    InteractionSteps::RefreshScreen();
    InteractionSteps::Close();
}

void LogOnly(const char* line)
{
    engine::Log(line);
}

} // namespace TOVRENNA_FILES::Scripts
