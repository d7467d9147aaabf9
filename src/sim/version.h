// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/version.h"

namespace trimba::sim {

inline constexpr const char* kVersion = "trimba-sim " TRIMBA_VERSION;

}  // namespace trimba::sim
