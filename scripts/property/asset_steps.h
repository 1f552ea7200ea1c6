#pragma once

#include "scripts/interactions/interaction_steps.h"

namespace TOVRENNA_FILES::Scripts {

class PropertyData;

// What the actions on homes and on vehicles have in common.
class AssetSteps : public InteractionSteps {
public:
    static constexpr const char* MoneyIcon = "Icons/QuestionIcons/027-money";
    static constexpr const char* GiftIcon = "Icons/Houses/HouseAssetMenu/property_change_ownership";

    // The player's, or a person's, who is given an empty one if need be.
    static PropertyData& Holdings();
    static PropertyData& HoldingsOf(const Ref<TovrennaCharacter>& person);

    // "$1,500", and "Anna Hale (Wife)".
    static std::string Amount(int64_t amount);
    static std::string NameAndRelation(const Ref<TovrennaCharacter>& person);

    // The books: an asset's worth and monthly upkeep come in, change or go out, and the net worth follows.
    static void EnterInBooks(int64_t worth, int upkeep);
    static void Revalue(int64_t oldWorth, int64_t newWorth);
    static void StrikeFromBooks(int64_t worth, int upkeep);

    // A year moves a value by a share that depends on the condition: a kept home gains most, a kept vehicle loses
    // least.
    static constexpr int YearlyWear = 5;
    static int DrawGainPercent(int condition);
    static int DrawLossPercent(int condition);

    // Queues the new owner's thanks for "your <gift>".
    static void QueueThanks(const Ref<TovrennaCharacter>& owner, std::string_view gift);

    // Shows the result, writes its line, which saves the life, and closes the screens that led here.
    // The line has the result's icon unless it is given its own. What is to follow the queueing of the result, such as
    // recording the action, runs before the line is written.
    static void Conclude(const InteractionResult& result, const char* storyIcon = nullptr, const Action& onQueued = {});

    // The same for a gift: the chooser of the new owner is told to close once the screen is updated.
    static void ConcludeHandOver(const InteractionResult& result, const Action& onQueued = {});

    // The same for a purchase in a shop: the screens are told to close first, then the result is shown and written.
    static void ConcludePurchase(const InteractionResult& result);

    // The same for a repair, whose action is recorded, unsaved, once its result shows and before the screens close.
    static void ConcludeRepair(const InteractionResult& result, const char* storyIcon, const Action& record);

    // A rename queues its result first, while the old title stands, and is concluded once the title is set and
    // recorded: the story line, the result shown before the screen is updated, then the screens close.
    static void QueueRenamedPopup(const InteractionResult& result);
    static void ConcludeRename(const InteractionResult& result);

private:
    static void ShowAndClose(const InteractionResult& result, const char* storyIcon, bool handsOver,
                             const Action& beforeClosing = {}, const Action& onQueued = {});
};

// The holding of that UID. A screen may be older than the life's last load, so its record is not trusted.
template <class Asset>
Ref<Asset> FindHeld(const std::vector<Ref<Asset>>& held, const Ref<Asset>& asset)
{
    for (const auto& one : held)
        if (one->UID() == asset->UID())
            return one;
    return {};
}

} // namespace TOVRENNA_FILES::Scripts
