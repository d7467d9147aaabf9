// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every picture of the game, drawn by our own code at any device pixel ratio.

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "windows/art/drawn_ahead.h"

namespace trimba::art {

// The picture of that name at `logicalSize` (device-independent pixels) for a screen of
// device pixel ratio `dpr`. Names: the 21 card codes ("ka" .. "ck", "hh" the Joker),
// "back1" .. "back6", "wood" (800 x 580), "money", "bank", "stake", "ico0", "ico1",
// "hourglass", "cards", "calendar", "clock". An unknown name gives an empty pixmap.
// Small pictures are kept once drawn; a large one (the wood) is drawn again when asked for
// again, so that it lasts only as long as the pixmaps of those who show it.
QPixmap picture(const std::string& name, QSize logicalSize, qreal dpr);
// Lets go of the pictures kept that no one shows any longer (those of a window that has
// gone): they are drawn again when asked for.
void forgetUnshownPictures();
// The part `devicePart` (device pixels) of the wood as large as `logicalSize`, for a window
// that shows it a piece at a time as the pieces come into sight: each pixel comes out as in
// the whole picture. A null image for any other picture and for a part outside the picture.
QImage picturePart(const std::string& name, QSize logicalSize, QRect devicePart, qreal dpr);

// A picture a window is about to show: its name, its size and the pixel ratio of its screen.
struct PictureRequest {
    std::string name;
    QSize logicalSize;
    qreal dpr = 1.0;
};

// Pictures drawn ahead for a window about to show them, on two threads of their own (the
// pictures are painted on images, which Qt allows off the window system's thread), while the
// window is made and comes on the screen. While it lives, picture() hands out each of them
// once it is done instead of drawing it. Unknown names and unusable sizes are left out; when
// the cards' ranks change meanwhile, what was drawn ahead is not used. It waits for its threads
// when it goes.
class PicturesAhead {
  public:
    explicit PicturesAhead(const std::vector<PictureRequest>& requests);
    ~PicturesAhead();
    PicturesAhead(const PicturesAhead&) = delete;
    PicturesAhead& operator=(const PicturesAhead&) = delete;

    // The picture drawn ahead for that request, once it is done; a null pixmap when none was
    // asked for, or when it has been taken already.
    QPixmap take(const std::string& name, QSize logicalSize, qreal dpr);

  private:
    struct Job {
        PictureRequest request;
        std::shared_future<QImage> result;
        bool taken = false;
    };
    std::vector<Job> m_jobs;  // the largest first
    std::unique_ptr<DrawnAhead> m_drawing;
    int m_edition = 0;
};

// The cards' corners show the ranks in Russian (Т, К, Д, В) or in English (A, K, Q, J), as the
// game's language is. A change makes every picture new: pictureEdition() counts the changes,
// so that a widget that keeps a picture draws it again.
void setEnglishRanks(bool english);
int pictureEdition();

// The window icon of the game, drawn at whatever size it is asked for.
QIcon windowIcon();
// The custom mouse cursors: "ico0", "ico1" (the two frames of the animation) and "hand"
// (over the card backs of the card-back window).
QCursor cursor(const std::string& name);

}  // namespace trimba::art
