#include "scripts/outlaw/prison_logic_service.h"

#include "scripts/business/business_data_service.h"
#include "scripts/business/interaction_business_service.h"
#include "scripts/character/avatar/character_visual_manager.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/character/services/character_precondition_service.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/occupation/occupation_data_service.h"
#include "scripts/occupation/records/current_occupation_data.h"
#include "scripts/outlaw/crime_service.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

constexpr int CellCount = 25;
constexpr int PlayersCell = 6;

// Old lives may have been saved without a crime record.
CrimeData& CrimeRecordOf(const Ref<TovrennaCharacter>& character)
{
    if (!character->CharacterCrimeData())
        character->SetCharacterCrimeData(New<CrimeData>());
    return *character->CharacterCrimeData();
}

void SetTerm(CrimeData& record, int years)
{
    record.SetCurrentYearsInPrisonTotal(years);
    record.SetCurrentYearsInPrisonRemaining(years);
}

// Only the look of the occupation changes: a job stays on record until the release.
void BecomeConvict(CurrentOccupationData& occupation)
{
    occupation.SetOccupationTitle("Convict");
    occupation.SetIconImgPath("Icons/OutlawIcons/occupationIcon_prisoner");
    occupation.SetSubIconImgPath("");
}

} // namespace

bool PrisonLogicService::CheckIfCharacterIsInPrison(const Ref<TovrennaCharacter>& character)
{
    return CrimeRecordOf(character).IsInPrison();
}

bool PrisonLogicService::CheckIfPlayerIsFreeToLeaveAndTellIfNot()
{
    const bool isInPrison = CheckIfCharacterIsInPrison(CharacterService::GET_MainCharacterData());
    if (isInPrison)
        SupportPopup().LoadAndShowSupportPopupInfo(
            "In Prison", "You are serving your sentence. The town and your home will wait until you are released.");
    return !isInPrison;
}

void PrisonLogicService::PutCharacterInPrison(const Ref<TovrennaCharacter>& character, CrimeList crimes, bool isSaved)
{
    if (crimes.empty())
        return;
    int years = 0;
    for (const auto& crime : crimes)
        years += crime->YearsArrest();

    CrimeData& record = CrimeRecordOf(character);
    SetTerm(record, years);
    record.SetCurrentCrimes(std::move(crimes));
    record.ClearChargesForCourtCrimes();
    record.SetPrisonCellNum(PlayersCell);
    record.SetIsInPrison(true);
    record.SetWasInPrison(true);

    // A prisoner cannot run a company: the player's are sold, all of them, before the term begins. Both the sale and
    // the uniform below are the player's alone, an obvious fault mended: another character jailed would otherwise sell
    // the player's companies and dress the player's avatar.
    if (character == CharacterService::GET_MainCharacterData() &&
        character->CharacterOccupationData()->IsBusinessActive() && !BusinessDataService().PlayerBusinesses().empty())
        InteractionBusinessService().SellBusinessBecauseWentToPrison();
    BecomeConvict(*character->CharacterOccupationData());
    CharacterPreconditionService().AddPreconditionOfCharacter(character, PreconditionRequiredType::Cond_beInPrison,
                                                              false);
    // The uniform is put on whether or not the main screen is loaded, an obvious fault mended: a verdict given in the
    // town, where there is no main screen, would leave the prisoner's portrait in everyday clothes for the whole term.
    if (character == CharacterService::GET_MainCharacterData())
        CharacterVisualManager::Instance().DressMainCharacterAs(CharacterOutfitType::PrisonOutfit);
    if (isSaved)
        CharacterService().SaveMainCharacterDataToFile();
}

void PrisonLogicService::CheckIfCharacterNeedsToBeReleasedFromPrisonAndRelease(const Ref<TovrennaCharacter>& character)
{
    const auto record = character->CharacterCrimeData();
    if (!record || !record->IsInPrison())
        return;
    if (record->CurrentYearsInPrisonRemaining() > 0) {
        record->DecrementCurrentYearsInPrisonRemaining();
        return;
    }
    ReleaseCharacterFromPrison(character, true);
    EnqueuePopupData_ReleaseFromPrison();
}

void PrisonLogicService::ReleaseCharacterFromPrison(const Ref<TovrennaCharacter>& character, bool isSaved)
{
    CrimeData& record = CrimeRecordOf(character);
    SetTerm(record, 0);
    record.SetHistoryCrimes(record.CurrentCrimes());
    record.ClearCurrentCrimes();
    record.SetPrisonCellNum(CrimeData::NoCell);
    record.SetIsInPrison(false);
    record.SetWasInPrison(true);

    OccupationDataService().MakeCharacterOccupation_Jobless(character, false);
    // The prison's clothes stay behind: the one released walks out in everyday clothes. An obvious fault mended: the
    // look is saved with the life here, so a free character left in the uniform would wear it on every screen of the
    // rest of the life.
    if (character == CharacterService::GET_MainCharacterData())
        CharacterVisualManager::Instance().DressMainCharacterInEverydayClothes();
    CrimeService().AddExpToCharacterNotoriety(CharacterService::GET_MainCharacterData(), SharedRandom().Next(20, 31),
                                              false);
    if (isSaved)
        CharacterService().SaveMainCharacterDataToFile();
    OnChangeThemeColorToNormalAfterPrisonRelease.Raise();
}

void PrisonLogicService::EnqueuePopupData_ReleaseFromPrison()
{
    const auto popup = MainPopup::Create(
        {.theme = "Prison",
         .title = "You're Released!",
         .text = "You are now officially out of prison after serving your sentence time! \nLive lawfully.",
         .icon = "Icons/QuestionIcons/045-courthouse"},
        {{.label = "Ok",
          .consequence = "I was released from prison after serving my sentence time.",
          .stats = {25, 0, 0, 0, 0}}});
    popup->SetPriorityLevelType(PopupPriorityLevelType::High);
    QueuesDispatcher::EnqueueMainPopupQueue(popup);
}

int PrisonLogicService::GeneratePrisonCellNumber()
{
    return SharedRandom().Next(1, CellCount + 1);
}

} // namespace TOVRENNA_FILES::Scripts
