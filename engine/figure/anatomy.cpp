/*
 * Turns a set-up, a body type and an age into the measurements of one figure. The constructor
 * first cleans the set-up, then expresses the age as weights from 0 to 1, mixes the colours,
 * derives the girths and finally places the joints from the pelvis up. Later steps read fields
 * filled by earlier ones, so the order of the statements matters.
 */
#include "engine/figure/anatomy.h"

#include "engine/figure/figure.h"
#include "engine/figure/wardrobe.h"

#include <algorithm>
#include <cmath>

namespace engine::figure {
namespace {

constexpr float ArmAngle = glm::radians(12.f);

void Limit(float& value, GeneratorSettings::Range range)
{
    // std::clamp hands a NaN back unchanged, and it would spread into every joint computed from
    // it. Infinities also become 0, not the nearer limit.
    value = std::isfinite(value) ? std::clamp(value, range.min, range.max) : 0;
}

FigureSetup WithinLimits(FigureSetup setup, BodyType body)
{
    for (float* value : {&setup.fat, &setup.muscles, &setup.slimness, &setup.thin, &setup.breastSize, &setup.smile,
                         &setup.sadness, &setup.surprise, &setup.thoughtful, &setup.angry})
        Limit(*value, FigureLimits::BodyShape);
    for (int shape = 0; shape < FaceShapeCount; ++shape)
        Limit(setup.face[shape], FigureLimits::Of(static_cast<FaceShape>(shape)));
    Limit(setup.height, FigureLimits::Height);
    Limit(setup.headSize, FigureLimits::HeadSize);
    Limit(setup.headOffset, FigureLimits::HeadOffset);

    using enum ItemKind;
    // Item numbers are checked against the wardrobe of this body type, so one that exists only for
    // the other body becomes NoItem and is never used as an index.
    for (const auto& [item, kind] : {std::pair{&setup.hair, Hair},
                                     {&setup.beard, Beard},
                                     {&setup.hat, Hat},
                                     {&setup.shirt, Shirt},
                                     {&setup.pants, Pants},
                                     {&setup.shoes, Shoes},
                                     {&setup.accessory, Accessory}})
        if (*item < 0 || *item >= ItemCount(body, kind))
            *item = FigureSetup::NoItem;
    return setup;
}

// Applied to minors after the limits, so an item number that was just dropped is also replaced
// here. The shirt is settled before the trousers because a dress needs none, and IsDress must see
// the shirt that will be worn.
void ApplyAgeRule(FigureSetup& setup, BodyType body)
{
    const FigureSetup plain = FigureSetup::Default(body);
    setup.breastSize = 0;
    setup.beard = FigureSetup::NoItem;
    if (setup.shirt == FigureSetup::NoItem)
        setup.shirt = plain.shirt;
    if (setup.pants == FigureSetup::NoItem && !IsDress(body, setup.shirt))
        setup.pants = plain.pants;
}

} // namespace

// Members are initialised in the order they are declared, setup first, so `body` and `age` here
// are the parameters. The parameter `age` also hides the clamped member throughout the body, which
// is why each weight below has a clamp of its own.
Anatomy::Anatomy(const FigureSetup& look, BodyType body, int age)
    : setup(WithinLimits(look, body)), body(body), age(std::clamp(age, 0, 150)), female(body == BodyType::Female),
      minor(age < Figure::AdultAge)
{
    if (minor)
        ApplyAgeRule(setup, body);
    // 1 up to the age of 4 and 0 from 18 on; a child of 11 gets 0.5.
    youth = std::clamp((18 - age) / 14.f, 0.f, 1.f);
    oldness = std::clamp((age - 35) / 45.f, 0.f, 1.f);
    // A boy grows towards half of the adult value: at 11 it is 0.5 * (1 - 0.5) = 0.25.
    manly = female ? 0 : minor ? 0.5f * (1 - youth) : 1;
    womanly = female && !minor ? 1 : 0;
    midlife = std::clamp((age - 28) / 27.f, 0.f, 1.f);
    frailty = std::clamp((age - 62) / 26.f, 0.f, 1.f);
    // Reaches 0.016 + 0.075 = 0.091 m from the age of 88.
    stoop = 0.016f * midlife + 0.075f * frailty;

    // Some men lose their hair from the temples back; which ones is a trait of the face, so it never changes.
    const float trait = 0.5f + 0.5f * std::sin(37.f * Face(FaceShape::Nose_Size) + 53.f * Face(FaceShape::Eye_Width) +
                                               71.f * Face(FaceShape::Jaw_Width) + 1.3f);
    // The trait lies between 0 and 1. Above the threshold the hairline starts back at 30 and is
    // fully receded at 70, so a man of 50 gets 0.5.
    receding = female || minor || trait < 0.45f ? 0 : std::clamp((age - 30) / 40.f, 0.f, 1.f);

    // Skin is a little softer than its swatch, and neither white nor black hair may lose its shape in the light.
    const Color& swatch = setup.skinColor;
    skin = Mix(swatch.WithAlpha(1), {swatch.r, swatch.r * 0.83f, swatch.r * 0.7f}, 0.25f + 0.2f * swatch.r);
    skin = Mix(skin, {1, 0.72f, 0.52f}, 0.07f);
    hair = Mix(setup.hairColor.WithAlpha(1), {0.42f, 0.41f, 0.44f}, 0.1f);
    // Grey comes in from the late thirties, a little more each decade; white hair has nothing left to lose.
    greying = setup.hairColor.r < 0.9f ? std::clamp((age - 40) / 26.f, 0.f, 1.f) : 0;
    hair = Mix(hair, {0.66f, 0.65f, 0.67f}, 0.35f * greying);
    // Skin pales and dulls a little with the years.
    skin = Mix(skin, {skin.r * 0.96f + 0.03f, skin.g * 0.95f + 0.03f, skin.b * 0.96f + 0.04f}, oldness);

    const float fat = setup.fat / 100 * (1 - 0.4f * youth);
    // Muscles set to 50 on a man of 75, whose frailty is 0.5, count as 0.5 * 0.7 = 0.35.
    const float muscles = setup.muscles / 100 * (minor ? 0.3f : female ? 0.6f : 1) * (1 - 0.6f * frailty);
    const float thin = setup.thin / 100 * (1 - 0.5f * youth);
    // Middle age settles round the waist; old age takes it back from the limbs and shoulders first.
    const float settling = midlife * (1 - 0.5f * frailty);
    const float wasting = 1 - 0.16f * frailty;
    const float slim = setup.slimness / 100 * (minor ? 0.3f : 1);
    scale = 1 - 0.34f * youth;

    // Scales trunk and arms together; the legs inherit it through the hips. A child of four has
    // 0.67 of an adult's girth.
    const float girth = (1 - 0.33f * youth) * (1 - 0.2f * thin);
    hips = girth * Vec2(0.152f + 0.02f * womanly + 0.06f * fat - 0.012f * slim, 0.108f + 0.055f * fat);
    waist = girth * Vec2(0.143f - 0.022f * womanly + 0.085f * fat - 0.032f * slim + 0.03f * settling,
                         0.104f + 0.07f * fat - 0.02f * slim + 0.024f * settling);
    chest = girth * Vec2((0.146f + 0.018f * manly + 0.05f * fat + 0.045f * muscles) * (1 - 0.05f * frailty),
                         0.104f + 0.008f * manly + 0.045f * fat + 0.026f * muscles);
    belly = girth * (0.055f * fat + 0.03f * settling * (0.6f + 0.4f * manly));
    bust = female ? 0.08f * setup.breastSize / 100 : 0;
    arm = girth * (0.047f + 0.006f * manly + 0.02f * fat + 0.024f * muscles - 0.01f * slim) * wasting;
    leg = hips.x * 0.5f * wasting;
    neck = (1 - 0.2f * youth) * (0.052f + 0.01f * manly + 0.012f * fat + 0.02f * Face(FaceShape::Neck_Width));
    shoulders = chest.x + 0.4f * arm;

    // An adult woman is 3.5 percent shorter; youth fades the difference out, so at four both
    // bodies are equally tall.
    const float tall = (1 + 0.3f * setup.height) * (female ? 0.965f + 0.035f * youth : 1) * (1 - 0.03f * frailty);
    // Legs shrink more than the trunk and the head hardly at all, which gives a child its
    // proportions: at youth 1 the factors are 0.57, 0.7 and 0.94.
    const float pelvis = AveragePelvisHeight * tall * (1 - 0.43f * youth);
    const float trunk = 0.52f * tall * (1 - 0.3f * youth);
    const float ankle = 0.085f * scale;
    headRadius = 0.195f * (1 + 0.45f * setup.headSize) * (1 - 0.06f * youth) * (female ? 0.98f : 1);

    const auto place = [this](Bone bone, Vec3 position) { joints[static_cast<size_t>(bone)] = position; };
    // A stooped back bends forward along the trunk, most at the neck, and the head juts out a little further.
    const auto bent = [this](float level) { return Bend(level); };
    place(Bone::Root, {0, pelvis, 0});
    place(Bone::Spine1, {0, pelvis + 0.22f * trunk, bent(0.22f)});
    place(Bone::Chest, {0, pelvis + 0.55f * trunk, bent(0.55f)});
    place(Bone::Neck, {0, pelvis + trunk - 0.3f * stoop, bent(1)});
    place(Bone::Head,
          {0, pelvis + trunk - 0.5f * stoop + (0.06f + 0.09f * setup.headOffset) * scale, bent(1) + 0.6f * stoop});
    // Needs the head joint and headRadius, both set above.
    headCenter = Joint(Bone::Head) + headRadius * Vec3(0, 0.82f, 0.08f);

    // A wide body holds its arms further out.
    const float spread = ArmAngle + std::max(0.f, hips.x - chest.x) * 2;
    for (const float side : {-1.f, 1.f}) {
        const bool left = side < 0;
        const Vec3 shoulder(side * shoulders, pelvis + 0.77f * trunk - 0.2f * stoop, bent(0.77f));
        // A unit vector, so the factors below are true distances along the arm, measured in trunk
        // lengths.
        const Vec3 down(side * std::sin(spread), -std::cos(spread), 0);
        place(left ? Bone::ShoulderL : Bone::ShoulderR, shoulder);
        place(left ? Bone::ForearmL : Bone::ForearmR, shoulder + down * 0.44f * trunk);
        place(left ? Bone::HandL : Bone::HandR, shoulder + down * 0.83f * trunk);

        // The legs part slightly on the way down and stay at depth 0, since the stoop bends only
        // what is above the pelvis.
        const float x = side * hips.x * 0.52f;
        place(left ? Bone::ThighL : Bone::ThighR, {x, pelvis - 0.06f * trunk, 0});
        place(left ? Bone::ShinL : Bone::ShinR, {x * 1.06f, glm::mix(ankle, pelvis, 0.48f), 0});
        place(left ? Bone::FootL : Bone::FootR, {x * 1.1f, ankle, 0});
    }
}

} // namespace engine::figure
