#include "scripts/character/avatar/face_booth.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "scripts/character/records/tovrenna_character.h"
#include "scripts/foundation/globals.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using engine::Object;
using engine::Vec3;

constexpr float AboveFace = 0.0467f;

struct Drop {
    int fromAge;
    float metres;
};
constexpr Drop Drops[] = {{60, 0.993f}, {51, 1.095f}, {36, 1.266f}, {19, 1.439f}, {17, 1.346f}, {16, 1.254f},
                          {15, 1.168f}, {12, 1.084f}, {9, 0.993f},  {6, 0.916f},  {5, 0.694f},  {4, 0.618f}};

} // namespace

void FigureBooth::Awake()
{
    engine::Light& lamp = Object::Create("Lamp", &Owner()).Add<engine::Light>();
    lamp.castsShadows = false;
    lamp.Owner().SetRotation(engine::Euler(30, 30, 0));
    camera = Object::Create("Camera", &Owner()).Add<engine::Camera>(Owner());
    camera->fieldOfView = 16;
}

// One figure, made for the sitter's gender and framed by moving the camera, stands in for a rig of each gender: only
// one person sits in the booth at a time, so a second rig would only wait hidden.
engine::Figure& FigureBooth::Seat(GenderType gender)
{
    if (sitter && sitter->Body() == BodyOf(gender))
        return *sitter;
    Dismiss();
    sitter = Object::Create("Sitter", &Owner()).Add<engine::Figure>(BodyOf(gender));
    sitter->Owner().SetLocalRotation(engine::Euler(0, 180, 0));
    return *sitter;
}

void FigureBooth::Dismiss()
{
    if (const auto leaving = std::exchange(sitter, nullptr)) {
        leaving->Owner().SetActive(false);
        leaving->Owner().Destroy();
    }
}

void FigureBooth::Frame(Vec3 point, float pictureHeight)
{
    const float distance = pictureHeight / 2 / std::tan(glm::radians(camera->fieldOfView / 2));
    camera->Owner().SetPosition(point - camera->Owner().Forward() * distance);
}

engine::Figure& CenterCameraAtCharFace::Show(const TovrennaCharacter& person, const Look& look)
{
    engine::Figure& figure = Seat(person.Gender());
    figure.Apply(look);
    figure.SetAge(person.Age());
    SetCharacterFacingCameraCenter(person.Age());
    return figure;
}

const Drop* DropAt(int age)
{
    const auto drop = std::ranges::find_if(Drops, [age](const Drop& band) { return age >= band.fromAge; });
    return drop == std::end(Drops) ? nullptr : &*drop;
}

// The engine layer: a figure is made anew for each sitter and each change of gender, so the band is applied at every
// showing, and no flag per band (_isSetCameraAge4, _isSetCameraAge5, _isSetCameraAge6, _isSetCameraAge9,
// _isSetCameraAge12, _isSetCameraAge15, _isSetCameraAge16, _isSetCameraAge17, _isSetCameraAge18, _isSetCameraAge19,
// _isSetCameraAge36, _isSetCameraAge51, _isSetCameraAge60) keeps it from being applied twice: a band kept as done would
// leave a new figure, or a new life of the other gender in the same band, standing where it was made, its face out of
// the picture. Nothing else moves the figure, so there is no late-frame correction to repeat either.
void CenterCameraAtCharFace::SetCharacterFacingCameraCenter(int age)
{
    const Drop* drop = DropAt(age);
    const float aside = Sitter()->Body() == engine::BodyType::Male ? 0 : -0.03f;
    if (drop)
        Sitter()->Owner().SetLocalPosition({aside, -drop->metres, -0.21f});
    CenterCameraAtFace();
}

void CenterCameraAtCharFaceNEW::FollowHandOver()
{
    const int number = Globals().CREATELIFE_CAMERA_POSITION_OBJECT_NUM;
    const Drop* drop = DropAt(Globals().CREATELIFE_CAMERA_POSITION_OBJECT_AGE);
    if (!drop)
        return;
    const bool isMan = number == 1 || number == 3;
    const bool isWoman = number == 2 || number == 4;
    // Another number selects no model, and the booth seats one figure at a time.
    if (!Sitter() || (!isMan && !isWoman) || isMan != (Sitter()->Body() == engine::BodyType::Male))
        return;
    Sitter()->Owner().SetLocalPosition({isMan ? 0 : -0.03f, -drop->metres, -0.21f});
    CenterCameraAtFace();
}

// Framed at once from the figure's own head, which the engine knows as soon as the figure is made, so there is no
// moment later to wait for and centre again.
void CenterCameraAtCharFace::CenterCameraAtFace()
{
    CentreOnFace(headsPerPicture);
}

void FigureBooth::CentreOnFace(float headsPerPicture)
{
    const Vec3 level = Sitter()->HeadCenter() + Vec3(0, AboveFace, 0);
    const float head = Sitter()->HeadHeight();
    Object& lens = GetCamera().Owner();
    lens.SetRotation(engine::NoRotation);
    Frame(level, headsPerPicture * head);
    lens.LookAt(level - Vec3(0, (headsPerPicture - PortraitHeads) * head / 2, 0));
}

DisplayOtherCharacterToInteractWith* DisplayOtherCharacterToInteractWith::Instance()
{
    return engine::World::Find<DisplayOtherCharacterToInteractWith>();
}

void DisplayOtherCharacterToInteractWith::Awake()
{
    FigureBooth::Awake();
    GetCamera().background = engine::Color::FromHex(0xD5E6F7);
    HideOtherCharacter();
}

// The look is kept, as the tapped figure may be gone by the time the close-up is given a widget.
void DisplayOtherCharacterToInteractWith::ShowOtherCharacter(const Ref<TovrennaCharacter>& person,
                                                             const engine::Figure& tapped)
{
    shown = lastShown = person;
    look = tapped.Setup();
    if (!GetCamera().ShownIn()) {
        Dismiss();
        return;
    }
    SeatForPicture(*person);
}

void DisplayOtherCharacterToInteractWith::ShowIn(engine::Widget picture)
{
    GetCamera().ShowIn(picture);
    if (picture && lastShown && !Sitter())
        SeatForPicture(*lastShown);
}

void DisplayOtherCharacterToInteractWith::SeatForPicture(const TovrennaCharacter& person)
{
    GetCamera().SetEnabled(true);
    engine::Figure& figure = Seat(person.Gender());
    figure.Apply(look);
    figure.SetAge(person.Age());
    figure.Bake();
    SetOtherCharacterFacingCameraCenter(person);
}

// This booth stands the very old no higher than people in their fifties.
void DisplayOtherCharacterToInteractWith::SetOtherCharacterFacingCameraCenter(const TovrennaCharacter& person)
{
    SetCharacterFacingCameraCenter(std::min(person.Age(), 59));
}

void DisplayOtherCharacterToInteractWith::HideOtherCharacter()
{
    shown = nullptr;
    Dismiss();
    GetCamera().SetEnabled(false);
}

} // namespace TOVRENNA_FILES::Scripts
