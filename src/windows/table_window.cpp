// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/table_window.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "table/game.h"
#include "windows/art/pictures.h"
#include "windows/qt_platform.h"
#include "windows/scheduler_driver.h"
#include "windows/twips.h"

namespace trimba {

namespace {

constexpr QRgb kRed = 0xFF0000;

enum Kind { kPicture, kCard, kLabel, kButton, kPanel, kHatch, kFrame, kBox, kStrip };

QColor colorOf(std::uint32_t rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

bool isCardCode(const std::string& name) {
    return name.size() == 2 && !Game::faceOf(name).empty();
}

// A picture control: one of the program's pictures stretched to the control. Where a picture
// is not there, a card shows a plain card and anything else stays empty.
class PictureView : public QWidget {
  public:
    explicit PictureView(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TranslucentBackground);
    }
    void setPicture(const std::string& name) {
        if (name == m_name) return;
        m_name = name;
        m_pixmap = QPixmap();
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (m_name.empty()) return;
        const qreal dpr = devicePixelRatioF();
        if (m_pixmap.isNull() || m_pixmapSize != size() || m_pixmapDpr != dpr) {
            m_pixmap = art::picture(m_name, size(), dpr);
            m_pixmapSize = size();
            m_pixmapDpr = dpr;
        }
        QPainter p(this);
        if (!m_pixmap.isNull()) {
            p.drawPixmap(rect(), m_pixmap);
            return;
        }
        paintFallback(p);
    }
    // Clicks on a picture stay with it: they never open the table's pop-up menu.
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }

  private:
    void paintFallback(QPainter& p) {
        const bool back = m_name.rfind("back", 0) == 0;
        if (!back && !isCardCode(m_name)) return;
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QColor(60, 60, 60));
        p.setBrush(back ? QColor(70, 90, 140) : QColor(250, 250, 245));
        p.drawRoundedRect(r, 5, 5);
        if (!back) {
            p.setPen(Qt::black);
            p.drawText(rect(), Qt::AlignCenter, QString::fromStdString(m_name));
        }
    }

    std::string m_name;
    QPixmap m_pixmap;
    QSize m_pixmapSize;
    qreal m_pixmapDpr = 0;
};

// A label of the table; a click on it stays with it, and Label7 forwards it to the game.
class TableLabel : public QLabel {
  public:
    TableLabel(QWidget* parent, std::function<void()> onClick)
        : QLabel(parent), m_onClick(std::move(onClick)) {
        setTextFormat(Qt::PlainText);
        setAttribute(Qt::WA_TranslucentBackground);
    }

  protected:
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        e->accept();
        if (m_onClick && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            m_onClick();
    }

  private:
    std::function<void()> m_onClick;
};

// The red panels behind the buttons and the stake panel (solid), and the game-time panel's
// red rounded frame with its cross-hatch. Shapes take no clicks: those reach the table.
class ShapeView : public QWidget {
  public:
    ShapeView(QWidget* parent, bool hatched) : QWidget(parent), m_hatched(hatched) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground, hatched);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QColor red(kRed);
        if (!m_hatched) {
            p.fillRect(rect(), red);
            return;
        }
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const qreal radius = std::min(width(), height()) / 6.0;
        p.setPen(QPen(red, 1));
        p.setBrush(QBrush(red, Qt::DiagCrossPattern));
        p.drawRoundedRect(r, radius, radius);
    }

  private:
    bool m_hatched;
};

// A bordered box without text in the bottom strip: a sunken single line.
class BoxView : public QWidget {
  public:
    explicit BoxView(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = rect().adjusted(0, 0, -1, -1);
        p.setPen(QColor(64, 64, 64));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(QColor(255, 255, 255));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
};

// The empty label that is the bottom strip: it only carries the animated cursor.
class StripView : public QWidget {
  public:
    explicit StripView(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TranslucentBackground);
    }

  protected:
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
};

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

// The menu: each command with its shortcut, in the order of the bar and its submenus.
struct MenuEntry {
    const char* name;
    const char* shortcut;  // "" none
    int depth;             // 0 the bar, 1 in a menu of the bar, 2 in a submenu, 3 in its submenu
    bool submenu;
};

constexpr MenuEntry kMenu[] = {
    {"game", "", 0, true},        {"start", "F2", 1, false},     {"rec", "F3", 1, false},
    {"speed", "F4", 1, false},    {"zaza", "", 1, false},        {"аааааа", "", 1, true},
    {"der", "Ctrl+D", 2, false},  {"suc", "", 2, true},          {"green", "Ctrl+G", 3, false},
    {"blue", "Ctrl+B", 3, false}, {"black", "Ctrl+C", 3, false}, {"rub", "Ctrl+R", 2, false},
    {"zaz", "", 1, false},        {"ext", "Ctrl+Q", 1, false},   {"reklama", "", 0, false},
    {"help", "", 0, true},        {"hghg", "F1", 1, false},      {"ывпаы", "F5", 1, false},
};

}  // namespace

// The table's background: its colour, or the wood picture drawn unscaled from the corner. A
// right click on it opens the game menu at the mouse.
class TableWindow::Surface : public QWidget {
  public:
    Surface(TableWindow& window) : QWidget(&window), m_window(window) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void setLook(QColor color, const std::string& picture) {
        if (color == m_color && picture == m_picture) return;
        m_color = color;
        m_picture = picture;
        m_pixmap = QPixmap();
        update();
    }

  protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        p.fillRect(e->rect(), m_color);
        if (m_picture.empty()) return;
        if (m_pixmap.isNull() || m_pixmapDpr != devicePixelRatioF()) {
            m_pixmapDpr = devicePixelRatioF();
            m_pixmap = art::picture(m_picture, QSize(800, 580), m_pixmapDpr);
        }
        if (!m_pixmap.isNull())
            p.drawPixmap(QRect(0, 0, 800, 580), m_pixmap);
        else
            p.fillRect(QRect(0, 0, 800, 580), QColor(0x8B, 0x5A, 0x2B));  // plain oak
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
    QColor m_color = QColor(0, 0x80, 0);
    std::string m_picture;
    QPixmap m_pixmap;
    qreal m_pixmapDpr = 0;
};

struct TableWindow::View {
    std::string name;
    Control* control = nullptr;
    int kind = kPicture;
    QWidget* widget = nullptr;
    Control shown;
    bool fresh = true;
};

TableWindow::TableWindow(Game& game, QtPlatform& platform, SchedulerDriver& driver)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_game(game),
      m_platform(platform),
      m_driver(driver) {
    setWindowTitle(QStringLiteral("VORTANE Trimba 2"));
    setWindowIcon(art::windowIcon());
    m_surface = new Surface(*this);
    // The window's size is the table's with its bottom strip, which ends at exactly its
    // height; the menu bar and the frame come on top of it.
    m_surface->setFixedSize(twipsToPixels(m_game.windowWidth), twipsToPixels(m_game.windowHeight));
    setCentralWidget(m_surface);
    buildMenu();
    buildControls();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    refresh();
}

TableWindow::~TableWindow() = default;

QWidget* TableWindow::surface() const {
    return m_surface;
}

void TableWindow::addView(const std::string& name, QWidget* widget, int kind) {
    auto view = std::make_unique<View>();
    view->name = name;
    view->control = m_game.control(name);
    view->kind = kind;
    view->widget = widget;
    widget->setObjectName(QString::fromStdString(name));
    m_byName[name] = view.get();
    m_views.push_back(std::move(view));
}

void TableWindow::buildControls() {
    QWidget* s = m_surface;
    auto picture = [&](const std::string& name, int kind = kPicture) {
        addView(name, new PictureView(s), kind);
    };
    // Lowest first: the panels, then the pictures, the deck pile and the cards, the labels,
    // the buttons and the stake panel on top.
    addView("Shape1", new ShapeView(s, false), kPanel);
    addView("Shape2", new ShapeView(s, false), kPanel);
    addView("Shape3", new ShapeView(s, true), kHatch);
    addView("Label2", new StripView(s), kStrip);
    for (const char* box : {"Label11", "Label10", "Label9"})
        addView(box, new BoxView(s), kBox);
    for (const auto& [name, control] : m_game.controls()) {
        (void)control;
        const bool card =
            (name.rfind("pc1(", 0) == 0 || name.rfind("com", 0) == 0) && name != "com2(0)";
        if (name.rfind("Image", 0) == 0 || name == "m" || name == "com2(0)" ||
            name.rfind("Ico(", 0) == 0 || (name.size() == 2 && !card))
            picture(name);
    }
    for (const char* pile : {"Im(3)", "Im(2)", "Im(1)", "Im(0)"})
        picture(pile);
    for (const char* seat : {"com1", "com2", "com3", "pc1"})
        for (int k = 1; k <= 3; ++k)
            picture(std::string(seat) + "(" + std::to_string(k) + ")", kCard);

    for (const LabelLook& look : kLabels) {
        std::function<void()> onClick;
        if (std::string(look.name) == "Label7")
            onClick = [this] { forward([this] { m_game.click("Label7"); }); };
        auto* label = new TableLabel(s, std::move(onClick));
        label->setFont(pointFont("Times New Roman", look.points, true, look.underline));
        if (std::string(look.name) == "Label14" || std::string(look.name) == "l_timer")
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        addView(look.name, label, kLabel);
    }
    for (const char* tip : {"Image6", "Lbl_date"})
        widgetOf(tip)->setToolTip(QStringLiteral(" Date "));
    for (const char* tip : {"Image7", "Lbl_time"})
        widgetOf(tip)->setToolTip(QStringLiteral(" Clock "));

    const QFont buttonFont = pointFont("Times New Roman", 9.75);
    auto button = [&](const char* name, QWidget* parent) {
        auto* b = new QPushButton(parent);
        b->setFont(buttonFont);
        const std::string n = name;
        connect(b, &QPushButton::clicked, this,
                [this, n] { forward([this, n] { m_game.click(n); }); });
        addView(n, b, kButton);
    };
    for (const char* name : {"Command3", "Command2", "Command10", "Command1"})
        button(name, s);
    auto* frame = new QGroupBox(s);
    frame->setFont(buttonFont);
    frame->setAutoFillBackground(true);
    addView("Frame1", frame, kFrame);
    for (const char* name : {"Command4", "Command5", "Command9"})
        button(name, frame);

    for (const char* name : kCursorControls)
        m_cursorWidgets.emplace_back(widgetOf(name));
    m_cursorWidgets.emplace_back(m_surface);
}

void TableWindow::buildMenu() {
    std::vector<QMenu*> parents(4, nullptr);
    for (const MenuEntry& e : kMenu) {
        Control* c = m_game.control(e.name);
        const QString caption = c ? QString::fromStdString(c->caption) : QString();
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
            if (*e.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(e.shortcut)));
            const std::string name = e.name;
            connect(action, &QAction::triggered, this,
                    [this, name] { forward([this, name] { m_game.menu(name); }); });
        }
        action->setObjectName(QString::fromUtf8(e.name));
        m_actions[e.name] = action;
    }
}

QAction* TableWindow::action(const std::string& name) const {
    const auto it = m_actions.find(name);
    return it == m_actions.end() ? nullptr : it->second;
}

QWidget* TableWindow::widgetOf(const std::string& name) const {
    const auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : it->second->widget;
}

void TableWindow::refresh() {
    if (m_refreshing) return;
    m_refreshing = true;
    m_surface->setLook(colorOf(m_game.backColor), m_game.picture);
    const QSize tableSize(twipsToPixels(m_game.windowWidth), twipsToPixels(m_game.windowHeight));
    if (m_surface->size() != tableSize) m_surface->setFixedSize(tableSize);
    QRegion moved;
    for (auto& view : m_views) {
        if (!view->control) continue;
        const Control& c = *view->control;
        Control& shown = view->shown;
        QWidget* w = view->widget;
        const bool fresh = view->fresh;
        view->fresh = false;

        if (fresh || c.caption != shown.caption) {
            const QString text = QString::fromStdString(c.caption);
            if (auto* label = dynamic_cast<QLabel*>(w)) {
                label->setText(text);
                label->adjustSize();
            } else if (auto* button = dynamic_cast<QPushButton*>(w)) {
                button->setText(text);
            } else if (auto* frame = dynamic_cast<QGroupBox*>(w)) {
                frame->setTitle(text);
            }
        }
        if ((fresh || c.color != shown.color) && view->kind == kLabel) {
            QPalette palette = w->palette();
            palette.setColor(QPalette::WindowText, colorOf(c.color));
            w->setPalette(palette);
        }
        if ((fresh || c.picture != shown.picture) &&
            (view->kind == kPicture || view->kind == kCard))
            static_cast<PictureView*>(w)->setPicture(c.picture);
        if (fresh || c.enabled != shown.enabled) w->setEnabled(c.enabled);
        if (fresh || c.left != shown.left || c.top != shown.top || c.width != shown.width ||
            c.height != shown.height) {
            const QRect before = w->geometry();
            const QRect r = controlRect(c);
            if (view->kind == kLabel)
                w->move(r.topLeft());
            else
                w->setGeometry(r);
            if (!fresh && w->isVisible()) {
                // A card on its way lies above the cards it passes.
                if (view->kind == kCard) w->raise();
                moved += before;
                moved += w->geometry();
            }
        }
        if (fresh || c.visible != shown.visible) w->setVisible(c.visible);
        shown = c;
    }
    refreshMenu();
    setCursorFrame(m_game.iconFrame);
    if (!m_game.windowVisible && isVisible()) hide();
    m_refreshing = false;
    // The moves of a flying card are painted as they happen, not gathered into one.
    if (!moved.isEmpty() && isVisible()) m_surface->repaint(moved);
}

void TableWindow::refreshMenu() {
    for (const MenuEntry& e : kMenu) {
        Control* c = m_game.control(e.name);
        QAction* a = action(e.name);
        if (!c || !a) continue;
        auto it = m_shownMenu.find(e.name);
        if (it != m_shownMenu.end() && it->second.enabled == c->enabled &&
            it->second.visible == c->visible && it->second.caption == c->caption)
            continue;
        a->setEnabled(c->enabled);
        a->setVisible(c->visible);
        if (c->caption != "-") a->setText(QString::fromStdString(c->caption));
        m_shownMenu[e.name] = *c;
    }
}

void TableWindow::setCursorFrame(const std::string& frame) {
    if (frame == m_cursorFrame) return;
    m_cursorFrame = frame;
    const QCursor cursor = art::cursor(frame);
    for (const auto& w : m_cursorWidgets)
        if (w) w->setCursor(cursor);
}

void TableWindow::forward(const std::function<void()>& fn) {
    fn();
    refresh();
    m_platform.closeFinishedModals();
    m_driver.reschedule();
}

int TableWindow::activationHeightTwips() const {
    int height = m_surface->height();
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
    adjustSize();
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

void TableWindow::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        forward([this] { m_game.key("Enter"); });  // the default button
        return;
    }
    QMainWindow::keyPressEvent(event);
}

}  // namespace trimba
