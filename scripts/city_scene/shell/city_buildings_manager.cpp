/*
 * Fills the town's business buildings with office records, once per scene, and lights building
 * outlines. On the first update the manager looks up the exit spawn, gives it to the office now
 * being accessed, then settles which record each building carries. With an empty cache it makes up
 * a company per building; otherwise it takes the cached records. In both cases an office of the
 * player's with the same building number takes the building over. The building, the player's
 * business and the cache then refer to the same office record, so a change through one shows in
 * the others.
 */
#include "scripts/city_scene/shell/city_buildings_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_wide.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "scripts/business/office/office_interiors.h"
#include "scripts/business/records/building_office_data.h"
#include "scripts/business/records/business_data.h"
#include "scripts/business/screens/design_logo_popup.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/city_scene/town/city_place.h"
#include "scripts/foundation/object_helpers.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/occupation/records/current_occupation_data.h"
#include "scripts/occupation/texts/company_names_data.h"

namespace TOVRENNA_FILES::Scripts {

namespace {

// The outline of a building one can enter: the sign's yellow, faint.
constexpr engine::Color EnterableOutline{1, 0.92156863f, 0.015686275f, 0.39215687f};

// Gives an empty list when there is no occupation, no active business or no business data, so
// callers can loop without checks of their own. The main character must already exist, as its
// pointer is used directly.
std::vector<Ref<BusinessData>> ActiveBusinesses()
{
    const auto player = CharacterService::GET_MainCharacterData();
    const auto occupation = player->CharacterOccupationData();
    const auto business = player->MainCharacterBusinessData();
    if (!occupation || !occupation->IsBusinessActive() || !business)
        return {};
    return business->CurrentBusinesses();
}

void ShowOutline(engine::Object& building, bool isShown)
{
    if (auto* renderer = building.Get<engine::MeshRenderer>()) {
        if (isShown)
            renderer->outline = engine::Outline{.color = EnterableOutline, .width = 0.06f};
        else
            renderer->outline.reset();
    }
}

} // namespace

// A building starts with a blank record, not a null one. Filling in a made-up company and
// comparing UIDs both go straight through this pointer.
CityBuilding::CityBuilding(int buildingNumber, BusinessOfficeExteriorType exterior, BusinessOfficeInteriorType interior)
    : buildingNumber(buildingNumber), businessOfficeExteriorType(exterior), businessOfficeInteriorType(interior),
      cityBuildingOfficeData(New<BuildingOfficeData>())
{}

// Returned by reference, so a caller can change which office is current as well as read it. It may
// be empty.
Ref<BuildingOfficeData>& CityBuildingsManager::currentlyAccessedCityBuildingData()
{
    return engine::RunWide<Ref<BuildingOfficeData>>();
}

std::vector<CityBuilding*> CityBuildingsManager::ActiveBusinessBuildings() const
{
    std::vector<CityBuilding*> buildings;
    // Dead handles and objects without a CityBuilding are skipped, so positions can shift: if the
    // second of three has none, the third comes back at index 1.
    for (const Handle<engine::Object>& building : activeBusinessBuildings)
        if (CityBuilding* found = building ? building->Get<CityBuilding>() : nullptr)
            buildings.push_back(found);
    return buildings;
}

void CityBuildingsManager::Update()
{
    // The exchange returns the old flag while setting it, so only the first call gets past this
    // line.
    if (std::exchange(hasStarted, true))
        return;
    _entranceExitTransform = engine::World::FindByName("BuildingEntranceExitSpawn");
    // Needs the transform found just above. An office that already has a spawn keeps it.
    SetBuildingEntranceExitSpawnpoint();
    SetCityBuildingsData();
}

void CityBuildingsManager::SetBuildingEntranceExitSpawnpoint()
{
    const Ref<BuildingOfficeData>& office = currentlyAccessedCityBuildingData();
    if (office && !office->BuildingEntranceExitSpawn())
        office->SetBuildingEntranceExitSpawn(_entranceExitTransform.Get());
}

// Without a match there is no spawn to give: the empty transform, which belongs to no object, is a null one in a scene
// whose transforms are its objects.
engine::Object* CityBuildingsManager::FindBuildingEntranceExitSpawn(int buildingNum) const
{
    // If two buildings share a number, the first in scene order answers.
    for (const CityBuilding* building : ActiveBusinessBuildings())
        if (building->buildingNumber == buildingNum)
            return building->buildingEntranceExitSpawn.Get();
    return nullptr;
}

void CityBuildingsManager::ToggleBuildingsMapPointerAndOutline(bool isToShow)
{
    for (CityBuilding* building : ActiveBusinessBuildings()) {
        ShowOutline(building->Owner(), isToShow);
        if (engine::Object* pointer = ObjectHelperService::GetChildWithName(building->Owner(), "MapLocationPointer"))
            pointer->SetActive(isToShow);
    }
}

// The building shows the player's office from now on, in a logo of its own.
void CityBuildingsManager::Bind(CityBuilding& building, const Ref<BuildingOfficeData>& office)
{
    building.cityBuildingOfficeData = office;
    building.buildingNumber = office->BuildingNumber();
    if (const auto& logo = office->BusinessLogoDesign())
        office->SetBusinessLogoDesign(New<BusinessLogoDesign>(
            logo->TitleText(), logo->IconImgPath(), logo->BackgroundColor(), logo->TitleColor(), logo->IconColor()));
}

void CityBuildingsManager::SetCityBuildingsData()
{
    const auto player = CharacterService::GET_MainCharacterData();
    if (!player->CachedActiveBusinessCityBuildings().empty()) {
        // Runs before the loop below, so that the loop reads entries already replaced. If building
        // 7 is cached with a made-up company and the player now has an office there, entry 7
        // becomes that office and the loop hands it to the building.
        SetupBusinessOfficeInCity();
        engine::Log("Im loading BUILDINGS DATA from CACHE!");
        for (CityBuilding* building : ActiveBusinessBuildings())
            for (const auto& [number, office] : player->CachedActiveBusinessCityBuildings())
                if (number == building->buildingNumber && office)
                    building->cityBuildingOfficeData = office;
        return;
    }
    engine::Log("Im saving BUILDINGS DATA first time!");
    auto& random = ProbabilityAndRandomizerService::RandomizerRandom();
    const std::vector<Ref<BusinessData>> businesses = ActiveBusinesses();
    for (CityBuilding* building : ActiveBusinessBuildings()) {
        // This is a reference to the building's own pointer, not a copy. Once Bind has run, it
        // names the player's office, so the made-up values must all be written before the search
        // through the businesses, or they would overwrite that office.
        const Ref<BuildingOfficeData>& record = building->cityBuildingOfficeData;
        record->SetTitle(std::to_string(random.Next(0, 200)));
        record->SetUID(engine::NewGuid());
        const std::string company(random.Pick(CompanyNamesData::CompanyNames));
        const std::string icon =
            std::string("Icons/BusinessIcons/BusinessIconsLogo/") + random.Pick(DesignLogoPopupView::IconsData);
        // Each colour is drawn in its own statement because C++ leaves the order of evaluating
        // call arguments open; this keeps the sequence of draws fixed.
        const engine::Color background = random.Pick(DesignLogoPopupView::ColorsData);
        const engine::Color title = random.Pick(DesignLogoPopupView::ColorsData);
        const engine::Color iconColor = random.Pick(DesignLogoPopupView::ColorsData);
        record->SetBusinessLogoDesign(New<BusinessLogoDesign>(company, icon, background, title, iconColor));
        record->SetBuildingNumber(building->buildingNumber);
        // The record also carries its building's looks, an obvious fault mended: the office scene is handed only the
        // record and opens the interior that the record names, so without them every office entered from the town's
        // buildings opened the same room, whatever the building.
        record->SetBusinessOfficeExteriorType(building->businessOfficeExteriorType);
        record->SetBusinessOfficeInteriorType(building->businessOfficeInteriorType);
        for (const Ref<BusinessData>& business : businesses)
            for (const Ref<BuildingOfficeData>& office : business->Offices())
                if (office && office->BuildingNumber() == building->buildingNumber)
                    Bind(*building, office);
        // Comes after the search, so the cache receives the player's office where one was bound
        // and the made-up record elsewhere.
        player->AddToDictionaryCachedActiveBusinessCityBuildings(building->buildingNumber,
                                                                 building->cityBuildingOfficeData);
    }
    CharacterService().SaveMainCharacterDataToFile();
}

void CityBuildingsManager::SetupBusinessOfficeInCity()
{
    const std::vector<Ref<BusinessData>> businesses = ActiveBusinesses();
    if (businesses.empty())
        return;
    const auto player = CharacterService::GET_MainCharacterData();
    for (CityBuilding* building : ActiveBusinessBuildings()) {
        for (const Ref<BusinessData>& business : businesses)
            for (const Ref<BuildingOfficeData>& office : business->Offices()) {
                // An office the building already holds has the same UID and is passed over, so
                // calling this again does not copy its logo or replace its cache entry a second
                // time.
                if (!office || office->BuildingNumber() != building->buildingNumber ||
                    office->UID() == building->cityBuildingOfficeData->UID())
                    continue;
                Bind(*building, office);
                // Must follow Bind, which gives the office a new logo object; the sign then gets
                // that one. A building without a sign still has its cache entry replaced.
                if (engine::Object* sign =
                        ObjectHelperService::GetChildWithName(building->Owner(), "BusinessDisplaySign"))
                    if (auto* display = sign->Get<BusinessDisplaySign>())
                        display->ChangeBusinessDisplaySignLogoExterior(office->BusinessLogoDesign());
                player->ReplaceCachedActiveBusinessCityBuilding(building->buildingNumber,
                                                                building->cityBuildingOfficeData);
            }
    }
    CharacterService().SaveMainCharacterDataToFile();
}

// The handle is taken by value, so the coroutine keeps its own copy rather than a reference to the
// caller's.
Routine LightOutline(Handle<engine::Object> building, float delay)
{
    if (!building || !building->Get<engine::MeshRenderer>())
        co_return;
    ShowOutline(*building, true);
    co_await engine::Seconds(delay);
}

void ActiveBuildingsManager::Update()
{
    if (std::exchange(hasStarted, true))
        return;
    // These buildings need only a mesh renderer, not a CityBuilding. One that is also a business
    // building shares its outline with the map toggle, which clears it when switched off.
    for (const Handle<engine::Object>& building : activeBuildings)
        StartRoutine(LightOutline(building, 1));
}

} // namespace TOVRENNA_FILES::Scripts
