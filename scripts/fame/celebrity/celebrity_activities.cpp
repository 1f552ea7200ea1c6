// The celebrity's own activities, open only to the famous: the menu's gate sends the rest to "Get Popular".
#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/content/fame_texts.h"
#include "scripts/content/interaction_data_texts.h"
#include "scripts/fame/celebrity/celebrity_activity.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/fame/system/fame_system.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/model/action_studio_model.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/popups/supporting_main_popup.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using enum InteractionType;

// The activities that act at once, without an offer: the price is taken as the option is chosen, and the result
// shows straight away.
class CelebrityImmediateActivity : public OptionsInteraction, public PlayerFigureGestures {
public:
    // Both activities of this form take the same seated pose, set here once, so a derived class
    // need not set one.
    CelebrityImmediateActivity() { Pose(CelebritySeated); }

    // Offering the options is all that happens at first. Nothing is checked, paid or recorded
    // until the player picks one and ContinueInteraction is called with its id.
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override { OfferOptions(Type()); }

    // Carries the chosen option through in one go: look it up, check it, take the price, record
    // the action, then let the derived class work out and show the result in Carry. An id that
    // OptionOf does not know ends here with nothing changed.
    void ContinueInteraction(const std::string& id) override
    {
        const auto handed = OptionOf(id);
        if (!handed)
            return;
        const ChosenOption& option = *handed;
        _idOfContent = id;
        // The index is kept just as the list handed it over. It may lie beyond the table, because
        // OptionAt and ListAt each bring it into range for the table they read.
        _indexOfContent = option.index;
        const Option* chosen = CelebrityOfferActivity::OptionAt(Type(), option.index);
        // The order matters, since the checks stop at the first that fails. Payment comes last, so
        // a player who is too young or has done this too often loses no money.
        if (!chosen || DoneTooOften(Type()) || !Pay(chosen->price))
            return;
        // Recorded once the price is paid and before the result is drawn, so a failed payment
        // leaves no record and a bad outcome still counts as done.
        RecordAction(Type());
        Carry(chosen->name, option.index);
    }

protected:
    // The type selects the option table, the limit on repeats and the record of the action, so it
    // must be the same type under which the class stands in Activities.
    virtual InteractionType Type() const = 0;
    virtual const char* Event() const = 0;
    // Works out and shows the result. It is called after the price is paid and the action
    // recorded, so it has no way to turn the player away. The kind is the option's name; the
    // position may still be out of range.
    virtual void Carry(const std::string& kind, int position) = 0;

    // Picks the list of texts that belongs to an option, by position. With 5 lists, position 2
    // gives the third, while 5 or -1 gives the last. There must be at least one list, and the
    // lists must stand in the order of the options, or the text would tell of another choice.
    static const engine::TextTable& ListAt(const std::vector<const engine::TextTable*>& lists, int position)
    {
        return *lists[CelebrityOfferActivity::LastIfOutside(position, lists.size())];
    }

    // The chosen option as the list handed it over, and its position in the activity's option table; empty and 0
    // until an option is chosen.
    std::string _idOfContent;
    int _indexOfContent = 0;
};

// Used twice through ShowAtOnce: on the popup and beside the line in the story.
constexpr const char* CloutIcon = "Icons/Interactions/icon_interaction_fame_buy_clout";

// A paid publicity move: whether it helps or hurts is a coin toss, and the money is gone either way.
class InteractionFameGetClout : public CelebrityImmediateActivity {
    InteractionType Type() const override { return Fame_GetClout; }
    const char* Event() const override { return "celeb_get_clout"; }

    // Draws the outcome for the chosen move, applies it to popularity, then shows it. The option's
    // name is the key for the outcome, while its position picks the text.
    void Carry(const std::string& kind, int index) override
    {
        using Clout = InteractionFameDataTextsPart2::FameGetClout;
        const auto outcome = FameSystem().GenerateFameStatChangeFromCloutMove(kind);
        // Popularity changes in this call, not when the popup is shown, so it must run once for
        // each move. The last argument leaves out the "Reaction" bar, and the popup has the
        // popularity bar alone.
        auto bars = CelebrityOfferActivity::ChangePopularity(outcome.change, outcome.isPositive, false);
        const std::string title = SharedRandom().Pick(Clout::FameGetCloutTitles);
        // The move is counted as soon as its result shows, before the story tells of it.
        CelebrityOfferActivity::ShowAtOnce(CloutIcon, title, SharedRandom().Pick(ListAt(FameGetCloutMoves(), index)),
                                           std::move(bars), Event());
    }

public:
    // Nothing is left for this stage to do: Carry has already shown the result by the time the
    // option has been handled.
    void CompleteAndResultInteraction() override {}
};

constexpr const char* FanMeetUpIcon = "Icons/Interactions/icon_interaction_fame_fan_meet_ups";

// The celebrity pays for a meeting with the fans, who take it well or badly at once.
class InteractionFameFanMeetUps : public CelebrityImmediateActivity {
    // Price, repeat limit and record come from the base class under this type; what differs from
    // the clout move is how the result is worked out and when the event is logged.
    InteractionType Type() const override { return Fame_FanMeetUps; }
    const char* Event() const override { return "celeb_fan_meetup"; }

    // Unlike the clout move, the outcome here depends on how popular the celebrity already is, as
    // well as on the option's name.
    void Carry(const std::string& kind, int index) override
    {
        using Texts = InteractionFameDataTextsPart2::FameFanMeetUps;
        const std::string title = SharedRandom().Pick(Texts::FameFanMeetUpsTitles);
        const std::string raw = SharedRandom().Pick(ListAt(FameFanMeetUpLists(), index));
        // Read before ChangePopularity runs below, so the change is worked out from the popularity
        // the celebrity had on coming to the meeting. It is turned into a whole number because the
        // fame system is asked with one.
        const int fameStat = engine::ToInt(Player()->CharacterFameData()->Popularity());
        const auto change = FameSystem().GenerateFameChangeFromFanMeetUp(fameStat, kind);
        CelebrityOfferActivity::ShowAtOnce(FanMeetUpIcon, title, raw,
                                           CelebrityOfferActivity::ChangePopularity(change.change, change.isPositive));
        // Logged after ShowAtOnce has written the story and refreshed the screen. The clout move
        // hands its event to ShowAtOnce instead, which logs it before the story.
        AnalyticsWrapperService::LogAnalyticsEvent(Event());
    }

public:
    void CompleteAndResultInteraction() override {}
};

using Fame = InteractionFameDataTextsPart1::InteractionFame;
using Fame2 = InteractionFameDataTextsPart2;
using Hosts = InteractionDataTexts;

// An award night invites the celebrity; being seen there is the whole reward.
const CelebrityActivity AwardShows{
    .type = Fame_AwardShows,
    .icon = "Icons/Interactions/icon_interaction_fame_award_shows",
    .title = "Award Shows",
    .scenario = StageScenarios::InteractionFameAwardShows,
    .declined = &Fame2::FameAwardShows::AwardShowsDeclinedTexts,
    .titles = &Fame2::FameAwardShows::FameAwardShowsTitles,
    .kinds = &FameAwardShowsOffers,
    .hosts = &Hosts::CompanyNames_AwardShows,
    .hostLabel = "Hosted By:",
    .kindLabel = "Award Type:",
    .verb = "$_You_I went to ",
    .joiner = " hosted by ",
    .change = &FameSystem::GenerateFameChangeFromAwardShow,
    .event = "celeb_award_show",
    .priceStep = true,
    .isToldAtOffer = true,
    .isRecordSaved = true,
};

// A firm pays for joint work. Two sums are involved: the option's own price, taken when the option
// is chosen because of priceStep, and the offer, worked out from popularity and kind and paid in
// on "Accept". Because CelebrityMoney::Offer calls through the offer pointer, a row with that
// money kind must set it.
const CelebrityActivity BrandCollab{
    .type = Fame_BrandCollab,
    .icon = "Icons/Interactions/icon_interaction_fame_brand_collabs",
    .title = "Brand Collabs",
    .scenario = StageScenarios::InteractionFameBrandCollabs,
    .declined = &Fame::FameBrandCollabs::BrandCollabsDeclinedTexts,
    .titles = &Fame::FameBrandCollabs::FameBrandCollabsTitles,
    .kinds = &FameBrandCollabsOffers,
    .hosts = &Hosts::CompanyNames_BrandCollabs,
    .hostLabel = "Company:",
    .kindLabel = "Collab Type:",
    .verb = "$_You_I collaborated on ",
    .joiner = " with ",
    .money = CelebrityMoney::Offer,
    .offer = &FameSystem::GenerateOfferValueBrandCollab,
    .change = &FameSystem::GenerateFameChangeFromBrandCollab,
    .event = "celeb_brand_collab",
    .priceStep = true,
};

// A firm offers money for the celebrity's face; the campaign may do the name good or harm.
const CelebrityActivity Commercial{
    .type = Fame_Commercial,
    .icon = "Icons/Interactions/icon_interaction_fame_commercial",
    .title = "Commercial",
    .scenario = StageScenarios::InteractionFameCommercial,
    .declined = &Fame::FameCommercial::CommercialDeclinedTexts,
    .titles = &Fame::FameCommercial::FameCommercialTitles,
    .kinds = &FameCommercialOffers,
    .hosts = &Hosts::CompanyNames_Commercial,
    .hostLabel = "Company:",
    .kindLabel = "Commercial Type:",
    .verb = "$_You_I did a ",
    .joiner = " commercial with ",
    .money = CelebrityMoney::Offer,
    .offer = &FameSystem::GenerateOfferValueCommercial,
    .change = &FameSystem::GenerateFameChangeFromCommercial,
    .event = "celeb_commercial",
    .seatsTheOther = true,
};

// A charity asks for a donation; no cause turns a celebrity away.
const CelebrityActivity CharityEvents{
    .type = Fame_CharityEvents,
    .icon = "Icons/Interactions/icon_interaction_fame_charity_events",
    .title = "Charity Events",
    .scenario = StageScenarios::InteractionFameCharityEvents,
    .declined = nullptr,
    .titles = &Fame2::FameCharityEvents::FameCharityEventsTitles,
    .kinds = &FameCharityEventsOffers,
    .hosts = &Hosts::CompanyNames_CharityEvents,
    .hostLabel = "Hosted By:",
    .kindLabel = "Charity Type:",
    .verb = "$_You_I attended ",
    .joiner = " charity event hosted by ",
    .money = CelebrityMoney::Donation,
    .change = &FameSystem::GenerateFameChangeFromCharityEvent,
    .event = "celeb_charity",
    .priceStep = true,
};

// A maker pitches a line of merchandise, whose sales are worked out from popularity as it is offered.
const CelebrityActivity Merch{
    .type = Fame_Merch,
    .icon = "Icons/Interactions/icon_interaction_fame_merch",
    .title = "Merch",
    .scenario = StageScenarios::InteractionFameMerch,
    .declined = nullptr,
    .titles = &Fame::FameMerch::FameMerchTitles,
    .kinds = &FameMerchOffers,
    .hosts = &Hosts::CompanyNames_Merch,
    .hostLabel = "Company:",
    .kindLabel = "Merch Type:",
    .verb = "$_You_I created ",
    .joiner = " merch with ",
    .money = CelebrityMoney::Merch,
    .change = &FameSystem::GenerateFameChangeFromMerch,
    .event = "celeb_merch",
};

// The celebrity pays to have a book published and gets its revenue. The sentence starts with the
// book, not the person, so the verb holds only the possessive: kind "Poetry" and host "H" give
// "$_Your_My poetry book was published by H." The option's price is taken first, and the expenses
// follow on "Accept".
const CelebrityActivity WriteBook{
    .type = Fame_WriteBook,
    .icon = "Icons/Interactions/icon_interaction_fame_write_book",
    .title = "Write Book",
    .scenario = StageScenarios::InteractionFameWriteBook,
    .declined = &Fame::FameWriteBook::WriteBookDeclinedTexts,
    .titles = &Fame::FameWriteBook::FameWriteBookTitles,
    .kinds = &FameWriteBookOffers,
    .hosts = &Hosts::CompanyNames_BookPublishers,
    .hostLabel = "Company:",
    .kindLabel = "Book Type:",
    .verb = "$_Your_My ",
    .joiner = " book was published by ",
    .money = CelebrityMoney::Book,
    .change = &FameSystem::GenerateFameChangeFromBookRelease,
    .event = "celeb_write_book",
    .priceStep = true,
    .seatsTheOther = true,
};

// A paid shoot with no price step, so choosing the option costs nothing. As the story is held and
// the money is an offer, the deal carries its own story and finances services from the offer to
// "Accept".
const CelebrityActivity PhotoShoot{
    .type = Fame_PhotoShoot,
    .icon = "Icons/Interactions/icon_interaction_fame_photo_shoot",
    .title = "Photo Shoot",
    .scenario = StageScenarios::InteractionFamePhotoShoot,
    .declined = &Fame::FamePhotoShoot::PhotoShootDeclinedTexts,
    .titles = &Fame::FamePhotoShoot::FamePhotoShootTitles,
    .kinds = &FamePhotoShootOffers,
    .hosts = &Hosts::CompanyNames_PhotoShoot,
    .hostLabel = "Company:",
    .kindLabel = "Photo Shoot Type:",
    .verb = "$_You_I created ",
    .joiner = " photo shoot with ",
    .money = CelebrityMoney::Offer,
    .offer = &FameSystem::GenerateOfferValuePhotoShoot,
    .change = &FameSystem::GenerateFameChangeFromPhotoShoot,
    .event = "celeb_photo_shoot",
    .isStoryHeld = true,
};

// This row combines the most steps: a possible refusal, the option's price, a paid offer and held
// services. The price goes out before the offer is drawn up, and the offer's value comes in if the
// player accepts.
const CelebrityActivity RealityShow{
    .type = Fame_RealityShow,
    .icon = "Icons/Interactions/icon_interaction_fame_reality_show",
    .title = "Reality Show",
    .scenario = StageScenarios::InteractionFameRealityShow,
    .declined = &Fame2::FameRealityShow::RealityShowDeclinedTexts,
    .titles = &Fame2::FameRealityShow::FameRealityShowTitles,
    .kinds = &FameRealityShowOffers,
    .hosts = &Hosts::CompanyNames_RealityShow,
    .hostLabel = "Company:",
    .kindLabel = "Reality Show Type:",
    .verb = "$_You_I participated in ",
    .joiner = " with ",
    .money = CelebrityMoney::Offer,
    .offer = &FameSystem::GenerateOfferValueRealityShow,
    .change = &FameSystem::GenerateFameChangeFromRealityShow,
    .event = "celeb_reality_show",
    .priceStep = true,
    .seatsTheOther = true,
    .isStoryHeld = true,
};

// No money kind or offer function is named here, so the reward lies in the change of popularity.
// The held story gives the deal a story service, but no finances service, which goes with a held
// story only where the money is an offer.
const CelebrityActivity RedCarpetEvents{
    .type = Fame_RedCarpetEvents,
    .icon = "Icons/Interactions/icon_interaction_fame_red_carpet",
    .title = "Red Carpet Event",
    .scenario = StageScenarios::InteractionFameRedCarpetEvents,
    .declined = &Fame2::FameRedCarpetEvents::RedCarpetEventsDeclinedTexts,
    .titles = &Fame2::FameRedCarpetEvents::FameRedCarpetEventsTitles,
    .kinds = &FameRedCarpetEventsOffers,
    .hosts = &Hosts::CompanyNames_RedCarpetEvents,
    .hostLabel = "Hosted By:",
    .kindLabel = "Red Carpet Event Type:",
    .verb = "$_You_I attended ",
    .joiner = " red carpet event hosted by ",
    .change = &FameSystem::GenerateFameChangeFromRedCarpetEvent,
    .event = "celeb_red_carpet",
    .priceStep = true,
    .isRecordSaved = true,
    .isStoryHeld = true,
};

// A show books the celebrity as a guest of its presenter.
const CelebrityActivity TalkShow{
    .type = Fame_TalkShow,
    .icon = "Icons/Interactions/icon_interaction_fame_talk_show",
    .title = "Talk Show",
    .scenario = StageScenarios::InteractionFameTalkShow,
    .declined = &Fame::FameTalkShow::TalkShowDeclinedTexts,
    .titles = &Fame::FameTalkShow::FameTalkShowTitles,
    .kinds = &FameTalkShowOffers,
    .hosts = &Hosts::CompanyNames_TalkShow,
    .hostLabel = "Company:",
    .kindLabel = "Talk Show Type:",
    .verb = "$_You_I participated in ",
    .joiner = " with ",
    .change = &FameSystem::GenerateFameChangeFromTalkShow,
    .event = "celeb_talk_show",
    .presenter = true,
    .seatsTheOther = true,
    .isStoryHeld = true,
};

// Each activity of the offer form keeps its own name. One that shares its set with another figure answers the stage
// for that figure too.
template <const CelebrityActivity& Row>
class InteractionFameOffer : public CelebrityOfferActivity {
public:
    // The row is a template argument, so each activity is bound to its data at compile time and
    // can be made without arguments, as Make requires. The row must be an object with static
    // storage for this to compile.
    InteractionFameOffer() : CelebrityOfferActivity(Row) {}
    // The result is shown by Accept, straight from the popup's button, so this later stage has
    // nothing to add.
    void CompleteAndResultInteraction() override {}
};

// Adds the gestures of a second figure to the offer form, without changing how the offer runs.
template <const CelebrityActivity& Row>
class InteractionFameOfferWithOther : public InteractionFameOffer<Row>, public NPCFigureGestures {};

class InteractionFameAwardShows final : public InteractionFameOffer<AwardShows> {};
class InteractionFameBrandCollab final : public InteractionFameOffer<BrandCollab> {};
// The classes built on InteractionFameOfferWithOther are those whose rows set seatsTheOther:
// Commercial, WriteBook, RealityShow and TalkShow. Flag and base class are chosen separately, so
// change them together.
class InteractionFameCommercial final : public InteractionFameOfferWithOther<Commercial> {};
class InteractionFameCharityEvents final : public InteractionFameOffer<CharityEvents> {};
class InteractionFameMerch final : public InteractionFameOffer<Merch> {};
class InteractionFameWriteBook final : public InteractionFameOfferWithOther<WriteBook> {};
class InteractionFamePhotoShoot final : public InteractionFameOffer<PhotoShoot> {};
class InteractionFameRealityShow final : public InteractionFameOfferWithOther<RealityShow> {};
class InteractionFameRedCarpetEvents final : public InteractionFameOffer<RedCarpetEvents> {};
class InteractionFameTalkShow final : public InteractionFameOfferWithOther<TalkShow> {};

using Maker = Ref<BaseInteractionWithCharacter> (*)();

// Gives every activity a maker of one signature, so that classes with different types can stand in
// one table as plain function pointers.
template <class Interaction>
Ref<BaseInteractionWithCharacter> Make()
{
    return New<Interaction>();
}

// The one list from which both the menu rows and NewCelebrityActivity are made, so a new activity
// is added here to be reachable by either way. The type beside each maker must match the type the
// class itself uses, or a menu entry would open another activity's options.
const std::pair<InteractionType, Maker> Activities[] = {
    {Fame_GetClout, Make<InteractionFameGetClout>},
    {Fame_BrandCollab, Make<InteractionFameBrandCollab>},
    {Fame_AwardShows, Make<InteractionFameAwardShows>},
    {Fame_Commercial, Make<InteractionFameCommercial>},
    {Fame_RedCarpetEvents, Make<InteractionFameRedCarpetEvents>},
    {Fame_RealityShow, Make<InteractionFameRealityShow>},
    {Fame_TalkShow, Make<InteractionFameTalkShow>},
    {Fame_FanMeetUps, Make<InteractionFameFanMeetUps>},
    {Fame_WriteBook, Make<InteractionFameWriteBook>},
    {Fame_Merch, Make<InteractionFameMerch>},
    {Fame_PhotoShoot, Make<InteractionFamePhotoShoot>},
    {Fame_CharityEvents, Make<InteractionFameCharityEvents>},
};

// Turns each entry of Activities into a menu row whose action makes, keeps and starts the
// activity.
std::vector<InteractionRow> Rows()
{
    std::vector<InteractionRow> rows;
    // The maker is captured by value, as the row's action runs long after this loop has ended.
    for (const auto& [type, make] : Activities)
        rows.push_back({type, [make](const InteractionRequest& request) {
                            // A new object for each request, so the chosen id and index of an
                            // earlier run do not carry over.
                            const auto activity = make();
                            // Handed over before it starts. ExecuteInteractionWith just offers the
                            // options, and the choice comes back later through
                            // ContinueInteraction, after the local reference here has gone.
                            KeepStartedInteraction(activity);
                            activity->ExecuteInteractionWith(request.character);
                        }});
    return rows;
}

// Built while the program's static objects are set up. Activities is defined above in the same
// file and is therefore ready when Rows reads it; moving this line above the table would break
// that order.
const InteractionRows rows(InteractionMenu::Fame, Rows());

} // namespace

// Makes an activity without starting or keeping it; both are left to the caller. A type that is
// not in Activities gives null.
Ref<BaseInteractionWithCharacter> NewCelebrityActivity(InteractionType type)
{
    for (const auto& [each, make] : Activities)
        if (each == type)
            return make();
    return nullptr;
}

// Finds the data row of an offer activity. Fame_GetClout and Fame_FanMeetUps act at once and have
// no row, so they give null here although NewCelebrityActivity can make them. The pointer refers
// to a constant that lives as long as the program, so the caller must not delete it.
const CelebrityActivity* CelebrityActivityOf(InteractionType type)
{
    // Holds addresses, not copies, so the caller sees the very rows the classes are built on. A
    // new offer activity has to be added here as well as to Activities.
    static const CelebrityActivity* const activities[] = {&AwardShows,      &BrandCollab, &Commercial, &CharityEvents,
                                                          &Merch,           &WriteBook,   &PhotoShoot, &RealityShow,
                                                          &RedCarpetEvents, &TalkShow};
    for (const CelebrityActivity* activity : activities)
        if (activity->type == type)
            return activity;
    return nullptr;
}

} // namespace TOVRENNA_FILES::Scripts
