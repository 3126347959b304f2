#pragma once

#include "engine/TweenedValue.h"
#include "framework/ui/ViewModel.h"

namespace brivane {

struct Services;

enum class SettingComponents { Music, Sound, Vibration };

/// One switch of the settings popup.
class ButtonSetting final : public ViewModel {
    Q_OBJECT
    Q_PROPERTY(QString name READ Name CONSTANT)
    /// How far the knob is towards "on", from 0 to 1.
    Q_PROPERTY(QObject* knob READ Knob CONSTANT)

private:
    /// The whole framework, until this view model takes by name the parts it uses.
    Services& services_;

public:
    ButtonSetting(Services& services, SettingComponents typeSetting)
        : ViewModel(services), services_(services), typeSetting_(typeSetting) {}

    /// Shows the stored value, without moving.
    void ImgBtnStartStatus() { knob_.Set(GetSettingValue()); }
    Q_INVOKABLE void OnClickBtn();

    QString Name() const;
    TweenedValue* Knob() { return &knob_; }

private:
    bool GetSettingValue() const;
    void SetSettingValue(bool isOn);

    SettingComponents typeSetting_;
    TweenedValue knob_;
};

} // namespace brivane
