// Whole matches on the headless runner: they finish, they leave nothing
// behind from one level to the next, and one seed always plays the same game.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "app/GameAssembly.h"
#include "app/MatchRunner.h"
#include "engine/Core.h"
#include "game/flow/StateHash.h"

using namespace TovaskEngine;

namespace {

TEST(MatchRunner, ThreeRandomMatchesFinishAndEveryLevelStartsFromItsOwnBaseline) {
    MatchRunner runner(11, PilotInputs::Random);
    std::map<int, SystemCounts> baseline;
    std::vector<std::string> drifts;
    runner.SetLevelSwitchObserver([&](int level, const SystemCounts& counts) {
        const auto [found, first] = baseline.emplace(level, counts);
        if (!first && !(found->second == counts))
            drifts.push_back("level " + std::to_string(level) + ": " + Describe(counts) + " instead of " +
                             Describe(found->second));
    });
    for (int match = 1; match <= 3; ++match) {
        const MatchReport report = runner.PlayMatch();
        SCOPED_TRACE("match " + std::to_string(match));
        EXPECT_TRUE(report.finished);
        EXPECT_EQ(report.levels.size(), 3u);
        EXPECT_EQ(report.winners.size(), 3u);
        EXPECT_EQ(report.p1Wins + report.p2Wins, 3);
    }
    for (const std::string& drift : drifts) ADD_FAILURE() << drift;
    // The menus and the board are entered again in every match, so their
    // baselines were checked several times over.
    EXPECT_GE(baseline.size(), 4u);
}

std::vector<std::uint64_t> HashesOfOneMatch(unsigned seed) {
    MatchRunner runner(seed, PilotInputs::Random);
    std::vector<std::uint64_t> hashes;
    GameAssembly& game = runner.Game();
    game.core->SetFrameEndObserver(
        [&](std::int64_t) { hashes.push_back(HashGameState(*game.logic, *game.factory)); });
    EXPECT_TRUE(runner.PlayMatch().finished);
    return hashes;
}

TEST(MatchRunner, OneSeedPlaysTheSameMatchFrameForFrame) {
    const std::vector<std::uint64_t> first = HashesOfOneMatch(5);
    const std::vector<std::uint64_t> second = HashesOfOneMatch(5);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t frame = 0; frame < first.size(); ++frame)
        ASSERT_EQ(first[frame], second[frame]) << "the runs part at frame " << frame + 1;
    // Another seed plays another match.
    EXPECT_NE(HashesOfOneMatch(6), first);
}

}  // namespace
