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

DynamicDetailsActionsModel::DynamicDetailsActionsModel(DetailsViewType type, std::string occupationTitle,
                                                       int assetIndex, std::string uid)
    : DetailsActionsViewType(type), OccupationTitle(std::move(occupationTitle)), AssetIndex(assetIndex),
      UIDInUse(std::move(uid))
{}

DynamicDetailsActionsModel::DynamicDetailsActionsModel(DetailsViewType type, Ref<TovrennaCharacter> person)
    : DetailsActionsViewType(type), CharacterInUse(std::move(person)), IsCharacterView(true)
{}

DynamicDetailsActionsModel::DynamicDetailsActionsModel(DetailsViewType type, Ref<PetCharacter> pet)
    : DetailsActionsViewType(type), PetCharacterInUse(std::move(pet)), IsCharacterView(false)
{}

DynamicDetailsActionsController::DynamicDetailsActionsController(DetailsViewType type, std::string occupationTitle,
                                                                 int assetIndex, std::string uid)
    : Model(type, std::move(occupationTitle), assetIndex, std::move(uid))
{}

DynamicDetailsActionsController::DynamicDetailsActionsController(DetailsViewType type, Ref<TovrennaCharacter> person)
    : Model(type, std::move(person))
{}

DynamicDetailsActionsController::DynamicDetailsActionsController(DetailsViewType type, Ref<PetCharacter> pet)
    : Model(type, std::move(pet))
{}

// A describer that gives no sheet opens no screen, each an obvious fault mended: a person or pet not given would be
// read through an empty reference, a social-media account not found or an asset reopened by its place where none is
// left would offer actions on nothing (see their sites). Every other screen opens, and fills itself through its steps.
// A kind outside the enumeration is no screen at all and is only logged.
void DynamicDetailsActionsController::SetupControllerAndSpawnView() const
{
    const Describer describe = DescriberOf(Model.DetailsActionsViewType);
    if (!describe)
        return engine::Log("a details screen of no known kind");
    if (!describe(Model))
        return;
    DynamicDetailsActionsView::SetViewController(*this);
    UIViewService::SpawnUIView<DynamicDetailsActionsView>(Model.ViewPrefabPath, true);
}

} // namespace TOVRENNA_FILES::Scripts
