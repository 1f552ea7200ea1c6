#pragma once

#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// The hub through which rules tell screens that something changed, without knowing them.
struct TovrennaEventsDispatcher {
    // Something that a screen shows has changed.
    static inline Event<> MainView_OnUpdateUI;
    static inline Event<> MainView_OnSetupOccupationView;
    static inline Event<> PowerModeView_OnUpdateUI;
    static inline Event<> HUDScript_OnUpdatePlayersBankAccountUI;
    static inline Event<> BusinessManager_OnSetupStatsPanelUI;

    // The running interaction is over.
    static inline Event<> InteractionsService_OnClose;

    // Screens are to close: all of a kind, or the one that is named.
    static inline Event<> CloseAllOpenViews;
    static inline Event<> CloseAllOpenPopups;
    static inline Event<> AssetChangeOwnershipPopup_OnClose;
    static inline Event<> RentOutAssetPopup_OnClose;
    static inline Event<> CityMenuDetailsActionsView_OnClose;
    static inline Event<> BusinessDetailsActionsView_OnClose;
    static inline Event<> BusinessEmployeeCandidatesListView_OnClose;
    static inline Event<> BusinessEmployeesListView_OnClose;
    static inline Event<> BusinessItemEquipmentDetailsActionsView_OnClose;
    static inline Event<> BusinessItemSelectionPopup_OnClose;
    static inline Event<> BusinessOfficeDetailsActionsView_OnClose;
    static inline Event<> BusinessOfficeEquipmentView_OnClose;
    static inline Event<> BusinessOfficeLocationsView_OnClose;
    static inline Event<> BusinessProductDetailsActionsView_OnClose;
    static inline Event<> BusinessSharesAndInvestorsView_OnClose;

    // The 3D scene may go on.
    static inline Event<> CityHappening_OnContinueProgression;
    static inline Event<> PlayerState_OnChangeToFreeMove;
};

} // namespace TOVRENNA_FILES::Scripts
