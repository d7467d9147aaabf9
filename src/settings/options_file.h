// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options file "option.dll": the card back, the table surface and the dealing speed.

namespace trimba {

inline constexpr const char* kOptionsFile = "option.dll";

}  // namespace trimba
