/*
 * Colours three pictures by comparing a count with each index: a count of 2 brightens scroll1 and
 * scroll2 and greys scroll3, because 2 is not greater than index 2.
 */
#include "game/menus/scroll_numb.h"

namespace kv {

void ScrollNumb::ShowStar(int numb) {
    const Ref<Image>* images[3] = {&scroll1, &scroll2, &scroll3};
    for (int i = 0; i < 3; ++i)
        if (Image* img = images[i]->get()) img->color = numb > i ? colorBright : colorGray;
}

void ScrollNumb::Reflect(ClassBuilder& b) {
    b.field("scroll1", &ScrollNumb::scroll1)
        .field("scroll2", &ScrollNumb::scroll2)
        .field("scroll3", &ScrollNumb::scroll3)
        .field("colorGray", &ScrollNumb::colorGray)
        .field("colorBright", &ScrollNumb::colorBright)
        .handler("ShowStar", &ScrollNumb::ShowStar);
}

KV_COMPONENT(ScrollNumb);

}  // namespace kv
