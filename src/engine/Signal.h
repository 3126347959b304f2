#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace brivane {

/// Expires when its owner goes away.
using Lifetime = std::weak_ptr<const void>;

/// A list of listeners, called in the order they were added. Listen through `Scope::Listen`.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;

    void Connect(Lifetime lifetime, std::function<void(Args...)> handler) {
        std::erase_if(listeners_, [](const Listener& listener) { return listener.lifetime.expired(); });
        listeners_.push_back({std::move(lifetime), std::move(handler)});
    }

    void operator()(Args... args) const {
        // A copy, because a handler may add listeners or destroy the signal.
        for (const Listener& listener : std::vector(listeners_))
            if (!listener.lifetime.expired())
                listener.handler(args...);
    }

private:
    struct Listener {
        Lifetime lifetime;
        std::function<void(Args...)> handler;
    };

    std::vector<Listener> listeners_;
};

} // namespace brivane
