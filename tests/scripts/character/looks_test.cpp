#include "scripts/character/avatar/looks.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/figure/figure.h"
#include "engine/figure/generator_settings.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/canvas.h"
#include "scripts/character/avatar/character_aging_logic.h"
#include "scripts/character/avatar/character_appearance_model.h"
#include "scripts/character/avatar/character_generator_tovrenna.h"
#include "scripts/character/avatar/character_visual_manager.h"
#include "scripts/character/avatar/editor/character_visual_customizer_view.h"
#include "scripts/character/avatar/face_booth.h"
#include "scripts/character/avatar/family_looks.h"
#include "scripts/character/avatar/interaction_gym_service.h"
#include "scripts/character/avatar/photo_booth.h"
#include "scripts/character/inventory/character_and_inventory_view.h"
#include "scripts/character/records/inventory_data.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/foundation/content/save_load_character_json.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/image_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/popups/queues_dispatcher.h"
#include "tests/support/engine_test.h"
#include "tests/support/life.h"
#include "tests/support/people.h"
#include "tests/support/screens.h"

#include <set>

namespace TOVRENNA_FILES::Scripts {

namespace {

using Generator = CharacterGeneratorTovrenna;
using Editor = CharacterVisualCustomizerView;

void Pass(float seconds)
{
    for (float passed = 0; passed < seconds; passed += 0.1f)
        engine::World::Step(0.1f);
}

Look Stored(const Ref<TovrennaCharacter>& person)
{
    return SaveLoadCharacterJSON::Instance().LoadSetup(person->IdentityString()).value();
}

void RunQueue(const CharacterList& people)
{
    for (const auto& person : people)
        QueuesDispatcher::EnqueueCharactersVisualQueue(person);
    CharacterVisualManager::Instance().ExecuteCharacterVisualGenerator();
}

// Randomises the look, leaves by that button and says yes. Gives what the editor showed.
Look RandomizeAndLeaveBy(const char* button)
{
    // The editor for a new life comes a second after it is asked for, through the cover.
    Pass(2);
    EXPECT_TRUE(test::Tap("Randomize"));
    const Look draft = Handle(engine::World::Find<Editor>())->Draft();
    EXPECT_TRUE(test::Tap(button));
    Pass(0.5f);
    EXPECT_TRUE(test::Tap("Positive"));
    Pass(2);
    EXPECT_EQ(engine::World::SceneName(), "View_Main");
    return draft;
}

TEST(Looks, RandomClothesKeepToTheWardrobesRules)
{
    for (int draw = 0; draw < 200; ++draw) {
        Look his, hers;
        Generator().GenerateClothesForCharacterNEW(his, GenderType::Male);
        Generator().GenerateClothesForCharacterNEW(hers, GenderType::Female);
        EXPECT_NE(his.shirt, 2);
        EXPECT_EQ(hers.pants == Look::NoItem, hers.shirt == 5);
    }
}

// A girl is never dressed in high heels, whether her looks are drawn at birth or when she is first seen; a woman may
// be.
TEST(Looks, AGirlsDrawnShoesAreFlat)
{
    const auto heelsWorn = [](int age) {
        GivenLife(40);
        int heels = 0;
        for (int draw = 0; draw < 60; ++draw) {
            const Look look = Looks::Renew(RelationAged(age, RelationshipType::Daughter));
            heels += std::ranges::count(
                CharacterAppearanceModel::AppearanceFemale::ClothesFemale::ShoesIndex::HeeledShoesArray, look.shoes);
        }
        return heels;
    };
    EXPECT_EQ(heelsWorn(0), 0);
    EXPECT_EQ(heelsWorn(5), 0);
    EXPECT_EQ(heelsWorn(17), 0);
    EXPECT_GT(heelsWorn(30), 0);
}

// A look without clothes, which no feature asks for yet, wears nothing, keeps its hair and beard within the rig's
// styles, and grows no sideburns under the hair they cannot go with.
TEST(Looks, ALookWithoutClothesWearsNothingAndKeepsTheBeardRules)
{
    const engine::GeneratorSettings& his = engine::GeneratorSettings::For(engine::BodyType::Male);
    ASSERT_GT(his.beard.max, 8) << "the rig has sideburns";
    bool sideburns = false;
    for (int draw = 0; draw < 400; ++draw) {
        for (const GenderType gender : {GenderType::Male, GenderType::Female}) {
            Look look;
            Generator().GenerateWithoutClothes(look, gender);
            EXPECT_EQ(std::vector({look.hat, look.shirt, look.pants, look.shoes, look.accessory}),
                      std::vector(5, Look::NoItem));
            const engine::GeneratorSettings& settings = engine::GeneratorSettings::For(
                gender == GenderType::Male ? engine::BodyType::Male : engine::BodyType::Female);
            EXPECT_TRUE(look.hair >= settings.hair.min && look.hair < settings.hair.max) << look.hair;
            EXPECT_TRUE(look.beard >= Look::NoItem && look.beard < std::max(settings.beard.max, 0)) << look.beard;
        }
        Look look;
        Generator().GenerateWithoutClothes(look, GenderType::Male);
        if (look.beard == 8) {
            sideburns = true;
            EXPECT_TRUE(look.hair != 9 && look.hair != 11 && look.hair != 12) << look.hair;
        }
    }
    EXPECT_TRUE(sideburns) << "sideburns come up in four hundred draws";
}

// A random pair of glasses or of headphones, which no look of the game asks for yet, is one of its own kind, and
// every one of them comes up.
TEST(Looks, RandomGlassesAndHeadphonesAreOfTheirOwnKind)
{
    const struct {
        void (Generator::*put)(Look&, GenderType);
        std::set<int> kind;
    } accessories[] = {
        {&Generator::AddRandomGlassesToCharacter,
         {CharacterAppearanceModel::AccessoriesIndex::AllGlassesArray.begin(),
          CharacterAppearanceModel::AccessoriesIndex::AllGlassesArray.end()}},
        {&Generator::AddRandomHeadphonesToCharacter,
         {CharacterAppearanceModel::AccessoriesIndex::AllHeadphonesArray.begin(),
          CharacterAppearanceModel::AccessoriesIndex::AllHeadphonesArray.end()}},
    };
    for (const auto& [put, kind] : accessories) {
        std::set<int> worn;
        for (int draw = 0; draw < 300; ++draw) {
            Look look;
            (Generator().*put)(look, GenderType::Female);
            worn.insert(look.accessory);
        }
        EXPECT_EQ(worn, kind);
    }
}

// A person's look put on show, which no screen asks for yet, stands in a booth of its own until it is hidden; the
// portraits' booth and the main screen's avatar are others.
TEST(Looks, ALookOnShowStandsInItsBoothUntilHidden)
{
    GivenLife(30);
    const auto person = RelationAged(40, RelationshipType::Mother);
    const auto display = [] {
        Handle<CenterCameraAtCharFace> shown;
        for (CenterCameraAtCharFace* booth : engine::World::FindAll<CenterCameraAtCharFace>())
            if (booth->Owner().Parent() == CharacterAvatarGeneratorPhotoBoothService::Instance().holderObj.Get() &&
                !dynamic_cast<CenterCameraAtCharFaceNEW*>(booth))
                shown = *booth;
        return shown;
    };
    CharacterAvatarGeneratorPhotoBoothService::Instance().SetupCharacterVisualAvatarForDisplay(person, {});
    // The model and the age are handed over to the framing, as for a portrait.
    EXPECT_EQ(Globals().CREATELIFE_CAMERA_POSITION_OBJECT_NUM, 2);
    EXPECT_EQ(Globals().CREATELIFE_CAMERA_POSITION_OBJECT_AGE, 40);
    test::StepFrames();
    const Handle<CenterCameraAtCharFace> booth = display();
    ASSERT_TRUE(booth);
    ASSERT_TRUE(booth->Sitter());
    EXPECT_EQ(booth->Sitter()->Body(), engine::BodyType::Female);
    // The booth's holder is shown while it displays someone, and hidden with the display.
    EXPECT_TRUE(CharacterAvatarGeneratorPhotoBoothService::Instance().holderObj->IsActive());
    CharacterAvatarGeneratorPhotoBoothService::Instance().HideHolderObj();
    test::StepFrames();
    EXPECT_FALSE(display());
    EXPECT_FALSE(CharacterAvatarGeneratorPhotoBoothService::Instance().holderObj->IsActive());
}

TEST(Looks, OnlyAnAdultCanBeUndressed)
{
    const Look dressed = Look::Default(engine::BodyType::Female);
    Look look = dressed;
    Generator().CreateOutfit_Naked(look, GenderType::Female, 17);
    EXPECT_EQ(look, dressed);
    Generator().CreateOutfit_Naked(look, GenderType::Female, 18);
    EXPECT_EQ(look.shirt, Look::NoItem);
}

TEST(Looks, OnePersonGrowsUpAndOldWithTheSameFaceInTheMiddleOfThePicture)
{
    PlayerAged(30);
    const auto person = PersonAged(4);
    const Look child = Looks::Of(person);
    auto& booth = engine::Object::Create("Booth").Add<CenterCameraAtCharFace>();
    for (const auto& [age, height] : {std::pair{4, -0.5f}, {12, -0.2f}, {18, -0.05f}, {40, -0.1f}, {70, -0.25f}}) {
        person->CharacterPersonalData()->SetAge(age);
        const Look look = Looks::Of(person);
        EXPECT_EQ(look.face, child.face);
        EXPECT_EQ(look.height, height);
        EXPECT_EQ(look.breastSize, age < 18 ? 0 : 35);
        EXPECT_EQ(look.hairColor, (age < 60 ? child.hairColor : engine::Color{1, 1, 1}));

        const engine::Vec3 face = booth.Show(*person, look).HeadCenter();
        const engine::Vec2 seen = booth.GetCamera().WorldToPicture(face, 1).value();
        EXPECT_NEAR(seen.x, 0.5, 0.01);
        EXPECT_NEAR(seen.y, 0.55, 0.05);
    }
}

TEST(Looks, ANewbornTakesAfterItsParentsWhoseHairColorsStayWithIt)
{
    const auto before = PlayerAged(30);
    const auto life = GivenLife();
    const CharacterParentsData& family = *life->CharacterParentsData();
    const Look child = Stored(life), father = Stored(family.FatherCharacter()),
               mother = Stored(family.MotherCharacter());
    for (int shape = 0; shape < engine::FaceShapeCount; ++shape)
        EXPECT_TRUE(child.face[shape] == father.face[shape] || child.face[shape] == mother.face[shape]);
    EXPECT_NE(child.face, father.face);
    EXPECT_NE(child.face, mother.face);
    EXPECT_EQ(family.OriginalHairColor_Father().a, 1);
    EXPECT_NEAR(family.OriginalHairColor_Mother().r, mother.hairColor.r, 1e-5);
    EXPECT_EQ(before->CharacterParentsData()->OriginalHairColor_Father().a, 0);
}

TEST(Looks, AMissingOrDamagedLookIsMadeAnewAndThenKept)
{
    PlayerAged(30);
    const auto wife = RelationAged(40, RelationshipType::Wife);
    const auto principal = RelationAged(40, RelationshipType::Principal);
    const Look hers = Looks::Of(wife);
    RunQueue({wife, principal});
    EXPECT_EQ(Looks::Of(wife), hers);
    EXPECT_NE(Looks::Of(principal).face, hers.face);

    ImageService::SavePNG(wife->IdentityString(), "an old picture");
    const std::string file = "characterData_" + wife->IdentityString() + ".json";
    engine::DataFolder::Write(file, "{\"Hai");
    const Look renewed = Looks::Of(wife);
    EXPECT_EQ(Stored(wife), renewed);
    EXPECT_EQ(engine::DataFolder::Read(file + ".corrupt"), "{\"Hai");
    EXPECT_FALSE(std::filesystem::exists(ImageService::PortraitPath(wife->IdentityString())));
}

TEST(Looks, TheThreeStartingStrangersAreTwentyOneFromThreeCountriesInTurn)
{
    PlayerAged(30);
    CreateStartingCharactersToChoose starting;
    ASSERT_TRUE(starting.CharacterOne && starting.CharacterTwo && starting.CharacterThree);
    starting.GenerateStartingCharacters(GenderType::Female);
    const std::pair<const Ref<TovrennaCharacter>&, CountryCodeType> expected[] = {
        {starting.CharacterOne, CountryCodeType::US},
        {starting.CharacterTwo, CountryCodeType::GB},
        {starting.CharacterThree, CountryCodeType::JP}};
    for (const auto& [stranger, country] : expected) {
        EXPECT_EQ(stranger->Age(), 21);
        EXPECT_TRUE(stranger->IsFemale());
        EXPECT_EQ(stranger->CharacterCountryData()->CountryCode(), country);
        EXPECT_EQ(stranger->RelationType(), RelationshipType::Stranger);
    }
}

TEST(Looks, TheQueueRenewsANewAcquaintanceUnlessTheirFaceWasSeen)
{
    PlayerAged(30);
    const auto seen = RelationAged(30, RelationshipType::Friend), unseen = RelationAged(30, RelationshipType::Friend);
    const Look known = Looks::Of(seen);
    Looks::Save(unseen, known);
    RunQueue({seen, unseen});
    EXPECT_EQ(Stored(seen), known);
    EXPECT_NE(Stored(unseen).face, known.face);
}

// A child of three or under is named in the booth's log like anyone else, taken off the queue, and given no look.
TEST(Looks, TheQueueLogsAToddlerAndMakesNothingForThem)
{
    PlayerAged(30);
    const auto son = RelationAged(3, RelationshipType::Son), stranger = RelationAged(2, RelationshipType::Stranger);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    RunQueue({son, stranger});
    engine::SetLogSink(nullptr);
    EXPECT_TRUE(QueuesDispatcher::GetCharactersVisualQueue().empty());
    EXPECT_THAT(lines, testing::Contains(
                           fmt::format("Aging up visual avatar: {} (Son)", son->CharacterPersonalData()->FirstName())));
    EXPECT_THAT(lines, testing::Contains(fmt::format("Creating visual avatar: {} (Stranger)",
                                                     stranger->CharacterPersonalData()->FirstName())));
    for (const auto& toddler : {son, stranger})
        EXPECT_FALSE(SaveLoadCharacterJSON::Instance().CheckIfFilePathExists(toddler->IdentityString()));
}

// A member of the company is dressed by the role that their job title names, in any letter case; a title that names no
// role is logged and leaves the clothes as they were.
TEST(Looks, ACompanysPeopleWearTheOutfitOfTheirRole)
{
    using enum GenderType;
    PlayerAged(30);
    struct Case {
        const char* title;
        GenderType gender;
        int shirt, pants, hat;
    };
    constexpr int Kept = 7;
    const Case cases[] = {
        {"sNiPeR", Male, 14, 14, 2},    {"HEAVYGUNNER", Female, 14, 13, 6}, {"negotiator", Female, 5, -1, -1},
        {"Negotiator", Male, 4, 4, -1}, {"Engineer", Female, 13, 12, 5},    {"Scout", Male, 14, 14, -1},
        {"hacker", Male, 2, 1, Kept},   {"Dead", Male, 0, 0, Kept},         {"Cook", Female, 0, 0, Kept}};
    for (const Case& wanted : cases) {
        SCOPED_TRACE(wanted.title);
        const auto member = RelationAged(30, RelationshipType::WarlordPersonnel, wanted.gender);
        member->CharacterOccupationData()->SetOccupationTitle(wanted.title);
        Look look = Look::Default(BodyOf(wanted.gender));
        look.shirt = look.pants = 0;
        look.hat = Kept;
        std::vector<std::string> lines;
        engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
        CharacterAvatarGeneratorPhotoBoothService::Instance().CreatePrivateMilitaryCompanyCharacter(look, *member);
        engine::SetLogSink(nullptr);
        EXPECT_EQ(look.shirt, wanted.shirt);
        EXPECT_EQ(look.pants, wanted.pants);
        EXPECT_EQ(look.hat, wanted.hat);
        EXPECT_EQ(std::ranges::count(lines, "Invalid role type: Cook"), wanted.title == std::string("Cook") ? 1 : 0);
    }
}

TEST(Looks, FixedOutfitsUseEachSexsOwnItemNumbers)
{
    using enum GenderType;
    struct Worn {
        int shirt, pants, shoes, hat;
    };
    const auto dress = [](void (Generator::*outfit)(Look&, GenderType), GenderType gender) {
        Look look = Look::Default(BodyOf(gender));
        look.hat = 1;
        look.accessory = 4;
        (Generator().*outfit)(look, gender);
        EXPECT_EQ(look.accessory, look == Look::Default(BodyOf(gender)) ? 4 : Look::NoItem);
        return Worn{look.shirt, look.pants, look.shoes, look.hat};
    };
    const std::tuple<const char*, void (Generator::*)(Look&, GenderType), Worn, Worn> outfits[] = {
        {"police", &Generator::CreateOutfit_Police, {10, 10, 10, 3}, {10, 9, 10, 3}},
        {"doctor", &Generator::CreateOutfit_Doctor, {12, 12, 12, -1}, {12, 11, 12, -1}},
        {"builder", &Generator::CreateOutfit_Builder, {13, 13, 13, 5}, {13, 12, 13, 5}},
        {"firefighter", &Generator::CreateOutfit_Firefighter, {11, 11, 11, 4}, {11, 10, 11, 4}},
        {"hacker", &Generator::CreateOutfit_PersonnelHacker, {2, 1, 1, 1}, {4, 0, 2, 1}},
        {"prison", &Generator::CreateOutfit_PrisonOutfit, {1, 2, 13, -1}, {0, 0, 13, -1}},
    };
    for (const auto& [name, outfit, his, hers] : outfits)
        for (const auto& [gender, expected] : {std::pair{Male, his}, {Female, hers}}) {
            const Worn worn = dress(outfit, gender);
            EXPECT_EQ(std::tie(worn.shirt, worn.pants, worn.shoes, worn.hat),
                      std::tie(expected.shirt, expected.pants, expected.shoes, expected.hat))
                << name << (gender == Male ? " for him" : " for her");
        }

    Look his = Look::Default(engine::BodyType::Male), hers = Look::Default(engine::BodyType::Female);
    Generator().CreateOutfit_LadyDress(his, Male);
    Generator().CreateOutfit_ManSuit(hers, Female);
    EXPECT_EQ(his, Look::Default(engine::BodyType::Male));
    EXPECT_EQ(hers, Look::Default(engine::BodyType::Female));
    Generator().CreateOutfit_SWAT(his, Male, false);
    Generator().CreateOutfit_PersonnelSniper(hers, Female, true);
    EXPECT_EQ(std::tie(his.shirt, his.pants, his.hat), std::tuple(14, 14, -1));
    EXPECT_EQ(std::tie(hers.shirt, hers.pants, hers.hat), std::tuple(14, 13, 2));
}

TEST(Looks, APeopleShapesTheFaceAndSkinWithinItsRanges)
{
    using enum engine::FaceShape;
    for (int draw = 0; draw < 50; ++draw) {
        Look asian, african, other;
        Generator().GenerateRandomCharacterBody(asian, GenderType::Female, RaceType::Asian);
        Generator().GenerateRandomCharacterBody(african, GenderType::Male, RaceType::African);
        Generator().GenerateRandomCharacterBody(other, GenderType::Male, RaceType::Other);
        EXPECT_FLOAT_EQ(asian[Eye_InnerCorner], 37.65f);
        EXPECT_EQ(asian[Eye_ScaleY], 0);
        EXPECT_TRUE(asian[Eye_Size] >= 0 && asian[Eye_Size] <= 30);
        EXPECT_TRUE(asian[Nose_Length] >= -100 && asian[Nose_Length] <= -50);
        EXPECT_TRUE(african[Nose_Size] >= 30 && african[Mouth_Size] <= 0);
        EXPECT_EQ(african.beard, Look::NoItem);
        for (const engine::Color& tone :
             {SharedConstants::Races::Asian::SkinColor1, SharedConstants::Races::Asian::SkinColor2,
              SharedConstants::Races::Asian::SkinColor3})
            EXPECT_NE(other.skinColor, tone);
    }
}

TEST(Looks, BabyIconsFollowPeopleAndSex)
{
    const auto icons = [](GenderType gender, RaceType race) {
        std::set<std::string> seen;
        const auto baby = PersonAged(0, gender);
        for (int draw = 0; draw < 40; ++draw) {
            CharacterAgingLogic::Instance().AssignBabyAvatarToCharacter(baby, race);
            seen.insert(engine::Replace(CharacterAgingLogic::BabyIconOf(*baby), "Icons/BabyAvatarIcons/avaImg_", ""));
        }
        return seen;
    };
    using Set = std::set<std::string>;
    EXPECT_EQ(icons(GenderType::Male, RaceType::African), Set{"male_dark"});
    EXPECT_EQ(icons(GenderType::Male, RaceType::Oceanian), Set{"male_tan"});
    EXPECT_EQ(icons(GenderType::Female, RaceType::European), (Set{"female_tan_blackhair1", "female_tan_blackhair2"}));
    EXPECT_EQ(icons(GenderType::Female, RaceType::Other).size(), 4u);
    EXPECT_EQ(icons(GenderType::Male, RaceType::Other), (Set{"male_tan", "male_white"}));
}

TEST(Looks, EachBandOfAgeChangesALookOnce)
{
    PlayerAged(30);
    const auto change = [](int age, GenderType gender, Look look) {
        const auto person = PersonAged(age, gender);
        CharacterAgingLogic::Instance().SetCharacterVisualsPerAge(look, person);
        EXPECT_FALSE(CharacterAgingLogic::IsDue(*person)) << age;
        return look;
    };
    Look bearded = Look::Default(engine::BodyType::Male);
    bearded.beard = 3;
    EXPECT_EQ(change(12, GenderType::Male, bearded).beard, Look::NoItem);
    EXPECT_EQ(change(12, GenderType::Female, bearded).height, -0.2f);
    EXPECT_EQ(change(40, GenderType::Male, bearded).beard, 3);
    EXPECT_EQ(change(17, GenderType::Female, {}).height, change(18, GenderType::Female, {}).height);
    // A man's age touches his beard and a woman's her bust, and neither the other.
    Look shaped = bearded;
    shaped.breastSize = 20;
    EXPECT_EQ(change(40, GenderType::Male, shaped).breastSize, 20);
    EXPECT_EQ(change(40, GenderType::Female, shaped).beard, 3);
    EXPECT_EQ(change(16, GenderType::Female, shaped).breastSize, 0);

    const Look old = change(60, GenderType::Male, Look::Default(engine::BodyType::Male));
    EXPECT_NE(old.beard, Look::NoItem);
    EXPECT_EQ(old.hairColor, (engine::Color{1, 1, 1}));
    EXPECT_EQ(old.height, -0.25f);
    EXPECT_EQ(change(60, GenderType::Female, {}).breastSize, 35);

    const auto toddler = PersonAged(3);
    Look untouched = bearded;
    CharacterAgingLogic::Instance().SetCharacterVisualsPerAge(untouched, toddler);
    EXPECT_EQ(untouched, bearded);
    EXPECT_FALSE(CharacterAgingLogic::HasEverAged(*toddler));
}

// Each trait tosses its own coin in a fixed order: heads the father's, tails the mother's.
TEST(Looks, AChildsTraitsTakeTheirCoinsInTurn)
{
    using engine::FaceShape;
    const auto life = GivenLife(30);
    Look father = Look::Default(engine::BodyType::Male), mother = Look::Default(engine::BodyType::Female);
    for (int shape = 0; shape < engine::FaceShapeCount; ++shape) {
        father.face[shape] = 10;
        mother.face[shape] = -10;
    }
    const FaceShape inTurn[] = {FaceShape::Neck_Width, FaceShape::Ear_Size,   FaceShape::Ear_Angle,
                                FaceShape::Jaw_Width,  FaceShape::Jaw_Offset, FaceShape::Jaw_Shift};
    for (int child = 0; child < 8; ++child) {
        const engine::Random before = SharedRandom();
        const Look look = CharacterAgingLogic::Instance().CreateNewCharacterVisualFromParentsDNA(
            GenderType::Female, father, mother, *life->CharacterParentsData());
        SharedRandom() = before;
        // Head size, head offset, eye, hair, skin, teeth, mouth, and the five body shapes come first.
        for (int trait = 0; trait < 12; ++trait)
            ProbabilityAndRandomizerService().GetRandom5050Chance();
        for (const FaceShape shape : inTurn)
            EXPECT_EQ(look[shape], ProbabilityAndRandomizerService().GetRandom5050Chance() ? 10 : -10)
                << engine::NameOf(shape) << " of child " << child;
        SharedRandom() = before;
        CharacterAgingLogic::Instance().CreateNewCharacterVisualFromParentsDNA(GenderType::Female, father, mother,
                                                                               *life->CharacterParentsData());
    }
}

// A life taken over from someone else has no hair colours of its parents on record: the parents' own hair counts.
TEST(Looks, WithoutTheParentsColoursOnRecordAChildTakesTheirHair)
{
    const auto life = GivenLife(30);
    life->CharacterParentsData()->SetOriginalHairColor_Father(0, 0, 0, 0);
    life->CharacterParentsData()->SetOriginalHairColor_Mother(0, 0, 0, 0);
    Look father = Look::Default(engine::BodyType::Male), mother = Look::Default(engine::BodyType::Female);
    father.hairColor = {0.1f, 0.2f, 0.3f};
    mother.hairColor = {0.7f, 0.6f, 0.5f};
    for (int child = 0; child < 6; ++child) {
        const Look look = CharacterAgingLogic::Instance().CreateNewCharacterVisualFromParentsDNA(
            GenderType::Male, father, mother, *life->CharacterParentsData());
        EXPECT_TRUE(look.hairColor == father.hairColor || look.hairColor == mother.hairColor);
    }
}

TEST(Looks, ABabyWithOneParentKnownTakesAfterThatOne)
{
    PlayerAged(30);
    const auto father = PersonAged(30, GenderType::Male), baby = PersonAged(0);
    const Look his = Looks::Of(father);
    CharacterAvatarGeneratorPhotoBoothService::Instance().CreateNewBornBabyVisual(baby, father, nullptr);
    const Look child = Stored(baby);
    EXPECT_EQ(child.face, his.face);
    EXPECT_EQ(child.skinColor, his.skinColor);
    EXPECT_EQ(child.beard, Look::NoItem);

    // With neither parent known the baby still has a look of its own, made from a plain man and woman.
    const auto foundling = PersonAged(0);
    CharacterAvatarGeneratorPhotoBoothService::Instance().CreateNewBornBabyVisual(foundling, nullptr, nullptr);
    EXPECT_TRUE(SaveLoadCharacterJSON::Instance().CheckIfFilePathExists(foundling->IdentityString()));
    EXPECT_EQ(Stored(foundling).face, Look::Default(engine::BodyType::Male).face);
}

// The face of the player's mood is put on as the screen is set up, for fifteen seconds; a change of the stats later
// leaves it as it is.
TEST(MainAvatar, AppearsAtFourInClothesOfItsOwnAndShowsTheMoodAsTheScreenIsSetUp)
{
    const auto life = GivenLife(3);
    EXPECT_FALSE(CharacterVisualManager::MainAvatar());
    life->CharacterPersonalData()->SetAge(4);
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
    ASSERT_TRUE(CharacterVisualManager::MainAvatar());
    EXPECT_FALSE(CharacterVisualManager::MainAvatar()->PlayingEmotion());

    auto& manager = *engine::World::Find<CharacterVisualManager>();
    using enum engine::Emotion;
    for (const auto& [happiness, face] : {std::pair{30.5, Smile}, {30., Thoughtful}, {15., Angry}}) {
        life->CharacterStatsData()->SetHappiness(happiness);
        manager.SetupCharacterMainAvatar();
        EXPECT_EQ(CharacterVisualManager::MainAvatar()->PlayingEmotion(), face);
    }
    life->CharacterStatsData()->SetHappiness(80);
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
    EXPECT_EQ(CharacterVisualManager::MainAvatar()->PlayingEmotion(), Angry);
    Pass(15.5f);
    EXPECT_FALSE(CharacterVisualManager::MainAvatar()->PlayingEmotion());
    const auto shirts = CharacterAndInventoryView::OwnedPieces(ClothesOutfitType::Shirt);
    ASSERT_EQ(shirts.size(), 2u);
    EXPECT_EQ(shirts.back().item, Stored(life).shirt);
}

// The frame that answers a Live tap has the year's popup and save to draw; the older body follows in the one after.
TEST(MainAvatar, TakesItsNewAgeInTheFrameAfterTheOneThatAnswersTheTap)
{
    const auto life = GivenLife(79);
    ASSERT_TRUE(CharacterVisualManager::MainAvatar());
    EXPECT_EQ(CharacterVisualManager::MainAvatar()->Age(), 79);

    life->CharacterPersonalData()->SetAge(80);
    CharacterVisualManager::Instance().AgeUpCharacterVisualMainAvatar();
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
    engine::World::Step(1.f / 60);
    EXPECT_EQ(CharacterVisualManager::MainAvatar()->Age(), 79);
    engine::World::Step(1.f / 60);
    EXPECT_EQ(CharacterVisualManager::MainAvatar()->Age(), 80);
    EXPECT_EQ(CharacterVisualManager::MainAvatar()->Setup(), Looks::Of(life));
}

// A Live tap raises the stats event before it ages the main avatar; the band is taken once, and the age-up says so
// once, after the band's change and before the look is saved.
TEST(MainAvatar, ANewBandIsTakenOnceAndSaysSoBeforeTheLookIsSaved)
{
    const auto life = GivenLife(35);
    life->CharacterPersonalData()->SetAge(36);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    const engine::Lifetime watching;
    Looks::OnSaved.Subscribe(watching, [&](const Ref<TovrennaCharacter>& person, const Look&) {
        if (person == life)
            lines.emplace_back("saved");
    });
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
    CharacterVisualManager::Instance().AgeUpCharacterVisualMainAvatar();
    engine::SetLogSink([](std::string_view) {});
    std::erase_if(lines, [](const std::string& line) {
        return line != "saved" && line != "Aging up avatar visual MAIN CHARACTER";
    });
    EXPECT_EQ(lines, (std::vector<std::string>{"Aging up avatar visual MAIN CHARACTER", "saved"}));
}

// The baby icon stays for the frame of the tap that makes the player four and is gone in the next one.
TEST(MainAvatar, TheBabyIconGoesInTheFrameAfterTheTapThatMakesThePlayerFour)
{
    const auto life = GivenLife(3);
    auto& manager = *engine::World::Find<CharacterVisualManager>();
    EXPECT_TRUE(manager.Find("BabyAvatar").IsVisible());

    life->CharacterPersonalData()->SetAge(4);
    CharacterVisualManager::Instance().AgeUpCharacterVisualMainAvatar();
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
    EXPECT_TRUE(manager.Find("BabyAvatar").IsVisible());
    engine::World::Step(1.f / 60);
    EXPECT_TRUE(manager.Find("BabyAvatar").IsVisible());
    engine::World::Step(1.f / 60);
    EXPECT_FALSE(manager.Find("BabyAvatar").IsVisible());
}

TEST(MainAvatar, ALiveTapAgesOnlyTheLivingVisibleRelativesWhoseBandIsDue)
{
    PlayerAged(30);
    const auto dead = RelationAged(40, RelationshipType::Brother), hidden = RelationAged(40, RelationshipType::Sister);
    dead->CharacterPersonalData()->SetIsAlive(false);
    hidden->CharacterPersonalData()->SetIsHiddenCharacter(true);
    const auto other = RelationAged(40, RelationshipType::Other), baby = RelationAged(3, RelationshipType::Daughter);
    const auto aged = RelationAged(40, RelationshipType::Wife), mother = RelationAged(63, RelationshipType::Mother);
    mother->CharacterVisualAvatarData()->SetHasCharacterAlreadyChangedVisualForAge_60(true);
    const auto unseen = RelationAged(40, RelationshipType::Aunt);
    Looks::Save(aged, Look::Default(engine::BodyType::Female));

    CharacterVisualManager::Instance().AgeUpRelationshipCharactersVisualAvatars();
    for (const auto& person : {dead, hidden, other, baby, mother})
        EXPECT_FALSE(person->CharacterVisualAvatarData()->IsVisualNeedsToBeAgedUp());
    for (const auto& person : {aged, unseen})
        EXPECT_TRUE(person->CharacterVisualAvatarData()->IsVisualNeedsToBeAgedUp());
    EXPECT_FLOAT_EQ(Stored(aged).height, -0.1f);
    EXPECT_TRUE(QueuesDispatcher::GetCharactersVisualQueue().empty());
}

// A render asked for with a delay waits five seconds, and one not asked for at all leaves the queue as it is.
TEST(MainAvatar, ADelayedRenderTakesTheQueueFiveSecondsLater)
{
    PlayerAged(30);
    const auto friendOfOld = RelationAged(40, RelationshipType::Friend);
    QueuesDispatcher::EnqueueCharactersVisualQueue(friendOfOld);
    CharacterVisualManager::Instance().ExecuteCharacterVisualGenerator(false, true);
    Pass(6);
    EXPECT_EQ(QueuesDispatcher::GetCharactersVisualQueue().size(), 1u);

    CharacterVisualManager::Instance().ExecuteCharacterVisualGenerator(true, true);
    Pass(4.5f);
    EXPECT_EQ(QueuesDispatcher::GetCharactersVisualQueue().size(), 1u);
    Pass(1);
    EXPECT_TRUE(QueuesDispatcher::GetCharactersVisualQueue().empty());
}

TEST(OtherCharacterDisplay, MakesAFigureOnlyWhenSeenAndStandsEachAgeWithItsFaceInView)
{
    auto& display = engine::Object::Create("Display").Add<DisplayOtherCharacterToInteractWith>();
    const auto& tapped = engine::Object::Create("Tapped").Add<engine::Figure>(engine::BodyType::Female);
    // Unseen, it holds the person and makes no figure.
    const auto stranger = PersonAged(30, GenderType::Male);
    display.ShowOtherCharacter(stranger, tapped);
    EXPECT_EQ(display.Shown(), stranger);
    EXPECT_FALSE(display.Sitter());

    // Given a picture, the one shown before takes their seat.
    display.ShowIn(engine::Canvas::Spawn("Kit/Samples/Parts").Root());
    ASSERT_TRUE(display.Sitter());
    EXPECT_EQ(display.Sitter()->Body(), engine::BodyType::Male);
    const auto shown = [&](int age, GenderType gender) {
        display.ShowOtherCharacter(PersonAged(age, gender), tapped);
        return display.Sitter()->Owner().LocalPosition();
    };
    for (const auto& [age, drop] : {std::pair{4, 0.618f},
                                    {8, 0.916f},
                                    {9, 0.993f},
                                    {18, 1.346f},
                                    {35, 1.439f},
                                    {36, 1.266f},
                                    {50, 1.266f},
                                    {51, 1.095f},
                                    {80, 1.095f}}) {
        EXPECT_EQ(shown(age, GenderType::Male), engine::Vec3(0, -drop, -0.21f)) << age;
        EXPECT_EQ(shown(age, GenderType::Female), engine::Vec3(-0.03f, -drop, -0.21f)) << age;
    }
    EXPECT_EQ(shown(3, GenderType::Female), engine::Vec3(-0.03f, -1.095f, -0.21f));
    EXPECT_EQ(display.Sitter()->Age(), 3);

    display.HideOtherCharacter();
    EXPECT_FALSE(display.Sitter());
    EXPECT_FALSE(display.GetCamera().IsEnabled());

    // A picture given once it is hidden shows the last one shown, as the close-up's last picture would.
    display.ShowIn(engine::Canvas::Spawn("Kit/Samples/Parts").Root());
    EXPECT_FALSE(display.Shown());
    ASSERT_TRUE(display.Sitter());
    EXPECT_EQ(display.Sitter()->Age(), 3);
    EXPECT_TRUE(display.GetCamera().IsEnabled());
}

TEST(DressUp, ShowsTheScreenshotItSharesInItsOwnPicture)
{
    GivenLife(30, GenderType::Female);
    CharacterAndInventoryHUDView::BuildScene();
    test::StepFrames(30);
    const auto* screen = engine::World::Find<CharacterAndInventoryHUDView>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->Find("SharePicture").GetText("icon"), "");
    ASSERT_TRUE(test::Tap("Share"));
    test::StepFrames(3);
    EXPECT_EQ(screen->Find("SharePicture").GetText("icon"), ScreenshotManager::Instance().GetFullPath().string());
}

// The top bar writes the name, the occupation and the age each in its own text.
TEST(DressUp, TheTopBarWritesTheOccupationAndTheAgeApart)
{
    const auto life = GivenLife(30, GenderType::Female);
    CharacterAndInventoryHUDView::BuildScene();
    test::StepFrames(30);
    const auto* screen = engine::World::Find<CharacterAndInventoryHUDView>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->Root().GetText("subtitle"), life->CharacterOccupationData()->OccupationTitle());
    EXPECT_EQ(screen->Find("Age").Text(), "30");
    EXPECT_TRUE(screen->Find("Age").IsVisible());
}

// A slot opens its list without laying out the headers; once the inventory button has laid them out, a slot's list
// shows them too.
TEST(DressUp, ASlotShowsTheHeadersOnlyOnceTheInventoryButtonLaidThemOut)
{
    GivenLife(20);
    MainSceneTransitionManager::LoadCharacterScene();
    Pass(1.5f);
    const auto headers = [] { return test::Shows("Tops"); };
    ASSERT_TRUE(test::Tap("Head"));
    test::StepFrames();
    EXPECT_FALSE(headers());
    ASSERT_TRUE(test::TapText("Empty"));
    test::StepFrames();
    ASSERT_TRUE(test::Tap("Inventory"));
    test::StepFrames();
    EXPECT_TRUE(headers());
    ASSERT_TRUE(test::TapText("Empty"));
    test::StepFrames();
    ASSERT_TRUE(test::Tap("Head"));
    test::StepFrames();
    EXPECT_TRUE(headers());
}

// The character scene has no hand to hold a weapon, so the screen keeps the choice itself.
TEST(DressUp, AHandHeldPickedWithoutAHandInTheSceneIsStillKept)
{
    const auto life = GivenLife(30);
    CharacterAndInventoryHUDView::BuildScene();
    test::StepFrames(30);
    ASSERT_TRUE(test::Tap("RightHand"));
    test::StepFrames(10);
    ASSERT_TRUE(test::TapText("Hands"));
    test::StepFrames(10);
    ASSERT_TRUE(life->CharacterInventoryData());
    EXPECT_EQ(life->CharacterInventoryData()->ItemInHand(), ItemInHandType::Hand);
    EXPECT_TRUE(test::Shows("Hands"));
}

// What the hand holds as the screen opens is taken up as a pick of the hand-held list would take it.
TEST(DressUp, WhatTheHandHoldsAtOpeningIsEquippedAsAPick)
{
    const auto life = GivenLife(30);
    if (!life->CharacterInventoryData())
        life->SetCharacterInventoryData(New<InventoryData>());
    life->CharacterInventoryData()->SetItemInHand(ItemInHandType::Hand);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    CharacterAndInventoryHUDView::BuildScene();
    test::StepFrames(30);
    engine::SetLogSink(nullptr);
    EXPECT_THAT(lines, testing::Contains("imageName imageName imageName: icon_inventory_hand"));
    EXPECT_EQ(life->CharacterInventoryData()->ItemInHand(), ItemInHandType::Hand);
    EXPECT_TRUE(test::Shows("Hands"));
}

// Opened over a 3D scene as in its own, the screen's start leaves the run's first scene behind.
TEST(DressUp, TheScreenOverA3DSceneClearsTheFirstSceneMarkAsItStarts)
{
    GivenLife(30);
    Globals().IS_INITIAL_START_SCENE = true;
    CharacterAndInventoryController().SetupControllerAndSpawnView();
    test::StepFrames(3);
    EXPECT_FALSE(Globals().IS_INITIAL_START_SCENE);
}

// Without a look file the figure keeps its default look, every slot is empty and no file is written for it.
TEST(DressUp, AMissingLookFileLeavesEverySlotEmptyAndWritesNone)
{
    const auto life = GivenLife(30);
    Looks::Forget(life);
    CharacterAndInventoryHUDView::BuildScene();
    test::StepFrames(30);
    EXPECT_FALSE(SaveLoadCharacterJSON::Instance().LoadSetup(life->IdentityString()));
    for (const char* placeholder : {"Head", "Torso", "Legs", "Feet", "Accessory"})
        EXPECT_TRUE(test::Shows(placeholder)) << placeholder;
}

TEST(PortraitBooth, FramesTheModelAndAgeHandedOverAndNothingOnceThePortraitIsWritten)
{
    auto& booth = engine::Object::Create("Booth").Add<CenterCameraAtCharFaceNEW>();
    const auto framed = [&](GenderType sitter, int number, int age) {
        booth.Seat(sitter).Owner().SetLocalPosition(engine::Vec3(5));
        Globals().CREATELIFE_CAMERA_POSITION_OBJECT_NUM = number;
        Globals().CREATELIFE_CAMERA_POSITION_OBJECT_AGE = age;
        booth.FollowHandOver();
        return booth.Sitter()->Owner().LocalPosition();
    };
    EXPECT_EQ(framed(GenderType::Female, 2, 30), engine::Vec3(-0.03f, -1.439f, -0.21f));
    EXPECT_EQ(framed(GenderType::Male, 1, 30), engine::Vec3(0, -1.439f, -0.21f));
    EXPECT_EQ(framed(GenderType::Male, 3, 60), engine::Vec3(0, -0.993f, -0.21f));
    EXPECT_EQ(framed(GenderType::Female, 4, 17), engine::Vec3(-0.03f, -1.346f, -0.21f));
    // An age under four, no age, a number of no model or of the other body: the figure stays where it is.
    for (const auto& [sitter, number, age] : {std::tuple{GenderType::Male, 1, 3},
                                              {GenderType::Male, 1, -1},
                                              {GenderType::Female, 5, 30},
                                              {GenderType::Female, 1, 30}})
        EXPECT_EQ(framed(sitter, number, age), engine::Vec3(5)) << number << " " << age;

    // A portrait hands its sitter over, and writing it sets both values back.
    Globals().CREATELIFE_CAMERA_POSITION_OBJECT_NUM = 3;
    EXPECT_TRUE(ImageService::SavePNG("someone", "\x89PNG"));
    EXPECT_EQ(Globals().CREATELIFE_CAMERA_POSITION_OBJECT_NUM, -1);
    EXPECT_EQ(Globals().CREATELIFE_CAMERA_POSITION_OBJECT_AGE, -1);
    EXPECT_EQ(framed(GenderType::Female, -1, -1), engine::Vec3(5));
}

TEST(MainAvatar, ExerciseShowsAtOnceAndStopsAtTheLimits)
{
    const auto life = GivenLife(30);
    for (int visit = 0; visit < 150; ++visit)
        InteractionGymService().ReduceFatAndIncreaseMuscles(8, 8);
    EXPECT_EQ(Stored(life).fat, 1);
    EXPECT_EQ(CharacterVisualManager::MainAvatar()->Setup().muscles, 100);
}

TEST(LookEditor, SavesUnderThePersonWhoWasEditedAndClosingDiscards)
{
    const auto life = GivenLife(20);
    for (const auto& person : CharacterList{life, life->CharacterParentsData()->MotherCharacter()}) {
        Editor::Open(person, CharacterVisualCustomizerType::Full);
        const Look saved = RandomizeAndLeaveBy("Save");
        Editor::Open(person, CharacterVisualCustomizerType::Full);
        EXPECT_NE(RandomizeAndLeaveBy("Close"), saved);
        EXPECT_EQ(Stored(person), saved);
    }
    EXPECT_FALSE(Globals().IS_CUSTOM_CHARACTER_SELECTED);
    EXPECT_FALSE(SaveLoadCharacterJSON::Instance().CheckIfFilePathExists(Looks::NextLife));
}

// Someone without a look file is edited from the default look, and closing the editor writes no file for them; a look
// file that is there is shown as it stands, even when the person's age is due to change it.
TEST(LookEditor, OpensAMissingLookAsTheDefaultAndALookFileAsItStands)
{
    GivenLife(30);
    const auto stranger = PersonAged(30, GenderType::Male);
    Editor::Open(stranger, CharacterVisualCustomizerType::Full);
    Pass(2);
    Handle<Editor> editor(engine::World::Find<Editor>());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->Draft(), Look::Default(engine::BodyType::Male));
    ASSERT_TRUE(test::Tap("Close") && (Pass(0.5f), test::Tap("Positive")));
    Pass(2);
    EXPECT_FALSE(SaveLoadCharacterJSON::Instance().CheckIfFilePathExists(stranger->IdentityString()));

    Look kept = Look::Default(engine::BodyType::Male);
    kept.fat = 64;
    SaveLoadCharacterJSON::Instance().SaveSetup(kept, stranger->IdentityString());
    Editor::Open(stranger, CharacterVisualCustomizerType::Full);
    Pass(2);
    editor = engine::World::Find<Editor>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->Draft(), kept);
    ASSERT_TRUE(test::Tap("Close") && (Pass(0.5f), test::Tap("Positive")));
    Pass(2);
    EXPECT_EQ(Stored(stranger), kept);
}

// The editor names its mode in the log as it opens.
TEST(LookEditor, LogsItsModeAsItOpens)
{
    GivenLife(30);
    for (const auto& [mode, name] : {std::pair{CharacterVisualCustomizerType::HairDresser, "HairDresser"},
                                     {CharacterVisualCustomizerType::PlasticSurgery, "PlasticSurgery"}}) {
        std::vector<std::string> lines;
        engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
        Editor::Open(CharacterService::GET_MainCharacterData(), mode);
        Pass(1);
        engine::SetLogSink([](std::string_view) {});
        EXPECT_THAT(lines, testing::Contains(std::string("CharacterVisualCustomizerType: ") + name));
        EXPECT_TRUE(test::Tap("Close") && (Pass(0.5f), test::Tap("Positive")));
        Pass(2);
    }
}

// A style's or a colour's panel opens over the body's or the face's sliders, which stay on screen, and hides the other
// styles' and colours' panels; the face's switch swaps the sliders and puts the save button away, and the body's brings
// it back. A tab that is open closes its panel when tapped again.
TEST(LookEditor, StylesAndColoursOpenOverTheSlidersWhichStay)
{
    GivenLife(30);
    Editor::Open(PersonAged(30, GenderType::Male), CharacterVisualCustomizerType::Full);
    Pass(1);
    Editor* editor = engine::World::Find<Editor>();
    ASSERT_TRUE(editor);
    const auto shown = [&](const char* part) { return editor->Find(part).IsVisible(); };
    const auto shownAlone = [&](const char* part) {
        int others = 0;
        for (const char* panel : {"HairPanelMale", "HairPanelFemale", "BeardPanel", "SkinColorPanel", "EyeColorPanel",
                                  "HairColorPanel", "UnderpantsColorPanel"})
            others += panel != std::string_view(part) && shown(panel);
        return shown(part) && others == 0;
    };
    EXPECT_TRUE(shown("BaseEditPanel"));
    EXPECT_FALSE(shown("FaceEditPanel"));
    editor->HairPanel_Select(true);
    EXPECT_TRUE(shownAlone("HairPanelMale"));
    EXPECT_TRUE(shown("BaseEditPanel"));
    EXPECT_TRUE(test::Shows("Fat"));
    EXPECT_EQ(editor->Find("PanelName").Text(), "BASE CUSTOMIZER");
    editor->HideAllPanels();
    EXPECT_FALSE(shown("HairPanelMale"));
    EXPECT_TRUE(shown("BaseEditPanel"));
    editor->VisibleEyeColorPanel(true);
    EXPECT_TRUE(shownAlone("EyeColorPanel"));
    EXPECT_TRUE(shown("BaseEditPanel"));
    editor->VisibleEyeColorPanel(false);
    EXPECT_FALSE(shown("EyeColorPanel"));
    editor->BeardPanel_Select(true);
    EXPECT_TRUE(shownAlone("BeardPanel"));
    editor->ShowFaceEdit();
    EXPECT_EQ(editor->Find("PanelName").Text(), "FACE CUSTOMIZER");
    EXPECT_FALSE(shown("Save"));
    EXPECT_TRUE(shown("BeardPanel"));
    EXPECT_TRUE(shown("FaceEditPanel"));
    EXPECT_FALSE(shown("BaseEditPanel"));
    editor->ShowBaseEdit();
    EXPECT_EQ(editor->Find("PanelName").Text(), "BASE CUSTOMIZER");
    EXPECT_TRUE(shown("Save"));
    EXPECT_TRUE(shown("BaseEditPanel"));
    EXPECT_FALSE(shown("FaceEditPanel"));
    editor->HideAllPanels();
    ASSERT_TRUE(test::Tap("HairTab"));
    Pass(0.2f);
    EXPECT_TRUE(shown("HairPanelMale"));
    ASSERT_TRUE(test::Tap("HairTab"));
    Pass(0.2f);
    EXPECT_FALSE(shown("HairPanelMale"));
    EXPECT_TRUE(shown("BaseEditPanel"));
}

// The salon in town opens the editor from the city, and the editor notes where the player came from.
TEST(LookEditor, OpenedFromTheCityMarksAVisitToTheHairdresser)
{
    GivenLife(30);
    Globals().HAS_FINISHED_CITY_TUTORIAL = true;
    CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::City;
    engine::World::LoadScene(SharedConstants::SceneNames::CityGeneralPrototypeScene);
    test::StepSeconds(3);
    ASSERT_EQ(engine::World::SceneName(), SharedConstants::SceneNames::CityGeneralPrototypeScene);
    EXPECT_FALSE(Globals().IS_COMING_FROM_HAIRDRESSER);
    Editor::Open(CharacterService::GET_MainCharacterData(), CharacterVisualCustomizerType::HairDresser);
    test::StepSeconds(2);
    EXPECT_EQ(engine::World::SceneName(), SharedConstants::SceneNames::ViewCharacterVisualCustomizerScene);
    EXPECT_TRUE(Globals().IS_COMING_FROM_HAIRDRESSER);
}

// Opened from a house, the editor goes back to the new-life menu's scene; closing it writes no look.
TEST(LookEditor, FromAHouseItGoesBackToTheNewLifeScene)
{
    const auto life = GivenLife(30);
    engine::World::RegisterScene("Beach_House", [] {});
    engine::World::LoadScene("Beach_House");
    Pass(1);
    ASSERT_EQ(engine::World::SceneName(), "Beach_House");
    const Look own = Stored(life);
    Editor::Open(life, CharacterVisualCustomizerType::Full);
    Pass(2);
    ASSERT_TRUE(test::Tap("Randomize"));
    ASSERT_TRUE(test::Tap("Close") && (Pass(0.5f), test::Tap("Positive")));
    Pass(0.5f);
    EXPECT_EQ(engine::World::SceneName(), SharedConstants::SceneNames::ViewCharacterVisualCustomizerScene);
    Pass(2);
    EXPECT_EQ(engine::World::SceneName(), SharedConstants::SceneNames::ViewCreateNewLifeScene);
    EXPECT_EQ(Stored(life), own);
}

TEST(LookEditor, ALookDesignedForANewLifeGoesToThatLife)
{
    const auto old = GivenLife(20);
    const Look own = Stored(old);
    Editor::OpenForNewLife(GenderType::Female);
    const Look designed = RandomizeAndLeaveBy("Save");
    EXPECT_EQ(Stored(old), own);

    ArrangeLife(0, GenderType::Female);
    const auto life = CharacterService::GET_MainCharacterData();
    EXPECT_EQ(Stored(life), designed);
    EXPECT_EQ(Stored(life->CharacterParentsData()->FatherCharacter()).skinColor, designed.skinColor);
}

// A life started from a chosen look is of that look's people, so that the baby's picture matches the face chosen; a
// tone of no people leaves the country's draw.
TEST(Looks, ALifeFromAChosenLookIsOfThatLooksPeople)
{
    GivenLife(20);
    for (const auto& [tone, expected] : {std::pair{SharedConstants::Races::African::SkinColor4, RaceType::African},
                                         std::pair{SharedConstants::Races::European::SkinColor7, RaceType::European},
                                         std::pair{SharedConstants::Races::Oceanian::SkinColor2, RaceType::Oceanian}})
        for (int life = 0; life < 6; ++life) {
            Look chosen = Look::Default(engine::BodyType::Female);
            chosen.skinColor = tone;
            SaveLoadCharacterJSON::Instance().SaveSetup(chosen, Looks::NextLife);
            Globals().IS_CUSTOM_CHARACTER_SELECTED = true;
            ArrangeLife(0, GenderType::Female);
            const auto baby = CharacterService::GET_MainCharacterData();
            EXPECT_EQ(baby->CharacterCountryData()->Race(), expected);
            EXPECT_EQ(baby->CharacterParentsData()->MotherCharacter()->CharacterCountryData()->Race(), expected);
            EXPECT_EQ(CharacterAgingLogic::BabyIconOf(*baby).find("dark") != std::string::npos,
                      expected == RaceType::African);
        }
    EXPECT_EQ(CharacterGeneratorTovrenna().RaceOfSkin(engine::Color{0.5f, 0.5f, 0.9f}, std::vector{RaceType::African}),
              std::nullopt);
}

TEST(LookEditor, OffersBreastAndUnderwearToAdultsOnly)
{
    GivenLife(30);
    for (const int age : {17, 18}) {
        Editor::Open(PersonAged(age), CharacterVisualCustomizerType::Full);
        Pass(1);
        EXPECT_EQ(test::Shows("Breast"), age == 18);
        EXPECT_EQ(test::Shows("Underwear"), age == 18);
    }
}

// Every man and boy may choose a beard at the hairdresser; a woman or a girl is offered none.
TEST(LookEditor, TheHairdresserOffersABeardToEveryMale)
{
    GivenLife(30);
    for (const auto& [age, gender] : {std::pair{15, GenderType::Male},
                                      {40, GenderType::Male},
                                      {15, GenderType::Female},
                                      {40, GenderType::Female}}) {
        Editor::Open(PersonAged(age, gender), CharacterVisualCustomizerType::HairDresser);
        Pass(2);
        EXPECT_EQ(test::Shows("Beard"), gender == GenderType::Male) << age;
        EXPECT_TRUE(test::Tap("Close") && (Pass(0.5f), test::Tap("Positive")));
        Pass(2);
    }
}

// The set-up that the figure keeps of its own, apart from every look file, is put on by LoadFromFile and deleted, back
// to the default look, by ClearFromFile.
TEST(LookEditor, TheFiguresOwnSetUpIsPutOnAndCleared)
{
    GivenLife(30);
    Look kept = Look::Default(engine::BodyType::Female);
    kept.hair = 3;
    kept.fat = 70;
    ASSERT_TRUE(engine::DataFolder::Write("figure.json", kept.ToJson()));
    Editor::Open(PersonAged(30), CharacterVisualCustomizerType::Full);
    Pass(2);
    const Handle<Editor> editor(engine::World::Find<Editor>());
    ASSERT_TRUE(editor);
    editor->LoadFromFile();
    EXPECT_EQ(editor->Draft(), kept);
    editor->ClearFromFile();
    EXPECT_EQ(editor->Draft(), Look::Default(engine::BodyType::Female));
    EXPECT_FALSE(engine::DataFolder::Read("figure.json"));
    editor->LoadFromFile();
    EXPECT_EQ(editor->Draft(), Look::Default(engine::BodyType::Female));
}

// The editor's own controls put on the figure's own set-up and clear it.
TEST(LookEditor, TheFiguresOwnSetUpHasControlsOfItsOwn)
{
    GivenLife(30);
    Look kept = Look::Default(engine::BodyType::Female);
    kept.hair = 5;
    kept.fat = 60;
    ASSERT_TRUE(engine::DataFolder::Write("figure.json", kept.ToJson()));
    Editor::Open(PersonAged(30), CharacterVisualCustomizerType::Full);
    Pass(2);
    const Handle<Editor> editor(engine::World::Find<Editor>());
    ASSERT_TRUE(editor);
    ASSERT_TRUE(test::Tap("LoadFromFile"));
    Pass(0.2f);
    EXPECT_EQ(editor->Draft(), kept);
    ASSERT_TRUE(test::Tap("ClearFromFile"));
    Pass(0.2f);
    EXPECT_EQ(editor->Draft(), Look::Default(engine::BodyType::Female));
    EXPECT_FALSE(engine::DataFolder::Read("figure.json"));
}

// The level of detail shows its number alone, and its two controls take it round from 0 down to 3 and from 3 up to 0.
TEST(LookEditor, TheLevelOfDetailShowsItsNumberAndGoesRound)
{
    const auto shown = [] {
        const auto control = engine::Inspector::FindByName("Detail");
        return control ? control->label : std::string("(none)");
    };
    GivenLife(30);
    Editor::Open(PersonAged(30), CharacterVisualCustomizerType::Full);
    Pass(2);
    const Handle<Editor> editor(engine::World::Find<Editor>());
    ASSERT_TRUE(editor);
    EXPECT_EQ(shown(), "0");
    ASSERT_TRUE(test::Tap("DetailDown"));
    Pass(0.2f);
    EXPECT_EQ(shown(), "3");
    ASSERT_TRUE(test::Tap("DetailUp"));
    Pass(0.2f);
    EXPECT_EQ(shown(), "0");
    ASSERT_TRUE(test::Tap("DetailUp"));
    Pass(0.2f);
    EXPECT_EQ(shown(), "1");
}

// In the full editor the face panel puts the save button away and offers the way back to the body, where saving is
// offered again; the surgeon, whose one panel is the face, can always save.
TEST(LookEditor, TheFullFacePanelPutsSaveAwayBehindTheWayBack)
{
    const auto reach = [](std::string_view name) {
        const auto control = engine::Inspector::FindByName(name);
        return control ? control->reach : engine::Control::Reach::Hidden;
    };
    using enum engine::Control::Reach;
    GivenLife(30);
    Editor::Open(PersonAged(30), CharacterVisualCustomizerType::Full);
    Pass(2);
    EXPECT_EQ(reach("Save"), Reachable);
    EXPECT_NE(reach("GoBackFaceCustomizer"), Reachable);
    ASSERT_TRUE(test::Tap("FaceTab"));
    Pass(0.2f);
    EXPECT_NE(reach("Save"), Reachable);
    ASSERT_TRUE(test::Tap("GoBackFaceCustomizer"));
    Pass(0.2f);
    EXPECT_TRUE(test::Shows("BASE CUSTOMIZER"));
    EXPECT_EQ(reach("Save"), Reachable);
    EXPECT_NE(reach("GoBackFaceCustomizer"), Reachable);
    EXPECT_TRUE(test::Tap("Close") && (Pass(0.5f), test::Tap("Positive")));
    Pass(2);

    Editor::Open(PersonAged(30), CharacterVisualCustomizerType::PlasticSurgery);
    Pass(2);
    EXPECT_TRUE(test::Shows("FACE CUSTOMIZER"));
    EXPECT_EQ(reach("Save"), Reachable);
    EXPECT_NE(reach("GoBackFaceCustomizer"), Reachable);
}

// The body is seen through a field of view of 14 degrees, the face through one of 4.
TEST(LookEditor, TheBodyAndTheFaceHaveFieldsOfViewOfTheirOwn)
{
    const auto fieldOfView = [] {
        for (FigureBooth* booth : engine::World::FindAll<FigureBooth>())
            if (booth->Owner().Name() == "Mirror")
                return booth->GetCamera().fieldOfView;
        return 0.f;
    };
    GivenLife(30);
    Editor::Open(PersonAged(30), CharacterVisualCustomizerType::Full);
    Pass(2);
    EXPECT_EQ(fieldOfView(), 14);
    ASSERT_TRUE(test::Tap("FaceTab"));
    Pass(0.2f);
    EXPECT_EQ(fieldOfView(), 4);
    ASSERT_TRUE(test::Tap("BodyTab"));
    Pass(0.2f);
    EXPECT_EQ(fieldOfView(), 14);
    EXPECT_TRUE(test::Tap("Close") && (Pass(0.5f), test::Tap("Positive")));
    Pass(2);
    Editor::Open(PersonAged(30), CharacterVisualCustomizerType::PlasticSurgery);
    Pass(2);
    EXPECT_EQ(fieldOfView(), 4);
}

// A finger on the palette shows the cursor mark and the colour under it in the preview; the colour is chosen when the
// finger lifts, and the mark goes.
TEST(LookEditor, ThePaletteShowsTheColourUnderTheFingerAndPicksItAsItLifts)
{
    GivenLife(30);
    Editor::Open(PersonAged(30), CharacterVisualCustomizerType::Full);
    Pass(2);
    ASSERT_TRUE(test::Tap("HairColor"));
    Pass(0.2f);
    const Handle<Editor> editor(engine::World::Find<Editor>());
    ASSERT_TRUE(editor);
    const engine::Color before = editor->Draft().hairColor;
    const engine::Widget panel = editor->Find("HairColorPanel");
    EXPECT_FALSE(panel.Find("PickerIcon").IsVisible());
    const std::string previewBefore = panel.Find("ColorPreview").GetText("color");

    const engine::ScreenRect rect = panel.Find("Palette").Rect();
    const engine::Vec2 start(rect.x + 0.1f * rect.width, rect.y + 0.2f * rect.height);
    const engine::Vec2 end(rect.x + 0.8f * rect.width, rect.y + 0.7f * rect.height);
    engine::Inspector::PressAt(start);
    engine::Inspector::MoveTo(end);
    Pass(0.1f);
    EXPECT_EQ(editor->Draft().hairColor, before);
    EXPECT_TRUE(panel.Find("PickerIcon").IsVisible());
    const engine::Color under =
        ColorPickerCustomizer::ColorAt(LookColor::Hair, static_cast<int>(0.8f * 256), static_cast<int>(0.7f * 256));
    EXPECT_NE(panel.Find("ColorPreview").GetText("color"), previewBefore);

    engine::Inspector::ReleaseAt(end);
    Pass(0.1f);
    EXPECT_EQ(editor->Draft().hairColor, under);
    EXPECT_FALSE(panel.Find("PickerIcon").IsVisible());
}

// Each slider's handler puts its slider's value on the figure, a style's its item number, and a colour's setter both
// the colour and its tab's swatch.
TEST(LookEditor, EachHandlerPutsItsValueOnTheFigure)
{
    GivenLife(30);
    Editor::Open(PersonAged(30, GenderType::Male), CharacterVisualCustomizerType::Full);
    Pass(2);
    Editor* editor = engine::World::Find<Editor>();
    ASSERT_TRUE(editor);
    const auto drag = [](std::string_view name, float from, float to) {
        const auto slider = engine::Inspector::FindByName(name);
        return slider && engine::Inspector::DragAcross(*slider, {from, 0.5f}, {to, 0.5f});
    };
    const Look start = editor->Draft();
    ASSERT_TRUE(drag("Fat", 0.05f, 0.95f));
    Pass(0.1f);
    EXPECT_GT(editor->Draft().fat, start.fat);
    ASSERT_TRUE(drag("Height", 0.95f, 0.05f));
    Pass(0.1f);
    EXPECT_LT(editor->Draft().height, start.height);
    editor->ShowFaceEdit();
    Pass(0.1f);
    const float before = editor->Draft()[static_cast<engine::FaceShape>(0)];
    const auto first = engine::Replace(engine::NameOf(static_cast<engine::FaceShape>(0)), "_", "");
    ASSERT_TRUE(drag(first, 0.05f, 0.95f));
    Pass(0.1f);
    EXPECT_GT(editor->Draft()[static_cast<engine::FaceShape>(0)], before);

    editor->HairChange_Event(4);
    editor->BeardChange_Event(Look::NoItem);
    EXPECT_EQ(editor->Draft().hair, 4);
    EXPECT_EQ(editor->Draft().beard, Look::NoItem);
    const engine::Color green{0.1f, 0.8f, 0.2f};
    editor->VisibleEyeColorPanel(true);
    Pass(0.1f);
    const auto swatch = [] { return engine::Inspector::FindByName("EyesColor")->widget.GetText("swatch"); };
    const std::string swatchBefore = swatch();
    editor->SetNewEyeColor(green);
    Pass(0.1f);
    EXPECT_EQ(editor->Draft().eyeColor, green);
    EXPECT_NE(swatch(), swatchBefore);
}

TEST(LookEditor, ThePalettesEdgesGiveItsLastSwatches)
{
    const auto at = [](int column, int row) { return ColorPickerCustomizer::ColorAt(LookColor::Hair, column, row); };
    EXPECT_EQ(at(256, 256), at(255, 255));
    EXPECT_EQ(at(-40, -90), at(0, 0));
    EXPECT_NE(at(0, 0), at(255, 255));
}

// Two owned hats may be one item: the slot names the one picked, and on opening the one owned last.
TEST(DressUp, TheHeadSlotNamesTheHatPickedOfTwoThatAreOneItem)
{
    const auto life = GivenLife(20);
    for (const char* title : {"Beanie", "Wool Beanie", "Beanie"})
        life->CharacterInventoryData()->AddToInventoryItemsData(
            New<InventoryItemData>(title, "Hats", "Hat_02_M_TOVR", "", 1));
    const auto headSlot = [] { return engine::World::Find<CharacterAndInventoryView>()->Find("Head").Text(); };
    MainSceneTransitionManager::LoadCharacterScene();
    Pass(1.5f);
    ASSERT_TRUE(test::Tap("Head"));
    test::StepFrames();
    ASSERT_TRUE(test::TapText("Wool Beanie"));
    test::StepFrames();
    EXPECT_EQ(headSlot(), "Wool Beanie");

    life->CharacterInventoryData()->InventoryItemsData().pop_back();
    MainSceneTransitionManager::LoadCharacterScene();
    Pass(1.5f);
    EXPECT_EQ(headSlot(), "Wool Beanie");
}

// Each kind's list begins with the one empty entry, which carries the catalogue record's ten years, zero price range
// and five zero stats; the weapons begin with the empty weapon and the bare hands. Owned items follow in order, a
// category that names two kinds going to the first of them.
TEST(DressUp, TheInventoryListsBeginWithTheirEmptyEntries)
{
    const auto life = GivenLife(20);
    auto& inventory = *life->CharacterInventoryData();
    inventory.InventoryItemsData().clear();
    inventory.AddToInventoryItemsData(New<InventoryItemData>("Beanie", "Shoes and Hats", "Hat_02_M_TOVR", "", 1));
    inventory.AddToInventoryItemsData(
        New<InventoryItemData>("Old rifle", "Rifles", "icon_RifleGun_Ak47_1_nobg", "", 0));
    inventory.AddToInventoryItemsData(New<InventoryItemData>("Cap", "Hats", "Hat_03_M_TOVR", "", 3));

    using View = CharacterAndInventoryView;
    const JsonModel::ClothesOutfit& empty = View::EmptyOutfit();
    EXPECT_EQ(empty.Title, "Empty");
    EXPECT_EQ(empty.ImageName, "clear");
    EXPECT_EQ(empty.InternalItemIndex, -1);
    EXPECT_EQ(empty.DurationYear, 10);
    EXPECT_EQ(empty.PriceRange, (std::vector<int>{0, 0}));
    EXPECT_EQ(empty.Stats, (std::vector<int>(5, 0)));
    EXPECT_TRUE(empty.Description.empty() && empty.InternalName.empty() && empty.CategoryItem.empty());

    // "Hats" is sorted before "Shoes".
    const auto hats = View::OwnedOutfits(ClothesOutfitType::Hat);
    ASSERT_EQ(hats.size(), 3u);
    EXPECT_EQ(hats[0].Title, "Empty");
    EXPECT_EQ(hats[1].Title, "Beanie");
    EXPECT_EQ(hats[2].Title, "Cap");
    EXPECT_EQ(hats[2].CategoryItem, "Hats");
    EXPECT_EQ(hats[2].ImageName, "Hat_03_M_TOVR");
    EXPECT_EQ(hats[2].InternalItemIndex, 3);
    EXPECT_EQ(View::OwnedOutfits(ClothesOutfitType::Shoes).size(), 1u);

    const auto weapons = View::OwnedWeapons();
    ASSERT_EQ(weapons.size(), 3u);
    EXPECT_EQ(weapons[0].Title, "Empty");
    EXPECT_EQ(weapons[0].ImageName, "clear");
    EXPECT_EQ(weapons[1].Title, "Hands");
    EXPECT_EQ(weapons[1].ImageName, "icon_inventory_hand");
    EXPECT_EQ(weapons[2].Title, "Old rifle");
    EXPECT_EQ(weapons[2].CategoryItem, "Rifles");
    const auto held = View::OwnedPieces(ClothesOutfitType::HandHeld);
    ASSERT_EQ(held.size(), 3u);
    EXPECT_EQ(held[2].imageName, "icon_RifleGun_Ak47_1_nobg");
}

TEST(DressUp, PutsOnWhatIsOwned)
{
    const auto life = GivenLife(20);
    life->CharacterInventoryData()->AddToInventoryItemsData(
        New<InventoryItemData>("Beanie", "Shoes and Hats", "Hat_02_M_TOVR", "", 1));
    life->CharacterInventoryData()->AddToInventoryItemsData(
        New<InventoryItemData>("Old rifle", "Rifles", "icon_RifleGun_Ak47_1_nobg", "", 0));
    MainSceneTransitionManager::LoadCharacterScene();
    Pass(1.5f);
    ASSERT_TRUE(test::Tap("Head"));
    ASSERT_TRUE(test::TapText("Beanie"));
    EXPECT_EQ(Stored(life).hat, 1);
    EXPECT_EQ(engine::World::Find<engine::Figure>()->Setup().hat, 1);

    test::StepFrames();
    ASSERT_TRUE(test::Tap("RightHand"));
    ASSERT_TRUE(test::TapText("Old rifle"));
    test::StepFrames();
    test::Shot("dress-up-armed");
    EXPECT_EQ(life->CharacterInventoryData()->ItemInHand(), ItemInHandType::RifleAk47);
    EXPECT_TRUE(engine::World::FindByName("AssaultRifle"));
    EXPECT_EQ(engine::World::Find<CharacterAndInventoryView>()->Find("LeftHand").Text(), "Old rifle");

    // On opening, the hand's slot names the first weapon whose title names what is held.
    const auto leftHand = [] {
        MainSceneTransitionManager::LoadCharacterScene();
        Pass(1.5f);
        return engine::World::Find<CharacterAndInventoryView>()->Find("LeftHand").Text();
    };
    EXPECT_EQ(leftHand(), "Left Hand");
    life->CharacterInventoryData()->AddToInventoryItemsData(
        New<InventoryItemData>("AK 47", "Rifles", "icon_RifleGun_Ak47_1_nobg", "", 0));
    EXPECT_EQ(leftHand(), "AK 47");

    // The pistol is known by its present title and by the one that lives saved earlier still hold.
    life->CharacterInventoryData()->SetItemInHand(ItemInHandType::PistolGlock);
    for (const char* title : {"Vardek 17", "Glock 17"}) {
        life->CharacterInventoryData()->InventoryItemsData() = {
            New<InventoryItemData>(title, "Pistols", "icon_PistolGun_Glock18_nobg", "", 0)};
        EXPECT_EQ(leftHand(), title);
    }
}

// Bare hands, or the empty hand, take the gun shown before out of the figure's hands in the character scene.
TEST(DressUp, BareHandsOrNoneTakeTheGunOutOfTheFiguresHands)
{
    const auto life = GivenLife(20);
    life->CharacterInventoryData()->AddToInventoryItemsData(
        New<InventoryItemData>("Old rifle", "Rifles", "icon_RifleGun_Ak47_1_nobg", "", 0));
    MainSceneTransitionManager::LoadCharacterScene();
    Pass(1.5f);
    for (const char* bare : {"Hands", "Empty"}) {
        ASSERT_TRUE(test::Tap("RightHand"));
        ASSERT_TRUE(test::TapText("Old rifle"));
        test::StepFrames();
        ASSERT_TRUE(engine::World::FindByName("AssaultRifle"));
        ASSERT_TRUE(test::Tap("RightHand"));
        ASSERT_TRUE(test::TapText(bare));
        test::StepFrames();
        EXPECT_FALSE(engine::World::FindByName("AssaultRifle")) << bare;
    }
    EXPECT_EQ(life->CharacterInventoryData()->ItemInHand(), ItemInHandType::Nothing);
}

// Only the character scene puts the chosen gun in the figure's hands; over a street scene the popup's figure stays
// unarmed, while the choice is kept all the same.
TEST(DressUp, OverAStreetSceneTheFigureHoldsNoGun)
{
    const auto life = GivenLife(20);
    life->CharacterInventoryData()->AddToInventoryItemsData(
        New<InventoryItemData>("Old rifle", "Rifles", "icon_RifleGun_Ak47_1_nobg", "", 0));
    engine::World::RegisterScene("City_DressUp", [] {});
    engine::World::LoadScene("City_DressUp");
    test::StepFrames(2);
    CharacterAndInventoryController().SetupControllerAndSpawnView();
    test::StepFrames();
    ASSERT_TRUE(test::Tap("RightHand"));
    ASSERT_TRUE(test::TapText("Old rifle"));
    test::StepFrames();
    EXPECT_EQ(life->CharacterInventoryData()->ItemInHand(), ItemInHandType::RifleAk47);
    EXPECT_EQ(engine::World::Find<CharacterAndInventoryView>()->Find("LeftHand").Text(), "Old rifle");
    EXPECT_FALSE(engine::World::FindByName("AssaultRifle"));
}

} // namespace

} // namespace TOVRENNA_FILES::Scripts
