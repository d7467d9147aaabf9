// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture of the game onto one sheet, at the pixel ratio given, and saves it as a
// PNG, so that the drawings can be looked at side by side. Usage:
//   contact_sheet <output.png> [pixel ratio, default 1]

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <string>

#include "windows/art/pictures.h"

namespace {

const char* const kFaces[] = {"ka", "kk", "kq", "kj", "k0", "hh", "ca", "ck", "cq", "cj", "c0",
                              "ba", "bk", "bq", "bj", "b0", "pa", "pk", "pq", "pj", "p0"};

struct Small {
    const char* name;
    QSize size;
};
// The small pictures at the sizes the windows show them.
const Small kSmall[] = {{"money", {65, 41}},     {"bank", {89, 65}},  {"stake", {67, 77}},
                        {"stake", {43, 43}},     {"ico0", {32, 32}},  {"ico1", {32, 32}},
                        {"hourglass", {32, 32}}, {"cards", {32, 32}}, {"calendar", {24, 21}},
                        {"calendar", {32, 32}},  {"clock", {24, 21}}, {"clock", {32, 32}}};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: contact_sheet <output.png> [pixel ratio]\n");
        return 2;
    }
    const qreal dpr = argc > 2 ? std::stod(argv[2]) : 1.0;
    const QSize card(71, 96);
    const QSize sheet(840, 1320);
    QImage image((QSizeF(sheet) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(QColor(0x00, 0x80, 0x00));
    QPainter p(&image);

    int x = 10, y = 10;
    for (const char* face : kFaces) {
        p.drawPixmap(x, y, trimba::art::picture(face, card, dpr));
        x += card.width() + 8;
        if (x + card.width() > sheet.width()) x = 10, y += card.height() + 8;
    }
    x = 10, y += card.height() + 14;
    for (int k = 1; k <= 6; ++k) {
        p.drawPixmap(x, y, trimba::art::picture("back" + std::to_string(k), card, dpr));
        x += card.width() + 8;
    }
    // The cursors beside the backs.
    for (const char* c : {"ico0", "ico1", "hand"}) {
        const QCursor cursor = trimba::art::cursor(c);
        p.drawPixmap(x, y, cursor.pixmap());
        p.setPen(Qt::red);
        p.drawPoint(x + cursor.hotSpot().x(), y + cursor.hotSpot().y());
        x += 40;
    }
    x = 10, y += card.height() + 14;
    for (const Small& s : kSmall) {
        p.drawPixmap(x, y, trimba::art::picture(s.name, s.size, dpr));
        x += s.size.width() + 10;
    }
    // The window icon at its sizes.
    y += 90;
    x = 10;
    for (int side : {16, 24, 32, 48, 64}) {
        p.drawPixmap(x, y, trimba::art::windowIcon().pixmap(QSize(side, side)));
        x += side + 10;
    }
    // A card at twice its size, to judge the detail.
    const QSize big(142, 192);
    x += 10;
    for (const char* face : {"pk", "cq", "bj", "hh"}) {
        p.drawPixmap(x, y - 20, trimba::art::picture(face, big, dpr));
        x += big.width() + 8;
    }
    y += 180;
    p.drawPixmap(10, y, trimba::art::picture("wood", QSize(800, 580), dpr));
    p.end();
    if (!image.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "contact_sheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
