// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/art/drawn_ahead.h"

#include <algorithm>

namespace trimba::art {

namespace {

// The constructor settles each job's promise in one of two ways: at once from the kept images, or
// later from a worker that claims the next entry of m_toDraw through a shared atomic counter.
// Callers meet either result through the same kind of future, and the destructor joins the
// workers.
KeptImages* g_kept = nullptr;

}  // namespace

void setKeptImages(KeptImages* kept) {
    g_kept = kept;
}

KeptImages* keptImages() {
    return g_kept;
}

QByteArray sizeKey(QSize size, qreal dpr) {
    return QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height()) + " @" +
           QByteArray::number(dpr, 'g', 17);
}

DrawnAhead::DrawnAhead(std::vector<std::function<QImage()>> jobs, std::size_t threads,
                       std::vector<QByteArray> keys)
    : m_jobs(std::move(jobs)), m_drawn(m_jobs.size()) {
    m_results.reserve(m_drawn.size());
    for (std::promise<QImage>& drawn : m_drawn)
        m_results.push_back(drawn.get_future().share());
    // A key count that differs from the job count turns the kept images off, so keys[k] stays in
    // range.
    KeptImages* kept = keys.size() == m_jobs.size() ? g_kept : nullptr;
    for (std::size_t k = 0; k < m_jobs.size(); ++k) {
        if (std::optional<QImage> image = kept ? kept->find(keys[k]) : std::nullopt) {
            m_drawn[k].set_value(std::move(*image));
            continue;
        }
        if (kept)
            m_jobs[k] = [kept, key = std::move(keys[k]), job = std::move(m_jobs[k])] {
                QImage image = job();
                kept->drawn(key, image);
                return image;
            };
        m_toDraw.push_back(k);
    }
    // m_toDraw is complete before a thread starts, so the workers read it without a lock.
    for (std::size_t t = 0; t < std::min(threads, m_toDraw.size()); ++t) {
        m_threads.emplace_back([this] {
            for (std::size_t n = m_next++; n < m_toDraw.size(); n = m_next++)
                m_drawn[m_toDraw[n]].set_value(m_jobs[m_toDraw[n]]());
        });
    }
}

DrawnAhead::~DrawnAhead() {
    for (std::thread& t : m_threads)
        t.join();
}

}  // namespace trimba::art
