#pragma once
// A board that pops in when shown: its panel grows from 80 % to full size
// with an ease-out, on real time so that boards shown over a paused game
// animate too.
#include "platform/reflect.h"

namespace kv {

class BoardPopIn : public Component {
public:
    ObjectRef panel;
    float fromScale = 0.8f;
    float time = 0.18f;

    void OnEnable() override;
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
