#pragma once
// Three scroll pictures lit by a count: the stars of a level.
#include "platform/reflect.h"
#include "platform/ui.h"

namespace kv {

class ScrollNumb : public Component {
public:
    Ref<Image> scroll1, scroll2, scroll3;
    Color colorGray{0.3f, 0.3f, 0.3f, 0.7f};
    Color colorBright{1, 1, 1, 1};

    /// 3 or more light all three, 0 or less none.
    void ShowStar(int numb);
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
