#pragma once

#include "engine/core/color.h"
#include "engine/core/ordered_map.h"
#include "scripts/foundation/common.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/records/person_types.h"
#include "scripts/foundation/records/relationship_type.h"

#include <algorithm>

namespace engine {
class Object;
}

namespace TOVRENNA_FILES::Scripts {

// Whom a content text is about, as far as the text can say: who they are to the player, their name and gender. It is
// made from any record of a person, so the foundation needs no person of its own; an empty reference is nobody.
struct TextSubject {
    TextSubject() = default;
    TextSubject(std::nullptr_t) {}
    template <class Person>
    TextSubject(const Ref<Person>& person)
    {
        if (!person)
            return;
        isSomebody = true;
        relation = person->RelationType();
        gender = person->Gender();
        firstName = person->FirstName();
        lastName = person->LastName();
    }

    bool isSomebody = false;
    RelationshipType relation = RelationshipType::Other;
    GenderType gender = GenderType::Male;
    std::string firstName, lastName;
};

// The small operations on texts, dates and lists that every feature uses. The class keeps nothing; three operations
// (the display text of a relation, the parents' word and the age's text) are asked of its one `Instance`, made by the
// static initialiser, and the rest of the class: `TovrennaUtilities::Instance.GetAgeString(age)`.
class TovrennaUtilities {
public:
    static TovrennaUtilities Instance;

    // Content is written once, with placeholders such as "$_You_I". This gives it the story log's first person or a
    // popup's second, and fills in the name and pronouns of the person it is about.
    static std::string ConvertRawTextForStorylineOrPopup(bool isForStoryline, std::string_view text,
                                                         const TextSubject& characterToUse = {});

    // "Half-Sister", "Prison Guard".
    std::string GetShowCorrectRelationshipTypeString(RelationshipType type);

    // "parents", or the kind of the person's only living one. It is asked about the main character, whom every caller
    // hands over (CharacterService::GET_MainCharacterData()): the foundation may include no area above it, so it
    // cannot fetch the life itself.
    template <class Person>
    std::string ReturnCharParentsString(const Ref<Person>& life)
    {
        std::vector<RelationshipType> living;
        for (const auto& other : life->RelationshipsList())
            if (other->IsAlive())
                living.push_back(other->RelationType());
        return ParentsWord(living);
    }
    // The same from the kinds of the living people around the person.
    static std::string ParentsWord(const std::vector<RelationshipType>& living);

    // "PrisonGuard" gives "Prison Guard"; "new YORK" gives "New York".
    static std::string SplitCamelCase(std::string_view input);
    static std::string CapitalizeFirstLetter(std::string_view input);
    // Puts "label, name" for every placeholder in a text, closed by a second comma where the sentence goes on, as in
    // "my mother, Charlotte, offered a book" and "I thanked my mother, Charlotte." The texts gave the name the first
    // comma alone ("You asked your mother, Mary for money."), a slip of the shown text put right here.
    static std::string NameAfterLabel(std::string_view text, std::string_view placeholder, std::string_view label,
                                      std::string_view name);
    static std::string RemoveSpacesString(std::string_view input);
    static bool StartsWithVowel(std::string_view input);
    static bool CheckIfFirstLetterOfStringIsVowel(std::string_view text) { return StartsWithVowel(text); }

    // "1 year", "2 years".
    std::string GetAgeString(int age);

    // The device's date as "dd-MM-yyyy HH:mm".
    static std::string GetCurrentDate();

    // A birthday such as "March 7", and its sign.
    static std::pair<std::string, std::string> GenerateRandomBirthDateAndZodiacSign();
    static std::string GetZodiacSignFromDateString(int month, int day);

    static float NextFloat(float min, float max);
    static float GetRandomNumber_Float(float minimum, float maximum);

    // From minCount to maxCount entries of a table, in random order, and never more than the table holds. A minimum
    // above one more than the table can give is the caller's fault, and the draw throws std::invalid_argument.
    template <class Table>
    static Table GetRandomDictionarySelection(Table items, int minCount, int maxCount)
    {
        const int most = std::min(maxCount, static_cast<int>(items.size()));
        const int count = SharedRandom().Next(minCount, most + 1);
        // Each entry draws a key, and the entries are put in the order of their keys; equal keys keep their order.
        std::vector<std::pair<int, size_t>> keys;
        for (size_t at = 0; at < items.size(); ++at)
            keys.emplace_back(SharedRandom().Next(), at);
        std::ranges::stable_sort(keys, {}, &std::pair<int, size_t>::first);
        Table chosen;
        for (size_t at = 0; at < std::min<size_t>(std::max(count, 0), keys.size()); ++at)
            chosen.push_back(items[keys[at].second]);
        return chosen;
    }

    // Up to that many items of all the lists together, none taken twice. The lists are passed by value, so there is
    // neither a call without lists nor an absent list to skip: what would be absent is an empty list, which adds
    // nothing.
    template <class T, class... More>
    static std::vector<T> GetRandomItemsFromLists(int count, std::vector<T> items, const More&... more)
    {
        (items.insert(items.end(), more.begin(), more.end()), ...);
        engine::EngineRandom().Shuffle(items);
        items.erase(items.begin() + std::clamp(count, 0, static_cast<int>(items.size())), items.end());
        return items;
    }

    template <engine::NamedEnum E>
    static std::vector<E> GetEnumsValueList()
    {
        return engine::EnumValues<E>();
    }

    template <engine::NamedEnum E>
    static E GetRandomEnumValue()
    {
        return static_cast<E>(SharedRandom().Pick(engine::InfoOf<E>().Members()).value);
    }

    // Ignores case, and throws for a text that names no value.
    template <engine::NamedEnum E>
    static E ParseEnum(std::string_view name)
    {
        return static_cast<E>(ValueIgnoringCase(engine::InfoOf<E>(), name));
    }

    // RGB, RGBA, RRGGBB or RRGGBBAA, with or without "#". Anything else is white.
    static engine::Color ColorFromHex(std::string_view hex);

    static Routine DelayActionCoroutine(Action action, float waitTime);

    // Lays out at once what changed in this frame, so that sizes and places read right after are true. The whole
    // window is laid out, the root and all below it included.
    static void RefreshLayoutGroupsImmediateAndRecursive(engine::Object& root);

private:
    static int ValueIgnoringCase(const engine::EnumInfo& info, std::string_view name);
};

// The two voices for short: "I raised my fists" and "You raised your fists".
std::string StoryText(std::string_view text, const TextSubject& about = {});
std::string PopupText(std::string_view text, const TextSubject& about = {});

} // namespace TOVRENNA_FILES::Scripts
