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
//                                     realtime clock) until the splash is on the screen
//                                     (exposed) and until it has been painted, and the
//                                     resident memory once the table is dealt
//   table_probe splash                the same two times, and ends as soon as the splash
//                                     has been painted (for counting what the start does)
//   table_probe deal                  the share of one core the first deal's twelve card
//                                     flights cost, at the speed of the options file, from
//                                     the step that sets the first card off until a look
//                                     (ten a second) after the last has landed, and whether
//                                     every position of every flying card was painted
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
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "measure.h"

#include "table/table_layout.h"
#include "windows/table_app.h"
#include "windows/twips.h"
#include "windows/window_views.h"

namespace {

using trimba::measure::cpuSeconds;
using trimba::measure::flightPath;
using trimba::measure::msSinceLaunch;
using trimba::measure::nowSeconds;
using trimba::measure::residentKb;

// Times the process's threads, or its main thread alone, gave up the processor: each is a
// wake-up once the thread runs again. `involuntary` counts only the times it was put aside
// while it could have run on.
long switches(int who, bool involuntary = false) {
    rusage u{};
    getrusage(who, &u);
    return involuntary ? u.ru_nivcsw : u.ru_nvcsw + u.ru_nivcsw;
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

// Notes when the first modal window (the splash) is on the screen and when it has been painted;
// the program ends there when asked to.
class SplashWatch : public QObject {
  public:
    explicit SplashWatch(bool endWhenPainted) : m_endWhenPainted(endWhenPainted) {}
    bool eventFilter(QObject* object, QEvent* event) override {
        if (!m_done && event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(object);
            QWidget* modal = QApplication::activeModalWidget();
            if (window && window->isExposed() && modal && modal->windowHandle() == window) {
                m_done = true;
                std::printf("splash_ms %.1f\n", msSinceLaunch());
                std::fflush(stdout);
                // Qt paints the window as it handles this event: once it is handled, the
                // splash's pixels have gone to the display.
                QTimer::singleShot(0, [end = m_endWhenPainted] {
                    std::printf("splash_painted_ms %.1f\n", msSinceLaunch());
                    std::fflush(stdout);
                    if (end) std::_Exit(0);
                });
            }
        }
        return false;
    }

  private:
    bool m_endWhenPainted = false;
    bool m_done = false;
};

const char* const kSeatNames[] = {"pc1", "com1", "com2", "com3"};

std::string cardName(int seat, int k) {
    return std::string(kSeatNames[seat]) + "(" + std::to_string(k) + ")";
}

// The positions (pixels, in the table) at which each card was painted: by its widget, or
// drawn by the window while it flew. It watches the twelve cards' widgets only, so that the
// measuring adds next to nothing to the other events.
class CardPaints : public QObject {
  public:
    void watch(trimba::TableWindow& window) {
        for (int seat = 0; seat < trimba::kSeats; ++seat)
            for (int k = 1; k <= 3; ++k)
                if (QWidget* card = window.widgetOf(cardName(seat, k))) {
                    card->installEventFilter(this);
                    m_names[card] = cardName(seat, k);
                }
        m_painted.reserve(4096);
        window.watchDrawnCards([this](const QWidget& card, QPoint at) { painted(card, at); });
    }
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            if (auto* w = qobject_cast<QWidget*>(object)) painted(*w, w->pos());
        }
        return false;
    }
    std::set<std::pair<int, int>> of(const std::string& name) const {
        std::set<std::pair<int, int>> places;
        for (const auto& [card, at] : m_painted) {
            const auto known = m_names.find(card);
            if (known != m_names.end() && known->second == name) places.insert({at.x(), at.y()});
        }
        return places;
    }

  private:
    // Kept as they come, and sorted out by card only at the end: the measuring adds no
    // allocation or look-up to a move.
    void painted(const QWidget& card, QPoint at) { m_painted.emplace_back(&card, at); }
    std::map<const QWidget*, std::string> m_names;
    std::vector<std::pair<const QWidget*, QPoint>> m_painted;
};

// Notes the moment the first flight of the deal begins: the processor time and the clock at
// the start of the timer event in which the game set the card in flight. It looks at every
// event until then, and takes itself off the events at that moment.
class FlightStart : public QObject {
  public:
    FlightStart(const trimba::Game& game, QObject* parent) : QObject(parent), m_game(game) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (m_game.flight().card != nullptr) {
            QCoreApplication::instance()->removeEventFilter(this);
            m_begun = true;
            if (m_wall == 0) {  // no step seen before: from now on
                m_cpu = cpuSeconds();
                m_wall = nowSeconds();
            }
            return false;
        }
        // The game's steps run in timer events: the last one before the card flies set it off.
        if (event->type() == QEvent::Timer) {
            m_cpu = cpuSeconds();
            m_wall = nowSeconds();
        }
        return false;
    }
    bool begun() const { return m_begun; }
    double cpu() const { return m_cpu; }
    double wall() const { return m_wall; }

  private:
    const trimba::Game& m_game;
    bool m_begun = false;
    double m_cpu = 0, m_wall = 0;
};

// Measures the first deal's flights, from the start of the step that sets the first card off
// until a look after the user's last card has landed, then reports and ends the program.
void measureDeal(trimba::TableApp& table, CardPaints& paints) {
    auto* start = new FlightStart(table.game(), QCoreApplication::instance());
    auto* poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, poll, [&table, &paints, poll, start] {
        const trimba::Game& g = table.game();
        // The deal is dealt when the user's last card lies at its place.
        const trimba::CardPlace last = trimba::cardPlace(0, 3);
        if (!start->begun() || g.flight().card != nullptr || g.pc1[3].left != last.left ||
            g.pc1[3].top != last.top)
            return;
        const double cpu = cpuSeconds() - start->cpu(), wall = nowSeconds() - start->wall();
        poll->stop();
        int moves = 0, missing = 0;
        for (int seat = 0; seat < trimba::kSeats; ++seat) {
            for (int k = 1; k <= 3; ++k) {
                const std::string name = cardName(seat, k);
                const trimba::CardPlace place = trimba::cardPlace(seat, k);
                const auto& painted = paints.of(name);
                for (const auto& at : flightPath(place.left, place.top, place.diagonal, g.xx)) {
                    ++moves;
                    missing += painted.count(at) == 0;
                    if (std::getenv("TRIMBA_PROBE_DEBUG") && painted.count(at) == 0)
                        std::fprintf(stderr, "%s not painted at %d,%d (painted %zu places)\n",
                                     name.c_str(), at.first, at.second, painted.size());
                }
            }
        }
        std::printf(
            "speed %d\ndeal_seconds %.2f\ncpu_percent %.2f\nmoves %d\nmoves_not_painted %d\n", g.xx,
            wall, 100.0 * cpu / wall, moves, missing);
        std::fflush(stdout);
        QApplication::exit(missing == 0 ? 0 : 1);
    });
    // Ten looks a second: the polling itself costs next to nothing.
    poll->start(100);
    // A deal not dealt within a minute reports nothing, which the scripts count as a move
    // dropped, rather than keep them waiting.
    QTimer::singleShot(60000, poll, [] {
        std::fprintf(stderr, "the first deal was not dealt within a minute\n");
        QApplication::exit(1);
    });
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("trimba"));
    trimba::StartUp startUp;  // as the game starts, with the game's cache
    QApplication app(argc, argv);
    startUp.applicationMade();
    const std::string mode = argc > 1 ? argv[1] : "";
    SplashWatch watch(mode == "splash");
    if (mode == "startup" || mode == "splash") app.installEventFilter(&watch);
    CardPaints paints;
    startUp.installFonts();
    trimba::registerWindowViews();
    trimba::SystemClock clock;
    trimba::Random random;
    trimba::TableApp table(clock, random, trimba::GameSetup{"."});
    startUp.endWhenPainted(table);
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
            const long put0 = switches(RUSAGE_THREAD, true);
            QTimer::singleShot(
                static_cast<int>(seconds * 1000), [&, cpu0, wall0, all0, main0, put0] {
                    const double cpu = cpuSeconds() - cpu0, wall = nowSeconds() - wall0;
                    const long all = switches(RUSAGE_SELF) - all0;
                    const long main = switches(RUSAGE_THREAD) - main0;
                    const long put = switches(RUSAGE_THREAD, true) - put0;
                    std::printf("cpu_percent %.2f\n", 100.0 * cpu / wall);
                    std::printf("wakeups_main %ld\nwakeups_all %ld\n", main, all);
                    std::printf("put_aside_main %ld\n", put);
                    std::printf("rss_kb %ld\n", residentKb());
                    std::fflush(stdout);
                    QApplication::exit(0);
                });
        });
    } else if (mode == "deal") {
        // The table window is built while the splash is up, long before the first flight.
        QTimer::singleShot(0, [&table, &paints] { paints.watch(table.window()); });
        measureDeal(table, paints);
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
    } else if (mode != "splash") {
        std::fprintf(stderr,
                     "usage: table_probe shot FILE | idle SECONDS [busy] | exit close|menu | "
                     "startup | splash | deal\n");
        return 2;
    }
    app.exec();
    return result;
}
