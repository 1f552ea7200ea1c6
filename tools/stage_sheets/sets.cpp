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
    const char* scenario;
    std::variant<Scene, Kind> by;
    Gesture player, other;
    std::string title;
};

// Makes the cutscene popup of an interaction, as the interaction itself would, without showing it.
class Posing : public BaseInteractionWithCharacter {
public:
    Ref<CutscenePopup> Make(const Cutscene& cutscene) { return MakeCutscene(cutscene, {}); }
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override {}
    void CompleteAndResultInteraction() override {}
};

using namespace StageScenarios;

const Request Requests[] = {
    {InteractionCoffeeShop, Kind::Leisure_CoffeeShop, {Body::SittingDrinking}},
    {InteractionFastFood, Kind::Leisure_FastFood, {Body::Eating}},
    {InteractionRestaurant, Kind::Leisure_Restaurant, {Body::SittingDrinking}},
    {InteractionBar, Kind::Leisure_Bar, {Body::SittingDrinking}, {Body::SittingDrinking}},
    {InteractionNightClub, Kind::Leisure_Nightclub, {Body::DanceStandingDrunk}, {Body::DanceStandingDrunk}},
    {InteractionCinema, Kind::Leisure_Cinema, {Body::SittingIdle}},
    {InteractionTheater, Kind::Leisure_Theater, {Body::SittingIdle}},
    {InteractionHaircut, Kind::SalonAndWellness_Haircut, {Body::SittingIdle}, {Body::PointingFinger}},
    {InteractionNailsSalon, Kind::SalonAndWellness_NailsSalon, {Body::SittingIdle}, {Body::PointingFinger}},
    {InteractionMassage, Kind::SalonAndWellness_Massage, {Body::SitToSleepBed}, {Body::PointingFinger}},
    {InteractionSaunaAndSpa, Kind::SalonAndWellness_SaunaAndSpa, {Body::SittingIdle}},
    {InteractionSwimmingPool, Kind::SalonAndWellness_SwimmingPool, {Body::Swimming}},
    {InteractionGym, Kind::SelfDevelopment_Gym, {Body::WorkoutBiceps}},
    {InteractionMeditate, Kind::SelfDevelopment_Meditate, {Body::Meditate}},
    {InteractionDance, Kind::SelfDevelopment_Dance, {Body::DanceStandingDrunk}},
    {InteractionDrawArt, Kind::SelfDevelopment_DrawArt, {Body::PointingFinger}},
    {InteractionSing, Kind::SelfDevelopment_Sing, {Body::Singing}},
    {InteractionReadBook, Kind::SelfDevelopment_ReadBook, {Body::SitChairIdleElbowsOnTableEnter}},
    {InteractionExerciseRun, Kind::SelfDevelopment_ExerciseRun, {Body::Running}},
    {InteractionMusicianBG, Kind::SelfDevelopment_Sing, {Body::Singing}},
    {InteractionGeneralTwoCharactersFacingSides, Kind::NPC_Chat, {Body::TalkRegular}, {Body::TalkRegular}},
    {InteractionBreakUp, Kind::NPC_BreakUp, {Body::PointAwayHand}, {Body::ElbowRestHandMove}},
    {InteractionSpendTime, Kind::NPC_SpendTime, {Body::Clapping}, {Body::DanceChicken}},
    {InteractionKiss, Kind::NPC_Kiss, {Body::KissQuickWithoutHug}, {Body::KissQuickWithHug}},
    {InteractionHug, Kind::NPC_Hug, {Body::HugArmAroundLeft}, {Body::HugArmAroundRight}},
    {InteractionSex, Kind::NPC_HaveSex},
    {InteractionPet, Kind::Pet_Play, {Body::PettingPet}},
    {InteractionVisitDoctor, Kind::Healthcare_VisitDoctor, {Body::SittingIdle}, {Body::SittingIdle}},
    {InteractionOutlawMurder, Kind::Outlaw_Murder},
    {InteractionOutlawPickpocket, Kind::Outlaw_Pickpocket, {Body::Pickpocket}},
    {InteractionOutlawPhoneCall, Kind::Outlaw_Scam, {Body::PhoneTalkingStanding}},
    {InteractionCamping, Kind::Travel_Camping, {Body::Meditate}},
    {InteractionAirplane, Kind::Travel_Holiday, {Body::Meditate}},
    {InteractionMovingHome, Kind::Travel_MoveToNewCity, {Body::CarryingIdle}},
    {InteractionNewBabyBorn, Scene::PlayerBorn},
    {InteractionDeath, Scene::Death},
    {InteractionStartSchool, Scene::StartElementarySchool},
    {InteractionApplyToCollege, Scene::StartApplyCollegeUniversity},
    {InteractionGraduation, Scene::GraduateSchoolCollegeUniversity},
    {InteractionJobInterview, Scene::JobInterview},
    {InteractionJusticeCourt, Scene::JusticeCourt},
    {InteractionPoliceArrest, Scene::PoliceArrest},
    {InteractionBorderCheck, Scene::BorderImmigration},
    {InteractionFight, Scene::Fight},
    {InteractionFishing, Scene::Fishing},
    {InteractionHunting, Scene::Hunting},
    {InteractionHealthcareIllness, Scene::NewIllness},
    {InteractionHealthcareAddiction, Scene::NewAddiction},
    {InteractionBecameFamous, Scene::BecameFamous},
    {InteractionFameRedCarpetEvents, Scene::FameBG},
    {InteractionFameAwardShows, Scene::FameBG},
    {InteractionFameTalkShow, Scene::FameBG},
    {InteractionFamePhotoShoot, Scene::FameBG},
    {InteractionFameCommercial, Scene::FameBG},
    {InteractionFameBrandCollabs, Scene::FameBG},
    {InteractionFameCharityEvents, Scene::FameBG},
    {InteractionFameMerch, Scene::FameBG},
    {InteractionFameRealityShow, Scene::FameBG},
    {InteractionFameWriteBook, Scene::FameBG},
    {InteractionActorActingSet1, Scene::InteractiveScenarioActorActing},
    {InteractionActorActingSet2, Scene::InteractiveScenarioActorActing},
    {InteractionActorActingSet3, Scene::InteractiveScenarioActorActing},
};

// Whom the player meets: someone new of the player's age, as a date or a friend would be.
Ref<TovrennaCharacter> Companion()
{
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
    engine::DataFolder::SetPath(folder);
    SkipFirstRunScreens();
    const auto place = nationalities.ChoiceOf(nationalities.GetCountryData(CountryCodeType::US));
    LifeDataService().StartNewLife("Tom", "Hale", GenderType::Male, place, true, false);
    const auto life = CharacterService::GET_MainCharacterData();
    AgeHousehold(life, 30);
    if (!life->CharacterPetData())
        life->SetCharacterPetData(New<PetData>());
    life->CharacterPetData()->AddToPetCharacters(
        New<PetCharacter>(true, "Biscuit", "Beagle", "", "Beagle", GenderType::Male, 3, PetType::Dog));

    engine::World::RegisterScene("View_MainStageSheets", [] { ActionStudio::AddTo(Object::Create("Services")); });
    engine::World::LoadScene("View_MainStageSheets");
    engine::World::Step(0);
    return *ActionStudio::Instance();
}

void Stage(ActionStudio& studio, const Request& request)
{
    if (const Scene* scene = std::get_if<Scene>(&request.by)) {
        const Ref<MainPopup> popup = MainPopup::Create(
            {.scene = *scene, .title = request.title, .scenario = request.scenario, .character = Companion()},
            {{"Ok"}});
        studio.PrepareActionStudioForMainPopup(popup, {});
        return;
    }
    const auto life = CharacterService::GET_MainCharacterData();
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
    constexpr int Width = 320, Height = 200;
    ActionStudio& studio = OpenStage(folder + "/data");
    const auto print = [&](const Request& request, const std::string& caption) {
        Stage(studio, request);
        if (!studio.IsShowingScene()) {
            fmt::print(stderr, "{}: no scene\n", caption);
            return;
        }
        for (int frame = 0; frame < 30; ++frame)
            engine::World::Step(1.f / 30);
        studio.GetRootObjectOfPrefab()->Get<StageMood>()->ApplyTo(studio.GetCamera(),
                                                                  static_cast<float>(Width) / Height);
        page.Add(studio.GetCamera(), caption, Width, Height);
        studio.OnCutscenePopupCleanScene();
        engine::World::Step(0);
    };
    for (const ActionStudioScenarioSO* scenario : ActionStudioScenarioSO::All()) {
        // The missions' sets are photographed in play, by their own sheet.
        if (scenario->IsLaidOutByItself())
            continue;
        const auto request = std::ranges::find(Requests, scenario->Name(), &Request::scenario);
        const Request fallback{Requests[0].scenario, Kind::None};
        Request chosen = request != std::end(Requests) ? *request : fallback;
        chosen.scenario = scenario->Name().c_str();
        const std::string name = scenario->Name().substr(std::string_view("AS_SO_Interaction").size());
        print(chosen, name);
        for (const ScenarioPlace& place : scenario->Places()) {
            Request at = chosen;
            at.title = place.title;
            if (place.scene)
                at.by = *place.scene;
            else if (place.interaction)
                at.by = *place.interaction;
            print(at, name.substr(0, 12) + ": " + place.name);
        }
    }
}
