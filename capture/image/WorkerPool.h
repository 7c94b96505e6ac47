#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace capture {

// Threads made once that run the numbered parts of a job beside the thread that asks
// for it. Any thread may run jobs, several at once: each caller works on its own job's
// parts too, so a job finishes even when every worker is busy or none could be made.
class WorkerPool
{
public:
    // Up to `threads` workers; fewer when the system refuses more.
    explicit WorkerPool(int threads);
    ~WorkerPool(); // finishes the jobs in hand, then joins every worker
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // One worker per core besides the caller's, made at the first call and kept to the end.
    static WorkerPool& shared();

    int threadCount() const { return int(m_workers.size()); }

    // Calls part(0) to part(parts - 1), each once, on any of the workers and the calling
    // thread, and returns when all have returned. `part` must not throw.
    void run(int parts, const std::function<void(int part)>& part);

private:
    struct Job
    {
        const std::function<void(int)>* part = nullptr;
        int parts = 0;
        int nextPart = 0; // guarded by m_jobsLock, as is everything below
        int partsDone = 0;
    };

    void work();
    // Takes the job's next part; drops the job from the queue once its last part is taken.
    int takePart(Job& job);
    void runPart(Job& job, int index, std::unique_lock<std::mutex>& lock);

    std::mutex m_jobsLock;
    std::condition_variable m_jobQueued;
    std::condition_variable m_partDone;
    std::deque<Job*> m_jobs; // jobs with parts not yet taken
    bool m_stopping = false;
    std::vector<std::thread> m_workers;
};

} // namespace capture
