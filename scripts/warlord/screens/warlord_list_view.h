#pragma once

#include "scripts/details_actions/details/dynamic_details_actions.h"
#include "scripts/details_actions/wording.h"
#include "scripts/interactions/model/interactions_structure_data.h"
#include "scripts/main_screen/base_view.h"
#include "scripts/warlord/company/pmc_facility_system.h"
#include "scripts/warlord/records/private_military_company.h"

#include <functional>
#include <optional>

namespace TOVRENNA_FILES::Scripts {

// How a ring's value from 0 to 100 is coloured: most rings are good when high, a risk is bad when high.
enum class RingBands { HigherIsBetter, Risk };

engine::Color RingColour(double value, RingBands bands = RingBands::HigherIsBetter);

// One row of a company list. A row that starts a section carries its heading.
struct WarlordRow {
    std::string heading;
    // A picture beside the heading, when its section has one.
    std::string headingIcon;
    std::string title;
    std::string subtitle;
    std::string detail;
    std::string icon;
    bool round = false;

    // A person's portrait takes the place of the icon.
    Ref<TovrennaCharacter> portraitOf;

    // Small lines under the title, and a pill such as "Not Available" or "BUILT".
    std::string facts;
    std::string marker;
    std::optional<engine::Color> markerTint;
    std::optional<engine::Color> dot;

    // A value from 0 to 100, or none.
    std::optional<double> ring;
    std::string ringCaption;
    RingBands bands = RingBands::HigherIsBetter;
    // A colour of the row's own in place of the bands' one.
    std::optional<engine::Color> ringTint;

    // The cell's own background, where a row stands out from the rest; the kit's surface otherwise.
    std::optional<engine::Color> background;

    // A muted row is greyed; without a tap it does nothing.
    bool muted = false;
    Action onTap;
};

// Lays rows out under their section headings, "Heavy Gunner (3)", in the order of the sections given.
template <class Item, class Key>
std::vector<WarlordRow> Sectioned(const std::vector<Item>& items, const std::vector<Key>& sections,
                                  const std::function<Key(const Item&)>& keyOf,
                                  const std::function<std::string(const Key&, int)>& headingOf,
                                  const std::function<WarlordRow(const Item&, int)>& rowOf)
{
    std::vector<WarlordRow> rows;
    for (const Key& section : sections) {
        int count = 0;
        for (const Item& item : items)
            count += keyOf(item) == section ? 1 : 0;
        int position = 0;
        for (const Item& item : items)
            if (keyOf(item) == section) {
                WarlordRow row = rowOf(item, position++);
                if (position == 1)
                    row.heading = headingOf(section, count);
                rows.push_back(std::move(row));
            }
    }
    return rows;
}

class GameManager;
class MainScreenView;

// What the company's list screens share: each reads the company once as it starts (InitData), lays out its rows and an
// optional row of actions (SetupCells), records itself for the Return button over the game manager found as it was
// made, and closes or shares as every screen does, sounding and sharing only over the main screen found then.
// In the engine layer's place, a screen hands its rows to the kit's list, which binds each part by name and makes only
// the rows in sight, instead of filling copies of a template cell child by child; the kit's ring stands for a cell's
// bar image and circle, taking the colour the image took (SetupProgressBar), and its muted and selected states stand
// for the grey and the normal colour blocks of cells, slots and tab buttons. The engine layer too: the screen's canvas
// is stacked by the view service as it spawns the template, at the sort-order counter's value just raised, so the view
// keeps neither the canvas nor the list container (panel) of a template, and finds its lists by name.
class WarlordListView : public BaseView {
public:
    // The usual greying of a list's group actions: the first entry is never grey; each after it is grey while the
    // list is empty, and so is the one whose facility, in the order given from the second entry on, is not built or
    // does not work.
    static std::function<bool(int index)> GreyWithoutFacilities(PMCFacilitySystem facilities, bool isEmpty,
                                                                std::vector<FacilityType> needs);

    // The tap on a row that opens the details of the thing at that place of its list, and names the place in the log.
    // A person's row or an offer on the board opens without that line.
    static Action OpenDetails(DetailsViewType type, int index, std::string uid);

protected:
    // The player's company, or null.
    static Ref<PrivateMilitaryCompany> Company();

    // "$1,250" in the player's currency.
    static std::string Money(int64_t amount);

    // Made: the view's fade-in, the main screen and game manager found, the close and share buttons bound.
    void Awake() override;

    // The screen's data read from the company, and its rows laid out from it.
    virtual void InitData() {}
    virtual void SetupCells() {}

    // Fills the list "Items". Rebuilding it later is the same call.
    void ShowRows(std::vector<WarlordRow> rows);

    // The row "Actions": each entry goes to the dispatcher, except that an entry after the first, while the screen
    // lists nothing, answers with the screen's own notice. A greyed entry still runs.
    struct ActionRow {
        MenuEntries entries;
        bool hasItems = false;
        std::string emptyTitle;
        std::string emptyText;
        std::function<bool(int index)> isGrey;
        std::function<void(InteractionType)> dispatch;
    };
    void ShowActions(ActionRow actions);

    // Called once the screen is filled: the Return button knows the list by its name, when a game manager was found.
    void RecordForReturn();

    // The close button also empties the Return button's history; a screen that is not recorded keeps it.
    void CloseBtnClicked(bool clearsHistory = true);
    // Fades out and goes, with no sound, no change to the Return history and none to the sort order.
    void CloseAndDestroyWithDelay();
    void ShowShare() const;

    Handle<MainScreenView> _mainScreenView;
    Handle<GameManager> _gameManager;
    // The screen's root, whose audio source carries the tap's clip; kept as the screen is made.
    Handle<engine::Object> mainPrefabContainer;
    void KeepMainPrefabContainer();

    // The tap on a cell or an action: the haptic and the root's tap sound, before what the tap does.
    void Tapped() const;

    const std::vector<WarlordRow>& Rows() const { return rows; }
    // The cell of the row being tapped, while its tap runs.
    engine::Widget TappedCell() const { return tappedCell; }

private:
    engine::Widget tappedCell;
    std::vector<WarlordRow> rows;
    ActionRow actionRow;
};

} // namespace TOVRENNA_FILES::Scripts
