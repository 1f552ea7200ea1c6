/*
 * Gives the texts, rewards, places and difficulty of the city's happenings as static data, with
 * the functions that turn them into definitions, records and screen rows. Two scenarios keep their
 * own models with dialogue texts; the rest are definitions inside the list model. Both kinds meet
 * in HappeningDefinition: AllDefinitions copies the current values into it, and MakeRecord builds
 * a new record from such a copy. Places and happenings are tied by the category type alone.
 * Several fields are writable and shared by the whole program, so a change to one reaches
 * definitions built afterwards, not those already made.
 */
#pragma once

#include "scripts/city/happenings/happening.h"

#include <array>
#include <span>

namespace TOVRENNA_FILES::Scripts {

// One happening of the catalogue: its texts, reward and difficulty, from which a fresh record is made.
struct HappeningDefinition {
    // The texts are bare pointers that are neither copied nor freed here, so they must outlive the
    // definition. The string literals used below last for the whole run.
    const char* Title;
    const char* Description;
    const char* IconPath;
    // The key that DefinitionOf searches by. It returns the first match, so if two definitions
    // shared a type, the later one could not be reached that way.
    HappeningType Type;
    // Takes its values from the same enum as the places: LostPetSearch and the Neighbourhood place
    // both carry Neighbourhood, for instance.
    HappeningCategoryType CategoryType;
    // The list model fills these fields by position: 1000, 0, 50 for LostPetSearch means 1000
    // money, 0 happiness and a difficulty of 50. Swapping two of them here would still compile and
    // would quietly swap their values in those definitions.
    int64_t RewardMoney;
    double RewardHappiness;
    double Difficulty;
    // The fields from here on have defaults, so an initialiser may stop after Difficulty, as those
    // of the list model do. Such a happening starts unfinished, unlocked and without
    // preconditions.
    bool IsFinished = false;
    bool IsLocked = false;
    std::vector<PreconditionRequiredType> Preconditions = {};

    // Makes a new record on each call and leaves the definition as it is, so ticking one record as
    // finished changes neither the definition nor a record made from it later.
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
    // These are constants, whereas the bullies' model has writable fields in their place, so this
    // happening's definition comes out the same on each call.
    static constexpr bool IsFinished = false;
    static constexpr bool IsLocked = false;
    static constexpr int64_t RewardMoney = 250;
    // Definition passes on only the first number, so a record is made with a happiness reward of
    // 10.0, whatever the second one says.
    static constexpr std::array<double, 2> RewardHappinessRange{10.0, 20.0};
    // Like AgeRange and Postconditions, this has no field in HappeningDefinition, so it does not
    // travel with the definition and has to be read from this model.
    static constexpr int64_t PunishmentMoney = 15;
    static constexpr double Difficulty = 20.0;
    static constexpr std::array<int, 2> AgeRange{10, 19};
    // Copied into each definition, so a definition's own list can be altered without touching this
    // one.
    static inline const std::vector<PreconditionRequiredType> Preconditions{};
    static inline const std::vector<PreconditionRequiredType> Postconditions{};

    struct LocationEnvironment {
        // The count is part of the type. More lines than the count fail to compile, but fewer
        // compile and leave null pointers at the end, so change the number and the lines together.
        // The same holds for the arrays of answers and reactions below.
        static constexpr std::array<const char*, 5> NPCBackgroundSwearWords{
            "Hey, fool!", "Come here", "What are you looking at?", "Looking for trouble?!", "Look at this idiot"};
    };
    // Groups the lines of one dialogue: the popup's own texts, then one struct per outcome with
    // the player's possible answers and the other side's reactions. The texts are static, so they
    // are read through the type name without an object.
    struct DialoguePopup_StartHappening {
        static constexpr const char* Title = "Person Is Stuck";
        // "help me cross the road safely": "help me crossing the road safe" was a slip in the shown line.
        static constexpr const char* Text =
            "Good morning! I am scared of roads and cars. Can you please help me cross the road safely?";
        // The stranger asks no further question and shows no picture of their own.
        static constexpr const char* Question = "";
        static constexpr const char* IconPath = "";
        struct OutcomeScenario_01 {
            // Answers and reactions differ in number, five against two here, so an index drawn for
            // one array may be out of range for the other.
            static constexpr std::array<const char*, 5> PlayerAnswers{"Yeah, sure", "Why not", "I can do that", "Ok",
                                                                      "Yes"};
            // Reaction titles and texts have equal counts in every outcome of both models, so an
            // index that is valid for one is valid for the other. Keep them equal when adding a
            // line.
            static constexpr std::array<const char*, 2> NPCReactionTitles{"Thank you", "Awww, so sweet"};
            static constexpr std::array<const char*, 2> NPCReactionTexts{"I'm so happy that you can help",
                                                                         "Appreciate your help"};
            // The only member here that belongs to an object. Two instances of the outcome can
            // hold different actions while sharing the same texts.
            Action ExecutableActionScenario;
        };
        struct OutcomeScenario_02 {
            // Four answers here against five in the first outcome, so a bound taken from one must
            // not be used for the other.
            static constexpr std::array<const char*, 4> PlayerAnswers{"No I can't", "Sorry no",
                                                                      "I don't want to do that", "No"};
            static constexpr std::array<const char*, 2> NPCReactionTitles{"Ohhh", "So sad"};
            static constexpr std::array<const char*, 2> NPCReactionTexts{"I will try to find someone else",
                                                                         "No worries, I can wait"};
            Action ExecutableActionScenario;
        };
    };

    // Gathers the constants above into the common form, which lets AllDefinitions treat this model
    // like the plain definitions of the list.
    static HappeningDefinition Definition();
};

// Three bullies who want the player's money.
struct CH_RunAwayFromBulliesModel {
    static constexpr const char* Title = "Deal With Bullies";
    static constexpr const char* IconPath = "Icons/QuestionIcons/038-angry-3";
    static constexpr const char* Description = "There are bullies that are trying to get some money from you.";
    static constexpr HappeningType Type = HappeningType::RunAwayFromBullies;
    static constexpr HappeningCategoryType CategoryType = HappeningCategoryType::Warehouses;
    // The texts, the type and the place are fixed; the state, the money and the rest are plain values of the model,
    // which the catalogue, the offer and the happening read as they stand at the time.
    static inline bool IsFinished = false;
    static inline bool IsLocked = false;
    // Read at each call of Definition. Set to 500, it would give 500 to the next definition, while
    // one built before would still hold 300.
    static inline int64_t RewardMoney = 300;
    // Separate from the reward although both start at 300: changing one leaves the other alone,
    // and only the reward goes into the definition.
    static inline int64_t PunishmentMoney = 300;
    // Only the first number reaches the definition. A range of 15.0 to 20.0 would give a reward of
    // 15.0, while changing just the upper number would alter nothing there.
    static inline std::array<double, 2> RewardHappinessRange{10.0, 20.0};
    // A whole number, whereas the definition holds a double; Definition converts it, so 90 becomes
    // 90.0.
    static inline int Difficulty = 90;
    static inline std::array<int, 2> AgeRange{15, 19};
    // Copied whole when a definition is built, so an entry added later reaches only the
    // definitions made after it.
    static inline std::vector<PreconditionRequiredType> Preconditions{};
    static inline std::vector<PreconditionRequiredType> Postconditions{};

    struct LocationEnvironment {
        // The same five lines as in the crossing model, held as a separate copy, so an edit to one
        // does not reach the other.
        static constexpr std::array<const char*, 5> NPCBackgroundSwearWords{
            "Hey, fool!", "Come here", "What are you looking at?", "Looking for trouble?!", "Look at this idiot"};
    };
    // This scenario has three popups: this one and the two Outcome popups below. Nothing in the
    // types links them or records their order, so that rests with the code that shows them and
    // fills in the actions.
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
    // The numbered outcomes inside are different types from those of the opening popup, since each
    // is nested in its own popup. Name the popup along with the outcome, or the wrong lines may be
    // read.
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
            // Still an array, so it can be read in the same way as the longer ones; with a single
            // entry, 0 is the only valid index.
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
        // Has the same four members as the numbered outcomes but another type name, so code that
        // names OutcomeScenario_01 does not fit this popup.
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

    // Reads the writable fields at the moment of the call. A stored result goes stale when they
    // change, so call it again for current values.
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
        // Takes the texts by value and moves them into the members; inside the parentheses the
        // names mean the parameters. The lock comes before the category here but after it among
        // the members, which are initialised in the order of their declaration.
        HappeningLocation(std::string title, std::string description, std::string iconPath, bool isLocked,
                          HappeningCategoryType categoryType)
            : title(std::move(title)), description(std::move(description)), iconPath(std::move(iconPath)),
              categoryType(categoryType), isLocked(isLocked)
        {}

        // The text getters return references into the row, valid only while the row lives. A
        // caller that keeps a text beyond a temporary list must copy it.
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
    static inline const HappeningLocation City{"City", "Big city life", "Icons/CityHappenings/icon_ch_city", false,
                                               HappeningCategoryType::City};
    // The title is display text, and the category is the tie to the happenings:
    // StreetPerformanceChallenge carries Mall as well.
    static inline const HappeningLocation ShoppingMall{"Shopping Mall", "Nation's favorite spot",
                                                       "Icons/CityHappenings/icon_ch_mall", false,
                                                       HappeningCategoryType::Mall};
    static inline const HappeningLocation StreetCrossing{"Street Crossing", "Regular street crossing",
                                                         "Icons/CityHappenings/icon_ch_streetcrossing", false,
                                                         HappeningCategoryType::StreetCrossing};
    static inline const HappeningLocation Park{"Park", "Lovely park", "Icons/QuestionIcons/024-park", false,
                                               HappeningCategoryType::Park};
    static inline const HappeningLocation Warehouses{"Warehouses", "Dangerous place",
                                                     "Icons/CityHappenings/icon_ch_warehouses", false,
                                                     HappeningCategoryType::Warehouses};
    static inline const HappeningLocation Neighbourhood{"Neighbourhood", "Your local neighbourhood",
                                                        "Icons/CityHappenings/icon_ch_neighborhood", false,
                                                        HappeningCategoryType::Neighbourhood};
    // From here on the places are defined but are not among the rows that GetListViewContent
    // returns. CarDragRacing carries this category.
    static inline const HappeningLocation Car{"Car", "", "Icons/CityHappenings/icon_ch_car", false,
                                              HappeningCategoryType::Car};
    static inline const HappeningLocation Bank{"Bank", "", "Icons/CityHappenings/icon_ch_warehouses", false,
                                               HappeningCategoryType::Park};
    static inline const HappeningLocation ConstructionSite{
        "Construction Site", "", "Icons/CityHappenings/icon_ch_warehouses", false, HappeningCategoryType::Park};
    static inline const HappeningLocation Office{"Office", "", "Icons/CityHappenings/icon_ch_warehouses", false,
                                                 HappeningCategoryType::Park};
    static inline const HappeningLocation ShootingRange{"Shooting Range", "", "Icons/CityHappenings/icon_ch_warehouses",
                                                        false, HappeningCategoryType::Park};
    static inline const HappeningLocation StripClub{"Strip Club", "", "Icons/CityHappenings/icon_ch_warehouses", false,
                                                    HappeningCategoryType::Park};
    static inline const HappeningLocation Town{"Town", "", "Icons/CityHappenings/icon_ch_warehouses", false,
                                               HappeningCategoryType::Park};
    static inline const HappeningLocation RaceTrack{"Race Track", "", "Icons/CityHappenings/icon_ch_warehouses", false,
                                                    HappeningCategoryType::Park};
    static inline const HappeningLocation Love{"Love", "", "Icons/CityHappenings/icon_ch_warehouses", false,
                                               HappeningCategoryType::Love};
    // This place and Kids are the only two that are locked. The objects are const, so the flag
    // cannot be changed here, and a copied row carries it along.
    static inline const HappeningLocation Cooking{"Cooking", "", "Icons/CityHappenings/icon_ch_warehouses", true,
                                                  HappeningCategoryType::Cooking};
    static inline const HappeningLocation Friends{"Friends", "", "Icons/CityHappenings/icon_ch_warehouses", false,
                                                  HappeningCategoryType::Friends};
    static inline const HappeningLocation Kids{"Kids", "", "Icons/CityHappenings/icon_ch_warehouses", true,
                                               HappeningCategoryType::Kids};

    // Returns copies, so changing a row does not reach the constants above. The rows follow the
    // order written in the function, from City to Neighbourhood, and a newly defined place stays
    // off the list until it is added there too.
    static std::vector<HappeningLocation> GetListViewContent();
};

// The happenings of the city, as the list screen and the yearly offer build them.
class CityHappeningListModel {
public:
    using HappeningType = Scripts::HappeningType;
    static constexpr const char* TemplatePath = "Prefabs/UI/UIViewPrefabs/CityHappeningListView";

    // Belongs to each object, unlike the shared definitions below. The static functions cannot see
    // it, so GetListViewContent returns its seven records without filtering them by this category.
    HappeningCategoryType CategoryTypeToShow = HappeningCategoryType::None;

    // One definition per happening; the bullies and the road crossing keep theirs in their scenario's model.
    static inline HappeningDefinition CarDragRacing{"Car Drag Racing",
                                                    "Drag race with other cars in the underground competition.",
                                                    "Icons/CityHappenings/icon_ch_race",
                                                    HappeningType::CarDragRacing,
                                                    HappeningCategoryType::Car,
                                                    0,
                                                    0,
                                                    80};
    // All eight definitions of this class give 0 happiness; only the two scenario models give any,
    // 10.0 each as they stand. These objects are writable too, and AllDefinitions copies them as
    // they are at the time of its call.
    static inline HappeningDefinition LostPetSearch{"Lost Pet Search",
                                                    "Please help us to find a lost dog.",
                                                    "Icons/CityHappenings/icon_ch_searchpet",
                                                    HappeningType::LostPetSearch,
                                                    HappeningCategoryType::Neighbourhood,
                                                    1000,
                                                    0,
                                                    50};
    static inline HappeningDefinition CityParkCleanUp{"City Park Clean Up",
                                                      "City's park needs cleaning. Let's take care of it.",
                                                      "Icons/CityHappenings/icon_ch_trash",
                                                      HappeningType::CityParkCleanUp,
                                                      HappeningCategoryType::Park,
                                                      500,
                                                      0,
                                                      20};
    static inline HappeningDefinition StreetPerformanceChallenge{
        "Street Performance Challenge",
        "Street dance performance challenge. Show your best moves.",
        "Icons/CityHappenings/icon_ch_performance",
        HappeningType::StreetPerformanceChallenge,
        HappeningCategoryType::Mall,
        700,
        0,
        30};
    static inline HappeningDefinition CitywideScavengerHunt{"Citywide Scavenger Hunt",
                                                            "Find valuable loot around the city.",
                                                            "Icons/CityHappenings/icon_ch_scavenger",
                                                            HappeningType::CitywideScavengerHunt,
                                                            HappeningCategoryType::City,
                                                            1000,
                                                            0,
                                                            80};
    // This one and the two after it come behind the seventh place in AllDefinitions, so they get
    // no record from GetListViewContent. DefinitionOf still finds them by their type.
    static inline HappeningDefinition BankHeist{"Bank Heist",
                                                "Bank.",
                                                "Icons/CityHappenings/icon_ch_performance",
                                                HappeningType::BankHeist,
                                                HappeningCategoryType::City,
                                                700,
                                                0,
                                                30};
    static inline HappeningDefinition WalkingTutorial{"Walking Tutorial",
                                                      "Learn how to walk around.",
                                                      "",
                                                      HappeningType::WalkingTutorial,
                                                      HappeningCategoryType::Park,
                                                      0,
                                                      0,
                                                      0};
    // None is not the category of any place defined above, so no place leads to this happening by
    // its category.
    static inline HappeningDefinition NeighborhoodBlockParty{"Neighborhood Block Party",
                                                             "Party in the Neighborhood.",
                                                             "",
                                                             HappeningType::NeighborhoodBlockParty,
                                                             HappeningCategoryType::None,
                                                             0,
                                                             0,
                                                             0};

    // Every happening that has a definition, the seven of the list first, read from the definitions as they stand.
    static std::vector<HappeningDefinition> AllDefinitions();
    // Returns a copy, so editing the result leaves the catalogue unchanged. A type without a
    // definition throws std::out_of_range with the type's name in the message, so a caller that
    // may pass such a type must be ready to catch it.
    static HappeningDefinition DefinitionOf(HappeningType type);

    // Seven fresh records: bullies, crossing, drag race, lost pet, park, street performance, scavenger hunt.
    static std::vector<Ref<Happening>> GetListViewContent();

    // Ticks the records whose type the life has already won.
    static void MarkFinished(const std::vector<Ref<Happening>>& happenings);
};

} // namespace TOVRENNA_FILES::Scripts
