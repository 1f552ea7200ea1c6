#include "scripts/fame/celebrity/fame_celebs_list.h"

#include "scripts/interactions/interactions_service.h"
#include "scripts/interactions/menus/interactions_structure_data_service.h"
#include "scripts/popups/model/popups.h"
#include "scripts/warlord/interactions/warlord_steps.h"
#include "scripts/warlord/screens/warlord_personnel_list.h"

namespace TOVRENNA_FILES::Scripts {

void FameCelebsListController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<FameCelebsListView>(Model.ViewPrefabPath, true);
}

void FameCelebsListView::Awake()
{
    WarlordListView::Awake();
    const auto company = Company();
    static const std::vector<Ref<PMCPersonnel>> nobody;
    const std::vector<Ref<PMCPersonnel>>& people = company ? company->Personnel() : nobody;
    // Here only a member at hand shows their health: one who is away shows the mark alone. A company without members
    // lists nothing at all, and so writes none of the sections' lines to the log.
    std::vector<WarlordRow> rows = people.empty() ? std::vector<WarlordRow>() : RowsOfPeople(people, Roster::Personnel);
    for (WarlordRow& row : rows)
        if (row.muted)
            row.ring.reset();
    ShowRows(std::move(rows));

    // A group treatment needs its facility working; with nobody to treat, every action after recruiting is grey.
    constexpr FacilityType needs[] = {FacilityType::Infirmary, FacilityType::RecreationCenter,
                                      FacilityType::TrainingGrounds};
    ShowActions({.entries = InteractionsStructureDataService::GetInteractions_Warlord_Personnel(),
                 .hasItems = !people.empty(),
                 .emptyTitle = "No Personnel",
                 .emptyText = "You have no personnel.",
                 .isGrey =
                     [company, empty = people.empty(), needs](int index) {
                         if (index == 0)
                             return false;
                         return empty || !company ||
                                (index <= 3 && !WarlordSteps::FacilityIsOperational(company->Base(), needs[index - 1]));
                     },
                 .dispatch =
                     [hasCompany = bool(company)](InteractionType type) {
                         if (!hasCompany)
                             return SupportPopup::LoadAndShowSupportPopupInfo("No Personnel", "You have no personnel.");
                         InteractionsService::ExecuteInteractionActivity_Warlord_Personnel(type);
                     }});
    RecordForReturn();
}

} // namespace TOVRENNA_FILES::Scripts
