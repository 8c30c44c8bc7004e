// The focus navigator: which scope the keyboard drives, which control has
// the focus, and what the six navigation actions do.
#include "engine/ui/focus.h"

#include <cmath>
#include <optional>
#include <vector>

#include "engine/scene/system.h"
#include "engine/scene/world.h"
#include "platform/input.h"
#include "platform/reflect.h"
#include "platform/ui.h"

namespace kv {
namespace {

std::uint64_t g_openSeq = 0;
HandleId g_focused;
bool g_visible = false;

int RootCanvasOrder(const GameObject& obj) {
    int order = 0;
    for (const Transform* t = &obj.transform(); t; t = t->parent())
        if (const Canvas* c = t->gameObject()->GetComponent<Canvas>()) order = c->sortingOrder;
    return order;
}

struct Control {
    Component* widget;  // a Button or a Slider
    Vec2 centre;        // canvas units
};

bool Usable(const Component& c) {
    if (!c.isActiveAndEnabled()) return false;
    if (auto* b = dynamic_cast<const Button*>(&c)) return b->interactable;
    if (auto* s = dynamic_cast<const Slider*>(&c)) return s->interactable;
    return false;
}

// `window` (canvas units): the scroll views' windows around `obj`.
void Collect(GameObject& obj, const FocusScope& scope, std::optional<Rect> window,
             std::vector<Control>& out) {
    if (!obj.activeSelf() || obj.destroyed()) return;
    // A scope inside this one is driven on its own.
    if (auto* inner = obj.GetComponent<FocusScope>(); inner && inner != &scope) return;
    const RectTransform* rt = obj.GetComponent<RectTransform>();
    const Canvas* canvas = rt ? rt->canvas() : nullptr;
    if (rt && canvas) {
        Component* w = obj.GetComponent<Button>();
        if (!w) w = obj.GetComponent<Slider>();
        const Rect rect = rt->CanvasRect();
        if (w && Usable(*w)) {
            const Vec2 c = rect.center();
            const Vec2 size = canvas->size();
            // Controls slid off the screen or out of their scroll view are skipped.
            if (c.x >= 0 && c.y >= 0 && c.x <= size.x && c.y <= size.y &&
                (!window || window->Contains(c)))
                out.push_back({w, c});
        }
        if (const auto* mask = obj.GetComponent<RectMask2D>(); mask && mask->enabled())
            window = window ? window->Intersection(rect) : rect;
    }
    const Transform& t = obj.transform();
    for (int i = 0; i < t.childCount(); ++i)
        Collect(*t.GetChild(i)->gameObject(), scope, window, out);
}

const Control* Find(const std::vector<Control>& controls, HandleId id) {
    for (auto& c : controls)
        if (c.widget->handle() == id) return &c;
    return nullptr;
}

HandleId Initial(const FocusScope& scope, const std::vector<Control>& controls) {
    if (GameObject* first = scope.firstSelected.get()) {
        for (auto& c : controls)
            if (c.widget->gameObject() == first) return c.widget->handle();
        // Hidden or disabled: the control nearest to where it would be.
        if (const auto* rt = first->GetComponent<RectTransform>(); rt && !controls.empty()) {
            const Vec2 at = rt->CanvasRect().center();
            const Control* best = nullptr;
            float bestD = 0;
            for (auto& c : controls) {
                const float dx = c.centre.x - at.x, dy = c.centre.y - at.y;
                const float d = dx * dx + dy * dy;
                if (!best || d < bestD) {
                    best = &c;
                    bestD = d;
                }
            }
            return best->widget->handle();
        }
    }
    // Else the top-left control.
    const Control* best = nullptr;
    for (auto& c : controls)
        if (!best || c.centre.y > best->centre.y + 1 ||
            (std::fabs(c.centre.y - best->centre.y) <= 1 && c.centre.x < best->centre.x))
            best = &c;
    return best ? best->widget->handle() : HandleId{};
}

// The nearest control in a direction, favouring ones straight ahead.
const Control* Neighbour(const std::vector<Control>& controls, const Control& from, Vec2 dir) {
    const Control* best = nullptr;
    float bestScore = 0;
    for (auto& c : controls) {
        if (&c == &from) continue;
        const Vec2 d{c.centre.x - from.centre.x, c.centre.y - from.centre.y};
        const float along = d.x * dir.x + d.y * dir.y;
        if (along <= 1.0f) continue;
        const float across = std::fabs(d.x * dir.y - d.y * dir.x);
        // Nearest first, a sideways step counting double.
        const float score = along * along + 4.0f * across * across;
        if (!best || score < bestScore) {
            best = &c;
            bestScore = score;
        }
    }
    return best;
}

void PressAndClick(Button* b) {
    if (!b || !b->interactable || !b->isActiveAndEnabled()) return;
    Ref<Button> keep(b);
    b->Press();
    if (Button* still = keep.get()) still->Release();
    if (Button* still = keep.get()) still->Click();
}

}  // namespace
namespace ui {
FocusScope* DrivenScopeOf(const std::vector<Ref<FocusScope>>& scopes);
}  // namespace ui
namespace {

class FocusNavigator : public EngineSystem {
public:
    /// Every scope enabled in this world (some since disabled or gone): the
    /// navigator looks through these, not through every component, each frame.
    std::vector<Ref<FocusScope>> scopes;

    void Register(FocusScope& s) {
        for (const auto& r : scopes)
            if (r.get() == &s) return;
        scopes.emplace_back(&s);
    }
    void FrameUpdate(double, double) override {
        std::erase_if(scopes, [](const Ref<FocusScope>& r) { return !r.get(); });
        FocusScope* scope = ui::DrivenScopeOf(scopes);
        const HandleId scopeId = scope ? scope->handle() : HandleId{};
        std::vector<Control> controls;
        if (scope) Collect(*scope->gameObject(), *scope, std::nullopt, controls);
        // A click or a touch hides the focus, also the one that opens a board.
        if (Input::GetMouseButtonDown(0) || Input::touchCount() > 0) g_visible = false;
        if (!(scopeId == lastScope_)) {
            // A scope that just opened takes no action from the key that opened it.
            lastScope_ = scopeId;
            g_focused = scope ? Initial(*scope, controls) : HandleId{};
            // A board opened while the player is on the keys or the pad shows
            // its focus at once, so Enter never presses an unseen button; one
            // opened after a click or a touch waits for the first key.
            const InputDevice dev = Input::lastDevice();
            g_visible = dev == InputDevice::Keyboard || dev == InputDevice::Gamepad;
            return;
        }
        if (!scope) return;
        if (!Find(controls, g_focused)) g_focused = Initial(*scope, controls);

        using ui::NavAction;
        const auto pressed = [](NavAction a) {
            for (std::string_view k : ui::NavActionKeys(a))
                if (Input::GetKeyDown(k)) return true;
            for (Action bound : ui::NavBoundActions(a))
                if (Input::GetActionDown(bound)) return true;
            return false;
        };
        if (pressed(NavAction::Back)) {
            g_visible = true;
            if (GameObject* back = scope->backButton.get())
                PressAndClick(back->GetComponent<Button>());
            return;
        }
        const Control* current = Find(controls, g_focused);
        const struct {
            NavAction action;
            Vec2 dir;
        } moves[] = {{NavAction::Up, {0, 1}},
                     {NavAction::Down, {0, -1}},
                     {NavAction::Left, {-1, 0}},
                     {NavAction::Right, {1, 0}}};
        for (auto& m : moves) {
            if (!pressed(m.action)) continue;
            if (!g_visible) {  // the first press only shows where the focus is
                g_visible = true;
                return;
            }
            if (!current) return;
            if (auto* s = dynamic_cast<Slider*>(current->widget); s && m.dir.y == 0) {
                s->SetValue(s->value() + 0.1f * m.dir.x);
                return;
            }
            if (const Control* next = Neighbour(controls, *current, m.dir))
                g_focused = next->widget->handle();
            return;
        }
        // After the moves: the up arrow also presses "space" (the jump).
        if (pressed(NavAction::Confirm)) {
            g_visible = true;
            if (current)
                if (auto* b = dynamic_cast<Button*>(current->widget)) PressAndClick(b);
        }
    }
    void OnSceneUnloading() override {
        lastScope_ = {};
        g_focused = {};
    }

private:
    HandleId lastScope_;
};

}  // namespace

void FocusScope::OnEnable() {
    openedAt_ = ++g_openSeq;
    if (auto* nav = gameObject()->world().GetSystem<FocusNavigator>()) nav->Register(*this);
}

bool FocusScope::ModalOpen(const GameObject* except) {
    const World* w = World::Current();
    return w && ui::ModalScopeOpen(*w, except);
}

void FocusScope::Reflect(ClassBuilder& b) {
    b.field("modal", &FocusScope::modal)
        .field("backButton", &FocusScope::backButton)
        .field("firstSelected", &FocusScope::firstSelected);
}

KV_COMPONENT(FocusScope);
KV_SYSTEM(FocusNavigator, 450);

namespace ui {

const std::vector<std::string_view>& NavActionKeys(NavAction a) {
    static const std::vector<std::string_view> table[] = {
        {"up", "w", "ui_up"},       {"down", "s", "ui_down"}, {"left", "a", "ui_left"},
        {"right", "d", "ui_right"}, {"return", "ui_confirm"}, {"escape", "ui_back"},
    };
    return table[static_cast<int>(a)];
}

const std::vector<Action>& NavBoundActions(NavAction a) {
    static const std::vector<Action> table[] = {
        {}, {}, {Action::MoveLeft}, {Action::MoveRight}, {Action::Confirm}, {Action::Back},
    };
    return table[static_cast<int>(a)];
}

HandleId FocusedWidget() {
    return g_visible ? g_focused : HandleId{};
}

namespace {
const std::vector<Ref<FocusScope>>& ScopesOf(const World& world) {
    static const std::vector<Ref<FocusScope>> none;
    const auto* nav = world.GetSystem<FocusNavigator>();
    return nav ? nav->scopes : none;
}
}  // namespace

FocusScope* DrivenScope(const World& world) {
    return DrivenScopeOf(ScopesOf(world));
}

FocusScope* DrivenScopeOf(const std::vector<Ref<FocusScope>>& scopes) {
    FocusScope* bestModal = nullptr;
    FocusScope* bestPlain = nullptr;
    int bestOrder = 0;
    for (const auto& r : scopes) {
        FocusScope* s = r.get();
        if (!s || !s->isActiveAndEnabled()) continue;
        if (s->modal) {
            const int order = RootCanvasOrder(*s->gameObject());
            if (!bestModal || order > bestOrder ||
                (order == bestOrder && s->openedAt() > bestModal->openedAt())) {
                bestModal = s;
                bestOrder = order;
            }
        } else if (!bestPlain || s->openedAt() > bestPlain->openedAt()) {
            bestPlain = s;
        }
    }
    return bestModal ? bestModal : bestPlain;
}

bool ModalScopeOpen(const World& world, const GameObject* except) {
    for (const auto& r : ScopesOf(world)) {
        const FocusScope* s = r.get();
        if (!s || !s->isActiveAndEnabled()) continue;
        if (s->modal && s->gameObject() != except) return true;
    }
    return false;
}

}  // namespace ui
}  // namespace kv
