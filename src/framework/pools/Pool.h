#pragma once

#include "engine/Node.h"
#include "engine/Scope.h"
#include "framework/ui/ObjectList.h"

#include <deque>
#include <map>

namespace brivane {

enum class Reuse { Newest, LongestIdle };

/// Nodes that come and go without their delegates being rebuilt: an idle one is only inactive. Giving one
/// back stops nothing that runs on it.
template <std::derived_from<Node> T, Reuse Order>
class Pool {
public:
    using Factory = std::function<std::unique_ptr<T>()>;

    explicit Pool(
        Scheduler& scheduler, Factory make = [] { return std::make_unique<T>(); })
        : make_(std::move(make)), scope_(scheduler) {}

    T& Spawn(Vec2 position = {}, float rotation = 0) {
        Preload(Order == Reuse::Newest && TotalCount() == 0 ? 2 : 0);
        if (idle_.empty())
            MakeIdle();
        T& node = *(Order == Reuse::Newest ? idle_.back() : idle_.front());
        Order == Reuse::Newest ? idle_.pop_back() : idle_.pop_front();
        node.SetPosition(position);
        node.SetRotation(rotation);
        node.SetActive(true);
        return node;
    }

    /// Giving a node back twice, or before its timed return, does no harm.
    void Despawn(T& node) {
        timedReturns_[&node].Stop();
        node.SetActive(false);
        if (std::ranges::find(idle_, &node) == idle_.end())
            idle_.push_back(&node);
    }

    void DespawnAfter(T& node, double seconds, Clock clock = Clock::Game) {
        timedReturns_[&node].Stop();
        timedReturns_[&node] = scope_.After(
            seconds, [this, &node] { Despawn(node); }, clock);
    }

    void DespawnAll() {
        for (T& node : nodes_.Entries())
            Despawn(node);
    }

    /// Makes idle nodes until there are `count` in all. An absurd count is ignored.
    void Preload(int count) {
        constexpr int kCap = 1000;
        while (count <= kCap && TotalCount() < count)
            MakeIdle();
    }

    void Clear() {
        scope_.Clear();
        timedReturns_.clear();
        idle_.clear();
        nodes_.Clear();
    }

    int IdleCount() const { return static_cast<int>(idle_.size()); }
    int TotalCount() const { return nodes_.Count(); }
    /// Every node, idle or not, for a `Repeater`.
    ObjectList<T>& Nodes() { return nodes_; }

private:
    void MakeIdle() {
        std::unique_ptr<T> node = make_();
        node->SetActive(false);
        idle_.push_back(&nodes_.Add(std::move(node)));
    }

    Factory make_;
    ObjectList<T> nodes_;
    std::deque<T*> idle_;
    std::map<T*, TaskHandle> timedReturns_;
    Scope scope_;
};

template <class T>
using ObjectPool = Pool<T, Reuse::Newest>;
template <class T>
using SimplePool = Pool<T, Reuse::LongestIdle>;

} // namespace brivane
