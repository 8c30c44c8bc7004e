/*
 * Checks the canvas widgets: buttons and sliders that call handlers by name, image fill, and the
 * layout of anchored rectangles. The fixture loads one canvas whose widgets are bound in scene
 * data to a sink object, and the tests call widget methods directly, without simulating input.
 * Calls travel from the widget through the binding's target and handler name to the sink, which
 * records them in order. Screen size is shared state, so it is set before the scene loads and
 * restored afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/ui/screen.h"
#include "platform/reflect.h"
#include "platform/ui.h"
#include "support/test_world.h"

namespace kv::test {

/// Stands in for the object the level's buttons call (UIGamePlay, UIManager).
class ControlsSink : public Component {
public:
    // Names of the handlers without arguments, in call order. The order matters to tests that
    // compare the whole list.
    std::vector<std::string> calls;
    std::vector<int> stars;
    std::vector<float> volumes;
    void FiPress() { calls.push_back("Button_Fi_press"); }
    void LeftRelease() { calls.push_back("Button_Left_release"); }
    void AudioChange() { calls.push_back("AudioChange"); }
    void RateStar(int i) { stars.push_back(i); }
    void Volume(float v) { volumes.push_back(v); }
    static void Reflect(ClassBuilder& b) {
        // Scene data binds to these texts and not to the C++ method names, so renaming one here
        // breaks the bindings in the fixture's scene.
        b.handler("Button_Fi_press", &ControlsSink::FiPress)
            .handler("Button_Left_release", &ControlsSink::LeftRelease)
            .handler("AudioChange", &ControlsSink::AudioChange)
            .handler("Rate_Star", &ControlsSink::RateStar)
            .handler("Volume", &ControlsSink::Volume);
    }
};
KV_COMPONENT(ControlsSink);

namespace {

class WidgetTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        ui::SetScreenSize(1280, 720);
        // Handlers, targets and arguments are parallel lists matched by index: the first
        // "Rate_Star" goes to UIGamePlay with "5", the second with "2".
        Load("a", R"({"objects": [
          {"name": "UIGamePlay", "components": [{"type": "ControlsSink"}]},
          {"name": "PlayCanvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "btnFi", "position": [-20, -10], "components": [
              {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [100, 50]},
              {"type": "Image", "sprite": "btn_shuriken"},
              {"type": "Button", "onPress": ["Button_Fi_press"], "onPressTargets": ["UIGamePlay"],
               "onRelease": ["Button_Left_release"], "onReleaseTargets": ["UIGamePlay"],
               "onClick": ["Rate_Star", "Rate_Star"], "onClickTargets": ["UIGamePlay", "UIGamePlay"],
               "onClickArgs": ["5", "2"]}]},
            {"name": "Board", "scale": [0.5, 0.5], "components": [
              {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -40]},
              {"type": "Image", "fillAmount": 3}], "children": [
              {"name": "Corner", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0]}]}]},
            {"name": "AudioSlider", "components": [
              {"type": "RectTransform"},
              {"type": "Slider", "value": 0.5, "fillRect": "PlayCanvas/AudioSlider/Fill",
               "onValueChanged": ["AudioChange", "Volume"], "onValueChangedTargets": ["UIGamePlay", "UIGamePlay"]}],
             "children": [{"name": "Fill", "components": [{"type": "RectTransform"}]}]}]}]})");
        sink = Scene::Find("UIGamePlay")->GetComponent<ControlsSink>();
        fi = Scene::Find("btnFi")->GetComponent<Button>();
    }
    void TearDown() override {
        ui::SetScreenSize(1280, 720);
        WorldFixture::TearDown();
    }
    ControlsSink* sink = nullptr;
    Button* fi = nullptr;
};

TEST_F(WidgetTest, FillAmountIsAlwaysWithinZeroAndOne) {
    auto* board = Scene::Find("Board")->GetComponent<Image>();
    EXPECT_EQ(board->fillAmount(), 1.0f) << "a data value of 3 reads as full";
    // NaN has a case of its own because it compares false with everything, so a plain clamp would
    // let it through. Here it has to read as 0.
    const std::pair<float, float> cases[] = {
        {-0.5f, 0}, {0, 0},       {0.25f, 0.25f},
        {1, 1},     {1.7f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (auto [in, want] : cases) {
        board->SetFillAmount(in);
        EXPECT_EQ(board->fillAmount(), want) << in;
    }
}

TEST_F(WidgetTest, PressAndReleaseReachTheBoundHandlersByName) {
    fi->Press();
    EXPECT_EQ(sink->calls, std::vector<std::string>{"Button_Fi_press"});
    EXPECT_TRUE(fi->isPressed());
    fi->Release();
    fi->Release();  // a release without a press does nothing
    EXPECT_EQ(sink->calls, (std::vector<std::string>{"Button_Fi_press", "Button_Left_release"}));
    fi->Click();
    EXPECT_EQ(sink->stars, (std::vector<int>{5, 2})) << "argument texts become the handler's int";
}

TEST_F(WidgetTest, TheRunnersCallActionReachesTheButtonHandlers) {
    GameObject* obj = Scene::Find("btnFi");
    // Press and Release are reached by name through the object, as a message, and run the same
    // bindings as the direct calls.
    EXPECT_TRUE(obj->SendMessage("Press"));
    EXPECT_TRUE(obj->SendMessage("Release"));
    EXPECT_EQ(sink->calls.size(), 2u);
}

TEST_F(WidgetTest, NonInteractableOrHiddenButtonsIgnorePresses) {
    fi->interactable = false;
    fi->Press();
    fi->Click();
    // Interactable is put back before the object is hidden, so that the second press is refused
    // for being inactive alone.
    fi->interactable = true;
    fi->gameObject()->SetActive(false);
    fi->Press();
    EXPECT_TRUE(sink->calls.empty());
    EXPECT_TRUE(sink->stars.empty());
}

TEST_F(WidgetTest, CodeListenersRunAfterDataBindingsAndBadBindingsAreReported) {
    std::vector<std::string> order;
    // The listener notes how many calls the sink already had. "listener:1" means the bound handler
    // had run before it.
    fi->AddListener(ButtonEvent::Press,
                    [&] { order.push_back("listener:" + std::to_string(sink->calls.size())); });
    fi->Press();
    EXPECT_EQ(order, std::vector<std::string>{"listener:1"});
    LogCapture log;
    // The button is still pressed from above, which this release needs in order to fire. With no
    // targets listed, the handler is looked up on the button's own object, so the message names
    // btnFi.
    fi->onRelease = {"NoSuchHandler"};
    fi->onReleaseTargets.clear();
    fi->Release();
    EXPECT_TRUE(log.Contains("no handler 'NoSuchHandler' on 'btnFi'"));
    // Only one argument is given for two bindings. "five" is no int, and the second binding has no
    // text at all for the int its handler takes, so no star is recorded.
    fi->onClickArgs = {"five"};
    fi->Click();
    EXPECT_TRUE(log.Contains("argument 'five' does not fit"));
    EXPECT_TRUE(sink->stars.empty()) << "neither binding runs with an argument that does not fit";
}

TEST_F(WidgetTest, SliderClampsMovesItsFillAndNotifiesOnlyOnChange) {
    auto* slider = Scene::Find("AudioSlider")->GetComponent<Slider>();
    auto* fill = Scene::Find("Fill")->GetComponent<RectTransform>();
    EXPECT_EQ(fill->anchorMax.x, 0.5f);
    // 1.4 is clamped to 1 first, and the fill's right anchor and the float handler both get the
    // clamped value.
    slider->SetValue(1.4f);
    EXPECT_EQ(slider->value(), 1.0f);
    EXPECT_EQ(fill->anchorMax.x, 1.0f);
    EXPECT_EQ(sink->calls, std::vector<std::string>{"AudioChange"});
    EXPECT_EQ(sink->volumes, std::vector<float>{1.0f})
        << "a float handler without argument gets the value";
    // Setting the value it already has notifies nobody, and SetValueWithoutNotify changes the
    // value silently, so the call count stays at 1.
    slider->SetValue(1.0f);
    slider->SetValueWithoutNotify(0.25f);
    EXPECT_EQ(sink->calls.size(), 1u);
    EXPECT_EQ(slider->value(), 0.25f);
}

TEST_F(WidgetTest, AnchorsPlaceWidgetsOnTheReferenceScreen) {
    auto rect = [](const char* name) {
        return Scene::Find(name)->GetComponent<RectTransform>()->CanvasRect();
    };
    // The anchor and pivot are the bottom right corner, with y growing downwards: x is 1280 - 20 -
    // 100 = 1160 and y is 720 - 10 - 50 = 660.
    EXPECT_EQ(rect("btnFi"), (Rect{1160, 660, 100, 50}));
    // The board stretches to 20 px from every edge and is drawn at half size about its centre.
    EXPECT_EQ(Scene::Find("Board")->GetComponent<RectTransform>()->LocalRect(),
              (Rect{20, 20, 1240, 680}));
    // Scaling keeps the centre (640, 360): 1240 by 680 halves to 620 by 340, so the left edge is
    // 640 - 310 = 330 and the top 360 - 170 = 190. The child starts at that corner and is halved
    // with its parent.
    EXPECT_EQ(rect("Board"), (Rect{330, 190, 620, 340}));
    EXPECT_EQ(rect("Corner"), (Rect{330, 190, 50, 50}));
}

TEST_F(WidgetTest, AWiderScreenKeepsAnchoredEdgesOnTheEdges) {
    ui::SetScreenSize(2560, 720);
    auto* canvas = Scene::Find("PlayCanvas")->GetComponent<Canvas>();
    // Width is twice the reference and height equal to it, and the factor is their geometric mean,
    // sqrt(2 * 1). The canvas is then about 1810 by 509 units, and the button keeps its margins of
    // 20 and 10 in those units.
    EXPECT_NEAR(canvas->scaleFactor(), std::sqrt(2.0f), 1e-5);
    const Vec2 size = canvas->size();
    EXPECT_NEAR(size.x * canvas->scaleFactor(), 2560, 1e-2);
    const Rect r = Scene::Find("btnFi")->GetComponent<RectTransform>()->CanvasRect();
    EXPECT_NEAR(r.max().x, size.x - 20, 1e-3);
    EXPECT_NEAR(r.max().y, size.y - 10, 1e-3);
}

}  // namespace
}  // namespace kv::test
