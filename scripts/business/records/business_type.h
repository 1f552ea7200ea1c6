/*
 * Names the kinds of business, with Any beside the concrete ones, as an enum whose values can also
 * be read as text.
 */
#pragma once

#include "engine/core/named_enum.h"

namespace TOVRENNA_FILES::Scripts {

// An enumerator's spelling can reach the player: NameOf with SplitCamelCase turns
// FastFoodRestaurant into Fast Food Restaurant, so a rename changes shown text too.
NAMED_ENUM(BusinessType, Any, CoffeeShop, GiftShop, FastFoodRestaurant, Restaurant, Bakery, LiquorStore, JewelryStore,
           Supermarket, BookStore, Manufacturing, CarDealership, AdultToys, ConsumerElectronicsStore, FoodTruck,
           HotDogStand, MarijuanaDispensary, PetSupply, Semiconductor, SportingGoods, Survival, RealtorAgency,
           SoftwareCompany, Shop, ClothingStore, Wholesale, BeautySalon, MechanicShop, Bar, Gym, Arcade, NightClub,
           FurnitureStore, LawFirm, TravelAgency, ArtistLabel, SportTeamManagement, MovieProduction, Robotics,
           SpaceExploration, BeautySupply, Brewery, CarManufacturer, Distillery, DIYToolsStore, ESportsTeamManagement,
           GasStation, HealthyFoodStore, LingerieBoutique, MusicStore, ConstructionCompany, PharmaceuticalCompany);

} // namespace TOVRENNA_FILES::Scripts
