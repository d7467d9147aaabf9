// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The `state` dump of the script driver: the table's fields, timers, controls, windows and
// sounds as one JSON object.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/platform.h"
#include "base/window_model.h"

namespace trimba {
class Game;
class TableAdditions;
}  // namespace trimba

namespace trimba::sim {

using Json = nlohmann::ordered_json;

// A colour 0xRRGGBB as "#RRGGBB".
std::string htmlColor(std::uint32_t rgb);
// A colour 0xRRGGBB in the form the options and the old program write: "&H00BBGGRR&".
std::string vbColor(std::uint32_t rgb);

// The table window's fields.
Json tableFields(const Game& game);
// The timers Timer1 .. Timer28 that exist, with their enabled flag and interval.
Json tableTimers(const Game& game);
// Every named control of the table window with the attributes that matter for it.
Json tableControls(const Game& game);
// The controls of another window: visibility, enabled flag, and caption, picture and colour
// where the control has them.
Json windowControls(const WindowModel& window);
// A pending message box.
Json messageBoxJson(const MessageBoxRequest& request);

// What lies over the table window now.
struct Pending {
    const MessageBoxRequest* box = nullptr;  // the message box waiting for an answer
    const WindowModel* window = nullptr;     // or the modal window on top
};

// The whole state object.
Json stateJson(const Game& game, std::int64_t timeMs, const std::vector<std::string>& windows,
               const Pending& modal, const std::vector<std::string>& sounds);

// Adds what the additions show to a state object: the table's labels of the additions that
// are switched on, among the controls, and the history window's controls while it is open.
void addAdditions(Json& state, const TableAdditions& additions);

}  // namespace trimba::sim
