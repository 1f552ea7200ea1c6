// Trying harder, slacking and leaving, at school and at work.
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/occupation/education/education_data_service.h"
#include "scripts/occupation/jobs/job_popup_data_service.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/occupation/texts/occupation_interaction_texts.h"
#include "scripts/popups/main_popup/main_popup_controller.h"

#include "scripts/character/life/lines_of_life.h"
#include <cmath>

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum CharacterStatsDataType;
using enum InteractionType;
using Texts = OccupationInteractionTexts;

// What more or less effort does to the player's stats, and to their grades or performance. Everything is drawn
// first: the grades or performance after the first `drawnAfter` stats. The changes then follow, the grades or
// performance after the first `appliedAfter` stats.
struct Effort {
    std::vector<StatDraw> draws;
    const char* measure;
    int from;
    int to;
    size_t drawnAfter;
    size_t appliedAfter;
};

// Studying and skipping change the grades in the order in which they were drawn; working more raises the performance
// after the stats.
const Effort Studying{
    {{Intellect, 3, 7}, {Discipline, 1, 2}, {Happiness, 1, 2}, {Ambition, 1, 2}}, "Grades", 8, 14, 1, 1};
const Effort Skipping{
    {{Happiness, -2, -4}, {Intellect, -2, -4}, {Discipline, -1, -2}, {Ambition, -1, -2}, {Craziness, 0, 1}},
    "Grades",
    -8,
    -14,
    5,
    5};
const Effort Working{
    {{Intellect, 3, 7}, {Professionalism, 3, 7}, {Discipline, 3, 7}, {Ambition, 2, 4}}, "Performance", 8, 14, 1, 4};

class OccupationAction : public BaseInteractionWithCharacter {
protected:
    static CurrentOccupationData& Occupation() { return *Player()->CharacterOccupationData(); }
    static bool IsTitled(std::string_view rank) { return engine::Contains(Occupation().OccupationTitle(), rank); }

    // Gives the bars of the result, in whole numbers.
    static std::vector<PopupBar> Make(const Effort& effort)
    {
        std::vector<int> drawn;
        int change = 0;
        for (size_t at = 0; at <= effort.draws.size(); ++at) {
            if (at == effort.drawnAfter)
                change = Draw(effort.from, effort.to);
            if (at < effort.draws.size())
                drawn.push_back(Draw(effort.draws[at].from, effort.draws[at].to));
        }
        CharacterStatsData& stats = *Player()->CharacterStatsData();
        int intellect = 0;
        for (size_t at = 0; at <= effort.draws.size(); ++at) {
            if (at == effort.appliedAfter) {
                if (change < 0)
                    Occupation().DecreasePerformance(-change);
                else
                    Occupation().IncreasePerformance(change);
            }
            if (at < effort.draws.size()) {
                stats.Increase(effort.draws[at].stat, drawn[at]);
                intellect += effort.draws[at].stat == Intellect ? drawn[at] : 0;
            }
        }
        return {{"Intellect", std::trunc(stats.Intellect()), static_cast<double>(intellect)},
                {effort.measure, std::trunc(Occupation().PerformanceTotalValue()), static_cast<double>(change)}};
    }

    // The words are drawn after the stats.
    static void MakeAndTell(const Effort& effort, InteractionType type, const char* icon,
                            const std::function<std::pair<std::string, std::string>()>& words)
    {
        std::vector<PopupBar> bars = Make(effort);
        const auto [title, text] = words();
        SupportPopup::Create({.type = PopupType::OccupationPopup,
                              .title = title,
                              .text = PopupText(text),
                              .icon = icon,
                              .interaction = type},
                             std::move(bars))
            ->Show();
        MainStoryDataService().AddTextToStoryline(StoryText(text), icon, true);
    }

    static void AskToLeave(Dialog question, Action leave, engine::Object* screen = nullptr)
    {
        question.PositiveButtonClickAction = [leave] {
            leave();
            RefreshScreen();
            CloseOpenViews();
            Close();
        };
        question.NegativeButtonClickAction = Close;
        ConfirmDialogUI::AskWithHaptic(std::move(question), screen);
    }
};

// Studying, skipping, working more and quitting open no cutscene; a stage that shows one anyway has the player swing a
// golf club.
class SwingingAction : public OccupationAction, public PlayerFigureGestures {
protected:
    SwingingAction() { Pose(Timed(BodyGestureType::GolfDrive)); }
};

class InteractionStudyMore : public SwingingAction {
public:
    // The stage of the studies is kept, though studying more is the same at every stage.
    explicit InteractionStudyMore(EducationType educationType) : _educationType(educationType) {}

private:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        engine::Log("InteractionStudyMore");
        if (DoneTooOften(Occupation_StudyMore))
            return;
        RecordAction(Occupation_StudyMore);
        MakeAndTell(Studying, Occupation_StudyMore, "Icons/Interactions/icon_interaction_study_more", [] {
            std::string title(LinesOfLife::Draw(Texts::StudyMoreTitles));
            return std::pair{title, std::string(LinesOfLife::Draw(Texts::StudyMoreTexts))};
        });
    }

    EducationType _educationType;

public:
    void CompleteAndResultInteraction() override {}
};

// Truancy has no yearly limit. School and college differ only in their type and their words, which each class gives
// as constants of its own.
template <class Skipped>
class InteractionSkipClasses : public SwingingAction {
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        engine::Log(Skipped::Name);
        RecordAction(Skipped::Type);
        MakeAndTell(Skipping, Skipped::Type, "Icons/QuestionIcons/138-smart", [] {
            return std::pair{std::string(Skipped::Title), std::string(Skipped::Text)};
        });
    }

public:
    void CompleteAndResultInteraction() override {}
};

class InteractionSkipSchool final : public InteractionSkipClasses<InteractionSkipSchool> {
public:
    static constexpr InteractionType Type = Occupation_SkipSchool;
    static constexpr const char* Name = "InteractionSkipSchool";
    static constexpr const char* Title = "Skipped School";
    static constexpr const char* Text = "I have skipped the school's lessons.";
};

class InteractionSkipCollege final : public InteractionSkipClasses<InteractionSkipCollege> {
public:
    static constexpr InteractionType Type = Occupation_SkipCollege;
    static constexpr const char* Name = "InteractionSkipCollege";
    static constexpr const char* Title = "Skipped College";
    static constexpr const char* Text = "I have skipped the college's lessons.";
};

class InteractionDropOutEducation : public SwingingAction {
public:
    // The question is asked under the screen that the school or college was left from.
    InteractionDropOutEducation(EducationType educationType, Handle<engine::Object> screen)
        : _educationType(educationType), screen(std::move(screen))
    {}

private:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        engine::Log("InteractionDropOutEducation");
        const CharacterCountryData& country = *Player()->CharacterCountryData();
        if (Player()->Age() < country.MinimumAgeToDropOutOfSchool())
            return Refuse("Not Yet Allowed",
                          fmt::format("Country of {} does not allow to drop out before the age of {}.",
                                      country.Country(), country.MinimumAgeToDropOutOfSchool()));
        AskToLeave({.Title = "Drop Out",
                    .Message = "Do you really want to drop out from " + Occupation().OccupationPlaceName() + "?",
                    .PositiveButtonText = "Drop Out",
                    .NegativeButtonText = "Back"},
                   std::bind_front(DropOut, _educationType), screen.Get());
    }

    static void DropOut(EducationType stage)
    {
        ChangeStats(
            Player(),
            {{Happiness, 1, 2}, {Craziness, 1, 2}, {Intellect, -2, -4}, {Discipline, -1, -2}, {Ambition, -1, -2}});
        EducationDataService().MakeCharacterDropOut(Player(), stage);
    }

    // The stage that is left: a school's, or the college.
    EducationType _educationType;
    Handle<engine::Object> screen;

public:
    void CompleteAndResultInteraction() override {}
};

class InteractionWorkMore : public SwingingAction {
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        engine::Log("InteractionWorkMore");
        if (DoneTooOften(Occupation_WorkMore))
            return;
        RecordAction(Occupation_WorkMore, InteractionOutcomeType::Success, InteractWithType::MainCharacter);
        const bool isBoss = IsTitled("CEO") || IsTitled("VP");
        MakeAndTell(Working, Occupation_WorkMore, "Icons/Interactions/icon_interaction_work_more", [isBoss] {
            std::string text(LinesOfLife::Draw(isBoss ? Texts::WorkMoreBossTexts : Texts::WorkMoreTexts));
            return std::pair{std::string(LinesOfLife::Draw(Texts::WorkMoreTitles)), text};
        });
    }

public:
    void CompleteAndResultInteraction() override {}
};

class InteractionBecomeCEO : public OccupationAction {
public:
    // The question is asked under the job's screen.
    explicit InteractionBecomeCEO(Handle<engine::Object> screen) : screen(std::move(screen)) {}

private:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        engine::Log("InteractionBecomeCEO");
        if (IsTitled("CEO"))
            return Refuse("Top Of The Chain", "You are already the CEO.");
        ConfirmDialogUI::AskWithHaptic({.Title = "Become CEO",
                                        .Message = "Are you sure that you want to become CEO?",
                                        .icon = "Icons/Interactions/icon_interaction_becomeceo",
                                        .PositiveButtonClickAction = [self = Ref(this)] { self->BecomeCEO(); }},
                                       screen.Get());
    }

    // The gains come first; the promotion popup then gives the title, and its answer saves the life.
    void BecomeCEO()
    {
        CompleteAndResultInteraction();
        engine::Log("Promotion at work popup");
        JobPopupDataService().EnqueuePopupData_JobPromotion(true);
        MainPopupController().SetupControllerAndSpawnView();
        CloseOpenViews();
        RefreshScreen();
    }

    Handle<engine::Object> screen;

public:
    // The gains of the top job, which show nothing of their own.
    void CompleteAndResultInteraction() override
    {
        RecordAction(Occupation_BecomeCEO, InteractionOutcomeType::Success, InteractWithType::MainCharacter);
        Make(Working);
    }
};

class InteractionQuitWork : public SwingingAction {
public:
    // The question is asked under the job's screen.
    InteractionQuitWork(WorkType workType, Handle<engine::Object> screen)
        : _workType(workType), screen(std::move(screen))
    {}

private:
    // Mended: of several part-time jobs, the one whose screen is open is meant. Ending the first active one instead
    // quit a job other than the one the player had opened and asked to leave. With no part-time job of that title
    // there is nothing to quit, and nothing is asked.
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        engine::Log("InteractionQuitWork");
        if (_workType == WorkType::FullTimeJob)
            return Ask(Occupation().OccupationTitle(), Occupation().OccupationPlaceName());
        if (_workType != WorkType::PartTimeJob)
            return Ask("", "");
        for (const Ref<PartTimeJobData>& job : Occupation().PartTimeJobs())
            if (job->IsActive() && job->OccupationPartTimeTitle() == Globals().TRANSIT_JOB_TITLE)
                return Ask(job->OccupationPartTimeTitle(), job->OccupationPartTimePlaceName());
    }

    void Ask(const std::string& title, const std::string& place) const
    {
        AskToLeave({.Title = "Quit Job",
                    .Message = fmt::format("Do you really want to quit your job as {} at {}?", title, place),
                    .PositiveButtonText = "Quit",
                    .NegativeButtonText = "Cancel"},
                   std::bind_front(Quit, _workType, title), screen.Get());
    }

    static void Quit(WorkType workType, const std::string& title)
    {
        ChangeStats(
            Player(),
            {{Happiness, 1, 2}, {Courage, 1, 2}, {Professionalism, 0, -1}, {Ambition, 0, -1}, {Responsibility, 0, -1}});
        if (workType == WorkType::FullTimeJob)
            OccupationDataService().RemoveCurrentJob(Player(), workType, ReasonRemoveJobType::Quit);
        else if (workType == WorkType::PartTimeJob)
            OccupationDataService().RemoveJob_PartTime(Player(), title, ReasonRemoveJobType::Quit);
        GameManager::ClearUIViewsToShowFromReturnBtn();
    }

    WorkType _workType;
    Handle<engine::Object> screen;

public:
    void CompleteAndResultInteraction() override {}
};

void BecomeCEOIfFullTime(const InteractionRequest& request)
{
    if (request.work == WorkType::FullTimeJob)
        Start<InteractionBecomeCEO, &InteractionRequest::parentView>(request);
}

const InteractionRows tables[] = {
    {InteractionMenu::Education,
     {{Occupation_StudyMore, Start<InteractionStudyMore, &InteractionRequest::education>},
      {Occupation_SkipSchool, Start<InteractionSkipSchool>},
      {Occupation_SkipCollege, Start<InteractionSkipCollege>},
      {Occupation_DropOut,
       Start<InteractionDropOutEducation, &InteractionRequest::education, &InteractionRequest::parentView>}}},
    {InteractionMenu::Work,
     {{Occupation_WorkMore, Start<InteractionWorkMore>},
      {Occupation_BecomeCEO, BecomeCEOIfFullTime},
      {Occupation_Resign, Start<InteractionQuitWork, &InteractionRequest::work, &InteractionRequest::parentView>}}},
};

} // namespace
} // namespace TOVRENNA_FILES::Scripts
