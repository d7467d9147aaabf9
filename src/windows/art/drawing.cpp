// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/art/drawing.h"

#include <QLinearGradient>
#include <QTransform>

#include "windows/fonts.h"

namespace trimba::art::detail {

namespace {

// The suits in a unit box: (0, 0) top left, (1, 1) bottom right.
QPainterPath unitHeart() {
    // The path starts at the notch, goes down the left side to the tip and back up the right. The
    // control points at -0.06 lie outside the unit box, but the curve they pull stays inside it.
    QPainterPath p;
    p.moveTo(0.5, 0.24);
    p.cubicTo(0.5, 0.02, 0.0, -0.06, 0.0, 0.32);
    p.cubicTo(0.0, 0.6, 0.36, 0.76, 0.5, 1.0);
    p.cubicTo(0.64, 0.76, 1.0, 0.6, 1.0, 0.32);
    p.cubicTo(1.0, -0.06, 0.5, 0.02, 0.5, 0.24);
    p.closeSubpath();
    return p;
}

QPainterPath unitDiamond() {
    QPainterPath p;
    // The sides bend slightly inwards, and the shape spans 0.1 to 0.9 across, so a diamond is
    // narrower than the box it is given.
    p.moveTo(0.5, 0.0);
    p.quadTo(0.68, 0.3, 0.9, 0.5);
    p.quadTo(0.68, 0.7, 0.5, 1.0);
    p.quadTo(0.32, 0.7, 0.1, 0.5);
    p.quadTo(0.32, 0.3, 0.5, 0.0);
    p.closeSubpath();
    return p;
}

QPainterPath unitStem() {
    QPainterPath p;
    // The foot shared by the club and the spade. Its top at 0.6 reaches into their bodies, so the
    // union has no gap.
    p.moveTo(0.46, 0.6);
    p.quadTo(0.45, 0.88, 0.26, 1.0);
    p.lineTo(0.74, 1.0);
    p.quadTo(0.55, 0.88, 0.54, 0.6);
    p.closeSubpath();
    return p;
}

QPainterPath unitClub() {
    QPainterPath p;
    const qreal r = 0.235;
    p.addEllipse(QPointF(0.5, 0.25), r, r);
    QPainterPath left;
    left.addEllipse(QPointF(0.25, 0.58), r, r);
    QPainterPath right;
    right.addEllipse(QPointF(0.75, 0.58), r, r);
    QPainterPath middle;
    // The two lower circles are 0.5 apart with a radius of 0.235, so they do not touch; this block
    // fills the hole between the three leaves.
    middle.addRect(QRectF(0.4, 0.35, 0.2, 0.3));
    // A real union rather than one path holding several shapes: paintSuit strokes the outline, and
    // inner edges would show as lines across the club.
    return p.united(left).united(right).united(middle).united(unitStem());
}

QPainterPath unitSpade() {
    QPainterPath p;
    p.moveTo(0.5, 0.0);
    p.cubicTo(0.38, 0.2, 0.0, 0.36, 0.0, 0.6);
    p.cubicTo(0.0, 0.83, 0.3, 0.88, 0.47, 0.7);
    p.lineTo(0.53, 0.7);
    p.cubicTo(0.7, 0.88, 1.0, 0.83, 1.0, 0.6);
    p.cubicTo(1.0, 0.36, 0.62, 0.2, 0.5, 0.0);
    p.closeSubpath();
    return p.united(unitStem());
}

QFont familyFont(const QStringList& families, qreal pixelSize, bool bold) {
    QFont f;
    f.setFamilies(families);
    // Qt takes whole pixel sizes above zero here, so the size is rounded and kept at 1 or more:
    // 0.3 would round to 0 and becomes 1.
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setBold(bold);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | kPlainText));
    return f;
}

}  // namespace

QPainterPath suitPath(char suit, const QRectF& box) {
    // The unit shapes are built at the first call and shared by later ones, which spares repeating
    // the costly unions.
    static const QPainterPath heart = unitHeart(), diamond = unitDiamond(), club = unitClub(),
                              spade = unitSpade();
    const QPainterPath* unit = nullptr;
    switch (suit) {
        case 'c':
            unit = &heart;
            break;
        case 'b':
            unit = &diamond;
            break;
        case 'k':
            unit = &club;
            break;
        case 'p':
            unit = &spade;
            break;
        default:
            // An unknown suit gives an empty path, so drawing it paints nothing.
            return {};
    }
    // A point is scaled first and shifted second, although the calls are written the other way
    // round. In the ace's box at (18.5, 30), 34 by 36, the unit point (0.5, 1) lands at (35.5,
    // 66). A box that is not square stretches the shape.
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width(), box.height());
    return t.map(*unit);
}

QColor suitColor(char suit) {
    // There is no check here: a letter other than 'c' and 'b' gets the dark colour.
    return suit == 'c' || suit == 'b' ? QColor(0xC8, 0x10, 0x2E) : QColor(0x1A, 0x1A, 0x22);
}

void paintSuit(QPainter& p, char suit, const QRectF& box) {
    const QColor base = suitColor(suit);
    // A small suit is painted flat: a shade and an outline would blur its shape into a blot.
    if (box.width() * p.transform().m11() < 14.0) {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(base);
        p.drawPath(suitPath(suit, box));
        p.restore();
        return;
    }
    QLinearGradient g(box.topLeft(), box.bottomRight());
    // lighter() multiplies the brightness, so the near-black base needs a far larger factor than
    // the red to show a sheen: 34 becomes about 88 at 260, but just 42 at 125.
    g.setColorAt(0.0, base.lighter(suit == 'c' || suit == 'b' ? 125 : 260));
    g.setColorAt(1.0, base.darker(115));
    p.save();
    // The outline grows with the symbol but never falls below 0.3: a width of 34 gives 0.85, while
    // 10.5 would give 0.26 and gets 0.3.
    p.setPen(QPen(base.darker(150), qMax(0.3, box.width() / 40.0)));
    p.setBrush(g);
    p.drawPath(suitPath(suit, box));
    p.restore();
}

QFont serifFont(qreal pixelSize, bool bold) {
    // The family list is looked up once and kept for the life of the program; later calls differ
    // in size and weight alone. sansFont does the same.
    static const QStringList families =
        firstInstalledFamily({"Liberation Serif", "Times New Roman", "DejaVu Serif", "serif"});
    return familyFont(families, pixelSize, bold);
}

QFont sansFont(qreal pixelSize, bool bold) {
    static const QStringList families =
        firstInstalledFamily({"Liberation Sans", "Arial", "DejaVu Sans", "sans-serif"});
    return familyFont(families, pixelSize, bold);
}

QPainterPath cardOutline() {
    QPainterPath p;
    // The half unit inset leaves room for the border: its 0.9 wide pen reaches 0.45 outwards, so
    // the stroke stays within the 71 by 96 design.
    p.addRoundedRect(QRectF(0.5, 0.5, kCardWidth - 1.0, kCardHeight - 1.0), kCardRadius,
                     kCardRadius);
    return p;
}

void paintBlankCard(QPainter& p) {
    QLinearGradient g(0, 0, kCardWidth, kCardHeight);
    g.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFD));
    g.setColorAt(1.0, QColor(0xF1, 0xEE, 0xE4));
    // The painter goes back to the caller unchanged, so the faces and backs that start from this
    // card set their own pen and brush.
    p.save();
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 0.9));
    p.setBrush(g);
    p.drawPath(cardOutline());
    p.restore();
}

void fitDesign(QPainter& p, QSizeF design, QSizeF target) {
    // The two directions are scaled separately, on top of any transform already set: 71 x 96 into
    // 142 x 96 doubles the width alone. Neither side of `design` may be zero.
    p.scale(target.width() / design.width(), target.height() / design.height());
}

}  // namespace trimba::art::detail
