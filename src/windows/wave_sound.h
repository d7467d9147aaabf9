// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sound file read into memory: the samples of a WAVE file, ready to be handed to the sound
// server as they are.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace trimba {

struct WaveSound {
    enum class Format { U8, S16, S24, S32, Float32 };  // little-endian, interleaved
    Format format = Format::S16;
    int rate = 0;      // frames per second
    int channels = 0;  // samples per frame
    std::vector<uint8_t> samples;

    int bytesPerFrame() const;
};

// The largest sound file that is read: far above the game's own (tens of kB), far below what
// would weigh on the game's memory.
inline constexpr std::uintmax_t kMaxSoundFileBytes = std::uintmax_t{4} << 20;  // 4 MiB

// The sound of a WAVE file's bytes: PCM of 8, 16, 24 or 32 bits or 32-bit float, 1 to 8
// channels, also in the extensible format. Null when they hold no such sound or no sample.
// A data chunk cut short by the end of the file plays as far as it goes.
std::shared_ptr<const WaveSound> decodeWave(const uint8_t* bytes, size_t size);

// The sound of the WAVE file at `path`; null when it is missing, larger than
// kMaxSoundFileBytes, unreadable or no sound.
std::shared_ptr<const WaveSound> readWaveFile(const std::string& path);

}  // namespace trimba
