/*
 * Keeps one chain of listeners for each event type and hands events to it. Adding, removing and
 * delivering go through `ChainOf`, which first drops listeners whose scope has ended, so no
 * separate clean-up is needed. The names of callers are gathered on the side for the two printing
 * methods.
 */
#include "framework/bus/EventManager.h"

#include <cxxabi.h>

namespace brivane {

// From info level up, so the debug line for a broadcast stays hidden until logging rules turn it
// on.
Q_LOGGING_CATEGORY(busLog, "brivane.bus", QtInfoMsg)

namespace {

QString ShortName(std::type_index type) {
    // The demangled name is allocated with malloc, hence `std::free`. "brivane::ShowTutorialEvent"
    // is cut to "ShowTutorialEvent".
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return QString(name.get()).section("::", -1);
}

} // namespace

std::vector<EventManager::Listener>& EventManager::ChainOf(std::type_index type) {
    auto& chain = chains_[type];
    std::erase_if(chain, [](const Listener& listener) { return listener.lifetime.expired(); });
    return chain;
}

void EventManager::Deliver(std::type_index type, const GameEvent& event, const QString& caller) {
    // Noted even when nobody listens, and once per caller.
    if (QStringList& callers = eventCallers_[type]; !callers.contains(caller))
        callers.append(caller);

    // A copy: listeners added or removed by a handler count from the next broadcast.
    const std::vector<Listener> chain = ChainOf(type);
    if (!chain.empty())
        qCDebug(busLog).noquote() << "Broadcasting" << ShortName(type) << "from" << caller;
    // Checked again, since an earlier handler may have ended this listener's scope.
    for (const Listener& listener : chain)
        if (!listener.lifetime.expired())
            listener.handler(event);
}

void EventManager::PrintCallers(std::type_index type) const {
    const auto callers = eventCallers_.find(type);
    if (callers == eventCallers_.end()) {
        qCInfo(busLog).noquote() << "No calls for event" << ShortName(type);
        return;
    }
    qCInfo(busLog).noquote() << "Event" << ShortName(type) << "called from:";
    for (const QString& caller : callers->second)
        qCInfo(busLog).noquote() << " -" << caller;
}

void EventManager::PrintActiveListeners() {
    qCInfo(busLog) << "=== Active Event Listeners ===";
    // `ChainOf` adds no key here, as the type is already in the map, so the loop stays valid.
    for (const auto& entry : chains_)
        if (const auto count = ChainOf(entry.first).size())
            qCInfo(busLog).noquote() << QString("- %1: %2 listeners").arg(ShortName(entry.first)).arg(count);
}

} // namespace brivane
