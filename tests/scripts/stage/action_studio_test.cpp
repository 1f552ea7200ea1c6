/*
 * Shows popups, cutscenes and career details the way the game does, then checks what the action
 * studio stands on its stage and that the stage is cleared afterwards. The fixture adds one studio
 * to the world before a test; most tests then show something, step the world's time and read the
 * studio's scene state, player figure, people, pet or camera. A set is built a frame after its
 * popup opens, so time has to pass between showing a popup and reading the stage. Scenes end by a
 * pressed answer, a cutscene's delay, the destruction of the popup views or the details view's
 * exit event, and the tests cover these ways separately. The figures, names and clips read from a
 * scene have to be taken while it stands, because the studio lets go of them when it ends.
 */
#include "engine/core/log.h"
#include "engine/figure/figure.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/data_folder.h"
#include "scripts/character/avatar/character_appearance_model.h"
#include "scripts/character/avatar/looks.h"
#include "scripts/character/records/character_relationships_data.h"
#include "scripts/character/records/pet_data.h"
#include "scripts/city_scene/characters/character_animation_manager.h"
#include "scripts/city_scene/characters/pet_npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/combat/character_labels.h"
#include "scripts/city_scene/combat/shooting_ai_script.h"
#include "scripts/city_scene/state_machine/player_character_state_machine.h"
#include "scripts/details_actions/details/dynamic_details_actions.h"
#include "scripts/details_actions/details/dynamic_details_actions_view.h"
#include "scripts/foundation/animation_constants.h"
#include "scripts/foundation/content/save_load_character_json.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/settings_data_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/interactions/base_interaction.h"
#include "scripts/music/career/musician_system.h"
#include "scripts/music/records/musician_profession.h"
#include "scripts/occupation/records/current_occupation_data.h"
#include "scripts/outlaw/outlaw_acts.h"
#include "scripts/outlaw/outlaw_logic_main_scene_manager.h"
#include "scripts/popups/cutscene_popup.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/view/base_popup_view.h"
#include "scripts/relationships/relationship_service.h"
#include "scripts/stage/action_animation_controller.h"
#include "scripts/stage/action_studio.h"
#include "tests/scripts/popups/popup_test.h"

#include <cmath>
#include <set>

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum ActivityInteractionSceneType;

// Googletest makes a new fixture object for every test, so the studio pointer is set again each
// time and nothing in a test may rely on a scene from the one before.
class Stage : public PopupTest {
protected:
    // The base sets up first, then the studio joins the world, then frames pass. A test body
    // therefore begins with a studio that has already started: the hold-up test reads the
    // controller's gesture names at once, without stepping again.
    void SetUp() override
    {
        PopupTest::SetUp();
        studio = &ActionStudio::AddTo(engine::Object::Create("Services"));
        test::StepFrames();
    }

    // A popup of that scene, about Ada when she is given.
    static Ref<MainPopup> Scene(ActivityInteractionSceneType scene, std::string scenario,
                                Ref<TovrennaCharacter> person = {})
    {
        PopupContent content{.scene = scene, .title = "Scene", .text = "Something happens.", .icon = "emoji:🎬"};
        content.scenario = std::move(scenario);
        content.character = std::move(person);
        const auto popup = MainPopup::Create(content, {{"Go on"}});
        popup->Show();
        // Half a second is far more than the one frame by which the set trails its popup, so a
        // caller can read the stage as soon as this returns. Tests that care about the exact frame
        // show their popup themselves instead.
        test::StepSeconds(0.5f);
        return popup;
    }

    // Counts the people beside the player. The player's figure and a pet are held by the studio
    // separately and do not add to this number: a birth with six relatives and a dog gives 6.
    size_t People() const { return studio->GetNPCCharacters().size(); }

    // Borrowed: the component belongs to the "Services" object in the world, and the fixture does
    // not delete it.
    ActionStudio* studio = nullptr;
};

// Follows one scene from opening to closing, then opens the same one again to see that nothing of
// the first carries over.
TEST_F(Stage, APopupsSceneStandsWhileItIsOpenAndGoesWithIt)
{
    Scene(AddNewFriend, StageScenarios::InteractionGeneralTwoCharactersFacingSides, Named(PersonAged(24)));
    ASSERT_TRUE(studio->IsShowingScene());
    ASSERT_TRUE(studio->GetPlayerCharacter());
    ASSERT_EQ(People(), 1u);
    EXPECT_EQ(studio->GetNPCCharacter()->CharacterData->FirstName(), "Ada");
    // Handles are taken while the scene stands because they turn false once their object is gone.
    // A raw pointer could not be asked that after the press, and the studio's getters no longer
    // lead to the old set by then.
    const Handle<engine::Object> set = studio->GetRootObjectOfPrefab();
    const Handle<engine::Object> ada = studio->GetNPCCharacter()->Owner();
    // The bubble is told to stay up, so it would not fade by itself. The player's figure is reused
    // by the next scene, and without a reset these words would still hang over it there.
    studio->GetPlayerCharacter()->SpeechBubble().ActivateSpeechBubbleAndKeepActivated("Hi, Ada!");

    ASSERT_TRUE(studio->GetNPCObj().IsActive());
    Press("Answer0");
    EXPECT_FALSE(studio->IsShowingScene());
    EXPECT_FALSE(set);
    EXPECT_FALSE(ada);
    EXPECT_EQ(People(), 0u);
    EXPECT_FALSE(studio->GetPlayerCharacter());
    EXPECT_FALSE(studio->GetNPCObj().IsActive());

    // The next scene starts without the last one's words.
    Scene(AddNewFriend, StageScenarios::InteractionGeneralTwoCharactersFacingSides, Named(PersonAged(24)));
    ASSERT_TRUE(studio->GetPlayerCharacter());
    EXPECT_FALSE(studio->GetPlayerCharacter()->SpeechBubble().IsShown());
    Press("Answer0");
}

// The player's figure is kept from popup to popup, yet each shows the life as it is by then.
TEST_F(Stage, ThePlayersFigureShowsTheHairJustChosenAndTheYearsLivedSinceTheLastPopup)
{
    Scene(AddNewFriend, StageScenarios::InteractionGeneralTwoCharactersFacingSides, Named(PersonAged(24)));
    ASSERT_TRUE(studio->GetPlayerCharacter());
    // Picks a hair that surely differs from the present one, or the later check would pass without
    // any change: a figure with hair 5 gets 6, and one with hair 2 gets 5.
    const int chosen = studio->GetPlayerCharacter()->Customization->Setup().hair == 5 ? 6 : 5;
    Press("Answer0");

    // Both changes are made while no popup is open, so the kept figure can learn of them only when
    // the next scene is prepared. The age goes to 26 in the personal data, and the figure has to
    // report the same.
    Looks::Change(player, [&](Look& look) { look.hair = chosen; });
    player->CharacterPersonalData()->SetAge(26);
    Scene(AddNewFriend, StageScenarios::InteractionGeneralTwoCharactersFacingSides, Named(PersonAged(24)));
    ASSERT_TRUE(studio->GetPlayerCharacter());
    EXPECT_EQ(studio->GetPlayerCharacter()->Customization->Setup().hair, chosen);
    EXPECT_EQ(studio->GetPlayerCharacter()->Customization->Age(), 26);
    Press("Answer0");
}

// The frame that opens a year's popup lays the popup out; its set is built and shown in the frame after, a match's as
// well. A popup gone before then leaves no set behind.
TEST_F(Stage, APopupsSetFollowsInTheFrameAfterItOpensAndNeverAfterItHasGone)
{
    // Unlike Scene, this lets no time pass, so the test can count the frames after opening one by
    // one.
    const auto show = [] {
        MainPopup::Create({.scene = AddNewFriend,
                           .title = "A New Friend",
                           .text = "You meet Ada.",
                           .icon = "emoji:🤝",
                           .scenario = StageScenarios::InteractionGeneralTwoCharactersFacingSides,
                           .character = Named(PersonAged(24))},
                          {{"Go on"}})
            ->Show();
    };
    show();
    engine::World::Step(1.f / 60);
    EXPECT_FALSE(studio->IsShowingScene());
    engine::World::Step(1.f / 60);
    EXPECT_TRUE(studio->IsShowingScene());
    EXPECT_EQ(People(), 1u);
    Press("Answer0");
    ASSERT_FALSE(studio->IsShowingScene());

    MainPopup::Create({.scene = InteractiveScenarioSportspersonGameSimulation,
                       .title = "Final Game",
                       .text = "The final is tonight.",
                       .icon = "emoji:🏒",
                       .scenario = StageScenarios::InteractionSportspersonSoccerBG},
                      {{"Start Game"}, {"Skip"}})
        ->Show();
    engine::World::Step(1.f / 60);
    EXPECT_FALSE(studio->IsShowingScene());
    engine::World::Step(1.f / 60);
    EXPECT_TRUE(studio->IsShowingScene());
    // Either no figure at all or an inactive one counts as the player being off the stage, since
    // the figure from the popup before may have been kept.
    EXPECT_FALSE(studio->GetPlayerCharacter() && studio->GetPlayerCharacter()->Owner().IsActive());
    // Answers are numbered from zero, so this is "Skip", the second one.
    Press("Answer1");
    test::StepSeconds(0.5f);
    ASSERT_FALSE(studio->IsShowingScene());

    show();
    engine::World::Step(1.f / 60);
    // The popup is destroyed between its first frame and the one that would build its set. The
    // half second that follows gives a build still waiting the time to show itself, which is what
    // the last two checks would catch.
    for (BasePopupView* view : engine::World::FindAll<BasePopupView>())
        view->Owner().Destroy();
    test::StepSeconds(0.5f);
    EXPECT_FALSE(studio->IsShowingScene());
    EXPECT_EQ(People(), 0u);
}

// A scene that can't be built in full must not hold up the game: the popup has to take its answer
// and leave the screen clear whatever the stage managed to show.
TEST_F(Stage, AMissingPieceIsLeftOutAndThePopupStillAnswers)
{
    // Each row gives a popup's scene and scenario, whether it has a person, and what should stand.
    // An empty or unknown scenario shows no scene even with a person at hand. A known one without
    // a person still shows its set, with nobody beside the player.
    const struct {
        ActivityInteractionSceneType scene;
        const char* scenario;
        bool hasPerson, isShown;
        size_t people;
    } cases[] = {
        {AddNewFriend, "", true, false, 0},
        {AddNewFriend, "AS_SO_NoSuchPlace", true, false, 0},
        {AddNewFriend, StageScenarios::InteractionGeneralTwoCharactersFacingSides, false, true, 0},
        // The meeting has a single place for a second person, and the court needs three.
        {JusticeCourt, StageScenarios::InteractionGeneralTwoCharactersFacingSides, false, true, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.scenario);
        // The two branches need one common type, so the missing person is spelled out as an empty
        // Ref.
        Scene(each.scene, each.scenario, each.hasPerson ? Named(PersonAged(30)) : Ref<TovrennaCharacter>());
        test::StepSeconds(0.2f);
        EXPECT_EQ(studio->IsShowingScene(), each.isShown);
        EXPECT_EQ(People(), each.people);
        EXPECT_TRUE(Press("Answer0"));
        EXPECT_FALSE(studio->IsShowingScene());
        EXPECT_TRUE(IsScreenClear());
    }
}

// The stored word on cutscene animations has no switch in the menu, and the stage does not ask it.
TEST_F(Stage, TheSceneIsBuiltWhateverTheCutsceneSettingHolds)
{
    for (const bool on : {false, true}) {
        // The setting is written before the popup is made, so the scene is built with that value
        // already stored, once off and once on.
        SettingsDataService().ToggleCutsceneAnimations(on);
        Scene(PoliceArrest, StageScenarios::InteractionPoliceArrest);
        EXPECT_TRUE(studio->IsShowingScene()) << on;
        EXPECT_TRUE(engine::Canvas::Shown().at(0)->Find("Stage").IsVisible()) << on;
        EXPECT_TRUE(Press("Answer0"));
    }
}

// Checks who is put on stage for the law, then uses the standing court to create further people by
// hand and see how they are dressed.
TEST_F(Stage, TheLawComesInUniformAndTheCourtSitsInFull)
{
    Scene(PoliceArrest, StageScenarios::InteractionPoliceArrest);
    ASSERT_EQ(People(), 2u);
    for (const auto& officer : studio->GetNPCCharacters())
        EXPECT_EQ(officer->NpcType, NPCType::Police);
    Press("Answer0");

    Scene(JusticeCourt, StageScenarios::InteractionJusticeCourt);
    ASSERT_EQ(People(), 3u);
    EXPECT_EQ(studio->GetNPCCharacters()[2]->NpcType, NPCType::ManSuit);
    // The identities are noted while the court stands, because the studio's list is empty once the
    // popup closes and they are needed after that to look for saved files.
    std::vector<std::string> strangers;
    for (const auto& person : studio->GetNPCCharacters())
        strangers.push_back(person->CharacterData->IdentityString());
    // Someone of the life who has a look of their own keeps it on the stage, even where a stranger would wear a suit,
    // on whichever side a mission stands them: a company's soldier too.
    const auto known = Named(PersonAged(40));
    Look own = Look::Default(engine::BodyType::Female);
    // Trousers other than the default's make the look recognisable: if the figure were dressed by
    // its kind instead, the number read back from it would be expected to differ from 3.
    own.pants = 3;
    Looks::Save(known, own);
    // Pushes the save through before the figure is created, so that the look is there to be found
    // for this person.
    engine::DataFolder::Flush();
    using Side = ActionStudio::PersonnelNPCType;
    // The pairs cover a uniform with no side and a suit on the allied side. The saved look has to
    // win over the kind in the first and over kind and side together in the second.
    for (const auto& [kind, side] : {std::pair{NPCType::Police, Side::None}, std::pair{NPCType::ManSuit, Side::Ally}}) {
        // The newcomer borrows the parent and the place of the court's third person, so no further
        // scene is needed. Creation adds to the studio's list, which is why the new figure is read
        // from its end.
        studio->CreateNPCAtCoords(3, NPCCharacter::TemplatePath, *studio->GetNPCCharacters()[2]->Owner().Parent(),
                                  studio->GetNPCCharacters()[2]->Owner(), known, kind, side);
        NPCCharacter* lawyer = studio->GetNPCCharacters().back().Get();
        ASSERT_TRUE(lawyer && lawyer->Customization);
        EXPECT_EQ(lawyer->Customization->Setup().pants, own.pants) << static_cast<int>(side);
        EXPECT_EQ(lawyer->Customization->Setup().hat, own.hat) << static_cast<int>(side);
    }
    // A company's hand without a look of their own is drawn in everyday clothes, and the kind alone dresses them: a
    // woman standing as an ally where a man would wear a suit keeps her own clothes, with no soldier's helmet.
    const auto hand = RelationshipService().CreatePersonnel(GenderType::Female, 30);
    // The title alone must not bring a helmet: this person has no saved look, and the hat check
    // below expects none although she is called a soldier and stands as an ally.
    hand->CharacterOccupationData()->SetOccupationTitle("Soldier");
    studio->CreateNPCAtCoords(4, NPCCharacter::TemplatePath, *studio->GetNPCCharacters()[2]->Owner().Parent(),
                              studio->GetNPCCharacters()[2]->Owner(), hand, NPCType::ManSuit, Side::Ally);
    EXPECT_EQ(studio->GetNPCCharacters().back()->Customization->Setup().hat,
              CharacterAppearanceModel::HatsIndex::NoHat);
    Press("Answer0");
    // Strangers made for a scene are dressed for it and forgotten with it: no look of theirs is kept on disk.
    engine::DataFolder::Flush();
    // Runs after the popup has closed and the pending writes are through, so a look saved late, on
    // the way out of the scene, would be found as well.
    for (const std::string& identity : strangers)
        EXPECT_FALSE(SaveLoadCharacterJSON::Instance().LoadSetup(identity)) << identity;
}

// Someone of the life who has no look of their own yet is drawn for the scene alone, in a race of the player's
// country: nothing is kept of it, and a scene about a person with no name still shows them.
TEST_F(Stage, APersonWithoutALookIsDrawnForTheSceneAloneInARaceOfThePlayersCountry)
{
    // The player's country and the visitor's differ on purpose. With JP for the one and DE for the
    // other, the eye corner checked below shows that the race came from the player's side and not
    // from the visitor's.
    player->CharacterCountryData()->SetCountryCode(CountryCodeType::JP);
    const auto visitor = Named(PersonAged(30));
    visitor->CharacterCountryData()->SetCountryCode(CountryCodeType::DE);
    const auto unnamed = PersonAged(28);
    // The second person has no first name and no country set here. Both go through the same
    // checks, so a missing name may not cost them their place on the stage.
    for (const auto& person : {visitor, unnamed}) {
        SCOPED_TRACE(person->FirstName());
        Scene(AddNewFriend, StageScenarios::InteractionGeneralTwoCharactersFacingSides, person);
        NPCCharacter* npc = studio->GetNPCCharacter();
        ASSERT_TRUE(npc && npc->Customization);
        EXPECT_EQ(npc->CharacterData, person);
        EXPECT_FLOAT_EQ(npc->Customization->Setup()[engine::FaceShape::Eye_InnerCorner],
                        SharedConstants::Races::Asian::EyeInnerCorner);
        Press("Answer0");
        // Writes are pushed through before the file is looked for; otherwise a look still waiting
        // to be written would go unnoticed.
        engine::DataFolder::Flush();
        EXPECT_FALSE(SaveLoadCharacterJSON::Instance().CheckIfFilePathExists(person->IdentityString()));
    }
}

// The views are destroyed from outside, with no answer pressed, so the studio has to notice by
// itself within the next frames that its popup has gone.
TEST_F(Stage, ClosingEveryPopupClearsTheStageToo)
{
    Scene(AddNewFriend, StageScenarios::InteractionGeneralTwoCharactersFacingSides, Named(PersonAged(24)));
    ASSERT_TRUE(studio->IsShowingScene());
    for (BasePopupView* view : engine::World::FindAll<BasePopupView>())
        view->Owner().Destroy();
    test::StepFrames(3);
    EXPECT_FALSE(studio->IsShowingScene());
}

// Builds a life with relatives who may stand at a birth and some who may not, and checks the
// limits of seven people, or six with a pet.
TEST_F(Stage, ABirthShowsTheFamilyWhoCanStandAndThePetWhenThereIsRoom)
{
    // A closeness of 80 is given to everyone made here, so those left out are left out for their
    // age or state and not for being distant.
    const auto relative = [](int age, const char* name) {
        const auto person = RelationAged(age, RelationshipType::Aunt);
        person->CharacterPersonalData()->SetFirstName(name);
        person->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(80);
        return person;
    };
    // Old Rex is first in the list but carries false where Biscuit carries true. Expecting Biscuit
    // below shows that the studio does not simply take the first pet it finds.
    const auto pets = [](const Ref<MainCharacter>& life) {
        life->SetCharacterPetData(New<PetData>());
        life->CharacterPetData()->AddToPetCharacters(
            New<PetCharacter>(false, "Old Rex", "Labrador", "", "Dog", GenderType::Male, 14, PetType::Dog));
        life->CharacterPetData()->AddToPetCharacters(
            New<PetCharacter>(true, "Biscuit", "Beagle", "", "Dog", GenderType::Male, 3, PetType::Dog));
    };
    // Six is the largest family that leaves room for the pet: six people stand and so does the
    // dog. With nine, min(9, 7) gives seven people and no pet.
    for (const int grownUps : {6, 9}) {
        SCOPED_TRACE(grownUps);
        const auto baby = PlayerAged(0);
        pets(baby);
        // Three who must not appear: one too young, one hidden, one no longer alive. Their names
        // differ from "Kin", so the loop over the figures below would fail on any of them.
        relative(2, "Toddler");
        relative(40, "Hidden")->CharacterPersonalData()->SetIsHiddenCharacter(true);
        relative(70, "Gone")->CharacterPersonalData()->SetIsAlive(false);
        for (int index = 0; index < grownUps; ++index)
            relative(30 + index, "Kin");

        // The baby is both the player's own life and the person the popup is about, which is why
        // no standing player figure is expected either.
        Scene(PlayerBorn, StageScenarios::InteractionNewBabyBorn, baby);
        EXPECT_FALSE(studio->GetPlayerCharacter()) << "a baby is not drawn standing";
        EXPECT_EQ(People(), std::min<size_t>(grownUps, 7));
        for (const auto& npc : studio->GetNPCCharacters())
            EXPECT_EQ(npc->CharacterData->FirstName(), "Kin");
        if (grownUps <= 6) {
            ASSERT_TRUE(studio->GetPetCharacter());
            EXPECT_EQ(studio->GetPetCharacter()->PetCharacterData->Name(), "Biscuit");
            EXPECT_EQ(studio->GetPetCharacter()->Owner().Parent(), studio->GetRootObjectOfPrefab()->Parent())
                << "the pet stands under the studio holder, beside the set";
        } else {
            EXPECT_FALSE(studio->GetPetCharacter());
        }
        Press("Answer0");
        EXPECT_FALSE(studio->GetPetCharacter());
    }
}

// The crib's baby is the child who was born, dark or fair; one without a look keeps the crib's own colours.
TEST_F(Stage, TheNewbornInTheCribHasTheChildsSkinAndHair)
{
    // A part that isn't found gives a default colour, so a misspelt or missing part would look
    // like a real answer. The comparisons with engine::Color() in this test rule that out for both
    // parts. The set must be standing when this is called.
    const auto tintOf = [&](std::string_view part) {
        const engine::Object* found = studio->GetRootObjectOfPrefab()->FindDescendant(part);
        return found ? found->Get<engine::MeshRenderer>()->material.tint : engine::Color();
    };
    const auto born = [&](const Ref<TovrennaCharacter>& child) {
        Scene(NewMyBabyBorn, StageScenarios::InteractionNewBabyBorn, child);
        EXPECT_TRUE(studio->IsShowingScene());
    };
    const auto child = Named(PersonAged(0));
    born(child);
    // The first showing, before any look is saved, gives the crib's own colours. They are copied
    // before the press, since the next scene stands on a set of its own.
    const engine::Color crib = tintOf("BabySkin"), cribHair = tintOf("BabyHair");
    EXPECT_NE(crib, engine::Color()) << "the crib's baby is a part of its own";
    Press("Answer0");

    Look dark = Look::Default(engine::BodyType::Female);
    dark.skinColor = engine::Color::FromHex(0x5A3825);
    dark.hairColor = engine::Color::FromHex(0x1C1410);
    dark.hair = 2;
    Looks::Save(child, dark);
    born(child);
    EXPECT_EQ(tintOf("BabySkin"), dark.skinColor);
    EXPECT_EQ(tintOf("BabyHair"), dark.hairColor);
    EXPECT_NE(tintOf("BabySkin"), crib);
    Press("Answer0");

    // With no hair item, the part that stands for the hair has to take the skin's colour;
    // otherwise the hair colour, still set in the look, would show on a bald head.
    dark.hair = Look::NoItem;
    Looks::Save(child, dark);
    born(child);
    EXPECT_EQ(tintOf("BabyHair"), dark.skinColor) << "a bald baby shows no hair colour";
    Press("Answer0");
    EXPECT_NE(cribHair, engine::Color());
}

// Follows a timed cutscene past its end: the stage first, then the result callback, then the popup
// that was waiting in the queue.
TEST_F(Stage, ACutscenePlaysItsTimeThenItsResultFollowsAndTheStageIsGone)
{
    Queue() = {SupportPopup::Create({.title = "Feel the Burn"})};
    bool isDone = false;
    const auto popup = CutscenePopup::Create({.title = "Gym",
                                              .scenario = StageScenarios::InteractionGym,
                                              .interaction = InteractionType::SelfDevelopment_Gym},
                                             {}, [&] { isDone = true; });
    // The delay is set before showing. At 2.5 seconds the scene must still stand and the result
    // must not have run; one more second makes 3.5, past the delay of 3, so the result has run and
    // the stage is empty.
    popup->SetHideDelay(3);
    popup->Show();
    test::StepSeconds(2.5f);
    EXPECT_TRUE(studio->IsShowingScene());
    EXPECT_TRUE(studio->ItemInRightHand()) << "the gym puts a dumbbell in the hand";
    EXPECT_FALSE(isDone);
    test::StepSeconds(1);
    EXPECT_TRUE(isDone);
    EXPECT_FALSE(studio->IsShowingScene());
    EXPECT_TRUE(test::Shows("Feel the Burn"));
}

// A concert and a tour are played to a front row that cheers with its back to us, the singer in view between them.
TEST_F(Stage, AConcertIsPlayedToAFrontRowFacingTheStage)
{
    for (const InteractionType kind : {InteractionType::UniqueProfession_Musician_ConcertsAndFestivals,
                                       InteractionType::UniqueProfession_Musician_Tour}) {
        const auto popup = CutscenePopup::Create({.title = "Concert",
                                                  .scenario = StageScenarios::InteractionMusicianConcertAndFestival,
                                                  .interaction = kind},
                                                 {}, [] {});
        popup->SetHideDelay(3);
        popup->Show();
        test::StepSeconds(1);
        ASSERT_TRUE(studio->IsShowingScene());
        ASSERT_EQ(People(), 5u);
        // The take is drawn at random, so this test asks only that it be one of the five. The
        // order of the names plays no part here, unlike in the test of the draw itself.
        const std::string_view take = studio->GetPlayerCharacter()->CharacterAnimation->GetCurrentClipName();
        constexpr std::array<std::string_view, 5> Takes = {"Guitar Playing 1", "Guitar Playing 2", "Singing",
                                                           "Sing Rapping", "Playing Drums"};
        EXPECT_EQ(std::ranges::count(Takes, take), 1) << "the player performs: " << take;
        const engine::Vec3 singer = studio->GetPlayerCharacter()->Owner().Position();
        // A tall phone's popup frames the stage 30 degrees high and 1.45 times as wide, and no narrower: a fan's
        // shoulders, some 0.3 m from the middle of him, stay inside that width.
        const engine::Object& eye = studio->GetCamera().Owner();
        // Half of 30 degrees is 15, and tan(15°) × 1.45 is about 0.39: the sideways distance
        // visible for each metre of depth. At 5 m from the camera a fan's outer shoulder may be up
        // to 1.94 m from the middle, so his centre up to 1.64 m.
        const float halfWidth = std::tan(glm::radians(15.f)) * 1.45f;
        for (const auto& fan : studio->GetNPCCharacters()) {
            // Undoing the camera's rotation turns the offset into the camera's own axes: x is then
            // the distance to the side and z the depth ahead, whichever way the camera is turned
            // in the world.
            const engine::Vec3 seen = glm::inverse(eye.Rotation()) * (fan->Owner().Position() - eye.Position());
            EXPECT_LT((std::abs(seen.x) + 0.3f) / seen.z, halfWidth) << "a fan stands in the picture";
            // A forward z above 0.8 allows a fan to turn up to about 37 degrees from the stage,
            // enough for a row that isn't quite uniform.
            EXPECT_GT(fan->Owner().Forward().z, 0.8f) << "a fan faces the stage";
            EXPECT_LT(fan->Owner().Position().z, singer.z - 1) << "a fan stands before the stage";
            EXPECT_GT(std::abs(fan->Owner().Position().x - singer.x), 0.8f) << "no fan hides the singer";
        }
        // Together with the second above this makes four, past the delay of three, so the concert
        // has ended before the tour opens its own popup.
        test::StepSeconds(3);
        EXPECT_FALSE(studio->IsShowingScene());
    }
}

// The player's take on the musician's stage is the shared source's draw, one of five in a fixed order.
TEST_F(Stage, AMusiciansTakeIsTheSharedSourcesDraw)
{
    const auto popup = CutscenePopup::Create({.title = "Concert",
                                              .scenario = StageScenarios::InteractionMusicianConcertAndFestival,
                                              .interaction = InteractionType::UniqueProfession_Musician_Tour},
                                             {}, [] {});
    // Long enough for the scene to outlast the whole loop of seeds, which works on the one figure
    // it put on the stage.
    popup->SetHideDelay(30);
    popup->Show();
    test::StepSeconds(1);
    // Hides the fixture's member of the same name: from here on this is the figure on the stage,
    // not the life being played.
    PlayerCharacter* player = studio->GetPlayerCharacter();
    ASSERT_TRUE(player);
    // The order is part of what is tested, because the number drawn is used as the index. A take
    // added or moved in the game's own list has to be matched here.
    constexpr std::array<std::string_view, 5> Takes = {"Guitar Playing 2", "Singing", "Guitar Playing 1",
                                                       "Sing Rapping", "Playing Drums"};
    std::set<std::string_view> seen;
    for (const uint64_t seed : {1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u}) {
        // A separate generator with the same seed foretells the draw without touching the shared
        // one. The shared source is then reset to that seed just before the animation asks it.
        const int expected = engine::Random(seed).Next(0, 5);
        SharedRandom() = engine::Random(seed);
        MusicianCharacterAnimations().ProcessActionStudioAnimationMainPlayerCharacter(*player);
        test::StepFrames();
        const std::string_view take = player->CharacterAnimation->GetCurrentClipName();
        EXPECT_EQ(take, Takes.at(expected)) << "seed " << seed;
        // The twin spends one draw and then gives its next number. The shared source has to give
        // the same one, so a second draw, or none, would be expected to put the two out of step. A
        // frame has passed in between, so a draw made there would count too.
        EXPECT_EQ(SharedRandom().Next(0, 1000), [seed] {
            engine::Random twin(seed);
            twin.Next(0, 5);
            return twin.Next(0, 1000);
        }()) << "the take is the one draw on the shared source";
        seen.insert(take);
    }
    // Guards against a stage that picks one fixed take: across the eight seeds at least two
    // different ones have to appear.
    EXPECT_GT(seen.size(), 1u);
}

// The producer sits at the desk, the casting panel and the audition's judge at their table.
TEST_F(Stage, ACareersOfficesAndAuditionsSeatTheirPeople)
{
    // Whoever sits behind the desk or the table, which stand further back than the player.
    const auto seated = [this] {
        return std::ranges::count_if(studio->GetNPCCharacters(),
                                     [](const auto& npc) { return npc->Owner().Position().z > 1; });
    };
    Scene(FameBG, StageScenarios::InteractionActorProducers);
    EXPECT_EQ(People(), 1u);
    EXPECT_EQ(seated(), 1);
    EXPECT_EQ(studio->GetNPCCharacters()[0]->NpcType, NPCType::ManSuit);
    Press("Answer0");

    for (const auto& [scenario, interaction, people] :
         {std::tuple{StageScenarios::InteractionActorCasting, InteractionType::UniqueProfession_Actor_Castings, 2},
          {StageScenarios::InteractionMusicianAudition, InteractionType::UniqueProfession_Musician_SoloArtist, 1}}) {
        const auto popup =
            CutscenePopup::Create({.title = "Audition", .scenario = scenario, .interaction = interaction}, {}, [] {});
        // The same delay for both auditions: they are read after one second and are over after
        // four, so the second does not open while the first still holds the stage.
        popup->SetHideDelay(3);
        popup->Show();
        test::StepSeconds(1);
        EXPECT_EQ(People(), static_cast<size_t>(people)) << scenario;
        EXPECT_EQ(seated(), people) << scenario;
        test::StepSeconds(3);
    }
}

// Popups that name one scenario are played where each happens: a school dance and a first kiss name the same one and
// the same scene kind, and only their titles differ.
TEST_F(Stage, EachSceneOfASharedScenarioIsPlayedInAPlaceOfItsOwn)
{
    const auto playedIn = [&](ActivityInteractionSceneType kind, std::string title, const char* scenario) {
        PopupContent content{.scene = kind, .title = std::move(title), .text = "Something happens.", .icon = "emoji:🎬"};
        content.scenario = scenario;
        content.character = Named(PersonAged(16));
        MainPopup::Create(content, {{"Go on"}})->Show();
        test::StepSeconds(0.5f);
        // The name is copied before the press, as the set goes with the popup. Without a scene a
        // plain phrase is returned, which makes a failed comparison readable and spares a call on
        // a missing set.
        const std::string name = studio->IsShowingScene() ? studio->GetRootObjectOfPrefab()->Name() : "no scene";
        Press("Answer0");
        return name;
    };
    const char* meeting = StageScenarios::InteractionGeneralTwoCharactersFacingSides;
    // The rows hold the kind, the title, the scenario asked for and the set expected. Where the
    // last two are equal, the scenario keeps its own place: a Kiss titled "Chat" plays in the
    // general meeting, while FirstKiss with the same scenario goes to "SchoolDance" or
    // "SchoolHallway" by its title.
    const std::tuple<ActivityInteractionSceneType, const char*, const char*, const char*> cases[] = {
        {FirstKiss, "School Dance", meeting, "SchoolDance"},
        {FirstKiss, "First Kiss", meeting, "SchoolHallway"},
        {AddNewFriend, "Date Opportunity", meeting, "ParkDate"},
        {HookUp, "Hook Up", meeting, "Lounge"},
        {AddNewFriend, "New Friend", meeting, "CafeTerrace"},
        {RelationshipOver, "Break Up", meeting, "BreakUp"},
        {Divorce, "Divorce", meeting, "LawOffice"},
        {FriendshipOver, "Friendship Over", meeting, "BusStop"},
        {Kiss, "Chat", meeting, meeting},
        {NewIllness, "Illness", StageScenarios::InteractionMeditate, "HospitalWard"},
        {NewAddiction, "Addiction", StageScenarios::InteractionMeditate, "CounsellingRoom"},
        {Kiss, "Meditation", StageScenarios::InteractionMeditate, StageScenarios::InteractionMeditate},
        {StartElementarySchool, "Elementary School", StageScenarios::InteractionStartSchool,
         StageScenarios::InteractionStartSchool},
        {StartMiddleHighSchool, "High School", StageScenarios::InteractionStartSchool, "HighSchoolClass"},
        {BecameFamous, "Famous", StageScenarios::InteractionBecameFamous, StageScenarios::InteractionBecameFamous},
    };
    for (const auto& [kind, title, scenario, set] : cases)
        EXPECT_EQ(playedIn(kind, title, scenario), set) << title;

    // For cutscenes it is the interaction that chooses the place: NPC_Propose and NPC_Kiss name
    // the same scenario, and only the first is moved to a set of its own.
    const std::tuple<InteractionType, const char*, const char*> cutscenes[] = {
        {InteractionType::NPC_AskForCash, meeting, "KitchenAsking"},
        {InteractionType::NPC_Propose, StageScenarios::InteractionKiss, "Proposal"},
        {InteractionType::NPC_Kiss, StageScenarios::InteractionKiss, StageScenarios::InteractionKiss},
        {InteractionType::SalonAndWellness_TanningSalon, StageScenarios::InteractionMassage, "TanningSalon"},
        {InteractionType::Healthcare_PlasticSurgery, StageScenarios::InteractionVisitDoctor, "CosmeticClinic"}};
    for (const auto& [kind, scenario, set] : cutscenes) {
        const auto popup =
            CutscenePopup::Create({.title = "Scene", .scenario = scenario, .interaction = kind}, {}, [] {});
        // The scene is read at half a second, within the delay of one, and is over at one and a
        // half, before the next row begins.
        popup->SetHideDelay(1);
        popup->Show();
        test::StepSeconds(0.5f);
        EXPECT_EQ(studio->IsShowingScene() ? studio->GetRootObjectOfPrefab()->Name() : "no scene", set);
        test::StepSeconds(1);
    }
}

// A trip's offer builds the scene, and the trip's own cutscene goes on over it until it ends.
TEST_F(Stage, ATripsSceneGoesOnBehindItsCutscene)
{
    // Runs as the offer's answer, so the cutscene opens in the same press that closes the offer.
    // It names the same scenario, and no delay is set here, so the test ends it by hand.
    const auto hunt = [] {
        const auto popup = CutscenePopup::Create({.title = "Hunting",
                                                  .scenario = StageScenarios::InteractionHunting,
                                                  .interaction = InteractionType::Travel_Hunting},
                                                 {}, [] {});
        popup->Show();
    };
    MainPopup::Create({.scene = Fishing,
                       .title = "Hunting",
                       .text = "You have a chance to shoot a deer.",
                       .icon = "emoji:🦌",
                       .scenario = StageScenarios::InteractionHunting},
                      {{.label = "Hunt", .run = hunt}, {.label = "Cancel"}})
        ->Show();
    test::StepSeconds(0.5f);
    ASSERT_TRUE(studio->IsShowingScene());
    const Handle<engine::Object> set = studio->GetRootObjectOfPrefab();

    Press("Answer0");
    test::StepSeconds(1);
    EXPECT_TRUE(studio->IsShowingScene()) << "the offer closing leaves the hunt on the stage";
    // The handle was taken under the offer. That it still holds shows the same set standing on,
    // not one torn down and built again for the cutscene.
    EXPECT_TRUE(set);

    // The hunt's answers close its popup, and the scene goes with it.
    for (BasePopupView* view : engine::World::FindAll<BasePopupView>())
        view->Owner().Destroy();
    test::StepFrames(2);
    EXPECT_FALSE(studio->IsShowingScene());
    EXPECT_FALSE(set);
}

// Compares the number of objects in the world before and after many scenes, which shows up
// anything a scene creates and does not take away.
TEST_F(Stage, FiftyScenesInARowLeaveNothingBehind)
{
    const auto count = [] { return engine::World::ObjectCount(); };
    // One scene is played before counting because some things, such as the player's figure, are
    // made once and then kept. Counted from an untouched stage, they would look like leftovers.
    Scene(PoliceArrest, StageScenarios::InteractionPoliceArrest);
    Press("Answer0");
    const int before = count();
    for (int scene = 0; scene < 50; ++scene) {
        // Even turns play a meeting and odd ones an arrest, so the set and the kind of people
        // change every time. The person's age runs from 20 to 69.
        Scene(scene % 2 ? PoliceArrest : AddNewFriend,
              scene % 2 ? StageScenarios::InteractionPoliceArrest
                        : StageScenarios::InteractionGeneralTwoCharactersFacingSides,
              Named(PersonAged(20 + scene)));
        Press("Answer0");
    }
    // Gives objects marked for removal by the last press the frames they need to leave the world
    // before it is counted again.
    test::StepFrames(2);
    EXPECT_EQ(count(), before);
}

// Plays the alley three times: as a robbery, as a murder and as a plain chat. The chat uses the
// same scenario, so it shows that the raised hands and the pistol come from the interaction and
// not from the place.
TEST_F(Stage, AHoldUpsVictimRaisesTheirHandsAndAMurderShotFellsThem)
{
    using Controller = ActionAnimationController;
    const auto clip = [](SceneCharacter* figure) {
        return std::string(figure->CharacterAnimation->GetCurrentClipName());
    };
    auto& holdUp = *studio->Owner().Get<Controller>();
    EXPECT_EQ(holdUp.TalkingGestureTriggers(),
              (std::array<std::string_view, 4>{"talking gesture 1", "talking gesture 2", "talking gesture 3",
                                               "yelling gesture"}))
        << "the talking gestures are ready once the stage has started";
    // The later checks on the left and right figures expect a man against a woman, so both genders
    // are made sure of before anything is read.
    ASSERT_TRUE(player->IsMale());
    for (const InteractionType kind :
         {InteractionType::Outlaw_Robbery, InteractionType::Outlaw_Murder, InteractionType::NPC_Chat}) {
        SCOPED_TRACE(engine::NameOf(kind));
        const auto victim = Named(PersonAged(40));
        ASSERT_EQ(victim->Gender(), GenderType::Female);
        if (kind == InteractionType::Outlaw_Murder) {
            // The murder as its choice of victim starts it: the act waits for "Shoot" and plays its own stage part.
            const auto murder = New<InteractionOutlawMurder>(true, victim);
            CutscenePopupView::InteractionOutlawMurderTemp() = murder;
            murder->ProceedToMurderPopup();
        } else {
            CutscenePopup::Create({.title = "Dark Alley",
                                   .scenario = StageScenarios::InteractionOutlawMurder,
                                   .interaction = kind,
                                   .character = victim},
                                  {}, [] {})
                ->Show();
        }
        // Two frames are enough for the scene to stand but not for the victim's reaction, which is
        // meant to come a moment later. The robbery checks that gap before a full second passes.
        test::StepFrames(2);
        const bool isHoldUp = kind != InteractionType::NPC_Chat;
        NPCCharacter* npc = studio->GetNPCCharacter();
        PlayerCharacter* figure = studio->GetPlayerCharacter();
        ASSERT_TRUE(npc && figure);
        if (kind == InteractionType::Outlaw_Robbery) {
            EXPECT_NE(clip(npc), "Scared Hands Up Idle") << "the hands go up a moment after the scene opens";
        }
        test::StepSeconds(1);
        // Comparing with isHoldUp tests both directions at once: the pose has to be there in a
        // robbery or murder and has to be absent in the chat.
        EXPECT_EQ(clip(npc) == "Scared Hands Up Idle", isHoldUp) << "and stay up";
        EXPECT_EQ(figure->Owner().FindDescendant("Pistol") != nullptr &&
                      figure->Owner().FindDescendant("Pistol")->IsActive(),
                  isHoldUp)
            << "the player holds the pistol in a hold-up and a murder only";
        EXPECT_EQ(figure->CharacterAnimation->GetAnimator()->GetBool(
                      AnimationConstants::AnimationParameterHashName::BoolShootingPistol),
                  isHoldUp)
            << "the outlaw scene readies the pistol in both";
        if (isHoldUp) {
            // The man on the left, the woman on the right; the other of each pair is not on this stage.
            EXPECT_EQ(holdUp.leftCharacterMale.Get(), figure);
            EXPECT_EQ(holdUp.rightCharacterFemale.Get(), npc);
            EXPECT_FALSE(holdUp.leftCharacterFemale || holdUp.rightCharacterMale);
            EXPECT_TRUE(holdUp.leftCharacterMaleSpeechBubble && holdUp.rightCharacterFemaleSpeechBubble);
            ASSERT_TRUE(holdUp.outlawLogicMainSceneManager);
            const OutlawLogicMainSceneManager& outlawScene = *holdUp.outlawLogicMainSceneManager;
            EXPECT_EQ(outlawScene.mainPlayerMale.Get(), &figure->Owner());
            EXPECT_EQ(outlawScene.Target(), &npc->Owner());
            EXPECT_TRUE(outlawScene.PlayerShooter() && outlawScene.PlayerShooter()->isManualTargetSet);
            EXPECT_TRUE(figure->Owner().IsActive()) << "the outlaw scene's player stays in sight";

            // The victim stands at the hold-up's own place and turn, which the alley lays on its mark for them.
            EXPECT_EQ(npc->Owner().LocalPosition(), Controller::VictimPlace);
            // The same place reached from the set's side: 0.9 along the set's own x axis, carried
            // into the world. It has to agree with the victim's position to within a tenth of a
            // millimetre, so moving the mark or VictimPlace alone breaks this.
            const engine::Vec3 mark = studio->GetRootObjectOfPrefab()->ToWorld({0.9f, 0, 0});
            EXPECT_LT(glm::distance(npc->Owner().Position(), mark), 1e-4f);
            engine::Vec3 toward = npc->Owner().Position() - figure->Owner().Position();
            // Height is dropped so that only the turn on the ground counts. A product above 0.999
            // means the two directions are less than about 2.6 degrees apart; the victim is
            // measured against the opposite direction.
            toward.y = 0;
            EXPECT_GT(glm::dot(glm::normalize(toward), figure->Owner().Forward()), 0.999f) << "aimed at the victim";
            EXPECT_GT(glm::dot(-glm::normalize(toward), npc->Owner().Forward()), 0.999f) << "facing the pistol";

            // A figure is picked by gender, and another gender picks none.
            const auto animator = npc->CharacterAnimation->GetAnimator();
            // Neither a value outside the genders nor the man, who is not on this side, may reach
            // the victim's animator. Only then is it tried with her own gender, which must. The
            // flag is cleared afterwards so that the murder's shot below starts from her usual
            // state.
            holdUp.GetAnimatorsAndSetAnimation(false, static_cast<GenderType>(7), "BOOL_STANDING_DRINKING",
                                               Controller::AnimationCondType::Bool);
            holdUp.GetAnimatorsAndSetAnimation(false, GenderType::Male, "BOOL_STANDING_DRINKING",
                                               Controller::AnimationCondType::Bool);
            EXPECT_FALSE(animator->GetBool("BOOL_STANDING_DRINKING"));
            holdUp.GetAnimatorsAndSetAnimation(false, GenderType::Female, "BOOL_STANDING_DRINKING",
                                               Controller::AnimationCondType::Bool);
            EXPECT_TRUE(animator->GetBool("BOOL_STANDING_DRINKING"));
            animator->SetBool("BOOL_STANDING_DRINKING", false);
        } else {
            EXPECT_FALSE(holdUp.outlawLogicMainSceneManager && holdUp.outlawLogicMainSceneManager->Target())
                << "a chat in the alley is no hold-up";
        }
        if (kind == InteractionType::Outlaw_Murder) {
            EXPECT_EQ(figure->Machine().CurrentStateName(), "PlayerDrawWeaponCharacterState")
                << "the player draws on the victim";
            // Pressing "Shoot" lets the waiting act go on, and the second after it gives the shot
            // time to reach the victim's animation.
            EXPECT_TRUE(test::Tap("Answer0"));
            test::StepSeconds(1);
            EXPECT_EQ(clip(npc), "Death By Bullet");
        }
        for (BasePopupView* view : engine::World::FindAll<BasePopupView>())
            view->Owner().Destroy();
        test::StepSeconds(0.5f);
        ASSERT_FALSE(studio->IsShowingScene());
        test::StepFrames(1);
        // Searching the whole world by name finds a pistol wherever it was left, on the player's
        // kept figure too, which would otherwise bring it along into the next scene.
        EXPECT_EQ(engine::World::FindByName("Pistol"), nullptr) << "put away at the end";
        EXPECT_EQ(engine::World::FindAll<ShootingAIScript>().size(), 0u) << "the scene's aim goes with it";
    }
}

// The alley's player wears the life's look as it was saved, and is given none when none was saved.
TEST_F(Stage, TheAlleysPlayerWearsTheLooksSavedUnderTheLifesIdentity)
{
    // The alley is put together by hand, without a popup: two bodies, a figure for the man and the
    // references between them. Giving the controller this alley lets the one call be tested alone.
    auto& alley = engine::Object::Create("Alley").Add<OutlawLogicMainSceneManager>();
    engine::Object& man = engine::Object::Create("Man", &alley.Owner());
    engine::Object& woman = engine::Object::Create("Woman", &alley.Owner());
    engine::Figure& figure = man.Add<engine::Figure>(engine::BodyType::Male);
    alley.mainPlayerMale = man;
    alley.mainPlayerFemale = woman;
    alley.customizableMainCharacterMale = figure;
    auto& holdUp = engine::Object::Create("HoldUp").Add<ActionAnimationController>();
    holdUp.outlawLogicMainSceneManager = alley;
    ASSERT_TRUE(player->IsMale());

    auto& looks = SaveLoadCharacterJSON::Instance();
    // Starts from no saved look. The first call must still show the man and hide the woman, and
    // must not save a look of its own making.
    looks.ForgetSetup(player->IdentityString());
    test::StepFrames(2);
    holdUp.ShowCorrectMainCharacter_ActiveCutscene();
    test::StepFrames(2);
    EXPECT_TRUE(man.IsActive());
    EXPECT_FALSE(woman.IsActive());
    EXPECT_FALSE(looks.CheckIfFilePathExists(player->IdentityString())) << "no look is drawn for it here";

    engine::FigureSetup saved = figure.Setup();
    // A hair different from the figure's present one, 4 when it has 3 and otherwise 3, so that
    // only taking on the saved look can make the check below hold.
    saved.hair = saved.hair == 3 ? 4 : 3;
    looks.SaveSetup(saved, player->IdentityString());
    holdUp.ShowCorrectMainCharacter_ActiveCutscene();
    EXPECT_EQ(figure.Setup().hair, saved.hair);
    EXPECT_EQ(figure.Age(), player->Age());
    // These objects were made by the test outside any scene, so no closing popup would clear them.
    holdUp.Owner().Destroy();
    alley.Owner().Destroy();
}

// Told to shoot before it was set up, the outlaw scene only lets a moment pass.
TEST_F(Stage, TheOutlawSceneShootsNothingBeforeItIsSetUp)
{
    auto& scene = engine::Object::Create("Alley").Add<OutlawLogicMainSceneManager>();
    // No shooter and no target have been given yet. The time stepped next lets anything the call
    // put off come due, and even then neither may have appeared.
    scene.Shoot();
    test::StepSeconds(0.3f);
    EXPECT_FALSE(scene.PlayerShooter());
    EXPECT_FALSE(scene.Target());
    scene.Owner().Destroy();
}

// The details view asks for a scene by an event and ends it by another, with no popup involved.
// The stage is read straight after the exit event, so clearing it can't be left to a later frame.
TEST_F(Stage, ACareersBackgroundStandsBehindItsDetailsUntilTheyClose)
{
    DynamicDetailsActionsView::ShowActionStudio.Raise(
        {ActionStudioCutsceneType::SportspersonProfession, StageScenarios::InteractionSportspersonSoccerBG}, {});
    test::StepFrames(2);
    ASSERT_TRUE(studio->IsShowingScene());
    EXPECT_TRUE(studio->GetPlayerCharacter());
    // The soccer ground needs a longer view than usual. The camera is shared by the scenes, so the
    // exit has to bring the default distance back, or the next scene would be drawn with this one.
    EXPECT_EQ(studio->GetCamera().farClip, 150);

    DynamicDetailsActionsView::ExitView.Raise();
    EXPECT_FALSE(studio->IsShowingScene());
    EXPECT_EQ(studio->GetCamera().farClip, ActionStudio::DefaultFarClip);

    // A captive stands alone, with raised hands.
    DynamicDetailsActionsView::ShowActionStudio.Raise({ActionStudioCutsceneType::WarlordProfessionCapturedHostageNPC,
                                                       StageScenarios::InteractionGeneralTwoCharactersFacingSides,
                                                       Named(PersonAged(35))},
                                                      {});
    test::StepSeconds(0.5f);
    EXPECT_FALSE(studio->GetPlayerCharacter());
    ASSERT_EQ(People(), 1u);
    EXPECT_EQ(studio->GetNPCCharacter()->CharacterAnimation->GetCurrentClipName(), "Scared Hands Up Idle");
    DynamicDetailsActionsView::ExitView.Raise();
}

// A request about an object by its id still carries a person, an empty one, as one about a person carries that person.
TEST(StageRequest, ARequestByAnObjectsIdCarriesAnEmptyPerson)
{
    // The third argument decides which request is made: text gives an object's id, a person gives
    // a request about them. The part not given stays empty instead of missing, so a reader of the
    // request can use both without asking which kind it is.
    const ActionStudioCutsceneData byId(ActionStudioCutsceneType::SocialMedia, StageScenarios::InteractionSocialMedia,
                                        "account-7");
    ASSERT_TRUE(byId.CharacterForPopup());
    EXPECT_EQ(byId.CharacterForPopup()->FirstName(), "");
    EXPECT_EQ(byId.ObjectUID(), "account-7");
    // The scenario's name is returned with "AS_SO_" in front: InteractionSocialMedia becomes
    // AS_SO_InteractionSocialMedia.
    EXPECT_EQ(byId.ActionStudioScenarioNameSO(), "AS_SO_InteractionSocialMedia");

    // Made as a Ref to the base character so that the comparison below can tell whether the
    // request hands back the very person it was given.
    const Ref<TovrennaCharacter> hostage = New<TovrennaCharacter>();
    const ActionStudioCutsceneData byPerson(ActionStudioCutsceneType::WarlordProfessionCapturedHostageNPC,
                                            StageScenarios::InteractionWarlordNPCWarlordPersonnelBG, hostage);
    EXPECT_EQ(byPerson.CharacterForPopup(), hostage);
    EXPECT_EQ(byPerson.ObjectUID(), "");
    EXPECT_EQ(byPerson.StudioCutsceneType(), ActionStudioCutsceneType::WarlordProfessionCapturedHostageNPC);
}

// Goes through a career without a band, with a full one and with one that lacks both wanted parts.
// The scene is opened anew for each, because who stands there is settled when it is built.
TEST_F(Stage, TheRecordingStudioSeatsTheBandsGuitaristBesideItsSinger)
{
    const auto showStudio = [] {
        DynamicDetailsActionsView::ShowActionStudio.Raise(
            {ActionStudioCutsceneType::MusicianProfession, StageScenarios::InteractionMusicianBG}, {});
        test::StepSeconds(0.5f);
    };
    // The career is given to the player before the first request, with no band in it yet, so the
    // first showing has a musician to work from and nobody to seat.
    const auto career = New<MusicianProfession>();
    player->SetUniqueProfessionMusicianData(career);

    // No band: the player records alone.
    showStudio();
    ASSERT_TRUE(studio->IsShowingScene());
    EXPECT_EQ(People(), 0u);
    DynamicDetailsActionsView::ExitView.Raise();

    const auto member = [](std::string name, std::string title) {
        auto person = Named(PersonAged(30), std::move(name));
        person->CharacterOccupationData()->SetOccupationTitle(std::move(title));
        return person;
    };
    career->SetBand(New<MusicBand>());
    // The band is filled in the order Bo, Cy, Di, yet Di is expected first and Cy second: places
    // go by title, guitarist before singer. "lead guitarist" in small letters and "Backing Singer"
    // both have to be recognised, and the drummer gets no place.
    for (auto person : {member("Bo", "Drummer"), member("Cy", "Backing Singer"), member("Di", "lead guitarist")})
        career->Band()->AddToBandCharacters(person);
    showStudio();
    ASSERT_EQ(People(), 2u);
    const auto people = studio->GetNPCCharacters();
    EXPECT_EQ(people[0]->CharacterData->FirstName(), "Di");
    EXPECT_EQ(people[1]->CharacterData->FirstName(), "Cy");
    EXPECT_TRUE(people[0]->SpeechBubble().IsShown());
    DynamicDetailsActionsView::ExitView.Raise();
    EXPECT_EQ(People(), 0u);

    // A band without a guitarist or a singer gets strangers in their places.
    career->Band()->SetBandCharacters({member("Bo", "Drummer")});
    showStudio();
    ASSERT_EQ(People(), 2u);
    EXPECT_NE(studio->GetNPCCharacters()[0]->CharacterData->FirstName(), "Bo");
    DynamicDetailsActionsView::ExitView.Raise();
}

// The popup has the set but no people: the match itself is told elsewhere, so neither the player's
// kept figure nor anyone else may be in sight.
TEST_F(Stage, AMatchPlayedAsALiveScoreLeavesTheStageEmpty)
{
    Scene(InteractiveScenarioSportspersonGameSimulation, StageScenarios::InteractionSportspersonSoccerBG);
    ASSERT_TRUE(studio->IsShowingScene());
    EXPECT_FALSE(studio->GetPlayerCharacter() && studio->GetPlayerCharacter()->Owner().IsActive());
    EXPECT_EQ(People(), 0u);
    Press("Answer0");
}

// Opens the cutscene popup of an interaction, as the interaction itself does.
class Staged : public BaseInteractionWithCharacter, public InteractionGestures {
public:
    // Opens the inherited MakeCutscene to the tests, with nothing to run as its result. The two
    // overrides below do nothing, since only the popup and its gestures are wanted from this
    // class.
    Ref<CutscenePopup> Make(const Cutscene& cutscene) { return MakeCutscene(cutscene, {}); }
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override {}
    void CompleteAndResultInteraction() override {}
};

// The same pair of gestures and the same person are asked for in every row, so the differences in
// what is seen come from the interaction's kind alone.
TEST_F(Stage, AnInteractionPosesThoseItsKindLetsItPose)
{
    using Body = BodyGestureType;
    const auto clip = [](SceneCharacter* figure) {
        // A scene without a second person gives no figure to ask, and the word returned here lets
        // the table expect that like any clip.
        return figure ? std::string(figure->CharacterAnimation->GetCurrentClipName()) : std::string("nobody");
    };
    // For a hug both gestures are played. Alternative medicine takes the player's and leaves the
    // other idle. The bank loan replaces the player's with a calm pose and stands nobody beside
    // them, although a person was named.
    const struct {
        InteractionType kind;
        const char *player, *other;
    } cases[] = {
        {InteractionType::NPC_Hug, "Hug Arm Around Left", "Hug Arm Around Right"},
        // The player alone moves, whatever the interaction asks of the other.
        {InteractionType::Healthcare_AlternativeMedicine, "Hug Arm Around Left", "Idle"},
        // A loan is awaited in calm, and a kind without a source poses nobody.
        {InteractionType::Commercial_BankLoan, "Sit Meditate", "nobody"},
        {InteractionType::Outlaw_Shoplift, "Idle", "nobody"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(engine::NameOf(each.kind));
        const Cutscene cutscene{.type = each.kind,
                                .title = "Together",
                                .scenario = StageScenarios::InteractionHug,
                                .with = Named(PersonAged(30)),
                                .playerGesture = {Body::HugArmAroundLeft},
                                .npcGesture = {Body::HugArmAroundRight}};
        New<Staged>()->Make(cutscene)->Show();
        test::StepSeconds(1);
        EXPECT_EQ(clip(studio->GetPlayerCharacter()), each.player);
        EXPECT_EQ(clip(studio->GetNPCCharacter()), each.other);
        for (BasePopupView* view : engine::World::FindAll<BasePopupView>())
            view->Owner().Destroy();
        test::StepFrames(2);
    }
}

// A proposal plays its scene and then closes every screen, the person's details among them, in the same tap.
TEST_F(Stage, AnActionThatClosesItsDetailsAfterStartingItsSceneKeepsTheScene)
{
    const auto partner = Named(RelationAged(25, RelationshipType::Girlfriend));
    // The partner's details have to be open first, so that there is a view whose closing could
    // take the stage with it.
    DynamicDetailsActionsController(DetailsViewType::NPC, partner).SetupControllerAndSpawnView();
    test::StepSeconds(0.5f);
    ASSERT_TRUE(engine::World::Find<DynamicDetailsActionsView>());

    const Cutscene cutscene{.type = InteractionType::NPC_Propose,
                            .title = "Propose",
                            .scenario = StageScenarios::InteractionKiss,
                            .with = partner,
                            .playerGesture = {BodyGestureType::Propose},
                            .npcGesture = {BodyGestureType::Surprised}};
    New<Staged>()->Make(cutscene)->Show();
    // Raised before any frame has passed, so the proposal's set is still waiting to be built when
    // the details close. Their closing must not cancel it: a second later the view is gone while
    // the scene and the partner stand.
    TovrennaEventsDispatcher::CloseAllOpenViews.Raise();
    test::StepSeconds(1);
    EXPECT_FALSE(engine::World::Find<DynamicDetailsActionsView>());
    ASSERT_TRUE(studio->IsShowingScene());
    ASSERT_TRUE(studio->GetNPCCharacter());
    EXPECT_EQ(studio->GetNPCCharacter()->CharacterData->FirstName(), "Ada");

    // Its own close still clears the stage, as the scene's popup goes.
    for (BasePopupView* view : engine::World::FindAll<BasePopupView>())
        view->Owner().Destroy();
    test::StepFrames(2);
    EXPECT_FALSE(studio->IsShowingScene());
}

// A caught pickpocket is arrested by the cutscene's result, as the cutscene closes in the same frame.
TEST_F(Stage, APopupOpenedByACutscenesResultKeepsItsSceneAsTheCutsceneGoes)
{
    // Puts a popup of its own in the queue for this cutscene, which the arrest, opened from the
    // result, has to come before.
    Queue() = {SupportPopup::Create({.title = "Caught"})};
    const auto arrest = [] {
        MainPopup::Create({.scene = PoliceArrest,
                           .title = "You're Under Arrest",
                           .text = "You are caught.",
                           .icon = "emoji:🚓",
                           .scenario = StageScenarios::InteractionPoliceArrest},
                          {{"Behave"}})
            ->Show();
    };
    const auto pickpocket =
        CutscenePopup::Create({.title = "Pickpocket",
                               .scenario = StageScenarios::InteractionGeneralTwoCharactersFacingSides,
                               .interaction = InteractionType::Outlaw_Shoplift},
                              {}, arrest);
    // The cutscene ends after one second and its result opens the arrest. The second left over is
    // enough for the arrest's set to be built and for a late clearing by the old popup to show.
    pickpocket->SetHideDelay(1);
    pickpocket->Show();
    test::StepSeconds(2);
    ASSERT_TRUE(test::Shows("You're Under Arrest"));
    // Two popups claim the stage around the same moment, one leaving and one arriving. The leaving
    // one may clear only what is its own, or the arrest would be shown before an empty stage.
    EXPECT_TRUE(studio->IsShowingScene());
    EXPECT_GT(People(), 0u) << "the police stand on the stage";

    Press("Answer0");
    EXPECT_FALSE(studio->IsShowingScene());
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
