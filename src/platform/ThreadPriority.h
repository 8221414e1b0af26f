// Scheduling of the calling thread.
#pragma once

namespace platform {

// Lets every thread of normal priority run before the calling one when they
// compete for a core: for work in the background of the frame loop. Does
// nothing where the system refuses.
void YieldCoresToOtherThreads();

}  // namespace platform
