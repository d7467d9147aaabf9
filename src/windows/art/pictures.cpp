// Looks up, draws and keeps the pictures of the game.

#include "windows/art/pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <cmath>
#include <map>
#include <tuple>

#include "windows/art/drawing.h"

namespace trimba::art {

namespace {

using detail::kCardHeight;
using detail::kCardWidth;

// The largest picture drawn, in device pixels a side; anything larger is refused.
constexpr int kMaxDeviceSide = 8192;

enum class Kind { Unknown, Face, Back, Wood, Icon };

Kind kindOf(const std::string& name) {
    static const char* const faces[] = {"ka", "k0", "kj", "kq", "kk", "ba", "b0",
                                        "bj", "bq", "bk", "pa", "p0", "pj", "pq",
                                        "pk", "ca", "c0", "cj", "cq", "ck", "hh"};
    for (const char* f : faces)
        if (name == f) return Kind::Face;
    if (name.size() == 5 && name.compare(0, 4, "back") == 0 && name[4] >= '1' && name[4] <= '6')
        return Kind::Back;
    if (name == "wood") return Kind::Wood;
    static const char* const icons[] = {"money",     "bank",  "stake",    "ico0", "ico1",
                                        "hourglass", "cards", "calendar", "clock"};
    for (const char* i : icons)
        if (name == i) return Kind::Icon;
    return Kind::Unknown;
}

// Draws the picture afresh; an empty pixmap for an unknown name or an unusable size.
QPixmap render(const std::string& name, QSize logicalSize, qreal dpr) {
    const Kind kind = kindOf(name);
    if (kind == Kind::Unknown || logicalSize.isEmpty() || !(dpr > 0.0)) return {};
    const double w = std::round(logicalSize.width() * dpr),
                 h = std::round(logicalSize.height() * dpr);
    if (w < 1 || h < 1 || w > kMaxDeviceSide || h > kMaxDeviceSide) return {};
    const QSize device(static_cast<int>(w), static_cast<int>(h));

    if (kind == Kind::Wood) {
        QPixmap wood = QPixmap::fromImage(detail::woodImage(device, QSizeF(logicalSize)));
        wood.setDevicePixelRatio(dpr);
        return wood;
    }
    QPixmap pixmap(device);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                     QPainter::SmoothPixmapTransform);
    if (kind == Kind::Icon) {
        detail::paintIcon(p, QSizeF(logicalSize), name);
    } else {
        detail::fitDesign(p, QSizeF(kCardWidth, kCardHeight), QSizeF(logicalSize));
        if (kind == Kind::Face)
            detail::paintCardFace(p, name);
        else
            detail::paintCardBack(p, name);
    }
    return pixmap;
}

// The ratio of the main screen, 1 when there is none.
qreal screenRatio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

}  // namespace

QPixmap picture(const std::string& name, QSize logicalSize, qreal dpr) {
    using Key = std::tuple<std::string, int, int, long>;
    static std::map<Key, QPixmap> cache;
    const Key key{name, logicalSize.width(), logicalSize.height(), std::lround(dpr * 1000.0)};
    if (auto found = cache.find(key); found != cache.end()) return found->second;
    QPixmap pixmap = render(name, logicalSize, dpr);
    if (pixmap.isNull()) return pixmap;
    // The game asks for a few dozen sizes; a window resized again and again should not make
    // the cache grow without end.
    if (cache.size() >= 256) cache.clear();
    cache.emplace(key, pixmap);
    return pixmap;
}

QIcon windowIcon() {
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(picture("ico0", QSize(side, side), 1.0));
    return icon;
}

QCursor cursor(const std::string& name) {
    const qreal dpr = screenRatio();
    if (name == "ico0" || name == "ico1") {
        // The tip is the top-left corner of the card back.
        return QCursor(picture(name, QSize(32, 32), dpr), 1, 1);
    }
    if (name == "hand") {
        QPixmap hand(
            QSize(static_cast<int>(std::round(32 * dpr)), static_cast<int>(std::round(32 * dpr))));
        hand.setDevicePixelRatio(dpr);
        hand.fill(Qt::transparent);
        QPainter p(&hand);
        p.setRenderHint(QPainter::Antialiasing);
        detail::paintHand(p);
        p.end();
        return QCursor(hand, 13, 1);
    }
    return QCursor();
}

}  // namespace trimba::art
