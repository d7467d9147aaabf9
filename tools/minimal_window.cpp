// The yardstick of the start-up measurement: the smallest Qt Widgets program with a window.
// Prints the ms from the launch (TRIMBA_LAUNCH_NS, ns of the realtime clock) until its window
// is on the screen, then its resident memory a second later, and ends.

#include <QApplication>
#include <QExposeEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

double msSinceLaunch() {
    const char* launch = std::getenv("TRIMBA_LAUNCH_NS");
    if (!launch) return -1;
    using namespace std::chrono;
    const auto now = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return static_cast<double>(now - std::atoll(launch)) / 1e6;
}

long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

class ShownWatch : public QObject {
  public:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (!m_done && event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(object);
            if (window && window->isExposed()) {
                m_done = true;
                std::printf("window_ms %.1f\n", msSinceLaunch());
                std::fflush(stdout);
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
    bool m_done = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ShownWatch watch;
    app.installEventFilter(&watch);
    QWidget window;
    // As large as the table window (its table and menu bar), so that both hold the same
    // window surface.
    window.resize(799, 581);
    window.show();
    return app.exec();
}
