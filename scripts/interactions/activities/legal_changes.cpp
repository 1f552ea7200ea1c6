/*
 * Lets the player officially change name, gender or sexuality, and lets a character be renamed for
 * free. The menu rows start an interaction, which opens its popup unless the action was done too
 * often; the value picked then comes to a Process method. That method changes the personal data,
 * applies the drawn stat changes and ends in MakeOfficial, which records the action, tells the
 * result and lets relationships react. What differs between the three changes is held in three
 * constants, and the steps are shared. The free renaming shares only Rename.
 */
#include "scripts/interactions/activities/legal_changes.h"

#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/finances/finances_data_service.h"
#include "scripts/character/person.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/popups/choice/main_with_scroll_view_popup.h"
#include "scripts/popups/input/main_inputs_popup.h"
#include "scripts/relationships/relationship_service.h"

#include <array>

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum CharacterStatsDataType;
using enum InteractionType;
using Steps = InteractionSteps;

struct LegalChange {
    InteractionType type;
    // Written with its capital for the title; the sentence lower-cases it, so "Name" gives both
    // "Name Changed" and "my name".
    std::string subject;
    const char* icon;
    // In the order drawn, and then the order in which they are applied, by their places among the draws.
    std::array<StatDraw, 4> draws;
    // Must hold each place from 0 to 3 once: a repeated place would apply one stat twice and leave
    // another out, and a place above 3 makes at() throw.
    std::array<size_t, 4> applied;
};

// Applied as Craziness, Happiness, Courage, Integrity, though Happiness is drawn first.
const LegalChange OfName{LegalAndGovernment_ChangeName,
                         "Name",
                         "Icons/Actions/icon_change_name",
                         {{{Happiness, 1, 2}, {Courage, 1, 2}, {Integrity, 0, 1}, {Craziness, 1, 2}}},
                         {3, 0, 1, 2}};
// Applied as Happiness, Willpower, Craziness, Integrity: the last two change places.
const LegalChange OfGender{LegalAndGovernment_ChangeGender,
                           "Gender",
                           "Icons/Actions/icon_change_gender",
                           {{{Happiness, 2, 4}, {Willpower, 1, 2}, {Integrity, 0, -1}, {Craziness, 1, 2}}},
                           {0, 1, 3, 2}};
const LegalChange OfSexuality{LegalAndGovernment_ChangeSexuality,
                              "Sexuality",
                              "Icons/Actions/icon_change_sexuality",
                              {{{Happiness, 2, 4}, {Integrity, 1, 2}, {Courage, 1, 2}, {Craziness, 1, 2}}},
                              {3, 0, 1, 2}};

// Draws all four numbers before the first stat changes, so the order of the random draws stays
// apart from the order of applying. If OfName draws 2, 1, 0, 1, then Craziness gets 1, Happiness
// 2, Courage 1 and Integrity 0.
void ApplyDraws(const LegalChange& change)
{
    std::array<int, 4> drawn{};
    for (size_t at = 0; at < drawn.size(); ++at)
        drawn.at(at) = Steps::Draw(change.draws.at(at).from, change.draws.at(at).to);
    const auto& stats = Steps::Player()->CharacterStatsData();
    for (const size_t at : change.applied)
        stats->Increase(change.draws.at(at).stat, drawn.at(at));
}

// "Name Changed": "You have successfully changed your name from Ann Lee to Bo Kim." in the popup, "I have
// successfully changed my name ..." in the story; so also "Gender Changed" and "Sexuality Changed". The old value is
// told only when it is given.
void MakeOfficial(const LegalChange& change, const std::string& now, const std::string& before = {})
{
    Steps::RecordAction(change.type);
    Steps::CloseOpenViews();
    Steps::Close();
    // With no old value the " from ..." part drops out whole, which leaves "my gender to ...". The
    // result is only queued here and is shown after the screen has been refreshed.
    Steps::QueueResult(
        {.title = change.subject + " Changed",
         .text = fmt::format("$_You_I have successfully changed $_your_my {}{} to {}.", engine::ToLower(change.subject),
                             before.empty() ? "" : " from " + before, now),
         .icon = change.icon});
    Steps::RefreshScreen();
    Steps::ShowQueuedPopup();
    RelationshipService().CheckReactionOfRelationshipToCertainAction(change.type, now);
}

// Overwrites both names, so a caller that still needs the old full name must copy it first.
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

// The character passed in goes unnamed and unused: the form is always opened for the player.
void InteractionPersonalChangeName::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    if (!DoneTooOften(OfName.type))
        MainInputsPopupController(Player(), MainInputsPopupType::NameChange).SetupControllerAndSpawnView();
}

void InteractionPersonalChangeName::ProcessChangeName(const Ref<TovrennaCharacter>& character,
                                                      int64_t costOfTransaction, const std::string& newFirstName,
                                                      const std::string& newLastName, engine::Object& inputPopup,
                                                      engine::Object*)
{
    // Payment comes before any change, so a refusal leaves names, stats and the record of actions
    // as they were and only closes the interaction and the form.
    if (!FinancesDataService().TakeMoneyFromCharacter(character, costOfTransaction, false)) {
        Close();
        inputPopup.Destroy();
        return;
    }
    ApplyDraws(OfName);
    // Copied before Rename, because afterwards FullName gives the new name and the text would tell
    // the same name twice.
    const std::string oldName = character->FullName();
    Rename(*character, newFirstName, newLastName);
    MakeOfficial(OfName, character->FullName(), oldName);
    inputPopup.Destroy();
}

void InteractionPersonalChangeName::ProcessChangeNameOtherCharacter(const Ref<TovrennaCharacter>& character,
                                                                    const std::string& newFirstName,
                                                                    const std::string& newLastName,
                                                                    engine::Object& inputPopup)
{
    Rename(*character, newFirstName, newLastName);
    // Saved here because this way never reaches MakeOfficial: no fee, draws, recorded action or
    // reaction.
    CharacterService().SaveMainCharacterDataToFile();
    TovrennaEventsDispatcher::PowerModeView_OnUpdateUI.Raise();
    CloseOpenViews();
    TovrennaEventsDispatcher::CloseAllOpenPopups.Raise();
    SupportPopup().LoadAndShowSupportPopupInfo("Success", "Name changed and saved successfully!");
    inputPopup.Destroy();
}

void InteractionPersonalChangeGender::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    if (!DoneTooOften(OfGender.type))
        MainWithScrollViewPopupController(MainWithScrollViewPopupModel::ChoosingType::GenderChange, 100)
            .SetupControllerAndSpawnView();
}

void InteractionPersonalChangeGender::ProcessChangeGender(const std::string& newGender)
{
    // Set before MakeOfficial, so the new value is already in place when relationships react.
    // There is no fee, and no old value is passed on.
    Player()->CharacterPersonalData()->SetGenderString(newGender);
    ApplyDraws(OfGender);
    MakeOfficial(OfGender, newGender);
}

void InteractionPersonalChangeSexuality::ExecuteInteractionWith(const Ref<TovrennaCharacter>&)
{
    if (!DoneTooOften(OfSexuality.type))
        MainWithScrollViewPopupController(MainWithScrollViewPopupModel::ChoosingType::SexualityChange, 100)
            .SetupControllerAndSpawnView();
}

// Goes the same way as the gender change: set the value, apply the draws, make it official without
// naming the old value.
void InteractionPersonalChangeSexuality::ProcessChangeSexuality(const std::string& newSexuality)
{
    Player()->CharacterPersonalData()->SetSexuality(newSexuality);
    ApplyDraws(OfSexuality);
    MakeOfficial(OfSexuality, newSexuality);
}

} // namespace TOVRENNA_FILES::Scripts
