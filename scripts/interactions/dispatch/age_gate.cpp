/*
 * Decides whether age lets an action go ahead, by two separate tests: fixed rules chosen by the
 * action's type, and the age that a menu entry asks for. The second test first finds the menu that
 * lists the type, then gathers that menu's entries, then compares the player's age with the
 * entry's. Both lookups walk one table that pairs menus with the functions building their entries.
 * Nothing is kept between calls, so each answer follows the player and the lists as they stand at
 * that moment. A refusal shows its notice and yields false in one step.
 */
#include "scripts/interactions/dispatch/age_gate.h"

#include "scripts/character/age_rules.h"
#include "scripts/character/records/main_character.h"
#include "scripts/interactions/menus/interactions_npc_structure_data_service.h"
#include "scripts/interactions/menus/interactions_structure_data_service.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

using Menu = InteractionMenu;
using Menus = InteractionsStructureDataService;
using Sports = InteractionsStructureDataService2;

// A menu may stand here more than once: Education has two rows, Work seven and Business four, and
// EntriesOf joins them in this order. A menu without a row, such as DrivingSchool or IllegalWork,
// simply has no entries. The table must stay constexpr, because other files call EntriesOf while
// their own globals are being set up before main.
constexpr std::pair<Menu, MenuEntries (*)()> Lists[] = {
    {Menu::Person, [] { return InteractionsNPCStructureDataService::PersonActions(); }},
    {Menu::Pet, [] { return InteractionsNPCStructureDataService().GetInteractionsRelationshipsData_Dog(); }},
    {Menu::ActionsMain, MenuOf<&Menus::GetInteractions_ActionsMainScene>},
    {Menu::ActionsMenu, MenuOf<&Menus::GetInteractions_CityActionsMainScene>},
    {Menu::Healthcare, MenuOf<&Menus::GetInteractions_ActionsHealthcareMenu>},
    {Menu::Outlaw, MenuOf<&Menus::GetInteractions_ActionsOutlawMenu>},
    {Menu::Shopping, MenuOf<&Menus::GetInteractions_ShoppingMenu>},
    {Menu::Pets, MenuOf<&Menus::GetInteractions_PetsMenu>},
    {Menu::Leisure, MenuOf<&Menus::GetInteractions_GoingOutMenu>},
    {Menu::LoveAndFriends, MenuOf<&Menus::GetInteractions_LoveAndFriendsMenu>},
    {Menu::LegalAndGovernment, MenuOf<&Menus::GetInteractions_LegalAndGovernmentMenu>},
    {Menu::SelfDevelopment, MenuOf<&Menus::GetInteractions_SelfDevelopmentMenu>},
    {Menu::SportClubs, MenuOf<&Sports::GetInteractions_SportClubsMenu>},
    {Menu::Fame, MenuOf<&Menus::GetInteractions_ActionsFameMenu>},
    {Menu::SalonAndWellness, MenuOf<&Menus::GetInteractions_SalonAndWellnessMenu>},
    {Menu::Travel, MenuOf<&Menus::GetInteractions_ActionsTravelMenu>},
    {Menu::Commercial, MenuOf<&Menus::GetInteractions_ActionsBank>},
    {Menu::ShopClothes, MenuOf<&Menus::GetInteractions_ShopClothesMenu>},
    {Menu::ShopBusinessItems, MenuOf<&Menus::GetInteractions_ShopMenu_BusinessItems>},
    {Menu::CommunitySocial, MenuOf<&Menus::GetInteractions_CommunitySocial>},
    {Menu::CityMenu, MenuOf<&Menus::GetInteractions_CityMenu>},
    {Menu::SocialMediaPlatform, MenuOf<&Menus::GetInteractions_ActionsSocialMedia>},
    {Menu::SocialMediaAccount, MenuOf<&Menus::GetInteractions_SocialMedia>},
    {Menu::Education, MenuOf<&Menus::GetInteractions_School>},
    {Menu::Education, MenuOf<&Menus::GetInteractions_College>},
    {Menu::Work, MenuOf<&Menus::GetInteractions_FullTimeWork>},
    {Menu::Work, MenuOf<&Menus::GetInteractions_PartTimeWork>},
    {Menu::Work, MenuOf<&Menus::GetInteractions_ProfessionActor>},
    {Menu::Work, MenuOf<&Menus::GetInteractions_ProfessionMusician>},
    {Menu::Work, MenuOf<&Menus::GetInteractions_ProfessionSportsperson>},
    {Menu::Work, MenuOf<&Menus::GetInteractions_ProfessionArmy>},
    {Menu::Work, MenuOf<&Menus::GetInteractions_ProfessionWarlord>},
    {Menu::Car, MenuOf<&Menus::GetInteractions_VehicleCar>},
    {Menu::Boat, MenuOf<&Menus::GetInteractions_Boat>},
    {Menu::Aircraft, MenuOf<&Menus::GetInteractions_Aircraft>},
    {Menu::House, MenuOf<&Menus::GetInteractions_AssetHouse>},
    {Menu::Prison, MenuOf<&Menus::GetInteractions_Prison>},
    {Menu::Business, MenuOf<&Menus::GetInteractions_BusinessMenu>},
    {Menu::Business, MenuOf<&Menus::GetInteractions_Business>},
    {Menu::Business, MenuOf<&Menus::GetInteractions_BusinessManageCompany>},
    {Menu::Business, MenuOf<&Menus::GetInteractions_BusinessReports>},
    {Menu::BusinessOffices, MenuOf<&Menus::GetInteractions_BusinessOffices>},
    {Menu::BusinessSharesAndInvestors, MenuOf<&Menus::GetInteractions_SharesAndInvestors>},
    {Menu::BusinessItemEquipment, MenuOf<&Menus::GetInteractions_BusinessOfficeEquipment>},
    {Menu::BusinessEmployees, MenuOf<&Menus::GetInteractions_BusinessEmployeesList>},
    {Menu::BusinessProduct, MenuOf<&Menus::GetInteractions_BusinessProduct>},
    {Menu::BusinessOfficeAction, MenuOf<&Menus::GetInteractions_BusinessOfficeActions>},
    {Menu::BusinessItem, MenuOf<&Menus::GetInteractions_BusinessItemActions>},
    {Menu::Army, MenuOf<&Menus::GetInteractions_ArmyMenu>},
    {Menu::Warlord, MenuOf<&Menus::GetInteractions_WarlordMenu>},
    {Menu::Actor, MenuOf<&Menus::GetInteractions_ActorMenu>},
    {Menu::Musician, MenuOf<&Menus::GetInteractions_MusicianMenu>},
    {Menu::Sportsperson, MenuOf<&Sports::GetInteractions_SportspersonMenu>},
    {Menu::WarlordPersonnel, MenuOf<&Menus::GetInteractions_Warlord_Personnel>},
    {Menu::WarlordEquipmentMenu, MenuOf<&Menus::GetInteractions_Warlord_EquipmentMenu>},
    {Menu::WarlordFacilitiesMenu, MenuOf<&Menus::GetInteractions_Warlord_FacilitiesMenu>},
    {Menu::WarlordManageCompany, MenuOf<&Menus::GetInteractions_Warlord_ManageCompany>},
    {Menu::WarlordOperations, MenuOf<&Menus::GetInteractions_Warlord_WarlordOperations>},
    {Menu::WarlordContract, MenuOf<&Menus::GetInteractions_Warlord_Contract>},
    {Menu::WarlordEquipment, MenuOf<&Menus::GetInteractions_Warlord_Equipment>},
    {Menu::WarlordRival, MenuOf<&Menus::GetInteractions_Warlord_Rival>},
    {Menu::WarlordFacility, MenuOf<&Menus::GetInteractions_Warlord_Facility>},
    {Menu::WarlordClient, MenuOf<&Menus::GetInteractions_Warlord_Client>},
    {Menu::WarlordMarket, MenuOf<&Menus::GetInteractions_Warlord_Market>},
    {Menu::WarlordMarketBuildFacility, MenuOf<&Menus::GetInteractions_Warlord_MarketBuildFacility>},
    {Menu::WarlordBase, MenuOf<&Menus::GetInteractions_Warlord_BaseHQ>},
};

// The result is false in every case, so that a caller can return it directly or put it after "||"
// as its own answer.
bool Refused(std::string title, std::string text)
{
    SupportPopup().LoadAndShowSupportPopupInfo(std::move(title), std::move(text));
    return false;
}

} // namespace

// Only answers and shows no notice, so it can also be asked while a list is being built. True
// means closed.
bool AgeGate::Forbids(InteractionType type, const Ref<TovrennaCharacter>& other)
{
    using enum InteractionType;
    const Ref<TovrennaCharacter> player = InteractionSteps::Player();
    switch (type) {
    // The apps pair the player with adult strangers, so they open at 18, whatever age their menu opens at.
    case SocialMedia_OnlyFans:
    case LoveAndFriends_DatingApp:
    case LoveAndFriends_HookupApp: return !AgeRules::IsAdult(player);
    // Here the other person's age counts as much as the player's, so the caller has to pass that
    // person for a meaningful answer.
    case NPC_HaveSex:
    case NPC_BirthControl:
    case NPC_MakeBaby:
    case NPC_HookUp: return !AgeRules::AreBothAdults(player, other);
    // These two go by the dating rule of AgeRules instead of the both-adults test above.
    case NPC_Kiss:
    case NPC_StartDating: return !AgeRules::CanDate(player, other);
    // Types without a case pass. A new action that the age rules should close needs its own case
    // here, whatever age its menu entry asks for.
    default: return false;
    }
}

// Forbids makes the decision and this method adds the notice, so a caller that gets false should
// just stop and show nothing more.
bool AgeGate::AllowsUnderTheAgeRules(InteractionType type, const Ref<TovrennaCharacter>& other)
{
    if (!Forbids(type, other))
        return true;
    // With another person present the notice speaks of "character", and its words are the same
    // whichever of the two is too young.
    if (other)
        return Refused(fmt::format("Age {} Required", AgeRules::AdultAge),
                       "Character is too young for this interaction.");
    // With nobody else involved the notice is about the player's own age, and the answer of that
    // test is passed on.
    return AdmitsPlayer(AgeRules::AdultAge);
}

bool AgeGate::AdmitsPlayer(int ageRequired)
{
    // The limit itself is enough: for 18, a player of 18 passes and one of 17 is refused. The
    // notice appears only on refusal, since "||" skips its right side once the left is true.
    return InteractionSteps::Player()->Age() >= ageRequired ||
           Refused(fmt::format("Age {} required", ageRequired),
                   "Please age older to unlock and see a full list of interactions.");
}

bool AgeGate::AdmitsAsItsMenuWould(InteractionType type)
{
    const std::optional<InteractionMenu> menu = OwnMenuOf(type);
    if (!menu)
        return true;
    // Kept in a local because the search below returns an iterator into it, which would dangle if
    // the list were a temporary.
    const MenuEntries entries = EntriesOf(*menu);
    // If the menu lists the type more than once, the first entry's age decides.
    const auto entry = std::ranges::find(entries, type, &InteractionsStructureData::InteractionType);
    // The end test comes first because the entries are built afresh here, after OwnMenuOf looked
    // at its own copy, and the iterator must not be read when nothing was found.
    return entry == entries.end() || AdmitsPlayer(entry->AgeRequired());
}

MenuEntries AgeGate::EntriesOf(InteractionMenu menu)
{
    MenuEntries entries;
    // The loop runs to the end of the table and does not stop at the first match, since later rows
    // may belong to the same menu.
    for (const auto& [target, build] : Lists)
        if (target == menu)
            std::ranges::move(build(), std::back_inserter(entries));
    return entries;
}

std::optional<InteractionMenu> AgeGate::OwnMenuOf(InteractionType type)
{
    for (const auto& [menu, build] : Lists) {
        // The range follows the order in which InteractionMenu declares its values: ActionsMain
        // through ShopClothes count, while Person, Pet and everything from ShopBusinessItems on do
        // not. Moving a value in that enum changes the answer here. The test also comes before
        // build(), so lists outside the range are never built.
        if (menu < Menu::ActionsMain || menu > Menu::ShopClothes)
            continue;
        // The first table row that lists the type wins, so the order of Lists matters for a type
        // found in several menus.
        if (std::ranges::count(build(), type, &InteractionsStructureData::InteractionType) > 0)
            return menu;
    }
    // AdmitsAsItsMenuWould reads the empty result as "no age to test" and lets the action through.
    return {};
}

} // namespace TOVRENNA_FILES::Scripts
