// Adapter listing and selection.
#include "graphics/GraphicsCardInfo.h"

#include <cstdio>

namespace TovaskEngine {

namespace {

constexpr const char* kRule = "=========================================";  // 41
constexpr const char* kBasicRenderDriver = "Microsoft Basic Render Driver";
constexpr unsigned kVendorMicrosoft = 0x1414;
constexpr unsigned kBasicRenderDevice = 0x8C;

}  // namespace

// Descriptions over 128 bytes are cut in place, so the stored records keep the header's limit. The
// printed numbers are the zero-based indices SelectPrimaryAdapter takes. Width and height are only
// stored.
GraphicsCardInfo::GraphicsCardInfo(int width_, int height_, std::vector<AdapterRecord> adapters_, std::string monitorName_)
    : width(width_), height(height_), adapters(std::move(adapters_)), monitorName(std::move(monitorName_)) {
    std::printf("\n\nDISPLAY : List of GPU\n%s\n", kRule);
    for (std::size_t i = 0; i < adapters.size(); ++i) {
        AdapterRecord& adapter = adapters[i];
        if (adapter.description.size() > 128) adapter.description.resize(128);
        std::printf("%zu. %s %uMB\n", i, adapter.description.c_str(), adapter.videoMemoryMB);
        std::printf("VendorID : %x\n", adapter.vendorId);
    }
    std::printf("%s\n", kRule);
    std::printf("Attached monitor: %s\n", monitorName.c_str());
    std::fflush(stdout);
}

void GraphicsCardInfo::SelectPrimaryAdapter(int index) { Select(index, false); }

// With no adapters, Select(0) reports out of range and nothing is selected. With two or more and
// no NVIDIA or AMD vendor ID, Select is not called at all. Example: [Intel, NVIDIA, AMD] picks
// index 1.
void GraphicsCardInfo::AutoSelect() {
    if (adapters.size() < 2) {
        Select(0, true);
        return;
    }
    for (std::size_t i = 0; i < adapters.size(); ++i) {
        if (adapters[i].vendorId == kVendorNvidia || adapters[i].vendorId == kVendorAmd) {
            Select(static_cast<int>(i), true);
            return;
        }
    }
}

void GraphicsCardInfo::Select(int index, bool automatic) {
    // An out-of-range index leaves selectedIndex and hasSelection as they were.
    if (index < 0 || index >= static_cast<int>(adapters.size())) {
        std::printf("Out of range! Only %zu graphics adapters detected!\n", adapters.size());
        std::fflush(stdout);
        return;
    }
    selectedIndex = index;
    hasSelection = true;
    const AdapterRecord& adapter = adapters[index];
    std::printf("%s\nUsing GPU : %s %uMB\n%s\n\n", kRule, adapter.description.c_str(), adapter.videoMemoryMB, kRule);

    // An adapter counts as basic when flagged software, or when its description equals the basic
    // driver's name exactly. During automatic selection only, it also counts when both the vendor
    // and the device ID match.
    const bool basic = adapter.software || adapter.description == kBasicRenderDriver ||
                       (automatic && adapter.vendorId == kVendorMicrosoft && adapter.deviceId == kBasicRenderDevice);
    // The warnings name the software renderer as it names itself.
    const char* name = adapter.description.empty() ? "a software renderer" : adapter.description.c_str();
    // A non-basic adapter prints no warning; an automatic choice adds the OpenGL 3.3 driver
    // advice.
    if (basic && !automatic) {
        std::printf("WARNING : selected %s for rendering!\n", name);
        std::printf("Potentially cause performance issues\n");
    } else if (basic) {
        std::printf("WARNING: %s is active.\n", name);
        std::printf("Performance of this application may be unsatisfactory.\n");
        std::printf("Please ensure that your video card is OpenGL 3.3 capable\n");
        std::printf("and has the appropriate driver installed.\n\n");
    }
    std::fflush(stdout);
}

}  // namespace TovaskEngine
