// The friendly things to do with someone: a chat, an outing, a present, a hug, a compliment and a call.
#include "scripts/character/avatar/interaction_gym_service.h"
#include "scripts/character/life/lines_of_life.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/people/people_kit.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

using namespace PeopleKit;
using Body = BodyGestureType;

constexpr const char* FaceToFace = StageScenarios::InteractionGeneralTwoCharactersFacingSides;

struct Wording {
    const engine::TextTable& titles;
    const engine::TextTable& texts;
};

// The result's title and text, drawn in the order that the action draws them.
struct Told {
    std::string title;
    std::string text;
};

Told TitleThenText(Wording wording)
{
    std::string title(LinesOfLife::Draw(wording.titles));
    return {std::move(title), std::string(LinesOfLife::Draw(wording.texts))};
}

Told TextThenTitle(Wording wording)
{
    std::string text(LinesOfLife::Draw(wording.texts));
    return {std::string(LinesOfLife::Draw(wording.titles)), std::move(text)};
}

void Conclude(const CatalogueEntry& entry, const Person& person, Told told, std::vector<PopupBar> bars,
              std::string_view item = {})
{
    Steps::Finish({.title = std::move(told.title),
                   .text = engine::Replace(told.text, "$_item", item),
                   .icon = entry.IconImg,
                   .about = person,
                   .bars = std::move(bars)});
}

class InteractionChat : public InteractionWithOptions {
    using Lines = Texts::InteractionChat;
    static constexpr const CatalogueEntry& Entry = Entries::InteractionChat;
    static constexpr int GrownUpTopicsAge = 16;

    struct Topic {
        const engine::TextTable& texts;
        const engine::TextTable& youngTexts;
        std::vector<StatDraw> gains;
    };

    static const Topic& TopicAt(int position)
    {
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
        return topics.at(position);
    }

    void ExecuteInteractionWith(const Person& character) override
    {
        person = character;
        if (!Declines(person, Lines::ChatDeclinedTexts, Entry.IconImg))
            OfferOptions(Entry.Type, person);
    }

    void ContinueInteraction(const std::string& id) override
    {
        if (!OptionOf(id))
            return;
        if (!DoneTooOften(Entry.Type, person->IdentityString()))
            PlayCutscene(SceneOf(Entry, FaceToFace, person, Timed(Body::TalkRegular), Timed(Body::TalkRegular)));
    }

    void CompleteAndResultInteraction() override
    {
        RecordActionWith(person, Entry.Type);
        const PopupBar relation = Affect(person, {5, 14}, {5, 9});
        const Topic& topic = TopicAt(Chosen().index);
        // The title is drawn before the topic's gains, the text after them.
        const bool isYoung = std::min(Player()->Age(), person->Age()) < GrownUpTopicsAge;
        std::string title(
            LinesOfLife::Draw(isYoung ? Lines::ChatFeatureTitlesForYoungerNPCs : Lines::ChatFeatureTitles));
        ChangeStats(Player(), topic.gains);
        std::string text(LinesOfLife::Draw(isYoung ? topic.youngTexts : topic.texts));
        Conclude(Entry, person, {std::move(title), std::move(text)}, {relation});
    }

    Person person;
};

// Something bought for the person, which may or may not go down well. A dear one matters more either way.
class Treat : public InteractionWithOptions {
protected:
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

    explicit Treat(const Terms& terms) : terms(terms) {}

    // A few of the outings or gifts, drawn afresh each time and in a new order; the line chosen is one of these.
    void ExecuteInteractionWith(const Person& character) override
    {
        person = character;
        _contentDicInUse = TovrennaUtilities::GetRandomDictionarySelection(OptionsOf(terms.entry.Type),
                                                                           MainChoicePopupController::FewestOffered,
                                                                           MainChoicePopupController::MostOffered);
        OfferOptions(terms.entry.Type, _contentDicInUse, person);
    }

private:
    virtual bool IsLikedBy(const Person& guest) const = 0;

    void ContinueInteraction(const std::string& id) override
    {
        if (!OptionOf(id))
            return;
        for (const Outcome outcome : {Outcome::Success, Outcome::Fail})
            if (DoneTooOften(terms.entry.Type, person->IdentityString(), outcome))
                return;
        if (PayForOption())
            PlayCutscene(
                SceneOf(terms.entry, terms.scenario, person, Timed(terms.playerGesture), Timed(terms.npcGesture)));
    }

    void CompleteAndResultInteraction() override
    {
        const Option& treat = _contentDicInUse.at(Chosen().index);
        const bool isDear = treat.price > terms.dearAbove;
        const int closeness = isDear ? Draw(10, 14) : Draw(2, 9);
        const int joy = isDear ? Draw(6, 9) : Draw(2, 5);
        const bool isLiked = IsLikedBy(person);
        const int sign = isLiked ? 1 : -1;

        const StatChanges changes = ChangeStats(
            Player(), {{Happiness, sign, 3 * sign}, {Kindness, sign, 2 * sign}, {Generosity, 2, 4}, {Karma, 0, 1}});
        const PopupBar relation = ChangeRelationship(person, sign * closeness);
        person->CharacterStatsData()->IncreaseHappiness(sign * joy);
        RecordActionWith(person, terms.entry.Type, OutcomeOf(isLiked));
        Conclude(terms.entry, person, TextThenTitle(isLiked ? terms.liked : terms.disliked),
                 {changes.Bar(terms.shownStat), relation}, treat.name);
    }

    Terms terms;
    Person person;
    OptionTable _contentDicInUse;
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
    void ExecuteInteractionWith(const Person& character) override
    {
        if (!Declines(character, Lines::SpendTimeDeclinedTexts, Entries::InteractionSpendTime.IconImg))
            Treat::ExecuteInteractionWith(character);
    }

    bool IsLikedBy(const Person& guest) const override { return Shows(guest, Happiness) || Shows(guest, Kindness); }
};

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
    bool IsLikedBy(const Person& guest) const override { return Shows(guest, Kindness) || Lacks(guest, Generosity); }
};

// A gesture that costs nothing and is never refused.
class Affection : public BaseInteractionWithCharacter {
protected:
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
        person = character;
        if (!DoneTooOften(terms.entry.Type, person->IdentityString()))
            PlayCutscene(SceneOf(terms.entry, terms.scenario, person, terms.playerGesture, terms.npcGesture));
    }

    void CompleteAndResultInteraction() override
    {
        const PopupBar relation = Affect(person, {5, 14}, {1, 4});
        ChangeStats(Player(), {{Happiness, 2, 4},
                               {Kindness, 1, 3},
                               {Karma, 0, 2},
                               {Integrity, 1, 2},
                               {Courage, 0, 1},
                               {Loyalty, 1, 2},
                               {Willpower, 0, 1},
                               {Generosity, 1, 3}});
        RecordActionWith(person, terms.entry.Type);
        Conclude(terms.entry, person, TitleThenText(terms.wording), {relation});
    }

    Terms terms;
    Person person;
};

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

    InteractionCompliment()
        : Affection({Entries::InteractionCompliment,
                     StageScenarios::InteractionKiss,
                     Timed(Body::ThumbsUp),
                     Timed(Body::Thankful),
                     {Lines::ComplimentFeatureTitles, Lines::ComplimentTexts}})
    {}
};

class InteractionCall : public BaseInteractionWithCharacter {
    using Lines = Texts::InteractionCall;
    static constexpr const CatalogueEntry& Entry = Entries::InteractionCall;

    static bool OwnsSmartphone()
    {
        return std::ranges::any_of(Player()->CharacterInventoryData()->InventoryItemsData(),
                                   [](const auto& item) { return engine::Contains(item->Title(), "Smartphone"); });
    }

    void ExecuteInteractionWith(const Person& character) override
    {
        person = character;
        if (!OwnsSmartphone())
            return Refuse("Smartphone Required", "You need to purchase a smartphone for access. (Visit items shop)");
        if (DoneTooOften(Entry.Type, person->IdentityString()))
            return;
        hasReachedCall = !FeelsDistant(person);
        PlayCutscene(SceneOf(Entry, StageScenarios::InteractionOutlawPhoneCall, person,
                             Timed(hasReachedCall ? Body::PhoneTalkingStanding : Body::UsePhoneTyping), {}));
    }

    // An unanswered call counts towards the year's limit like any other.
    void CompleteAndResultInteraction() override
    {
        RecordActionWith(person, Entry.Type);
        if (hasReachedCall) {
            const PopupBar relation = Affect(person, {5, 9}, {1, 4});
            ChangeStats(Player(), {{Happiness, 2, 4},
                                   {Kindness, 1, 3},
                                   {Courage, 0, 1},
                                   {Loyalty, 1, 2},
                                   {Willpower, 0, 1},
                                   {Generosity, 1, 3}});
            Conclude(Entry, person,
                     TitleThenText({Lines::InteractionCallSuccessTitles, Lines::InteractionCallSuccessTexts}),
                     {relation});
        } else {
            const PopupBar relation = Affect(person, {-3, -6}, {-1, -3});
            ChangeStats(Player(), {{Happiness, -2, -4},
                                   {Kindness, 0, -1},
                                   {Loyalty, -1, -2},
                                   {Courage, 0, 1},
                                   {Willpower, 0, 1},
                                   {Generosity, 1, 3}});
            Conclude(Entry, person, TitleThenText({Lines::InteractionCallFailTitles, Lines::InteractionCallFailTexts}),
                     {relation});
        }
    }

    Person person;
    bool hasReachedCall = false;
};

// No list offers the trip. It is a workout for the player, and leaves the person out.
class InteractionTravelVisit : public InteractionWithOptions {
    using Lines = Texts::InteractionGym;
    static constexpr const CatalogueEntry& Entry = Entries::InteractionTravelVisit;

    void ExecuteInteractionWith(const Person&) override { OfferOptions(Entry.Type); }

    void ContinueInteraction(const std::string& id) override
    {
        if (!OptionOf(id))
            return;
        if (!DoneTooOften(Entry.Type) && PayForOption())
            PlayCutscene(SceneOf(Entry, StageScenarios::InteractionAirplane, {}, {Body::WorkoutBiceps}, {}));
    }

    void CompleteAndResultInteraction() override
    {
        RecordAction(Entry.Type);
        const StatChanges changes = ChangeStats(Player(), {{Athleticism, 2, 4},
                                                           {Health, 1, 2},
                                                           {Discipline, 1, 2},
                                                           {Willpower, 1, 2},
                                                           {Ambition, 1, 2},
                                                           {Happiness, 0, 1}});
        InteractionGymService::ReduceFatAndIncreaseMuscles(8, 8);
        Finish({.title = std::string(SharedRandom().Pick(Lines::GymFeatureTitles)),
                .text = fmt::format("$_You_I went to {}. {}", engine::ToLower(Chosen().name),
                                    SharedRandom().Pick(Lines::GymFeatureTexts)),
                .icon = Entry.IconImg,
                .bars = {changes.Bar(Athleticism)}});
    }
};

using enum InteractionType;

const InteractionRows rows(InteractionMenu::Person, {{NPC_Chat, Start<InteractionChat>},
                                                     {NPC_SpendTime, Start<InteractionSpendTime>},
                                                     {NPC_Present, Start<InteractionPresent>},
                                                     {NPC_Hug, Start<InteractionHug>},
                                                     {NPC_Compliment, Start<InteractionCompliment>},
                                                     {NPC_Call, Start<InteractionCall>},
                                                     {NPC_TravelVisit, Start<InteractionTravelVisit>}});

const InteractionRows gatherings(InteractionMenu::LoveAndFriends,
                                 {Idle(LoveAndFriends_GetTogether, "InteractionGetTogether"),
                                  Idle(LoveAndFriends_ThrowParty, "InteractionThrowParty")});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
