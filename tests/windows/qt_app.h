#pragma once
// The one QApplication of the Qt tests, created on first use.

#include <QApplication>

namespace trimba::testing {

inline QApplication& qtApp() {
    static int argc = 1;
    static char name[] = "windows_tests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

}  // namespace trimba::testing
