// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/flying_card.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

#include "windows/art/pictures.h"
#include "windows/view_kit.h"

namespace trimba {

namespace {

// The backing store's pixels, or nullptr when they are not an image this process paints.
QImage* backingImage(QWidget& window) {
    QBackingStore* store = window.backingStore();
    if (!store) return nullptr;
    QPaintDevice* device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image) return nullptr;
    auto* image = static_cast<QImage*>(device);
    return image->isNull() ? nullptr : image;
}

// Whether the pixels of `image` in `at` can be copied and mixed here row by row: four bytes a
// pixel, premultiplied or opaque, and `at` inside the image.
bool copyable(const QImage& image, const QRect& at) {
    return (image.format() == QImage::Format_RGB32 ||
            image.format() == QImage::Format_ARGB32_Premultiplied) &&
           image.rect().contains(at);
}

// Copies the pixels of `from` in `source` into `to` with their top left corner at `at`; both
// images of four bytes a pixel, each rectangle inside its image.
void copyRows(const QImage& from, const QRect& source, QImage& to, QPoint at) {
    const std::size_t bytes = static_cast<std::size_t>(source.width()) * 4;
    // The rows are found by their strides: QImage's row look-ups are calls into Qt.
    const qsizetype fromStride = from.bytesPerLine(), toStride = to.bytesPerLine();
    const uchar* row =
        from.constBits() + source.y() * fromStride + static_cast<qsizetype>(source.x()) * 4;
    uchar* target = to.bits() + at.y() * toStride + static_cast<qsizetype>(at.x()) * 4;
    for (int y = 0; y < source.height(); ++y, row += fromStride, target += toStride)
        std::memcpy(target, row, bytes);
}

// The pixel at `x` of row `y` of a four-byte-a-pixel image, from its first byte and stride.
template <class Byte>
auto* pixelAt(Byte* bits, qsizetype stride, int x, int y) {
    using Pixel = std::conditional_t<std::is_const_v<Byte>, const std::uint32_t, std::uint32_t>;
    return reinterpret_cast<Pixel*>(bits + y * stride) + x;
}

// x * a / 255 for each of a premultiplied pixel's four bytes, rounded as Qt's painter does.
std::uint32_t byteMul(std::uint32_t x, std::uint32_t a) {
    std::uint32_t t = (x & 0xff00ff) * a;
    t = ((t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return x | t;
}

// The runs of a premultiplied picture's rows that are opaque, and those that are not, each
// whole inside one row.
std::vector<FlyingCard::Run> runsOf(const QImage& face) {
    std::vector<FlyingCard::Run> runs;
    int mixed = 0;
    for (int y = 0; y < face.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(face.constScanLine(y));
        for (int x = 0; x < face.width();) {
            const bool opaque = row[x] >= 0xff000000u;
            int end = x + 1;
            while (end < face.width() && (row[end] >= 0xff000000u) == opaque)
                ++end;
            runs.push_back({y, x, end - x, opaque, mixed});
            if (!opaque) mixed += end - x;
            x = end;
        }
    }
    return runs;
}

// A pixel of the card over one of the table, mixed as a painter draws a picture over what is
// there: an opaque pixel covers, a translucent one lets the table show through by its alpha.
std::uint32_t over(std::uint32_t card, std::uint32_t table) {
    if (card >= 0xff000000u) return card;
    if (card == 0) return table;
    return card + byteMul(table, 255 - (card >> 24));
}

// How many of the pixels in `runs` are translucent.
std::size_t mixedPixels(const std::vector<FlyingCard::Run>& runs) {
    if (runs.empty()) return 0;
    const FlyingCard::Run& last = runs.back();
    return static_cast<std::size_t>(last.mixed) +
           static_cast<std::size_t>(last.opaque ? 0 : last.length);
}

// Lays `face` (premultiplied, its rows cut in `runs`) over `image` with its top left corner at
// `at`; `edge` keeps the translucent pixels as mixed, run after run.
void layOver(QImage& image, QPoint at, const QImage& face, const std::vector<FlyingCard::Run>& runs,
             std::vector<std::uint32_t>& edge) {
    edge.resize(mixedPixels(runs));
    uchar* const target = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const uchar* const card = face.constBits();
    const qsizetype cardStride = face.bytesPerLine();
    for (const FlyingCard::Run& run : runs) {
        const std::uint32_t* from = pixelAt(card, cardStride, run.x, run.y);
        std::uint32_t* to = pixelAt(target, stride, at.x() + run.x, at.y() + run.y);
        if (run.opaque) {
            std::memcpy(to, from, static_cast<std::size_t>(run.length) * 4);
            continue;
        }
        std::uint32_t* const mixed = edge.data() + run.mixed;
        for (int x = 0; x < run.length; ++x)
            mixed[x] = to[x] = over(from[x], to[x]);
    }
}

// Whether `image` shows in `at` the card `face` (its rows cut in `runs`) as layOver() laid it
// over `under`, the table there, keeping its translucent pixels in `edge`: reads the pixels
// where they are, without copying them.
bool showsCard(const QImage& image, const QRect& at, const QImage& face,
               const std::vector<FlyingCard::Run>& runs, const QImage& under,
               const std::vector<std::uint32_t>& edge) {
    if (face.size() != at.size() || under.size() != at.size() || under.format() != image.format() ||
        !copyable(image, at))
        return false;
    const uchar* const shown = image.constBits();
    const qsizetype stride = image.bytesPerLine();
    const uchar* const drawn = face.constBits();
    const qsizetype cardStride = face.bytesPerLine();
    if (edge.size() != mixedPixels(runs)) return false;
    for (const FlyingCard::Run& run : runs) {
        const std::uint32_t* seen = pixelAt(shown, stride, at.x() + run.x, at.y() + run.y);
        if (run.opaque) {
            if (std::memcmp(seen, pixelAt(drawn, cardStride, run.x, run.y),
                            static_cast<std::size_t>(run.length) * 4) != 0)
                return false;
            continue;
        }
        // The translucent runs are a pixel or two long: compared here, not by a call.
        const std::uint32_t* const mixed = edge.data() + run.mixed;
        for (int x = 0; x < run.length; ++x)
            if (seen[x] != mixed[x]) return false;
    }
    return true;
}

// The two places as one rectangle when they overlap (a step of a flight), else apart.
QRegion bothPlaces(const QRect& a, const QRect& b) {
    if (a.intersects(b)) return QRegion(a.united(b));
    return QRegion(a) + b;
}

}  // namespace

FlyingCard::FlyingCard(QWidget& surface) : m_surface(surface) {}

bool FlyingCard::canDraw(bool starting) const {
    QWidget* window = m_surface.window();
    if (!m_surface.isVisible() || !window->windowHandle() || !window->backingStore()) return false;
    // In flight, paint() finds the ratio in the backing store's image.
    if (!starting) return true;
    // At a fractional ratio a place's edges fall between device pixels.
    const qreal dpr = m_surface.devicePixelRatioF();
    return dpr == std::round(dpr);
}

bool FlyingCard::offer(PictureBox& card, const Control& control, bool inFlight, const QRect& to,
                       bool placeShown) {
    // The move by which the card lands (it is no longer in flight) is drawn here too when it is
    // a step from where it was drawn: its widget then takes the place without painting again.
    const bool landing = !inFlight && m_card == &card && m_control == &control &&
                         !m_drawn.isNull() && m_drawn.intersects(to);
    const bool drawn =
        (inFlight || landing) && to.size() == card.size() && canDraw(m_card != &card);
    // A landing move offered before is not drawn now: the widget goes to where it lands.
    if (m_card && (m_card != &card || !drawn)) m_repaint += land(m_landing && m_card != &card);
    if (!drawn) return false;
    if (!m_card) {
        m_card = &card;
        m_control = &control;
        m_widgetAt = card.geometry();
        m_drawn = QRect();
        card.setFlown(true);
        // Qt paints the table where the widget lies, with nothing of the card, before the first
        // move is drawn (see draw()), unless the window shows that already.
        m_placeShown = placeShown;
        if (!placeShown) card.update();
    }
    m_target = to;
    m_pending = true;
    m_landing = landing;
    return true;
}

QRegion FlyingCard::settle(const Control* inFlight) {
    if (m_card && ((m_control != inFlight && !m_landing) || !m_card->isVisible() ||
                   m_card->geometry() != m_widgetAt))
        m_repaint += land(m_card->geometry() == m_widgetAt);
    return std::exchange(m_repaint, QRegion());
}

QRegion FlyingCard::land(bool place) {
    PictureBox* card = std::exchange(m_card, nullptr);
    // The table is painted again where the card was drawn: the widget paints it from now on.
    QRegion repaint;
    if (!m_drawn.isNull()) repaint += m_drawn;
    card->setFlown(false);
    const QRect to = m_pending ? m_target : m_drawn;
    if (place && card->isVisible() && !to.isNull()) {
        card->raise();
        card->setGeometry(to);
        repaint += bothPlaces(m_widgetAt, to);
    }
    forget();
    return repaint;
}

void FlyingCard::landDrawn() {
    PictureBox* card = std::exchange(m_card, nullptr);
    const QRect to = m_drawn;
    forget();
    card->setFlown(false);
    // Raised over every card, it lies under none.
    card->setCovered(false);
    // The window shows the card here as its widget paints it, and where the widget lay the
    // table without it: Qt is to mark nothing of the two places to be painted again.
    const bool surfaceOff = m_surface.testAttribute(Qt::WA_UpdatesDisabled);
    const bool cardOff = card->testAttribute(Qt::WA_UpdatesDisabled);
    m_surface.setAttribute(Qt::WA_UpdatesDisabled);
    card->setAttribute(Qt::WA_UpdatesDisabled);
    card->raise();
    card->setGeometry(to);
    card->setAttribute(Qt::WA_UpdatesDisabled, cardOff);
    m_surface.setAttribute(Qt::WA_UpdatesDisabled, surfaceOff);
}

void FlyingCard::forget() {
    m_control = nullptr;
    m_pending = false;
    m_landing = false;
    m_placeShown = false;
    m_drawn = QRect();
    m_under = QImage();
}

bool FlyingCard::paint() {
    if (!m_card) return false;
    QWidget* window = m_surface.window();
    // What Qt has still to paint (a label that changed under the card) it paints now, so that
    // what lies under the card is as the user is to see it, and the card is drawn over it.
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
    const bool landing = m_landing;
    if (!canDraw(false) || (!m_pending && m_drawn.isNull())) {
        if (landing) m_surface.repaint(land(true));
        return landing;
    }
    const QRect to = m_pending ? m_target : m_drawn;
    const QRegion region = bothPlaces(m_drawn.isNull() ? m_widgetAt : m_drawn, to);
    const QPoint offset = m_surface.mapTo(window, QPoint());
    const QRegion onWindow = region.translated(offset);
    QBackingStore* store = window->backingStore();
    // The backing store's image is to be asked for between these two calls only.
    store->beginPaint(onWindow);
    QImage* image = backingImage(*window);
    const qreal dpr = image ? image->devicePixelRatio() : 0;
    const QRect box = region.boundingRect().translated(offset);
    const bool drawable = dpr > 0 && dpr == std::round(dpr) &&
                          copyable(*image, QRect(box.topLeft() * dpr, box.size() * dpr));
    const bool moved = m_pending;
    const bool drawn = drawable && draw(*image, to, region, offset, static_cast<int>(dpr), moved);
    store->endPaint();
    if (!drawable) {
        // The window came to a screen of a fractional ratio, or its pixels are of another
        // format: the card lands where it was going, and flies on as a widget.
        m_surface.repaint(land(true));
        return true;
    }
    m_pending = false;
    if (drawn) {
        store->flush(onWindow, window->windowHandle());
        if (moved && m_watcher) m_watcher(*m_card, m_drawn.topLeft());
    }
    if (!landing) return false;
    if (drawn)
        landDrawn();
    else
        m_surface.repaint(land(true));
    return true;
}

bool FlyingCard::draw(QImage& image, const QRect& to, const QRegion& region, QPoint offset, int dpr,
                      bool moved) {
    const auto device = [&](const QRect& r) {
        const QRect at = r.translated(offset);
        return QRect(at.topLeft() * dpr, at.size() * dpr);
    };
    // Drawn as it was left: what lay under it is put back. Not drawn yet, with Qt having
    // painted the table where its widget lies since it flies (or the window having shown it
    // there from the start): the window holds the table under both places. Painted over meanwhile
    // (or not drawn yet, that place not painted): Qt paints the table afresh under both places, the
    // card's widget showing nothing there. Not moved, it is drawn again only where it was painted
    // over or shows another picture.
    const bool intact =
        !m_drawn.isNull() && showsCard(image, device(m_drawn), m_face, m_faceRuns, m_under, m_edge);
    if (!moved && intact && m_card->pictureName() == m_faceLook.picture) return false;
    const QRect box = region.boundingRect();
    if (intact && m_drawn.size() == to.size()) {
        copyRows(m_under, m_under.rect(), image, device(m_drawn).topLeft());
    } else if (!m_drawn.isNull() || !(m_placeShown || m_card->paintedFlown())) {
        QImage fresh(box.size() * dpr, image.format());
        fresh.setDevicePixelRatio(dpr);
        m_surface.render(&fresh, QPoint(), QRegion(box),
                         QWidget::DrawWindowBackground | QWidget::DrawChildren);
        copyRows(fresh, fresh.rect(), image, device(box).topLeft());
    }
    // What is drawn at `to` is the card over m_under: the next move compares with those two.
    const QRect at = device(to);
    if (m_under.size() != at.size() || m_under.format() != image.format())
        m_under = QImage(at.size(), image.format());
    copyRows(image, at, m_under, QPoint());
    layOver(image, at.topLeft(), face(at.size(), dpr), m_faceRuns, m_edge);
    m_drawn = to;
    return true;
}

const QImage& FlyingCard::face(QSize size, int dpr) {
    const Face look{m_card->pictureName(), art::pictureEdition(), size, m_card->hasFocus()};
    if (m_face.isNull() || look != m_faceLook) {
        // What the card's widget paints, over nothing.
        m_face = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_face.setDevicePixelRatio(dpr);
        m_face.fill(Qt::transparent);
        QPainter p(&m_face);
        m_card->draw(p);
        p.end();
        m_faceRuns = runsOf(m_face);
        m_faceLook = look;
    }
    return m_face;
}

}  // namespace trimba
