// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/sound_player.h"

#include <dlfcn.h>
#include <pulse/pulseaudio.h>
#include <sys/stat.h>

#include <algorithm>
#include <utility>

namespace trimba {

namespace {

using Clock = std::chrono::steady_clock;

// The latency asked of the server for a sound: short enough for a click to be heard as the
// card flies, long enough for the server to keep up on a busy machine.
constexpr pa_usec_t kLatencyUs = 40 * PA_USEC_PER_MSEC;
// A sound that waited this long for the server to answer is late: it is dropped.
constexpr auto kStaleAfter = std::chrono::milliseconds(200);
// After a failed connection (no server), or a look for a server that found none, the next
// sound tries again only after this while.
constexpr auto kRetryAfter = std::chrono::seconds(1);

// The functions of the PulseAudio client library the player calls. The library is loaded
// only once the game has a sound file and a server may be there: with the codecs it brings
// (FLAC, Vorbis, Opus, MP3, through libsndfile) it weighs about 1.7 MB in every process that
// loads it, and it cannot be let go (it is linked to be kept).
#define TRIMBA_PULSE_FUNCTIONS(F)    \
    F(pa_channel_map_init_extend)    \
    F(pa_context_connect)            \
    F(pa_context_disconnect)         \
    F(pa_context_get_state)          \
    F(pa_context_new_with_proplist)  \
    F(pa_context_set_state_callback) \
    F(pa_context_unref)              \
    F(pa_mainloop_api_once)          \
    F(pa_operation_cancel)           \
    F(pa_operation_unref)            \
    F(pa_proplist_free)              \
    F(pa_proplist_new)               \
    F(pa_proplist_sets)              \
    F(pa_sample_spec_valid)          \
    F(pa_stream_connect_playback)    \
    F(pa_stream_disconnect)          \
    F(pa_stream_drain)               \
    F(pa_stream_get_state)           \
    F(pa_stream_new_with_proplist)   \
    F(pa_stream_set_state_callback)  \
    F(pa_stream_set_write_callback)  \
    F(pa_stream_unref)               \
    F(pa_stream_write)               \
    F(pa_threaded_mainloop_free)     \
    F(pa_threaded_mainloop_get_api)  \
    F(pa_threaded_mainloop_lock)     \
    F(pa_threaded_mainloop_new)      \
    F(pa_threaded_mainloop_set_name) \
    F(pa_threaded_mainloop_start)    \
    F(pa_threaded_mainloop_stop)     \
    F(pa_threaded_mainloop_unlock)   \
    F(pa_usec_to_bytes)

struct PulseLibrary {
// A member named as the function it points to: the name cannot stand in parentheses.
// NOLINTNEXTLINE(bugprone-macro-parentheses)
#define TRIMBA_PULSE_POINTER(name) decltype(&::name) name = nullptr;
    TRIMBA_PULSE_FUNCTIONS(TRIMBA_PULSE_POINTER)
#undef TRIMBA_PULSE_POINTER
};

// The library, loaded on the first call (from any thread); null when it is not there or
// lacks one of the functions: the game is silent then.
const PulseLibrary* pulseLibrary() {
    static const PulseLibrary* const library = []() -> const PulseLibrary* {
        void* handle = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!handle) return nullptr;
        static PulseLibrary functions;
        bool complete = true;
#define TRIMBA_PULSE_LOAD(name)                                                        \
    functions.name = reinterpret_cast<decltype(functions.name)>(dlsym(handle, #name)); \
    complete = complete && functions.name;
        TRIMBA_PULSE_FUNCTIONS(TRIMBA_PULSE_LOAD)
#undef TRIMBA_PULSE_LOAD
        if (!complete) {
            dlclose(handle);
            return nullptr;
        }
        return &functions;
    }();
    return library;
}

// The library's functions, once pulseLibrary() has found them: only a player that found
// them plays.
const PulseLibrary& pulse() {
    return *pulseLibrary();
}

// The file's status when it is a regular file (or a link to one); false otherwise. With the
// system's call: the C++ library's file system code would weigh more in the game's memory
// than the few lines it saves.
bool regularFile(const std::string& path, struct stat& status) {
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

pa_sample_format_t sampleFormat(WaveSound::Format format) {
    switch (format) {
        case WaveSound::Format::U8:
            return PA_SAMPLE_U8;
        case WaveSound::Format::S16:
            return PA_SAMPLE_S16LE;
        case WaveSound::Format::S24:
            return PA_SAMPLE_S24LE;
        case WaveSound::Format::S32:
            return PA_SAMPLE_S32LE;
        case WaveSound::Format::Float32:
            break;
    }
    return PA_SAMPLE_FLOAT32LE;
}

}  // namespace

// The connection to the sound server and the one stream of the sound that plays. Everything
// here runs under the lock of the server thread's loop: the game's thread takes it for a
// moment in play(), the server thread holds it while it runs the callbacks.
class SoundOutput {
  public:
    SoundOutput() = default;
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    // Stops the sound that plays and starts `sound` (none: only stops), asked for at
    // `askedAt`.
    void play(std::shared_ptr<const WaveSound> sound, const std::string& name,
              Clock::time_point askedAt);

  private:
    static void connectNow(pa_mainloop_api*, void* self);
    static void onContextState(pa_context* context, void* self);
    static void onStreamState(pa_stream* stream, void* self);
    static void onWritable(pa_stream* stream, size_t bytes, void* self);
    static void onDrained(pa_stream* stream, int success, void* self);

    bool startThread();
    void startStream();
    void stopStream();
    void dropContext();
    void connectionFailed();

    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    bool m_connecting = false;
    bool m_closing = false;
    bool m_failed = false;
    Clock::time_point m_failedAt;

    std::shared_ptr<const WaveSound> m_sound;  // playing, or waiting for the connection
    std::string m_name;
    Clock::time_point m_askedAt;
    pa_stream* m_stream = nullptr;
    pa_operation* m_drain = nullptr;
    size_t m_written = 0;  // bytes of m_sound sent so far
};

SoundOutput::~SoundOutput() {
    if (!m_loop) return;
    pulse().pa_threaded_mainloop_lock(m_loop);
    m_closing = true;
    stopStream();
    m_sound.reset();
    dropContext();
    pulse().pa_threaded_mainloop_unlock(m_loop);
    pulse().pa_threaded_mainloop_stop(m_loop);
    pulse().pa_threaded_mainloop_free(m_loop);
}

bool SoundOutput::startThread() {
    if (m_loop) return true;
    m_loop = pulse().pa_threaded_mainloop_new();
    if (!m_loop) return false;
    pulse().pa_threaded_mainloop_set_name(m_loop, "sound");
    if (pulse().pa_threaded_mainloop_start(m_loop) < 0) {
        pulse().pa_threaded_mainloop_free(m_loop);
        m_loop = nullptr;
        return false;
    }
    return true;
}

void SoundOutput::play(std::shared_ptr<const WaveSound> sound, const std::string& name,
                       Clock::time_point askedAt) {
    if (!m_loop && !sound) return;
    if (!startThread()) return;
    pulse().pa_threaded_mainloop_lock(m_loop);
    stopStream();
    m_sound = std::move(sound);
    m_name = name;
    m_askedAt = askedAt;
    if (m_sound) {
        if (m_context) {
            const pa_context_state_t state = pulse().pa_context_get_state(m_context);
            if (state == PA_CONTEXT_READY) {
                startStream();
            } else if (!PA_CONTEXT_IS_GOOD(state)) {
                dropContext();
            }
        }
        // Connecting happens on the server thread: looking the server up and opening its
        // socket are not for the game's thread to wait on.
        if (!m_context && !m_connecting && (!m_failed || m_askedAt - m_failedAt >= kRetryAfter)) {
            m_connecting = true;
            pulse().pa_mainloop_api_once(pulse().pa_threaded_mainloop_get_api(m_loop), connectNow,
                                         this);
        }
    }
    pulse().pa_threaded_mainloop_unlock(m_loop);
}

void SoundOutput::connectNow(pa_mainloop_api* api, void* self) {
    auto* out = static_cast<SoundOutput*>(self);
    if (out->m_closing) return;
    pa_proplist* props = pulse().pa_proplist_new();
    pulse().pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, "Тримба");
    pulse().pa_proplist_sets(props, PA_PROP_APPLICATION_ID, "trimba");
    out->m_context = pulse().pa_context_new_with_proplist(api, nullptr, props);
    pulse().pa_proplist_free(props);
    if (!out->m_context) {
        out->connectionFailed();
        return;
    }
    pulse().pa_context_set_state_callback(out->m_context, onContextState, out);
    // No server is started for us: without one the game is silent.
    if (pulse().pa_context_connect(out->m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        out->connectionFailed();
}

void SoundOutput::connectionFailed() {
    m_connecting = false;
    m_failed = true;
    m_failedAt = Clock::now();
    stopStream();
    m_sound.reset();
}

void SoundOutput::onContextState(pa_context* context, void* self) {
    auto* out = static_cast<SoundOutput*>(self);
    if (context != out->m_context) return;
    const pa_context_state_t state = pulse().pa_context_get_state(context);
    if (state == PA_CONTEXT_READY) {
        out->m_connecting = false;
        out->m_failed = false;
        // A sound that waited too long for the connection would come late: it is left out.
        if (out->m_sound && !out->m_stream) {
            if (Clock::now() - out->m_askedAt <= kStaleAfter)
                out->startStream();
            else
                out->m_sound.reset();
        }
    } else if (!PA_CONTEXT_IS_GOOD(state)) {
        // The server went away or was never there; the context is let go at the next sound.
        out->connectionFailed();
    }
}

void SoundOutput::dropContext() {
    if (!m_context) return;
    pulse().pa_context_set_state_callback(m_context, nullptr, nullptr);
    pulse().pa_context_disconnect(m_context);
    pulse().pa_context_unref(m_context);
    m_context = nullptr;
    m_connecting = false;
}

void SoundOutput::startStream() {
    const WaveSound& sound = *m_sound;
    pa_sample_spec spec{sampleFormat(sound.format), static_cast<uint32_t>(sound.rate),
                        static_cast<uint8_t>(sound.channels)};
    pa_channel_map map;
    if (!pulse().pa_sample_spec_valid(&spec) ||
        !pulse().pa_channel_map_init_extend(&map, spec.channels, PA_CHANNEL_MAP_WAVEEX)) {
        m_sound.reset();
        return;
    }
    pa_proplist* props = pulse().pa_proplist_new();
    pulse().pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "event");
    pulse().pa_proplist_sets(props, PA_PROP_MEDIA_NAME, m_name.c_str());
    m_stream = pulse().pa_stream_new_with_proplist(m_context, m_name.c_str(), &spec, &map, props);
    pulse().pa_proplist_free(props);
    if (!m_stream) {
        m_sound.reset();
        return;
    }
    m_written = 0;
    pulse().pa_stream_set_state_callback(m_stream, onStreamState, this);
    pulse().pa_stream_set_write_callback(m_stream, onWritable, this);
    pa_buffer_attr attr;
    attr.maxlength = static_cast<uint32_t>(-1);
    attr.tlength = static_cast<uint32_t>(pulse().pa_usec_to_bytes(kLatencyUs, &spec));
    // Playing starts with the first piece the server asks for.
    attr.prebuf = static_cast<uint32_t>(-1);
    attr.minreq = static_cast<uint32_t>(-1);
    attr.fragsize = static_cast<uint32_t>(-1);
    if (pulse().pa_stream_connect_playback(m_stream, nullptr, &attr, PA_STREAM_ADJUST_LATENCY,
                                           nullptr, nullptr) < 0) {
        stopStream();
        m_sound.reset();
    }
}

void SoundOutput::stopStream() {
    if (m_drain) {
        pulse().pa_operation_cancel(m_drain);
        pulse().pa_operation_unref(m_drain);
        m_drain = nullptr;
    }
    if (!m_stream) return;
    pulse().pa_stream_set_state_callback(m_stream, nullptr, nullptr);
    pulse().pa_stream_set_write_callback(m_stream, nullptr, nullptr);
    if (PA_STREAM_IS_GOOD(pulse().pa_stream_get_state(m_stream)))
        pulse().pa_stream_disconnect(m_stream);
    pulse().pa_stream_unref(m_stream);
    m_stream = nullptr;
}

void SoundOutput::onStreamState(pa_stream* stream, void* self) {
    auto* out = static_cast<SoundOutput*>(self);
    if (stream != out->m_stream) return;
    if (!PA_STREAM_IS_GOOD(pulse().pa_stream_get_state(stream))) {
        out->stopStream();
        out->m_sound.reset();
    }
}

void SoundOutput::onWritable(pa_stream* stream, size_t bytes, void* self) {
    auto* out = static_cast<SoundOutput*>(self);
    if (stream != out->m_stream || !out->m_sound || out->m_drain) return;
    const std::vector<uint8_t>& samples = out->m_sound->samples;
    const size_t count = std::min(bytes, samples.size() - out->m_written);
    if (count > 0 && pulse().pa_stream_write(stream, samples.data() + out->m_written, count,
                                             nullptr, 0, PA_SEEK_RELATIVE) == 0)
        out->m_written += count;
    // All of it is with the server: once it has played out, the stream is closed.
    if (out->m_written == samples.size())
        out->m_drain = pulse().pa_stream_drain(stream, onDrained, out);
}

void SoundOutput::onDrained(pa_stream* stream, int, void* self) {
    auto* out = static_cast<SoundOutput*>(self);
    if (stream != out->m_stream) return;
    pulse().pa_operation_unref(out->m_drain);
    out->m_drain = nullptr;
    out->stopStream();
    out->m_sound.reset();
}

SoundPlayer::SoundPlayer(SoundServerSearch search) : m_search(std::move(search)) {}

SoundPlayer::~SoundPlayer() {
    if (m_loader.joinable()) m_loader.join();
}

bool SoundPlayer::serverMayBeThere(Clock::time_point now) {
    if (m_looked && now - m_lookedAt < kRetryAfter) return false;
    m_looked = true;
    m_lookedAt = now;
    return soundServerMayBeThere(m_search);
}

void SoundPlayer::expect(const std::vector<std::string>& filePaths) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_loading || m_loaded) return;
    struct stat status {};
    for (const std::string& path : filePaths) {
        if (!regularFile(path, status)) continue;
        if (m_held)
            m_wanted = true;
        else if (serverMayBeThere(Clock::now()))
            startLoading();
        return;
    }
}

void SoundPlayer::holdLoading() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_held = true;
}

void SoundPlayer::allowLoading() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_held) return;
    m_held = false;
    if (m_loading || m_loaded) return;
    const std::string asked = std::exchange(m_askedWhileHeld, {});
    if (asked.empty() && !m_wanted) return;
    const Clock::time_point now = Clock::now();
    // No server to play to: the sound asked for meanwhile is not played, nor read.
    if (!serverMayBeThere(now)) return;
    if (!asked.empty()) m_pending = {read(asked), nameOf(asked), now};
    if (!m_pending.sound && !m_wanted) return;
    startLoading();
}

void SoundPlayer::startLoading() {
    m_loading = true;
    m_loader = std::thread([this] {
        const bool found = pulseLibrary() != nullptr;
        const std::lock_guard<std::mutex> loadedLock(m_mutex);
        m_loading = false;
        m_loaded = true;
        // The sound asked for meanwhile plays now, unless it waited too long to be one.
        if (found && m_pending.sound && Clock::now() - m_pending.askedAt <= kStaleAfter) {
            m_output = std::make_unique<SoundOutput>();
            m_output->play(std::move(m_pending.sound), m_pending.name, m_pending.askedAt);
        }
        m_pending = {};
    });
}

void SoundPlayer::play(const std::string& filePath) {
    // Before the library is loaded, a sound is read only when a server may be there to play
    // it to; the library is loaded then, by the loader, which plays it.
    bool load = false;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_held && !m_loading && !m_output) {
            // Read once loading is allowed, and only when a server may be there to play it to:
            // the start is not kept waiting for a file it may never play.
            m_askedWhileHeld = filePath;
            return;
        }
        if (!m_held && !m_loading && !m_loaded) {
            if (!serverMayBeThere(Clock::now())) return;
            load = true;
        }
    }
    std::shared_ptr<const WaveSound> sound = read(filePath);
    std::string name = nameOf(filePath);
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_loading) {
        // The library is still being loaded: the loader plays the latest sound asked for once
        // it is there, and the game's thread waits for nothing.
        m_pending = {std::move(sound), std::move(name), Clock::now()};
        return;
    }
    if (!m_output) {
        if (!sound) return;
        if (load) {
            m_pending = {std::move(sound), std::move(name), Clock::now()};
            startLoading();
            return;
        }
        if (!pulseLibrary()) return;
        m_output = std::make_unique<SoundOutput>();
    }
    m_output->play(std::move(sound), name, Clock::now());
}

std::shared_ptr<const WaveSound> SoundPlayer::read(const std::string& filePath) {
    struct stat status {};
    if (!regularFile(filePath, status)) {
        // Gone: what was read from it before is forgotten.
        m_kept.erase(filePath);
        return nullptr;
    }
    const std::int64_t size = status.st_size;
    const std::int64_t modified =
        std::int64_t{status.st_mtim.tv_sec} * 1000000000 + status.st_mtim.tv_nsec;
    auto it = m_kept.find(filePath);
    if (it == m_kept.end() || it->second.size != size || it->second.modifiedNs != modified)
        it = m_kept.insert_or_assign(filePath, Kept{readWaveFile(filePath), modified, size}).first;
    return it->second.sound;
}

std::string SoundPlayer::nameOf(const std::string& filePath) {
    return filePath.substr(filePath.find_last_of('/') + 1);
}

std::shared_ptr<const WaveSound> SoundPlayer::kept(const std::string& filePath) const {
    auto it = m_kept.find(filePath);
    return it == m_kept.end() ? nullptr : it->second.sound;
}

}  // namespace trimba
