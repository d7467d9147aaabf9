// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures: every name draws at the size asked for, sharp at twice the pixel ratio, with
// the suit colours right; unknown names and unusable sizes draw nothing.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <set>
#include <string>
#include <vector>

#include "qt_app.h"
#include "windows/art/pictures.h"
#include "windows/view_kit.h"

namespace {

using trimba::art::picture;

struct Named {
    std::string name;
    QSize size;
};

std::vector<Named> everyPicture() {
    std::vector<Named> all;
    for (const char* code : {"ka", "k0", "kj", "kq", "kk", "ba", "b0", "bj", "bq", "bk", "pa",
                             "p0", "pj", "pq", "pk", "ca", "c0", "cj", "cq", "ck", "hh"})
        all.push_back({code, {71, 96}});
    for (int k = 1; k <= 6; ++k)
        all.push_back({"back" + std::to_string(k), {71, 96}});
    all.push_back({"wood", {800, 580}});
    all.push_back({"money", {65, 41}});
    all.push_back({"bank", {89, 65}});
    all.push_back({"stake", {67, 77}});
    for (const char* icon : {"ico0", "ico1", "hourglass", "cards", "calendar", "clock"})
        all.push_back({icon, {32, 32}});
    return all;
}

// How many pixels are not fully transparent, and how many of them are clearly red.
struct Coverage {
    int painted = 0;
    int red = 0;
};

Coverage coverage(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    Coverage c;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor px = image.pixelColor(x, y);
            if (px.alpha() == 0) continue;
            ++c.painted;
            if (px.red() > 150 && px.green() < 90 && px.blue() < 100) ++c.red;
        }
    }
    return c;
}

class PicturesTest : public ::testing::Test {
  protected:
    void SetUp() override { trimba::testing::qtApp(); }
};

TEST_F(PicturesTest, EveryNameDrawsAtItsDeviceSizeAtOneAndTwoTimes) {
    for (const Named& n : everyPicture()) {
        for (qreal dpr : {1.0, 2.0}) {
            SCOPED_TRACE(n.name + " at " + std::to_string(dpr));
            const QPixmap p = picture(n.name, n.size, dpr);
            ASSERT_FALSE(p.isNull());
            EXPECT_EQ(p.size(), n.size * dpr);
            EXPECT_DOUBLE_EQ(p.devicePixelRatio(), dpr);
            EXPECT_EQ(p.deviceIndependentSize().toSize(), n.size);
            // Most of the picture is drawn on (rounded card corners and icon margins aside).
            EXPECT_GT(coverage(p).painted, p.width() * p.height() / 4);
        }
    }
}

TEST_F(PicturesTest, EveryCardAndBackLooksDifferent) {
    std::set<QByteArray> seen;
    for (const Named& n : everyPicture()) {
        const QImage image = picture(n.name, n.size, 1.0).toImage();
        const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()),
                               static_cast<int>(image.sizeInBytes()));
        EXPECT_TRUE(seen.insert(bytes).second) << n.name << " looks like another picture";
    }
    // The two animation frames differ, so the icon visibly moves.
    EXPECT_NE(picture("ico0", {32, 32}, 1.0).toImage(), picture("ico1", {32, 32}, 1.0).toImage());
}

TEST_F(PicturesTest, HeartsAndDiamondsAreRedClubsAndSpadesAreNot) {
    const struct {
        const char* code;
        bool red;
    } cases[] = {{"ca", true},  {"c0", true},  {"ba", true},  {"b0", true},
                 {"ka", false}, {"k0", false}, {"pa", false}, {"p0", false}};
    for (const auto& c : cases) {
        const Coverage cov = coverage(picture(c.code, {71, 96}, 2.0));
        if (c.red)
            EXPECT_GT(cov.red, 400) << c.code;
        else
            EXPECT_EQ(cov.red, 0) << c.code;
    }
}

TEST_F(PicturesTest, TheWoodCoversTheTableWithoutHoles) {
    const QImage wood = picture("wood", {800, 580}, 1.0).toImage();
    EXPECT_FALSE(wood.hasAlphaChannel());
    // Warm brown: more red than green, more green than blue, everywhere we look.
    for (QPoint at : {QPoint(0, 0), QPoint(400, 290), QPoint(799, 579), QPoint(123, 456)}) {
        const QColor c = wood.pixelColor(at);
        EXPECT_GT(c.red(), c.green()) << at.x() << "," << at.y();
        EXPECT_GT(c.green(), c.blue()) << at.x() << "," << at.y();
    }
}

TEST_F(PicturesTest, UnknownNamesAndUnusableSizesDrawNothing) {
    for (const char* name :
         {"", "xx", "k1", "kaa", "back0", "back7", "back", "HH", "hand", "wood ", "ico2"})
        EXPECT_TRUE(picture(name, {71, 96}, 1.0).isNull()) << '"' << name << '"';
    const struct {
        QSize size;
        qreal dpr;
    } unusable[] = {{{0, 96}, 1.0},  {{71, 0}, 1.0},   {{-5, 96}, 1.0},
                    {{71, 96}, 0.0}, {{71, 96}, -2.0}, {{100000, 96}, 1.0}};
    for (const auto& u : unusable)
        EXPECT_TRUE(picture("ka", u.size, u.dpr).isNull())
            << u.size.width() << "x" << u.size.height() << " at " << u.dpr;
}

TEST_F(PicturesTest, CursorsAndWindowIcon) {
    for (const char* name : {"ico0", "ico1", "hand"}) {
        const QCursor c = trimba::art::cursor(name);
        EXPECT_EQ(c.shape(), Qt::BitmapCursor) << name;
        ASSERT_FALSE(c.pixmap().isNull()) << name;
        const QSize logical = c.pixmap().deviceIndependentSize().toSize();
        EXPECT_TRUE(QRect(QPoint(0, 0), logical).contains(c.hotSpot())) << name;
        // The tip of the cursor is on the drawing, not on empty space beside it.
        const QImage image = c.pixmap().toImage();
        const qreal dpr = c.pixmap().devicePixelRatio();
        const QPoint tip = (QPointF(c.hotSpot()) * dpr + QPointF(1, 1) * dpr).toPoint();
        EXPECT_GT(qAlpha(image.pixel(tip)), 0) << name;
    }
    EXPECT_EQ(trimba::art::cursor("nothing").shape(), Qt::ArrowCursor);

    const QIcon icon = trimba::art::windowIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (int side : {16, 32, 48})
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
}

}  // namespace

// The parts of the wood a window draws as they come into sight are the pixels of the whole
// wood at those places: along the edges, in the middle, at both pixel ratios.
TEST_F(PicturesTest, EveryPartOfTheWoodIsThatPartOfTheWholeWood) {
    for (qreal dpr : {1.0, 2.0}) {
        const QSize size(488, 287);
        const QImage whole = picture("wood", size, dpr).toImage();
        for (const QRect part : {QRect(0, 0, 488, 8), QRect(0, 8, 8, 270), QRect(480, 8, 8, 270),
                                 QRect(100, 100, 57, 3), QRect(0, 0, 488, 287)}) {
            const QRect device(part.topLeft() * dpr, part.size() * dpr);
            SCOPED_TRACE(std::to_string(device.x()) + "," + std::to_string(device.y()) + " at " +
                         std::to_string(dpr));
            const QImage piece = trimba::art::picturePart("wood", size, device, dpr);
            ASSERT_EQ(piece.size(), device.size());
            EXPECT_EQ(piece.convertToFormat(whole.format()), whole.copy(device));
        }
    }
    // Only the wood is drawn in parts, and only inside itself.
    EXPECT_TRUE(trimba::art::picturePart("ka", {71, 96}, QRect(0, 0, 10, 10), 1.0).isNull());
    EXPECT_TRUE(trimba::art::picturePart("wood", {100, 100}, QRect(90, 90, 20, 20), 1.0).isNull());
}

// The table top keeps its wood more compactly than it draws it: painted in the parts a game
// repaints (a card's place, the ring around it, then the rest), it comes out as painted whole,
// at whole and at fractional screen scales.
TEST_F(PicturesTest, TheTableTopPaintedInPartsIsTheTableTopPaintedWhole) {
    const QSize size(799, 581);
    const QRect card(100, 100, 71, 96), ring = card.adjusted(-9, -7, 9, 7);
    const std::vector<QRegion> parts = {QRegion(card), QRegion(ring) - card,
                                        QRegion(0, 0, 799, 581) - ring};
    for (qreal dpr : {1.0, 2.0, 1.5}) {
        SCOPED_TRACE(dpr);
        auto canvas = [&] {
            QImage image((QSizeF(size) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(dpr);
            image.fill(Qt::magenta);
            return image;
        };
        auto paint = [&](trimba::Background& top, QImage& image, const QRegion& region) {
            QPainter p(&image);
            p.setClipRegion(region);
            top.paint(p, region, size, dpr);
        };
        trimba::Background whole(Qt::black), inParts(Qt::black);
        whole.set(Qt::black, "wood");
        inParts.set(Qt::black, "wood");
        QImage expected = canvas(), painted = canvas();
        paint(whole, expected, QRegion(0, 0, 799, 581));
        for (const QRegion& part : parts)
            paint(inParts, painted, part);
        EXPECT_EQ(painted, expected);
        // Painted again over what is there, a part stays as it was.
        paint(inParts, painted, QRegion(card));
        EXPECT_EQ(painted, expected);
    }
}

// A picture drawn ahead on a thread of its own is handed out with the pixels it has when it is
// drawn on the spot, once; the Russian and the English ranks each as they were when asked for.
TEST_F(PicturesTest, PicturesDrawnAheadAreThePicturesDrawnOnTheSpot) {
    using trimba::art::PicturesAhead;
    const std::vector<trimba::art::PictureRequest> asked = {
        {"ka", {71, 96}, 1.0},    {"pq", {71, 96}, 2.0},   {"money", {65, 41}, 1.0},
        {"stake", {43, 43}, 2.0}, {"ico0", {25, 25}, 1.0}, {"back3", {71, 96}, 1.0}};
    for (bool english : {false, true}) {
        trimba::art::setEnglishRanks(english);
        PicturesAhead ahead(asked);
        for (const auto& r : asked) {
            SCOPED_TRACE(r.name + (english ? " in English" : " in Russian"));
            const QPixmap drawn = ahead.take(r.name, r.logicalSize, r.dpr);
            ASSERT_FALSE(drawn.isNull());
            EXPECT_DOUBLE_EQ(drawn.devicePixelRatio(), r.dpr);
            EXPECT_EQ(drawn.toImage(), picture(r.name, r.logicalSize, r.dpr).toImage());
            EXPECT_TRUE(ahead.take(r.name, r.logicalSize, r.dpr).isNull()) << "handed out twice";
        }
        // What was not asked for is not there.
        EXPECT_TRUE(ahead.take("ka", {72, 96}, 1.0).isNull());
        EXPECT_TRUE(ahead.take("xx", {10, 10}, 1.0).isNull());
    }
    trimba::art::setEnglishRanks(false);
}

// Once a window has gone, the pictures only the cache still holds are let go and drawn again
// when asked for, with the same pixels; a picture still shown stays kept.
TEST_F(PicturesTest, PicturesNoOneShowsAreLetGo) {
    const QPixmap shown = picture("kk", {71, 96}, 1.0);
    qint64 goneKey = 0;
    QImage goneImage;
    {
        const QPixmap gone = picture("bq", {71, 96}, 1.0);
        goneKey = gone.cacheKey();
        goneImage = gone.toImage();
    }
    EXPECT_EQ(picture("bq", {71, 96}, 1.0).cacheKey(), goneKey) << "kept while not let go";
    trimba::art::forgetUnshownPictures();
    EXPECT_EQ(picture("kk", {71, 96}, 1.0).cacheKey(), shown.cacheKey());
    const QPixmap again = picture("bq", {71, 96}, 1.0);
    EXPECT_NE(again.cacheKey(), goneKey);
    EXPECT_EQ(again.toImage(), goneImage);
}
