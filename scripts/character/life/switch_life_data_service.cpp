#include "scripts/character/life/switch_life_data_service.h"

#include "engine/core/run_wide.h"
#include "engine/core/text.h"
#include "engine/storage/record_graph.h"
#include "scripts/business/records/business_data.h"
#include "scripts/character/age_rules.h"
#include "scripts/character/avatar/character_aging_logic.h"
#include "scripts/character/avatar/character_generator_tovrenna.h"
#include "scripts/character/avatar/character_visual_manager.h"
#include "scripts/character/avatar/looks.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/life/life_event_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/inventory_data.h"
#include "scripts/character/services/character_love_data_service.h"
#include "scripts/character/services/character_precondition_service.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/property/asset_steps.h"
#include "scripts/relationships/kin.h"
#include "scripts/relationships/relationship_service.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Person = Ref<TovrennaCharacter>;
using Preconditions = CharacterPreconditionService;
using Section = RelationshipSectionType;
using enum PreconditionRequiredType;
using enum RelationshipType;

std::string Amount(int64_t amount)
{
    return FinancesDataService().GetLocalisedFormatFor(amount);
}

// Everything but the country, which belongs to the life.
void TakeParts(TovrennaCharacter& to, const TovrennaCharacter& from)
{
    to.SetCharacterParentsData(from.CharacterParentsData());
    to.SetCharacterPersonalData(from.CharacterPersonalData());
    to.SetCharacterVisualAvatarData(from.CharacterVisualAvatarData());
    to.SetCharacterStatsData(from.CharacterStatsData());
    to.SetCharacterFinancesData(from.CharacterFinancesData());
    to.SetCharacterRelationshipsData(from.CharacterRelationshipsData());
    to.SetCharacterOccupationData(from.CharacterOccupationData());
    to.SetCharacterLoveData(from.CharacterLoveData());
    to.SetCharacterInventoryData(from.CharacterInventoryData());
    to.SetCharacterPropertyData(from.CharacterPropertyData());
    to.SetCharacterSkillsData(from.CharacterSkillsData());
    to.SetCharacterMedicalData(from.CharacterMedicalData());
    to.SetCharacterActionsDoneData(from.CharacterActionsDoneData());
    to.SetCharacterExtendedFamilyData(from.CharacterExtendedFamilyData());
    to.SetCharacterFearsAndWantsData(from.CharacterFearsAndWantsData());
    to.SetCharacterPetData(from.CharacterPetData());
    to.SetCharacterLocationData(from.CharacterLocationData());
    to.SetBusinessEmployeeData(from.BusinessEmployeeData());
    if (to.CharacterCrimeData() && from.CharacterCrimeData())
        to.SetCharacterCrimeData(from.CharacterCrimeData());
    if (to.CharacterFightData() && from.CharacterFightData())
        to.SetCharacterFightData(from.CharacterFightData());
}

// Whoever in the life knew someone by the old record knows them by the new one. Records are compared by identity, so
// a person is one record: where the heir's relative record would stay beside the life's own and share its parts, the
// references are moved to the one record instead, and a partner, a parent or a list finds the heir as the player.
void Repoint(MainCharacter& life, const Person& from, const Person& to)
{
    for (engine::Record* record : engine::RecordsReachedFrom(life))
        engine::ForEachReference(*record, [&](engine::AnyRef& reference) {
            if (reference == from)
                reference = to;
        });
}

// Moves one kind of asset with its upkeep, and returns the titles, or "none". The story line put the titles together
// with nothing between them and left an empty kind as a bare label ("Cars: ."); commas and "none" put that
// slip of the shown text right.
// A slip of the shown text put right: the titles of one kind are told apart by commas, where they ran together, and a
// kind the old character did not own is told as "none", where its label ran into the next one.
template <class Asset>
std::string HandDown(const Person& parent, const Person& heir, std::vector<Asset>& (PropertyData::*holdings)() const)
{
    std::vector<std::string> titles;
    for (const Asset& asset : std::exchange((AssetSteps::HoldingsOf(parent).*holdings)(), {})) {
        (AssetSteps::HoldingsOf(heir).*holdings)().push_back(asset);
        heir->CharacterFinancesData()->IncreaseMonthlyOutflow(asset->MaintenanceCost());
        parent->CharacterFinancesData()->DecreaseMonthlyOutflow(asset->MaintenanceCost());
        titles.push_back(asset->Title());
    }
    return titles.empty() ? "none" : engine::Join(titles, ", ");
}

// A debt is handed down like anything else.
std::string HandDownMoney(CharacterFinances& parent, CharacterFinances& heir)
{
    const int64_t balance = parent.BankBalance();
    heir.IncreaseBankBalance(balance);
    heir.IncreaseAssetsWorth(parent.AssetsWorth());
    parent.SetBankBalance(0);
    parent.SetAssetsWorth(0);
    return Amount(balance);
}

void LeaveBusiness(const Person& owner)
{
    owner->CharacterOccupationData()->SetIsBusinessActive(false);
    Preconditions().RemovePreconditionOfCharacter(owner, Cond_haveBusiness, false);
}

std::string SellFor(const Person& heir, const BusinessData& business)
{
    const BusinessFinancesData& books = *business.BusinessFinances();
    // The price is told rounded to the whole unit and paid with its cents dropped.
    const engine::Decimal price = books.Revenue() * SharedRandom().Next(1, 10) + books.BankAccountBusiness();
    heir->CharacterFinancesData()->IncreaseBankBalance(price.ToInt64());
    LeaveBusiness(heir);
    return fmt::format(
        "was sold and added to your personal bank account. (+{}) \nReason: underage to actively manage a business.",
        Amount(price.ToNearestInt64()));
}

std::string Describe(const BusinessData& business)
{
    const ProductInfo& product = *business.ProductData();
    const BusinessFinancesData& books = *business.BusinessFinances();
    return fmt::format(
        "\nProduct Name: {}, Type: {}, Level: {} \nClients: {} \nRevenue: {} \nBusiness Bank Account: {} \nEmployees Count: {}",
        product.ProductName(), product.ProductType(), product.ProductLevel(),
        engine::FormatGrouped(business.CustomersTotalNumber()), Amount(books.Revenue().ToNearestInt64()),
        Amount(books.BankAccountBusiness()), business.HiredEmployees().size());
}

// An adult takes the businesses over; for a minor they are sold.
std::string HandDownBusinesses(MainCharacter& life, const Person& parent, const Person& heir)
{
    const auto businesses = life.MainCharacterBusinessData();
    if (!businesses)
        return "";
    std::string report;
    for (const auto& business : businesses->CurrentBusinesses()) {
        if (!business->IsBusinessActive())
            continue;
        report += fmt::format("\nCompany Name: {} 100% Shares Ownership ", business->CompanyName());
        if (AgeRules::IsAdult(heir)) {
            report += Describe(*business);
            OccupationDataService().MakeCharacterOccupation_BusinessOwner(heir, businesses, business);
        } else {
            report += SellFor(heir, *business);
            life.SetMainCharacterBusinessData(nullptr);
        }
        LeaveBusiness(parent);
        OccupationDataService().MakeCharacterOccupation_Jobless(parent, false);
    }
    return report;
}

// Returns the opening of the heir's story.
std::string HandDownEstate(MainCharacter& life, const Person& parent, const Person& heir)
{
    const std::string cars = HandDown(parent, heir, &PropertyData::CarsDataList);
    const std::string houses = HandDown(parent, heir, &PropertyData::HousesDataList);
    const std::string boats = HandDown(parent, heir, &PropertyData::BoatsDataList);
    const std::string aircraft = HandDown(parent, heir, &PropertyData::AircraftsDataList);
    const std::string money = HandDownMoney(*parent->CharacterFinancesData(), *heir->CharacterFinancesData());
    const std::string businesses = HandDownBusinesses(life, parent, heir);
    return fmt::format("I have switched my life to my child {}. \nInheritance passed down: \nMoney: {} \nCars: {}. "
                       // "Aircraft" has no plural s: a slip of the shown text put right.
                       "\nProperties: {}. \nBoats: {}. \nAircraft: {}. \nBusiness:{}",
                       heir->FirstName(), money, cars, houses, boats, aircraft,
                       // No business is told as "none", as no car is.
                       businesses.empty() ? " none" : "\n" + businesses);
}

bool IsChildOf(const Person& child, const Person& parent)
{
    const CharacterParentsData& parents = *child->CharacterParentsData();
    const auto isThatParent = [&](const Person& recorded) {
        return recorded && recorded->IdentityString() == parent->IdentityString();
    };
    return isThatParent(parents.FatherCharacter()) || isThatParent(parents.MotherCharacter());
}

struct Tie {
    RelationshipType kind;
    Section section = Section::Relatives;
};

// What one of the old character's people is to the heir, a generation further down.
std::optional<Tie> TieToHeir(const Person& person, const Person& heir)
{
    const RelationshipType kind = person->RelationType();
    switch (kind) {
    case Brother:
    case Stepbrother:
    case HalfBrother:
    case BrotherInLaw: return Tie{Uncle};
    case Sister:
    case Stepsister:
    case HalfSister:
    case SisterInLaw: return Tie{Aunt};
    case Father:
    case Stepfather: return Tie{Grandfather};
    case Mother:
    case Stepmother: return Tie{Grandmother};
    case Grandfather: return Tie{GreatGrandfather};
    case Grandmother: return Tie{GreatGrandmother};
    case Uncle: return Tie{GreatUncle};
    case Aunt: return Tie{GreatAunt};
    default: break;
    }
    if (engine::IsOneOf(kind, {Grandson, Granddaughter}) && IsChildOf(person, heir))
        return Tie{kind == Grandson ? Son : Daughter, Section::Children};
    return std::nullopt;
}

// The old character's other children are the heir's brothers and sisters, when the heir was a child of theirs too.
std::optional<Tie> SiblingTieToHeir(RelationshipType kindBefore, const Person& heir)
{
    Relations relations;
    if (relations.IsCharacter_MyChild(kindBefore) && relations.IsCharacter_MyChild(heir->RelationType()))
        return Tie{engine::IsOneOf(kindBefore, {Son, SonInLaw, Stepson}) ? Brother : Sister, Section::Siblings};
    return std::nullopt;
}

void Introduce(const Person& person, const Person& heir, Tie tie)
{
    Kin::Relate(person, tie.kind, tie.section);
    heir->CharacterRelationshipsData()->AddToRelationshipsList(person);
}

void BecomeParent(const Person& person, const Person& heir, RelationshipType kind)
{
    Introduce(person, heir, {kind, Section::Parents});
    if (kind == Mother)
        heir->CharacterParentsData()->SetMotherCharacter(person);
    else
        heir->CharacterParentsData()->SetFatherCharacter(person);
}

void HandDownFamily(const Person& parent, const Person& heir)
{
    // A mend of an obvious fault: whatever the two were to each other, they are now parent and child and nothing else,
    // where a partner taken up as heir stayed the partner of the one who became their parent.
    if (parent->CharacterLoveData()->PartnerCharacter() == heir)
        parent->CharacterLoveData()->SetPartnerCharacter(nullptr);
    if (heir->CharacterLoveData()->PartnerCharacter() == parent)
        CharacterLoveDataService().MakeCharacter_BreakUp(heir, parent, false);

    const CharacterParentsData& recorded = *heir->CharacterParentsData();
    const Person otherParent = parent->IsMale() ? recorded.MotherCharacter() : recorded.FatherCharacter();
    // A mend of an obvious fault: the heir and the heir's own partner stay out of the walk. An heir who
    // was the old character's brother or sister would otherwise be made their own uncle or aunt and listed among their
    // own people, and a son's wife or a daughter's husband would be made the heir's sister or brother.
    const CharacterList family = engine::Where(parent->RelationshipsList(), [&](const Person& person) {
        return person != heir && person != heir->CharacterLoveData()->PartnerCharacter();
    });
    // The relatives a generation up first, then the brothers and sisters, by what each was before.
    std::vector<RelationshipType> kindsBefore;
    for (const Person& person : family)
        kindsBefore.push_back(person->RelationType());
    for (const Person& person : family)
        if (const auto tie = TieToHeir(person, heir); tie && !person->CharacterPersonalData()->IsHiddenCharacter())
            Introduce(person, heir, *tie);
    for (size_t at = 0; at < family.size(); ++at)
        if (const auto tie = SiblingTieToHeir(kindsBefore[at], heir);
            tie && !family[at]->CharacterPersonalData()->IsHiddenCharacter())
            Introduce(family[at], heir, *tie);

    BecomeParent(parent, heir, parent->IsMale() ? Father : Mother);
    for (const Person& person : family)
        if (otherParent && person->IdentityString() == otherParent->IdentityString())
            BecomeParent(person, heir, parent->IsMale() ? Mother : Father);
    parent->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(
        heir->CharacterRelationshipsData()->RelationshipWithMainCharacterStat());

    for (const Person& person : heir->RelationshipsList())
        if (!person->IsAlive())
            person->CharacterRelationshipsData()->SetRelationshipSectionType(Section::LateRelationships);
}

// The heir's life takes the old life's place in the list of lives, so the list neither loses it nor shows it twice.
void ListInPlaceOf(CharacterService& characterService, const Person& parent, const Ref<MainCharacter>& life)
{
    const auto lives = characterService.FetchUsers();
    std::erase_if(lives->MainCharacters(), [&](const auto& listed) {
        return listed->IdentityString() == parent->IdentityString() ||
               listed->IdentityString() == life->IdentityString();
    });
    lives->AddToMainCharacters(life);
    characterService.SaveAllMainCharactersInProgress(lives);
}

void Append(CharacterList& list, const CharacterList& more)
{
    list.insert(list.end(), more.begin(), more.end());
}

void MeetClass(CurrentOccupationData& school)
{
    RelationshipService relationships;
    Append(school.FacultyOrManagementCharacters(), relationships.CreateCharactersByType(Teacher, 3, 5));
    Append(school.ClassmateOrCoworkerCharacters(), relationships.CreateCharactersByType(Classmate, 7, 10));
    CharacterVisualManager::Instance().GenerateOccupationCharactersVisualsAvatars(OccupationType::Education, true, "");
}

void MeetColleagues(const Person& player)
{
    Preconditions preconditions;
    RelationshipService relationships;
    CurrentOccupationData& job = *player->CharacterOccupationData();
    job.SetOccupationType(OccupationType::FullTimeJob);
    preconditions.AddPreconditionOfCharacter(player, Cond_haveJob, false);
    preconditions.RemovePreconditionOfCharacter(player, Cond_notHaveJob, false);
    job.SetClassmateOrCoworkerCharacters(
        relationships.CreateCharactersByTypeCoworkers(5, 10, job.OccupationTitle(), job.OccupationPlaceName()));
    job.SetFacultyOrManagementCharacters(relationships.CreateCharactersByType(Manager, 1, 5));
    job.AddToFacultyOrManagementCharacters(relationships.CreateBossAtWork());
    CharacterVisualManager::Instance().GenerateOccupationCharactersVisualsAvatars(OccupationType::FullTimeJob, true,
                                                                                  "");
}

} // namespace

Handle<SwitchLifeDataService> SwitchLifeDataService::Instance()
{
    return engine::RunWide<Handle<SwitchLifeDataService>>();
}

// The service made last wins.
void SwitchLifeDataService::Awake()
{
    engine::RunWide<Handle<SwitchLifeDataService>>() = this;
}

void SwitchLifeDataService::SwitchLifeDataOfCharacterToMainCharacterData(Person characterDataToTransfer, bool isSaved)
{
    StartRoutine(SwitchLifeDataOfCharacterToMainCharacterDataEnumerator(std::move(characterDataToTransfer), isSaved));
}

// The life keeps its record, and with it all that only a player has. The old character moves out into a record of
// their own, with the family's country, and the heir moves in. A mend of an obvious fault: it all happens in one go,
// with none of the waits of 0.2 s, 0.2 s and 0.5 s between its steps, so the routine has run to its end when it is
// started. A game closed, or a life saved, between the steps kept a lives list without the old life beside a record
// that still held them, with the inheritance already on the heir: the life, or what it owned, was lost. The life is
// listed again at once rather than when the lives screen next opens.
Routine SwitchLifeDataService::SwitchLifeDataOfCharacterToMainCharacterDataEnumerator(Person characterDataToTransfer,
                                                                                      bool)
{
    const Person& heir = characterDataToTransfer;
    const auto life = CharacterService::GET_MainCharacterData();
    CharacterService characterService;
    const auto parent = New<TovrennaCharacter>();
    TakeParts(*parent, *life);
    // The old character stays where the life lives and keeps their own race; a fresh country record would give them
    // neither.
    parent->SetCharacterCountryData(NationalityDataService().GetCountryData(life->CharacterCountryData()->CountryCode(),
                                                                            life->CharacterCountryData()->City()));
    parent->CharacterCountryData()->SetRace(life->CharacterCountryData()->Race());
    Repoint(*life, life, parent);

    const std::string story = HandDownEstate(*life, parent, heir);
    HandDownFamily(parent, heir);
    TakeParts(*life, *heir);
    Repoint(*life, heir, life);
    // A mend of an obvious fault: a player owns the clothes they wear from the day they are first dressed, and the
    // wardrobe lists only what is owned. An heir taken up already dressed owned none of what they stood in, so the
    // wardrobe showed none of it and a change of clothes lost it for good. The heir now owns each piece worn, once.
    CharacterVisualManager::OwnWhatIsWorn(life);

    Globals().IS_SWITCHING_LIFE = true;
    life->IncrementGenerations();
    life->ClearCharacterStorylineLogsData();
    QueuesDispatcher::ClearMainPopupQueue();
    characterService.SET_MainCharacterData(life);
    characterService.SaveMainCharacterDataToFile();
    MainStoryDataService().AddTextToStoryWhenSwitchLife(life->Age(), story, "Switch Life", true);
    ListInPlaceOf(characterService, parent, life);

    if (parent->IsAlive()) {
        QueuesDispatcher::EnqueueCharactersVisualQueue(parent);
        CharacterVisualManager::Instance().ExecuteCharacterVisualGenerator();
    }
    co_return;
}

void SwitchLifeDataService::SwitchLifeDataAndGenerateRequiredData()
{
    Globals().IS_SWITCHING_LIFE = false;
    const auto player = CharacterService::GET_MainCharacterData();
    if (player->CharacterOccupationData()->IsEducationActive())
        MeetClass(*player->CharacterOccupationData());
    else if (player->CharacterOccupationData()->IsFullTimeJobActive())
        MeetColleagues(player);

    if (const Person partner = player->CharacterLoveData()->PartnerCharacter())
        std::erase_if(player->RelationshipsList(), [&](const Person& person) {
            return Relations().IsCharacter_MyPartner(person->RelationType()) &&
                   person->IdentityString() != partner->IdentityString();
        });
}

} // namespace TOVRENNA_FILES::Scripts
