// This machine's display adapters, read from the PCI device tree.
#include "graphics/SystemAdapters.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace TovaskEngine {

namespace {

constexpr unsigned kDisplayClass = 0x03;  // PCI base class of display controllers

// Reads the first whitespace-separated token and parses it as hexadecimal; with base 16,
// std::stoul also accepts a leading "0x". A missing or empty file, or a token that is not hex or
// is out of range, returns false and leaves `value` untouched.
bool ReadHex(const std::filesystem::path& file, unsigned& value) {
    std::ifstream in(file);
    std::string text;
    if (!(in >> text)) return false;
    try {
        value = static_cast<unsigned>(std::stoul(text, nullptr, 16));
    } catch (...) {
        return false;
    }
    return true;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool IsSoftwareRenderer(const std::string& renderer) {
    const std::string lower = Lower(renderer);
    return lower.find("llvmpipe") != std::string::npos || lower.find("softpipe") != std::string::npos ||
           lower.find("swrast") != std::string::npos;
}

// The PCI vendor a GL vendor or renderer string belongs to; 0 when unknown.
unsigned VendorOfGlStrings(const std::string& vendor, const std::string& renderer) {
    // Vendor and renderer are joined with a space, so a name in either one counts. NVIDIA is
    // tested first, so text naming two vendors gets the first match in this order. The trailing
    // space in "ati " keeps it from matching "ati" when more letters follow it.
    const std::string text = Lower(vendor + " " + renderer);
    if (text.find("nvidia") != std::string::npos) return 0x10DE;
    if (text.find("amd") != std::string::npos || text.find("ati ") != std::string::npos ||
        text.find("radeon") != std::string::npos)
        return 0x1002;
    if (text.find("intel") != std::string::npos) return 0x8086;
    return 0;
}

}  // namespace

std::vector<AdapterRecord> EnumerateSystemAdapters(const std::string& glVendor, const std::string& glRenderer) {
    std::vector<AdapterRecord> adapters;
    std::error_code error;
    std::vector<std::filesystem::path> devices;
    // The error_code overload makes a missing or unreadable device directory give an empty list
    // instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator("/sys/bus/pci/devices", error)) devices.push_back(entry.path());
    // Directory order is unspecified, so sorting fixes the adapter order and which device takes
    // the renderer's name.
    std::sort(devices.begin(), devices.end());

    const bool software = IsSoftwareRenderer(glRenderer);
    // A software renderer gets vendor 0, so no PCI device takes its name and it becomes its own
    // entry below.
    const unsigned glVendorId = software ? 0 : VendorOfGlStrings(glVendor, glRenderer);
    bool rendererMatched = false;
    for (const auto& device : devices) {
        unsigned deviceClass = 0;
        // The class file holds a 24-bit class code whose top byte is the base class, e.g. 0x030000
        // >> 16 = 0x03. A device without a readable class is skipped.
        if (!ReadHex(device / "class", deviceClass) || (deviceClass >> 16) != kDisplayClass) continue;
        AdapterRecord record;
        // A missing file leaves the field as AdapterRecord initialises it.
        ReadHex(device / "vendor", record.vendorId);
        ReadHex(device / "device", record.deviceId);
        ReadHex(device / "subsystem_device", record.subsystemId);
        ReadHex(device / "revision", record.revision);
        std::ifstream vram(device / "mem_info_vram_total");
        unsigned long long vramBytes = 0;
        // Bytes to whole MiB, rounding down: 8589934592 >> 20 = 8192.
        if (vram >> vramBytes) record.videoMemoryMB = static_cast<unsigned>(vramBytes >> 20);
        char ids[64];
        std::snprintf(ids, sizeof ids, "PCI display controller %04x:%04x", record.vendorId, record.deviceId);
        record.description = ids;
        // The GL renderer names the card the context runs on.
        if (!rendererMatched && glVendorId != 0 && record.vendorId == glVendorId) {
            record.description = glRenderer;
            rendererMatched = true;
        }
        adapters.push_back(std::move(record));
    }
    // The renderer gets its own entry when no device took it: a software renderer, an unknown
    // vendor, or no PCI device of that vendor. Its vendorId is 0 in the first two cases.
    if (!glRenderer.empty() && !rendererMatched) {
        AdapterRecord record;
        record.description = glRenderer;
        record.vendorId = glVendorId;
        record.software = software;
        adapters.push_back(std::move(record));
    }
    return adapters;
}

}  // namespace TovaskEngine
