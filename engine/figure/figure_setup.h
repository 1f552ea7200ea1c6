#pragma once

#include "engine/core/color.h"
#include "engine/core/named_enum.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class BodyType { Male, Female };

// From -100 to 100, with 0 an average face. Eye_Close and Mouth_Open start at 0.
NAMED_ENUM(FaceShape, Neck_Width, Ear_Size, Ear_Angle, Jaw_Width, Jaw_Shift, Jaw_Offset, Cheek_Size, Chin_Offset,
           Eye_Width, Eye_Form, Eye_InnerCorner, Eye_Corner, Eye_Rotation, Eye_Offset, Eye_ScaleX, Eye_ScaleY, Eye_Size,
           Eye_Close, Eye_Height, Brow_Height, Brow_Shape, Brow_Thickness, Brow_Length, Nose_Length, Nose_Size,
           Nose_Angle, Nose_Offset, Nose_Bridge, Nose_Hump, Mouth_Offset, Mouth_Width, Mouth_Size, Mouth_Open,
           Mouth_Bulging, LipsCorners_Offset, Face_Form, Chin_Width, Chin_Form);
inline constexpr int FaceShapeCount = static_cast<int>(FaceShape::Chin_Form) + 1;

// Everything that makes one person's look. Values beyond their range are kept, but drawn as the range's end.
struct FigureSetup {
    static constexpr int NoItem = -1;

    // Item numbers, counted from 0 for each body type.
    int hair = NoItem, hat = NoItem, shirt = NoItem, pants = NoItem, shoes = NoItem, beard = NoItem, accessory = NoItem;

    // From 0 to 100.
    float fat = 0, muscles = 0, slimness = 0, thin = 0, breastSize = 0;

    std::array<float, FaceShapeCount> face{};
    float& operator[](FaceShape shape) { return face[static_cast<size_t>(shape)]; }
    float operator[](FaceShape shape) const { return face[static_cast<size_t>(shape)]; }

    // Offsets from the average: the neck's length and the head's size from -0.25 to 0.25, height from -0.5 to 0.25.
    float headOffset = 0, headSize = 0, height = 0;

    // The resting expression, each from 0 to 100.
    float smile = 0, sadness = 0, surprise = 0, thoughtful = 0, angry = 0;

    Color skinColor = Color::FromHex(0xE7A783);
    Color eyeColor = Color::FromHex(0x6B4226);
    Color hairColor = Color::FromHex(0x4A2F20);
    Color underpantsColor = Color::FromHex(0x8FA3BF);

    // These two are not part of the JSON.
    Color teethColor = Color::FromHex(0xFFFDF7);
    Color oralCavityColor = Color::FromHex(0x5E1F27);

    // One line of compact JSON. Reading gives nothing for a text that is not a look.
    std::string ToJson() const;
    static std::optional<FigureSetup> FromJson(std::string_view text);

    // A plainly dressed, average person.
    static FigureSetup Default(BodyType body);

    friend bool operator==(const FigureSetup&, const FigureSetup&) = default;
};

} // namespace engine
