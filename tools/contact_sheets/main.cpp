// Photographs the game's people as it makes them (strangers, families, ages, wardrobe, faces and every value of the
// look file), to be judged by eye:
//     xvfb-run -a env QT_QPA_PLATFORM=xcb build/tovrenna-contact-sheets FOLDER [SHEET...]
#include "engine/core/random.h"
#include "engine/figure/figure.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/window.h"
#include "scripts/character/avatar/character_aging_logic.h"
#include "scripts/character/person.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <fmt/format.h>

using namespace engine;
using namespace TOVRENNA_FILES::Scripts;
using Generator = CharacterGeneratorTovrenna;

namespace {

constexpr BodyType Bodies[] = {BodyType::Male, BodyType::Female};

// One picture to take: who sits, how they pose and how they are framed. Several places fill it by
// position, as in Shot{type, look, 30, true, 30} for age, wholeBody and turn, so the first five
// fields must keep their order and new ones belong further down.
struct Shot {
    BodyType body;
    FigureSetup setup;
    // The age given to the figure. It does not alter the look; Aged does that separately through
    // CharacterAgingLogic.
    int age = 25;
    bool wholeBody = false;
    // Degrees away from facing the camera: 0 is a full face and 90 would be a profile.
    float turn = 12;
    std::optional<Emotion> emotion;
    bool striding = false;
    bool outlined = false;
    int detailLevel = 0;
    std::string caption;
    // Height of a face picture, measured in heads. A larger number leaves more room round the
    // head; whole bodies ignore it.
    float heads = 1.9f;
};

// Pictures fill the sheet row by row in the order of shots, and the number of columns sets their
// size: 4 columns make pictures 500 pixels wide, 8 make them 250.
struct Sheet {
    int columns;
    std::vector<Shot> shots;
};

// Even numbers are men and odd ones women. The number must not be negative, because -1 % 2 is -1
// and would index before the array.
BodyType BodyOf(int number)
{
    return Bodies[number % 2];
}

GenderType GenderOf(BodyType body)
{
    return body == BodyType::Male ? GenderType::Male : GenderType::Female;
}

// A bare person of that age and sex, from anywhere.
Ref<TovrennaCharacter> PersonAged(int age, BodyType body)
{
    auto person = New<TovrennaCharacter>();
    person->CharacterPersonalData()->SetAge(age);
    person->CharacterPersonalData()->SetGender(GenderOf(body));
    // The value of None serves as the bound, so this relies on None standing after the real
    // countries.
    const auto country = static_cast<CountryCodeType>(SharedRandom().Next(static_cast<int>(CountryCodeType::None)));
    person->CharacterCountryData()->SetCountryCode(country);
    return person;
}

// A look as the game draws one for a stranger: of a people of their country, in everyday clothes.
Look RandomLook(const TovrennaCharacter& person)
{
    NationalityDataService nationalities;
    const auto races = nationalities.GetRacesPerCountryCode(person.CharacterCountryData()->CountryCode());
    Look look = Look::Default(BodyOf(person.Gender()));
    Generator().GenerateRandomCharacterBody(look, person.Gender(),
                                            nationalities.AssignRandomRaceTypeFromRacesTypes(races));
    Generator().GenerateClothesForCharacterNEW(look, person.Gender());
    return look;
}

// A young adult without a beard.
Shot Stranger(BodyType body)
{
    Shot shot{body, RandomLook(*PersonAged(25, body))};
    // Replaces the drawn size with a fixed one, so strangers on a sheet do not differ in it.
    shot.setup.breastSize = body == BodyType::Female ? 35 : 0;
    return shot;
}

// Someone as the game makes and ages them.
Shot Aged(BodyType body, int age)
{
    const auto person = PersonAged(age, body);
    Look look = RandomLook(*person);
    // Changes the look in place to suit the person's age. The same age also goes into the shot,
    // because the figure needs it as well.
    CharacterAgingLogic::Instance().SetCharacterVisualsPerAge(look, person);
    return {body, look, age};
}

Sheet Portraits()
{
    constexpr int Ages[] = {5, 8, 11, 14, 17, 19, 22, 25, 28, 31, 34, 38, 42, 47, 53, 58, 63, 68, 74, 81};
    Sheet sheet{8};
    for (int number = 0; number < 40; ++number) {
        // Each age comes twice, once for a man and once for a woman. Adding number / 8 swaps the
        // order in every other row: picture 8 gives 8 + 1 = 9, a woman, below the man of picture
        // 0, so the columns do not hold one sex only.
        Shot& shot = sheet.shots.emplace_back(Aged(BodyOf(number + number / 8), Ages[number / 2]));
        shot.turn = 0;
    }
    return sheet;
}

// Four families: father, mother, and three children of theirs at 6, 15 and 30.
Sheet Families()
{
    Sheet sheet{5};
    for (int family = 0; family < 4; ++family) {
        const Shot father = Aged(BodyType::Male, 45), mother = Aged(BodyType::Female, 43);
        // The children's looks are made from both parents' looks and from this record, which
        // carries the hair colours separately.
        const auto parents = New<CharacterParentsData>();
        parents->SetOriginalHairColor_Father(father.setup.hairColor.r, father.setup.hairColor.g,
                                             father.setup.hairColor.b, father.setup.hairColor.a);
        parents->SetOriginalHairColor_Mother(mother.setup.hairColor.r, mother.setup.hairColor.g,
                                             mother.setup.hairColor.b, mother.setup.hairColor.a);
        // The caption is set on the copy inside the sheet; the parents stay unchanged for making
        // the children.
        sheet.shots.emplace_back(father).caption = "Father";
        sheet.shots.emplace_back(mother).caption = "Mother";
        for (const int age : {6, 15, 30}) {
            // 6 and 30 are even and 15 is odd, so family 0 has a boy, a girl and a boy, and family
            // 1 a girl, a boy and a girl.
            const BodyType body = BodyOf(family + age);
            const auto child = PersonAged(age, body);
            // The order matters: the inherited look comes first, clothes are put on it, and ageing
            // then adapts the result to the child's years.
            Look look = CharacterAgingLogic::Instance().CreateNewCharacterVisualFromParentsDNA(
                GenderOf(body), father.setup, mother.setup, *parents);
            Generator().GenerateClothesForCharacterNEW(look, GenderOf(body));
            CharacterAgingLogic::Instance().SetCharacterVisualsPerAge(look, child);
            sheet.shots.emplace_back(Shot{body, look, age}).caption = fmt::format("Child at {}", age);
        }
    }
    for (Shot& shot : sheet.shots)
        shot.turn = 0;
    return sheet;
}

Sheet CloseUps()
{
    constexpr int Shirts[] = {4, 2, 3, 7, 10, 8, 12, 9};
    Sheet sheet{4};
    for (int number = 0; number < 8; ++number) {
        // Ages run from 20 to 76 in steps of 8, but only the figure is told; the look stays that
        // of a 25-year-old. Pictures 0, 3 and 6 smile fully.
        Shot& shot = sheet.shots.emplace_back(Stranger(BodyOf(number)));
        shot.age = 20 + 8 * number;
        shot.setup.shirt = Shirts[number];
        shot.setup.beard = number + 3;
        shot.setup.smile = number % 3 ? 0 : 100;
    }
    return sheet;
}

// The tap highlight round every hair style, where thin strands and ears meet the head.
Sheet Outlines()
{
    Sheet sheet{8};
    for (const BodyType body : Bodies)
        for (int hair = 0; hair < ItemCount(body, ItemKind::Hair); ++hair) {
            Shot& shot = sheet.shots.emplace_back(Stranger(body));
            shot.setup.hair = hair;
            // Alternates between a nearly frontal view and a turned one, so neighbouring styles
            // show the outline from different sides.
            shot.turn = hair % 2 ? 35 : 8;
            shot.outlined = true;
            shot.heads = 2.4f;
        }
    return sheet;
}

// The same styles as in Outlines, but without the highlight and all at one angle, so that they can
// be compared.
Sheet Hair()
{
    Sheet sheet{8};
    for (const BodyType body : Bodies)
        for (int hair = 0; hair < ItemCount(body, ItemKind::Hair); ++hair) {
            Shot& shot = sheet.shots.emplace_back(Stranger(body));
            shot.setup.hair = hair;
            shot.turn = 28;
        }
    return sheet;
}

Sheet Headwear()
{
    Sheet sheet{8};
    for (int beard = 0; beard < ItemCount(BodyType::Male, ItemKind::Beard); ++beard)
        sheet.shots.emplace_back(Stranger(BodyType::Male)).setup.beard = beard;
    // Every hat comes twice, on a man and then on a woman: 6 and 7 both give hat 3.
    for (int hat = 0; hat < 2 * ItemCount(BodyType::Male, ItemKind::Hat); ++hat)
        sheet.shots.emplace_back(Stranger(BodyOf(hat))).setup.hat = hat / 2;
    for (int accessory = 0; accessory < ItemCount(BodyType::Male, ItemKind::Accessory); ++accessory)
        sheet.shots.emplace_back(Stranger(BodyOf(accessory))).setup.accessory = accessory;
    return sheet;
}

// Every top, bottom and shoe, ending with the uniforms and with nothing at all.
Sheet Clothes(BodyType body)
{
    // The six hats belong to items 10 to 15, so the shirt count may not exceed 15 for either body
    // unless this array grows with it.
    constexpr int FirstUniform = 10, UniformHats[] = {3, 4, FigureSetup::NoItem, 5, 6, FigureSetup::NoItem};
    Sheet sheet{8};
    // Runs one past the last shirt on purpose: that extra number is the picture with nothing on.
    for (int item = 0; item <= ItemCount(body, ItemKind::Shirt); ++item) {
        Shot& shot = sheet.shots.emplace_back(Stranger(body));
        shot.wholeBody = true;
        shot.turn = 20;
        shot.setup.shirt = shot.setup.pants = shot.setup.shoes = item;
        // From item 5 on, women's pants lag one behind the shirts: item 5 goes without any, and
        // item 6 takes pants 5.
        if (body == BodyType::Female && item >= 5)
            shot.setup.pants = item == 5 ? FigureSetup::NoItem : item - 1;
        if (item >= FirstUniform)
            shot.setup.hat = UniformHats[item - FirstUniform];
    }
    return sheet;
}

// The game's fixed outfits as it puts them on, for him and then for her.
template <void (Generator::*Outfit)(Look&, GenderType)>
void PutOn(Look& look, GenderType gender)
{
    (Generator().*Outfit)(look, gender);
}

Sheet Outfits()
{
    using Dress = void (*)(Look&, GenderType);
    // PutOn turns a member function into a plain one, so that every outfit fits the same table.
    // Lambdas stand in where an outfit takes a further argument; they must not capture anything,
    // or they would no longer convert to a function pointer.
    const std::pair<const char*, Dress> outfits[] = {
        {"Police", PutOn<&Generator::CreateOutfit_Police>},
        {"Doctor", PutOn<&Generator::CreateOutfit_Doctor>},
        {"Builder", PutOn<&Generator::CreateOutfit_Builder>},
        {"Firefighter", PutOn<&Generator::CreateOutfit_Firefighter>},
        {"SWAT", [](Look& look, GenderType gender) { Generator().CreateOutfit_SWAT(look, gender, true); }},
        {"Sniper", [](Look& look, GenderType gender) { Generator().CreateOutfit_PersonnelSniper(look, gender, true); }},
        {"Hacker", PutOn<&Generator::CreateOutfit_PersonnelHacker>},
        {"Prison", PutOn<&Generator::CreateOutfit_PrisonOutfit>},
        {"Suit", PutOn<&Generator::CreateOutfit_ManSuit>},
        {"Dress", PutOn<&Generator::CreateOutfit_LadyDress>},
        {"Naked", [](Look& look, GenderType gender) { Generator().CreateOutfit_Naked(look, gender, 30); }},
    };
    Sheet sheet{8};
    for (const BodyType body : Bodies)
        for (const auto& [name, dress] : outfits) {
            Shot shot = Stranger(body);
            const Look before = shot.setup;
            dress(shot.setup, GenderOf(body));
            // An outfit that leaves the look untouched for this sex would only show the stranger's
            // own clothes, so it gets no picture.
            if (shot.setup == before)
                continue;
            shot.age = 30;
            shot.wholeBody = true;
            shot.turn = 20;
            shot.caption = name;
            sheet.shots.push_back(shot);
        }
    return sheet;
}

Sheet Ages()
{
    constexpr std::pair<int, float> Heights[] = {{4, -0.5f}, {12, -0.2f}, {18, -0.05f}, {40, -0.1f}, {70, -0.25f}};
    // Drawn once, before the loops, so the same man and woman appear at every age. Two people at
    // five ages fill one row of ten: faces in the first, whole bodies in the second.
    const Shot people[] = {Stranger(BodyType::Male), Stranger(BodyType::Female)};
    Sheet sheet{10};
    for (const bool wholeBody : {false, true})
        for (Shot shot : people)
            for (const auto& [age, height] : Heights) {
                shot.age = age;
                shot.wholeBody = wholeBody;
                shot.setup.height = height;
                shot.setup.beard = age < Figure::AdultAge ? FigureSetup::NoItem : 3;
                // The white hair stays on this copy of the person. It reaches no younger picture
                // because 70 comes last in Heights.
                if (age >= 60)
                    shot.setup.hairColor = {1, 1, 1};
                sheet.shots.push_back(shot);
            }
    return sheet;
}

// Six people, each at 20, 45 and 80 as the game ages them: the years must read plainly, the person stay the same.
// Faces come two people to a row, to be judged close up; bodies three.
Sheet Ageing(bool wholeBody)
{
    constexpr int Years[] = {20, 45, 80};
    Sheet sheet{wholeBody ? 9 : 6};
    std::vector<std::array<Shot, 3>> people;
    for (int number = 0; number < 6; ++number) {
        // Gives man, woman, man in both groups of three: number 3 becomes 3 + 1 = 4, which is even
        // again.
        const BodyType body = BodyOf(number + number / 3);
        std::array<Shot, 3>& person = people.emplace_back();
        // One look is carried through all three years and aged further each time, from 20 to 45 to
        // 80. Drawing a new one for each age would show three different people.
        Look look = Aged(body, Years[0]).setup;
        for (int at = 0; at < 3; ++at) {
            CharacterAgingLogic::Instance().SetCharacterVisualsPerAge(look, PersonAged(Years[at], body));
            person[at] = {body, look, Years[at]};
            person[at].turn = 0;
            person[at].caption = fmt::format("{}", Years[at]);
        }
    }
    for (const auto& person : people)
        for (Shot shot : person) {
            shot.wholeBody = wholeBody;
            shot.turn = wholeBody ? 35 : 0;
            sheet.shots.push_back(shot);
        }
    return sheet;
}

Sheet Emotions()
{
    Sheet sheet{8};
    for (int person = 0; person < 4; ++person) {
        Shot shot = Stranger(BodyOf(person));
        shot.setup.beard = person == 2 ? 4 : FigureSetup::NoItem;
        // Counts up to and including Eat, so it relies on Eat being the last emotion and on the
        // values having no gaps.
        for (int emotion = 0; emotion <= static_cast<int>(Emotion::Eat); ++emotion)
            sheet.shots.emplace_back(shot).emotion = static_cast<Emotion>(emotion);
        // Sadness is set in the look here, not played as an emotion as in the pictures before it.
        sheet.shots.emplace_back(shot).setup.sadness = 100;
        // Only the picture with closed eyes is turned, by 0, 25, 50 and 75 degrees for the four
        // people.
        shot.turn = 25.f * person;
        sheet.shots.emplace_back(shot).setup[FaceShape::Eye_Close] = 100;
    }
    return sheet;
}

// Every value of the look file at both ends of its span, on one plain face and body.
Sheet Shapes()
{
    Sheet sheet{8};
    Shot plain{BodyType::Female, FigureSetup::Default(BodyType::Female), 30};
    plain.setup.hair = 3;
    for (int number = 0; number < FaceShapeCount; ++number) {
        const auto shape = static_cast<FaceShape>(number);
        // Lowest value first, then the highest, so the two ends of a shape stand side by side.
        for (const float value : {FigureLimits::Of(shape).min, FigureLimits::Of(shape).max}) {
            Shot& shot = sheet.shots.emplace_back(plain);
            // These shapes are judged from the side, so they are shown almost in profile; the
            // others face the camera. A shape added to the look file faces the camera unless it is
            // listed here.
            shot.turn = shape == FaceShape::Ear_Angle || shape == FaceShape::Ear_Size ||
                                shape == FaceShape::Jaw_Offset || shape == FaceShape::Nose_Length ||
                                shape == FaceShape::Nose_Angle || shape == FaceShape::Nose_Bridge ||
                                shape == FaceShape::Nose_Hump || shape == FaceShape::Chin_Form ||
                                shape == FaceShape::Mouth_Bulging
                            ? 80
                            : 0;
            shot.heads = shot.turn > 0 ? 2.3f : shot.heads;
            shot.setup[shape] = value;
            shot.caption = fmt::format("{} {}", NameOf(shape), value);
        }
    }
    using Value = float FigureSetup::*;
    // Pointers to members let one loop set any of these fields by name.
    const std::pair<const char*, Value> expressions[] = {{"Smile", &FigureSetup::smile},
                                                         {"Sadness", &FigureSetup::sadness},
                                                         {"Surprise", &FigureSetup::surprise},
                                                         {"Thoughtful", &FigureSetup::thoughtful},
                                                         {"Angry", &FigureSetup::angry}};
    for (const auto& [name, value] : expressions) {
        Shot& shot = sheet.shots.emplace_back(plain);
        shot.setup.*value = 100;
        shot.caption = fmt::format("{} 100", name);
    }
    const std::tuple<const char*, Value, GeneratorSettings::Range> body[] = {
        {"Fat", &FigureSetup::fat, FigureLimits::BodyShape},
        {"Muscles", &FigureSetup::muscles, FigureLimits::BodyShape},
        {"Slimness", &FigureSetup::slimness, FigureLimits::BodyShape},
        {"Thin", &FigureSetup::thin, FigureLimits::BodyShape},
        {"BreastSize", &FigureSetup::breastSize, FigureLimits::BodyShape},
        {"Height", &FigureSetup::height, FigureLimits::Height},
        {"HeadSize", &FigureSetup::headSize, FigureLimits::HeadSize},
        {"Head_Offset", &FigureSetup::headOffset, FigureLimits::HeadOffset}};
    // Each body value comes at both ends for him and then for her, as a whole body; M or F in the
    // caption tells them apart.
    for (const BodyType type : Bodies)
        for (const auto& [name, value, range] : body)
            for (const float end : {range.min, range.max}) {
                Shot& shot = sheet.shots.emplace_back(Shot{type, FigureSetup::Default(type), 30, true, 30});
                shot.setup.*value = end;
                shot.caption = fmt::format("{} {} {}", type == BodyType::Male ? "M" : "F", name, end);
            }
    return sheet;
}

// Joints under strain, from all sides; the second row also outlined and at every detail level.
Sheet Strides()
{
    // Sixteen pictures in two rows. The angles repeat after eight, since 45 * 8 is a full turn, so
    // each heavy figure below stands at the same angle as the slim one above it.
    Sheet sheet{8};
    for (int number = 0; number < 16; ++number) {
        Shot& shot = sheet.shots.emplace_back(Stranger(BodyOf(number)));
        shot.wholeBody = shot.striding = true;
        shot.turn = 45.f * number + 30;
        // Steps by three to mix the pants: picture 4 gets 12 % 10 = 2, and the first ten pictures
        // all differ.
        shot.setup.pants = number * 3 % 10;
        shot.setup.shoes = number % 15;
        shot.setup.fat = number < 8 ? 0 : 100;
        shot.outlined = number >= 12;
        shot.detailLevel = number < 8 ? 0 : number % Figure::DetailLevels;
    }
    return sheet;
}

// Sets fixed angles in degrees on single bones, replacing the rotation that each had.
void Stride(Figure& figure)
{
    using enum Bone;
    for (const auto& [bone, angles] : {std::pair{ThighL, Vec3(-50, 0, 0)},
                                       {ShinL, {60, 0, 0}},
                                       {ThighR, {25, 0, 0}},
                                       {ShoulderL, {30, 0, 0}},
                                       {ForearmL, {-80, 0, 0}},
                                       {ShoulderR, {0, 0, 100}},
                                       {ForearmR, {0, 0, 50}},
                                       {Head, {0, 20, 0}}})
        figure.BoneObject(bone).SetLocalRotation(Euler(angles.x, angles.y, angles.z));
}

// Sets up a sitter, a light and a camera, takes one picture and clears everything away. All three
// hang under the booth, so destroying it removes them together and nothing is left to show up in
// the next picture.
QImage Photograph(const Shot& shot, int width)
{
    Object& booth = Object::Create("Booth");
    Figure& figure = Object::Create("Sitter", &booth).Add<Figure>(shot.body);
    figure.Apply(shot.setup);
    figure.SetAge(shot.age);
    // Otherwise a picture might catch the sitter with the eyes shut.
    figure.SetBlinking(false);
    figure.ForceDetailLevel(shot.detailLevel);
    figure.SetOutlineColor({1, 0, 0});
    figure.SetOutlined(shot.outlined);
    figure.Owner().SetRotation(Euler(0, 180 - shot.turn, 0));
    if (shot.striding)
        Stride(figure);
    if (shot.emotion)
        figure.PlayEmotion(*shot.emotion, 5);
    // Runs 0.45 seconds of game time before the picture, so that a played emotion has time to
    // show.
    for (int frame = 0; frame < 9; ++frame)
        World::Step(0.05f);

    Object::Create("Sun", &booth).Add<Light>().Owner().SetRotation(Euler(30, 30, 0));
    Camera& camera = Object::Create("Camera", &booth).Add<Camera>(booth);
    camera.fieldOfView = 16;
    // The height in world units that the picture should cover: a fixed one for bodies, and a
    // number of heads for faces, so that a child's face fills the frame as an adult's does.
    const float span = shot.wholeBody ? 2.05f : shot.heads * figure.HeadHeight();
    const float height = shot.wholeBody ? 0.96f : figure.HeadCenter().y;
    // Moves the camera back until the span just fills its view. For a whole body that is 1.025 /
    // tan(8°), about 7.3 units. The narrow field of view keeps the camera far off, which flattens
    // perspective on the faces.
    camera.Owner().SetPosition({0, height, -span / 2 / std::tan(glm::radians(camera.fieldOfView / 2))});

    const auto png = camera.TakePicture(width, shot.wholeBody ? 2 * width : width);
    booth.Destroy();
    // A failed picture becomes empty bytes and so a null image, which Print checks for.
    return QImage::fromData(QByteArray::fromStdString(png.value_or("")));
}

bool Print(const Sheet& sheet, const std::string& file)
{
    constexpr QRgb Backdrops[] = {0xD5E6F7, 0xF9E3D3, 0xDDF0DF, 0xEBDFF5, 0xFAF0CD};
    // Whole pixels only: nine columns are 222 wide and leave 2 pixels blank at the right.
    const int cell = 2000 / sheet.columns;
    // Everything must fit into 6000 pixels: with eight columns that is 24 rows of faces or 12 of
    // whole bodies. The unused part is cut off before saving.
    QImage page(2000, 6000, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    int top = 0, bottom = 0;
    for (size_t index = 0; index < sheet.shots.size(); ++index) {
        const int column = index % sheet.columns;
        // A new row starts where the last picture of the row before it ended, so no picture in a
        // row may be taller than its last one. Shapes has one row that passes from faces to whole
        // bodies, which works because the taller bodies come second.
        if (column == 0)
            top = bottom;
        const QImage picture = Photograph(sheet.shots[index], cell);
        // Gives up on the whole sheet at the first failed picture, and no file is written.
        if (picture.isNull())
            return false;
        // Painted before the picture, so the colour shows only where the picture is transparent.
        painter.fillRect(column * cell, top, cell, picture.height(), Backdrops[index % std::size(Backdrops)]);
        painter.drawImage(column * cell, top, picture);
        if (!sheet.shots[index].caption.empty()) {
            painter.setPen(Qt::black);
            painter.setFont(QFont("Inter", 14));
            painter.drawText(column * cell + 8, top + 24, QString::fromStdString(sheet.shots[index].caption));
        }
        bottom = top + picture.height();
    }
    // Saving also fails if the folder does not exist, since Qt does not create it.
    return page.copy(0, 0, page.width(), bottom).save(QString::fromStdString(file));
}

} // namespace

// Returns 2 without a folder, 1 if any requested sheet failed and 0 otherwise. A name that matches
// no sheet is passed over silently.
int main(int argc, char** argv)
{
    if (argc < 2) {
        fmt::print(stderr, "Usage: {} FOLDER [SHEET...]\n", argv[0]);
        return 2;
    }
    const std::pair<std::string_view, Sheet (*)()> sheets[] = {
        {"portraits", Portraits},
        {"families", Families},
        {"closeups", CloseUps},
        {"hair", Hair},
        {"outlines", Outlines},
        {"headwear", Headwear},
        {"men", [] { return Clothes(BodyType::Male); }},
        {"women", [] { return Clothes(BodyType::Female); }},
        {"outfits", Outfits},
        {"ages", Ages},
        {"ageing", [] { return Ageing(false); }},
        {"ageing-bodies", [] { return Ageing(true); }},
        {"emotions", Emotions},
        {"strides", Strides},
        {"shapes", Shapes},
    };
    // Opens a real window, so a display is needed, if only a virtual one as in the command above.
    Window::Open({.title = "Contact sheets", .offscreen = false});
    bool printed = true;
    for (const auto& [name, compose] : sheets) {
        // Without names after the folder every sheet is made; otherwise only those named.
        if (argc > 2 && std::find(argv + 2, argv + argc, name) == argv + argc)
            continue;
        // Seeded anew for each sheet, so it shows the same people whether it is made alone or with
        // others. The seed is the length of the name: "hair" gives 4 and 5, and so does "ages".
        // Renaming a sheet to another length therefore changes its people.
        EngineRandom() = Random(name.size());
        SharedRandom() = Random(name.size() + 1);
        if (!Print(compose(), fmt::format("{}/{}.png", argv[1], name))) {
            fmt::print(stderr, "The sheet {} could not be made.\n", name);
            // Goes on with the remaining sheets and reports the failure only through the exit
            // code.
            printed = false;
        }
    }
    World::Shutdown();
    return printed ? 0 : 1;
}
