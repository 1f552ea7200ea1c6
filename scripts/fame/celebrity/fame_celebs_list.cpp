#include "scripts/fame/celebrity/fame_celebs_list.h"

#include "engine/core/log.h"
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
    ShowRows(RowsOfPeople(people));
    for (const PersonnelType section : engine::EnumValues<PersonnelType>())
        for (const Ref<PMCPersonnel>& member : people)
            if (member->RoleType() == section) {
                engine::Log("===relationSection: " + std::string(engine::NameOf(section)));
                engine::Log("===chara.RoleType: " + std::string(engine::NameOf(member->RoleType())));
                engine::Log(std::string("===chara.IsAvailable: ") + (member->IsAvailable() ? "True" : "False"));
            }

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
    RecordForReturn({});
}

} // namespace TOVRENNA_FILES::Scripts
