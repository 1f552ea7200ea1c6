// Launching the company's nuclear bomb at a country or a rival, and what a run-down bomb may do instead.
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/character_stats_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/content/texts_data_file.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/model/action_studio_model.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/relationships/death/death_service.h"
#include "scripts/warlord/company/pmc_equipment_system.h"
#include "scripts/warlord/company/warlord_system.h"
#include "scripts/warlord/content/warlord_content_data.h"
#include "scripts/warlord/interactions/warlord_steps.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum InteractionType;
using Steps = WarlordSteps;
using Texts = WarlordContentData;

constexpr const char* NukeIcon = "Icons/Interactions/icon_interaction_warlord_use_nuke";

// Value and change are both 1000, so the bar reports the whole amount as newly gained. It goes on
// the popups that report a death toll; the popup for a bomb that fails to work carries no bar.
PopupBar Horror()
{
    return {.title = "Horror", .value = 1000, .change = 1000};
}

std::string Grouped(int64_t value)
{
    return engine::FormatGrouped(value);
}

// Carries one launch from the menu to its aftermath. ExecuteInteractionWith finds the bomb, then
// either asks for confirmation of a worn one (AskInDanger, then Proceed) or goes straight to
// ProceedWithLaunch. LAUNCH plays the cutscene, whose ending is CompleteAndResultInteraction. The
// button and ending callbacks that call back into this object capture Ref(this), since they run
// after the method that created them has returned.
class InteractionWarlordEquipmentUseNuke : public BaseInteractionWithCharacter {
public:
    // The UID may be empty, which Bomb() takes as a match for whichever working bomb comes first.
    explicit InteractionWarlordEquipmentUseNuke(std::string uid) : _uid(std::move(uid)) {}

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        engine::Log("InteractionWarlordUseNuke");
        engine::Log("UniqueProfession_Warlord_Equipment_UseNuke");
        // From the operations menu no bomb is named: the first working bomb is the one, and without one nothing
        // launches, so that no other item is ever spent as a bomb.
        const auto bomb = Bomb();
        // Bomb() also gives null when there is no company, so this one check covers both cases.
        if (!bomb)
            return;
        // Bomb() matches by containment, so the UID held until now may be empty. The full UID is
        // stored here because the removal after the strike names the bomb by _uid alone, and the
        // search is not repeated by then.
        _uid = bomb->UID();
        // A condition of 9 or less asks first, while 10 goes straight to the launch popup. The
        // risk of a dud or a blast in place exists only behind this question, because the direct
        // path never reaches Proceed.
        if (bomb->Condition() <= 9)
            return AskInDanger();
        ProceedWithLaunch();
    }

    // Runs as the ending of the strike cutscene: changes the player's stats, builds the result
    // popup for the kind of target, spends the bomb and logs the event. A bomb that blows up in
    // place ends in ExecuteDeathOfPlayer instead and never comes here.
    void CompleteAndResultInteraction() override
    {
        const auto player = Player();
        const auto& stats = player->CharacterStatsData();
        // The three amounts are drawn as positive numbers and the sign is applied below: a karma
        // draw of 60 lowers Karma by 60, while the craziness draw is added.
        const int karma = Draw(50, 74);
        const int kindness = Draw(50, 74);
        const int craziness = Draw(70, 100);
        stats->Increase(CharacterStatsDataType::Karma, -karma);
        stats->Increase(CharacterStatsDataType::Kindness, -kindness);
        stats->Increase(CharacterStatsDataType::Craziness, craziness);

        Ref<SupportPopup> popup;
        std::string event;
        // The target is read from WarlordSystem's static fields and not from this object, so they
        // must still hold the chosen target when the cutscene ends. The strings "country" and
        // "rival" have to match exactly what was stored there.
        if (WarlordSystem::NukedTargetType == "country") {
            const std::string title = DrawWarlordText(Texts::InteractionUseNukeOnCountryResultTitles);
            const std::string text = DrawWarlordText(Texts::InteractionUseNukeOnCountryResultTexts);
            // Next leaves out its upper bound, so the toll runs from 1,000,000 to 99,999,999. A
            // strike on a rival's base draws from the much lower range of 1,000 to 99,999.
            const int64_t toll = SharedRandom().Next(1'000'000, 100'000'000);
            popup = SupportPopup::Create(PopupType::SimplePopup, NukeIcon, title,
                                         "You have nuked a country of: " + WarlordSystem::NukedTargetName + ".\n\n" +
                                             text + "\n\nDeath Toll: " + Grouped(toll));
            // The draw gives 0, 1 or 2, so about one strike in three brings a money offer,
            // attached to the result popup as its consequence.
            if (SharedRandom().Next(0, 3) == 1)
                popup->SetExecutableActionConsequence(ExecuteMoneyOfferCountry);
            event = "warlord_nuke_country";
        } else if (WarlordSystem::NukedTargetType == "rival") {
            const std::string title = DrawWarlordText(Texts::InteractionUseNukeOnRivalPMCBaseResultTitles);
            const std::string text = DrawWarlordText(Texts::InteractionUseNukeOnRivalPMCBaseResultTexts);
            const int64_t toll = SharedRandom().Next(1'000, 100'000);
            popup = SupportPopup::Create(PopupType::SimplePopup, NukeIcon, title,
                                         "You have nuked your rival PMC: " + WarlordSystem::NukedTargetName + ".\n\n" +
                                             text + "\n\nDeath Toll: " + Grouped(toll));
            // The same one in three chance applies, but an offer also needs a rival that is not
            // eliminated to make it. ExecuteMoneyOfferRival repeats the check, since it runs later
            // and builds its own list.
            if (SharedRandom().Next(0, 3) == 1 && !StandingRivals().empty())
                popup->SetExecutableActionConsequence(ExecuteMoneyOfferRival);
            event = "warlord_nuke_rival";
        } else {
            // Any other target type ends here: popup is still null and could not be given bars or
            // queued, and the bomb is not removed.
            return;
        }
        popup->SetProgressBars({Horror()});
        QueuesDispatcher::EnqueueSupportPopupQueue(popup);
        // The bomb is spent only now, once a strike on a known target has its result queued.
        // Aborting in the launch popup therefore costs nothing.
        if (const auto company = Steps::Company())
            PMCEquipmentSystem(company).RemoveEquipmentByUID(_uid);
        AnalyticsWrapperService::LogAnalyticsEvent(event);
    }

private:
    // Searches the company's operating equipment and returns the first nuclear bomb whose UID
    // contains _uid, or null. An empty string is contained in every UID, so the type test is what
    // keeps an unnamed launch from picking some other item.
    Ref<PMCEquipment> Bomb() const
    {
        const auto company = Steps::Company();
        if (!company)
            return nullptr;
        return engine::FindFirst(company->OperatingEquipments(), [&](const Ref<PMCEquipment>& item) {
            return item->Type() == EquipmentType::NukeBomb && engine::Contains(item->UID(), _uid);
        });
    }

    // Keeps the order of the company's own rival list, so the first entry is the earliest rival
    // not yet eliminated. Without a company the result is empty, which callers treat as nobody
    // being left to make an offer.
    static std::vector<Ref<PMCRivalCompany>> StandingRivals()
    {
        std::vector<Ref<PMCRivalCompany>> standing;
        if (const auto company = Steps::Company())
            for (const auto& rival : company->RivalCompanies())
                if (rival->Status() != RivalStatus::Eliminated)
                    standing.push_back(rival);
        return standing;
    }

    // Nothing has been drawn or spent when this question appears. Aborting only closes the dialog,
    // and the fate of the bomb is decided in Proceed after the player agrees.
    void AskInDanger()
    {
        ConfirmDialogUI::AskWithHaptic({.Title = "Use Nuke",
                                        .Message =
                                            "DANGER: The condition of this Nuke is below 10%. Upon launch it might not "
                                            "work or even detonate in place. Are you sure you want to proceed?",
                                        .PositiveButtonText = "Proceed!!!",
                                        .NegativeButtonText = "Abort",
                                        .PositiveButtonClickAction = [self = Ref(this)] { self->Proceed(); },
                                        .NegativeButtonClickAction = Close});
    }

    void Proceed()
    {
        // One draw settles all three outcomes: 0 blows up in place, 1 fails to work and 2 launches
        // normally. Both flags come from the same number, so they can never be true together.
        const int fate = SharedRandom().Next(0, 3);
        _isMalfunctioned = fate == 1;
        _isNukedInPlace = fate == 0;
        if (_isNukedInPlace) {
            const std::string title = DrawWarlordText(Texts::InteractionUseNukeBlowUpInPlaceResultTitles);
            const std::string text = DrawWarlordText(Texts::InteractionUseNukeBlowUpInPlaceResultTexts);
            const int64_t toll = SharedRandom().Next(1'000, 100'000);
            const auto popup = SupportPopup::Create(PopupType::SimplePopup, NukeIcon, title,
                                                    text + "\n\nDeath Toll: " + Grouped(toll));
            AnalyticsWrapperService::LogAnalyticsEvent("warlord_nuke_self");
            // The death sequence hangs on this popup as its consequence, so the player is shown
            // the result text before ExecuteBombedInPlace starts the cutscene.
            popup->SetExecutableActionConsequence([self = Ref(this)] { self->ExecuteBombedInPlace(); });
            popup->SetProgressBars({Horror()});
            QueuesDispatcher::EnqueueSupportPopupQueue(popup);
            ShowQueuedPopup();
        } else if (_isMalfunctioned) {
            // A dud changes no stats and removes nothing, so the bomb stays in the equipment and a
            // later attempt draws its fate again.
            const std::string title = DrawWarlordText(Texts::InteractionUseNukeDoesntWorkResultTitles);
            const std::string text = DrawWarlordText(Texts::InteractionUseNukeDoesntWorkResultTexts);
            const auto popup = SupportPopup::Create(PopupType::SimplePopup, NukeIcon, title, text);
            AnalyticsWrapperService::LogAnalyticsEvent("warlord_nuke_issue");
            QueuesDispatcher::EnqueueSupportPopupQueue(popup);
            ShowQueuedPopup();
        } else {
            // Surviving the draw does not launch by itself: the player still gets the LAUNCH or
            // Abort popup. That popup is set up first, and then Close is called.
            ProceedWithLaunch();
            Close();
        }
    }

    // The last decision before the strike, shared by sound bombs and by worn ones that drew 2.
    // Only LAUNCH has a run action. Abort has just its consequence text, so it leaves bomb, target
    // and stats as they were.
    void ProceedWithLaunch()
    {
        const auto popup = MainPopup::Create(
            {.type = PopupType::LaunchNuke,
             .theme = "Warlord",
             .title = "Nuclear Bomb",
             .text = "Do you want to launch a Nuclear Bomb? \n\nThis action could trigger a chain of unpredicted "
                     "events and potentially destroy the whole world. \n\nThink twice.",
             .question = "WARNING: Confirm your intentions",
             .icon = NukeIcon},
            {{.label = "LAUNCH",
              .consequence = "I have launched a nuclear bomb.",
              .stats = {0, 0, 0, 0, 0},
              .run = [self = Ref(this)] { self->ExecuteInteraction_1(); }},
             {.label = "Abort",
              .consequence = "I decided to abort launching of a nuclear bomb.",
              .stats = {0, 0, 0, 0, 0}}});
        popup->SetPriorityLevelType(PopupPriorityLevelType::High);
        QueuesDispatcher::EnqueueMainPopupQueue(popup);
        MainPopupController().SetupControllerAndSpawnView();
    }

    // Plays the siren and the cutscene for both kinds of detonation. What differs is the caption
    // and the ending: a launch passes the method that produces the results, a blast in place
    // passes the player's death.
    void PlayStrike(std::string text, Action ending)
    {
        SoundService::PlaySound(Sounds::Siren);
        CutscenePopup().LoadAndShowCutscenePopup({.title = "Use Nuke",
                                                  .text = std::move(text),
                                                  .icon = NukeIcon,
                                                  .scenario = StageScenarios::InteractionWarlordNuke,
                                                  .interaction = UniqueProfession_Warlord_Equipment_UseNuke},
                                                 Ref(this), std::move(ending), 15);
    }

    void ExecuteInteraction_1()
    {
        PlayStrike("Nuclear Apocalypse", [self = Ref(this)] { self->CompleteAndResultInteraction(); });
    }

    // The ending here is the player's death, so CompleteAndResultInteraction never gets to remove
    // the bomb. It is removed right after the cutscene call instead, without waiting for the
    // ending.
    void ExecuteBombedInPlace()
    {
        PlayStrike("THE END", ExecuteDeathOfPlayer);
        if (const auto company = Steps::Company())
            PMCEquipmentSystem(company).RemoveEquipmentByUID(_uid);
    }

    // Static, so it can be passed as the cutscene's ending without an object to call it on.
    static void ExecuteDeathOfPlayer() { DeathService().ShowDeathDelayScreen("NUKED!"); }

    // What the offer popup's buttons share.
    struct MoneyOffer {
        int64_t offerMoney = 0;
    };

    // An offer of money to strike no more. Accepting pays the company and counts as its income.
    static void Offer(const std::string& title, const std::string& text, const std::string& from, int64_t money)
    {
        // The Accept button captures this struct by copy. It is pressed after Offer has returned,
        // when a reference to a local would no longer be valid.
        const MoneyOffer offer{.offerMoney = money};
        const std::string amount = Steps::Money(offer.offerMoney);
        const auto popup = MainPopup::Create(
            {.theme = "Warlord",
             .title = title,
             .text = text,
             .question = "What do you do?",
             .icon = "Icons/QuestionIcons/095-scared"},
            {{.label = "Accept",
              .consequence =
                  "I have accepted an offer of " + amount + " from " + from + " to avoid next nuclear bloodshed.",
              .stats = {0, 0, 0, 0, 0},
              .run =
                  [offer] {
                      // The company is looked up when the button is pressed, not when the offer is
                      // made. If there is none by then, nothing is paid or saved.
                      if (const auto company = Steps::Company()) {
                          company->Finances()->IncreaseBankAccountBusiness(offer.offerMoney);
                          // The bank balance and the income total are separate figures, so the
                          // same sum goes to both: accepting 5,000,000 raises each by 5,000,000.
                          // The save comes after both so that it includes them.
                          company->Finances()->IncreaseTotalIncome(engine::Decimal(offer.offerMoney, 0));
                          CharacterService().SaveMainCharacterDataToFile();
                      }
                  }},
             {.label = "Decline",
              .consequence =
                  "I have declined an offer of " + amount + " from " + from + " to avoid next nuclear bloodshed.",
              .stats = {0, 0, 0, 0, 0}}});
        popup->SetPriorityLevelType(PopupPriorityLevelType::High);
        QueuesDispatcher::EnqueueMainPopupQueue(popup);
        MainPopupController().SetupControllerAndSpawnView();
    }

    static void ExecuteMoneyOfferCountry()
    {
        const std::string title = DrawWarlordText(Texts::NukeAftermathOfferToStopFromCountryTitles);
        const std::string remark = DrawWarlordText(Texts::NukeAftermathOfferToStopFromCountryTexts);
        const int64_t money = SharedRandom().Next(1'000'000, 1'000'000'000);
        // This is a copy of the shared country list, so the erase below leaves the original whole
        // for other users.
        std::vector<std::string> countries = TextsDataFile::Data::GlobalCountries;
        const std::string home = Player()->CharacterCountryData()->Country();
        // Neither the player's home country nor the one just struck may make the offer. From A, B
        // and C, with home A and target C, only B is left to draw.
        std::erase_if(countries, [&](const std::string& country) {
            return country == home || country == WarlordSystem::NukedTargetName;
        });
        // With no country left there would be no valid index to draw, so the offer is dropped
        // without a popup.
        if (countries.empty())
            return;
        const std::string country = countries.at(SharedRandom().Next(engine::Count(countries)));
        Offer(title,
              "You have an offer to avoid next nuclear bloodshed from the government of " + country + ".\n\n" + remark +
                  ".\n\nMoney Offer: " + Steps::Money(money),
              "the government of " + country, money);
    }

    // The offer comes from the first rival still standing, with no draw among them. The list is
    // built afresh here because this runs as a popup consequence, later than the check that
    // attached it.
    static void ExecuteMoneyOfferRival()
    {
        const std::string title = DrawWarlordText(Texts::NukeAftermathOfferToStopFromRivalTitles);
        const std::string remark = DrawWarlordText(Texts::NukeAftermathOfferToStopFromRivalTexts);
        const int64_t money = SharedRandom().Next(1'000'000, 1'000'000'000);
        const auto standing = StandingRivals();
        if (standing.empty())
            return;
        const std::string name = standing.front()->Name();
        Offer(title,
              "You have an offer to avoid a next nuclear bloodshed from rival PMC " + name + ".\n\n" + remark +
                  ".\n\nMoney Offer: " + Steps::Money(money),
              "rival PMC " + name, money);
    }

    // May be empty until ExecuteInteractionWith replaces it with the full UID of the bomb it
    // found. Both removals depend on that having happened.
    std::string _uid;
    bool _isNukedInPlace = false;
    bool _isMalfunctioned = false;
};

// clang-format off
const InteractionRows equipment(InteractionMenu::WarlordEquipment, {
    {UniqueProfession_Warlord_Equipment_UseNuke, Start<InteractionWarlordEquipmentUseNuke, &InteractionRequest::id>},
});
const InteractionRows operations(InteractionMenu::WarlordOperations, {
    {UniqueProfession_Warlord_Equipment_UseNuke, [](const InteractionRequest& request) {
         // The operations menu passes no bomb, so the empty UID makes the search settle on the
         // first working one. The equipment menu passes the request's id instead.
         KeepAndStart(New<InteractionWarlordEquipmentUseNuke>(""), request.character);
     }},
});
// clang-format on

} // namespace
} // namespace TOVRENNA_FILES::Scripts
