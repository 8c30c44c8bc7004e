#pragma once
// One world page: its gate, its scroll total and the glide of its row of
// level buttons to the highest unlocked level.
#include <string>
#include <vector>

#include "platform/reflect.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace kv {

class MainSlideLevels : public Component {
public:
    /// The row of level buttons; its local x is the page's scroll position.
    ObjectRef content;
    std::string bigLevelName = "truc";
    Ref<Text> scrollTongText;
    bool required = false;
    std::string requiredKey;
    int requiredValue = 0;
    ObjectRef firstLevel, requiredText;
    /// Where content sits to show level n, at index n - 1.
    std::vector<float> target;
    float fr = 0;
    Vec2 fr1;
    float target1 = 0;
    std::string lvMax, allScroll;
    bool tg = false;
    int scrollTong = 0;
    /// The row's travel for the page arrows: its leftmost x (0 is its right end).
    float minContentX = 0;
    float arrowStep = 900;
    /// The page arrows; each is pressable only while the row can go its way.
    Ref<Button> arrowLeft, arrowRight;

    void SlideLevel(float x);
    /// The page arrows: glide the row by one view to the left or right.
    void ShowNextLevels();
    void ShowPreviousLevels();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    static void Reflect(ClassBuilder& b);

private:
    void GlideTo(float x);
    void UpdateArrows(float restX);
    TweenHandle slide_;
};

}  // namespace kv
