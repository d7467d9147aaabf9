// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/analysis_commands.h"

#include <ostream>

#include "base/types.h"
#include "hands/hand_points.h"
#include "opponents/strategies.h"

namespace trimba::sim {

namespace {

// The 21 codes in the order of the code string.
std::vector<CardCode> deckCodes() {
    const std::string all = kCardString;
    std::vector<CardCode> codes;
    // A code takes two characters, so i steps 0, 2, 4 and so on. The test on i + 1 keeps substr
    // from returning half a code at the end.
    for (std::size_t i = 0; i + 1 < all.size(); i += 2)
        codes.push_back(all.substr(i, 2));
    return codes;
}

}  // namespace

// Needs at least three codes, since the first three are read by index after the checks. runCli
// ensures this by expecting exactly three.
int scoreCommand(const std::vector<std::string>& codes, std::ostream& out, std::ostream& err) {
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (!isCardCode(codes[i])) {
            err << "trimba-sim score: argument " << i + 1 << " '" << codes[i]
                << "' is not a card code\n";
            return 2;
        }
        // Comparing with the earlier codes alone finds every repeat once: for "ka hh ka" the match
        // comes at i = 2, j = 0, and the message says that argument 3 repeats argument 1.
        for (std::size_t j = 0; j < i; ++j) {
            if (codes[j] == codes[i]) {
                err << "trimba-sim score: argument " << i + 1 << " '" << codes[i]
                    << "' repeats argument " << j + 1 << "\n";
                return 2;
            }
        }
    }
    out << handPoints(codes[0], codes[1], codes[2]) << "\n";
    return 0;
}

void handsCommand(std::ostream& out) {
    const std::vector<CardCode> codes = deckCodes();
    const std::size_t n = codes.size();
    // Keeping i < j < k prints a hand once, not in all six orders of its cards: 21 * 20 * 19 / 6 =
    // 1330 lines.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            for (std::size_t k = j + 1; k < n; ++k)
                out << codes[i] << ' ' << codes[j] << ' ' << codes[k] << ' '
                    << handPoints(codes[i], codes[j], codes[k]) << '\n';
}

std::string choiceLine(int sl, long stake) {
    return std::to_string(sl) + " " + std::to_string(stake) + " " + wordFor(sl);
}

}  // namespace trimba::sim
