#pragma once

#include "engine/Node.h"
#include "framework/resources/RewardData.h"
#include "framework/ui/Screen.h"

#include <QVariantList>

namespace brivane {

class Bootstrap;
class GameResourceManager;
struct AppEvents;

/// A speech bubble that previews what a chest holds, until the next tap.
class ChestInfoBubble final : public Screen {
    Q_OBJECT
    Q_PROPERTY(QObject* bubble READ Bubble CONSTANT)
    Q_PROPERTY(QVariantList rewards READ Rewards NOTIFY changed)
    /// Which way the panel is pushed to stay on screen: -1 left, 0 not at all, 1 right.
    Q_PROPERTY(int posType READ PosType NOTIFY changed)
    Q_PROPERTY(bool opensUp READ OpensUp NOTIFY changed)

public:
    /// A tap anywhere that `app` hears hides it.
    ChestInfoBubble(const ViewServices& view, const GameResourceManager& resources,
                    const Bootstrap& bootstrap, AppEvents& app)
        : Screen(view, Layer::Popup), resources_(resources), bootstrap_(bootstrap), app_(app) {}

    void Show(Vec2 position, const RewardData& rewards);
    void Hide() { SetActive(false); }

    Node* Bubble() { return &bubble_; }
    const QVariantList& Rewards() const { return rewards_; }
    int PosType() const;
    bool OpensUp() const;

private:
    const GameResourceManager& resources_;
    const Bootstrap& bootstrap_;
    AppEvents& app_;
    Node bubble_;
    QVariantList rewards_;
};

} // namespace brivane
