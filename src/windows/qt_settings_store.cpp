// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/qt_settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace trimba {

namespace {
constexpr const char* kGroup = "settings";

// False when the file at `path` exists but is not a settings file QSettings can read.
bool readable(const QString& path) {
    QSettings ini(path, QSettings::IniFormat);
    static_cast<void>(ini.allKeys());  // QSettings reads the file on first use
    return ini.status() == QSettings::NoError;
}
}  // namespace

QtSettingsStore::QtSettingsStore(QString iniPath) : m_path(std::move(iniPath)) {
    // The folder is there from the start: the statistics are written into it after the first
    // game, also when no setting was ever changed.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
}

QString QtSettingsStore::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/trimba/trimba.ini";
}

UserSettings QtSettingsStore::load() {
    QSettings ini(m_path, QSettings::IniFormat);
    static_cast<void>(ini.allKeys());
    if (ini.status() != QSettings::NoError) return {};
    SettingTexts texts;
    ini.beginGroup(kGroup);
    for (const QString& key : ini.childKeys()) {
        QVariant value = ini.value(key);
        // Only plain texts are ours: anything else (a list, a picture) is a damaged entry.
        if (value.typeId() == QMetaType::QString)
            texts[key.toStdString()] = value.toString().toStdString();
    }
    return fromTexts(texts);
}

bool QtSettingsStore::save(const UserSettings& settings) {
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // QSettings never writes over a file it could not read: a damaged file, whose settings
    // were the defaults since, is replaced by a fresh one.
    if (!readable(m_path)) QFile::remove(m_path);
    QSettings ini(m_path, QSettings::IniFormat);
    ini.beginGroup(kGroup);
    for (const auto& [name, text] : toTexts(settings))
        ini.setValue(QString::fromStdString(name), QString::fromStdString(text));
    ini.endGroup();
    ini.sync();
    return ini.status() == QSettings::NoError;
}

std::string QtSettingsStore::folder() const {
    return QFileInfo(m_path).absolutePath().toStdString();
}

}  // namespace trimba
