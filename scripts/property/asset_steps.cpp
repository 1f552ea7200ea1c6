/*
 * Gives the actions on homes and vehicles their common steps: finding a person's holdings, keeping
 * the finance totals in line with them, drawing a year's change in value, and ending an action.
 * The endings work from one InteractionResult, which feeds both the popup and the story line, and
 * differ mainly in the order of showing, recording and closing. Nothing is stored here; the state
 * lives in the characters, their finances and the popup queue. Holdings and books should be
 * changed before an action is concluded, because writing the story line is what saves the life.
 */
#include "scripts/property/asset_steps.h"

#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/content/general_texts_data.h"
#include "scripts/foundation/pronoun_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/queues_dispatcher.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

// From 0 for a wreck to 3 for something well kept.
int UpkeepBand(int condition)
{
    // Each test passed adds one, so 19 gives 0, 20 gives 1, 55 gives 2 and 70 gives 3.
    return (condition >= 20) + (condition >= 40) + (condition >= 70);
}

int DrawPercent(int condition, int band)
{
    // Five bounds enclose four bands, and neighbouring bands share a bound. The band must be 0 to
    // 3, since band + 1 is read as well: band 2 draws with 8 and 10.
    constexpr int Bounds[] = {1, 4, 8, 10, 15};
    // A condition outside 0 to 100 gives 0 without a draw, so the value stands still.
    return condition < 0 || condition > 100 ? 0 : SharedRandom().Next(Bounds[band], Bounds[band + 1]);
}

std::string RelationOf(const Ref<TovrennaCharacter>& person)
{
    return TovrennaUtilities::Instance.GetShowCorrectRelationshipTypeString(person->RelationType());
}

} // namespace

PropertyData& AssetSteps::Holdings()
{
    return HoldingsOf(Player());
}

PropertyData& AssetSteps::HoldingsOf(const Ref<TovrennaCharacter>& person)
{
    // The new record is stored on the person before it is returned, so changes made through the
    // reference stay with that person.
    if (!person->CharacterPropertyData())
        person->SetCharacterPropertyData(New<PropertyData>());
    return *person->CharacterPropertyData();
}

std::string AssetSteps::Amount(int64_t amount)
{
    return FinancesDataService().GetLocalisedFormatFor(amount);
}

std::string AssetSteps::NameAndRelation(const Ref<TovrennaCharacter>& person)
{
    return fmt::format("{} ({})", person->FullName(), RelationOf(person));
}

void AssetSteps::EnterInBooks(int64_t worth, int upkeep)
{
    FinancesDataService().AddMonthlyOutflowToCharacter(Player(), upkeep, false);
    // A new asset is a revaluation from nothing: a worth of 200,000 takes out 0 and puts in
    // 200,000.
    Revalue(0, worth);
}

void AssetSteps::Revalue(int64_t oldWorth, int64_t newWorth)
{
    // The old worth must be the figure last booked, or the difference stays in the total. Going
    // from 100,000 to 104,000 takes out the first and adds the second, a rise of 4,000. Net worth
    // is updated last, once both changes are in.
    FinancesDataService finances;
    finances.RemoveAssetWorthFromCharacter(Player(), oldWorth, false);
    finances.AddAssetWorthToCharacter(Player(), newWorth, false);
    finances.UpdateNetWorthOfCharacter(Player(), false);
}

void AssetSteps::StrikeFromBooks(int64_t worth, int upkeep)
{
    // Worth and upkeep must be the figures now in the books, or a remainder stays behind.
    FinancesDataService().RemoveMonthlyOutflowFromCharacter(Player(), upkeep, false);
    Revalue(worth, 0);
}

int AssetSteps::DrawGainPercent(int condition)
{
    // The better the upkeep, the higher the band: a condition of 80 is band 3 and draws with 10
    // and 15.
    return DrawPercent(condition, UpkeepBand(condition));
}

int AssetSteps::DrawLossPercent(int condition)
{
    // The bands are mirrored: a condition of 80 becomes band 0 and draws with 1 and 4, while 10
    // becomes band 3 and draws with 10 and 15. The percentage is positive here too, so the caller
    // has to subtract it.
    return DrawPercent(condition, 3 - UpkeepBand(condition));
}

void AssetSteps::QueueThanks(const Ref<TovrennaCharacter>& owner, std::string_view gift)
{
    using Thanks = GeneralTextsData::Data::ActInteraction_AskForMoney;
    // With "car" as the gift this reads like "Anna is so happy that you gave her your car". The
    // theme is the owner's relation to the player.
    const auto popup =
        MainPopup::Create({.theme = RelationOf(owner),
                           .title = SharedRandom().Pick(Thanks::AskForMoney_SuccessChat_MainChar_2),
                           .text = fmt::format("{} is so happy that you gave {} your {}", owner->FirstName(),
                                               PronounService().GetPronoun_HimOrHer(owner->Gender()), gift),
                           .icon = "Icons/QuestionIcons/037-happy-11"},
                          {{.label = "Ok", .stats = {15, 0, 0, 0, 0}}});
    popup->SetPriorityLevelType(PopupPriorityLevelType::High);
    // Only queued here; the conclusion of the action shows what is waiting.
    QueuesDispatcher::EnqueueMainPopupQueue(popup);
}

void AssetSteps::Conclude(const InteractionResult& result, const char* storyIcon, const Action& onQueued)
{
    ShowAndClose(result, storyIcon, false, {}, onQueued);
}

void AssetSteps::ConcludeHandOver(const InteractionResult& result, const Action& onQueued)
{
    ShowAndClose(result, nullptr, true, {}, onQueued);
}

void AssetSteps::ConcludePurchase(const InteractionResult& result)
{
    CloseOpenViews();
    Close();
    QueuesDispatcher::EnqueueSupportPopupQueue(
        SupportPopup::Create(PopupType::SimplePopup, result.icon, result.title, PopupText(result.text)));
    // A result without a story of its own puts its popup text in the log.
    MainStoryDataService().AddTextToStoryline(StoryText(result.story.empty() ? result.text : result.story), result.icon,
                                              true);
    RefreshScreen();
    ShowQueuedPopup();
}

void AssetSteps::QueueRenamedPopup(const InteractionResult& result)
{
    QueuesDispatcher::EnqueueSupportPopupQueue(
        SupportPopup::Create(PopupType::SimplePopup, result.icon, result.title, PopupText(result.text)));
}

void AssetSteps::ConcludeRename(const InteractionResult& result)
{
    // No popup is built here, so QueueRenamedPopup must have run first for the result to be shown.
    MainStoryDataService().AddTextToStoryline(StoryText(result.story.empty() ? result.text : result.story), result.icon,
                                              true);
    ShowQueuedPopup();
    RefreshScreen();
    CloseOpenViews();
    Close();
}

void AssetSteps::ConcludeRepair(const InteractionResult& result, const char* storyIcon, const Action& record)
{
    // The record takes the later of the two hooks, after the story line is written, so that line's
    // save does not include it.
    ShowAndClose(result, storyIcon, false, record);
}

void AssetSteps::ShowAndClose(const InteractionResult& result, const char* storyIcon, bool handsOver,
                              const Action& beforeClosing, const Action& onQueued)
{
    const auto popup = SupportPopup::Create(PopupType::SimplePopup, result.icon, result.title, PopupText(result.text));
    QueuesDispatcher::EnqueueSupportPopupQueue(popup);
    // Runs ahead of the story line, so whatever it records is part of the save that the line
    // brings. Either hook may be empty.
    if (onQueued)
        onQueued();
    MainStoryDataService().AddTextToStoryline(StoryText(result.story.empty() ? result.text : result.story),
                                              storyIcon ? storyIcon : result.icon, true);
    RefreshScreen();
    // Raised after the refresh, so the chooser closes over a screen that already shows the new
    // owner.
    if (handsOver)
        TovrennaEventsDispatcher::AssetChangeOwnershipPopup_OnClose.Raise();
    ShowQueuedPopup();
    if (beforeClosing)
        beforeClosing();
    CloseOpenViews();
    Close();
}

} // namespace TOVRENNA_FILES::Scripts
