// The pick lists of the people popups, and the choice that their "Ok" hands on.
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_wide.h"
#include "engine/core/text.h"
#include "scripts/character/age_rules.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/content/interaction_data_texts.h"
#include "scripts/fame/social/social_media_manager.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/catalogue/option_tables.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {

namespace {

constexpr std::string_view Marker = " IDENTITY:";
constexpr int YoungestOffered = 14;

std::string Entry(std::string_view name, std::string_view id)
{
    return std::string(name) + std::string(Marker) + std::string(id);
}

// The order is by character code, not by language: "Zoe" comes before "adam".
std::vector<std::string> Sorted(std::vector<std::string> texts)
{
    std::ranges::sort(texts);
    return texts;
}

// A minor is offered no approach meant for adults.
std::vector<std::string> NamesOf(InteractionType type, bool isAdult)
{
    std::vector<std::string> names;
    for (const Option& option : OptionsOf(type))
        if (isAdult || !option.adultsOnly)
            names.push_back(option.name);
    return names;
}

// The pick list keeps only the approach's text, so the age mark is looked up again by name. A name
// that the table lacks counts as not for adults.
bool IsForAdults(InteractionType type, std::string_view name)
{
    return std::ranges::any_of(OptionsOf(type),
                               [&](const Option& option) { return option.adultsOnly && option.name == name; });
}

// Gives nothing for an id that belongs to no relation, such as the fresh id of a celebrity. An
// empty id is turned away first, so that it can't match a person whose own identity is empty.
Ref<TovrennaCharacter> RelationOf(std::string_view identity)
{
    if (identity.empty())
        return {};
    for (const Ref<TovrennaCharacter>& person : CharacterService::GET_MainCharacterData()->RelationshipsList())
        if (person && person->IdentityString() == identity)
            return person;
    return {};
}

// Parents, children, siblings, grandparents and grandchildren, aunts, uncles, nieces, nephews and cousins, with their
// step-, half- and in-law kinds.
bool IsFamily(RelationshipType type)
{
    return type == RelationshipType::Cousin || Relations().IsCharacter_MyRelativeFamily(type);
}

// What a picker knows, id by id, and then the entries it offers.
void LogMap(const std::map<std::string, std::string>& map, std::string_view separator,
            const std::vector<std::string>& entries)
{
    // The whole map is logged in the order of its ids, including what earlier lists of the same
    // manager put there.
    for (const auto& [id, name] : map)
        engine::Log("ID: " + id + std::string(separator) + name);
    for (const std::string& entry : entries)
        engine::Log(entry);
}

} // namespace

SocialMediaChosenTarget& SocialMediaManager::Target()
{
    return engine::RunWide<SocialMediaChosenTarget>();
}

// The approaches are known by their text alone. If one of them is renamed in the option tables but
// not here, RefusalOf no longer treats it as a flirt, and its age and family checks are passed
// over.
bool SocialMediaManager::IsFlirt(std::string_view interaction)
{
    return engine::IsOneOf(interaction,
                           {std::string_view("Flirt"), std::string_view("Simp"), std::string_view("Slide Into DMs"),
                            std::string_view("Flirty Social Media Exchange")});
}

// Files each name under a new id in the given map and returns the entries to show. The map is
// added to, not emptied, so ids from an earlier list can still be looked up. Equal names get an id
// each and stay separate entries.
std::vector<std::string> SocialMediaManager::Tag(std::vector<std::string> names,
                                                 std::map<std::string, std::string>& into) const
{
    std::vector<std::string> entries;
    entries.reserve(names.size());
    for (const std::string& name : Sorted(std::move(names))) {
        const std::string id = engine::NewGuid();
        into[id] = name;
        entries.push_back(Entry(name, id));
    }
    return Sorted(std::move(entries));
}

std::vector<std::string> SocialMediaManager::GenerateFamousPeople()
{
    std::vector<std::string> names;
    for (const auto& [name, domain] : InteractionDataTexts::FamousPeopleDic)
        names.push_back(name);
    auto entries = Tag(std::move(names), _famousPeopleDic);
    LogMap(_famousPeopleDic, ", Name: ", entries);
    return entries;
}

std::vector<std::string> SocialMediaManager::GenerateTopYouTubers()
{
    // Creators go into the same map as celebrities and relations, which is the one that
    // ProcessFamousPersonInteraction searches for a person.
    auto entries = Tag(InteractionDataTexts::TopYouTubers, _famousPeopleDic);
    LogMap(_famousPeopleDic, ", Name: ", entries);
    return entries;
}

std::vector<std::string> SocialMediaManager::GenerateRelativesPeople()
{
    std::vector<std::string> entries;
    for (const Ref<TovrennaCharacter>& person : CharacterService::GET_MainCharacterData()->RelationshipsList()) {
        if (!person || !person->IsAliveAndActive() || person->Age() < YoungestOffered)
            continue;
        const std::string name =
            person->FirstName() + " " + person->LastName() + " (" +
            TovrennaUtilities::Instance.GetShowCorrectRelationshipTypeString(person->RelationType()) + ")";
        // The identity serves as the id so that RelationOf can get back from the chosen entry to
        // the person, whose age and kinship RefusalOf needs. The stored name includes the
        // relationship in brackets, and so does the target's name later.
        _famousPeopleDic[person->IdentityString()] = name;
        entries.push_back(Entry(name, person->IdentityString()));
    }
    std::ranges::sort(entries);
    for (std::string& user : Tag(InteractionDataTexts::SocialMediaUsernames, _famousPeopleDic))
        entries.push_back(std::move(user));
    entries = Sorted(std::move(entries));
    LogMap(_famousPeopleDic, ", Name: ", entries);
    return entries;
}

// Approaches have a map of their own, apart from the people. A call made directly, and not through
// GeneratePeopleInteractionsOf, leaves interactionsSource as it was.
std::vector<std::string> SocialMediaManager::GeneratePeopleInteractions(std::vector<std::string> names)
{
    auto entries = Tag(std::move(names), _npcInteractionsDic);
    LogMap(_npcInteractionsDic, ", Interaction: ", entries);
    return entries;
}

std::vector<std::string> SocialMediaManager::GenerateRegularPeopleAndRelations()
{
    std::vector<std::pair<int, std::string>> drawn;
    // Each celebrity draws a number, and the five with the lowest numbers are kept, so nobody can
    // be picked twice. With fewer than five in the table, all of them are kept.
    for (const auto& [name, domain] : InteractionDataTexts::FamousPeopleDic)
        drawn.emplace_back(SharedRandom().Next(0, std::numeric_limits<int>::max()), name);
    std::ranges::sort(drawn, {}, &std::pair<int, std::string>::first);
    if (drawn.size() > 5)
        drawn.resize(5);
    std::vector<std::string> entries;
    for (const auto& [order, name] : drawn) {
        const std::string id = engine::NewGuid();
        _famousPeopleDic[id] = name;
        entries.push_back(Entry(name, id));
    }
    // The log is written before the shuffle, so its order of entries may differ from the one in
    // the popup.
    LogMap(_famousPeopleDic, ", Name: ", entries);
    // A shuffle from the end: each place swaps with one at or before it. With five entries the
    // first swap is of place 4 with one of 0 to 4, so the draw must leave out its upper bound.
    for (size_t index = entries.size(); index > 1; --index)
        std::swap(entries[index - 1], entries[SharedRandom().Next(0, static_cast<int>(index))]);
    return entries;
}

std::vector<std::string> SocialMediaManager::GeneratePeopleInteractionsOf(InteractionType source)
{
    // This must be the table that the offered names come from, since RefusalOf looks up their age
    // marks in it.
    interactionsSource = source;
    return GeneratePeopleInteractions(
        NamesOf(source, AgeRules::IsAdult(CharacterService::GET_MainCharacterData()->Age())));
}

std::optional<std::string> SocialMediaManager::RefusalOf(std::string_view personId,
                                                         std::string_view interactionId) const
{
    const auto interaction = _npcInteractionsDic.find(std::string(interactionId));
    // An approach that the map does not know is not refused here, and
    // ProcessFamousPersonInteraction then leaves the target's approach name alone.
    if (interaction == _npcInteractionsDic.end())
        return std::nullopt;
    const std::string& name = interaction->second;
    const bool isAdult = AgeRules::IsAdult(CharacterService::GET_MainCharacterData()->Age());
    // The player's age is tested again though the list was already filtered by it, which also
    // covers flirts that carry no adult mark in the table.
    if (!isAdult && (IsForAdults(interactionsSource, name) || IsFlirt(name)))
        return "That is not for someone of your age.";
    if (!IsFlirt(name))
        return std::nullopt;
    // Celebrities, creators and online users are adults; the player's own people may be neither adult nor stranger.
    if (const Ref<TovrennaCharacter> person = RelationOf(personId)) {
        // Age is tested before kinship, so a cousin of 12 gets the answer about age and a cousin
        // of 30 the one about family. A person who is no relation skips both tests.
        if (!AgeRules::IsAdult(person->Age()))
            return person->FirstName() + " is too young for that.";
        if (IsFamily(person->RelationType()))
            return "You can't flirt with your own family.";
    }
    return std::nullopt;
}

// Person and approach are looked up separately, so one may be stored while the other keeps its
// value from an earlier choice. The index is stored in either case.
void SocialMediaManager::ProcessFamousPersonInteraction(const std::string& personId, const std::string& interactionId,
                                                        int index)
{
    engine::Log("ProcessFamousPersonInteraction: celebUid (" + personId + "), interactionUid (" + interactionId + ")");
    engine::Log("People known: " + std::to_string(_famousPeopleDic.size()));
    SocialMediaChosenTarget& target = Target();
    if (const auto person = _famousPeopleDic.find(personId); person != _famousPeopleDic.end()) {
        target.NPCTargetName = person->second;
        target.NPCTargetUID = personId;
        // The type is the same for everyone in the people map, relations and online users
        // included, so it can't be used to tell them apart.
        target.NPCTargetType = "celebrity";
    }
    if (const auto interaction = _npcInteractionsDic.find(interactionId); interaction != _npcInteractionsDic.end()) {
        target.InteractionTargetName = interaction->second;
    }
    target.InteractionTargetIndex = index;
    CharacterService().SaveMainCharacterDataToFile();
}

} // namespace TOVRENNA_FILES::Scripts
