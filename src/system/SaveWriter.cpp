/*
 * Passes jobs from `post` through a locked queue to one worker thread. One condition variable
 * wakes the worker, the other wakes whoever waits for the queue to drain. Without the worker,
 * `post` runs the job itself and takes no lock.
 */
#include "system/SaveWriter.h"

SaveWriter::SaveWriter(bool onCaller, std::function<void()> onFailure)
    : m_onCaller(onCaller), m_onFailure(std::move(onFailure)) {
    if (!m_onCaller) m_thread = std::thread([this] { run(); });
}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_work.notify_one();
    if (m_thread.joinable()) m_thread.join();
}

void SaveWriter::post(Job job) {
    if (m_onCaller) {
        if (m_failed || job()) return;
        m_failed = true;
        if (m_onFailure) m_onFailure();
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        if (m_failed) return;
        m_jobs.push_back(std::move(job));
    }
    m_work.notify_one();
}

bool SaveWriter::waitIdle() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
    return !m_failed;
}

bool SaveWriter::idle() {
    std::lock_guard lock(m_mutex);
    return m_jobs.empty() && !m_busy;
}

bool SaveWriter::failed() {
    std::lock_guard lock(m_mutex);
    return m_failed;
}

// Queued jobs still run at the end, so what was posted before the owner went away reaches the disk.
void SaveWriter::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_work.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
        // Reached with an empty queue only when stopping, so the jobs still queued run first.
        if (m_jobs.empty()) return;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_busy = true;
        // The lock is released while the job runs, so `post` does not wait for the disk; m_busy
        // keeps `idle` false meanwhile.
        lock.unlock();
        const bool done = job();
        lock.lock();
        m_busy = false;
        if (!done) {
            m_failed = true;
            m_jobs.clear();
        }
        if (m_jobs.empty()) m_idle.notify_all();
        // Waiters are woken before this handler runs, so waitIdle may return first.
        if (!done && m_onFailure) {
            lock.unlock();
            m_onFailure();
            lock.lock();
        }
    }
}
