#pragma once
// In-process worlds for the level triggers: a stand-in player that records
// the messages the triggers send it, and the shipped templates copied into
// the test's data folder.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/physics.h"
#include "platform/reflect.h"
#include "platform/scene.h"
#include "support/test_world.h"

namespace kv::test {

/// Receives what a trigger sends to the player controller.
class PlayerStub : public Component {
public:
    std::vector<Vec3> checkpoints;
    int kills = 0;
    int actives = 0;
    std::vector<std::string> gates;  // message names, in order
    GameObject* gateArg = nullptr;

    void EnterCheckPoint(Vec3 p) { checkpoints.push_back(p); }
    void NinjaDiesKillZone() { ++kills; }
    void Active() { ++actives; }
    void CongFinish(GameObject* g) { Gate("CongFinish", g); }
    void CongBai1(GameObject* g) { Gate("CongBai1", g); }
    void CongPortal(GameObject* g) { Gate("CongPortal", g); }

    static void Reflect(ClassBuilder& b) {
        b.handler("EnterCheckPoint", &PlayerStub::EnterCheckPoint)
            .handler("NinjaDiesKillZone", &PlayerStub::NinjaDiesKillZone)
            .handler("Active", &PlayerStub::Active)
            .handler("CongFinish", &PlayerStub::CongFinish)
            .handler("CongBai1", &PlayerStub::CongBai1)
            .handler("CongPortal", &PlayerStub::CongPortal);
    }

private:
    void Gate(const char* name, GameObject* g) {
        gates.push_back(name);
        gateArg = g;
    }
};

/// A falling box tagged "Player" (or `tag`) at x, y carrying the stub.
inline std::string StubPlayer(float x, float y, const std::string& tag = "Player") {
    std::ostringstream s;
    s << R"({"name": "P", "tag": ")" << tag << R"(", "position": [)" << x << ", " << y
      << R"(], "components": [{"type": "Rigidbody2D", "gravityScale": 1},
         {"type": "BoxCollider2D", "size": [0.8, 1.4]}, {"type": "PlayerStub"}]})";
    return s.str();
}

class TriggerWorld : public WorldFixture {
protected:
    /// Copies a shipped data file (e.g. "templates/checkpoint.json").
    void Ship(const std::string& rel) {
        std::ifstream in(std::string(KV_SOURCE_DATA_DIR) + "/" + rel);
        ASSERT_TRUE(in) << rel;
        std::stringstream ss;
        ss << in.rdbuf();
        dir.Write(rel, ss.str());
    }
    PlayerStub* player() const {
        GameObject* p = Scene::Find("P");
        return p ? p->GetComponent<PlayerStub>() : nullptr;
    }
    /// A descendant by path ("Gate/Portal"), active or not.
    static GameObject* Part(const char* root, const char* path) {
        GameObject* r = Scene::FindIncludingInactive(root);
        Transform* t = r ? r->transform().Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    void MovePlayer(Vec2 p) { Scene::Find("P")->GetComponent<Rigidbody2D>()->SetPosition(p); }
};

}  // namespace kv::test
