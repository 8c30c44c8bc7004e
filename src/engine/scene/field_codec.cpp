/*
 * Moves component field values between JSON and memory, and from one component to another, through
 * the type-erased accessors of FieldInfo, with FieldKind choosing the cast. FieldReader::Read
 * checks the nesting, then hands the scalar or each list element to ReadScalar, which throws
 * DataError with the full location on a bad value. References cannot be looked up while the
 * hierarchy is still growing, so they are queued as PendingRef entries and filled in later, with
 * ResolveObjectPath doing the lookup. Reading, writing and copying each have their own switch over
 * the kinds, so a new FieldKind needs a case in all of them.
 */
#include "engine/scene/field_codec.h"

#include <cmath>
#include <cstdio>

#include "engine/scene/data_error.h"
#include "engine/scene/data_limits.h"
#include "engine/scene/scene_catalog.h"
#include "engine/scene/world.h"

namespace kv {
namespace {
// These texts complete the message "expected ..., got ...", so each one carries its article and,
// where it helps, the accepted notation.
const char* KindName(FieldKind k) {
    switch (k) {
        case FieldKind::Bool:
            return "a boolean";
        case FieldKind::Int:
            return "an integer";
        case FieldKind::Float:
            return "a number";
        case FieldKind::String:
            return "a string";
        case FieldKind::Vec2:
            return "a 2-vector [x, y]";
        case FieldKind::Vec3:
            return "a 3-vector [x, y, z]";
        case FieldKind::Color:
            return "a colour \"#RRGGBB[AA]\" or [r, g, b, a]";
        case FieldKind::Object:
            return "an object path or null";
        case FieldKind::ComponentRef:
            return "a component reference \"path[:Class]\" or null";
        case FieldKind::Template:
            return "a template name or null";
        case FieldKind::Enum:
            return "an enum name or index";
        case FieldKind::List:
            return "a list";
    }
    return "?";
}

[[noreturn]] void Fail(const DataContext& where, const std::string& what) {
    throw DataError(where.Describe() + ": " + what);
}

std::string TypeOf(const nlohmann::json& v) {
    return v.type_name();
}

nlohmann::json Number(float v) {
    return TraceNumber(v);
}

// `out` must have room for maxN floats. Entries past the end of `v` keep what the caller put
// there: [1, 2] read as a Vec3 leaves z at its preset 0. After a false return `out` may be partly
// written, so callers read into a local array first.
bool ReadFloatArray(const nlohmann::json& v, float* out, size_t minN, size_t maxN) {
    if (!v.is_array() || v.size() < minN || v.size() > maxN) return false;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
        // Checked after narrowing, since a number that is finite as a double may not be finite as
        // a float.
        if (!std::isfinite(out[i])) return false;
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Accepts both notations and sets `c` only on success. Hex digits map 0..255 to 0..1, while array
// components are taken as they are; alpha is 1 when left out.
bool ParseColor(const nlohmann::json& v, Color& c) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        // 7 characters are '#' and three pairs, 9 add the alpha pair.
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
        float comp[4] = {1, 1, 1, 1};
        // Each step reads the pair behind the '#': "#FF8000" gives i = 0, 2, 4 and the components
        // 255/255 = 1, 128/255 (about 0.502) and 0, with alpha still 1.
        for (size_t i = 0; i + 1 < s.size(); i += 2) {
            const int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
            if (hi < 0 || lo < 0) return false;
            comp[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        c = {comp[0], comp[1], comp[2], comp[3]};
        return true;
    }
    float a[4] = {1, 1, 1, 1};
    if (!ReadFloatArray(v, a, 3, 4)) return false;
    c = {a[0], a[1], a[2], a[3]};
    return true;
}
}  // namespace

double TraceNumber(float v) {
    // For example 1.23456 becomes 12345.6, rounds to 12346 and comes back as 1.2346. A tiny
    // negative such as -0.00001 rounds to -0, which compares equal to 0 and is replaced by a plain
    // 0.0 below.
    const float r = std::round(v * 10000.0f) / 10000.0f;
    return r == 0 ? 0.0 : static_cast<double>(r);  // never "-0.0" in a trace
}

std::string DataContext::Describe() const {
    std::string s = file.empty() ? "<data>" : file;
    // A deep path keeps its end, where the fault is.
    if (!object.empty())
        s += ": object '" +
             (object.size() > 160 ? "..." + object.substr(object.size() - 120) : object) + "'";
    if (!component.empty()) s += ", component '" + component + "'";
    if (!field.empty()) s += ", field '" + field + "'";
    return s;
}

// Validates one value and stores it at `p`, which must point to storage of the type that belongs
// to `kind`. For list elements `kind` is the element kind and differs from f.kind, so the code
// below must switch on the parameter. `f` only supplies the range, the enum names and the accept
// test.
void FieldReader::ReadScalar(FieldKind kind, const FieldInfo& f, void* p, const nlohmann::json& v,
                             const DataContext& where, GameObject* scope) {
    // Throws when `ok` is false, so the statements after a call can rely on the JSON type without
    // testing it again.
    auto expect = [&](bool ok) {
        if (!ok)
            Fail(where, std::string("expected ") + KindName(kind) + ", got " + TypeOf(v) + " " +
                            Excerpt(v));
    };
    // Every number of the value within the field's bounds.
    auto inRange = [&](std::initializer_list<float> xs) {
        // A field without a range takes any finite number; with one, both ends are allowed.
        if (!f.range) return;
        for (float x : xs) {
            const bool ok = x >= f.range->lo && x <= f.range->hi;
            if (!ok) {
                char bounds[96];
                std::snprintf(bounds, sizeof bounds, "at least %g and at most %g", f.range->lo,
                              f.range->hi);
                Fail(where, "value " + Excerpt(v) + " out of range: each number must be " + bounds);
            }
        }
    };
    switch (kind) {
        case FieldKind::Bool:
            expect(v.is_boolean());
            *static_cast<bool*>(p) = v.get<bool>();
            break;
        case FieldKind::Int: {
            // A whole number written as a float passes, so 3.0 is stored as 3 while 3.5 is
            // refused.
            expect(v.is_number_integer() ||
                   (v.is_number_float() && std::floor(v.get<double>()) == v.get<double>()));
            const double d = v.get<double>();
            // Compared as a double before the cast, because converting a double outside the int
            // range is undefined behaviour.
            if (d < -2147483648.0 || d > 2147483647.0)
                Fail(where, "integer out of 32-bit range: " + Excerpt(v));
            *static_cast<int*>(p) = static_cast<int>(d);
            break;
        }
        case FieldKind::Float: {
            expect(v.is_number());
            const float x = v.get<float>();
            if (!std::isfinite(x)) Fail(where, "number is not finite: " + Excerpt(v));
            inRange({x});
            *static_cast<float*>(p) = x;
            break;
        }
        case FieldKind::String:
            expect(v.is_string());
            *static_cast<std::string*>(p) = v.get<std::string>();
            break;
        case FieldKind::Vec2: {
            float a[2] = {0, 0};
            expect(ReadFloatArray(v, a, 2, 2));
            inRange({a[0], a[1]});
            *static_cast<Vec2*>(p) = {a[0], a[1]};
            break;
        }
        case FieldKind::Vec3: {
            float a[3] = {0, 0, 0};
            // Two numbers are enough; z then is 0, not the value the field held before.
            expect(ReadFloatArray(v, a, 2, 3));
            inRange({a[0], a[1], a[2]});
            *static_cast<Vec3*>(p) = {a[0], a[1], a[2]};
            break;
        }
        case FieldKind::Color: {
            Color c;
            expect(ParseColor(v, c));
            *static_cast<Color*>(p) = c;
            break;
        }
        case FieldKind::Template: {
            expect(v.is_null() || v.is_string());
            auto* t = static_cast<TemplateRef*>(p);
            // Null is stored as an empty name, which means no template and skips the catalog
            // lookup below.
            t->name = v.is_null() ? "" : v.get<std::string>();
            if (std::string why; !NameFits(t->name, &why)) Fail(where, "template " + why);
            if (!t->name.empty()) {
                // Needs a current world with a catalog: without one, every non-empty name counts
                // as unknown.
                World* w = World::Current();
                if (!w || !w->catalog() || !w->catalog()->FindTemplate(t->name))
                    Fail(where, "unknown template '" + t->name + "'");
            }
            break;
        }
        case FieldKind::Enum: {
            int value = -1;
            if (v.is_string()) {
                // Names must match exactly. The stored value is the position in enumNames, so
                // reordering that list changes what a plain index in the data means.
                for (size_t i = 0; i < f.enumNames.size(); ++i)
                    if (f.enumNames[i] == v.get<std::string>()) value = static_cast<int>(i);
                if (value < 0) Fail(where, "unknown value " + Excerpt(v));
            } else {
                expect(v.is_number_integer());
                const double d = v.get<double>();
                if (d < -2147483648.0 || d > 2147483647.0)
                    Fail(where, "enum index out of range: " + Excerpt(v));
                value = static_cast<int>(d);
                // With a list of names the index must fall inside it: three names allow 0, 1 and
                // 2. A field without names takes any 32-bit integer.
                if (!f.enumNames.empty() &&
                    (value < 0 || value >= static_cast<int>(f.enumNames.size())))
                    Fail(where, "enum index out of range: " + Excerpt(v));
            }
            *static_cast<int*>(p) = value;
            break;
        }
        case FieldKind::Object:
        case FieldKind::ComponentRef: {
            // Only the JSON type is checked now. The handle is cleared and the raw address `p` is
            // queued, so the component and, for list elements, the list storage must stay where
            // they are until the reference is resolved. Null queues nothing and leaves the handle
            // empty.
            expect(v.is_null() || v.is_string());
            *reinterpret_cast<HandleId*>(p) = {};
            if (v.is_string())
                pending_.push_back({where, v.get<std::string>(), scope, kind, f.accepts, p});
            break;
        }
        case FieldKind::List:
            // Read handles the outer list itself, so this case is reached only when the element
            // kind is a list again.
            Fail(where, "nested lists are not supported");
    }
}

void FieldReader::Read(const FieldInfo& f, Component& c, const nlohmann::json& value,
                       const DataContext& where, GameObject* scope) {
    // Measured before anything is written, so a value refused here leaves the field untouched and
    // does not trigger the `written` callback.
    if (JsonDepth(value, kMaxValueDepth) > kMaxValueDepth)
        Fail(where, "value nests deeper than " + std::to_string(kMaxValueDepth) + " levels");
    // A list refused half-way has still been written up to there.
    struct Notify {
        const FieldInfo& f;
        Component& c;
        // Being a destructor, this runs on normal return and while a DataError unwinds. `written`
        // must therefore not throw: an exception leaving a destructor ends the program.
        ~Notify() {
            if (f.written) f.written(c);
        }
    } notify{f, c};
    if (f.kind != FieldKind::List) {
        ReadScalar(f.kind, f, f.ptr(c), value, where, scope);
        return;
    }
    if (!value.is_array()) Fail(where, std::string("expected a list, got ") + TypeOf(value));
    // Resized once, before the first element is read, so the element addresses that ReadScalar
    // queues for references do not move during the loop. An empty JSON list empties the field.
    f.resize(c, value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        // Each element gets its own copy of the context, so an error in the third one names the
        // field as "points[2]".
        DataContext at = where;
        at.field += "[" + std::to_string(i) + "]";
        ReadScalar(f.elemKind, f, f.elem(c, i), value[i], at, scope);
    }
}

// Understands three forms: "#Tag", a path below `scope`, and a scene path whose first segment is a
// root object. From inside a template, "/Level/Door" loses its slash and its scope, then looks for
// the root "Level" and its descendant "Door".
GameObject* ResolveObjectPath(const std::string& rawPath, GameObject* scope) {
    World* w = World::Current();
    if (!w) return nullptr;
    // A leading "/" names a scene object even from inside a template.
    std::string path = rawPath;
    if (!path.empty() && path[0] == '/') {
        path.erase(0, 1);
        scope = nullptr;
    }
    // Tags are searched over the whole world even when a scope is given. The first match in object
    // order that is not destroyed wins.
    if (!path.empty() && path[0] == '#') {
        for (auto& o : w->objects())
            if (!o->destroyed() && o->tag() == path.substr(1)) return o.get();
        return nullptr;
    }
    // A miss inside the scope is final; the scene is not searched as a fallback, so a template
    // cannot bind to a scene object by accident of naming.
    if (scope) {
        if (Transform* t = scope->transform().Find(path)) return t->gameObject();
        return nullptr;
    }
    // Scene-absolute: the first segment names a root object.
    const size_t slash = path.find('/');
    const std::string root = path.substr(0, slash);
    for (auto& o : w->objects()) {
        // Several roots may share a name. For "A/B" the search goes on to the next root "A" when
        // the first has no "B", while plain "A" takes the first one.
        if (o->destroyed() || o->transform().parent() || o->name() != root) continue;
        if (slash == std::string::npos) return o.get();
        if (Transform* t = o->transform().Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}

namespace {
// The trace form of one value. References are written by name and not by path, so two objects with
// the same name look alike in the output, and the text is not meant to be resolved back.
nlohmann::json WriteScalar(FieldKind kind, const FieldInfo& f, void* p) {
    switch (kind) {
        case FieldKind::Bool:
            return *static_cast<bool*>(p);
        case FieldKind::Int:
            return *static_cast<int*>(p);
        case FieldKind::Float:
            return Number(*static_cast<float*>(p));
        case FieldKind::String:
            return *static_cast<std::string*>(p);
        case FieldKind::Vec2: {
            auto v = *static_cast<Vec2*>(p);
            return nlohmann::json::array({Number(v.x), Number(v.y)});
        }
        case FieldKind::Vec3: {
            auto v = *static_cast<Vec3*>(p);
            return nlohmann::json::array({Number(v.x), Number(v.y), Number(v.z)});
        }
        case FieldKind::Color: {
            auto c = *static_cast<Color*>(p);
            return nlohmann::json::array({Number(c.r), Number(c.g), Number(c.b), Number(c.a)});
        }
        case FieldKind::Template: {
            auto& t = *static_cast<TemplateRef*>(p);
            return t.name.empty() ? nlohmann::json() : nlohmann::json(t.name);
        }
        case FieldKind::Enum: {
            int v = *static_cast<int*>(p);
            // An index outside the known names is written as the number, so an odd value still
            // shows in the trace.
            if (v >= 0 && v < static_cast<int>(f.enumNames.size()))
                return f.enumNames[static_cast<size_t>(v)];
            return v;
        }
        case FieldKind::Object: {
            // A handle that resolves to nothing is written as null.
            auto* o = static_cast<GameObject*>(handles::Resolve(*reinterpret_cast<HandleId*>(p)));
            return o ? nlohmann::json(o->name()) : nlohmann::json();
        }
        case FieldKind::ComponentRef: {
            auto* c = static_cast<Component*>(handles::Resolve(*reinterpret_cast<HandleId*>(p)));
            return c ? nlohmann::json(c->gameObject()->name() + ":" + c->classInfo().name)
                     : nlohmann::json();
        }
        case FieldKind::List:
            break;
    }
    return nullptr;
}
}  // namespace

// A list becomes an array in element order, empty when the list is empty. An element of kind List
// is written as null.
nlohmann::json WriteField(const FieldInfo& f, Component& c) {
    if (f.kind != FieldKind::List) return WriteScalar(f.kind, f, f.ptr(c));
    nlohmann::json arr = nlohmann::json::array();
    const size_t n = f.size(c);
    for (size_t i = 0; i < n; ++i) arr.push_back(WriteScalar(f.elemKind, f, f.elem(c, i)));
    return arr;
}

namespace {
// `from` and `to` must both point to storage of the type for `kind`. Enums share the int case
// because they are stored as plain ints.
void CopyScalar(FieldKind kind, void* from, void* to) {
    switch (kind) {
        case FieldKind::Bool:
            *static_cast<bool*>(to) = *static_cast<bool*>(from);
            break;
        case FieldKind::Int:
        case FieldKind::Enum:
            *static_cast<int*>(to) = *static_cast<int*>(from);
            break;
        case FieldKind::Float:
            *static_cast<float*>(to) = *static_cast<float*>(from);
            break;
        case FieldKind::String:
            *static_cast<std::string*>(to) = *static_cast<std::string*>(from);
            break;
        case FieldKind::Vec2:
            *static_cast<Vec2*>(to) = *static_cast<Vec2*>(from);
            break;
        case FieldKind::Vec3:
            *static_cast<Vec3*>(to) = *static_cast<Vec3*>(from);
            break;
        case FieldKind::Color:
            *static_cast<Color*>(to) = *static_cast<Color*>(from);
            break;
        case FieldKind::Template:
            *static_cast<TemplateRef*>(to) = *static_cast<TemplateRef*>(from);
            break;
        case FieldKind::Object:
        // The handle itself is copied, so the copy refers to the same object as the source.
        // CloneObject redirects those that should point inside the clone.
        case FieldKind::ComponentRef:
            *reinterpret_cast<HandleId*>(to) = *reinterpret_cast<HandleId*>(from);
            break;
        case FieldKind::List:
            break;
    }
}
}  // namespace

// Both components must be of the class that `f` belongs to, since the same accessors are used on
// each.
void CopyField(const FieldInfo& f, Component& from, Component& to) {
    if (f.kind != FieldKind::List) {
        CopyScalar(f.kind, f.ptr(from), f.ptr(to));
    } else {
        const size_t n = f.size(from);
        // The target list takes the source's length first, so surplus old elements are gone and
        // each index in the loop exists on both sides.
        f.resize(to, n);
        for (size_t i = 0; i < n; ++i) CopyScalar(f.elemKind, f.elem(from, i), f.elem(to, i));
    }
    // Called once, after the last element, so the component sees the finished list.
    if (f.written) f.written(to);
}

nlohmann::json ParseLooseValue(const std::string& text) {
    // With exceptions turned off, a failed parse gives a discarded value to test for, so plain
    // words are an ordinary case here. "12" becomes a number, "true" a boolean and "jump" falls
    // through to a string.
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_discarded()) return parsed;
    // "1.5,2" is a vector written without brackets.
    if (text.find(',') != std::string::npos) {
        // "1.5,2" is parsed as [1.5,2]. Words with a comma, such as "a,b", fail here too and stay
        // one string.
        auto arr = nlohmann::json::parse("[" + text + "]", nullptr, false);
        if (!arr.is_discarded()) return arr;
    }
    return text;
}

}  // namespace kv
