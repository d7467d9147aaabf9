#include "windows/sound_player.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace trimba {

namespace {

constexpr qint64 kWaveHeaderBytes = 44;

quint32 le32(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}
quint16 le16(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}

pa_sample_spec specOf(const WaveSound& sound) {
    pa_sample_spec spec{};
    spec.format = sound.bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
    spec.rate = static_cast<uint32_t>(sound.sampleRate);
    spec.channels = static_cast<uint8_t>(sound.channels);
    return spec;
}

}  // namespace

WaveSound parseWave(const QByteArray& file) {
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") return {};
    WaveSound sound;
    bool haveFormat = false;
    // The chunks follow one another, each padded to an even length.
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray id = file.mid(at, 4);
        const qint64 length = le32(file, at + 4);
        const qsizetype body = at + 8;
        if (length > file.size() - body) return {};
        if (id == "fmt ") {
            if (length < 16 || le16(file, body) != 1) return {};  // plain PCM only
            sound.channels = le16(file, body + 2);
            sound.sampleRate = static_cast<int>(std::min<quint32>(le32(file, body + 4), 1u << 20));
            sound.bitsPerSample = le16(file, body + 14);
            if (sound.channels < 1 || sound.channels > 8 || sound.sampleRate < 1000 ||
                sound.sampleRate > 192000 ||
                (sound.bitsPerSample != 8 && sound.bitsPerSample != 16))
                return {};
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return {};
            const qint64 frame = sound.channels * sound.bitsPerSample / 8;
            const qint64 bytes = length - length % frame;
            if (bytes == 0) return {};
            sound.samples = file.mid(body, bytes);
            return sound;
        }
        at = body + length + (length & 1);
    }
    return {};
}

// The connection to the sound server, on a thread of its own so that opening it or writing
// to it never holds up the game. It plays the sound handed to it last; handing it a new one
// (or nothing) cuts off the one playing.
class SoundPlayer::Output {
  public:
    Output() : thread_([this] { run(); }) {}
    ~Output() {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    void play(const WaveSound& sound) {
        {
            std::lock_guard lock(mutex_);
            next_ = sound;
            handedOver_ = true;
            ++generation_;
        }
        wake_.notify_one();
    }
    void stop() { play({}); }

  private:
    void run() {
        pa_simple* stream = nullptr;
        pa_sample_spec open{};
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return quit_ || handedOver_; });
            if (quit_) break;
            const WaveSound sound = std::move(next_);
            next_ = {};
            handedOver_ = false;
            const unsigned generation = generation_;
            lock.unlock();

            if (stream) pa_simple_flush(stream, nullptr);  // what still plays stops
            if (sound.playable()) {
                const pa_sample_spec spec = specOf(sound);
                if (stream && !pa_sample_spec_equal(&spec, &open)) {
                    pa_simple_free(stream);
                    stream = nullptr;
                }
                if (!stream) {
                    // Playback starts with the first bytes: the sounds are shorter than the
                    // server's usual start-up buffer.
                    pa_buffer_attr buffer;
                    buffer.maxlength = UINT32_MAX;
                    buffer.tlength = UINT32_MAX;
                    buffer.prebuf = 0;
                    buffer.minreq = UINT32_MAX;
                    buffer.fragsize = UINT32_MAX;
                    stream = pa_simple_new(nullptr, "Trimba", PA_STREAM_PLAYBACK, nullptr, "sound",
                                           &spec, nullptr, &buffer, nullptr);
                    open = spec;
                }
                write(stream, sound, generation);
            }
            lock.lock();
        }
        lock.unlock();
        if (stream) pa_simple_free(stream);
    }

    // Writes the samples in pieces, giving up as soon as another sound is handed over; a
    // stream that fails is closed (and opened again for the next sound).
    void write(pa_simple*& stream, const WaveSound& sound, unsigned generation) {
        constexpr qsizetype kPiece = 8192;
        for (qsizetype at = 0; stream && at < sound.samples.size(); at += kPiece) {
            {
                std::lock_guard lock(mutex_);
                if (generation != generation_ || quit_) return;
            }
            const qsizetype n = std::min(kPiece, sound.samples.size() - at);
            if (pa_simple_write(stream, sound.samples.constData() + at, static_cast<size_t>(n),
                                nullptr) < 0) {
                pa_simple_free(stream);
                stream = nullptr;
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    WaveSound next_;
    bool handedOver_ = false;
    bool quit_ = false;
    unsigned generation_ = 0;
    std::thread thread_;  // last: starts once everything above is there
};

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::play(const QString& filePath) {
    if (output_) output_->stop();
    current_.clear();
    const QFileInfo info(filePath);
    const QString path = info.absoluteFilePath();
    auto it = loaded_.find(path);
    // A file too short to hold even the header of a WAVE file is refused at once.
    if (!info.isFile() || info.size() < kWaveHeaderBytes) {
        // Forget what was read from it before.
        if (it != loaded_.end()) loaded_.erase(it);
        return;
    }
    if (it != loaded_.end() &&
        (it->second.modified != info.lastModified() || it->second.size != info.size())) {
        loaded_.erase(it);
        it = loaded_.end();
    }
    if (it == loaded_.end()) {
        QFile file(path);
        WaveSound sound;
        if (file.open(QIODevice::ReadOnly)) sound = parseWave(file.readAll());
        it = loaded_.emplace(path, Loaded{sound, info.lastModified(), info.size()}).first;
    }
    const WaveSound& sound = it->second.sound;
    if (!sound.playable()) return;
    if (!output_) output_ = std::make_unique<Output>();
    output_->play(sound);
    current_ = path;
}

QString SoundPlayer::current() const {
    return current_;
}

}  // namespace trimba
