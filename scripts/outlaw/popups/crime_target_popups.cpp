/*
 * Runs five popups in which the player picks a person and commits a murder, pickpocketing,
 * robbery, scam or hack against them. Each Start gathers people through PeopleToTarget, makes a
 * target for each and builds a parallel list of row labels, whose hidden tail carries the person's
 * identity. A tap leaves the label in _scrollViewText, from which the detail lines and the main
 * button find the target again by that identity. The button handlers check what the crime
 * requires, take a copy of the target, settle the act and destroy the popup; a refusal returns
 * early and leaves it open.
 */
#include "scripts/outlaw/popups/crime_target_popups.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/avatar/character_visual_manager.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/pronoun_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/interaction_steps.h"
#include "scripts/main_screen/services/iap_service.h"
#include "scripts/outlaw/interaction_outlaw_service.h"
#include "scripts/outlaw/outlaw_acts.h"
#include "scripts/outlaw/popups/hacking_popup.h"
#include "scripts/popups/cutscene_popup.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/relationships/relationship_service.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {

namespace {

using Steps = InteractionSteps;

std::string NameOf(const Ref<TovrennaCharacter>& person)
{
    return person->FirstName() + " " + person->LastName();
}

// The draws for one person, in the order awareness, skill level, chance; a murder asks no skill.
template <class Target>
Target Drawn(const PersonToTarget& listed)
{
    // Both strings are moved into the target below, so neither may be read after the constructor
    // call.
    std::string name = NameOf(listed.person);
    std::string id = listed.person->IdentityString();
    // The awareness feeds the later calls, so it is drawn first, and the target stores the same
    // value that its chance was worked out from.
    const AwarenessLevelType awareness = InteractionOutlawService().GenerateAwarenessLevelType();
    if constexpr (std::same_as<Target, MurderTarget>) {
        const int chance = PickpocketDataService().GetCalculateSuccessChance(1, awareness);
        return MurderTarget(std::move(name), std::move(id), awareness, chance, listed.person);
    } else {
        const int skill = PickpocketDataService().GeneratePickpocketSkillLevelRequired(awareness);
        const int chance = PickpocketDataService().GetCalculateSuccessChance(1, awareness);
        // Robbery has its own branch because its constructor also takes an entity and a gains
        // type, fixed here to a person and money. The last branch serves pickpocket and scam
        // targets alike, both with SkillType::Pickpocket.
        if constexpr (std::same_as<Target, RobberyTarget>)
            return RobberyTarget(std::move(name), std::move(id), RobberyTarget::RobberyEntityType::Person,
                                 RobberyTarget::RobberyGainsType::Money, awareness, SkillType::Robbery, skill, chance,
                                 listed.person);
        else
            return Target(std::move(name), std::move(id), awareness, SkillType::Pickpocket, skill, chance,
                          listed.person);
    }
}

// Walks the relations, then the strangers, making each one's target and its row's label, so that a label's index is
// its target's. The notoriety in a label is what the act promises; what it really gives is drawn when it succeeds.
template <class Target>
void ListTargets(std::vector<Target>& targets, std::vector<std::string>& labels, std::vector<std::string>& words,
                 int minimumAge, std::string_view promise)
{
    // Targets, labels and words grow together in one visit, so row n is entry n in all three;
    // SelectedTarget relies on it when it reads words.at(index).
    PeopleToTarget(
        minimumAge,
        [&](const PersonToTarget& listed) {
            // The reference lasts only until the next emplace_back, which may move the vector's
            // storage, so it is used within this visit alone.
            const Target& target = targets.emplace_back(Drawn<Target>(listed));
            // For a friend Ann Lee with identity 42 and the promise 10-20, the label is "Ann Lee
            // (Friend). Notoriety EXP: 10-20IDENTITY:42".
            labels.push_back(target.Name + " (" + listed.word + "). Notoriety EXP: " + std::string(promise) +
                             std::string(IdentityMarker) + target.TargetID);
            words.push_back(listed.word);
        },
        true);
}

std::string Shown(auto value)
{
    // The engine:: prefix is needed: the plain NameOf above takes a person and hides the engine's
    // function of that name.
    return std::string(engine::NameOf(value));
}

void ShowChance(engine::Widget fill, engine::Widget caption, int chance)
{
    // A chance of 45 fills the ring to 0.45 and reads "45%". Dividing by 100.0 keeps the fraction,
    // which integer division would cut to 0 for a chance under 100. Fill and caption may be the
    // same widget, since one is written as its value and the other as its text.
    fill.SetValue(chance / 100.0);
    caption.Set("text", fmt::format("{0}%", chance));
}

bool Succeeds(int chance)
{
    // Each call is a new draw, so a handler calls it once, keeps the answer and uses that for both
    // the outcome and the log.
    return ProbabilityAndRandomizerService().GetRandomChanceBoolOutOf100TargetHigh(chance);
}

bool HasItem(const Ref<InventoryData>& inventory, bool (*matches)(const InventoryItemData&))
{
    // A null inventory holds nothing, and null entries are skipped before the predicate sees them.
    // The predicate is a plain function pointer, so a lambda passed here can't capture anything.
    return inventory && std::ranges::any_of(inventory->InventoryItemsData(),
                                            [matches](const auto& item) { return item && matches(*item); });
}

// The rows of a pickpocketing or a scam: how watchful the target is, no item needed, and the chance.
void ShowWatchfulnessAndChance(CrimePopupView& view, const auto& target, engine::Widget fill, engine::Widget caption)
{
    view.SetDetailLine(1, Shown(AwarenessOf(target)));
    view.SetDetailLine(2, "None");
    ShowChance(fill, caption, target.SuccessChance);
}

// A pickpocketing or a scam: the act is taken on the target, the popup goes, and the act's cutscene plays its result.
template <class Act>
void ActAndPlayCutscene(CrimePopupView& view, const auto& target, PopupContent cutscene)
{
    // The chance goes into the act itself, whereas the murder and robbery handlers draw the result
    // first. The act is executed before the cutscene is loaded, because the cutscene plays its
    // result. The target has to be the caller's own copy, as the view it was picked from is being
    // closed.
    Steps::CloseOpenViews();
    const auto act = New<Act>(target.SuccessChance);
    act->ExecuteInteractionWith(target.Character);
    CutscenePopup().LoadAndShowCutscenePopup(std::move(cutscene), act, {}, 3);
    view.Owner().Destroy();
}

} // namespace

// A name may itself hold the marker; the identity is what follows the last one, so such a name neither cuts its row
// short nor points the act at nobody, an obvious fault mended.
std::string IdentityIn(std::string_view label)
{
    // For "IDENTITY:Bob (Friend)IDENTITY:42" the search from the end finds the second marker,
    // skips its nine characters and gives "42". A label without a marker gives an empty string.
    const size_t marker = label.rfind(IdentityMarker);
    return marker == std::string_view::npos ? std::string() : std::string(label.substr(marker + IdentityMarker.size()));
}

std::string ShownPartOf(std::string_view label)
{
    // Without a marker rfind returns npos, and substr from 0 with that length gives the whole
    // label back.
    return std::string(label.substr(0, label.rfind(IdentityMarker)));
}

std::vector<PersonToTarget> PeopleToTarget(int minimumAge, const std::function<void(const PersonToTarget&)>& listed,
                                           bool withPortraits)
{
    std::vector<PersonToTarget> people;
    // The person is stored before the visitor sees it, and the reference handed over points into
    // the vector, so a later push_back may invalidate it; a visitor copies what it wants to keep.
    // An empty visitor is skipped, which leaves the returned list as the only result.
    const auto list = [&](PersonToTarget person) {
        people.push_back(std::move(person));
        if (listed)
            listed(people.back());
    };
    // The null test comes first because the others dereference the person. The age limit is
    // inclusive: with a minimum of 16, someone of 16 is listed and someone of 15 is not.
    for (const auto& person : Steps::Player()->RelationshipsList())
        if (person && person->IsAlive() && !person->CharacterPersonalData()->IsHiddenCharacter() &&
            person->Age() >= minimumAge)
            list({person, TovrennaUtilities::Instance.GetShowCorrectRelationshipTypeString(person->RelationType())});
    // The minimum age is applied to the relations alone; it is neither passed on here nor tested
    // on the strangers.
    for (const auto& stranger : RelationshipService().CreateOutlawTargetCharacters(3, 7)) {
        // A stranger has no relation to name, so the occupation's title, capitalized, stands as
        // the word for the row.
        list({stranger,
              TovrennaUtilities::CapitalizeFirstLetter(stranger->CharacterOccupationData()->OccupationTitle()), true});
        // The visitor has already run for this stranger. The portrait is queued before the
        // generator is started, and this is repeated for each one.
        if (withPortraits) {
            QueuesDispatcher::EnqueueCharactersVisualQueue(stranger);
            CharacterVisualManager::Instance().ExecuteCharacterVisualGenerator(true, false);
        }
    }
    return people;
}

bool HasPistol(const Ref<InventoryData>& inventory)
{
    // The category is matched here, while HasSmartphone matches the title, so the two tests are
    // not interchangeable.
    return HasItem(inventory,
                   [](const InventoryItemData& item) { return engine::Contains(item.CategoryItem(), "Pistol"); });
}

bool HasSmartphone(const Ref<InventoryData>& inventory)
{
    // The title need only contain the word, so an item called "Red Smartphone" counts too.
    return HasItem(inventory,
                   [](const InventoryItemData& item) { return engine::Contains(item.Title(), "Smartphone"); });
}

void MurderChooseTargetPopupView::Start()
{
    // The two dashed lines go with the two detail lines filled below. The robbery and hacking
    // popups fill three and leave this field at its default.
    Open({.title = "Murder", .icon = "Icons/OutlawIcons/iconOutlaw_Murder", .button = "Murder", .dashedLines = 2});
    _inventoryData = Steps::Player()->CharacterInventoryData();
    // The names are easy to confuse: _targets holds the row labels, _murderTargets the people.
    // Both must be filled before the labels go to the scroll view.
    ListTargets(_murderTargets, _targets, words, 10, "20-30");
    SetScrollView(_targets);
}

void MurderChooseTargetPopupView::RefreshDetailLines(const MurderTarget& target)
{
    SetDetailLine(1, "Pistol");
    SetDetailLine(2, Shown(target.AwarenessLevelType));
}

// The refusals that ask for a target put a slip in the shown text right: "Choose who will you murder." and its
// siblings for the pickpocket, the robbery (which the scam shares) and the hack asked the question backwards; each now
// reads as a statement, "Choose who you will murder.", as the fight club's refusal does.
void MurderChooseTargetPopupView::MainBtnClicked()
{
    // SelectedTarget makes this test too, but making it here first means that a player with
    // neither a target nor a pistol is asked for the target.
    if (_scrollViewText.empty())
        return Refuse("Choose Target", "Choose who you will murder.");
    if (!HasPistol(_inventoryData))
        return Refuse("You need weapon", "You need to purchase a pistol for this crime.");
    // The result is also empty when the label's identity matches nobody listed; the popup then
    // stays open without a message.
    const auto picked = SelectedTarget("Choose who you will murder.");
    if (!picked)
        return;
    const MurderTarget& target = picked->first;
    engine::Log(fmt::format("{} ({})", target.Name, picked->second));
    // The target refers to the copy held in picked, so it stays usable once the views are closed.
    Steps::CloseOpenViews();
    const bool drawn = Succeeds(target.SuccessChance);
    // The alibi is looked up only when the draw fails, since || stops at the first true. With a
    // failed draw and the alibi in use, isSuccess is true while the log below still prints False,
    // because it reports the draw.
    const bool isSuccess = drawn || IAPService::CheckIfUsingIAP(IAPType::MurderAlibi);
    engine::Log(fmt::format("successChance: {}, isSuccess: {}", target.SuccessChance, drawn ? "True" : "False"));
    const auto murder = New<InteractionOutlawMurder>(isSuccess, target.Character);
    // A successful murder is not executed here: the act is put in the cutscene view's shared slot
    // and then sent on to its popup. A failed one is executed at once.
    if (isSuccess) {
        CutscenePopupView::InteractionOutlawMurderTemp() = murder;
        murder->ProceedToMurderPopup();
    } else
        murder->ExecuteInteractionWith(target.Character);
    Owner().Destroy();
}

void PickpocketPopupView::Start()
{
    Open({.title = "Pickpocket",
          .icon = "Icons/OutlawIcons/iconOutlaw_Pickpocket",
          .button = "Pickpocket",
          .dashedLines = 2});
    // Bound before any row can be tapped, because RefreshDetailLines writes the chance through
    // both handles.
    circleProgressBarImg = circleProgressBarTxt = Find("Chance");
    ListTargets(_pickpocketTargets, _targets, words, 16, "10-20");
    SetScrollView(_targets);
}

void PickpocketPopupView::RefreshDetailLines(const PickpocketTarget& target)
{
    ShowWatchfulnessAndChance(*this, target, circleProgressBarImg, circleProgressBarTxt);
}

void PickpocketPopupView::PickpocketBtnClicked()
{
    // A pickpocketing needs no item, so this is the only gate, and it does its own asking when no
    // row is chosen.
    const auto picked = SelectedTarget("Choose who you will pickpocket.");
    if (!picked)
        return;
    engine::Log(fmt::format("{} ({})", picked->first.Name, picked->second));
    ActAndPlayCutscene<InteractionOutlawPickpocket>(*this, picked->first,
                                                    {.title = "Pickpocket",
                                                     .icon = "Icons/OutlawIcons/iconOutlaw_Pickpocket",
                                                     .scenario = StageScenarios::InteractionOutlawPickpocket,
                                                     .interaction = InteractionType::Outlaw_Pickpocket,
                                                     .character = picked->first.Character});
}

void RobberyChooseTargetPopupView::Start()
{
    Open({.title = "Robbery", .icon = "Icons/OutlawIcons/iconOutlaw_Robbery", .button = "Rob"});
    _inventoryData = Steps::Player()->CharacterInventoryData();
    ListTargets(_robberyTargets, _targets, words, 16, "15-25");
    SetScrollView(_targets);
}

void RobberyChooseTargetPopupView::RefreshDetailLines(const RobberyTarget& target)
{
    SetDetailLine(1, Shown(target.AwarenessLevelType));
    SetDetailLine(2, Shown(target.GainsType));
    SetDetailLine(3, "Pistol");
}

void RobberyChooseTargetPopupView::MainBtnClicked()
{
    // The refusals come in the murder's order, the target before the pistol.
    if (_scrollViewText.empty())
        return Refuse("Choose Target", "Choose who you will rob.");
    if (!HasPistol(_inventoryData))
        return Refuse("You need a weapon", "You need to purchase a pistol for this crime.");
    const auto picked = SelectedTarget("Choose who you will rob.");
    if (!picked)
        return;
    const RobberyTarget& target = picked->first;
    engine::Log(fmt::format("{} ({})", target.Name, picked->second));
    Steps::CloseOpenViews();
    // This draw is final: no alibi is consulted as it is for a murder.
    const bool isRobbed = Succeeds(target.SuccessChance);
    engine::Log(fmt::format("successChance: {}, isRobbed: {}", target.SuccessChance, isRobbed ? "True" : "False"));
    // The service is told of both outcomes. A failure then ends with the queued popup, while a
    // success goes on to the choice below.
    InteractionOutlawService().ExecuteInteractionOutlaw_Robbery(isRobbed, target.Character);
    if (!isRobbed) {
        Steps::ShowQueuedPopup();
        Owner().Destroy();
        return;
    }

    const auto victim = target.Character;
    // The scene is staged with the murder's scenario, though the interaction recorded with it is
    // the robbery.
    const auto choice = CutscenePopup::Create({.title = "Robbery",
                                               .text = victim->FirstName() + " stares at your pistol.",
                                               .icon = "Icons/OutlawIcons/iconOutlaw_Robbery",
                                               .scenario = StageScenarios::InteractionOutlawMurder,
                                               .interaction = InteractionType::Outlaw_Robbery,
                                               .character = victim});
    // The view's two buttons rob the popup's character or give the robbery up.
    choice->Show();
    Owner().Destroy();
}

void ScamPopupView::Start()
{
    Open({.title = "Scam", .icon = "Icons/OutlawIcons/iconOutlaw_Scam", .button = "Scam", .dashedLines = 2});
    circleProgressBarImg = circleProgressBarTxt = Find("Chance");
    ListTargets(_scamTargets, _targets, words, 16, "10-20");
    SetScrollView(_targets);
}

void ScamPopupView::RefreshDetailLines(const ScamTarget& target)
{
    ShowWatchfulnessAndChance(*this, target, circleProgressBarImg, circleProgressBarTxt);
}

void ScamPopupView::MainBtnClicked()
{
    // The smartphone is tested before the selection, the reverse of the murder and robbery order,
    // and the inventory is read at the tap instead of being kept from Start.
    if (!HasSmartphone(Steps::Player()->CharacterInventoryData()))
        return Refuse("Smartphone Required", "You need to purchase a smartphone for access. (Visit items shop)");
    const auto picked = SelectedTarget("Choose who you will rob.");
    if (!picked)
        return;
    engine::Log(fmt::format("{} ({})", picked->first.Name, picked->second));
    // The cutscene gets no character, unlike the pickpocket's, but the act still reaches the
    // victim through the picked target.
    ActAndPlayCutscene<InteractionOutlawScam>(*this, picked->first,
                                              {.title = "Scam",
                                               .icon = "Icons/OutlawIcons/iconOutlaw_Scam",
                                               .scenario = StageScenarios::InteractionOutlawPhoneCall,
                                               .interaction = InteractionType::Outlaw_Scam,
                                               .character = Ref<TovrennaCharacter>()});
}

void HackingChooseTargetPopupView::Start()
{
    Open({.title = "Hacking", .icon = "Icons/OutlawIcons/iconOutlaw_Hacking", .button = "Hack"});
    _skillsData = Steps::Player()->CharacterSkillsData();
    // ListTargets does not fit here, since these targets come from HackingDataService and the
    // label names a device. Leaving out the last argument means that no portraits are queued for
    // the strangers.
    PeopleToTarget(16, [&](const PersonToTarget& listed) {
        const HackingTarget& target = _hackingTargets.emplace_back(HackingDataService().TargetOf(listed.person));
        const std::string device =
            engine::ToLower(TovrennaUtilities::SplitCamelCase(engine::NameOf(target.DeviceType)));
        const std::string his = engine::ToLower(PronounService().GetPronoun_HisOrHer(listed.person->Gender()));
        // A label may read "Ann Lee (Friend) - hack her phone. Notoriety EXP: 10-20IDENTITY:42";
        // the marker and identity must stay last, where IdentityIn looks for them.
        _targets.push_back(target.Name + " (" + listed.word + ") - hack " + his + " " + device +
                           ". Notoriety EXP: 10-20" + std::string(IdentityMarker) + target.TargetID);
        words.push_back(listed.word);
    });
    SetScrollView(_targets);
}

// The strangers of a hacking are made without an avatar: their rows show no portrait, which would make one.
Ref<TovrennaCharacter> HackingChooseTargetPopupView::RowPerson(int index) const
{
    // The base method turns an index out of range into an empty Ref. A person not found among the
    // player's relations is turned into one here as well.
    const Ref<TovrennaCharacter> person = CrimeTargetPopupView::RowPerson(index);
    const auto& relations = Steps::Player()->RelationshipsList();
    return person && std::ranges::find(relations, person) != relations.end() ? person : Ref<TovrennaCharacter>();
}

void HackingChooseTargetPopupView::RefreshDetailLines(const HackingTarget& target)
{
    SetDetailLine(1, Shown(target.SecurityLevelType));
    SetDetailLine(2, Shown(target.GainsType));
    SetDetailLine(3, fmt::format("{0} {1}%", engine::NameOf(target.SkillTypeRequired), target.SkillValueRequired));
}

// "Choose who will you hack." is put right as "Choose who you will hack.", a slip in the shown text.
void HackingChooseTargetPopupView::MainBtnClicked()
{
    // This has to return before the block below: the Destroy at the end also runs when
    // SelectedTarget gives nothing, so without this test a tap with no row chosen would ask for a
    // target and close the popup at once.
    if (_scrollViewText.empty())
        return Refuse("Choose Target", "Choose who you will hack.");
    if (const auto picked = SelectedTarget("Choose who you will hack.")) {
        const HackingTarget& target = picked->first;
        engine::Log(fmt::format("Hacking {} ({})", target.Name, picked->second));
        // Missing skills count as 0. A requirement of 0 lets everyone through; with 40 required,
        // 39.5 is refused and 40 passes.
        const double programming = _skillsData ? _skillsData->Programming() : 0;
        if (target.SkillValueRequired != 0 && programming < target.SkillValueRequired)
            return Refuse("Skill Level Required", "You need to have a programming skill.");
        // The controller is a temporary, which is enough because the call stores a copy of it for
        // the view it spawns.
        HackingPopupController(target).SetupControllerAndSpawnView();
    }
    Owner().Destroy();
}

} // namespace TOVRENNA_FILES::Scripts
