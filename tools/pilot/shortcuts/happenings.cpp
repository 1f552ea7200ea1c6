#include "scripts/character/character_service.h"
#include "scripts/character/records/main_character.h"
#include "scripts/city/happenings/city_happening_manager.h"
#include "scripts/city_scene/happenings/city_happening_catalogue.h"
#include "scripts/city_scene/happenings/happening_popup_controller.h"
#include "scripts/city_scene/shell/city_general_scene_manager.h"
#include "scripts/main_screen/main_scene_transition_manager.h"
#include "scripts/popups/questions/popup_question_service.h"
#include "tools/pilot/shortcut.h"

#include <stdexcept>

namespace TOVRENNA_FILES::Scripts {

struct HappeningOfferReach {
    static void Offer(HappeningType type) { HappeningPopupController::OfferHappening(type); }
};

namespace {

HappeningType TypeNamed(const std::string& name)
{
    const auto type = engine::ParseEnum<HappeningType>(name);
    if (!type)
        throw std::runtime_error("no happening " + name);
    return *type;
}

// open happening TYPE [offer]: the 3D scene playing that happening, as its list row starts it, or as the yearly
// offer's "Let's go" does when the second word is "offer". The bank heist and the drag race are reached only so.
const pilot::Shortcut Play("happening", [](pilot::Words words) {
    const Ref<Happening> record = CityHappeningListModel::DefinitionOf(TypeNamed(words.Text(0))).MakeRecord();
    record->SetIsComingFromPopup(words.Count() > 1 && words.Text(1) == "offer");
    CityHappeningManager::HappeningToExecute() = record;
    CityGeneralSceneManager::ActiveScene() = CityActiveSceneMode::CityHappening;
    MainSceneTransitionManager::LoadCity();
});

// given happening-offer TYPE: this year's offer of that happening waits in the popup queue, as the yearly draw
// would have put it there.
const pilot::Shortcut Offer("happening-offer", [](pilot::Words words) {
    HappeningOfferReach::Offer(TypeNamed(words.Text(0)));
    PopupQuestionService().ShowPopupFromQueue();
});

// given happening-won TYPE: the life has won that happening before.
const pilot::Shortcut Won("happening-won", [](pilot::Words words) {
    const Ref<Happening> record = CityHappeningListModel::DefinitionOf(TypeNamed(words.Text(0))).MakeRecord();
    record->SetIsFinished(true);
    CharacterService::GET_MainCharacterData()->EventHappenings().push_back(record);
    CharacterService().SaveMainCharacterDataToFile();
});

} // namespace
} // namespace TOVRENNA_FILES::Scripts
