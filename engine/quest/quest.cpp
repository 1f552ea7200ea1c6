/*
 * Runs quests from registered assets. Entries fill one shared list, Create looks an asset up
 * there, and Accept clears the counters, listens on the bus for the messages that feed
 * AddToCounter, then sends the asset's own. Once all counters are full the quest either succeeds
 * or waits for HandIn. A giver picks the quest to talk about and passes the presenter a dialogue
 * whose onAccept leads to Accept or HandIn.
 */
#include "engine/quest/quest.h"

#include "engine/core/log.h"
#include "engine/quest/message_bus.h"

#include <algorithm>
#include <deque>

namespace engine {
namespace {

// A deque, so that the address of an asset stays put as others register.
std::deque<QuestAsset>& Assets()
{
    // Built on the first call, so that entries that are globals in other source files can register
    // in whatever order they are initialised.
    static std::deque<QuestAsset> assets;
    return assets;
}

} // namespace

QuestAssets::Entry::Entry(QuestAsset asset)
{
    Assets().push_back(std::move(asset));
}

const QuestAsset* QuestAssets::Find(std::string_view id)
{
    for (const QuestAsset& asset : Assets())
        if (asset.id == id)
            return &asset;
    return nullptr;
}

std::vector<const QuestAsset*> QuestAssets::All()
{
    std::vector<const QuestAsset*> all;
    for (const QuestAsset& asset : Assets())
        all.push_back(&asset);
    return all;
}

Ref<Quest> Quest::Create(std::string_view id)
{
    const QuestAsset* asset = QuestAssets::Find(id);
    return asset ? New<Quest>(*asset) : Ref<Quest>();
}

Quest::Quest(const QuestAsset& asset) : asset(&asset)
{
    // The quest counts in its own copy, so SetCounterMaximum leaves the asset as it was authored.
    for (const QuestAsset::Counter& counter : asset.counters)
        counters.push_back({counter.id, 0, counter.maximum});
}

void Quest::SetState(QuestState value)
{
    if (state == value)
        return;
    state = value;
    // Leaving the active state drops the subscriptions, or a quest taken again would count each
    // message twice.
    if (state != QuestState::Active) {
        isWaitingForReturn = false;
        MessageBus::StopListening(listening);
    }
    StateChanged.Raise(state);
}

Quest::CounterValue* Quest::Counter(int id)
{
    const auto found = std::ranges::find(counters, id, &CounterValue::id);
    return found == counters.end() ? nullptr : &*found;
}

void Quest::SetCounterMaximum(int id, int maximum)
{
    if (CounterValue* counter = Counter(id))
        counter->maximum = std::max(maximum, 0);
}

void Quest::AddToCounter(int id, int amount)
{
    CounterValue* counter = Counter(id);
    // While it waits for its giver the count is frozen, so a negative amount cannot undo a
    // finished errand.
    if (!counter || state != QuestState::Active || isWaitingForReturn)
        return;
    // From 2 of 3, adding 5 gives 3 and adding -4 gives 0. The clamp needs a maximum of at least
    // 0, which SetCounterMaximum keeps.
    counter->value = std::clamp(counter->value + amount, 0, counter->maximum);
    CountersChanged.Raise();
    CheckCounters();
}

void Quest::CheckCounters()
{
    // With no counters this test passes, which is how Accept completes a quest that counts
    // nothing.
    if (!std::ranges::all_of(counters, [](const CounterValue& counter) { return counter.value >= counter.maximum; }))
        return;
    if (asset->returnsToGiver)
        isWaitingForReturn = true;
    else
        SetState(QuestState::Successful);
}

bool Quest::HasActiveNode(std::string_view name) const
{
    return name == "Return" && state == QuestState::Active && isWaitingForReturn;
}

void Quest::Accept()
{
    if (state == QuestState::Active)
        return;
    for (CounterValue& counter : counters)
        counter.value = 0;
    isWaitingForReturn = false;
    SetState(QuestState::Active);
    // Listening comes before sending, so that a message the quest sends itself can count. The
    // handlers hold a bare this; their subscriptions end with the listening member.
    for (const QuestAsset::Counter& counter : asset->counters)
        MessageBus::Listen(listening, counter.message, counter.parameter,
                           [this, id = counter.id](const std::string&, const std::string&) { AddToCounter(id); });
    for (const auto& [message, parameter] : asset->messagesOnAccept)
        MessageBus::Send(message, parameter);
    // A quest with nothing to count is done as soon as it is taken, or once its giver is told.
    if (counters.empty())
        CheckCounters();
}

void Quest::HandIn()
{
    if (HasActiveNode("Return"))
        SetState(QuestState::Successful);
}

void QuestJournal::Add(const Ref<Quest>& quest)
{
    if (!quest)
        return;
    // A quest taken again moves to the front instead of being listed twice.
    std::erase(quests, quest);
    quests.insert(quests.begin(), quest);
}

Ref<Quest> QuestGiver::CurrentQuest() const
{
    for (const Ref<Quest>& quest : quests)
        if (quest->State() == QuestState::Inactive || quest->State() == QuestState::Active)
            return quest;
    // One failed or given up may be taken again; a won one is only talked about.
    for (const Ref<Quest>& quest : quests)
        if (quest->State() != QuestState::Successful || !quest->forbidsRepeatAfterSuccess)
            return quest;
    // Reached only when every quest is won and forbids a repeat, or when there are none.
    return quests.empty() ? Ref<Quest>() : quests.back();
}

Ref<Quest> QuestGiver::FirstActiveQuest() const
{
    for (const Ref<Quest>& quest : quests)
        if (quest->State() == QuestState::Active)
            return quest;
    return {};
}

void QuestGiver::StartDialogue(Object& player)
{
    if (const Ref<Quest> quest = CurrentQuest())
        Talk(player, quest);
}

void QuestGiver::StartDialogue(Object& player, std::string_view questId)
{
    for (const Ref<Quest>& quest : quests)
        if (quest->Id() == questId)
            return Talk(player, quest);
}

void QuestGiver::Talk(Object& player, const Ref<Quest>& quest)
{
    if (!Presenter) {
        Log("QuestGiver: no screen for the talk of " + quest->Id());
        return;
    }
    const QuestAsset& asset = quest->Asset();
    Dialogue talk{.questId = asset.id, .speaker = displayName, .title = asset.title, .accept = "OK"};
    // The presenter may run the answer later, so giver and player are held by handles that are
    // tested then, while the captured Ref keeps the quest alive.
    const Handle<QuestGiver> self = this;
    const Handle<Object> taker = player;
    switch (quest->State()) {
    case QuestState::Inactive:
    case QuestState::Failed:
    case QuestState::Abandoned:
        talk.text = asset.offer;
        talk.accept = "Accept";
        talk.decline = "Decline";
        talk.onAccept = [self, taker, quest] {
            if (!self || !taker)
                return;
            QuestJournal* journal = taker->Get<QuestJournal>();
            if (!journal)
                journal = &taker->Add<QuestJournal>();
            // Entered before Accept, so that listeners to the state change already find it in the
            // journal.
            journal->Add(quest);
            quest->Accept();
            Accepted.Raise(self, quest);
        };
        break;
    case QuestState::Active:
        if (quest->HasActiveNode("Return")) {
            talk.text = asset.completion;
            talk.onAccept = [quest] { quest->HandIn(); };
        } else {
            talk.text = asset.progress;
        }
        break;
    case QuestState::Successful: talk.text = asset.completion; break;
    }
    // A state without text opens no talk, so a quest with an empty offer cannot be taken here.
    if (!talk.text.empty())
        Presenter(std::move(talk));
}

} // namespace engine
