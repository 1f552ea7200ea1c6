/*
 * Lets the player pick a living relation and hand over one asset: a house, car, boat or aircraft.
 * A row of the dispatcher's table opens the popup through Open, whose controller holds the asset
 * together with its kind. The view lists people as text entries with an identity hidden behind a
 * marker, remembers the ticked entry, and on confirmation finds the person again by that identity.
 * The model then sends the gift to the interaction for its kind, and the view closes when
 * AssetChangeOwnershipPopup_OnClose is raised.
 */
#include "scripts/details_actions/change_ownership/asset_change_ownership_popup.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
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

// Written by EntryText and searched for by ShownPart and IdentityPart, which split at its first
// occurrence. All three use this constant, so that writing and splitting stay in step.
constexpr std::string_view IdentityMarker = "IDENTITY:";

// "Ann Lee (Aunt)IDENTITY:" and the person's identity: the row shows the part before the marker, the part after it
// names the person.
std::string EntryText(const Person& person)
{
    return fmt::format("{} {} ({}){}{}", person->FirstName(), person->LastName(),
                       TovrennaUtilities::Instance.GetShowCorrectRelationshipTypeString(person->RelationType()),
                       IdentityMarker, person->IdentityString());
}

// For "Ann Lee (Aunt)IDENTITY:42" the marker is found at 14, so the first 14 characters, "Ann Lee
// (Aunt)", are returned. An entry without the marker gives an empty text.
std::string ShownPart(const std::string& entry)
{
    const size_t marker = entry.find(IdentityMarker);
    return marker == std::string::npos ? std::string() : entry.substr(0, marker);
}

// In the same example the marker is 9 characters long, so the identity starts at 14 + 9 = 23 and
// is "42". The result is empty both without a marker and with nothing after it.
std::string IdentityPart(const std::string& entry)
{
    const size_t marker = entry.find(IdentityMarker);
    return marker == std::string::npos ? std::string() : entry.substr(marker + IdentityMarker.size());
}

// Keeps the choice as the text of an entry and not as a row number or a person. Drawing the ticks
// and finding the new owner both start from that text.
class AssetChangeOwnershipPopupView : public BasePopupView {
public:
    explicit AssetChangeOwnershipPopupView(AssetChangeOwnershipPopupController controller)
        : controller(std::move(controller))
    {}
    // The slot is let go with the popup, so that it holds no asset of a life that has ended.
    ~AssetChangeOwnershipPopupView() override { _viewController.reset(); }

    // The controller of the popup being opened. The popup is made with that controller and keeps its own copy.
    static void SetViewController(const AssetChangeOwnershipPopupController& viewController)
    {
        _viewController = viewController;
    }

private:
    // The close of a finished gift is heard while the popup is enabled.
    void OnEnable() override
    {
        // The popup does not close itself when the button is pressed: the gift may still have a
        // question to ask, and this event reports that it is done.
        TovrennaEventsDispatcher::AssetChangeOwnershipPopup_OnClose.Subscribe(WhileEnabled(),
                                                                              [this] { CloseAndDestroy(); });
    }

    void Awake() override
    {
        BaseInitialize(0.1f);
        // The engine layer: the kit's list scrolls itself, so the scroll view's holder and its panel are the template's
        // one list.
        titleTxt = Root();
        mainBtn = Find("Confirm");
        // Both fields name the same widget, so a change made through one shows in the other.
        scrollViewPanel = scrollViewHolder = Find("People");
        titleTxt.Set("title", controller.Model.Title());
        Find("Close").OnTap([this] { CloseBtnClicked(); });
        mainBtn.OnTap([this] { ChangeOwnershipBtnClicked(); });

        // Empty references and people who are not alive and active are passed over. The two lists
        // are filled together, so the same index means the same person in both. They are filled
        // once, as the popup is made.
        for (const Person& person : CharacterService::GET_MainCharacterData()->RelationshipsList())
            if (person && person->IsAliveAndActive()) {
                _charactersDataTexts.push_back(EntryText(person));
                _charactersUsed.push_back(person);
            }
        SetScrollView(_charactersDataTexts);
    }

    // The tick of a cell is its row's selection, which the engine's widget kit draws in place of a tick image per cell.
    void SetScrollView(const std::vector<std::string>& texts)
    {
        // With nobody to choose from, the list is left unbound and no entry can be ticked.
        if (texts.empty())
            return;
        // The binder holds its own copy of the texts because it runs again on RefreshRows, after
        // this call has returned.
        scrollViewPanel.SetRows(engine::Count(texts), [this, texts](Widget row, int index) {
            row.SetText(ShownPart(texts.at(index)));
            // The whole entry is compared, identity included, so two people both shown as "Ann Lee
            // (Aunt)" are ticked separately when their identities differ. The check for an empty
            // text keeps every row unticked until the first tap.
            row.SetSelected(!_scrollViewText.empty() && texts.at(index) == _scrollViewText).OnTap([this, index, texts] {
                CellClicked(index, texts);
            });
        });
    }

    // Only one person is ticked at a time.
    void CellClicked(int index, const std::vector<std::string>& texts)
    {
        if (index < 0 || index >= engine::Count(texts))
            return;
        // The choice has to be stored before the refresh, since the rows compare themselves with
        // it as they are bound again. That also takes the tick off the previous row.
        _scrollViewText = texts.at(index);
        scrollViewPanel.RefreshRows();
    }

    void ChangeOwnershipBtnClicked() const
    {
        VibrationService::Instance().VibrateHaptic();
        // Without a choice the player gets a hint and the popup stays open for another try.
        if (_scrollViewText.empty())
            return SupportPopup().LoadAndShowSupportPopupInfo("Choose New Owner", "Choose who will own this asset.");
        // A person without an identity is handed nothing, an obvious fault mended: an empty identity is held by every
        // identity, and the asset would be offered to each of the listed people in turn.
        const std::string identity = IdentityPart(_scrollViewText);
        if (identity.empty())
            return;
        for (const Person& person : _charactersUsed)
            if (engine::Contains(person->IdentityString(), identity)) {
                engine::Log(ShownPart(EntryText(person)));
                // The popup's own object goes along as the view beside which a further question
                // can be asked.
                controller.Model.ChangeOwnership(person, &Owner());
            }
    }

    void CloseBtnClicked() { CloseAndDestroy(); }
    void CloseAndDestroy() { Owner().Destroy(); }

    static inline std::optional<AssetChangeOwnershipPopupController> _viewController;

    AssetChangeOwnershipPopupController controller;
    // The title is the popup's own heading.
    Widget titleTxt;
    Widget mainBtn;
    Widget scrollViewHolder;
    Widget scrollViewPanel;
    // The full entry of the ticked person, with marker and identity; empty until a row is tapped.
    std::string _scrollViewText;
    std::vector<std::string> _charactersDataTexts;
    CharacterList _charactersUsed;
};

// The template argument is a pointer to a member of the request, and the type of that member picks
// the matching controller constructor. With the car member, the constructor for a VehicleCar runs
// and sets the kind to Vehicle.
template <auto asset>
void Open(const InteractionRequest& request)
{
    AssetChangeOwnershipPopupController(request.*asset).SetupControllerAndSpawnView();
}

// One interaction type serves all four menus; the menu it is listed under decides which asset of
// the request is read. A new kind of asset needs a row here, a constructor, and a case in both
// Title and ChangeOwnership.
constexpr InteractionType Gift = InteractionType::HouseAsset_ChangeOwnershipProperty;
const InteractionRows carRows(InteractionMenu::Car, {{Gift, Open<&InteractionRequest::car>}});
const InteractionRows boatRows(InteractionMenu::Boat, {{Gift, Open<&InteractionRequest::boat>}});
const InteractionRows aircraftRows(InteractionMenu::Aircraft, {{Gift, Open<&InteractionRequest::aircraft>}});
const InteractionRows houseRows(InteractionMenu::House, {{Gift, Open<&InteractionRequest::house>}});

} // namespace

// Only the asset that matches OwnershipType is looked at. With the kind set to Boat and just a car
// given, the title is empty.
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
    // Reached only by a value outside the enumeration, as each named kind returns above.
    return {};
}

// The kind alone selects the branch, and each branch checks its own asset first. Houses and cars
// go through a service that takes the asset as an argument, while boats and aircraft get an
// interaction object made around the asset.
void AssetChangeOwnershipPopupModel::ChangeOwnership(const Person& owner, engine::Object* view) const
{
    switch (OwnershipType) {
    case AssetOwnershipType::Property:
        if (HouseAssetData)
            InteractionHouseAssetService().ExecuteInteraction_HouseAsset_ChangeOwnershipProperty(HouseAssetData, owner,
                                                                                                 view);
        return;
    case AssetOwnershipType::Vehicle:
        if (VehicleCarAssetData)
            InteractionCarService().ExecuteInteraction_CarAsset_ChangeOwnershipCar(VehicleCarAssetData, owner, view);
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

// The model is filled by position, so the arguments must keep the order of its fields: kind,
// house, car, boat, aircraft.
AssetChangeOwnershipPopupController::AssetChangeOwnershipPopupController(AssetOwnershipType ownershipType,
                                                                         Ref<HouseData> house, Ref<VehicleCar> car,
                                                                         Ref<Boat> boat, Ref<Aircraft> aircraft)
    : Model{ownershipType, std::move(house), std::move(car), std::move(boat), std::move(aircraft)}
{}

// This constructor and the three after it set the kind and its asset together and leave the other
// assets null, so the two cannot disagree.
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
    // The view is also constructed from the controller passed to the spawn below, and keeps that
    // copy for as long as it is open.
    AssetChangeOwnershipPopupView::SetViewController(*this);
    UIViewService::SpawnUIView<AssetChangeOwnershipPopupView>(Model.ViewPrefabPath, true, *this);
}

} // namespace TOVRENNA_FILES::Scripts
