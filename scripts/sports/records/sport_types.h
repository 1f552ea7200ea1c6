#pragma once

#include "engine/core/named_enum.h"

namespace TOVRENNA_FILES::Scripts {

// Tennis, volleyball and golf have no careers.
NAMED_ENUM(SportspersonSportType, Soccer, Football, Tennis, Basketball, Baseball, Hockey, Volleyball, Golf);
NAMED_ENUM(SportspersonSportLeagueType, ProEnglishSoccerLeague, ProSpanishSoccerLeague, ProAmericanFootballLeague,
           ProAmericanBasketballAssociation, ProAmericanBaseballLeague, ProAmericanHockeyLeague, TennisChampionship,
           VolleyballChampionship, GolfChampionship);

// Skills and positions. The player reads these names, split at their capitals.
NAMED_ENUM(SportSoccerSkillType, BallHandling, Shooting, Passing, Speed, Stamina, Defense, Leadership, Tricks,
           Teamwork);
NAMED_ENUM(SportFootballSkillType, Strength, ThrowingAccuracy, Catching, Speed, Tactics, Defense, TeamCoordination);
NAMED_ENUM(SportBasketballSkillType, Dribbling, ShootingAccuracy, Passing, Defense, SpeedAndAgility, VerticalLeap,
           CourtVision);
NAMED_ENUM(SportBaseballSkillType, BattingPower, BattingAccuracy, PitchControl, Fielding, Throwing, Speed, Focus);
NAMED_ENUM(SportHockeySkillType, StickHandling, Shooting, Checking, SkatingSpeed, Defense, Passing, Stamina);

NAMED_ENUM(SportspersonSoccerPlayerType, Goalkeeper, Defender, Midfielder, Forward, Striker);
NAMED_ENUM(SportspersonFootballPlayerType, Quarterback, RunningBack, WideReceiver, Linebacker, Kicker);
NAMED_ENUM(SportspersonBasketballPlayerType, PointGuard, ShootingGuard, SmallForward, PowerForward, Center);
NAMED_ENUM(SportspersonBaseballPlayerType, Pitcher, Catcher, Infielder, Outfielder, DesignatedHitter);
NAMED_ENUM(SportspersonHockeyPlayerType, Goalie, Defenseman, Center, Winger, Enforcer);
NAMED_ENUM(SportspersonVolleyballPlayerType, Setter, OutsideHitter, MiddleBlocker, Libero);

} // namespace TOVRENNA_FILES::Scripts
