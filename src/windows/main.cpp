// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop game: the table window on the system's clock, its timers driven by Qt.

#include <QApplication>

#include "windows/fonts.h"
#include "windows/qt_settings_store.h"
#include "windows/table_app.h"
#include "windows/window_views.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    trimba::installFonts();
    trimba::registerWindowViews();
    trimba::SystemClock clock;
    trimba::Random random;             // seeded from the system: every run deals differently
    trimba::QtSettingsStore settings;  // the player's own settings, in his configuration folder
    trimba::TableApp table(clock, random, trimba::GameSetup{"."}, &settings);
    table.start();
    return app.exec();
}
