#include "windows/table_app.h"

#include <QFont>
#include <QTimer>

namespace trimba {

void installFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

TableApp::TableApp(const Clock& clock, Random& random, GameSetup setup) {
    m_game = std::make_unique<Game>(m_platform, clock, random, std::move(setup));
    m_driver = std::make_unique<SchedulerDriver>(m_game->scheduler(), clock);
    m_window = std::make_unique<TableWindow>(*m_game, m_platform, *m_driver);
    m_platform.attach(*m_game, *m_driver);
    m_platform.setParentWindow(m_window.get());
    m_platform.setRefresh([this] { m_window->refresh(); });
    m_platform.setTableActivated([this] { m_window->activated(); });
    m_driver->setAfterDispatch([this] {
        m_window->refresh();
        m_platform.closeFinishedModals();
    });
}

TableApp::~TableApp() {
    m_driver->stop();
}

void TableApp::start() {
    m_window->centre();
    m_window->show();
    QTimer::singleShot(0, m_window.get(), [this] {
        m_window->forward([this] { m_game->Form_Load(); });
        // Form_Load activates the table when its splash closes; without a splash it has not.
        if (!m_window->wasActivated() && !m_platform.quitting()) m_window->activated();
    });
}

}  // namespace trimba
