#pragma once
// The shuriken pool (tag "Pool"): fixed arrays per flight direction, handed
// out in rotation so throwing never creates objects during play.
#include <vector>

#include "platform/handle.h"
#include "platform/reflect.h"
#include "platform/scene.h"

namespace kv {

class FiTieuPool : public Component {
public:
    static constexpr const char* kTag = "Pool";

    std::vector<ObjectRef> FiL, FiR;
    ObjectRef GoldFiL, GoldFiR;
    int l = 0, r = 0;

    /// The next left-flying shuriken; one still in flight is taken over.
    GameObject* GetFiL();
    GameObject* GetFiR();

    static void Reflect(ClassBuilder& b);

private:
    static GameObject* Next(const std::vector<ObjectRef>& pool, int& index);
};

}  // namespace kv
