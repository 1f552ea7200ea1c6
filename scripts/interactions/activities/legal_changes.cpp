#include "scripts/interactions/activities/legal_changes.h"

#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/popups/choice/main_with_scroll_view_popup.h"
#include "scripts/popups/input/main_inputs_popup.h"
#include "scripts/relationships/relationship_service.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum CharacterStatsDataType;
using enum InteractionType;
using Steps = InteractionSteps;

struct LegalChange {
    InteractionType type;
    std::string subject;
    const char* icon;
    std::vector<StatDraw> draws;
};

const LegalChange OfName{LegalAndGovernment_ChangeName,
                         "Name",
                         "Icons/Actions/icon_change_name",
                         {{Happiness, 1, 2}, {Courage, 1, 2}, {Integrity, 0, 1}, {Craziness, 1, 2}}};
const LegalChange OfGender{LegalAndGovernment_ChangeGender,
                           "Gender",
                           "Icons/Actions/icon_change_gender",
                           {{Happiness, 2, 4}, {Willpower, 1, 2}, {Integrity, 0, -1}, {Craziness, 1, 2}}};
const LegalChange OfSexuality{LegalAndGovernment_ChangeSexuality,
                              "Sexuality",
                              "Icons/Actions/icon_change_sexuality",
                              {{Happiness, 2, 4}, {Integrity, 1, 2}, {Courage, 1, 2}, {Craziness, 1, 2}}};

// "Name Changed": "You have successfully changed your name from Ann Lee to Bo Kim." in the popup, "I have
// successfully changed my name ..." in the story; so also "Gender Changed" and "Sexuality Changed". The old value is
// told only when it is given.
void MakeOfficial(const LegalChange& change, const std::string& now, const std::string& before = {})
{
    Steps::ChangeStats(Steps::Player(), change.draws);
    Steps::RecordAction(change.type);
    Steps::CloseOpenViews();
    Steps::Close();
    Steps::QueueResult(
        {.title = change.subject + " Changed",
         .text = fmt::format("$_You_I have successfully changed $_your_my {}{} to {}.", engine::ToLower(change.subject),
                             before.empty() ? "" : " from " + before, now),
         .icon = change.icon});
    Steps::RefreshScreen();
    Steps::ShowQueuedPopup();
    RelationshipService::CheckReactionOfRelationshipToCertainAction(change.type, now);
}

void Rename(const TovrennaCharacter& person, const std::string& firstName, const std::string& lastName)
{
    person.CharacterPersonalData()->SetFirstName(firstName);
    person.CharacterPersonalData()->SetLastName(lastName);
}

const InteractionRows rows(InteractionMenu::LegalAndGovernment,
                           {{LegalAndGovernment_ChangeName, Start<InteractionPersonalChangeName>},
                            {LegalAndGovernment_ChangeGender, Start<InteractionPersonalChangeGender>},
                            {LegalAndGovernment_ChangeSexuality, Start<InteractionPersonalChangeSexuality>}});

} // namespace

void InteractionPersonalChangeName::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    if (!DoneTooOften(OfName.type))
        MainInputsPopupController(Player(), MainInputsPopupType::NameChange).SetupControllerAndSpawnView();
}

void InteractionPersonalChangeName::ProcessChangeName(const std::string& newFirstName, const std::string& newLastName)
{
    if (!Pay(MainInputsPopupController::NameChangeFee))
        return;
    const std::string oldName = Player()->FullName();
    Rename(*Player(), newFirstName, newLastName);
    MakeOfficial(OfName, Player()->FullName(), oldName);
}

void InteractionPersonalChangeName::ProcessChangeNameOtherCharacter(const Ref<TovrennaCharacter>& person,
                                                                    const std::string& newFirstName,
                                                                    const std::string& newLastName)
{
    Rename(*person, newFirstName, newLastName);
    CharacterService::SaveMainCharacterDataToFile();
    TovrennaEventsDispatcher::PowerModeView_OnUpdateUI.Raise();
    CloseOpenViews();
    TovrennaEventsDispatcher::CloseAllOpenPopups.Raise();
    SupportPopup::LoadAndShowSupportPopupInfo("Success", "Name changed and saved successfully!");
}

void InteractionPersonalChangeGender::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    if (!DoneTooOften(OfGender.type))
        MainWithScrollViewPopupController(MainWithScrollViewPopupModel::ChoosingType::GenderChange, 100)
            .SetupControllerAndSpawnView();
}

void InteractionPersonalChangeGender::ProcessChangeGender(const std::string& newGender)
{
    Player()->CharacterPersonalData()->SetGenderString(newGender);
    MakeOfficial(OfGender, newGender);
}

void InteractionPersonalChangeSexuality::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    if (!DoneTooOften(OfSexuality.type))
        MainWithScrollViewPopupController(MainWithScrollViewPopupModel::ChoosingType::SexualityChange, 100)
            .SetupControllerAndSpawnView();
}

void InteractionPersonalChangeSexuality::ProcessChangeSexuality(const std::string& newSexuality)
{
    Player()->CharacterPersonalData()->SetSexuality(newSexuality);
    MakeOfficial(OfSexuality, newSexuality);
}

} // namespace TOVRENNA_FILES::Scripts
