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

// Hands the visitor the league's list on a sport's record and a way to replace it; a league of another sport visits
// nothing.
template <class Sport, class Visitor>
void VisitLeagueSlot(Sport& record, SportspersonSportLeagueType league, Visitor visit)
{
    using enum SportspersonSportLeagueType;
    const auto with = [&](const Ref<SportTeamList>& list, auto set) {
        visit(list, [&](Ref<SportTeamList> teams) { (record.*set)(std::move(teams)); });
    };
    if constexpr (std::is_same_v<Sport, SportSoccer>) {
        if (league == ProEnglishSoccerLeague)
            with(record.AllTeamsProEnglishSoccerLeague(), &Sport::template SetAllTeamsProEnglishSoccerLeague<>);
        if (league == ProSpanishSoccerLeague)
            with(record.AllTeamsProSpanishSoccerLeague(), &Sport::template SetAllTeamsProSpanishSoccerLeague<>);
    } else if constexpr (std::is_same_v<Sport, SportFootball>) {
        if (league == ProAmericanFootballLeague)
            with(record.AllTeamsProAmericanFootballLeague(), &Sport::template SetAllTeamsProAmericanFootballLeague<>);
    } else if constexpr (std::is_same_v<Sport, SportBasketball>) {
        if (league == ProAmericanBasketballAssociation)
            with(record.AllTeamsProAmericanBasketballAssociation(),
                 &Sport::template SetAllTeamsProAmericanBasketballAssociation<>);
    } else if constexpr (std::is_same_v<Sport, SportBaseball>) {
        if (league == ProAmericanBaseballLeague)
            with(record.AllTeamsProAmericanBaseballLeague(), &Sport::template SetAllTeamsProAmericanBaseballLeague<>);
    } else if constexpr (std::is_same_v<Sport, SportHockey>) {
        if (league == ProAmericanHockeyLeague)
            with(record.AllTeamsProAmericanHockeyLeague(), &Sport::template SetAllTeamsProAmericanHockeyLeague<>);
    }
}

// The league's teams on a sport's record; none until the league was first ranked, and none for another sport's.
template <class Sport>
const std::vector<Ref<SportTeam>>* LeagueList(Sport& record, SportspersonSportLeagueType league)
{
    const std::vector<Ref<SportTeam>>* teams = nullptr;
    VisitLeagueSlot(record, league, [&](const Ref<SportTeamList>& list, auto) {
        if (list)
            teams = &list->Items();
    });
    return teams;
}

// A ranking's teams become the league's list.
template <class Sport>
void StoreLeagueList(Sport& record, SportspersonSportLeagueType league, std::vector<Ref<SportTeam>> teams)
{
    VisitLeagueSlot(record, league,
                    [&](const Ref<SportTeamList>&, auto set) { set(New<SportTeamList>(std::move(teams))); });
}

// The age at which the league's table was last made; 0 until then, and for a league without a table.
int LeagueAgeStamp(const SportspersonProfession& career, SportspersonSportLeagueType league);
void SetLeagueAgeStamp(SportspersonProfession& career, SportspersonSportLeagueType league, int age);

} // namespace TOVRENNA_FILES::Scripts
