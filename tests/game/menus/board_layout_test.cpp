// Every board of the menu and of a level, opened as a player opens it and
// drawn through the window's renderer: its controls do not overlap, its texts
// fit their boxes and keep clear of each other, and nothing leaves the screen
// (or the scroll view it lies in). The window letterboxes its 1280x720 screen
// into any window, so a phone-wide or a 4:3 window must show the same board
// whole between bars.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/art/art_library.h"
#include "engine/core/input_state.h"
#include "engine/frontend/offscreen.h"
#include "engine/headless/input_timeline.h"
#include "engine/input/pointer_state.h"
#include "engine/prefs/pref_text.h"
#include "engine/render/text_anchor.h"
#include "engine/render/text_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/render/ui_renderer.h"
#include "engine/render/video.h"
#include "engine/render/world_renderer.h"
#include "engine/runtime/boot.h"
#include "engine/ui/screen.h"
#include "platform/ui.h"
#include "support/case_name.h"
#include "support/test_world.h"

namespace kv::test {
namespace {

// One case of the suite: how to reach a board and which objects to judge. The values are read by
// SetUp to open the board and by Root to find it.
struct Board {
    std::string name;   // the case's name
    std::string scene;  // where it lives
    // The part before the first slash is looked up in the scene and the rest is a path below that
    // object.
    std::string root;   // the object whose subtree is the board
    // Lines of a step number and an action, applied by SetUp before that step's tick.
    std::string timeline;
    // Number of 0.02 s ticks run before anything is measured, so the default of 60 is 1.2 s. It
    // must be greater than the last step in the timeline, or that action is not applied.
    int steps = 60;
    std::vector<std::string> prefs;
    // Leaves the G11 pref unset, where the other cases have it set to 1.
    bool firstLaunch = false;
};

void PrintTo(const Board& b, std::ostream* os) {
    *os << b.name;
}

std::string PrintBoard(const ::testing::TestParamInfo<Board>& info) {
    return info.param.name;
}

// What one widget shows, in canvas units.
struct Shown {
    // Not owned: it points into the loaded scene and is good only while that scene lives.
    const GameObject* obj;
    Rect box;                    // its rectangle
    std::optional<Rect> ink;     // where its text's letters are
    std::optional<Rect> window;  // the scroll view it lies in
    bool button = false;
    bool panelChild = false;  // drawn on the board's panel
};

// Each edge may stick out by up to tol units, so a box ending at 1281 still counts as inside a
// screen that ends at 1280. This absorbs rounding in the layout.
bool Inside(const Rect& inner, const Rect& outer, float tol = 1.0f) {
    return inner.x >= outer.x - tol && inner.y >= outer.y - tol &&
           inner.max().x <= outer.max().x + tol && inner.max().y <= outer.max().y + tol;
}

// The shared area must be more than tol in both directions. Boxes spanning 0 to 100 and 99 to 200
// share only 1 unit of width and so do not overlap, which lets neighbours touch.
bool Overlap(const Rect& a, const Rect& b, float tol = 1.0f) {
    const Rect o = a.Intersection(b);
    return o.width > tol && o.height > tol;
}

// The walk begins at the parent, so an object is not its own ancestor, and callers that need to
// exclude that case compare the pointers themselves.
bool IsAncestor(const GameObject* a, const GameObject* of) {
    for (const Transform* t = of->transform().parent(); t; t = t->parent())
        if (t->gameObject() == a) return true;
    return false;
}

// Climbs to the top and puts each parent's name in front, giving a full path that tells apart
// widgets with the same name in fault messages.
std::string PathOf(const GameObject* o) {
    std::string p = o->name();
    for (const Transform* t = o->transform().parent(); t; t = t->parent())
        p = t->gameObject()->name() + "/" + p;
    return p;
}

// Boots the game on a fresh save and plays a case's timeline until its board is open. The layout
// test then only measures rectangles and letters, while the letterbox tests also open a window
// through OpenWindow and read back a drawn frame.
class BoardLayout : public ::testing::TestWithParam<Board> {
protected:
    void SetUp() override {
        // A skip or a fatal failure here keeps the test body from running, but TearDown still
        // runs, so it has to cope with members that were not created yet.
        if (!sdl_.ok()) GTEST_SKIP() << "SDL offscreen video unavailable: " << sdl_.error();
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        ui::SetScreenSize(1280, 720);
        // Texts that name the input in use must not carry the last case's device.
        input::Pointers::Clear();
        input::Pointers::ForgetDevice();
        rt_ = Boot(SourceDataDirPath(), (tmp_.path() / "save").string());
        // Set before the case's own prefs are applied, so a case can still override it.
        if (!GetParam().firstLaunch) rt_->prefs->SetInt("G11", 1);
        for (auto& p : GetParam().prefs) {
            std::string err;
            ASSERT_TRUE(ParsePrefAssignment(p, *rt_->prefs, &err)) << err;
        }
        // The prefs are in place by now, so the scene starts up with the case's saved state.
        rt_->world->LoadSceneNow(GetParam().scene);
        std::istringstream in(GetParam().timeline);
        const InputTimeline timeline = InputTimeline::Parse(in, "board");
        // A step's actions come before its tick and the input frame is closed after it, so a press
        // is seen by exactly that tick. With 40 steps and a tap at step 10, ticks 10 to 39 run
        // after the tap has been applied.
        for (int step = 0; step < GetParam().steps; ++step) {
            if (auto* acts = timeline.At(step)) {
                // ApplyAction returns an empty string on success. A mistyped target therefore
                // stops the case here instead of leaving a wrong board to be measured.
                for (auto& a : *acts) ASSERT_EQ(ApplyAction(a), "") << a.target;
            }
            rt_->world->Tick(0.02);
            InputState::EndFrame();
            input::Pointers::EndFrame();
        }
    }
    void TearDown() override {
        // Fonts have to be closed while SDL_ttf is still running. The map can hold null entries,
        // because Font also remembers failed attempts.
        for (auto& [key, f] : fonts_)
            if (f) TTF_CloseFont(f);
        // After a skipped SetUp the library was not started, so it must not be shut down.
        if (TTF_WasInit()) TTF_Quit();
        // Input state is shared by the whole process, so a key or pointer left down by the
        // timeline would leak into the next case.
        InputState::ReleaseAll();
        InputState::EndFrame();
        // Released in the reverse order of creation: the renderers are built on the two caches,
        // and the caches on the video's renderer, so each user goes before what it uses.
        ui_.reset();
        world_.reset();
        texts_.reset();
        textures_.reset();
        video_.reset();
        rt_.reset();
    }

    // Needed only by tests that draw. An assertion here returns from this function alone, so
    // callers have to check for a fatal failure before they touch the members it sets.
    void OpenWindow(int w, int h) {
        render::VideoOptions o;
        o.width = w;
        o.height = h;
        std::string err;
        video_ = render::Video::Open(o, err);
        ASSERT_TRUE(video_) << err;
        textures_ =
            std::make_unique<render::TextureCache>(video_->renderer(), art::ArtLibrary::Shared());
        // The same two font folders in the same order as in Font, so that drawn and measured texts
        // look for their faces in the same places.
        texts_ = std::make_unique<render::TextCache>(
            video_->renderer(),
            std::vector<std::filesystem::path>{SourceDataDirPath() + std::string("/fonts"),
                                               "/usr/share/fonts/truetype/dejavu"});
        world_ = std::make_unique<render::WorldRenderer>(video_->renderer(), *textures_, *texts_);
        ui_ = std::make_unique<render::UiRenderer>(video_->renderer(), *textures_, *texts_);
    }

    // Resolves the case's root path. For Hub/GameplayUI/Boards/PauseCanvas it finds Hub in the
    // scene and then GameplayUI/Boards/PauseCanvas beneath it, while a path without a slash, such
    // as Menu, is the scene object itself. Inactive objects are included in the first lookup, so a
    // closed board is reported by its path.
    GameObject& Root() {
        GameObject* root = nullptr;
        const std::string& path = GetParam().root;
        const size_t slash = path.find('/');
        GameObject* top = Scene::FindIncludingInactive(path.substr(0, slash));
        if (top && slash != std::string::npos) {
            Transform* t = top->transform().Find(path.substr(slash + 1));
            root = t ? t->gameObject() : nullptr;
        } else {
            root = top;
        }
        EXPECT_TRUE(root && root->activeInHierarchy()) << path << " is not open";
        return *root;
    }

    // Opens each weight and pixel size once and keeps it until TearDown, so callers must not close
    // the result. The data folder is tried first and the system folder only if that fails. A null
    // result is cached as well, so a missing font is not searched for again, and callers have to
    // handle it.
    TTF_Font* Font(const std::string& face, int px) {
        const bool bold = render::FaceByName(face) == render::FontFace::Display;
        const auto key = std::make_pair(bold, px);
        if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
        TTF_Font* f = nullptr;
        for (const std::string& dir : {std::string(SourceDataDirPath()) + "/fonts",
                                       std::string("/usr/share/fonts/truetype/dejavu")})
            if (!f)
                f = TTF_OpenFont(
                    (dir + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf")).c_str(), px);
        fonts_[key] = f;
        return f;
    }

    // The letters of a text as the renderer lays them out in its box: the
    // same font, size, wrapping and alignment, then the inked pixels.
    std::optional<Rect> Ink(const Text& text, const Rect& box, float widgetScale) {
        // A text that is empty, fully transparent or without a size shows no letters, so it takes
        // no part in the text checks.
        if (text.text.empty() || text.color.a <= 0 || text.fontSize <= 0) return std::nullopt;
        // Font size follows the widget's scale and is rounded to whole pixels, at least 1. A size
        // of 30 in a widget scaled by 1.5 is measured at 45.
        const int em = std::max(1, static_cast<int>(std::lround(text.fontSize * widgetScale)));
        TTF_Font* font = Font(text.font, em);
        if (!font) return std::nullopt;
        const float ax = render::AnchorX(text.alignment), ay = render::AnchorY(text.alignment);
        // This only aligns the lines of a wrapped text against each other; the block as a whole is
        // placed in the box further down. The font is shared through the cache, so the setting is
        // made anew for each text.
        TTF_SetFontWrappedAlign(font, ax == 0.0f   ? TTF_WRAPPED_ALIGN_LEFT
                                      : ax == 1.0f ? TTF_WRAPPED_ALIGN_RIGHT
                                                   : TTF_WRAPPED_ALIGN_CENTER);
        // A wrap width of 0 makes SDL_ttf break lines only at newlines, which is what a box
        // without width gets.
        const int wrap = box.width > 0 ? static_cast<int>(std::floor(box.width)) : 0;
        SDL_Surface* raw =
            TTF_RenderUTF8_Blended_Wrapped(font, text.text.c_str(), {255, 255, 255, 255}, wrap);
        if (!raw) return std::nullopt;
        // RGBA32 stores the bytes as red, green, blue, alpha on any machine, so the loop below can
        // read alpha at offset 3 of each pixel.
        SDL_Surface* surf = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        // The bounds start inside out, so the first inked pixel sets all four, and x1 still being
        // -1 afterwards means that none was found.
        int x0 = surf->w, y0 = surf->h, x1 = -1, y1 = -1;
        // Finds the tightest box around pixels with an alpha above 40 of 255, so the faint edge of
        // smoothed letters does not count as ink. Rows are stepped by pitch because a surface may
        // pad them beyond its width.
        for (int y = 0; y < surf->h; ++y)
            for (int x = 0; x < surf->w; ++x)
                if (static_cast<const Uint8*>(surf->pixels)[y * surf->pitch + x * 4 + 3] > 40) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        // The size is copied out because the surface is freed on the next line.
        const float w = static_cast<float>(surf->w), h = static_cast<float>(surf->h);
        SDL_FreeSurface(surf);
        // A text of nothing but spaces renders without ink and is treated like an empty one.
        if (x1 < 0) return std::nullopt;
        // Where the renderer puts the texture; canvas y grows upwards.
        const float left = box.x + (box.width - w) * ax;
        // The space left over in the box is shared out by the anchor. In a box from y 100 to 150,
        // a texture 30 high with anchor 0.5 has its top at 150 - 20 * 0.5 = 140.
        const float top = box.max().y - (box.height - h) * ay;
        // Pixel rows count downwards and canvas y upwards, so the lowest inked row gives the
        // rectangle's y. The last row and column are inclusive, hence the + 1. With a top of 140
        // and ink in rows 5 to 24, the result starts at 115 and is 20 high, ending at 135.
        return Rect{left + x0, top - (y1 + 1), static_cast<float>(x1 + 1 - x0),
                    static_cast<float>(y1 + 1 - y0)};
    }

    // Collects the visible widgets of a subtree, parents before children. The scroll window and
    // the panel flag are passed by value, so a change made at one object reaches its descendants
    // but not its siblings.
    void Gather(const GameObject& obj, std::optional<Rect> window, bool onPanel,
                std::vector<Shown>& out) {
        // Returning here drops the whole subtree, since children of an inactive object are not
        // shown either.
        if (!obj.activeSelf() || obj.destroyed()) return;
        const auto* rt = obj.GetComponent<RectTransform>();
        if (rt) {
            const Rect box = rt->CanvasRect();
            const Rect local = rt->LocalRect();
            // Canvas height over local height gives the scale built up through the parents; a
            // widget without height counts as unscaled to avoid dividing by zero.
            const float widgetScale = local.height > 0 ? box.height / local.height : 1.0f;
            const Image* img = obj.GetComponent<Image>();
            const Text* text = obj.GetComponent<Text>();
            const Button* button = obj.GetComponent<Button>();
            // An image that is disabled or fully transparent does not make a widget visible. Such
            // a widget is left out unless it has ink, but its children are still visited.
            const bool drawn = img && img->enabled() && img->color.a > 0;
            std::optional<Rect> ink;
            if (text && text->enabled()) ink = Ink(*text, box, widgetScale);
            if (drawn || ink)
                out.push_back({&obj, box, ink, window, button && button->enabled(), onPanel});
            // The window narrows only after the widget itself was recorded, so a scroll view is
            // judged against the screen and its contents against the view. Nested views leave just
            // their common part.
            if (const auto* mask = obj.GetComponent<RectMask2D>(); mask && mask->enabled())
                window = window ? window->Intersection(box) : box;
            // Set after the panel was recorded, so the panel is not checked against itself.
            if (obj.name() == "Panel") onPanel = true;
        }
        const Transform& t = obj.transform();
        for (int i = 0; i < t.childCount(); ++i)
            Gather(*t.GetChild(i)->gameObject(), window, onPanel, out);
    }

    /// The faults of the open board, one line each.
    std::vector<std::string> Faults() {
        // Gathers the board's widgets once, then checks each alone and each pair together. It
        // returns the faults rather than failing at the first, so one run can report them all.
        GameObject& root = Root();
        std::vector<Shown> shown;
        Gather(root, std::nullopt, false, shown);
        const Canvas* canvas = nullptr;
        // Takes the nearest canvas, starting at the board itself and going up. Its size is the
        // screen in the units that Gather measured in, with 1280 by 720 used if there is no
        // canvas.
        for (const Transform* t = &root.transform(); t && !canvas; t = t->parent())
            canvas = t->gameObject()->GetComponent<Canvas>();
        const Vec2 size = canvas ? canvas->size() : Vec2{1280, 720};
        const Rect view{0, 0, size.x, size.y};
        // Stays null for a board without a Panel child, which turns off the panel check below.
        const GameObject* panel = nullptr;
        if (Transform* p = root.transform().Find("Panel")) panel = p->gameObject();
        std::vector<std::string> faults;
        auto fault = [&](const std::string& what) { faults.push_back(what); };
        // What shows of a widget: its part inside its scroll view.
        auto visible = [](const Shown& s, const Rect& r) {
            // Something scrolled out of sight cannot collide with what lies beside the view, so
            // the pair checks compare clipped rectangles.
            return s.window ? r.Intersection(*s.window) : r;
        };
        for (auto& s : shown) {
            // Widgets in a scroll view are exempt from the screen check, because rows beyond the
            // view are expected to lie outside.
            const std::string name = PathOf(s.obj);
            // A text's box may reach past the screen; its letters may not.
            if (!s.window && !Inside(s.ink ? *s.ink : s.box, view))
                fault(name + " leaves the screen");
            // Compares letters with their own box and allows 2 units rather than 1 for glyph edges
            // and whole-pixel rounding.
            if (s.ink && !Inside(*s.ink, s.box, 2.0f)) fault(name + "'s text does not fit its box");
            // Close buttons sit on the panel's corner on purpose.
            if (panel && s.panelChild && s.obj->name() != "Close" && !s.window &&
                !Inside(s.box, panel->GetComponent<RectTransform>()->CanvasRect()))
                fault(name + " sticks out of its panel");
        }
        // With j starting after i, each pair is visited once and no widget is compared with
        // itself.
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j) {
                const Shown &a = shown[i], &b = shown[j];
                const std::string pair = PathOf(a.obj) + " and " + PathOf(b.obj);
                // Buttons are compared by their whole boxes, because the box and not the picture
                // is the area they claim.
                if (a.button && b.button && Overlap(visible(a, a.box), visible(b, b.box)))
                    fault(pair + " overlap");
                // Ink is used here because text boxes are often larger than their letters, and two
                // boxes may cross without any letters meeting.
                if (a.ink && b.ink && Overlap(visible(a, *a.ink), visible(b, *b.ink)))
                    fault(pair + ": texts overlap");
                // A text may lie on its own button, not on another one.
                if (a.ink && b.button && !IsAncestor(b.obj, a.obj) && a.obj != b.obj &&
                    Overlap(visible(a, *a.ink), visible(b, b.box)))
                    fault(pair + ": text over a button");
                // The same check with the roles swapped. It is needed because a pair comes up only
                // once, and either of the two may be the text.
                if (b.ink && a.button && !IsAncestor(a.obj, b.obj) && a.obj != b.obj &&
                    Overlap(visible(b, *b.ink), visible(a, a.box)))
                    fault(pair + ": text over a button");
            }
        return faults;
    }

    void CheckLetterbox(int w, int h);

    // Draws a frame and reads it back.
    std::unique_ptr<Picture> Frame(const std::string& name) {
        // Clears to opaque black, which the bar checks rely on, then draws the world with the UI
        // on top. The picture is saved before Present, since SDL does not promise the back
        // buffer's contents after it.
        video_->BeginFrame({0, 0, 0, 255});
        world_->Render(*rt_->world, video_->OutputScale());
        ui_->Render(*rt_->world, video_->OutputScale());
        const auto file = tmp_.path() / (name + ".png");
        std::string err;
        EXPECT_TRUE(video_->SaveScreenshot(file, err)) << err;
        video_->Present();
        return std::make_unique<Picture>(file);
    }

    // Holds both the save folder and the screenshots. Being declared first it is destroyed last,
    // after everything that may use those files.
    TempDir tmp_;
    // Constructed with the fixture, so it is ready before SetUp asks whether video is available.
    OffscreenVideo sdl_;
    std::unique_ptr<Runtime> rt_;
    std::unique_ptr<render::Video> video_;
    std::unique_ptr<render::TextureCache> textures_;
    std::unique_ptr<render::TextCache> texts_;
    std::unique_ptr<render::WorldRenderer> world_;
    std::unique_ptr<render::UiRenderer> ui_;
    // Keyed by bold and pixel size; a null value records a face that could not be opened.
    std::map<std::pair<bool, int>, TTF_Font*> fonts_;
};

TEST_P(BoardLayout, FitsTheScreenWithoutOverlapsAt1280x720) {
    // Without a font Ink finds no letters at all and the text checks would pass with nothing
    // measured, so this comes first.
    ASSERT_TRUE(Font("sans", 20) && Font("display", 20)) << "no font to measure the texts with";
    const auto faults = Faults();
    std::string all;
    for (auto& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << GetParam().name << ":" << all;
}

// Draws the board into a w x h window: the 1280x720 screen is scaled whole
// into it, the bars on its long sides stay black and the board's panel is
// drawn where its layout puts it.
void BoardLayout::CheckLetterbox(int w, int h) {
    // Stops here if the window could not be opened, since Frame uses the video and the renderers
    // straight away.
    ASSERT_NO_FATAL_FAILURE(OpenWindow(w, h));
    const auto pic = Frame("window");
    ASSERT_TRUE(pic->loaded());
    ASSERT_EQ(pic->width(), w);
    // The smaller ratio makes the whole screen fit. For 2400x1080 that is min(1.875, 1.5) = 1.5,
    // which leaves bars left and right; for 1024x768 it is min(0.8, 1.07) = 0.8, which leaves them
    // above and below.
    const float scale = std::min(w / 1280.0f, h / 720.0f);
    const int barX = static_cast<int>((w - 1280 * scale) / 2);
    const int barY = static_cast<int>((h - 720 * scale) / 2);
    // A window close to 16:9 would skip both loops below and check nothing, so such a size is
    // refused.
    ASSERT_TRUE(barX > 20 || barY > 20) << "no bars to look at";
    if (barX > 20)
        for (int y = 0; y < h; y += 40) {
            // Samples the middle of the bar, well away from the picture's edge, where scaling
            // could blend colours.
            EXPECT_TRUE(pic->IsBlack(barX / 2, y)) << "drawn into the left bar at y " << y;
            EXPECT_TRUE(pic->IsBlack(w - barX / 2, y)) << "drawn into the right bar at y " << y;
        }
    if (barY > 20)
        for (int x = 0; x < w; x += 40) {
            EXPECT_TRUE(pic->IsBlack(x, barY / 2)) << "drawn into the top bar at x " << x;
            EXPECT_TRUE(pic->IsBlack(x, h - barY / 2)) << "drawn into the bottom bar at x " << x;
        }
    // The board's panel is where the layout says, scaled into the picture.
    GameObject& root = Root();
    // Boards name their main area differently, so three child names are tried in turn, and a board
    // with none of them fails.
    Transform* panel = root.transform().Find("Panel");
    if (!panel) panel = root.transform().Find("Content");
    if (!panel) panel = root.transform().Find("Map");
    ASSERT_TRUE(panel);
    const Rect r = panel->gameObject()->GetComponent<RectTransform>()->CanvasRect();
    // Maps the panel's centre from canvas units to window pixels, adding the bars and turning y
    // over because picture rows count downwards. In a 1024x768 window the canvas point (640, 360)
    // lands at x 0 + 640 * 0.8 = 512 and y 96 + 360 * 0.8 = 384.
    const int cx = static_cast<int>(barX + r.center().x * scale);
    const int cy = static_cast<int>(barY + (720 - r.center().y) * scale);
    EXPECT_FALSE(pic->IsBlack(cx, cy)) << "nothing drawn at the panel's centre";
}

TEST_P(BoardLayout, APhoneWideWindowShowsTheWholeBoardBetweenBars) {
    // 1080 / 720 = 1.5: the 1280 units span 1920 pixels, bars of 240 each side.
    CheckLetterbox(2400, 1080);
}

TEST_P(BoardLayout, AFourByThreeWindowShowsTheWholeBoardBetweenBars) {
#if defined(__SANITIZE_ADDRESS__)
    // After this board in this window the graphics driver leaves thread-local
    // blocks behind it when it unloads, and LeakSanitizer's exit-time tracer
    // crashes reading them; the plain build checks this layout.
    if (std::string(GetParam().name) == "FreeCoins")
        GTEST_SKIP() << "LeakSanitizer cannot finish after this case";
#endif
    // 1024 / 1280 = 0.8: the 720 units span 576 pixels, bars of 96 above and below.
    CheckLetterbox(1024, 768);
}

// Each board runs through all three tests above. The step counts leave time after the last action
// for the board to settle: Finish is called at step 20 of 300, which gives it 280 ticks or 5.6 s,
// while a quit popup tapped at step 5 of 30 gets 25 ticks. A new case must leave enough steps in
// the same way, or it is measured halfway through opening.
INSTANTIATE_TEST_SUITE_P(
    Boards, BoardLayout,
    ::testing::Values(
        Board{"MapFirstPage", "Select", "Menu", "", 80, {}},
        Board{"MapSecondPage", "Select", "Menu", "10 tap ArrowRight\n", 80, {}},
        Board{"MapLastPage", "Select", "Menu", "", 80, {"truc15=int:1", "truc14Scroll=int:3"}},
        Board{"MapDeepForest", "Select", "Menu", "", 80, {"rung1=int:1", "rung9=int:1"}},
        Board{"MapBoss", "Select", "Menu", "", 80, {"Boss1=int:1"}},
        Board{"MapSelected",
              "Select",
              "Menu",
              "10 tap truc1Button\n",
              40,
              {"truc1Scroll=int:2", "Coin=int:999999", "DM=int:99999"}},
        Board{"FirstRunGuide", "Select", "Guide", "", 40, {}, true},
        Board{"UpgradeDash",
              "Select",
              "Upgrade",
              "5 tap UpgradeButton\n",
              40,
              {"Coin=int:999999", "DM=int:99999"}},
        Board{"UpgradeShurikenBought",
              "Select",
              "Upgrade",
              "5 tap UpgradeButton\n10 tap TabFi\n",
              40,
              {"FiLevel=int:7"}},
        Board{"UpgradeLife", "Select", "Upgrade", "5 tap UpgradeButton\n10 tap TabHP\n", 40, {}},
        Board{"UpgradeDashShield",
              "Select",
              "Upgrade",
              "5 tap UpgradeButton\n",
              40,
              {"DashLevel=int:6"}},
        Board{"UpgradeDisguise",
              "Select",
              "Upgrade",
              "5 tap UpgradeButton\n10 tap TabTrans\n",
              40,
              {}},
        Board{"ShopItemChosen",
              "Select",
              "Shop",
              "5 tap ShopButton\n70 tap bienhinh_denda\n",
              90,
              {"Coin=int:999999"}},
        Board{"ShopSpecial", "Select", "Shop", "5 tap ShopButton\n70 tap bienhinh_vang\n", 90, {}},
        Board{"SpecialPopup",
              "Select",
              "SpecialPopup",
              "5 tap ShopButton\n70 tap bienhinh_vang\n75 tap Action\n",
              100,
              {}},
        Board{"RateStars", "Select", "PopRate", "5 tap RateButton\n", 30, {}},
        Board{"RateRequired",
              "Select",
              "PopRate",
              "5 call UI.UIManager.ShowPopRateUs true\n",
              30,
              {}},
        Board{"RateThanks", "Select", "PopRate", "5 tap RateButton\n10 tap Star4\n", 150, {}},
        Board{"Quit", "Select", "PopQuit", "5 tap QuitButton\n", 30, {}},
        Board{"FreeCoins", "Select", "AddCoin", "5 call Menu.mainlv.ShowComplete\n", 30, {}},
        Board{"Settings", "Select", "Settings/SettingsBoard", "5 tap SettingsButton\n", 30, {}},
        Board{"Controls",
              "Select",
              "Settings/SettingsBoard/ControlsBoard",
              "5 tap SettingsButton\n10 tap Controls\n",
              30,
              {}},
        Board{"LevelSettingCanvas",
              "truc1",
              "Hub/GameplayUI/Boards/SettingCanvas",
              "20 call PauseButton.Button.Click\n26 tap Settings\n",
              40,
              {}},
        Board{"LevelSettings",
              "truc1",
              "Hub/GameplayUI/Boards/SettingsBoard",
              "20 call PauseButton.Button.Click\n26 tap Settings\n32 tap MoreSettings\n",
              50,
              {}},
        Board{"Pause",
              "truc1",
              "Hub/GameplayUI/Boards/PauseCanvas",
              "20 call PauseButton.Button.Click\n",
              40,
              {}},
        Board{"Finish",
              "truc1",
              "Hub/GameplayUI/Boards/FinishCavas",
              "20 call Hub.MainEventsLog.Finish 0\n",
              300,
              {}},
        Board{"Rebirth",
              "truc1",
              "Hub/GameplayUI/Boards/HoiSinhCanvas",
              "20 call Hub.MainEventsLog.HetMang\n",
              100,
              {}},
        Board{"NoMoney",
              "truc1",
              "Hub/GameplayUI/Boards/NoMoneyCanvas",
              "20 call Hub.MainEventsLog.HetMang\n90 call Hub.MainEventsLog.live3000\n",
              120,
              {}},
        Board{"GameOver",
              "truc1",
              "Hub/GameplayUI/Boards/GameOverCamvas",
              "20 call Hub.MainEventsLog.HetMang\n90 call Hub.MainEventsLog.nothanks\n",
              150,
              {}},
        Board{"JumpGuide",
              "truc1",
              "GuideJump/Canvas/Dim",
              "20 set Ninja.position 11.6,0.75\n",
              60,
              {}},
        // After a touch the guide's lines name the on-screen button.
        Board{"JumpGuideOnTouch",
              "truc1",
              "GuideJump/Canvas/Dim",
              "5 pointer down 640 600 finger 0\n6 pointer up 640 600 finger 0\n"
              "20 set Ninja.position 11.6,0.75\n",
              60,
              {}},
        // After a click the lines name the mouse.
        Board{"JumpGuideOnMouse",
              "truc1",
              "GuideJump/Canvas/Dim",
              "5 pointer down 640 600\n6 pointer up 640 600\n"
              "20 set Ninja.position 11.6,0.75\n",
              60,
              {}},
        Board{"FinishTruc5",
              "truc5",
              "Hub/GameplayUI/Boards/FinishCavas",
              "20 call Hub.MainEventsLog.Finish 0\n",
              300,
              {}}),
    PrintBoard);

}  // namespace
}  // namespace kv::test
