// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Images drawn ahead, on threads of their own, while the window system's thread goes on.

#include <QByteArray>
#include <QImage>
#include <atomic>
#include <functional>
#include <future>
#include <optional>
#include <thread>
#include <vector>

namespace trimba::art {

// Images drawn at an earlier run of the program and kept, each under a key that names all that
// went into drawing it (what, at what size, in what font, for what screen).
class KeptImages {
  public:
    virtual ~KeptImages() = default;
    // The image kept under `key`; a null image is kept too (nothing could be drawn ahead).
    virtual std::optional<QImage> find(const QByteArray& key) = 0;
    // An image drawn under `key` (on a drawing thread), to be kept for the next run.
    virtual void drawn(const QByteArray& key, const QImage& image) = 0;
};
// The kept images that the drawing ahead looks in first and hands what it draws to; none
// unless set. Set and cleared on the window system's thread, while nothing is drawn ahead.
void setKeptImages(KeptImages* kept);
KeptImages* keptImages();
// The part of a key that names an image's size and the pixel ratio it is drawn for:
// "71x96 @1".
QByteArray sizeKey(QSize size, qreal dpr);

// Draws the images of `jobs` on up to `threads` threads of their own (Qt paints on images off
// the window system's thread): each thread takes the next job, in the order given, when it is
// done with its last, so that none waits for another at the end. With one thread the jobs run
// in turn. It waits for its threads when it goes.
//
// Given `keys` (one for each job) while kept images are set, a job whose image is kept is done
// at once, without a thread, and each image drawn is handed to the kept images.
class DrawnAhead {
  public:
    DrawnAhead(std::vector<std::function<QImage()>> jobs, std::size_t threads,
               std::vector<QByteArray> keys = {});
    ~DrawnAhead();
    DrawnAhead(const DrawnAhead&) = delete;
    DrawnAhead& operator=(const DrawnAhead&) = delete;

    // The image of job `k`, once it is drawn; handed out once: whoever takes it holds the
    // image alone.
    std::shared_future<QImage> take(std::size_t k) { return std::move(m_results[k]); }

  private:
    std::vector<std::function<QImage()>> m_jobs;
    std::vector<std::size_t> m_toDraw;  // the jobs whose image is not kept, in order
    std::vector<std::promise<QImage>> m_drawn;
    std::vector<std::shared_future<QImage>> m_results;
    std::atomic<std::size_t> m_next{0};  // the next job for a thread that is free
    std::vector<std::thread> m_threads;
};

}  // namespace trimba::art
