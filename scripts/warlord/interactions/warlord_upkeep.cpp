// Restoring one piece of equipment, one facility or one member, paid from the warlord's own money.
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/character_stats_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/warlord/company/pmc_equipment_system.h"
#include "scripts/warlord/company/pmc_personnel_system.h"
#include "scripts/warlord/interactions/warlord_steps.h"
#include "scripts/warlord/interactions/warlord_upkeep_costs.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum InteractionType;
using Steps = WarlordSteps;

// Each icon serves an action's question, its result popup and its story line. Repairing a facility
// borrows the equipment's repair icon.
constexpr const char* FuelIcon = "Icons/Interactions/icon_interaction_get_fuel";
constexpr const char* RepairIcon = "Icons/Interactions/icon_interaction_warlord_equipment_maintain";
constexpr const char* HealIcon = "Icons/Interactions/icon_interaction_warlord_personnel_heal";
constexpr const char* MoraleIcon = "Icons/Interactions/icon_interaction_warlord_personnel_boost_morale";
constexpr const char* TrainingIcon = "Icons/Interactions/icon_interaction_warlord_personnel_training";

// A whole number from `from` up to `to` less one, as the prices of the market are drawn.
int DrawBelow(int from, int to)
{
    return SharedRandom().Next(from, to);
}

// Plain digits without grouping, for amounts such as +100; prices go through FormatGrouped
// instead.
std::string Amount(int value)
{
    return std::to_string(value);
}

// The first operating item whose UID holds the key. Only that one is ever handled.
Ref<PMCEquipment> EquipmentByKey(const std::string& key)
{
    const auto company = Steps::Company();
    if (!company)
        return nullptr;
    return engine::FindFirst(company->OperatingEquipments(),
                             [&](const Ref<PMCEquipment>& item) { return engine::Contains(item->UID(), key); });
}

// Finds the company's member behind a character by comparing identity strings. Null covers no
// company, no character, a person who is not a member and a member who is no longer alive, so the
// callers simply stop on null.
Ref<PMCPersonnel> MemberOf(const Ref<TovrennaCharacter>& person)
{
    const auto company = Steps::Company();
    if (!company || !person)
        return nullptr;
    return engine::FindFirst(company->AlivePersonnel(), [&](const Ref<PMCPersonnel>& member) {
        return engine::Contains(member->Character()->IdentityString(), person->IdentityString());
    });
}

// The item's name, the amount, the currency and the price, in that order.
std::string ForItem(std::string_view pattern, const std::string& name, int amount, int price)
{
    // The currency is the player's, since these actions are paid from the player's own money.
    const std::string currency = InteractionSteps::Player()->Currency();
    return engine::FillIn(pattern, {name, Amount(amount), currency, engine::FormatGrouped(int64_t{price})});
}

// A person takes two placeholders, so the later ones shift by one compared with ForItem: {0} first
// name, {1} last name, {2} amount, {3} currency, {4} price.
std::string ForMember(std::string_view pattern, const TovrennaCharacter& person, int amount, int price)
{
    const auto& personal = *person.CharacterPersonalData();
    const std::string currency = InteractionSteps::Player()->Currency();
    return engine::FillIn(pattern, {personal.FirstName(), personal.LastName(), Amount(amount), currency,
                                    engine::FormatGrouped(int64_t{price})});
}

// Used in the questions; the results fill first and last name in separately through ForMember.
std::string FullName(const TovrennaCharacter& person)
{
    return person.CharacterPersonalData()->FirstName() + " " + person.CharacterPersonalData()->LastName();
}

// The confirm step of every one-item action. Until the player answers, the action keeps its pending confirmation in
// fields of its own (the target, `moneyValue` and the amount); Yes takes the price from the player's own money and
// then applies the amount.
template <class Interaction>
void AskAndPay(Interaction& action, const std::string& title, const std::string& message, const char* icon)
{
    // The handler holds a Ref to the action, so the target and the amounts are still there when
    // the answer comes. It reads moneyValue at that moment, so the field must be set before
    // AskAndPay is called and left alone afterwards. The template needs moneyValue and Apply to be
    // public.
    Steps::Ask(title, message, icon, [self = Ref(&action)] {
        // Apply runs only after a successful payment, so it can change the target without checking
        // the price again.
        if (InteractionSteps::Pay(self->moneyValue))
            self->Apply();
    });
}

// Filling one item up to full: asked, paid, done and told. The words are the action's, as in "Refuel", "refuel" and
// "refueled".
struct TopUpWords {
    // The title heads the question and, with " Success" added, the result. The verb goes into the
    // question and the past tense into the result and the story.
    const char* title;
    const char* verb;
    const char* pastTense;
    const char* icon;
};

// Tells the outcome twice from one pattern, as "You ..." in the popup and "I ..." in the story, so
// the two cannot drift apart.
void TellTopUp(const TopUpWords& words, const Ref<PMCEquipment>& item, int amount, int price)
{
    const std::string done = fmt::format("{} Success", words.title);
    // Filled in two passes. Here fmt puts in the past tense and turns the doubled braces into
    // single ones, giving "have refueled {0} (+{1}) for {2}{3}". ForItem then fills those, for
    // instance to "have refueled Truck (+100) for $1,250". With single braces fmt would take them
    // for its own arguments.
    const std::string pattern = fmt::format("have {} {{0}} (+{{1}}) for {{2}}{{3}}", words.pastTense);
    Steps::Result(words.icon, done, ForItem("You " + pattern, item->Name(), amount, price),
                  ForItem("I " + pattern, item->Name(), amount, price));
}

// The amount handed over by a refuel or a repair of equipment, whatever the item's level was
// before.
constexpr int Full = 100;
constexpr TopUpWords RefuelWords{"Refuel", "refuel", "refueled", FuelIcon};
constexpr TopUpWords RepairWords{"Repair", "repair", "repaired", RepairIcon};

// The price must be drawn already, as it is part of the question.
std::string TopUpQuestion(const TopUpWords& words, const Ref<PMCEquipment>& item, int price)
{
    return fmt::format("Do you want to {} {} for {}?", words.verb, item->Name(), Steps::Money(price));
}

// Fills one item's tank. ExecuteInteractionWith checks, draws the price and asks; Apply does the
// work after the payment. The item, the price and the amount pass from one to the other in the
// fields.
class InteractionWarlordEquipmentRefuel : public BaseInteractionWithCharacter {
public:
    explicit InteractionWarlordEquipmentRefuel(std::string uid) : _uid(std::move(uid)) {}

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        engine::Log("InteractionWarlordEquipmentRefuel");
        if (!Steps::PassesFacilityGate(FacilityType::FuelDepot))
            return;
        equipment = EquipmentByKey(_uid);
        if (!equipment)
            return;
        // At 99 the item can still be refuelled; from 100 on the player only gets a notice. The
        // test comes before the price is drawn.
        if (equipment->Fuel() > 99)
            return Steps::Notice("Full", "This equipment doesn't need to be refueled.");
        // From 500 to 2,499, since the upper bound is not reached.
        moneyValue = DrawBelow(500, 2500);
        refuelValue = Full;
        AskAndPay(*this, RefuelWords.title, TopUpQuestion(RefuelWords, equipment, moneyValue), RefuelWords.icon);
    }

    // Public because AskAndPay calls it from outside the class. The system is given the amount
    // first, and then the result is told with the same values the player agreed to.
    void Apply()
    {
        PMCEquipmentSystem(Steps::Company()).RefuelEquipment(equipment, refuelValue);
        TellTopUp(RefuelWords, equipment, refuelValue, moneyValue);
    }

    Ref<PMCEquipment> equipment;
    int moneyValue = 0;
    int refuelValue = 0;

private:
    std::string _uid;

public:
    void CompleteAndResultInteraction() override { HasNoOutcome("InteractionWarlordEquipmentRefuel"); }
};

// Works like refuelling, but needs a Repair Bay and takes its price range from the item's type.
class InteractionWarlordEquipmentRepair : public BaseInteractionWithCharacter {
public:
    explicit InteractionWarlordEquipmentRepair(std::string uid) : _uid(std::move(uid)) {}

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        engine::Log("UniqueProfession_Warlord_Equipment_Repair");
        if (!Steps::PassesFacilityGate(FacilityType::RepairBay))
            return;
        equipment = EquipmentByKey(_uid);
        if (!equipment)
            return;
        // The range belongs to the type, not to the damage, so a lightly and a badly worn item of
        // one type are priced alike. The upper end is left out of the draw.
        const auto [low, high] = PMCEquipmentSystem(Steps::Company()).GetRequiredRepairCost(equipment->Type());
        moneyValue = DrawBelow(low, high);
        // Tested after the price is drawn, so even a refused repair takes a number from the shared
        // randomizer.
        if (equipment->Condition() > 99)
            return Steps::Notice("Great Condition", "This equipment doesn't need to be fixed.");
        repairValue = Full;
        AskAndPay(*this, RepairWords.title, TopUpQuestion(RepairWords, equipment, moneyValue), RepairWords.icon);
    }

    void Apply()
    {
        PMCEquipmentSystem(Steps::Company()).RepairEquipment(equipment, repairValue);
        TellTopUp(RepairWords, equipment, repairValue, moneyValue);
    }

    Ref<PMCEquipment> equipment;
    int moneyValue = 0;
    int repairValue = 0;

private:
    std::string _uid;

public:
    void CompleteAndResultInteraction() override { HasNoOutcome("InteractionWarlordEquipmentRepair"); }
};

// Repairs one facility of the base. The amount is drawn at random and told as a percentage, so it
// has texts of its own instead of the top-up words.
class InteractionWarlordFacilityMaintain : public BaseInteractionWithCharacter {
public:
    explicit InteractionWarlordFacilityMaintain(std::string uid) : _uid(std::move(uid)) {}

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        engine::Log("UniqueProfession_Warlord_Facility_Maintain");
        const auto company = Steps::Company();
        if (!company)
            return;
        // The facility is found before the gate because the gate depends on its type. The first
        // one whose UID contains the id is taken.
        facility = engine::FindFirst(company->Base()->Facilities(), [&](const Ref<PMCFacility>& built) {
            return engine::Contains(built->UID(), _uid);
        });
        if (!facility)
            return;
        // A broken Repair Bay can always mend itself; everything else needs a working one.
        if (facility->Type() != FacilityType::RepairBay && !Steps::PassesFacilityGate(FacilityType::RepairBay))
            return;
        // From 75 to 100: the bound of 101 is what lets a full 100 come up.
        repairValue = DrawBelow(75, 101);
        // The company was checked at the top of the method, which is why it is used here without
        // another check.
        const auto [low, high] = PMCFacilitySystem(Steps::Company()->Base()).GetRequiredRepairCost(facility->Type());
        moneyValue = DrawBelow(low, high);
        if (facility->Condition() > 99)
            return Steps::Notice("Great Condition", "This facility doesn't need to be fixed.");
        AskAndPay(*this, "Repair",
                  "Do you want to repair " + facility->Name() + " for " + Steps::Money(moneyValue) + "?", RepairIcon);
    }

    void Apply()
    {
        // The company is looked up again because the answer comes later than the question.
        if (const auto company = Steps::Company())
            PMCFacilitySystem(company->Base()).RepairFacility(facility, repairValue);
        Steps::Result(RepairIcon, "Repair Success",
                      ForItem("You have repaired {0} (+{1}%) for {2}{3}", facility->Name(), repairValue, moneyValue),
                      ForItem("I have repaired {0} (+{1}%) for {2}{3}", facility->Name(), repairValue, moneyValue));
    }

    Ref<PMCFacility> facility;
    int moneyValue = 0;
    int repairValue = 0;

private:
    std::string _uid;

public:
    void CompleteAndResultInteraction() override { HasNoOutcome("InteractionWarlordFacilityMaintain"); }
};

// Heals one living member. The member is found from the character the action was started on, so no
// id is needed.
class InteractionWarlordPersonnelHeal : public BaseInteractionWithCharacter {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override
    {
        engine::Log("InteractionWarlordPersonnelHeal");
        if (!Steps::PassesFacilityGate(FacilityType::Infirmary))
            return;
        pmcPersonnel = MemberOf(character);
        if (!pmcPersonnel)
            return;
        const auto person = pmcPersonnel->Character();
        moneyValue = DrawBelow(500, 2500);
        // A member at 100 or more is turned away. The price has been drawn by then but is neither
        // shown nor charged.
        if (person->CharacterStatsData()->Health() >= 100)
            return Steps::Notice("Healthy", "At full health.");
        // The amount is fixed at 100, and the question does not name it; the player first sees it
        // in the result as "HP: +100".
        healthValue = 100;
        AskAndPay(*this, "Heal", "Do you want to heal " + FullName(*person) + " for " + Steps::Money(moneyValue) + "?",
                  HealIcon);
    }

    void Apply()
    {
        const auto person = pmcPersonnel->Character();
        PMCPersonnelSystem(Steps::Company()).HealPersonnelCharacter(pmcPersonnel, healthValue);
        Steps::Result(HealIcon, "Healing Success",
                      ForMember("You have healed {0} {1} (HP: +{2}) for {3}{4}", *person, healthValue, moneyValue),
                      ForMember("I have healed {0} {1} (HP: +{2}) for {3}{4}", *person, healthValue, moneyValue));
    }

    Ref<PMCPersonnel> pmcPersonnel;
    int moneyValue = 0;
    int healthValue = 0;

    void CompleteAndResultInteraction() override { HasNoOutcome("InteractionWarlordPersonnelHeal"); }
};

// Raises one member's morale by a random amount, which the player learns only after paying.
class InteractionWarlordPersonnelBoostMorale : public BaseInteractionWithCharacter {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override
    {
        engine::Log("InteractionWarlordPersonnelBoostMorale");
        if (!Steps::PassesFacilityGate(FacilityType::RecreationCenter))
            return;
        pmcPersonnel = MemberOf(character);
        if (!pmcPersonnel)
            return;
        const auto person = pmcPersonnel->Character();
        moneyValue = DrawBelow(500, 2500);
        // From 10 to 24, as the upper bound is left out.
        moraleValue = DrawBelow(10, 25);
        if (pmcPersonnel->Morale() > 99)
            return Steps::Notice("Top Morale", "At full morale level.");
        AskAndPay(*this, "Boost Morale",
                  "Do you want to boost morale of " + FullName(*person) + " for " + Steps::Money(moneyValue) + "?",
                  MoraleIcon);
    }

    void Apply()
    {
        const auto person = pmcPersonnel->Character();
        const PMCPersonnelSystem personnel(Steps::Company());
        personnel.BoostMoralePersonnelCharacter(pmcPersonnel, moraleValue);
        // The popup gets an extra text for the member's role after a blank line. The story line
        // leaves it out and stays one sentence.
        Steps::Result(
            MoraleIcon, "Boost Morale Success",
            ForMember("You have boosted morale of {0} {1} (Morale: +{2}) for {3}{4}\n\n", *person, moraleValue,
                      moneyValue) +
                personnel.GetBoostMoraleText(pmcPersonnel->RoleType()),
            ForMember("I have boosted morale of {0} {1} (Morale: +{2}) for {3}{4}", *person, moraleValue, moneyValue));
    }

    Ref<PMCPersonnel> pmcPersonnel;
    int moneyValue = 0;
    int moraleValue = 0;

    void CompleteAndResultInteraction() override { HasNoOutcome("InteractionWarlordPersonnelBoostMorale"); }
};

// Trains one member. The current skill picks a tier, and the tier sets the ranges for both the
// price and the gain.
class InteractionWarlordPersonnelTraining : public BaseInteractionWithCharacter {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override
    {
        engine::Log("UniqueProfession_Warlord_Personnel_Training");
        if (!Steps::PassesFacilityGate(FacilityType::TrainingGrounds))
            return;
        pmcPersonnel = MemberOf(character);
        if (!pmcPersonnel)
            return;
        const auto person = pmcPersonnel->Character();
        // Has to come before the tier is looked up, so that TrainingTier::Of is asked only about
        // skills of 99 or less. Nothing is drawn for a member who is turned away.
        if (pmcPersonnel->Skill() > 99)
            return Steps::Notice("Top Skill", "At full skill level.");
        const auto tier = TrainingTier::Of(pmcPersonnel->Skill());
        // The tier's bounds are both included, while DrawBelow leaves out its upper one, hence the
        // + 1 here and on the next line. A gain from 2 to 5 would be drawn with DrawBelow(2, 6),
        // which gives 2, 3, 4 or 5.
        moneyValue = DrawBelow(tier.priceFrom, tier.priceTo + 1);
        skillValue = DrawBelow(tier.gainFrom, tier.gainTo + 1);
        AskAndPay(*this, "Train",
                  "Do you want to train " + FullName(*person) + " for " + Steps::Money(moneyValue) + "?", TrainingIcon);
    }

    void Apply()
    {
        const auto person = pmcPersonnel->Character();
        const PMCPersonnelSystem personnel(Steps::Company());
        // The gain is applied before the texts are built, and the role's training text is asked of
        // the same system object.
        personnel.TrainPersonnelCharacter(pmcPersonnel, skillValue);
        Steps::Result(
            TrainingIcon, "Training Success",
            ForMember("You have trained {0} {1} (Skill: +{2}) for {3}{4}\n\n", *person, skillValue, moneyValue) +
                personnel.GetTrainingResultText(pmcPersonnel->RoleType()),
            ForMember("I have trained {0} {1} (Skill: +{2}) for {3}{4}", *person, skillValue, moneyValue));
    }

    // Set by ExecuteInteractionWith and read by Apply once the player has paid; the zeros below
    // are only the values before that.
    Ref<PMCPersonnel> pmcPersonnel;
    int moneyValue = 0;
    int skillValue = 0;

    void CompleteAndResultInteraction() override { HasNoOutcome("InteractionWarlordPersonnelTraining"); }
};

// clang-format off
const InteractionRows equipment(InteractionMenu::WarlordEquipment, {
    {UniqueProfession_Warlord_Equipment_Refuel, Start<InteractionWarlordEquipmentRefuel, &InteractionRequest::id>},
    {UniqueProfession_Warlord_Equipment_Repair, Start<InteractionWarlordEquipmentRepair, &InteractionRequest::id>},
});
// The request's id names the facility and becomes the action's _uid.
const InteractionRows facility(InteractionMenu::WarlordFacility, {
    {UniqueProfession_Warlord_Base_Facility_Maintain, Start<InteractionWarlordFacilityMaintain, &InteractionRequest::id>},
});
// No id is passed here: these actions have default constructors and find their member from the
// character given to ExecuteInteractionWith.
const InteractionRows members(InteractionMenu::Person, {
    {UniqueProfession_Warlord_Personnel_Heal, Start<InteractionWarlordPersonnelHeal>},
    {UniqueProfession_Warlord_Personnel_BoostMorale, Start<InteractionWarlordPersonnelBoostMorale>},
    {UniqueProfession_Warlord_Personnel_Training, Start<InteractionWarlordPersonnelTraining>},
});
// clang-format on

} // namespace
} // namespace TOVRENNA_FILES::Scripts
