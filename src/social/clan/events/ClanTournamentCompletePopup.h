/*
 * Declares the popup that shows a clan's final tournament rank and a node type for each prize in
 * it. InitPopup fills the texts and starts FlyInRewards, which adds the nodes to items_ one at a
 * time while the view reads them through Items.
 */
#pragma once

#include "engine/Node.h"
#include "framework/resources/RewardData.h"
#include "framework/rewards/RewardItem.h"
#include "framework/ui/ObjectList.h"
#include "framework/ui/Screen.h"

namespace brivane {

class Bootstrap;
class GameResourceManager;

/// A prize on its way out of the trophy.
class ClanPrizeNode final : public Node {
    Q_OBJECT
    Q_PROPERTY(brivane::RewardItem reward MEMBER reward_ CONSTANT)

public:
    explicit ClanPrizeNode(RewardItem reward) : reward_(std::move(reward)) {}

private:
    RewardItem reward_;
};

/// Celebrates the clan's final rank. The rewards it shows have been granted already.
class ClanTournamentCompletePopup final : public Screen {
    Q_OBJECT
    Q_PROPERTY(QString logo MEMBER logo_ NOTIFY changed)
    Q_PROPERTY(QString rankReached MEMBER rankReached_ NOTIFY changed)
    Q_PROPERTY(QObject* items READ Items CONSTANT)
    Q_PROPERTY(QObject* closeButton READ CloseButton CONSTANT)

public:
    ClanTournamentCompletePopup(const ViewServices& view, const GameResourceManager& resources,
                                const Bootstrap& bootstrap)
        : Screen(view, Layer::Popup), resources_(resources), bootstrap_(bootstrap) {}

    // Can be called again while an earlier showing is still running, since it resets the prizes
    // and hides the close button first.
    void InitPopup(int rank, int clanLogo, const RewardData& rewards);
    Q_INVOKABLE void Hide() { SetActive(false); }

    ObjectList<ClanPrizeNode>* Items() { return &items_; }
    Node* CloseButton() { return &btnClose_; }

private:
    // Takes the rewards by value because the routine goes on after InitPopup has returned and its
    // reference may be gone.
    Routine FlyInRewards(RewardData rewards);

    // Held by reference, so both must outlive the popup.
    const GameResourceManager& resources_;
    const Bootstrap& bootstrap_;
    QString logo_;
    QString rankReached_;
    ObjectList<ClanPrizeNode> items_;
    Node btnClose_;
};

} // namespace brivane
