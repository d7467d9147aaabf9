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
#include "windows/fonts.h"
#include "windows/table_window.h"
#include "windows/view_kit.h"
#include "windows/window_views.h"

namespace trimba {

namespace views {

namespace {

constexpr int kStatisticsWidth = 5280, kStatisticsHeight = 4560;  // twips

class StatisticsView final : public ModelDialog {
  public:
    StatisticsView(StatisticsWindow& window, QWidget* parent)
        : ModelDialog(window, parent,
                      {QStringLiteral("Статистика"), kStatisticsWidth, kStatisticsHeight}) {
        const LabelStyle line(timesFont(11.25, true), Qt::AlignLeft | Qt::AlignVCenter);
        for (const char* name : {"played", "won", "lost", "abandoned", "share", "fastest",
                                 "average", "run", "deals", "dealsWon", "largestPot"})
            label(name, line);
        LabelStyle notice(timesFont(9.75, true), Qt::AlignLeft | Qt::AlignVCenter);
        notice.wordWrap = true;
        label("notice", notice);
        button("clear", timesFont(9.75, true));
        button("close", timesFont(9.75, true))->setDefault(true);
        refresh();
    }
};

}  // namespace

std::unique_ptr<QDialog> makeStatisticsView(WindowModel& window, Game&, QWidget* parent) {
    return std::make_unique<StatisticsView>(dynamic_cast<StatisticsWindow&>(window), parent);
}

PointsTableDialog::PointsTableDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Очки всех рук"));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    const QFont head = timesFont(11.25, true);
    const QFont body = timesFont(11.25);
    const QString headings[] = {QStringLiteral("Очки"), QStringLiteral("Рука"),
                                QStringLiteral("Пример"), QStringLiteral("Рук из 1330")};
    for (int c = 0; c < 4; ++c) {
        auto* h = new QLabel(headings[c]);
        h->setFont(head);
        grid->addWidget(h, 0, c);
    }
    int row = 1, previous = -1;
    for (const HandKind& kind : handKinds()) {
        const bool first = kind.points != previous;
        previous = kind.points;
        auto add = [&](const QString& text, int column, Qt::Alignment align = Qt::AlignLeft) {
            auto* l = new QLabel(text);
            l->setFont(first && column == 0 ? head : body);
            l->setAlignment(align | Qt::AlignVCenter);
            grid->addWidget(l, row, column);
        };
        add(first ? QString::fromStdString(pointsText(kind.points)) : QString(), 0);
        add(QString::fromUtf8(kind.description), 1);
        add(QString::fromStdString(cardName(kind.example[0]) + "  " + cardName(kind.example[1]) +
                                   "  " + cardName(kind.example[2])),
            2);
        add(first ? QString::number(handsWorth(kind.points)) : QString(), 3, Qt::AlignRight);
        ++row;
    }
    auto* note = new QLabel(
        QStringLiteral("Больше очков бьёт меньше; у двух равных лучших рук банк делится пополам."));
    note->setFont(body);
    auto* close = new QPushButton(QStringLiteral("Закрыть"));
    close->setFont(timesFont(9.75, true));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(note);
    layout->addWidget(close, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace views

HistoryView::HistoryView(HistoryWindow& model, QWidget* parent)
    : QWidget(parent, Qt::Window), m_model(model) {
    setWindowTitle(QStringLiteral("История раздач"));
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
    if (m_model.revision != m_shownRevision) {
        m_shownRevision = m_model.revision;
        m_text->setPlainText(QString::fromStdString(m_model.list.caption));
        m_text->verticalScrollBar()->setValue(0);  // the newest deal, at the top
    }
    if (m_model.isOpen() == isVisible()) return;
    if (!m_model.isOpen()) {
        hide();
        return;
    }
    if (!m_placed && parentWidget()) {
        // Beside the table, on its right where the screen has room, else on its left.
        m_placed = true;
        const QRect table = parentWidget()->frameGeometry();
        const QScreen* screen = parentWidget()->screen();
        const QRect room = screen ? screen->availableGeometry() : QRect();
        QPoint at(table.right() + 8, table.top());
        if (screen && at.x() + width() > room.right())
            at.setX(std::max(room.left(), table.left() - width() - 8));
        move(at);
    }
    show();
}

void HistoryView::closeEvent(QCloseEvent* event) {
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
    const char* name;
    const char* caption;
    bool checkable;
    bool inHints;  // in the submenu "Подсказки и удобства"
};

constexpr AdditionCommand kAdditionMenu[] = {
    {"sound", "Зв&ук", true, false},
    {"statistics", "С&татистика...", false, false},
    {"history", "&История раздач", false, false},
    {"showPoints", "Показывать &очки", true, true},
    {"chances", "Показывать &шанс взять банк", true, true},
    {"lastWords", "Оставлять &последние слова", true, true},
    {"autoContinue", "Закрывать &итог раздачи сам", true, true},
    {"skipSplash", "Начинать без &заставки", true, true},
};

}  // namespace

void TableWindow::attachAdditions(TableAdditions& additions) {
    m_additions = &additions;
    m_additionBindings =
        std::make_unique<Bindings>(additions.tableLabels(), [](const std::string&) {});
    const LabelStyle style(timesFont(9.75, true), Qt::AlignLeft | Qt::AlignVCenter);
    for (const auto& [name, control] : additions.tableLabels().controls()) {
        (void)control;
        m_additionBindings->label(surface(), name, style);
    }
    layOutTable();

    // Before the separator above "В&ыход".
    QAction* before = action("zaz");
    QMenu* hints = new QMenu(QStringLiteral("&Подсказки и удобства"), m_gameMenu);
    m_gameMenu->insertSeparator(before);
    for (const AdditionCommand& c : kAdditionMenu) {
        if (c.inHints) continue;
        auto* a = new QAction(QString::fromUtf8(c.caption), m_gameMenu);
        m_gameMenu->insertAction(before, a);
        m_actions[c.name] = a;
        if (std::string(c.name) == "sound") m_gameMenu->insertMenu(before, hints);
    }
    for (const AdditionCommand& c : kAdditionMenu) {
        if (!c.inHints) continue;
        auto* a = hints->addAction(QString::fromUtf8(c.caption));
        m_actions[c.name] = a;
    }
    for (const AdditionCommand& c : kAdditionMenu) {
        QAction* a = m_actions[c.name];
        a->setObjectName(QString::fromUtf8(c.name));
        const std::string name = c.name;
        if (name == "sound") a->setShortcut(QKeySequence(QString::fromLatin1(kSoundKey)));
        if (c.checkable) {
            a->setCheckable(true);
            m_additionBindings->watch([this, name] { return m_additions->checked(name); },
                                      [a](bool on) { a->setChecked(on); });
        }
        connect(a, &QAction::triggered, this,
                [this, name] { forward([this, name] { m_additions->menu(name); }); });
    }
    refresh();
}

}  // namespace trimba
