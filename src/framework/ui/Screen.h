#pragma once

#include "framework/ui/ViewModel.h"

namespace brivane {

/// The window's layers, bottom up.
enum class Layer { Scene, Popup, Blocker, Effects, Toast, Sheet, Loading };

/// A view model whose view fills the stage. The view exists only while the screen is active, unless it
/// `KeepsView`, so all state lives here.
class Screen : public ViewModel {
    Q_OBJECT

public:
    Screen(const ViewServices& view, Layer layer) : ViewModel(view), active_(view.scheduler), layer_(layer) {}
    ~Screen() override;

    bool IsActive() const { return isActive_; }
    /// Activating puts the screen on top of its layer, also when it is active already.
    void SetActive(bool active);

    Layer GetLayer() const { return layer_; }
    /// Whether the view is only hidden while inactive, for the few that are too big to build at every show.
    virtual bool KeepsView() const { return false; }

protected:
    /// Runs as an active screen is deactivated, whoever deactivates it.
    virtual void OnDeactivated() {}

    /// Cleared whenever the screen is deactivated.
    Scope active_;

private:
    Layer layer_;
    bool isActive_ = false;
};

} // namespace brivane
