/*
 * Shows the player's skills as a scrolling list of rows with coloured rings. The controller is
 * copied into the view's static slot before the view is spawned, and on its first frame the view
 * has that copy build the rows, fill in their values from the current life and hand them over.
 * Learned skills and sports take different paths twice, once for where the value is read and once
 * for what a tap opens, and the one table of sports decides both. The values are a snapshot, so a
 * later change in the life does not reach rows already built.
 */
#include "scripts/progression/skills_view.h"

#include "engine/core/log.h"
#include "scripts/character/character_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/foundation/widgets/circular_bar.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/popups/model/popups.h"
#include "scripts/progression/skills_data.h"
#include "scripts/sports/interactions/sportsperson_interactions.h"
#include "scripts/sports/records/sportsperson_profession.h"

#include <map>

namespace TOVRENNA_FILES::Scripts {
namespace {

// A skill listed here counts as a sport: its value comes from the sportsperson record and its tap
// opens the sport's interaction. A sport left out would read as 0, since SkillsData keeps no field
// for it, and its tap would open the text popup instead.
const std::map<SkillType, SportspersonSportType> Sports{
    {SkillType::SoccerSkills, SportspersonSportType::Soccer},
    {SkillType::FootballSkills, SportspersonSportType::Football},
    {SkillType::BasketballSkills, SportspersonSportType::Basketball},
    {SkillType::BaseballSkills, SportspersonSportType::Baseball},
    {SkillType::HockeySkills, SportspersonSportType::Hockey}};

} // namespace

void SkillsController::SetupControllerAndSpawnView()
{
    // This has to come before the spawn, because Start reads the stored controller and builds no
    // rows without one. The slot holds a copy, so the rows are filled in that copy and this
    // controller's own list stays as it was.
    SkillsView::SetViewController(*this);
    UIViewService::SpawnUIView<SkillsView>(Model.ViewPrefabPath, true);
}

const std::vector<Skill>& SkillsController::GetListViewContent()
{
    using enum SkillType;
    // The order here is the order on screen, and the index logged on a tap counts along it. Each
    // call replaces the whole list with values of 0, so the values have to be filled in after it.
    // The sports leave the last two texts empty because their taps never reach the popup that
    // would show them.
    _skills = {
        {"Programming", "Programming skill helps you to do the magic on any computer.", "Icons/JobIcons/job_99_dev", 0,
         "Computer, Books", "Get programming jobs. Hack computers.", Programming},
        {"Acting", "Acting skill can help you to perform well on stage and TV/movie acting sets.",
         "Icons/Interactions/icon_interaction_acting_lessons", 0, "Acting Lessons, Acting On Set", "Get acting jobs.",
         Acting},
        {"Vocal", "Vocal skill helps you sing better and perform with confidence.", "Icons/Skills/icon_skill_vocal", 0,
         "Music lessonsGuitar", "Get music related jobs.", Vocal},
        {"DJing", "DJing skill helps you mix tracks and control the crowd’s energy.", "Icons/Skills/icon_skill_djing",
         0, "Music lessons", "Get music related jobs.", DJing},
        {"Guitar", "Guitar skill helps you play riffs, chords, and perform on stage.", "Icons/Skills/icon_skill_guitar",
         0, "Guitar, Music lessons", "Get music related jobs.", Guitar},
        {"Drums", "Drums skill helps you keep rhythm and drive the music forward.", "Icons/Skills/icon_skill_drums", 0,
         "Music lessons", "Get music related jobs.", Drums},
        {"Piano", "Piano skill helps you play melodies, chords, and accompany songs.", "Icons/Skills/icon_skill_piano",
         0, "Piano, Music lessons", "Get music related jobs.", Piano},
        {"Cello", "Cello skill helps you play deep, rich tones and add emotion to music.",
         "Icons/Skills/icon_skill_cello", 0, "Music lessons", "Get music related jobs.", Cello},
        {"Saxophone", "Saxophone skill helps you play smooth melodies and powerful solos.",
         "Icons/Skills/icon_skill_saxophone", 0, "Music lessons", "Get music related jobs.", Saxophone},
        {"Writing", "Writing skill can help you with anything writing related.", "Icons/JobIcons/job_78_editor", 0,
         "Computer, Books", "Get writing related jobs.", Writing},
        {"Cooking", "Cooking skill can help you cook amazing dishes and get healthy.", "Icons/Skills/icon_skill_chef",
         0, "Kitchen Fridge, Books", "Get cooking related jobs.", Cooking},
        {"Fitness", "Fitness skill can help you look great and be healthy.", "Icons/Skills/icon_skill_fitness", 0,
         "Prison Yard, Gym", "Get fitness related jobs.", Fitness},
        {"Soccer Skills",
         "Soccer skills help you control the field with creative passes, precise shots, and unstoppable energy.",
         "Icons/Interactions/icon_interaction_sportsperson_soccer", 0, "", "", SoccerSkills},
        {"Football Skills",
         "Football skills help you dominate the game with tactical plays, explosive runs, and bone-crushing tackles.",
         "Icons/Interactions/icon_interaction_sportsperson_football", 0, "", "", FootballSkills},
        {"Basketball Skills",
         "Basketball skills help you sink flawless shots, pull off smart assists, and outmaneuver opponents with style.",
         "Icons/Interactions/icon_interaction_sportsperson_basketball", 0, "", "", BasketballSkills},
        {"Baseball Skills",
         "Baseball skills help you swing for the fences, throw with pinpoint accuracy, and react fast under pressure.",
         "Icons/Interactions/icon_interaction_sportsperson_baseball", 0, "", "", BaseballSkills},
        {"Hockey Skills",
         "Hockey skills help you skate with speed, control the puck like a pro, and deliver game-winning plays.",
         "Icons/Interactions/icon_interaction_sportsperson_hockey", 0, "", "", HockeySkills},
    };
    // The reference is to the controller's own list, so values set afterwards show through it.
    return _skills;
}

// Fills the list that GetListViewContent last built; called before it, there are no rows to fill.
void SkillsController::SetInitialValuesFromCharacterStats()
{
    const auto life = CharacterService::GET_MainCharacterData();
    // A life that has no sportsperson record gets a new one, because the loop below reads the
    // sports through it without a check. The record is saved at once, so merely opening this
    // screen can write the character's file.
    if (!life->UniqueProfessionSportspersonData()) {
        life->SetUniqueProfessionSportspersonData(New<SportspersonProfession>());
        CharacterService().SaveMainCharacterDataToFile();
    }
    // Soccer, for example, is read as the overall skill of its sport, while Piano is read from the
    // life's SkillsData.
    for (Skill& skill : _skills)
        if (Sports.contains(skill.SkillType))
            skill.SetValue(life->UniqueProfessionSportspersonData()->GetOverallSkill(Sports.at(skill.SkillType)));
        else
            skill.SetValue(life->CharacterSkillsData()->Get(skill.SkillType));
}

void SkillsView::Awake()
{
    BaseInitialize();
    // May be empty; closing and sharing both test it before they turn to the main screen.
    _mainScreenView = MainScreenView::Instance();
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
}

// The values are read once, on the first frame, through the controller that spawned the view. The kit's list stands in
// the engine layer's place of the cell copies under the scroll content, making the rows in sight as they scroll in.
void SkillsView::Start()
{
    // The buttons were already bound in Awake, so a screen without a controller stays empty but
    // can still be closed.
    if (!_viewController)
        return;
    // The order of these three steps matters: the list is built at 0, then filled, then copied.
    // Copied before the filling, every ring would stand at 0.
    const std::vector<Skill>& rows = _viewController->GetListViewContent();
    _viewController->SetInitialValuesFromCharacterStats();
    _skills = rows;
    // Rows are made long after Start has returned, so the callback reads the view's own copy of
    // the list. The index is a position in that copy, which therefore has to keep its order and
    // length while the list is up.
    Find("Cells").SetRows(engine::Count(_skills), [this](Widget row, int index) {
        const Skill& skill = _skills.at(index);
        // Both the row's name and its heading come from the enumerator, so renaming one in
        // SkillType changes what the player reads here.
        row.SetName(engine::NameOf(skill.SkillType))
            .SetText(TovrennaUtilities::SplitCamelCase(engine::NameOf(skill.SkillType)))
            .Set("subtitle", skill.Description);
        // The tap keeps its own copy of the skill, since the reference above ends with this call.
        row.SetImage(skill.IconPath).OnTap([skill, index] { CellClicked(index, skill); });
        SetupProgressBar(row, skill.Value);
    });
}

// Sets the colour from the value on the 0 to 100 scale and the arc from the same value as a share
// of the whole.
void SkillsView::SetupProgressBar(Widget row, double value)
{
    using namespace SharedConstants::Colors;
    const Widget ring = row.Find("Level");
    // The level image takes the level's colour; the colour also fills the arc and tints the whole ring, so that it
    // shows at 0 as well, where the arc is empty.
    if (value >= 0 && value <= 100) {
        // The bounds belong to the higher level: 40 is green, 39 and 20 are orange, 19 is red. A
        // value outside 0 to 100 leaves the colours as they were.
        const engine::Color level = value >= 40 ? AppColorGreen : value >= 20 ? AppColorOrange : AppColorRed;
        row.Find("LevelImage").SetColor(level);
        ring.SetColor(level).Set("trackTint", level);
    }
    // The ring takes a fraction, so a skill of 65 gives a target of 0.65.
    Rings().SetTarget(ring, value / 100);
}

// Static, as it needs nothing from the view beyond the row's skill and index.
void SkillsView::CellClicked(int index, const Skill& skill)
{
    VibrationService::Instance().VibrateHaptic();
    engine::Log(fmt::format("Index {}, Skill Type: {}", index, engine::NameOf(skill.SkillType)));
    // The sport's levels open straight from the row, with no menu's age gate: our interactions take no scene transform,
    // their poses being the stage's own.
    if (Sports.contains(skill.SkillType)) {
        New<InteractionSportspersonSkills>(Sports.at(skill.SkillType))
            ->ExecuteInteractionWith(CharacterService::GET_MainCharacterData());
        // Leaving here keeps the popup, whose texts are empty for a sport, from opening on top of
        // the interaction.
        return;
    }
    // For Piano the title is "Piano Skill", and the body gives the description, then "Learn:
    // Piano, Music lessons", then the benefit, each set apart by a blank line.
    SupportPopup().LoadAndShowSupportPopupInfo(
        std::string(engine::NameOf(skill.SkillType)) + " Skill",
        fmt::format("{} \n \nLearn: {} \n \nBenefits: {}", skill.Description, skill.WhereCanBeLearned, skill.Benefit),
        skill.IconPath);
}

// The close sound is the main screen's, heard only where there is one.
void SkillsView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        MainScreenView::CloseButtonSoundPlay();
    UIViewService::DecreaseViewSortOrderIndex();
    // The view's destructor also clears the stored controller, so each opening has to hand over a
    // new one.
    Owner().Destroy();
}

// The picture goes to the main screen's screenshot manager (ScreenshotCaptured) and is then shared; without a main
// screen nothing is shared.
void SkillsView::ShowShare() const
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        SharingService::SharePicture();
}

} // namespace TOVRENNA_FILES::Scripts
