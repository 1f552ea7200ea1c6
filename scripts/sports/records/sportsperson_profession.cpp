#include "scripts/sports/records/sportsperson_profession.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/fame/popups/fame_popup_data_service.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/main_screen/services/iap_service.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/sports/career/sport_record_access.h"
#include "scripts/sports/career/sportsperson_system.h"
#include "scripts/sports/scenarios/sportsperson_scenarios.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {

namespace {

template <class Sport>
Sport& Opened(Ref<Sport>& slot)
{
    if (!slot)
        slot = New<Sport>();
    return *slot;
}

} // namespace

DEFINE_RECORD(SportsSeason, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Sportsperson.SportsSeason");
DEFINE_RECORD(SportspersonAward, "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Sportsperson.SportspersonAward");
DEFINE_RECORD(SportspersonProfession,
              "TOVRENNA_FILES.Scripts.Occupation.UniqueProfessions.Sportsperson.SportspersonProfession");

SportsSeason::SportsSeason(int year) : Year_(year) {}

SportspersonAward::SportspersonAward(std::string awardName, std::string category, int year)
    : AwardName_(std::move(awardName)), Category_(std::move(category)), Year_(year)
{}

std::string SportspersonAward::ToString() const
{
    return fmt::format("{} - {} ({})", AwardName_, Category_, Year_);
}

template <class Visitor>
void SportspersonProfession::VisitSlot(SportspersonSportType sport, Visitor visit)
{
    switch (sport) {
    case SportspersonSportType::Soccer: return visit(SportSoccer_);
    case SportspersonSportType::Football: return visit(SportFootball_);
    case SportspersonSportType::Basketball: return visit(SportBasketball_);
    case SportspersonSportType::Baseball: return visit(SportBaseball_);
    case SportspersonSportType::Hockey: return visit(SportHockey_);
    default: return;
    }
}

int SportspersonProfession::GetMastery()
{
    int mastery = 0;
    VisitSlot(SportType_, [&](auto& slot) { mastery = Opened(slot).Mastery(); });
    return mastery;
}

int SportspersonProfession::GetOverallSkill(std::optional<SportspersonSportType> sport)
{
    int skill = 0;
    VisitSlot(sport.value_or(SportType_), [&](auto& slot) { skill = Opened(slot).GetOverallSkill(); });
    return skill;
}

void SportspersonProfession::IncreaseMastery(int amount)
{
    VisitSlot(SportType_, [&](auto& slot) {
        if (slot)
            slot->IncreaseMastery(amount);
    });
}

void SportspersonProfession::DecreaseMastery(int amount)
{
    VisitSlot(SportType_, [&](auto& slot) {
        if (slot)
            slot->DecreaseMastery(amount);
    });
}

void SportspersonProfession::IncreaseChampionshipsNum()
{
    VisitSlot(SportType_, [](auto& slot) {
        if (slot)
            slot->IncreaseCareerChampionships();
    });
}

void SportspersonProfession::ResetSportspersonData()
{
    IsActive_ = false;
    IconPath_ = std::string();
    SubIconPath_ = std::string();
    TotalEarnings_ = 0;
    ContractYearsPassed_ = 0;
    SportType_ = SportspersonSportType::Soccer;
    YearsActive_ = 0;
    WasInjured_ = false;
    SeasonNum_ = 0;
}

void SportspersonProfession::ProcessYearlyCareerProgress()
{
    IncrementSeasonNum();
    IncrementYearsActive();
    IncrementContractYearsPassed();
    SportspersonGameSimulationScenario().LoadAndEnqueueShowStartPopup(true);
}

void SportspersonProfession::ProcessYearlyAlgorithmsAfterSimulationGame()
{
    SportspersonSystem sports;
    if (!IsActive_)
        return;
    const SportTeams teams = sports.RunSeasonRankingGenerator(SportType_, LeagueType_, true);
    const int standing = sports.GetStandingRankOfMyTeam(teams);
    sports.UpdateMyTeamDataAfterSeason(teams);
    if (const Ref<SportTeam> team = sports.GetMyTeam())
        SportspersonSeasonResultScenario().ShowSeasonTeamResult(standing, team);
    if (ContractYearsPassed_ >= ContractYears_) {
        engine::Log("sportsperson CheckIfNeedToCompleteOrRenewContract");
        sports.RenewOrFinishContractAndShowPopup(standing);
    }
    CheckIfNeedToMakeFamous(GetMastery());
}

void SportspersonProfession::CheckIfNeedToMakeFamous(int mastery)
{
    FamePopupDataService famePopups;
    if (!IAPService::CheckIfUsingIAP(IAPType::Superstar) && mastery < 11)
        return;
    const Ref<MainCharacter> player = CharacterService::GET_MainCharacterData();
    if (!player->CharacterFameData() || player->CharacterFameData()->IsFamous())
        return;
    for (const auto& waiting : QueuesDispatcher::GetMainPopupQueue())
        if (engine::Contains(waiting->MainTitle(), "New Star"))
            return;
    // The queuing writes "became famous popup"; a star made this year already by another career draws nothing.
    if (famePopups.IsNewStarDue())
        famePopups.EnqueueNewStarOncePerYear(FameType::Sportsperson, SharedRandom().Next(10, 26));
}

int LeagueAgeStamp(const SportspersonProfession& career, SportspersonSportLeagueType league)
{
    using enum SportspersonSportLeagueType;
    switch (league) {
    case ProEnglishSoccerLeague: return career.LastTimePlayerAgeGeneratedSeasonRankingProEnglishSoccerLeague();
    case ProSpanishSoccerLeague: return career.LastTimePlayerAgeGeneratedSeasonRankingProSpanishSoccerLeague();
    case ProAmericanFootballLeague: return career.LastTimePlayerAgeGeneratedSeasonRankingProAmericanFootballLeague();
    case ProAmericanBasketballAssociation:
        return career.LastTimePlayerAgeGeneratedSeasonRankingProAmericanBasketballLeague();
    case ProAmericanBaseballLeague: return career.LastTimePlayerAgeGeneratedSeasonRankingProAmericanBaseballLeague();
    case ProAmericanHockeyLeague: return career.LastTimePlayerAgeGeneratedSeasonRankingProAmericanHockeyLeague();
    default: return 0;
    }
}

void SetLeagueAgeStamp(SportspersonProfession& career, SportspersonSportLeagueType league, int age)
{
    using enum SportspersonSportLeagueType;
    switch (league) {
    case ProEnglishSoccerLeague: return career.SetLastTimePlayerAgeGeneratedSeasonRankingProEnglishSoccerLeague(age);
    case ProSpanishSoccerLeague: return career.SetLastTimePlayerAgeGeneratedSeasonRankingProSpanishSoccerLeague(age);
    case ProAmericanFootballLeague:
        return career.SetLastTimePlayerAgeGeneratedSeasonRankingProAmericanFootballLeague(age);
    case ProAmericanBasketballAssociation:
        return career.SetLastTimePlayerAgeGeneratedSeasonRankingProAmericanBasketballLeague(age);
    case ProAmericanBaseballLeague:
        return career.SetLastTimePlayerAgeGeneratedSeasonRankingProAmericanBaseballLeague(age);
    case ProAmericanHockeyLeague: return career.SetLastTimePlayerAgeGeneratedSeasonRankingProAmericanHockeyLeague(age);
    default: return;
    }
}

} // namespace TOVRENNA_FILES::Scripts
