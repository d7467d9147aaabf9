// SPDX-License-Identifier: GPL-3.0-or-later
// The small pictures of the table and of the information windows: money, the pot, the stake,
// the two frames of the animated icon, the hourglass, a fan of cards, the calendar and the
// clock; and the pointing hand of the card-back window's cursor.

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "windows/art/drawing.h"

namespace trimba::art::detail {

namespace {

// Each picture is a function that paints at fixed coordinates in a small design space, such as 65
// x 41 for the money. paintIcon finds the name in kIcons, passes the design and target sizes to
// fitDesign and then calls the painter, so no painter deals with the real size. Later shapes cover
// earlier ones, which makes the order of the calls part of the picture. paintHand stands apart: it
// is not in the table and does no scaling.
constexpr qreal kPi = 3.14159265358979;
const QColor kGold(0xE8, 0xB8, 0x30);
const QColor kGoldDark(0x9A, 0x70, 0x10);

// A gold coin seen at a slant: a rim, a face and a raised star.
void coin(QPainter& p, QPointF c, qreal rx, qreal ry, qreal thickness) {
    p.save();
    p.setPen(QPen(kGoldDark, 0.6));
    p.setBrush(kGoldDark.lighter(120));
    QPainterPath side;
    // The edge is the lower rim, `thickness` below the face, and a band that joins the two at the
    // sides. It goes down first because the face drawn at `c` covers its upper part.
    side.addEllipse(QPointF(c.x(), c.y() + thickness), rx, ry);
    side.addRect(QRectF(c.x() - rx, c.y(), 2 * rx, thickness));
    p.drawPath(side.simplified());
    // With rx 10 the gradient's centre sits 4 to the left and its radius is 14, enough to span the
    // face to its right edge, so the coin looks lit from the upper left.
    QRadialGradient g(c - QPointF(rx * 0.4, ry * 0.5), rx * 1.4);
    g.setColorAt(0.0, QColor(0xFF, 0xF0, 0xA0));
    g.setColorAt(1.0, kGold);
    p.setBrush(g);
    p.drawEllipse(c, rx, ry);
    p.setPen(QPen(kGoldDark, 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, rx * 0.7, ry * 0.7);
    p.restore();
}

// A banknote with its oval and dollar sign, lying in `r` turned by `angle` degrees.
void banknote(QPainter& p, const QRectF& r, qreal angle, const QColor& tint) {
    p.save();
    // With the origin at the note's middle, the rotation turns it about its own centre and the
    // rest is laid out around (0, 0). restore() undoes both, or the next note would start from the
    // moved axes.
    p.translate(r.center());
    p.rotate(angle);
    const QRectF n(-r.width() / 2, -r.height() / 2, r.width(), r.height());
    QLinearGradient g(n.topLeft(), n.bottomRight());
    g.setColorAt(0.0, tint.lighter(130));
    g.setColorAt(1.0, tint);
    p.setPen(QPen(tint.darker(160), 0.7));
    p.setBrush(g);
    p.drawRect(n);
    p.setPen(QPen(QColor(0xE8, 0xF4, 0xE0), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(n.adjusted(2, 2, -2, -2));
    p.setPen(QPen(tint.darker(170), 0.6));
    p.setBrush(tint.lighter(150));
    // The oval and the sign follow the note's height: 22 gives radii of 9.24 and 7.92, and 12.1
    // for the font.
    p.drawEllipse(QPointF(0, 0), n.height() * 0.42, n.height() * 0.36);
    p.setPen(tint.darker(220));
    p.setFont(serifFont(n.height() * 0.55));
    p.drawText(n, Qt::AlignCenter, QStringLiteral("$"));
    p.restore();
}

void money(QPainter& p) {  // 65 x 41
    const QColor green(0x3C, 0x8C, 0x4C);
    // Back to front: each note lies lower, is turned further clockwise and is less darkened than
    // the one before.
    banknote(p, QRectF(4, 6, 44, 22), -8, green.darker(115));
    banknote(p, QRectF(7, 11, 44, 22), -2, green.darker(105));
    banknote(p, QRectF(9, 15, 44, 22), 4, green);
    // From the bottom up, with centres from y 34 to 24.4. The step of 3.2 exceeds the thickness of
    // 2.2, so a strip of each lower face shows as well as its edge.
    for (int k = 0; k < 4; ++k)
        coin(p, QPointF(52, 34 - k * 3.2), 10, 4.2, 2.2);
    coin(p, QPointF(40, 35.5), 8, 3.4, 1.8);
}

void bank(QPainter& p) {  // 89 x 65: an open chest full of gold
    const QColor wood(0x8A, 0x4E, 0x22);
    // The lid, open behind the chest.
    QPainterPath lid;
    lid.moveTo(12, 30);
    lid.lineTo(16, 6);
    // The control point lies above the design at y -1, but the curve itself rises only to (6 - 2 +
    // 6) / 4 = 2.5.
    lid.quadTo(44.5, -1, 73, 6);
    lid.lineTo(77, 30);
    lid.closeSubpath();
    QLinearGradient lg(0, 4, 0, 30);
    lg.setColorAt(0.0, wood.lighter(120));
    lg.setColorAt(1.0, wood.darker(170));
    p.setPen(QPen(wood.darker(220), 0.9));
    p.setBrush(lg);
    p.drawPath(lid);
    p.setPen(QPen(kGoldDark, 2.2));
    p.drawLine(QPointF(24, 28), QPointF(26, 4.5));
    p.drawLine(QPointF(65, 28), QPointF(63, 4.5));
    // The heap of coins.
    const QPointF heap[] = {{22, 28}, {34, 27}, {46, 26}, {58, 27}, {68, 28}, {28, 23},
                            {40, 21}, {52, 21}, {63, 23}, {46, 16}, {35, 16}, {57, 16}};
    // The array runs from the lowest row of five to the top three, so each row rests on the one
    // before. The chest, painted next, hides what hangs below its top edge.
    for (QPointF c : heap)
        coin(p, c, 7.5, 3.2, 1.6);
    // The chest.
    const QRectF body(8, 30, 73, 31);
    QLinearGradient bg(body.topLeft(), body.bottomLeft());
    bg.setColorAt(0.0, wood.lighter(115));
    bg.setColorAt(1.0, wood.darker(140));
    p.setPen(QPen(wood.darker(220), 1.0));
    p.setBrush(bg);
    p.drawRoundedRect(body, 2, 2);
    p.setPen(QPen(wood.darker(160), 0.5));
    // The seams fall at y 37.5, 45, 52.5 and 60; the bands and the lock are painted over them.
    for (qreal y = body.top() + 7.5; y < body.bottom(); y += 7.5)
        p.drawLine(QPointF(body.left() + 1, y), QPointF(body.right() - 1, y));
    // Gold bands and the lock.
    p.setPen(QPen(kGoldDark, 0.6));
    p.setBrush(kGold);
    p.drawRect(QRectF(20, 30, 5, 31));
    p.drawRect(QRectF(64, 30, 5, 31));
    p.drawRect(QRectF(8, 30, 73, 3.5));
    p.drawRoundedRect(QRectF(38.5, 36, 12, 13), 2, 2);
    p.setBrush(QColor(0x30, 0x20, 0x10));
    p.drawEllipse(QPointF(44.5, 41), 1.6, 1.6);
    p.drawRect(QRectF(44, 41.5, 1, 4));
    // Two coins spilled in front.
    coin(p, QPointF(78, 60), 6, 2.5, 1.4);
    coin(p, QPointF(12, 61), 5.5, 2.3, 1.4);
}

// A stack of `count` chips of `colour` standing on `base` (the centre of the lowest face).
void chips(QPainter& p, QPointF base, int count, const QColor& colour) {
    const qreal rx = 12, ry = 4.6, h = 3.6;
    for (int k = 0; k < count; ++k) {
        // Only the edges are drawn in this loop. Chip 0 rises 3.6 from the base and the next
        // begins where it ends, so the faces between them would be hidden anyway.
        const QPointF c(base.x(), base.y() - k * h);
        QPainterPath side;
        side.addEllipse(QPointF(c.x(), c.y()), rx, ry);
        side.addRect(QRectF(c.x() - rx, c.y() - h, 2 * rx, h));
        p.setPen(QPen(colour.darker(200), 0.6));
        p.setBrush(colour.darker(125));
        p.drawPath(side.simplified());
        // White inlays on the edge.
        p.setPen(QPen(Qt::white, 1.6));
        // The angles count from the front of the ellipse: 0.25 is 22.5 degrees, 4.6 to the side
        // and 4.25 down. All four cosines are positive, which keeps the inlays on the near half.
        for (qreal a : {-0.75, -0.25, 0.25, 0.75}) {
            const qreal x = c.x() + rx * std::sin(a * kPi / 2);
            const qreal y = c.y() + ry * std::cos(a * kPi / 2);
            p.drawLine(QPointF(x, y - h + 0.4), QPointF(x, y - 0.4));
        }
    }
    // One face closes the stack: 9 chips on a base at y 48 put it at 48 - 32.4 = 15.6.
    const QPointF top(base.x(), base.y() - count * h);
    p.setPen(QPen(colour.darker(200), 0.6));
    p.setBrush(colour);
    p.drawEllipse(top, rx, ry);
    p.setPen(QPen(Qt::white, 1.0, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(top, rx * 0.72, ry * 0.72);
    p.setPen(QPen(colour.darker(150), 0.5));
    p.setBrush(colour.lighter(120));
    p.drawEllipse(top, rx * 0.45, ry * 0.45);
}

void stake(QPainter& p) {  // 67 x 77
    // The farthest stack comes first; each next one stands lower and covers what it overlaps.
    chips(p, QPointF(43, 48), 9, QColor(0x20, 0x50, 0xB0));
    chips(p, QPointF(20, 62), 7, QColor(0xC0, 0x18, 0x28));
    chips(p, QPointF(46, 70), 4, QColor(0x18, 0x80, 0x38));
}

// The small card back used by the icons.
void tinyBack(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 0.8));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xB0, 0x14, 0x26));
    p.drawRoundedRect(r.adjusted(1.8, 1.8, -1.8, -1.8), 1, 1);
    // The lattice, cut to the inner rectangle as a shape rather than by a clip, so that the
    // drawing comes out the same in the scalable icon, which keeps no clip.
    QPainterPath lines;
    // Starting at minus the height catches the diagonals that enter through a side instead of the
    // top. For a 17 x 23 back, d runs from -23 to 16, giving 14 lines each way.
    for (qreal d = -r.height(); d < r.width(); d += 3.0) {
        lines.moveTo(r.left() + d, r.top());
        lines.lineTo(r.left() + d + r.height(), r.bottom());
        lines.moveTo(r.left() + d, r.bottom());
        lines.lineTo(r.left() + d + r.height(), r.top());
    }
    // The stroker turns the lines into shapes 0.5 wide, which can be cut to `inner` and filled
    // with the brush; the pen is still off from the red field.
    QPainterPathStroker stroker;
    stroker.setWidth(0.5);
    QPainterPath inner;
    inner.addRect(r.adjusted(1.8, 1.8, -1.8, -1.8));
    p.setBrush(QColor(0xF4, 0xC0, 0xC0));
    p.drawPath(stroker.createStroke(lines).intersected(inner));
}

// A small face with one big suit.
void tinyFace(QPainter& p, const QRectF& r, char suit) {
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 0.8));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 2, 2);
    // Both measures come from the width, so the suit keeps its proportions: 17 gives 11.22 x
    // 12.24.
    const qreal w = r.width() * 0.66, h = r.width() * 0.72;
    paintSuit(p, suit, QRectF(r.center().x() - w / 2, r.center().y() - h / 2, w, h));
}

// The animated icon: a card back and a face card whose suit blinks from spade to heart.
// Its top-left corner, the tip of the cursor, is at (1, 1).
void iconFrame(QPainter& p, char suit) {
    tinyBack(p, QRectF(1, 1, 17, 23));
    p.save();
    // The face turns about its own centre and is painted over the back. Its turned corners reach
    // about x 31.0 and y 31.2, so there is hardly room in the 32 x 32 design for a larger card or
    // angle.
    p.translate(20, 18);
    p.rotate(14);
    tinyFace(p, QRectF(-8.5, -11.5, 17, 23), suit);
    p.restore();
}

void hourglass(QPainter& p) {
    const QColor wood(0x8A, 0x50, 0x20);
    QPainterPath glass;
    // The outline runs clockwise and is symmetric about x 16; the curves of each side meet at y
    // 16, leaving a neck 3 wide.
    glass.moveTo(9, 6);
    glass.lineTo(23, 6);
    glass.cubicTo(23, 12, 17.5, 14, 17.5, 16);
    glass.cubicTo(17.5, 18, 23, 20, 23, 26);
    glass.lineTo(9, 26);
    glass.cubicTo(9, 20, 14.5, 18, 14.5, 16);
    glass.cubicTo(14.5, 14, 9, 12, 9, 6);
    glass.closeSubpath();
    p.setPen(QPen(QColor(0x70, 0x90, 0xA0), 0.8));
    p.setBrush(QColor(0xDD, 0xEE, 0xF6, 200));
    p.drawPath(glass);
    // The sand: what is left above, the stream and the heap below.
    const QColor sand(0xE0, 0xB0, 0x50);
    p.setPen(Qt::NoPen);
    p.setBrush(sand);
    QPainterPath top;
    top.moveTo(11.5, 10.5);
    top.lineTo(20.5, 10.5);
    top.quadTo(18, 14, 16, 15.5);
    top.quadTo(14, 14, 11.5, 10.5);
    p.drawPath(top);
    // The stream ends at y 23.5, below the heap's peak at 21.75, so the two overlap without a gap.
    p.drawRect(QRectF(15.6, 15.5, 0.8, 8));
    QPainterPath heap;
    heap.moveTo(9.6, 25.5);
    heap.quadTo(16, 18, 22.4, 25.5);
    heap.closeSubpath();
    p.drawPath(heap);
    // The frame.
    p.setPen(QPen(wood.darker(160), 0.7));
    p.setBrush(wood);
    // The plates reach 0.3 over the ends of the glass at y 6 and 26, which hides its edges, and
    // the posts fill the space between them exactly, from 6.3 to 25.7.
    p.drawRoundedRect(QRectF(5, 2.5, 22, 3.8), 1.5, 1.5);
    p.drawRoundedRect(QRectF(5, 25.7, 22, 3.8), 1.5, 1.5);
    p.drawRect(QRectF(6.5, 6.3, 1.6, 19.4));
    p.drawRect(QRectF(23.9, 6.3, 1.6, 19.4));
}

void cards(QPainter& p) {
    const char suits[] = {'c', 'p', 'b'};
    for (int k = 0; k < 3; ++k) {
        p.save();
        // All three cards turn about one point 7 below their lower edge, by -24, 0 and 24 degrees,
        // which spreads them as a fan. Without the save and restore the turns would add up.
        p.translate(16, 29);
        p.rotate(-24 + 24 * k);
        tinyFace(p, QRectF(-7, -26, 14, 19), suits[k]);
        p.restore();
    }
}

void calendar(QPainter& p) {
    const QRectF page(3, 5, 26, 24);
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 0.8));
    p.setBrush(Qt::white);
    p.drawRoundedRect(page, 2, 2);
    p.setBrush(QColor(0xC8, 0x20, 0x30));
    p.drawRoundedRect(QRectF(3, 5, 26, 7), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x90, 0xA0, 0xB0));
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 5; ++col) {
            // The grid runs from 5.5 to 26.3 across and from 14.5 to 26.3 down, inside the page
            // and clear of the red band that ends at 12. The fourth cell of the second row is
            // picked out in the band's red.
            const QRectF cell(5.5 + col * 4.4, 14.5 + row * 4.4, 3.2, 3.0);
            p.setBrush(row == 1 && col == 3 ? QColor(0xC8, 0x20, 0x30) : QColor(0x90, 0xA0, 0xB0));
            p.drawRect(cell);
        }
    }
    // The rings that hold the pages.
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1.4, Qt::SolidLine, Qt::RoundCap));
    // Each ring starts 2 above the page's top edge and ends within the red band.
    p.drawLine(QPointF(10, 3), QPointF(10, 8));
    p.drawLine(QPointF(22, 3), QPointF(22, 8));
}

void clock(QPainter& p) {
    const QPointF c(16, 16);
    QRadialGradient rim(c - QPointF(3, 3), 16);
    rim.setColorAt(0.0, QColor(0xF0, 0xD8, 0x70));
    rim.setColorAt(1.0, QColor(0xA0, 0x70, 0x10));
    p.setPen(QPen(QColor(0x60, 0x40, 0x08), 0.8));
    p.setBrush(rim);
    p.drawEllipse(c, 14.5, 14.5);
    // The smaller disc leaves a ring of the rim 3 wide.
    p.setBrush(QColor(0xFE, 0xFC, 0xF4));
    p.drawEllipse(c, 11.5, 11.5);
    for (int k = 0; k < 12; ++k) {
        // Angle 0 points up, hence the sine for x and the negated cosine for y, which grows
        // downwards: k = 3 gives a quarter turn, to the right.
        const qreal a = k * kPi / 6;
        // Every third mark is longer and thicker: 2.6 long at 12, 3, 6 and 9, against 1.2 for the
        // others.
        const qreal inner = k % 3 ? 9.6 : 8.2;
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), k % 3 ? 0.7 : 1.3));
        p.drawLine(c + QPointF(inner * std::sin(a), -inner * std::cos(a)),
                   c + QPointF(10.8 * std::sin(a), -10.8 * std::cos(a)));
    }
    // Ten past ten.
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.8, Qt::SolidLine, Qt::RoundCap));
    // The hour hand moves on with the minutes: 10 1/6 hours at 30 degrees each is 305, and 10
    // minutes at 6 degrees each is 60. Written as 10 / 60, the integer division would give 0 and
    // leave the hand at 300.
    const qreal hour = (10 + 10 / 60.0) * kPi / 6, minute = 10 * kPi / 30;
    p.drawLine(c, c + QPointF(5.8 * std::sin(hour), -5.8 * std::cos(hour)));
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(8.8 * std::sin(minute), -8.8 * std::cos(minute)));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC8, 0x20, 0x30));
    p.drawEllipse(c, 1.3, 1.3);
}

struct Icon {
    const char* name;
    QSizeF design;
    // A plain function pointer; the lambdas in the table convert to it because they capture
    // nothing.
    void (*paint)(QPainter&);
};

// A name added here must also go into kindOf() in pictures.cpp, since renderImage() turns unknown
// names away before it reaches paintIcon.
const Icon kIcons[] = {
    {"money", {65, 41}, money},
    {"bank", {89, 65}, bank},
    {"stake", {67, 77}, stake},
    {"ico0", {32, 32}, [](QPainter& p) { iconFrame(p, 'p'); }},
    {"ico1", {32, 32}, [](QPainter& p) { iconFrame(p, 'c'); }},
    {"hourglass", {32, 32}, hourglass},
    {"cards", {32, 32}, cards},
    {"calendar", {32, 32}, calendar},
    {"clock", {32, 32}, clock},
};

}  // namespace

// An unknown name returns false before anything is done to the painter. renderImage() ignores the
// result because kindOf() has already checked the name.
bool paintIcon(QPainter& p, QSizeF target, const std::string& name) {
    for (const Icon& icon : kIcons) {
        if (name != icon.name) continue;
        fitDesign(p, icon.design, target);
        icon.paint(p);
        return true;
    }
    return false;
}

// The fingertip is at about (13, 1), the hot spot that cursor() gives the hand, so moving the
// finger means changing both.
void paintHand(QPainter& p) {
    QPainterPath finger;
    finger.addRoundedRect(QRectF(10.5, 1, 5.5, 17), 2.75, 2.75);
    QPainterPath knuckles;
    // The knuckles are 4.8 wide but 4.2 apart, so neighbours overlap and join into one shape.
    for (int k = 0; k < 3; ++k)
        knuckles.addRoundedRect(QRectF(15.5 + k * 4.2, 10.5 + k * 0.8, 4.8, 9), 2.4, 2.4);
    QPainterPath palm;
    palm.addRoundedRect(QRectF(9, 15, 19, 13), 4, 4);
    QPainterPath thumb;
    thumb.moveTo(10.5, 16);
    thumb.lineTo(6, 13);
    thumb.quadTo(3, 12, 3.5, 15.5);
    thumb.lineTo(9.5, 24);
    thumb.closeSubpath();
    // United, the parts get a single outline, with no borders where they overlap.
    const QPainterPath hand = finger.united(knuckles).united(palm).united(thumb);
    p.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xFF, 0xFF, 0xFF));
    p.drawPath(hand);
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 0.7));
    // The union has removed the lines between the fingers, so they are drawn again, at the left
    // edges of the second and third knuckles: x 19.7 and 23.9.
    for (int k = 0; k < 2; ++k)
        p.drawLine(QPointF(19.7 + k * 4.2, 12 + k * 0.8), QPointF(19.7 + k * 4.2, 18 + k * 0.8));
    p.drawLine(QPointF(16, 12), QPointF(16, 18));
}

}  // namespace trimba::art::detail
