// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/game.h"

// The table window's controls: where each lies (twips), what it shows at the start, and the
// name under which the views, the scripts and the tests find it, in the order of the
// registry.

namespace trimba {

namespace {

// The face controls in the order the face lookup compares them; "hh" is held by k7.
constexpr std::array<const char*, 21> kFaceOrder = {"ka", "hh", "k0", "kj", "kq", "kk", "ba",
                                                    "b0", "bj", "bq", "bk", "pa", "p0", "pj",
                                                    "pq", "pk", "ca", "c0", "cj", "cq", "ck"};

// Colors have red in the high byte: 0xFFFF00 is full red and green with no blue. With the bytes
// reversed it would come out as cyan.
constexpr std::uint32_t kYellow = 0xFFFF00;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// The other helpers here all end up in this one, directly or through makeTextControl. A control is
// visible and enabled unless the caller says otherwise.
Control makeControl(int left, int top, int width, int height, std::string caption = {},
                    bool visible = true, bool enabled = true) {
    Control c = placedControl(left, top, width, height, std::move(caption));
    c.visible = visible;
    c.enabled = enabled;
    return c;
}

// A label is given only its place; width and height are passed as 0. The last argument sets
// visibility, and a label stays enabled because makeControl's default is kept.
Control makeLabel(int left, int top, std::string caption, std::uint32_t color,
                  bool visible = true) {
    Control c = makeControl(left, top, 0, 0, std::move(caption), visible);
    c.color = color;
    return c;
}

Control makeMenu(std::string caption) {
    return makeControl(0, 0, 0, 0, std::move(caption));
}

// The same with a fixed text, shown in the game's language.
Control makeTextControl(int left, int top, int width, int height, Text text, bool visible = true,
                        bool enabled = true) {
    // The caption starts empty because setText fills it in on the next line. The text has to go
    // through setText rather than be passed as a caption, or it would be a plain string with no
    // link to its Text.
    Control c = makeControl(left, top, width, height, std::string(), visible, enabled);
    setText(c, text);
    return c;
}

// The type of the caption picks the overload: a TRIMBA_TEXT value comes here and goes through
// setText, while a literal such as "0 $" takes the std::string one and is stored as written.
Control makeLabel(int left, int top, Text text, std::uint32_t color, bool visible = true) {
    Control c = makeTextControl(left, top, 0, 0, text, visible);
    c.color = color;
    return c;
}

Control makeMenu(Text text) {
    return makeTextControl(0, 0, 0, 0, text);
}

// Takes the control by value and hands it back, so a make call can be wrapped inside a put without
// a named temporary.
Control withPicture(Control c, std::string picture) {
    c.picture = std::move(picture);
    return c;
}

// A card of the table at (left, top).
Control makeCard(int left, int top, bool visible = true) {
    // The empty braces fill the caption's place so that `visible` lands in the right parameter;
    // both are optional, and the order matters.
    return makeControl(left, top, kTableCardWidth, kTableCardHeight, {}, visible);
}

// Builds the registry name of an array element: indexed("pc1", 2) gives "pc1(2)". Whoever looks
// the element up must spell it the same way, without spaces.
std::string indexed(const char* base, int k) {
    return std::string(base) + "(" + std::to_string(k) + ")";
}

}  // namespace

// Sets every control to its starting look and registers it. The sequence of the put calls is the
// order of the registry, so moving a line changes that order even when the window looks the same.
void Game::layOutControls() {
    // The assignment replaces the whole control, so nothing set on it earlier survives. It comes
    // first so that addControl receives the member already filled, and receives the member itself,
    // not the temporary look.
    auto put = [this](const std::string& name, Control& c, Control look) {
        c = std::move(look);
        addControl(name, c);
    };
    // The cards, face down at the deal origin; com2(0) holds the chosen back. The cards 0 of
    // the other seats are not shown and have no name.
    for (int k = 1; k <= 3; ++k)
        put(indexed("pc1", k), pc1[k], makeCard(kDealOrigin.left, kDealOrigin.top));
    for (int k = 1; k <= 3; ++k)
        put(indexed("com1", k), com1[k], makeCard(kDealOrigin.left, kDealOrigin.top));
    // Registered between com1(3) and com2(1), which keeps the indexes of com2 in rising order. Its
    // left of -480 puts it partly beyond the table's left edge, and it starts hidden.
    put("com2(0)", com2[0], makeCard(-480, 4560, false));
    for (int k = 1; k <= 3; ++k)
        put(indexed("com2", k), com2[k], makeCard(kDealOrigin.left, kDealOrigin.top));
    for (int k = 1; k <= 3; ++k)
        put(indexed("com3", k), com3[k], makeCard(kDealOrigin.left, kDealOrigin.top));
    // Assigned directly and not through put, so these three get a hidden, empty look but no entry
    // in the registry. Index 0 exists because the dealt cards use 1 to 3.
    pc1[0] = com1[0] = com3[0] = makeControl(0, 0, 0, 0, {}, false);
    // The deck pile: its top card Im(3) at the deal origin, the others a little behind.
    put("Im(0)", Im[0], makeCard(kDealOrigin.left + 135, kDealOrigin.top - 20));
    // Each lower index lies further right of the origin: with the origin at (10200, 720), Im(1) is
    // at (10285, 710) and Im(2) at (10245, 720).
    put("Im(1)", Im[1], makeCard(kDealOrigin.left + 85, kDealOrigin.top - 10));
    put("Im(2)", Im[2], makeCard(kDealOrigin.left + 45, kDealOrigin.top));
    put("Im(3)", Im[3], makeCard(kDealOrigin.left, kDealOrigin.top));
    // The face lookup's scratch picture and its 21 hidden face controls.
    put("m", m, makeControl(0, 6240, 615, 735, {}, false));
    // The face controls form a grid of eight to a row, 150 twips apart across and 240 down. For i
    // = 10 the column is 2 and the row 1, which gives (300, 7320). `faces` must not be longer than
    // kFaceOrder, since i indexes both.
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const std::string code = kFaceOrder[i];
        // Only the registry name changes for "hh"; its picture is still asked for by the code
        // "hh". For the other faces one code serves as both name and picture.
        put(code == "hh" ? "k7" : code, faces[i],
            withPicture(makeControl(static_cast<int>(i % 8) * 150,
                                    7080 + static_cast<int>(i / 8) * 240, 165, 150, {}, false),
                        code));
    }
    put("Ico(0)", Ico[0], withPicture(makeControl(0, 0, 480, 480, {}, false), "ico0"));
    put("Ico(1)", Ico[1], withPicture(makeControl(0, 0, 480, 480, {}, false), "ico1"));

    // The action buttons, the stake panel, the pot, the stake and the money.
    put("Command3", Command3,
        makeTextControl(8160, 5760, 1455, 375, TRIMBA_TEXT("Table", "&Поддерживаю"), true, false));
    // The closing pair `true, false` means visible but disabled. The action buttons stay that way
    // until enableActionButtons(true) runs, which Timer5_Timer does when the turn reaches the
    // user.
    put("Command2", Command2,
        makeTextControl(8160, 6240, 1455, 375, TRIMBA_TEXT("Table", "&Увеличиваю"), true, false));
    put("Command10", Command10,
        makeTextControl(8160, 6720, 1455, 375, TRIMBA_TEXT("Table", "П&ас"), true, false));
    put("Command1", Command1,
        makeTextControl(8160, 7200, 1455, 375, TRIMBA_TEXT("Table", "&Вскрыться"), true, false));
    // Surrounds the four action buttons with 120 twips on each side: they span 8160 to 9615 across
    // and 5760 to 7575 down, the shape 8040 to 9735 and 5640 to 7695. Move them together.
    put("Shape1", Shape1, makeControl(8040, 5640, 1695, 2055));
    // The stake panel starts hidden. Command2_Click shows it together with Shape2, and a completed
    // raise or the cancel button hides both again.
    put("Frame1", Frame1,
        makeTextControl(9975, 6000, 1695, 1455, TRIMBA_TEXT("Table", "Ставка"), false));
    // Command4, Command5 and Command9 are themselves visible from the start; the click handlers
    // switch only Frame1 and Shape2. Their places fit inside Frame1's 1695 by 1455, with Command5
    // ending at 840 + 735 = 1575.
    put("Command4", Command4, makeControl(120, 360, 735, 375, "+10 $"));
    put("Command5", Command5, makeControl(840, 360, 735, 375, "+20 $"));
    put("Command9", Command9,
        makeTextControl(120, 840, 1455, 375, TRIMBA_TEXT("Table", "&Отмена")));
    put("Shape2", Shape2, makeControl(9870, 5880, 1920, 1695, {}, false));
    put("Label1", Label1, makeLabel(5685, 3360, TRIMBA_TEXT("Table", "БАНК"), kYellow));
    put("Image3", Image3, withPicture(makeControl(5400, 3720, 1335, 975), "bank"));
    put("l_bank", l_bank, makeLabel(5910, 4560, "0 $", kYellow));
    put("Label5", Label5, makeLabel(1440, 6360, TRIMBA_TEXT("Table", "Ставка"), kYellow));
    put("Image4", Image4, withPicture(makeControl(1920, 6360, 1005, 1155), "stake"));
    put("l_stavka", l_stavka, makeLabel(1680, 6720, "0 $", kYellow));
    put("Label3", Label3,
        makeLabel(5235, 7560, TRIMBA_TEXT("Table", "Ваши  деньги:    "), kYellow));
    // The amounts in the money labels are starting captions only. Setting one here does not change
    // denmy or the pot.
    put("l_denmy", l_denmy, makeLabel(6600, 7560, "0 $", kYellow));
    put("Label4", Label4,
        makeLabel(1770, 4920, TRIMBA_TEXT("Table", "Деньги Труса:      "), kYellow));
    put("l_denc1", l_denc1, makeLabel(3120, 4920, "100 $", kYellow));
    put("Label8", Label8,
        makeLabel(5025, 360, TRIMBA_TEXT("Table", "Деньги Балбеса:   "), kYellow));
    put("l_denc2", l_denc2, makeLabel(6600, 360, "100 $", kYellow));
    put("Label6", Label6,
        makeLabel(8520, 4920, TRIMBA_TEXT("Table", "Деньги Бывалого:    "), kYellow));
    put("l_denc3", l_denc3, makeLabel(10200, 4920, "100 $", kYellow));
    // Indexed by seat: the user, Трус, Балбес, Бывалый. The outer braces belong to std::array and
    // the inner ones to the array it holds.
    const std::array<TablePoint, kSeats> moneyAt = {
        {{4200, 7320}, {720, 4920}, {4080, 120}, {10680, 4920}}};
    for (std::size_t s = 0; s < moneyAt.size(); ++s) {
        put(indexed("Image2", static_cast<int>(s)), Image2[s],
            withPicture(makeControl(moneyAt[s].left, moneyAt[s].top, 975, 615), "money"));
    }

    // The word labels, the game time, the bottom strip and the menu.
    put("l_wm", l_wm, makeLabel(4455, 5640, wordLabelCaption(0), kWhite, false));
    // A word label starts hidden and is made visible by Timer5_Timer when its seat gets the turn.
    // This one sits 360 twips above the cards of seat 1, while l_w2 sits 120 below those of seat
    // 2, whose cards end at 720 + 1440 = 2160.
    put("l_w1", l_w1, makeLabel(960, 3000, wordLabelCaption(1), kWhite, false));
    put("l_w2", l_w2, makeLabel(4320, 2280, wordLabelCaption(2), kWhite, false));
    put("l_w3", l_w3, makeLabel(7800, 3000, wordLabelCaption(3), kWhite, false));
    put("Shape3", Shape3, makeControl(1470, 1260, 2010, 855));
    put("Label14", Label14, makeLabel(1680, 1260, TRIMBA_TEXT("Table", "Время игры:"), kWhite));
    put("Image9", Image9, withPicture(makeControl(1575, 1575, 480, 480), "hourglass"));
    put("l_timer", l_timer, makeLabel(2205, 1680, "00:00:00", kYellow));
    // The strip across the bottom, from 7920 to 8415. The controls from Image8 to Lbl_time lie
    // within its height, so a change of its top has to be carried through to them.
    put("Label2", Label2, makeControl(0, 7920, 12255, 495));
    put("Image8", Image8, withPicture(makeControl(120, 7920, 480, 480), "ico0"));
    put("Label7", Label7,
        makeLabel(600, 8040, TRIMBA_TEXT("Table", "Тримба: карточная игра нашей команды"), kWhite));
    // Three groups on the strip follow one pattern: a box without a caption, a picture at its left
    // end, and a label with the text to the right of the picture.
    put("Label11", Label11, makeControl(6840, 7980, 2295, 360));
    put("Image5", Image5, withPicture(makeControl(6840, 7920, 480, 480), "cards"));
    put("Label12", Label12,
        makeLabel(7440, 8040, TRIMBA_TEXT("Table", "Версия 2.1, 2026"), kWhite));
    put("Label10", Label10, makeControl(9240, 7980, 1350, 360));
    put("Image6", Image6, withPicture(makeControl(9240, 8000, 360, 315), "calendar"));
    put("Lbl_date", Lbl_date, makeLabel(9600, 8040, "", kWhite));
    put("Label9", Label9, makeControl(10680, 7980, 1215, 360));
    put("Image7", Image7, withPicture(makeControl(10680, 8000, 360, 315), "clock"));
    put("Lbl_time", Lbl_time, makeLabel(11100, 8040, "", kWhite));
    // In a menu caption "&" marks the letter that works as the keyboard shortcut. Menu entries
    // have no place or size of their own.
    put("game", game, makeMenu(TRIMBA_TEXT("Table", "&Игра")));
    put("start", start, makeMenu(TRIMBA_TEXT("Table", "&Сдать карты")));
    put("rec", rec, makeMenu(TRIMBA_TEXT("Table", "&Рекорды")));
    put("speed", speed, makeMenu(TRIMBA_TEXT("Table", "Скорость раздачи")));
    // A caption of "-" stands for a separator. It still gets a name, and the additions use the one
    // called "zaz" to find where to insert their commands.
    put("zaza", zaza, makeMenu("-"));
    // The registry name is the Cyrillic string, not the member's name, so a lookup must use
    // exactly these letters; aboutMenu below is registered the same way.
    put("аааааа", tableMenu, makeMenu(TRIMBA_TEXT("Table", "Сто&л")));
    put("der", der, makeMenu(TRIMBA_TEXT("Table", "&Дубовий")));
    put("suc", suc, makeMenu(TRIMBA_TEXT("Table", "&Сукно")));
    put("green", green, makeMenu(TRIMBA_TEXT("Table", "&Зелёний")));
    put("blue", blue, makeMenu(TRIMBA_TEXT("Table", "&Синий")));
    put("black", black, makeMenu(TRIMBA_TEXT("Table", "&Чёрный")));
    put("rub", rub, makeMenu(TRIMBA_TEXT("Table", "Ру&башки")));
    put("zaz", zaz, makeMenu("-"));
    put("ext", ext, makeMenu(TRIMBA_TEXT("Table", "В&ыход")));
    put("reklama", reklama, makeMenu(TRIMBA_TEXT("Table", "&Реклама")));
    put("help", help, makeMenu("&?"));
    put("hghg", hghg, makeMenu(TRIMBA_TEXT("Table", "&Правила игры")));
    put("ывпаы", aboutMenu, makeMenu(TRIMBA_TEXT("Table", "О программе ...")));
}

}  // namespace trimba
