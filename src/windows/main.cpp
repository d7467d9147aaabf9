// The desktop game: the table window on the system's clock, its timers driven by Qt.

#include <QApplication>

#include "windows/table_app.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    trimba::installFontSubstitutes();
    trimba::TableApp table;
    table.start();
    return app.exec();
}
