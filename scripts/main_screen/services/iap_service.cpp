#include "scripts/main_screen/services/iap_service.h"

#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "scripts/relationships/relationship_service.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

std::string KeyOf(IAPType type)
{
    return "IAP_" + std::string(engine::NameOf(type)) + "_USING";
}

} // namespace

bool IAPService::CheckIfUsingIAP(IAPType type)
{
    // A kind that is none of the five has no switch to read.
    if (engine::NameOf(type).empty())
        return false;
    const bool isUsing = engine::Preferences::GetInt(KeyOf(type), 0) == 1;
    engine::Log(std::string(engine::NameOf(type)) + (isUsing ? " USING" : " NOT USING"));
    return isUsing;
}

void IAPService::ToggleSetIAPUsingKey(IAPType type, bool isEnabled)
{
    engine::Preferences::SetInt(KeyOf(type), isEnabled);
    if (type == IAPType::LoveMagnet && isEnabled)
        RelationshipService().MakeEveryoneLoveMainCharacter();
}

} // namespace TOVRENNA_FILES::Scripts
