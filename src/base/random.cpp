// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/random.h"

#include <random>

namespace trimba {

Random::Random() {
    reseedFromSystem();
}

void Random::reseed(std::uint64_t seed) {
    // splitmix64 spreads one seed over the four words of the state.
    for (auto& word : m_s) {
        seed += 0x9e3779b97f4a7c15ULL;
        std::uint64_t z = seed;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        word = z ^ (z >> 31);
    }
}

void Random::reseedFromSystem() {
    // The desktop game starts from an unpredictable seed; the driver and tests seed explicitly.
    std::random_device device;
    const std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    reseed(seed);
}

}  // namespace trimba
