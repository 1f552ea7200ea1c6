#pragma once

#include "engine/core/text_table.h"
#include "scripts/content/interaction_data_texts.h"
#include "scripts/sports/records/sport_types.h"

namespace TOVRENNA_FILES::Scripts {

// What a drill's result says: a heading, and for every skill of a sport ten sentences about practising that very skill,
// in the order of the sport's skills, in the story's placeholders.
struct InteractionDataTexts::InteractionSportspersonDrillAndImprove {
    static const engine::TextTable Titles;

    struct Baseball {
        static const engine::TextTable BaseballSkillBattingPowerTexts;
        static const engine::TextTable BaseballSkillBattingAccuracyTexts;
        static const engine::TextTable BaseballSkillPitchControlTexts;
        static const engine::TextTable BaseballSkillFieldingTexts;
        static const engine::TextTable BaseballSkillThrowingTexts;
        static const engine::TextTable BaseballSkillSpeedTexts;
        static const engine::TextTable BaseballSkillFocusTexts;
    };
    struct Basketball {
        static const engine::TextTable BasketballSkillDribblingTexts;
        static const engine::TextTable BasketballSkillShootingAccuracyTexts;
        static const engine::TextTable BasketballSkillPassingTexts;
        static const engine::TextTable BasketballSkillDefenseTexts;
        static const engine::TextTable BasketballSkillSpeedAndAgilityTexts;
        static const engine::TextTable BasketballSkillVerticalLeapTexts;
        static const engine::TextTable BasketballSkillCourtVisionTexts;
    };
    struct Football {
        static const engine::TextTable FootballSkillStrengthTexts;
        static const engine::TextTable FootballSkillThrowingAccuracyTexts;
        static const engine::TextTable FootballSkillCatchingTexts;
        static const engine::TextTable FootballSkillSpeedTexts;
        static const engine::TextTable FootballSkillTacticsTexts;
        static const engine::TextTable FootballSkillDefenseTexts;
        static const engine::TextTable FootballSkillTeamCoordinationTexts;
    };
    struct Hockey {
        static const engine::TextTable HockeySkillStickHandlingTexts;
        static const engine::TextTable HockeySkillShootingTexts;
        static const engine::TextTable HockeySkillCheckingTexts;
        static const engine::TextTable HockeySkillSkatingSpeedTexts;
        static const engine::TextTable HockeySkillDefenseTexts;
        static const engine::TextTable HockeySkillPassingTexts;
        static const engine::TextTable HockeySkillStaminaTexts;
    };
    struct Soccer {
        static const engine::TextTable SoccerSkillBallHandlingTexts;
        static const engine::TextTable SoccerSkillShootingTexts;
        static const engine::TextTable SoccerSkillPassingTexts;
        static const engine::TextTable SoccerSkillSpeedTexts;
        static const engine::TextTable SoccerSkillStaminaTexts;
        static const engine::TextTable SoccerSkillDefenseTexts;
        static const engine::TextTable SoccerSkillLeadershipTexts;
        static const engine::TextTable SoccerSkillTricksTexts;
        static const engine::TextTable SoccerSkillTeamworkTexts;
    };
};

class SportspersonDrillTexts {
public:
    static const engine::TextTable& Titles();

    // The sentences for the skill at that place of the sport's skills; the sport's first skill for a place beyond
    // them, and one empty sentence for a sport without skills.
    static const engine::TextTable& LinesOf(SportspersonSportType sport, int skill);
};

} // namespace TOVRENNA_FILES::Scripts
