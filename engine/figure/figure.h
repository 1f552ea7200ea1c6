#pragma once

#include "engine/figure/expression.h"
#include "engine/figure/figure_setup.h"
#include "engine/figure/generator_settings.h"
#include "engine/figure/skeleton.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace engine {
namespace figure {
struct Anatomy;
}

// A human figure made from a set-up: `object.Add<Figure>(BodyType::Female)`. Its bones (see skeleton.h) exist from the
// moment it wakes. Changes are cheap; they are baked together late in the frame.
class Figure : public Component {
public:
    static constexpr int AdultAge = 18;
    static constexpr int DetailLevels = 4;

    explicit Figure(BodyType body);

    BodyType Body() const { return body; }
    const GeneratorSettings& Settings() const { return GeneratorSettings::For(body); }

    // The look. Edit is for changing it on the spot: `figure.Edit().hair = 3;`
    const FigureSetup& Setup() const { return setup; }
    FigureSetup& Edit();
    void Apply(const FigureSetup& look) { Edit() = look; }
    void Reset() { Apply(FigureSetup::Default(body)); }

    // The age gives a child its proportions, and an adult the marks of the years: lines in the face, greying hair,
    // a fuller waist in middle age, and a smaller, stooped frame in old age. Whatever the set-up says, a minor has a
    // plain body and wears a top and a bottom. A figure counts as 17 until it is told otherwise.
    int Age() const { return age; }
    bool IsMinor() const { return age < AdultAge; }
    void SetAge(int years);

    // 0 is the finest. A forced level stays, whatever the pictures.
    void ForceDetailLevel(int level);
    int DetailLevel() const { return detailLevel; }

    // Lets the figure bake itself as finely as its size in the pictures that show it asks: the finest when it stands
    // large in one, coarser when it is small across a field, where nobody sees the difference and a software
    // renderer feels it. Only a few such figures change level in a frame.
    void SetDetailFollowsPicture(bool follows);

    // Brings bones and meshes up to date now, for a picture or a measurement in this same frame.
    void Bake();

    // Bones and nodes. Measurements are those of the current set-up, baked or not.
    Object& Armature();
    Object& BoneObject(Bone bone);
    Vec3 RestPosition(Bone bone);
    float Stature(); // the pelvis' height over that of an average adult

    // The middle of the face in the world, and the head's height from chin to crown. A picture 1.9 heads high,
    // centred 0.0467 m above the middle, holds any hair style and the collar.
    Vec3 HeadCenter();
    float HeadHeight();

    // An emotion fades in over the resting expression, stays for its duration and fades out.
    void PlayEmotion(Emotion emotion, float seconds, float weight = 1);
    void StopEmotion();
    std::optional<Emotion> PlayingEmotion() const;

    // On by default; a figure that sits for portraits should not blink.
    void SetBlinking(bool value) { blinking = value; }

    // The body bent by the processor rather than by the renderer's skinning: see MeshRenderer::posedOnProcessor.
    void SetPosedOnProcessor(bool value);

    void SetOutlined(bool value);
    void SetOutlineColor(Color color);
    bool IsOutlined() const { return outlined; }
    Color OutlineColor() const { return outlineColor; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct Playing {
        Emotion emotion;
        float weight, duration, elapsed = 0;
    };

    void BuildSkeleton();
    void FitSkeleton();
    Expression CurrentExpression() const;
    Mesh FaceOf(const figure::Anatomy& anatomy, const Expression& expression);
    void ShowOutline();
    void FollowPicture();

    BodyType body;
    FigureSetup setup;
    int age = AdultAge - 1;
    int detailLevel = 0;
    bool detailFollowsPicture = false;
    bool hasFollowed = false;
    int checkPhase = 0;
    bool skeletonStale = true;
    bool meshStale = true;

    Handle<Object> model, armature, face, leftGrip, rightGrip;
    std::array<Handle<Object>, BoneCount> bones;
    std::array<Vec3, BoneCount> restPositions{};
    float headHeight = 0;

    std::optional<Playing> playing;
    Expression shown;
    struct Face {
        Expression expression;
        Mesh mesh;
    };
    std::array<Face, 2> recentFaces; // the one shown first
    bool blinking = true;
    float blinkClock = 0;

    bool outlined = false;
    Color outlineColor{1, 1, 1};
};

} // namespace engine
