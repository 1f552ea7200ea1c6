/*
 * Builds the popups of a musician's career and applies what they lead to: contracts, releases,
 * certifications and awards. Small helpers give them a common look and wording, and the scenario
 * methods add the figures and the answers, whose lambdas carry the consequences. A contract takes
 * effect only when it is accepted and an award only when its result is answered, while a release
 * is booked before its popup appears. The player's musician record ties them together, since buzz
 * gained in one scenario feeds the terms and sales of the next. Contract offers, renewals and
 * release results are shown at once; the others join the main popup queue.
 */
#include "scripts/music/scenarios/musician_scenarios.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/records/character_action_done.h"
#include "scripts/character/records/main_character.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/music/career/musician_system.h"
#include "scripts/music/interactions/musician_interactions.h"
#include "scripts/music/records/musician_profession.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/occupation/records/current_occupation_data.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/model/career_popups.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {

namespace {

// Stands in for a cover or genre icon in the two label popups that have neither: the end of a
// contract and the reminder to record.
constexpr const char* ProducerIcon = "Icons/UniqueProfession/Actor/icon_actor_producer";

// Fetched anew at each call, so an answer's lambda works on the player as they are when it runs,
// not when the popup was built.
Ref<MainCharacter> Player()
{
    return CharacterService::GET_MainCharacterData();
}

// Returns an owned string, so that callers can join it to other text with +.
std::string Name(auto value)
{
    return std::string(engine::NameOf(value));
}

std::string Lower(std::string_view text)
{
    return engine::ToLower(text);
}

// Needs a player, because the amount is written in that player's own currency.
std::string MoneyText(int64_t amount)
{
    return engine::FormatMoney(Player()->Currency(), amount);
}

using CareerPopups::Answer;

// Every popup of the musician's is an ordinary one in the musician's colours.
Ref<MainPopup> Popup(PopupContent content, std::vector<PopupAnswer> answers, std::vector<PopupLine> lines = {},
                     std::vector<PopupBar> bars = {})
{
    // Type and theme are set here last, so whatever a caller put in these two fields is
    // overwritten.
    content.type = PopupType::DefaultPopup;
    content.theme = "Musician";
    return CareerPopups::Popup(std::move(content), std::move(answers), std::move(lines), std::move(bars));
}

// The label always speaks from the producers' office, which the stage builds behind the popup.
Ref<MainPopup> LabelPopup(PopupContent content, std::vector<PopupAnswer> answers, std::vector<PopupLine> lines = {},
                          std::vector<PopupBar> bars = {})
{
    // Only the scene and its scenario are fixed here; type and theme follow in Popup. A caller's
    // own values for these two are replaced, so a label popup cannot be set elsewhere by its
    // content.
    content.scene = ActivityInteractionSceneType::FameBG;
    content.scenario = StageScenarios::InteractionActorProducers;
    return Popup(std::move(content), std::move(answers), std::move(lines), std::move(bars));
}

// Removes the full-time job alone. The reason tells a musician who walks out (Quit) from one whose
// contract ran out (FinishedProject).
void Quit(ReasonRemoveJobType reason)
{
    OccupationDataService().RemoveCurrentJob(Player(), WorkType::FullTimeJob, reason);
}

// For answers that change the record: the change is written to file first, and then the main view
// is told to redraw.
void SaveAndRefresh()
{
    CharacterService().SaveMainCharacterDataToFile();
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
}

// What the label's terms are built from: the role's skill, the fame of a famous player, the buzz of a musician.
struct Standing {
    double skill;
    double fame;
    double buzz;
};

// Takes the role as an argument rather than from the career, because a first offer is made before
// there is one. Without a career the buzz counts as 0, while skill and fame are still read.
Standing StandingOf(MusicianCareerType role)
{
    MusicianSystem musician;
    const auto& career = Player()->UniqueProfessionMusicianData();
    return {musician.GetSkillValueBasedOnMusicianCareerType(role), musician.FameOfPlayer(),
            career ? career->MusicBuzzOfMusician() : 0};
}

// Shared by the first offer and the renewal, so both list the same terms in the same order. The
// royalty is a whole number of percent: 12 is printed as "12%".
std::vector<PopupLine> TermLines(const std::string& role, const std::string& labelName, int years, int64_t advance,
                                 int royalty)
{
    return {{"Role:", role},
            {"Years:", std::to_string(years)},
            {"Record Label:", labelName},
            {"Advance Payment:", MoneyText(advance)},
            {"Royalty:", fmt::format("{}%", royalty)}};
}

// An album goes by its own name and a single by its lead track, so the name that does not apply to
// the type is ignored.
std::string RecordingNameOf(MusicRecordingType type, const std::string& albumName, const std::string& leadTrackName)
{
    switch (type) {
    case MusicRecordingType::Album: return albumName;
    case MusicRecordingType::Single: return leadTrackName;
    }
    // Reached only by a value outside the two types, which is given an empty name.
    return {};
}

std::string AwardName(const MusicAward& award)
{
    return TovrennaUtilities::SplitCamelCase(engine::NameOf(award.Type()));
}

// Begins with its own space and ends without a full stop, so it can be dropped into a sentence.
// For a single it is empty and the sentence closes right after the track title.
std::string AlbumClause(const MusicRecording& recording)
{
    return recording.RecordingType() == MusicRecordingType::Album ? " in the album '" + recording.AlbumName() + "'"
                                                                  : "";
}

} // namespace

// ---- The label

void MusicianRecordLabelScenario::ShowContractOfferPopup(MusicianRouteType routeType,
                                                         const std::string& musicGenreTypeString,
                                                         const std::string& recordLabelName,
                                                         const std::string& musicianCareerTypeString)
{
    // Draws the terms once, shows them, and captures the same values for the acceptance, so the
    // player signs exactly what was on the screen.
    MusicianSystem musician;
    // A genre string that does not parse falls back to Rock, and a role string below to Singer, so
    // an offer can still be made.
    const MusicGenreType genre = engine::ParseEnum<MusicGenreType>(musicGenreTypeString).value_or(MusicGenreType::Rock);
    engine::Log("New music genre type: " + Name(genre));
    const MusicianCareerType role =
        engine::ParseEnum<MusicianCareerType>(musicianCareerTypeString).value_or(MusicianCareerType::Singer);
    engine::Log("musician career type: " + Name(role));
    const std::string icon = musician.GetIconBasedOnMusicGenre(genre);
    const int years = SharedRandom().Next(3, 10);
    const Standing standing = StandingOf(role);
    // Only fills the bar in the popup. It is not stored on the label, and neither the advance nor
    // the royalty depends on it.
    const int reputation = SharedRandom().Next(30, 101);
    const int64_t advance =
        musician.GetAdvancePaymentForSigningContractWithRecordLabel(standing.skill, standing.fame, standing.buzz);
    const int royalty =
        musician.GetRoyaltyRateWhenSignContractWithRecordLabel(standing.skill, standing.fame, standing.buzz);

    // The label and career are built in full but belong to nobody yet. They reach the player only
    // through the acceptance, so declining leaves the present career untouched.
    const auto label = New<MusicianRecordLabel>(recordLabelName);
    label->SetContractYearsTerm(years);
    label->SetAdvancePayment(advance);
    label->SetRoyaltyRate(royalty);
    const auto offer = New<MusicianProfession>();
    offer->SetGenreType(genre);
    offer->SetCareerType(role);
    offer->SetIconPath(icon);
    offer->SetRecordLabel(label);
    offer->SetRouteType(routeType);

    const std::string sentence = "Record label " + label->Name() +
                                 " has offered me an exclusive solo contract to create " + musicGenreTypeString;
    // Leaving the old job has to come before the new profession starts, because Quit removes
    // whichever full-time job is current at that moment.
    const auto accept = [offer, advance] {
        // Only a job that is held is left: not the empty record of an audition or a look at the catalogue. Leaving a
        // job that is not held wrote "I have resigned from my job as  at ." before the acceptance, an obvious fault
        // mended.
        if (Player()->UniqueProfessionMusicianData() && Player()->CharacterOccupationData()->IsFullTimeJobActive())
            Quit(ReasonRemoveJobType::Quit);
        // The advance is paid at signing, from the value captured when the terms were drawn.
        FinancesDataService().AddMoneyToCharacter(Player(), advance, true);
        MusicianSystem().StartMusicianProfession(offer);
    };
    auto popup = LabelPopup(
        {.title = "Contract Offer",
         .text = "Record label " + label->Name() + " has offered you an exclusive solo contract to create " +
                 musicGenreTypeString + " music.",
         .question = "What do you do?",
         .icon = icon},
        {Answer("Accept", accept, sentence + " music. I accepted it.", 20),
         Answer("Decline", {}, sentence + " music. I declined it.", -10)},
        TermLines(musicianCareerTypeString + " (" + musicGenreTypeString + ")", label->Name(), years, advance, royalty),
        {{.title = "Label's Reputation", .value = static_cast<double>(reputation)}});
    popup->Show();
}

// Renews the contract with the present label. Both a career and its label are needed; if either is
// missing this logs the fact and returns without a popup.
void MusicianRecordLabelScenario::ShowContractRenewOfferPopup()
{
    MusicianSystem musician;
    const Ref<MusicianProfession> career = Player()->UniqueProfessionMusicianData();
    if (!career || !career->RecordLabel())
        return engine::Log("No label to renew a contract with");
    const Ref<MusicianRecordLabel> label = career->RecordLabel();
    // Terms are reckoned afresh from today's skill, fame and buzz, so a career that has grown
    // since the first signing is judged by its present standing.
    const Standing standing = StandingOf(career->CareerType());
    const int reputation = SharedRandom().Next(30, 101);
    const int years = SharedRandom().Next(3, 10);
    const int64_t advance =
        musician.GetAdvancePaymentForSigningContractWithRecordLabel(standing.skill, standing.fame, standing.buzz);
    const int royalty =
        musician.GetRoyaltyRateWhenSignContractWithRecordLabel(standing.skill, standing.fame, standing.buzz);
    const std::string genre = Name(career->GenreType());

    const std::string sentence = "My record label " + label->Name() +
                                 " has offered to renew my exclusive contract to produce " + genre +
                                 " music as a solo artist for them.";
    // The existing label is changed in place instead of being replaced. It keeps its UID, so
    // earlier recordings that carry it still point to this label, and its relationship value
    // carries on.
    const auto accept = [label, years, advance, royalty] {
        // Without this the years already served would count against the new term: after 5 years, a
        // renewal for 7 would stand at 5 of 7 on the day it is signed.
        label->ResetContractYearsPassed();
        label->SetContractYearsTerm(years);
        label->SetAdvancePayment(advance);
        label->SetRoyaltyRate(royalty);
        FinancesDataService().AddMoneyToCharacter(Player(), advance, true);
        SaveAndRefresh();
    };
    // Unlike declining a first offer, this ends the career's job, as the old contract is not
    // extended. The musician record is checked again here because the answer comes later than the
    // popup.
    const auto decline = [] {
        if (Player()->UniqueProfessionMusicianData())
            Quit(ReasonRemoveJobType::Quit);
        SaveAndRefresh();
    };
    auto popup = LabelPopup(
        {.title = "Contract Offer",
         .text = "Your record label " + label->Name() + " has offered to renew your exclusive contract to produce " +
                 genre + " music as a solo artist for them.",
         .question = "What do you do?",
         .icon = career->IconPath()},
        {Answer("Accept", accept, sentence + " I accepted it.", 20),
         Answer("Decline", decline, sentence + " I declined it.", -10)},
        TermLines(Name(career->CareerType()) + " (" + genre + ")", label->Name(), years, advance, royalty),
        {{.title = "Label's Reputation", .value = static_cast<double>(reputation)}});
    // Shown at once, as the offer is, even from the year's step: the year's own popups follow it.
    popup->Show();
}

// The closing account of a career. Its tallies are copied into the popup's lines while it is being
// built, before the job is removed, so clearing the running career afterwards cannot change what
// the player reads.
void MusicianRecordLabelScenario::ShowContractTheEndPopup()
{
    const Ref<MusicianProfession> career = Player()->UniqueProfessionMusicianData();
    if (!career)
        return;
    // A career without a label is still concluded; its label name is simply blank.
    const std::string name = career->RecordLabel() ? career->RecordLabel()->Name() : "";
    const std::string ending =
        "contract with record label '" + name + "' has been finished. They didn't wish to renew it.";
    auto popup = LabelPopup({.title = "Contract Concluded", .text = "Your " + ending, .icon = ProducerIcon},
                            {Answer("Ok", {}, "My " + ending)},
                            {{"Record Label:", name},
                             {"Years:", std::to_string(career->YearsActive())},
                             {"Total Earnings:", MoneyText(career->TotalEarnings())},
                             {"Released Recordings:", std::to_string(career->ReleasedMusicRecordingsNumThisRun())},
                             {"Received Awards:", std::to_string(career->ReceivedMusicAwardsThisRun())}},
                            {{.title = "Music Buzz", .value = career->MusicBuzzOfMusician()}});
    // The job is removed by the popup's own action and not by the "Ok" answer, which has none.
    // Until that action runs the career stays as it was.
    popup->SetExecutableActionHappened([] {
        Quit(ReasonRemoveJobType::FinishedProject);
        SaveAndRefresh();
    });
    QueuesDispatcher::EnqueueMainPopupQueue(popup);
}

// Does not itself check whether music was made this year: the line that says "None" is fixed text,
// so call it only for a year without a release.
void MusicianRecordLabelScenario::ShowRecordLabelAsksToMakeMusicRecordingPopup()
{
    const auto& career = Player()->UniqueProfessionMusicianData();
    const std::string name = career && career->RecordLabel() ? career->RecordLabel()->Name() : "";
    // Agreeing leads straight into the recording studio interaction, while "Wait" changes nothing.
    const auto record = [] { New<InteractionMusicianRecordingStudio>()->ExecuteInteractionWith(Player()); };
    auto popup = LabelPopup(
        {.title = "Record Label",
         .text = "Your record label " + name + " has asked you to make a music recording album or single this year.",
         .icon = ProducerIcon},
        {Answer("Let's do it", record), Answer("Wait")}, {{"Music Released This Year:", "None"}, {"", ""}});
    QueuesDispatcher::EnqueueMainPopupQueue(popup);
}

// ---- Releases

void MusicianRecordingResultScenario::ShowRecordingResultPopup(
    MusicRecordingType recordingType, const std::string& albumName, const std::string& leadTrackName,
    const std::string& coverIconPath, const std::string& subGenreString, const std::string& numberOfTracksString,
    int64_t marketingBudgetToPass, int64_t productionBudgetToPass)
{
    MusicianSystem musician;
    const Ref<MainCharacter> player = Player();
    player->CharacterActionsDoneData()->SaveCharacterActionDone(
        InteractionType::UniqueProfession_Musician_RecordingStudio, InteractWithType::MainCharacter,
        InteractionOutcomeType::Success, "", false);
    MusicianProfession& career = musician.Career();
    // Skill, buzz and fame are read before anything is booked, so the gains of this release help
    // the next one and not its own sales.
    const double skill = musician.GetSkillValueBasedOnMusicianCareerType(career.CareerType());
    const double buzz = career.MusicBuzzOfMusician();
    const double fame = musician.FameOfPlayer();

    // The budgets handed in count only for a musician without a label, whose royalty stays 0.
    // Under a contract both are replaced by figures worked out from buzz, skill and recording
    // type, and the royalty is the label's.
    int64_t production = productionBudgetToPass, marketing = marketingBudgetToPass;
    double royalty = 0;
    if (const auto& label = career.RecordLabel()) {
        production = musician.GetProductionBudget(buzz, skill, recordingType);
        marketing = musician.GetMarketingBudget(buzz, skill, recordingType);
        royalty = label->RoyaltyRate();
    }
    const auto sales =
        musician.GenerateMusicReleaseEconomy(career.GenreType(), career.CareerType(), career.RouteType(), recordingType,
                                             skill, fame, buzz, production, marketing, static_cast<float>(royalty));
    // Follows from the copies sold alone. It is kept on the recording, shown in the popup's bar
    // and weighed into the musician's own buzz further down.
    const int recordingBuzz = musician.CalculateBuzz(sales.CopiesSold);

    // Track text that does not parse counts as 0 tracks, and a number too large for an int is held
    // at the limit instead of wrapping.
    const auto parsedTracks = engine::ParseInteger(numberOfTracksString);
    const int tracks = parsedTracks ? engine::SaturatingCast<int>(static_cast<double>(*parsedTracks)) : 0;
    const auto recording = New<MusicRecording>(albumName, leadTrackName, recordingType, career.GenreType(),
                                               subGenreString, coverIconPath, tracks, sales.CopiesSold, recordingBuzz);
    recording->SetGrossRevenue(sales.GrossRevenue);
    recording->SetNetRevenue(sales.NetRevenue);
    recording->SetRouteType(career.RouteType());
    // The running total starts at the gross revenue of the release itself.
    recording->SetTotalRevenueGenerated(sales.GrossRevenue);
    recording->SetRoyaltyRate(royalty);
    recording->SetPlayerProceeds(sales.PlayerProceeds);

    // Money changes hands only when the proceeds are above zero.
    if (sales.PlayerProceeds > 0)
        FinancesDataService().AddMoneyToCharacter(player, sales.PlayerProceeds, false);
    musician.IncreaseMusicSkillBasedOnCareer(SharedRandom().Next(3, 7));
    // Added with saturation, so a sum beyond the 64-bit range stays at the limit and does not
    // change sign.
    career.SetTotalEarnings(engine::SaturatingAdd(career.TotalEarnings(), sales.PlayerProceeds));
    career.SetHasMadeMusicThisYear(true);
    // Must come before the musician's buzz is worked out below, because that average is taken over
    // this list and should include the new release.
    career.AddToReleasedMusicRecordings(recording);
    // Recordings remember label and band by UID, not by reference. A musician without one of them
    // leaves that field as it is.
    if (career.RecordLabel())
        recording->SetRecordLabelUID(career.RecordLabel()->UID());
    if (career.Band())
        recording->SetBandUID(career.Band()->UID());
    CharacterService().SaveMainCharacterDataToFile();
    // The new release weighs 70 percent and the average over the released recordings 30, so one
    // strong or weak release moves the buzz quickly. With an average of 50 and a recording at 75
    // this is 15 + 52.5 = 67.5, which the cast cuts to 67.
    career.SetMusicBuzzOfMusician(static_cast<int>(
        0.3 * musician.CalculateTotalAverageBuzz(career.ReleasedMusicRecordings()) + 0.7 * recordingBuzz));
    career.IncrementReleasedMusicRecordingsNumThisRun();

    const std::string typeName = Name(recordingType);
    std::string title, text;
    // Any other type would leave title and text empty, to which a certification could still be
    // added below.
    if (recordingType == MusicRecordingType::Album) {
        title = "Album";
        text = musician.GenerateMusicRecordingTextResult("album " + albumName, sales.CopiesSold);
    } else if (recordingType == MusicRecordingType::Single) {
        title = "Single";
        text = musician.GenerateMusicRecordingTextResult("single " + leadTrackName, sales.CopiesSold);
    }
    // Judged by the copies of the release alone. None adds no sentence to the text and leaves the
    // recording at its default level.
    const auto level = musician.GetMusicRecordingCertificationLevelTypeByCopiesSoldNumber(sales.CopiesSold);
    if (level != MusicRecordingCertificationLevelType::None) {
        text += "\n\n Your " + Lower(typeName) + " got " + TovrennaUtilities::SplitCamelCase(engine::NameOf(level)) +
                " certification.";
        recording->SetCertificationLevelType(level);
        // Only a player who is already famous gains popularity; this fame is the record and hides
        // the number of the same name above.
        if (const auto& fame = player->CharacterFameData(); fame && fame->IsFamous()) {
            const int64_t copies = sales.CopiesSold;
            // Tested from the highest threshold down, so the first match decides: 2,500,000 copies
            // fail the first test, pass the second and draw from 15 and 25. Reversing the order
            // would give the largest sellers the smallest gain.
            const int gain = copies >= 10'000'000  ? SharedRandom().Next(20, 31)
                             : copies >= 2'000'000 ? SharedRandom().Next(15, 25)
                             : copies >= 1'000'000 ? SharedRandom().Next(10, 20)
                                                   : SharedRandom().Next(5, 15);
            fame->IncreasePopularity(static_cast<float>(gain));
        }
    }

    // The answer only logs, because money, skill, buzz and the recording itself have been booked
    // by now. Nothing depends on how the popup is closed.
    auto popup = Popup({.scene = ActivityInteractionSceneType::FameBG,
                        .title = title,
                        .text = text,
                        .icon = coverIconPath,
                        .scenario = StageScenarios::InteractionMusicianBG},
                       {Answer(
                           "Ok", [] { engine::Log("EmptyFunc"); }, "I released my " + Lower(typeName) + ".")},
                       {{typeName + ":", RecordingNameOf(recordingType, albumName, leadTrackName)},
                        {"Genre:", fmt::format("{} ({})", subGenreString, Name(career.GenreType()))},
                        {"Copies Sold:", engine::FormatGrouped(sales.CopiesSold)},
                        {"Gross Income:", MoneyText(sales.GrossRevenue)},
                        {"Your Earnings:", MoneyText(sales.PlayerProceeds)}},
                       {{.title = typeName + " Buzz", .value = static_cast<double>(recordingBuzz)}});
    // A second save is needed: the musician's buzz, the count of this career's releases, the
    // certification and the popularity were all changed after the first one.
    CharacterService().SaveMainCharacterDataToFile();
    popup->Show();
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
    AnalyticsWrapperService::LogAnalyticsEvent("musician_rec_" + Lower(typeName) + "_" +
                                               Lower(Name(career.RouteType())));
    // Sent for every release, so one without a certification is counted under the name of the None
    // level.
    AnalyticsWrapperService::LogAnalyticsEvent("musician_rec_" + Lower(typeName) + "_" + Lower(Name(level)));
}

// Announces a level that has already been reached. The sales figures are passed in as new totals
// and only printed here; neither the recording nor the player's money is changed.
void MusicianRecordingResultScenario::ShowCertificationLevelUpgradePopup(
    MusicRecordingType recordingType, const std::string& albumName, const std::string& leadTrackName,
    const std::string& coverIconPath, const std::string& subGenreString, int64_t newCopiesSoldTotal,
    int64_t newRevenueTotal, int64_t newPlayerProceedsTotal, MusicRecordingCertificationLevelType level,
    double musicBuzzValueOfRecording, MusicianRouteType routeType)
{
    std::string route;
    // Each route carries its own article, as the words go straight after "that you produced as". A
    // value outside the three leaves the phrase empty.
    switch (routeType) {
    case MusicianRouteType::Band: route = "a band member"; break;
    case MusicianRouteType::Solo: route = "a solo artist"; break;
    case MusicianRouteType::Independent: route = "an independent artist"; break;
    }
    const std::string levelText = TovrennaUtilities::SplitCamelCase(engine::NameOf(level));
    const std::string typeName = Name(recordingType);
    const std::string name = RecordingNameOf(recordingType, albumName, leadTrackName);
    std::string title, text;
    if (recordingType == MusicRecordingType::Album || recordingType == MusicRecordingType::Single) {
        title = levelText + " " + typeName;
        text = "Your " + Lower(typeName) + " '" + name + "' that you produced as " + route +
               " is gaining popularity and has received a new certification level: " + levelText + "!";
    }
    // The career may be gone while its recordings live on, in which case the genre in brackets
    // stays empty.
    const auto& career = Player()->UniqueProfessionMusicianData();
    const std::string genre = career ? Name(career->GenreType()) : "";
    auto popup = Popup(
        {.scene = ActivityInteractionSceneType::FameBG,
         .title = title,
         .text = text,
         .icon = coverIconPath,
         .scenario = StageScenarios::InteractionMusicianBG},
        {Answer("Ok", {}, "My " + Lower(typeName) + " has received a new certification level: " + levelText + "!.")},
        {{typeName + ":", name},
         {"Genre:", fmt::format("{} ({})", subGenreString, genre)},
         {"Copies Sold:", engine::FormatGrouped(newCopiesSoldTotal)},
         {"Gross Income:", MoneyText(newRevenueTotal)},
         {"Your Total Earnings:", MoneyText(newPlayerProceedsTotal)}},
        {{.title = typeName + " Buzz", .value = musicBuzzValueOfRecording}});
    QueuesDispatcher::EnqueueMainPopupQueue(popup);
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
}

// ---- Awards

void MusicianAwardScenario::LoadAndEnqueuePopup_NominatedForAward(const Ref<MusicAward>& musicAward)
{
    // The award must carry a recording, as it is dereferenced without a check, both here and when
    // the result is built.
    const MusicRecording& recording = *musicAward->AwardForRecording();
    // Only colours the text. The result is drawn separately and does not depend on the number of
    // contestants.
    const int others = SharedRandom().Next(3, 7);
    // The result is not decided yet: "Proceed" leads to the draw. The award is captured by copy,
    // since the parameter is a reference that need not outlive this call.
    auto popup = Popup({.scene = ActivityInteractionSceneType::FameBG,
                        .title = "Award",
                        .text = "You have been nominated for the " + AwardName(*musicAward) +
                                " award for your music production of '" + recording.LeadTrackTitle() + "'" +
                                AlbumClause(recording) + "." +
                                fmt::format("\n\n There are {} other contestants for this award.", others),
                        .icon = musicAward->IconPath(),
                        .scenario = StageScenarios::InteractionActorAward},
                       {Answer("Proceed", [musicAward] {
                           engine::Log("EmptyFunc doing nothing");
                           MusicianAwardScenario().LoadAndShowPopup_AwardsResult(musicAward);
                       })});
    QueuesDispatcher::EnqueueMainPopupQueue(popup);
}

void MusicianAwardScenario::LoadAndShowPopup_AwardsResult(const Ref<MusicAward>& musicAward)
{
    // Decided before the popup is built, so that the text, the label of the button and the effect
    // of the answer agree.
    const bool isSuccess = SharedRandom().Next(0, 2) == 1;
    const MusicRecording& recording = *musicAward->AwardForRecording();
    const std::string text = isSuccess ? "Congratulations! You have been awarded with a new " + AwardName(*musicAward) +
                                             " award for your music production of '" + recording.LeadTrackTitle() +
                                             "'" + AlbumClause(recording) + "."
                                       : "Unfortunately... someone else won the award. Best of luck next time!";
    // A lost award returns at once and leaves no trace. A win is booked only when the player
    // answers, so until then the award is not in the career's list.
    const auto answered = [musicAward, isSuccess] {
        engine::Log("EmptyFunc doing nothing");
        if (!isSuccess)
            return;
        MusicianSystem musician;
        MusicianProfession& career = musician.Career();
        // The list belongs to the whole life in music and the count to the running career, so a
        // win has to go into both.
        career.AddToAwards(musicAward);
        career.IncrementReceivedMusicAwardsThisRun();
        AnalyticsWrapperService::LogAnalyticsEvent("musician_award_" + Lower(Name(musicAward->Type())));
        musician.IncreaseMusicSkillBasedOnCareer(SharedRandom().Next(10, 15));
        // Capped at 100: a musician at 92 who draws 14 ends at 100, not 106.
        career.IncreaseMusicBuzzOfMusician(SharedRandom().Next(10, 20));
        // As with a certified release, winning adds popularity only to a player who is already
        // famous.
        if (const auto& fame = Player()->CharacterFameData(); fame && fame->IsFamous())
            fame->IncreasePopularity(static_cast<float>(SharedRandom().Next(20, 31)));
        SaveAndRefresh();
    };
    auto popup = Popup({.title = "Award", .text = text, .icon = musicAward->IconPath()},
                       {Answer(isSuccess ? "Accept" : "Ok", answered)});
    // Queued like the nomination, so the result takes its turn among the waiting popups and does
    // not appear directly.
    QueuesDispatcher::EnqueueMainPopupQueue(popup);
}

} // namespace TOVRENNA_FILES::Scripts
