#pragma once
// The cross-promotion button: a random entry of the promotion list, its
// icon downloaded into the button's image; the fixed promoted store page
// when there is no list.
#include <string>

#include "platform/reflect.h"
#include "platform/ui.h"

namespace kv {

class MoreGame : public Component {
public:
    Ref<Image> btn_mg;
    /// The promoted app's store page used without a promotion list (a setting).
    std::string defaultUrl = "https://play.google.com/store/apps/details?id=org.kavelor.trials";
    /// What the button opens now.
    std::string url;
    /// The icon's address, and whether it replaced the designer image.
    std::string iconUrl;
    bool iconShown = false;
    /// True while the icon is being fetched.
    bool iconLoading = false;

    void OnClickMoregame();
    void Start() override;
    static void Reflect(ClassBuilder& b);

private:
    Routine LoadIcon(std::string address);
};

}  // namespace kv
