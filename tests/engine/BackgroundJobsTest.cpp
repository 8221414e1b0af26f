// Worker threads: results come back through futures, a job queued first
// overtakes the waiting ones, jobs never started are dropped at the end, and
// without workers every job has run before Run returns.
#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <vector>

#include "engine/BackgroundJobs.h"

using namespace TovaskEngine;

TEST(BackgroundJobs, WithoutWorkersEveryJobRunsBeforeRunReturns) {
    BackgroundJobs jobs(0);
    int ran = 0;
    std::future<int> result = jobs.Run([&ran] { return ++ran * 10; });
    EXPECT_EQ(ran, 1);
    ASSERT_TRUE(IsReady(result));
    EXPECT_EQ(result.get(), 10);
}

TEST(BackgroundJobs, AJobQueuedFirstOvertakesTheWaitingOnesAndUnstartedJobsAreDropped) {
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    std::mutex mutex;
    std::vector<char> order;
    const auto record = [&](char name) {
        std::lock_guard<std::mutex> lock(mutex);
        order.push_back(name);
    };
    std::future<void> never;
    // Never set: declared before the jobs, so it is still unset while they end.
    std::promise<void> holdGate;
    std::shared_future<void> hold = holdGate.get_future().share();
    {
        BackgroundJobs jobs(1);
        std::promise<void> started;
        // The one worker waits at the gate while the rest queue up behind it.
        std::future<void> blocker = jobs.Run([&] {
            started.set_value();
            open.wait();
        });
        started.get_future().wait();
        std::future<void> a = jobs.Run([&] { record('a'); });
        std::future<void> b = jobs.Run([&] { record('b'); });
        std::future<void> c = jobs.Run([&] { record('c'); }, true);
        EXPECT_FALSE(IsReady(a));
        gate.set_value();
        b.get();
        a.get();
        c.get();
        // This one stays queued behind a job that outlasts the jobs' end.
        std::future<void> holder = jobs.Run([hold] { hold.wait_for(std::chrono::milliseconds(500)); });
        never = jobs.Run([&] { record('n'); });
    }
    EXPECT_EQ(order, (std::vector<char>{'c', 'a', 'b'}));
    ASSERT_TRUE(never.valid());
    EXPECT_THROW(never.get(), std::future_error);
}
