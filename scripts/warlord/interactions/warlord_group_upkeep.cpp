// Restoring everything of one kind at once, paid from the company's account.
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/records/character_action_done.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/character_stats_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/warlord/company/pmc_equipment_system.h"
#include "scripts/warlord/company/pmc_facility_system.h"
#include "scripts/warlord/company/pmc_personnel_system.h"
#include "scripts/warlord/interactions/warlord_steps.h"

#include <fmt/format.h>
#include <optional>

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum InteractionType;
using Steps = WarlordSteps;

// Declared ahead because the row's function pointers take the flow, while the flow in turn holds a
// row by value.
class InteractionWarlordGroupUpkeep;

// One row of the table below: all that sets one group action apart from another. The rows are
// filled by position, so a field moved or added here must be moved or added in every row as well.
struct GroupUpkeep {
    const char* logLine;
    // The facility kind that the gate is asked about before anything else, such as the Infirmary
    // for healing.
    FacilityType facility;
    // True for healing, morale and training. These stop with a notice when nobody is alive, while
    // the facility and equipment rows go on to a summary that can itself say there is nothing.
    bool onMembers;
    const char* title;
    const char* icon;
    // The result texts are used only after payment; the title above belongs to the question, and
    // the icon serves both.
    const char* resultTitle;
    const char* resultText;
    const char* story;
    // Makes the kind's service over the company into the pending confirmation and asks it for the summary; the same
    // service then applies the change once the total is paid.
    PMCGroupSummary (*summarise)(InteractionWarlordGroupUpkeep&, const Ref<PrivateMilitaryCompany>&);
    // Relies on the service that summarise left in the flow, so it must never run before summarise
    // has run on the same flow.
    void (*apply)(InteractionWarlordGroupUpkeep&);
};

// One flow for the six: gate, someone to treat, the summary, the question, the payment and the change to all. Each of
// the six classes below is this flow with its own row of the table.
class InteractionWarlordGroupUpkeep : public BaseInteractionWithCharacter {
protected:
    // Copies the row, so the action does not point back into the table.
    InteractionWarlordGroupUpkeep(InteractionType type, const GroupUpkeep& row) : type(type), row(row) {}

public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        engine::Log(row.logLine);
        if (!Steps::PassesFacilityGate(row.facility))
            return;
        const auto company = Steps::Company();
        if (row.onMembers && company->AlivePersonnel().empty())
            return Steps::Notice("No One", "You have no personnel.");
        // Training is the one kind with a limit on how often it is done; the other five skip both
        // the check and the record.
        const bool isTraining = type == UniqueProfession_Warlord_Personnel_GroupTraining;
        // The check and the record after payment both use the single training's type, not the
        // group's. They must change together, or the group sessions would be recorded where this
        // check does not look.
        if (isTraining && DoneTooOften(UniqueProfession_Warlord_Personnel_Training))
            return;
        // Does more than return text: it also places the service in this flow, where apply will
        // look for it.
        const auto [text, total] = row.summarise(*this, company);
        // Kept in the object because the answer comes later, when this function's locals are gone.
        totalCost = total;
        // The balance shown is the one at the time of the question; whether the company can pay is
        // settled only when the player agrees.
        const std::string message =
            text + " \n\nBusiness Account: " + Steps::Money(company->Finances()->BankAccountBusiness());
        // The captured Ref keeps this action alive until the answer, and with it the service, the
        // row and the total. A bare this could be left dangling by then.
        Steps::Ask(row.title, message, row.icon, [self = Ref(this), isTraining] {
            // Payment comes before the change, so a payment that fails leaves everything untreated
            // and unrecorded. The sum is the one quoted in the question and is not worked out
            // again.
            if (!Steps::PayFromCompany(self->totalCost))
                return;
            self->row.apply(*self);
            // Recorded only once paid and applied, so asking for the summary and declining uses up
            // no training.
            if (isTraining)
                RecordAction(UniqueProfession_Warlord_Personnel_Training);
            Steps::Result(self->row.icon, self->row.resultTitle, self->row.resultText, self->row.story,
                          Steps::StoryOrder::AfterPopup);
        });
    }

    // The pending confirmation: the service that made the summary, of the kind's sort, and the summary's total.
    std::optional<PMCFacilitySystem> pmcFacilitySystem;
    std::optional<PMCEquipmentSystem> pmcEquipmentSystem;
    // Healing, morale and training all use this one. A flow fills only the service that its own
    // row needs, and the other two stay empty.
    std::optional<PMCPersonnelSystem> pmcPersonnelSystem;
    // Zero until a summary has been made, then the sum that agreeing will charge.
    int totalCost = 0;

private:
    // Tells the flow whether it is the training row; everything else that varies comes from the
    // row.
    InteractionType type;
    GroupUpkeep row;

public:
    void CompleteAndResultInteraction() override { HasNoOutcome("InteractionWarlordGroupUpkeep"); }
};

using Company = Ref<PrivateMilitaryCompany>;
using Flow = InteractionWarlordGroupUpkeep;

// The company's services, each made over the company or its base when the summary is asked for.
PMCGroupSummary FacilitiesRepair(Flow& flow, const Company& company)
{
    // emplace builds the service inside the flow and returns a reference to it, so the summary
    // comes from the very object that apply uses later. This service is made over the base, the
    // others over the company.
    return flow.pmcFacilitySystem.emplace(company->Base()).GenerateGroupRepairSummary();
}
PMCGroupSummary EquipmentRepair(Flow& flow, const Company& company)
{
    return flow.pmcEquipmentSystem.emplace(company).GenerateGroupRepairSummary();
}
PMCGroupSummary EquipmentRefuel(Flow& flow, const Company& company)
{
    // Uses the same service slot as the repair; the two never meet, since each action is a flow of
    // its own.
    return flow.pmcEquipmentSystem.emplace(company).GenerateGroupRefuelSummary();
}
PMCGroupSummary Healing(Flow& flow, const Company& company)
{
    return flow.pmcPersonnelSystem.emplace(company).GenerateGroupHealingSummary();
}
PMCGroupSummary MoraleBoost(Flow& flow, const Company& company)
{
    return flow.pmcPersonnelSystem.emplace(company).GenerateGroupMoraleBoostSummary();
}
PMCGroupSummary Training(Flow& flow, const Company& company)
{
    return flow.pmcPersonnelSystem.emplace(company).GenerateGroupTrainingSummary();
}
void RepairAllFacilities(Flow& flow)
{
    // Reads the optional without a check, as do the other apply functions below. That holds
    // because the flow calls apply only from the answer to a question that summarise has already
    // prepared.
    flow.pmcFacilitySystem->RepairAllFacilities();
}
void RepairAllEquipment(Flow& flow)
{
    flow.pmcEquipmentSystem->RepairAllEquipment();
}
void RefuelAllEquipment(Flow& flow)
{
    flow.pmcEquipmentSystem->RefuelAllEquipment();
}
void HealAllPersonnel(Flow& flow)
{
    flow.pmcPersonnelSystem->HealAllPersonnel();
}
void BoostMoraleAllPersonnel(Flow& flow)
{
    flow.pmcPersonnelSystem->BoostMoraleAllPersonnel();
}
void TrainAllPersonnel(Flow& flow)
{
    // Needs the personnel service, so in the table it must stand beside a summary function that
    // fills that slot. Pairing it with an equipment summary would leave the slot empty.
    flow.pmcPersonnelSystem->TrainAllPersonnel();
}

// Shared by the facility and the equipment repair rows.
constexpr const char* RepairIcon = "Icons/Interactions/icon_interaction_warlord_equipment_maintain";

// clang-format off
const std::pair<InteractionType, GroupUpkeep> groups[] = {
    {UniqueProfession_Warlord_Base_Facility_GroupMaintenance,
     {"InteractionWarlordBaseFacilitiesGroupMaintenance", FacilityType::RepairBay, false, "Group Repair", RepairIcon,
      "All Facilities Repaired", "You have repaired all of your facilities at your base.",
      "I have repaired all of my facilities at my base.",
      FacilitiesRepair, RepairAllFacilities}},
    {UniqueProfession_Warlord_Equipment_GroupRepair,
     {"InteractionWarlordEquipmentGroupRepair", FacilityType::RepairBay, false, "Group Repair", RepairIcon,
      "All Equipment Repaired", "You have repaired all of your equipment units.",
      "I have repaired all of my equipment units.",
      EquipmentRepair, RepairAllEquipment}},
    {UniqueProfession_Warlord_Equipment_GroupRefuel,
     {"InteractionWarlordEquipmentGroupRefuel", FacilityType::FuelDepot, false, "Group Refuel",
      "Icons/Interactions/icon_interaction_get_fuel",
      "All Equipment Refueled", "You have refueled all of your equipment units.",
      "I have refueled all of my equipment units.",
      EquipmentRefuel, RefuelAllEquipment}},
    {UniqueProfession_Warlord_Personnel_GroupHealing,
     {"InteractionWarlordPersonnelGroupHealing", FacilityType::Infirmary, true, "Group Healing",
      "Icons/Interactions/icon_interaction_warlord_personnel_heal",
      "All Healed", "You have healed all of your personnel. Now they are at full health!",
      "I have healed all of my personnel. Now they are at full health!",
      Healing, HealAllPersonnel}},
    {UniqueProfession_Warlord_Personnel_GroupMoraleBoost,
     {"InteractionWarlordPersonnelGroupMoraleBoost", FacilityType::RecreationCenter, true, "Morale Boost",
      "Icons/Interactions/icon_interaction_warlord_personnel_boost_morale",
      "Morale Boosted", "You have boosted morale of all of your personnel. Now they are ready to rock 'n roll!",
      "I have boosted morale of all of my personnel. Now they are ready to rock 'n roll!",
      MoraleBoost, BoostMoraleAllPersonnel}},
    {UniqueProfession_Warlord_Personnel_GroupTraining,
     {"UniqueProfession_Warlord_Personnel_GroupTraining", FacilityType::TrainingGrounds, true, "Group Training",
      "Icons/Interactions/icon_interaction_warlord_personnel_training",
      "All Trained", "You have trained all of your personnel. Now they are skilled more than ever!",
      "I have trained all of my personnel. Now they are skilled more than ever!",
      Training, TrainAllPersonnel}},
};
// clang-format on

// The flow with the table's row at that place.
template <int Place>
class GroupUpkeepOf : public InteractionWarlordGroupUpkeep {
public:
    // Both the type and the row are taken from the same place, so they cannot come from different
    // entries. A place past the end of the table must not be used.
    GroupUpkeepOf() : InteractionWarlordGroupUpkeep(groups[Place].first, groups[Place].second) {}
};

// The numbers from here on follow the order of the table. A row put in at the front would make
// this class run that row, and shift the five after it as well.
class InteractionWarlordBaseFacilitiesGroupMaintenance : public GroupUpkeepOf<0> {};
class InteractionWarlordEquipmentGroupRepair : public GroupUpkeepOf<1> {};
class InteractionWarlordEquipmentGroupRefuel : public GroupUpkeepOf<2> {};
class InteractionWarlordPersonnelGroupHealing : public GroupUpkeepOf<3> {};
class InteractionWarlordPersonnelGroupMoraleBoost : public GroupUpkeepOf<4> {};
// Place 5 must stay the training row: its type is what switches on the limit and the record in the
// flow.
class InteractionWarlordPersonnelGroupTraining : public GroupUpkeepOf<5> {};

// Started for the player, whoever the list passes.
template <class Interaction>
void StartForPlayer(const InteractionRequest&)
{
    // A new action is made for each start, so no service or total carries over from an earlier
    // question.
    KeepAndStart(New<Interaction>(), InteractionSteps::Player());
}

// clang-format off
const InteractionRows facilities(InteractionMenu::WarlordFacilitiesMenu, {
    {UniqueProfession_Warlord_Base_Facility_GroupMaintenance, StartForPlayer<InteractionWarlordBaseFacilitiesGroupMaintenance>},
});
// The two equipment actions pass different gates, repair needing the RepairBay and refueling the
// FuelDepot, though they share a menu.
const InteractionRows equipment(InteractionMenu::WarlordEquipmentMenu, {
    {UniqueProfession_Warlord_Equipment_GroupRepair, StartForPlayer<InteractionWarlordEquipmentGroupRepair>},
    {UniqueProfession_Warlord_Equipment_GroupRefuel, StartForPlayer<InteractionWarlordEquipmentGroupRefuel>},
});
// The three rows offered here are those with onMembers set, so each of them can end in the notice
// about having no personnel.
const InteractionRows personnel(InteractionMenu::WarlordPersonnel, {
    {UniqueProfession_Warlord_Personnel_GroupHealing, StartForPlayer<InteractionWarlordPersonnelGroupHealing>},
    {UniqueProfession_Warlord_Personnel_GroupMoraleBoost, StartForPlayer<InteractionWarlordPersonnelGroupMoraleBoost>},
    {UniqueProfession_Warlord_Personnel_GroupTraining, StartForPlayer<InteractionWarlordPersonnelGroupTraining>},
});
// clang-format on

} // namespace
} // namespace TOVRENNA_FILES::Scripts
