#pragma once
// The save database's writer: runs the disk work given to it one job at a time, in the order given,
// on a thread of its own, so that the frame that changed the state never waits for the disk. A job
// that fails ends the writing: the jobs behind it are dropped, since a later state written over a
// failed one would skip the change that failed. `OneSQL` owns one and is its only user; the jobs'
// connection is touched by nothing else while a job is queued or running.
//
// With `onCaller` set, `post` runs the job at once on the caller's thread instead (the behaviour a
// benchmark compares against).
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class SaveWriter {
public:
    using Job = std::function<bool()>; // true: done; false: failed, the writing ends

    // `onFailure` runs on the writer's thread right after a job failed.
    SaveWriter(bool onCaller, std::function<void()> onFailure);
    ~SaveWriter(); // runs what is queued, then ends the thread
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    void post(Job job); // dropped once a job has failed
    bool waitIdle();    // blocks until every posted job has run; false once a job has failed
    bool idle();        // nothing queued or running
    bool failed();

private:
    void run();

    const bool m_onCaller;
    std::function<void()> m_onFailure;
    std::mutex m_mutex;
    std::condition_variable m_work; // a job was posted, or the end
    std::condition_variable m_idle; // the queue ran empty
    std::deque<Job> m_jobs;
    bool m_busy = false;
    bool m_failed = false;
    bool m_stop = false;
    std::thread m_thread; // last: started once the rest is set up
};
