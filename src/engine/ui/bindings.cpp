/*
 * Turns the texts stored with a widget event into handler calls. For each method name RunBindings
 * picks a target, falling back to the owner, and goes through that object's components. Each
 * component with a handler of that name gets the argument Convert builds for the handler's own
 * parameter kind. A text that does not fit skips that one call with a log message. Since handlers
 * can destroy objects, targets and components are looked up again through handles as the loop goes
 * on.
 */
#include "engine/ui/bindings.h"

#include <charconv>
#include <optional>

#include "engine/scene/world.h"
#include "platform/log.h"
#include "platform/reflect.h"

namespace kv::ui {
namespace {

// The whole text must be a number: from_chars skips no leading spaces, and the check on `end`
// refuses leftovers, so " 1.5" and "1.5x" both fail. Out-of-range values fail through `ec`.
std::optional<float> ToFloat(const std::string& s) {
    float v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// Parsing stops at the point in "1.5", leaving ".5" over, so fractions are refused and not cut
// down to 1.
std::optional<int> ToInt(const std::string& s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

/// The argument for one handler, or nullopt when the text does not fit.
std::optional<MessageArg> Convert(ArgKind kind, const std::string* text,
                                  const MessageArg& fallback) {
    // With no text, a handler without a parameter can still be called. Others get the fallback
    // unconverted, or fail if the event supplies none.
    if (!text || text->empty()) {
        if (kind == ArgKind::None) return MessageArg{};
        if (std::holds_alternative<std::monostate>(fallback)) return std::nullopt;
        return fallback;
    }
    switch (kind) {
        case ArgKind::None:
            return MessageArg{};  // an argument a plain handler ignores
        case ArgKind::Float:
            if (auto f = ToFloat(*text)) return MessageArg{*f};
            return std::nullopt;
        case ArgKind::Int:
            if (auto i = ToInt(*text)) return MessageArg{*i};
            return std::nullopt;
        case ArgKind::Bool:
            // Exact, case-sensitive match: "True" or "yes" does not fit.
            if (*text == "true" || *text == "1") return MessageArg{1};
            if (*text == "false" || *text == "0") return MessageArg{0};
            return std::nullopt;
        case ArgKind::String:
            return MessageArg{*text};
        case ArgKind::Vec2:
        case ArgKind::Vec3: {
            // Splits at the first comma, and both halves must be whole numbers: "3,4" fits, while
            // "3, 4" fails on the space and "1,2,3" on the rest "2,3".
            auto comma = text->find(',');
            if (comma == std::string::npos) return std::nullopt;
            auto x = ToFloat(text->substr(0, comma)), y = ToFloat(text->substr(comma + 1));
            if (!x || !y) return std::nullopt;
            return MessageArg{Vec2{*x, *y}};
        }
        case ArgKind::Object: {
            GameObject* o = Scene::Find(*text);
            // An unknown name counts as a misfit, so the handler is not called with a null object.
            if (!o) return std::nullopt;
            return MessageArg{o};
        }
    }
    return std::nullopt;
}

}  // namespace

void RunBindings(GameObject& owner, const char* widget, const char* event,
                 const std::vector<std::string>& methods, const std::vector<ObjectRef>& targets,
                 const std::vector<std::string>& args, const MessageArg& fallback) {
    // Handles, not pointers: a handler may destroy the widget or its targets.
    const ObjectRef self(&owner);
    // Copied now for the log messages, as the owner may be gone by a later round.
    const std::string ownerName = owner.name();
    for (size_t i = 0; i < methods.size(); ++i) {
        GameObject* target = i < targets.size() ? targets[i].get() : nullptr;
        if (!target) target = self.get();
        // Neither the target nor the owner exists any more, so the remaining bindings are dropped
        // too.
        if (!target) return;
        const std::string* text = i < args.size() ? &args[i] : nullptr;
        bool found = false;
        // A snapshot of handles, because a handler may add or remove components while this loop
        // runs.
        std::vector<HandleId> comps;
        for (auto& c : target->components()) comps.push_back(c->handle());
        for (HandleId id : comps) {
            auto* c = static_cast<Component*>(handles::Resolve(id));
            if (!c) continue;
            const HandlerInfo* h = c->classInfo().FindHandler(methods[i]);
            if (!h) continue;
            // Set before the conversion, so a bad argument is not also reported as a missing
            // handler.
            found = true;
            auto arg = Convert(h->arg, text, fallback);
            if (!arg) {
                LogError(std::string(widget) + " '" + ownerName + "' " + event + ": argument '" +
                         (text ? *text : std::string()) + "' does not fit " + c->classInfo().name +
                         "." + methods[i]);
                // Moves on to the next component, whose handler of the same name may take another
                // kind.
                continue;
            }
            target->world().CallHandler(*c, methods[i], *arg);
        }
        if (!found)
            LogError(std::string(widget) + " '" + ownerName + "' " + event + ": no handler '" +
                     methods[i] + "' on '" + target->name() + "'");
    }
}

}  // namespace kv::ui
