/*
 * Turns a sport's stored skill levels into coloured lines of text, creating the data it reads
 * where that is missing. The entry function makes sure there is a career, the switch picks the
 * record type with its getter and setter, and a template appends one line for each skill between
 * the two rules. What is created belongs to the player's data and stays there afterwards.
 */
#include "scripts/sports/skills/sport_skill_lines.h"

#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/sports/records/sport_players.h"
#include "scripts/sports/records/sportsperson_profession.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

template <class Sport>
void AddLinesOf(const Ref<Sport>& record, std::vector<std::string>& lines)
{
    for (const auto& [skill, level] : record->GetSkillsDic())
        lines.push_back(TovrennaUtilities::SplitCamelCase(engine::NameOf(skill)) +
                        " - <color=" + GetColorOfString(level) + "><b>" + std::to_string(level) + "%</b></color>");
}

// Get and Set are member function pointers, so one body serves five record types. The getter is
// called again after the setter, so a new record is the one listed.
template <class Sport, class Get, class Set>
void LinesOf(SportspersonProfession& career, Get get, Set set, std::vector<std::string>& lines)
{
    if (!(career.*get)())
        (career.*set)(New<Sport>());
    AddLinesOf((career.*get)(), lines);
}

} // namespace

std::string GetColorOfString(double value)
{
    // The bands meet without a gap: 40 is green and 39.5 brown, while 100.5 or a negative value
    // drops through to black.
    if (value >= 40 && value <= 100)
        return "#008E00";
    if (value >= 20 && value < 40)
        return "#945100";
    if (value >= 0 && value < 20)
        return "#941100";
    return "#000000";
}

std::vector<std::string> SetupSkillLinesForSportspersonDrillAndImproveInteraction(SportspersonSportType sport)
{
    std::vector<std::string> lines{SkillLinesRule};
    const Ref<MainCharacter> player = CharacterService::GET_MainCharacterData();
    if (!player->UniqueProfessionSportspersonData()) {
        player->SetUniqueProfessionSportspersonData(New<SportspersonProfession>());
        // The save runs before the switch, so a sport record made there is not part of it.
        CharacterService().SaveMainCharacterDataToFile();
    }
    SportspersonProfession& career = *player->UniqueProfessionSportspersonData();
    using P = SportspersonProfession;
    using enum SportspersonSportType;
    switch (sport) {
    case Soccer: LinesOf<SportSoccer>(career, &P::SportSoccer, &P::SetSportSoccer, lines); break;
    case Football: LinesOf<SportFootball>(career, &P::SportFootball, &P::SetSportFootball, lines); break;
    case Baseball: LinesOf<SportBaseball>(career, &P::SportBaseball, &P::SetSportBaseball, lines); break;
    case Basketball: LinesOf<SportBasketball>(career, &P::SportBasketball, &P::SetSportBasketball, lines); break;
    case Hockey: LinesOf<SportHockey>(career, &P::SportHockey, &P::SetSportHockey, lines); break;
    // The result is then just the two rules.
    default: break;
    }
    lines.emplace_back(SkillLinesRule);
    return lines;
}

} // namespace TOVRENNA_FILES::Scripts
