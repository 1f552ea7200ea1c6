/*
 * Walks the player through the first steps of a new company as a chain of timed screens and
 * popups. A step opens a view after a short delay and then a popup over it, and closing the popup
 * runs the next step. The chain pauses where the player has to act, at the facility market and at
 * the recruitment popup, and is picked up from outside by ShowHirePersonnelPopup and
 * OpenOccupationDetailsView. It ends in OpenContractsView, which starts a mission and sets the
 * finished flag that IsTutorialFinished reads.
 */
#include "scripts/warlord/company/warlord_system.h"

#include "engine/scene/world.h"
#include "engine/storage/save_store.h"
#include "scripts/details_actions/details/dynamic_details_actions.h"
#include "scripts/details_actions/tabs/assets_or_occupation.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/popups/supporting_main_popup.h"
#include "scripts/warlord/company/choose_hiring_character_popup.h"
#include "scripts/warlord/contracts/unique_profession_warlord_processor_manager.h"
#include "scripts/warlord/screens/warlord_equipment_lists.h"
#include "scripts/warlord/screens/warlord_missions_and_contracts_list.h"
#include "scripts/warlord/screens/warlord_personnel_list.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

// With no main screen there is no clock to wait on, so the action runs at once. Two calls in a row
// then run in the order they are written, which is why the callers put the shorter delay first.
void After(float seconds, Action action)
{
    if (const auto screen = MainScreenView::Instance())
        screen->After(seconds, std::move(action));
    else
        action();
}

// The next step is tied to the popup before it is queued, so the popup cannot come up without its
// follow-up. The controller is started last because it has to find the popup already in the queue.
void Inform(const char* icon, const char* title, const char* text, Action next)
{
    auto popup = SupportPopup::Create(PopupType::InfoPopup, icon, title, text);
    popup->SetExecutableActionConsequence(std::move(next));
    QueuesDispatcher::EnqueueSupportPopupQueue(popup);
    SupportingMainPopupController().SetupControllerAndSpawnView();
}

constexpr const char* BaseIcon = "Icons/Interactions/icon_interaction_warlord_base";

} // namespace

bool WarlordSystem::IsTutorialFinished()
{
    return Globals().HAS_FINISHED_WARLORD_TUTORIAL;
}

// The details view comes up at 0.3 s and the popup at 0.7 s, so the popup lands on top of the view
// it talks about.
void WarlordSystem::ShowBuildBasePopup()
{
    After(0.3f, [] { WarlordSystem().ShowOccupationDetailsView(); });
    After(0.7f, [] { WarlordSystem().ShowNewBasePopup(); });
}

void WarlordSystem::ShowOccupationDetailsView()
{
    AssetsOrOccupationController(AssetsOrOccupationViewType::OccupationView).SetupControllerAndSpawnView();
    DynamicDetailsActionsController(DetailsViewType::WarlordBase, "Base HQ").SetupControllerAndSpawnView();
}

void WarlordSystem::ShowNewBasePopup()
{
    Inform(BaseIcon, "New Base",
           "Your base is ready for growth. Start by building your Command Center — the heart of your operations where "
           "key decisions are made. Build it now to begin your rise to power.",
           [] { WarlordSystem().OpenBaseFacilityBuildView(); });
}

// The market must be opened first: the second step looks for an open facility market and gives up
// without one.
void WarlordSystem::OpenBaseFacilityBuildView()
{
    After(0.3f, [] { WarlordSystem().ShowBuildFacilityView(); });
    After(0.7f, [] { WarlordSystem().ShowBuildFacilityDetailsView(); });
}

void WarlordSystem::ShowBuildFacilityView()
{
    WarlordMarketListController(WarlordMarketListModel::MarketViewType::Facility).SetupControllerAndSpawnView();
}

// The first facility of the open facility market, whose rows are the base's offers in order.
void WarlordSystem::ShowBuildFacilityDetailsView()
{
    // The player can close or change the market in the time between the two steps, so its presence
    // is checked again here instead of assumed.
    const auto markets = engine::World::FindAll<WarlordMarketListView>();
    const bool isOpen = std::ranges::any_of(markets, [](const auto* market) { return market->ShowsFacilities(); });
    const auto company = PlayersCompany();
    // The tests run left to right, so the company is known to exist before its base is read, and
    // the offers are known not to be empty before front() is taken below.
    if (!isOpen || !company || company->Base()->FacilitiesToBuild().empty())
        return;
    DynamicDetailsActionsController(DetailsViewType::WarlordMarketBuildFacility, {}, 0,
                                    company->Base()->FacilitiesToBuild().front()->UID())
        .SetupControllerAndSpawnView();
}

void WarlordSystem::ShowHirePersonnelPopup()
{
    Inform(BaseIcon, "Well Done", "Your new HQ is ready. \n\nNow let's hire some personnel.",
           [] { WarlordSystem().OpenPersonnelView(); });
}

void WarlordSystem::OpenPersonnelView()
{
    After(0.3f, [] { WarlordSystem().ShowPersonnelView(); });
    After(0.7f, [] { WarlordSystem().ShowRecruitmentPopup(); });
}

void WarlordSystem::ShowPersonnelView()
{
    WarlordPersonnelListController().SetupControllerAndSpawnView();
}

void WarlordSystem::ShowRecruitmentPopup()
{
    ChooseHiringCharacterPopupController("Soldier").SetupControllerAndSpawnView();
}

// The second way into the chain: it brings the occupation view back, then leads on to the contract
// popup.
void WarlordSystem::OpenOccupationDetailsView()
{
    After(0.1f, [] { WarlordSystem().ShowOccupationView(); });
    After(0.7f, [] { WarlordSystem().ShowFindContractPopup(); });
}

void WarlordSystem::ShowFindContractPopup()
{
    Inform("Icons/Interactions/icon_interaction_warlord_missions_and_contracts", "Contract",
           "Let's search for your first contract.", [] { WarlordSystem().OpenContractsView(); });
}

void WarlordSystem::OpenContractsView()
{
    // With no company or no active mission on offer the step ends before the flag is set, so the
    // tutorial stays unfinished.
    const auto company = PlayersCompany();
    if (!company || company->ActiveMissionsAvailable().empty())
        return;
    const Ref<PMCMissionOrContract>& first = company->ActiveMissionsAvailable().front();
    if (auto* processor = UniqueProfessionWarlordProcessorManager::Instance())
        processor->InitiateContract(first->UID());
    // The global flag answers IsTutorialFinished for the rest of this run, and the saved key
    // carries the same answer over to later runs; the two have to be set together.
    Globals().HAS_FINISHED_WARLORD_TUTORIAL = true;
    engine::SaveStore::Save(SharedConstants::SavedKeyString::HasFinishedWarlordTutorial, true);
    AnalyticsWrapperService::LogAnalyticsEvent("warlord_tutorial_finish");
}

void WarlordSystem::ShowContractsView()
{
    WarlordMissionsAndContractsListController().SetupControllerAndSpawnView();
}

} // namespace TOVRENNA_FILES::Scripts
