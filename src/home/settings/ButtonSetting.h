#pragma once

#include "engine/TweenedValue.h"
#include "framework/ui/ViewModel.h"

namespace brivane {

class EventManager;
class PlayerDataManager;

enum class SettingComponents { Music, Sound, Vibration };

/// One switch of the settings popup.
class ButtonSetting final : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(QString name READ Name CONSTANT)
    /// How far the knob is towards "on", from 0 to 1.
    Q_PROPERTY(QObject* knob READ Knob CONSTANT)

public:
    /// The switch's value is kept in `playerData`; a change is told on `bus`.
    ButtonSetting(const ViewServices& view, EventManager& bus, PlayerDataManager& playerData,
                  SettingComponents typeSetting)
        : ViewModel(view), bus_(bus), playerData_(playerData), typeSetting_(typeSetting) {}

    /// Shows the stored value, without moving.
    void ImgBtnStartStatus() { knob_.Set(GetSettingValue()); }
    Q_INVOKABLE void OnClickBtn();

    QString Name() const;
    TweenedValue* Knob() { return &knob_; }

private:
    bool GetSettingValue() const;
    void SetSettingValue(bool isOn);

    EventManager& bus_;
    PlayerDataManager& playerData_;
    SettingComponents typeSetting_;
    TweenedValue knob_;
};

} // namespace brivane
