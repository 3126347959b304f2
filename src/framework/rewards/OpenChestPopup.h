#pragma once

#include "framework/config/Bootstrap.h"
#include "framework/rewards/RewardPopup.h"

namespace brivane {

class EventManager;

/// A chest or a gift box that rattles, bursts open and throws out its rewards.
class OpenChestPopup final : public RewardPopup {
    Q_OBJECT
    Q_PROPERTY(QStringList pictures READ Pictures NOTIFY changed)
    Q_PROPERTY(bool opened READ IsOpened NOTIFY changed)
    Q_PROPERTY(QObject* chest READ Chest CONSTANT)

public:
    OpenChestPopup(const ViewServices& view, const GameResourceManager& resources, const Bootstrap& bootstrap,
                   EventManager& bus)
        : RewardPopup(view, resources, bootstrap, {0, -300}, {0, 130}, true), bus_(bus) {}

    void InitOpenChestPopup(const RewardData& data, bool fallback, ChestType chestType, int chestId);
    void Close() override;

    /// The open lid, the body and the closed lid.
    const QStringList& Pictures() const { return pictures_; }
    bool IsOpened() const { return isOpened_; }
    Node* Chest() { return &chest_; }

private:
    Tween Opening();

    EventManager& bus_;
    ChestType chestType_ = ChestType::Default;
    QStringList pictures_{"", "", ""};
    bool isOpened_ = false;
    Node chest_;
    TaskHandle opening_;
};

} // namespace brivane
