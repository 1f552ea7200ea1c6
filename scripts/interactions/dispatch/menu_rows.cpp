// The rows that belong to no single feature: the ways from menu to menu, and the entries that are one call.
#include "engine/core/text.h"
#include "engine/services/links.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/details_actions/actions_list/actions_list.h"
#include "scripts/fame/screens/social_media_list.h"
#include "scripts/foundation/globals.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/main_screen/panels/main_bottom_panel_controller.h"
#include "scripts/occupation/education/interaction_education_service.h"
#include "scripts/occupation/unique_professions/unique_profession_scenario_army.h"
#include "scripts/popups/life_events/love_popup_data_service.h"
#include "scripts/popups/life_events/new_relationship_popup_data_service.h"

#include <algorithm>

namespace TOVRENNA_FILES::Scripts {
namespace {

using enum InteractionType;
using List = ActionsViewType;
using Menu = InteractionMenu;

// A short name that keeps the table below readable; each use yields a row that opens the given
// list.
constexpr auto Opens = ActionsListController::RowOpening;

// For ways that need nothing from the request, which is dropped. Kind::Passage keeps the tap from
// counting as a started action. The function is captured by value, so it lives as long as the row.
InteractionRow Passage(InteractionType type, Action open)
{
    return {type, [open](const InteractionRequest&) { open(); }, InteractionRow::Kind::Passage};
}

// The link is looked up by name at the tap, not when the table is filled. Only the pointer is
// captured, so the name has to be a literal, as it is in the table below.
InteractionRow Link(InteractionType type, const char* name)
{
    return Passage(type, [name] { engine::Links::Open(name); });
}

// Ends in one of three ways: a notice for a player without a home, the house itself, or, when the
// city check says no, nothing further from this function.
void OpenHome()
{
    // A negative house number stands for having no home, so 0 is still a house. This is tested
    // first, and the city check runs only for a player who has one.
    if (InteractionSteps::Player()->CharacterPersonalData()->CurrentlyLivesAtHouseNumber() < 0)
        SupportPopup().LoadAndShowSupportPopupInfo("No House", "You are homeless.",
                                                   "Icons/QuestionIcons/171-exclamation-2");
    else if (MainBottomPanelController().CheckHomeIsInThisCity())
        MainBottomPanelController().ShowHouse();
}

// The free walk of the town is reached from the home's door and by driving one's own car; this entry only says so.
void OpenCity()
{
    SupportPopup().LoadAndShowSupportPopupInfo("Work In Progress", "Check this feature little later.");
}

void OpenSocialMedia()
{
    const std::string& country = InteractionSteps::Player()->CharacterCountryData()->Country();
    // The name only has to contain one of these words, so a longer form of a country's name is
    // caught as well. The first match shows the notice and leaves the function, and the list is
    // not opened.
    for (const char* banning : {"China", "North Korea", "Turkmenistan", "Iran"})
        if (engine::Contains(country, banning))
            return SupportPopup().LoadAndShowSupportPopupInfo("Banned", "Social media is blocked in this country.");
    SocialMediaListController().SetupControllerAndSpawnView();
}

// Drawn anew at every tap, so an app that has just run dry may still come up with someone.
int DrawYearlyAppLimit(const CharacterStatsData& stats)
{
    // Each call is a fresh roll against the stat, so asking twice about the same stat may give two
    // answers.
    const auto succeeds = [](double statValue) {
        return ProbabilityAndRandomizerService().GetRandomChanceBoolOutOf100TargetHigh(statValue);
    };
    // The upper end is left out, so this draws 2, 3 or 4. It is drawn before the rolls below, and
    // so uses up a random number even when its value is then replaced.
    const int limit = SharedRandom().Next(2, 5);
    // One success is enough, and Discipline is rolled only when Willpower has failed. Success
    // draws again from 3 to 5 and does not add to the first limit: a 4 drawn above may still
    // become a 3.
    return succeeds(stats.Willpower()) || succeeds(stats.Discipline()) ? SharedRandom().Next(3, 6) : limit;
}

// The app's popup records the use, and only when its offer is accepted.
InteractionRow App(InteractionType type, Action queueOffer)
{
    const auto use = [queueOffer](const InteractionRequest& request) {
        // The request carries the player here, as in every menu but Person. It is dereferenced at
        // once, so a request without a character must not reach this row.
        const TovrennaCharacter& player = *request.character;
        const int limit = DrawYearlyAppLimit(*player.CharacterStatsData());
        // Asks only about successful uses, with the player's present age as the frame and the
        // limit just drawn. The type comes from the request, so each app is looked up separately.
        const auto uses = player.CharacterActionsDoneData()->CheckSpecificActionDoneWithinAgeFrameAndFrequency(
            request.type, InteractionOutcomeType::Success, "", player.Age(), limit);
        // Leaves before the flag is set and before an offer is queued, so a tap without luck
        // changes nothing here.
        if (uses.reached)
            return SupportPopup().LoadAndShowSupportPopupInfo("No One Available",
                                                              "You didn't have any luck of finding anyone.");
        // Raised before the offer is queued, so that code run by queueOffer already finds it set.
        // This row does not lower it again.
        Globals().IS_COMING_FROM_ACTIONS_INTERACTION = true;
        queueOffer();
        InteractionsService& service = InteractionsService::Instance();
        // The offer has to be in the queue by the time this runs, hence the order. The lambda
        // holds a reference to the service's shared instance, not to something local to this tap.
        service.DelayAction([&service] { service.ShowMainPopupController(); }, 0.3f);
    };
    // The kind is left at its default, Action, so a tap on an app counts as a started action,
    // unlike the Passage rows.
    return {type, use};
}

// This and the next two only load an offer's data, and showing it is left to App. They take no
// arguments so that they can be handed over as its queueOffer.
void OfferDate()
{
    LovePopupDataService().LoadPopupData_NewDating();
}

void OfferHookUp()
{
    LovePopupDataService().LoadPopupData_HookUp();
}

void OfferFriend()
{
    // Uses the shared instance of its service, where the two love offers above make a service
    // object for the single call.
    NewRelationshipPopupDataService::Instance().LoadPopupData_NewFriend();
}

// Belongs to the Person menu, so the character in the request is the child to be sent, not the
// player. Its row in the table names no kind and therefore counts as an action.
void SendToSchool(const InteractionRequest& request)
{
    InteractionEducationService().ExecuteInteraction_Child_SendToSchool_ChooseSchool(request.character);
}

// clang-format off
const InteractionRows tables[] = {
    {Menu::ActionsMain, {
        Passage(InteractiveScene_OpenHome, OpenHome),
        Passage(InteractiveScene_OpenCity, OpenCity),
    }},
    {Menu::ActionsMenu, {
        Opens(LegalAndGovernment_DrivingSchool, List::DrivingSchool),
        Opens(ActionsMenu_Shopping, List::ShoppingMenu),
        Opens(ActionsMenu_Pets, List::PetsMenu),
        Opens(ActionsMenu_LoveAndFriends, List::LoveAndFriendsMenu),
        Opens(ActionsMenu_Leisure, List::LeisureMenu),
        Opens(ActionsMenu_SelfDevelopment, List::SelfDevelopmentMenu),
        Opens(ActionsMenu_SalonAndWellness, List::SalonAndWellnessMenu),
        Opens(ActionsMenu_LegalAndGovernment, List::LegalAndGovernmentMenu),
        Opens(ActionsMenu_Healthcare, List::HealthcareMenu),
        Opens(ActionsMenu_Travel, List::TravelMenu),
        Opens(ActionsMenu_Fame, List::FameMenu),
        Opens(ActionsMenu_Royalty, List::RoyaltyMenu),
        Passage(ActionsMenu_SocialMedia, OpenSocialMedia),
        Opens(ActionsMenu_Commercial, List::CommercialMenu),
        Opens(ActionsMenu_Outlaw, List::OutlawMenu),
        Opens(Shopping_BusinessItems, List::ShopMenu_BusinessItems),
        Opens(SocialMedia, List::SocialMedia),
    }},
    {Menu::Shopping, {
        Opens(Shopping_Clothes, List::ShopClothesMenu),
        Opens(Shopping_BusinessItems, List::ShopMenu_BusinessItems),
    }},
    {Menu::SelfDevelopment, {Opens(ActionsMenu_SportClubs, List::SportClubsMenu)}},
    {Menu::LoveAndFriends, {
        App(LoveAndFriends_DatingApp, OfferDate),
        App(LoveAndFriends_HookupApp, OfferHookUp),
        App(LoveAndFriends_FindFriendsApp, OfferFriend),
    }},
    {Menu::CommunitySocial, {
        Link(CommunitySocial_Instagram, "Instagram"),
        Link(CommunitySocial_Twitter, "Twitter"),
        Link(CommunitySocial_Tiktok, "Tiktok"),
        Link(CommunitySocial_Reddit, "Reddit"),
        Link(CommunitySocial_Discord, "Discord"),
        Link(CommunitySocial_Share, "LinkPage"),
    }},
    {Menu::Education, {
        Passage(Occupation_MyClass, [] { InteractionEducationService().ExecuteInteraction_MyClass(); }),
        Passage(Occupation_Faculty, [] { InteractionEducationService().ExecuteInteraction_Faculty(); }),
        Opens(Occupation_SchoolActiveClubs, List::Occupation_SchoolActiveClubs),
        Opens(Occupation_SchoolGroups, List::Occupation_SchoolGroups),
    }},
    {Menu::Work, {
        Passage(Occupation_CoWorkersList, [] { InteractionWorkService().ExecuteInteraction_CoWorkers(); }),
        Passage(Occupation_ManagementList, [] { InteractionWorkService().ExecuteInteraction_Management(); }),
        Opens(UniqueProfession_Warlord_WarlordOperations, List::UniqueProfessionWarlordOperations),
        Opens(UniqueProfession_Warlord_ManageCompany, List::UniqueProfessionWarlordManageCompany),
        Idle(UniqueProfession_Army_Mission),
    }},
    {Menu::Army, {Passage(UniqueProfession_Army_JoinArmy, [] { UniqueProfessionScenarioArmy().ShowJoiningPopup(); })}},
    {Menu::Person, {{NPC_SendToSchool, SendToSchool}, Idle(Business_BusinessManager)}},
};
// clang-format on

} // namespace
} // namespace TOVRENNA_FILES::Scripts
