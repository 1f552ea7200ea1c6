/*
 * Sells small stat gains for a random price, with one shared flow driven by a table of constants.
 * Each constructor binds its class to one StatBoost, and ExecuteInteractionWith draws the gains
 * and price into a Run and opens a confirm dialog that holds it. Yes takes the money first and, if
 * that succeeds, applies the gains, queues a result popup and adds a story line; No only closes.
 * Gains are fixed when the offer is made, so the stat change and the popup's bars read the same
 * numbers. Only the holiday is registered as a menu row here.
 */
#include "scripts/interactions/activities/stat_boosts.h"

#include "engine/core/text.h"
#include "scripts/character/avatar/interaction_gym_service.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/person.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/queues_dispatcher.h"

#include <ranges>

namespace TOVRENNA_FILES::Scripts {

namespace {

using enum CharacterStatsDataType;

// Designated initialisers must follow the field order of StatBoost, and flags left out stay false.
// With no savesOnGain here, Yes does not itself call the save after the stats rise.
const StatBoost DoctorIncreaseHealth{
    .offer = {"Increase Health", "Do you want your doctor to increase your health for {}? \n + Health",
              "Icons/Interactions/icon_interaction_doctor"},
    .leastPrice = 100,
    .mostPrice = 299,
    .gains = {{Health, 10, 14}},
    .result = {"Health Increased", "Thanks, doc!"},
    .story = {"The doctor increased my health. Thanks, doc!"},
};

// Price and gain bounds equal those of the tequila offer, but the two are separate constants, so a
// change to one leaves the other as it is.
const StatBoost DrinkBeer{
    .offer = {"Drink Beer", "Do you want to drink beer for {}? \n + Health", "Icons/Interactions/icon_interaction_bar"},
    .leastPrice = 5,
    .mostPrice = 7,
    .gains = {{Health, 1, 2}},
    .result = {"1 Pint", "I had some lager beer."},
    .story = {"I drank 1 pint of beer at the pub."},
    .checksAchievements = true,
};

const StatBoost DrinkTequila{
    .offer = {"Drink Tequila", "Do you want to drink tequila for {}? \n + Health", "Icons/QuestionIcons/009-tequila"},
    .leastPrice = 5,
    .mostPrice = 7,
    .gains = {{Health, 1, 2}},
    .result = {"Shots! Shots!", "I had some tequila shots."},
    .story = {"I drank some tequila shots at the bar."},
    .checksAchievements = true,
};

// Price and gain come from separate draws, so a dear slice is not a better one: a price of 9 can
// come with a Health gain of 2.
const StatBoost EatPizza{
    .offer = {"Eat Pizza", "Do you want to eat pizza for {}? \n + Health", "Icons/QuestionIcons/029-pizza-1"},
    .leastPrice = 2,
    .mostPrice = 9,
    .gains = {{Health, 2, 3}},
    .result = {"Pizza Slice", "You had some delicious pizza."},
    .story = {"I had some delicious pizza at the cafe."},
    .checksAchievements = true,
};

// The result brings its own icon, while the story line has none and falls back to the offer's.
const StatBoost VisitLibrary{
    .offer = {"Read Book", "Do you want to read book for {}? \n + Intellect",
              "Icons/Interactions/icon_interaction_read_book"},
    .leastPrice = 2,
    .mostPrice = 9,
    .gains = {{Intellect, 2, 4}},
    .result = {"Read It", "You just read very interesting book.", "Icons/QuestionIcons/033-book"},
    .story = {"I just read very interesting book at the library."},
};

// The order of the gains matters: Health and Looks come first and get the popup's bars, while
// Athleticism rises without one. The muscle and fat change is no stat draw; it comes from
// buildsMuscle.
const StatBoost GymLiftWeights{
    .offer = {"Lift Weights", "Do you want to lift some weights for a fee {}? \n + Health + Looks \n + Muscles - Fat",
              "Icons/QuestionIcons/039-dumbell"},
    .leastPrice = 10,
    .mostPrice = 14,
    .gains = {{Health, 2, 3}, {Looks, 1, 2}, {Athleticism, 2, 3}},
    .result = {"Weights", "You have lifted some weights."},
    .story = {"I have lifted some weights."},
    .buildsMuscle = true,
    .checksAchievements = true,
    .savesOnGain = true,
};

// Here the story line has its own icon and the result popup borrows the offer's, the reverse of
// the library.
const StatBoost GymRunTreadmill{
    .offer = {"Run Treadmill",
              "Do you want to run on a treadmill for a fee of {}? \n + Health + Looks \n + Muscles - Fat",
              "Icons/Interactions/icon_interaction_gym"},
    .leastPrice = 5,
    .mostPrice = 9,
    .gains = {{Health, 1, 2}, {Looks, 1, 2}, {Athleticism, 2, 3}},
    .result = {"Treadmill", "You have ran on a treadmill."},
    .story = {"I have ran on a treadmill.", "Icons/Interactions/icon_interaction_run_treadmill"},
    .buildsMuscle = true,
};

// The constructor passes this gesture to Pose, which stores it as the player's gesture.
// PlayerFigureGestures reads it back from the same virtual CutsceneGestures base, so the stage can
// play it without a cutscene being made.
const StatBoost TravelHoliday{
    .offer = {"Holiday", "Do you want to travel on holiday a night club {}? \n + Happiness",
              "Icons/QuestionIcons/1010-birthday-and-party"},
    .leastPrice = 2,
    .mostPrice = 9,
    .gains = {{Happiness, 2, 4}},
    .result = {"Party Hard", "You had so much fun at the night club."},
    .story = {"I had so much fun visiting the night club."},
    .gesture = Timed(BodyGestureType::Meditate),
};

} // namespace

// StatBoostOffer keeps a reference, not a copy, so what is passed here must outlive the action.
// The constants above have static storage; a temporary would leave the reference dangling.
InteractionDoctorIncreaseHealth::InteractionDoctorIncreaseHealth() : StatBoostOffer(DoctorIncreaseHealth) {}
InteractionDrinkBeer::InteractionDrinkBeer() : StatBoostOffer(DrinkBeer) {}
InteractionDrinkTequila::InteractionDrinkTequila() : StatBoostOffer(DrinkTequila) {}
InteractionEatPizza::InteractionEatPizza() : StatBoostOffer(EatPizza) {}
InteractionVisitLibrary::InteractionVisitLibrary() : StatBoostOffer(VisitLibrary) {}
InteractionGymLiftWeights::InteractionGymLiftWeights() : StatBoostOffer(GymLiftWeights) {}
InteractionGymRunTreadmill::InteractionGymRunTreadmill() : StatBoostOffer(GymRunTreadmill) {}
InteractionTravelHoliday::InteractionTravelHoliday() : StatBoostOffer(TravelHoliday) {}

// One offer, held by the dialog's two answers until one of them runs: who pays and gains, the price, the dialog, and
// the gains drawn with the offer. The health boosts keep theirs in healthValue and the library in intellectValue; the
// gym's looks and athleticism and the holiday's happiness are kept beside them, in the order they were drawn.
struct StatBoostOffer::Run {
    Ref<TovrennaCharacter> character;
    int moneyValue = 0;
    // Filled in only after the dialog exists, which is later than the callbacks that use it are
    // built. They share the Run, so they see the handle once it is set.
    Handle<ConfirmDialogUI> popupMain2Btn;
    double healthValue = 0;
    double intellectValue = 0;
    std::vector<std::pair<CharacterStatsDataType, double>> otherGains;

    // Lifting weights with draws of 3, 1 and 2 leaves healthValue 3, intellectValue 0 and
    // otherGains holding Looks 1 and Athleticism 2. A repeated Health or Intellect overwrites the
    // earlier value.
    void Keep(CharacterStatsDataType stat, double gain)
    {
        if (stat == Health)
            healthValue = gain;
        else if (stat == Intellect)
            intellectValue = gain;
        else
            otherGains.emplace_back(stat, gain);
    }

    double GainOf(CharacterStatsDataType stat) const
    {
        if (stat == Health)
            return healthValue;
        if (stat == Intellect)
            return intellectValue;
        // Finds the first entry for the stat, so if a stat were listed twice, both passes in Yes
        // would use the first draw. A stat that was never drawn gives 0, the same as a gain of
        // zero.
        const auto other = std::ranges::find(otherGains, stat, &std::pair<CharacterStatsDataType, double>::first);
        return other == otherGains.end() ? 0 : other->second;
    }
};

void StatBoostOffer::ExecuteInteractionWith(const Ref<TovrennaCharacter>& character)
{
    // The gains are drawn before the price.
    const auto run = std::make_shared<Run>(Run{.character = character});
    for (const StatDraw& gain : boost.gains)
        run->Keep(gain.stat, Draw(gain.from, gain.to));
    run->moneyValue = Draw(boost.leastPrice, boost.mostPrice);
    // The price is drawn before this call because the message shows it, and Yes charges that same
    // moneyValue. The positive callback holds a Ref to the action, which keeps it and its boost
    // reference alive until the answer; No is static and needs only the Run.
    run->popupMain2Btn = ConfirmDialogUI::AskWithHaptic(
        {.Title = boost.offer.title,
         .Message =
             engine::Replace(boost.offer.message, "{}", FinancesDataService().GetLocalisedFormatFor(run->moneyValue)),
         .icon = boost.offer.icon,
         .PositiveButtonClickAction = [self = Ref(this), run] { self->Yes(*run); },
         .NegativeButtonClickAction = [run] { No(*run); }});
}

void StatBoostOffer::Yes(const Run& run) const
{
    const auto end = [&run] {
        if (run.popupMain2Btn)
            run.popupMain2Btn->Owner().Destroy();
    };
    // Payment comes before any effect. If it fails, the dialog is removed and no stat, muscle,
    // story or popup is touched.
    if (!FinancesDataService().TakeMoneyFromCharacter(run.character, run.moneyValue, false)) {
        Close();
        return end();
    }
    if (boost.buildsMuscle)
        InteractionGymService().ReduceFatAndIncreaseMuscles(8, 8);
    CloseOpenViews();
    Close();

    // A reference into the character's own record, so the changes below land there and the later
    // Get calls see them.
    CharacterStatsData& stats = *run.character->CharacterStatsData();
    for (const StatDraw& gain : boost.gains)
        ChangeStat(stats, gain.stat, run.GainOf(gain.stat));
    if (boost.savesOnGain)
        CharacterService().SaveMainCharacterDataToFile();
    // Built after the stats have changed, so value is the new level. The change shown is the drawn
    // gain, not a difference measured before and after. A boost with a single gain gets a single
    // bar.
    std::vector<PopupBar> bars;
    for (const StatDraw& gain : boost.gains | std::views::take(2))
        bars.push_back({.title = std::string(engine::NameOf(gain.stat)),
                        .value = stats.Get(gain.stat),
                        .change = run.GainOf(gain.stat)});

    // For the treadmill, the result's null icon gives the offer's gym icon, while the story keeps
    // its own run_treadmill icon.
    const auto iconOr = [&](const char* own) { return own ? own : boost.offer.icon; };
    // The popup is only queued here; ShowQueuedPopup below brings it up, so it must come after
    // this call.
    QueuesDispatcher::EnqueueSupportPopupQueue(SupportPopup::Create({.type = PopupType::SimplePopup,
                                                                     .title = boost.result.title,
                                                                     .text = boost.result.text,
                                                                     .icon = iconOr(boost.result.icon)},
                                                                    bars));
    MainStoryDataService().AddTextToStoryline(boost.story.line, iconOr(boost.story.icon), true);
    RefreshScreen();
    ShowQueuedPopup();
    if (boost.checksAchievements)
        CheckAchievements();
    // The dialog goes last because run is borrowed from the callback that the dialog was given;
    // nothing reads run after this.
    end();
}

// Declining costs nothing and changes no stat; the drawn price and gains are simply dropped with
// the Run.
void StatBoostOffer::No(const Run& run)
{
    Close();
    if (run.popupMain2Btn)
        run.popupMain2Btn->Owner().Destroy();
}

namespace {

// Ties the Travel_Holiday type to the action that starts for it. The other seven offers have no
// row here, so adding one to a menu means adding its type and Start entry.
const InteractionRows rows(InteractionMenu::Travel,
                           {{InteractionType::Travel_Holiday, Start<InteractionTravelHoliday>}});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
