/*
 * Tests the player's life against the achievement goals of the content and queues a popup for each
 * goal newly met. A check first settles the announcements still unconfirmed, then runs each walked
 * list's definitions through the condition function paired with that list. For a met goal the flag
 * goes to the save store, the popup goes into the main queue, and key and popup are remembered
 * together in a run-wide list. ConfirmAnnouncements empties that list and takes out of the queue
 * the popups whose flags were not written; ConfirmBeforeShowing triggers it early when the popup
 * it is given is still in the list.
 */
#include "scripts/progression/achievements_service.h"

#include "engine/core/log.h"
#include "engine/core/run_wide.h"
#include "engine/core/text.h"
#include "engine/storage/save_store.h"
#include "scripts/business/records/business_data.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/foundation/cached_data.h"
#include "scripts/foundation/content/load_json_service.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/progression/story_deeds.h"

#include <algorithm>
#include <map>

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum AchievementType;
using std::ranges::any_of;

// Each list of the content has its own conditions. A kind that stands in another list is never earned.
using Condition = bool (*)(AchievementType, const MainCharacter&, const StoryDeeds&);

// The first three ages must match exactly, while LiveTo100s has no upper end. At 100 both
// LiveTo100 and LiveTo100s are met; at 101 only LiveTo100s is.
bool MeetsLongevity(AchievementType kind, const MainCharacter& life, const StoryDeeds&)
{
    const int age = life.Age();
    return (kind == LiveTo80 && age == 80) || (kind == LiveTo90 && age == 90) || (kind == LiveTo100 && age == 100) ||
           (kind == LiveTo100s && age >= 100);
}

bool MeetsWealth(AchievementType kind, const MainCharacter& life, const StoryDeeds&)
{
    // The thresholds are tested independently, so one check can earn several: a balance of
    // 25,000,000 meets the goals of 1, 2, 10 and 20 million together. The largest does not fit in
    // 32 bits, hence int64_t.
    static const std::map<AchievementType, int64_t> Balances{
        {BecomeMillionaire, 1'000'000},    {AnotherMillion, 2'000'000},           {MoreThan10Million, 10'000'000},
        {MoreThan20Million, 20'000'000},   {MoreThan50Million, 50'000'000},       {MoreThan100Million, 100'000'000},
        {MoreThan1Billion, 1'000'000'000}, {MoreThan1Trillion, 1'000'000'000'000}};
    const auto& finances = life.CharacterFinancesData();
    return finances && Balances.contains(kind) && finances->BankBalance() >= Balances.at(kind);
}

// The category must match to the letter. A character without an inventory owns nothing.
bool Owns(const MainCharacter& life, std::string_view category)
{
    const auto& inventory = life.CharacterInventoryData();
    return inventory &&
           any_of(inventory->InventoryItemsData(), [&](const auto& item) { return item->CategoryItem() == category; });
}

bool MeetsActions(AchievementType kind, const MainCharacter& life, const StoryDeeds& story)
{
    const auto& property = life.CharacterPropertyData();
    const auto& occupation = life.CharacterOccupationData();
    switch (kind) {
    case FirstCar: return property && !property->CarsDataList().empty();
    case BuyGunAndAmmo: return Owns(life, "Pistols") && Owns(life, "Ammunition");
    case BuyAHouse: return property && !property->HousesDataList().empty();
    // These three rest on the story deeds alone. The other cases read what the character's records
    // hold at the moment of the check, so BuyAHouse is not met while the house list is empty, even
    // if a house was owned before.
    case PlasticSurgery:
    case UseTheGym:
    case HaveADrink: return story.Has(kind);
    case TakeOutALoan:
        return life.CharacterFinancesData() && life.CharacterFinancesData()->TimesBankLoanTakeCount() >= 1;
    case CompleteDrivingTest: return life.CharacterPersonalData() && life.CharacterPersonalData()->HasDrivingLicense();
    case DropOutOfCollege: return occupation && occupation->IsDroppedOutCollege();
    case CompleteCollegeDegree: return occupation && !occupation->EducationsHistory().empty();
    default: return false;
    }
}

// Judges one business by itself: MeetsCareer asks this for each current business and is content
// with the first that passes, so the conditions below are never put together from two businesses.
bool BusinessMeets(AchievementType kind, const BusinessData& business)
{
    static const std::map<AchievementType, BusinessType> Trades{
        {StartAdultToyCompany, BusinessType::AdultToys},
        {StartBakeryCompany, BusinessType::Bakery},
        {StartCoffeeCompany, BusinessType::CoffeeShop},
        {StartFoodTruckCompany, BusinessType::FoodTruck},
        {StartGiftCompany, BusinessType::GiftShop},
        {StartHotDogCompany, BusinessType::HotDogStand},
        {StartJewelleryCompany, BusinessType::JewelryStore},
        {StartLiquorCompany, BusinessType::LiquorStore},
        {StartManufacturersCompany, BusinessType::Manufacturing},
        {StartMarijuanaCompany, BusinessType::MarijuanaDispensary},
        {StartPetSuppliesCompany, BusinessType::PetSupply},
        {StartRealtorCompany, BusinessType::RealtorAgency},
        {StartRestaurantCompany, BusinessType::Restaurant},
        {StartSemiconductorCompany, BusinessType::Semiconductor},
        {StartSoftwareCompany, BusinessType::SoftwareCompany},
        {StartSportingGoodsCompany, BusinessType::SportingGoods},
        {StartSupermarketCompany, BusinessType::Supermarket},
        {StartSurvivalItemsCompany, BusinessType::Survival},
    };
    static const std::map<AchievementType, int> FiscalYears{
        {StartSuccessfulCompany, 1}, {StartFifthSuccessfulCompany, 5}, {StartTenthSuccessfulCompany, 10}};
    // A trade goal needs only the matching category and returns before the books are looked at, so
    // a business without finances can still meet it.
    if (Trades.contains(kind))
        return business.BusinessCategory() == Trades.at(kind);

    // The success goals differ only in the years required. A business in fiscal year 5 with
    // revenue of 100, a profit above 0 and its tax paid meets those for 1 and 5 years, but not the
    // one for 10. A kind found in neither table ends here as false.
    const auto& books = business.BusinessFinances();
    return books && FiscalYears.contains(kind) && books->FiscalYear() >= FiscalYears.at(kind) &&
           books->Revenue() >= engine::Decimal(100) && books->ProfitOrLoss() > engine::Decimal(0) &&
           business.IsTaxPaid();
}

bool MeetsCareer(AchievementType kind, const MainCharacter& life, const StoryDeeds& story)
{
    const auto& occupation = life.CharacterOccupationData();
    if (!occupation)
        return false;
    switch (kind) {
    case FirstPayCheck:
        return (occupation->IsFullTimeJobActive() || occupation->IsPartTimeJobActive()) &&
               occupation->YearsActive() >= 1;
    case FireEmployee: return occupation->IsBusinessActive() && story.Has(kind);
    case StartFirstCompany: return occupation->IsBusinessActive();
    case BecomeAstronaut: return engine::Contains(occupation->OccupationTitle(), "Astronaut");
    // The remaining kinds are left to BusinessMeets, which turns down those it does not know. A
    // new goal about businesses therefore belongs in its tables, and one about the job itself
    // needs a case above.
    default:
        return occupation->IsBusinessActive() && life.MainCharacterBusinessData() &&
               any_of(life.MainCharacterBusinessData()->CurrentBusinesses(),
                      [kind](const auto& business) { return BusinessMeets(kind, *business); });
    }
}

bool MeetsCrime(AchievementType kind, const MainCharacter&, const StoryDeeds& story)
{
    // Both halves must hold: a recorded deed whose kind is not named here does not count, so a new
    // crime goal has to be added to this list as well.
    return engine::IsOneOf(kind, {RobbedSomeone, CommitMurder, HackedSomeone, Shoplift, WinIllegalFight, BankHeist,
                                  PrisonBreak, DidTimeInPrison, LifeSentence}) &&
           story.Has(kind);
}

bool IsChild(const Ref<TovrennaCharacter>& person)
{
    return engine::IsOneOf(person->RelationType(), {RelationshipType::Son, RelationshipType::Daughter});
}

// Children count whether they live or not.
bool MeetsFamily(AchievementType kind, const MainCharacter& life, const StoryDeeds&)
{
    // Counted only when a case calls it, since the walk goes through the whole relationship list;
    // goals such as GetMarried never pay for it. The thresholds nest: a mother of 25 meets both
    // the goal for 10 and the one for 25.
    const auto children = [&] { return std::ranges::count_if(life.RelationshipsList(), IsChild); };
    switch (kind) {
    case GetMarried:
        return life.CharacterLoveData() && life.CharacterLoveData()->MaritalStatus() == MaritalStatusType::Married;
    case Have10Children: return children() >= 10;
    case GiveBirthTo25Babies: return life.Gender() == GenderType::Female && children() >= 25;
    case HaveTriplets:
        // One child marked as a triplet is enough; the three are not counted.
        return any_of(life.RelationshipsList(), [](const auto& person) {
            return IsChild(person) && person->CharacterPersonalData() && person->CharacterPersonalData()->IsTriplet();
        });
    case Have100Kids: return children() >= 100;
    default: return false;
    }
}

bool MeetsVehicles(AchievementType kind, const MainCharacter& life, const StoryDeeds&)
{
    if (!life.CharacterPropertyData())
        return false;
    int64_t worth = 0;
    for (const auto& car : life.CharacterPropertyData()->CarsDataList()) {
        if ((kind == KeepACarFor300Years && car->Age() >= 300) || (kind == CrashYourCar && car->Condition() == 0))
            return true;
        // The sum matters only to PurchaseBunchOfCars and is tested after the loop, because no
        // single car decides it: four cars at 250,000 reach the 1,000,000 exactly and pass. The
        // two goals about a single car return from inside the loop instead.
        worth += car->Price();
    }
    return kind == PurchaseBunchOfCars && worth >= 1'000'000;
}

// The lists walked, in the order in which their achievements are announced, each with its own conditions; the School
// list is not walked.
std::vector<std::pair<const std::vector<JsonModel::Achievement>*, Condition>>
Walked(const JsonModel::AchievementsList& lists)
{
    // The pairs point into the lists passed in, so the caller's object must outlive the result and
    // stay unchanged during the walk. A temporary must not be passed here.
    return {{&lists.Longevity, MeetsLongevity}, {&lists.Wealth, MeetsWealth}, {&lists.Actions, MeetsActions},
            {&lists.Career, MeetsCareer},       {&lists.Crime, MeetsCrime},   {&lists.Family, MeetsFamily},
            {&lists.Vehicles, MeetsVehicles}};
}

// The content spells a kind in any case; one that names no kind is passed over, so that the caller's work goes on.
std::optional<AchievementType> KindOf(const JsonModel::Achievement& definition)
{
    // Only std::invalid_argument is turned into an empty result; any other exception still reaches
    // the caller.
    try {
        return TovrennaUtilities::ParseEnum<AchievementType>(definition.achievementType);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

// Announcements whose flags the writer's thread has yet to be seen writing.
struct Unconfirmed {
    // Ties the key of a flag to the popup queued for it, so that a failed write can be traced back
    // to the one popup that has to leave the queue.
    struct Announcement {
        std::string key;
        Ref<BasePopup> popup;
    };
    std::vector<Announcement> announcements;
};

Ref<MainPopup> AnnouncementOf(std::string title, std::string description, std::string iconPath)
{
    const auto popup = MainPopup::Create({.theme = "Achievement Unlocked",
                                          .title = std::move(title),
                                          .text = std::move(description),
                                          .icon = std::move(iconPath)},
                                         {{.label = "Ok", .stats = {5, 0, 0, 0, 0}}});
    popup->SetPriorityLevelType(PopupPriorityLevelType::Low);
    return popup;
}

} // namespace

AchievementsService::AchievementsService() : _achievements{} {}

// Fills the shared cache once; further calls return at once while it holds the goals. The
// reference matters, as the assignment below must reach the cache itself and not a local copy.
void AchievementsService::LoadGoals()
{
    auto& cached = CachedData().ACHIEVEMENTS_DATA;
    if (cached)
        return;
    cached = LoadJsonService().LoadJSON_Achievements();
    engine::Log("000 Loaded achievements from JSON");
}

void AchievementsService::CheckIfCompletedAnyAchievements()
{
    ConfirmAnnouncements();
    if (CachedData().ACHIEVEMENTS_DATA)
        engine::Log("000 Loaded achievements from CachedData.ACHIEVEMENTS_DATA");
    else
        LoadGoals();
    // The walk below uses pointers into this member, so it must be filled before Walked is called.
    _achievements = *CachedData().ACHIEVEMENTS_DATA;

    const auto life = CharacterService::GET_MainCharacterData();
    StoryDeeds& story = engine::RunWide<StoryDeeds>();
    // The story is brought up to date with this life before the walk, because several conditions
    // ask nothing but story.Has.
    story.CatchUp(*life);

    // The flag is written on the save store's writer thread, where every file of the game is written, since a tap
    // that earns several would otherwise wait on the disk for each; so the popup takes its place in the queue at
    // once, and stands only once the flag is seen written, which keeps the rule that nothing is announced whose flag
    // is not saved.
    auto& unconfirmed = engine::RunWide<Unconfirmed>().announcements;
    for (const auto& [list, isMet] : Walked(_achievements))
        for (const JsonModel::Achievement& definition : *list) {
            const auto kind = KindOf(definition);
            // The order counts: the kind must be known before it is dereferenced, and the save
            // store is asked last, only for goals that are met.
            if (!kind || !isMet(*kind, *life, story) || IsAchieved(definition))
                continue;
            // The achievement's name is the key of its flag, the same key that IsAchieved looks
            // up, so renaming one in the content makes it a new goal for a player who already has
            // it. When the store does not take the write, no popup is queued and the next check
            // tries again.
            if (!engine::SaveStore::SaveLater(definition.achievement,
                                              std::string(SharedConstants::SavedKeyString::Achieved)))
                continue;
            EnqueuePopupDataAndShow_AchievementCompleted(definition.achievement, definition.description,
                                                         IconOf(definition));
            // The popup is read back from the end of the queue, so this relies on the call above
            // having placed it there; nothing else may be queued between the two.
            unconfirmed.push_back({definition.achievement, QueuesDispatcher::GetMainPopupQueue().back()});
        }
}

// One whose flag could not be written is not announced; its condition is tested again at the next check, which
// announces it once the flag is written.
void AchievementsService::ConfirmAnnouncements()
{
    auto& unconfirmed = engine::RunWide<Unconfirmed>().announcements;
    if (unconfirmed.empty())
        return;
    auto& queue = QueuesDispatcher::GetMainPopupQueue();
    // The shared list is emptied as the loop begins, so each announcement is judged once. With
    // three waiting and only the second unwritten, the second leaves the queue and the others keep
    // their order.
    for (auto& [key, popup] : std::exchange(unconfirmed, {})) {
        if (engine::SaveStore::IsWritten(key))
            continue;
        std::erase_if(queue, [&popup](const Ref<BasePopup>& waiting) { return waiting == popup; });
    }
}

void AchievementsService::ConfirmBeforeShowing(const Ref<BasePopup>& next)
{
    const auto& unconfirmed = engine::RunWide<Unconfirmed>().announcements;
    // A popup that is not in the list costs only this search. When one is found, all the waiting
    // announcements are settled, not just this one, and the popup passed in may itself be gone
    // from the queue afterwards, so the caller must look at the queue again before showing
    // anything.
    if (std::ranges::any_of(unconfirmed, [&next](const auto& announcement) { return announcement.popup == next; }))
        ConfirmAnnouncements();
}

void AchievementsService::EnqueuePopupDataAndShow_AchievementCompleted(std::string title, std::string description,
                                                                       std::string iconPath)
{
    QueuesDispatcher::EnqueueMainPopupQueue(
        AnnouncementOf(std::move(title), std::move(description), std::move(iconPath)));
}

// The presence of the key alone decides; the value stored under it is not read.
bool AchievementsService::IsAchieved(const JsonModel::Achievement& definition)
{
    return engine::SaveStore::Exists(definition.achievement);
}

std::string AchievementsService::IconOf(const JsonModel::Achievement& definition)
{
    return "Icons/Achievements/" + definition.icons;
}

} // namespace TOVRENNA_FILES::Scripts
