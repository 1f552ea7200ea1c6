#pragma once

#include "scripts/interactions/dispatch/interaction_rows.h"
#include "scripts/warlord/records/private_military_company.h"

namespace TOVRENNA_FILES::Scripts {

class SupportPopup;

// Assigning personnel to a contract, its briefing and an alliance with a rival: the dispatch never makes them, so no
// table lists them and reaching their types does nothing. Made on their own, each only says its name in the log.
std::vector<InteractionRow> WarlordContractPlaceholders();

// What the warlord's actions share: the company they work on, the facility gate, money in texts and the result.
class WarlordSteps {
public:
    // The player's company, or null.
    static Ref<PrivateMilitaryCompany> Company();

    // "$1,250" in the player's currency.
    static std::string Money(int64_t amount);

    // The first built facility of the type, and whether one stands and works (above 10%).
    static Ref<PMCFacility> FacilityOf(const Ref<PMCBase>& base, FacilityType type);
    static bool FacilityExists(const Ref<PMCBase>& base, FacilityType type);
    static bool FacilityIsOperational(const Ref<PMCBase>& base, FacilityType type);

    // Whether the company's available living members and working equipment cover what the job asks for.
    static bool HasRequiredUnits(const Ref<PrivateMilitaryCompany>& company, const PMCMissionOrContract& job);

    // False, with "Facility Required" or "Facility Is Not Operational" shown, when the base lacks a working facility.
    static bool PassesFacilityGate(FacilityType type);

    // An info popup that ends the action before anything has changed.
    static void Notice(std::string title, std::string text);

    // A yes-or-no question whose answers give the haptic tap: No closes the action, the dialog's close button only
    // hides it. Like every dialog of ours it stands over the window, not under the screen or the screen's parent that
    // started the action (engine layer), so no warlord action carries its caller's parent.
    static void Ask(std::string title, std::string message, std::string icon, Action onYes,
                    std::string positive = "Yes");

    // Pays from the company's account; false, with the reason shown and the action closed, when it cannot.
    static bool PayFromCompany(int64_t amount);

    // When the story line is written: one-item actions write it before the popup shows, group actions after.
    enum class StoryOrder { BeforePopup, AfterPopup };

    // The result popup, and its first-person twin in the story, which saves the life. Closes the action;
    // onShown runs once the popup shows, before the close.
    static void Result(std::string icon, std::string title, std::string text, std::string story,
                       StoryOrder order = StoryOrder::BeforePopup, const Action& onShown = {});
    static void Result(const Ref<SupportPopup>& popup, std::string story, std::string icon,
                       StoryOrder order = StoryOrder::BeforePopup, const Action& onShown = {});
};

// The one-line log of an action that has nothing more to do.
void LogOnly(const char* line);

} // namespace TOVRENNA_FILES::Scripts
