// pellmire-headless: plays whole matches without a window or sound, at full
// speed, and reports each one: the minigames, the winners, frames and time.
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/MatchRunner.h"
#include "platform/DataFolders.h"

using namespace TovaskEngine;

namespace {

constexpr char kUsage[] =
    "usage: pellmire-headless --matches N [--seed S] [--inputs random|idle] [--verbose]\n"
    "Plays N whole matches (logo, menu, picks, three rounds, podium) with no window and reports each.\n";

// Parses the whole text as a base-10 number and accepts it only inside [low, high]. errno is
// cleared first because strtoll sets it only on overflow, so a stale value would reject good
// input. "12x" fails because end stops at 'x', and "" fails because end stays at text. `value` is
// written even when false is returned.
bool ReadNumber(const char* text, long long low, long long high, long long& value) {
    char* end = nullptr;
    errno = 0;
    value = std::strtoll(text, &end, 10);
    return errno == 0 && end != text && *end == '\0' && value >= low && value <= high;
}

// Resident memory now, from the kernel's accounting of this process.
double ResidentMiB() {
    long pages = 0, resident = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0.0;
    // The first two fields of statm are the program size and the resident set, both counted in
    // pages. For example, 25600 resident pages of 4096 bytes give 25600 * 4096 / 1048576 = 100
    // MiB. A file that cannot be opened or parsed reads as 0.
    const int read = std::fscanf(statm, "%ld %ld", &pages, &resident);
    std::fclose(statm);
    return read == 2 ? static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0 : 0.0;
}

// ru_maxrss is the process's peak resident size. On Linux it is in kilobytes, which main turns
// into MiB by dividing by 1024.
long PeakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    long long matches = 0;
    long long seed = 1;
    PilotInputs inputs = PilotInputs::Random;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // The following argument, if there is one. An option consumes it (++i) only after parsing
        // it successfully, so a bad value falls through to the error branch.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--verbose") {
            verbose = true;
        } else if (arg == "--matches" && value && ReadNumber(value, 1, 1000000, matches)) {
            ++i;
        } else if (arg == "--seed" && value && ReadNumber(value, 0, 0xffffffffLL, seed)) {
            ++i;
        } else if (arg == "--inputs" && value && (std::string(value) == "random" || std::string(value) == "idle")) {
            inputs = std::string(value) == "idle" ? PilotInputs::Idle : PilotInputs::Random;
            ++i;
        } else {
            // Echoes the refused argument and the one after it, each cut at 200 characters. The
            // second is echoed even when the refused option takes no value.
            std::printf("pellmire-headless: cannot use \"%.200s\"%s%.200s%s\n%s", arg.c_str(), value ? " \"" : "",
                        value ? value : "", value ? "\"" : "", kUsage);
            return 2;
        }
    }
    // matches is still 0 when --matches never appeared.
    if (matches <= 0) {
        std::fputs(kUsage, stdout);
        return 2;
    }

    if (!platform::EnterWorkingFolder("pellmire-headless")) return 1;

    // The game's own lines (level loads, sounds) would bury the report;
    // --verbose keeps them.
    std::FILE* out = stdout;
    // dup keeps a second descriptor on the real stdout for the report, and stdout itself is then
    // reopened onto /dev/null. If either step fails, the report goes to stdout and the game's
    // lines stay mixed in.
    if (!verbose) {
        const int reportFd = dup(STDOUT_FILENO);
        out = reportFd >= 0 ? fdopen(reportFd, "w") : nullptr;
        if (!out || !std::freopen("/dev/null", "w", stdout)) out = stdout;
    }

    // A single runner plays every match in turn; the seed is given once, here.
    MatchRunner runner(static_cast<unsigned>(seed), inputs);
    std::int64_t totalFrames = 0;
    double totalSeconds = 0.0;
    int unfinished = 0;
    for (long long m = 1; m <= matches; ++m) {
        const MatchReport r = runner.PlayMatch();
        // Freed memory goes back to the system before the resident size is
        // read, so that the allocator's fragmentation does not read as growth.
        malloc_trim(0);
        totalFrames += r.frames;
        totalSeconds += r.wallSeconds;
        std::string levels, winners;
        // Minigame ids and round winners are joined with commas; an empty list prints as "-".
        for (int id : r.levels) levels += (levels.empty() ? "" : ",") + std::to_string(id);
        for (int w : r.winners) winners += (winners.empty() ? "" : ",") + std::to_string(w);
        if (!r.finished) ++unfinished;
        std::fprintf(out, "match %lld: minigames %s; round winners %s; %s %d-%d; %lld frames in %.2f s; RSS %.1f MiB%s%s\n", m,
                     levels.empty() ? "-" : levels.c_str(), winners.empty() ? "-" : winners.c_str(),
                     r.p1Wins > r.p2Wins ? "player 1 wins" : "player 2 wins", r.p1Wins, r.p2Wins,
                     static_cast<long long>(r.frames), r.wallSeconds, ResidentMiB(),
                     r.forcedRounds > 0 ? ("; " + std::to_string(r.forcedRounds) +
                                           " round(s) ended by the runner after " +
                                           std::to_string(static_cast<int>(MatchRunner::kRoundCap)) + " s")
                                              .c_str()
                                        : "",
                     r.finished ? "" : "; NOT FINISHED (stuck before the main menu)");
        std::fflush(out);
    }
    // Frames per second are taken over the summed match wall time only, so startup is not counted.
    // For example, 36000 frames in 12 s print 3000 frames/s. Zero time prints 0 instead of
    // dividing.
    std::fprintf(out, "%lld match(es), %lld frames in %.2f s: %.0f frames/s; peak RSS %.1f MiB\n", matches,
                 static_cast<long long>(totalFrames), totalSeconds,
                 totalSeconds > 0.0 ? static_cast<double>(totalFrames) / totalSeconds : 0.0,
                 static_cast<double>(PeakResidentKiB()) / 1024.0);
    std::fflush(out);
    // Any match that never reached the main menu makes the exit status 1, even though every match
    // was still reported.
    return unfinished == 0 ? 0 : 1;
}
