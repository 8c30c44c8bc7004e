/*
 * Converts tagged host values into plain C++ types or text and keeps the one bridge the program
 * talks through. A reader such as AsInt returns its fallback when the value holds another kind.
 * GetHostBridge hands out a shared reference, so a bridge replaced through SetHostBridge lives
 * until its last holder lets go.
 */
#include "platform/host_bridge.h"

#include <cstdio>
#include <utility>

namespace kv {
namespace {
std::shared_ptr<HostBridge> g_bridge;

// %g keeps six significant digits, so 0.5 gives "0.5" and 1234567.0 gives "1.23457e+06".
std::string FormatFloat(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}
}  // namespace

bool HostValue::AsBool(bool fallback) const {
    const bool* b = Get<bool>();
    return b ? *b : fallback;
}

// A Long is not narrowed; it yields the fallback.
std::int32_t HostValue::AsInt(std::int32_t fallback) const {
    const std::int32_t* i = Get<std::int32_t>();
    return i ? *i : fallback;
}

// Widens an Int, which loses nothing.
std::int64_t HostValue::AsLong(std::int64_t fallback) const {
    if (const std::int64_t* l = Get<std::int64_t>()) return *l;
    if (const std::int32_t* i = Get<std::int32_t>()) return *i;
    return fallback;
}

// Integer kinds are not converted: an Int of 3 yields the fallback.
double HostValue::AsDouble(double fallback) const {
    if (const double* d = Get<double>()) return *d;
    if (const float* f = Get<float>()) return *f;
    return fallback;
}

std::string HostValue::AsString(std::string fallback) const {
    const std::string* s = Get<std::string>();
    return s ? *s : std::move(fallback);
}

HostObjectRef HostValue::AsObject() const {
    const HostObjectRef* o = Get<HostObjectRef>();
    return o ? *o : nullptr;
}

std::string HostValue::Describe() const {
    switch (kind()) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return *Get<bool>() ? "bool:true" : "bool:false";
        case Kind::Int:
            return "int:" + std::to_string(*Get<std::int32_t>());
        case Kind::Long:
            return "long:" + std::to_string(*Get<std::int64_t>());
        case Kind::Float:
            return "float:" + FormatFloat(*Get<float>());
        case Kind::Double:
            return "double:" + FormatFloat(*Get<double>());
        case Kind::String:
            return "string:\"" + *Get<std::string>() + "\"";
        case Kind::Object:
            return "object:" + (*Get<HostObjectRef>())->Describe();
    }
    return "null";
}

std::shared_ptr<HostBridge> GetHostBridge() {
    return g_bridge;
}

void SetHostBridge(std::shared_ptr<HostBridge> bridge) {
    g_bridge = std::move(bridge);
}

// Twelve characters become eight stars and the last four; eight or fewer become stars throughout,
// as four shown would give away half or more.
std::string MaskSecret(std::string_view secret) {
    constexpr std::size_t kShown = 4;
    if (secret.size() <= kShown * 2) return std::string(secret.size(), '*');
    return std::string(secret.size() - kShown, '*') +
           std::string(secret.substr(secret.size() - kShown));
}

}  // namespace kv
