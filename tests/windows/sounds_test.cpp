// SPDX-License-Identifier: GPL-3.0-or-later
// The sound files that the build writes, and the player that plays them: well-formed WAVE
// files, short and soft-edged, the same bytes every time; a player that stays quiet and
// unharmed by missing, broken or changed files.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "qt_app.h"
#include "windows/sound_player.h"

namespace {

uint32_t le32(const QByteArray& b, int at) {
    return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8 |
           static_cast<uint8_t>(b[at + 2]) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
uint16_t le16(const QByteArray& b, int at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1])
                                                                   << 8);
}
int16_t sample(const QByteArray& b, int index) {
    return static_cast<int16_t>(le16(b, 44 + 2 * index));
}

// Runs the sound generator with the arguments given; its exit code, or -1 if it did not run.
int runGenerator(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(TRIMBA_MAKE_SOUNDS), arguments);
    if (!process.waitForFinished(60000)) return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SoundsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        trimba::testing::qtApp();
        ASSERT_TRUE(dir_.isValid());
        ASSERT_EQ(runGenerator({dir_.path()}), 0);
    }
    QString file(int n) const { return dir_.filePath(QString::number(n) + ".dll"); }

    QTemporaryDir dir_;
};

TEST_F(SoundsTest, GeneratorWritesSevenShortSoftPcmWaveFiles) {
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        const QByteArray b = readAll(file(n));
        ASSERT_GE(b.size(), 44);
        EXPECT_EQ(b.left(4), "RIFF");
        EXPECT_EQ(le32(b, 4), static_cast<uint32_t>(b.size() - 8));
        EXPECT_EQ(b.mid(8, 8), "WAVEfmt ");
        EXPECT_EQ(le32(b, 16), 16u);  // plain PCM format chunk
        EXPECT_EQ(le16(b, 20), 1);    // PCM
        EXPECT_EQ(le16(b, 22), 1);    // mono
        const uint32_t rate = le32(b, 24);
        EXPECT_TRUE(rate == 22050 || rate == 44100) << rate;
        EXPECT_EQ(le32(b, 28), rate * 2);  // bytes per second
        EXPECT_EQ(le16(b, 32), 2);         // bytes per frame
        EXPECT_EQ(le16(b, 34), 16);        // bits per sample
        EXPECT_EQ(b.mid(36, 4), "data");
        const uint32_t dataBytes = le32(b, 40);
        ASSERT_EQ(dataBytes, static_cast<uint32_t>(b.size() - 44));
        const int frames = static_cast<int>(dataBytes / 2);
        const double seconds = static_cast<double>(frames) / rate;
        EXPECT_GE(seconds, 0.05);
        EXPECT_LE(seconds, 1.5);
        // Audible, never clipped, and fading in and out instead of starting or ending with a
        // click.
        int peak = 0;
        for (int i = 0; i < frames; ++i)
            peak = std::max(peak, std::abs(int{sample(b, i)}));
        EXPECT_GT(peak, 8000);
        EXPECT_LT(peak, 32767);
        EXPECT_LT(std::abs(int{sample(b, 0)}), 400);
        EXPECT_LT(std::abs(int{sample(b, frames - 1)}), 400);
    }
}

TEST_F(SoundsTest, GeneratorIsDeterministicAndReportsFailures) {
    QTemporaryDir again;
    ASSERT_EQ(runGenerator({again.path()}), 0);
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(readAll(file(n)), readAll(again.filePath(QString::number(n) + ".dll"))) << n;
    EXPECT_NE(runGenerator({}), 0);
    EXPECT_NE(runGenerator({dir_.filePath("no/such/folder")}), 0);
}

// Lets the event loop run until the loading of `path` has ended, well or badly; false if it is
// still loading after a generous while.
bool settle(const QString& path, trimba::SoundPlayer& player) {
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        bool loading = false;
        for (QSoundEffect* e : player.findChildren<QSoundEffect*>())
            if (QFileInfo(e->source().toLocalFile()) == QFileInfo(path) &&
                e->status() == QSoundEffect::Loading)
                loading = true;
        if (!loading) return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return false;
}

TEST_F(SoundsTest, PlayerPlaysGoodFilesAndStaysQuietOnMissingOrBrokenOnes) {
    trimba::SoundPlayer player;
    const QString garbage = dir_.filePath("garbage.dll");
    {
        QFile f(garbage);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is not a sound at all, just some text pretending to be one");
    }
    const QString empty = dir_.filePath("empty.dll");
    QFile(empty).open(QIODevice::WriteOnly);

    player.play(file(1));
    EXPECT_EQ(player.current(), file(1));
    ASSERT_TRUE(settle(file(1), player));
    EXPECT_EQ(player.current(), file(1));

    // A new sound replaces the one still playing.
    player.play(file(2));
    EXPECT_EQ(player.current(), file(2));

    // A missing file or a folder plays nothing and stops what played.
    for (const QString& missing : {dir_.filePath("8.dll"), dir_.path(), QString()}) {
        player.play(missing);
        EXPECT_TRUE(player.current().isEmpty()) << missing.toStdString();
    }

    // Broken files fail to load; from then on they are refused at once.
    for (const QString& broken : {garbage, empty}) {
        player.play(broken);
        ASSERT_TRUE(settle(broken, player));
        EXPECT_TRUE(player.current().isEmpty()) << broken.toStdString();
        player.play(broken);
        EXPECT_TRUE(player.current().isEmpty()) << broken.toStdString();
    }

    // Replaying the click reuses the loaded sound.
    player.play(file(1));
    player.play(file(1));
    EXPECT_EQ(player.findChildren<QSoundEffect*>().size(), 3);  // 1, 2 and the garbage
    EXPECT_EQ(player.current(), file(1));
}

TEST_F(SoundsTest, PlayerFollowsFilesDeletedOrReplacedOnDisk) {
    trimba::SoundPlayer player;
    const QString click = dir_.filePath("click.dll");
    ASSERT_TRUE(QFile::copy(file(1), click));
    player.play(click);
    ASSERT_TRUE(settle(click, player));
    ASSERT_EQ(player.current(), click);

    // Deleting the file silences it, although it was loaded before.
    ASSERT_TRUE(QFile::remove(click));
    player.play(click);
    EXPECT_TRUE(player.current().isEmpty());

    // A broken file put in its place is not played; a good one again is.
    {
        QFile f(click);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(300, '\x7f'));
    }
    player.play(click);
    ASSERT_TRUE(settle(click, player));
    EXPECT_TRUE(player.current().isEmpty());
    ASSERT_TRUE(QFile::remove(click));
    ASSERT_TRUE(QFile::copy(file(3), click));
    player.play(click);
    ASSERT_TRUE(settle(click, player));
    EXPECT_EQ(player.current(), click);
}

}  // namespace
