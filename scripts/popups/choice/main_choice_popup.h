#pragma once

#include "scripts/foundation/common.h"
#include "scripts/interactions/catalogue/option_tables.h"
#include "scripts/sports/records/sport_types.h"

#include <optional>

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

class BaseInteractionWithCharacter;

// What the option list shows: the kind that opened it, the interaction it continues, the other person of the kinds
// about one, the table of the kinds that list the caller's, and the sport of the sportsperson's two lists.
class MainChoicePopupModel {
public:
    static constexpr const char* ViewPrefabPath = "Prefabs/UI/UIPopupPrefabs/MainChoicePopup";

    MainChoicePopupModel(Ref<BaseInteractionWithCharacter> baseInteraction, InteractionType interactionType,
                         Ref<TovrennaCharacter> characterInUse, std::optional<OptionTable> contentDicInUse);

    InteractionType InteractionTypeInUse() const { return interactionTypeInUse; }
    const Ref<BaseInteractionWithCharacter>& BaseInteraction() const { return baseInteraction; }
    const Ref<TovrennaCharacter>& CharacterInUse() const { return characterInUse; }
    const std::optional<OptionTable>& ContentDicInUse() const { return contentDicInUse; }
    enum SportspersonSportType SportspersonSportType() const { return sportspersonSportType; }

    void SetSportspersonSportType(enum SportspersonSportType sport) { sportspersonSportType = sport; }

private:
    InteractionType interactionTypeInUse;
    Ref<BaseInteractionWithCharacter> baseInteraction;
    Ref<TovrennaCharacter> characterInUse;
    std::optional<OptionTable> contentDicInUse;
    enum SportspersonSportType sportspersonSportType = SportspersonSportType::Soccer;
};

// The option list with which many interactions begin. It takes no money and changes nothing: the interaction is
// continued with the position of the option chosen (IActionContinuable), and closing the list tells it nothing.
//     MainChoicePopupController(Ref(this), InteractionType::Leisure_Bar).SetupControllerAndSpawnView();
class MainChoicePopupController {
public:
    // The kind's own table is listed, the chat's by the two ages and a musician's by the route; the caller's table
    // only for an outing or a present.
    MainChoicePopupController(Ref<BaseInteractionWithCharacter> baseInteraction, InteractionType interactionType,
                              Ref<TovrennaCharacter> character = {}, std::optional<OptionTable> contentDic = {})
        : Model(std::move(baseInteraction), interactionType, std::move(character), std::move(contentDic))
    {}

    // The sport whose drills and skill levels the sportsperson's two lists show.
    void SetSportspersonSportType(SportspersonSportType sport) { Model.SetSportspersonSportType(sport); }

    void SetupControllerAndSpawnView() const;

    // How many outings or presents a list offers; their tables hold at least the fewest.
    static constexpr int FewestOffered = 5;
    static constexpr int MostOffered = 10;

    // The picture of a kind's icon: a bare name is one of the question icons, a path with a folder of its own is
    // taken as it is. The engine layer: the kit's icon takes the path with the popup's heading and loads it, hidden
    // for none, in place of loading the picture into the view's image here (ImageService::LoadImageRaw); so the rule
    // gives the path alone, which the parents' consent asks for too.
    static std::string SetupPopupIcon(std::string_view icon);

    MainChoicePopupModel Model;
};

} // namespace TOVRENNA_FILES::Scripts
