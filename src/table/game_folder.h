// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game keeps its files and where it finds its sounds.
//
// The game folder holds the options and the records. It is chosen once at start-up: the
// folder given on the command line; else the current folder when it already holds one of the
// game's files (a player who keeps them beside the game keeps them there); else the per-user
// data folder of the desktop. The sounds are looked up in the game folder first (a player's
// own sounds win), then in the installed data folders.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace trimba {

// Tells whether a file is at that path.
using FileExists = std::function<bool(const std::string& path)>;

// The folders the game folder is chosen from.
struct FolderCandidates {
    std::optional<std::string> given;  // from the command line
    std::string current;               // the current folder
    std::string userData;              // the desktop's per-user data folder
};

// The files the game writes into its folder ("option.dll", "trimba2.dll").
const std::vector<std::string>& gameFolderFiles();

// The game folder out of `candidates`; `exists` looks into the current folder.
std::string chooseGameFolder(const FolderCandidates& candidates, const FileExists& exists);

// `name` inside `folder`; a folder "" or "." leaves the name as it is.
std::string pathIn(const std::string& folder, const std::string& name);

// The path of `name` in the first of `folders` that holds it; the path in the first folder
// when none does (or nothing when there is no folder at all).
std::string findFile(const std::string& name, const std::vector<std::string>& folders,
                     const FileExists& exists);

// A file exists at `path` on this computer (a regular file or a link to one).
bool regularFileExists(const std::string& path);

}  // namespace trimba
