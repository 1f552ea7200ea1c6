// The crimes and the prison's actions, as the dispatcher runs them. Only those that a menu lists can be tapped.
#include "scripts/city/crime_scenes/bank/bank_heist.h"
#include "scripts/city/crime_scenes/shop/shoplift.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/outlaw/interaction_illegal_work_service.h"
#include "scripts/outlaw/interaction_prison_service.h"
#include "scripts/outlaw/popups/crime_target_popups.h"
#include "scripts/relationships/relationships_view.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum InteractionType;
using Prison = InteractionPrisonService;

// The controller is a temporary made anew at each tap and gone once the popup is spawned, so this
// suits a controller that can be built without arguments and whose popup does not need it
// afterwards.
template <class Controller>
InteractionRow Opens(InteractionType type)
{
    // Nothing is captured: the controller's type is fixed by the template argument, so each crime
    // gets a lambda of its own.
    return {type, [](const InteractionRequest&) { Controller().SetupControllerAndSpawnView(); }};
}

// Takes a free or static function, which needs no object to run on; the overload below takes
// members of a service.
InteractionRow Runs(InteractionType type, void (*run)())
{
    // The pointer is captured by value because the lambda runs at a later tap, long after this
    // parameter is gone.
    return {type, [run](const InteractionRequest&) { run(); }};
}

// The service of the act is made for the tap that runs it.
template <class Service>
InteractionRow Runs(InteractionType type, void (Service::*run)())
{
    // The brackets around the member access are needed, as a call binds tighter than ".*". The
    // service lives until the call returns, so it can carry nothing in its own fields from one tap
    // to the next.
    return {type, [run](const InteractionRequest&) { (Service().*run)(); }};
}

// Makes a row that leads to a list of people instead of acting, and so is marked as a Passage; the
// other makers leave the kind at its default.
InteractionRow Lists(InteractionType type, RelationshipsViewType people)
{
    return {type,
            [people](const InteractionRequest&) { RelationshipsController(people).SetupControllerAndSpawnView(); },
            InteractionRow::Kind::Passage};
}

// Built at static initialisation, when other files' globals may not exist yet. The makers only
// store lambdas, so no popup or service is touched before a tap; keep it so when adding a row.
const InteractionRows outlaw(InteractionMenu::Outlaw,
                             {
                                 Opens<PickpocketPopupController>(Outlaw_Pickpocket),
                                 Opens<ScamPopupController>(Outlaw_Scam),
                                 Opens<MurderChooseTargetPopupController>(Outlaw_Murder),
                                 Opens<HackingChooseTargetPopupController>(Outlaw_Hacking),
                                 Opens<RobberyChooseTargetPopupController>(Outlaw_Robbery),
                                 Opens<IllegalFightsPopupController>(Outlaw_Fight),
                                 Opens<KidnapChooseTargetPopupController>(Outlaw_Kidnap),
                                 Opens<DrugDealChooseTargetPopupController>(Outlaw_DrugDeal),
                                 Opens<HitmanPopupController>(Outlaw_Hitman),
                                 Opens<StealCarChooseTargetPopupController>(Outlaw_StealCar),
                                 Runs(Outlaw_GangHeists, UIViewService::InstantiatePopup_GangHeists),
                                 Opens<ShopliftPopupController>(Outlaw_Shoplift),
                                 Opens<BankRobberyPopupController>(Outlaw_BankRobbery),
                                 Runs(Outlaw_Burglary, UIViewService::InstantiatePopup_Burglary),
                             });

// The ampersand and the class name make a pointer to a member, which selects the Runs that builds
// the service for the tap.
const InteractionRows
    illegalWork(InteractionMenu::IllegalWork,
                {Runs(IllegalWork_CarTheft, &InteractionIllegalWorkService::ExecuteInteraction_CarTheft)});

// Each act here runs on a prison service of its own; the last two rows open lists of people
// instead.
const InteractionRows prison(InteractionMenu::Prison,
                             {
                                 Runs(Prison_Escape, &Prison::ExecuteInteractionPrison_EscapePrison),
                                 Runs(Prison_WorkOut, &Prison::ExecuteInteractionPrison_WorkOut),
                                 Runs(Prison_PassTime, &Prison::ExecuteInteractionPrison_PassTime),
                                 Runs(Prison_ReadBook, &Prison::ExecuteInteractionPrison_ReadBook),
                                 Runs(Prison_AppealSentence, &Prison::ExecuteInteractionPrison_AppealSentence),
                                 Runs(Prison_GangsWork, &Prison::ExecuteInteractionPrison_GangsWork),
                                 Runs(Prison_Riot, &Prison::ExecuteInteractionPrison_Riot),
                                 Runs(Prison_PhoneHome, &Prison::ExecuteInteractionPrison_PhoneHome),
                                 Runs(Prison_WalkRoundTheYard, &Prison::ExecuteInteractionPrison_WalkRoundTheYard),
                                 Lists(Prison_Cellmates, RelationshipsViewType::Cellmates),
                                 Lists(Prison_Guards, RelationshipsViewType::PrisonGuards),
                             });

} // namespace
} // namespace TOVRENNA_FILES::Scripts
