// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/cp1251.h"

#include <array>
#include <cstdint>

namespace trimba {

namespace {

// Converts between the bytes of the code page and UTF-8, with single code points as the step
// between them. Reading goes through decodeByte and appendUtf8; writing goes through nextChar and
// encodeChar. Malformed input travels as U+FFFD, which the table does not hold, so it needs no
// error path of its own: utf8ToCp1251 writes "?" for it and fitsCp1251 answers false.
constexpr char32_t kMalformed = 0xFFFD;

// The characters of the bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F in order.
constexpr std::array<char32_t, 64> kUpper = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

// The upper range is a plain shift: 0xE0 becomes 0x0410 + 0x20, which is U+0430.
char32_t decodeByte(unsigned char b) {
    if (b < 0x80) return b;
    if (b >= 0xC0) return 0x0410 + (b - 0xC0);
    return kUpper[b - 0x80];
}

// The byte of a character, or -1 when the code page has none.
int encodeChar(char32_t c) {
    if (c < 0x80) return static_cast<int>(c);
    if (c >= 0x0410 && c <= 0x044F) return static_cast<int>(0xC0 + (c - 0x0410));
    // The position in kUpper is the byte minus 0x80, so the order of the table serves both
    // directions; U+20AC stands at index 8 and gives 0x88.
    for (std::size_t i = 0; i < kUpper.size(); ++i)
        if (kUpper[i] == c) return static_cast<int>(0x80 + i);
    return -1;
}

// Three bytes are enough here, because decodeByte yields nothing above U+FFFF.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes the UTF-8 character at `pos` and moves `pos` past it; a malformed sequence gives
// U+FFFD and moves one byte on.
char32_t nextChar(std::string_view s, std::size_t& pos) {
    // The caller must make sure that pos is inside the text.
    const unsigned char lead = static_cast<unsigned char>(s[pos]);
    std::size_t len = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        len = 2;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        len = 3;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        len = 4;
        c = lead & 0x07;
    } else {
        ++pos;
        return kMalformed;
    }
    // A sequence cut off by the end of the text is refused before its bytes are read. Only the
    // lead byte is skipped, so E2 82 at the end gives two malformed characters.
    if (pos + len > s.size()) {
        ++pos;
        return kMalformed;
    }
    for (std::size_t k = 1; k < len; ++k) {
        const unsigned char b = static_cast<unsigned char>(s[pos + k]);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return kMalformed;
        }
        c = (c << 6) | (b & 0x3F);
    }
    // The smallest code point that needs each length, indexed by the length. It rejects overlong
    // forms such as C0 80, which would otherwise decode to U+0000.
    constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return kMalformed;
    }
    pos += len;
    return c;
}

}  // namespace

std::string cp1251ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char b : bytes)
        appendUtf8(out, decodeByte(static_cast<unsigned char>(b)));
    return out;
}

std::string utf8ToCp1251(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // nextChar moves pos by at least one byte even on malformed input, so the loop always ends.
    for (std::size_t pos = 0; pos < text.size();) {
        const int b = encodeChar(nextChar(text, pos));
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}

bool fitsCp1251(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();)
        if (encodeChar(nextChar(text, pos)) < 0) return false;
    return true;
}

}  // namespace trimba
