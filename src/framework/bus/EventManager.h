/*
 * Lets code send typed records to listeners that the sender does not know. The templates turn a
 * typed handler into one that takes a `GameEvent`, file it under the type's `typeid`, and leave
 * the rest to untyped code in the source file. A listener lives until its scope ends, it is
 * removed or the bus is cleared.
 */
#pragma once

#include "engine/Scope.h"
#include "framework/bus/GameEvents.h"

#include <QLoggingCategory>

#include <any>
#include <map>
#include <typeindex>

namespace brivane {

Q_DECLARE_LOGGING_CATEGORY(busLog)

/// The message bus: delivers a record, at once and in subscription order, to the listeners of exactly its
/// type.
class EventManager {
public:
    explicit EventManager(Scheduler& scheduler) : scope_(scheduler) {}

    /// Listens for as long as `scope` lasts. Adding the same method of the same object again does nothing.
    template <class Receiver, class Event>
    void AddListener(const Scope& scope, Receiver* receiver, void (Receiver::*method)(const Event&)) {
        if (std::ranges::none_of(ChainOf(typeid(Event)), IsListener(receiver, method)))
            Add<Event>(scope, std::bind_front(method, receiver), std::pair(receiver, method));
    }

    // A handler added this way has no identity: adding it twice makes it run twice, and
    // `RemoveListener` cannot find it, so only the end of `scope` or `Clear` takes it off.
    template <class Event>
    void AddListener(const Scope& scope, std::function<void(const Event&)> handler) {
        Add<Event>(scope, std::move(handler), {});
    }

    template <class Receiver, class Event>
    void RemoveListener(Receiver* receiver, void (Receiver::*method)(const Event&)) {
        std::erase_if(ChainOf(typeid(Event)), IsListener(receiver, method));
    }

    /// `caller` only labels the log.
    template <std::derived_from<GameEvent> Event>
    void Broadcast(const Event& event, const QString& caller) {
        // The type is the static one: a record passed as a reference to its base reaches the
        // listeners of the base only.
        Deliver(typeid(Event), event, caller);
    }

    // Holds a copy of the event until the delay is over. The listeners are looked up then, not
    // now, so one added in the meantime hears it.
    template <class Event>
    void BroadcastDelayed(Event event, double delaySeconds) {
        scope_.After(
            delaySeconds, [this, event] { Broadcast(event, "BroadcastDelayed"); }, Clock::Real);
    }

    template <class Event>
    void PrintEventCallers() const {
        PrintCallers(typeid(Event));
    }
    void PrintActiveListeners();
    // Drops the listeners but keeps the recorded callers.
    void Clear() { chains_.clear(); }

private:
    struct Listener {
        Lifetime lifetime;
        std::function<void(const GameEvent&)> handler;
        // The receiver and method pair, or empty for a plain handler.
        std::any identity;
    };

    template <class Event, class Handler>
    void Add(const Scope& scope, Handler handler, std::any identity) {
        // The cast holds because this wrapper is filed under `typeid(Event)`, and `Broadcast`
        // looks up the chain by the same type that it sends.
        const auto deliver = [handler](const GameEvent& event) { handler(static_cast<const Event&>(event)); };
        ChainOf(typeid(Event)).push_back({scope.GetLifetime(), deliver, std::move(identity)});
    }

    template <class Receiver, class Method>
    static auto IsListener(Receiver* receiver, Method method) {
        return [wanted = std::pair(receiver, method)](const Listener& listener) {
            // Gives null when the stored pair is of another type, so the receiver must be passed
            // as the same pointer type when adding and removing.
            const auto* identity = std::any_cast<std::pair<Receiver*, Method>>(&listener.identity);
            return identity && *identity == wanted;
        };
    }

    std::vector<Listener>& ChainOf(std::type_index type);
    void Deliver(std::type_index type, const GameEvent& event, const QString& caller);
    void PrintCallers(std::type_index type) const;

    std::map<std::type_index, std::vector<Listener>> chains_;
    std::map<std::type_index, QStringList> eventCallers_;
    Scope scope_;
};

} // namespace brivane
