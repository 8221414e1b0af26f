#include "graphics/PresentBeat.h"

#include <algorithm>
#include <cmath>

namespace TovaskEngine {

void PresentBeat::Record(double renderSeconds) {
    if (!std::isfinite(renderSeconds)) return;
    moment = std::clamp(std::max(moment - kFall, renderSeconds + kMargin), kEarliest, kLatest);
}

}  // namespace TovaskEngine
