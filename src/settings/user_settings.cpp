// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/user_settings.h"

#include <charconv>

#include "base/atomic_file.h"

namespace trimba {

namespace {

// The text of a value and its reading back, for each type a setting may have (the ones no
// setting has yet are kept ready).
std::string settingText(bool value) {
    return value ? "true" : "false";
}
[[maybe_unused]] std::string settingText(int value) {
    return std::to_string(value);
}
[[maybe_unused]] std::string settingText(const std::string& value) {
    return value;
}

// Each reader leaves `value` as it was when `text` is not a value of its type.
void readSetting(const std::string& text, bool& value) {
    // Only these two exact spellings count. "True", "1" and an empty text match neither line, so
    // the default that fromTexts started with stays.
    if (text == "true") value = true;
    if (text == "false") value = false;
}
[[maybe_unused]] void readSetting(const std::string& text, int& value) {
    int parsed = 0;
    const char* end = text.data() + text.size();
    // std::from_chars skips no blanks, takes no leading plus sign and stops at the first character
    // that is no digit. "800px" therefore parses as 800 but leaves ptr short of end and is
    // refused, and a number too big for int comes back with an error in ec.
    auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
    if (ec == std::errc{} && ptr == end && !text.empty()) value = parsed;
}
[[maybe_unused]] void readSetting(const std::string& text, std::string& value) {
    value = text;
}

// The longest settings file read: far more than the settings need.
constexpr std::size_t kMaxFileBytes = std::size_t{64} * 1024;
constexpr std::size_t kMaxFileLines = 1000;

}  // namespace

SettingTexts toTexts(const UserSettings& settings) {
    SettingTexts texts;
// The name serves twice: #name is the key in the map, and settings.name supplies the value, whose
// type picks the settingText overload. A setting of a new type needs its own pair of settingText
// and readSetting.
#define TRIMBA_SETTING_TO_TEXT(type, name, value) texts[#name] = settingText(settings.name);
    TRIMBA_USER_SETTINGS(TRIMBA_SETTING_TO_TEXT)
#undef TRIMBA_SETTING_TO_TEXT
    return texts;
}

UserSettings fromTexts(const SettingTexts& texts) {
    UserSettings settings;
#define TRIMBA_SETTING_FROM_TEXT(type, name, value)       \
    if (auto it = texts.find(#name); it != texts.end()) { \
        readSetting(it->second, settings.name);           \
    }
    TRIMBA_USER_SETTINGS(TRIMBA_SETTING_FROM_TEXT)
#undef TRIMBA_SETTING_FROM_TEXT
    return settings;
}

Language languageOf(const UserSettings& settings) {
    return settings.language == "en" ? Language::English : Language::Russian;
}

std::string languageSetting(Language language) {
    return language == Language::English ? "en" : "ru";
}

Settings::Settings(SettingsStore* store, Start start) : m_store(store) {
    // Otherwise m_values keeps the defaults of its members. Start::Defaults skips only this
    // reading: m_store stays set, so the first change() writes the defaults with that edit applied
    // to the store.
    if (m_store && start == Start::Stored) m_values = m_store->load();
}

SettingsFile::SettingsFile(std::string path) : m_path(std::move(path)) {}

UserSettings SettingsFile::load() {
    FileHead head = readFileHead(m_path, kMaxFileBytes);
    // A head that is not complete is refused whole, so a value cut off in the middle is not taken
    // for a real one.
    if (head.status != FileHead::Status::Ok || !head.complete) return {};
    SettingTexts texts;
    for (const std::string& line : splitLines(head, kMaxFileLines)) {
        // Only the first '=' divides the line, so a value may hold more of them. Blanks are kept
        // on both sides, and when a name is repeated its last line wins.
        auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        texts[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return fromTexts(texts);
}

bool SettingsFile::save(const UserSettings& settings) {
    std::string bytes;
    // The map runs in order of the names, so equal settings give the same bytes whatever their
    // order in TRIMBA_USER_SETTINGS.
    for (const auto& [name, text] : toTexts(settings))
        bytes.append(name).append("=").append(text).append("\n");
    return writeFileAtomically(m_path, bytes);
}

std::string SettingsFile::folder() const {
    auto slash = m_path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    // "/home/me/set.txt" gives "/home/me". For "/set.txt" the slash is at 0 and the cut would
    // leave an empty text, so the root is named outright.
    return slash == 0 ? std::string("/") : m_path.substr(0, slash);
}

}  // namespace trimba
