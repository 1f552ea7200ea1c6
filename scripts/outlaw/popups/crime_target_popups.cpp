#include "scripts/outlaw/popups/crime_target_popups.h"

#include "engine/core/text.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/pronoun_service.h"
#include "scripts/foundation/queues_dispatcher.h"
#include "scripts/foundation/settings_data_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/interaction_steps.h"
#include "scripts/outlaw/interaction_outlaw_service.h"
#include "scripts/outlaw/outlaw_acts.h"
#include "scripts/outlaw/popups/hacking_popup.h"
#include "scripts/relationships/relationship_service.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {

namespace {

using Steps = InteractionSteps;

std::string NameOf(const Ref<TovrennaCharacter>& person)
{
    return person->FirstName() + " " + person->LastName();
}

// The notoriety in a row is what the act promises; what it really gives is drawn when it succeeds.
CrimePopupView::Cell CellOf(const PersonToTarget& listed, std::string_view promise)
{
    return {NameOf(listed.person), listed.word + ". Notoriety EXP: " + std::string(promise), listed.person};
}

template <class Target>
Target Drawn(const PersonToTarget& listed, bool hasSkill)
{
    Target target;
    target.Name = NameOf(listed.person);
    target.TargetID = listed.person->IdentityString();
    target.Character = listed.person;
    target.AwarenessLevelType = InteractionOutlawService::GenerateAwarenessLevelType();
    if constexpr (std::derived_from<Target, PickpocketTarget>)
        if (hasSkill)
            target.SkillLevelRequired =
                PickpocketDataService::GeneratePickpocketSkillLevelRequired(target.AwarenessLevelType);
    target.SuccessChance = PickpocketDataService::GetCalculateSuccessChance(1, target.AwarenessLevelType);
    return target;
}

// Builds the targets and their rows together, so that a row's index is its target's.
template <class Target>
std::vector<CrimePopupView::Cell> ListTargets(std::vector<Target>& targets, int minimumAge, std::string_view promise)
{
    std::vector<CrimePopupView::Cell> cells;
    for (const PersonToTarget& listed : PeopleToTarget(minimumAge)) {
        targets.push_back(Drawn<Target>(listed, std::derived_from<Target, PickpocketTarget>));
        cells.push_back(CellOf(listed, promise));
    }
    return cells;
}

std::string Shown(auto value)
{
    return std::string(engine::NameOf(value));
}

void ShowChance(CrimePopupView& view, int chance)
{
    view.Find("Chance").SetValue(chance / 100.0).Set("text", fmt::format("{0}%", chance));
}

bool Succeeds(int chance)
{
    return ProbabilityAndRandomizerService::GetRandomChanceBoolOutOf100TargetHigh(chance);
}

bool HasItem(const Ref<InventoryData>& inventory, bool (*matches)(const InventoryItemData&))
{
    return inventory && std::ranges::any_of(inventory->InventoryItemsData(),
                                            [matches](const auto& item) { return item && matches(*item); });
}

} // namespace

std::vector<PersonToTarget> PeopleToTarget(int minimumAge)
{
    std::vector<PersonToTarget> people;
    for (const auto& person : Steps::Player()->RelationshipsList())
        if (person && person->IsAlive() && !person->CharacterPersonalData()->IsHiddenCharacter() &&
            person->Age() >= minimumAge)
            people.push_back({person, TovrennaUtilities::GetShowCorrectRelationshipTypeString(person->RelationType())});
    for (const auto& stranger : RelationshipService::CreateOutlawTargetCharacters(3, 7))
        people.push_back({stranger, TovrennaUtilities::CapitalizeFirstLetter(
                                        stranger->CharacterOccupationData()->OccupationTitle())});
    return people;
}

bool HasPistol(const Ref<InventoryData>& inventory)
{
    return HasItem(inventory,
                   [](const InventoryItemData& item) { return engine::Contains(item.CategoryItem(), "Pistol"); });
}

bool HasSmartphone(const Ref<InventoryData>& inventory)
{
    return HasItem(inventory,
                   [](const InventoryItemData& item) { return engine::Contains(item.Title(), "Smartphone"); });
}

void MurderChooseTargetPopupView::Start()
{
    inventoryData = Steps::Player()->CharacterInventoryData();
    Open({.title = "Murder", .icon = "Icons/OutlawIcons/iconOutlaw_Murder", .button = "Murder"},
         ListTargets(murderTargets, 10, "20-30"));
}

void MurderChooseTargetPopupView::CellSelected(int index)
{
    SetDetailLine(1, "Pistol");
    SetDetailLine(2, Shown(murderTargets.at(index).AwarenessLevelType));
}

void MurderChooseTargetPopupView::MainBtnClicked()
{
    if (!Ticked())
        return Refuse("Choose Target", "Choose who will you murder.");
    if (!HasPistol(inventoryData))
        return Refuse("You need weapon", "You need to purchase a pistol for this crime.");
    const MurderTarget target = murderTargets.at(*Ticked());
    Steps::CloseOpenViews();
    const bool isSuccess = Succeeds(target.SuccessChance) || IAPService::CheckIfUsingIAP(IAPType::MurderAlibi);
    const auto murder = New<InteractionOutlawMurder>(isSuccess, target.Character);
    Owner().Destroy();
    if (isSuccess)
        murder->ProceedToMurderPopup();
    else
        murder->ExecuteInteractionWith(target.Character);
}

void PickpocketPopupView::Start()
{
    Open({.title = "Pickpocket", .icon = "Icons/OutlawIcons/iconOutlaw_Pickpocket", .button = "Pickpocket"},
         ListTargets(pickpocketTargets, 16, "10-20"));
}

void PickpocketPopupView::CellSelected(int index)
{
    const PickpocketTarget& target = pickpocketTargets.at(index);
    SetDetailLine(1, Shown(target.AwarenessLevelType));
    SetDetailLine(2, "None");
    ShowChance(*this, target.SuccessChance);
}

void PickpocketPopupView::PickpocketBtnClicked()
{
    if (!Ticked())
        return Refuse("Choose Target", "Choose who will you pickpocket.");
    const PickpocketTarget target = pickpocketTargets.at(*Ticked());
    Steps::CloseOpenViews();
    const auto act = New<InteractionOutlawPickpocket>(target.SuccessChance);
    act->ExecuteInteractionWith(target.Character);
    Owner().Destroy();
    CutscenePopup::LoadAndShowCutscenePopup({.title = "Pickpocket",
                                             .icon = "Icons/OutlawIcons/iconOutlaw_Pickpocket",
                                             .scenario = StageScenarios::InteractionOutlawPickpocket,
                                             .interaction = InteractionType::Outlaw_Pickpocket,
                                             .character = target.Character},
                                            act, {}, 3);
}

void RobberyChooseTargetPopupView::Start()
{
    inventoryData = Steps::Player()->CharacterInventoryData();
    Open({.title = "Robbery", .icon = "Icons/OutlawIcons/iconOutlaw_Robbery", .button = "Rob"},
         ListTargets(robberyTargets, 16, "15-25"));
}

void RobberyChooseTargetPopupView::CellSelected(int index)
{
    const RobberyTarget& target = robberyTargets.at(index);
    SetDetailLine(1, Shown(target.AwarenessLevelType));
    SetDetailLine(2, Shown(target.GainsType));
    SetDetailLine(3, "Pistol");
}

void RobberyChooseTargetPopupView::MainBtnClicked()
{
    if (!Ticked())
        return Refuse("Choose Target", "Choose who will you rob.");
    if (!HasPistol(inventoryData))
        return Refuse("You need a weapon", "You need to purchase a pistol for this crime.");
    const RobberyTarget target = robberyTargets.at(*Ticked());
    Steps::CloseOpenViews();
    const bool isRobbed = Succeeds(target.SuccessChance);
    InteractionOutlawService::ExecuteInteractionOutlaw_Robbery(isRobbed, target.Character);
    Owner().Destroy();
    if (!isRobbed)
        return Steps::ShowQueuedPopup();

    const auto victim = target.Character;
    const auto choice = CutscenePopup::Create({.title = "Robbery",
                                               .text = victim->FirstName() + " stares at your pistol.",
                                               .icon = "Icons/OutlawIcons/iconOutlaw_Robbery",
                                               .scenario = StageScenarios::InteractionOutlawMurder,
                                               .interaction = InteractionType::Outlaw_Robbery,
                                               .character = victim});
    choice->SetAnswers([victim] { InteractionOutlawService::ProceedToRob(victim); },
                       [victim] { InteractionOutlawService::ExecuteInteractionOutlaw_WhenDecideNotToDoCrime(victim); });
    choice->Show();
}

void ScamPopupView::Start()
{
    Open({.title = "Scam", .icon = "Icons/OutlawIcons/iconOutlaw_Scam", .button = "Scam"},
         ListTargets(scamTargets, 16, "10-20"));
}

void ScamPopupView::CellSelected(int index)
{
    const ScamTarget& target = scamTargets.at(index);
    SetDetailLine(1, Shown(target.AwarenessLevelType));
    SetDetailLine(2, "None");
    ShowChance(*this, target.SuccessChance);
}

void ScamPopupView::MainBtnClicked()
{
    if (!HasSmartphone(Steps::Player()->CharacterInventoryData()))
        return Refuse("Smartphone Required", "You need to purchase a smartphone for access. (Visit items shop)");
    if (!Ticked())
        return Refuse("Choose Target", "Choose who will you rob.");
    const ScamTarget target = scamTargets.at(*Ticked());
    Steps::CloseOpenViews();
    const auto act = New<InteractionOutlawScam>(target.SuccessChance);
    act->ExecuteInteractionWith(target.Character);
    Owner().Destroy();
    CutscenePopup::LoadAndShowCutscenePopup({.title = "Scam",
                                             .icon = "Icons/OutlawIcons/iconOutlaw_Scam",
                                             .scenario = StageScenarios::InteractionOutlawPhoneCall,
                                             .interaction = InteractionType::Outlaw_Scam,
                                             .character = Ref<TovrennaCharacter>()},
                                            act, {}, 3);
}

void HackingChooseTargetPopupView::Start()
{
    const auto& skills = Steps::Player()->CharacterSkillsData();
    programming = skills ? skills->Programming() : 0;
    std::vector<Cell> cells;
    for (const PersonToTarget& listed : PeopleToTarget(16)) {
        const HackingTarget& target = hackingTargets.emplace_back(HackingDataService::TargetOf(listed.person));
        const std::string device =
            engine::ToLower(TovrennaUtilities::SplitCamelCase(engine::NameOf(target.DeviceType)));
        const std::string his = engine::ToLower(PronounService::GetPronoun_HisOrHer(listed.person->Gender()));
        cells.push_back(
            {target.Name, listed.word + " - hack " + his + " " + device + ". Notoriety EXP: 10-20", listed.person});
    }
    Open({.title = "Hacking", .icon = "Icons/OutlawIcons/iconOutlaw_Hacking", .button = "Hack"}, std::move(cells));
}

void HackingChooseTargetPopupView::CellSelected(int index)
{
    const HackingTarget& target = hackingTargets.at(index);
    SetDetailLine(1, Shown(target.SecurityLevelType));
    SetDetailLine(2, Shown(target.GainsType));
    SetDetailLine(3, fmt::format("{0} {1}%", engine::NameOf(target.SkillTypeRequired), target.SkillValueRequired));
}

void HackingChooseTargetPopupView::MainBtnClicked()
{
    if (!Ticked())
        return Refuse("Choose Target", "Choose who will you hack.");
    const HackingTarget& target = hackingTargets.at(*Ticked());
    if (target.SkillValueRequired != 0 && programming < target.SkillValueRequired)
        return Refuse("Skill Level Required", "You need to have a programming skill.");
    HackingPopupController(target).SetupControllerAndSpawnView();
    Owner().Destroy();
}

} // namespace TOVRENNA_FILES::Scripts
