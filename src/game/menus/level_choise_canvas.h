#pragma once
// The world chooser: balances, the play button's reset and the page of the
// furthest world reached.
#include "platform/reflect.h"
#include "platform/ui.h"

namespace kv {

class LevelChoiseCanvas : public Component {
public:
    Ref<Text> coinText, dmText;
    int coin = 0, dm = 0;
    ObjectRef playButton, ScrollX3;
    ObjectRef truc, rung, nui, boss;

    void OnEnable() override;
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
