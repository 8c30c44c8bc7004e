#pragma once
// Reading component fields from scene data and writing them back out (for
// the trace and for copying objects). References are collected while reading
// and resolved once the whole hierarchy exists.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/reflect.h"

namespace kv {

/// Where a value came from, for error messages.
struct DataContext {
    std::string file;
    std::string object;
    std::string component;
    std::string field;
    std::string Describe() const;
};

/// A reference to fill in after the hierarchy is built.
struct PendingRef {
    DataContext where;
    std::string path;             // object path, "#Tag", or "path:ClassName"
    GameObject* scope = nullptr;  // paths resolve relative to this root (null: the scene)
    FieldKind kind = FieldKind::Object;
    std::function<bool(Component*)> accepts;
    void* target = nullptr;  // ObjectRef* or Ref<T>* (all share the HandleId layout)
};

class FieldReader {
public:
    /// Reads one field's value into the component; throws DataError.
    void Read(const FieldInfo& f, Component& c, const nlohmann::json& value,
              const DataContext& where, GameObject* scope);
    std::vector<PendingRef>& pending() { return pending_; }

private:
    void ReadScalar(FieldKind kind, const FieldInfo& f, void* p, const nlohmann::json& v,
                    const DataContext& where, GameObject* scope);
    std::vector<PendingRef> pending_;
};

/// Resolves a reference path against a scope; null when absent.
GameObject* ResolveObjectPath(const std::string& path, GameObject* scope);

/// A float as traces print it: rounded to 4 decimals, never -0.
double TraceNumber(float v);

/// The value of a field as JSON (objects by name, floats rounded for traces).
nlohmann::json WriteField(const FieldInfo& f, Component& c);
/// The same, unrounded and with references as handles, for copying.
void CopyField(const FieldInfo& f, Component& from, Component& to);

/// Parses a value written on the command line or in an input timeline:
/// JSON when it parses, else the text as a string; "1,2" becomes [1,2].
nlohmann::json ParseLooseValue(const std::string& text);

}  // namespace kv
