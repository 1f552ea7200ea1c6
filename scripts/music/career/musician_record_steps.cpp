// The operations of the musician's records that follow the career's rules.
#include "engine/core/numbers.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/music/career/musician_system.h"
#include "scripts/music/records/musician_profession.h"
#include "scripts/music/scenarios/musician_scenarios.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

// Books a year's sales or a video's lift on the recording, the career and the bank, and announces a new level.
void TakeSales(MusicRecording& recording, const MusicianSystem::YearlySalesUpdateResult& sales)
{
    const Ref<MainCharacter> player = CharacterService::GET_MainCharacterData();
    // Copies come as a new running total and are set; revenue and proceeds come as this year's
    // amounts and are added, stopping at the type's limit instead of wrapping.
    recording.SetCopiesSoldNum(sales.NewCopiesSoldTotal);
    recording.SetGrossRevenue(engine::SaturatingAdd(recording.GrossRevenue(), sales.RevenueThisYear));
    recording.SetCertificationLevelType(sales.CertificationAfter);
    recording.SetPlayerProceeds(engine::SaturatingAdd(recording.PlayerProceeds(), sales.PlayerProceedsThisYear));
    if (const auto& career = player->UniqueProfessionMusicianData())
        career->SetTotalEarnings(engine::SaturatingAdd(career->TotalEarnings(), sales.PlayerProceedsThisYear));
    if (sales.PlayerProceedsThisYear > 0)
        FinancesDataService().AddMoneyToCharacter(player, sales.PlayerProceedsThisYear, true);
    // Runs after the recording is updated, so the popup shows the new totals. Going from 490,000
    // to 510,000 copies turns None into Gold and brings it up.
    if (sales.CertificationBefore != sales.CertificationAfter)
        MusicianRecordingResultScenario().ShowCertificationLevelUpgradePopup(
            recording.RecordingType(), recording.AlbumName(), recording.LeadTrackTitle(), recording.CoverArtIconPath(),
            recording.SubGenreTypeString(), recording.CopiesSoldNum(), recording.GrossRevenue(),
            recording.PlayerProceeds(), sales.CertificationAfter, recording.BuzzValue(), recording.RouteType());
}

} // namespace

// The recording ages before its sales are worked out, so the first update of a new one uses the
// multiplier of year 1, which is 1.7, and not the 2.0 of year 0.
void MusicRecording::YearlyUpdateOfMusicRecording(MusicianSystem& musicianSystem)
{
    IncrementYears();
    // The upper bound of Next is exclusive: 1 to 4 points go.
    DecreaseBuzzValue(SharedRandom().Next(1, 5));
    TakeSales(*this, musicianSystem.UpdateYearlySales(CopiesSoldNum(), RecordingType(), Years(), HasMusicVideo(),
                                                      RoyaltyRate()));
}

// Books its result like a year's sales, but the recording neither ages nor loses buzz.
void MusicRecording::MusicVideoBoostOfMusicRecording()
{
    TakeSales(*this, MusicianSystem().ApplyMusicVideoBoost(CopiesSoldNum(), RecordingType(), RoyaltyRate()));
}

// HasMadeMusicThisYear has to be read before the reset at the end.
void MusicianProfession::ProcessYearlyCareerProgress()
{
    IncrementYearsActive();
    const bool isSigned = RouteType() == MusicianRouteType::Solo || RouteType() == MusicianRouteType::Band;
    if (isSigned && RecordLabel()) {
        MusicianRecordLabel& label = *RecordLabel();
        label.IncrementContractYearsPassed();
        // With 2 of 3 years passed, this call makes it 3, and the end of the term takes the place
        // of the reminder. The label is not used after the renewal call, which may drop it.
        if (label.ContractYearsPassed() >= label.ContractYearsTerm()) {
            MusicianSystem().RenewOrFinishContractAndShowPopup();
        } else if (!HasMadeMusicThisYear()) {
            MusicianRecordLabelScenario().ShowRecordLabelAsksToMakeMusicRecordingPopup();
            label.DecreaseRelationshipValue(SharedRandom().Next(1, 10));
        }
    }
    // The end of a term may have ended the career and dropped the label; what is left is cleared.
    ResetMusicianDataForNewYear();
}

} // namespace TOVRENNA_FILES::Scripts
