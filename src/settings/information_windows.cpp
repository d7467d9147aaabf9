// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/information_windows.h"

#include "base/timing.h"
#include "table/game.h"

namespace trimba {

namespace {

// Builds and runs four windows of mostly fixed texts and pictures. Each constructor places its
// controls and registers them by name, and decorate passes the current icon frame on to them.
// Form6 is driven by the kExamples table, which its constructor reads for positions and activate
// reads for card pictures. Three windows close through click on Command1, while frmSplash has two
// scheduler timers, one to blink and one to close it. The Game methods at the end create a window
// as a local object and hand it to showModal.
constexpr std::uint32_t kYellow = 0xFFFF00;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kBlack = 0x000000;

// Overwrites position, size, caption and colour together, so a call without the last two arguments
// leaves an empty caption and black. A different colour has to be set after the call. The picture
// and the visibility are not touched.
void place(Control& c, int left, int top, int width, int height, std::string caption = {},
           std::uint32_t color = kBlack) {
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.caption = std::move(caption);
    c.color = color;
}

void place(Control& c, int left, int top, int width, int height, Text text,
           std::uint32_t color = kBlack) {
    // The geometry goes first because the other overload also writes the caption; called after
    // setText, it would put the empty string there last.
    place(c, left, top, width, height, std::string(), color);
    setText(c, text);
}

// Forms the name of one element of a control array: "Label1" and 10 give "Label1(10)".
std::string indexed(const char* base, int k) {
    return std::string(base) + "(" + std::to_string(k) + ")";
}

// The picture of the table's face control for a code ("hh": the Joker of k7).
std::string tableFace(const Game& game, const std::string& code) {
    // The code "hh" is looked up under "k7"; other codes are themselves the control names.
    const Control* face = game.control(code == "hh" ? "k7" : code);
    // The lookup can yield null, and the caller then gets an empty picture name.
    return face ? face->picture : std::string();
}

// One example of the rules window: its pictures, their top, the cards, and its label.
struct Example {
    std::array<int, 3> images;  // Image1 indices; -1 where a single card has no second or third
    int top;
    // An empty code stands wherever images holds -1. Form6::activate tests the index first, so the
    // empty code is not looked up.
    std::array<const char*, 3> cards;
    int label;  // Label1 index
    // Besides placing the label, this selects the card column: 6000 means kMiddle, another value
    // kRight. Rows with a single card use kSingle whatever it holds.
    int labelLeft;
    Text points;
};

constexpr int kSingle = 480;
// Neighbouring cards are 840 apart and 735 wide, which leaves a gap of 105 between them.
constexpr std::array<int, 3> kMiddle = {3480, 4320, 5160};
constexpr std::array<int, 3> kRight = {7800, 8640, 9480};

// The image indices cover 0 to 23 once each, and the labels 0 to 5 and 8 to 13; labels 6 and 7 are
// kept for the heading and the rules text. An index used twice would make one example overwrite
// another. The points are fixed texts, not computed, so they must be kept in step with the cards
// by hand: ka, kk and k0 show 31, which is 11 + 10 + 10 by the single-card rows.
constexpr std::array<Example, 12> kExamples = {{
    {{0, -1, -1}, 240, {"hh", "", ""}, 0, 1320, TRIMBA_TEXT("Rules", "11-Очков")},
    {{5, -1, -1}, 1440, {"ka", "", ""}, 1, 1320, TRIMBA_TEXT("Rules", "11-Очков")},
    {{1, -1, -1}, 2640, {"kk", "", ""}, 2, 1320, TRIMBA_TEXT("Rules", "10-Очков")},
    {{2, -1, -1}, 3840, {"kq", "", ""}, 3, 1320, TRIMBA_TEXT("Rules", "10-Очков")},
    {{3, -1, -1}, 5040, {"kj", "", ""}, 4, 1320, TRIMBA_TEXT("Rules", "10-Очков")},
    {{4, -1, -1}, 6240, {"k0", "", ""}, 5, 1320, TRIMBA_TEXT("Rules", "10-Очков")},
    {{6, 7, 8}, 3840, {"ka", "ba", "ca"}, 10, 6000, TRIMBA_TEXT("Rules", "33-Очка")},
    {{9, 10, 11}, 5040, {"ca", "pa", "hh"}, 9, 6000, TRIMBA_TEXT("Rules", "33-Очка")},
    {{12, 13, 14}, 6240, {"ka", "kk", "k0"}, 8, 6000, TRIMBA_TEXT("Rules", "31-Очко")},
    {{18, 19, 20}, 3840, {"kq", "bq", "hh"}, 12, 10320, TRIMBA_TEXT("Rules", "31-Очко")},
    {{15, 16, 17}, 5040, {"kq", "bq", "cq"}, 13, 10320, TRIMBA_TEXT("Rules", "30-Очков")},
    {{21, 22, 23}, 6240, {"kq", "bk", "pa"}, 11, 10320, TRIMBA_TEXT("Rules", "11-Очков")},
}};

constexpr int kCardWidth = 735, kCardHeight = 1095;

}  // namespace

// ---- The rules window -------------------------------------------------------------------

Form6::Form6(Game& game) : WindowModel("Form6"), m_game(game) {
    for (const Example& e : kExamples) {
        // A row counts as single when its second index is negative, so a row of several cards must
        // fill the second place.
        const bool single = e.images[1] < 0;
        for (std::size_t k = 0; k < e.images.size(); ++k) {
            if (e.images[k] < 0) continue;
            // For the row with images 15, 16, 17 labelLeft is 10320, so k = 2 puts Image1(17) at
            // kRight[2], which is 9480.
            const int left = single ? kSingle : (e.labelLeft == 6000 ? kMiddle[k] : kRight[k]);
            place(Image1[e.images[k]], left, e.top, kCardWidth, kCardHeight);
        }
        // The label starts 840 below the top of the card, still beside it: for a top of 240 it
        // lies at 1080, while the card ends at 1335.
        place(Label1[e.label], e.labelLeft, e.top + 840, 0, 0, e.points, kYellow);
    }
    place(Label1[6], 5880, 360, 0, 0, TRIMBA_TEXT("Rules", "Правила игры ТРИМБА:"), kWhite);
    place(Label1[7], 2520, 735, 9210, 2880, rulesText(), kYellow);

    // The bottom strip, as on the table, a little lower.
    place(picture1, 120, 8160, 480, 480);
    // The strip takes its texts and pictures from the table's own controls once, while the window
    // is being built; activate does not refresh them.
    place(Label7, 600, 8280, 0, 0, game.Label7.captionText, kWhite);
    place(Label2, 600, 7680, 6600, 375, TRIMBA_TEXT("Rules", "Другие программы нашей команды"),
          kWhite);
    place(Label11, 6840, 8220, 2295, 360);
    place(Image5, 6840, 8160, 480, 480);
    Image5.picture = game.Image5.picture;
    place(Label12, 7440, 8280, 0, 0, game.Label12.captionText, kWhite);
    place(Label10, 9240, 8220, 1350, 360);
    place(Image6, 9240, 8240, 360, 315);
    Image6.picture = game.Image6.picture;
    // The date and the time start out empty and get their text from decorate.
    place(Lbl_date, 9600, 8280, 0, 0, std::string(), kWhite);
    place(Label9, 10680, 8220, 1215, 360);
    place(Image7, 10680, 8240, 360, 315);
    Image7.picture = game.Image7.picture;
    place(Lbl_time, 11100, 8280, 0, 0, std::string(), kWhite);
    place(Command1, 7800, 7560, 2415, 495, TRIMBA_TEXT("Rules", "&OK"));

    for (int k = 0; k < static_cast<int>(Label1.size()); ++k)
        addControl(indexed("Label1", k), Label1[k]);
    for (int k = 0; k < static_cast<int>(Image1.size()); ++k)
        addControl(indexed("Image1", k), Image1[k]);
    addControl("picture1", picture1);
    addControl("Label7", Label7);
    // The registered name carries the index although the member is a single control. Form6::click
    // compares against exactly this spelling, so the two must change together.
    addControl("Label2(0)", Label2);
    addControl("Label11", Label11);
    addControl("Image5", Image5);
    addControl("Label12", Label12);
    addControl("Label10", Label10);
    addControl("Image6", Image6);
    addControl("Lbl_date", Lbl_date);
    addControl("Label9", Label9);
    addControl("Image7", Image7);
    addControl("Lbl_time", Lbl_time);
    addControl("Command1", Command1);
}

// The pieces are adjacent literals that join without a separator. The blank at the end of every
// piece but the last is what keeps the words apart.
Text Form6::rulesText() {
    // Eight sentences, each after a single blank.
    return TRIMBA_TEXT("Rules",
                       "Смысл игры заключается в выигрыше у соперников всех денег за определённое "
                       "время, которое вносится в графу рекордов. "
                       "В колоде находятся 21 карта и карты раздаются по 3 в руки и больше не "
                       "меняются. "
                       "В начале игры Вам даётся 500 $, а начальная ставка 10 $. "
                       "После раздачи карт Вы должны проанализировать свои карты, а затем "
                       "принимать различные действия (поддержать, увеличить ставку, уйти в пас, "
                       "вскрыться) при которых они привели бы Вас к выигрышу. "
                       "Учтите, что вскрыть карты можно, если Вас с игроком осталось двое. "
                       "В игре следует следить не только за действиями игроков, но и за "
                       "установленной ставкой и за своими деньгами, т.к. имея даже хорошие карты "
                       "на руках Вы не сможете вскрыться, нужно иметь достаточно денег. "
                       "Карта \"Joker\" соединяет любые карты до большего очка. "
                       "Ниже приведены некоторые комбинации карт дающие определённые очки:");
}

// The surface and the card faces are read here and not in the constructor, so they match the table
// at the moment of activation.
void Form6::activate() {
    backColor = m_game.backColor;
    picture = m_game.picture;
    for (const Example& e : kExamples) {
        for (std::size_t k = 0; k < e.images.size(); ++k) {
            // The test keeps -1 from being used as an array index.
            if (e.images[k] >= 0) Image1[e.images[k]].picture = tableFace(m_game, e.cards[k]);
        }
    }
}

bool Form6::click(const std::string& control) {
    if (control == "Command1") {
        close();
        return true;
    }
    if (control == "Label2(0)") {
        // The advertisement opens from within the rules window, which is not closed. The new
        // window is a local object, so showModal must have finished with it before this block
        // ends.
        Form4 window;
        m_game.showModal(window);
        return true;
    }
    return false;
}

void Form6::decorate(const std::string& frame, const std::string& timeText,
                     const std::string& dateText) {
    cursorFrame = frame;
    picture1.picture = frame;
    Lbl_time.caption = timeText;
    Lbl_date.caption = dateText;
}

// ---- The about window ---------------------------------------------------------------------

Form8::Form8() : WindowModel("Form8") {
    place(Label5, 315, 315, 0, 0, TRIMBA_TEXT("About", "Версия 2.1"));
    place(Image2, 120, 480, 1215, 1455);
    // Here "hh" is assigned directly as a picture name, without the detour through tableFace and
    // k7.
    Image2.picture = "hh";
    place(Image1, 480, 960, 480, 480);
    place(Image3, 2160, 1095, 480, 480);
    Image3.picture = "ico0";
    place(Label1, 1320, 240, 4095, 735,
          TRIMBA_TEXT("About",
                      "Карточную игру «Тримба» написала команда этой программы в 2026 году."));
    place(Label2, 2760, 1020, 2640, 240, TRIMBA_TEXT("About", "Программа: команда Тримбы"));
    place(Label3, 2760, 1320, 2640, 240, TRIMBA_TEXT("About", "Стратегии: команда Тримбы"));
    place(Label4, 1440, 1890, 1560, 240, TRIMBA_TEXT("About", "2026 год"));
    // The shape is larger than Command1 by 60 on the left and right and by 45 above and below: it
    // spans 3105 to 5160 across, the button 3165 to 5100.
    place(Shape1, 3105, 1815, 2055, 375);
    Shape1.color = kRed;
    place(Command1, 3165, 1860, 1935, 285, TRIMBA_TEXT("About", "&OK"));

    addControl("Label5", Label5);
    addControl("Image2", Image2);
    addControl("Image1", Image1);
    addControl("Image3", Image3);
    addControl("Label1", Label1);
    addControl("Label2", Label2);
    addControl("Label3", Label3);
    addControl("Label4", Label4);
    addControl("Shape1", Shape1);
    addControl("Command1", Command1);
}

void Form8::activate() {
    Image1.picture = "icon";
}

bool Form8::click(const std::string& control) {
    // Names other than Command1 are reported as not handled, and the window stays open.
    if (control != "Command1") return false;
    close();
    return true;
}

// The time and date are left unnamed because this window has no clock labels.
void Form8::decorate(const std::string& frame, const std::string&, const std::string&) {
    Image3.picture = frame;
}

// ---- The advertisement window -------------------------------------------------------------

Form4::Form4() : WindowModel("Form4"), picture("wood") {
    // The red shape exceeds Image1 by 120 on each side: 480 to 3615 across against 600 to 3495.
    place(Shape1, 480, 360, 3135, 2775);
    Shape1.color = kRed;
    place(Image1, 600, 480, 2895, 2535);
    Image1.picture = "cards";
    place(Label1, 480, 3240, 3135, 240, TRIMBA_TEXT("Advertisement", "Авторы: наша команда"),
          kWhite);
    place(Label15, 480, 3510, 3135, 240, TRIMBA_TEXT("Advertisement", "Игра «Тримба» 2.1"), kWhite);
    place(Label5, 480, 3780, 3135, 240, TRIMBA_TEXT("Advertisement", "2026 год"), kWhite);
    place(Label6, 5280, 480, 0, 0, TRIMBA_TEXT("Advertisement", "Авторские права."), kRed);
    place(Label2, 4320, 960, 4800, 1080,
          TRIMBA_TEXT("Advertisement",
                      "Программа «Тримба», её картинки и звуки сделаны командой этой программы. "
                      "Права на них принадлежат её авторам."),
          kWhite);
    place(Picture1, 6240, 2160, 520, 520);
    // A starting frame, replaced as soon as decorate delivers the current one.
    Picture1.picture = "ico0";
    place(Label4, 5040, 3240, 0, 0, TRIMBA_TEXT("Advertisement", "+++ РЕКЛАМА +++"), kRed);
    place(
        Label3, 4320, 3720, 4800, 1080,
        TRIMBA_TEXT("Advertisement",
                    "Наша команда берётся за новые программы и игры. Предложения присылайте туда, "
                    "где вы нашли эту игру."),
        kWhite);
    place(Command1, 840, 4200, 2295, 495, TRIMBA_TEXT("Advertisement", "&OK"));

    addControl("Shape1", Shape1);
    addControl("Image1", Image1);
    addControl("Label1", Label1);
    addControl("Label15", Label15);
    addControl("Label5", Label5);
    addControl("Label6", Label6);
    addControl("Label2", Label2);
    addControl("Picture1", Picture1);
    addControl("Label4", Label4);
    addControl("Label3", Label3);
    addControl("Command1", Command1);
}

bool Form4::click(const std::string& control) {
    if (control != "Command1") return false;
    close();
    return true;
}

void Form4::decorate(const std::string& frame, const std::string&, const std::string&) {
    cursorFrame = frame;
    Picture1.picture = frame;
}

// ---- The splash window --------------------------------------------------------------------

frmSplash::frmSplash(Game& game) : WindowModel("frmSplash"), m_game(game) {
    place(Frame1, 120, 120, 7080, 4050);
    place(lblCompanyProduct, 3720, 600, 3120, 435, TRIMBA_TEXT("Splash", "Карточная игра"), kBlue);
    place(lblProductName, 3960, 1560, 3000, 720, TRIMBA_TEXT("Splash", "ТРИМБА"), kRed);
    place(Label3, 6090, 210, 0, 0, "Version 2.1");
    // The three cards form a staircase, each 840 further right and 600 lower than the last. At
    // 1065 by 1440 they overlap.
    place(Image6, 480, 480, 1065, 1440);
    Image6.picture = tableFace(game, "ka");
    place(Image7, 1320, 1080, 1065, 1440);
    Image7.picture = tableFace(game, "ca");
    place(imgLogo, 2160, 1680, 1065, 1440);
    imgLogo.picture = tableFace(game, "pa");
    place(Image2, 480, 2640, 975, 615);
    Image2.picture = game.Image2[0].picture;
    place(Image8, 1200, 2640, 645, 645);
    // Control names do not match between the windows: Image8 here shows the table's Image4.
    Image8.picture = game.Image4.picture;
    place(Image1, 3960, 1200, 480, 480);
    Image1.picture = "cards";
    place(Image5, 4440, 1200, 480, 480);
    Image5.picture = "clock";
    place(Image3, 5280, 2160, 480, 480);
    Image3.picture = "calendar";
    place(Image4, 5760, 2160, 480, 480);
    Image4.picture = "hourglass";
    place(Im, 2640, 600, 375, 375);
    Im.picture = "ico0";
    place(Label2, 3360, 2760, 3600, 240,
          TRIMBA_TEXT("Splash", "Авторы: команда программы «Тримба»"));
    place(lblConsultant, 3360, 3000, 3600, 240,
          TRIMBA_TEXT("Splash", "Правила проверяли игроки нашей команды"));
    place(lblCompany, 3360, 3240, 3600, 240, TRIMBA_TEXT("Splash", "Сделано нашей командой"));
    place(Label1, 3360, 3480, 3600, 240, TRIMBA_TEXT("Splash", "2026 год"));
    place(lblWarning, 120, 3780, 6840, 240,
          TRIMBA_TEXT("Splash", "Внимание: программа и её части охраняются правом её авторов."),
          kRed);

    addControl("Frame1", Frame1);
    addControl("lblCompanyProduct", lblCompanyProduct);
    addControl("lblProductName", lblProductName);
    addControl("Label3", Label3);
    addControl("Image6", Image6);
    addControl("Image7", Image7);
    addControl("imgLogo(0)", imgLogo);
    addControl("Image2(0)", Image2);
    addControl("Image8", Image8);
    addControl("Image1", Image1);
    addControl("Image5", Image5);
    addControl("Image3", Image3);
    addControl("Image4", Image4);
    addControl("Im", Im);
    addControl("Label2", Label2);
    addControl("lblConsultant", lblConsultant);
    addControl("lblCompany", lblCompany);
    addControl("Label1", Label1);
    addControl("lblWarning", lblWarning);

    // Both callbacks capture this, so neither timer may remain in the scheduler after the window
    // is gone.
    Scheduler& s = game.scheduler();
    m_timer1 = s.add(
        "frmSplash.Timer1", TimerKind::Free, [this] { Timer1_Timer(); }, timing::kSplash);
    m_timer2 = s.add(
        "frmSplash.Timer2", TimerKind::Free, [this] { Timer2_Timer(); }, timing::kSplashBlink);
}

frmSplash::~frmSplash() {
    // Covers a splash destroyed before its time is up. After a normal end Timer1_Timer has already
    // removed both timers, so remove is then called again with the same ids.
    m_game.scheduler().remove(m_timer1);
    m_game.scheduler().remove(m_timer2);
}

void frmSplash::activate() {}

void frmSplash::decorate(const std::string& frame, const std::string&, const std::string&) {
    Im.picture = frame;
}

// Six seconds are over: the splash closes and its timers stop.
void frmSplash::Timer1_Timer() {
    // Timer1 is removed from inside its own callback, so the closing step does not repeat. Timer2
    // goes with it, so no blink follows the close.
    m_game.scheduler().remove(m_timer1);
    m_game.scheduler().remove(m_timer2);
    close();
}

// The four small icons and the warning line show on odd ticks and hide on even ones.
void frmSplash::Timer2_Timer() {
    ++blinks;
    // The first tick makes blinks 1 and shows the controls, the second makes it 2 and hides them.
    const bool shown = blinks % 2 == 1;
    for (Control* c : {&Image1, &Image3, &Image4, &Image5, &lblWarning})
        c->visible = shown;
}

// ---- The menu commands that open them -------------------------------------------------------

void Game::hghg_Click() {
    sou6();
    Form6 window(*this);
    showModal(window);
}

void Game::aboutMenu_Click() {
    sou2();
    Form8 window;
    showModal(window);
}

// Opens the same window as aboutMenu_Click, but without a sound.
void Game::Label7_Click() {
    Form8 window;
    showModal(window);
}

void Game::reklama_Click() {
    sou2();
    Form4 window;
    showModal(window);
}

}  // namespace trimba
