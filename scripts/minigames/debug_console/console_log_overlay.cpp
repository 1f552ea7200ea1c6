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

using Stat = CharacterStatsDataType;

// Each stat's text in the overlay. The template's `_honestyValue` has a text but no stat feeds it, so it is never
// written and keeps what the template shows (or what an earlier opening left).
constexpr std::pair<const char*, Stat> StatTexts[] = {
    {"_healthValue", Stat::Health},
    {"_happinessValue", Stat::Happiness},
    {"_intellectValue", Stat::Intellect},
    {"_looksValue", Stat::Looks},
    {"_athleticismValue", Stat::Athleticism},
    {"_disciplineValue", Stat::Discipline},
    {"_fertilityValue", Stat::Fertility},
    {"_karmaValue", Stat::Karma},
    {"_willpowerValue", Stat::Willpower},
    {"_religiousnessValue", Stat::Religiousness},
    {"_generosityValue", Stat::Generosity},
    {"_crazinessValue", Stat::Craziness},
    {"_kindnessValue", Stat::Kindness},
    {"_professionalismValue", Stat::Professionalism},
    {"_courageValue", Stat::Courage},
    {"_loyaltyValue", Stat::Loyalty},
    {"_integrityValue", Stat::Integrity},
    {"_ambitionValue", Stat::Ambition},
    {"_responsibilityValue", Stat::Responsibility},
};

constexpr int LastBabyAge = 3;

// Every opening begins from the picture that the last one showed; a filling that loads none keeps it.
struct LastPicture {
    std::string path;
};

LastPicture& Remembered()
{
    return engine::RunWide<LastPicture>();
}

// The parts of the record that the overlay reads; a baby also needs its look for the icon.
const char* MissingPartOf(const TovrennaCharacter& character)
{
    if (!character.CharacterPersonalData())
        return "CharacterPersonalData";
    if (!character.CharacterStatsData())
        return "CharacterStatsData";
    if (!character.CharacterRelationshipsData())
        return "CharacterRelationshipsData";
    if (!character.CharacterFearsAndWantsData())
        return "CharacterFearsAndWantsData";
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
    if (!Remembered().path.empty())
        Find("avatarImg").SetImage(Remembered().path).SetVisible(true);
    Find("Close").OnTap([this] { CloseBtnClicked(); });
}

void ConsoleLogOverlay::SetupConsoleLog(Ref<TovrennaCharacter> character, std::string log)
{
    _tovrennaCharacterToUse = std::move(character);
    _log = std::move(log);
    SetupView();
}

std::string ConsoleLogOverlay::Percent(double value)
{
    const double whole = std::trunc(value);
    const auto number = std::isfinite(whole) ? static_cast<int64_t>(std::clamp(whole, -1e15, 1e15)) : 0;
    return fmt::format("{}%", number);
}

std::string ConsoleLogOverlay::MoneyGoalsOf(const TovrennaCharacter& character)
{
    std::string names;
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
    const Widget avatar = Find("avatarImg");
    if (character.CharacterPersonalData()->Age() > LastBabyAge) {
        if (ImageService::LoadAvatarImage(character.IdentityString(), avatar))
            Remembered().path = avatar.GetText("icon");
        return;
    }
    const std::string& icon = character.CharacterVisualAvatarData()->BabyAvatarIconPath();
    if (icon.empty())
        return;
    avatar.SetVisible(true);
    const std::string path = icon.starts_with("Icons/") ? icon : "Icons/" + icon;
    ImageService::LoadImageRaw(path, avatar);
    Remembered().path = path;
}

void ConsoleLogOverlay::SetupView()
{
    const TovrennaCharacter& character = *_tovrennaCharacterToUse;
    const auto& personal = *character.CharacterPersonalData();
    ShowAvatar(character);
    Find("fullNameTxt").SetText(personal.FirstName() + " " + personal.LastName());
    Find("lineDetailValueTxt_01").SetText(std::to_string(personal.Age()));
    Find("lineDetailValueTxt_02").SetText(engine::NameOf(personal.Gender()));
    Find("lineDetailValueTxt_03").SetText(engine::NameOf(character.CharacterRelationshipsData()->RelationType()));
    Find("lineDetailValueTxt_04").SetText(_log);
    Find("lineDetailValueTxt_05").SetText(MoneyGoalsOf(character));
    Find("lineDetailValueTxt_06").SetText("Fears here");
    const auto& stats = *character.CharacterStatsData();
    for (const auto& [name, stat] : StatTexts)
        Find(name).SetText(Percent(stats.Get(stat)));
    Find("_relationshipWithMainCharacterValue")
        .SetText(Percent(character.CharacterRelationshipsData()->RelationshipWithMainCharacterStat()));
}

void ConsoleLogOverlay::CloseBtnClicked()
{
    Owner().Destroy();
}

} // namespace TOVRENNA_FILES::Scripts
