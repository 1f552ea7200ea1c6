// The records that describe popups. They are queued, shown once and never saved.
#pragma once

#include "scripts/foundation/common.h"
#include "scripts/foundation/records/action_type.h"
#include "scripts/foundation/records/popup_type.h"
#include "scripts/interactions/model/interaction_type.h"
#include "scripts/popups/model/action_studio_model.h"
#include "scripts/popups/model/precondition_required_type.h"

#include <array>
#include <optional>

namespace TOVRENNA_FILES::Scripts {

class BaseInteraction;
class Money;
class PetCharacter;
class TovrennaCharacter;

// What a popup says and what it is about. Name only the members that matter, in this order. The texts and the answers
// are two structures given to Create, so a feature writes a popup in one statement with designated fields instead of
// a chain of setters.
struct PopupContent {
    PopupType type = PopupType::DefaultPopup;
    ActivityInteractionSceneType scene = ActivityInteractionSceneType::DefaultScene;

    // The topic line above the title and the question below the text appear on a main popup only.
    std::string theme;
    std::string title;
    std::string text;
    std::string question;

    // A resource path, or a bare name under "Icons/QuestionIcons/".
    std::string icon;

    // One of the StageScenarios, played behind the popup.
    std::string scenario;
    InteractionType interaction = InteractionType::None;
    std::optional<Ref<TovrennaCharacter>> character;
    std::optional<Ref<PetCharacter>> pet;
};

// A labelled value under the popup's text.
struct PopupLine {
    std::string title;
    std::string value;
};

// A bar from 0 to 100. A follow-up popup also shows the change that led to it.
struct PopupBar {
    static constexpr double HiddenChange = 999;

    std::string title;
    double value = 0;
    double change = HiddenChange;
    std::string icon;
};

class BasePopup : public engine::Counted {
public:
    PopupType Type() const { return content.type; }
    ActivityInteractionSceneType ActivityInteractionType() const { return content.scene; }
    PopupPriorityLevelType PriorityLevelType() const { return priority; }
    void SetPriorityLevelType(PopupPriorityLevelType value) { priority = value; }

    const std::string& MainTitle() const { return content.title; }
    const std::string& MainText() const { return content.text; }
    const std::string& IconImageName() const { return content.icon; }
    void SetMainTitle(std::string value) { content.title = std::move(value); }
    void SetMainText(std::string value) { content.text = std::move(value); }

    // Whom the popup is about: a blank person or pet, unless one was given, even an empty one.
    const Ref<TovrennaCharacter>& CharacterForPopup() const;
    const Ref<PetCharacter>& PetCharacterForPopup() const;
    bool IsAboutSomeone() const;
    void SetCharacterForPopup(Ref<TovrennaCharacter> value) { content.character = std::move(value); }
    void SetPetCharacterForPopup(Ref<PetCharacter> value) { content.pet = std::move(value); }

    // The interaction that opened the popup, and the scene that plays behind it.
    InteractionType InteractionCategory() const { return content.interaction; }
    const Ref<class BaseInteraction>& BaseInteraction() const { return baseInteraction; }
    const std::string& ActionStudioScenarioNameSO() const { return content.scenario; }
    void SetInteractionCategory(InteractionType value) { content.interaction = value; }
    void SetActionStudioScenarioNameSO(std::string value) { content.scenario = std::move(value); }

    // A view has room for five detail lines and four bars. A list handed to a setter is taken over as it is, moved in
    // rather than copied; it is not shared with the producer afterwards, as a list is a value here: no producer
    // changes a list once it has handed it to a popup, so the popup reads what the producer built.
    const std::vector<PopupLine>& TextLines() const { return lines; }
    const std::vector<PopupBar>& ProgressBars() const { return bars; }
    void SetTextLines(std::vector<PopupLine> value) { lines = std::move(value); }
    void SetProgressBars(std::vector<PopupBar> value) { bars = std::move(value); }

protected:
    explicit BasePopup(PopupContent content);
    ~BasePopup() override;

    // Runs a copy of the callback, which may well replace itself or drop the popup.
    static void Execute(Action callback);

    mutable PopupContent content;
    Ref<class BaseInteraction> baseInteraction;

private:
    PopupPriorityLevelType priority = PopupPriorityLevelType::Low;
    std::vector<PopupLine> lines;
    std::vector<PopupBar> bars;
};

// What one answer of a main popup says and changes, as the view and the answer's processing read it: the label
// (ButtonAnswer01 and on), the consequence line (Consequence01), the stat changes (ValuesChangeInStats01) and the
// actions (NextActivities01).
struct PopupAnswerContent {
    // An empty label gives no button, an empty consequence no story line.
    std::string label;
    std::string consequence;

    // Changes to happiness, health, intellect and looks, in that order. Empty changes nothing; otherwise there are
    // at least four, and the game's own popups write a fifth that is carried and never read.
    std::vector<int> stats;
    std::vector<ActionType> actions;
};

// One answer of a main popup as a producer writes it: what it says and changes, and the callback
// (ExecutableActionButton01) that runs before the actions. The popup keeps the callback to itself: it is run only
// through ExecuteActionButton. What happens whatever is answered is the popup's own (SetExecutableActionHappened).
struct PopupAnswer {
    std::string label;
    std::string consequence;
    std::vector<int> stats;
    std::vector<ActionType> actions;
    Action run;
};

// A question or event with up to four answers:
//     auto popup = MainPopup::Create({.type = PopupType::Friends, .title = "Old Friend", .text = text},
//                                    {{.label = "Wave", .consequence = "I waved.", .stats = {5, 0, 0, 0}},
//                                     {.label = "Hide", .run = [=] { Avoid(person); }}});
class MainPopup : public BasePopup {
public:
    static constexpr int MaxAnswers = 4;

    static Ref<MainPopup> Create(PopupContent content, std::vector<PopupAnswer> answers = {});

    // Queues the popup and opens the head of the queue, which is this one unless others were waiting.
    void Show();

    const std::string& ThemeTitle() const { return content.theme; }
    const std::string& SupportQuestion() const { return content.question; }
    void SetThemeTitle(std::string value) { content.theme = std::move(value); }
    void SetSupportQuestion(std::string value) { content.question = std::move(value); }

    // The answers, by index from 0 to 3; those not given are empty. A scenario refills them from step to step.
    const PopupAnswerContent& Answer(int index) const { return answers.at(index); }
    void SetAnswers(std::vector<PopupAnswer> value);
    void SetButtonAnswer(int index, std::string label) { answers.at(index).label = std::move(label); }
    void SetExecutableActionButton(int index, Action run) { executableActionButtons.at(index) = std::move(run); }
    void ExecuteActionButton(int index) const { Execute(executableActionButtons.at(index)); }

    // How many answers the producer means: the number it gave, unless it says otherwise, as a question does. Only
    // carried: the view shows a button for each answer that has a label.
    int BtnsNeeded() const { return btnsNeeded; }
    void SetBtnsNeeded(int value) { btnsNeeded = value; }

    // What happens when the popup is displayed, whatever is answered: the callback, then the actions.
    const std::vector<ActionType>& HappenedActivities() const { return happenedActivities; }
    void SetHappenedActivities(std::vector<ActionType> value) { happenedActivities = std::move(value); }
    void SetExecutableActionHappened(Action value) { happened = std::move(value); }
    void ExecuteActionHappened() const { Execute(happened); }

    // The amount that Act_moneyOut takes; 0 in "$" until it is set.
    const Ref<Money>& MoneyValue() const;
    void SetMoneyValue(Ref<Money> value) { money = std::move(value); }

    // The question behind the popup. One with a key is put to a character only once.
    const std::string& QKey() const { return qKey; }
    const std::string& NameGeneratedForQuestion() const { return nameGenerated; }
    const std::vector<PreconditionRequiredType>& PreconditionsRequired() const { return preconditions; }
    void SetQKey(std::string value) { qKey = std::move(value); }
    void SetNameGeneratedForQuestion(std::string value) { nameGenerated = std::move(value); }
    void SetPreconditionsRequired(std::vector<PreconditionRequiredType> value) { preconditions = std::move(value); }

    // Carried with their defaults: nothing fills or reads them.
    const std::string& NameGenerated2() const { return nameGenerated2; }
    const std::string& NameGenerated3() const { return nameGenerated3; }
    const std::string& Currency() const { return currency; }
    const std::string& Personality() const { return personality; }
    bool IsCharacterFaceNeeded() const { return isCharacterFaceNeeded; }

    // The identifiers of a horizontal list in the popup.
    const std::vector<std::string>& IdsOfScrollViewContent() const { return idsOfScrollViewContent; }
    void SetHorizontalScrollViewContent(std::vector<std::string> value) { idsOfScrollViewContent = std::move(value); }

    // The follow-up popup of each answer, always at least four entries; an empty title means none.
    bool IsSupportPopupNeeded() const { return isSupportPopupNeeded; }
    const std::vector<std::string>& SupportPopupMainTitles() const { return supportTitles; }
    const std::vector<std::string>& SupportPopupMainTexts() const { return supportTexts; }
    const std::vector<std::string>& SupportPopupIconImages() const { return supportIcons; }
    void SetSupportPopupData(bool isNeeded, std::vector<std::string> titles, std::vector<std::string> texts,
                             std::vector<std::string> icons);

private:
    explicit MainPopup(PopupContent content);

    std::array<PopupAnswerContent, MaxAnswers> answers;
    std::array<Action, MaxAnswers> executableActionButtons;
    int btnsNeeded = 0;
    std::vector<ActionType> happenedActivities;
    Action happened;
    mutable Ref<Money> money;
    std::string qKey;
    std::string nameGenerated;
    std::vector<PreconditionRequiredType> preconditions;
    std::string nameGenerated2, nameGenerated3, currency, personality;
    bool isCharacterFaceNeeded = false;
    std::vector<std::string> idsOfScrollViewContent;
    bool isSupportPopupNeeded = false;
    std::vector<std::string> supportTitles, supportTexts, supportIcons;
};

// A notice or result that the player only closes.
class SupportPopup : public BasePopup {
public:
    // A record of the default kind and priority, on which a caller calls the show operations below. Those build, queue
    // and show a record of their own; the one they are called on is neither queued nor changed.
    SupportPopup() : BasePopup({}) {}
    static Ref<SupportPopup> Create(PopupContent content, std::vector<PopupBar> bars = {});
    static Ref<SupportPopup> Create(PopupType type, std::string icon, std::string title, std::string text);

    // Runs when the popup is closed.
    void SetExecutableActionConsequence(Action value) { consequence = std::move(value); }
    void ExecuteActionConsequence() const { Execute(consequence); }

    // Queues the popup and opens the head of the queue, which is this one unless others were waiting.
    void Show();

    // Shows a notice, which leaves the open screens as they are.
    void LoadAndShowSupportPopupInfo(std::string title, std::string text, std::string iconPath = {},
                                     std::vector<PopupLine> lines = {}, std::vector<PopupBar> bars = {}) const;
    // The same notice, for a caller that gives it detail lines and bars.
    void LoadAndShowSupportPopupInfoWthDetailsAndProgressBars(std::string title, std::string text, std::string iconPath,
                                                              std::vector<PopupLine> lines,
                                                              std::vector<PopupBar> bars = {}) const
    {
        LoadAndShowSupportPopupInfo(std::move(title), std::move(text), std::move(iconPath), std::move(lines),
                                    std::move(bars));
    }

    // Only queues a result, for whatever opens the queue next.
    void LoadEnqueueSupportPopupDefaultWthDetailsAndProgressBars(PopupContent content,
                                                                 std::vector<PopupLine> lines = {},
                                                                 std::vector<PopupBar> bars = {},
                                                                 Action closed = {}) const;

private:
    explicit SupportPopup(PopupContent content) : BasePopup(std::move(content)) {}

    Action consequence;
};

// A caption in front of the 3D stage while an interaction plays out. Its result runs when it hides.
class CutscenePopup : public BasePopup {
public:
    // A record with the default hide delay, on which a caller calls the show operations below; they queue a record of
    // their own and leave this one as it is.
    CutscenePopup() : BasePopup({}) {}
    static Ref<CutscenePopup> Create(PopupContent content, Ref<class BaseInteraction> interaction = {},
                                     Action result = {});

    float HideDelay() const { return hideDelay; }
    void SetHideDelay(float seconds) { hideDelay = seconds; }
    void ExecuteActionResult() const { Execute(result); }

    // When the cutscene hides, the head of the popup queue is shown: as a rule, what its result has just queued.
    void Show(bool isTwoButtonPopup = false);
    void LoadAndShowCutscenePopup(PopupContent content, Ref<class BaseInteraction> interaction, Action result,
                                  float hideDelay = 3, bool isTwoButtonPopup = false) const;
    void LoadAndShowCutscenePopupPet(PopupContent content, Ref<class BaseInteraction> interaction, Action result) const;

private:
    explicit CutscenePopup(PopupContent content) : BasePopup(std::move(content)) {}

    Action result;
    float hideDelay = 3;
};

} // namespace TOVRENNA_FILES::Scripts
