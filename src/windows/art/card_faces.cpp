// SPDX-License-Identifier: GPL-3.0-or-later
// The twenty card faces and the Joker. Ranks are shown in the Russian way: Т (ace), К (king),
// Д (queen), В (jack) and 10; or in English: A, K, Q, J and 10.

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "windows/art/drawing.h"

namespace trimba::art::detail {

namespace {

const QColor kGold(0xD9, 0xA5, 0x21);
const QColor kSkin(0xF6, 0xD5, 0xB5);

// Gives the text for a rank letter, or an empty string for an unknown one. paintCardFace uses the
// empty result to reject bad codes, so a new rank must be added here before it can be drawn.
QString rankText(char rank) {
    if (englishRanks) {
        switch (rank) {
            case 'a':
                return QStringLiteral("A");
            case 'k':
                return QStringLiteral("K");
            case 'q':
                return QStringLiteral("Q");
            case 'j':
                return QStringLiteral("J");
            default:
                // '0' and unknown letters go on to the second switch, so "10" is written once for
                // both languages and the set of known ranks is the same in both.
                break;
        }
    }
    switch (rank) {
        case 'a':
            return QString::fromUtf8("Т");
        case 'k':
            return QString::fromUtf8("К");
        case 'q':
            return QString::fromUtf8("Д");
        case 'j':
            return QString::fromUtf8("В");
        case '0':
            return QStringLiteral("10");
        default:
            return {};
    }
}

// Paints `paint` once upright and once turned half a circle about the card's centre.
template <typename Paint>
void twice(QPainter& p, Paint paint) {
    // The first call runs on the caller's painter with nothing saved, so whatever state `paint`
    // changes there stays; the callbacks therefore restore what they set.
    paint();
    p.save();
    // Together the shift and the half turn send (x, y) to (71 - x, 96 - y): an index box starting
    // at (1, 2.5) in the top left ends at (70, 93.5) in the bottom right.
    p.translate(kCardWidth, kCardHeight);
    p.rotate(180.0);
    paint();
    p.restore();
}

// The rank and a small suit in the top-left corner.
void paintIndex(QPainter& p, char suit, char rank) {
    p.save();
    p.setPen(suitColor(suit));
    p.setFont(serifFont(13.0));
    const QRectF box(1.0, 2.5, 14.0, 14.0);
    if (rank == '0') {
        // "10" is squeezed to the width of one letter.
        p.translate(box.center().x(), 0);
        // The scale lies between two opposite shifts so that it squeezes about the middle of the
        // box, x = 8, and the text stays centred there. The box is widened to 22 units first,
        // which become about 15.8 after the squeeze.
        p.scale(0.72, 1.0);
        p.translate(-box.center().x(), 0);
        p.drawText(box.adjusted(-4, 0, 4, 0), Qt::AlignCenter, rankText(rank));
    } else {
        p.drawText(box, Qt::AlignCenter, rankText(rank));
    }
    // Must come before the suit is painted, or the squeeze for "10" would narrow the symbol as
    // well.
    p.restore();
    // As wide as the index column allows: at the table's size the clubs and the spades must
    // still be told apart by their shapes.
    paintSuit(p, suit, QRectF(1.8, 16.0, 12.4, 12.8));
}

void paintAce(QPainter& p, char suit) {
    // A 34 by 36 box about the card's centre. The ace is painted once, without twice(), since a
    // second, turned copy would land on top of the first.
    const QRectF big(kCardWidth / 2 - 17, kCardHeight / 2 - 18, 34, 36);
    p.save();
    QColor ring = suitColor(suit);
    // The rings are the suit's colour made nearly transparent, fainter for the outer one. They go
    // under the symbol, which is painted last.
    ring.setAlpha(40);
    p.setPen(QPen(ring, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(kCardWidth / 2, kCardHeight / 2), 24.0, 24.0);
    ring.setAlpha(22);
    p.setPen(QPen(ring, 0.8));
    p.drawEllipse(QPointF(kCardWidth / 2, kCardHeight / 2), 27.0, 27.0);
    p.restore();
    paintSuit(p, suit, big);
}

void paintTen(QPainter& p, char suit) {
    const qreal w = 10.5, h = 11.5;
    // Half of the ten spots; twice() supplies the rest. The columns 23 and 48 add up to the card's
    // width of 71, so turned spots fall in the same two columns: (23, 20) gives (48, 76). The
    // middle one at (35.5, 28) gives (35.5, 68). A spot at the exact centre would be painted twice
    // and the count would be wrong.
    const QPointF upper[] = {{23, 20}, {48, 20}, {23, 36.5}, {48, 36.5}, {35.5, 28}};
    twice(p, [&] {
        for (QPointF c : upper)
            paintSuit(p, suit, QRectF(c.x() - w / 2, c.y() - h / 2, w, h));
    });
}

// The frame of a court card, in design units.
const QRectF kFrame(15.5, 13.5, 40.0, 69.0);

// The bust of a king, queen or jack in the upper half of the frame, head at the top.
void paintFigure(QPainter& p, char suit, char rank) {
    // The suit's colour chooses the robe, and the panel takes the other of the two, so the same
    // drawing serves both colours and the parts still contrast.
    const bool red = suit == 'c' || suit == 'b';
    const QColor robe = red ? QColor(0xC8, 0x10, 0x2E) : QColor(0x1F, 0x3C, 0x88);
    const QColor inner = red ? QColor(0x1F, 0x3C, 0x88) : QColor(0xC8, 0x10, 0x2E);
    // The frame is centred on the card, so cx = 35.5 and mid = 48 are also the point that twice()
    // turns about. Moving the frame off centre would pull the two halves apart. The head lies at y
    // = 29.5, and most features are placed relative to it.
    const qreal cx = kFrame.center().x();
    const qreal mid = kFrame.center().y();
    const qreal headY = kFrame.top() + 16.0;
    const qreal r = 5.2;
    const QPen outline(QColor(0x40, 0x28, 0x18), 0.45);

    p.save();
    // Cuts the figure at the middle line, so it cannot spill into the turned half. The robe and
    // panel run on to mid + 1 so that their lower outlines fall outside the clip.
    p.setClipRect(QRectF(kFrame.left(), kFrame.top(), kFrame.width(), mid - kFrame.top()));
    p.setPen(outline);

    // The hair comes before the robe and the head, which both cover part of it.
    if (rank == 'q') {  // long hair behind the head
        QPainterPath hair;
        hair.moveTo(cx - r - 0.5, headY - 1);
        hair.cubicTo(cx - r - 4, headY + 4, cx - r - 3, headY + 10, cx - r - 5, headY + 14);
        hair.lineTo(cx + r + 5, headY + 14);
        hair.cubicTo(cx + r + 3, headY + 10, cx + r + 4, headY + 4, cx + r + 0.5, headY - 1);
        // Qt measures angles anticlockwise from three o'clock, so this goes from the right over
        // the top to the left. The rectangle is centred at headY - 1 with a radius of r + 0.5, so
        // the arc starts where the right lock ended and finishes at the path's first point.
        hair.arcTo(QRectF(cx - r - 0.5, headY - r - 1.5, 2 * r + 1, 2 * r + 1), 0, 180);
        p.setBrush(QColor(0xB0, 0x70, 0x20));
        p.drawPath(hair);
    }

    // The robe: sloping shoulders, then straight down to the middle line.
    QPainterPath body;
    body.moveTo(cx - 15.5, mid + 1);
    body.lineTo(cx - 15.5, headY + 14);
    body.cubicTo(cx - 15.5, headY + 9, cx - 10, headY + 7, cx, headY + 7);
    body.cubicTo(cx + 10, headY + 7, cx + 15.5, headY + 9, cx + 15.5, headY + 14);
    body.lineTo(cx + 15.5, mid + 1);
    body.closeSubpath();
    // Both ends have y = 0, so the shade varies sideways alone: dark at the sides and light in the
    // middle, which makes the robe look round.
    QLinearGradient shade(cx - 15.5, 0, cx + 15.5, 0);
    shade.setColorAt(0.0, robe.darker(125));
    shade.setColorAt(0.5, robe.lighter(115));
    shade.setColorAt(1.0, robe.darker(125));
    p.setBrush(shade);
    p.drawPath(body);

    // The inner panel and gold trim down the front.
    QPainterPath panel;
    panel.moveTo(cx - 5, headY + 7.2);
    panel.lineTo(cx + 5, headY + 7.2);
    panel.lineTo(cx + 7.5, mid + 1);
    panel.lineTo(cx - 7.5, mid + 1);
    panel.closeSubpath();
    p.setBrush(inner);
    p.drawPath(panel);
    p.setPen(QPen(kGold, 1.1));
    // The trim follows the slanting edges of the panel, which widens from 5 to 7.5 units on each
    // side of the centre.
    p.drawLine(QPointF(cx - 5, headY + 7.5), QPointF(cx - 7.5, mid + 1));
    p.drawLine(QPointF(cx + 5, headY + 7.5), QPointF(cx + 7.5, mid + 1));
    // Buttons of gold on the panel.
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    // With headY = 29.5 and mid = 48 this gives two buttons, at 40.5 and 44.5. The collar is
    // painted later and its point covers part of the first.
    for (qreal y = headY + 11; y < mid - 1; y += 4.0)
        p.drawEllipse(QPointF(cx, y), 0.8, 0.8);

    // A collar.
    p.setPen(outline);
    p.setBrush(QColor(0xFA, 0xF6, 0xEA));
    QPainterPath collar;
    collar.moveTo(cx - 6.5, headY + 6.5);
    collar.lineTo(cx, headY + 11);
    collar.lineTo(cx + 6.5, headY + 6.5);
    // This fourth point lies above the collar's tip and turns the triangle into a V-shaped band.
    collar.lineTo(cx, headY + 8);
    collar.closeSubpath();
    p.drawPath(collar);

    // What the figure holds: a sceptre for the king, a rose for the queen, a sword for the
    // jack.
    if (rank == 'k') {
        // The shaft is drawn before the knob, which covers its upper end.
        p.setPen(QPen(kGold.darker(130), 1.3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(cx + 11, mid), QPointF(cx + 11, headY + 4));
        p.setPen(outline);
        p.setBrush(kGold);
        p.drawEllipse(QPointF(cx + 11, headY + 3), 1.8, 1.8);
    } else if (rank == 'q') {
        p.setPen(QPen(QColor(0x20, 0x70, 0x30), 0.8));
        p.drawLine(QPointF(cx - 10.5, mid), QPointF(cx - 10.5, headY + 13));
        p.setPen(outline);
        p.setBrush(QColor(0xE0, 0x30, 0x50));
        // Five round petals, 72 degrees apart and 1.6 from the flower's centre. Their radius of
        // 1.3 makes neighbours overlap and hides the top of the stem; the gold heart then covers
        // the middle.
        for (int k = 0; k < 5; ++k) {
            const qreal a = k * 2 * 3.14159265 / 5;
            p.drawEllipse(QPointF(cx - 10.5 + 1.6 * std::cos(a), headY + 12 + 1.6 * std::sin(a)),
                          1.3, 1.3);
        }
        p.setBrush(kGold);
        p.drawEllipse(QPointF(cx - 10.5, headY + 12), 0.9, 0.9);
    } else {
        // Any rank but king and queen comes here, and again in the last branch below;
        // paintCardFace lets through no other than the jack.
        p.setPen(QPen(QColor(0xD8, 0xD8, 0xE0), 1.2));
        p.drawLine(QPointF(cx - 11, mid), QPointF(cx - 11, headY + 2));
        p.setPen(QPen(kGold.darker(120), 1.2, Qt::SolidLine, Qt::RoundCap));
        // The guard lies at y = 47.5, just above the cut at 48, so the hilt shows and the grip
        // does not.
        p.drawLine(QPointF(cx - 13.5, headY + 18), QPointF(cx - 8.5, headY + 18));
    }

    // The head.
    p.setPen(outline);
    p.setBrush(kSkin);
    // The head follows the hair, robe and collar, and the features and headgear are then laid over
    // it.
    p.drawEllipse(QPointF(cx, headY), r, r + 0.4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x20, 0x18));
    p.drawEllipse(QPointF(cx - 1.9, headY - 0.6), 0.55, 0.55);
    p.drawEllipse(QPointF(cx + 1.9, headY - 0.6), 0.55, 0.55);
    p.setPen(QPen(QColor(0xA0, 0x30, 0x30), 0.5));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree. From 200 degrees over 140 more it passes through
    // 270, the bottom of the ellipse, so the mouth smiles.
    p.drawArc(QRectF(cx - 1.6, headY + 0.8, 3.2, 2.0), 200 * 16, 140 * 16);

    p.setPen(outline);
    if (rank == 'k') {
        // A beard and a crown with three points.
        QPainterPath beard;
        beard.moveTo(cx - r + 0.3, headY + 1);
        beard.cubicTo(cx - r, headY + 7, cx - 2, headY + 9.5, cx, headY + 9.5);
        beard.cubicTo(cx + 2, headY + 9.5, cx + r, headY + 7, cx + r - 0.3, headY + 1);
        // The upper edge of the beard dips to about headY + 3.4 in the middle, which leaves the
        // mouth, whose lowest point is at headY + 2.8, in view.
        beard.cubicTo(cx + 2, headY + 4.2, cx - 2, headY + 4.2, cx - r + 0.3, headY + 1);
        p.setBrush(QColor(0x9A, 0x8A, 0x80));
        p.drawPath(beard);
        QPainterPath crown;
        // y grows downwards, so top is the smaller number. The middle point reaches 17, still
        // under the frame's upper edge at 13.5; the outer points end 2.5 lower.
        const qreal base = headY - 3.8, top = headY - 12.5;
        crown.moveTo(cx - 6, base);
        crown.lineTo(cx - 6.8, top + 2.5);
        crown.lineTo(cx - 3.2, base - 3.5);
        crown.lineTo(cx, top);
        crown.lineTo(cx + 3.2, base - 3.5);
        crown.lineTo(cx + 6.8, top + 2.5);
        crown.lineTo(cx + 6, base);
        crown.closeSubpath();
        p.setBrush(kGold);
        p.drawPath(crown);
        p.setBrush(QColor(0xC8, 0x10, 0x2E));
        p.drawEllipse(QPointF(cx, base - 1.2), 0.9, 0.9);
        p.setBrush(kGold.lighter(120));
        // The exact comparison with cx works because the list holds that very value; it picks the
        // taller middle point for its ball.
        for (qreal x : {cx - 6.8, cx, cx + 6.8})
            p.drawEllipse(QPointF(x, x == cx ? top : top + 2.5), 0.9, 0.9);
    } else if (rank == 'q') {
        // A diadem with a jewel.
        QPainterPath diadem;
        diadem.moveTo(cx - 5.2, headY - 3.6);
        // Two curves between the same end points, the upper one bent more strongly, make a
        // crescent.
        diadem.quadTo(cx, headY - 11, cx + 5.2, headY - 3.6);
        diadem.quadTo(cx, headY - 6, cx - 5.2, headY - 3.6);
        p.setBrush(kGold);
        p.drawPath(diadem);
        p.setBrush(inner.lighter(130));
        p.drawEllipse(QPointF(cx, headY - 6.6), 1.2, 1.4);
    } else {
        // A beret with a feather.
        QPainterPath cap;
        cap.moveTo(cx - 7.5, headY - 2.2);
        cap.cubicTo(cx - 7, headY - 9.5, cx + 6, headY - 10, cx + 7.5, headY - 3.5);
        // The curve ends at the starting point, so the cap is closed without a further call.
        cap.quadTo(cx, headY - 5.5, cx - 7.5, headY - 2.2);
        p.setBrush(inner);
        p.drawPath(cap);
        QPainterPath feather;
        feather.moveTo(cx + 3, headY - 8);
        feather.cubicTo(cx + 8, headY - 14, cx + 13, headY - 12, cx + 15, headY - 14.5);
        feather.cubicTo(cx + 12, headY - 9, cx + 8, headY - 9, cx + 4, headY - 6.5);
        feather.closeSubpath();
        p.setBrush(kGold);
        p.drawPath(feather);
    }
    // Drops the clip as well, so that paintCourt can go on to paint over the whole frame.
    p.restore();
}

// The frame's ground goes first, then both halves of the figure with their suits, and last the
// dividing line and inner border, which cover the seam and the robe's cut edges.
void paintCourt(QPainter& p, char suit, char rank) {
    p.save();
    p.setPen(QPen(kGold.darker(110), 1.0));
    p.setBrush(QColor(0xFB, 0xF3, 0xDC));
    p.drawRect(kFrame);
    p.restore();
    twice(p, [&] {
        paintFigure(p, suit, rank);
        // Painted after the figure so that the hair or robe cannot hide it. The turned copy puts
        // the second suit in the frame's lower right corner.
        paintSuit(p, suit, QRectF(kFrame.left() + 1.5, kFrame.top() + 1.5, 8.5, 9.0));
    });
    p.save();
    p.setPen(QPen(kGold.darker(110), 0.6));
    p.drawLine(QPointF(kFrame.left(), kFrame.center().y()),
               QPointF(kFrame.right(), kFrame.center().y()));
    p.setPen(QPen(kGold.darker(130), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(kFrame.adjusted(1.2, 1.2, -1.2, -1.2));
    p.restore();
}

// The jester's head: a three-pointed cap with bells above a grinning face and a ruff.
void paintJester(QPainter& p) {
    // The parts overlap and depend on their order: ruff, horns, band over the feet of the horns,
    // bells over the tips, then the face over the band's lower edge.
    const qreal cx = kCardWidth / 2, headY = 50.0;
    const QPen outline(QColor(0x30, 0x20, 0x30), 0.6);
    p.save();
    p.setPen(outline);

    // The ruff: a ring of alternating points.
    QPainterPath ruff;
    const int points = 14;
    // 29 points run from left to right along a flattened lower arc, at radius 16.5 for even k and
    // 12 for odd. The last k, 28, is even, so both ends are outer points. The middle one, k = 14,
    // lies at (35.5, 67.25).
    for (int k = 0; k <= points * 2; ++k) {
        const qreal a = 3.14159265 * (0.05 + 0.9 * k / (points * 2.0));
        const qreal rr = k % 2 ? 12.0 : 16.5;
        QPointF pt(cx - rr * std::cos(a), headY + 9 + 7.0 * std::sin(a) * rr / 14.0);
        if (k == 0)
            ruff.moveTo(pt);
        else
            ruff.lineTo(pt);
    }
    ruff.closeSubpath();
    p.setBrush(QColor(0xF2, 0xC2, 0x1B));
    p.drawPath(ruff);

    // The cap's three horns: red to the left, green upwards, blue to the right.
    struct Horn {
        QPointF tip;
        QPointF bend;
        QColor color;
    };
    const Horn horns[] = {{{cx - 23, headY - 4}, {cx - 20, headY - 22}, QColor(0xD0, 0x20, 0x30)},
                          {{cx + 2, headY - 33}, {cx - 7, headY - 26}, QColor(0x20, 0x9A, 0x40)},
                          {{cx + 23, headY - 4}, {cx + 20, headY - 22}, QColor(0x25, 0x4F, 0xC0)}};
    const qreal baseL = cx - 10, baseR = cx + 10, baseY = headY - 7;
    for (int k = 0; k < 3; ++k) {
        const Horn& h = horns[k];
        // The cap's base of 20 units is shared out in thirds: the first horn has 25.5 to about
        // 32.2. Its feet are then set 2 units wider on both sides, so neighbours overlap without a
        // gap.
        const qreal from = baseL + k * (baseR - baseL) / 3.0, to = from + (baseR - baseL) / 3.0;
        QPainterPath horn;
        horn.moveTo(from - 2, baseY);
        horn.quadTo(h.bend, h.tip);
        // The way back from the tip bends nearer the middle and 8 units lower than the way out,
        // which gives the horn its thickness. For the left one the control point moves from (15.5,
        // 28) to (25.5, 36).
        horn.quadTo(QPointF(h.bend.x() * 0.5 + cx * 0.5, h.bend.y() + 8), QPointF(to + 2, baseY));
        horn.closeSubpath();
        // The gradient runs along the horn itself, from the dark middle of the base to the light
        // tip.
        QLinearGradient g(QPointF(cx, baseY), h.tip);
        g.setColorAt(0.0, h.color.darker(115));
        g.setColorAt(1.0, h.color.lighter(125));
        p.setBrush(g);
        p.drawPath(horn);
    }
    // The band of the cap.
    p.setBrush(QColor(0x7A, 0x2A, 0x9A));
    p.drawRoundedRect(QRectF(cx - 11.5, baseY - 1.5, 23, 4.2), 2, 2);
    // The bells at the tips.
    for (const Horn& h : horns) {
        // The centre of the light is moved up and to the left, so the bell looks like a ball lit
        // from there.
        QRadialGradient g(h.tip - QPointF(0.7, 0.7), 3.0);
        g.setColorAt(0.0, QColor(0xFF, 0xF0, 0xA0));
        g.setColorAt(1.0, QColor(0xC8, 0x90, 0x10));
        p.setBrush(g);
        p.drawEllipse(h.tip, 2.4, 2.4);
    }

    // The face with its grin, rosy cheeks and a diamond under one eye.
    p.setBrush(QColor(0xFA, 0xE3, 0xCC));
    p.drawEllipse(QPointF(cx, headY + 1.5), 8.5, 9.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF0, 0x90, 0x90, 150));
    p.drawEllipse(QPointF(cx - 5, headY + 4), 1.8, 1.3);
    p.drawEllipse(QPointF(cx + 5, headY + 4), 1.8, 1.3);
    p.setBrush(QColor(0x25, 0x18, 0x25));
    p.drawEllipse(QPointF(cx - 3.2, headY - 0.5), 0.9, 1.1);
    p.drawEllipse(QPointF(cx + 3.2, headY - 0.5), 0.9, 1.1);
    p.setBrush(QColor(0x25, 0x4F, 0xC0));
    // The bare path takes the blue brush set above; paintSuit would make this diamond red.
    p.drawPath(suitPath('b', QRectF(cx + 2.3, headY + 1.3, 1.8, 2.6)));
    p.setPen(QPen(QColor(0xB0, 0x20, 0x30), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The same angles as the mouth of the court cards, so the arc follows the lower side of the
    // ellipse as a grin.
    p.drawArc(QRectF(cx - 4.2, headY + 0.5, 8.4, 6.0), 200 * 16, 140 * 16);
    p.restore();
}

void paintJoker(QPainter& p) {
    const QString word = QStringLiteral("JOKER");
    // One colour for each letter of the word, since the loop below uses the letter's index here: a
    // longer word needs more entries. The stars borrow their colours from the same list.
    const QColor colours[] = {QColor(0xC8, 0x10, 0x2E), QColor(0x1F, 0x3C, 0x88),
                              QColor(0x20, 0x8A, 0x40), QColor(0x7A, 0x2A, 0x9A),
                              QColor(0xC8, 0x10, 0x2E)};
    // The word runs down the left edge, one letter every 7.6 units, and the half turn repeats it
    // up the right edge. The stars and the jester are painted once and stay upright.
    twice(p, [&] {
        p.save();
        p.setFont(sansFont(8.0));
        for (int k = 0; k < word.size(); ++k) {
            p.setPen(colours[k]);
            p.drawText(QRectF(2.0, 3.0 + k * 7.6, 10.0, 8.0), Qt::AlignCenter, word.mid(k, 1));
        }
        p.restore();
    });
    // A few coloured stars about the jester.
    p.save();
    p.setPen(Qt::NoPen);
    const struct {
        QPointF at;
        QColor color;
    } stars[] = {{{22, 20}, colours[2]},
                 {{52, 22}, colours[0]},
                 {{20, 78}, colours[1]},
                 {{50, 80}, colours[3]}};
    for (const auto& s : stars) {
        QPainterPath star;
        for (int k = 0; k < 10; ++k) {
            // Ten points 36 degrees apart, alternately 3.0 and 1.2 from the centre, make five
            // rays. The start at -90 degrees is straight up, as y grows downwards: k = 0 gives (0,
            // -3).
            const qreal a = -3.14159265 / 2 + k * 3.14159265 / 5;
            const qreal rr = k % 2 ? 1.2 : 3.0;
            QPointF pt = s.at + QPointF(rr * std::cos(a), rr * std::sin(a));
            if (k == 0)
                star.moveTo(pt);
            else
                star.lineTo(pt);
        }
        star.closeSubpath();
        p.setBrush(s.color);
        p.drawPath(star);
    }
    p.restore();
    paintJester(p);
}

}  // namespace

// A code is "hh" for the Joker or a suit followed by a rank, so "ck" is the king of hearts and
// "b0" the ten of diamonds. The position decides the meaning: in "kk" the first letter is clubs
// and the second the king. All checks come before the blank card, so a rejected code leaves the
// painter as it was.
bool paintCardFace(QPainter& p, const std::string& code) {
    if (code == "hh") {
        paintBlankCard(p);
        paintJoker(p);
        return true;
    }
    if (code.size() != 2) return false;
    const char suit = code[0], rank = code[1];
    if (std::string("kbpc").find(suit) == std::string::npos || rankText(rank).isEmpty())
        return false;
    paintBlankCard(p);
    // The index is common to all suited cards and goes under the middle picture.
    twice(p, [&] { paintIndex(p, suit, rank); });
    switch (rank) {
        case 'a':
            paintAce(p, suit);
            break;
        case '0':
            paintTen(p, suit);
            break;
        // Ranks have been checked by now, so this is a king, a queen or a jack.
        default:
            paintCourt(p, suit, rank);
            break;
    }
    return true;
}

}  // namespace trimba::art::detail
