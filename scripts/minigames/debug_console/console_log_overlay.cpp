/*
 * Opens a filled overlay for one person in a single pass. SpawnConsoleLog checks the person, the
 * parts of the record and the template, then spawns a canvas and adds the component to it. Awake
 * has to bind the widgets before SetupConsoleLog stores the person and the log and SetupView
 * writes them out. SetupView follows the record's pointers without testing them, so it relies on
 * the checks made before the spawn. The path of the last portrait is the one thing shared between
 * openings: ShowAvatar writes it and the next Awake reads it.
 */
#include "scripts/minigames/debug_console/console_log_overlay.h"

#include "engine/core/log.h"
#include "engine/core/named_enum.h"
#include "engine/core/run_wide.h"
#include "engine/ui/canvas.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/character_relationships_data.h"
#include "scripts/character/records/character_stats_data.h"
#include "scripts/character/records/fears_and_wants_data.h"
#include "scripts/character/records/tovrenna_character.h"
#include "scripts/foundation/image_service.h"

#include <cmath>
#include <fmt/core.h>
#include <limits>

namespace TOVRENNA_FILES::Scripts {

namespace {

// Inclusive: ages up to 3 show the baby icon, and from 4 the avatar image. MissingPartOf and
// ShowAvatar must split at the same age, or a baby could reach ShowAvatar without the visual data
// it dereferences.
constexpr int LastBabyAge = 3;

// Every opening begins from the picture that the last one showed; a filling that loads none keeps it. The engine
// layer: the filling goes into each copy, as a QML template is never filled, so this is what the one filled template
// would carry from opening to opening. Its other carried element, the honesty text, is never written by any filling.
struct LastPicture {
    std::string path;
};

// Returns a reference into the run-wide state, so assigning to its path is what stores it. An
// empty path means that no picture has been remembered yet.
LastPicture& Remembered()
{
    return engine::RunWide<LastPicture>();
}

// The parts of the record that the overlay reads; a baby also needs its look for the icon.
const char* MissingPartOf(const TovrennaCharacter& character)
{
    // This test comes first because the last one reads the age through the personal data.
    if (!character.CharacterPersonalData())
        return "CharacterPersonalData";
    if (!character.CharacterStatsData())
        return "CharacterStatsData";
    if (!character.CharacterRelationshipsData())
        return "CharacterRelationshipsData";
    if (!character.CharacterFearsAndWantsData())
        return "CharacterFearsAndWantsData";
    // An older person passes without visual data, since only the baby branch of ShowAvatar reads
    // it.
    if (character.CharacterPersonalData()->Age() <= LastBabyAge && !character.CharacterVisualAvatarData())
        return "CharacterVisualAvatarData";
    return nullptr;
}

} // namespace

void ConsoleLogTovrenna::SpawnConsoleLog(const Ref<TovrennaCharacter>& character, std::string log) const
{
    // A person without a part that the filling reads would fault it half-way: the console opens nothing and says why
    // in the log, the only place a developer's tool speaks.
    if (!character) {
        engine::Log("the debug console has no person to show");
        return;
    }
    // The null test above has to come before this, as the person is dereferenced here. A null
    // result means that nothing is missing.
    if (const char* part = MissingPartOf(*character)) {
        engine::Log(fmt::format("the debug console cannot show a person without {}", part));
        return;
    }
    if (!engine::Canvas::HasTemplate(ConsoleLogOverlay::ViewPrefabPath))
        return;
    // Over the screens, but outside the views' stacking counter.
    engine::Canvas& canvas = engine::Canvas::Spawn(ConsoleLogOverlay::ViewPrefabPath);
    canvas.Owner().Add<ConsoleLogOverlay>().SetupConsoleLog(character, std::move(log));
}

void ConsoleLogOverlay::Awake()
{
    fullNameTxt = Find("fullNameTxt");
    lineDetailValueTxt_01 = Find("lineDetailValueTxt_01");
    lineDetailValueTxt_02 = Find("lineDetailValueTxt_02");
    lineDetailValueTxt_03 = Find("lineDetailValueTxt_03");
    lineDetailValueTxt_04 = Find("lineDetailValueTxt_04");
    lineDetailValueTxt_05 = Find("lineDetailValueTxt_05");
    lineDetailValueTxt_06 = Find("lineDetailValueTxt_06");
    mainPrefabContainerObj = Owner();
    avatarImg = Find("avatarImg");
    _healthValue = Find("_healthValue");
    _happinessValue = Find("_happinessValue");
    _intellectValue = Find("_intellectValue");
    _looksValue = Find("_looksValue");
    _athleticismValue = Find("_athleticismValue");
    _disciplineValue = Find("_disciplineValue");
    _fertilityValue = Find("_fertilityValue");
    _karmaValue = Find("_karmaValue");
    _willpowerValue = Find("_willpowerValue");
    _religiousnessValue = Find("_religiousnessValue");
    _generosityValue = Find("_generosityValue");
    _crazinessValue = Find("_crazinessValue");
    _kindnessValue = Find("_kindnessValue");
    _professionalismValue = Find("_professionalismValue");
    _honestyValue = Find("_honestyValue");
    _courageValue = Find("_courageValue");
    _loyaltyValue = Find("_loyaltyValue");
    _integrityValue = Find("_integrityValue");
    _ambitionValue = Find("_ambitionValue");
    _responsibilityValue = Find("_responsibilityValue");
    _relationshipWithMainCharacterValue = Find("_relationshipWithMainCharacterValue");

    // Set before the filling, so a portrait found by ShowAvatar replaces it. With nothing
    // remembered, the template's own picture stays untouched.
    if (!Remembered().path.empty())
        avatarImg.SetImage(Remembered().path).SetVisible(true);
    Find("Close").OnTap([this] { CloseBtnClicked(); });
}

void ConsoleLogOverlay::SetupConsoleLog(Ref<TovrennaCharacter> character, std::string log)
{
    // Both arguments are moved from here on, so SetupView takes them from the members, which must
    // be set before it runs.
    _tovrennaCharacterToUse = std::move(character);
    _log = std::move(log);
    SetupView();
}

std::string ConsoleLogOverlay::Percent(double value)
{
    // Cuts towards zero rather than rounding: 72.9 gives "72%" and -3.7 gives "-3%".
    const double whole = std::trunc(value);
    // Casting a double that int64_t cannot hold is undefined, so NaN and the infinities become 0
    // and huge values are held to 1e15 either way before the cast.
    const auto number = std::isfinite(whole) ? static_cast<int64_t>(std::clamp(whole, -1e15, 1e15)) : 0;
    return fmt::format("{}%", number);
}

std::string ConsoleLogOverlay::MoneyGoalsOf(const TovrennaCharacter& character)
{
    std::string names;
    // Null wants and null goals are passed over. Nothing is put between names, so goals "Car" and
    // "House" read "CarHouse", and a person with no money goal gives an empty text.
    for (const auto& want : character.CharacterFearsAndWantsData()->Wants()) {
        if (!want || want->Type() != WantsAndFearsData::Wants::WantType::Money)
            continue;
        for (const auto& goal : want->WantGoalMonies())
            if (goal)
                names += goal->Name();
    }
    return names;
}

void ConsoleLogOverlay::ShowAvatar(const TovrennaCharacter& character)
{
    if (character.CharacterPersonalData()->Age() > LastBabyAge) {
        // The path is read back from the widget after a successful load, as the loader is given
        // only the identity. A failed load leaves the remembered path as it was.
        if (ImageService::LoadAvatarImage(character.IdentityString(), avatarImg))
            Remembered().path = avatarImg.GetText("icon");
        return;
    }
    const std::string& icon = character.CharacterVisualAvatarData()->BabyAvatarIconPath();
    // Without an icon path, the picture set in Awake stays and so does the remembered one.
    if (icon.empty())
        return;
    avatarImg.SetVisible(true);
    // Adds the folder only where it is lacking: "Baby/a" becomes "Icons/Baby/a", while
    // "Icons/Baby/a" is kept. The full form is also what gets remembered, so Awake can use it
    // directly.
    const std::string path = icon.starts_with("Icons/") ? icon : "Icons/" + icon;
    ImageService::LoadImageRaw(path, avatarImg);
    Remembered().path = path;
}

void ConsoleLogOverlay::SetupView()
{
    using enum CharacterStatsDataType;
    // Each stat's element. `_honestyValue` has none: it is never written and keeps what the template shows.
    const std::pair<Widget ConsoleLogOverlay::*, CharacterStatsDataType> statTexts[] = {
        {&ConsoleLogOverlay::_healthValue, Health},
        {&ConsoleLogOverlay::_happinessValue, Happiness},
        {&ConsoleLogOverlay::_intellectValue, Intellect},
        {&ConsoleLogOverlay::_looksValue, Looks},
        {&ConsoleLogOverlay::_athleticismValue, Athleticism},
        {&ConsoleLogOverlay::_disciplineValue, Discipline},
        {&ConsoleLogOverlay::_fertilityValue, Fertility},
        {&ConsoleLogOverlay::_karmaValue, Karma},
        {&ConsoleLogOverlay::_willpowerValue, Willpower},
        {&ConsoleLogOverlay::_religiousnessValue, Religiousness},
        {&ConsoleLogOverlay::_generosityValue, Generosity},
        {&ConsoleLogOverlay::_crazinessValue, Craziness},
        {&ConsoleLogOverlay::_kindnessValue, Kindness},
        {&ConsoleLogOverlay::_professionalismValue, Professionalism},
        {&ConsoleLogOverlay::_courageValue, Courage},
        {&ConsoleLogOverlay::_loyaltyValue, Loyalty},
        {&ConsoleLogOverlay::_integrityValue, Integrity},
        {&ConsoleLogOverlay::_ambitionValue, Ambition},
        {&ConsoleLogOverlay::_responsibilityValue, Responsibility},
    };

    // The reference stays valid because the member holds the person. Any new caller of
    // SetupConsoleLog must first make the checks that SpawnConsoleLog makes.
    const TovrennaCharacter& character = *_tovrennaCharacterToUse;
    const auto& personal = *character.CharacterPersonalData();
    ShowAvatar(character);
    fullNameTxt.SetText(personal.FirstName() + " " + personal.LastName());
    lineDetailValueTxt_01.SetText(std::to_string(personal.Age()));
    lineDetailValueTxt_02.SetText(engine::NameOf(personal.Gender()));
    lineDetailValueTxt_03.SetText(engine::NameOf(character.CharacterRelationshipsData()->RelationType()));
    lineDetailValueTxt_04.SetText(_log);
    lineDetailValueTxt_05.SetText(MoneyGoalsOf(character));
    lineDetailValueTxt_06.SetText("Fears here");
    const auto& stats = *character.CharacterStatsData();
    // Each row pairs a pointer to a widget member with its stat, so showing another stat takes a
    // new row and a widget bound in Awake.
    for (const auto& [element, stat] : statTexts)
        (this->*element).SetText(Percent(stats.Get(stat)));
    // Written apart from the table because this value comes from the relationships record, not
    // from the stats.
    _relationshipWithMainCharacterValue.SetText(
        Percent(character.CharacterRelationshipsData()->RelationshipWithMainCharacterStat()));
}

void ConsoleLogOverlay::CloseBtnClicked()
{
    // The remembered portrait is run-wide and outlives this object, so the next opening still
    // finds it.
    mainPrefabContainerObj->Destroy();
}

} // namespace TOVRENNA_FILES::Scripts
