#pragma once

#include "engine/Node.h"
#include "framework/sound/AudioClipPreset.h"
#include "framework/ui/Screen.h"

namespace brivane {

/// Base of every popup: it opens with a sound and a scale-in, and closes with a callback. The popup's own
/// cleanup and the callback run however the popup closes, so that nothing it put up stays and a caller
/// waiting for it is never left waiting.
class ZLBasePopUp : public Screen {
    Q_OBJECT
    Q_PROPERTY(QObject* panel READ Panel CONSTANT)

public:
    explicit ZLBasePopUp(const ViewServices& view) : Screen(view, Layer::Popup) {}

    virtual void Show();
    /// `onClose` runs once, as the popup next closes.
    void Show(std::function<void()> onClose);
    /// Closes with the button sound; a closed popup stays silent.
    Q_INVOKABLE void Hide();
    /// Closes without a sound, for a close that has its own or needs none.
    void HideQuietly() { SetActive(false); }

    Node* Panel() { return &popupPanel_; }

protected:
    static constexpr double kScaleTime = 0.25;

    virtual void ShowFx();
    virtual void OnCompleteShow() {}
    /// The one place for what a close undoes: it runs on a hide, a quiet one and a deactivation from outside
    /// alike, before the close callback.
    virtual void OnClose() {}
    void PlayShowSound();
    /// For a popup that shows itself its own way, without the sound and the scale-in.
    using Screen::SetActive;
    /// Moves the close callback to `next`, which takes over what this popup's close was awaited for.
    void HandOver(ZLBasePopUp& next) { next.actionCallBack_ = std::exchange(actionCallBack_, {}); }

    Node popupPanel_;
    /// Nothing for a silent popup.
    std::optional<AudioClip> mysound_ = AudioClip::defaultPopupSound;
    /// False where the close button sounds its own click.
    bool clicksOnHide_ = true;

private:
    void OnDeactivated() final;

    std::function<void()> actionCallBack_;
};

} // namespace brivane
