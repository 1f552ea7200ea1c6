#include "scripts/business/screens/choose_business_type_popup.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/screens/start_business_popup.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/foundation/content/load_json_service.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/vibration_service.h"
#include "scripts/foundation/views/ui_view_service.h"

#include <array>

#include <optional>

namespace TOVRENNA_FILES::Scripts {
namespace {

using TypeData = Ref<JsonModel::BusinessTypeData>;

// The kinds that can be founded. The others stay names of the records.
constexpr std::array ShopKinds = {"CoffeeShop", "FastFoodRestaurant", "GiftShop",    "Restaurant", "Supermarket",
                                  "Bakery",     "LiquorStore",        "JewelryStore"};

bool IsShopKind(const JsonModel::BusinessTypeData& type)
{
    for (const char* kind : ShopKinds)
        if (type.businessType.find(kind) != std::string::npos)
            return true;
    return false;
}

// The content's kind is read whatever its letters' case.
std::optional<BusinessType> KindOf(const JsonModel::BusinessTypeData& type)
{
    if (const auto exact = engine::ParseEnum<BusinessType>(type.businessType))
        return exact;
    const std::string wanted = engine::ToLower(type.businessType);
    for (const BusinessType kind : engine::EnumValues<BusinessType>())
        if (engine::ToLower(engine::NameOf(kind)) == wanted)
            return kind;
    return std::nullopt;
}

int FigureOf(const engine::OrderedMap<BusinessType, int>& figures, const JsonModel::BusinessTypeData& type)
{
    const auto kind = KindOf(type);
    const int* figure = kind ? figures.Find(*kind) : nullptr;
    return figure ? *figure : 0;
}

void DrawMarket(MainCharacter& player, const std::vector<TypeData>& types)
{
    BusinessDataService businessDataService;
    auto& competitors = BusinessGlobalState::BusinessCompetitorsNum();
    auto& demand = BusinessGlobalState::BusinessDemandPercentage();
    for (const auto& type : types) {
        const auto kind = KindOf(*type);
        // A record whose type names no kind is passed over with a line in the log, rather than ending the draw.
        if (!kind) {
            engine::Log("A business type that names nothing: " + type->businessType);
            continue;
        }
        competitors[*kind] = businessDataService.GenerateBusinessCompetitorsNumber();
        demand[*kind] = businessDataService.GenerateBusinessDemandPercentage();
    }
    // A saved property holds its map by value, so the life keeps an equal copy of the run-wide figures rather than the
    // same maps; nothing else writes those, so the two never drift apart.
    player.SetCachedStateBusinessCompetitorsNum(competitors);
    player.SetCachedStateBusinessDemandPercentage(demand);
    CharacterService().SaveMainCharacterDataToFile();
}

} // namespace

void ChooseBusinessTypePopupView::SetViewController(const ChooseBusinessTypePopupController& controller)
{
    _viewController = controller;
}

void ChooseBusinessTypePopupController::SetupControllerAndSpawnView() const
{
    ChooseBusinessTypePopupView::SetViewController(*this);
    UIViewService::SpawnUIView<ChooseBusinessTypePopupView>(Model.ViewPrefabPath, true);
}

std::vector<TypeData> ChooseBusinessTypePopupView::GenerateDataBusinessTypes()
{
    std::vector<TypeData> kept;
    for (const auto& type : LoadJsonService().LoadJSON_BusinessTypesData())
        if (IsShopKind(*type))
            kept.push_back(type);
    const auto player = CharacterService::GET_MainCharacterData();
    if (player->CachedStateBusinessDemandPercentage().empty() ||
        player->CachedStateBusinessDemandPercentage().size() != BusinessGlobalState::BusinessDemandPercentage().size())
        DrawMarket(*player, kept);
    return kept;
}

void ChooseBusinessTypePopupView::Awake()
{
    // The popup's title is its frame's own.
    titleTxt = Root();
    mainBtn = Find("Choose");
    scrollViewPanel = Find("Types");
    Find("Close").OnTap([this] { CloseBtnClicked(); });
    mainBtn.OnTap([this] { ChooseBtnClicked(); });
}

void ChooseBusinessTypePopupView::Start()
{
    BaseInitialize(0.1f);
    titleTxt.Set("title", "Business Type");
    _businessTypeDatas = GenerateDataBusinessTypes();
    for (const auto& type : _businessTypeDatas)
        _chosenBusinessTypeDatas.push_back(type->typeName);
    SetScrollViewBusinessTypes();
}

void ChooseBusinessTypePopupView::CloseBtnClicked()
{
    Owner().Destroy();
}

void ChooseBusinessTypePopupView::SetScrollViewBusinessTypes()
{
    const auto player = CharacterService::GET_MainCharacterData();
    // The engine layer: the list makes its cells from the kept records, the template's own cell being the first, so
    // with none kept no cell is filled. Every cell is drawn in the theme's own card colour, which stands for its opaque
    // white: a template takes its colours from the theme, never from the code.
    scrollViewPanel.SetRows(engine::Count(_businessTypeDatas), [this, player](Widget cell, int index) {
        const auto& type = *_businessTypeDatas.at(index);
        cell.SetName("Type" + type.businessType)
            .SetText(type.typeName)
            .SetImage(type.icon)
            .Set("description", type.description)
            .Set("competitors", std::to_string(FigureOf(player->CachedStateBusinessCompetitorsNum(), type)))
            .Set("demand", std::to_string(FigureOf(player->CachedStateBusinessDemandPercentage(), type)) + "%")
            .Set("minimum", "> " + BusinessDataService().Money(type.minMoneyRequired))
            .SetSelected(type.typeName == _scrollViewText)
            .OnTap([this, index] { CellClickedWithString(index, _chosenBusinessTypeDatas); });
    });
}

// The list draws each cell's tick from the selection as the cell comes into sight, which stands for walking the
// ticks of the cells laid out by hand: only the tapped cell shows its tick.
void ChooseBusinessTypePopupView::CellClickedWithString(int index, const std::vector<std::string>& names)
{
    if (index < 0 || index >= engine::Count(names))
        return;
    _scrollViewText = names.at(index);
    scrollViewPanel.RefreshRows();
}

void ChooseBusinessTypePopupView::ChooseBtnClicked()
{
    VibrationService::Instance().VibrateHaptic();
    if (_scrollViewText.empty())
        return;
    for (const auto& type : _businessTypeDatas)
        if (type->typeName == _scrollViewText) {
            Globals().CHOSEN_BUSINESS_TYPE_CREATE_COMPANY = type;
            break;
        }
    if (auto* founding = StartBusinessPopupView::Open())
        founding->RefreshUI();
    Owner().Destroy();
}

} // namespace TOVRENNA_FILES::Scripts
