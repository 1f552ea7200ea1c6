#include "scripts/popups/questions/popup_question_service.h"

#include "scripts/business/business_data_service.h"
#include "scripts/character/age_rules.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/occupation/education/education_data_service.h"
#include "scripts/popups/life_events/fight_scenario.h"
#include "scripts/popups/life_events/love_popup_data_service.h"
#include "scripts/popups/life_events/new_relationship_popup_data_service.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/popups/supporting_main_popup.h"

#include <algorithm>
#include <span>
#include <typeinfo>

namespace TOVRENNA_FILES::Scripts {

namespace {

using enum PreconditionRequiredType;
using Service = PopupQuestionService;

int PlayerAge()
{
    return CharacterService::GET_MainCharacterData()->Age();
}

// Dates and hook-ups are offered to adults only; a minor's romances are with other minors, which these offers, made
// with strangers of any age, cannot promise.
// The age rule: whoever a date or a hook-up offers is an adult stranger, so only an adult is offered one, where the
// year's everyday draw would otherwise offer a date from 16.
bool IsOfDatingAge()
{
    return AgeRules::IsAdult(PlayerAge()) && PlayerAge() <= 59;
}

void OfferDate()
{
    if (!IsOfDatingAge())
        return;
    Globals().IS_COMING_FROM_ACTIONS_INTERACTION = false;
    LovePopupDataService().LoadPopupData_NewDating();
    Globals().IS_DATE_OR_HOOKUP_ACTION_FROM_SERVICE = true;
}

void OfferHookUp()
{
    if (!IsOfDatingAge())
        return;
    Globals().IS_COMING_FROM_ACTIONS_INTERACTION = false;
    LovePopupDataService().LoadPopupData_HookUp();
}

void OfferFriend()
{
    if (PlayerAge() < 4)
        return;
    Globals().IS_COMING_FROM_ACTIONS_INTERACTION = false;
    NewRelationshipPopupDataService::Instance().LoadPopupData_NewFriend();
    Globals().IS_DATE_OR_HOOKUP_ACTION_FROM_SERVICE = true;
}

void PickFight()
{
    if (PlayerAge() < 9 || PlayerAge() > 29)
        return;
    FightScenario().ShowPopupDataFight();
}

// The street's questions are for someone out in the town, which a child is from the age that opens the city. Below
// it, the everyday draw that would go to the street asks a question of the child's age instead: a street question put
// to a newborn (a pigeon after its bread roll, a stranger asking the way) is a plainly wrong result.
constexpr int StreetAge = 4;

void AskAboutEverydayLife()
{
    const int draw = SharedRandom().Next(8);
    if (draw < 6 || (draw == 6 && PlayerAge() < StreetAge))
        Service().RandomizeAgeQuestionsData();
    else if (draw == 6)
        Service().LoadPopupQuestionsData_CityStreet();
    else
        OfferDate();
}

using Situation = void (*)();

// The situation of each topic. The held conditions are topics of their own; the last four are never held, and stand
// for the draws that every year makes: the everyday questions, and the wishes for trouble and for company.
constexpr std::pair<PreconditionRequiredType, Situation> SituationOfTopic[] = {
    {Cond_haveSibling, [] { Service().RandomizeQuestionData_MySiblings(); }},
    {Cond_haveFriend, [] { Service().RandomizeQuestionData_Friends(); }},
    {Cond_haveKid, [] { Service().RandomizeQuestionData_MyKids(); }},
    {Cond_havePartner, [] { Service().RandomizeQuestionData_Partner(); }},
    {Cond_haveJob, [] { Service().LoadPopupQuestionsData_Work(); }},
    {Cond_haveActorProfession, [] { Service().LoadPopupQuestionsData_Actor(); }},
    {Cond_beInPrimarySchool, [] { Service().LoadPopupQuestionsData_PrimarySchool(); }},
    {Cond_beInSecondarySchool, [] { Service().LoadPopupQuestionsData_SecondarySchool(); }},
    {Cond_beInHighSchool, [] { Service().LoadPopupQuestionsData_HighSchool(); }},
    {Cond_beInCollege, [] { Service().LoadPopupQuestionsData_College(); }},
    {Cond_default, AskAboutEverydayLife},
    {Cond_wantsToHookUp, OfferHookUp},
    {Cond_wantsToFight, PickFight},
    {Cond_wantsFriend, OfferFriend},
};

// The ten situations a life can hold, the first rows of the table above.
constexpr auto HeldSituations = std::span(SituationOfTopic).first(10);
static_assert(SituationOfTopic[10].first == Cond_default);

// The year's candidate topics: those the player holds, the everyday ones always, and the wild look for trouble and
// the unhappy for company.
std::vector<PreconditionRequiredType> CandidateTopicsOf(const TovrennaCharacter& player)
{
    std::vector<PreconditionRequiredType> topics;
    for (const PreconditionRequiredType held : player.CharacterPersonalData()->MyPreconditionsTypeList())
        if (std::ranges::find(HeldSituations, held, &std::pair<PreconditionRequiredType, Situation>::first) !=
            HeldSituations.end())
            topics.push_back(held);

    topics.push_back(Cond_default);
    const CharacterStatsData& stats = *player.CharacterStatsData();
    if (ProbabilityAndRandomizerService().GetRandomChanceBoolOutOf100TargetHigh(stats.Craziness()))
        topics.insert(topics.end(), {Cond_wantsToHookUp, Cond_wantsToFight});
    if (ProbabilityAndRandomizerService().GetRandomChanceBoolOutOf100TargetLow(stats.Happiness()))
        topics.push_back(Cond_wantsFriend);
    return topics;
}

Situation SituationOf(PreconditionRequiredType topic)
{
    return std::ranges::find(SituationOfTopic, topic, &std::pair<PreconditionRequiredType, Situation>::first)->second;
}

// A titled head is opened by the controller of its own kind: a supporting popup that waits there has no main popup's
// answers to show.
void ShowHeadIfTitled()
{
    const auto& queue = QueuesDispatcher::GetMainPopupQueue();
    if (!queue.empty() && !queue.front()->MainTitle().empty())
        Service().ShowPopupFromQueue();
}

} // namespace

bool PopupQuestionService::ShowPopupFromQueue()
{
    const auto& queue = QueuesDispatcher::GetMainPopupQueue();
    if (queue.empty())
        return false;
    // A head of any other kind is left where it is.
    const std::type_info& kind = typeid(*queue.front());
    if (kind == typeid(MainPopup))
        MainPopupController().SetupControllerAndSpawnView();
    else if (kind == typeid(SupportPopup))
        SupportingMainPopupController().SetupControllerAndSpawnView();
    else
        return false;
    return true;
}

void PopupQuestionService::ShowMainQuestionScenarioPopup()
{
    const Ref<MainCharacter> player = CharacterService::GET_MainCharacterData();
    // A life that ended in this year meets its death screen, not a question for someone who is gone.
    if (!player->IsAlive() || player->CharacterCrimeData()->IsInPrison())
        return;

    if (engine::IsOneOf(player->Age(), {5, 11, 16, 18})) {
        EducationDataService().CheckAgeForEducationPopups(player);
        ShowPopupFromQueue();
        return;
    }

    BusinessDataService().ShowBusinessAnnualPopups();

    // A warlord gets a question on top of the year's events, and it waits behind them.
    const bool isWarlord = player->CharacterOccupationData()->OccupationTitle() == "Warlord";
    if (ShowPopupFromQueue() && !isWarlord)
        return;
    SituationOf(SharedRandom().Pick(CandidateTopicsOf(*player)))();
    if (!isWarlord)
        ShowHeadIfTitled();
}

void PopupQuestionService::LoadAndShowActorQuestionJsonPopup()
{
    LoadPopupQuestionsData_Actor();
    ShowHeadIfTitled();
}

} // namespace TOVRENNA_FILES::Scripts
