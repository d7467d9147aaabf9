// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one random generator of the program: uniform numbers in [0, 1), and whole numbers
// 1..n drawn as the integer part of r * n + 1.

#include <cstdint>

namespace trimba {

class Random {
  public:
    // Seeded from the operating system (the only non-deterministic seed of the program).
    Random();
    explicit Random(std::uint64_t seed) { reseed(seed); }

    void reseed(std::uint64_t seed);
    void reseedFromSystem();

    // A uniform number in [0, 1).
    double next01() { return static_cast<double>(nextBits() >> 11) * (1.0 / 9007199254740992.0); }
    // The integer part of r * n + 1: a whole number 1..n. The bits times n / 2^53 in one
    // multiplication: scaling by a power of two is exact, so this rounds the same product
    // once, exactly as next01() * n does.
    int wholeUpTo(int n) {
        return static_cast<int>(static_cast<double>(nextBits() >> 11) *
                                (n * (1.0 / 9007199254740992.0))) +
               1;
    }

  private:
    // xoshiro256**: small, fast and of good quality.
    std::uint64_t nextBits() {
        const std::uint64_t result = rotl(m_s[1] * 5, 7) * 9;
        const std::uint64_t t = m_s[1] << 17;
        m_s[2] ^= m_s[0];
        m_s[3] ^= m_s[1];
        m_s[1] ^= m_s[2];
        m_s[0] ^= m_s[3];
        m_s[2] ^= t;
        m_s[3] = rotl(m_s[3], 45);
        return result;
    }
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::uint64_t m_s[4]{};
};

}  // namespace trimba
