// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Safe access to the game's small files: a write that never leaves a half-written file, and
// a read that never takes more than it needs, whatever lies at the path.

#include <cstddef>
#include <string>
#include <vector>

namespace trimba {

// Writes `bytes` to a fresh temporary file beside `path` and renames it over `path`. False on
// any failure (the directory is not writable, the target is a folder or a read-only file, the
// disk is full); the old file then stays as it was. The new file keeps the permissions of the
// one it replaces, or gets the user's default ones (umask) when there was none. A symbolic
// link at `path` stays: the file it points to is the one replaced, in its own folder.
bool writeFileAtomically(const std::string& path, const std::string& bytes);

struct FileHead {
    enum class Status {
        Ok,       // `bytes` holds the file's beginning
        Missing,  // nothing exists at the path
        Failed,   // something is there but cannot be read as a file (a folder, no permission)
    };
    Status status = Status::Failed;
    std::string bytes;      // at most the number of bytes asked for
    bool complete = false;  // the whole file fitted into `bytes`
};

// Reads at most `maxBytes` bytes from the beginning of the regular file at `path` (through a
// symbolic link); anything else there (a folder, a pipe, a device) is Failed, without waiting.
FileHead readFileHead(const std::string& path, std::size_t maxBytes);

// The lines of a file's beginning, without their line ends (CR LF, LF or a lone CR), at most
// `maxLines` of them. A last line without a line end counts only when the file is complete:
// otherwise it may have been cut off.
std::vector<std::string> splitLines(const FileHead& head, std::size_t maxLines);

}  // namespace trimba
