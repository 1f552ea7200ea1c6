#pragma once

#include "scripts/interactions/base_interaction.h"
#include "scripts/music/records/music_types.h"

namespace TOVRENNA_FILES::Scripts {

// An action of the musician's menus. The player's figure meditates behind its popups unless it says otherwise.
class MusicianInteraction : public BaseInteractionWithCharacter, public PlayerFigureGestures {
protected:
    MusicianInteraction();
};

class MusicianInteractionWithOptions : public OptionsInteraction, public PlayerFigureGestures {
protected:
    MusicianInteractionWithOptions();

    // The row that the id names, once it is paid for; the id and the row's place are kept as the content in hand as
    // soon as the id names a row. Nothing when the id names no row, the action has been done too often, or the money
    // falls short.
    std::optional<ChosenOption> TakePaidOption(const std::string& id, InteractionType type, std::string& idOfContent,
                                               int& indexOfContent);
};

// Becoming an indie artist: a typed stage name, a role and a genre.
class InteractionMusicianIndependentArtist : public MusicianInteraction {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void ProcessResult(const std::string& stageName, const std::string& musicianCareerTypeString,
                       const std::string& musicGenreTypeString);
    void CompleteAndResultInteraction() override {}
};

// An audition before a label, which may lead to its contract offer.
class InteractionMusicianSoloArtist : public MusicianInteraction {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void ProcessResult(const std::string& musicianCareerTypeString, const std::string& recordLabelName,
                       const std::string& musicGenreTypeString);
    void CompleteAndResultInteraction() override;

private:
    std::string _musicianCareerTypeString;
    std::string _recordLabel;
    std::string _musicGenreTypeString;
    MusicGenreType _musicGenreTypeParsed = MusicGenreType::Rock;
    MusicianCareerType _musicianCareerTypeParsed = MusicianCareerType::Singer;
};

// A single or an album. An independent artist rents the studio and goes on to marketing with the price paid as the
// production budget; a label artist's label decides whether to release it.
class InteractionMusicianRecordingStudio : public MusicianInteractionWithOptions {
public:
    InteractionMusicianRecordingStudio() = default;
    // The input popup makes its own visit to hand the names to; it is given the studio price that the paying visit
    // took, as the production budget of an independent release.
    explicit InteractionMusicianRecordingStudio(int64_t productionPaid) : _valueOfProduction(productionPaid) {}

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void ContinueInteraction(const std::string& id) override;
    void ProcessResult(MusicRecordingType recordingType, const std::string& albumName, const std::string& leadTrackName,
                       const std::string& coverIconPath, const std::string& subGenreString,
                       const std::string& numberOfTracksString);
    void CompleteAndResultInteraction() override;

private:
    std::string _idOfContent;
    int _indexOfContent = 0;
    std::string _albumName;
    std::string _leadTrackName;
    MusicRecordingType _recordingType = MusicRecordingType::Album;
    std::string _coverIconPath;
    std::string _subGenreString;
    std::string _numberOfTracksString;
    int64_t _valueOfProduction = 0;
};

// The independent artist buys one kind of marketing before the release.
class InteractionMusicianMarketing : public MusicianInteractionWithOptions {
public:
    InteractionMusicianMarketing(MusicRecordingType recordingType, std::string albumName, std::string leadTrackName,
                                 std::string coverIconPath, std::string subGenreString,
                                 std::string numberOfTracksString, int64_t productionBudgetToPass);
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void ContinueInteraction(const std::string& id) override;
    void CompleteAndResultInteraction() override;

private:
    // The chosen row, as the option list handed it over and as a number, and its price.
    std::string _idOfContent;
    int _indexOfContent = 0;
    int64_t _valueOfMarketing = 0;
    MusicRecordingType _recordingType;
    std::string _albumName;
    std::string _leadTrackName;
    std::string _coverIconPath;
    std::string _subGenreString;
    std::string _numberOfTracksString;
    int64_t _valueOfProduction;
};

// One appearance at a concert or a festival, for a musician with three recordings.
class InteractionMusicianConcertsAndFestivals : public MusicianInteractionWithOptions {
public:
    enum class ConcertOrFestival { Concert, Festival };

    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void ContinueInteraction(const std::string& id) override;
    void ShowResultPopup();
    void CompleteAndResultInteraction() override;

private:
    // The chosen row, as the option list handed it over and as a number, and its booking fee.
    std::string _idOfContent;
    int _indexOfContent = 0;
    int64_t _valuePrice = 0;
    // The place and its city, for the result's line.
    std::string _location;
    ConcertOrFestival _concertOrFestival = ConcertOrFestival::Concert;
};

// A tour of the home country or of the world, for a musician with three recordings.
class InteractionMusicianTour : public MusicianInteractionWithOptions {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void ContinueInteraction(const std::string& id) override;
    void ShowResultSupportPopup();
    void ShowTourCountryOfferPopup() { RunTour(false); }
    void ShowTourWorldwideOfferPopup() { RunTour(true); }

private:
    void RunTour(bool worldwide);

    // The chosen row, as the option list handed it over and as a number, and what it cost: an independent artist's
    // tour budget.
    std::string _idOfContent;
    int _indexOfContent = 0;
    int64_t _valuePrice = 0;

public:
    void CompleteAndResultInteraction() override {}
};

// A video for a recording that has none; one roll decides whether it lifts the recording or sinks the buzz.
class InteractionMusicianMusicVideo : public MusicianInteraction {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void ProcessResult(const std::string& trackName, const std::string& budgetString, const std::string& type,
                       const std::string& scenario);
    void CompleteAndResultInteraction() override;

private:
    std::string _trackName, _budgetString, _type, _scenario;
};

// Six practice sessions a year on the role's instrument.
class InteractionMusicianPracticeSession : public MusicianInteraction {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override;
};

// A better royalty, once a year, or a change of genre.
class InteractionMusicianRenegotiateContract : public MusicianInteractionWithOptions {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void ContinueInteraction(const std::string& id) override;

private:
    void RenegotiateRoyalty();

    // The chosen row, as the option list handed it over and as a number.
    std::string _idOfContent;
    int _indexOfContent = 0;

public:
    void CompleteAndResultInteraction() override {}
};

class InteractionMusicianResign : public MusicianInteraction {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

// The entries that open a form, a list, or the news that a feature is not open yet.
class InteractionMusicianStageName : public MusicianInteraction {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

class InteractionMusicianBandName : public MusicianInteraction {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

class InteractionMusicianMusicGenre : public MusicianInteraction {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

class InteractionMusicianMusicCatalog : public MusicianInteraction {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

class InteractionMusicianMusicAwards : public MusicianInteraction {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

class InteractionMusicianCharts : public MusicianInteraction {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

class InteractionMusicianMusicBand : public MusicianInteraction {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

// Announces that working with other musicians is not open yet. The two offers that a famous musician would make are
// built, though nothing shows them: a song, and a part in a music video.
class InteractionMusicianCollaboration : public MusicianInteraction {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    static void ShowSongCollaborationOfferPopup();
    static void ShowMusicVideoCollaborationOfferPopup();
    void CompleteAndResultInteraction() override {}
};

// Reached from no menu: nothing happens.
class InteractionMusicianStreaming : public MusicianInteraction {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>& character) override;
    void CompleteAndResultInteraction() override {}
};

} // namespace TOVRENNA_FILES::Scripts
