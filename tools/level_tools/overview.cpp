// Renders a whole level to one PNG for review: the painted terrain, every
// placed object by its sprite, kill zones (red), triggers (blue), markers
// (magenta), the ninja's start, and the camera's band (the view's bottom and
// top and the HUD line).
// Usage: level_overview DATA-DIR LEVEL OUT.png [pixels-per-unit]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "../art_preview/scene_mock.h"
#include "engine/art/art_library.h"
#include "engine/art/canvas.h"
#include "engine/art/path.h"
#include "engine/scene/data_error.h"
#include "engine/scene/scene_catalog.h"
#include "engine/scene/tiled_scene_source.h"
#include "png.h"

namespace {
using nlohmann::json;
using namespace kv::art;

// Maps world units, with y growing upward, to image pixels, with y growing downward. With oy 0, h
// 20 and ppu 16, world y 20 lands on pixel row 0 and world y 0 on row 320. All drawing below goes
// through X and Y, so the flip is made in one place.
struct View {
    float ox, oy, w, h, ppu;
    float X(float wx) const { return (wx - ox) * ppu; }
    float Y(float wy) const { return (oy + h - wy) * ppu; }
};

// Paints in call order onto one image, so what is drawn later covers what came before: the sky has
// to come first and the camera lines last. Sprites are drawn straight into the image, shapes
// through a canvas built on that same image.
class Overview {
public:
    // The catalog is held by reference and must outlive this object. Fractions of a pixel in the
    // image's size are cut off.
    Overview(const View& v, const kv::SceneCatalog& cat)
        : v_(v),
          cat_(cat),
          img_(static_cast<int>(v.w * v.ppu), static_cast<int>(v.h * v.ppu)),
          canvas_(img_) {}

    // Overwrites every pixel with an opaque colour, so calling it after anything else would erase
    // the picture. The blend runs from the first colour at the top to the second at the bottom:
    // red goes from 0.62 (158) to about 0.86 (219).
    void Sky() {
        for (int y = 0; y < img_.height(); ++y) {
            const float t = static_cast<float>(y) / static_cast<float>(img_.height());
            const auto c = [&](float a, float b) {
                return static_cast<std::uint8_t>(std::lround((a + (b - a) * t) * 255));
            };
            for (int x = 0; x < img_.width(); ++x)
                img_.at(x, y) = {c(0.62f, 0.86f), c(0.8f, 0.93f), c(0.95f, 0.9f), 255};
        }
    }

    // Puts the sprite's pivot, a share of its width and height counted from the top left, on the
    // given world point. A name the library does not have draws nothing and reports nothing.
    void Sprite(const std::string& name, float wx, float wy, bool flip = false) {
        const kv::art::Sprite* s = lib_.Get(name);
        if (!s) return;
        // A sprite with 100 pixels per unit in a 16 pixel view scales by 0.16, so 200 pixels of
        // art become 32, still two units wide.
        const float scale = v_.ppu / s->pixelsPerUnit;
        std::string key = name + (flip ? "~" : "");
        auto it = cache_.find(key);
        // The key can leave out the scale because the view never changes during a run; each sprite
        // is resampled once however often it is placed.
        if (it == cache_.end()) it = cache_.emplace(key, Resample(s->image, scale)).first;
        const Image& im = it->second;
        img_.Draw(im, static_cast<int>(std::lround(v_.X(wx) - s->pivotX * im.width())),
                  static_cast<int>(std::lround(v_.Y(wy) - s->pivotY * im.height())));
    }

    // Takes the centre and size in world units. The path's rectangle starts at its top left
    // corner, which is cy + h / 2 in the world because y points up there.
    void Box(float cx, float cy, float w, float h, kv::Color fill, kv::Color edge) {
        Path p;
        p.Rect(v_.X(cx - w / 2), v_.Y(cy + h / 2), w * v_.ppu, h * v_.ppu);
        canvas_.Fill(p, Paint::Solid(fill));
        canvas_.Stroke(p, 2.0f, Paint::Solid(edge));
    }

    // Each arm reaches 0.3 units but never less than 4 pixels, so marks stay visible at small
    // scales: 4.8 pixels at 16 per unit, 4 at 10.
    void Cross(float x, float y, kv::Color c) {
        Path p;
        const float r = std::max(4.0f, v_.ppu * 0.3f);
        p.MoveTo({v_.X(x) - r, v_.Y(y) - r}).LineTo({v_.X(x) + r, v_.Y(y) + r});
        p.MoveTo({v_.X(x) - r, v_.Y(y) + r}).LineTo({v_.X(x) + r, v_.Y(y) - r});
        canvas_.Stroke(p, 2.5f, Paint::Solid(c));
    }

    void HLine(float wy, kv::Color c) {
        Path p;
        p.Rect(0, v_.Y(wy) - 1, static_cast<float>(img_.width()), 2);
        canvas_.Fill(p, Paint::Solid(c));
    }

    // The sprite a template shows: an instance's override first, then the template's own.
    std::string TemplateSprite(const json& o) {
        // An override wins even when it is an empty string, which then counts as no sprite.
        if (o.contains("set") && o["set"].contains("SpriteRenderer") &&
            o["set"]["SpriteRenderer"].contains("sprite"))
            return o["set"]["SpriteRenderer"]["sprite"];
        const json* t = cat_.FindTemplate(o["template"].get<std::string>());
        // An empty result tells Object to try the template's children instead.
        if (!t || !t->contains("components")) return {};
        for (auto& c : (*t)["components"])
            if (c.value("type", "") == "SpriteRenderer") return c.value("sprite", "");
        return {};
    }

    // A template that draws with its children (a target's board, a gate's poles):
    // each direct child's sprite at the child's place, as the template sets them.
    // One sized by a map rectangle fits its parts to it in play; its box shows it.
    void ChildSprites(const json& o, float x, float y) {
        if (o.contains("set") && o["set"].contains("BoxCollider2D")) return;
        const json* t = cat_.FindTemplate(o["template"].get<std::string>());
        if (!t || !t->contains("children")) return;
        for (auto& c : (*t)["children"]) {
            if (!c.is_object() || !c.contains("components")) continue;
            float cx = 0, cy = 0;
            if (c.contains("position") && c["position"].is_array() && c["position"].size() >= 2)
                cx = c["position"][0], cy = c["position"][1];
            for (auto& comp : c["components"])
                if (comp.value("type", "") == "SpriteRenderer") {
                    // An instance overrides a child's sprite under the child's name plus the
                    // component type, so a child "board" is looked up as "board:SpriteRenderer".
                    const std::string key = c.value("name", "") + ":SpriteRenderer";
                    std::string s = comp.value("sprite", "");
                    if (o.contains("set") && o["set"].contains(key) &&
                        o["set"][key].contains("sprite"))
                        s = o["set"][key]["sprite"];
                    if (!s.empty()) Sprite(s, x + cx, y + cy);
                }
        }
    }

    // Picks one of three ways to draw: an object with a template, one with its own components, or
    // a bare marker. The first that fits returns, so a marker's cross appears only on objects with
    // neither. Objects without a position are skipped.
    void Object(const json& o) {
        if (!o.contains("position")) return;
        const float x = o["position"][0], y = o["position"][1];
        const std::string name = o.value("name", "");
        if (o.contains("template")) {
            const std::string t = o["template"];
            // The box goes down before the sprite, so the sprite stays on top of the tint.
            if (o.contains("set") && o["set"].contains("BoxCollider2D") &&
                o["set"]["BoxCollider2D"].contains("size")) {
                const float w = o["set"]["BoxCollider2D"]["size"][0];
                const float h = o["set"]["BoxCollider2D"]["size"][1];
                const bool kill = t == "killzone";
                Box(x, y, w, h,
                    kill ? kv::Color{0.9f, 0.1f, 0.1f, 0.45f} : kv::Color{0.2f, 0.4f, 1, 0.25f},
                    kill ? kv::Color{0.7f, 0, 0, 0.9f} : kv::Color{0.1f, 0.2f, 0.8f, 0.8f});
            }
            // The ninja's position is 0.75 above its feet, so sprite and cross are lowered to the
            // feet: placed at y 2.75, they mark ground at 2.
            if (name == "Ninja") {
                Sprite("ninja_idle_0", x, y - 0.75f);
                Cross(x, y - 0.75f, {0.1f, 0.7f, 0.1f, 1});
                return;
            }
            if (std::string s = TemplateSprite(o); !s.empty())
                Sprite(s, x, y);
            else
                ChildSprites(o, x, y);
            return;
        }
        if (o.contains("components")) {
            for (auto& c : o["components"]) {
                // Other components draw nothing here, and the return after the loop keeps such an
                // object from being marked with a cross.
                if (c.value("type", "") != "TerrainBlock") continue;
                const std::string world = c.value("world", "truc");
                const float w = c["size"][0], h = c["size"][1];
                if (c.contains("tiles")) {
                    // Tiles are one unit wide and hang from the block's top edge. A block at x 10
                    // with width 4 puts its tile centres at 8.5, 9.5, 10.5 and 11.5.
                    for (size_t i = 0; i < c["tiles"].size(); ++i)
                        Sprite(world + "_" + c["tiles"][i].get<std::string>(),
                               x - w / 2 + 0.5f + static_cast<float>(i), y + h / 2);
                } else {
                    // Without a tile list, the top is shared among pieces about three units apart:
                    // width 7 gives two, centred 1.75 either side of x. The minimum of one keeps a
                    // block narrower than 1.5 from drawing nothing.
                    const int pieces = std::max(1, static_cast<int>(std::lround(w / 3)));
                    for (int i = 0; i < pieces; ++i)
                        Sprite(world + "_platform", x - w / 2 + w / pieces * (i + 0.5f), y + h / 2);
                }
            }
            return;
        }
        // A marker: a cross, and its polyline if it has one.
        Cross(x, y, {0.85f, 0.1f, 0.85f, 1});
        // Children's positions are relative to the marker, and the line joins them in listed order
        // without closing.
        if (o.contains("children")) {
            Path p;
            bool first = true;
            for (auto& c : o["children"]) {
                const float px = x + c["position"][0].get<float>(),
                            py = y + c["position"][1].get<float>();
                if (first)
                    p.MoveTo({v_.X(px), v_.Y(py)});
                else
                    p.LineTo({v_.X(px), v_.Y(py)});
                first = false;
            }
            canvas_.Stroke(p, 2.5f, Paint::Solid(kv::Color{0.85f, 0.1f, 0.85f, 1}));
        }
    }

    const Image& image() const { return img_; }

private:
    View v_;
    const kv::SceneCatalog& cat_;
    ArtLibrary lib_;
    // Must stay declared before the canvas, since members are built in this order and the canvas
    // is constructed from the image.
    Image img_;
    Canvas canvas_;
    std::map<std::string, Image> cache_;
};
}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: level_overview DATA-DIR LEVEL OUT.png [pixels-per-unit]\n");
        return 2;
    }
    const float ppu = argc > 4 ? std::stof(argv[4]) : 16.0f;
    try {
        kv::SceneCatalog catalog(argv[1]);
        kv::TiledSceneSource source(catalog);
        const auto map = kv::tiled::ReadMap(std::filesystem::path(argv[1]) / "levels" /
                                            (std::string(argv[2]) + ".tmj"));
        const json scene = source.Describe(map, argv[2]);
        // A property the map lacks stays 0; a camera size of 0 leaves out the three camera lines
        // below.
        float ox = 0, oy = 0, camY = 0, camSize = 0;
        for (auto& p : map.properties) {
            if (p.name == "originX") ox = p.value.get<float>();
            if (p.name == "originY") oy = p.value.get<float>();
            if (p.name == "cameraY") camY = p.value.get<float>();
            if (p.name == "cameraSize") camSize = p.value.get<float>();
        }
        Overview ov({ox, oy, static_cast<float>(map.width), static_cast<float>(map.height), ppu},
                    catalog);
        ov.Sky();
        // Terrain and markers go first and templates second, so characters and pickups are not
        // buried under ground listed after them.
        for (auto& o : scene["objects"])
            if (!o.contains("template")) ov.Object(o);
        for (auto& o : scene["objects"])
            if (o.contains("template")) ov.Object(o);
        if (camSize > 0) {
            ov.HLine(camY - camSize, {0.1f, 0.6f, 0.1f, 0.9f});
            ov.HLine(camY + camSize, {0.1f, 0.6f, 0.1f, 0.9f});
            // 0.32 of the half height is 0.16 of the full view, the same share the linter uses.
            // With cameraY 5 and cameraSize 5 the top is 10 and this line is at 8.4.
            ov.HLine(camY + camSize - 0.32f * camSize, {0.95f, 0.7f, 0.05f, 0.9f});
        }
        if (!kv::tools::SavePng(ov.image(), argv[3])) return 1;
    } catch (const kv::DataError& e) {
        std::fprintf(stderr, "level_overview: %s\n", e.what());
        return 3;
    }
    return 0;
}
