/*
 * Shows one of two head objects according to the disguise stored in the preferences, and turns the
 * Chien event into a ChienLuon message for another object. The head is chosen once, in Start, so a
 * disguise changed afterwards does not alter it.
 */
#include "game/level/story_props.h"

#include "game/level/trigger_util.h"
#include "game/state/saved_keys.h"
#include "platform/prefs.h"

namespace kv {

void DauBiNgo::Start() {
    const std::string t = Prefs::GetString(keys::TransInUse);
    const bool pumpkin = t == "bienhinh_bingo" || t == "bienhinh_bingo2";
    trigger::Show(dauBiNgo, pumpkin);
    trigger::Show(dauThuong, !pumpkin);
}

void DauBiNgo::Reflect(ClassBuilder& b) {
    b.field("dauThuong", &DauBiNgo::dauThuong).field("dauBiNgo", &DauBiNgo::dauBiNgo);
}

void ChatStory::Chien() {
    if (GameObject* o = orochi.get()) o->SendMessage("ChienLuon");
}

void ChatStory::Reflect(ClassBuilder& b) {
    b.field("orochi", &ChatStory::orochi).handler("Chien", &ChatStory::Chien);
}

KV_COMPONENT(DauBiNgo);
KV_COMPONENT(ChatStory);

}  // namespace kv
