/*
 * Declares four list screens on the shared WarlordListView base, each as a model, a controller and
 * a view. The model holds the prefab path and any argument the screen needs, the controller owns
 * the model, and the view keeps a static copy of the controller that must be set before the view
 * is spawned. Each view overrides InitData to fill its lists and SetupCells to turn them into
 * rows, both called from its Start.
 */
#pragma once

#include "scripts/warlord/screens/warlord_list_view.h"

namespace TOVRENNA_FILES::Scripts {

struct WarlordBaseFacilitiesListModel {
    WarlordBaseFacilitiesListModel()
        : ViewPrefabPath("Prefabs/UI/UIViewPrefabs/WarlordUI/WarlordBaseFacilitiesListView")
    {}

    std::string ViewPrefabPath;
};

class WarlordBaseFacilitiesListController {
public:
    void SetupControllerAndSpawnView() const;

    WarlordBaseFacilitiesListModel Model;
};

// The facilities built at the base, whether each works, and group maintenance.
class WarlordBaseFacilitiesListView : public WarlordListView {
public:
    // Copies the controller, so a temporary one may be passed and can go once the view is spawned.
    static void SetViewController(const WarlordBaseFacilitiesListController& viewController)
    {
        _viewController = viewController;
    }

private:
    void Start() override;
    void InitData() override;
    void SetupCells() override;
    // Not an override: only this screen has an action row here, and its own Start calls it after
    // InitData.
    void SetupActionsCells();

    std::vector<Ref<PMCFacility>> _facilities;
    MenuEntries _actionsInteractionsStructureData;
    // Empty until InitData finds a company; the action row is shown only when it is set.
    std::optional<PMCFacilitySystem> _pmcFacilitySystem;
    static inline std::optional<WarlordBaseFacilitiesListController> _viewController;
};

struct WarlordClientsListModel {
    WarlordClientsListModel() : ViewPrefabPath("Prefabs/UI/UIViewPrefabs/WarlordUI/WarlordClientsListView") {}

    std::string ViewPrefabPath;
};

class WarlordClientsListController {
public:
    void SetupControllerAndSpawnView() const;

    WarlordClientsListModel Model;
};

// Everyone who has hired the company, with their faction and trust.
class WarlordClientsListView : public WarlordListView {
public:
    static void SetViewController(const WarlordClientsListController& viewController)
    {
        _viewController = viewController;
    }

private:
    void Start() override;
    void InitData() override;
    void SetupCells() override;

    // Filled once as the view starts, so clients won later appear at the next opening.
    std::vector<Ref<PMCClient>> _clients;
    static inline std::optional<WarlordClientsListController> _viewController;
};

struct WarlordFinishedClientsContractsListModel {
    // The one model here that takes an argument, as the list means nothing without its client. It
    // is explicit so that a bare string does not turn into a model unnoticed.
    explicit WarlordFinishedClientsContractsListModel(std::string clientUID)
        : ViewPrefabPath("Prefabs/UI/UIViewPrefabs/WarlordUI/WarlordFinishedClientsContractsListView"),
          ClientUID(std::move(clientUID))
    {}

    std::string ViewPrefabPath;
    // Matched against the UIDs of the company's clients in InitData; a UID that matches none gives
    // an empty list.
    std::string ClientUID;
};

class WarlordFinishedClientsContractsListController {
public:
    explicit WarlordFinishedClientsContractsListController(std::string clientUID) : Model(std::move(clientUID)) {}

    void SetupControllerAndSpawnView() const;

    WarlordFinishedClientsContractsListModel Model;
};

// What the company delivered for one client, and how each job ended. The Return button does not bring it back.
class WarlordFinishedClientsContractsListView : public WarlordListView {
public:
    static void SetViewController(const WarlordFinishedClientsContractsListController& viewController)
    {
        _viewController = viewController;
    }

private:
    // It keeps no game manager: its close button leaves the Return history alone.
    void Awake() override;
    void Start() override;
    void InitData() override;
    void SetupCells() override;

    std::vector<Ref<PMCMissionOrContract>> _finishedContracts;
    // Read in InitData for the client's UID, so without it the screen has no contracts to show.
    static inline std::optional<WarlordFinishedClientsContractsListController> _viewController;
};

struct WarlordRivalPMCsListModel {
    WarlordRivalPMCsListModel() : ViewPrefabPath("Prefabs/UI/UIViewPrefabs/WarlordUI/WarlordRivalPMCsListView") {}

    std::string ViewPrefabPath;
};

class WarlordRivalPMCsListController {
public:
    void SetupControllerAndSpawnView() const;

    WarlordRivalPMCsListModel Model;
};

// The rival companies in the order met; an eliminated one is grey and says why.
class WarlordRivalPMCsListView : public WarlordListView {
public:
    static void SetViewController(const WarlordRivalPMCsListController& viewController)
    {
        _viewController = viewController;
    }

private:
    void Start() override;
    void InitData() override;
    void SetupCells() override;

    // Holds active and eliminated rivals together; SetupCells tells them apart by status.
    std::vector<Ref<PMCRivalCompany>> _rivals;
    static inline std::optional<WarlordRivalPMCsListController> _viewController;
};

} // namespace TOVRENNA_FILES::Scripts
