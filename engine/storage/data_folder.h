#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The one flat folder in which the game keeps what it writes. A name may be any text but the empty one, which throws:
// whatever would lead out of the folder is escaped.
class DataFolder {
public:
    // The user's XDG data folder, until another is set; an empty path when the user has no home.
    static const std::filesystem::path& Path();
    static void SetPath(std::filesystem::path folder);
    // The folder in the user's XDG data home: XDG_DATA_HOME, else the home that HOME or the system's user database
    // names. Nothing when none of them names one.
    static std::optional<std::filesystem::path> DefaultPath();

    // Takes the folder for this process alone, so that two copies of the game never write over each other's lives.
    // The system lets go of it when the process ends, however it ends. False when another process holds the folder,
    // or when the game cannot tell whether one does: HoldTrouble then says why, in words for the player. A folder
    // that cannot be opened is not held, and the saves that fail there tell why. A copy that is still ending (its last
    // save being written, or killed and not yet gone) is waited for up to the patience given.
    static bool Hold(std::chrono::milliseconds patience = {});
    static const std::optional<std::string>& HoldTrouble();
    // How long a starting copy waits for one that is ending: a closed game writes its last save before it goes.
    static constexpr std::chrono::milliseconds EndingCopyPatience{3000};

    static std::filesystem::path PathOf(std::string_view name);
    static bool Exists(std::string_view name);
    // Whether the file is on disk, once a write of it still to be done is done.
    static bool IsWritten(std::string_view name);
    // Waits until what is pending for the file is written.
    static void WaitFor(std::string_view name);

    // Nothing when the file is missing, cannot be read, does not match its check, or its check is damaged. A file
    // without any check, from before checks were kept or copied in by hand, is read, and `isUnchecked` tells so: what
    // reads it decides whether to take it, and then has it checked with AddCheck.
    static std::optional<std::string> Read(std::string_view name, bool* isUnchecked = nullptr);
    // Whether the folder held the check of any file as this run first used it. One that a build before checks wrote,
    // or that was copied without its checks, holds none; in one that does, a file that the game checks and that lacks
    // its check has been damaged, as the game writes the check beside the file.
    static bool KeepsChecks();
    // Writes the check of the file as it is now. False when it could not.
    static bool AddCheck(std::string_view name);
    // Whether the checks of two files say that each was last written with the same bytes: a copy written after its
    // file holds what the file was last written as. False when either check is missing or damaged.
    static bool AreLastWrittenAlike(std::string_view name, std::string_view other);
    // The file's bytes whatever its check says, for a reader that takes from a damaged file what still reads whole.
    static std::optional<std::string> ReadAsItStands(std::string_view name);

    // Replaces the file in one step, through a synced temporary one. On failure the old file is whole. A file is kept
    // with a check beside it, by which Read finds damage that leaves it well formed; a picture, which shows its own
    // damage, needs none.
    enum class Check { Kept, None };
    static bool Write(std::string_view name, std::string_view bytes, Check check = Check::Kept);

    // Replaces the file in the same way on a thread of its own, so that the caller does not wait for the disk. Files
    // are written one at a time, in the order handed over, and a newer one for a name still waiting takes its place.
    // Whatever reads, writes, tests or sets aside a name waits for what is pending for it.
    static void WriteLater(std::string_view name, std::string bytes);
    // The same with bytes that are made on that thread too, such as a picture's encoding.
    static void WriteLater(std::string_view name, std::function<std::string()> make, Check check);

    // Replaces `to` with what `from` holds once everything handed over before is written, in the same way and order
    // as WriteLater, without the bytes passing through the caller. A `from` that is then missing or damaged leaves
    // `to` as it was, and counts as a write that failed.
    static void CopyLater(std::string_view from, std::string_view to);

    // Waits until every file handed over is written.
    static void Flush();

    // Why the files handed over since the last call could not be written, oldest first.
    static std::vector<std::string> TakeFailedWrites();
    // How the writes, of either kind, that ended since the last call went: 0 when each file was written, else the
    // system's error number of the last that failed (ENOSPC for a full disk, EROFS or EACCES for a folder that cannot
    // be written). Nothing when no write ended since.
    static std::optional<int> TakeLastOutcome();
    // Whether each file whose write failed has since been written whole. A file deleted since counts as written.
    static bool IsAllWritten();
    // Each write that failed, and for whose file nothing newer was handed over, is handed over again on the writer's
    // thread. False when there is none.
    static bool RetryFailedWrites();

    // Renames a damaged file to "<name>.corrupt".
    static bool SetAside(std::string_view name);

    // Deletes the file and its check. False when it is still there.
    static bool Remove(std::string_view name);

    // Runs the task on the writer's thread, after what was handed over before it is written; Flush waits for it too.
    // Inside it, a file is deleted with RemoveOnWriter, which waits for nothing.
    static void Later(std::function<void()> task);
    static bool RemoveOnWriter(const std::filesystem::path& file);

    // Whether a file of the folder is the check of another, and no name's own; and the check of a file.
    static bool IsCheckFile(const std::filesystem::path& file);
    static std::filesystem::path CheckPathOf(const std::filesystem::path& file);

    // Tests and the pilot need not wait for the disk.
    static void SetSyncing(bool waitForDisk);
};

} // namespace engine
