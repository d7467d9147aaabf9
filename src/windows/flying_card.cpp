// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/flying_card.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <cstring>
#include <utility>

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

// Whether the pixels of `image` in `at` are those of `seen`. Reads without copying: a copy
// of the backing store's image would make the next painter detach from it.
bool samePixels(const QImage& image, const QRect& at, const QImage& seen) {
    if (seen.isNull() || seen.size() != at.size() || seen.format() != image.format() ||
        !image.rect().contains(at))
        return false;
    const std::size_t bytes = static_cast<std::size_t>(at.width()) * image.depth() / 8;
    const std::size_t offset = static_cast<std::size_t>(at.x()) * image.depth() / 8;
    for (int y = 0; y < at.height(); ++y)
        if (std::memcmp(image.constScanLine(at.y() + y) + offset, seen.constScanLine(y), bytes))
            return false;
    return true;
}

// The two places as one rectangle when they overlap (a step of a flight), else apart.
QRegion bothPlaces(const QRect& a, const QRect& b) {
    if (a.intersects(b)) return QRegion(a.united(b));
    return QRegion(a) + b;
}

}  // namespace

FlyingCard::FlyingCard(QWidget& surface) : m_surface(surface) {}

bool FlyingCard::canDraw() const {
    QWidget* window = m_surface.window();
    if (!m_surface.isVisible() || !window->windowHandle() || !window->backingStore()) return false;
    // At a fractional ratio a place's edges fall between device pixels.
    const qreal dpr = m_surface.devicePixelRatioF();
    return dpr == std::round(dpr);
}

bool FlyingCard::offer(PictureBox& card, const Control& control, bool inFlight, const QRect& to) {
    const bool drawn = inFlight && to.size() == card.size() && canDraw();
    if (m_card && (m_card != &card || !drawn)) m_repaint += land(false);
    if (!drawn) return false;
    if (!m_card) {
        m_card = &card;
        m_control = &control;
        m_widgetAt = card.geometry();
        m_drawn = QRect();
        card.setFlown(true);
    }
    m_target = to;
    m_pending = true;
    return true;
}

QRegion FlyingCard::settle(const Control* inFlight) {
    if (m_card &&
        (m_control != inFlight || !m_card->isVisible() || m_card->geometry() != m_widgetAt))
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
    m_control = nullptr;
    m_pending = false;
    m_drawn = QRect();
    m_under = QImage();
    m_seen = QImage();
    return repaint;
}

void FlyingCard::paint() {
    if (!m_card) return;
    QWidget* window = m_surface.window();
    // What Qt has still to paint (a label that changed under the card) it paints now, so that
    // what lies under the card is as the user is to see it, and the card is drawn over it.
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
    if (!canDraw() || (!m_pending && m_drawn.isNull())) return;
    const bool moved = std::exchange(m_pending, false);
    const QRect to = moved ? m_target : m_drawn;
    const QRegion region = bothPlaces(m_drawn.isNull() ? m_widgetAt : m_drawn, to);
    const QPoint offset = m_surface.mapTo(window, QPoint());
    const QRegion onWindow = region.translated(offset);
    QBackingStore* store = window->backingStore();
    // The backing store's image is to be asked for between these two calls only.
    store->beginPaint(onWindow);
    QImage* image = backingImage(*window);
    const bool drawn = image && draw(*image, to, region, offset, moved);
    store->endPaint();
    if (!drawn) return;
    store->flush(onWindow, window->windowHandle());
    if (moved && m_watcher) m_watcher(*m_card, m_drawn.topLeft());
}

bool FlyingCard::draw(QImage& image, const QRect& to, const QRegion& region, QPoint offset,
                      bool moved) {
    const int dpr = static_cast<int>(image.devicePixelRatio());
    const auto device = [&](const QRect& r) {
        const QRect at = r.translated(offset);
        return QRect(at.topLeft() * dpr, at.size() * dpr);
    };
    // Drawn as it was left: what lay under it is put back. Painted over meanwhile (or not
    // drawn yet): Qt paints the table afresh under both places, the card's widget showing
    // nothing there. Not moved, it is drawn again only where it was painted over or shows
    // another picture.
    const bool intact = !m_drawn.isNull() && samePixels(image, device(m_drawn), m_seen);
    if (!moved && intact && m_card->pictureName() == m_drawnPicture) return false;
    const bool restore = intact && m_drawn.size() == to.size();
    QImage fresh;
    const QRect box = region.boundingRect();
    if (!restore) {
        fresh = QImage(box.size() * dpr, image.format());
        fresh.setDevicePixelRatio(dpr);
        m_surface.render(&fresh, QPoint(), QRegion(box),
                         QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    if (restore)
        p.drawImage(m_drawn.topLeft() + offset, m_under);
    else
        p.drawImage(box.topLeft() + offset, fresh);
    const QRect at = device(to);
    m_under = image.copy(at);
    m_under.setDevicePixelRatio(dpr);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.translate(to.topLeft() + offset);
    m_card->draw(p);
    p.end();
    m_seen = image.copy(at);
    m_drawn = to;
    m_drawnPicture = m_card->pictureName();
    return true;
}

}  // namespace trimba
