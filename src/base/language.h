// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts the player sees, and their English.
//
// Every text of the game is written in the program in Russian, the game's own language, and
// marked where it is written with TRIMBA_TEXT(context, source). The mark changes nothing: it
// makes a Text of the two literals, and it tells Qt's lupdate which texts to collect (the
// engine's and the windows' alike) into the one translation file translations/trimba_en.ts,
// which holds the English of each. The build compiles that file twice: lrelease makes the
// catalogue that the desktop game loads into a QTranslator, and tools/ts_catalogue makes a
// table compiled into the engine (englishText), which trimba-sim and the tests use.
//
// The engine never translates by itself: a text reaches the screen through Game::text, which
// in Russian returns the source unchanged, byte for byte, and in English asks the platform
// (Platform::translate: the QTranslator in the desktop game, englishText elsewhere). A text
// that has no translation shows its source. A control that shows a fixed text keeps that text
// as its `captionText`, so that a change of language rewrites its caption at once.

#include <initializer_list>
#include <string>
#include <string_view>

namespace trimba {

// A text as the program writes it: the part of the program it belongs to (which lets the same
// Russian words have different English in different places) and its Russian source.
struct Text {
    const char* context = nullptr;
    const char* source = nullptr;
    bool empty() const { return source == nullptr; }
    // The same text: the same words in the same part of the program.
    bool operator==(const Text& other) const {
        const auto same = [](const char* a, const char* b) {
            return a == b || (a && b && std::string_view(a) == std::string_view(b));
        };
        return same(context, other.context) && same(source, other.source);
    }
};

#define TRIMBA_TEXT(context, source) (::trimba::Text{context, source})

enum class Language { Russian, English };

// The English of a text from the catalogue compiled from the translation file, or nullptr
// when the catalogue has none for it.
const char* englishText(const Text& text);

// The pattern with each "%1", "%2" ... replaced by the first, second ... value; a number
// without a value stays as it is.
std::string withArguments(const std::string& pattern, std::initializer_list<std::string> values);

}  // namespace trimba
