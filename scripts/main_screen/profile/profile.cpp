/*
 * Builds the player's profile card and handles its buttons. The controller parks a copy of itself
 * with the view and spawns it; waking finds the widgets, and the later start fills them, so the
 * fill relies on the handles being in place. The text comes from a static function that turns a
 * life into label and value pairs, with small helpers wording education, ailments and children.
 * The card reads the current life and changes nothing in it.
 */
#include "scripts/main_screen/profile/profile.h"

#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "scripts/character/age_rules.h"
#include "scripts/character/avatar/photo_booth.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/services/health_data_service.h"
#include "scripts/details_actions/wording.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/power_mode/power_mode_controller.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Educations = std::vector<Ref<HistoryEducationData>>;

// Age is tested before the history, so a child of 5 reads "None" whatever is recorded. From 6 on,
// an empty or single-entry history reads "School", and two entries or more read "College".
std::string EducationText(int age, const Educations& history)
{
    return age <= 5 ? "None" : history.size() >= 2 ? "College" : "School";
}

// Names only the first entry of the history and counts the rest: three entries whose first is
// "Biology" give "Biology, (+2 more)".
std::string DegreeText(const Educations& history)
{
    // Must come first: front() on an empty vector is undefined, and size() - 1 would wrap round.
    if (history.empty())
        return "None";
    const std::string& first = history.front()->DegreeName();
    return history.size() == 1 ? first : fmt::format("{}, (+{} more)", first, history.size() - 1);
}

// One template serves illnesses and addictions, whose element types differ; each needs only a
// Type() that the health service can name.
template <class Ailment>
std::string KindsText(const std::vector<Ref<Ailment>>& ailments)
{
    std::vector<std::string> names;
    for (const auto& ailment : ailments)
        names.push_back(HealthDataService().NameOf(ailment->Type()));
    return names.empty() ? "None" : engine::Join(names, ", ");
}

// Stepchildren and children-in-law count as children here, while a hidden character is left out
// even when the relation fits.
bool IsKnownChild(const Ref<TovrennaCharacter>& person)
{
    using enum RelationshipType;
    constexpr RelationshipType Children[] = {Son, Daughter, Stepson, Stepdaughter, SonInLaw, DaughterInLaw};
    return std::ranges::count(Children, person->RelationType()) > 0 &&
           !person->CharacterPersonalData()->IsHiddenCharacter();
}

} // namespace

void ProfileController::SetupControllerAndSpawnView() const
{
    // Comes before the spawn so the controller is already in place when the card wakes; the card's
    // destructor clears it again.
    ProfileView::SetViewController(*this);
    UIViewService::SpawnUIView<ProfileView>(Model.ViewPrefabPath, false);
}

// Gives 14 lines for a minor and 15 for an adult, in display order. Medical and crime data may be
// absent and then read "None"; the personal, occupation, love and country data are dereferenced
// unchecked, so the life must have them.
std::vector<ProfileLine> ProfileController::LinesOf(const MainCharacter& life)
{
    const auto& person = *life.CharacterPersonalData();
    const auto& occupation = *life.CharacterOccupationData();
    const auto medical = life.CharacterMedicalData();
    const int house = person.CurrentlyLivesAtHouseNumber();
    // Crime data alone does not make a record: only time in prison does.
    const bool hasRecord = life.CharacterCrimeData() && life.CharacterCrimeData()->WasInPrison();

    std::vector<ProfileLine> lines = {{"Age", std::to_string(life.Age())}, {"Gender", person.GenderString()}};
    // A minor's profile says nothing of sexuality.
    if (AgeRules::IsAdult(life.Age()))
        lines.push_back({"Sexuality", person.Sexuality()});
    // House numbers start at 1, so 0 or less reads "Homeless".
    lines.insert(lines.end(),
                 {
                     {"Marital Status", SpacedName(life.CharacterLoveData()->MaritalStatus())},
                     {"Education", EducationText(life.Age(), occupation.EducationsHistory())},
                     {"Degree", DegreeText(occupation.EducationsHistory())},
                     {"Occupation", occupation.OccupationTitle()},
                     {"Location", life.CharacterCountryData()->CityAndCountry()},
                     {"Home", house < 1 ? "Homeless" : fmt::format("House {}", house)},
                     {"Licenses", person.HasDrivingLicense() ? "Car Driving License" : "None"},
                     {"Illnesses", medical ? KindsText(medical->IllnessesList()) : "None"},
                     {"Criminal Record", hasRecord ? "Criminal Record Mark" : "None"},
                     {"Children", std::to_string(std::ranges::count_if(life.RelationshipsList(), IsKnownChild))},
                     {"Generation", std::to_string(life.Generations())},
                     {"Addictions", medical ? KindsText(medical->AddictionsList()) : "None"},
                 });
    return lines;
}

// The card finds its widgets by name as it wakes, the engine layer's place of the scene's set references; the sixteen
// value lines (lineDetailValueTxt_01 to _16) are the rows of the template's list, each with its label, and line 04,
// which nothing fills, has no row. The sharing service hands the captured picture to the main screen's screenshot
// holder (ScreenshotCaptured).
void ProfileView::Awake()
{
    _mainScreenView = engine::World::Find<MainScreenView>();
    fullNameTxt = Find("FullName");
    babyAvatarImg = Find("Portrait");
    mainPrefabContainerObj = Owner();
    Find("ShowAttributes").OnTap([this] { ShowAttributesBtnClicked(); });
    Find("Share").OnTap([this] { ShowShare(); });
    Find("Close").OnTap([this] { CloseBtnClicked(); });
}

void ProfileView::Start()
{
    SetupView();
}

void ProfileView::SetupView()
{
    const auto life = CharacterService::GET_MainCharacterData();
    // The card has a picture only for a baby, and only one that was given one: without it the frame stays empty.
    if (life->Age() > 3)
        babyAvatarImg.SetVisible(false);
    else if (!life->CharacterVisualAvatarData()->BabyAvatarIconPath().empty())
        ShowPortrait(life, babyAvatarImg);
    fullNameTxt.SetText(life->FullName());

    const std::vector<ProfileLine> lines = ProfileController::LinesOf(*life);
    // The binder holds its own copy of the lines, since it can run again for a row after this
    // function's local vector is gone.
    Find("Lines").SetRows(static_cast<int>(lines.size()), [lines](Widget row, int index) {
        row.Set("label", lines.at(index).label).SetText(lines.at(index).value);
    });
}

void ProfileView::ShowShare() const
{
    VibrationService::Instance().VibrateHaptic();
    // With no main screen found at waking, the tap still vibrates but no picture is shared.
    if (_mainScreenView)
        SharingService::SharePicture();
}

// Leaves the view sort order alone, unlike the attribute editor's close, because the card was
// spawned without raising it.
void ProfileView::CloseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    if (_mainScreenView)
        MainScreenView::CloseButtonSoundPlay();
    if (mainPrefabContainerObj)
        mainPrefabContainerObj->Destroy();
}

// The player's own attributes, to be read and not changed.
void ProfileView::ShowAttributesBtnClicked() const
{
    PowerModeController(CharacterService::GET_MainCharacterData()).SetupControllerAndSpawnView(false, false, false);
}

} // namespace TOVRENNA_FILES::Scripts
