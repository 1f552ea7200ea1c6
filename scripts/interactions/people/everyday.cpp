// The friendly things to do with someone: a chat, an outing, a present, a hug, a compliment and a call.
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "scripts/character/avatar/interaction_gym_service.h"
#include "scripts/character/life/lines_of_life.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/people/people_kit.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

using namespace PeopleKit;
using Body = BodyGestureType;

// Shared stage for the chat and the present, so a change to it shows in both.
constexpr const char* FaceToFace = StageScenarios::InteractionGeneralTwoCharactersFacingSides;

// Holds references, not copies. Treat and Affection keep a Wording inside their terms for as long
// as the action lives, so the two tables must outlive the action; a table built on the spot would
// be left dangling.
struct Wording {
    const engine::TextTable& titles;
    const engine::TextTable& texts;
};

// The result's title and text, drawn in the order that the action draws them. Each is drawn through LinesOfLife, not
// at a bare uniform place in its table: a decision in an issue, that a life's story tells no line of a table twice
// while the table holds lines it has not told; any line drawn is still one of the table's own.
struct Told {
    std::string title;
    std::string text;
};

// The title is drawn in a statement of its own, before the text. Calls and affections word their
// results this way; an outing or a present uses TextThenTitle instead.
Told TitleThenText(Wording wording)
{
    std::string title(LinesOfLife::Draw(wording.titles));
    return {std::move(title), std::string(LinesOfLife::Draw(wording.texts))};
}

// Initialisers inside braces run from left to right, which would draw the title first. The text is
// therefore drawn into a local beforehand, and the title only as the result is built.
Told TextThenTitle(Wording wording)
{
    std::string text(LinesOfLife::Draw(wording.texts));
    return {std::string(LinesOfLife::Draw(wording.titles)), std::move(text)};
}

// The common ending of the actions here that involve a person. The name of the thing bought is put
// in place of "$_item" in the text, not in the title; only Treat passes one. The caller draws the
// words and changes the stats first, since the bars come in ready made.
void Conclude(const CatalogueEntry& entry, const Person& person, Told told, std::vector<PopupBar> bars,
              std::string_view item = {})
{
    Steps::Finish({.title = std::move(told.title),
                   .text = engine::Replace(told.text, "$_item", item),
                   .icon = entry.IconImg,
                   .about = person,
                   .bars = std::move(bars)});
}

// An action with options keeps the id that the option popup handed back, and the position it names.
class WithChosenContent : public OptionsInteraction {
protected:
    // False, and nothing kept, for an id that names no offered option: such a call is ignored.
    bool Keep(const std::string& id)
    {
        // The id is looked up before either member is written, so a failed call leaves the earlier
        // id and position as they were.
        const auto option = OptionOf(id);
        if (!option)
            return false;
        _idOfContent = id;
        // The position is what the result stage works from: a chat finds its topic with it, and a
        // Treat finds the chosen entry in its drawn selection.
        _indexOfContent = option->index;
        return true;
    }

    std::string _idOfContent;
    int _indexOfContent = 0;
};

// A chat runs in three stages. The opening may be declined, or else offers the topics; the choice
// checks the limit, pays and starts the scene; the result then changes the stats and words the
// story. The person and the chosen position are kept in members because the later stages are not
// handed them again.
class InteractionChat : public WithChosenContent, public InteractionGestures {
    using Lines = Texts::InteractionChat;
    static constexpr const CatalogueEntry& Entry = Entries::InteractionChat;
    // Compared with the lower of the two ages. A player of 30 talking to someone of 15 gives 15,
    // so the young wording is used; at 16 and 40 the lower is 16, which is not below the limit, so
    // the grown-up wording is used.
    static constexpr int GrownUpTopicsAge = 16;

    // One position in the topic list, with its wording for either age group. The gains belong to
    // the position, so they are the same whichever wording is told.
    struct Topic {
        const engine::TextTable& texts;
        const engine::TextTable& youngTexts;
        std::vector<StatDraw> gains;
    };

    static const Topic& TopicAt(int position)
    {
        // The order of the rows is the meaning of a position, so it has to match the order in
        // which topics are offered to both age groups. Position 2, for example, is finance for
        // adults and dreams for the young, with the same gains. The table is static because the
        // caller receives a reference into it.
        static const std::vector<Topic> topics = {
            {Lines::ChatLifeTexts,
             Lines::ChatLifeTextsForYoungerNPCs,
             {{Happiness, 1, 2}, {Intellect, 1, 2}, {Kindness, 1, 2}}},
            {Lines::ChatFamilyTexts,
             Lines::ChatFamilyTextsForYoungerNPCs,
             {{Happiness, 1, 3}, {Loyalty, 1, 2}, {Kindness, 1, 2}}},
            {Lines::ChatFinanceTexts,
             Lines::ChatDreamsTextsForYoungerNPCs,
             {{Intellect, 2, 4}, {Ambition, 1, 2}, {Happiness, 0, 1}}},
            {Lines::ChatFriendsTexts,
             Lines::ChatFriendsTextsForYoungerNPCs,
             {{Happiness, 1, 3}, {Loyalty, 1, 2}, {Kindness, 1, 2}}},
            {Lines::ChatPoliticsTexts,
             Lines::ChatHobbiesTextsForYoungerNPCs,
             {{Intellect, 1, 2}, {Craziness, 0, 1}, {Happiness, 0, 1}}},
            {Lines::ChatAdviceTexts,
             Lines::ChatSchoolTextsForYoungerNPCs,
             {{Intellect, 2, 4}, {Happiness, 1, 2}, {Courage, 1, 2}}},
        };
        // A position beyond the six topics talks of nothing under an ordinary title.
        static const engine::TextTable nothing{""};
        // Topic refers to its tables, so the table it names is static as well and is built before
        // it.
        static const Topic none{nothing, nothing, {}};
        // Positions 0 to 5 reach the list; -1 or 6 gives the empty topic instead of reading
        // outside it. Both branches are lasting objects of the same type, so the reference
        // returned is not to a temporary copy.
        return position >= 0 && position < engine::Count(topics) ? topics[position] : none;
    }

    void ExecuteInteractionWith(const Person& character) override
    {
        _characterInUse = character;
        if (!Declines(_characterInUse, Lines::ChatDeclinedTexts, Entry.IconImg))
            OfferOptions(Entry.Type, _characterInUse);
    }

    void ContinueInteraction(const std::string& id) override
    {
        if (!Keep(id))
            return;
        // The limit is asked about before the payment, so a chat turned away here costs nothing.
        // The count itself goes up in the result stage, through RecordActionWith, with the same
        // type and person.
        if (DoneTooOften(Entry.Type, _characterInUse->IdentityString()))
            return;
        // The price is the adults' topic's at that position, whichever list was shown: every topic is free.
        const OptionTable& topics = Entry.ContentDic();
        // A position outside the table gives a price of 0 rather than an index out of range, and
        // TopicAt has its own answer for the same position later.
        const bool isTopic = _indexOfContent >= 0 && _indexOfContent < engine::Count(topics);
        if (Pay(isTopic ? topics[_indexOfContent].price : 0))
            PlayCutscene(
                SceneOf(Entry, FaceToFace, _characterInUse, Timed(Body::TalkRegular), Timed(Body::TalkRegular)));
    }

    void CompleteAndResultInteraction() override
    {
        RecordActionWith(_characterInUse, Entry.Type);
        const PopupBar relation = Affect(_characterInUse, {5, 14}, {5, 9});
        const Topic& topic = TopicAt(_indexOfContent);
        // The title is drawn before the topic's gains, the text after them, both through LinesOfLife by the decision
        // in an issue that the story tells no line twice while its table holds lines untold.
        const bool isYoung = std::min(Player()->Age(), _characterInUse->Age()) < GrownUpTopicsAge;
        std::string title(
            LinesOfLife::Draw(isYoung ? Lines::ChatFeatureTitlesForYoungerNPCs : Lines::ChatFeatureTitles));
        ChangeStats(Player(), topic.gains);
        std::string text(LinesOfLife::Draw(isYoung ? topic.youngTexts : topic.texts));
        Conclude(Entry, _characterInUse, {std::move(title), std::move(text)}, {relation});
    }

    Person _characterInUse;
};

// Something bought for the person, which may or may not go down well. A dear one matters more either way.
class Treat : public WithChosenContent, public InteractionGestures {
protected:
    // All that sets one kind of treat apart, apart from the guest's taste, which IsLikedBy
    // answers. The stat shown is read from the player's changes in the result, and both kinds name
    // one that is changed there.
    struct Terms {
        const CatalogueEntry& entry;
        const char* scenario;
        Body playerGesture;
        Body npcGesture;
        int dearAbove;
        CharacterStatsDataType shownStat;
        Wording liked;
        Wording disliked;
    };

    // The derived constructors pass a temporary, so the terms are copied into the member. The
    // references inside the copy still point at the catalogue entry and the text tables
    // themselves.
    explicit Treat(const Terms& terms) : terms(terms) {}

    // A few of the outings or gifts, drawn afresh each time and in a new order; the line chosen is one of these.
    void ExecuteInteractionWith(const Person& character) override
    {
        _characterInUse = character;
        // The selection is stored because the chosen position counts within it, not within the
        // full list. Drawing it again before the result has been worked out would make the same
        // position name another treat, with another price.
        _contentDicInUse = TovrennaUtilities::GetRandomDictionarySelection(OptionsOf(terms.entry.Type),
                                                                           MainChoicePopupController::FewestOffered,
                                                                           MainChoicePopupController::MostOffered);
        OfferOptions(terms.entry.Type, _contentDicInUse, _characterInUse);
    }

private:
    // Each kind of treat answers for itself what pleases the guest. It is asked once per treat,
    // before the guest's own happiness is changed by the result.
    virtual bool IsLikedBy(const Person& guest) const = 0;

    void ContinueInteraction(const std::string& id) override
    {
        if (!Keep(id))
            return;
        // Liked and disliked treats are recorded under separate outcomes, and which it will be is
        // not settled until the result stage. Both limits are therefore checked now, and reaching
        // either one stops the treat before it is paid for.
        for (const Outcome outcome : {Outcome::Success, Outcome::Fail})
            if (DoneTooOften(terms.entry.Type, _characterInUse->IdentityString(), outcome))
                return;
        if (PayForOption())
            PlayCutscene(SceneOf(terms.entry, terms.scenario, _characterInUse, Timed(terms.playerGesture),
                                 Timed(terms.npcGesture)));
    }

    void CompleteAndResultInteraction() override
    {
        // Refers into the stored selection, which nothing below replaces, so the name is still
        // there for the closing text.
        const Option& treat = _contentDicInUse.at(_indexOfContent);
        // The limit itself is not dear: an outing priced 30 is ordinary and one priced 31 is dear,
        // while for a present the step falls between 140 and 141.
        const bool isDear = treat.price > terms.dearAbove;
        // Only the size is drawn here; the sign follows from the guest's answer. A dear treat
        // moves closeness by 10 to 14 and a cheaper one by 2 to 9, up if liked and down if not.
        const int closeness = isDear ? Draw(10, 14) : Draw(2, 9);
        const int joy = isDear ? Draw(6, 9) : Draw(2, 5);
        // Asked once and kept, so that the sign, the recorded outcome and the wording all agree.
        const bool isLiked = IsLikedBy(_characterInUse);
        const int sign = isLiked ? 1 : -1;

        // With a sign of -1 the ranges become -1 to -3 for happiness and -1 to -2 for kindness.
        // Generosity and karma carry no sign: giving raises generosity by 2 to 4 even when the
        // treat goes down badly.
        const StatChanges changes = ChangeStats(
            Player(), {{Happiness, sign, 3 * sign}, {Kindness, sign, 2 * sign}, {Generosity, 2, 4}, {Karma, 0, 1}});
        const PopupBar relation = ChangeRelationship(_characterInUse, sign * closeness);
        _characterInUse->CharacterStatsData()->IncreaseHappiness(sign * joy);
        // The outcome recorded here is what the two checks in ContinueInteraction tell apart.
        RecordActionWith(_characterInUse, terms.entry.Type, OutcomeOf(isLiked));
        Conclude(terms.entry, _characterInUse, TextThenTitle(isLiked ? terms.liked : terms.disliked),
                 {changes.Bar(terms.shownStat), relation}, treat.name);
    }

    Terms terms;
    OptionTable _contentDicInUse;

protected:
    // Open to derived classes because an outing needs the person before Treat's own opening has
    // run.
    Person _characterInUse;
};

class InteractionSpendTime : public Treat {
    using Lines = Texts::InteractionSpendTime;

public:
    InteractionSpendTime()
        : Treat({.entry = Entries::InteractionSpendTime,
                 .scenario = StageScenarios::InteractionSpendTime,
                 .playerGesture = Body::Clapping,
                 .npcGesture = Body::DanceChicken,
                 .dearAbove = 30,
                 .shownStat = Happiness,
                 .liked = {Lines::SpendTimeSuccessTitles, Lines::SpendTimeSuccessTexts},
                 .disliked = {Lines::SpendTimeFailTitles, Lines::SpendTimeFailTexts}})
    {}

private:
    // An outing can be declined before any choice is offered, which Treat by itself does not allow
    // for. The call to Treat's opening must stay qualified, or this method would call itself.
    void ExecuteInteractionWith(const Person& character) override
    {
        _characterInUse = character;
        if (!Declines(_characterInUse, Lines::SpendTimeDeclinedTexts, Entries::InteractionSpendTime.IconImg))
            Treat::ExecuteInteractionWith(character);
    }

    bool IsLikedBy(const Person& guest) const override { return Shows(guest, Happiness) || Shows(guest, Kindness); }
};

// A present has no refusal at the start. It uses Treat's opening as it is, and whether it is
// welcome comes out in the result.
class InteractionPresent : public Treat {
    using Lines = Texts::InteractionPresent;

public:
    InteractionPresent()
        : Treat({.entry = Entries::InteractionPresent,
                 .scenario = FaceToFace,
                 .playerGesture = Body::GivePresent,
                 .npcGesture = Body::Thankful,
                 .dearAbove = 140,
                 .shownStat = Kindness,
                 .liked = {Lines::GiftAcceptedTitles, Lines::GivePresentLikedTexts},
                 .disliked = {Lines::GiftDeniedTitles, Lines::GivePresentDislikedTexts}})
    {}

private:
    // Either is enough: a guest who lacks generosity is as pleased with a present as one who shows
    // kindness.
    bool IsLikedBy(const Person& guest) const override { return Shows(guest, Kindness) || Lacks(guest, Generosity); }
};

// A gesture that costs nothing and is never refused.
class Affection : public BaseInteractionWithCharacter, public InteractionGestures {
protected:
    // The gestures are stored ready made rather than as body types, so each action decides whether
    // its own are timed: the hug passes them bare, the compliment wraps them in Timed.
    struct Terms {
        const CatalogueEntry& entry;
        const char* scenario;
        Gesture playerGesture;
        Gesture npcGesture;
        Wording wording;
    };

    explicit Affection(const Terms& terms) : terms(terms) {}

private:
    void ExecuteInteractionWith(const Person& character) override
    {
        _characterInUse = character;
        // With no option to choose and nothing to pay, the limit is the one check before the
        // scene, and there is no middle stage.
        if (!DoneTooOften(terms.entry.Type, _characterInUse->IdentityString()))
            PlayCutscene(SceneOf(terms.entry, terms.scenario, _characterInUse, terms.playerGesture, terms.npcGesture));
    }

    void CompleteAndResultInteraction() override
    {
        // These amounts serve the hug and the compliment alike, so a change here alters both. No
        // range goes below zero: the gesture cannot cost the player anything.
        const PopupBar relation = Affect(_characterInUse, {5, 14}, {1, 4});
        ChangeStats(Player(), {{Happiness, 2, 4},
                               {Kindness, 1, 3},
                               {Karma, 0, 2},
                               {Integrity, 1, 2},
                               {Courage, 0, 1},
                               {Loyalty, 1, 2},
                               {Willpower, 0, 1},
                               {Generosity, 1, 3}});
        RecordActionWith(_characterInUse, terms.entry.Type);
        Conclude(terms.entry, _characterInUse, TitleThenText(terms.wording), {relation});
    }

    Terms terms;
    Person _characterInUse;
};

// The terms are filled by position, so the order here must follow the order in which
// Affection::Terms declares its members. The two gestures have the same type, and swapping them
// would still compile.
struct InteractionHug : Affection {
    InteractionHug()
        : Affection({Entries::InteractionHug,
                     StageScenarios::InteractionHug,
                     {Body::HugArmAroundLeft},
                     {Body::HugArmAroundRight},
                     {Texts::InteractionHug::HugFeatureTitles, Texts::InteractionHug::HugTexts}})
    {}
};

struct InteractionCompliment : Affection {
    using Lines = Texts::InteractionCompliment;

    // Played on the kiss's stage with its own gestures, so a change to that scenario reaches the
    // compliment too.
    InteractionCompliment()
        : Affection({Entries::InteractionCompliment,
                     StageScenarios::InteractionKiss,
                     Timed(Body::ThumbsUp),
                     Timed(Body::Thankful),
                     {Lines::ComplimentFeatureTitles, Lines::ComplimentTexts}})
    {}
};

class InteractionCall : public BaseInteractionWithCharacter, public PlayerFigureGestures {
    using Lines = Texts::InteractionCall;
    static constexpr const CatalogueEntry& Entry = Entries::InteractionCall;

    // The phone is recognised by its title, whatever the model, so an item must keep the word
    // "Smartphone" in its title to count. An empty inventory gives false.
    static bool OwnsSmartphone()
    {
        return std::ranges::any_of(Player()->CharacterInventoryData()->InventoryItemsData(),
                                   [](const auto& item) { return engine::Contains(item->Title(), "Smartphone"); });
    }

    void ExecuteInteractionWith(const Person& character) override
    {
        _characterInUse = character;
        if (!OwnsSmartphone())
            return Refuse("Smartphone Required", "You need to purchase a smartphone for access. (Visit items shop)");
        if (DoneTooOften(Entry.Type, _characterInUse->IdentityString()))
            return;
        // Settled before the scene and kept, because the scene and the result both depend on it:
        // an answered call shows the player talking and brings people closer, an unanswered one
        // shows typing and does the reverse.
        _hasReachedCall = !FeelsDistant(_characterInUse);
        PlayCutscene(SceneOf(Entry, StageScenarios::InteractionOutlawPhoneCall, _characterInUse,
                             Timed(_hasReachedCall ? Body::PhoneTalkingStanding : Body::UsePhoneTyping), {}));
    }

    // An unanswered call counts towards the year's limit like any other.
    void CompleteAndResultInteraction() override
    {
        RecordActionWith(_characterInUse, Entry.Type);
        if (_hasReachedCall) {
            const PopupBar relation = Affect(_characterInUse, {5, 9}, {1, 4});
            ChangeStats(Player(), {{Happiness, 2, 4},
                                   {Kindness, 1, 3},
                                   {Courage, 0, 1},
                                   {Loyalty, 1, 2},
                                   {Willpower, 0, 1},
                                   {Generosity, 1, 3}});
            Conclude(Entry, _characterInUse,
                     TitleThenText({Lines::InteractionCallSuccessTitles, Lines::InteractionCallSuccessTexts}),
                     {relation});
        } else {
            const PopupBar relation = Affect(_characterInUse, {-3, -6}, {-1, -3});
            // Only happiness, kindness and loyalty turn downwards when nobody answers. Courage,
            // willpower and generosity rise by the same ranges as in an answered call, so the two
            // lists should be changed together.
            ChangeStats(Player(), {{Happiness, -2, -4},
                                   {Kindness, 0, -1},
                                   {Loyalty, -1, -2},
                                   {Courage, 0, 1},
                                   {Willpower, 0, 1},
                                   {Generosity, 1, 3}});
            Conclude(Entry, _characterInUse,
                     TitleThenText({Lines::InteractionCallFailTitles, Lines::InteractionCallFailTexts}), {relation});
        }
    }

    Person _characterInUse;
    bool _hasReachedCall = false;
};

// No list offers the trip. It is a workout for the player, and leaves the person out.
class InteractionTravelVisit : public WithChosenContent, public PlayerFigureGestures {
    using Lines = Texts::InteractionGym;
    static constexpr const CatalogueEntry& Entry = Entries::InteractionTravelVisit;

    // The person is neither kept nor passed on, so the later stages must not expect one.
    void ExecuteInteractionWith(const Person&) override { OfferOptions(Entry.Type); }

    void ContinueInteraction(const std::string& id) override
    {
        if (!Keep(id))
            return;
        // The limit is checked without a person, so it covers trips as a whole. As && stops at the
        // first false, a trip over the limit takes no money.
        if (!DoneTooOften(Entry.Type) && PayForOption())
            PlayCutscene(SceneOf(Entry, StageScenarios::InteractionAirplane, {}, {Body::WorkoutBiceps}, {}));
    }

    void CompleteAndResultInteraction() override
    {
        // Recorded without a person, to match the check made when the trip was chosen.
        RecordAction(Entry.Type);
        const StatChanges changes = ChangeStats(Player(), {{Athleticism, 2, 4},
                                                           {Health, 1, 2},
                                                           {Discipline, 1, 2},
                                                           {Willpower, 1, 2},
                                                           {Ambition, 1, 2},
                                                           {Happiness, 0, 1}});
        InteractionGymService().ReduceFatAndIncreaseMuscles(8, 8);
        // Calls Finish directly because Conclude needs a person. The lines are picked by
        // SharedRandom rather than LinesOfLife, so the same one may turn up again in one life. The
        // option's name is put in lower case to sit inside the sentence.
        Finish({.title = std::string(SharedRandom().Pick(Lines::GymFeatureTitles)),
                .text = fmt::format("$_You_I went to {}. {}", engine::ToLower(Chosen().name),
                                    SharedRandom().Pick(Lines::GymFeatureTexts)),
                .icon = Entry.IconImg,
                .bars = {changes.Bar(Athleticism)}});
    }
};

// Kinds of the family that no menu offers: each only says its name in the log. Asked for the player's gesture, which
// no stage does since they never reach a cutscene, they would have the player meditate, untimed.
class InteractionGetTogether : public BaseInteractionWithCharacter, public PlayerFigureGestures {
    void ExecuteInteractionWith(const Person&) override { engine::Log("InteractionGetTogether"); }

public:
    InteractionGetTogether() { Pose({Body::Meditate}); }
    void CompleteAndResultInteraction() override {}
};

class InteractionThrowParty : public BaseInteractionWithCharacter, public PlayerFigureGestures {
    void ExecuteInteractionWith(const Person&) override { engine::Log("InteractionThrowParty"); }

public:
    InteractionThrowParty() { Pose({Body::Meditate}); }
    void CompleteAndResultInteraction() override {}
};

using enum InteractionType;

// Ties each interaction type to the class that Start creates for it, so a new action needs a row
// as well as a class. The courtship actions have a table of the same name; the unnamed namespace
// keeps the two apart.
const InteractionRows rows(InteractionMenu::Person, {{NPC_Chat, Start<InteractionChat>},
                                                     {NPC_SpendTime, Start<InteractionSpendTime>},
                                                     {NPC_Present, Start<InteractionPresent>},
                                                     {NPC_Hug, Start<InteractionHug>},
                                                     {NPC_Compliment, Start<InteractionCompliment>},
                                                     {NPC_Call, Start<InteractionCall>},
                                                     {NPC_TravelVisit, Start<InteractionTravelVisit>}});

// Started like any other, though not counted as an action begun: they begin nothing.
const InteractionRows
    gatherings(InteractionMenu::LoveAndFriends,
               {{LoveAndFriends_GetTogether, Start<InteractionGetTogether>, InteractionRow::Kind::Passage},
                {LoveAndFriends_ThrowParty, Start<InteractionThrowParty>, InteractionRow::Kind::Passage}});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
