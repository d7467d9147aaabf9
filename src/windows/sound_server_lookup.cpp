// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/sound_server_lookup.h"

#include <dirent.h>
#include <pwd.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string_view>

// With the system's calls, as the player reads its sound files: the C++ streams and file system
// library would weigh more in the game's memory than the few lines they save.

namespace trimba {

namespace {

// The configuration files include one another at most this deep; deeper counts as a server
// named (a file that includes itself would never end otherwise).
constexpr int kMaxIncludeDepth = 8;

// A variable of the environment, or empty when it is unset or empty.
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The home folder, as the library finds it: HOME, or the user's entry in the system.
std::string homeFolder() {
    std::string home = variable("HOME");
    if (!home.empty()) return home;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
    return {};
}

bool isSocket(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The words the library reads as "no"; anything else, even a word it does not know, counts as
// a switch that may be on.
bool saysNo(std::string_view value) {
    for (const char* no : {"0", "n", "no", "f", "false", "off"})
        if (value.size() == std::string_view(no).size() &&
            ::strncasecmp(value.data(), no, value.size()) == 0)
            return true;
    return false;
}

bool configNamesServer(const std::string& path, int depth);

// Whether one line of a configuration file names a server; `path` is the file's own.
bool lineNamesServer(std::string_view line, const std::string& path, int depth) {
    // A comment runs from "#" or ";" to the end of the line, wherever it starts.
    line = trimmed(line.substr(0, line.find_first_of("#;")));
    if (line.empty() || line.front() == '[') return false;
    constexpr std::string_view include = ".include ";
    if (line.substr(0, include.size()) == include) {
        std::string included(trimmed(line.substr(include.size())));
        if (included.empty()) return false;
        // A relative name is taken from the including file's folder.
        if (included.front() != '/' && path.find('/') != std::string::npos)
            included = path.substr(0, path.rfind('/') + 1) + included;
        return depth >= kMaxIncludeDepth || configNamesServer(included, depth + 1);
    }
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) return false;
    const std::string_view key = trimmed(line.substr(0, equals));
    const std::string_view value = trimmed(line.substr(equals + 1));
    if (key == "default-server") return !value.empty();
    if (key == "auto-connect-localhost" || key == "auto-connect-display") return !saysNo(value);
    return false;
}

// Whether a client configuration file, or a file it includes, names a server.
bool configNamesServer(const std::string& path, int depth) {
    FILE* file = std::fopen(path.c_str(), "re");
    if (!file) return false;
    char* line = nullptr;
    size_t capacity = 0;
    bool named = false;
    ssize_t length = 0;
    while (!named && (length = ::getline(&line, &capacity, file)) >= 0)
        named = lineNamesServer(std::string_view(line, static_cast<size_t>(length)), path, depth);
    std::free(line);
    std::fclose(file);
    return named;
}

// Whether an entry of the folder whose name ends with `ending` (and is longer) has `found`
// true of its path.
bool anyEntryEndingWith(const std::string& folder, std::string_view ending,
                        const std::function<bool(const std::string&)>& found) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return false;
    bool any = false;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() > ending.size() && name.substr(name.size() - ending.size()) == ending &&
            found(folder + "/" + entry->d_name)) {
            any = true;
            break;
        }
    }
    ::closedir(dir);
    return any;
}

// Whether the file, or one of the "*.conf" files of its ".d" folder, names a server.
bool configWithFolderNamesServer(const std::string& path) {
    return configNamesServer(path, 0) ||
           anyEntryEndingWith(path + ".d", ".conf",
                              [](const std::string& file) { return configNamesServer(file, 0); });
}

// Whether a "*-runtime" entry of the folder (the link to the runtime folder that the library
// makes when XDG_RUNTIME_DIR is not set) holds a socket.
bool runtimeLinkHoldsSocket(const std::string& folder) {
    return anyEntryEndingWith(folder, "-runtime", [](const std::string& runtime) {
        return isSocket(runtime + "/native");
    });
}

}  // namespace

bool soundServerMayBeThere(const SoundServerSearch& search) {
    // Named by the environment, even when empty: the library decides what it makes of it.
    if (std::getenv("PULSE_SERVER")) return true;

    const std::string home = homeFolder();
    const std::string configHome = variable("XDG_CONFIG_HOME");
    // The library's folders of its own: the old one, and the one under the configuration folder.
    std::vector<std::string> pulseFolders;
    if (!home.empty()) {
        pulseFolders.push_back(home + "/.pulse");
        pulseFolders.push_back(home + "/.config/pulse");
    }
    if (!configHome.empty()) pulseFolders.push_back(configHome + "/pulse");

    // Named by a client configuration file: the one PULSE_CLIENTCONFIG names, the user's (in
    // PULSE_CONFIG_PATH, or in one of the library's folders) and the system's.
    std::vector<std::string> configs;
    if (const std::string named = variable("PULSE_CLIENTCONFIG"); !named.empty())
        configs.push_back(named);
    if (const std::string folder = variable("PULSE_CONFIG_PATH"); !folder.empty())
        configs.push_back(folder + "/client.conf");
    for (const std::string& folder : pulseFolders)
        configs.push_back(folder + "/client.conf");
    configs.push_back(search.systemConfig);
    for (const std::string& config : configs)
        if (configWithFolderNamesServer(config)) return true;

    // Named by the X display.
    if (std::getenv("DISPLAY") && search.displayNamesServer && search.displayNamesServer())
        return true;

    // The user's server's socket, in its runtime folder: PULSE_RUNTIME_PATH, the "pulse" folder
    // in XDG_RUNTIME_DIR, or without either a "*-runtime" link in one of the library's folders
    // (or in PULSE_STATE_PATH, where older versions of the library made it).
    if (const std::string runtime = variable("PULSE_RUNTIME_PATH");
        !runtime.empty() && isSocket(runtime + "/native"))
        return true;
    if (const std::string runtime = variable("XDG_RUNTIME_DIR");
        !runtime.empty() && isSocket(runtime + "/pulse/native"))
        return true;
    if (const std::string state = variable("PULSE_STATE_PATH"); !state.empty())
        pulseFolders.push_back(state);
    for (const std::string& folder : pulseFolders)
        if (runtimeLinkHoldsSocket(folder)) return true;

    // The system's server.
    for (const std::string& socket : search.systemSockets)
        if (isSocket(socket)) return true;
    return false;
}

}  // namespace trimba
