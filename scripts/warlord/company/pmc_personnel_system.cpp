/*
 * Creates the people of one company and carries them through pay, morale, loyalty, care,
 * retirement and death. The yearly checks share a pattern: take the list of the living, gather
 * those affected, remove them, queue a popup, void the leases they were deployed on, and save.
 * Group care comes in pairs, a summary that prices the treatment and a method that gives it;
 * healing and morale use one cost function for both halves. Losses lower the company's strength by
 * the value of the member's role, so that role must be read before it is changed.
 */
#include "scripts/warlord/company/pmc_personnel_system.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "scripts/character/avatar/character_visual_manager.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/relationships/death/death_service.h"
#include "scripts/relationships/relationship_service.h"
#include "scripts/warlord/company/warlord_yearly_popups_data_service.h"
#include "scripts/warlord/content/warlord_content_data.h"
#include "scripts/warlord/contracts/pmc_mission_or_contract_system.h"
#include "scripts/warlord/records/private_military_company.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace TOVRENNA_FILES::Scripts {
namespace {

// The figures a new member's skill and yearly salary are drawn from: the salary is skill times
// salaryPerSkill, held between floor and cap.
struct RoleStats {
    int baseSkill;
    int salaryPerSkill;
    int64_t floor;
    int64_t cap;
};

// In the order of the roles; the last row is for any other value.
constexpr RoleStats StatsByRole[] = {{60, 1000, 40000, 80000},  {60, 1600, 60000, 120000}, {60, 1300, 50000, 100000},
                                     {60, 1800, 70000, 140000}, {60, 1100, 45000, 90000},  {60, 2000, 80000, 160000},
                                     {60, 2200, 85000, 170000}, {60, 1750, 70000, 140000}, {60, 2500, 100000, 200000},
                                     {30, 1000, 40000, 80000}};

// A role past the table lands on the last row, and so does a negative value, which the cast to
// size_t makes huge. A role added to the enum needs its own row before that last one, or it takes
// the fallback figures.
const RoleStats& StatsOf(PersonnelType role)
{
    const auto row = static_cast<size_t>(role);
    return StatsByRole[std::min(row, std::size(StatsByRole) - 1)];
}

constexpr const char* AngryIcon = "Icons/QuestionIcons/082-angry";

std::string RoleWords(PersonnelType role)
{
    return TovrennaUtilities::SplitCamelCase(engine::NameOf(role));
}

// Needs a member whose character has been set; nothing here tests for a missing one.
const CharacterPersonalData& PersonOf(const Ref<PMCPersonnel>& member)
{
    return *member->Character()->CharacterPersonalData();
}

double HealthOf(const Ref<PMCPersonnel>& member)
{
    return member->Character()->CharacterStatsData()->Health();
}

} // namespace

// The draws come in the order skill, morale, story. A role without stories takes no third draw and
// gets an empty background, so whether a role has stories shifts every later draw from the shared
// randomizer.
PersonnelStats PMCPersonnelSystem::GeneratePersonnelStats(PersonnelType role) const
{
    const RoleStats& row = StatsOf(role);
    // Next leaves its upper bound out, so the offset runs from -10 to 10. A base of 60 gives a
    // skill of 50 to 70; the fallback base of 30 could fall to 20 and is held at 30.
    const int skillOffset = SharedRandom().Next(-10, 11);
    const int moraleOffset = SharedRandom().Next(-10, 11);
    std::string story;
    if (const auto* stories = WarlordContentData::PersonnelBackgroundStories.Find(role); stories && !stories->empty())
        story = stories->at(SharedRandom().Next(0, static_cast<int>(stories->size())));
    const int skill = std::clamp(row.baseSkill + skillOffset, 30, 100);
    const float product = static_cast<float>(row.salaryPerSkill) * static_cast<float>(skill);
    // In the first row a skill of 55 gives 55 * 1000 = 55000, which lies between its bounds. In
    // the last row a skill of 35 gives 35000 and is raised to the floor of 40000. Products of this
    // size are whole numbers that a float holds exactly, so the cast loses nothing.
    const int64_t salary = std::clamp(static_cast<int64_t>(product), row.floor, row.cap);
    const int morale = std::clamp(skill + moraleOffset, 90, 100);
    return {.Skill = skill, .Morale = morale, .Salary = salary, .Background = std::move(story)};
}

std::vector<Ref<PMCPersonnel>> PMCPersonnelSystem::GenerateRandomPersonnelCharacters(int count, bool needsAvatars) const
{
    // Dead is a value of the role enum but marks a state, so it is kept out of the roles that a
    // new member can draw.
    std::vector<PersonnelType> roles;
    for (const PersonnelType role : engine::EnumValues<PersonnelType>())
        if (role != PersonnelType::Dead) {
            roles.push_back(role);
            engine::Log(fmt::format("Generating random personnel character type: {}", engine::NameOf(role)));
        }
    std::vector<Ref<PMCPersonnel>> members;
    for (int index = 0; index < count; ++index) {
        const PersonnelType role = roles.at(SharedRandom().Next(0, static_cast<int>(roles.size())));
        auto member = New<PMCPersonnel>(role, WayJoinedType::Hired);
        // Each member's draws here come in the order role, gender, age. The age is 20 to 39, since
        // the upper bound is left out.
        const GenderType gender = SharedRandom().Next(0, 2) == 1 ? GenderType::Male : GenderType::Female;
        const int age = SharedRandom().Next(20, 40);
        const auto person = RelationshipService().CreatePersonnel(gender, age);
        // The title is the enum's own name, without the spaces that RoleWords puts in for the
        // popups.
        person->CharacterOccupationData()->SetOccupationTitle(std::string(engine::NameOf(role)));
        member->SetCharacter(person);
        members.push_back(member);
    }
    // All the characters are queued before the generator is started, once for the whole group. An
    // empty group starts nothing.
    if (needsAvatars && !members.empty()) {
        for (const auto& member : members)
            QueuesDispatcher::EnqueueCharactersVisualQueue(member->Character());
        CharacterVisualManager::Instance().ExecuteCharacterVisualGenerator();
    }
    return members;
}

std::string PMCPersonnelSystem::GetRankByLevel(int level) const
{
    // The bounds belong to the higher rank: level 4 is a Private, 5 to 9 a Sergeant, 10 and above
    // a Captain.
    return level < 5 ? "Private" : level < 10 ? "Sergeant" : "Captain";
}

std::string PMCPersonnelSystem::NamesList(const std::vector<Ref<PMCPersonnel>>& members) const
{
    // Gives "First Last (Role), First Last (Role)", or an empty string for an empty list. The role
    // is the one held at the time of the call, so a member already marked Dead would be listed as
    // that.
    std::string names;
    for (const auto& member : members) {
        if (!names.empty())
            names += ", ";
        const auto& person = PersonOf(member);
        names += person.FirstName() + " " + person.LastName() + " (" + RoleWords(member->RoleType()) + ")";
    }
    return names;
}

void PMCPersonnelSystem::IncreaseMoraleForPersonnelAfterEvent(int amount) const
{
    // Works on the living only, and leaves any saving to the caller, as
    // DecreaseMoraleForPersonnelAfterEvent does.
    for (const auto& member : company->AlivePersonnel())
        member->IncreaseMorale(amount);
}

void PMCPersonnelSystem::DecreaseMoraleForPersonnelAfterEvent(int amount) const
{
    for (const auto& member : company->AlivePersonnel())
        member->DecreaseMorale(amount);
}

bool PMCPersonnelSystem::CheckIfAssignedPersonnelHasLowMoraleAndRejectsOrders(
    const std::vector<Ref<PMCPersonnel>>& members) const
{
    std::vector<Ref<PMCPersonnel>> refusing;
    for (const auto& member : members) {
        engine::Log(fmt::format("pmcPersonnel.Morale: {}", member->Morale()));
        // A morale of 81 or more never refuses, and no chance is drawn for it. From 80 down, the
        // member's own morale is handed to the draw.
        if (member->Morale() > 80)
            continue;
        if (ProbabilityAndRandomizerService().GetRandomChanceBoolOutOf100TargetLow(member->Morale())) {
            engine::Log("Adding to low morale");
            refusing.push_back(member);
        }
    }
    // One refusal is enough for the answer to be true, yet the loop above goes through everyone
    // first, so that the popup can name all who refused.
    if (refusing.empty())
        return false;
    const std::string title = DrawWarlordText(WarlordContentData::PersonnelDeclinesToFollowOrdersTitles);
    const std::string text = DrawWarlordText(WarlordContentData::PersonnelDeclinesToFollowOrdersTexts);
    SupportPopup().LoadAndShowSupportPopupInfo(
        title, "Assigned personnel declined to follow your orders with a message: \n\n" + text, AngryIcon,
        {{"Reason:", "Low Morale"}, {"Personnel Declined:", NamesList(refusing)}});
    return true;
}

void PMCPersonnelSystem::ProcessPaymentOfSalariesForPersonnel() const
{
    // The unpaid are removed from the company's own list further down, while this loop walks a
    // separate local list, so the removal cannot upset it.
    const auto alive = company->AlivePersonnel();
    if (alive.empty())
        return;
    auto& books = *company->Finances();
    std::vector<Ref<PMCPersonnel>> unpaid;
    for (const auto& member : alive) {
        // Asks only whether anything is left, not whether it covers the salary: with 1000 in the
        // account, a member due 40000 is still marked as paid. Once the account is at zero or
        // below, the members later in the list are the ones who go without.
        if (books.BankAccountBusiness() <= 0) {
            member->SetHasSalaryBeenPaidThisYear(false);
            unpaid.push_back(member);
            continue;
        }
        books.DecreaseBankAccountBusiness(member->Salary());
        member->SetHasSalaryBeenPaidThisYear(true);
    }
    // When everyone was paid, the method ends here without asking for a save.
    if (unpaid.empty())
        return;
    // The removals do not save one by one; the save at the end covers them together. The local
    // list still holds the members, so their names and leases can be looked up after they have
    // left the company.
    for (const auto& member : unpaid)
        RemovePersonnelCharacter(member, false);
    const std::string title = DrawWarlordText(WarlordContentData::PersonnelResignedForNoSalaryPaymentTitles);
    const std::string text = DrawWarlordText(WarlordContentData::PersonnelResignedForNoSalaryPaymentTexts);
    SupportPopup().LoadEnqueueSupportPopupDefaultWthDetailsAndProgressBars(
        {.title = title,
         .text = "Your PMC personnel that was not paid salary for the year, has resigned with a message: \n\n" + text,
         .icon = AngryIcon},
        {{"Reason:", "No Salary Payment"}, {"Personnel Resigned:", NamesList(unpaid)}});
    VoidLeaseContractsOf(unpaid, VoidReason::Unpaid);
    CharacterService().SaveMainCharacterDataToFile();
}

void PMCPersonnelSystem::CheckIfPersonnelNotLoyalAndGonnaLeave() const
{
    const auto alive = company->AlivePersonnel();
    // Half of the calls end here by the toss of a coin, before any member's loyalty is looked at.
    if (alive.empty() || SharedRandom().Next(0, 2) == 1)
        return;
    std::vector<Ref<PMCPersonnel>> leaving;
    // A member must fail twice to leave: first the draw on loyalty, then a coin. The coin is
    // tossed only after the first draw comes out true, so the number of draws varies with the
    // members.
    for (const auto& member : alive)
        if (ProbabilityAndRandomizerService().GetRandomChanceBoolOutOf100TargetLow(
                member->Character()->CharacterStatsData()->Loyalty()) &&
            SharedRandom().Next(0, 2) == 1)
            leaving.push_back(member);
    // The rival they would join is drawn whether or not anyone leaves, so the year's later draws do not depend on it.
    const auto& rivals = company->RivalCompanies();
    Ref<PMCRivalCompany> rival;
    // Without an active rival the loop would never end, so the list is searched for one first.
    // Inactive rivals that are drawn are simply drawn past.
    if (std::ranges::any_of(rivals, [](const auto& one) { return one->Status() == RivalStatus::Active; }))
        while (!rival || rival->Status() != RivalStatus::Active)
            rival = rivals.at(SharedRandom().Next(0, static_cast<int>(rivals.size())));
    // With no active rival there is nowhere to go, and those gathered stay in the company.
    if (leaving.empty() || !rival)
        return;
    // The same record moves from the company to the rival, so skill, morale and character go along
    // with it.
    for (const auto& member : leaving) {
        RemovePersonnelCharacter(member, true);
        rival->Personnel().push_back(member);
    }
    const std::string title = DrawWarlordText(WarlordContentData::PersonnelQuitBecauseNotLoyalTitles);
    const std::string text = DrawWarlordText(WarlordContentData::PersonnelQuitBecauseNotLoyalTexts);
    SupportPopup().LoadEnqueueSupportPopupDefaultWthDetailsAndProgressBars(
        {.title = title,
         .text = "Your PMC personnel that were not loyal enough, have joined your Rival PMC " + rival->Name() +
                 " with a message: \n\n" + text,
         .icon = AngryIcon},
        {{"Reason:", "Not Loyal"}, {"Personnel Quit:", NamesList(leaving)}});
    VoidLeaseContractsOf(leaving, VoidReason::Disloyal);
    CharacterService().SaveMainCharacterDataToFile();
}

void PMCPersonnelSystem::CheckIfNeedToRetire(const Ref<PMCPersonnel>& member) const
{
    // Tests for exactly 65, not for 65 and above, so a member is announced only if this is called
    // while they are that age. The call queues the popup and leaves the member in the company's
    // list.
    if (PersonOf(member).Age() != 65)
        return;
    engine::Log("Retired character: " + PersonOf(member).FirstName());
    WarlordYearlyPopupsDataService().EnqueuePopupData_PersonnelRetire(member);
}

void PMCPersonnelSystem::KillPersonnelCharacter(const std::string& identity, const std::string& reason) const
{
    // The text may be just a part of the identity string, and the first member in list order that
    // contains it is taken. The search covers the whole list, which also keeps those already dead.
    const auto member = engine::FindFirst(company->Personnel(), [&](const auto& candidate) {
        return PersonOf(candidate).IdentityString().find(identity) != std::string::npos;
    });
    if (!member)
        return;
    member->Character()->CharacterStatsData()->SetHealth(0);
    DeathService().MakeCharacterDead(member->Character(), reason, false);
    member->SetDeathReason(reason);
    // The role is kept aside before Dead overwrites it: it becomes the previous role, and the
    // strength lost is that of the living role. Reading the role after the change would look up
    // the value for Dead instead. The member stays in the company's list.
    const PersonnelType role = member->RoleType();
    member->SetPreviousRoleType(role);
    member->SetRoleType(PersonnelType::Dead);
    company->Reputation()->DecreaseStrengthValue(PMCReputation::GetStrengthChangeValue(role));
}

void PMCPersonnelSystem::RemovePersonnelCharacter(const Ref<PMCPersonnel>& member, bool isSaved) const
{
    // Strength falls before the list is searched and whatever the search finds, so pass only a
    // member who is still in the company, and only once. Pass isSaved as false when removing
    // several and save after the last.
    company->Reputation()->DecreaseStrengthValue(PMCReputation::GetStrengthChangeValue(member->RoleType()));
    engine::RemoveFirst(company->Personnel(), member);
    if (isSaved)
        CharacterService().SaveMainCharacterDataToFile();
}

float PMCPersonnelSystem::GetTotalHealthOfAllPersonnel(const std::vector<Ref<TovrennaCharacter>>& people) const
{
    // A sum, not an average: three people at 80, 90 and 100 give 270, and an empty list gives 0.
    float total = 0;
    for (const auto& person : people)
        total += static_cast<float>(person->CharacterStatsData()->Health());
    return total;
}

// A lease is voided once, however many of its members were lost.
void PMCPersonnelSystem::VoidLeaseContractsOf(const std::vector<Ref<PMCPersonnel>>& lost, VoidReason reason) const
{
    // The leases are gathered first and completed afterwards, so completing one cannot disturb the
    // walk over the leases in progress.
    std::vector<Ref<PMCMissionOrContract>> voided;
    for (const auto& lease : company->LeaseContractsInProgress())
        for (const auto& unit : lease->DeployedUnits())
            if (unit && unit->Type() == PMCUnitType::Human && engine::Has(lost, unit->Personnel())) {
                voided.push_back(lease);
                // Leaves the lease at its first lost member. Without this, a lease that lost two
                // members would be listed twice, then completed and announced twice.
                break;
            }
    const char* why = reason == VoidReason::Unpaid ? "unpaid forces withdrew." : "personnel disloyal.";
    for (const auto& lease : voided) {
        // Each lease is completed with all of its deployed units, not just the lost ones, and then
        // gets its own popup, storyline entry and refresh of the main view.
        PMCMissionOrContractSystem(company).CompleteContract(lease, lease->DeployedUnits(), false);
        SupportPopup().LoadEnqueueSupportPopupDefaultWthDetailsAndProgressBars(
            {.type = PopupType::SimplePopup,
             .title = "Contract Voided",
             .text = "Your contract lease '" + lease->Name() +
                     "' was cancelled and recalled all your remaining deployed units to the base.\n\nReason: "
                     "Contract voided — " +
                     why,
             .icon = lease->ImagePath()});
        MainStoryDataService().AddTextToStoryline(
            "My contract lease '" + lease->Name() +
                "' was cancelled and recalled all remaining deployed units to the base. Reason: Contract voided — " +
                why,
            lease->ImagePath(), false);
        TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
    }
}

// ---- Care

void PMCPersonnelSystem::HealPersonnelCharacter(const Ref<PMCPersonnel>& member, int amount) const
{
    member->Character()->CharacterStatsData()->IncreaseHealth(amount);
}

void PMCPersonnelSystem::TrainPersonnelCharacter(const Ref<PMCPersonnel>& member, int amount) const
{
    member->Train(amount);
}

void PMCPersonnelSystem::BoostMoralePersonnelCharacter(const Ref<PMCPersonnel>& member, int amount) const
{
    member->IncreaseMorale(amount);
    // Loyalty rises by a fixed 3 whatever the morale amount, so many small boosts bring more
    // loyalty than one large boost of the same sum.
    member->Character()->CharacterStatsData()->IncreaseLoyalty(3);
}

std::string PMCPersonnelSystem::GetTrainingResultText(PersonnelType role) const
{
    return DrawWarlordText(WarlordContentData::PersonnelTrainingTexts, role);
}

std::string PMCPersonnelSystem::GetBoostMoraleText(PersonnelType role) const
{
    return DrawWarlordText(WarlordContentData::MoraleBoostTexts, role);
}

namespace {

// The fixed wording of one summary. Summarise adds the line breaks, and the total is followed
// directly by its number, so that text must end with its own colon and space.
struct Care {
    const char* header;
    const char* full;
    const char* total;
};

template <class Needs, class Line>
PMCGroupSummary Summarise(const std::vector<Ref<PMCPersonnel>>& alive, const Care& care, Needs needs, Line line)
{
    // The shared body of the three summaries: needs prices a member, and line gives the words that
    // stand before that price.
    if (alive.empty())
        return {"No personnel available.", 0};
    std::string text = std::string(care.header) + "\n";
    int total = 0;
    for (const auto& member : alive) {
        const int cost = needs(member);
        // Only a negative cost means that no treatment is needed. A cost of zero is still listed,
        // and TreatEveryone draws the line at the same place.
        if (cost < 0)
            continue;
        total += cost;
        const auto& person = PersonOf(member);
        text += fmt::format("- {} {} ({}): {}{}\n", person.FirstName(), person.LastName(),
                            RoleWords(member->RoleType()), line(member), cost);
    }
    text += total < 1 ? std::string(care.full) + "\n" : fmt::format("{}{}\n", care.total, total);
    return {text, total};
}

// The cost of a member's treatment, or -1 when the member needs none.
int HealingCost(const Ref<PMCPersonnel>& member)
{
    // The cast drops any fraction of a point: a health of 72.6 out of 100 lacks 27.4 and is
    // charged for 27 units.
    return member->IsWounded()
               ? PMCPersonnelSystem::HealingCostPerUnit * static_cast<int>(member->MaxHealth() - HealthOf(member))
               : -1;
}

int MoraleCost(const Ref<PMCPersonnel>& member)
{
    // A lowered morale of 92 with a maximum of 100 is charged for 8 units.
    return member->IsMoraleLowered()
               ? (member->MaxMorale() - member->Morale()) * PMCPersonnelSystem::BoostMoraleCostPerUnit
               : -1;
}

int SkillCost(const Ref<PMCPersonnel>& member)
{
    // Used for the training summary only; TrainAllPersonnel prices the points it gives.
    return member->Skill() < 100 ? (member->MaxSkill() - member->Skill()) * PMCPersonnelSystem::BoostSkillCostPerUnit
                                 : -1;
}

} // namespace

PMCGroupSummary PMCPersonnelSystem::GenerateGroupHealingSummary() const
{
    // HealingCost is the same function that HealAllPersonnel uses, so the members listed here are
    // the members healed, as long as nothing changes in between. The morale summary is tied to its
    // treatment in the same way.
    return Summarise(company->AlivePersonnel(),
                     {"Personnel Healing Summary:", "All personnel are at full health.", "Total Cost to Heal All: "},
                     HealingCost, [](const Ref<PMCPersonnel>& member) {
                         return fmt::format("{}/{} HP, Cost to Heal: ", engine::FormatNumber(HealthOf(member)),
                                            member->MaxHealth());
                     });
}

PMCGroupSummary PMCPersonnelSystem::GenerateGroupMoraleBoostSummary() const
{
    return Summarise(company->AlivePersonnel(),
                     {"Personnel Group Morale Boost Summary:", "All personnel are at full morale.",
                      "Total Cost to Boost Morale All: "},
                     MoraleCost, [](const Ref<PMCPersonnel>& member) {
                         return fmt::format("{}/{}%, Cost to Boost Morale: ", member->Morale(), member->MaxMorale());
                     });
}

PMCGroupSummary PMCPersonnelSystem::GenerateGroupTrainingSummary() const
{
    return Summarise(
        company->AlivePersonnel(),
        {"Personnel Group Training Summary:", "All personnel are at full skill.", "Total Cost to Boost Skill All: "},
        SkillCost, [](const Ref<PMCPersonnel>& member) {
            return fmt::format("{}/{}%, Cost to Boost Skill: ", member->Skill(), member->MaxSkill());
        });
}

namespace {

// How the log tells of a group treatment: "heal", "healed", "no injuries", "Healing". Each member treated tells the
// log of itself.
struct TreatmentWords {
    const char* verb;
    const char* done;
    const char* lack;
    const char* group;
};

// The summary's total has been paid, so every member whose cost it listed is treated. Weighing each member's cost
// against what the business account holds after that payment, and passing over those it no longer covers, would keep
// money paid for a treatment never given (an obvious fault mended): so no balance is handed in, and no member is
// passed over for want of funds.
template <class Cost, class Treat>
void TreatEveryone(const std::vector<Ref<PMCPersonnel>>& alive, const TreatmentWords& words, Cost costOf, Treat treat)
{
    if (alive.empty()) {
        engine::Log(fmt::format("No personnel available to {}.", words.verb));
        return;
    }
    int count = 0, total = 0;
    // The cost is taken before the treatment, because treating the member changes the values it is
    // worked out from; asked afterwards, it would no longer tell what was treated.
    for (const auto& member : alive)
        if (const int cost = costOf(member); cost >= 0) {
            treat(*member);
            ++count;
            total += cost;
        }
    engine::Log(count == 0 ? fmt::format("No personnel {} due to lack of funds or {}.", words.done, words.lack)
                           : fmt::format("Group {}: {} personnel {} for a total cost of {}.", words.group, count,
                                         words.done, total));
}

} // namespace

void PMCPersonnelSystem::HealAllPersonnel() const
{
    // Heal takes no amount, unlike HealPersonnelCharacter, which raises the health of one member
    // by a given number.
    TreatEveryone(company->AlivePersonnel(), {"heal", "healed", "no injuries", "Healing"}, HealingCost,
                  [](PMCPersonnel& member) { member.Heal(); });
}

void PMCPersonnelSystem::BoostMoraleAllPersonnel() const
{
    TreatEveryone(company->AlivePersonnel(), {"morale boost", "restored morale", "no low morale", "Morale Boost"},
                  MoraleCost, [](PMCPersonnel& member) { member.BoostMorale(); });
}

void PMCPersonnelSystem::TrainAllPersonnel() const
{
    const auto alive = company->AlivePersonnel();
    if (alive.empty()) {
        engine::Log("No personnel available to train skills.");
        return;
    }
    // Training does not go through TreatEveryone, because its cost follows from the points drawn
    // for each member and not from what the member lacks.
    int count = 0, total = 0;
    for (const auto& member : alive) {
        if (!member->IsSkillLowered())
            continue;
        // Gives 3, 4 or 5 points, as the upper bound is left out. Members whose skill is not
        // lowered take no draw. Two members given 3 and 5 points add 8 * BoostSkillCostPerUnit to
        // the total.
        const int points = SharedRandom().Next(3, 6);
        member->IncreaseSkill(points);
        ++count;
        total += points * BoostSkillCostPerUnit;
    }
    engine::Log(
        count == 0 ? std::string("No personnel trained due to lack of funds or no low skill.")
                   : fmt::format("Group Training: {} personnel increased skill for a total cost of {}.", count, total));
}

} // namespace TOVRENNA_FILES::Scripts
