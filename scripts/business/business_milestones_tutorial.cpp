/*
 * Keeps a company's checklist of first steps, where each step is recognised by a text key made of
 * an action prefix and a name. GenerateTutorialForBusiness replaces the list,
 * LoadProductDataIntoQuest appends the steps a product brings, and CheckIfQuestIsDone marks a step
 * and takes it off. The last two work on the company selected in BusinessDataService and do
 * nothing when there is none. The keys written here, those carried by products and the prefixes
 * must agree, or a step can never be ticked off.
 */
#include "scripts/business/business_milestones_tutorial.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/office/business_manager.h"
#include "scripts/business/office/office_items.h"
#include "scripts/business/office/office_scene.h"
#include "scripts/character/character_service.h"
#include "scripts/city_scene/shell/hud_quest_info_panel.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

// Looks for the enumerator's name anywhere in the key, so a value named Table_01 occurs in
// "act_buyitem_Table_01". A name that is part of a longer one matches the longer one's key as
// well.
bool Occurs(std::string_view key, auto value)
{
    return key.find(engine::NameOf(value)) != std::string_view::npos;
}

bool IsDoneAlready(const BusinessData& business, const BusinessQuest& quest)
{
    const std::string& key = quest.QuestUID();
    for (const auto& item : business.OfficeItems())
        if (Occurs(key, item->ItemType()))
            return true;
    // A hired person counts only while not yet placed, so someone already at work does not settle
    // a step for another of the same job. People without a job record are passed over.
    for (const auto& person : business.HiredEmployees())
        if (const auto& job = person->BusinessEmployeeData();
            job && !job->IsPlaced() && Occurs(key, job->EmployeeType()))
            return true;
    for (const auto& product : business.BusinessProductsList())
        for (const auto& batch : product->ProductIngredientsStock())
            if (Occurs(key, batch->IngredientType()))
                return true;
    // Equipment standing in the office scene counts even before the record knows it is placed.
    if (const auto* employees = BusinessEmployeeManager::Instance(); employees && employees->businessObjectsHolder)
        for (engine::Object* child : employees->businessObjectsHolder->Children())
            if (const auto* piece = child->Get<BusinessItem>(); piece && Occurs(key, piece->businessItemType))
                return true;
    return false;
}

} // namespace

// Prefixes that end in an underscore expect a name after them: ActBuyItem with "Table_01" makes
// "act_buyitem_Table_01". The one for opening the doors is a whole key by itself.
std::string_view BusinessMilestonesTutorial::PrefixOf(BusinessQuestType type)
{
    switch (type) {
    case BusinessQuestType::ActBuyItem: return "act_buyitem_";
    case BusinessQuestType::ActPlaceItem: return "act_placeitem_";
    case BusinessQuestType::ActBuyIngredient: return "act_buyingredient_";
    case BusinessQuestType::ActLoadIngredient: return "act_loadingredient_";
    case BusinessQuestType::ActHireEmployee: return "act_hireemployee_";
    case BusinessQuestType::ActAssignEmployee: return "act_assignemployee_";
    case BusinessQuestType::ActOpenBusinessDoors: return "act_open_doors";
    }
    return "";
}

void BusinessMilestonesTutorial::LoadBusinessQuest(const Ref<BusinessQuest>& bq, BusinessData& bd, bool isSaved) const
{
    engine::Log(fmt::format("++++ 3 bd.businessQuestTutorial: {}", bd.BusinessQuestTutorialList().size()));
    bd.AddToBusinessQuestTutorialList(bq);
    if (isSaved)
        CharacterService().SaveMainCharacterDataToFile();
}

void BusinessMilestonesTutorial::GenerateTutorialForBusiness(BusinessData& businessData) const
{
    std::vector<Ref<BusinessQuest>> steps;
    const int kind = static_cast<int>(businessData.BusinessCategory());
    // Tests the same numeric range of BusinessType as OpenOfficeForTheFirstTime, so the two have
    // to change together. A kind outside it gets an empty list.
    if (kind >= 1 && kind <= 8) {
        constexpr const char* Icon = "Icons/BusinessIcons/BusinessMenuIcons/businessIcon_warning";
        // The order here is the order of the checklist, and each key must begin with what PrefixOf
        // returns for its action.
        const std::pair<const char*, const char*> starts[] = {
            {"BUY - Table Counter (MENU)", "act_buyitem_Table_01"},
            {"PLACE - Table Counter in your shop", "act_placeitem_Table_01"},
            {"BUY - Cash Register (MENU)", "act_buyitem_CashRegister_01"},
            {"PLACE - Cash Register in your shop", "act_placeitem_CashRegister_01"},
            {"OPEN DOORS - Once you have everything setup", "act_open_doors"},
        };
        for (const auto& [text, key] : starts)
            steps.push_back(New<BusinessQuest>(BusinessType::CoffeeShop, text, Icon, key, false));
    }
    // Replaces the whole list, so steps added earlier, by a product for instance, are lost.
    // Product steps therefore have to be loaded after this call.
    businessData.SetBusinessQuestTutorialList(std::move(steps));
    CharacterService().SaveMainCharacterDataToFile();
}

void BusinessMilestonesTutorial::LoadProductDataIntoQuest(const BusinessProductStruct& productStruct,
                                                          bool isFirstTimeCreatingProduct) const
{
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    if (!business)
        return;
    // For a first product every step is added without looking at what the company already has;
    // later products skip steps already met. Nothing is saved here, which leaves that to the
    // caller.
    for (const auto& quest : productStruct.QuestList)
        if (isFirstTimeCreatingProduct || !IsDoneAlready(*business, *quest))
            LoadBusinessQuest(quest, *business, false);
}

void BusinessMilestonesTutorial::CheckIfQuestIsDone(std::string_view checkUID, BusinessQuestType businessQuestType,
                                                    bool isSaved) const
{
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    if (!business)
        return;
    const std::string wanted = std::string(PrefixOf(businessQuestType)) + std::string(checkUID);
    const auto& quests = business->BusinessQuestTutorialList();
    // Only the first step whose key contains the wanted text is completed, so two matching steps
    // need two calls.
    const auto listed = std::ranges::find_if(
        quests, [&](const Ref<BusinessQuest>& quest) { return quest->QuestUID().find(wanted) != std::string::npos; });
    if (listed == quests.end())
        return;
    // A reference of its own keeps the step usable while it is marked and then removed from the
    // list.
    const Ref<BusinessQuest> quest = *listed;
    engine::Log(std::string(checkUID) + " - TASK DONE");
    quest->SetIsDone(true);
    // The checklist's rows follow the list, so the row of the step done has its place in it.
    if (auto* checklist = engine::World::Find<HUDQuestInfoPanel>())
        checklist->DeleteCellIfNeeded(static_cast<int>(listed - quests.begin()));
    // Removal comes after the checklist has been given the step's position, as that position is
    // worked out from an iterator that removing the step could invalidate.
    business->RemoveFromBusinessQuestTutorialList(quest);
    if (isSaved)
        CharacterService().SaveMainCharacterDataToFile();
}

} // namespace TOVRENNA_FILES::Scripts
