// Worker threads and their job queue.
#include "engine/BackgroundJobs.h"

#include "platform/ThreadPriority.h"

namespace TovaskEngine {

BackgroundJobs::BackgroundJobs(int workers) {
    // Each thread runs Work with this captured, so the destructor joins them all before the
    // members go away.
    for (int i = 0; i < workers; ++i) threads.emplace_back([this] { Work(); });
}

BackgroundJobs::~BackgroundJobs() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
        // Cleared under the lock, so no worker takes a waiting job once stopping is set.
        queue.clear();
    }
    wake.notify_all();
    for (std::thread& thread : threads) thread.join();
}

void BackgroundJobs::Queue(std::function<void()> job, bool first) {
    if (threads.empty()) {
        job();
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        // A later first job goes ahead of an earlier one: with A and B waiting, queuing C and then
        // D as first gives the order D, C, A, B.
        if (first) queue.push_front(std::move(job));
        else queue.push_back(std::move(job));
    }
    wake.notify_one();
}

void BackgroundJobs::Work() {
    // The frame loop comes first: loading only uses what time it leaves.
    platform::YieldCoresToOtherThreads();
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(mutex);
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            if (stopping) return;
            job = std::move(queue.front());
            queue.pop_front();
        }
        // Run outside the lock so that other workers can take jobs meanwhile.
        job();
    }
}

}  // namespace TovaskEngine
