// Buying on the market and building at the base, paid from the company's account, and giving things up again:
// selling equipment, destroying a facility, firing a member.
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/popups/model/popups.h"
#include "scripts/warlord/company/pmc_equipment_system.h"
#include "scripts/warlord/company/pmc_personnel_system.h"
#include "scripts/warlord/company/warlord_system.h"
#include "scripts/warlord/interactions/warlord_steps.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum InteractionType;
using Steps = WarlordSteps;
using Events = TovrennaEventsDispatcher;

// In each action the question and the successful result share one icon, so these names are used in
// both places.
constexpr const char* PurchaseIcon = "Icons/Interactions/icon_interaction_warlord_market_purchase";
constexpr const char* BuildIcon = "Icons/Interactions/icon_interaction_warlord_base_build_facility";
constexpr const char* SellIcon = "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_sellCompany";
constexpr const char* DestroyIcon = "Icons/Interactions/icon_interaction_warlord_base_facility_destroy";
constexpr const char* FireIcon = "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_fired";

// Finds the first entry whose UID contains the key, or gives an empty reference when none does,
// which callers must test. It serves market offers, building offers, owned equipment and standing
// facilities alike.
template <class Thing>
Ref<Thing> ByKey(const std::vector<Ref<Thing>>& list, const std::string& key)
{
    return engine::FindFirst(list, [&](const Ref<Thing>& thing) { return engine::Contains(thing->UID(), key); });
}

// The gains that a new item or facility brings: everyone's morale, then the company's strength.
void Reinforce(const Ref<PrivateMilitaryCompany>& company, int strength, int morale)
{
    // The two gains are separate amounts: morale goes to the personnel, strength to the company's
    // reputation. Callers work both out from the type, so they can also show them in the dialog.
    PMCPersonnelSystem(company).IncreaseMoraleForPersonnelAfterEvent(morale);
    company->Reputation()->IncreaseStrengthValue(strength);
}

// Once the result shows, the offer's details screen goes, before the action closes.
void CloseDetails()
{
    // Handed to Steps::Result as a callback by the purchase, the building and the destruction.
    // Selling and firing do not pass it.
    Events::BusinessDetailsActionsView_OnClose.Raise();
}

// Names the facility that a piece of equipment requires. The two helicopter types need a Helipad
// and everything else falls through to the Armory, so a new type that belongs on the Helipad must
// be added to this test.
FacilityType FacilityFor(EquipmentType type)
{
    return type == EquipmentType::HelicopterTransport || type == EquipmentType::HelicopterAttackSmall
               ? FacilityType::Helipad
               : FacilityType::Armory;
}

// Passes its checks in order: the offer exists, the required facility stands, the seller accepts
// the company's reputation, the player agrees, and the payment goes through. Failing one of them
// ends the purchase before anything is added to the company.
class InteractionWarlordMarketPurchase : public BaseInteractionWithCharacter {
public:
    explicit InteractionWarlordMarketPurchase(std::string uid) : _uid(std::move(uid)) {}

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        engine::Log("UniqueProfession_Warlord_Market_Purchase");
        const auto company = Steps::Company();
        // The company is tested before its market list is read; without a company or a matching
        // offer, the action ends without a dialog.
        const auto offer = company ? ByKey(company->EquipmentsForSaleOnMarket(), _uid) : nullptr;
        if (!offer)
            return;
        // The offer stays on the market; what is bought is a copy of its own.
        const auto item =
            New<PMCEquipment>(offer->Name(), offer->Description(), offer->IconPath(), offer->PrefabName(),
                              offer->Type(), offer->CategoryType(), offer->MachineType(), offer->SellsOnMarketType(),
                              offer->Value(), WayObtainedType::Purchased, 100, 100);
        // The new item is not yet on any list of the company, so leaving here or at the reputation
        // check needs no undoing.
        if (!Steps::PassesFacilityGate(FacilityFor(item->Type())))
            return;
        // Gives both the seller's words and the reputation still asked for. A value of 40 refuses
        // with "Reputation Required: 40%", while 0 lets the purchase go on to the question.
        const auto [message, needed] = PMCEquipmentSystem(company).GetRejectionMessageAndReputationRequired(
            item->Type(), company->Reputation()->ReputationValue());
        if (needed >= 1)
            return Steps::Notice("Seller Declined",
                                 message + "\n\n" + "Reputation Required: " + std::to_string(needed) + "%");
        // Formatted once and captured, so the question, the result and the story line show the
        // same price. The payment itself uses the item's numeric value.
        const std::string price = Steps::Money(item->Value());
        Steps::Ask("Purchase",
                   "Do you want to purchase " + item->Name() + " for " + price +
                       "? \n\nBusiness Account: " + Steps::Money(company->Finances()->BankAccountBusiness()),
                   PurchaseIcon, [item, price] {
                       // Payment comes before the item is added: if it fails, the company gets
                       // neither equipment nor gains, and no purchase is logged.
                       if (!Steps::PayFromCompany(item->Value()))
                           return;
                       // The company is fetched again when the player agrees, instead of being
                       // carried along from the time of the question.
                       const auto owner = Steps::Company();
                       PMCEquipmentSystem(owner).AddEquipment(item);
                       const int strength = PMCReputation::GetStrengthChangeValue(item->Type());
                       const int morale = PMCReputation::GetMoraleIncrease(item->Type());
                       Reinforce(owner, strength, morale);
                       // The story line comes before the popup here, unlike building and
                       // destroying, which put it after.
                       Steps::Result(PurchaseIcon, "Purchase Success",
                                     "You have purchased " + item->Name() + " for " + price + " \n\n" +
                                         "PMC Strength +" + std::to_string(strength) + " \n" + "Personnel Morale +" +
                                         std::to_string(morale),
                                     "I have purchased " + item->Name() + " for " + price,
                                     Steps::StoryOrder::BeforePopup, CloseDetails);
                       // Reached after a paid purchase alone. The type's name is lowered to form
                       // the event, so HelicopterTransport gives
                       // "warlord_buy_helicoptertransport".
                       AnalyticsWrapperService::LogAnalyticsEvent("warlord_buy_" +
                                                                  engine::ToLower(engine::NameOf(item->Type())));
                   });
    }

private:
    std::string _uid;

public:
    // The purchase ends in its dialog; it has no outcome to apply.
    void CompleteAndResultInteraction() override { HasNoOutcome("InteractionWarlordMarketPurchase"); }
};

// Building takes two routes to the same BuildFacility step: during the tutorial it pays and builds
// at once, afterwards it asks first. Both pay before they build.
class InteractionWarlordMarketBuildFacility : public BaseInteractionWithCharacter {
public:
    explicit InteractionWarlordMarketBuildFacility(std::string uid) : _uid(std::move(uid)) {}

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        engine::Log("InteractionWarlordMarketBuildFacility");
        const auto company = Steps::Company();
        const auto offer = company ? ByKey(company->Base()->FacilitiesToBuild(), _uid) : nullptr;
        if (!offer)
            return;
        // A base holds one facility of each kind: a second is refused before anything is paid, as the base would keep
        // the money and refuse the building (an obvious fault mended: money taken for nothing).
        if (Steps::FacilityExists(company->Base(), offer->Type()))
            return Steps::Notice("Already Built", offer->Name() + " already stands at your base.");
        // The tutorial route shows no question and logs no analytics event. It returns even when
        // the payment fails, so it does not fall through to the question below.
        if (!WarlordSystem().IsTutorialFinished()) {
            if (Steps::PayFromCompany(offer->Value()))
                BuildFacility(offer);
            return;
        }
        Steps::Ask("Build",
                   "Do you want to build " + offer->Name() + " for " + Steps::Money(offer->Value()) +
                       "? \n\nBusiness Account: " + Steps::Money(company->Finances()->BankAccountBusiness()),
                   BuildIcon, [offer] {
                       // A failed payment stops here, before the facility, the gains or the
                       // analytics event.
                       if (!Steps::PayFromCompany(offer->Value()))
                           return;
                       BuildFacility(offer);
                       AnalyticsWrapperService::LogAnalyticsEvent("warlord_build_" + engine::ToLower(offer->Name()));
                   });
    }

    // Puts up the facility and reports it, but charges nothing: the caller must already have taken
    // the payment. Being static, it can be called from the lambda above, which captures the offer
    // and not the interaction itself.
    static void BuildFacility(const Ref<PMCFacility>& offer)
    {
        const auto company = Steps::Company();
        PMCFacilitySystem(company->Base())
            .AddFacility(offer->Type(), offer->Description(), offer->Specifications(), offer->Capacity(),
                         offer->ImagePath(), offer->PrefabName(), offer->Value());
        // Both gains follow from the facility's type, just as a purchase takes them from the
        // equipment's type.
        const int strength = PMCReputation::GetStrengthChangeValue(offer->Type());
        const int morale = PMCReputation::GetMoraleIncrease(offer->Type());
        Reinforce(company, strength, morale);
        // Decides two things below: the kind of popup and whether a follow-up to hiring is
        // attached to it.
        const bool duringTutorial = !WarlordSystem().IsTutorialFinished();
        const std::string price = Steps::Money(offer->Value());
        // The popup is made here, not by Steps::Result, because the tutorial needs another kind
        // and a follow-up action. The morale line is left out when nobody in the company is alive:
        // with strength 5 and morale 3, such a company reads "PMC Strength +5" and nothing about
        // morale.
        const auto popup = SupportPopup::Create(
            duringTutorial ? PopupType::InfoPopup : PopupType::SimplePopup, BuildIcon, "Build Success",
            "You have built " + offer->Name() + " for " + price + " \n\n" + "PMC Strength +" +
                std::to_string(strength) + " \n" +
                (company->AlivePersonnel().empty() ? "" : "Personnel Morale +" + std::to_string(morale)));
        // The follow-up must be attached before the popup is handed to Steps::Result. It leads the
        // tutorial on to hiring personnel.
        if (duringTutorial)
            popup->SetExecutableActionConsequence([] { WarlordSystem().ShowHirePersonnelPopup(); });
        // This form takes a finished popup, so the story line and its icon are passed separately.
        Steps::Result(popup, "I have built " + offer->Name() + " for " + price, BuildIcon,
                      Steps::StoryOrder::AfterPopup, CloseDetails);
    }

private:
    std::string _uid;

public:
    // The building ends in its dialog, or at once in the tutorial; it has no outcome to apply.
    void CompleteAndResultInteraction() override { HasNoOutcome("InteractionWarlordMarketBuildFacility"); }
};

// Turns a piece of the company's operating equipment back into money, after a question but without
// a facility or reputation check.
class InteractionWarlordEquipmentSell : public BaseInteractionWithCharacter {
public:
    explicit InteractionWarlordEquipmentSell(std::string uid) : _uid(std::move(uid)) {}

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        engine::Log("UniqueProfession_Warlord_Equipment_Sell");
        const auto company = Steps::Company();
        const auto item = company ? ByKey(company->OperatingEquipments(), _uid) : nullptr;
        if (!item)
            return;
        // The sale pays the item's full value. As a purchase copies the offer's value to the item,
        // one bought for 20,000 sells for 20,000 while that value is unchanged.
        const std::string price = Steps::Money(item->Value());
        Steps::Ask("Sell", "Do you want to sell " + item->Name() + " for " + price + "?", SellIcon, [item, price] {
            const auto owner = Steps::Company();
            // One equipment system serves twice: it removes the item and then words the sale
            // message for the item's type.
            PMCEquipmentSystem equipment(owner);
            // The item leaves the company before the money comes in. The captured reference still
            // gives its value, name and type afterwards.
            equipment.RemoveEquipment(item);
            owner->Finances()->IncreaseBankAccountBusiness(item->Value());
            // Neither a story order nor a closing callback is passed, so the defaults of
            // Steps::Result apply.
            Steps::Result(SellIcon, "Sale Success",
                          "You have sold " + item->Name() + " for " + price + "\n\n" +
                              equipment.GetSaleMessage(item->Type()),
                          "I have sold " + item->Name() + " for " + price);
        });
    }

private:
    std::string _uid;

public:
    void CompleteAndResultInteraction() override { HasNoOutcome("InteractionWarlordEquipmentSell"); }
};

// Pulling a facility down has a price, and a jail must hold no living captive first. Other kinds
// of facility may go whoever is still listed in them.
class InteractionWarlordFacilityDestroy : public BaseInteractionWithCharacter {
public:
    explicit InteractionWarlordFacilityDestroy(std::string uid) : _uid(std::move(uid)) {}

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        engine::Log("InteractionWarlordFacilityDestroy");
        const auto company = Steps::Company();
        const auto facility = company ? ByKey(company->Base()->Facilities(), _uid) : nullptr;
        if (!facility)
            return;
        // Only a living captive keeps the jail standing; the dead are buried with it, or a jail whose last hostage
        // was killed could never be pulled down (an obvious fault mended: killed hostages stay on the jail's list).
        const bool holdsLiving = std::ranges::any_of(facility->Personnel(), [](const Ref<PMCPersonnel>& held) {
            // Goes by the character's own record, not by the PersonnelType::Dead role. An empty
            // list gives false, so an empty jail can be destroyed.
            return held->Character()->CharacterPersonalData()->IsAlive();
        });
        // Both conditions must hold to refuse, and the refusal comes before the question, so no
        // payment has been tried by then.
        if (facility->Type() == FacilityType::CaptiveJail && holdsLiving)
            return Steps::Notice(
                "Captured Hostages",
                "You need to decide a fate of your captured hostages before you can destroy this building.");
        Steps::Ask("Destroy", "Do you want to destroy " + facility->Name() + "?", DestroyIcon, [facility] {
            // Charges the facility's value through InteractionSteps::Pay, whereas buying and
            // building go through Steps::PayFromCompany. When the payment fails, the facility
            // stays.
            if (!InteractionSteps::Pay(facility->Value()))
                return;
            PMCFacilitySystem(Steps::Company()->Base()).RemoveFacility(facility);
            Steps::Result(DestroyIcon, "Destroyed", "You have destroyed " + facility->Name() + ".",
                          "I have destroyed " + facility->Name() + ".", Steps::StoryOrder::AfterPopup, CloseDetails);
        });
    }

private:
    std::string _uid;

public:
    void CompleteAndResultInteraction() override { HasNoOutcome("InteractionWarlordFacilityDestroy"); }
};

// Unlike the other actions here, it finds its target through the character it is given and not
// through a UID, so it has no stored key.
class InteractionWarlordPersonnelFire : public BaseInteractionWithCharacter {
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override
    {
        engine::Log("InteractionWarlordPersonnelFire");
        const auto company = Steps::Company();
        if (!company || !character)
            return;
        // Searches the living members alone, so a dead one is not found and the action ends
        // without a question.
        const auto member = engine::FindFirst(company->AlivePersonnel(), [&](const Ref<PMCPersonnel>& one) {
            return engine::Contains(one->Character()->IdentityString(), character->IdentityString());
        });
        if (!member)
            return;
        const auto& personal = *member->Character()->CharacterPersonalData();
        // Built before the firing and captured as text, so the result and the story line name the
        // member as the question did. The role is split into words: "Ada Moss (Heavy Gunner)",
        // where the hostage questions keep "HeavyGunner".
        const std::string who = personal.FirstName() + " " + personal.LastName() + " (" +
                                TovrennaUtilities::SplitCamelCase(engine::NameOf(member->RoleType())) + ")";
        Steps::Ask("Fire", "Do you want to fire " + who + "?", FireIcon, [member, who] {
            // Removal goes through the personnel system of the company as it is fetched at this
            // moment; the member was found when the question was put.
            PMCPersonnelSystem(Steps::Company()).RemovePersonnelCharacter(member, true);
            Steps::Result(FireIcon, "You Are Fired", "You have fired " + who + ".", "I have fired " + who + ".");
        });
    }

public:
    void CompleteAndResultInteraction() override { HasNoOutcome("InteractionWarlordPersonnelFire"); }
};

// clang-format off
const InteractionRows market(InteractionMenu::WarlordMarket, {
    {UniqueProfession_Warlord_Market_Purchase, Start<InteractionWarlordMarketPurchase, &InteractionRequest::id>},
});
// The second argument of Start names the request field handed to the constructor, here the id that
// becomes the UID looked up in the list of building offers.
const InteractionRows build(InteractionMenu::WarlordMarketBuildFacility, {
    {UniqueProfession_Warlord_Market_BuildFacility, Start<InteractionWarlordMarketBuildFacility, &InteractionRequest::id>},
});
// The id is looked up among the company's operating equipment, not among the market's offers.
const InteractionRows equipment(InteractionMenu::WarlordEquipment, {
    {UniqueProfession_Warlord_Equipment_Sell, Start<InteractionWarlordEquipmentSell, &InteractionRequest::id>},
});
// Here the id must be that of a standing facility, not of an offer to build one.
const InteractionRows facility(InteractionMenu::WarlordFacility, {
    {UniqueProfession_Warlord_Base_Facility_Destroy, Start<InteractionWarlordFacilityDestroy, &InteractionRequest::id>},
});
// Listed in the Person menu, like the hostage actions, so Start is given no request field and the
// class works from the character.
const InteractionRows members(InteractionMenu::Person, {
    {UniqueProfession_Warlord_Personnel_Fire, Start<InteractionWarlordPersonnelFire>},
});
// clang-format on

} // namespace
} // namespace TOVRENNA_FILES::Scripts
