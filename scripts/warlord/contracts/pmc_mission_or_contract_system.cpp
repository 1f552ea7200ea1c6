/*
 * Builds the job offers of a private military company, checks the units put on a job, and applies
 * the pay, reputation, wounds and losses that follow. Table rows become offers whose risk, drawn
 * from the company's standing, sets the reward and, for passive and lease jobs, the requirements.
 * A finished job ends in CompleteContract, which settles it once and files it; a lease first goes
 * through StartLeaseContract and is then paid by the yearly method until its end popup is queued.
 * The loss methods share TakeSomeDamage and act on the main character's company when there is one.
 * Draws come from two generators, the engine's and the shared one.
 */
#include "scripts/warlord/contracts/pmc_mission_or_contract_system.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/core/run_wide.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/content/load_json_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/popups/model/popups.h"
#include "scripts/warlord/company/pmc_client_system.h"
#include "scripts/warlord/company/pmc_equipment_system.h"
#include "scripts/warlord/company/pmc_personnel_system.h"
#include "scripts/warlord/company/warlord_parsing.h"
#include "scripts/warlord/company/warlord_yearly_popups_data_service.h"
#include "scripts/warlord/content/warlord_content_data.h"
#include "scripts/warlord/records/private_military_company.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

namespace TOVRENNA_FILES::Scripts {
namespace {

// Table rows hold only an image name, which is appended to one of these prefixes as it stands, so
// the closing slash has to stay.
constexpr const char* ContractIcons = "Icons/UniqueProfession/Warlord/Contracts/";
constexpr const char* ClientIcons = "Icons/UniqueProfession/Warlord/Clients/";

// A float from 0.9 to 1.1, both ends possible.
float RewardFactor()
{
    // The bound handed over is the smallest float above 1.1, so that 1.1 itself can be drawn from
    // a range that stops short of its upper end.
    return engine::EngineRandom().Range(0.9f, std::nextafter(1.1f, 2.f));
}

// Next leaves its upper bound out, hence the added one: EngineDraw(1, 2) gives 1 or 2. SharedDraw
// has the same bounds but takes from the other generator, so swapping one for the other changes
// what both generators hand out afterwards.
int EngineDraw(int lowest, int highest)
{
    return engine::EngineRandom().Next(lowest, highest + 1);
}

int SharedDraw(int lowest, int highest)
{
    return SharedRandom().Next(lowest, highest + 1);
}

// Turns a list of candidates into counts by drawing with replacement. Four draws over two kinds
// may give 3 of one and 1 of the other, or 4 of one and no entry at all for the other, so a kind
// that was never drawn is absent from the map rather than held at zero. A candidate listed twice
// has twice the chance.
template <class Key>
void DrawInto(engine::OrderedMap<Key, int>& counts, const std::vector<Key>& candidates, int draws)
{
    // Without this return, draws over an empty list would index into nothing. The requirement then
    // simply stays empty, whatever number of draws was asked for.
    if (candidates.empty())
        return;
    for (int draw = 0; draw < draws; ++draw)
        ++counts[candidates.at(engine::EngineRandom().Next(0, static_cast<int>(candidates.size())))];
}

// A name that does not parse counts as the first value of its kind.
template <class E>
std::vector<E> ParsedNames(const std::vector<std::string>& names)
{
    // The result is as long as the input, since a name that fails to parse is replaced and not
    // dropped. The odds in DrawInto therefore follow the number of names in the row.
    std::vector<E> values;
    for (const auto& name : names)
        values.push_back(ParseIgnoringCase<E>(name).value_or(E{}));
    return values;
}

// Gives the number of personnel draws first and of equipment draws second. Risk 30 still belongs
// to the lowest band and 70 to the middle one: risk 50 asks for 3 to 5 people and 1 or 2 items,
// while risk 20 asks for 1 or 2 people and no item. These are numbers of draws, which DrawInto
// spreads over the kinds.
std::pair<int, int> DrawsByRisk(int risk)
{
    if (risk <= 30)
        return {EngineDraw(1, 2), 0};
    if (risk <= 70) {
        const int personnel = EngineDraw(3, 5);
        return {personnel, EngineDraw(1, 2)};
    }
    const int personnel = EngineDraw(7, 11);
    return {personnel, EngineDraw(2, 4)};
}

std::string RoleWords(PersonnelType role)
{
    return TovrennaUtilities::SplitCamelCase(engine::NameOf(role));
}

std::string TypeWords(EquipmentType type)
{
    return TovrennaUtilities::SplitCamelCase(engine::NameOf(type));
}

// The company whose members and items a job's losses act on.
Ref<PrivateMilitaryCompany> PlayersCompany(const Ref<PrivateMilitaryCompany>& fallback)
{
    // The main character's own company wins over the one this system was built with; the fallback
    // serves only while that character holds none.
    const auto& mine = CharacterService::GET_MainCharacterData()->UniqueProfessionWarlordData();
    return mine ? mine : fallback;
}

// Next(0, chances) yields 0 up to chances - 1, and one of those values counts as a hit, so
// OneIn(5) is true one time in five. The argument has to be 2 or more: with 1 the only value drawn
// is 0, which never equals 1.
bool OneIn(int chances)
{
    return SharedRandom().Next(0, chances) == 1;
}

bool HighTarget(double value)
{
    return ProbabilityAndRandomizerService().GetRandomChanceBoolOutOf100TargetHigh(value);
}

bool LowTarget(double value)
{
    return ProbabilityAndRandomizerService().GetRandomChanceBoolOutOf100TargetLow(value);
}

// The clients table, read once a run: every offer of every year draws a client from it. The engine layer: the original
// engine kept a loaded resource in memory and handed the same text back at each load, where our LoadJsonService reads
// and parses the packaged file afresh at each call; the rows are kept here in its place, and, the content being
// read-only, every load gives what the first gave.
const std::vector<JsonModel::WarlordClient>& ClientRows()
{
    struct Read {
        std::optional<std::vector<JsonModel::WarlordClient>> rows;
    };
    // The local struct gives this cache a type of its own to be looked up by, apart from the offer
    // tables below.
    auto& read = engine::RunWide<Read>().rows;
    // The optional tells "not read yet" from "read and found empty". An empty table is remembered
    // as well, so a missing file is not tried again within the run.
    if (!read)
        read = LoadJsonService().LoadJSON_WarlordClients();
    return *read;
}

// The clients that the table gives; none when it is missing or holds no usable row.
std::vector<Ref<PMCClient>> ClientsOfTable(const PMCClientSystem& service)
{
    std::vector<Ref<PMCClient>> clients;
    for (const auto& row : ClientRows()) {
        // A row with an unknown faction is skipped here, whereas an unknown role or item name in
        // ParsedNames is replaced by a default. A client cannot be built without its faction,
        // which also decides its name.
        const auto faction = ParseIgnoringCase<FactionType>(row.ClientType);
        if (!faction) {
            engine::Log("Invalid client type: " + row.ClientType);
            continue;
        }
        clients.push_back(
            New<PMCClient>(service.GetNameForClient(*faction), row.Description, ClientIcons + row.ImageName, *faction));
    }
    return clients;
}

// Says whether offers can be made at all. The client list is built ahead of the condition and not
// inside it, because the short circuit on an empty job table would otherwise skip the name draws
// and shift the random numbers that follow. Only whether the list is empty matters here; the
// clients built are thrown away, and each offer gets its own from GenerateRandomClient.
template <class Row>
bool CanGenerate(const std::vector<Row>& jobs, const PMCClientSystem& clients)
{
    // Every client row is built first, each with its name drawn, whether or not the job table has rows.
    const bool hasClients = !ClientsOfTable(clients).empty();
    if (jobs.empty() || !hasClients) {
        engine::Log("No clients or contracts available to generate.");
        return false;
    }
    return true;
}

// The rows of a table whose kind has names of its own, and a briefing where the row has briefings; each other row is
// left out with a log line naming it.
template <class Type, class Row, class Names>
std::vector<Row> PlayableRows(std::vector<Row> rows, const Names& names, std::string_view file)
{
    // Asks at compile time whether this row type has a DescriptionBriefings field. The `if
    // constexpr` below then drops the branch that doesn't fit, so one template serves tables with
    // and without briefings; a plain `if` would not compile for a row lacking the field.
    constexpr bool isBriefed = requires(const Row& row)
    {
        row.DescriptionBriefings;
    };
    // The predicate answers "remove this row?": returning false keeps it, and falling through to
    // the log line and the final true removes it.
    std::erase_if(rows, [&](const Row& row) {
        // A kind that cannot be parsed becomes None, so such a row stays only if the name table
        // has an entry for None.
        const Type type = ParseIgnoringCase<Type>(row.ContractType).value_or(Type::None);
        if constexpr (isBriefed) {
            if (names.contains(type) && !row.DescriptionBriefings.empty())
                return false;
            engine::Log(fmt::format("{}: \"{}\" has no names or briefing; row left out", file, row.ContractTitle));
        } else {
            if (names.contains(type))
                return false;
            engine::Log(fmt::format("{}: \"{}\" has no names; row left out", file, row.ContractType));
        }
        return true;
    });
    return rows;
}

// The playable rows of the three offer tables, read once a run, as the clients are and on the same ground: every year
// draws from them, and every load of the read-only table would give the same rows.
struct OfferTables {
    // Each table has its own optional, so reading one kind of offer does not load the others. An
    // unset optional means not read yet; a set but empty vector means that no row was playable.
    std::optional<std::vector<JsonModel::WarlordActiveMission>> active;
    std::optional<std::vector<JsonModel::WarlordPassiveContract>> passive;
    std::optional<std::vector<JsonModel::WarlordLeaseContract>> lease;
};

// Runs the reader only when the slot is unset and then hands out a reference to the stored rows.
// Callers share that one vector, so nothing may change it after the first read.
template <class Row, class Read>
const std::vector<Row>& ReadOnce(std::optional<std::vector<Row>>& rows, Read read)
{
    if (!rows)
        rows = read();
    return *rows;
}

// Ten to fifteen offers, each made from a row drawn at random.
template <class Row, class Make>
std::vector<Ref<PMCMissionOrContract>> DrawOffers(const std::vector<Row>& rows, const PMCClientSystem& clients,
                                                  Make make)
{
    std::vector<Ref<PMCMissionOrContract>> offers;
    if (!CanGenerate(rows, clients))
        return offers;
    // The number of offers doesn't depend on the number of rows: a table with 4 rows still gives
    // 10 to 15 offers, and then some rows must come up more than once.
    const int count = SharedDraw(10, 15);
    // The row is picked before make runs, and make takes its own draws for names, risk and client.
    // Two offers from the same row can therefore differ in all of those.
    for (int index = 0; index < count; ++index)
        offers.push_back(make(rows.at(SharedRandom().Next(0, static_cast<int>(rows.size())))));
    return offers;
}

// A briefing that ends its own sentence gets no second full stop: the lease's start notice put a full stop after
// every briefing, and the briefings end in one already, so the player read "..". A slip in a shown text, put right.
std::string Sentence(const std::string& text)
{
    // Surrounding blanks go first, so that the last real character decides: "Hold the bridge. "
    // becomes "Hold the bridge." and "Hold the bridge" gains its full stop. The view points into
    // the caller's text, which is why a fresh string is returned. A blank text yields a lone full
    // stop.
    const std::string_view trimmed = engine::TrimView(text);
    return trimmed.empty() || std::string_view(".!?").find(trimmed.back()) == std::string_view::npos
               ? std::string(trimmed) + "."
               : std::string(trimmed);
}

// Joins names with a comma and a space, with no comma before the first; an empty list reads "None"
// so that the popup row is not left blank.
std::string UnitNames(const std::vector<std::string>& names)
{
    if (names.empty())
        return "None";
    std::string text;
    for (const auto& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

} // namespace

// ---- Offers

PMCMissionOrContractSystem::ContractValues PMCMissionOrContractSystem::GenerateContractValues() const
{
    // The standing picks the range of risk, and everything else about the job's worth follows from
    // the risk. A standing of 75 allows 30 to 100, while a standing of 5 allows only 5 to 30. The
    // bands meet without gaps because the standing is a whole number. Outside 0 to 100 no band
    // applies and the risk stays 0.
    const int standing = company->Reputation()->ReputationValue();
    int risk = 0;
    if (standing >= 70 && standing <= 100)
        risk = EngineDraw(30, 100);
    else if (standing >= 30 && standing <= 69)
        risk = EngineDraw(25, 70);
    else if (standing >= 10 && standing <= 29)
        risk = EngineDraw(5, 50);
    else if (standing >= 0 && standing <= 9)
        risk = EngineDraw(5, 30);
    const float factor = RewardFactor();
    // The factor scales only the part that depends on risk, so 10000 is the floor. Risk 50 with
    // factor 1.0 gives 10000 + 50 * 40000 = 2010000; risk 30 with factor 0.9 gives about 1090000.
    const float reward = 10000.f + factor * (static_cast<float>(risk) * 40000.f);
    // A tenth of the risk, so risk 47 is worth 5 points. The clamp matters at the low end: risk 0
    // would otherwise give a job worth no reputation.
    const int reputation = std::clamp(engine::RoundToInt(risk / 10.0), 1, 10);
    return {risk, static_cast<int64_t>(engine::RoundHalfToEven(reward)), reputation};
}

// Ties a lease's term to the same risk bands as DrawsByRisk, so a riskier lease both asks for more
// units and holds them longer. Risk 45 gives 3 to 5 years; a term of 6 never comes up, as the
// bands leave it out.
int PMCMissionOrContractSystem::GenerateYearsDuration(int risk) const
{
    if (risk <= 30)
        return SharedDraw(1, 2);
    if (risk <= 70)
        return SharedDraw(3, 5);
    return SharedDraw(7, 10);
}

// Takes one row at random and builds a new client object from it. The result is null when the
// table is empty or the drawn row has an unknown faction; there is no second try. The offer is
// still made in that case, which is why the settling code tests Client() before using it.
Ref<PMCClient> PMCMissionOrContractSystem::GenerateRandomClient() const
{
    const auto& rows = ClientRows();
    if (rows.empty()) {
        engine::Log("No client data available.");
        return {};
    }
    const auto& row = rows.at(SharedRandom().Next(0, static_cast<int>(rows.size())));
    const auto faction = ParseIgnoringCase<FactionType>(row.ClientType);
    if (!faction) {
        engine::Log("Invalid client type: " + row.ClientType);
        return {};
    }
    return New<PMCClient>(PMCClientSystem(company).GetNameForClient(*faction), row.Description,
                          ClientIcons + row.ImageName, *faction);
}

namespace {

// The reader passed in runs on the first call only, so the log lines about rows left out appear
// once a run and not with every yearly draw.
const std::vector<JsonModel::WarlordActiveMission>& ActiveRows()
{
    return ReadOnce(engine::RunWide<OfferTables>().active, [] {
        return PlayableRows<PMCActiveMissionType>(LoadJsonService().LoadJSON_WarlordActiveMissions(),
                                                  WarlordContentData::ActiveMissionNames, "WarlordActiveMissions");
    });
}

// A passive row has to pass two tests here, a name for its kind and at least one briefing, because
// the offer's description is drawn from the row's own briefings. The lease rows below are held to
// the same.
const std::vector<JsonModel::WarlordPassiveContract>& PassiveRows()
{
    return ReadOnce(engine::RunWide<OfferTables>().passive, [] {
        return PlayableRows<PMCPassiveContractType>(LoadJsonService().LoadJSON_WarlordPassiveContracts(),
                                                    WarlordContentData::PassiveContractNames,
                                                    "WarlordPassiveContracts");
    });
}

const std::vector<JsonModel::WarlordLeaseContract>& LeaseRows()
{
    return ReadOnce(engine::RunWide<OfferTables>().lease, [] {
        return PlayableRows<PMCLeaseContractType>(LoadJsonService().LoadJSON_WarlordLeaseContracts(),
                                                  WarlordContentData::LeaseContractNames, "WarlordLeaseContracts");
    });
}

} // namespace

// Gives four independent steps, each filling one cache and ignoring the rows returned. They can
// run in any order and more than once, since a filled cache is not read again. Running them ahead
// moves the file reading away from the first yearly draw of offers.
std::vector<Action> PMCMissionOrContractSystem::TableReads()
{
    return {[] { ClientRows(); }, [] { ActiveRows(); }, [] { PassiveRows(); }, [] { LeaseRows(); }};
}

// A row whose kind has no names of its own is left out: the board offers only what can be played to its end.
// Our table of active missions (WarlordActiveMissions.json, content whose rows are ours to write) holds rows for the
// hostage rescue, the tank battle, the helicopter escape and the assassination alone, so the board never offers a
// sabotage, a defense, an escort, a helicopter extraction or a reconnaissance. The stage builds no set for those five
// and the popup does not start them: an offer of one would end at its start popup with its contract unsettled, a job
// the player could take and never carry out. Offering it would be a plainly wrong result, and we mend it by leaving
// those kinds off the board; their classes stay whole for the day a set is built for them.
std::vector<Ref<PMCMissionOrContract>> PMCMissionOrContractSystem::GetGeneratedActiveMissions() const
{
    const auto& rows = ActiveRows();
    // The maker runs once for each offer, inside DrawOffers, so the rows and this system are used
    // only while that call lasts and capturing them by reference holds.
    return DrawOffers(rows, PMCClientSystem(company), [&](const auto& row) {
        const auto type =
            ParseIgnoringCase<PMCActiveMissionType>(row.ContractType).value_or(PMCActiveMissionType::None);
        // Two draws over the kind's whole tables, the name first: a name goes with any briefing of its kind.
        const std::string name = DrawWarlordText(WarlordContentData::ActiveMissionNames, type);
        const std::string description = DrawWarlordText(WarlordContentData::ActiveMissionDescriptions, type);
        const ContractValues values = GenerateContractValues();
        // The mission's kind, not its risk, decides how much is needed here; the risk goes only
        // into the offer itself and its reward.
        auto [personnel, equipment] =
            GenerateRequiredPersonnelOrEquipmentForActiveMission(row.RequiredPersonnel, row.RequiredEquipments, type);
        return New<PMCMissionOrContract>(name, type, PMCPassiveContractType::None, PMCLeaseContractType::None,
                                         PMCContractViewType::ActiveMission, ContractIcons + row.ImageName, description,
                                         values.reward, values.reputation, static_cast<float>(values.risk),
                                         GenerateRandomClient(), std::move(personnel), std::move(equipment),
                                         Ref<PMCPassiveContract>(), Ref<PMCLeaseContract>(), 0);
    });
}

std::vector<Ref<PMCMissionOrContract>> PMCMissionOrContractSystem::GetGeneratedPassiveContracts() const
{
    const auto& rows = PassiveRows();
    return DrawOffers(rows, PMCClientSystem(company), [&](const auto& row) {
        // Unlike an active mission, whose text comes from the table of its kind, a passive job
        // takes its briefing from its own row.
        const std::string description = DrawWarlordText(row.DescriptionBriefings);
        const ContractValues values = GenerateContractValues();
        const auto type =
            ParseIgnoringCase<PMCPassiveContractType>(row.ContractType).value_or(PMCPassiveContractType::None);
        // The risk has to be drawn before this call because it sets the number of draws. One risk
        // is used for both reward and requirements, so a better paid job also tends to ask for
        // more.
        auto [personnel, equipment] = GenerateRequiredPersonnelOrEquipmentForPassiveContract(
            row.RequiredPersonnel, row.RequiredEquipments, values.risk, type);
        const std::string name = DrawWarlordText(WarlordContentData::PassiveContractNames, type);
        // The whole lists of texts go along with the job, not just the briefing drawn above, so
        // that progress, pauses and outcomes can still be chosen after the table row is out of
        // reach.
        auto texts = New<PMCPassiveContract>(row.DescriptionBriefings, row.GeneralProgressUpdates, row.DecisionPauses,
                                             row.FinalOutcomeSuccesses, row.FinalOutcomesFailures);
        return New<PMCMissionOrContract>(name, PMCActiveMissionType::None, type, PMCLeaseContractType::None,
                                         PMCContractViewType::PassiveContract, ContractIcons + row.ImageName,
                                         description, values.reward, values.reputation, static_cast<float>(values.risk),
                                         GenerateRandomClient(), std::move(personnel), std::move(equipment), texts,
                                         Ref<PMCLeaseContract>(), 0);
    });
}

std::vector<Ref<PMCMissionOrContract>> PMCMissionOrContractSystem::GetGeneratedLeaseContracts() const
{
    const auto& rows = LeaseRows();
    return DrawOffers(rows, PMCClientSystem(company), [&](const auto& row) {
        const std::string description = DrawWarlordText(row.DescriptionBriefings);
        const ContractValues values = GenerateContractValues();
        // A lease row names no roles or items, so only the risk goes in. The same risk then sets
        // the years below: risk 80 means 7 to 11 people, 2 to 4 items and 7 to 10 years.
        auto [personnel, equipment] = GenerateRequiredPersonnelOrEquipmentForLeaseContract(values.risk);
        const int years = GenerateYearsDuration(values.risk);
        const auto type =
            ParseIgnoringCase<PMCLeaseContractType>(row.ContractType).value_or(PMCLeaseContractType::None);
        const std::string name = DrawWarlordText(WarlordContentData::LeaseContractNames, type);
        auto texts = New<PMCLeaseContract>(row.DescriptionBriefings, row.YearlyProgressUpdates,
                                           row.FinalOutcomeSuccesses, row.FinalOutcomesFailures);
        return New<PMCMissionOrContract>(name, PMCActiveMissionType::None, PMCPassiveContractType::None, type,
                                         PMCContractViewType::LeaseContract, ContractIcons + row.ImageName, description,
                                         values.reward, values.reputation, static_cast<float>(values.risk),
                                         GenerateRandomClient(), std::move(personnel), std::move(equipment),
                                         Ref<PMCPassiveContract>(), texts, years);
    });
}

namespace {

// Rival jobs use just the first row of their table. The pointer returned leads into the vector
// passed in, so the caller has to keep that vector in a variable for as long as it uses the row;
// null means that there is no row.
template <class Row>
const Row* FirstRow(const std::vector<Row>& rows, const char* file)
{
    if (rows.empty()) {
        engine::Log(fmt::format("{} is missing or empty: the operation against a rival cannot be offered", file));
        return nullptr;
    }
    return &rows.front();
}

// Shared maker of the two passive jobs against a rival. They pay no money and carry no reputation:
// settling one as a success adds 0, and as a failure 0 minus a rebate of 0 to 2, which is below 1
// and so costs nothing. The rival's UID takes the place of a drawn client.
Ref<PMCMissionOrContract> RivalPassiveJob(const PMCMissionOrContractSystem& jobs,
                                          const JsonModel::WarlordPassiveContract& row, std::string name,
                                          PMCPassiveContractType type, std::string icon, const std::string& rivalUID)
{
    const std::string description = DrawWarlordText(row.DescriptionBriefings);
    // Drawn from a fixed range, so the company's standing plays no part here. Up to 30 the job
    // asks for 1 or 2 people, and from 31 to 50 for 3 to 5.
    const int risk = EngineDraw(5, 50);
    auto [personnel, equipment] = jobs.GenerateRequiredPersonnelOrEquipmentForPassiveContract(
        row.RequiredPersonnel, row.RequiredEquipments, risk, type);
    auto texts = New<PMCPassiveContract>(row.DescriptionBriefings, row.GeneralProgressUpdates, row.DecisionPauses,
                                         row.FinalOutcomeSuccesses, row.FinalOutcomesFailures);
    return New<PMCMissionOrContract>(std::move(name), PMCActiveMissionType::None, type, PMCLeaseContractType::None,
                                     PMCContractViewType::PassiveContract, std::move(icon), description, 0, 0,
                                     static_cast<float>(risk), New<PMCClient>(rivalUID), std::move(personnel),
                                     std::move(equipment), texts, Ref<PMCLeaseContract>(), 0);
}

} // namespace

// Reads its table afresh at each call, unlike the yearly offers. A null result means that the
// table gave no row, so callers have to test for it before offering the job.
Ref<PMCMissionOrContract>
PMCMissionOrContractSystem::GetRivalAssetAcquisitionInteraction(const std::string& rivalUID) const
{
    const auto rows = LoadJsonService().LoadJSON_WarlordRivalAssetAcquisitionInteraction();
    const auto* row = FirstRow(rows, "WarlordRivalAssetAcquisitionInteraction");
    return row ? RivalPassiveJob(*this, *row, "Asset Acquisition", PMCPassiveContractType::RivalAssetAcquisition,
                                 "Icons/Interactions/icon_interaction_warlord_rival_asset_acquisition", rivalUID)
               : Ref<PMCMissionOrContract>();
}

// Differs from the asset acquisition in table, title, icon and kind only; both kinds are named in
// the passive requirements code, which asks for no equipment for either.
Ref<PMCMissionOrContract>
PMCMissionOrContractSystem::GetRivalCaptureAndDetainInteraction(const std::string& rivalUID) const
{
    const auto rows = LoadJsonService().LoadJSON_WarlordRivalCaptureAndDetainInteraction();
    const auto* row = FirstRow(rows, "WarlordRivalCaptureAndDetainInteraction");
    return row ? RivalPassiveJob(*this, *row, "Capture And Detain", PMCPassiveContractType::RivalCaptureAndDetain,
                                 "Icons/Interactions/icon_interaction_warlord_rival_capture_and_detain", rivalUID)
               : Ref<PMCMissionOrContract>();
}

Ref<PMCMissionOrContract> PMCMissionOrContractSystem::GetRivalBattleAttackInteraction(const std::string& rivalUID) const
{
    const auto rows = LoadJsonService().LoadJSON_WarlordRivalBattleAttackInteraction();
    const auto* row = FirstRow(rows, "WarlordRivalBattleAttackInteraction");
    if (!row)
        return {};
    // Only the risk of these values goes into the job. The reward is drawn anew below, from 100000
    // to 300000, and the reputation is fixed at 3, so a failure costs between 1 and 3 points once
    // the rebate is taken off.
    const ContractValues values = GenerateContractValues();
    PersonnelCounts personnel;
    // The force is fixed: exactly five soldiers and no equipment, whatever the risk says.
    personnel[PersonnelType::Soldier] = 5;
    const int64_t reward = SharedDraw(100000, 300000);
    return New<PMCMissionOrContract>("Battle Attack", PMCActiveMissionType::RivalBattleAttack,
                                     PMCPassiveContractType::None, PMCLeaseContractType::None,
                                     PMCContractViewType::ActiveMission,
                                     "Icons/Interactions/icon_interaction_warlord_battle", row->Description, reward, 3,
                                     static_cast<float>(values.risk), New<PMCClient>(rivalUID), std::move(personnel),
                                     EquipmentCounts(), Ref<PMCPassiveContract>(), Ref<PMCLeaseContract>(), 0);
}

// Adds up the salaries of the people and the values of the items that a job asks for, each times
// its count: 3 people at 2000 and one item at 50000 make 56000. The parameter hides the member
// named company, so the sum is worked out for the company passed in. A job without requirements
// gives 0.
int64_t PMCMissionOrContractSystem::GetValueOfUnitsRequired(const Ref<PMCMissionOrContract>& job,
                                                            const Ref<PrivateMilitaryCompany>& company) const
{
    const PMCPersonnelSystem personnel(company);
    const PMCEquipmentSystem equipment(company);
    int64_t value = 0;
    for (const auto& [role, count] : job->RequiredPersonnel())
        value += count * personnel.GeneratePersonnelStats(role).Salary;
    for (const auto& [type, count] : job->RequiredEquipment())
        value += count * equipment.GetValueOfEquipment(type);
    return value;
}

// ---- Requirements

Requirements PMCMissionOrContractSystem::GenerateRequiredPersonnelOrEquipmentForActiveMission(
    const std::vector<std::string>& roles, const std::vector<std::string>& equipment, PMCActiveMissionType type) const
{
    using enum PMCActiveMissionType;
    // One person and one item unless the kind says otherwise. Hostage rescue and assassination
    // need one person alone, helicopter escape one item alone, and tank battle five items and
    // nobody. The five are separate draws over the row's list, so a row listing a single type
    // yields a count of 5 for it.
    int personnelDraws = 1, equipmentDraws = 1;
    if (type == HostageRescue || type == Assassination)
        equipmentDraws = 0;
    else if (type == TankBattle)
        personnelDraws = 0, equipmentDraws = 5;
    else if (type == HelicopterEscape)
        personnelDraws = 0;
    Requirements needed;
    DrawInto(needed.first, ParsedNames<PersonnelType>(roles), personnelDraws);
    DrawInto(needed.second, ParsedNames<EquipmentType>(equipment), equipmentDraws);
    return needed;
}

Requirements PMCMissionOrContractSystem::GenerateRequiredPersonnelOrEquipmentForPassiveContract(
    const std::vector<std::string>& roles, const std::vector<std::string>& equipment, int risk,
    PMCPassiveContractType type) const
{
    // Not const, because the two rival kinds cancel the equipment draws on the next lines. The
    // random numbers for them have been taken by then, if the risk called for any.
    auto [personnelDraws, equipmentDraws] = DrawsByRisk(risk);
    if (type == PMCPassiveContractType::RivalAssetAcquisition || type == PMCPassiveContractType::RivalCaptureAndDetain)
        equipmentDraws = 0;
    Requirements needed;
    DrawInto(needed.first, ParsedNames<PersonnelType>(roles), personnelDraws);
    DrawInto(needed.second, ParsedNames<EquipmentType>(equipment), equipmentDraws);
    return needed;
}

// Builds its candidates from the enums themselves, so a role or type added there becomes something
// a lease can ask for, with the same chance as the rest, unless it is excluded here. Dead is left
// out because no available member could fill it, and the nuke is kept out of leases by the same
// kind of test.
Requirements PMCMissionOrContractSystem::GenerateRequiredPersonnelOrEquipmentForLeaseContract(int risk) const
{
    std::vector<PersonnelType> roles;
    for (const auto role : engine::EnumValues<PersonnelType>())
        if (role != PersonnelType::Dead)
            roles.push_back(role);
    std::vector<EquipmentType> items;
    for (const auto type : engine::EnumValues<EquipmentType>())
        if (type != EquipmentType::NukeBomb)
            items.push_back(type);
    const auto [personnelDraws, equipmentDraws] = DrawsByRisk(risk);
    Requirements needed;
    DrawInto(needed.first, roles, personnelDraws);
    DrawInto(needed.second, items, equipmentDraws);
    return needed;
}

// The pair holds references and no copies, so it may be used only while the job is alive and its
// requirements are unchanged.
std::pair<const PersonnelCounts&, const EquipmentCounts&>
PMCMissionOrContractSystem::GetRequirementsTypesAndNumbersForMission(const PMCMissionOrContract& job) const
{
    return {job.RequiredPersonnel(), job.RequiredEquipment()};
}

// Lists every available member and item of a kind the job asks for, with no limit on the number:
// for a job needing 2 soldiers and a company with 6 free ones, all 6 come back. Choosing the right
// number is left to the caller and tested by CheckIfMissionOrContractRequirementsMet.
std::pair<std::vector<Ref<PMCPersonnel>>, std::vector<Ref<PMCEquipment>>>
PMCMissionOrContractSystem::GetRequirementsForMission(const Ref<PMCMissionOrContract>& job) const
{
    const auto mine = PlayersCompany(company);
    std::pair<std::vector<Ref<PMCPersonnel>>, std::vector<Ref<PMCEquipment>>> qualifying;
    for (const auto& member : mine->AlivePersonnel())
        if (member->IsAvailable() && job->RequiredPersonnel().contains(member->RoleType()))
            qualifying.first.push_back(member);
    for (const auto& item : mine->OperatingEquipments())
        if (item->IsAvailable() && job->RequiredEquipment().contains(item->Type()))
            qualifying.second.push_back(item);
    return qualifying;
}

// Asks whether the company could staff the job at all, before units are chosen. Having more than
// needed is fine here, and people or items that are already deployed don't count.
std::pair<bool, std::string>
PMCMissionOrContractSystem::CheckIfPlayerHasRequiredPersonnelAndEquipment(const PersonnelCounts& personnel,
                                                                          const EquipmentCounts& equipment) const
{
    const auto mine = PlayersCompany(company);
    PersonnelCounts haveRoles;
    for (const auto& member : mine->AlivePersonnel())
        if (member->IsAvailable())
            ++haveRoles[member->RoleType()];
    EquipmentCounts haveItems;
    for (const auto& item : mine->OperatingEquipments())
        if (item->IsAvailable())
            ++haveItems[item->Type()];
    // Shortages are gathered and not returned at the first, so the player reads them in one go.
    // Needing 3 of a role with 1 free gives "(3 required, 1 available)"; a kind the company lacks
    // entirely counts as 0.
    std::string missing;
    for (const auto& [role, count] : personnel) {
        const int available = haveRoles.contains(role) ? haveRoles.at(role) : 0;
        if (available < count)
            missing +=
                fmt::format("Missing personnel:\n {} ({} required, {} available)\n", RoleWords(role), count, available);
    }
    for (const auto& [type, count] : equipment) {
        const int available = haveItems.contains(type) ? haveItems.at(type) : 0;
        if (available < count)
            missing +=
                fmt::format("Missing equipment:\n {} ({} required, {} available)\n", TypeWords(type), count, available);
    }
    if (missing.empty())
        return {true, {}};
    engine::Log(missing);
    return {false, std::string(engine::TrimView(missing))};
}

// Tests the chosen units for an exact match with the requirements, where the check above asks only
// for enough. It stops at the first mismatch, so the player gets one message at a time: personnel,
// then equipment, then kinds that were not asked for.
std::pair<bool, std::string> PMCMissionOrContractSystem::CheckIfMissionOrContractRequirementsMet(
    const Units& units, const PersonnelCounts& personnel, const EquipmentCounts& equipment) const
{
    PersonnelCounts roles;
    EquipmentCounts items;
    for (const auto& unit : units) {
        if (!unit)
            continue;
        // A unit counts only if its type and what it holds agree; an empty slot or a unit of one
        // type without its content adds nothing and so shows up as a missing one.
        if (unit->Type() == PMCUnitType::Human && unit->Personnel())
            ++roles[unit->Personnel()->RoleType()];
        else if (unit->Type() == PMCUnitType::Equipment && unit->Equipment())
            ++items[unit->Equipment()->Type()];
    }
    for (const auto& [role, count] : personnel) {
        const int assigned = roles.contains(role) ? roles.at(role) : 0;
        if (assigned < count)
            return {false, fmt::format("Missing required personnel: {} ({} needed, {} assigned)", RoleWords(role),
                                       count, assigned)};
        if (assigned > count)
            return {false, fmt::format("Too many personnel assigned: {} ({} needed, {} assigned)", RoleWords(role),
                                       count, assigned)};
    }
    for (const auto& [type, count] : equipment) {
        const int assigned = items.contains(type) ? items.at(type) : 0;
        if (assigned < count)
            return {false, fmt::format("Missing required equipment: {} ({} needed, {} assigned)", TypeWords(type),
                                       count, assigned)};
        if (assigned > count)
            return {false, fmt::format("Too much equipment assigned: {} ({} needed, {} assigned)", TypeWords(type),
                                       count, assigned)};
    }
    // The loops above go through the requirements and so cannot see a kind that isn't among them.
    // These two go the other way: a medic sent on a job for two soldiers would pass the first
    // loops and is refused here.
    for (const auto& [role, count] : roles)
        if (!personnel.contains(role))
            return {false, fmt::format("Unnecessary personnel assigned: {} ({} assigned, but not required)",
                                       RoleWords(role), count)};
    for (const auto& [type, count] : items)
        if (!equipment.contains(type))
            return {false, fmt::format("Unnecessary equipment assigned: {} ({} assigned, but not required)",
                                       TypeWords(type), count)};
    return {true, {}};
}

// ---- Settling

void PMCMissionOrContractSystem::CompleteContract(const Ref<PMCMissionOrContract>& job, const Units& units,
                                                  bool isSuccess) const
{
    // An end popup queued twice, or a lease voided while its end popup waits, must not settle the job again.
    if (job->Status() == PMCContractStatus::Completed || job->Status() == PMCContractStatus::Failed)
        return;
    // The three amounts are drawn before the outcome is looked at, so a success and a failure use
    // up the same number of draws at this point.
    const int trustGain = SharedDraw(5, 10);
    const int trustLoss = SharedDraw(2, 5);
    // Softens the loss of reputation on failure. A job worth 8 points costs 4 to 6 of them, and a
    // job worth 3 costs 1 to 3.
    const int rebate = job->ReputationValue() >= 6 ? SharedDraw(2, 4) : SharedDraw(0, 2);
    auto& books = *company->Finances();
    if (isSuccess) {
        // A lease that runs its course is paid here once more, on top of its yearly payments.
        books.IncreaseBankAccountBusiness(job->RewardValue());
        books.IncreaseTotalIncome(job->RewardValue());
        company->Reputation()->IncreaseReputationValue(job->ReputationValue());
        if (job->Client())
            job->Client()->IncreaseTrustLevel(static_cast<float>(trustGain));
        engine::Log(fmt::format("Contract '{}' completed successfully! Earned ${}.", job->Name(), job->RewardValue()));
    } else {
        // The rebate can exceed the job's worth: 1 point less a rebate of 2 gives -1. The test for
        // 1 or more keeps such a value from reaching DecreaseReputationValue.
        if (const int penalty = job->ReputationValue() - rebate; penalty >= 1)
            company->Reputation()->DecreaseReputationValue(penalty);
        if (job->Client())
            job->Client()->DecreaseTrustLevel(static_cast<float>(trustLoss));
        engine::Log("Contract '" + job->Name() + "' failed. Reputation reduced.");
    }
    // Works on the units passed in and writes the changes of skill and morale into them, so it
    // comes before they are stored on the job.
    CalculateOutcomeForPersonnel(units, isSuccess);
    job->SetDeployedUnits(units);
    // From here on the guard at the top stops a second settling. The status also takes the job out
    // of the yearly lease payments, which go to jobs in progress only.
    job->SetStatus(isSuccess ? PMCContractStatus::Completed : PMCContractStatus::Failed);
    RegisterContractToClient(job);
    // Units come back into service whether the job was won or lost. This touches the availability
    // flag alone; wounds and losses are the business of the methods further down.
    for (const auto& unit : units) {
        if (!unit)
            continue;
        if (unit->Type() == PMCUnitType::Human && unit->Personnel())
            unit->Personnel()->SetIsAvailable(true);
        else if (unit->Type() == PMCUnitType::Equipment && unit->Equipment())
            unit->Equipment()->SetIsAvailable(true);
    }
    // The job may sit in several of these lists at once, as in the overall list and the one of its
    // kind, and erasing where it is absent does nothing. A list added to the company for open jobs
    // belongs here too, or settled jobs would stay in it.
    for (auto* list : {&company->AllAvailableMissionsAndContracts(), &company->ActiveMissionsAvailable(),
                       &company->PassiveContractsAvailable(), &company->LeaseContractsAvailable(),
                       &company->LeaseContractsInProgress()})
        std::erase(*list, job);
    company->FinishedContracts().push_back(job);
    AnalyticsWrapperService::LogAnalyticsEvent(std::string("warlord_contract_") + (isSuccess ? "True" : "False"));
    // Saved last, so that the file holds the pay, the status and the moved job together.
    CharacterService().SaveMainCharacterDataToFile();
}

void PMCMissionOrContractSystem::CalculateOutcomeForPersonnel(const Units& units, bool isSuccess) const
{
    if (units.empty())
        return;
    // Drawn once for the whole team, so its members gain or lose the same amounts. An empty team
    // has returned already and uses up no draws.
    const int skill = SharedDraw(1, 3);
    const int morale = SharedDraw(1, 3);
    const int loyalty = SharedDraw(1, 3);
    for (const auto& unit : units) {
        if (!unit || !unit->Personnel() || !unit->Personnel()->Character())
            continue;
        const auto& member = unit->Personnel();
        const auto& person = *member->Character()->CharacterPersonalData();
        // The dead are passed over, so someone killed on the job gains no skill and the unit
        // records no change for them.
        if (!person.IsAlive())
            continue;
        auto& stats = *member->Character()->CharacterStatsData();
        // Skill goes up after a failure as well; only morale and loyalty follow the outcome. With
        // draws of 2, 3 and 1, a lost job gives skill +2, morale -3 and loyalty -1, and the unit
        // stores the morale change as -3.
        member->IncreaseSkill(skill);
        unit->SetSkillValueChanged(skill);
        if (isSuccess) {
            member->IncreaseMorale(morale);
            stats.IncreaseLoyalty(loyalty);
            unit->SetMoraleValueChanged(morale);
        } else {
            member->DecreaseMorale(morale);
            stats.DecreaseLoyalty(loyalty);
            unit->SetMoraleValueChanged(-morale);
        }
        engine::Log(fmt::format("{} {} {} {} skill: +{}, morale: {}{}, loyalty: {}{}", isSuccess ? "WON!" : "LOST!",
                                person.FirstName(), person.LastName(), engine::NameOf(member->RoleType()), skill,
                                isSuccess ? "+" : "-", morale, isSuccess ? "+" : "-", loyalty));
    }
}

// A job without a client, from a damaged table or save, is filed in the finished list only.
void PMCMissionOrContractSystem::RegisterContractToClient(const Ref<PMCMissionOrContract>& job) const
{
    const auto& own = job->Client();
    if (!own)
        return;
    // Clients are matched by UID and not by object, because an offer carries a client object of
    // its own. When the company already knows that UID, the job goes to the known client and the
    // list does not gain a second entry for it.
    const auto known =
        engine::FindFirst(company->Clients(), [&](const auto& client) { return client->UID() == own->UID(); });
    if (known) {
        known->AddContract(job);
        return;
    }
    own->AddContract(job);
    company->Clients().push_back(own);
}

namespace {

// Lists the kinds with their counts, as in "Soldier (5)", parted by commas, or "None" for a job
// without that sort of requirement. It works for both count maps, since only the enum type
// differs.
template <class Counts>
std::string RequirementText(const Counts& counts)
{
    if (counts.empty())
        return "None";
    std::string text;
    for (const auto& [kind, count] : counts)
        text += fmt::format(" {} ({}),", TovrennaUtilities::SplitCamelCase(engine::NameOf(kind)), count);
    // Each entry was written with a space before it and a comma after it, so the text starts and
    // ends with one too many. Cutting from the first character that is no space to the last that
    // is no comma removes both.
    const size_t first = text.find_first_not_of(' ');
    const size_t last = text.find_last_not_of(',');
    return first == std::string::npos || last == std::string::npos || last < first
               ? ""
               : text.substr(first, last - first + 1);
}

} // namespace

std::string PMCMissionOrContractSystem::PersonnelRequirementText(const PMCMissionOrContract& job)
{
    return RequirementText(job.RequiredPersonnel());
}

std::string PMCMissionOrContractSystem::EquipmentRequirementText(const PMCMissionOrContract& job)
{
    return RequirementText(job.RequiredEquipment());
}

std::string PMCMissionOrContractSystem::GetTextOfWhatHappened(const Ref<PMCMissionOrContract>& job,
                                                              bool isSuccess) const
{
    using Data = WarlordContentData;
    // Only these four kinds have texts to draw from, a success list and a failure list each. Other
    // active kinds, and passive jobs and leases, whose active type is None, get the fixed sentence
    // of the default case.
    switch (job->ActiveMissionType()) {
    case PMCActiveMissionType::HostageRescue:
        return DrawWarlordText(isSuccess ? Data::HostageRescueSuccessTexts : Data::HostageRescueFailTexts);
    case PMCActiveMissionType::TankBattle:
        return DrawWarlordText(isSuccess ? Data::TankBattleSuccessTexts : Data::TankBattleFailTexts);
    case PMCActiveMissionType::HelicopterEscape:
        return DrawWarlordText(isSuccess ? Data::HelicopterEscapeSuccessTexts : Data::HelicopterEscapeFailTexts);
    case PMCActiveMissionType::Assassination:
        return DrawWarlordText(isSuccess ? Data::AssassinationSuccessTexts : Data::AssassinationFailTexts);
    default: return isSuccess ? "Congratulations! Mission was successful." : "Oh... mission failed.";
    }
}

// ---- Losses

void PMCMissionOrContractSystem::TakeSomeDamage(const Ref<PMCUnit>& unit, float risk) const
{
    // The ranges overlap, so a risk of 50 (15 to 34) can hurt less than a risk of 30 (8 to 19).
    // Each band leaves out its upper end, which gives a fractional risk such as 19.5 exactly one
    // band; the last one takes in 100. A risk outside 0 to 100 does no damage.
    int damage = 0;
    if (risk >= 0 && risk < 20)
        damage = SharedDraw(3, 9);
    else if (risk >= 20 && risk < 40)
        damage = SharedDraw(8, 19);
    else if (risk >= 40 && risk < 60)
        damage = SharedDraw(15, 34);
    else if (risk >= 60 && risk < 80)
        damage = SharedDraw(20, 44);
    else if (risk >= 80 && risk <= 100)
        damage = SharedDraw(30, 64);
    const auto mine = PlayersCompany(company);
    if (unit->Type() == PMCUnitType::Human && unit->Personnel()) {
        const auto& member = unit->Personnel();
        // Only members still in the company are hurt, so someone already removed from it is
        // neither wounded nor killed a second time.
        if (engine::Has(mine->Personnel(), member)) {
            auto& stats = *member->Character()->CharacterStatsData();
            // Health stops at 0 and never goes below: 12 health with 30 damage leaves 0. The test
            // that follows then has the member killed through the personnel system.
            stats.SetHealth(std::max(stats.Health() - damage, 0.0));
            if (stats.Health() <= 0)
                PMCPersonnelSystem(mine).KillPersonnelCharacter(
                    member->Character()->CharacterPersonalData()->IdentityString(), "Killed in battle");
        }
        engine::Log(fmt::format("deployedUnit.Personnel {} damage taken: {}",
                                member->Character()->CharacterPersonalData()->FirstName(), damage));
    } else if (unit->Type() == PMCUnitType::Equipment && unit->Equipment()) {
        const auto& item = unit->Equipment();
        if (engine::Has(mine->Equipments(), item)) {
            // Condition is a whole number with 0 as its floor. An item at 20 that takes 25 ends at
            // 0, is below 1 and gets broken; one left at 1 still works.
            item->SetCondition(std::max(item->Condition() - damage, 0));
            if (item->Condition() < 1)
                PMCEquipmentSystem(mine).BreakEquipment(item);
        }
        engine::Log(fmt::format("deployedUnit.Equipment {} damage taken: {}", item->Name(), damage));
    }
}

Units PMCMissionOrContractSystem::ExecuteConsequencesOfTheMission(const Units& units, float risk) const
{
    for (const auto& unit : units) {
        if (!unit)
            continue;
        if (unit->Type() == PMCUnitType::Human && unit->Personnel()) {
            const auto& member = unit->Personnel();
            // Two hurdles in a row: the skill test, then one chance in three. Even a member who
            // passes the first every time therefore escapes in only a third of the cases, and the
            // second draw isn't taken when the first test fails.
            if (HighTarget(member->Skill()) && SharedRandom().Next(0, 3) == 1) {
                engine::Log(fmt::format("deployedUnit.Personnel {} has skill: {}% so evading damage",
                                        member->Character()->CharacterPersonalData()->FirstName(), member->Skill()));
                continue;
            }
            TakeSomeDamage(unit, risk);
        } else if (unit->Type() == PMCUnitType::Equipment && unit->Equipment()) {
            // Equipment has no way to evade: it burns 5 to 49 fuel and then takes damage as well.
            unit->Equipment()->DecreaseFuel(SharedDraw(5, 49));
            TakeSomeDamage(unit, risk);
        }
    }
    // Saved once after the loop and not for each unit. The units returned are the ones passed in,
    // with the wounds already applied to the people and items they hold.
    CharacterService().SaveMainCharacterDataToFile();
    return units;
}

std::pair<std::string, Units> PMCMissionOrContractSystem::FailedMissionOutcomeConsequences(const Units& units,
                                                                                           float risk) const
{
    // One failure in five brings no special losses, only the ordinary fuel use and damage. The
    // report is then empty, which sets this case apart, since the long way below puts a sentence
    // in when it has nothing to tell.
    if (OneIn(5))
        return {std::string(), ExecuteConsequencesOfTheMission(units, risk)};
    const auto mine = PlayersCompany(company);
    std::vector<std::string> lines;
    for (const auto& unit : units) {
        if (!unit)
            continue;
        if (unit->Type() == PMCUnitType::Equipment && unit->Equipment()) {
            const auto& item = unit->Equipment();
            const std::string type(engine::NameOf(item->Type()));
            // A failed mission burns 20 to 59 fuel, more than the 5 to 49 of the plain case above,
            // and does so before the item's fate is decided.
            item->DecreaseFuel(SharedDraw(20, 59));
            // Settles the fate of one item and answers whether it must still be broken afterwards.
            // Each path that reports no loss ends in TakeSomeDamage, so an item that escapes the
            // drama is still damaged.
            const bool breakIt = [&] {
                if (HighTarget(risk)) {
                    if (OneIn(10)) {
                        lines.push_back("Your " + type + " was destroyed during the mission.\n");
                        return true;
                    }
                } else if (HighTarget(risk)) {
                    if (OneIn(10)) {
                        lines.push_back("Your " + type + " fell into enemy hands.\n");
                        // The capture is recorded on the item before it leaves the company.
                        // Returning false afterwards keeps it from being broken too, and skips the
                        // ordinary damage.
                        item->SetCapturedData(true, "");
                        PMCEquipmentSystem(mine).RemoveEquipment(item);
                        return false;
                    }
                } else if (OneIn(5)) {
                    lines.push_back("Your " + type + " sustained heavy damage and is no longer usable.\n");
                    return true;
                }
                TakeSomeDamage(unit, risk);
                return false;
            }();
            // Breaking is put off until here and done only for an item the company still holds.
            if (breakIt && engine::Has(mine->Equipments(), item))
                PMCEquipmentSystem(mine).BreakEquipment(item);
        } else if (unit->Type() == PMCUnitType::Human && unit->Personnel()) {
            const auto& member = unit->Personnel();
            const auto& person = *member->Character()->CharacterPersonalData();
            // The bracket is left open on purpose of the wording: each message below begins its
            // own text with the closing one. A new message has to do the same.
            const std::string name =
                person.FirstName() + " " + person.LastName() + " (" + RoleWords(member->RoleType());
            const PMCPersonnelSystem staff(mine);
            if (HighTarget(risk)) {
                // Passing the risk test is not yet a loss. The member must also fail on skill or
                // meet a one in ten chance; otherwise the blow is only damage, which may still
                // kill through TakeSomeDamage.
                if (LowTarget(member->Skill()) || OneIn(10)) {
                    lines.push_back("Your operative, " + name + "), was killed in action.\n");
                    staff.KillPersonnelCharacter(person.IdentityString(), "Killed in battle");
                } else
                    TakeSomeDamage(unit, risk);
            } else if (HighTarget(risk)) {
                if (LowTarget(member->Skill()) || OneIn(10)) {
                    lines.push_back("Your agent, " + name + "), was captured by enemy forces.\n");
                    // The flag is set first and the removal follows, so the member already counts
                    // as captured when the personnel system takes them off the books. Running
                    // away, below, keeps the same order.
                    member->SetCapturedData(true, "");
                    staff.RemovePersonnelCharacter(member, true);
                } else
                    TakeSomeDamage(unit, risk);
            } else if (LowTarget(member->Character()->CharacterStatsData()->Loyalty()) && OneIn(5)) {
                lines.push_back("During the chaos, " + name + ") abandoned the mission and disappeared.\n");
                member->SetHasRanAway(true);
                staff.RemovePersonnelCharacter(member, true);
            } else
                TakeSomeDamage(unit, risk);
        }
    }
    std::string report;
    for (const auto& line : lines)
        report += (report.empty() ? "" : " ") + line;
    // Reached when nobody was lost, though units may well have been wounded, as ordinary damage
    // adds no line to the report.
    if (report.empty())
        report = "The mission failed, but no significant losses were reported.";
    CharacterService().SaveMainCharacterDataToFile();
    return {report, units};
}

// ---- Leases

void PMCMissionOrContractSystem::StartLeaseContract(const Ref<PMCMissionOrContract>& job, const Units& units) const
{
    job->SetDeployedUnits(units);
    std::vector<Ref<PMCPersonnel>> members;
    std::vector<Ref<PMCEquipment>> items;
    std::vector<std::string> memberNames, itemNames;
    for (const auto& unit : units) {
        if (!unit)
            continue;
        // What the unit holds decides here, not its type: a person is looked for first, an item
        // only if there is none. The objects go to the availability switch and the texts to the
        // popup.
        if (const auto& member = unit->Personnel()) {
            members.push_back(member);
            const auto& person = *member->Character()->CharacterPersonalData();
            memberNames.push_back(person.FirstName() + " " + person.LastName() + " (" + RoleWords(member->RoleType()) +
                                  ")");
        } else if (const auto& item = unit->Equipment()) {
            items.push_back(item);
            itemNames.push_back(item->Name() + " (" + TypeWords(item->Type()) + ")");
        }
    }
    // Takes the units out of service for the length of the lease, so that they don't count as free
    // for another job. CompleteContract gives them back.
    ToggleDeployedUnitsAvailability(members, items, false);
    const auto mine = PlayersCompany(company);
    std::erase(mine->AllAvailableMissionsAndContracts(), job);
    std::erase(mine->LeaseContractsAvailable(), job);
    // The yearly payment skips a lease with any other status, so without this line the lease would
    // be listed but would earn nothing.
    job->SetStatus(PMCContractStatus::InProgress);
    // Given whole, as a company from an old file may not hold the list yet. A lease already running is not listed a
    // second time: listed twice it would be paid twice a year (an obvious fault mended).
    if (std::vector leases = mine->LeaseContractsInProgress(); !engine::Has(leases, job)) {
        leases.push_back(job);
        mine->SetLeaseContractsInProgress(std::move(leases));
    }

    const auto& player = CharacterService::GET_MainCharacterData();
    // A job may have no client, so name and faction fall back to empty text here and are then used
    // in both the popup and the storyline.
    const std::string clientName = job->Client() ? job->Client()->Name() : std::string();
    const std::string faction =
        job->Client() ? TovrennaUtilities::SplitCamelCase(engine::NameOf(job->Client()->Faction())) : std::string();
    SupportPopup().LoadAndShowSupportPopupInfoWthDetailsAndProgressBars(
        "Lease Contract Started",
        "Your PMC has started a new contract '" + job->Name() + "' with briefing: " + Sentence(job->Description()),
        job->ImagePath(),
        {{"Client:", clientName + " (" + faction + ")"},
         {"Years:", std::to_string(job->YearsDurationTotal())},
         {"Yearly Income:", engine::FormatMoney(player->Currency(), job->RewardValue())},
         {"Personnel:", UnitNames(memberNames)},
         {"Equipments:", UnitNames(itemNames)}});
    MainStoryDataService().AddTextToStoryline(
        fmt::format("My PMC has started a new lease contract with client {} ({}) for {} years.", clientName, faction,
                    job->YearsDurationTotal()),
        job->ImagePath(), true);
    // Raised at the very end, when the lease is recorded and both the popup and the storyline
    // entry have been handed over.
    TovrennaEventsDispatcher::CloseAllOpenViews.Raise();
}

// Sets the flag on the company's own records, found by identity string for people and by UID for
// items, and not on the objects passed in. That way it still reaches the right record when a unit
// holds a separate object for the same person. Whoever the company no longer lists is left alone.
void PMCMissionOrContractSystem::ToggleDeployedUnitsAvailability(const std::vector<Ref<PMCPersonnel>>& members,
                                                                 const std::vector<Ref<PMCEquipment>>& items,
                                                                 bool isAvailable) const
{
    std::vector<std::string> identities, uids;
    for (const auto& member : members)
        identities.push_back(member->Character()->CharacterPersonalData()->IdentityString());
    for (const auto& item : items)
        uids.push_back(item->UID());
    const auto mine = PlayersCompany(company);
    for (const auto& member : mine->Personnel())
        if (engine::Has(identities, member->Character()->CharacterPersonalData()->IdentityString()))
            member->SetIsAvailable(isAvailable);
    for (const auto& item : mine->Equipments())
        if (engine::Has(uids, item->UID()))
            item->SetIsAvailable(isAvailable);
}

// Every lease in progress is paid each year. The year after its term is paid too, and ends it: the end popup comes
// then, and again each year until the player has seen it and the lease is settled.
void PMCMissionOrContractSystem::ProcessYearlyLeaseContractsIncome() const
{
    // A copy of the list, so that the loop does not depend on the company's own list staying
    // unchanged while popups are queued.
    const auto leases = company->LeaseContractsInProgress();
    for (const auto& lease : leases) {
        if (lease->Status() != PMCContractStatus::InProgress)
            continue;
        company->Finances()->IncreaseBankAccountBusiness(lease->RewardValue());
        company->Finances()->IncreaseTotalIncome(lease->RewardValue());
        engine::Log(fmt::format("LEASE CONTRACT years: {}!", lease->YearsDurationTotal()));
        lease->IncreaseCurrentYearDuration();
        // The counter has been raised just before, so with a term of 3 a lease at year 2 goes to 3
        // and runs on, while one at year 3 goes to 4 and gets its end popup. The status isn't
        // changed here; that waits for CompleteContract.
        if (lease->CurrentYearDuration() > lease->YearsDurationTotal()) {
            engine::Log("LEASE CONTRACT - FINISHED need to remove it!");
            WarlordYearlyPopupsDataService().EnqueuePopupData_FinishLeaseContract(lease, true);
        }
    }
}

// ---- A fight with a rival

std::string PMCMissionOrContractSystem::GeneratePassiveContractOutcome(const Ref<PrivateMilitaryCompany>& company,
                                                                       const Ref<PMCRivalCompany>& rival) const
{
    // The ally lists are kept as they stood at the start. Someone brought to 0 health in the first
    // round of blows stays in them and still counts when the allies' skills are added up against
    // the enemy.
    const auto allies = company->AlivePersonnel();
    const auto allyItems = company->OperatingEquipments();
    const auto& enemies = rival->Personnel();
    const auto& enemyItems = rival->Equipments();
    const auto skills = [](const std::vector<Ref<PMCPersonnel>>& members) {
        int total = 0;
        for (const auto& member : members)
            total += member->Skill();
        return total;
    };
    const auto powers = [](const std::vector<Ref<PMCEquipment>>& items) {
        int total = 0;
        for (const auto& item : items)
            total += item->Power();
        return total;
    };
    std::vector<std::string> lines;
    std::vector<std::string> lists[8];
    // These names index the lists above and have to follow the order of Headings further down,
    // since the report pairs list and heading by position alone. A new entry means changing the
    // array size, the headings and the final loop as well.
    enum {
        DamagedAllyItems,
        DestroyedAllyItems,
        WoundedAllies,
        DeadAllies,
        DamagedEnemyItems,
        DestroyedEnemyItems,
        WoundedEnemies,
        DeadEnemies
    };
    const auto hitMembers = [&](const std::vector<Ref<PMCPersonnel>>& side, int otherSkills, bool isAlly) {
        for (const auto& member : side) {
            // The draw is multiplied by how many times the other side's total skill goes into this
            // member's own, in whole numbers. Against a total of 150, skill 40 gives 3, so a draw
            // of 10 takes 30 health. Against a total of 30 it gives 0, and the member goes unhurt.
            // The maximum with 1 prevents a division by zero.
            const int blow = SharedDraw(5, 29) * (otherSkills / std::max(member->Skill(), 1));
            auto& stats = *member->Character()->CharacterStatsData();
            stats.SetHealth(std::max(stats.Health() - blow, 0.0));
            const std::string who = member->Character()->CharacterPersonalData()->FirstName() + " (" +
                                    std::string(engine::NameOf(member->RoleType())) + ")";
            // Health is looked at before the blow, so a member already at 0 is listed as dead even
            // when the blow is 0. This method changes health and condition only; it takes nobody
            // off either company's lists.
            if (stats.Health() <= 0) {
                lists[isAlly ? DeadAllies : DeadEnemies].push_back(who);
                lines.push_back(who + (isAlly ? " was caught in an ambush and didn't make it."
                                              : " from the enemy was taken down in a surprise attack."));
            } else if (blow == 0) {
                lines.push_back(who + (isAlly
                                           ? " flanked the enemy and eliminated a key target."
                                           : " from the enemy team spotted your squad early and opened fire first!"));
            } else {
                lists[isAlly ? WoundedAllies : WoundedEnemies].push_back(who);
                lines.push_back(who + (isAlly ? " took a hit but managed to escape with injuries."
                                              : " from the enemy squad was injured but retreated."));
            }
        }
    };
    const auto hitItems = [&](const std::vector<Ref<PMCEquipment>>& side, int otherPower, bool isAlly) {
        for (const auto& item : side) {
            // The same rule with power in place of skill: a total of 90 against an item of power
            // 50 gives 1, so the draw of 5 to 29 counts once. Strong items facing a weak side take
            // nothing.
            const int blow = SharedDraw(5, 29) * (otherPower / std::max(item->Power(), 1));
            item->SetCondition(std::max(item->Condition() - blow, 0));
            const std::string what = item->Name() + " (" + std::string(engine::NameOf(item->Type())) + ")";
            // An item hit for 0 that still has condition left appears nowhere in the report,
            // whereas an unhurt member gets a line about a feat.
            if (item->Condition() == 0) {
                lists[isAlly ? DestroyedAllyItems : DestroyedEnemyItems].push_back(what);
                lines.push_back(isAlly ? what + " was completely destroyed in the crossfire!"
                                       : "Enemy " + what + " was obliterated by your squad's firepower!");
            } else if (blow >= 1) {
                lists[isAlly ? DamagedAllyItems : DamagedEnemyItems].push_back(what);
                lines.push_back(isAlly ? what + " sustained heavy damage but remains operational."
                                       : "Enemy " + what + " was damaged but still in the fight.");
            }
        }
    };
    // People are set against people and items against items, so equipment does nothing for the
    // soldiers' odds. If one side has nobody, its total is 0 and the other side's members take no
    // damage.
    hitMembers(allies, skills(enemies), true);
    hitMembers(enemies, skills(allies), false);
    hitItems(allyItems, powers(enemyItems), true);
    hitItems(enemyItems, powers(allyItems), false);
    CharacterService().SaveMainCharacterDataToFile();

    static constexpr const char* Headings[] = {
        "\n\nDamaged Ally Equipment: ",  "\n\nDestroyed Ally Equipment: ", "\n\nWounded Ally Personnel: ",
        "\n\nDead Ally Personnel: ",     "\n\nDamaged Enemy Equipment: ",  "\n\nDestroyed Enemy Equipment: ",
        "\n\nWounded Enemy Personnel: ", "\n\nDead Enemy Personnel: "};
    // Puts the separator between parts only, so an empty list gives empty text.
    const auto join = [](const std::vector<std::string>& parts, std::string_view with) {
        std::string text;
        for (const auto& part : parts)
            text += (text.empty() ? "" : std::string(with)) + part;
        return text;
    };
    std::string report = "-- Battle Report --\n" + join(lines, "\n");
    // Each heading is printed even if its list is empty, so the report has the same eight sections
    // after every fight.
    for (int list = 0; list < 8; ++list)
        report += Headings[list] + join(lists[list], ", ");
    return report;
}

} // namespace TOVRENNA_FILES::Scripts
