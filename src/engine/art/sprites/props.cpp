/*
 * Paints scenery props on a caller's canvas from filled and stroked vector paths. Y points down,
 * so heights are negative; a flame, pumpkin or lantern is placed by a point, while the other props
 * stand on y = 0. Within a prop, later shapes cover the joints and loose ends of earlier ones, so
 * the order of the paint calls is part of the drawing. The functions keep no state between calls,
 * and the irregular props take their variation from a generator seeded by the caller. The
 * scarecrow reuses the carved pumpkin as its head.
 */
#include "engine/art/sprites/props.h"

#include <cmath>

#include "engine/art/image.h"
#include "engine/art/noise.h"
#include "engine/art/sprites/draft.h"

namespace kv::art {

void DrawFlame(Canvas& c, Vec2 base, float w, float h, float lean) {
    auto flame = [&](float sw, float sh, const Paint& paint) {
        Vec2 tip = base + Vec2{std::sin(lean) * sh, -std::cos(lean) * sh};
        Path f;
        // The last curve sags below the base: its control point is 0.45 of the width down, so the
        // flame's belly reaches 0.225 of the width under `base`. A flame 0.4 wide hangs 0.09 lower
        // than the point given.
        f.MoveTo(base + Vec2{-sw * 0.5f, 0})
            .CubicTo(base + Vec2{-sw * 0.6f, -sh * 0.45f}, tip + Vec2{-sw * 0.15f, sh * 0.35f}, tip)
            .CubicTo(tip + Vec2{sw * 0.25f, sh * 0.4f}, base + Vec2{sw * 0.65f, -sh * 0.4f},
                     base + Vec2{sw * 0.5f, 0})
            .QuadTo(base + Vec2{0, sw * 0.45f}, base + Vec2{-sw * 0.5f, 0})
            .Close();
        c.Fill(f, paint);
    };
    flame(w, h,
          Paint::Linear(base, base + Vec2{0, -h}, FromHex(0xFF5722), FromHex(0xFF9800, 0.9f)));
    // The bright core shares base and lean with the outer flame, so its tip lies on the same line
    // at 62 percent of the distance. It must come second or the outer flame would cover it.
    flame(w * 0.6f, h * 0.62f,
          Paint::Linear(base, base + Vec2{0, -h * 0.6f}, FromHex(0xFFC107), FromHex(0xFFF59D)));
}

// Fixed in size and centred on x = 0; a caller moves or scales it through the canvas transform.
void DrawTreeStump(Canvas& c) {
    const Color bark = FromHex(0x8D6E63), barkDark = FromHex(0x4E342E);
    // Roots spreading on the ground.
    Path roots;
    // Painted before the trunk, which hides the flat upper edge and leaves only the spreading ends
    // in view.
    roots.MoveTo({-0.62f, 0.0f})
        .QuadTo({-0.45f, -0.10f}, {-0.38f, -0.25f})
        .LineTo({0.38f, -0.25f})
        .QuadTo({0.45f, -0.08f}, {0.66f, 0.0f})
        .Close();
    c.Fill(roots, barkDark);
    Path trunk;
    trunk.MoveTo({-0.42f, 0.0f})
        .CubicTo({-0.36f, -0.3f}, {-0.40f, -0.55f}, {-0.38f, -0.72f})
        .LineTo({0.38f, -0.72f})
        .CubicTo({0.40f, -0.5f}, {0.36f, -0.3f}, {0.44f, 0.0f})
        .Close();
    c.Fill(trunk, Paint::Linear({-0.42f, 0}, {0.44f, 0},
                                {{0, Shade(bark, 0.55f)}, {0.45f, bark}, {1, Shade(bark, 0.7f)}}));
    // Bark grooves.
    for (int i = 0; i < 5; ++i) {
        float x = -0.28f + 0.14f * i;
        c.Stroke(Polyline({{x, -0.66f}, {x + 0.03f, -0.35f}, {x - 0.01f, -0.05f}}), 0.035f,
                 Shade(bark, 0.5f));
    }
    // Cut face with growth rings.
    Path top;
    // Centred on the trunk's top edge with the same half width of 0.38, so the ellipse hides that
    // straight edge and the upper ends of the trunk sides meet its rim.
    top.Ellipse({0, -0.72f}, 0.38f, 0.12f);
    c.Fill(top, FromHex(0xD7B98E));
    for (int r = 1; r <= 3; ++r) {
        Path ring;
        // The rings keep nearly the same flattening as the cut face. The largest is 0.27 by 0.084
        // and stays inside the face's 0.38 by 0.12, even with the 0.02 shift.
        ring.Ellipse({0.02f, -0.72f}, 0.09f * r, 0.028f * r);
        c.Stroke(ring, 0.018f, FromHex(0xA1887F));
    }
    // A small sprout for charm.
    c.Stroke(Polyline({{0.25f, -0.74f}, {0.3f, -0.92f}}), 0.03f, FromHex(0x558B2F));
    Path leaf;
    leaf.Ellipse({0.37f, -0.94f}, 0.08f, 0.04f);
    c.Fill(leaf, FromHex(0x7CB342));
}

// All offsets are multiples of r, so the pumpkin scales about `ctr`. The outer lobes reach
// slightly past r, to about 1.03 r on each side.
void DrawPumpkin(Canvas& c, Vec2 ctr, float r, bool carved) {
    const Color orange = FromHex(0xFB8C00), deep = FromHex(0xE65100);
    // Lobes from the back to the front.
    const float offs[] = {-0.55f, 0.55f, -0.28f, 0.28f, 0.0f};
    for (float o : offs) {
        Path lobe;
        // Lobes narrow with distance from the middle: 0.62 r at the centre, 0.48 r at the
        // outermost offset of 0.55. The height is the same for each, which suggests ribs turning
        // away.
        lobe.Ellipse(ctr + Vec2{o * r, 0}, r * (0.62f - std::fabs(o) * 0.25f), r * 0.86f);
        c.Fill(lobe, Paint::Radial(ctr + Vec2{o * r - 0.15f * r, -0.35f * r}, r * 1.1f,
                                   {{0, FromHex(0xFFB74D)}, {0.6f, orange}, {1, deep}}));
        // Keeps the line in proportion to the pumpkin: 0.02 at r = 0.4, and 0.014 at the
        // scarecrow's 0.28.
        c.Stroke(lobe, 0.02f * r / 0.4f, Shade(deep, 0.8f));
    }
    // Stem.
    Path stem;
    stem.MoveTo(ctr + Vec2{-0.07f * r, -0.78f * r})
        .QuadTo(ctr + Vec2{-0.05f * r, -1.1f * r}, ctr + Vec2{0.12f * r, -1.15f * r})
        .LineTo(ctr + Vec2{0.13f * r, -1.0f * r})
        .QuadTo(ctr + Vec2{0.05f * r, -0.95f * r}, ctr + Vec2{0.08f * r, -0.78f * r})
        .Close();
    c.Fill(stem, FromHex(0x558B2F));
    if (!carved) return;
    const Color glow = FromHex(0xFFEB3B);
    // Eyes, nose and mouth collect in one path so that a single gradient, centred on the pumpkin,
    // lights them as if from one source inside.
    Path face;
    face.PolygonPath({ctr + Vec2{-0.42f, -0.18f} * r, ctr + Vec2{-0.12f, -0.22f} * r,
                      ctr + Vec2{-0.25f, 0.02f} * r});
    face.PolygonPath({ctr + Vec2{0.42f, -0.18f} * r, ctr + Vec2{0.12f, -0.22f} * r,
                      ctr + Vec2{0.25f, 0.02f} * r});
    face.PolygonPath(
        {ctr + Vec2{-0.08f, 0.02f} * r, ctr + Vec2{0.08f, 0.02f} * r, ctr + Vec2{0.0f, 0.14f} * r});
    // The mouth runs left to right along the smile, then returns in a zigzag between 0.22 r and
    // 0.36 r. The downward points of that return edge form the teeth.
    face.MoveTo(ctr + Vec2{-0.48f, 0.22f} * r)
        .QuadTo(ctr + Vec2{0, 0.72f} * r, ctr + Vec2{0.48f, 0.22f} * r)
        .LineTo(ctr + Vec2{0.3f, 0.32f} * r)
        .LineTo(ctr + Vec2{0.18f, 0.22f} * r)
        .LineTo(ctr + Vec2{0.05f, 0.36f} * r)
        .LineTo(ctr + Vec2{-0.1f, 0.24f} * r)
        .LineTo(ctr + Vec2{-0.25f, 0.36f} * r)
        .Close();
    c.Fill(face, Paint::Radial(ctr, r * 0.8f, glow, FromHex(0xFF9800)));
}

// Stands on the origin at a fixed size, built from the post forward to the hat. The straw goes in
// before the shirt so that the shirt covers its inner ends.
void DrawScarecrow(Canvas& c) {
    const Color wood = FromHex(0x8D6E63), shirt = FromHex(0x5C7A99), straw = FromHex(0xE6C45C);
    c.Stroke(Polyline({{0, 0}, {0, -1.35f}}), 0.1f, Shade(wood, 0.8f));
    c.Stroke(Polyline({{-0.62f, -0.95f}, {0.62f, -0.95f}}), 0.08f, wood);
    // Straw poking out of the sleeves and hem.
    for (int s = -1; s <= 1; s += 2) {
        for (int k = 0; k < 4; ++k) {
            float y = -1.0f + 0.035f * k;
            // Straws fan out from the cuff: the outer ends shift by -0.075 for the first and
            // +0.075 for the last, and each is 0.03 longer than the one before.
            c.Stroke(Polyline({{s * 0.55f, y}, {s * (0.7f + 0.03f * k), y + 0.05f * (k - 1.5f)}}),
                     0.025f, straw);
        }
    }
    for (int k = 0; k < 6; ++k) {
        float x = -0.2f + 0.08f * k;
        c.Stroke(Polyline({{x, -0.55f}, {x + 0.02f * (k - 2.5f), -0.42f}}), 0.028f, straw);
    }
    Path body;
    body.MoveTo({-0.58f, -1.08f})
        .LineTo({0.58f, -1.08f})
        .LineTo({0.56f, -0.86f})
        .LineTo({0.24f, -0.86f})
        .LineTo({0.27f, -0.55f})
        .LineTo({-0.27f, -0.55f})
        .LineTo({-0.24f, -0.86f})
        .LineTo({-0.56f, -0.86f})
        .Close();
    c.Fill(body, Paint::Linear({0, -1.08f}, {0, -0.55f}, Shade(shirt, 1.2f), Shade(shirt, 0.75f)));
    Path patch;
    patch.Rect(0.06f, -0.8f, 0.14f, 0.12f);
    c.Fill(patch, FromHex(0xC0724A));
    c.Stroke(Polyline({{0.06f, -0.8f}, {0.2f, -0.68f}}), 0.015f, FromHex(0x7A3F22));
    // The head's lobes end at about y = -1.60, the height of the brim below. Drawing the hat
    // afterwards hides the pumpkin's stem, which rises to -1.68, behind the crown.
    DrawPumpkin(c, {0, -1.36f}, 0.28f, true);
    // Straw hat.
    Path brim;
    brim.Ellipse({0.0f, -1.6f}, 0.38f, 0.07f);
    c.Fill(brim, straw);
    Path crown;
    crown.MoveTo({-0.18f, -1.6f})
        .QuadTo({-0.16f, -1.82f}, {0.0f, -1.84f})
        .QuadTo({0.16f, -1.82f}, {0.18f, -1.6f})
        .Close();
    c.Fill(crown, Shade(straw, 0.85f));
    Path band;
    band.Rect(-0.175f, -1.66f, 0.35f, 0.05f);
    c.Fill(band, FromHex(0xC62828));
}

// `ctr` is the middle of the shell, not the hanging point. The cord starts 1.6 r above it and the
// tassel ends 1.45 r below, so allow for that when placing one.
void DrawLantern(Canvas& c, Vec2 ctr, float r, Color body) {
    c.Stroke(Polyline({ctr + Vec2{0, -r * 1.6f}, ctr + Vec2{0, -r}}), r * 0.08f, FromHex(0x212121));
    Path shell;
    shell.Ellipse(ctr, r * 0.8f, r);
    c.Fill(
        shell,
        Paint::Radial(
            ctr, r, {{0, FromHex(0xFFF3C4)}, {0.45f, Shade(body, 1.3f)}, {1, Shade(body, 0.75f)}}));
    for (int k = -1; k <= 1; ++k) {
        Path rib;
        rib.Ellipse(ctr, r * 0.8f * (k == 0 ? 0.02f : 0.5f), r);
        if (k != 0) c.Stroke(rib, r * 0.05f, Shade(body, 0.6f));
    }
    // The caps overlap the top and bottom of the shell, covering its rounded ends and the foot of
    // the cord.
    Path caps;
    caps.RoundRect(ctr.x - r * 0.45f, ctr.y - r * 1.08f, r * 0.9f, r * 0.2f, r * 0.05f);
    caps.RoundRect(ctr.x - r * 0.45f, ctr.y + r * 0.88f, r * 0.9f, r * 0.2f, r * 0.05f);
    c.Fill(caps, FromHex(0x3E2723));
    c.Stroke(Polyline({ctr + Vec2{0, r * 1.08f}, ctr + Vec2{0, r * 1.45f}}), r * 0.1f,
             FromHex(0xC62828));
}

// x is the middle of the base. The jitter comes from `seed` alone, so the same arguments give the
// same rock.
void DrawRock(Canvas& c, float x, float w, float h, Color base, unsigned seed) {
    Rng rng(seed);
    std::vector<Vec2> pts;
    const int n = 9;
    for (int i = 0; i <= n; ++i) {
        float t = static_cast<float>(i) / n;
        // Walks a half circle from PI down to 0, so the points run left to right. Both ends have a
        // sine of about 0 and stay on the ground whatever the jitter, which moves points by up to
        // 8 percent.
        float a = Mathf::PI * (1 - t);
        float jitter = 1.0f + rng.Range(-0.08f, 0.08f);
        pts.push_back({x + std::cos(a) * w * 0.5f * jitter, -std::sin(a) * h * jitter});
    }
    Path rock;
    rock.MoveTo(pts[0]);
    for (size_t i = 1; i < pts.size(); ++i) {
        Vec2 mid = (pts[i - 1] + pts[i]) * 0.5f;
        // The jittered points act as control points and the curve passes through the midpoints
        // between them, which rounds off the corners. The closing line then covers the last half
        // step to the final point.
        rock.QuadTo(pts[i - 1], mid);
    }
    rock.LineTo(pts.back()).Close();
    c.Fill(rock, Paint::Linear({x - w * 0.3f, -h}, {x + w * 0.3f, 0}, Shade(base, 1.25f),
                               Shade(base, 0.6f)));
    // A lit facet on the top-right.
    Path facet;
    facet.MoveTo({x - w * 0.05f, -h * 0.92f})
        .QuadTo({x + w * 0.25f, -h * 0.9f}, {x + w * 0.36f, -h * 0.55f})
        .QuadTo({x + w * 0.12f, -h * 0.62f}, {x - w * 0.05f, -h * 0.92f})
        .Close();
    c.Fill(facet, Shade(base, 1.45f), FillRule::NonZero, Blend::SourceOver, 0.6f);
}

void DrawTorii(Canvas& c, float x, float w, float h, Color wood, Color dark) {
    const float post = w * 0.08f;
    for (int s = -1; s <= 1; s += 2) {
        Path p;
        float px = x + s * w * 0.32f;
        // Posts taper from full thickness at the ground to 0.8 of it at the top. Their upper ends,
        // at 0.85 h, are hidden by the kasagi painted later.
        p.MoveTo({px - post * 0.5f, 0})
            .LineTo({px - post * 0.4f, -h * 0.85f})
            .LineTo({px + post * 0.4f, -h * 0.85f})
            .LineTo({px + post * 0.5f, 0})
            .Close();
        c.Fill(p, Paint::Linear({px - post, 0}, {px + post, 0}, wood, Shade(wood, 0.7f)));
        Path foot;
        foot.Rect(px - post * 0.65f, -h * 0.08f, post * 1.3f, h * 0.08f);
        c.Fill(foot, dark);
    }
    Path nuki;
    nuki.Rect(x - w * 0.42f, -h * 0.68f, w * 0.84f, h * 0.06f);
    c.Fill(nuki, wood);
    Path kasagi;
    kasagi.MoveTo({x - w * 0.52f, -h * 0.93f})
        .QuadTo({x, -h * 0.86f}, {x + w * 0.52f, -h * 0.93f})
        .LineTo({x + w * 0.48f, -h * 0.84f})
        .QuadTo({x, -h * 0.80f}, {x - w * 0.48f, -h * 0.84f})
        .Close();
    c.Fill(kasagi, dark);
    Path shimaki;
    shimaki.Rect(x - w * 0.46f, -h * 0.84f, w * 0.92f, h * 0.05f);
    c.Fill(shimaki, wood);
    Path gakuzuka;
    // Fills the gap between the beams: it starts just inside the shimaki and ends at 0.68 h, the
    // top edge of the nuki.
    gakuzuka.Rect(x - w * 0.03f, -h * 0.8f, w * 0.06f, h * 0.12f);
    c.Fill(gakuzuka, dark);
}

}  // namespace kv::art

namespace kv::art {

// Grows from y = 0 up to -h around x. w must be above zero, because the node spacing is a multiple
// of it and is the step that ends the loop below.
void DrawBamboo(Canvas& c, float x, float h, float w, Color light, Color dark, unsigned seed,
                bool leaves, float leafScale) {
    Rng rng(seed);
    Path stalk;
    stalk.Rect(x - w * 0.5f, -h, w, h);
    c.Fill(stalk, Paint::Linear({x - w * 0.5f, 0}, {x + w * 0.5f, 0},
                                {{0, Shade(light, 1.15f)}, {0.35f, light}, {1, dark}}));
    // Nodes: a light ring over a dark groove every segment.
    float seg = w * rng.Range(4.5f, 6.0f);
    // A random first offset keeps the nodes of neighbouring stalks from lining up. With w = 0.1, a
    // spacing of 0.5, h = 2 and a first node at -0.25, the nodes fall at -0.25, -0.75, -1.25 and
    // -1.75.
    for (float y = -rng.Range(0.2f, 1.0f) * seg; y > -h; y -= seg) {
        c.Stroke(Polyline({{x - w * 0.55f, y}, {x + w * 0.55f, y}}), w * 0.16f, Shade(dark, 0.8f));
        c.Stroke(Polyline({{x - w * 0.5f, y - w * 0.12f}, {x + w * 0.5f, y - w * 0.12f}}),
                 w * 0.08f, Shade(light, 1.25f));
        // Spacing and first node are drawn from the generator before this point, so switching
        // leaves on or off does not move the nodes.
        if (leaves && rng.Float() < 0.35f) {
            float side = rng.Float() < 0.5f ? -1.0f : 1.0f;
            Vec2 base{x + side * w * 0.5f, y};
            for (int k = 0; k < 3; ++k) {
                float a = side * (0.5f + 0.35f * k) + rng.Range(-0.1f, 0.1f);
                // Flattens the fan and tilts it down: the first leaf, near 0.5 radians, still
                // rises, while the third, near 1.2, droops slightly. Normalising afterwards makes
                // every leaf exactly `len` long.
                Vec2 dir{std::sin(a), -std::cos(a) * 0.5f + 0.25f};
                dir = dir.Normalized();
                const float len = w * 5.0f * leafScale;
                Vec2 tip = base + dir * len;
                Vec2 nrm{-dir.y, dir.x};
                Path leaf;
                leaf.MoveTo(base)
                    .QuadTo(base + dir * (len * 0.5f) + nrm * (len * 0.18f), tip)
                    .QuadTo(base + dir * (len * 0.5f) - nrm * (len * 0.1f), base)
                    .Close();
                c.Fill(leaf, Mix(light, dark, 0.35f + 0.2f * k));
            }
        }
    }
}

// Tiers go from the tip down, each painted over the lower part of the one above. The last has a
// half width of 0.49 w, so w is close to the full spread.
void DrawPine(Canvas& c, float x, float h, float w, Color body, Color dark, bool snow) {
    c.Fill(Path().Rect(x - w * 0.06f, -h * 0.2f, w * 0.12f, h * 0.2f), FromHex(0x4E342E));
    const int tiers = 4;
    for (int t = 0; t < tiers; ++t) {
        // Tiers start 0.22 h apart but are 0.38 h tall, so neighbours overlap by 0.16 h and no gap
        // shows between them.
        float top = -h + h * 0.22f * t;
        float bottom = top + h * 0.38f;
        float half = w * (0.22f + 0.09f * t);
        Path tier;
        tier.MoveTo({x, top})
            .QuadTo({x + half * 0.4f, top + (bottom - top) * 0.5f}, {x + half, bottom})
            .QuadTo({x, bottom - h * 0.05f}, {x - half, bottom})
            .QuadTo({x - half * 0.4f, top + (bottom - top) * 0.5f}, {x, top})
            .Close();
        c.Fill(tier, Paint::Linear({x - half, 0}, {x + half, 0}, Shade(body, 1.1f), dark));
        if (snow) {
            Path cap;
            // The snow ends about 0.16 h below the tier's tip, above the next tier's tip at 0.22
            // h, so the next tier does not paint over it.
            float sb = top + (bottom - top) * 0.42f;
            float sh = half * 0.48f;
            cap.MoveTo({x, top})
                .QuadTo({x + sh * 0.5f, top + (sb - top) * 0.5f}, {x + sh, sb})
                .QuadTo({x + sh * 0.5f, sb - h * 0.03f}, {x, sb + h * 0.01f})
                .QuadTo({x - sh * 0.5f, sb - h * 0.03f}, {x - sh, sb})
                .QuadTo({x - sh * 0.5f, top + (sb - top) * 0.5f}, {x, top})
                .Close();
            c.Fill(cap, Paint::Linear({0, top}, {0, sb}, Color{1, 1, 1, 1}, FromHex(0xDCEAF5)));
        }
    }
}

void DrawMushrooms(Canvas& c, float x, float s) {
    // Ordered back to front: the tallest, middle mushroom comes last and stands before the two
    // small ones.
    const float xs[] = {-0.18f, 0.12f, 0.0f};
    const float hs[] = {0.3f, 0.22f, 0.42f};
    const float rs[] = {0.16f, 0.12f, 0.22f};
    for (int i = 0; i < 3; ++i) {
        float mx = x + xs[i] * s, h = hs[i] * s, r = rs[i] * s;
        Path stem;
        stem.MoveTo({mx - r * 0.3f, 0})
            .QuadTo({mx - r * 0.2f, -h * 0.6f}, {mx - r * 0.22f, -h})
            .LineTo({mx + r * 0.22f, -h})
            .QuadTo({mx + r * 0.2f, -h * 0.6f}, {mx + r * 0.3f, 0})
            .Close();
        c.Fill(stem, Paint::Linear({mx - r * 0.3f, 0}, {mx + r * 0.3f, 0}, FromHex(0xFFF3E0),
                                   FromHex(0xD7C4A8)));
        Path cap;
        // The underside curve passes through -h at the middle, exactly where the stem stops, and
        // lies lower towards the sides, so the cap always overlaps the stem's top corners.
        cap.MoveTo({mx - r, -h + r * 0.1f})
            .CubicTo({mx - r, -h - r * 0.9f}, {mx + r, -h - r * 0.9f}, {mx + r, -h + r * 0.1f})
            .QuadTo({mx, -h - r * 0.1f}, {mx - r, -h + r * 0.1f})
            .Close();
        c.Fill(cap,
               Paint::Radial(
                   {mx - r * 0.3f, -h - r * 0.5f}, r * 1.3f,
                   {{0, FromHex(0xFF8A65)}, {0.6f, FromHex(0xE64A19)}, {1, FromHex(0xA12A0C)}}));
        Path dots;
        dots.Circle({mx - r * 0.4f, -h - r * 0.25f}, r * 0.12f)
            .Circle({mx + r * 0.3f, -h - r * 0.4f}, r * 0.15f)
            .Circle({mx + r * 0.05f, -h - r * 0.05f}, r * 0.09f);
        c.Fill(dots, FromHex(0xFFF8E1));
    }
}

void DrawFern(Canvas& c, float x, float s, Color leaf, unsigned seed) {
    Rng rng(seed);
    const int fronds = 6;
    for (int f = 0; f < fronds; ++f) {
        // Spreads the fronds evenly from -1.2 to 1.2 radians, 0.48 apart before jitter. Dividing
        // by fronds - 1 needs at least two fronds.
        float a = -1.2f + 2.4f * f / (fronds - 1) + rng.Range(-0.1f, 0.1f);
        // Outer fronds are shorter: at an angle of 1.2 the factor is 0.7, at the centre 1.
        float len = s * rng.Range(0.7f, 1.0f) * (1.0f - 0.25f * std::fabs(a));
        std::vector<Vec2> spine;
        for (int k = 0; k <= 10; ++k) {
            float t = k / 10.0f;
            // The angle grows from 0.6 to 1.4 times `a` along the frond, curling it outwards, and
            // the squared term below adds sag. An upright frond therefore tops out at 0.65 of its
            // length.
            float ang = a * (0.6f + 0.8f * t);
            spine.push_back(
                {x + std::sin(ang) * len * t, -std::cos(ang) * len * t + len * 0.35f * t * t});
        }
        Color col = Mix(leaf, Shade(leaf, 0.6f), static_cast<float>(f % 2) * 0.4f);
        c.Stroke(Polyline(spine), s * 0.03f, Shade(col, 0.8f));
        // Skips both ends because the direction at a point is taken from its two neighbours.
        // Leaflets shrink from about 0.127 s near the root to 0.025 s near the tip.
        for (int k = 1; k < 10; ++k) {
            Vec2 p = spine[k];
            Vec2 d = (spine[k + 1] - spine[k - 1]).Normalized();
            Vec2 n{-d.y, d.x};
            float l = s * 0.14f * (1.0f - k / 11.0f);
            for (int side = -1; side <= 1; side += 2) {
                Vec2 tip = p + n * (l * side) + d * (l * 0.5f);
                Path leaflet;
                leaflet.MoveTo(p)
                    .QuadTo(p + n * (l * 0.5f * side) + d * (l * 0.5f), tip)
                    .QuadTo(p + n * (l * 0.3f * side) - d * (l * 0.1f), p);
                leaflet.Close();
                c.Fill(leaflet, col);
            }
        }
    }
}

void DrawStoneLantern(Canvas& c, float x, float h, Color stone, Color light) {
    // All parts are fractions of the height; the ball on the roof ends at exactly -h.
    const float u = h / 1.0f;
    // One gradient fixed across the whole width serves every stone part, so narrow and wide pieces
    // share the same light from the left.
    Paint body = Paint::Linear({x - 0.3f * u, 0}, {x + 0.3f * u, 0}, Shade(stone, 1.2f),
                               Shade(stone, 0.65f));
    c.Fill(Path().RoundRect(x - 0.24f * u, -0.1f * u, 0.48f * u, 0.1f * u, 0.02f * u), body);
    // Extends 0.01 into the base below and the slab above, so no seam opens between the pieces.
    c.Fill(Path().Rect(x - 0.08f * u, -0.45f * u, 0.16f * u, 0.36f * u), body);
    c.Fill(Path().RoundRect(x - 0.2f * u, -0.52f * u, 0.4f * u, 0.08f * u, 0.02f * u), body);
    // Fire box with a glowing window.
    c.Fill(Path().Rect(x - 0.16f * u, -0.74f * u, 0.32f * u, 0.22f * u), body);
    c.Fill(Path().Rect(x - 0.09f * u, -0.70f * u, 0.18f * u, 0.14f * u),
           Paint::Radial({x, -0.63f * u}, 0.12f * u, Shade(light, 1.4f), light));
    Path roof;
    roof.MoveTo({x - 0.34f * u, -0.74f * u})
        .QuadTo({x - 0.1f * u, -0.80f * u}, {x, -0.92f * u})
        .QuadTo({x + 0.1f * u, -0.80f * u}, {x + 0.34f * u, -0.74f * u})
        .Close();
    c.Fill(roof, body);
    c.Fill(Path().Circle({x, -0.95f * u}, 0.05f * u), body);
}

}  // namespace kv::art
