/*
 * Resolves a dotted path against the current world and gives the value at its end as JSON. The
 * path is split once, in the constructor; the object is looked up again at every evaluation, so no
 * pointer outlives a call. From there the walk alternates between objects and components as
 * reference fields are followed, and a step that does not resolve ends it with null.
 */
#include "engine/headless/watch.h"

#include <cmath>

#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"

namespace kv {
namespace {
nlohmann::ordered_json Num(float v) {
    return TraceNumber(v);
}

// `matched` tells the caller whether `prop` is a built-in property at all; if not, the name is
// tried as a component. A built-in name therefore wins over a component called the same.
nlohmann::ordered_json ObjectProperty(GameObject& o, const std::string& prop, bool& matched) {
    matched = true;
    const Transform& t = o.transform();
    if (prop == "position") {
        Vec3 p = t.position();
        return nlohmann::ordered_json::array({Num(p.x), Num(p.y)});
    }
    if (prop == "localPosition") {
        Vec3 p = t.localPosition();
        return nlohmann::ordered_json::array({Num(p.x), Num(p.y)});
    }
    if (prop == "scale") {
        Vec3 s = t.localScale();
        return nlohmann::ordered_json::array({Num(s.x), Num(s.y)});
    }
    if (prop == "rotation") return Num(t.eulerAngles().z);
    if (prop == "active") return o.activeInHierarchy();
    if (prop == "activeSelf") return o.activeSelf();
    if (prop == "layer") return o.layer();
    if (prop == "tag") return o.tag();
    if (prop == "name") return o.name();
    matched = false;
    return nullptr;
}
}  // namespace

Watch::Watch(std::string path) : path_(std::move(path)) {
    size_t start = 0;
    // The first part may be "#Tag"; split on dots.
    while (start <= path_.size()) {
        size_t dot = path_.find('.', start);
        if (dot == std::string::npos) dot = path_.size();
        parts_.push_back(path_.substr(start, dot - start));
        // After the last part this is size + 1, which ends the loop. "a." still yields an empty
        // second part, and an empty path yields one empty part.
        start = dot + 1;
    }
}

GameObject* FindWatchedObject(const std::string& nameOrTag) {
    World* w = World::Current();
    if (!w) return nullptr;
    const bool byTag = !nameOrTag.empty() && nameOrTag[0] == '#';
    const std::string key = byTag ? nameOrTag.substr(1) : nameOrTag;
    GameObject* fallback = nullptr;
    for (auto& o : w->objects()) {
        if (o->destroyed()) continue;
        if (byTag ? o->tag() != key : o->name() != key) continue;
        if (o->activeInHierarchy()) return o.get();
        // The first inactive match is kept while the search goes on, because an active object
        // later in the list is preferred.
        if (!fallback) fallback = o.get();
    }
    return fallback;
}

Component* FindComponentOn(GameObject* obj, const std::string& className) {
    return obj ? obj->GetComponentByName(className) : nullptr;
}

nlohmann::ordered_json Watch::Evaluate() const {
    if (parts_.size() < 2) return nullptr;
    GameObject* obj = FindWatchedObject(parts_[0]);
    Component* comp = nullptr;
    for (size_t i = 1; i < parts_.size(); ++i) {
        const std::string& p = parts_[i];
        // On entry to each round, one of `obj` and `comp` is set and the other is null; that
        // decides how the part is read.
        if (obj && !comp) {
            bool matched = false;
            auto v = ObjectProperty(*obj, p, matched);
            if (matched) return i + 1 == parts_.size() ? v : nlohmann::ordered_json();
            comp = FindComponentOn(obj, p);
            if (!comp) return nullptr;
            obj = nullptr;
            continue;
        }
        if (!comp) return nullptr;
        if (p == "enabled")
            return i + 1 == parts_.size() ? nlohmann::ordered_json(comp->enabled()) : nullptr;
        const FieldInfo* f = comp->classInfo().FindField(p);
        if (!f) return nullptr;
        // A reference in last place is written out as a field value and not followed.
        if (i + 1 == parts_.size()) return WriteField(*f, *comp);
        if (f->kind == FieldKind::Object) {
            obj = static_cast<GameObject*>(
                handles::Resolve(*reinterpret_cast<HandleId*>(f->ptr(*comp))));
            comp = nullptr;
            if (!obj) return nullptr;
        } else if (f->kind == FieldKind::ComponentRef) {
            comp = static_cast<Component*>(
                handles::Resolve(*reinterpret_cast<HandleId*>(f->ptr(*comp))));
            if (!comp) return nullptr;
            // Following a component, a property of its object is allowed too.
            bool matched = false;
            // Only the last part may be a property of the object here; otherwise the next round
            // reads it as a field of the component.
            if (i + 2 == parts_.size()) {
                auto v = ObjectProperty(*comp->gameObject(), parts_[i + 1], matched);
                if (matched) return v;
            }
        } else {
            return nullptr;
        }
    }
    // Reached when the path stops at a component, as in "Player.Health", which has no value by
    // itself.
    return nullptr;
}

}  // namespace kv
