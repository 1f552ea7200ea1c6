#include "engine/core/text.h"
#include "scripts/details_actions/details/subjects/subject_steps.h"
#include "scripts/foundation/probability_and_randomizer_service.h"

namespace TOVRENNA_FILES::Scripts {

std::optional<DetailsSheet> DescribePrison(const DynamicDetailsActionsModel&)
{
    const auto life = CurrentLife();
    const Ref<CrimeData> record = life->CharacterCrimeData() ? life->CharacterCrimeData() : New<CrimeData>();
    std::vector<std::string> crimes;
    for (const Ref<Crime>& crime : record->CurrentCrimes())
        crimes.push_back(SpacedName(crime->CrimeType()));

    const double stance = SharedRandom().Next(0, 101);
    const double mood = SharedRandom().Next(0, 101);
    return DetailsSheet{
        .mainTitle = "Prison",
        .title = fmt::format("{} {} Prison", engine::NameOf(life->Gender()), life->CharacterCountryData()->City()),
        .icon = "Icons/OccupationIcons/occupationIcon_prison",
        .lines = {{"Prison Level:", "Medium"},
                  {"Crime:", engine::Join(crimes, ", ")},
                  {"Years Total:", std::to_string(record->CurrentYearsInPrisonTotal())},
                  {"Years Remaining:", std::to_string(record->CurrentYearsInPrisonRemaining())}},
        .rings = {{"Stance", stance}, {"Mood", mood}},
        .actions = InteractionsStructureDataService::GetInteractions_Prison(),
        .execute = InteractionsService::ExecuteInteractionActivity_Prison,
    };
}

} // namespace TOVRENNA_FILES::Scripts
