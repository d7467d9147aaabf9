// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a sound server may be there to play to, looked for where the PulseAudio client
// library looks for its server when it starts none itself: a server named by the environment
// (PULSE_SERVER), by a client configuration file (default-server, or the switches that make
// the library try the machine's own network ports or the display's host), or by the X display
// (the root window's PULSE_SERVER, which the session's server publishes there), and the native
// socket of the user's server and of the system's. Only the environment, a few small files and
// the status of a few files are read: cheap enough to look again at a later sound, so that a
// server started meanwhile is found.
//
// Where the library would take the first of several places, every one of them is looked at,
// and whatever names a server counts, reachable or not: a server that the library could find
// is never missed, and the library is loaded for nothing now and then instead (a socket left
// behind by a server that died).

#include <functional>
#include <string>
#include <vector>

namespace trimba {

struct SoundServerSearch {
    // The system's client configuration file, with the "*.conf" files of its ".d" folder.
    std::string systemConfig = "/etc/pulse/client.conf";
    // The native sockets of a server that runs for the whole system.
    std::vector<std::string> systemSockets = {"/run/pulse/native", "/var/run/pulse/native"};
    // Whether the X display names a server; asked only while DISPLAY is set (the library looks
    // at the display only then). None: the display is not asked.
    std::function<bool()> displayNamesServer;
};

// True when a sound server may be reachable: something names one, or a socket is there.
bool soundServerMayBeThere(const SoundServerSearch& search);

}  // namespace trimba
