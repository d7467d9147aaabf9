// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The records file "trimba2.dll": ten lines "hh:mm:ss" and a name, best first, in CP1251
// with CR LF line ends.

#include <cstddef>

namespace trimba {

inline constexpr const char* kRecordsFile = "trimba2.dll";
inline constexpr int kRecordRows = 10;
// How much of the records file is ever read: far more than ten lines of a time and a name
// need, and still little when someone puts a huge file in its place. A line that does not
// end within it counts as unreadable.
inline constexpr std::size_t kRecordsReadLimit = std::size_t{64} * 1024;

}  // namespace trimba
