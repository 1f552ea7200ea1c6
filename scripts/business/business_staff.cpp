// The owner's actions on the staff: hiring, firing, praise, a party, and freeing a desk.
#include "engine/core/text.h"
#include "engine/scene/object.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/business_milestones_tutorial.h"
#include "scripts/business/business_steps.h"
#include "scripts/business/interaction_business_service.h"
#include "scripts/business/office/office_scene.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/occupation/texts/business_interaction_texts.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/popups/supporting_main_popup.h"

#include <fmt/core.h>

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Events = TovrennaEventsDispatcher;
using Person = Ref<TovrennaCharacter>;

// These paths are pointers to string literals with static lifetime, so the button callbacks below
// can use them without a capture, long after the method that opened the dialog has returned.
constexpr const char* HireIcon = "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_hireEmployee";
constexpr const char* FireIcon = "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_fired";
constexpr const char* AppreciateIcon = "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_appreciate";
constexpr const char* PartyIcon = "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_makeParty";
constexpr const char* DeskIcon = "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_removeFromDesk";
constexpr const char* RaiseIcon = "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_giveRaise";
constexpr const char* TrainingIcon = "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_employeeTraining";

// Each call draws anew. A text that must read the same in two places has to be picked once and
// kept, as the callbacks do that use one `text` for both the popup and the story.
std::string Pick(const engine::TextTable& table)
{
    return SharedRandom().Pick(table);
}

// The person must have personal data, for it is read here without a test.
std::string FullName(const TovrennaCharacter& person)
{
    return person.CharacterPersonalData()->FirstName() + " " + person.CharacterPersonalData()->LastName();
}

// Returns a reference into the person's occupation data, valid only as long as that record and its
// title stay as they are. The callers here copy it into a string or format it at once.
const std::string& JobTitle(const TovrennaCharacter& person)
{
    return person.CharacterOccupationData()->OccupationTitle();
}

// Rest and a better mood, within 0 and 100.
void Refresh(BusinessEmployeeData& job, int rest, int lift)
{
    job.DecreaseTiredness(rest);
    job.IncreaseEfficiency(lift);
    // The callers pass positive amounts, so only the lower end of tiredness and the upper end of
    // efficiency can be crossed. A tiredness of 4 with a rest of 7 ends at 0, and an efficiency of
    // 98 with a lift of 5 ends at 100.
    if (job.Tiredness() <= 0)
        job.SetTiredness(0);
    if (job.Efficiency() >= 100)
        job.SetEfficiency(100);
}

// The desk, the office and the figure that a person had.
void ReleaseFromDesk(BusinessData& business, const TovrennaCharacter& person)
{
    // A seated person is recognised by an office item that carries their id in UsedByEmployeeID.
    // If no item does, the function returns at once and leaves the flag, the offices and the
    // figure alone, so it may be called for someone who has no desk.
    const auto item =
        std::ranges::find(business.OfficeItems(), person.IdentityString(), &BusinessItemData::UsedByEmployeeID);
    if (item == business.OfficeItems().end())
        return;
    (*item)->SetUsedByEmployeeID("");
    (*item)->SetIsReservedByEmployee(false);
    // A person without employee data has no flag to clear, but the office list and the figure are
    // still dealt with below.
    if (const auto& job = person.BusinessEmployeeData())
        job->SetIsPlaced(false);
    for (const auto& office : business.Offices()) {
        const auto& placed = office->PlacedEmployeesInOffice();
        const auto seat = std::ranges::find(placed, person.IdentityString(), &TovrennaCharacter::IdentityString);
        if (seat != placed.end()) {
            // A Ref of its own, not a reference to the list element: the removal changes the list
            // that `seat` points into, and a reference into it could dangle while the office is
            // still using it. The loop is left right after the removal for the same reason, and
            // because one seat is all it looks for.
            const Person found = *seat;
            office->RemoveFromPlacedEmployeesInOffice(found);
            break;
        }
    }
    // Stands outside the loop, so the figure goes even when no office had the person in its list.
    OfficeScene::RemoveEmployeeFigure(person);
}

// Only puts the popup in the queue. Both callers save the character afterwards and then start
// SupportingMainPopupController to bring up what is waiting.
void QueueDeskFreed()
{
    QueuesDispatcher::EnqueueSupportPopupQueue(SupportPopup::Create(PopupType::BusinessDefaultPopup, DeskIcon,
                                                                    "Ready To Use Again",
                                                                    "The employee has been removed from the desk."));
}

// Removes the first entry with the person's id and tells whether there was one, which lets the
// fire action try a second list when the first has no match. Ids are compared, not Refs, so an
// entry is found even if it is a different object for the same person.
bool RemoveByIdentity(CharacterList& people, const TovrennaCharacter& person)
{
    const auto found = std::ranges::find(people, person.IdentityString(), &TovrennaCharacter::IdentityString);
    if (found == people.end())
        return false;
    people.erase(found);
    return true;
}

} // namespace

// Shows the candidate's card; the hiring itself happens in the callback of the Hire button. The
// other staff actions put their question through BusinessSteps::Ask, but this one fills and shows
// a card of its own, so it also has to add the haptic tap and the closing of the card to both
// buttons.
void InteractionBusinessService::ExecuteInteraction_HireEmployee(const Person& person, engine::Object*)
{
    // Without employee data there is no biography, efficiency or salary to show, so no card opens.
    const auto& job = person->BusinessEmployeeData();
    if (!job)
        return;
    const auto& personal = *person->CharacterPersonalData();
    Dialog dialog{.Title = FullName(*person),
                  .Message = "About Me: \n" + job->BiographyText(),
                  .icon = "Icons/QuestionIcons/072-smile",
                  .PositiveButtonText = "Hire",
                  .NegativeButtonText = "Cancel",
                  .PositiveButtonClickAction = [person] {
                      const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
                      // Taken anew from the captured person: the callback runs after the method
                      // has returned, when the outer `job` no longer exists.
                      const auto& job = person->BusinessEmployeeData();
                      // Payment comes before any change. If the salary cannot be taken from the
                      // company, the callback stops here and the person stays a candidate, with
                      // the staff cost untouched.
                      if (!FinancesDataService().TakeMoneyFromBusiness(business, job->Salary(), false))
                          return;
                      Events::BusinessManager_OnSetupStatsPanelUI.Raise();
                      business->AddToHiredEmployees(person);
                      business->RemoveFromCandidateEmployees(person);
                      // Besides the one salary just paid, the same amount joins the staff cost.
                      // The fire action takes it off again, but only for someone found in
                      // HiredEmployees, so the list and the cost have to change together.
                      business->BusinessFinances()->IncreaseStaffSalariesCost(job->Salary());
                      // Tested after the person was added, so a size of 1 means that this was the
                      // first hire. For later hires this callback does not save the character.
                      if (business->HiredEmployees().size() == 1)
                          CharacterService().SaveMainCharacterDataToFile();
                      BusinessMilestonesTutorial().CheckIfQuestIsDone(engine::NameOf(job->EmployeeType()),
                                                                      BusinessQuestType::ActHireEmployee, false);
                      // With 0 active workstations the hint tells the player to buy one first;
                      // from 1 upwards it goes straight to placing the employee.
                      const std::string hint =
                          business->WorkStationsActivatedNumber() > 0
                              ? "\n \n (Tap on workstation to place an employee there and start the work.)"
                              : "\n \n (Buy a workstation then tap on workstation to place an employee there and start "
                                "the work.)";
                      job->SetIsActive(true);
                      BusinessSteps::Result(HireIcon, Pick(BusinessInteractionTexts::HireEmployeeTitles),
                                            Pick(BusinessInteractionTexts::HireEmployeeTexts) + hint);
                      BusinessSteps::Story(fmt::format("I have successfully hired a new employee: {} ({}).",
                                                       person->CharacterPersonalData()->FirstName(), JobTitle(*person)),
                                           HireIcon);
                      BusinessSteps::Raise({&Events::BusinessDetailsActionsView_OnClose,
                                            &Events::BusinessEmployeesListView_OnClose,
                                            &Events::BusinessEmployeeCandidatesListView_OnClose});
                  }};
    dialog.LineDetailValueTxt_01 = JobTitle(*person);
    dialog.LineDetailValueTxt_02 = std::string(engine::NameOf(personal.Gender()));
    dialog.LineDetailValueTxt_03 = std::to_string(personal.Age());
    dialog.LineDetailValueTxt_04 = fmt::format("{}%", job->Efficiency());
    dialog.LineDetailValueTxt_05 = BusinessDataService().Money(job->Salary());
    dialog.SkillsText = "Skills: \n" + JobTitle(*person);
    // The candidate's own card, which goes with the answer.
    auto& card = ConfirmDialogUI::Create(SharedConstants::PopupNamePath::HireEmployeePopup);
    // The buttons are pressed after this method has returned, so they keep a Handle to the card's
    // object and test it before use, rather than holding on to `card`.
    const Handle<engine::Object> owner = &card.Owner();
    // Wraps a button's action: first the haptic tap, then the action if there is one, then the end
    // of the card. The card also goes when the hiring callback returns early because the money
    // could not be taken. An empty action is allowed, which is how Cancel does nothing but close.
    const auto closing = [owner](Action then) {
        return [owner, then] {
            VibrationService::Instance().VibrateHaptic();
            if (then)
                then();
            if (owner)
                owner->Destroy();
        };
    };
    // The action is moved into the wrapper, and the wrapper then takes its place in the same
    // field. This has to happen before Show, which is given the dialog by move.
    dialog.PositiveButtonClickAction = closing(std::move(dialog.PositiveButtonClickAction));
    dialog.NegativeButtonClickAction = closing({});
    card.Show(std::move(dialog));
}

// The callback goes one of two ways, by IsBusinessActive(): it takes the person off the staff of
// the company being run, or off the coworkers or management of the player's occupation. The second
// way can end early, and then the popup, the story and the closing of the screens are all skipped.
void InteractionBusinessService::ExecuteInteraction_FireEmployee(const Person& person, engine::Object* parent)
{
    BusinessSteps::Ask(
        {.Title = "Fire Employee",
         .Message = "Do you want to fire this employee (" + FullName(*person) + ")?",
         .icon = FireIcon,
         .PositiveButtonClickAction =
             [person] {
                 const auto player = CharacterService::GET_MainCharacterData();
                 CurrentOccupationData& occupation = *player->CharacterOccupationData();
                 if (occupation.IsBusinessActive()) {
                     // With no company part of the life there is no staff to take them off.
                     if (const auto business = player->MainCharacterBusinessData()
                                                   ? BusinessDataService().GetCurrentAccessingBusinessData()
                                                   : nullptr) {
                         // Someone without a desk passes through this unchanged, so it needs no
                         // test for being placed.
                         ReleaseFromDesk(*business, *person);
                         // Only someone on the staff was counted in its salaries, so only then do they come off.
                         if (std::ranges::find(business->HiredEmployees(), person) !=
                             business->HiredEmployees().end()) {
                             business->RemoveFromHiredEmployees(person);
                             // The salary as it stands now comes off the cost. A change of salary
                             // between hiring and firing must therefore change the staff cost as
                             // well: an employee added at 900 and taken off at 1,000 would leave
                             // the total 100 too low.
                             if (const auto& job = person->BusinessEmployeeData())
                                 business->BusinessFinances()->DecreaseStaffSalariesCost(job->Salary());
                         }
                     }
                 } else {
                     auto& coworkers = occupation.ClassmateOrCoworkerCharacters();
                     const bool isCoworker = std::ranges::find(coworkers, person->IdentityString(),
                                                               &TovrennaCharacter::IdentityString) != coworkers.end();
                     // The refusal applies when the one coworker left is this very person. Someone
                     // from management is not in that list, so they can still be fired while a
                     // single coworker remains.
                     if (isCoworker && coworkers.size() == 1)
                         return SupportPopup().LoadAndShowSupportPopupInfo("Cannot Fire",
                                                                           "You cannot fire your last employee.");
                     // The management list is searched only when the coworkers had no match, so
                     // the person is taken from one list at most. If neither has them, the
                     // callback ends with no popup and no story.
                     if (!RemoveByIdentity(coworkers, *person) &&
                         !RemoveByIdentity(occupation.FacultyOrManagementCharacters(), *person))
                         return;
                 }
                 const std::string text = Pick(BusinessInteractionTexts::FireEmployeeTexts);
                 // Queued, written down and the screen brought up to date before the popup is shown.
                 QueuesDispatcher::EnqueueSupportPopupQueue(SupportPopup::Create(
                     player->MainCharacterBusinessData() ? PopupType::BusinessDefaultPopup : PopupType::ActivityPopup,
                     FireIcon, Pick(BusinessInteractionTexts::FireEmployeeTitles), text));
                 BusinessSteps::Story("I have fired employee: " + FullName(*person) + ". " + text, FireIcon);
                 Events::MainView_OnUpdateUI.Raise();
                 SupportingMainPopupController().SetupControllerAndSpawnView();
                 BusinessSteps::Raise({&Events::BusinessDetailsActionsView_OnClose,
                                       &Events::BusinessEmployeesListView_OnClose, &Events::CloseAllOpenViews});
             }},
        parent);
}

void InteractionBusinessService::ExecuteInteraction_AppreciateEmployee(const Person& person, engine::Object* parent)
{
    BusinessSteps::Ask({.Title = "Appreciate Employee",
                        .Message = "Do you want to give this employee an appreciation?",
                        .icon = AppreciateIcon,
                        .PositiveButtonClickAction =
                            [person] {
                                // Title and text are picked before the test on the employee data,
                                // because the story below needs the text even when no popup is
                                // made.
                                const std::string title = Pick(BusinessInteractionTexts::AppreciateEmployeeTitles);
                                const std::string text = Pick(BusinessInteractionTexts::AppreciateEmployeeTexts);
                                const int rest = SharedRandom().Next(5, 11);
                                const int lift = SharedRandom().Next(3, 6);
                                // Without employee data no values change and no popup is queued,
                                // but the story is still written and the waiting popups are still
                                // started.
                                if (const auto& job = person->BusinessEmployeeData()) {
                                    Refresh(*job, rest, lift);
                                    const auto popup = SupportPopup::Create(PopupType::BusinessDefaultPopup,
                                                                            AppreciateIcon, title, text);
                                    // Refresh has already run, so a bar gets the new value and
                                    // beside it the amount drawn. Tiredness 40 with a rest of 7
                                    // gives 33 and -7. The second number is not cut to the limits:
                                    // from a tiredness of 4 the bar gets 0 and still -7.
                                    popup->SetProgressBars({{"Tiredness", job->Tiredness(), static_cast<double>(-rest)},
                                                            {"Efficiency", static_cast<double>(job->Efficiency()),
                                                             static_cast<double>(lift)}});
                                    QueuesDispatcher::EnqueueSupportPopupQueue(popup);
                                }
                                // Written down first; the popups then come up, this one or any that waits its turn.
                                BusinessSteps::Story(text, AppreciateIcon);
                                SupportingMainPopupController().SetupControllerAndSpawnView();
                            }},
                       parent);
}

void InteractionBusinessService::ExecuteInteraction_MakePartyForEmployees(engine::Object* parent)
{
    BusinessDataService businessDataService;
    const auto business = businessDataService.GetCurrentAccessingBusinessData();
    // Covers both a missing company and an empty staff, so the callback can use the captured
    // company without a test.
    if (!business || business->HiredEmployees().empty())
        return BusinessSteps::Notice(
            "No Employees", "You don't have any employees yet. Hire someone then you can make a party for them.",
            parent);
    // Drawn before the question is asked and then captured, so the price in the message is the
    // price that is taken. A second draw in the callback could charge another amount.
    const int cost = SharedRandom().Next(1'000, 3'000);
    BusinessSteps::Ask(
        {.Title = "Make Party",
         .Message = "Do you want to make party for your employees, this will increase their efficiency and reduce "
                    "tiredness? \n \nParty Cost: " +
                    businessDataService.Money(cost),
         .icon = PartyIcon,
         .PositiveButtonClickAction =
             [business, cost] {
                 // If the cost cannot be taken, the party ends here, before any employee is
                 // refreshed.
                 if (!FinancesDataService().TakeMoneyFromBusiness(business, cost, false))
                     return;
                 Events::BusinessManager_OnSetupStatsPanelUI.Raise();
                 // Drawn once, outside the loop, so the staff share the same rest and lift, while
                 // the limits apply to each person separately. A rest of 8 takes a tiredness of 50
                 // to 42, but one of 3 only to 0.
                 const int rest = SharedRandom().Next(5, 11);
                 const int lift = SharedRandom().Next(3, 6);
                 for (const auto& person : business->HiredEmployees())
                     if (const auto& job = person->BusinessEmployeeData())
                         Refresh(*job, rest, lift);
                 constexpr const char* Text = "Your employees are happy and ready to work even harder now.";
                 // Queued, written down and the details screen closed before the popup is shown.
                 QueuesDispatcher::EnqueueSupportPopupQueue(
                     SupportPopup::Create(PopupType::BusinessDefaultPopup, PartyIcon, "Great party, Boss!", Text));
                 BusinessSteps::Story(Text, PartyIcon);
                 Events::BusinessDetailsActionsView_OnClose.Raise();
                 SupportingMainPopupController().SetupControllerAndSpawnView();
             }},
        parent);
}

void InteractionBusinessService::ExecuteInteraction_RemoveFromDeskEmployee(const Person& person, engine::Object* parent)
{
    BusinessSteps::Ask(
        {.Title = "Remove From Workstation",
         .Message = "Do you want to remove this employee from their workstation?",
         .icon = DeskIcon,
         .PositiveButtonClickAction =
             [person] {
                 const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
                 // A company without office items has no desk that could be held, so the clearing
                 // is passed over.
                 if (business && !business->OfficeItems().empty()) {
                     ReleaseFromDesk(*business, *person);
                     // ReleaseFromDesk clears the flag on the object that the callback holds, and
                     // only if a desk was found. This loop clears it on the staff list's entry
                     // with the same id, which need not be the same object, and does so whether or
                     // not there was a desk.
                     for (const auto& hired : business->HiredEmployees())
                         if (hired->IdentityString() == person->IdentityString() && hired->BusinessEmployeeData())
                             hired->BusinessEmployeeData()->SetIsPlaced(false);
                 }
                 QueueDeskFreed();
                 // Saved after the flags and lists have changed, so that the freed desk is part of
                 // what is written.
                 CharacterService().SaveMainCharacterDataToFile();
                 SupportingMainPopupController().SetupControllerAndSpawnView();
                 BusinessSteps::Raise({&Events::BusinessDetailsActionsView_OnClose,
                                       &Events::BusinessItemEquipmentDetailsActionsView_OnClose,
                                       &Events::PlayerState_OnChangeToFreeMove,
                                       &Events::BusinessEmployeesListView_OnClose, &Events::CloseAllOpenViews});
             }},
        parent);
}

// Takes a person off a desk by way of the company's workstation map, whereas
// ExecuteInteraction_RemoveFromDeskEmployee works on the office items and the offices' lists of
// placed people. It also sets the person inactive, which the other does not.
void InteractionBusinessService::ExecuteInteraction_PlaceAndAssignEmployee(const Person& person, engine::Object* parent)
{
    BusinessSteps::Ask(
        {.Title = "Remove From Desk",
         .Message = "Do you want to remove this employee from desk?",
         .icon = DeskIcon,
         .PositiveButtonClickAction =
             [person] {
                 if (const auto& job = person->BusinessEmployeeData()) {
                     job->SetWorkStationNumberAssigned(-1);
                     job->SetIsActive(false);
                     job->SetIsPlaced(false);
                 }
                 if (const auto business = BusinessDataService().GetCurrentAccessingBusinessData()) {
                     // A copy, because the loop removes entries from the company's own map.
                     // Walking that map while erasing from it could invalidate the position of the
                     // loop.
                     const EmployeesByWorkStation seats = business->WorkStationsInUse();
                     for (const auto& [number, seated] : seats) {
                         // A workstation may be listed with nobody seated or with no character
                         // behind the seat. Both tests have to come before the id is read through
                         // them.
                         if (!seated || !seated->Character() ||
                             !engine::Contains(seated->Character()->IdentityString(), person->IdentityString()))
                             continue;
                         // There is no break after a match, so if the person turns up at more than
                         // one workstation, all of them are cleared. The number comes from the
                         // copy and stays valid through the removals.
                         OfficeScene::StopWorkAtWorkStation(number);
                         business->RemoveFromWorkStationsEmployeePlaced(number);
                         business->RemoveFromDictionaryWorkStationsInUse(number);
                     }
                 }
                 // Stands outside the test for a company, so the person's object is removed from
                 // the scene even when none is being run.
                 OfficeScene::RemoveEmployeeObjectNamed(*person);
                 QueueDeskFreed();
                 CharacterService().SaveMainCharacterDataToFile();
                 SupportingMainPopupController().SetupControllerAndSpawnView();
             }},
        parent);
}

void InteractionBusinessService::ExecuteInteraction_GiveRaiseEmployee(const Person&, engine::Object*)
{
    BusinessSteps::Ask({.Title = "Give Raise",
                        .Message = "Do you want to give raise to this employee?",
                        .icon = FireIcon,
                        .PositiveButtonClickAction = [] {
                            // Picked once and kept, so that the result and the story show the same
                            // words.
                            const std::string text = Pick(BusinessInteractionTexts::GiveRaiseEmployeeTexts);
                            BusinessSteps::Result(RaiseIcon, Pick(BusinessInteractionTexts::GiveRaiseEmployeeTitles),
                                                  text);
                            BusinessSteps::Story(text, RaiseIcon);
                        }});
}

void InteractionBusinessService::ExecuteInteraction_FixBugsEmployee(const Person& person, engine::Object*)
{
    // The callback needs only the first name, so it captures a copy of that string and not the
    // person. The name in the result is thus the one the question was asked with.
    const std::string name = person->CharacterPersonalData()->FirstName();
    BusinessSteps::Ask({.Title = "Assign To Fix Bugs",
                        .Message = "Do you want " + name + " to hunt down the bugs in your product?",
                        .icon = FireIcon,
                        .PositiveButtonClickAction = [name] {
                            BusinessSteps::Result(FireIcon, "On The Bugs",
                                                  name + " is going through the product, bug by bug.");
                            BusinessSteps::Story("I have asked " + name + " to fix the bugs in our product.", FireIcon);
                        }});
}

void InteractionBusinessService::ExecuteInteraction_WorkOnFeatureEmployee(const Person& person, engine::Object*)
{
    // Copied for the callback, as in ExecuteInteraction_FixBugsEmployee: the question, the result
    // and the story then all use the same name.
    const std::string name = person->CharacterPersonalData()->FirstName();
    BusinessSteps::Ask({.Title = "Assign To Work On Feature",
                        .Message = "Do you want " + name + " to start on a new feature for your product?",
                        .icon = FireIcon,
                        .PositiveButtonClickAction = [name] {
                            BusinessSteps::Result(FireIcon, "New Feature Under Way",
                                                  name + " has sketched the first screens of the new feature.");
                            BusinessSteps::Story("I have put " + name + " to work on a new feature of our product.",
                                                 FireIcon);
                        }});
}

void InteractionBusinessService::ExecuteInteraction_TrainingEmployee(const Person&, engine::Object* parent)
{
    BusinessSteps::Ask({.Title = "Employee Training",
                        .Message = "Do you want to send this employee for a training course? \n \n + Efficiency",
                        .icon = TrainingIcon},
                       parent);
}

} // namespace TOVRENNA_FILES::Scripts
