#pragma once
// Field and handler tables of component classes. Each class declares them
// once in a static Reflect(ClassBuilder&); the scene loader, the trace, the
// runner's `set`/`call` actions and messages by name all use the same table.
//
//   class Door : public Component {
//   public:
//       float speed = 2;
//       Ref<Animator> anim;
//       void Open();
//       static void Reflect(ClassBuilder& b) {
//           b.field("speed", &Door::speed).field("anim", &Door::anim).handler("Open", &Door::Open);
//       }
//   };
//   KV_COMPONENT(Door);   // in the .cpp, at namespace scope
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/scene.h"

namespace kv {

/// A reference to a template (prefab) defined in data, by name.
struct TemplateRef {
    std::string name;
    bool valid() const { return !name.empty(); }
};

enum class FieldKind {
    Bool,
    Int,
    Float,
    String,
    Vec2,
    Vec3,
    Color,
    Object,
    ComponentRef,
    Template,
    Enum,
    List
};
enum class ArgKind { None, Float, Int, Bool, String, Vec2, Vec3, Object };

/// Bounds of placed data: positions stay within kMaxCoordinate units of the
/// origin; sizes of colliders and blocks are at most kMaxSize (a zero size
/// is reported by the physics and left out, a negative one is refused).
inline constexpr float kMaxCoordinate = 1e5f;
inline constexpr float kMaxSize = 1e4f;

struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Int;
    FieldKind elemKind = FieldKind::Int;   // for lists
    std::string refClass;                  // readable class name for component refs
    std::vector<std::string> enumNames;    // optional names of enum values 0..n-1
    std::function<void*(Component&)> ptr;  // address of the field (scalar kinds)
    std::function<size_t(Component&)> size;
    std::function<void(Component&, size_t)> resize;
    std::function<void*(Component&, size_t)> elem;
    std::function<bool(Component*)> accepts;  // component refs: is this of the right type
    /// Numbers a float, vector or list-of-those field accepts, per component,
    /// as data and through `set`.
    struct Range {
        float lo = 0, hi = 0;
    };
    std::optional<Range> range;
    /// Called after data, a copy of an object or a runner `set` wrote the
    /// field in place (past any setter), for classes that must hear of it.
    std::function<void(Component&)> written;
};

struct HandlerInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const MessageArg&)> call;
};

class ClassInfo {
public:
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<HandlerInfo> handlers;
    bool hasUpdate = false, hasFixedUpdate = false, hasLateUpdate = false;
    /// Overrides a contact or trigger handler: the physics hands contacts
    /// only to components that do.
    bool hasContactHandlers = true;
    /// Given to every field declared after ClassBuilder::notifyWrites.
    std::function<void(Component&)> fieldWritten;

    const FieldInfo* FindField(std::string_view n) const;
    const HandlerInfo* FindHandler(std::string_view n) const;
};

template <class M>
struct FieldTraits;
template <>
struct FieldTraits<bool> {
    static constexpr FieldKind kind = FieldKind::Bool;
};
template <>
struct FieldTraits<int> {
    static constexpr FieldKind kind = FieldKind::Int;
};
template <>
struct FieldTraits<float> {
    static constexpr FieldKind kind = FieldKind::Float;
};
template <>
struct FieldTraits<std::string> {
    static constexpr FieldKind kind = FieldKind::String;
};
template <>
struct FieldTraits<Vec2> {
    static constexpr FieldKind kind = FieldKind::Vec2;
};
template <>
struct FieldTraits<Vec3> {
    static constexpr FieldKind kind = FieldKind::Vec3;
};
template <>
struct FieldTraits<Color> {
    static constexpr FieldKind kind = FieldKind::Color;
};
template <>
struct FieldTraits<ObjectRef> {
    static constexpr FieldKind kind = FieldKind::Object;
};
template <>
struct FieldTraits<TemplateRef> {
    static constexpr FieldKind kind = FieldKind::Template;
};
template <class T>
struct FieldTraits<Ref<T>> {
    static constexpr FieldKind kind = FieldKind::ComponentRef;
    using Target = T;
};

namespace detail {
template <class M>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {
    using Elem = E;
};
template <class M>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

template <class M>
constexpr FieldKind KindOf() {
    if constexpr (std::is_enum_v<M>) {
        static_assert(sizeof(M) == sizeof(int), "enum fields are stored as int");
        return FieldKind::Enum;
    } else {
        return FieldTraits<M>::kind;
    }
}
template <class M>
void DescribeRef(FieldInfo& f) {
    if constexpr (IsRef<M>::value) {
        using T = typename FieldTraits<M>::Target;
        f.refClass = typeid(T).name();
        f.accepts = [](Component* c) { return dynamic_cast<T*>(c) != nullptr; };
    }
}

template <class A>
constexpr ArgKind ArgKindOf();
template <>
constexpr ArgKind ArgKindOf<float>() {
    return ArgKind::Float;
}
template <>
constexpr ArgKind ArgKindOf<int>() {
    return ArgKind::Int;
}
template <>
constexpr ArgKind ArgKindOf<bool>() {
    return ArgKind::Bool;
}
template <>
constexpr ArgKind ArgKindOf<std::string>() {
    return ArgKind::String;
}
template <>
constexpr ArgKind ArgKindOf<Vec2>() {
    return ArgKind::Vec2;
}
template <>
constexpr ArgKind ArgKindOf<Vec3>() {
    return ArgKind::Vec3;
}
template <>
constexpr ArgKind ArgKindOf<GameObject*>() {
    return ArgKind::Object;
}

/// Converts a message argument to the handler's parameter type; the
/// dispatcher has already checked that the conversion is allowed.
template <class A>
A ArgAs(const MessageArg& a);
template <>
float ArgAs<float>(const MessageArg& a);
template <>
int ArgAs<int>(const MessageArg& a);
template <>
bool ArgAs<bool>(const MessageArg& a);
template <>
std::string ArgAs<std::string>(const MessageArg& a);
template <>
Vec2 ArgAs<Vec2>(const MessageArg& a);
template <>
Vec3 ArgAs<Vec3>(const MessageArg& a);
template <>
GameObject* ArgAs<GameObject*>(const MessageArg& a);
}  // namespace detail

class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    template <class C, class M>
    ClassBuilder& field(std::string name, M C::*mp, std::vector<std::string> enumNames = {}) {
        FieldInfo f;
        f.name = std::move(name);
        if constexpr (detail::IsVector<M>::value) {
            using E = typename detail::IsVector<M>::Elem;
            f.kind = FieldKind::List;
            f.elemKind = detail::KindOf<E>();
            detail::DescribeRef<E>(f);
            f.size = [mp](Component& c) { return (static_cast<C&>(c).*mp).size(); };
            f.resize = [mp](Component& c, size_t n) { (static_cast<C&>(c).*mp).resize(n); };
            f.elem = [mp](Component& c, size_t i) -> void* { return &(static_cast<C&>(c).*mp)[i]; };
        } else {
            f.kind = detail::KindOf<M>();
            detail::DescribeRef<M>(f);
            f.ptr = [mp](Component& c) -> void* { return &(static_cast<C&>(c).*mp); };
        }
        f.enumNames = std::move(enumNames);
        f.written = info_.fieldWritten;
        info_.fields.push_back(std::move(f));
        return *this;
    }

    /// Calls `m` on the component whenever data, a copy or a runner `set`
    /// writes one of its fields declared from here on (also in classes that
    /// declare the base class's fields first).
    template <class C>
    ClassBuilder& notifyWrites(void (C::*m)()) {
        info_.fieldWritten = [m](Component& c) { (static_cast<C&>(c).*m)(); };
        return *this;
    }

    /// Bounds the numbers of the field declared last: lo <= x <= hi.
    ClassBuilder& range(float lo, float hi) {
        info_.fields.back().range = FieldInfo::Range{lo, hi};
        return *this;
    }

    template <class C>
    ClassBuilder& handler(std::string name, void (C::*m)()) {
        info_.handlers.push_back(
            {std::move(name), ArgKind::None,
             [m](Component& c, const MessageArg&) { (static_cast<C&>(c).*m)(); }});
        return *this;
    }
    template <class C, class P>
    ClassBuilder& handler(std::string name, void (C::*m)(P)) {
        using A = std::remove_cvref_t<P>;
        info_.handlers.push_back(
            {std::move(name), detail::ArgKindOf<A>(), [m](Component& c, const MessageArg& a) {
                 (static_cast<C&>(c).*m)(detail::ArgAs<A>(a));
             }});
        return *this;
    }

private:
    ClassInfo& info_;
};

namespace detail {
void RegisterClass(std::unique_ptr<ClassInfo> info);

template <class T>
bool RegisterComponentClass(const char* name) {
    auto info = std::make_unique<ClassInfo>();
    info->name = name;
    info->type = typeid(T);
    info->create = [] { return std::unique_ptr<Component>(new T()); };
    // A class that does not override a per-frame method is kept off that list.
    info->hasUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    info->hasFixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
    info->hasLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    using OnCollision = void (Component::*)(const Collision2D&);
    using OnTrigger = void (Component::*)(Collider2D&);
    info->hasContactHandlers = !std::is_same_v<decltype(&T::OnCollisionEnter2D), OnCollision> ||
                               !std::is_same_v<decltype(&T::OnCollisionStay2D), OnCollision> ||
                               !std::is_same_v<decltype(&T::OnCollisionExit2D), OnCollision> ||
                               !std::is_same_v<decltype(&T::OnTriggerEnter2D), OnTrigger> ||
                               !std::is_same_v<decltype(&T::OnTriggerStay2D), OnTrigger> ||
                               !std::is_same_v<decltype(&T::OnTriggerExit2D), OnTrigger>;
    if constexpr (requires(ClassBuilder & b) { T::Reflect(b); }) {
        ClassBuilder b(*info);
        T::Reflect(b);
    }
    RegisterClass(std::move(info));
    return true;
}
}  // namespace detail

/// Every registered component class, by name, in name order.
const ClassInfo* FindClass(std::string_view name);
const ClassInfo* FindClass(const std::type_info& type);
std::vector<const ClassInfo*> AllClasses();

}  // namespace kv

#define KV_COMPONENT(T)                                    \
    [[maybe_unused]] static const bool kv_registered_##T = \
        ::kv::detail::RegisterComponentClass<T>(#T)
