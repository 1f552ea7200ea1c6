#pragma once

namespace TOVRENNA_FILES::Scripts {

// The scenes that the 3D stage can play behind a popup or a details screen.
namespace ActionStudioModel::ActionStudioScenarioNamesScriptableObject {

inline constexpr const char* InteractionGeneralTwoCharactersFacingSides =
    "AS_SO_InteractionGeneralTwoCharactersFacingSides";
inline constexpr const char* InteractionSex = "AS_SO_InteractionSex";
inline constexpr const char* InteractionSpendTime = "AS_SO_InteractionSpendTime";
inline constexpr const char* InteractionKiss = "AS_SO_InteractionKiss";
inline constexpr const char* InteractionBreakUp = "AS_SO_InteractionBreakUp";
inline constexpr const char* InteractionHug = "AS_SO_InteractionHug";
inline constexpr const char* InteractionOutlawPickpocket = "AS_SO_InteractionOutlawPickpocket";
inline constexpr const char* InteractionOutlawMurder = "AS_SO_InteractionOutlawMurder";
inline constexpr const char* InteractionOutlawPhoneCall = "AS_SO_InteractionOutlawScamCall";
inline constexpr const char* InteractionStartSchool = "AS_SO_InteractionStartSchool";
inline constexpr const char* InteractionApplyToCollege = "AS_SO_InteractionApplyToCollege";
inline constexpr const char* InteractionMeditate = "AS_SO_InteractionMeditate";
inline constexpr const char* InteractionExerciseRun = "AS_SO_InteractionExerciseRun";
inline constexpr const char* InteractionDance = "AS_SO_InteractionDance";
inline constexpr const char* InteractionDrawArt = "AS_SO_InteractionDrawArt";
inline constexpr const char* InteractionSing = "AS_SO_InteractionSing";
inline constexpr const char* InteractionSwimmingPool = "AS_SO_InteractionSwimmingPool";
inline constexpr const char* InteractionSaunaAndSpa = "AS_SO_InteractionSaunaAndSpa";
inline constexpr const char* InteractionHaircut = "AS_SO_InteractionHaircut";
inline constexpr const char* InteractionGym = "AS_SO_InteractionGym";
inline constexpr const char* InteractionNailsSalon = "AS_SO_InteractionNailsSalon";
inline constexpr const char* InteractionMassage = "AS_SO_InteractionMassage";
inline constexpr const char* InteractionCamping = "AS_SO_InteractionCamping";
inline constexpr const char* InteractionFishing = "AS_SO_InteractionFishing";
inline constexpr const char* InteractionFastFood = "AS_SO_InteractionFastFood";
inline constexpr const char* InteractionRestaurant = "AS_SO_InteractionRestaurant";
inline constexpr const char* InteractionNightClub = "AS_SO_InteractionNightClub";
inline constexpr const char* InteractionCoffeeShop = "AS_SO_InteractionCoffeeShop";
inline constexpr const char* InteractionCinema = "AS_SO_InteractionCinema";
inline constexpr const char* InteractionTheater = "AS_SO_InteractionTheater";
inline constexpr const char* InteractionBar = "AS_SO_InteractionBar";
inline constexpr const char* InteractionReadBook = "AS_SO_InteractionReadBook";
inline constexpr const char* InteractionHunting = "AS_SO_InteractionHunting";
inline constexpr const char* InteractionHealthcareIllness = "AS_SO_InteractionHealthcareIllness";
inline constexpr const char* InteractionHealthcareAddiction = "AS_SO_InteractionHealthcareAddiction";
inline constexpr const char* InteractionFight = "AS_SO_InteractionFight";
inline constexpr const char* InteractionPoliceArrest = "AS_SO_InteractionPoliceArrest";
inline constexpr const char* InteractionJusticeCourt = "AS_SO_InteractionJusticeCourt";
inline constexpr const char* InteractionNewBabyBorn = "AS_SO_InteractionNewBabyBorn";
inline constexpr const char* InteractionDeath = "AS_SO_InteractionDeath";
inline constexpr const char* InteractionJobInterview = "AS_SO_InteractionJobInterview";
inline constexpr const char* InteractionVisitDoctor = "AS_SO_InteractionVisitDoctor";
inline constexpr const char* InteractionGraduation = "AS_SO_InteractionGraduation";
inline constexpr const char* InteractionPet = "AS_SO_InteractionPet";
inline constexpr const char* InteractionBecameFamous = "AS_SO_InteractionBecameFamous";
inline constexpr const char* InteractionFameAwardShows = "AS_SO_InteractionFameAwardShows";
inline constexpr const char* InteractionFameBrandCollabs = "AS_SO_InteractionFameBrandCollabs";
inline constexpr const char* InteractionFameBuyClout = "AS_SO_InteractionFameBuyClout";
inline constexpr const char* InteractionFameCharityEvents = "AS_SO_InteractionFameCharityEvents";
inline constexpr const char* InteractionFameCommercial = "AS_SO_InteractionFameCommercial";
inline constexpr const char* InteractionFameDramaAndScandals = "AS_SO_InteractionFameDramaAndScandals";
inline constexpr const char* InteractionFameFanMeetUps = "AS_SO_InteractionFameFanMeetUps";
inline constexpr const char* InteractionFameMerch = "AS_SO_InteractionFameMerch";
inline constexpr const char* InteractionFamePhotoShoot = "AS_SO_InteractionFamePhotoShoot";
inline constexpr const char* InteractionFameRealityShow = "AS_SO_InteractionFameRealityShow";
inline constexpr const char* InteractionFameRedCarpetEvents = "AS_SO_InteractionFameRedCarpetEvents";
inline constexpr const char* InteractionFameTalkShow = "AS_SO_InteractionFameTalkShow";
inline constexpr const char* InteractionFameWriteBook = "AS_SO_InteractionFameWriteBook";
inline constexpr const char* InteractionSocialMedia = "AS_SO_InteractionSocialMedia";
inline constexpr const char* InteractionBorderCheck = "AS_SO_InteractionBorderCheck";
inline constexpr const char* InteractionAirplane = "AS_SO_InteractionAirplane";
inline constexpr const char* InteractionMovingHome = "AS_SO_InteractionMovingHome";
inline constexpr const char* InteractionWarlordNPCWarlordPersonnelBG = "AS_SO_InteractionWarlordNPCWarlordPersonnelBG";
inline constexpr const char* InteractionWarlordEquipmentBG = "AS_SO_InteractionWarlordEquipmentBG";
inline constexpr const char* InteractionWarlordBattle_1 = "AS_SO_InteractionWarlordBattle_1";
inline constexpr const char* InteractionWarlordNuke = "AS_SO_InteractionWarlordNuke";
inline constexpr const char* InteractionWarlordInteractiveScenarioTest =
    "AS_SO_InteractionWarlordInteractiveScenarioTest";
inline constexpr const char* InteractionWarlordContractEscort = "AS_SO_InteractionWarlordContractEscort";
inline constexpr const char* InteractionWarlordContractHelicopterEscape =
    "AS_SO_InteractionWarlordContractHelicopterEscape";
inline constexpr const char* InteractionWarlordContractHelicopterExtraction =
    "AS_SO_InteractionWarlordContractHelicopterExtraction";
inline constexpr const char* InteractionWarlordContractTankBattle = "AS_SO_InteractionWarlordContractTankBattle";
inline constexpr const char* InteractionWarlordContractAssassination = "AS_SO_InteractionWarlordContractAssassination";
inline constexpr const char* InteractionWarlordContractDefense = "AS_SO_InteractionWarlordContractDefense";
inline constexpr const char* InteractionWarlordContractRivalBattleAttack =
    "AS_SO_InteractionWarlordContractRivalBattleAttack";
inline constexpr const char* InteractionWarlordContractHostageRescue = "AS_SO_InteractionWarlordContractHostageRescue";
inline constexpr const char* InteractionWarlordContractReconnaissance =
    "AS_SO_InteractionWarlordContractReconnaissance";
inline constexpr const char* InteractionWarlordContractSabotage = "AS_SO_InteractionWarlordContractSabotage";
inline constexpr const char* InteractionActorBG = "AS_SO_InteractionActorBG";
inline constexpr const char* InteractionActorActingSet1 = "AS_SO_InteractionActorActingSet_1";
inline constexpr const char* InteractionActorActingSet2 = "AS_SO_InteractionActorActingSet_2";
inline constexpr const char* InteractionActorActingSet3 = "AS_SO_InteractionActorActingSet_3";
inline constexpr const char* InteractionActorAward = "AS_SO_InteractionActorAward";
inline constexpr const char* InteractionActorProducers = "AS_SO_InteractionActorProducers";
inline constexpr const char* InteractionActorCasting = "AS_SO_InteractionActorCasting";
inline constexpr const char* InteractionMusicianBG = "AS_SO_InteractionMusicianBG";
inline constexpr const char* InteractionMusicianAudition = "AS_SO_InteractionMusicianAudition";
inline constexpr const char* InteractionMusicianConcertAndFestival = "AS_SO_InteractionMusicianConcertAndFestival";
inline constexpr const char* InteractionSportspersonBasketballBG = "AS_SO_InteractionSportspersonBasketballBG";
inline constexpr const char* InteractionSportspersonBaseballBG = "AS_SO_InteractionSportspersonBaseballBG";
inline constexpr const char* InteractionSportspersonFootballBG = "AS_SO_InteractionSportspersonFootballBG";
inline constexpr const char* InteractionSportspersonSoccerBG = "AS_SO_InteractionSportspersonSoccerBG";
inline constexpr const char* InteractionSportspersonHockeyBG = "AS_SO_InteractionSportspersonHockeyBG";
inline constexpr const char* InteractionSportspersonGolfBG = "AS_SO_InteractionSportspersonGolfBG";
inline constexpr const char* InteractionSportspersonVolleyballBG = "AS_SO_InteractionSportspersonVolleyballBG";
inline constexpr const char* InteractionSportspersonTennisBG = "AS_SO_InteractionSportspersonTennisBG";
inline constexpr const char* InteractionSportspersonBasketballGameSet =
    "AS_SO_InteractionSportspersonBasketballGameSet";
inline constexpr const char* InteractionSportspersonBaseballGameSet = "AS_SO_InteractionSportspersonBaseballGameSet";
inline constexpr const char* InteractionSportspersonFootballGameSet = "AS_SO_InteractionSportspersonFootballGameSet";
inline constexpr const char* InteractionSportspersonSoccerGameSet = "AS_SO_InteractionSportspersonSoccerGameSet";
inline constexpr const char* InteractionSportspersonHockeyGameSet = "AS_SO_InteractionSportspersonHockeyGameSet";
inline constexpr const char* InteractionSportspersonGolfGameSet = "AS_SO_InteractionSportspersonGolfGameSet";
inline constexpr const char* InteractionSportspersonVolleyballGameSet =
    "AS_SO_InteractionSportspersonVolleyballGameSet";
inline constexpr const char* InteractionSportspersonTennisGameSet = "AS_SO_InteractionSportspersonTennisGameSet";

} // namespace ActionStudioModel::ActionStudioScenarioNamesScriptableObject

// The scenario names, ActionStudioScenarioNames for short, as the activities, the sport clubs, the outlaw acts and the
// record label use them.
namespace StageScenarios = ActionStudioModel::ActionStudioScenarioNamesScriptableObject;

} // namespace TOVRENNA_FILES::Scripts
