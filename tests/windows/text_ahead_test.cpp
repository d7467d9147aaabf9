// SPDX-License-Identifier: GPL-3.0-or-later
// A label's text drawn ahead on another thread: laid over the window at the label's first
// paint, it gives the pixels the label draws itself, and it is shown only while the label still
// draws that text. A label that sizes itself to its text takes the size its text was measured
// at on that thread, the size it gives itself.

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <future>
#include <memory>
#include <string>

#include "qt_app.h"
#include "settings/information_windows.h"
#include "view_fixture.h"
#include "windows/fonts.h"
#include "windows/text_ahead.h"
#include "windows/view_kit.h"

namespace trimba {
namespace {

// A grey place with one label of plain text on it, as the windows make them.
struct Place {
    // Both widgets get fixed sizes, so two shots can be compared pixel by pixel. The label ends at
    // x = 7 + 400 = 407 and y = 9 + 60 = 69, inside the 420 by 80 ground, so none of it is cut
    // off.
    Place() {
        ground.resize(420, 80);
        ground.setAutoFillBackground(true);
        QPalette pal = ground.palette();
        pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
        ground.setPalette(pal);
        // The ground is the label's parent and deletes it, which is why the plain pointer is never
        // deleted here.
        label = new ClickLabel(&ground, {});
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setGeometry(7, 9, 400, 60);
    }
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;
    // Sets only the text, font, alignment, wrapping and ink. The outline, the style sheet, the
    // enabled state and the size stay as an earlier step left them, so a test that reuses the
    // place must put those back itself.
    void show(const QString& text, const QFont& font, QColor ink, Qt::Alignment alignment,
              bool wrap) {
        label->setText(text);
        label->setFont(font);
        label->setAlignment(alignment);
        label->setWordWrap(wrap);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, ink);
        label->setPalette(pal);
    }
    // Each call paints the label once, even with the ground not on the screen. It therefore uses
    // up an image handed to the label, and the order of shots and hand-overs matters in the tests.
    QImage shot() { return ground.grab().toImage(); }

    // Must stay above ground: members are constructed in the order of their declaration, and a
    // QWidget needs the application to exist already.
    QApplication& app = testing::qtApp();
    QWidget ground;
    ClickLabel* label = nullptr;
};

// The largest difference of a colour channel between two pictures of one size (256 when
// their sizes differ).
int largestDifference(const QImage& a, const QImage& b) {
    // Channels differ by 255 at most, so 256 fails whatever tolerance a caller allows.
    if (a.size() != b.size()) return 256;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

TEST(TextsAhead, ATextDrawnAheadShowsThePixelsOfTheLabelsOwnPainting) {
    Place place;
    const QString russian = QString::fromUtf8("Авторы: команда программы «Тримба», 2.1 $");
    const struct Case {
        const char* what;
        QFont font;
        QColor ink;
        Qt::Alignment alignment;
        bool wrap;
    } cases[] = {
        {"serif, bold, centred", timesFont(18, true), QColor(0, 0, 0xFF),
         Qt::AlignHCenter | Qt::AlignTop, false},
        {"large sans, bold", windowFont("Arial", 30.75, true), QColor(0xFF, 0, 0),
         Qt::AlignHCenter | Qt::AlignTop, false},
        {"small sans", sansFont(8.25), QColor(0, 0, 0), Qt::AlignLeft | Qt::AlignTop, false},
        {"small sans, bold, wrapped", sansFont(8.25, true), QColor(0x80, 0, 0),
         Qt::AlignLeft | Qt::AlignTop, true},
        {"right and bottom", sansFont(12), QColor(0xFF, 0xFF, 0xFF),
         Qt::AlignRight | Qt::AlignBottom, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The wrapped case takes the text twice, joined by a blank, to give the 400 pixel wide
        // label more to break into lines.
        place.show(c.wrap ? russian + " " + russian : russian, c.font, c.ink, c.alignment, c.wrap);
        // Taken before anything is handed over, so this is the label's own drawing.
        const QImage own = place.shot();

        const std::optional<TextRequest> request = place.label->textRequest();
        ASSERT_TRUE(request.has_value());
        const auto ahead = drawTextsAhead({*request});
        const std::shared_future<QImage> drawn = ahead->take(0);
        // get() waits for the drawing, and being a shared future it can be read again by the
        // label. A null image must stop the test here: the label would then draw the text itself
        // and the comparison below would pass without proving anything.
        ASSERT_FALSE(drawn.get().isNull()) << "the text was not drawn ahead";
        place.label->setTextAhead(*request, drawn);
        // Where the edges of two letters overlap, mixing them on the transparent image first
        // may round one step of a channel apart; nowhere more.
        EXPECT_LE(largestDifference(place.shot(), own), 1);
    }
}

TEST(TextsAhead, ALabelShowsItsTextDrawnAheadOnlyWhileItStillDrawsThatText) {
    Place place;
    place.show(QStringLiteral("Version 2.1"), sansFont(8.25), Qt::black,
               Qt::AlignLeft | Qt::AlignTop, false);
    const QImage own = place.shot();
    const TextRequest request = *place.label->textRequest();
    // A ratio of 1.25 has the floor 1 and skips the test, while 2.0 equals its floor and goes on.
    if (request.dpr != std::floor(request.dpr))
        GTEST_SKIP() << "a text is drawn ahead for whole device pixels only";
    // What the label is handed stands out: a magenta image of its size.
    const auto handed = [&](bool null) {
        // The promise is fulfilled before the label gets its future, so no thread is needed and
        // nothing waits. The shared future keeps the image alive after the local promise is gone.
        std::promise<QImage> promise;
        QImage marked;
        if (!null) {
            marked = QImage(request.size, QImage::Format_ARGB32_Premultiplied);
            marked.fill(Qt::magenta);
        }
        promise.set_value(marked);
        place.label->setTextAhead(request, promise.get_future().share());
    };
    // The colour a shot shows a little inside the label's corner.
    const auto inside = [](const QImage& shot) {
        // The label's corner is at (7, 9), so the point is (10, 12) in widget coordinates; at a
        // ratio of 2 that is pixel (20, 24) of the shot.
        return shot.pixelColor(QPoint(7 + 3, 9 + 3) * shot.devicePixelRatio());
    };

    handed(false);
    EXPECT_EQ(inside(place.shot()), QColor(Qt::magenta)) << "the first paint";
    // The shot above used up the magenta image, so this second paint has to match the label's own
    // drawing exactly.
    EXPECT_EQ(place.shot(), own) << "shown once only";

    // A future that yields a null image must leave the label drawing its text itself.
    handed(true);
    EXPECT_EQ(place.shot(), own) << "nothing drawn ahead";

    handed(false);
    // Changed after the hand-over, so the image belongs to a request the label no longer matches.
    place.label->setText(QStringLiteral("Version 2.2"));
    const QImage changed = place.shot();
    EXPECT_NE(inside(changed), QColor(Qt::magenta)) << "another text";
    // Not being magenta is not enough: the label must also have drawn the new text instead of the
    // old one.
    EXPECT_NE(changed, own);

    // The text is put back first, so the request fits the label again and disabling it is the only
    // thing left that can turn the image away.
    place.label->setText(QStringLiteral("Version 2.1"));
    handed(false);
    place.label->setEnabled(false);
    EXPECT_NE(inside(place.shot()), QColor(Qt::magenta)) << "a disabled label";
}

TEST(TextsAhead, ALabelThatDrawsMoreThanItsTextAsksForNone) {
    Place place;
    place.show(QStringLiteral("500 $"), sansFont(8.25), Qt::black, Qt::AlignLeft, false);
    EXPECT_TRUE(place.label->textRequest().has_value());
    place.label->setOutline(true);
    EXPECT_TRUE(place.label->textRequest().has_value()) << "a dark text has no edge";
    // The outline set above survives this call, so only the ink differs from the request that was
    // granted.
    place.show(QStringLiteral("500 $"), sansFont(8.25), Qt::white, Qt::AlignLeft, false);
    EXPECT_FALSE(place.label->textRequest().has_value()) << "a light text with an edge";
    // Taken off again, so that the style sheet alone accounts for the next refusal; it is cleared
    // in turn before the empty text is tried.
    place.label->setOutline(false);
    place.label->setStyleSheet(QStringLiteral("QLabel { border: 1px solid black; }"));
    EXPECT_FALSE(place.label->textRequest().has_value()) << "a style sheet";
    place.label->setStyleSheet({});
    place.label->setText({});
    EXPECT_FALSE(place.label->textRequest().has_value()) << "no text";
}

TEST(TextsAhead, ALabelSizedToItsTextTakesTheSizeItGivesItself) {
    Place place;
    // The blank at the end takes up width but leaves no ink, so a size taken from the drawn pixels
    // alone would come out too small for it.
    const struct Case {
        const char* what;
        QString text;
        QFont font;
        Qt::Alignment alignment;
    } cases[] = {
        {"the splash's version", QStringLiteral("Version 2.1"), sansFont(8.25),
         Qt::AlignLeft | Qt::AlignTop},
        {"large, bold, centred", QString::fromUtf8("ТРИМБА"), windowFont("Arial", 30.75, true),
         Qt::AlignHCenter | Qt::AlignTop},
        {"a tab, right and bottom", QString::fromUtf8("Счёт:\t500 $"), timesFont(18),
         Qt::AlignRight | Qt::AlignBottom},
        {"a blank at the end", QStringLiteral("2.1 "), sansFont(12, true), Qt::AlignCenter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        place.show(c.text, c.font, Qt::black, c.alignment, false);
        // The label's own measuring gives the reference size and shot. Its corner stays where it
        // was, so the later shot can be laid over this one.
        place.label->adjustSize();
        const QSize own = place.label->size();
        const QImage ownShot = place.shot();

        // From here the order counts: the label gives up its size, makes its request, is handed
        // the drawing and only then fits itself. Until fitToText() it is 0 by 0.
        place.label->fitLater();
        EXPECT_EQ(place.label->size(), QSize(0, 0));
        const std::optional<TextRequest> request = place.label->textRequest();
        ASSERT_TRUE(request.has_value());
        EXPECT_TRUE(request->fitted);
        // Leaves the label without a size, which does no harm: the next case starts with show()
        // and adjustSize().
        if (request->dpr != std::floor(request->dpr)) continue;
        const auto ahead = drawTextsAhead({*request});
        const std::shared_future<QImage> drawn = ahead->take(0);
        ASSERT_FALSE(drawn.get().isNull()) << "the text was not drawn ahead";
        place.label->setTextAhead(*request, drawn);
        place.label->fitToText();
        EXPECT_EQ(place.label->size(), own);
        EXPECT_LE(largestDifference(place.shot(), ownShot), 1) << "the text drawn ahead shows";
    }

    // A text changed before the label takes its size is measured anew.
    place.show(QStringLiteral("Version 2.1"), sansFont(8.25), Qt::black,
               Qt::AlignLeft | Qt::AlignTop, false);
    place.label->fitLater();
    const TextRequest request = *place.label->textRequest();
    const auto ahead = drawTextsAhead({request});
    place.label->setTextAhead(request, ahead->take(0));
    // The size measured ahead is that of the shorter "Version 2.1", so taking it over would cut
    // this text off.
    place.label->setText(QStringLiteral("Version 2.1 and more"));
    place.label->fitToText();
    const QSize changed = place.label->size();
    // Run only after the fitted size is saved, since it overwrites the size it is compared with.
    place.label->adjustSize();
    EXPECT_EQ(changed, place.label->size());

    // A wrapped text is not measured ahead: its height follows its width.
    place.label->setWordWrap(true);
    place.label->fitLater();
    EXPECT_FALSE(place.label->textRequest().has_value());
    // With no request there is no size from the other thread, yet the label must not be left at
    // the 0 by 0 that fitLater() gave it.
    place.label->fitToText();
    EXPECT_FALSE(place.label->size().isEmpty());
}

using SplashLabels = testing::Views;

TEST_F(SplashLabels, TheVersionLabelHasTheSizeOfItsTextOnceTheSplashIsOnTheScreen) {
    // Declared before the view, so the view is destroyed first and never outlives its model.
    frmSplash splash(*game);
    auto view = open(splash);
    ASSERT_TRUE(view);
    // Runs the event loop until the window is exposed or the wait times out, so the size is read
    // as the player would see it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    auto* version = view->findChild<QLabel*>(QStringLiteral("Label3"));
    ASSERT_NE(version, nullptr);
    // Saved before adjustSize() replaces it with the size the text asks for.
    const QSize shown = version->size();
    EXPECT_FALSE(shown.isEmpty());
    version->adjustSize();
    EXPECT_EQ(shown, version->size());
    splash.close();
}

}  // namespace
}  // namespace trimba
