// Elemental hazards: fire vents and flames, the electric machine, bolt posts
// and the lightning itself, the poison pillar and sprayer, and the weather
// strips. Danger glows: the lit variants are what the warning phase shows.
#include <cmath>
#include <string>
#include <vector>

#include "engine/art/noise.h"
#include "engine/art/sprites/catalogue.h"
#include "engine/art/sprites/draft.h"
#include "engine/art/sprites/props.h"
#include "engine/art/sprites/trap_art.h"

namespace kv::art {
namespace {

// Draws the fire, electric, poison and weather art in code and registers a drawing function under
// a name for each picture. Each picture function opens a SpriteDraft and paints shapes back to
// front in units measured from the pivot, with negative y upwards. It then closes the draft
// through Done, which adds the ink outline, or through plain Finish for soft pictures such as
// flames, bolts and weather. Lit and unlit pairs share one function, so their shapes stay
// identical and a swap does not shift. Random details come from generators with fixed seeds, so a
// frame looks the same whenever it is drawn.
const Color kInk = FromHex(0x140C08);
const Color kStone = FromHex(0x8D8A86), kStoneDark = FromHex(0x4A4744);
const Color kIron = FromHex(0x37474F), kIronDark = FromHex(0x1C262B);
const Color kCopper = FromHex(0xD4884A);
const Color kPoison = FromHex(0x76FF03), kPoisonDark = FromHex(0x33691E);

// Callers add any glow to the returned sprite's image, so it is worked out from the outlined
// picture. Small pieces pass 1.5 for a thinner outline. trap_sprites.cpp holds its own copy of
// this function and of the ink and iron colours, so a change of look has to be made in both.
Sprite Done(SpriteDraft& d, float outline = 2.0f) {
    return d.FinishSticker(kInk, outline, Color{1, 1, 1, 1}, 0.35f);
}

// Shades from light at y0 to dark at y1. Both gradient points share x = 0, so the colour changes
// only with height; pass the top and bottom of the shape being filled, or the shading will not
// span it.
Paint StoneY(float y0, float y1) {
    return Paint::Linear({0, y0}, {0, y1}, Shade(kStone, 1.15f), kStoneDark);
}

// --- Fire ---

void Nozzle(Canvas& c, float x, float top, bool hot) {
    c.Fill(Path().RoundRect(x - 0.16f, top, 0.32f, 0.16f, 0.04f),
           Paint::Linear({x - 0.16f, 0}, {x + 0.16f, 0}, kIron, kIronDark));
    c.Fill(Path().Ellipse({x, top + 0.02f}, 0.11f, 0.04f),
           hot ? Paint(FromHex(0xFFAB40)) : Paint(FromHex(0x0B0F12)));
}

// The stone spans y -0.55 to 0, so the pivot lies on its lower edge. The heat state changes only
// the slit colour, the nozzle mouths and the glow.
Sprite FireVent(bool hot) {
    SpriteDraft d(160, 64, 80, 52);
    Canvas& c = d.canvas();
    c.Fill(Path().RoundRect(-1.12f, -0.55f, 2.24f, 0.55f, 0.08f), StoneY(-0.55f, 0));
    for (float x : {-0.75f, 0.0f, 0.75f})
        c.Stroke(Polyline({{x, -0.5f}, {x + 0.03f, -0.05f}}), 0.025f, kStoneDark);
    c.Fill(Path().Rect(-1.1f, -0.36f, 2.2f, 0.08f),
           hot ? Paint(FromHex(0xFF6D00)) : Paint(FromHex(0x5D4037)));
    // With top at -0.7 and a body 0.16 high, a nozzle ends at -0.54, just inside the stone's top
    // at -0.55, so no gap shows between them.
    for (float x : {-0.6f, 0.6f}) Nozzle(c, x, -0.7f, hot);
    Sprite s = Done(d);
    if (hot) Glow(s.image, FromHex(0xFF6D00), 4.0f, 0.9f);
    return s;
}

// The modulo terms give the frames different outlines without random numbers. For frames 0 to 3
// the main tongue's fourth argument runs 2.45, 2.33, 2.21, 2.45, while the left tongue's
// alternates 1.6, 1.4 and the right one's 1.2, 1.45, so one side grows as the other shrinks.
Sprite Flame(int frame) {
    SpriteDraft d(72, 176, 36, 172);
    Canvas& c = d.canvas();
    const float wob = std::sin(frame * 1.7f) * 0.06f;
    c.Fill(Path().Ellipse({0, -1.0f}, 0.45f, 1.2f),
           Paint::Radial({0, -0.9f}, 1.2f,
                         {{0, Color{1, 0.5f, 0.1f, 0.45f}}, {1, Color{1, 0.3f, 0, 0}}}, 2.4f));
    DrawFlame(c, {0, 0}, 0.62f + 0.04f * (frame % 2), 2.45f - 0.12f * (frame % 3), wob);
    DrawFlame(c, {-0.12f, -0.1f}, 0.3f, 1.4f + 0.2f * ((frame + 1) % 2), -0.15f + wob);
    DrawFlame(c, {0.13f, -0.05f}, 0.28f, 1.2f + 0.25f * (frame % 2), 0.18f - wob);
    c.Fill(Path().Ellipse({0, -0.35f}, 0.14f, 0.35f), Color{1, 1, 0.85f, 0.9f});
    // The glow goes on the draft's image before Finish here, because a flame gets no ink outline
    // that would have to come first.
    Glow(d.image(), FromHex(0xFF9100), 3.0f, 0.8f);
    return d.Finish();
}

Sprite JetNozzle(bool hot) {
    SpriteDraft d(88, 56, 44, 48);
    Canvas& c = d.canvas();
    c.Fill(Path().RoundRect(-0.6f, -0.22f, 1.2f, 0.24f, 0.06f), StoneY(-0.22f, 0));
    Path cone;
    cone.MoveTo({-0.32f, -0.2f})
        .LineTo({-0.16f, -0.62f})
        .LineTo({0.16f, -0.62f})
        .LineTo({0.32f, -0.2f})
        .Close();
    c.Fill(cone, Paint::Linear({-0.3f, 0}, {0.3f, 0}, kIron, kIronDark));
    // The band is 0.3 wide on each side, while the cone has narrowed to about 0.24 at the band's
    // top, so it stands out as a collar.
    c.Fill(Path().Rect(-0.3f, -0.42f, 0.6f, 0.07f), FromHex(0xFFC107));
    c.Fill(Path().Ellipse({0, -0.62f}, 0.16f, 0.05f),
           hot ? Paint(FromHex(0xFFD180)) : Paint(FromHex(0x0B0F12)));
    Sprite s = Done(d);
    if (hot) Glow(s.image, FromHex(0xFF6D00), 4.0f, 1.0f);
    return s;
}

// --- Lightning ---

Sprite Machine(bool lit) {
    // The machine hangs from its rod, and the pivot lies at the emitter ball rather than at a
    // base. The art reaches from y -2.0 down to 0.07, and the room below the pivot is left for the
    // outline and glow.
    SpriteDraft d(136, 176, 68, 128);
    Canvas& c = d.canvas();
    const Color coil = lit ? FromHex(0x80D8FF) : FromHex(0x4F6D7A);
    c.Stroke(Polyline({{0, -2.0f}, {0, -1.2f}}), 0.07f, kIronDark);
    for (int i = 0; i < 4; ++i)
        c.Stroke(Path().Ellipse({0, -1.9f + 0.2f * i}, 0.05f, 0.09f), 0.03f, FromHex(0x90A4AE));
    c.Fill(Path().RoundRect(-0.85f, -1.25f, 1.7f, 0.75f, 0.12f),
           Paint::Linear({0, -1.25f}, {0, -0.5f}, FromHex(0x607D8B), kIronDark));
    c.Fill(Path().RoundRect(-0.65f, -1.1f, 0.5f, 0.3f, 0.05f),
           lit ? Paint(FromHex(0xFFEB3B)) : Paint(FromHex(0x263238)));
    // Hazard sign: a yellow lightning mark.
    c.Fill(Path().PolygonPath({{0.25f, -1.15f},
                               {0.45f, -1.15f},
                               {0.35f, -0.95f},
                               {0.5f, -0.95f},
                               {0.2f, -0.6f},
                               {0.3f, -0.85f},
                               {0.15f, -0.85f}}),
           FromHex(0xFFC107));
    // Coils down to the emitter tip.
    c.Fill(Path().Rect(-0.12f, -0.52f, 0.24f, 0.4f), kIron);
    // Coils start at y -0.5, -0.4, -0.3 and -0.2. The last ends at -0.14, still on the neck, which
    // ends at -0.12; a fifth would slide over the emitter ball.
    for (int i = 0; i < 4; ++i)
        c.Fill(Path().RoundRect(-0.24f, -0.5f + 0.1f * i, 0.48f, 0.06f, 0.03f), coil);
    c.Fill(Path().Circle({0, -0.04f}, 0.11f), lit ? Paint(FromHex(0xE1F5FE)) : Paint(kCopper));
    Sprite s = Done(d);
    if (lit) Glow(s.image, FromHex(0x40C4FF), 4.0f, 0.9f);
    return s;
}

Sprite Post(bool lit) {
    SpriteDraft d(56, 64, 28, 58);
    Canvas& c = d.canvas();
    c.Fill(Path().RoundRect(-0.3f, -0.1f, 0.6f, 0.12f, 0.03f), StoneY(-0.1f, 0.02f));
    c.Fill(Path().Rect(-0.06f, -0.62f, 0.12f, 0.55f),
           Paint::Linear({-0.06f, 0}, {0.06f, 0}, kIron, kIronDark));
    for (float y : {-0.55f, -0.42f})
        c.Fill(Path().Ellipse({0, y}, 0.14f, 0.04f), FromHex(0xECEFF1));
    // Only this lower ball changes colour when the post is lit; the top ball stays copper in both
    // states.
    c.Fill(Path().Circle({0.0f, -0.2f}, 0.1f), lit ? Paint(FromHex(0xE1F5FE)) : Paint(kCopper));
    c.Fill(Path().Circle({0.0f, -0.7f}, 0.08f), kCopper);
    Sprite s = Done(d, 1.5f);
    if (lit) Glow(s.image, FromHex(0x40C4FF), 3.0f, 1.0f);
    return s;
}

/// A jagged bolt along +x from 0 to 6 units, pivot at its start.
Sprite Bolt(int frame) {
    SpriteDraft d(400, 80, 8, 40);
    Canvas& c = d.canvas();
    // The seed depends only on the frame, giving 101, 118 and 135 for frames 0 to 2. The spine
    // takes its numbers first and the branches continue the same sequence, so changing the number
    // of spine points also reshapes the branches.
    Rng rng(101 + frame * 17);
    std::vector<Vec2> main{{0, 0}};
    // Steps of 0.25 units with random height make 23 inner points. The first and last points are
    // fixed on y = 0, so the ends stay put while the middle jumps between frames.
    for (int i = 1; i < 24; ++i) main.push_back({6.0f * i / 24, rng.Range(-0.22f, 0.22f)});
    main.push_back({6.0f, 0});
    // Side branches flicker differently each frame.
    std::vector<std::vector<Vec2>> branches;
    for (int b = 0; b < 4; ++b) {
        // The spine has 25 points, indices 0 to 24, so a start between 2 and 22 is a valid index
        // and keeps branches away from the two ends.
        const int at = rng.Int(2, 22);
        std::vector<Vec2> br{main[at]};
        const float side = rng.Float() < 0.5f ? -1.0f : 1.0f;
        for (int k = 1; k <= 3; ++k)
            br.push_back(main[at] + Vec2{0.18f * k, side * (0.09f * k + rng.Range(0, 0.05f))});
        branches.push_back(br);
    }
    // The order of strokes builds the bolt: a wide faint halo, then branches, then a blue body,
    // then a thin white core. Drawing the branches later would lay them across the bright core.
    c.Stroke(Polyline(main), 0.32f, Color{0.25f, 0.6f, 1, 0.35f});
    for (auto& br : branches) c.Stroke(Polyline(br), 0.05f, Color{0.6f, 0.85f, 1, 0.9f});
    c.Stroke(Polyline(main), 0.12f, Color{0.55f, 0.85f, 1, 1});
    c.Stroke(Polyline(main), 0.05f, Color{1, 1, 1, 1});
    for (Vec2 end : {Vec2{0, 0}, Vec2{6, 0}})
        c.Fill(Path().Circle(end, 0.22f),
               Paint::Radial(end, 0.3f, Color{1, 1, 1, 1}, Color{0.4f, 0.8f, 1, 0}));
    Glow(d.image(), FromHex(0x40C4FF), 5.0f, 1.0f, true);
    return d.Finish();
}

// --- Poison ---

Sprite Pillar() {
    SpriteDraft d(80, 64, 40, 58);
    Canvas& c = d.canvas();
    c.Fill(Path().RoundRect(-0.5f, -0.5f, 1.0f, 0.5f, 0.06f), StoneY(-0.5f, 0));
    c.Fill(Path().RoundRect(-0.55f, -0.56f, 1.1f, 0.12f, 0.04f), Shade(kStone, 1.1f));
    c.Fill(Path().RoundRect(-0.16f, -0.66f, 0.32f, 0.14f, 0.04f), FromHex(0x5D7C4A));
    c.Fill(Path().Ellipse({0, -0.64f}, 0.1f, 0.035f), kPoisonDark);
    // Stains where poison has run down the stone.
    for (float x : {-0.32f, 0.28f})
        c.Fill(Path().RoundRect(x - 0.05f, -0.5f, 0.1f, 0.3f, 0.05f),
               Color{0.45f, 0.8f, 0.1f, 0.55f});
    c.Fill(Path().PolygonPath({{-0.15f, -0.3f}, {0.0f, -0.42f}, {0.15f, -0.3f}, {0.0f, -0.15f}}),
           FromHex(0x9CCC65));
    c.Fill(Path().Circle({0, -0.29f}, 0.04f), kInk);
    return Done(d);
}

Sprite PoisonStream(int frame) {
    SpriteDraft d(88, 176, 44, 164);
    Canvas& c = d.canvas();
    // A jet rising from the nozzle and spilling over at the top.
    Path jet;
    // The jet's flat top at y -2.1 is hidden by the crown, which is why the crown is filled after
    // it.
    jet.MoveTo({-0.1f, 0})
        .QuadTo({-0.16f, -1.2f}, {-0.08f, -2.1f})
        .LineTo({0.08f, -2.1f})
        .QuadTo({0.16f, -1.2f}, {0.1f, 0})
        .Close();
    c.Fill(jet, Paint::Linear({-0.15f, 0}, {0.15f, 0},
                              {{0, kPoisonDark}, {0.5f, kPoison}, {1, kPoisonDark}}));
    Path crown;
    // Points come in mirrored pairs about x = 0, so a change on the left needs its match on the
    // right.
    crown.MoveTo({-0.1f, -2.05f})
        .QuadTo({-0.55f, -2.45f}, {-0.58f, -1.7f})
        .LineTo({-0.5f, -1.75f})
        .QuadTo({-0.45f, -2.25f}, {0, -2.2f})
        .QuadTo({0.45f, -2.25f}, {0.5f, -1.75f})
        .LineTo({0.58f, -1.7f})
        .QuadTo({0.55f, -2.45f}, {0.1f, -2.05f})
        .Close();
    c.Fill(crown, kPoison);
    Rng rng(31 + frame);
    for (int i = 0; i < 7; ++i)
        c.Fill(Path().Circle({rng.Range(-0.07f, 0.07f), -rng.Range(0.2f, 2.0f)},
                             rng.Range(0.025f, 0.05f)),
               Color{0.9f, 1, 0.7f, 0.9f});
    // Positive y is down, so the drops fall from -1.55 in frame 0 to -1.43 in frame 1.
    for (float x : {-0.55f, 0.55f})
        c.Fill(Path().Circle({x, -1.55f + 0.12f * frame}, 0.06f), kPoison);
    Sprite s = Done(d, 1.5f);
    Glow(s.image, FromHex(0x64DD17), 3.0f, 0.7f);
    return s;
}

Sprite PoisonOverflow() {
    SpriteDraft d(120, 52, 60, 46);
    Canvas& c = d.canvas();
    Path ooze;
    ooze.MoveTo({-0.75f, 0})
        .QuadTo({-0.7f, -0.2f}, {-0.45f, -0.3f})
        .QuadTo({-0.2f, -0.62f}, {0, -0.58f})
        .QuadTo({0.2f, -0.62f}, {0.45f, -0.3f})
        .QuadTo({0.7f, -0.2f}, {0.75f, 0})
        .Close();
    c.Fill(ooze, Paint::Linear({0, -0.6f}, {0, 0}, kPoison, kPoisonDark));
    for (float x : {-0.35f, 0.1f, 0.4f})
        c.Fill(Path().Circle({x, -0.25f}, 0.06f), Color{0.9f, 1, 0.7f, 0.8f});
    Sprite s = Done(d, 1.5f);
    Glow(s.image, FromHex(0x64DD17), 3.0f, 0.6f);
    return s;
}

Sprite Sprayer() {
    SpriteDraft d(64, 56, 32, 50);
    Canvas& c = d.canvas();
    // The base reaches up to y -0.14 and the tank down to -0.1, so the tank, drawn second,
    // overlaps the stone and stands in it.
    c.Fill(Path().RoundRect(-0.4f, -0.14f, 0.8f, 0.16f, 0.04f), StoneY(-0.14f, 0.02f));
    c.Fill(Path().RoundRect(-0.14f, -0.6f, 0.28f, 0.5f, 0.05f),
           Paint::Linear({-0.14f, 0}, {0.14f, 0}, FromHex(0x8BC34A), FromHex(0x33691E)));
    for (float y : {-0.45f, -0.25f})
        c.Stroke(Polyline({{-0.15f, y}, {0.15f, y}}), 0.03f, FromHex(0x1B3A0E));
    c.Fill(Path().Ellipse({0, -0.6f}, 0.12f, 0.04f), kPoisonDark);
    c.Fill(Path().Circle({0.15f, -0.3f}, 0.04f), kPoison);
    return Done(d, 1.5f);
}

// --- Weather strips: 30 x 12 units, tiling both ways, at 16 px per unit ---

constexpr float kTileW = 30, kTileH = 12, kWeatherPpu = 16;

// Repeats a shape one tile away in each direction, so that whatever is cut off at one edge
// reappears at the opposite one. With p.x = 14.9, p.y = 0 and reach 0.4, copies are drawn at x
// 14.9 and -15.1, while 44.9 is outside the limit of 15.4. A shape near a corner is drawn four
// times. Reach must be at least the shape's largest half-size, or a clipped part loses its partner
// and a seam shows.
template <class F>
void Wrapped(Vec2 p, float reach, F&& draw) {
    for (float dx : {-kTileW, 0.0f, kTileW})
        for (float dy : {-kTileH, 0.0f, kTileH}) {
            const Vec2 q{p.x + dx, p.y + dy};
            if (q.x > -kTileW / 2 - reach && q.x < kTileW / 2 + reach &&
                q.y > -kTileH / 2 - reach && q.y < kTileH / 2 + reach)
                draw(q);
        }
}

Sprite Weather(int kind) {
    // The image must match the tile exactly: 30 x 16 = 480 and 12 x 16 = 192 pixels, with the
    // pivot in the centre. Change the tile constants and these numbers together.
    SpriteDraft d(480, 192, 240, 96, kWeatherPpu);
    Canvas& c = d.canvas();
    Rng rng(900 + kind);
    const int count = kind == 1 ? 40 : 90;
    for (int i = 0; i < count; ++i) {
        const Vec2 p{rng.Range(-kTileW / 2, kTileW / 2), rng.Range(-kTileH / 2, kTileH / 2)};
        // Size and turn are drawn before Wrapped runs, so all copies of one item are identical.
        // Taking random numbers inside the callback would make the two halves at an edge differ.
        const float s = rng.Range(0.6f, 1.2f), turn = rng.Range(0, 6.28f);
        // The largest item is a firefly, 0.28 x 1.2 = 0.336 units in radius, which fits the reach
        // of 0.4. Raise the reach if anything here grows beyond it.
        Wrapped(p, 0.4f, [&](Vec2 q) {
            switch (kind) {
                case 0: {  // leaves: small green and gold blades
                    CanvasState st(c);
                    c.Translate(q.x, q.y);
                    c.Rotate(turn);
                    Path leaf;
                    leaf.MoveTo({-0.22f * s, 0})
                        .QuadTo({0, -0.12f * s}, {0.22f * s, 0})
                        .QuadTo({0, 0.12f * s}, {-0.22f * s, 0})
                        .Close();
                    // Every third leaf is gold, so 30 of the 90.
                    c.Fill(leaf, FromHex(i % 3 ? 0x8BC34A : 0xE6B422, 0.9f));
                    break;
                }
                case 1:  // fireflies: warm glowing dots
                    c.Fill(Path().Circle(q, 0.28f * s),
                           Paint::Radial(q, 0.28f * s, Color{1, 0.95f, 0.5f, 0.55f},
                                         Color{0.8f, 1, 0.3f, 0}));
                    c.Fill(Path().Circle(q, 0.06f * s), Color{1, 1, 0.8f, 1});
                    break;
                case 2:  // snow: soft round flakes
                    c.Fill(Path().Circle(q, 0.09f * s),
                           Paint::Radial(q, 0.09f * s, Color{1, 1, 1, 1}, Color{1, 1, 1, 0.2f}));
                    break;
                default:  // ash with a few embers
                    // One item in six is an ember, 15 of the 90.
                    if (i % 6 == 0)
                        c.Fill(Path().Circle(q, 0.07f * s), Color{1, 0.55f, 0.15f, 0.95f});
                    else
                        c.Fill(Path().Ellipse(q, 0.1f * s, 0.06f * s),
                               Color{0.45f, 0.42f, 0.42f, 0.85f});
            }
        });
    }
    return d.Finish();
}

}  // namespace

// Only stores functions; nothing is drawn until an entry is called. Entries take no arguments, so
// variants are wrapped in lambdas, and loop variables are captured by value because they are gone
// by the time of the call.
void AddElementTrapSprites(SpriteCatalogue& out) {
    out["trap_fire_vent"] = [] { return FireVent(false); };
    out["trap_fire_vent_hot"] = [] { return FireVent(true); };
    for (int i = 0; i < 4; ++i) out["trap_flame_" + std::to_string(i)] = [i] { return Flame(i); };
    out["trap_jet_nozzle"] = [] { return JetNozzle(false); };
    out["trap_jet_nozzle_hot"] = [] { return JetNozzle(true); };
    out["trap_machine_0"] = [] { return Machine(false); };
    out["trap_machine_1"] = [] { return Machine(true); };
    out["trap_post"] = [] { return Post(false); };
    out["trap_post_lit"] = [] { return Post(true); };
    for (int i = 0; i < 3; ++i) out["trap_bolt_" + std::to_string(i)] = [i] { return Bolt(i); };
    out["trap_pillar"] = Pillar;
    for (int i = 0; i < 2; ++i)
        out["trap_poison_" + std::to_string(i)] = [i] { return PoisonStream(i); };
    out["trap_poison_overflow"] = PoisonOverflow;
    out["trap_sprayer"] = Sprayer;
    // The order must match the cases in Weather: truc gets leaves, rung fireflies, nui snow and
    // Boss ash.
    const char* worlds[] = {"truc", "rung", "nui", "Boss"};
    for (int i = 0; i < 4; ++i)
        out[std::string("weather_") + worlds[i]] = [i] { return Weather(i); };
}

}  // namespace kv::art
