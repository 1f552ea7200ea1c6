#pragma once

#include "engine/core/named_enum.h"

namespace TOVRENNA_FILES::Scripts {

// The goals that DataJSON/Achievements can name, spelled as it spells them.
NAMED_ENUM(AchievementType, LiveFullLife, LiveTo80, LiveTo90, LiveTo100, LiveTo100s, Dynasty500Year, Dynasty1000Year,
           Dynasty5000Year, FirstBday, BecomeMillionaire, AnotherMillion, MoreThan10Million, MoreThan20Million,
           MoreThan50Million, MoreThan100Million, MoreThan1Billion, MoreThan1Trillion, FirstPayCheck, FireEmployee,
           GetSuedByEmployee, StartFirstCompany, BecomeAstronaut, StartAdultToyCompany, StartArcadeCompany,
           StartArtistLabel, StartBakeryCompany, StartBarCompany, StartBeautySalonCompany, StartBeautySuppliesCompany,
           StartBookStoreCompany, StartBreweryCompany, StartCarCompany, PickedPocket, PerfomedScam, RobbedSomeone,
           CommitMurder, HackedSomeone, Shoplift, WinIllegalFight, BankHeist, PrisonBreak, DidTimeInPrison, Familicide,
           GettingJacked, LifeSentence, FirstCar, BuyClothes, BuyGunAndAmmo, BuyAHouse, PlasticSurgery, UseTheGym,
           TakeOutALoan, HaveADrink, CompleteDrivingTest, GetMarried, Have10Children, GiveBirthTo25Babies, HaveTriplets,
           Have100Kids, PurchaseBunchOfCars, KeepACarFor300Years, CrashYourCar, CrashStolenCar, ExpelledFromSchool,
           SeduceTeacher, DropOutOfCollege, GetDrunkWithFriend, SwitchDegree, CompleteCollegeDegree, StudyMore,
           StartDealershipCompany, StartClothingCompany, StartCoffeeCompany, StartElectronicsCompany,
           StartDistilleryCompany, StartDIYCompany, StartEsportsCompany, StartFastFoodCompany, StartFoodTruckCompany,
           StartFurnitureCompany, StartGasStationCompany, StartGiftCompany, StartGymCompany, StartHealthFoodCompany,
           StartHotDogCompany, StartFamilyCompany, StartJewelleryCompany, StartLawCompany, StartLingerieCompany,
           StartLiquorCompany, StartManufacturersCompany, StartMarijuanaCompany, StartMechanicCompany,
           StartMovieProductionCompany, StartMusicalInstrumentCompany, StartNightclubCompany, StartPetSuppliesCompany,
           StartRealtorCompany, StartRestaurantCompany, StartRoboticsCompany, StartSemiconductorCompany,
           StartShopCompany, StartSoftwareCompany, StartSportingGoodsCompany, StartSportsTeamCompany,
           StartSupermarketCompany, StartSurvivalItemsCompany, StartTravelAgentCompany, StartInvestmentCompany,
           StartWholesaleCompany, StartSuccessfulCompany, StartFifthSuccessfulCompany, StartTenthSuccessfulCompany);

} // namespace TOVRENNA_FILES::Scripts
