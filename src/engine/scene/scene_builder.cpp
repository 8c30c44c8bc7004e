/*
 * Turns JSON descriptions into live hierarchies and clones existing ones, in phases that must keep
 * their order. Build creates objects with their active flag off while components and children are
 * added, recording each one in built_; ResolveReferences then fills the queued handles; only after
 * that may the hierarchy be activated, so callbacks see complete fields. A template instance is
 * built from the template's own description first and then overridden by the instance's keys.
 * Cloning follows the same idea: create all copies, copy the fields, redirect inner references,
 * activate.
 */
#include "engine/scene/scene_builder.h"

#include <cmath>
#include <map>
#include <set>

#include "engine/scene/data_error.h"
#include "engine/scene/data_limits.h"
#include "engine/scene/scene_catalog.h"
#include "engine/scene/world.h"

namespace kv {
namespace {
const std::set<std::string> kObjectKeys = {
    "name",       "tag",        "layer",    "active",   "position", "rotation", "scale",
    "persistent", "components", "children", "template", "set",      "place"};

// `limit` bounds every number (positions within the level, scales within a size).
Vec3 ReadVec3(const nlohmann::json& v, Vec3 def, const DataContext& where, const char* key,
              double limit) {
    // Two numbers keep the current z: [3, 4] on an object at z 2 gives (3, 4, 2).
    if (!v.is_array() || v.size() < 2 || v.size() > 3)
        throw DataError(where.Describe() + ": '" + key + "' must be [x, y] or [x, y, z], got " +
                        Excerpt(v));
    for (auto& e : v) {
        if (!e.is_number()) throw DataError(where.Describe() + ": '" + key + "' must hold numbers");
        const double d = e.get<double>();
        // Written as a negated comparison so that NaN, which compares false with everything, is
        // refused as well.
        if (!(std::fabs(d) <= limit))
            throw DataError(where.Describe() + ": '" + key + "' number " + Excerpt(e) +
                            " out of range (at most " + Excerpt(nlohmann::json(limit)) +
                            " either way)");
    }
    return {v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : def.z};
}
}  // namespace

// Touches only what `desc` names, which lets it run twice on a template instance: once with the
// template's keys and once with the overrides. It also checks the type of "active", so callers can
// read that key with value() afterwards without a JSON type error.
void SceneBuilder::ApplyCommon(GameObject& obj, const nlohmann::json& desc,
                               const DataContext& where) {
    if (desc.contains("name")) {
        if (!desc["name"].is_string())
            throw DataError(where.Describe() + ": 'name' must be a string");
        obj.SetName(desc["name"].get<std::string>());
    }
    if (desc.contains("tag")) {
        if (!desc["tag"].is_string())
            throw DataError(where.Describe() + ": 'tag' must be a string");
        obj.SetTag(desc["tag"].get<std::string>());
    }
    if (desc.contains("layer")) {
        auto& l = desc["layer"];
        if (!l.is_number_integer() || l.get<int>() < 0 || l.get<int>() > 31)
            throw DataError(where.Describe() + ": 'layer' must be an integer 0..31, got " +
                            l.dump());
        obj.SetLayer(l.get<int>());
    }
    if (desc.contains("active")) {
        if (!desc["active"].is_boolean())
            throw DataError(where.Describe() + ": 'active' must be true or false");
        // Only the flag: the object goes live when the hierarchy is complete.
        World::SetActiveFlag(obj, desc["active"].get<bool>());
    }
    Transform& t = obj.transform();
    if (desc.contains("position"))
        t.SetLocalPosition(
            ReadVec3(desc["position"], t.localPosition(), where, "position", kMaxCoordinate));
    if (desc.contains("rotation"))
        t.SetLocalEulerAngles(
            ReadVec3(desc["rotation"], t.localEulerAngles(), where, "rotation", 1e6));
    if (desc.contains("scale"))
        t.SetLocalScale(ReadVec3(desc["scale"], t.localScale(), where, "scale", kMaxSize));
    // Only a true value has an effect; an override of false does not undo a mark set by the
    // template.
    if (desc.contains("persistent") && desc["persistent"].is_boolean() &&
        desc["persistent"].get<bool>())
        world_.MarkPersistent(&obj);
}

// With addNew the class comes from "type" and a new component is attached. Without it the class
// name arrives in where.component and an existing component is changed, which is how "set" works.
// `where` is taken by value because the class name is written into it.
void SceneBuilder::ApplyComponent(GameObject& obj, const nlohmann::json& comp, DataContext where,
                                  GameObject* scope, bool addNew) {
    if (!comp.is_object())
        throw DataError(where.Describe() + ": a component must be a JSON object");
    std::string type;
    if (addNew) {
        if (!comp.contains("type") || !comp["type"].is_string())
            throw DataError(where.Describe() + ": component without a \"type\"");
        type = comp["type"].get<std::string>();
    } else {
        type = where.component;
    }
    where.component = type;
    const ClassInfo* info = FindClass(type);
    if (!info) throw DataError(where.Describe() + ": unknown component class");
    Component* c = nullptr;
    if (addNew) {
        c = world_.AddComponent(obj, *info);
    } else {
        // Picks the first component of that class, so a second one of the same class on the object
        // cannot be reached through "set".
        c = obj.GetComponentByName(type);
        if (!c) throw DataError(where.Describe() + ": the object has no such component to set");
    }
    // The JSON library keeps object keys sorted, so fields are applied in alphabetical order and
    // not in the order of the file. Code reacting to a written field must not count on the file's
    // order.
    for (auto& [key, value] : comp.items()) {
        if (key == "type") continue;
        DataContext at = where;
        at.field = key;
        if (key == "enabled") {
            if (!value.is_boolean()) throw DataError(at.Describe() + ": expected true or false");
            c->SetEnabled(value.get<bool>());
            continue;
        }
        const FieldInfo* f = info->FindField(key);
        if (!f) throw DataError(at.Describe() + ": unknown field");
        reader_.Read(*f, *c, value, at, scope);
    }
}

// Builds one object and everything below it, and leaves it inactive to the world until the caller
// activates the root. `scope` is the root that references resolve against (null: the scene);
// `path` serves error messages only.
GameObject* SceneBuilder::Build(const nlohmann::json& desc, Transform* parent, GameObject* scope,
                                const std::string& path) {
    DataContext where{file_, path, "", ""};
    if (!desc.is_object()) throw DataError(where.Describe() + ": an object must be a JSON object");
    // Misspelt keys are refused before anything is created.
    for (auto& [key, v] : desc.items())
        if (!kObjectKeys.count(key))
            throw DataError(where.Describe() + ": unknown key '" + key + "'");
    // The scope is not passed on: an instance resolves its own references within itself and its
    // overrides in the scene.
    if (desc.contains("template")) return BuildTemplateInstance(desc, parent, path);
    if (desc.contains("set"))
        throw DataError(where.Describe() + ": 'set' is only for template instances");
    if (desc.contains("place"))
        throw DataError(where.Describe() + ": 'place' is only for template instances");

    // A name of the wrong type gives the label "?" here, but ApplyCommon rejects it a few steps
    // later.
    const std::string name = desc.contains("name") ? ObjectLabel(desc) : "Object";
    GameObject* obj = world_.CreateObject(name, parent);
    // Recorded before the next step that can throw, so a caller can destroy a half-built
    // hierarchy.
    built_.push_back(obj);
    // Not live until the whole hierarchy is built and references are set.
    ApplyCommon(*obj, desc, where);
    // Saves the wanted state, switches the flag off while components and children are attached,
    // and restores it at the end. Attaching to an active object could start callbacks before the
    // references are set.
    const bool active = desc.value("active", true);
    World::SetActiveFlag(*obj, false);
    BuildBody(*obj, desc, where, scope, path);
    World::SetActiveFlag(*obj, active);
    return obj;
}

// Adds components before children, both in list order. The builder calls this twice for a template
// instance, so the instance's components and children are added after the template's and do not
// replace them.
void SceneBuilder::BuildBody(GameObject& obj, const nlohmann::json& desc, const DataContext& where,
                             GameObject* scope, const std::string& path) {
    if (desc.contains("components")) {
        if (!desc["components"].is_array())
            throw DataError(where.Describe() + ": 'components' must be a list");
        for (auto& c : desc["components"]) ApplyComponent(obj, c, where, scope, true);
    }
    if (desc.contains("children")) {
        if (!desc["children"].is_array())
            throw DataError(where.Describe() + ": 'children' must be a list");
        // The depth counts through nested templates too, as they use the same builder. An empty
        // list is accepted even at the limit.
        if (!desc["children"].empty() && childDepth_ >= kMaxChildDepth)
            throw DataError(where.Describe() + ": children nest deeper than " +
                            std::to_string(kMaxChildDepth) + " levels");
        // A throw below skips the matching decrement, so a builder is meant to be dropped after a
        // DataError, as InstantiateTemplate does.
        ++childDepth_;
        for (auto& child : desc["children"])
            Build(child, &obj.transform(), scope, path + "/" + ObjectLabel(child));
        --childDepth_;
    }
}

// Builds the template's content into a new object, then applies the instance's keys in the order
// common values, "set", "place", and finally extra components and children. "set" and "place"
// therefore see only what the template itself provides.
GameObject* SceneBuilder::BuildTemplateInstance(const nlohmann::json& desc, Transform* parent,
                                                const std::string& path) {
    DataContext where{file_, path, "", ""};
    if (!desc["template"].is_string())
        throw DataError(where.Describe() + ": 'template' must be a name");
    const std::string tname = desc["template"].get<std::string>();
    if (std::string why; !NameFits(tname, &why))
        throw DataError(where.Describe() + ": template " + why);
    SceneCatalog* cat = world_.catalog();
    // A world without a catalog knows no templates and ends in the same error.
    const nlohmann::json* tdesc = cat ? cat->FindTemplate(tname) : nullptr;
    if (!tdesc) throw DataError(where.Describe() + ": unknown template '" + tname + "'");
    // A scene's inline templates are only parsed JSON: any value may stand there.
    if (!tdesc->is_object())
        throw DataError(where.Describe() + ": template '" + tname + "' must be a JSON object");
    // A template that contains itself among its children would recurse for ever; sixteen nested
    // instances are allowed and the seventeenth throws.
    if (++templateDepth_ > 16)
        throw DataError(where.Describe() + ": templates nest too deep (a cycle?)");

    // The template's own references resolve within the instance.
    const std::string saveFile = file_;
    // Errors inside the content, nested builds included, should name the template's file, so file_
    // is swapped here and put back before the overrides are read.
    file_ = cat->TemplateFile(tname);
    GameObject* obj = world_.CreateObject(tname, parent);
    built_.push_back(obj);
    {
        // Built straight from the catalog's copy (it outlives the build):
        // a copy per instance was a share of every level load.
        const nlohmann::json& inner = *tdesc;
        // Build the template's content into `obj` itself; its own "template"
        // key, if any, is not read.
        DataContext tw{file_, tname, "", ""};
        // "set" and "place" are known keys in general but make no sense at the top of a template,
        // so they are refused here along with unknown ones.
        for (auto& [key, v] : inner.items())
            if (key != "template" && (!kObjectKeys.count(key) || key == "set" || key == "place"))
                throw DataError(tw.Describe() + ": unknown key '" + key + "'");
        ApplyCommon(*obj, inner, tw);
        const bool active = inner.value("active", true);
        World::SetActiveFlag(*obj, false);
        // The new object is the scope, so a reference "Arm" in the template finds this instance's
        // own "Arm" and not another instance's.
        BuildBody(*obj, inner, tw, obj, tname);
        // Restored although the overrides switch it off again shortly, because activeSelf() is
        // read below as the default when the instance gives no "active".
        World::SetActiveFlag(*obj, active);
    }
    file_ = saveFile;
    --templateDepth_;

    // Instance overrides.
    ApplyCommon(*obj, desc, where);  // checks the types first
    const bool active = desc.value("active", obj->activeSelf());
    World::SetActiveFlag(*obj, false);
    if (desc.contains("set")) {
        if (!desc["set"].is_object())
            throw DataError(where.Describe() + ": 'set' must be an object");
        for (auto& [target, fields] : desc["set"].items()) {
            // "Arm/Hand:Grip" addresses the component Grip on the child Arm/Hand; "Grip" alone
            // addresses the instance's root object. The last colon separates the two.
            const size_t colon = target.rfind(':');
            GameObject* on = obj;
            std::string cls = target;
            if (colon != std::string::npos) {
                Transform* t = obj->transform().Find(target.substr(0, colon));
                if (!t)
                    throw DataError(where.Describe() + ": 'set' names a missing child '" + target +
                                    "'");
                on = t->gameObject();
                cls = target.substr(colon + 1);
            }
            DataContext at = where;
            at.component = cls;
            // The null scope makes references in overrides resolve in the scene, since the
            // instance is described from outside the template.
            ApplyComponent(*on, fields, at, nullptr, false);
        }
    }
    if (desc.contains("place")) {
        if (!desc["place"].is_object())
            throw DataError(where.Describe() + ": 'place' must be an object");
        for (auto& [child, at] : desc["place"].items()) {
            Transform* t = obj->transform().Find(child);
            if (!t)
                throw DataError(where.Describe() + ": 'place' names a missing child '" + child +
                                "'");
            // Passed as the default, so a two-number position keeps the child's z from the
            // template.
            const Vec3 old = t->localPosition();
            t->SetLocalPosition(ReadVec3(at, old, where, "place", kMaxCoordinate));
        }
    }
    // Extra content belongs to the describing file, hence the instance's own path for messages and
    // no template scope.
    BuildBody(*obj, desc, where, nullptr, path);
    World::SetActiveFlag(*obj, active);
    return obj;
}

// Runs once the whole hierarchy exists and writes the handles that ReadScalar left empty. Entries
// are handled in the order they were read, so when the same field was queued twice the later
// reference wins, which is what an instance override needs.
void SceneBuilder::ResolveReferences() {
    for (auto& r : reader_.pending()) {
        std::string path = r.path;
        std::string cls;
        // Only component references split off a class: "Door:Lock" gives the path "Door" and the
        // class "Lock". An object reference keeps a colon as part of its name.
        if (r.kind == FieldKind::ComponentRef) {
            const size_t colon = path.rfind(':');
            if (colon != std::string::npos) {
                cls = path.substr(colon + 1);
                path = path.substr(0, colon);
            }
        }
        GameObject* target = ResolveObjectPath(path, r.scope);
        // A reference that finds nothing is an error; an intentionally empty one is null in the
        // data and was not queued.
        if (!target) throw DataError(r.where.Describe() + ": dangling reference '" + r.path + "'");
        if (r.kind == FieldKind::Object) {
            *reinterpret_cast<HandleId*>(r.target) = target->handle();
            continue;
        }
        Component* found = nullptr;
        // The first component passing both tests is taken. Without a class name the field's own
        // type test decides, so "Door" alone is enough when just one component fits.
        for (auto& c : target->components()) {
            if (!cls.empty() && c->classInfo().name != cls) continue;
            if (r.accepts && !r.accepts(c.get())) continue;
            found = c.get();
            break;
        }
        if (!found)
            throw DataError(r.where.Describe() + ": '" + r.path +
                            "' has no component of the field's type");
        *reinterpret_cast<HandleId*>(r.target) = found->handle();
    }
    // The entries hold raw field addresses, so they must not be used again by a later call.
    reader_.pending().clear();
}

std::string ObjectLabel(const nlohmann::json& desc) {
    // Used for paths in messages before the description has been validated, so it must cope with
    // any JSON value.
    if (!desc.is_object() || !desc.contains("name") || !desc["name"].is_string()) return "?";
    return desc["name"].get<std::string>();
}

// Builds, resolves and activates one instance, or throws and leaves the created objects marked for
// destruction. The one-key description sends Build down the template branch, so there are no
// overrides.
GameObject* InstantiateTemplate(World& world, const std::string& name, Transform* parent) {
    SceneBuilder b(world, "templates/" + name);
    GameObject* obj = nullptr;
    try {
        obj = b.Build(nlohmann::json{{"template", name}}, parent, nullptr, name);
        b.ResolveReferences();
    } catch (const DataError&) {
        // Parents are recorded before their children, so going backwards destroys the children
        // first.
        for (auto it = b.built().rbegin(); it != b.built().rend(); ++it) world.Destroy(*it, 0);
        throw;
    }
    // Comes last because the references must be filled in before any callback runs.
    world.Activate(*obj);
    return obj;
}

namespace {
// First pass of a clone: creates the copies of `src` and its descendants without their field
// values. `map` leads from each source address to the handle of its copy and `pairs` lists the
// components still to be filled. Fields wait for the second pass because a reference may point to
// an object that is cloned later.
void CloneInto(World& world, GameObject& src, Transform* parent,
               std::map<const void*, HandleId>& map,
               std::vector<std::pair<Component*, Component*>>& pairs, GameObject*& rootOut) {
    GameObject* dst = world.CreateObject(src.name(), parent);
    // Set by the outermost call only, since deeper calls find it filled.
    if (!rootOut) rootOut = dst;
    dst->SetTag(src.tag());
    dst->SetLayer(src.layer());
    dst->transform().SetLocalPosition(src.transform().localPosition());
    dst->transform().SetLocalEulerAngles(src.transform().localEulerAngles());
    dst->transform().SetLocalScale(src.transform().localScale());
    map[&src] = dst->handle();
    // The copy stays inactive while its components and children are added, then takes over the
    // source's own flag.
    const bool active = src.activeSelf();
    World::SetActiveFlag(*dst, false);
    for (auto& c : src.components()) {
        Component* copy = world.AddComponent(*dst, c->classInfo());
        copy->SetEnabled(c->enabled());
        map[c.get()] = copy->handle();
        pairs.push_back({c.get(), copy});
    }
    for (int i = 0; i < src.transform().childCount(); ++i)
        CloneInto(world, *src.transform().GetChild(i)->gameObject(), &dst->transform(), map, pairs,
                  rootOut);
    World::SetActiveFlag(*dst, active);
}
}  // namespace

// Copies a hierarchy so that references within it point into the copy, while references to outside
// objects are kept. If a component on the root refers to a child, the clone refers to its own
// child; if it refers to a scene object elsewhere, both share that object.
GameObject* CloneObject(World& world, GameObject& original, Transform* parent) {
    std::map<const void*, HandleId> map;
    std::vector<std::pair<Component*, Component*>> pairs;
    GameObject* root = nullptr;
    // Build inactive so no callback sees half-copied fields.
    const bool active = original.activeSelf();
    CloneInto(world, original, parent, map, pairs, root);
    // CloneInto has just restored the root's flag, so it is switched off again for the field
    // copies. An inactive root is enough to keep everything below it inactive.
    World::SetActiveFlag(*root, false);
    for (auto& [from, to] : pairs) {
        for (auto& f : from->classInfo().fields) {
            CopyField(f, *from, *to);
            auto remap = [&](void* p) {
                auto* id = reinterpret_cast<HandleId*>(p);
                // A handle whose target is not in the map, including an empty one, is left as it
                // was copied.
                if (auto it = map.find(handles::Resolve(*id)); it != map.end()) *id = it->second;
            };
            const bool isRef = f.kind == FieldKind::Object || f.kind == FieldKind::ComponentRef;
            const bool isRefList =
                f.kind == FieldKind::List &&
                (f.elemKind == FieldKind::Object || f.elemKind == FieldKind::ComponentRef);
            // Redirects handles in the new component only; `from` is not changed.
            if (isRef) remap(f.ptr(*to));
            if (isRefList)
                for (size_t i = 0; i < f.size(*to); ++i) remap(f.elem(*to, i));
        }
    }
    // The flag goes back before activation, so a clone of an inactive original keeps its flag off.
    World::SetActiveFlag(*root, active);
    world.Activate(*root);
    return root;
}

}  // namespace kv
