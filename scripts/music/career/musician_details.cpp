/*
 * Fills a details sheet from the player's musician record: titles and icon first, then the text
 * lines, then the two rings. The record is only read, and its route decides whether label and band
 * lines are added.
 */
#include "scripts/music/career/musician_details.h"

#include "engine/core/text.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/music/career/musician_system.h"
#include "scripts/music/records/musician_profession.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {

void DescribeMusicianCareer(DetailsSheet& sheet, const MainCharacter& life)
{
    const auto& career = life.UniqueProfessionMusicianData();
    sheet.mainTitle = "Musician";
    // A life without a musician record gets the main title alone; lines and rings stay as the
    // caller passed them.
    if (!career)
        return;
    const std::string role(engine::NameOf(career->CareerType()));
    // A singer with the stage name Nova reads "Singer: Nova"; with an empty stage name the first
    // and last name stand in.
    sheet.title = career->StageName().empty() ? fmt::format("{}: {} {}", role, life.FirstName(), life.LastName())
                                              : fmt::format("{}: {}", role, career->StageName());
    if (!career->IconPath().empty())
        sheet.icon = career->IconPath();
    // This assignment replaces the whole list, so the label and band lines have to be appended
    // after it.
    sheet.lines = {{"Type:", std::string(engine::NameOf(career->RouteType()))},
                   {"Career:", role},
                   {"Genre:", TovrennaUtilities::SplitCamelCase(engine::NameOf(career->GenreType()))},
                   {"Total Earnings:", engine::FormatMoney(life.Currency(), career->TotalEarnings())}};
    if (career->RouteType() != MusicianRouteType::Independent) {
        const auto& label = career->RecordLabel();
        sheet.lines.push_back({"Record Label:", label ? label->Name() : "None"});
        sheet.lines.push_back({"Royalty:", label ? fmt::format("{}%", label->RoyaltyRate()) : "None"});
        sheet.lines.push_back(
            {"Contract Years:",
             label ? fmt::format("{} ({})", label->ContractYearsPassed(), label->ContractYearsTerm()) : "None"});
    }
    // A band without members adds no line, and null entries are passed over in the loop.
    if (career->RouteType() == MusicianRouteType::Band && career->Band() && !career->Band()->BandCharacters().empty()) {
        std::string members;
        for (const auto& member : career->Band()->BandCharacters())
            if (member)
                members += member->FirstName() + ", ";
        sheet.lines.push_back({"Band Members:", members});
    }
    // Title and value are looked up from the same role, so the ring names the skill it shows.
    sheet.rings = {{MusicianSystem().GetSkillTitleBasedOnMusicianCareerType(career->CareerType()),
                    MusicianSystem().GetSkillValueBasedOnMusicianCareerType(career->CareerType())},
                   {"Music Buzz", career->MusicBuzzOfMusician()}};
}

} // namespace TOVRENNA_FILES::Scripts
