/*
 * Declares the records that the storage tests save, load and collect: some refer to each other in
 * cycles, some have subclasses, one has members of many kinds, and some keep their composed text.
 * Members are saved in the order declared, a subclass's before its base's, so a change of name,
 * order or initial value here changes the texts that the tests expect.
 */
#pragma once

#include "engine/storage/record.h"

namespace engine::samples {

NAMED_ENUM(Mood, Calm, Cross, Merry);
// Single bits, declared out of order: a set of Naps and Sings is saved as "Sings,Naps", by value.
NAMED_ENUM(Habit, Naps = 4, Sings = 1, Digs = 2);

class Owner;

class Animal : public Record {
    RECORD(Animal, Record);
    PROPERTY(std::string, Name);
    // The word class is needed because the member of the same name hides the type.
    PROPERTY(Ref<class Owner>, Owner);
};

class Dog : public Animal {
    RECORD(Dog, Animal);
    GUARDED_PROPERTY(int, Tricks, 3);
};

class Owner : public Record {
    RECORD(Owner, Record);
    PROPERTY(std::vector<Ref<Animal>>, Pets);
    PROPERTY(Ref<List<int>>, Numbers);
    PROPERTY(Ref<Owner>, Friend);
    // Not written to a save, so it is empty after loading.
    UNSAVED_PROPERTY(Ref<Owner>, Visitor);
};

using Scores = OrderedMap<enum Mood, int>;
using Diary = OrderedMap<int, std::vector<std::string>>;

class Everything : public Record {
    RECORD(Everything, Record);
    PROPERTY(bool, Flag);
    PROPERTY(int, Small, 7);
    PROPERTY(int64_t, Large);
    PROPERTY(float, Single);
    PROPERTY(double, Double);
    PROPERTY(Decimal, Exact);
    PROPERTY(std::optional<std::string>, Nickname);
    PROPERTY(enum Mood, Mood, Mood::Cross);
    PROPERTY(FlagSet<Habit>, Habits);
    PROPERTY(DateTime, Born);
    PROPERTY(Color, Tint);
    PROPERTY(Vec3, Place);
    PROPERTY(Quat, Turn, NoRotation);
    PROPERTY(std::deque<int>, Queue, 9);
    PROPERTY(Scores, ByMood);
    PROPERTY(Diary, ByYear);
    PROPERTY(Ref<Animal>, Mascot, New<Animal>());
};

// A record that keeps its composed text, and a subclass of it.
class Note : public SteadyRecord {
    RECORD(Note, SteadyRecord);
    PROPERTY(std::string, Words);
    PROPERTY(int, Stars);
    UNSAVED_PROPERTY(int, Reads);

public:
    void Star()
    {
        // Goes past the setter, so Changed has to follow, or the next save would reuse the kept
        // text with the old number.
        ++Stars_;
        Changed();
    }
};

class PinnedNote : public Note {
    RECORD(PinnedNote, Note);
    PROPERTY(bool, Pinned, true);
};

class Notebook : public Record {
    RECORD(Notebook, Record);
    PROPERTY(std::vector<Ref<Note>>, Notes);
};

} // namespace engine::samples
