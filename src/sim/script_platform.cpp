// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/script_platform.h"

#include <algorithm>
#include <iostream>

#include "additions/table_additions.h"
#include "base/scheduler.h"
#include "records/name_entry_window.h"
#include "sim/state_json.h"
#include "sim/user_turn.h"
#include "table/game.h"

namespace trimba::sim {

namespace {

// The table window's outer height in twips on a screen large enough for it.
constexpr int kTableHeightTwips = 8415;
// How long `run` waits for the game to need the user.
constexpr std::int64_t kRunLimitMs = 3600000;

// The longest line a script may hold: far more than any command needs.
constexpr std::size_t kMaxLineBytes = 4096;

// Thrown to stop reading the script: the program ended, `quit`, or the end of the script.
struct ScriptEnd {};

// The buttons of the table window that lie in the stake panel Frame1.
bool inStakePanel(const std::string& name) {
    return name == "Command4" || name == "Command5" || name == "Command9";
}

}  // namespace

ScriptPlatform::ScriptPlatform(std::istream& in, std::ostream& out, std::ostream& err)
    : m_in(in), m_out(out), m_err(err) {
    m_clock.setWallStart(WallTime{});
    m_game = std::make_unique<Game>(*this, m_clock, m_random, GameSetup{});
    m_additions = std::make_unique<TableAdditions>(*m_game, m_settings, kScriptStatisticsFile);
    m_game->setObserver(m_additions.get());
}

ScriptPlatform::~ScriptPlatform() {
    m_game->setObserver(nullptr);
}

int ScriptPlatform::run() {
    try {
        loop();
    } catch (const ScriptEnd&) {
    } catch (const ScriptError& e) {
        m_out.flush();
        m_err << "trimba-sim: line " << m_line << ": " << e.what() << "\n";
        return 2;
    }
    m_out.flush();
    return 0;
}

// Reads and executes lines until the innermost pending box or window is done (never, at the
// top), finishing first a `run` that an inner loop left under way.
void ScriptPlatform::loop() {
    for (;;) {
        if (m_run) continueRun();
        if (innermostDone()) return;
        std::string line;
        ++m_line;
        if (!readLine(line)) throw ScriptEnd{};
        const std::optional<ScriptCommand> c = parseScriptLine(line);
        if (c) execute(*c);
    }
}

// Reads the next line without its line end; false at the end of the script. A line longer
// than the bound is an error, so that an endless input without line ends cannot fill memory.
bool ScriptPlatform::readLine(std::string& line) {
    line.clear();
    std::streambuf* buffer = m_in.rdbuf();
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            m_in.setstate(std::ios::eofbit);
            return !line.empty();
        }
        if (c == '\n') return true;
        if (line.size() == kMaxLineBytes)
            throw ScriptError("the line is longer than " + std::to_string(kMaxLineBytes) +
                              " bytes");
        line.push_back(static_cast<char>(c));
    }
}

bool ScriptPlatform::innermostDone() const {
    if (m_frames.empty()) return false;
    const Frame& f = *m_frames.back();
    return f.box != nullptr ? f.answer.has_value() : !f.window->isOpen();
}

// The game waits for the user: a box or a window other than the splash is pending, or one of
// the user's buttons can be pressed and the showdown is not yet due.
bool ScriptPlatform::gameWaits() const {
    if (!m_frames.empty()) {
        const Frame& f = *m_frames.back();
        if (f.box != nullptr || f.window->name() != "frmSplash") return true;
    }
    return userButtonsWait(*m_game) && !m_game->scheduler().armed(m_game->Timer25);
}

void ScriptPlatform::continueRun() {
    Scheduler& scheduler = m_game->scheduler();
    while (m_run) {
        // A window that closed while time ran hands the rest of the run to the loop under it.
        if (innermostDone()) return;
        if (m_run->untilWait && gameWaits()) {
            m_run.reset();
            return;
        }
        std::int64_t due = scheduler.nextDue();
        // A box that closes by itself does so at its time, as if OK were pressed.
        const std::int64_t closesAt = m_frames.empty() ? -1 : m_frames.back()->closesAt;
        if (closesAt >= 0 && closesAt <= due && closesAt <= m_run->until) {
            m_clock.advanceTo(std::max(closesAt, m_clock.steadyMs()));
            m_frames.back()->answer = MsgAnswer::Ok;
            return;
        }
        if (due > m_run->until) {
            m_clock.advanceTo(m_run->until);
            const bool timedOut = m_run->untilWait;
            m_run.reset();
            if (timedOut) m_out << "timeout\n";
            return;
        }
        m_clock.advanceTo(due);
        scheduler.dispatchOne(m_clock.steadyMs());
    }
}

void ScriptPlatform::languageChosen(Language language) {
    m_settings.change([language](UserSettings& s) { s.language = languageSetting(language); });
}

MsgAnswer ScriptPlatform::messageBox(const MessageBoxRequest& request) {
    Frame frame;
    frame.box = &request;
    if (request.closeAfterMs > 0 && request.buttons == MsgButtons::Ok)
        frame.closesAt = m_clock.steadyMs() + request.closeAfterMs;
    m_frames.push_back(&frame);
    struct Pop {
        std::vector<Frame*>& frames;
        ~Pop() { frames.pop_back(); }
    } pop{m_frames};
    loop();
    return *frame.answer;
}

void ScriptPlatform::showModal(WindowModel& window) {
    Frame frame;
    frame.window = &window;
    m_frames.push_back(&frame);
    {
        struct Pop {
            std::vector<Frame*>& frames;
            ~Pop() { frames.pop_back(); }
        } pop{m_frames};
        window.show();
        loop();
    }
    // The table window is active again once the last window over it has closed.
    if (m_started && m_frames.empty())
        m_game->queueCommand([g = m_game.get()] { g->Form_Activate(kTableHeightTwips); });
}

void ScriptPlatform::playSound(const std::string& fileName) {
    m_sounds.push_back(fileName);
}

void ScriptPlatform::quit() {
    throw ScriptEnd{};
}

WindowModel& ScriptPlatform::topmost() {
    for (auto it = m_frames.rbegin(); it != m_frames.rend(); ++it)
        if ((*it)->window != nullptr) return *(*it)->window;
    return *m_game;
}

void ScriptPlatform::errorLine(const std::string& text) {
    m_out << "error: " << text << "\n";
}

void ScriptPlatform::execute(const ScriptCommand& c) {
    Game& g = *m_game;
    switch (c.op) {
        case Op::Seed:
            if (m_started) throw ScriptError("seed: only before start");
            m_random.reseed(static_cast<std::uint64_t>(c.number));
            break;
        case Op::Clock:
            if (m_started) throw ScriptError("clock: only before start");
            m_clock.setWallStart(c.wall);
            break;
        case Op::Start:
            if (m_started) throw ScriptError("start: the program has already started");
            g.command([&g] { g.Form_Load(); });
            m_started = true;
            g.command([&g] { g.Form_Activate(kTableHeightTwips); });
            break;
        case Op::Run:
            m_run = ActiveRun{m_clock.steadyMs() + kRunLimitMs, true};
            continueRun();
            break;
        case Op::RunFor:
            m_run = ActiveRun{m_clock.steadyMs() + c.number, false};
            continueRun();
            break;
        case Op::Click:
            click(c.name);
            break;
        case Op::Menu: {
            if (!m_frames.empty()) {
                errorLine("Form1 is not active");
                break;
            }
            if (m_additions->menu(c.name)) break;
            const Control* item = g.control(c.name);
            if (item != nullptr && !item->enabled) {
                errorLine(c.name + " is disabled");
                break;
            }
            g.menu(c.name);
            break;
        }
        case Op::Key:
            if (!m_frames.empty()) {
                errorLine("Form1 is not active");
                break;
            }
            if (!m_additions->key(c.name) && !g.key(c.name))
                throw ScriptError("key: '" + c.name + "' is not a key");
            break;
        case Op::Answer:
            answer(c.name);
            break;
        case Op::Type: {
            auto* entry = dynamic_cast<Form5*>(&topmost());
            if (entry == nullptr) {
                errorLine("no text field");
                break;
            }
            entry->type(c.name);
            break;
        }
        case Op::Close:
            close();
            break;
        case Op::Set:
            set(c.name, c.number);
            break;
        case Op::Request: {
            const TimerId id = g.scheduler().find(c.name);
            if (id < 0) throw ScriptError("request: the game has no timer " + c.name);
            g.scheduler().request(id);
            break;
        }
        case Op::Dum:
            g.pinDum(static_cast<int>(c.number));
            break;
        case Op::Cards:
            g.forceNextDeal(c.cards);
            break;
        case Op::State:
            printState();
            break;
        case Op::Quit:
            throw ScriptEnd{};
    }
}

void ScriptPlatform::click(const std::string& name) {
    if (!m_frames.empty() && m_frames.back()->box != nullptr) {
        errorLine("a message box is open");
        return;
    }
    WindowModel& window = topmost();
    const Control* c = window.control(name);
    if (c == nullptr) throw ScriptError("click: " + window.name() + " has no control " + name);
    const bool inHiddenPanel =
        &window == m_game.get() && inStakePanel(name) && !m_game->Frame1.visible;
    if (!c->visible || inHiddenPanel) {
        errorLine(name + " is hidden");
        return;
    }
    if (!c->enabled) {
        errorLine(name + " is disabled");
        return;
    }
    if (!window.click(name)) errorLine(name + " cannot be clicked");
}

void ScriptPlatform::answer(const std::string& which) {
    if (m_frames.empty() || m_frames.back()->box == nullptr) {
        errorLine("no message box");
        return;
    }
    Frame& f = *m_frames.back();
    const bool yesNo = f.box->buttons == MsgButtons::YesNo;
    if (which == "ok" && !yesNo) {
        f.answer = MsgAnswer::Ok;
    } else if (which == "yes" && yesNo) {
        f.answer = MsgAnswer::Yes;
    } else if (which == "no" && yesNo) {
        f.answer = MsgAnswer::No;
    } else {
        errorLine("the message box has no " + which + " button");
    }
}

void ScriptPlatform::close() {
    if (m_frames.empty()) {
        m_game->closeBox();
        return;
    }
    Frame& f = *m_frames.back();
    if (f.box != nullptr) {
        // A box with only OK closes like OK; a question must be answered.
        if (f.box->buttons == MsgButtons::Ok)
            f.answer = MsgAnswer::Ok;
        else
            errorLine("no close box");
        return;
    }
    if (!f.window->hasCloseBox()) {
        errorLine("no close box");
        return;
    }
    f.window->closeBox();
}

void ScriptPlatform::set(const std::string& field, std::int64_t value) {
    Game& g = *m_game;
    const auto v = static_cast<int>(value);
    if (field == "denmy")
        g.denmy = v;
    else if (field == "denc1")
        g.denc1 = v;
    else if (field == "denc2")
        g.denc2 = v;
    else if (field == "denc3")
        g.denc3 = v;
    else if (field == "bank")
        g.bank = v;
    else if (field == "stav")
        g.stav = v;
    else if (field == "xod")
        g.xod = v;
    else if (field == "xod1")
        g.xod1 = v;
    else if (field == "krug")
        g.krug = v;
    else if (field == "kolvo")
        g.kolvo = v;
    else if (field == "xx")
        g.xx = v;
    else if (field == "rsh")
        g.rsh = v;
    else if (field == "ssh")
        g.ssh = v;
    else if (field.rfind("score", 0) == 0)
        g.score[field[5] - '0'] = v;
}

void ScriptPlatform::printState() {
    std::vector<std::string> windows = {m_game->name()};
    const HistoryWindow& history = m_additions->historyWindow();
    if (history.isOpen()) windows.push_back(history.name());
    Pending modal;
    for (const Frame* f : m_frames) {
        if (f->window != nullptr) windows.push_back(f->window->name());
    }
    if (!m_frames.empty()) {
        modal.box = m_frames.back()->box;
        modal.window = m_frames.back()->window;
    }
    m_additions->refresh();
    Json state = stateJson(*m_game, m_clock.steadyMs(), windows, modal, m_sounds);
    addAdditions(state, *m_additions);
    m_sounds.clear();
    m_out << state.dump(-1, ' ', false, Json::error_handler_t::replace) << "\n";
}

}  // namespace trimba::sim
