// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/script_command.h"

#include <charconv>
#include <set>
#include <vector>

#include "additions/table_additions.h"
#include "base/text.h"

namespace trimba::sim {

namespace {

// The blanks between and around the words of a line: the trimmer and the splitter share them,
// so a line of blanks alone is a blank line whatever blanks it holds.
constexpr const char* kBlanks = " \t\r\n\v\f";

// Blanks inside the text stay. For "  run 5\r" first is 2 and last is 6, so five characters are
// kept: "run 5". A text of blanks alone gives "", which parseScriptLine takes for a blank line.
std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(kBlanks);
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(kBlanks);
    return s.substr(first, last - first + 1);
}

// A run of blanks counts as one separator, so no word is ever empty: "set   bank 50" gives three
// words. The last word has no blank after it, so end is npos there and ends the loop.
std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    for (std::size_t pos = s.find_first_not_of(kBlanks); pos != std::string::npos;) {
        const std::size_t end = s.find_first_of(kBlanks, pos);
        out.push_back(s.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
        pos = end == std::string::npos ? end : s.find_first_not_of(kBlanks, end);
    }
    return out;
}

// The whole text must be a number: "", "+5" and "5x" are refused. Look at the result before using
// out, since "5x" returns false but has already stored 5 there.
bool parseInteger(const std::string& text, std::int64_t& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

std::int64_t integerArgument(const std::string& command, const std::string& text, std::int64_t min,
                             std::int64_t max) {
    std::int64_t value = 0;
    // The order matters: the bounds, both of them allowed values, are compared only once the parse
    // has succeeded.
    if (!parseInteger(text, value) || value < min || value > max)
        throw ScriptError(command + ": '" + text + "' is not a whole number from " +
                          std::to_string(min) + " to " + std::to_string(max));
    return value;
}

// The verb itself is w[0] and is not counted. The list must hold at least that word, because
// size() - 1 would wrap round on an empty one.
void expectArguments(const std::vector<std::string>& w, std::size_t count) {
    if (w.size() - 1 != count)
        throw ScriptError(w[0] + ": expects " + std::to_string(count) + " argument" +
                          (count == 1 ? "" : "s"));
}

const std::set<std::string>& menuNames() {
    static const std::set<std::string> names = [] {
        std::set<std::string> all = {"start", "rec",   "speed",  "der",   "green",
                                     "blue",  "black", "rub",    "ext",   "reklama",
                                     "hghg",  "ывпаы", "langRu", "langEn"};
        // The commands of the additions come from their own list, so one added there is accepted
        // by the script without a change here.
        all.insert(kAdditionCommands.begin(), kAdditionCommands.end());
        return all;
    }();
    return names;
}

const std::set<std::string>& fieldNames() {
    static const std::set<std::string> names = {
        "denmy", "denc1", "denc2", "denc3", "bank",   "stav",   "xod",    "xod1",  "krug",
        "kolvo", "xx",    "rsh",   "ssh",   "score0", "score1", "score2", "score3"};
    return names;
}

}  // namespace

bool isKeyName(const std::string& key) {
    static const std::set<std::string> fixed = {"F1",     "F2",     "F3",     "F4",
                                                "F5",     "Enter",  "Ctrl+D", "Ctrl+G",
                                                "Ctrl+B", "Ctrl+C", "Ctrl+R", "Ctrl+Q"};
    if (fixed.contains(key) || key == kSoundKey) return true;
    if (key.rfind("Alt+", 0) != 0) return false;
    const std::string letter = key.substr(4);
    // Characters are counted, not bytes, because a Cyrillic letter takes two bytes in UTF-8 and
    // must still pass as one key. "Alt+" alone and "Alt+ab" are refused.
    return !letter.empty() && characterCount(letter) == 1;
}

// Gives nothing for a blank line or a comment and throws ScriptError for a line it cannot accept.
// Otherwise op says which of the other members count: number, name, wall or cards. Arguments are
// checked here, before the command is carried out, so whoever runs it gets names and numbers
// already within their limits, except where a branch below passes a word on unchecked.
std::optional<ScriptCommand> parseScriptLine(const std::string& rawLine) {
    const std::string line = trim(rawLine);
    if (line.empty() || line[0] == '#') return std::nullopt;
    const std::vector<std::string> w = words(line);
    const std::string& verb = w[0];
    ScriptCommand c;
    // The verb starts the trimmed line, so cutting its length leaves the arguments with their
    // inner blanks. The clock needs this because its date and time are two words but one value.
    auto rest = [&line, &verb] { return trim(line.substr(verb.size())); };

    if (verb == "start" || verb == "state" || verb == "quit" || verb == "close") {
        expectArguments(w, 0);
        c.op = verb == "start"   ? Op::Start
               : verb == "state" ? Op::State
               : verb == "quit"  ? Op::Quit
                                 : Op::Close;
    } else if (verb == "seed") {
        expectArguments(w, 1);
        c.op = Op::Seed;
        c.number = integerArgument(verb, w[1], 0, INT64_MAX);
    } else if (verb == "clock") {
        c.op = Op::Clock;
        if (!parseWallTime(rest(), c.wall))
            throw ScriptError("clock: '" + rest() + "' is not a date and time YYYY-MM-DD HH:MM:SS");
    } else if (verb == "run") {
        if (w.size() == 1) {
            c.op = Op::Run;
        } else {
            expectArguments(w, 1);
            c.op = Op::RunFor;
            // The upper bound is 2 to the 40th power, 1099511627776, far below the limit of the
            // 64-bit number.
            c.number = integerArgument(verb, w[1], 0, INT64_C(1) << 40);
        }
    } else if (verb == "click") {
        expectArguments(w, 1);
        c.op = Op::Click;
        // Unlike a menu command or a key, the name is not compared with a list here, so any single
        // word gets through.
        c.name = w[1];
    } else if (verb == "menu") {
        expectArguments(w, 1);
        if (!menuNames().contains(w[1]))
            throw ScriptError("menu: '" + w[1] + "' is not a menu command");
        c.op = Op::Menu;
        c.name = w[1];
    } else if (verb == "key") {
        expectArguments(w, 1);
        if (!isKeyName(w[1])) throw ScriptError("key: '" + w[1] + "' is not a key");
        c.op = Op::Key;
        c.name = w[1];
    } else if (verb == "answer") {
        expectArguments(w, 1);
        if (w[1] != "yes" && w[1] != "no" && w[1] != "ok")
            throw ScriptError("answer: '" + w[1] + "' is not yes, no or ok");
        c.op = Op::Answer;
        c.name = w[1];
    } else if (verb == "type") {
        c.op = Op::Type;
        // The text is everything after "type " as written, blanks inside included.
        const std::string afterVerb = rawLine.substr(rawLine.find("type") + 4);
        // Just the one separator after the verb is dropped: "type  ab" gives " ab" with its own
        // leading blank, and a bare "type" gives an empty text.
        std::string text = afterVerb.empty() ? afterVerb : afterVerb.substr(1);
        // Only the line's ending goes, including the '\r' of a file with CRLF lines. Blanks at the
        // end belong to the typed text and stay.
        while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
            text.pop_back();
        c.name = text;
    } else if (verb == "set") {
        expectArguments(w, 2);
        if (!fieldNames().contains(w[1]))
            throw ScriptError("set: '" + w[1] + "' is not a field that can be set");
        c.op = Op::Set;
        c.name = w[1];
        // The limits are those of a 32-bit int. The lower one is written as a subtraction because
        // 2147483648 does not fit an int before the minus sign is applied.
        c.number = integerArgument(verb, w[2], -2147483647 - 1, 2147483647);
    } else if (verb == "request") {
        expectArguments(w, 1);
        std::int64_t n = 0;
        // The prefix is tested first, so substr(5) is not reached for a word shorter than "Timer",
        // where it would throw an exception of another type.
        if (w[1].rfind("Timer", 0) != 0 || !parseInteger(w[1].substr(5), n) || n < 1 || n > 28)
            throw ScriptError("request: '" + w[1] + "' is not one of Timer1 .. Timer28");
        c.op = Op::Request;
        c.name = w[1];
    } else if (verb == "dum") {
        expectArguments(w, 1);
        c.op = Op::Dum;
        // Zero stands for "random". It cannot be mistaken for a given number, since those start at
        // 1.
        c.number = w[1] == "random" ? 0 : integerArgument(verb, w[1], 1, 12);
    } else if (verb == "cards") {
        expectArguments(w, 12);
        c.op = Op::Cards;
        std::set<std::string> seen;
        for (int k = 0; k < 12; ++k) {
            const std::string& code = w[k + 1];
            if (!isCardCode(code)) throw ScriptError("cards: '" + code + "' is not a card code");
            // insert reports false in second when the code is already in the set, so all twelve
            // cards are different once the loop ends.
            if (!seen.insert(code).second)
                throw ScriptError("cards: '" + code + "' is given twice");
            c.cards[k] = code;
        }
    } else {
        throw ScriptError("'" + verb + "' is not a command");
    }
    return c;
}

}  // namespace trimba::sim
