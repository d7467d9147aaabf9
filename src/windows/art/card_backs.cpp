// SPDX-License-Identifier: GPL-3.0-or-later
// The six card backs. Each has its own colour and its own pattern, so that a player tells
// them apart at a glance: 1 a red diamond lattice, 2 blue waves, 3 a green tartan, 4 a purple
// rosette, 5 black and gold stripes, 6 a classic navy back with a crest.

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "windows/art/drawing.h"

namespace trimba::art::detail {

namespace {

// Used for the sine in wavesBack; the other backs get their curves from Qt ellipses, rotations and
// paths.
constexpr qreal kPi = 3.14159265358979;
// The patterned field inside the white margin.
const QRectF kField(4.0, 4.0, kCardWidth - 8.0, kCardHeight - 8.0);

// Two families of parallel 45 degree lines cross to make the lattice. Like the other patterns
// here, it draws past the field on purpose and relies on the clip that paintCardBack sets.
void latticeBack(QPainter& p) {
    p.fillRect(kField, QColor(0xA8, 0x12, 0x22));
    const qreal step = 7.0;
    p.setPen(QPen(QColor(0xF4, 0xC0, 0xC0), 0.7));
    // A line runs as far sideways as it runs down, so the loop must start a full card height to
    // the left: the one from d = -96 reaches x = 0 just at the bottom edge. Starting at 0 would
    // leave a bare triangle in a corner for each direction.
    for (qreal d = -kCardHeight; d < kCardWidth + kCardHeight; d += step) {
        p.drawLine(QPointF(d, 0), QPointF(d + kCardHeight, kCardHeight));
        p.drawLine(QPointF(d, kCardHeight), QPointF(d + kCardHeight, 0));
    }
    // Small diamonds in every second cell.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xE4, 0xE0));
    for (qreal y = 0; y < kCardHeight; y += step) {
        for (qreal x = 0; x < kCardWidth; x += step) {
            const qreal cx = x + step / 2, cy = y;
            // The box is 2.8 by 3.2 about (cx, cy), so the first diamond of a row has its centre
            // at x = 3.5. suitPath returns bare geometry, which takes the pale brush set above
            // rather than the suit's own red.
            p.drawPath(suitPath('b', QRectF(cx - 1.4, cy - 1.6, 2.8, 3.2)));
        }
    }
}

void wavesBack(QPainter& p) {
    QLinearGradient g(0, 0, 0, kCardHeight);
    g.setColorAt(0.0, QColor(0x1C, 0x6F, 0xC8));
    g.setColorAt(1.0, QColor(0x0C, 0x3E, 0x8A));
    p.fillRect(kField, g);
    p.setBrush(Qt::NoBrush);
    // The row number drives two cycles: the shift alternates every 2 rows and the colour repeats
    // every 3, so the whole pattern repeats after 6 rows, or 27 units.
    int row = 0;
    for (qreal y = 2.0; y < kCardHeight; y += 4.5, ++row) {
        QPainterPath wave;
        // A shift of 4 is half the wavelength of 8, which turns the sine upside down in odd rows.
        // At x = 2 row 0 lies at 2 + 1.6 = 3.6 and row 1 at 6.5 - 1.6 = 4.9, close together; at x
        // = 6 they are at 0.4 and 8.1, far apart.
        const qreal shift = row % 2 ? 4.0 : 0.0;
        wave.moveTo(0, y);
        // One point per unit gives 8 straight pieces to a wavelength. The path stays open, and the
        // empty brush set above keeps drawPath from filling it.
        for (qreal x = 0; x <= kCardWidth; x += 1.0)
            wave.lineTo(x, y + 1.6 * std::sin((x + shift) * 2 * kPi / 8.0));
        p.setPen(QPen(row % 3 == 0 ? QColor(0xE0, 0xF0, 0xFF) : QColor(0x7F, 0xB8, 0xF0), 0.8));
        p.drawPath(wave);
    }
}

// The sett repeats every 12 units: a band from 0 to 6 with a light line at its middle, then a gap
// with a yellow line about its middle, near 9. The colours are translucent, so where two bands
// cross the green grows darker: one covers about 59% of the ground, two about 83%.
void tartanBack(QPainter& p) {
    p.fillRect(kField, QColor(0x1E, 0x6B, 0x32));
    // Broad darker bands both ways, laid over each other as in a woven check.
    const QColor band(0x0B, 0x3D, 0x1A, 150), thin(0xF0, 0xD0, 0x40, 200),
        light(0x8F, 0xD0, 0x90, 110);
    // Within a pass the band goes down before the light line that lies on it. The horizontal pass
    // comes second and therefore tints the vertical stripes too.
    for (qreal x = 0; x < kCardWidth; x += 12.0) {
        p.fillRect(QRectF(x, 0, 6.0, kCardHeight), band);
        p.fillRect(QRectF(x + 8.6, 0, 0.8, kCardHeight), thin);
        p.fillRect(QRectF(x + 2.5, 0, 1.0, kCardHeight), light);
    }
    for (qreal y = 0; y < kCardHeight; y += 12.0) {
        p.fillRect(QRectF(0, y, kCardWidth, 6.0), band);
        p.fillRect(QRectF(0, y + 8.6, kCardWidth, 0.8), thin);
        p.fillRect(QRectF(0, y + 2.5, kCardWidth, 1.0), light);
    }
}

// A rosette of `petals` petals about `c`.
void rosette(QPainter& p, QPointF c, qreal radius, int petals, const QColor& colour) {
    p.save();
    p.translate(c);
    p.setPen(QPen(colour.darker(140), 0.4));
    // Each petal is an ellipse from the centre straight up to the radius, and the painter is
    // turned a step after it, so the turns add up: 16 petals stand 22.5 degrees apart. The opacity
    // alternates, which needs an even count; with an odd one the first and last petals would be
    // neighbours of equal opacity. A count of zero paints nothing and does not reach the division.
    for (int k = 0; k < petals; ++k) {
        QColor fill = colour;
        fill.setAlpha(k % 2 ? 150 : 210);
        p.setBrush(fill);
        p.drawEllipse(QRectF(-radius * 0.22, -radius, radius * 0.44, radius));
        p.rotate(360.0 / petals);
    }
    p.restore();
}

void rosetteBack(QPainter& p) {
    // The corners of the field lie about 54 units from its centre, so the last few units beyond
    // radius 50 keep the outer colour.
    QRadialGradient g(kField.center(), 50);
    g.setColorAt(0.0, QColor(0x8E, 0x3C, 0xB8));
    g.setColorAt(1.0, QColor(0x46, 0x14, 0x68));
    p.fillRect(kField, g);
    const QColor gold(0xF0, 0xC8, 0x50);
    // Fine rings behind the rosette.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xD8, 0xB0, 0xF0, 120), 0.5));
    // Rings wider than 31.5 run over the sides of the field and are cut to arcs by the clip; the
    // loop goes to 60 so that they also reach the corners.
    for (qreal r = 6; r < 60; r += 3.5)
        p.drawEllipse(kField.center(), r, r);
    rosette(p, kField.center(), 22.0, 16, gold);
    rosette(p, kField.center(), 12.0, 10, QColor(0xFF, 0xF0, 0xD0));
    // rosette restores the painter, so the lilac ring pen is in force again here and would outline
    // the gold dot.
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawEllipse(kField.center(), 3.0, 3.0);
    // With a radius of 6.5, a margin of 9 leaves 2.5 units between the corner rosettes and the
    // edge of the field.
    const qreal m = 9.0;
    for (QPointF c : {QPointF(kField.left() + m, kField.top() + m),
                      QPointF(kField.right() - m, kField.top() + m),
                      QPointF(kField.left() + m, kField.bottom() - m),
                      QPointF(kField.right() - m, kField.bottom() - m)})
        rosette(p, c, 6.5, 8, gold);
}

void stripesBack(QPainter& p) {
    p.fillRect(kField, QColor(0x14, 0x12, 0x10));
    const QColor gold(0xD9, 0xA5, 0x21), pale(0xF3, 0xD8, 0x7A);
    p.save();
    // The origin moves to the card's centre before the turn, so the stripes can be laid out as
    // plain upright bars. Reaching 80 units each way is enough at any angle, as a corner of the
    // card is about 60 from the centre.
    p.translate(kCardWidth / 2, kCardHeight / 2);
    p.rotate(-35);
    for (qreal x = -80; x < 80; x += 9.0) {
        p.fillRect(QRectF(x, -80, 2.4, 160), gold);
        p.fillRect(QRectF(x + 4.2, -80, 0.6, 160), pale);
    }
    // Undoes the tilt, so that the medallion and its spade stand upright.
    p.restore();
    // A black medallion with a gold spade in the middle.
    p.setPen(QPen(gold, 1.2));
    p.setBrush(QColor(0x14, 0x12, 0x10));
    p.drawEllipse(kField.center(), 12.0, 14.0);
    // The path is filled by hand because paintSuit would give the spade its near-black suit
    // colour, which would vanish on the black medallion.
    QPainterPath spade =
        suitPath('p', QRectF(kField.center().x() - 7, kField.center().y() - 8, 14, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPath(spade);
}

// Built in layers from the back: hatch, border, oval, shield, crown. The opaque oval hides the
// hatch behind the crest, so the order matters.
void crestBack(QPainter& p) {
    p.fillRect(kField, QColor(0x12, 0x22, 0x5A));
    // A fine cross-hatch.
    p.setPen(QPen(QColor(0x40, 0x5C, 0xA8), 0.45));
    for (qreal d = -kCardHeight; d < kCardWidth + kCardHeight; d += 3.2) {
        p.drawLine(QPointF(d, 0), QPointF(d + kCardHeight, kCardHeight));
        p.drawLine(QPointF(d, kCardHeight), QPointF(d + kCardHeight, 0));
    }
    const QColor gold(0xE2, 0xB4, 0x40);
    // Gold inner border.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(gold, 0.9));
    p.drawRoundedRect(kField.adjusted(2.5, 2.5, -2.5, -2.5), 2.5, 2.5);
    // The oval cartouche and its shield.
    const QPointF c = kField.center();
    p.setPen(QPen(gold, 1.0));
    p.setBrush(QColor(0x0A, 0x16, 0x40));
    p.drawEllipse(c, 17.0, 23.0);
    QPainterPath shield;
    // The shield reaches from 8 above the centre to 14 below it, inside the oval's half height of
    // 23. This leaves room for the crown, whose base at -10 stays 2 units clear of the shield.
    shield.moveTo(c.x() - 9, c.y() - 8);
    shield.lineTo(c.x() + 9, c.y() - 8);
    shield.lineTo(c.x() + 9, c.y() + 2);
    shield.quadTo(c.x() + 8, c.y() + 10, c.x(), c.y() + 14);
    shield.quadTo(c.x() - 8, c.y() + 10, c.x() - 9, c.y() + 2);
    shield.closeSubpath();
    QLinearGradient g(c.x() - 9, 0, c.x() + 9, 0);
    g.setColorAt(0.0, QColor(0xA8, 0x12, 0x22));
    g.setColorAt(1.0, QColor(0xD0, 0x30, 0x40));
    p.setBrush(g);
    p.drawPath(shield);
    p.setPen(QPen(gold, 0.8));
    p.drawLine(QPointF(c.x(), c.y() - 8), QPointF(c.x(), c.y() + 14));
    // The cross bar lies at +1 because the sides are still straight down to +2; lower down it
    // would stick out past the curve.
    p.drawLine(QPointF(c.x() - 9, c.y() + 1), QPointF(c.x() + 9, c.y() + 1));
    // A crown above the shield.
    QPainterPath crown;
    const qreal base = c.y() - 10, top = c.y() - 17;
    crown.moveTo(c.x() - 7, base);
    crown.lineTo(c.x() - 8, top + 2);
    crown.lineTo(c.x() - 3.5, base - 3);
    crown.lineTo(c.x(), top);
    crown.lineTo(c.x() + 3.5, base - 3);
    crown.lineTo(c.x() + 8, top + 2);
    crown.lineTo(c.x() + 7, base);
    crown.closeSubpath();
    // The fleurons in the loop below also rely on this empty pen and gold brush.
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPath(crown);
    // Corner fleurons.
    for (QPointF k : {QPointF(kField.left() + 7, kField.top() + 7),
                      QPointF(kField.right() - 7, kField.top() + 7),
                      QPointF(kField.left() + 7, kField.bottom() - 7),
                      QPointF(kField.right() - 7, kField.bottom() - 7)})
        p.drawPath(suitPath('k', QRectF(k.x() - 3, k.y() - 3, 6, 6)));
}

}  // namespace

// Looks the name up in the table, paints the white card, runs the pattern clipped to the rounded
// field and then edges the field. The card is painted after a match is found, so an unknown name
// leaves the painter untouched.
bool paintCardBack(QPainter& p, const std::string& name) {
    static const struct {
        const char* name;
        void (*paint)(QPainter&);
    } backs[] = {{"back1", latticeBack}, {"back2", wavesBack},   {"back3", tartanBack},
                 {"back4", rosetteBack}, {"back5", stripesBack}, {"back6", crestBack}};
    for (const auto& back : backs) {
        if (name != back.name) continue;
        paintBlankCard(p);
        QPainterPath field;
        field.addRoundedRect(kField, 3.0, 3.0);
        // The patterns leave their pen, brush and hints of state behind; this pair undoes that
        // together with the clip.
        p.save();
        p.setClipPath(field);
        back.paint(p);
        p.restore();
        // The edge is drawn once the clip is gone. The pen is centred on the path, so under the
        // clip the outer half of its 0.5 width would be lost.
        p.save();
        p.setPen(QPen(QColor(0, 0, 0, 90), 0.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(field);
        p.restore();
        return true;
    }
    return false;
}

}  // namespace trimba::art::detail
