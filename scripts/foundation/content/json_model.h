// The packaged content, as its files hold it. A key that a file lacks leaves its field empty or 0. The engine layer:
// our records hold their lists by value, so a missing list is an empty one rather than none, which no reader tells
// apart: a range without its two numbers is refused or thrown at its first entry either way. A kind is the name of an
// enumeration's value, and a range is two numbers, the lowest first.
#pragma once

#include "scripts/foundation/common.h"

namespace engine {
class Json;
}

namespace TOVRENNA_FILES::Scripts {
class PMCDecisionChoice;
class PMCDecisionPause;

// The records of the packaged content, gathered in one class that has nothing of its own.
struct JsonModel {
    using Texts = std::vector<std::string>;

    // ---- The catalogues of the shops.

    // Known to an avatar by its index among the items of its slot, where -1 is none.
    struct ClothesOutfit {
        std::string Title;
        std::string Description;
        std::string InternalName;
        int InternalItemIndex = 0;
        std::string ImageName;
        std::string SpecialUse;
        int DurationYear = 0;
        std::string CategoryEquip;
        std::string CategoryItem;
        std::vector<int> PriceRange;
        std::vector<int> Stats;

        void Read(const engine::Json& json);
    };

    struct NewWeapon {
        std::string Title;
        std::string Description;
        std::string WeaponType;
        std::string AmmoCalibre;
        int ClipCapacity = 0;
        std::string Type;
        std::string CategoryEquip;
        std::string CategoryItem;
        std::vector<int> PriceRange;
        std::string ImageName;
        std::string PrefabName;
        std::string SpecialUse;

        void Read(const engine::Json& json);
    };

    struct Item {
        std::string Title;
        std::string Description;
        std::string Type;
        std::string CategoryEquip;
        std::string CategoryItem;
        std::vector<int> PriceRange;
        std::string ImageName;
        std::string PrefabName;
        std::string SpecialUse;
        int DurationYear = 0;

        void Read(const engine::Json& json);
    };

    struct NewCar {
        std::string Title;
        std::string SpecialUse;
        std::string CategoryItem;
        std::string Type;
        int TopSpeed = 0;
        std::vector<int> MaintenanceRange;
        std::vector<int> PriceRange;
        std::string ImageNameFront;
        std::string ImageNameRear;
        std::string PrefabName;

        void Read(const engine::Json& json);
    };

    struct Boat {
        std::string Title;
        std::string Description;
        std::string Make;
        std::string Model;
        std::string CategoryItem;
        std::string Type;
        int MaxSpeedKnots = 0;
        int LengthFeet = 0;
        int PassengerCapacity = 0;
        std::vector<int> MaintenanceRange;
        std::vector<int64_t> PriceRange;
        std::string IconName;
        std::string PrefabName;
        std::string SpecialUse;

        void Read(const engine::Json& json);
    };

    struct Aircraft {
        std::string Title;
        std::string Description;
        std::string Make;
        std::string Model;
        std::string CategoryItem;
        std::string Type;
        int TopSpeed = 0;
        int MaxAltitude = 0;
        int Range = 0;
        int PassengerCapacity = 0;
        std::vector<int> MaintenanceRange;
        std::vector<int64_t> PriceRange;
        std::string IconName;
        std::string PrefabName;
        std::string SpecialUse;

        void Read(const engine::Json& json);
    };

    // A breed of the pet shop: cats, dogs and farm animals have the same fields.
    struct NewCat {
        std::string Breed;
        std::vector<int> PriceRange;
        std::vector<int> MonthlyExpenseRange;
        std::string ImageIcon;
        std::string PrefabName;

        void Read(const engine::Json& json);
    };

    struct NewDog {
        std::string Breed;
        std::vector<int> PriceRange;
        std::vector<int> MonthlyExpenseRange;
        std::string ImageIcon;
        std::string PrefabName;

        void Read(const engine::Json& json);
    };

    struct FarmAnimal {
        std::string Breed;
        std::vector<int> PriceRange;
        std::vector<int> MonthlyExpenseRange;
        std::string ImageIcon;
        std::string PrefabName;

        void Read(const engine::Json& json);
    };

    // The house number keys its saved furniture.
    struct NewHouse {
        std::string Title;
        std::string Description;
        std::string SceneName;
        std::string ImageName1;
        std::string ImageName2;
        std::vector<int> PriceRange;
        std::string UID;
        int HouseNumber = 0;
        std::string SpecialUse;

        void Read(const engine::Json& json);
    };

    // ---- Nations, settings, quizzes and rewards.

    // A law holds when its text contains "yes". Taxes are in percent. The engine layer: a nation is held by reference
    // by the run's cache and by a choice of place, and our engine counts what it shares so.
    class NationalityData : public engine::Counted {
    public:
        std::string country;
        Texts defaultCities;
        std::string flagIcon;
        std::string countryCode;
        std::string sceneName;
        Texts races;
        int incomeTax = 0;
        int businessTax = 0;
        std::string currencySymbol;
        std::string landscapeType;
        std::string lastNamesFile;
        std::string firstNamesFile;
        std::string isFreeUniversity;
        std::string isSameSexDatingLegal;
        std::string isSameSexMarriageLegal;
        std::string isCommercialSurrogacyLegal;
        std::string isChangingLastNameAfterMarriagePermitted;
        std::string isFreeHealthcare;
        std::string isGamblingLegal;
        std::string isConjugalVisitsPermitted;
        std::string isDeathPenaltyLegal;
        int graduationAge = 0;
        int minLegalDrivingAge = 0;
        int minAgeToDropOutOfSchool = 0;
        std::string specialUse;

        void Read(const engine::Json& json);
    };

    struct LocationAddress {
        std::string country;
        Texts addresses;

        void Read(const engine::Json& json);
    };

    struct FirstNamesData {
        std::string country;
        Texts firstNames;

        void Read(const engine::Json& json);
    };

    struct LastNamesData {
        std::string country;
        Texts lastNames;

        void Read(const engine::Json& json);
    };

    struct ColorModeThemeData {
        std::string colorName;
        std::string colorIcon;

        void Read(const engine::Json& json);
    };

    struct JobInterviewQuestion {
        std::string Text;
        Texts Answers;
        std::vector<int> Correct;

        void Read(const engine::Json& json);
    };

    struct JobInterviewQuestionModel {
        std::vector<JobInterviewQuestion> JobInterviewQuestions;

        void Read(const engine::Json& json);
    };

    // The title in `achievement` is also the key under which earning it is saved.
    struct Achievement {
        std::string achievement;
        std::string description;
        std::string howtoAchieve;
        std::string chanceBased;
        std::string difficulty;
        std::string icons;
        std::string achievementType;

        void Read(const engine::Json& json);
    };

    struct AchievementsList {
        std::vector<Achievement> Longevity;
        std::vector<Achievement> Wealth;
        std::vector<Achievement> Career;
        std::vector<Achievement> Crime;
        std::vector<Achievement> Actions;
        std::vector<Achievement> Family;
        std::vector<Achievement> Vehicles;
        std::vector<Achievement> School;

        void Read(const engine::Json& json);
    };

    // A daily reward.
    struct Rewards {
        std::string Title;
        std::string Description;
        std::string ImageName;
        std::string Type;
        bool IsSurprise = false;
        std::string Day;

        void Read(const engine::Json& json);
    };

    struct RewardsModel {
        std::vector<JsonModel::Rewards> Rewards;

        void Read(const engine::Json& json);
    };

    // ---- Businesses.

    // The engine layer: the kind of business chosen is held by reference by the run's flags, and our engine counts what
    // it shares so.
    class BusinessTypeData : public engine::Counted {
    public:
        std::string typeName;
        std::string description;
        std::string icon;
        std::string businessType;
        std::string buildingType;
        int minMoneyRequired = 0;

        void Read(const engine::Json& json);
    };

    // A piece of furniture or equipment.
    struct BusinessItemJson {
        std::string title;
        std::string uid;
        std::string description;
        std::string businessItemType;
        std::string businessItemCategoryType;
        std::string itemPlaceYPosType;
        std::string canSomethingBePlacedOnTopOfIt;
        std::string itemEmployeePosType;
        std::string prefabName;
        std::string imageName;
        Texts permittedLoadIngredientTypes;
        int loadMaxStockNum = 0;
        Texts productOutputTypes;
        std::vector<int> priceRange;

        void Read(const engine::Json& json);
    };

    // ImageName2 and BuildingNumber list candidates, of which the office list draws one.
    struct BusinessOfficeShopPlace {
        std::string Title;
        std::string Type;
        int Age = 0;
        std::string Description;
        std::string PrefabName;
        std::string ImageName1;
        Texts ImageName2;
        std::string UID;
        std::vector<int> BuildingNumber;
        int Condition = 0;
        std::vector<int> CustomerTrafficIndex;
        int CustomerCapacity = 0;
        int MarketValue = 0;
        int Area = 0;
        std::string IsForSale;
        std::string IsAvailableForRent;
        int RentPerMonthValue = 0;
        int RentDepositValue = 0;
        int RentElectricalAppliances = 0;
        int RentBusinessRates = 0;
        std::vector<int> PriceRange;
        std::string SpecialUse;

        void Read(const engine::Json& json);
    };

    // ---- The warlord's company.

    struct WarlordEquipment {
        std::string Title;
        std::string Description;
        std::string WeaponType;
        std::string AmmoCalibre;
        int ClipCapacity = 0;
        std::string Type;
        std::string CategoryType;
        std::string MachineryType;
        std::string CategoryEquip;
        std::string CategoryItem;
        std::vector<int64_t> PriceRange;
        std::string ImageName;
        std::string PrefabName;
        std::string SpecialUse;

        void Read(const engine::Json& json);
    };

    struct WarlordFacility {
        std::string Title;
        std::string Description;
        std::string Specifications;
        std::string FacilityType;
        int Capacity = 0;
        std::string Type;
        std::string CategoryEquip;
        std::string CategoryItem;
        std::vector<int64_t> PriceRange;
        std::string ImageName;
        std::string PrefabName;
        std::string SpecialUse;

        void Read(const engine::Json& json);
    };

    struct WarlordActiveMission {
        std::string Title;
        std::string Description;
        std::string ContractType;
        std::string ImageName;
        Texts RequiredPersonnel;
        Texts RequiredEquipments;

        void Read(const engine::Json& json);
    };

    // The engine layer: a contract that is taken saves its decision pauses with the life, and our engine saves only
    // records, whose fields are read through their properties. So the pause and its choice are the company's records
    // (PMCDecisionPause, PMCDecisionChoice), saved under the names "JsonModel+WarlordPassiveContract+DecisionPause"
    // and "+Choice", and known here by the names they have inside the contract.
    struct WarlordPassiveContract {
        using DecisionPause = PMCDecisionPause;
        using Choice = PMCDecisionChoice;

        std::string ContractTitle;
        std::string ContractType;
        std::string ImageName;
        Texts DescriptionBriefings;
        Texts RequiredPersonnel;
        Texts RequiredEquipments;
        Texts GeneralProgressUpdates;
        std::vector<Ref<DecisionPause>> DecisionPauses;
        Texts FinalOutcomeSuccesses;
        Texts FinalOutcomesFailures;

        void Read(const engine::Json& json);
    };

    struct WarlordLeaseContract {
        std::string ContractTitle;
        std::string ContractType;
        std::string ImageName;
        Texts DescriptionBriefings;
        Texts YearlyProgressUpdates;
        Texts FinalOutcomeSuccesses;
        Texts FinalOutcomesFailures;

        void Read(const engine::Json& json);
    };

    struct WarlordClient {
        std::string Title;
        std::string Description;
        std::string ClientType;
        int TrustLevel = 0;
        std::string ReputationImpactRange;
        std::string CategoryItem;
        std::vector<int64_t> PriceRange;
        std::string ImageName;
        std::string PrefabName;
        std::string SpecialUse;

        void Read(const engine::Json& json);
    };

    // ---- Acting and sports.

    // A production with a single role.
    struct ActorRoleJson {
        std::string uid;
        std::string platformType;
        std::string type;
        std::string genre;
        std::string actorRoleType;
        std::string imageName;
        std::string roleDescription;
        Texts roleNames;
        Texts rolePreconditions;
        std::vector<int> roleAgeRange;
        std::vector<int> compensationRange;
        Texts titles;
        Texts scenarios;

        void Read(const engine::Json& json);
    };

    struct ActorRole {
        std::string type;
        std::string roleDescription;
        std::string gender;
        std::vector<int> ageRange;
        Texts roleNames;

        void Read(const engine::Json& json);
    };

    // A production and the roles that it casts.
    struct ActorRoleJsonNew {
        std::string uid;
        std::string platformType;
        std::string genre;
        std::string icon;
        Texts titles;
        Texts scenarios;
        std::vector<ActorRole> roles;

        void Read(const engine::Json& json);
    };

    struct ActorOnSetChoiceOption {
        std::string text;
        int weight = 0;

        void Read(const engine::Json& json);
    };

    struct ActorOnSetRememberLines {
        std::string lineToRemember;
        Texts choices;

        void Read(const engine::Json& json);
    };

    struct ActorOnSetEmotionResponse {
        std::string directorAsks;
        std::vector<ActorOnSetChoiceOption> choices;

        void Read(const engine::Json& json);
    };

    struct ActorOnSetImprovisedReaction {
        std::string npcSays;
        std::vector<ActorOnSetChoiceOption> choices;

        void Read(const engine::Json& json);
    };

    struct SportspersonTeam {
        std::string TeamName;
        std::string City;
        std::string Country;
        std::string IconPath;
        std::string TeamPrimaryColor;
        std::string TeamSecondaryColor;
        int Power = 0;
        float Volatility = 0;

        void Read(const engine::Json& json);
    };
};

} // namespace TOVRENNA_FILES::Scripts
