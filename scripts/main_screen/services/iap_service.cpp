/*
 * Keeps five on/off switches in the engine's preferences, each as an integer under its own key,
 * and reads them afresh on every query, since no copy is held here. The named writers and readers
 * hold the keys, and the two functions that take an IAPType only choose among them. Each key is
 * spelt once in its writer and once in its reader; if the two differ, a stored change is not seen.
 */
#include "scripts/main_screen/services/iap_service.h"

#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "scripts/relationships/relationship_service.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

void Store(const char* key, bool isEnabled)
{
    engine::Preferences::SetInt(key, isEnabled ? 1 : 0);
}

bool Read(const char* key, IAPType type)
{
    // Only a stored 1 counts as on. A key never written gives the fallback 0, so it reads as off.
    const bool isUsing = engine::Preferences::GetInt(key, 0) == 1;
    // The kind serves this log line alone; the answer rests on the key.
    engine::Log(std::string(engine::NameOf(type)) + (isUsing ? " USING" : " NOT USING"));
    return isUsing;
}

} // namespace

void IAPService::ToggleSetIAPUsingKeyMurderAlibi(bool isEnabled)
{
    Store("IAP_MurderAlibi_USING", isEnabled);
}

void IAPService::ToggleSetIAPUsingKeyJobMaster(bool isEnabled)
{
    Store("IAP_JobMaster_USING", isEnabled);
}

void IAPService::ToggleSetIAPUsingKeyLoveMagnet(bool isEnabled)
{
    Store("IAP_LoveMagnet_USING", isEnabled);
    // This runs on every call with true, even if the switch was already on. Turning it off only
    // stores 0 and reverses no relationship.
    if (isEnabled)
        RelationshipService().MakeEveryoneLoveMainCharacter();
}

void IAPService::ToggleSetIAPUsingKeyTopFighter(bool isEnabled)
{
    Store("IAP_TopFighter_USING", isEnabled);
}

void IAPService::ToggleSetIAPUsingKeySuperstar(bool isEnabled)
{
    Store("IAP_Superstar_USING", isEnabled);
}

bool IAPService::GetUsingStatusIAP_MurderAlibi()
{
    return Read("IAP_MurderAlibi_USING", IAPType::MurderAlibi);
}

bool IAPService::GetUsingStatusIAP_JobMaster()
{
    return Read("IAP_JobMaster_USING", IAPType::JobMaster);
}

bool IAPService::GetUsingStatusIAP_LoveMagnet()
{
    return Read("IAP_LoveMagnet_USING", IAPType::LoveMagnet);
}

bool IAPService::GetUsingStatusIAP_TopFighter()
{
    return Read("IAP_TopFighter_USING", IAPType::TopFighter);
}

bool IAPService::GetUsingStatusIAP_Superstar()
{
    return Read("IAP_Superstar_USING", IAPType::Superstar);
}

bool IAPService::CheckIfUsingIAP(IAPType iapType)
{
    switch (iapType) {
    case IAPType::MurderAlibi: return GetUsingStatusIAP_MurderAlibi();
    case IAPType::JobMaster: return GetUsingStatusIAP_JobMaster();
    case IAPType::LoveMagnet: return GetUsingStatusIAP_LoveMagnet();
    case IAPType::TopFighter: return GetUsingStatusIAP_TopFighter();
    case IAPType::Superstar: return GetUsingStatusIAP_Superstar();
    }
    return false;
}

void IAPService::ToggleSetIAPUsingKey(IAPType iapType, bool isEnabled)
{
    // A value outside the five kinds matches no case, so nothing is stored.
    switch (iapType) {
    case IAPType::MurderAlibi: return ToggleSetIAPUsingKeyMurderAlibi(isEnabled);
    case IAPType::JobMaster: return ToggleSetIAPUsingKeyJobMaster(isEnabled);
    case IAPType::LoveMagnet: return ToggleSetIAPUsingKeyLoveMagnet(isEnabled);
    case IAPType::TopFighter: return ToggleSetIAPUsingKeyTopFighter(isEnabled);
    case IAPType::Superstar: return ToggleSetIAPUsingKeySuperstar(isEnabled);
    }
}

} // namespace TOVRENNA_FILES::Scripts
