#pragma once

#include "framework/ui/ViewModel.h"

namespace brivane {

class EventManager;
class PlayerDataManager;
class UIGamePlay;

/// The in-level settings button and the panel that it folds out, which pauses the level.
class PopupSetting final : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(bool open READ IsOpen NOTIFY changed)
    Q_PROPERTY(bool soundOn READ IsSoundOn NOTIFY changed)
    Q_PROPERTY(bool musicOn READ IsMusicOn NOTIFY changed)
    Q_PROPERTY(bool vibrationOn READ IsVibrationOn NOTIFY changed)

public:
    /// The switches are kept in `playerData`; a change is told on `bus`.
    PopupSetting(const ViewServices& view, EventManager& bus, PlayerDataManager& playerData,
                 UIGamePlay& display);

    Q_INVOKABLE void OnClickSetting() { SetOpen(!isOpen_); }
    Q_INVOKABLE void OnClickQuit();
    Q_INVOKABLE void OnClickSoundSetting();
    Q_INVOKABLE void OnClickMusicSetting();
    Q_INVOKABLE void OnClickVibrationSetting();

    void SetOpen(bool isOpen);
    bool IsOpen() const { return isOpen_; }
    bool IsSoundOn() const;
    bool IsMusicOn() const;
    bool IsVibrationOn() const;

private:
    EventManager& bus_;
    PlayerDataManager& playerData_;
    UIGamePlay& display_;
    bool isOpen_ = false;
};

} // namespace brivane
