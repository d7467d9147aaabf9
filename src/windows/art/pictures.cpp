// SPDX-License-Identifier: GPL-3.0-or-later
// Looks up, draws and keeps the pictures of the game.

#include "windows/art/pictures.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QScreen>
#include <algorithm>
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
// Pictures of up to this many bytes are kept once drawn (a card at twice the pixel ratio,
// an icon of 128 pixels), up to kCacheBytes in all.
constexpr qint64 kKeptPictureBytes = qint64{128} * 1024;
constexpr qint64 kCacheBytes = qint64{4} * 1024 * 1024;
// The sizes the window icon offers.
constexpr int kIconSides[] = {16, 24, 32, 48, 64, 128, 256};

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

// The size in device pixels of a picture of `logicalSize`; empty when it is unusable.
QSize deviceSizeOf(QSize logicalSize, qreal dpr) {
    if (logicalSize.isEmpty() || !(dpr > 0.0)) return {};
    const double w = std::round(logicalSize.width() * dpr),
                 h = std::round(logicalSize.height() * dpr);
    if (w < 1 || h < 1 || w > kMaxDeviceSide || h > kMaxDeviceSide) return {};
    return QSize(static_cast<int>(w), static_cast<int>(h));
}

// Draws the picture afresh on an image, on whatever thread; a null image for an unknown name
// or an unusable size.
QImage renderImage(const std::string& name, QSize logicalSize, qreal dpr) {
    const Kind kind = kindOf(name);
    const QSize device = deviceSizeOf(logicalSize, dpr);
    if (kind == Kind::Unknown || device.isEmpty()) return {};

    if (kind == Kind::Wood) {
        QImage wood = detail::woodImage(device, QSizeF(logicalSize));
        wood.setDevicePixelRatio(dpr);
        return wood;
    }
    // The pixels a pixmap of the window system holds once it is filled with transparency.
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter p(&image);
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
    return image;
}

// The picture drawn on `image` as a pixmap, its pixels as they are.
QPixmap pixmapOf(QImage image) {
    if (image.isNull()) return {};
    return QPixmap::fromImage(std::move(image), Qt::NoOpaqueDetection);
}

// Draws the picture afresh; an empty pixmap for an unknown name or an unusable size.
QPixmap render(const std::string& name, QSize logicalSize, qreal dpr) {
    return pixmapOf(renderImage(name, logicalSize, dpr));
}

// The ratio of the main screen, 1 when there is none.
qreal screenRatio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

qint64 bytesOf(const QPixmap& pixmap) {
    return static_cast<qint64>(pixmap.width()) * pixmap.height() * pixmap.depth() / 8;
}

// The window icon: the first frame of the animated icon, drawn at the size asked for. Not kept
// in the picture cache: the window system keeps its own copy of every size it is handed.
class IconEngine final : public QIconEngine {
  public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        return render("ico0", size, 1.0);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int side : kIconSides)
            sizes.append(QSize(side, side));
        return sizes;
    }
    QIconEngine* clone() const override { return new IconEngine; }
    QString key() const override { return QStringLiteral("trimba-icon"); }
};

}  // namespace

namespace {

int g_edition = 0;

// The pictures being drawn ahead, each set while it lives.
std::vector<PicturesAhead*>& picturesAhead() {
    static std::vector<PicturesAhead*> all;
    return all;
}

}  // namespace

PicturesAhead::PicturesAhead(const std::vector<PictureRequest>& requests) : m_edition(g_edition) {
    for (const PictureRequest& r : requests) {
        const Kind kind = kindOf(r.name);
        if (kind == Kind::Unknown || kind == Kind::Wood ||
            deviceSizeOf(r.logicalSize, r.dpr).isEmpty())
            continue;
        m_jobs.push_back({r, {}, false});
    }
    if (m_jobs.empty()) return;
    // The largest pictures first, on two threads (a picture's time is not its size: the first
    // on each thread loads its fonts, an icon of gradients takes long).
    const auto pixels = [](const Job& job) {
        const QSize s = job.request.logicalSize;
        return qint64{s.width()} * s.height();
    };
    std::stable_sort(m_jobs.begin(), m_jobs.end(),
                     [&](const Job& a, const Job& b) { return pixels(a) > pixels(b); });
    const bool english = detail::englishRanks;
    std::vector<std::function<QImage()>> drawing;
    std::vector<QByteArray> keys;
    drawing.reserve(m_jobs.size());
    keys.reserve(m_jobs.size());
    for (const Job& job : m_jobs) {
        const PictureRequest& r = job.request;
        drawing.emplace_back([r, english] {
            detail::englishRanks = english;
            return renderImage(r.name, r.logicalSize, r.dpr);
        });
        if (keptImages())
            keys.push_back("picture " + QByteArray::fromStdString(r.name) + ' ' +
                           sizeKey(r.logicalSize, r.dpr) + (english ? " en" : " ru"));
    }
    m_drawing = std::make_unique<DrawnAhead>(std::move(drawing), 2, std::move(keys));
    for (std::size_t k = 0; k < m_jobs.size(); ++k)
        m_jobs[k].result = m_drawing->take(k);
    picturesAhead().push_back(this);
}

PicturesAhead::~PicturesAhead() {
    auto& all = picturesAhead();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

QPixmap PicturesAhead::take(const std::string& name, QSize logicalSize, qreal dpr) {
    for (Job& job : m_jobs) {
        const PictureRequest& r = job.request;
        if (job.taken || r.name != name || r.logicalSize != logicalSize || r.dpr != dpr) continue;
        job.taken = true;
        const QImage& image = job.result.get();
        if (m_edition != g_edition) return {};
        // Copied on this thread: the picture cache keeps it for good, and kept where the drawing
        // thread allocated it, it would hold that thread's heap from being handed back.
        return pixmapOf(image.copy());
    }
    return {};
}

void setEnglishRanks(bool english) {
    if (english == detail::englishRanks) return;
    detail::englishRanks = english;
    ++g_edition;
}

int pictureEdition() {
    return g_edition;
}

namespace {

// The small pictures once drawn, by name, size and ratio, as long as the ranks' language
// stays.
struct PictureCache {
    using Key = std::tuple<std::string, int, int, long>;
    std::map<Key, QPixmap> pictures;
    qint64 bytes = 0;
    int edition = 0;

    void clear() {
        pictures.clear();
        bytes = 0;
    }
};

PictureCache& pictureCache() {
    static PictureCache cache;
    if (cache.edition != g_edition) {
        cache.clear();
        cache.edition = g_edition;
    }
    return cache;
}

}  // namespace

QPixmap picture(const std::string& name, QSize logicalSize, qreal dpr) {
    PictureCache& cache = pictureCache();
    const PictureCache::Key key{name, logicalSize.width(), logicalSize.height(),
                                std::lround(dpr * 1000.0)};
    if (auto found = cache.pictures.find(key); found != cache.pictures.end()) return found->second;
    QPixmap pixmap;
    for (PicturesAhead* ahead : picturesAhead())
        if (pixmap.isNull()) pixmap = ahead->take(name, logicalSize, dpr);
    if (pixmap.isNull()) pixmap = render(name, logicalSize, dpr);
    const qint64 bytes = bytesOf(pixmap);
    if (pixmap.isNull() || bytes > kKeptPictureBytes) return pixmap;
    // The game asks for a few dozen sizes; a window resized again and again should not make
    // the cache grow without end.
    if (cache.bytes + bytes > kCacheBytes) cache.clear();
    cache.pictures.emplace(key, pixmap);
    cache.bytes += bytes;
    return pixmap;
}

void forgetUnshownPictures() {
    PictureCache& cache = pictureCache();
    for (auto it = cache.pictures.begin(); it != cache.pictures.end();) {
        // Held by the cache alone: no widget shows it.
        if (it->second.isDetached()) {
            cache.bytes -= bytesOf(it->second);
            it = cache.pictures.erase(it);
        } else {
            ++it;
        }
    }
}

QImage picturePart(const std::string& name, QSize logicalSize, QRect devicePart, qreal dpr) {
    const QSize device = deviceSizeOf(logicalSize, dpr);
    if (kindOf(name) != Kind::Wood || device.isEmpty() || devicePart.isEmpty() ||
        !QRect(QPoint(0, 0), device).contains(devicePart))
        return {};
    QImage part = detail::woodImage(device, QSizeF(logicalSize), devicePart);
    part.setDevicePixelRatio(dpr);
    return part;
}

QIcon windowIcon() {
    return QIcon(new IconEngine);
}

QCursor cursor(const std::string& name) {
    const qreal dpr = screenRatio();
    if (name == "ico0" || name == "ico1") {
        // The animation sets its two frames four times a second: each is made once (a cursor
        // made from a picture converts it to a mask every time).
        static std::map<std::pair<std::string, long>, QCursor> frames;
        const auto key = std::make_pair(name, std::lround(dpr * 1000.0));
        if (auto found = frames.find(key); found != frames.end()) return found->second;
        // The tip is the top-left corner of the card back.
        return frames.emplace(key, QCursor(picture(name, QSize(32, 32), dpr), 1, 1)).first->second;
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
