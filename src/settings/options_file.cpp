// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <cstdlib>
#include <optional>
#include <string>

#include "base/atomic_file.h"
#include "settings/options_file.h"
#include "table/game.h"

// The options file "option.dll": the card back, the table surface and the dealing speed, one
// whole number a line, as " 6 \r\n 0 \r\n 200 \r\n".

namespace trimba {

namespace {

constexpr std::size_t kOptionsReadLimit = 4096;  // three small numbers need far less

constexpr int kDefaultBack = 6;
constexpr int kDefaultSurface = 0;
constexpr int kDefaultSpeed = 200;
constexpr long kMinValue = -32768;  // every value must fit a signed 16-bit field
constexpr long kMaxValue = 32767;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The three whole numbers at the beginning of the file's text, or nothing when the text does
// not begin with three of them (blanks and line ends around them skipped).
std::optional<std::array<int, 3>> parseOptions(const std::string& text) {
    std::array<int, 3> values{};
    std::size_t pos = 0;
    for (int& value : values) {
        while (pos < text.size() && isBlank(text[pos]))
            ++pos;
        bool negative = false;
        if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
            negative = text[pos] == '-';
            ++pos;
        }
        long magnitude = 0;
        std::size_t digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            magnitude = magnitude * 10 + (text[pos] - '0');
            if (magnitude > kMaxValue + 1) return std::nullopt;
            ++pos;
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        if (pos < text.size() && !isBlank(text[pos])) return std::nullopt;  // "6.5", "7x"
        const long v = negative ? -magnitude : magnitude;
        if (v < kMinValue || v > kMaxValue) return std::nullopt;
        value = static_cast<int>(v);
    }
    return values;
}

// A value as the numeric print writes it: a blank or "-" for the sign, digits, a blank.
std::string printed(int value) {
    std::string text(1, value < 0 ? '-' : ' ');
    text += std::to_string(std::abs(value));
    text += " \r\n";
    return text;
}

}  // namespace

void Game::Timm() {
    const FileHead head = files().readHead(filePath(kOptionsFile), kOptionsReadLimit);
    std::optional<std::array<int, 3>> values;
    if (head.status == FileHead::Status::Ok) values = parseOptions(head.bytes);
    if (values) {
        rsh = (*values)[0];
        ssh = (*values)[1];
        // A card in flight must move forward, or the deal would never end.
        xx = (*values)[2] > 0 ? (*values)[2] : kDefaultSpeed;
    } else {
        rsh = kDefaultBack;
        ssh = kDefaultSurface;
        xx = kDefaultSpeed;
    }
    if (rsh >= 1) com2[0].picture = "back" + std::to_string(rsh < 6 ? rsh : 6);
    applySurface();
    spreadBack(true);
}

bool Game::writeOptions() const {
    return files().write(filePath(kOptionsFile), printed(rsh) + printed(ssh) + printed(xx));
}

}  // namespace trimba
