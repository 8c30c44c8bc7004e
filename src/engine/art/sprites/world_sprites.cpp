/*
 * Registers a keyed set of sprites for each world style, then the gate sprites once, after the
 * loop over worlds.
 */
#include "engine/art/sprites/catalogue.h"
#include "engine/art/sprites/parallax_layers.h"
#include "engine/art/sprites/terrain.h"

namespace kv::art {

void AddParallaxSprites(SpriteCatalogue& out, const WorldStyle& style) {
    using LayerFn = Sprite (*)(int);
    // A name that matches none of the first three falls through to BossLayer.
    LayerFn fn = style.name == "truc"   ? TrucLayer
                 : style.name == "rung" ? RungLayer
                 : style.name == "nui"  ? NuiLayer
                                        : BossLayer;
    // The lambda copies fn and i, so an entry stays callable after this loop ends.
    for (int i = 0; i < 6; ++i)
        out[style.name + "_bg_" + std::to_string(i)] = [fn, i] { return fn(i); };
}

void AddWorldSprites(SpriteCatalogue& out) {
    for (int w = 0; w < kWorldCount; ++w) {
        const WorldStyle& style = StyleOf(w);
        AddTerrainSprites(out, style);
        AddPitSprites(out, style);
        AddPropSprites(out, style);
        AddParallaxSprites(out, style);
    }
    AddGateSprites(out);
}

}  // namespace kv::art
