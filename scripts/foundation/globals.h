#pragma once

#include "scripts/foundation/common.h"
#include "scripts/foundation/content/json_model.h"
#include "scripts/foundation/records/occupation_types.h"
#include "scripts/foundation/records/person_types.h"
#include "scripts/foundation/records/popup_type.h"

namespace TOVRENNA_FILES::Scripts {

class BuildingOfficeData;
class BusinessItemData;
class BusinessLogoDesign;
class CharacterStatsData;
class ChooseNation;
class HouseData;
class JobPosition;
class PartnerInvestor;

// Flags of this run, and values that one screen hands to the next. None of it is saved.
//
// The holder is `Globals()`, the one instance of this state: our engine keeps what a run shares in one object made on
// its first use (engine::RunWide), which a test resets to restart the game within one process, where the static fields
// of a holder class would last until the process ends. The fields keep their names and defaults, and the first-run
// flags are read from the save store when the state is made. It stands in the game's one namespace, with no inner one
// for the shared state (docs/architecture.md).
struct GlobalState {
    GlobalState();

    // What the save store held when the run began. A feature that writes one of the keys sets its flag as well.
    bool IS_FIRST_TIME_LAUNCH;
    bool IS_FIRST_TIME_INTRO_SEEN;
    bool IS_FIRST_TIME_HOUSE_SEEN;
    bool HAS_SEEN_NEW_UPDATE_MESSAGE_TO_RESTART;
    bool HAS_FINISHED_CITY_TUTORIAL;
    bool HAS_FINISHED_WARLORD_TUTORIAL;
    bool IS_TESTING_NEW_CITY;

    // Screens. The sort order is the drawing order of the next view or popup.
    int INDEX_SORT_ORDER_CANVAS_VIEW = 0;
    bool IS_INITIAL_START_SCENE = true;
    bool HAS_HIDDEN_DISCLAIMER = false;
    bool HAS_IPHONE_DYNAMIC_ISLAND = false;
    // Which pick list a dialog belongs to. The bookshelf sets it to Skill, and the dialog's hiding hands its list over
    // by it; the other pick-list dialogs hand the chosen row to the asker's own callback
    // (ConfirmDialogUI::OnRowChosen).
    ChosenScrollViewType CHOSEN_SCROLLVIEW_TYPE = ChosenScrollViewType::None;

    // The life that is being set up, or switched to.
    Ref<ChooseNation> NATIONALITYDATA_TO_PASS;
    std::string CUSTOMLIFE_FIRSTNAME;
    std::string CUSTOMLIFE_LASTNAME;
    GenderType CUSTOMLIFE_GENDERTYPE = GenderType::Male;
    Ref<CharacterStatsData> CUSTOM_CHARACTER_STATS_DATA;
    bool IS_CUSTOM_CHARACTER_SELECTED = false;
    bool IS_CUSTOM_CHARACTER_STATS_SELECTED = false;
    bool IS_COMING_BACK_FROM_CUSTOM_CHARACTER_TO_CUSTOM_NEW_LIFE = false;
    bool IS_COMING_FROM_GAME_START_NEW_LIFE = false;
    bool IS_SWITCHING_LIFE = false;

    // The age of the avatar before the portrait camera and the number of its stand; -1 between portraits.
    int CREATELIFE_CAMERA_POSITION_OBJECT_AGE = -1;
    int CREATELIFE_CAMERA_POSITION_OBJECT_NUM = -1;

    // Where the open popup or editor came from, and what was typed into it.
    bool IS_COMING_FROM_ACTIONS_INTERACTION = false;
    // Set by the question of the year once it has queued a date or a new friend, and cleared when a date that it
    // offered is accepted, as the question of the year and the dating popup have it; nothing reads it.
    bool IS_DATE_OR_HOOKUP_ACTION_FROM_SERVICE = false;
    bool IS_COMING_FROM_HAIRDRESSER = false;
    std::string CHOSEN_NAME_FOR_CHILD;

    // The job or promotion on offer.
    Ref<JobPosition> TRANSIT_JOB_DATA;
    Ref<JobPosition> TRANSIT_JOB_PROMOTION_DATA;
    WorkType TRANSIT_JOB_WORKTYPE = WorkType::FullTimeJob;
    std::string TRANSIT_JOB_TITLE;

    // The company that is being founded or run.
    bool IS_BUSINESS_ACTIVE = false;
    std::string SHOWING_QUESTION_POPUP_BUSINESS_UID;
    Ref<BusinessLogoDesign> TEMP_BUSINESS_LOGO_DESIGN;
    Ref<PartnerInvestor> TEMP_PARTNER_INVESTOR;
    Ref<JsonModel::BusinessTypeData> CHOSEN_BUSINESS_TYPE_CREATE_COMPANY;
    Ref<BuildingOfficeData> CHOSEN_BUSINESS_BUILDING_OFFICE_DATA;
    Ref<BusinessItemData> CHOSEN_BUSINESS_ITEM_DATA;

    // The 3D city.
    Ref<HouseData> CURRENT_VIEWED_HOUSE_DATA;
    bool IS_DRIVING_CAR_FROM_HOUSE = false;
    std::string HOUSE_CAR_PREFAB_NAME;
    bool IS_COMING_FROM_QUESTS_LIST = false;
    std::string SELECTED_QUEST_ID;
    bool IS_INTERACTING_WITH_OTHER_CHARACTER = false;
};

GlobalState& Globals();

} // namespace TOVRENNA_FILES::Scripts
