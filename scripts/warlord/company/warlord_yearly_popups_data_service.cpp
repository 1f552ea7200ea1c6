/*
 * Builds the company's yearly popups and queues them, each carrying the change it brings as an
 * action that runs later. A method gathers its words and figures at once, hands them to Enqueue
 * and returns before that change is made. The figures are therefore those of the moment of
 * queueing, while the retirement and lease actions look the company up again when they run. The
 * client popups act on the client they captured and lower its trust. The rivalry check goes
 * through the clients itself and passes on the first pair it finds.
 */
#include "scripts/warlord/company/warlord_yearly_popups_data_service.h"

#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/occupation/records/current_occupation_data.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/warlord/company/pmc_personnel_system.h"
#include "scripts/warlord/content/warlord_content_data.h"
#include "scripts/warlord/contracts/pmc_mission_or_contract_system.h"
#include "scripts/warlord/records/private_military_company.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

// Reads the company afresh at each call, so an action that runs long after its popup was queued
// meets the company the player has then. The result can be empty, and callers test it.
Ref<PrivateMilitaryCompany> Company()
{
    return CharacterService::GET_MainCharacterData()->UniqueProfessionWarlordData();
}

std::string Cash(int64_t amount)
{
    return engine::FormatMoney(CharacterService::GET_MainCharacterData()->Currency(), amount);
}

// The client popups name no picture of their own; the client's is the one that fits.
void Enqueue(std::string title, std::string text, std::string icon, std::string button, std::vector<PopupLine> lines,
             Action happened, PopupPriorityLevelType priority = PopupPriorityLevelType::High)
{
    // One button with five zero stats: pressing it changes nothing through stats, so a popup's
    // effect has to come from its action.
    auto popup = MainPopup::Create(
        {.theme = "Warlord", .title = std::move(title), .text = std::move(text), .icon = std::move(icon)},
        {{.label = std::move(button), .stats = {0, 0, 0, 0, 0}}});
    popup->SetPriorityLevelType(priority);
    popup->SetTextLines(std::move(lines));
    // An empty action, passed as {}, leaves the popup without a handler, as the finances popup
    // does.
    if (happened)
        popup->SetExecutableActionHappened(std::move(happened));
    // Queued last, when priority, lines and action are all set.
    QueuesDispatcher::EnqueueMainPopupQueue(popup);
}

// The company's names of kinds read as words: "Rebel Group", "Heavy Gunner".
std::string Faction(const Ref<PMCClient>& client)
{
    return TovrennaUtilities::SplitCamelCase(engine::NameOf(client->Faction()));
}

} // namespace

// Only reports: it adds up salaries and leases and reads the account, but moves no money. Without
// a company nothing is queued. The company must have its finances record, since that is
// dereferenced directly.
void WarlordYearlyPopupsDataService::EnqueuePopupData_PMCYearlyFinancesUpdate()
{
    _pmc = Company();
    const auto& company = _pmc;
    if (!company)
        return;
    int64_t salaries = 0;
    for (const auto& member : company->AlivePersonnel())
        salaries += member->Salary();
    // A lease's reward counts once here, as one year's pay. A lease of 50,000 a year over 3 years
    // adds 50,000 to this popup, while the popup at its end shows 150,000.
    int64_t income = 0;
    for (const auto& lease : company->LeaseContractsInProgress())
        if (lease->Status() == PMCContractStatus::InProgress)
            income += lease->RewardValue();
    const auto& books = *company->Finances();
    Enqueue(company->Name(), "Yearly Update: \n\n" + DrawWarlordText(WarlordContentData::PMCYearlyUpdates),
            company->LogoImagePath(), "Ok",
            {{"Income:", Cash(income)},
             {"Personnel Salaries:", Cash(salaries)},
             {"Your Salary:", Cash(books.PlayerYearlySalary())},
             {"PMC Bank Account:", Cash(books.BankAccountBusiness())},
             {"", ""}},
            {});
}

// The age is only part of the text; the caller decides who retires. The member stays in the
// company until the popup's action runs, so other yearly steps can still meet them in the
// meantime.
void WarlordYearlyPopupsDataService::EnqueuePopupData_PersonnelRetire(const Ref<PMCPersonnel>& member)
{
    const auto& person = *member->Character()->CharacterPersonalData();
    // The name stands between two commas, as an aside: with the second left out it ran into the verb.
    Enqueue("Retired Personnel",
            "Your " + TovrennaUtilities::SplitCamelCase(engine::NameOf(member->RoleType())) + ", " +
                person.FirstName() + " " + person.LastName() +
                ", hit the age of 65 and now retired. \nThey appreciate everything you have done.",
            "Icons/QuestionIcons/015-grandfather", "Ok", {}, [member] {
                // The captured reference keeps the member alive until now. If the player has no
                // company any more, nothing is removed.
                if (const auto company = Company())
                    PMCPersonnelSystem(company).RemovePersonnelCharacter(member, true);
            });
}

// The text is the same for success and failure; isSuccess only travels on to CompleteContract. The
// total is the yearly reward times the full duration, so 40,000 over 5 years reads as 200,000.
void WarlordYearlyPopupsDataService::EnqueuePopupData_FinishLeaseContract(const Ref<PMCMissionOrContract>& lease,
                                                                          bool isSuccess)
{
    Enqueue("Lease Contract Finished",
            "Lease contract '" + lease->Name() + "' has finished. \n\nDeployed units have returned to the base.",
            lease->ImagePath(), "Ok",
            {{"Years:", std::to_string(lease->YearsDurationTotal())},
             {"Total Income:", "+" + Cash(lease->RewardValue() * lease->YearsDurationTotal())},
             {"", ""}},
            [lease, isSuccess] {
                // The deployed units are read when the action runs, not when the popup is queued,
                // so changes made in between are taken into account.
                if (const auto company = Company())
                    PMCMissionOrContractSystem(company).CompleteContract(lease, lease->DeployedUnits(), isSuccess);
            });
}

void WarlordYearlyPopupsDataService::CheckIfClientNotHappyAboutOtherClient()
{
    const auto player = CharacterService::GET_MainCharacterData();
    _pmc = player->UniqueProfessionWarlordData();
    const auto& company = _pmc;
    // The company is tested first, so the occupation is looked at only when there is one. Title
    // and profession type must both match, and the title is compared letter for letter.
    if (!company || player->CharacterOccupationData()->OccupationTitle() != "Warlord" ||
        player->CharacterOccupationData()->ProfessionType() != ProfessionType::Warlord)
        return;
    // Clients of other factions land in neither list and cannot set off this popup.
    std::vector<Ref<PMCClient>> governments, rebels;
    for (const auto& client : company->Clients()) {
        if (client->Faction() == FactionType::Government)
            governments.push_back(client);
        else if (client->Faction() == FactionType::RebelGroup)
            rebels.push_back(client);
    }
    // Only the government's own list of rivalries is searched; one noted solely on the rebel's
    // side is not found.
    for (const auto& government : governments)
        for (const auto& rebel : rebels)
            for (const auto& rivalry : government->Competitions())
                if (rivalry->OtherClient() == rebel && rivalry->Status() == RivalryStatus::Rival) {
                    EnqueuePopupData_ClientNotHappyAboutOtherClient(government, rebel);
                    // At most one popup for each call. If the first government is a rival of the
                    // second rebel group and the second government of the first, only the first
                    // government complains.
                    return;
                }
}

void WarlordYearlyPopupsDataService::EnqueuePopupData_ClientNotHappyAboutOtherClient(const Ref<PMCClient>& client,
                                                                                     const Ref<PMCClient>& other)
{
    Enqueue("Not The Way We Wanted",
            fmt::format("Your client {} ({}) is not happy that you are doing business with {} ({}). \n", client->Name(),
                        Faction(client), other->Name(), Faction(other)) +
                "They mention that this is not how it's done and there will be consequences for your PMC.",
            client->ImagePath(), "Ok", {}, [client, other] {
                // Trust and the rivalry event both change on the complaining client; the other
                // client is left as it is. The event's wording speaks of rebel groups, so the
                // other client should be one.
                client->DecreaseTrustLevel(20);
                client->RecordRivalryEvent(other, "Displeased with business ties to rebel groups", -20);
            });
}

// Here the other client is only named in the text. The complaining client loses 15 trust and no
// rivalry event is recorded.
void WarlordYearlyPopupsDataService::EnqueuePopupData_CorporateClientNotHappy(const Ref<PMCClient>& client,
                                                                              const Ref<PMCClient>& other)
{
    Enqueue("Too Violent for Business",
            fmt::format("Your corporate client {} ({}) has expressed deep concerns over your recent violent "
                        "operations with {} ({}).\n",
                        client->Name(), Faction(client), other->Name(), Faction(other)) +
                "They believe such brutality tarnishes their business image and jeopardizes future contracts.",
            client->ImagePath(), "Acknowledge", {}, [client] { client->DecreaseTrustLevel(15); });
}

// The only popup here below high priority. Its single button offers no choice: the trust falls by
// 10 even though the label speaks of reassurance.
void WarlordYearlyPopupsDataService::EnqueuePopupData_LocalCommunityOutcry(const Ref<PMCClient>& client)
{
    Enqueue(
        "Local Outcry",
        fmt::format("The local community, represented by {} ({}), is outraged by the collateral damage caused by "
                    "your operations.\n",
                    client->Name(), Faction(client)) +
            "They demand more careful actions in the future, or they might withdraw their support.",
        client->ImagePath(), "Reassure Them", {}, [client] { client->DecreaseTrustLevel(10); },
        PopupPriorityLevelType::Medium);
}

} // namespace TOVRENNA_FILES::Scripts
