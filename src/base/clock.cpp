// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace trimba {

namespace {

// "hh:mm:ss" of three numbers 0..99.
std::string clockText(int h, int m, int s) {
    // Each number must stay within 0..99 to give two digits: 7 becomes "07", while 100 would put
    // ':' in the tens place, the character after '9'.
    const char text[8] = {static_cast<char>('0' + h / 10), static_cast<char>('0' + h % 10), ':',
                          static_cast<char>('0' + m / 10), static_cast<char>('0' + m % 10), ':',
                          static_cast<char>('0' + s / 10), static_cast<char>('0' + s % 10)};
    // The array has no terminating zero, so its length of eight has to be passed along.
    return std::string(text, sizeof text);
}

}  // namespace

std::int64_t SystemClock::steadyMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

WallTime SystemClock::wallNow() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t secs = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&secs, &local);
    WallTime t;
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    t.second = local.tm_sec;
    // Taken from the same reading as the seconds above; a second call to now() could fall into the
    // next second and pair its milliseconds with the old one.
    t.millisecond =
        static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    return t;
}

WallTime VirtualClock::wallNow() const {
    using namespace std::chrono;
    const std::int64_t startMs =
        ((m_start.hour * 60 + m_start.minute) * 60 + m_start.second) * 1000LL + m_start.millisecond;
    // A start at 23:59:59.500 is 86399500 ms; with 600 ms elapsed the total is 86400100, which
    // gives day index 1 and 100 ms into that day, so 00:00:00.100 on the next date.
    const std::int64_t total = startMs + m_now;
    const std::int64_t dayMs = 86400000LL;
    const std::int64_t dayIndex = total / dayMs;
    // The calendar work is redone only when the day index differs from the cached one.
    // setWallStart() must reset that index, or a new start date would keep showing the old date.
    if (dayIndex != m_dateDay) {
        const sys_days startDay = year{m_start.year} / month{static_cast<unsigned>(m_start.month)} /
                                  day{static_cast<unsigned>(m_start.day)};
        const year_month_day ymd{startDay + days{dayIndex}};
        m_date.year = static_cast<int>(ymd.year());
        m_date.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
        m_date.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
        m_dateDay = dayIndex;
    }
    const std::int64_t inDay = total % dayMs;
    // The cached value supplies only the date; all four time fields are overwritten below.
    WallTime t = m_date;
    t.hour = static_cast<int>(inDay / 3600000);
    t.minute = static_cast<int>(inDay / 60000 % 60);
    t.second = static_cast<int>(inDay / 1000 % 60);
    t.millisecond = static_cast<int>(inDay % 1000);
    return t;
}

std::string formatTimeOfDay(const WallTime& t) {
    return clockText(t.hour, t.minute, t.second);
}

std::string formatDate(const WallTime& t) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", t.day, t.month, t.year);
    return buf;
}

std::string formatElapsed(std::int64_t ms) {
    // Negative time counts as zero and part seconds are cut off: 3723999 ms gives 3723 s, shown as
    // 01:02:03. The cap comes before the split so that the hours fit the two digits of
    // clockText().
    std::int64_t secs = ms < 0 ? 0 : ms / 1000;
    const std::int64_t maxSecs = 99LL * 3600 + 59LL * 60 + 59;
    if (secs > maxSecs) secs = maxSecs;
    return clockText(static_cast<int>(secs / 3600), static_cast<int>(secs / 60 % 60),
                     static_cast<int>(secs % 60));
}

bool parseWallTime(const std::string& text, WallTime& out) {
    WallTime t;
    char tail = 0;
    // The trailing %c matches only if something follows the seconds, which makes the count 7;
    // exactly 6 therefore means every field was read and nothing is left over.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &t.year, &t.month, &t.day, &t.hour,
                    &t.minute, &t.second, &tail) != 6)
        return false;
    using namespace std::chrono;
    const year_month_day ymd{year{t.year}, month{static_cast<unsigned>(t.month)},
                             day{static_cast<unsigned>(t.day)}};
    // ok() knows the month lengths and leap years, so 30 February fails here although the scan
    // accepted it.
    if (!ymd.ok() || t.hour > 23 || t.minute > 59 || t.second > 59 || t.hour < 0 || t.minute < 0 ||
        t.second < 0)
        return false;
    // Assigned only after every check, so a failed parse leaves the caller's value untouched.
    out = t;
    return true;
}

}  // namespace trimba
