// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/qt_platform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QTranslator>
#include <cstdlib>

#include "table/game.h"
#include "table/spoken_names.h"
#include "windows/modal_views.h"
#include "windows/scheduler_driver.h"
#include "windows/sound_player.h"
#include "windows/view_kit.h"

#include <xcb/xcb.h>

namespace trimba {

namespace {

QMessageBox::Icon iconOf(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Critical:
            return QMessageBox::Critical;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// Whether a root window of the X display names a sound server: the property PULSE_SERVER
// that the session's server publishes there, read through Qt's own connection to the display.
// Without one (another window system, with DISPLAY set all the same) the display the sound
// library would ask cannot be asked here: a server may be named there.
bool displayNamesSoundServer() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return true;
    // A name that no client has made into an atom yet is on no window. Once made, an atom
    // lasts as long as the display.
    static xcb_atom_t property = XCB_ATOM_NONE;
    if (property == XCB_ATOM_NONE) {
        constexpr char name[] = "PULSE_SERVER";
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
        if (atom) property = atom->atom;
        std::free(atom);
        if (property == XCB_ATOM_NONE) return false;
    }
    std::vector<xcb_get_property_cookie_t> asked;
    for (auto root = xcb_setup_roots_iterator(xcb_get_setup(connection)); root.rem;
         xcb_screen_next(&root))
        asked.push_back(xcb_get_property(connection, 0, root.data->root, property,
                                         XCB_GET_PROPERTY_TYPE_ANY, 0, 1));
    bool named = false;
    for (const xcb_get_property_cookie_t& cookie : asked) {
        xcb_get_property_reply_t* value = xcb_get_property_reply(connection, cookie, nullptr);
        named = named || (value && xcb_get_property_value_length(value) > 0);
        std::free(value);
    }
    return named;
}

}  // namespace

QtPlatform::QtPlatform() : m_translator(std::make_unique<QTranslator>()) {
    // The catalogue is part of the program; without it every text stays Russian.
    if (m_translator->load(QStringLiteral(":/translations/trimba_en.qm")))
        QCoreApplication::installTranslator(m_translator.get());
}

QString shownText(const Game& game, const Text& text) {
    return QString::fromStdString(game.text(text));
}

std::string QtPlatform::translate(const Text& text) const {
    if (text.empty()) return {};
    return QCoreApplication::translate(text.context, text.source).toStdString();
}

void QtPlatform::languageChosen(Language language) {
    if (m_languageChosen) m_languageChosen(language);
    if (m_refresh) m_refresh();
}
QtPlatform::~QtPlatform() = default;

void QtPlatform::attach(Game& game, SchedulerDriver& driver) {
    m_game = &game;
    m_driver = &driver;
    // The sound library is loaded ahead of the first sound when the game has sound files and
    // a sound server may be there to play to.
    std::vector<std::string> sounds;
    for (const char* name : {"1.dll", "2.dll", "3.dll", "4.dll", "5.dll", "6.dll", "7.dll"})
        sounds.push_back(game.soundPath(name));
    SoundServerSearch search;
    search.displayNamesServer = displayNamesSoundServer;
    m_sound = std::make_unique<SoundPlayer>(std::move(search));
    if (m_holdSounds) m_sound->holdLoading();
    m_sound->expect(sounds);
}

void QtPlatform::releaseSounds() {
    if (m_sound) m_sound->allowLoading();
}

void QtPlatform::beforeNestedLoop() {
    refreshWindows();
    if (m_driver) m_driver->reschedule();
}

void QtPlatform::refreshWindows() {
    if (m_refresh) m_refresh();
    for (const OpenModal& open : m_modals)
        if (auto* view = dynamic_cast<ModelDialog*>(open.dialog.data())) view->refresh();
}

void QtPlatform::afterStep() {
    refreshWindows();
    closeFinishedModals();
    if (m_driver) m_driver->reschedule();
}

MsgAnswer QtPlatform::messageBox(const MessageBoxRequest& request) {
    const bool yesNo = request.buttons == MsgButtons::YesNo;
    if (m_quitting) return yesNo ? MsgAnswer::No : MsgAnswer::Ok;

    QWidget* parent = m_parent && m_parent->isVisible() ? m_parent.data() : nullptr;
    QMessageBox box(
        iconOf(request.icon),
        QString::fromStdString(request.title.empty() ? kApplicationTitle.source : request.title),
        QString::fromStdString(request.text), QMessageBox::NoButton, parent);
    QPushButton* yes = nullptr;
    if (yesNo) {
        // The captions a Russian system gives these buttons.
        auto shown = [this](const Text& t) {
            return m_game ? shownText(*m_game, t) : QString::fromUtf8(t.source);
        };
        yes = box.addButton(shown(TRIMBA_TEXT("Messages", "Да")), QMessageBox::YesRole);
        QPushButton* no = box.addButton(shown(TRIMBA_TEXT("Messages", "Нет")), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
    } else {
        QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
    }
    // The box is at least as wide as its title needs, with room for the title bar's buttons:
    // a short text under a long title ("Вскрытие показало, что ...") must not cut the title.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        // The window manager's title font is not known: a bold face a fifth larger than the
        // box's own stands for it.
        QFont title = QApplication::font();
        title.setBold(true);
        const int titleWidth = QFontMetrics(title).horizontalAdvance(box.windowTitle()) * 6 / 5;
        grid->addItem(
            new QSpacerItem(titleWidth + 120, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
            grid->rowCount(), 0, 1, grid->columnCount());
    }
    // A box that closes by itself does so as if its OK were pressed.
    if (request.closeAfterMs > 0 && !yesNo)
        QTimer::singleShot(request.closeAfterMs, &box, [&box] { box.accept(); });
    beforeNestedLoop();
    box.exec();
    if (!yesNo) return MsgAnswer::Ok;
    return box.clickedButton() == yes ? MsgAnswer::Yes : MsgAnswer::No;
}

void QtPlatform::showModal(WindowModel& window) {
    if (m_quitting) return;
    window.show();
    if (const ModalViewMaker* maker = findModalView(window.name()); maker && m_game) {
        runDialog(window, (*maker)(window, *m_game, m_parent));
    } else {
        // Every window of the game has its view: a window without one is a fault of the
        // program, which goes on as if the window had been closed at once.
        qWarning("No view for the window %s", window.name().c_str());
    }
    window.close();
    beforeNestedLoop();
    if (m_modals.empty() && !m_quitting && m_tableActivated) m_tableActivated();
}

void QtPlatform::runDialog(WindowModel& window, std::unique_ptr<QDialog> dialog) {
    if (auto* view = dynamic_cast<ModelDialog*>(dialog.get())) {
        view->setAfterStep([this] { afterStep(); });
        if (m_game) {
            Game& game = *m_game;
            view->setSpoken([&game, &window](const std::string& name) {
                const Spoken s = spokenControl(game, window, name);
                return std::make_pair(s.name, s.description);
            });
        }
    }
    if (m_whenModalOnScreen && m_driver)
        new FirstPaintWatch(dialog.get(), m_driver, m_whenModalOnScreen);
    m_modals.push_back({&window, dialog.get()});
    auto running = [&] { return window.isOpen() && !m_quitting && !(m_game && m_game->ended()); };
    while (running()) {
        beforeNestedLoop();
        dialog->exec();
        if (running()) {
            // The dialog went away by its close box or Escape: the window decides whether it
            // closes; a window that stays open is shown again.
            window.closeBox();
        }
    }
    m_modals.pop_back();
}

void QtPlatform::closeFinishedModals() {
    for (const OpenModal& open : m_modals) {
        if ((!open.model->isOpen() || m_quitting) && open.dialog && open.dialog->isVisible())
            open.dialog->done(0);
    }
}

void QtPlatform::playSound(const std::string& fileName) {
    if (m_quitting || !m_game) return;
    // The player is made in attach(); its connection to the sound server comes with the first
    // sound.
    m_sound->play(m_game->soundPath(fileName));
}

void QtPlatform::quit() {
    if (m_quitting) return;
    m_quitting = true;
    if (m_driver) m_driver->stop();
    closeFinishedModals();
    if (m_parent) m_parent->hide();
    QCoreApplication::exit(0);
}

}  // namespace trimba
