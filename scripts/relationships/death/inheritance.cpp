// The part of DeathService that carries out a will.
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/person.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/pronoun_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/model/popups.h"
#include "scripts/relationships/death/death_service.h"
#include "scripts/relationships/kin.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using Person = Ref<TovrennaCharacter>;
using enum RelationshipType;

// The wording takes the name and two pronouns of the deceased, the heirs' names and the share.
struct Will {
    std::string wording;
    CharacterList heirs;
};

// The surviving parent (never a step-parent), then the brothers, then the sisters.
CharacterList FamilyHeirs(RelationshipType deceased)
{
    CharacterList heirs;
    const auto isFather = [](RelationshipType kind) { return kind == Father; };
    const auto isMother = [](RelationshipType kind) { return kind == Mother; };
    // A dead mother leaves the father as survivor. Any other kind looks for the mother, which
    // suits a father, because ReadWill does not call this for a spouse. FirstPresent takes only
    // the living, and only those not hidden.
    if (const Person survivor = deceased == Mother ? Kin::FirstPresent(isFather) : Kin::FirstPresent(isMother))
        heirs.push_back(survivor);
    // The list is walked once for each kind, which keeps all brothers ahead of the sisters.
    // Half-siblings and step-siblings are kinds of their own and get nothing.
    for (const RelationshipType kind : {Brother, Sister})
        for (const Person& person : CharacterService::GET_MainCharacterData()->RelationshipsList())
            if (person->RelationType() == kind && person->IsAlive())
                heirs.push_back(person);
    return heirs;
}

Will ReadWill(const TovrennaCharacter& deceased, bool wasSpouse)
{
    // A debt is not passed on: with no heirs, the paying loop in ProcessInheritance has nobody to
    // charge.
    if (deceased.CharacterFinancesData()->BankBalance() < 0)
        return {"{0} didn’t have any assets or money on {2} name so {1} couldn't leave anything for you.", {}};

    CharacterList heirs = wasSpouse ? CharacterList() : FamilyHeirs(deceased.RelationType());
    const double fondness = deceased.CharacterRelationshipsData()->RelationshipWithMainCharacterStat();
    if (ProbabilityAndRandomizerService().GetRandomChanceBoolOutOf100TargetHigh(fondness)) {
        // The draw decides only whether the player joins the heirs. With 9000 left, a father and
        // one brother, success gives three shares of 3000. Failure leaves the other two with 4500
        // each.
        heirs.push_back(CharacterService::GET_MainCharacterData());
        return {wasSpouse ? "I have inherited {4}." : "Each family member has inherited {4}.", heirs};
    }

    std::string wording =
        "{0} didn’t have a good relationship with you, so {1} didn't leave anything for your inheritance.";
    // With nobody else to inherit there is nobody to name, and the line ends after the first sentence.
    if (!heirs.empty())
        wording += heirs.size() > 1 ? " Instead {3} each received {4}." : " Instead {3} received {4}.";
    return {wording, heirs};
}

} // namespace

void DeathService::ProcessInheritance(const Person& deceased, bool isSaved)
{
    PronounService pronouns;
    if (!engine::IsOneOf(deceased->RelationType(), {Mother, Father, Wife, Husband}))
        return;

    const Will will = ReadWill(*deceased, Relations().IsCharacter_MyPartner(deceased->RelationType()));
    // The divisor is at least 1, since a will may name no heirs. Fractions are dropped: 1000 among
    // three heirs gives 333 each.
    const int64_t share = deceased->CharacterFinancesData()->BankBalance() / std::max(engine::Count(will.heirs), 1);
    std::vector<std::string> names;
    for (const Person& heir : will.heirs) {
        // The player, when among the heirs, is paid like the others. Names are gathered in the
        // same order as the payments.
        heir->CharacterFinancesData()->IncreaseBankBalance(share);
        names.push_back(heir->FirstName());
    }

    // The voice is changed before the names go in, or Ayoub would become Ameb.
    const auto tell = [&](std::string_view wording) {
        // The order of this list gives the numbers in the wordings their meaning: {0} name, {1} he
        // or she, {2} his or her, {3} heirs, {4} share. A wording may leave some unused.
        return engine::FillIn(wording, {deceased->FirstName(), pronouns.GetPronoun_HeOrShe(deceased->Gender()),
                                        pronouns.GetPronoun_HisOrHer(deceased->Gender()), engine::Join(names, ", "),
                                        FinancesDataService().GetLocalisedFormatFor(share)});
    };
    constexpr const char* Icon = "Icons/QuestionIcons/090-money";
    SupportPopup::Create(PopupType::SimplePopup, Icon, "Inheritance", tell(will.wording))->Show();
    // "your" must go first because it contains "you"; the other way round it would become "mer".
    const std::string firstPerson = engine::Replace(engine::Replace(will.wording, "your", "my"), "you", "me");
    MainStoryDataService().AddTextToStoryline(tell(firstPerson), Icon, true);
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
    // Without isSaved the new balances are only in memory, and saving is left to the caller.
    if (isSaved)
        CharacterService().SaveMainCharacterDataToFile();
}

} // namespace TOVRENNA_FILES::Scripts
