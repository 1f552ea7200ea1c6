/*
 * Bakes figures from a setup, a body type and an age, and judges the meshes by what can be
 * measured on them: vertex hashes, triangle counts, positions and colours. Most bake tests take
 * body and face joined from Baked and compare two bakes; where a place on the head matters, they
 * keep the Anatomy and measure the body mesh against its joints. The last group works on live
 * Figure objects in a scene, where frames are stepped so that edits, emotions and the choice of
 * detail can take effect.
 */
#include "engine/figure/figure.h"

#include "engine/figure/bake.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "tests/support/engine_test.h"

#include <set>

namespace engine {
namespace {

using figure::Anatomy;

constexpr BodyType Bodies[] = {BodyType::Male, BodyType::Female};
// Pairs each kind with the member that holds its index, so a loop can both ask ItemCount and write
// setup.*slot. Nothing ties this table to the enum: a kind that is not entered here is passed over
// by the item tests and the triangle budget.
constexpr std::pair<ItemKind, int FigureSetup::*> Slots[] = {
    {ItemKind::Hair, &FigureSetup::hair},
    {ItemKind::Beard, &FigureSetup::beard},
    {ItemKind::Hat, &FigureSetup::hat},
    {ItemKind::Shirt, &FigureSetup::shirt},
    {ItemKind::Pants, &FigureSetup::pants},
    {ItemKind::Shoes, &FigureSetup::shoes},
    {ItemKind::Accessory, &FigureSetup::accessory},
};

// Body and face together, each in its own space.
MeshData Baked(const FigureSetup& setup, BodyType body, int age = 30, int detailLevel = 0)
{
    const Anatomy anatomy(setup, body, age);
    MeshBuilder whole;
    // The body goes in first, so its vertices keep their indices when age adds triangles to the
    // face. LargestMove relies on that, as it pairs vertices by index.
    whole.Data() = figure::BakeBody(anatomy, detailLevel);
    return whole.Append(figure::BakeFace(anatomy, {}, detailLevel)).Data();
}

// Hashes the raw bytes of the vertices in order, so the smallest change in position, normal,
// colour or skin gives another value. Triangle indices are left out, and 0 and -0 count as
// different.
size_t Fingerprint(const MeshData& mesh)
{
    std::string bytes;
    for (const Vertex& vertex : mesh.vertices)
        bytes.append(reinterpret_cast<const char*>(&vertex), sizeof vertex);
    return std::hash<std::string>()(bytes);
}

// Pairs vertices by index up to the shorter mesh, so it means something only where both bakes emit
// their vertices in the same order. Empty meshes give 0, and a NaN distance is passed over because
// std::max keeps its first argument then.
float LargestMove(const MeshData& from, const MeshData& to)
{
    float largest = 0;
    for (size_t i = 0; i < std::min(from.vertices.size(), to.vertices.size()); ++i)
        largest = std::max(largest, glm::distance(from.vertices[i].position, to.vertices[i].position));
    return largest;
}

// Holds for a mesh that stays within 2.5 m of its origin, with unit normals and skin weights that
// add up to 1. An empty mesh passes.
bool IsSound(const MeshData& mesh)
{
    return std::ranges::all_of(mesh.vertices, [](const Vertex& vertex) {
        const auto& weights = vertex.skin.weights;
        // The comparisons are written so that NaN fails them, which is what the test with wild
        // values leans on.
        return glm::length(vertex.position) < 2.5f && std::abs(glm::length(vertex.normal) - 1) < 0.01f &&
               std::abs(weights[0] + weights[1] + weights[2] + weights[3] - 1) < 0.001f;
    });
}

TEST(FigureSetup, IsWrittenAsOneLineInTheOrderOfTheLookFileAndReadBack)
{
    // Neither -0.1f nor -37.65f is exact in binary. The text must hold the short form, -0.1, and
    // not the digits of the float widened to double, -0.100000001490116.
    FigureSetup setup{.hair = 3, .shirt = 7, .fat = 12.5f, .headSize = -0.1f, .hairColor = {0.1f, 0.2f, 0.3f}};
    setup[FaceShape::Chin_Form] = -37.65f;
    const std::string text = setup.ToJson();

    EXPECT_THAT(text, testing::StartsWith(R"({"Hair":3,"Hat":-1,"TShirt":7,"Pants":-1,"Shoes":-1,"Beard":-1,)"
                                          R"("Accessory":-1,"Fat":12.5,"Muscles":0,"Slimness":0,"Thin":0,)"
                                          R"("BreastSize":0,"Neck_Width":0,)"));
    EXPECT_THAT(text, testing::HasSubstr(R"("Chin_Form":-37.65,"Head_Offset":0,"Height":0,"Smile":0,"Sadness":0,)"
                                         R"("Surprise":0,"Thoughtful":0,"Angry":0,"HeadSize":-0.1,"SkinColor":{"r":)"));
    EXPECT_EQ(FigureSetup::FromJson(text), setup);

    // A value of the wrong kind, or past what its member holds, is damage; a member that the file lacks is not.
    const auto with = [&](std::string_view whole, std::string_view damaged) {
        // Works on a copy and replaces the first match. The searched piece must occur in the text,
        // or replace throws std::out_of_range.
        std::string changed = text;
        return changed.replace(changed.find(whole), whole.size(), damaged);
    };
    // Besides broken syntax this covers values that parse but do not fit: 7.5 and 1e30 for an int,
    // 1e300 for a float, whose range ends near 3.4e38. An object with no members at all is refused
    // too, although a single missing one is accepted below.
    for (const std::string& damaged :
         {std::string(), text.substr(0, 200), std::string("{}"), std::string("[1]"), with("\"Fat\":12.5", "\"Fat\":{}"),
          with("\"TShirt\":7", "\"TShirt\":\"7\""), with("\"TShirt\":7", "\"TShirt\":7.5"),
          with("\"TShirt\":7", "\"TShirt\":1e30"), with("\"Fat\":12.5", "\"Fat\":1e300"),
          with("\"SkinColor\":{", "\"SkinColor\":[{"), with("\"Hat\":-1,", "\"Hat\":[],")})
        EXPECT_FALSE(FigureSetup::FromJson(damaged)) << damaged;
    EXPECT_EQ(FigureSetup::FromJson(with("\"Fat\":12.5,", "")).value().fat, 0);
}

TEST(FigureBake, EveryItemHasALookOfItsOwnAndAnUnknownOneIsNone)
{
    for (const BodyType body : Bodies) {
        for (const auto& [kind, slot] : Slots) {
            // A fresh setup for each kind leaves the other slots at their defaults, so looks are
            // compared within one kind.
            FigureSetup setup;
            std::set<size_t> seen;
            // Runs one past the last item on purpose, to bake an index that no item has.
            for (setup.*slot = FigureSetup::NoItem; setup.*slot <= ItemCount(body, kind); ++(setup.*slot)) {
                // The item indices stand at the front of the JSON, so about 80 characters are
                // enough to name the outfit.
                SCOPED_TRACE(setup.ToJson().substr(0, 80));
                const MeshData mesh = Baked(setup, body);
                EXPECT_TRUE(IsSound(mesh));
                // With a count of 3, item 2 must give a hash not seen before, while 3 must give
                // one already in the set.
                EXPECT_EQ(seen.insert(Fingerprint(mesh)).second, setup.*slot < ItemCount(body, kind));
            }
        }
    }
}

TEST(FigureBake, EveryBodyAndFaceValueMovesSomethingByMillimetres)
{

    FigureSetup plain = FigureSetup::Default(BodyType::Female);
    // Without hair, a move cannot be put down to hair alone.
    plain.hair = FigureSetup::NoItem;
    const MeshData before = Baked(plain, BodyType::Female);
    for (int index = 0; index < FaceShapeCount; ++index) {
        FigureSetup setup = plain;
        setup.face[index] = 100;
        // Positions are in metres, so each face shape at 100 has to shift some vertex by more than
        // 2 mm; the body values below have to manage 10 mm.
        EXPECT_GT(LargestMove(before, Baked(setup, BodyType::Female)), 0.002f) << NameOf(static_cast<FaceShape>(index));
    }
    using Setup = FigureSetup;
    for (const auto value : {&Setup::fat, &Setup::muscles, &Setup::slimness, &Setup::thin, &Setup::breastSize,
                             &Setup::headOffset, &Setup::headSize, &Setup::height, &Setup::smile, &Setup::sadness,
                             &Setup::surprise, &Setup::thoughtful, &Setup::angry}) {
        FigureSetup setup = plain;
        setup.*value = 100;
        // A pointer to member has no name to print, so the whole setup tells which value failed.
        EXPECT_GT(LargestMove(before, Baked(setup, BodyType::Female)), 0.01f) << setup.ToJson();
    }
}

TEST(FigureBake, WildValuesStillMakeAPerson)
{
    // A huge value that reached the mesh unlimited would break the 2.5 m bound of IsSound, and a
    // NaN would fail its comparisons.
    for (const float wild : {-1e9f, 1e9f, std::nanf("")}) {
        FigureSetup setup = FigureSetup::Default(BodyType::Male);
        setup.face.fill(wild);
        setup.fat = setup.height = setup.headSize = setup.smile = setup.surprise = setup.angry = wild;
        for (const int age : {-1, 4, 200})
            EXPECT_TRUE(IsSound(Baked(setup, BodyType::Male, age))) << wild << " at " << age;
    }
}

TEST(FigureBake, TheHeaviestOutfitKeepsToTheTriangleBudget)
{
    for (const BodyType body : Bodies) {
        FigureSetup heaviest = FigureSetup::Default(body);
        // The smile and the age of 80 used below are held fixed; age matters because the lines it
        // brings to the face cost triangles.
        heaviest.smile = 100;
        int most = 0;
        // Searches greedily: each kind is tried on top of the heaviest outfit found so far, and
        // the winner is carried to the next kind. That bakes the sum of the item counts rather
        // than their product, so not every combination is tried.
        for (const auto& [kind, slot] : Slots) {
            FigureSetup setup = heaviest;
            // The slot itself is the loop counter, so the copy taken on a new maximum already
            // holds the winning item.
            for (setup.*slot = 0; setup.*slot < ItemCount(body, kind); ++(setup.*slot))
                if (const int triangles = Baked(setup, body, 80).TriangleCount(); triangles > most) {
                    most = triangles;
                    heaviest = setup;
                }
        }
        EXPECT_LE(most, 6300) << heaviest.ToJson().substr(0, 80);
        // If the finest bake came to 6000 triangles, the coarsest would have to stay under 4200.
        EXPECT_LT(Baked(heaviest, body, 80, Figure::DetailLevels - 1).TriangleCount(), 0.7 * most);
    }
}

TEST(FigureAgeRule, AMinorIsPlainAndDressedWhateverTheLookSays)
{
    for (const BodyType body : Bodies) {
        FigureSetup dressed = FigureSetup::Default(body), undressed = dressed;
        undressed.shirt = FigureSetup::NoItem;
        // An index past the last item counts as none, so this and NoItem test two ways of leaving
        // a slot empty.
        undressed.pants = 99;
        undressed.breastSize = 100;
        for (const int age : {4, 17})
            EXPECT_EQ(Fingerprint(Baked(undressed, body, age)), Fingerprint(Baked(dressed, body, age)));

        undressed.underpantsColor = {0, 1, 0};
        // Shows that the same setup does leave the slot bare from 18 on. Without it, equal hashes
        // at 4 and 17 could simply mean that the setup changes nothing.
        EXPECT_GT(std::ranges::count(Baked(undressed, body, 18).vertices, Color{0, 1, 0}, &Vertex::color), 0);
    }
    // No age has been set here, so a figure of unknown age has to fall under the rule for minors.
    EXPECT_TRUE(Object::Create("Stranger").Add<Figure>(BodyType::Female).IsMinor());
}

TEST(FigureAgeing, TheYearsShowInTheFaceTheHairAndTheFrame)
{
    for (const BodyType body : Bodies) {
        FigureSetup setup = FigureSetup::Default(body);
        setup.hairColor = {0.2f, 0.12f, 0.08f};
        // Only the age differs between the three, so any difference below comes from it.
        const Anatomy young(setup, body, 20), middle(setup, body, 45), old(setup, body, 80);

        // Lines come into the face and deepen; the rest of the face moves too.
        const auto face = [&](const Anatomy& anatomy) { return figure::BakeFace(anatomy, {}); };
        EXPECT_LT(face(young).TriangleCount(), face(middle).TriangleCount());
        EXPECT_LT(face(middle).TriangleCount(), face(old).TriangleCount());

        // A thicker waist in middle age; a stoop, a smaller frame and thinner arms in old age.
        EXPECT_GT(middle.waist.x, young.waist.x + 0.005f);
        EXPECT_GT(middle.belly, young.belly);
        // Forward is +z, so a stoop shows as a head joint at least 3 cm further forward and, on
        // the next line, lower.
        EXPECT_GT(old.Joint(Bone::Head).z, middle.Joint(Bone::Head).z + 0.03f);
        EXPECT_LT(old.Joint(Bone::Head).y, middle.Joint(Bone::Head).y);
        EXPECT_LT(old.arm, 0.9f * middle.arm);
        EXPECT_GT(LargestMove(Baked(setup, body, 20), Baked(setup, body, 80)), 0.04f);

        // Dark red hair greys, strand by strand, from the forties: what was red is drained of its colour.
        FigureSetup haired = setup;
        haired.hair = 1;
        haired.hairColor = {0.35f, 0.04f, 0.04f};
        const MeshData at25 = figure::BakeBody(Anatomy(haired, body, 25));
        const MeshData at58 = figure::BakeBody(Anatomy(haired, body, 58));
        // The loop pairs strands by index and reads at58 by the length of at25, so unequal sizes
        // must end the test here.
        ASSERT_EQ(at25.vertices.size(), at58.vertices.size());
        int hair = 0, grey = 0;
        for (size_t i = 0; i < at25.vertices.size(); ++i) {
            const Color before = at25.vertices[i].color, after = at58.vertices[i].color;
            // Picks out the dyed hair by its ratio of red to green: 0.35 against 0.04 is far above
            // 2.5.
            if (before.r > 2.5f * before.g) {
                ++hair;
                // Grey has as much green as red, so green rising from 0.04 to above 0.08 marks a
                // strand as drained.
                grey += after.g > 2 * before.g;
            }
        }
        // Guards the next check: more than half of a handful of vertices would say little.
        EXPECT_GT(hair, 100);
        EXPECT_GT(grey, hair / 2);
    }
}

// Some men's hairlines go back with the years, the same men at every age; a woman's never does.
TEST(FigureAgeing, SomeMenRecedeAndTheHairlineRises)
{
    int receding = 0, keeping = 0;
    FigureSetup receder;
    // Forty faces that differ in two values, the nose from -100 to 95 and the jaw from -60 to 57.
    // Anatomy is given nothing else to tell one man from another, so whether he recedes must
    // follow from his look.
    for (int person = 0; person < 40; ++person) {
        FigureSetup setup = FigureSetup::Default(BodyType::Male);
        setup[FaceShape::Nose_Size] = person * 5.f - 100;
        setup[FaceShape::Jaw_Width] = person * 3.f - 60;
        const Anatomy man(setup, BodyType::Male, 60);
        (man.receding > 0 ? receding : keeping)++;
        // Keeps the last man who recedes, for the comparison of hairlines below.
        if (man.receding > 0)
            receder = setup;
        EXPECT_EQ(Anatomy(setup, BodyType::Female, 60).receding, 0);
        EXPECT_EQ(Anatomy(setup, BodyType::Male, 25).receding, 0);
    }
    EXPECT_GT(receding, 5);
    EXPECT_GT(keeping, 5);

    // The lowest hair over the middle of the forehead sits higher at 65 than at 25.
    // Skin is warm; this hair, blue-black and then grey, is not.
    receder.hair = 0;
    receder.hairColor = {0.2f, 0.2f, 0.5f};
    const auto hairline = [&](int age) {
        const Anatomy anatomy(receder, BodyType::Male, age);
        const MeshData mesh = figure::BakeBody(anatomy);
        // Starts above any height on the head; 10 comes back if no vertex qualifies.
        float lowest = 10;
        for (const Vertex& vertex : mesh.vertices) {
            // Measured in head radii from the centre of the head, so the result does not depend on
            // the head's size or on a stoop that moves it.
            const Vec3 offset = (vertex.position - anatomy.headCenter) / anatomy.headRadius;
            // Takes cool-coloured vertices close to the head, at the front and near the middle.
            // Neutral grey still passes because blue equals red there.
            if (vertex.color.b >= vertex.color.r && glm::length(offset) < 1.4f && offset.z > 0.6f &&
                std::abs(offset.x) < 0.2f)
                lowest = std::min(lowest, offset.y);
        }
        return lowest;
    };
    EXPECT_GT(hairline(65), hairline(25) + 0.05f);
}

TEST(FigureAgeing, AMinorHasNoLinesOfAge)
{
    const FigureSetup setup = FigureSetup::Default(BodyType::Male);
    // Lines of age add triangles to the face, so equal counts at 8 and 17 mean that none have
    // begun.
    EXPECT_EQ(figure::BakeFace(Anatomy(setup, BodyType::Male, 8), {}).TriangleCount(),
              figure::BakeFace(Anatomy(setup, BodyType::Male, 17), {}).TriangleCount());
}

TEST(Figure, BonesFollowTheBodyAndCarryTheirNodes)
{
    Object& person = Object::Create("Person");
    Figure& figure = person.Add<Figure>(BodyType::Female);
    // Asserted, since some of these nodes are looked up again below and dereferenced without a
    // check.
    for (const char* name : {"Root", "Spine1", "Head", "Thigh.L", "Shin.R", "Foot.L", "Shoulder.R", "Forearm.L",
                             "Hand.R", "LeftHandHolder", "RightHandHolder", "female_head"})
        ASSERT_TRUE(person.FindDescendant(name)) << name;
    EXPECT_EQ(person.Children().at(0)->Name(), "BakedModel");

    figure.SetAge(25);
    // The height of the head's centre counted in heads. A child's head is large for its body, so
    // this number is smaller for a child whatever the scale.
    const float grownHeads = figure.HeadCenter().y / figure.HeadHeight();
    EXPECT_NEAR(figure.HeadCenter().y, 1.5f, 0.06f);

    // This reference is used again after the body has been baked anew, so the node has to outlive
    // the change.
    const Object& grip = *person.FindDescendant("RightHandHolder");
    // Swings the right arm forward about x: the grip must go to +z and stay on the right side, +x.
    figure.BoneObject(Bone::ShoulderR).SetLocalRotation(Euler(-90, 0, 0));
    EXPECT_GT(grip.Position().z, 0.4f);
    EXPECT_GT(grip.Position().x, 0);

    figure.SetAge(4);
    figure.Edit().height = -0.5f;
    // Gives the new age and the edited height a frame to reach the nodes.
    test::StepFrames();
    EXPECT_LT(person.FindDescendant("female_head")->Position().y, 1);
    EXPECT_LT(figure.HeadCenter().y / figure.HeadHeight(), 0.7f * grownHeads);
    EXPECT_GT(grip.Position().z, 0.2f) << "a new body keeps the pose";
}

TEST(Figure, AnEmotionEndsAfterItsDurationOrWhenStopped)
{
    Figure& figure = Object::Create("Person").Add<Figure>(BodyType::Male);
    figure.PlayEmotion(Emotion::Angry, 2);
    test::StepSeconds(1.9f);
    EXPECT_EQ(figure.PlayingEmotion(), Emotion::Angry);
    // Stands at 2.4 s now, past the end at 2 s by more than a few frames.
    test::StepSeconds(0.5f);
    EXPECT_FALSE(figure.PlayingEmotion());

    // Long enough that only StopEmotion can be what ends it, and at once, as no frame is stepped
    // between.
    figure.PlayEmotion(Emotion::Smile, 15);
    figure.StopEmotion();
    EXPECT_FALSE(figure.PlayingEmotion());
    // Playing an emotion must not leave its values in the stored setup.
    EXPECT_EQ(figure.Setup(), FigureSetup::Default(BodyType::Male));
}

// A figure that follows its picture walks away from the camera and back: it is baked coarser as it shrinks, finer as
// it grows, holds its level a little below a mark, and keeps it behind the camera. One that no picture shows is
// baked coarse.
TEST(Figure, ItsDetailFollowsItsSizeInThePicture)
{
    Object& field = Object::Create("Field");
    Camera& camera = Object::Create("Eye").Add<Camera>(field);
    camera.ShowIn(Canvas::Spawn("Kit/Samples/Parts").Root());
    Figure& walker = Object::Create("Walker", &field).Add<Figure>(BodyType::Male);
    Figure& outsider = Object::Create("Outsider").Add<Figure>(BodyType::Female);
    walker.SetAge(30);
    walker.SetDetailFollowsPicture(true);
    outsider.SetDetailFollowsPicture(true);
    test::StepFrames();
    // Pixels per metre shrink in proportion to distance, so one reading at 1 m gives the distance
    // for any height in pixels. At 800 pixels, a figure of 1.75 m is 400 pixels tall at 3.5 m and
    // 40 at 35 m.
    const float pixelsAtOneMetre = camera.PixelsPerMetreAt({0, 0, 1});
    ASSERT_GT(pixelsAtOneMetre, 0);

    // Pixels tall, as a grown figure of 1.75 m stands in the picture, and the level then baked.
    const std::pair<float, int> walk[] = {{400, 0}, {180, 0}, {150, 1}, {100, 1}, {60, 2}, {40, 3}, {120, 1}, {400, 0}};
    // The order matters, as each step starts from the level before it. From 40 to 120 pixels the
    // level must go from 3 to 1 within the eight frames.
    for (const auto& [pixels, level] : walk) {
        const float distance = 1.75f * pixelsAtOneMetre / pixels;
        // Both stand in the same place; what sets them apart is that the outsider is not under the
        // object the camera was given.
        walker.Owner().SetPosition({0, 0, distance});
        outsider.Owner().SetPosition({0, 0, distance});
        test::StepFrames(8);
        EXPECT_EQ(walker.DetailLevel(), level) << pixels << " pixels tall";
        EXPECT_EQ(outsider.DetailLevel(), Figure::DetailLevels - 1) << "no picture shows her, and she started coarse";
    }

    walker.Owner().SetPosition({0, 0, 1.75f * pixelsAtOneMetre / 60});
    test::StepFrames(8);
    // Only 3 m away, where distance alone would call for a fine bake, so staying at 2 shows that
    // the level is kept.
    walker.Owner().SetPosition({0, 0, -3});
    test::StepFrames(8);
    EXPECT_EQ(walker.DetailLevel(), 2) << "behind the camera";

    walker.ForceDetailLevel(1);
    // At 400 pixels the walk above chose level 0, so 1 can only come from the forced level.
    walker.Owner().SetPosition({0, 0, 1.75f * pixelsAtOneMetre / 400});
    test::StepFrames(8);
    EXPECT_EQ(walker.DetailLevel(), 1) << "a forced level stays";
}

// Pigtails spring out on bright bands on a girl; on a grown woman they are tied low with dark bands and hang behind the
// shoulders, or she is drawn as a child.
TEST(FigureAgeing, AGrownWomansPigtailsAreTiedLowAndPlain)
{
    FigureSetup setup = FigureSetup::Default(BodyType::Female);
    setup.hair = 4;
    setup.hairColor = {0.3f, 0.15f, 0.05f};
    const Color band = Color::FromHex(0xF2C14E);
    const auto bands = [&](int age) {
        return std::ranges::count(Baked(setup, BodyType::Female, age).vertices, band, &Vertex::color);
    };
    // Proves that the colour is matched exactly in the mesh, without which the zeros below would
    // mean nothing.
    EXPECT_GT(bands(9), 0);
    EXPECT_EQ(bands(18), 0);
    EXPECT_EQ(bands(42), 0);
    // The grown tails hang below where the girl's stood out at the sides.
    const auto highestAtTheSides = [&](int age) {
        const Anatomy anatomy(setup, BodyType::Female, age);
        const MeshData mesh = figure::BakeBody(anatomy);
        const Vec3 head = anatomy.Joint(Bone::Head);
        // Lower than any height the loop accepts, which are all above -0.1; it comes back if
        // nothing reaches out that far.
        float highest = -1;
        // Looks further than 16 cm to either side and no lower than 10 cm under the head joint,
        // which leaves out hanging hands.
        for (const Vertex& corner : mesh.vertices)
            if (std::abs(corner.position.x - head.x) > 0.16f && corner.position.y > head.y - 0.1f)
                highest = std::max(highest, corner.position.y - head.y);
        return highest;
    };
    EXPECT_LT(highestAtTheSides(30), highestAtTheSides(17));
}

} // namespace
} // namespace engine
