/*
 * Opens a popup with sound and scale-in, and runs its cleanup and callback from `OnDeactivated`,
 * not from `Hide`, so that other ways of closing reach them too.
 */
#include "framework/ui/ZLBasePopUp.h"

#include "framework/sound/SoundController.h"

namespace brivane {

void ZLBasePopUp::Show() {
    PlayShowSound();
    popupPanel_.SetActive(true);
    ShowFx();
    SetActive(true);
}

void ZLBasePopUp::Show(std::function<void()> onClose) {
    // Stored before showing; it replaces a callback still waiting.
    actionCallBack_ = std::move(onClose);
    Show();
}

void ZLBasePopUp::Hide() {
    if (!IsActive())
        return;
    if (clicksOnHide_)
        view_.sound.PlayDefaultButtonSound();
    HideQuietly();
}

void ZLBasePopUp::OnDeactivated() {
    // Taken first, because the cleanup or the callback may show the popup again with a new one.
    const auto callback = std::exchange(actionCallBack_, {});
    OnClose();
    if (callback)
        callback();
}

void ZLBasePopUp::ShowFx() {
    // An older tween left running would fight the new one over the scale.
    popupPanel_.KillTweens();
    popupPanel_.SetScale(0);
    scope_.Play(popupPanel_.ScaleTo(1, kScaleTime).SetEase(Ease::OutBack).SetClock(Clock::Real));
    active_.After(kScaleTime, [this] { OnCompleteShow(); });
}

void ZLBasePopUp::PlayShowSound() {
    if (mysound_)
        view_.sound.PlaySingle(*mysound_);
}

} // namespace brivane
