#include "engine/figure/figure.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/run_wide.h"
#include "engine/figure/bake.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr float EmotionFade = 0.25f;
constexpr float BlinkInterval = 3.7f;
constexpr float BlinkDuration = 0.14f;

// Fades move in this many steps, so that a face is not rebuilt for a change that nobody sees.
constexpr float FadeSteps = 5;

// How tall a grown figure stands in a picture, in pixels, from which each level but the coarsest is baked. A figure
// steps down only once it has shrunk a sixth below the mark, so that one walking about a mark is not baked again and
// again.
constexpr float StandingHeight = 1.75f;
constexpr std::array<float, Figure::DetailLevels - 1> FinerFromPixels = {200, 110, 70};
constexpr float StepDownShare = 0.85f;
constexpr int CoarsestFollowed = Figure::DetailLevels - 1;
// Checks are spread over frames, and a frame bakes only so many figures anew for their size.
constexpr int FramesBetweenChecks = 4;
constexpr int RebakesPerFrame = 2;

struct RebakesInFrame {
    int64_t frame = -1;
    int count = 0;
    // Handed out in turn, so that the figures of a crowd look in different frames.
    int nextPhase = 0;
};

} // namespace

Figure::Figure(BodyType body) : body(body), setup(FigureSetup::Default(body)) {}

FigureSetup& Figure::Edit()
{
    skeletonStale = meshStale = true;
    return setup;
}

void Figure::SetAge(int years)
{
    if (std::exchange(age, years) != years)
        skeletonStale = meshStale = true;
}

void Figure::ForceDetailLevel(int level)
{
    detailFollowsPicture = false;
    detailLevel = std::clamp(level, 0, DetailLevels - 1);
    meshStale = true;
}

void Figure::SetPosedOnProcessor(bool value)
{
    FitSkeleton();
    model->Get<MeshRenderer>()->posedOnProcessor = value;
}

void Figure::SetDetailFollowsPicture(bool follows)
{
    if (follows && !std::exchange(detailFollowsPicture, true))
        checkPhase = RunWide<RebakesInFrame>().nextPhase++ % FramesBetweenChecks;
    detailFollowsPicture = follows;
}

void Figure::FollowPicture()
{
    // A figure not yet baked takes its level now, before its first bake; the others look now and then.
    const bool firstBake = meshStale;
    if (!firstBake && (Clock::FrameCount() + checkPhase) % FramesBetweenChecks != 0)
        return;
    float tallest = -1;
    for (const Camera* camera : Camera::Enabled()) {
        const Object* scope = camera->Scope();
        if (!scope || !camera->ShownIn())
            continue;
        const Object* above = &Owner();
        while (above && above != scope)
            above = above->Parent();
        if (above)
            tallest = std::max(tallest, camera->PixelsPerMetreAt(Owner().Position()) * StandingHeight);
    }
    // In no picture, or in one not laid out yet, the figure keeps its level; if it has none yet it starts coarse, as
    // most such figures turn out small, and one that stands large is baked finer a few frames later.
    if (tallest <= 0) {
        if (firstBake && !hasFollowed)
            detailLevel = CoarsestFollowed;
        hasFollowed = true;
        return;
    }
    hasFollowed = true;
    int wanted = CoarsestFollowed;
    for (int level = 0; level < CoarsestFollowed; ++level)
        if (tallest >= FinerFromPixels[level] * (level < detailLevel ? 1 : StepDownShare)) {
            wanted = level;
            break;
        }
    if (wanted == detailLevel)
        return;
    if (!firstBake) {
        RebakesInFrame& rebakes = RunWide<RebakesInFrame>();
        if (rebakes.frame != Clock::FrameCount()) {
            rebakes.frame = Clock::FrameCount();
            rebakes.count = 0;
        }
        if (rebakes.count >= RebakesPerFrame)
            return;
        ++rebakes.count;
    }
    detailLevel = wanted;
    meshStale = true;
}

void Figure::Awake()
{
    // A crowd must not blink in step.
    blinkClock = Random().Range(0, BlinkInterval - 1);
    FitSkeleton();
}

void Figure::LateUpdate()
{
    blinkClock = std::fmod(blinkClock + Clock::DeltaTime(), BlinkInterval);
    if (playing && (playing->elapsed += Clock::DeltaTime()) >= playing->duration + EmotionFade)
        playing.reset();
    if (detailFollowsPicture)
        FollowPicture();
    Bake();
}

void Figure::BuildSkeleton()
{
    model = &Object::Create("BakedModel", &Owner());
    armature = &Object::Create("Armature", &*model);
    for (int bone = 0; bone < BoneCount; ++bone) {
        Object& parent = bone == 0 ? *armature : *bones[static_cast<size_t>(Skeleton[bone].parent)];
        bones[bone] = &Object::Create(std::string(Skeleton[bone].name), &parent);
    }
    const auto node = [this](const char* name, Bone bone) {
        return &Object::Create(name, &*bones[static_cast<size_t>(bone)]);
    };
    face = node(body == BodyType::Male ? "male_head" : "female_head", Bone::Head);
    leftGrip = node("LeftHandHolder", Bone::HandL);
    rightGrip = node("RightHandHolder", Bone::HandR);
    model->Add<MeshRenderer>();
    face->Add<MeshRenderer>(nullptr, Material{.castsShadows = false});
}

void Figure::FitSkeleton()
{
    if (!model)
        BuildSkeleton();
    if (!std::exchange(skeletonStale, false))
        return;

    const figure::Anatomy anatomy(setup, body, age);
    for (int bone = 0; bone < BoneCount; ++bone) {
        const Vec3 rest = anatomy.joints[bone] - (bone == 0 ? Vec3(0) : anatomy.Joint(Skeleton[bone].parent));
        if (std::exchange(restPositions[bone], rest) != rest)
            bones[bone]->SetLocalPosition(rest);
    }
    face->SetLocalPosition(anatomy.headCenter - anatomy.Joint(Bone::Head));
    leftGrip->SetLocalPosition(anatomy.scale * Vec3(0.01f, -0.07f, 0));
    rightGrip->SetLocalPosition(anatomy.scale * Vec3(-0.01f, -0.07f, 0));
    headHeight = 2 * anatomy.headRadius;
}

void Figure::Bake()
{
    FitSkeleton();
    const Expression expression = CurrentExpression();
    if (!Camera::CanDraw() || (!meshStale && expression == shown))
        return;

    const figure::Anatomy anatomy(setup, body, age);
    if (std::exchange(meshStale, false)) {
        recentFaces = {};
        MeshRenderer& skin = *model->Get<MeshRenderer>();
        skin.mesh = ShareMesh(figure::BakeBody(anatomy, detailLevel));
        skin.bones.clear();
        for (int bone = 0; bone < BoneCount; ++bone)
            skin.bones.push_back({bones[bone], glm::translate(Mat4(1), -anatomy.joints[bone])});
    }
    face->Get<MeshRenderer>()->mesh = FaceOf(anatomy, expression);
    shown = expression;
}

// A blink goes back and forth between two faces, which are kept instead of being made again each time.
Mesh Figure::FaceOf(const figure::Anatomy& anatomy, const Expression& expression)
{
    if (recentFaces[1].mesh && recentFaces[1].expression == expression)
        std::swap(recentFaces[0], recentFaces[1]);
    else if (!recentFaces[0].mesh || recentFaces[0].expression != expression)
        recentFaces = {
            {{expression, ShareMesh(figure::BakeFace(anatomy, expression, detailLevel))}, std::move(recentFaces[0])}};
    return recentFaces[0].mesh;
}

Object& Figure::Armature()
{
    FitSkeleton();
    return *armature;
}

Object& Figure::BoneObject(Bone bone)
{
    FitSkeleton();
    return *bones[static_cast<size_t>(bone)];
}

Vec3 Figure::RestPosition(Bone bone)
{
    FitSkeleton();
    return restPositions[static_cast<size_t>(bone)];
}

float Figure::Stature()
{
    return RestPosition(Bone::Root).y / figure::Anatomy::AveragePelvisHeight;
}

Vec3 Figure::HeadCenter()
{
    FitSkeleton();
    return face->Position();
}

float Figure::HeadHeight()
{
    FitSkeleton();
    return headHeight * face->Scale().y;
}

void Figure::PlayEmotion(Emotion emotion, float seconds, float weight)
{
    playing = Playing{emotion, weight, seconds};
}

void Figure::StopEmotion()
{
    playing.reset();
}

std::optional<Emotion> Figure::PlayingEmotion() const
{
    return playing ? std::optional(playing->emotion) : std::nullopt;
}

Expression Figure::CurrentExpression() const
{
    Expression expression;
    if (playing) {
        const float remaining = playing->duration + EmotionFade - playing->elapsed;
        const float fade = std::min({playing->elapsed, remaining, EmotionFade}) / EmotionFade;
        const float weight = playing->weight * std::round(fade * FadeSteps) / FadeSteps;
        expression = Expression::Of(playing->emotion, weight, std::floor(playing->elapsed * 15) / 15);
    }
    if (blinking && blinkClock > BlinkInterval - BlinkDuration)
        expression.eyesClosed = 1;
    return expression;
}

void Figure::SetOutlined(bool value)
{
    outlined = value;
    ShowOutline();
}

void Figure::SetOutlineColor(Color color)
{
    outlineColor = color;
    ShowOutline();
}

void Figure::ShowOutline()
{
    FitSkeleton();
    model->Get<MeshRenderer>()->outline = outlined ? std::optional(Outline{outlineColor}) : std::nullopt;
}

} // namespace engine
