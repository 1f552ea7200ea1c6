/*
 * Holds the behaviour that interactions share: playing cutscenes, posing figures, naming people in
 * texts and resuming after an option is chosen. Making a cutscene's content also stores its
 * gestures, which the stage later asks for through the figure interfaces. Options take a similar
 * path: ContinueWith stores the chosen row, then calls the continuation, which can look the row up
 * again by its id.
 */
#include "scripts/interactions/base_interaction.h"

#include "engine/core/text.h"
#include "scripts/character/person.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/foundation/tovrenna_utilities.h"

#include <stdexcept>
#include <utility>

namespace TOVRENNA_FILES::Scripts {

// A gesture of None leaves the figure as it is, so an action that names no pose does not disturb
// it.
void PlayerFigureGestures::ProcessActionStudioAnimationMainPlayerCharacter(PlayerCharacter& player)
{
    if (const Gesture gesture = PlayerGesture(); gesture.type != BodyGestureType::None)
        player.MakeBodyGesture(gesture.type, gesture.isTimed);
}

void NPCFigureGestures::ProcessActionStudioAnimationNPC(NPCCharacter& npc)
{
    if (const Gesture gesture = NpcGesture(); gesture.type != BodyGestureType::None)
        npc.MakeBodyGesture(gesture.type, gesture.isTimed);
}

// More than a conversion: it overwrites both stored gestures, even with the default ones. A pose
// set earlier through Pose is lost if the cutscene names none.
PopupContent CutsceneGestures::CutsceneContent(const Cutscene& cutscene)
{
    playerGesture = cutscene.playerGesture;
    npcGesture = cutscene.npcGesture;
    return {.title = cutscene.title,
            .text = cutscene.text,
            .icon = cutscene.icon,
            .scenario = cutscene.scenario,
            .interaction = cutscene.type,
            .character = cutscene.with,
            .pet = cutscene.pet};
}

Ref<CutscenePopup> CutsceneGestures::MakeCutsceneOf(const Ref<BaseInteraction>& action, const Cutscene& cutscene,
                                                    Action result)
{
    const auto popup = CutscenePopup::Create(CutsceneContent(cutscene), action, std::move(result));
    // The delay is not part of the popup content, so it has to be set separately.
    popup->SetHideDelay(cutscene.seconds);
    return popup;
}

void BaseInteractionWithCharacter::PlayCutscene(const Cutscene& cutscene, Action result)
{
    CutscenePopup().LoadAndShowCutscenePopup(CutsceneContent(cutscene), Ref(this), std::move(result), cutscene.seconds,
                                             cutscene.isTwoButtonPopup);
}

// Unlike the character's version, this passes neither seconds nor isTwoButtonPopup on, so setting
// them on a pet's cutscene has no effect here.
void BaseInteractionWithPet::PlayCutscene(const Cutscene& cutscene, Action result)
{
    CutscenePopup().LoadAndShowCutscenePopupPet(CutsceneContent(cutscene), Ref(this), std::move(result));
}

void BaseInteractionWithCharacter::HasNoOutcome(std::string_view action)
{
    throw std::logic_error(fmt::format("{} has no outcome of its own", action));
}

void BaseInteractionWithCharacter::PlayCutscene(const Cutscene& cutscene)
{
    // The callback holds a Ref, so the action is still alive when the cutscene ends and asks for
    // its outcome.
    PlayCutscene(cutscene, [self = Ref(this)] { self->CompleteAndResultInteraction(); });
}

std::string BaseInteractionWithCharacter::ProcessReadyTextWithRelationshipTypeAndName(
    RelationshipType kind, const Ref<TovrennaCharacter>& character, std::string_view text)
{
    using enum RelationshipType;
    constexpr std::string_view placeholder = "relationship";

    // Someone who is no relation of the player's is named by the first name alone: "Emily", where the texts had "my
    // Emily, Emily", the name twice after a "my" that fits no stranger; a slip of the shown text put right.
    if (kind == Stranger || kind == Teacher || kind == Professor) {
        std::string named(text);
        // Longest mention first. If the bare word were replaced first, "my relationship" would
        // become "my Emily" and the longer patterns would no longer match.
        for (const char* mention : {"$_your_my relationship", "my relationship", "relationship"})
            named = engine::Replace(named, mention, character->FirstName());
        return named;
    }

    std::string word = engine::ToLower(TovrennaUtilities::Instance.GetShowCorrectRelationshipTypeString(kind));
    // A text that opens with the placeholder starts a sentence, so "mother" becomes "Mother" there
    // and stays in lower case elsewhere.
    if (text.starts_with(placeholder))
        word = TovrennaUtilities::CapitalizeFirstLetter(word);
    // The name is closed by a comma where the sentence goes on: "You asked your mother, Mary, for money.", where the
    // texts read "your mother, Mary for money"; a slip of the shown text put right.
    return TovrennaUtilities::NameAfterLabel(text, placeholder, word, character->FirstName());
}

void IActionContinuable::ContinueWith(const ChosenOption& option)
{
    // Stored before continuing, because the continuation reads the row through Handed or OptionOf.
    handed = option;
    isHanded = true;
    const std::string id = std::to_string(option.index);
    if (option.paidByParents)
        ContinueInteractionParentsAllowed(id);
    else
        ContinueInteraction(id);
}

std::optional<ChosenOption> IActionContinuable::OptionOf(const std::string& id) const
{
    const std::optional<int64_t> index = engine::ParseInteger(id);
    // With row 2 handed over, "2" returns it, while "3" or "abc" gives nothing. The isHanded test
    // stops an id from matching the default row before any choice was made.
    if (!index || !isHanded || *index != handed.index)
        return std::nullopt;
    return handed;
}

void OptionsInteraction::OfferOptions(InteractionType type, const Ref<TovrennaCharacter>& person)
{
    MainChoicePopupController(Ref(this), type, person).SetupControllerAndSpawnView();
}

// The table is taken by value and moved on, so the caller's copy is not tied to the popup.
void OptionsInteraction::OfferOptions(InteractionType type, OptionTable options, const Ref<TovrennaCharacter>& person)
{
    MainChoicePopupController(Ref(this), type, person, std::move(options)).SetupControllerAndSpawnView();
}

} // namespace TOVRENNA_FILES::Scripts
