// The warlord's actions that open a screen of the company, and those that only say their name in the log.
#include "engine/core/log.h"
#include "scripts/details_actions/details/dynamic_details_actions.h"
#include "scripts/warlord/base/warlord_base_scene.h"
#include "scripts/warlord/interactions/warlord_steps.h"
#include "scripts/warlord/screens/warlord_company_lists.h"
#include "scripts/warlord/screens/warlord_equipment_lists.h"
#include "scripts/warlord/screens/warlord_missions_and_contracts_list.h"
#include "scripts/warlord/screens/warlord_personnel_list.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum InteractionType;
using Menu = InteractionMenu;
using MarketView = WarlordMarketListModel::MarketViewType;

// Each opens its screen as it starts, after its line in the log where it has one; none has an outcome of its own.
class InteractionWarlordPersonnel : public BaseInteractionWithCharacter {
public:
    // The pattern the openers below follow: the controller is a temporary that ends with its
    // statement, and the action keeps no hold on it or on the view.
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        engine::Log("InteractionWarlordPersonnel");
        WarlordPersonnelListController().SetupControllerAndSpawnView();
    }
    // Empty on purpose of the interface: the base class's method must be answered, and a call here
    // passes silently. Some openers below report it through HasNoOutcome instead.
    void CompleteAndResultInteraction() override {}
};

// Opens the list of missions and contracts. The request's character is ignored, as in the other
// openers.
class InteractionWarlordMissionsAndContracts : public BaseInteractionWithCharacter {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        engine::Log("InteractionWarlordMissionsAndContracts");
        WarlordMissionsAndContractsListController().SetupControllerAndSpawnView();
    }
    void CompleteAndResultInteraction() override {}
};

// Opens the company's weapons and equipment. The market, where the list comes from another
// controller, is a separate action.
class InteractionWarlordWeaponsAndEquipment : public BaseInteractionWithCharacter {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        engine::Log("InteractionWarlordWeaponsAndEquipment");
        WarlordWeaponsAndEquipmentListController().SetupControllerAndSpawnView();
    }
    void CompleteAndResultInteraction() override {}
};

// Opens the list of the base's facilities.
class InteractionWarlordBaseFacilities : public BaseInteractionWithCharacter {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        engine::Log("InteractionWarlordBaseFacilities");
        WarlordBaseFacilitiesListController().SetupControllerAndSpawnView();
    }
    // Unlike the empty versions above, this one passes the class's name to HasNoOutcome when it is
    // called.
    void CompleteAndResultInteraction() override { HasNoOutcome("InteractionWarlordBaseFacilities"); }
};

// Opens the market on its facility view. It shares its controller with the market action below,
// and only the view type passed to the constructor tells the two screens apart.
class InteractionWarlordBaseBuildFacility : public BaseInteractionWithCharacter {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        // The log carries the interaction type's name here, while HasNoOutcome below is given the
        // class's name. A search of the log has to allow for both.
        engine::Log("UniqueProfession_Warlord_Base_BuildFacility");
        WarlordMarketListController(MarketView::Facility).SetupControllerAndSpawnView();
    }
    void CompleteAndResultInteraction() override { HasNoOutcome("InteractionWarlordBaseBuildFacility"); }
};

// Opens the list of hostages in the Captive Jail. It makes no facility check of its own before the
// screen is set up.
class InteractionWarlordFacilityCapturedHostages : public BaseInteractionWithCharacter {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        engine::Log("InteractionWarlordFacilityCapturedHostages");
        WarlordBaseCaptiveJailHostagesListController().SetupControllerAndSpawnView();
    }
    void CompleteAndResultInteraction() override { HasNoOutcome("InteractionWarlordFacilityCapturedHostages"); }
};

// Opens the market on its equipment view. Two menus list this one class: the work menu and the
// equipment menu.
class InteractionWarlordMarket : public BaseInteractionWithCharacter {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        engine::Log("InteractionWarlordMarket");
        WarlordMarketListController(MarketView::Equipment).SetupControllerAndSpawnView();
    }
    void CompleteAndResultInteraction() override {}
};

// Opens the list of clients and writes no log line of its own.
class InteractionWarlordClients : public BaseInteractionWithCharacter {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        WarlordClientsListController().SetupControllerAndSpawnView();
    }
    void CompleteAndResultInteraction() override {}
};

// Opens the finished contracts of one client, so it needs to know which. It is the one opener here
// that is built with an id.
class InteractionWarlordClientContracts : public BaseInteractionWithCharacter {
public:
    // The id comes from the request: the row for this class in the client table names
    // &InteractionRequest::id, and Start passes that value on. Changing this parameter means
    // changing the row as well.
    explicit InteractionWarlordClientContracts(std::string uid) : _uid(std::move(uid)) {}

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        WarlordFinishedClientsContractsListController(_uid).SetupControllerAndSpawnView();
    }
    void CompleteAndResultInteraction() override { HasNoOutcome("InteractionWarlordClientContracts"); }

private:
    std::string _uid;
};

// Opens the list of rival companies. Like the client openers, it logs nothing.
class InteractionWarlordRivalPMCs : public BaseInteractionWithCharacter {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        WarlordRivalPMCsListController().SetupControllerAndSpawnView();
    }
    void CompleteAndResultInteraction() override {}
};

// An action that is mapped, or only made, and does nothing but say its name in the log. Each keeps its own class
// below; none has an outcome, except that the member's Equip, like the openers, answers a call with nothing.
class WarlordPlaceholder : public BaseInteractionWithCharacter {
public:
    // The subclass's text is the whole effect: no screen, no popup and no change to the company.
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override { engine::Log(logLine); }
    void CompleteAndResultInteraction() override
    {
        // The same text serves as the name reported here, so for most placeholders HasNoOutcome
        // gets the interaction type's name and not the class's.
        if (!answersNothing)
            HasNoOutcome(logLine);
    }

protected:
    // Protected, so that a placeholder exists only through a class of its own. The parameters
    // share their names with the fields; in the initializer list the name outside the brackets is
    // the field and the one inside is the parameter.
    explicit WarlordPlaceholder(const char* logLine, bool answersNothing = false)
        : logLine(logLine), answersNothing(answersNothing)
    {}

private:
    // Only the pointer is kept, so the text must outlive the action. The subclasses pass string
    // literals, which last as long as the program; a temporary string's c_str() would dangle.
    const char* logLine;
    // True makes CompleteAndResultInteraction return without reporting anything.
    bool answersNothing;
};

// The first of the base's four placeholders. To give one of them real work, derive it from
// BaseInteractionWithCharacter like the openers above; its row in the table can stay the same
// while its constructor takes nothing.
class InteractionWarlordBaseVisit : public WarlordPlaceholder {
public:
    InteractionWarlordBaseVisit() : WarlordPlaceholder("UniqueProfession_Warlord_Base_VisitBase") {}
};
class InteractionWarlordBaseUpgradeFacility : public WarlordPlaceholder {
public:
    InteractionWarlordBaseUpgradeFacility() : WarlordPlaceholder("UniqueProfession_Warlord_Base_UpgradeFacility") {}
};
class InteractionWarlordBaseMaintenance : public WarlordPlaceholder {
public:
    InteractionWarlordBaseMaintenance() : WarlordPlaceholder("UniqueProfession_Warlord_Base_Maintenance") {}
};
class InteractionWarlordBaseDefenseManagement : public WarlordPlaceholder {
public:
    InteractionWarlordBaseDefenseManagement() : WarlordPlaceholder("UniqueProfession_Warlord_Base_DefenseManagement") {}
};
// Takes the item's id because its table row passes &InteractionRequest::id. The constructor and
// the row have to change together.
class InteractionWarlordEquipmentUse : public WarlordPlaceholder {
public:
    explicit InteractionWarlordEquipmentUse(std::string uid)
        : WarlordPlaceholder("UniqueProfession_Warlord_Equipment_Use"), _uid(std::move(uid))
    {}

private:
    std::string _uid;
};
// Built from the item's id in the same way as the Use action above.
class InteractionWarlordEquipmentAssign : public WarlordPlaceholder {
public:
    explicit InteractionWarlordEquipmentAssign(std::string uid)
        : WarlordPlaceholder("UniqueProfession_Warlord_Equipment_Assign"), _uid(std::move(uid))
    {}

private:
    std::string _uid;
};
// The exception among the placeholders: it passes true, so a call for its outcome is ignored.
class InteractionWarlordPersonnelEquip : public WarlordPlaceholder {
public:
    // This text matches neither the class's name nor its interaction type, so look for exactly
    // this string in the log.
    InteractionWarlordPersonnelEquip() : WarlordPlaceholder("InteractionWarlordEquipNPC", true) {}
};
class InteractionWarlordPersonnelPromote : public WarlordPlaceholder {
public:
    InteractionWarlordPersonnelPromote() : WarlordPlaceholder("UniqueProfession_Warlord_Personnel_Promote") {}
};
// The three client placeholders from here on are built without an id, so they do not know which
// client was chosen.
class InteractionWarlordClientNegotiateTerms : public WarlordPlaceholder {
public:
    InteractionWarlordClientNegotiateTerms() : WarlordPlaceholder("UniqueProfession_Warlord_Client_NegotiateTerms") {}
};
class InteractionWarlordClientBuildTrust : public WarlordPlaceholder {
public:
    InteractionWarlordClientBuildTrust() : WarlordPlaceholder("UniqueProfession_Warlord_Client_BuildTrust") {}
};
class InteractionWarlordClientBribe : public WarlordPlaceholder {
public:
    InteractionWarlordClientBribe() : WarlordPlaceholder("UniqueProfession_Warlord_Client_Bribe") {}
};
// This class and the two below it are in an unnamed namespace, so other source files cannot name
// them. WarlordContractPlaceholders, at the end, hands out rows that can start them.
class InteractionWarlordContractAssignPersonnel : public WarlordPlaceholder {
public:
    InteractionWarlordContractAssignPersonnel()
        : WarlordPlaceholder("UniqueProfession_Warlord_Contract_AssignPersonnel")
    {}
};
class InteractionWarlordContractBriefing : public WarlordPlaceholder {
public:
    InteractionWarlordContractBriefing() : WarlordPlaceholder("UniqueProfession_Warlord_Contract_Briefing") {}
};
class InteractionWarlordRivalAlliance : public WarlordPlaceholder {
public:
    InteractionWarlordRivalAlliance() : WarlordPlaceholder("UniqueProfession_Warlord_Rival_Alliance") {}
};

// Makes a row of the Passage kind. Members are pointers to fields of InteractionRequest, and their
// values become the constructor's arguments: with none, Interaction must be constructible from
// nothing; with &InteractionRequest::id it must accept the id. A mismatch fails to compile.
template <class Interaction, auto... Members>
InteractionRow Passage(InteractionType type)
{
    return {type, Start<Interaction, Members...>, InteractionRow::Kind::Passage};
}

// clang-format off
const InteractionRows work(Menu::Work, {
    Passage<InteractionWarlordPersonnel>(UniqueProfession_Warlord_Personnel),
    Passage<InteractionWarlordBaseHQ>(UniqueProfession_Warlord_BaseHQ),
    Passage<InteractionWarlordMissionsAndContracts>(UniqueProfession_Warlord_MissionsAndContracts),
    Passage<InteractionWarlordWeaponsAndEquipment>(UniqueProfession_Warlord_WeaponsAndEquipment),
    Passage<InteractionWarlordClients>(UniqueProfession_Warlord_Clients),
    Passage<InteractionWarlordRivalPMCs>(UniqueProfession_Warlord_RivalPMCs),
    Passage<InteractionWarlordMarket>(UniqueProfession_Warlord_Market),
});
// Lists the market a second time, under the same type and class as in the work menu, so both
// entries behave alike.
const InteractionRows equipmentMenu(Menu::WarlordEquipmentMenu, {
    Passage<InteractionWarlordMarket>(UniqueProfession_Warlord_Market),
});
// The first two rows open screens; the other four are placeholders that only log.
const InteractionRows base(Menu::WarlordBase, {
    Passage<InteractionWarlordBaseFacilities>(UniqueProfession_Warlord_Base_Facilities),
    Passage<InteractionWarlordBaseBuildFacility>(UniqueProfession_Warlord_Base_BuildFacility),
    Passage<InteractionWarlordBaseVisit>(UniqueProfession_Warlord_Base_VisitBase),
    Passage<InteractionWarlordBaseUpgradeFacility>(UniqueProfession_Warlord_Base_UpgradeFacility),
    Passage<InteractionWarlordBaseMaintenance>(UniqueProfession_Warlord_Base_Maintenance),
    Passage<InteractionWarlordBaseDefenseManagement>(UniqueProfession_Warlord_Base_DefenseManagement),
});
// Maintaining a facility belongs to this same menu, but its row is in the upkeep file.
const InteractionRows facility(Menu::WarlordFacility, {
    Passage<InteractionWarlordFacilityCapturedHostages>(UniqueProfession_Warlord_Base_Facility_CapturedHostages),
});
// Only the contracts row passes the id on; the other three start placeholders that take no
// arguments.
const InteractionRows client(Menu::WarlordClient, {
    Passage<InteractionWarlordClientContracts, &InteractionRequest::id>(UniqueProfession_Warlord_Client_Contracts),
    Passage<InteractionWarlordClientNegotiateTerms>(UniqueProfession_Warlord_Client_NegotiateTerms),
    Passage<InteractionWarlordClientBuildTrust>(UniqueProfession_Warlord_Client_BuildTrust),
    Passage<InteractionWarlordClientBribe>(UniqueProfession_Warlord_Client_Bribe),
});
// The upkeep file has its own `equipment` table for this menu, with refuelling and repair. Both
// names are in unnamed namespaces, so they do not clash while the two files are compiled
// separately.
const InteractionRows equipment(Menu::WarlordEquipment, {
    Passage<InteractionWarlordEquipmentUse, &InteractionRequest::id>(UniqueProfession_Warlord_Equipment_Use),
    Passage<InteractionWarlordEquipmentAssign, &InteractionRequest::id>(UniqueProfession_Warlord_Equipment_Assign),
});
// These rows go to the general menu of a person, not to a warlord menu; healing, morale and
// training join it from the upkeep file.
const InteractionRows members(Menu::Person, {
    Passage<InteractionWarlordPersonnelEquip>(UniqueProfession_Warlord_Personnel_Equip),
    Passage<InteractionWarlordPersonnelPromote>(UniqueProfession_Warlord_Personnel_Promote),
});
// clang-format on

} // namespace

// Assigning personnel to a contract, its briefing and an alliance with a rival: the dispatch never makes them, so no
// table lists them and reaching their types does nothing. Made on their own, each only says its name in the log.
std::vector<InteractionRow> WarlordContractPlaceholders()
{
    // Each call builds a new list. Unlike the tables above, these rows are not put in an
    // InteractionRows object here; they are only returned to the caller.
    return {
        Passage<InteractionWarlordContractAssignPersonnel>(UniqueProfession_Warlord_Contract_AssignPersonnel),
        Passage<InteractionWarlordContractBriefing>(UniqueProfession_Warlord_Contract_Briefing),
        Passage<InteractionWarlordRivalAlliance>(UniqueProfession_Warlord_Rival_Alliance),
    };
}
} // namespace TOVRENNA_FILES::Scripts
