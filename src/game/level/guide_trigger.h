#pragma once
// Tutorial guides. A GuideTrigger freezes the game the first time the
// player reaches it and shows its lesson until the player acknowledges it
// (not before `timeFreeze` real seconds); once acknowledged, the key `G`
// remembers it across attempts and the taught button stays shown. A
// HuongDan is a one-shot hint panel that does not pause the game.
#include <string>
#include <vector>

#include "platform/handle.h"
#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

class GuideTrigger : public Component {
public:
    /// Key in the persistent store: 0 not yet taught, 1 taught.
    std::string G;
    std::vector<ObjectRef> ShowObj, HideObj;
    ObjectRef pauseButton, mainBtn;
    /// Real seconds during which the guide cannot be dismissed.
    float timeFreeze = 0;
    bool action = false, imdone = false, canresume = false;
    float timeToResume = 0;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void Resume();
    static void Reflect(ClassBuilder& b);
};

class HuongDan : public Component {
public:
    ObjectRef guid;
    std::string nameGuild;
    /// 2 once the hint has been shown.
    int isActive = 0;

    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    static void Reflect(ClassBuilder& b);
};

/// The hint panel; its button closes it, and so does the time when
/// `autoClose` real seconds (0: never) have passed since it was shown, so a
/// hint does not sit over the play for good.
class Guid : public Component {
public:
    ObjectRef guid;
    float autoClose = 0;

    void OnPress_IE();
    void OnEnable() override;
    static void Reflect(ClassBuilder& b);

private:
    Routine CloseLater();
};

}  // namespace kv
