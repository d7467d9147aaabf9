// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One line of a driver script, parsed and checked.

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "base/clock.h"
#include "base/types.h"

namespace trimba::sim {

enum class Op {
    Seed,     // seed N
    Clock,    // clock YYYY-MM-DD HH:MM:SS
    Start,    // start
    Run,      // run: until the game waits for the user
    RunFor,   // run MS
    Click,    // click NAME
    Menu,     // menu NAME
    Key,      // key KEY
    Answer,   // answer yes|no|ok
    Type,     // type TEXT
    Close,    // close
    Set,      // set FIELD VALUE
    Request,  // request TimerN
    Dum,      // dum N | dum random (number 0)
    Cards,    // cards C1 .. C12
    State,    // state
    Quit,     // quit
};

struct ScriptCommand {
    Op op = Op::State;
    std::string name;         // control, menu command, key, answer, field, timer or typed text
    std::int64_t number = 0;  // seed, milliseconds, field value or dum
    WallTime wall;            // clock
    std::array<CardCode, 12> cards;
};

// A line that is not a command or has bad arguments; the message says what is wrong.
class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Parses one script line: nullopt for a blank line or a comment ("#" first).
std::optional<ScriptCommand> parseScriptLine(const std::string& line);

// Whether a key name is one the table window knows: F1..F5, Enter, Ctrl+D/G/B/C/R/Q, Alt+letter.
bool isKeyName(const std::string& key);

}  // namespace trimba::sim
