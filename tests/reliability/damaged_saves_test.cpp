// A saved life damaged in a great many ways never crashes or hangs the game: it opens and plays a year, or it is kept
// aside and the player is told. By hand, for the long proof:
//   TOVRENNA_DAMAGES=10000 [TOVRENNA_DAMAGED_LIFE=folder of a saved game] tovrenna-tests
//   --gtest_filter='DamagedSaves.*'
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "engine/services/local_notifications.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_form.h"
#include "engine/storage/save_store.h"
#include "scripts/acting/career/actor_system.h"
#include "scripts/business/business_data_service.h"
#include "scripts/fame/records/character_fame.h"
#include "scripts/fame/social/social_media_manager.h"
#include "scripts/foundation/content/load_json_service.h"
#include "scripts/foundation/content/save_load_character_json.h"
#include "scripts/foundation/shared_constants.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/main_screen/main_screen_view.h"
#include "scripts/music/career/musician_system.h"
#include "scripts/music/records/musician_profession.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/progression/skills_data.h"
#include "scripts/property/house/house_data_service.h"
#include "scripts/sports/career/sportsperson_system.h"
#include "scripts/sports/records/sport_team.h"
#include "scripts/sports/records/sportsperson_profession.h"
#include "tests/support/life.h"
#include "tests/support/people.h"
#include "tests/support/screens.h"
#include "tools/pilot/arranged_assets.h"
#include "tools/pilot/arranged_business.h"
#include "tools/pilot/arranged_company.h"
#include "tools/pilot/arranged_job.h"
#include "tools/pilot/strict_json.h"

#include <array>
#include <chrono>
#include <fmt/core.h>
#include <fstream>
#include <map>
#include <optional>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <set>

namespace TOVRENNA_FILES::Scripts {
namespace {

namespace fs = std::filesystem;
using namespace SharedConstants::SavedKeyString;
using Clock = std::chrono::steady_clock;

constexpr int DamagesInCI = 300;
constexpr auto LongestCase = std::chrono::seconds(20);

int64_t Setting(const char* name, int64_t fallback)
{
    const char* value = std::getenv(name);
    return value ? engine::ParseInteger(value).value_or(fallback) : fallback;
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteFile(const fs::path& path, std::string_view text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

// A coffee shop with a branch, a product, a barista, and furniture bought and placed in its first office.
void ArrangeFurnishedCompany()
{
    const auto business = ArrangeBusiness("Bean There", BusinessType::CoffeeShop, 80'000);
    ArrangeSellingProduct(*business);
    ArrangeOffice(*business);
    ArrangeEmployee(*business, "Ines", 30'000);
    const auto& office = business->Offices().front();
    float across = -2;
    for (const auto& record : LoadJsonService().LoadJSON_BusinessItems(BusinessItemCategoryType::Furniture)) {
        const auto item = BusinessDataService().ParseJsonToBusinessItemData(record);
        item->SetSavedItemUID(engine::NewGuid());
        item->SetIsItemPlaced(true);
        business->AddToOfficeItems(item);
        auto placed = New<SavedItemModel>();
        placed->SetItemName(item->Title() + "_ID:" + item->SavedItemUID());
        placed->SetItemID(item->SavedItemUID());
        placed->SetPosition({across, 0, 6});
        placed->SetScale({1, 1, 1});
        office->AddToPlacedItemsInOffice(placed);
        if ((across += 1.5f) > 3)
            break;
    }
}

// A military company with a base, members, a vehicle, a client, an offer and a rival.
void ArrangeMilitaryCompany()
{
    const auto company = ArrangeCompany({FacilityType::CommandCenter, FacilityType::Barracks});
    ArrangeMember(*company, PersonnelType::Soldier, "Ana", 70, 55, GenderType::Female);
    ArrangeMember(*company, PersonnelType::Sniper, "Ben", 45, 80)->SetIsAvailable(false);
    ArrangeEquipment(*company, EquipmentType::SUV, "Dust Runner", 80, 40);
    const auto client = ArrangeClient(*company, "Korvane Mining", FactionType::Corporation);
    ArrangeOffer(*company, PMCContractViewType::ActiveMission, "Quarry Standoff", client, 30,
                 {{PersonnelType::Soldier, 1}});
    ArrangeRival(*company, "Granite Lance", 35, 19);
}

// Two seasons played as a hockey winger, then a label's contract with an album and a single out: the careers behind a
// film role, whose records a life keeps after each ends.
void ArrangeSportsAndMusic()
{
    SportspersonSystem sportsperson;
    MusicianSystem musician;
    using League = SportspersonSportLeagueType;
    const SportTeams teams =
        sportsperson.RunSeasonRankingGenerator(SportspersonSportType::Hockey, League::ProAmericanHockeyLeague, false);
    sportsperson.StartSportspersonProfession(League::ProAmericanHockeyLeague, SportspersonSportType::Hockey,
                                             teams[3]->IconPath(), "Winger", 3, 9'000'000, teams[3]);
    const auto sports = CharacterService::GET_MainCharacterData()->UniqueProfessionSportspersonData();
    for (int season = 0; season < 2; ++season) {
        sports->IncrementSeasonNum();
        sports->IncrementYearsActive();
        sports->IncreaseTotalEarnings(3'000'000);
    }
    sports->SetContractYearsPassed(2);

    const auto label = New<MusicianRecordLabel>("Fennel Hill Records");
    label->SetContractYearsTerm(6);
    label->SetRoyaltyRate(15);
    const auto offer = New<MusicianProfession>();
    offer->SetRouteType(MusicianRouteType::Solo);
    offer->SetGenreType(MusicGenreType::Rock);
    offer->SetRecordLabel(label);
    musician.StartMusicianProfession(offer);
    for (const auto& [album, track, type, copies] :
         {std::tuple{"Tin Roof Summer", "Gravel Hearts", MusicRecordingType::Album, int64_t{420'000}},
          std::tuple{"", "Last Ferry Home", MusicRecordingType::Single, int64_t{65'000}}}) {
        const auto recording =
            New<MusicRecording>(album, track, type, MusicGenreType::Rock, "CountryRock",
                                "Icons/UniqueProfession/Musician/RecordingCovers/icon_musician_recording_cover_04", 10,
                                copies, musician.CalculateBuzz(copies));
        recording->SetRoyaltyRate(15);
        musician.Career().AddToReleasedMusicRecordings(recording);
    }
    QueuesDispatcher::ClearMainPopupQueue();
}

// Two accounts with a few posts, a fame of their own, and a signed film role.
void ArrangeFameAndCareer()
{
    const std::pair<SocialMediaType, std::string_view> posts[] = {
        {SocialMediaType::Instagram, "First morning on set, and the coffee cart already knows my order."},
        {SocialMediaType::Instagram, "Sold out the harbour hall tonight. My ears are still ringing."},
        {SocialMediaType::YouTube, "A week with the team: ice at six, studio at nine."},
    };
    for (const auto platform : {SocialMediaType::Instagram, SocialMediaType::YouTube}) {
        const auto account = New<SocialMediaPlatform>(platform, engine::ToLower(engine::NameOf(platform)),
                                                      std::string(SocialMediaManager::DescriptionOf(platform)),
                                                      std::string(SocialMediaManager::IconOf(platform)));
        account->Activate();
        account->SetFollowersCount(120'000);
        for (const auto& [on, text] : posts)
            if (on == platform)
                account->Posts().push_back(
                    New<SMPost>(std::string(text), "Photo", std::string(engine::NameOf(platform)), 8'400, 310, "+"));
        SocialMediaManager::Record().SocialMediaPlatforms().push_back(account);
    }
    const auto& player = CharacterService::GET_MainCharacterData();
    player->SetCharacterFameData(New<CharacterFame>());
    player->CharacterFameData()->SetPopularity(60);
    player->CharacterFameData()->SetIsFamous(true);
    player->CharacterSkillsData()->SetActing(90);
    ActorSystem actor;
    for (const Ref<ActingProject>& role : actor.GetListOfActingProjects(ActorProductionPlatformType::Movie, 30))
        if (role->FitForRole() >= 70) {
            actor.StartActorProfession(actor.YearlyPayOf(*role), role);
            break;
        }
    QueuesDispatcher::ClearMainPopupQueue();
}

// The home furnished: a few pieces of the catalogue placed about its rooms.
void ArrangeFurnishedHome()
{
    int placed = 0;
    for (const auto& record : LoadJsonService().LoadJSON_BusinessItems(BusinessItemCategoryType::Furniture)) {
        auto piece = HouseDataService().ParseJsonToBusinessItemData(record);
        piece->SetPosition({static_cast<float>(placed), 0, 2});
        piece->SetScale({1, 1, 1});
        HouseDataService().AddItemsToHouse(piece);
        if (++placed == 4)
            break;
    }
}

// A life lived for a few years with the records of every area that make its files rich: family, a partner, a child,
// a house furnished, a car, a coffee shop with two offices, accounts and fame, careers in sports and music and a film
// role behind it, and a military company.
void LiveARichLife(const fs::path& into)
{
    const auto life = GivenLife(30, GenderType::Female);
    RelationAged(31, RelationshipType::Husband, GenderType::Male)->CharacterPersonalData()->SetFirstName("Ivo");
    RelationAged(3, RelationshipType::Daughter)->CharacterPersonalData()->SetFirstName("Lena");
    ArrangeJob("Accountant");
    ArrangeHouse("Cottage");
    ArrangeCar("Roadster");
    ArrangeFurnishedHome();
    ArrangeFurnishedCompany();
    ArrangeSportsAndMusic();
    ArrangeFameAndCareer();
    // Last, since a career begun ends the work held, and with it a company.
    ArrangeMilitaryCompany();
    for (int year = 0; year < 4; ++year) {
        MainScreenView::Instance()->LiveButtonClicked();
        QueuesDispatcher::ClearMainPopupQueue();
        GameManager::CloseAllPopups();
        test::StepSeconds(1);
    }
    const auto& player = *CharacterService::GET_MainCharacterData();
    ASSERT_EQ(engine::Count(BusinessDataService().PlayerBusinesses().front()->Offices()), 2);
    ASSERT_TRUE(player.UniqueProfessionWarlordData() && player.UniqueProfessionActorData());
    ASSERT_TRUE(player.UniqueProfessionSportspersonData() && player.UniqueProfessionMusicianData());
    ASSERT_FALSE(player.UniqueProfessionMusicianData()->ReleasedMusicRecordings().empty());
    ASSERT_TRUE(player.CharacterFameData()->IsFamous());
    ASSERT_EQ(engine::Count(SocialMediaManager::Record().SocialMediaPlatforms()), 2);
    ASSERT_FALSE(SocialMediaManager::Record().SocialMediaPlatforms().front()->Posts().empty());
    ASSERT_FALSE(HouseDataService().GetCurrentHouseData()->HouseItems().empty());
    CharacterService().SaveMainCharacterDataToFile();
    engine::World::Shutdown();
    fs::remove_all(into);
    fs::copy(test::DataFolder(), into, fs::copy_options::recursive);
}

// Each way of damaging a file, applied once at a random place.
class Damager {
public:
    explicit Damager(uint64_t seed) : random(seed) {}

    // Returns what it did, to be told when the case fails.
    std::string Damage(std::string& file)
    {
        switch (random.Next(6)) {
        case 0: return FlipBytes(file);
        case 1: return CutOff(file);
        default: return DamageTree(file);
        }
    }

private:
    std::string FlipBytes(std::string& file)
    {
        std::string done = "flipped";
        const int flips = random.Next(1, 5);
        for (int flip = 0; flip < flips && !file.empty(); ++flip) {
            const size_t at = random.Next(static_cast<int>(file.size()));
            const int bit = random.Next(8);
            file[at] = static_cast<char>(file[at] ^ (1 << bit));
            done += fmt::format(" bit {} at {}", bit, at);
        }
        return done;
    }

    std::string CutOff(std::string& file)
    {
        const size_t size = random.Next(static_cast<int>(file.size()));
        file.resize(size);
        return fmt::format("cut off at {}", size);
    }

    std::string DamageTree(std::string& file)
    {
        const bool hasMark = file.starts_with(engine::ByteOrderMark);
        rapidjson::Document tree;
        if (tree.Parse(file.c_str() + (hasMark ? engine::ByteOrderMark.size() : 0)).HasParseError())
            return FlipBytes(file);

        std::vector<rapidjson::Value*> values;
        std::vector<rapidjson::Value*> objects;
        std::vector<rapidjson::Value*> references;
        std::vector<std::string> identities;
        Gather(tree, values, objects, references, identities);

        std::string done;
        switch (random.Next(4)) {
        case 0: done = DropMember(objects, tree); break;
        case 1: done = Null(values); break;
        case 2: done = Retype(values, tree); break;
        default: done = CrossReferences(references, identities, tree); break;
        }
        rapidjson::StringBuffer text;
        rapidjson::Writer writer(text);
        tree.Accept(writer);
        file = (hasMark ? std::string(engine::ByteOrderMark) : "") + text.GetString();
        return done;
    }

    // Walks the tree without recursion: a saved graph can nest deeper than the stack.
    static void Gather(rapidjson::Value& root, std::vector<rapidjson::Value*>& values,
                       std::vector<rapidjson::Value*>& objects, std::vector<rapidjson::Value*>& references,
                       std::vector<std::string>& identities)
    {
        std::vector<rapidjson::Value*> waiting{&root};
        while (!waiting.empty()) {
            rapidjson::Value* value = waiting.back();
            waiting.pop_back();
            values.push_back(value);
            if (value->IsArray())
                for (auto& item : value->GetArray())
                    waiting.push_back(&item);
            if (!value->IsObject())
                continue;
            if (value->MemberCount() > 0)
                objects.push_back(value);
            if (value->HasMember("$ref"))
                references.push_back(value);
            if (const auto id = value->FindMember("$id"); id != value->MemberEnd() && id->value.IsString())
                identities.emplace_back(id->value.GetString());
            for (auto& member : value->GetObject())
                waiting.push_back(&member.value);
        }
    }

    template <class T>
    T* PickFrom(const std::vector<T*>& list)
    {
        return list.empty() ? nullptr : list[random.Next(static_cast<int>(list.size()))];
    }

    std::string DropMember(const std::vector<rapidjson::Value*>& objects, rapidjson::Document&)
    {
        rapidjson::Value* object = PickFrom(objects);
        if (!object)
            return "nothing to drop";
        auto member = object->MemberBegin() + random.Next(static_cast<int>(object->MemberCount()));
        std::string name = member->name.GetString();
        object->RemoveMember(member);
        return "dropped " + name;
    }

    std::string Null(const std::vector<rapidjson::Value*>& values)
    {
        rapidjson::Value* value = PickFrom(values);
        const std::string was = Describe(*value);
        value->SetNull();
        return "nulled " + was;
    }

    std::string Retype(const std::vector<rapidjson::Value*>& values, rapidjson::Document& tree)
    {
        rapidjson::Value* value = PickFrom(values);
        const std::string was = Describe(*value);
        auto& memory = tree.GetAllocator();
        switch (random.Next(8)) {
        case 0: value->SetString("x", memory); break;
        case 1: value->SetBool(true); break;
        case 2: value->SetObject(); break;
        case 3: value->SetArray(); break;
        case 4: value->SetInt(-1); break;
        case 5: value->SetDouble(1e300); break;
        case 6: value->SetUint64(UINT64_MAX); break;
        default: value->SetArray().PushBack(rapidjson::Value().SetInt(7), memory); break;
        }
        return fmt::format("retyped {} as {}", was, Describe(*value));
    }

    std::string CrossReferences(const std::vector<rapidjson::Value*>& references,
                                const std::vector<std::string>& identities, rapidjson::Document& tree)
    {
        rapidjson::Value* reference = PickFrom(references);
        if (!reference || identities.empty())
            return "no reference to cross";
        const std::string was = Describe(*reference);
        auto& memory = tree.GetAllocator();
        std::string target;
        switch (random.Next(3)) {
        case 0: target = identities[random.Next(static_cast<int>(identities.size()))]; break;
        case 1: target = std::to_string(random.Next(-2, 100'000)); break;
        default: target = "not a number"; break;
        }
        (*reference)["$ref"].SetString(target.c_str(), static_cast<rapidjson::SizeType>(target.size()), memory);
        return fmt::format("pointed {} at {}", was, target);
    }

    static std::string Describe(const rapidjson::Value& value)
    {
        rapidjson::StringBuffer text;
        rapidjson::Writer writer(text);
        value.Accept(writer);
        return engine::Utf8Left(text.GetString(), 60);
    }

    engine::Random random;
};

struct Outcome {
    bool opened = false;
    bool setAside = false;
    bool told = false;
    bool tapped = false;
    bool aged = false;
};

bool IsLifeKey(std::string_view key)
{
    return key == MainCharacterKey || key == MainCharacterPreviousYearKey || key == FetchAllMainCharacters;
}

// Starts the game on the damaged folder, as a player would, and lives a year where a life opens.
void OpenAndPlay(Outcome& outcome)
{
    CharacterService::OnSaveDamaged.Subscribe(engine::WholeRun(),
                                              [&](CharacterService::SaveDamage) { outcome.told = true; });
    StartGame();
    for (int frame = 0; frame < 45; ++frame)
        engine::World::Step(0.1f);
    outcome.setAside = std::ranges::any_of(fs::directory_iterator(test::DataFolder()), [](const auto& entry) {
        return entry.path().extension() == ".corrupt" && IsLifeKey(entry.path().stem().string());
    });
    outcome.opened = engine::World::SceneName() == "View_Main" && MainScreenView::Instance() &&
                     !CharacterService::GET_MainCharacterData()->FirstName().empty();
    if (!outcome.opened)
        return;
    const int age = CharacterService::GET_MainCharacterData()->Age();
    GameManager::CloseAllPopups();
    engine::World::Step(0.1f);
    outcome.tapped = test::Tap("Live");
    for (int frame = 0; frame < 20; ++frame)
        engine::World::Step(0.1f);
    outcome.aged = CharacterService::GET_MainCharacterData()->Age() == age + 1;
    GameManager::CloseAllPopups();
    engine::World::Step(0.1f);
}

// When each file of a folder was last written.
using FolderTimes = std::map<fs::path, fs::file_time_type>;

FolderTimes TimesIn(const fs::path& folder)
{
    FolderTimes times;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            times[entry.path()] = entry.last_write_time();
    return times;
}

// The files that the game writes as JSON and has written since.
std::vector<fs::path> WrittenSince(const FolderTimes& before)
{
    std::vector<fs::path> written;
    for (const auto& [file, time] : TimesIn(test::DataFolder()))
        if (const auto was = before.find(file);
            pilot::IsWrittenAsJson(file) && (was == before.end() || was->second != time))
            written.push_back(file);
    return written;
}

TEST(DamagedSaves, NeverCrashOrHangAndAreSetAsideWithTheGameTelling)
{
    const fs::path pristine = test::DataFolder().string() + "-pristine";
    if (const char* lived = std::getenv("TOVRENNA_DAMAGED_LIFE"))
        fs::copy(lived, pristine, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    else
        LiveARichLife(pristine);

    // The files that the game reads as it opens a life, the life itself most often.
    const std::pair<std::string, int> targets[] = {
        {MainCharacterKey, 12}, {FetchAllMainCharacters, 3}, {MainCharacterPreviousYearKey, 1}, {"", 2}};
    std::vector<fs::path> others;
    for (const auto& entry : fs::directory_iterator(pristine))
        others.push_back(entry.path().filename());
    std::ranges::sort(others);

    // Each fault is printed as it happens; a picture whose path was damaged is drawn as a stand-in, which is no fault
    // of the game.
    std::vector<std::string> faults;
    const auto takeFaults = [&] {
        if (const int count = engine::FaultCount(engine::Fault::Error))
            faults.push_back(fmt::format("{} faults, printed above", count));
        engine::ClearFaults();
    };

    // The undamaged life opens and lives its year.
    fs::copy(pristine, test::DataFolder(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    Outcome whole;
    OpenAndPlay(whole);
    takeFaults();
    ASSERT_TRUE(whole.opened && whole.tapped && whole.aged && !whole.setAside);
    ASSERT_TRUE(faults.empty()) << engine::Join(faults, "\n");
    engine::World::Shutdown();
    EXPECT_THAT(pilot::FilesThatAreNotJson(pristine), testing::IsEmpty());
    EXPECT_THAT(pilot::FilesThatAreNotJson(test::DataFolder()), testing::IsEmpty());

    Damager damager(Setting("TOVRENNA_DAMAGE_SEED", 20261228));
    engine::Random pick(7);
    int opened = 0;
    int setAside = 0;
    const int wanted = static_cast<int>(Setting("TOVRENNA_DAMAGES", DamagesInCI));
    for (int index = 0; index < wanted; ++index) {
        engine::World::Shutdown();
        fs::remove_all(test::DataFolder());
        fs::copy(pristine, test::DataFolder(), fs::copy_options::recursive);

        int draw = pick.Next(18);
        std::string key;
        for (const auto& [target, weight] : targets)
            if ((draw -= weight) < 0) {
                key = target;
                break;
            }
        if (key.empty())
            key = others[pick.Next(static_cast<int>(others.size()))].string();
        const fs::path path = test::DataFolder() / key;
        std::string file = ReadFile(path);
        const std::string done = damager.Damage(file);
        WriteFile(path, file);

        const FolderTimes before = TimesIn(test::DataFolder());
        faults.clear();
        engine::ClearFaults();
        const auto began = Clock::now();
        const std::string told = fmt::format("case {}: {} {}", index, key, done);
        Outcome outcome;
        try {
            OpenAndPlay(outcome);
        } catch (const std::exception& error) {
            faults.push_back(fmt::format("thrown to the top: {}", error.what()));
        }
        const auto took = Clock::now() - began;
        takeFaults();

        EXPECT_TRUE(faults.empty()) << told << "\n  " << engine::Join(faults, "\n  ");
        EXPECT_LT(took, LongestCase) << told;
        EXPECT_TRUE(outcome.opened || outcome.setAside) << told << ": neither opened nor set aside";
        EXPECT_EQ(outcome.setAside, outcome.told) << told << ": set aside " << outcome.setAside;
        // Whatever the game wrote is JSON; the damaged file may still lie where it was, unread. Read as JSON in a
        // tenth of the cases here, in every case of the long proof.
        engine::World::Shutdown();
        if (index % (wanted > DamagesInCI ? 1 : 10) == 0) {
            for (const fs::path& written : WrittenSince(before))
                EXPECT_EQ(pilot::WhyNotJson(ReadFile(written)), "")
                    << told << ": " << written.filename() << " is no JSON";
        }
        opened += outcome.opened;
        setAside += outcome.setAside;
        if (HasFailure())
            break;
    }
    engine::World::Shutdown();
    engine::ClearFaults();
    fs::remove_all(pristine);
    fmt::print("{} damaged saves: {} opened and played, {} set aside\n", wanted, opened, setAside);
}

// What the game reads of a folder: the life, its year before, the list of lives, each in its saved form, and every
// other file as it stands. The life has gone back a year when the year before is read in its place.
struct WhatLoads {
    std::string life;
    std::string yearBefore;
    std::string lives;
    std::map<std::string, std::optional<std::string>> files;
    bool told = false;
};

std::string Composed(const Ref<MainCharacter>& life)
{
    return engine::WriteSaveForm(engine::TypeOfValue<Ref<MainCharacter>>, &life);
}

WhatLoads LoadEverything(const std::vector<std::string>& names)
{
    WhatLoads loaded;
    CharacterService::OnSaveDamaged.Subscribe(engine::WholeRun(),
                                              [&](CharacterService::SaveDamage) { loaded.told = true; });
    if (CharacterService().LoadMainCharacterDataFromFile(true))
        loaded.life = Composed(CharacterService::GET_MainCharacterData());
    if (CharacterService().LoadMainCharacterDataFromPreviousYear())
        loaded.yearBefore = Composed(CharacterService::GET_MainCharacterData());
    const auto lives = CharacterService().FetchUsers();
    loaded.lives = engine::WriteSaveForm(engine::TypeOfValue<Ref<AllMainCharacters>>, &lives);
    for (const std::string& name : names)
        if (!IsLifeKey(name) && !engine::DataFolder::IsCheckFile(name))
            loaded.files[name] = engine::DataFolder::Read(name);
    return loaded;
}

// A byte flipped anywhere in any saved file, checks included, never gives another life without a word: what loads
// is what loaded before, or the damaged file is kept aside as an unreadable one is, and for a life the player is
// told. By hand, for the full count: TOVRENNA_FLIPS=1000.
TEST(DamagedSaves, AFlippedByteLoadsTheSameLifeOrIsSetAsideWithTheGameTelling)
{
    const fs::path pristine = test::DataFolder().string() + "-flips";
    LiveARichLife(pristine);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(pristine))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    const auto restore = [&] {
        engine::World::Shutdown();
        fs::remove_all(test::DataFolder());
        fs::copy(pristine, test::DataFolder(), fs::copy_options::recursive);
    };
    restore();
    const WhatLoads whole = LoadEverything(names);
    ASSERT_FALSE(whole.life.empty());
    ASSERT_FALSE(whole.yearBefore.empty());
    ASSERT_FALSE(whole.told);

    const int lifeFlips = static_cast<int>(Setting("TOVRENNA_FLIPS", 200));
    const int otherFlips = static_cast<int>(Setting("TOVRENNA_FLIPS", 20));
    engine::Random random(Setting("TOVRENNA_DAMAGE_SEED", 20261229));
    int same = 0;
    int setAside = 0;
    for (const std::string& name : names) {
        const std::string bytes = ReadFile(pristine / name);
        const bool isCheck = engine::DataFolder::IsCheckFile(name);
        // A damaged check is damage to its file.
        const std::string file = isCheck ? name.substr(0, name.size() - 6) : name;
        for (int flip = 0; flip < (IsLifeKey(file) ? lifeFlips : otherFlips) && !bytes.empty(); ++flip) {
            restore();
            std::string damaged = bytes;
            const int at = random.Next(static_cast<int>(damaged.size()));
            damaged[at] = static_cast<char>(damaged[at] ^ random.Next(1, 256));
            WriteFile(test::DataFolder() / name, damaged);
            const std::string told = fmt::format("{}: byte {} of {}", name, at, damaged.size());

            const WhatLoads loaded = LoadEverything(names);
            const bool isAside = fs::exists(test::DataFolder() / (file + ".corrupt"));
            const bool isSame = loaded.life == whole.life && loaded.yearBefore == whole.yearBefore &&
                                loaded.lives == whole.lives && loaded.files == whole.files;
            if (isSame) {
                ++same;
                continue;
            }
            ++setAside;
            // A small file of flags or settings reads as unreadable, and its key is kept aside when next saved.
            const auto other = loaded.files.find(file);
            const bool isUnreadable = other != loaded.files.end() && !other->second;
            ASSERT_TRUE(isAside || isUnreadable) << told << ": another life loaded, and nothing was set aside";
            if (IsLifeKey(file))
                ASSERT_TRUE(loaded.told) << told << ": a life was set aside without a word";
            else
                ASSERT_EQ(loaded.life, whole.life) << told;
        }
    }
    engine::World::Shutdown();
    engine::ClearFaults();
    fs::remove_all(pristine);
    fmt::print("{} files, each flipped: {} loaded the same life, {} set aside\n", names.size(), same, setAside);
}

// Drops, all through a saved file, the members that records have gained since an earlier build wrote it: a post's
// platform and audience, an employee's software skills. Returns how many went.
int DropMembersGainedSince(std::string& file)
{
    const bool hasMark = file.starts_with(engine::ByteOrderMark);
    rapidjson::Document tree;
    if (tree.Parse(file.c_str() + (hasMark ? engine::ByteOrderMark.size() : 0)).HasParseError())
        return 0;
    int dropped = 0;
    std::vector<rapidjson::Value*> waiting{&tree};
    while (!waiting.empty()) {
        rapidjson::Value* value = waiting.back();
        waiting.pop_back();
        if (value->IsArray())
            for (auto& item : value->GetArray())
                waiting.push_back(&item);
        if (!value->IsObject())
            continue;
        if (value->HasMember("CelebrityReaction"))
            dropped += value->RemoveMember("Platform");
        for (const char* gained : {"AudienceTags", "SkillComponents", "WorkInProgressSoftwareComponentQueue"})
            dropped += value->RemoveMember(gained);
        for (auto& member : value->GetObject())
            waiting.push_back(&member.value);
    }
    rapidjson::StringBuffer text;
    rapidjson::Writer writer(text);
    tree.Accept(writer);
    file = (hasMark ? std::string(engine::ByteOrderMark) : "") + text.GetString();
    return dropped;
}

// A folder of an earlier build, copied without its checks, whose records lack members gained since: with no checked
// copy of the life anywhere, the life opens as it reads and plays on, the player is told once, and each file read is
// checked from then on.
TEST(DamagedSaves, AFolderOfAnEarlierBuildWithoutItsChecksOpensAndIsToldOnce)
{
    const fs::path earlier = test::DataFolder().string() + "-earlier";
    LiveARichLife(earlier);
    int dropped = 0;
    for (const auto& entry : fs::directory_iterator(earlier)) {
        if (engine::DataFolder::IsCheckFile(entry.path())) {
            fs::remove(entry.path());
            continue;
        }
        std::string file = ReadFile(entry.path());
        if (const int count = DropMembersGainedSince(file)) {
            WriteFile(entry.path(), file);
            dropped += count;
        }
    }
    ASSERT_GT(dropped, 2);
    fs::remove_all(test::DataFolder());
    fs::copy(earlier, test::DataFolder(), fs::copy_options::recursive);
    fs::remove_all(earlier);

    std::vector<CharacterService::SaveDamage> told;
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        CharacterService::OnSaveDamaged.Subscribe(engine::WholeRun(),
                                                  [&](CharacterService::SaveDamage damage) { told.push_back(damage); });
        Outcome outcome;
        OpenAndPlay(outcome);
        EXPECT_TRUE(outcome.opened && outcome.tapped && outcome.aged && !outcome.setAside);
        EXPECT_EQ(engine::Count(SocialMediaManager::Record().SocialMediaPlatforms()), 2);
        EXPECT_FALSE(SocialMediaManager::Record().SocialMediaPlatforms().front()->Posts().empty());
        EXPECT_TRUE(fs::exists(engine::DataFolder::CheckPathOf(engine::DataFolder::PathOf(MainCharacterKey))));
        EXPECT_EQ(engine::FaultCount(engine::Fault::Error), 0);
        engine::World::Shutdown();
    }
    EXPECT_THAT(told, testing::ElementsAre(CharacterService::SaveDamage::LifeUnchecked));
    engine::ClearFaults();
}

// The suite of damage, kind by kind of saved file: random flips, truncations and hostile values, each with the check
// as the game wrote it, with that check damaged as well, with a check that matches the damaged file (damage that no
// check can see), and with no check at all. Whatever is damaged loads as before, or is set aside with the player told;
// nothing crashes, hangs or resets without a word; and a file taken without a check never empties the list of lives
// nor sweeps a file. A share runs with the tests; by hand, the full count:
//   TOVRENNA_FLIPS=1000 TOVRENNA_CUTS=100 tovrenna-tests --gtest_filter='DamagedSaves.EveryKind*'
enum class CheckMode { AsWritten, Damaged, Matching, Missing };

std::string_view NameOf(CheckMode mode)
{
    switch (mode) {
    case CheckMode::AsWritten: return "check as written";
    case CheckMode::Damaged: return "check damaged";
    case CheckMode::Matching: return "check matching";
    case CheckMode::Missing: return "no check";
    }
    return "";
}

// What the game makes of one kind of file, as a text to compare with what it made of the whole file.
struct SavedKind {
    std::string name;
    std::function<std::string()> load;
};

std::string IdentityIn(std::string_view name)
{
    const size_t at = name.find('_');
    return std::string(name.substr(at + 1, name.rfind('.') - at - 1));
}

// The preferences as the game reads them, for the keys that the whole file holds.
std::string ReadPreferences(const std::vector<std::string>& keys)
{
    std::string read;
    for (const std::string& key : keys)
        read +=
            fmt::format("{}={}/{};", key, engine::Preferences::GetInt(key, -7), engine::Preferences::GetString(key));
    return read;
}

std::vector<std::string> PreferenceKeysOf(const fs::path& file)
{
    const std::string text = ReadFile(file);
    rapidjson::Document tree;
    std::vector<std::string> keys;
    if (tree.Parse(text.c_str() + engine::ByteOrderMark.size()).HasParseError() || !tree.IsObject())
        return keys;
    for (const char* kind : {"Integers", "Texts"})
        if (tree.HasMember(kind) && tree[kind].IsObject())
            for (const auto& member : tree[kind].GetObject())
                keys.emplace_back(member.name.GetString());
    return keys;
}

// One file of each kind that the folder holds, with the reader that the game uses for it.
std::vector<SavedKind> KindsIn(const fs::path& folder, std::vector<std::string>& skipped)
{
    std::vector<SavedKind> kinds;
    std::set<std::string> seen;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    for (const std::string& name : names) {
        if (engine::DataFolder::IsCheckFile(name) || name.ends_with(".png"))
            continue;
        const std::string text = ReadFile(folder / name).substr(engine::ByteOrderMark.size());
        std::string kind = name;
        std::function<std::string()> load;
        if (name == MainCharacterKey)
            load = [] {
                return CharacterService().LoadMainCharacterDataFromFile(true)
                           ? Composed(CharacterService::GET_MainCharacterData())
                           : "";
            };
        else if (name == MainCharacterPreviousYearKey)
            load = [] {
                return CharacterService().LoadMainCharacterDataFromPreviousYear()
                           ? Composed(CharacterService::GET_MainCharacterData())
                           : "";
            };
        else if (name == FetchAllMainCharacters)
            load = [] {
                const auto lives = CharacterService().FetchUsers();
                return fmt::format("{} lives\n", lives->MainCharacters().size()) +
                       engine::WriteSaveForm(engine::TypeOfValue<Ref<AllMainCharacters>>, &lives);
            };
        else if (name.starts_with("characterData_"))
            kind = "a look", load = [identity = IdentityIn(name)] {
                const auto look = SaveLoadCharacterJSON::Instance().LoadSetup(identity);
                return look ? look->ToJson() : "";
            };
        else if (name == "preferences")
            load = [keys = PreferenceKeysOf(folder / name)] { return ReadPreferences(keys); };
        else if (name.starts_with("GetCurrentHouseData_"))
            kind = "a house", load = [name] {
                const auto house = engine::SaveStore::Load<Ref<HouseInfoData>>(name);
                return house ? engine::WriteSaveForm(engine::TypeOfValue<Ref<HouseInfoData>>, &house) : "";
            };
        else if (name == "notificationSchedule")
            load = [] {
                const auto scheduled = engine::LocalNotifications::Scheduled();
                return engine::WriteSaveForm(engine::TypeOfValue<std::vector<Ref<engine::Notification>>>, &scheduled);
            };
        else if (name == "notificationChannels")
            load = [] { return engine::LocalNotifications::HasChannels() ? "channels" : "none"; };
        else if (name == LastSavedDate)
            load = [name] { return engine::SaveStore::Load<engine::DateTime>(name).ToString(); };
        else if (text == "true" || text == "false")
            kind = "a flag", load = [name] { return engine::SaveStore::Load<bool>(name, false) ? "true" : "false"; };
        else if (text.starts_with('"'))
            kind = "a text", load = [name] { return engine::SaveStore::Load<std::string>(name); };
        if (!load) {
            skipped.push_back(name);
            continue;
        }
        if (seen.insert(kind).second)
            kinds.push_back({name, std::move(load)});
    }
    return kinds;
}

// Stands for a text that holds a raw control character, which a JSON writer cannot write.
constexpr const char* RawControl = "@raw control@";

// Values that the game never writes, each in place of one value of the file.
std::string Hostile(std::string file, engine::Random& random, std::string& done)
{
    const bool hasMark = file.starts_with(engine::ByteOrderMark);
    rapidjson::Document tree;
    if (tree.Parse(file.c_str() + (hasMark ? engine::ByteOrderMark.size() : 0)).HasParseError()) {
        done = "not a tree";
        return file;
    }
    std::vector<rapidjson::Value*> values;
    std::vector<rapidjson::Value*> waiting{&tree};
    while (!waiting.empty()) {
        rapidjson::Value* value = waiting.back();
        waiting.pop_back();
        values.push_back(value);
        if (value->IsArray())
            for (auto& item : value->GetArray())
                waiting.push_back(&item);
        if (value->IsObject())
            for (auto& member : value->GetObject())
                if (!std::string_view(member.name.GetString()).starts_with('$'))
                    waiting.push_back(&member.value);
    }
    rapidjson::Value& value = *values[random.Next(static_cast<int>(values.size()))];
    auto& memory = tree.GetAllocator();
    const auto describe = [](const rapidjson::Value& described) {
        rapidjson::StringBuffer text;
        rapidjson::Writer writer(text);
        described.Accept(writer);
        return engine::Utf8Left(text.GetString(), 40);
    };
    const std::string was = describe(value);
    const std::string longText(engine::LongestSavedText + 1, 'w');
    // Each kind of value is given one that its reader never takes as it.
    switch (value.GetType()) {
    // Any number may be a float or a double, but one written without a point is an integer's, which holds no more.
    case rapidjson::kNumberType:
        switch (random.Next(value.IsDouble() ? 4 : 6)) {
        case 0: value.SetString("12", memory); break;
        case 1: value.SetObject(); break;
        case 2: value.SetArray(); break;
        case 3: value.SetBool(true); break;
        case 4: value.SetDouble(-1e308); break;
        default: value.SetDouble(1e308); break;
        }
        break;
    // A text with a control character standing raw in it, which the game always spells as an escape.
    case rapidjson::kStringType:
        if (const int way = random.Next(3); way == 0)
            value.SetString(longText.c_str(), static_cast<rapidjson::SizeType>(longText.size()), memory);
        else if (way == 1)
            value.SetInt(3);
        else
            value.SetString(RawControl, memory);
        break;
    case rapidjson::kArrayType:
        random.Next(2) ? value.SetNull().SetObject() : value.SetString("[]", memory);
        if (value.IsObject())
            value.AddMember("a", "b", memory);
        break;
    // An empty object may stand for an empty map, which is no damage.
    case rapidjson::kObjectType:
        if (random.Next(2))
            value.SetString("x", memory);
        else
            value.SetArray().PushBack(7, memory);
        break;
    case rapidjson::kTrueType:
    case rapidjson::kFalseType: value.SetString("yes", memory); break;
    default: value.SetArray(); break;
    }
    const int control = random.Next(1, 32);
    done = engine::Replace(fmt::format("{} in place of {}", describe(value), was), RawControl,
                           fmt::format("A(raw {:#04x})B", control));
    rapidjson::StringBuffer text;
    rapidjson::Writer writer(text);
    tree.Accept(writer);
    return (hasMark ? std::string(engine::ByteOrderMark) : "") +
           engine::Replace(text.GetString(), RawControl, "A" + std::string(1, static_cast<char>(control)) + "B");
}

// The files named by an identity, which a sweep could delete.
std::vector<std::string> FilesOfPeople(const fs::path& folder)
{
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (const std::string name = entry.path().filename().string(); !engine::DataFolder::IsCheckFile(name) &&
                                                                       !name.ends_with(".corrupt") &&
                                                                       name.find('-') != std::string::npos)
            files.push_back(name);
    return files;
}

// The reader that the suite and the pilot hold the game's files to takes JSON and nothing else, as the game's own
// reader does not, since it reads what earlier builds wrote.
TEST(DamagedSaves, TheStrictReaderTakesNothingBeyondJson)
{
    using namespace std::literals;
    EXPECT_EQ(pilot::WhyNotJson("\xEF\xBB\xBF{\"Name\":\"A\\u0000B \\ud83d\\ude00\",\"Age\":-1.5E+20}"), "");
    for (const std::string_view file : {"\"A\0B\""sv, "\"A\x01B\""sv, "\"A\\0B\""sv, "\"A\\aB\""sv, "NaN.0"sv,
                                        "-Infinity.0"sv, "{}{}"sv, "[1,]"sv, "\"\xFF\""sv, "01"sv})
        EXPECT_NE(pilot::WhyNotJson(file), "") << file;
}

TEST(DamagedSaves, EveryKindOfFileIsReadAsBeforeOrSetAsideWithThePlayerTold)
{
    const fs::path pristine = test::DataFolder().string() + "-kinds";
    LiveARichLife(pristine);
    const auto restore = [&] {
        engine::World::Shutdown();
        fs::remove_all(test::DataFolder());
        fs::copy(pristine, test::DataFolder(), fs::copy_options::recursive);
    };
    // The folder as a start leaves it, once whatever no one names any longer is swept.
    restore();
    ASSERT_TRUE(CharacterService().LoadMainCharacterDataFromFile(true));
    test::StepFrames(2);
    engine::World::Shutdown();
    fs::remove_all(pristine);
    fs::copy(test::DataFolder(), pristine, fs::copy_options::recursive);
    std::vector<std::string> skipped;
    const std::vector<SavedKind> kinds = KindsIn(pristine, skipped);
    const std::vector<std::string> people = FilesOfPeople(pristine);
    // What the game tells of damage, and what it loads of one kind.
    struct Read {
        std::string what;
        bool told = false;
    };
    const auto read = [](const SavedKind& kind) {
        Read result;
        engine::SaveStore::OnDamaged.Subscribe(engine::WholeRun(), [&](std::string_view) { result.told = true; });
        CharacterService::OnSaveDamaged.Subscribe(engine::WholeRun(),
                                                  [&](CharacterService::SaveDamage) { result.told = true; });
        result.what = kind.load();
        return result;
    };

    const int flips = static_cast<int>(Setting("TOVRENNA_FLIPS", 24));
    const int cuts = static_cast<int>(Setting("TOVRENNA_CUTS", 4));
    const int hostiles = static_cast<int>(Setting("TOVRENNA_HOSTILES", 8));
    engine::Random random(Setting("TOVRENNA_DAMAGE_SEED", 20261230));
    std::map<std::string, std::array<int, 3>> tally;
    for (const SavedKind& kind : kinds) {
        restore();
        const Read whole = read(kind);
        ASSERT_FALSE(whole.told) << kind.name;
        ASSERT_FALSE(whole.what.empty()) << kind.name;
        const std::string bytes = ReadFile(pristine / kind.name);
        const std::string check = ReadFile(pristine / (kind.name + "%check"));
        for (int index = 0; index < flips + cuts + hostiles; ++index) {
            std::string damaged = bytes;
            std::string done;
            if (index < flips) {
                const int at = random.Next(static_cast<int>(damaged.size()));
                const int bit = random.Next(8);
                damaged[at] = static_cast<char>(damaged[at] ^ (1 << bit));
                done = fmt::format("bit {} of byte {}", bit, at);
            } else if (index < flips + cuts) {
                damaged.resize(random.Next(static_cast<int>(damaged.size())));
                done = fmt::format("cut at {}", damaged.size());
            } else {
                damaged = Hostile(damaged, random, done);
            }
            if (damaged == bytes)
                continue;
            const bool isHostile = index >= flips + cuts;
            for (const CheckMode mode :
                 {CheckMode::AsWritten, CheckMode::Damaged, CheckMode::Matching, CheckMode::Missing}) {
                const std::string told = fmt::format("{}, {}, {}", kind.name, done, NameOf(mode));
                restore();
                const fs::path path = test::DataFolder() / kind.name;
                const fs::path checkPath = test::DataFolder() / (kind.name + "%check");
                if (mode == CheckMode::Matching) {
                    engine::DataFolder::Write(kind.name, damaged);
                } else {
                    WriteFile(path, damaged);
                    if (mode == CheckMode::Damaged && !check.empty()) {
                        std::string broken = check;
                        broken[random.Next(static_cast<int>(broken.size()))] ^= 1 << random.Next(8);
                        WriteFile(checkPath, broken);
                    } else if (mode == CheckMode::Missing) {
                        fs::remove(checkPath);
                    }
                }
                engine::ClearFaults();
                const auto began = Clock::now();
                Read loaded;
                try {
                    loaded = read(kind);
                } catch (const std::exception& error) {
                    ADD_FAILURE() << told << ": thrown to the top: " << error.what();
                }
                // A sweep at the frame's end keeps every file that someone of the lives is known by.
                test::StepFrames(2);
                engine::DataFolder::Flush();
                EXPECT_LT(Clock::now() - began, LongestCase) << told;
                EXPECT_EQ(engine::FaultCount(engine::Fault::Error), 0) << told;
                engine::ClearFaults();
                for (const std::string& person : people)
                    EXPECT_TRUE(fs::exists(test::DataFolder() / person) ||
                                fs::exists(test::DataFolder() / (person + ".corrupt")))
                        << told << ": swept " << person;

                if (fs::exists(path) && ReadFile(path) != damaged) {
                    EXPECT_EQ(pilot::WhyNotJson(ReadFile(path)), "") << told << ": written back as no JSON";
                }

                auto& [kept, aside, changed] = tally[kind.name];
                if (loaded.what == whole.what) {
                    ++kept;
                } else if (loaded.told) {
                    ++aside;
                } else {
                    // Only damage that a check matches and that reads as the game writes can pass unseen, and then only
                    // as values that the game could have saved. A file without its check, among files that keep
                    // theirs, is damaged.
                    ++changed;
                    EXPECT_TRUE(!isHostile && mode == CheckMode::Matching) << told << ": changed without a word";
                }
                // Whatever befalls the list, its lives come back from the list before it.
                if (kind.name == FetchAllMainCharacters && mode != CheckMode::Matching) {
                    EXPECT_EQ(loaded.what.substr(0, loaded.what.find('\n')),
                              whole.what.substr(0, whole.what.find('\n')))
                        << told << ": the list of lives lost a life";
                }
                if (HasFailure())
                    break;
            }
            if (HasFailure())
                break;
        }
        if (HasFailure())
            break;
    }
    engine::World::Shutdown();
    engine::ClearFaults();
    fs::remove_all(pristine);
    for (const auto& [name, counts] : tally)
        fmt::print("{}: {} read as before, {} set aside and told, {} changed where no check could see\n", name,
                   counts[0], counts[1], counts[2]);
    fmt::print("not damaged, as no reader of their kind is known here: {}\n", engine::Join(skipped, ", "));
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
