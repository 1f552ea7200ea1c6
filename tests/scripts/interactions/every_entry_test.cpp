// Plays every row of the dispatcher through the real popups, once rich and once penniless.
#include "engine/core/log.h"
#include "scripts/acting/career/actor_system.h"
#include "scripts/character/pets/pet_data_service.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/foundation/dialog/confirm_dialog_ui.h"
#include "scripts/foundation/scenes/scene_helper_service.h"
#include "scripts/interactions/dispatch/age_gate.h"
#include "scripts/interactions/interactions_service.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/outlaw/prison_logic_service.h"
#include "scripts/popups/view/base_popup_view.h"
#include "scripts/relationships/relationship_service.h"
#include "tests/support/life.h"
#include "tests/support/screens.h"
#include "tools/pilot/arranged_assets.h"

#include <algorithm>
#include <set>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Control;
using engine::Inspector;
using Menu = InteractionMenu;
using enum InteractionType;

// Advances the world in steps of an eighth of a second, so 0.5 makes four steps. An eighth is
// exact in binary and the sum does not drift; a time that is no multiple of it is rounded up to
// the next step.
void Wait(float seconds)
{
    for (float passed = 0; passed < seconds; passed += 0.125f)
        engine::World::Step(0.125f);
}

// Chooses who the other person has to be for the row to make sense, such as a wife for a divorce
// or a girlfriend for a proposal. A type that is not named here gets a friend, so a new action
// that needs a certain relation has to be added as a case.
RelationshipType RelationThatOffers(InteractionType type)
{
    switch (type) {
    case NPC_SwitchLife:
    case NPC_SendToSchool: return RelationshipType::Daughter;
    case NPC_GetMarried: return RelationshipType::Fiancee;
    case NPC_Divorce:
    case AdoptChild: return RelationshipType::Wife;
    case NPC_Propose:
    case NPC_BreakUp:
    case NPC_BirthControl:
    case NPC_AskToMoveIn:
    case NPC_AskToMoveOut: return RelationshipType::Girlfriend;
    case NPC_BecomeFriends: return RelationshipType::Coworker;
    default: return RelationshipType::Friend;
    }
}

// Makes the other person of a row and ties them to the player's life: a daughter is 8, anyone else
// 30.
Ref<TovrennaCharacter> AddPerson(const Ref<MainCharacter>& life, RelationshipType kind)
{
    const int age = kind == RelationshipType::Daughter ? 8 : 30;
    const auto person = RelationshipService().GetCharacterFromAgeAndRelationship(
        age, GenderType::Female, kind, CountryCodeType::US, life->CharacterCountryData()->City());
    // The person gets a copy of the player's country data, so both are in the same city; a person
    // elsewhere would be refused with a notice about the location before the action starts.
    person->SetCharacterCountryData(New<CharacterCountryData>(*life->CharacterCountryData()));
    person->CharacterRelationshipsData()->SetRelationshipWithMainCharacterStat(100);
    life->CharacterRelationshipsData()->AddToRelationshipsList(person);
    // The three romantic kinds are also entered as the player's partner, in addition to their
    // place in the list of relationships.
    if (kind == RelationshipType::Girlfriend || kind == RelationshipType::Fiancee || kind == RelationshipType::Wife)
        life->CharacterLoveData()->SetPartnerCharacter(person);
    return person;
}

// Matches the ownership to the row: paying off needs a mortgage and ending a contract needs a
// rented house, while the other house actions are played on one that is owned.
Ref<HouseData> AddHouse(InteractionType type)
{
    const auto owner = type == HouseAsset_PayOffMortgageProperty    ? PropertyOwnerType::Mortgage
                       : type == HouseAsset_EndRentContractProperty ? PropertyOwnerType::Rent
                                                                    : PropertyOwnerType::Own;
    return ArrangeHouse("Cottage", owner);
}

// Starts a new life that has whatever the entry is about.
InteractionRequest Arrange(Menu menu, InteractionType type, int64_t money)
{
    test::Restart();
    // The education menu is played by a pupil of 16, and every other menu by an adult of 30.
    const auto life = GivenLife(menu == Menu::Education ? 16 : 30);
    // The education type is passed with each request, whatever the menu; the cases below add the
    // one person, pet or asset that their menu acts on.
    InteractionRequest request{.type = type, .education = life->CharacterOccupationData()->EducationType()};
    switch (menu) {
    case Menu::Person:
        request.character = AddPerson(life, RelationThatOffers(type));
        // The agent's own actions need the person to be the player's acting agent, so the friend
        // just made is given that post as well.
        if (engine::NameOf(type).starts_with("UniqueProfession_Actor_ActingAgent"))
            ActorSystem().Career().SetActingAgentManager(New<ActingAgent>(request.character, 15, 10, 100));
        break;
    case Menu::Pet:
        PetDataService().CreateAndAddRandomPetToCharacter(life);
        // Takes the last pet in the list as the one just added, then moves it to the player's
        // place, because a pet elsewhere is refused with a notice.
        request.pet = life->CharacterPetData()->PetCharacters().back();
        request.pet->SetLocation(PlayerLocation());
        break;
    case Menu::Car: request.car = ArrangeCar("Runabout"); break;
    case Menu::Boat: request.boat = ArrangeBoat("X2"); break;
    case Menu::Aircraft: request.aircraft = ArrangeAircraft("B4"); break;
    case Menu::House: request.house = AddHouse(type); break;
    case Menu::Work:
        OccupationDataService().MakeCharacterOccupation_GetRandomFullTimeWork(life, CountryCodeType::US, false);
        // The actor's own actions are played on a role under contract.
        if (engine::NameOf(type).starts_with("UniqueProfession_Actor_")) {
            ActorSystem actor;
            for (const auto& role : actor.GetListOfActingProjects(ActorProductionPlatformType::TV, 1)) {
                // The episodes are set before the pay is asked for, so that the yearly pay is
                // worked out from the role as it will be played.
                role->SetEpisodesCount(10);
                actor.StartActorProfession(actor.YearlyPayOf(*role), role);
            }
        }
        break;
    case Menu::Prison:
        PrisonLogicService().PutCharacterInPrison(life, {New<Crime>(CrimeType::Theft, 3, false)}, false);
        break;
    case Menu::Fame:
        // The fame record has to be in place first, since the next line marks it as famous.
        life->SetCharacterFameData(New<CharacterFame>());
        life->CharacterFameData()->SetIsFamous(true);
        break;
    default: break;
    }
    // Drops whatever the arranging has queued, such as news of the job or the prison, so that the
    // popups answered later come from the entry itself.
    QueuesDispatcher::ClearMainPopupQueue();
    // Set last, so that nothing done while arranging can change the sum: the run starts with
    // exactly 50,000,000 or 0.
    life->CharacterFinancesData()->SetBankBalance(money);
    return request;
}

// Compares only the beginning of the name, with case, so "Picker" also covers a control called
// "Picker2".
bool IsNamed(const Control& control, std::initializer_list<std::string_view> beginnings)
{
    return std::ranges::any_of(beginnings, [&](std::string_view start) { return control.name.starts_with(start); });
}

// Ordinary popups and confirm dialogs are looked up as separate types, so both have to be asked
// for.
bool IsPopupOpen()
{
    return engine::World::Find<BasePopupView>() || engine::World::Find<ConfirmDialogUI>();
}

// Fills a popup in, picks its first row and says yes. What has been through that once is left instead.
void Answer(std::set<std::string>& answered)
{
    // One snapshot serves the whole call: the taps below choose from the controls as they were at
    // its start, and what a tap opens is seen in the next round. Covered controls are removed, as
    // they belong to something beneath the front.
    std::vector<Control> controls = Inspector::Controls();
    std::erase_if(controls, [](const Control& control) { return control.reach == Control::Reach::Covered; });
    // Taps the first control that fits, in the order of the snapshot, and returns true only if
    // there was one and the tap was accepted. The callers chain on that result.
    const auto tap = [&](auto wanted) {
        const auto control = std::ranges::find_if(
            controls, [&](const Control& one) { return one.kind == Control::Kind::Tap && wanted(one); });
        return control != controls.end() && Inspector::Tap(*control);
    };
    const auto agrees = [](const Control& one) { return IsNamed(one, {"Confirm", "Positive", "Answer", "Ok"}); };
    const auto leaves = [](const Control& one) { return IsNamed(one, {"Close", "Negative", "Cancel"}); };

    // Each picker is opened once per run. Its name is recorded only after it has proved to be a
    // picker, and a second `insert` of the same name gives false, so the search passes over it and
    // the popup can be answered.
    if (tap([&](const Control& one) { return IsNamed(one, {"Picker"}) && answered.insert(one.name).second; }))
        return;

    // The popup is known by its uncovered titles and its control names: a title "Buy" with two
    // buttons becomes "Buy Positive Negative". The same title over other buttons therefore counts
    // as a new popup.
    std::string popup;
    for (const engine::ShownText& shown : Inspector::Texts())
        popup += shown.isTitle && !shown.covered ? shown.text : "";
    for (const Control& control : controls)
        popup += ' ' + control.name;
    // The order matters: with no popup open nothing is recorded, and a plain view goes straight to
    // the leaving below. A popup whose key is already in the set goes there too, which keeps one
    // that reopens after a yes from looping for ever.
    if (IsPopupOpen() && answered.insert(popup).second) {
        for (const Control& control : controls)
            if (control.kind == Control::Kind::Type)
                Inspector::Type(control, control.widget.GetFlag("numeric") ? "100" : "Robin");
        if (std::ranges::any_of(controls, agrees)) {
            // Selects a row before agreeing, since some popups want a choice. The result is
            // ignored because a popup without rows is fine; buttons that share, ask the parents or
            // open a picker are not rows.
            tap([&](const Control& one) {
                return !agrees(one) && !leaves(one) && !IsNamed(one, {"Share", "AskParents", "Picker"});
            });
            if (tap(agrees))
                return;
        }
    }
    // Each step runs only if the one before it did nothing: leave, else agree, else press escape,
    // else tap whatever there is. Agreeing is needed here for a notice whose only button is an
    // "Ok".
    tap(leaves) || tap(agrees) || Inspector::PressEscape() || tap([](const Control&) { return true; });
}

// Over when the main screen is bare, the life has ended or another scene has taken over.
bool IsOver()
{
    // Comes first because the checks below are about the main screen, which another scene has
    // replaced.
    if (!SceneHelperService().IfSceneIsMain())
        return true;
    // An open popup always keeps the run going, even after the player has died, so the notices of
    // a death are still answered.
    return !IsPopupOpen() && (!GameManager::HasActiveViewsDisplayed() || !InteractionSteps::Player()->IsAlive());
}

// Answers popups until nothing is left, with a fresh memory for each run. The first wait gives the
// entry time to open something; without it the bare screen would already count as the end.
void PlayToTheEnd()
{
    std::set<std::string> answered;
    Wait(0.5f);
    // The cap stops a popup that never closes: 120 rounds of half a second, about a minute of
    // stepped time.
    for (int round = 0; round < 120 && !IsOver(); ++round) {
        // Texts carry marks such as "$_You_I" that are replaced before they are shown, so a "$_"
        // on the screen is one that was left unfilled.
        for (const engine::ShownText& shown : Inspector::Texts())
            EXPECT_THAT(shown.text, testing::Not(testing::HasSubstr("$_")));
        Answer(answered);
        Wait(0.5f);
    }
    // The message is built only when the check fails, and names the canvas of the first text
    // shown.
    EXPECT_TRUE(IsOver()) << "stuck in " << Inspector::Texts().at(0).canvas;
}

// The parameter is the menu, so each menu is a test of its own that can be run alone.
class EveryEntry : public testing::TestWithParam<Menu> {};

TEST_P(EveryEntry, RunsToItsEndRichAndPenniless)
{
    const Menu menu = GetParam();
    // The types come from the dispatcher's rows and not from the menu's list, so a row that its
    // list leaves out is played too. Each is arranged afresh for either sum.
    for (const InteractionType type : InteractionRows::TypesOf(menu))
        for (const int64_t money : {int64_t{50'000'000}, int64_t{0}}) {
            SCOPED_TRACE(fmt::format("{} with {}", engine::NameOf(type), money));
            const InteractionRequest request = Arrange(menu, type, money);
            EXPECT_NO_THROW(InteractionsService::Instance().Execute(menu, request));
            PlayToTheEnd();
            // Any logged error or missing resource fails the entry, even if its popups closed as
            // they should. The count is cleared afterwards, so that one entry's faults are not
            // charged to the next.
            EXPECT_EQ(engine::FaultCount(engine::Fault::Error) + engine::FaultCount(engine::Fault::MissingResource), 0);
            engine::ClearFaults();
        }
}

// Names each test after its menu instead of a number, as in
// "Menus/EveryEntry.RunsToItsEndRichAndPenniless/Pet".
INSTANTIATE_TEST_SUITE_P(Menus, EveryEntry, testing::ValuesIn(engine::EnumValues<Menu>()),
                         [](const auto& menu) { return std::string(engine::NameOf(menu.param)); });

TEST(InteractionRows, NoTwoFeaturesClaimOneRow)
{
    EXPECT_THAT(InteractionRows::Clashes(), testing::IsEmpty());
}

// Looks each listed entry up under the menu that lists it, so a row under another menu does not
// count. Entries of type None are passed over, and the names are gathered so that one failure
// reports all of them.
TEST(InteractionRows, EveryListedEntryHasOne)
{
    std::string missing;
    for (const Menu menu : engine::EnumValues<Menu>())
        for (const InteractionsStructureData& entry : AgeGate::EntriesOf(menu))
            if (entry.InteractionType() != None && !InteractionRows::Find(menu, entry.InteractionType()))
                missing += fmt::format(" {}", engine::NameOf(entry.InteractionType()));
    EXPECT_THAT(missing, testing::IsEmpty());
}

// The types that no menu's dispatch carries out: those the menus route to nothing, the character pages of their own
// controller, the items, recorded outcomes, and the kinds that no list offers.
constexpr InteractionType LeftWithoutARow[] = {
    None,
    // Routed to nothing by their menus.
    Healthcare_Fertility,
    Healthcare_Psychotherapist,
    Healthcare_AlternativeMedicine,
    Leisure_Casino,
    Leisure_WatchTV,
    Leisure_PlayVideoGame,
    Leisure_GoToConcert,
    Leisure_FortuneCookie,
    Leisure_Lottery,
    LegalAndGovernment_Lawsuit,
    LegalAndGovernment_MakeWill,
    Outlaw_Misconduct,
    SelfDevelopment_MartialArts,
    SelfDevelopment_PlayInstrument,
    SelfDevelopment_Golfing,
    SelfDevelopment_RideBike,
    Commercial_Detective,
    Business_NPC_AssignTask,
    Occupation_SkipWork,
    Occupation_Retire,
    Prison_BribeGuard,
    UniqueProfession_Musician_Marketing,
    // The character screen opens its pages itself.
    CharacterAndInventory_Assets,
    CharacterAndInventory_Items,
    CharacterAndInventory_Skills,
    CharacterAndInventory_Attributes,
    CharacterAndInventory_WantsAndFears,
    CharacterAndInventory_Finances,
    // An item's actions are listed and handled by nobody.
    ItemAsset_Sell,
    ItemAsset_ThrowAway,
    ItemAsset_Repair,
    // Recorded as what happened, or named by the relatives' reactions.
    NPC_MakeBaby,
    Occupation_GetJob,
    // Kinds that no list offers, or lists that nothing opens.
    Business_Menu,
    Business_ManageProductsMenu,
    VehicleAsset_UseCarAsTaxi,
    VehicleAsset_GiftCar,
    VehicleAsset_ListenToMusicInCar,
    VehicleAsset_ScrapCar,
    VehicleAsset_CarService,
    VehicleAsset_GetFuel,
    BoatAsset_Gift,
    AircraftAsset_Gift,
    UniqueProfession_Sportsperson_Team,
    UniqueProfession_Politician_SchoolBoardDirector,
    UniqueProfession_Politician_MayorOfCity,
    UniqueProfession_Politician_GovernorOfState,
    UniqueProfession_Politician_PresidentOfCountry,
    UniqueProfession_Politician_Agenda,
    UniqueProfession_Politician_ApprovalRatings,
    UniqueProfession_Politician_Headlines,
    UniqueProfession_Politician_LawReview,
    UniqueProfession_Politician_Rally,
    UniqueProfession_Politician_Resign,
    UniqueProfession_Politician_Speech,
    UniqueProfession_Mafia_JoinMafiaType,
    UniqueProfession_Mafia_Family,
    UniqueProfession_Mafia_Crime,
    UniqueProfession_Mafia_Informant,
    UniqueProfession_Mafia_Leave,
    UniqueProfession_Mafia_Promotion,
    UniqueProfession_Mafia_WorkHarder,
    Royalty_Abdicate,
    Royalty_Celebrity,
    Royalty_Execute,
    Royalty_Honorific,
    Royalty_LawReview,
    Royalty_PublicDisservice,
    Royalty_PublicService,
    NPC_GoToMovies,
    NPC_PartyWith,
    NPC_ForceToGetJob,
    NPC_Cuddle,
    NPC_AskOut,
    NPC_ActNaughty,
    NPC_Bully,
    NPC_Karaoke,
    NPC_ForceToHaveKids,
    NPC_DiscussBoss,
    NPC_HookUp,
    NPC_Prank,
    NPC_Gossip,
    NPC_Rumor,
    NPC_Flirt,
    NPC_Mess,
    NPC_ActUp,
    NPC_Disrespect,
    NPC_SuckUp,
    NPC_ReportClassmate,
    NPC_ReportTeacher,
    NPC_ReportProfessor,
    NPC_Seduce,
    NPC_AskForPromotion,
    NPC_AskForRaise,
    NPC_ForceToGivePromotion,
    NPC_SeeOtherRelationships,
    // Never made by their menu's dispatch.
    UniqueProfession_Warlord_Contract_AssignPersonnel,
    UniqueProfession_Warlord_Contract_Briefing,
    UniqueProfession_Warlord_Rival_Alliance,
};

// Holds the list above to the rows in both directions. A new type with neither a row nor a place
// in the list is reported as missing; a listed type that gains a row, say NPC_MakeBaby, is
// reported as unexpected until it is taken off the list.
TEST(InteractionRows, EveryTypeHasARowUnlessNothingCarriesItOut)
{
    std::string missing;
    std::string unexpected;
    for (const InteractionType type : engine::EnumValues<InteractionType>()) {
        const bool left = std::ranges::find(LeftWithoutARow, type) != std::end(LeftWithoutARow);
        const auto menus = engine::EnumValues<InteractionMenu>();
        // One row under any menu is enough here; whether it is the right menu is left to the test
        // of the listed entries.
        const bool found = std::ranges::any_of(menus, [&](Menu menu) { return InteractionRows::Find(menu, type); });
        if (!found && !left)
            missing += fmt::format(" {}", engine::NameOf(type));
        if (found && left)
            unexpected += fmt::format(" {}", engine::NameOf(type));
    }
    EXPECT_THAT(missing, testing::IsEmpty());
    EXPECT_THAT(unexpected, testing::IsEmpty());
}

// Rows that a menu's dispatch carries although the menu's own list does not show them.
TEST(InteractionRows, DispatchCarriesWhatItsListLeavesOut)
{
    // Only the rows are looked up, not the lists, so this guards against a row being dropped
    // because no list seems to use it.
    for (const auto& [menu, type] :
         {std::pair{Menu::ShopBusinessItems, ShopBusinessMenu_Workstations}, std::pair{Menu::Fame, Fame_Celebs},
          std::pair{Menu::Fame, Fame_DramaAndScandals}, std::pair{Menu::Work, UniqueProfession_Warlord_Market}})
        EXPECT_TRUE(InteractionRows::Find(menu, type)) << engine::NameOf(type) << " in " << engine::NameOf(menu);
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
