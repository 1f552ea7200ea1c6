#include "scripts/city_scene/interaction/interaction_other_character_service.h"

#include "engine/core/named_enum.h"
#include "scripts/character/avatar/face_booth.h"
#include "scripts/character/avatar/photo_booth.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/city_scene/interaction/item_interaction.h"
#include "scripts/details_actions/details/dynamic_details_actions.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/foundation/vibration_service.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

// "Hey, how are you?" stands twice in the longer lists, so it comes up twice as often there.
constexpr const char* ChildGreetings[] = {"Hey kiddo!", "Where are your parents?", "Are you lost, kid?",
                                          "Hey, how are you?"};
constexpr const char* AdultGreetings[] = {
    "Hey there!", "Looking for something?", "Are you lost?",   "Hey, how are you?",    "What's up?", "What's good?",
    "Hey!",       "Hey, how are you?",      "Can I help you?", "Do you need anything?"};

// The close-up beside the greeting is for the greeting alone: either answer takes the person out of it.
void HideCloseUp()
{
    if (DisplayOtherCharacterToInteractWith* closeUp = DisplayOtherCharacterToInteractWith::Instance())
        closeUp->HideOtherCharacter();
}

template <size_t Count>
std::string Draw(const char* const (&lines)[Count])
{
    return lines[ProbabilityAndRandomizerService::RandomizerRandom().Next(0, static_cast<int>(Count))];
}

} // namespace

std::string InteractionOtherCharacterService::GetProperAgeGreeting()
{
    const auto player = CharacterService::GET_MainCharacterData();
    const int age = player->Age();
    // A small child is greeted as a child: "Hey there, grandpa!" to a player under 5 was a plainly wrong greeting, an
    // obvious fault mended; "grandpa" and "grandma" are for those over 60 alone.
    if (age <= 15)
        return Draw(ChildGreetings);
    if (age <= 60)
        return Draw(AdultGreetings);
    const std::string elder = player->IsMale() ? "grandpa" : "grandma";
    const std::string lines[] = {"Hey there, " + elder + "!",
                                 "Looking for something?",
                                 "Are you lost, " + elder + "?",
                                 "Hey, how are you?",
                                 "What's up?",
                                 "Hey, " + elder + "!",
                                 "Hey, how are you?",
                                 "Can I help you?",
                                 "Do you need anything?"};
    return lines[ProbabilityAndRandomizerService::RandomizerRandom().Next(0, static_cast<int>(std::size(lines)))];
}

void InteractionOtherCharacterService::InteractWith_OtherCharacter(const Ref<TovrennaCharacter>& person,
                                                                   engine::Object& tapped)
{
    const std::string occupation = person->CharacterOccupationData()->OccupationTitle();
    const Handle<engine::Object> other = tapped;
    const Handle<ConfirmDialogUI> greeting = ConfirmDialogUI::Ask(
        {.Title = person->FirstName() + " " + person->LastName(),
         .Message = GetProperAgeGreeting(),
         .icon = "Icons/QuestionIcons/072-smile",
         .PositiveButtonText = "Interact",
         .NegativeButtonText = "Cancel",
         .PositiveButtonClickAction =
             [person, other] {
                 VibrationService::Instance().VibrateHaptic();
                 DynamicDetailsActionsController(DetailsViewType::NPC, person).SetupControllerAndSpawnView();
                 HideCloseUp();
                 // Nothing else lets the two walk on, so they would stand frozen in the street after the screen (an
                 // obvious fault mended): they walk again when the person's screen closes, not at this tap.
                 if (ItemInteraction* dispatch = ItemInteraction::Instance())
                     dispatch->ReleaseWhenTheScreenCloses(other);
             },
         .NegativeButtonClickAction =
             [other] {
                 VibrationService::Instance().VibrateHaptic();
                 HideCloseUp();
                 ItemInteraction::StopInteractionWithOtherCharacter(other.Get());
             },
         .LineDetailValueTxt_01 =
             TovrennaUtilities::Instance.GetShowCorrectRelationshipTypeString(person->RelationType()),
         .LineDetailValueTxt_02 = std::string(engine::NameOf(person->Gender())),
         .LineDetailValueTxt_03 = fmt::format("{}", person->Age()),
         .LineDetailValueTxt_04 = occupation});
    // Beside the greeting the person is seen close up: their face on the medallion, the greeting's smile on its badge.
    // The dialog takes both away when it goes.
    if (greeting)
        ShowPortrait(person, greeting->Root().Set("badge", "Icons/QuestionIcons/072-smile"));
}

} // namespace TOVRENNA_FILES::Scripts
