#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"

#include <string>
#include <vector>

namespace engine {

enum class QuestState { Inactive, Active, Successful, Failed, Abandoned };

// A quest as its author wrote it: what its giver says, what it counts and what it asks for when taken.
struct QuestAsset {
    // Counts one each time its message arrives with its parameter, up to its maximum.
    struct Counter {
        int id = 0;
        int maximum = 1;
        std::string message = "Found";
        std::string parameter = "Destination";
    };

    std::string id;
    std::string title;
    std::string offer;
    std::string progress;
    std::string completion;
    std::vector<Counter> counters;
    // Sent in this order when the quest is taken.
    std::vector<std::pair<std::string, std::string>> messagesOnAccept;
    // Once the counters are full the player goes back to the giver (the node "Return"); otherwise the quest is won.
    bool returnsToGiver = false;
};

// The authored quests, each registered in its own file:
//     const engine::QuestAssets::Entry Wrench({.id = "Wrench", .title = "Wrench For Father", ...});
class QuestAssets {
public:
    struct Entry {
        explicit Entry(QuestAsset asset);
    };
    static const QuestAsset* Find(std::string_view id);
    static std::vector<const QuestAsset*> All();
};

// One taking of a quest: its state, its counters and whether it waits for the player back at its giver.
class Quest : public Counted {
public:
    struct CounterValue {
        int id = 0;
        int value = 0;
        int maximum = 1;
    };

    // A fresh quest of that asset; empty when there is no such asset.
    static Ref<Quest> Create(std::string_view id);
    explicit Quest(const QuestAsset& asset);

    const QuestAsset& Asset() const { return *asset; }
    const std::string& Id() const { return asset->id; }
    const std::string& Name() const { return asset->id; }
    const std::string& Title() const { return asset->title; }

    QuestState State() const { return state; }
    bool IsSuccessful() const { return state == QuestState::Successful; }
    // Changes the state and tells the listeners; the quest stops counting once it is no longer active.
    void SetState(QuestState value);

    // The counter of that id, or null.
    CounterValue* Counter(int id);
    const std::vector<CounterValue>& Counters() const { return counters; }
    void SetCounterMaximum(int id, int maximum);
    void AddToCounter(int id, int amount = 1);

    // "Return" is active while the counters are full and the giver has not yet been told.
    bool HasActiveNode(std::string_view name) const;

    // Taken: it starts counting and sends the asset's messages.
    void Accept();
    // Told at the giver that the errand is done.
    void HandIn();

    // A won quest is not offered again.
    bool forbidsRepeatAfterSuccess = false;

    Event<QuestState> StateChanged;
    Event<> CountersChanged;

private:
    void CheckCounters();

    const QuestAsset* asset;
    QuestState state = QuestState::Inactive;
    std::vector<CounterValue> counters;
    bool isWaitingForReturn = false;
    Lifetime listening;
};

// The quests a player has taken, the latest first.
class QuestJournal : public Component {
public:
    void Add(const Ref<Quest>& quest);
    const std::vector<Ref<Quest>>& Quests() const { return quests; }
    Ref<Quest> First() const { return quests.empty() ? Ref<Quest>() : quests.front(); }

private:
    std::vector<Ref<Quest>> quests;
};

// Someone who offers quests and talks about them: the offer, how far along it is, the thanks. The game shows the talk
// on a screen of its own through the presenter.
class QuestGiver : public Component {
public:
    struct Dialogue {
        std::string questId;
        std::string speaker;
        std::string title;
        std::string text;
        std::string accept;
        // Empty for a talk with one answer.
        std::string decline;
        Action onAccept;
        Action onDecline;
    };

    QuestGiver(std::string id, std::string displayName) : id(std::move(id)), displayName(std::move(displayName)) {}

    std::string id;
    std::string displayName;

    void AddQuest(const Ref<Quest>& quest) { quests.push_back(quest); }
    const std::vector<Ref<Quest>>& Quests() const { return quests; }
    // The quest to talk about: the first not yet done, then one that may be taken again, else the last.
    Ref<Quest> CurrentQuest() const;
    Ref<Quest> FirstActiveQuest() const;

    // Talks to the player, whose journal takes what they accept.
    void StartDialogue(Object& player);
    // The same for a quest of its own by id, when it has one.
    void StartDialogue(Object& player, std::string_view questId);

    static inline std::function<void(Dialogue)> Presenter;
    // A quest was taken from a giver.
    static inline Event<Handle<QuestGiver>, Ref<Quest>> Accepted;

private:
    void Talk(Object& player, const Ref<Quest>& quest);

    std::vector<Ref<Quest>> quests;
};

} // namespace engine
