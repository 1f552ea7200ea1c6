/*
 * Gives code a compile-checked name for each scenario string, so that a misspelt constant fails to
 * build where a misspelt literal would pass unnoticed. A producer puts a constant into
 * PopupContent::scenario, hands it to SetActionStudioScenarioNameSO, or passes it to an
 * ActionStudioCutsceneData; each of these keeps it as a std::string and returns it through
 * ActionStudioScenarioNameSO. None of them compares the text with this list, so a wrong string
 * travels on as readily as a right one. There is no state and no order of calls.
 */
#pragma once

namespace TOVRENNA_FILES::Scripts {

// Holds nothing but the names of the stage's scenarios.
class ActionStudioModel {
public:
    // The scenes that the 3D stage can play behind a popup or a details screen, each named for the scenario asset it
    // loads. Constants of the type, fixed before it is first used and never changed.
    struct ActionStudioScenarioNamesScriptableObject;
};

// The type is only declared inside ActionStudioModel and completed here, so its qualified name, or
// the StageScenarios alias below, is needed to reach a constant; no object of it has to be made.
// Static constexpr members are implicitly inline since C++17, so many source files can include
// this header without duplicate definitions. Being constant-initialised, they can also be read by
// the constructors of static objects in other source files, whatever the order in which those run.
struct ActionStudioModel::ActionStudioScenarioNamesScriptableObject {

    // The rule for the values is "AS_SO_" followed by the constant's own name: InteractionHug
    // gives "AS_SO_InteractionHug". Four constants below depart from it, the outlaw phone call and
    // the three acting sets, so take the string from the constant and never build it from the
    // identifier. These are plain character pointers: == between two of them compares addresses,
    // while a comparison with a std::string, such as the one a popup returns, compares the text.
    static constexpr const char* InteractionGeneralTwoCharactersFacingSides =
        "AS_SO_InteractionGeneralTwoCharactersFacingSides";
    static constexpr const char* InteractionSex = "AS_SO_InteractionSex";
    static constexpr const char* InteractionSpendTime = "AS_SO_InteractionSpendTime";
    static constexpr const char* InteractionKiss = "AS_SO_InteractionKiss";
    static constexpr const char* InteractionBreakUp = "AS_SO_InteractionBreakUp";
    static constexpr const char* InteractionHug = "AS_SO_InteractionHug";
    static constexpr const char* InteractionOutlawPickpocket = "AS_SO_InteractionOutlawPickpocket";
    static constexpr const char* InteractionOutlawMurder = "AS_SO_InteractionOutlawMurder";
    // The constant says PhoneCall but its string ends in ScamCall. A text search for the asset's
    // name therefore finds this line by its value only, and renaming either half to match the
    // other is not a neutral change: a new value asks for a different asset, and a new constant
    // name breaks the code that uses it.
    static constexpr const char* InteractionOutlawPhoneCall = "AS_SO_InteractionOutlawScamCall";
    static constexpr const char* InteractionStartSchool = "AS_SO_InteractionStartSchool";
    static constexpr const char* InteractionApplyToCollege = "AS_SO_InteractionApplyToCollege";
    static constexpr const char* InteractionMeditate = "AS_SO_InteractionMeditate";
    static constexpr const char* InteractionExerciseRun = "AS_SO_InteractionExerciseRun";
    static constexpr const char* InteractionDance = "AS_SO_InteractionDance";
    static constexpr const char* InteractionDrawArt = "AS_SO_InteractionDrawArt";
    static constexpr const char* InteractionSing = "AS_SO_InteractionSing";
    static constexpr const char* InteractionSwimmingPool = "AS_SO_InteractionSwimmingPool";
    static constexpr const char* InteractionSaunaAndSpa = "AS_SO_InteractionSaunaAndSpa";
    static constexpr const char* InteractionHaircut = "AS_SO_InteractionHaircut";
    static constexpr const char* InteractionGym = "AS_SO_InteractionGym";
    static constexpr const char* InteractionNailsSalon = "AS_SO_InteractionNailsSalon";
    static constexpr const char* InteractionMassage = "AS_SO_InteractionMassage";
    static constexpr const char* InteractionCamping = "AS_SO_InteractionCamping";
    static constexpr const char* InteractionFishing = "AS_SO_InteractionFishing";
    static constexpr const char* InteractionFastFood = "AS_SO_InteractionFastFood";
    static constexpr const char* InteractionRestaurant = "AS_SO_InteractionRestaurant";
    static constexpr const char* InteractionNightClub = "AS_SO_InteractionNightClub";
    static constexpr const char* InteractionCoffeeShop = "AS_SO_InteractionCoffeeShop";
    static constexpr const char* InteractionCinema = "AS_SO_InteractionCinema";
    static constexpr const char* InteractionTheater = "AS_SO_InteractionTheater";
    static constexpr const char* InteractionBar = "AS_SO_InteractionBar";
    static constexpr const char* InteractionReadBook = "AS_SO_InteractionReadBook";
    static constexpr const char* InteractionHunting = "AS_SO_InteractionHunting";
    static constexpr const char* InteractionHealthcareIllness = "AS_SO_InteractionHealthcareIllness";
    static constexpr const char* InteractionHealthcareAddiction = "AS_SO_InteractionHealthcareAddiction";
    static constexpr const char* InteractionFight = "AS_SO_InteractionFight";
    static constexpr const char* InteractionPoliceArrest = "AS_SO_InteractionPoliceArrest";
    static constexpr const char* InteractionJusticeCourt = "AS_SO_InteractionJusticeCourt";
    static constexpr const char* InteractionNewBabyBorn = "AS_SO_InteractionNewBabyBorn";
    static constexpr const char* InteractionDeath = "AS_SO_InteractionDeath";
    static constexpr const char* InteractionJobInterview = "AS_SO_InteractionJobInterview";
    static constexpr const char* InteractionVisitDoctor = "AS_SO_InteractionVisitDoctor";
    static constexpr const char* InteractionGraduation = "AS_SO_InteractionGraduation";
    static constexpr const char* InteractionPet = "AS_SO_InteractionPet";
    // Stands apart from the group that follows, whose names all begin with InteractionFame; a
    // search for that prefix misses this one.
    static constexpr const char* InteractionBecameFamous = "AS_SO_InteractionBecameFamous";
    static constexpr const char* InteractionFameAwardShows = "AS_SO_InteractionFameAwardShows";
    static constexpr const char* InteractionFameBrandCollabs = "AS_SO_InteractionFameBrandCollabs";
    static constexpr const char* InteractionFameBuyClout = "AS_SO_InteractionFameBuyClout";
    static constexpr const char* InteractionFameCharityEvents = "AS_SO_InteractionFameCharityEvents";
    static constexpr const char* InteractionFameCommercial = "AS_SO_InteractionFameCommercial";
    static constexpr const char* InteractionFameDramaAndScandals = "AS_SO_InteractionFameDramaAndScandals";
    static constexpr const char* InteractionFameFanMeetUps = "AS_SO_InteractionFameFanMeetUps";
    static constexpr const char* InteractionFameMerch = "AS_SO_InteractionFameMerch";
    static constexpr const char* InteractionFamePhotoShoot = "AS_SO_InteractionFamePhotoShoot";
    static constexpr const char* InteractionFameRealityShow = "AS_SO_InteractionFameRealityShow";
    static constexpr const char* InteractionFameRedCarpetEvents = "AS_SO_InteractionFameRedCarpetEvents";
    static constexpr const char* InteractionFameTalkShow = "AS_SO_InteractionFameTalkShow";
    static constexpr const char* InteractionFameWriteBook = "AS_SO_InteractionFameWriteBook";
    // Separate from ActionStudioCutsceneType::SocialMedia, which is a kind of request and not a
    // scene. ActionStudioCutsceneData takes the kind and the scenario name as two independent
    // arguments and does not check that they belong together, so the caller has to pair them.
    static constexpr const char* InteractionSocialMedia = "AS_SO_InteractionSocialMedia";
    static constexpr const char* InteractionBorderCheck = "AS_SO_InteractionBorderCheck";
    static constexpr const char* InteractionAirplane = "AS_SO_InteractionAirplane";
    static constexpr const char* InteractionMovingHome = "AS_SO_InteractionMovingHome";
    // Warlord occurs twice in both the constant and the string; shortening only the string would
    // change which asset is asked for.
    static constexpr const char* InteractionWarlordNPCWarlordPersonnelBG =
        "AS_SO_InteractionWarlordNPCWarlordPersonnelBG";
    static constexpr const char* InteractionWarlordEquipmentBG = "AS_SO_InteractionWarlordEquipmentBG";
    // The underscore before the number is part of the constant as well as of the string, unlike
    // the acting sets further down.
    static constexpr const char* InteractionWarlordBattle_1 = "AS_SO_InteractionWarlordBattle_1";
    static constexpr const char* InteractionWarlordNuke = "AS_SO_InteractionWarlordNuke";
    static constexpr const char* InteractionWarlordInteractiveScenarioTest =
        "AS_SO_InteractionWarlordInteractiveScenarioTest";
    // From here to InteractionWarlordContractSabotage there is one scene for each of ten contract
    // names. The two helicopter ones differ only in their last word, Escape or Extraction, and
    // name different assets.
    static constexpr const char* InteractionWarlordContractEscort = "AS_SO_InteractionWarlordContractEscort";
    static constexpr const char* InteractionWarlordContractHelicopterEscape =
        "AS_SO_InteractionWarlordContractHelicopterEscape";
    static constexpr const char* InteractionWarlordContractHelicopterExtraction =
        "AS_SO_InteractionWarlordContractHelicopterExtraction";
    static constexpr const char* InteractionWarlordContractTankBattle = "AS_SO_InteractionWarlordContractTankBattle";
    static constexpr const char* InteractionWarlordContractAssassination =
        "AS_SO_InteractionWarlordContractAssassination";
    static constexpr const char* InteractionWarlordContractDefense = "AS_SO_InteractionWarlordContractDefense";
    static constexpr const char* InteractionWarlordContractRivalBattleAttack =
        "AS_SO_InteractionWarlordContractRivalBattleAttack";
    static constexpr const char* InteractionWarlordContractHostageRescue =
        "AS_SO_InteractionWarlordContractHostageRescue";
    static constexpr const char* InteractionWarlordContractReconnaissance =
        "AS_SO_InteractionWarlordContractReconnaissance";
    static constexpr const char* InteractionWarlordContractSabotage = "AS_SO_InteractionWarlordContractSabotage";
    static constexpr const char* InteractionActorBG = "AS_SO_InteractionActorBG";
    // The string puts an underscore before the number and the constant does not:
    // InteractionActorActingSet1 holds "AS_SO_InteractionActorActingSet_1". The same holds for
    // sets 2 and 3. As they are separate constants and not an array, code that picks a set by
    // number needs a case for each.
    static constexpr const char* InteractionActorActingSet1 = "AS_SO_InteractionActorActingSet_1";
    static constexpr const char* InteractionActorActingSet2 = "AS_SO_InteractionActorActingSet_2";
    static constexpr const char* InteractionActorActingSet3 = "AS_SO_InteractionActorActingSet_3";
    static constexpr const char* InteractionActorAward = "AS_SO_InteractionActorAward";
    static constexpr const char* InteractionActorProducers = "AS_SO_InteractionActorProducers";
    static constexpr const char* InteractionActorCasting = "AS_SO_InteractionActorCasting";
    static constexpr const char* InteractionMusicianBG = "AS_SO_InteractionMusicianBG";
    static constexpr const char* InteractionMusicianAudition = "AS_SO_InteractionMusicianAudition";
    static constexpr const char* InteractionMusicianConcertAndFestival = "AS_SO_InteractionMusicianConcertAndFestival";
    // Eight sports follow, each with a BG scene here and a GameSet scene in the second run below,
    // in the same order. Nothing but the names ties the two together: basketball, for instance,
    // has InteractionSportspersonBasketballBG and InteractionSportspersonBasketballGameSet. A
    // sport added to one run needs its partner in the other to keep the pairing.
    static constexpr const char* InteractionSportspersonBasketballBG = "AS_SO_InteractionSportspersonBasketballBG";
    static constexpr const char* InteractionSportspersonBaseballBG = "AS_SO_InteractionSportspersonBaseballBG";
    static constexpr const char* InteractionSportspersonFootballBG = "AS_SO_InteractionSportspersonFootballBG";
    static constexpr const char* InteractionSportspersonSoccerBG = "AS_SO_InteractionSportspersonSoccerBG";
    static constexpr const char* InteractionSportspersonHockeyBG = "AS_SO_InteractionSportspersonHockeyBG";
    static constexpr const char* InteractionSportspersonGolfBG = "AS_SO_InteractionSportspersonGolfBG";
    static constexpr const char* InteractionSportspersonVolleyballBG = "AS_SO_InteractionSportspersonVolleyballBG";
    static constexpr const char* InteractionSportspersonTennisBG = "AS_SO_InteractionSportspersonTennisBG";
    // Start of the GameSet run. Code that goes from a sport to its scene has to choose the
    // constant itself, as there is no lookup by sport here.
    static constexpr const char* InteractionSportspersonBasketballGameSet =
        "AS_SO_InteractionSportspersonBasketballGameSet";
    static constexpr const char* InteractionSportspersonBaseballGameSet =
        "AS_SO_InteractionSportspersonBaseballGameSet";
    static constexpr const char* InteractionSportspersonFootballGameSet =
        "AS_SO_InteractionSportspersonFootballGameSet";
    static constexpr const char* InteractionSportspersonSoccerGameSet = "AS_SO_InteractionSportspersonSoccerGameSet";
    static constexpr const char* InteractionSportspersonHockeyGameSet = "AS_SO_InteractionSportspersonHockeyGameSet";
    static constexpr const char* InteractionSportspersonGolfGameSet = "AS_SO_InteractionSportspersonGolfGameSet";
    static constexpr const char* InteractionSportspersonVolleyballGameSet =
        "AS_SO_InteractionSportspersonVolleyballGameSet";
    // The position of a constant carries no meaning, since it has no index or number, so a new one
    // can be placed beside its relatives without disturbing the others.
    static constexpr const char* InteractionSportspersonTennisGameSet = "AS_SO_InteractionSportspersonTennisGameSet";
};

// The scenario names, ActionStudioScenarioNames for short, as the activities, the sport clubs, the outlaw acts and the
// record label use them.
using StageScenarios = ActionStudioModel::ActionStudioScenarioNamesScriptableObject;

} // namespace TOVRENNA_FILES::Scripts
