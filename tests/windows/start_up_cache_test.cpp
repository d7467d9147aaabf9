// SPDX-License-Identifier: GPL-3.0-or-later
// What a start keeps for the next: the same images back, and none where anything they were
// drawn with has changed or the file is damaged.

#include "windows/start_up_cache.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>

#include "qt_app.h"
#include "settings/information_windows.h"
#include "view_fixture.h"

namespace trimba {
namespace {

// A picture with something in every channel, at a pixel ratio.
QImage pattern(QSize size, QImage::Format format, qreal dpr) {
    QImage image(size, format);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(200, 30, 90, 160));
        p.drawEllipse(QRectF(QPointF(1, 1), QSizeF(size) - QSizeF(2, 2)));
    }
    image.setDevicePixelRatio(dpr);
    return image;
}

// Makes the drawing ahead use a cache while it lives.
struct KeptWhileAlive {
    explicit KeptWhileAlive(StartUpCache& cache) {
        cache.screenReady();
        art::setKeptImages(&cache);
    }
    ~KeptWhileAlive() { art::setKeptImages(nullptr); }
};

struct Drawn {
    std::vector<QImage> images;
    int drawings = 0;  // the jobs that ran
};

// The images of `wanted`, drawn ahead under the keys "0", "1" ...
Drawn drawAhead(const std::vector<QImage>& wanted) {
    auto ran = std::make_shared<std::atomic<int>>(0);
    std::vector<std::function<QImage()>> jobs;
    std::vector<QByteArray> keys;
    for (std::size_t k = 0; k < wanted.size(); ++k) {
        jobs.emplace_back([ran, image = wanted[k]] {
            ++*ran;
            return image;
        });
        keys.push_back(QByteArray::number(static_cast<qulonglong>(k)));
    }
    Drawn drawn;
    {
        art::DrawnAhead ahead(std::move(jobs), 2, std::move(keys));
        for (std::size_t k = 0; k < wanted.size(); ++k)
            drawn.images.push_back(ahead.take(k).get());
    }
    drawn.drawings = *ran;
    return drawn;
}

// A variable of the environment set while it lives, as it was afterwards.
struct SetWhileAlive {
    SetWhileAlive(const char* variable, const QByteArray& value)
        : name(variable), old(qgetenv(variable)) {
        qputenv(name, value);
    }
    ~SetWhileAlive() {
        if (old.isNull())
            qunsetenv(name);
        else
            qputenv(name, old);
    }
    const char* name;
    QByteArray old;
};

// Where a file is now: changed by writing it anew, not when left alone.
std::pair<qint64, qint64> fileIdentity(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {0, 0};
    return {static_cast<qint64>(st.st_ino), static_cast<qint64>(st.st_mtim.tv_nsec)};
}

struct StartUpCacheTest : ::testing::Test {
    StartUpCacheTest() { testing::qtApp(); }

    QString path() const { return dir.filePath(QStringLiteral("cache/start-up")); }

    // A start that draws `drawn` ahead and keeps it.
    void keepImages(const std::vector<QImage>& drawn,
                    const RunningWith& with = RunningWith::now()) {
        StartUpCache cache(path(), with);
        KeptWhileAlive kept(cache);
        drawAhead(drawn);
        cache.keep();
    }

    QTemporaryDir dir;
    const std::vector<QImage> images{
        pattern(QSize(7, 5), QImage::Format_ARGB32_Premultiplied, 1.0),
        pattern(QSize(6, 4), QImage::Format_RGB32, 2.0),
        pattern(QSize(5, 3), QImage::Format_RGB888, 1.0),  // rows with padding
        QImage(),                                          // nothing could be drawn ahead
    };
};

TEST_F(StartUpCacheTest, TheNextStartGetsTheSameImagesWithoutDrawingThem) {
    keepImages(images);
    ASSERT_TRUE(QFileInfo::exists(path()));

    StartUpCache next(path());
    ASSERT_TRUE(next.usable());
    KeptWhileAlive kept(next);
    const Drawn again = drawAhead(images);
    EXPECT_EQ(again.drawings, 0);
    ASSERT_EQ(again.images.size(), images.size());
    for (std::size_t k = 0; k < images.size(); ++k) {
        EXPECT_EQ(again.images[k], images[k]) << k;
        EXPECT_EQ(again.images[k].format(), images[k].format()) << k;
        EXPECT_EQ(again.images[k].devicePixelRatio(), images[k].devicePixelRatio()) << k;
    }
    // A start that found everything writes nothing.
    const auto before = fileIdentity(path());
    next.keep();
    EXPECT_EQ(fileIdentity(path()), before);
}

TEST_F(StartUpCacheTest, AnImageNotKeptIsDrawnAndTheFileWrittenAnew) {
    keepImages({images[0]});
    const auto before = fileIdentity(path());
    {
        StartUpCache next(path());
        KeptWhileAlive kept(next);
        EXPECT_EQ(drawAhead(images).drawings, static_cast<int>(images.size()) - 1);
        next.keep();
    }
    EXPECT_NE(fileIdentity(path()), before);
    StartUpCache third(path());
    KeptWhileAlive kept(third);
    EXPECT_EQ(drawAhead(images).drawings, 0);
}

TEST_F(StartUpCacheTest, AnswersWhichFontsAreInstalledAsTheLastStartFound) {
    const QString installed = QStringLiteral("Liberation Sans");
    const QString missing = QStringLiteral("No Such Family Of Fonts");
    {
        StartUpCache cache(path());
        cache.screenReady();
        EXPECT_EQ(cache.installed(installed), fontInstalled(installed));
        EXPECT_FALSE(cache.installed(missing));
        cache.keep();
    }
    StartUpCache next(path());
    ASSERT_TRUE(next.usable());
    next.screenReady();
    EXPECT_EQ(next.installed(installed), fontInstalled(installed));
    EXPECT_FALSE(next.installed(missing));
    // Both answers were kept: the start asked nothing new, and writes nothing.
    const auto before = fileIdentity(path());
    next.keep();
    EXPECT_EQ(fileIdentity(path()), before);
}

// A start under another environment, font configuration or screen draws everything anew.
TEST_F(StartUpCacheTest, NothingIsUsedOnceWhatTheImagesWereDrawnWithHasChanged) {
    const SetWhileAlive config("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
    keepImages(images);
    ASSERT_TRUE(StartUpCache(path()).usable());

    // A variable that chooses how Qt scales or draws.
    {
        const SetWhileAlive policy("QT_SCALE_FACTOR_ROUNDING_POLICY", "PassThrough");
        EXPECT_FALSE(StartUpCache(path()).usable());
    }
    EXPECT_TRUE(StartUpCache(path()).usable());

    // A library of the program, rebuilt.
    const QString library = dir.filePath(QStringLiteral("libdrawing.so"));
    const auto writeLibrary = [&](const QByteArray& content) {
        QFile file(library);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    };
    writeLibrary("one build");
    RunningWith with = RunningWith::now();
    with.libraries.push_back(QFile::encodeName(library));
    keepImages(images, with);
    EXPECT_TRUE(StartUpCache(path(), with).usable());
    writeLibrary("another build");
    EXPECT_FALSE(StartUpCache(path(), with).usable());
    keepImages(images);

    // The desktop's font.
    const QFont font = QGuiApplication::font();
    QFont other = font;
    other.setPixelSize(font.pixelSize() > 0 ? font.pixelSize() + 3 : 23);
    QGuiApplication::setFont(other);
    {
        StartUpCache next(path());
        EXPECT_TRUE(next.usable());  // the answers of the fonts still hold
        KeptWhileAlive kept(next);
        EXPECT_EQ(drawAhead(images).drawings, static_cast<int>(images.size()));
    }
    QGuiApplication::setFont(font);

    // The user's own font configuration, made since.
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("config/fontconfig"))));
    EXPECT_FALSE(StartUpCache(path()).usable());
}

TEST_F(StartUpCacheTest, ADamagedFileIsReadAsNoneAndWrittenAnew) {
    keepImages(images);
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    ASSERT_TRUE(StartUpCache(path()).usable());

    const auto usableWith = [&](const QByteArray& content) {
        QFile damaged(path());
        EXPECT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write(content);
        damaged.close();
        return StartUpCache(path()).usable();
    };
    // Well summed but not what the program writes: cut short anywhere (in a stamp, a count, a
    // key, an image's pixels), with a stray byte after the last image, or all ones.
    const auto summed = [](QByteArray payload) {
        const quint64 sum = detail::startUpCacheChecksum(payload);
        return payload.append(reinterpret_cast<const char*>(&sum), sizeof sum);
    };
    const QByteArray payload = whole.left(whole.size() - 8);
    for (qsizetype length = 0; length < payload.size(); length += 1 + length / 16) {
        EXPECT_FALSE(usableWith(whole.left(length))) << length;
        EXPECT_FALSE(usableWith(summed(payload.left(length)))) << length;
    }
    EXPECT_FALSE(usableWith(summed(payload + 'x')));
    // A file of one image kept as none (no size, no pixels), which says it is a pixel large.
    keepImages({QImage()});
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray larger = file.readAll().chopped(8);
    file.close();
    // Its width, height and format, the last fields but its ratio and its pixels' length.
    for (const auto& [at, value] : {std::pair{24, 1}, {20, 1}, {16, int{QImage::Format_ARGB32}}})
        larger[larger.size() - at + 3] = static_cast<char>(value);
    EXPECT_FALSE(usableWith(summed(larger)));
    EXPECT_FALSE(usableWith(summed(QByteArray(payload.size(), '\xFF'))));
    // A byte changed anywhere: a stamp, a count, a key, a pixel, the sum.
    for (qsizetype at = 0; at < whole.size(); at += 1 + at / 8) {
        QByteArray changed = whole;
        changed[at] = static_cast<char>(changed[at] ^ 0x5A);
        EXPECT_FALSE(usableWith(changed)) << at;
    }

    // The next start draws everything and keeps it again.
    usableWith(whole.left(10));
    keepImages(images);
    EXPECT_TRUE(StartUpCache(path()).usable());
}

// The splash as its first paint shows it, from a start that draws it and from one that finds
// it kept: the same pixels.
using StartUpSplash = testing::Views;

TEST_F(StartUpSplash, ShowsTheSamePixelsFromWhatTheLastStartKept) {
    const QString file = dir.filePath(QStringLiteral("cache/start-up"));
    const auto firstPaint = [&](StartUpCache& cache) {
        KeptWhileAlive kept(cache);
        frmSplash splash(*game);
        auto view = open(splash);
        EXPECT_TRUE(view && QTest::qWaitForWindowExposed(view.get()));
        // The offscreen screen's picture of a window is what the window last painted.
        const QImage shown = view ? view->screen()->grabWindow(view->winId()).toImage() : QImage();
        splash.close();
        cache.keep();
        return shown;
    };
    StartUpCache first(file);
    EXPECT_FALSE(first.usable());
    const QImage drawn = firstPaint(first);
    ASSERT_FALSE(drawn.isNull());

    StartUpCache next(file);
    ASSERT_TRUE(next.usable());
    EXPECT_TRUE(next.showsSplash());  // its texts too: no font configuration needed
    const auto written = fileIdentity(file);
    EXPECT_EQ(firstPaint(next), drawn);
    // Everything was found: nothing new to keep.
    EXPECT_EQ(fileIdentity(file), written);
}

}  // namespace
}  // namespace trimba
