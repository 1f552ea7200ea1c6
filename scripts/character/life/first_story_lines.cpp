// The part of LifeDataService that writes the opening of a life's story.
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/age_rules.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/life/life_data_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/content/general_model_data.h"
#include "scripts/foundation/content/texts_data_file.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/main_screen/records/storyline_logs_data.h"
#include "scripts/occupation/jobs_data.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

// "An" goes before a vowel's sound, not its letter: a Universe Watcher, a University Lecturer, a European. The letter
// alone gave "an University Lecturer", a slip of the shown line put right.
std::string WithArticle(std::string_view noun)
{
    const std::string start = engine::ToLower(noun.substr(0, 3));
    const bool soundsLikeYou = start == "uni" || start == "use" || start == "usu" || start.starts_with("eu");
    const bool isVowel = TovrennaUtilities::CheckIfFirstLetterOfStringIsVowel(noun) && !soundsLikeYou;
    return fmt::format("{} {}", isVowel ? "an" : "a", noun);
}

// The class's own name in small letters: WorkingClass reads "working class".
std::string ClassWord(SocietyClassType societyClass)
{
    if (societyClass == SocietyClassType::None)
        return "";
    return engine::ToLower(TovrennaUtilities::SplitCamelCase(engine::NameOf(societyClass)));
}

// "I am a Aries" was a slip of the shown line put right: the sign takes its article by the same rule as the class
// and a parent's title, "I am an Aries", "I am a Leo".
std::string Introduction(const MainCharacter& user)
{
    const CharacterPersonalData& me = *user.CharacterPersonalData();
    return fmt::format(
        "Hey, I'm a little {} named {}. My birthday is on {}. I am {}. I was born in {}, in {} family. {} \n"
        "I live at the address {}.",
        user.IsMale() ? "boy" : "girl", user.FullName(), me.BirthDate(), WithArticle(me.ZodiacSign()),
        user.CharacterCountryData()->CityAndCountry(), WithArticle(ClassWord(me.SocietyClass())),
        LifeDataService().AssignRandomHowWasBornText(), me.HomeAddress());
}

// The story opens in a child's words, which never name a post for adults only: that parent only works somewhere.
std::string JobSentence(const TovrennaCharacter& parent, bool isToldByAMinor)
{
    const std::string& title = parent.CharacterOccupationData()->OccupationTitle();
    const std::string& place = parent.CharacterOccupationData()->OccupationPlaceName();
    const char* pronoun = parent.IsMale() ? "He" : "She";
    // A firm's name may end in its own full stop, as "Bolt Inc.", which then ends the sentence too.
    const auto ended = [](std::string sentence) { return sentence.ends_with('.') ? sentence : sentence + '.'; };
    if (isToldByAMinor && IsForAdultsOnly(title))
        return ended(place.empty() ? fmt::format("{} has a job", pronoun)
                                   : fmt::format("{} works at {}", pronoun, place));
    // Without a workplace the sentence ends at the title, where " at ." would stand.
    const bool namesNoPlace = place.empty() || engine::Contains(title, "College Student") ||
                              engine::Contains(title, "Pensioner") || engine::Contains(title, "High School Student");
    return ended(fmt::format("{} is {}{}", pronoun, WithArticle(title), namesNoPlace ? "" : " at " + place));
}

std::string ParentLine(std::string_view role, const TovrennaCharacter& parent, bool isToldByAMinor)
{
    const bool isKnown = !parent.FirstName().empty();
    return fmt::format("My {} is {} {}, {}. {}", role, isKnown ? parent.FirstName() : "not known",
                       parent.LastName().empty() ? ".." : parent.LastName(),
                       isKnown ? fmt::format("aged {}", parent.Age()) : "", JobSentence(parent, isToldByAMinor));
}

// The present parent first, then why the other is gone.
std::vector<std::string> TellOfParents(const CharacterParentsData& parents, bool isToldByAMinor)
{
    const TovrennaCharacter& father = *parents.FatherCharacter();
    const TovrennaCharacter& mother = *parents.MotherCharacter();
    const bool hasFather = !father.CharacterPersonalData()->IsHiddenCharacter();
    const bool hasMother = !mother.CharacterPersonalData()->IsHiddenCharacter();

    std::vector<std::string> lines;
    if (hasFather)
        lines.push_back(ParentLine("father", father, isToldByAMinor));
    if (hasMother)
        lines.push_back(ParentLine("mother", mother, isToldByAMinor));
    if (hasFather != hasMother) {
        using enum MaritalStatusType;
        lines.push_back(hasFather ? "My mother " + SharedRandom().Pick(TextsDataFile::Data::ReasonsNoMother)
                                  : "My father " + SharedRandom().Pick(TextsDataFile::Data::ReasonsNoFather));
        // The status goes to the present parent's own record. Sought in the family by first and last name, it went to
        // the first namesake listed, who may be another relative: an obvious fault (a plainly wrong result) mended.
        (hasFather ? father : mother)
            .CharacterLoveData()
            ->SetMaritalStatus(SharedRandom().Pick(std::array{Single, Divorced, Widowed}));
    }
    return lines;
}

// "one brother", "2 brothers", or nothing; so "one twin sister" and "3 triplet sisters".
std::string Counted(std::ptrdiff_t count, std::string_view one, std::string_view many)
{
    if (count <= 0)
        return "";
    return count == 1 ? fmt::format("one {}", one) : fmt::format("{} {}", count, many);
}

std::string HouseholdLine(const MainCharacter& user)
{
    const auto siblings = [&](RelationshipType type, bool isTwin) {
        return std::ranges::count_if(user.RelationshipsList(), [&](const auto& person) {
            return person->RelationType() == type && person->CharacterPersonalData()->IsTwin() == isTwin;
        });
    };
    const auto pets = [&](PetType type) {
        const auto isOne = [&](const auto& pet) { return pet->PetType() == type && pet->IsAlive(); };
        return user.CharacterPetData() ? std::ranges::count_if(user.CharacterPetData()->PetCharacters(), isOne) : 0;
    };
    const std::string brothers = Counted(siblings(RelationshipType::Brother, false), "brother", "brothers");
    const std::string sisters = Counted(siblings(RelationshipType::Sister, false), "sister", "sisters");
    const std::string twinBrothers =
        Counted(siblings(RelationshipType::Brother, true), "twin brother", "triplet brothers");
    const std::string twinSisters = Counted(siblings(RelationshipType::Sister, true), "twin sister", "triplet sisters");
    const std::string dogs = Counted(pets(PetType::Dog), "dog", "dogs");
    const std::string cats = Counted(pets(PetType::Cat), "cat", "cats");

    auto phrases = brothers.empty() && !sisters.empty()
                       ? std::vector{sisters, twinSisters, twinBrothers, cats, dogs}
                       : std::vector{brothers, sisters, twinBrothers, twinSisters, dogs, cats};
    std::erase(phrases, "");
    if (phrases.empty())
        return "I have no siblings or pets.";

    const bool isOnlyChild = (brothers + sisters + twinBrothers + twinSisters).empty();
    const std::string others = engine::Join(std::span(phrases).first(phrases.size() - 1), ", ");
    return fmt::format("{} have {}{}{}.", isOnlyChild ? "We" : "I", others, others.empty() ? "" : " and ",
                       phrases.back());
}

} // namespace

void LifeDataService::CreateNewLifeFirstStorylineLog(const Ref<MainCharacter>& user, bool doesStartRich)
{
    engine::Log(user->CharacterParentsData()->MotherCharacter()->CharacterOccupationData()->OccupationPlaceName());
    engine::Log(user->CharacterParentsData()->FatherCharacter()->CharacterOccupationData()->OccupationPlaceName());
    ShareHousehold(*user->CharacterParentsData()->FatherCharacter(), *user);
    if (user->CharacterPersonalData()->SocietyClass() == SocietyClassType::Rich && SharedRandom().Next(5) == 1)
        FinancesDataService().AddMoneyToCharacter(user, SharedRandom().Next(100'000, 2'000'001), false);

    const auto opening = New<StorylineLogsData>();
    const auto tell = [&](const std::string& text) {
        const auto line = New<StorylineLogsData>();
        line->SetText(text);
        opening->AddToLogs(line);
    };
    tell(Introduction(*user));
    for (const std::string& line : TellOfParents(*user->CharacterParentsData(), !AgeRules::IsAdult(user->Age())))
        tell(line);
    tell(HouseholdLine(*user));
    // The gift is told in the money the balance shows, which is the country's: "$1,000,000" in a life of euros or
    // yen named a currency the life has never had, a slip of the shown line put right.
    if (doesStartRich)
        tell(fmt::format("My rich grandparents gave me {} as a birthday gift.",
                         engine::FormatMoney(user->Currency(), RichStartGift)));

    // Whatever the log held before, it ends holding the opening alone.
    user->AddToCharacterStorylineLogsData(opening);
    user->ClearCharacterStorylineLogsData();
    user->AddToCharacterStorylineLogsData(opening);
}

std::string LifeDataService::AssignRandomHowWasBornText()
{
    return SharedRandom().Pick(GeneralModelData::Data::MainStoryHowWasBornTexts);
}

} // namespace TOVRENNA_FILES::Scripts
