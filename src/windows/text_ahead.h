// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of a window's labels drawn ahead, while the window is made and comes on the screen.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>
#include <future>
#include <thread>
#include <vector>

namespace trimba {

// A text as a label draws it: in its font and colour, with those drawText() flags, in a place
// of that size (device-independent pixels) on a screen of that pixel ratio.
struct TextRequest {
    QString text;
    QFont font;
    QColor ink;
    int flags = 0;
    QSize size;
    qreal dpr = 1.0;
    bool operator==(const TextRequest&) const = default;
};

// Texts drawn ahead on a thread of their own (Qt draws text on images off the window system's
// thread), one after another, each handed out once it is done. The first text a font is drawn
// in costs the most: the font is found and opened, and each letter is drawn for the first time;
// drawn ahead, that is done while the window system makes and maps the window.
//
// Each text is drawn alone on a transparent image of its place's size. Laid over what lies
// under the label, it gives the pixels of drawing the text there; only where the edges of two
// letters overlap may a channel round one step apart.
//
// Drawn straight onto a window, text may be antialiased by subpixels, when the desktop asks for
// that; on a transparent image it never is. So the thread first draws a letter onto an opaque
// image, and where that shows coloured fringes, it draws nothing and hands out null images: the
// labels then draw themselves.
class TextsAhead {
  public:
    explicit TextsAhead(std::vector<TextRequest> requests);
    ~TextsAhead();
    TextsAhead(const TextsAhead&) = delete;
    TextsAhead& operator=(const TextsAhead&) = delete;

    // What will be drawn for request `k` of those given, handed out once: whoever takes it
    // holds the image alone.
    std::shared_future<QImage> take(std::size_t k) { return std::move(m_drawn[k]); }

  private:
    std::vector<TextRequest> m_requests;
    std::vector<std::promise<QImage>> m_promises;
    std::vector<std::shared_future<QImage>> m_drawn;
    std::thread m_thread;
};

}  // namespace trimba
