#include "scripts/details_actions/details/dynamic_details_actions.h"

#include "engine/core/log.h"
#include "scripts/character/person.h"
#include "scripts/details_actions/details/dynamic_details_actions_view.h"
#include "scripts/details_actions/details/subjects/subjects.h"
#include "scripts/foundation/views/ui_view_service.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using Model = DynamicDetailsActionsModel;
using Describer = std::optional<DetailsSheet> (*)(const Model&);

Describer DescriberOf(DetailsViewType type)
{
    using enum DetailsViewType;
    switch (type) {
    case AssetsCar: return DescribeCar;
    case AssetsBoat: return DescribeBoat;
    case AssetsAircraft: return DescribeAircraft;
    case AssetsHouse: return DescribeHouse;
    case AssetsItem: return DescribeItem;
    case EducationSchool: return DescribeSchool;
    case EducationCollege: return DescribeCollege;
    case PartTimeJob: return DescribePartTimeJob;
    case FullTimeJob: return DescribeFullTimeJob;
    case Business: return DescribeBusiness;
    case Prison: return DescribePrison;
    // A person's and a pet's screens fill themselves, from the person or pet that they are given.
    case NPC:
        return [](const Model& model) { return model.CharacterInUse ? std::optional(DetailsSheet{}) : std::nullopt; };
    case PetNPC:
        return
            [](const Model& model) { return model.PetCharacterInUse ? std::optional(DetailsSheet{}) : std::nullopt; };
    case SocialMedia: return DescribeSocialMedia;
    case WarlordBase: return DescribeWarlordBase;
    case WarlordMarket: return DescribeWarlordMarket;
    case WarlordMarketBuildFacility: return DescribeWarlordMarketBuildFacility;
    case WarlordClients: return DescribeWarlordClient;
    case WarlordContracts: return DescribeWarlordContract;
    case WarlordRivals: return DescribeWarlordRival;
    case WarlordFacilities: return DescribeWarlordFacility;
    case WarlordEquipment: return DescribeWarlordEquipment;
    }
    return nullptr;
}

} // namespace

DynamicDetailsActionsController::DynamicDetailsActionsController(DetailsViewType type, std::string occupationTitle,
                                                                 int assetIndex, std::string uid)
    : Model{.DetailsActionsViewType = type,
            .OccupationTitle = std::move(occupationTitle),
            .AssetIndex = assetIndex,
            .UIDInUse = std::move(uid)}
{}

DynamicDetailsActionsController::DynamicDetailsActionsController(Ref<TovrennaCharacter> person)
    : Model{.DetailsActionsViewType = DetailsViewType::NPC, .CharacterInUse = std::move(person)}
{}

DynamicDetailsActionsController::DynamicDetailsActionsController(Ref<PetCharacter> pet)
    : Model{.DetailsActionsViewType = DetailsViewType::PetNPC, .PetCharacterInUse = std::move(pet)}
{}

void DynamicDetailsActionsController::SetupControllerAndSpawnView() const
{
    const Describer describe = DescriberOf(Model.DetailsActionsViewType);
    if (!describe)
        return engine::ReportFault(engine::Fault::Error, "a details screen of no known kind");
    // A describer that gives no sheet opens no screen: a person or pet not given, a social-media account not found, an
    // asset reopened by its place where none is left. Every other screen opens, and fills itself through its steps.
    if (std::optional<DetailsSheet> sheet = describe(Model))
        UIViewService::SpawnUIView<DynamicDetailsActionsView>(Model.ViewPrefabPath, true, *this, std::move(*sheet));
}

} // namespace TOVRENNA_FILES::Scripts
