#pragma once

#include "scripts/foundation/records/occupation_types.h"
#include "scripts/interactions/base_interaction.h"

#include <functional>

namespace TOVRENNA_FILES::Scripts {

class Aircraft;
class Boat;
class HouseData;
class VehicleCar;

// The dispatcher's tables. Full-time and part-time jobs share Work.
// clang-format off
NAMED_ENUM(InteractionMenu,
    Person, Pet,
    ActionsMain, ActionsMenu, Healthcare, Outlaw, Shopping, Pets, Leisure, LoveAndFriends, LegalAndGovernment,
    SelfDevelopment, SportClubs, Fame, SalonAndWellness, Travel, DrivingSchool, Commercial, IllegalWork, ShopClothes,
    ShopBusinessItems, CommunitySocial, CityMenu, SocialMediaPlatform, SocialMediaAccount,
    Education, Work, Car, Boat, Aircraft, House, Prison,
    Business, BusinessOffices, BusinessSharesAndInvestors, BusinessItemEquipment, BusinessEmployees, BusinessProduct,
    BusinessOfficeAction, BusinessItem,
    Army, Warlord, Actor, Musician, Sportsperson,
    WarlordPersonnel, WarlordEquipmentMenu, WarlordFacilitiesMenu, WarlordManageCompany, WarlordOperations,
    WarlordContract, WarlordEquipment, WarlordRival, WarlordFacility, WarlordClient, WarlordMarket,
    WarlordMarketBuildFacility, WarlordBase);
// clang-format on

// A chosen action and what it is about. A menu fills only the members that belong to it.
struct InteractionRequest {
    InteractionType type = InteractionType::None;

    // The other person in the Person menu, and the player in every other.
    Ref<TovrennaCharacter> character;
    Ref<PetCharacter> pet;

    Ref<VehicleCar> car;
    Ref<Boat> boat;
    Ref<Aircraft> aircraft;
    Ref<HouseData> house;
    EducationType education = EducationType::None;
    WorkType work = WorkType::FullTimeJob;

    // A business's product, office or item; the id of an account or of a warlord's object.
    Ref<engine::Counted> subject;
    std::string id;

    // The screen an asset's action was chosen on, under which its questions are asked; none asks at the top level.
    Handle<engine::Object> parentView;
};

struct InteractionRow {
    // Only an action counts as started, not the way to a further menu.
    enum class Kind { Action, Passage };

    InteractionType type;
    std::function<void(const InteractionRequest&)> run;
    Kind kind = Kind::Action;
};

// Adds rows to a menu's table. Each feature declares its own, at namespace scope in its own file:
//     const InteractionRows rows(InteractionMenu::Boat, {
//         {BoatAsset_Sell, Start<InteractionBoatSell, &InteractionRequest::boat>},
//         {BoatAsset_Gift, [](const InteractionRequest& request) { Give(request.boat); }},
//     });
class InteractionRows {
public:
    InteractionRows(InteractionMenu menu, const std::vector<InteractionRow>& rows);

    // Null when the menu has no such row.
    static const InteractionRow* Find(InteractionMenu menu, InteractionType type);
    static std::vector<InteractionType> TypesOf(InteractionMenu menu);

    // Rows that two features both claim, by name.
    static std::vector<std::string> Clashes();
};

// The service keeps the interaction it starts last, of either kind, until the next one or its own end.
void KeepStartedInteraction(const Ref<BaseInteractionWithCharacter>& interaction);
void KeepStartedInteraction(const Ref<BaseInteractionWithPet>& interaction);

// A row that makes its interaction its own way keeps it on the service too, then starts it with that person.
inline void KeepAndStart(const Ref<BaseInteractionWithCharacter>& interaction, const Ref<TovrennaCharacter>& with)
{
    KeepStartedInteraction(interaction);
    interaction->ExecuteInteractionWith(with);
}

// The usual row: makes the interaction from the named members of the request, if any, keeps it on the service and
// starts it.
template <class Interaction, auto... Members>
void Start(const InteractionRequest& request)
{
    const auto interaction = New<Interaction>(request.*Members...);
    if constexpr (std::derived_from<Interaction, BaseInteractionWithPet>) {
        const Ref<BaseInteractionWithPet> withPet(interaction);
        KeepStartedInteraction(withPet);
        withPet->ExecuteInteractionWith(request.pet);
    } else {
        KeepAndStart(interaction, request.character);
    }
}

// The row of an entry that is listed but does nothing, but perhaps say its name in the log.
InteractionRow Idle(InteractionType type, const char* logName = nullptr);

} // namespace TOVRENNA_FILES::Scripts
