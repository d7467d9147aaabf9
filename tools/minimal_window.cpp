// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up and deal measurements: the smallest Qt Widgets program with a
// window. Prints the ms from the launch (TRIMBA_LAUNCH_NS, ns of the realtime clock) until its
// window is on the screen (exposed) and until it has been painted, then its resident memory a
// second later, and ends; with the argument "painted", it ends as soon as it has been painted.
// With the arguments "deal STEP", it deals as the game does, the Qt way: twelve card widgets
// lie on the deck pile and fly one after another to the game's places for them, a move of STEP
// twips every 5 ms, each move a move() of the widget; it prints the share of one core that
// takes, from the first move until a look (ten a second) after the last card has landed. With
// "deal STEP drawn", the window draws the cards itself and each move repaints only the card's
// two places, with the pixels sent to the X server as the game sends them: the lean way, which
// paints no more than the game's flying card does.

#include <QApplication>
#include <QExposeEvent>
#include <QFile>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "measure.h"

namespace {

using trimba::measure::cpuSeconds;
using trimba::measure::flightPath;
using trimba::measure::msSinceLaunch;
using trimba::measure::nowSeconds;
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

// A card as large as the game's, its corners rounded and drawn smooth, so that the table shows
// through them as through the game's.
QPixmap cardPicture() {
    QPixmap card(trimba::twipsToPixels(trimba::kTableCardWidth),
                 trimba::twipsToPixels(trimba::kTableCardHeight));
    card.fill(Qt::transparent);
    QPainter p(&card);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(card.rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.fillRect(card.rect().adjusted(5, 5, -5, -5), QColor(30, 40, 120));
    return card;
}

// The table's green cloth. Where it draws the cards itself, it draws each at its place, the one
// in flight over the others.
class Cloth : public QWidget {
  public:
    Cloth() { setAttribute(Qt::WA_OpaquePaintEvent); }
    std::vector<QPoint> cards;  // none where the cards are widgets of their own
    std::size_t flying = 0;
    QPixmap picture;

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        p.fillRect(event->rect(), QColor(0, 128, 0));
        for (std::size_t i = 0; i < cards.size(); ++i)
            if (i != flying) p.drawPixmap(cards[i], picture);
        if (flying < cards.size()) p.drawPixmap(cards[flying], picture);
    }
};

// The twelve cards of a deal flying one after another, a move each tick, and the measurement.
// As widgets, each move is a move() of the card's widget; drawn, each move has the cloth paint
// the card's last place and its new one again (as one rectangle where they overlap).
class Deal : public QObject {
  public:
    Deal(Cloth& table, int step, bool drawn) : m_table(table) {
        const QPixmap picture = cardPicture();
        const QPoint origin(trimba::twipsToPixels(trimba::kDealOrigin.left),
                            trimba::twipsToPixels(trimba::kDealOrigin.top));
        // In the game's order.
        for (int n = 1; n <= 12; ++n) {
            const auto [seat, k] = trimba::dealtCard(n);
            const trimba::CardPlace place = trimba::cardPlace(seat, k);
            QLabel* card = nullptr;
            if (drawn) {
                table.cards.push_back(origin);
            } else {
                card = new QLabel(&table);
                card->setPixmap(picture);
                card->resize(picture.size());
                card->move(origin);
            }
            m_flights.push_back({card, flightPath(place.left, place.top, place.diagonal, step)});
        }
        table.picture = picture;
        m_ticks.setTimerType(Qt::PreciseTimer);
        connect(&m_ticks, &QTimer::timeout, this, [this] { move(); });
        connect(&m_looks, &QTimer::timeout, this, [this] { look(); });
    }
    void start() { m_ticks.start(5); }

  private:
    void move() {
        if (m_moves == 0) {
            m_cpu = cpuSeconds();
            m_wall = nowSeconds();
            m_looks.start(100);
        }
        auto& [card, path] = m_flights[m_card];
        const QPoint to(path[m_at].first, path[m_at].second);
        if (card) {
            if (m_at == 0) card->raise();
            card->move(to);
        } else {
            m_table.flying = m_card;
            const QRect before(m_table.cards[m_card], m_table.picture.size());
            const QRect after(to, m_table.picture.size());
            m_table.cards[m_card] = to;
            m_table.repaint(before.intersects(after) ? QRegion(before.united(after))
                                                     : QRegion(before) + after);
        }
        ++m_moves;
        if (++m_at < path.size()) return;
        m_at = 0;
        if (++m_card == m_flights.size()) m_ticks.stop();
    }
    void look() {
        if (m_card < m_flights.size()) return;
        const double cpu = cpuSeconds() - m_cpu, wall = nowSeconds() - m_wall;
        std::printf("deal_seconds %.2f\ncpu_percent %.2f\nmoves %d\n", wall, 100.0 * cpu / wall,
                    m_moves);
        std::fflush(stdout);
        QApplication::exit(0);
    }

    Cloth& m_table;
    std::vector<std::pair<QLabel*, std::vector<std::pair<int, int>>>> m_flights;
    QTimer m_ticks, m_looks;
    std::size_t m_card = 0, m_at = 0;
    int m_moves = 0;
    double m_cpu = 0, m_wall = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    const bool drawn = mode == "deal" && argc > 3 && QByteArray(argv[3]) == "drawn";
    // Drawn, the pixels go to the X server as the game sends them (see the game's start).
    if (drawn) qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    if (mode == "deal") {
        Cloth table;
        table.resize(799, 581);
        Deal deal(table, argc > 2 ? std::atoi(argv[2]) : 200, drawn);
        // Once the window is on the screen, as the game's first deal comes well after.
        QTimer::singleShot(1000, &deal, &Deal::start);
        table.show();
        return app.exec();
    }
    ShownWatch watch(mode == "painted");
    app.installEventFilter(&watch);
    QWidget window;
    // As large as the table window (its table and menu bar), so that both hold the same
    // window surface.
    window.resize(799, 581);
    window.show();
    return app.exec();
}
