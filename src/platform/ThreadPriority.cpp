// Thread priority through the Linux per-thread nice value.
#include "platform/ThreadPriority.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

namespace {

// Far enough below normal that the scheduler gives such a thread only a
// small share of a core that a normal thread also wants.
constexpr int kBackgroundNice = 10;

}  // namespace

void YieldCoresToOtherThreads() {
    // On Linux a thread id names one thread to setpriority, not the process.
    const auto thread = static_cast<id_t>(syscall(SYS_gettid));
    (void)setpriority(PRIO_PROCESS, thread, kBackgroundNice);
}

}  // namespace platform
