#pragma once

#include "engine/core/text_table.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/fame/system/fame_system.h"
#include "scripts/interactions/base_interaction.h"
#include "scripts/interactions/catalogue/option_tables.h"
#include "scripts/main_screen/story/main_story_data_service.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace TOVRENNA_FILES::Scripts {

// How an activity's money moves once it is accepted.
enum class CelebrityMoney {
    None,
    // The offer is paid in.
    Offer,
    // A donation drawn for the offer is taken.
    Donation,
    // The making is paid for and the sales come in: merchandise, or a book whose outcome word is shown.
    Merch,
    Book,
};

// One celebrity activity: the columns in which the activities differ. Every text is the system's own.
struct CelebrityActivity {
    using Kinds = const std::vector<const engine::TextTable*>& (*)();
    // Operations of a FameSystem made where they are drawn.
    using Offer = int64_t (FameSystem::*)(int fameStat, std::string_view kind) const;
    using Change = FameSystem::FameChange (FameSystem::*)(int fameStat, std::string_view kind) const;

    InteractionType type;
    const char* icon;
    // The offer popup's title, and the 3D scenario behind it.
    const char* title;
    std::string_view scenario;

    // A weak celebrity may be turned down with one of these; none means never.
    const engine::TextTable* declined;
    const engine::TextTable* titles;
    // One list of texts for each option, in the order of the options.
    Kinds kinds;
    const engine::TextTable* hosts;
    const char* hostLabel;
    const char* kindLabel;

    // The summary: verb + the option in lower case + joiner + host + ".".
    const char* verb;
    const char* joiner;

    CelebrityMoney money = CelebrityMoney::None;
    Offer offer = nullptr;
    Change change = nullptr;
    const char* event = "";

    // The option's price is taken as it is chosen.
    bool priceStep = false;
    // A talk show names its presenter too.
    bool presenter = false;
    // Whoever shares the set, the advert's partner, the publisher, the show's cast or host, sits down too.
    bool seatsTheOther = false;
    // The outing is written down as it is offered, whatever the answer; taking it up then adds no line.
    bool isToldAtOffer = false;
    // Taking it up saves the life as soon as it is counted.
    bool isRecordSaved = false;
    // The offer holds the story service that writes its line, and, where it pays an offer, the finances service that
    // pays it in.
    bool isStoryHeld = false;
};

// The activity of the offer form of that type, or none.
const CelebrityActivity* CelebrityActivityOf(InteractionType type);

// A celebrity activity of that type as the fame menu makes it, not yet started; none for an encounter with another
// celebrity or a type of another menu.
Ref<BaseInteractionWithCharacter> NewCelebrityActivity(InteractionType type);

// On a set the celebrity sits with a drink for as long as the scene lasts.
constexpr Gesture CelebritySeated{BodyGestureType::SittingDrinking, false};

// The activities of a celebrity that an offer opens: the player picks a kind, may be turned down, sees who offers
// what, and on "Accept" gets the money, the move in popularity, the result and the story line. "Deny" changes
// nothing, the story included.
class CelebrityOfferActivity : public OptionsInteraction, public PlayerFigureGestures {
public:
    explicit CelebrityOfferActivity(const CelebrityActivity& activity) : activity(activity)
    {
        Pose(CelebritySeated);
        if (activity.seatsTheOther)
            PoseNPC(CelebritySeated);
    }

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override;
    void ContinueInteraction(const std::string& id) override;

    const CelebrityActivity& Activity() const { return activity; }

    // The chance to be turned down falls as popularity rises, and is gone from 99.
    static bool IsTurnedDown(float popularity);

    // The option that the index stands for, or none. Past the end the last one serves; an option for adults is
    // refused to a minor, who is told so, and the action ends having changed nothing.
    static const Option* OptionAt(InteractionType type, int index);
    // A position outside the list, below it as well as beyond, is the list's last.
    static size_t LastIfOutside(int position, size_t count);

    // The currency symbol and the amount grouped in thousands.
    static std::string MoneyText(int64_t amount);

    // A change in popularity as its bar shows it, the change signed; and, unless left out, the crowd's reaction.
    static std::vector<PopupBar> ChangePopularity(int amount, bool isGain, bool withReaction = true);

    // Shows a result at once, and writes its story line, which saves the life.
    // An event named here is logged once the popup is up, before the story line is written.
    static void ShowAtOnce(const std::string& icon, std::string title, const std::string& raw,
                           std::vector<PopupBar> bars, std::string_view eventBeforeStory = {});

private:
    // What the offer holds until it is answered: the kind, the activity's icon, the result's title, its text in the
    // popup's words and in the story's, the money it names, the fame system that worked the money out (the move in
    // popularity on "Accept" is worked out on a new one), and a book's outcome word, "Bestseller" or "Standard", set
    // once its outcome is drawn. Merchandise and a book also hold the finances service that pays for the making and
    // pays in what it earns, and a book the story service that writes its line; so do the appearances whose activity
    // holds its story service, and those of them that pay an offer the finances service that pays it in.
    struct Deal {
        std::string kind;
        std::string icon;
        std::string title;
        std::string resultText;
        std::string storyText;
        int64_t value = 0;
        std::optional<FinancesDataService> finances;
        FameSystem fameSystem;
        FameSystem::MerchOutcome merch;
        FameSystem::BookOutcome book;
        std::string outcomeWord;
        std::optional<MainStoryDataService> story;
    };

    void Accept(const Deal& deal) const;

    const CelebrityActivity& activity;

    // The chosen option as the list handed it over, and its position in the activity's option table; empty and 0
    // until an option is chosen.
    std::string _idOfContent;
    int _indexOfContent = 0;
    void CompleteAndResultInteraction() override {}
};

} // namespace TOVRENNA_FILES::Scripts
