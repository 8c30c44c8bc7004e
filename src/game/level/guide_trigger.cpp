/*
 * Runs the level's tutorial triggers and remembers in Prefs which ones the player has already
 * seen. GuideTrigger stops game time on entry, Update unlocks the dismissal after a delay, and
 * Resume closes the lesson and restores time. HuongDan shows its panel once and then removes
 * itself, while Guid closes that panel on a press or after a timeout.
 */
#include "game/level/guide_trigger.h"

#include "game/level/trigger_util.h"
#include "platform/prefs.h"
#include "platform/time.h"

namespace kv {
namespace {

// Walks up the parent chain beginning with the object itself, so an object counts as inside
// itself. A null object is inside nothing.
bool IsInside(const GameObject* o, const GameObject* ancestor) {
    for (const Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == ancestor) return true;
    return false;
}

}  // namespace

void GuideTrigger::Start() {
    action = imdone = canresume = false;
    if (!Prefs::HasKey(G)) {
        Prefs::SetInt(G, 0);
        Prefs::Save();
    }
    // A guide already taught starts with both flags set: action blocks the trigger and imdone
    // blocks Update and Resume, so only the taught button is shown.
    if (Prefs::GetInt(G) == 1) {
        action = imdone = true;
        trigger::Show(mainBtn, true);
    }
}

void GuideTrigger::OnTriggerEnter2D(Collider2D& other) {
    if (action || !trigger::IsPlayer(other)) return;
    trigger::ShowAll(ShowObj, true);
    trigger::Show(mainBtn, true);
    trigger::Show(pauseButton, false);
    action = true;
    Time::SetTimeScale(0);
    // Measured on the unscaled clock, because scaled time stands still at time scale 0. Entered at
    // 10 s with timeFreeze 2, the guide can be dismissed once the clock is past 12 s.
    timeToResume = Time::unscaledTime() + timeFreeze;
}

void GuideTrigger::Update() {
    if (action && !imdone && Time::unscaledTime() > timeToResume) canresume = true;
}

void GuideTrigger::Resume() {
    // Only an open guide can be dismissed, and not before its freeze time.
    if (!canresume || imdone) return;
    trigger::ShowAll(HideObj, false);
    trigger::Show(pauseButton, true);
    imdone = true;
    // Undoes the zero time scale set on entry; without it the game would stay frozen after the
    // guide closes.
    Time::SetTimeScale(1);
    Prefs::SetInt(G, 1);
    Prefs::Save();
}

void GuideTrigger::Reflect(ClassBuilder& b) {
    b.field("G", &GuideTrigger::G)
        .field("ShowObj", &GuideTrigger::ShowObj)
        .field("HideObj", &GuideTrigger::HideObj)
        .field("pauseButton", &GuideTrigger::pauseButton)
        .field("mainBtn", &GuideTrigger::mainBtn)
        .field("timeFreeze", &GuideTrigger::timeFreeze)
        .field("action", &GuideTrigger::action)
        .field("imdone", &GuideTrigger::imdone)
        .field("canresume", &GuideTrigger::canresume)
        .field("timeToResume", &GuideTrigger::timeToResume)
        .handler("Resume", &GuideTrigger::Resume);
}

void HuongDan::Start() {
    if (Prefs::HasKey(nameGuild)) {
        isActive = Prefs::GetInt(nameGuild);
    } else {
        Prefs::SetInt(nameGuild, 1);
        Prefs::Save();
    }
    // Only the value 2 means spent. A stored 1 says the hint is known but not yet shown, so the
    // trigger stays in place.
    if (isActive == 2) Scene::Destroy(gameObject());
}

void HuongDan::OnTriggerEnter2D(Collider2D& other) {
    if (isActive == 2 || !trigger::IsPlayer(other)) return;
    isActive = 2;
    trigger::Show(guid, true);
    Prefs::SetInt(nameGuild, 2);
    // A panel carried inside the hint must outlive the spent trigger: it
    // closes itself later.
    if (IsInside(guid.get(), gameObject())) {
        // Only the component goes, so the object stays to hold the panel; its colliders are
        // switched off so that it no longer acts as a trigger.
        trigger::DisableColliders(gameObject());
        Scene::Destroy(this);
    } else {
        Scene::Destroy(gameObject());
    }
}

void HuongDan::Reflect(ClassBuilder& b) {
    b.field("guid", &HuongDan::guid)
        .field("nameGuild", &HuongDan::nameGuild)
        .field("isActive", &HuongDan::isActive);
}

void Guid::OnPress_IE() {
    // Without an assigned guid the panel destroys its own object.
    Scene::Destroy(guid ? guid.get() : gameObject());
}

void Guid::OnEnable() {
    if (autoClose > 0) StartRoutine("autoClose", CloseLater());
}

Routine Guid::CloseLater() {
    // Waits in real time, so a time scale of 0 does not hold the panel open.
    co_await WaitRealSeconds(autoClose);
    OnPress_IE();
}

void Guid::Reflect(ClassBuilder& b) {
    b.field("guid", &Guid::guid)
        .field("autoClose", &Guid::autoClose)
        .handler("OnPress_IE", &Guid::OnPress_IE);
}

KV_COMPONENT(GuideTrigger);
KV_COMPONENT(HuongDan);
KV_COMPONENT(Guid);

}  // namespace kv
