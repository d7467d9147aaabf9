// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/game.h"

#include <algorithm>
#include <cctype>

#include "base/money_format.h"
#include "base/text.h"
#include "base/timing.h"
#include "opponents/strategies.h"
#include "records/name_entry_window.h"
#include "table/game_folder.h"
#include "table/menu_shortcuts.h"

namespace trimba {

namespace {

// The observer of a game that has none: it hears nothing.
TableObserver& noObserver() {
    static TableObserver none;
    return none;
}

}  // namespace

Game::Game(Platform& platform, const Clock& clock, Random& random, GameSetup setup)
    : WindowModel("Form1"),
      m_platform(platform),
      m_observer(&noObserver()),
      m_clock(clock),
      m_random(random),
      m_setup(std::move(setup)),
      m_scheduler(clock) {
    layOutControls();
    registerTimers();
    m_form5 = std::make_unique<Form5>(m_platform, this);
}

Game::~Game() = default;

std::string Game::filePath(const std::string& name) const {
    return pathIn(m_setup.directory, name);
}

std::string Game::soundPath(const std::string& name) const {
    std::vector<std::string> folders{m_setup.directory};
    folders.insert(folders.end(), m_setup.soundFolders.begin(), m_setup.soundFolders.end());
    return findFile(name, folders, regularFileExists);
}

void Game::command(std::function<void()> fn) {
    if (m_ended) return;
    if (lastingStepUnderWay()) {
        m_pendingCommands.push_back(std::move(fn));
        return;
    }
    runStep(fn);
    drainPendingCommands();
}

void Game::endingCommand(const std::function<void()>& fn) {
    if (!m_ended) runStep(fn);
}

void Game::runPendingCommands() {
    if (m_stepDepth != 0) return;
    while (!m_pendingCommands.empty() && !m_ended && !lastingStepUnderWay()) {
        auto next = std::move(m_pendingCommands.front());
        m_pendingCommands.pop_front();
        runStep(next);
    }
}

void Game::queueCommand(std::function<void()> fn) {
    m_pendingCommands.push_back(std::move(fn));
}

void Game::sendF2() {
    queueCommand([this] { start_Click(); });
}

void Game::beginLastingStep() {
    m_scheduler.setStepsHeld(true);
}

void Game::endLastingStep() {
    m_scheduler.setStepsHeld(false);
    drainPendingCommands();
}

void Game::setObserver(TableObserver* observer) {
    m_observer = observer ? observer : &noObserver();
}

void Game::endProgram() {
    if (m_ended) return;
    m_ended = true;
    m_observer->programEnds();
    m_platform.quit();
}

void Game::beforeStep() {
    // The upkeep tick: the first entry of the next shuffle and dum, drawn afresh.
    deckOrder[1] = static_cast<std::int16_t>(m_random.wholeUpTo(42));
    const int drawn = m_random.wholeUpTo(12);
    dum = m_pinnedDum > 0 ? m_pinnedDum : drawn;
}

void Game::afterStep() {
    // The money display tick: an opponent's negative money becomes 0; the labels follow.
    for (Money* held : {&denc1, &denc2, &denc3}) {
        if (*held < 0) {
            m_moneyCreated -= *held;
            *held = 0;
        }
    }
    if (m_setup.moneyLabels) showMoney(false);
    // The upkeep tick: a money picture shows while its seat has money.
    Image2[0].visible = denmy > 0;
    Image2[1].visible = denc1 > 0;
    Image2[2].visible = denc2 > 0;
    Image2[3].visible = denc3 > 0;
    m_observer->afterStep();
}

Control& Game::wordLabel(Seat seat) {
    switch (seat) {
        case 1:
            return l_w1;
        case 2:
            return l_w2;
        case 3:
            return l_w3;
        default:
            return l_wm;
    }
}

Text Game::wordLabelCaption(Seat seat) {
    switch (seat) {
        case 1:
            return TRIMBA_TEXT("Table", "Слово Труса  -  ");
        case 2:
            return TRIMBA_TEXT("Table", "Слово Балбеса  -  ");
        case 3:
            return TRIMBA_TEXT("Table", "Слово Бывалого  -  ");
        default:
            return TRIMBA_TEXT("Table", "Ваше слово ... ");
    }
}

void Game::sayWord(Seat seat) {
    // Written into the label's own text, which keeps its storage from turn to turn.
    std::string& said = wordLabel(seat).caption;
    writeText(said, wordLabelCaption(seat));
    if (m_language == Language::Russian)
        said += wordText(sl).source;
    else
        said += text(wordText(sl));
}

const Control& Game::wordLabel(Seat seat) const {
    return const_cast<Game*>(this)->wordLabel(seat);
}

Form5& Game::nameEntry() {
    return *m_form5;
}

MsgAnswer Game::messageBox(const MessageBoxRequest& request) {
    afterStep();
    return m_platform.messageBox(request);
}

MsgAnswer Game::messageBox(Text text, Text title, MsgButtons buttons, MsgIcon icon) {
    return messageBox({this->text(text), this->text(title), buttons, icon});
}

std::string Game::text(const Text& t) const {
    if (t.source == nullptr) return {};
    return m_language == Language::Russian ? std::string(t.source) : m_platform.translate(t);
}

void Game::writeText(std::string& out, const Text& t) const {
    if (t.source != nullptr && m_language == Language::Russian)
        overwrite(out, std::string_view(t.source));
    else
        out = text(t);
}

void Game::translate(WindowModel& window) const {
    for (const auto& [name, c] : window.controls())
        if (!c->captionText.empty()) writeText(c->caption, c->captionText);
}

void Game::setLanguage(Language language) {
    m_language = language;
    translate(*this);
    // A word said shows until its opponent's pause ends: now in the new language.
    if (m_scheduler.interval(pauseEnd) > 0) sayWord(m_pausedSeat);
    for (WindowModel* w : m_openWindows)
        translate(*w);
    m_observer->languageChosen();
    m_platform.languageChosen(language);
}

void Game::showModal(WindowModel& window) {
    // The ticks run under a modal window as under a message box.
    afterStep();
    translate(window);
    m_openWindows.push_back(&window);
    window.decorate(iconFrame, Lbl_time.caption, Lbl_date.caption);
    m_platform.showModal(window);
    m_openWindows.erase(std::find(m_openWindows.begin(), m_openWindows.end(), &window));
}

void Game::decorateOpenWindows() {
    for (WindowModel* w : m_openWindows)
        w->decorate(iconFrame, Lbl_time.caption, Lbl_date.caption);
}

bool Game::click(const std::string& name) {
    struct Button {
        std::string_view name;  // compared by its length first
        Control Game::*control;
        void (Game::*handler)();
        bool inFrame;  // a button of the stake panel, which works only while the panel shows
    };
    static const Button buttons[] = {
        {"Command1", &Game::Command1, &Game::Command1_Click, false},
        {"Command2", &Game::Command2, &Game::Command2_Click, false},
        {"Command3", &Game::Command3, &Game::Command3_Click, false},
        {"Command10", &Game::Command10, &Game::Command10_Click, false},
        {"Command4", &Game::Command4, &Game::Command4_Click, true},
        {"Command5", &Game::Command5, &Game::Command5_Click, true},
        {"Command9", &Game::Command9, &Game::Command9_Click, true},
        {"Label7", &Game::Label7, &Game::Label7_Click, false},
    };
    for (const Button& b : buttons) {
        if (name != b.name) continue;
        // A click runs when the game is free; a control disabled meanwhile ignores it. The
        // command holds the game and its button only, which a command keeps without a heap.
        command([this, button = &b] {
            const Control& c = this->*button->control;
            if (c.visible && c.enabled && (!button->inFrame || Frame1.visible))
                (this->*button->handler)();
        });
        return true;
    }
    return false;
}

bool Game::menu(const std::string& name) {
    struct Entry {
        const char* name;
        Control Game::*control;
        void (Game::*handler)();
    };
    static const Entry entries[] = {
        {"start", &Game::start, &Game::start_Click},
        {"rec", &Game::rec, &Game::rec_Click},
        {"speed", &Game::speed, &Game::speed_Click},
        {"der", &Game::der, &Game::der_Click},
        {"green", &Game::green, &Game::green_Click},
        {"blue", &Game::blue, &Game::blue_Click},
        {"black", &Game::black, &Game::black_Click},
        {"rub", &Game::rub, &Game::rub_Click},
        {"ext", &Game::ext, &Game::ext_Click},
        {"reklama", &Game::reklama, &Game::reklama_Click},
        {"hghg", &Game::hghg, &Game::hghg_Click},
        {"ывпаы", &Game::aboutMenu, &Game::aboutMenu_Click},
    };
    // The language is no step of the game: it rewrites what the table says, at once, even in
    // the middle of a lasting step, and draws nothing, so the game goes on as it would have.
    if (name == "langRu" || name == "langEn") {
        if (!m_ended) setLanguage(name == "langEn" ? Language::English : Language::Russian);
        return true;
    }
    for (const Entry& e : entries) {
        if (name != e.name) continue;
        auto run = [this, e] {
            if ((this->*e.control).enabled) (this->*e.handler)();
        };
        if (e.handler == &Game::ext_Click)
            endingCommand(run);
        else
            command(run);
        return true;
    }
    return false;
}

bool Game::key(const std::string& keyName) {
    for (const MenuShortcut& s : kMenuShortcuts) {
        if (keyName == s.key) return menu(std::string(s.command));
    }
    if (keyName == "Enter") return click("Command3");  // the default button
    if (keyName.rfind("Alt+", 0) == 0) {
        // The accelerator: the letter after "&" in a visible button's caption.
        const std::string letter = keyName.substr(4);
        // The stake panel's raises have no letter of their own: the window underlines the
        // first digit of "+10 $" and "+20 $", which no other accelerator of the table uses.
        if (letter == "1") return click("Command4");
        if (letter == "2") return click("Command5");
        const std::pair<Control*, const char*> buttons[] = {{&Command3, "Command3"},
                                                            {&Command2, "Command2"},
                                                            {&Command10, "Command10"},
                                                            {&Command1, "Command1"},
                                                            {&Command9, "Command9"}};
        for (const auto& [c, name] : buttons) {
            const auto amp = c->caption.find('&');
            if (amp == std::string::npos) continue;
            const std::string acc = firstCharacter(c->caption.substr(amp + 1));
            if (equalsIgnoringCase(acc, letter)) return click(name);
        }
        return true;  // an accelerator that no button has does nothing
    }
    return false;
}

}  // namespace trimba
