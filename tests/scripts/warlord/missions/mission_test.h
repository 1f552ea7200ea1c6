#pragma once

#include "engine/core/run_wide.h"
#include "scripts/character/records/main_character.h"
#include "scripts/occupation/records/current_occupation_data.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/stage/action_studio.h"
#include "scripts/warlord/contracts/unique_profession_warlord_processor_manager.h"
#include "scripts/warlord/missions/active_missions.h"
#include "scripts/warlord/records/pmc_forces.h"
#include "scripts/warlord/records/private_military_company.h"
#include "tests/scripts/popups/popup_test.h"

namespace TOVRENNA_FILES::Scripts {

// A warlord of 30 with a company of five soldiers, a sniper and two tanks, on a main scene with its stage. The
// contract processor is active only while an offer opens: it starts the offer, and makes the mission that the stage's
// set asks for. Then it is put away, still holding the contract in use, and the fixture holds the mission and hands it
// the popup's presses. The processor's check of the units at the start has tests of its own: here the contract asks
// for whatever is assigned, and nobody's morale is low enough to refuse.
class MissionTest : public PopupTest {
protected:
    void SetUp() override
    {
        PopupTest::SetUp();
        studio = &ActionStudio::AddTo(engine::Object::Create("Services"));
        processor = &engine::Object::Create("Warlord").Add<UniqueProfessionWarlordProcessorManager>();
        processor->SetEnabled(false);
        company = New<PrivateMilitaryCompany>("Ironwood Group", "Ready when called", "", 1000000, 50000);
        player->SetUniqueProfessionWarlordData(company);
        for (int index = 0; index < 6; ++index)
            Hire(index == 5 ? PersonnelType::Sniper : PersonnelType::Soldier, index);
        for (const EquipmentType type : {EquipmentType::TankUSA, EquipmentType::TankRussian})
            company->Equipments().push_back(New<PMCEquipment>(std::string(engine::NameOf(type)), type));
        PopupInteractiveScenarioFlow::InteractiveScenarioButtonClicked.Subscribe(whileTesting, [this](int button) {
            if (inPlay)
                inPlay->ProgressScenario(button);
        });
        // The stage finds the processor of its scene as it starts, as it does in the game; the processor is put away
        // after that.
        test::StepFrames();
        processor->Owner().SetActive(false);
    }

    void TearDown() override
    {
        if (inPlay)
            inPlay->Dispose();
        inPlay = nullptr;
        whileTesting.End();
    }

    Ref<PMCPersonnel> Hire(PersonnelType role, int index)
    {
        auto member = New<PMCPersonnel>(role, WayJoinedType::Hired);
        member->DecreaseSkill(100);
        member->IncreaseSkill(60);
        member->SetMorale(90);
        auto person = PersonAged(22 + index, index % 2 ? GenderType::Female : GenderType::Male);
        person->CharacterOccupationData()->SetOccupationTitle(std::string(engine::NameOf(role)));
        member->SetCharacter(person);
        company->Personnel().push_back(member);
        return member;
    }

    Ref<PMCMissionOrContract> Contract(PMCActiveMissionType type, float risk, PersonnelCounts personnel = {},
                                       EquipmentCounts equipment = {})
    {
        auto contract = New<PMCMissionOrContract>("Quiet Harbour", type, PMCPassiveContractType::None,
                                                  PMCLeaseContractType::None, PMCContractViewType::ActiveMission, "",
                                                  "Bring them home before dawn.", 150000, 12, risk, nullptr,
                                                  std::move(personnel), std::move(equipment), nullptr, nullptr, 0);
        company->ActiveMissionsAvailable().push_back(contract);
        return contract;
    }

    // Has the processor open the mission's start popup, as the missions list does (a rival battle as the rival's
    // interaction does), and holds the mission made on the stage, if any. The offer is a short-made one of the kind.
    void Offer(const Ref<PMCMissionOrContract>& contract)
    {
        processor->Owner().SetActive(true);
        if (contract->ActiveMissionType() == PMCActiveMissionType::RivalBattleAttack)
            processor->InitiateRivalInteractionMission(contract, {});
        else
            processor->InitiateContract(contract->UID());
        ASSERT_EQ(processor->GetMissionOrContractInUse(), contract);
        offer = ActiveMissions::CreateOffer(contract);
        ASSERT_TRUE(offer);
        test::StepSeconds(0.5f);
        inPlay = processor->PopupInteractiveScenarioFlowData().As<WarlordInteractiveScenario>();
        processor->Owner().SetActive(false);
    }

    MainPopupView* View() const { return engine::World::Find<MainPopupView>(); }

    // Ticks members and items in the popup's lists, as the player does.
    void Assign(std::vector<Ref<PMCPersonnel>> members, std::vector<Ref<PMCEquipment>> items = {})
    {
        MainPopupView* view = View();
        ASSERT_TRUE(view);
        if (!members.empty()) {
            view->SetScrollViewOneChoicesCharacters(members);
            for (int index = 0; index < static_cast<int>(members.size()); ++index)
                view->OneChoicesCellClicked(index);
        }
        if (!items.empty()) {
            view->SetScrollViewTwoChoicesEquipment(items);
            for (int index = 0; index < static_cast<int>(items.size()); ++index)
                view->TwoChoicesCellClicked(index);
        }
        if (const Ref<PMCMissionOrContract>& contract = processor->GetMissionOrContractInUse()) {
            contract->RequiredPersonnel().clear();
            contract->RequiredEquipment().clear();
            for (const auto& member : members)
                ++contract->RequiredPersonnel()[member->RoleType()];
            for (const auto& item : items)
                ++contract->RequiredEquipment()[item->Type()];
        }
    }

    std::vector<Ref<PMCPersonnel>> Soldiers(size_t count) const
    {
        std::vector<Ref<PMCPersonnel>> soldiers;
        for (const auto& member : company->Personnel())
            if (member->RoleType() == PersonnelType::Soldier && soldiers.size() < count)
                soldiers.push_back(member);
        return soldiers;
    }

    ActionStudio* studio = nullptr;
    UniqueProfessionWarlordProcessorManager* processor = nullptr;
    Ref<PrivateMilitaryCompany> company;
    Ref<WarlordInteractiveScenario> offer, inPlay;
    engine::Lifetime whileTesting;
};

} // namespace TOVRENNA_FILES::Scripts
