// Named lists of favourite actions, and the menus that edit them.
#pragma once

#include "scripts/foundation/views/ui_view.h"

#include <string>
#include <vector>

namespace TOVRENNA_FILES::Scripts {

class CustomActions;
class CustomMainActions;

// Edits the lists of the current life, and saves it. Lists and entries are matched by their exact names.
class CustomActionService {
public:
    // The one service of the run, a plain one made the first time it is asked for: no scene carries the component that
    // would take its place.
    static CustomActionService& Instance();

    // Starts the list if there is none of that name. The first list becomes the selected one.
    void AddCustomAction(const Ref<CustomActions>& action, const std::string& listName);
    void RemoveCustomAction(const Ref<CustomActions>& action, const std::string& listName);
    void RemoveActionList(const std::string& listName);
    void UpdateCustomActions(const std::vector<Ref<CustomMainActions>>& actions, const std::string& listName);
};

// A page of named rows. The menus' close and add buttons, cell templates, check marks and heart sprites are the kit's
// list rows and icons found by name, which stand in for the template children the engine would otherwise hand each
// menu as fields (_cellTemplate, closeBtn, addBtn, heartSprite, heartFillSprite and the like); the rows' texts are the
// menu's own list (_actions, _data), and a new list's name is typed into the kit's dialog, whose field stands in for
// the menu's own (actionName). Open one with `UIViewService::SpawnUIView<Menu>(Menu::ViewPrefabPath, true, ...)`.
class FavouritesMenuView : public UIView {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIMenuViewPrefabs/CustomActionsMenu";

    explicit FavouritesMenuView(std::vector<std::string> entries = {}, bool closesWithTap = true)
        : entries(std::move(entries)), marked(this->entries.size(), false), closesWithTap(closesWithTap)
    {}

protected:
    void Awake() override;
    // A row is its cell, known by its place: two entries of one name are two cells, each with its own mark.
    virtual void BindRow(Widget row, size_t cell) = 0;

    void Add(std::string entry);
    // Takes the cell out, with its entry.
    void Delete(size_t cell, bool withTap);
    void ToggleMark(size_t cell);
    bool IsMarked(size_t cell) const { return marked.at(cell); }

private:
    void ShowEntries();

    std::vector<std::string> entries;
    // A cell's check mark or heart, by the cell's place.
    std::vector<bool> marked;
    bool closesWithTap;
};

// Ticks the actions to add to a list.
class CustomActionAddMenuView : public FavouritesMenuView {
public:
    // Its close button gives no tap.
    CustomActionAddMenuView() : FavouritesMenuView({"Actions", "Chat with Mother", "Spend Time with Mother"}, false) {}

private:
    void BindRow(Widget row, size_t cell) override;
};

// Those with whom an action can be done.
class CustomActionsWithMenuView : public FavouritesMenuView {
public:
    using FavouritesMenuView::FavouritesMenuView;

    // Whether the menu is open to choose the one an action is done with.
    bool isComingForChoosingChar = true;

private:
    void BindRow(Widget row, size_t cell) override;
};

// The lists, which can be created, given a heart and deleted.
class CustomMainActionsMenuView : public FavouritesMenuView {
private:
    void Start() override;
    void BindRow(Widget row, size_t cell) override;
    void AddBtnClicked();
};

// The actions of one list, which can be deleted.
class CustomMainActionsActionsMenuView : public FavouritesMenuView {
public:
    using FavouritesMenuView::FavouritesMenuView;

private:
    void Start() override;
    void BindRow(Widget row, size_t cell) override;
};

} // namespace TOVRENNA_FILES::Scripts
