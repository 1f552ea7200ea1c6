#include "scripts/business/office/stats_panel.h"
#include "scripts/city_scene/shell/hud_quest_info_panel.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "scripts/business/business_clients_and_finances_logic.h"
#include "scripts/business/business_data_service.h"
#include "scripts/business/office/business_manager.h"
#include "scripts/business/office/office_people.h"
#include "scripts/business/products/business_product_service.h"
#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/foundation/probability_and_randomizer_service.h"
#include "scripts/foundation/sound_service.h"
#include "scripts/foundation/tovrenna_events_dispatcher.h"
#include "scripts/foundation/vibration_service.h"

#include <cmath>
#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using engine::Tone;

auto& Shared()
{
    return ProbabilityAndRandomizerService::RandomizerRandom();
}

// A bright rising arpeggio for the shop going viral.
const engine::AudioClip ViralSound("Audio/Business/viral", {{Tone::Wave::Sine, 0, 0.12f, 660, 660, 0.3f},
                                                            {Tone::Wave::Sine, 0.1f, 0.12f, 880, 880, 0.3f},
                                                            {Tone::Wave::Sine, 0.2f, 0.25f, 1320, 1320, 0.28f},
                                                            {Tone::Wave::Bell, 0.2f, 0.3f, 990, 990, 0.12f}});

bool IsOpenOffice()
{
    const auto building = BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData();
    return building && building->IsFrontDoorOpenForCustomers();
}

bool IsBusinessMode()
{
    return CityGeneralSceneManager::ActiveScene() == CityActiveSceneMode::Business;
}

} // namespace

BusinessStatsPanel* BusinessStatsPanel::Instance()
{
    return engine::World::Find<BusinessStatsPanel>();
}

engine::Widget BusinessStatsPanel::Find(std::string_view name) const
{
    auto* canvas = Owner().Get<engine::Canvas>();
    return canvas ? canvas->Find(name) : engine::Widget();
}

void BusinessStatsPanel::Awake()
{
    holderObj = Find("StatsPanel");
    moneyIconObj = Find("MoneyIcon");
    moneyTxt = Find("MoneyPopHud");
    viralIconObj = Find("ViralIcon");
    viralTxt = Find("ViralText");
    viralTimerTxt = Find("ViralTimer");
    // The HUD's own object carries the virality sound.
    Owner().Add<engine::AudioSource>(&ViralSound, false);
    businessViralSoundObj = Owner();
}

void BusinessStatsPanel::ShowMoneyPop(bool isShown) const
{
    moneyIconObj.SetVisible(isShown);
    moneyTxt.SetVisible(isShown);
}

void BusinessStatsPanel::OnEnable()
{
    TovrennaEventsDispatcher::BusinessManager_OnSetupStatsPanelUI.Subscribe(WhileEnabled(),
                                                                            [this] { SetupQuestTutorial(); });
}

void BusinessStatsPanel::Start()
{
    _originalViralIconScale = static_cast<float>(viralIconObj.GetNumber("scale"));
    if (!IsBusinessMode() || !IsOpenOffice())
        return;
    _customerTrafficIndexCached =
        BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData()->CustomerTrafficIndex();
    StartRoutine(Boosts());
}

void BusinessStatsPanel::GiveViralBoost()
{
    if (!IsOpenOffice())
        return;
    _customerTrafficIndexCached =
        BusinessDataService().GetCurrentAccessingBusiness_BuildingOfficeData()->CustomerTrafficIndex();
    StartRoutine(Boosts());
}

Routine BusinessStatsPanel::Boosts()
{
    co_await engine::Seconds(static_cast<float>(Shared().Next(15, 100)));
    StartViralityForSeconds();
    co_await engine::Seconds(static_cast<float>(Shared().Next(20, 50)));
    StartViralityForSeconds();
}

void BusinessStatsPanel::StartViralityForSeconds()
{
    if (_isTimerRunning || !IsOpenOffice())
        return;
    VibrationService::Instance().VibrateHaptic();
    if (businessViralSoundObj)
        SoundService::Instance().PlaySoundFromGameObjectAudioSource(*businessViralSoundObj);
    shouldShowViralAnimation = true;
    CustomerSpawner::ChangeTimeIntervalSpawning(2);
    StartRoutine(IconLoop());
    // The row that holds the fire, its caption and the countdown comes with them.
    Find("ViralPanel").SetVisible(true);
    viralTimerTxt.SetVisible(true);
    ActivateViralTimer();
}

// A countdown only while the day has more than 15 seconds left; later, the day's end ends the virality.
void BusinessStatsPanel::ActivateViralTimer()
{
    if (BusinessManager::businessDayTimeRemaining() > 15) {
        _isTimerRunning = true;
        isViralWithoutCountdown = false;
        _timeRemaining = static_cast<float>(Shared().Next(10, 16));
    } else {
        isViralWithoutCountdown = true;
    }
}

void BusinessStatsPanel::LateUpdate()
{
    if (!_isTimerRunning)
        return;
    if (_timeRemaining > 0) {
        _timeRemaining -= engine::Clock::DeltaTime();
        DisplayTime(_timeRemaining);
        return;
    }
    engine::Log("Time has run out!");
    _isTimerRunning = false;
    _timeRemaining = 0;
    StartRoutine(EndVirality(0.5f));
}

void BusinessStatsPanel::DisplayTime(float seconds)
{
    const float shown = seconds + 1;
    viralTimerTxt.SetText(fmt::format("{:02}:{:02}", static_cast<int>(std::floor(shown / 60)),
                                      static_cast<int>(std::floor(std::fmod(shown, 60.f)))));
}

Routine BusinessStatsPanel::IconLoop()
{
    while (shouldShowViralAnimation) {
        co_await engine::Seconds(1);
        viralIconObj.SetVisible(true).SetScale(_originalViralIconScale + 0.1f);
        viralTxt.SetVisible(true);
        co_await engine::Seconds(1);
        viralIconObj.SetScale(_originalViralIconScale);
        co_await engine::Seconds(1);
        viralIconObj.SetVisible(false);
        viralTxt.SetVisible(false);
    }
    Find("ViralPanel").SetVisible(false);
}

Routine BusinessStatsPanel::EndVirality(float delay)
{
    co_await engine::Seconds(delay);
    shouldShowViralAnimation = false;
    if (IsBusinessMode())
        ResetCustomerTrafficIndex();
    viralTimerTxt.SetVisible(false);
}

void BusinessStatsPanel::ResetCustomerTrafficIndex()
{
    CustomerSpawner::ChangeTimeIntervalSpawning(
        BusinessDataService().GetCustomerTimeIntervalByBuildingTrafficIndex(_customerTrafficIndexCached));
}

// A virality that had no countdown, because it came late in the day, ends here and gives the usual pace back, an
// obvious fault mended: no countdown would ever end it, so the office would go on spawning a customer every 2 seconds
// through every later day of the visit.
void BusinessStatsPanel::StopViralityIfNeeded()
{
    if (!_isTimerRunning && !shouldShowViralAnimation)
        return;
    shouldShowViralAnimation = false;
    // The pulsing fire ends with it, rather than at the end of its beat, an obvious fault mended: the beat ran on for
    // up to three seconds over the day's report, which this stop is there to clear.
    Find("ViralPanel").SetVisible(false);
    viralTimerTxt.SetVisible(false);
    if (std::exchange(isViralWithoutCountdown, false))
        ResetCustomerTrafficIndex();
}

// The label takes the amount at once and shows it a second later, so a payment inside that second rewrites what the
// pop on its way will show.
void BusinessStatsPanel::AnimateMoneyIconWithValue(const std::string& value)
{
    moneyTxt.SetText(value);
    StartRoutine(MoneyPop());
}

Routine BusinessStatsPanel::MoneyPop()
{
    co_await engine::Seconds(1);
    ShowMoneyPop(true);
    co_await engine::Seconds(1);
    ShowMoneyPop(false);
}

void BusinessStatsPanel::ActivateSimulateBusinessMakingIncomeWhileAway()
{
    if (shouldShowMoneyIncomeAnimation)
        return;
    After(3, [this] {
        shouldShowMoneyIncomeAnimation = true;
        StartRoutine(IncomeLoop());
    });
}

Routine BusinessStatsPanel::IncomeLoop()
{
    while (shouldShowMoneyIncomeAnimation) {
        co_await engine::Seconds(1);
        ShowMoneyPop(true);
        ProcessBusinessTransaction();
        co_await engine::Seconds(1);
        ShowMoneyPop(false);
    }
}

void BusinessStatsPanel::ProcessBusinessTransaction()
{
    BusinessDataService businessDataService;
    for (const auto& business : businessDataService.PlayerBusinesses()) {
        if (!business)
            continue;
        const auto& products = business->BusinessProductsList();
        if (products.empty())
            continue;
        std::vector<std::pair<int, Ref<BusinessProduct>>> keyed;
        for (const auto& product : products)
            keyed.emplace_back(Shared().Next(0, 2147483647), product);
        std::ranges::stable_sort(keyed, {}, &std::pair<int, Ref<BusinessProduct>>::first);
        BusinessProduct& product = *keyed.front().second;
        // The price as it stands, in its shortest form: 12.5 reads 12.5, 12 reads 12, and no grouping.
        const std::string price = businessDataService.Currency() + fmt::format("{}", product.Price());
        moneyTxt.SetText("+" + price);
        const auto amount = static_cast<int64_t>(product.Price());
        business->BusinessFinances()->IncreaseBankAccountBusiness(amount);
        product.IncrementTotalUnitsSold();
        product.IncreaseTotalSales(engine::Decimal(amount));
        engine::Log(fmt::format("Business Income: product name {}, price {}", product.Name(), price));
    }
}

void BusinessStatsPanel::SetupQuestTutorial()
{
    if (auto* checklist = Owner().Get<HUDQuestInfoPanel>())
        return checklist->SetupQuestTutorial();
    const auto business = BusinessDataService().GetCurrentAccessingBusinessData();
    std::vector<Ref<BusinessQuest>> open;
    if (business)
        for (const auto& quest : business->BusinessQuestTutorialList())
            if (quest && !quest->IsDone())
                open.push_back(quest);
    // Every step still to do shows, one short line each.
    constexpr size_t Shown = 12;
    Find("Checklist").SetVisible(!open.empty());
    Find("ChecklistMore").SetText(open.size() > Shown ? fmt::format("+{} more", open.size() - Shown) : "");
    Find("Quests").SetRows(static_cast<int>(std::min(open.size(), Shown)),
                           [open](engine::Widget row, int index) { row.SetText("• " + open.at(index)->Text()); });
}

} // namespace TOVRENNA_FILES::Scripts
