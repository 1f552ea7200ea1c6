// Looking for a new member of a chosen role. The hiring popup offers the candidates and hires.
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "scripts/interactions/base_interaction.h"
#include "scripts/warlord/company/choose_hiring_character_popup.h"
#include "scripts/warlord/content/warlord_content_data.h"
#include "scripts/warlord/interactions/warlord_steps.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using Steps = WarlordSteps;

// From this many living members on, a base needs working barracks to take one more.
constexpr int MembersWithoutBarracks = 5;

// Works in two steps: ExecuteInteractionWith checks the facilities and opens a choice of roles,
// and ContinueInteraction receives the chosen option and opens the hiring popup for that role.
class InteractionWarlordPersonnelRecruitment : public BaseInteractionWithCharacter, public IActionContinuable {
public:
    void ExecuteInteractionWith(const Ref<TovrennaCharacter>&) override
    {
        engine::Log("InteractionWarlordRecruitment");
        engine::Log("UniqueProfession_Warlord_Personnel_Recruitment");
        if (!Steps::PassesFacilityGate(FacilityType::CommandCenter))
            return;
        // The count is tested first, so the Barracks gate is not consulted for a small team: with
        // 4 living members recruitment goes on, with 5 the gate must pass.
        if (engine::Count(Steps::Company()->AlivePersonnel()) >= MembersWithoutBarracks &&
            !Steps::PassesFacilityGate(FacilityType::Barracks))
            return;
        MainChoicePopupController(Ref(this), InteractionType::UniqueProfession_Warlord_Personnel_Recruitment)
            .SetupControllerAndSpawnView();
    }

    // The option's index is a position in PersonnelTypes, so the choices offered must keep the
    // same order as that list. An id that yields no option, or an index outside the list, ends the
    // step without opening anything.
    void ContinueInteraction(const std::string& id) override
    {
        const auto handed = OptionOf(id);
        if (!handed)
            return;
        const ChosenOption& option = *handed;
        const std::vector<std::string> roles = WarlordContentData::PersonnelTypes;
        if (option.index < 0 || option.index >= engine::Count(roles))
            return;
        const std::string& role = roles.at(option.index);
        engine::Log("id: " + std::to_string(option.index) + " role: " + role);
        ChooseHiringCharacterPopupController(role).SetupControllerAndSpawnView();
    }
    // Left empty because this interaction's work ends once the hiring popup is open.
    void CompleteAndResultInteraction() override {}
};

const InteractionRows personnel(InteractionMenu::WarlordPersonnel,
                                {{InteractionType::UniqueProfession_Warlord_Personnel_Recruitment,
                                  Start<InteractionWarlordPersonnelRecruitment>}});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
