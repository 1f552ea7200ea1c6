#pragma once

#include "engine/core/log.h"
#include "scripts/sports/records/sport_players.h"
#include "scripts/sports/records/sportsperson_profession.h"

#include <type_traits>

namespace TOVRENNA_FILES::Scripts {

// Hands the visitor the player record of a team sport, made first when asked to; other sports visit nothing.
template <class Visitor>
void VisitSportRecord(SportspersonProfession& career, SportspersonSportType sport, bool create, Visitor visit)
{
    const auto with = [&](auto get, auto set, auto* kind) {
        using Sport = std::remove_pointer_t<decltype(kind)>;
        if (!(career.*get)() && create)
            (career.*set)(New<Sport>());
        if (const auto& record = (career.*get)())
            visit(*record);
    };
    using P = SportspersonProfession;
    switch (sport) {
    case SportspersonSportType::Soccer:
        return with(&P::SportSoccer, &P::SetSportSoccer<>, static_cast<SportSoccer*>(nullptr));
    case SportspersonSportType::Football:
        return with(&P::SportFootball, &P::SetSportFootball<>, static_cast<SportFootball*>(nullptr));
    case SportspersonSportType::Basketball:
        return with(&P::SportBasketball, &P::SetSportBasketball<>, static_cast<SportBasketball*>(nullptr));
    case SportspersonSportType::Baseball:
        return with(&P::SportBaseball, &P::SetSportBaseball<>, static_cast<SportBaseball*>(nullptr));
    case SportspersonSportType::Hockey:
        return with(&P::SportHockey, &P::SetSportHockey<>, static_cast<SportHockey*>(nullptr));
    default: return;
    }
}

// The league's list on a sport's record; none for a league of another sport.
template <class Sport>
std::vector<Ref<SportTeam>>* LeagueList(Sport& record, SportspersonSportLeagueType league)
{
    using enum SportspersonSportLeagueType;
    if constexpr (std::is_same_v<Sport, SportSoccer>) {
        if (league == ProEnglishSoccerLeague)
            return &record.AllTeamsProEnglishSoccerLeague();
        if (league == ProSpanishSoccerLeague)
            return &record.AllTeamsProSpanishSoccerLeague();
    } else if constexpr (std::is_same_v<Sport, SportFootball>) {
        if (league == ProAmericanFootballLeague)
            return &record.AllTeamsProAmericanFootballLeague();
    } else if constexpr (std::is_same_v<Sport, SportBasketball>) {
        if (league == ProAmericanBasketballAssociation)
            return &record.AllTeamsProAmericanBasketballAssociation();
    } else if constexpr (std::is_same_v<Sport, SportBaseball>) {
        if (league == ProAmericanBaseballLeague)
            return &record.AllTeamsProAmericanBaseballLeague();
    } else if constexpr (std::is_same_v<Sport, SportHockey>) {
        if (league == ProAmericanHockeyLeague)
            return &record.AllTeamsProAmericanHockeyLeague();
    }
    return nullptr;
}

// The age at which the league's table was last made; 0 until then, and for a league without a table.
int LeagueAgeStamp(const SportspersonProfession& career, SportspersonSportLeagueType league);
void SetLeagueAgeStamp(SportspersonProfession& career, SportspersonSportLeagueType league, int age);

} // namespace TOVRENNA_FILES::Scripts
