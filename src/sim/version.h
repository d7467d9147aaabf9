// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace trimba::sim {

inline constexpr const char* kVersion = "trimba-sim 2.1.0";

}  // namespace trimba::sim
