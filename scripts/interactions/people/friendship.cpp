#include "scripts/interactions/people/friendship.h"

#include "engine/core/log.h"

#include "scripts/character/character_service.h"
#include "scripts/character/services/character_precondition_service.h"
#include "scripts/foundation/parse_character_relationship_type_service.h"
#include "scripts/interactions/people/people_kit.h"
#include "scripts/main_screen/game_manager.h"
#include "scripts/popups/queues_dispatcher.h"
#include "scripts/relationships/kin.h"
#include "scripts/relationships/relationship_service.h"

#include <memory>

namespace TOVRENNA_FILES::Scripts {

using namespace PeopleKit;

namespace {

constexpr auto HasFriend = PreconditionRequiredType::Cond_haveFriend;

class InteractionBecomeFriends : public BaseInteractionWithCharacter {
    static constexpr const CatalogueEntry& Entry = Entries::InteractionBecomeFriends;

    void ExecuteInteractionWith(const Person& person) override
    {
        if (person)
            Ask(Entry.Title, About(person, "Do you want to become friends with {name}?"),
                [person] { FeelsClose(person) ? Befriend(person) : GetTurnedDown(person); });
    }

    static void Befriend(const Person& person)
    {
        QueueAnswer(person, "New Friend!", "You are now friends with {name}.");
        person->CharacterRelationshipsData()->SetPreviousRelationType(person->RelationType());
        Kin::Relate(person, RelationshipType::Friend, RelationshipSectionType::Friends);
        ChangeStats(Player(), {{Happiness, 10, 14},
                               {Kindness, 1, 2},
                               {Karma, 0, 1},
                               {Loyalty, 1, 2},
                               {Responsibility, 1, 2},
                               {Courage, 1, 2},
                               {Craziness, 0, -1}});
        Affect(person, {10, 14}, {10, 14});
        Player()->CharacterRelationshipsData()->AddToRelationshipsList(person);
        CharacterService().SaveMainCharacterDataToFile();
        CharacterPreconditionService().AddPreconditionOfCharacter(Player(), HasFriend, false);
        Report(person, Outcome::Success, "I became friends with {name}.");
    }

    static void GetTurnedDown(const Person& person)
    {
        QueueAnswer(person, "Not A Friend", "{name} doesn't want to be friends with you.");
        ChangeStats(Player(), {{Happiness, -3, -5},
                               {Kindness, -1, -2},
                               {Willpower, 0, -1},
                               {Loyalty, -1, -2},
                               {Craziness, 1, 2},
                               {Ambition, 0, 1},
                               {Integrity, 1, 2},
                               {Courage, 1, 2}});
        Affect(person, {-1, -2}, {-1, -4});
        Report(person, Outcome::Fail, "{name} didn't want to become friends with me.");
    }

    // The answer is queued before anything changes, and shown once the action is logged.
    static void QueueAnswer(const Person& person, const char* title, const char* text)
    {
        QueuesDispatcher::EnqueueSupportPopupQueue(
            SupportPopup::Create(PopupType::OtherCharacterInteraction, Entry.IconImg, title, About(person, text)));
    }

    static void Report(const Person& person, Outcome outcome, const char* story)
    {
        RecordActionWith(person, Entry.Type, outcome);
        ShowQueuedPopup();
        // The screens are refreshed and closed before the story takes the line.
        Steps::RefreshScreen();
        Steps::CloseOpenViews();
        Write(About(person, story));
        Steps::Close();
    }

public:
    void CompleteAndResultInteraction() override {}
};

// What the answers of one unfriending share: the friend, the scene's game manager found as it began (if any), and the
// story line and its icon once an answer has set them.
struct Unfriending {
    Person character;
    Handle<GameManager> gameManager;
    std::string resultMessageTextLog;
    std::string iconPath;
};
using UnfriendingCall = std::shared_ptr<Unfriending>;

constexpr const char* WavingHand = Entries::InteractionUnfriend.IconImg;

// The main screen is refreshed, and the Return history cleared, only where there was a game manager to hold it when
// the unfriending began.
void SayGoodbye(const UnfriendingCall& call)
{
    Write(call->resultMessageTextLog, call->iconPath);
    if (call->gameManager) {
        Steps::RefreshScreen();
        GameManager::ClearUIViewsToShowFromReturnBtn();
    }
    Steps::CloseOpenViews();
    Steps::Close();
}

void UnfriendAtOnce(const UnfriendingCall& call)
{
    const Person& person = call->character;
    call->resultMessageTextLog = About(person, "I'm not friends anymore with {name}.");
    engine::Log("Yes: " + call->resultMessageTextLog);
    call->iconPath = WavingHand;
    InteractionUnfriend::Unfriend(person);
    Tell("Friendship Over", About(person, "You have just unfriended {name}."), [call] { SayGoodbye(call); });
}

void HearPlea(const UnfriendingCall& call)
{
    const Person& person = call->character;
    call->iconPath = WavingHand;
    const auto insist = [call] {
        InteractionUnfriend::Unfriend(call->character);
        call->resultMessageTextLog = About(call->character, "I'm not friends anymore with {name}.");
        engine::Log("Unfriend: " + call->resultMessageTextLog);
        SayGoodbye(call);
    };
    const auto relent = [call] {
        Affect(call->character, {-3, -4}, {-3, -4});
        Steps::ChangeStats(Player(), {{Happiness, -3, -4}});
        call->resultMessageTextLog =
            About(call->character, "I wanted to unfriend {name}, but {name} asked me to not ruin our friendship.");
        engine::Log("Do nothing: " + call->resultMessageTextLog);
        Write(call->resultMessageTextLog, call->iconPath);
        // The friendship stays, and the views were closed when the plea was heard.
        Steps::Close();
    };
    Choose("Please Stay", About(person, "{name} asks you to not ruin your friendship."), {"Unfriend", insist},
           {"Do nothing", relent});
}

const InteractionRows rows(InteractionMenu::Person,
                           {{InteractionType::NPC_BecomeFriends, Start<InteractionBecomeFriends>},
                            {InteractionType::NPC_Unfriend, Start<InteractionUnfriend>}});

} // namespace

void InteractionUnfriend::ExecuteInteractionWith(const Person& person)
{
    // The scene's game manager, if any, is found as the unfriending begins and kept to its end.
    const auto call =
        std::make_shared<Unfriending>(Unfriending{.character = person, .gameManager = GameManager::Instance()});
    Ask("Unfriend", About(person, "Do you want to unfriend {name}?"), [call] {
        Draw(0, 1) == 1 ? UnfriendAtOnce(call) : HearPlea(call);
        CloseOpenViews();
    });
}

void InteractionUnfriend::Unfriend(const Person& person)
{
    auto& relation = *person->CharacterRelationshipsData();
    Kin::Relate(person, relation.PreviousRelationType(), RelationshipSectionType::Other);
    Affect(person, {-40, -69}, {-3, -6});
    ChangeStats(Player(), {{Integrity, 1, 2}, {Kindness, 0, -1}, {Happiness, -3, -6}});
    RelationshipService().Character_Unfriend(person);
    relation.SetPreviousRelationType(RelationshipType::Friend);

    // Mended: the condition goes with the last friend only. Dropping it at every unfriending, while other friends
    // remain, kept the questions about friends away from a player who still has some.
    if (!Kin::FirstPresent(&Relations::IsCharacter_MyFriend))
        CharacterPreconditionService().RemovePreconditionOfCharacter(Player(), HasFriend, false);
    RecordActionWith(person, InteractionType::NPC_Unfriend);
}

} // namespace TOVRENNA_FILES::Scripts
