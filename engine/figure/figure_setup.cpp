/*
 * Writes a look as one line of JSON and reads it back. Both directions walk the same list of keys
 * and fields, so a value added to that list is both saved and loaded, and the overloads of Written
 * and Read handle it by its type. Reading starts from a default set-up, lays the values it finds
 * over it and gives nothing if one is malformed.
 */
#include "engine/figure/figure_setup.h"

#include "engine/storage/json.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <fmt/format.h>

namespace engine {
namespace {

// The saved values with their keys, in the order of the file.
template <class Setup, class Visitor>
void VisitValues(Setup& setup, Visitor visit)
{
    visit("Hair", setup.hair);
    visit("Hat", setup.hat);
    visit("TShirt", setup.shirt);
    visit("Pants", setup.pants);
    visit("Shoes", setup.shoes);
    visit("Beard", setup.beard);
    visit("Accessory", setup.accessory);
    visit("Fat", setup.fat);
    visit("Muscles", setup.muscles);
    visit("Slimness", setup.slimness);
    visit("Thin", setup.thin);
    visit("BreastSize", setup.breastSize);
    // These keys come from the enumerator names, so renaming a face shape renames its saved key,
    // and older text then loses that value without an error.
    for (int shape = 0; shape < FaceShapeCount; ++shape)
        visit(NameOf(static_cast<FaceShape>(shape)), setup.face[shape]);
    visit("Head_Offset", setup.headOffset);
    visit("Height", setup.height);
    visit("Smile", setup.smile);
    visit("Sadness", setup.sadness);
    visit("Surprise", setup.surprise);
    visit("Thoughtful", setup.thoughtful);
    visit("Angry", setup.angry);
    visit("HeadSize", setup.headSize);
    visit("SkinColor", setup.skinColor);
    visit("EyeColor", setup.eyeColor);
    visit("HairColor", setup.hairColor);
    visit("UnderpantsColor", setup.underpantsColor);
}

std::string Written(int value)
{
    return std::to_string(value);
}

std::string Written(float value)
{
    // JSON has no NaN or infinity, so these become 0.
    return fmt::format("{}", std::isfinite(value) ? value : 0.f);
}

std::string Written(const Color& color)
{
    return fmt::format(R"({{"r":{},"g":{},"b":{},"a":{}}})", Written(color.r), Written(color.g), Written(color.b),
                       Written(color.a));
}

// Each reader leaves a value that the file lacks as it is, and is false for one that the writer never wrote.
bool Read(const Json& json, int& value)
{
    if (json.IsNull())
        return true;
    const double read = json.AsDouble(NAN);
    // NaN fails the whole-number test, since it equals nothing. 3.0 passes and 3.5 does not. The
    // range is tested before the cast, which is undefined for a double that no int can hold.
    if (!json.IsNumber() || read != std::trunc(read) || read < INT_MIN || read > INT_MAX)
        return false;
    value = static_cast<int>(read);
    return true;
}

bool Read(const Json& json, float& value)
{
    if (json.IsNull())
        return true;
    const double read = json.AsDouble(NAN);
    if (!json.IsNumber() || !std::isfinite(read) || std::abs(read) > FLT_MAX)
        return false;
    value = static_cast<float>(read);
    return true;
}

bool Read(const Json& json, Color& color)
{
    if (json.IsNull())
        return true;
    // A missing channel would pass as unchanged, so each is asked for first: a colour is either
    // absent or has four channels.
    return json.IsObject() && !json["r"].IsNull() && !json["g"].IsNull() && !json["b"].IsNull() &&
           !json["a"].IsNull() && Read(json["r"], color.r) && Read(json["g"], color.g) && Read(json["b"], color.b) &&
           Read(json["a"], color.a);
}

} // namespace

std::string FigureSetup::ToJson() const
{
    std::string text;
    VisitValues(*this, [&](std::string_view key, const auto& value) {
        text += fmt::format("{}\"{}\":{}", text.empty() ? '{' : ',', key, Written(value));
    });
    return text + '}';
}

std::optional<FigureSetup> FigureSetup::FromJson(std::string_view text)
{
    const auto json = Json::Parse(text);
    // Other keys may be absent, so without this test an empty object would read as a bare default
    // look.
    if (!json || !(*json)["Hair"].IsNumber())
        return std::nullopt;
    FigureSetup setup;
    bool isWhole = json->IsObject();
    // After the first failure no more values are read, and the half-filled set-up is dropped.
    VisitValues(setup, [&](std::string_view key, auto& value) { isWhole = isWhole && Read((*json)[key], value); });
    return isWhole ? std::optional(setup) : std::nullopt;
}

FigureSetup FigureSetup::Default(BodyType body)
{
    if (body == BodyType::Male)
        return {.hair = 2, .shirt = 9, .pants = 0, .shoes = 0};
    return {.hair = 0, .shirt = 1, .pants = 1, .shoes = 0};
}

} // namespace engine
