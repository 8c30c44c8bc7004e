/*
 * Gives tests two components whose reactions can be read back afterwards. Probe appends its
 * lifecycle calls and its argument-free handlers to the global g_events as label plus suffix, so
 * one vector shows the order across several probes; handlers that take an argument store it in a
 * field instead. Reflect lists fields and handlers by name for the ClassBuilder.
 */
#pragma once
// A component that records what the runtime does to it.
#include <string>
#include <vector>

#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv::test {

// Shared by every Probe and not cleared here, so entries stay until a test empties it.
extern std::vector<std::string> g_events;

class Probe : public Component {
public:
    std::string label = "p";
    int count = 0;
    float value = 0;
    bool flag = false;
    // Left out of Reflect, like lastText; within this class only the Hit and Say handlers write
    // them.
    Vec2 lastHit;
    std::string lastText;
    ObjectRef other;
    Ref<Probe> peer;
    std::vector<int> numbers;
    TemplateRef spawn;

    void Awake() override { g_events.push_back(label + ".Awake"); }
    void OnEnable() override { g_events.push_back(label + ".OnEnable"); }
    void OnDisable() override { g_events.push_back(label + ".OnDisable"); }
    void Start() override { g_events.push_back(label + ".Start"); }
    // Counts rather than logs, so ticking does not flood g_events.
    void Update() override { ++count; }
    void OnDestroy() override { g_events.push_back(label + ".OnDestroy"); }

    void Ping() { g_events.push_back(label + ".Ping"); }
    void Hit(Vec2 p) { lastHit = p; }
    void SetValue(float v) { value = v; }
    void Say(std::string s) { lastText = s; }
    void Tock() { g_events.push_back(label + ".Tock"); }

    static void Reflect(ClassBuilder& b) {
        b.field("label", &Probe::label)
            .field("count", &Probe::count)
            .field("value", &Probe::value)
            .field("flag", &Probe::flag)
            .field("other", &Probe::other)
            .field("peer", &Probe::peer)
            .field("numbers", &Probe::numbers)
            .field("spawn", &Probe::spawn)
            .handler("Ping", &Probe::Ping)
            .handler("Hit", &Probe::Hit)
            .handler("SetValue", &Probe::SetValue)
            .handler("Say", &Probe::Say)
            .handler("Tock", &Probe::Tock);
    }
};

/// A second class with a handler of the same name, for multi-receiver sends.
class Echo : public Component {
public:
    int pings = 0;
    void Ping() { ++pings; }
    static void Reflect(ClassBuilder& b) {
        b.field("pings", &Echo::pings).handler("Ping", &Echo::Ping);
    }
};

}  // namespace kv::test
