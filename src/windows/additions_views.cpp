// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/additions_views.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "additions/deal_history.h"
#include "additions/points_text.h"
#include "additions/table_additions.h"
#include "table/game.h"
#include "windows/fonts.h"
#include "windows/qt_platform.h"
#include "windows/table_window.h"
#include "windows/view_kit.h"
#include "windows/window_views.h"

namespace trimba {

namespace views {

namespace {

constexpr int kStatisticsWidth = 5280, kStatisticsHeight = 4560;  // twips

class StatisticsView final : public ModelDialog {
  public:
    // Lays out one line per figure and binds it by name to the model; the figures themselves are
    // not computed here. The size is passed in twips, as for the other modal windows.
    StatisticsView(StatisticsWindow& window, const Game& game, QWidget* parent)
        : ModelDialog(window, parent,
                      {shownText(game, TRIMBA_TEXT("Additions", "Статистика")), kStatisticsWidth,
                       kStatisticsHeight}) {
        const LabelStyle line(timesFont(11.25, true), Qt::AlignLeft | Qt::AlignVCenter);
        for (const char* name : {"played", "won", "lost", "abandoned", "share", "fastest",
                                 "average", "run", "deals", "dealsWon", "largestPot"})
            label(name, line);
        LabelStyle notice(timesFont(9.75, true), Qt::AlignLeft | Qt::AlignVCenter);
        // The notice may be longer than one line, so it wraps; the figures above keep the
        // unwrapped style.
        notice.wordWrap = true;
        label("notice", notice);
        button("clear", timesFont(9.75, true));
        // Closing is the default, so a stray Enter does not press "clear".
        button("close", timesFont(9.75, true))->setDefault(true);
        refresh();
    }
};

}  // namespace

std::unique_ptr<QDialog> makeStatisticsView(WindowModel& window, Game& game, QWidget* parent) {
    return std::make_unique<StatisticsView>(dynamic_cast<StatisticsWindow&>(window), game, parent);
}

// Builds the whole table in the constructor from handKinds(). Its texts are taken in the current
// language and are not updated later, so a change of language shows only in a newly made dialog.
PointsTableDialog::PointsTableDialog(const Game& game, QWidget* parent) : QDialog(parent) {
    const auto say = [&game](const Text& t) { return shownText(game, t); };
    setWindowTitle(say(TRIMBA_TEXT("Additions", "Очки всех рук")));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    const QFont head = timesFont(11.25, true);
    const QFont body = timesFont(11.25);
    const QString headings[] = {
        say(TRIMBA_TEXT("Additions", "Очки")), say(TRIMBA_TEXT("Additions", "Рука")),
        say(TRIMBA_TEXT("Additions", "Пример")), say(TRIMBA_TEXT("Additions", "Рук из 1330"))};
    for (int c = 0; c < 4; ++c) {
        auto* h = new QLabel(headings[c]);
        h->setFont(head);
        grid->addWidget(h, 0, c);
    }
    // Row 0 holds the headings, so the hands begin at 1. The starting -1 equals no number of
    // points, so the first hand always opens a group.
    int row = 1, previous = -1;
    for (const HandKind& kind : handKinds()) {
        // Marks the first hand of a run with equal points; the points and the count are written
        // only there. Points of 10, 10, 11 give true, false, true. This relies on handKinds()
        // keeping equal points next to each other, or a group would be printed twice.
        const bool first = kind.points != previous;
        previous = kind.points;
        auto add = [&](const QString& text, int column, Qt::Alignment align = Qt::AlignLeft) {
            auto* l = new QLabel(text);
            l->setFont(first && column == 0 ? head : body);
            l->setAlignment(align | Qt::AlignVCenter);
            grid->addWidget(l, row, column);
        };
        add(first ? QString::fromStdString(pointsText(kind.points, game)) : QString(), 0);
        add(say(kind.description), 1);
        add(QString::fromStdString(cardName(kind.example[0], &game) + "  " +
                                   cardName(kind.example[1], &game) + "  " +
                                   cardName(kind.example[2], &game)),
            2);
        // The count covers all hands with these points, not just the kind in this row, so
        // repeating it in each row would make the column add up to too much.
        add(first ? QString::number(handsWorth(kind.points)) : QString(), 3, Qt::AlignRight);
        ++row;
    }
    auto* note = new QLabel(say(TRIMBA_TEXT(
        "Additions", "Больше очков бьёт меньше; у двух равных лучших рук банк делится пополам.")));
    note->setFont(body);
    auto* close = new QPushButton(say(TRIMBA_TEXT("Additions", "Закрыть")));
    close->setFont(timesFont(9.75, true));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Installing the layout on the dialog makes it the parent of the labels and the button, which
    // were created without one; Qt then deletes them with the dialog.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(note);
    layout->addWidget(close, 0, Qt::AlignRight);
    // Keeps the dialog at the size its content asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace views

// Qt::Window makes this a separate window although it has a parent. The parent still owns it and
// gives refresh() the place to put it beside. The window starts hidden and is first shown by
// refresh().
HistoryView::HistoryView(HistoryWindow& model, QWidget* parent)
    : QWidget(parent, Qt::Window), m_model(model) {
    setWindowTitle(QString::fromUtf8(kHistoryTitle.source));
    setObjectName(QStringLiteral("History"));
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("list"));
    m_text->setReadOnly(true);
    m_text->setFont(timesFont(11.25));
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_text);
    resize(440, 560);
}

void HistoryView::refresh() {
    // The text is replaced only when the revision moved on. Otherwise each refresh would throw the
    // reader back to the top and drop any selection.
    if (m_model.revision != m_shownRevision) {
        m_shownRevision = m_model.revision;
        // Until the model has a title, the one set in the constructor stays.
        if (!m_model.title.empty()) setWindowTitle(QString::fromStdString(m_model.title));
        m_text->setPlainText(QString::fromStdString(m_model.list.caption));
        m_text->verticalScrollBar()->setValue(0);  // the newest deal, at the top
    }
    // Acts only when the model and the screen disagree, so an open window is not shown again on
    // each refresh.
    if (m_model.isOpen() == isVisible()) return;
    if (!m_model.isOpen()) {
        hide();
        return;
    }
    // Placed once, before its first showing. Later openings leave it wherever the user moved it.
    if (!m_placed && parentWidget()) {
        // Beside the table, on its right where the screen has room, else on its left.
        m_placed = true;
        const QRect table = parentWidget()->frameGeometry();
        const QScreen* screen = parentWidget()->screen();
        const QRect room = screen ? screen->availableGeometry() : QRect();
        QPoint at(table.right() + 8, table.top());
        // With the table's frame from 100 to 899 and a screen ending at 1279, a width of 440 would
        // reach 907 + 440 = 1347, so the left side is tried: 100 - 440 - 8 = -348, which is held
        // at the screen's left edge and may then overlap the table.
        if (screen && at.x() + width() > room.right())
            at.setX(std::max(room.left(), table.left() - width() - 8));
        move(at);
    }
    show();
}

void HistoryView::closeEvent(QCloseEvent* event) {
    // The model must be closed along with the window. If it stayed open, the next refresh() would
    // find the two in disagreement and show the window again.
    m_model.close();
    QWidget::closeEvent(event);
}

}  // namespace trimba

// ---- The additions at the table window ------------------------------------------------------

namespace trimba {

namespace {

// The additions' commands in the menu "&Игра": the name the game knows, the caption, and
// whether it is a switch.
struct AdditionCommand {
    // Serves as the key in m_actions, as the object name and as the argument of
    // TableAdditions::menu, so all of these change together.
    const char* name;
    Text caption;
    bool checkable;
    bool inHints;  // in the submenu "Подсказки и удобства"
};

// The row order is the menu order, separately for the main menu and for the submenu.
constexpr AdditionCommand kAdditionMenu[] = {
    {"sound", TRIMBA_TEXT("Additions", "Зв&ук"), true, false},
    {"statistics", TRIMBA_TEXT("Additions", "С&татистика..."), false, false},
    {"history", TRIMBA_TEXT("Additions", "&История раздач"), false, false},
    {"showPoints", TRIMBA_TEXT("Additions", "Показывать &очки"), true, true},
    {"chances", TRIMBA_TEXT("Additions", "Показывать &шанс взять банк"), true, true},
    {"lastWords", TRIMBA_TEXT("Additions", "Оставлять &последние слова"), true, true},
    {"autoContinue", TRIMBA_TEXT("Additions", "Закрывать &итог раздачи сам"), true, true},
    {"skipSplash", TRIMBA_TEXT("Additions", "Начинать без &заставки"), true, true},
};

}  // namespace

// Adds the additions' labels and menu commands to a table window that already has its own menu.
// `additions` is kept by pointer and used by the bindings and the commands later, so it must
// outlive them.
void TableWindow::attachAdditions(TableAdditions& additions) {
    m_additions = &additions;
    // A separate set of bindings, because these labels live in the additions' own registry and not
    // in the game's. The callback ignores the name it is given.
    m_additionBindings =
        std::make_unique<Bindings>(additions.tableLabels(), [](const std::string&) {});
    const LabelStyle style(timesFont(9.75, true), Qt::AlignLeft | Qt::AlignVCenter);
    for (const auto& [name, control] : additions.tableLabels().controls()) {
        (void)control;
        m_additionBindings->label(surface(), name, style);
    }
    // Run after the labels exist, so that they take part in the layout.
    layOutTable();

    // Before the separator above "В&ыход".
    QAction* before = action("zaz");
    const Text hintsText = TRIMBA_TEXT("Additions", "&Подсказки и удобства");
    QMenu* hints = new QMenu(shownText(m_game, hintsText), m_gameMenu);
    // Everything is inserted before the same action, so the entries appear in the order of
    // insertion: this separator, the sound switch, the submenu, the statistics, the history, then
    // the "zaz" separator.
    m_gameMenu->insertSeparator(before);
    for (const AdditionCommand& c : kAdditionMenu) {
        if (c.inHints) continue;
        auto* a = new QAction(shownText(m_game, c.caption), m_gameMenu);
        m_gameMenu->insertAction(before, a);
        m_actions[c.name] = a;
        // The submenu has no row of its own in the table; it is hung in right after the sound
        // switch. Renaming that row would leave the submenu out of the menu.
        if (std::string(c.name) == "sound") m_gameMenu->insertMenu(before, hints);
    }
    for (const AdditionCommand& c : kAdditionMenu) {
        if (!c.inHints) continue;
        auto* a = hints->addAction(shownText(m_game, c.caption));
        m_actions[c.name] = a;
    }
    for (const AdditionCommand& c : kAdditionMenu) {
        // The two loops above cover both values of inHints, so each row has its action by now. A
        // row missed there would give a null pointer here.
        QAction* a = m_actions[c.name];
        a->setObjectName(QString::fromUtf8(c.name));
        const std::string name = c.name;
        if (name == "sound") a->setShortcut(QKeySequence(QString::fromLatin1(kSoundKey)));
        if (c.checkable) {
            a->setCheckable(true);
            // Read at every step: the setting itself, not its name looked up.
            const bool* setting = m_additions->checkedSetting(name);
            // A name without a setting gives a null pointer and reads as off. setChecked does not
            // emit `triggered`, so bringing the mark up to date cannot run the command again.
            m_additionBindings->watch([setting] { return setting && *setting; },
                                      [a](bool on) { a->setChecked(on); });
        }
        connect(a, &QAction::triggered, this,
                [this, name] { forward([this, name] { m_additions->menu(name); }); });
    }
    // The commands follow the game's language.
    m_additionBindings->watch([this] { return m_game.language(); },
                              [this, hints, hintsText](Language) {
                                  // `hintsText` is captured by value because it is a local that is
                                  // gone when the language changes; the menu table is static and
                                  // needs no capture.
                                  hints->setTitle(shownText(m_game, hintsText));
                                  for (const AdditionCommand& c : kAdditionMenu)
                                      m_actions[c.name]->setText(shownText(m_game, c.caption));
                              });
    refresh();
}

}  // namespace trimba
