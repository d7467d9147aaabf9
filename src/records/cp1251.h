// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Windows Cyrillic code page (CP1251) of the records file, against the UTF-8 texts the
// game holds.
//
// Bytes 0x00..0x7F are ASCII, 0xC0..0xFF the Russian letters А..я, and 0x80..0xBF the
// other letters and signs of the code page. The byte 0x98 has no character of its own: like
// Windows, we read it as the control character U+0098 and write that back as 0x98, so any
// file (one in UTF-8, where 0x98 is common, among them) comes back byte for byte when the
// game rewrites it. A character the code page cannot hold is written as "?".

#include <string>
#include <string_view>

namespace trimba {

// The UTF-8 text of CP1251 bytes.
std::string cp1251ToUtf8(std::string_view bytes);
// The CP1251 bytes of a UTF-8 text; characters outside the code page and malformed UTF-8
// become "?".
std::string utf8ToCp1251(std::string_view text);
// Whether every character of the UTF-8 text has a byte in the code page.
bool fitsCp1251(std::string_view text);

}  // namespace trimba
