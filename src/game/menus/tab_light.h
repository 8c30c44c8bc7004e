#pragma once
// Lights the tab of the panel on show: its `light` (the lit face drawn over
// the tab's dark one) is shown exactly while `panel` is. Whatever shows the
// panel (the tab itself, the world chooser at start, another control) thus
// moves the light with it.
#include "platform/reflect.h"

namespace kv {

class TabLight : public Component {
public:
    ObjectRef panel, light;

    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }
    static void Reflect(ClassBuilder& b);

private:
    void Follow();
};

}  // namespace kv
