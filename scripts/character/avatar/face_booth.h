#pragma once

#include "engine/figure/figure.h"
#include "engine/render/camera.h"
#include "scripts/character/avatar/character_generator_tovrenna.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

// A lamp, a camera and one figure that faces it, in a space of their own.
class FigureBooth : public engine::Component {
public:
    engine::Camera& GetCamera() const { return *camera; }

    // The figure of that gender, which replaces one of the other. The sitter is empty until then, and once dismissed.
    engine::Figure& Seat(GenderType gender);
    Handle<engine::Figure> Sitter() const { return sitter; }
    void Dismiss();

    // Moves the camera to where a picture of that height in metres has the point in its middle.
    void Frame(engine::Vec3 point, float pictureHeight);

    // How many heads high a portrait is.
    static constexpr float PortraitHeads = 1.9f;

protected:
    void Awake() override;
    // Lifts the camera to just above the middle of the sitter's head, in a picture that many heads high; the room
    // beyond that of a portrait goes to the shoulders.
    void CentreOnFace(float headsPerPicture);

private:
    Handle<engine::Camera> camera;
    Handle<engine::Figure> sitter;
};

// Keeps a face in the middle of the picture at any age. The booth seats one figure made for the person shown, so there
// is no male and female model to pick between, and it is framed as soon as it is shown: the engine lays the figure
// out in the call that builds it, so no delayed framing is needed.
// Both framings are booths: where a scene once held the models, the lamp and the camera that a framing was placed
// beside, the engine builds no scene from a file, and FigureBooth is that set built in code for each of them.
class CenterCameraAtCharFace : public FigureBooth {
public:
    engine::Figure& Show(const TovrennaCharacter& person, const Look& look);

    // Lowers the figure by what its age needs, then lifts the camera to the face.
    void SetCharacterFacingCameraCenter(int age);
    // The engine layer: the booth seats one figure, made for the person's gender, so the face to centre on is always
    // the sitter's, and no gender is asked for to pick between a man's rig and a woman's.
    void CenterCameraAtFace();

    // How many heads high the picture is.
    float headsPerPicture = PortraitHeads;
};

// The portrait booth's framing, which follows what the booth hands over in Globals before each picture: the model's
// number (1 and 3 a man's, 2 and 4 a woman's) and the sitter's age. Once the portrait is written both read -1, and
// until the next sitter nothing moves; so does an age under four.
// The booth calls it for each picture, after the look is on and before the picture is drawn, in place of a framing at
// every physics step: the engine draws the booth's picture in the call that asks for it, so there is no later step at
// which the framing could still catch up.
class CenterCameraAtCharFaceNEW : public FigureBooth {
public:
    void FollowHandOver();
    void CenterCameraAtFace() { CentreOnFace(PortraitHeads); }
};

// The close-up of someone whom the player has tapped in the street. The figure is made only for a picture that is seen:
// whoever shows the close-up gives it a widget, before or after the person is put in it, and a happening's dialogue
// draws it in its frame.
// The engine's figure is built for a body and a look, so one seat made anew for the person's gender stands in for a
// man's and a woman's rig switched on and off, and the camera is framed on the face where the rig's own object was
// raised to face height: the picture is the same.
// The engine layer, too, makes it a CenterCameraAtCharFace: where the scene held a booth of two rigs, a camera and a
// background, our engine builds that booth in code, and the close-up stands its sitter by the same bands of age and
// the same offsets as the portrait's framing does, so it takes that booth's seat and positioning rather than a copy of
// them. Its Show and SetCharacterFacingCameraCenter(age) are that framing's own; the close-up is shown only through
// ShowOtherCharacter, which positions the sitter once, by the age this booth allows.
class DisplayOtherCharacterToInteractWith : public CenterCameraAtCharFace {
public:
    // The one of the running scene, if it has one.
    static DisplayOtherCharacterToInteractWith* Instance();

    void ShowOtherCharacter(const Ref<TovrennaCharacter>& person, const engine::Figure& tapped);
    void HideOtherCharacter();
    // Draws the close-up in that widget from now on; someone shown before it had one then takes their seat. Once the
    // close-up is hidden, a widget given to it still shows the last one shown, as a picture of the close-up keeps the
    // last face drawn in it: the figure is made again for it, until the next is shown or the close-up is hidden.
    void ShowIn(engine::Widget picture);
    // Stands the figure at the height of the person's age, the very old no lower than people in their fifties, and
    // lifts the camera to the face.
    void SetOtherCharacterFacingCameraCenter(const TovrennaCharacter& person);

    // Who is shown now; empty once hidden.
    const Ref<TovrennaCharacter>& Shown() const { return shown; }

private:
    void Awake() override;
    void SeatForPicture(const TovrennaCharacter& person);

    Ref<TovrennaCharacter> shown, lastShown;
    Look look;
};

} // namespace TOVRENNA_FILES::Scripts
