#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/city_scene/combat/fight_manager.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "engine/storage/save_store.h"
#include "scripts/character/avatar/character_aging_logic.h"
#include "scripts/character/avatar/photo_booth.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/tovrenna_character.h"
#include "scripts/character/services/character_stats_data_service.h"
#include "scripts/city_scene/combat/fight_manager.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/image_service.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/actions_processor.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/popups/questions/questions_service.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/popups/supporting_main_popup.h"
#include "scripts/progression/achievements_service.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {

namespace {

struct AnswerInHand {
    bool isCalledOff = false;
};

// From 30 on, life without a home of one's own wears on health, and prison wears on health and happiness at any age.
CharacterStatsDataService::Changes StatChangesOf(std::vector<int> stats, const TovrennaCharacter& player)
{
    constexpr double Hardship = -2;
    stats.resize(4);
    CharacterStatsDataService::Changes changes{double(stats[0]), double(stats[1]), double(stats[2]), double(stats[3])};

    if (const auto& property = player.CharacterPropertyData(); player.Age() >= 30) {
        if (!property)
            changes.health = 0;
        else if (!property->HasPurchasedAnyHouse())
            changes.health = Hardship;
    }
    if (player.CharacterCrimeData() && player.CharacterCrimeData()->IsInPrison())
        changes.health = changes.happiness = Hardship;
    return changes;
}

} // namespace

// Mended: no icon stays none, where the folder alone would be looked up as a picture and reported missing, and a
// name already under "QuestionIcons" is not put under it twice. The icon table of our interface layer also names
// glyphs ("emoji:", "mdi:") in place of picture files; those are whole as they stand.
std::string PopupIconPath(std::string_view iconImageName)
{
    const auto has = [&](std::string_view part) { return engine::Contains(iconImageName, part); };
    const bool isWhole = iconImageName.empty() || has("Icons/") || has("job_") || has("QuestionIcons") ||
                         iconImageName.starts_with("emoji:") || iconImageName.starts_with("mdi:");
    return (isWhole ? "" : "Icons/QuestionIcons/") + std::string(iconImageName);
}

// Takes the head of the queue as it is made (PassData), so a controller is never without the record it was made for
// while the queue held one.
MainPopupController::MainPopupController()
{
    const auto& queue = QueuesDispatcher::GetMainPopupQueue();
    // Our save store writes on a writer thread, where a save is otherwise written at once: an achievement's
    // announcement waits in the queue while its flag is written, and one whose flag could not be written is taken
    // back here, before it is shown, so that no achievement is announced that the next run would forget.
    if (!queue.empty())
        AchievementsService::ConfirmBeforeShowing(queue.front());
    if (!queue.empty() && queue.front().As<MainPopup>())
        Model.MainPopupData = QueuesDispatcher::DequeueMainPopupQueue().As<MainPopup>();
}

void MainPopupController::SetupControllerAndSpawnView() const
{
    if (Model.MainPopupData) {
        // Our view layer builds a view with arguments, so the view is given its controller as it is made, where a
        // view made from a template alone would pick it up from a static slot (_viewControllerStaticTransitionalOnly),
        // which SetViewController would write: neither has a place here.
        UIViewService::SpawnUIView<MainPopupView>(Model.ViewPrefabPath, true, *this);
        return;
    }
    SupportingMainPopupController ahead;
    ahead.Model.IsHoldingUpMainPopup = true;
    ahead.SetupControllerAndSpawnView();
}

void MainPopupController::ExecuteHappenedAction() const
{
    ActionsProcessor().ExecuteNextAction(_happenedActionButtonIndex, Model.MainPopupData,
                                         Model.MainPopupData->HappenedActivities());
}

// Written as the popup opens, on the writer thread, so that opening it does not wait for the disk: the engine layer,
// whose save store writes every file there.
void MainPopupController::SaveQKeyShown() const
{
    if (const std::string& key = Model.MainPopupData->QKey(); !key.empty())
        engine::SaveStore::SaveLater(QuestionsService().ShownFlagKey(key), true);
}

// The engine layer: our photo booth takes a portrait in the quiet frames after a person is first drawn, not in the year
// step that meets them, so the popup about someone just met often opens before their file exists, and without a display
// none is ever taken. Rather than leave the image as the template had it, an emoji of the person stands in until the
// portrait comes, and the booth is asked for it; a child without an icon of its own is shown by the baby emoji.
void MainPopupController::SetupAvatarImage(const Ref<TovrennaCharacter>& generalCharacter, engine::Widget img)
{
    if (generalCharacter->Age() < CharacterAgingLogic::FirstAvatarAge)
        engine::Log(fmt::format("Loading baby avatar for: {} at: {}",
                                generalCharacter->CharacterPersonalData()->FirstName(),
                                generalCharacter->CharacterVisualAvatarData()->BabyAvatarIconPath()));
    ShowPortrait(generalCharacter, img);
}

void MainPopupController::ProcessMainButtonClicked(int indexBtn, std::string_view textInTextField) const
{
    using enum ActivityInteractionSceneType;
    const Ref<MainPopup>& popup = Model.MainPopupData;
    CheckPopupTypeExecutionButtons(textInTextField);

    // A copy, since the answer's callback may give the popup its next answers.
    const PopupAnswerContent answer = popup->Answer(indexBtn);
    bool& isCalledOff = engine::RunWide<AnswerInHand>().isCalledOff;
    isCalledOff = false;
    {
        const MainStoryDataService::Answer lines;
        ActionsProcessor().ExecuteNextAction(indexBtn, popup, answer.actions);
        if (engine::IsOneOf(popup->ActivityInteractionType(),
                            {InteractiveScenarioWarlordActiveMission, InteractiveScenarioWarlordPassiveContract}))
            return;

        if (!isCalledOff)
            CreateActivityInMain(answer);
    }

    // Mended: the main screen would open the next waiting popup half a second later over what this answer has just put
    // on screen. A fight that plays out in the popup holds the queue back until its result has been read.
    const FightManager* fight = FightManager::Active();
    if (popup->ActivityInteractionType() == Fight && fight && fight->IsFighting())
        return;
    // So does a match played as a live score in the popup: its result, once read, asks for the next.
    if (MainPopupView::IsAnyHostingSportsMatch())
        return;

    // Mended: raised here, the main screen would open the next waiting popup half a second later on top of the
    // follow-up that the view opens for this answer, two popups stacked. The follow-up asks for the next popup
    // itself when it is closed, so an answer that has one leaves the asking to it.
    if (!FollowUpOf(indexBtn))
        OnMainSceneCheckIfNeedToShowAnotherPopup.Raise();
}

// Mended: an answer whose callback could not carry it out (a move that could not be paid for) would still write
// its "I did it" line and give its stat changes. The callback calls the answer off, and the answer is then applied
// no further; every other step runs as usual.
void MainPopupController::CallOffAnswer()
{
    engine::RunWide<AnswerInHand>().isCalledOff = true;
}

Ref<SupportPopup> MainPopupController::FollowUpOf(int indexBtn) const
{
    const MainPopup& popup = *Model.MainPopupData;
    const std::string& title = popup.SupportPopupMainTitles().at(indexBtn);
    if (!popup.IsSupportPopupNeeded() || title.empty())
        return {};
    return SupportPopup::Create(popup.Type(), popup.SupportPopupIconImages().at(indexBtn), title,
                                popup.SupportPopupMainTexts().at(indexBtn));
}

// Mended: a name of blanks alone would leave the child with no name to show, so the blanks round it are dropped first.
void MainPopupController::CheckPopupTypeExecutionButtons(std::string_view textInTextField) const
{
    const std::string name = engine::Trim(textInTextField);
    if (Model.MainPopupData->Type() != PopupType::NewMyBabyBorn || name.empty())
        return;
    Globals().CHOSEN_NAME_FOR_CHILD = name;

    const Ref<TovrennaCharacter>& baby = Model.MainPopupData->CharacterForPopup();
    if (engine::Has(CharacterService::GET_MainCharacterData()->RelationshipsList(), baby) && baby->IsAlive() &&
        engine::IsOneOf(baby->RelationType(), {RelationshipType::Son, RelationshipType::Daughter})) {
        baby->CharacterPersonalData()->SetFirstName(name);
        CharacterService().SaveMainCharacterDataToFile();
    }
}

void MainPopupController::CreateActivityInMain(const PopupAnswerContent& answer) const
{
    if (!engine::Contains(engine::World::SceneName(), "Main"))
        return;

    const Ref<TovrennaCharacter> player = CharacterService::GET_MainCharacterData();
    CharacterStatsDataService().UpdateStatsData(player, StatChangesOf(answer.stats, *player));
    if (answer.consequence.empty())
        CharacterService().SaveMainCharacterDataToFile();
    else
        MainStoryDataService().AddTextToStoryline(answer.consequence,
                                                  PopupIconPath(Model.MainPopupData->IconImageName()), true);
    OnMainSceneProgressBarStatsUpdate.Raise();
}

} // namespace TOVRENNA_FILES::Scripts
