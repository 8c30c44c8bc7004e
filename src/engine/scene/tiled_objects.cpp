/*
 * Turns the objects of a Tiled map into JSON descriptions that name a template and override parts
 * of it. BuildObjects goes over the layers three times: it fixes a unique name per object, then a
 * world position, and only then writes the descriptions, so a property may refer to an object that
 * comes later. Custom properties end up in "set", keyed by component class and field, or in
 * "place", keyed by child path. TemplateView looks through template chains to learn which
 * components and children exist, and PropertyValue converts a property's value to the JSON its
 * field reads.
 */
#include "engine/scene/tiled_objects.h"

#include <map>
#include <set>
#include <vector>

#include "engine/scene/data_error.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/scene_catalog.h"

namespace kv::tiled {
namespace {
// Bounds the recursion of Classes, Child and BoxOffset, whose walk up the templates would
// otherwise not end on one that names itself.
constexpr int kMaxTemplateDepth = 16;

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw DataError(where + ": " + what);
}

// The description that a template instance or a plain child stands for.
struct TemplateView {
    const SceneCatalog& catalog;

    // Component classes of one object description, its template's first.
    void Classes(const nlohmann::json& desc, std::vector<std::string>& out, int depth = 0) const {
        if (depth > kMaxTemplateDepth) return;
        // A template unknown to the catalog adds nothing.
        if (desc.contains("template") && desc["template"].is_string())
            if (auto* t = catalog.FindTemplate(desc["template"].get<std::string>()))
                Classes(*t, out, depth + 1);
        if (desc.contains("components") && desc["components"].is_array())
            for (auto& c : desc["components"])
                if (c.is_object() && c.contains("type") && c["type"].is_string())
                    out.push_back(c["type"].get<std::string>());
    }

    // The description's own name wins, then the name its template resolves to; an unknown template
    // gives its name as written, and with neither the result is "Object". Child matches path steps
    // against this, so an unnamed child can be reached by the name its template gives it.
    static std::string NameOf(const nlohmann::json& desc, const SceneCatalog& cat) {
        if (desc.contains("name") && desc["name"].is_string()) return desc["name"];
        if (desc.contains("template") && desc["template"].is_string()) {
            const std::string t = desc["template"];
            if (auto* td = cat.FindTemplate(t)) return NameOf(*td, cat);
            return t;
        }
        return "Object";
    }

    // The child at `path` ("Body/Arm") of an object description, or null.
    const nlohmann::json* Child(const nlohmann::json& desc, const std::string& path,
                                int depth = 0) const {
        if (path.empty() || path == ".") return &desc;
        if (depth > kMaxTemplateDepth) return nullptr;
        // "Body/Arm" gives head "Body" and rest "Arm"; "Body" alone gives an empty rest, which the
        // next call answers with that child itself.
        const size_t slash = path.find('/');
        const std::string head = path.substr(0, slash);
        const std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
        auto search = [&](const nlohmann::json& d) -> const nlohmann::json* {
            if (!d.contains("children") || !d["children"].is_array()) return nullptr;
            for (auto& c : d["children"])
                if (c.is_object() && NameOf(c, catalog) == head) return Child(c, rest, depth + 1);
            return nullptr;
        };
        // A miss goes on to the template with the full path, not the rest. An instance that lists
        // its own Body without an Arm can still find Body/Arm in its template.
        if (auto* found = search(desc)) return found;
        if (desc.contains("template") && desc["template"].is_string())
            if (auto* t = catalog.FindTemplate(desc["template"].get<std::string>()))
                return Child(*t, path, depth + 1);
        return nullptr;
    }

    // The BoxCollider2D's offset on the root, if the root has one.
    std::optional<std::pair<float, float>> BoxOffset(const nlohmann::json& desc,
                                                     int depth = 0) const {
        if (depth > kMaxTemplateDepth) return std::nullopt;
        // The template's answer is only a start: a box among the description's own components
        // replaces it, and the last one listed wins. No box at all stays nullopt, which
        // BuildObjects treats differently from a zero offset.
        std::optional<std::pair<float, float>> found;
        if (desc.contains("template") && desc["template"].is_string())
            if (auto* t = catalog.FindTemplate(desc["template"].get<std::string>()))
                found = BoxOffset(*t, depth + 1);
        if (desc.contains("components") && desc["components"].is_array())
            for (auto& c : desc["components"])
                if (c.is_object() && c.value("type", "") == "BoxCollider2D") {
                    std::pair<float, float> off{0, 0};
                    if (c.contains("offset") && c["offset"].is_array() && c["offset"].size() >= 2)
                        off = {c["offset"][0].get<float>(), c["offset"][1].get<float>()};
                    found = off;
                }
        return found;
    }
};

// Trims spaces only and drops empty items, so "Coin1, , Coin2" gives Coin1 and Coin2, and an empty
// text gives an empty list.
std::vector<std::string> SplitList(const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0;
    // Equality matters after a trailing comma: start then equals the size, where substr still
    // returns an empty string; one step further it would throw.
    while (start <= s.size()) {
        size_t comma = s.find(',', start);
        std::string item = s.substr(start, comma == std::string::npos ? comma : comma - start);
        while (!item.empty() && item.front() == ' ') item.erase(item.begin());
        while (!item.empty() && item.back() == ' ') item.pop_back();
        if (!item.empty()) out.push_back(item);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

nlohmann::json Color(const std::string& s, const std::string& where) {
    // Tiled writes colours as #AARRGGBB (or #RRGGBB).
    if ((s.size() != 9 && s.size() != 7) || s[0] != '#') Fail(where, "bad colour '" + s + "'");
    unsigned v = 0;
    for (size_t i = 1; i < s.size(); ++i) {
        const char c = s[i];
        const int d = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
        if (d < 0) Fail(where, "bad colour '" + s + "'");
        v = v * 16 + static_cast<unsigned>(d);
    }
    // The short form has no alpha and counts as opaque. The result is ordered red, green, blue,
    // alpha, so "#80FF0000" gives 1, 0, 0 and 128/255, about 0.5.
    const float a = s.size() == 9 ? static_cast<float>((v >> 24) & 255) / 255 : 1.0f;
    return {static_cast<float>((v >> 16) & 255) / 255, static_cast<float>((v >> 8) & 255) / 255,
            static_cast<float>(v & 255) / 255, a};
}
}  // namespace

nlohmann::json PropertyValue(const Property& p, const FieldInfo& f, const std::string& where,
                             const std::function<std::string(int)>& objectName) {
    const nlohmann::json& v = p.value;
    const std::string at = where + ": property '" + p.name + "'";
    auto mustBe = [&](bool ok, const char* what) {
        if (!ok) Fail(at, std::string("must be ") + what + ", got " + v.dump());
    };
    // Object references are settled first, by Tiled's type; the switch below goes by the field's
    // kind instead, so a Tiled int of 3 suits a Float field while 2.5 in an Int field throws.
    if (p.type == "object") {
        mustBe(v.is_number_integer(), "an object id");
        // A list of objects takes one object property for a list of one (Tiled
        // cannot point one property at several objects; a text list of names can).
        const bool listOfOne = f.kind == FieldKind::List && f.elemKind == FieldKind::Object;
        mustBe(f.kind == FieldKind::Object || f.kind == FieldKind::ComponentRef || listOfOne,
               "a reference field to take an object");
        const int id = v.get<int>();
        // Tiled stores 0 for a reference that points nowhere; it becomes an empty list or empty
        // text and doesn't reach the lookup.
        if (id == 0) return listOfOne ? nlohmann::json::array() : nlohmann::json("");
        // An empty name covers both an unknown id and the start point, which BuildObjects
        // registers without a name, so neither can be referred to.
        const std::string name = objectName(id);
        if (name.empty())
            Fail(at, "names object " + std::to_string(id) + ", which is not a placed object");
        if (listOfOne) return nlohmann::json::array({name});
        return name;
    }
    switch (f.kind) {
        case FieldKind::Bool:
            mustBe(v.is_boolean(), "true or false");
            return v;
        case FieldKind::Int:
            mustBe(v.is_number_integer(), "an integer");
            return v;
        case FieldKind::Float:
            mustBe(v.is_number(), "a number");
            return v;
        case FieldKind::String:
        case FieldKind::Template:
        case FieldKind::Object:
        case FieldKind::ComponentRef:
            mustBe(v.is_string(), "text");
            return v;
        case FieldKind::Enum:
            mustBe(v.is_string() || v.is_number_integer(), "a name or a number");
            return v;
        // A Color field also takes plain text as the vectors do; only a property of Tiled's own
        // colour type goes through the hex parser.
        case FieldKind::Color:
            if (p.type == "color") {
                mustBe(v.is_string(), "a colour");
                return Color(v.get<std::string>(), at);
            }
            [[fallthrough]];
        case FieldKind::Vec2:
        case FieldKind::Vec3:
            mustBe(v.is_string(), "text such as \"1, 2\"");
            return ParseLooseValue(v.get<std::string>());
        case FieldKind::List: {
            mustBe(v.is_string(), "text: items separated by commas");
            const std::string s = v.get<std::string>();
            if (!s.empty() && s[0] == '[') return ParseLooseValue(s);
            nlohmann::json arr = nlohmann::json::array();
            // Numeric and bool items are parsed while others stay text, so 12 in a list of names
            // remains "12".
            const bool numeric = f.elemKind == FieldKind::Int || f.elemKind == FieldKind::Float ||
                                 f.elemKind == FieldKind::Bool;
            for (auto& item : SplitList(s))
                arr.push_back(numeric ? ParseLooseValue(item) : nlohmann::json(item));
            return arr;
        }
    }
    return v;
}

PlacedObjects BuildObjects(const Map& map, const Frame& frame, const SceneCatalog& catalog) {
    PlacedObjects out;
    TemplateView view{catalog};
    const float h = static_cast<float>(map.height);
    const float tw = static_cast<float>(map.tileWidth), th = static_cast<float>(map.tileHeight);
    // Pixels become tiles, and y is turned over: Tiled counts down from the top, the world up from
    // originY. On a map 20 tiles high with 64 pixel tiles and origin (0, 0), pixel (128, 64)
    // becomes (2, 19).
    auto wx = [&](float px) { return frame.originX + px / tw; };
    auto wy = [&](float py) { return frame.originY + h - py / th; };

    // Names first, so object properties can point forwards.
    std::map<int, std::string> names;
    std::set<std::string> taken;
    for (const Layer& layer : map.layers)
        for (const Object& o : layer.objects) {
            const std::string where = Where(map, &layer, &o);
            if (names.count(o.id)) Fail(where, "object id is used twice");
            // The start point keeps its id reserved against duplicates but gets an empty name, and
            // so stays out of the unique-name check.
            if (o.cls == "start") {
                names[o.id] = "";
                continue;
            }
            std::string name = o.name;
            if (name.empty())
                name = (o.cls.empty() ? "Marker" : o.cls) + "_" + std::to_string(o.id);
            if (name.find_first_of("/:#") != std::string::npos)
                Fail(where, "names cannot hold '/', ':' or '#'");
            // References go by name, so two objects with one name could not be told apart. Made-up
            // names count too: an object named Coin_12 clashes with an unnamed Coin of id 12.
            if (!taken.insert(name).second) Fail(where, "another object is named '" + name + "'");
            names[o.id] = name;
        }
    // Where each object sits in the world (a polyline: its first point).
    std::map<int, std::pair<float, float>> positions;
    for (const Layer& layer : map.layers)
        for (const Object& o : layer.objects) {
            // The same test as rect below; the two must agree, or a child placed on a rectangle
            // would miss its centre.
            const bool r = !o.point && o.polyline.empty() && (o.width > 0 || o.height > 0);
            positions[o.id] = r ? std::make_pair(wx(o.x + o.width / 2), wy(o.y + o.height / 2))
                                : std::make_pair(wx(o.x), wy(o.y));
        }
    auto objectName = [&](int id) {
        auto it = names.find(id);
        return it == names.end() ? std::string() : it->second;
    };

    for (const Layer& layer : map.layers) {
        if (layer.type != "objectgroup") continue;
        if (!layer.properties.empty())
            Fail(Where(map, &layer, nullptr),
                 "property '" + layer.properties[0].name + "': object layers take no properties");
        for (const Object& o : layer.objects) {
            const std::string where = Where(map, &layer, &o);
            const bool rect = !o.point && o.polyline.empty() && (o.width > 0 || o.height > 0);
            float x = wx(o.x), y = wy(o.y);
            if (rect) {
                x = wx(o.x + o.width / 2);
                y = wy(o.y + o.height / 2);
            }
            if (o.x < 0 || o.y < 0 || o.x + o.width > map.width * tw ||
                o.y + o.height > map.height * th)
                Fail(where, "lies outside the map");

            if (o.cls == "start") {
                if (out.start) Fail(where, "the map has a second start point");
                if (!o.properties.empty())
                    Fail(where, "property '" + o.properties[0].name + "': start takes none");
                out.start = nlohmann::json{x, y};
                continue;
            }
            // For an unclassed rectangle the centre is what remains; its size isn't passed on.
            nlohmann::json desc = {{"name", names[o.id]}, {"position", {x, y}}};
            if (o.cls.empty() || o.cls == "marker") {
                if (!o.properties.empty())
                    Fail(where, "property '" + o.properties[0].name + "': markers take none");
                // A polyline is a marker at its first point with one child per point.
                if (!o.polyline.empty()) {
                    desc["children"] = nlohmann::json::array();
                    // Points are relative to the object already, so they take only the scale and
                    // the turned y, without the origin: (128, 64) with 64 pixel tiles becomes (2,
                    // -1).
                    for (size_t i = 0; i < o.polyline.size(); ++i)
                        desc["children"].push_back(
                            {{"name", "P" + std::to_string(i)},
                             {"position", {o.polyline[i].x / tw, -o.polyline[i].y / th}}});
                }
                out.objects.push_back(std::move(desc));
                continue;
            }
            if (!o.polyline.empty()) Fail(where, "a polyline is a marker and takes no class");
            const nlohmann::json* tdesc = catalog.FindTemplate(o.cls);
            if (!tdesc) Fail(where, "unknown class '" + o.cls + "' (no template of that name)");
            desc["template"] = o.cls;
            nlohmann::json set = nlohmann::json::object();
            if (rect) {
                // The box's centre sits at its offset from the root, so the root moves back by
                // that offset to lay the box over the rectangle. A centre of (10, 5) and an offset
                // of (0, 0.5) put the root at (10, 4.5).
                auto off = view.BoxOffset(*tdesc);
                if (!off) Fail(where, "a rectangle needs a template with a BoxCollider2D");
                desc["position"] = {x - off->first, y - off->second};
                // Written before the properties are read, so a property that sets
                // BoxCollider2D.size replaces it.
                set["BoxCollider2D"]["size"] = {o.width / tw, o.height / th};
            }
            std::vector<std::string> rootClasses;
            view.Classes(*tdesc, rootClasses);
            nlohmann::json place = nlohmann::json::object();
            for (const Property& p : o.properties) {
                const std::string at = where + ": property '" + p.name + "'";
                // An object property named after a child of the template puts
                // that child (a patrol border, a far end) on the marker it names.
                if (p.type == "object" && p.name.find('.') == std::string::npos &&
                    view.Child(*tdesc, p.name) && p.name != ".") {
                    // An object property named like a child is taken as a placement even if a
                    // component has a field of that name; writing Class.field reaches the field.
                    auto it = p.value.is_number_integer() ? positions.find(p.value.get<int>())
                                                          : positions.end();
                    if (it == positions.end())
                        Fail(at, "must name a marker on the map, got " + p.value.dump());
                    // Measured from the root's final position, including the shift for a box
                    // offset, so the root must be placed first. A root at (10, 5) and a marker at
                    // (14, 5) give (4, 0); a nested child path is measured from the root as well.
                    const float px = desc["position"][0], py = desc["position"][1];
                    place[p.name] = {it->second.first - px, it->second.second - py};
                    continue;
                }
                // "field", "Class.field" or "Child/Path:Class.field".
                std::string target, cls, field = p.name;
                // "Body/Arm:Mover.speed" splits at the last dot into the field speed and the
                // target Body/Arm:Mover, then at the last colon into the child Body/Arm and the
                // class Mover. Without a colon the class is looked for on the root.
                const size_t dot = p.name.rfind('.');
                const nlohmann::json* on = tdesc;
                std::vector<std::string> classes = rootClasses;
                if (dot != std::string::npos) {
                    field = p.name.substr(dot + 1);
                    target = p.name.substr(0, dot);
                    const size_t colon = target.rfind(':');
                    cls = colon == std::string::npos ? target : target.substr(colon + 1);
                    if (colon != std::string::npos) {
                        on = view.Child(*tdesc, target.substr(0, colon));
                        if (!on)
                            Fail(at, "the template has no child '" + target.substr(0, colon) + "'");
                        classes.clear();
                        view.Classes(*on, classes);
                    }
                }
                const FieldInfo* fi = nullptr;
                for (const std::string& c : classes) {
                    if (!cls.empty() && c != cls) continue;
                    const ClassInfo* info = FindClass(c);
                    const FieldInfo* f = info ? info->FindField(field) : nullptr;
                    if (!f) continue;
                    // A bare field must match a single component, since nothing else says which
                    // one is meant. With a class given, a second entry of that class just resolves
                    // to the same field.
                    if (fi && cls.empty())
                        Fail(at,
                             "more than one component has '" + field + "'; write Class." + field);
                    fi = f;
                    // The bare form takes the matching class as its key, so speed and Mover.speed
                    // write to the same place and the later one wins.
                    if (cls.empty()) target = c;
                }
                if (!fi)
                    Fail(at, cls.empty() ? "no component of '" + o.cls + "' has that field"
                                         : "unknown field of " + target);
                set[target][field] = PropertyValue(p, *fi, where, objectName);
            }
            if (!set.empty()) desc["set"] = std::move(set);
            if (!place.empty()) desc["place"] = std::move(place);
            out.objects.push_back(std::move(desc));
        }
    }
    return out;
}

}  // namespace kv::tiled
