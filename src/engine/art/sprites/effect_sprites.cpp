// Particles, meant for additive or normal blending at any tint: white-ish,
// soft-edged, centred pivots.
#include "engine/art/sprites/catalogue.h"
#include "engine/art/sprites/draft.h"

namespace kv::art {

namespace {

Sprite Spark() {
    SpriteDraft d(24, 24, 12, 12);
    Canvas& c = d.canvas();
    Path star;
    // The long points reach 0.17 units, about 11 px of the 12 px from centre to edge, so the star
    // nearly fills its image.
    star.Star({0, 0}, 4, 0.17f, 0.035f);
    c.Fill(star, Color{1, 0.97f, 0.85f, 1});
    Path core;
    core.Circle({0, 0}, 0.045f);
    c.Fill(core, Color{1, 1, 1, 1});
    // The halo is added after both fills, so it surrounds the finished star.
    Glow(d.image(), FromHex(0xFFE082), 2.0f, 0.9f);
    return d.Finish();
}

Sprite Puff() {
    SpriteDraft d(48, 48, 24, 24);
    Canvas& c = d.canvas();
    Path cloud;
    // The three circles share one path and one fill, so their overlaps do not become more opaque
    // than the rest of the translucent cloud.
    cloud.Circle({-0.1f, 0.04f}, 0.16f).Circle({0.1f, 0.05f}, 0.15f).Circle({0.0f, -0.07f}, 0.17f);
    c.Fill(cloud, Paint::Linear({0, -0.25f}, {0, 0.2f}, Color{1, 1, 1, 0.95f},
                                Color{0.82f, 0.86f, 0.92f, 0.9f}));
    // Blurring the drawn pixels softens the hard silhouette; the cloud ends well inside the 48 px
    // image and leaves room for that.
    Blur(d.image(), 1.2f);
    return d.Finish();
}

Sprite GlowSprite() {
    SpriteDraft d(64, 64, 32, 32);
    Path disc;
    disc.Circle({0, 0}, 0.5f);
    // The radius of 0.5 units is 32 px, exactly half the image. Alpha must therefore reach 0 at
    // the last stop, or the glow would show a cut edge where it touches the border.
    d.canvas().Fill(disc, Paint::Radial({0, 0}, 0.5f,
                                        {{0, Color{1, 1, 1, 1}},
                                         {0.25f, Color{1, 1, 1, 0.6f}},
                                         {0.6f, Color{1, 1, 1, 0.18f}},
                                         {1, Color{1, 1, 1, 0}}}));
    return d.Finish();
}

}  // namespace

// The glow's maker is called GlowSprite because Glow is already the name of the image effect used
// by Spark.
void AddEffectSprites(SpriteCatalogue& out) {
    out["spark"] = Spark;
    out["puff"] = Puff;
    out["glow"] = GlowSprite;
}

}  // namespace kv::art
