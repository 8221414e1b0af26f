// A bit-exact record of what physics did, step by step: every contact as it
// was reported (both bodies, and a box's contact sides) and every listed
// body's state after the step. Two runs that should match are compared with
// FirstDifference.
#pragma once

#include <bit>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "physics/Body.h"
#include "physics/Physics.h"

namespace physics_test {

using namespace TovaskEngine;

// Holds one run as a list of steps, each a flat list of 32-bit words, so two runs compare with
// plain vector equality. Floats are stored by their bit pattern, which makes -0.0 and 0.0 differ
// and lets equal NaNs match. Contacts reach a trace only between Start and Stop, through the
// static gRecording, so only one trace records at a time. A second Start takes the contacts away
// from the first.
class PhysicsTrace {
public:
    // Records the contacts of `physics` into this trace until Stop.
    void Start(Physics& physics) {
        // The pointer is set before the hook is installed, so RecordContact already has a trace
        // for the first contact it is handed.
        gRecording = this;
        physics.SetContactHook(&RecordContact);
    }
    void Stop(Physics& physics) {
        // RecordContact also returns early on a null gRecording, so a contact reported between
        // these two lines is dropped rather than recorded.
        physics.SetContactHook(nullptr);
        gRecording = nullptr;
    }

    // Closes the current step: records every listed body's state.
    void EndStep(const Physics& physics) {
        // Contacts reported during the step have already gone into this same last Step through
        // Current, so the bodies complete it.
        Step& step = Current();
        for (const Body* body : physics.Bodies()) {
            // A null slot adds no words, so two runs that differ only in null entries still match.
            if (!body) continue;
            AppendBody(step.bodies, *body);
        }
        step.pairsTested = physics.Stats().pairsTested;
        // Opens the next step. After any EndStep the list therefore ends in an open step, which is
        // counted and compared like the others.
        steps.emplace_back();
    }

    std::size_t Contacts() const {
        std::size_t count = 0;
        // RecordContact writes exactly kWordsPerContact words per contact, so 12 words in a step
        // count as 3 contacts.
        for (const Step& step : steps) count += step.contacts.size() / kWordsPerContact;
        return count;
    }
    std::size_t PairsTested() const {
        std::size_t count = 0;
        // pairsTested is summed here, but FirstDifference never compares it.
        for (const Step& step : steps) count += step.pairsTested;
        return count;
    }

    // "" when both traces hold the same steps, bit for bit; otherwise where
    // they first part.
    static std::string FirstDifference(const PhysicsTrace& a, const PhysicsTrace& b) {
        // Step counts are checked first, so runs of different length never have their contents
        // compared.
        if (a.steps.size() != b.steps.size())
            return "step counts " + std::to_string(a.steps.size()) + " and " + std::to_string(b.steps.size());
        for (std::size_t s = 0; s < a.steps.size(); ++s) {
            const Step& x = a.steps[s];
            const Step& y = b.steps[s];
            // Contacts are checked before bodies, and the earliest differing step is the one
            // reported.
            if (x.contacts != y.contacts) return "step " + std::to_string(s) + ", contacts" + Where(x.contacts, y.contacts);
            if (x.bodies != y.bodies) return "step " + std::to_string(s) + ", bodies" + Where(x.bodies, y.bodies);
        }
        return "";
    }

private:
    struct Step {
        std::vector<std::uint32_t> contacts;
        std::vector<std::uint32_t> bodies;
        std::size_t pairsTested = 0;
    };
    // Must match the four words RecordContact inserts, or Contacts() miscounts.
    static constexpr std::size_t kWordsPerContact = 4;

    Step& Current() {
        if (steps.empty()) steps.emplace_back();
        return steps.back();
    }

    // Copies the float's bits unchanged, so the trace compares exactly and not with float ==.
    static std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }
    static std::uint32_t IdOf(const Body& body) {
        // A body without an owner is recorded with the all-ones word in place of an id.
        return body.owner ? static_cast<std::uint32_t>(body.owner->id) : 0xffffffffu;
    }
    static std::uint32_t SidesOf(const Body& body) {
        // Non-box shapes get the same all-ones word, so each contact always takes four words.
        // body.shape must not be null.
        return body.shape->kind == SHAPE_AABB ? static_cast<std::uint32_t>(static_cast<const ShapeAABB&>(*body.shape).contactSides)
                                              : 0xffffffffu;
    }

    static void RecordContact(const Body& first, const Body& second) {
        // A plain function pointer carries no trace, so the static pointer supplies one. With no
        // recording, contacts are ignored.
        if (!gRecording) return;
        auto& words = gRecording->Current().contacts;
        words.insert(words.end(), {IdOf(first), IdOf(second), SidesOf(first), SidesOf(second)});
    }

    static void AppendBody(std::vector<std::uint32_t>& words, const Body& body) {
        const Shape& shape = *body.shape;
        // The fixed part is 8 words: id, velocity x/y, acceleration x/y, shape kind and shape
        // position x/y.
        words.insert(words.end(), {IdOf(body), Bits(body.velocity.x), Bits(body.velocity.y), Bits(body.acceleration.x),
                                   Bits(body.acceleration.y), static_cast<std::uint32_t>(shape.kind),
                                   Bits(shape.position.x), Bits(shape.position.y)});
        // Two transform words follow only when the owner has a Transform, so the later words shift
        // by two when one is absent.
        if (const auto* transform = body.owner ? body.owner->Get<Transform>(CT_TRANSFORM) : nullptr)
            words.insert(words.end(), {Bits(transform->position.x), Bits(transform->position.y)});
        switch (shape.kind) {
            case SHAPE_AABB: {
                const auto& box = static_cast<const ShapeAABB&>(shape);
                words.insert(words.end(), {Bits(box.min.x), Bits(box.min.y), Bits(box.max.x), Bits(box.max.y),
                                           static_cast<std::uint32_t>(box.contactSides)});
                // Each edge adds four words after the box's five, so a box with four edges adds
                // 21.
                for (const LineRecord& edge : box.edges)
                    words.insert(words.end(), {Bits(edge.start.x), Bits(edge.start.y), Bits(edge.end.x), Bits(edge.end.y)});
                break;
            }
            case SHAPE_BC:
                words.push_back(Bits(static_cast<const ShapeBC&>(shape).radius));
                break;
            // Every kind other than a box or circle is read as a line segment.
            default: {
                const LineRecord& line = static_cast<const ShapeLineSegment&>(shape).line;
                words.insert(words.end(), {Bits(line.start.x), Bits(line.start.y), Bits(line.end.x), Bits(line.end.y)});
                break;
            }
        }
    }

    // The first word that differs, with a few words before it, in hex.
    static std::string Where(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
        // Stops at the first differing index, or at the shorter length when one list is a prefix
        // of the other.
        std::size_t at = 0;
        while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
        // Shows up to 8 words of context: at 20 gives from 12, and at 3 gives from 0.
        const std::size_t from = at < 8 ? 0 : at - 8;
        const auto words = [&](const std::vector<std::uint32_t>& v) {
            std::ostringstream out;
            out << std::hex;
            // Prints from `from` through `at` inclusive, stopping early at the end of a shorter
            // list.
            for (std::size_t i = from; i < v.size() && i <= at; ++i) out << " " << v[i];
            return out.str();
        };
        return " from word " + std::to_string(at) + " of " + std::to_string(a.size()) + " and " +
               std::to_string(b.size()) + ":" + words(a) + " |" + words(b);
    }

    inline static PhysicsTrace* gRecording = nullptr;
    std::vector<Step> steps;
};

}  // namespace physics_test
