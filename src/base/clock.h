// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Time as the game sees it: a steady millisecond count that drives the scheduler, and the
// wall clock of the time-of-day and date labels. The desktop game uses the system clock; the
// headless driver and the tests use a virtual clock that only moves when told to.

#include <cstdint>
#include <string>

namespace trimba {

struct WallTime {
    int year = 2026, month = 1, day = 1;
    int hour = 10, minute = 0, second = 0, millisecond = 0;
};

class Clock {
  public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary fixed start; never goes back.
    virtual std::int64_t steadyMs() const = 0;
    // The local date and time of day.
    virtual WallTime wallNow() const = 0;
};

class SystemClock final : public Clock {
  public:
    std::int64_t steadyMs() const override;
    WallTime wallNow() const override;
};

// Starts at steady time 0 and at the wall time given; advances only by advanceTo().
class VirtualClock final : public Clock {
  public:
    explicit VirtualClock(const WallTime& start = {}) : m_start(start) {}
    std::int64_t steadyMs() const override { return m_now; }
    WallTime wallNow() const override;
    void advanceTo(std::int64_t ms) {
        if (ms > m_now) m_now = ms;
    }
    void setWallStart(const WallTime& start) {
        m_start = start;
        m_dateDay = -1;
    }

  private:
    WallTime m_start;
    std::int64_t m_now = 0;
    // The date of the day wallNow() last fell on (days since the start's midnight; -1 none):
    // the date changes once a day and takes the most of the work to find.
    mutable std::int64_t m_dateDay = -1;
    mutable WallTime m_date;
};

// "hh:mm:ss" of a time of day.
std::string formatTimeOfDay(const WallTime& t);
// "dd.mm.yyyy".
std::string formatDate(const WallTime& t);
// An elapsed time as "hh:mm:ss"; hours keep two digits up to 99:59:59, where it stays.
std::string formatElapsed(std::int64_t ms);
// Parses "YYYY-MM-DD HH:MM:SS"; false when the text is not such a date and time.
bool parseWallTime(const std::string& text, WallTime& out);

}  // namespace trimba
