#include "scripts/sports/records/sportsperson_profession.h"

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

} // namespace TOVRENNA_FILES::Scripts
