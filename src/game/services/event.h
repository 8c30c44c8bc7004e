#pragma once
// Events of the service bridge. Every event starts with one empty handler, so
// raising one that nobody subscribed to is harmless; subscribers are called in
// subscription order, on the thread that raises the event.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kv {

/// Keeps a subscription alive; unsubscribes when destroyed or reset. Scene
/// components hold one per handler so that a host callback arriving after
/// their scene ended does not reach a destroyed object.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}  // NOLINT
    Subscription(Subscription&& o) noexcept : cancel_(std::exchange(o.cancel_, {})) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            cancel_ = std::exchange(o.cancel_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }
    void Reset() {
        if (auto c = std::exchange(cancel_, {})) c();
    }

private:
    std::function<void()> cancel_;
};

template <class Sender, class Args>
class Event {
public:
    using Handler = std::function<void(Sender& sender, const Args& args)>;

    Event() : state_(std::make_shared<State>()) {
        Add([](Sender&, const Args&) {});
    }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Subscribes for as long as the returned token lives.
    [[nodiscard]] Subscription Subscribe(Handler h) {
        const std::uint64_t id = Add(std::move(h));
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, id] {
            if (auto s = weak.lock()) s->Remove(id);
        });
    }
    /// Subscribes for the life of the event (for owners that outlive it).
    void operator+=(Handler h) { Add(std::move(h)); }

    /// Calls every subscriber in order. A handler unsubscribed by an earlier
    /// one during the same raise is skipped; one added during it waits for
    /// the next raise.
    void Raise(Sender& sender, const Args& args) const {
        std::shared_ptr<State> keep = state_;
        const std::vector<Entry> snapshot = keep->entries;
        for (const Entry& e : snapshot)
            if (keep->Contains(e.id)) e.handler(sender, args);
    }

    std::size_t handlerCount() const { return state_->entries.size(); }

private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
    };
    struct State {
        std::vector<Entry> entries;
        std::uint64_t nextId = 1;
        void Remove(std::uint64_t id) {
            std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
        }
        bool Contains(std::uint64_t id) const {
            for (const Entry& e : entries)
                if (e.id == id) return true;
            return false;
        }
    };
    std::uint64_t Add(Handler h) {
        const std::uint64_t id = state_->nextId++;
        state_->entries.push_back({id, std::move(h)});
        return id;
    }

    std::shared_ptr<State> state_;
};

}  // namespace kv
