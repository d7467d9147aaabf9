// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up measurement: the smallest Qt Widgets program with a window.
// Prints the ms from the launch (TRIMBA_LAUNCH_NS, ns of the realtime clock) until its window
// is on the screen (exposed) and until it has been painted, then its resident memory a second
// later, and ends; with the argument "painted", it ends as soon as it has been painted.

#include <QApplication>
#include <QExposeEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "measure.h"

namespace {

using trimba::measure::msSinceLaunch;
using trimba::measure::residentKb;

class ShownWatch : public QObject {
  public:
    explicit ShownWatch(bool endWhenPainted) : m_endWhenPainted(endWhenPainted) {}
    bool eventFilter(QObject* object, QEvent* event) override {
        if (!m_done && event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(object);
            if (window && window->isExposed()) {
                m_done = true;
                std::printf("window_ms %.1f\n", msSinceLaunch());
                std::fflush(stdout);
                // Qt paints the window as it handles this event: once it is handled, the
                // window's pixels have gone to the display.
                QTimer::singleShot(0, [end = m_endWhenPainted] {
                    std::printf("window_painted_ms %.1f\n", msSinceLaunch());
                    std::fflush(stdout);
                    if (end) std::_Exit(0);
                });
                QTimer::singleShot(1000, [] {
                    std::printf("window_rss_kb %ld\n", residentKb());
                    std::fflush(stdout);
                    QApplication::exit(0);
                });
            }
        }
        return false;
    }

  private:
    bool m_endWhenPainted = false;
    bool m_done = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ShownWatch watch(argc > 1 && QByteArray(argv[1]) == "painted");
    app.installEventFilter(&watch);
    QWidget window;
    // As large as the table window (its table and menu bar), so that both hold the same
    // window surface.
    window.resize(799, 581);
    window.show();
    return app.exec();
}
