#include "scripts/details_actions/change_ownership/asset_change_ownership_popup.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/view/base_popup_view.h"
#include "scripts/property/house/interaction_house_asset_service.h"
#include "scripts/property/vehicles/vehicle_interactions.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using Person = Ref<TovrennaCharacter>;

class AssetChangeOwnershipPopupView : public BasePopupView {
public:
    explicit AssetChangeOwnershipPopupView(AssetChangeOwnershipPopupModel model) : model(std::move(model)) {}

private:
    void Awake() override
    {
        BaseInitialize();
        TovrennaEventsDispatcher::AssetChangeOwnershipPopup_OnClose.Subscribe(WhileEnabled(),
                                                                              [this] { Owner().Destroy(); });
        candidates = engine::Where(CharacterService::GET_MainCharacterData()->RelationshipsList(),
                                   [](const Person& person) { return person->IsAliveAndActive(); });

        Root().Set("title", model.Title());
        Find("Close").OnTap([this] { Owner().Destroy(); });
        Find("Confirm").OnTap([this] { ChangeOwnershipBtnClicked(); });
        Find("People").SetRows(engine::Count(candidates),
                               [this](Widget row, int index) { SetupCell(row, candidates.at(index)); });
    }

    static std::string EntryText(const Person& person)
    {
        return fmt::format("{} {} ({})", person->FirstName(), person->LastName(),
                           TovrennaUtilities::GetShowCorrectRelationshipTypeString(person->RelationType()));
    }

    void SetupCell(Widget row, const Person& person)
    {
        row.SetText(EntryText(person));
        // The row holds the person's record itself, so the one tapped is the one chosen, whatever their name reads.
        row.SetSelected(person == chosen).OnTap([this, person] {
            chosen = person;
            Find("People").RefreshRows();
        });
    }

    void ChangeOwnershipBtnClicked() const
    {
        VibrationService::VibrateHaptic();
        if (chosen) {
            engine::Log(EntryText(chosen));
            model.ChangeOwnership(chosen, &Owner());
        } else
            SupportPopup::LoadAndShowSupportPopupInfo("Choose New Owner", "Choose who will own this asset.");
    }

    AssetChangeOwnershipPopupModel model;
    CharacterList candidates;
    Person chosen;
};

template <auto asset>
void Open(const InteractionRequest& request)
{
    AssetChangeOwnershipPopupController(request.*asset).SetupControllerAndSpawnView();
}

constexpr InteractionType Gift = InteractionType::HouseAsset_ChangeOwnershipProperty;
const InteractionRows carRows(InteractionMenu::Car, {{Gift, Open<&InteractionRequest::car>}});
const InteractionRows boatRows(InteractionMenu::Boat, {{Gift, Open<&InteractionRequest::boat>}});
const InteractionRows aircraftRows(InteractionMenu::Aircraft, {{Gift, Open<&InteractionRequest::aircraft>}});
const InteractionRows houseRows(InteractionMenu::House, {{Gift, Open<&InteractionRequest::house>}});

} // namespace

std::string AssetChangeOwnershipPopupModel::Title() const
{
    switch (OwnershipType) {
    case AssetOwnershipType::Property:
        return HouseAssetData ? fmt::format("{}, house # {}", HouseAssetData->Title(), HouseAssetData->HouseNumber())
                              : std::string();
    case AssetOwnershipType::Vehicle: return VehicleCarAssetData ? VehicleCarAssetData->Title() : std::string();
    case AssetOwnershipType::Boat: return BoatAssetData ? BoatAssetData->Title() : std::string();
    case AssetOwnershipType::Aircraft: return AircraftAssetData ? AircraftAssetData->Title() : std::string();
    }
    return {};
}

void AssetChangeOwnershipPopupModel::ChangeOwnership(const Person& owner, engine::Object* view) const
{
    switch (OwnershipType) {
    case AssetOwnershipType::Property:
        if (HouseAssetData)
            InteractionHouseAssetService::ExecuteInteraction_HouseAsset_ChangeOwnershipProperty(HouseAssetData, owner,
                                                                                                view);
        return;
    case AssetOwnershipType::Vehicle:
        if (VehicleCarAssetData)
            InteractionCarService::ExecuteInteraction_CarAsset_ChangeOwnershipCar(VehicleCarAssetData, owner, view);
        return;
    case AssetOwnershipType::Boat:
        if (BoatAssetData) {
            New<InteractionBoatChangeOwnership>(BoatAssetData)->ExecuteInteractionWith(owner, view);
            engine::Log("Change ownership of boat");
        }
        return;
    case AssetOwnershipType::Aircraft:
        if (AircraftAssetData) {
            New<InteractionAircraftChangeOwnership>(AircraftAssetData)->ExecuteInteractionWith(owner, view);
            engine::Log("Change ownership of aircraft");
        }
        return;
    }
}

AssetChangeOwnershipPopupController::AssetChangeOwnershipPopupController(AssetOwnershipType ownershipType,
                                                                         Ref<HouseData> house, Ref<VehicleCar> car,
                                                                         Ref<Boat> boat, Ref<Aircraft> aircraft)
    : Model{ownershipType, std::move(house), std::move(car), std::move(boat), std::move(aircraft)}
{}

AssetChangeOwnershipPopupController::AssetChangeOwnershipPopupController(const Ref<VehicleCar>& car)
    : AssetChangeOwnershipPopupController(AssetOwnershipType::Vehicle, nullptr, car, nullptr, nullptr)
{}

AssetChangeOwnershipPopupController::AssetChangeOwnershipPopupController(const Ref<Boat>& boat)
    : AssetChangeOwnershipPopupController(AssetOwnershipType::Boat, nullptr, nullptr, boat, nullptr)
{}

AssetChangeOwnershipPopupController::AssetChangeOwnershipPopupController(const Ref<Aircraft>& aircraft)
    : AssetChangeOwnershipPopupController(AssetOwnershipType::Aircraft, nullptr, nullptr, nullptr, aircraft)
{}

AssetChangeOwnershipPopupController::AssetChangeOwnershipPopupController(const Ref<HouseData>& house)
    : AssetChangeOwnershipPopupController(AssetOwnershipType::Property, house, nullptr, nullptr, nullptr)
{}

void AssetChangeOwnershipPopupController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<AssetChangeOwnershipPopupView>(Model.ViewPrefabPath, true, Model);
}

} // namespace TOVRENNA_FILES::Scripts
