// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seven sound files of the game, "1.dll" .. "7.dll", into the folder given as the
// only argument. Each file is a 16-bit PCM mono WAVE file at 22050 Hz. Every sound is
// synthesised here from sines and a seeded noise source, so the bytes are the same on every
// build. Every note fades in and out, so no sound starts or stops with a click.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
// Silence after every sound: some players cut off the last fraction of a second of a sound,
// which would end it with a click instead of its fade.
constexpr double kTail = 0.2;

using Samples = std::vector<double>;

// A buffer long enough for `seconds` of sound, silent.
Samples silence(double seconds) {
    return Samples(static_cast<size_t>(seconds * kRate), 0.0);
}

// Frequency of the note `semitones` away from A4 (440 Hz).
double note(int semitones) {
    return 440.0 * std::pow(2.0, semitones / 12.0);
}

// Note numbers relative to A4.
constexpr int C4 = -9, E4 = -5, F4 = -4, G4 = -2, A4 = 0, C5 = 3, E5 = 7, G5 = 10, C6 = 15, E6 = 19;

// Linear fade-in over `attack` seconds, then exponential decay with time constant `decay`,
// and a linear fade-out over the last `release` seconds of `length`.
double envelope(double t, double length, double attack, double decay, double release) {
    if (t < 0.0 || t >= length) return 0.0;
    double a = t < attack ? t / attack : 1.0;
    double d = decay > 0.0 ? std::exp(-(t - std::min(t, attack)) / decay) : 1.0;
    double r = t > length - release ? (length - t) / release : 1.0;
    return a * d * r;
}

// One tone with a few harmonics (weights in `partials`, the first for the fundamental).
struct Tone {
    double start;      // seconds from the beginning of the sound
    double length;     // seconds
    double frequency;  // Hz
    double volume;     // peak amplitude before mixing
    double attack = 0.01;
    double decay = 0.0;  // 0: no decay
    double release = 0.05;
    std::vector<double> partials = {1.0};
    double vibrato = 0.0;  // depth as a fraction of the frequency, at 5.5 Hz
    double glide = 0.0;    // semitones the pitch falls over the tone's length
};

void addTone(Samples& out, const Tone& tone) {
    size_t first = static_cast<size_t>(tone.start * kRate);
    size_t count = static_cast<size_t>(tone.length * kRate);
    double phase = 0.0;
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double bend = std::pow(2.0, -tone.glide * t / tone.length / 12.0);
        double f = tone.frequency * bend * (1.0 + tone.vibrato * std::sin(2.0 * kPi * 5.5 * t));
        phase += 2.0 * kPi * f / kRate;
        double v = 0.0;
        for (size_t h = 0; h < tone.partials.size(); ++h) {
            v += tone.partials[h] * std::sin(phase * static_cast<double>(h + 1));
        }
        out[first + i] +=
            tone.volume * v * envelope(t, tone.length, tone.attack, tone.decay, tone.release);
    }
}

// A bell: inharmonic partials, the higher ones dying sooner.
void addBell(Samples& out, double start, double length, double frequency, double volume) {
    const double ratios[] = {1.0, 2.0, 2.76, 4.07, 5.4};
    const double weights[] = {1.0, 0.45, 0.3, 0.15, 0.08};
    for (int k = 0; k < 5; ++k) {
        Tone t{start, length, frequency * ratios[k], volume * weights[k]};
        t.attack = 0.004;
        t.decay = 0.45 / (1.0 + k * 0.8);
        t.release = 0.08;
        addTone(out, t);
    }
}

// A small seeded generator of white noise in [-1, 1).
class Noise {
  public:
    explicit Noise(uint32_t seed) : state_(seed) {}
    double next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / 8388608.0 - 1.0;
    }

  private:
    uint32_t state_;
};

// Scales the sound so that its loudest sample reaches `peak` (of full scale).
void normalise(Samples& s, double peak) {
    double top = 0.0;
    for (double v : s)
        top = std::max(top, std::abs(v));
    if (top <= 0.0) return;
    for (double& v : s)
        v *= peak / top;
}

// 1: a short, soft click: a damped high tone over a tick of filtered noise.
Samples click() {
    Samples s = silence(0.06);
    Tone t{0.0, 0.06, 1850.0, 0.6};
    t.attack = 0.002;
    t.decay = 0.012;
    t.release = 0.015;
    t.partials = {1.0, 0.3};
    addTone(s, t);
    Noise noise(7);
    double low = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        double time = static_cast<double>(i) / kRate;
        low += 0.35 * (noise.next() - low);
        s[i] += 0.5 * low * envelope(time, 0.06, 0.001, 0.006, 0.02);
    }
    normalise(s, 0.5);
    return s;
}

// The harmonics of a bright brass-like voice.
const std::vector<double> kBrass = {1.0, 0.6, 0.4, 0.25, 0.12, 0.06};

// 2: a fanfare: a rising arpeggio of C major ending on a held high C with its chord.
Samples fanfare() {
    Samples s = silence(1.25);
    const int steps[] = {C5, E5, G5};
    for (int k = 0; k < 3; ++k) {
        Tone t{0.12 * k, 0.16, note(steps[k]), 0.5};
        t.attack = 0.015;
        t.release = 0.05;
        t.partials = kBrass;
        addTone(s, t);
    }
    for (int n : {C6, G5, E5}) {
        Tone t{0.36, 0.85, note(n), n == C6 ? 0.5 : 0.28};
        t.attack = 0.02;
        t.decay = 1.2;
        t.release = 0.3;
        t.partials = kBrass;
        t.vibrato = n == C6 ? 0.004 : 0.0;
        addTone(s, t);
    }
    normalise(s, 0.7);
    return s;
}

// 3: a welcoming chime: two bells, a fifth apart, the second ringing out.
Samples chime() {
    Samples s = silence(1.3);
    addBell(s, 0.0, 0.85, note(G5), 0.6);
    addBell(s, 0.2, 1.1, note(C6), 0.7);
    addBell(s, 0.2, 1.1, note(E6), 0.2);
    normalise(s, 0.65);
    return s;
}

// 4: a lost game: four notes falling, the last sliding down and fading.
Samples fall() {
    Samples s = silence(1.3);
    const int steps[] = {G4, F4, E4};
    for (int k = 0; k < 3; ++k) {
        Tone t{0.25 * k, 0.28, note(steps[k]), 0.5};
        t.attack = 0.02;
        t.release = 0.08;
        t.partials = {1.0, 0.5, 0.3, 0.15};
        addTone(s, t);
    }
    Tone last{0.75, 0.55, note(E4 - 1), 0.5};
    last.attack = 0.02;
    last.release = 0.3;
    last.partials = {1.0, 0.5, 0.3, 0.15};
    last.vibrato = 0.012;
    last.glide = 2.0;
    addTone(s, last);
    normalise(s, 0.6);
    return s;
}

// 5: a split pot: a soft major chord struck at once, like an organ with a slow swell.
Samples chord() {
    Samples s = silence(1.1);
    for (int n : {C4, E4, G4, C5, E5}) {
        Tone t{0.0, 1.1, note(n), n == C4 ? 0.35 : 0.3};
        t.attack = 0.06;
        t.decay = 1.5;
        t.release = 0.35;
        t.partials = {1.0, 0.35, 0.15, 0.08};
        addTone(s, t);
    }
    normalise(s, 0.6);
    return s;
}

// 6: a page turning: a swish of noise whose brightness sweeps up and back down.
Samples pageTurn() {
    const double length = 0.38;
    Samples s = silence(length);
    Noise noise(2024);
    double low = 0.0, band = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double sweep = std::sin(kPi * t / length);  // 0 .. 1 .. 0
        double cutoff = 600.0 + 3400.0 * sweep;
        double f = 2.0 * std::sin(kPi * cutoff / kRate);
        // A state-variable filter: `band` is the band-pass output.
        double high = noise.next() - low - 0.6 * band;
        band += f * high;
        low += f * band;
        double level = envelope(t, length, 0.05, 0.0, 0.15) * (0.4 + 0.6 * sweep);
        s[i] = band * level;
    }
    normalise(s, 0.45);
    return s;
}

// 7: an opponent takes the pot: a short phrase of three notes going down to a minor close.
Samples opponentWins() {
    Samples s = silence(0.75);
    const int steps[] = {E5, C5, A4};
    for (int k = 0; k < 3; ++k) {
        bool last = k == 2;
        Tone t{0.14 * k, last ? 0.47 : 0.16, note(steps[k]), 0.5};
        t.attack = 0.008;
        t.decay = last ? 0.3 : 0.15;
        t.release = last ? 0.15 : 0.04;
        t.partials = {1.0, 0.25, 0.12};
        addTone(s, t);
    }
    Tone under{0.28, 0.47, note(A4 - 12), 0.25};
    under.attack = 0.01;
    under.decay = 0.3;
    under.release = 0.15;
    under.partials = {1.0, 0.4};
    addTone(s, under);
    normalise(s, 0.55);
    return s;
}

void putLe(std::string& out, uint32_t value, int bytes) {
    for (int k = 0; k < bytes; ++k)
        out.push_back(static_cast<char>((value >> (8 * k)) & 0xFF));
}

// The WAVE file of the samples: a RIFF header, a PCM format chunk and the data chunk.
std::string waveFile(const Samples& s) {
    const uint32_t dataBytes = static_cast<uint32_t>(s.size() * 2);
    std::string out = "RIFF";
    putLe(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    putLe(out, 16, 4);         // format chunk size
    putLe(out, 1, 2);          // PCM
    putLe(out, 1, 2);          // mono
    putLe(out, kRate, 4);      // sample rate
    putLe(out, kRate * 2, 4);  // bytes per second
    putLe(out, 2, 2);          // bytes per frame
    putLe(out, 16, 2);         // bits per sample
    out += "data";
    putLe(out, dataBytes, 4);
    for (double v : s) {
        double clamped = std::clamp(v, -1.0, 1.0);
        auto sample = static_cast<int16_t>(std::lround(clamped * 32767.0));
        putLe(out, static_cast<uint16_t>(sample), 2);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    const Samples sounds[] = {click(), fanfare(),  chime(),       fall(),
                              chord(), pageTurn(), opponentWins()};
    for (int k = 0; k < 7; ++k) {
        const std::string path = folder + "/" + std::to_string(k + 1) + ".dll";
        Samples padded = sounds[k];
        padded.resize(padded.size() + static_cast<size_t>(kTail * kRate), 0.0);
        const std::string bytes = waveFile(padded);
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        file.close();
        if (!file) {
            std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
