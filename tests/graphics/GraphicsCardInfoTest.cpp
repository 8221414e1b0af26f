// Adapter listing and selection over replayed adapter lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/GraphicsCardInfo.h"

using namespace TovaskEngine;

namespace {

// Every adapter reports 512 MB, so each listing and "Using GPU" line ends in " 512MB". The device
// defaults to 0x1 and the software flag to false.
AdapterRecord Adapter(const char* description, unsigned vendor, unsigned device = 0x1, bool software = false) {
    AdapterRecord record;
    record.description = description;
    record.vendorId = vendor;
    record.deviceId = device;
    record.videoMemoryMB = 512;
    record.software = software;
    return record;
}

// The search resumes one character past each match, so overlapping matches count: "aaa" holds "aa"
// twice.
int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(GraphicsCardInfo, ListsEveryAdapterWithItsVendor) {
    testing::internal::CaptureStdout();
    // The constructor prints the listing itself, so capturing has to start before it.
    GraphicsCardInfo info(1280, 720, {Adapter("Intel UHD", 0x8086), Adapter("GeForce", 0x10DE)}, "Screen 1");
    const std::string out = testing::internal::GetCapturedStdout();
    // Vendor ids print as lowercase hex without a prefix: 0x10DE shows as "10de".
    EXPECT_EQ(out,
              "\n\nDISPLAY : List of GPU\n"
              "=========================================\n"
              "0. Intel UHD 512MB\nVendorID : 8086\n"
              "1. GeForce 512MB\nVendorID : 10de\n"
              "=========================================\n"
              "Attached monitor: Screen 1\n");
    // Constructing only lists the adapters and selects none.
    EXPECT_FALSE(info.HasSelection());
}

// Each case gives the index AutoSelect must end on after index 0 was picked, and how many "Using
// GPU" lines appear in all. The two-vendor case expects a single line, and the one-adapter case
// expects two.
TEST(GraphicsCardInfo, StartUpSelectionPrefersADiscreteCard) {
    const struct {
        const char* name;
        std::vector<AdapterRecord> adapters;
        int selected;
        int usingLines;
    } cases[] = {
        {"one adapter", {Adapter("Only", 0x8086)}, 0, 2},
        {"integrated then NVIDIA", {Adapter("Intel", 0x8086), Adapter("GeForce", 0x10DE)}, 1, 2},
        {"integrated then AMD", {Adapter("Intel", 0x8086), Adapter("Radeon", 0x1002)}, 1, 2},
        {"first discrete wins", {Adapter("Intel", 0x8086), Adapter("Radeon", 0x1002), Adapter("GeForce", 0x10DE)}, 1, 2},
        {"two other vendors", {Adapter("Intel", 0x8086), Adapter("Other", 0x1234)}, 0, 1},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStdout();
        GraphicsCardInfo info(1280, 720, c.adapters, "Screen");
        info.SelectPrimaryAdapter(0);
        info.AutoSelect();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(info.HasSelection()) << c.name;
        EXPECT_EQ(info.SelectedIndex(), c.selected) << c.name;
        EXPECT_EQ(CountOf(out, "Using GPU : "), c.usingLines) << c.name;
        const std::string expected = "Using GPU : " + c.adapters[c.selected].description + " 512MB\n";
        // rfind checks that the last matching line names the chosen adapter, not only the first
        // pick.
        EXPECT_NE(out.rfind(expected), std::string::npos) << c.name << "\n" << out;
    }
}

TEST(GraphicsCardInfo, AnIndexPastTheListIsReportedAndNotSelected) {
    testing::internal::CaptureStdout();
    GraphicsCardInfo info(1280, 720, {Adapter("A", 0x8086), Adapter("B", 0x10DE)}, "Screen");
    // Discards the listing so only the range message is compared.
    testing::internal::GetCapturedStdout();
    testing::internal::CaptureStdout();
    // Index 2 is one past this two-entry list, so it is reported and nothing is selected.
    info.SelectPrimaryAdapter(2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Out of range! Only 2 graphics adapters detected!\n");
    EXPECT_FALSE(info.HasSelection());
}

TEST(GraphicsCardInfo, TheSoftwareRendererIsWarnedAboutByItsOwnName) {
    testing::internal::CaptureStdout();
    // The software flag makes the adapter's own description appear in both warnings.
    GraphicsCardInfo info(1280, 720, {Adapter("llvmpipe (LLVM 15.0.6, 256 bits)", 0, 0, true)}, "Screen");
    info.SelectPrimaryAdapter(0);
    info.AutoSelect();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("WARNING : selected llvmpipe (LLVM 15.0.6, 256 bits) for rendering!\n"
                       "Potentially cause performance issues\n"),
              std::string::npos);
    EXPECT_NE(out.find("WARNING: llvmpipe (LLVM 15.0.6, 256 bits) is active.\n"
                       "Performance of this application may be unsatisfactory.\n"
                       "Please ensure that your video card is OpenGL 3.3 capable\n"
                       "and has the appropriate driver installed.\n\n"),
              std::string::npos);

    // The basic render adapter's ids identify it when chosen automatically.
    testing::internal::CaptureStdout();
    // No software flag and no SelectPrimaryAdapter: vendor 0x1414 with device 0x8C alone makes
    // AutoSelect warn.
    GraphicsCardInfo byIds(1280, 720, {Adapter("Some adapter", 0x1414, 0x8C)}, "Screen");
    byIds.AutoSelect();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("WARNING: Some adapter is active."), std::string::npos);
}

TEST(GraphicsCardInfo, AGraphicsCardDrawsNoWarning) {
    testing::internal::CaptureStdout();
    GraphicsCardInfo info(1280, 720, {Adapter("GeForce", 0x10DE)}, "Screen");
    info.SelectPrimaryAdapter(0);
    info.AutoSelect();
    // No warning text at all appears for a hardware adapter.
    EXPECT_EQ(testing::internal::GetCapturedStdout().find("WARNING"), std::string::npos);
}

}  // namespace
