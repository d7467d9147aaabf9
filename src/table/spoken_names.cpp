// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/spoken_names.h"

#include <array>
#include <utility>

#include "base/types.h"
#include "table/game.h"

namespace trimba {

namespace {

// Turns a control's current picture or caption into the words to be read out, keeping no state of
// its own. spokenControl looks the control up, tries the special cases of the table and then of
// two other windows, and falls back to the plain caption. Card pictures go through spokenCard,
// which joins a rank and a suit. An empty result covers both an unknown control and one that is
// read as part of another.
bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

// The card controls of the table: the seat whose card it is, by the name's start.
struct CardOwner {
    // Includes the opening bracket, so "pc1(" matches indexed names such as "pc1(3)" and not a
    // bare "pc1".
    const char* prefix;
    Text owner;
};
constexpr std::array<CardOwner, 4> kCardOwners = {{
    {"pc1(", TRIMBA_TEXT("Spoken", "ваша карта %1")},
    {"com1(", TRIMBA_TEXT("Spoken", "карта Труса %1")},
    {"com2(", TRIMBA_TEXT("Spoken", "карта Балбеса %1")},
    {"com3(", TRIMBA_TEXT("Spoken", "карта Бывалого %1")},
}};

// The amounts of the table and the captions they are read with.
struct Amount {
    const char* amount;
    const char* caption;
};
constexpr std::array<Amount, 6> kAmounts = {{{"l_denmy", "Label3"},
                                             {"l_denc1", "Label4"},
                                             {"l_denc2", "Label8"},
                                             {"l_denc3", "Label6"},
                                             {"l_bank", "Label1"},
                                             {"l_stavka", "Label5"}}};

// A letter outside these five gives an empty name, which spokenCard would pass on as a blank
// argument.
std::string rankName(const Game& g, char rank) {
    switch (rank) {
        case 'a':
            return g.text(TRIMBA_TEXT("Spoken", "туз"));
        case 'k':
            return g.text(TRIMBA_TEXT("Spoken", "король"));
        case 'q':
            return g.text(TRIMBA_TEXT("Spoken", "дама"));
        case 'j':
            return g.text(TRIMBA_TEXT("Spoken", "валет"));
        case '0':
            return g.text(TRIMBA_TEXT("Spoken", "десятка"));
        default:
            return {};
    }
}

std::string suitName(const Game& g, char suit) {
    switch (suit) {
        case 'k':
            return g.text(TRIMBA_TEXT("Spoken", "треф"));
        case 'p':
            return g.text(TRIMBA_TEXT("Spoken", "пик"));
        case 'c':
            return g.text(TRIMBA_TEXT("Spoken", "червей"));
        case 'b':
            return g.text(TRIMBA_TEXT("Spoken", "бубен"));
        default:
            return {};
    }
}

// A missing control reads as an empty caption, so callers can join the result without a check.
std::string captionOf(const WindowModel& window, const char* name) {
    const Control* c = window.control(name);
    return c ? spokenCaption(c->caption) : std::string();
}

}  // namespace

std::string spokenCard(const Game& g, const std::string& picture) {
    if (picture.empty()) return {};
    if (picture == "hh") return g.text(TRIMBA_TEXT("Spoken", "Джокер"));
    // The code holds the suit first and the rank second, the reverse of the spoken order. The
    // letter k occurs in both places with different meanings, so the two indexes can't be swapped:
    // "kq" reads "дама треф".
    if (isCardCode(picture))
        return withArguments(g.text(TRIMBA_TEXT("Spoken", "%1 %2")),
                             {rankName(g, picture[1]), suitName(g, picture[0])});
    return g.text(TRIMBA_TEXT("Spoken", "карта рубашкой вверх"));
}

std::string spokenCaption(const std::string& caption) {
    std::string out;
    bool blank = false;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        const char c = caption[i];
        // A mark is dropped only when a character other than a second mark follows it. In "A&&B"
        // the first mark stays and the second goes, giving "A&B"; a mark at the very end stays.
        if (c == '&' && i + 1 < caption.size() && caption[i + 1] != '&') continue;
        if (c == ' ') {
            blank = true;
            continue;
        }
        // A run of blanks is held back until the next visible character, so leading and trailing
        // blanks never reach the result: "  a  b " gives "a b".
        if (blank && !out.empty()) out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

Spoken spokenControl(const Game& g, const WindowModel& window, const std::string& name) {
    const Control* c = window.control(name);
    if (c == nullptr) return {};
    // Compares addresses, not window names: the control names below have these meanings only on
    // the table itself.
    const bool table = &window == static_cast<const WindowModel*>(&g);

    if (table) {
        for (const CardOwner& owner : kCardOwners) {
            // "com2(0)" fits a prefix but is not announced as a numbered card; it falls through to
            // the general rules at the end.
            if (!startsWith(name, owner.prefix) || name == "com2(0)") continue;
            // Takes the one character before the closing bracket, "3" in "pc1(3)". The matched
            // prefix guarantees that the name is long enough.
            const std::string number = name.substr(name.size() - 2, 1);
            return {spokenCard(g, c->picture), withArguments(g.text(owner.owner), {number})};
        }
        for (const Amount& a : kAmounts) {
            // Folding removes the caption's trailing blanks, so a single space is put back before
            // the amount.
            if (name == a.amount) return {captionOf(window, a.caption) + " " + c->caption, {}};
            if (name == a.caption) return {};  // read with its amount
        }
        if (name == "l_timer") return {captionOf(window, "Label14") + " " + c->caption, {}};
        if (name == "Label14") return {};
        if (name == "Lbl_time")
            return {withArguments(g.text(TRIMBA_TEXT("Spoken", "Время: %1")), {c->caption}), {}};
        if (name == "Lbl_date")
            return {withArguments(g.text(TRIMBA_TEXT("Spoken", "Дата: %1")), {c->caption}), {}};
        if (name == "Frame1")
            return {spokenCaption(c->caption),
                    g.text(TRIMBA_TEXT("Spoken", "на сколько увеличить ставку"))};
    }
    if (window.name() == "Form2" && startsWith(name, "Image")) {
        // Skips the five letters of "Image", so "Image3" is paired with the highlight "Shape3".
        const std::string number = name.substr(5);
        const Control* highlight = window.control("Shape" + number);
        return {withArguments(g.text(TRIMBA_TEXT("Spoken", "рубашка %1")), {number}),
                highlight && highlight->visible ? g.text(TRIMBA_TEXT("Spoken", "выбрана"))
                                                : std::string()};
    }
    if (window.name() == "Form6" && startsWith(name, "Image1("))
        return {spokenCard(g, c->picture), {}};
    // A picture that also has a caption is not skipped here; it is read by that caption.
    if (!c->picture.empty() && c->caption.empty()) return {};  // a picture that decorates
    return {spokenCaption(c->caption), {}};
}

}  // namespace trimba
