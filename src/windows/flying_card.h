// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A card in flight, drawn by the window straight into its backing store. Moved as a widget,
// the card would have Qt paint the table under both of its places again at every move (the
// wood and every card, label and button it passes) and send it to the screen twice. Here a
// move puts back what lay under the card's last place, keeps what lies under its new place,
// draws the card there and sends only those pixels to the screen.
//
// The card's widget stays where the flight began and paints nothing (PictureBox::setFlown)
// until the card lands, when it takes the card's place again and Qt paints it as before. A
// card that flies off an equal one lying under it (the deck pile) leaves the window as it
// was there: the card under it shows the very same pixels.
// Whenever Qt has painted over the drawn card meanwhile (a label under it changed, a button
// lit up, the window was uncovered), the pixels there are no longer those drawn: the next
// move then has what lies under it painted afresh by Qt before the card is drawn.

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace trimba {

struct Control;
class PictureBox;

class FlyingCard {
  public:
    // `surface` holds the cards; it lies inside a top-level window with a backing store.
    explicit FlyingCard(QWidget& surface);
    FlyingCard(const FlyingCard&) = delete;
    FlyingCard& operator=(const FlyingCard&) = delete;

    // Offers a move of `card`, the widget of `control`, to `to` (the surface's coordinates).
    // True when the move is drawn here (at the next paint()); false when the card is to be moved
    // as a widget: it is not in flight, or cannot be drawn here (the window is not on the
    // screen, its pixel ratio is fractional, the card changes size). `placeShown` says that
    // the window already shows at the card's place what it is to show without the card (it
    // flies off an equal card lying under it): a flight that starts then has Qt paint nothing
    // there.
    bool offer(PictureBox& card, const Control& control, bool inFlight, const QRect& to,
               bool placeShown = false);
    // Lands the card drawn here when it is no longer the one in flight (unless its landing move
    // was offered, which paint() draws), or when its widget was hidden or placed meanwhile: its
    // widget takes its place and paints it again. Returns where the table is to be painted
    // again for it (empty when nothing landed).
    QRegion settle(const Control* inFlight);
    // Draws the move offered since the last paint, after what Qt had still to paint. Where the
    // backing store's pixels cannot be copied row by row (a fractional ratio reached in flight,
    // another pixel format), the card lands where it was going and flies on as a widget. A
    // landing move drawn, the card's widget takes that place and paints nothing: the window
    // shows it as the widget would paint it. True when a card's widget took its place.
    bool paint();

    // Called with the card and its place (the surface's coordinates) whenever a move of it
    // reaches the screen from here.
    void setWatcher(std::function<void(const QWidget& card, QPoint at)> watcher) {
        m_watcher = std::move(watcher);
    }

    // A run of pixels in a row of the card as drawn, all opaque or all not; `mixed` counts the
    // translucent pixels of the runs before it.
    struct Run {
        int y, x, length;
        bool opaque;
        int mixed;
    };

  private:
    // Whether the card can be drawn here: `starting` a flight, or going on with one.
    bool canDraw(bool starting) const;
    // Draws the card at `to` into the backing store's `image` (four bytes a pixel, at the
    // whole ratio `dpr`), `offset` being the surface's place in the window; `region` (the
    // surface's coordinates) holds its last place and `to`, and lies inside the image. False
    // when nothing needed drawing.
    bool draw(QImage& image, const QRect& to, const QRegion& region, QPoint offset, int dpr,
              bool moved);
    // The card as its widget paints it over nothing, `size` device pixels at ratio `dpr`:
    // drawn again only when it looks different.
    const QImage& face(QSize size, int dpr);
    // The card's widget shows it again; `place` moves the widget to where it was drawn.
    QRegion land(bool place);
    // The card's widget takes the place where the card is drawn, without painting.
    void landDrawn();
    // Forgets the flight (its card already let go).
    void forget();

    QWidget& m_surface;
    PictureBox* m_card = nullptr;
    const Control* m_control = nullptr;
    QRect m_widgetAt;  // the widget's place while the card flies
    QRect m_target;    // where the card is to be drawn next
    QRect m_drawn;     // where it is drawn now (m_face over m_under); null before its first move
    bool m_pending = false;
    bool m_landing = false;     // the move offered lands the card
    bool m_placeShown = false;  // the window showed the table without the card at m_widgetAt
    QImage m_under;             // the table under m_drawn without the card, in device pixels
    // The card's translucent pixels as mixed with m_under at m_drawn, run after run: whether
    // the window still shows them is read by comparing, not by mixing them again.
    std::vector<std::uint32_t> m_edge;
    struct Face {
        std::string picture;
        int edition = 0;
        QSize size;
        bool focus = false;
        bool operator==(const Face&) const = default;
    };
    Face m_faceLook;  // what m_face shows
    QImage m_face;
    std::vector<Run> m_faceRuns;
    QRegion m_repaint;  // what landed cards leave to be painted again
    std::function<void(const QWidget&, QPoint)> m_watcher;
};

}  // namespace trimba
