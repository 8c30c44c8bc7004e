/*
 * Runs one world page of the level menu. Awake compares the scroll total of the world named by
 * requiredKey with requiredValue and shows or hides the gate text, Start writes the page's own
 * total, and OnEnable glides the row of level buttons to the highest unlocked level. The opening
 * glide and the arrow glides share one tween handle, slide_, and both move the row through
 * SlideLevel. Progress is read through the menu_prefs helpers and the saved level keys; nothing
 * here writes to the save store.
 */
#include "game/menus/main_slide_levels.h"

#include <algorithm>

#include "game/menus/level_button.h"
#include "game/menus/menu_prefs.h"
#include "game/state/saved_keys.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace kv {
namespace {
// Callers read out only behind a true result, so in their conditions this test has to stand before
// WorldStarted.
bool WorldNamed(const std::string& name, NameMode& out) {
    if (ParseNameMode(name, out)) return true;
    LogWarning("MainSlideLevels: '" + name + "' is not a world");
    return false;
}
}  // namespace

void MainSlideLevels::Awake() {
    if (!required) return;
    int total = 0;
    NameMode w;
    // An unknown or unstarted world counts as 0 scrolls, which keeps the gate shut for any
    // positive requiredValue. Reaching the value exactly opens it: 20 scrolls pass a requirement
    // of 20.
    if (WorldNamed(requiredKey, w) && menu::WorldStarted(w)) total = menu::WorldScrolls(w);
    GameObject* gateText = requiredText.get();
    if (total < requiredValue) {
        // The first button may not be live yet (its page is being created),
        // and messages reach live objects only: mark it directly.
        if (GameObject* first = firstLevel.get()) {
            if (auto* button = first->GetComponent<LevelButton>())
                button->CheckFirstLevel();
            else
                first->SendMessage("CheckFirstLevel", {}, SendOptions::DontRequireReceiver);
        }
        if (gateText) gateText->SetActive(true);
    } else if (gateText) {
        gateText->SetActive(false);
    }
}

void MainSlideLevels::Start() {
    scrollTong = 0;
    NameMode w;
    allScroll = bigLevelName + keys::ScrollSuffix;
    if (WorldNamed(bigLevelName, w) && menu::WorldStarted(w)) scrollTong = menu::WorldScrolls(w);
    if (Text* t = scrollTongText.get()) t->text = std::to_string(scrollTong) + "/45";
}

void MainSlideLevels::OnEnable() {
    // Set before the early returns below, so that a page whose world has not started still has
    // arrows that match its row.
    if (GameObject* row = content.get()) UpdateArrows(row->transform().localPosition().x);
    NameMode w;
    if (!WorldNamed(bigLevelName, w) || !menu::WorldStarted(w)) return;
    GameObject* row = content.get();
    if (!row) return;
    const Vec3 p = row->transform().localPosition();
    fr = p.x;
    fr1 = {p.x, p.y};
    tg = false;
    int n = 1;
    // Searching downwards makes the first hit the highest unlocked level, whatever gaps lie below
    // it: with 2, 3 and 9 unlocked, n is 9. Level 1 is not tested; it is what n falls back to,
    // with tg left false.
    for (int k = kLevelsPerWorld; k >= 2; --k) {
        lvMax = LevelName(w, k);
        if (Prefs::GetInt(lvMax) == 1) {
            n = k;
            tg = true;
            break;
        }
    }
    if (target.empty()) return;
    // The list may be shorter than the world, and levels past its end share the last position:
    // level 7 with 5 targets uses index 4. The empty check above keeps the index from becoming -1.
    target1 = target[static_cast<size_t>(std::min<int>(n, static_cast<int>(target.size())) - 1)];
    UpdateArrows(target1);
    // A glide still running would go on writing the same x as the new one, so it is stopped first.
    slide_.Kill();
    slide_ = Tween::ValueTo(gameObject(), {{"from", fr},
                                           {"to", target1},
                                           {"time", 1.0f},
                                           {"easetype", std::string("easeOutQuad")},
                                           {"onUpdate", std::string("SlideLevel")}});
}

void MainSlideLevels::SlideLevel(float x) {
    if (GameObject* row = content.get()) {
        const Vec3 p = row->transform().localPosition();
        row->transform().SetLocalPosition({x, p.y, p.z});
    }
}

// Takes the x where the row will come to rest, since SlideLevel does not touch the arrows during a
// glide. The half unit absorbs rounding: with minContentX at -1800, a rest at -1799.8 already
// disables the right arrow, and one at -0.2 disables the left.
void MainSlideLevels::UpdateArrows(float restX) {
    if (Button* b = arrowLeft.get()) b->interactable = restX < -0.5f;
    if (Button* b = arrowRight.get()) b->interactable = restX > minContentX + 0.5f;
}

void MainSlideLevels::GlideTo(float x) {
    GameObject* row = content.get();
    if (!row) return;
    // Needs minContentX to be 0 or less, because std::clamp requires ordered bounds. With
    // minContentX at -1500, a step from -900 to -1800 stops at -1500.
    const float to = std::clamp(x, minContentX, 0.0f);
    UpdateArrows(to);
    slide_.Kill();
    slide_ = Tween::ValueTo(gameObject(), {{"from", row->transform().localPosition().x},
                                           {"to", to},
                                           {"time", 0.4f},
                                           {"easetype", std::string("easeOutQuad")},
                                           {"onUpdate", std::string("SlideLevel")}});
}

// Later levels lie to the right, so the row itself moves left and x falls.
void MainSlideLevels::ShowNextLevels() {
    if (GameObject* row = content.get()) GlideTo(row->transform().localPosition().x - arrowStep);
}

void MainSlideLevels::ShowPreviousLevels() {
    if (GameObject* row = content.get()) GlideTo(row->transform().localPosition().x + arrowStep);
}

// The tweens name SlideLevel by string, so the handler name here and the onUpdate strings above
// have to change together.
void MainSlideLevels::Reflect(ClassBuilder& b) {
    b.field("content", &MainSlideLevels::content)
        .field("bigLevelName", &MainSlideLevels::bigLevelName)
        .field("scrollTongText", &MainSlideLevels::scrollTongText)
        .field("required", &MainSlideLevels::required)
        .field("requiredKey", &MainSlideLevels::requiredKey)
        .field("requiredValue", &MainSlideLevels::requiredValue)
        .field("firstLevel", &MainSlideLevels::firstLevel)
        .field("requiredText", &MainSlideLevels::requiredText)
        .field("target", &MainSlideLevels::target)
        .field("fr", &MainSlideLevels::fr)
        .field("fr1", &MainSlideLevels::fr1)
        .field("target1", &MainSlideLevels::target1)
        .field("lvMax", &MainSlideLevels::lvMax)
        .field("allScroll", &MainSlideLevels::allScroll)
        .field("tg", &MainSlideLevels::tg)
        .field("scrollTong", &MainSlideLevels::scrollTong)
        .field("minContentX", &MainSlideLevels::minContentX)
        .field("arrowStep", &MainSlideLevels::arrowStep)
        .field("arrowLeft", &MainSlideLevels::arrowLeft)
        .field("arrowRight", &MainSlideLevels::arrowRight)
        .handler("SlideLevel", &MainSlideLevels::SlideLevel)
        .handler("ShowNextLevels", &MainSlideLevels::ShowNextLevels)
        .handler("ShowPreviousLevels", &MainSlideLevels::ShowPreviousLevels);
}

KV_COMPONENT(MainSlideLevels);

}  // namespace kv
