// SPDX-License-Identifier: GPL-3.0-or-later
#include "additions/statistics.h"

#include <charconv>
#include <map>

#include "base/atomic_file.h"

namespace trimba {

namespace {

// Counts games and deals, converts the game clock's text, and stores the counts as text.
// forEachNumber is the one list of names and fields, so that save and load agree on the format.
// The counting methods keep the relations between fields that consistent() checks when the file is
// read again. A file that breaks the format or these relations is refused as a whole.
constexpr const char* kHeader = "trimba statistics 1";
constexpr std::size_t kMaxBytes = 4096;
constexpr std::size_t kMaxLines = 64;

// Every number of the statistics by its name in the file.
template <class Visit>
void forEachNumber(Statistics& s, Visit&& visit) {
    // These names are the keys in the file: after a renaming, files written before it read as
    // Damaged.
    visit("gamesWon", s.gamesWon);
    visit("gamesLost", s.gamesLost);
    visit("gamesAbandoned", s.gamesAbandoned);
    visit("wonSeconds", s.wonSeconds);
    visit("fastestWonSeconds", s.fastestWonSeconds);
    visit("currentRun", s.currentRun);
    visit("longestRun", s.longestRun);
    visit("dealsPlayed", s.dealsPlayed);
    visit("dealsWon", s.dealsWon);
    visit("largestPotWon", s.largestPotWon);
}

template <class Number>
bool parse(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be the number: "12x" stops before the end and fails, and so does a value
    // too large for the type.
    return ec == std::errc{} && ptr == end && !text.empty();
}

// Numbers that statistics kept by the game can hold.
bool consistent(const Statistics& s) {
    // The fastest time is -1 exactly while no game is won. A run cannot exceed the longest run,
    // nor that the number of won games.
    return s.gamesWon >= 0 && s.gamesLost >= 0 && s.gamesAbandoned >= 0 && s.wonSeconds >= 0 &&
           s.fastestWonSeconds >= -1 && (s.fastestWonSeconds >= 0) == (s.gamesWon > 0) &&
           s.currentRun >= 0 && s.currentRun <= s.longestRun && s.longestRun <= s.gamesWon &&
           s.dealsPlayed >= 0 && s.dealsWon >= 0 && s.dealsWon <= s.dealsPlayed &&
           s.largestPotWon >= 0;
}

}  // namespace

void Statistics::gameWon(int seconds) {
    ++gamesWon;
    wonSeconds += seconds;
    // Seconds must not be negative: a first win with -1 would leave the mark for "none yet" beside
    // gamesWon = 1, which consistent() refuses.
    if (fastestWonSeconds < 0 || seconds < fastestWonSeconds) fastestWonSeconds = seconds;
    ++currentRun;
    if (currentRun > longestRun) longestRun = currentRun;
}

void Statistics::gameLost() {
    ++gamesLost;
    currentRun = 0;
}

void Statistics::gameAbandoned() {
    ++gamesAbandoned;
    currentRun = 0;
}

void Statistics::dealPlayed(bool won, Money received) {
    ++dealsPlayed;
    if (!won) return;
    ++dealsWon;
    if (received > largestPotWon) largestPotWon = received;
}

int secondsOfClock(const std::string& text) {
    int h = 0, m = 0, s = 0;
    if (text.size() != 8 || text[2] != ':' || text[5] != ':') return -1;
    // Hours have no limit but their two digits: "99:59:59" is accepted.
    if (!parse(text.substr(0, 2), h) || !parse(text.substr(3, 2), m) ||
        !parse(text.substr(6, 2), s) || m > 59 || s > 59)
        return -1;
    return h * 3600 + m * 60 + s;
}

std::string clockOfSeconds(std::int64_t seconds) {
    // 3723 seconds give h = 1, m = 62 % 60 = 2 and s = 3. Minutes are padded to two digits only
    // when hours stand before them.
    const std::int64_t h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    auto two = [](std::int64_t n) {
        std::string text = std::to_string(n);
        if (text.size() < 2) text.insert(text.begin(), '0');
        return text;
    };
    return (h > 0 ? std::to_string(h) + ":" + two(m) : std::to_string(m)) + ":" + two(s);
}

StatisticsFile::StatisticsFile(std::string path) : m_path(std::move(path)) {}

StatisticsFile::Read StatisticsFile::load(Statistics& statistics) const {
    // Cleared first, so that every early return leaves fresh statistics.
    statistics = {};
    const FileHead head = readFileHead(m_path, kMaxBytes);
    if (head.status == FileHead::Status::Missing) return Read::Fresh;
    if (head.status != FileHead::Status::Ok || !head.complete) return Read::Damaged;
    const std::vector<std::string> lines = splitLines(head, kMaxLines);
    if (lines.empty() || lines[0] != kHeader) return Read::Damaged;
    std::map<std::string, std::string> values;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto eq = lines[i].find('=');
        if (eq == std::string::npos) return Read::Damaged;
        // A name given twice keeps its last value and counts once in the size check below.
        values[lines[i].substr(0, eq)] = lines[i].substr(eq + 1);
    }
    Statistics read;
    // Must equal the number of visits in forEachNumber. Together with the lookup of each name it
    // also refuses a file with an unknown name.
    bool whole = values.size() == 10;
    forEachNumber(read, [&](const char* name, auto& value) {
        auto it = values.find(name);
        if (it == values.end() || !parse(it->second, value)) whole = false;
    });
    if (!whole || !consistent(read)) return Read::Damaged;
    // Handed over only now, so that a half-read file never reaches the caller.
    statistics = read;
    return Read::Loaded;
}

bool StatisticsFile::save(const Statistics& statistics) const {
    std::string bytes = std::string(kHeader) + "\n";
    // forEachNumber takes its statistics by non-const reference, hence the copy.
    Statistics copy = statistics;
    forEachNumber(copy, [&](const char* name, auto& value) {
        bytes += std::string(name) + "=" + std::to_string(value) + "\n";
    });
    return writeFileAtomically(m_path, bytes);
}

}  // namespace trimba
