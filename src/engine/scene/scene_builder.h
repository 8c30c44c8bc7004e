#pragma once
// Turns normalised scene descriptions into live objects.
//
// Object description:
//   {"name": "Player", "tag": "Player", "layer": 8, "active": true,
//    "position": [x, y(, z)], "rotation": [x, y, z] (degrees), "scale": [x, y(, z)],
//    "persistent": false,
//    "components": [{"type": "ClassName", "<field>": value, ...}],
//    "children": [ ...object descriptions... ]}
// A template instance: {"template": "Shuriken", "name": ..., "position": ...,
//    "set": {"ClassName": {fields}, "Child/Path:ClassName": {fields}},
//    "place": {"Child/Path": [x, y]} (local positions of the template's children),
//    "children": [extra children]}.
// Object references are paths of names: scene-absolute ("Player/Body") in
// scenes, relative to the template's root ("." or "Body") inside templates;
// "#Tag" names the object with that tag; a leading "/" makes a template's
// path scene-absolute ("/Hub/GameplayUI"). A component reference is the path,
// optionally followed by ":ClassName".
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/field_codec.h"
#include "platform/scene.h"

namespace kv {

class SceneBuilder {
public:
    SceneBuilder(World& world, std::string file) : world_(world), file_(std::move(file)) {}

    /// Builds one object (and its children) under `parent`. `scope` is the
    /// root that relative references resolve against (null: the scene).
    GameObject* Build(const nlohmann::json& desc, Transform* parent, GameObject* scope,
                      const std::string& pathForErrors);
    /// Fills every collected reference; throws DataError on a dangling one.
    void ResolveReferences();
    const std::vector<GameObject*>& built() const { return built_; }

private:
    GameObject* BuildTemplateInstance(const nlohmann::json& desc, Transform* parent,
                                      const std::string& path);
    /// Components and children of one object description.
    void BuildBody(GameObject& obj, const nlohmann::json& desc, const DataContext& where,
                   GameObject* scope, const std::string& path);
    void ApplyCommon(GameObject& obj, const nlohmann::json& desc, const DataContext& where);
    void ApplyComponent(GameObject& obj, const nlohmann::json& comp, DataContext where,
                        GameObject* scope, bool addNew);
    World& world_;
    std::string file_;
    FieldReader reader_;
    std::vector<GameObject*> built_;
    int templateDepth_ = 0;
    int childDepth_ = 0;
};

/// An object description's name for messages: "?" when absent or not a string.
std::string ObjectLabel(const nlohmann::json& desc);

/// Makes a live copy of a template at the root of the scene.
GameObject* InstantiateTemplate(World& world, const std::string& name, Transform* parent);
/// Makes a live copy of an existing object; references into its own
/// hierarchy point at the copy's counterparts.
GameObject* CloneObject(World& world, GameObject& original, Transform* parent);

}  // namespace kv
