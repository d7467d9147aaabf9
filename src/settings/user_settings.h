// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's own choices beside the game's rules: the sound switch and the switches of the
// additions. They are kept per user by a SettingsStore, never in the options file.
//
// Adding a setting is one line in TRIMBA_USER_SETTINGS: its type (bool, int or std::string),
// its name (the member of UserSettings and the key it is stored under) and its default.

#include <map>
#include <string>

#include "base/language.h"

namespace trimba {

// clang-format off
#define TRIMBA_USER_SETTINGS(X)                                                              \
    X(bool, sound, true)          /* the game's sounds are played */                        \
    X(bool, showPoints, false)    /* hands show their points when face up */                \
    X(bool, chances, false)       /* the user's chance of winning is shown in his turn */   \
    X(bool, autoContinue, false)  /* the showdown's message box closes by itself */         \
    X(bool, skipSplash, false)    /* the game starts without its splash */                  \
    X(bool, lastWords, false)     /* each seat's last word stays on the table */            \
    X(std::string, language, "ru") /* the game's language: "ru" Russian, "en" English */    \
    X(int, tableWidth, 0)         /* the table window's size in pixels (0: the default) */  \
    X(int, tableHeight, 0)                                                                  \
    X(bool, tableMaximised, false) /* the table window fills the screen (or the desktop) */ \
    X(bool, tableFullScreen, false)
// clang-format on

struct UserSettings {
#define TRIMBA_SETTING_MEMBER(type, name, value) type name = value;
    TRIMBA_USER_SETTINGS(TRIMBA_SETTING_MEMBER)
#undef TRIMBA_SETTING_MEMBER

    bool operator==(const UserSettings&) const = default;
};

// The settings as stored: every setting under its name, its value as text ("true"/"false",
// a decimal number, the text itself).
using SettingTexts = std::map<std::string, std::string>;

SettingTexts toTexts(const UserSettings& settings);
// Reads stored texts: a setting that is missing, or whose text is not a value of its type,
// keeps its default. Unknown names are ignored.
UserSettings fromTexts(const SettingTexts& texts);

// The language a stored setting names: English for "en", else Russian; and back.
Language languageOf(const UserSettings& settings);
std::string languageSetting(Language language);

// Where the player's settings are kept (QSettings in the desktop game, a file of the run's
// folder in the headless driver, memory in tests).
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    // The stored settings; the defaults for whatever is missing, damaged or unreadable.
    virtual UserSettings load() = 0;
    // Stores the settings at once; false when they could not be written.
    virtual bool save(const UserSettings& settings) = 0;
    // The folder that holds the settings: the player's other files of our own (the
    // statistics) are kept beside them.
    virtual std::string folder() const = 0;
};

// A store in a text file of "name=value" lines, written atomically. A missing, damaged or
// unreadable file gives the defaults.
class SettingsFile final : public SettingsStore {
  public:
    explicit SettingsFile(std::string path);
    UserSettings load() override;
    bool save(const UserSettings& settings) override;
    std::string folder() const override;

  private:
    std::string m_path;
};

// The settings in use: read from their store once, stored again at once whenever one changes.
class Settings {
  public:
    enum class Start { Stored, Defaults };
    // Without a store the settings are the defaults, kept in memory only. With Start::Defaults
    // the stored settings are not read (a script run always starts from the defaults).
    explicit Settings(SettingsStore* store = nullptr, Start start = Start::Stored);

    const UserSettings& values() const { return m_values; }
    // Changes the settings with `edit(UserSettings&)` and stores them.
    template <class Edit>
    void change(Edit&& edit) {
        edit(m_values);
        if (m_store) m_store->save(m_values);
    }
    // The folder of our own files, "" without a store.
    std::string folder() const { return m_store ? m_store->folder() : std::string(); }

  private:
    SettingsStore* m_store;
    UserSettings m_values;
};

}  // namespace trimba
