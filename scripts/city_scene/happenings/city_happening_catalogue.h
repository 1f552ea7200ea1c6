#pragma once

#include "scripts/city/happenings/happening.h"

#include <array>
#include <span>

namespace TOVRENNA_FILES::Scripts {

// One happening of the catalogue: its texts, reward and difficulty, from which a fresh record is made.
struct HappeningDefinition {
    const char* Title;
    const char* Description;
    const char* IconPath;
    HappeningType Type;
    HappeningCategoryType CategoryType;
    int64_t RewardMoney;
    double RewardHappiness;
    double Difficulty;
    bool IsFinished = false;
    bool IsLocked = false;
    std::vector<PreconditionRequiredType> Preconditions = {};

    Ref<Happening> MakeRecord() const;
};

// The helper at a street crossing who is afraid of the cars.
struct CH_WalkElderlyAcrossTheRoadModel {
    static constexpr const char* Title = "Help Crossing The Road";
    static constexpr const char* IconPath = "Icons/QuestionIcons/015-grandfather";
    // One "a" before "person": the doubled article was a slip in the shown line.
    static constexpr const char* Description = "You need to help a person in need to cross the road.";
    static constexpr HappeningType Type = HappeningType::WalkElderlyAcrossTheRoad;
    static constexpr HappeningCategoryType CategoryType = HappeningCategoryType::StreetCrossing;
    static constexpr bool IsFinished = false;
    static constexpr bool IsLocked = false;
    static constexpr int64_t RewardMoney = 250;
    static constexpr std::array<double, 2> RewardHappinessRange{10.0, 20.0};
    static constexpr int64_t PunishmentMoney = 15;
    static constexpr double Difficulty = 20.0;
    static constexpr std::array<int, 2> AgeRange{10, 19};
    static inline const std::vector<PreconditionRequiredType> Preconditions{};
    static inline const std::vector<PreconditionRequiredType> Postconditions{};

    struct LocationEnvironment {
        static constexpr std::array<const char*, 5> NPCBackgroundSwearWords{
            "Hey, fool!", "Come here", "What are you looking at?", "Looking for trouble?!", "Look at this idiot"};
    };
    struct DialoguePopup_StartHappening {
        static constexpr const char* Title = "Person Is Stuck";
        // "help me cross the road safely": "help me crossing the road safe" was a slip in the shown line.
        static constexpr const char* Text =
            "Good morning! I am scared of roads and cars. Can you please help me cross the road safely?";
        // The stranger asks no further question and shows no picture of their own.
        static constexpr const char* Question = "";
        static constexpr const char* IconPath = "";
        struct OutcomeScenario_01 {
            static constexpr std::array<const char*, 5> PlayerAnswers{"Yeah, sure", "Why not", "I can do that", "Ok",
                                                                      "Yes"};
            static constexpr std::array<const char*, 2> NPCReactionTitles{"Thank you", "Awww, so sweet"};
            static constexpr std::array<const char*, 2> NPCReactionTexts{"I'm so happy that you can help",
                                                                         "Appreciate your help"};
            Action ExecutableActionScenario;
        };
        struct OutcomeScenario_02 {
            static constexpr std::array<const char*, 4> PlayerAnswers{"No I can't", "Sorry no",
                                                                      "I don't want to do that", "No"};
            static constexpr std::array<const char*, 2> NPCReactionTitles{"Ohhh", "So sad"};
            static constexpr std::array<const char*, 2> NPCReactionTexts{"I will try to find someone else",
                                                                         "No worries, I can wait"};
            Action ExecutableActionScenario;
        };
    };

    static HappeningDefinition Definition();
};

// Three bullies who want the player's money.
struct CH_RunAwayFromBulliesModel {
    static constexpr const char* Title = "Deal With Bullies";
    static constexpr const char* IconPath = "Icons/QuestionIcons/038-angry-3";
    static constexpr const char* Description = "There are bullies that are trying to get some money from you.";
    static constexpr HappeningType Type = HappeningType::RunAwayFromBullies;
    static constexpr HappeningCategoryType CategoryType = HappeningCategoryType::Warehouses;
    static constexpr bool IsFinished = false;
    static constexpr bool IsLocked = false;
    static constexpr int64_t RewardMoney = 300;
    static constexpr int64_t PunishmentMoney = 300;
    static constexpr std::array<double, 2> RewardHappinessRange{10.0, 20.0};
    static constexpr int Difficulty = 90;
    static constexpr std::array<int, 2> AgeRange{15, 19};
    static inline const std::vector<PreconditionRequiredType> Preconditions{};
    static inline const std::vector<PreconditionRequiredType> Postconditions{};

    struct LocationEnvironment {
        static constexpr std::array<const char*, 5> NPCBackgroundSwearWords{
            "Hey, fool!", "Come here", "What are you looking at?", "Looking for trouble?!", "Look at this idiot"};
    };
    struct DialoguePopup_StartHappening {
        static constexpr const char* Title = "What? Them again?! Ugh...";
        static constexpr const char* Text = "Hey fool! What are you doing here?";
        // The bullies ask nothing further and show no picture of their own.
        static constexpr const char* Question = "";
        static constexpr const char* IconPath = "";
        struct OutcomeScenario_01 {
            static constexpr std::array<const char*, 5> PlayerAnswers{
                "Me? Just hanging around...", "I'm just looking around", "Minding my own business", "Nothing really",
                "Nothing"};
            static constexpr std::array<const char*, 2> NPCReactionTitles{"Ok cool", "I don't see it that way"};
            static constexpr std::array<const char*, 2> NPCReactionTexts{"I get that you are just hanging around.",
                                                                         "You need to cooperate with us."};
            Action ExecutableActionScenario;
        };
        struct OutcomeScenario_02 {
            static constexpr std::array<const char*, 4> PlayerAnswers{
                "Why do you care?", "Why should I tell you?", "I'm here to annoy you", "Just here to smash you"};
            static constexpr std::array<const char*, 2> NPCReactionTitles{"Shocked!", "This means trouble"};
            static constexpr std::array<const char*, 2> NPCReactionTexts{"I don't like the way you behave",
                                                                         "This is a negative outcome, bro"};
            Action ExecutableActionScenario;
        };
    };
    struct DialoguePopup_Outcome_01 {
        static constexpr const char* Title = "Hmm";
        static constexpr const char* Text =
            "Ok I get that you are just hanging around. But you need to give us your money. Now!";
        // The bullies ask nothing further and show no picture of their own.
        static constexpr const char* Question = "";
        static constexpr const char* IconPath = "";
        struct OutcomeScenario_01 {
            static constexpr std::array<const char*, 3> PlayerAnswers{"I really don't want to do that",
                                                                      "I don't want that", "Sorry, no"};
            static constexpr std::array<const char*, 1> NPCReactionTitles{"Cool"};
            static constexpr std::array<const char*, 1> NPCReactionTexts{"Thanks for cooperating fool"};
            Action ExecutableActionScenario;
        };
        struct OutcomeScenario_02 {
            static constexpr std::array<const char*, 1> PlayerAnswers{"Get lost!"};
            static constexpr std::array<const char*, 1> NPCReactionTitles{"Shocked!"};
            static constexpr std::array<const char*, 1> NPCReactionTexts{"I don't like the way you behave"};
            Action ExecutableActionScenario;
        };
    };
    struct DialoguePopup_Outcome_02 {
        static constexpr const char* Title = "Well Hmm...";
        static constexpr const char* Text = "Oh ok don't mind us and carry on!";
        // The bullies ask nothing further and show no picture of their own.
        static constexpr const char* Question = "";
        static constexpr const char* IconPath = "";
        struct PositiveOutcomeScenario {
            static constexpr std::array<const char*, 1> PlayerAnswers{"Ok fine thanks"};
            static constexpr std::array<const char*, 1> NPCReactionTitles{"1"};
            static constexpr std::array<const char*, 1> NPCReactionTexts{"2"};
            Action ExecutableActionScenario;
        };
        struct NegativeOutcomeScenario {
            static constexpr std::array<const char*, 1> PlayerAnswers{"Hit & Run"};
            static constexpr std::array<const char*, 1> NPCReactionTitles{"1"};
            static constexpr std::array<const char*, 1> NPCReactionTexts{"2"};
            Action ExecutableActionScenario;
        };
    };

    static HappeningDefinition Definition();
};

// The places of the city whose happenings the categories screen lists.
class CityHappeningCategoriesModel {
public:
    using HappeningCategoryType = Scripts::HappeningCategoryType;
    static constexpr const char* TemplatePath = "Prefabs/UI/UIViewPrefabs/CityHappeningCategoriesView";

    // One row of the screen.
    class HappeningLocation {
    public:
        HappeningLocation(std::string title, std::string description, std::string iconPath, bool isLocked,
                          HappeningCategoryType categoryType)
            : title(std::move(title)), description(std::move(description)), iconPath(std::move(iconPath)),
              categoryType(categoryType), isLocked(isLocked)
        {}

        const std::string& Title() const { return title; }
        const std::string& Description() const { return description; }
        const std::string& IconPath() const { return iconPath; }
        HappeningCategoryType CategoryType() const { return categoryType; }
        bool IsLocked() const { return isLocked; }

    private:
        std::string title, description, iconPath;
        HappeningCategoryType categoryType;
        bool isLocked;
    };

    // Every place that the game knows, one definition each; the screen offers the first six.
    struct City {
        static constexpr const char* Title = "City";
        static constexpr const char* Description = "Big city life";
        static constexpr const char* IconPath = "Icons/CityHappenings/icon_ch_city";
        static constexpr HappeningCategoryType CategoryType = HappeningCategoryType::City;
        static inline bool IsLocked = false;
    };
    struct ShoppingMall {
        static constexpr const char* Title = "Shopping Mall";
        static constexpr const char* Description = "Nation's favorite spot";
        static constexpr const char* IconPath = "Icons/CityHappenings/icon_ch_mall";
        static constexpr HappeningCategoryType CategoryType = HappeningCategoryType::Mall;
        static inline bool IsLocked = false;
    };
    struct StreetCrossing {
        static constexpr const char* Title = "Street Crossing";
        static constexpr const char* Description = "Regular street crossing";
        static constexpr const char* IconPath = "Icons/CityHappenings/icon_ch_streetcrossing";
        static constexpr HappeningCategoryType CategoryType = HappeningCategoryType::StreetCrossing;
        static inline bool IsLocked = false;
    };
    struct Park {
        static constexpr const char* Title = "Park";
        static constexpr const char* Description = "Lovely park";
        static constexpr const char* IconPath = "Icons/QuestionIcons/024-park";
        static constexpr HappeningCategoryType CategoryType = HappeningCategoryType::Park;
        static inline bool IsLocked = false;
    };
    struct Warehouses {
        static constexpr const char* Title = "Warehouses";
        static constexpr const char* Description = "Dangerous place";
        static constexpr const char* IconPath = "Icons/CityHappenings/icon_ch_warehouses";
        static constexpr HappeningCategoryType CategoryType = HappeningCategoryType::Warehouses;
        static inline bool IsLocked = false;
    };
    struct Neighbourhood {
        static constexpr const char* Title = "Neighbourhood";
        static constexpr const char* Description = "Your local neighbourhood";
        static constexpr const char* IconPath = "Icons/CityHappenings/icon_ch_neighborhood";
        static constexpr HappeningCategoryType CategoryType = HappeningCategoryType::Neighbourhood;
        static inline bool IsLocked = false;
    };
    struct Car {
        static constexpr const char* Title = "Car";
        static constexpr const char* Description = "";
        static constexpr const char* IconPath = "Icons/CityHappenings/icon_ch_car";
        static constexpr HappeningCategoryType CategoryType = HappeningCategoryType::Car;
        static inline bool IsLocked = false;
    };
    struct Bank {
        static constexpr const char* Title = "Bank";
        static constexpr const char* Description = "";
        static constexpr const char* IconPath = "Icons/CityHappenings/icon_ch_warehouses";
        static constexpr HappeningCategoryType CategoryType = HappeningCategoryType::Park;
        static inline bool IsLocked = false;
    };
    struct ConstructionSite {
        static constexpr const char* Title = "Construction Site";
        static constexpr const char* Description = "";
        static constexpr const char* IconPath = "Icons/CityHappenings/icon_ch_warehouses";
        static constexpr HappeningCategoryType CategoryType = HappeningCategoryType::Park;
        static inline bool IsLocked = false;
    };
    struct Office {
        static constexpr const char* Title = "Office";
        static constexpr const char* Description = "";
        static constexpr const char* IconPath = "Icons/CityHappenings/icon_ch_warehouses";
        static constexpr HappeningCategoryType CategoryType = HappeningCategoryType::Park;
        static inline bool IsLocked = false;
    };
    struct ShootingRange {
        static constexpr const char* Title = "Shooting Range";
        static constexpr const char* Description = "";
        static constexpr const char* IconPath = "Icons/CityHappenings/icon_ch_warehouses";
        static constexpr HappeningCategoryType CategoryType = HappeningCategoryType::Park;
        static inline bool IsLocked = false;
    };
    struct StripClub {
        static constexpr const char* Title = "Strip Club";
        static constexpr const char* Description = "";
        static constexpr const char* IconPath = "Icons/CityHappenings/icon_ch_warehouses";
        static constexpr HappeningCategoryType CategoryType = HappeningCategoryType::Park;
        static inline bool IsLocked = false;
    };
    struct Town {
        static constexpr const char* Title = "Town";
        static constexpr const char* Description = "";
        static constexpr const char* IconPath = "Icons/CityHappenings/icon_ch_warehouses";
        static constexpr HappeningCategoryType CategoryType = HappeningCategoryType::Park;
        static inline bool IsLocked = false;
    };
    struct RaceTrack {
        static constexpr const char* Title = "Race Track";
        static constexpr const char* Description = "";
        static constexpr const char* IconPath = "Icons/CityHappenings/icon_ch_warehouses";
        static constexpr HappeningCategoryType CategoryType = HappeningCategoryType::Park;
        static inline bool IsLocked = false;
    };
    struct Love {
        static constexpr const char* Title = "Love";
        static constexpr const char* Description = "";
        static constexpr const char* IconPath = "Icons/CityHappenings/icon_ch_warehouses";
        static constexpr HappeningCategoryType CategoryType = HappeningCategoryType::Love;
        static inline bool IsLocked = false;
    };
    struct Cooking {
        static constexpr const char* Title = "Cooking";
        static constexpr const char* Description = "";
        static constexpr const char* IconPath = "Icons/CityHappenings/icon_ch_warehouses";
        static constexpr HappeningCategoryType CategoryType = HappeningCategoryType::Cooking;
        static inline bool IsLocked = true;
    };
    struct Friends {
        static constexpr const char* Title = "Friends";
        static constexpr const char* Description = "";
        static constexpr const char* IconPath = "Icons/CityHappenings/icon_ch_warehouses";
        static constexpr HappeningCategoryType CategoryType = HappeningCategoryType::Friends;
        static inline bool IsLocked = false;
    };
    struct Kids {
        static constexpr const char* Title = "Kids";
        static constexpr const char* Description = "";
        static constexpr const char* IconPath = "Icons/CityHappenings/icon_ch_warehouses";
        static constexpr HappeningCategoryType CategoryType = HappeningCategoryType::Kids;
        static inline bool IsLocked = true;
    };

    static std::vector<HappeningLocation> GetListViewContent();
};

// The happenings of the city, as the list screen and the yearly offer build them.
class CityHappeningListModel {
public:
    using HappeningType = Scripts::HappeningType;
    static constexpr const char* TemplatePath = "Prefabs/UI/UIViewPrefabs/CityHappeningListView";

    HappeningCategoryType CategoryTypeToShow = HappeningCategoryType::None;

    // One definition per happening; the bullies and the road crossing keep theirs in their scenario's model.
    struct CarDragRacing {
        static constexpr const char* Title = "Car Drag Racing";
        static constexpr const char* IconPath = "Icons/CityHappenings/icon_ch_race";
        static constexpr const char* Description = "Drag race with other cars in the underground competition.";
        static constexpr HappeningType Type = HappeningType::CarDragRacing;
        static constexpr HappeningCategoryType CategoryType = HappeningCategoryType::Car;
        static inline bool IsFinished = false;
        static inline bool IsLocked = false;
        static inline int64_t RewardMoney = 0;
        static inline double RewardHappiness = 0;
        static inline double Difficulty = 80;
        static inline const std::vector<PreconditionRequiredType> Preconditions{};
    };
    struct LostPetSearch {
        static constexpr const char* Title = "Lost Pet Search";
        static constexpr const char* IconPath = "Icons/CityHappenings/icon_ch_searchpet";
        static constexpr const char* Description = "Please help us to find a lost dog.";
        static constexpr HappeningType Type = HappeningType::LostPetSearch;
        static constexpr HappeningCategoryType CategoryType = HappeningCategoryType::Neighbourhood;
        static inline bool IsFinished = false;
        static inline bool IsLocked = false;
        static inline int64_t RewardMoney = 1000;
        static inline double RewardHappiness = 0;
        static inline double Difficulty = 50;
        static inline const std::vector<PreconditionRequiredType> Preconditions{};
    };
    struct CityParkCleanUp {
        static constexpr const char* Title = "City Park Clean Up";
        static constexpr const char* IconPath = "Icons/CityHappenings/icon_ch_trash";
        static constexpr const char* Description = "City's park needs cleaning. Let's take care of it.";
        static constexpr HappeningType Type = HappeningType::CityParkCleanUp;
        static constexpr HappeningCategoryType CategoryType = HappeningCategoryType::Park;
        static inline bool IsFinished = false;
        static inline bool IsLocked = false;
        static inline int64_t RewardMoney = 500;
        static inline double RewardHappiness = 0;
        static inline double Difficulty = 20;
        static inline const std::vector<PreconditionRequiredType> Preconditions{};
    };
    struct StreetPerformanceChallenge {
        static constexpr const char* Title = "Street Performance Challenge";
        static constexpr const char* IconPath = "Icons/CityHappenings/icon_ch_performance";
        static constexpr const char* Description = "Street dance performance challenge. Show your best moves.";
        static constexpr HappeningType Type = HappeningType::StreetPerformanceChallenge;
        static constexpr HappeningCategoryType CategoryType = HappeningCategoryType::Mall;
        static inline bool IsFinished = false;
        static inline bool IsLocked = false;
        static inline int64_t RewardMoney = 700;
        static inline double RewardHappiness = 0;
        static inline double Difficulty = 30;
        static inline const std::vector<PreconditionRequiredType> Preconditions{};
    };
    struct CitywideScavengerHunt {
        static constexpr const char* Title = "Citywide Scavenger Hunt";
        static constexpr const char* IconPath = "Icons/CityHappenings/icon_ch_scavenger";
        static constexpr const char* Description = "Find valuable loot around the city.";
        static constexpr HappeningType Type = HappeningType::CitywideScavengerHunt;
        static constexpr HappeningCategoryType CategoryType = HappeningCategoryType::City;
        static inline bool IsFinished = false;
        static inline bool IsLocked = false;
        static inline int64_t RewardMoney = 1000;
        static inline double RewardHappiness = 0;
        static inline double Difficulty = 80;
        static inline const std::vector<PreconditionRequiredType> Preconditions{};
    };
    struct BankHeist {
        static constexpr const char* Title = "Bank Heist";
        static constexpr const char* IconPath = "Icons/CityHappenings/icon_ch_performance";
        static constexpr const char* Description = "Bank.";
        static constexpr HappeningType Type = HappeningType::BankHeist;
        static constexpr HappeningCategoryType CategoryType = HappeningCategoryType::City;
        static inline bool IsFinished = false;
        static inline bool IsLocked = false;
        static inline int64_t RewardMoney = 700;
        static inline double RewardHappiness = 0;
        static inline double Difficulty = 30;
        static inline const std::vector<PreconditionRequiredType> Preconditions{};
    };
    struct WalkingTutorial {
        static constexpr const char* Title = "Walking Tutorial";
        static constexpr const char* IconPath = "";
        static constexpr const char* Description = "Learn how to walk around.";
        static constexpr HappeningType Type = HappeningType::WalkingTutorial;
        static constexpr HappeningCategoryType CategoryType = HappeningCategoryType::Park;
        static inline bool IsFinished = false;
        static inline bool IsLocked = false;
        static inline int64_t RewardMoney = 0;
        static inline double RewardHappiness = 0;
        static inline double Difficulty = 0;
        static inline const std::vector<PreconditionRequiredType> Preconditions{};
    };
    struct NeighborhoodBlockParty {
        static constexpr const char* Title = "Neighborhood Block Party";
        static constexpr const char* IconPath = "";
        static constexpr const char* Description = "Party in the Neighborhood.";
        static constexpr HappeningType Type = HappeningType::NeighborhoodBlockParty;
        static constexpr HappeningCategoryType CategoryType = HappeningCategoryType::None;
        static inline bool IsFinished = false;
        static inline bool IsLocked = false;
        static inline int64_t RewardMoney = 0;
        static inline double RewardHappiness = 0;
        static inline double Difficulty = 0;
        static inline const std::vector<PreconditionRequiredType> Preconditions{};
    };

    // Every happening that has a definition, the seven of the list first, read from the definitions as they stand.
    static std::vector<HappeningDefinition> AllDefinitions();
    static HappeningDefinition DefinitionOf(HappeningType type);

    // Seven fresh records: bullies, crossing, drag race, lost pet, park, street performance, scavenger hunt.
    static std::vector<Ref<Happening>> GetListViewContent();

    // Ticks the records whose type the life has already won.
    static void MarkFinished(const std::vector<Ref<Happening>>& happenings);
};

} // namespace TOVRENNA_FILES::Scripts
