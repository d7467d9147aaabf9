// The sound files that the build writes, and the player that plays them: well-formed WAVE
// files, short and soft-edged, the same bytes every time; a player that stays quiet and
// unharmed by missing, broken or changed files.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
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

// The bytes of a chunk of a RIFF file: its id, its length, its body and the pad byte that
// keeps the next chunk at an even offset.
QByteArray chunk(const char* id, const QByteArray& body, qint64 statedLength = -1) {
    QByteArray b(id, 4);
    const auto n = static_cast<uint32_t>(statedLength < 0 ? body.size() : statedLength);
    for (int k = 0; k < 4; ++k)
        b.append(static_cast<char>((n >> (8 * k)) & 0xFF));
    b += body;
    if (body.size() % 2) b.append('\0');
    return b;
}

QByteArray formatBody(int tag, int channels, int rate, int bits) {
    QByteArray b;
    auto put = [&b](uint32_t v, int bytes) {
        for (int k = 0; k < bytes; ++k)
            b.append(static_cast<char>((v >> (8 * k)) & 0xFF));
    };
    const int frame = channels * bits / 8;
    put(tag, 2);
    put(channels, 2);
    put(rate, 4);
    put(rate * frame, 4);
    put(frame, 2);
    put(bits, 2);
    return b;
}

QByteArray riff(const QByteArray& chunks, const char* kind = "WAVE") {
    return chunk("RIFF", QByteArray(kind, 4) + chunks);
}

TEST(WaveFiles, PlayableOnlyWhenPcmFormatComesBeforeWholeFramesOfData) {
    const QByteArray mono16 = chunk("fmt ", formatBody(1, 1, 22050, 16));
    struct Case {
        const char* name;
        QByteArray file;
        int channels, rate, bits;
        qsizetype sampleBytes;  // 0: not playable
    };
    const Case cases[] = {
        {"16-bit mono", riff(mono16 + chunk("data", QByteArray(200, 'a'))), 1, 22050, 16, 200},
        {"8-bit stereo after an odd-sized chunk",
         riff(chunk("LIST", QByteArray(5, 'l')) + chunk("fmt ", formatBody(1, 2, 44100, 8)) +
              chunk("data", QByteArray(64, 'a'))),
         2, 44100, 8, 64},
        {"a half frame at the end is dropped", riff(mono16 + chunk("data", QByteArray(201, 'a'))),
         1, 22050, 16, 200},
        {"floating-point samples",
         riff(chunk("fmt ", formatBody(3, 1, 22050, 32)) + chunk("data", QByteArray(64, 'a'))), 0,
         0, 0, 0},
        {"24-bit samples",
         riff(chunk("fmt ", formatBody(1, 1, 22050, 24)) + chunk("data", QByteArray(60, 'a'))), 0,
         0, 0, 0},
        {"no channels",
         riff(chunk("fmt ", formatBody(1, 0, 22050, 16)) + chunk("data", QByteArray(64, 'a'))), 0,
         0, 0, 0},
        {"data before the format", riff(chunk("data", QByteArray(64, 'a')) + mono16), 0, 0, 0, 0},
        {"data longer than the file", riff(mono16 + chunk("data", QByteArray(64, 'a'), 100000)), 0,
         0, 0, 0},
        {"no data", riff(mono16), 0, 0, 0, 0},
        {"empty data", riff(mono16 + chunk("data", {})), 0, 0, 0, 0},
        {"not a WAVE", riff(mono16 + chunk("data", QByteArray(64, 'a')), "AVI "), 0, 0, 0, 0},
        {"not RIFF", QByteArray("RIFX") + riff(mono16).mid(4), 0, 0, 0, 0},
        {"nothing", {}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const trimba::WaveSound sound = trimba::parseWave(c.file);
        EXPECT_EQ(sound.playable(), c.sampleBytes > 0);
        if (!sound.playable()) continue;
        EXPECT_EQ(sound.channels, c.channels);
        EXPECT_EQ(sound.sampleRate, c.rate);
        EXPECT_EQ(sound.bitsPerSample, c.bits);
        EXPECT_EQ(sound.samples.size(), c.sampleBytes);
    }
}

TEST_F(SoundsTest, GeneratedFilesAreReadWithTheirFormat) {
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        const QByteArray b = readAll(file(n));
        const trimba::WaveSound sound = trimba::parseWave(b);
        ASSERT_TRUE(sound.playable());
        EXPECT_EQ(sound.channels, 1);
        EXPECT_EQ(sound.sampleRate, static_cast<int>(le32(b, 24)));
        EXPECT_EQ(sound.bitsPerSample, 16);
        EXPECT_EQ(sound.samples, b.mid(44));
    }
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

    // A new sound replaces the one still playing.
    player.play(file(2));
    EXPECT_EQ(player.current(), file(2));

    // A missing file or a folder plays nothing and stops what played.
    for (const QString& missing : {dir_.filePath("8.dll"), dir_.path(), QString()}) {
        player.play(missing);
        EXPECT_TRUE(player.current().isEmpty()) << missing.toStdString();
    }

    // Broken files are refused, the first time and every time after.
    for (const QString& broken : {garbage, empty}) {
        for (int again = 0; again < 2; ++again) {
            player.play(broken);
            EXPECT_TRUE(player.current().isEmpty()) << broken.toStdString();
        }
    }

    // Replaying the click reuses the sound read before: the file is not read again while it
    // keeps its size and time, even when its bytes were spoiled behind the player's back.
    const QString click = dir_.filePath("click.dll");
    ASSERT_TRUE(QFile::copy(file(1), click));
    player.play(click);
    ASSERT_EQ(player.current(), click);
    const QDateTime stamp = QFileInfo(click).lastModified();
    {
        QFile f(click);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.write(QByteArray(static_cast<int>(f.size()), 'x'));
        ASSERT_TRUE(f.flush());
        ASSERT_TRUE(f.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    player.play(click);
    EXPECT_EQ(player.current(), click);
}

TEST_F(SoundsTest, PlayerFollowsFilesDeletedOrReplacedOnDisk) {
    trimba::SoundPlayer player;
    const QString click = dir_.filePath("click.dll");
    ASSERT_TRUE(QFile::copy(file(1), click));
    player.play(click);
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
    EXPECT_TRUE(player.current().isEmpty());
    ASSERT_TRUE(QFile::remove(click));
    ASSERT_TRUE(QFile::copy(file(3), click));
    player.play(click);
    EXPECT_EQ(player.current(), click);
}

}  // namespace
