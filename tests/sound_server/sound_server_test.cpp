// SPDX-License-Identifier: GPL-3.0-or-later
// The player under a real sound server: scripts/check_sounds.sh starts a private PulseAudio
// server whose null sink takes 16-bit mono at 22050 Hz, the format of the game's sound files,
// so that the sounds reach its monitor sample for sample. The monitor is recorded while the
// player plays what a deal plays, and every sound is looked for in the recording.

#include <gtest/gtest.h>
#include <pulse/pulseaudio.h>
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "windows/sound_player.h"
#include "windows/wave_sound.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using ms = std::chrono::milliseconds;

constexpr int kRate = 22050;
constexpr const char* kMonitor = "trimba_null.monitor";
// A recorded sample that differs from the sound's by more than this is not the sound's.
constexpr int kTolerance = 4;

// The private server's address, as the script gave it (PULSE_SERVER), or null without one;
// kept from the first call on, so that a test may take the variable away from the player.
const char* serverAddress() {
    static const std::string address =
        std::getenv("PULSE_SERVER") ? std::getenv("PULSE_SERVER") : "";
    return address.empty() ? nullptr : address.c_str();
}

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Records the sink's monitor on a thread of its own, noting when each piece arrived.
class Recorder {
  public:
    Recorder() {
        const pa_sample_spec spec{PA_SAMPLE_S16LE, kRate, 1};
        pa_buffer_attr attr{};
        attr.maxlength = static_cast<uint32_t>(-1);
        attr.fragsize = static_cast<uint32_t>(pa_usec_to_bytes(2 * PA_USEC_PER_MSEC, &spec));
        int error = 0;
        m_stream = pa_simple_new(serverAddress(), "sound check", PA_STREAM_RECORD, kMonitor,
                                 "monitor", &spec, nullptr, &attr, &error);
        if (!m_stream) {
            m_error = pa_strerror(error);
            return;
        }
        m_thread = std::thread([this] { run(); });
        // Only once the first samples came is the recording known to run.
        while (!m_started)
            std::this_thread::sleep_for(ms(1));
    }
    ~Recorder() { stop(); }
    const std::string& error() const { return m_error; }

    void stop() {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
        if (m_stream) pa_simple_free(m_stream);
        m_stream = nullptr;
    }
    // The samples, and for each piece the index of its end and the time it arrived.
    std::vector<int16_t> samples;
    std::vector<std::pair<size_t, Clock::time_point>> arrivals;

    // The first sample that arrived at `time` or later.
    size_t firstArrivedAt(Clock::time_point time) const {
        size_t index = 0;
        for (const auto& [end, arrived] : arrivals) {
            if (arrived >= time) return index;
            index = end;
        }
        return index;
    }
    // When the sample at `index` had arrived.
    Clock::time_point arrivalOf(size_t index) const {
        auto it = std::upper_bound(arrivals.begin(), arrivals.end(), index,
                                   [](size_t i, const auto& a) { return i < a.first; });
        return it == arrivals.end() ? Clock::time_point::max() : it->second;
    }

  private:
    void run() {
        int16_t piece[44];  // 2 ms
        while (!m_stop) {
            int error = 0;
            if (pa_simple_read(m_stream, piece, sizeof piece, &error) < 0) break;
            const auto now = Clock::now();
            std::lock_guard lock(m_mutex);
            samples.insert(samples.end(), piece, piece + std::size(piece));
            arrivals.emplace_back(samples.size(), now);
            m_started = true;
        }
        m_started = true;
    }
    pa_simple* m_stream = nullptr;
    std::string m_error;
    std::thread m_thread;
    std::mutex m_mutex;
    std::atomic<bool> m_stop{false}, m_started{false};
};

// The playback streams the server has open now, or -1 when it did not answer.
int streamsAtServer() {
    pa_mainloop* loop = pa_mainloop_new();
    pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "sound check");
    int count = -1;
    bool done = false;
    if (pa_context_connect(context, serverAddress(), PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        pa_operation* op = nullptr;
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (!done && Clock::now() < deadline) {
            pa_mainloop_iterate(loop, 0, nullptr);
            const pa_context_state_t state = pa_context_get_state(context);
            if (!PA_CONTEXT_IS_GOOD(state)) break;
            if (state == PA_CONTEXT_READY && !op) {
                count = 0;
                struct Tally {
                    int* count;
                    bool* done;
                } tally{&count, &done};
                op = pa_context_get_sink_input_info_list(
                    context,
                    [](pa_context*, const pa_sink_input_info* info, int eol, void* t) {
                        auto* counted = static_cast<Tally*>(t);
                        if (eol)
                            *counted->done = true;
                        else if (info)
                            ++*counted->count;
                    },
                    &tally);
                while (!done && Clock::now() < deadline)
                    pa_mainloop_iterate(loop, 1, nullptr);
                if (!done) count = -1;
            }
            std::this_thread::sleep_for(ms(1));
        }
        if (op) pa_operation_unref(op);
    }
    pa_context_disconnect(context);
    pa_context_unref(context);
    pa_mainloop_free(loop);
    return done ? count : -1;
}

// Waits up to `limit` for the server to have `wanted` playback streams; how many it had last.
int awaitStreams(int wanted, ms limit) {
    const auto deadline = Clock::now() + limit;
    int count = streamsAtServer();
    while (count != wanted && Clock::now() < deadline) {
        std::this_thread::sleep_for(ms(20));
        count = streamsAtServer();
    }
    return count;
}

// Times the player's sound thread gave up the processor so far, or -1 when it is not there.
long soundThreadSwitches() {
    for (const auto& task : fs::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name != "sound") continue;
        std::ifstream status(task.path() / "status");
        long total = 0;
        for (std::string line; std::getline(status, line);)
            if (line.find("ctxt_switches:") != std::string::npos)
                total += std::atol(line.substr(line.find(':') + 1).c_str());
        return total;
    }
    return -1;
}

class SoundServerTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = fs::temp_directory_path() / ("trimba-sounds-" + std::to_string(getpid()));
        fs::create_directories(dir_);
        const std::string command = std::string(TRIMBA_MAKE_SOUNDS) + " " + dir_.string();
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }
    void SetUp() override {
        if (!serverAddress())
            GTEST_SKIP() << "no sound server: run by scripts/check_sounds.sh, which starts one";
        ASSERT_EQ(streamsAtServer(), 0) << "the server does not answer, or plays already";
    }
    static std::string file(int n) { return (dir_ / (std::to_string(n) + ".dll")).string(); }
    static std::vector<int16_t> samplesOf(int n) {
        const auto sound = trimba::readWaveFile(file(n));
        std::vector<int16_t> s(sound->samples.size() / 2);
        for (size_t i = 0; i < s.size(); ++i)
            s[i] = static_cast<int16_t>(sound->samples[2 * i] | sound->samples[2 * i + 1] << 8);
        return s;
    }
    static fs::path dir_;
};
fs::path SoundServerTest::dir_;

// How many samples from `at` on are the sound's own, from its sample `from` on.
size_t matching(const std::vector<int16_t>& rec, size_t at, const std::vector<int16_t>& sound,
                size_t from = 0) {
    size_t n = 0;
    while (at + n < rec.size() && from + n < sound.size() &&
           std::abs(rec[at + n] - sound[from + n]) <= kTolerance)
        ++n;
    return n;
}

// When the server takes a new stream in, the sink goes back over the output it had worked out
// ahead and mixes the new sound in from the start; its monitor has handed the part before on
// already, and the recording lacks that much of the new sound's start (about 1.6 ms here; a
// sound card's buffer is rewritten and plays all of it). Never more than this.
constexpr size_t kMaxLostStart = kRate / 100;
// What must be left of a sound to be found: 0.4 ms. A click stopped 5 ms after it began may
// have hardly more in the recording.
constexpr size_t kMinFound = 9;

// Where `sound` starts at `at` in the recording: from which of its first samples on there are
// kMinFound of its samples, the sample before not being the sound's (so it is not the same
// sound going on from an earlier start); -1 when it does not start there.
int startAt(const std::vector<int16_t>& rec, size_t at, const std::vector<int16_t>& sound) {
    for (size_t from = 0; from < kMaxLostStart; ++from) {
        if (std::abs(rec[at] - sound[from]) > kTolerance) continue;
        if (at > 0 && from > 0 && std::abs(rec[at - 1] - sound[from - 1]) <= kTolerance) continue;
        if (matching(rec, at, sound, from) >= kMinFound) return static_cast<int>(from);
    }
    return -1;
}

// A deal's twelve clicks at the gaps of the dealing speeds and of a busy machine, then the
// showdown's sound, and a menu command's click two seconds later: each is heard from its
// start, within 50 ms of the request, stops the one before it, and the last two play out
// whole. Only a click stopped within 10 ms may be missing: the next one may have come before
// the server had begun it, on a busy machine.
TEST_F(SoundServerTest, EveryClickOfADealAndTheShowdownAreHeardOnTime) {
    const std::vector<int16_t> click = samplesOf(1), showdown = samplesOf(7);
    struct Played {
        int file;
        ms before;  // the wait before it is asked for
    };
    const std::vector<Played> sequence = {
        {1, ms(0)}, {1, ms(5)},  {1, ms(80)}, {1, ms(12)}, {1, ms(40)}, {1, ms(25)},  {1, ms(60)},
        {1, ms(8)}, {1, ms(70)}, {1, ms(33)}, {1, ms(15)}, {1, ms(50)}, {7, ms(120)}, {1, ms(2000)},
    };
    Recorder recorder;
    ASSERT_EQ(recorder.error(), "");
    trimba::SoundPlayer player;
    std::vector<Clock::time_point> asked;
    auto next = Clock::now() + ms(300);  // the server's latency settles meanwhile
    for (const Played& p : sequence) {
        next += p.before;
        std::this_thread::sleep_until(next);
        asked.push_back(Clock::now());
        player.play(file(p.file));
    }
    std::this_thread::sleep_for(ms(600));
    recorder.stop();
    if (const char* keep = std::getenv("TRIMBA_KEEP_RECORDING")) {
        std::ofstream out(keep, std::ios::binary);
        out.write(reinterpret_cast<const char*>(recorder.samples.data()),
                  static_cast<std::streamsize>(2 * recorder.samples.size()));
    }

    const std::vector<int16_t>& rec = recorder.samples;
    auto samplesOfFile = [&](int n) -> const std::vector<int16_t>& {
        return n == 1 ? click : showdown;
    };
    // Every start of a sound in the recording.
    struct Start {
        size_t at;    // where in the recording
        size_t from;  // its first sample there (the recording may lack its very start)
        int file;
        int played = -1;  // the request it answers, by its place in the sequence
    };
    std::vector<Start> starts;
    for (size_t at = 0; at < rec.size(); ++at) {
        for (int n : {1, 7}) {
            if (const int from = startAt(rec, at, samplesOfFile(n)); from >= 0) {
                starts.push_back({at, static_cast<size_t>(from), n});
                break;
            }
        }
    }
    // Each answers the latest request of its sound that came at most 50 ms before it and after
    // the request of the start before; a click stopped as soon as it began may have left no
    // start, so the starts are taken from the last on.
    int request = static_cast<int>(sequence.size());
    for (auto it = starts.rbegin(); it != starts.rend(); ++it) {
        const Clock::time_point arrived = recorder.arrivalOf(it->at);
        for (int k = request - 1; k >= 0; --k) {
            if (sequence[k].file == it->file && asked[k] <= arrived &&
                arrived <= asked[k] + ms(50)) {
                it->played = request = k;
                break;
            }
        }
    }
    std::vector<const Start*> answer(sequence.size(), nullptr);
    for (const Start& start : starts) {
        if (start.played < 0) {
            ADD_FAILURE() << start.file << ".dll starts at sample " << start.at
                          << ", not within 50 ms of a request for it";
        } else {
            answer[start.played] = &start;
        }
    }
    for (size_t k = 0; k < sequence.size(); ++k) {
        if (answer[k]) {
            // When the first recorded sample of it came: later than the sound reached the server.
            std::printf("sound %2zu (%d.dll): recorded %4.1f ms after it was asked for%s\n", k + 1,
                        sequence[k].file, msBetween(asked[k], recorder.arrivalOf(answer[k]->at)),
                        answer[k]->from ? " (the recording lacks its very start)" : "");
        } else if (k + 1 < sequence.size() && sequence[k + 1].before < ms(10)) {
            std::printf("sound %2zu (%d.dll): not heard, stopped %lld ms after it was asked for\n",
                        k + 1, sequence[k].file,
                        static_cast<long long>(sequence[k + 1].before.count()));
        } else {
            ADD_FAILURE() << "sound " << k + 1 << " is not in the recording within 50 ms";
        }
    }
    // From every start to the next: the sound itself, then silence once it was stopped or has
    // ended. A sound that went on beside the next one would show here.
    for (size_t n = 0; n < starts.size(); ++n) {
        const Start& start = starts[n];
        if (start.played < 0) continue;
        const size_t k = static_cast<size_t>(start.played);
        SCOPED_TRACE("sound " + std::to_string(k + 1));
        const std::vector<int16_t>& sound = samplesOfFile(start.file);
        const Start* following = n + 1 < starts.size() ? &starts[n + 1] : nullptr;
        const size_t end = following ? following->at : rec.size();
        const size_t heard = matching(rec, start.at, sound, start.from);
        size_t loud = 0;
        for (size_t i = start.at + heard; i < end; ++i)
            loud += std::abs(rec[i]) > kTolerance;
        EXPECT_EQ(loud, 0u) << "heard for " << heard << " samples";
        if (k + 1 == sequence.size() || sequence[k + 1].before > ms(500)) {
            EXPECT_EQ(start.from + heard, sound.size()) << "cut short";
        } else if (following && following->played == start.played + 1) {
            // A stopped click was heard until the next sound started (less what the recording
            // lacks of the next one's start), or ended first.
            EXPECT_TRUE(end - (start.at + heard) <= kMaxLostStart ||
                        start.from + heard == sound.size())
                << heard;
        }
    }
}

// A stream is open at the server only while a sound plays: it closes when the sound has played
// out or is stopped by a missing file, and the player's thread sleeps from then on.
TEST_F(SoundServerTest, NoStreamIsOpenAndNothingWakesWhileSilent) {
    // The sink plays in time only while it is listened to, as a sound card is.
    Recorder recorder;
    ASSERT_EQ(recorder.error(), "");
    trimba::SoundPlayer player;
    player.play(file(3));  // 1.5 s
    EXPECT_EQ(awaitStreams(1, ms(1000)), 1);
    player.play(file(8));  // missing: stops it
    EXPECT_EQ(awaitStreams(0, ms(1000)), 0);

    player.play(file(1));
    EXPECT_EQ(awaitStreams(1, ms(1000)), 1);
    EXPECT_EQ(awaitStreams(0, ms(2000)), 0);
    // The server's answer to the stream's closing comes in meanwhile; from then on, nothing.
    std::this_thread::sleep_for(ms(300));
    const long before = soundThreadSwitches();
    ASSERT_GE(before, 0);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_LE(soundThreadSwitches() - before, 1);
    EXPECT_EQ(streamsAtServer(), 0);
}

// While loading is held back (as the game starts), no sound is played; once it is allowed, the
// latest sound asked for meanwhile plays whole, however long the hold took, and the one asked
// for before it does not.
TEST_F(SoundServerTest, TheSoundAskedForWhileLoadingIsHeldPlaysOnceItIsAllowed) {
    Recorder recorder;
    ASSERT_EQ(recorder.error(), "");
    trimba::SoundPlayer player;
    player.holdLoading();
    player.expect({file(1), file(3)});
    player.play(file(1));                  // a click of a quarter of a second
    player.play(file(3));                  // 1.5 s
    std::this_thread::sleep_for(ms(400));  // longer than a sound may wait for the server
    EXPECT_EQ(streamsAtServer(), 0);
    player.allowLoading();
    EXPECT_EQ(awaitStreams(1, ms(1000)), 1);
    std::this_thread::sleep_for(ms(700));  // the click would have played out by now
    EXPECT_EQ(streamsAtServer(), 1);
    EXPECT_EQ(awaitStreams(0, ms(2000)), 0);
}

// Unsets the variables, and sets them back as they were when it goes.
class EnvironmentKept {
  public:
    explicit EnvironmentKept(std::initializer_list<const char*> variables) {
        for (const char* variable : variables) {
            const char* value = std::getenv(variable);
            m_saved.emplace_back(variable,
                                 value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(variable);
        }
    }
    ~EnvironmentKept() {
        for (const auto& [variable, value] : m_saved) {
            if (value)
                setenv(variable, value->c_str(), 1);
            else
                unsetenv(variable);
        }
    }
    EnvironmentKept(const EnvironmentKept&) = delete;
    EnvironmentKept& operator=(const EnvironmentKept&) = delete;

  private:
    std::vector<std::pair<const char*, std::optional<std::string>>> m_saved;
};

// A player started where no server is to be found (PULSE_SERVER unset, a runtime folder of its
// own), whose server appears as the user's does, as the socket in its runtime folder, once the
// game has asked for a sound: its first sound is not played, and a sound asked for after its
// second of waiting is, from its start.
TEST_F(SoundServerTest, APlayerWhoseServerAppearsLaterPlaysThroughIt) {
    const std::string address = serverAddress();
    ASSERT_EQ(address.rfind("unix:", 0), 0u) << address;
    const fs::path socket = address.substr(5);
    const fs::path runtime = dir_ / "runtime";
    fs::create_directories(runtime);
    // Only the runtime folder may lead to a server; the environment is as before afterwards.
    const EnvironmentKept kept({"PULSE_SERVER", "XDG_RUNTIME_DIR", "PULSE_RUNTIME_PATH",
                                "PULSE_CLIENTCONFIG", "HOME", "DISPLAY"});
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("HOME", (dir_ / "home").c_str(), 1);
    trimba::SoundServerSearch search;
    search.systemConfig = dir_ / "no-client.conf";
    search.systemSockets = {};

    Recorder recorder;
    ASSERT_EQ(recorder.error(), "");
    trimba::SoundPlayer player(search);
    player.play(file(1));
    std::this_thread::sleep_for(ms(300));
    EXPECT_EQ(streamsAtServer(), 0);

    fs::create_directories(runtime / "pulse");
    fs::permissions(runtime / "pulse", fs::perms::owner_all);
    fs::create_symlink(socket, runtime / "pulse/native");
    std::this_thread::sleep_for(ms(1100));
    const auto asked = Clock::now();
    player.play(file(1));
    std::this_thread::sleep_for(ms(500));
    recorder.stop();
    const std::vector<int16_t>& rec = recorder.samples;
    const std::vector<int16_t> click = samplesOf(1);
    size_t at = recorder.firstArrivedAt(asked);
    int from = -1;
    while (at < rec.size() && (from = startAt(rec, at, click)) < 0)
        ++at;
    ASSERT_GE(from, 0) << "the click is not in the recording";
    std::printf("recorded %.1f ms after it was asked for\n",
                msBetween(asked, recorder.arrivalOf(at)));
    EXPECT_EQ(static_cast<size_t>(from) + matching(rec, at, click, from), click.size());
}

}  // namespace
