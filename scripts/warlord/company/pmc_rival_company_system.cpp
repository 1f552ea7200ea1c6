/*
 * Fills rival companies with random people, money and gear, ages them, and decides when one takes
 * a mission or bids for what the player has captured. The system holds only a reference to the
 * player's company, so the rivals live in that record and copies of the system work on the same
 * list. After a raid, control passes through popups: a reaction is queued, its Ok may queue an
 * offer, and the offer's Deal moves money and goods. Creation, elimination and a closed deal save
 * the life themselves; the year change does not.
 */
#include "scripts/warlord/company/pmc_rival_company_system.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/character/character_service.h"
#include "scripts/character/person.h"
#include "scripts/character/records/main_character.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/tovrenna_utilities.h"
#include "scripts/popups/main_popup/main_popup_controller.h"
#include "scripts/popups/model/popups.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/warlord/company/pmc_equipment_system.h"
#include "scripts/warlord/company/pmc_facility_system.h"
#include "scripts/warlord/company/pmc_personnel_system.h"
#include "scripts/warlord/content/warlord_content_data.h"
#include "scripts/warlord/contracts/pmc_mission_or_contract_system.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

// Both ends can be drawn: Next leaves out its upper bound, hence the added one, so Draw(1, 3)
// gives 1, 2 or 3.
int Draw(int lowest, int highest)
{
    return SharedRandom().Next(lowest, highest + 1);
}

// The table without the entries that contain the player's own text. A filter that leaves nothing gives the whole
// table back, so that a name of one space cannot leave a rival nameless.
std::string DrawExcept(const WarlordContentData::Texts& table, const std::string& own)
{
    // Entries are dropped on a case-sensitive substring match, not on equality: with the own text
    // "Wolf", both "Wolf" and "Iron Wolf" go, while "wolfpack" stays. The shared table itself is
    // left as it is.
    WarlordContentData::Texts kept;
    for (const auto& entry : table)
        if (entry.find(own) == std::string::npos)
            kept.push_back(entry);
    return DrawWarlordText(kept.empty() ? table : kept);
}

// Two is the upper limit. A draw that yields no client is left out, so the list may hold one or
// none, but never a null.
std::vector<Ref<PMCClient>> TwoClients(const Ref<PrivateMilitaryCompany>& company)
{
    const PMCMissionOrContractSystem jobs(company);
    std::vector<Ref<PMCClient>> clients;
    for (int index = 0; index < 2; ++index)
        if (auto client = jobs.GenerateRandomClient())
            clients.push_back(client);
    return clients;
}

void ShowQueued(const Ref<MainPopup>& popup)
{
    QueuesDispatcher::EnqueueMainPopupQueue(popup);
    MainPopupController().SetupControllerAndSpawnView();
}

std::string Currency()
{
    return CharacterService::GET_MainCharacterData()->Currency();
}

} // namespace

// A rival matches when its UID contains the given text, so part of a UID is enough and the first
// match in list order wins. Status is not looked at: an eliminated rival can still be found.
// Callers must be ready for a null result.
Ref<PMCRivalCompany> PMCRivalCompanySystem::FindRival(const std::string& uid) const
{
    return engine::FindFirst(_pmc->RivalCompanies(),
                             [&](const auto& rival) { return rival->UID().find(uid) != std::string::npos; });
}

void PMCRivalCompanySystem::GenerateRivalCompanies() const
{
    const int count = Draw(1, 3);
    for (int index = 0; index < count; ++index) {
        // The three draws avoid only the player's own name, motto and logo. They are not compared
        // with the rivals already on the list.
        const std::string name = DrawExcept(WarlordContentData::NamesOfPMC, _pmc->Name());
        const std::string motto = DrawExcept(WarlordContentData::MottosOfPMC, _pmc->MottoSlogan());
        const std::string logo = DrawExcept(WarlordContentData::WarlordIconsData, _pmc->LogoImagePath());
        auto rival = New<PMCRivalCompany>(name, motto, logo, true);
        // The rival gets its stats before it joins the list, so the list does not receive a
        // half-filled company.
        GenerateInitialStatsRivalCompany(rival);
        _pmc->RivalCompanies().push_back(rival);
    }
    // One save after the loop covers all the rivals just added.
    CharacterService().SaveMainCharacterDataToFile();
    engine::Log("Rivals generated:");
}

// Fills the rival in place and does not save; GenerateRivalCompanies does that once its loop is
// done.
void PMCRivalCompanySystem::GenerateInitialStatsRivalCompany(const Ref<PMCRivalCompany>& rival) const
{
    rival->SetYearsActive(Draw(1, 49));
    // The generator is made for the player's company but only returns new people, so they end up
    // with the rival alone. Five or six are drawn.
    rival->SetPersonnel(PMCPersonnelSystem(_pmc).GenerateRandomPersonnelCharacters(Draw(5, 6), false));
    rival->Finances()->SetBankAccountBusiness(Draw(1000000, 99999999));
    // Here the system is built on the rival's own base, and the player's company goes in only as
    // an argument.
    rival->Base()->SetFacilities(PMCFacilitySystem(rival->Base()).GenerateRandomFacilities(_pmc));
    rival->SetEquipments(PMCEquipmentSystem(_pmc).GenerateRandomEquipment(_pmc, Draw(1, 19)));
    rival->SetFinishedContractsNum(Draw(1, 49));
    rival->SetClients(TwoClients(_pmc));
    rival->Reputation()->SetReputationValue(Draw(1, 100));
    rival->Reputation()->SetStrengthValue(Draw(1, 100));
}

// New rivals come only when none is Active. That includes an empty list, for which any_of gives
// false. Eliminated rivals stay on the list beside the new ones.
void PMCRivalCompanySystem::GenerateNewRivalCompaniesIfNeeded() const
{
    const bool anyActive = std::ranges::any_of(
        _pmc->RivalCompanies(), [](const auto& rival) { return rival->Status() == RivalStatus::Active; });
    if (!anyActive)
        GenerateRivalCompanies();
}

// One rival's year. Money and clients are drawn afresh, members and equipment are renewed only
// when they have run out, and finished contracts add up. Neither the rival's status is checked nor
// the life saved here, so both are up to the caller.
void PMCRivalCompanySystem::GenerateYearChangeRivalCompany(const Ref<PMCRivalCompany>& rival) const
{
    rival->SetHasIntelBeenRevealed(false);
    rival->IncrementYearsActive();
    // The test counts the living, not the length of the list, because dead members can remain on
    // it. A rival with even one survivor keeps its present members.
    if (rival->AlivePersonnel().empty())
        rival->SetPersonnel(PMCPersonnelSystem(_pmc).GenerateRandomPersonnelCharacters(Draw(5, 6), false));
    // The new balance does not build on the old one: a rich rival may start the next year poor.
    rival->Finances()->SetBankAccountBusiness(Draw(1000000, 99999999));
    if (rival->Equipments().empty())
        rival->SetEquipments(PMCEquipmentSystem(_pmc).GenerateRandomEquipment(_pmc, Draw(1, 19)));
    rival->IncreaseFinishedContractsNum(Draw(1, 49));
    rival->SetClients(TwoClients(_pmc));
    auto& standing = *rival->Reputation();
    // One toss sets the direction for both values, so reputation and strength rise together or
    // fall together. The amounts are drawn apart: a good year may bring 20 to reputation and 3 to
    // strength.
    if (Draw(0, 1) == 1) {
        standing.IncreaseReputationValue(Draw(1, 24));
        standing.IncreaseStrengthValue(Draw(1, 24));
    } else {
        standing.DecreaseReputationValue(Draw(1, 24));
        standing.DecreaseStrengthValue(Draw(1, 24));
    }
}

// The rival is marked, not removed, so its record and the reason remain. Once the last Active one
// is marked, GenerateNewRivalCompaniesIfNeeded will make new ones.
void PMCRivalCompanySystem::EliminateRivalCompany(const Ref<PMCRivalCompany>& rival, std::string reason) const
{
    rival->SetEliminationReason(std::move(reason));
    rival->SetStatus(RivalStatus::Eliminated);
    CharacterService().SaveMainCharacterDataToFile();
}

// Only decides and words the outcome: no rival, mission or company is changed here. The caller has
// to act on the result.
std::tuple<std::string, std::string, Ref<PMCRivalCompany>> PMCRivalCompanySystem::ShouldRivalSnatchMission() const
{
    const auto active =
        engine::Where(_pmc->RivalCompanies(), [](const auto& rival) { return rival->Status() == RivalStatus::Active; });
    if (active.empty())
        return {};
    // The empty case has returned above, so there is something to pick from. Only the picked
    // rival's standing counts, even if another is stronger.
    const auto rival = SharedRandom().Pick(active);
    const int reputationLead = rival->Reputation()->ReputationValue() - _pmc->Reputation()->ReputationValue();
    const int strengthLead = rival->Reputation()->StrengthValue() - _pmc->Reputation()->StrengthValue();
    // Either lead is enough for a step, and the highest step is tested first. A rival with
    // reputation 60 against 45 and strength 50 against 48 leads by 15 and 2, which gives 40. A
    // rival that is behind in both still has 10.
    const int chance = reputationLead >= 21 || strengthLead >= 16  ? 70
                       : reputationLead >= 11 || strengthLead >= 6 ? 40
                                                                   : 10;
    // The draw runs from 0 to 99, so a chance of 40 lets exactly the 40 values from 0 to 39
    // through.
    if (SharedRandom().Next(0, 100) >= chance)
        return {};
    std::string title = DrawWarlordText(WarlordContentData::RivalSnatchMissionOrContractTitles);
    std::string message = "This mission was snatched by your rival.\n\n" +
                          DrawWarlordText(WarlordContentData::RivalSnatchMissionOrContractMessages);
    return {std::move(title), std::move(message), rival};
}

// An unknown UID shows no popup, and onOk is then never called. Otherwise onOk runs later, when
// the button is pressed, so the button keeps its own copies of the rival reference and the
// function. Pass a callable one: calling an empty std::function throws.
void PMCRivalCompanySystem::ShowPopupRivalReaction(const std::string& rivalUID, const std::vector<std::string>& titles,
                                                   const std::vector<std::string>& texts,
                                                   std::function<void(const Ref<PMCRivalCompany>&)> onOk) const
{
    const auto rival = FindRival(rivalUID);
    if (!rival)
        return;
    const std::string title = DrawWarlordText(titles);
    const std::string text = DrawWarlordText(texts);
    auto popup = MainPopup::Create(
        {.theme = "Rival",
         .title = title,
         .text = "Your rival, " + rival->Name() + " " + text,
         .icon = rival->LogoImagePath()},
        {{.label = "Ok", .stats = {0, 0, 0, 0, 0}, .run = [rival, onOk = std::move(onOk)] { onOk(rival); }}});
    // Set before the popup goes into the queue. The buyback offers do not set a priority.
    popup->SetPriorityLevelType(PopupPriorityLevelType::High);
    ShowQueued(popup);
}

void PMCRivalCompanySystem::ShowPopupRivalReactionToCapturedHostages(const std::string& rivalUID,
                                                                     std::vector<Ref<PMCUnit>> units) const
{
    ShowPopupRivalReaction(rivalUID, WarlordContentData::RivalReactionToCapturedPersonnelTitles,
                           WarlordContentData::RivalReactionToCapturedPersonnelTexts,
                           [self = *this, units](const Ref<PMCRivalCompany>& rival) {
                               // About one reaction in five leads to an offer, as one value of 0
                               // to 4 counts. The lambda holds a copy of the system, since it runs
                               // after this method has returned.
                               if (!units.empty() && SharedRandom().Next(0, 5) == 1)
                                   self.RivalOffersToBuyBackHostage(rival, units);
                           });
}

void PMCRivalCompanySystem::ShowPopupRivalReactionToAcquiredAssets(const std::string& rivalUID,
                                                                   std::vector<Ref<PMCUnit>> units) const
{
    ShowPopupRivalReaction(rivalUID, WarlordContentData::RivalReactionToAcquiredAssetsTitles,
                           WarlordContentData::RivalReactionToAcquiredAssetsTexts,
                           [self = *this, units](const Ref<PMCRivalCompany>& rival) {
                               // Unlike with hostages, no chance is drawn here: any captured units
                               // lead on to the offer.
                               if (!units.empty())
                                   self.RivalOffersToBuyBackAsset(rival, units);
                           });
}

void PMCRivalCompanySystem::RivalOffersToBuyBackAsset(const Ref<PMCRivalCompany>& rival,
                                                      const std::vector<Ref<PMCUnit>>& units) const
{
    // Only the first unit is considered. If it is null or carries no equipment, there is no offer,
    // even when later units do.
    if (units.empty() || !units.front() || !units.front()->Equipment())
        return;
    const auto item = units.front()->Equipment();
    // Drawn once and then used for both the text and the deal. A second call would give another
    // price than the one shown.
    const int price = GetBuybackPriceForEquipment(item);
    const std::string title = DrawWarlordText(WarlordContentData::RivalOffersToBuyBackAcquiredAssetTitles);
    const std::string text = DrawWarlordText(WarlordContentData::RivalOffersToBuyBackAcquiredAssetTexts);
    // A local copy of the reference lets the button's lambda hold the company itself instead of a
    // pointer to this system, which may be gone by the time of the click.
    const auto mine = _pmc;
    auto popup = MainPopup::Create({.theme = "Rival",
                                    .title = title,
                                    .text =
                                        "Your rival, " + rival->Name() + " " + text + "\n\n" +
                                        fmt::format("Rival is offering {}{} to return their {} ({}).", Currency(),
                                                    engine::FormatGrouped(price), item->Name(),
                                                    TovrennaUtilities::SplitCamelCase(engine::NameOf(item->Type()))),
                                    .icon = rival->LogoImagePath()},
                                   {{.label = "Deal",
                                     .stats = {0, 0, 0, 0, 0},
                                     .run =
                                         [mine, rival, item, price] {
                                             // The payment goes into both the balance and the
                                             // total income. The item then passes from the
                                             // player's list to the rival's, and the save comes
                                             // last so that it holds the whole exchange. Pass has
                                             // no action, so refusing changes nothing.
                                             mine->Finances()->IncreaseBankAccountBusiness(price);
                                             mine->Finances()->IncreaseTotalIncome(price);
                                             engine::RemoveFirst(mine->Equipments(), item);
                                             rival->Equipments().push_back(item);
                                             CharacterService().SaveMainCharacterDataToFile();
                                         }},
                                    {.label = "Pass", .stats = {0, 0, 0, 0, 0}}});
    ShowQueued(popup);
}

void PMCRivalCompanySystem::RivalOffersToBuyBackHostage(const Ref<PMCRivalCompany>& rival,
                                                        const std::vector<Ref<PMCUnit>>& units) const
{
    // As with assets, only the first unit counts, and it must carry a member for an offer to
    // appear.
    if (units.empty() || !units.front() || !units.front()->Personnel())
        return;
    const auto member = units.front()->Personnel();
    const int price = GetRansomPriceForPersonnel(member);
    // A reference used only while the text is built. The button captures the member, not this.
    const auto& person = *member->Character()->CharacterPersonalData();
    const std::string title = DrawWarlordText(WarlordContentData::RivalOffersToBuyBackCapturedPersonnelTitles);
    const std::string text = DrawWarlordText(WarlordContentData::RivalOffersToBuyBackCapturedPersonnelTexts);
    const auto mine = _pmc;
    auto popup = MainPopup::Create({.theme = "Rival",
                                    .title = title,
                                    .text = "Your rival, " + rival->Name() + " " + text + "\n\n" +
                                            fmt::format(
                                                "Rival is offering {}{} to release their {} {} ({}).", Currency(),
                                                engine::FormatGrouped(price), person.FirstName(), person.LastName(),
                                                TovrennaUtilities::SplitCamelCase(engine::NameOf(member->RoleType()))),
                                    .icon = rival->LogoImagePath()},
                                   {{.label = "Deal",
                                     .stats = {0, 0, 0, 0, 0},
                                     .run =
                                         [mine, rival, member, price] {
                                             mine->Finances()->IncreaseBankAccountBusiness(price);
                                             mine->Finances()->IncreaseTotalIncome(price);
                                             // Captives are held in the jail's own personnel list,
                                             // so the member is taken from there and not from the
                                             // company's members. Without a jail no member changes
                                             // lists.
                                             if (const auto jail = PMCFacilitySystem(mine->Base())
                                                                       .FindFacility(FacilityType::CaptiveJail)) {
                                                 engine::RemoveFirst(jail->Personnel(), member);
                                                 rival->Personnel().push_back(member);
                                             }
                                             CharacterService().SaveMainCharacterDataToFile();
                                         }},
                                    {.label = "Pass", .stats = {0, 0, 0, 0, 0}}});
    ShowQueued(popup);
}

// A type that is not listed here is still priced, from the 10,000 that GetBuybackPriceForEquipment
// falls back on. Add an entry for a new type that should be worth more.
const engine::OrderedMap<EquipmentType, int> PMCRivalCompanySystem::EquipmentBaseValues = {
    {EquipmentType::SUV, 50'000},
    {EquipmentType::TruckPickupWithGun, 100'000},
    {EquipmentType::LightArmoredHammerSUV, 300'000},
    {EquipmentType::APCHeavy, 2'000'000},
    {EquipmentType::TankRussian, 6'000'000},
    {EquipmentType::TankUSA, 8'000'000},
    {EquipmentType::HelicopterTransport, 15'000'000},
    {EquipmentType::HelicopterAttackSmall, 20'000'000},
    {EquipmentType::HeavyDrone, 5'000'000},
    {EquipmentType::NukeBomb, 100'000'000},
};

// The dead have no ransom of their own.
const engine::OrderedMap<PersonnelType, int> PMCRivalCompanySystem::PersonnelBaseRansom = {
    {PersonnelType::Soldier, 50'000},     {PersonnelType::Scout, 75'000},        {PersonnelType::Engineer, 150'000},
    {PersonnelType::Negotiator, 250'000}, {PersonnelType::Infiltrator, 400'000}, {PersonnelType::HeavyGunner, 200'000},
    {PersonnelType::Sniper, 300'000},     {PersonnelType::Pilot, 500'000},       {PersonnelType::Hacker, 1'000'000},
};

// The factor runs from 0.9 to just under 1.2, and the cast drops the fraction. An SUV at 50,000
// brings 45,000 to just under 60,000. The highest value, 100,000,000, stays under 120,000,000 and
// so fits an int.
int PMCRivalCompanySystem::GetBuybackPriceForEquipment(const Ref<PMCEquipment>& item) const
{
    const int* value = EquipmentBaseValues.Find(item->Type());
    const double base = value ? *value : 10'000;
    return static_cast<int>(base * (0.9 + SharedRandom().NextDouble() * 0.3));
}

// Works like the equipment price but with a wider spread, up to just under 1.3: a Sniper at
// 300,000 brings 270,000 to just under 390,000. A role without an entry, Dead among them, starts
// from 25,000.
int PMCRivalCompanySystem::GetRansomPriceForPersonnel(const Ref<PMCPersonnel>& member) const
{
    const int* ransom = PersonnelBaseRansom.Find(member->RoleType());
    const double base = ransom ? *ransom : 25'000;
    return static_cast<int>(base * (0.9 + SharedRandom().NextDouble() * 0.4));
}

} // namespace TOVRENNA_FILES::Scripts
