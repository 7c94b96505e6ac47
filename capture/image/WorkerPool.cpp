#include "capture/image/WorkerPool.h"

#include <algorithm>
#include <system_error>

namespace capture {

WorkerPool::WorkerPool(int threads)
{
    m_workers.reserve(size_t(std::max(threads, 0)));
    for (int i = 0; i < threads; ++i) {
        try {
            m_workers.emplace_back([this] { work(); });
        } catch (const std::system_error&) {
            break; // no more threads to be had: the callers do the rest themselves
        }
    }
}

WorkerPool::~WorkerPool()
{
    {
        const std::lock_guard lock(m_jobsLock);
        m_stopping = true;
    }
    m_jobQueued.notify_all();
    for (std::thread& worker : m_workers)
        worker.join();
}

WorkerPool& WorkerPool::shared()
{
    // Never destroyed: an exit handler must not take the pool from under a capture
    // thread that still waits on it; the system ends the workers with the process.
    static WorkerPool* const pool = new WorkerPool(int(std::max(1u, std::thread::hardware_concurrency())) - 1);
    return *pool;
}

void WorkerPool::run(int parts, const std::function<void(int part)>& part)
{
    if (parts <= 0)
        return;
    Job job { &part, parts };
    std::unique_lock lock(m_jobsLock);
    if (parts > 1 && !m_workers.empty()) {
        m_jobs.push_back(&job);
        if (parts > 2)
            m_jobQueued.notify_all();
        else
            m_jobQueued.notify_one();
    }
    for (int index = takePart(job); index >= 0; index = takePart(job))
        runPart(job, index, lock);
    // The job lives on this stack: return only when no worker still runs one of its parts.
    m_partDone.wait(lock, [&] { return job.partsDone == job.parts; });
}

void WorkerPool::work()
{
    std::unique_lock lock(m_jobsLock);
    for (;;) {
        m_jobQueued.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        if (m_jobs.empty())
            return;
        Job& job = *m_jobs.front();
        runPart(job, takePart(job), lock);
    }
}

int WorkerPool::takePart(Job& job)
{
    if (job.nextPart == job.parts)
        return -1;
    const int index = job.nextPart++;
    if (job.nextPart == job.parts) {
        const auto queued = std::find(m_jobs.begin(), m_jobs.end(), &job);
        if (queued != m_jobs.end())
            m_jobs.erase(queued);
    }
    return index;
}

void WorkerPool::runPart(Job& job, int index, std::unique_lock<std::mutex>& lock)
{
    lock.unlock();
    (*job.part)(index);
    lock.lock();
    if (++job.partsDone == job.parts)
        m_partDone.notify_all();
}

} // namespace capture
