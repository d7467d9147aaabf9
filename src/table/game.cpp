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

// The face controls in the order the face lookup compares them; "hh" is held by k7.
constexpr std::array<const char*, 21> kFaceOrder = {"ka", "hh", "k0", "kj", "kq", "kk", "ba",
                                                    "b0", "bj", "bq", "bk", "pa", "p0", "pj",
                                                    "pq", "pk", "ca", "c0", "cj", "cq", "ck"};

constexpr std::uint32_t kYellow = 0xFFFF00;
constexpr std::uint32_t kWhite = 0xFFFFFF;

Control makeControl(int left, int top, int width, int height, std::string caption = {},
                    bool visible = true, bool enabled = true) {
    Control c;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.caption = std::move(caption);
    c.visible = visible;
    c.enabled = enabled;
    return c;
}

Control makeTextControl(int left, int top, int width, int height, Text text, bool visible = true,
                        bool enabled = true) {
    Control c = makeControl(left, top, width, height, std::string(), visible, enabled);
    setText(c, text);
    return c;
}

Control makeLabel(int left, int top, std::string caption, std::uint32_t color,
                  bool visible = true) {
    Control c = makeControl(left, top, 0, 0, std::move(caption), visible);
    c.color = color;
    return c;
}

Control makeLabel(int left, int top, Text text, std::uint32_t color, bool visible = true) {
    Control c = makeTextControl(left, top, 0, 0, text, visible);
    c.color = color;
    return c;
}

Control makeMenu(std::string caption) {
    return makeControl(0, 0, 0, 0, std::move(caption));
}

Control makeMenu(Text text) {
    return makeTextControl(0, 0, 0, 0, text);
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
    // Cards at the deal origin, the deck pile beside it.
    for (int k = 1; k <= 3; ++k) {
        pc1[k] = com1[k] = com2[k] = com3[k] =
            makeControl(kDealOrigin.left, kDealOrigin.top, kTableCardWidth, kTableCardHeight);
    }
    com2[0] = makeControl(-480, 4560, kTableCardWidth, kTableCardHeight, {}, false);
    pc1[0] = com1[0] = com3[0] = makeControl(0, 0, 0, 0, {}, false);
    Im[3] = makeControl(kDealOrigin.left, kDealOrigin.top, kTableCardWidth, kTableCardHeight);
    Im[2] = makeControl(kDealOrigin.left + 45, kDealOrigin.top, kTableCardWidth, kTableCardHeight);
    Im[1] =
        makeControl(kDealOrigin.left + 85, kDealOrigin.top - 10, kTableCardWidth, kTableCardHeight);
    Im[0] = makeControl(kDealOrigin.left + 135, kDealOrigin.top - 20, kTableCardWidth,
                        kTableCardHeight);
    m = makeControl(0, 6240, 615, 735, {}, false);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        faces[i] = makeControl(static_cast<int>(i % 8) * 150, 7080 + static_cast<int>(i / 8) * 240,
                               165, 150, {}, false);
        faces[i].picture = kFaceOrder[i];
    }
    Ico[0] = makeControl(0, 0, 480, 480, {}, false);
    Ico[0].picture = "ico0";
    Ico[1] = makeControl(0, 0, 480, 480, {}, false);
    Ico[1].picture = "ico1";

    Command3 =
        makeTextControl(8160, 5760, 1455, 375, TRIMBA_TEXT("Table", "&Поддерживаю"), true, false);
    Command2 =
        makeTextControl(8160, 6240, 1455, 375, TRIMBA_TEXT("Table", "&Увеличиваю"), true, false);
    Command10 = makeTextControl(8160, 6720, 1455, 375, TRIMBA_TEXT("Table", "П&ас"), true, false);
    Command1 =
        makeTextControl(8160, 7200, 1455, 375, TRIMBA_TEXT("Table", "&Вскрыться"), true, false);
    Shape1 = makeControl(8040, 5640, 1695, 2055);
    Frame1 = makeTextControl(9975, 6000, 1695, 1455, TRIMBA_TEXT("Table", "Ставка"), false);
    Command4 = makeControl(120, 360, 735, 375, "+10 $");
    Command5 = makeControl(840, 360, 735, 375, "+20 $");
    Command9 = makeTextControl(120, 840, 1455, 375, TRIMBA_TEXT("Table", "&Отмена"));
    Shape2 = makeControl(9870, 5880, 1920, 1695, {}, false);

    Label1 = makeLabel(5685, 3360, TRIMBA_TEXT("Table", "БАНК"), kYellow);
    Image3 = makeControl(5400, 3720, 1335, 975);
    Image3.picture = "bank";
    l_bank = makeLabel(5910, 4560, "0 $", kYellow);
    Label5 = makeLabel(1440, 6360, TRIMBA_TEXT("Table", "Ставка"), kYellow);
    Image4 = makeControl(1920, 6360, 1005, 1155);
    Image4.picture = "stake";
    l_stavka = makeLabel(1680, 6720, "0 $", kYellow);
    Label3 = makeLabel(5235, 7560, TRIMBA_TEXT("Table", "Ваши  деньги:    "), kYellow);
    l_denmy = makeLabel(6600, 7560, "0 $", kYellow);
    Label4 = makeLabel(1770, 4920, TRIMBA_TEXT("Table", "Деньги Труса:      "), kYellow);
    l_denc1 = makeLabel(3120, 4920, "100 $", kYellow);
    Label8 = makeLabel(5025, 360, TRIMBA_TEXT("Table", "Деньги Балбеса:   "), kYellow);
    l_denc2 = makeLabel(6600, 360, "100 $", kYellow);
    Label6 = makeLabel(8520, 4920, TRIMBA_TEXT("Table", "Деньги Бывалого:    "), kYellow);
    l_denc3 = makeLabel(10200, 4920, "100 $", kYellow);
    const std::array<std::pair<int, int>, 4> moneyAt = {
        {{4200, 7320}, {720, 4920}, {4080, 120}, {10680, 4920}}};
    for (int s = 0; s < kSeats; ++s) {
        Image2[s] = makeControl(moneyAt[s].first, moneyAt[s].second, 975, 615);
        Image2[s].picture = "money";
    }
    l_wm = makeLabel(4455, 5640, wordLabelCaption(0), kWhite, false);
    l_w1 = makeLabel(960, 3000, wordLabelCaption(1), kWhite, false);
    l_w2 = makeLabel(4320, 2280, wordLabelCaption(2), kWhite, false);
    l_w3 = makeLabel(7800, 3000, wordLabelCaption(3), kWhite, false);

    Shape3 = makeControl(1470, 1260, 2010, 855);
    Label14 = makeLabel(1680, 1260, TRIMBA_TEXT("Table", "Время игры:"), kWhite);
    Image9 = makeControl(1575, 1575, 480, 480);
    Image9.picture = "hourglass";
    l_timer = makeLabel(2205, 1680, "00:00:00", kYellow);
    Label2 = makeControl(0, 7920, 12255, 495);
    Image8 = makeControl(120, 7920, 480, 480);
    Image8.picture = "ico0";
    Label7 =
        makeLabel(600, 8040, TRIMBA_TEXT("Table", "Тримба: карточная игра нашей команды"), kWhite);
    Label11 = makeControl(6840, 7980, 2295, 360);
    Image5 = makeControl(6840, 7920, 480, 480);
    Image5.picture = "cards";
    Label12 = makeLabel(7440, 8040, TRIMBA_TEXT("Table", "Версия 2.1, 2026"), kWhite);
    Label10 = makeControl(9240, 7980, 1350, 360);
    Image6 = makeControl(9240, 8000, 360, 315);
    Image6.picture = "calendar";
    Lbl_date = makeLabel(9600, 8040, "", kWhite);
    Label9 = makeControl(10680, 7980, 1215, 360);
    Image7 = makeControl(10680, 8000, 360, 315);
    Image7.picture = "clock";
    Lbl_time = makeLabel(11100, 8040, "", kWhite);

    game = makeMenu(TRIMBA_TEXT("Table", "&Игра"));
    start = makeMenu(TRIMBA_TEXT("Table", "&Сдать карты"));
    rec = makeMenu(TRIMBA_TEXT("Table", "&Рекорды"));
    speed = makeMenu(TRIMBA_TEXT("Table", "Скорость раздачи"));
    zaza = makeMenu("-");
    tableMenu = makeMenu(TRIMBA_TEXT("Table", "Сто&л"));
    der = makeMenu(TRIMBA_TEXT("Table", "&Дубовий"));
    suc = makeMenu(TRIMBA_TEXT("Table", "&Сукно"));
    green = makeMenu(TRIMBA_TEXT("Table", "&Зелёний"));
    blue = makeMenu(TRIMBA_TEXT("Table", "&Синий"));
    black = makeMenu(TRIMBA_TEXT("Table", "&Чёрный"));
    rub = makeMenu(TRIMBA_TEXT("Table", "Ру&башки"));
    zaz = makeMenu("-");
    ext = makeMenu(TRIMBA_TEXT("Table", "В&ыход"));
    reklama = makeMenu(TRIMBA_TEXT("Table", "&Реклама"));
    help = makeMenu("&?");
    hghg = makeMenu(TRIMBA_TEXT("Table", "&Правила игры"));
    aboutMenu = makeMenu(TRIMBA_TEXT("Table", "О программе ..."));

    registerControls();
    registerTimers();
    m_form5 = std::make_unique<Form5>(m_platform, *this);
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

void Game::registerControls() {
    auto indexed = [](const char* base, int k) {
        return std::string(base) + "(" + std::to_string(k) + ")";
    };
    for (int k = 1; k <= 3; ++k)
        addControl(indexed("pc1", k), pc1[k]);
    for (int k = 1; k <= 3; ++k)
        addControl(indexed("com1", k), com1[k]);
    for (int k = 0; k <= 3; ++k)
        addControl(indexed("com2", k), com2[k]);
    for (int k = 1; k <= 3; ++k)
        addControl(indexed("com3", k), com3[k]);
    for (int k = 0; k <= 3; ++k)
        addControl(indexed("Im", k), Im[k]);
    addControl("m", m);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const std::string code = kFaceOrder[i];
        addControl(code == "hh" ? "k7" : code, faces[i]);
    }
    addControl("Ico(0)", Ico[0]);
    addControl("Ico(1)", Ico[1]);
    addControl("Command3", Command3);
    addControl("Command2", Command2);
    addControl("Command10", Command10);
    addControl("Command1", Command1);
    addControl("Shape1", Shape1);
    addControl("Frame1", Frame1);
    addControl("Command4", Command4);
    addControl("Command5", Command5);
    addControl("Command9", Command9);
    addControl("Shape2", Shape2);
    addControl("Label1", Label1);
    addControl("Image3", Image3);
    addControl("l_bank", l_bank);
    addControl("Label5", Label5);
    addControl("Image4", Image4);
    addControl("l_stavka", l_stavka);
    addControl("Label3", Label3);
    addControl("l_denmy", l_denmy);
    addControl("Label4", Label4);
    addControl("l_denc1", l_denc1);
    addControl("Label8", Label8);
    addControl("l_denc2", l_denc2);
    addControl("Label6", Label6);
    addControl("l_denc3", l_denc3);
    for (int s = 0; s < kSeats; ++s)
        addControl(indexed("Image2", s), Image2[s]);
    addControl("l_wm", l_wm);
    addControl("l_w1", l_w1);
    addControl("l_w2", l_w2);
    addControl("l_w3", l_w3);
    addControl("Shape3", Shape3);
    addControl("Label14", Label14);
    addControl("Image9", Image9);
    addControl("l_timer", l_timer);
    addControl("Label2", Label2);
    addControl("Image8", Image8);
    addControl("Label7", Label7);
    addControl("Label11", Label11);
    addControl("Image5", Image5);
    addControl("Label12", Label12);
    addControl("Label10", Label10);
    addControl("Image6", Image6);
    addControl("Lbl_date", Lbl_date);
    addControl("Label9", Label9);
    addControl("Image7", Image7);
    addControl("Lbl_time", Lbl_time);
    addControl("game", game);
    addControl("start", start);
    addControl("rec", rec);
    addControl("speed", speed);
    addControl("zaza", zaza);
    addControl("аааааа", tableMenu);
    addControl("der", der);
    addControl("suc", suc);
    addControl("green", green);
    addControl("blue", blue);
    addControl("black", black);
    addControl("rub", rub);
    addControl("zaz", zaz);
    addControl("ext", ext);
    addControl("reklama", reklama);
    addControl("help", help);
    addControl("hghg", hghg);
    addControl("ывпаы", aboutMenu);
}

TimerId Game::addStep(const std::string& name, std::function<void()> fn, int interval,
                      bool enabled) {
    return m_scheduler.add(
        name, TimerKind::Step,
        [this, fn = std::move(fn)] {
            if (m_ended) return;
            runStep(fn);
            drainPendingCommands();
        },
        interval, enabled);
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

void Game::endingCommand(std::function<void()> fn) {
    if (!m_ended) runStep(fn);
}

void Game::runStep(const std::function<void()>& fn) {
    ++m_stepDepth;
    beforeStep();
    fn();
    afterStep();
    --m_stepDepth;
}

void Game::drainPendingCommands() {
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
    showMoney(false);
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
    if (m_language == Language::Russian) {
        said.assign(wordLabelCaption(seat).source);
        said += wordText(sl).source;
    } else {
        said = text(wordLabelCaption(seat)) + text(wordText(sl));
    }
}

Control& Game::card(Seat seat, int k) {
    switch (seat) {
        case 1:
            return com1[k];
        case 2:
            return com2[k];
        case 3:
            return com3[k];
        default:
            return pc1[k];
    }
}

const Control& Game::wordLabel(Seat seat) const {
    return const_cast<Game*>(this)->wordLabel(seat);
}

const Control& Game::card(Seat seat, int k) const {
    return const_cast<Game*>(this)->card(seat, k);
}

Money Game::money(Seat seat) const {
    return const_cast<Game*>(this)->money(seat);
}

Money& Game::money(Seat seat) {
    switch (seat) {
        case 1:
            return denc1;
        case 2:
            return denc2;
        case 3:
            return denc3;
        default:
            return denmy;
    }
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

void Game::translate(WindowModel& window) const {
    for (const auto& [name, c] : window.controls())
        if (!c->captionText.empty()) c->caption = text(c->captionText);
}

void Game::setLanguage(Language language) {
    m_language = language;
    translate(*this);
    // A word said shows until its opponent's pause ends: now in the new language.
    if (m_scheduler.interval(pauseEnd) > 0) sayWord(m_pausedSeat);
    for (WindowModel* w : m_openWindows)
        translate(*w);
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

std::string Game::faceOf(const std::string& code) {
    // Every code of the deck has a face control of its own name.
    return isCardCode(code) ? code : std::string();
}

bool Game::click(const std::string& name) {
    // A click runs when the game is free; a control disabled meanwhile ignores it.
    auto button = [this](Control& c, void (Game::*handler)(), bool inFrame = false) {
        command([this, &c, handler, inFrame] {
            if (c.visible && c.enabled && (!inFrame || Frame1.visible)) (this->*handler)();
        });
        return true;
    };
    if (name == "Command1") return button(Command1, &Game::Command1_Click);
    if (name == "Command2") return button(Command2, &Game::Command2_Click);
    if (name == "Command3") return button(Command3, &Game::Command3_Click);
    if (name == "Command10") return button(Command10, &Game::Command10_Click);
    if (name == "Command4") return button(Command4, &Game::Command4_Click, true);
    if (name == "Command5") return button(Command5, &Game::Command5_Click, true);
    if (name == "Command9") return button(Command9, &Game::Command9_Click, true);
    if (name == "Label7") return button(Label7, &Game::Label7_Click);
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
