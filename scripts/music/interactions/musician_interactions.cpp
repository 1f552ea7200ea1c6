// The musician's actions, from the first audition to the last tour.
#include "scripts/music/interactions/musician_interactions.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/records/character_action_done.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/character_stats_data.h"
#include "scripts/character/records/main_character.h"
#include "scripts/content/interaction_data_texts.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/foundation/analytics_wrapper_service.h"
#include "scripts/foundation/content/texts_data_file.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/story/main_story_data_service.h"
#include "scripts/music/career/musician_system.h"
#include "scripts/music/records/musician_profession.h"
#include "scripts/music/scenarios/musician_scenarios.h"
#include "scripts/music/texts/musician_data_texts.h"
#include "scripts/music/ui/musician_input_forms.h"
#include "scripts/music/ui/musician_list_views.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/occupation/records/current_occupation_data.h"
#include "scripts/popups/coming_soon.h"
#include "scripts/popups/input/main_inputs_popup.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/popups/supporting_main_popup.h"
#include "scripts/progression/skills_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <ranges>

namespace TOVRENNA_FILES::Scripts {

namespace {

using enum InteractionType;
using enum CharacterStatsDataType;
using Body = BodyGestureType;
using Form = MainInputsPopupType;

// The icon paths are shared, so an action shows the same picture in its cutscene, its result popup
// and, where it writes one, its storyline entry. Changing one here changes it in those places
// together.
constexpr const char* SoloArtistIcon = "Icons/Interactions/icon_interaction_musician_solo_artist";
constexpr const char* StudioIcon = "Icons/Interactions/icon_interaction_musician_recording_studio";
constexpr const char* ConcertIcon = "Icons/Interactions/icon_interaction_musician_concert";
constexpr const char* TourIcon = "Icons/Interactions/icon_interaction_musician_world_tour";
constexpr const char* VideoIcon = "Icons/Interactions/icon_interaction_musician_music_video";
constexpr const char* PracticeIcon = "Icons/Interactions/icon_interaction_musician_practice";
// Renegotiation borrows the actor's icon, so a change to that picture shows for musicians too.
constexpr const char* RenegotiateIcon = "Icons/Interactions/icon_interaction_actor_renegotiate_contract";
// The scenario name used twice for one event: by the offer popup and by the cutscene that follows
// when the offer is accepted. The tour does not use it but takes its scenario from StageScenarios.
constexpr const char* ConcertSet = "AS_SO_InteractionMusicianConcertAndFestival";

// Gives the musician's record by reference, so changes made through it land on the stored career.
// The audition, the catalogue and the awards come through here as well, though their rows are
// offered before a career has begun, so callers must not take a reachable record as proof that the
// player works as a musician.
MusicianProfession& Career()
{
    return MusicianSystem().Career();
}

// This answer splits two actions. In the studio it decides whether the artist goes on to pay for
// marketing or faces the label's verdict, and on tour it decides whose budget and which share the
// reckoning uses.
bool IsIndependent()
{
    return Career().RouteType() == MusicianRouteType::Independent;
}

// The amount is written in the player's own currency, not a fixed one. The ticket price range in
// the concert offer does not pass through here and is printed with a dollar sign.
std::string MoneyText(int64_t amount)
{
    return engine::FormatMoney(InteractionSteps::Player()->Currency(), amount);
}

// Replaces each occurrence of the placeholder and works on its own copy of the text. The
// placeholder must not be empty, since an empty one matches at every position.
std::string Replaced(std::string text, std::string_view placeholder, std::string_view value)
{
    // The search goes on behind the inserted value, so a value that holds the placeholder itself
    // is not expanded again. With "X" replaced by "XX", "a X" becomes "a XX" and the loop ends;
    // searching again from the same spot would never finish.
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

// The released recordings in a fresh random order.
std::vector<Ref<MusicRecording>> Shuffled()
{
    // Empty references are dropped before the shuffle. The concert and the tour dereference what
    // they get from here without a test of their own, so this filter has to stay.
    std::vector<Ref<MusicRecording>> recordings;
    for (const auto& recording : Career().ReleasedMusicRecordings())
        if (recording)
            recordings.push_back(recording);
    return OrderedByRandomKeys(std::move(recordings));
}

// Finds a recording by its lead track, with the title searched for the given name; the first hit
// in the order of the released list wins. The music video uses it to get from the track name
// chosen in the form back to the recording.
Ref<MusicRecording> RecordingTitled(const std::string& trackName)
{
    for (const auto& recording : Career().ReleasedMusicRecordings())
        if (recording && engine::Contains(recording->LeadTrackTitle(), trackName))
            return recording;
    // An empty reference means that no title matched. Callers test for it before they touch the
    // recording.
    return {};
}

// Puts names into one line for a popup, as in "A, B, C". An empty list gives an empty string.
std::string JoinedTrimmed(const std::vector<std::string>& names)
{
    std::string joined;
    // The separator goes in only once something has been written, so empty names at the start
    // leave no comma behind.
    for (const std::string& name : names)
        joined += (joined.empty() ? "" : ", ") + name;
    // An empty name at the end leaves its separator hanging: "A", "B" and "" give "A, B, ", which
    // is cut back to "A, B". The cut goes by character, so a comma or space that ends the last
    // name goes too.
    while (!joined.empty() && (joined.back() == ',' || joined.back() == ' '))
        joined.pop_back();
    return joined;
}

// The action's own words go in once the voice is set, so that a typed title keeps every character as it was typed:
// filled in first, a track or album name holding a perspective mark such as "$_your_my" was rewritten by the
// converter, so the player's input changed the line (an obvious fault mended).
struct Voiced {
    // The wording shown to the player in the result popup, with its perspective marks already
    // resolved.
    std::string popup;
    // The same line as the storyline keeps it, told in the first person.
    std::string story;
};

// Turns one raw text into its two wordings and then fills both with the same values. The raw text
// must still hold its perspective marks and placeholders when it comes in, and what comes out must
// not be sent through PopupText or StoryText again, or the filled names would be converted after
// all.
Voiced Voice(const std::string& raw, std::initializer_list<std::pair<std::string_view, std::string>> fills)
{
    Voiced text{PopupText(raw), StoryText(raw)};
    // The fills run in the order of the list, and both wordings get each one, so popup and story
    // cannot name different tracks or places.
    for (const auto& [placeholder, value] : fills) {
        text.popup = Replaced(text.popup, placeholder, value);
        text.story = Replaced(text.story, placeholder, value);
    }
    return text;
}

// The result shows after the cutscene, and the story keeps the line.
void FinishVoiced(const std::string& title, const Voiced& text, const char* icon, std::vector<PopupBar> bars,
                  std::vector<PopupLine> lines = {})
{
    // Takes text that Voice has finished, and so does by hand what an action with plain text
    // leaves to Finish: build the popup, queue it, write the story, refresh, check achievements
    // and close. The concert and the music video end here.
    const auto popup = SupportPopup::Create(PopupType::SimplePopup, icon, title, text.popup);
    // Bars and lines are set before the popup is queued, so it is complete whenever the queue
    // comes to show it.
    popup->SetProgressBars(std::move(bars));
    popup->SetTextLines(std::move(lines));
    QueuesDispatcher::EnqueueSupportPopupQueue(popup);
    MainStoryDataService().AddTextToStoryline(text.story, icon, true);
    // Refreshing and checking achievements come after the caller has changed money, buzz and fame,
    // so both see the new values. Closing the action is the last step.
    InteractionSteps::RefreshScreen();
    InteractionSteps::CheckAchievements();
    InteractionSteps::Close();
}

// Used after a contract talk or a resignation, so that the return button does not lead back to
// views opened before the change.
void ClearReturnHistory()
{
    GameManager::ClearUIViewsToShowFromReturnBtn();
}

} // namespace

MusicianInteraction::MusicianInteraction()
{
    // The pose is set on construction, so each musician action built on this class starts with it
    // unless it sets another. The class with options below does the same.
    Pose({Body::Meditate, false});
}

MusicianInteractionWithOptions::MusicianInteractionWithOptions()
{
    Pose({Body::Meditate, false});
}

// The common gate for actions whose option costs money: the studio, concerts and the tour. It
// looks up the option, notes the choice in the caller's fields, checks how often the action was
// done and takes the price. An empty result means the caller must stop, because nothing was paid
// for.
std::optional<ChosenOption> MusicianInteractionWithOptions::TakePaidOption(const std::string& id, InteractionType type,
                                                                           std::string& idOfContent,
                                                                           int& indexOfContent)
{
    const auto option = OptionOf(id);
    if (!option)
        return std::nullopt;
    // The choice is written into the caller's fields before the checks, so after a refusal they
    // still hold the option that was picked. Only the returned value tells whether the action may
    // go on.
    idOfContent = id;
    indexOfContent = option->index;
    // The order matters: the frequency check comes first and the || stops there, so a player who
    // is turned away for repeating the action too often is not charged.
    if (DoneTooOften(type) || !Pay(option->price))
        return std::nullopt;
    return option;
}

// ---- Independent artist

void InteractionMusicianIndependentArtist::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    MainInputsPopupController(Player(), Form::MusicianStartIndependentArtist).SetupControllerAndSpawnView();
}

// Receives the answers of the form and starts the career at once, with no audition or cutscene.
// The mood changes come first, then the old job is left, and then the new career is filled in and
// started.
void InteractionMusicianIndependentArtist::ProcessResult(const std::string& stageName,
                                                         const std::string& musicianCareerTypeString,
                                                         const std::string& musicGenreTypeString)
{
    MusicianSystem musician;
    ChangeStats(
        Player(),
        {{Happiness, 1, 2}, {Courage, 1, 2}, {Professionalism, 0, 1}, {Ambition, 0, 1}, {Responsibility, 0, 1}});
    // With an earlier record, even the empty one that the catalogue or the awards made, the full-time job held is
    // left. With no full-time job at all, leaving one told of resigning from whatever title the occupation showed (a
    // pupil's school, a company of one's own) and set it to Jobless: an obvious fault mended.
    if (Player()->UniqueProfessionMusicianData() && Player()->CharacterOccupationData()->IsFullTimeJobActive())
        OccupationDataService().RemoveCurrentJob(Player(), WorkType::FullTimeJob, ReasonRemoveJobType::Quit);
    // Text that names no known genre or role does not stop the career: it falls back to Rock and
    // Singer.
    const MusicGenreType genre = engine::ParseEnum<MusicGenreType>(musicGenreTypeString).value_or(MusicGenreType::Rock);
    const MusicianCareerType role =
        engine::ParseEnum<MusicianCareerType>(musicianCareerTypeString).value_or(MusicianCareerType::Singer);
    // The career is a new record rather than the one Career() gives, so nothing set on an earlier
    // record carries over unless StartMusicianProfession brings it across.
    const auto career = New<MusicianProfession>();
    career->SetGenreType(genre);
    career->SetCareerType(role);
    career->SetIconPath(musician.GetIconBasedOnMusicGenre(genre));
    career->SetStageName(stageName);
    career->SetRouteType(MusicianRouteType::Independent);
    // The career is handed over when its fields are set and the old job is gone. A musician's
    // career is itself left as a full-time job, as the resignation below shows, so removing the
    // job after this call could end the career just begun.
    musician.StartMusicianProfession(career);
}

// ---- Solo artist

void InteractionMusicianSoloArtist::ExecuteInteractionWith(const Ref<TovrennaCharacter>& character)
{
    MainInputsPopupController(character, Form::MusicianSoloArtistAudition).SetupControllerAndSpawnView();
}

// Keeps the form's answers in fields, because CompleteAndResultInteraction takes no arguments and
// runs after the cutscene. The role is kept twice: parsed for the skill lookup, and as text for
// the contract offer.
void InteractionMusicianSoloArtist::ProcessResult(const std::string& musicianCareerTypeString,
                                                  const std::string& recordLabelName,
                                                  const std::string& musicGenreTypeString)
{
    _musicianCareerTypeString = musicianCareerTypeString;
    _recordLabel = recordLabelName;
    _musicGenreTypeString = musicGenreTypeString;
    _musicGenreTypeParsed = engine::ParseEnum<MusicGenreType>(_musicGenreTypeString).value_or(MusicGenreType::Rock);
    _musicianCareerTypeParsed =
        engine::ParseEnum<MusicianCareerType>(_musicianCareerTypeString).value_or(MusicianCareerType::Singer);
    PlayCutscene({.type = UniqueProfession_Musician_SoloArtist,
                  .title = "Solo Artist",
                  .icon = SoloArtistIcon,
                  .scenario = StageScenarios::InteractionMusicianAudition,
                  .with = Player()});
}

// Decides the audition and queues its result. The contract itself is not signed here: a success
// only attaches the offer, which appears once the result popup is closed.
void InteractionMusicianSoloArtist::CompleteAndResultInteraction()
{
    ProbabilityAndRandomizerService chance;
    MusicianProfession& career = Career();
    // One success out of three is enough: the skill of the chosen role, then the buzz, then fame.
    // A later roll is made only if the earlier ones failed. The last is open to famous players
    // alone and is an even chance, since Next(0, 2) gives 0 or 1.
    const bool passed =
        chance.GetRandomChanceBoolOutOf100TargetHigh(
            MusicianSystem().GetSkillValueBasedOnMusicianCareerType(_musicianCareerTypeParsed)) ||
        chance.GetRandomChanceBoolOutOf100TargetHigh(career.MusicBuzzOfMusician()) ||
        (Player()->CharacterFameData() && Player()->CharacterFameData()->IsFamous() && SharedRandom().Next(0, 2) == 1);

    // The heading and the line are drawn first, then the changes of mood and character.
    using Texts = InteractionDataTexts::InteractionMusicianAudition;
    const std::string title = SharedRandom().Pick(passed ? Texts::TitlesSuccess : Texts::TitlesFail);
    // The text still holds its perspective marks here. No typed name goes into it, so it can be
    // handed to QueueResult raw and needs no Voice.
    const std::string raw =
        passed ? "$_You_I went to a music audition. $_You_I got the offer. " + SharedRandom().Pick(Texts::TextsSuccess)
               : "$_You_I went to a music audition. $_You_I didn't get the offer. " +
                     SharedRandom().Pick(Texts::TextsFail);
    // Failure still builds character: Courage, Discipline and Willpower use the same ranges in
    // both outcomes, while Happiness and Professionalism turn negative. The returned changes are
    // kept because the popup's Happiness bar is made from them.
    const StatChanges changes = passed ? ChangeStats(Player(), {{Happiness, 10, 24},
                                                                {Courage, 1, 2},
                                                                {Craziness, 1, 2},
                                                                {Discipline, 1, 2},
                                                                {Willpower, 0, 1},
                                                                {Professionalism, 0, 1}})
                                       : ChangeStats(Player(), {{Happiness, -10, -14},
                                                                {Courage, 1, 2},
                                                                {Discipline, 1, 2},
                                                                {Willpower, 0, 1},
                                                                {Professionalism, 0, -1}});
    AnalyticsWrapperService::LogAnalyticsEvent(passed ? "musician_audition_solo_true" : "musician_audition_solo_false");
    // Stays empty after a failed audition, so closing that popup leads nowhere further.
    Action offer;
    // The three texts are copied into the action. It runs when the popup is closed, long after
    // this method has returned, and so must not depend on this object's fields. The offer takes
    // genre, label and role in that order, and all three are strings, so the compiler would not
    // notice a swap.
    if (passed)
        offer = [role = _musicianCareerTypeString, label = _recordLabel, genreText = _musicGenreTypeString] {
            MusicianRecordLabelScenario().ShowContractOfferPopup(MusicianRouteType::Solo, genreText, label, role);
        };
    QueueResult(
        {.title = title, .text = raw, .icon = SoloArtistIcon, .bars = {changes.Bar(Happiness)}, .onClosed = offer});
    RefreshScreen();
}

// ---- Recording studio

void InteractionMusicianRecordingStudio::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    OfferOptions(UniqueProfession_Musician_RecordingStudio);
}

// The first of three steps: pay for the production, fill in the form, then ProcessResult takes the
// form's answers. Option 0 opens the form for a single and option 1 the one for an album.
void InteractionMusicianRecordingStudio::ContinueInteraction(const std::string& id)
{
    const auto option = TakePaidOption(id, UniqueProfession_Musician_RecordingStudio, _idOfContent, _indexOfContent);
    if (!option)
        return;
    // The price is stored before the form opens because it is needed twice: the form receives it,
    // and an independent artist's marketing step later takes it on as the production budget.
    _valueOfProduction = option->price;
    if (_indexOfContent == 1)
        MainInputsPopupController(Player(), Form::MusicianCreateMusicRecordingStudioAlbum, _valueOfProduction)
            .SetupControllerAndSpawnView();
    else if (_indexOfContent == 0)
        MainInputsPopupController(Player(), Form::MusicianCreateMusicRecordingSingle, _valueOfProduction)
            .SetupControllerAndSpawnView();
}

// Here the two routes part. An independent artist goes straight on to marketing, while a signed
// artist's answers are stored and the studio cutscene leads to the label's decision.
void InteractionMusicianRecordingStudio::ProcessResult(MusicRecordingType type, const std::string& album,
                                                       const std::string& leadTrack, const std::string& cover,
                                                       const std::string& subGenre, const std::string& tracks)
{
    if (IsIndependent()) {
        // The marketing action gets everything through its constructor, since the studio's own
        // fields are not filled on this path. It also carries the production price, so that the
        // final result can reckon with both costs.
        New<InteractionMusicianMarketing>(type, album, leadTrack, cover, subGenre, tracks, _valueOfProduction)
            ->ExecuteInteractionWith(Player());
        return;
    }
    _recordingType = type;
    _albumName = album;
    _leadTrackName = leadTrack;
    _coverIconPath = cover;
    _subGenreString = subGenre;
    _numberOfTracksString = tracks;
    PlayCutscene({.type = UniqueProfession_Musician_RecordingStudio,
                  .title = "Recording Studio",
                  .icon = StudioIcon,
                  .scenario = StageScenarios::InteractionMusicianBG});
}

// The label's verdict on a signed artist's recording. The better the relationship value, the
// better the chance of a release. Without a label no roll is made and the refusal follows.
void InteractionMusicianRecordingStudio::CompleteAndResultInteraction()
{
    const auto& label = Career().RecordLabel();
    // The two zeros stand where the marketing action passes its marketing and production spending;
    // on a label's release neither is counted as the artist's own.
    if (label && ProbabilityAndRandomizerService().GetRandomChanceBoolOutOf100TargetHigh(label->RelationshipValue()))
        return MusicianRecordingResultScenario().ShowRecordingResultPopup(
            _recordingType, _albumName, _leadTrackName, _coverIconPath, _subGenreString, _numberOfTracksString, 0, 0);
    // Mended: the refusal is handed to its controller, where it went to the back of the queue, whose head the
    // controller opens: with other popups waiting, one of them opened in its place and the label's answer waited.
    SupportingMainPopupController(
        SupportPopup::Create(PopupType::SimplePopup, "", "They Said No", "Record label didn't like your music."))
        .SetupControllerAndSpawnView();
    // The label's no ends the visit to the studio there: nothing is recorded and the action is not closed.
    MainStoryDataService().AddTextToStoryline(
        "Record label didn't want to release my new recording. They didn't like my music.", "", true);
    RefreshScreen();
}

// ---- Marketing

InteractionMusicianMarketing::InteractionMusicianMarketing(MusicRecordingType recordingType, std::string albumName,
                                                           std::string leadTrackName, std::string coverIconPath,
                                                           std::string subGenreString, std::string numberOfTracksString,
                                                           int64_t productionBudgetToPass)
    : _recordingType(recordingType), _albumName(std::move(albumName)), _leadTrackName(std::move(leadTrackName)),
      _coverIconPath(std::move(coverIconPath)), _subGenreString(std::move(subGenreString)),
      _numberOfTracksString(std::move(numberOfTracksString)), _valueOfProduction(productionBudgetToPass)
{}

// Reached from the studio's ProcessResult with the recording already described, so the only thing
// left to ask is how much to spend on promotion.
void InteractionMusicianMarketing::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    OfferOptions(UniqueProfession_Musician_Marketing);
}

// Like the studio it notes the option and takes its price, but it does not ask whether the action
// was done too often: the studio has already put that question for this recording.
void InteractionMusicianMarketing::ContinueInteraction(const std::string& id)
{
    const auto handed = OptionOf(id);
    if (!handed)
        return;
    const ChosenOption& option = *handed;
    _idOfContent = id;
    _indexOfContent = option.index;
    _valueOfMarketing = option.price;
    // If the price cannot be paid the method ends before the cutscene, so no recording result is
    // shown. The choice and its price are already stored by then, and another pick simply
    // overwrites them.
    if (!Pay(option.price))
        return;
    // The recording scene plays only now for an independent artist, after both payments. It uses
    // the studio's type and title, so both routes look the same to the player.
    PlayCutscene({.type = UniqueProfession_Musician_RecordingStudio,
                  .title = "Recording Studio",
                  .icon = StudioIcon,
                  .scenario = StageScenarios::InteractionMusicianBG});
}

// Passes on the marketing price first and the production price second. Both are plain amounts, so
// their order must match what ShowRecordingResultPopup expects.
void InteractionMusicianMarketing::CompleteAndResultInteraction()
{
    MusicianRecordingResultScenario().ShowRecordingResultPopup(_recordingType, _albumName, _leadTrackName,
                                                               _coverIconPath, _subGenreString, _numberOfTracksString,
                                                               _valueOfMarketing, _valueOfProduction);
}

// ---- Concerts and festivals

void InteractionMusicianConcertsAndFestivals::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    // The check comes before the options are offered, so nobody pays for a stage without enough
    // material: 2 recordings are refused, 3 are enough.
    if (Career().ReleasedMusicRecordings().size() < 3)
        return Refuse("Not Enough Recordings",
                      "You need to have at least 3 recordings to perform at a concert or festival.");
    OfferOptions(UniqueProfession_Musician_ConcertsAndFestivals);
}

void InteractionMusicianConcertsAndFestivals::ContinueInteraction(const std::string& id)
{
    const auto option =
        TakePaidOption(id, UniqueProfession_Musician_ConcertsAndFestivals, _idOfContent, _indexOfContent);
    if (!option)
        return;
    _valuePrice = option->price;
    // The option's index doubles as the value of the event kind. The test for 0 or 1 guards the
    // cast, so the order of the options and the values of ConcertOrFestival must stay in step.
    if (_indexOfContent == 0 || _indexOfContent == 1) {
        _concertOrFestival = static_cast<ConcertOrFestival>(_indexOfContent);
        ShowResultPopup();
    }
}

// Builds the invitation with random details and shows it. Only the location is kept for the
// result; dates, prices, occupancy and the event's buzz are there to be read and do not enter the
// earnings.
void InteractionMusicianConcertsAndFestivals::ShowResultPopup()
{
    const ProfessionMusicianDataTexts& names = MusicianTexts();
    const bool festival = _concertOrFestival == ConcertOrFestival::Festival;
    const std::string text = festival ? "You have been invited to perform at the festival. There are other musicians "
                                        "in line up and one headliner."
                                      : "You have been invited to perform at the concert. There are other musicians "
                                        "in attendance.";
    // A kind that is neither names no event, though it still draws its city.
    const bool concert = _concertOrFestival == ConcertOrFestival::Concert;
    const std::string place = festival  ? SharedRandom().Pick(names.FestivalNames)
                              : concert ? SharedRandom().Pick(names.ConcertNames)
                                        : std::string();
    // Filled for a festival only, with 1 to 9 days. For a concert it stays empty but still takes
    // its place as the last text line.
    PopupLine days;
    if (festival)
        days = {"Days:", std::to_string(SharedRandom().Next(1, 10))};
    const std::string city = SharedRandom().Pick(names.CityAndCountryLocations);
    // The two ranges do not touch: the low price is 10 to 24 and the high one 75 to 149, so the
    // printed span runs upwards.
    const int low = SharedRandom().Next(10, 25);
    const int high = SharedRandom().Next(75, 150);
    const int occupancy = SharedRandom().Next(3000, 30000);
    // Kept in a field because the result after the cutscene names the place in its line through
    // "$_LOCATION". It reads as the event's name followed by the city in brackets.
    _location = place + " (" + city + ")";
    const std::string kindName = festival ? "Festival" : "Concert";

    auto popup = MainPopup::Create({.type = PopupType::DefaultPopup,
                                    .scene = ActivityInteractionSceneType::FameBG,
                                    .theme = "Musician",
                                    .title = kindName,
                                    .text = text,
                                    .icon = ConcertIcon,
                                    .scenario = ConcertSet},
                                   {{.label = "Accept",
                                     .stats = {0, 0, 0, 0},
                                     .run =
                                         [self = Ref(this)] {
                                             // The button holds a counted reference to this
                                             // action, which keeps it and its stored location
                                             // alive until the player answers, even if no one else
                                             // holds it by then.
                                             self->PlayCutscene({.type = UniqueProfession_Musician_ConcertsAndFestivals,
                                                                 .title = "Concerts & Festivals",
                                                                 .icon = ConcertIcon,
                                                                 .scenario = ConcertSet});
                                         }},
                                    {.label = "Decline", .stats = {0, 0, 0, 0}}});
    // Priority, lines and bars are set before Show, so the popup is complete when it is put up.
    popup->SetPriorityLevelType(PopupPriorityLevelType::High);
    popup->SetTextLines({{"Place:", place},
                         {"Location:", city},
                         {"Occupancy:", engine::FormatGrouped(occupancy)},
                         {"Ticket Price:", fmt::format("${}-${}", low, high)},
                         days});
    // Drawn from 30 to 100 for this popup alone. It is not the artist's own music buzz, which the
    // result shows later.
    popup->SetProgressBars({{.title = kindName + " Buzz", .value = static_cast<double>(SharedRandom().Next(30, 101))}});
    popup->Show();
}

// Pays for the performance and raises happiness, skill, fame and buzz. The order of reading and
// raising decides the pay: fame counts with its first rise but without the second, and buzz counts
// as it stood before the show.
void InteractionMusicianConcertsAndFestivals::CompleteAndResultInteraction()
{
    MusicianSystem musician;
    MusicianProfession& career = Career();
    RecordAction(UniqueProfession_Musician_ConcertsAndFestivals, InteractionOutcomeType::Success,
                 InteractWithType::MainCharacter);
    const int happiness = SharedRandom().Next(2, 5);
    const int buzzGain = SharedRandom().Next(2, 5);
    Player()->CharacterStatsData()->IncreaseHappiness(happiness);
    // Not every player has a fame record, so its presence and the famous flag are tested together
    // once. The later steps rely on that one answer.
    const auto& fame = Player()->CharacterFameData();
    const bool famous = fame && fame->IsFamous();
    // This first rise, of 1 to 6, happens before the popularity is read for the pay, so it already
    // counts towards the earnings.
    if (famous)
        fame->IncreasePopularity(static_cast<float>(SharedRandom().Next(1, 7)));
    const int reaction = SharedRandom().Next(50, 101);
    // The skill is raised here and once more after the pay, by 1 or 2 each time, so one
    // performance asks for 2 to 4 in all.
    musician.IncreaseMusicSkillBasedOnCareer(SharedRandom().Next(1, 3));
    using Texts = InteractionDataTexts::InteractionConcertsAndFestivals;
    const std::string title = SharedRandom().Pick(Texts::Titles);
    // Stays at 0 for a player who is not famous, so the earnings then rest on buzz alone.
    double fameFactor = 0;
    if (famous) {
        // Read between the two rises. From a popularity of 50, a first rise of 4 would make 54
        // count here, and the 2 to 4 added next would help only a later show.
        fameFactor = fame->Popularity();
        fame->IncreasePopularity(static_cast<float>(SharedRandom().Next(2, 5)));
    }
    const bool festival = _concertOrFestival == ConcertOrFestival::Festival;
    std::string line = SharedRandom().Pick(festival ? Texts::TextsFestival : Texts::TextsConcert);
    // Reckoned before the buzz goes up. With a buzz of 40 and a gain of 3, the pay goes by 40,
    // while the bar in the result shows the buzz as it is after the gain.
    const int64_t pay = festival ? musician.GetFestivalEarnings(career.MusicBuzzOfMusician(), fameFactor)
                                 : musician.GetConcertEarnings(career.MusicBuzzOfMusician(), fameFactor);
    FinancesDataService().AddMoneyToCharacter(Player(), pay, false);
    // The career's running total is kept apart from the player's money, so both have to be told of
    // the same amount.
    career.IncreaseTotalEarnings(pay);
    career.IncreaseMusicBuzzOfMusician(buzzGain);
    musician.IncreaseMusicSkillBasedOnCareer(SharedRandom().Next(1, 3));
    const std::vector<Ref<MusicRecording>> recordings = Shuffled();
    // The song named in the line is the first of the shuffled list. The entry check asks for three
    // recordings, yet an empty list is still caught here, because front() on an empty vector is
    // undefined.
    const Voiced text = Voice(
        line, {{"$_LOCATION", _location},
               {"$_MUSIC_RECORDING_NAME", recordings.empty() ? std::string() : recordings.front()->LeadTrackTitle()}});
    // The reaction, 50 to 100, is only shown; nothing in the reckoning above uses it.
    FinishVoiced(title, text, ConcertIcon,
                 {{.title = "Music Buzz", .value = career.MusicBuzzOfMusician(), .change = double(buzzGain)},
                  {.title = "Reaction", .value = static_cast<double>(reaction)}},
                 {{"Income:", MoneyText(pay)}});
}

// ---- Tour

void InteractionMusicianTour::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    // The same bar of three recordings as for concerts, again set before any price is shown. The
    // tour's result later names up to three loved tracks.
    if (Career().ReleasedMusicRecordings().size() < 3)
        return Refuse("Not Enough Recordings", "You need to have at least 3 recordings to go on tour.");
    OfferOptions(UniqueProfession_Musician_Tour);
}

// Takes the price, then plays the cutscene with its own follow-up, so the tour goes on to an offer
// popup.
void InteractionMusicianTour::ContinueInteraction(const std::string& id)
{
    const auto option = TakePaidOption(id, UniqueProfession_Musician_Tour, _idOfContent, _indexOfContent);
    if (!option)
        return;
    // For an independent artist this price becomes the budget of the tour in RunTour, so it must
    // be stored before the cutscene hands over.
    _valuePrice = option->price;
    // The callback holds a reference to this action, because the chosen index and the price are
    // read after this method has returned.
    PlayCutscene({.type = UniqueProfession_Musician_Tour,
                  .title = "Tour",
                  .icon = TourIcon,
                  .scenario = StageScenarios::InteractionMusicianConcertAndFestival},
                 [self = Ref(this)] { self->ShowResultSupportPopup(); });
    CloseOpenViews();
}

// Translates the stored option into the kind of offer: 0 is a tour of the home country and 1 a
// worldwide one.
void InteractionMusicianTour::ShowResultSupportPopup()
{
    if (_indexOfContent == 1)
        ShowTourWorldwideOfferPopup();
    else if (_indexOfContent == 0)
        ShowTourCountryOfferPopup();
}

// Reckons the tour, pays it out, raises buzz, fame and skill, and shows the summary. The flag
// picks the range of cities, the scope given to the reckoning and the places named in the text.
void InteractionMusicianTour::RunTour(bool worldwide)
{
    MusicianSystem musician;
    using Scope = MusicianSystem::TourScope;
    MusicianProfession& career = Career();
    RecordAction(UniqueProfession_Musician_Tour, InteractionOutcomeType::Success, InteractWithType::MainCharacter);
    // Takes the first three titles of a fresh shuffle. These are the tracks shown as most loved,
    // so they are a matter of chance and not of how well a recording did.
    std::vector<std::string> tracks;
    for (const auto& recording : Shuffled())
        if (tracks.size() < 3)
            tracks.push_back(recording->LeadTrackTitle());
    const std::string loved = JoinedTrimmed(tracks);
    // Worldwide gives 25 to 54 cities and a country tour 15 to 24. The number is only shown:
    // GenerateTour does not get it, so attendance and income do not follow from it.
    const int cities = worldwide ? SharedRandom().Next(25, 55) : SharedRandom().Next(15, 25);
    const Scope scope = worldwide ? Scope::Worldwide : Scope::Country;
    // The buzz is read once, before the tour raises it, so budget, ticket price and result all
    // rest on the same value. The summary bar reads it afresh after the gain.
    const double buzz = career.MusicBuzzOfMusician();
    MusicianSystem::TourResult tour;
    if (IsIndependent()) {
        // The ticket price comes from the buzz on both routes. What differs is the budget, here
        // the price the player paid, and the share, here 100.
        const double ticket = musician.GetTicketPriceFromBuzz(buzz);
        // The budget paid as the tour was chosen is also a cost of its net, and so lowers what comes back, as the
        // tour's own reckoning has it for every budget: the artist keeps the whole net, not the gross.
        tour = musician.GenerateTour(buzz, static_cast<double>(_valuePrice), ticket, 100, scope);
    } else {
        // A signed artist tours on a budget reckoned from buzz and scope, not on the stored option
        // price, and earns by the label's royalty rate. With no label the rate is 0.
        const double budget = musician.GetTourBudgetFromBuzz(buzz, scope);
        const double ticket = musician.GetTicketPriceFromBuzz(buzz);
        const double royalty = career.RecordLabel() ? career.RecordLabel()->RoyaltyRate() : 0;
        tour = musician.GenerateTour(buzz, budget, ticket, royalty, scope);
    }
    const int buzzGain = SharedRandom().Next(3, 8);
    career.IncreaseMusicBuzzOfMusician(buzzGain);
    if (const auto& fame = Player()->CharacterFameData(); fame && fame->IsFamous())
        fame->IncreasePopularity(static_cast<float>(SharedRandom().Next(3, 8)));
    musician.IncreaseMusicSkillBasedOnCareer(SharedRandom().Next(1, 3));
    // Proceeds below 1 are not booked at all. A tour that ends at nothing or at a loss therefore
    // takes no further money from the player and leaves the career's total alone, though the
    // summary still shows the figure.
    if (tour.PlayerProceeds >= 1) {
        FinancesDataService().AddMoneyToCharacter(Player(), tour.PlayerProceeds, true);
        career.IncreaseTotalEarnings(tour.PlayerProceeds);
    }
    // Right as it stands for a country tour; a worldwide one replaces it with a list of countries
    // below.
    std::string toured = Player()->CharacterCountryData()->Country();
    if (worldwide) {
        // The list of countries is shared and never copied here: its places are put in random order, one key each.
        const auto& world = TextsDataFile::Data::GlobalCountries;
        // One index for each country: a list of four gives 0, 1, 2, 3, which might be shuffled to
        // 2, 0, 3, 1. Since each index occurs once, no place in the list is picked twice.
        std::vector<size_t> places(world.size());
        std::iota(places.begin(), places.end(), size_t{0});
        places = OrderedByRandomKeys(std::move(places));
        std::vector<std::string> countries;
        // Takes at most ten. A shorter list simply gives all it has, with no read past its end.
        for (size_t place : places | std::views::take(10))
            countries.push_back(world[place]);
        toured = JoinedTrimmed(countries);
    }
    // The summary goes into the queue here, and ShowQueuedPopup then opens the queue.
    SupportPopup().LoadEnqueueSupportPopupDefaultWthDetailsAndProgressBars(
        {.type = PopupType::InfoPopup,
         .title = worldwide ? "Worldwide Tour" : "Country Tour",
         .text = "You have toured " + toured + ".",
         .icon = TourIcon},
        {{"Cities:", fmt::format("{} cities toured", cities)},
         {"Most Loved Tracks:", loved},
         {"Attendance:", engine::FormatGrouped(tour.TotalAttendance)},
         {"Gross Income:", MoneyText(tour.GrossRevenue)},
         {"Your Earnings:", MoneyText(tour.PlayerProceeds)}},
        {{.title = "Music Buzz", .value = career.MusicBuzzOfMusician(), .change = static_cast<double>(buzzGain)}});
    ShowQueuedPopup();
    // Saving comes after the money, buzz, fame and skill have changed, so the file holds the
    // outcome of the tour.
    CharacterService().SaveMainCharacterDataToFile();
    RefreshScreen();
}

// ---- Music video

void InteractionMusicianMusicVideo::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    const auto& recordings = Career().ReleasedMusicRecordings();
    // True for an empty list as well, so one test covers both a player without recordings and one
    // whose recordings all have a video.
    if (std::ranges::none_of(recordings,
                             [](const auto& recording) { return recording && !recording->HasMusicVideo(); }))
        return Refuse("No Recordings For Music Video",
                      "You don't have any released music recordings for music video yet.");
    // Asked before the form opens, so the player does not fill it in only to be turned away.
    if (DoneTooOften(UniqueProfession_Musician_MusicVideo))
        return;
    MainInputsPopupController(Player(), Form::MusicianCreateMusicVideo).SetupControllerAndSpawnView();
}

// Stores the form's answers for the result after the cutscene. The budget stays text until then,
// and the type and scenario are only ever filled into the result's line.
void InteractionMusicianMusicVideo::ProcessResult(const std::string& track, const std::string& budget,
                                                  const std::string& videoType, const std::string& videoScenario)
{
    _trackName = track;
    _budgetString = budget;
    _type = videoType;
    _scenario = videoScenario;
    // Three acting sets, one drawn at random. Next leaves out its upper bound, so Next(0, 3) gives
    // 0, 1 or 2 and stays within the array; a fourth set would need the bound raised to 4.
    static constexpr const char* Sets[] = {StageScenarios::InteractionActorActingSet1,
                                           StageScenarios::InteractionActorActingSet2,
                                           StageScenarios::InteractionActorActingSet3};
    PlayCutscene({.type = UniqueProfession_Musician_MusicVideo,
                  .title = "Music Video",
                  .icon = VideoIcon,
                  .scenario = Sets[SharedRandom().Next(0, 3)]});
}

// Marks the recording, judges the video and then moves fame and buzz up or down with the outcome.
// Happiness rises either way, by 2 to 4.
void InteractionMusicianMusicVideo::CompleteAndResultInteraction()
{
    MusicianSystem musician;
    MusicianProfession& career = Career();
    RecordAction(UniqueProfession_Musician_MusicVideo, InteractionOutcomeType::Success,
                 InteractWithType::MainCharacter);
    const int happiness = SharedRandom().Next(2, 5);
    // Drawn once, before the outcome is known, and used as a gain or a loss of the same size. The
    // bar at the end shows it with the matching sign.
    const int buzzChange = SharedRandom().Next(2, 5);
    Player()->CharacterStatsData()->IncreaseHappiness(happiness);

    // Remains 0 if no recording matches the track name, and the video is then judged on its budget
    // alone.
    double recordingBuzz = 0;
    if (const Ref<MusicRecording> recording = RecordingTitled(_trackName)) {
        // Set whatever the outcome, so a failed video counts as well. When each recording bears
        // this mark, ExecuteInteractionWith refuses another video.
        recording->SetHasMusicVideo(true);
        recordingBuzz = recording->BuzzValue();
    }
    // Text that is not a whole number counts as a budget of 0 rather than stopping the result.
    const int64_t budget = engine::ParseInteger(_budgetString).value_or(0);
    const bool success = musician.CheckIfMusicVideoIsSuccess(recordingBuzz, budget);
    if (const auto& fame = Player()->CharacterFameData(); fame && fame->IsFamous()) {
        // One draw of 1 to 6 serves both directions, so fame is won or lost by the same measure.
        // Players who are not famous are left out.
        const int change = SharedRandom().Next(1, 7);
        if (success)
            fame->IncreasePopularity(static_cast<float>(change));
        else
            fame->DecreasePopularity(static_cast<float>(change));
    }
    using Texts = InteractionDataTexts::InteractionMusicVideo;
    std::string title, text;
    int reaction = 0;
    if (success) {
        career.IncreaseMusicBuzzOfMusician(buzzChange);
        // The two reaction ranges lie apart: 50 to 100 for a success, 0 to 29 for a failure, so
        // the bar cannot contradict the text.
        reaction = SharedRandom().Next(50, 101);
        title = SharedRandom().Pick(Texts::TitlesSuccess);
        text = SharedRandom().Pick(Texts::TextsSuccess);
        musician.IncreaseMusicSkillBasedOnCareer(SharedRandom().Next(1, 3));
        // Looked up again because the earlier reference lived only inside its own if. The boost
        // belongs to a success, whereas the mark for having a video does not.
        if (const Ref<MusicRecording> recording = RecordingTitled(_trackName))
            recording->MusicVideoBoostOfMusicRecording();
    } else {
        career.DecreaseMusicBuzzOfMusician(buzzChange);
        reaction = SharedRandom().Next(0, 30);
        title = SharedRandom().Pick(Texts::TitlesFail);
        text = SharedRandom().Pick(Texts::TextsFail);
    }
    // The track name, type and scenario come from the form, which is why they go through Voice and
    // not straight into the raw text.
    const Voiced voiced = Voice(
        text,
        {{"$_MUSIC_VIDEO_TYPE", _type}, {"$_MUSIC_RECORDING_NAME", _trackName}, {"$_MUSIC_VIDEO_SCENARIO", _scenario}});
    FinishVoiced(title, voiced, VideoIcon,
                 {{.title = "Music Buzz",
                   .value = career.MusicBuzzOfMusician(),
                   .change = success ? double(buzzChange) : -double(buzzChange)},
                  {.title = "Reaction", .value = static_cast<double>(reaction)}});
}

// ---- Practice

void InteractionMusicianPracticeSession::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    // The check looks for successful sessions of this same type, which is what the result below
    // records. The two calls must keep the same type and outcome, or the limit would never take
    // hold.
    if (CharacterService::GET_MainCharacterData()->CharacterActionsDoneData()->CheckIfActionDoneFrequentlyAndShowPopup(
            UniqueProfession_Musician_PracticeSession, InteractionOutcomeType::Success, "", 6))
        return;
    CloseOpenViews();
    PlayCutscene({.type = UniqueProfession_Musician_PracticeSession,
                  .title = "Practice Session",
                  .icon = PracticeIcon,
                  .scenario = StageScenarios::InteractionSing});
}

// Raises the one skill that belongs to the musician's role and shows it in the result. A session
// cannot fail.
void InteractionMusicianPracticeSession::CompleteAndResultInteraction()
{
    ChangeStats(Player(), {{Happiness, 2, 4}, {Courage, 0, 1}});
    const int gain = SharedRandom().Next(2, 5);
    // The instrument of the role, and bass is a guitar. A DJ practises DJing, the skill that a DJ's career reads and
    // shows: sending a DJ's gains to the saxophone would leave practice without effect on the DJ's own skill (an
    // obvious fault mended).
    SkillType skill = SkillType::Vocal;
    // Vocal is set beforehand, so a role that matches no case still trains a defined skill. A new
    // role needs its own case here to train its own instrument.
    switch (Career().CareerType()) {
    case MusicianCareerType::Singer: skill = SkillType::Vocal; break;
    case MusicianCareerType::Bassist:
    case MusicianCareerType::Guitarist: skill = SkillType::Guitar; break;
    case MusicianCareerType::Pianist: skill = SkillType::Piano; break;
    case MusicianCareerType::Drummer: skill = SkillType::Drums; break;
    case MusicianCareerType::Cellist: skill = SkillType::Cello; break;
    case MusicianCareerType::Saxophonist: skill = SkillType::Saxophone; break;
    case MusicianCareerType::DJ: skill = SkillType::DJing; break;
    }
    // Bound by reference, so the increase reaches the player's own record. The bar reads the skill
    // afterwards and so shows the new value beside a gain of 2 to 4.
    SkillsData& skills = *Player()->CharacterSkillsData();
    skills.Increase(skill, gain);
    RecordAction(UniqueProfession_Musician_PracticeSession, InteractionOutcomeType::Success,
                 InteractWithType::MainCharacter);
    using Texts = InteractionDataTexts::InteractionMusicianPracticeSession;
    Finish({.title = SharedRandom().Pick(Texts::Titles),
            .text = SharedRandom().Pick(Texts::Texts),
            .icon = PracticeIcon,
            .bars = {{.title = std::string(engine::NameOf(skill)),
                      .value = skills.Get(skill),
                      .change = static_cast<double>(gain)}}});
}

// ---- Renegotiation

void InteractionMusicianRenegotiateContract::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    OfferOptions(UniqueProfession_Musician_RenegotiateContract);
}

// Nothing is paid for asking, so the option is looked up directly and not through TakePaidOption.
// Option 0 asks for a better royalty at once, and option 1 opens the same genre form as the
// separate genre action.
void InteractionMusicianRenegotiateContract::ContinueInteraction(const std::string& id)
{
    const auto handed = OptionOf(id);
    if (!handed)
        return;
    _idOfContent = id;
    _indexOfContent = handed->index;
    if (_indexOfContent == 1)
        MainInputsPopupController(Player(), Form::MusicianChangeMusicGenre).SetupControllerAndSpawnView();
    else if (_indexOfContent == 0)
        RenegotiateRoyalty();
}

// Asks the label for a higher royalty. It refuses a repeat within the year, draws the answer,
// changes rate and mood, and then shows, records and closes.
void InteractionMusicianRenegotiateContract::RenegotiateRoyalty()
{
    MusicianProfession& career = Career();
    // An artist without a label has no one to ask: the action closes without a word or a draw, since the screen offers
    // it to signed artists only.
    const Ref<MusicianRecordLabel> label = career.RecordLabel();
    if (!label)
        return Close();
    // The mark is set only by a success, so a label's no does not use up the year's renegotiation.
    if (label->HasCompensationBeenRenegotiatedThisYear())
        return Refuse("Not Again", "You have already renegotiated your contract this year.");
    // Two hurdles in a row: the roll on buzz, then a draw of 51 to 99, which is 49 chances in 100.
    // If the first roll passes 60 times in 100, both together pass about 29 times.
    const bool agreed =
        ProbabilityAndRandomizerService().GetRandomChanceBoolOutOf100TargetHigh(career.MusicBuzzOfMusician()) &&
        SharedRandom().Next(0, 100) > 50;
    // The rate is capped after the draws. At 30 a rise is still possible and adds 1 to 3, so it
    // asks for 33 at most; from 31 upwards the answer is no, however the draws fell.
    const bool success = agreed && label->RoyaltyRate() < 31;
    using Texts = InteractionDataTexts::InteractionMusicianRenegotiateContract;
    std::string title, text;
    // Optional because the changes are made in one branch or the other. Both branches must fill
    // it, since the popup dereferences it without a test.
    std::optional<StatChanges> changes;
    if (success) {
        label->SetHasCompensationBeenRenegotiatedThisYear(true);
        // Read before the increase, so the text can show both figures: a rate of 20 raised by 2
        // prints 20% as old and 22% as new.
        const int before = label->RoyaltyRate();
        label->IncreaseRoyaltyRate(SharedRandom().Next(1, 4));
        title = SharedRandom().Pick(Texts::TitlesSuccess);
        // "$_your_my" as well as "$_You_I": the story line is in the first person, and "I renegotiated your contract"
        // would read as someone else's.
        text = "$_You_I renegotiated $_your_my contract successfully. " + SharedRandom().Pick(Texts::TextsSuccess) +
               fmt::format("\n\nOld Royalty: {}%\nNew Royalty: {}%", before, label->RoyaltyRate());
        changes.emplace(ChangeStats(
            Player(),
            {{Happiness, 15, 29}, {Courage, 1, 2}, {Professionalism, 0, 1}, {Ambition, 0, 1}, {Responsibility, 0, 1}}));
    } else {
        title = SharedRandom().Pick(Texts::TitlesFail);
        text = "$_You_I could not renegotiate $_your_my contract. " + SharedRandom().Pick(Texts::TextsFail);
        // The mirror of the success: the same five traits, each now falling. Courage drops here,
        // unlike after a failed audition, where it still grows.
        changes.emplace(ChangeStats(Player(), {{Happiness, -10, -14},
                                               {Courage, -1, -2},
                                               {Professionalism, 0, -1},
                                               {Ambition, 0, -1},
                                               {Responsibility, 0, -1}}));
    }
    // The label's name goes in after the perspective is set, as with typed titles, and serves the
    // popup and the story alike.
    const Voiced voiced = Voice(text, {{"$_RECORD_LABEL", label->Name()}});
    // The result joins the shared queue, which is opened at once: whatever waited there comes first.
    QueuesDispatcher::EnqueueSupportPopupQueue(SupportPopup::Create(
        {.type = PopupType::SimplePopup, .title = title, .text = voiced.popup, .icon = RenegotiateIcon},
        {changes->Bar(Happiness)}));
    SupportingMainPopupController().SetupControllerAndSpawnView();
    // The story gets the first-person wording and the popup the other, both from the same draw, so
    // they tell of the same outcome.
    MainStoryDataService().AddTextToStoryline(voiced.story, RenegotiateIcon, true);
    // The order of the ending: clear the way back, refresh with the new rate, close the open
    // views, and close the action last.
    ClearReturnHistory();
    RefreshScreen();
    CloseOpenViews();
    Close();
}

// ---- Resignation and names

void InteractionMusicianResign::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    // Turned into a string of its own so that it can be joined into the question. The role is read
    // when the dialog opens.
    const std::string role(engine::NameOf(Career().CareerType()));
    // Nothing changes until the player confirms; cancelling only closes the action. The reference
    // held by the confirming button keeps this object alive while the dialog waits.
    ConfirmDialogUI::AskWithHaptic({.Title = "Resign",
                                    .Message = "Do you really want to resign from your music job as " + role + "?",
                                    .PositiveButtonText = "Resign",
                                    .NegativeButtonText = "Cancel",
                                    .PositiveButtonClickAction =
                                        [self = Ref(this)] {
                                            self->ChangeStats(Player(), {{Happiness, 1, 2},
                                                                         {Courage, 1, 2},
                                                                         {Professionalism, 0, -1},
                                                                         {Ambition, 0, -1},
                                                                         {Responsibility, 0, -1}});
                                            // The career ends as a full-time job that was quit, by
                                            // the same call that leaves an earlier job when an
                                            // independent career begins.
                                            OccupationDataService().RemoveCurrentJob(Player(), WorkType::FullTimeJob,
                                                                                     ReasonRemoveJobType::Quit);
                                            // Done after the job is gone, so the refreshed screen
                                            // no longer shows the career and the return button
                                            // does not lead back into its views.
                                            ClearReturnHistory();
                                            RefreshScreen();
                                            CloseOpenViews();
                                            Close();
                                        },
                                    .NegativeButtonClickAction = [] { Close(); }});
}

// Opens the form and leaves the change to it; nothing is altered here, so there is nothing to undo
// if the player backs out.
void InteractionMusicianStageName::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    MainInputsPopupController(Player(), Form::MusicianChangeStageName).SetupControllerAndSpawnView();
}

// A soloist has no band to rename: the form tells so by showing no current name, and changes nothing.
void InteractionMusicianBandName::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    MainInputsPopupController(Player(), Form::MusicianChangeBandName).SetupControllerAndSpawnView();
}

// The same form that the contract talk opens for its second option, so a change to the form
// affects both ways in.
void InteractionMusicianMusicGenre::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    MainInputsPopupController(Player(), Form::MusicianChangeMusicGenre).SetupControllerAndSpawnView();
}

void InteractionMusicianMusicCatalog::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    // This row is also offered before a career has begun, when there is nothing to list. The check
    // spares the player an empty screen.
    if (Career().ReleasedMusicRecordings().empty())
        return Refuse("No Recordings", "You don't have any released recordings yet.");
    MusicianMusicCatalogListController().SetupControllerAndSpawnView();
}

void InteractionMusicianMusicAwards::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    // Offered before a career like the catalogue, and guarded in the same way.
    if (Career().Awards().empty())
        return Refuse("No Awards", "You don't have any awards yet.");
    MusicianMusicAwardsListController().SetupControllerAndSpawnView();
}

void InteractionMusicianCharts::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    ShowComingSoon();
}

void InteractionMusicianMusicBand::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    ShowComingSoon();
}

void InteractionMusicianCollaboration::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    ShowComingSoon();
}

namespace {

// The shared frame for both kinds of offer. Text and lines are taken by value and moved into the
// popup, so the caller's strings may end before the popup does. Passing no lines shows the text
// alone.
void ShowCollaborationOffer(std::string text, std::vector<PopupLine> lines)
{
    auto popup =
        MainPopup::Create({.type = PopupType::DefaultPopup,
                           .scene = ActivityInteractionSceneType::FameBG,
                           .theme = "Musician",
                           .title = "Collaboration Offer",
                           .text = std::move(text),
                           .icon = "Icons/Interactions/icon_interaction_musician_collaboration"},
                          {{.label = "Accept", .stats = {0, 0, 0, 0}}, {.label = "Decline", .stats = {0, 0, 0, 0}}});
    popup->SetPriorityLevelType(PopupPriorityLevelType::High);
    popup->SetTextLines(std::move(lines));
    popup->Show();
}

} // namespace

// Draws a genre, one of its sub-genres, an invitation and a sender, and puts them into one offer.
// Each showing draws anew.
void InteractionMusicianCollaboration::ShowSongCollaborationOfferPopup()
{
    const std::string genreName = SharedRandom().Pick(MusicianTexts().MusicGenresTypes);
    // The parsed genre is needed only to find the sub-genres, with Rock as the fallback; the line
    // in the popup shows the name as drawn from the list.
    const MusicGenreType genre = engine::ParseEnum<MusicGenreType>(genreName).value_or(MusicGenreType::Rock);
    const auto& subGenres = MusicianSystem().GetSubGenreBasedOnMusicGenre(genre);
    // A genre without sub-genres gives an empty string, so Pick is not asked to draw from an empty
    // list.
    const std::string subGenre = subGenres.empty() ? "" : SharedRandom().Pick(subGenres);
    // The invitation is drawn before the musician who sends it, and names them before it is put to the player.
    const std::string invitation = SharedRandom().Pick(
        InteractionDataTexts::InteractionMusicianCollaboration::MusicianCollaborationInvitationSongTexts);
    const std::string musician = SharedRandom().Pick(InteractionDataTexts::FamousPeopleMusicians);
    // Unlike in Voice, the name goes in before the perspective is set. The names here come from
    // the game's own list and not from the player's typing.
    const std::string text = PopupText(Replaced(invitation, "$_MUSICIAN", musician));
    ShowCollaborationOffer(text, {{"Genre:", TovrennaUtilities::SplitCamelCase(genreName) + " (" +
                                                 TovrennaUtilities::SplitCamelCase(subGenre) + ")"}});
}

// Needs no genre or details: the sender's name is the only part that varies, and no text lines are
// passed.
void InteractionMusicianCollaboration::ShowMusicVideoCollaborationOfferPopup()
{
    ShowCollaborationOffer("Famous musician " + SharedRandom().Pick(InteractionDataTexts::FamousPeopleMusicians) +
                               " wants to have you featured in his new album's music video.",
                           {});
}

void InteractionMusicianStreaming::ExecuteInteractionWith(const Ref<TovrennaCharacter>&) {}

namespace {

// The rows for a player who may not yet be a musician. It must stand above the object built from
// it, since namespace-level objects in one source file are initialised in the order they are
// written.
const std::vector<InteractionRow> BeforeACareer = {
    {UniqueProfession_Musician_IndependentArtist, Start<InteractionMusicianIndependentArtist>},
    {UniqueProfession_Musician_SoloArtist, Start<InteractionMusicianSoloArtist>},
    {UniqueProfession_Musician_MusicBand, Start<InteractionMusicianMusicBand>},
    {UniqueProfession_Musician_MusicCatalog, Start<InteractionMusicianMusicCatalog>},
    {UniqueProfession_Musician_Charts, Start<InteractionMusicianCharts>},
    {UniqueProfession_Musician_MusicAwards, Start<InteractionMusicianMusicAwards>},
};

// Nothing in this file reads this object; it is there for what its constructor does with the rows
// at program start. The same goes for the one below.
const InteractionRows ways(InteractionMenu::Musician, BeforeACareer);

// The rows for a working musician. Band, catalogue, charts and awards appear in both menus and
// start the same classes, so those actions must cope with a player on either side of the start of
// a career. The two ways into the profession are listed only in the first menu, and resignation
// only here.
const InteractionRows
    actions(InteractionMenu::Work,
            {{UniqueProfession_Musician_RecordingStudio, Start<InteractionMusicianRecordingStudio>},
             {UniqueProfession_Musician_MusicVideo, Start<InteractionMusicianMusicVideo>},
             {UniqueProfession_Musician_PracticeSession, Start<InteractionMusicianPracticeSession>},
             {UniqueProfession_Musician_MusicBand, Start<InteractionMusicianMusicBand>},
             {UniqueProfession_Musician_Collaboration, Start<InteractionMusicianCollaboration>},
             {UniqueProfession_Musician_ConcertsAndFestivals, Start<InteractionMusicianConcertsAndFestivals>},
             {UniqueProfession_Musician_Tour, Start<InteractionMusicianTour>},
             {UniqueProfession_Musician_MusicCatalog, Start<InteractionMusicianMusicCatalog>},
             {UniqueProfession_Musician_Charts, Start<InteractionMusicianCharts>},
             {UniqueProfession_Musician_MusicAwards, Start<InteractionMusicianMusicAwards>},
             {UniqueProfession_Musician_MusicGenre, Start<InteractionMusicianMusicGenre>},
             {UniqueProfession_Musician_RenegotiateContract, Start<InteractionMusicianRenegotiateContract>},
             {UniqueProfession_Musician_BandName, Start<InteractionMusicianBandName>},
             {UniqueProfession_Musician_StageName, Start<InteractionMusicianStageName>},
             {UniqueProfession_Musician_Resign, Start<InteractionMusicianResign>},
             {UniqueProfession_Musician_Streaming, Start<InteractionMusicianStreaming>}});

} // namespace

} // namespace TOVRENNA_FILES::Scripts
