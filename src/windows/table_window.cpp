// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/table_window.h"

#include <QAccessible>
#include <QActionGroup>
#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "additions/table_additions.h"
#include "settings/user_settings.h"
#include "table/game.h"
#include "table/menu_shortcuts.h"
#include "table/spoken_names.h"
#include "windows/art/pictures.h"
#include "windows/flying_card.h"
#include "windows/fonts.h"
#include "windows/qt_platform.h"
#include "windows/twips.h"
#include "windows/view_kit.h"

namespace trimba {

namespace {

// How a label of the table is written.
struct LabelLook {
    const char* name;
    double points;
    bool underline;
};

// Money labels and their captions (bold, underlined), the word labels, the game-time panel
// and the bottom strip (bold); the colours come from the model.
constexpr LabelLook kLabels[] = {
    {"Label1", 12.75, true},   {"l_bank", 12.75, true},   {"Label5", 14.25, true},
    {"l_stavka", 14.25, true}, {"Label3", 9.75, true},    {"l_denmy", 9.75, true},
    {"Label4", 9.75, true},    {"l_denc1", 9.75, true},   {"Label8", 9.75, true},
    {"l_denc2", 9.75, true},   {"Label6", 9.75, true},    {"l_denc3", 9.75, true},
    {"l_wm", 9.75, false},     {"l_w1", 9.75, false},     {"l_w2", 9.75, false},
    {"l_w3", 9.75, false},     {"Label14", 14.25, false}, {"l_timer", 15.0, false},
    {"Label7", 9.75, false},   {"Label12", 9.75, false},  {"Lbl_date", 9.75, false},
    {"Lbl_time", 9.75, false},
};

// The controls that show the animated mouse cursor.
constexpr const char* kCursorControls[] = {"Command3", "Command2", "Command10", "Command1",
                                           "Command4", "Command5", "Command9",  "Label2"};

// The cursor over the buttons and the table, animated with the icon. Qt applies a widget's
// new cursor to the whole window at once (a request to the display for every widget), so a
// frame goes at once only to the widgets under the pointer; any other takes the frame of the
// moment when the pointer enters it.
class AnimatedCursor : public QObject {
  public:
    AnimatedCursor(const std::vector<QWidget*>& widgets, QObject* parent) : QObject(parent) {
        for (QWidget* w : widgets)
            if (w) {
                m_widgets.emplace_back(w);
                w->installEventFilter(this);
            }
    }
    void show(const QCursor& cursor) {
        const bool first = !m_cursor;
        m_cursor = cursor;
        for (const QPointer<QWidget>& w : m_widgets)
            if (w && (first || w->underMouse())) w->setCursor(cursor);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Enter && m_cursor)
            if (auto* w = qobject_cast<QWidget*>(watched)) w->setCursor(*m_cursor);
        return false;
    }

  private:
    std::vector<QPointer<QWidget>> m_widgets;
    std::optional<QCursor> m_cursor;
};

// The menu in the order of the bar and its submenus; the keys come from the game's table.
struct MenuEntry {
    const char* name;
    int depth;  // 0 the bar, 1 in a menu of the bar, 2 in a submenu, 3 in its submenu
    bool submenu;
};

constexpr MenuEntry kMenu[] = {
    {"game", 0, true},   {"start", 1, false}, {"rec", 1, false},     {"speed", 1, false},
    {"zaza", 1, false},  {"аааааа", 1, true}, {"der", 2, false},     {"suc", 2, true},
    {"green", 3, false}, {"blue", 3, false},  {"black", 3, false},   {"rub", 2, false},
    {"zaz", 1, false},   {"ext", 1, false},   {"reklama", 0, false}, {"help", 0, true},
    {"hghg", 1, false},  {"ывпаы", 1, false},
};

}  // namespace

// The table's background, which shows the model's colour and picture. A right click on it
// opens the game menu at the mouse.
class TableWindow::Surface : public QWidget {
  public:
    Surface(TableWindow& window) : QWidget(&window), m_window(window) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void setLook(QColor color, const std::string& picture) {
        if (m_background.set(color, picture)) update();
    }
    // The table's own size; the surface is never smaller.
    void setTableSize(QSize size) {
        m_tableSize = size;
        setMinimumSize(size);
        updateGeometry();
    }
    QSize sizeHint() const override { return m_tableSize; }
    void setScale(double scale) {
        if (scale == m_scale) return;
        m_scale = scale;
        update();
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        m_background.paint(p, event->region(), size(), devicePixelRatioF(), m_scale);
    }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        m_window.layOutTable();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const QPoint at = e->globalPosition().toPoint();
        const bool right = e->button() == Qt::RightButton;
        bool popUp = false;
        m_window.forward([&] { popUp = m_window.m_game.Form_MouseUp(right); });
        if (popUp && m_window.m_gameMenu) m_window.m_gameMenu->popup(at);
    }

  private:
    TableWindow& m_window;
    Background m_background{QColor(0, 0x80, 0)};
    QSize m_tableSize;
    double m_scale = 1.0;
};

TableWindow::TableWindow(Game& game, QtPlatform& platform)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_game(game),
      m_platform(platform),
      m_bindings(std::make_unique<Bindings>(game, [this](const std::string& name) {
          forward([this, name] { m_game.click(name); });
      })) {
    setWindowTitle(QStringLiteral("VORTANE Trimba 2"));
    setWindowIcon(art::windowIcon());
    m_surface = new Surface(*this);
    setCentralWidget(m_surface);
    m_flyingCard = std::make_unique<FlyingCard>(*m_surface);
    m_bindings->setMover([this](QWidget& widget, const Control& control, const QRect& to) {
        auto* card = dynamic_cast<PictureBox*>(&widget);
        if (!card) return false;
        // A card that flies off the deck pile leaves it showing what it showed: one lying
        // under an equal card shows nothing of its own, and one lying right over an equal card
        // uncovers it where the window shows it already. Nothing there is painted again.
        const bool starts = !card->flown();
        PictureBox* twin = starts && !card->covered() ? twinUnder(*card) : nullptr;
        const bool placeShown = starts && (card->covered() || twin);
        const bool drawn =
            m_flyingCard->offer(*card, control, &control == m_game.flight().card, to, placeShown);
        if (starts && card->flown()) {
            m_flightStarted = true;
            if (twin) twin->setCovered(false);
        }
        return drawn;
    });
    buildMenu();
    buildLanguageMenu();
    buildControls();
    bindWindow();
    bindSpokenNames();
    bindStakePanelFocus();
    // F11 wherever the focus is.
    auto* fullScreen = new QAction(this);
    fullScreen->setShortcut(QKeySequence(Qt::Key_F11));
    connect(fullScreen, &QAction::triggered, this, [this] { toggleFullScreen(); });
    addAction(fullScreen);
    m_keepSizeTimer = new QTimer(this);
    m_keepSizeTimer->setSingleShot(true);
    m_keepSizeTimer->setInterval(500);
    connect(m_keepSizeTimer, &QTimer::timeout, this, [this] { keepSize(); });
    refresh();
}

TableWindow::~TableWindow() = default;

QWidget* TableWindow::surface() const {
    return m_surface;
}

void TableWindow::buildControls() {
    Bindings& b = *m_bindings;
    QWidget* s = m_surface;
    // Lowest first: the panels, then the pictures, the deck pile and the cards, the labels,
    // the buttons and the stake panel on top.
    ShapeStyle panel;
    panel.rounded = false;
    panel.opaque = true;
    panel.hatch = false;
    panel.lineWidth = 0;
    ShapeStyle hatched;
    hatched.lineWidth = 1;
    hatched.cornerDivisor = 6;
    b.shape(s, "Shape1", panel);
    b.shape(s, "Shape2", panel);
    b.shape(s, "Shape3", hatched);
    b.picture(s, "Label2");  // the bottom strip: no picture, only the animated cursor
    for (const char* box : {"Label11", "Label10", "Label9"})
        b.box(s, box, true);
    for (const auto& [name, control] : m_game.controls()) {
        (void)control;
        const bool card =
            (name.rfind("pc1(", 0) == 0 || name.rfind("com", 0) == 0) && name != "com2(0)";
        if (name.rfind("Image", 0) == 0 || name == "m" || name == "com2(0)" ||
            name.rfind("Ico(", 0) == 0 || (name.size() == 2 && !card))
            b.picture(s, name);
    }
    for (const char* pile : {"Im(3)", "Im(2)", "Im(1)", "Im(0)"})
        b.picture(s, pile);
    for (const char* seat : {"com1", "com2", "com3", "pc1"}) {
        for (int k = 1; k <= 3; ++k) {
            const std::string card = std::string(seat) + "(" + std::to_string(k) + ")";
            m_cards.push_back(b.picture(s, card));
            b.raiseWhenMoved(card);
        }
    }

    for (const LabelLook& look : kLabels) {
        const std::string name = look.name;
        LabelStyle style(timesFont(look.points, true, look.underline),
                         Qt::AlignLeft | Qt::AlignVCenter);
        if (name == "Label14" || name == "l_timer")
            style.alignment = Qt::AlignHCenter | Qt::AlignTop;
        style.clickable = name == "Label7";
        b.label(s, name, style);
    }
    for (const char* tip : {"Image6", "Lbl_date"})
        b.widget(tip)->setToolTip(QStringLiteral(" Date "));
    for (const char* tip : {"Image7", "Lbl_time"})
        b.widget(tip)->setToolTip(QStringLiteral(" Clock "));

    // The stake and its caption lie over the chips' picture beside them.
    b.widget("Label5")->raise();
    b.widget("l_stavka")->raise();

    const QFont buttonFont = timesFont(9.75);
    for (const char* name : {"Command3", "Command2", "Command10", "Command1"})
        b.button(s, name, buttonFont);
    QGroupBox* frame = b.group(s, "Frame1", buttonFont);
    for (const char* name : {"Command4", "Command5", "Command9"})
        b.button(frame, name, buttonFont);
    // "+10 $" and "+20 $" underline their first digit: Alt+1 and Alt+2 press them, as the
    // game's keys have it.
    for (const char* name : {"Command4", "Command5"}) {
        b.setCaptionView(name, [](const std::string& caption) {
            QString text = QString::fromStdString(caption);
            if (text.contains(QLatin1Char('&'))) return text;
            for (int i = 0; i < text.size(); ++i)
                if (text[i].isDigit()) return text.insert(i, QLatin1Char('&'));
            return text;
        });
    }
}

void TableWindow::buildMenu() {
    std::vector<QMenu*> parents(4, nullptr);
    for (const MenuEntry& e : kMenu) {
        const QString caption = QString::fromStdString(m_bindings->control(e.name).caption);
        QMenu* parent = e.depth > 0 ? parents[e.depth - 1] : nullptr;
        QAction* action = nullptr;
        if (e.submenu) {
            QMenu* menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
            parents[e.depth] = menu;
            action = menu->menuAction();
            if (std::string(e.name) == "game") m_gameMenu = menu;
        } else if (caption == QLatin1String("-")) {
            action = parent->addSeparator();
        } else {
            action = parent ? parent->addAction(caption) : menuBar()->addAction(caption);
            const std::string_view key = shortcutOf(e.name);
            if (!key.empty())
                action->setShortcut(QKeySequence(
                    QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()))));
            const std::string name = e.name;
            connect(action, &QAction::triggered, this,
                    [this, name] { forward([this, name] { m_game.menu(name); }); });
        }
        m_bindings->bind(e.name, action);
        m_actions[e.name] = action;
    }
}

void TableWindow::bindWindow() {
    Bindings& b = *m_bindings;
    // The window's size is the table's with its bottom strip, which ends at exactly its
    // height; the menu bar and the frame come on top of it.
    b.watch(
        [this] {
            return QSize(twipsToPixels(m_game.windowWidth), twipsToPixels(m_game.windowHeight));
        },
        [this](QSize size) {
            // A window at the table's size follows it; a larger one shows it larger.
            const bool atTableSize = m_surface->size() == m_tableSize || !isVisible();
            m_tableSize = size;
            m_surface->setTableSize(size);
            if (atTableSize && !m_sizeRestored && !isMaximized() && !isFullScreen()) adjustSize();
            layOutTable();
        });
    b.watch([this] { return std::make_pair(colorOf(m_game.backColor), m_game.picture); },
            [this](const std::pair<QColor, std::string>& look) {
                m_surface->setLook(look.first, look.second);
                // On the oak the light texts get a dark edge; on the cloth they need none.
                for (const LabelLook& l : kLabels)
                    if (auto* label = dynamic_cast<ClickLabel*>(m_bindings->widget(l.name)))
                        label->setOutline(look.second == "wood");
            });
    std::vector<QWidget*> cursorWidgets;
    for (const char* name : kCursorControls)
        cursorWidgets.push_back(b.widget(name));
    cursorWidgets.push_back(m_surface);
    auto* animated = new AnimatedCursor(cursorWidgets, this);
    b.watch([this] { return m_game.iconFrame; },
            [animated](const std::string& frame) { animated->show(art::cursor(frame)); });
}

QAction* TableWindow::action(const std::string& name) const {
    const auto it = m_actions.find(name);
    return it == m_actions.end() ? nullptr : it->second;
}

QWidget* TableWindow::widgetOf(const std::string& name) const {
    return m_bindings->widget(name);
}

namespace {

// Whether two cards paint the same pixels: one picture at one place.
bool looksAlike(const PictureBox& a, const PictureBox& b) {
    return a.geometry() == b.geometry() && a.pictureName() == b.pictureName();
}

}  // namespace

void TableWindow::coverStackedCards() {
    // Lowest first, as the surface holds them.
    std::vector<PictureBox*> cards;
    cards.reserve(m_cards.size());
    for (const QObject* child : m_surface->children()) {
        const auto card = std::find(m_cards.begin(), m_cards.end(), child);
        if (card != m_cards.end()) cards.push_back(*card);
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        PictureBox* card = cards[i];
        bool covered = false;
        for (std::size_t j = i + 1; j < cards.size() && !covered; ++j) {
            const PictureBox* above = cards[j];
            covered = above->isVisible() && !above->flown() && looksAlike(*above, *card);
        }
        if (covered == card->covered()) continue;
        card->setCovered(covered);
        if (!covered) card->update();
    }
}

PictureBox* TableWindow::twinUnder(const PictureBox& card) const {
    const QObjectList& children = m_surface->children();
    for (qsizetype i = children.indexOf(&card) - 1; i >= 0; --i) {
        const auto* below = qobject_cast<const QWidget*>(children[i]);
        if (!below || !below->isVisible() || !below->geometry().intersects(card.geometry()))
            continue;
        // The first widget seen under the card there is to be its twin.
        const auto twin = std::find(m_cards.begin(), m_cards.end(), below);
        if (twin == m_cards.end()) return nullptr;
        PictureBox* under = *twin;
        return under->covered() && !under->flown() && looksAlike(*under, card) ? under : nullptr;
    }
    return nullptr;
}

void TableWindow::refresh() {
    if (m_refreshing) return;
    m_refreshing = true;
    QRegion moved = m_bindings->refresh();
    if (m_additions) {
        m_additions->refresh();
        moved += m_additionBindings->refresh();
    }
    finishRefresh(moved);
}

void TableWindow::showFlightMove() {
    const Control* card = m_game.flight().card;
    if (m_refreshing || !card) {
        refresh();
        return;
    }
    m_refreshing = true;
    finishRefresh(m_bindings->refresh(*card));
}

void TableWindow::finishRefresh(QRegion moved) {
    const QRegion landed = m_flyingCard->settle(m_game.flight().card);
    moved += landed;
    // Which card lies under an equal one changes only when a card does: its look, its place
    // as a widget, its flight starting or ending (a move drawn by the window changes none).
    const bool flightStarted = std::exchange(m_flightStarted, false);
    if (m_bindings->takeMovableChange() || flightStarted || !landed.isEmpty()) coverStackedCards();
    if (!m_game.windowVisible && isVisible()) hide();
    m_refreshing = false;
    // The moves of a flying card are painted as they happen, not gathered into one.
    if (!moved.isEmpty() && isVisible()) m_surface->repaint(moved);
    if (m_flyingCard->paint()) coverStackedCards();
}

void TableWindow::watchDrawnCards(std::function<void(const QWidget& card, QPoint at)> watcher) {
    m_flyingCard->setWatcher(std::move(watcher));
}

void TableWindow::forward(const std::function<void()>& fn) {
    fn();
    m_platform.afterStep();
}

int TableWindow::activationHeightTwips() const {
    int height = m_tableSize.height();
    if (const QScreen* s = screen()) height = std::min(height, s->availableGeometry().height());
    return pixelsToTwips(height);
}

void TableWindow::activated() {
    m_wasActivated = true;
    const int height = activationHeightTwips();
    forward([this, height] { m_game.Form_Activate(height); });
}

void TableWindow::centre() {
    const QScreen* s = screen();
    if (!s) return;
    if (!m_sizeRestored) adjustSize();
    QRect frame = frameGeometry();
    frame.moveCenter(s->availableGeometry().center());
    move(frame.topLeft());
}

void TableWindow::closeEvent(QCloseEvent* event) {
    if (m_platform.quitting() || m_game.ended()) {
        event->accept();
        return;
    }
    // The game decides: closing writes the options and ends the program.
    event->ignore();
    forward([this] { m_game.closeBox(); });
}

void TableWindow::buildLanguageMenu() {
    // Written in both languages, so that a player who reads neither menu finds it.
    QMenu* menu = menuBar()->addMenu(QStringLiteral("Язык / &Language"));
    menu->setObjectName(QStringLiteral("language"));
    auto* group = new QActionGroup(this);
    const std::pair<const char*, QString> choices[] = {{"langRu", QStringLiteral("&Русский")},
                                                       {"langEn", QStringLiteral("&English")}};
    for (const auto& [name, caption] : choices) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        group->addAction(action);
        const std::string command = name;
        connect(action, &QAction::triggered, this,
                [this, command] { forward([this, command] { m_game.menu(command); }); });
        m_actions[name] = action;
    }
    m_bindings->watch([this] { return m_game.language(); },
                      [this](Language language) {
                          m_actions["langRu"]->setChecked(language == Language::Russian);
                          m_actions["langEn"]->setChecked(language == Language::English);
                          art::setEnglishRanks(language == Language::English);
                          m_surface->update();
                          // Every spoken name follows the new language at once.
                          m_bindings->invalidate();
                          QTimer::singleShot(0, this, [this] { refresh(); });
                      });
}

void TableWindow::bindSpokenNames() {
    m_bindings->setSpoken([this](const std::string& name) {
        const Spoken s = spokenControl(m_game, m_game, name);
        return std::make_pair(s.name, s.description);
    });
    // An opponent's word is announced as it is said: its label's name changes and an alert
    // tells the screen reader to read it. The label's own caption, in the language shown, is
    // looked up once for each language, not at every step.
    struct OwnCaption {
        std::optional<Language> language;
        std::string text;
    };
    for (Seat seat = 0; seat < kSeats; ++seat) {
        const std::string name = seat == 0 ? "l_wm" : "l_w" + std::to_string(seat);
        m_bindings->watch(
            [this, seat, own = std::make_shared<OwnCaption>()] {
                const Control& label = m_game.wordLabel(seat);
                if (!label.visible) return std::string();
                if (own->language != m_game.language()) {
                    own->language = m_game.language();
                    own->text = m_game.text(Game::wordLabelCaption(seat));
                }
                return label.caption != own->text ? label.caption : std::string();
            },
            [this, name](const std::string& said) {
                QWidget* label = m_bindings->widget(name);
                if (said.empty() || !label) return;
                QAccessibleEvent changed(label, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&changed);
                QAccessibleEvent alert(label, QAccessible::Alert);
                QAccessible::updateAccessibility(&alert);
            });
    }
}

void TableWindow::bindStakePanelFocus() {
    m_bindings->watch(
        [this] { return m_game.Frame1.visible; },
        [this](bool open) {
            if (!isVisible()) return;
            if (open) {
                if (QWidget* raise = m_bindings->widget("Command4"))
                    raise->setFocus(Qt::OtherFocusReason);
                return;
            }
            for (const char* name : {"Command3", "Command2", "Command10", "Command1"}) {
                QWidget* button = m_bindings->widget(name);
                if (button && button->isVisible() && button->isEnabled()) {
                    button->setFocus(Qt::OtherFocusReason);
                    return;
                }
            }
            m_surface->setFocus(Qt::OtherFocusReason);
        });
}

void TableWindow::layOutTable() {
    if (m_tableSize.isEmpty()) return;
    const QSize area = m_surface->size();
    const double scale = std::max(1.0, std::min(double(area.width()) / m_tableSize.width(),
                                                double(area.height()) / m_tableSize.height()));
    const QSize shown(static_cast<int>(std::lround(m_tableSize.width() * scale)),
                      static_cast<int>(std::lround(m_tableSize.height() * scale)));
    const QPoint origin(std::max(0, (area.width() - shown.width()) / 2),
                        std::max(0, (area.height() - shown.height()) / 2));
    m_bindings->setScale(scale, origin);
    if (m_additionBindings) m_additionBindings->setScale(scale, origin);
    m_surface->setScale(scale);
    if (m_keepSizeTimer && isVisible()) m_keepSizeTimer->start();
}

double TableWindow::tableScale() const {
    return m_bindings->scale();
}

void TableWindow::useSettings(Settings* settings) {
    m_settings = settings;
    if (!settings) return;
    const UserSettings& s = settings->values();
    if (s.tableWidth > 0 && s.tableHeight > 0) {
        resize(s.tableWidth, s.tableHeight);
        m_sizeRestored = true;
    }
}

void TableWindow::showAsBefore() {
    const bool full = m_settings && m_settings->values().tableFullScreen;
    const bool maximised = m_settings && m_settings->values().tableMaximised;
    if (full)
        showFullScreen();
    else if (maximised)
        showMaximized();
    else
        show();
}

void TableWindow::toggleFullScreen() {
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
}

void TableWindow::keepSize() {
    if (!m_settings || !isVisible()) return;
    const QSize normal = isMaximized() || isFullScreen() ? normalGeometry().size() : size();
    const bool maximised = isMaximized(), full = isFullScreen();
    const UserSettings& now = m_settings->values();
    if (now.tableWidth == normal.width() && now.tableHeight == normal.height() &&
        now.tableMaximised == maximised && now.tableFullScreen == full)
        return;
    m_settings->change([&](UserSettings& s) {
        s.tableWidth = normal.width();
        s.tableHeight = normal.height();
        s.tableMaximised = maximised;
        s.tableFullScreen = full;
    });
}

void TableWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && m_keepSizeTimer) m_keepSizeTimer->start();
}

void TableWindow::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        forward([this] { m_game.key("Enter"); });  // the default button
        return;
    }
    QMainWindow::keyPressEvent(event);
}

}  // namespace trimba
