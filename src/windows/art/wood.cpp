// SPDX-License-Identifier: GPL-3.0-or-later
// The oak table top: four boards of warm oak with knots, computed pixel by pixel from a seeded
// value noise, so that it is the same picture on every run and sharp at any pixel ratio.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

#include "windows/art/drawing.h"

namespace trimba::art::detail {

namespace {

constexpr double kDesignWidth = 800.0;
constexpr double kDesignHeight = 580.0;
constexpr int kBoards = 4;
constexpr double kBoardHeight = kDesignHeight / kBoards;

// A pseudo-random value in [0, 1) for a lattice point.
double lattice(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / 16777216.0;
}

// Smooth value noise in [0, 1).
double noise(double x, double y, uint32_t seed) {
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    double tx = x - fx, ty = y - fy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const double a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
    const double c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Three octaves of noise, centred on 0 (about -0.5 .. 0.5).
double fbm(double x, double y, uint32_t seed) {
    return 0.57 * (noise(x, y, seed) - 0.5) + 0.29 * (noise(2 * x, 2 * y, seed + 1) - 0.5) +
           0.14 * (noise(4 * x, 4 * y, seed + 2) - 0.5);
}

struct Knot {
    double x, y;    // centre within its board
    double radius;  // of the dark core
};

// The knots of each board, by hand so that they sit pleasantly.
const Knot kKnots[kBoards][2] = {{{180, 70, 9}, {610, 40, 6}},
                                 {{450, 90, 11}, {90, 30, 5}},
                                 {{700, 60, 8}, {300, 110, 6}},
                                 {{230, 55, 10}, {560, 100, 7}}};

struct Rgb {
    double r, g, b;
};

Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// The colour of the wood at design point (u, v).
Rgb woodAt(double u, double v) {
    const int board = std::clamp(static_cast<int>(v / kBoardHeight), 0, kBoards - 1);
    const double y = v - board * kBoardHeight;
    const uint32_t seed = 17u + static_cast<uint32_t>(board) * 31u;

    // The growth rings run along the board, waving slowly.
    double w = (y + board * 37.0) * 0.11 + 2.6 * fbm(u * 0.0035, y * 0.012, seed) +
               0.35 * fbm(u * 0.02, y * 0.08, seed + 5);
    double core = 0.0;
    for (const Knot& k : kKnots[board]) {
        const double dx = (u - k.x) / 3.2, dy = y - k.y;
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d > k.radius * 8) continue;
        // Rings wrap around the knot and tighten near it.
        w += 5.0 * std::exp(-d / (k.radius * 1.6));
        const double e = std::sqrt((u - k.x) * (u - k.x) / 1.8 + dy * dy) / k.radius;
        core = std::max(core, std::exp(-e * e * 1.4));
    }
    const double ring = 0.5 + 0.5 * std::sin(2 * 3.14159265358979 * w);
    const double late = ring * ring * ring * ring * ring;  // thin dark late-wood lines

    const Rgb light{0xD2, 0xA0, 0x68}, mid{0xB8, 0x84, 0x4E}, dark{0x7E, 0x4E, 0x26},
        knot{0x55, 0x30, 0x16};
    Rgb c = mix(light, mid, 0.5 + fbm(u * 0.006, y * 0.03, seed + 9));
    c = mix(c, dark, 0.55 * late);
    // Fine fibres along the board.
    const double fibre = noise(u * 0.08, y * 1.3, seed + 11) - 0.5;
    const double shade = 1.0 + 0.12 * fibre + 0.04 * (board % 2 ? 1 : -1);
    c = {c.r * shade, c.g * shade, c.b * shade};
    c = mix(c, knot, 0.85 * core);
    // The seams between the boards: a dark groove with a soft shadow on either side.
    const double edge = std::min(y, kBoardHeight - y);
    if (edge < 4.0) {
        const double t = edge < 1.0 ? 0.75 : 0.3 * (4.0 - edge) / 3.0;
        c = mix(c, Rgb{0x3A, 0x22, 0x10}, t);
    }
    return c;
}

uint8_t channel(double v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0, 255.0));
}

}  // namespace

QImage woodImage(QSize deviceSize, QSizeF logicalSize, QRect devicePart) {
    const QRect whole(QPoint(0, 0), deviceSize);
    const QRect part = devicePart.isNull() ? whole : devicePart & whole;
    if (deviceSize.isEmpty() || part.isEmpty() || logicalSize.isEmpty()) return {};
    QImage image(part.size(), QImage::Format_RGB32);
    if (image.isNull()) return {};
    const double sx = kDesignWidth / deviceSize.width(), sy = kDesignHeight / deviceSize.height();
    const int height = part.height(), width = part.width();
    const int left = part.left(), top = part.top();
    uchar* const bits = image.bits();  // detached here, once, before the workers start
    const qsizetype stride = image.bytesPerLine();
    // Every pixel depends on its position alone, so bands of rows are computed side by side.
    auto rows = [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
            const double v = (top + y + 0.5) * sy;
            for (int x = 0; x < width; ++x) {
                const Rgb c = woodAt((left + x + 0.5) * sx, v);
                line[x] = qRgb(channel(c.r), channel(c.g), channel(c.b));
            }
        }
    };
    const int workers = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    const int band = (height + workers - 1) / workers;
    std::vector<std::thread> threads;
    for (int k = 1; k < workers; ++k)
        threads.emplace_back(rows, std::min(height, k * band), std::min(height, (k + 1) * band));
    rows(0, std::min(height, band));
    for (std::thread& t : threads)
        t.join();
    return image;
}

}  // namespace trimba::art::detail
