#include "scripts/sports/records/sport_players.h"

namespace TOVRENNA_FILES::Scripts {

DEFINE_RECORD(BaseSport, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Sportsperson.Sports.BaseSport");
DEFINE_RECORD(SportSoccer, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Sportsperson.Sports.SportSoccer");
DEFINE_RECORD(SportFootball, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Sportsperson.Sports.SportFootball");
DEFINE_RECORD(SportBasketball,
              "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Sportsperson.Sports.SportBasketball");
DEFINE_RECORD(SportBaseball, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Sportsperson.Sports.SportBaseball");
DEFINE_RECORD(SportHockey, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Sportsperson.Sports.SportHockey");
DEFINE_RECORD(SportGolf, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Sportsperson.Sports.SportGolf");
DEFINE_RECORD(SportTennis, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Sportsperson.Sports.SportTennis");
DEFINE_RECORD(SportVolleyball,
              "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Sportsperson.Sports.SportVolleyball");

} // namespace TOVRENNA_FILES::Scripts
