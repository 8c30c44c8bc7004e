/*
 * Keeps the table of reflected classes and converts message arguments to the types handlers
 * expect. Registration files one ClassInfo under both its name and its C++ type: the name map owns
 * it, the type map only points to it. Lookups return null when nothing matches, while the ArgAs
 * conversions fall back to a zero, empty or null value.
 */
#include <algorithm>
#include <map>

#include "platform/log.h"
#include "platform/reflect.h"

namespace kv {
namespace {
// Function-local statics: registration runs from static initialisers in
// any order.
std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>>& ByName() {
    static std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> m;
    return m;
}
std::map<std::type_index, const ClassInfo*>& ByType() {
    static std::map<std::type_index, const ClassInfo*> m;
    return m;
}
}  // namespace

// Linear search in which the first match wins. The pointer refers into `fields`, so it holds only
// while that container is left unchanged.
const FieldInfo* ClassInfo::FindField(std::string_view n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const HandlerInfo* ClassInfo::FindHandler(std::string_view n) const {
    for (auto& h : handlers)
        if (h.name == n) return &h;
    return nullptr;
}

void detail::RegisterClass(std::unique_ptr<ClassInfo> info) {
    // The type entry must come first, since the next line gives up `info`. There std::move is only
    // a cast, so info->name is still readable as the key.
    ByType()[info->type] = info.get();
    ByName()[info->name] = std::move(info);
}

const ClassInfo* FindClass(std::string_view name) {
    auto it = ByName().find(name);
    return it == ByName().end() ? nullptr : it->second.get();
}

const ClassInfo* FindClass(const std::type_info& type) {
    auto it = ByType().find(type);
    return it == ByType().end() ? nullptr : it->second;
}

// The order is by name, since the map is sorted, and does not depend on registration order.
std::vector<const ClassInfo*> AllClasses() {
    std::vector<const ClassInfo*> out;
    for (auto& [n, c] : ByName()) out.push_back(c.get());
    return out;
}

namespace detail {
template <>
float ArgAs<float>(const MessageArg& a) {
    if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    if (auto* f = std::get_if<float>(&a)) return *f;
    return 0;
}
template <>
int ArgAs<int>(const MessageArg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    // The cast cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
    return 0;
}
template <>
bool ArgAs<bool>(const MessageArg& a) {
    // Goes through float so that both number kinds work: 2 and 0.5 are true, and an argument that
    // is no number becomes 0, hence false.
    return ArgAs<float>(a) != 0;
}
template <>
std::string ArgAs<std::string>(const MessageArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    return {};
}
template <>
Vec2 ArgAs<Vec2>(const MessageArg& a) {
    if (auto* v = std::get_if<Vec2>(&a)) return *v;
    if (auto* v = std::get_if<Vec3>(&a)) return v->xy();
    return {};
}
template <>
Vec3 ArgAs<Vec3>(const MessageArg& a) {
    if (auto* v = std::get_if<Vec3>(&a)) return *v;
    if (auto* v = std::get_if<Vec2>(&a)) return Vec3(*v);
    return {};
}
template <>
GameObject* ArgAs<GameObject*>(const MessageArg& a) {
    if (auto* o = std::get_if<GameObject*>(&a)) return *o;
    return nullptr;
}
}  // namespace detail

}  // namespace kv
