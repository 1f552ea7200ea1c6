/*
 * Turns a number into an icon and a word by looking it up in bands, then puts them into a cell's
 * widgets. Occupations and assets share one scale and differ in their best word; relationships
 * have their own. Each Setup method passes the matching Of method's answer to Show.
 */
#include "scripts/character/services/emotion_service.h"

#include "scripts/foundation/image_service.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

using Emotion = EmotionService::Emotion;

struct Band {
    double from;
    Emotion emotion;
};

// Bands must be listed from the highest start down, since the first one reached wins: on the
// shared scale 45 misses 80 and takes 40, "Ok". Below 0 or above 100 there is no answer.
std::optional<Emotion> Choose(double value, std::initializer_list<Band> bands)
{
    for (const Band& band : bands)
        if (value >= band.from && value <= 100)
            return band.emotion;
    return std::nullopt;
}

std::optional<Emotion> OfState(int value, const char* bestWord)
{
    return Choose(value, {{80, {"Icons/QuestionIcons/1001-fire", bestWord}},
                          {40, {"Icons/QuestionIcons/010-thumb-up", "Ok"}},
                          {20, {"Icons/QuestionIcons/065-tired-2", "Normal"}},
                          {0, {"Icons/QuestionIcons/121-crying-3", "Bad"}}});
}

void Show(const std::optional<Emotion>& emotion, engine::Widget img, engine::Widget text)
{
    // Returning before either widget is touched keeps the old icon and word together.
    if (!emotion)
        return;
    // The kit's icon widget is one picture: there is no parent image beneath it to be given the icon as well.
    ImageService::LoadImageRaw(emotion->icon, img);
    if (text)
        text.SetText(emotion->word);
}

} // namespace

std::optional<Emotion> EmotionService::OfOccupation(int efficiency)
{
    return OfState(efficiency, "Doing Great!");
}

std::optional<Emotion> EmotionService::OfAsset(int condition)
{
    return OfState(condition, "Great!");
}

// The top band starts at 95 here, so 94 is still "Good".
std::optional<Emotion> EmotionService::OfRelationship(double relationShip)
{
    return Choose(relationShip, {{95, {"Icons/QuestionIcons/103-in-love-9", "In Love"}},
                                 {40, {"Icons/QuestionIcons/062-happy-8", "Good"}},
                                 {20, {"Icons/QuestionIcons/095-scared", "Scared"}},
                                 {0, {"Icons/QuestionIcons/121-crying-3", "Not Happy"}}});
}

void EmotionService::SetupEmotionOccupation(int efficiency, engine::Widget img, engine::Widget text)
{
    Show(OfOccupation(efficiency), img, text);
}

void EmotionService::SetupEmotionAsset(int condition, engine::Widget img, engine::Widget text)
{
    Show(OfAsset(condition), img, text);
}

void EmotionService::SetupEmotionWithCharacter(double relationShip, engine::Widget img, engine::Widget text)
{
    Show(OfRelationship(relationShip), img, text);
}

} // namespace TOVRENNA_FILES::Scripts
