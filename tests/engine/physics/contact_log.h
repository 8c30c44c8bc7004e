/*
 * Physics callbacks append to one list in the order they arrive, and tests read it back by kind
 * and by the other object's name. Scenes are put together as JSON text: Box gives one object,
 * Objects wraps a comma-separated run of them and loads it, and the fixture's lookups then reach
 * the live objects by name. Load first, run steps next, read the log last.
 */
#pragma once
// A component that records every contact and trigger report it receives, and
// helpers to build small physics scenes.
#include <string>
#include <vector>

#include "platform/physics.h"
#include "platform/reflect.h"
#include "support/test_world.h"

namespace kv::test {

class ContactLog : public Component {
public:
    struct Entry {
        std::string what;   // "enter", "stay", "exit", "tenter", "tstay", "texit"
        std::string other;  // the other object's name
        std::vector<ContactPoint2D> points;
    };
    // Never cleared here, so counts cover the object's whole life in the scene.
    std::vector<Entry> entries;
    /// Optional actions run on enter, to test changes made by handlers.
    bool disableOtherOnEnter = false;
    bool deactivateSelfOnEnter = false;

    // An empty `other` matches every object, so Count("enter") totals the enters from all of them.
    int Count(const std::string& what, const std::string& other = {}) const {
        int n = 0;
        for (auto& e : entries) n += e.what == what && (other.empty() || e.other == other);
        return n;
    }
    // Gives null when nothing matches. The pointer goes into `entries`, so a later report may
    // reallocate the list and leave it dangling; fetch it again after more steps.
    const Entry* Last(const std::string& what) const {
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (it->what == what) return &*it;
        return nullptr;
    }
    // The entry is stored before either action runs, so the enter stays on record whatever the
    // action sets off.
    void OnCollisionEnter2D(const Collision2D& c) override {
        Add("enter", c);
        if (disableOtherOnEnter) c.collider->SetEnabled(false);
        if (deactivateSelfOnEnter) gameObject()->SetActive(false);
    }
    void OnCollisionStay2D(const Collision2D& c) override { Add("stay", c); }
    void OnCollisionExit2D(const Collision2D& c) override { Add("exit", c); }
    void OnTriggerEnter2D(Collider2D& c) override {
        entries.push_back({"tenter", c.gameObject()->name(), {}});
    }
    void OnTriggerStay2D(Collider2D& c) override {
        entries.push_back({"tstay", c.gameObject()->name(), {}});
    }
    void OnTriggerExit2D(Collider2D& c) override {
        entries.push_back({"texit", c.gameObject()->name(), {}});
    }

    static void Reflect(ClassBuilder& b) {
        b.field("disableOtherOnEnter", &ContactLog::disableOtherOnEnter)
            .field("deactivateSelfOnEnter", &ContactLog::deactivateSelfOnEnter);
    }

private:
    void Add(const char* what, const Collision2D& c) {
        entries.push_back({what, c.gameObject ? c.gameObject->name() : "?", c.contacts});
    }
};

class PhysicsFixture : public WorldFixture {
protected:
    /// Loads a scene made of the given object descriptions.
    void Objects(const std::string& objects, const std::string& physics = "") {
        // An empty `physics` leaves the key out entirely, rather than passing an empty block.
        Load("a", "{" + (physics.empty() ? std::string() : "\"physics\": " + physics + ", ") +
                      "\"objects\": [" + objects + "]}");
    }
    // Inactive objects are found too, so a test can still read the log of one it switched off.
    GameObject* Obj(const char* name) { return Scene::FindIncludingInactive(name); }
    ContactLog& Log(const char* name) { return *Obj(name)->GetComponent<ContactLog>(); }
    Rigidbody2D& Body(const char* name) { return *Obj(name)->GetComponent<Rigidbody2D>(); }
    Vec2 Pos(const char* name) { return Obj(name)->transform().position().xy(); }
};

/// A JSON object description with a box collider (and a body unless `body` is empty).
inline std::string Box(const std::string& name, Vec2 pos, Vec2 size, const std::string& body = "",
                       const std::string& extra = "") {
    auto num = [](float f) {
        std::string s = std::to_string(f);
        return s;
    };
    std::string comps = "{\"type\": \"BoxCollider2D\", \"size\": [" + num(size.x) + ", " +
                        num(size.y) + "]" + (extra.empty() ? "" : ", " + extra) +
                        "}, {\"type\": \"ContactLog\"}";
    // "{}" asks for a body with default settings; other text must be bare members without braces,
    // such as "\"gravityScale\": 0".
    if (!body.empty())
        comps += ", {\"type\": \"Rigidbody2D\"" + (body == "{}" ? "" : ", " + body) + "}";
    return "{\"name\": \"" + name + "\", \"position\": [" + num(pos.x) + ", " + num(pos.y) +
           "], \"components\": [" + comps + "]}";
}

}  // namespace kv::test
