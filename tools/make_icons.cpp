// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the game's icon for the desktop's icon theme, from the drawing of the window icon:
// <folder>/hicolor/<n>x<n>/apps/<name>.png for every size the desktop asks for, and
// <folder>/hicolor/scalable/apps/<name>.svg. Run at build time on the offscreen platform.
//
//     make_icons <folder> <name>

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

#include "windows/art/drawing.h"
#include "windows/art/pictures.h"

namespace {

constexpr int kSides[] = {16, 22, 24, 32, 48, 64, 128, 256};
// The icon's design: 32 x 32 units.
constexpr int kDesignSide = 32;

bool writePng(const QString& folder, const QString& name, int side) {
    const QString dir = QStringLiteral("%1/hicolor/%2x%2/apps").arg(folder).arg(side);
    if (!QDir().mkpath(dir)) return false;
    const QPixmap pixmap = trimba::art::windowIcon().pixmap(QSize(side, side));
    return pixmap.size() == QSize(side, side) && pixmap.save(dir + "/" + name + ".png", "PNG");
}

bool writeSvg(const QString& folder, const QString& name) {
    const QString dir = folder + QStringLiteral("/hicolor/scalable/apps");
    if (!QDir().mkpath(dir)) return false;
    QSvgGenerator svg;
    svg.setFileName(dir + "/" + name + ".svg");
    svg.setSize(QSize(kDesignSide, kDesignSide));
    svg.setViewBox(QRect(0, 0, kDesignSide, kDesignSide));
    svg.setTitle(QStringLiteral("Тримба"));
    QPainter p;
    if (!p.begin(&svg)) return false;
    p.setRenderHint(QPainter::Antialiasing);
    const bool drawn = trimba::art::detail::paintIcon(p, QSizeF(kDesignSide, kDesignSide), "ico0");
    return p.end() && drawn;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: make_icons <folder> <name>\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int side : kSides) {
        if (!writePng(folder, name, side)) {
            std::fprintf(stderr, "make_icons: cannot write the %d px icon\n", side);
            return 1;
        }
    }
    if (!writeSvg(folder, name)) {
        std::fputs("make_icons: cannot write the scalable icon\n", stderr);
        return 1;
    }
    return 0;
}
