/*
 * Turns a gender, a count or a relation kind into words. The gendered words come from one helper,
 * and the text filler calls three of the pronoun methods, so changing one of those words changes
 * the filled texts as well.
 */
#include "scripts/foundation/pronoun_service.h"

#include "engine/core/lists.h"
#include "engine/core/text.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

std::string ByGender(GenderType gender, const char* male, const char* female)
{
    // A value that is neither Male nor Female gives an empty word.
    return gender == GenderType::Male ? male : gender == GenderType::Female ? female : "";
}

} // namespace

std::string PronounService::GetPronoun_HeOrShe(GenderType gender)
{
    return ByGender(gender, "he", "she");
}

std::string PronounService::GetPronoun_HimOrHer(GenderType gender)
{
    return ByGender(gender, "him", "her");
}

std::string PronounService::GetPronoun_HisOrHer(GenderType gender)
{
    return ByGender(gender, "his", "her");
}

std::string PronounService::GetPronoun_BoyOrGirl(GenderType gender)
{
    return ByGender(gender, "boy", "girl");
}

std::string PronounService::GetProperPronounTextBack(GenderType gender, std::string_view text)
{
    // For Female, "he/she lost his/her key" becomes "she lost her key".
    std::string settled = engine::Replace(text, "he/she", GetPronoun_HeOrShe(gender));
    settled = engine::Replace(settled, "him/her", GetPronoun_HimOrHer(gender));
    return engine::Replace(settled, "his/her", GetPronoun_HisOrHer(gender));
}

std::string PronounService::AdultsKidsSinglePlural(int count, bool isAdults)
{
    // The std::string is needed because + cannot join two character pointers.
    return std::string(isAdults ? "adult" : "kid") + (count > 1 ? "s" : "");
}

std::string PronounService::GetString_BrotherOrSister(RelationshipType type)
{
    using enum RelationshipType;
    // The two lists here together hold the kinds of IsCharacter_MySibling; a new sibling kind
    // belongs in both places.
    if (engine::IsOneOf(type, {Sister, Stepsister, HalfSister}))
        return "sister";
    return engine::IsOneOf(type, {Brother, Stepbrother, HalfBrother}) ? "brother" : "";
}

bool PronounService::IsAddressedByTitle(RelationshipType type)
{
    using enum RelationshipType;
    // Includes Headteacher and Principal, which IsCharacter_MyManagerOrTeacher leaves out.
    return engine::IsOneOf(type, {Boss, Manager, Teacher, Headteacher, Professor, Principal});
}

} // namespace TOVRENNA_FILES::Scripts
