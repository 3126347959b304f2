#pragma once

#include "engine/Node.h"
#include "framework/sound/AudioClipPreset.h"
#include "framework/ui/Screen.h"

namespace brivane {

/// Base of every popup: it opens with a sound and a scale-in, and closes with a callback.
class ZLBasePopUp : public Screen {
    Q_OBJECT
    Q_PROPERTY(QObject* panel READ Panel CONSTANT)

public:
    explicit ZLBasePopUp(Services& services) : Screen(services, Layer::Popup) {}

    virtual void Show();
    /// `onClose` runs once, at the next hide.
    void Show(std::function<void()> onClose);
    Q_INVOKABLE virtual void Hide();

    Node* Panel() { return &popupPanel_; }

protected:
    static constexpr double kScaleTime = 0.25;

    virtual void ShowFx();
    virtual void OnCompleteShow() {}
    void PlayShowSound();

    Node popupPanel_;
    /// Nothing for a silent popup.
    std::optional<AudioClip> mysound_ = AudioClip::defaultPopupSound;

private:
    std::function<void()> actionCallBack_;
};

} // namespace brivane
