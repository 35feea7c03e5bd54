#pragma once

#include <QThreadPool>

#include <future>
#include <utility>

namespace support {

/// Keeps every thread of Qt's pool busy until `release`, so that work started meanwhile, such as a picture being made,
/// cannot finish. Released at the latest when it goes.
class held_workers {
public:
    held_workers() {
        QThreadPool& workers = *QThreadPool::globalInstance();
        for (int held = 0; held < workers.maxThreadCount(); ++held)
            workers.start([released = m_released] { released.wait(); });
    }
    held_workers(const held_workers&) = delete;
    held_workers& operator=(const held_workers&) = delete;
    ~held_workers() { release(); }

    /// Lets the pool go, and waits until all it was given is done.
    void release() {
        if (!std::exchange(m_done, true))
            m_release.set_value();
        QThreadPool::globalInstance()->waitForDone();
    }

private:
    std::promise<void> m_release;
    std::shared_future<void> m_released = m_release.get_future().share();
    bool m_done = false;
};

} // namespace support
