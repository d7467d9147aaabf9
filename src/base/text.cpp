// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/text.h"

namespace trimba {

// Steps through UTF-8 by lead bytes: sequenceLength() gives the length by which firstCharacter()
// cuts and characterCount() advances, with continuation bytes left unchecked. toLowerRussian()
// maps byte pairs directly instead, and equalsIgnoringCase() compares two such lowered copies.
void assignText(std::string& out, std::string_view text) {
    out.assign(text);
}

namespace {

std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray byte counts as one character
}

}  // namespace

std::string firstCharacter(const std::string& text) {
    if (text.empty()) return {};
    const std::size_t n = sequenceLength(static_cast<unsigned char>(text[0]));
    return text.substr(0, n);
}

std::size_t characterCount(const std::string& text) {
    std::size_t count = 0;
    // A sequence cut short at the end still counts as one character: i passes size() and the loop
    // ends.
    for (std::size_t i = 0; i < text.size(); ++count)
        i += sequenceLength(static_cast<unsigned char>(text[i]));
    return count;
}

std::string toLowerRussian(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
        } else if (c == 0xD0 && i + 1 < text.size()) {
            const unsigned char d = static_cast<unsigned char>(text[i + 1]);
            // The second byte is consumed here, so the loop never takes it for a character.
            ++i;
            if (d >= 0x90 && d <= 0x9F) {  // А..П
                out += '\xD0';
                out += static_cast<char>(d + 0x20);
            } else if (d >= 0xA0 && d <= 0xAF) {  // Р..Я
                // The small letters from р on have the lead byte D1: Р, D0 A0, becomes D1 80.
                out += '\xD1';
                out += static_cast<char>(d - 0x20);
            } else if (d == 0x81) {  // Ё
                out += "\xD1\x91";
            } else {
                // Small а..п (D0 B0..D0 BF) also come here and stay unchanged.
                out += static_cast<char>(c);
                out += static_cast<char>(d);
            }
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool equalsIgnoringCase(const std::string& a, const std::string& b) {
    return toLowerRussian(a) == toLowerRussian(b);
}

}  // namespace trimba
