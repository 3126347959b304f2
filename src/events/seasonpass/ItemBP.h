/*
 * Exposes one level of the pass to QML as a free and a premium half that share a single change
 * signal. The row holds copies of their looks and states; PopupSeasonPass creates the rows and
 * refreshes them when the pass changes.
 */
#pragma once

#include "events/seasonpass/ItemBpSubItem.h"
#include "framework/effects/RewardServices.h"
#include "framework/ui/ViewModel.h"

namespace brivane {

class BPController;

/// One row of the ladder.
class ItemBP final : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(int index READ Index CONSTANT)
    Q_PROPERTY(brivane::ItemBpSubItem free READ Free NOTIFY changed)
    Q_PROPERTY(brivane::ItemBpSubItem premium READ Premium NOTIFY changed)

public:
    /// `reward` shows the row's rewards and flies them off.
    ItemBP(const ViewServices& view, const RewardServices& reward, BPController& controller, int index);

    void UpdateState();
    // `paid` picks the premium half, and `position` is where the reward effect starts.
    Q_INVOKABLE void Claim(bool paid, QPointF position);
    Q_INVOKABLE void ShowDetail(bool paid, QPointF position);

    int Index() const { return myIndex_; }
    const ItemBpSubItem& Free() const { return free_; }
    const ItemBpSubItem& Premium() const { return premium_; }

private:
    const RewardServices reward_;
    // Held by reference, so the controller must outlive the row.
    BPController& controller_;
    int myIndex_;
    ItemBpSubItem free_;
    ItemBpSubItem premium_;
};

} // namespace brivane
