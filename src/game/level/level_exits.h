#pragma once
// The ways out of a level: the finish line (a solid contact that reports
// straight to the hub), the exit gate (tells the player controller which
// kind of gate it walked into) and the portal gate (lightning first, the
// portal two seconds later).
#include <string>

#include "platform/handle.h"
#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

class AudioSource;
class MainEventsLog;

class Finish : public Component {
public:
    Ref<MainEventsLog> mainEventLogScript;
    bool tg = false;

    void Start() override;
    void OnCollisionEnter2D(const Collision2D& c) override;
    static void Reflect(ClassBuilder& b);
};

/// Kinds of exit gate; the values are the hub's finish kinds.
enum class kieucong : int { baibth = 0, bai1 = 1, portal = 2 };

class CongChao : public Component {
public:
    Ref<AudioSource> AudioFinish;
    kieucong kieu = kieucong::baibth;
    ObjectRef portal;
    bool sended = false;

    void OnTriggerEnter2D(Collider2D& other) override;
    static void Reflect(ClassBuilder& b);
};

class ConPortal : public Component {
public:
    Ref<AudioSource> AudioFinish;
    /// Catalogue name of the second sound, played with the portal.
    std::string samsetClip;
    ObjectRef samset;
    ObjectRef portal;
    bool sended = false;

    void OnTriggerEnter2D(Collider2D& other) override;
    /// Opens the portal (two seconds after the contact).
    void P();
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
