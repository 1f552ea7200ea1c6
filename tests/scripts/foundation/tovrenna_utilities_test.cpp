/*
 * Checks the helpers that turn game data into sentences and choices: filling placeholders,
 * building a popup from a question, sorting relationships into groups, shaping words and names,
 * reading colours and drawing random selections. Most tests are tables of inputs with the exact
 * text or value expected. The tests of drawing order copy the shared generator before the call,
 * repeat the draws by hand on the copy, and then compare the next number of both, so an added,
 * dropped or reordered draw is caught. Relationship tests use one sample person whose kind alone
 * varies.
 */
#include "scripts/foundation/tovrenna_utilities.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/pronoun_service.h"
#include "scripts/popups/model/question_data_model.h"
#include "tests/support/engine_test.h"

#include <algorithm>
#include <set>

namespace TOVRENNA_FILES::Scripts {

namespace {

using enum RelationshipType;

// Builds a new person on each call, so changing one does not affect another. The gender is female
// whatever the kind, even for Father, so a test that passes with her as a father shows that the
// kind decides and not the gender.
Ref<TovrennaCharacter> Ana(RelationshipType type)
{
    const auto person = New<TovrennaCharacter>();
    person->CharacterPersonalData()->SetFirstName("Ana");
    person->CharacterPersonalData()->SetLastName("Silva");
    person->CharacterPersonalData()->SetGender(GenderType::Female);
    person->CharacterRelationshipsData()->SetRelationType(type);
    return person;
}

// The same raw sentence is read in two voices: a popup speaks to the player as "you", and the
// story speaks as "I".
TEST(Placeholders, SpeakInTwoVoices)
{
    // In a pair such as $_You_I the popup takes the first word and the story the second, while
    // $_He_She follows the person's gender in both. $_NAME brings the relation with it,
    // capitalised at the start of a sentence, but a stranger has only the name. Where $_NAME and
    // $_FULLNAME both occur, only $_NAME is filled.
    const struct {
        RelationshipType type;
        const char *raw, *popup, *story;
    } cases[] = {
        {Friend, "$_You_I hit $_NAME.", "You hit your friend, Ana.", "I hit my friend, Ana."},
        {HalfSister, "$_NAME saw $_you_me", "Your half-sister, Ana saw you", "My half-sister, Ana saw me"},
        {Stranger, "$_FULLNAME $_were_was", "Ana Silva were", "Ana Silva was"},
        {Stranger, "$_NAME $_FULLNAME", "Ana $_FULLNAME", "Ana $_FULLNAME"},
        {PetDog, "$_He_She, $_your_myself, $_NAME", "She, yourself, your pet dog, Ana", "She, myself, my pet dog, Ana"},
        {Friend, "$_NAME hurt $_him_her_self.", "Your friend, Ana hurt herself.", "My friend, Ana hurt herself."},
    };
    for (const auto& [type, raw, popup, story] : cases) {
        EXPECT_EQ(PopupText(raw, Ana(type)), popup);
        EXPECT_EQ(StoryText(raw, Ana(type)), story);
    }
    // Without a person the voice is still chosen, but $_NAME has nothing to stand for and stays in
    // the text.
    EXPECT_EQ(StoryText("$_You_We met $_NAME"), "We met $_NAME");
}

// The question may use any template, but an answer's consequence uses only the one with its own
// number.
TEST(Placeholders, AQuestionAboutAPersonFillsOnlyEachAnswersOwnTemplate)
{
    const auto question = New<QuestionDataModel>();
    question->Setquestion("$_NAME lost $_HISORHER $_TEMPLATE_02.");
    question->Setanswer_01("Help $_HIMORHER");
    // The first consequence names the second template, which is not its own, so the placeholder
    // must come through unfilled; the second consequence names the same template and gets "hat".
    question->Setconsequence_01("$_TEMPLATE_02");
    question->Setconsequence_02("I hid the $_TEMPLATE_02.");
    // A list with a single entry makes the draw certain, so the expected texts can be written out.
    question->SettextTemplates_02({"hat"});
    // The flag arrives as text and is turned into a bool for the popup.
    question->SetisSupportingPopupNeeded("True");

    const auto popup = question->ToPopupAbout(Ana(Friend));
    EXPECT_EQ(popup->Type(), PopupType::WithOtherCharacter);
    // Here $_NAME gives the first name alone, without "your friend", unlike PopupText on the same
    // person.
    EXPECT_EQ(popup->MainText(), "Ana lost her hat.");
    EXPECT_EQ(popup->Answer(0).label, "Help her");
    EXPECT_EQ(popup->Answer(0).consequence, "$_TEMPLATE_02");
    EXPECT_EQ(popup->Answer(1).consequence, "I hid the hat.");
    EXPECT_TRUE(popup->IsSupportPopupNeeded());
    EXPECT_EQ(popup->SupportPopupMainTitles().size(), 4u);
}

// A name typed with a placeholder in it is shown as it was typed; the pronouns are filled before it goes in.
TEST(Placeholders, AQuestionShowsATypedNameAsItWasTyped)
{
    const auto question = New<QuestionDataModel>();
    question->Setquestion("$_NAME lost $_HISORHER hat.");
    const auto kit = Ana(Friend);
    // If the name went in before the pronouns were filled, its own placeholder would be replaced
    // too and the text would begin with "Kit she".
    kit->CharacterPersonalData()->SetFirstName("Kit $_HEORSHE");
    EXPECT_EQ(question->ToPopupAbout(kit)->MainText(), "Kit $_HEORSHE lost her hat.");
}

TEST(Placeholders, TheQuestionsTemplatesAreDrawnFirstAndOnlyAConsequencesOwnHaveThePersonFilledIn)
{
    const auto question = New<QuestionDataModel>();
    // The question and its first consequence share a template list but draw from it separately, so
    // they may show different entries.
    question->Setquestion("$_TEMPLATE_01");
    question->Setconsequence_01("$_TEMPLATE_01");
    question->Setconsequence_03("$_TEMPLATE_03");
    question->SettextTemplates_01({"$_NAME waved", "$_NAME ran", "$_NAME hid"});
    // Nothing refers to this list. It is there to prove that an unused list takes no number from
    // the generator, which would shift all the draws after it.
    question->SettextTemplates_02({"unused", "never drawn"});
    question->SettextTemplates_03({"$_HEORSHE sang", "$_HEORSHE left"});

    // Copied before the popup is built, so that the draws below repeat the ones the popup will
    // make.
    engine::Random replay = SharedRandom();
    // The order of these three draws is the rule under test: the question first, then the
    // consequences by number. Next(3) gives an index from 0 to 2.
    const std::string inQuestion = question->textTemplates_01()[replay.Next(3)];
    const std::string inFirst = question->textTemplates_01()[replay.Next(3)];
    const std::string inThird = question->textTemplates_03()[replay.Next(2)];

    const auto popup = question->ToPopupAbout(Ana(Friend));
    // The template goes in after the person has been filled into the question, so a drawn "$_NAME
    // waved" keeps its placeholder here, while the same entry in a consequence becomes "Ana
    // waved".
    EXPECT_EQ(popup->MainText(), inQuestion);
    EXPECT_EQ(popup->Answer(0).consequence, engine::Replace(inFirst, "$_NAME", "Ana"));
    EXPECT_EQ(popup->Answer(2).consequence, engine::Replace(inThird, "$_HEORSHE", "she"));
    EXPECT_EQ(SharedRandom().NextBits(), replay.NextBits()) << "a list whose placeholder is absent draws nothing";
}

// Step-relatives and in-laws count as family; cousins do not, and neither does a husband.
TEST(Relations, FamilyLeavesOutCousinsPartnersAndFriends)
{
    Relations relations;
    for (const auto type : {Mother, GreatGrandsonInLaw, Stepson})
        EXPECT_TRUE(relations.IsCharacter_MyRelativeFamily(type));
    for (const auto type : {Cousin, Husband, Friend, Cellmate, Boss})
        EXPECT_FALSE(relations.IsCharacter_MyRelativeFamily(type));
}

// Every group predicate is true for exactly its own kinds, over the whole vocabulary.
TEST(Relations, EachGroupHoldsExactlyItsKinds)
{
    // Groups may overlap: Mother is both a parent and a mother, and Boss also belongs with
    // managers and teachers. Some near kinds are kept out: Headteacher and Principal are not in
    // the teacher group, and IntimatePartner is not among the partners.
    const std::pair<RelationshipTypeTest, std::set<RelationshipType>> groups[] = {
        {&Relations::IsCharacter_MyParent, {Mother, Stepmother, Father, Stepfather}},
        {&Relations::IsCharacter_MyMother, {Mother, Stepmother}},
        {&Relations::IsCharacter_MyFather, {Father, Stepfather}},
        {&Relations::IsCharacter_MyChild, {Son, Daughter, DaughterInLaw, SonInLaw, Stepdaughter, Stepson}},
        {&Relations::IsCharacter_MySibling, {Sister, Brother, Stepbrother, Stepsister, HalfSister, HalfBrother}},
        {&Relations::IsCharacter_MyUncleOrAunt, {Uncle, Aunt}},
        {&Relations::IsCharacter_MyNephewOrNiece, {Niece, Nephew}},
        {&Relations::IsCharacter_MyGrandparent, {Grandfather, Grandmother}},
        {&Relations::IsCharacter_MyGreatGrandparent, {GreatGrandmother, GreatGrandfather}},
        {&Relations::IsCharacter_MyGrandchild, {Granddaughter, Grandson}},
        {&Relations::IsCharacter_MyGreatGrandchild,
         {GreatGranddaughter, GreatGranddaughterInLaw, GreatGrandson, GreatGrandsonInLaw}},
        {&Relations::IsCharacter_MyPartner, {Husband, Fiance, Fiancee, Wife, Girlfriend, Boyfriend}},
        {&Relations::IsCharacter_MyPartnerHusbandWife, {Husband, Wife}},
        {&Relations::IsCharacter_MyPartnerFiance, {Fiance, Fiancee}},
        {&Relations::IsCharacter_MyPartnerBoyfriendGirlfriend, {Girlfriend, Boyfriend}},
        {&Relations::IsCharacter_MyIntimatePartner, {IntimatePartner}},
        {&Relations::IsCharacter_MyExPartnerHusbandWife, {ExWife, ExHusband}},
        {&Relations::IsCharacter_MyExBoyfriendGirlfriend, {ExGirlfriend, ExBoyfriend}},
        {&Relations::IsCharacter_MyFriend, {Friend}},
        {&Relations::IsCharacter_MyExFriend, {ExFriend}},
        {&Relations::IsCharacter_MyClassmateOrCoworker, {Coworker, Classmate}},
        {&Relations::IsCharacter_MyManagerOrTeacher, {Boss, Manager, Teacher, Professor}},
        {&Relations::IsCharacter_Boss, {Boss}},
        {&Relations::IsCharacter_Headteacher, {Headteacher}},
        {&Relations::IsCharacter_Principal, {Principal}},
        {&Relations::IsCharacter_Professor, {Professor}},
        {&Relations::IsCharacter_Employee, {Employee}},
        {&Relations::IsCharacter_Stranger, {Stranger}},
    };
    // Each predicate is tried on every value of the enum and not just on its own kinds, so a kind
    // added to a group by mistake fails as surely as one left out.
    for (const auto& [holds, kinds] : groups)
        for (const RelationshipType type : engine::EnumValues<RelationshipType>())
            EXPECT_EQ((Relations().*holds)(type), kinds.contains(type)) << engine::NameOf(type);
}

// One life is taken through three states: both parents living, the father dead, and then the
// stepmother hidden as well.
TEST(Relations, OnlyLivingParentsCountAndAHiddenMotherIsAbsent)
{
    Relations relations;
    const auto life = CharacterService::GET_MainCharacterData();
    const auto mother = Ana(Stepmother), father = Ana(Father);
    // The list is replaced as a whole, so no other relative can influence the answers.
    life->RelationshipsList() = {father, mother};
    // A father and a stepmother together are simply "parents"; the exact kind is named only when
    // one of them is left.
    EXPECT_EQ(TovrennaUtilities::Instance.ReturnCharParentsString(life), "parents");

    // A dead parent stays in the list but no longer counts, so the wording changes and
    // DoesCharacter_HaveFather turns false.
    father->CharacterPersonalData()->SetIsAlive(false);
    EXPECT_EQ(TovrennaUtilities::Instance.ReturnCharParentsString(life), "stepmother");
    EXPECT_FALSE(relations.DoesCharacter_HaveFather(life));
    EXPECT_TRUE(relations.DoesCharacter_HaveMother(life));

    mother->CharacterPersonalData()->SetIsHiddenCharacter(true);
    EXPECT_FALSE(relations.DoesCharacter_HaveMother(life));
}

TEST(Relations, OnlySuperiorsHaveATitle)
{
    PronounService pronouns;
    const auto boss = Ana(Boss);
    // The title ends with a space so that a name can follow it directly; the empty result for a
    // classmate adds no stray space.
    EXPECT_EQ(pronouns.AssignTitleSuffixToName(boss), "Miss. ");
    // Marriage alone changes the title from "Miss. " to "Mrs. "; nothing else about the person is
    // touched.
    boss->CharacterLoveData()->SetMaritalStatus(MaritalStatusType::Married);
    EXPECT_EQ(pronouns.AssignTitleSuffixToName(boss), "Mrs. ");
    EXPECT_EQ(pronouns.AssignTitleSuffixToName(Ana(Classmate)), "");
}

// A kind shows under its own words where it has them, else its name split into words; a number that names no kind
// (a damaged save) still shows as that number rather than as nothing.
TEST(Relations, EachKindShowsUnderItsDisplayName)
{
    // PrisonGuard is merely split into "Prison Guard", while GreatAunt and ActorProductionTeam
    // have words that splitting could not give. The hyphen in "Great-Grandmother" and the small
    // "of" in "Girlfriend of Brother" are also special wording.
    const std::pair<RelationshipType, const char*> shown[] = {
        {GreatAunt, "Grandaunt"},
        {GreatGrandmother, "Great-Grandmother"},
        {Uncle, "Uncle"},
        {Niece, "Niece"},
        {Stepmother, "Stepmother"},
        {PrisonGuard, "Prison Guard"},
        {IntimatePartner, "Intimate Partner"},
        {ActorProductionTeam, "Crew Member"},
        {GirlfriendOfBrother, "Girlfriend of Brother"},
        {static_cast<RelationshipType>(99), "99"},
    };
    for (const auto& [type, text] : shown)
        EXPECT_EQ(TovrennaUtilities::Instance.GetShowCorrectRelationshipTypeString(type), text);
}

TEST(Utilities, ShapeWords)
{
    // A space goes only where a small letter meets a capital: "eC" is split, but neither the run
    // "CEO" nor the step from 2 to N is.
    EXPECT_EQ(TovrennaUtilities::SplitCamelCase("BecomeCEO2Now"), "Become CEO2Now");
    // Only the first letter of each word is raised. Leading and double spaces stay, and capitals
    // further on are not lowered.
    EXPECT_EQ(TovrennaUtilities::CapitalizeFirstLetter(" new  YORK"), " New  York");
    EXPECT_EQ(TovrennaUtilities::ParseEnum<RelationshipType>("halfsister"), HalfSister);
    // An unknown name throws instead of falling back to some default kind.
    EXPECT_THROW(TovrennaUtilities::ParseEnum<RelationshipType>("Nobody"), std::invalid_argument);
    // Only the letters' case is forgiven: a name with a space around it names no value.
    EXPECT_THROW(TovrennaUtilities::ParseEnum<RelationshipType>(" Sister"), std::invalid_argument);
    EXPECT_THROW(TovrennaUtilities::ParseEnum<RelationshipType>("sister "), std::invalid_argument);
}

// A person named by relation and first name is set off by commas wherever the sentence goes on after the name.
TEST(Utilities, ANameAfterItsLabelIsSetOffByCommas)
{
    // The comma after the name depends on what follows: added before another word, left out before
    // a full stop or at the end of the text, and not doubled where one already stands. A text
    // without the label comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"I asked for money, and relationship offered a book on budgeting instead.",
         "I asked for money, and mother, Charlotte, offered a book on budgeting instead."},
        {"I asked for money and my relationship coughed up", "I asked for money and my mother, Charlotte, coughed up"},
        {"I thanked my relationship.", "I thanked my mother, Charlotte."},
        {"I waved to relationship", "I waved to mother, Charlotte"},
        {"relationship and I laughed", "mother, Charlotte, and I laughed"},
        {"relationship, who knew, smiled", "mother, Charlotte, who knew, smiled"},
        {"Nobody is named here.", "Nobody is named here."},
    };
    for (const auto& [text, named] : cases)
        EXPECT_EQ(TovrennaUtilities::NameAfterLabel(text, "relationship", "mother", "Charlotte"), named) << text;
}

TEST(Utilities, SignsChangeAfterTheirLastDayAndAreLogged)
{
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    // The month comes first, then the day. 19 February is the last day of Aquarius, and the next
    // day already belongs to Pisces.
    EXPECT_EQ(TovrennaUtilities::GetZodiacSignFromDateString(2, 19), "Aquarius");
    EXPECT_EQ(TovrennaUtilities::GetZodiacSignFromDateString(2, 20), "Pisces");
    EXPECT_EQ(TovrennaUtilities::GetZodiacSignFromDateString(12, 22), "Capricorn");
    // There is no month 13: the answer is Capricorn, as for 22 December above, and only the logged
    // line tells the two apart.
    EXPECT_EQ(TovrennaUtilities::GetZodiacSignFromDateString(13, 1), "Capricorn");
    engine::SetLogSink([](std::string_view) {});
    // Each call logs exactly one line, compared here in the order of the calls.
    EXPECT_THAT(lines, testing::ElementsAre("Your zodiac sign is Aquarius", "Your zodiac sign is Pisces",
                                            "Your zodiac sign is Capricorn",
                                            "Your zodiac sign was not found! Please try again!"));
}

TEST(Utilities, UnreadableColoursAreWhite)
{
    // Three spellings of the same red: without the hash, in the short form where F00 stands for
    // FF0000, and with an explicit full alpha. The case of the digits does not matter.
    for (const char* red : {"ff0000", "#F00", "#ff0000FF"})
        EXPECT_EQ(TovrennaUtilities::ColorFromHex(red), (engine::Color{1, 0, 0}));
    // A length can be right while the digits are not: "#-10" has three characters after the hash,
    // but a minus sign is no hex digit, even though some number parsers would accept it.
    for (const char* bad : {"", "red", "#12345", "#-10"})
        EXPECT_EQ(TovrennaUtilities::ColorFromHex(bad), (engine::Color{1, 1, 1}));
    // Four digits are the short form with alpha, so the last 0 makes the colour fully transparent.
    EXPECT_EQ(TovrennaUtilities::ColorFromHex("0000").a, 0);
}

TEST(Utilities, SelectionsNeverTakeMoreThanThereIs)
{
    const std::vector<int> first = {1, 2}, second = {2, 3};
    // Nine are asked for and four exist, so all four come back. The 2 stands in both lists and is
    // returned twice: equal values are not merged.
    EXPECT_THAT(TovrennaUtilities::GetRandomItemsFromLists(9, first, second),
                testing::UnorderedElementsAre(1, 2, 2, 3));
    EXPECT_TRUE(TovrennaUtilities::GetRandomItemsFromLists(-1, first).empty());

    using Gifts = std::vector<std::pair<std::string, int>>;
    // A minimum of one past what the table holds still takes all of it; a higher one is the caller's error.
    const Gifts gifts = {{"Rose", 5}, {"Ring", 900}};
    EXPECT_THAT(TovrennaUtilities::GetRandomDictionarySelection(gifts, 3, 9),
                testing::UnorderedElementsAreArray(gifts));
    // The table holds two rows, so a minimum of 3 is still accepted but 4 is not. The other pairs
    // fail because the minimum exceeds the maximum, and in the last one the maximum is negative as
    // well.
    for (const auto& [fewest, most] : {std::pair{4, 9}, {3, 1}, {1, -1}})
        EXPECT_THROW(TovrennaUtilities::GetRandomDictionarySelection(gifts, fewest, most), std::invalid_argument)
            << fewest << " to " << most;

    // The present's and the afternoon's lists offer five to ten of their rows, each once.
    const Gifts shelf = {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4},  {"e", 5},  {"f", 6},
                         {"g", 7}, {"h", 8}, {"i", 9}, {"j", 10}, {"k", 11}, {"l", 12}};
    // The set keeps its sizes in order, so its first and last entries are the smallest and largest
    // counts seen. Both 5 and 10 must turn up, which shows that the two limits are inclusive.
    std::set<size_t> sizes;
    for (int draw = 0; draw < 200; ++draw) {
        Gifts chosen = TovrennaUtilities::GetRandomDictionarySelection(shelf, 5, 10);
        sizes.insert(chosen.size());
        // Sorting brings a repeated row next to its twin for adjacent_find, and includes needs
        // both ranges sorted; the shelf is already written in order.
        std::ranges::sort(chosen);
        EXPECT_TRUE(std::ranges::adjacent_find(chosen) == chosen.end());
        EXPECT_TRUE(std::ranges::includes(shelf, chosen));
    }
    EXPECT_EQ(*sizes.begin(), 5u);
    EXPECT_EQ(*sizes.rbegin(), 10u);

    // A random value of a kind is one of its values, each drawn in time.
    const std::vector<GenderType> genders = TovrennaUtilities::GetEnumsValueList<GenderType>();
    EXPECT_THAT(genders, testing::ElementsAre(GenderType::Male, GenderType::Female));
    std::set<GenderType> drawn;
    // With two values equally likely, 64 draws miss one of them with a chance of about 2 in 2^64,
    // so the check does not fail by bad luck.
    for (int draw = 0; draw < 64; ++draw)
        drawn.insert(TovrennaUtilities::GetRandomEnumValue<GenderType>());
    EXPECT_EQ(drawn, std::set<GenderType>(genders.begin(), genders.end()));
}

// The count is drawn first; then every row draws a key, and the rows are offered in the order of their keys.
TEST(Utilities, ASelectionDrawsItsCountAndThenAKeyForEachRow)
{
    using Gifts = std::vector<std::pair<std::string, int>>;
    const Gifts shelf = {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}, {"f", 6}, {"g", 7}};
    // Taken before the selection, so the copy starts from the same state as the generator the
    // selection uses.
    engine::Random replay = SharedRandom();
    const Gifts chosen = TovrennaUtilities::GetRandomDictionarySelection(shelf, 2, 5);

    // The upper bound of Next is exclusive, so Next(2, 6) gives 2 to 5, matching the inclusive
    // limits passed above.
    const int count = replay.Next(2, 6);
    std::vector<std::pair<int, size_t>> keys;
    // All seven rows get a key, even when only two are offered, so the number of draws does not
    // depend on the count.
    for (size_t row = 0; row < shelf.size(); ++row)
        keys.emplace_back(replay.Next(), row);
    // The sort is stable, so rows with equal keys keep their order on the shelf; the offered rows
    // are then the first ones by key and not by shelf position.
    std::ranges::stable_sort(keys, {}, &std::pair<int, size_t>::first);
    Gifts expected;
    for (int at = 0; at < count; ++at)
        expected.push_back(shelf[keys[at].second]);
    EXPECT_EQ(chosen, expected);
    // Equal next numbers show that the selection used one draw for the count and seven for the
    // keys, and no more.
    EXPECT_EQ(SharedRandom().Next(), replay.Next());
}

} // namespace

} // namespace TOVRENNA_FILES::Scripts
