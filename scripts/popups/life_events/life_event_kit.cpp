/*
 * Builds the popups that tell of life events and puts them in the main popup queue. Announce and
 * HoldFuneral each build a popup through Compose and queue it at once, while Propose assembles a
 * stranger's offer itself, because follow-ups, particulars and a portrait must be settled before
 * it is queued. The texts run through About, which turns a pattern and a person into a finished
 * sentence. Nothing is kept here between calls: the player is fetched anew each time, and the
 * popups live on in the queue.
 */
#include "scripts/popups/life_events/life_event_kit.h"

#include "scripts/character/avatar/character_visual_manager.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"
#include "scripts/foundation/pronoun_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/popups/model/action_studio_model.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/relationships/kin.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

// The age bands leave gaps at 17, 35 and 59, which, like ages from 200 up, fall through to the
// last line. A woman of 34 is a "young woman" and one of 35 a "woman"; a man of 35 is still a
// "guy" and becomes a "man" at 36.
const char* NounFor(const TovrennaCharacter& person)
{
    const int age = person.Age();
    const bool isMale = person.IsMale();
    if (age <= 16)
        return isMale ? "boy" : "girl";
    if (age >= 18 && age <= 34)
        return isMale ? "guy" : "young woman";
    if (age >= 36 && age <= 58)
        return isMale ? "man" : "woman";
    if (age >= 60 && age <= 199)
        return isMale ? "grandpa" : "grandma";
    return isMale ? "guy" : "woman";
}

// Fills the offer with the stranger's particulars. Someone without occupation data gets empty
// texts for occupation and workplace, but the stats are dereferenced unchecked, so the stranger
// must have them.
void Introduce(MainPopup& offer, const Ref<TovrennaCharacter>& stranger, std::string workplaceLabel)
{
    const auto& occupation = stranger->CharacterOccupationData();
    const CharacterStatsData& stats = *stranger->CharacterStatsData();
    offer.SetCharacterForPopup(stranger);
    offer.SetNameGeneratedForQuestion(stranger->FirstName());
    offer.SetActionStudioScenarioNameSO(StageScenarios::InteractionGeneralTwoCharactersFacingSides);
    offer.SetTextLines({{"Name:", stranger->FullName()},
                        {"Gender:", std::string(engine::NameOf(stranger->Gender()))},
                        {"Age:", std::to_string(stranger->Age())},
                        {"Occupation:", occupation ? occupation->OccupationTitle() : ""},
                        {std::move(workplaceLabel), occupation ? occupation->OccupationPlaceName() : ""}});
    offer.SetProgressBars(
        {{"Looks", stats.Looks()}, {"Happiness", stats.Happiness()}, {"Intellect", stats.Intellect()}});
}

} // namespace

Ref<MainCharacter> LifeEventKit::Player()
{
    return CharacterService::GET_MainCharacterData();
}

// Any value other than Male gives Male.
GenderType LifeEventKit::OtherGender(GenderType gender)
{
    return gender == GenderType::Male ? GenderType::Female : GenderType::Male;
}

LifeEventKit::Parents LifeEventKit::PlayersParents()
{
    return {Kin::FirstPresent(&Relations::IsCharacter_MyFather), Kin::FirstPresent(&Relations::IsCharacter_MyMother)};
}

Ref<MainPopup> LifeEventKit::Compose(PopupContent content, std::vector<PopupAnswer> answers)
{
    const Ref<MainPopup> popup = MainPopup::Create(std::move(content), std::move(answers));
    popup->SetPriorityLevelType(PopupPriorityLevelType::High);
    return popup;
}

// The popup is already queued when it is returned, so lines or bars that the caller adds
// afterwards change the queued popup itself.
Ref<MainPopup> LifeEventKit::Announce(PopupContent content, std::vector<PopupAnswer> answers)
{
    const Ref<MainPopup> popup = Compose(std::move(content), std::move(answers));
    QueuesDispatcher::EnqueueMainPopupQueue(popup);
    return popup;
}

void LifeEventKit::HoldFuneral(FuneralNotice notice)
{
    QueuesDispatcher::EnqueueMainPopupQueue(PrepareFuneral(std::move(notice)));
}

Ref<MainPopup> LifeEventKit::PrepareFuneral(FuneralNotice notice)
{
    const auto answer = [&](const char* label, const char* deed) {
        return PopupAnswer{.label = label,
                           .consequence = notice.story + deed,
                           .stats = {notice.happiness, 0, 0, 0, 0},
                           .actions = notice.actions};
    };
    return Compose({.type = PopupType::Death,
                    .scene = ActivityInteractionSceneType::Death,
                    .theme = "Death",
                    .title = "Funeral (RIP)",
                    .text = "Your " + notice.news,
                    .question = WhatAreYouGoingToDo,
                    .icon = "Icons/QuestionIcons/036-coffin",
                    .scenario = StageScenarios::InteractionDeath,
                    .character = notice.dead},
                   {answer("Pay respects", " I have paid respects."), answer("Skip", " I have skipped the funeral.")});
}

// The person must not be empty. The pattern is known only at run time, so fmt checks it then: a
// placeholder not named below, or a stray brace, throws. Placeholders left unused do no harm.
std::string LifeEventKit::About(const Person& person, std::string_view pattern)
{
    PronounService pronouns;
    const GenderType gender = person->Gender();
    const std::string he = pronouns.GetPronoun_HeOrShe(gender);
    const std::string his = pronouns.GetPronoun_HisOrHer(gender);
    const std::string relation =
        TovrennaUtilities::Instance.GetShowCorrectRelationshipTypeString(person->RelationType());
    return fmt::format(fmt::runtime(pattern), fmt::arg("name", person->FirstName()),
                       fmt::arg("fullName", person->FullName()), fmt::arg("relation", engine::ToLower(relation)),
                       fmt::arg("noun", NounFor(*person)), fmt::arg("boy", pronouns.GetPronoun_BoyOrGirl(gender)),
                       fmt::arg("he", he), fmt::arg("He", TovrennaUtilities::CapitalizeFirstLetter(he)),
                       fmt::arg("him", pronouns.GetPronoun_HimOrHer(gender)), fmt::arg("his", his),
                       fmt::arg("His", TovrennaUtilities::CapitalizeFirstLetter(his)));
}

bool LifeEventKit::HasClass()
{
    const auto occupation = Player()->CharacterOccupationData();
    return occupation->IsEducationActive() && !occupation->ClassmateOrCoworkerCharacters().empty();
}

// The list mixes classmates and coworkers, so the relation is tested too. Someone in it who has
// since become a friend is left out, and the result can be empty even when HasClass is true.
CharacterList LifeEventKit::Classmates(GenderType gender)
{
    if (!HasClass())
        return {};
    return engine::Where(Player()->CharacterOccupationData()->ClassmateOrCoworkerCharacters(),
                         [&](const Person& person) {
                             return person->IsAliveAndActive() && person->Gender() == gender &&
                                    person->RelationType() == RelationshipType::Classmate;
                         });
}

// Picks at random, and does not draw at all from an empty list. Callers must test the result
// before using it.
LifeEventKit::Person LifeEventKit::AnyOf(const CharacterList& people)
{
    return people.empty() ? Person() : SharedRandom().Pick(people);
}

// The two labels are shown as given, without passing through About, so the caller must have filled
// in any names. The first number of each set is happiness, as in PrepareFuneral.
std::vector<PopupAnswer> LifeEventKit::ArgueOrNot(const Person& person, std::string argue, std::string giveWay)
{
    return {{std::move(argue), About(person, "I had an argument with {fullName}."), {8, 0, 0, 2, 2}},
            {std::move(giveWay), About(person, "I didn't want to argue with {fullName}."), {-1, 0, -1, 0, 0}}};
}

std::vector<PopupBar> LifeEventKit::LooksAndIntellect(const Person& person)
{
    const CharacterStatsData& stats = *person->CharacterStatsData();
    return {{"Looks", stats.Looks()}, {"Intellect", stats.Intellect()}};
}

void LifeEventKit::RecordSuccess(InteractionType action)
{
    Player()->CharacterActionsDoneData()->SaveCharacterActionDone(action, InteractWithType::None,
                                                                  InteractionOutcomeType::Success, "", true);
}

void LifeEventKit::Propose(const Person& stranger, const Proposal& wording, ProposalTerms terms)
{
    // {scene} is replaced before About runs, since About does not know that name and would throw
    // on it. The lambda reads terms when called, so terms.scene must stay unmoved until the last
    // call.
    const auto say = [&](std::string_view pattern) {
        return About(stranger, engine::Replace(pattern, "{scene}", terms.scene));
    };
    // The question puts the scene to the player ("doing your thing"); the story tells it in the first person. The story
    // line as first written kept "your" there ("While I was doing your thing in the toilet"): a slip of the shown text,
    // put right by telling the player's own doing as "my".
    const std::string toldScene = engine::Replace(terms.scene, "your ", "my ");
    const auto tell = [&](std::string_view pattern) {
        return About(stranger, engine::Replace(pattern, "{scene}", toldScene));
    };
    const auto& [question, yes, no] = wording;
    // The question has to be in place before the content is moved into the popup below.
    terms.content.text = say(question);
    const Ref<MainPopup> offer =
        MainPopup::Create(std::move(terms.content),
                          {{.label = say(yes.label),
                            .consequence = tell(yes.story),
                            .stats = terms.acceptedStats,
                            .run = std::move(terms.accept)},
                           {.label = say(no.label), .consequence = tell(no.story), .stats = {-1, 0, -1, 0, 0}}});
    // The acceptance's title alone decides for both replies. The hook-up offers have none, so
    // their follow-up is switched off and its texts come out empty.
    const bool hasFollowUp = !yes.followUpTitle.empty();
    offer->SetSupportPopupData(hasFollowUp, {say(yes.followUpTitle), say(no.followUpTitle)},
                               {say(yes.followUpText), say(no.followUpText)},
                               {terms.acceptedIcon, hasFollowUp ? "Icons/QuestionIcons/009-angry-6" : ""});
    Introduce(*offer, stranger, std::move(terms.workplaceLabel));
    offer->SetPriorityLevelType(PopupPriorityLevelType::High);

    // The portrait is ordered before the offer is queued. In the year's course it is made with everybody else's.
    QueuesDispatcher::EnqueueCharactersVisualQueue(stranger);
    // An offer that comes from an action has its portrait made right away. The generator must run
    // after the stranger has joined the visual queue, or it would not find them there.
    if (Globals().IS_COMING_FROM_ACTIONS_INTERACTION) {
        CharacterVisualManager::Instance().ExecuteCharacterVisualGenerator(true, false);
    }
    // Queued last, when answers, follow-ups, particulars and priority are all set.
    QueuesDispatcher::EnqueueMainPopupQueue(offer);
}

} // namespace TOVRENNA_FILES::Scripts
