// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the desktop game's table window and reports on it, for the scripts that take its
// picture and measure it:
//   table_probe shot FILE.png         the table once the first deal is dealt, as a PNG
//   table_probe idle SECONDS [busy]   the share of one core the table costs while the user is
//                                     to act, and how often its threads woke meanwhile;
//                                     "busy" adds timers of 1 and 2 ms that rewrite the money
//                                     and redraw the upkeep, as polled ticks would
//   table_probe exit close|menu       once the user is to act, ends the game by the close box
//                                     or by the menu command "ext", and prints the moment
//                                     (exit_ns, ns of the realtime clock), for the caller to
//                                     time the end of the process
//   table_probe startup               ms from the launch (TRIMBA_LAUNCH_NS, ns of the
//                                     realtime clock) until the splash is on the screen, and
//                                     the resident memory once the table is dealt
// The game runs in the current directory, as the real one does.

#include <sys/resource.h>

#include <QApplication>
#include <QDialog>
#include <QExposeEvent>
#include <QFile>
#include <QPixmap>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <functional>
#include <string>
#include "measure.h"

#include "windows/fonts.h"
#include "windows/table_app.h"
#include "windows/window_views.h"

namespace {

using trimba::measure::msSinceLaunch;
using trimba::measure::residentKb;

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Times the process's threads, or its main thread alone, gave up the processor: each is a
// wake-up once the thread runs again.
long switches(int who) {
    rusage u{};
    getrusage(who, &u);
    return u.ru_nvcsw + u.ru_nivcsw;
}

double nowSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Calls `then` once the user is to act in the first deal (or after `limitMs`).
void whenUserToAct(trimba::TableApp& table, int limitMs, std::function<void()> then) {
    // Not a child of the table window: that is built while the splash is up.
    auto* poll = new QTimer(QCoreApplication::instance());
    const double start = nowSeconds();
    QObject::connect(poll, &QTimer::timeout, poll, [&table, poll, start, limitMs, then] {
        if (table.platform().quitting()) {
            std::fprintf(stderr, "the game ended before the user was to act\n");
            std::exit(1);
        }
        const bool toAct = table.game().Command3.enabled || table.game().Command10.enabled;
        if (!toAct && (nowSeconds() - start) * 1000 < limitMs) return;
        poll->stop();
        poll->deleteLater();
        then();
    });
    poll->start(50);
}

// Notes when the first modal window (the splash) is on the screen.
class SplashWatch : public QObject {
  public:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (!m_done && event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(object);
            QWidget* modal = QApplication::activeModalWidget();
            if (window && window->isExposed() && modal && modal->windowHandle() == window) {
                m_done = true;
                std::printf("splash_ms %.1f\n", msSinceLaunch());
                std::fflush(stdout);
            }
        }
        return false;
    }

  private:
    bool m_done = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    SplashWatch watch;
    if (mode == "startup") app.installEventFilter(&watch);
    trimba::installFonts();
    trimba::registerWindowViews();
    trimba::SystemClock clock;
    trimba::Random random;
    trimba::TableApp table(clock, random, trimba::GameSetup{"."});
    table.start();

    QTimer busy1, busy2;
    int result = 0;
    if (mode == "shot" && argc > 2) {
        const QString file = QString::fromLocal8Bit(argv[2]);
        whenUserToAct(table, 30000, [&table, &result, file] {
            // A moment for the last paint, then the table as it is on the screen.
            QTimer::singleShot(300, [&table, &result, file] {
                if (!table.window().grab().save(file)) result = 1;
                QApplication::exit(result);
            });
        });
    } else if (mode == "idle" && argc > 2) {
        const double seconds = std::atof(argv[2]);
        const bool withBusy = argc > 3 && std::string(argv[3]) == "busy";
        whenUserToAct(table, 30000, [&, seconds, withBusy] {
            if (withBusy) {
                busy1.setTimerType(Qt::PreciseTimer);
                busy2.setTimerType(Qt::PreciseTimer);
                QObject::connect(&busy1, &QTimer::timeout, [&] {
                    table.game().afterStep();
                    table.window().refresh();
                });
                QObject::connect(&busy2, &QTimer::timeout, [&] {
                    table.game().beforeStep();
                    table.window().refresh();
                });
                busy1.start(1);
                busy2.start(2);
            }
            const double cpu0 = cpuSeconds(), wall0 = nowSeconds();
            const long all0 = switches(RUSAGE_SELF), main0 = switches(RUSAGE_THREAD);
            QTimer::singleShot(static_cast<int>(seconds * 1000), [&, cpu0, wall0, all0, main0] {
                const double cpu = cpuSeconds() - cpu0, wall = nowSeconds() - wall0;
                const long all = switches(RUSAGE_SELF) - all0;
                const long main = switches(RUSAGE_THREAD) - main0;
                std::printf("cpu_percent %.2f\n", 100.0 * cpu / wall);
                std::printf("wakeups_main %ld\nwakeups_all %ld\n", main, all);
                std::printf("rss_kb %ld\n", residentKb());
                std::fflush(stdout);
                QApplication::exit(0);
            });
        });
    } else if (mode == "exit" && argc > 2) {
        const bool byMenu = std::string(argv[2]) == "menu";
        whenUserToAct(table, 30000, [&table, byMenu] {
            using namespace std::chrono;
            const auto now = system_clock::now().time_since_epoch();
            std::printf("exit_ns %lld\n",
                        static_cast<long long>(duration_cast<nanoseconds>(now).count()));
            std::fflush(stdout);
            if (byMenu)
                table.game().menu("ext");
            else
                table.window().close();
        });
    } else if (mode == "startup") {
        whenUserToAct(table, 30000, [&] {
            std::printf("table_rss_kb %ld\n", residentKb());
            std::fflush(stdout);
            QApplication::exit(0);
        });
    } else {
        std::fprintf(
            stderr,
            "usage: table_probe shot FILE | idle SECONDS [busy] | exit close|menu | startup\n");
        return 2;
    }
    app.exec();
    return result;
}
