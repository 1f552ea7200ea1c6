#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/inspector.h"
#include "scripts/acting/records/actor_profession.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/records/business_data.h"
#include "scripts/character/avatar/looks.h"
#include "scripts/character/records/character_medical.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/details_actions/details/dynamic_details_actions_view.h"
#include "scripts/details_actions/details/subjects/subjects.h"
#include "scripts/details_actions/tabs/assets_or_occupation.h"
#include "scripts/details_actions/tabs/tab_sheet.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/scenes/scene_transition.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/foundation/sharing_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/progression/achievements_service.h"
#include "scripts/property/house/interaction_house_asset_service.h"
#include "scripts/property/vehicles/vehicle_interactions.h"
#include "scripts/sports/career/sportsperson_system.h"
#include "scripts/sports/records/sport_players.h"
#include "scripts/sports/records/sport_team.h"
#include "scripts/sports/records/sportsperson_profession.h"
#include "tests/support/life.h"
#include "tests/support/people.h"
#include "tests/support/screens.h"
#include "tools/pilot/arranged_assets.h"
#include "tools/pilot/arranged_company.h"
#include "tools/pilot/arranged_job.h"

#include <gmock/gmock.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using testing::ElementsAre;
using enum AssetsOrOccupationViewType;

std::string Line(const std::optional<DetailsSheet>& sheet, std::string_view label)
{
    const auto line = std::ranges::find(sheet.value().lines, label, &DetailsLine::label);
    return line == sheet->lines.end() ? "(no such line)" : line->value;
}

// What a person's or a pet's screen would show, filled by the screen's own steps without its being shown.
std::optional<DetailsSheet> SheetOfScreen(DynamicDetailsActionsController controller)
{
    DynamicDetailsActionsView view(std::move(controller), {});
    view.InitDataAndSetupView();
    return view.Sheet();
}

std::optional<DetailsSheet> SheetOf(const Ref<TovrennaCharacter>& person)
{
    return SheetOfScreen(DynamicDetailsActionsController(DetailsViewType::NPC, person));
}

std::optional<DetailsSheet> SheetOf(const Ref<HouseData>& house)
{
    return SheetOfScreen(DynamicDetailsActionsController(DetailsViewType::AssetsHouse, "", 0, house->UID()));
}

// The actions whose cells the rules of the player's company or of the thing's place leave bright, on a screen filled
// without being shown.
std::vector<std::string> BrightActions(DynamicDetailsActionsController controller)
{
    DynamicDetailsActionsView view(std::move(controller), {});
    view.InitDataAndSetupView();
    std::vector<std::string> titles;
    for (const auto& entry : view.Actions())
        if (view.RuleForCell(entry.InteractionType()) != DynamicDetailsActionsView::CellRule::Grayed)
            titles.push_back(entry.Title());
    return titles;
}

std::vector<std::string> BrightActions(const Ref<TovrennaCharacter>& person)
{
    return BrightActions(DynamicDetailsActionsController(DetailsViewType::NPC, person));
}

std::vector<std::string> BrightActions(const Ref<PetCharacter>& pet)
{
    return BrightActions(DynamicDetailsActionsController(DetailsViewType::PetNPC, pet));
}

std::vector<std::string> BrightActions(const Ref<HouseData>& house)
{
    return BrightActions(DynamicDetailsActionsController(DetailsViewType::AssetsHouse, "", 0, house->UID()));
}

void Settle()
{
    test::StepFrames(45);
}

void OpenTab(AssetsOrOccupationViewType tab)
{
    AssetsOrOccupationController(tab).SetupControllerAndSpawnView();
    Settle();
}

void Press(std::string_view name)
{
    ASSERT_TRUE(test::Tap(name)) << name;
    Settle();
}

void CloseViewsAsAResultDoes()
{
    TovrennaEventsDispatcher::CloseAllOpenViews.Raise();
    TovrennaEventsDispatcher::MainView_OnUpdateUI.Raise();
    Settle();
}

// The cards a tab of that kind shows as the life stands, read from the tab itself, which is closed again.
TabSheet SheetOfTab(AssetsOrOccupationViewType kind)
{
    OpenTab(kind);
    const auto* tab = engine::World::Find<AssetsOrOccupationView>();
    TabSheet sheet = tab ? tab->Sheet() : TabSheet{};
    CloseViewsAsAResultDoes();
    return sheet;
}

// The second details view is a full-screen view that nothing opens; made by hand, it holds no actions.
TEST(Details, TheSecondDetailsViewStartsWithNoActions)
{
    static_assert(std::is_base_of_v<BaseView, DetailsActionsView>);
    engine::Object& holder = engine::Object::Create("DetailsActionsView");
    const DetailsActionsView& view = holder.Add<DetailsActionsView>();
    EXPECT_TRUE(view.Actions().empty());
    EXPECT_FALSE(view.isComingFromCompanyEmp || view.showingCharacterRelationships || view.isComingFromCityInteraction);
    holder.Destroy();
}

TEST(PersonDetails, MoneyIsExactForAPartnerRoughForOthersAndUnknownForSuperiors)
{
    using enum RelationshipType;
    const struct {
        RelationshipType relation;
        double closeness;
        int64_t balance;
        const char* text;
    } cases[] = {
        {Girlfriend, 100, -2'500, "-$2,500"},     {IntimatePartner, 100, 1'250, "$1,250"},
        {Girlfriend, 0, 50, "Not Known"},         {Boss, 100, 50, "Not Known"},
        {Cousin, 100, -1, "< $0 (In debt)"},      {Cousin, 100, 0, "$0"},
        {Cousin, 100, 1'000, "$1,000"},           {Cousin, 100, 1'001, "< $10,000"},
        {Cousin, 100, 1'000'001, "> $1,000,000"},
    };
    PlayerAged(30);
    for (const auto& [relation, closeness, balance, text] : cases) {
        const auto person = RelationAged(30, relation);
        person->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(closeness);
        person->CharacterFinancesData()->SetBankBalance(balance);
        EXPECT_EQ(Line(SheetOf(person), "Money:"), text);
    }
}

// A person with no saved portrait yet keeps the layout's own picture on the screen; a baby shows the baby icon.
TEST(PersonDetails, APersonWithoutAPortraitKeepsTheLayoutsPicture)
{
    GivenLife(30);
    const auto friendOf = RelationAged(30, RelationshipType::Friend);
    const auto baby = RelationAged(2, RelationshipType::Son);
    const auto iconOf = [](const Ref<TovrennaCharacter>& person) {
        DynamicDetailsActionsController(DetailsViewType::NPC, person).SetupControllerAndSpawnView();
        Settle();
        const std::string icon = engine::World::Find<DynamicDetailsActionsView>()->Find("Icon").GetText("icon");
        CloseViewsAsAResultDoes();
        Settle();
        return icon;
    };
    EXPECT_EQ(iconOf(friendOf), "");
    EXPECT_NE(iconOf(baby), "");
}

TEST(PersonDetails, NamesTheEmployerOnlyOfThoseWhoHaveOne)
{
    const std::array<const char*, 3> cases[] = {{"Baker", "Acme", "Baker @ Acme"},
                                                {"Baker", " Inc.", "Baker @ Self Employed"},
                                                {"Pensioner", "Acme", "Pensioner"},
                                                {"High School Student", "Elm High", "High School Student"}};
    PlayerAged(30);
    for (const auto& [title, place, text] : cases) {
        const auto person = RelationAged(30, RelationshipType::Friend);
        person->CharacterOccupationData()->SetOccupationTitle(title);
        person->CharacterOccupationData()->SetOccupationPlaceName(place);
        EXPECT_EQ(Line(SheetOf(person), "Occupation:"), text);
    }
}

TEST(Details, WhatIsInAnotherCityKeepsOnlyTheActionsThatWorkFromAfar)
{
    const auto life = GivenLife(30);
    const auto pal = RelationAged(30, RelationshipType::Friend);
    pal->CharacterCountryData()->SetCity("Lyon");
    pal->CharacterCountryData()->SetCountry("France");
    EXPECT_THAT(BrightActions(pal), ElementsAre("Edit Character", "Unfriend", "Call"));

    const auto car = ArrangeCar("Pip");
    car->SetLocation("Lyon, France");
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_THAT(BrightActions(DynamicDetailsActionsController(DetailsViewType::AssetsCar)),
                ElementsAre("Change Ownership", "Sell"));
    EXPECT_THAT(lines, ElementsAre("assetUID: ")) << "a car found by its place in the list logs no whereabouts";
    SheetOfScreen(DynamicDetailsActionsController(DetailsViewType::AssetsCar, "", 0, car->UID()));
    engine::SetLogSink([](std::string_view) {});
    EXPECT_THAT(lines, testing::IsSupersetOf(std::vector<std::string>{"Location of car: Lyon, France",
                                                                      "Location of Player: " + PlayerLocation()}));
    car->SetLocation("");
    EXPECT_THAT(BrightActions(DynamicDetailsActionsController(DetailsViewType::AssetsCar)),
                ElementsAre("Repair", "Change Ownership", "Sell"));
    EXPECT_EQ(car->Location(), PlayerLocation());
}

TEST(Details, ACarSaysWhereItIsParked)
{
    GivenLife(30);
    const auto car = ArrangeCar("Pip");
    car->SetLocation(PlayerLocation());
    const std::string where = " (" + PlayerLocation() + ")";
    const struct {
        int house;
        bool isByUid;
        std::string text;
    } cases[] = {
        {0, true, "Parked at street parking" + where},
        {3, true, "Parked at house #3" + where},
        // Found by its place in the list, a car is told to be at home, wherever it is parked.
        {3, false, "Parked at home" + where},
        {0, false, "Parked at home" + where},
    };
    for (const auto& [house, isByUid, text] : cases) {
        car->SetParkedAtHouseNumber(house);
        std::vector<std::string> lines;
        engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
        const auto sheet = SheetOfScreen(
            DynamicDetailsActionsController(DetailsViewType::AssetsCar, "", 0, isByUid ? car->UID() : ""));
        engine::SetLogSink([](std::string_view) {});
        EXPECT_EQ(Line(sheet, "Location:"), text);
        EXPECT_EQ(std::ranges::count(lines, "assetUID: " + (isByUid ? car->UID() : "")), 1) << text;
    }
}

TEST(Details, APetElsewhereHasEveryActionGreyedAndItsPlaceLogged)
{
    GivenLife(30);
    const auto pet = New<PetCharacter>(false, "", "", "", "", GenderType::Male, 3, PetType::Dog);
    pet->SetLocation("Lyon, France");
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    const auto bright = BrightActions(pet);
    engine::SetLogSink([](std::string_view) {});
    const size_t actions = DynamicDetailsActionsView::ActionsOf(pet).size();
    ASSERT_GT(actions, 0u);
    EXPECT_TRUE(bright.empty());
    EXPECT_THAT(lines, testing::Contains("Location of pet: Lyon, France."));

    pet->SetLocation(PlayerLocation());
    EXPECT_EQ(BrightActions(pet).size(), actions);
}

// A child's entries that need more years are only greyed: the age is named when one is tapped.
TEST(Details, AGreyEntryCarriesNoAgeCaption)
{
    GivenLife(6);
    const auto mother = RelationAged(35, RelationshipType::Mother);
    DynamicDetailsActionsController(DetailsViewType::NPC, mother).SetupControllerAndSpawnView();
    Settle();
    ASSERT_TRUE(test::Shows("Ask For Cash"));
    for (const engine::ShownText& shown : engine::Inspector::Texts())
        EXPECT_EQ(shown.text.find("required"), std::string::npos) << shown.text;
}

// The person screen's layout leaves "Unfriend" offered: its switch for taking it off is not set.
TEST(Details, AFriendsScreenOffersUnfriend)
{
    GivenLife(30);
    DynamicDetailsActionsController(DetailsViewType::NPC, RelationAged(30, RelationshipType::Friend))
        .SetupControllerAndSpawnView();
    Settle();
    EXPECT_TRUE(test::Shows("Spend Time"));
    EXPECT_TRUE(test::Shows("Unfriend"));
}

// Selling is the end of what the screen shows, so the way back goes; but not when the sale is refused for age.
TEST(Details, ASaleRefusedForAgeKeepsTheWayBack)
{
    for (const int age : {12, 30}) {
        GivenLife(age);
        ArrangeCar("Pip");
        DynamicDetailsActionsController(DetailsViewType::AssetsCar).SetupControllerAndSpawnView();
        Settle();
        ASSERT_TRUE(GameManager::HasUIViewsToShowFromReturnBtn());
        Press("VehicleAsset_SellCar");
        EXPECT_EQ(test::Shows("Age 18 required"), age < 18) << age;
        EXPECT_EQ(GameManager::HasUIViewsToShowFromReturnBtn(), age < 18) << age;
        GameManager::CloseAllPopups();
        CloseViewsAsAResultDoes();
    }
}

// An asset's question is asked under the screen it was chosen on, and goes when that screen closes. A gift is asked
// at the top level, and a partner asked about a house given away beside the chooser of the new owner.
TEST(Details, AnAssetsQuestionIsAskedUnderItsScreenAndGoesWithIt)
{
    const auto isUnder = [](const engine::Object& child, const engine::Object& ancestor) {
        for (const engine::Object* at = child.Parent(); at; at = at->Parent())
            if (at == &ancestor)
                return true;
        return false;
    };
    GivenLife(30);
    const auto car = ArrangeCar("Pip");
    ArrangeBoat("Tidecutter");
    ArrangeAircraft("Skylark")->SetCondition(50);
    const auto house = ArrangeHouse("Cottage");
    using enum DetailsViewType;
    using Case = std::pair<DetailsViewType, const char*>;
    for (const auto& [view, entry] :
         {Case{AssetsCar, "VehicleAsset_SellCar"}, Case{AssetsCar, "VehicleAsset_RepairCar"},
          Case{AssetsBoat, "BoatAsset_Sell"}, Case{AssetsAircraft, "AircraftAsset_Repair"},
          Case{AssetsHouse, "HouseAsset_SellProperty"}}) {
        SCOPED_TRACE(entry);
        car->SetCondition(50);
        DynamicDetailsActionsController(view).SetupControllerAndSpawnView();
        Settle();
        Press(entry);
        const auto* screen = engine::World::Find<DynamicDetailsActionsView>();
        const Handle<ConfirmDialogUI> dialog = ConfirmDialogUI::Instance();
        ASSERT_TRUE(screen && dialog && ConfirmDialogUI::IsAsking());
        EXPECT_TRUE(isUnder(dialog->Owner(), screen->Owner()));
        CloseViewsAsAResultDoes();
        EXPECT_FALSE(ConfirmDialogUI::IsAsking());
        EXPECT_FALSE(dialog);
    }

    engine::Object& holder = engine::Object::Create("Holder");
    engine::Object& chooser = engine::Object::Create("Chooser", &holder);
    const auto pal = RelationAged(30, RelationshipType::Friend);
    InteractionCarService().ExecuteInteraction_CarAsset_ChangeOwnershipCar(car, pal, &chooser);
    ASSERT_TRUE(ConfirmDialogUI::Instance());
    EXPECT_EQ(ConfirmDialogUI::Instance()->Owner().Parent(), nullptr);
    GameManager::CloseAllPopups();
    ConfirmDialogUI::Instance()->Owner().Destroy();
    Settle();

    RelationAged(30, RelationshipType::Wife);
    InteractionHouseAssetService().ExecuteInteraction_HouseAsset_ChangeOwnershipProperty(house, pal, &chooser);
    ASSERT_TRUE(ConfirmDialogUI::Instance());
    EXPECT_EQ(ConfirmDialogUI::Instance()->Owner().Parent(), nullptr);
    Settle();
    ASSERT_TRUE(test::TapText("Yes"));
    Settle();
    ASSERT_TRUE(test::Shows("Ask Permission"));
    EXPECT_TRUE(isUnder(ConfirmDialogUI::Instance()->Owner(), holder));
    EXPECT_FALSE(isUnder(ConfirmDialogUI::Instance()->Owner(), chooser));
}

// A person's or a pet's picture goes into the portrait holder, and inside the town into the holder of the 3D scene;
// a thing keeps its icon in the portrait's place wherever it is shown.
TEST(Details, APersonOrPetInTownIsShownInTheTownsHolder)
{
    for (const bool inTown : {false, true}) {
        SCOPED_TRACE(inTown);
        GivenLife(30);
        engine::World::RegisterScene("View_CityOfDetails", [] {});
        engine::World::RegisterScene("View_MainOfDetails", [] {});
        engine::World::LoadScene(inTown ? "View_CityOfDetails" : "View_MainOfDetails");
        test::StepFrames();
        const auto pet = New<PetCharacter>(false, "", "", "dog_mixed_breed", "", GenderType::Male, 0, PetType::Dog);
        ArrangeCar("Pip");
        // A baby, whose icon is there at once, where a grown person's portrait waits for the booth.
        const DynamicDetailsActionsController opened[] = {
            DynamicDetailsActionsController(DetailsViewType::NPC, RelationAged(2, RelationshipType::Son)),
            DynamicDetailsActionsController(DetailsViewType::PetNPC, pet),
            DynamicDetailsActionsController(DetailsViewType::AssetsCar)};
        for (const auto& controller : opened) {
            SCOPED_TRACE(engine::NameOf(controller.Model.DetailsActionsViewType));
            controller.SetupControllerAndSpawnView();
            Settle();
            auto* details = engine::World::Find<DynamicDetailsActionsView>();
            ASSERT_TRUE(details);
            const bool isTowns = inTown && controller.Model.DetailsActionsViewType != DetailsViewType::AssetsCar;
            EXPECT_EQ(details->Find("AvatarDynamic").IsVisible(), isTowns);
            EXPECT_EQ(details->Find("Icon").IsVisible(), !isTowns);
            EXPECT_NE(details->Find(isTowns ? "AvatarDynamic" : "Icon").GetText("icon"), "");
            CloseViewsAsAResultDoes();
        }
    }
}

// The picture shared from a details screen is shown on that screen.
TEST(Details, TheScreenShowsThePictureItShared)
{
    GivenLife(30);
    ArrangeCar("Pip");
    DynamicDetailsActionsController(DetailsViewType::AssetsCar).SetupControllerAndSpawnView();
    Settle();
    auto* details = engine::World::Find<DynamicDetailsActionsView>();
    ASSERT_TRUE(details);
    EXPECT_EQ(details->Find("SharePicture").GetText("icon"), "");
    ASSERT_TRUE(test::Tap("Share"));
    test::StepFrames(3);
    EXPECT_EQ(details->Find("SharePicture").GetText("icon"), ScreenshotManager::Instance().GetFullPath().string());
}

// The close is felt, heard and forgotten by the Return button before the stage behind the screen is told to clear.
TEST(Details, ClosingForgetsTheWayBackBeforeTheStageClears)
{
    GivenLife(30);
    ArrangeCar("Pip");
    DynamicDetailsActionsController(DetailsViewType::AssetsCar).SetupControllerAndSpawnView();
    Settle();
    ASSERT_TRUE(GameManager::HasUIViewsToShowFromReturnBtn());
    std::optional<bool> hadWayBack;
    engine::Lifetime listening;
    DynamicDetailsActionsView::ExitView.Subscribe(
        listening, [&] { hadWayBack = hadWayBack.value_or(GameManager::HasUIViewsToShowFromReturnBtn()); });
    Press("Close");
    EXPECT_EQ(hadWayBack, false);
    EXPECT_FALSE(engine::World::Find<DynamicDetailsActionsView>());
}

// A person's screen, once closed, holds nobody: the wife last shown in a life that has ended, and through her the life
// itself, would keep both their looks in the folder after the next life's first year.
TEST(Details, APersonLastShownInALifeThatEndedKeepsNoneOfItsFiles)
{
    const auto listOnly = [](const Ref<MainCharacter>& life) {
        const auto lives = New<AllMainCharacters>();
        lives->AddToMainCharacters(life);
        CharacterService().SaveAllMainCharactersInProgress(lives);
    };
    std::vector<std::string> looks;
    {
        const auto player = PlayerAged(50);
        listOnly(player);
        const auto wife = RelationAged(48, RelationshipType::Wife);
        wife->CharacterRelationshipsData()->AddToRelationshipsList(player);
        Looks::Of(player);
        Looks::Of(wife);
        looks = {"characterData_" + player->IdentityString() + ".json",
                 "characterData_" + wife->IdentityString() + ".json"};
        CharacterService().SaveMainCharacterDataToFileFirstTime();
        DynamicDetailsActionsController(DetailsViewType::NPC, wife).SetupControllerAndSpawnView();
        Settle();
        Press("Close");
        ASSERT_FALSE(engine::World::Find<DynamicDetailsActionsView>());
    }
    engine::DataFolder::Flush();
    for (const std::string& look : looks)
        ASSERT_TRUE(engine::DataFolder::Exists(look)) << look;

    listOnly(PlayerAged(0));
    CharacterService().SaveMainCharacterDataToFileFirstTime();
    CharacterService().SaveMainCharacterDataPreviousYear();
    Settle();
    engine::DataFolder::Flush();
    for (const std::string& look : looks)
        EXPECT_FALSE(engine::DataFolder::Exists(look)) << look;
}

TEST(Details, RingsChangeColourAtTheirOwnBands)
{
    using namespace SharedConstants::Colors;
    const auto color = DynamicDetailsActionsView::ColorOfRing;
    EXPECT_EQ(color(0, {"", 40}), AppColorGreen);
    EXPECT_EQ(color(0, {"", 39.9}), AppColorOrange);
    EXPECT_EQ(color(1, {"", 5}), AppColorRed);
    EXPECT_EQ(color(1, {"", 95, true}), AppColorRed);
    EXPECT_EQ(color(1, {"", 30, true}), AppColorGreen);
    EXPECT_EQ(color(2, {"", 101}), std::nullopt);
}

TEST(HouseDetails, ActionsFollowTenureAndTenancy)
{
    PlayerAged(30);
    const auto owned = ArrangeHouse("Owned");
    const auto rented = ArrangeHouse("Rented", PropertyOwnerType::Rent);
    const auto let = ArrangeHouse("Maple Villa", PropertyOwnerType::Mortgage);
    owned->SetDoesCharacterLiveInThisProperty(true);
    rented->SetDoesCharacterLiveInThisProperty(true);
    let->SetIsPropertyBeingRentedOut(true);
    let->SetPropertyTenant(New<PropertyTenant>("Smith", "", 1200, 2, 1));

    EXPECT_THAT(BrightActions(owned),
                ElementsAre("Visit Property", "Clean Property", "Repair Home", "View Garage", "Rent It Out",
                            "Change Ownership", "Sell Property", "Rename Property"));
    EXPECT_THAT(BrightActions(rented),
                ElementsAre("Visit Property", "Clean Property", "Repair Home", "View Garage", "End Rent Contract"));
    EXPECT_THAT(BrightActions(let), ElementsAre("Clean Property", "Repair Home", "End Rent Contract",
                                                "Pay Off Mortgage", "Sell Property", "Rename Property"));
    EXPECT_EQ(SheetOf(let)->title, "Maple Villa (Rented Out to Smith family (2 adults, 1 kid) for $1,200 p/m)");
    EXPECT_EQ(Line(SheetOf(let), "Mortgage p/m:"), "$1,100");
    EXPECT_EQ(Line(SheetOf(let), "Mortgage Remaining:"), "$150,000");
}

TEST(HouseDetails, ChangeOfValueRoundsHalvesToEven)
{
    const std::pair<int, const char*> cases[] = {{180'000, "$180,000 (-10%)"},
                                                 {200'000, "$200,000 (-0%)"},
                                                 {225'000, "$225,000 (+12%)"},
                                                 {227'000, "$227,000 (+14%)"}};
    PlayerAged(30);
    const auto house = ArrangeHouse("Villa");
    for (const auto& [value, text] : cases) {
        house->IncreaseValuePrice(value - house->ValuePrice());
        EXPECT_EQ(Line(SheetOf(house), "Current Value:"), text);
    }

    // The sheet logs where the house and the player are, and how the value's change was worked out.
    house->SetLocation("Lyon, France");
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    SheetOf(house);
    engine::SetLogSink([](std::string_view) {});
    EXPECT_THAT(lines, testing::IsSupersetOf(std::vector<std::string>{"Location of house: Lyon, France",
                                                                      "Location of Player: " + PlayerLocation(),
                                                                      "calcDiff: 27000", "percentChanged: 14"}));
    EXPECT_TRUE(
        std::ranges::any_of(lines, [](const std::string& line) { return line.starts_with("calcDiffAbs: 0.135"); }));
}

// Leaving school asks under the school's screen, and the question goes when that screen closes.
TEST(SchoolDetails, LeavingIsAskedUnderTheScreenAndGoesWithIt)
{
    const auto life = GivenLife(16);
    ASSERT_TRUE(life->CharacterOccupationData()->IsEducationActive());
    ASSERT_NE(life->CharacterOccupationData()->EducationType(), EducationType::PrimarySchool);
    life->CharacterCountryData()->SetMinimumAgeToDropOutOfSchool(16);
    DynamicDetailsActionsController(DetailsViewType::EducationSchool).SetupControllerAndSpawnView();
    Settle();
    Press("Occupation_DropOut");
    const auto* screen = engine::World::Find<DynamicDetailsActionsView>();
    const Handle<ConfirmDialogUI> dialog = ConfirmDialogUI::Instance();
    ASSERT_TRUE(screen && dialog && ConfirmDialogUI::IsAsking());
    bool isUnder = false;
    for (const engine::Object* at = dialog->Owner().Parent(); at; at = at->Parent())
        isUnder |= at == &screen->Owner();
    EXPECT_TRUE(isUnder);
    CloseViewsAsAResultDoes();
    EXPECT_FALSE(dialog);
}

TEST(SchoolDetails, AMiddleSchoolCountsItsYearsDownToo)
{
    const auto studies = GivenLife(12)->CharacterOccupationData();
    ASSERT_EQ(studies->EducationType(), EducationType::SecondarySchool);
    studies->SetYearsActive(1);
    EXPECT_EQ(Line(SheetOfScreen(DynamicDetailsActionsController(DetailsViewType::EducationSchool)), "Years Left:"),
              "4");
}

TEST(SportspersonDetails, ShowsWhoTheContractAndTheTeamStandingInOrder)
{
    SportspersonSystem sports;
    using League = SportspersonSportLeagueType;
    const auto life = GivenLife(30);
    life->CharacterPersonalData()->SetFirstName("Ann");
    life->CharacterPersonalData()->SetLastName("Lee");
    const SportTeams league =
        sports.RunSeasonRankingGenerator(SportspersonSportType::Hockey, League::ProAmericanHockeyLeague, false);
    const Ref<SportTeam> team = league.at(2);
    sports.StartSportspersonProfession(League::ProAmericanHockeyLeague, SportspersonSportType::Hockey, team->IconPath(),
                                       "Defenseman", 4, 2'500'000, team);
    test::StepSeconds(0.5f);
    auto& career = *life->UniqueProfessionSportspersonData();
    career.SetContractYearsPassed(1);
    team->SetRank(3);
    // A healed injury still in the list counts.
    life->CharacterMedicalData()->AddToIllnessesList(
        New<CharacterIllness>(CharacterIllnessType::SprainedAnkle, CharacterIllnessSubType::Injury, 1));

    const auto sheet = SheetOfScreen(DynamicDetailsActionsController(DetailsViewType::FullTimeJob));
    EXPECT_EQ(sheet->mainTitle, "Sportsperson");
    EXPECT_EQ(sheet->title, "Hockey Player for " + team->TeamName());
    EXPECT_EQ(sheet->subIcon, career.SubIconPath());
    EXPECT_FALSE(sheet->subIcon.empty());
    std::vector<std::pair<std::string, std::string>> lines;
    for (const auto& [label, value] : sheet->lines)
        lines.emplace_back(label, value);
    EXPECT_THAT(lines,
                ElementsAre(std::pair{"Name:", "Ann Lee"}, std::pair{"Sport:", "Hockey"},
                            std::pair{"Role:", "Defenseman"}, std::pair{"Team:", team->TeamName()},
                            std::pair{"League:", "Pro American Hockey League"},
                            std::pair{"Contract:", "$2,500,000 (4 years)"}, std::pair{"Years Remaining:", "3"},
                            std::pair{"Last Season Results:", sports.GetTeamSeasonResults(team, career.SportType())},
                            std::pair{"Team Standing:", "3 of " + std::to_string(league.size())},
                            std::pair{"Championships:", "0"}, std::pair{"Injury:", "Yes"}));
    std::vector<std::string> rings;
    for (const auto& ring : sheet->rings)
        rings.push_back(ring.title);
    EXPECT_THAT(rings, ElementsAre("Overall Skill", "Mastery", "Team Power"));
    EXPECT_EQ(sheet->rings.at(2).value, team->CurrentSeason()->Power());

    // A league table not made at this age counts no teams.
    life->CharacterPersonalData()->SetAge(31);
    EXPECT_EQ(Line(SheetOfScreen(DynamicDetailsActionsController(DetailsViewType::FullTimeJob)), "Team Standing:"),
              "3 of 0");

    // A team that has lost its season still names the player's place in it; its power reads 0.
    team->SetCurrentSeason({});
    const auto seasonless = SheetOfScreen(DynamicDetailsActionsController(DetailsViewType::FullTimeJob));
    EXPECT_EQ(seasonless->title, "Hockey Player for " + team->TeamName());
    EXPECT_EQ(seasonless->rings.at(2).value, 0);

    // Without a team the screen has its title and nothing else.
    career.SportHockey()->SetMyTeam(Ref<SportTeam>());
    const auto bare = SheetOfScreen(DynamicDetailsActionsController(DetailsViewType::FullTimeJob));
    EXPECT_EQ(bare->mainTitle, "Sportsperson");
    EXPECT_TRUE(bare->title.empty() && bare->icon.empty() && bare->subIcon.empty());
    EXPECT_TRUE(bare->lines.empty() && bare->rings.empty());
}

// A screen opened on an occupation that is not held, or on an asset that no record holds, keeps the layout's texts
// over the actions of its kind; a job or school screen keeps its two rings titled.
TEST(Details, WhatIsNotHeldKeepsTheLayoutOverItsActions)
{
    GivenLife(30);
    const struct {
        DetailsViewType type;
        std::string uid;
        const char* action;
        bool hasRings;
    } cases[] = {{DetailsViewType::FullTimeJob, "", "Work More", true},
                 {DetailsViewType::EducationCollege, "", "Study More", true},
                 {DetailsViewType::PartTimeJob, "", "Quit Job", true},
                 {DetailsViewType::AssetsCar, "no-such-car", "Repair", false},
                 {DetailsViewType::AssetsHouse, "no-such-home", "Choose This House To Live In", false}};
    for (const auto& [type, uid, action, hasRings] : cases) {
        DynamicDetailsActionsController(type, "", 0, uid).SetupControllerAndSpawnView();
        Settle();
        EXPECT_TRUE(test::Shows(action)) << engine::NameOf(type);
        EXPECT_EQ(test::Shows("Workload"), hasRings) << engine::NameOf(type);
        CloseViewsAsAResultDoes();
    }
}

// The ring cell of that number, from 1, as the screen drew it; an empty name when it is off.
std::string RingCaption(const DynamicDetailsActionsView& view, int number)
{
    const std::string name = fmt::format("Ring{}", number);
    const engine::Widget rings = view.Find("Rings");
    return rings.Has(name) ? rings.Find(name).GetText("caption") : "";
}

std::string TintOfRing(const DynamicDetailsActionsView& view, int number)
{
    return view.Find("Rings").Find(fmt::format("Ring{}", number)).GetText("tint");
}

std::string Hex(engine::Color color)
{
    const auto byte = [](float part) { return static_cast<int>(std::lround(part * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

// A contract's risk is the second ring, alone, where less is better: low risk is green, high risk red.
TEST(WarlordDetails, AContractsRiskIsTheSecondRingWhereLessIsBetter)
{
    using namespace SharedConstants::Colors;
    GivenLife(30);
    const auto company = ArrangeCompany();
    const auto client = ArrangeClient(*company, "Harbour Board", FactionType::Government);
    const struct {
        float risk;
        engine::Color tint;
    } cases[] = {{10, AppColorGreen}, {95, AppColorRed}};
    for (const auto& [risk, tint] : cases) {
        SCOPED_TRACE(risk);
        const auto offer = ArrangeOffer(*company, PMCContractViewType::ActiveMission, "Quarry Standoff", client, risk);
        DynamicDetailsActionsController(DetailsViewType::WarlordContracts, "", 0, offer->UID())
            .SetupControllerAndSpawnView();
        Settle();
        const auto* view = engine::World::Find<DynamicDetailsActionsView>();
        ASSERT_TRUE(view);
        EXPECT_EQ(RingCaption(*view, 1), "");
        EXPECT_EQ(RingCaption(*view, 2), "Risk Level");
        EXPECT_EQ(TintOfRing(*view, 2), Hex(tint));
        CloseViewsAsAResultDoes();
    }
}

// Only a nuke that is operating offers its use, after the three actions of all equipment.
TEST(WarlordDetails, AnOperatingNukeOffersItsUse)
{
    GivenLife(30);
    const auto company = ArrangeCompany();
    const auto nuke = ArrangeEquipment(*company, EquipmentType::NukeBomb, "Long Night", 80, 60);
    const auto tank = ArrangeEquipment(*company, EquipmentType::TankUSA, "Iron Mule", 80, 60);
    for (const auto& [uid, offersNuke] : {std::pair{nuke->UID(), true}, std::pair{tank->UID(), false}}) {
        DynamicDetailsActionsView view(DynamicDetailsActionsController(DetailsViewType::WarlordEquipment, "", 0, uid),
                                       {});
        view.InitDataAndSetupView();
        std::vector<std::string> titles;
        for (const auto& entry : view.Actions())
            titles.push_back(entry.Title());
        if (offersNuke)
            EXPECT_THAT(titles, ElementsAre("Repair", "Refuel", "Sell", "Use Nuke"));
        else
            EXPECT_THAT(titles, ElementsAre("Repair", "Refuel", "Sell"));
    }
}

// An occupation not held has its two rings switched on and titled, and keeps the layout's fill and colour in both.
TEST(Details, TheRingsOfAnOccupationNotHeldKeepTheLayoutsLook)
{
    GivenLife(30);
    for (const auto type : {DetailsViewType::FullTimeJob, DetailsViewType::EducationSchool}) {
        SCOPED_TRACE(engine::NameOf(type));
        DynamicDetailsActionsController(type, "", 0, "").SetupControllerAndSpawnView();
        Settle();
        const auto* view = engine::World::Find<DynamicDetailsActionsView>();
        ASSERT_TRUE(view);
        EXPECT_EQ(RingCaption(*view, 1), "Efficiency");
        EXPECT_EQ(RingCaption(*view, 2), "Workload");
        EXPECT_EQ(TintOfRing(*view, 1), TintOfRing(*view, 2));
        CloseViewsAsAResultDoes();
    }
}

// A warlord's grey list says why it is empty and opens nothing.
TEST(WarlordDetails, EveryObjectScreenLogsTheUIDItLooksFor)
{
    GivenLife(30);
    ArrangeCompany();
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    for (const auto type : {DetailsViewType::WarlordBase, DetailsViewType::WarlordClients,
                            DetailsViewType::WarlordRivals, DetailsViewType::WarlordEquipment}) {
        DynamicDetailsActionsController(type, "Warlord", 0, "no-such-uid").SetupControllerAndSpawnView();
        Settle();
        GameManager::CloseAllPopups();
        CloseViewsAsAResultDoes();
        Settle();
    }
    engine::SetLogSink([](std::string_view) {});
    EXPECT_EQ(std::ranges::count(lines, "UID: no-such-uid"), 4);
}

// An object its screen cannot find still opens the screen, with the layout's texts over the object's actions: a broken
// nuke among the listed equipment, a client no longer the company's.
TEST(WarlordDetails, AnObjectNotFoundKeepsTheLayoutAndOffersItsActions)
{
    GivenLife(30);
    const auto company = ArrangeCompany();
    const auto wreck = ArrangeEquipment(*company, EquipmentType::NukeBomb, "Old Thunder", 3, 40);
    wreck->SetIsBroken(true);
    const struct {
        DetailsViewType type;
        std::string uid;
        std::vector<std::string> actions;
    } cases[] = {
        {DetailsViewType::WarlordEquipment, wreck->UID(), {"Repair", "Refuel", "Sell"}},
        {DetailsViewType::WarlordClients, "no-such-client", {"Contracts Delivered"}},
        {DetailsViewType::WarlordFacilities, "no-such-facility", {"Maintain", "Destroy"}},
    };
    for (const auto& [type, uid, actions] : cases) {
        const auto sheet = DynamicDetailsActionsController(type, "", 0, uid);
        sheet.SetupControllerAndSpawnView();
        Settle();
        for (const auto& title : actions)
            EXPECT_TRUE(test::Shows(title)) << engine::NameOf(type) << " " << title;
        EXPECT_FALSE(test::Shows("Use Nuke"));
        EXPECT_FALSE(test::Shows("Old Thunder"));
        CloseViewsAsAResultDoes();
    }
}

TEST(WarlordDetails, AnEmptyClientsOrMissionsListSaysWhyInsteadOfOpening)
{
    GivenLife(30);
    const auto company = ArrangeCompany();
    company->SetClients({});
    company->SetAllAvailableMissionsAndContracts({});
    const struct {
        const char* cell;
        const char* title;
        const char* text;
    } cases[] = {{"UniqueProfession_Warlord_Clients", "No Clients", "Finish some contracts to see a list of clients."},
                 {"UniqueProfession_Warlord_MissionsAndContracts", "No Missions & Contracts",
                  "There are no more missions or contracts available. Please age up to see more."}};
    for (const auto& [cell, title, text] : cases) {
        DynamicDetailsActionsController(DetailsViewType::FullTimeJob, "Warlord", 0, "").SetupControllerAndSpawnView();
        Settle();
        const size_t open = GameManager::GetActiveViewsDisplayed().size();
        std::vector<std::string> lines;
        engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
        Press(cell);
        engine::SetLogSink([](std::string_view) {});
        EXPECT_THAT(lines, testing::Contains("_viewController.Model.DetailsActionsViewType: FullTimeJob")) << cell;
        EXPECT_TRUE(test::Shows(title)) << cell;
        EXPECT_TRUE(test::Shows(text)) << cell;
        EXPECT_EQ(GameManager::GetActiveViewsDisplayed().size(), open) << cell;
        CloseViewsAsAResultDoes();
        GameManager::CloseAllPopups();
        Settle();
    }
}

// A rival's actions grey while the company lacks what each needs, and brighten once it has it.
TEST(WarlordDetails, ARivalsActionGreysUntilTheCompanyHasWhatItNeeds)
{
    using enum InteractionType;
    GivenLife(30);
    const auto company = ArrangeCompany();
    const auto rival = ArrangeRival(*company, "Granite Lance", 40, 40);
    const auto greys = [&](InteractionType type) {
        DynamicDetailsActionsView view(
            DynamicDetailsActionsController(DetailsViewType::WarlordRivals, "Warlord", 0, rival->UID()), {});
        view.InitDataAndSetupView();
        return view.RuleForCell(type) == DynamicDetailsActionsView::CellRule::Grayed;
    };
    const struct {
        InteractionType action;
        std::function<void()> provide;
    } cases[] = {
        {UniqueProfession_Warlord_Rival_Sabotage, [&] { ArrangeMember(*company, PersonnelType::Infiltrator, "Ivo"); }},
        {UniqueProfession_Warlord_Rival_CaptureAndDetain,
         [&] { ArrangeFacility(*company, FacilityType::CaptiveJail); }},
    };
    for (const auto& [action, provide] : cases) {
        EXPECT_TRUE(greys(action)) << engine::NameOf(action);
        provide();
        EXPECT_FALSE(greys(action)) << engine::NameOf(action);
    }
}

// The company's rules grey a member's actions only while the player runs it as a warlord; a player who has left that
// career sees a member elsewhere as anyone elsewhere, with only the actions that reach across cities bright.
TEST(WarlordDetails, AMemberElsewhereOfAFormerWarlordIsGreyedByWhereTheyLive)
{
    GivenLife(30);
    const auto company = ArrangeCompany();
    const auto member = ArrangeMember(*company, PersonnelType::Soldier, "Ivo");
    member->Character()->CharacterCountryData()->SetCity("Farport");
    const auto occupation = CharacterService::GET_MainCharacterData()->CharacterOccupationData();
    occupation->SetOccupationTitle("Baker");
    occupation->SetProfessionType(ProfessionType::Regular);

    EXPECT_THAT(BrightActions(member->Character()), ElementsAre("Edit Character", "Call"));
}

// A rabbit has no actions of its own, and its screen still leads to the quick actions, whose slots can be cleared
// there.
TEST(PetDetails, AScreenWithoutActionsStillOffersTheQuickActions)
{
    const auto life = GivenLife(30);
    const auto rabbit = New<PetCharacter>(true, "Clover", "Lop", "", "", GenderType::Female, 2, PetType::Rabbit);
    life->CharacterPetData()->AddToPetCharacters(rabbit);
    DynamicDetailsActionsController(DetailsViewType::PetNPC, rabbit).SetupControllerAndSpawnView();
    Settle();
    ASSERT_TRUE(test::Shows("Clover"));
    const auto button = engine::Inspector::FindByName("AddQuickAction");
    EXPECT_TRUE(button && button->IsUsable());
}

TEST(AssetsTab, ReturnReopensTheSameCarAndNothingOnceItIsGone)
{
    GivenLife(30);
    const auto first = ArrangeCar("First");
    Acquire(New<VehicleCar>("Second", "Compact", "Petrol", 201, 120, 12'000, 3, 80, "car_pemberly_pip_front",
                            "car_pemberly_pip_rear", "Car1_tovrenna"),
            PlayerProperty().CarsDataList());
    OpenTab(AssetsView);
    Press("AssetsCar1");
    CloseViewsAsAResultDoes();

    PlayerProperty().RemoveFromCarsDataList(first);
    Press("Return");
    EXPECT_TRUE(test::Shows("201 MPH"));
    CloseViewsAsAResultDoes();

    PlayerProperty().CarsDataList() = {first};
    Press("Return");
    EXPECT_TRUE(test::Shows("My Assets"));
    EXPECT_EQ(GameManager::GetActiveViewsDisplayed().size(), 1u);
}

// A tab's scene load covers the screen first and loads the scene a second later, behind the cover.
TEST(AssetsTab, LoadingASceneCoversTheScreenAndLoadsItASecondLater)
{
    GivenLife(30);
    OpenTab(AssetsView);
    auto* tab = engine::World::Find<AssetsOrOccupationView>();
    ASSERT_TRUE(tab);
    engine::World::RegisterScene("View_AfterTheTab", [] { engine::Object::Create("ArrivedFromTheTab"); });
    tab->StartRoutine(tab->LoadScene("View_AfterTheTab"));
    test::StepSeconds(0.5f);
    EXPECT_TRUE(engine::World::Find<LevelLoaderScript>()) << "the cover comes first";
    EXPECT_FALSE(engine::World::FindByName("ArrivedFromTheTab"));
    test::StepSeconds(0.7f);
    EXPECT_EQ(engine::World::SceneName(), "View_AfterTheTab");
    EXPECT_TRUE(engine::World::FindByName("ArrivedFromTheTab"));
}

// A life that owns nothing sees the tab's header alone: no cell and no line to say so.
TEST(AssetsTab, NothingOwnedShowsTheHeaderAlone)
{
    GivenLife(30);
    OpenTab(AssetsView);
    std::vector<std::string> shown;
    for (const auto& text : engine::Inspector::Texts())
        if (!text.text.empty())
            shown.push_back(text.text);
    EXPECT_EQ(shown, (std::vector<std::string>{"Assets", "My Assets"}));
}

TEST(AssetsTab, AnAssetWithoutAUidIsFoundInItsOwnList)
{
    GivenLife(30);
    ArrangeCar("Pip");
    ArrangeBoat("X1")->SetUID("");
    Acquire(New<Boat>("Speedboat", "", "Marlin", "X2", "Motor", "Petrol", 4, 77, 22, 300, 45'000, 3, 80,
                      "boat_speedboat", ""),
            PlayerProperty().BoatsDataList());
    OpenTab(AssetsView);
    Press("AssetsBoat0");
    EXPECT_TRUE(test::Shows("40 knots"));
}

TEST(OccupationTab, APartTimeJobBesideAFullTimeOneOpensItself)
{
    GivenLife(30);
    ArrangeJob("Baker");
    ArrangeJob("Babysitter");
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    OpenTab(OccupationView);
    engine::SetLogSink([](std::string_view) {});
    EXPECT_THAT(lines, testing::Contains("isPartTimeJobActive"));
    EXPECT_TRUE(test::Shows("Full Time"));
    Press("PartTimeJob0");
    EXPECT_TRUE(test::Shows("My Part-Time Work"));
    EXPECT_EQ(Globals().TRANSIT_JOB_TITLE, "Babysitter");
}

TEST(PartTimeDetails, TwoJobsOfOneTitleShowOneSetOfLinesEach)
{
    const auto life = GivenLife(30);
    ArrangeJob("Babysitter");
    const auto second = New<PartTimeJobData>();
    second->SetOccupationPartTimeTitle("Babysitter");
    second->SetOccupationPartTimePlaceName("Second Street");
    second->SetHoursPerWeek(20);
    second->SetIncomeOccupationPartTime(15);
    second->SetPerformanceValue(64);
    life->CharacterOccupationData()->AddToPartTimeJobs(second);

    const auto sheet = SheetOfScreen(DynamicDetailsActionsController(DetailsViewType::PartTimeJob, "Babysitter"));
    ASSERT_EQ(sheet.value().lines.size(), 10u);
    EXPECT_EQ(sheet->lines[5].value, "Second Street");
    EXPECT_THAT(sheet->lines[9].value, testing::EndsWith("15 hr (20 hr/week)"));
    EXPECT_EQ(sheet->rings.at(0).value, 64);
}

// An active actor's lines are named as the profession names them on every part-time card, and the first card's place
// line too; the job's own figures stay.
TEST(OccupationTab, AProfessionNamesTheLinesOfThePartTimeCards)
{
    const auto life = GivenLife(30);
    ArrangeJob("Babysitter");
    ArrangeJob("Babysitter");
    const auto actor = New<ActorProfession>();
    actor->SetIsActive(true);
    life->SetUniqueProfessionActorData(actor);
    life->CharacterOccupationData()->PartTimeJobs().front()->SetPerformanceValue(42.7);

    const TabSheet sheet = SheetOfTab(OccupationView);
    const auto labels = [&sheet](size_t cell) {
        std::vector<std::string> found;
        for (const DetailsLine& line : sheet.sections.at(0).cells.at(cell).lines)
            found.push_back(line.label);
        return found;
    };
    ASSERT_EQ(sheet.sections.at(0).cells.size(), 2u);
    EXPECT_THAT(labels(0), ElementsAre("Role:", "Type:", "Performance:", "Show Buzz:"));
    EXPECT_THAT(labels(1), ElementsAre("Place:", "Type:", "Performance:", "Show Buzz:"));
    EXPECT_EQ(sheet.sections.at(0).cells.at(0).lines.at(2).value, "42%");
}

TEST(OccupationTab, APupilWhoTurnsToWorkDropsOutOfSchoolNotCollege)
{
    const auto life = GivenLife(17);
    life->CharacterPersonalData()->SetAge(18);
    OpenTab(OccupationView);
    Press("Work");
    Press("Positive");
    EXPECT_TRUE(life->CharacterOccupationData()->IsDroppedOutSchool());
    EXPECT_FALSE(life->CharacterOccupationData()->IsDroppedOutCollege());
    EXPECT_EQ(GameManager::GetActiveViewsDisplayed().size(), 1u);
}

// Leaving school for work looks for achievements earned on the way; leaving it for a business does not.
TEST(OccupationTab, OnlyDroppingOutForWorkChecksTheAchievements)
{
    for (const auto& [path, checks] : {std::pair{"Work", true}, std::pair{"Business", false}}) {
        SCOPED_TRACE(path);
        const auto life = GivenLife(17);
        life->CharacterPersonalData()->SetAge(18);
        AchievementsService().CheckIfCompletedAnyAchievements();
        OpenTab(OccupationView);
        Press(path);
        std::vector<std::string> lines;
        engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
        Press("Positive");
        engine::SetLogSink([](std::string_view) {});
        EXPECT_TRUE(life->CharacterOccupationData()->IsDroppedOutSchool());
        EXPECT_EQ(std::ranges::count(lines, "000 Loaded achievements from CachedData.ACHIEVEMENTS_DATA") > 0, checks);
        CloseViewsAsAResultDoes();
        GameManager::CloseAllPopups();
        Settle();
    }
}

TEST(OccupationTab, SaysWhyAPathIsClosed)
{
    const struct {
        int age;
        const char* path;
        const char* reason;
    } cases[] = {{17, "HigherEducation", "you need to be 18+"},
                 {17, "Business", "start a business. (18+)"},
                 {14, "PartTimeWork", "(15+)"},
                 {17, "Warlord", "private military company"},
                 {66, "Work", "Enjoy life!"},
                 {66, "Musician", "Enjoy life!"}};
    const auto life = GivenLife(30);
    life->CharacterOccupationData()->SetIsPensionerActive(true);
    OpenTab(OccupationView);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    for (const auto& [age, path, reason] : cases) {
        life->CharacterPersonalData()->SetAge(age);
        Press(path);
        EXPECT_TRUE(test::Shows(reason)) << path;
        Press("Ok");
    }
    engine::SetLogSink([](std::string_view) {});
    // A tap names its place on the tab, and a career its name.
    EXPECT_THAT(lines, testing::IsSupersetOf({"section: 1, index: 0", "section: 2, index: 0", "section: 1, index: 2",
                                              "section: 2, index: 1", "Warlord", "section: 2, index: 3"}));
    // A career closed to a pensioner is turned away before it is named.
    EXPECT_THAT(lines, testing::Not(testing::Contains("Musician")));
}

// A pensioner's own cell stays open to a warlord by the job's title and to the other careers by their profession.
TEST(OccupationTab, APensionersOwnCellIsOpenOnlyToTheCareers)
{
    const auto life = GivenLife(30);
    ArrangeCompany();
    life->CharacterOccupationData()->SetIsPensionerActive(true);
    life->CharacterPersonalData()->SetAge(66);
    for (const auto& [title, refused] : {std::pair{"Warlord", false}, std::pair{"Commander", true}}) {
        life->CharacterOccupationData()->SetOccupationTitle(title);
        OpenTab(OccupationView);
        Press("MainOccupation");
        EXPECT_EQ(test::Shows("Enjoy life!"), refused) << title;
        GameManager::CloseAllPopups();
        CloseViewsAsAResultDoes();
    }
}

// A business card goes to its business without logging its place on the tab; only a card whose business is gone
// logs it and goes on as the tab's own first cell, here a jobless one.
TEST(OccupationTab, ABusinessCardLogsItsPlaceOnlyWhenItsBusinessIsGone)
{
    const auto life = GivenLife(30);
    const auto owned = New<CharacterBusinessData>();
    life->SetMainCharacterBusinessData(owned);
    const auto company = New<BusinessData>();
    company->SetCompanyName("Sunny Buns");
    owned->AddToCurrentBusinesses(company);
    life->CharacterOccupationData()->SetIsBusinessActive(true);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });

    OpenTab(OccupationView);
    Press("Business0");
    EXPECT_TRUE(test::Shows("Something is wrong with your business."));
    EXPECT_THAT(lines, testing::Not(testing::Contains("section: 0, index: 0")));
    Press("Ok");
    // An office lost from a damaged file cannot be entered either, and says so in the same words.
    company->AddToOffices(nullptr);
    Press("Business0");
    EXPECT_TRUE(test::Shows("Something is wrong with your business."));
    Press("Ok");
    company->SetOffices({});

    company->SetBusinessUID("another");
    Press("Business0");
    engine::SetLogSink([](std::string_view) {});
    EXPECT_THAT(lines, testing::Contains("section: 0, index: 0"));
    EXPECT_TRUE(test::Shows("You have no active occupation at the moment."));
}

// A business card with one office goes into it in the town, the scene told all it reads there (the flag for a
// business the town's first frame takes), the office given an identity if it had none; with two offices it asks which.
TEST(OccupationTab, ABusinessCardEntersItsOnlyOfficeOrAsksWhichOfTwo)
{
    const auto life = GivenLife(30);
    const auto owned = New<CharacterBusinessData>();
    life->SetMainCharacterBusinessData(owned);
    const auto company = New<BusinessData>();
    company->SetCompanyName("Sunny Buns");
    const auto office = New<BuildingOfficeData>();
    office->SetTitle("Dock Street");
    office->SetExteriorIcon("Exterior_Office_1");
    company->AddToOffices(office);
    owned->AddToCurrentBusinesses(company);
    life->CharacterOccupationData()->SetIsBusinessActive(true);
    Globals().IS_BUSINESS_ACTIVE = false;

    OpenTab(OccupationView);
    Press("Business0");
    EXPECT_TRUE(Globals().IS_BUSINESS_ACTIVE);
    EXPECT_EQ(CityGeneralSceneManager::ActiveScene(), CityActiveSceneMode::Business);
    EXPECT_FALSE(office->UID().empty());
    EXPECT_EQ(BusinessDataService().GetCurrentAccessingBusinessData(), company);
    EXPECT_EQ(BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData(), office);

    GivenLife(30)->SetMainCharacterBusinessData(owned);
    CharacterService::GET_MainCharacterData()->CharacterOccupationData()->SetIsBusinessActive(true);
    const auto second = New<BuildingOfficeData>();
    second->SetTitle("Mill Lane");
    second->SetExteriorIcon("Exterior_Office_2");
    company->AddToOffices(second);
    OpenTab(OccupationView);
    Press("Business0");
    EXPECT_TRUE(test::Shows("Choose Location"));
    EXPECT_TRUE(test::Shows("Mill Lane"));
}

// The paths on offer and the things owned are yellow cards with a white icon frame; the jobless card is grey; the
// finances card keeps the plain white card.
TEST(OccupationTab, CardsAreYellowForPathsAndAssetsAndGreyForTheJobless)
{
    GivenLife(30);
    ArrangeCar("Pip");
    using enum CellBackground;
    const TabSheet occupation = SheetOfTab(OccupationView);
    ASSERT_EQ(occupation.sections.size(), 3u);
    EXPECT_EQ(occupation.sections[0].cells.at(0).background, Grey);
    for (const TabSection& paths : {occupation.sections[1], occupation.sections[2]})
        for (const TabCard& cell : paths.cells)
            EXPECT_EQ(cell.background, Yellow) << cell.name;
    EXPECT_EQ(SheetOfTab(AssetsView).sections.at(0).cells.at(0).background, Yellow);
    EXPECT_EQ(SheetOfTab(FinancesView).sections.at(0).cells.at(0).background, Plain);

    const auto tintOf = [](std::string_view card, const char* part = nullptr) {
        const auto found = engine::Inspector::FindByName(card);
        if (!found)
            return std::string("(no card)");
        return part ? found->widget.Find(part).GetText("tint") : found->widget.GetText("tint");
    };
    OpenTab(OccupationView);
    for (const char* path : {"HigherEducation", "Work", "Sportsperson"}) {
        EXPECT_EQ(tintOf(path), "#fefe03") << path;
        EXPECT_EQ(tintOf(path, "Icon"), "#ffffff") << path;
    }
    CloseViewsAsAResultDoes();
    OpenTab(AssetsView);
    EXPECT_EQ(tintOf("AssetsCar0"), "#fefe03");
}

// The jobless card stands 70 units tall and every path card 55; an owned thing's card is as tall as its lines.
TEST(OccupationTab, TheStatusAndPathCardsHaveTheirOwnHeights)
{
    GivenLife(30);
    ArrangeCar("Pip");
    const auto heightOf = [](std::string_view card) {
        const auto found = engine::Inspector::FindByName(card);
        return found ? found->widget.GetNumber("height") : -1.0;
    };
    // The jobless card takes no tap, so the inspector does not list it; it is drawn by the same binding as the rest.
    EXPECT_EQ(SheetOfTab(OccupationView).sections.at(0).cells.at(0).height, 70);
    OpenTab(OccupationView);
    for (const char* path : {"HigherEducation", "Work", "PartTimeWork", "Business", "Warlord", "Actor", "Sportsperson"})
        EXPECT_EQ(heightOf(path), 55) << path;
    for (const engine::ShownText& shown : engine::Inspector::Texts(engine::Inspector::Scope::Everything))
        EXPECT_FALSE(shown.cut) << shown.text;
    // The three newer careers wear their badge; the older paths none.
    for (const auto& [path, isBadged] :
         {std::pair{"Actor", true}, {"Musician", true}, {"Sportsperson", true}, {"Warlord", false}, {"Work", false}}) {
        const auto found = engine::Inspector::FindByName(path);
        ASSERT_TRUE(found) << path;
        EXPECT_EQ(found->widget.Find("Badge").IsVisible(), isBadged) << path;
    }
    CloseViewsAsAResultDoes();
    OpenTab(AssetsView);
    EXPECT_GT(heightOf("AssetsCar0"), 70);
}

// The home the player lives in wears its badge, a business card its mark; a car, another house and the paths neither.
TEST(AssetsTab, OnlyTheHomeAndTheBusinessesWearTheirMarks)
{
    const auto life = GivenLife(30);
    ArrangeCar("Pip");
    ArrangeHouse("Owned")->SetDoesCharacterLiveInThisProperty(true);
    ArrangeHouse("Other");
    const auto marks = [](std::string_view card) {
        const auto found = engine::Inspector::FindByName(card);
        if (!found)
            return std::string("(no card)");
        return fmt::format("{}{}", found->widget.Find("BadgeHolder").IsVisible() ? "home" : "-",
                           found->widget.Find("Extra").IsVisible() ? "extra" : "-");
    };
    OpenTab(AssetsView);
    EXPECT_EQ(marks("AssetsHouse0"), "home-");
    EXPECT_EQ(marks("AssetsHouse1"), "--");
    EXPECT_EQ(marks("AssetsCar0"), "--");
    CloseViewsAsAResultDoes();

    const auto owned = New<CharacterBusinessData>();
    life->SetMainCharacterBusinessData(owned);
    owned->AddToCurrentBusinesses(New<BusinessData>());
    life->CharacterOccupationData()->SetIsBusinessActive(true);
    OpenTab(OccupationView);
    EXPECT_EQ(marks("Business0"), "-extra");
    EXPECT_EQ(marks("Business"), "--");
    EXPECT_EQ(marks("Actor"), "--");
}

// A card can show the mood of its figures beside its badge: a car's by its condition, logged as read.
TEST(AssetsTab, ACardShowsTheMoodOfItsConditionWhenAskedTo)
{
    GivenLife(30);
    ArrangeCar("Pip");
    OpenTab(AssetsView);
    const auto card = engine::Inspector::FindByName("AssetsCar0");
    ASSERT_TRUE(card);
    const auto* tab = engine::World::Find<AssetsOrOccupationView>();
    ASSERT_TRUE(tab);
    using enum AssetsOrOccupationView::CellType;
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    tab->SetupIconEmotion(0, card->widget, Asset, true);
    engine::SetLogSink([](std::string_view) {});
    EXPECT_THAT(lines, testing::Contains("cutoutValueStr: 80"));
    EXPECT_TRUE(card->widget.Find("Mood").IsVisible());
    EXPECT_TRUE(card->widget.Find("BadgeHolder").IsVisible());
    tab->SetupIconEmotion(0, card->widget, Asset, false);
    EXPECT_FALSE(card->widget.Find("BadgeHolder").IsVisible());

    // An icon named without its folder is found in it; the bare folder stands for none.
    const engine::Widget icon = card->widget.Find("Icon");
    AssetsOrOccupationView::SetupIcon("QuestionIcons/", icon);
    EXPECT_FALSE(icon.IsVisible());
    AssetsOrOccupationView::SetupIcon("QuestionIcons/027-money", icon);
    EXPECT_TRUE(icon.IsVisible());
}

TEST(AssetsTab, ATapOnAnAssetIsLogged)
{
    GivenLife(30);
    ArrangeCar("Pip");
    OpenTab(AssetsView);
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    Press("AssetsCar0");
    engine::SetLogSink([](std::string_view) {});
    EXPECT_THAT(lines, testing::Contains("assets clicked"));
}

// A confirmation asks in a dialog object of its own: No lets it go and changes nothing; Yes ends the job before the
// degrees are offered, and closes the tab.
TEST(OccupationTab, AConfirmationsNoLeavesTheJobAndItsYesEndsIt)
{
    const auto life = GivenLife(30);
    CurrentOccupationData& occupation = *life->CharacterOccupationData();
    occupation.SetIsFullTimeJobActive(true);
    occupation.SetOccupationTitle("Baker");
    OpenTab(OccupationView);
    Press("HigherEducation");
    EXPECT_TRUE(test::Shows("You will be terminated from your current full time job position if you proceed to apply "
                            "for college."));
    Press("Negative");
    EXPECT_FALSE(engine::World::Find<ConfirmDialogUI>());
    EXPECT_TRUE(occupation.IsFullTimeJobActive());
    ASSERT_TRUE(engine::World::Find<AssetsOrOccupationView>());

    Press("HigherEducation");
    Press("Positive");
    EXPECT_FALSE(occupation.IsFullTimeJobActive());
    EXPECT_FALSE(engine::World::Find<AssetsOrOccupationView>());
}

// The person, pet and part-time job screens name the age an action needs when it is tapped too young, and start
// nothing.
TEST(Details, TheScreensNameTheAgeTheirActionsNeed)
{
    int started = 0;
    InteractionsService::OnInteractionStarted.Subscribe(engine::WholeRun(), [&](auto...) { ++started; });
    const auto life = GivenLife(30);
    DynamicDetailsActionsController(DetailsViewType::NPC, RelationAged(4, RelationshipType::Son))
        .SetupControllerAndSpawnView();
    Settle();
    Press("NPC_Chat");
    EXPECT_TRUE(test::Shows("Age 5 Required"));
    EXPECT_TRUE(test::Shows("Character is too young for this interaction."));
    GameManager::CloseAllPopups();
    CloseViewsAsAResultDoes();

    life->CharacterPersonalData()->SetAge(4);
    const auto pet = New<PetCharacter>(true, "Rex", "", "dog_mixed_breed", "", GenderType::Male, 3, PetType::Dog);
    pet->SetLocation(PlayerLocation());
    DynamicDetailsActionsController(DetailsViewType::PetNPC, pet).SetupControllerAndSpawnView();
    Settle();
    Press("Pet_Play");
    EXPECT_TRUE(test::Shows("Character Age 5 Required"));
    GameManager::CloseAllPopups();
    CloseViewsAsAResultDoes();

    life->CharacterPersonalData()->SetAge(14);
    ArrangeJob("Babysitter");
    DynamicDetailsActionsController(DetailsViewType::PartTimeJob, "Babysitter").SetupControllerAndSpawnView();
    Settle();
    Press("Occupation_CoWorkersList");
    EXPECT_TRUE(test::Shows("Age 15 required"));
    EXPECT_EQ(started, 0);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
