// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game through the driver with every addition switched on plays exactly as with
// every one off: the same money, texts, timers and controls in every state; only the
// additions' own labels and windows come beside them, and the sounds stay silent.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "sim/script_platform.h"
#include "support/test_table.h"

namespace trimba::sim {
namespace {

std::string readScript(const std::string& name) {
    const char* dir = std::getenv("TRIMBA_SCRIPTS");
    if (dir == nullptr) dir = TRIMBA_SCRIPTS_DIR;
    std::ifstream in(std::filesystem::path(dir) / name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs a script in the current folder; its output.
std::string runHere(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    ScriptPlatform driver(in, out, err);
    EXPECT_EQ(driver.run(), 0) << err.str();
    return out.str();
}

// Runs a script in a fresh folder of its own; its output lines.
std::vector<std::string> runIn(const std::string& script) {
    trimba::testing::TempDir dir;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    const std::string out = runHere(script);
    std::filesystem::current_path(previous);
    std::vector<std::string> lines;
    std::istringstream text(out);
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

bool isState(const std::string& line) {
    return !line.empty() && line[0] == '{';
}

bool isAdditionLabel(const std::string& name) {
    return name.rfind("points(", 0) == 0 || name == "chance" || name.rfind("lastWord(", 0) == 0;
}

struct Seen {
    int pointsShown = 0, chanceShown = 0, lastWordsShown = 0, historyShown = 0, sounds = 0;
};

// A state line without what the additions add; other lines as they are.
std::string withoutAdditions(const std::string& line, Seen& seen) {
    if (!isState(line)) return line;
    nlohmann::ordered_json state = nlohmann::ordered_json::parse(line);
    auto& controls = state["controls"];
    for (auto it = controls.begin(); it != controls.end();) {
        if (!isAdditionLabel(it.key())) {
            ++it;
            continue;
        }
        if (it.value()["visible"] == true) {
            seen.pointsShown += it.key().rfind("points(", 0) == 0;
            seen.chanceShown += it.key() == "chance";
            seen.lastWordsShown += it.key().rfind("lastWord(", 0) == 0;
        }
        it = controls.erase(it);
    }
    seen.historyShown += state.contains("History");
    state.erase("History");
    auto& windows = state["windows"];
    windows.erase(std::remove(windows.begin(), windows.end(), "History"), windows.end());
    seen.sounds += static_cast<int>(state["sounds"].size());
    state.erase("sounds");
    return state.dump();
}

TEST(AdditionsScript, AWholeGameWithEveryAdditionOnPlaysAsWithEveryOneOff) {
    const std::string script = readScript("whole_game.script");
    ASSERT_FALSE(script.empty()) << TRIMBA_SCRIPTS_DIR;
    // Everything switched on once the first deal waits for the user, the statistics looked
    // at, the history kept open. (The splash is left out: it is skipped only at a start.)
    const std::string first = "start\nrun\n";
    const auto at = script.find(first);
    ASSERT_NE(at, std::string::npos);
    std::string switchedOn = script;
    switchedOn.insert(at + first.size(),
                      "menu sound\nmenu showPoints\nmenu chances\nmenu autoContinue\n"
                      "menu lastWords\nmenu history\nmenu statistics\nclose\nkey Ctrl+M\n"
                      "key Ctrl+M\n");

    const std::vector<std::string> off = runIn(script);
    const std::vector<std::string> on = runIn(switchedOn);
    ASSERT_EQ(on.size(), off.size());
    Seen seenOff, seenOn;
    for (std::size_t i = 0; i < off.size(); ++i)
        ASSERT_EQ(withoutAdditions(on[i], seenOn), withoutAdditions(off[i], seenOff))
            << "output line " << i + 1;

    // What the additions showed meanwhile, and what the game without them never shows.
    EXPECT_GT(seenOn.pointsShown, 0);
    EXPECT_GT(seenOn.chanceShown, 0);
    EXPECT_GT(seenOn.lastWordsShown, 0);
    const int states = static_cast<int>(std::count_if(off.begin(), off.end(), isState));
    EXPECT_EQ(seenOn.historyShown, states) << "the history stays open beside the table";
    EXPECT_EQ(seenOff.pointsShown + seenOff.chanceShown + seenOff.lastWordsShown, 0);
    EXPECT_EQ(seenOff.historyShown, 0);
    // Silent from the switch on: the only sounds listed are those of the start and the first
    // deal, which the first state lists.
    const auto firstState = std::find_if(off.begin(), off.end(), isState);
    ASSERT_NE(firstState, off.end());
    const int before = static_cast<int>(nlohmann::json::parse(*firstState)["sounds"].size());
    EXPECT_GT(seenOff.sounds, before);
    EXPECT_EQ(seenOn.sounds, before);
}

TEST(AdditionsScript, TheSplashIsSkippedFromTheNextStartAndTheSettingsStayInTheRunsFolder) {
    trimba::testing::TempDir dir;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    // The switch before the start: the program starts without its splash.
    const std::string skipped = runHere("menu skipSplash\nstart\nstate\n");
    // A second run in the same folder starts from the defaults again, splash and all.
    const std::string shown = runHere("start\nstate\n");
    std::filesystem::current_path(previous);
    EXPECT_EQ(skipped.find("frmSplash"), std::string::npos) << skipped;
    EXPECT_NE(shown.find("\"windows\":[\"Form1\",\"frmSplash\"]"), std::string::npos) << shown;
    EXPECT_NE(dir.read(kScriptSettingsFile).find("skipSplash=true"), std::string::npos);
}

}  // namespace
}  // namespace trimba::sim
