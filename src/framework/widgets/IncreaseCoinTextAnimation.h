#pragma once

#include "framework/widgets/CounterAnimation.h"

namespace brivane {

class EventManager;
class GameResourceManager;

/// The coin balance as a label.
class IncreaseCoinTextAnimation : public CounterAnimation {
    Q_OBJECT

public:
    IncreaseCoinTextAnimation(const ViewServices& view, EventManager& bus, GameResourceManager& resources);

private:
    int LiveAmount() const final;

    const GameResourceManager& resources_;
    void ShowAtRest(int amount) final;
    void ShowCounting(int amount) final;
};

} // namespace brivane
