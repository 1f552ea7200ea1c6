#pragma once

#include "engine/core/event.h"
#include "engine/storage/record.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Keeps values between runs, one file for each key in the data folder. A value is anything that a record's
// property can be, mostly a Ref to the record from which a whole graph hangs. An empty key throws.
class SaveStore {
public:
    enum class Outcome { Loaded, Missing, Unreadable };

    static bool Exists(std::string_view key);
    // Whether the key's file is on disk, waiting first for a write of it that SaveLater handed over.
    static bool IsWritten(std::string_view key);
    // Waits until a write of the key that SaveLater handed over is on disk.
    static void WaitFor(std::string_view key);

    // False when the value could not be written. The old file is whole then, and OnSaveFailed has been raised.
    template <class T>
    static bool Save(std::string_view key, const T& value)
    {
        static_assert(TypeOfValue<T>.canBeSaved);
        return Write(key, TypeOfValue<T>, &value);
    }
    static bool Save(std::string_view key, const char* text) { return Save(key, std::string(text)); }

    // Composes the file now, as Save does, but has it written on another thread, so that a large value costs the
    // caller no wait for the disk. False only when it could not be composed. A write that fails later leaves the old
    // file whole and raises OnSaveFailed when the frame ends; a kill before the write keeps the file before it.
    template <class T>
    static bool SaveLater(std::string_view key, const T& value)
    {
        static_assert(TypeOfValue<T>.canBeSaved);
        return Write(key, TypeOfValue<T>, &value, true);
    }

    // Has the file of one key written as another's too, on the writer's thread, once what was handed over before is
    // written: a second copy of a large value that needs no composing. Should it fail, the old file of `to` is whole,
    // as with SaveLater.
    static void CopyLater(std::string_view from, std::string_view to);

    // Waits until whatever SaveLater handed over is written, and tells of a failure among it.
    static void Flush();

    // Tells of a failure among what SaveLater handed over and has since been written. The frame loop calls it.
    static void CheckWrites();

    // The saved value, or the fallback when the key is missing or unreadable.
    template <class T>
    static T Load(std::string_view key, T fallback = T())
    {
        TryLoad(key, fallback);
        return fallback;
    }

    // How a file without its check is taken. In a folder that keeps no checks, from a build before them, it is read
    // as it stands. In one that keeps them it is damage, as the game writes a check beside every file, unless the
    // caller has no better copy and takes what can be read.
    enum class Unchecked { Damage, Take };

    // Changes the value only when it is loaded. An unreadable file is kept as "<key>.corrupt" when the key is next
    // saved. A file taken without its check is checked from then on.
    template <class T>
    static Outcome TryLoad(std::string_view key, T& value, Unchecked unchecked = Unchecked::Damage)
    {
        static_assert(TypeOfValue<T>.canBeSaved);
        T loaded{};
        const Outcome outcome = Read(key, TypeOfValue<T>, &loaded, unchecked);
        if (outcome == Outcome::Loaded)
            value = std::move(loaded);
        return outcome;
    }
    // Reads the key's file as it stands, whatever its check says, for a reader that takes from a damaged file what
    // still reads whole. Changes the value only when it reads; tells of nothing and changes nothing on disk.
    template <class T>
    static bool LoadAsItStands(std::string_view key, T& value)
    {
        static_assert(TypeOfValue<T>.canBeSaved);
        T loaded{};
        if (!ReadAsItStands(key, TypeOfValue<T>, &loaded))
            return false;
        value = std::move(loaded);
        return true;
    }
    // Reads, of the key's file as it stands, each element of the first list in it that still reads whole on its own:
    // what damage left of a list whose file no longer reads. An element that refers to another is not whole.
    template <class T>
    static std::vector<T> LoadEachAsItStands(std::string_view key)
    {
        static_assert(TypeOfValue<T>.canBeSaved);
        std::vector<T> values;
        for (std::string& text : ElementsAsTheyStand(key)) {
            T loaded{};
            if (ReadText(std::move(text), TypeOfValue<T>, &loaded))
                values.push_back(std::move(loaded));
        }
        return values;
    }
    // Whether the file of `copy` holds what the key's file was last written as, by their checks: so it does when it
    // was copied from the key's file after that was written.
    static bool IsCopyOfLastWritten(std::string_view copy, std::string_view key);

    // Whether the key's file had no check when it was last loaded in this run.
    static bool WasLoadedUnchecked(std::string_view key);
    // Has the key's file, when it reads whole under its check, written as another's too, at once. False when it is
    // missing, damaged or could not be written.
    static bool Copy(std::string_view from, std::string_view to);

    // Renames the key's file to "<key>.corrupt" at once, for a value that its reader cannot use.
    static void SetAside(std::string_view key);

    // Why saves fail now: None once every file whose write failed has been written whole since.
    enum class Trouble { None, NoSpace, ReadOnly, NoFolder, Other };
    static Trouble CurrentTrouble();
    // Raised by the first save that fails after saves worked, so that the game can tell the player.
    static inline Event<> OnSaveFailed;
    // Raised whenever CurrentTrouble changes, to None as well. While saves fail, CheckWrites hands over again every few
    // seconds each write that failed, unless a newer one of its key took its place.
    static inline Event<> OnSaveTroubleChanged;
    // Tries each failed write again now.
    static void TryAgain();

    // Raised once in a run for each file found damaged: read as unreadable, or set aside. The name is the key, or the
    // data folder's name of a file that another reader found damaged and told of through TellDamaged.
    static inline Event<std::string_view> OnDamaged;
    static void TellDamaged(std::string_view name);

private:
    static bool Write(std::string_view key, const ValueType& type, const void* value, bool isLater = false);
    static Outcome Read(std::string_view key, const ValueType& type, void* value, Unchecked unchecked);
    static bool ReadAsItStands(std::string_view key, const ValueType& type, void* value);
    static std::vector<std::string> ElementsAsTheyStand(std::string_view key);
    static bool ReadText(std::string text, const ValueType& type, void* value);
};

} // namespace engine
