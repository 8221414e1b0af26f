// Projectiles that only live for a while: the snowballs of the snowball
// minigames and the short-lived shotgun, sniper and rocket shots.
#pragma once

#include "game/gameplay/AI.h"

namespace TovaskEngine {

// Gone 12 s after it was made, or as soon as it touches a tree. The count is
// not restarted by re-initialisation: snowballs are made new for every volley.
class snowballAI : public subAI {
public:
    static constexpr float kLifetimeSeconds = 12.0f;

    void Init() override {}
    void Update(float dt, FrameInput* input) override;
    subAI* Clone(AI* newOwner) const override;
    std::string TypeName() const override { return "snowballAI"; }
    void OnCollide(CollideMessage& message) override;

    float lifetime = kLifetimeSeconds;  // seconds left
};

// Destroys its object once it has lived longer than `Lifetime` seconds.
class ExpiringProjectileAI : public subAI {
public:
    void Init() override { elapsed = 0.0f; }
    void Update(float dt, FrameInput* input) override;

    float elapsed = 0.0f;  // seconds since the last Init

protected:
    virtual float Lifetime() const = 0;
};

class ShotgunAI : public ExpiringProjectileAI {
public:
    subAI* Clone(AI* newOwner) const override;
    std::string TypeName() const override { return "ShotgunAI"; }
protected:
    float Lifetime() const override { return 0.3f; }
};

class SniperAI : public ExpiringProjectileAI {
public:
    subAI* Clone(AI* newOwner) const override;
    std::string TypeName() const override { return "SniperAI"; }
protected:
    float Lifetime() const override { return 0.6f; }
};

class RocketAI : public ExpiringProjectileAI {
public:
    subAI* Clone(AI* newOwner) const override;
    std::string TypeName() const override { return "RocketAI"; }
protected:
    float Lifetime() const override { return 1.0f; }
};

}  // namespace TovaskEngine
