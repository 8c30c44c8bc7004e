/*
 * Turns the player's contact with a level exit into one report that the level is over. Finish
 * calls the hub directly, while CongChao and ConPortal send the player a message that carries the
 * gate object. Each exit sets a flag on the first player contact, so repeated contacts do nothing.
 */
#include "game/level/level_exits.h"

#include "game/level/main_events_log.h"
#include "game/level/trigger_util.h"
#include "platform/audio.h"

namespace kv {

void Finish::Start() {
    if (!mainEventLogScript) mainEventLogScript = Ref<MainEventsLog>(MainEventsLog::Find());
}

void Finish::OnCollisionEnter2D(const Collision2D& c) {
    if (tg || !trigger::IsPlayer(c)) return;
    tg = true;
    // Tried again in case no hub was found at start. The flag is already set by now, so this
    // contact is the only attempt.
    if (!mainEventLogScript) mainEventLogScript = Ref<MainEventsLog>(MainEventsLog::Find());
    if (MainEventsLog* hub = mainEventLogScript.get()) hub->Finish(0);
}

void Finish::Reflect(ClassBuilder& b) {
    b.field("mainEventLogScript", &Finish::mainEventLogScript).field("tg", &Finish::tg);
}

void CongChao::OnTriggerEnter2D(Collider2D& other) {
    if (sended || !trigger::IsPlayer(other)) return;
    sended = true;
    GameObject* player = other.gameObject();
    switch (kieu) {
        case kieucong::bai1:
            player->SendMessage("CongBai1", gameObject());
            break;
        case kieucong::baibth:
            player->SendMessage("CongFinish", gameObject());
            break;
        // Covers kieucong::portal and any value outside the enum.
        default:
            // The portal is up before the controller starts walking into it.
            trigger::Show(portal, true);
            player->SendMessage("CongPortal", gameObject());
            break;
    }
    if (AudioFinish) AudioFinish->Play();
}

void CongChao::Reflect(ClassBuilder& b) {
    // The names stand in the order of the enum values 0, 1, 2; a new kind must keep both lists in
    // step.
    b.field("AudioFinish", &CongChao::AudioFinish)
        .field("kieu", &CongChao::kieu, {"baibth", "bai1", "portal"})
        .field("portal", &CongChao::portal)
        .field("sended", &CongChao::sended);
}

void ConPortal::OnTriggerEnter2D(Collider2D& other) {
    if (sended || !trigger::IsPlayer(other)) return;
    sended = true;
    trigger::Show(samset, true);
    other.gameObject()->SendMessage("CongPortal", gameObject());
    if (AudioFinish) AudioFinish->Play();
    // The name must match the handler registered in Reflect.
    Invoke("P", 2.0f);
}

void ConPortal::P() {
    trigger::Show(portal, true);
    if (AudioFinish) {
        // The same source is reused, so its clip is swapped only now, after the first sound has
        // had two seconds to play.
        AudioFinish->clip = samsetClip;
        AudioFinish->Play();
    }
}

void ConPortal::Reflect(ClassBuilder& b) {
    b.field("AudioFinish", &ConPortal::AudioFinish)
        .field("samsetClip", &ConPortal::samsetClip)
        .field("samset", &ConPortal::samset)
        .field("portal", &ConPortal::portal)
        .field("sended", &ConPortal::sended)
        .handler("P", &ConPortal::P);
}

KV_COMPONENT(Finish);
KV_COMPONENT(CongChao);
KV_COMPONENT(ConPortal);

}  // namespace kv
