// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the measurements read, the same way in the game's probe and in the minimal window it is
// compared with, and the path of a card dealt, which both fly.

#include <sys/resource.h>

#include <QFile>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <utility>
#include <vector>

#include "table/table_layout.h"
#include "windows/twips.h"

namespace trimba::measure {

// The ms since the launch, given as TRIMBA_LAUNCH_NS (ns of the realtime clock); -1 without it.
inline double msSinceLaunch() {
    const char* launch = std::getenv("TRIMBA_LAUNCH_NS");
    if (!launch) return -1;
    using namespace std::chrono;
    const auto now = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return static_cast<double>(now - std::atoll(launch)) / 1e6;
}

// The process's resident memory in kB, or -1.
inline long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// The processor time the process has taken (all its threads, in the system too), in seconds.
inline double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(u.ru_utime) + seconds(u.ru_stime);
}

// A steady clock, in seconds.
inline double nowSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Every position a card takes on its way from the deal origin to (tx, ty) at `step` twips a
// move, in pixels, as the game moves it.
inline std::vector<std::pair<int, int>> flightPath(int tx, int ty, bool diagonal, int step) {
    std::vector<std::pair<int, int>> path;
    int x = kDealOrigin.left, y = kDealOrigin.top;
    do {
        x = std::max(x - step, tx);
        if (diagonal) y = std::min(y + step, ty);
        path.emplace_back(twipsToPixels(x), twipsToPixels(y));
    } while (x != tx || y != ty);
    return path;
}

}  // namespace trimba::measure
