// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/table_app.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include "windows/art/pictures.h"
#include "windows/fonts.h"
#include "windows/view_kit.h"

namespace trimba {

namespace {

// An icon of the style's own, fetched from the style the first time it is drawn. Qt reads
// such icons from picture files, and reading the first picture file loads every picture
// format the system has; the menu bar asks for one for the button it shows only when its
// menus do not fit, which the table's never need.
class StyleIconEngine final : public QIconEngine {
  public:
    StyleIconEngine(const QStyle* style, QStyle::StandardPixmap which)
        : m_style(style), m_which(which) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new StyleIconEngine(m_style, m_which); }
    QString key() const override { return QStringLiteral("trimba-style-icon"); }

  private:
    const QIcon& icon() {
        if (!m_loaded && m_style) m_icon = m_style->standardIcon(m_which);
        m_loaded = true;
        return m_icon;
    }
    QPointer<const QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QIcon m_icon;
    bool m_loaded = false;
};

// The system's style, with the menu bar's overflow button icon fetched when first drawn.
class TableStyle final : public QProxyStyle {
  public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton ||
            which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new StyleIconEngine(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

// The few threads of the program (Qt's, the sound system's, the font configuration's reader,
// those that draw ahead) allocate little: they share one heap instead of an arena of their own
// each. The window system's thread keeps a heap of its own: while the splash is made, the
// threads that draw its pictures allocate as much as it does, and in one shared heap every
// allocation of either waited for the other's.
void keepTwoHeaps() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 2);
#endif
}

// What the start drew and let go (the splash's pictures and wood, the drawing threads' fonts)
// is handed back to the system rather than kept in the heaps' free lists.
void releaseFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// Qt's X11 window surface shares its pixels with the X server through shared memory, and
// before it paints over pixels it sent last it waits for the server to answer that it has
// read them. Every step of a flying card and every frame of the icon paints where the last
// one did: a round trip each, in which the game sleeps and Qt's reading thread wakes. Sent
// through the connection instead, the pixels need no answer, and the server keeps a copy of
// the window from which it shows an uncovered part without asking the game. That halves the
// cost of a deal; a paint of the whole window (when it is shown, resized or scaled) takes a
// millisecond or two longer. A user who has set the variable keeps his choice.
void sendPixelsThroughTheConnection() {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
}

// Qt takes the first thread that makes one of its objects for the program's main thread, the
// one its application and windows belong to. The reading thread opens the kept file (a QFile)
// while this one goes on to make the QApplication: were it first (one start in some twenty-five),
// Qt would take it, warn that the application was not made on the main thread, and pass no
// event to the application's event filters. This thread is made known to Qt first.
void claimQtsMainThread() {
    QThread::currentThread();
}

}  // namespace

StartUp::StartUp(const QString& cacheFile) {
    keepTwoHeaps();
    sendPixelsThroughTheConnection();
    claimQtsMainThread();
    m_reading = std::thread([this, cacheFile, with = RunningWith::now()] {
        m_cache = std::make_unique<StartUpCache>(cacheFile, with);
        if (m_cache->showsSplash()) return;
        FcInit();
        m_cache->fontsRead();
    });
}

StartUp::~StartUp() {
    if (m_reading.joinable()) m_reading.join();
    art::setKeptImages(nullptr);
}

void StartUp::applicationMade() {
    if (m_reading.joinable()) m_reading.join();
    const bool shown = m_cache->showsSplash();
    m_cache->screenReady();
    // Kept for another screen: the splash is drawn after all, and the configuration read ahead.
    if (shown && !m_cache->showsSplash())
        m_reading = std::thread([cache = m_cache.get()] {
            FcInit();
            cache->fontsRead();
        });
    art::setKeptImages(m_cache.get());
}

void StartUp::installFonts() {
    trimba::installFonts([this](const QString& family) { return m_cache->installed(family); });
}

void StartUp::endWhenPainted(TableApp& table) {
    table.whenTableFirstPainted([this] {
        art::setKeptImages(nullptr);
        m_cache->keep();
    });
}

TableApp::TableApp(const Clock& clock, Random& random, GameSetup setup, SettingsStore* settings)
    : m_settings(settings) {
    // Qt's painting hands large fills and image conversions out to its pool of threads, one
    // thread per core. The game's pictures are small: one helper thread draws them as fast,
    // without a stack and a heap arena kept for every core.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    if (!dynamic_cast<TableStyle*>(QApplication::style())) QApplication::setStyle(new TableStyle);
    keepTwoHeaps();
    m_game = std::make_unique<Game>(m_platform, clock, random, std::move(setup));
    const std::string folder = m_settings.folder();
    m_additions = std::make_unique<TableAdditions>(
        *m_game, m_settings, folder.empty() ? std::string() : folder + "/statistics.txt");
    m_game->setObserver(m_additions.get());
    m_driver = std::make_unique<SchedulerDriver>(m_game->scheduler(), clock);
    // The sound library is loaded once the splash is on the screen.
    m_platform.holdSounds();
    m_platform.attach(*m_game, *m_driver);
    m_platform.setRefresh([this] {
        if (m_window) m_window->refresh();
        // The history window (a text view and its document) is made the first time it opens.
        if (!m_history && m_window && m_additions->historyWindow().isOpen())
            m_history = std::make_unique<HistoryView>(m_additions->historyWindow(), m_window.get());
        if (m_history) m_history->refresh();
    });
    // The chance is counted on a thread of its own and shown when it is ready; the table goes
    // on meanwhile. One count at a time: a new one waits for the last to finish.
    m_additions->setChanceRunner([this](std::function<double()> work,
                                        std::function<void(double)> done) {
        if (m_chanceWorker.joinable()) m_chanceWorker.join();
        QObject* context = m_driver.get();
        m_chanceWorker =
            std::thread([this, context, work = std::move(work), done = std::move(done)]() mutable {
                const double value = work();
                QMetaObject::invokeMethod(
                    context,
                    [this, done = std::move(done), value] {
                        done(value);
                        m_platform.refreshWindows();
                    },
                    Qt::QueuedConnection);
            });
    });
    // The game speaks the language the player chose last; his next choice is kept.
    m_game->setLanguage(languageOf(m_settings.values()));
    m_platform.setLanguageChosen([this](Language language) {
        m_settings.change([language](UserSettings& s) { s.language = languageSetting(language); });
    });
    m_platform.setTableActivated([this] {
        showTable();
        m_window->activated();
    });
    m_driver->setAfterDispatch([this] {
        // A move of the card in flight that does not land it changes the card's place and
        // nothing else: the table shows that, without looking at every view and window.
        if (m_window && m_driver->ranAlone() == m_game->flightMove && m_game->flight().card) {
            m_window->showFlightMove();
            return;
        }
        m_platform.refreshWindows();
        m_platform.closeFinishedModals();
    });
}

TableApp::~TableApp() {
    if (m_chanceWorker.joinable()) m_chanceWorker.join();
    m_driver->stop();
    m_game->setObserver(nullptr);
}

TableWindow& TableApp::window() {
    if (!m_window) {
        m_window = std::make_unique<TableWindow>(*m_game, m_platform);
        m_window->useSettings(&m_settings);
        m_window->attachAdditions(*m_additions);
        m_platform.setParentWindow(m_window.get());
    }
    return *m_window;
}

void TableApp::showTable() {
    TableWindow& table = window();
    if (m_tableShown) return;
    m_tableShown = true;
    if (!m_game->windowVisible || m_platform.quitting()) return;
    table.centre();
    table.showAsBefore();
}

void TableApp::start() {
    // The table window is built once the splash is on the screen, so that the splash does not
    // wait for it.
    m_platform.setWhenModalOnScreen([this] {
        m_platform.releaseSounds();
        window();
    });
    QTimer::singleShot(0, m_driver.get(), [this] {
        m_game->Form_Load();
        m_platform.setWhenModalOnScreen({});
        m_platform.releaseSounds();
        // Form_Load shows the table when its splash closes; without a splash it has not.
        if (!m_platform.quitting()) showTable();
        window();
        // Once the table has painted, the splash's pictures it does not show are kept no
        // longer, and what the start drew and let go goes back to the system.
        new FirstPaintWatch(m_window.get(), m_driver.get(), [this] {
            if (m_tableFirstPainted) m_tableFirstPainted();
            art::forgetUnshownPictures();
            releaseFreedMemory();
        });
        m_platform.afterStep();
        if (!m_window->wasActivated() && !m_platform.quitting()) m_window->activated();
    });
}

}  // namespace trimba
