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

// The smooth step of the noise between two lattice points.
double fade(double t) {
    return t * t * (3 - 2 * t);
}

// The noises of the grain, each at its own scale along the board (x) and across it (y): the
// three octaves of each of three fractal noises, then the fine fibres.
constexpr int kNoises = 10;
struct NoiseScale {
    double x, y;    // the noise's coordinates are (u * x, v * y) times the octave's factor
    double octave;  // 1, 2 or 4
    uint32_t seed;  // added to the board's seed
};
constexpr NoiseScale kNoiseScales[kNoises] = {
    {0.0035, 0.012, 1, 0}, {0.0035, 0.012, 2, 1}, {0.0035, 0.012, 4, 2},  // the rings' wave
    {0.02, 0.08, 1, 5},    {0.02, 0.08, 2, 6},    {0.02, 0.08, 4, 7},     // their ripple
    {0.006, 0.03, 1, 9},   {0.006, 0.03, 2, 10},  {0.006, 0.03, 4, 11},   // light and mid
    {0.08, 1.3, 1, 11},                                                   // the fibres
};

// Where a noise coordinate falls between its lattice points: the lower point and the fade.
struct Cell {
    int index;
    double t;
};

Cell cellOf(double coordinate) {
    const double floor = std::floor(coordinate);
    return {static_cast<int>(floor), fade(coordinate - floor)};
}

// Three octaves of noise, centred on 0 (about -0.5 .. 0.5).
double fbm(double n1, double n2, double n4) {
    return 0.57 * (n1 - 0.5) + 0.29 * (n2 - 0.5) + 0.14 * (n4 - 0.5);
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

uint8_t channel(double v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0, 255.0));
}

// The columns of the picture: the design coordinate u of each and its cell in every noise.
struct Columns {
    std::vector<double> u;
    std::vector<Cell> cells[kNoises];
    int lowest[kNoises], highest[kNoises];  // the lattice points the columns reach
};

Columns columnsOf(int left, int width, double sx) {
    Columns c;
    c.u.resize(width);
    for (int x = 0; x < width; ++x)
        c.u[x] = (left + x + 0.5) * sx;
    for (int k = 0; k < kNoises; ++k) {
        c.cells[k].resize(width);
        for (int x = 0; x < width; ++x)
            c.cells[k][x] = cellOf(kNoiseScales[k].octave * (c.u[x] * kNoiseScales[k].x));
        c.lowest[k] = width > 0 ? c.cells[k].front().index : 0;
        c.highest[k] = width > 0 ? c.cells[k].back().index + 1 : 0;
    }
    return c;
}

// A pseudo-random value in [0, 1) for each lattice point of a noise on one row: the row's two
// lattice lines from the columns' lowest point on, and its fade across them.
struct RowNoise {
    std::vector<double> below, above;
    int lowest = 0;
    double t = 0;

    double at(const Cell& column) const {
        const std::size_t i = static_cast<std::size_t>(column.index - lowest);
        const double a = below[i], b = below[i + 1], c = above[i], d = above[i + 1];
        const double tx = column.t;
        return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * t;
    }
};

// One row of the wood: the colours of its pixels at the design's row v. `noises` is room for
// the row's noises, kept from row to row.
void woodRow(const Columns& columns, double v, QRgb* line, RowNoise (&noises)[kNoises]) {
    const int board = std::clamp(static_cast<int>(v / kBoardHeight), 0, kBoards - 1);
    const double y = v - board * kBoardHeight;
    const uint32_t seed = 17u + static_cast<uint32_t>(board) * 31u;

    for (int k = 0; k < kNoises; ++k) {
        const NoiseScale& scale = kNoiseScales[k];
        const Cell row = cellOf(scale.octave * (y * scale.y));
        RowNoise& n = noises[k];
        n.lowest = columns.lowest[k];
        n.t = row.t;
        const int count = columns.highest[k] - columns.lowest[k] + 1;
        n.below.resize(count);
        n.above.resize(count);
        for (int i = 0; i < count; ++i) {
            n.below[i] = lattice(n.lowest + i, row.index, seed + scale.seed);
            n.above[i] = lattice(n.lowest + i, row.index + 1, seed + scale.seed);
        }
    }
    // The knots whose reach (eight radii) this row crosses.
    const Knot* knots[2];
    int knotCount = 0;
    for (const Knot& k : kKnots[board])
        if (std::abs(y - k.y) <= k.radius * 8 + 1) knots[knotCount++] = &k;

    const Rgb light{0xD2, 0xA0, 0x68}, mid{0xB8, 0x84, 0x4E}, dark{0x7E, 0x4E, 0x26},
        knot{0x55, 0x30, 0x16};
    const double across = (y + board * 37.0) * 0.11;
    const double shadeOfBoard = 0.04 * (board % 2 ? 1 : -1);
    // The seams between the boards: a dark groove with a soft shadow on either side.
    const double edge = std::min(y, kBoardHeight - y);
    const double seam = edge < 1.0 ? 0.75 : 0.3 * (4.0 - edge) / 3.0;
    const int width = static_cast<int>(columns.u.size());
    for (int x = 0; x < width; ++x) {
        const double u = columns.u[x];
        auto noise = [&](int k) { return noises[k].at(columns.cells[k][x]); };
        // The growth rings run along the board, waving slowly.
        double w = across + 2.6 * fbm(noise(0), noise(1), noise(2)) +
                   0.35 * fbm(noise(3), noise(4), noise(5));
        double core = 0.0;
        for (int j = 0; j < knotCount; ++j) {
            const Knot& k = *knots[j];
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

        Rgb c = mix(light, mid, 0.5 + fbm(noise(6), noise(7), noise(8)));
        c = mix(c, dark, 0.55 * late);
        // Fine fibres along the board.
        const double fibre = noise(9) - 0.5;
        const double shade = 1.0 + 0.12 * fibre + shadeOfBoard;
        c = {c.r * shade, c.g * shade, c.b * shade};
        c = mix(c, knot, 0.85 * core);
        if (edge < 4.0) c = mix(c, Rgb{0x3A, 0x22, 0x10}, seam);
        line[x] = qRgb(channel(c.r), channel(c.g), channel(c.b));
    }
}

}  // namespace

QImage woodImage(QSize deviceSize, QSizeF logicalSize, QRect devicePart) {
    const QRect whole(QPoint(0, 0), deviceSize);
    const QRect part = devicePart.isNull() ? whole : devicePart & whole;
    if (deviceSize.isEmpty() || part.isEmpty() || logicalSize.isEmpty()) return {};
    QImage image(part.size(), QImage::Format_RGB32);
    if (image.isNull()) return {};
    const double sx = kDesignWidth / deviceSize.width(), sy = kDesignHeight / deviceSize.height();
    const int height = part.height();
    const int top = part.top();
    uchar* const bits = image.bits();  // detached here, once, before the workers start
    const qsizetype stride = image.bytesPerLine();
    // What depends on the column alone is worked out once for every row.
    const Columns columns = columnsOf(part.left(), part.width(), sx);
    // Every pixel depends on its position alone, so bands of rows are computed side by side: a
    // band for every kPixelsAWorker pixels, as many as there are cores (up to eight). A small
    // part (a strip along the edge of a window) is computed at once, without a thread.
    auto rows = [&](int first, int last) {
        RowNoise noises[kNoises];
        for (int y = first; y < last; ++y)
            woodRow(columns, (top + y + 0.5) * sy, reinterpret_cast<QRgb*>(bits + y * stride),
                    noises);
    };
    constexpr qint64 kPixelsAWorker = qint64{32} * 1024;
    const qint64 bands = (qint64{part.width()} * height + kPixelsAWorker - 1) / kPixelsAWorker;
    const int cores = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    const int workers = static_cast<int>(std::clamp<qint64>(bands, 1, cores));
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
