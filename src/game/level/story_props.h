#pragma once
// Story-scene helpers: a head that follows the chosen disguise and the
// boss story's call to arms.
#include "platform/handle.h"
#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

class DauBiNgo : public Component {
public:
    ObjectRef dauThuong, dauBiNgo;

    void Start() override;
    static void Reflect(ClassBuilder& b);
};

class ChatStory : public Component {
public:
    ObjectRef orochi;

    /// Animation event: the boss fight begins.
    void Chien();
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
