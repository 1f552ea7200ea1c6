// A brand pays the account to show its product; the audience may like it or leave.
#include "engine/core/text.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/content/social_media_texts.h"
#include "scripts/fame/account/account_kit.h"
#include "scripts/fame/social/social_media_manager.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/queues_dispatcher.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {

// The actions on an account stand in a namespace of their own (docs/architecture.md).
namespace Interactions {
namespace {

using enum InteractionType;
using Texts = InteractionSocialMediaDataTexts::InteractionSocialMedia::InteractionPromotion;

constexpr const char* PromotionIcon = "Icons/Interactions/icon_interaction_socialmedia_promotion";

std::string PickOf(const engine::TextTable* texts)
{
    return texts && !texts->empty() ? SharedRandom().Pick(*texts) : std::string();
}

// What the offer holds until "Accept" or "Deny".
struct PromotionOffer {
    Ref<SocialMediaPlatform> account;
    int64_t offer = 0;
    SocialMediaPlatform::PromoImpact impact;
    // "+" for a gain, "-" for a loss.
    std::string sign;
    std::string title;
    std::string shown;
    std::string story;
    std::string label;
};

class InteractionSocialMediaPromotion : public ContinuableAccountInteraction, public PlayerFigureGestures {
public:
    // Asked for the player's gesture, which no stage does since the offer plays no cutscene, the player types on the
    // phone, untimed.
    explicit InteractionSocialMediaPromotion(std::string idOfContent)
        : ContinuableAccountInteraction(std::move(idOfContent))
    {
        Pose({BodyGestureType::UsePhoneTyping, false});
    }

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override { OfferOptions(SocialMedia_Promotion); }

    void ContinueInteraction(const std::string& id) override
    {
        const auto handed = OptionOf(id);
        if (!handed)
            return;
        const ChosenOption& option = *handed;
        const Option* chosen = OptionAt(SocialMedia_Promotion, option.index);
        if (!chosen)
            return;
        // The category is the one whose age was checked, also for an index beyond the table.
        _indexOfContent = static_cast<int>(chosen - OptionsOf(SocialMedia_Promotion).data());
        if (DoneTooOften(SocialMedia_Promotion))
            return;
        const auto account = Account();
        if (!account)
            return;
        const std::string platform = PlatformName();
        const std::string& category = chosen->name;
        const PromotionTexts& lists = PromotionTextsAt(_indexOfContent);
        const std::string currency = Player()->CharacterCountryData()->Currency();

        PromotionOffer deal{.account = account};
        deal.offer =
            SocialMediaPlatform::GenerateSocialMediaPromotionOffer(account->FollowersCount(), platform, category);
        deal.impact =
            SocialMediaPlatform::CalculateFollowersImpactFromPromo(category, platform, account->FollowersCount());
        deal.sign = deal.impact.isGain ? "+" : "-";
        deal.title = PickOf(&Texts::PromotionTitles);
        const std::string pitch = PickOf(lists.texts);
        const std::string product = PickOf(lists.products);
        const std::string offerText =
            engine::Replace(TovrennaUtilities::ConvertRawTextForStorylineOrPopup(false, pitch), "$_PRODUCT", product);
        // The frame is turned first, so that nothing in the product's or platform's name is read as a placeholder.
        constexpr std::string_view Frame = "$_You_I did a promotion of a '{0}' on $_your_my {1} account.";
        const auto fill = [&](bool isStory) {
            return fmt::format(fmt::runtime(TovrennaUtilities::ConvertRawTextForStorylineOrPopup(isStory, Frame)),
                               product, ShownPlatformName());
        };
        deal.shown = fill(false);
        deal.story = fill(true);
        deal.label = account->PlatformType() == SocialMediaType::YouTube ? "Subscribers" : "Followers";

        const auto popup = MainPopup::Create(
            {.type = PopupType::DefaultPopup,
             .scene = ActivityInteractionSceneType::StartElementarySchool,
             .theme = "Social Media",
             .title = "Promotion",
             .text = offerText,
             .question = "What are you going to do?",
             .icon = PromotionIcon,
             .scenario = "AS_SO_InteractionSocialMedia"},
            {{.label = "Accept", .stats = {0, 0, 0, 0}, .run = [self = Ref(this), deal] { self->Accept(deal); }},
             {.label = "Deny", .stats = {0, 0, 0, 0}}});
        // A third line is kept, empty, under the two that are filled.
        popup->SetTextLines({{"Offer:", engine::FormatMoney(currency, deal.offer)}, {"Product:", product}, {"", ""}});
        popup->SetPriorityLevelType(PopupPriorityLevelType::High);
        popup->Show();
    }

private:
    void Accept(const PromotionOffer& deal) const
    {
        RecordAction(SocialMedia_Promotion);
        FinancesDataService().AddMoneyToCharacter(Player(), deal.offer, true);
        const int amount = deal.impact.change;
        const int reaction = deal.impact.isGain ? Draw(50, 100) : Draw(0, 29);
        if (deal.impact.isGain)
            deal.account->IncreaseFollowers(amount);
        else
            deal.account->DecreaseFollowers(amount);
        const std::string income = engine::FormatMoney(Player()->CharacterCountryData()->Currency(), deal.offer);
        const std::string change = deal.sign + engine::FormatGrouped(amount);

        const auto popup = SupportPopup::Create(PopupType::SimplePopup, PromotionIcon, deal.title, deal.shown);
        popup->SetTextLines({{"Income:", income}, {deal.label + " Change:", change}});
        popup->SetProgressBars({{.title = "Reaction", .value = static_cast<double>(reaction)}});
        QueuesDispatcher::EnqueueSupportPopupQueue(popup);
        MainStoryDataService().AddTextToStoryline(
            deal.story + " Income: " + income + ". " + deal.label + " change: " + change + ".", PromotionIcon, true);
        // The offer's own popup has closed already; nothing else is waiting to be told.
        RefreshScreen();
        LogEvent("_promo");
    }

public:
    void CompleteAndResultInteraction() override {}
};

template <class Interaction>
void StartOnAccount(const InteractionRequest& request)
{
    Ref<BaseInteractionWithCharacter>(New<Interaction>(request.id))->ExecuteInteractionWith(request.character);
}

const InteractionRows rows(InteractionMenu::SocialMediaAccount,
                           {{SocialMedia_Promotion, StartOnAccount<InteractionSocialMediaPromotion>}});

} // namespace
} // namespace Interactions

Ref<AccountInteraction> NewPromotionInteraction(std::string accountId)
{
    return New<Interactions::InteractionSocialMediaPromotion>(std::move(accountId));
}

} // namespace TOVRENNA_FILES::Scripts
