// Worker threads that run start-up work (decoding files) while the main
// thread keeps drawing. Each job hands its result back through a future; the
// main thread collects it when it is ready and does whatever must happen on
// its own thread (GL uploads, console lines) then.
//
// With no workers every job runs at once, on the thread that hands it in:
// the results are ready before Run returns, which keeps tests and replays
// exactly as if nothing ran in the background.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace TovaskEngine {

class BackgroundJobs {
public:
    explicit BackgroundJobs(int workers);
    // Lets the jobs already running finish; jobs that have not started are
    // dropped (their futures report a broken promise). Whoever waits on a
    // job's future must do so before this.
    ~BackgroundJobs();
    BackgroundJobs(const BackgroundJobs&) = delete;
    BackgroundJobs& operator=(const BackgroundJobs&) = delete;

    // Queues `job` and returns the future of its result. Jobs start in the
    // order they were handed in, except that a job queued `first` goes ahead
    // of every job still waiting (for one long job that holds up the rest).
    // What the job touches must be its own, or left alone by every other
    // thread until the future is ready.
    template <class Job>
    auto Run(Job job, bool first = false) -> std::future<std::invoke_result_t<Job&>> {
        using Result = std::invoke_result_t<Job&>;
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
        std::future<Result> result = task->get_future();
        Queue([task] { (*task)(); }, first);
        return result;
    }

    int Workers() const { return static_cast<int>(threads.size()); }

private:
    void Queue(std::function<void()> job, bool first);
    void Work();

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> queue;
    bool stopping = false;
    std::vector<std::thread> threads;
};

// Whether a future's (or shared future's) result can be taken without waiting.
template <class Future>
bool IsReady(const Future& future) {
    return future.valid() && future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace TovaskEngine
