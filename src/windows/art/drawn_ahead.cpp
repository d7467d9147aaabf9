// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/art/drawn_ahead.h"

#include <algorithm>

namespace trimba::art {

DrawnAhead::DrawnAhead(std::vector<std::function<QImage()>> jobs, std::size_t threads)
    : m_jobs(std::move(jobs)), m_drawn(m_jobs.size()) {
    m_results.reserve(m_drawn.size());
    for (std::promise<QImage>& drawn : m_drawn)
        m_results.push_back(drawn.get_future().share());
    for (std::size_t t = 0; t < std::min(threads, m_jobs.size()); ++t) {
        m_threads.emplace_back([this] {
            for (std::size_t k = m_next++; k < m_jobs.size(); k = m_next++)
                m_drawn[k].set_value(m_jobs[k]());
        });
    }
}

DrawnAhead::~DrawnAhead() {
    for (std::thread& t : m_threads)
        t.join();
}

}  // namespace trimba::art
