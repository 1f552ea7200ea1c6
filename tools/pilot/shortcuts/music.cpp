#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/music/career/musician_system.h"
#include "scripts/music/records/musician_profession.h"
#include "scripts/music/scenarios/musician_scenarios.h"
#include "scripts/music/ui/musician_input_forms.h"
#include "scripts/music/ui/musician_list_views.h"
#include "scripts/popups/input/main_inputs_popup.h"
#include "scripts/popups/questions/popup_question_service.h"
#include "scripts/progression/skill_type.h"
#include "scripts/progression/skills_data.h"
#include "tools/pilot/shortcut.h"
#include "tools/pilot/shortcuts/save_and_show.h"

#include <stdexcept>

namespace TOVRENNA_FILES::Scripts {
namespace {

using pilot::Shortcut;
using pilot::Words;
using Kind = MainInputsPopupType;

// given recordings COUNT COPIES: the musician has released that many singles, each sold so often, a year ago.
const Shortcut Recordings("recordings", [](Words words) {
    MusicianProfession& career = MusicianSystem().Career();
    for (int64_t index = 0; index < words.Number(0); ++index) {
        const auto recording = New<MusicRecording>(
            "", "Old Song " + std::to_string(index + 1), MusicRecordingType::Single, career.GenreType(), "Disco",
            "Icons/UniqueProfession/Musician/RecordingCovers/icon_musician_recording_cover_12", 0, words.Number(1),
            MusicianSystem().CalculateBuzz(words.Number(1)));
        recording->SetRouteType(career.RouteType());
        if (career.RecordLabel())
            recording->SetRecordLabelUID(career.RecordLabel()->UID());
        career.AddToReleasedMusicRecordings(recording);
    }
    CharacterService().SaveMainCharacterDataToFile();
});

// given music-skill LEVEL: the skill of every instrument and the voice at that level, as years of lessons leave it.
const Shortcut MusicSkill("music-skill", [](Words words) {
    SkillsData& skills = *CharacterService::GET_MainCharacterData()->CharacterSkillsData();
    for (const SkillType skill : {SkillType::Vocal, SkillType::Guitar, SkillType::Drums, SkillType::Piano,
                                  SkillType::Cello, SkillType::Saxophone, SkillType::DJing})
        skills.Increase(skill, static_cast<double>(words.Number(0)) - skills.Get(skill));
    CharacterService().SaveMainCharacterDataToFile();
});

// given music-buzz LEVEL: how much the music world talks of the musician.
const Shortcut MusicBuzz("music-buzz", [](Words words) {
    MusicianSystem().Career().SetMusicBuzzOfMusician(static_cast<double>(words.Number(0)));
    SaveAndShow();
});

// open band-create, band-join, band-name: the band's forms, which no menu offers.
const Shortcut BandCreate("band-create", [](Words) {
    MainInputsPopupController(CharacterService::GET_MainCharacterData(), Kind::MusicianCreateNewMusicBand)
        .SetupControllerAndSpawnView();
});
const Shortcut BandJoin("band-join", [](Words) {
    MainInputsPopupController(CharacterService::GET_MainCharacterData(), Kind::MusicianJoinMusicBand)
        .SetupControllerAndSpawnView();
});
const Shortcut BandName("band-name", [](Words) {
    MainInputsPopupController(CharacterService::GET_MainCharacterData(), Kind::MusicianChangeBandName)
        .SetupControllerAndSpawnView();
});

// given band: the musician plays in a band of generated members.
const Shortcut Band("band", [](Words) { MusicianSystem().CreateNewMusicBand(); });

// open music-charts: the list of chart entries, which no menu opens.
const Shortcut Charts("music-charts", [](Words) { MusicianChartsListController().SetupControllerAndSpawnView(); });

// given music-term-ends: the label's contract is in its last year, so that the next one ends it.
const Shortcut TermEnds("music-term-ends", [](Words) {
    const auto& label = MusicianSystem().Career().RecordLabel();
    if (!label)
        throw std::runtime_error("the musician has no label");
    while (label->ContractYearsPassed() + 1 < label->ContractYearsTerm())
        label->IncrementContractYearsPassed();
    CharacterService().SaveMainCharacterDataToFile();
});

// open music-renewal: the label's offer of a new term, which the end of a term draws for a musician of whom the
// world talks, shown at once.
const Shortcut Renewal("music-renewal", [](Words) { MusicianRecordLabelScenario().ShowContractRenewOfferPopup(); });

// open music-award: the musician's first recording is nominated, as a year of high buzz would nominate it, and the
// nomination is shown at once.
const Shortcut Award("music-award", [](Words) {
    MusicianProfession& career = MusicianSystem().Career();
    if (career.ReleasedMusicRecordings().empty())
        throw std::runtime_error("the musician has no recording to nominate");
    MusicianAwardScenario().LoadAndEnqueuePopup_NominatedForAward(
        New<MusicAward>(MusicAwardType::GoldenLyre, career.ReleasedMusicRecordings().front(),
                        "Icons/UniqueProfession/Musician/Awards/icon_musician_award_golden_lyre"));
    PopupQuestionService().ShowPopupFromQueue();
});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
