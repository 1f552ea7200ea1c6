/*
 * Checks which people and pets RelationshipsController lists, in what order and under which
 * headings, and how the spawned view draws them. The list tests build a player, attach people,
 * jobs or pets, and compare the returned entries directly. The screen tests go through
 * SetupControllerAndSpawnView, step the engine so the page can appear, then read widgets, texts or
 * log lines and tap tabs. Colleague lists also depend on the TRANSIT_JOB globals, which have to be
 * set before a controller is constructed and which that construction may change.
 */
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspector.h"
#include "scripts/foundation/globals.h"
#include "scripts/relationships/relationships_view.h"
#include "tests/support/engine_test.h"
#include "tests/support/life.h"
#include "tests/support/people.h"
#include "tests/support/screens.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

using Kind = RelationshipsViewType;

TEST(PeopleList, GroupsVisiblePeopleUnderCountedHeadings)
{
    using enum RelationshipSectionType;
    PlayerAged(60);
    // The sections are added out of display order, so the expected order has to come from the
    // controller's grouping and not from insertion.
    for (const auto section : {LateRelationships, GrandChildren, Friends, PrisonGuards, GrandChildren, Love})
        RelationAged(20, RelationshipType::Other)->CharacterRelationshipsData()->SetRelationshipSectionType(section);
    // A hidden person must add neither an entry nor one to the number in a heading.
    RelationAged(20, RelationshipType::Other)->CharacterPersonalData()->SetIsHiddenCharacter(true);

    std::vector<std::string> headings;
    for (const auto& entry : RelationshipsController(Kind::Relationships).People())
        headings.push_back(entry.heading);
    // Six visible people give five entries. Only the first entry of a section carries the heading
    // with its count, so the second grandchild has an empty one, and the prison guard is not
    // listed at all.
    EXPECT_EQ(headings, (std::vector<std::string>{"Love (1)", "Grand Children (2)", "", "Friends (1)",
                                                  "Late Relationships (1)"}));
}

TEST(PeopleList, StaysWithThePartTimeJobThatOpenedIt)
{
    const auto job = New<PartTimeJobData>();
    job->SetOccupationPartTimeTitle("Barista");
    job->AddToCoworkerCharacters(PersonAged(20));
    PlayerAged(20)->CharacterOccupationData()->AddToPartTimeJobs(job);
    Globals().TRANSIT_JOB_WORKTYPE = WorkType::PartTimeJob;
    Globals().TRANSIT_JOB_TITLE = "Barista";

    // The constructor reads the globals and hands the work type back once it finds the job, so
    // this controller must exist before the next one. The second then looks at the main
    // occupation, which has no colleagues here, while the first still lists its one barista
    // colleague.
    const RelationshipsController partTime(Kind::Coworkers);
    EXPECT_TRUE(RelationshipsController(Kind::Coworkers).People().empty());
    EXPECT_EQ(partTime.People().size(), 1u);
}

// Colleagues come from the main occupation, or from the part-time job named, which hands the choice back once found;
// an outlaw's work has no colleagues.
TEST(PeopleList, ListsColleaguesOfTheKindOfWorkNamed)
{
    const struct {
        WorkType work;
        const char* title;
        // 2 stands for the colleagues aged 30 and 40 of the main occupation, 1 for the colleague
        // aged 20 of the part-time job.
        size_t listed;
        // The work type left in the globals afterwards. A title that matches no job, such as
        // "Lifeguard", lists nobody and leaves the choice at PartTimeJob.
        WorkType after;
    } cases[] = {
        {WorkType::FullTimeJob, "Barista", 2, WorkType::FullTimeJob},
        {WorkType::PartTimeJob, "Barista", 1, WorkType::FullTimeJob},
        {WorkType::PartTimeJob, "Lifeguard", 0, WorkType::PartTimeJob},
        {WorkType::OutlawJob, "Barista", 0, WorkType::OutlawJob},
    };
    for (const auto& given : cases) {
        const auto job = New<PartTimeJobData>();
        job->SetOccupationPartTimeTitle("Barista");
        job->AddToCoworkerCharacters(PersonAged(20));
        const auto player = PlayerAged(20);
        player->CharacterOccupationData()->AddToPartTimeJobs(job);
        player->CharacterOccupationData()->AddToClassmateOrCoworkerCharacters(PersonAged(30));
        player->CharacterOccupationData()->AddToClassmateOrCoworkerCharacters(PersonAged(40));
        Globals().TRANSIT_JOB_WORKTYPE = given.work;
        Globals().TRANSIT_JOB_TITLE = given.title;
        EXPECT_EQ(RelationshipsController(Kind::Coworkers).People().size(), given.listed) << given.title;
        EXPECT_EQ(Globals().TRANSIT_JOB_WORKTYPE, given.after) << given.title;
    }
    // The last row leaves the work type at OutlawJob, and globals outlive a test, so it is put
    // back for whatever runs next.
    Globals().TRANSIT_JOB_WORKTYPE = WorkType::FullTimeJob;
}

TEST(PeopleList, LogsTheBabyIconOfAnInfant)
{
    GivenLife(30);
    const auto son = RelationAged(2, RelationshipType::Son, GenderType::Male);
    son->CharacterPersonalData()->SetFirstName("Leo");
    son->CharacterRelationshipsData()->SetRelationshipSectionType(RelationshipSectionType::Children);
    // The path is stored without the "Icons/" folder, which the expected log line has in front of
    // it.
    son->CharacterVisualAvatarData()->SetBabyAvatarIconPath("BabyAvatarIcons/avaImg_female_tan_blackhair1");
    std::vector<std::string> lines;
    // The sink has to be in place before the view is spawned, or the line about the icon would be
    // missed.
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    RelationshipsController(Kind::Relationships).SetupControllerAndSpawnView();
    test::StepFrames(2);
    // The capturing sink refers to the local vector, so it is replaced before that vector goes out
    // of scope.
    engine::SetLogSink([](std::string_view) {});
    EXPECT_THAT(lines, testing::Contains(
                           "Loading baby avatar for: Leo at: Icons/BabyAvatarIcons/avaImg_female_tan_blackhair1"));
}

TEST(PeopleList, IsEmptyWithoutAProjectOrABand)
{
    PlayerAged(30);
    for (const Kind kind : engine::EnumValues<Kind>())
        EXPECT_TRUE(RelationshipsController(kind).People().empty());
}

TEST(PeopleList, PutsLivingPetsFirst)
{
    const auto pets = New<PetData>();
    // Names starting with R mark the living. Dead and living alternate, so the result shows that
    // the living move to the front while each group keeps the order in which it was added: Rex,
    // Rio, dead1, dead2.
    for (const char* name : {"dead1", "Rex", "dead2", "Rio"})
        pets->AddToPetCharacters(
            New<PetCharacter>(name[0] == 'R', name, "Lop", "", "", GenderType::Male, 3, PetType::Rabbit));
    PlayerAged(30)->SetCharacterPetData(pets);

    std::string order;
    for (const auto& pet : RelationshipsController::Pets())
        order += pet->Name();
    EXPECT_EQ(order, "RexRiodead1dead2");
}

// A living pet's row is yellow where a person's is white; a dead pet's is as grey as a late person's.
TEST(PeopleList, ALivingPetsRowIsYellow)
{
    GivenLife(30);
    const auto pets = New<PetData>();
    pets->AddToPetCharacters(New<PetCharacter>(true, "Rex", "Lop", "", "", GenderType::Male, 3, PetType::Rabbit));
    CharacterService::GET_MainCharacterData()->SetCharacterPetData(pets);
    const auto friendOf = RelationAged(30, RelationshipType::Other);
    friendOf->CharacterRelationshipsData()->SetRelationshipSectionType(RelationshipSectionType::Friends);
    RelationshipsController(Kind::Relationships).SetupControllerAndSpawnView();
    test::StepSeconds(1);
    // Reads the first row found at the moment of the call, so the same lambda gives the person's
    // tint before the tab is tapped and the pet's after it. Without a row it gives an empty
    // string.
    const auto tintOfFirstRow = [] {
        const auto row = engine::Inspector::FindByName("Cell");
        return row ? row->widget.GetText("tint") : "";
    };
    const std::string person = tintOfFirstRow();
    ASSERT_TRUE(test::Tap("PetsTab"));
    test::StepSeconds(1);
    const std::string pet = tintOfFirstRow();
    // Seven characters are a leading sign and three pairs of hex digits. Checking this first keeps
    // the substr and stoi calls below from throwing on an empty tint.
    ASSERT_EQ(pet.size(), 7u);
    EXPECT_NE(pet, person);
    // Channel 0 is read from position 1, channel 1 from 3 and channel 2 from 5, that is red, green
    // and blue. Yellow shows as red and green both above blue.
    const auto channel = [&pet](int at) { return std::stoi(pet.substr(1 + 2 * at, 2), nullptr, 16); };
    EXPECT_GT(channel(0), channel(2));
    EXPECT_GT(channel(1), channel(2));
    test::Shot("relationships_pets");
}

// An adult without pets is asked in the two-button dialog with an icon, left empty, at the top level, and "No" only
// takes it away.
TEST(PeopleList, AnAdultWithoutPetsIsAskedToBuyOne)
{
    // The pet data exists but holds no pets, so the empty list itself is what brings up the
    // question.
    GivenLife(30)->SetCharacterPetData(New<PetData>());
    RelationshipsController(Kind::Relationships).SetupControllerAndSpawnView();
    test::StepSeconds(1);
    ASSERT_TRUE(test::Tap("PetsTab"));
    test::StepSeconds(0.5f);
    EXPECT_TRUE(test::Shows("You have no pets. Do you want to purchase one?"));
    const auto dialog = engine::World::FindByName("SupportPopup2ButtonsWithIcon");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->Parent(), nullptr);
    ASSERT_TRUE(test::TapText("No"));
    test::StepFrames(3);
    EXPECT_FALSE(engine::World::FindByName("SupportPopup2ButtonsWithIcon"));
}

// A dead person's cell is captioned "Death reason:" over its line, a colleague's title as much as a relative's cause; a
// living pet's shows "Age:" before its age and "Type:" over its type.
TEST(PeopleList, CaptionsTheDeadAndALivingPetsAgeAndType)
{
    GivenLife(30);
    const auto addDead = [](RelationshipType kind, const char* title, const char* reason) {
        const auto person = RelationAged(50, kind);
        person->CharacterOccupationData()->SetOccupationTitle(title);
        person->CharacterPersonalData()->SetDeathReason(reason);
        person->CharacterPersonalData()->SetIsAlive(false);
        person->CharacterRelationshipsData()->SetRelationshipSectionType(RelationshipSectionType::LateRelationships);
    };
    addDead(RelationshipType::Coworker, "Baker", "Old age");
    addDead(RelationshipType::Aunt, "Tailor", "Old age");
    const auto pets = New<PetData>();
    pets->AddToPetCharacters(New<PetCharacter>(true, "Rex", "Lop", "", "", GenderType::Male, 3, PetType::Rabbit));
    CharacterService::GET_MainCharacterData()->SetCharacterPetData(pets);

    const auto shown = [] {
        std::vector<std::string> texts;
        for (const auto& text : engine::Inspector::Texts())
            texts.push_back(text.text);
        return texts;
    };
    RelationshipsController(Kind::Relationships).SetupControllerAndSpawnView();
    test::StepSeconds(1);
    const auto people = shown();
    // The count matches whole texts, so it finds one caption per dead person. The aunt's "Death
    // reason: Old age" is a separate text and does not add to it.
    EXPECT_EQ(std::ranges::count(people, std::string("Death reason:")), 2);
    EXPECT_THAT(people, testing::Contains("Baker"));
    EXPECT_THAT(people, testing::Contains("Death reason: Old age"));

    ASSERT_TRUE(test::Tap("PetsTab"));
    test::StepSeconds(1);
    const auto pet = shown();
    EXPECT_THAT(pet, testing::Contains("Type:"));
    EXPECT_THAT(pet, testing::Contains("Rabbit"));
    EXPECT_THAT(pet, testing::Contains(testing::HasSubstr("Age: 3 years")));
}

// A cell's mood picture is hidden when asked, and shown with the mood of the value when shown.
TEST(PeopleList, AMoodPictureIsShownWithItsMoodOrHidden)
{
    engine::Canvas& page = engine::Canvas::Spawn("Kit/Samples/Parts");
    const Widget picture = page.Find("Happiness");
    RelationshipsView::SetupEmotionIcon(96, picture, false);
    EXPECT_FALSE(picture.IsVisible());
    RelationshipsView::SetupEmotionIcon(96, picture, true);
    EXPECT_TRUE(picture.IsVisible());
    EXPECT_EQ(picture.GetText("icon"), "Icons/QuestionIcons/103-in-love-9");
    // The value stays at 96 throughout, so visibility must follow the flag alone, also after the
    // picture has been shown.
    RelationshipsView::SetupEmotionIcon(96, picture, false);
    EXPECT_FALSE(picture.IsVisible());
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
