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
using Receiver = MainChoicePopupController::Receiver;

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
OptionTable DoctorsOptions()
{
    OptionTable options = OptionsOf(Healthcare_VisitDoctor);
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

OptionTable TableFor(InteractionType kind, const Ref<TovrennaCharacter>& person)
{
    switch (kind) {
    case NPC_Chat: {
        const bool isYoung = Player()->Age() < AdultTopicsAge || (person && person->Age() < AdultTopicsAge);
        return isYoung ? YoungContentDic() : OptionsOf(kind);
    }
    case Healthcare_VisitDoctor: return DoctorsOptions();
    case UniqueProfession_Warlord_Personnel_Recruitment: {
        OptionTable roles;
        for (const std::string& role : WarlordContentData::PersonnelTypes)
            roles.push_back({role});
        return roles;
    }
    case UniqueProfession_Sportsperson_DrillAndImprove: return DrillOptionsOf(CareersSport());
    case UniqueProfession_Sportsperson_Skills: return {};
    default: return IsIndependentMusician() ? IndependentOptionsOf(kind) : OptionsOf(kind);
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

void AskParentsToPay(ChosenOption choice, const std::string& icon, Receiver onChosen)
{
    const auto [approved, who] = RelationshipService::CheckIfParentApprovesOfChildLessons();
    if (who.empty())
        return SupportPopup::LoadAndShowSupportPopupInfo("No one", "You don't have parents", icon);
    if (!approved)
        return SupportPopup::LoadAndShowSupportPopupInfo("Declined", "They don't approve", icon);

    choice.paidByParents = true;
    const auto consent = SupportPopup::Create(PopupType::SimplePopup, icon, "Ok", "They agreed");
    consent->SetExecutableActionConsequence([choice, onChosen] { onChosen(choice); });
    consent->Show();
}

// The frame has no progress ring and no detail lines of the chosen row. Every kind that opens the list has its own
// heading and hides both; one without would have shown them empty, a ring at nothing and two blank lines, so neither
// is made.
class MainChoicePopupView : public AnswerPopupView {
public:
    // The kind and the table are the view's own (InteractionTypeInUse, ContentDicInUse), with no model between.
    MainChoicePopupView(InteractionType kind, OptionTable options, Receiver onChosen, std::string personName)
        : texts(OptionListTexts::Of(kind)), options(std::move(options)), onChosen(std::move(onChosen)),
          personName(std::move(personName))
    {}

private:
    void Awake() override
    {
        if (IsSportsperson()) {
            PresentSportsperson();
        } else {
            Present({texts.title, Prompt(), MainChoicePopupController::SetupPopupIcon(texts.icon), texts.button});
            OfferParentsHelp();
        }
        AllowSharing();

        shown = PositionsOpenAt(Player()->Age(), options);
        // With nothing to list, the template's one row stays as the template has it and answers no tap.
        if (shown.empty())
            Find("Options").SetRows(1, [](Widget, int) {});
        else
            SetScrollView(shown.size(),
                          [this](Widget row, int index) { row.SetText(LabelOf(options.at(shown.at(index)))); });
        ChooseFirstCellByDefault();
    }

    void ChooseFirstCellByDefault()
    {
        if (!shown.empty())
            CellClicked(0);
    }

    bool IsSportsperson() const
    {
        return texts.kind == UniqueProfession_Sportsperson_DrillAndImprove ||
               texts.kind == UniqueProfession_Sportsperson_Skills;
    }

    // The drills come with the level of every skill of the sport; the skills view is those levels alone.
    void PresentSportsperson()
    {
        const SportspersonSportType sport = MainChoicePopupController::SportspersonSport();
        if (texts.kind == UniqueProfession_Sportsperson_DrillAndImprove) {
            Present({"Drill & Improve",
                     "Drill and improve your " + engine::ToLower(engine::NameOf(CareersSport())) + " skills.",
                     "Icons/Interactions/icon_interaction_sportsperson_drill_improve", "Improve"});
        } else {
            Present({std::string(engine::NameOf(sport)) + " Skills", "", SkillsIcon(sport), ""});
            Find("Confirm").SetVisible(false);
            Find("Options").SetVisible(false);
        }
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
        return engine::FillIn(texts.prompt, {personName});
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
        onChosen(*choice);
        Owner().Destroy();
    }

    // The popup goes once the parents were asked, or when the lesson or club is none of the seven.
    void MainTwoBtnClicked()
    {
        VibrationService::VibrateHaptic();
        if (Owner().IsDoomed())
            return;
        const auto choice = Chosen();
        if (!choice)
            return;
        engine::Log("MainTwoBtnClicked");
        if (const char* line = ParentsAskedLine(texts.kind)) {
            engine::Log(line);
            AskParentsToPay(*choice, MainChoicePopupController::SetupPopupIcon(texts.icon), onChosen);
        }
        Owner().Destroy();
    }

    // The ticked option, or nothing behind a notice while the popup stays.
    std::optional<ChosenOption> Chosen()
    {
        if (!Ticked()) {
            Refuse("Choose Option", "Please make a choice to proceed.");
            return {};
        }
        const int position = shown.at(*Ticked());
        const Option& option = options.at(position);
        if (LabelOf(option).empty()) {
            Refuse("Choose Option", "Please make a choice to proceed.");
            return {};
        }
        if (LabelOf(option) == NothingAvailable) {
            Refuse(NothingAvailable, "There is nothing available at this moment.");
            return {};
        }
        return ChosenOption{position, option.name, option.price};
    }

    OptionListTexts texts;
    OptionTable options;
    Receiver onChosen;
    std::string personName;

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

void MainChoicePopupController::SetSportspersonSportType(SportspersonSportType sport)
{
    engine::RunWide<SportspersonSportType>() = sport;
}

SportspersonSportType MainChoicePopupController::SportspersonSport()
{
    return engine::RunWide<SportspersonSportType>();
}

void MainChoicePopupController::Open(InteractionType kind, Receiver onChosen, const Ref<TovrennaCharacter>& person)
{
    OpenWith(kind, TableFor(kind, person), std::move(onChosen), person);
}

void MainChoicePopupController::OpenWith(InteractionType kind, OptionTable options, Receiver onChosen,
                                         const Ref<TovrennaCharacter>& person)
{
    UIViewService::SpawnUIView<MainChoicePopupView>("Prefabs/UI/UIPopupPrefabs/MainChoicePopup", true, kind,
                                                    std::move(options), std::move(onChosen),
                                                    person ? person->FirstName() : std::string());
}

} // namespace TOVRENNA_FILES::Scripts
