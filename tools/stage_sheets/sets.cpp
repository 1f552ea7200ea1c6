/*
 * Prints the action studio's sets by asking for each one through a popup, as play does. PrintSets
 * opens one life and one studio, then turns the scenarios it takes from
 * ActionStudioScenarioSO::All() into requests, with further requests for a scenario's places. Each
 * request runs the same cycle: Stage builds a popup and hands it to the studio, the world is
 * stepped, the picture goes on the page and the studio is cleaned for the next. The requests share
 * the life, its pet and one companion, so OpenStage has to come before Stage.
 */
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "scripts/character/character_service.h"
#include "scripts/character/life/life_data_service.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/character/records/pet_data.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/interactions/base_interaction.h"
#include "scripts/popups/model/popups.h"
#include "scripts/relationships/relationship_service.h"
#include "scripts/stage/action_studio.h"
#include "scripts/stage/action_studio_scenario_so.h"
#include "tools/pilot/arranged_life.h"
#include "tools/stage_sheets/sheets.h"

#include <fmt/core.h>

using namespace TOVRENNA_FILES::Scripts;
using engine::Object;

namespace {

using Body = BodyGestureType;
using Kind = InteractionType;
using Scene = ActivityInteractionSceneType;

// How the game asks for a scene: by the popup's scene kind, or by the interaction and the gestures it plays.
struct Request {
    // Borrowed, not copied, so the text has to outlive the request. It is needed beside `by`,
    // which can be the same for many sets: ten rows below ask for Scene::FameBG and differ only
    // here.
    const char* scenario;
    // The alternative held picks the path through Stage: a Scene becomes a MainPopup, a Kind
    // becomes a CutscenePopup.
    std::variant<Scene, Kind> by;
    // Read only when `by` holds a Kind. A row that leaves them out gets default gestures.
    Gesture player, other;
    // Read only when `by` holds a Scene. The table leaves it empty; PrintSets fills it in for a
    // scenario's places.
    std::string title;
};

// Makes the cutscene popup of an interaction, as the interaction itself would, without showing it.
class Posing : public BaseInteractionWithCharacter {
public:
    // The popup comes from the base's own MakeCutscene, so a change there shows in the sheets too.
    Ref<CutscenePopup> Make(const Cutscene& cutscene) { return MakeCutscene(cutscene, {}); }
    // Empty, like the next one, because only the popup is wanted: Stage calls neither.
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override {}
    void CompleteAndResultInteraction() override {}
};

// Looked up by scenario, and the first match wins, so a second row for the same scenario would
// have no effect. The order of the pictures comes from ActionStudioScenarioSO::All(), not from
// here. A scenario without a row is still asked for, with Kind::None and default gestures.
const Request Requests[] = {
    {StageScenarios::InteractionCoffeeShop, Kind::Leisure_CoffeeShop, {Body::SittingDrinking}},
    {StageScenarios::InteractionFastFood, Kind::Leisure_FastFood, {Body::Eating}},
    {StageScenarios::InteractionRestaurant, Kind::Leisure_Restaurant, {Body::SittingDrinking}},
    {StageScenarios::InteractionBar, Kind::Leisure_Bar, {Body::SittingDrinking}, {Body::SittingDrinking}},
    {StageScenarios::InteractionNightClub,
     Kind::Leisure_Nightclub,
     {Body::DanceStandingDrunk},
     {Body::DanceStandingDrunk}},
    {StageScenarios::InteractionCinema, Kind::Leisure_Cinema, {Body::SittingIdle}},
    {StageScenarios::InteractionTheater, Kind::Leisure_Theater, {Body::SittingIdle}},
    {StageScenarios::InteractionHaircut, Kind::SalonAndWellness_Haircut, {Body::SittingIdle}, {Body::PointingFinger}},
    {StageScenarios::InteractionNailsSalon,
     Kind::SalonAndWellness_NailsSalon,
     {Body::SittingIdle},
     {Body::PointingFinger}},
    {StageScenarios::InteractionMassage, Kind::SalonAndWellness_Massage, {Body::SitToSleepBed}, {Body::PointingFinger}},
    {StageScenarios::InteractionSaunaAndSpa, Kind::SalonAndWellness_SaunaAndSpa, {Body::SittingIdle}},
    {StageScenarios::InteractionSwimmingPool, Kind::SalonAndWellness_SwimmingPool, {Body::Swimming}},
    {StageScenarios::InteractionGym, Kind::SelfDevelopment_Gym, {Body::WorkoutBiceps}},
    {StageScenarios::InteractionMeditate, Kind::SelfDevelopment_Meditate, {Body::Meditate}},
    {StageScenarios::InteractionDance, Kind::SelfDevelopment_Dance, {Body::DanceStandingDrunk}},
    {StageScenarios::InteractionDrawArt, Kind::SelfDevelopment_DrawArt, {Body::PointingFinger}},
    {StageScenarios::InteractionSing, Kind::SelfDevelopment_Sing, {Body::Singing}},
    {StageScenarios::InteractionReadBook, Kind::SelfDevelopment_ReadBook, {Body::SitChairIdleElbowsOnTableEnter}},
    {StageScenarios::InteractionExerciseRun, Kind::SelfDevelopment_ExerciseRun, {Body::Running}},
    {StageScenarios::InteractionMusicianBG, Kind::SelfDevelopment_Sing, {Body::Singing}},
    {StageScenarios::InteractionGeneralTwoCharactersFacingSides,
     Kind::NPC_Chat,
     {Body::TalkRegular},
     {Body::TalkRegular}},
    {StageScenarios::InteractionBreakUp, Kind::NPC_BreakUp, {Body::PointAwayHand}, {Body::ElbowRestHandMove}},
    {StageScenarios::InteractionSpendTime, Kind::NPC_SpendTime, {Body::Clapping}, {Body::DanceChicken}},
    {StageScenarios::InteractionKiss, Kind::NPC_Kiss, {Body::KissQuickWithoutHug}, {Body::KissQuickWithHug}},
    {StageScenarios::InteractionHug, Kind::NPC_Hug, {Body::HugArmAroundLeft}, {Body::HugArmAroundRight}},
    {StageScenarios::InteractionSex, Kind::NPC_HaveSex},
    {StageScenarios::InteractionPet, Kind::Pet_Play, {Body::PettingPet}},
    {StageScenarios::InteractionVisitDoctor, Kind::Healthcare_VisitDoctor, {Body::SittingIdle}, {Body::SittingIdle}},
    {StageScenarios::InteractionOutlawMurder, Kind::Outlaw_Murder},
    {StageScenarios::InteractionOutlawPickpocket, Kind::Outlaw_Pickpocket, {Body::Pickpocket}},
    {StageScenarios::InteractionOutlawPhoneCall, Kind::Outlaw_Scam, {Body::PhoneTalkingStanding}},
    {StageScenarios::InteractionCamping, Kind::Travel_Camping, {Body::Meditate}},
    {StageScenarios::InteractionAirplane, Kind::Travel_Holiday, {Body::Meditate}},
    {StageScenarios::InteractionMovingHome, Kind::Travel_MoveToNewCity, {Body::CarryingIdle}},
    {StageScenarios::InteractionNewBabyBorn, Scene::PlayerBorn},
    {StageScenarios::InteractionDeath, Scene::Death},
    {StageScenarios::InteractionStartSchool, Scene::StartElementarySchool},
    {StageScenarios::InteractionApplyToCollege, Scene::StartApplyCollegeUniversity},
    {StageScenarios::InteractionGraduation, Scene::GraduateSchoolCollegeUniversity},
    {StageScenarios::InteractionJobInterview, Scene::JobInterview},
    {StageScenarios::InteractionJusticeCourt, Scene::JusticeCourt},
    {StageScenarios::InteractionPoliceArrest, Scene::PoliceArrest},
    {StageScenarios::InteractionBorderCheck, Scene::BorderImmigration},
    {StageScenarios::InteractionFight, Scene::Fight},
    {StageScenarios::InteractionFishing, Scene::Fishing},
    {StageScenarios::InteractionHunting, Scene::Hunting},
    {StageScenarios::InteractionHealthcareIllness, Scene::NewIllness},
    {StageScenarios::InteractionHealthcareAddiction, Scene::NewAddiction},
    {StageScenarios::InteractionBecameFamous, Scene::BecameFamous},
    {StageScenarios::InteractionFameRedCarpetEvents, Scene::FameBG},
    {StageScenarios::InteractionFameAwardShows, Scene::FameBG},
    {StageScenarios::InteractionFameTalkShow, Scene::FameBG},
    {StageScenarios::InteractionFamePhotoShoot, Scene::FameBG},
    {StageScenarios::InteractionFameCommercial, Scene::FameBG},
    {StageScenarios::InteractionFameBrandCollabs, Scene::FameBG},
    {StageScenarios::InteractionFameCharityEvents, Scene::FameBG},
    {StageScenarios::InteractionFameMerch, Scene::FameBG},
    {StageScenarios::InteractionFameRealityShow, Scene::FameBG},
    {StageScenarios::InteractionFameWriteBook, Scene::FameBG},
    {StageScenarios::InteractionActorActingSet1, Scene::InteractiveScenarioActorActing},
    {StageScenarios::InteractionActorActingSet2, Scene::InteractiveScenarioActorActing},
    {StageScenarios::InteractionActorActingSet3, Scene::InteractiveScenarioActorActing},
};

// Whom the player meets: someone new of the player's age, as a date or a friend would be.
Ref<TovrennaCharacter> Companion()
{
    // Made at the first call, which Stage makes once the life has started, and then kept, so the
    // same person stands in for the other character in every request. The age below is written by
    // hand and has to follow the one OpenStage gives to AgeHousehold.
    static const Ref<TovrennaCharacter> stranger = [] {
        const auto person = RelationshipService().CreateStranger(GenderType::Female);
        person->CharacterPersonalData()->SetAge(30);
        return person;
    }();
    return stranger;
}

// A life of 30 with a family and a dog, on a scene that holds nothing but the stage.
ActionStudio& OpenStage(const std::string& folder)
{
    NationalityDataService nationalities;
    // Set before the life is started and the scene is loaded, so that both run with this folder in
    // place.
    engine::DataFolder::SetPath(folder);
    SkipFirstRunScreens();
    const auto place = nationalities.ChoiceOf(nationalities.GetCountryData(CountryCodeType::US));
    LifeDataService().StartNewLife("Tom", "Hale", GenderType::Male, place, true, false);
    const auto life = CharacterService::GET_MainCharacterData();
    AgeHousehold(life, 30);
    // The life may have no pet data at this point, and the next statement goes straight through
    // it.
    if (!life->CharacterPetData())
        life->SetCharacterPetData(New<PetData>());
    // Stage reads the last pet for every cutscene, whatever its kind, so the list must hold at
    // least one before the first request.
    life->CharacterPetData()->AddToPetCharacters(
        New<PetCharacter>(true, "Biscuit", "Beagle", "", "Beagle", GenderType::Male, 3, PetType::Dog));

    engine::World::RegisterScene("View_MainStageSheets", [] { ActionStudio::AddTo(Object::Create("Services")); });
    engine::World::LoadScene("View_MainStageSheets");
    // Runs the world once with no time passing, before the studio is looked up.
    engine::World::Step(0);
    // PrintSets holds this reference for its whole run, so the studio has to outlive the printing.
    return *ActionStudio::Instance();
}

void Stage(ActionStudio& studio, const Request& request)
{
    // Null when the request holds a Kind, which then falls through to the cutscene below.
    if (const Scene* scene = std::get_if<Scene>(&request.by)) {
        const Ref<MainPopup> popup = MainPopup::Create(
            {.scene = *scene, .title = request.title, .scenario = request.scenario, .character = Companion()},
            {{"Ok"}});
        studio.PrepareActionStudioForMainPopup(popup, {});
        return;
    }
    const auto life = CharacterService::GET_MainCharacterData();
    // The get cannot meet a Scene here, because that case has already returned. The title is not
    // passed on, so a place asked for by interaction differs from its main set only in the kind.
    const Ref<CutscenePopup> popup = New<Posing>()->Make({.type = std::get<Kind>(request.by),
                                                          .scenario = request.scenario,
                                                          .with = Companion(),
                                                          .pet = life->CharacterPetData()->PetCharacters().back(),
                                                          .playerGesture = request.player,
                                                          .npcGesture = request.other});
    studio.PrepareActionStudioForCutscenePopup(popup, {});
}

} // namespace

// Each set as the game plays it, a second into the scene; a scenario's places follow its main set.
void PrintSets(Page& page, const std::string& folder)
{
    // Both the size of a picture on the page and the source of the aspect ratio given to the mood,
    // so the two stay in step.
    constexpr int Width = 320, Height = 200;
    ActionStudio& studio = OpenStage(folder + "/data");
    const auto print = [&](const Request& request, const std::string& caption) {
        Stage(studio, request);
        // A request that brings up no scene is reported by its caption and skipped. The loop goes
        // on, and the page keeps no gap, since only Add moves to the next position.
        if (!studio.IsShowingScene()) {
            fmt::print(stderr, "{}: no scene\n", caption);
            return;
        }
        // Thirty steps of 1/30 s make up the one second.
        for (int frame = 0; frame < 30; ++frame)
            engine::World::Step(1.f / 30);
        // Applied to the camera before Add takes the picture from it. The aspect ratio is 320 /
        // 200 = 1.6; without the cast, integer division would make it 1.
        studio.GetRootObjectOfPrefab()->Get<StageMood>()->ApplyTo(studio.GetCamera(),
                                                                  static_cast<float>(Width) / Height);
        page.Add(studio.GetCamera(), caption, Width, Height);
        // Comes after the picture, which still needs the set. The step of zero then runs the world
        // once, without time passing, before another request is staged.
        studio.OnCutscenePopupCleanScene();
        engine::World::Step(0);
    };
    for (const ActionStudioScenarioSO* scenario : ActionStudioScenarioSO::All()) {
        // The missions' sets are photographed in play, by their own sheet.
        if (scenario->IsLaidOutByItself())
            continue;
        // Compares the text of the names, not the pointers, so it does not matter where either
        // string is kept.
        const auto request = std::ranges::find(Requests, scenario->Name(), &Request::scenario);
        // The first row's scenario only fills the field: the real name replaces it below, whether
        // or not a row was found.
        const Request fallback{Requests[0].scenario, Kind::None};
        Request chosen = request != std::end(Requests) ? *request : fallback;
        chosen.scenario = scenario->Name().c_str();
        // Cuts 17 characters by count, without checking what they are: "AS_SO_InteractionBar"
        // would become "Bar". A name shorter than that would make substr throw.
        const std::string name = scenario->Name().substr(std::string_view("AS_SO_Interaction").size());
        print(chosen, name);
        for (const ScenarioPlace& place : scenario->Places()) {
            // Starts from the main set's request, so a place keeps its scenario and gestures and
            // changes only the title and perhaps `by`.
            Request at = chosen;
            at.title = place.title;
            // A place's scene wins over its interaction. With neither, the place is asked for in
            // the same way as the main set.
            if (place.scene)
                at.by = *place.scene;
            else if (place.interaction)
                at.by = *place.interaction;
            // The set's name is cut to 12 characters to leave room for the place on the caption's
            // single line: "GeneralTwoCharactersFacingSides" would be shown as "GeneralTwoCh".
            // Shorter names stay whole.
            print(at, name.substr(0, 12) + ": " + place.name);
        }
    }
}
