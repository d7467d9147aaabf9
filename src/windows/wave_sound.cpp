// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/wave_sound.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace trimba {

namespace {

uint32_t le32(const uint8_t* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint16_t le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

constexpr uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

// The sample format of a format chunk, or false when it is not one we play.
bool formatOf(const uint8_t* fmt, uint32_t size, WaveSound& sound) {
    if (size < 16) return false;
    uint16_t tag = le16(fmt);
    sound.channels = le16(fmt + 2);
    const uint32_t rate = le32(fmt + 4);
    const uint16_t blockAlign = le16(fmt + 12);
    const uint16_t bits = le16(fmt + 14);
    if (tag == kExtensible) {
        // The real format is the first two bytes of the sub-format's GUID.
        if (size < 40 || le16(fmt + 16) < 22) return false;
        static const uint8_t guidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                             0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        if (std::memcmp(fmt + 26, guidTail, sizeof guidTail) != 0) return false;
        tag = le16(fmt + 24);
    }
    if (sound.channels < 1 || sound.channels > 8 || rate < 1000 || rate > 384000) return false;
    sound.rate = static_cast<int>(rate);
    if (tag == kPcm && bits == 8) {
        sound.format = WaveSound::Format::U8;
    } else if (tag == kPcm && bits == 16) {
        sound.format = WaveSound::Format::S16;
    } else if (tag == kPcm && bits == 24) {
        sound.format = WaveSound::Format::S24;
    } else if (tag == kPcm && bits == 32) {
        sound.format = WaveSound::Format::S32;
    } else if (tag == kFloat && bits == 32) {
        sound.format = WaveSound::Format::Float32;
    } else {
        return false;
    }
    return blockAlign == sound.bytesPerFrame();
}

}  // namespace

int WaveSound::bytesPerFrame() const {
    switch (format) {
        case Format::U8:
            return channels;
        case Format::S16:
            return 2 * channels;
        case Format::S24:
            return 3 * channels;
        case Format::S32:
        case Format::Float32:
            break;
    }
    return 4 * channels;
}

std::shared_ptr<const WaveSound> decodeWave(const uint8_t* bytes, size_t size) {
    if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
        return nullptr;
    auto sound = std::make_shared<WaveSound>();
    bool haveFormat = false;
    // The chunks follow one another, each padded to an even length; the format comes first.
    for (size_t at = 12; at + 8 <= size;) {
        const uint8_t* id = bytes + at;
        const uint32_t length = le32(bytes + at + 4);
        const size_t body = at + 8;
        const size_t available = std::min<size_t>(length, size - body);
        if (std::memcmp(id, "fmt ", 4) == 0) {
            if (available < length || !formatOf(bytes + body, length, *sound)) return nullptr;
            haveFormat = true;
        } else if (std::memcmp(id, "data", 4) == 0) {
            if (!haveFormat) return nullptr;
            const size_t frame = static_cast<size_t>(sound->bytesPerFrame());
            const size_t whole = available / frame * frame;
            if (whole == 0) return nullptr;
            sound->samples.assign(bytes + body, bytes + body + whole);
            return sound;
        }
        at = body + length + (length & 1);
    }
    return nullptr;
}

std::shared_ptr<const WaveSound> readWaveFile(const std::string& path) {
    // Read with the system's calls: the C++ streams would bring their locale machinery into
    // the game's memory for seven small files. Opened without waiting, so that a pipe in the
    // place of a sound is refused instead of waited on.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat status {};
    std::vector<uint8_t> bytes;
    size_t got = 0;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size >= 0 &&
        static_cast<std::uintmax_t>(status.st_size) <= kMaxSoundFileBytes) {
        // One byte more than the size told: a file that grew meanwhile is refused too.
        bytes.resize(static_cast<size_t>(status.st_size) + 1);
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
    }
    ::close(fd);
    if (bytes.empty() || got >= bytes.size()) return nullptr;
    return decodeWave(bytes.data(), got);
}

}  // namespace trimba
