#pragma once
// The one QApplication of the Qt view tests (run under the offscreen platform).

#include <QApplication>
#include <QFont>

namespace trimba::testing {

inline QApplication& qtApp() {
    static int argc = 1;
    static char name[] = "windows_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: tearing Qt down among the other static objects at exit crashes.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

}  // namespace trimba::testing
