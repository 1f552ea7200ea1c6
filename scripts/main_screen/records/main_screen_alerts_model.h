/*
 * Keeps the main screen's active alerts in a map from key to kind; whoever adds one needs the same
 * key to remove it.
 */
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/storage/record.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

NAMED_ENUM(MainScreenAlertType, Occupation, Assets, Skills, Actions, Character, Home, City, Relationships);

using AlertsByKey = engine::OrderedMap<std::string, MainScreenAlertType>;

// The badges on the main screen's tabs, each under a GUID of its own.
class MainScreenAlertsModel : public engine::Record {
    RECORD(MainScreenAlertsModel, engine::Record);
    PROPERTY(std::string, TabAlert, "Prefabs/UI/UIMainScreen/Tab_Alert");
    PROPERTY(AlertsByKey, ActiveAlertsDictionary);

public:
    void AddToDictionaryActiveAlerts(const std::string& key, MainScreenAlertType type)
    {
        // Adding under a key already present replaces its kind: Home and then City under one key
        // leaves the single entry City.
        ActiveAlertsDictionary_[key] = type;
    }
    void RemoveFromDictionaryActiveAlerts(const std::string& key) { ActiveAlertsDictionary_.erase(key); }
};

} // namespace TOVRENNA_FILES::Scripts
