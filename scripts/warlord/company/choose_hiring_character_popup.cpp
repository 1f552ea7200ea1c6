/*
 * Offers two generated candidates for one role and hires the one the player picks. The controller
 * spawns the view with its model; the view's loading routine settles the role, makes two personnel
 * records and two people, and fills the cards once the bar has run. The numbers 1 and 2 tie these
 * together: a number picks the person from the model and the record from the view, and the two are
 * joined only in RecruitSoldier. Hiring runs from HireBtnClicked through PayAndHire, which takes
 * the money, to HirePersonnel, which changes the company and closes the popup.
 */
#include "scripts/warlord/company/choose_hiring_character_popup.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/avatar/character_visual_manager.h"
#include "scripts/character/avatar/photo_booth.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/character_relationships_data.h"
#include "scripts/character/records/character_stats_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/occupation/records/current_occupation_data.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/popups/supporting_main_popup.h"
#include "scripts/relationships/relationship_service.h"
#include "scripts/warlord/company/pmc_personnel_system.h"
#include "scripts/warlord/company/warlord_parsing.h"
#include "scripts/warlord/company/warlord_system.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

constexpr float FadeSeconds = 0.3f;
constexpr const char* Icon = "Icons/Interactions/icon_interaction_warlord_recruitment";

// A pause in seconds and the share of the bar, from 0 to 1, that is shown once the pause is over.
struct LoadingStep {
    float wait;
    double fill;
};

// As the wait comes before its fill, the bar rests at 0.9 for the last half second and is hidden
// right after it reaches 1.
constexpr LoadingStep LoadingSteps[] = {{0.3f, 0.1}, {0.3f, 0.3}, {0.3f, 0.5}, {0.3f, 0.8}, {0.3f, 0.9}, {0.5f, 1}};

// Looked up afresh on each call and possibly null: GenerateHiringCharacters, Balance and
// PayAndHire check for that, while HirePersonnel relies on PayAndHire having done so.
Ref<PrivateMilitaryCompany> Company()
{
    return WarlordSystem().PlayersCompany();
}

std::string Cash(int64_t amount)
{
    return engine::FormatMoney(CharacterService::GET_MainCharacterData()->Currency(), amount);
}

// Without a company this is 0, so ToggleClose finds that any salary above 0 cannot be paid and
// gives the player the way out.
int64_t Balance()
{
    const auto company = Company();
    return company ? company->Finances()->BankAccountBusiness() : 0;
}

} // namespace

// Turns a candidate into a member. Health and the relationship are set here rather than at
// generation, so the candidate who is turned down is left as generated. The list is not searched
// for the member first, so a second call with the same one would add it twice.
void PMCRecruitmentSystem::RecruitSoldier(const Ref<TovrennaCharacter>& person, const Ref<PMCPersonnel>& member) const
{
    person->CharacterStatsData()->SetHealth(100);
    person->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(
        ProbabilityAndRandomizerService().GetRandomizedStat(false));
    member->SetCharacter(person);
    company->Personnel().push_back(member);
    engine::Log(fmt::format("{} has joined your PMC as a {}.", person->CharacterPersonalData()->FirstName(),
                            engine::NameOf(member->RoleType())));
    // Saved after the member has its person and stands in the list, so that the file holds both.
    CharacterService().SaveMainCharacterDataToFile();
}

// Turns a role as written for the player into the form of the enum's names: "Some Role" becomes
// "SomeRole". Only spaces go; the letters' case may stay, as the later parse ignores it. The old
// text is cleared first, so a second call replaces the role instead of adding to it.
void ChooseHiringCharacterPopupModel::SetRoleToFind(std::string_view role)
{
    RoleToFind.clear();
    for (const char letter : role)
        if (letter != ' ')
            RoleToFind += letter;
}

void ChooseHiringCharacterPopupModel::GenerateHiringCharacters(PersonnelType role)
{
    const auto company = Company();
    // The loop goes over the members' addresses, because a list of the references themselves would
    // hold copies, and the new people would never reach CharacterOne and CharacterTwo.
    for (Ref<TovrennaCharacter>* candidate : {&CharacterOne, &CharacterTwo}) {
        Ref<TovrennaCharacter>& person = *candidate;
        const GenderType gender = SharedRandom().Next(0, 2) == 1 ? GenderType::Male : GenderType::Female;
        // The upper bound is left out, as in the other draws that use a list's size as the bound,
        // so ages run from 25 to 34.
        const int age = SharedRandom().Next(25, 35);
        person = RelationshipService().CreatePersonnel(gender, age);
        person->CharacterOccupationData()->SetOccupationTitle(std::string(engine::NameOf(role)));
        person->CharacterOccupationData()->SetOccupationPlaceName(company ? company->Name() : std::string());
    }
    // Both are queued before the generator is started, so one start finds the two of them waiting.
    QueuesDispatcher::EnqueueCharactersVisualQueue(CharacterOne);
    QueuesDispatcher::EnqueueCharactersVisualQueue(CharacterTwo);
    CharacterVisualManager::Instance().ExecuteCharacterVisualGenerator();
}

void ChooseHiringCharacterPopupController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<ChooseHiringCharacterPopupView>(ChooseHiringCharacterPopupModel::ViewPrefabPath, true,
                                                               Model);
}

void ChooseHiringCharacterPopupView::Awake()
{
    BaseInitialize(FadeSeconds);
    Find("Hire").OnTap([this] { HireBtnClicked(); });
}

void ChooseHiringCharacterPopupView::Start()
{
    loading = StartRoutine(StartLoading());
}

// Runs in two parts round the bar. The first takes the controls away and makes the candidates; the
// second, after the wait, shows the controls and fills them. The bar follows fixed times and not
// the work itself, so it says nothing about whether the portraits are ready.
Routine ChooseHiringCharacterPopupView::StartLoading()
{
    // An empty action takes the way out away while loading; ToggleClose decides later whether it
    // comes back.
    Find("Close").OnTap({});
    Find("Candidates").SetVisible(false);
    Find("Balance").SetVisible(false);
    Find("Hire").SetVisible(false);
    const Widget bar = Find("Loading").SetVisible(true);
    // "Dead" names the mark of a fallen member, not a role one can hire: taken for one, it would bring a recruit with
    // no story, no weapon and a role no table has a row for, an obvious fault mended by looking for soldiers instead.
    const auto parsed = ParseIgnoringCase<PersonnelType>(model.RoleToFind);
    if (!parsed || *parsed == PersonnelType::Dead)
        engine::Log("Invalid role type: " + model.RoleToFind);
    // A text that matches no role also ends as Soldier. From here on the view works with this
    // value and not with RoleToFind, so the cards, the rewards and the messages agree.
    _personnelTypeInUse = parsed && *parsed != PersonnelType::Dead ? *parsed : PersonnelType::Soldier;
    // The records are made without a person. Record one belongs to CharacterOne and record two to
    // CharacterTwo by number alone, so the pairs must not be swapped on one side only.
    _personnelOne = New<PMCPersonnel>(_personnelTypeInUse, WayJoinedType::Hired);
    _personnelTwo = New<PMCPersonnel>(_personnelTypeInUse, WayJoinedType::Hired);
    model.GenerateHiringCharacters(_personnelTypeInUse);
    co_await LoadProgressBar(bar);
    bar.SetVisible(false);
    Find("Candidates").SetVisible(true);
    Find("Balance").SetVisible(true);
    Find("Hire").SetVisible(true);
    // HireBtnClicked does nothing until this is set. No wait follows the bar, so the button's
    // appearance and the filled cards come in one go.
    isLoaded = true;
    SetupView();
}

// Two seconds in all.
Routine ChooseHiringCharacterPopupView::LoadProgressBar(Widget bar)
{
    for (const LoadingStep& step : LoadingSteps) {
        co_await engine::Seconds(step.wait);
        bar.SetValue(step.fill);
    }
}

// Needs both records, as ToggleClose compares their salaries. The first candidate is chosen before
// the rows are set, so the cards are already drawn with a choice marked. Row index 0 stands for
// number 1 and index 1 for number 2.
void ChooseHiringCharacterPopupView::SetupView()
{
    ToggleClose();
    ChooseAndToggleOverlay(1);
    Find("Candidates").SetRows(2, [this](Widget card, int index) {
        if (index == 0)
            SetupCharacterOne(card);
        else
            SetupCharacterTwo(card);
    });
    Find("Balance").SetText("Business account: " + Cash(Balance()));
}

// In the guided start the way out stays hidden, unless the account pays neither candidate: the popup would then hold
// the player with no way on.
void ChooseHiringCharacterPopupView::ToggleClose()
{
    // A balance equal to a salary counts as enough. With 50,000 in the account and salaries of
    // 60,000 and 50,000 the second can be paid, so in the guided start the way out stays away;
    // with 49,999 it appears.
    const bool paysNeither = Balance() < _personnelOne->Salary() && Balance() < _personnelTwo->Salary();
    if (WarlordSystem().IsTutorialFinished() || paysNeither)
        Find("Close").OnTap([this] { CloseBtnClicked(); });
    else
        Find("Close").OnTap({});
}

// Any number other than 2 gives the first candidate, here and in PersonnelOf alike, so the two
// stay in step. A caller that must not fall back to the first checks the number itself, as
// HireBtnClicked does.
const Ref<TovrennaCharacter>& ChooseHiringCharacterPopupView::PersonOf(int number) const
{
    return number == 2 ? model.CharacterTwo : model.CharacterOne;
}

const Ref<PMCPersonnel>& ChooseHiringCharacterPopupView::PersonnelOf(int number) const
{
    return number == 2 ? _personnelTwo : _personnelOne;
}

void ChooseHiringCharacterPopupView::SetupCharacterOne(Widget card)
{
    SetupCharacter(card, 1);
    card.OnTap([this] { ChooseCharacterOneBtnClicked(); });
}

void ChooseHiringCharacterPopupView::SetupCharacterTwo(Widget card)
{
    SetupCharacter(card, 2);
    card.OnTap([this] { ChooseCharacterTwoBtnClicked(); });
}

// Reads the choice from _characterNumChosen each time it runs, so refreshing the rows is enough to
// move the mark from one card to the other.
void ChooseHiringCharacterPopupView::SetupCharacter(Widget row, int number)
{
    const auto& person = PersonOf(number);
    const auto& member = PersonnelOf(number);
    const auto& personal = *person->CharacterPersonalData();
    row.SetName(fmt::format("Candidate{}", number))
        .SetSelected(number == _characterNumChosen)
        .SetColor(number == _characterNumChosen ? _greenColor : _lightGrayColor);
    row.Find("Name").SetText(personal.FirstName() + " " + personal.LastName());
    row.Find("Story").SetText(member->Background());
    // The enum's name is split into words for display, the reverse of what SetRoleToFind does.
    row.Find("Role").SetText(TovrennaUtilities::SplitCamelCase(engine::NameOf(_personnelTypeInUse)));
    row.Find("Age").SetText(std::to_string(personal.Age()));
    row.Find("Gender").SetText(std::string(engine::NameOf(personal.Gender())));
    row.Find("Loyalty").SetText(engine::FormatFixed(person->CharacterStatsData()->Loyalty(), 0) + "%");
    row.Find("Skill").SetText(std::to_string(member->Skill()) + "%");
    row.Find("Salary").SetText(Cash(member->Salary()));
    SetupAvatar(person, row.Find("Portrait"));
}

void ChooseHiringCharacterPopupView::SetupAvatar(const Ref<TovrennaCharacter>& person, Widget portrait)
{
    ShowPortrait(person, portrait);
}

void ChooseHiringCharacterPopupView::ChooseCharacterOneBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    ChooseAndToggleOverlay(1);
}

void ChooseHiringCharacterPopupView::ChooseCharacterTwoBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    ChooseAndToggleOverlay(2);
}

// The chosen card turns green with its mark and the other grey; a number other than 1 or 2 is only remembered.
void ChooseHiringCharacterPopupView::ChooseAndToggleOverlay(int number)
{
    // Stored before the refresh, because the cards take their colour from it.
    _characterNumChosen = number;
    if (number == 1 || number == 2)
        Find("Candidates").RefreshRows();
}

void ChooseHiringCharacterPopupView::HireBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    if (!isLoaded)
        return;
    // A copy, so that the dialog's answer hires the candidate named in its question, whatever
    // _characterNumChosen holds by then.
    const int number = _characterNumChosen;
    if (number != 1 && number != 2)
        return;
    // The guided start skips the question and pays at once.
    if (!WarlordSystem().IsTutorialFinished()) {
        PayAndHire(number);
        return;
    }
    const auto& personal = *PersonOf(number)->CharacterPersonalData();
    // The answer may come after the popup has been destroyed. The handle then tests false and
    // nothing is paid, where a bare pointer would dangle.
    const Handle<ChooseHiringCharacterPopupView> self(this);
    ConfirmDialogUI::Ask({.Title = "Hire",
                          .Message = "Do you want to hire " + personal.FirstName() + " " + personal.LastName() +
                                     " for " + Cash(PersonnelOf(number)->Salary()) +
                                     "? \n\nBusiness Account: " + Cash(Balance()),
                          .icon = Icon,
                          .PositiveButtonClickAction =
                              [self, number] {
                                  VibrationService::Instance().VibrateHaptic();
                                  if (self)
                                      self->PayAndHire(number);
                              },
                          .NegativeButtonClickAction =
                              [] {
                                  VibrationService::Instance().VibrateHaptic();
                                  TovrennaEventsDispatcher::InteractionsService_OnClose.Raise();
                              }});
}

// Takes the full yearly salary at once and hires only if that succeeds. With no company, or a
// payment refused, nobody joins and the popup stays open.
void ChooseHiringCharacterPopupView::PayAndHire(int number)
{
    const auto company = Company();
    if (!company ||
        !FinancesDataService().TakeMoneyFromPMC(company->Finances(), PersonnelOf(number)->Salary(), false)) {
        TovrennaEventsDispatcher::InteractionsService_OnClose.Raise();
        // Asked again, because in the guided start the way out depends on the balance, which may
        // have changed since the cards were set up.
        ToggleClose();
        return;
    }
    HirePersonnel(number);
}

// Expects a company that exists and a salary already paid, so it is to be reached through
// PayAndHire. The recruit joins before morale and strength rise; both gains depend on the role
// alone, not on the recruit's skill or loyalty.
void ChooseHiringCharacterPopupView::HirePersonnel(int number)
{
    const auto company = Company();
    const auto& person = PersonOf(number);
    const auto& member = PersonnelOf(number);
    PMCRecruitmentSystem(company).RecruitSoldier(person, member);
    const int strength = PMCReputation::GetStrengthChangeValue(_personnelTypeInUse);
    PMCPersonnelSystem(company).IncreaseMoraleForPersonnelAfterEvent(
        PMCReputation::GetMoraleIncrease(_personnelTypeInUse));
    company->Reputation()->IncreaseStrengthValue(strength);

    const auto& personal = *person->CharacterPersonalData();
    const std::string_view name = engine::NameOf(_personnelTypeInUse);
    // "an Engineer", not "a Engineer": the article follows the role's first letter.
    const std::string who = fmt::format("{} {} named {} {} ", TovrennaUtilities::StartsWithVowel(name) ? "an" : "a",
                                        name, personal.FirstName(), personal.LastName()) +
                            "with yearly salary of " + Cash(member->Salary());
    auto popup = SupportPopup::Create(PopupType::SimplePopup, Icon, "Hiring Success",
                                      "You have hired " + who + " \n\n" + fmt::format("PMC Strength +{}", strength));
    // Outside the guided start the message has no follow-up. The step is attached before the popup
    // is queued and shown, so it is in place when the player answers.
    if (WarlordSystem warlord; !warlord.IsTutorialFinished())
        popup->SetExecutableActionConsequence([] { WarlordSystem().OpenOccupationDetailsView(); });
    QueuesDispatcher::EnqueueSupportPopupQueue(popup);
    SupportingMainPopupController().SetupControllerAndSpawnView();
    MainStoryDataService().AddTextToStoryline("I have hired " + who, Icon, true);
    TovrennaEventsDispatcher::InteractionsService_OnClose.Raise();
    // The role goes in lower case, so a Soldier is counted as "warlord_hire_soldier".
    AnalyticsWrapperService::LogAnalyticsEvent("warlord_hire_" + engine::ToLower(engine::NameOf(_personnelTypeInUse)));
    // Last, since the lines above still read the view's own members, and the person and record are
    // references into it.
    CloseAndDestroy();
}

// Gives back the place in the stacking order that this view took, then goes. No money or personnel
// is touched, and both candidates are simply dropped.
void ChooseHiringCharacterPopupView::CloseBtnClicked()
{
    PlayCloseButtonFeedback();
    UIViewService::DecreaseViewSortOrderIndex();
    CloseAndDestroy();
}

// Hiring leaves the stacking counter as it is; only the close button lowers it.
void ChooseHiringCharacterPopupView::CloseAndDestroy()
{
    Owner().Destroy();
}

} // namespace TOVRENNA_FILES::Scripts
