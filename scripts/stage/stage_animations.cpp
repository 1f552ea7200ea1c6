// What the figures on the stage do once they stand in their places, and what they hold.
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "scripts/acting/career/actor_system.h"
#include "scripts/character/character_service.h"
#include "scripts/city_scene/characters/npc_character.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/fame/system/fame_system.h"
#include "scripts/foundation/object_helpers.h"
#include "scripts/interactions/activities/fishing_and_hunting.h"
#include "scripts/interactions/activities/healthcare.h"
#include "scripts/interactions/activities/placeholders.h"
#include "scripts/interactions/base_interaction.h"
#include "scripts/music/career/musician_system.h"
#include "scripts/occupation/education/education_popup_data_service.h"
#include "scripts/popups/model/popups.h"
#include "scripts/relationships/death/death_service.h"
#include "scripts/sports/match/sportsperson_character_animations.h"
#include "scripts/stage/action_studio.h"
#include "scripts/stage/action_studio_scenario_so.h"
#include "scripts/stage/scenario_animators.h"
#include "scripts/warlord/missions/warlord_personnel_animation.h"

namespace TOVRENNA_FILES::Scripts {

// Who animates whom. The owners keep the sources alive until the routine has called them.
struct ActionStudio::AnimationSources {
    // An interaction made or passed as a counted object is kept in this reference, and any other
    // kind of source in owned. The two raw pointers below own nothing and point into whichever of
    // the two is set.
    Ref<engine::Counted> interaction;
    std::shared_ptr<void> owned;
    // Null means that nothing is asked of that figure. With both pointers null the routine waits
    // and then leaves everyone as they are.
    IActionStudioAnimatedMainCharacter* mainCharacter = nullptr;
    IActionStudioAnimatedNPC* npc = nullptr;
};

namespace {

using Sources = std::shared_ptr<ActionStudio::AnimationSources>;

// Builds a source of the given type and offers it to the figures it can animate. A flag can only
// hold a side back: Made<DeathService>(true, false) leaves npc null, while a true flag for an
// interface the type lacks has no effect.
template <class Source>
Sources Made(bool animatesPlayer, bool animatesNpc)
{
    auto source = std::make_shared<Source>();
    auto sources = std::make_shared<ActionStudio::AnimationSources>();
    // The test must be made at compile time, because for a type without the interface the
    // assignment in the branch would not convert and the template would not build.
    if constexpr (std::is_base_of_v<IActionStudioAnimatedMainCharacter, Source>)
        sources->mainCharacter = animatesPlayer ? source.get() : nullptr;
    if constexpr (std::is_base_of_v<IActionStudioAnimatedNPC, Source>)
        sources->npc = animatesNpc ? source.get() : nullptr;
    // The move comes last because source is empty after it and the lines above still read it. The
    // object itself stays where it is, so the raw pointers remain good.
    sources->owned = std::move(source);
    return sources;
}

// A company member on the set, standing as their role stands.
Sources MadeMember(const Ref<TovrennaCharacter>& member)
{
    // The pose depends on who the member is, so the character goes to the constructor, which Made
    // cannot do as it builds its sources without arguments.
    auto source = std::make_shared<WarlordPersonnelAnimationIdleSpawn>(member);
    auto sources = std::make_shared<ActionStudio::AnimationSources>();
    sources->npc = source.get();
    sources->owned = std::move(source);
    return sources;
}

// Serves the interactions, which are counted objects and so cannot be held by a shared_ptr as in
// Made. Only the player's side is filled, so the other person is left alone even if the
// interaction could animate them.
template <class Interaction>
Sources MadeInteraction()
{
    const Ref<Interaction> interaction = New<Interaction>();
    auto sources = std::make_shared<ActionStudio::AnimationSources>();
    sources->mainCharacter = &*interaction;
    // This second reference keeps the interaction alive once the local one is gone at the return,
    // and mainCharacter points into that same object.
    sources->interaction = interaction;
    return sources;
}

// A pose held for as long as the scene lasts, with no timer of its own: a small object that stands in for the
// interaction which would otherwise own the figure's gesture.
Sources Posed(Gesture gesture)
{
    // StagePose is handed over through the same interface as the other player sources, so
    // StartAnimation needs no separate path for a held pose.
    auto source = std::make_shared<StagePose>(gesture);
    auto sources = std::make_shared<ActionStudio::AnimationSources>();
    sources->mainCharacter = source.get();
    sources->owned = std::move(source);
    return sources;
}

// Gives an empty set of sources rather than a null pointer, since StartAnimation reads
// sources->npc without a check.
Sources Nobody()
{
    return std::make_shared<ActionStudio::AnimationSources>();
}

using enum InteractionType;

// The interactions in which the other person takes part as well.
constexpr InteractionType WithOther[] = {SalonAndWellness_WaxingSalon,
                                         SalonAndWellness_TanningSalon,
                                         SalonAndWellness_NailsSalon,
                                         SalonAndWellness_Haircut,
                                         Healthcare_VisitDoctor,
                                         Healthcare_PlasticSurgery,
                                         Leisure_Bar,
                                         Leisure_Nightclub,
                                         Outlaw_Murder,
                                         NPC_Chat,
                                         NPC_Hug,
                                         NPC_Kiss,
                                         NPC_SpendTime,
                                         NPC_AskForCash,
                                         NPC_GiveCash,
                                         NPC_BeAggressive,
                                         NPC_Compliment,
                                         NPC_Present,
                                         NPC_Insult,
                                         NPC_HaveSex,
                                         NPC_BreakUp,
                                         NPC_Propose,
                                         Fame_Commercial,
                                         UniqueProfession_Actor_ActingAgent};

// The interactions in which only the player moves.
constexpr InteractionType PlayerAlone[] = {SalonAndWellness_FacialHairTrim,
                                           SalonAndWellness_Massage,
                                           SalonAndWellness_ColorHair,
                                           SalonAndWellness_SwimmingPool,
                                           SalonAndWellness_SaunaAndSpa,
                                           Healthcare_Psychotherapist,
                                           Healthcare_AlternativeMedicine,
                                           Leisure_CoffeeShop,
                                           Leisure_Cinema,
                                           Leisure_FastFood,
                                           Leisure_WatchTV,
                                           Leisure_PlayVideoGame,
                                           Leisure_GoToConcert,
                                           Leisure_Theater,
                                           Leisure_Restaurant,
                                           LegalAndGovernment_Lawsuit,
                                           LegalAndGovernment_MakeWill,
                                           LoveAndFriends_GetTogether,
                                           LoveAndFriends_ThrowParty,
                                           Outlaw_Pickpocket,
                                           Outlaw_Scam,
                                           Travel_Holiday,
                                           Travel_Emigrate,
                                           Travel_Hiking,
                                           Travel_Hitchhiking,
                                           Travel_Camping,
                                           Travel_MoveToNewCity,
                                           SelfDevelopment_Sing,
                                           SelfDevelopment_DrawArt,
                                           SelfDevelopment_MartialArts,
                                           SelfDevelopment_PlayInstrument,
                                           SelfDevelopment_Dance,
                                           SelfDevelopment_Golfing,
                                           SelfDevelopment_ReadBook,
                                           SelfDevelopment_ExerciseRun,
                                           SelfDevelopment_RideBike,
                                           SelfDevelopment_Meditate,
                                           SelfDevelopment_Gym,
                                           Commercial_Detective,
                                           NPC_Call,
                                           Pet_Play,
                                           Pet_Walk,
                                           Pet_Cuddle,
                                           Pet_Feed,
                                           Pet_LetGo,
                                           SocialMedia_Post,
                                           SocialMedia_PostVideoYouTube,
                                           SocialMedia_PostVideoTikTok,
                                           SocialMedia_InteractWithOthers,
                                           SocialMedia_Famous,
                                           SocialMedia_InteractWithYouTubers,
                                           SocialMedia_DirectMessage,
                                           SocialMedia_BuyFollowers,
                                           UniqueProfession_Army_DesertPost};

} // namespace

// Chooses by the kind of scene alone, with no popup at hand, so each source is made fresh here.
// Every path ends in one RunAnimation call, and a kind that isn't listed gets the empty sources.
void ActionStudio::ProcessActionStudioAnimation(ActivityInteractionSceneType activityInteractionSceneCategory)
{
    using enum ActivityInteractionSceneType;
    switch (activityInteractionSceneCategory) {
    // A new addiction and a new illness share one source, so a change to the gesture of
    // InteractionCureAddiction shows in both scenes.
    case NewAddiction:
    case NewIllness: RunAnimation(MadeInteraction<InteractionCureAddiction>()); return;
    // The interview and the court are the two scenes in this switch that offer a gesture to the
    // other person as well as to the player.
    case JobInterview: RunAnimation(Made<ScenarioJobInterview>(true, true)); return;
    case Death: RunAnimation(Made<DeathService>(true, false)); return;
    case StartApplyCollegeUniversity: RunAnimation(Made<EducationStartEducationApplyCollege>(true, false)); return;
    case GraduateSchoolCollegeUniversity: RunAnimation(Made<ScenarioGraduationCollege>(true, false)); return;
    case JusticeCourt: RunAnimation(Made<ScenarioJusticeCourt>(true, true)); return;
    case Fishing: RunAnimation(MadeInteraction<InteractionFishing>()); return;
    case Hunting: RunAnimation(MadeInteraction<InteractionHunting>()); return;
    case BecameFamous: RunAnimation(MadeInteraction<InteractionBecameFamous>()); return;
    // A celebrity on a couch or at a signing table stays seated for the show, drinking: the standing poses of the
    // social-media shows would lift them out of the seat and leave them standing in the furniture, an obvious fault
    // mended.
    case FameBG:
        // The place and the scenario are checked for null before they are read, and both
        // conditions must hold. A "Seat" place in a scenario named otherwise, or a fame scenario
        // with the player at another place, gets the social-media source.
        if (_playerPos && _playerPos->Tag() == "Seat" && _actionStudioScenarioSo &&
            _actionStudioScenarioSo->Name().starts_with("AS_SO_InteractionFame"))
            RunAnimation(Posed({BodyGestureType::SittingDrinking, false}));
        else
            RunAnimation(Made<SocialMediaCharacterAnimations>(true, false));
        return;
    default: RunAnimation(Nobody()); return;
    }
}

// Here the popup's own interaction usually serves as the source, instead of a new object. The
// choice is made in two steps: first by the two lists above, then by the acting and music kinds,
// which put a new source in its place.
void ActionStudio::ProcessActionStudioAnimation(const CutscenePopup& cutscenePopup)
{
    const InteractionType kind = cutscenePopup.InteractionCategory();
    const Ref<BaseInteraction>& interaction = cutscenePopup.BaseInteraction();
    // Stays empty when no branch below fills it, which is a valid result and animates nobody.
    auto sources = std::make_shared<AnimationSources>();
    // An action that plays no gesture has none to give.
    auto* asksOfPlayer = dynamic_cast<IActionStudioAnimatedMainCharacter*>(interaction.Get());
    // Being on the list is not enough: the casts give null for an interface that the interaction
    // doesn't implement, and StartAnimation then passes over that side. This list is asked first,
    // so a kind entered in both would animate the other person too.
    if (interaction && engine::Has(WithOther, kind)) {
        // A reference of its own is needed because the interaction is called only after the wait,
        // when the popup may already have let go of it.
        sources->interaction = interaction;
        sources->mainCharacter = asksOfPlayer;
        sources->npc = dynamic_cast<IActionStudioAnimatedNPC*>(interaction.Get());
    } else if (interaction && engine::Has(PlayerAlone, kind)) {
        sources->interaction = interaction;
        sources->mainCharacter = asksOfPlayer;
    } else if (kind == Commercial_BankLoan) {
        // The banker's decision is awaited in calm.
        if (PlayerCharacter* player = GetPlayerCharacter())
            player->MakeBodyGesture(BodyGestureType::Meditate, true);
    }
    // None of these kinds stands in the two lists, so sources is still empty when it is replaced.
    // The new source doesn't depend on the popup's interaction, so the player performs even when
    // there is none. UniqueProfession_Actor_ActingAgent is in WithOther instead and uses its own
    // interaction.
    if (engine::IsOneOf(kind,
                        {SelfDevelopment_ActingLessons, UniqueProfession_Actor_Castings, UniqueProfession_Actor_Extra,
                         UniqueProfession_Actor_BuildCharacter, UniqueProfession_Actor_Rehearse,
                         UniqueProfession_Actor_BuzzMove, UniqueProfession_Actor_NetworkingEvent}))
        sources = Made<ActorCharacterAnimations>(true, false);
    // A lesson, an audition, the studio, a show or a practice: the player performs.
    if (engine::IsOneOf(kind,
                        {SelfDevelopment_MusicLessons, UniqueProfession_Musician_SoloArtist,
                         UniqueProfession_Musician_RecordingStudio, UniqueProfession_Musician_ConcertsAndFestivals,
                         UniqueProfession_Musician_PracticeSession, UniqueProfession_Musician_Tour}))
        sources = Made<MusicianCharacterAnimations>(true, false);
    // For Commercial_BankLoan sources is still empty here, so the routine doesn't call MakeIdle on
    // the player and the gesture begun above is not cut short.
    RunAnimation(std::move(sources));
}

// The two warlord kinds animate only the other person, and the remaining listed kinds only the
// player.
void ActionStudio::ProcessActionStudioAnimation(ActionStudioCutsceneType studioCutsceneType)
{
    using enum ActionStudioCutsceneType;
    switch (studioCutsceneType) {
    case WarlordProfessionCapturedHostageNPC: RunAnimation(Made<WarlordCapturedHostageStanding>(false, true)); return;
    case ActorProfession: RunAnimation(Made<ActorCharacterAnimations>(true, false)); return;
    case MusicianProfession: RunAnimation(Made<MusicianCharacterAnimations>(true, false)); return;
    case SportspersonProfession: RunAnimation(Made<SportspersonCharacterAnimations>(true, false)); return;
    // _npcCharacterData has to hold the member before this call, as the source is built from it at
    // once and not after the wait.
    case WarlordProfessionPersonnelNPC: RunAnimation(MadeMember(_npcCharacterData)); return;
    case SocialMedia: RunAnimation(Made<SocialMediaCharacterAnimations>(true, false)); return;
    default: RunAnimation(Nobody()); return;
    }
}

// All three overloads above end here with sources that are never null. Ownership moves into the
// routine, so the caller may return at once.
void ActionStudio::RunAnimation(std::shared_ptr<AnimationSources> sources)
{
    StartRoutine(StartAnimation(std::move(sources)));
}

// The sources are taken by value so that they live in the routine's own frame. A reference would
// point to the parameter of RunAnimation, which is gone before the wait is over.
Routine ActionStudio::StartAnimation(std::shared_ptr<AnimationSources> sources)
{
    // The figures are looked up after this wait and not before it, so whoever is on the stage by
    // then is the one animated.
    co_await engine::Seconds(_animationStartWaitTime);
    if (sources->npc) {
        if (NPCCharacter* npc = GetNPCCharacter()) {
            // The reset must come before the gesture, since in the other order MakeIdle would
            // follow the pose just given. The player's half below keeps the same order.
            npc->MakeIdle();
            sources->npc->ProcessActionStudioAnimationNPC(*npc);
        } else {
            // A missing partner doesn't end the routine, and the player's gesture still follows.
            engine::Log("Stage: the scene has a gesture for someone who is not on the stage; it is left out.");
        }
    }
    // A player who is not on the stage is passed over without a log line, unlike the other person
    // above.
    if (sources->mainCharacter)
        if (PlayerCharacter* player = GetPlayerCharacter()) {
            player->MakeIdle();
            sources->mainCharacter->ProcessActionStudioAnimationMainPlayerCharacter(*player);
        }
}

// A plain function rather than a coroutine: the reference is turned into a handle during the call
// itself, while the character is still there. It doesn't start the routine but returns it to the
// caller.
Routine ActionStudio::StartAnimationNPC(NPCCharacter& npc,
                                        std::shared_ptr<IActionStudioAnimatedNPC> actionStudioAnimatedNPC)
{
    return AnimateOneLater(npc, std::move(actionStudioAnimatedNPC));
}

// The character is held by its handle from the call on, since a routine starts only when it is first resumed.
Routine ActionStudio::AnimateOneLater(Handle<NPCCharacter> npc, std::shared_ptr<IActionStudioAnimatedNPC> source)
{
    co_await engine::Seconds(_animationStartWaitTime);
    // The character may have left the stage during the wait, so the handle is tested only now. A
    // null source ends the routine just as quietly.
    if (!npc || !source)
        co_return;
    npc->MakeIdle();
    source->ProcessActionStudioAnimationNPC(*npc);
}

// The set's items go into the holders of the player's hands; a hand without one is left empty.
void ActionStudio::EquipMainCharactersHands()
{
    // The scenario supplies the items and the figure supplies the holders, so without either one
    // both hands stay as they are.
    if (!_actionStudioScenarioSo || !CharacterVisualObj)
        return;
    // One set of steps serves both hands. The member for the hand comes in by reference and is
    // written only when an item is spawned, so an early return leaves its old value.
    const auto equip = [this](const HandItem& item, const char* holderName, Handle<engine::Object>& kept) {
        // This comes before the search for the holder, so a hand that is meant to be empty causes
        // no log line on a figure without holders.
        if (item.prefab.empty())
            return;
        engine::Object* holder = ObjectHelperService::FindChildRecursive(CharacterVisualObj.Get(), holderName);
        if (!holder) {
            engine::Log(std::string("Stage: the player's figure has no ") + holderName + "; the item is left out.");
            return;
        }
        kept = item.SpawnIn(*holder);
    };
    // Each hand is handled on its own: a missing "RightHandHolder" ends only this call, and the
    // left hand is still tried.
    equip(_actionStudioScenarioSo->GetItemInRightHandPrefabWithCoords(), "RightHandHolder",
          ItemInRightHandMainCharacterPrefab);
    equip(_actionStudioScenarioSo->GetItemInLeftHandPrefabWithCoords(), "LeftHandHolder",
          ItemInLeftHandMainCharacterPrefab);
}

// In the murder scene the interaction arms the player itself, and in other scenes the set's items
// are used. A murder whose interaction doesn't implement the equipping interface also falls back
// to the set's items.
void ActionStudio::EquipHands(const CutscenePopup& cutscenePopup)
{
    // The cast alone doesn't decide: an interaction of another kind may implement this interface
    // too, and the kind check below keeps it on the set's items.
    auto* murder = dynamic_cast<IActionStudioItemsEquippableMainCharacter*>(cutscenePopup.BaseInteraction().Get());
    if (cutscenePopup.InteractionCategory() == Outlaw_Murder && murder) {
        if (CharacterVisualObj)
            murder->EquipMainCharacterRightHand(*CharacterVisualObj);
        // Returns even when there is no figure to arm, so the set's items never take the place of
        // the murder weapon.
        return;
    }
    EquipMainCharactersHands();
}

// Arms the company member and does nothing for other cutscene types. It has to run after the
// member is spawned, because it reads the first entry of _npcObjects.
void ActionStudio::EquipHandsNPC(const ActionStudioCutsceneData& actionStudioCutsceneData)
{
    if (actionStudioCutsceneData.StudioCutsceneType() != ActionStudioCutsceneType::WarlordProfessionPersonnelNPC)
        return;
    // The model of the first copy spawned is its character's CharacterObject: our engine finds a template's parts by
    // their names and the figure keeps its model by name, never as a child at a place in the list (the engine layer's
    // way, where the copy's child 1 would be taken).
    const NPCCharacter* member =
        _npcObjects.empty() || !_npcObjects.front() ? nullptr : _npcObjects.front()->Get<NPCCharacter>();
    engine::Object* model = member ? member->CharacterObject.Get() : nullptr;
    // Several cases meet in this one test: an empty list, a first copy that is gone, a copy
    // without an NPCCharacter and a character without a model.
    if (!model) {
        engine::Log("Stage: the member to arm is not on the stage; the weapon is left out.");
        return;
    }
    // This object lives only for the one call. The pose comes from a separate one that MadeMember
    // builds from the same character data, so the weapon and the stance belong to the same member.
    WarlordPersonnelAnimationIdleSpawn(_npcCharacterData).EquipNPCRightHand(*model);
}

} // namespace TOVRENNA_FILES::Scripts
