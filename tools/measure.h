// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the start-up measurement reads, the same way in the game's probe and in the minimal
// window it is compared with.

#include <QFile>
#include <chrono>
#include <cstdlib>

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

}  // namespace trimba::measure
