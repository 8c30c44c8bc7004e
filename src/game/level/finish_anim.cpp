/*
 * Prepares the four texts of the finish board and plays a tick whenever a reported count passes
 * the highest one so far. Start resolves the scene objects to their text components, blanks three
 * of them and zeroes the three marks. The Update*Display handlers then pass each new count to
 * Tick, which compares it with the mark kept for that counter.
 */
#include "game/level/finish_anim.h"

#include <string>

#include "platform/audio.h"
#include "platform/sprite.h"

namespace kv {

namespace {
// Null when the object is gone or carries no TextMesh, so callers test the result before writing
// to it.
Ref<TextMesh> TextOf(const ObjectRef& o) {
    GameObject* g = o.get();
    return Ref<TextMesh>(g ? g->GetComponent<TextMesh>() : nullptr);
}
}  // namespace

void FinishAnim::Start() {
    life_ = TextOf(LifeText);
    kill_ = TextOf(KillText);
    collect_ = TextOf(CollectText);
    completed_ = TextOf(CompletedText);
    for (auto* t : {&life_, &kill_, &collect_})
        if (*t) (*t)->text.clear();
    tg1 = tg2 = tg3 = 0;
}

// best is the caller's own mark and is raised here even when no sound is assigned. With best at 2,
// a count of 2 or 1 is silent, while 3 plays once and becomes the new mark.
void FinishAnim::Tick(int n, int& best) {
    if (n <= best) return;
    if (numberSound) numberSound->Play();
    best = n;
}

void FinishAnim::UpdateLifeDisplay(int n) {
    if (life_) life_->text = std::to_string(n) + "/3";
    Tick(n, tg1);
}

void FinishAnim::UpdateKillDisplay(int n) {
    Tick(n, tg2);
}

void FinishAnim::UpdateCollectDisplay(int n) {
    Tick(n, tg3);
}

void FinishAnim::Reflect(ClassBuilder& b) {
    b.field("LifeText", &FinishAnim::LifeText)
        .field("KillText", &FinishAnim::KillText)
        .field("CollectText", &FinishAnim::CollectText)
        .field("CompletedText", &FinishAnim::CompletedText)
        .field("numberSound", &FinishAnim::numberSound)
        .field("tg1", &FinishAnim::tg1)
        .field("tg2", &FinishAnim::tg2)
        .field("tg3", &FinishAnim::tg3)
        .handler("UpdateLifeDisplay", &FinishAnim::UpdateLifeDisplay)
        .handler("UpdateKillDisplay", &FinishAnim::UpdateKillDisplay)
        .handler("UpdateCollectDisplay", &FinishAnim::UpdateCollectDisplay)
        .handler("LifeTextUpdate", &FinishAnim::LifeTextUpdate)
        .handler("KillTextUpdate", &FinishAnim::KillTextUpdate)
        .handler("CollectTextUpdate", &FinishAnim::CollectTextUpdate);
}

KV_COMPONENT(FinishAnim);

}  // namespace kv
