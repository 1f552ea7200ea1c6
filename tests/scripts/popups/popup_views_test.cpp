/*
 * Drives popups as a player would: a test builds a main, support or cutscene popup record, shows
 * it, steps simulated time, taps its controls by name, and then checks screen, queues, events and
 * character. Main popups and the results they lead to pass through queues whose head decides what
 * is shown next, so tests that loop clear the queue or destroy views between rounds. Time steps
 * are chosen around the fades and the usual three-second closing delay of a cutscene. Log sinks
 * and event listeners capture locals, so they are released or replaced before those locals go.
 */
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/storage/record_graph.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/views/ui_view_service.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "scripts/minigames/intimacy/sex_mini_game.h"
#include "scripts/outlaw/outlaw_acts.h"
#include "scripts/popups/cutscene_popup.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/popups/supporting_main_popup.h"
#include "scripts/popups/view/general_text_animation.h"
#include "scripts/popups/whats_new.h"
#include "tests/scripts/popups/popup_test.h"
#include "tests/support/people.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {

namespace {

using PopupViews = PopupTest;
using test::Shows;

// Given as a callback wherever a test needs one that fails.
void Throw()
{
    throw std::runtime_error("a broken callback");
}

// Follows one answer through all its effects: its callback, its change of stats, its line in the
// story log and the closing of the popup.
TEST_F(PopupViews, AnAnswerCountsOnceAndIsWrittenIntoTheStory)
{
    int runs = 0;
    // The second answer is left empty on purpose, between two real ones, to see what becomes of
    // the numbering.
    MainPopup::Create({.theme = "Street",
                       .title = "Lost Wallet",
                       .text = "A fat wallet lies on the pavement, and nobody is looking your way.",
                       .question = "What will you do?",
                       .icon = "emoji:👛"},
                      {{"Walk on"},
                       {},
                       {"Hand it in", "I handed in a wallet.", {5, -60}, {}, [&] { ++runs; }},
                       {"Keep the cash and post the wallet back to its owner"}})
        ->Show();
    test::StepSeconds(0.4f);
    test::Shot("popup_question");

    // The empty answer has no button, yet it keeps its place: the third entry is still Answer2,
    // not Answer1.
    EXPECT_FALSE(test::Tap("Answer1"));
    EXPECT_TRUE(test::Tap("Answer2"));
    // A second tap before any frame has run must not count again, or the callback would run twice
    // and happiness would read 60.
    test::Tap("Answer2");
    test::StepFrames();

    EXPECT_EQ(runs, 1);
    EXPECT_EQ(player->CharacterStatsData()->Happiness(), 55);
    // Health stops at zero: 50 - 60 would be -10. Looks has no change in the answer and stays at
    // 50.
    EXPECT_EQ(player->CharacterStatsData()->Health(), 0);
    EXPECT_EQ(player->CharacterStatsData()->Looks(), 50);
    EXPECT_EQ(player->CharacterStorylineLogsData().size(), 1u);
    EXPECT_TRUE(IsScreenClear());
}

// An answer that promises +5 happiness and +7 health gives less to a player in hardship. From 30
// without a house, health changes by -2 instead of +7, while happiness still gets its +5. In
// prison both change by -2, even for a house owner of 20.
TEST_F(PopupViews, HardshipOverridesAnAnswersStats)
{
    // The first two rows differ by one year to pin the age limit, and the third differs from the
    // second by the house alone. With 50 as the start, 57 is the answer's own +7 and 48 is the
    // hardship's -2.
    const struct {
        int age;
        bool ownsHouse, isInPrison;
        double happiness, health;
    } cases[] = {
        {29, false, false, 55, 57}, {30, false, false, 55, 48}, {30, true, false, 55, 57}, {20, true, true, 48, 48}};
    for (const auto& each : cases) {
        CharacterStatsData& stats = *player->CharacterStatsData();
        // Set back to 50 in each round, since the same player goes through every case and the
        // changes would otherwise add up.
        stats.SetHappiness(50);
        stats.SetHealth(50);
        player->CharacterPersonalData()->SetAge(each.age);
        player->CharacterPropertyData()->SetHasPurchasedAnyHouse(each.ownsHouse);
        player->CharacterCrimeData()->SetIsInPrison(each.isInPrison);
        // Pushed straight onto the queue and answered through a controller, so no view, fade or
        // tap takes part in the sums.
        Queue().push_back(MainPopup::Create({}, {{.label = "Go", .stats = {5, 7, 0, 0}}}));
        MainPopupController().ProcessMainButtonClicked(0, "");
        EXPECT_EQ(stats.Happiness(), each.happiness) << each.age;
        EXPECT_EQ(stats.Health(), each.health) << each.age;
    }
}

// The follow-up is looked up by the answer's index in the list of titles. Answer 0 finds "Splash",
// answer 1 finds an empty title, and answer 2 lies past the end of the list; the last two must
// lead to no follow-up rather than to an empty one.
TEST_F(PopupViews, OnlyAnAnswerWithATitleHasAFollowUpAndItGoesBeforeTheQueue)
{
    for (const int answer : {0, 1, 2}) {
        const auto popup = MainPopup::Create({.title = "Dare"}, {{"Jump"}, {"Climb"}, {"Leave"}});
        popup->SetSupportPopupData(true, {"Splash", ""}, {"You made it."}, {});
        popup->Show();
        // Waits behind the open popup. It must still be waiting once the follow-up has been shown
        // and closed, which proves that the follow-up did not take its turn or push it out.
        Queue().push_back(SupportPopup::Create({.title = "Unrelated"}));
        ASSERT_TRUE(Press("Answer" + std::to_string(answer)));
        EXPECT_EQ(Shows("Splash"), answer == 0);
        // Without a follow-up there is no "Ok" to press, because the unrelated popup does not open
        // by itself here.
        EXPECT_EQ(Press("Ok"), answer == 0);
        EXPECT_EQ(Queue().size(), 1u);
        // Otherwise the next round's popup would line up behind the unrelated one.
        Queue().clear();
    }
}

// A popup about a baby or a toddler names the picture it shows them by in the log; an older person's has no line.
TEST_F(PopupViews, APopupAboutABabyLogsThePictureItShows)
{
    // The two ages lie on either side of the limit: a child of 3 is still shown by the baby
    // picture, one of 4 no longer is.
    for (const auto& [age, logged] : {std::pair{3, true}, {4, false}}) {
        const auto baby = Named(PersonAged(age), "Pip");
        baby->CharacterVisualAvatarData()->SetBabyAvatarIconPath("BabyAvatarIcons/avaImg_female_tan_blackhair1");
        std::vector<std::string> lines;
        engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
        MainPopup::Create({.type = PopupType::Friends, .title = "Playdate", .character = baby}, {{"Wave"}})->Show();
        test::StepFrames(2);
        // The sink holds a reference to this round's list of lines, so it is replaced before the
        // list goes out of scope.
        engine::SetLogSink([](std::string_view) {});
        EXPECT_EQ(std::ranges::count(lines, "Loading baby avatar for: Pip at: BabyAvatarIcons/"
                                            "avaImg_female_tan_blackhair1"),
                  logged ? 1 : 0)
            << age;
        ASSERT_TRUE(Press("Answer0"));
        Queue().clear();
    }
}

// A main controller can find a support popup at the head of the queue, and a supporting controller
// a main popup. In both cases the popup at the head is shown by the controller of its own kind,
// and order in the queue is kept.
TEST_F(PopupViews, EachControllerHandsOverAHeadOfTheOtherKind)
{
    // With nothing queued, neither controller may spawn a view.
    MainPopupController().SetupControllerAndSpawnView();
    SupportingMainPopupController().SetupControllerAndSpawnView();
    EXPECT_TRUE(engine::Canvas::Shown().empty());

    int askedForNext = 0;
    engine::Lifetime listening;
    MainPopupController::OnMainSceneCheckIfNeedToShowAnotherPopup.Subscribe(listening, [&] { ++askedForNext; });
    // Put at the head before the interview is shown, so the main popup's own show comes upon a
    // support popup first.
    Queue().push_back(SupportPopup::Create(PopupType::InfoPopup, "", "Notice", ""));
    MainPopup::Create({.title = "Interview"}, {{"Begin"}})->Show();
    // "Ok" belongs to the notice, so the tap succeeds only if the notice was shown ahead of the
    // interview. Closing it asks the main scene once for the next popup.
    EXPECT_TRUE(Press("Ok"));
    EXPECT_EQ(askedForNext, 1);

    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    // Now the other way round: the request is for a support popup, but the interview heads the
    // queue. The log names the type that was found there, and one canvas shows the interview.
    SupportPopup().LoadAndShowSupportPopupInfo("Later", "");
    test::StepFrames();
    engine::SetLogSink([](std::string_view) {});
    EXPECT_TRUE(Shows("Interview"));
    EXPECT_EQ(engine::Canvas::Shown().size(), 1u);
    EXPECT_EQ(Queue().size(), 1u);
    EXPECT_THAT(lines, testing::Contains("resultPopup.GetType().Name: MainPopup"));
}

// A callback that throws is recorded as an error and must not keep its popup on the screen, or the
// player would be stuck behind it.
TEST_F(PopupViews, EveryPopupClosesWithoutAnswersAndWhenItsCallbacksThrow)
{
    // The one answer has no label, yet it can still be tapped as Answer0. Both the answer's own
    // callback and the popup's general one throw, so this popup accounts for two errors.
    const auto main = MainPopup::Create({.title = "Mute"}, {{.run = Throw}});
    main->SetExecutableActionHappened(Throw);
    main->Show();
    EXPECT_TRUE(Press("Answer0"));

    const auto result = SupportPopup::Create({.title = "Result"});
    result->SetExecutableActionConsequence(Throw);
    result->Show();
    EXPECT_TRUE(Press("Close"));

    CutscenePopup().LoadAndShowCutscenePopup({.title = "Scene"}, {}, Throw);
    // Just past the usual delay of three seconds, after which the cutscene closes by itself and
    // runs its failing result.
    test::StepSeconds(3.2f);
    EXPECT_TRUE(engine::Canvas::Shown().empty());
    // Two from the main popup, one from the result and one from the cutscene. A lower count would
    // mean that the first failure kept a later callback from running.
    EXPECT_EQ(engine::FaultCount(engine::Fault::Error), 4);
    engine::ClearFaults();
}

// A show operation is called on a record that the caller makes: it queues and shows a record of its own, and the one
// it was called on stays as it was, off the queue.
TEST_F(PopupViews, AShowOperationLeavesTheRecordItIsCalledOn)
{
    const SupportPopup blank;
    EXPECT_EQ(blank.Type(), PopupType::DefaultPopup);
    EXPECT_EQ(blank.PriorityLevelType(), PopupPriorityLevelType::Low);

    const auto caller = SupportPopup::Create(PopupType::SimplePopup, "Icons/QuestionIcons/039-letter", "Mine", "Kept");
    // The two calls go separate ways: "Queued" is what the screen shows after two frames, while
    // "Shown" stays alone in the support queue.
    caller->LoadEnqueueSupportPopupDefaultWthDetailsAndProgressBars(
        {.type = PopupType::SimplePopup, .title = "Queued"});
    caller->LoadAndShowSupportPopupInfo("Shown", "A notice of its own.");
    const auto& queue = QueuesDispatcher::GetSupportPopupQueue();
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue.front()->MainTitle(), "Shown");
    test::StepFrames(2);
    EXPECT_TRUE(Shows("Queued"));
    EXPECT_EQ(caller->MainTitle(), "Mine");
    EXPECT_EQ(caller->MainText(), "Kept");
    EXPECT_EQ(caller->Type(), PopupType::SimplePopup);
    // The test's own reference is the only one left, so neither a queue nor a view has kept the
    // record.
    EXPECT_EQ(caller->ReferenceCount(), 1);

    const auto cutsceneCaller = New<CutscenePopup>();
    // The delay of 15 is meant for the new record. The caller keeps its default of 3 and its empty
    // title.
    cutsceneCaller->LoadAndShowCutscenePopup({.title = "Chat"}, {}, {}, 15);
    EXPECT_TRUE(QueuesDispatcher::GetCutscenePopupQueue().empty());
    EXPECT_EQ(cutsceneCaller->HideDelay(), 3);
    EXPECT_EQ(cutsceneCaller->MainTitle(), "");
}

// A pet's cutscene carries the pet and nobody beside the player, and closes after the usual three seconds.
TEST_F(PopupViews, APetsCutsceneHoldsThePetAndNoOneElse)
{
    Ref<CutscenePopup> shown;
    engine::Object& listening = engine::Object::Create("Listening");
    // The event hands over the record that is really shown, which is not the temporary one the
    // show operation is called on.
    CutscenePopupView::OnInteractionExecuteCutscene.Subscribe(
        listening, [&](const Ref<CutscenePopup>& popup, CutscenePanel) { shown = popup; });
    const auto cat = New<PetCharacter>();
    bool ended = false;
    // A person is passed along with the pet on purpose: the record that is shown must drop the
    // person and keep the pet.
    CutscenePopup().LoadAndShowCutscenePopupPet({.title = "Feed", .character = Named(PersonAged(30)), .pet = cat}, {},
                                                [&] { ended = true; });
    test::StepFrames(2);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->CharacterForPopup());
    EXPECT_TRUE(shown->PetCharacterForPopup() == cat);
    EXPECT_EQ(shown->HideDelay(), 3);
    test::StepSeconds(3.2f);
    EXPECT_TRUE(ended);
}

// Once a cutscene has closed, nothing of it holds its person: someone of a life that has ended since is let go, and
// the files of that person go with the life.
// The stage is told of the scene as the popup starts, before a closing timer can run the result: a record with no
// delay at all still plays its scene first.
TEST_F(PopupViews, ACutsceneStartsItsSceneBeforeItsResult)
{
    std::vector<std::string> order;
    engine::Lifetime listening;
    CutscenePopupView::OnInteractionExecuteCutscene.Subscribe(
        listening, [&](const Ref<CutscenePopup>&, CutscenePanel) { order.emplace_back("scene"); });
    // A delay of 0 makes the result due at once, which is the hardest case for the order: the
    // scene must still be announced first.
    CutscenePopup().LoadAndShowCutscenePopup(
        {.title = "Pickpocket"}, {}, [&] { order.emplace_back("result"); }, 0);
    test::StepSeconds(0.5f);
    EXPECT_EQ(order, (std::vector<std::string>{"scene", "result"}));
    Press("Ok");
}

// The caller's flag picks the two-button template; a kind that waits for an answer gets it whatever its caller asks.
TEST_F(PopupViews, ACutsceneHasTwoButtonsWhenItsCallerOrItsKindAsks)
{
    using enum InteractionType;
    // The insult follows its caller's flag in both directions. The robbery passes false and gets
    // two buttons all the same, since it waits for an answer.
    const struct {
        InteractionType kind;
        bool isTwoButtonPopup;
        const char* shown;
    } cases[] = {{NPC_Insult, false, "CutscenePopup"},
                 {NPC_Insult, true, "ActionCutsceneTwoButtonPopup"},
                 {Outlaw_Robbery, false, "ActionCutsceneTwoButtonPopup"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} {}", engine::NameOf(each.kind), each.isTwoButtonPopup));
        CutscenePopup().LoadAndShowCutscenePopup({.title = "Insult", .interaction = each.kind}, {}, {}, 3,
                                                 each.isTwoButtonPopup);
        test::StepFrames(2);
        const auto view = engine::World::Find<CutscenePopupView>();
        ASSERT_NE(view, nullptr);
        // The object that owns the view bears the name of the template it was spawned from, which
        // tells the two templates apart.
        EXPECT_EQ(view->Owner().Name(), each.shown);
        // Removed by hand before its delay runs out, so that the next round's search finds the new
        // view and not this one.
        view->Owner().Destroy();
        test::StepFrames(2);
    }
}

// A popup faded out stays on screen and in the displayed list; faded in again with no fade time, it is whole at once.
TEST_F(PopupViews, APopupFadesOutAndBackWithoutLeaving)
{
    std::vector<std::string> shown;
    engine::Lifetime listening;
    BasePopupView::OnAddToActivePopupsDisplayed.Subscribe(
        listening, [&](const Ref<BaseViewModel>& model) { shown.push_back(model->Title); });
    int removed = 0;
    BasePopupView::OnRemoveFromActivePopupsDisplayed.Subscribe(listening,
                                                               [&](const Ref<BaseViewModel>&) { ++removed; });
    // A robbery waits for an answer, so it does not close by itself while the test fades it out
    // and in.
    CutscenePopup().LoadAndShowCutscenePopup({.title = "Pickpocket", .interaction = InteractionType::Outlaw_Robbery},
                                             {}, {}, 3);
    test::StepSeconds(0.5f);
    auto* view = engine::World::Find<CutscenePopupView>();
    ASSERT_NE(view, nullptr);
    // The displayed list knows a popup by its template's name, not by the title "Pickpocket" that
    // the player reads.
    EXPECT_EQ(shown, std::vector<std::string>{"ActionCutsceneTwoButtonPopup"});
    EXPECT_EQ(view->BaseModel()->Title, "ActionCutsceneTwoButtonPopup");
    EXPECT_EQ(view->GetCanvas().Alpha(), 1);

    view->FadeOutPopup();
    test::StepSeconds(0.5f);
    EXPECT_EQ(view->GetCanvas().Alpha(), 0);
    // With no fade time the alpha must be 1 straight after the call, which is why no frame is
    // stepped before it is read.
    view->SetFadeDuration(0);
    view->FadeInPopup();
    EXPECT_EQ(view->GetCanvas().Alpha(), 1);
    EXPECT_EQ(removed, 0);

    // Fading alone has sent no removal; destroying the view sends exactly one.
    view->Owner().Destroy();
    test::StepFrames(2);
    EXPECT_EQ(removed, 1);
}

// Measures the person's references before a cutscene and again after it. The count must come back
// to where it was, first for a popup that closes by itself and then for a murder that is called
// off.
TEST_F(PopupViews, ACutsceneHoldsItsPersonNoLongerThanItIsShown)
{
    const auto person = Named(PersonAged(30), "Taylor");
    const int held = person->ReferenceCount();
    CutscenePopup().LoadAndShowCutscenePopup({.title = "Pickpocket", .character = person}, {}, {}, 3);
    test::StepFrames(2);
    ASSERT_FALSE(engine::Canvas::Shown().empty());
    test::StepSeconds(3.5f);
    ASSERT_TRUE(engine::Canvas::Shown().empty());
    // Objects that refer to each other in a ring outlive their last outside reference until the
    // collector runs, so the count is fair only after it.
    engine::CycleCollector::Collect();
    EXPECT_EQ(person->ReferenceCount(), held);

    // A murder waits in its slot for its popup's decision, and no longer.
    CutscenePopupView::InteractionOutlawMurderTemp() = New<InteractionOutlawMurder>(true, person);
    CutscenePopup::Create({.title = "Murder", .interaction = InteractionType::Outlaw_Murder, .character = person}, {},
                          {})
        ->Show();
    test::StepSeconds(1);
    ASSERT_TRUE(test::Tap("Answer1"));
    test::StepSeconds(1);
    // Changing one's mind empties the slot too. The murder holds its victim, so a slot left full
    // would keep the person's count one higher.
    EXPECT_FALSE(CutscenePopupView::InteractionOutlawMurderTemp());
    engine::CycleCollector::Collect();
    EXPECT_EQ(person->ReferenceCount(), held);
}

// The popup of a birth has a field for the name. Blanks alone are refused and the popup stays open
// for another try; a real name is taken without the spaces around it.
TEST_F(PopupViews, ANewbornTakesTheTypedNameButNotABlankOne)
{
    const auto baby = Named(RelationAged(0, RelationshipType::Daughter));
    const auto popup = MainPopup::Create({.type = PopupType::NewMyBabyBorn,
                                          .theme = "Family",
                                          .title = "It's a girl!",
                                          .text = "Your daughter was born this morning.",
                                          .question = "What will you call her?",
                                          .icon = "emoji:🍼",
                                          .character = baby},
                                         {{"Name her"}});
    popup->SetProgressBars({{"Health", 92}, {"Happiness", 39.9}, {"Intellect", 12}, {"Looks", 70}});
    popup->Show();
    test::StepSeconds(1);
    test::Shot("popup_baby");
    // A ring shows whole numbers and cuts off the rest: 39.9 reads 39%, not 40%.
    EXPECT_TRUE(Shows("39%"));

    // Three spaces are not a name, so the baby is still Ada after the button is pressed.
    test::Type("Name", "   ");
    Press("Answer0");
    EXPECT_EQ(baby->FirstName(), "Ada");
    // The field can still be typed into, which shows that the first press left the popup open.
    ASSERT_TRUE(test::Type("Name", " Nell "));
    Press("Answer0");
    EXPECT_EQ(baby->FirstName(), "Nell");
}

// A result's ring reads its value cut toward zero, below zero as above it.
TEST_F(PopupViews, AResultRingReadsItsValueCutTowardZero)
{
    const auto popup = SupportPopup::Create({.title = "A hard year"});
    // Happiness at -5.7 tells cutting from rounding: rounding or flooring gives -6, cutting toward
    // zero gives -5. Likewise 57.9 reads 57.
    popup->SetProgressBars({{"Health", 57.9, -3.2}, {"Happiness", -5.7, -12.7}, {"Looks", -5, 999}});
    popup->Show();
    test::StepSeconds(1);
    EXPECT_TRUE(Shows("57%"));
    EXPECT_TRUE(Shows("-5%"));
    EXPECT_FALSE(Shows("-6%"));
    EXPECT_FALSE(Shows("-4%"));
}

// The popup offers a panel for a picture through an event. Until a listener claims it the stage
// stays hidden, so a popup whose scene nobody plays has no empty gap.
TEST_F(PopupViews, TheStageTakesRoomOnlyOnceItIsClaimed)
{
    std::optional<CutscenePanel> offered;
    engine::Lifetime listening;
    // Keeps the offered panel instead of claiming it inside the event, so the popup can be looked
    // at both before and after the claim.
    MainPopupController::OnMainSceneExecuteCutscene.Subscribe(listening,
                                                              [&](const auto&, const auto& panel) { offered = panel; });
    const auto popup =
        MainPopup::Create({.type = PopupType::AddNewFriend,
                           .scene = ActivityInteractionSceneType::AddNewFriend,
                           .theme = "Friendship\nAda Moss",
                           .title = "A New Friend",
                           .text = "Ada laughed at your joke in the bakery queue, and wants to meet again.",
                           .question = "Will you be her friend?",
                           .icon = "emoji:🤝",
                           .character = Named(PersonAged(24))},
                          {{"Gladly"}, {"No, thanks"}});
    popup->SetTextLines({{"Name", "Ada Moss"}, {"Age", "24 years"}, {"Occupation", "Junior Architect"}});
    popup->SetProgressBars({{"Looks", 81}, {"Intellect", 66}, {"Craziness", 25}});
    popup->Show();
    test::StepSeconds(1);
    test::Shot("popup_person");

    const engine::Widget stage = engine::Canvas::Shown().at(0)->Find("Stage");
    ASSERT_TRUE(offered);
    EXPECT_FALSE(stage.IsVisible());
    const engine::Widget picture = offered->Claim();
    test::Shot("popup_staged");
    EXPECT_TRUE(picture.IsVisible());
    Press("Answer0");
    // The widget went with its popup, and the handle that is left tests as false. Whoever claims a
    // stage must check the handle before using it once the popup may have closed.
    EXPECT_FALSE(picture);
}

// An offer of a contract from the producers' office shows its picture, its text, its five terms and its ring above
// the buttons of a tall phone, without scrolling.
TEST_F(PopupViews, AStagedOfferKeepsItsTermsAndRingInSightAboveItsAnswers)
{
    std::optional<CutscenePanel> offered;
    engine::Lifetime listening;
    MainPopupController::OnMainSceneExecuteCutscene.Subscribe(listening,
                                                              [&](const auto&, const auto& panel) { offered = panel; });
    const auto popup = MainPopup::Create(
        {.scene = ActivityInteractionSceneType::FameBG,
         .theme = "Musician",
         .title = "Contract Offer",
         .text = "Your record label Saltbush Records has offered to renew your exclusive contract to produce RNB "
                 "music as a solo artist for them.",
         .question = "What do you do?",
         .icon = "emoji:🎷",
         .scenario = "AS_SO_InteractionActorProducers"},
        {{"Accept"}, {"Decline"}});
    popup->SetTextLines({{"Role:", "Singer (RNB)"},
                         {"Years:", "4"},
                         {"Record Label:", "Saltbush Records"},
                         {"Advance Payment:", "$161,374"},
                         {"Royalty:", "16%"}});
    popup->SetProgressBars({{"Label's Reputation", 90}});
    popup->Show();
    test::StepSeconds(1);
    ASSERT_TRUE(offered);
    // The claimed picture takes room from the rest, so the terms and the ring are measured after
    // it, in the tightest layout.
    const engine::Widget picture = offered->Claim();
    test::StepFrames(2);
    ASSERT_TRUE(picture.IsVisible());
    const auto& shown = *engine::Canvas::Shown().at(0);
    const auto bottom = [](const engine::ScreenRect& rect) { return rect.y + rect.height; };
    // The rings are the last block measured: if their lower edge lies within the body's, they can
    // be seen without scrolling. Half a unit is allowed for fractions in the layout.
    EXPECT_LE(bottom(shown.Find("Rings").Rect()), bottom(shown.Find("Body").Rect()) + 0.5f);
    test::Shot("popup_staged_offer");
}

// The card shows one to five lines, each in its row, an empty one too: a happening's reward comes with an empty
// second line. More than five lines hide the card.
TEST_F(PopupViews, TheDetailCardShowsEachOfItsLinesEvenABlankOne)
{
    // Shows a popup with the given lines and returns how many rows its card has, or 0 when the
    // card is hidden. It closes the popup before returning, so the next call starts afresh.
    const auto card = [](std::vector<PopupLine> lines) {
        const auto popup = MainPopup::Create({.title = "City Park Clean Up"}, {{"Ok"}});
        popup->SetTextLines(std::move(lines));
        popup->Show();
        test::StepSeconds(0.2);
        const engine::Widget panel = engine::Canvas::Shown().back()->Find("Lines");
        const int rows = panel.IsVisible() ? panel.Find("LineRows").RowCount() : 0;
        Press("Answer0");
        return rows;
    };
    EXPECT_EQ(card({}), 0);
    // The blank second line counts as a row, so the answer is 2 and not 1.
    EXPECT_EQ(card({{"Reward:", "$500"}, {"", ""}}), 2);
    EXPECT_EQ(card({{"Reward:", "$500"}, {"", "to share"}}), 2);
    EXPECT_EQ(card({{"", ""}}), 1);
    // Five is the most the card takes. The sixth line in the next case does not get cut off; it
    // hides the whole card.
    EXPECT_EQ(card(std::vector<PopupLine>(5, {"Name", "Ada"})), 5);
    EXPECT_EQ(card(std::vector<PopupLine>(6, {"Name", "Ada"})), 0);
}

// The blocks of lines and rings show by the popup's type, unless it has lines or rings of its own, and the main text
// shows even when empty.
TEST_F(PopupViews, TheLinesAndRingsShowByTypeUnlessThePopupHasItsOwn)
{
    // A popup's type, the number of lines and rings it is given, and whether each block should
    // then be seen.
    struct Case {
        PopupType type;
        size_t lines, rings;
        bool showsLines, showsRings;
    };
    for (const auto& [type, lines, rings, showsLines, showsRings] : {Case{PopupType::DefaultPopup, 0, 0, false, false},
                                                                     {PopupType::HappeningEvent, 0, 0, true, true},
                                                                     {PopupType::JobFired, 0, 0, true, false},
                                                                     {PopupType::Pregnant, 0, 0, false, true},
                                                                     {PopupType::DefaultPopup, 2, 1, true, true},
                                                                     {PopupType::HappeningEvent, 6, 5, false, false}}) {
        // In the table, a happening shows both blocks even with nothing in them, a lost job the
        // lines alone and a pregnancy the rings alone. The default type shows neither until it is
        // given some. The last row overrides the type the other way: six lines and five rings are
        // too many, so both blocks are hidden.
        const auto popup = MainPopup::Create({.type = type, .title = "Blocks"}, {{"Ok"}});
        popup->SetTextLines(std::vector<PopupLine>(lines, {"Reward:", "$500"}));
        popup->SetProgressBars(std::vector<PopupBar>(rings, {"Happiness", 60}));
        popup->Show();
        test::StepSeconds(0.2);
        const engine::Widget shown = engine::Canvas::Shown().back()->Root();
        EXPECT_EQ(shown.Find("Lines").IsVisible(), showsLines) << engine::NameOf(type) << " " << lines;
        EXPECT_EQ(shown.Find("Rings").IsVisible(), showsRings) << engine::NameOf(type) << " " << rings;
        EXPECT_TRUE(shown.Find("MainText").IsVisible()) << engine::NameOf(type);
        ASSERT_TRUE(Press("Answer0"));
    }
}

// Closing a result sends the event that closes the open views, while closing a notice leaves them
// as they are. The two are told apart by how they are made: the first comes from the info
// operation, the second from a plain record.
TEST_F(PopupViews, AResultClosesTheOpenScreensAndANoticeDoesNot)
{
    int closes = 0;
    engine::Lifetime listening;
    TovrennaEventsDispatcher::CloseAllOpenViews.Subscribe(listening, [&] { ++closes; });
    SupportPopup().LoadAndShowSupportPopupInfo("Gym", "You lifted until your arms gave up.", "emoji:🏋️",
                                               {{"Price", "$40"}},
                                               {{"Health", 64, 12.7}, {"Happiness", 30, -3.2}, {"Looks", 55}});
    test::StepSeconds(1);
    test::Shot("popup_result");
    // Changes are cut toward zero and carry their sign: 12.7 reads +12 and -3.2 reads -3.
    EXPECT_TRUE(Shows("+12") && Shows("-3") && Shows("$40"));
    // Looks comes without a change, and no number may stand in for the missing one.
    EXPECT_FALSE(Shows("999"));
    Press("Ok");
    EXPECT_EQ(closes, 0);

    SupportPopup::Create({.title = "Done"})->Show();
    Press("Ok");
    EXPECT_EQ(closes, 1);
}

// The share control answers wherever a result shows; away from the main screen it only gives its touch, and the
// popup stays.
TEST_F(PopupViews, AResultsShareControlAnswersAwayFromTheMainScreenWithoutSharing)
{
    SupportPopup::Create({.title = "A quiet year"})->Show();
    test::StepSeconds(1);
    EXPECT_TRUE(test::Tap("Share"));
    test::StepFrames(2);
    // The view is still there after the tap, so sharing does not count as closing.
    EXPECT_NE(engine::World::Find<SupportingMainPopupView>(), nullptr);
    EXPECT_TRUE(Shows("A quiet year"));
}

// An illness or an addiction colours the window by the scene behind it, whatever the popup's type.
TEST_F(PopupViews, TheSceneOfAnIllnessOrAnAddictionColoursTheWindow)
{
    using enum ActivityInteractionSceneType;
    // The type is the same in each call, so a difference in tint can come only from the scene.
    const auto tintOf = [](ActivityInteractionSceneType scene) {
        MainPopup::Create({.type = PopupType::DefaultPopup, .scene = scene, .title = "Unwell"}, {{"Ok"}})->Show();
        test::StepSeconds(0.5);
        const std::string tint = engine::World::Find<MainPopupView>()->Root().GetText("tint");
        Press("Answer0");
        // Gives the closed view time to go, since the next call searches for a view and could
        // otherwise find this one.
        test::StepSeconds(0.5);
        return tint;
    };
    EXPECT_EQ(tintOf(NewIllness), "#87420f");
    EXPECT_EQ(tintOf(NewAddiction), "#384a30");
    // An ordinary scene, to show that the illness colour is not simply what every popup gets.
    EXPECT_NE(tintOf(Fishing), "#87420f");
}

// So does a main popup's: away from the main screen its share control gives its touch and shares nothing.
TEST_F(PopupViews, AMainPopupsShareControlAnswersAwayFromTheMainScreenWithoutSharing)
{
    MainPopup::Create({.title = "A quiet year"}, {{"Ok"}})->Show();
    test::StepSeconds(1);
    EXPECT_TRUE(test::Tap("Share"));
    test::StepFrames(2);
    EXPECT_NE(engine::World::Find<MainPopupView>(), nullptr);
    // The tap must not bring up a result popup either.
    EXPECT_FALSE(engine::World::Find<SupportingMainPopupView>());
    EXPECT_TRUE(Shows("A quiet year"));
}

// A follow-up view made without a record shows nothing and goes by itself after two seconds; a close before then
// takes it away at once, with none of a result's events.
TEST_F(PopupViews, AFollowUpWithoutARecordShowsNothingAndGoesAfterTwoSeconds)
{
    int closes = 0;
    engine::Lifetime listening;
    TovrennaEventsDispatcher::CloseAllOpenViews.Subscribe(listening, [&] { ++closes; });
    // The controller is made around an empty reference, so the view has no record to read a title,
    // text or buttons from.
    const SupportingMainPopupController empty{Ref<SupportPopup>{}};
    UIViewService::SpawnUIView<SupportingMainPopupView>(empty.Model.ViewPrefabPath, true, empty);
    // The two steps lie on either side of the two seconds: still there at 1.5, gone by 2.5.
    test::StepSeconds(1.5f);
    ASSERT_NE(engine::World::Find<SupportingMainPopupView>(), nullptr);
    test::StepSeconds(1);
    EXPECT_EQ(engine::World::Find<SupportingMainPopupView>(), nullptr);

    // Spawned again and closed by hand at half a second, well before it would go by itself.
    UIViewService::SpawnUIView<SupportingMainPopupView>(empty.Model.ViewPrefabPath, true, empty);
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Tap("Close"));
    test::StepFrames(2);
    EXPECT_EQ(engine::World::Find<SupportingMainPopupView>(), nullptr);
    EXPECT_EQ(closes, 0);
}

// Plays cutscenes of several kinds to their end and checks what follows: whether the result
// callback runs, whether the exit is announced once, and whether the popup waiting in the queue
// comes up.
TEST_F(PopupViews, ACutsceneEndsInItsResult)
{
    using enum InteractionType;
    // A kind without a button closes by itself. The results column counts runs of the callback,
    // and the last column says whether an "Ok" can be pressed afterwards. Shooting runs the
    // callback and queues "Success"; a robbery queues its own "Success" without the callback;
    // changing one's mind never runs it.
    const struct {
        InteractionType kind;
        const char* button;
        const char* answered; // the title that the answer queues behind the waiting popup
        int results;
        bool isFollowedUp;
    } cases[] = {{NPC_Insult, nullptr, nullptr, 1, true},
                 {UniqueProfession_Musician_Tour, nullptr, nullptr, 1, false},
                 {Travel_Hunting, "Answer1", nullptr, 1, true},
                 {Outlaw_Murder, "Answer0", "Success", 1, true},
                 {Outlaw_Murder, "Answer1", "Changing Mind", 0, true},
                 {Outlaw_Robbery, "Answer0", "Success", 0, true},
                 {Outlaw_Robbery, "Answer1", "Changing Mind", 0, true},
                 {NPC_HaveSex, "Answer0", nullptr, 0, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} {}", engine::NameOf(each.kind), each.button ? each.button : "-"));
        int results = 0, exits = 0;
        engine::Lifetime listening;
        CutscenePopupView::OnCutsceneExit.Subscribe(listening, [&] { ++exits; });
        // Something must already be waiting, so that a cutscene which leads on to the queue has a
        // popup to show.
        Queue() = {SupportPopup::Create({.title = "Outcome"})};
        const auto victim = Named(PersonAged(30));
        // Put in the slot for every kind to keep the rounds alike. A murder's decision needs it,
        // and without it the shooting would do nothing.
        CutscenePopupView::InteractionOutlawMurderTemp() = New<InteractionOutlawMurder>(true, victim);

        const auto popup = CutscenePopup::Create({.title = "Hunting",
                                                  .text = "Something stirs in the bushes...",
                                                  .icon = "emoji:🦌",
                                                  .interaction = each.kind,
                                                  .character = victim},
                                                 {}, [&] { ++results; });
        std::vector<std::string> lines;
        engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
        popup->Show();
        test::StepSeconds(1);
        engine::SetLogSink([](std::string_view) {});
        // Only a popup that closes into a follow-up names its delay.
        EXPECT_EQ(std::ranges::count(lines, "_viewController.Model.CutscenePopupData.HideDelay: 3"),
                  each.kind == NPC_Insult ? 1 : 0);
        test::Shot(each.button ? "popup_decision" : "popup_cutscene");
        if (each.button) {
            EXPECT_TRUE(test::Tap(each.button));
            // The second tap must change nothing: the counts below still expect at most one result
            // and exactly one exit.
            test::Tap(each.button);
        }
        if (each.answered) {
            // Looked for before time moves on, while the title that the answer queued is still in
            // the queue.
            EXPECT_TRUE(
                std::ranges::any_of(Queue(), [&](const auto& queued) { return queued->MainTitle() == each.answered; }));
        }
        // With the second already stepped this makes 3.2, just past the usual delay of three.
        test::StepSeconds(2.2f);

        EXPECT_EQ(results, each.results);
        EXPECT_EQ(exits, 1);
        EXPECT_EQ(engine::World::FindAll<SexMiniGameView>().size(), each.kind == NPC_HaveSex ? 1u : 0u)
            << "having sex goes on in its mini-game";
        EXPECT_EQ(Press("Ok"), each.isFollowedUp);
        // The mini-game would outlive its round and be counted again in a later one, so it is
        // removed here together with the slot and the queue.
        for (SexMiniGameView* game : engine::World::FindAll<SexMiniGameView>())
            game->Owner().Destroy();
        CutscenePopupView::InteractionOutlawMurderTemp() = nullptr;
        Queue().clear();
        test::StepFrames(2);
    }
}

// A murder's popup with no murder waiting for the decision does nothing when "Shoot" is pressed.
TEST_F(PopupViews, ShootingWithNoMurderWaitingLeavesThePopupOpen)
{
    int results = 0, exits = 0;
    engine::Lifetime listening;
    CutscenePopupView::OnCutsceneExit.Subscribe(listening, [&] { ++exits; });
    CutscenePopup::Create({.title = "Murder",
                           .icon = "emoji:🔪",
                           .interaction = InteractionType::Outlaw_Murder,
                           .character = Named(PersonAged(30))},
                          {}, [&] { ++results; })
        ->Show();
    test::StepSeconds(1);
    EXPECT_TRUE(test::Tap("Answer0"));
    // Long enough for a closing delay of three seconds to have run out, had the press started one.
    test::StepSeconds(2.2f);
    EXPECT_EQ(results, 0);
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(Shows("Shoot"));
    // The popup still takes the other answer, so a shot that could not happen has not used up the
    // decision.
    EXPECT_TRUE(test::Tap("Answer1"));
    test::StepSeconds(1);
    EXPECT_EQ(exits, 1);
}

// The text grows to the scale it is given and shrinks back to 1, five seconds each way.
TEST_F(PopupViews, AnAnimatedTextSwellsAndComesBack)
{
    engine::Canvas& canvas = engine::Canvas::Spawn(CutscenePopupModel::ViewPrefabPath);
    const engine::Widget text = canvas.Find("MainText");
    // The amount is set right after the animation is added and before a frame is stepped. The
    // canvas is borrowed from the cutscene template for its text alone; no popup is queued.
    canvas.Owner().Add<GeneralTextAnimation>(text).scaleAmount = 2;
    test::StepSeconds(5);
    EXPECT_NEAR(text.GetNumber("scale"), 2, 0.01);
    test::StepSeconds(5);
    EXPECT_NEAR(text.GetNumber("scale"), 1, 0.01);
}

// The first of the colours is reached from the text's own, as a tween starts from where its value stands; only then
// does the round of red, green and blue begin.
TEST_F(PopupViews, AnAnimatedTextTurnsRedFromItsOwnColour)
{
    engine::Canvas& canvas = engine::Canvas::Spawn(CutscenePopupModel::ViewPrefabPath);
    const engine::Widget text = canvas.Find("MainText");
    // Reads the last six hex digits, so whatever stands before them, such as a number sign, is
    // left out.
    const auto colour = [&text] {
        const std::string hex = text.GetText("color");
        return engine::Color::FromHex(static_cast<uint32_t>(std::stoul(hex.substr(hex.size() - 6), nullptr, 16)));
    };
    const engine::Color own = colour();
    canvas.Owner().Add<GeneralTextAnimation>(text);
    // A tenth of a second in, blue and green must still be near the text's own. A start from pure
    // red would have dropped them to zero at once.
    test::StepSeconds(0.1f);
    const engine::Color early = colour();
    EXPECT_NEAR(early.b, own.b, 0.15) << text.GetText("color");
    EXPECT_NEAR(early.g, own.g, 0.15) << text.GetText("color");
    // At 1.5 seconds red has been reached and green is coming in.
    test::StepSeconds(1.4f);
    EXPECT_GT(colour().g, 0.4f) << text.GetText("color");

    // After blue the round starts again where it first began, from the text's own colour, not from blue.
    test::StepSeconds(1.65f);
    const engine::Color again = colour();
    EXPECT_NEAR(again.b, own.b, 0.2) << text.GetText("color");
    EXPECT_NEAR(again.g, own.g, 0.2) << text.GetText("color");
}

// The news shows when the update is important and its version has not been shown before.
TEST_F(PopupViews, NewsOfAnImportantUpdateComesOncePerVersion)
{
    // A new controller is made for each call, so what was already shown must be remembered outside
    // it. The press both reports whether the news came up and closes it.
    const auto comes = [](const char* version, bool isImportant) {
        WhatsNewController(version, isImportant).CheckAndShowIfNeedToShowView();
        return Press("Continue");
    };
    // An unimportant update shows nothing and does not use up its version: the same 2.0 still
    // comes up in the next call, once it is important.
    EXPECT_FALSE(comes("2.0", false));
    EXPECT_TRUE(comes("2.0", true));
    EXPECT_FALSE(comes("2.0", true));
    EXPECT_TRUE(comes("2.1", true));
}

} // namespace

} // namespace TOVRENNA_FILES::Scripts
