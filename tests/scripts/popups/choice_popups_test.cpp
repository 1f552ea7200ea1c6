/*
 * Works the choice and input popups as a player would, by tapping named controls, ticking rows and
 * typing, then checks the screen, the records and the answers. Option lists answer through
 * AnsweredInteraction into the fixture's vector, choosers through static signals of their view,
 * and the forms change the player, pet or account themselves. The current player, the random
 * source, the log sink and the nation records are shared between tests. A test that predicts
 * random results therefore seeds the source first and replays the same draws in the same order,
 * and one that catches log lines puts a silent sink back before its vector is gone.
 */
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_wide.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "engine/ui/rich_text.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/fame/records/social_media_data.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/records/country_code_type.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/new_life/new_life_menu.h"
#include "scripts/main_screen/theme/color_theme_switch_view.h"
#include "scripts/music/records/musician_profession.h"
#include "scripts/music/texts/musician_data_texts.h"
#include "scripts/popups/choice/choose_icon_popup.h"
#include "scripts/popups/choice/choose_present_popup.h"
#include "scripts/popups/choice/choose_scroll_popup.h"
#include "scripts/popups/choice/main_choice_popup.h"
#include "scripts/popups/choice/main_with_scroll_view_popup.h"
#include "scripts/popups/choice/option_list_texts.h"
#include "scripts/popups/choice/rent_out_asset_popup.h"
#include "scripts/popups/input/choose_cash_amount_popup.h"
#include "scripts/popups/input/main_inputs_popup.h"
#include "scripts/popups/input/main_one_input_popup.h"
#include "scripts/property/records/property_data.h"
#include "scripts/sports/interactions/sportsperson_interactions.h"
#include "scripts/warlord/content/warlord_content_data.h"
#include "scripts/warlord/screens/warlord_company_founding.h"
#include "tests/scripts/popups/answered_interaction.h"
#include "tests/support/people.h"
#include "tests/support/screens.h"

#include <filesystem>
#include <fmt/format.h>
#include <limits>
#include <set>

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum InteractionType;
using test::Shows;

// A popup that was just opened or closed needs frames to run before the screen shows it, so the
// helpers below go through here.
void Pause()
{
    test::StepFrames(30);
}

// Each lets the popups fade first, and afterwards.
bool Tap(std::string_view name)
{
    Pause();
    // The result says whether the tap landed. Tests also use a false one as proof that a control
    // cannot be tapped, as with AskParents at 18.
    const bool tapped = test::Tap(name);
    Pause();
    return tapped;
}

// Taps a row by its shown text and returns at once. Tap pauses first anyway; a test that reads the
// screen right after a tick has to pause itself.
bool Tick(std::string_view text)
{
    Pause();
    return test::TapText(text);
}

void Shot(std::string_view name)
{
    Pause();
    test::Shot(name);
}

// The steps depend on each other: the notice appears after the tap, and Ok clears it so that the
// popup beneath can be used again. With another notice on screen the result is false and that
// notice is left standing.
bool ConfirmIsRefusedWith(std::string_view notice)
{
    return Tap("Confirm") && Shows(notice) && Tap("Ok");
}

// Sets the home country on top of PlayerAged, so a test that compares places knows where the
// player starts.
Ref<MainCharacter> AmericanAged(int age)
{
    const auto player = PlayerAged(age);
    player->SetCharacterCountryData(NationalityDataService().GetCountryData(CountryCodeType::US));
    return player;
}

// Keeps the answers of the lists opened in one test. Googletest builds a new fixture for each
// test, so the vector starts empty there, but it grows over several openings within a test unless
// it is cleared.
class OptionList : public testing::Test {
protected:
    void Open(InteractionType kind, const Ref<TovrennaCharacter>& person = {})
    {
        // The controller is a temporary that is gone at the end of this statement, while the popup
        // stays on screen. The interaction holds a reference to the fixture's vector and writes
        // its answers there.
        MainChoicePopupController(New<AnsweredInteraction>(answers), kind, person).SetupControllerAndSpawnView();
        Pause();
    }

    std::vector<ChosenOption> answers;
};

TEST_F(OptionList, AnswersOnceWithTheTickedRowAndNotAtAllWhenClosed)
{
    AmericanAged(30);
    Open(Leisure_Bar);
    ASSERT_TRUE(Tap("Close"));
    EXPECT_TRUE(answers.empty());

    Open(Leisure_Bar);
    ASSERT_TRUE(Tick("Wine - $10"));
    Shot("option_list");
    // These two taps use the plain helper without pauses, so the second comes before the popup has
    // had its frames to close. Two answers would let one choice count twice.
    test::Tap("Confirm");
    test::Tap("Confirm");
    ASSERT_EQ(answers.size(), 1u);
    // The index is the row's place in the option table counted from 0, and the price is the one in
    // its label.
    EXPECT_EQ(answers[0].index, 2);
    EXPECT_EQ(answers[0].price, 10);
}

// A row without a name says nothing to choose: the list asks for a choice, as it does with no rows at all.
TEST_F(OptionList, ANamelessRowIsNoChoice)
{
    AmericanAged(30);
    // An option list opens with its first row already chosen, which several tests here rely on
    // when they confirm without a tick. Here that row is the nameless one, so the confirm is
    // refused.
    MainChoicePopupController(New<AnsweredInteraction>(answers), NPC_Present, {}, OptionTable{{""}, {"Cider", 6}})
        .SetupControllerAndSpawnView();
    Pause();
    ASSERT_TRUE(Tap("Confirm"));
    EXPECT_TRUE(Shows("Please make a choice to proceed."));
    ASSERT_TRUE(Tap("Ok"));
    ASSERT_TRUE(Tick("Cider - $6") && Tap("Confirm"));
    ASSERT_EQ(answers.size(), 1u);
    // The nameless row still takes up index 0, so Cider answers as 1.
    EXPECT_EQ(answers[0].index, 1);
}

// With nothing to offer the list keeps its one template row, which answers no tap, and asks for a choice. A row is
// refused as unavailable only when its whole label says so; one that carries a price is an option like any other.
TEST_F(OptionList, AnEmptyListKeepsItsTemplateRowAndOnlyTheBareLabelIsUnavailable)
{
    AmericanAged(30);
    // NPC_Present is a kind that lists the table it is handed, so this shortcut can show any rows.
    // The table is taken by value and moved on to the controller.
    const auto present = [this](OptionTable table) {
        MainChoicePopupController(New<AnsweredInteraction>(answers), NPC_Present, {}, std::move(table))
            .SetupControllerAndSpawnView();
    };
    // A table of the caller's is listed only by the kinds that list one.
    MainChoicePopupController(New<AnsweredInteraction>(answers), Leisure_Bar, {}, OptionTable{{"Cider", 6}})
        .SetupControllerAndSpawnView();
    Pause();
    EXPECT_TRUE(Shows("Whiskey - $15"));
    EXPECT_FALSE(Shows("Cider"));
    ASSERT_TRUE(Tap("Close"));

    present({});
    Pause();
    // The row is counted in the widget but cannot be found as a control, which is how a row that
    // takes no tap looks from here.
    EXPECT_EQ(engine::Canvas::Shown().back()->Find("Options").RowCount(), 1);
    EXPECT_FALSE(engine::Inspector::FindByName("Option")) << "the template row answers no tap";
    EXPECT_TRUE(ConfirmIsRefusedWith("Please make a choice to proceed."));
    ASSERT_TRUE(Tap("Close"));

    present({{"No Options Available"}});
    Pause();
    EXPECT_TRUE(ConfirmIsRefusedWith("There is nothing available at this moment."));
    ASSERT_TRUE(Tap("Close"));

    // The price makes the label read "No Options Available - $5", which is no longer the bare
    // text, so the confirm goes through and answers with row 0.
    present({{"No Options Available", 5}});
    Pause();
    ASSERT_TRUE(Tap("Confirm"));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].index, 0);
}

// A kind with a set-up of its own hides the progress ring and the lines of the chosen option, which still follow the
// tick; a kind without one shows both groups, empty, and no options.
TEST_F(OptionList, OnlyAKindWithoutASetUpShowsTheRingAndTheDetailLines)
{
    AmericanAged(30);
    Open(Leisure_Bar);
    const auto canvas = engine::Canvas::Shown().back();
    EXPECT_FALSE(canvas->Find("ProgressBar").IsVisible());
    EXPECT_FALSE(canvas->Find("DetailLines").IsVisible());
    ASSERT_TRUE(Tick("Wine - $10"));
    Pause();
    // The hidden lines are still filled: the first holds the index of the ticked row, the second
    // its name without the price.
    EXPECT_EQ(canvas->Find("DetailLine1").GetText("text"), "2");
    EXPECT_EQ(canvas->Find("DetailLine2").GetText("text"), "Wine");
    ASSERT_TRUE(Tap("Close"));

    // This kind has a list on screen but no set-up, so there is no row to be chosen and the
    // confirm is refused.
    Open(SocialMedia_InteractWithOthers);
    const auto bare = engine::Canvas::Shown().back();
    EXPECT_TRUE(bare->Find("ProgressBar").IsVisible());
    EXPECT_TRUE(bare->Find("DetailLines").IsVisible());
    EXPECT_EQ(bare->Find("DetailLine1").GetText("text"), "");
    EXPECT_TRUE(ConfirmIsRefusedWith("Please make a choice to proceed."));
}

TEST(OptionListIcon, ABareNameIsAQuestionIcon)
{
    // A bare name gets the folder of the question icons in front, while a name that already has a
    // folder is kept. Two cases without a folder are kept as well: job_chef, and the empty name,
    // which must not turn into a bare folder path.
    for (const auto& [icon, shown] : std::initializer_list<std::pair<const char*, const char*>>{
             {"my_icon", "Icons/QuestionIcons/my_icon"},
             {"Icons/Interactions/icon_interaction_bar", "Icons/Interactions/icon_interaction_bar"},
             {"QuestionIcons/033-book", "QuestionIcons/033-book"},
             {"BusinessIcons/businessIcon_repair", "BusinessIcons/businessIcon_repair"},
             {"job_chef", "job_chef"},
             {"", ""}})
        EXPECT_EQ(MainChoicePopupController::SetupPopupIcon(icon), shown) << icon;
}

TEST_F(OptionList, EveryKindHasSomethingToChooseEvenForATeenager)
{
    // Both people are 13, so the rows kept from minors are hidden and a list made up of nothing
    // else would have no row left to confirm.
    AmericanAged(13);
    for (const InteractionType kind : engine::EnumValues<InteractionType>()) {
        // A kind with an empty title is skipped, and so is the recruitment.
        if (*OptionListTexts::Of(kind).title == 0 || kind == UniqueProfession_Warlord_Personnel_Recruitment)
            continue;
        // Cleared for each kind, so that the count of one below speaks of this kind alone.
        answers.clear();
        // An outing and a present list the handful that their interaction drew.
        if (kind == NPC_SpendTime || kind == NPC_Present) {
            MainChoicePopupController(New<AnsweredInteraction>(answers), kind, PersonAged(13), OptionsOf(kind))
                .SetupControllerAndSpawnView();
            Pause();
        } else {
            Open(kind, PersonAged(13));
        }
        // Nothing is ticked first. The one answer shows that the list opened with a row that can
        // be chosen.
        ASSERT_TRUE(Tap("Confirm"));
        ASSERT_EQ(answers.size(), 1u) << engine::NameOf(kind);
    }
}

TEST_F(OptionList, HidesAdultRowsFromAMinorWithoutMovingTheOthers)
{
    AmericanAged(17);
    Open(Fame_PhotoShoot);
    for (const char* row : {"Swimwear", "Lingerie", "Nude", "Boudoir", "Scandalous"})
        EXPECT_FALSE(Shows(row)) << row;
    ASSERT_TRUE(Tick("Cosplay") && Tap("Confirm"));
    // The index counts the hidden rows too. An interaction can therefore look the option up in the
    // full table whatever the player's age.
    EXPECT_EQ(answers.at(0).index, 6);

    AmericanAged(18);
    Open(Fame_PhotoShoot);
    EXPECT_TRUE(Shows("Swimwear"));
}

TEST_F(OptionList, AChildMayAskTheParentsToPay)
{
    AmericanAged(18);
    Open(SelfDevelopment_MusicLessons);
    EXPECT_FALSE(Tap("AskParents"));
    ASSERT_TRUE(Tap("Close"));

    AmericanAged(17);
    std::vector<std::string> lines;
    // Other lines may be written in between, so the sink keeps just the two sorts that the
    // comparison at the end expects.
    engine::SetLogSink([&](std::string_view line) {
        if (line == "MainTwoBtnClicked" || line.ends_with("interaction detected"))
            lines.emplace_back(line);
    });
    // Opens a fresh list, asks the parents and waits for their reply. The answers are checked
    // before Ok is tapped, because even a yes reaches the interaction after the reply has been
    // dismissed.
    const auto askFor = [this](const char* reply) {
        Open(SelfDevelopment_MusicLessons);
        Shot("option_list_child");
        return Tick("Guitar") && Tap("AskParents") && Shows(reply) && answers.empty() && Tap("Ok");
    };
    EXPECT_TRUE(askFor("You don't have parents"));
    // The record is kept to change the mother's mind between the asks: a relationship of 0 is
    // refused and one of 100 is granted.
    const auto mother = RelationAged(45, RelationshipType::Mother)->CharacterRelationshipsData();
    mother->SetRelationshipWithMainCharacterStat(0);
    EXPECT_TRUE(askFor("They don't approve"));
    mother->SetRelationshipWithMainCharacterStat(100);
    EXPECT_TRUE(askFor("They agreed"));
    engine::SetLogSink([](std::string_view) {});
    const std::vector<std::string> asked{"MainTwoBtnClicked", "Music lesson interaction detected"};
    // Three asks leave three pairs of lines. The lesson is named whether the parents exist, refuse
    // or agree.
    EXPECT_EQ(lines, (std::vector<std::string>{asked[0], asked[1], asked[0], asked[1], asked[0], asked[1]}));
    // Of the three asks just the granted one became an answer, with Guitar at index 2 and marked
    // as paid by the parents.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].paidByParents);
    EXPECT_EQ(answers[0].index, 2);
}

// A list opened by an interaction that waits for no answer closes at the second button without naming the lesson or
// asking anyone.
TEST_F(OptionList, WithNoInteractionWaitingTheSecondButtonAsksNobody)
{
    // Unlike AnsweredInteraction, this type does not implement IActionContinuable, so the list has
    // nothing to hand a choice to.
    struct Unanswered : BaseInteractionWithCharacter {
        void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override {}
        void CompleteAndResultInteraction() override {}
    };
    AmericanAged(17);
    // This mother would agree, as the test above shows for 100. If no reply appears, it is because
    // nobody was asked.
    RelationAged(45, RelationshipType::Mother)->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(100);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) {
        if (line == "MainTwoBtnClicked" || line.ends_with("interaction detected"))
            lines.emplace_back(line);
    });
    MainChoicePopupController(New<Unanswered>(), SelfDevelopment_MusicLessons).SetupControllerAndSpawnView();
    // The result is kept and asserted after the sink is replaced. A failed assertion returns from
    // the test at once and would leave a sink that refers to a vector that no longer exists.
    const bool asked = Tick("Guitar") && Tap("AskParents");
    engine::SetLogSink([](std::string_view) {});
    ASSERT_TRUE(asked);
    EXPECT_EQ(lines, std::vector<std::string>{"MainTwoBtnClicked"});
    EXPECT_FALSE(Shows("They agreed"));
    EXPECT_FALSE(Shows("Guitar"));
}

TEST_F(OptionList, ChatTopicsAreYoungWhenEitherPersonIsUnderSixteen)
{
    // One person of 15 is enough for the young topics, on either side, while 16 and 16 get the
    // others. Dreams and Finance both stand at index 2, so it is the text that tells the two
    // tables apart.
    for (const auto& [player, other, topic] : {std::tuple{30, 15, "Dreams"}, {15, 30, "Dreams"}, {16, 16, "Finance"}}) {
        AmericanAged(player);
        Open(NPC_Chat, PersonAged(other));
        ASSERT_TRUE(Tick(topic) && Tap("Confirm")) << topic;
        // The answers pile up over the three rounds, so the latest is the one to look at.
        EXPECT_EQ(answers.back().index, 2);
    }
}

TEST_F(OptionList, OnlyAnIndependentMusicianPaysAndAlwaysTheSame)
{
    const auto musician = New<MusicianProfession>();
    AmericanAged(25)->SetUniqueProfessionMusicianData(musician);
    for (const auto route : {MusicianRouteType::Band, MusicianRouteType::Independent, MusicianRouteType::Independent}) {
        // The player's record refers to this same musician, so changing the route here is enough
        // for the next opening of the list.
        musician->SetRouteType(route);
        Open(UniqueProfession_Musician_RecordingStudio);
        ASSERT_TRUE(Tap("Confirm"));
    }
    EXPECT_EQ(answers.at(0).price, 0);
    // The price is drawn, so the first independent answer is held to a range. The second must
    // equal it exactly, which a new draw at each opening would hardly do.
    EXPECT_GE(answers.at(1).price, 1'000);
    EXPECT_LT(answers.at(1).price, 5'000);
    EXPECT_EQ(answers.at(2).price, answers.at(1).price);
}

// Each of the music business's tables is priced the first time it is read, and keeps its prices for the run: a tour
// read first costs the first draws of the run, and reading the marketing afterwards changes nothing of it.
TEST(OptionTables, PriceEachMusicMenuTheFirstTimeItIsRead)
{
    // Collects the prices in the order of the rows, so that two readings can be compared as whole
    // lists.
    const auto prices = [](InteractionType type) {
        std::vector<int> read;
        for (const Option& option : IndependentOptionsOf(type))
            read.push_back(option.price);
        return read;
    };
    engine::ResetRunWideState();
    engine::SeedAllRandomSources(17);
    // The expected prices are drawn by hand from a fresh run with the same seed. The order counts,
    // since each draw moves the source on: first the tour of the country, then the worldwide one.
    const int country = SharedRandom().Next(100'000, 1'000'001);
    const int worldwide = SharedRandom().Next(1'000'000, 10'000'001);

    // The reset forgets the kept prices and the seed puts the source back at its beginning. The
    // first table read now has to use the same two draws as above.
    engine::ResetRunWideState();
    engine::SeedAllRandomSources(17);
    const std::vector<int> tour = prices(UniqueProfession_Musician_Tour);
    EXPECT_EQ(tour, (std::vector<int>{country, worldwide}));
    const std::vector<int> marketing = prices(UniqueProfession_Musician_Marketing);
    ASSERT_EQ(marketing.size(), 10u);
    // Read a second time, after the marketing has drawn its own prices, the tour must still show
    // the first ones.
    EXPECT_EQ(prices(UniqueProfession_Musician_Tour), tour);
    EXPECT_EQ(prices(UniqueProfession_Musician_Marketing), marketing);

    // A menu outside the music business prices nothing.
    engine::ResetRunWideState();
    engine::SeedAllRandomSources(17);
    // The next number of a fresh source serves as a mark: had the call below drawn anything, the
    // same request afterwards would meet a source that has moved on.
    const int fresh = SharedRandom().Next(0, 1'000'000);
    engine::ResetRunWideState();
    engine::SeedAllRandomSources(17);
    // Called for its effect on the random source alone, so the result is dropped.
    OptionsOf(InteractionType::None);
    EXPECT_EQ(SharedRandom().Next(0, 1'000'000), fresh);
}

// Every kind that lists a fixed table names the catalogue's entry of its own kind; the caller's tables and the
// recruitment's roles come from no entry.
TEST(OptionTables, EachListedKindNamesItsOwnCatalogueEntry)
{
    // These three have a title but no fixed table in the catalogue, so they must name no entry,
    // just like the kinds without a title.
    const std::set<InteractionType> unlisted{NPC_SpendTime, NPC_Present,
                                             UniqueProfession_Warlord_Personnel_Recruitment};
    int named = 0;
    for (const InteractionType kind : engine::EnumValues<InteractionType>()) {
        const OptionListTexts texts = OptionListTexts::Of(kind);
        if (*texts.title == 0 || unlisted.contains(kind)) {
            EXPECT_EQ(texts.entry, nullptr) << engine::NameOf(kind);
            continue;
        }
        ASSERT_NE(texts.entry, nullptr) << engine::NameOf(kind);
        EXPECT_EQ(texts.entry->Type, kind);
        ++named;
    }
    // The loop skips kinds on its own terms, so the count makes sure that it did not skip too
    // many. Adding a kind with a fixed table means raising this number.
    EXPECT_EQ(named, 63);
}

// The outings and the presents offer a random handful of their rows, which may not ask for more than there are.
TEST(OptionTables, HoldAtLeastTheFewestOutingsAndPresentsOffered)
{
    for (const InteractionType kind : {NPC_SpendTime, NPC_Present})
        EXPECT_GE(OptionsOf(kind).size(), size_t{MainChoicePopupController::FewestOffered}) << engine::NameOf(kind);
}

TEST(OptionTables, MarkEveryFlirtatiousRowOfSocialMediaAsAdultsOnly)
{
    // Every kind is searched, not just those of social media. PositionsOpenAt gives the places in
    // the full table that a player of 17 may see, so a row with one of these words must be missing
    // from them.
    for (const InteractionType type : engine::EnumValues<InteractionType>())
        for (const int position : PositionsOpenAt(17, OptionsOf(type)))
            for (const char* word :
                 {"Flirt", "Sexy", "Nude", "Dating", "Thirst", "Simp", "DMs", "Adult", "Private Photos"})
                EXPECT_FALSE(engine::Contains(OptionsOf(type)[position].name, word)) << word;
}

using Choosing = ChooseScrollPopupModel::ChoosingType;

// The context narrows some kinds: a city list takes the name of its country, and the team roles
// take the name of the sport. It returns without a pause, so a test that reads the screen next has
// to run frames first.
void OpenChooser(Choosing kind, std::string context = {})
{
    ChooseScrollPopupController(kind, 120, std::move(context)).SetupControllerAndSpawnView();
}

TEST(ListChooser, TakesACountryWhoseNameIsPartOfAnothersForItself)
{
    AmericanAged(30);
    const auto& nations = NationalityDataService().Nations();
    // These point to the shared nation records, so the new names below are what the chooser lists.
    // Nigeria stands before Niger, so a search that accepts part of a name would stop at the wrong
    // one.
    const auto longer = nations.at(0), shorter = nations.at(1);
    longer->country = "Nigeria";
    shorter->country = "Niger";

    std::vector<std::pair<bool, Ref<ChooseNation>>> chosen;
    std::vector<bool> refreshed;
    // The subscriptions last as long as this object. It is declared after the two vectors and so
    // destroyed before them, which keeps a late signal from writing into a vector that is gone.
    engine::Lifetime hearing;
    ChooseScrollPopupView::OnNationDataChosen.Subscribe(
        hearing,
        [&](bool isFromCountry, const Ref<ChooseNation>& place) { chosen.emplace_back(isFromCountry, place); });
    ChooseScrollPopupView::OnRefreshUI.Subscribe(hearing,
                                                 [&](bool isFromCountry) { refreshed.push_back(isFromCountry); });

    OpenChooser(Choosing::Country);
    // Unlike the option lists, this chooser opens with nothing chosen. A refused confirm must send
    // no signal either.
    EXPECT_TRUE(ConfirmIsRefusedWith("Country Not Chosen"));
    EXPECT_TRUE(chosen.empty() && refreshed.empty());
    ASSERT_TRUE(Tick("Niger"));
    Shot("countries");
    ASSERT_TRUE(Tap("Confirm"));
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_TRUE(chosen[0].first);
    EXPECT_EQ(chosen[0].second->NationalityData(), shorter);
    EXPECT_EQ(chosen[0].second->Country(), "Niger");
    // The same object goes to the listeners and into the globals, where later code can pick it up.
    EXPECT_EQ(Globals().NATIONALITYDATA_TO_PASS, chosen[0].second);
    EXPECT_THAT(refreshed, testing::ElementsAre(true));
    EXPECT_FALSE(Shows("Choose Country"));

    // The city list gets its country by name, the other place where Niger could be taken for
    // Nigeria.
    OpenChooser(Choosing::City, "Niger");
    Pause();
    EXPECT_TRUE(Shows(shorter->defaultCities.front()));
    EXPECT_FALSE(Shows(longer->defaultCities.front()));
    ASSERT_TRUE(Tick(shorter->defaultCities.front()) && Tap("Confirm"));
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_FALSE(chosen[1].first);
    EXPECT_EQ(chosen[1].second->City(), shorter->defaultCities.front());
    EXPECT_EQ(chosen[1].second->Country(), "Niger");
    // Each choice refreshes once, and the flag tells a country (true) from a city (false).
    EXPECT_THAT(refreshed, testing::ElementsAre(true, false));
}

// Five record labels are offered: those with the least of a key drawn for each, in the order of the list. The choice
// is told once, and the chosen text is cleared.
TEST(ListChooser, OffersTheFiveRecordLabelsOfTheLeastKeys)
{
    AmericanAged(30);
    const std::vector<std::string>& labels = MusicianTexts().RecordLabelNames;
    // The chooser and the twin start from the same seed, so the twin can repeat the chooser's
    // draws without disturbing them.
    SharedRandom() = engine::Random(11);
    engine::Random twin(11);
    std::vector<std::pair<int, size_t>> keys;
    // One key is drawn for each label in list order. Any other number or order of draws would pair
    // the keys with the wrong labels.
    for (size_t index = 0; index < labels.size(); ++index)
        keys.emplace_back(twin.Next(), index);
    // The sort looks at the key alone and is stable, so labels with equal keys keep their list
    // order.
    std::ranges::stable_sort(keys, {}, &std::pair<int, size_t>::first);

    std::vector<std::string> chosen;
    engine::Lifetime hearing;
    ChooseScrollPopupView::MusicianRecordLabelChosen.Subscribe(
        hearing, [&](const std::string& label) { chosen.push_back(label); });
    OpenChooser(Choosing::MusicianRecordLabel);
    Pause();
    // Ranks 0 to 4 must be on screen and ranks 5 and 6 must not. The two extra ranks show that the
    // list stops at five, and they need at least seven labels to exist.
    for (size_t rank = 0; rank < 7; ++rank)
        EXPECT_EQ(Shows(labels[keys[rank].second]), rank < 5) << labels[keys[rank].second];
    ASSERT_TRUE(Tick(labels[keys[0].second]));
    // The pointer is good until the confirm below, which closes the view. That is why the last
    // check looks the view up again.
    auto* view = engine::World::Find<ChooseScrollPopupView>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->ChosenText(), labels[keys[0].second]);
    ASSERT_TRUE(Tap("Confirm"));
    EXPECT_THAT(chosen, testing::ElementsAre(labels[keys[0].second]));
    EXPECT_FALSE(engine::World::Find<ChooseScrollPopupView>());
}

// A list with nothing in it says nothing of its own: the template's one row stays as the template has it and answers
// no tap, and the choose button tells the player. A string list and a city list both.
TEST(ListChooser, AnEmptyListKeepsItsTemplateRowAndOnlyRefusesItsChoice)
{
    const auto player = AmericanAged(30);
    const auto career = New<MusicianProfession>();
    // A new career has no recorded tracks, which empties the list of the second case. The first
    // case is empty because no nation is called Atlantis.
    player->SetUniqueProfessionMusicianData(career);
    const std::pair<Choosing, const char*> cases[] = {
        {Choosing::City, "Choose a city"},
        {Choosing::MusicianRecordedTracks, "Please choose a track for the music video."}};
    for (const auto& [kind, notice] : cases) {
        OpenChooser(kind, "Atlantis");
        Pause();
        EXPECT_EQ(engine::Canvas::Shown().back()->Find("Options").RowCount(), 1) << notice;
        EXPECT_FALSE(engine::Inspector::FindByName("Option")) << "the template row answers no tap";
        EXPECT_FALSE(Shows("There is nothing to choose from."));
        EXPECT_TRUE(ConfirmIsRefusedWith(notice));
        ASSERT_TRUE(Tap("Close"));
    }
}

// A genre's row shows the genre's icon as its second icon; other string rows show neither icon.
TEST(ListChooser, ShowsAGenresIconBesideItsName)
{
    AmericanAged(30);
    for (const auto& [kind, icon] : {std::pair{Choosing::MusicianMusicGenre,
                                               "Icons/UniqueProfession/Musician/MusicGenres/icon_musician_genre_Pop"},
                                     std::pair{Choosing::MusicianCareerType, ""}}) {
        OpenChooser(kind, "");
        Pause();
        if (kind == Choosing::MusicianMusicGenre)
            Shot("genres");
        const auto row = engine::Inspector::FindByName("Option");
        ASSERT_TRUE(row);
        EXPECT_EQ(row->widget.GetText("icon"), "");
        // The icon is a C string, so its first character is 0 when no icon is expected. The second
        // icon must then be hidden as well as empty.
        EXPECT_EQ(row->widget.Find("SecondIcon").IsVisible(), *icon != 0);
        EXPECT_EQ(row->widget.Find("SecondIcon").GetText("icon"), icon);
        ASSERT_TRUE(Tap("Close"));
    }
}

TEST(ListChooser, OffersTheSportsPositionsOrSoccers)
{
    AmericanAged(30);
    // Hockey and Volleyball bring positions of their own. Tennis and Chess show soccer's Striker
    // and Goalkeeper, which is what a sport without its own table falls back to.
    for (const auto& [sport, position] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Hockey", "Enforcer"}, {"Volleyball", "Libero"}, {"Tennis", "Striker"}, {"Chess", "Goalkeeper"}}) {
        OpenChooser(Choosing::SportspersonSportRoleTypes, sport);
        Pause();
        EXPECT_TRUE(Shows("Team Role"));
        EXPECT_TRUE(Shows(position)) << sport;
        ASSERT_TRUE(Tap("Close"));
    }
}

TEST(ListChooser, TheNewLifeMenuLogsTheCodeOfTheCountryChosen)
{
    NationalityDataService nationalities;
    AmericanAged(30);
    // A menu that was closed hears no more of the chooser.
    NewLifeMenuController().SetupControllerAndSpawnView();
    Pause();
    // The first menu is destroyed while the second goes on to use the chooser. If the first still
    // listened, the country code would be logged twice and the comparison with a single line would
    // fail.
    engine::World::Find<NewLifeMenuView>()->Owner().Destroy();
    Pause();
    NewLifeMenuController().SetupControllerAndSpawnView();
    Pause();
    const auto& nation = nationalities.Nations().at(2);
    ASSERT_TRUE(Tap("Country"));
    Pause();
    ASSERT_TRUE(Tick(nation->country));
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) {
        if (line.starts_with("countryCodeTypeToUse"))
            lines.emplace_back(line);
    });
    // Seeded right before the confirm, because it is the confirm that draws the names and the
    // city.
    SharedRandom() = engine::Random(7);
    ASSERT_TRUE(Tap("Confirm"));
    engine::SetLogSink([](std::string_view) {});
    EXPECT_THAT(lines, testing::ElementsAre("countryCodeTypeToUse: " + nation->countryCode));

    // The names are drawn first, then the city.
    const auto* menu = engine::World::Find<NewLifeMenuView>();
    // The nation needs more than one city here, since a lone city is taken without a draw and the
    // replay below would then draw once too often.
    ASSERT_TRUE(menu && nation->defaultCities.size() > 1);
    // The gender is read back from the menu, because the first name is generated for it and the
    // replay has to ask for the same one.
    const auto gender = engine::ParseEnum<GenderType>(menu->Find("Gender").GetText("detail")).value();
    const auto code = engine::ParseEnum<CountryCodeType>(nation->countryCode).value();
    // The replay starts from the same seed and must draw in the menu's order: first name, last
    // name, city. Swapping two of these checks would give each the other's draw.
    SharedRandom() = engine::Random(7);
    EXPECT_EQ(menu->Find("FirstName").TypedText(), nationalities.GenerateFirstName(gender, code));
    EXPECT_EQ(menu->Find("LastName").TypedText(), nationalities.GenerateLastName(code));
    EXPECT_EQ(menu->Find("BirthCity").GetText("detail"), SharedRandom().Pick(nation->defaultCities));
}

// A country with one city shows that city without a draw of its own: the names are all that the choice draws.
TEST(ListChooser, TheNewLifeMenuTakesALoneCityWithoutADraw)
{
    NationalityDataService nationalities;
    AmericanAged(30);
    const auto& nation = nationalities.Nations().at(2);
    // Puts the nation's cities back when the test ends, also when an assertion fails and returns
    // early. The nation record is shared, so later tests would otherwise find a country with one
    // city.
    struct CitiesBack {
        const Ref<JsonModel::NationalityData>& nation;
        std::vector<std::string> cities;
        ~CitiesBack() { nation->defaultCities = cities; }
    } const back{nation, std::exchange(nation->defaultCities, {"Lonebridge"})};
    NewLifeMenuController().SetupControllerAndSpawnView();
    Pause();
    ASSERT_TRUE(Tap("Country"));
    Pause();
    ASSERT_TRUE(Tick(nation->country));
    SharedRandom() = engine::Random(7);
    ASSERT_TRUE(Tap("Confirm"));
    // A copy of the source as the choice left it, taken before the seed below overwrites the
    // shared one.
    engine::Random after = SharedRandom();

    const auto* menu = engine::World::Find<NewLifeMenuView>();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->Find("BirthCity").GetText("detail"), "Lonebridge");
    const auto gender = engine::ParseEnum<GenderType>(menu->Find("Gender").GetText("detail")).value();
    const auto code = engine::ParseEnum<CountryCodeType>(nation->countryCode).value();
    // Replays the two names from the same seed and ignores the results. If the next bits then
    // agree with the copy, the choice drew nothing beyond the names.
    SharedRandom() = engine::Random(7);
    nationalities.GenerateFirstName(gender, code);
    nationalities.GenerateLastName(code);
    EXPECT_EQ(after.NextBits(), SharedRandom().NextBits());
}

TEST(ListChooser, ChangesTheThemeOnlyAfterYes)
{
    std::vector<ColorType> told;
    engine::Lifetime hearing;
    ChooseScrollPopupView::OnChangeThemeColor.Subscribe(hearing, [&](ColorType theme) { told.push_back(theme); });
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    OpenChooser(Choosing::ColorTheme);
    // The themes are read as the chooser starts.
    test::StepFrames(1);
    engine::SetLogSink([](std::string_view) {});
    EXPECT_THAT(lines, testing::IsSupersetOf({"colorName: Blue", "colorName: Yellow", "colorName: Green"}));
    ASSERT_TRUE(Tick("Green"));
    Shot("themes");
    // The first confirm asks and the answer is no. Neither the stored theme nor the listeners may
    // change at that point.
    ASSERT_TRUE(Tap("Confirm") && Tap("Negative"));
    EXPECT_NE(ColorThemes::Stored(), ColorType::Green);
    EXPECT_TRUE(told.empty());
    // The chooser stayed open with Green still ticked after the no, so this confirm needs no new
    // tick.
    ASSERT_TRUE(Tap("Confirm") && Tap("Positive"));
    EXPECT_EQ(ColorThemes::Stored(), ColorType::Green);
    EXPECT_THAT(told, testing::ElementsAre(ColorType::Green));
    EXPECT_FALSE(Shows("Choose Color"));
}

// The logo chosen goes to the company being founded, which shows it.
TEST(IconChooser, StartsOnTheFirstIcon)
{
    AmericanAged(30);
    StartPrivateMilitaryCompanyPopupController().SetupControllerAndSpawnView();
    ASSERT_TRUE(Tap("ChooseLogo"));
    Shot("icons");
    // The chooser shows a shared screenshot in a picture of its own.
    const engine::Widget picture = engine::Canvas::Shown().front()->Root().Find("SharePicture");
    // The picture is empty before the share, so the path found afterwards comes from this
    // screenshot.
    EXPECT_EQ(picture.GetText("icon"), "");
    ASSERT_TRUE(Tap("Share"));
    test::StepFrames(2);
    EXPECT_EQ(picture.GetText("icon").c_str(), ScreenshotManager::Instance().GetFullPath().string());
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    // Nothing was ticked, so the logo that goes to the company is the one the chooser started on.
    ASSERT_TRUE(Tap("Confirm"));
    engine::SetLogSink([](std::string_view) {});
    const std::string& first = WarlordContentData::WarlordIconsData.front();
    EXPECT_THAT(lines, testing::Contains("_logoIconPath: " + first));
    // The button is looked up after the chooser has confirmed, and its icon must now be the chosen
    // logo.
    const auto logo = engine::Inspector::FindByName("ChooseLogo");
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->widget.GetText("icon"), first);
    ASSERT_TRUE(Tap("Close"));
}

// The ticked icon alone shows its tick mark.
TEST(IconChooser, MarksTheTickedIconAlone)
{
    ChooseIconPopupController(ChooseIconPopupController::IconType::WarlordLogo).SetupControllerAndSpawnView();
    test::StepFrames(2);
    std::vector<bool> ticks;
    // Collects the tick of each option in every scope of the screen, so that the count can be held
    // against the whole icon table.
    for (const engine::Control& control : engine::Inspector::Controls(engine::Inspector::Scope::Everything))
        if (control.name == "Option")
            ticks.push_back(control.widget.Find("Tick").IsVisible());
    ASSERT_EQ(ticks.size(), WarlordContentData::WarlordIconsData.size());
    EXPECT_TRUE(ticks.front());
    // Together with the check of the front this leaves the first icon as the single one marked.
    EXPECT_EQ(std::ranges::count(ticks, true), 1);
    ASSERT_TRUE(Tap("Close"));
}

// The covers stand by a key drawn for each, in their stored order, and the least key's comes first; the next opening
// draws new keys.
TEST(IconChooser, PutsTheCoversInTheOrderOfAKeyEach)
{
    const std::vector<std::string>& covers = MusicianTexts().RecordingCoverIconPaths;
    // Draws a key for each cover in stored order and keeps the smallest. The comparison is strict,
    // so the earlier cover wins a tie. The twin is passed by reference, so the second call goes on
    // from where the first stopped.
    const auto firstByKeys = [&](engine::Random& twin) {
        size_t least = 0;
        int leastKey = std::numeric_limits<int>::max();
        for (size_t index = 0; index < covers.size(); ++index)
            if (const int key = twin.Next(); key < leastKey)
                least = index, leastKey = key;
        return covers[least];
    };
    SharedRandom() = engine::Random(9);
    engine::Random twin(9);
    std::vector<std::string> chosen;
    engine::SetLogSink([&](std::string_view line) {
        if (line.starts_with("_logoIconPath: "))
            chosen.emplace_back(line.substr(15));
    });
    for (int opening = 0; opening < 2; ++opening) {
        ChooseIconPopupController(ChooseIconPopupController::IconType::MusicianMusicRecordingCoverArt)
            .SetupControllerAndSpawnView();
        // Confirmed without a tick, the chooser answers with the icon that stands first, which is
        // the cover with the least key.
        ASSERT_TRUE(Tap("Confirm"));
        test::StepFrames(2);
        ASSERT_EQ(chosen.size(), static_cast<size_t>(opening + 1));
        // For the second opening this also proves the number of draws: one key more or less in the
        // first would leave the twin out of step.
        EXPECT_EQ(chosen.back(), firstByKeys(twin));
    }
    engine::SetLogSink([](std::string_view) {});
    EXPECT_NE(chosen[0], chosen[1]);
}

// The present chooser offers the colour-theme entries, logging each, refuses to close with nothing ticked, and closes
// once one is.
TEST(PresentChooser, NeedsATickToClose)
{
    std::vector<std::string> lines;
    // In place before the popup opens, because the entries are logged while it is being filled.
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    ChoosePresentPopupView::Open();
    Pause();
    engine::SetLogSink([](std::string_view) {});
    EXPECT_THAT(lines, testing::IsSupersetOf({"colorName: Blue", "colorName: Yellow", "colorName: Green"}));
    EXPECT_TRUE(ConfirmIsRefusedWith("Please choose a present."));
    ASSERT_TRUE(Tick("Yellow"));
    EXPECT_EQ(engine::World::Find<ChoosePresentPopupView>()->ChosenText(), "Yellow");
    ASSERT_TRUE(Tap("Confirm"));
    Pause();
    EXPECT_FALSE(Shows("Choose Present"));
}

TEST(IdentityPopup, NeedsAChoiceAndAYesAndOffersAMinorNoSexuality)
{
    using Kind = MainWithScrollViewPopupModel::ChoosingType;
    const auto player = AmericanAged(17);
    // At 17 the popup for this change must not show at all. The gender change below is open to the
    // same player.
    MainWithScrollViewPopupController(Kind::SexualityChange, 100).SetupControllerAndSpawnView();
    Pause();
    EXPECT_FALSE(Shows("Sexuality"));

    player->CharacterPersonalData()->SetGenderString("Male");
    MainWithScrollViewPopupController(Kind::GenderChange, 100).SetupControllerAndSpawnView();
    Shot("gender");
    EXPECT_TRUE(Shows("Male"));
    EXPECT_TRUE(ConfirmIsRefusedWith("Please choose a gender."));
    // The second tick replaces the first, so Non-Binary is what the confirm asks about. Answering
    // no keeps the old gender and leaves the popup open with its tick.
    ASSERT_TRUE(Tick("Female") && Tick("Non-Binary") && Tap("Confirm") && Shows("Do you want to change your gender?") &&
                Tap("Negative"));
    EXPECT_EQ(player->CharacterPersonalData()->GenderString(), "Male");
    // No row is ticked again: the choice from before the no still counts.
    ASSERT_TRUE(Tap("Confirm") && Tap("Positive"));
    EXPECT_EQ(player->CharacterPersonalData()->GenderString(), "Non-Binary");
    EXPECT_FALSE(Shows("What gender do you want to switch to?"));
    EXPECT_FALSE(Shows("Do you want to change your gender?"));

    // Both buttons must close the popup without a gender being chosen.
    for (const char* closing : {"Cancel", "Close"}) {
        MainWithScrollViewPopupController(Kind::GenderChange, 100).SetupControllerAndSpawnView();
        Pause();
        ASSERT_TRUE(Shows("Your Gender:")) << closing;
        ASSERT_TRUE(Tap(closing)) << closing;
        EXPECT_FALSE(Shows("What gender do you want to switch to?")) << closing;
    }
}

TEST(RentOut, TenantsAlwaysPaySomething)
{
    AmericanAged(40);
    const auto house = New<HouseData>();
    // The bounds agree with a rent of value / 500, moved by -250 to +249 and raised to at least 1.
    // A value of 500'000 gives 1'000 and so 750 to 1'249; 60'000 gives 120 and so 1 to 369, where
    // the low end would otherwise be negative.
    for (const auto& [value, lowest, highest] : {std::tuple{0, 1, 249}, {60'000, 1, 369}, {500'000, 750, 1'249}})
        for (int opening = 0; opening < 50; ++opening) {
            // The price can be changed by an amount but is wanted as a total, so the difference is
            // passed. From the second opening on this adds 0.
            house->IncreaseValuePrice(value - house->ValuePrice());
            RentOutAssetPopupController(AssetOwnershipType::Property, house).SetupControllerAndSpawnView();
            test::StepFrames(1);
            const auto view = engine::World::Find<RentOutAssetPopupView>();
            ASSERT_TRUE(view);
            EXPECT_GE(view->TenantsUsed().size(), 1u);
            EXPECT_LE(view->TenantsUsed().size(), 4u);
            for (const auto& tenant : view->TenantsUsed()) {
                EXPECT_GE(tenant->RentPerMonth(), lowest);
                EXPECT_LE(tenant->RentPerMonth(), highest);
            }
            // Closed before the next round, so that the search by type finds the new view and not
            // this one.
            view->CloseAndDestroy();
            test::StepFrames(1);
        }
}

// The family ticked gets the house, and the house service closes the popup.
TEST(RentOut, LetsTheHouseToTheFamilyTicked)
{
    const auto player = AmericanAged(40);
    const auto house = New<HouseData>();
    house->SetTitle("Lakeside Cottage");
    house->IncreaseValuePrice(500'000);
    house->SetHouseNumber(7);
    RentOutAssetPopupController(AssetOwnershipType::Property, house).SetupControllerAndSpawnView();
    Shot("rent_out");
    EXPECT_TRUE(Shows("Lakeside Cottage, house # 7"));
    // Each family is one line, and the popup says nothing but its title over them.
    EXPECT_FALSE(Shows("These families would like to move in. Each offers a monthly rent."));
    EXPECT_FALSE(Shows("IDENTITY:"));
    // The size of a family varies between openings, so either number of adults will do, and below
    // either number of kids.
    EXPECT_TRUE(Shows(" family (1 adult, ") || Shows(" family (2 adults, "));
    EXPECT_TRUE(Shows(", 1 kid)") || Shows(", 2 kids)"));
    EXPECT_TRUE(ConfirmIsRefusedWith("Choose Tenant"));
    // Holds its own reference to the tenant, because the confirm closes the popup and the view's
    // list goes with it.
    const Ref<PropertyTenant> first = engine::World::Find<RentOutAssetPopupView>()->TenantsUsed().front();
    // Tapping by the shared name Option takes the first row, which has to be the first tenant of
    // the view's list.
    ASSERT_TRUE(Tap("Option") && Tap("Confirm"));
    EXPECT_EQ(house->PropertyTenant(), first);
    EXPECT_TRUE(house->IsPropertyBeingRentedOut());
    EXPECT_FALSE(engine::World::Find<RentOutAssetPopupView>());

    // Only a property is rented out: offered for another kind of asset, the popup keeps its families and stays open.
    const auto boat = New<HouseData>();
    // The boat is a HouseData too, so the refusal rests on the ownership type that is passed and
    // not on the class of the asset.
    RentOutAssetPopupController(AssetOwnershipType::Boat, boat).SetupControllerAndSpawnView();
    EXPECT_FALSE(Shows("Lakeside Cottage, house # 7"));
    ASSERT_TRUE(Tap("Option") && Tap("Confirm"));
    EXPECT_FALSE(boat->PropertyTenant());
    EXPECT_TRUE(Shows(" family ("));
}

// The form's confirm renames the player itself, for the fee.
TEST(NameForm, RefusesBlanksAndDefusesWhatIsTyped)
{
    const auto player = AmericanAged(30);
    player->CharacterFinancesData()->SetBankBalance(500);
    MainInputsPopupController(player, MainInputsPopupType::NameChange).SetupControllerAndSpawnView();
    Pause();
    EXPECT_TRUE(Shows("Send an application"));
    // Blanks alone are no name for the player. The form for another person, tested below, takes
    // them.
    ASSERT_TRUE(test::Type("Input1", "   "));
    EXPECT_TRUE(ConfirmIsRefusedWith("Please choose a first name."));
    // The text mixes a markup tag, a format placeholder, a text token and an emoji, all of which
    // have to survive as typed characters.
    ASSERT_TRUE(test::Type("Input1", " <b>Bo</b> {0} $_NAME🙂"));
    EXPECT_TRUE(ConfirmIsRefusedWith("Please choose a last name."));
    ASSERT_TRUE(test::Type("Input2", std::string(100, 'W')));
    Shot("name");
    ASSERT_TRUE(Tap("Confirm"));

    const std::string first = player->CharacterPersonalData()->FirstName();
    // The stored name carries joiners between the characters that would otherwise have an effect.
    // Without them it equals what was typed, and with them none of the three live sequences is
    // found in it.
    EXPECT_EQ(engine::WithoutJoiners(first), " <b>Bo</b> {0} $_NAME🙂") << "a name is kept as it was typed";
    for (const char* live : {"<b>", "{0}", "$_"})
        EXPECT_FALSE(engine::Contains(first, live)) << live;
    EXPECT_EQ(player->CharacterPersonalData()->LastName(), std::string(100, 'W')) << "a name has no length limit";
    // 500 less a fee of 150. The two refused confirms before it cost nothing.
    EXPECT_EQ(player->CharacterFinancesData()->BankBalance(), 350);
}

// Another's new name is the person's own, and costs nothing.
TEST(NameForm, RenamesThePersonEditedForFree)
{
    const auto player = AmericanAged(30);
    player->CharacterFinancesData()->SetBankBalance(500);
    const auto aunt = New<TovrennaCharacter>();
    // The gender decides the pronoun in the form's line, "her" here.
    aunt->CharacterPersonalData()->SetGender(GenderType::Female);
    MainInputsPopupController(aunt, MainInputsPopupType::NameChangeOtherCharacter).SetupControllerAndSpawnView();
    Pause();
    EXPECT_TRUE(Shows("Change her official name."));
    const engine::Widget details = engine::Canvas::Shown().back()->Find("Details");
    EXPECT_TRUE(details.IsVisible()) << "the detail line stands, empty, where the player's own shows the cost";
    EXPECT_EQ(details.Find("Detail").GetText("text"), "");
    EXPECT_FALSE(Shows("Cost:"));
    ASSERT_TRUE(test::Type("Input1", "Mira") && test::Type("Input2", "Holt") && Tap("Confirm"));
    EXPECT_EQ(aunt->FullName(), "Mira Holt");
    // The form belongs to the aunt, but the balance to watch is the player's, who would be the one
    // to pay.
    EXPECT_EQ(player->CharacterFinancesData()->BankBalance(), 500);

    // Only an empty name is refused: one of blanks is another's to keep, as it was typed.
    Pause();
    MainInputsPopupController(aunt, MainInputsPopupType::NameChangeOtherCharacter).SetupControllerAndSpawnView();
    Pause();
    EXPECT_TRUE(ConfirmIsRefusedWith("Please choose a first name."));
    ASSERT_TRUE(test::Type("Input1", " Ada "));
    EXPECT_TRUE(ConfirmIsRefusedWith("Please choose a last name."));
    // Two spaces pass as a last name here, while the same form refused the empty field just
    // before.
    ASSERT_TRUE(test::Type("Input2", "  ") && Tap("Confirm"));
    EXPECT_EQ(engine::WithoutJoiners(aunt->FirstName()), " Ada ");
    EXPECT_EQ(engine::WithoutJoiners(aunt->LastName()), "  ");
}

// The form's confirm hands the place chosen to the move or the visa application.
TEST(MoveForm, RefusesOnlyThePlaceWhereThePlayerLives)
{
    NationalityDataService nationalities;
    const auto player = AmericanAged(30);
    const auto home = player->CharacterCountryData();
    const std::string elsewhere = nationalities.NationOf(CountryCodeType::US)->defaultCities.at(1);
    // The home city becomes the first three letters of the target's name. A comparison that
    // accepts part of a name would take the two for the same place and refuse the move.
    home->SetCity(elsewhere.substr(0, 3));

    MainInputsPopupController(player, MainInputsPopupType::MoveToNewCity).SetupControllerAndSpawnView();
    Shot("move");
    // The form opens on the place where the player lives, so confirming it untouched is refused.
    EXPECT_TRUE(ConfirmIsRefusedWith("Try Again"));
    // The first confirm closes the city chooser and the second sends the form.
    ASSERT_TRUE(Tap("Picker2") && Tick(elsewhere) && Tap("Confirm") && Tap("Confirm"));
    Pause();
    EXPECT_TRUE(Shows("ready to move to " + elsewhere));
    GameManager::CloseAllPopups();
    Pause();

    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    // The lines pile up over several applications, so this asks for exactly one that names the
    // given country: neither none nor a repeat.
    const auto applied = [&lines](const std::string& country) {
        return std::ranges::count(lines, "2 _nationDataToUse.Country: " + country) == 1;
    };
    MainInputsPopupController(player, MainInputsPopupType::Emigrate).SetupControllerAndSpawnView();
    // Picking the home country by hand must be refused just like leaving it as it was.
    ASSERT_TRUE(Tap("Picker1") && Tick(home->Country()) && Tap("Confirm"));
    EXPECT_TRUE(ConfirmIsRefusedWith("Try Again"));
    ASSERT_TRUE(Tap("Picker1") && Tick("Japan") && Tap("Confirm") && Tap("TravelVisa"));
    Shot("emigrate");
    ASSERT_TRUE(Tap("Confirm"));
    Pause();
    EXPECT_TRUE(applied("Japan"));
    EXPECT_TRUE(Shows("Japan's immigration services have approved your request."));
    const auto city = std::ranges::find_if(
        lines, [](const std::string& line) { return line.starts_with("2 _nationDataToUse.City: "); });
    ASSERT_NE(city, lines.end());
    // No city was picked, so the form chose one itself. Which one is left open, but it has to be
    // one of Japan's.
    EXPECT_EQ(std::ranges::count(nationalities.NationOf(CountryCodeType::JP)->defaultCities,
                                 city->substr(std::string_view("2 _nationDataToUse.City: ").size())),
              1);
    GameManager::CloseAllPopups();
    Pause();

    // A country whose name holds the player's is still another country.
    player->SetCharacterCountryData(nationalities.GetCountryData(CountryCodeType::CN));
    MainInputsPopupController(player, MainInputsPopupType::Emigrate).SetupControllerAndSpawnView();
    ASSERT_TRUE(Tap("Picker1") && Tick("Taiwan, Republic of China") && Tap("Confirm") && Tap("Confirm"));
    engine::SetLogSink([](std::string_view) {});
    EXPECT_TRUE(applied("Taiwan, Republic of China"));
}

TEST(SingleInput, TidiesAPetsNameAndRenamesAnAccount)
{
    const auto player = AmericanAged(30);
    const auto pet = New<PetCharacter>();
    pet->SetName("Biscuit");
    MainOneInputPopupController(pet).SetupControllerAndSpawnView();
    Pause();
    EXPECT_TRUE(Shows("Biscuit"));
    EXPECT_TRUE(ConfirmIsRefusedWith("Please choose a name."));
    ASSERT_TRUE(test::Type("Input", " sir  o'malley 3 "));
    Shot("pet_name");
    ASSERT_TRUE(Tap("Confirm"));
    // Outer blanks go, double ones shrink to one, the digit is dropped and each word gets a
    // capital. The letter after the apostrophe stays small, so the result is O'malley.
    EXPECT_EQ(pet->Name(), "Sir O'malley");
    // The message gives both names, so the old one has to be read before the new one is stored.
    EXPECT_TRUE(Shows("You've just changed a name for your pet Biscuit. New name: Sir O'malley."));
    GameManager::CloseAllPopups();
    Pause();
    MainOneInputPopupController(pet).SetupControllerAndSpawnView();
    Pause();
    ASSERT_TRUE(test::Type("Input", "Bartholomew Fitzwilliam The Third") && Tap("Confirm"));
    EXPECT_EQ(pet->Name(), "Bartholomew Fitzwilliam The Third") << "a pet's name has no length limit";
    GameManager::CloseAllPopups();
    Pause();

    const auto account = New<SocialMediaPlatform>();
    // The popup below is opened with "first" and reaches this account, whose UID merely contains
    // that word.
    account->SetUID("account-first-7");
    // The record is set on the player before the account is added, since the list of accounts is
    // part of it.
    player->SetCharacterSocialMediaData(New<SocialMediaData>());
    player->CharacterSocialMediaData()->SocialMediaPlatforms().push_back(account);
    MainOneInputPopupController(MainOneInputPopupType::SocialMediaUsernameChange, "first")
        .SetupControllerAndSpawnView();
    Pause();
    std::vector<std::string> logged;
    engine::SetLogSink([&](std::string_view line) { logged.emplace_back(line); });
    ASSERT_TRUE(test::Type("Input", "<i>tom_99") && Tap("Confirm"));
    engine::SetLogSink([](std::string_view) {});
    // An @ is put in front of what was typed. The markup stays in the name, split by joiners as in
    // the name form.
    EXPECT_EQ(engine::WithoutJoiners(account->Username()), "@<i>tom_99");
    // The text searched for starts after the opening bracket, because a joiner stands between that
    // bracket and the letter.
    EXPECT_TRUE(Shows("i>tom_99 on your"));
    // The event names the platform as files and reports know it, not by the name the player sees.
    EXPECT_TRUE(engine::Has(logged, std::string("Analytics event: social_instagram_usrnm")));
    Pause();
    MainOneInputPopupController(MainOneInputPopupType::SocialMediaUsernameChange, "first")
        .SetupControllerAndSpawnView();
    Pause();
    ASSERT_TRUE(test::Type("Input", "@tom ") && Tap("Confirm"));
    // The @ is added without looking whether one is already there, and the blank at the end is
    // kept.
    EXPECT_EQ(engine::WithoutJoiners(account->Username()), "@@tom ") << "a user name is kept as it was typed";

    // Only an empty user name is refused.
    Pause();
    MainOneInputPopupController(MainOneInputPopupType::SocialMediaUsernameChange, "first")
        .SetupControllerAndSpawnView();
    Pause();
    EXPECT_TRUE(ConfirmIsRefusedWith("Please choose a name."));
    ASSERT_TRUE(test::Type("Input", "   ") && Tap("Confirm"));
    EXPECT_EQ(engine::WithoutJoiners(account->Username()), "@   ");
}

// The option list and both forms show a screenshot that was shared from them in a picture of their own, and stay open.
TEST(SharedPicture, TheOptionListAndBothFormsShowTheirOwn)
{
    const auto player = AmericanAged(30);
    const auto pet = New<PetCharacter>();
    // Four ways to open a popup with a share button. The second goes through an interaction, which
    // opens the popup itself, and the last two hold their own references to the player and the
    // pet.
    const std::function<void()> opens[] = {
        [] {
            MainChoicePopupController(New<InteractionSportspersonSkills>(SportspersonSportType::Soccer), Leisure_Bar)
                .SetupControllerAndSpawnView();
        },
        [] { New<InteractionSportspersonSkills>(SportspersonSportType::Soccer)->ExecuteInteractionWith({}); },
        [player] { MainInputsPopupController(player, MainInputsPopupType::Emigrate).SetupControllerAndSpawnView(); },
        [pet] { MainOneInputPopupController(pet).SetupControllerAndSpawnView(); },
    };
    for (const auto& open : opens) {
        // All rounds write to the same path. Without the removal, a share that saved nothing could
        // pass with the picture from the round before; removing a file that does not exist does no
        // harm.
        std::filesystem::remove(ScreenshotManager::Instance().GetFullPath());
        open();
        Pause();
        const engine::Widget root = engine::Canvas::Shown().back()->Root();
        ASSERT_TRUE(root.Has("SharePicture"));
        EXPECT_EQ(root.Find("SharePicture").GetText("icon"), "");
        ASSERT_TRUE(Tap("Share"));
        test::StepFrames(2);
        EXPECT_EQ(root.Find("SharePicture").GetText("icon"), ScreenshotManager::Instance().GetFullPath().string());
        // The place of the entry in the array, 0 to 3, gives each picture its own name. This works
        // because the loop variable is a reference into the array and not a copy.
        Shot("shared_from_" + std::to_string(&open - opens));
        ASSERT_TRUE(Tap("Close"));
    }
}

// A screenshot shared from the cash popup shows in a picture of its own.
TEST(CashAmount, ShowsASharedScreenshotInItsOwnPicture)
{
    AmericanAged(30);
    ChooseCashAmountPopupController(PersonAged(30), ChooseCashAmountPopupModel::ChooseCashAmountPopupType::AskCash)
        .SetupControllerAndSpawnView();
    Pause();
    const engine::Widget root = engine::Canvas::Shown().front()->Root();
    ASSERT_TRUE(root.Has("SharePicture"));
    // The shot is taken of the popup with no amount typed, so sharing does not depend on a valid
    // entry.
    ASSERT_TRUE(Tap("Share"));
    test::StepFrames(2);
    EXPECT_EQ(root.Find("SharePicture").GetText("icon").c_str(), ScreenshotManager::Instance().GetFullPath().string());
    ASSERT_TRUE(Tap("Close"));
}

TEST(CashAmount, GivesNoMoreThanTheBalanceAndNeverNothing)
{
    const auto player = AmericanAged(30);
    player->CharacterFinancesData()->SetBankBalance(500);
    const auto person = PersonAged(30);
    // Read before the gift, so that the check at the end does not assume what a new person owns.
    const int64_t before = person->CharacterFinancesData()->BankBalance();
    ChooseCashAmountPopupController(person, ChooseCashAmountPopupModel::ChooseCashAmountPopupType::GiveCash)
        .SetupControllerAndSpawnView();
    Pause();
    EXPECT_TRUE(Shows("Choose how much cash you want to give:"));
    // Nothing and zero count as no amount. So does a number of 10'000 digits, which fits no
    // integer type and must not wrap round into a small sum. 501 is a proper amount but one more
    // than the balance.
    const std::pair<std::string, const char*> refusals[] = {
        {"", "Choose an amount"},
        {"0", "Choose an amount"},
        {std::string(10'000, '9'), "Choose an amount"},
        {"501", "You don't have enough money in your bank account."}};
    // One popup serves all four tries: a refusal leaves it open, and the next text replaces the
    // last.
    for (const auto& [typed, notice] : refusals)
        EXPECT_TRUE(test::Type("Input", typed) && ConfirmIsRefusedWith(notice)) << notice;
    // The whole balance may be given: 500 of 500 passes where 501 did not, and leaves exactly 0.
    ASSERT_TRUE(test::Type("Input", "500"));
    Shot("cash");
    ASSERT_TRUE(Tap("Confirm"));
    // The popup gives the money itself, and the scene of the gift plays over it.
    EXPECT_EQ(player->CharacterFinancesData()->BankBalance(), 0);
    EXPECT_EQ(person->CharacterFinancesData()->BankBalance(), before + 500);
    EXPECT_TRUE(Shows("Give Cash"));
    // The popup has closed by the time the scene of the gift is showing.
    EXPECT_FALSE(Shows("Choose how much cash you want to give:"));
}

} // namespace

} // namespace TOVRENNA_FILES::Scripts
