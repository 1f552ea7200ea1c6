#include "tools/pilot/random_player.h"

#include "engine/core/text.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "scripts/business/office/business_manager.h"
#include "scripts/business/office/cube_placer.h"
#include "scripts/business/office/sales_day_report.h"
#include "scripts/character/character_service.h"
#include "scripts/city/happenings/city_happening_manager.h"
#include "scripts/city_scene/characters/player_character.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/city_scene/shell/hud_script.h"
#include "scripts/fame/records/social_media_data.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/warlord/contracts/unique_profession_warlord_processor_manager.h"
#include "tools/pilot/game_watch.h"
#include "tools/pilot/road_route.h"

#include <cmath>
#include <cstdio>
#include <fmt/core.h>

namespace pilot {
namespace {

using engine::Control;
using engine::Inspector;

constexpr float LongestWait = 60;
constexpr int MostTurnsInAYear = 1500;
constexpr int MostRestarts = 20;

// An errand that has not led anywhere in this many turns is given up for the year.
constexpr int MostErrandTurns = 40;

// After its deed, an errand answers the screens that follow until this many turns pass without an answer, or it has
// given the most answers.
constexpr int AnswersAfterADeed = 8;
constexpr int MostAnswers = 60;

constexpr std::string_view TextsToType[] = {"Ada", "Milo",  "Zoë", "O'Neil",
                                            "250", "12000", "",    "<b>Bo</b> {0} $_NAME 🙂"};

bool IsWayOut(const Control& control)
{
    return control.name == "Close" || control.name == "Back" || control.name == "CloseBtn";
}

bool IsAside(const Control& control)
{
    return control.name == "Live" || IsWayOut(control) || control.kind == Control::Kind::Scroll;
}

// What a life can do changes at these ages, so each stage is explored afresh.
int StageOf(int age)
{
    constexpr int Starts[] = {6, 13, 18, 30, 60};
    return static_cast<int>(std::ranges::upper_bound(Starts, age) - std::begin(Starts));
}

// What a shop and a military company are founded with at the least, and what the bank lends at most.
constexpr int64_t ShopFunds = 30'000;
constexpr int64_t CompanyFunds = 500'000;
constexpr int64_t Loan = 50'000;

// The town's happenings as their rows name them, and the places whose lists hold them.
const std::vector<Step> HappeningPlaces = {{.name = "City"}, {.name = "Shopping Mall"}, {.name = "Street Crossing"},
                                           {.name = "Park"}, {.name = "Warehouses"},    {.name = "Neighbourhood"}};
const std::vector<Step> Happenings = {{.name = "Car Drag Racing"},         {.name = "Lost Pet Search"},
                                      {.name = "City Park Clean Up"},      {.name = "Street Performance Challenge"},
                                      {.name = "Citywide Scavenger Hunt"}, {.name = "Bank Heist"},
                                      {.name = "Deal With Bullies"},       {.name = "Help Crossing The Road"}};

// The members and machines that a mission's start popup lists to send, by the kind in their rows.
const std::vector<Step> UnitsToSend = {
    {.label = "(Soldier)"},     {.label = "(Sniper)"},     {.label = "(Heavy Gunner)"},
    {.label = "(Engineer)"},    {.label = "(Scout)"},      {.label = "(Pilot)"},
    {.label = "(Infiltrator)"}, {.label = "(Negotiator)"}, {.label = "(Hacker)"}};

std::string Amount(int64_t amount)
{
    return std::to_string(amount);
}

// What a player answers to go through with what they started.
std::vector<Step> Agreement(std::initializer_list<Step> more = {})
{
    std::vector<Step> steps = {{.name = "Confirm"}, {.name = "Positive"}, {.label = "Yes"}, {.name = "Ok"}};
    steps.insert(steps.end(), more);
    return steps;
}

} // namespace

bool Step::Leads(const Control& control) const
{
    const bool isNamed = isPrefix ? control.name.starts_with(name) : control.name == name;
    return (isNamed || (name.empty() && !label.empty())) && (label.empty() || engine::Contains(control.label, label)) &&
           (canvas.empty() || control.canvas == canvas);
}

std::span<const std::string_view> RandomPlayer::Plans()
{
    static constexpr std::string_view Named[] = {"drive", "happenings", "shop", "military company",
                                                 "music", "acting",     "sport"};
    return Named;
}

bool RandomPlayer::IsPlan(std::string_view what)
{
    return std::ranges::find(Plans(), what) != Plans().end();
}

void RandomPlayer::Want(std::string_view what)
{
    if (!IsPlan(what))
        throw std::invalid_argument("no such plan: " + std::string(what));
    wanted.emplace(what);
}

void RandomPlayer::DrawPlans()
{
    plans = {
        .marries = random.Next(10) < 7,
        .children = random.Next(4),
        .offends = random.Next(10) < 3,
        .buys = random.Next(10) < 6,
        .takesOver = random.Next(4) > 0,
        .heedsHealth = random.Next(10) < 4,
        .undoes = random.Next(10) < 4,
        .raises = random.Next(10) < 7,
        .walksTown = random.Next(10) < 4,
        .goesOnline = random.Next(10) < 3,
    };
    // One life in four sets its heart on a career of its own; a boy dreams more often of playing for a team, and the
    // more so when his town has one.
    using Career = Plans::Career;
    constexpr Career Careers[] = {Career::Sport, Career::Music, Career::Acting};
    const bool hasHomeTeam = now && now->homeTeam;
    const bool isBoy = now && !now->isFemale;
    if (random.Next(4) == 0)
        plans.career = random.Pick(Careers);
    else if (isBoy && random.Next(hasHomeTeam ? 2 : 3) == 0)
        plans.career = Career::Sport;
    if (wanted.contains("music"))
        plans.career = Career::Music;
    else if (wanted.contains("acting"))
        plans.career = Career::Acting;
    else if (wanted.contains("sport"))
        plans.career = Career::Sport;
    // The sport of the home team, or any, whose team the grown-up moves to.
    constexpr std::string_view Sports[] = {"Soccer", "AmericanFootball", "Basketball", "Baseball", "Hockey"};
    plans.sport = hasHomeTeam ? now->homeTeam->sport : std::string(random.Pick(Sports));
    DrawCompanyPlans();
}

// Some lives take the wheel in town, and go there the more for it; some play the town's happenings; some found a
// shop, borrowing for it when they must. Half would found a military company once they can afford one: the plan waits
// for half a million in the bank, which most lives never hold, and asks nothing of a life until then.
void RandomPlayer::DrawCompanyPlans()
{
    plans.drives = random.Next(10) < 3 || wanted.contains("drive");
    plans.walksTown = plans.walksTown || plans.drives;
    plans.playsHappenings = random.Next(10) < 3 || wanted.contains("happenings");
    plans.runsShop = random.Next(10) < 3 || wanted.contains("shop");
    plans.commands = random.Next(10) < 5 || wanted.contains("military company");
}

// The first that applies, of what this life wants and has not given up on this year.
std::optional<Errand> RandomPlayer::ErrandNow() const
{
    if (!now)
        return std::nullopt;
    const LifeInHand& life = *now;
    const auto isOpen = [&](std::string_view what) {
        const auto turns = errandTurns.find(what);
        return turns == errandTurns.end() || turns->second < MostErrandTurns;
    };
    const auto wants = [&](std::string_view what, bool applies) { return applies && isOpen(what); };
    const std::vector<Step> toPartner = {{.name = "Relationships"}, {.name = "Cell", .label = life.partner}};
    using Bond = LifeInHand::Bond;

    if (!life.isAlive)
        return wants("heir", plans.takesOver && !life.heirs.empty())
                   ? std::optional<Errand>({"heir",
                                            {{.name = "ContinueAsChild"}},
                                            {{.name = "", .canvas = "ContinueLifeAsCharacterListView"}},
                                            Agreement()})
                   : std::nullopt;
    if (wants("undo", regrets && plans.undoes))
        return Errand{"undo", {}, {{.name = "TravelBack"}}, Agreement()};
    // The prison's own doors belong to the city; a sentence is served by living on, or taken back.
    if (life.isInPrison)
        return std::nullopt;
    if (wants("doctor", plans.heedsHealth && (life.isIll || life.health < 60)))
        return Errand{"doctor",
                      {{.name = "Actions"}, {.name = "ActionsMenu_Healthcare"}},
                      {{.name = "Healthcare_VisitDoctor"}},
                      Agreement()};

    const bool isGrownUp = life.age >= 18 && life.age <= 60;
    if (wants("date", plans.marries && isGrownUp && life.bond == Bond::None))
        return Errand{"date",
                      {{.name = "Actions"}, {.name = "ActionsMenu_LoveAndFriends"}},
                      {{.name = "LoveAndFriends_DatingApp"}},
                      {{.name = "Answer0", .label = "Date"}, {.name = "Ok"}}};
    if (wants("propose", plans.marries && isGrownUp && life.bond == Bond::Dating && life.yearsTogether >= 1))
        return Errand{"propose", toPartner, {{.name = "NPC_Propose"}}, Agreement()};
    if (wants("marry", plans.marries && isGrownUp && life.bond == Bond::Engaged))
        return Errand{"marry", toPartner, {{.name = "NPC_GetMarried"}}, Agreement()};

    const bool canBeParents = life.age <= 45 && life.partnerAge >= 18 && life.partnerAge <= 45;
    if (wants("baby", life.children < plans.children && life.bond != Bond::None && isGrownUp && canBeParents))
        return Errand{"baby",
                      toPartner,
                      {{.name = "NPC_HaveSex"}, {.name = "AdoptChild"}},
                      Agreement({{.label = "Just do it"}, {.name = "Tap"}})};

    // A parent spends some time with the youngest child every other year.
    if (wants("raise", plans.raises && life.children > 0 && years % 2 == 0))
        return Errand{"raise",
                      {{.name = "Relationships"}, {.name = "Cell", .label = life.youngestChild}},
                      {{.name = "NPC_SpendTime"},
                       {.name = "NPC_Chat"},
                       {.name = "NPC_Hug"},
                       {.name = "NPC_Compliment"},
                       {.name = "NPC_Present"},
                       {.name = "NPC_SendToSchool"}},
                      Agreement({{.name = "Option"}})};
    if (wants("crime", plans.offends && life.age >= 16 && life.age <= 60))
        return Errand{"crime",
                      {{.name = "Actions"}, {.name = "ActionsMenu_Outlaw"}},
                      {{.name = "Outlaw_Pickpocket"}, {.name = "Outlaw_Scam"}},
                      Agreement({{.name = "Option"}})};
    // Now and then into town, to walk about, talk to people and take an errand: home first, and out of its front door.
    if (wants("town", plans.walksTown && life.age >= 5 && years % 6 == 2))
        return Errand{
            "town", {}, {{.name = "Home"}}, Agreement({{.label = "Accept"}, {.label = "OK"}, {.label = "Cancel"}})};
    // Online from 13: a phone first, then an account or two, a post now and then and, with money to spare, followers
    // bought every other year, which is the likeliest way to fame; a closed account is appealed.
    const bool isOnline = plans.goesOnline && life.age >= 13;
    const std::vector<Step> toAccounts = {{.name = "Actions"}, {.name = "ActionsMenu_SocialMedia"}};
    if (wants("phone", isOnline && !life.hasSmartphone && life.money >= 1'000))
        return Errand{"phone",
                      {{.name = "Actions"}, {.name = "ActionsMenu_Shopping"}, {.name = "Shopping_Items"}},
                      {{.name = "BuySmartphone"}},
                      Agreement()};
    if (wants("sign up", isOnline && life.hasSmartphone && life.accounts < 2)) {
        using enum TOVRENNA_FILES::Scripts::SocialMediaType;
        using TOVRENNA_FILES::Scripts::ShownName;
        return Errand{"sign up",
                      toAccounts,
                      {{.label = ShownName(Instagram)},
                       {.label = ShownName(TikTok)},
                       {.label = ShownName(YouTube)},
                       {.label = ShownName(TwitterX)}},
                      {{.name = "SignUp"}, {.name = "Ok"}}};
    }
    if (wants("appeal", isOnline && life.accounts > life.activeAccounts && years % 2 == 0))
        return Errand{
            "appeal", {{.name = "Actions"}}, {{.name = "ActionsMenu_SocialMedia"}}, Agreement({{.label = "(@"}})};
    std::vector<Step> toAnAccount = toAccounts;
    toAnAccount.push_back({.label = "(@"});
    if (wants("followers",
              isOnline && life.activeAccounts > 0 && life.money >= 5'000 && !life.isFamous && years % 2 == 0))
        return Errand{
            "followers", toAnAccount, {{.name = "SocialMedia_BuyFollowers"}}, Agreement({{.name = "Option"}})};
    if (wants("post", isOnline && life.activeAccounts > 0 && years % 3 == 1))
        return Errand{"post",
                      toAnAccount,
                      {{.name = "SocialMedia_Post"},
                       {.name = "SocialMedia_PostVideoYouTube"},
                       {.name = "SocialMedia_PostVideoTikTok"}},
                      Agreement({{.name = "Option"}})};
    // A career of its own: a child trains for it at a club or in lessons, and at 18 tries out for a team of the home
    // town, auditions as a solo artist or goes it alone, or goes to a casting or works as an extra, and lives on in it.
    // Each is tried a few years.
    using Career = Plans::Career;
    const std::vector<Step> toSelf = {{.name = "Actions"}, {.name = "ActionsMenu_SelfDevelopment"}};
    const std::vector<Step> lessonAnswers = {
        {.name = "Option"}, {.name = "Confirm"}, {.name = "AskParents"}, {.name = "Ok"}};
    // A singer's audition weighs the voice, so that is what the music lessons train.
    std::vector<Step> voiceAnswers = lessonAnswers;
    voiceAnswers.front().label = "Vocal";
    const bool isYoungForIt = life.age >= 6 && life.age < 18;
    const bool triesIt = life.age >= 18 && life.age <= 24;
    // A sports career: clubs take children from 8. A team of the sport trained for in the home city is tried out for;
    // with none there, the life first moves to a city that has one, in its own country if it can.
    const bool isSporty = plans.career == Career::Sport && !life.isFemale;
    if (isSporty && life.age >= 8 && life.age < 18 && wants("club", !life.isInSportClub)) {
        std::vector<Step> toClubs = toSelf;
        toClubs.push_back({.name = "ActionsMenu_SportClubs"});
        return Errand{"club", toClubs, {{.name = "SportClub_" + plans.sport}}, lessonAnswers};
    }
    // Teams try out men up to their thirties; a life that has not got in by then gives it up.
    const bool triesForATeam = life.age >= 18 && life.age < 30;
    const std::optional<LifeInHand::Team> team = isSporty && triesForATeam && !life.isSportsperson
                                                     ? TeamOfSport(plans.sport, life.city, life.country)
                                                     : std::nullopt;
    // A career of its own, and a military company, begin only with the days free of a job, college and part-time
    // work: a life set on one leaves them first, and takes no job while it still tries.
    const bool triesCareer = team || (plans.career == Career::Music && triesIt && !life.isMusician) ||
                             (plans.career == Career::Acting && triesIt && !life.isActor);
    // Savings of that size often come late, from a long working life or a late hit, so the company is founded up to 80.
    const bool foundsCompany =
        plans.commands && life.age >= 18 && life.age <= 80 && !life.hasMilitaryCompany && life.money >= CompanyFunds;
    using Daytime = LifeInHand::Daytime;
    if ((triesCareer || foundsCompany) && life.daytime != Daytime::Free && wants("leave for a career", true))
        return Errand{"leave for a career",
                      {{.name = "Occupation"},
                       {.name = life.daytime == Daytime::PartTimeJob ? "PartTimeJob0" : "MainOccupation"}},
                      {{.name = life.daytime == Daytime::College ? "Occupation_DropOut" : "Occupation_Resign"}},
                      Agreement()};
    const bool isTeamAtHome = team && team->city == life.city && team->country == life.country;
    if (isTeamAtHome && wants("try-out", true))
        return Errand{
            "try-out",
            {{.name = "Occupation"},
             {.name = "Sportsperson"},
             {.name = "UniqueProfession_Sportsperson_LeaguesList" + team->sport},
             {.name = "League", .label = team->league}},
            {{.name = "Team", .label = team->name}},
            Agreement({{.name = "Answer0", .label = "Try Out"}, {.label = "Let's Wait"}, {.label = "Sign Contract"}})};
    if (team && !isTeamAtHome && life.age < 27 && wants("move to a team", true)) {
        const Step choose = {.name = "Confirm", .label = "Choose"};
        std::vector<Step> way = {{.name = "Actions"}, {.name = "ActionsMenu_Travel"}};
        if (team->country == life.country) {
            way.insert(way.end(), {{.name = "Travel_MoveToNewCity"},
                                   {.name = "Picker2"},
                                   {.name = "Option", .label = team->city},
                                   choose});
            return Errand{"move to a team",
                          way,
                          {{.name = "Confirm", .label = "Prepare to move"}},
                          Agreement({{.name = "Answer0"}}),
                          true};
        }
        way.insert(way.end(), {{.name = "Travel_Emigrate"},
                               {.name = "Picker1"},
                               {.name = "Option", .label = team->country},
                               choose,
                               {.name = "Picker2"},
                               {.name = "Option", .label = team->city},
                               choose,
                               {.name = "TravelVisa"}});
        return Errand{"move to a team",
                      way,
                      {{.name = "Confirm", .label = "Apply for visa"}},
                      Agreement({{.name = "Answer0"}}),
                      true};
    }
    if (plans.career == Career::Music) {
        if (wants("music lessons", isYoungForIt))
            return Errand{"music lessons", toSelf, {{.name = "SelfDevelopment_MusicLessons"}}, voiceAnswers};
        if (wants("audition", triesIt && !life.isMusician))
            return Errand{"audition",
                          {{.name = "Occupation"}, {.name = "Musician"}},
                          {{.name = "UniqueProfession_Musician_SoloArtist"},
                           {.name = "UniqueProfession_Musician_IndependentArtist"}},
                          Agreement({{.label = "Accept"}, {.name = "Dice1"}})};
    }
    if (plans.career == Career::Acting) {
        if (wants("acting lessons", isYoungForIt))
            return Errand{"acting lessons", toSelf, {{.name = "SelfDevelopment_ActingLessons"}}, lessonAnswers};
        if (wants("casting", triesIt && !life.isActor))
            return Errand{
                "casting",
                {{.name = "Occupation"}, {.name = "Actor"}, {.name = "UniqueProfession_Actor_Castings"}},
                {{.name = "Role"}, {.name = "UniqueProfession_Actor_Extra"}},
                Agreement({{.label = "Audition"}, {.label = "Accept"}, {.label = "Act"}, {.label = "Let's try"}})};
    }
    // A drive in a car of its own every few years; a driver without one takes one in town.
    if (wants("drive",
              plans.drives && life.hasCar && life.age >= 18 && life.age <= 80 && years % 3 == 0 && !DrivenCar()))
        return Errand{"drive",
                      {{.name = "Assets"}, {.name = "AssetsCar0"}},
                      {{.name = "VehicleAsset_DriveCar"}},
                      Agreement({{.label = "OK"}})};
    // A happening in one of the town's places every few years, from 15.
    if (wants("happening", plans.playsHappenings && life.age >= 15 && life.age <= 60 && years % 4 == 1)) {
        std::vector<Step> way = {{.name = "City"}};
        way.insert(way.end(), HappeningPlaces.begin(), HappeningPlaces.end());
        return Errand{"happening",
                      way,
                      Happenings,
                      {{.label = "Let's go"}, {.label = "OK"}, {.label = "Ok"}, {.label = "Accept"}, {.name = "Ok"}}};
    }

    // A shop: the money borrowed if need be, the company founded with the most of it, and a sales day in it every
    // other year. Its first product is made in the shop, as the shop asks. A life that can afford its military company
    // founds that first: the shop would take the most of the money, and the loan still founds the shop after.
    const std::vector<Step> productAnswers = {{.name = "Product", .isPrefix = true},
                                              {.name = "ProductName"},
                                              {.name = "Create"},
                                              {.name = "Buy"},
                                              {.name = "Offer", .isPrefix = true},
                                              {.name = "Confirm"},
                                              {.name = "Price"},
                                              {.name = "Ok"},
                                              {.label = "Yes"}};
    const bool isShopAge = life.age >= 20 && life.age <= 65;
    if (plans.runsShop && isShopAge && !life.hasBusiness && !foundsCompany) {
        if (wants("loan", life.money < ShopFunds))
            return Errand{"loan",
                          {{.name = "Actions"},
                           {.name = "ActionsMenu_Commercial"},
                           {.name = "Commercial_BankLoan"},
                           {.name = "Input", .text = Amount(Loan)}},
                          {{.name = "Confirm", .label = "Apply"}},
                          Agreement(),
                          true};
        constexpr std::string_view ShopNames[] = {"Lantern & Loaf", "Bramble", "Copperleaf", "Juniper Corner"};
        constexpr std::string_view Kinds[] = {"TypeCoffeeShop", "TypeGiftShop", "TypeFastFoodRestaurant",
                                              "TypeRestaurant"};
        if (wants("found a shop", life.money >= ShopFunds))
            return Errand{"found a shop",
                          {{.name = "Occupation"},
                           {.name = "Business"},
                           {.name = "Business_StartBusinessMenu"},
                           {.name = "BusinessName", .text = std::string(ShopNames[years % 4])},
                           {.name = "BusinessType"},
                           {.name = std::string(Kinds[years % 4])},
                           {.name = "Choose"},
                           {.name = "DesignLogo"},
                           {.name = "Icon3"},
                           {.name = "Color2"},
                           {.name = "Confirm"},
                           {.name = "Deposit", .text = Amount(life.money * 3 / 4)},
                           {.name = "Salary", .text = Amount(20'000)},
                           {.name = "RentOffice"},
                           {.name = "Inquire", .isPrefix = true},
                           {.label = "Rent"}},
                          {{.name = "Start"}},
                          productAnswers,
                          true};
    }
    // The first sales day comes soon after the founding and later ones every few years, as each is five minutes long.
    const bool isSalesDayYear = reachedInThisLife.contains("ran a sales day") ? years % 5 == 0 : years % 2 == 0;
    if (wants("sales day", plans.runsShop && isShopAge && life.hasBusiness && !isInShop && isSalesDayYear))
        return Errand{"sales day", {{.name = "Occupation"}}, {{.name = "Business0"}}, productAnswers};

    // A military company: founded once the life can afford it, then staffed, and its offers taken on as its members
    // meet their needs, a mission among them.
    const std::vector<Step> toCompany = {{.name = "Occupation"}, {.name = "MainOccupation"}};
    if (wants("found a military company", foundsCompany))
        return Errand{"found a military company",
                      {{.name = "Occupation"},
                       {.name = "Warlord"},
                       {.name = "UniqueProfession_Warlord_StartPrivateMilitaryCompany"},
                       {.name = "PMCName", .text = "Ironbark"},
                       {.name = "PMCMotto", .text = "Hold the line"},
                       {.name = "Deposit", .text = Amount(CompanyFunds + (life.money - CompanyFunds) / 2)},
                       {.name = "Salary", .text = Amount(40'000)}},
                      {{.name = "StartPMC"}},
                      Agreement({{.name = "UniqueProfession_Warlord_Market_BuildFacility"},
                                 {.name = "Candidate", .isPrefix = true},
                                 {.name = "Hire"}}),
                      true};
    if (plans.commands && life.hasMilitaryCompany) {
        if (wants("recruit", life.members < 4))
            return Errand{"recruit",
                          {toCompany[0], toCompany[1], {.name = "UniqueProfession_Warlord_Personnel"}},
                          {{.name = "UniqueProfession_Warlord_Personnel_Recruitment"}},
                          Agreement({{.name = "Candidate", .isPrefix = true}, {.name = "Hire"}})};
        if (wants("contract", !life.offersMet.empty())) {
            // Until the company has played a mission, a mission that its members can meet comes before the boards'
            // other work.
            const auto& met = life.offersMet;
            const auto mission = std::ranges::find(met, std::string_view("ActiveMissions"), &LifeInHand::Offer::tab);
            const LifeInHand::Offer& offer =
                !life.hasPlayedMission && mission != met.end() ? *mission : met[years % met.size()];
            std::vector<Step> answers = Agreement({{.label = "Start Mission"}, {.label = "Done"}, {.name = "Answer0"}});
            answers.insert(answers.end(), UnitsToSend.begin(), UnitsToSend.end());
            return Errand{"contract",
                          {toCompany[0],
                           toCompany[1],
                           {.name = "UniqueProfession_Warlord_MissionsAndContracts"},
                           {.name = offer.tab},
                           {.name = "Cell", .label = offer.name}},
                          {{.name = "UniqueProfession_Warlord_Contract_Execute"}},
                          answers,
                          true};
        }
    }

    if (wants("work", !life.isWorking && !life.hasMilitaryCompany && isGrownUp && !triesCareer))
        return Errand{"work", {{.name = "Occupation"}, {.name = "Work"}}, {{.name = "Apply"}}, Agreement()};
    if (wants("buy", plans.buys && !life.ownsSomething && life.age >= 18 && life.money >= 20'000))
        return Errand{"buy",
                      {{.name = "Actions"},
                       {.name = "ActionsMenu_Shopping"},
                       {.name = "Shopping_Cars"},
                       {.name = "Shopping_Houses"}},
                      {{.name = "Buy", .isPrefix = true}},
                      Agreement()};
    return std::nullopt;
}

bool RandomPlayer::IsOnErrand(const Control& control) const
{
    const auto leads = [&](const std::vector<Step>& steps) {
        return std::ranges::any_of(steps, [&](const Step& step) { return step.Leads(control); });
    };
    if (answersLeft > 0 && leads(answers))
        return true;
    // A way in order is taken step by step, not by any control of it.
    return errand && !errand->isInOrder && (leads(errand->way) || leads(errand->deeds));
}

RandomPlayer::RandomPlayer(Cockpit& cockpit, uint64_t seed) : cockpit(cockpit), random(seed)
{
    engine::World::FrameEnded.Subscribe(watching, [this] {
        const auto& life = TOVRENNA_FILES::Scripts::CharacterService::GET_MainCharacterData();
        if (life && !life->FirstName().empty())
            Tell(life->IdentityString(), life->Age());
    });
}

void RandomPlayer::Tell(const std::string& identity, int age)
{
    if (told == std::pair(identity, age))
        return;
    told = {identity, age};
    fmt::print("year: {} {}\n", identity, age);
    std::fflush(stdout);
}

bool RandomPlayer::LiveLives(int count)
{
    return PlayUntil([&] { return Lives() >= count; });
}

bool RandomPlayer::LiveYears(int count)
{
    const int until = years + count;
    return PlayUntil([&] { return years >= until; });
}

bool RandomPlayer::LiveUntilAge(int age)
{
    return PlayUntil([&] {
        const auto life = CurrentLife();
        return life && life->isAlive && life->age == age;
    });
}

bool RandomPlayer::ReachMainScreen()
{
    return PlayUntil([this] {
        const auto life = CurrentLife();
        return life && life->isAlive &&
               engine::World::SceneName() == TOVRENNA_FILES::Scripts::SharedConstants::SceneNames::ViewMainScene &&
               !cockpit.IsPopupInFront();
    });
}

bool RandomPlayer::PlayUntil(const std::function<bool()>& isDone)
{
    cockpit.SetFrameTime(0.1f);
    // What the game keeps is read as JSON as each life begins, and once the lives are played.
    for (int livesChecked = Lives(); !isDone();) {
        if (Lives() != livesChecked) {
            livesChecked = Lives();
            cockpit.CheckSavedFiles();
        }
        if (TakeTurn())
            continue;
        cockpit.ReportStuck();
        if (cockpit.Found().stuck == MostRestarts)
            return false;
        cockpit.Restart();
        turnsThisYear = 0;
        lastKind.clear();
    }
    return true;
}

// Rows of one list share a name: the label tells them apart, less its figures.
std::string RandomPlayer::KindOf(const Control& control) const
{
    return std::to_string(stage) + "/" + control.canvas + "/" + control.name;
}

std::string RandomPlayer::VariantOf(const Control& control) const
{
    std::string label = engine::Utf8Left(control.label, 24);
    std::erase_if(label, [](char letter) { return letter >= '0' && letter <= '9'; });
    return KindOf(control) + "/" + label;
}

bool RandomPlayer::TakeTurn()
{
    const std::vector<Control> controls = cockpit.AwaitControls(LongestWait);
    if (controls.empty() || ++turnsThisYear > MostTurnsInAYear)
        return false;
    if (!lastKind.empty())
        promise[lastKind] = static_cast<int>(std::ranges::count_if(controls, [&](const Control& control) {
            return !IsAside(control) && !timesUsed.contains(KindOf(control));
        }));
    NoteShop();
    errand = ErrandNow();
    if (errand)
        ++errandTurns[errand->what];
    if (answersLeft > 0)
        --answersLeft;

    // What was started may be playing itself out, with nothing to do but leave: a player waits to see the end. A screen
    // that offers nothing but to share it, as a mission's popup while its scene plays, is watched too, and shared now
    // and then.
    const bool isPlayingOut =
        answersLeft > 0 && std::ranges::all_of(controls, [](const Control& control) {
            return IsWayOut(control) || control.name == "Share" || control.kind == Control::Kind::Scroll;
        });
    const bool offersOnlySharing =
        std::ranges::all_of(
            controls,
            [](const Control& control) { return control.name == "Share" || control.kind == Control::Kind::Scroll; }) &&
        random.Next(10) > 0;
    if (isPlayingOut || offersOnlySharing) {
        cockpit.Wait(1);
        NoteLife();
        return true;
    }
    if (TakeStepInOrder(controls)) {
        NoteLife();
        return true;
    }
    if (TakeDrivingTurn(controls) || TakeShopTurn()) {
        NoteLife();
        return true;
    }
    if (TakeHomeTurn() || TakeTownTurn(controls)) {
        NoteLife();
        return true;
    }
    const Control& control = Choose(controls);
    Use(control);
    NoteLife();
    return true;
}

bool RandomPlayer::TakeStepInOrder(const std::vector<Control>& controls)
{
    if (!errand || !errand->isInOrder || errand->deeds.empty())
        return false;
    if (stepsTaken.first != errand->what)
        stepsTaken = {errand->what, 0};
    size_t& taken = stepsTaken.second;
    const bool isDeed = taken >= errand->way.size();
    const Step& step = isDeed ? errand->deeds.front() : errand->way[taken];
    std::optional<Control> found;
    const auto shown = std::ranges::find_if(
        controls, [&](const Control& control) { return control.IsUsable() && step.Leads(control); });
    if (shown != controls.end())
        found = *shown;
    else if (const auto listed = Inspector::FindByText(step.label);
             !step.label.empty() && listed && listed->IsUsable() && step.Leads(*listed))
        found = listed;
    if (!found) {
        // The form went away, or the row is not there: begin again, and after a few tries leave it for the year.
        taken = 0;
        return false;
    }
    taken = isDeed ? 0 : taken + 1;
    Use(*found, step.text);
    return true;
}

// At home, a life that walks the town taps the front door, which asks whether to go to the city. A child too young
// for the town is only told so by the door, so the turn is left to the usual choice, the HUD's way back among them.
bool RandomPlayer::TakeHomeTurn()
{
    using namespace TOVRENNA_FILES::Scripts;
    constexpr int TownAge = 5;
    if (!plans.walksTown || !now || now->age < TownAge || !engine::World::Find<HUDScript>() ||
        CityGeneralSceneManager::ActiveScene() != CityActiveSceneMode::House || cockpit.IsPopupInFront())
        return false;
    for (const WorldTarget& target : Cockpit::WorldTargets()) {
        const engine::Object* door = engine::World::FindByName(target.name);
        if (target.reach == WorldTarget::Reach::Reachable && door && door->Tag() == "ExitToCity") {
            ++timesUsed["home/" + target.name];
            Inspector::TapAt(target.point);
            cockpit.Pause();
            return true;
        }
    }
    return false;
}

bool RandomPlayer::TakeTownTurn(const std::vector<Control>& controls)
{
    using namespace TOVRENNA_FILES::Scripts;
    // Only the free town: the home, the office and the crime scenes have ways of their own.
    if (!engine::World::Find<HUDScript>() || CityGeneralSceneManager::ActiveScene() != CityActiveSceneMode::City) {
        townVisit.Away();
        return false;
    }
    // A screen over the town, as a passer-by's, is answered as any other; the walk goes on where it was after it.
    const auto ground = std::ranges::find_if(controls, [](const Control& control) {
        return control.name == "Ground" && control.canvas == "CityHUD" && control.IsUsable();
    });
    if (ground == controls.end() || cockpit.IsPopupInFront())
        return false;
    // Time to go home: the way out is left to the usual choice.
    if (!townVisit.WalksOn())
        return false;
    Reach("walked the town");
    const int draw = random.Next(10);
    if (plans.drives && now && now->age >= 16 && draw < 7 && SeekCar())
        return true;
    const engine::Object* arrow = engine::World::FindByName("TargetArrow");
    if (draw < 4 && arrow && arrow->IsActiveInScene()) {
        // Along the arrow, a little ahead of it, for two seconds.
        const engine::Vec3 ahead = arrow->Position() + arrow->Forward() * 2.f;
        if (const auto point = Cockpit::ScreenPointOf({ahead.x, 0, ahead.z})) {
            Inspector::PressAt(*point);
            cockpit.Wait(2);
            Inspector::ReleaseAt(*point);
            return true;
        }
    }
    if (draw < 7) {
        std::vector<WorldTarget> reachable;
        for (const WorldTarget& target : Cockpit::WorldTargets())
            if (target.reach == WorldTarget::Reach::Reachable && target.name != "PlayerCharacter")
                reachable.push_back(target);
        if (!reachable.empty()) {
            const WorldTarget& target = reachable[random.Next(static_cast<int>(reachable.size()))];
            ++timesUsed["town/" + target.name];
            Inspector::TapAt(target.point);
            cockpit.Pause();
            return true;
        }
    }
    const engine::ScreenRect& rect = ground->rect;
    const engine::Vec2 point(rect.x + random.Range(0.2f, 0.8f) * rect.width,
                             rect.y + random.Range(0.25f, 0.75f) * rect.height);
    Inspector::PressAt(point);
    cockpit.Wait(1.5f);
    Inspector::ReleaseAt(point);
    return true;
}

// A driver gets into the first car that comes within reach, as the town's own cars let anyone do; until one does, it
// walks towards the nearest car it sees, or to the road to wait for one.
bool RandomPlayer::SeekCar()
{
    using namespace TOVRENNA_FILES::Scripts;
    for (const WorldTarget& target : Cockpit::WorldTargets()) {
        const engine::Object* car = engine::World::FindByName(target.name);
        if (target.reach != WorldTarget::Reach::Reachable || !car || car->Tag() != "DriveableCar")
            continue;
        ++timesUsed["town/car"];
        Inspector::TapAt(target.point);
        cockpit.Pause();
        answers = {{.label = "Yes"}};
        answersLeft = 3;
        answersGiven = 0;
        return true;
    }
    const PlayerCharacter* player = engine::World::Find<PlayerCharacter>();
    if (!player)
        return false;
    const engine::Vec3 at = player->GetPlayerObject().Position();
    std::optional<engine::Vec3> goal;
    for (const engine::Object* car : engine::World::FindAllByTag("DriveableCar"))
        if (car->IsActiveInScene() && glm::distance(car->Position(), at) < 40 &&
            (!goal || glm::distance(car->Position(), at) < glm::distance(*goal, at)))
            goal = car->Position();
    if (!goal) {
        const std::vector<engine::Vec3> road = RoadRoute(at, at + player->GetPlayerObject().Forward() * 30.f);
        if (road.size() < 2 || glm::distance(road.front(), at) < 3) {
            // By the road: a car will come.
            cockpit.Wait(2);
            return true;
        }
        goal = road.front();
    }
    // The car or the road may lie out of the picture, behind the figure and below the camera's sight: the finger
    // rests where the picture still shows the way, a few steps towards it.
    const engine::Vec3 way(goal->x - at.x, 0, goal->z - at.z);
    const float distance = glm::length(way);
    std::optional<engine::Vec2> point;
    for (const float steps : {8.f, 5.f, 3.f, 2.f, 1.f}) {
        const engine::Vec3 ahead = distance > steps ? at + way * (steps / distance) : *goal;
        if ((point = Cockpit::ScreenPointOf({ahead.x, 0, ahead.z})))
            break;
    }
    if (!point)
        return false;
    Inspector::PressAt(*point);
    cockpit.Wait(1.5f);
    Inspector::ReleaseAt(*point);
    return true;
}

bool RandomPlayer::TakeDrivingTurn(const std::vector<Control>& controls)
{
    engine::Object* car = DrivenCar();
    if (!car) {
        drivingTurns = 0;
        drivingRoute.clear();
        return false;
    }
    if (cockpit.IsPopupInFront())
        return false;
    Reach("drove in the town");
    if (drivingTurns++ == 0)
        drivingTurnsWanted = random.Next(6, 16);
    const auto control = [&](std::string_view name) -> std::optional<engine::Vec2> {
        const auto found =
            std::ranges::find_if(controls, [&](const Control& one) { return one.name == name && one.IsUsable(); });
        return found == controls.end() ? std::nullopt : std::optional(found->rect.Center());
    };
    // Enough of a drive, or of the town: out of the car, on foot again.
    if (drivingTurns > drivingTurnsWanted || !townVisit.WalksOn()) {
        const auto exit = std::ranges::find_if(
            controls, [](const Control& one) { return one.name == "ExitCarBtn" && one.IsUsable(); });
        if (exit == controls.end())
            return false;
        Use(*exit);
        return true;
    }
    const auto gas = control("GasBtn"), reverse = control("ReverseBtn"), pad = control("JoystickPad");
    if (!gas || !pad)
        return false;

    // Along the streets to somewhere a block or two away, a new place once there; now and then the horn or a look
    // about, as the usual choice has it.
    constexpr float Reached = 6, StickReach = 50, Step = 0.25f;
    constexpr int PedalThumb = 1, StickThumb = 2;
    const auto flat = [](engine::Vec3 point) { return engine::Vec3(point.x, 0, point.z); };
    if (!drivingRoute.empty() && glm::distance(flat(car->Position()), flat(drivingRoute.front())) < Reached)
        drivingRoute.erase(drivingRoute.begin());
    if (drivingRoute.empty()) {
        const engine::Vec3 aim =
            car->Position() + car->Forward() * random.Range(30.f, 90.f) + car->Right() * random.Range(-60.f, 60.f);
        drivingRoute = RoadRoute(car->Position(), aim);
    }
    if (random.Next(5) == 0)
        return false;
    const engine::RigidBody* body = car->Get<engine::RigidBody>();
    const float startSpeed = body ? glm::dot(body->Velocity(), car->Forward()) : 0;
    // Stuck against something: a second in reverse, the wheel the other way.
    const bool backs = drivingTurns > 2 && std::abs(startSpeed) < 0.3f && random.Next(2) == 0 && reverse;
    Inspector::PressAt(backs ? *reverse : *gas, PedalThumb);
    Inspector::PressAt(*pad, StickThumb);
    for (float held = 0; held < (backs ? 1.f : 3.f) && DrivenCar() == car; held += Step) {
        const engine::Vec3 way = flat(drivingRoute.front()) - flat(car->Position());
        const float angle = std::atan2(glm::dot(way, car->Right()), glm::dot(way, car->Forward()));
        const float steer = std::clamp(angle / 0.6f, -1.f, 1.f) * (backs ? -1.f : 1.f);
        Inspector::MoveTo(*pad + engine::Vec2(steer * StickReach, 0), StickThumb);
        cockpit.Wait(Step);
    }
    Inspector::ReleaseAt(backs ? *reverse : *gas, PedalThumb);
    Inspector::ReleaseAt(*pad, StickThumb);
    ++timesUsed[backs ? "drive/reverse" : "drive/gas"];
    for (const std::string_view place : PlacesNow())
        tapsIn[std::string(place)].insert(backs ? "ReverseBtn" : "GasBtn");
    cockpit.Pause();
    return true;
}

// Whether the player is in the shop and has seen its day end, known before any control of the turn is weighed, so
// that the shop's own way out is weighed as a shopkeeper's from the first turn in it.
void RandomPlayer::NoteShop()
{
    using namespace TOVRENNA_FILES::Scripts;
    const bool isInShopNow =
        BusinessManager::Instance() && CityGeneralSceneManager::ActiveScene() == CityActiveSceneMode::Business;
    if (!isInShopNow) {
        isInShop = false;
        return;
    }
    if (!std::exchange(isInShop, true)) {
        hasSeenDayEnd = false;
        shopTurns = 0;
    }
    if (engine::World::Find<BusinessEndSalesDayReportPopupView>()) {
        hasSeenDayEnd = true;
        Reach("ran a sales day");
    }
}

bool RandomPlayer::TakeShopTurn()
{
    using namespace TOVRENNA_FILES::Scripts;
    if (!isInShop)
        return false;
    ++shopTurns;
    // While the day runs, a shopkeeper looks about, tends the shop or lets the hours pass; screens over the shop are
    // answered as any other. The editor holds the day's clock still, so no hours pass in it.
    const auto* editor = GridPlacerManager::Instance();
    if (!IsStayingInShop() || cockpit.IsPopupInFront() || (editor && editor->IsEditMode()) || random.Next(3) == 0)
        return false;
    cockpit.Wait(8);
    return true;
}

bool RandomPlayer::IsStayingInShop() const
{
    constexpr int MostShopTurns = 400;
    return isInShop && plans.runsShop && !hasSeenDayEnd && shopTurns < MostShopTurns;
}

std::vector<std::string_view> RandomPlayer::PlacesNow() const
{
    using namespace TOVRENNA_FILES::Scripts;
    std::vector<std::string_view> places;
    if (DrivenCar())
        places.push_back("drove in the town");
    else if (engine::World::Find<HUDScript>() && CityGeneralSceneManager::ActiveScene() == CityActiveSceneMode::City)
        places.push_back("walked the town");
    // The first walk's lesson in moving about plays as a happening, but is none of the town's.
    const Ref<Happening>& playing = CityHappeningManager::HappeningToExecute();
    if (const auto* happening = engine::World::Find<CityHappeningManager>();
        happening && happening->CurrentHappening() && playing && playing->Type() != HappeningType::WalkingTutorial)
        places.push_back("played a happening");
    if (isInShop)
        places.push_back("ran a sales day");
    if (const auto* work = UniqueProfessionWarlordProcessorManager::Instance();
        work && work->ContractViewTypeInUse() == PMCContractViewType::ActiveMission &&
        work->PopupInteractiveScenarioFlowData())
        places.push_back("played a mission");
    return places;
}

const Control& RandomPlayer::Choose(const std::vector<Control>& controls)
{
    isScreenStale = std::ranges::none_of(
        controls, [&](const Control& control) { return !IsAside(control) && !timesUsed.contains(KindOf(control)); });
    isOffErrand = (errand || answersLeft > 0) &&
                  std::ranges::none_of(controls, [&](const Control& control) { return IsOnErrand(control); });
    std::vector<double> appeals;
    double total = 0;
    for (const Control& control : controls)
        total += appeals.emplace_back(Appeal(control));

    double draw = random.NextDouble() * total;
    for (size_t index = 0; index < controls.size(); ++index)
        if ((draw -= appeals[index]) < 0)
            return controls[index];
    return controls.back();
}

double RandomPlayer::Appeal(const Control& control) const
{
    // What the life has set out to do comes first; away from its way, the way back leads to it.
    if (IsOnErrand(control))
        return 5000;
    // A shopkeeper stays for the day's end, the report that follows it and the next day's start, and then goes. The
    // shop's own way out is the town HUD's, which a popup closing over it, or the tour's overlay, leaves free.
    if ((control.name == "CloseBtn" || control.name == "ReturnBtn") && isInShop && plans.runsShop &&
        (!cockpit.IsPopupInFront() || control.canvas == "CityHUD"))
        return IsStayingInShop() ? 0 : 300;
    if (isOffErrand && errand && !cockpit.IsPopupInFront()) {
        if (IsWayOut(control))
            return 300;
        if (control.kind == Control::Kind::Scroll)
            return 30;
    }

    const bool wantsNextYear = turnsThisYear > turnsWanted;

    // Where backing out leads nowhere, as before a life has begun, the way on is forwards.
    const bool backsOut = wantsNextYear && (turnsThisYear - turnsWanted) / 15 % 2 == 0;
    if (control.name == "Live")
        return wantsNextYear ? 1000 : 0;
    if (IsWayOut(control))
        return backsOut ? 100 : isScreenStale ? 1 : 0.05;

    // Sharing leads nowhere; the menu and the way back in time lead out of a life more often than into it, so they are
    // tried about once a life.
    if (engine::Contains(control.name, "Share"))
        return 0.004;
    if (control.name == "Menu" || control.name == "TravelBack")
        return 0.03;
    if (control.kind == Control::Kind::Scroll)
        return 0.5;

    // A control never used draws the player most; a row of a list it knows, a little.
    const std::string kind = KindOf(control);
    const auto used = timesUsed.find(kind);
    const double novelty = used == timesUsed.end() ? 3 : 1 / (1.0 + used->second);
    const double variety = timesUsed.contains(VariantOf(control)) ? 0 : 0.5;
    const auto led = promise.find(kind);
    return 0.1 + novelty + variety + 0.3 * std::min(led == promise.end() ? 0 : led->second, 20);
}

void RandomPlayer::Use(const Control& control, std::string_view text)
{
    if (errand && std::ranges::any_of(errand->deeds, [&](const Step& step) { return step.Leads(control); })) {
        errandTurns[errand->what] = MostErrandTurns;
        regrets = regrets && errand->what != "undo";
        answers = errand->answers;
        answersLeft = AnswersAfterADeed;
        answersGiven = 0;
    } else if (answersLeft > 0 && std::ranges::any_of(answers, [&](const Step& step) { return step.Leads(control); })) {
        answersLeft = ++answersGiven < MostAnswers ? AnswersAfterADeed : 0;
    }
    lastKind = IsAside(control) ? "" : KindOf(control);
    for (const std::string_view place : PlacesNow())
        tapsIn[std::string(place)].insert(control.name);
    ++timesUsed[KindOf(control)];
    ++timesUsed[VariantOf(control)];
    const float x = random.Range(0.05f, 0.95f);
    const float y = random.Range(0.05f, 0.95f);
    switch (control.kind) {
    case Control::Kind::Type: cockpit.Type(control, text.empty() ? random.Pick(TextsToType) : text); break;
    // A scroll takes a moment too, or a screen that offers little else would be scrolled for ever in no time.
    case Control::Kind::Scroll:
        control.widget.ScrollTo(random.Range(0, 1));
        cockpit.Pause();
        break;
    case Control::Kind::Drag:
        Inspector::DragAcross(control, {0.5f, 0.5f}, {x, y});
        cockpit.Pause();
        break;
    case Control::Kind::Tap:
        if (cockpit.Tap(control) && control.name == "Live") {
            ++years;
            turnsThisYear = 0;
            errandTurns.clear();
            answersLeft = 0;
            // Most years pass without much done, as a player taps on through them; one in three is busy.
            turnsWanted = random.Next(3) > 0 ? 0 : random.Next(4, 32);
        }
        break;
    }
}

void RandomPlayer::NoteLife()
{
    const auto before = std::exchange(now, CurrentLife());
    if (!now)
        return;
    stage = StageOf(now->age);
    if (now->identity != life) {
        const bool isHeir = heirs.contains(now->identity);
        life = now->identity;
        reachedInThisLife.clear();
        errandTurns.clear();
        regrets = false;
        DrawPlans();
        if (isHeir)
            Reach("heir");
    } else if (before && now->age < before->age && now->isAlive) {
        Reach("travelled back");
    } else if (before && before->isInPrison && !now->isInPrison && now->isAlive) {
        Reach("left prison");
    }
    // The sport the child trains at a club is the one it goes on with.
    if (!now->clubSport.empty())
        plans.sport = now->clubSport;

    // A year that ended badly, or a sentence, is what a player takes back.
    const bool isNewYear = before && before->identity == now->identity && now->age == before->age + 1;
    if (isNewYear)
        regrets = regrets || now->health < healthAtNewYear - 25;
    if (before && before->identity == now->identity && now->isInPrison && !before->isInPrison)
        regrets = true;
    if (isNewYear || !before || before->identity != now->identity)
        healthAtNewYear = now->health;

    // Each year and each life begun is told at once, so that the kill-and-restart proof, killing the game at any
    // moment, knows how far the life had come.
    Tell(now->identity, now->age);

    heirs = now->heirs;
    if (!now->isAlive && livesEnded.insert(now->identity).second)
        fmt::print("life {} ended at {} with a health of {:.0f}: {}\n", livesEnded.size(), now->age, now->health,
                   now->deathReason);
    const std::pair<bool, const char*> states[] = {{now->isMarried, "married"},
                                                   {now->isParent, "parent"},
                                                   {now->isWorking, "working"},
                                                   {now->ownsSomething, "owner"},
                                                   {now->isInPrison, "prisoner"},
                                                   {now->accounts > 0, "online"},
                                                   {now->isFamous, "famous"},
                                                   {now->isSportsperson, "sportsperson"},
                                                   {now->isMusician, "musician"},
                                                   {now->isActor, "actor"},
                                                   {now->hasBusiness, "founded a company"},
                                                   {now->hasMilitaryCompany, "founded a military company"},
                                                   {now->hasTakenWork, "took a contract"},
                                                   {now->hasPlayedMission, "played a mission"}};
    for (const auto& [isSo, milestone] : states)
        if (isSo)
            Reach(milestone);
    for (const std::string_view place : PlacesNow())
        if (place != "ran a sales day")
            Reach(std::string(place));
}

void RandomPlayer::Reach(const std::string& milestone)
{
    if (reachedInThisLife.insert(milestone).second)
        ++milestones[milestone];
}

} // namespace pilot
