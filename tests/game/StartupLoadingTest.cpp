// Loading behind the logo: while the sounds are still on their way the
// faded logo stays up, however long that takes, and the main menu starts only
// once they are in, with its music.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "engine/BackgroundJobs.h"
#include "game/flow/LevelIds.h"
#include "platform/AudioSilent.h"
#include "support/TestWorld.h"

using namespace TovaskEngine;
using testing_support::TestWorld;

namespace {

// Silent output whose loading waits at a gate the test opens: a slow disk.
class SlowLoadingAudio final : public platform::AudioBackend {
public:
    explicit SlowLoadingAudio(std::shared_future<void> gate) : gate(std::move(gate)) {}

    int Open(int channelCount) override { return silent.Open(channelCount); }
    unsigned Version() const override { return silent.Version(); }
    const char* LibraryName() const override { return silent.LibraryName(); }
    int GetDriverCount(int& count) override { return silent.GetDriverCount(count); }
    int UseSilentOutput() override { return silent.UseSilentOutput(); }
    int CreateStream(const std::string& path, platform::AudioSoundId& sound) override {
        gate.wait();
        return silent.CreateStream(path, sound);
    }
    int CreateSound(const std::string& path, platform::AudioSoundId& sound) override {
        gate.wait();
        return silent.CreateSound(path, sound);
    }
    int ReleaseSound(platform::AudioSoundId sound) override { return silent.ReleaseSound(sound); }
    int Play(platform::AudioSoundId sound, float volume, platform::AudioChannelId& channel) override {
        return silent.Play(sound, volume, channel);
    }
    int SetPaused(platform::AudioChannelId channel, bool paused) override { return silent.SetPaused(channel, paused); }
    int Stop(platform::AudioChannelId channel) override { return silent.Stop(channel); }
    int IsPlaying(platform::AudioChannelId channel, bool& playing) override {
        return silent.IsPlaying(channel, playing);
    }
    int Update() override { return silent.Update(); }
    int Close() override { return silent.Close(); }

    platform::SilentAudio silent;

private:
    std::shared_future<void> gate;
};

struct SlowStart {
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    std::unique_ptr<TestWorld> world;

    SlowStart() {
        world = std::make_unique<TestWorld>(LevelTable(), [this](AssemblyParts& parts) {
            parts.audio = std::make_unique<SlowLoadingAudio>(open);
            parts.loadingWorkers = 1;
        });
    }
    ~SlowStart() {
        // A failed expectation must not leave the worker at the gate.
        if (!IsReady(open)) gate.set_value();
        world.reset();
    }
};

}  // namespace

TEST(StartupLoading, TheMainMenuWaitsForLoadingAndStartsWithItsMusic) {
    SlowStart start;
    TestWorld& world = *start.world;
    testing::internal::CaptureStdout();
    world.StepSeconds(4.0f);
    EXPECT_EQ(world.logic->GetCurrentLevelId(), LEVEL_LOGO);
    EXPECT_FALSE(world.sound->LoadingDone());

    start.gate.set_value();
    // The worker needs real time to finish; the first frame after that may hand over.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (world.logic->GetCurrentLevelId() == LEVEL_LOGO && std::chrono::steady_clock::now() < deadline) {
        world.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(world.sound->LoadingDone());
    ASSERT_EQ(world.logic->GetCurrentLevelId(), LEVEL_MAIN_MENU);
    const auto music = world.sound->Music().find("BGMainMenuSound");
    ASSERT_NE(music, world.sound->Music().end());
    EXPECT_NE(music->second.channel, 0) << "the main menu started without its music";
}

// Loading that is done before the logo's two seconds changes nothing: the
// logo ends when it always did.
TEST(StartupLoading, LoadingWithinTheLogoKeepsItsTwoSeconds) {
    SlowStart start;
    start.gate.set_value();
    TestWorld& world = *start.world;
    testing::internal::CaptureStdout();
    // The sound system takes the load in at its next update once the worker is done.
    while (!world.sound->LoadingDone()) world.sound->Update(TestWorld::kFrame);
    world.StepSeconds(1.9f);
    EXPECT_EQ(world.logic->GetCurrentLevelId(), LEVEL_LOGO);
    EXPECT_TRUE(world.sound->LoadingDone());
    world.StepSeconds(0.2f);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(world.logic->GetCurrentLevelId(), LEVEL_MAIN_MENU);
}
