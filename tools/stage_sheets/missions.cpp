// The warlord's missions in play, each variant of each set photographed at the moments a player would see.
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "scripts/character/character_service.h"
#include "scripts/character/life/life_data_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/character/services/nationality_data_service.h"
#include "scripts/occupation/records/current_occupation_data.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/view/base_popup_view.h"
#include "scripts/relationships/relationship_service.h"
#include "scripts/stage/action_studio.h"
#include "scripts/warlord/contracts/unique_profession_warlord_processor_manager.h"
#include "scripts/warlord/missions/active_missions.h"
#include "scripts/warlord/missions/camera/mission_camera.h"
#include "scripts/warlord/records/pmc_forces.h"
#include "scripts/warlord/records/private_military_company.h"
#include "tools/pilot/arranged_life.h"
#include "tools/stage_sheets/sheets.h"

#include <fmt/core.h>
#include <set>

using namespace TOVRENNA_FILES::Scripts;
using engine::Object;

namespace {

using enum PMCActiveMissionType;

// One picture: the answer to press, the time to let pass after it, and the words under the
// picture.
struct Moment {
    float seconds;
    // A choice pressed before the wait, or 0.
    int press;
    const char* caption;
};

// One kind of mission and its pictures. The moments follow each other in a single play, so their
// waits add up: TankBattle is photographed about 3, 17 and 31 seconds after the start.
struct Play {
    PMCActiveMissionType type;
    const char* scenario;
    std::vector<Moment> moments;
};

// Builds the company from six members, the sniper first, and four pieces of equipment. UnitsFor
// relies on the order of both lists.
Ref<PrivateMilitaryCompany> Company()
{
    auto company = New<PrivateMilitaryCompany>("Ironwood Group", "Ready when called", "", 1000000, 50000);
    for (int index = 0; index < 6; ++index) {
        const PersonnelType role = index == 0 ? PersonnelType::Sniper : PersonnelType::Soldier;
        auto member = New<PMCPersonnel>(role, WayJoinedType::Hired);
        // Adding the difference brings the skill to 70 whatever the member started with: from 55
        // it adds 15.
        member->IncreaseSkill(70 - member->Skill());
        member->SetMorale(90);
        auto person =
            RelationshipService().CreatePersonnel(index % 2 ? GenderType::Female : GenderType::Male, 24 + index);
        person->CharacterOccupationData()->SetOccupationTitle(std::string(engine::NameOf(role)));
        member->SetCharacter(person);
        company->Personnel().push_back(member);
    }
    // The helicopter stays last, as UnitsFor takes it with back().
    for (const EquipmentType type : {EquipmentType::TankUSA, EquipmentType::TankUSA, EquipmentType::TankRussian,
                                     EquipmentType::HelicopterTransport})
        company->Equipments().push_back(New<PMCEquipment>(std::string(engine::NameOf(type)), type));
    return company;
}

// Picks who goes on the mission. TankBattle gets the three tanks and no people, HelicopterEscape
// the helicopter and the first four members, since the helicopter fills one of the five places,
// and the other kinds the first five members.
std::vector<Ref<PMCUnit>> UnitsFor(const PrivateMilitaryCompany& company, PMCActiveMissionType type)
{
    std::vector<Ref<PMCUnit>> units;
    if (type == TankBattle) {
        for (const auto& item : company.Equipments())
            if (item->Type() == EquipmentType::TankUSA || item->Type() == EquipmentType::TankRussian)
                units.push_back(New<PMCUnit>(item));
        return units;
    }
    if (type == HelicopterEscape)
        units.push_back(New<PMCUnit>(company.Equipments().back()));
    for (const auto& member : company.Personnel())
        if (units.size() < 5)
            units.push_back(New<PMCUnit>(member));
    return units;
}

// Advances the world in frames of a thirtieth of a second instead of one long step: 3 seconds are
// about 90 frames.
void Step(float seconds)
{
    for (float elapsed = 0; elapsed < seconds; elapsed += 1.f / 30)
        engine::World::Step(1.f / 30);
}

} // namespace

// Starts a life with a company, loads a small scene that holds the studio and the processor, then
// goes through the kinds of mission. Each attempt offers a new contract, plays and photographs it
// if its set has not been seen yet, and clears up for the next attempt.
void PrintMissions(Page& page, const std::string& folder)
{
    NationalityDataService nationalities;
    constexpr int Width = 340, Height = 220;
    // The folder is set before the life is started, so that the life's data goes beside the
    // sheets.
    engine::DataFolder::SetPath(folder + "/mission-data");
    SkipFirstRunScreens();
    const auto place = nationalities.ChoiceOf(nationalities.GetCountryData(CountryCodeType::US));
    LifeDataService().StartNewLife("Rhea", "Vance", GenderType::Female, place, true, false);
    const auto life = CharacterService::GET_MainCharacterData();
    AgeHousehold(life, 34);
    const auto company = Company();
    life->SetUniqueProfessionWarlordData(company);
    // The processor starts each offer, whose popup builds the set, and makes the mission on it; switched off, it hears
    // nothing, and the sheet presses the mission's answers itself.
    engine::World::RegisterScene("View_MainMissionSheets", [] {
        ActionStudio::AddTo(Object::Create("Services"));
        Object::Create("Warlord").Add<UniqueProfessionWarlordProcessorManager>().SetEnabled(false);
    });
    // Both instances used below come from this scene, so it is loaded and stepped once before they
    // are fetched.
    engine::World::LoadScene("View_MainMissionSheets");
    engine::World::Step(0);
    ActionStudio& studio = *ActionStudio::Instance();

    UniqueProfessionWarlordProcessorManager& processor = *UniqueProfessionWarlordProcessorManager::Instance();
    Ref<WarlordInteractiveScenario> inPlay;

    const Play plays[] = {
        {HostageRescue,
         StageScenarios::InteractionWarlordContractHostageRescue,
         {{3.5f, 0, "the outpost"}, {4, 1, "sneaking"}, {5, 1, "crouched"}, {6, 1, "the cage opens"}}},
        {Assassination,
         StageScenarios::InteractionWarlordContractAssassination,
         {{3.5f, 0, "in position"}, {5.5f, 1, "the sniper's view"}, {4.6f, 1, "riding the bullet"}}},
        {HelicopterEscape,
         StageScenarios::InteractionWarlordContractHelicopterEscape,
         {{3.5f, 0, "ready"}, {9, 1, "under fire"}}},
        {TankBattle,
         StageScenarios::InteractionWarlordContractTankBattle,
         {{3, 0, "advancing"}, {14, 0, "firing"}, {14, 0, "wrecks"}}},
        {RivalBattleAttack,
         StageScenarios::InteractionWarlordContractRivalBattleAttack,
         {{3.5f, 0, "the base"}, {4, 1, "attack"}}},
    };
    // Limits the run to one kind, given by its enum name such as TankBattle; a text that matches
    // no kind leaves the page without pictures.
    const char* only = std::getenv("TOVRENNA_MISSION");
    for (const Play& play : plays) {
        if (only && engine::NameOf(play.type) != only)
            continue;
        std::set<std::string> seen;
        // The variant of the set is not chosen here but read from the set's name after the start,
        // so the mission is started again until two have turned up; the limit of twelve keeps that
        // from going on for ever.
        for (int attempt = 0; attempt < 12; ++attempt) {
            auto contract = New<PMCMissionOrContract>("Rehearsal", play.type, PMCPassiveContractType::None,
                                                      PMCLeaseContractType::None, PMCContractViewType::ActiveMission,
                                                      "", "", 120000, 10, 80.f, nullptr, PersonnelCounts{},
                                                      EquipmentCounts{}, nullptr, nullptr, 0);
            // Replaces the list instead of adding to it, so the contract of the attempt before is
            // no longer on offer.
            company->ActiveMissionsAvailable().assign(1, contract);
            if (play.type == RivalBattleAttack)
                processor.InitiateRivalInteractionMission(contract, {});
            else
                processor.InitiateContract(contract->UID());
            engine::World::Step(1.f / 30);
            inPlay = processor.PopupInteractiveScenarioFlowData().As<WarlordInteractiveScenario>();
            Object* set = studio.GetRootObjectOfPrefab();
            if (!set || !inPlay) {
                fmt::print(stderr, "{}: no set\n", play.scenario);
                break;
            }
            const std::string variant = set->Name();
            // insert tells whether the name is new; a variant seen before goes straight to the
            // clearing up.
            if (seen.insert(variant).second) {
                // The units are ticked in the offer's lists, as the player does, and the mission hears the start.
                if (MainPopupView* view = engine::World::Find<MainPopupView>()) {
                    std::vector<Ref<PMCPersonnel>> members;
                    std::vector<Ref<PMCEquipment>> items;
                    for (const Ref<PMCUnit>& unit : UnitsFor(*company, play.type))
                        unit->Personnel() ? members.push_back(unit->Personnel()) : items.push_back(unit->Equipment());
                    // Each list is filled first and then clicked through by index, so that every
                    // chosen unit is ticked. For TankBattle the list of members is empty and three
                    // tanks are ticked.
                    view->SetScrollViewOneChoicesCharacters(members);
                    for (int index = 0; index < static_cast<int>(members.size()); ++index)
                        view->OneChoicesCellClicked(index);
                    view->SetScrollViewTwoChoicesEquipment(items);
                    for (int index = 0; index < static_cast<int>(items.size()); ++index)
                        view->TwoChoicesCellClicked(index);
                }
                inPlay->SetupAndStartScenario();
                const std::string name = std::string(engine::NameOf(play.type)) + " " + variant;
                for (const Moment& moment : play.moments) {
                    // The sniper aims where the scope looks, as a player would after a drag.
                    if (play.type == Assassination && moment.press && CrosshairDrag::InScene()) {
                        // The first press of the play finds no crosshair, as one is added only
                        // after it. The second finds it and makes a drag of no length before the
                        // answer is pressed.
                        CrosshairDrag::InScene()->OnBeginDrag({0, 0});
                        CrosshairDrag::InScene()->OnEndDrag({0, 0});
                    }
                    // A 0 lets the play run on without an answer, as in all the moments of
                    // TankBattle.
                    if (moment.press)
                        inPlay->ProgressScenario(moment.press);
                    // No popup holds the sights here: they are put over the picture by hand.
                    if (play.type == Assassination && moment.press && !CrosshairDrag::InScene())
                        Object::Create("Crosshair", set).Add<CrosshairDrag>();
                    Step(moment.seconds);
                    page.Add(studio.GetCamera(), name + ": " + moment.caption, Width, Height);
                }
            }
            // The mission is disposed of and let go before the processor resets its contract; the
            // popups and the set go after that, and a step of no length follows before the next
            // attempt.
            inPlay->Dispose();
            inPlay = nullptr;
            processor.ResetContractInUse();
            for (BasePopupView* view : engine::World::FindAll<BasePopupView>())
                view->Owner().Destroy();
            studio.OnCutscenePopupCleanScene();
            engine::World::Step(0);
            // Two different variants are enough to end the kind early; a rival's attack ends after
            // its first attempt.
            if (seen.size() == 2 || play.type == RivalBattleAttack)
                break;
        }
    }
    // A kind without a set leaves its loop before the reset above, so the contract is reset once
    // more here.
    processor.ResetContractInUse();
}
