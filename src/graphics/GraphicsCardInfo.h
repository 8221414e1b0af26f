// The machine's display adapters: the list printed at start-up, the monitor
// line, and the choice of adapter (prefer a discrete card when there are
// several). The list is handed in, so any machine's adapters can be replayed.
#pragma once

#include <string>
#include <vector>

namespace TovaskEngine {

struct AdapterRecord {
    std::string description;  // at most 128 bytes
    unsigned videoMemoryMB = 0;
    unsigned systemMemoryMB = 0;
    unsigned sharedMemoryMB = 0;
    unsigned vendorId = 0;
    unsigned deviceId = 0;
    unsigned subsystemId = 0;
    unsigned revision = 0;
    bool software = false;  // a CPU rasteriser rather than a graphics card
};

class GraphicsCardInfo {
public:
    static constexpr unsigned kVendorNvidia = 0x10DE;
    static constexpr unsigned kVendorAmd = 0x1002;

    // Prints the adapter list and the attached monitor; selects nothing yet.
    GraphicsCardInfo(int width, int height, std::vector<AdapterRecord> adapters, std::string monitorName);

    // Selects adapter `index` and reports it; an index past the list is
    // reported and changes nothing.
    void SelectPrimaryAdapter(int index);
    // Fewer than two adapters: adapter 0. Otherwise the first NVIDIA or AMD
    // adapter; when there is none the current selection stays.
    void AutoSelect();

    const std::vector<AdapterRecord>& Adapters() const { return adapters; }
    bool HasSelection() const { return hasSelection; }
    int SelectedIndex() const { return selectedIndex; }
    const std::string& MonitorName() const { return monitorName; }

private:
    void Select(int index, bool automatic);

    int width;
    int height;
    std::vector<AdapterRecord> adapters;
    std::string monitorName;
    int selectedIndex = 0;
    bool hasSelection = false;
};

}  // namespace TovaskEngine
