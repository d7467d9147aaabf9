// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop game: the table window on the system's clock, its timers driven by Qt.

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "base/version.h"
#include "windows/game_files.h"
#include "windows/qt_settings_store.h"
#include "windows/table_app.h"
#include "windows/window_views.h"

namespace {

// The messages Qt gives while it connects to the display, held back: when it finds none, the
// program says so in one line instead of Qt's report and abort.
std::vector<std::pair<QtMsgType, QString>> heldMessages;
QtMessageHandler previousHandler = nullptr;

void holdStartUpMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fputs("trimba: no display to show the game on (is DISPLAY or WAYLAND_DISPLAY set?)\n",
                   stderr);
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages.emplace_back(type, message);
}

void releaseStartUpMessages() {
    qInstallMessageHandler(previousHandler);
    for (const auto& [type, message] : heldMessages) {
        switch (type) {
            case QtDebugMsg:
                qDebug("%s", qUtf8Printable(message));
                break;
            case QtInfoMsg:
                qInfo("%s", qUtf8Printable(message));
                break;
            default:
                qWarning("%s", qUtf8Printable(message));
                break;
        }
    }
    heldMessages.clear();
}

// True when the command line asks for the help or the version, which need no display.
bool asksForHelpOrVersion(int argc, char* argv[]) {
    for (int k = 1; k < argc; ++k) {
        const QByteArray argument(argv[k]);
        if (argument == "--") break;
        for (const char* name : {"-h", "--help", "-?", "--help-all", "-v", "--version"})
            if (argument == name) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("trimba"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TRIMBA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(TRIMBA_APP_ID));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Тримба, a card game against three computer opponents.\n"
        "The options and the records are kept in the folder given with --dir; else in the\n"
        "current folder when it holds them (option.dll, trimba2.dll); else in the per-user\n"
        "data folder (~/.local/share/trimba)."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dir(
        QStringLiteral("dir"),
        QStringLiteral("Keep the options and the records in <dir> (created when missing)."),
        QStringLiteral("dir"));
    parser.addOption(dir);
    if (asksForHelpOrVersion(argc, argv)) {
        // Answered without a display: processing the command line prints them and exits.
        QCoreApplication core(argc, argv);
        parser.process(core);
    }

    trimba::StartUp startUp;
    previousHandler = qInstallMessageHandler(holdStartUpMessage);
    QApplication app(argc, argv);
    releaseStartUpMessages();
    startUp.applicationMade();
    parser.process(app);

    startUp.installFonts();
    trimba::registerWindowViews();
    trimba::SystemClock clock;
    trimba::Random random;             // seeded from the system: every run deals differently
    trimba::QtSettingsStore settings;  // the player's own settings, in his configuration folder
    std::optional<QString> given;
    if (parser.isSet(dir)) given = parser.value(dir);
    trimba::TableApp table(clock, random, trimba::desktopGameSetup(given), &settings);
    startUp.endWhenPainted(table);
    table.start();
    return QApplication::exec();
}
