// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table window Form1 and the whole state of a game.
//
// One Game object holds every field of the table, the models of the table window's controls,
// the timers that sequence the game, and references to the clock, the random generator and
// the platform. Its handlers and procedures are defined in the folder of their subsystem:
// src/table (deal flow), src/hands (points), src/opponents, src/showdown, src/records and
// src/settings.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "base/control.h"
#include "base/file_store.h"
#include "base/platform.h"
#include "base/random.h"
#include "base/scheduler.h"
#include "base/types.h"
#include "base/window_model.h"
#include "table/table_layout.h"
#include "table/table_observer.h"

namespace trimba {

class Form5;

// How a Game is built: where its files lie and whether the decorations run.
struct GameSetup {
    std::string directory = ".";  // where "option.dll", "trimba2.dll" and the sounds are
    bool decorations = true;      // the icon animation and the wall clock (off in simulations)
    // Every move of a card in flight is made on its own tick, for a window to draw. Without a
    // window (simulations) a flight still takes as long, but the card is placed once, where
    // it lands: the game goes on exactly as it would.
    bool showMoves = true;
    // The six money labels show the amounts after every step, for a window or a script to
    // read. Off in simulations, which read none of them: the game goes on exactly as it would.
    bool moneyLabels = true;
    // Where the options and records files are kept; none: the files of `directory` on the disk.
    FileStore* files = nullptr;
    // Where the sounds are looked for when the game's directory has none of them (the
    // installed game's data folder), in this order.
    std::vector<std::string> soundFolders = {};
};

// Read this class in three parts: what the windows, drivers and tests call (public methods),
// the table's state and controls (public fields, read and written by the rules of every
// subsystem), and the game's own machinery (private: the procedures that the deal cycle's
// timers and the buttons run, and how steps and commands are sequenced).
class Game : public WindowModel {
  public:
    Game(Platform& platform, const Clock& clock, Random& random, GameSetup setup = {});
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // ---- Running the game -------------------------------------------------------------
    Scheduler& scheduler() { return m_scheduler; }
    const Scheduler& scheduler() const { return m_scheduler; }
    const Clock& clock() const { return m_clock; }
    Random& random() { return m_random; }
    Platform& platform() { return m_platform; }
    const GameSetup& setup() const { return m_setup; }
    // The path of a file of the game's directory.
    std::string filePath(const std::string& name) const;
    // The path of a sound: in the game's directory when it is there, else in the first of the
    // sound folders that holds it.
    std::string soundPath(const std::string& name) const;
    // The store that holds the game's files.
    FileStore& files() const { return m_setup.files ? *m_setup.files : diskFiles(); }

    // Runs a user command (a click, a key, a menu command) now, or, while a lasting step is
    // under way, as soon as it ends.
    void command(std::function<void()> fn);
    // Queues a command to run after the step under way has returned (a key sent to the table).
    void queueCommand(std::function<void()> fn);
    // Runs a command that ends the program (the close box, the exit command) at once: ending
    // never waits for a lasting step.
    void endingCommand(const std::function<void()>& fn);
    bool lastingStepUnderWay() const { return m_scheduler.stepsHeld(); }
    // True once the program has ended: nothing runs any more.
    bool ended() const { return m_ended; }

    // What the upkeep and display ticks do around every dispatched step and command.
    void beforeStep();
    void afterStep();
    // The parts beside the game that follow it (none: the default observer, which hears
    // nothing). The observer must outlive the game or be replaced before it goes.
    void setObserver(TableObserver* observer);
    // Pins dum to a value for every later draw (a test set-up), or lets it be drawn (0).
    void pinDum(int value) { m_pinnedDum = value; }
    // The next deal gives these twelve codes (seat 0's three, then seats 1, 2, 3): a test set-up.
    void forceNextDeal(const std::array<CardCode, 12>& codes) { m_forcedDeal = codes; }

    // Shows a message box through the platform and returns the button pressed. The money
    // display and upkeep ticks keep running while a box is open: the table shows the state it
    // was left in, also what the step changed just before the box.
    MsgAnswer messageBox(const MessageBoxRequest& request);
    // The same for a box of fixed texts, shown in the game's language.
    MsgAnswer messageBox(Text text, Text title, MsgButtons buttons, MsgIcon icon);
    // Shows one of the other windows modally through the platform; returns once it closed.
    // While it is open it receives the decorations (see WindowModel::decorate).
    void showModal(WindowModel& window);
    // The windows shown now, the first opened first.
    const std::vector<WindowModel*>& openWindows() const { return m_openWindows; }
    // Passes the current icon frame and clock texts to every open window.
    void decorateOpenWindows();

    // Form1 as a window model: a click on a control or a menu command by its name.
    bool click(const std::string& name) override;
    bool menu(const std::string& name);
    // A key press on the table window ("F2", "Enter", "Ctrl+D", "Alt+П" ...; "Alt+1" and
    // "Alt+2" press the stake panel's "+10 $" and "+20 $"); false if unknown.
    bool key(const std::string& keyName);
    void closeBox() override {
        endingCommand([this] { Form_Unload(); });
    }

    // ---- Language (base/language.h) --------------------------------------------------------
    // A text of the game as the player sees it: the source in Russian, else its translation.
    std::string text(const Text& t) const;
    // The same written into `out`, which keeps its storage (a caption rewritten every deal).
    void writeText(std::string& out, const Text& t) const;
    Language language() const { return m_language; }
    // The game speaks this language from now on: every caption of the table and of the open
    // windows is rewritten at once. The menu commands langRu and langEn choose it.
    void setLanguage(Language language);
    // Rewrites the fixed texts of a window's controls in the game's language.
    void translate(WindowModel& window) const;

    // ---- Start-up and the window (table/start_up.cpp) ---------------------------------
    void Form_Load();
    // The window became active; its height in twips decides the screen check.
    void Form_Activate(int windowHeightTwips);
    // The command "Сдать карты": asks whether a new game begins.
    void start_Click();
    // A mouse button was released over the table: true when the pop-up menu `game` opens.
    bool Form_MouseUp(bool rightButton);

    // ---- The deal (table/deal_cycle.cpp, table/deal_animation.cpp) ----------------------
    // Flies `card` from the deal origin to (tx, ty), one move every few milliseconds, as a
    // lasting step. When `dealt` is a card of the deal (1..12), its landing asks for the next
    // card or the deal step (cardDealt); 0 for a card that only flies.
    void startFlight(Control& card, int tx, int ty, bool diagonal, int dealt = 0);
    // The card in flight (card is null when none flies) and the moves it has made.
    struct Flight {
        Control* card = nullptr;
        int tx = 0, ty = 0;
        bool diagonal = true;
        int dealt = 0;   // the card of the deal (1..12) that flies, whose landing asks for the next
        int moves = 0;   // the moves made so far by the card in flight (or the last one)
        int step = 200;  // twips per move of this flight
    };
    const Flight& flight() const { return m_flight; }
    // The face lookup: the picture name of a code's face control ("" when none matches), a
    // view of `code`.
    static std::string_view faceOf(const std::string& code) {
        // Every face control shows its own code as its picture.
        return isCardCode(code) ? std::string_view(code) : std::string_view();
    }
    // The timer of card n (2..12) of the deal: Timer10 .. Timer20.
    TimerId cardTimer(int n) const { return m_cardTimers[static_cast<std::size_t>(n - 2)]; }
    bool isCardTimer(TimerId id) const;

    // ---- Betting (table/turn_controller.cpp, table/user_actions.cpp) --------------------
    // The turn controller's step (Timer5).
    void Timer5_Timer();
    // Whether the game takes the user's action now; a refused action shows its message.
    bool userMayCall() const;
    bool userMayRaise(Money by) const;
    bool userMayOpen() const;

    // ---- Records (records/) --------------------------------------------------------------
    // Reads the records file into recordRows.
    void record1();
    // Enters a won game into the records (asking the name) and writes the file.
    void saverec();
    // Writes the records file.
    void save();
    // The name entry keeps its text while the program runs.
    Form5& nameEntry();

    // ---- Options and appearance (settings/) ------------------------------------------------
    // Reads the options file (speed, card back, surface).
    void Timm();
    // Writes the options file; false when it could not be written.
    bool writeOptions() const;
    // The card back window's and the speed window's commands.
    void rub_Click();
    void speed_Click();
    // Gives the chosen back of com2(0) to the opponents' cards and the pile (and, when
    // `userCards` is set, to the user's cards).
    void spreadBack(bool userCards);

    // ---- Information windows (settings/information_windows.cpp) ------------------------
    void hghg_Click();       // the command "Правила игры": the rules window
    void aboutMenu_Click();  // the command "О программе ..." (ывпаы): the about window
    void Label7_Click();     // a click on the bottom strip's title: the about window
    void reklama_Click();    // the command "Реклама": the advertisement window

    // ====================================================================================
    // The table state. Names are the game's own; each field says what it holds.
    // ====================================================================================
    Money denmy = 500;                            // the user's money
    Money denc1 = 500, denc2 = 500, denc3 = 500;  // the money of Трус, Балбес, Бывалый
    Money bank = 0;                               // the pot of the current deal
    Money stav = 10;                              // the stake a call pays now
    Seat xod = 0;                                 // the seat whose turn it is
    Seat xod1 = 0;                                // the first speaker of the current deal
    int krug = 0;                                 // the lap of the betting in this deal
    int kolvo = 4;                                // how many seats are still in the deal
    std::array<int, kSeats> score{};              // points of each hand; negative: out of the deal
    int sl = 0;                                   // the word code of the opponent speaking now
    std::string slovo;                            // the word the opponent speaking now says
    int dum = 1;           // a random whole number 1..12, drawn for every step
    Money moverMoney = 0;  // the speaking opponent's money, for its strategy
    int xx = 200;          // dealing speed: twips a flying card moves per move
    int X = kDealOrigin.left, Y = kDealOrigin.top;  // twip position of the card in flight
    std::int64_t gameStart = 0;                     // steady clock instant at which the game began
    std::string tnow;                               // elapsed time of the game, "hh:mm:ss"
    std::string lll;                                // the text of the showdown's result
    int nnn = 0;                                    // records row the last won game entered, 0 none
    int rsh = 6;                                    // chosen card back, 1..6
    int ssh = 0;                     // chosen table surface: 0 green, 1 oak, 2 blue, 3 black
    int rico = 0;                    // counter of the icon animation
    std::string iconFrame = "ico0";  // the icon animation's current frame

    // The cards of the current deal (1-based like the deck positions they come from).
    std::array<std::int16_t, 43> deckOrder{};  // a permutation of 1..42 (entries 1..42)
    std::array<std::int16_t, 22> deck{};       // the 21 code positions in dealt order (1..21)
    int deckFill = 0;                          // how many entries of deck the shuffle filled
    std::string CardString = kCardString;      // the 42-character string of all codes
    std::array<std::array<CardCode, 4>, kSeats> handCards;  // [seat][1..3] the dealt codes
    std::array<char, kSeats> rank1{}, rank2{}, rank3{};     // rank letters of cards 1, 2, 3
    std::array<char, kSeats> suit1{}, suit2{}, suit3{};     // suit letters of cards 1, 2, 3

    // The records as held in memory: rows 1..10 (nullopt: nothing read into that row yet).
    std::array<std::optional<std::string>, 16> recordRows;
    std::array<std::optional<std::string>, 16> recordRowsRead;

    // The table's look: background colour (as 0xRRGGBB) and picture ("" or "wood").
    std::uint32_t backColor = 0x008000;
    std::string picture;
    bool windowVisible = true;  // false once the screen check has hidden the window
    int windowWidth = 11985, windowHeight = 8415;  // the table window's outer size, twips

    // ====================================================================================
    // The table window's controls.
    // ====================================================================================
    std::array<Control, 4> pc1, com1, com2,
        com3;                       // cards of seats 0, 1, 2, 3 (1..3); com2(0) the back
    std::array<Control, 4> Im;      // the deck pile
    Control m;                      // scratch picture of the face lookup
    std::array<Control, 21> faces;  // face controls in face lookup order
    std::array<Control, 2> Ico;     // the two icon animation frames
    Control Command1, Command2, Command3, Command10;  // the action buttons
    Control Frame1, Command4, Command5, Command9;     // the stake panel and its buttons
    Control Shape1, Shape2;                           // red panels behind buttons and stake panel
    Control Label1, Image3, l_bank;                   // the pot
    Control Label5, Image4, l_stavka;                 // the stake
    Control Label3, l_denmy, Label4, l_denc1, Label8, l_denc2, Label6, l_denc3;  // money
    std::array<Control, 4> Image2;   // money pictures of seats 0..3
    Control l_wm, l_w1, l_w2, l_w3;  // the word labels
    // The game-time panel and the bottom strip.
    Control Shape3, Label14, Image9, l_timer;
    Control Label2, Image8, Label7, Label11, Image5, Label12, Label10, Image6, Lbl_date, Label9,
        Image7, Lbl_time;
    // The menu. tableMenu is the menu "&Стол" and aboutMenu the command "О программе ...";
    // scripts and the control registry name them аааааа and ывпаы.
    Control game, start, rec, speed, zaza, tableMenu, der, suc, green, blue, black, rub, zaz, ext,
        reklama, help, hghg, aboutMenu;

    // The word label of a seat (l_wm for seat 0) and its base caption.
    Control& wordLabel(Seat seat);
    const Control& wordLabel(Seat seat) const;
    static Text wordLabelCaption(Seat seat);
    // The seat's word label says the word of `sl`.
    void sayWord(Seat seat);
    // The card control k (1..3) of a seat.
    Control& card(Seat seat, int k) {
        return seat == 1 ? com1[k] : seat == 2 ? com2[k] : seat == 3 ? com3[k] : pc1[k];
    }
    const Control& card(Seat seat, int k) const { return const_cast<Game*>(this)->card(seat, k); }
    // A seat's money field.
    Money& money(Seat seat) {
        return seat == 1 ? denc1 : seat == 2 ? denc2 : seat == 3 ? denc3 : denmy;
    }
    Money money(Seat seat) const { return const_cast<Game*>(this)->money(seat); }
    // Dollars the money display tick has added so far by raising negative money to 0 (a
    // simulation's books account for them).
    std::int64_t moneyCreated() const { return m_moneyCreated; }

    // ====================================================================================
    // The timers.
    // ====================================================================================
    TimerId Timer1, Timer4, Timer5, Timer6, Timer7, Timer8, Timer9, Timer25, Timer26, Timer27,
        Timer28;
    TimerId flightMove;  // the moves of the card in flight
    TimerId pauseEnd;    // the end of an opponent's pause

  private:
    // ---- How the game is built and sequenced (table/game.cpp, table/deal_cycle.cpp) ------
    // Places every control of the table window and gives it its name (table/table_controls.cpp).
    void layOutControls();
    void registerTimers();
    // A step of the deal cycle: the timer's handler holds the step itself, so that a dispatch
    // calls through one function object, not two.
    template <class Step>
    TimerId addStep(const std::string& name, Step step, int interval = 0, bool enabled = true) {
        return m_scheduler.add(
            name, TimerKind::Step,
            [this, step = std::move(step)] {
                if (m_ended) return;
                runStep(step);
                drainPendingCommands();
            },
            interval, enabled);
    }
    // Runs one game step or command with the upkeep and display ticks around it.
    template <class Step>
    void runStep(const Step& step) {
        ++m_stepDepth;
        beforeStep();
        step();
        afterStep();
        --m_stepDepth;
    }
    // Runs the commands that waited for the table, once no step and no lasting step is under
    // way, until one of them begins a lasting step. Asked after every step, and mostly none
    // waits: that is found inline.
    void drainPendingCommands() {
        if (!m_pendingCommands.empty()) runPendingCommands();
    }
    void runPendingCommands();
    // Sends the key F2 to the table: the new-game command runs after the current step.
    void sendF2();
    // A lasting step (a card flight, an opponent's pause) begins or ends: meanwhile no other
    // game step and no user command runs.
    void beginLastingStep();
    void endLastingStep();
    void endProgram();

    // ---- Start-up and closing (table/start_up.cpp) -----------------------------------------
    void ext_Click();
    void Form_Unload();

    // ---- The deal cycle's steps (table/deal_cycle.cpp: the table of the whole cycle) -------
    void Timer4_Timer();    // 1: deal preparation
    void Timer9_Timer();    // 2: the cards gathered, the end-of-game check, card 1
    void dealCard(int n);   // 2, 3: card n (1..12) flies to its seat (Timer10 .. Timer20)
    void cardDealt(int n);  // card n landed or was not dealt: the next card, or the deal step
    void Timer1_Timer();    // 4: the shuffle, the hands scored, the antes (table/deal.cpp)
    // 6: the turn step of seat 1, 2 or 3 (Timer6, Timer7, Timer8) and the end of its pause
    // (opponents/opponent_turn.cpp).
    void opponentTurn(Seat seat);
    void endOfPause();
    void Timer25_Timer();  // 7: the showdown (showdown/showdown.cpp)
    // True when the game has ended before a deal (showdown/end_of_game.cpp): the user has won
    // or lost, and the new-game question follows.
    bool gameIsOver();
    // Nothing that the interrupted deal had scheduled runs in the new game: its steps, its
    // turn controller, a card in flight and an opponent's pause.
    void stopDealCycle();
    // Stops a flight under way where it is (a new game); X and Y go back to the deal origin.
    void cancelFlight();
    // One move of the card in flight (the timer flightMove).
    void moveCardInFlight();

    // ---- Hand points (hands/hand_points.cpp) -----------------------------------------------
    // Not timers: the scoring procedures of the deal step, one a seat.
    void Timer21();  // scores Трус's hand (or puts him out of the deal)
    void Timer22();  // scores Балбес's hand (or puts him out of the deal)
    void Timer23();  // scores Бывалый's hand (or puts him out of the deal)
    void Timer24();  // scores the user's hand
    // Scores one seat's hand; an opponent with less than 10 leaves the deal instead.
    void scoreSeat(Seat seat);
    // The seat leaves the deal: its out-of-the-deal mark, one seat fewer in the deal, and its
    // cards back at the deal origin.
    void leaveDeal(Seat seat);

    // ---- The user's buttons (table/user_actions.cpp, showdown/opening_request.cpp) --------
    void Command3_Click();   // "Поддерживаю": call
    void Command2_Click();   // "Увеличиваю": opens the stake panel
    void Command4_Click();   // "+10 $": raise by 10
    void Command5_Click();   // "+20 $": raise by 20
    void Command9_Click();   // "Отмена": closes the stake panel
    void Command10_Click();  // "Пас": fold
    void Command1_Click();   // "Вскрыться": open
    // Enables (or disables) the four action buttons: open, raise, call and fold.
    void enableActionButtons(bool enabled);
    // An action refused for lack of money: only the fold is left (open, raise and call off).
    void leaveOnlyFold();
    // A raise by `by` dollars from the stake panel.
    void raiseBy(Money by);
    // The user's turn is over: Трус speaks next.
    void passTurn();

    // ---- The opponents' choice (opponents/strategies.cpp) ----------------------------------
    void Strategia1();  // the simple strategy's word for the seat speaking now
    void Strategia2();  // the main strategy's word for the seat speaking now

    // ---- Money labels (table/money_labels.cpp) ---------------------------------------------
    // Rewrites the six money labels with the amounts now held.
    void rewriteMoneyLabels();
    // Writes the money labels: all of them, or those whose amount changed since.
    void showMoney(bool rewriteAll);

    // ---- Records (records/) ------------------------------------------------------------------
    // Moves the rows below the new entry at `row` down by one place.
    void saverec1(int row);
    void rec_Click();  // the command "Рекорды": the records window

    // ---- Appearance (settings/table_surface.cpp) -------------------------------------------
    void der_Click();    // the oak surface
    void green_Click();  // the green cloth
    void blue_Click();   // the blue cloth
    void black_Click();  // the black cloth
    // Gives the table the picture and colour of the surface `ssh` (any other value: nothing).
    void applySurface();

    // ---- Sounds (settings/sounds.cpp) ------------------------------------------------------
    void sou();   // plays "1.dll": a click, a card dealt
    void sou1();  // plays "2.dll": the user takes the pot or wins the game
    void sou2();  // plays "3.dll": the start, the about and advertisement windows
    void sou3();  // plays "4.dll": the user has lost the game
    void sou5();  // plays "5.dll": two seats share the pot ("ТРИМБА")
    void sou6();  // plays "6.dll": the rules window
    void sou7();  // plays "7.dll": an opponent takes the pot

    // ---- Clocks and decorations (settings/clocks.cpp) --------------------------------------
    void Timer26_Timer();  // the icon animation's next frame
    void Timer27_Timer();  // the wall clock and the date
    void Timer28_Timer();  // the game clock

    // Plays a sound file of the game's directory unless the sound is switched off.
    void playSound(const char* fileName);

    Platform& m_platform;
    TableObserver* m_observer;
    const Clock& m_clock;
    Random& m_random;
    GameSetup m_setup;
    Scheduler m_scheduler;
    std::deque<std::function<void()>> m_pendingCommands;
    int m_stepDepth = 0;
    bool m_ended = false;
    int m_pinnedDum = 0;
    // What the six money labels show now; none of them shows a value before the first tick.
    static constexpr Money kNotShown = -2147483647 - 1;
    std::array<Money, 6> m_shownMoney{kNotShown, kNotShown, kNotShown,
                                      kNotShown, kNotShown, kNotShown};
    std::unique_ptr<Form5> m_form5;
    Language m_language = Language::Russian;
    std::vector<WindowModel*> m_openWindows;
    std::array<TimerId, 11> m_cardTimers{};                // cards 2 .. 12 of the deal
    std::optional<std::array<CardCode, 12>> m_forcedDeal;  // the next deal, set up in advance
    Flight m_flight;                                       // the card in flight
    Seat m_pausedSeat = 0;                                 // the opponent whose pause is under way
    std::int64_t m_moneyCreated = 0;
    // The showdown's message, written over at every showdown: its texts keep their storage.
    MessageBoxRequest m_showdownBox;
};

}  // namespace trimba
