// Behaviour of the cursor object: offers whatever it touches (except the
// background) to physics' picked-object slot, which keeps the top-most one.
#pragma once

#include "game/gameplay/AI.h"

namespace TovaskEngine {

class mouseAI : public subAI {
public:
    void Init() override {}
    void Update(float, FrameInput*) override {}
    subAI* Clone(AI* newOwner) const override;
    std::string TypeName() const override { return "mouseAI"; }
    void OnCollide(CollideMessage& message) override;
};

}  // namespace TovaskEngine
