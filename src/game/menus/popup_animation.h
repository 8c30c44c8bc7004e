#pragma once
// A popup whose body shows at full size and shrinks away when closed.
#include "platform/reflect.h"

namespace kv {

class PopupAnimation : public Component {
public:
    ObjectRef content;

    void Reset();
    void HintAnimated();
    void Hint();
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
