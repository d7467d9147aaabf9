// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/state_json.h"

#include <cstdio>

#include "additions/table_additions.h"
#include "table/game.h"

namespace trimba::sim {

namespace {

// How the state shows each control of the table window.
enum class Kind {
    Button,      // visible, enabled, caption
    Frame,       // visible, caption
    Shape,       // visible
    Label,       // visible, caption, colour
    Menu,        // enabled
    MovingCard,  // visible, left, top, picture
    Picture,     // visible, picture
};

// Searching backwards from position 0 can match only at the start, so this is a prefix test that
// does not scan the rest of the text.
bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

// The first matching test decides: whole menu names come first, then the prefixes. A name that
// matches nothing is a Picture, so a new control is dumped with only visible and picture until it
// gets a rule here.
Kind kindOf(const std::string& name) {
    static const char* const menus[] = {"game", "start", "rec",     "speed", "zaza",  "аааааа",
                                        "der",  "suc",   "green",   "blue",  "black", "rub",
                                        "zaz",  "ext",   "reklama", "help",  "hghg",  "ывпаы"};
    for (const char* m : menus)
        if (name == m) return Kind::Menu;
    if (startsWith(name, "Command")) return Kind::Button;
    if (name == "Frame1") return Kind::Frame;
    if (startsWith(name, "Shape")) return Kind::Shape;
    if (startsWith(name, "Label") || startsWith(name, "l_") || startsWith(name, "Lbl_"))
        return Kind::Label;
    // com2(0), whose picture tableControls compares the others with, falls through to Picture and
    // is dumped without left and top. The bracket in each prefix limits the match to indexed
    // elements such as pc1(2).
    if (name != "com2(0)" && (startsWith(name, "pc1(") || startsWith(name, "com1(") ||
                              startsWith(name, "com2(") || startsWith(name, "com3(")))
        return Kind::MovingCard;
    return Kind::Picture;
}

const char* iconName(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Information:
            return "information";
        case MsgIcon::Question:
            return "question";
        case MsgIcon::Critical:
            return "critical";
        case MsgIcon::Exclamation:
            return "exclamation";
        // None leaves the switch for the shared return, which also answers a value outside the
        // enumeration.
        case MsgIcon::None:
            break;
    }
    return "none";
}

}  // namespace

std::string htmlColor(std::uint32_t rgb) {
    // Eight bytes hold the #, six digits and the terminator. The mask below keeps the number to
    // six digits: 0x1FF8000 gives #FF8000.
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
    return text;
}

std::string vbColor(std::uint32_t rgb) {
    // The bytes are split so that they can be written in reverse: 0x112233 gives r 11, g 22, b 33
    // and the text &H00332211&, eleven characters plus the terminator.
    const unsigned r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    char text[16];
    std::snprintf(text, sizeof text, "&H00%02X%02X%02X&", b, g, r);
    return text;
}

Json tableFields(const Game& game) {
    // Json is an ordered_json, so the keys are written in the order of these assignments; moving a
    // line changes the text of the dump.
    Json f;
    f["denmy"] = game.denmy;
    f["denc1"] = game.denc1;
    f["denc2"] = game.denc2;
    f["denc3"] = game.denc3;
    f["bank"] = game.bank;
    f["stav"] = game.stav;
    f["xod"] = game.xod;
    f["xod1"] = game.xod1;
    f["krug"] = game.krug;
    f["kolvo"] = game.kolvo;
    f["score"] = Json::array();
    for (int s = 0; s < kSeats; ++s)
        f["score"].push_back(game.score[s]);
    f["sl"] = game.sl;
    f["slovo"] = game.slovo;
    f["dum"] = game.dum;
    f["xx"] = game.xx;
    f["rsh"] = game.rsh;
    f["ssh"] = game.ssh;
    f["nnn"] = game.nnn;
    f["tnow"] = game.tnow;
    Json hands = Json::array();
    for (int s = 0; s < kSeats; ++s) {
        Json hand = Json::array();
        // Cards are numbered from 1 but a JSON array starts at 0, so handCards[s][1] is found at
        // index 0 of the hand.
        for (int k = 1; k <= 3; ++k)
            hand.push_back(game.handCards[s][k]);
        hands.push_back(std::move(hand));
    }
    f["handCards"] = std::move(hands);
    Json deck = Json::array();
    // Each entry is the odd start position, 1 to 41, of a two-character code in CardString, not
    // the code itself. The deal gives card k of a seat deck[k + 3 * seat], so the first card of
    // seat 2 is deck[7], at index 6 here.
    for (int k = 1; k <= 21; ++k)
        deck.push_back(game.deck[k]);
    f["deck"] = std::move(deck);
    return f;
}

Json tableTimers(const Game& game) {
    // Starting from an object makes the result {} and not null when no timer is found.
    Json t = Json::object();
    const Scheduler& s = game.scheduler();
    for (int n = 1; n <= 28; ++n) {
        const std::string name = "Timer" + std::to_string(n);
        const TimerId id = s.find(name);
        // A negative id means that no timer has this name; it must not reach enabled or interval.
        if (id < 0) continue;
        t[name] = {{"enabled", s.enabled(id)}, {"interval", s.interval(id)}};
    }
    return t;
}

Json tableControls(const Game& game) {
    Json all = Json::object();
    const std::string& back = game.com2[0].picture;
    auto pictureOf = [&back](const Control& c) {
        // Without the empty test, a com2(0) that has no picture would make every control without a
        // picture report "back".
        return !back.empty() && c.picture == back ? std::string("back") : c.picture;
    };
    for (const auto& [name, c] : game.controls()) {
        Json j;
        // There is no default case, so a new Kind needs its own case here; otherwise its controls
        // are dumped as null.
        switch (kindOf(name)) {
            case Kind::Button:
                j = {{"visible", c->visible}, {"enabled", c->enabled}, {"caption", c->caption}};
                break;
            case Kind::Frame:
                j = {{"visible", c->visible}, {"caption", c->caption}};
                break;
            case Kind::Shape:
                j = {{"visible", c->visible}};
                break;
            case Kind::Label:
                j = {{"visible", c->visible},
                     {"caption", c->caption},
                     {"color", htmlColor(c->color)}};
                break;
            case Kind::Menu:
                j = {{"enabled", c->enabled}};
                break;
            case Kind::MovingCard:
                j = {{"visible", c->visible},
                     {"left", c->left},
                     {"top", c->top},
                     {"picture", pictureOf(*c)}};
                break;
            case Kind::Picture:
                j = {{"visible", c->visible}, {"picture", pictureOf(*c)}};
                break;
        }
        all[name] = std::move(j);
    }
    return all;
}

Json windowControls(const WindowModel& window) {
    Json all = Json::object();
    for (const auto& [name, c] : window.controls()) {
        Json j = {{"visible", c->visible}, {"enabled", c->enabled}};
        // An absent key stands for an empty caption or picture, or for colour 0. Black is
        // therefore left out here, while tableControls writes #000000 for a black label.
        if (!c->caption.empty()) j["caption"] = c->caption;
        if (!c->picture.empty()) j["picture"] = c->picture;
        if (c->color != 0) j["color"] = htmlColor(c->color);
        all[name] = std::move(j);
    }
    return all;
}

Json messageBoxJson(const MessageBoxRequest& request) {
    // Plain strings in the braces make a JSON array; the name and value pairs in the return below
    // make an object. Any button set other than YesNo is reported as ok alone.
    Json buttons = request.buttons == MsgButtons::YesNo ? Json{"yes", "no"} : Json{"ok"};
    return {
        {"kind", "msgbox"},
        {"text", request.text},
        {"title", request.title.empty() ? std::string(kApplicationTitle.source) : request.title},
        {"buttons", std::move(buttons)},
        {"icon", iconName(request.icon)}};
}

Json stateJson(const Game& game, std::int64_t timeMs, const std::vector<std::string>& windows,
               const Pending& modal, const std::vector<std::string>& sounds) {
    Json state;
    state["time"] = timeMs;
    state["fields"] = tableFields(game);
    state["timers"] = tableTimers(game);
    state["controls"] = tableControls(game);
    state["windows"] = windows;
    // The box is tested first, so when both pointers are set only the box is reported.
    if (modal.box != nullptr) {
        state["modal"] = messageBoxJson(*modal.box);
    } else if (modal.window != nullptr) {
        state["modal"] = {{"kind", "window"},
                          {"name", modal.window->name()},
                          {"controls", windowControls(*modal.window)}};
    } else {
        // The key is written even when nothing is open, so a reader can test modal for null
        // without checking that it exists.
        state["modal"] = nullptr;
    }
    state["sounds"] = sounds;
    // This colour is in the &H00BBGGRR& form, unlike the #RRGGBB of the controls. A picture name
    // other than "wood" is reported as "none".
    state["surface"] = {{"color", vbColor(game.backColor)},
                        {"picture", game.picture == "wood" ? "wood" : "none"}};
    return state;
}

void addAdditions(Json& state, const TableAdditions& additions) {
    // Runs on an object that stateJson has filled. An addition's label with the name of an
    // existing control replaces that control's entry.
    Json& controls = state["controls"];
    for (const auto& [name, c] : additions.labels(true)) {
        controls[name] = {{"visible", c->visible},
                          {"caption", c->caption},
                          {"color", htmlColor(c->color)},
                          {"left", c->left},
                          {"top", c->top}};
    }
    const HistoryWindow& history = additions.historyWindow();
    // Adding a key to an ordered_json can move its elements, so the controls reference must not be
    // used after this line. While the window is closed the History key is absent.
    if (history.isOpen()) state["History"] = {{"controls", windowControls(history)}};
}

}  // namespace trimba::sim
