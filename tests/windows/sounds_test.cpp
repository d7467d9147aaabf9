// SPDX-License-Identifier: GPL-3.0-or-later
// The sound files that the build writes, and the player that plays them: well-formed WAVE
// files, short and soft-edged, the same bytes every time; the reading of WAVE files; a player
// that reads each file once and stays quiet and unharmed by missing, broken or changed files.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "qt_app.h"
#include "windows/sound_player.h"
#include "windows/wave_sound.h"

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

// A WAVE file's bytes: a format chunk of `tag`, `channels`, `rate` and `bits`, any chunks of
// `before` ahead of the data, and `frames` frames of data (the data chunk may claim more).
struct WaveSpec {
    uint16_t tag = 1;
    uint16_t channels = 1;
    uint32_t rate = 22050;
    uint16_t bits = 16;
    uint32_t frames = 100;
    uint32_t claimedFrames = 0;          // 0: as many as there are
    const QByteArray* before = nullptr;  // whole chunks between the format and the data
    bool extensible = false;  // the format chunk in its extensible form, sub-format `tag`
    int32_t blockAlignDelta = 0;
};

void put16(QByteArray& b, uint16_t v) {
    b.append(static_cast<char>(v & 0xFF)).append(static_cast<char>(v >> 8));
}
void put32(QByteArray& b, uint32_t v) {
    put16(b, static_cast<uint16_t>(v & 0xFFFF));
    put16(b, static_cast<uint16_t>(v >> 16));
}

QByteArray wave(const WaveSpec& w) {
    const uint16_t align = static_cast<uint16_t>(w.channels * w.bits / 8 + w.blockAlignDelta);
    QByteArray fmt;
    put16(fmt, w.extensible ? 0xFFFE : w.tag);
    put16(fmt, w.channels);
    put32(fmt, w.rate);
    put32(fmt, w.rate * align);
    put16(fmt, align);
    put16(fmt, w.bits);
    if (w.extensible) {
        put16(fmt, 22);
        put16(fmt, w.bits);
        put32(fmt, 0);  // no channel mask
        put16(fmt, w.tag);
        fmt.append("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    QByteArray data;
    for (uint32_t i = 0; i < w.frames * align; ++i)
        data.append(static_cast<char>(i * 7));
    QByteArray body = "WAVEfmt ";
    put32(body, static_cast<uint32_t>(fmt.size()));
    body += fmt + (w.before ? *w.before : QByteArray()) + "data";
    put32(body, (w.claimedFrames ? w.claimedFrames : w.frames) * align);
    body += data;
    QByteArray file = "RIFF";
    put32(file, static_cast<uint32_t>(body.size()));
    return file + body;
}

std::shared_ptr<const trimba::WaveSound> decode(const QByteArray& b) {
    return trimba::decodeWave(reinterpret_cast<const uint8_t*>(b.constData()),
                              static_cast<size_t>(b.size()));
}

TEST(WaveDecodingTest, TakesThePcmAndFloatFormatsAndRefusesEverythingElse) {
    using F = trimba::WaveSound::Format;
    QByteArray listChunk = "LIST";
    put32(listChunk, 5);
    listChunk += QByteArray("abcde\0", 6);  // an odd length, padded
    struct Case {
        const char* what;
        WaveSpec spec;
        bool plays;
        F format = F::S16;
        size_t bytes = 0;
    };
    const Case cases[] = {
        {"16-bit mono", {}, true, F::S16, 200},
        {"8-bit stereo", {.channels = 2, .bits = 8}, true, F::U8, 200},
        {"24-bit", {.rate = 48000, .bits = 24}, true, F::S24, 300},
        {"32-bit", {.bits = 32}, true, F::S32, 400},
        {"float", {.tag = 3, .bits = 32}, true, F::Float32, 400},
        {"extensible PCM", {.channels = 2, .extensible = true}, true, F::S16, 400},
        {"a chunk before the data", {.before = &listChunk}, true, F::S16, 200},
        {"data cut short by the end", {.frames = 10, .claimedFrames = 1000}, true, F::S16, 20},
        {"compressed", {.tag = 2, .bits = 4}, false},
        {"extensible compressed", {.tag = 2, .bits = 16, .extensible = true}, false},
        {"float of 16 bits", {.tag = 3}, false},
        {"12-bit", {.bits = 12}, false},
        {"no channel", {.channels = 0}, false},
        {"nine channels", {.channels = 9}, false},
        {"no rate", {.rate = 0}, false},
        {"frame size that does not fit", {.blockAlignDelta = 1}, false},
        {"no sample", {.frames = 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto sound = decode(wave(c.spec));
        ASSERT_EQ(sound != nullptr, c.plays);
        if (!sound) continue;
        EXPECT_EQ(sound->format, c.format);
        EXPECT_EQ(sound->channels, c.spec.channels);
        EXPECT_EQ(sound->rate, static_cast<int>(c.spec.rate));
        ASSERT_EQ(sound->samples.size(), c.bytes);
        EXPECT_EQ(sound->samples[3], static_cast<uint8_t>(3 * 7));  // the data, as it is
    }
    // Not a WAVE file at all, or cut short anywhere before its first sample.
    const QByteArray good = wave({});
    EXPECT_EQ(decode("RIFF\x10\0\0\0AVI LIST"), nullptr);
    for (int size : {0, 11, 12, 20, 36, 44, 45})
        EXPECT_EQ(decode(good.left(size)), nullptr) << size;
    EXPECT_NE(decode(good.left(46)), nullptr);
    // The data before the format.
    QByteArray swapped = good.left(12) + good.mid(36) + good.mid(12, 24);
    EXPECT_EQ(decode(swapped), nullptr);
}

TEST_F(SoundsTest, FilesAboveTheBoundOrNotFilesAreRefused) {
    const QString big = dir_.filePath("big.dll"), bound = dir_.filePath("bound.dll");
    // A valid sound, padded by a trailing chunk to the bound exactly and to one byte more.
    for (const auto& [path, size] : {std::pair{bound, trimba::kMaxSoundFileBytes},
                                     std::pair{big, trimba::kMaxSoundFileBytes + 1}}) {
        QByteArray bytes = readAll(file(1));
        QByteArray pad = "junk";
        put32(pad, static_cast<uint32_t>(size - bytes.size() - 8));
        bytes += pad;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.resize(static_cast<qint64>(size));
    }
    EXPECT_NE(trimba::readWaveFile(bound.toStdString()), nullptr);
    EXPECT_EQ(trimba::readWaveFile(big.toStdString()), nullptr);
    EXPECT_EQ(trimba::readWaveFile(dir_.path().toStdString()), nullptr);
    EXPECT_EQ(trimba::readWaveFile(dir_.filePath("8.dll").toStdString()), nullptr);
    EXPECT_EQ(trimba::readWaveFile(""), nullptr);
    // A pipe in the place of a sound is refused at once, not waited on for a writer.
    const std::string pipe = dir_.filePath("pipe.dll").toStdString();
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(trimba::readWaveFile(pipe), nullptr);
}

// The player keeps each file's sound after reading it once, reads it again only when the file
// has changed, and forgets it when the file has gone. No sound server answers here: playing
// is silent and the player comes to no harm.
TEST_F(SoundsTest, PlayerReadsEachFileOnceAndFollowsChangesOnDisk) {
    qputenv("PULSE_SERVER", QFile::encodeName(dir_.filePath("no-server")));
    const std::string click = dir_.filePath("click.dll").toStdString();
    ASSERT_TRUE(QFile::copy(file(1), QString::fromStdString(click)));
    {
        trimba::SoundPlayer player;
        player.play(click);
        const auto first = player.kept(click);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->rate, 22050);
        EXPECT_EQ(first->samples.size(), static_cast<size_t>(readAll(file(1)).size() - 44));
        player.play(file(2).toStdString());
        player.play(click);
        EXPECT_EQ(player.kept(click), first);  // not read again

        // Replaced by another sound: read again.
        ASSERT_TRUE(QFile::remove(QString::fromStdString(click)));
        ASSERT_TRUE(QFile::copy(file(3), QString::fromStdString(click)));
        player.play(click);
        const auto second = player.kept(click);
        ASSERT_NE(second, nullptr);
        EXPECT_NE(second, first);
        EXPECT_EQ(second->samples.size(), static_cast<size_t>(readAll(file(3)).size() - 44));

        // Gone: forgotten. Broken: kept as no sound, also when played again.
        ASSERT_TRUE(QFile::remove(QString::fromStdString(click)));
        player.play(click);
        EXPECT_EQ(player.kept(click), nullptr);
        {
            QFile f(QString::fromStdString(click));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("this is not a sound at all, just some text pretending to be one");
        }
        player.play(click);
        player.play(click);
        EXPECT_EQ(player.kept(click), nullptr);
        for (const QString& missing : {dir_.filePath("8.dll"), dir_.path(), QString()})
            player.play(missing.toStdString());
    }
    qunsetenv("PULSE_SERVER");
}

}  // namespace
