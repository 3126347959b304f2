#pragma once

#include "engine/Signal.h"

namespace brivane {

/// A question that a module asks and one above it answers. Unanswered, it gives `Result{}`.
template <class Result, class... Args>
class Query {
public:
    void Answer(Lifetime lifetime, std::function<Result(Args...)> answer) {
        lifetime_ = std::move(lifetime);
        answer_ = std::move(answer);
    }

    Result operator()(Args... args) const { return lifetime_.expired() ? Result{} : answer_(args...); }

private:
    Lifetime lifetime_;
    std::function<Result(Args...)> answer_;
};

} // namespace brivane
