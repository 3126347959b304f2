/*
 * Holds what the view needs for the purchase reveal: a title and a list of perk nodes whose scales
 * are animated, and a flag that says when the player may go on. Show resets them and starts the
 * routine that drives them.
 */
#pragma once

#include "framework/ui/ObjectList.h"
#include "framework/ui/ZLBasePopUp.h"

namespace brivane {

/// Reveals, one by one, what the premium pass has brought.
class PopupBuyBPSuccess final : public ZLBasePopUp {
    Q_OBJECT
    Q_PROPERTY(QObject* title READ Title CONSTANT)
    Q_PROPERTY(QObject* rewards READ Rewards CONSTANT)
    Q_PROPERTY(bool canContinue READ CanContinue NOTIFY changed)
    Q_PROPERTY(int maxHeart READ MaxHeart CONSTANT)

public:
    // Creates the perk nodes once; every showing reuses them.
    explicit PopupBuyBPSuccess(const ViewServices& view);

    void Show() override;
    Q_INVOKABLE void OnButtonContinue() { HideQuietly(); }

    Node* Title() { return &title_; }
    ObjectList<Node>* Rewards() { return &rewards_; }
    bool CanContinue() const { return canContinue_; }
    int MaxHeart() const;

private:
    Routine Reveal();

    Node title_;
    ObjectList<Node> rewards_;
    // False from the start of a showing until the reveal has run to its end.
    bool canContinue_ = false;
};

} // namespace brivane
