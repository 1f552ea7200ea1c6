#include "scripts/interactions/activities/healthcare.h"

#include "engine/core/text.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/character/services/health_data_service.h"
#include "scripts/foundation/tovrenna_utilities.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum CharacterStatsDataType;
using Body = BodyGestureType;
using Entries = InteractionsConstantDataHealthcareMenu;

// "Common Cold, Broken Arm".
template <class Ailment>
std::string NamesOf(const std::vector<Ref<Ailment>>& ailments)
{
    std::vector<std::string> names;
    for (const Ref<Ailment>& ailment : ailments)
        names.push_back(HealthDataService().NameOf(ailment->Type()));
    return engine::Join(names, ", ");
}

// The popup sets the cures apart; the story keeps to one paragraph.
void ListCures(InteractionResult& result, const std::string& cures)
{
    result.story += " " + cures;
    result.text += "\n\n" + cures;
}

const InteractionRows rows(InteractionMenu::Healthcare,
                           {{InteractionType::Healthcare_VisitDoctor, Start<InteractionVisitDoctor>},
                            {InteractionType::Healthcare_CureAddiction, Start<InteractionCureAddiction>}});

} // namespace

InteractionVisitDoctor::InteractionVisitDoctor()
    : PaidActivity({Entries::InteractionVisitDoctor,
                    StageScenarios::InteractionVisitDoctor,
                    {Body::SittingIdle},
                    {Body::SittingIdle}})
{}

InteractionResult InteractionVisitDoctor::Outcome()
{
    const StatChanges changes = ChangeStats(Player(), {{Happiness, 1, 2}, {Health, 10, 14}, {Discipline, 0, 1}});
    // The option list has already made the visit free where healthcare is, so the price paid was 0 there.
    const bool isFree = engine::Contains(Player()->CharacterCountryData()->IsFreeHealthcareString(), "yes");
    // Written out for the popup and for the story, with no placeholder to turn.
    const std::string cost = isFree ? "free." : PriceText() + "!";
    InteractionResult result{.title = Chosen().name,
                             .text = fmt::format("You've checked up your health with {} for {}", Chosen().name, cost),
                             .story = fmt::format("I've checked up my health with {} for {}", Chosen().name, cost)};

    if (const std::string illnesses = NamesOf(Player()->CharacterMedicalData()->IllnessesList()); !illnesses.empty()) {
        HealthDataService().CureAllIllnessesAndInjuries();
        ListCures(result, "Illnesses cured: " + illnesses);
    }
    // The bar stands where the cure left it; its change is the visit's own.
    result.bars = {changes.Bar(Health)};
    return result;
}

InteractionCureAddiction::InteractionCureAddiction()
    : PaidActivity({Entries::InteractionCureAddiction,
                    StageScenarios::InteractionVisitDoctor,
                    {Body::Drunk},
                    {Body::SittingIdle}})
{}

void InteractionCureAddiction::ExecuteInteractionWith(const Ref<TovrennaCharacter>& player)
{
    if (Player()->CharacterMedicalData()->AddictionsList().empty())
        return Refuse("No Addictions", "You don't have any addictions.");
    PaidActivity::ExecuteInteractionWith(player);
}

InteractionResult InteractionCureAddiction::Outcome()
{
    const StatChanges changes = ChangeStats(Player(), {{Happiness, 10, 19}, {Health, 10, 14}, {Discipline, 0, 1}});
    // Written out for the popup and for the story, with no placeholder to turn. The story's own line is told of "my"
    // addictions: "I went to Rehab to cure your addictions" speaks to the player in the player's own story, a slip in
    // a shown text put right.
    InteractionResult result{
        .title = Chosen().name,
        .text = fmt::format("You went to {} to cure your addictions for {}!", Chosen().name, PriceText()),
        .story = fmt::format("I went to {} to cure my addictions for {}!", Chosen().name, PriceText())};

    ListCures(result, "Addictions cured: " + NamesOf(Player()->CharacterMedicalData()->AddictionsList()));
    HealthDataService().CureAllAddictions();
    result.bars = {changes.Bar(Health)};
    return result;
}

} // namespace TOVRENNA_FILES::Scripts
