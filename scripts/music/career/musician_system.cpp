/*
 * Holds the rules of the musician career: its start and end, the yearly step, bands and names,
 * contract terms, sales, live fees, and the lookups by genre and role. The state lives in the
 * player's musician record, which the methods fetch anew, so MusicianSystem objects are made on
 * the spot wherever one is needed. The formulas take buzz, skill and fame on a scale of 0 to 100
 * and mostly mix in random draws. Yearly sales and the lift of a music video both end in Sold,
 * whose result the recording then books.
 */
#include "scripts/music/career/musician_system.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "scripts/character/avatar/character_visual_manager.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/character/services/character_precondition_service.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/details_actions/details/dynamic_details_actions.h"
#include "scripts/fame/popups/fame_popup_data_service.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/main_screen/services/iap_service.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/music/records/musician_profession.h"
#include "scripts/music/scenarios/musician_scenarios.h"
#include "scripts/music/texts/musician_data_texts.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/occupation/records/unique_profession.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/supporting_main_popup.h"
#include "scripts/progression/skill_type.h"
#include "scripts/progression/skills_data.h"
#include "scripts/relationships/relationship_service.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace TOVRENNA_FILES::Scripts {

namespace {

using Certification = MusicRecordingCertificationLevelType;

// The callers use the result without a null check, so these methods need a loaded life.
Ref<MainCharacter> Player()
{
    return CharacterService::GET_MainCharacterData();
}

std::string Lower(std::string_view text)
{
    return engine::ToLower(text);
}

std::string Name(auto value)
{
    return std::string(engine::NameOf(value));
}

double Clamp(double value, double low, double high)
{
    return std::clamp(value, low, high);
}

// A draw in [0, 1) of the shared source.
double Uniform()
{
    return SharedRandom().NextDouble();
}

// Saturates, because a plain cast of a double outside the range of int64_t is undefined behaviour.
int64_t ToMoney(double value)
{
    return engine::SaturatingCast<int64_t>(value);
}

// Rounds to two decimals first and converts to an integer second, so the result counts whole units
// of money and not hundredths: 1234.567 yields about 1234, not 123457.
int64_t ToCents(double value)
{
    return ToMoney(engine::RoundHalfToEven(value, 2));
}

// Shared by the yearly star, the contract renewal and the award nomination, so a change here
// shifts all three.
bool BuzzRoll(double buzz)
{
    return ProbabilityAndRandomizerService().GetRandomChanceBoolOutOf100TargetHigh(buzz);
}

// The upper bound of Next is exclusive, so the draw is 0 or 1.
bool Coin()
{
    return SharedRandom().Next(0, 2) == 1;
}

// The copies and the price feed the sales formulas. Each low and high pair is the budget at buzz 0
// and at buzz 100, before skill and noise are applied.
struct RecordingTerms {
    double baseCopies;
    double pricePerCopy;
    double productionLow, productionHigh;
    double marketingLow, marketingHigh;
};

RecordingTerms TermsOf(MusicRecordingType type)
{
    switch (type) {
    case MusicRecordingType::Album: return {140'000, 15, 50'000, 1'000'000, 100'000, 5'000'000};
    case MusicRecordingType::Single: return {110'000, 5, 10'000, 200'000, 50'000, 1'000'000};
    // Any type but album and single lands here: a price between those two, with the single's
    // budget ranges.
    default: return {120'000, 7, 10'000, 200'000, 50'000, 1'000'000};
    }
}

// Scales only the core part of a release's sales; the yearly sales do not look at the genre.
// Alternative takes the neutral default.
float GenreMultiplier(MusicGenreType genre)
{
    switch (genre) {
    case MusicGenreType::Country: return 1.03f;
    case MusicGenreType::Electronic: return 1.08f;
    case MusicGenreType::Pop: return 1.20f;
    case MusicGenreType::Rap: return 1.15f;
    case MusicGenreType::Reggae: return 0.96f;
    case MusicGenreType::RNB: return 1.10f;
    case MusicGenreType::Rock: return 1.05f;
    case MusicGenreType::Folk: return 0.94f;
    case MusicGenreType::Worship: return 0.92f;
    default: return 1.00f;
    }
}

// Bassist, cellist, saxophonist and drummer take the neutral default.
float RoleMultiplier(MusicianCareerType role)
{
    switch (role) {
    case MusicianCareerType::Singer: return 1.10f;
    case MusicianCareerType::Guitarist: return 1.03f;
    case MusicianCareerType::Pianist: return 1.02f;
    case MusicianCareerType::DJ: return 1.06f;
    default: return 1.00f;
    }
}

// A solo artist is the neutral case; the band gains a little and the independent artist loses a
// little.
float RouteMultiplier(MusicianRouteType route)
{
    switch (route) {
    case MusicianRouteType::Independent: return 0.92f;
    case MusicianRouteType::Band: return 1.06f;
    default: return 1.00f;
    }
}

// How strongly a recording still sells by its age: 1.0 at five years, 0.5 at nine, and 0.35 from
// ten on. The early return below 1 also keeps a negative age from indexing outside the table.
double AgeMultiplier(int years)
{
    if (years < 1)
        return 2.0;
    static constexpr double ByYear[] = {2.0, 1.7, 1.4, 1.2, 1.1, 1.0, 0.7, 0.7, 0.5, 0.5};
    return years > 9 ? 0.35 : ByYear[years];
}

// Fed with the level held before the year's sales, so a recording that turns Gold this year sells
// at the Gold rate from the next update on.
double LevelMultiplier(Certification level)
{
    switch (level) {
    case Certification::Gold: return 1.4;
    case Certification::Platinum: return 1.8;
    case Certification::DoublePlatinum: return 2.2;
    case Certification::Diamond: return 2.8;
    default: return 1.0;
    }
}

// A royalty of 0 is a release without a label, which keeps everything; above 1 it is a percentage.
double SalesShare(double royaltyPercent)
{
    // Zero has to be caught before the clamp, which would turn it into a share of nothing.
    if (royaltyPercent == 0)
        return 1;
    // Both notations are accepted: 15 gives 0.15, and 0.15 stays as it is. Exactly 1 counts as the
    // whole and not as one percent.
    return Clamp(royaltyPercent > 1 ? royaltyPercent / 100 : royaltyPercent, 0, 1);
}

// Turns a growth rate into new copies, levels and money. A single with 100,000 copies at a rate of
// 0.05 adds 5,000 copies and 25,000 of revenue, of which a royalty of 20 pays 5,000. Growth is a
// share of the current copies, so a recording with 0 copies stays at 0.
MusicianSystem::YearlySalesUpdateResult Sold(int64_t current, double rate, MusicRecordingType type,
                                             double royaltyPercent)
{
    MusicianSystem musician;
    MusicianSystem::YearlySalesUpdateResult result;
    result.CertificationBefore = musician.GetMusicRecordingCertificationLevelTypeByCopiesSoldNumber(current);
    // The floor of 0 means that copies are not taken back, even at a negative rate.
    const int64_t added = std::max<int64_t>(0, ToMoney(engine::RoundHalfToEven(rate * static_cast<double>(current))));
    result.CopiesAddedThisYear = added;
    result.NewCopiesSoldTotal = engine::SaturatingAdd(current, added);
    // The caller compares this level with the one before to decide on the certification popup, so
    // both must come from the same thresholds.
    result.CertificationAfter =
        musician.GetMusicRecordingCertificationLevelTypeByCopiesSoldNumber(result.NewCopiesSoldTotal);
    // Only the copies added now earn money; the earlier ones were paid for when they were sold.
    result.RevenueThisYear = ToMoney(engine::RoundHalfToEven(static_cast<double>(added) * TermsOf(type).pricePerCopy));
    result.PlayerProceedsThisYear =
        ToMoney(engine::RoundHalfToEven(static_cast<double>(result.RevenueThisYear) * SalesShare(royaltyPercent)));
    return result;
}

// Fee of one appearance: a whole number between the two bounds, both included.
int64_t FeeBetween(double buzz, double fame, double lowBase, double lowStep, double highBase, double highStep)
{
    buzz = Clamp(buzz, 0, 100);
    fame = Clamp(fame, 0, 100);
    // Fame raises both bounds alike, from no change at 0 to double at 100.
    const double m = 1 + fame / 100;
    const int low = engine::SaturatingCast<int>((lowBase + lowStep * buzz) * m);
    const int high = engine::SaturatingCast<int>((highBase + highStep * buzz) * m);
    // One is added because the upper bound of Next is exclusive. The max keeps the range valid
    // should the bounds ever cross.
    return SharedRandom().Next(low, std::max(low, high) + 1);
}

// One lasting empty list, so that a lookup which returns a reference has something to refer to for
// an unknown genre.
const MusicianSystem::Names& NoNames()
{
    static const MusicianSystem::Names none;
    return none;
}

} // namespace

// ---- The record

MusicianProfession& MusicianSystem::Career()
{
    // Makes and saves a record when the player has none, and so suits only callers that mean to
    // change the career. Readers such as IsActiveMusician look at the player directly, so that a
    // mere question does not create a record.
    const Ref<MainCharacter> player = Player();
    if (!player->UniqueProfessionMusicianData()) {
        player->SetUniqueProfessionMusicianData(New<MusicianProfession>());
        CharacterService().SaveMainCharacterDataToFile();
    }
    return *player->UniqueProfessionMusicianData();
}

// The record alone does not prove a running career, since CompleteMusicianProfession resets it
// without removing it.
bool MusicianSystem::IsActiveMusician()
{
    const auto& career = Player()->UniqueProfessionMusicianData();
    return career && career->IsActive();
}

// Popularity counts only once the player is famous; below that, or without a fame record, the
// result is 0.
double MusicianSystem::FameOfPlayer()
{
    const auto& fame = Player()->CharacterFameData();
    return fame && fame->IsFamous() ? fame->Popularity() : 0;
}

// ---- Starting and ending

void MusicianSystem::StartMusicianProfession(const Ref<MusicianProfession>& passed)
{
    OccupationDataService occupations;
    const Ref<MainCharacter> player = Player();
    // Full-time work of another kind is left first, with its own line in the story: made jobless without it, the
    // earlier career's record stayed active beside the new one, an obvious fault mended (the helper tells the rest).
    occupations.LeaveOtherFullTimeWork(player, ProfessionType::Musician);
    occupations.MakeCharacterOccupation_Jobless(player, false);
    MusicianProfession& career = Career();

    // The reset comes before the offered terms are copied, so nothing set below is lost to it. For
    // the same reason passed must not be the player's own record, whose terms would be reset
    // before they are read. The band is not copied from passed: its name is read from the record
    // itself further down.
    career.ResetMusicianData();
    career.SetIsActive(true);
    career.SetRouteType(passed->RouteType());
    career.SetCareerType(passed->CareerType());
    career.SetGenreType(passed->GenreType());
    career.SetIconPath(passed->IconPath());
    career.SetStageName(passed->StageName());
    career.SetRecordLabel(passed->RecordLabel());
    // Buzz that survives the reset is kept. Otherwise an independent artist starts with 3 to 6 and
    // a signed one with 15 to 30, as the upper bounds are exclusive.
    if (career.MusicBuzzOfMusician() == 0)
        career.SetMusicBuzzOfMusician(career.RouteType() == MusicianRouteType::Independent
                                          ? SharedRandom().Next(3, 7)
                                          : SharedRandom().Next(15, 31));

    const std::string role = Name(career.CareerType());
    const std::string genre = Name(career.GenreType());
    // Label and band may both be missing. Empty names and zeros stand in, so the texts and the
    // contract lines can be built without further null checks; the contract lines are shown only
    // for the band and solo routes.
    const auto& label = career.RecordLabel();
    const std::string labelName = label ? label->Name() : "";
    const int royalty = label ? label->RoyaltyRate() : 0;
    const int term = label ? label->ContractYearsTerm() : 0;
    const std::string bandName = career.Band() ? career.Band()->Name() : "";

    std::string title = role, workplace, story, popupTitle, popupText, event;
    std::vector<PopupLine> lines = {{"Career:", role}, {"Genre:", genre}};
    const std::vector<PopupLine> contract = {{"Record Label:", labelName},
                                             {"Contract Years:", std::to_string(term)},
                                             {"Royalty:", fmt::format("{}%", royalty)}};
    switch (career.RouteType()) {
    case MusicianRouteType::Band:
        title = fmt::format("{} in '{}'", role, bandName);
        workplace = labelName;
        story = fmt::format("I've signed contract to produce music as a {} in the band {} for record label {}, and "
                            "royalty rate of {}%.",
                            role, bandName, labelName, royalty);
        popupTitle = "Band Musician";
        popupText = fmt::format("You signed contract to produce music as a {} in the band {} for record label {}.",
                                role, bandName, labelName);
        lines.insert(lines.end(), contract.begin(), contract.end());
        event = "musician_start_band";
        break;
    case MusicianRouteType::Solo:
        workplace = labelName;
        story = fmt::format("I've signed contract to produce music as a {} as a solo musician, for record label {}, "
                            "and royalty rate of {}%.",
                            role, labelName, royalty);
        popupTitle = "Solo Musician";
        popupText = fmt::format("Contract signed! You are now a {} under record label {}.", role, labelName);
        lines.insert(lines.end(), contract.begin(), contract.end());
        event = "musician_start_solo";
        break;
    case MusicianRouteType::Independent:
        workplace = "Independent";
        story = fmt::format("I've started to produce music as an independent {} musician.", role);
        popupTitle = "Independent Musician";
        popupText = fmt::format("You've started to produce music as an independent {} musician.", role);
        event = "musician_start_independent";
        break;
    }
    // The title doubles as a flag: a route that the switch does not list leaves it empty, and then
    // neither the popup nor the start event is sent.
    if (!popupTitle.empty()) {
        SupportPopup().LoadEnqueueSupportPopupDefaultWthDetailsAndProgressBars(
            {.type = PopupType::InfoPopup, .title = popupTitle, .text = popupText, .icon = career.IconPath()}, lines);
        AnalyticsWrapperService::LogAnalyticsEvent(event);
    }
    // Logged for any route, in addition to the start event: a singer of pop gives
    // "musician_singer_pop".
    AnalyticsWrapperService::LogAnalyticsEvent("musician_" + Lower(role) + "_" + Lower(genre));

    occupations.AddUniqueProfessionToOccupationData(
        player, New<UniqueProfessionMusician>(title, 0, career.IconPath(), "", workplace), ProfessionType::Musician);
    // The counterpart of the removal in CompleteMusicianProfession; the two have to name the same
    // precondition.
    CharacterPreconditionService().AddPreconditionOfCharacter(
        player, PreconditionRequiredType::Cond_haveMusicianProfession, false);
    // The career's screen opens a moment later, under the news of the start. Shown first, as the independent start
    // would have it, the news would be covered 0.3 s later by the screen spawned over it, and the player would see
    // it flash and vanish: an obvious fault mended by opening the screen first and the news over it.
    const bool showsNow = career.RouteType() == MusicianRouteType::Independent;
    // Captures one bool by value because it may run after this method has returned, when a
    // reference to its locals would dangle.
    const auto open = [showsNow] {
        MusicianSystem().ShowOccupationView();
        if (showsNow)
            SupportingMainPopupController().SetupControllerAndSpawnView();
    };
    // The delay hangs on the main screen; without one there is nothing to wait on and the career's
    // screen opens at once.
    if (auto* screen = engine::World::Find<MainScreenView>())
        screen->After(0.3f, open);
    else
        open();
    // Not part of the delayed step, so the story has its line before a delayed career screen
    // appears.
    MainStoryDataService().AddTextToStoryline(story, career.IconPath(), true);
}

// Ends the career but keeps the reset record on the player. A player without a record is left
// alone, and nothing is saved. The occupation entry added at the start is not touched here.
void MusicianSystem::CompleteMusicianProfession()
{
    const Ref<MainCharacter> player = Player();
    if (!player->UniqueProfessionMusicianData())
        return;
    player->UniqueProfessionMusicianData()->ResetMusicianData();
    CharacterPreconditionService().RemovePreconditionOfCharacter(
        player, PreconditionRequiredType::Cond_haveMusicianProfession, false);
    CharacterService().SaveMainCharacterDataToFile();
}

void MusicianSystem::ShowOccupationView()
{
    DynamicDetailsActionsController(DetailsViewType::FullTimeJob, "Musician").SetupControllerAndSpawnView();
}

// ---- The year

void MusicianSystem::ProcessYearlyAlgorithms_MusicianProfession()
{
    FamePopupDataService famePopups;
    const auto& career = Player()->UniqueProfessionMusicianData();
    if (!career || !career->IsActive())
        return;
    // Runs first, so the roll for stardom uses the buzz as the year's contract step left it.
    career->ProcessYearlyCareerProgress();

    // The purchase makes the star due by itself, and the short circuit then skips the roll.
    const bool isDue = IAPService::CheckIfUsingIAP(IAPType::Superstar) || BuzzRoll(career->MusicBuzzOfMusician());
    // A missing fame record, a player who is already famous or a star still waiting in the queue
    // each stop the news. The number passed with it is 10 to 25.
    const auto& fame = Player()->CharacterFameData();
    // Beside the three exceptions, the helper queues no second "New Star" in a year in which one was shown already:
    // an obvious fault mended, as another career's star, shown and so off the queue, let this one tell it again.
    if (isDue && fame && !fame->IsFamous() && !famePopups.IsNewStarWaiting())
        famePopups.EnqueueNewStarOncePerYear(FameType::Musician, SharedRandom().Next(10, 26));
    CharacterService().SaveMainCharacterDataToFile();
}

void MusicianSystem::RenewOrFinishContractAndShowPopup()
{
    const auto& career = Player()->UniqueProfessionMusicianData();
    if (!career)
        return;
    // The coin comes on top of the buzz roll, so even a roll that succeeds leaves only an even
    // chance of renewal. Whatever fails here leads to the end of the contract.
    if (BuzzRoll(career->MusicBuzzOfMusician()) && Coin())
        MusicianRecordLabelScenario().ShowContractRenewOfferPopup();
    else
        MusicianRecordLabelScenario().ShowContractTheEndPopup();
}

// The buzz roll and a coin stand before the search, and the search flips a further coin for each
// recording that qualifies. An empty result means that no popup is queued.
void MusicianSystem::CheckIfNeedToNominateAwardForMusicRecording()
{
    const auto& career = Player()->UniqueProfessionMusicianData();
    if (!career || !BuzzRoll(career->MusicBuzzOfMusician()) || !Coin())
        return;
    if (const Ref<MusicAward> award = CheckIfNeedToNominateAward(*career))
        MusicianAwardScenario().LoadAndEnqueuePopup_NominatedForAward(award);
}

// Takes the first recording, in stored order, that is at most a year old, has a buzz of 95 or more
// and wins its coin. The coin comes last in the test, so unsuitable recordings use up no draw.
// With two suitable recordings the chance of an award here is 1 - 1/4, or three in four.
Ref<MusicAward> MusicianSystem::CheckIfNeedToNominateAward(const MusicianProfession& career)
{
    for (const auto& recording : career.ReleasedMusicRecordings())
        if (recording && recording->Years() <= 1 && recording->BuzzValue() >= 95 && Coin())
            return New<MusicAward>(MusicAwardType::GoldenLyre, recording,
                                   "Icons/UniqueProfession/Musician/Awards/icon_musician_award_golden_lyre");
    return {};
}

// ---- Bands, names and genres

void MusicianSystem::CreateNewMusicBand()
{
    // The members are made for the career's genre, so the genre has to be set before this is
    // called.
    MusicianProfession& career = Career();
    const auto band = New<MusicBand>();
    for (const auto& member :
         RelationshipService().CreateMusicianMusicBandMemberCharactersByType(career.GenreType(), 2, 4))
        band->AddToBandCharacters(member);
    // Replaces any earlier band. It must precede the call for the visuals, which is not given the
    // band and can only find it through the record.
    career.SetBand(band);
    CharacterService::Instance().SaveMainCharacterDataToFile();
    CharacterVisualManager::Instance().GenerateMusicianMusicBandCharactersVisualsAvatars(true);
}

void MusicianSystem::ChangeStageName(const std::string& newName)
{
    Career().SetStageName(newName);
    CharacterService().SaveMainCharacterDataToFile();
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
}

void MusicianSystem::ChangeBandName(const std::string& newName)
{
    MusicianProfession& career = Career();
    // Without a band there is nothing to rename, and neither the save nor the event below takes
    // place.
    if (!career.Band())
        return;
    career.Band()->SetName(newName);
    CharacterService::Instance().SaveMainCharacterDataToFile();
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
}

void MusicianSystem::ChangeMusicGenre(const std::string& genreName)
{
    // A name that does not parse becomes Rock instead of failing. Icon and genre are then set from
    // the same value, so they cannot disagree.
    const MusicGenreType genre = engine::ParseEnum<MusicGenreType>(genreName).value_or(MusicGenreType::Rock);
    MusicianProfession& career = Career();
    career.SetIconPath(GetIconBasedOnMusicGenre(genre));
    career.SetGenreType(genre);
    CharacterService().SaveMainCharacterDataToFile();
}

// ---- Contract terms

int64_t MusicianSystem::GetAdvancePaymentForSigningContractWithRecordLabel(double skillValue, double fameValue,
                                                                           double musicBuzzValue)
{
    // With skill, fame and buzz at 50, reputation is 0.5 and the sum before the draw is 1000 +
    // 995000 * 0.455 = 453,725. The draw of 80 to 120 percent spreads this from 362,980 to
    // 544,470. With all three at 0, 800 to 1,200 remain. The inputs are not clamped, so they have
    // to arrive within 0 to 100.
    const double s = skillValue / 100, f = fameValue / 100, b = musicBuzzValue / 100;
    const int a = SharedRandom().Next(80, 121);
    const double reputation = 0.4 * b + 0.6 * f;
    return ToMoney((1000 + 995000 * (0.7 * reputation + 0.3 * s * (reputation + 0.2))) * a / 100);
}

int MusicianSystem::GetRoyaltyRateWhenSignContractWithRecordLabel(double skillValue, double fameValue,
                                                                  double musicBuzzValue)
{
    // Fame weighs most, then skill, then buzz, and no draw is made, so the same artist gets the
    // same offer. All three at 50 give 10 + 20 * 0.5 = 20 percent.
    const double s = skillValue / 100, f = fameValue / 100, b = musicBuzzValue / 100;
    const int rate = engine::SaturatingCast<int>(10 + 20 * (0.2 * b + 0.5 * f + 0.3 * s));
    return std::clamp(rate, 10, 30);
}

// ---- Sales

double MusicianSystem::Lerp(double a, double b, double t)
{
    // The clamp keeps the result between a and b for any t, so callers can pass a computed
    // position without checking it.
    return a + (b - a) * Clamp(t, 0, 1);
}

// Buzz places the budget within the type's range, skill adds up to 20 percent, and the draw moves
// it by up to 20 percent either way. A single at buzz 50 and skill 50 starts at 105,000, becomes
// 115,500 with skill, and ends between 92,400 and 138,600.
int64_t MusicianSystem::GetProductionBudget(double buzz, double skill, MusicRecordingType type)
{
    const RecordingTerms terms = TermsOf(type);
    const double b = Clamp(buzz, 0, 100) / 100, k = Clamp(skill, 0, 100) / 100;
    const double d = Uniform();
    return ToCents(Lerp(terms.productionLow, terms.productionHigh, b) * (1 + 0.2 * k) * (1 + 0.4 * d - 0.2));
}

// Built like the production budget, but skill adds at most 10 percent and the draw moves it by up
// to 25. An album at buzz 0 and skill 0 gets 75,000 to 125,000.
int64_t MusicianSystem::GetMarketingBudget(double buzz, double skill, MusicRecordingType type)
{
    const RecordingTerms terms = TermsOf(type);
    const double b = Clamp(buzz, 0, 100) / 100, k = Clamp(skill, 0, 100) / 100;
    const double d = Uniform();
    return ToCents(Lerp(terms.marketingLow, terms.marketingHigh, b) * (1 + 0.1 * k) * (1 + 0.5 * d - 0.25));
}

// Single precision throughout, with the engine's own draws, as the model was tuned.
MusicianSystem::MusicSalesResult
MusicianSystem::GenerateMusicReleaseEconomy(MusicGenreType genre, MusicianCareerType careerType,
                                            MusicianRouteType routeType, MusicRecordingType recordingType,
                                            double artistSkill, double fameOfMusician, double musicBuzzOfMusician,
                                            int64_t productionBudget, int64_t marketingBudget, float royaltyPercent)
{
    // Maps a value of 0 to 100 onto 0 to 1 and clamps it, so out-of-range inputs cannot push the
    // later powers and chances out of bounds.
    const auto unit = [](double value) { return std::clamp(static_cast<float>(value / 100), 0.f, 1.f); };
    const auto lerp = [](float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.f, 1.f); };
    const float s = unit(artistSkill), f = unit(fameOfMusician), b = unit(musicBuzzOfMusician);
    // Negative budgets count as 0, both in the sales and in the net revenue.
    const float P = static_cast<float>(std::max<int64_t>(0, productionBudget));
    const float M = static_cast<float>(std::max<int64_t>(0, marketingBudget));
    const float R = std::clamp(royaltyPercent, 0.f, 100.f);
    const RecordingTerms terms = TermsOf(recordingType);

    // The logarithm makes each further sum help less: a production budget of 10,000 gives about
    // 1.245 and one of 1,000,000 about 1.568. The floor of 10,000 also keeps the logarithm defined
    // for a budget of 0.
    const float production = 0.6f + std::log10(std::max(P, 10000.f)) / 6.2f;
    const float marketing = 0.6f + std::log10(std::max(M, 10000.f)) / 5.6f;
    const float hype = std::clamp(0.35f * b + 0.65f * f, 0.f, 1.f);
    // Skill and hype multiply here, so skill alone carries little: full skill without any hype
    // gives 0.4 + 1.1 * 0.2 = 0.62.
    const float quality = lerp(0.4f, 1.5f, s * (0.2f + 0.8f * hype));
    const float core = (0.5f + 0.5f * s) * lerp(0.92f, 1.42f, b) * lerp(0.95f, 1.55f, f) * quality *
                       GenreMultiplier(genre) * RoleMultiplier(careerType) * RouteMultiplier(routeType) * production *
                       marketing;
    // Paid reach follows the square root of the marketing money, so four times the budget only
    // doubles it. At full skill 1,000,000 brings 20,000 copies.
    const float reach = M >= 1 ? (0.3f + 0.7f * s) * 20 * std::sqrt(M) : 0.f;
    // Copies that come without marketing: 16,000 with neither skill nor hype, up to 180,000 with
    // both in full.
    const float organic = (0.2f + 0.8f * s) * (80000 + 100000 * hype);

    // The variable part of each chance below is scaled by this. Without skill it is 0, and only
    // the small fixed parts remain: 0.05 percent for the top tier, 0.5 for a hit and 2 for a solid
    // release.
    const float k = std::pow(s, 1.2f);
    const float pMega = std::clamp(0.0005f + 0.02f * f * b * k, 0.f, 1.f);
    const float pHit =
        std::clamp(0.005f + k * (0.08f * f + 0.07f * b + 0.01f * (std::log10(std::max(M, 1.f)) - 4)), 0.f, 1.f);
    const float pSolid = std::clamp(0.02f + k * (0.22f * hype + 0.06f), 0.f, 1.f);

    // The order of the draws is part of the result: u1, r, the tier's own draw if it has one, then
    // u2. Moving or adding one changes the later values drawn from the same seed.
    engine::Random& random = engine::EngineRandom();
    const float u1 = random.Range(0.98f, 1.10f);
    const float r = random.Range(0.f, 1.f);
    // Runs from lo at v = 0 to hi at v = 1 in proportional steps, and the power of 0.45 pushes
    // middling draws upwards. For 8 to 20, v = 0.5 gives about 15.6. The small minimum prevents a
    // division by zero.
    const auto heavy = [&](float lo, float hi) {
        const float v = random.Range(0.f, 1.f);
        return lo * std::pow(hi / std::max(lo, 0.0001f), std::pow(v, 0.45f));
    };
    // One draw r is laid against the chances stacked on top of each other. With chances of 0.02,
    // 0.10 and 0.30, r below 0.02 is the top tier, below 0.12 a hit, below 0.42 solid, and
    // anything else keeps 1.
    float tier = 1.f;
    if (r < pMega)
        tier = heavy(8, 20);
    else if (r < pMega + pHit)
        tier = random.Range(2.5f, 6.f);
    else if (r < pMega + pHit + pSolid)
        tier = random.Range(1.2f, 2.f);
    const float u2 = random.Range(1.f, 1.15f);

    // The genre, role and route factors act on the base copies only, through core, while the tier
    // and u2 scale the whole sum.
    const float raw = (reach + organic + static_cast<float>(terms.baseCopies) * core * u1) * tier * u2;
    // Rounded and then held between 0 and 500 million copies, so no run of lucky factors goes
    // beyond that.
    int64_t copies = std::clamp<int64_t>(ToMoney(engine::RoundHalfToEven(raw)), 0, 500'000'000);
    // An artist with a skill below 10 stays at 200,000 copies or fewer, unless one of the lucky
    // tiers was drawn.
    if (s < 0.1f && tier <= 1.f)
        copies = std::min<int64_t>(copies, 200'000);

    MusicSalesResult result;
    result.CopiesSold = copies;
    result.GrossRevenue = ToMoney(static_cast<double>(copies) * terms.pricePerCopy);
    // May be negative; the label's branch below then pays 0. With a gross of 1,000,000, budgets of
    // 400,000 and a royalty of 20, the net is 600,000 and the artist gets 120,000, whereas an
    // independent artist gets the full 1,000,000.
    result.NetRevenue = result.GrossRevenue - (static_cast<int64_t>(P) + static_cast<int64_t>(M));
    // An independent artist paid the studio and the marketing as he chose them, so the whole gross is his: paying him
    // the net, the gross less both budgets, would charge him for them a second time (an obvious fault mended). A label
    // takes its budgets back from the gross before it pays the royalty.
    if (routeType == MusicianRouteType::Independent)
        result.PlayerProceeds = result.GrossRevenue;
    else
        result.PlayerProceeds =
            result.NetRevenue <= 0
                ? 0
                : ToMoney(engine::RoundHalfToEven(static_cast<double>(result.NetRevenue) * R / 100.0));
    return result;
}

// A line in five pieces that meet at their ends: 50,000 copies give 20, 200,000 give 40, 1,000,000
// give 70, 5,000,000 give 90, and 15,000,000 reach 100. Within a piece, 125,000 copies give 20 +
// 20 * 75,000 / 150,000 = 30. Changing one threshold means adjusting the next piece too, or buzz
// would jump.
int MusicianSystem::CalculateBuzz(int64_t copiesSold)
{
    const double n = static_cast<double>(copiesSold);
    double buzz = 0;
    if (copiesSold <= 0)
        buzz = 0;
    else if (copiesSold < 50'000)
        buzz = 20 * n / 50'000;
    else if (copiesSold < 200'000)
        buzz = 20 + 20 * (n - 50'000) / 150'000;
    else if (copiesSold < 1'000'000)
        buzz = 40 + 30 * (n - 200'000) / 800'000;
    else if (copiesSold < 5'000'000)
        buzz = 70 + 20 * (n - 1'000'000) / 4'000'000;
    else
        buzz = 90 + 10 * (n - 5'000'000) / 10'000'000;
    // The cast drops the fraction, so 19.9 counts as 19.
    return static_cast<int>(Clamp(buzz, 0, 100));
}

int MusicianSystem::CalculateTotalAverageBuzz(std::span<const Ref<MusicRecording>> recordings)
{
    double sum = 0;
    int count = 0;
    for (const auto& recording : recordings)
        if (recording) {
            sum += recording->BuzzValue();
            ++count;
        }
    // Null entries are left out of both sum and count. A list without recordings gives 0, which
    // also avoids dividing by zero.
    return count == 0 ? 0 : engine::RoundToInt(sum / count);
}

MusicRecordingCertificationLevelType
MusicianSystem::GetMusicRecordingCertificationLevelTypeByCopiesSoldNumber(int64_t copies)
{
    // Tested from the highest level down, so the first match is the right one: 1,500,000 copies
    // fail the first two tests and give Platinum. Sold and UpdateYearlySales both rely on these
    // thresholds.
    if (copies >= 10'000'000)
        return Certification::Diamond;
    if (copies >= 2'000'000)
        return Certification::DoublePlatinum;
    if (copies >= 1'000'000)
        return Certification::Platinum;
    if (copies >= 500'000)
        return Certification::Gold;
    return Certification::None;
}

std::string MusicianSystem::GenerateMusicRecordingTextResult(const std::string& recordingName, int64_t copiesSold)
{
    // The weakest ending stands unless a threshold is met. The steps are those of CalculateBuzz,
    // so the wording changes where the buzz enters its next piece.
    const char* ending = " was released but barely made a splash.";
    if (copiesSold >= 5'000'000)
        ending = " broke records worldwide and became a legendary release!";
    else if (copiesSold >= 1'000'000)
        ending = " turned into a smash hit and dominated the charts!";
    else if (copiesSold >= 200'000)
        ending = " became a hit and gained a lot of attention!";
    else if (copiesSold >= 50'000)
        ending = " was released and it was a decent success.";
    return "Your " + recordingName + ending;
}

void MusicianSystem::UpdateMusicRecordings()
{
    // Asks only for a record and not whether the career is active, so recordings still held by an
    // ended career go on selling.
    const auto& career = Player()->UniqueProfessionMusicianData();
    if (!career)
        return;
    // A certification popup may not change the list, but a copy costs little beside the sales themselves.
    const std::vector<Ref<MusicRecording>> recordings = career->ReleasedMusicRecordings();
    for (const auto& recording : recordings)
        if (recording)
            recording->YearlyUpdateOfMusicRecording(*this);
}

MusicianSystem::YearlySalesUpdateResult
MusicianSystem::UpdateYearlySales(int64_t currentCopiesSold, MusicRecordingType type, int yearsSinceRelease,
                                  bool hasMusicVideoReleased, double royaltyPercent)
{
    const Certification before = GetMusicRecordingCertificationLevelTypeByCopiesSoldNumber(currentCopiesSold);
    // A plain year adds 2 to 8 percent of the copies sold so far, before the factors below.
    const double baseRate = Lerp(0.02, 0.08, Uniform());
    const double years = std::max(0, yearsSinceRelease);
    // The chance of a revival starts at 5 percent and grows by one point a year, up to 20 percent
    // at fifteen years.
    const double spikeChance = std::min(0.2, 0.05 + 0.01 * years);
    double spike = 1;
    // A revival raises the rate by at least 20 percent. The most it can add grows by two points a
    // year, from 60 percent to 80 at ten years.
    if (Uniform() < spikeChance)
        spike = 1 + Lerp(0.2, 0.6 + std::min(0.2, 0.02 * yearsSinceRelease), Uniform());
    // A released video adds 25 percent while the recording is under four years old, and 10 percent
    // later.
    const double video = !hasMusicVideoReleased ? 1.0 : yearsSinceRelease < 4 ? 1.25 : 1.1;
    const double noise = 1 + 0.1 * Uniform() - 0.05;
    // A base of 0.05 at one year old, uncertified, with no spike, no video and a neutral noise,
    // gives 0.05 * 1.7 = 0.085: 300,000 copies gain 25,500.
    const double rate =
        std::max(0.0, baseRate * AgeMultiplier(yearsSinceRelease) * LevelMultiplier(before) * spike * video * noise);
    return Sold(currentCopiesSold, rate, type, royaltyPercent);
}

bool MusicianSystem::CheckIfMusicVideoIsSuccess(double buzzOfMusicRecording, int64_t musicVideoBudget)
{
    // The budget counts in full from 1,000,000 on; spending more does not improve the odds.
    const double budgetPart = std::min(100.0, static_cast<double>(musicVideoBudget) / 1'000'000 * 100);
    const int n = SharedRandom().Next(-5, 16);
    // A budget of 500,000 and a buzz of 50 give 20 + 30 + 15 = 65, and the draw of -5 to 15 makes
    // that 60 to 80. The floor of 20 leaves even the poorest video a chance.
    const double chance = Clamp(0.4 * budgetPart + 0.6 * buzzOfMusicRecording + 15 + n, 20, 100);
    // The draw runs from 0 to 100, both included, so a chance of 100 cannot fail and one of 20
    // wins on 21 of the 101 values.
    return chance >= SharedRandom().Next(0, 101);
}

MusicianSystem::YearlySalesUpdateResult
MusicianSystem::ApplyMusicVideoBoost(int64_t currentCopiesSold, MusicRecordingType type, double royaltyPercent)
{
    // The video adds 20 to 60 percent of the copies sold so far, and about one in ten goes viral
    // and multiplies that by 2 to 5. Age and certification play no part, unlike in the yearly
    // sales. A boost of 0.4 on 100,000 copies adds 40,000.
    double boost = Lerp(0.2, 0.6, Uniform());
    if (Uniform() < 0.1)
        boost *= Lerp(2, 5, Uniform());
    return Sold(currentCopiesSold, boost, type, royaltyPercent);
}

// ---- Live work

double MusicianSystem::GetTicketPriceFromBuzz(double buzz)
{
    // At buzz 50 the middle price is 85, and the draw of 10 percent either way gives 76.5 to 93.5.
    const double p = Lerp(20, 150, Clamp(buzz, 0, 100) / 100);
    return engine::RoundHalfToEven(p + p * (0.2 * Uniform() - 0.1), 2);
}

double MusicianSystem::GetTourBudgetFromBuzz(double buzz, TourScope scope)
{
    // A country tour at buzz 50 is set at 550,000 and varies by 15 percent, from 467,500 to
    // 632,500. A scope that is neither country nor worldwide gives 0.
    const double b = Clamp(buzz, 0, 100) / 100;
    double p = 0;
    if (scope == TourScope::Country)
        p = Lerp(100'000, 1'000'000, b);
    else if (scope == TourScope::Worldwide)
        p = Lerp(1'000'000, 10'000'000, b);
    return engine::RoundHalfToEven(p + p * (0.3 * Uniform() - 0.15), 2);
}

MusicianSystem::TourResult MusicianSystem::GenerateTour(double buzz, double tourBudget, double ticketPrice,
                                                        double royaltyPercent, TourScope scope)
{
    const double b = Clamp(buzz, 0, 100) / 100;
    // Reads the royalty as SalesShare does, but without its special case: a royalty of 0 gives a
    // share of 0 here.
    const double share = Clamp(royaltyPercent > 1 ? royaltyPercent / 100 : royaltyPercent, 0, 1);
    const double ticket = Clamp(ticketPrice, 5, 250);
    const bool worldwide = scope == TourScope::Worldwide;

    // The budget helps by its square root: buzz 50 and a budget of 1,000,000 give 10,000 + 120,000
    // + 50,000 = 180,000 people. The max keeps a negative budget out of the root.
    const double demand = std::floor(10'000 + 240'000 * b + 50 * std::sqrt(std::max(0.0, tourBudget)));
    const double d1 = Uniform();
    // Buzz makes the turnout steadier. At buzz 50 the factor lies between 0.89 and 1.19, and at
    // buzz 100 between 0.97 and 1.07.
    const double factor = 1 + (0.05 + 0.2 * (1 - b)) * (2 * d1 - 1) + (0.02 + 0.04 * (1 - b));
    double attendance = std::floor(std::max(0.0, demand * factor));
    attendance = std::floor(attendance * (worldwide ? 2.8 : 1.0));
    // Applied after the worldwide factor. The upper limits also keep the later cast to int within
    // range.
    attendance = Clamp(attendance, 5'000, worldwide ? 12'000'000 : 3'000'000);

    const double gross = ticket * attendance;
    const double d2 = Uniform();
    // Costs are the budget plus 30 percent of the gross, give or take 5 percent. A gross of
    // 2,000,000 with a budget of 500,000 costs about 1,100,000.
    const double costs = std::max(0.0, (tourBudget + 0.3 * gross) * (0.95 + 0.1 * d2));
    // A tour that loses money earns 0; the loss does not appear in the result.
    const double net = std::max(0.0, gross - costs);

    return {.TotalAttendance = static_cast<int>(attendance),
            .GrossRevenue = ToCents(gross),
            .NetEarnings = ToCents(net),
            .PlayerProceeds = ToCents(share * net)};
}

// At buzz 50 and fame 50 the factor is 1.5, so the fee lies between 5,000 * 1.5 = 7,500 and 12,500
// * 1.5 = 18,750.
int64_t MusicianSystem::GetConcertEarnings(double buzz, double fame)
{
    return FeeBetween(buzz, fame, 1'000, 80, 5'000, 150);
}

// At buzz 50 without fame the fee lies between 11,000 and 35,000.
int64_t MusicianSystem::GetFestivalEarnings(double buzz, double fame)
{
    return FeeBetween(buzz, fame, 5'000, 120, 20'000, 300);
}

// ---- Genres and skills

std::string MusicianSystem::GetIconBasedOnMusicGenre(MusicGenreType genre)
{
    // A value without a name gives an empty path, and not one that breaks off after the last
    // underscore.
    if (engine::NameOf(genre).empty())
        return {};
    return "Icons/UniqueProfession/Musician/MusicGenres/icon_musician_genre_" + Lower(engine::NameOf(genre));
}

namespace {

using Texts = ProfessionMusicianDataTexts;

// A genre's sub-genres and its band, song and album names, bound to it by name and not by position: the fields stand
// in another order than the genres' values.
struct GenreTables {
    // These are pointers to members and not to tables, so they can be bound without a texts
    // object; TableOf applies them to one.
    const Texts::Table Texts::*subGenres;
    const Texts::Table Texts::*bands;
    const Texts::Table Texts::*songs;
    const Texts::Table Texts::*albums;
};

std::optional<GenreTables> TablesOf(MusicGenreType genre)
{
    using enum MusicGenreType;
    // The four pointers stand in the field order of GenreTables and share one type, so a swapped
    // pair would still compile. The switch has no default, which lets a compiler point out a genre
    // added without its tables.
    switch (genre) {
    case Alternative:
        return GenreTables{&Texts::MusicAlternativeSubGenresTypes, &Texts::BandNamesGenreAlternative,
                           &Texts::SongNamesGenreAlternative, &Texts::AlbumNamesGenreAlternative};
    case Country:
        return GenreTables{&Texts::MusicCountrySubGenresTypes, &Texts::BandNamesGenreCountry,
                           &Texts::SongNamesGenreCountry, &Texts::AlbumNamesGenreCountry};
    case Electronic:
        return GenreTables{&Texts::MusicElectronicSubGenresTypes, &Texts::BandNamesGenreElectronic,
                           &Texts::SongNamesGenreElectronic, &Texts::AlbumNamesGenreElectronic};
    case Pop:
        return GenreTables{&Texts::MusicPopSubGenresTypes, &Texts::BandNamesGenrePop, &Texts::SongNamesGenrePop,
                           &Texts::AlbumNamesGenrePop};
    case Rap:
        return GenreTables{&Texts::MusicRapSubGenresTypes, &Texts::BandNamesGenreRap, &Texts::SongNamesGenreRap,
                           &Texts::AlbumNamesGenreRap};
    case Reggae:
        return GenreTables{&Texts::MusicReggaeSubGenresTypes, &Texts::BandNamesGenreReggae,
                           &Texts::SongNamesGenreReggae, &Texts::AlbumNamesGenreReggae};
    case RNB:
        return GenreTables{&Texts::MusicRNBSubGenresTypes, &Texts::BandNamesGenreRNB, &Texts::SongNamesGenreRNB,
                           &Texts::AlbumNamesGenreRNB};
    case Rock:
        return GenreTables{&Texts::MusicRockSubGenresTypes, &Texts::BandNamesGenreRock, &Texts::SongNamesGenreRock,
                           &Texts::AlbumNamesGenreRock};
    case Folk:
        return GenreTables{&Texts::MusicFolkSubGenresTypes, &Texts::BandNamesGenreFolk, &Texts::SongNamesGenreFolk,
                           &Texts::AlbumNamesGenreFolk};
    case Worship:
        return GenreTables{&Texts::MusicWorshipSubGenresTypes, &Texts::BandNamesGenreWorship,
                           &Texts::SongNamesGenreWorship, &Texts::AlbumNamesGenreWorship};
    }
    return std::nullopt;
}

// The genre's table itself, or none for a value outside the ten.
const MusicianSystem::Names& TableOf(MusicGenreType genre, const Texts::Table Texts::*GenreTables::*kind)
{
    const std::optional<GenreTables> tables = TablesOf(genre);
    // Two steps: kind picks one of the four fields, and the pointer held there picks the table in
    // the texts. For rock and songs that is SongNamesGenreRock. Both branches have to be lasting
    // objects of one type; otherwise the conditional would make a temporary and the returned
    // reference would dangle.
    return tables ? MusicianTexts().*((*tables).*kind) : NoNames();
}

} // namespace

// Like the three getters after it, gives an empty list for a genre without tables, so a caller
// that picks an entry has to allow for that.
const MusicianSystem::Names& MusicianSystem::GetSubGenreBasedOnMusicGenre(MusicGenreType genre)
{
    return TableOf(genre, &GenreTables::subGenres);
}

const MusicianSystem::Names& MusicianSystem::GetSongNamesBasedOnMusicGenre(MusicGenreType genre)
{
    return TableOf(genre, &GenreTables::songs);
}

const MusicianSystem::Names& MusicianSystem::GetAlbumNamesBasedOnMusicGenre(MusicGenreType genre)
{
    return TableOf(genre, &GenreTables::albums);
}

const MusicianSystem::Names& MusicianSystem::GetBandNamesBasedOnMusicGenre(MusicGenreType genre)
{
    return TableOf(genre, &GenreTables::bands);
}

namespace {

// The skill that a role plays with. Bass and guitar share one. A DJ's gains go to DJing, the skill that the DJ's ring
// and career read: sending them to the saxophone would leave the DJ's own skill where it started whatever the DJ does
// (an obvious fault mended).
std::optional<SkillType> SkillOf(MusicianCareerType role)
{
    // A role outside the list gives no skill, which the callers turn into a value of 0, an empty
    // title or no increase.
    switch (role) {
    case MusicianCareerType::Singer: return SkillType::Vocal;
    case MusicianCareerType::Bassist:
    case MusicianCareerType::Guitarist: return SkillType::Guitar;
    case MusicianCareerType::Cellist: return SkillType::Cello;
    case MusicianCareerType::Pianist: return SkillType::Piano;
    case MusicianCareerType::Saxophonist: return SkillType::Saxophone;
    case MusicianCareerType::DJ: return SkillType::DJing;
    case MusicianCareerType::Drummer: return SkillType::Drums;
    }
    return std::nullopt;
}

} // namespace

double MusicianSystem::GetSkillValueBasedOnMusicianCareerType(MusicianCareerType careerType)
{
    const auto skill = SkillOf(careerType);
    return skill ? Player()->CharacterSkillsData()->Get(*skill) : 0;
}

// "Guitar Skill" for a guitarist or a bassist, "Saxophone Skill" for a saxophonist, after the skill the career trains.
std::string MusicianSystem::GetSkillTitleBasedOnMusicianCareerType(MusicianCareerType careerType)
{
    const auto skill = SkillOf(careerType);
    return skill ? Name(*skill) + " Skill" : "";
}

void MusicianSystem::IncreaseMusicSkillBasedOnCareer(double amount)
{
    // Goes through Career, so a player without a record is given one first. The current role alone
    // decides which skill grows.
    if (const auto skill = SkillOf(Career().CareerType()))
        Player()->CharacterSkillsData()->Increase(*skill, amount);
}

void MusicianSystem::AnimateBandCharacter(SceneCharacter& character, DirectorReactionType reaction)
{
    // A reaction outside these four leaves the character's pose as it is.
    switch (reaction) {
    case DirectorReactionType::Sitting: character.MakeBodyGesture(BodyGestureType::SittingIdle, true); break;
    case DirectorReactionType::SittingDisapproval:
        character.MakeBodyGesture(BodyGestureType::SittingDisapproval, true);
        break;
    case DirectorReactionType::SittingClap: character.MakeBodyGesture(BodyGestureType::SittingClap, true); break;
    case DirectorReactionType::SittingAndPointing:
        character.MakeBodyGesture(BodyGestureType::SittingAndPointing, true);
        break;
    }
}

void MusicianCharacterAnimations::ProcessActionStudioAnimationMainPlayerCharacter(PlayerCharacter& player)
{
    static constexpr BodyGestureType Takes[] = {BodyGestureType::GuitarPlaying2, BodyGestureType::Singing,
                                                BodyGestureType::GuitarPlaying1, BodyGestureType::SingingRapping,
                                                BodyGestureType::PlayingDrums};
    // The bound has to equal the number of entries in Takes: a larger one would read past the
    // array, and a smaller one would leave the last takes unused.
    const int take = SharedRandom().Next(0, 5);
    // What the pose makes for the look of the scene draws from lines set aside, and leaves the game's draws alone.
    const engine::EngineDrawsSetAside aside;
    // The guard above lasts until the end of the method, so it still holds while the gesture is
    // being set up.
    player.MakeBodyGesture(Takes[take], false);
}

void MusicianCharacterAnimations::ProcessActionStudioAnimationNPC(NPCCharacter& npc)
{
    // A fixed gesture, so unlike the player's version this picks nothing at random.
    npc.MakeBodyGesture(BodyGestureType::ScaredHandsUpIdle, false);
}

} // namespace TOVRENNA_FILES::Scripts
