#include "scripts/property/vehicles/vehicle_interactions.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/city_scene_manager.h"
#include "scripts/foundation/scenes/scene_helper_service.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/life/lines_of_life.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/content/interaction_data_texts.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/outlaw/prison_logic_service.h"
#include "scripts/popups/model/popups.h"
#include "scripts/property/asset_steps.h"

#include <algorithm>
#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum InteractionType;
using Steps = AssetSteps;
using Request = InteractionRequest;

constexpr auto Success = InteractionOutcomeType::Success;
constexpr const char* CarIcon = "Icons/QuestionIcons/022-car";
constexpr const char* MechanicIcon = "Icons/JobIcons/job_96_carmech";

// Where the three kinds differ. Both ends of a span can be drawn. The kind's noun goes into every line the three
// share, so "Sell Your Car", "Repair Aircraft", "Do you want to sell your boat for", "This aircraft is located at
// another city: (", "Boat's location:" in the log and, in both voices, "You have repaired your car for" and "I have
// sold my aircraft (" are each one line below. A car "doesn't need to be fixed" as a vehicle, and its repair promises
// "(+ Car Conditions)".
template <class Vehicle>
struct Kind;

template <>
struct Kind<VehicleCar> {
    static constexpr const char *Noun = "car", *Subject = "vehicle", *Benefit = "Car Conditions";
    static constexpr const char *RepairIcon = MechanicIcon, *SoldIcon = CarIcon;
    static constexpr std::pair Fee{500, 2'499}, Gratitude{25, 49};
    static constexpr auto With = InteractWithType::Car;
    // A car is repaired as the player's list holds it; a boat or an aircraft as its action was given it.
    static constexpr bool RepairsListedOne = true;
    static constexpr InteractionType Repair = VehicleAsset_RepairCar, Sale = VehicleAsset_SellCar;
    static auto& In(const PropertyData& holdings) { return holdings.CarsDataList(); }
};

struct CraftKind {
    static constexpr const char* Benefit = "Condition";
    static constexpr const char* RepairIcon = "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_repair";
    static constexpr const char* SoldIcon = Steps::MoneyIcon;
    static constexpr std::pair Fee{10'000, 24'999}, Gratitude{55, 69};
    static constexpr bool RepairsListedOne = false;
};

template <>
struct Kind<Boat> : CraftKind {
    static constexpr const char *Noun = "boat", *Subject = Noun, *Class = "InteractionBoat", *Field = "_boatInUse: ";
    static constexpr auto With = InteractWithType::Boat;
    static constexpr InteractionType Repair = BoatAsset_Repair, Sale = BoatAsset_Sell;
    static auto& In(const PropertyData& holdings) { return holdings.BoatsDataList(); }
};

template <>
struct Kind<Aircraft> : CraftKind {
    static constexpr const char *Noun = "aircraft", *Subject = Noun, *Class = "InteractionAircraft",
                                *Field = "_aircraftInUse: ";
    static constexpr auto With = InteractWithType::Aircraft;
    static constexpr InteractionType Repair = AircraftAsset_Repair, Sale = AircraftAsset_Sell;
    static auto& In(const PropertyData& holdings) { return holdings.AircraftsDataList(); }
};

// A boat's or an aircraft's action logs its name and the craft it is done with; a car's logs neither.
template <class Vehicle>
void LogAction(const char* action, const Vehicle& vehicle, bool withCraft = true)
{
    using K = Kind<Vehicle>;
    if constexpr (requires { K::Class; }) {
        engine::Log(std::string(K::Class) + action);
        if (withCraft)
            engine::Log(K::Field + vehicle.Title());
    }
}

// Takes the vehicle out of the player's list, garages and books. Empty when they do not have it. A gift is handed to
// its new owner once the garages are cleared, before it leaves the player's list.
template <class Vehicle>
Ref<Vehicle> PartWith(const Ref<Vehicle>& vehicle, const std::function<void(const Ref<Vehicle>&)>& handOver = {})
{
    auto& owned = Kind<Vehicle>::In(Steps::Holdings());
    const Ref<Vehicle> held = FindHeld(owned, vehicle);
    if (!held)
        return {};
    // A place holds one car's UID whole, so only a place equal to it is freed: a test of containment would also free
    // the place of a car whose UID holds this one's, and every place when this UID is empty. An obvious fault mended.
    for (const auto& house : Steps::Holdings().HousesDataList())
        std::ranges::replace(house->GarageCarsUIDs(), held->UID(), std::string());
    if (handOver)
        handOver(held);
    engine::RemoveFirst(owned, held);
    Steps::StrikeFromBooks(held->Price(), held->MaintenanceCost());
    return held;
}

struct Trip {
    InteractionType type;
    InteractWithType with;
    const char* noun;
    const char* doing;
    const char* icon;
    const engine::TextTable& titles;
    const engine::TextTable& texts;
    const char* className;
    const char* field;
    bool wears = false;
};

// "Marlowe (Tidecutter)": make, then model in brackets.
std::string NameOf(const TransportAsset& craft)
{
    return fmt::format("{} ({})", craft.Make(), craft.Model());
}

bool MayTakeTrip(const TransportAsset& craft, const Trip& trip)
{
    // A mend of an obvious fault: a convict would go sailing or flying out of prison on a pleasure trip, so a
    // prisoner's boat and aircraft stay moored until the release, as the car stays parked; the trip's own log lines
    // follow only once it may go.
    if (!PrisonLogicService().CheckIfPlayerIsFreeToLeaveAndTellIfNot())
        return false;
    engine::Log(trip.className);
    engine::Log(trip.field + craft.Title());
    if (craft.Condition() < 1) {
        SupportPopup().LoadAndShowSupportPopupInfo("Low Condition", NameOf(craft) + " is not operational.");
        return false;
    }
    return !Steps::DoneTooOften(trip.type, craft.UID());
}

void TakeTrip(TransportAsset& craft, const Trip& trip)
{
    using enum CharacterStatsDataType;
    const std::string name = NameOf(craft);
    const StatChanges changes(Steps::Player(), {{Happiness, 10, 15}, {Courage, 5, 7}, {Willpower, 2, 3}});
    if (trip.wears)
        craft.DecreaseCondition(Steps::Draw(2, 5));
    Steps::RecordAction(trip.type, Success, trip.with, craft.UID());
    const std::string title = LinesOfLife::Draw(trip.titles);
    const std::string tale = LinesOfLife::Draw(trip.texts);
    Steps::FinishAndShow({.title = title,
                          // "$_your_my", so that the story says "I took my watercraft", where the line had the
                          // plain "your" that read "I took your watercraft" in the story: a slip in a shown text put
                          // right.
                          .text = fmt::format("$_You_I took $_your_my {} {} {}. {}", trip.noun, name, trip.doing, tale),
                          .icon = trip.icon,
                          .bars = {changes.Bar(Happiness)}});
}

// The dispatcher makes a car service for each action it hands on.
template <auto act>
void OnCar(const Request& request)
{
    (InteractionCarService().*act)(request.car, request.parentView.Get());
}

// A boat's or an aircraft's action, kept on the service as every row's interaction is, and executed with the player and
// the screen it was chosen on.
template <class Interaction, auto member>
void OnCraft(const Request& request)
{
    const Ref<Interaction> interaction = New<Interaction>(request.*member);
    KeepStartedInteraction(Ref<BaseInteractionWithCharacter>(interaction));
    interaction->ExecuteInteractionWith(request.character, request.parentView.Get());
}

// clang-format off
const InteractionRows tables[] = {
    {InteractionMenu::Car, {
        {VehicleAsset_DriveCar, OnCar<&InteractionCarService::ExecuteInteraction_DriveCar>},
        {VehicleAsset_RepairCar, OnCar<&InteractionCarService::ExecuteInteraction_RepairCar>},
        {VehicleAsset_SellCar, OnCar<&InteractionCarService::ExecuteInteraction_SellCar>},
    }},
    {InteractionMenu::Boat, {
        {BoatAsset_Sail, OnCraft<InteractionBoatSail, &Request::boat>},
        {BoatAsset_Repair, OnCraft<InteractionBoatRepair, &Request::boat>},
        {BoatAsset_Sell, OnCraft<InteractionBoatSell, &Request::boat>},
    }},
    {InteractionMenu::Aircraft, {
        {AircraftAsset_Fly, OnCraft<InteractionAircraftFly, &Request::aircraft>},
        {AircraftAsset_Repair, OnCraft<InteractionAircraftRepair, &Request::aircraft>},
        {AircraftAsset_Sell, OnCraft<InteractionAircraftSell, &Request::aircraft>},
    }},
};
// clang-format on

} // namespace

template <class Vehicle>
void VehicleActions<Vehicle>::Repair(const Ref<Vehicle>& vehicle, engine::Object* parentView)
{
    using K = Kind<Vehicle>;
    LogAction("Repair", *vehicle);
    const Ref<Vehicle> held = K::RepairsListedOne ? FindHeld(K::In(Steps::Holdings()), vehicle) : vehicle;
    if (!held)
        return;
    engine::Log(fmt::format("{}'s location: {}", engine::Capitalize(K::Noun), held->Location()));
    engine::Log("Player's location: " + PlayerLocation());
    if (held->Location() != PlayerLocation())
        return SupportPopup().LoadAndShowSupportPopupInfo(
            "Not Available", fmt::format("This {} is located at another city: ({})\n\nTo interact with it you have to "
                                         "be at the same location.",
                                         K::Noun, held->Location()));

    const int fee = Steps::Draw(K::Fee.first, K::Fee.second);
    const int points = Steps::Draw(10, 24);
    if (held->Condition() >= 100)
        return SupportPopup().LoadAndShowSupportPopupInfo("Great condition",
                                                          fmt::format("This {} doesn't need to be fixed.", K::Subject));
    const auto repair = [=] {
        if (!Steps::Pay(fee))
            return;
        held->IncreaseCondition(points);
        Steps::ConcludeRepair({.title = "Repaired It",
                               .text = fmt::format("$_You_I have repaired $_your_my {} for {}. \n +{} Condition",
                                                   K::Noun, Steps::Amount(fee), points),
                               .icon = K::RepairIcon},
                              MechanicIcon, [=] { Steps::RecordAction(K::Repair, Success, K::With, held->UID()); });
    };
    Steps::Confirm(
        "Repair " + engine::Capitalize(K::Noun),
        fmt::format("Do you want to repair your {} for {}? \n (+ {})", K::Noun, Steps::Amount(fee), K::Benefit),
        K::RepairIcon, repair, parentView);
}

template <class Vehicle>
void VehicleActions<Vehicle>::Sell(const Ref<Vehicle>& vehicle, engine::Object* parentView)
{
    using K = Kind<Vehicle>;
    LogAction("Sell", *vehicle);
    const int64_t price = vehicle->Price();
    const auto sell = [=] {
        // A mend of an obvious fault: a vehicle that is no longer the player's (sold or given from another dialog
        // meanwhile) would be paid for twice, so it pays, records and shows nothing, and the dialog just closes.
        if (!PartWith(vehicle))
            return Steps::Close();
        Steps::RecordAction(K::Sale, Success, K::With, vehicle->UID());
        FinancesDataService().AddMoneyToCharacter(Steps::Player(), price, false);
        Steps::Conclude({.title = "Sold It",
                         .text = fmt::format("$_You_I have sold $_your_my {} ({}) for {}.", K::Noun, vehicle->Title(),
                                             Steps::Amount(price)),
                         .icon = K::SoldIcon});
    };
    Steps::Confirm("Sell Your " + engine::Capitalize(K::Noun),
                   fmt::format("Do you want to sell your {} for {}?", K::Noun, Steps::Amount(price)), Steps::MoneyIcon,
                   sell, parentView);
}

template <class Vehicle>
void VehicleActions<Vehicle>::Give(const Ref<Vehicle>& vehicle, const Ref<TovrennaCharacter>& newOwner)
{
    using K = Kind<Vehicle>;
    LogAction("ChangeOwnership", *vehicle, false);
    const std::string owner = "New owner: " + Steps::NameAndRelation(newOwner);
    const auto give = [=] {
        const Ref<Vehicle> gift = PartWith<Vehicle>(
            vehicle, [&newOwner](const Ref<Vehicle>& held) { K::In(Steps::HoldingsOf(newOwner)).push_back(held); });
        // A mend of an obvious fault: a vehicle that is no longer the player's would be thanked for, recorded and
        // announced as given while nobody received it, so the gift only closes.
        if (!gift) {
            TovrennaEventsDispatcher::AssetChangeOwnershipPopup_OnClose.Raise();
            return Steps::Close();
        }
        Steps::ChangeRelationship(newOwner, Steps::Draw(K::Gratitude.first, K::Gratitude.second));
        Steps::QueueThanks(newOwner, gift->Title() + ".");
        Steps::RecordAction(HouseAsset_ChangeOwnershipProperty, Success, K::With, gift->UID());
        Steps::RecordActionWith(newOwner, HouseAsset_ChangeOwnershipProperty, InteractionOutcomeType::GiftedCar);

        // The lines opened a bracket before the title and never closed it ("your car (Pip. New owner: ..."); it is
        // closed after the title, "car (Pip).", for every kind alike: a slip in a shown text put right.
        const std::string what = fmt::format("{} ({})", K::Noun, gift->Title());
        Steps::ConcludeHandOver({.title = "New Owner",
                                 .text = fmt::format("You have changed ownership of your {}. \n \n {}.", what, owner),
                                 .story = fmt::format("I have changed ownership of my {}. {}.", what, owner),
                                 .icon = Steps::GiftIcon});
    };
    Steps::Confirm(
        "Change Asset Ownership",
        fmt::format("Do you want to change ownership of your {} {}? \n \n{}", K::Noun, vehicle->Title(), owner),
        Steps::GiftIcon, give);
}

template <class Vehicle>
void VehicleActions<Vehicle>::PassYear()
{
    for (const Ref<Vehicle>& vehicle : Kind<Vehicle>::In(Steps::Holdings())) {
        vehicle->IncrementAge();
        const auto oldPrice = vehicle->Price();
        const int percent = Steps::DrawLossPercent(vehicle->Condition());

        // The hundreds apart, so that no price overflows.
        vehicle->DecreasePrice(oldPrice / 100 * percent + oldPrice % 100 * percent / 100);
        Steps::Revalue(oldPrice, vehicle->Price());
        if (vehicle->Price() < 1)
            vehicle->SetPrice(1);
        vehicle->DecreaseCondition(Steps::YearlyWear);
    }
}

template class VehicleActions<VehicleCar>;
template class VehicleActions<Boat>;
template class VehicleActions<Aircraft>;

void InteractionCarService::ExecuteInteraction_DriveCar(const Car& car, engine::Object* parentView)
{
    // A mend of an obvious fault: a drive would take the convict out of prison, so a prisoner's car stays parked, as
    // the main screen's City and Home wait for the release.
    if (!PrisonLogicService().CheckIfPlayerIsFreeToLeaveAndTellIfNot())
        return;
    const auto drive = [car] {
        MainStoryDataService().AddTextToStoryline("I took my car for a drive around city.", CarIcon, true);
        Globals().IS_DRIVING_CAR_FROM_HOUSE = true;
        Globals().HOUSE_CAR_PREFAB_NAME = car->PrefabName();
        engine::Log("car prefab name: " + car->PrefabName());
        Steps::RecordAction(VehicleAsset_DriveCar, Success, InteractWithType::Car, car->UID());
        // A mend of an obvious fault: the town manager's own mode is set to the streets too, as the bottom panel's
        // City does, since a town loaded in the mode the last visit left would open on that house, cell or office.
        CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::City;
        CitySceneManager::activeSceneMode() = SceneMode::City;
        MainSceneTransitionManager::LoadCity();
    };
    // "take your car", the question as plainly meant: a slip in a shown text put right. The box goes with its "Yes",
    // as every box of Confirm does, where it was left for the town's load to take away with the main scene: a box
    // that destroys itself once answered, in place of the engine that destroyed it with its scene.
    Steps::Confirm("Drive Car", "Do you want to take your car for a drive? \n (Open city)",
                   "Icons/Interactions/icon_interaction_drive", drive, parentView);
}

namespace {

Trip Sailing()
{
    using Texts = InteractionDataTexts::InteractionBoatSail;
    return {BoatAsset_Sail,
            InteractWithType::Boat,
            "watercraft",
            "sailing",
            "Icons/Interactions/icon_interaction_sail",
            Texts::SailTitles,
            Texts::SailTexts,
            "InteractionBoatSail",
            Kind<Boat>::Field};
}

Trip Flying()
{
    using Texts = InteractionDataTexts::InteractionAircraftFly;
    return {AircraftAsset_Fly,
            InteractWithType::Aircraft,
            "aircraft",
            "flying",
            "Icons/Interactions/icon_interaction_airborne",
            Texts::FlyTitles,
            Texts::FlyTexts,
            "InteractionAircraftFly",
            Kind<Aircraft>::Field,
            true};
}

} // namespace

bool MaySetSail(const Ref<Boat>& boat)
{
    return MayTakeTrip(*boat, Sailing());
}

void SetSail(const Ref<Boat>& boat)
{
    TakeTrip(*boat, Sailing());
}

bool MayTakeOff(const Ref<Aircraft>& aircraft)
{
    return MayTakeTrip(*aircraft, Flying());
}

void TakeOff(const Ref<Aircraft>& aircraft)
{
    TakeTrip(*aircraft, Flying());
}

} // namespace TOVRENNA_FILES::Scripts
