#include "windows/table_app.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QFont>
#include <QThreadPool>
#include <QTimer>

namespace trimba {

void installFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

TableApp::TableApp(const Clock& clock, Random& random, GameSetup setup) {
    // Qt's painting hands large fills and image conversions out to its pool of threads, one
    // thread per core. The game's pictures are small: one helper thread draws them as fast,
    // without a stack and a heap arena kept for every core.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
#ifdef __GLIBC__
    // The few threads that remain (Qt's and the sound system's) allocate little: one heap for
    // all of them instead of an arena of its own for each.
    mallopt(M_ARENA_MAX, 1);
#endif
    m_game = std::make_unique<Game>(m_platform, clock, random, std::move(setup));
    m_driver = std::make_unique<SchedulerDriver>(m_game->scheduler(), clock);
    m_platform.attach(*m_game, *m_driver);
    m_platform.setRefresh([this] {
        if (m_window) m_window->refresh();
    });
    m_platform.setTableActivated([this] {
        showTable();
        m_window->activated();
    });
    m_driver->setAfterDispatch([this] {
        if (m_window) m_window->refresh();
        m_platform.closeFinishedModals();
    });
}

TableApp::~TableApp() {
    m_driver->stop();
}

TableWindow& TableApp::window() {
    if (!m_window) {
        m_window = std::make_unique<TableWindow>(*m_game, m_platform, *m_driver);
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
    table.show();
}

void TableApp::start() {
    // The table window is built once the splash is on the screen, so that the splash does not
    // wait for it.
    m_platform.setWhenModalOnScreen([this] { window(); });
    QTimer::singleShot(0, m_driver.get(), [this] {
        m_game->Form_Load();
        m_platform.setWhenModalOnScreen({});
        // Form_Load shows the table when its splash closes; without a splash it has not.
        if (!m_platform.quitting()) showTable();
        window().refresh();
        m_platform.closeFinishedModals();
        m_driver->reschedule();
        if (!m_window->wasActivated() && !m_platform.quitting()) m_window->activated();
    });
}

}  // namespace trimba
