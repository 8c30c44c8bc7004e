#pragma once
// Watched values of the headless trace. A path is OBJECT.position,
// OBJECT.active, or OBJECT.Component.field, where OBJECT is a name or #Tag,
// and a field that refers to an object or component can be followed on:
// "#MainEventLog.MainEventsLog.HoiSinhCanvas.active".
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace kv {

class GameObject;
class Component;

class Watch {
public:
    explicit Watch(std::string path);
    const std::string& path() const { return path_; }
    /// The current value, or null when any step of the path is missing.
    nlohmann::ordered_json Evaluate() const;

private:
    std::string path_;
    std::vector<std::string> parts_;
};

/// Finds an object by name (first found, live or not) or by "#Tag".
GameObject* FindWatchedObject(const std::string& nameOrTag);
/// Resolves OBJECT.Component (the component part may be followed by more).
Component* FindComponentOn(GameObject* obj, const std::string& className);

}  // namespace kv
