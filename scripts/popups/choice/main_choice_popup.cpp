#include "scripts/popups/choice/main_choice_popup.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/core/text.h"
#include "scripts/character/age_rules.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/interactions/base_interaction.h"
#include "scripts/interactions/catalogue/people_entries.h"
#include "scripts/music/records/musician_profession.h"
#include "scripts/popups/choice/answer_popup_view.h"
#include "scripts/popups/choice/option_list_texts.h"
#include "scripts/popups/model/popups.h"
#include "scripts/relationships/relationship_service.h"
#include "scripts/sports/records/sportsperson_profession.h"
#include "scripts/sports/skills/sport_skill_lines.h"
#include "scripts/warlord/content/warlord_content_data.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum InteractionType;

constexpr int AdultTopicsAge = 16;
constexpr const char* NothingAvailable = "No Options Available";

Ref<MainCharacter> Player()
{
    return CharacterService::GET_MainCharacterData();
}

bool IsIndependentMusician()
{
    const auto musician = Player()->UniqueProfessionMusicianData();
    return musician && musician->RouteType() == MusicianRouteType::Independent;
}

// Where healthcare is free the doctor takes nothing and says so, so the list quotes no fee either: a fee shown that is
// never taken would be a plainly wrong result, an obvious fault mended.
OptionTable DoctorsOptions(const CatalogueEntry& doctor)
{
    OptionTable options = doctor.ContentDic();
    if (engine::Contains(Player()->CharacterCountryData()->IsFreeHealthcareString(), "yes"))
        for (Option& option : options)
            option.price = 0;
    return options;
}

// The sport of the career itself, which the drill's prompt and table follow; soccer before there is a career.
SportspersonSportType CareersSport()
{
    const auto career = Player()->UniqueProfessionSportspersonData();
    return career ? career->SportType() : SportspersonSportType::Soccer;
}

// The table that a kind lists: the ContentDic of its catalogue entry, the chat's by the two ages and a musician's by
// the route. Only an outing and a present list the caller's, a handful drawn from their own.
OptionTable TableFor(const OptionListTexts& texts, const Ref<TovrennaCharacter>& person,
                     const std::optional<OptionTable>& callersTable)
{
    switch (texts.kind) {
    case NPC_SpendTime:
    case NPC_Present: return callersTable.value_or(OptionTable());
    case NPC_Chat: {
        const bool isYoung = Player()->Age() < AdultTopicsAge || (person && person->Age() < AdultTopicsAge);
        const auto& chat = InteractionsConstantDataOtherCharacter::InteractionChat;
        return isYoung ? chat.YoungContentDic() : chat.ContentDic();
    }
    case Healthcare_VisitDoctor: return DoctorsOptions(*texts.entry);
    case UniqueProfession_Warlord_Personnel_Recruitment: {
        OptionTable roles;
        for (const std::string& role : WarlordContentData::PersonnelTypes)
            roles.push_back({role});
        return roles;
    }
    case UniqueProfession_Sportsperson_DrillAndImprove: return DrillOptionsOf(CareersSport());
    case UniqueProfession_Musician_RecordingStudio:
    case UniqueProfession_Musician_ConcertsAndFestivals:
    case UniqueProfession_Musician_Tour:
        // The three rows name the catalogue's independently priced entries.
        if (IsIndependentMusician())
            return static_cast<const IndependentlyPricedEntry&>(*texts.entry).IndependentContentDic();
        return texts.entry->ContentDic();
    default: return texts.entry ? texts.entry->ContentDic() : OptionTable();
    }
}

// The main button's label for a child, where the parents may be asked to pay instead.
const char* PayYourselfLabel(InteractionType kind)
{
    switch (kind) {
    case SelfDevelopment_ActingLessons:
    case SelfDevelopment_MusicLessons: return "Pay yourself & learn";
    case SportClub_Soccer:
    case SportClub_AmericanFootball:
    case SportClub_Basketball:
    case SportClub_Baseball:
    case SportClub_Hockey: return "Pay yourself & start";
    default: return nullptr;
    }
}

// The line each lesson or club writes as its parents are asked.
const char* ParentsAskedLine(InteractionType kind)
{
    switch (kind) {
    case SelfDevelopment_ActingLessons: return "Acting lesson interaction detected";
    case SelfDevelopment_MusicLessons: return "Music lesson interaction detected";
    case SportClub_Soccer: return "Sport club soccer interaction detected";
    case SportClub_AmericanFootball: return "Sport club Football interaction detected";
    case SportClub_Basketball: return "Sport club Basketball interaction detected";
    case SportClub_Baseball: return "Sport club Baseball interaction detected";
    case SportClub_Hockey: return "Sport club Hockey interaction detected";
    default: return nullptr;
    }
}

void AskParentsToPay(ChosenOption choice, const std::string& icon, Ref<BaseInteractionWithCharacter> interaction)
{
    const auto [approved, who] = RelationshipService().CheckIfParentApprovesOfChildLessons();
    if (who.empty())
        return SupportPopup().LoadAndShowSupportPopupInfo("No one", "You don't have parents", icon);
    if (!approved)
        return SupportPopup().LoadAndShowSupportPopupInfo("Declined", "They don't approve", icon);

    choice.paidByParents = true;
    const auto consent = SupportPopup::Create(PopupType::SimplePopup, icon, "Ok", "They agreed");
    // The popup is gone by the time the consent closes; the interaction lives on in the one that holds it.
    consent->SetExecutableActionConsequence(
        [choice, interaction] { dynamic_cast<IActionContinuable&>(*interaction).ContinueWith(choice); });
    consent->Show();
}

// The frame holds three groups: the option chooser, a progress ring and the lines of the option chosen. A kind with a
// set-up of its own hides the ring and the lines; a kind without one lists nothing and shows all three, empty.
// The engine layer: a view binds its template's parts by object name where it uses them, in place of fields that the
// original engine filled from the template. "Confirm" is the main button with its label (mainBtn), "AskParents" the
// second (mainTwoBtn); "Options" is both the chooser's group (chooseScrollViewHolder) and the container of its cells
// (scrollViewPanel), the kit's list keeping its own scrolling holder (scrollViewHolder); "ProgressBar" is the ring's
// group (progressBarHolder), whose "text" is its label (circleProgressBarTxt) beside a ring drawn with no picture
// (circleProgressBarImg); "DetailLines" holds "DetailLine1" and "DetailLine2" (detailLinesHolder, detailLineTxt_1,
// detailLineTxt_2); "SkillLines" holds the rich-text label (richTextTxt); "SharePicture" takes the screenshot
// (sharePictureHolder). The title, prompt and icon (titleTxt, textTxt, iconImg) are the kit popup's own, and the
// view's object is the popup's root (mainPrefabContainer), whose panel (mainPopupPanel) lays itself out.
class MainChoicePopupView : public AnswerPopupView {
public:
    // The controller comes with the view as it is made, the engine layer's form of the class-wide slot
    // (_viewController, SetViewController) in which the original engine left it for the view to take up.
    explicit MainChoicePopupView(MainChoicePopupController controller)
        : _viewController(std::move(controller)),
          texts(OptionListTexts::Of(_viewController.Model.InteractionTypeInUse()))
    {}

private:
    // The view starts by setting up its kind, then lists the labels and ticks the first. The engine layer's layouts
    // rebuild themselves as their texts change, in the place of the original engine's immediate rebuild of the panel's
    // layout groups.
    void Awake() override
    {
        BaseInitialize();
        SetupView(_viewController.Model.InteractionTypeInUse());
        // With nothing to list, the template's one row stays as the template has it and answers no tap.
        if (_choices.empty())
            Find("Options").SetRows(1, [](Widget, int) {});
        else
            SetScrollView(_choices);
        ChooseFirstCellByDefault();
    }

    // The kind's texts, groups and table; a kind without a set-up of its own lists nothing and shows all three groups.
    void SetupView(InteractionType kind)
    {
        const MainChoicePopupModel& model = _viewController.Model;
        // Whichever interaction opened the list and waits for an answer is continued; each kind is opened by its own
        // class alone.
        _iActionContinuable = dynamic_cast<IActionContinuable*>(model.BaseInteraction().Get());
        const bool hasSetUp = IsSportsperson() || *texts.title != 0;
        if (hasSetUp) {
            _isProgressBarNeeded = _isDetailLinesNeeded = false;
            _contentDicInUse = TableFor(texts, model.CharacterInUse(), model.ContentDicInUse());
            shown = PositionsOpenAt(Player()->Age(), _contentDicInUse);
            for (const int position : shown)
                _choices.push_back(LabelOf(_contentDicInUse.at(position)));
        }
        // A chat with no topics stops before its texts: the template's own stay, and the button asks for a choice.
        const bool stopsEarly = kind == NPC_Chat && _contentDicInUse.empty();
        if (IsSportsperson()) {
            PresentSportsperson();
        } else if (stopsEarly) {
            Present({});
        } else {
            Present({texts.title, Prompt(), MainChoicePopupController::SetupPopupIcon(texts.icon), texts.button});
            OfferParentsHelp();
        }
        AllowSharing();
        if (stopsEarly)
            return;
        Find("Options").SetVisible(_isChooseScrollViewHolderNeeded);
        Find("ProgressBar").SetVisible(_isProgressBarNeeded).Set("text", "");
        Find("DetailLines").SetVisible(_isDetailLinesNeeded);
        Find("DetailLine1").SetText("");
        Find("DetailLine2").SetText("");
    }

    // A row's tick mark is its selected state, which the kit's list rows show and one tap moves (the engine layer, in
    // the place of each cell's second child kept in _ticksImages).
    void SetScrollView(const std::vector<std::string>& list)
    {
        Find("Options").SetRows(engine::Count(list), [this, list](Widget row, int index) {
            row.SetText(list.at(index)).SetSelected(Ticked() == index).OnTap([this, index, list] {
                CellClicked(index, list);
            });
        });
    }

    void ChooseFirstCellByDefault()
    {
        if (!_choices.empty())
            CellClicked(0, _choices);
    }

    void CellClicked(int index, const std::vector<std::string>& list)
    {
        AnswerPopupView::CellClicked(index);
        _scrollViewText = list.at(index);
        _cellLineNumSelected = shown.at(index);
        _isRefreshDetailLinesNeeded = true;
    }

    // The lines of the chosen option follow the tick once a frame, hidden or not.
    void LateUpdate() override
    {
        if (!_isRefreshDetailLinesNeeded)
            return;
        Find("DetailLine1").SetText(std::to_string(_cellLineNumSelected));
        const bool isListed = _cellLineNumSelected < engine::Count(_contentDicInUse);
        Find("DetailLine2").SetText(isListed ? _contentDicInUse.at(_cellLineNumSelected).name : std::string());
        _isRefreshDetailLinesNeeded = false;
    }

    bool IsSportsperson() const
    {
        return texts.kind == UniqueProfession_Sportsperson_DrillAndImprove ||
               texts.kind == UniqueProfession_Sportsperson_Skills;
    }

    // The drills come with the level of every skill of the sport; the skills view is those levels alone.
    void PresentSportsperson()
    {
        const SportspersonSportType sport = _viewController.Model.SportspersonSportType();
        if (texts.kind == UniqueProfession_Sportsperson_DrillAndImprove) {
            Present({"Drill & Improve",
                     "Drill and improve your " + engine::ToLower(engine::NameOf(CareersSport())) + " skills.",
                     "Icons/Interactions/icon_interaction_sportsperson_drill_improve", "Improve"});
        } else {
            Present({std::string(engine::NameOf(sport)) + " Skills", "", SkillsIcon(sport), ""});
            Find("Confirm").SetVisible(false);
            _isChooseScrollViewHolderNeeded = false;
        }
        // The lines are the rows of "SkillLines", whose one child is the hidden rich-text label (richTextTxt): the
        // engine layer makes each row a copy of that label under the same parent, in the place of copies made one by
        // one, the two rules first and last.
        const std::vector<std::string> lines = SetupSkillLinesForSportspersonDrillAndImproveInteraction(sport);
        Find("SkillLines").SetVisible(true).SetRows(engine::Count(lines), [lines](Widget line, int index) {
            line.SetText(lines.at(index));
        });
    }

    static std::string SkillsIcon(SportspersonSportType sport)
    {
        switch (sport) {
        case SportspersonSportType::Football: return "Icons/Interactions/icon_interaction_sportsperson_football";
        case SportspersonSportType::Basketball: return "Icons/Interactions/icon_interaction_sportsperson_basketball";
        case SportspersonSportType::Baseball: return "Icons/Interactions/icon_interaction_sportsperson_baseball";
        case SportspersonSportType::Hockey: return "Icons/Interactions/icon_interaction_sportsperson_hockey";
        default: return "Icons/Interactions/icon_interaction_sportsperson_soccer";
        }
    }

    std::string Prompt() const
    {
        if (texts.kind == UniqueProfession_Musician_RecordingStudio && IsIndependentMusician())
            return "Rent a recording studio. What type of a music recording? Select your choice.";
        const auto& person = _viewController.Model.CharacterInUse();
        return engine::FillIn(texts.prompt, {person ? person->FirstName() : std::string()});
    }

    // The thousands are grouped with commas on every device. The engine layer asks the platform for no locale, in
    // place of the original engine's device number format, so a price reads as the game's English texts write it.
    static std::string LabelOf(const Option& option)
    {
        return option.price == 0 ? option.name
                                 : option.name + " - " + engine::FormatMoney(Player()->Currency(), option.price);
    }

    void OfferParentsHelp()
    {
        const char* payYourself = PayYourselfLabel(texts.kind);
        if (!payYourself || AgeRules::IsAdult(Player()->Age()))
            return;
        Find("Confirm").SetText(payYourself);
        Find("AskParents").SetVisible(true).SetText("Ask parents for help").OnTap([this] { MainTwoBtnClicked(); });
    }

    void MainBtnClicked() override
    {
        const auto choice = Chosen();
        if (!choice)
            return;
        ExecuteInteraction(*choice);
        Owner().Destroy();
    }

    // The popup goes once the parents were asked, or when no interaction waits or the lesson or club is none of the
    // seven. The lesson or club is told by the kind, whose icon is the one of its class: each of the seven kinds is
    // opened by its own class alone.
    // A second tap before the end of the frame, while the popup is already going, is a mend of an obvious fault: it
    // would ask the parents twice and continue the lesson twice.
    void MainTwoBtnClicked()
    {
        VibrationService::Instance().VibrateHaptic();
        if (Owner().IsDoomed())
            return;
        const auto choice = Chosen();
        if (!choice)
            return;
        engine::Log("MainTwoBtnClicked");
        const char* line = ParentsAskedLine(texts.kind);
        if (_iActionContinuable && line) {
            engine::Log(line);
            AskParentsToPay(*choice, MainChoicePopupController::SetupPopupIcon(texts.icon),
                            _viewController.Model.BaseInteraction());
        }
        Owner().Destroy();
    }

    // The row goes with its id (IActionContinuable::ContinueWith, then ContinueInteraction): a minor is not shown the
    // adults' rows, the age rule, and a doctor's free visit is priced at nothing, an obvious fault mended, so the
    // interaction takes the row that was shown. Without an interaction waiting, the popup closes all the same.
    void ExecuteInteraction(const ChosenOption& choice)
    {
        if (_iActionContinuable)
            _iActionContinuable->ContinueWith(choice);
    }

    // The ticked option, or nothing behind a notice while the popup stays.
    std::optional<ChosenOption> Chosen()
    {
        if (_scrollViewText.empty()) {
            Refuse("Choose Option", "Please make a choice to proceed.");
            return {};
        }
        if (_scrollViewText == NothingAvailable) {
            Refuse(NothingAvailable, "There is nothing available at this moment.");
            return {};
        }
        const Option& option = _contentDicInUse.at(_cellLineNumSelected);
        return ChosenOption{_cellLineNumSelected, option.name, option.price};
    }

    MainChoicePopupController _viewController;
    OptionListTexts texts;
    OptionTable _contentDicInUse;
    // The interaction that opened the list, when it waits for the answer.
    IActionContinuable* _iActionContinuable = nullptr;
    bool _isChooseScrollViewHolderNeeded = true;
    bool _isProgressBarNeeded = true;
    bool _isDetailLinesNeeded = true;
    bool _isRefreshDetailLinesNeeded = false;
    // The position in the table of the option ticked.
    int _cellLineNumSelected = 0;

    // The label of the option ticked, and the labels of the rows in table order.
    std::string _scrollViewText;
    std::vector<std::string> _choices;
    // The position in the table of each row.
    std::vector<int> shown;
};

} // namespace

// An empty icon stays empty and the popup shows no picture, an obvious fault mended: the question folder by itself
// names no picture, and a missing one would be drawn where nothing was meant.
std::string MainChoicePopupController::SetupPopupIcon(std::string_view icon)
{
    const bool isWhole = std::ranges::any_of(
        std::initializer_list<std::string_view>{"BusinessIcons/", "job_", "Icons/", "QuestionIcons"},
        [icon](std::string_view part) { return engine::Contains(icon, part); });
    return (isWhole || icon.empty() ? "" : "Icons/QuestionIcons/") + std::string(icon);
}

MainChoicePopupModel::MainChoicePopupModel(Ref<BaseInteractionWithCharacter> baseInteraction,
                                           InteractionType interactionType, Ref<TovrennaCharacter> characterInUse,
                                           std::optional<OptionTable> contentDicInUse)
    : interactionTypeInUse(interactionType), baseInteraction(std::move(baseInteraction)),
      characterInUse(std::move(characterInUse)), contentDicInUse(std::move(contentDicInUse))
{}

void MainChoicePopupController::SetupControllerAndSpawnView() const
{
    UIViewService::SpawnUIView<MainChoicePopupView>(MainChoicePopupModel::ViewPrefabPath, true, *this);
}

} // namespace TOVRENNA_FILES::Scripts
