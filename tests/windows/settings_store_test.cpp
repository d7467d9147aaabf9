// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop game's settings on QSettings: they are kept, and a damaged or unreadable file
// gives the defaults.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "qt_app.h"
#include "windows/qt_settings_store.h"

namespace trimba {
namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(QtSettingsStore, KeepsTheSettingsInAFolderItCreates) {
    testing::qtApp();
    QTemporaryDir dir;
    const QString path = dir.path() + "/config/trimba/trimba.ini";
    EXPECT_TRUE(QDir(QtSettingsStore(path).folder().c_str()).exists())
        << "made at once, for the statistics beside the settings";
    UserSettings changed;
    changed.sound = false;
    changed.showPoints = true;
    ASSERT_TRUE(QtSettingsStore(path).save(changed));
    EXPECT_EQ(QtSettingsStore(path).load(), changed);
    EXPECT_EQ(QtSettingsStore(path).folder(), (dir.path() + "/config/trimba").toStdString());
    EXPECT_TRUE(QtSettingsStore::defaultPath().endsWith("/trimba/trimba.ini"));
}

TEST(QtSettingsStore, ADamagedOrUnreadableFileGivesTheDefaults) {
    testing::qtApp();
    QTemporaryDir dir;
    const QString path = dir.path() + "/trimba.ini";
    const QByteArray damaged[] = {
        QByteArray("\0\xff\x01[settings\nsound=\xc3", 20),
        "[settings]\nsound=@ByteArray(false)\nshowPoints=@Variant(\\0\\0\\0\\x7f)\n",
        "[settings]\nsound=1, 2, 3\nchances=maybe\n",
        QByteArray(100000, '['),
    };
    for (const QByteArray& bytes : damaged) {
        writeFile(path, bytes);
        EXPECT_EQ(QtSettingsStore(path).load(), UserSettings{}) << bytes.left(30).toStdString();
        // The next change replaces the damaged file.
        UserSettings changed;
        changed.lastWords = true;
        EXPECT_TRUE(QtSettingsStore(path).save(changed)) << bytes.left(30).toStdString();
        EXPECT_EQ(QtSettingsStore(path).load(), changed) << bytes.left(30).toStdString();
    }
    // A folder where the file should be: nothing can be read, nothing is written over it.
    QFile::remove(path);
    ASSERT_TRUE(QDir(dir.path()).mkdir("trimba.ini"));
    EXPECT_EQ(QtSettingsStore(path).load(), UserSettings{});
    UserSettings changed;
    changed.sound = false;
    EXPECT_FALSE(QtSettingsStore(path).save(changed));
}

}  // namespace
}  // namespace trimba
