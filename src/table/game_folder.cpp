// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/game_folder.h"

#include <filesystem>
#include <system_error>

#include "records/records_file.h"
#include "settings/options_file.h"

namespace trimba {

// Settles folders and paths by joining strings and asking an `exists` callback, so the choices
// reach the disk only through that callback. chooseGameFolder probes the current folder for each
// name from gameFolderFiles, while findFile probes one name across several folders; both build the
// probed path with pathIn.
const std::vector<std::string>& gameFolderFiles() {
    static const std::vector<std::string> files{kOptionsFile, kRecordsFile};
    return files;
}

std::string chooseGameFolder(const FolderCandidates& candidates, const FileExists& exists) {
    // An empty given folder counts as none given; any other is returned without a check that it
    // exists.
    if (candidates.given && !candidates.given->empty()) return *candidates.given;
    for (const std::string& file : gameFolderFiles()) {
        if (exists(pathIn(candidates.current, file))) return candidates.current;
    }
    // Without a data folder (no home folder) the files stay where the game was started.
    return candidates.userData.empty() ? candidates.current : candidates.userData;
}

std::string pathIn(const std::string& folder, const std::string& name) {
    if (folder.empty() || folder == ".") return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

std::string findFile(const std::string& name, const std::vector<std::string>& folders,
                     const FileExists& exists) {
    for (const std::string& folder : folders) {
        std::string path = pathIn(folder, name);
        if (exists(path)) return path;
    }
    // The fallback path need not exist: "x" with folders {"a", "b/"} gives "a/x".
    return folders.empty() ? name : pathIn(folders.front(), name);
}

bool regularFileExists(const std::string& path) {
    // With an error_code a failed query returns false instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace trimba
