/*
 * Builds, feeds and confirms the musician's forms in the shared text-input popup. The set-up picks
 * rows by kind, each a text field or a picker with a proposal already in it; the choosers answer
 * through events that write the picked text back into the row. No copy of those texts is kept: the
 * confirm reads them off the widgets, checks them, and only then starts an interaction or changes
 * the career. Row numbers tie the three stages together, so a row moved in the set-up must move in
 * the receiver and in the confirm as well.
 */
#include "scripts/music/ui/musician_input_forms.h"

#include "engine/core/lists.h"
#include "engine/core/random_order.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/music/career/musician_system.h"
#include "scripts/music/interactions/musician_interactions.h"
#include "scripts/music/records/musician_profession.h"
#include "scripts/music/texts/musician_data_texts.h"
#include "scripts/popups/choice/choose_icon_popup.h"
#include "scripts/popups/choice/choose_scroll_popup.h"
#include "scripts/popups/input/main_inputs_popup_view.h"

#include <fmt/format.h>

#include <array>

namespace TOVRENNA_FILES::Scripts {

namespace {

using Kind = MainInputsPopupType;
using Choosing = ChooseScrollPopupModel::ChoosingType;
using Table = std::vector<std::string>;

// Set on each field that Propose fills, the budget field included. It is a length in characters
// and says nothing about the size of a number typed there.
constexpr int NameLength = 10000;

// The canvas order a form hands its choosers.
constexpr int32_t ChooserOrder = 120;

Ref<MainCharacter> Player()
{
    return CharacterService::GET_MainCharacterData();
}

const ProfessionMusicianDataTexts& Texts()
{
    return MusicianTexts();
}

// A draw from a list that may be empty, as the lists of a genre outside the ten are.
std::string AnyOf(const Table& list)
{
    // The empty string is not an error here: it leaves the field or picker blank, and the confirm
    // then refuses the form until something is entered.
    return list.empty() ? "" : SharedRandom().Pick(list);
}

// The covers stand by a fresh random key each, and the first is taken.
std::string RandomCover()
{
    // A copy, because the ordering rearranges the list it is given and the shared table has to
    // keep its order.
    Table covers = Texts().RecordingCoverIconPaths;
    engine::OrderByRandomKeys(SharedRandom(), covers);
    // Calling front on an empty vector is undefined, hence the test. With no covers the path is
    // empty, and an album or single then fails the check in Filled.
    return covers.empty() ? "" : covers.front();
}

std::string StageNameFor(const MainCharacter& player)
{
    return AnyOf(player.IsFemale() ? Texts().StageNamesFemale : Texts().StageNamesMale);
}

// This is the genre the career has now, not one picked in an open form. A new band's proposed name
// thus follows the current genre even after another has been picked in row three.
MusicGenreType Genre()
{
    return MusicianSystem().Career().GenreType();
}

// The form proposes any released track, with or without a video; its chooser offers only those still without one,
// and to a label's artist only the label's own.
Table ReleasedTracks()
{
    // One title for each recording, album or single, since an album is represented by its lead
    // track. Null entries are skipped, and with nothing released the list is empty and the video
    // form opens with a blank track.
    Table tracks;
    for (const auto& recording : MusicianSystem().Career().ReleasedMusicRecordings())
        if (recording)
            tracks.push_back(recording->LeadTrackTitle());
    return tracks;
}

// Every kind needs its values; an empty one is refused with the notice.
bool Filled(std::initializer_list<std::string_view> values)
{
    // The loop ends at the first empty value, so several blanks still bring up one notice. The
    // views may point into temporary strings made by Typed and Picked: these live until the call
    // ends, which is long enough here, but the views must not be stored. A text of spaces counts
    // as filled.
    for (const std::string_view value : values)
        if (value.empty()) {
            SupportPopup().LoadAndShowSupportPopupInfo("Try Again", "Something went wrong.");
            return false;
        }
    return true;
}

// Shared by the album and the single. It only shows the notice; the form stays open because the
// callers return before they reach CloseAfterConfirm.
void RefuseTrack()
{
    SupportPopup().LoadAndShowSupportPopupInfo(
        "Change Lead Track Name",
        "You have already released a recording with same lead track name. Please choose a different name.");
}

} // namespace

// A row number means the same thing in every kind that uses it: career type is row two and genre
// is row three, even where row one is absent. The receivers write to fixed rows and the confirm
// reads the same ones, so rows cannot be renumbered to close a gap. Kinds that break out of the
// switch go on to AllowSharing; those that return skip it.
void MainInputsPopupView::SetupMusicianKind(MainInputsPopupType kind)
{
    const Ref<MainCharacter> player = Player();
    MusicianProfession& career = MusicianSystem().Career();
    const ProfessionMusicianDataTexts& texts = Texts();
    const std::string genreName(engine::NameOf(career.GenreType()));
    switch (kind) {
    case Kind::MusicianSoloArtistAudition:
        Present({"Solo Artist Audition", "Audition for a contract as a solo artist.",
                 "Icons/Interactions/icon_interaction_musician_solo_artist", "Audition"});
        Pick(1, "Record label:", Choosing::MusicianRecordLabel, texts.RecordLabelNames);
        Pick(2, "Career type:", Choosing::MusicianCareerType, texts.MusicianCareerTypes);
        Pick(3, "Music genre:", Choosing::MusicianMusicGenre, texts.MusicGenresTypes);
        break;
    case Kind::MusicianStartIndependentArtist:
        Present({"Independent Artist", "Become an indie musician artist.",
                 "Icons/Interactions/icon_interaction_musician_independent_artist", "Start"});
        Propose(1, "Stage name:", StageNameFor(*player), true);
        Pick(2, "Career type:", Choosing::MusicianCareerType, texts.MusicianCareerTypes);
        Pick(3, "Music genre:", Choosing::MusicianMusicGenre, texts.MusicGenresTypes);
        break;
    case Kind::MusicianCreateNewMusicBand:
        Present({"Create New Band", "Give life to a new music band collective.",
                 "Icons/Interactions/icon_interaction_musician_band", "Start"});
        Propose(1, "Band name:", AnyOf(MusicianSystem().GetBandNamesBasedOnMusicGenre(Genre())), true);
        Pick(2, "Career type:", Choosing::MusicianCareerType, texts.MusicianCareerTypes);
        Pick(3, "Music genre:", Choosing::MusicianMusicGenre, texts.MusicGenresTypes);
        break;
    case Kind::MusicianJoinMusicBand:
        Present({"Join Band", "Search for a music band collective to join.",
                 "Icons/Interactions/icon_interaction_musician_band", "Search"});
        Pick(2, "Career type:", Choosing::MusicianCareerType, texts.MusicianCareerTypes);
        Pick(3, "Music genre:", Choosing::MusicianMusicGenre, texts.MusicGenresTypes);
        break;
    case Kind::MusicianCreateMusicRecordingStudioAlbum: {
        Present({"Recording Studio", "Create album.", "Icons/Interactions/icon_interaction_musician_recording_studio",
                 "Continue"});
        ShowDetail("Genre:", genreName);
        // The table holds the names as the enum gives them, while the proposal is split into words
        // before it is shown.
        const Table& subGenres = MusicianSystem().GetSubGenreBasedOnMusicGenre(Genre());
        const std::string subGenre = TovrennaUtilities::SplitCamelCase(AnyOf(subGenres));
        Propose(1, "Album name:", AnyOf(MusicianSystem().GetAlbumNamesBasedOnMusicGenre(Genre())), true);
        Propose(2, "Lead track name:", AnyOf(MusicianSystem().GetSongNamesBasedOnMusicGenre(Genre())), true);
        // This is logical row two, like the lead track field above it; PickerLine puts it on line
        // three so that the two do not meet. The proposal is passed in because Pick would
        // otherwise draw an entry that has not been split.
        Pick(2, "Subgenre:", Choosing::MusicianMusicSubGenre, subGenres, subGenre);
        // The proposal is a drawn number turned into text, so it has to match the way the table
        // writes its entries: "12", with no padding.
        Pick(3, "Number of tracks:", Choosing::MusicianAlbumNumberOfTracks, texts.StudioAlbumNumberOfTracks,
             std::to_string(SharedRandom().Next(7, 20)));
        ShowCover();
        break;
    }
    case Kind::MusicianCreateMusicRecordingSingle: {
        Present({"Recording Studio", "Create single.", "Icons/Interactions/icon_interaction_musician_recording_studio",
                 "Continue"});
        ShowDetail("Genre:", genreName);
        const Table& subGenres = MusicianSystem().GetSubGenreBasedOnMusicGenre(Genre());
        const std::string subGenre = TovrennaUtilities::SplitCamelCase(AnyOf(subGenres));
        Propose(1, "Track name:", AnyOf(MusicianSystem().GetSongNamesBasedOnMusicGenre(Genre())), true);
        Pick(2, "Subgenre:", Choosing::MusicianMusicSubGenre, subGenres, subGenre);
        ShowCover();
        break;
    }
    case Kind::MusicianCreateMusicVideo: {
        Present({"Music Video", "Create music video for your track.",
                 "Icons/Interactions/icon_interaction_musician_music_video", "Continue"});
        // The proposal is always given, even when it is empty. An empty string still counts as a
        // value for Pick, so no track from the chooser's list takes its place.
        const std::string proposed = AnyOf(ReleasedTracks());
        Pick(1, "Track:", Choosing::MusicianRecordedTracks, ChooseScrollPopupView::TracksWithoutVideo(), proposed);
        // Only an independent artist is asked for a budget. For the other routes the field is not
        // set up, and ConfirmVideo puts in a fixed amount instead of reading it.
        if (career.RouteType() == MusicianRouteType::Independent) {
            Propose(2, "Budget (Max. $1M):", "100000");
            Find("Input2").Set("numeric", true);
        }
        Pick(2, "Video type:", Choosing::MusicianMusicVideoType, texts.MusicVideoTypes);
        Pick(3, "Scenario:", Choosing::MusicianMusicVideoScenario, texts.MusicVideoScenarios);
        break;
    }
    case Kind::MusicianChangeStageName:
        Present({"Change Stage Name", "Change your stage name.",
                 "Icons/Interactions/icon_interaction_musician_stage_name", "Change"});
        if (!career.StageName().empty())
            ShowDetail("Current Stage Name:", career.StageName());
        // Nothing is proposed and there is no die, so a confirm is refused until a name has been
        // typed.
        Propose(1, "New stage name:", "");
        break;
    case Kind::MusicianChangeBandName:
        Present({"Change Band Name", "Change your band's name.",
                 "Icons/Interactions/icon_interaction_musician_band_name", "Change"});
        // The career may have no band, so the pointer is tested before its name is read.
        if (career.Band() && !career.Band()->Name().empty())
            ShowDetail("Current Band's Name:", career.Band()->Name());
        Propose(1, "New band's name:", "");
        break;
    case Kind::MusicianChangeMusicGenre:
        Present({"Change Music Genre", "Change your music genre.",
                 "Icons/Interactions/icon_interaction_actor_renegotiate_contract", "Change"});
        ShowDetail("Current Music Genre:", genreName);
        // Row three although it is the only picker, because OnMusicianMusicGenreChosen writes
        // there and the confirm reads Picked(3).
        Pick(3, "New music genre:", Choosing::MusicianMusicGenre, texts.MusicGenresTypes);
        break;
    // The name and home-town kinds have set-ups of their own.
    case Kind::NameChange:
    case Kind::NameChangeOtherCharacter:
    case Kind::Emigrate:
    case Kind::MoveToNewCity: return;
    }
    AllowSharing();
}

// Heard by every kind while it is open; a kind without the row's picker shows the choice in a hidden one.
void MainInputsPopupView::ListenToMusicianChoices()
{
    using View = ChooseScrollPopupView;
    // The receiver alone decides which row a choice lands in; the kind of the open form is not
    // looked at. The inner lambda holds a bare this, so the subscription must not outlast the
    // popup, and WhileEnabled is what bounds it.
    const auto hear = [this](Event<std::string>& chosen, void (MainInputsPopupView::*receiver)(const std::string&)) {
        chosen.Subscribe(WhileEnabled(), [this, receiver](const std::string& text) { (this->*receiver)(text); });
    };
    hear(View::MusicianRecordLabelChosen, &MainInputsPopupView::OnMusicianRecordLabelChosen);
    hear(View::MusicianRecordedTrackChosen, &MainInputsPopupView::OnMusicianRecordedTrackChosen);
    hear(View::MusicianCareerTypeChosen, &MainInputsPopupView::OnMusicianCareerTypeChosen);
    hear(View::MusicianMusicSubGenreChosen, &MainInputsPopupView::OnMusicianMusicSubGenreChosen);
    hear(View::MusicianMusicVideoTypeChosen, &MainInputsPopupView::OnMusicianMusicVideoTypeChosen);
    hear(View::MusicianMusicGenreChosen, &MainInputsPopupView::OnMusicianMusicGenreChosen);
    hear(View::MusicianAlbumNumberOfTracksChosen, &MainInputsPopupView::OnMusicianAlbumNumberOfTracksChosen);
    hear(View::MusicianMusicVideoScenarioChosen, &MainInputsPopupView::OnMusicianMusicVideoScenarioChosen);
}

// Labels and recorded tracks share row one. That works because no kind sets up both pickers, and
// the same holds for the events that share rows two and three below.
void MainInputsPopupView::OnMusicianRecordLabelChosen(const std::string& recordLabelName)
{
    SetPicked(1, recordLabelName);
}

void MainInputsPopupView::OnMusicianRecordedTrackChosen(const std::string& chosenTrackString)
{
    SetPicked(1, chosenTrackString);
}

void MainInputsPopupView::OnMusicianCareerTypeChosen(const std::string& careerTypeString)
{
    SetPicked(2, careerTypeString);
}

void MainInputsPopupView::OnMusicianMusicSubGenreChosen(const std::string& musicSubGenreTypeString)
{
    // The row passes through PickerLine on its way to the widget: in the album form the sub-genre
    // lands on line three, in the single form on line two.
    SetPicked(2, musicSubGenreTypeString);
}

void MainInputsPopupView::OnMusicianMusicVideoTypeChosen(const std::string& value)
{
    SetPicked(2, value);
}

void MainInputsPopupView::OnMusicianMusicGenreChosen(const std::string& musicGenreTypeString)
{
    SetPicked(3, musicGenreTypeString);
}

void MainInputsPopupView::OnMusicianAlbumNumberOfTracksChosen(const std::string& albumNumberOfTracksString)
{
    SetPicked(3, albumNumberOfTracksString);
}

void MainInputsPopupView::OnMusicianMusicVideoScenarioChosen(const std::string& value)
{
    SetPicked(3, value);
}

// A picker proposes a random entry of the chooser's list, or the one given, and opens its chooser.
void MainInputsPopupView::Pick(int row, std::string_view title, Choosing chooser, const TextList& list,
                               std::optional<std::string> proposal)
{
    // The tap handler captures the chooser's type and not the list. The list given to Pick
    // therefore serves only the random proposal, and changing it does not change what the chooser
    // offers.
    ShowPicker(PickerLine(row), title,
               [chooser] { ChooseScrollPopupController(chooser, ChooserOrder).SetupControllerAndSpawnView(); });
    // The argument of value_or is evaluated before the call, so a non-empty list costs one draw
    // from the shared random source even when a proposal was given.
    SetPicked(row, proposal.value_or(AnyOf(list)));
}

// The value of a picker is the text it shows, read at the confirm.
void MainInputsPopupView::SetPicked(int row, const std::string& text)
{
    Picker(PickerLine(row)).SetText(text);
}

std::string MainInputsPopupView::Picked(int row) const
{
    // Reading goes through the same PickerLine as writing, which is what makes a row's value come
    // back from the line where it was put.
    return Picker(PickerLine(row)).GetText("text");
}

// Each line of the kit's form has one title. Where row two holds a text field and a picker, each under its own title,
// the field keeps the second line and the pickers of rows two and three move one line down.
int MainInputsPopupView::PickerLine(int row) const
{
    const bool split =
        engine::IsOneOf(InputsKind(), {Kind::MusicianCreateMusicRecordingStudioAlbum, Kind::MusicianCreateMusicVideo});
    return split && row >= 2 ? row + 1 : row;
}

// A text field with the proposal in it, and, where the kind proposes again, a die beside it.
void MainInputsPopupView::Propose(int row, std::string_view title, const std::string& proposal, bool withRandomButton)
{
    ShowField(row, title, "");
    // Fields are found by their row number as it stands, without PickerLine: row 2 is always
    // Input2, also in the split forms.
    Find(fmt::format("Input{}", row)).Set("maxLength", NameLength).SetText(proposal);
    if (!withRandomButton)
        return;
    // The row is captured by value because Propose has returned by the time the die is tapped. Any
    // row other than one goes to the handler for the second field.
    Find(fmt::format("Dice{}", row)).SetVisible(true).OnTap([this, row] {
        if (row == 1)
            OneTxtFieldRandomBtnClicked();
        else
            TwoTxtFieldRandomBtnClicked();
    });
}

void MainInputsPopupView::OneTxtFieldRandomBtnClicked()
{
    const Widget input = Find("Input1");
    // Repeats the draw the set-up made for the same kind. A kind that asks for a die on row one
    // needs a case here, or its taps fall to the default and do nothing. A new draw may give the
    // same name again.
    switch (InputsKind()) {
    case Kind::MusicianCreateMusicRecordingStudioAlbum:
        input.SetText(AnyOf(MusicianSystem().GetAlbumNamesBasedOnMusicGenre(Genre())));
        break;
    case Kind::MusicianCreateMusicRecordingSingle:
        input.SetText(AnyOf(MusicianSystem().GetSongNamesBasedOnMusicGenre(Genre())));
        break;
    case Kind::MusicianCreateNewMusicBand:
        input.SetText(AnyOf(MusicianSystem().GetBandNamesBasedOnMusicGenre(Genre())));
        break;
    case Kind::MusicianStartIndependentArtist: input.SetText(StageNameFor(*Player())); break;
    default: break;
    }
}

void MainInputsPopupView::TwoTxtFieldRandomBtnClicked()
{
    // The album is the one kind with a die on its second field, and that field is the lead track,
    // so song names are drawn and not album names.
    if (InputsKind() == Kind::MusicianCreateMusicRecordingStudioAlbum)
        Find("Input2").SetText(AnyOf(MusicianSystem().GetSongNamesBasedOnMusicGenre(Genre())));
}

void MainInputsPopupView::ShowCover()
{
    Find("Cover").SetVisible(true);
    // A cover is proposed as the form opens, so the player can confirm without touching either
    // cover button.
    UpdateArtCoverIcon(RandomCover());
    Find("RandomCover").OnTap([this] { ChooseArtCoverIconRandomBtnClicked(); });
    Find("ChooseCover").OnTap([this] { ChooseArtCoverIconBtnClicked(); });
}

void MainInputsPopupView::ChooseArtCoverIconRandomBtnClicked()
{
    UpdateArtCoverIcon(RandomCover());
}

// The icon chooser finds this popup and hands it the cover picked (UpdateArtCoverIcon).
void MainInputsPopupView::ChooseArtCoverIconBtnClicked()
{
    ChooseIconPopupController(ChooseIconPopupController::IconType::MusicianMusicRecordingCoverArt)
        .SetupControllerAndSpawnView();
}

// Every kind needs its values, as they were typed or picked; an empty one leaves the popup open behind the notice.
// Closing closes the open screens with the popup; what the actions open in turn are popups, which stay.
void MainInputsPopupView::ConfirmMusicianKind(MainInputsPopupType kind)
{
    // Each kind checks first, acts second and closes last. The actions read their texts from the
    // widgets of this popup, so closing must not move ahead of them.
    switch (kind) {
    case Kind::MusicianSoloArtistAudition:
        if (!Filled({Picked(1), Picked(2)}))
            return;
        // The arguments are not in row order: the career type from row two goes first, then the
        // label from row one, then the genre.
        New<InteractionMusicianSoloArtist>()->ProcessResult(Picked(2), Picked(1), Picked(3));
        return CloseAfterConfirm();
    case Kind::MusicianStartIndependentArtist:
        if (!Filled({Typed(1), Picked(2), Picked(3)}))
            return;
        New<InteractionMusicianIndependentArtist>()->ProcessResult(Typed(1), Picked(2), Picked(3));
        return CloseAfterConfirm();
    case Kind::MusicianCreateNewMusicBand:
        if (Filled({Typed(1), Picked(2), Picked(3)}))
            CloseAfterConfirm();
        return;
    case Kind::MusicianJoinMusicBand:
        if (Filled({Picked(2), Picked(3)}))
            CloseAfterConfirm();
        return;
    case Kind::MusicianChangeStageName:
        if (!Filled({Typed(1)}))
            return;
        MusicianSystem().ChangeStageName(Typed(1));
        return CloseAfterConfirm();
    case Kind::MusicianChangeBandName:
        if (!Filled({Typed(1)}))
            return;
        MusicianSystem().ChangeBandName(Typed(1));
        return CloseAfterConfirm();
    case Kind::MusicianChangeMusicGenre:
        if (!Filled({Picked(3)}))
            return;
        // The genre travels as the picker's text, so what the picker shows has to be a name that
        // ChangeMusicGenre can take.
        MusicianSystem().ChangeMusicGenre(Picked(3));
        return CloseAfterConfirm();
    case Kind::MusicianCreateMusicRecordingStudioAlbum: return ConfirmAlbum();
    case Kind::MusicianCreateMusicRecordingSingle: return ConfirmSingle();
    case Kind::MusicianCreateMusicVideo: return ConfirmVideo();
    case Kind::NameChange:
    case Kind::NameChangeOtherCharacter:
    case Kind::Emigrate:
    case Kind::MoveToNewCity: return;
    }
}

void MainInputsPopupView::ConfirmAlbum()
{
    // Typed takes the text fields and Picked the pickers, so Typed(2) is the lead track and
    // Picked(2) the sub-genre, although both are called row two.
    const std::string album = Typed(1), track = Typed(2), subGenre = Picked(2), tracks = Picked(3);
    // The blank check comes first because IsAlbumNameTaken and IsLeadTrackNameTaken both answer
    // false for an empty name and would let it through.
    if (!Filled({album, track, _artCoverIconPathChosen, subGenre, tracks}))
        return;
    if (MusicianInputsPopup::IsAlbumNameTaken(album))
        return Refuse("Change Album Name",
                      "You have already released a recording with same album name. Please choose a different name.");
    if (MusicianInputsPopup::IsLeadTrackNameTaken(track))
        return RefuseTrack();
    // Reached only when both names are free, so a refused album starts no interaction. The track
    // count goes along as text.
    New<InteractionMusicianRecordingStudio>(_viewController->ProductionPaid())
        ->ProcessResult(MusicRecordingType::Album, album, track, _artCoverIconPathChosen, subGenre, tracks);
    CloseAfterConfirm();
}

void MainInputsPopupView::ConfirmSingle()
{
    const std::string track = Typed(1), subGenre = Picked(2);
    if (!Filled({track, _artCoverIconPathChosen, subGenre}))
        return;
    if (MusicianInputsPopup::IsLeadTrackNameTaken(track))
        return RefuseTrack();
    // A single has no album, so the album name is passed empty and only the track name is checked
    // against earlier releases.
    New<InteractionMusicianRecordingStudio>(_viewController->ProductionPaid())
        ->ProcessResult(MusicRecordingType::Single, "", track, _artCoverIconPathChosen, subGenre, Picked(3));
    CloseAfterConfirm();
}

void MainInputsPopupView::ConfirmVideo()
{
    const bool independent = MusicianSystem().Career().RouteType() == MusicianRouteType::Independent;
    // Without the independent route the budget is this fixed text. It passes the blank check like
    // a typed one, skips the limits below, and no money is taken here.
    const std::string budgetText = independent ? Typed(2) : "500000";
    const std::string track = Picked(1), videoType = Picked(2), scenario = Picked(3);
    if (!Filled({track, budgetText, videoType, scenario}))
        return;
    if (independent) {
        // Text that does not parse becomes 0 and is then refused as less than a thousand. Both
        // limits are themselves allowed: 1000 and 1000000 pass, 999 and 1000001 do not.
        const int64_t budget = engine::ParseInteger(budgetText).value_or(0);
        if (budget > 1'000'000)
            return Refuse("Try Again", "Budget cannot be more than 1 million.");
        if (budget < 1'000)
            return Refuse("Try Again", "Budget cannot be less than 1 thousand.");
        // Payment comes after all the checks, so a refused form costs nothing, and before the
        // video is started. When the money cannot be taken, the close event is raised and no video
        // is made.
        if (!FinancesDataService().TakeMoneyFromCharacter(Player(), budget, true)) {
            TovrennaEventsDispatcher::InteractionsService_OnClose.Raise();
            return;
        }
    }
    // The budget is handed on as the text that was typed, not as the number parsed above.
    New<InteractionMusicianMusicVideo>()->ProcessResult(track, budgetText, videoType, scenario);
    CloseAfterConfirm();
}

// A name is taken when an earlier one holds it: "Love" is refused after "Lovely Days". A blank name is never taken.
bool MusicianInputsPopup::IsAlbumNameTaken(const std::string& name)
{
    for (const auto& recording : MusicianSystem().Career().ReleasedMusicRecordings())
        if (recording && !name.empty() && engine::Contains(recording->AlbumName(), name))
            return true;
    return false;
}

// The test runs one way only: it looks for the new title inside the earlier ones. After "Love",
// the title "Lovely Days" is accepted. Albums and singles are both searched, as each has a lead
// track.
bool MusicianInputsPopup::IsLeadTrackNameTaken(const std::string& name)
{
    for (const auto& recording : MusicianSystem().Career().ReleasedMusicRecordings())
        if (recording && !name.empty() && engine::Contains(recording->LeadTrackTitle(), name))
            return true;
    return false;
}

} // namespace TOVRENNA_FILES::Scripts
