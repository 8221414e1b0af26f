// The registry of level-clear steps, kept sorted by order number.
#include "objects/LevelClearSteps.h"

#include <map>

namespace TovaskEngine {

namespace {

std::map<int, void (*)()>& Steps() {
    static std::map<int, void (*)()> steps;
    return steps;
}

}  // namespace

void RegisterLevelClearStep(int order, void (*step)()) {
    if (step) Steps()[order] = step;
}

void UnregisterLevelClearStep(int order, void (*step)()) {
    const auto found = Steps().find(order);
    if (found != Steps().end() && found->second == step) Steps().erase(found);
}

void RunLevelClearSteps() {
    // Copied first: a step could (un)register steps while it runs.
    const std::map<int, void (*)()> steps = Steps();
    for (const auto& [order, step] : steps) step();
}

}  // namespace TovaskEngine
