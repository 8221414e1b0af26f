// Enumerating the display adapters of this machine for GraphicsCardInfo.
#pragma once

#include <string>
#include <vector>

#include "graphics/GraphicsCardInfo.h"

namespace TovaskEngine {

// The adapters of this machine: every PCI display-class device, plus the
// current GL renderer (when one is given) as its own entry if it is a
// software rasteriser or no PCI device could be matched to it.
std::vector<AdapterRecord> EnumerateSystemAdapters(const std::string& glVendor, const std::string& glRenderer);

}  // namespace TovaskEngine
