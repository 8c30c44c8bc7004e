#pragma once
// The level's full-screen fade. Its animation clip ends with the event
// "okmen" (or "okmenlv1" with an argument in the first level), which hands
// the level back to the hub.
#include "platform/reflect.h"

namespace kv {

class BlackScreen : public Component {
public:
    void okmen();
    void okmenlv1(int i);
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
