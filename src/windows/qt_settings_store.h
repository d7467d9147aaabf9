// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop game's settings store: QSettings in the player's configuration folder.

#include <QString>

#include "settings/user_settings.h"

namespace trimba {

class QtSettingsStore final : public SettingsStore {
  public:
    // The settings file at `iniPath`; by default the game's file in the user's configuration
    // folder (~/.config/trimba/trimba.ini on Linux).
    explicit QtSettingsStore(QString iniPath = defaultPath());
    UserSettings load() override;
    bool save(const UserSettings& settings) override;
    std::string folder() const override;

    static QString defaultPath();

  private:
    QString m_path;
};

}  // namespace trimba
