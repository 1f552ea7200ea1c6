/*
 * Chooses and describes the town's errands from one fixed table and the main character's life, and
 * sets what they pay. The random choice and the quests list both walk the table in order and put
 * its rows through the same test, which is stricter for the list. Starter missions stand outside
 * the table and come from a draw of their own. Nothing is remembered between calls, so conditions
 * are read afresh and each random call draws anew.
 */
#include "scripts/city_scene/missions/quest_services.h"

#include "engine/quest/quest.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/foundation/probability_and_randomizer_service.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

using P = PreconditionRequiredType;

// Row order matters: an earlier row gets its draw first, so moving one changes how often it is
// offered. Lookups by id stop at the first match, so an id belongs here once.
struct Listed {
    const char* id;
    const char* title;
    const char* icon;
    const char* description;
};

// In the order the random choice and the list try them.
constexpr Listed Candidates[] = {
    {"SimpleMission07", "Wrench For Father", "Icons/JobIcons/job_70_labourer",
     "Go to the garage to pick up a wrench and return to father."},
    {"SimpleMission08", "Shopping With Friend", "Icons/QuestionIcons/003-shopping-cart",
     "Take your friend to the shops"},
    {"SimpleMission09", "Food For Homeless", "Icons/QuestionIcons/029-pizza-1", "Find some food for the Homeless Man"},
    {"SimpleMission11", "Apple Juice For A Stranger", "Icons/QuestionIcons/015-soft-drink",
     "Find the stranger some apple juice"},
    {"SimpleMission14", "Medicine For A Sister", "Icons/QuestionIcons/015-hospitals",
     "Deliver medicine to your sister"},
    {"SimpleMission15", "Gift For A Mother", "Icons/QuestionIcons/017-gift",
     "Get a gift for your mother and return back to your father"},
    {"SimpleMission16", "Alcohol For A Brother", "Icons/QuestionIcons/009-tequila",
     "Find some alcohol and return back to your brother"},
    {"SimpleMission19", "Park & Sticks", "Icons/QuestionIcons/024-park",
     "Venture into the park and collect a stick and return"},
    {"SimpleMission27", "Spouse's Request", "Icons/QuestionIcons/006-heart",
     "Your spouse wants you to go look at a venue nearby"},
    {"SimpleMission28", "", "", ""},
};

// A main character must exist before this is called, as the result is dereferenced untested.
const TovrennaCharacter& Player()
{
    return *CharacterService::GET_MainCharacterData();
}

bool Has(P condition)
{
    const auto& conditions = Player().CharacterPersonalData()->MyPreconditionsTypeList();
    return std::ranges::find(conditions, condition) != conditions.end();
}

bool HasRelative(RelationshipType type, bool mustBeAlive)
{
    return std::ranges::any_of(Player().RelationshipsList(), [&](const Ref<TovrennaCharacter>& relative) {
        return relative->RelationType() == type && (!mustBeAlive || relative->IsAlive());
    });
}

// The condition of a candidate: for the list, relatives must be alive; the random choice asks only that they exist.
bool Holds(std::string_view id, bool isForTheList)
{
    if (id == "SimpleMission07")
        return Has(P::Cond_haveFather);
    if (id == "SimpleMission08")
        return Has(P::Cond_haveFriend);
    // Sister and brother errands share one precondition, so the relationship tells them apart.
    // With only a dead sister, the random choice can still offer this errand while the list leaves
    // it out.
    if (id == "SimpleMission14")
        return Has(P::Cond_haveSibling) && HasRelative(RelationshipType::Sister, isForTheList);
    if (id == "SimpleMission15")
        return Has(P::Cond_haveFather) && Has(P::Cond_haveMother);
    if (id == "SimpleMission16")
        return Has(P::Cond_haveSibling) && HasRelative(RelationshipType::Brother, isForTheList);
    if (id == "SimpleMission27")
        return Has(P::Cond_beMarried) || Has(P::Cond_haveFiance) || Has(P::Cond_havePartner);
    // Open from age 18, and to the random choice only.
    if (id == "SimpleMission28")
        return !isForTheList && Player().Age() > 17;
    return true;
}

} // namespace

QuestServices& QuestServices::Instance()
{
    static QuestServices instance;
    return instance;
}

std::string QuestServices::ReturnRandomCityMissionId() const
{
    // A failed test passes the choice on to the next candidate; the starter draw comes after the last.
    for (const Listed& candidate : Candidates) {
        // Drawn from 0, 1 and 2 before the condition is looked at. If the first two candidates
        // both hold, the first is chosen 1/3 of the time and the second 2/3 × 1/3 = 2/9.
        const int draw = ProbabilityAndRandomizerService::RandomizerRandom().Next(0, 3);
        if (draw == 1 && Holds(candidate.id, false))
            return candidate.id;
    }
    const std::string starter = GetRandomMissionId();
    return starter.empty() ? "SimpleMission01" : starter;
}

// Makes a fresh choice, which need not match an id obtained earlier from
// ReturnRandomCityMissionId.
const engine::QuestAsset* QuestServices::ReturnRandomCityMission() const
{
    return engine::QuestAssets::Find(ReturnRandomCityMissionId());
}

std::string QuestServices::GetRandomMissionId() const
{
    // Draws 0 to 5; both 0 and 4 reach the default, which gives SimpleMission04 its two chances in
    // six.
    switch (ProbabilityAndRandomizerService::RandomizerRandom().Next(0, 6)) {
    case 1: return "SimpleMission01";
    case 2: return "SimpleMission02";
    case 3: return "SimpleMission03";
    case 5: return "SimpleMission05";
    default: return "SimpleMission04";
    }
}

const engine::QuestAsset* QuestServices::GetRandomMission() const
{
    return engine::QuestAssets::Find(GetRandomMissionId());
}

std::vector<std::pair<std::string, std::string>> QuestServices::GetListOfAllQuests() const
{
    std::vector<std::pair<std::string, std::string>> quests;
    for (const Listed& candidate : Candidates)
        if (*candidate.description && Holds(candidate.id, true))
            quests.emplace_back(candidate.id, candidate.description);
    return quests;
}

std::pair<bool, std::string> QuestServices::IsCharacterKnownForMission(std::string_view missionName) const
{
    if (missionName == "SimpleMission07" || missionName == "SimpleMission15")
        return {true, "Father"};
    if (missionName == "SimpleMission08")
        return {true, "Friend"};
    if (missionName == "SimpleMission14")
        return {true, "Sister"};
    if (missionName == "SimpleMission16")
        return {true, "Brother"};
    // The word is the same whichever of the three bonds let the errand through in Holds, marriage
    // included.
    if (missionName == "SimpleMission27")
        return {true, "Fiance"};
    return {false, ""};
}

std::string QuestServices::TitleOf(std::string_view questId)
{
    for (const Listed& candidate : Candidates)
        if (candidate.id == questId && *candidate.title)
            return candidate.title;
    return std::string(questId);
}

std::string QuestServices::IconOf(std::string_view questId)
{
    // Starter missions have no row, so they get an empty icon and the dialog puts in its own.
    for (const Listed& candidate : Candidates)
        if (candidate.id == questId)
            return candidate.icon;
    return "";
}

std::optional<int> QuestServices::FixedRewardOf(std::string_view questId)
{
    if (questId == "SimpleMission01" || questId == "SimpleMission05")
        return 100;
    if (questId == "SimpleMission02")
        return 200;
    if (questId == "SimpleMission03" || questId == "SimpleMission04")
        return 300;
    return std::nullopt;
}

int QuestServices::DrawRewardOf(std::string_view questId)
{
    if (const auto fixed = FixedRewardOf(questId))
        return *fixed;
    // The upper bound is left out, which matches the 5000 to 5999 shown in the offer. Another call
    // may give another amount, so a caller needing one figure must keep it.
    return ProbabilityAndRandomizerService::RandomizerRandom().Next(5000, 6000);
}

} // namespace TOVRENNA_FILES::Scripts
