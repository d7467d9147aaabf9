// SPDX-License-Identifier: GPL-3.0-or-later
// The driver's script: parsing of its lines, the nested loops under message boxes, and the
// options file the ends of the program leave behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include <nlohmann/json.hpp>

#include "sim/script_command.h"
#include "sim/script_platform.h"
#include "support/test_table.h"
#include "table/game.h"

namespace trimba::sim {
namespace {

struct ParseCase {
    const char* line;
    bool ok;
    Op op;
    const char* name;
    std::int64_t number;
};

TEST(SimScriptParse, CommandsAndTheirArguments) {
    const ParseCase cases[] = {
        {"start", true, Op::Start, "", 0},
        {"  state  ", true, Op::State, "", 0},
        {"run", true, Op::Run, "", 0},
        {"run 250", true, Op::RunFor, "", 250},
        {"run -5", false, Op::Run, "", 0},
        {"run 10 20", false, Op::Run, "", 0},
        {"run soon", false, Op::Run, "", 0},
        {"seed 42", true, Op::Seed, "", 42},
        {"seed", false, Op::Seed, "", 0},
        {"click Command3", true, Op::Click, "Command3", 0},
        {"click", false, Op::Click, "", 0},
        {"menu ывпаы", true, Op::Menu, "ывпаы", 0},
        {"menu open", false, Op::Menu, "", 0},
        {"key Ctrl+D", true, Op::Key, "Ctrl+D", 0},
        {"key Alt+П", true, Op::Key, "Alt+П", 0},
        {"key Alt+Пa", false, Op::Key, "", 0},
        {"key F6", false, Op::Key, "", 0},
        {"answer yes", true, Op::Answer, "yes", 0},
        {"answer maybe", false, Op::Answer, "", 0},
        {"type Иван Петров", true, Op::Type, "Иван Петров", 0},
        {"type", true, Op::Type, "", 0},
        {"set denc2 5", true, Op::Set, "denc2", 5},
        {"set score3 -3", true, Op::Set, "score3", -3},
        {"set sl 1", false, Op::Set, "", 0},
        {"set denmy", false, Op::Set, "", 0},
        {"set denmy 1.5", false, Op::Set, "", 0},
        {"request Timer4", true, Op::Request, "Timer4", 0},
        {"request Timer29", false, Op::Request, "", 0},
        {"request Command3", false, Op::Request, "", 0},
        {"dum 7", true, Op::Dum, "", 7},
        {"dum random", true, Op::Dum, "", 0},
        {"dum 13", false, Op::Dum, "", 0},
        {"dum 0", false, Op::Dum, "", 0},
        {"close now", false, Op::Close, "", 0},
        {"jump", false, Op::Quit, "", 0},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.line);
        if (!c.ok) {
            EXPECT_THROW(parseScriptLine(c.line), ScriptError);
            continue;
        }
        const auto parsed = parseScriptLine(c.line);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->op, c.op);
        EXPECT_EQ(parsed->name, c.name);
        EXPECT_EQ(parsed->number, c.number);
    }
}

TEST(SimScriptParse, CommentsBlankLinesClockAndCards) {
    EXPECT_FALSE(parseScriptLine("").has_value());
    EXPECT_FALSE(parseScriptLine("   \r").has_value());
    EXPECT_FALSE(parseScriptLine("# start").has_value());

    const auto clock = parseScriptLine("clock 2026-03-04 23:59:58");
    ASSERT_TRUE(clock.has_value());
    EXPECT_EQ(clock->wall.month, 3);
    EXPECT_EQ(clock->wall.day, 4);
    EXPECT_EQ(clock->wall.second, 58);
    EXPECT_THROW(parseScriptLine("clock tomorrow"), ScriptError);

    const auto cards = parseScriptLine("cards ka kk k0 hh c0 cq pa pj bk b0 bj ca");
    ASSERT_TRUE(cards.has_value());
    EXPECT_EQ(cards->cards[0], "ka");
    EXPECT_EQ(cards->cards[3], "hh");
    EXPECT_EQ(cards->cards[11], "ca");
    EXPECT_THROW(parseScriptLine("cards ka kk k0 hh c0 cq pa pj bk b0 bj"), ScriptError);
    EXPECT_THROW(parseScriptLine("cards ka kk k0 hh c0 cq pa pj bk b0 bj ka"), ScriptError);
    EXPECT_THROW(parseScriptLine("cards ka kk k0 hh c0 cq pa pj bk b0 bj xx"), ScriptError);
}

// Runs a script on a fresh driver; `prepare` may add timers to its game first.
struct ScriptRun {
    std::string out, err;
    int status = -1;
};

template <typename F>
ScriptRun runScript(const std::string& text, F prepare) {
    std::istringstream in(text);
    std::ostringstream out, err;
    ScriptPlatform driver(in, out, err);
    prepare(driver);
    ScriptRun r;
    r.status = driver.run();
    r.out = out.str();
    r.err = err.str();
    return r;
}

ScriptRun runScript(const std::string& text) {
    return runScript(text, [](ScriptPlatform&) {});
}

TEST(SimScriptRun, BadLineStopsWithItsNumber) {
    const ScriptRun r = runScript("# set-up\nseed 3\n\nset denmy 50\nfly away\nstate\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("line 5"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");  // nothing after the bad line ran
}

// Every kind of blank is a blank, both around a command and as a whole line.
TEST(SimScriptRun, LinesOfAnyBlanksAreBlankLines) {
    for (const char* blanks : {"\v", "\f", " \v\t\f\r", "\f\f"}) {
        SCOPED_TRACE(::testing::PrintToString(blanks));
        const std::string b = blanks;
        const ScriptRun r = runScript("seed 7\nstart\n" + b + "\n" + b + "state" + b + "\n");
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find("\"windows\""), std::string::npos) << r.out;
    }
    const ScriptRun between = runScript("seed\v7\nset\fdenmy\v70\nstate\n");
    EXPECT_NE(between.out.find("\"denmy\":70"), std::string::npos) << between.err;
}

// A line without an end in sight stops the script instead of filling memory.
TEST(SimScriptRun, AnOverlongLineStopsTheScript) {
    const ScriptRun endless = runScript("state\n" + std::string(1 << 20, '\0'));
    EXPECT_EQ(endless.status, 2);
    EXPECT_NE(endless.err.find("line 2: the line is longer than 4096 bytes"), std::string::npos)
        << endless.err;

    // A long comment within the bound is still a comment.
    const ScriptRun longComment = runScript("#" + std::string(4000, 'x') + "\nstate\n");
    EXPECT_EQ(longComment.status, 0) << longComment.err;
    EXPECT_NE(longComment.out.find("\"windows\""), std::string::npos);
}

TEST(SimScriptRun, RefusedCommandsPrintAnErrorAndGoOn) {
    // At start-up the action buttons are disabled and the stake panel is hidden.
    const ScriptRun r =
        runScript("click Command3\nclick Command4\nanswer ok\nclick l_wm\nset denmy 70\nstate\n");
    EXPECT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "error: Command3 is disabled");
    std::getline(lines, line);
    EXPECT_EQ(line, "error: Command4 is hidden");
    std::getline(lines, line);
    EXPECT_EQ(line, "error: no message box");
    std::getline(lines, line);
    EXPECT_EQ(line, "error: l_wm is hidden");
    std::getline(lines, line);
    EXPECT_NE(line.find("\"denmy\":70"), std::string::npos);

    EXPECT_EQ(runScript("click Command77\n").status, 2);
}

TEST(SimScriptRun, TimersRunUnderAPendingBoxUntilItIsAnswered) {
    MsgAnswer answered = MsgAnswer::Ok;
    int ticks = 0;
    const ScriptRun r = runScript(
        "run\n"  // stops when the box opens at 1000 ms
        "state\n"
        "run 500\n"    // the tick goes on under the box
        "answer no\n"  // the box returns; the step that opened it ends
        "state\n",
        [&](ScriptPlatform& driver) {
            Game& g = driver.game();
            Scheduler& s = g.scheduler();
            s.add(
                "ticker", TimerKind::Free, [&ticks] { ++ticks; }, 100, true);
            s.add(
                "asker", TimerKind::Step,
                [&driver, &answered, &s] {
                    s.setInterval(s.find("asker"), 0);
                    MessageBoxRequest box;
                    box.text = "Продолжить?";
                    box.buttons = MsgButtons::YesNo;
                    box.icon = MsgIcon::Question;
                    answered = driver.messageBox(box);
                },
                1000, true);
        });
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(answered, MsgAnswer::No);
    std::istringstream lines(r.out);
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_NE(first.find("\"time\":1000"), std::string::npos) << first;
    EXPECT_NE(first.find("\"modal\":{\"kind\":\"msgbox\",\"text\":\"Продолжить?\",\"title\":"
                         "\"VORTANE Тримба\",\"buttons\":[\"yes\",\"no\"],\"icon\":\"question\"}"),
              std::string::npos)
        << first;
    EXPECT_NE(second.find("\"time\":1500"), std::string::npos) << second;
    EXPECT_NE(second.find("\"modal\":null"), std::string::npos) << second;
    EXPECT_EQ(ticks, 15);
}

// The options outlive the program only through the table's close box: "В&ыход" leaves the
// file as it was. The driver looks the file up in the current directory, as the game does.
class SimScriptOptionsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_dir.path());
    }
    void TearDown() override { std::filesystem::current_path(m_previous); }

    std::string optionsFile() const {
        return std::filesystem::exists(m_dir.path() / "option.dll") ? m_dir.read("option.dll")
                                                                    : "(none)";
    }

    trimba::testing::TempDir m_dir;

  private:
    std::filesystem::path m_previous;
};

TEST_F(SimScriptOptionsFile, TheCloseBoxKeepsTheChoicesForTheNextStartAndExitForgetsThem) {
    // Oak surface, the fastest speed and back 2, chosen during the first turn.
    const std::string choose =
        "start\nrun\nmenu der\nmenu speed\nclick Command5\nmenu rub\nclick Image2\nrun 1\n";
    const struct {
        const char* before;  // option.dll before the run, nullptr for none
        const char* ending;
        const char* after;  // option.dll after the run
        int rsh, ssh, xx;   // what the next start reads
        const char* surface;
    } cases[] = {
        {nullptr, "close", " 2 \r\n 1 \r\n 700 \r\n", 2, 1, 700, "wood"},
        {nullptr, "menu ext", "(none)", 6, 0, 200, "none"},
        {" 4 \r\n 3 \r\n 75 \r\n", "menu ext", " 4 \r\n 3 \r\n 75 \r\n", 4, 3, 75, "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ending);
        std::filesystem::remove(m_dir.path() / "option.dll");
        if (c.before != nullptr) m_dir.write("option.dll", c.before);

        const ScriptRun first = runScript(choose + c.ending + "\nstate\n");
        EXPECT_EQ(first.status, 0) << first.err;
        EXPECT_EQ(first.out, "");  // the program ended: the state line was not reached
        EXPECT_EQ(optionsFile(), c.after);

        const ScriptRun next =
            runScript("start\nrun 6000\nstate\n");  // read once the splash closes
        ASSERT_EQ(next.status, 0) << next.err;
        const nlohmann::json state = nlohmann::json::parse(next.out);
        EXPECT_EQ(state["fields"]["rsh"], c.rsh);
        EXPECT_EQ(state["fields"]["ssh"], c.ssh);
        EXPECT_EQ(state["fields"]["xx"], c.xx);
        EXPECT_EQ(state["surface"]["picture"], c.surface);
    }
}

}  // namespace
}  // namespace trimba::sim
