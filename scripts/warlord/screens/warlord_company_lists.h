#pragma once

#include "scripts/warlord/screens/warlord_list_view.h"

namespace TOVRENNA_FILES::Scripts {

struct WarlordBaseFacilitiesListModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/WarlordUI/WarlordBaseFacilitiesListView";
};

class WarlordBaseFacilitiesListController {
public:
    void SetupControllerAndSpawnView() const;

    WarlordBaseFacilitiesListModel Model;
};

// The facilities built at the base, whether each works, and group maintenance.
class WarlordBaseFacilitiesListView : public WarlordListView {
private:
    void Awake() override;
};

struct WarlordClientsListModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/WarlordUI/WarlordClientsListView";
};

class WarlordClientsListController {
public:
    void SetupControllerAndSpawnView() const;

    WarlordClientsListModel Model;
};

// Everyone who has hired the company, with their faction and trust.
class WarlordClientsListView : public WarlordListView {
private:
    void Awake() override;
};

struct WarlordFinishedClientsContractsListModel {
    static constexpr const char* ViewPrefabPath =
        "Prefabs/UI/UIViewPrefabs/WarlordUI/WarlordFinishedClientsContractsListView";

    std::string ClientUID;
};

class WarlordFinishedClientsContractsListController {
public:
    explicit WarlordFinishedClientsContractsListController(std::string clientUID) : Model{std::move(clientUID)} {}

    void SetupControllerAndSpawnView() const;

    WarlordFinishedClientsContractsListModel Model;
};

// What the company delivered for one client, and how each job ended. The Return button does not bring it back.
class WarlordFinishedClientsContractsListView : public WarlordListView {
public:
    explicit WarlordFinishedClientsContractsListView(WarlordFinishedClientsContractsListModel model)
        : model(std::move(model))
    {}

private:
    void Awake() override;

    WarlordFinishedClientsContractsListModel model;
};

struct WarlordRivalPMCsListModel {
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIViewPrefabs/WarlordUI/WarlordRivalPMCsListView";
};

class WarlordRivalPMCsListController {
public:
    void SetupControllerAndSpawnView() const;

    WarlordRivalPMCsListModel Model;
};

// The rival companies in the order met; an eliminated one is grey and says why.
class WarlordRivalPMCsListView : public WarlordListView {
private:
    void Awake() override;
};

} // namespace TOVRENNA_FILES::Scripts
