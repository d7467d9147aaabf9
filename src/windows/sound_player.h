// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays the game's short sound files through the sound server (PulseAudio, or PipeWire's
// PulseAudio service). One sound at a time: a new sound stops the one still playing. A
// missing, oversized or unplayable file, or a machine without a sound server, leaves the game
// silent; nothing is shown and nothing waits.
//
// Each file is read once and kept decoded; it is read again only when it has changed on disk.
// A sound is sent to the server on a stream of its own that is closed when the sound has
// played out or is stopped: while nothing plays, no stream is open and nothing wakes.
//
// The sound server's client library (about 1.7 MB in memory with the codecs it brings, and
// never let go once loaded) is loaded only when a server may be there to play to (see
// soundServerMayBeThere); until then the player looks again at a later sound, at most once
// in a while, so that a server started while the game runs is still played through.

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "windows/sound_server_lookup.h"
#include "windows/wave_sound.h"

namespace trimba {

class SoundOutput;

class SoundPlayer {
  public:
    // `search` says where a sound server is looked for.
    explicit SoundPlayer(SoundServerSearch search = {});
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // The files the game may play. When one of them is there and a sound server may be, the
    // sound library is loaded now (or once allowLoading() is called, after holdLoading()), on
    // a thread of its own, so that the first sound does not wait for it (a sound asked for
    // meanwhile is played by that thread once the library is there). Otherwise it is loaded
    // at a later sound, once a sound file and a server are found, the same way.
    void expect(const std::vector<std::string>& filePaths);
    // Until allowLoading(), the library is not loaded: loading it (about 1 MB of libraries
    // and codecs) competes with a start for the processor and the system's locks. The latest
    // sound asked for meanwhile waits, and is played once the library is there; its wait for
    // allowLoading() does not make it too late to be played. Its file is read only then, and
    // not at all when no server may be there to play it to.
    void holdLoading();
    void allowLoading();

    // Starts the sound of that file, stopping the one still playing. Returns at once: the
    // connection to the server and the playing happen on a thread of the player's own.
    void play(const std::string& filePath);

    // The decoded sound kept for that file, or null when it was missing or no sound at its
    // last play, or when no server was there to play it to.
    std::shared_ptr<const WaveSound> kept(const std::string& filePath) const;

  private:
    struct Kept {
        std::shared_ptr<const WaveSound> sound;  // null: the file is no sound
        std::int64_t modifiedNs = 0;             // the file's time of change, ns since 1970
        std::int64_t size = 0;
    };
    // A sound asked for while the library was being loaded.
    struct Pending {
        std::shared_ptr<const WaveSound> sound;
        std::string name;
        std::chrono::steady_clock::time_point askedAt;
    };
    std::map<std::string, Kept> m_kept;  // by file path, as asked for
    // The sound of that file: the one kept, or read now when the file is new or has changed;
    // null when the file is missing or no sound. On the game's thread.
    std::shared_ptr<const WaveSound> read(const std::string& filePath);
    // The file's name without its folder.
    static std::string nameOf(const std::string& filePath);
    // Starts the loader; under the lock.
    void startLoading();
    // Whether a sound server may be there, looked for at most once a second (false in
    // between); under the lock.
    bool serverMayBeThere(std::chrono::steady_clock::time_point now);

    std::thread m_loader;  // loads the sound library ahead of the first sound
    std::mutex m_mutex;    // guards what follows, shared with the loader
    SoundServerSearch m_search;
    bool m_looked = false;  // a server was looked for, at m_lookedAt
    std::chrono::steady_clock::time_point m_lookedAt;
    bool m_loading = false;
    bool m_loaded = false;  // the loader has run: the library is there, or is missing
    bool m_held = false;    // holdLoading() until allowLoading()
    bool m_wanted = false;  // a sound file was there while loading was held
    // The file of the latest sound asked for while loading was held.
    std::string m_askedWhileHeld;
    Pending m_pending;
    std::unique_ptr<SoundOutput> m_output;
};

}  // namespace trimba
