/*
 * Decides which life events befall the main character, and for those that are due queues a popup,
 * hands over to a scenario or controller, or changes the occupation outright.
 * ProcessLifeEventsChecksOfMainCharacterToLoadNeededPopups runs the checks in a fixed order, and
 * each reads the player afresh, so a check sees what earlier ones changed. The order matters also
 * because the checks for being fired and for being kicked out of college search the popup queue
 * for what was queued before them. The check for a partner's wishes stands outside that run and is
 * called on its own.
 */
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/acting/records/actor_profession.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/services/character_love_data_service.h"
#include "scripts/character/services/health_data_service.h"
#include "scripts/city_scene/happenings/city_happening.h"
#include "scripts/city_scene/happenings/happening_popup_controller.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/music/records/musician_profession.h"
#include "scripts/occupation/education/education_data_service.h"
#include "scripts/occupation/education/education_popup_data_service.h"
#include "scripts/occupation/jobs/job_application.h"
#include "scripts/occupation/jobs/job_popup_data_service.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/popups/life_events/baby_born_popup_data_service.h"
#include "scripts/popups/life_events/love_popup_data_service.h"
#include "scripts/popups/life_events/parents_popups.h"
#include "scripts/popups/life_events/school_romance.h"
#include "scripts/popups/questions/popup_question_service.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/property/house/homeless_service.h"
#include "scripts/relationships/kin.h"
#include "scripts/sports/records/sportsperson_profession.h"
#include "scripts/warlord/company/warlord_yearly_popups_data_service.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

constexpr int64_t Fortune = 1'000'000;

Ref<MainCharacter> Player()
{
    return CharacterService::GET_MainCharacterData();
}

// The player must have occupation data, since it is dereferenced here without a test.
const CurrentOccupationData& Occupation()
{
    return *Player()->CharacterOccupationData();
}

// Both ends count: IsAged(12, 19) holds at 12 and at 19.
bool IsAged(int youngest, int oldest)
{
    return Player()->Age() >= youngest && Player()->Age() <= oldest;
}

// Studying weighs the same as a job here: it makes the pension a question rather than a fact, and
// it holds back job offers.
bool IsWorkingOrStudying()
{
    return Occupation().IsFullTimeJobActive() || Occupation().IsPartTimeJobActive() || Occupation().IsEducationActive();
}

// Warlords, actors, musicians and business owners are left alone by offers and by the pension.
bool HasCalling()
{
    // The warlord is known by the text of the title, so that wording must stay in step with this
    // one. Sportspeople are not covered, and the test also keeps city happenings away.
    return Occupation().OccupationTitle() == "Warlord" || Occupation().IsBusinessActive() ||
           engine::IsOneOf(Occupation().ProfessionType(), {ProfessionType::Actor, ProfessionType::Musician});
}

// Finds a popup by a part of its main title, so rewording a title can silently stop it from
// holding back the checks that look for it.
bool IsQueued(std::string_view wordOfTitle)
{
    return std::ranges::any_of(QueuesDispatcher::GetMainPopupQueue(),
                               [&](const auto& popup) { return engine::Contains(popup->MainTitle(), wordOfTitle); });
}

} // namespace

void PopupQuestionService::CheckIfItsTimeTo_GiveBirthToMyBaby()
{
    HealthDataService health;
    // A female player carries the baby herself; otherwise the pregnancy looked at is another
    // character's.
    const bool isDue = Player()->IsFemale() ? health.CheckIfItsTimeToGiveBirthToMyBabyFromMe()
                                            : health.CheckIfItsTimeToGiveBirthToMyBabyFromOtherCharacter();
    if (isDue)
        BabyBornPopupDataService().EnqueuePopupData_NewMyBabyBorn();
}

void PopupQuestionService::CheckFirstKissScenario()
{
    if (Player()->CharacterPersonalData()->HadFirstKissOffer() || !IsAged(12, 19))
        return;
    // The object that is asked whether the scene is ready is also the one that shows it, so
    // anything it found while checking is still at hand.
    if (FirstKissScenario offer; offer.CheckIfFirstKissScenarioReady())
        offer.ShowPopupDataFirstKiss();
}

void PopupQuestionService::CheckFirstSchoolDanceScenario()
{
    if (Player()->CharacterPersonalData()->HadFirstSchoolDanceOffer() || !IsAged(15, 17))
        return;
    if (FirstSchoolDanceScenario offer; offer.CheckIfFirstDanceScenarioReady())
        offer.ShowPopupDataFirstSchoolDance();
}

void PopupQuestionService::CheckIfItsTimeTo_ShowKickOutParentsHouseNotice()
{
    if (homelessService.CheckIfItsTimeToShowKickOutParentsHouseNotice())
        homelessService.EnqueuePopupData_KickOutParentsHouseMainCharacterNotice();
}

void PopupQuestionService::CheckIfItsTimeTo_ShowKickOutParentsHouseNowWarning()
{
    if (homelessService.CheckIfItsTimeToShowKickOutNowParentsHouseWarning())
        homelessService.EnqueuePopupData_KickOutNowParentsHouseMainCharacterWarning();
}

void PopupQuestionService::CheckIfItsTimeTo_ToShowCharacterIsInOrphanage()
{
    if (homelessService.CheckIfItsTimeToShowPopupThatCharacterIsInOrphanage())
        homelessService.EnqueuePopupData_PutCharacterInOrphanage();
}

void PopupQuestionService::CheckIfItsTimeTo_ShowThatCharacterIsOutOrphanage()
{
    if (homelessService.CheckIfItsTimeToShowPopupThatCharacterIsOutOfOrphanage())
        homelessService.EnqueuePopupData_PutCharacterOutOfOrphanage(Player());
}

// The allowance rests on the sum of both parents' fondness, with 0 for an absent one. A father at
// 70 and a mother at 50 give 120, while the same mother alone gives 50.
void PopupQuestionService::CheckIfItsTimeTo_GetAllowanceFromParents()
{
    const Ref<TovrennaCharacter> father = Kin::FirstPresent(&Relations::IsCharacter_MyFather);
    const Ref<TovrennaCharacter> mother = Kin::FirstPresent(&Relations::IsCharacter_MyMother);
    if (!IsAged(6, 18) || (!father && !mother))
        return;

    const auto fondness = [](const Ref<TovrennaCharacter>& parent) {
        return parent ? parent->CharacterRelationshipsData()->RelationshipWithMainCharacterStat() : 0;
    };
    const double relationLevel = fondness(father) + fondness(mother);
    // At least one parent is present after the return above, so a missing mother means that the
    // father is the giver.
    const char* giver = !mother ? "father" : !father ? "mother" : "parents";
    RelationshipMoneyAllowance().GenerateAllowanceMoneyToGiveAndEnqueuePopupData(relationLevel, giver);
}

void PopupQuestionService::CheckIfItsTimeTo_BecomePensioner()
{
    JobPopupDataService jobPopups;
    if (HasCalling())
        return;
    if (!occupationDataService.CheckOccupationTimeToBecomePensioner())
        return;
    // Someone with a job or in education is asked first; anyone else goes straight to the
    // pensioner popup.
    if (IsWorkingOrStudying())
        jobPopups.EnqueuePopupData_AskToBecomePensioner();
    else
        jobPopups.EnqueuePopupData_BecomePensioner();
}

// Unlike the check before it, this one never asks, even if the player is working.
void PopupQuestionService::CheckIfItsTimeTo_BeForcedToBecomePensioner()
{
    if (HasCalling())
        return;
    if (occupationDataService.CheckOccupationTimeToBeForcedToBecomePensioner())
        JobPopupDataService().EnqueuePopupData_BecomePensioner();
}

void PopupQuestionService::CheckIfItsTimeTo_BeJustRichOrJoblessOrCelebrity()
{
    if (!occupationDataService.CheckOccupationTimeToBeJustRichOrJoblessOrCelebrity())
        return;

    const Ref<MainCharacter> player = Player();
    const bool isFamous = player->CharacterFameData() && player->CharacterFameData()->IsFamous();
    const auto& actor = player->UniqueProfessionActorData();
    const auto& musician = player->UniqueProfessionMusicianData();
    const auto& sportsperson = player->UniqueProfessionSportspersonData();
    // The first match wins: a famous player with both a finished acting project and a released
    // recording becomes a celebrity actor. Fame without such work, or with a sports mastery of
    // exactly 10, falls through to the test of money.
    if (isFamous && actor && !actor->CompletedActingProjects().empty())
        occupationDataService.MakeCharacterOccupation_CelebrityActor(player, true);
    else if (isFamous && musician && !musician->ReleasedMusicRecordings().empty())
        occupationDataService.MakeCharacterOccupation_CelebrityMusician(player, true);
    else if (isFamous && sportsperson && sportsperson->GetMastery() > 10)
        occupationDataService.MakeCharacterOccupation_CelebritySportsperson(player, true);
    else if (player->CharacterFinancesData()->NetWorth() <= Fortune)
        occupationDataService.MakeCharacterOccupation_Jobless(player, true);
    else
        occupationDataService.MakeCharacterOccupation_JustRich(player, true);
}

void PopupQuestionService::CheckIfItsTimeTo_BePromotedAtWork()
{
    // Runs ahead of the firing check, which stands back when it finds "Promotion" in the queue.
    if (occupationDataService.CheckOccupationTimeToGetPromotedAtWork()) {
        engine::Log("Promotion at work popup");
        JobPopupDataService().EnqueuePopupData_JobPromotion(false);
    }
}

// The checks below draw whatever is waiting, so that a year's draws never hang on the queue.
void PopupQuestionService::CheckIfItsTimeTo_BeFiredAtWork()
{
    // The service's check must stay on the left. && stops at the first false, so with IsQueued in
    // front the draw would be skipped whenever such a popup was waiting.
    if (occupationDataService.CheckOccupationTimeToBeFiredAtWork() && !IsQueued("Promotion") && !IsQueued("Pensioner"))
        JobPopupDataService().EnqueuePopupData_JobFired();
}

void PopupQuestionService::CheckIfItsTimeTo_GraduateCollege()
{
    if (educationDataService.CheckEducationTimeToGraduateCollege())
        EducationPopupDataService().EnqueuePopupData_GraduateCollege();
}

void PopupQuestionService::CheckIfItsTimeTo_BeKickedOutCollege()
{
    // Graduation is checked earlier in the run, so its popup can already be in the queue and stop
    // this one.
    if (educationDataService.CheckEducationTimeToBeKickedOutFromCollege() && !IsQueued("Graduated"))
        EducationPopupDataService().EnqueuePopupData_KickOutCollege();
}

void PopupQuestionService::CheckIfItsTimeTo_OfferToStartBusiness()
{
    // A draw of 0 ends the check. The draw comes before the test for business data, so a player
    // who has such data still uses one up; moving it would shift the later draws of the shared
    // randomizer.
    if (!IsAged(19, 35) || HasCalling() || Player()->HasOfferToStartBusinessBeenShownByParents() ||
        SharedRandom().Next(3) == 0 || Player()->MainCharacterBusinessData())
        return;
    RelationshipMoneyAllowance().CheckProcessBusinessOfferPopup();
}

void PopupQuestionService::CheckIfItsTimeTo_OfferNewJobPosition()
{
    // Here the draw comes last, so only a player who passes every other test uses one, and only a
    // 0 goes on to the offer. A net worth of exactly 1,000,000 already rules the offer out.
    if (!IsAged(21, 64) || IsWorkingOrStudying() || Occupation().IsPensionerActive() ||
        Occupation().IsBusinessActive() || Player()->CharacterFinancesData()->NetWorth() >= Fortune ||
        SharedRandom().Next(5) != 0)
        return;
    JobOfferController().HasOfferNewJobOpportunity();
}

void PopupQuestionService::CheckIfItsTimeTo_ShowAvailableHappeningEvent()
{
    // The age is tested before the draw and the calling after it, so an actor of 20 uses a draw
    // though no happening will be shown, while a player of 30 uses none.
    if (!IsAged(16, 29) || SharedRandom().Next(10) != 1 || HasCalling())
        return;
    if (CityHappening::CheckIfThereAreAnyAvailableHappeningsToShow())
        HappeningPopupController().ShowHappeningAvailablePopup();
}

void PopupQuestionService::CheckIfItsTimeTo_ShowWarlordYearlyPopups()
{
    // The player's occupation is not tested here; the call is made for a player of any trade.
    warlordYearlyPopupsDataService.CheckIfClientNotHappyAboutOtherClient();
}

void PopupQuestionService::CheckIfItsTimeTo_HealthCheck()
{
    HealthDataService().CheckActiveIllnessesAndAddictionsEffects();
}

void PopupQuestionService::ProcessLifeEventsChecksOfMainCharacterToLoadNeededPopups()
{
    // Birth comes before the prison test, so a baby is still announced while the player is in
    // prison. Everything below, the health check included, is skipped there.
    CheckIfItsTimeTo_GiveBirthToMyBaby();
    if (Player()->CharacterCrimeData()->IsInPrison())
        return;

    CheckFirstKissScenario();
    CheckFirstSchoolDanceScenario();
    CheckIfItsTimeTo_ShowKickOutParentsHouseNotice();
    CheckIfItsTimeTo_ShowKickOutParentsHouseNowWarning();
    CheckIfItsTimeTo_ToShowCharacterIsInOrphanage();
    CheckIfItsTimeTo_ShowThatCharacterIsOutOrphanage();
    CheckIfItsTimeTo_GetAllowanceFromParents();
    CheckIfItsTimeTo_BecomePensioner();
    CheckIfItsTimeTo_BeForcedToBecomePensioner();
    CheckIfItsTimeTo_BeJustRichOrJoblessOrCelebrity();
    // Keep promotion before firing, and graduation before being kicked out: the second of each
    // pair searches the queue for the popup of the first, and in the other order both could be
    // queued in one run.
    CheckIfItsTimeTo_BePromotedAtWork();
    CheckIfItsTimeTo_BeFiredAtWork();
    CheckIfItsTimeTo_GraduateCollege();
    CheckIfItsTimeTo_BeKickedOutCollege();
    CheckIfItsTimeTo_OfferToStartBusiness();
    CheckIfItsTimeTo_OfferNewJobPosition();
    CheckIfItsTimeTo_ShowAvailableHappeningEvent();
    CheckIfItsTimeTo_ShowWarlordYearlyPopups();
    CheckIfItsTimeTo_HealthCheck();
}

void PopupQuestionService::CheckIfItsTimeTo_HaveSexWithPartner()
{
    // The partner is used only when the first value is true.
    if (const auto [wants, partner] = CharacterLoveDataService().CheckIfPartnerWantsToHaveSexWithYou(); wants)
        LovePopupDataService().EnqueuePopupData_PartnerWantsToHaveSex(partner);
}

} // namespace TOVRENNA_FILES::Scripts
