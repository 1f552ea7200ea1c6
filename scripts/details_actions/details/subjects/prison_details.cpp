/*
 * Supplies the prison screen with its actions and its sheet. DescribePrison hands out a blank
 * sheet, WritePrison fills in the texts, icon and rings from the current life and its crime
 * record, and InitData_Prison loads the actions and routes each tap by its type.
 */
#include "engine/core/text.h"
#include "scripts/details_actions/details/dynamic_details_actions_view.h"
#include "scripts/details_actions/details/subjects/subject_steps.h"
#include "scripts/foundation/probability_and_randomizer_service.h"

namespace TOVRENNA_FILES::Scripts {

void DynamicDetailsActionsView::InitData_Prison()
{
    _interactionsStructureData = InteractionsStructureDataService().GetInteractions_Prison();
    sheet.execute = [](InteractionType type) {
        InteractionsService::Instance().ExecuteInteractionActivity_Prison(type);
    };
}

// Written always, from an empty crime record when the player has none.
void WritePrison(DetailsSheet& sheet)
{
    const auto life = CurrentLife();
    const Ref<CrimeData> record = life->CharacterCrimeData() ? life->CharacterCrimeData() : New<CrimeData>();
    std::vector<std::string> crimes;
    for (const Ref<Crime>& crime : record->CurrentCrimes())
        crimes.push_back(SpacedName(crime->CrimeType()));

    // Both values are rolled afresh on each call and kept only in the rings, so writing the sheet
    // again changes them.
    const double stance = SharedRandom().Next(0, 101);
    const double mood = SharedRandom().Next(0, 101);
    sheet.mainTitle = "Prison";
    sheet.title = fmt::format("{} {} Prison", engine::NameOf(life->Gender()), life->CharacterCountryData()->City());
    sheet.lines = {{"Prison Level:", "Medium"},
                   {"Crime:", engine::Join(crimes, ", ")},
                   {"Years Total:", std::to_string(record->CurrentYearsInPrisonTotal())},
                   {"Years Remaining:", std::to_string(record->CurrentYearsInPrisonRemaining())}};
    sheet.icon = "Icons/OccupationIcons/occupationIcon_prison";
    sheet.rings = {{"Stance", stance}, {"Mood", mood}};
}

// The model is ignored and the result always holds a sheet, never nullopt.
std::optional<DetailsSheet> DescribePrison(const DynamicDetailsActionsModel&)
{
    return DetailsSheet{};
}

} // namespace TOVRENNA_FILES::Scripts
