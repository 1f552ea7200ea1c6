#include "scripts/sports/texts/profession_sportsperson_data_texts.h"

namespace TOVRENNA_FILES::Scripts {

using T = ProfessionSportspersonDataTexts;

const engine::TextTable T::SoccerPositions = {"Goalkeeper", "Defender", "Midfielder", "Forward", "Striker"};
const engine::TextTable T::FootballPositions = {"Quarterback", "Running Back", "Wide Receiver", "Linebacker", "Kicker"};
const engine::TextTable T::BasketballPositions = {"Point Guard", "Shooting Guard", "Small Forward", "Power Forward",
                                                  "Center"};
const engine::TextTable T::BaseballPositions = {"Pitcher", "Catcher", "Infielder", "Outfielder", "Designated Hitter"};
const engine::TextTable T::HockeyPositions = {"Goalie", "Defenseman", "Center", "Winger", "Enforcer"};
const engine::TextTable T::VolleyballPositions = {"Setter", "Outside Hitter", "Middle Blocker", "Libero"};

} // namespace TOVRENNA_FILES::Scripts
