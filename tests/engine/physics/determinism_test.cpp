/*
 * One busy scene is simulated twice from scratch and boiled down to a single number per run, which
 * must match bit for bit. A third run with one body shifted slightly must give another number,
 * showing that the comparison can fail. Scene text, step count and mid-run edits are therefore the
 * same in each run, apart from the shift.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/physics/contact_log.h"

namespace kv::test {
namespace {

// A heap of mixed shapes dropped onto terrain, bumping into each other.
std::string Heap(float nudge) {
    std::string objs = R"({"name": "Terrain", "components": [{"type": "EdgeCollider2D",
                           "points": [[-12, 6], [-8, 0], [0, -1], [8, 0], [12, 6]]}]},
                          {"name": "Rock", "position": [0, 1], "components": [{"type": "PolygonCollider2D",
                           "points": [[-1, 0], [1, 0], [0.5, 1], [0, 0.3], [-0.5, 1]]}]})";
    // Three rows of eight, with the shape chosen by i % 3. Body 13 gets x = -6 + 5 * 1.5 = 1.5, y
    // = 4 + 1.6 = 5.6, a box, turned 169 degrees. Only body 5 takes the nudge, which must survive
    // the six decimals of std::to_string.
    for (int i = 0; i < 24; ++i) {
        const float x = -6 + (i % 8) * 1.5f + (i == 5 ? nudge : 0);
        const float y = 4 + (i / 8) * 1.6f;
        const char* shape = i % 3 == 0   ? R"({"type": "CircleCollider2D", "radius": 0.4})"
                            : i % 3 == 1 ? R"({"type": "BoxCollider2D", "size": [0.7, 0.9]})"
                                         : R"({"type": "CapsuleCollider2D", "size": [0.5, 1.0]})";
        objs += R"(, {"name": "B)" + std::to_string(i) + R"(", "position": [)" + std::to_string(x) +
                ", " + std::to_string(y) + R"(], "rotation": [0, 0, )" + std::to_string(i * 13) +
                R"(], "components": [)" + shape +
                R"(, {"type": "Rigidbody2D", "angularDrag": 0.1}, {"type": "ContactLog"}]})";
    }
    return objs;
}

class Determinism : public PhysicsFixture {
protected:
    uint64_t Run(float nudge) {
        // Drops the previous run's world so that nothing carries over.
        world.reset();
        Objects(Heap(nudge));
        uint64_t h = 1469598103934665603ull;
        auto mix = [&h](float f) {
            // Hashes the exact bits, with no tolerance, so a difference in the last digit counts.
            // The result also depends on the order of the mix calls.
            uint32_t w;
            std::memcpy(&w, &f, sizeof w);
            h = (h ^ w) * 1099511628211ull;
        };
        for (int step = 0; step < 1000; ++step) {
            Ticks(1);
            if (step == 300) Obj("B3")->transform().SetPosition({0, 8, 0});  // game code moves one
            if (step == 500) Obj("B7")->SetLayer(4);
        }
        for (int i = 0; i < 24; ++i) {
            const std::string name = "B" + std::to_string(i);
            GameObject* o = Obj(name.c_str());
            mix(o->transform().position().x);
            mix(o->transform().position().y);
            mix(o->transform().eulerAngles().z);
            // Positions describe only the end; the number of reports reflects the whole run.
            mix(static_cast<float>(o->GetComponent<ContactLog>()->entries.size()));
        }
        return h;
    }
};

TEST_F(Determinism, SameSceneSameThousandStepsSameResult) {
    const uint64_t first = Run(0);
    const uint64_t second = Run(0);
    EXPECT_EQ(first, second);
    // The hash does see the state: a tiny change of input changes it.
    EXPECT_NE(first, Run(0.001f));
}

}  // namespace
}  // namespace kv::test
