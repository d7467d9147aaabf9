// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Images drawn ahead, on threads of their own, while the window system's thread goes on.

#include <QImage>
#include <atomic>
#include <functional>
#include <future>
#include <thread>
#include <vector>

namespace trimba::art {

// Draws the images of `jobs` on up to `threads` threads of their own (Qt paints on images off
// the window system's thread): each thread takes the next job, in the order given, when it is
// done with its last, so that none waits for another at the end. With one thread the jobs run
// in turn. It waits for its threads when it goes.
class DrawnAhead {
  public:
    DrawnAhead(std::vector<std::function<QImage()>> jobs, std::size_t threads);
    ~DrawnAhead();
    DrawnAhead(const DrawnAhead&) = delete;
    DrawnAhead& operator=(const DrawnAhead&) = delete;

    // The image of job `k`, once it is drawn; handed out once: whoever takes it holds the
    // image alone.
    std::shared_future<QImage> take(std::size_t k) { return std::move(m_results[k]); }

  private:
    std::vector<std::function<QImage()>> m_jobs;
    std::vector<std::promise<QImage>> m_drawn;
    std::vector<std::shared_future<QImage>> m_results;
    std::atomic<std::size_t> m_next{0};  // the next job for a thread that is free
    std::vector<std::thread> m_threads;
};

}  // namespace trimba::art
