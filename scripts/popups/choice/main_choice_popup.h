#pragma once

#include "scripts/foundation/common.h"
#include "scripts/interactions/catalogue/option_tables.h"
#include "scripts/sports/records/sport_types.h"

namespace TOVRENNA_FILES::Scripts {

class TovrennaCharacter;

struct ChosenOption {
    // The position in the table that was offered, counting the rows that a minor is not shown.
    int index = 0;
    std::string name;
    int price = 0;

    // The parents agreed to pay for a child's lessons or club, so the player's money stays untouched.
    bool paidByParents = false;
};

// The option list with which many interactions begin. It takes no money and changes nothing:
//     MainChoicePopupController::Open(InteractionType::Leisure_Bar, [](const ChosenOption& drink) { ... });
class MainChoicePopupController {
public:
    using Receiver = std::function<void(const ChosenOption&)>;

    // Offers the kind's own table: the chat's by the two ages, a musician's by the route. The receiver is not called
    // when the player closes the list or the parents refuse.
    static void Open(InteractionType kind, Receiver onChosen, const Ref<TovrennaCharacter>& person = {});
    // How many outings or presents a list offers; their tables hold at least the fewest.
    static constexpr int FewestOffered = 5;
    static constexpr int MostOffered = 10;

    // The sport whose drills and skill levels the sportsperson's two lists show.
    static void SetSportspersonSportType(SportspersonSportType sport);
    static SportspersonSportType SportspersonSport();

    // The picture of a kind's icon: a bare name is one of the question icons, a path with a folder of its own is
    // taken as it is.
    static std::string SetupPopupIcon(std::string_view icon);

    // The same with a table of the caller's.
    static void OpenWith(InteractionType kind, OptionTable options, Receiver onChosen,
                         const Ref<TovrennaCharacter>& person = {});
};

} // namespace TOVRENNA_FILES::Scripts
