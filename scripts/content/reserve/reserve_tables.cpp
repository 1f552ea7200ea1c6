/*
 * Builds one registry of named text lists on first use and answers lookups in it by exact name.
 * The ReserveTables constructor fills Lists from the holder classes: plain lists go in as they
 * are, pair tables as values with their keys, and chat bands as one list per topic under a name
 * put together at run time. AllReserveLists owns the single instance and exposes its vector as a
 * span, which FindReserveList scans. The instance is const once built, so the spans and pointers
 * handed out stay valid until static objects are destroyed at exit.
 */
#include "scripts/content/reserve/reserve_tables.h"

#include "scripts/content/general_model_data.h"
#include "scripts/content/interaction_data_texts.h"
#include "scripts/content/reserve/chat_interaction_texts.h"
#include "scripts/content/reserve/story_yearly_happenings.h"
#include "scripts/content/reserve/texts_data_file_extended.h"
#include "scripts/content/reserve/uk_usa_name_lists.h"
#include "scripts/foundation/content/texts_data_file.h"
#include "scripts/occupation/texts/business_interaction_texts.h"
#include "scripts/occupation/texts/occupation_interaction_texts.h"
#include "scripts/property/asset_interaction_texts_data.h"

#include <deque>
#include <string>
#include <vector>

namespace TOVRENNA_FILES::Scripts {

// Gathers the lists; a friend of the holders whose reserve lists are private to them. A decision of the issue: what
// nothing in the game reaches is reached by the checks through a test, and this registry is how the tests and the
// developers' tool read every list we keep without a reader, the private ones included.
struct ReserveTables {
    // Filled during construction only. Callers hold spans and pointers into this buffer, and a
    // later push_back could reallocate it and leave them dangling. The order of insertion is the
    // order callers see.
    std::vector<ReserveList> Lists;

    // Names made up of a band and a topic, kept alive for the run.
    std::deque<std::string> Names;

    // The name is stored as a view, not copied, so its characters must outlive the registry.
    // String literals do; a temporary std::string would not. Duplicates are not checked: a second
    // list under a used name would show up in AllReserveLists, but FindReserveList would keep
    // returning the first.
    void Add(std::string_view name, engine::TextRows rows) { Lists.push_back({name, rows, {}}); }

    // A table of pairs becomes one list of its values, keyed by its keys.
    void AddPairs(std::string_view name, const engine::TextPairs<ReserveTextPair>& pairs)
    {
        // ReserveList is filled by position as name, rows, keys, so the second half of each pair
        // goes in before the first. Both halves fit either field, and swapping them would compile
        // while turning keys into rows. Row i belongs to key i.
        Lists.push_back({name, pairs.Second(), pairs.First()});
    }

    // A band of chat texts becomes one list per topic: its lines, keyed by subtopic.
    void AddChat(std::string_view band, const ChatTable& table)
    {
        // The number of lists added equals the number of topics in the table; an empty table adds
        // none.
        for (const ChatTopic& topic : table) {
            // The string is built in its final place inside the deque. Growing a deque at its end
            // leaves the existing elements where they are, so views into earlier names stay valid.
            // A std::vector would move its strings when it grew, with no promise that views into
            // them survive.
            auto& name = Names.emplace_back("ChatInteractionTexts.");
            // For the band "Age_5_10" and a topic whose key is, say, "Pets", the result is
            // "ChatInteractionTexts.Age_5_10.ChatTexts.Pets".
            name.append(band).append(".ChatTexts.").append(topic.Key);
            // The name becomes a string_view here, which fixes its pointer and length. This has to
            // come after the appends, since an append can reallocate the string and would leave an
            // earlier view stale and too short.
            Lists.push_back({name, topic.Subtopics.Second(), topic.Subtopics.First()});
        }
    }

    // Every entry pairs a hand-written name with a member, and the compiler does not check that
    // the two agree. Renaming a member leaves its string as it was, so lookups go on answering to
    // the old name. A list that gets no call here cannot be found through the registry.
    ReserveTables()
    {
        using Texts = TextsDataFile::Data;
        // These literals have static storage, so the views kept in Lists need no entry in Names.
        Add("TextsDataFile.Data.ThingsPeopleDo", Texts::ThingsPeopleDo);
        Add("TextsDataFile.Data.ThingsToBreak", Texts::ThingsToBreak);
        Add("TextsDataFile.Data.CitiesAmerica", Texts::CitiesAmerica);
        Add("TextsDataFile.Data.Pets", Texts::Pets);
        Add("TextsDataFile.Data.Crimes", Texts::Crimes);
        Add("TextsDataFile.Data.DeathReasonsDogs", Texts::DeathReasonsDogs);
        Add("TextsDataFile.Data.Illnesses", Texts::Illnesses);

        // A title list and its text list become two separate entries. Nothing in a ReserveList
        // links them except the shared stem of their names, here "SkipClasses".
        Add("OccupationInteractionTexts.SkipClassesTitles", OccupationInteractionTexts::SkipClassesTitles);
        Add("OccupationInteractionTexts.SkipClassesTexts", OccupationInteractionTexts::SkipClassesTexts);
        Add("OccupationInteractionTexts.NeedBreakTitles", OccupationInteractionTexts::NeedBreakTitles);
        Add("OccupationInteractionTexts.NeedBreakTexts", OccupationInteractionTexts::NeedBreakTexts);

        Add("BusinessInteractionTexts.CloseBusinessTitles", BusinessInteractionTexts::CloseBusinessTitles);
        Add("BusinessInteractionTexts.CloseBusinessTexts", BusinessInteractionTexts::CloseBusinessTexts);
        Add("BusinessInteractionTexts.ChangeSalaryEmployeeTitles",
            BusinessInteractionTexts::ChangeSalaryEmployeeTitles);
        Add("BusinessInteractionTexts.ChangeSalaryEmployeeTexts", BusinessInteractionTexts::ChangeSalaryEmployeeTexts);
        Add("BusinessInteractionTexts.ResignEmployeeTitles", BusinessInteractionTexts::ResignEmployeeTitles);
        Add("BusinessInteractionTexts.ResignEmployeeTexts", BusinessInteractionTexts::ResignEmployeeTexts);
        Add("BusinessInteractionTexts.PromoteProductTitles", BusinessInteractionTexts::PromoteProductTitles);
        Add("BusinessInteractionTexts.PromoteProductTexts", BusinessInteractionTexts::PromoteProductTexts);
        Add("BusinessInteractionTexts.EmployeeStartWorkOnFeatureTexts",
            BusinessInteractionTexts::EmployeeStartWorkOnFeatureTexts);
        Add("BusinessInteractionTexts.EmployeeDidntFinishWorkOnFeatureTexts",
            BusinessInteractionTexts::EmployeeDidntFinishWorkOnFeatureTexts);
        Add("BusinessInteractionTexts.EmployeeTiredTexts", BusinessInteractionTexts::EmployeeTiredTexts);

        // Lookups compare exact characters, so the strings keep the members' own spelling, such as
        // "Recieve" here and "Mortgate" below. A search under another spelling returns null.
        Add("AssetInteractionTextsData.RecieveHouseAsGiftTitles", AssetInteractionTextsData::RecieveHouseAsGiftTitles);
        Add("AssetInteractionTextsData.RecieveHouseAsGiftTexts", AssetInteractionTextsData::RecieveHouseAsGiftTexts);
        Add("AssetInteractionTextsData.GiveHouseAsGiftTitles", AssetInteractionTextsData::GiveHouseAsGiftTitles);
        Add("AssetInteractionTextsData.GiveHouseAsGiftTexts", AssetInteractionTextsData::GiveHouseAsGiftTexts);
        Add("AssetInteractionTextsData.RentOutHouseToOthersTitles",
            AssetInteractionTextsData::RentOutHouseToOthersTitles);
        Add("AssetInteractionTextsData.RentOutHouseToOthersTexts",
            AssetInteractionTextsData::RentOutHouseToOthersTexts);
        Add("AssetInteractionTextsData.RentingHouseFromOthersTitles",
            AssetInteractionTextsData::RentingHouseFromOthersTitles);
        Add("AssetInteractionTextsData.RentingHouseFromOthersTexts",
            AssetInteractionTextsData::RentingHouseFromOthersTexts);
        Add("AssetInteractionTextsData.GiveCarAsGiftTitles", AssetInteractionTextsData::GiveCarAsGiftTitles);
        Add("AssetInteractionTextsData.GiveCarAsGiftTexts", AssetInteractionTextsData::GiveCarAsGiftTexts);
        Add("AssetInteractionTextsData.RecieveCarAsGiftTitles", AssetInteractionTextsData::RecieveCarAsGiftTitles);
        Add("AssetInteractionTextsData.RecieveCarAsGiftTexts", AssetInteractionTextsData::RecieveCarAsGiftTexts);
        Add("AssetInteractionTextsData.BankWarningAboutMortgateTitles",
            AssetInteractionTextsData::BankWarningAboutMortgateTitles);
        Add("AssetInteractionTextsData.BankWarningAboutMortgateTexts",
            AssetInteractionTextsData::BankWarningAboutMortgateTexts);
        Add("AssetInteractionTextsData.BankKickOutNotPaidMortgateTitles",
            AssetInteractionTextsData::BankKickOutNotPaidMortgateTitles);
        Add("AssetInteractionTextsData.BankKickOutNotPaidMortgateTexts",
            AssetInteractionTextsData::BankKickOutNotPaidMortgateTexts);
        Add("AssetInteractionTextsData.LandlordWarningForNotPayingRentTitles",
            AssetInteractionTextsData::LandlordWarningForNotPayingRentTitles);
        Add("AssetInteractionTextsData.LandlordWarningForNotPayingRentTexts",
            AssetInteractionTextsData::LandlordWarningForNotPayingRentTexts);
        Add("AssetInteractionTextsData.LandlordKickOutForNotPayingRentTitles",
            AssetInteractionTextsData::LandlordKickOutForNotPayingRentTitles);
        Add("AssetInteractionTextsData.LandlordKickOutForNotPayingRentTexts",
            AssetInteractionTextsData::LandlordKickOutForNotPayingRentTexts);
        Add("AssetInteractionTextsData.CharacterIsHomelessTitles",
            AssetInteractionTextsData::CharacterIsHomelessTitles);
        Add("AssetInteractionTextsData.CharacterIsHomelessTexts", AssetInteractionTextsData::CharacterIsHomelessTexts);

        // Each call so far has added exactly one list: 7, 4, 11 and 22 of them for the four
        // holders above. This one therefore lands at index 44 of the registry.
        Add("InteractionDataTexts.CompanyNames", InteractionDataTexts::CompanyNames);
        Add("InteractionDataTexts.RegularPeopleMusicians", InteractionDataTexts::RegularPeopleMusicians);

        // The first chat topic lands at index 46. From here on positions depend on how many topics
        // each band holds, so later lists are better found by name than by a fixed index. The band
        // string is typed by hand and must match the namespace beside it, or one band's lists
        // would appear under another's name.
        AddChat("Age_5_10", DataVault::ChatInteractionTexts::Age_5_10::ChatTexts);
        AddChat("Age_11_15", DataVault::ChatInteractionTexts::Age_11_15::ChatTexts);
        AddChat("Age_16_20", DataVault::ChatInteractionTexts::Age_16_20::ChatTexts);
        AddChat("Age_21_30", DataVault::ChatInteractionTexts::Age_21_30::ChatTexts);
        AddChat("Age_31_40", DataVault::ChatInteractionTexts::Age_31_40::ChatTexts);
        AddChat("Age_41_50", DataVault::ChatInteractionTexts::Age_41_50::ChatTexts);
        AddChat("Age_51_60", DataVault::ChatInteractionTexts::Age_51_60::ChatTexts);
        AddChat("Age_61_70", DataVault::ChatInteractionTexts::Age_61_70::ChatTexts);
        AddChat("Age_71_80", DataVault::ChatInteractionTexts::Age_71_80::ChatTexts);
        AddChat("Age_81_100", DataVault::ChatInteractionTexts::Age_81_100::ChatTexts);

        // Both holders call their member FirstNamesArray, so the name has to carry "Male" or
        // "Female". Without that part the two entries would share a name and a lookup could reach
        // only the first. The surname lists are told apart in the same way by their holder.
        Add("FirstNamesUKUSAData.Male.FirstNamesArray", FirstNamesUKUSAData::Male::FirstNamesArray);
        Add("FirstNamesUKUSAData.Female.FirstNamesArray", FirstNamesUKUSAData::Female::FirstNamesArray);
        Add("LastNamesUKData.LastNamesArray", LastNamesUKData::LastNamesArray);
        Add("LastNamesUSAData.LastNamesArray", LastNamesUSAData::LastNamesArray);

        using Extended = DataVault::TextsDataFileExtended;
        // All of these but Concerts are private, and they are readable here because
        // TextsDataFileExtended names Scripts::ReserveTables as a friend. Friendship covers this
        // struct alone: moving these calls into a free function, or the struct into an unnamed
        // namespace, would make it lose that access and stop compiling.
        Add("TextsDataFileExtended.CollegeUK", Extended::CollegeUK);
        Add("TextsDataFileExtended.UniversityUK", Extended::UniversityUK);
        Add("TextsDataFileExtended.UniversityUSA", Extended::UniversityUSA);
        Add("TextsDataFileExtended.Jobs", Extended::Jobs);
        Add("TextsDataFileExtended.CoffeShopNames", Extended::CoffeShopNames);
        Add("TextsDataFileExtended.CinemasNames", Extended::CinemasNames);
        Add("TextsDataFileExtended.NightClubNames", Extended::NightClubNames);
        Add("TextsDataFileExtended.RestaurantNames", Extended::RestaurantNames);
        Add("TextsDataFileExtended.FrenchSurnames", Extended::FrenchSurnames);
        Add("TextsDataFileExtended.PubNames", Extended::PubNames);
        Add("TextsDataFileExtended.Concerts", Extended::Concerts);
        Add("TextsDataFileExtended.Theatre", Extended::Theatre);
        Add("TextsDataFileExtended.Movies", Extended::Movies);
        Add("TextsDataFileExtended.PrisonerName", Extended::PrisonerName);
        Add("TextsDataFileExtended.Cars", Extended::Cars);
        Add("TextsDataFileExtended.PlacesToLive", Extended::PlacesToLive);
        Add("TextsDataFileExtended.Education", Extended::Education);
        Add("TextsDataFileExtended.Freelance_Work", Extended::Freelance_Work);
        Add("TextsDataFileExtended.CitiesUK", Extended::CitiesUK);

        using Story = StoryYearlyHappenings;
        // The parentheses call List::operator(), which returns the rows through the stored
        // function. By the rule stated in the class, this first read fills the whole story table
        // if nothing has filled it yet. Building the registry, even for a lookup of an unrelated
        // name, therefore also settles which life's currency the story quotes.
        Add("StoryYearlyHappenings.MainStoryEveryYearMyHappenings", Story::MainStoryEveryYearMyHappenings());
        Add("StoryYearlyHappenings.MainStoryEveryYearThoughts", Story::MainStoryEveryYearThoughts());
        Add("StoryYearlyHappenings.MainStoryEveryYearHappeningsFriends_Age0_3",
            Story::MainStoryEveryYearHappeningsFriends_Age0_3());
        Add("StoryYearlyHappenings.MainStoryEveryYearHappeningsFriends_Age4_15",
            Story::MainStoryEveryYearHappeningsFriends_Age4_15());
        Add("StoryYearlyHappenings.MainStoryEveryYearHappeningsFriends_Age16_30",
            Story::MainStoryEveryYearHappeningsFriends_Age16_30());
        Add("StoryYearlyHappenings.MainStoryEveryYearHappeningsFriends_Age31_60",
            Story::MainStoryEveryYearHappeningsFriends_Age31_60());
        Add("StoryYearlyHappenings.MainStoryEveryYearHappeningsFriends_Age61_100",
            Story::MainStoryEveryYearHappeningsFriends_Age61_100());
        Add("StoryYearlyHappenings.MainStoryEveryYearHappeningsFather_Age0_3",
            Story::MainStoryEveryYearHappeningsFather_Age0_3());
        Add("StoryYearlyHappenings.MainStoryEveryYearHappeningsFather_Age4_15",
            Story::MainStoryEveryYearHappeningsFather_Age4_15());
        Add("StoryYearlyHappenings.MainStoryEveryYearHappeningsFather_Age16_30",
            Story::MainStoryEveryYearHappeningsFather_Age16_30());
        Add("StoryYearlyHappenings.MainStoryEveryYearHappeningsFather_Age31_60",
            Story::MainStoryEveryYearHappeningsFather_Age31_60());
        Add("StoryYearlyHappenings.MainStoryEveryYearHappeningsFather_Age61_100",
            Story::MainStoryEveryYearHappeningsFather_Age61_100());
        Add("StoryYearlyHappenings.MainStoryEveryYearHappeningsMother_Age0_3",
            Story::MainStoryEveryYearHappeningsMother_Age0_3());
        Add("StoryYearlyHappenings.MainStoryEveryYearHappeningsMother_Age4_15",
            Story::MainStoryEveryYearHappeningsMother_Age4_15());
        Add("StoryYearlyHappenings.MainStoryEveryYearHappeningsMother_Age16_30",
            Story::MainStoryEveryYearHappeningsMother_Age16_30());
        Add("StoryYearlyHappenings.MainStoryEveryYearHappeningsMother_Age31_60",
            Story::MainStoryEveryYearHappeningsMother_Age31_60());
        Add("StoryYearlyHappenings.MainStoryEveryYearHappeningsMother_Age61_100",
            Story::MainStoryEveryYearHappeningsMother_Age61_100());
        Add("StoryYearlyHappenings.MainStoryEveryYearHappeningsSister_Age0_3",
            Story::MainStoryEveryYearHappeningsSister_Age0_3());
        Add("StoryYearlyHappenings.MainStoryEveryYearHappeningsSister_Age4_15",
            Story::MainStoryEveryYearHappeningsSister_Age4_15());
        Add("StoryYearlyHappenings.MainStoryEveryYearHappeningsSister_Age16_30",
            Story::MainStoryEveryYearHappeningsSister_Age16_30());
        Add("StoryYearlyHappenings.MainStoryEveryYearHappeningsSister_Age31_60",
            Story::MainStoryEveryYearHappeningsSister_Age31_60());
        Add("StoryYearlyHappenings.MainStoryEveryYearHappeningsSister_Age61_100",
            Story::MainStoryEveryYearHappeningsSister_Age61_100());
        // These names have "_Age_0_3" where the other relations have "_Age0_3". Code that
        // assembles a name from relation and band needs a separate case for the brother, or its
        // lookup returns null.
        Add("StoryYearlyHappenings.MainStoryEveryYearHappeningsBrother_Age_0_3",
            Story::MainStoryEveryYearHappeningsBrother_Age_0_3());
        Add("StoryYearlyHappenings.MainStoryEveryYearHappeningsBrother_Age_4_15",
            Story::MainStoryEveryYearHappeningsBrother_Age_4_15());
        // This is the list with the currency line, at row 43. Its text depends on the life that
        // was current when the story table was filled, so a comparison with fixed text must settle
        // that life before the first read.
        Add("StoryYearlyHappenings.MainStoryEveryYearHappeningsBrother_Age_16_30",
            Story::MainStoryEveryYearHappeningsBrother_Age_16_30());
        Add("StoryYearlyHappenings.MainStoryEveryYearHappeningsBrother_Age_31_60",
            Story::MainStoryEveryYearHappeningsBrother_Age_31_60());
        Add("StoryYearlyHappenings.MainStoryEveryYearHappeningsBrother_Age_61_100",
            Story::MainStoryEveryYearHappeningsBrother_Age_61_100());

        using Model = GeneralModelData::Data;
        Add("GeneralModelData.Data.Chat_topics", Model::Chat_topics);
        Add("GeneralModelData.Data.BusinessEmployee", Model::BusinessEmployee);
        Add("GeneralModelData.Data.BusinessPlaces", Model::BusinessPlaces);
        Add("GeneralModelData.Data.ElementarySchoolTeachersTypes", Model::ElementarySchoolTeachersTypes);
        Add("GeneralModelData.Data.MiddleSchoolTeachersTypes", Model::MiddleSchoolTeachersTypes);
        Add("GeneralModelData.Data.HighSchoolTeachersTypes", Model::HighSchoolTeachersTypes);
        Add("GeneralModelData.Data.JobsName", Model::JobsName);
        Add("GeneralModelData.Data.Ribbons", Model::Ribbons);
        // Achievements, JobsPromotion and FreelanceGigs are the three pair tables of this holder.
        // Their entries have Keys filled, while those made by Add leave Keys empty, so a reader
        // can tell the two kinds apart by checking Keys.
        AddPairs("GeneralModelData.Data.Achievements", Model::Achievements);
        Add("GeneralModelData.Data.Insults", Model::Insults);
        AddPairs("GeneralModelData.Data.JobsPromotion", Model::JobsPromotion);
        AddPairs("GeneralModelData.Data.FreelanceGigs", Model::FreelanceGigs);
        Add("GeneralModelData.Data.At_the_Bar", Model::At_the_Bar);
        Add("GeneralModelData.Data.Work", Model::Work);
        Add("GeneralModelData.Data.Movies_Sayings", Model::Movies_Sayings);
        Add("GeneralModelData.Data.General", Model::General);
        Add("GeneralModelData.Data.Gym", Model::Gym);
        Add("GeneralModelData.Data.Prison", Model::Prison);
        Add("GeneralModelData.Data.Sex", Model::Sex);
        Add("GeneralModelData.Data.Food", Model::Food);
        Add("GeneralModelData.Data.Fight", Model::Fight);
        Add("GeneralModelData.Data.Murder_Victim", Model::Murder_Victim);
        Add("GeneralModelData.Data.Hitman_Victim", Model::Hitman_Victim);
        Add("GeneralModelData.Data.Hitman_if_shot_missed", Model::Hitman_if_shot_missed);
        Add("GeneralModelData.Data.Drag_Race", Model::Drag_Race);
        Add("GeneralModelData.Data.First_Kiss", Model::First_Kiss);
        Add("GeneralModelData.Data.Youtube", Model::Youtube);
        Add("GeneralModelData.Data.Social_media", Model::Social_media);
        Add("GeneralModelData.Data.Dog_walking", Model::Dog_walking);
        Add("GeneralModelData.Data.Person_walking", Model::Person_walking);
        Add("GeneralModelData.Data.Robbing_bank", Model::Robbing_bank);
        Add("GeneralModelData.Data.Book_Sayings", Model::Book_Sayings);
        Add("GeneralModelData.Data.Fast_food", Model::Fast_food);
        Add("GeneralModelData.Data.Night_club", Model::Night_club);
        Add("GeneralModelData.Data.Hacking", Model::Hacking);
        Add("GeneralModelData.Data.Coffee_shop", Model::Coffee_shop);
        Add("GeneralModelData.Data.Restaurant", Model::Restaurant);
        Add("GeneralModelData.Data.Meditation", Model::Meditation);
        Add("GeneralModelData.Data.Toilet_thoughts", Model::Toilet_thoughts);
        Add("GeneralModelData.Data.Pickpocket", Model::Pickpocket);
        Add("GeneralModelData.Data.Home", Model::Home);
        Add("GeneralModelData.Data.Court", Model::Court);
        Add("GeneralModelData.Data.Lock_picking", Model::Lock_picking);
        Add("GeneralModelData.Data.Digital_lock", Model::Digital_lock);
        Add("GeneralModelData.Data.Politics", Model::Politics);
        Add("GeneralModelData.Data.Excuses_for_speeding", Model::Excuses_for_speeding);
        Add("GeneralModelData.Data.Police", Model::Police);
        Add("GeneralModelData.Data.School_sayings", Model::School_sayings);
        Add("GeneralModelData.Data.Job_Acceptance", Model::Job_Acceptance);
        Add("GeneralModelData.Data.College_school_university_acceptance", Model::College_school_university_acceptance);
        Add("GeneralModelData.Data.Adoption", Model::Adoption);
        Add("GeneralModelData.Data.PetName", Model::PetName);
        // The age bands in these five names run their digits together, as in "Age414", unlike the
        // "Age4_15" style of the story lists. The name passed to a lookup has to follow the style
        // of its own holder.
        Add("GeneralModelData.Data.MainStoryCharacterTalks_Age03", Model::MainStoryCharacterTalks_Age03);
        Add("GeneralModelData.Data.MainStoryCharacterTalks_Age414", Model::MainStoryCharacterTalks_Age414);
        Add("GeneralModelData.Data.MainStoryCharacterTalks_Age1530", Model::MainStoryCharacterTalks_Age1530);
        Add("GeneralModelData.Data.MainStoryCharacterTalks_Age3150", Model::MainStoryCharacterTalks_Age3150);
        Add("GeneralModelData.Data.MainStoryCharacterTalks_Age51plus", Model::MainStoryCharacterTalks_Age51plus);
    }
};

// Returns a view of the registry's own vector without copying. Callers do not own the entries and
// must not use them once static objects are being destroyed at exit.
std::span<const ReserveList> AllReserveLists()
{
    // Built when control first reaches this line, once even if several threads arrive together. If
    // construction throws, for instance when memory runs out, the object counts as not built and
    // the next call tries again. Keeping it local also keeps it out of the start-up of
    // namespace-scope objects, whose order across source files is not fixed.
    static const ReserveTables tables;
    // The vector converts to a span over its elements. It is no longer growing at this point, so
    // every call returns the same address and length.
    return tables.Lists;
}

// Scans from the front and returns the first exact, case-sensitive match; a part of a name such as
// "CompanyNames" without its holder finds nothing. The cost grows with the number of lists. The
// first call also builds the whole registry, even when the name turns out to be unknown.
const ReserveList* FindReserveList(std::string_view name)
{
    // The loop variable has to be a reference, because its address is returned. With a copy the
    // pointer would refer to a local that is gone after the return. The span is a temporary, but
    // the elements belong to the static registry.
    for (const ReserveList& list : AllReserveLists())
        if (list.Name == name)
            return &list;
    // An unknown name ends here, and so does an empty one, since every registered name has at
    // least its holder's prefix. Callers must check for null before reading Rows.
    return nullptr;
}

} // namespace TOVRENNA_FILES::Scripts
