/*
 * Checks how people and approaches are offered for social media and how the player's choice is
 * taken. The manager's Generate methods return entries that join a name and an id; a test cuts the
 * id out and hands it to ProcessFamousPersonInteraction, which writes the choice to the shared
 * Target. RefusalOf takes the same ids and tells whether the pair is turned down. Lists therefore
 * have to be generated before a choice or a refusal is asked for. Two tests go through the real
 * main popup instead of calling the manager.
 */
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/ui/inspector.h"
#include "scripts/character/records/character_personal_data.h"
#include "scripts/content/interaction_data_texts.h"
#include "scripts/fame/social/social_media_manager.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/popups/main_popup/main_popup_view.h"
#include "scripts/popups/model/popups.h"
#include "tests/scripts/popups/popup_test.h"

#include <gmock/gmock.h>

namespace TOVRENNA_FILES::Scripts {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// An entry reads "Kit Moss (Brother) IDENTITY:" followed by the id, and the marker with its
// leading space is 10 characters long. The entry must hold the marker.
std::string IdOf(const std::string& entry)
{
    return entry.substr(entry.find(" IDENTITY:") + 10);
}

// An entry without the marker comes back whole.
std::string NameOf(const std::string& entry)
{
    return entry.substr(0, entry.find(" IDENTITY:"));
}

std::vector<std::string> Names(const std::vector<std::string>& entries)
{
    std::vector<std::string> names;
    for (const std::string& entry : entries)
        names.push_back(NameOf(entry));
    return names;
}

// Gives the first entry of that name, or null when there is none. The pointer leads into the list
// passed in, so the list has to outlive it; callers that dereference it at once rely on the name
// being there.
const std::string* EntryNamed(const std::vector<std::string>& entries, std::string_view name)
{
    for (const std::string& entry : entries)
        if (NameOf(entry) == name)
            return &entry;
    return nullptr;
}

// Starts each test with an empty choice, since Target is shared by the whole program and would
// carry over from the test before.
class SocialMediaPickers : public PopupTest {
protected:
    void SetUp() override
    {
        PopupTest::SetUp();
        SocialMediaManager::Target() = {};
    }

    // Adds a relation of the player's with the given first name; the tests then find "Kit" listed
    // as "Kit Moss (Brother)".
    Ref<TovrennaCharacter> Relation(int age, RelationshipType kind, std::string firstName)
    {
        return Named(RelationAged(age, kind), std::move(firstName));
    }

    // The ids of an entry are handed back to the same manager that made it.
    SocialMediaManager manager;
};

TEST_F(SocialMediaPickers, PeopleOfFourteenAndOverThenTheOnlineUsersAllInOrder)
{
    // Each of these but Kit misses one condition: Young is a year short of 14, Gone is dead and
    // Hidden is a hidden character.
    Relation(13, RelationshipType::Sister, "Young");
    Relation(14, RelationshipType::Brother, "Kit");
    Relation(40, RelationshipType::Friend, "Gone")->CharacterPersonalData()->SetIsAlive(false);
    Relation(40, RelationshipType::Uncle, "Hidden")->CharacterPersonalData()->SetIsHiddenCharacter(true);

    const std::vector<std::string> entries = manager.GenerateRelativesPeople();
    const std::vector<std::string> names = Names(entries);
    EXPECT_THAT(names, Contains("Kit Moss (Brother)"));
    for (const char* absent : {"Young", "Gone", "Hidden"})
        EXPECT_THAT(engine::Join(names, "|"), Not(HasSubstr(absent)));
    // The 1 is Kit; the rest are the online users.
    EXPECT_EQ(entries.size(), 1 + InteractionDataTexts::SocialMediaUsernames.size());
    EXPECT_TRUE(std::ranges::is_sorted(entries));

    // A relation's id is who they are, and the choice hands it on.
    const std::string& kit = *EntryNamed(entries, "Kit Moss (Brother)");
    const auto interactions = manager.GeneratePeopleInteractions({"Say Hi"});
    manager.ProcessFamousPersonInteraction(IdOf(kit), IdOf(interactions.at(0)), 3);
    const SocialMediaChosenTarget& target = SocialMediaManager::Target();
    // Relations stand in the order they were added, so Young is at 0 and Kit at 1.
    EXPECT_EQ(target.NPCTargetUID, player->RelationshipsList().at(1)->IdentityString());
    EXPECT_EQ(target.NPCTargetName, "Kit Moss (Brother)");
    // The type is the same for a brother as for a celebrity, so it does not tell relations apart.
    EXPECT_EQ(target.NPCTargetType, "celebrity");
    EXPECT_EQ(target.InteractionTargetName, "Say Hi");
    EXPECT_EQ(target.InteractionTargetIndex, 3);
}

TEST_F(SocialMediaPickers, AnUnknownIdLeavesItsFieldsAndTheIndexIsStillTaken)
{
    const auto people = manager.GenerateFamousPeople();
    const auto interactions = manager.GeneratePeopleInteractions({"Like", "Roast"});
    manager.ProcessFamousPersonInteraction(IdOf(people.at(0)), IdOf(interactions.at(1)), 1);
    const std::string chosen = SocialMediaManager::Target().NPCTargetName;
    EXPECT_EQ(chosen, NameOf(people.at(0)));
    EXPECT_EQ(SocialMediaManager::Target().InteractionTargetName, "Roast");

    // Neither id is known, so both names stay, yet the index goes from 1 to 7. After such a call
    // the index need not belong to the name beside it.
    manager.ProcessFamousPersonInteraction("no such person", "no such approach", 7);
    EXPECT_EQ(SocialMediaManager::Target().NPCTargetName, chosen);
    EXPECT_EQ(SocialMediaManager::Target().InteractionTargetName, "Roast");
    EXPECT_EQ(SocialMediaManager::Target().InteractionTargetIndex, 7);

    EXPECT_TRUE(manager.GeneratePeopleInteractions({}).empty());
}

TEST_F(SocialMediaPickers, SameNamesGetTheirOwnIds)
{
    std::vector<std::string> lines;
    engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    const auto entries = manager.GeneratePeopleInteractions({"Like", "Like"});
    // The sink holds a reference to the local lines, so it has to be removed before they go out of
    // scope.
    engine::SetLogSink(nullptr);
    // The log tells each id with its name, and then each entry offered.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_THAT(lines[0], testing::StartsWith("ID: "));
    EXPECT_THAT(lines[0], testing::EndsWith(", Interaction: Like"));
    // The first two lines tell the ids, and the two after them must be the entries exactly as
    // returned.
    EXPECT_EQ(std::vector(lines.begin() + 2, lines.end()), entries);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_NE(IdOf(entries[0]), IdOf(entries[1]));
    manager.ProcessFamousPersonInteraction("", IdOf(entries[1]), 0);
    EXPECT_EQ(SocialMediaManager::Target().InteractionTargetName, "Like");
}

TEST_F(SocialMediaPickers, FiveCelebritiesAtRandom)
{
    const auto five = manager.GenerateRegularPeopleAndRelations();
    // A table with fewer than five celebrities is offered whole.
    ASSERT_EQ(five.size(), std::min<size_t>(5, InteractionDataTexts::FamousPeopleDic.size()));
    for (const std::string& entry : five)
        EXPECT_TRUE(std::ranges::any_of(InteractionDataTexts::FamousPeopleDic,
                                        [&](const auto& row) { return row.first == NameOf(entry); }));
}

// The main popup of a people interaction takes its people, its approaches and its two headings from the first row whose
// text its title holds.
TEST_F(SocialMediaPickers, EachPopupOffersItsOwnPeopleAndApproaches)
{
    struct Case {
        const char* title;
        const char* peopleHeading;
        const char* interactionsHeading;
        const char* offered;
        const char* notOffered;
    };
    // Looks through all text on the screen for one that equals the label once trimmed, so "Post"
    // is not found inside a longer text.
    const auto isListed = [](std::string_view label) {
        return std::ranges::any_of(engine::Inspector::Texts(),
                                   [&](const engine::ShownText& shown) { return engine::Trim(shown.text) == label; });
    };
    // The scene is the same in each case, so the title alone decides the lists. The first two
    // cases swap "Roast" and "Slide Into DMs", which shows that neither popup borrows the other's
    // approaches.
    for (const Case& c :
         {Case{"Direct Message", "People:", "Interactions:", "Slide Into DMs", "Roast"},
          Case{"Interact With Others", "People:", "Interactions:", "Roast", "Slide Into DMs"},
          Case{"Interact With Vidora Stars", "Vidora Stars:", "Comments:", "Ask To Play Tovrenna", "Post"},
          Case{"Interact With Famous People", "Celebrities:", "Interactions:", "Post", "Simp"}}) {
        SCOPED_TRACE(c.title);
        MainPopup::Create({.scene = ActivityInteractionSceneType::SocialMediaOrFameInteractWithNPC,
                           .title = c.title,
                           .text = "Someone is online."},
                          {{"Ok"}})
            ->Show();
        test::StepSeconds(0.5f);
        ASSERT_TRUE(engine::World::Find<MainPopupView>());
        EXPECT_TRUE(isListed(c.peopleHeading));
        EXPECT_TRUE(isListed(c.interactionsHeading));
        EXPECT_TRUE(isListed(c.offered));
        EXPECT_FALSE(isListed(c.notOffered));
        // The popup has to be gone before the next case, as its texts would still be found by
        // isListed.
        GameManager::CloseAllPopups();
        test::StepFrames(2);
    }
}

TEST_F(SocialMediaPickers, AMinorIsOfferedNoApproachForAdults)
{
    // At 15 the approaches for adults are left out of the lists themselves; RefusalOf, tested
    // below, judges the pair that was chosen.
    player->CharacterPersonalData()->SetAge(15);
    const auto dm = Names(manager.GeneratePeopleInteractionsOf(InteractionType::SocialMedia_DirectMessage));
    EXPECT_THAT(dm, Not(Contains("Flirt")));
    EXPECT_THAT(dm, Not(Contains("Slide Into DMs")));
    EXPECT_THAT(dm, Contains("Say Hi"));
    EXPECT_THAT(Names(manager.GeneratePeopleInteractionsOf(InteractionType::SocialMedia_InteractWithYouTubers)),
                Not(Contains("Simp")));
}

// RefusalOf needs both ids, as the same approach may be fine for one person and refused for
// another. Cousins and step-siblings count as family here.
TEST_F(SocialMediaPickers, AFlirtNeedsTwoAdultsWhoAreNotFamily)
{
    Relation(30, RelationshipType::Sister, "Sis");
    Relation(30, RelationshipType::Cousin, "Cos");
    Relation(30, RelationshipType::Stepbrother, "Step");
    Relation(16, RelationshipType::Friend, "Teen");
    Relation(30, RelationshipType::Friend, "Pal");
    const auto people = manager.GenerateRelativesPeople();
    // Generated while the player is an adult, so "Flirt" and "Slide Into DMs" are in the list and
    // have ids to ask about.
    const auto approaches = manager.GeneratePeopleInteractionsOf(InteractionType::SocialMedia_DirectMessage);
    const auto approach = [&](std::string_view name) { return IdOf(*EntryNamed(approaches, name)); };
    const auto person = [&](std::string_view name) { return IdOf(*EntryNamed(people, name)); };
    const std::string user = IdOf(*EntryNamed(people, InteractionDataTexts::SocialMediaUsernames.at(0)));

    for (const char* relative : {"Sis Moss (Sister)", "Cos Moss (Cousin)", "Step Moss (Stepbrother)"})
        EXPECT_TRUE(manager.RefusalOf(person(relative), approach("Flirt"))) << relative;
    EXPECT_TRUE(manager.RefusalOf(person("Teen Moss (Friend)"), approach("Slide Into DMs")));
    EXPECT_FALSE(manager.RefusalOf(person("Pal Moss (Friend)"), approach("Flirt")));
    // An online user is no relation and has no age to fail on, so an adult player may approach
    // one.
    EXPECT_FALSE(manager.RefusalOf(user, approach("Slide Into DMs")));
    // Anything else may be said to anyone.
    EXPECT_FALSE(manager.RefusalOf(person("Sis Moss (Sister)"), approach("Say Hi")));
    EXPECT_FALSE(manager.RefusalOf(person("Teen Moss (Friend)"), approach("Say Hi")));

    // The ids from before the change still work, so this shows that the player's own age is looked
    // at when the choice is judged, not just when the list is made.
    player->CharacterPersonalData()->SetAge(17);
    EXPECT_TRUE(manager.RefusalOf(user, approach("Flirt")));
}

// "Ok" always hands the choice on: with nobody to choose, the person stays as it was, but the approach's place is
// taken.
TEST_F(SocialMediaPickers, OkWithNobodyChosenStillTakesThePlaceOfTheApproach)
{
    SocialMediaManager::Target().NPCTargetName = "Before";
    // Any number but 0 would do: it shows that "Ok" really writes the place of the approach.
    SocialMediaManager::Target().InteractionTargetIndex = 7;
    // This title holds none of the titles tested above, which leaves the popup without people to
    // pick.
    MainPopup::Create({.scene = ActivityInteractionSceneType::SocialMediaOrFameInteractWithNPC,
                       .title = "Someone Is Online",
                       .text = "Nobody to pick."},
                      {{"Ok"}})
        ->Show();
    test::StepSeconds(0.5f);
    ASSERT_TRUE(engine::World::Find<MainPopupView>());
    // "Answer0" is the first answer, the "Ok" given to the popup.
    EXPECT_TRUE(Press("Answer0"));
    EXPECT_EQ(SocialMediaManager::Target().InteractionTargetIndex, 0);
    EXPECT_EQ(SocialMediaManager::Target().NPCTargetName, "Before");
}

} // namespace
} // namespace TOVRENNA_FILES::Scripts
