/*
 * Composes still pictures from library sprites so that the art can be judged in context. MockScene
 * paints back to front: parallax layers, terrain, props and pickups, the ninja, then the HUD, each
 * later draw covering earlier ones. MockBoard starts from a finished MockScene, darkens it and
 * lays the panel and buttons on top. World sprites go through Place, which resamples them to the
 * mock's zoom and aligns their pivot; board sprites go through PlacePx at their own pixel size.
 */
#include "scene_mock.h"

#include <algorithm>
#include <cmath>

namespace kv::art {

// Averages the source pixels under each output pixel, weighted by the area they share. Shrinking 3
// px to 2 gives sx = 1.5, so output 0 covers 0 to 1.5 and takes pixel 0 with weight 1 and pixel 1
// with weight 0.5. Premultiplied input matters here: fully transparent pixels then add no colour
// at the edges.
Image Resample(const Image& src, float scale) {
    int w = std::max(1, static_cast<int>(std::lround(src.width() * scale)));
    int h = std::max(1, static_cast<int>(std::lround(src.height() * scale)));
    if (w == src.width() && h == src.height()) return src;
    Image out(w, h);
    // Derived from the rounded sizes, not from scale, so the footprints together span the whole
    // source.
    const float sx = static_cast<float>(src.width()) / w, sy = static_cast<float>(src.height()) / h;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Box filter over the source footprint when shrinking.
            float fx0 = x * sx, fy0 = y * sy, fx1 = fx0 + sx, fy1 = fy0 + sy;
            float acc[4] = {0, 0, 0, 0}, wsum = 0;
            for (int yy = static_cast<int>(fy0); yy < std::min<int>(src.height(), std::ceil(fy1));
                 ++yy) {
                for (int xx = static_cast<int>(fx0);
                     xx < std::min<int>(src.width(), std::ceil(fx1)); ++xx) {
                    float wx = std::min<float>(xx + 1, fx1) - std::max<float>(xx, fx0);
                    float wy = std::min<float>(yy + 1, fy1) - std::max<float>(yy, fy0);
                    float wgt = std::max(0.0f, wx) * std::max(0.0f, wy);
                    const Rgba8& p = src.at(xx, yy);
                    acc[0] += p.r * wgt;
                    acc[1] += p.g * wgt;
                    acc[2] += p.b * wgt;
                    acc[3] += p.a * wgt;
                    wsum += wgt;
                }
            }
            if (wsum <= 0) continue;
            // Dividing by the weight actually gathered, not by sx * sy, keeps brightness right
            // where a footprint is clipped at the border.
            auto b = [&](float v) { return static_cast<std::uint8_t>(std::lround(v / wsum)); };
            out.at(x, y) = {b(acc[0]), b(acc[1]), b(acc[2]), b(acc[3])};
        }
    }
    return out;
}

namespace {

// At 48 px per unit the 1280 px screen is about 26.7 units wide, which is why the ground loop runs
// to 27 tiles.
constexpr float kScreenPpu = 48.0f;
constexpr int kScreenW = 1280, kScreenH = 720;

// Places a sprite with its pivot at screen pixel (x, y), at the mock's zoom.
void Place(Image& screen, const Sprite* s, float x, float y, float extraScale = 1.0f) {
    // A missing sprite is skipped, so a world without some piece still gives a picture.
    if (!s) return;
    // A sprite made at 96 pixels per unit is drawn at half size.
    float scale = kScreenPpu / s->pixelsPerUnit * extraScale;
    Image img = Resample(s->image, scale);
    // Uses the resampled size, since rounding in Resample can differ slightly from scale times the
    // original.
    int dx = static_cast<int>(std::lround(x - s->pivotX * img.width()));
    int dy = static_cast<int>(std::lround(y - s->pivotY * img.height()));
    screen.Draw(img, dx, dy);
}

}  // namespace

Image MockScene(ArtLibrary& lib, const std::string& world) {
    Image screen(kScreenW, kScreenH);
    screen.Clear({40, 40, 40, 255});
    const float groundY = 600;
    // Parallax: layers sit on a horizon line near the ground; far layers are
    // offset as if the camera had scrolled, to show the tiling seam.
    for (int i = 0; i < 6; ++i) {
        const Sprite* s = lib.Get(world + "_bg_" + std::to_string(i));
        if (!s) continue;
        float scale = kScreenPpu / s->pixelsPerUnit;
        Image img = Resample(s->image, scale);
        // The remainder keeps the offset between -width and 0, so the first copy always reaches
        // the left screen edge. A 1000 px image at i = 1 starts near -740 and the next copy at
        // 260.
        int offset = -(static_cast<int>(img.width() * 0.37f * (i + 1)) % img.width());
        int dy = static_cast<int>(groundY + 40 - img.height() * s->pivotY);
        // The backmost layer ignores its pivot and rests its bottom edge on y = 640.
        if (i == 0) dy = static_cast<int>(groundY + 40 - img.height());
        for (int x = offset; x < kScreenW; x += img.width()) screen.Draw(img, x, dy);
    }
    const Sprite* top = lib.Get(world + "_ground_top");
    const Sprite* fill = lib.Get(world + "_ground_fill");
    const Sprite* edgeL = lib.Get(world + "_ground_edge_l");
    const Sprite* edgeR = lib.Get(world + "_ground_edge_r");
    const float tile = kScreenPpu;
    // Ground from x = 0 to 17 tiles, a gap, then ground again.
    for (int i = 0; i < 27; ++i) {
        // Tiles 17 to 19 form the gap, so 16 takes the right edge sprites and 20 the left edge
        // ones.
        if (i >= 17 && i < 20) continue;
        float x = i * tile;
        const Sprite* t = (i == 16) ? edgeR : (i == 20) ? edgeL : top;
        Place(screen, t, x + tile / 2, groundY);
        const Sprite* below = (i == 16)   ? lib.Get(world + "_ground_side_r")
                              : (i == 20) ? lib.Get(world + "_ground_side_l")
                                          : fill;
        for (int r = 1; r < 4; ++r) Place(screen, below, x + tile / 2, groundY + r * tile);
    }
    // A raised platform and a wall column.
    Place(screen, lib.Get(world + "_platform"), 19 * tile, groundY - 3.2f * tile);
    // The column grows upwards from the ground, since y runs down the screen: r = 3 lands at 600 -
    // 144 = 456.
    for (int r = 0; r < 4; ++r)
        Place(screen, lib.Get(world + "_wall"), 25.5f * tile, groundY - r * tile);
    // Props named <world>_prop_*.
    int k = 0;
    // k advances only on a match, so props stand 3.3 units apart whatever other names lie between
    // them. The third one is at 2 + 6.6 = 8.6 units.
    for (const std::string& n : lib.Names()) {
        if (n.rfind(world + "_prop_", 0) != 0) continue;
        Place(screen, lib.Get(n), (2.0f + 3.3f * k) * tile, groundY);
        ++k;
    }
    Place(screen, lib.Get("checkpoint_on"), 13.5f * tile, groundY);
    Place(screen, lib.Get("gate_exit"), 23 * tile, groundY);
    for (int c = 0; c < 5; ++c)
        Place(screen, lib.Get("coin_" + std::to_string(c)), (5 + c * 0.9f) * tile,
              groundY - 2.2f * tile);
    // Sits 1.3 units above the platform's pivot, in the same column.
    Place(screen, lib.Get("diamond_0"), 19 * tile, groundY - 4.5f * tile);
    Place(screen, lib.Get("scroll"), 11 * tile, groundY - 1.8f * tile);
    Place(screen, lib.Get("ninja_run_2"), 8 * tile, groundY);
    Place(screen, lib.Get("ninja_idle_0"), 3 * tile, groundY);
    Place(screen, lib.Get("ninja_doublejump_0"), 16 * tile, groundY - 2.5f * tile);
    // 0.7 units left of the wall column, so that he appears to hold on to it.
    Place(screen, lib.Get("ninja_wallgrip"), 25.5f * tile - 0.7f * tile, groundY - 2.2f * tile);
    // HUD for scale.
    Place(screen, lib.Get("icon_life"), 40, 40, 1.0f / 48.0f);
    // The factor 1/48 cancels kScreenPpu and leaves 1 / pixelsPerUnit, so a sprite with one pixel
    // per unit appears at its own size.
    Place(screen, lib.Get("icon_coin"), 140, 40, 1.0f / 48.0f);
    Place(screen, lib.Get("icon_diamond"), 240, 40, 1.0f / 48.0f);
    Place(screen, lib.Get("icon_scroll"), 340, 40, 1.0f / 48.0f);
    Place(screen, lib.Get("icon_pause"), 1240, 40, 1.0f / 48.0f);
    const char* buttons[] = {"btn_left", "btn_right", "btn_jump", "btn_shuriken", "btn_dash"};
    float bx[] = {90, 230, 1180, 1050, 1180};
    float by[] = {640, 640, 640, 660, 520};
    for (int b = 0; b < 5; ++b) Place(screen, lib.Get(buttons[b]), bx[b], by[b], 1.0f / 48.0f);
    return screen;
}

namespace {

// Stretches a sprite as a 9-slice with equal fixed margins into a rectangle.
void NineSlice(Image& dst, const Image& src, int margin, int x, int y, int w, int h) {
    // srcX and srcY map a target pixel back to the source. Within the margins they copy one to
    // one, counted from the nearer edge, so corners keep their shape; between them they stretch.
    // With margin 32 and w = 640, dx = 639 reads the last source column, and dx = 320 gives t =
    // 288 / 576 = 0.5, the middle.
    const int sw = src.width(), sh = src.height();
    auto srcX = [&](int dx) {
        if (dx < margin) return dx;
        if (dx >= w - margin) return sw - (w - dx);
        float t = static_cast<float>(dx - margin) / std::max(1, w - 2 * margin);
        return margin + static_cast<int>(t * (sw - 2 * margin));
    };
    auto srcY = [&](int dy) {
        if (dy < margin) return dy;
        if (dy >= h - margin) return sh - (h - dy);
        float t = static_cast<float>(dy - margin) / std::max(1, h - 2 * margin);
        return margin + static_cast<int>(t * (sh - 2 * margin));
    };
    Image patch(w, h);
    for (int dy = 0; dy < h; ++dy)
        for (int dx = 0; dx < w; ++dx) patch.at(dx, dy) = src.at(srcX(dx), srcY(dy));
    dst.Draw(patch, x, y);
}

// Unlike Place it ignores pixelsPerUnit and never resamples.
void PlacePx(Image& screen, const Sprite* s, float x, float y) {
    if (!s) return;
    screen.Draw(s->image, static_cast<int>(x - s->pivotX * s->image.width()),
                static_cast<int>(y - s->pivotY * s->image.height()));
}

}  // namespace

Image MockBoard(ArtLibrary& lib) {
    Image screen = MockScene(lib, "truc");
    // Dim the level behind the board.
    Image dim(screen.width(), screen.height());
    // Alpha 140 of 255 takes away about 55 percent of the level's brightness.
    dim.Clear({0, 0, 0, 140});
    screen.Draw(dim, 0, 0);
    // The left edge at 320 centres the 640 px panel on the screen.
    NineSlice(screen, lib.Get("panel_9slice")->image, 32, 320, 130, 640, 420);
    for (int i = 0; i < 3; ++i)
        PlacePx(screen, lib.Get(i < 2 ? "star_on" : "star_off"), 540 + i * 100.0f, 230);
    PlacePx(screen, lib.Get("button_wide"), 640, 360);
    PlacePx(screen, lib.Get("button_wide_pressed"), 640, 470);
    PlacePx(screen, lib.Get("padlock"), 880, 230);
    PlacePx(screen, lib.Get("btn_dash"), 200, 620);
    PlacePx(screen, lib.Get("btn_disguise"), 340, 620);
    PlacePx(screen, lib.Get("btn_check"), 480, 620);
    // A cooldown cover drained to its last third, clockwise from the top.
    const Sprite* cover = lib.Get("btn_cover");
    // Works on a copy, because the sprite belongs to the library and is shared.
    Image part = cover->image;
    const float cx = part.width() / 2.0f, cy = part.height() / 2.0f;
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x) {
            // Passing x first and the upward distance second turns the usual angle so that right
            // of centre is 90 degrees. Left of centre comes out as -90 and becomes 270, which is
            // past the 240 degree limit and stays; the cleared part runs from the top through
            // right and bottom.
            float a = std::atan2(x + 0.5f - cx, cy - (y + 0.5f));  // 0 at top, clockwise
            if (a < 0) a += 2 * 3.14159265f;
            if (a < 2 * 3.14159265f * (2.0f / 3)) part.at(x, y) = {};
        }
    // Centred by half its size on (200, 620), over the dash button drawn above.
    screen.Draw(part, 200 - static_cast<int>(cx), 620 - static_cast<int>(cy));
    return screen;
}

}  // namespace kv::art
