#pragma once

#include <string_view>

namespace engine {

// Files of the data folder that belong to something known by an identity: a person's look and portrait, a flag that one
// life has set. Once that identity is named by no other file and by no record that exists, nothing can ask for such a
// file again, and it only fills the folder.
class UnreferencedFiles {
public:
    // Deletes each file whose name holds identities that are named by no record that can still be reached (the cycles
    // of what was let go are collected first) and, once every write handed over is written, by no other file; a file
    // named only by a file deleted so goes too. It runs on the writer's thread, so that a frame does not wait for the
    // folder to be read: DataFolder::Flush waits for it. While `guard`, a file that names owners, is set aside as
    // damaged, no file as old as its setting aside is deleted: what it named before its damage cannot be known.
    static void Remove(std::string_view guard = {});
};

} // namespace engine
