// The window build's drawing, rendered through SDL's offscreen driver into
// PNG files and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "engine/app/ui_pointer_surface.h"
#include "engine/art/art_library.h"
#include "engine/input/pointer_router.h"
#include "engine/input/sdl_input.h"
#include "engine/render/screen_shake.h"
#include "engine/render/text_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/render/ui_renderer.h"
#include "engine/render/video.h"
#include "engine/render/world_renderer.h"
#include "engine/ui/screen.h"
#include "offscreen.h"
#include "platform/camera.h"
#include "platform/particles.h"
#include "platform/prefs.h"
#include "platform/settings.h"
#include "platform/sprite.h"
#include "platform/ui.h"
#include "support/probe.h"
#include "support/test_world.h"

namespace kv::render {
namespace {

// What each frame is cleared to. It is dark but not black: its lowest channel is 24 and
// Picture::IsBlack wants all three under 8, so the letterbox bars can be told from an empty
// screen.
constexpr SDL_Color kClear{24, 28, 38, 255};

// Allows 3 steps of rounding per channel. A sprite pixel this close to the clear colour counts as
// background too.
bool IsClear(SDL_Color c) {
    return std::abs(c.r - kClear.r) < 4 && std::abs(c.g - kClear.g) < 4 &&
           std::abs(c.b - kClear.b) < 4;
}

// Pixel bounds with both ends included, so columns 3 to 5 are 3 wide. Ask empty() first: the width
// and height of an empty box are large negative numbers.
struct Box {
    // The limits start inside out, so the first pixel found sets all four of them.
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    bool empty() const { return maxX < 0; }
    int width() const { return maxX - minX + 1; }
    int height() const { return maxY - minY + 1; }
};

// Where the picture differs from the clear colour.
Box Drawn(const test::Picture& p) {
    Box b;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if (!IsClear(p.At(x, y))) {
                b.minX = std::min(b.minX, x);
                b.maxX = std::max(b.maxX, x);
                b.minY = std::min(b.minY, y);
                b.maxY = std::max(b.maxY, y);
            }
    return b;
}

// Draws test scenes in an offscreen window and reads them back. A test calls OpenWindow, then
// Load, then Frame, and may load and draw again in the same window.
class RenderTest : public test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // A skip here leaves out the test body, but TearDown still runs, so CloseWindow has to
        // cope with a window that was never opened.
        if (!sdl_.ok()) GTEST_SKIP() << "SDL offscreen video unavailable: " << sdl_.error();
        // The interface is laid out on a logical 1280x720 screen whatever the size of the window.
        ui::SetScreenSize(1280, 720);
    }
    void TearDown() override {
        // The window goes before the world does; SDL itself shuts down later still, when the
        // fixture is destroyed.
        CloseWindow();
        WorldFixture::TearDown();
    }
    // Users go before what they use: the two renderers hold the caches, the caches hold SDL's
    // renderer, and the video owns that. Members already empty are left alone, so calling this
    // twice does no harm.
    void CloseWindow() {
        ui_.reset();
        world_.reset();
        texts_.reset();
        textures_.reset();
        video_.reset();
    }

    // `software`: SDL's software renderer; else OpenGL, kept even where it
    // draws on the CPU, so both renderers' pictures are checked here.
    void OpenWindow(int w = 1280, int h = 720, bool software = false) {
        VideoOptions o;
        o.width = w;
        o.height = h;
        o.software = software;
        o.keepCpuOpenGl = true;
        std::string err;
        video_ = Video::Open(o, err);
        ASSERT_TRUE(video_) << err;
        int rw = 0, rh = 0;
        // The tests name exact pixels, so the renderer's output must have the size asked for, with
        // no display scaling in between.
        SDL_GetRendererOutputSize(video_->renderer(), &rw, &rh);
        ASSERT_EQ(rw, w);
        ASSERT_EQ(rh, h);
        textures_ = std::make_unique<TextureCache>(video_->renderer(), art::ArtLibrary::Shared());
        // Where this folder holds no font, texts_->available() is false and the tests that need
        // text skip themselves.
        texts_ = std::make_unique<TextCache>(
            video_->renderer(),
            std::vector<std::filesystem::path>{"/usr/share/fonts/truetype/dejavu"});
        world_ = std::make_unique<WorldRenderer>(video_->renderer(), *textures_, *texts_);
        ui_ = std::make_unique<UiRenderer>(video_->renderer(), *textures_, *texts_);
    }

    // Draws one frame, the interface over the world, and returns it as read back from its PNG. The
    // picture owns its pixels, so it stays valid after later frames and after CloseWindow.
    std::unique_ptr<test::Picture> Frame(const std::string& name = "frame") {
        video_->BeginFrame(kClear);
        world_->Render(*world, video_->OutputScale());
        ui_->Render(*world, video_->OutputScale());
        const auto file = dir.path() / (name + ".png");
        std::string err;
        // Saved before Present, because SDL leaves the back buffer undefined once it has been
        // presented.
        EXPECT_TRUE(video_->SaveScreenshot(file, err)) << err;
        video_->Present();
        auto pic = std::make_unique<test::Picture>(file);
        EXPECT_TRUE(pic->loaded());
        return pic;
    }

    // One sprite at the origin, the camera on it.
    std::string OneSprite(const std::string& sprite, const std::string& extra = "",
                          const std::string& transform = "") {
        // The extra strings are pasted into the JSON, so each must begin with its own comma:
        // transform follows the object's name, and extra follows the sprite's name inside the
        // component.
        return R"({"objects": [{"name": "Cam", "tag": "Cam", "position": [0, 0, -10]},
            {"name": "S")" +
               transform + R"(, "components": [{"type": "SpriteRenderer", "sprite": ")" + sprite +
               "\"" + extra + "}]}]}";
    }

    // Declared before the window's members, so it is destroyed after them and SDL_Quit finds no
    // window or texture still alive.
    test::OffscreenVideo sdl_;
    // Each of these members uses ones declared above it, so plain destruction takes them apart in
    // the right order as well.
    std::unique_ptr<Video> video_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<WorldRenderer> world_;
    std::unique_ptr<UiRenderer> ui_;
};

// A sky, hills, ground and a ninja in front. The letterbox test fails on a near-black pixel it
// samples inside the screen, so art added here must not be that dark.
const char* kBusyScene = R"({"objects": [
    {"name": "Cam", "tag": "Cam", "position": [0, 2, -10]},
    {"name": "Sky", "position": [-16, -3.6], "components": [{"type": "SpriteRenderer", "sprite": "truc_bg_0", "sortingLayer": "Background"}]},
    {"name": "Hills", "position": [-16, -3.6], "components": [{"type": "SpriteRenderer", "sprite": "truc_bg_3", "sortingLayer": "Parallax"}]},
    {"name": "Ground", "position": [0, 0], "scale": [24, 1, 1], "components": [{"type": "SpriteRenderer", "sprite": "truc_ground_top"}]},
    {"name": "Ninja", "position": [0, 0], "components": [{"type": "SpriteRenderer", "sprite": "ninja_idle_0", "sortingOrder": 5}]}
]})";

struct LetterboxCase {
    int w, h;
};

class Letterbox : public RenderTest, public ::testing::WithParamInterface<LetterboxCase> {};

// Works out where the 16:9 screen must lie in the window, then samples the frame: black outside
// that rectangle, and not black within it.
TEST_P(Letterbox, BarsAreBlackAndTheScreenIsNot) {
    const auto [w, h] = GetParam();
    OpenWindow(w, h);
    Load("a", kBusyScene);
    auto pic = Frame();
    ASSERT_EQ(pic->width(), w);
    ASSERT_EQ(pic->height(), h);
    // The 16:9 screen scaled to fit, centred.
    const double scale = std::min(w / 1280.0, h / 720.0);
    // For 900x800 the scale is min(0.703, 1.111), so the screen is 900x506 and starts at y = (800
    // - 506) / 2 = 147.
    const int cw = static_cast<int>(std::lround(1280 * scale)),
              ch = static_cast<int>(std::lround(720 * scale));
    const int x0 = (w - cw) / 2, y0 = (h - ch) / 2;
    int content = 0, bars = 0, barPixels = 0;
    // Every fourth pixel each way is enough to find a misplaced bar and keeps the test quick.
    for (int y = 0; y < h; y += 4)
        for (int x = 0; x < w; x += 4) {
            // The inner area is shrunk by 2 pixels and the outer one starts at least a pixel away.
            // What lies between belongs to neither, since rounding may put the edge on either
            // side.
            const bool inside = x >= x0 + 2 && x < x0 + cw - 2 && y >= y0 + 2 && y < y0 + ch - 2;
            const bool outside = x < x0 - 1 || x >= x0 + cw + 1 || y < y0 - 1 || y >= y0 + ch + 1;
            if (inside) content += !pic->IsBlack(x, y);
            if (outside) {
                ++barPixels;
                bars += pic->IsBlack(x, y);
            }
            if (inside) {
                // Stops at the first black pixel and names it, which says more than a count at the
                // end.
                ASSERT_FALSE(pic->IsBlack(x, y)) << "black inside the screen at " << x << "," << y;
            }
        }
    EXPECT_GT(content, 0);
    EXPECT_EQ(bars, barPixels) << "bars must be black";
    // Compares the shapes without dividing: 640x360 gives 460800 on both sides and has no bars,
    // while 900x800 gives 648000 against 1024000.
    if (w * 720 != h * 1280) {
        EXPECT_GT(barPixels, 0) << "a non-16:9 window has bars";
    }
}

// An exact fit, a taller window with bars above and below, a wider one with bars at the sides, and
// a half-size window without bars.
INSTANTIATE_TEST_SUITE_P(Frontend, Letterbox,
                         ::testing::Values(LetterboxCase{1280, 720}, LetterboxCase{900, 800},
                                           LetterboxCase{1400, 600}, LetterboxCase{640, 360}),
                         [](const auto& info) {
                             // Gives names such as 900x800; GoogleTest takes only letters, digits
                             // and underscores here.
                             return std::to_string(info.param.w) + "x" +
                                    std::to_string(info.param.h);
                         });

// Every layer of a level's backdrop, two tiles each, over a row of ground
// with the ninja on it: what the fill savings have to draw unchanged.
std::string Backdrop(float camX) {
    // The camera is the first object in the text, and ResizedCopies relies on that when it patches
    // the camera.
    std::string objects =
        R"({"name": "Cam", "tag": "Cam", "position": [)" + std::to_string(camX) + R"(, 0, -10]})";
    // Layer 0 stays put and each further layer is moved more by the camera: with camX 7.3, layer 2
    // shifts left by 0.37 * 2 * 7.3 = 5.4 units. That lands layers between whole pixels, where
    // seams would show.
    for (int layer = 0; layer < 6; ++layer)
        for (float x : {-16.0f, 16.0f})
            objects +=
                R"(, {"name": "L)" + std::to_string(layer) + R"(", "position": [)" +
                std::to_string(x - 0.37f * layer * camX) +
                R"(, -5.75], "components": [{"type": "SpriteRenderer", "sprite": "truc_bg_)" +
                std::to_string(layer) + R"(", "sortingLayer": ")" +
                (layer == 0 ? "Background" : "Parallax") + R"(", "sortingOrder": )" +
                std::to_string(layer) + "}]}";
    // 25 tiles, one unit apart and centred on the camera, so the ground follows it to any camX.
    for (int x = -12; x <= 12; ++x)
        objects +=
            R"(, {"name": "G", "position": [)" + std::to_string(x + camX) +
            R"(, -5.2], "components": [{"type": "SpriteRenderer", "sprite": "truc_ground_fill"}]})";
    objects +=
        R"(, {"name": "Ninja", "position": [)" + std::to_string(camX) +
        R"(, -4.2], "components": [{"type": "SpriteRenderer", "sprite": "ninja_idle_0", "sortingOrder": 5}]})";
    return R"({"objects": [)" + objects + "]}";
}

// One window size, camera position and renderer. The software flag comes last with a default, so
// the OpenGL cases can leave it out.
struct FillCase {
    const char* name;
    int w, h;
    float camX;
    bool software = false;
};

// GoogleTest finds this by its argument's namespace and prints the case's name in place of the raw
// bytes of the struct.
void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

class FillSaving : public RenderTest, public ::testing::WithParamInterface<FillCase> {};

// Draws one scene twice in one window, first with each item filled whole and then with the savings
// on. The pictures must agree, and the counters must show that less was filled.
TEST_P(FillSaving, DrawsThePictureOfEveryItemDrawnWhole) {
    const FillCase c = GetParam();
    OpenWindow(c.w, c.h, c.software);
    Load("a", Backdrop(c.camX));
    world_->SetFillSaving(false);
    auto whole = Frame("whole");
    // Copied now, because the next frame replaces the renderer's counters.
    const WorldStats full = world_->stats();
    world_->SetFillSaving(true);
    auto saved = Frame("saved");
    const WorldStats cut = world_->stats();
    ASSERT_EQ(whole->width(), saved->width());
    long far = 0, sum = 0, n = 0;
    for (int y = 0; y < saved->height(); ++y)
        for (int x = 0; x < saved->width(); ++x) {
            const SDL_Color p = whole->At(x, y), q = saved->At(x, y);
            // The distance of two pixels is that of their worst channel, so a change of hue counts
            // even when the brightness stays the same.
            const int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            // Pixels over 40 apart are counted on their own, as a thin seam would vanish in the
            // mean. At 1280x720 fewer than 921600 / 500 = 1843 of them are allowed.
            far += d > 40;
            sum += d;
            ++n;
        }
    // Pieces snap to whole pixels, so texels may land a fraction of a pixel
    // apart; a seam or a missing piece would be a line of wrong pixels.
    EXPECT_LT(far, n / 500) << "pixels far from the whole drawing";
    // Catches the opposite fault: a small error over the whole picture, with no single pixel far
    // off.
    EXPECT_LT(static_cast<double>(sum) / n, 1.5) << "mean difference per pixel";
    // The savings change how items are filled, not how many count as drawn.
    EXPECT_EQ(cut.drawn, full.drawn);
    // With the savings doing nothing the pictures would match perfectly, so this and the next two
    // checks prove that they took effect: over 10% less area covered, over 20% less blended, and
    // something hidden.
    EXPECT_LT(cut.screensCovered, full.screensCovered * 0.9) << "hidden and clear parts cost fill";
    EXPECT_LT(cut.screensBlended, full.screensBlended * 0.8) << "solid parts are not blended";
    EXPECT_GT(cut.hidden, 0);
}

// The windows scale the screen by 1, 1.5 and 0.78125, and the cameras sit at fractions of a unit,
// so pieces must meet cleanly off the pixel grid too.
INSTANTIATE_TEST_SUITE_P(Frontend, FillSaving,
                         ::testing::Values(FillCase{"Screen", 1280, 720, 0.0f},
                                           FillCase{"ScrolledOnALargerWindow", 1920, 1080, 7.3f},
                                           FillCase{"OddScale", 1000, 600, 23.9f},
                                           FillCase{"SoftwareScreen", 1280, 720, 0.0f, true},
                                           FillCase{"SoftwareOddScale", 1000, 600, 23.9f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// How far two pictures of one scene are apart.
struct PictureDistance {
    long far = 0;  // pixels off by more than 40 in a channel
    double mean = 0;
    // Columns or rows a quarter of which is far darker in the second picture:
    // seams, where what lies behind shows between tiles.
    int darkLines = 0;
};

// Both pictures must have the same size: the loops run over the first one's, and At does not check
// its coordinates. The order matters too, as dark lines are looked for in the second picture.
PictureDistance Distance(const test::Picture& a, const test::Picture& b) {
    PictureDistance d;
    long sum = 0, n = 0;
    std::vector<int> columns(static_cast<size_t>(a.width())), rows(static_cast<size_t>(a.height()));
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const SDL_Color p = a.At(x, y), q = b.At(x, y);
            const int e = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            d.far += e > 40;
            // Signed on purpose: a pixel of b that is brighter gives a negative number and never
            // counts towards a seam.
            const int darker = (p.r + p.g + p.b) - (q.r + q.g + q.b);
            // The sums cover three channels, so 3 * 40 means 40 darker per channel on average.
            columns[x] += darker > 3 * 40;
            rows[y] += darker > 3 * 40;
            sum += e;
            ++n;
        }
    d.mean = n > 0 ? static_cast<double>(sum) / n : 0;
    // In a picture 720 high, a column needs more than 180 darker pixels to count as a line. They
    // need not touch, so a seam broken up by other sprites is still found.
    for (int c : columns) d.darkLines += c > a.height() / 4;
    for (int r : rows) d.darkLines += r > a.width() / 4;
    return d;
}

// Each case opens both renderers itself, so the software flag of FillCase is not read here.
class ResizedCopies : public RenderTest, public ::testing::WithParamInterface<FillCase> {};

// The software renderer copies sprites resized once to their size on screen
// 1:1; the picture is the one OpenGL (premultiplied, filtered as it draws)
// gives, and closer to it than the software renderer's own scaled copies.
TEST_P(ResizedCopies, DrawTheScaledPicture) {
    const FillCase c = GetParam();
    // Zoomed out as the levels are, tiles lie a fraction of a pixel more or
    // less than a whole number of pixels apart.
    std::string scene = Backdrop(c.camX);
    // The end of the camera object as Backdrop writes it; the first match is the camera, which
    // comes first. If that text changes, find fails and replace throws.
    const std::string cam = R"(, -10]})";
    // An orthographic size of 8.5 shows 17 units over the screen's height, which at 720 pixels is
    // about 42.4 pixels per unit.
    scene.replace(scene.find(cam), cam.size(),
                  R"(, -10], "components": [{"type": "Camera", "orthographicSize": 8.5}]})");
    OpenWindow(c.w, c.h);
    Load("a", scene);
    auto gl = Frame("gl");
    // Needed before the second OpenWindow, which replaces the video first: the old caches would be
    // left holding a renderer that is gone.
    CloseWindow();
    OpenWindow(c.w, c.h, true);
    ASSERT_TRUE(textures_->resizesOnce());
    // The baseline, with the renderer scaling at each copy. Its counters show below that the scene
    // does hold sprites that need scaling.
    textures_->SetResizing(false);
    auto scaled = Frame("scaled");
    const WorldStats byRenderer = world_->stats();
    textures_->SetResizing(true);
    auto resized = Frame("resized");
    const WorldStats once = world_->stats();
    ASSERT_EQ(gl->width(), resized->width());
    // OpenGL's picture goes first, so a dark line means one that the resized copies have and
    // OpenGL's picture has not.
    const PictureDistance d = Distance(*gl, *resized);
    // Copies start on whole pixels where OpenGL filters at a fraction of
    // one: the edges of thin shapes (grass, stalks) move by up to a pixel. A
    // seam or a missing piece would be a dark line (the renderer's own
    // scaled copies of straight-alpha pixels draw such lines along stalks).
    EXPECT_LT(d.far, gl->width() * gl->height() / 150) << "pixels far from OpenGL's";
    EXPECT_LT(d.mean, 2.5) << "mean difference per pixel";
    EXPECT_EQ(d.darkLines, 0) << "a seam between tiles";
    // Without enough scaled sprites in the baseline, the zero on the next line would prove
    // nothing.
    EXPECT_GT(byRenderer.scaled, 20);
    EXPECT_EQ(once.scaled, 0) << "every sprite copied 1:1";
    // Guards against reaching zero scaled copies by leaving sprites out.
    EXPECT_EQ(once.drawn, byRenderer.drawn);
    EXPECT_GT(textures_->resizedCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Frontend, ResizedCopies,
                         ::testing::Values(FillCase{"Screen", 1280, 720, 0.0f},
                                           FillCase{"ScrolledOnALargerWindow", 1920, 1080, 7.3f},
                                           FillCase{"OddScale", 1000, 600, 23.9f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A mirrored sprite is mirrored once too: its picture is the unmirrored one's
// reflection, copied 1:1 (SDL's own mirrored, scaled copy is not reliable).
TEST_F(RenderTest, ResizedCopiesOfMirroredSpritesAreReflections) {
    OpenWindow(1280, 720, true);
    // Mirrors the ninja by a negative scale and the ground by flipX, so one pair of pictures
    // covers both ways of asking for a reflection.
    const auto ninja = [](int sx) {
        return R"({"objects": [{"name": "Cam", "tag": "Cam", "position": [0, 0, -10]},
            {"name": "N", "scale": [)" +
               std::to_string(sx) +
               R"(, 1, 1], "components": [{"type": "SpriteRenderer", "sprite": "ninja_run_2"}]},
            {"name": "G", "position": [0, -1], "components": [{"type": "SpriteRenderer", "sprite": "truc_ground_fill", "flipX": )" +
               (sx < 0 ? "true" : "false") + "}]}]}";
    };
    Load("a", ninja(1));
    auto plain = Frame("plain");
    Load("b", ninja(-1));
    auto mirrored = Frame("mirrored");
    // The counters are those of the last frame, the mirrored one: no sprite in it was scaled while
    // being copied.
    EXPECT_EQ(world_->stats().scaled, 0);
    long far = 0, shown = 0;
    for (int y = 0; y < plain->height(); ++y)
        for (int x = 0; x < plain->width(); ++x) {
            // Both sprites stand on the camera's axis, so the reflection is about the middle of
            // the picture: column 0 pairs with column 1279.
            const SDL_Color p = plain->At(plain->width() - 1 - x, y), q = mirrored->At(x, y);
            // Pixels that are empty in both pictures are left out, or the large background would
            // hide a badly mirrored sprite in the share below.
            if (IsClear(p) && IsClear(q)) continue;
            ++shown;
            far += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > 40;
        }
    // A blank frame would have no mismatches at all, so enough of the sprites must show before the
    // 5% limit means anything.
    EXPECT_GT(shown, 2000);
    EXPECT_LT(far, shown / 20) << "the mirrored ninja is the plain one reflected";
}

// Where OpenGL would draw on the CPU (Mesa's llvmpipe on a machine without a
// graphics card, as here) the window opens the software renderer instead; on
// a real card it keeps OpenGL, which scales for free.
TEST_F(RenderTest, OpenGlDrawnOnTheCpuGivesWayToTheSoftwareRenderer) {
    std::string err;
    VideoOptions keep;
    // Asks for OpenGL even where it draws on the CPU, to learn what this machine has. The second,
    // default window is then judged by the answer.
    keep.keepCpuOpenGl = true;
    auto kept = Video::Open(keep, err);
    ASSERT_TRUE(kept) << err;
    const bool cpu = kept->drawsOnCpu();
    const std::string keptName = kept->rendererName();
    // The first window is closed before the second opens; what the test needs from it was copied
    // out above.
    kept.reset();
    auto chosen = Video::Open({}, err);
    ASSERT_TRUE(chosen) << err;
    TextureCache textures(chosen->renderer(), art::ArtLibrary::Shared());
    // Which branch runs depends on the machine, so one run checks only one of the two outcomes.
    if (cpu) {
        EXPECT_TRUE(chosen->software());
        EXPECT_EQ(chosen->rendererName(), "software");
        EXPECT_TRUE(textures.resizesOnce());
    } else {
        EXPECT_EQ(chosen->rendererName(), keptName);
        EXPECT_FALSE(textures.resizesOnce());
    }
}

// The rasteriser's name may stand inside a longer one, as with zink over llvmpipe, and must still
// be found. LLVM alone is no sign of it, since a graphics card's name can mention it as well, and
// an empty name counts as a card.
TEST(CpuRasteriser, KnownByTheDriversName) {
    struct Case {
        const char* name;
        bool cpu;
    };
    for (const Case& c :
         {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Case{"softpipe", true},
          Case{"Mesa DRI Intel(R) HD Graphics 620 (KBL GT2)", false},
          Case{"zink (llvmpipe (LLVM 15.0.6, 256 bits))", true}, Case{"Software Rasterizer", true},
          Case{"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
          Case{"AMD Radeon RX 580 (polaris10, LLVM 15.0.6, DRM 3.49)", false}, Case{"", false}})
        EXPECT_EQ(IsCpuRasteriser(c.name), c.cpu) << c.name;
}

TEST_F(RenderTest, ResizedCopiesFollowTheWindowAndAreReleasedWhenUnused) {
    OpenWindow(1280, 720, true);
    Load("a", Backdrop(0.0f));
    Frame();
    // How many copies the 1280x720 window needed; the larger window must end up with at least as
    // many.
    const size_t copies = textures_->resizedCount();
    ASSERT_GT(copies, 0u);
    // A larger window: the same sprites, resized again to the new size.
    SDL_SetWindowSize(video_->window(), 1920, 1080);
    // Rendered without Frame, since only the counters are of interest and the picture is not read
    // back.
    video_->BeginFrame(kClear);
    world_->Render(*world, video_->OutputScale());
    EXPECT_EQ(world_->stats().scaled, 0);
    EXPECT_GE(textures_->resizedCount(), copies);
    // Nothing drawn for long enough: all released.
    Load("b", R"({"objects": [{"name": "Cam", "tag": "Cam", "position": [0, 0, -10]}]})");
    // Rendering alone ages the copies: nothing is presented and no game time passes. 400 passes
    // are more than an unused copy is kept for.
    for (int i = 0; i < 400; ++i) world_->Render(*world, video_->OutputScale());
    EXPECT_EQ(textures_->resizedCount(), 0u);
}

// The software renderer makes a sprite's texture at its own size only for a
// sprite drawn at that size (turned, here), lets it go when unused and makes
// it again when needed; the picture stays the same throughout.
TEST_F(RenderTest, OwnSizeTexturesAreMadeWhenDrawnAndLetGoWhenUnused) {
    OpenWindow(1280, 720, true);
    Load("a", Backdrop(0.0f));
    auto first = Frame("first");
    // Nothing was scaled while drawing, and the next check shows why: the copies had been resized
    // beforehand.
    EXPECT_EQ(world_->stats().scaled, 0);
    EXPECT_GT(textures_->resizedCount(), 0u);
    // Only sprites already at their size on screen are drawn as they are.
    const size_t asTheyAre = textures_->pixelsCount();
    // Fewer than half of the cached sprites have a texture at their own size; the others are drawn
    // from resized copies.
    EXPECT_LT(asTheyAre, textures_->size() / 2);
    // The quarter turn is what makes the software renderer draw from the sprite's own size rather
    // than from a resized copy.
    Load("b", OneSprite("truc_platform", "", R"(, "rotation": [0, 0, 90])"));
    const Box turned = Drawn(*Frame("turned"));
    // Exactly one more, for the platform. The backdrop's textures are still held, as only one
    // frame has gone by without them.
    EXPECT_EQ(textures_->pixelsCount(), asTheyAre + 1);
    EXPECT_FALSE(turned.empty());
    EXPECT_GT(turned.height(), turned.width());
    Load("c", R"({"objects": [{"name": "Cam", "tag": "Cam", "position": [0, 0, -10]}]})");
    // An empty scene drawn often enough for each unused texture to be released.
    for (int i = 0; i < 400; ++i) world_->Render(*world, video_->OutputScale());
    EXPECT_EQ(textures_->pixelsCount(), 0u);
    // The same scene as before, so the platform's texture has to be made anew and must come out as
    // wide as it was.
    Load("b", OneSprite("truc_platform", "", R"(, "rotation": [0, 0, 90])"));
    EXPECT_EQ(Drawn(*Frame("turned_again")).width(), turned.width());
    Load("a", Backdrop(0.0f));
    auto again = Frame("again");
    ASSERT_EQ(again->width(), first->width());
    // Compared without tolerance: scene, window and renderer are the same, so a texture made again
    // must give the very same pixels.
    long differ = 0;
    for (int y = 0; y < first->height(); ++y)
        for (int x = 0; x < first->width(); ++x) {
            const SDL_Color p = first->At(x, y), q = again->At(x, y);
            differ += p.r != q.r || p.g != q.g || p.b != q.b;
        }
    EXPECT_EQ(differ, 0);
}

TEST_F(RenderTest, TouchPositionsMapThroughTheLetterbox) {
    OpenWindow(900, 800);  // 900x506 screen between bars of 147 px
    float x = 0, y = 0;
    // The middle of the window is pixel (450, 400). With the bar taken off and the scale of 0.703
    // divided out, that is (640, 360) on the logical screen.
    EXPECT_TRUE(video_->WindowToLogical(0.5f, 0.5f, x, y));
    EXPECT_NEAR(x, 640, 2);
    EXPECT_NEAR(y, 360, 2);
    // Written as the top bar plus half the screen's height: 147 + 253 = 400 of 800 pixels, at the
    // left edge.
    EXPECT_TRUE(video_->WindowToLogical(0.0f, (147.0f + 253.0f) / 800.0f, x, y));
    EXPECT_NEAR(x, 0, 2);
    EXPECT_NEAR(y, 360, 3);
    // The screen covers rows 147 to 653, so rows 40 and 780 both lie in a bar and the mapping must
    // report false.
    EXPECT_FALSE(video_->WindowToLogical(0.5f, 40.0f / 800.0f, x, y)) << "in the top bar";
    EXPECT_FALSE(video_->WindowToLogical(0.5f, 780.0f / 800.0f, x, y)) << "in the bottom bar";
}

TEST_F(RenderTest, ASceneIsNotBlank) {
    OpenWindow();
    Load("a", kBusyScene);
    auto pic = Frame();
    std::set<Uint32> colours;
    for (int y = 0; y < 720; y += 3)
        for (int x = 0; x < 1280; x += 3) {
            SDL_Color c = pic->At(x, y);
            // Packs the three channels into one number so that the set counts distinct colours. An
            // empty frame has a single one, and flat shapes would give only a few.
            colours.insert((c.r << 16) | (c.g << 8) | c.b);
        }
    EXPECT_GT(colours.size(), 200u);
    // The scene holds four sprites, so all of them must have been drawn.
    EXPECT_GT(world_->stats().drawn, 3);
}

// The pivot stands at the camera's centre, so mirroring swaps column x with 1279 - x. A sprite on
// columns 620 to 670 would move to 609 to 659, and its rows must not change.
TEST_F(RenderTest, NegativeScaleMirrorsAboutThePivot) {
    OpenWindow();
    Load("a", OneSprite("ninja_run_2"));
    auto normal = Frame("normal");
    Load("b", OneSprite("ninja_run_2", "", R"(, "scale": [-1, 1, 1])"));
    auto mirrored = Frame("mirrored");
    Load("a", OneSprite("ninja_run_2", R"(, "flipX": true)"));
    auto flipped = Frame("flipped");
    const Box a = Drawn(*normal), b = Drawn(*mirrored);
    ASSERT_FALSE(a.empty());
    EXPECT_NEAR(b.minX, 1279 - a.maxX, 1);
    EXPECT_NEAR(b.maxX, 1279 - a.minX, 1);
    EXPECT_EQ(b.minY, a.minY);
    int differing = 0, mismatched = 0;
    for (int y = a.minY; y <= a.maxY; ++y)
        for (int x = a.minX; x <= a.maxX; ++x) {
            // q is the mirrored picture at the reflected place and should match p; r is the same
            // picture at the unreflected place and should not.
            SDL_Color p = normal->At(x, y), q = mirrored->At(1279 - x, y), r = mirrored->At(x, y);
            mismatched +=
                std::abs(p.r - q.r) > 24 || std::abs(p.g - q.g) > 24 || std::abs(p.b - q.b) > 24;
            differing +=
                std::abs(p.r - r.r) > 24 || std::abs(p.g - r.g) > 24 || std::abs(p.b - r.b) > 24;
        }
    // Up to 2% of the box may differ, which leaves room for edge pixels that are filtered
    // differently.
    EXPECT_LT(mismatched, a.width() * a.height() / 50)
        << "the mirror image must match pixel for pixel";
    // Without this, a symmetric sprite would pass whether or not it had been mirrored.
    EXPECT_GT(differing, a.width() * a.height() / 20)
        << "the sprite is not symmetric, so mirroring shows";
    // flipX draws exactly what a negative scale draws.
    const Box f = Drawn(*flipped);
    EXPECT_EQ(f.minX, b.minX);
    EXPECT_EQ(f.maxX, b.maxX);
}

TEST_F(RenderTest, RotationTurnsTheSprite) {
    OpenWindow();
    Load("a", OneSprite("truc_platform"));
    const Box flat = Drawn(*Frame("flat"));
    Load("b", OneSprite("truc_platform", "", R"(, "rotation": [0, 0, 90])"));
    const Box turned = Drawn(*Frame("turned"));
    ASSERT_FALSE(flat.empty());
    // The sprite has to be wider than it is tall, or a quarter turn would leave no trace in its
    // box.
    ASSERT_GT(flat.width(), flat.height());
    // A quarter turn swaps width and height; 3 pixels are allowed for the softened edges.
    EXPECT_NEAR(turned.width(), flat.height(), 3);
    EXPECT_NEAR(turned.height(), flat.width(), 3);
}

// Coin and soil overlap, and one pixel tells which is on top. It lies at the coin's position, half
// a unit below the middle: 360 + 32 = 392.
TEST_F(RenderTest, SortingLayerAndOrderDecideWhatIsOnTop) {
    OpenWindow();
    auto scene = [](const char* coinLayer, int coinOrder) {
        return std::string(R"({"objects": [{"name": "Cam", "tag": "Cam", "position": [0, 0, -10]},
            {"name": "Coin", "position": [0, -0.5], "components": [{"type": "SpriteRenderer", "sprite": "coin_0", "sortingLayer": ")") +
               coinLayer + R"(", "sortingOrder": )" + std::to_string(coinOrder) + R"(}]},
            {"name": "Soil", "position": [0, 0], "components": [{"type": "SpriteRenderer", "sprite": "truc_ground_fill"}]}]})";
    };
    // The first two scenes differ in layer only and give the two reference colours. The next two
    // keep both sprites in one layer and vary the order, with the soil at its default.
    Load("a", scene("Front", 0));
    const SDL_Color coinOnTop = Frame("front")->At(640, 392);
    Load("b", scene("Background", 0));
    const SDL_Color soilOnTop = Frame("back")->At(640, 392);
    Load("a", scene("Default", -1));  // same layer, lower order
    const SDL_Color lowerOrder = Frame("lower")->At(640, 392);
    Load("b", scene("Default", 1));
    const SDL_Color higherOrder = Frame("higher")->At(640, 392);
    auto same = [](SDL_Color x, SDL_Color y) {
        return std::abs(x.r - y.r) < 6 && std::abs(x.g - y.g) < 6 && std::abs(x.b - y.b) < 6;
    };
    // If coin and soil looked alike at this pixel, the two comparisons below would pass for either
    // order.
    EXPECT_FALSE(same(coinOnTop, soilOnTop));
    EXPECT_TRUE(same(lowerOrder, soilOnTop));
    EXPECT_TRUE(same(higherOrder, coinOnTop));
}

// Compares one pixel of the same sprite drawn plain, tinted and half transparent, so the test does
// not depend on the colour of the art.
TEST_F(RenderTest, TintAndAlphaMultiplyTheSprite) {
    OpenWindow();
    Load("a", OneSprite("truc_ground_fill"));
    const SDL_Color plain = Frame("plain")->At(640, 400);
    Load("b", OneSprite("truc_ground_fill", R"(, "color": [1, 0, 0, 1])"));
    const SDL_Color red = Frame("red")->At(640, 400);
    Load("a", OneSprite("truc_ground_fill", R"(, "color": [1, 1, 1, 0.5])"));
    const SDL_Color half = Frame("half")->At(640, 400);
    // A red tint multiplies the channels by 1, 0 and 0: red stays and the others vanish.
    EXPECT_NEAR(red.r, plain.r, 3);
    EXPECT_LE(red.g, 2);
    EXPECT_LE(red.b, 2);
    // At half opacity the pixel is the average of the sprite and the clear colour, the only thing
    // behind it.
    EXPECT_NEAR(half.r, (plain.r + kClear.r) / 2.0, 4);
    EXPECT_NEAR(half.g, (plain.g + kClear.g) / 2.0, 4);
}

TEST_F(RenderTest, OffScreenSpritesAreCulled) {
    OpenWindow();
    // The camera at x = 100 sees 90 to 110 across and 5.625 units up and down. Far and Above lie
    // well outside, and Edge has its position 0.2 units past the border but still reaches in.
    Load("a", R"({"objects": [{"name": "Cam", "tag": "Cam", "position": [100, 0, -10]},
        {"name": "Near", "position": [101, 0], "components": [{"type": "SpriteRenderer", "sprite": "coin_0"}]},
        {"name": "Far", "position": [0, 0], "components": [{"type": "SpriteRenderer", "sprite": "coin_0"}]},
        {"name": "Edge", "position": [110.2, 0], "components": [{"type": "SpriteRenderer", "sprite": "coin_0"}]},
        {"name": "Above", "position": [100, 30], "components": [{"type": "SpriteRenderer", "sprite": "coin_0"}]}]})");
    auto pic = Frame();
    EXPECT_EQ(world_->stats().drawn, 2);  // Near, and Edge which pokes in at the right
    EXPECT_EQ(world_->stats().culled, 2);
    // The counters alone could be right while nothing reached the picture.
    EXPECT_FALSE(Drawn(*pic).empty());
}

TEST_F(RenderTest, ParticlesDrawAsSpritesOfTheirSize) {
    OpenWindow();
    // No speed, a point as the shape and no emission over time: nothing appears until Emit is
    // called, and then all the puffs lie on one spot.
    Load("a", R"({"objects": [{"name": "Cam", "tag": "Cam", "position": [0, 0, -10]},
        {"name": "Fx", "position": [2, 0], "components": [{"type": "ParticleSystem", "sprite": "puff", "maxParticles": 8,
            "startSpeed": [0, 0], "startSize": [2, 2], "shape": "Point", "rateOverTime": 0}]}]})");
    auto* ps = Scene::Find("Fx")->GetComponent<ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    // The system itself must draw nothing while it has no particles, or the box measured below
    // would not be that of the puffs.
    EXPECT_TRUE(Drawn(*Frame("none")).empty());
    ps->Emit(3);
    ASSERT_EQ(ps->particleCount(), 3);
    const Box b = Drawn(*Frame("puffs"));
    EXPECT_EQ(world_->stats().drawn, 3);
    ASSERT_FALSE(b.empty());
    // Two world units wide, centred two units right of the camera.
    EXPECT_NEAR((b.minX + b.maxX) / 2.0, 640 + 2 * 64, 8);
    // Two units are 128 pixels, plus 2 for rounding. The lower limit is half of that, because the
    // puff's art may fade out before the edge of its square.
    EXPECT_LE(b.width(), 2 * 64 + 2);
    EXPECT_GT(b.width(), 64);
}

TEST_F(RenderTest, FloatingTextDrawsAboveTheLevel) {
    OpenWindow();
    if (!texts_->available()) GTEST_SKIP() << "no DejaVu font installed";
    Load("a", R"({"objects": [{"name": "Cam", "tag": "Cam", "position": [0, 0, -10]},
        {"name": "Soil", "scale": [4, 4, 1], "position": [0, 2], "components": [{"type": "SpriteRenderer", "sprite": "truc_ground_fill"}]},
        {"name": "Num", "components": [{"type": "TextMesh", "text": "+888", "characterSize": 1, "color": [1, 1, 0, 1], "sortingOrder": 50}]}]})");
    auto pic = Frame();
    int yellow = 0;
    // Searches a window around the middle of the screen, where the text stands: it has no
    // position, so it lies at the origin under the camera.
    for (int y = 300; y < 420; ++y)
        for (int x = 500; x < 780; ++x) {
            SDL_Color c = pic->At(x, y);
            // Strong red and green with little blue is the text's own yellow. Enough such pixels
            // mean that it was drawn in front of the soil.
            yellow += c.r > 220 && c.g > 220 && c.b < 60;
        }
    EXPECT_GT(yellow, 500);
}

TEST_F(RenderTest, InterfaceTextsAlignAndWrapInTheirRectangle) {
    OpenWindow();
    if (!texts_->available()) GTEST_SKIP() << "no DejaVu font installed";
    Load("a", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "T", "components": [{"type": "RectTransform", "sizeDelta": [600, 200]}, {"type": "Text", "text": "Hi", "fontSize": 40}]}]}]})");
    const Box centred = Drawn(*Frame("centred"));
    ASSERT_FALSE(centred.empty());
    // Glyphs do not fill their line evenly, so the ink may sit a little off the middle, more so in
    // height than in width.
    EXPECT_NEAR((centred.minX + centred.maxX) / 2.0, 640, 4);
    EXPECT_NEAR((centred.minY + centred.maxY) / 2.0, 360, 8);
    Text* t = Scene::Find("T")->GetComponent<Text>();
    t->alignment = TextAnchor::UpperLeft;
    const Box corner = Drawn(*Frame("corner"));
    // The 600x200 rectangle is centred on the screen, so its top-left corner is at 640 - 300 = 340
    // and 360 - 100 = 260. The height has more slack for the space above the letters.
    EXPECT_NEAR(corner.minX, 340, 6);
    EXPECT_NEAR(corner.minY, 260, 14);
    t->alignment = TextAnchor::MiddleCenter;
    t->text = "Not enough coins to buy this checkpoint right now";
    // Narrowed to 300 so that the long sentence cannot fit on one line.
    Scene::Find("T")->GetComponent<RectTransform>()->sizeDelta = {300, 300};
    const Box wrapped = Drawn(*Frame("wrapped"));
    EXPECT_LE(wrapped.width(), 300);
    // Taller than three times the font size, which a single line cannot be.
    EXPECT_GT(wrapped.height(), 3 * 40) << "several lines";
}

// A 400x400 white widget in the middle of the screen.
const char* kWidget =
    R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "W", "components": [{"type": "RectTransform", "sizeDelta": [400, 400]}, {"type": "Image"}]}]}]})";

// The widget covers x 440 to 840 and y 160 to 560. The samples lie in its quarters, 100 pixels
// from the centre each way, well clear of the fill's edges.
TEST_F(RenderTest, RadialFillCoversItsShareClockwiseFromTheTop) {
    OpenWindow();
    Load("a", kWidget);
    Image* img = Scene::Find("W")->GetComponent<Image>();
    img->type = ImageType::Filled;
    img->fillMethod = FillMethod::Radial360;
    img->fillOrigin = 2;  // top
    img->fillClockwise = true;
    img->SetFillAmount(0.25f);
    auto quarter = Frame("quarter");
    EXPECT_EQ(quarter->At(740, 260).r, 255) << "top-right quarter filled";
    EXPECT_TRUE(IsClear(quarter->At(540, 260))) << "top-left empty";
    EXPECT_TRUE(IsClear(quarter->At(740, 460))) << "bottom-right empty";
    // 0.625 of a turn is 225 degrees, which ends halfway through the lower left quarter.
    img->SetFillAmount(0.625f);  // down through the bottom to the lower left
    auto most = Frame("most");
    EXPECT_EQ(most->At(740, 460).r, 255);
    // About 193 degrees clockwise from the top, so just inside the 225 that are filled.
    EXPECT_EQ(most->At(600, 540).r, 255) << "just left of the bottom";
    // About 288 degrees round, past the end of the fill.
    EXPECT_TRUE(IsClear(most->At(460, 300))) << "upper left still empty";
    // The same quarter share now runs the other way from the top and covers the upper left.
    img->fillClockwise = false;
    img->SetFillAmount(0.25f);
    auto counter = Frame("counter");
    EXPECT_EQ(counter->At(540, 260).r, 255);
    EXPECT_TRUE(IsClear(counter->At(740, 260)));
}

TEST_F(RenderTest, AFillGivenInDataDrawsAsAFill) {
    OpenWindow();
    for (const char* type : {R"("imageType": "Filled", )", ""}) {  // also data that names no type
        // Loaded twice with the same fill values, with the type given and left out. Both must draw
        // the top-right quarter, as when the fields are set in code.
        Load(
            "a",
            std::string(
                R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "W", "components": [{"type": "RectTransform", "sizeDelta": [400, 400]},
                {"type": "Image", )") +
                type + R"("fillMethod": "Radial360", "fillOrigin": 2, "fillAmount": 0.25}]}]}]})");
        auto pic = Frame();
        EXPECT_EQ(pic->At(740, 260).r, 255) << type;
        EXPECT_TRUE(IsClear(pic->At(540, 260))) << type;
    }
}

// Samples either side of the middle show which end the fill starts from.
TEST_F(RenderTest, HorizontalAndVerticalFills) {
    OpenWindow();
    Load("a", kWidget);
    Image* img = Scene::Find("W")->GetComponent<Image>();
    img->type = ImageType::Filled;
    img->fillMethod = FillMethod::Horizontal;
    img->SetFillAmount(0.5f);
    auto left = Frame("left");
    EXPECT_EQ(left->At(540, 360).r, 255);
    EXPECT_TRUE(IsClear(left->At(740, 360)));
    // Origin 1 makes the horizontal fill start at the right; the amount stays at one half.
    img->fillOrigin = 1;
    auto right = Frame("right");
    EXPECT_TRUE(IsClear(right->At(540, 360)));
    EXPECT_EQ(right->At(740, 360).r, 255);
    img->fillMethod = FillMethod::Vertical;
    img->fillOrigin = 0;
    // 30% of 400 pixels is 120, so the fill covers rows 440 to 560 from the bottom: 520 is inside
    // and 400 is not.
    img->SetFillAmount(0.3f);
    auto bottom = Frame("bottom");
    EXPECT_EQ(bottom->At(640, 520).r, 255);
    EXPECT_TRUE(IsClear(bottom->At(640, 400)));
    img->SetFillAmount(0.0f);
    // An amount of zero must leave no thin line behind either.
    EXPECT_TRUE(Drawn(*Frame("empty")).empty());
}

TEST_F(RenderTest, ShineSweepsInsideTheSpriteShape) {
    OpenWindow();
    // The shine needs a custom blend mode, which not every SDL renderer offers, so the drawer is
    // asked before anything is compared.
    if (!ShineDrawer(video_->renderer()).supported())
        GTEST_SKIP() << "renderer without custom blend modes";
    Load("a", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "W", "components": [{"type": "RectTransform", "sizeDelta": [300, 300]}, {"type": "Image", "sprite": "btn_jump"}]}]}]})");
    auto plain = Frame("plain");
    Image* img = Scene::Find("W")->GetComponent<Image>();
    // The plain frame was drawn before these material values were set, so the two frames differ by
    // the shine alone.
    img->material.Set("_Width", 0.3f);
    img->material.Set("_TimeController", 0.5f);
    auto shining = Frame("shining");
    auto brightness = [](SDL_Color c) { return c.r + c.g + c.b; };
    // The band crosses the middle of the button, brightening a stripe of it;
    // the corners lie outside the round button and stay as they were.
    int brighter = 0;
    // The loop covers the 300x300 widget at every second pixel. The margin of 60 over three
    // channels keeps rounding from being counted as light.
    for (int y = 210; y < 510; y += 2)
        for (int x = 490; x < 790; x += 2)
            brighter += brightness(shining->At(x, y)) > brightness(plain->At(x, y)) + 60;
    EXPECT_GT(brighter, 1000);
    // Three corners, each 5 pixels in. The button's art is clear there, so light that ignored the
    // sprite's shape would show; the sums must be exactly equal.
    for (auto [x, y] : {std::pair{495, 215}, std::pair{785, 505}, std::pair{785, 215}}) {
        EXPECT_EQ(brightness(shining->At(x, y)), brightness(plain->At(x, y))) << x << "," << y;
    }
    img->material.Set("_TimeController", 0.0f);  // the band waits off the left edge
    auto before = Frame("before");
    int changed = 0;
    for (int y = 210; y < 510; y += 2)
        for (int x = 490; x < 790; x += 2)
            changed += brightness(before->At(x, y)) != brightness(plain->At(x, y));
    // With the band off the sprite, the shining button must look just like the plain one.
    EXPECT_EQ(changed, 0);
}

TEST_F(RenderTest, PressedAndDisabledButtonsAreTinted) {
    OpenWindow();
    Load("a", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "B", "components": [{"type": "RectTransform", "sizeDelta": [200, 200]}, {"type": "Image"}, {"type": "Button"}]}]}]})");
    Button* b = Scene::Find("B")->GetComponent<Button>();
    EXPECT_EQ(Frame("up")->At(640, 360).r, 255);
    b->Press();
    // The white image is multiplied by the pressed tint: 0.78 * 255 is about 199.
    EXPECT_NEAR(Frame("down")->At(640, 360).r, 0.78 * 255, 3);
    b->Release();
    // Set after the release, so that the disabled look is measured and not the pressed one.
    b->interactable = false;
    const SDL_Color off = Frame("off")->At(640, 360);
    // 0.6 grey at 0.6 opacity over the clear colour.
    EXPECT_NEAR(off.r, 0.6 * 0.6 * 255 + 0.4 * kClear.r, 4);
}

// Compares three frames: the button at rest, the button pressed, and a released button given the
// pressed sprite directly.
TEST_F(RenderTest, APressedButtonShowsItsPressedArt) {
    if (!art::ArtLibrary::Shared().Has("button_wide_pressed"))
        GTEST_SKIP() << "no pressed button art";
    OpenWindow();
    Load("a", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "B", "components": [{"type": "RectTransform", "sizeDelta": [300, 90]}, {"type": "Image", "sprite": "button_wide"}, {"type": "Button"}]}]}]})");
    auto up = Frame("up");
    Scene::Find("B")->GetComponent<Button>()->Press();
    auto down = Frame("down");
    // Released before the sprite is swapped, so the third frame shows the art with no pressed
    // state of its own.
    Scene::Find("B")->GetComponent<Button>()->Release();
    Scene::Find("B")->GetComponent<Image>()->sprite = "button_wide_pressed";
    auto art = Frame("art");
    int differs = 0, mismatch = 0;
    // Stays 5 to 10 pixels inside the 300x90 button, so its edges do not enter the comparison.
    for (int y = 320; y < 400; y += 2)
        for (int x = 500; x < 780; x += 2) {
            SDL_Color a = up->At(x, y), b = down->At(x, y), c = art->At(x, y);
            differs += a.r != b.r || a.g != b.g || a.b != b.b;
            mismatch += b.r != c.r || b.g != c.g || b.b != c.b;
        }
    // The pressed art must be visibly different, or the exact match below would hold even if
    // pressing changed nothing.
    EXPECT_GT(differs, 100);
    EXPECT_EQ(mismatch, 0) << "pressed draws the pressed sprite, untinted";
}

TEST_F(RenderTest, PointerHitsTheTopmostWidget) {
    OpenWindow();
    Load("a", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Jump", "position": [-300, 0], "components": [{"type": "RectTransform", "sizeDelta": [100, 100]}, {"type": "Image"}, {"type": "Button"}],
         "children": [{"name": "Icon", "components": [{"type": "RectTransform", "sizeDelta": [60, 60]}, {"type": "Image", "color": [0, 0, 1, 1]}]}]},
        {"name": "Fire", "position": [300, 0], "components": [{"type": "RectTransform", "sizeDelta": [100, 100]}, {"type": "Image"}, {"type": "Button"}]},
        {"name": "Cover", "position": [300, 0], "components": [{"type": "RectTransform", "sizeDelta": [100, 100]}, {"type": "Image", "color": [0, 0, 0, 0.5]}]},
        {"name": "Glass", "position": [0, 0], "components": [{"type": "RectTransform", "sizeDelta": [100, 100]}, {"type": "Image", "raycastTarget": false}]}]}]})");
    // The picture is dropped; the frame is drawn so that the hit tests have laid-out widgets to
    // search.
    Frame();
    const Button* jump = Scene::Find("Jump")->GetComponent<Button>();
    // Jump stands 300 left of the middle, at x = 340, with its icon on top of it.
    const UiHitArea* hit = ui_->HitTest(340, 360);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->target, jump->handle()) << "the icon belongs to its button";
    hit = ui_->HitTest(940, 360);
    ASSERT_NE(hit, nullptr);
    // Cover has no button, so the hit is real but its target index is 0. That is not the same as
    // no hit at all, which is a null pointer.
    EXPECT_EQ(hit->target.index, 0u) << "the cover above the fire button catches the pointer";
    // Glass is drawn here, but with raycastTarget off it lets the pointer through, and there is
    // nothing beneath it.
    EXPECT_EQ(ui_->HitTest(640, 360), nullptr) << "not a pointer target";
    EXPECT_EQ(ui_->HitTest(100, 100), nullptr);
}

// Drives the interface through the same router that handles real input: a click, a press that
// slides off, and a slider drag, each with its own pointer id.
TEST_F(RenderTest, PointersPressClickAndSlideWhatTheyTouch) {
    OpenWindow();
    Load("a", R"({"objects": [
        {"name": "T", "components": [{"type": "Probe", "label": "t"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "B", "position": [-300, 0], "components": [{"type": "RectTransform", "sizeDelta": [100, 100]}, {"type": "Image"},
            {"type": "Button", "onPress": ["Ping"], "onPressTargets": ["T"], "onRelease": ["Tock"], "onReleaseTargets": ["T"],
             "onClick": ["Say"], "onClickTargets": ["T"], "onClickArgs": ["clicked"]}]},
        {"name": "S", "position": [200, 0], "components": [{"type": "RectTransform", "sizeDelta": [400, 40]}, {"type": "Image"},
            {"type": "Slider", "onValueChanged": ["SetValue"], "onValueChangedTargets": ["T"]}]}]}]})");
    Frame();
    auto* probe = Scene::Find("T")->GetComponent<test::Probe>();
    UiPointerSurface surface(*ui_);
    input::PointerRouter pointers(surface);
    // The event list is global, so entries from earlier tests have to go first.
    test::g_events.clear();
    pointers.Down(1, 340, 360);
    EXPECT_TRUE(Scene::Find("B")->GetComponent<Button>()->isPressed());
    pointers.Up(1, 345, 362);  // still on the button: a click
    // Press and release are logged in that order. The click calls Say instead, which shows up in
    // lastText and not in this list.
    EXPECT_EQ(test::g_events, (std::vector<std::string>{"t.Ping", "t.Tock"}));
    EXPECT_EQ(probe->lastText, "clicked");
    probe->lastText.clear();
    pointers.Down(2, 340, 360);
    // (640, 600) is far outside the button. It must still be released, or it would stay down for
    // good, but a click needs the pointer to come up over it.
    pointers.Up(2, 640, 600);  // slid off: released, no click
    EXPECT_TRUE(probe->lastText.empty());
    EXPECT_FALSE(Scene::Find("B")->GetComponent<Button>()->isPressed());
    // The slider spans x 640..1040 on screen.
    pointers.Down(3, 740, 360);
    // (740 - 640) / 400 = 0.25.
    EXPECT_NEAR(Scene::Find("S")->GetComponent<Slider>()->value(), 0.25f, 0.01f);
    // y = 300 is above the slider, which is only 40 high. The pointer keeps hold of it all the
    // same, and x alone sets the value: (940 - 640) / 400 = 0.75.
    pointers.Move(3, 940, 300);
    EXPECT_NEAR(probe->value, 0.75f, 0.01f);
    pointers.Move(3, 2000, 300);
    // A pointer far past the end gives the full value and no more.
    EXPECT_FLOAT_EQ(Scene::Find("S")->GetComponent<Slider>()->value(), 1.0f);
    pointers.Up(3, 2000, 300);
}

// Runs finger events all the way from SDL to the buttons, in a window whose bars shift and scale
// every position.
TEST_F(RenderTest, TwoThumbsHoldTwoOnScreenButtonsThroughTheLetterbox) {
    OpenWindow(1000, 800);  // screen of 1000x562.5 between bars of 118.75 px
    Load("a", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Left", "position": [-400, -280], "components": [{"type": "RectTransform", "sizeDelta": [60, 60]}, {"type": "Image"}, {"type": "Button"}]},
        {"name": "Jump", "position": [400, -280], "components": [{"type": "RectTransform", "sizeDelta": [60, 60]}, {"type": "Image"}, {"type": "Button"}]}]}]})");
    Frame();
    UiPointerSurface surface(*ui_);
    input::PointerRouter pointers(surface);
    struct NoActions : input::ActionSink {
        void KeyDown(std::string_view) override {}
        void KeyUp(std::string_view) override {}
        void ButtonDown(std::string_view) override {}
        void ButtonUp(std::string_view) override {}
        void TogglePause() override {}
    } sink;
    input::ActionRouter router(sink);
    input::SdlInput input(input::DefaultBindings(), router, pointers);
    // Finger positions are fractions of the whole window, bars included. The video turns them into
    // logical positions and reports when one lies in a bar.
    input.SetTouchMapper([this](float nx, float ny, float& x, float& y) {
        return video_->WindowToLogical(nx, ny, x, y);
    });
    // Logical (240, 660) and (1040, 660), given as fractions of the window.
    auto finger = [](Uint32 type, SDL_FingerID id, float lx, float ly) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        // The reverse of that mapping. Logical (240, 660) is window pixel (187.5, 634.4), as
        // 118.75 + 660 * 0.78125 = 634.4, and each is then divided by the window's size.
        e.tfinger.x = lx * (1000.0f / 1280.0f) / 1000.0f;
        e.tfinger.y = (118.75f + ly * (562.5f / 720.0f)) / 800.0f;
        return e;
    };
    const Button* left = Scene::Find("Left")->GetComponent<Button>();
    const Button* jump = Scene::Find("Jump")->GetComponent<Button>();
    input.Handle(finger(SDL_FINGERDOWN, 1, 240, 660));
    input.Handle(finger(SDL_FINGERDOWN, 2, 1040, 660));
    EXPECT_TRUE(left->isPressed());
    EXPECT_TRUE(jump->isPressed());
    input.Handle(finger(SDL_FINGERUP, 2, 1040, 660));
    // Each finger holds its own button, so lifting the second must not let go of the first.
    EXPECT_TRUE(left->isPressed());
    EXPECT_FALSE(jump->isPressed());
    input.Handle(finger(SDL_FINGERUP, 1, 240, 660));
    EXPECT_FALSE(left->isPressed());
}

// "Reduce flashing" draws the Effects layer (bolts, blasts, sparks) faint and
// leaves the level as it is.
TEST_F(RenderTest, ReduceFlashingDimsEffectsAndOnlyThem) {
    // Shows the same art twice, once on the Effects layer and once on the default one, so that
    // only the layer can make the difference.
    OpenWindow();
    Load("a", R"({"objects": [{"name": "Cam", "tag": "Cam", "position": [0, 0, -10]},
        {"name": "Bolt", "position": [-3, 0], "components": [{"type": "SpriteRenderer", "sprite": "truc_ground_fill", "sortingLayer": "Effects"}]},
        {"name": "Soil", "position": [3, 0], "components": [{"type": "SpriteRenderer", "sprite": "truc_ground_fill"}]}]})");
    auto plain = Frame("plain");
    // Set between two frames without loading the scene again: the next frame must already follow
    // the setting.
    Prefs::SetInt(Settings::kReduceFlashing, 1);
    auto reduced = Frame("reduced");
    // Three units are 192 pixels, so the bolt is sampled at 640 - 192 = 448 and the soil at 640 +
    // 192 = 832.
    const SDL_Color bolt = plain->At(448, 360), dimBolt = reduced->At(448, 360);
    // Measured as the distance from the clear colour, since fading moves a pixel towards it
    // whether the art is lighter or darker.
    EXPECT_LT(std::abs(dimBolt.r - kClear.r), std::abs(bolt.r - kClear.r) * 0.6)
        << "the effect is drawn faint";
    EXPECT_FALSE(IsClear(dimBolt)) << "but still seen";
    const SDL_Color soil = plain->At(832, 360), sameSoil = reduced->At(832, 360);
    EXPECT_NEAR(sameSoil.r, soil.r, 2);
    EXPECT_NEAR(sameSoil.g, soil.g, 2);
}

// A shake moves the picture for a moment; the camera object never moves, and
// with "screen shake" off nothing moves at all.
TEST_F(RenderTest, AShakeMovesThePictureNotTheCamera) {
    OpenWindow();
    Load("a", OneSprite("coin_0"));
    // The top row of the coin serves as the measure: it moves only when the whole view does.
    const Box still = Drawn(*Frame("still"));
    ShakeCamera(1, 1);
    const Box shaken = Drawn(*Frame("shaken"));
    EXPECT_NE(shaken.minY, still.minY) << "the first moment of a shake lifts the view";
    // The shake belongs to the drawing. Game code that reads the camera's position must not see
    // it.
    EXPECT_EQ(Scene::Find("Cam")->transform().position().y, 0.0f);
    Ticks(60);  // over a second later
    EXPECT_EQ(Drawn(*Frame("after")).minY, still.minY);

    // With the setting off, a new shake must not start.
    Prefs::SetInt(Settings::kScreenShake, 0);
    ShakeCamera(1, 1);
    EXPECT_EQ(Drawn(*Frame("off")).minY, still.minY);
    // Turned on again to start a shake, then off while it runs, which is a separate case from
    // refusing to start one.
    Prefs::SetInt(Settings::kScreenShake, 1);
    ShakeCamera(1, 1);
    Prefs::SetInt(Settings::kScreenShake, 0);
    EXPECT_EQ(Drawn(*Frame("turned_off")).minY, still.minY) << "turning it off stops one under way";
    // The shake is not part of this fixture's window or scene, so it is ended here and cannot move
    // the pictures of a later test.
    StopShake();
}

}  // namespace
}  // namespace kv::render
